import QtQuick
import com.halvern.kettara

// The name of one wallet (popup id "editWalletUserData"): the wallet's address, a field of at most
// 32 characters starting at its stored name (queryString) and "Update", which hands the field's text,
// changed or not, empty or not, to the caller's confirm callback. Storing the name is the caller's.
KtPopup {
    id: popup

    property string walletName: ""

    Component.onCompleted: Globals.popupAvailable("editWalletUserData", popup)
    onFullyShown: toField.forceFocus()

    function update() {
        popup.walletName = toField.value
        popup.actionConfirm(popup.walletName)
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Edit wallet name")
        inverted: popup.inverted
    }

    VorevOvov {
        id: addressFrom
        objectName: "addressFrom"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        pixelSize: 15
        color: Colors.textlowkey
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Address: %1").arg(popup.queryAddress)
    }

    KtTextInputContainer {
        id: toField
        objectName: "toField"
        anchors.top: addressFrom.bottom
        anchors.topMargin: 15
        width: parent.width
        inputPrompt: ""
        forceWidth: true
        maxLength: 32
        value: popup.queryString
        onEnterDown: buttons.forceClick()
        // The field empties itself as it shows; the stored name comes back after that.
        onVisibleChanged: {
            if (!visible)
                return
            toField.value = popup.queryString
            Qt.callLater(function () {
                if (toField.visible)
                    toField.value = popup.queryString
            })
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: toField.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: buttons
            objectName: "nameButtons"
            popupRoot: popup
            btnText: qsTr("Update")
            btnCancelText: qsTr("Cancel")
            onClicked: popup.update()
            Component.onCompleted: popup.onReturn = buttons.forceClick
        }
    }
}
