import QtQuick
import com.halvern.kettara

// Sets or changes the device's global password and PIN (query.deviceId), or, for a view-only
// device, only asks for a new password and hands it back. Three modes from the query: a change (old
// password, new one and its confirmation), a first setting (query.oldPasswordEmpty: no old password)
// and the view-only password (query.isForReadOnly: the opener's confirm callback gets the password
// and the query, nothing goes to a device). A device change is reported by the popup itself: the
// opener's confirm callback runs on a success, and after a failure the popup comes back with the
// same configuration for another try, but for a first setting the device refuses as a wrong
// password (0x6982: it has a global password already), which another try could only repeat: that
// ends with the opener's query.alreadySetCallback when it gave one. The remembered global password
// is looked up and stored under (the configured device, WT_bitCoin, no address).
KtPopup {
    id: popup

    readonly property string biometricWindow: "newGlobalPIN"
    property bool isForReadOnly: !!(popup.query && popup.query.isForReadOnly === true)
    readonly property bool oldPasswordEmpty: !!(popup.query && popup.query.oldPasswordEmpty === true)
    readonly property var deviceId: popup.query ? popup.query.deviceId : undefined
    property string pass: ""
    property bool bioPassAvailable: false
    property var unclosablePopup: null

    Component.onCompleted: Globals.popupAvailable("newGlobalPin", popup)

    // The fingerprint waits for this showing's answer: no stale offer once remembering is off.
    function beforeShow() {
        popup.bioPassAvailable = false
        Handlers.biometryStatus(popup.biometricWindow, popup.deviceId, KtInfo.WT_bitCoin, null)
        return true
    }

    onVisibleChanged: {
        if (!visible) {
            rows.clear()
            return
        }
        var first = popup.isForReadOnly || popup.oldPasswordEmpty ? rows.newPasswordField : rows.passwordField
        first.focus = true
        first.forceActiveFocus()
        first.forceFocus()
    }

    function _forgetPass() {
        KtApplication.wipe(popup.pass)
        popup.pass = ""
    }

    function _confirm() {
        var oldPassword = popup.oldPasswordEmpty || popup.isForReadOnly ? "" : rows.passwordField.value
        var newPassword = rows.newPasswordField.value
        if (newPassword !== rows.passwordConfirmField.value) {
            rows.label1c.showBadInput(qsTr("Passwords don't match!"))
            return
        }
        if (popup.isForReadOnly) {
            popup.actionConfirm(newPassword, popup.query)
            return
        }
        popup.hide(function() { popup.changeGlobalPin(oldPassword, newPassword) }, true)
    }

    function changeGlobalPin(oldPassword, newPassword) {
        if (popup.isForReadOnly)
            return
        var changing = !popup.oldPasswordEmpty
        popup.unclosablePopup = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": changing ? qsTr("Changing global PIN") : qsTr("Setting global PIN/Password"),
            "bodyText": changing ? qsTr("Please enter the old and new global Pins on your Kettara.")
                                 : qsTr("Please enter the global PIN on your Kettara.")
        })
        popup._forgetPass()
        if (Handlers.availabilityBio)
            popup.pass = newPassword
        KtDevices.changeGlobalPin(popup.deviceId, oldPassword, newPassword)
        KtApplication.wipe(oldPassword)
        KtApplication.wipe(newPassword)
        oldPassword = ""
        newPassword = ""
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    PopupBodyText {
        id: body
        popupRoot: popup
        bodyText: popup.bodyText
        width: parent.width / 1.2
        color: Colors.white
        pixelSize: 15
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    PasswordChangeRows {
        id: rows
        anchors.top: body.bottom
        anchors.topMargin: 25
        anchors.left: parent.left
        anchors.right: parent.right
        rowSpacing: 5
        oldRowVisible: !popup.oldPasswordEmpty && !popup.isForReadOnly
        bioPassAvailable: popup.bioPassAvailable
        oldPrompt: qsTr("Old global password:")
        newPrompt: rows.oldRowVisible ? qsTr("New global password:")
                                      : popup.isForReadOnly ? qsTr("Password") : qsTr("Global password:")
        confirmPrompt: rows.oldRowVisible ? qsTr("Confirm new global password:")
                                          : popup.isForReadOnly ? qsTr("Confirm password:") : qsTr("Confirm global password:")
        onFingerprintClicked: {
            if (popup.bioPassAvailable)
                Handlers.getPass(popup.biometricWindow, popup.deviceId, KtInfo.WT_bitCoin, null)
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        anchors.top: rows.bottom
        anchors.topMargin: 20 - footer.topOffset

        PopupStandardButtonWithCancel {
            id: confirm
            objectName: "confirm"
            popupRoot: popup
            btnText: qsTr("Confirm")
            onClicked: popup._confirm()
            Component.onCompleted: popup.onReturn = confirm.forceClick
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
                if (window === popup.biometricWindow && popup.state === "Shown" && rows.oldRowVisible)
                    rows.passwordField.changeValueTo(password)
            }
        }

        Connections {
            target: KtWallets
            function onPasswordChanged(err, device, walletType, address, displayName) {
                var alert = popup.unclosablePopup
                if (address !== "" || !alert)
                    return
                popup.unclosablePopup = null
                var status
                var alreadySet = popup.oldPasswordEmpty && Number(err) === KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED
                        && popup.query && typeof popup.query.alreadySetCallback === "function"
                if (alreadySet) {
                    popup._forgetPass()
                    var opener = popup.query.alreadySetCallback
                    status = function() { opener() }
                } else if (err !== KtInfo.EC_NO_ERROR) {
                    popup._forgetPass()
                    var text = Globals.parseError(err, "onPasswordChangedGLOBAL")
                    status = function() {
                        Globals.popupAlert({ "titleText": qsTr("Error"), "bodyText": text,
                                             "anyCallback": function() { popup.show(false) } })
                    }
                } else {
                    popup.actionConfirm()
                    status = function() {
                        Globals.popupAlert({ "titleText": qsTr("Success"),
                                             "bodyText": qsTr("Global PIN and password changed successfully."),
                                             "surviveDisconnect": true })
                        if (Handlers.availabilityBio)
                            Handlers.biometrySavePassword(popup.deviceId, KtInfo.WT_bitCoin, null, popup.pass, true)
                        popup._forgetPass()
                    }
                }
                if (typeof alert.hide === "function")
                    alert.hide(status, true)
                else
                    status()
            }
        }
    }
}
