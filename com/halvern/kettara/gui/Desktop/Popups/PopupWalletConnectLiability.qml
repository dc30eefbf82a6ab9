import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The notice the user accepts before WalletConnect is switched on (popup id
// "walletConnectLiability"): the disclaimer in a scrolling area, "I understand!" and the buttons
// "Enable" (only once ticked) and "Close". It answers only through its caller's callbacks, once per
// showing, and touches no setting; the tick and the scroll position stay for the next showing.
KtPopup {
    id: popup

    Component.onCompleted: Globals.popupAvailable("walletConnectLiability", popup)

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        maxWidth: parent.width
        titleText: qsTr("Liability")
        imageSource: "qrc:/Common/Images/WalletConnect.png"
        imageWidth: 275
        imageHeight: 47
        inverted: popup.inverted
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        width: title.width * 0.9
        height: 400
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        contentWidth: availableWidth
        contentHeight: stolpec.height

        Keys.onUpPressed: T.ScrollBar.vertical.decrease()
        Keys.onDownPressed: T.ScrollBar.vertical.increase()

        Column {
            id: stolpec
            objectName: "stolpec"
            spacing: 30
            width: sv.width
            height: Math.max(400, implicitHeight)
            anchors.horizontalCenter: parent.horizontalCenter

            VorevOvov {
                id: disclamer
                objectName: "disclamer"
                width: sv.width - 15
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Colors.textlowkey
                pixelSize: 14
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.<br><br>In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.<br><br>In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.<br><br>Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.")
            }

            CustomCheckbox {
                id: ck
                objectName: "ck"
                anchors.horizontalCenter: parent.horizontalCenter
                checked: false
                // Given once shown: the box's left label takes its width when it turns visible.
                label: popup.visible ? qsTr("I understand!") : ""
                labelOnLeft: true
                labelColor: Colors.textlowkey
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: sv.bottom
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            id: buttonBar
            height: cancelButton.height
            width: cancelButton.visible ? childrenRect.width : childrenRect.width - cancelButton.width + 40

            PopupStandardButton {
                id: connectButton
                objectName: "connectButton"
                z: 1
                btnText: qsTr("Enable")
                iconText: ""
                btnDisabled: !ck.checked
                disabledTooltip: qsTr("You must understand the liability risks before enabling this feature.")
                onClicked: popup.actionConfirm()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 0
                btnText: qsTr("Close")
                iconText: ""
                bgColor: Colors.textlowkey
                underlapTarget: connectButton
                onClicked: popup.actionCancel()
            }
        }
    }
}
