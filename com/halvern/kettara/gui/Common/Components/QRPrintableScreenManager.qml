import QtQuick
import com.halvern.kettara

// A printable A4 page of up to twelve QR codes under a header (the word mark and a date) and over a
// footer (the support site, the page number, the support address), one page of its model at a time.
// It is never shown: its host keeps it invisible, assigns allImagesLoaded, calls setPage and grabs
// the item once every image of the page has loaded. Lengths are centimetres times printRatio.
Rectangle {
    id: root

    // The list model of the codes (the page window's source): rows with the role imgPath.
    property QtObject model: null
    property alias printTime: backupDate.text
    property real printRatio: 114
    property int pageCount: root.countPages()
    property int page: -1
    property var allImagesLoaded: function() {}
    property int readyImages: 0
    property int totalElementCount: 1
    // Images of the current page that ended in an error since the last setPage; a page with one
    // never completes, so its host can tell a failed page from a slow one.
    property int failedImages: 0

    width: 21 * root.printRatio
    height: 29.7 * root.printRatio

    function countPages() {
        var rows = root.model ? root.model.rowCount() : 0
        return Math.floor((rows - 1) / 12) + 1
    }

    function setPage(p) {
        root.page = p
        root.readyImages = 0
        root.failedImages = 0
        repeaterLimiter.startPos = p * 12
        repeaterLimiter.endPos = (p + 1) * 12 - 1
        root.totalElementCount = root.model ? root.model.rowCount() : 0
    }

    function anImageLoaded() {
        root.readyImages += 1
        if (root.readyImages === repeaterLimiter.rowCount()) {
            root.allImagesLoaded()
            root.readyImages = 0
        }
    }

    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onRowsInserted() { root.pageCount = root.countPages() }
        function onRowsRemoved() { root.pageCount = root.countPages() }
        function onModelReset() { root.pageCount = root.countPages() }
    }

    Item {
        id: logo
        objectName: "logo"
        anchors.top: parent.top
        anchors.left: parent.left
        height: 1 * root.printRatio

        Image {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: 0.5 * root.printRatio
            width: 7.8228 * height
            source: "qrc:/Common/Images/text-logo.png"
            fillMode: Image.Stretch
            smooth: true
        }
    }

    VorevOvov {
        id: backupDate
        objectName: "backupDate"
        anchors.top: parent.top
        anchors.left: logo.right
        anchors.right: parent.right
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        color: "#000000"
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Date: %1").arg(new Date().toLocaleString(Qt.locale(), Locale.ShortFormat))
    }

    Rectangle {
        id: seperator
        objectName: "seperator"
        anchors.top: backupDate.bottom
        width: parent.width
        height: 0.1 * root.printRatio
        color: "#000000"
    }

    KtSortFilterLimitProxyModel {
        id: repeaterLimiter
        objectName: "repeaterLimiter"
        sourceModel: root.model
        startPos: 0
        endPos: 11
    }

    Grid {
        id: grid
        objectName: "grid"
        columns: 3
        columnSpacing: 1.5 * root.printRatio
        rowSpacing: 1 * root.printRatio
        width: (3 * 5.8 + 2 * 1.5) * root.printRatio
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: seperator.bottom
        anchors.topMargin: 0.5 * root.printRatio
        anchors.bottom: bottomSeperator.top
        anchors.bottomMargin: 0.5 * root.printRatio

        Repeater {
            id: repeaterGrid
            objectName: "repeaterGrid"
            model: repeaterLimiter

            Image {
                id: del

                required property string imgPath
                required property int index

                width: 5.8 * root.printRatio
                height: 5.8 * root.printRatio
                source: del.imgPath
                mipmap: false
                smooth: false
                cache: false
                fillMode: Image.Stretch
                asynchronous: false
                onStatusChanged: {
                    if (del.status === Image.Ready)
                        root.anImageLoaded()
                    else if (del.status === Image.Error)
                        root.failedImages += 1
                }

                VorevOvov {
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    pixelSize: 0.5 * root.printRatio
                    color: "#000000"
                    text: (repeaterLimiter.startPos + del.index + 1) + "/" + root.totalElementCount
                }
            }
        }
    }

    Rectangle {
        id: bottomSeperator
        objectName: "bottomSeperator"
        anchors.bottom: pageNumber.top
        width: parent.width
        height: 0.1 * root.printRatio
        color: "#000000"
    }

    VorevOvov {
        id: bottomText
        objectName: "bottomText"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width / 2
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        color: "#000000"
        verticalAlignment: Text.AlignVCenter
        text: Globals.supportHost
    }

    VorevOvov {
        id: pageNumber
        objectName: "pageNumber"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        color: "#000000"
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Page %1/%2").arg(root.page + 1).arg(root.pageCount)
    }

    VorevOvov {
        id: bottomTextRight
        objectName: "bottomTextRight"
        anchors.bottom: parent.bottom
        anchors.left: pageNumber.right
        anchors.right: parent.right
        height: 1 * root.printRatio
        pixelSize: 0.5 * root.printRatio
        color: "#000000"
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: Globals.supportEmail
    }
}
