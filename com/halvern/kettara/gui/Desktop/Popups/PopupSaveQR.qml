import QtQuick
import com.halvern.kettara

// Where the pages of a QR backup go (popup id "saveQR"): to the printer ("Print", offered when the
// system lists a printer when the popup is made), or into PNG files under a base name asked for
// next ("Image(s)"; an empty name is "KettaraBackup"). The answer is confirmCallback(saveToImage,
// imageFileName); "Cancel", Escape and cancelling the name answer nothing. The inactivity time-out
// waits while the popup is up.
KtPopup {
    id: popup

    popupWidth: 800

    Component.onCompleted: Globals.popupAvailable("saveQR", popup)

    function initPopup() {
        KtApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        KtApplication.suspendInactiveTimeout(false)
        return true
    }

    function choosePrint() {
        popup.hide(function() { popup.actionConfirm(false) }, true)
    }

    function chooseImages() {
        popup.hide(function() {
            Globals.popupInput({
                "titleText": qsTr("Backup name"),
                "queryString": "KettaraBackup",
                "bodyText": qsTr("Please pick a name for your backup"),
                "confirmCallback": function(name) {
                    var base = name === undefined || name === null || String(name) === "" ? "KettaraBackup" : String(name)
                    popup.actionConfirm(true, base)
                }
            })
        }, true)
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Backup your Kettara")
        inverted: popup.inverted
    }

    Item {
        id: main
        width: popup.popupWidth - 20
        height: message.height
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter

        VorevOvov {
            id: message
            objectName: "message"
            width: parent.width
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Colors.white
            text: qsTr("Where do you want to store generated QR codes?<br><br><font color=\"%1\">Warning: any existing files will be overwritten!")
                  .arg(Colors.red)
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: main.bottom
        anchors.topMargin: 0
        bottomCancelButton: false

        Item {
            width: childrenRect.width
            height: childrenRect.height

            PopupStandardButton {
                id: close
                objectName: "printButton"
                z: 2
                iconText: ""
                btnText: qsTr("Print")
                visible: KtApplication.printerAvailable()
                onClicked: popup.choosePrint()
            }

            PopupStandardButton {
                id: importImageButton
                objectName: "imagesButton"
                z: 1
                iconText: ""
                btnText: qsTr("Image(s)")
                underlapTarget: close.visible ? close : null
                onClicked: popup.chooseImages()
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancelButton"
                iconText: ""
                btnText: qsTr("Cancel")
                underlapTarget: importImageButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: popup.actionCancel()
            }
        }
    }
}
