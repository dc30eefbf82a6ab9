import QtQuick
import com.halvern.kettara

// A settings export as QR codes for the mobile application (popup id "exportSettingsQR"): every
// showing has the application produce the codes of query.dataType anew; "Print" lays them out twelve
// to an A4 sheet and hands the sheets to the printer. Print does nothing while there are no codes (a
// capture of a page without rows would never end). Whether a printer is installed is asked once, at
// the first showing, not while the root window is being made.
KtPopup {
    id: root

    property alias numItems: vrstica.numItems
    property alias imagesModel: vrstica.imagesModel
    property bool printerShown: false
    property bool _printerAsked: false

    popupWidth: 1050

    Component.onCompleted: Globals.popupAvailable("exportSettingsQR", root)

    function beforeShow() {
        if (!root._printerAsked) {
            root._printerAsked = true
            root.printerShown = KtApplication.printerAvailable()
        }
        return true
    }

    function refreshImages() {
        vrstica.refreshImages()
    }

    function capturePage(pageNum, pageCount, toEnd, doneCallback) {
        printScreen.allImagesLoaded = function() {
            printScreen.allImagesLoaded = function() {}
            printScreen.grabToImage(function(result) {
                KtApplication.appendToImageArray(result.image)
                if (pageNum + 1 === printScreen.pageCount) {
                    doneCallback()
                    return
                }
                if (toEnd)
                    root.capturePage(pageNum + 1, pageCount, toEnd, doneCallback)
            })
        }
        Globals.logIfDebug("Grabbing page " + pageNum + "/" + (pageCount - 1))
        printScreen.setPage(pageNum)
        printScreen.printTime = new Date().toLocaleString(undefined)
    }

    function printCodes() {
        if (root.numItems === 0)
            return
        modelSrc.clear()
        for (var i = 0; i < root.numItems; ++i)
            modelSrc.append({ "imgPath": "image://mobileQr/" + i })
        printScreen.visible = false
        KtApplication.clearImageArray()
        root.capturePage(0, printScreen.pageCount, true, function() {
            Globals.logIfDebug("Saved all " + printScreen.pageCount + " pages, printing...")
            KtApplication.printImageArray()
            KtApplication.clearImageArray()
        })
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        titleText: qsTr("Export settings")
        inverted: root.inverted
        onVisibleChanged: {
            if (visible)
                KtApplication.generateMobileQR(root.query && root.query.dataType !== undefined ? root.query.dataType : 0)
        }
    }

    MobileQrGrid {
        id: vrstica
        objectName: "vrstica"
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.right: parent.right
        anchors.rightMargin: 110
        tileColor: Colors.black
        imageCache: false
        labelSpacing: 5
        labelColor: Colors.white
        labelText: function(index) { return qsTr("%1 / %2").arg(index + 1).arg(vrstica.numItems) }
    }

    // The printable sheet is far larger than the popup: it hangs from a point at the grid's
    // centre, so that it never counts towards the popup's size.
    Item {
        width: 0
        height: 0
        anchors.centerIn: vrstica

        QRPrintableScreenManager {
            id: printScreen
            objectName: "printScreen"
            visible: false
            anchors.centerIn: parent
            z: 500
            model: ListModel { id: modelSrc }
            printTime: new Date().toLocaleString(undefined)
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: root
        anchors.top: vrstica.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50

        StandardButton {
            id: okButton
            objectName: "okButton"
            btnText: qsTr("OK")
            overrideBGColor: Colors.menuMouseHover
            iconText: ""
            widthPadding: 80
            heightPadding: 12
            onClicked: root.actionConfirm()
        }

        StandardButton {
            objectName: "printButton"
            btnText: qsTr("Print")
            overrideBGColor: Colors.menuMouseHover
            iconText: ""
            widthPadding: 80
            heightPadding: 12
            visible: root.printerShown
            onClicked: root.printCodes()
        }
    }
}
