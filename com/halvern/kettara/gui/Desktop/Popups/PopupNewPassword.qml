import QtQuick
import com.halvern.kettara

// Changes the password of one wallet (query.address, of the main view's wallet type) on the selected
// device: the old password, the new one and its confirmation; the device then asks for the old and
// the new PIN and the popup reports its answer itself. After a success the new password goes to the
// remembered-password store when that store is in use. The typed texts are taken at the click and
// the fields are emptied whenever the popup hides; the popup keeps the new password only until the
// store has it.
KtPopup {
    id: popup

    readonly property string biometricWindow: "newPassword"
    property string publicAddress: popup.query && typeof popup.query.address === "string" ? popup.query.address : ""
    // The wallet of the change sent: a wallet copied to another EVM network has the same address.
    property var sentType: null
    property string sentAddress: ""
    property string pass: ""
    property bool bioPassAvailable: false

    Component.onCompleted: Globals.popupAvailable("newPassword", popup)

    // The fingerprint waits for this showing's answer: no stale offer once remembering is off.
    function beforeShow() {
        popup.bioPassAvailable = false
        Handlers.biometryStatus(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
        return true
    }

    onVisibleChanged: {
        if (!visible) {
            rows.clear()
            return
        }
        rows.passwordField.focus = true
        rows.passwordField.forceActiveFocus()
        rows.passwordField.forceFocus()
    }

    function _forgetPass() {
        KtApplication.wipe(popup.pass)
        popup.pass = ""
    }

    function _confirm() {
        var oldPassword = rows.passwordField.value
        var newPassword = rows.newPasswordField.value
        if (newPassword !== rows.passwordConfirmField.value) {
            rows.label1c.showBadInput(qsTr("Passwords don't match!"))
            return
        }
        var address = popup.publicAddress
        popup.hide(function() {
            popup._forgetPass()
            if (Handlers.availabilityBio)
                popup.pass = newPassword
            // Opened first: the wallet list may answer within the call.
            confirmFooter.unclosablePopup = Globals.popupAlert({
                "inverted": true,
                "closable": false,
                "titleText": qsTr("Device action required"),
                "bodyText": qsTr("Please enter the old and new Wallet PINs on your Kettara.")
            })
            popup.sentType = Globals.selectedWalletType
            popup.sentAddress = address
            KtWallets.changeWalletPassword(popup.sentType, address, oldPassword, newPassword)
            KtApplication.wipe(oldPassword)
            KtApplication.wipe(newPassword)
            oldPassword = ""
            newPassword = ""
        }, true)
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    VorevOvov {
        id: warning
        objectName: "warningText"
        anchors.top: title.bottom
        anchors.topMargin: 25
        width: parent.width
        pixelSize: 14
        color: Colors.yellow
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Wallet password and PIN are optional but strongly recommended for added security!")
    }

    PopupBodyText {
        id: body
        popupRoot: popup
        bodyText: popup.bodyText
        width: parent.width / 1.2
        color: Colors.white
        pixelSize: 20
        anchors.top: warning.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    PasswordChangeRows {
        id: rows
        anchors.top: body.bottom
        anchors.topMargin: 25
        anchors.left: parent.left
        anchors.right: parent.right
        bioPassAvailable: popup.bioPassAvailable
        oldPrompt: qsTr("Old wallet password:")
        newPrompt: qsTr("New wallet password:")
        confirmPrompt: qsTr("Confirm new wallet password:")
        onFingerprintClicked: {
            if (popup.bioPassAvailable)
                Handlers.getPass(popup.biometricWindow, Globals.selectedDevice, Globals.selectedWalletType, popup.publicAddress)
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: rows.bottom
        anchors.topMargin: 20 - footer.topOffset

        PopupStandardButtonWithCancel {
            id: confirmFooter
            objectName: "confirmFooter"
            property var unclosablePopup: null
            popupRoot: popup
            btnText: qsTr("Confirm")
            onClicked: popup._confirm()
            Component.onCompleted: popup.onReturn = confirmFooter.forceClick
        }
    }

    Item {
        Connections {
            target: Handlers
            function onBioPassIsAvailable(window, stored) {
                if (window === popup.biometricWindow)
                    popup.bioPassAvailable = stored
            }
            function onBioQueryComplete(window, walletType, walletAddress, password) {
                if (window === popup.biometricWindow && popup.state === "Shown")
                    rows.passwordField.changeValueTo(password)
            }
        }

        Connections {
            id: walletConnection
            objectName: "walletConnection"
            target: KtWallets
            function onPasswordChanged(err, device, walletType, address, displayName) {
                var alert = confirmFooter.unclosablePopup
                if (!alert || walletType !== popup.sentType || address !== popup.sentAddress)
                    return
                confirmFooter.unclosablePopup = null
                popup.sentType = null
                var report = function() {
                    if (err !== KtInfo.EC_NO_ERROR) {
                        popup._forgetPass()
                        Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                             "bodyText": Globals.parseError(err, "onPasswordChanged") })
                        return
                    }
                    Globals.popupAlert({ "titleText": qsTr("SUCCESS"),
                                         "bodyText": qsTr("Wallet password changed successfully for:<br><br>%1").arg(address) })
                    if (Handlers.availabilityBio)
                        Handlers.biometrySavePassword(Globals.selectedDevice, walletType, address, popup.pass, true)
                    popup._forgetPass()
                }
                if (typeof alert.hide === "function")
                    alert.hide(report, true)
                else
                    report()
            }
        }
    }
}
