import QtQuick
import com.halvern.kettara

// The Byron-type balance of a Cardano wallet (popup id "fixByron"): how much is held in Byron-type
// inputs, and "Fix", which opens the send dialog ("send2") set to send the whole balance to the
// wallet's own Shelley-type address (query.sendTo, passed on as given) as a Byron fix. Return does
// nothing here.
KtPopup {
    id: popup

    property var balance: popup.query ? popup.query.balance : undefined

    Component.onCompleted: Globals.popupAvailable("fixByron", popup)

    function fix() {
        var query = popup.query ? popup.query : {}
        var config = {
            "query": {
                "reason": "FixByron",
                "userData": query.userData,
                "walletName": query.userData,
                "sendToAddress": query.sendTo,
                "sendAll": true,
                "delegatingAction": "fixByron"
            },
            "queryAddress": popup.queryAddress,
            "queryAmount": popup.queryAmount,
            "contextualHelpUrl": popup.contextualHelpUrl
        }
        popup.hasBeenClicked = true
        popup.hide(function () { Globals.popupGeneric("send2", config) }, true)
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Fix byron balance")
        inverted: popup.inverted
    }

    VorevOvov {
        id: fixWarning
        objectName: "fixWarning"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        pixelSize: 20
        color: Colors.white
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        text: qsTr("There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.")
              .arg(popup.balance === undefined || popup.balance === null ? "" : String(popup.balance))
    }

    VorevOvov {
        id: fixWarning2
        anchors.top: fixWarning.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.95
        pixelSize: 20
        color: Colors.white
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Do you want to fix this? ")
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: fixWarning2.bottom

        Item {
            width: cancelButton.x + cancelButton.width
            height: continueButton.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                btnText: qsTr("Fix")
                onClicked: popup.fix()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: -1
                btnText: qsTr("Cancel")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: continueButton
                onClicked: popup.actionCancel()
            }
        }
    }
}
