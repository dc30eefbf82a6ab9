import QtQuick
import QtTest
import com.halvern.kettara
import "PasswordTesting.js" as PT

// The wallet password change popup over the device emulator: a mismatch sends nothing; a change the
// device confirms makes the new password the one the device checks; a wrong old password is refused;
// answers for another wallet (another address, or the same address on another network) or while
// nothing was sent change nothing; with remembered passwords the fingerprint fills the old password
// and the store holds the new one after a success, the old one after a failure; the fields are
// empty while the popup is hidden. Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "WalletPasswordChange"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property string etherKey: "8da4ef21b864d2cc526dbdb2a120bd2874c36c9d0a1fb7f8c63d7f7a8b41de8f"
    property string etherAddress: ""
    // The wallet's password on the device now.
    property string current: ""
    property string savedTheme: ""
    property int device: 0
    property alias pinSpy: pinSpy

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupNewPassword { id: popup }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: changedSpy; target: KtWallets; signalName: "passwordChanged" }
    SignalSpy { id: checkedSpy; target: KtWallets; signalName: "passwordChecked" }
    SignalSpy { id: storedSpy; target: KtPassMan; signalName: "passStored" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        compare(emulator.run("ask 0a on"), "ok")
        var added = PT.addWallet(mainWindow, "Ethereum", etherKey)
        device = PT.unlock(mainWindow, "1234")
        etherAddress = PT.listedAddress(mainWindow, KtInfo.WT_ethereum, added)
        current = ""
        compare(changedOnTheDevice("", "start-1"), KtInfo.EC_NO_ERROR)
    }

    function cleanupTestCase() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        compare(emulator.run("ask 0a off"), "ok")
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        changedSpy.clear()
        checkedSpy.clear()
        compare(emulator.run("requests clear"), "ok")
    }

    function cleanup() {
        if (findChild(popup, "confirmFooter").unclosablePopup) {
            emulator.run("refuse 9E01")
            tryVerify(function () { return findChild(popup, "confirmFooter").unclosablePopup === null }, 20000)
        }
        PT.closeAll(mainWindow, [popup, alert])
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
    }

    function field(name) { return findChild(popup, name) }

    function open() {
        Globals.popupGeneric("newPassword", {
            "query": { "address": etherAddress },
            "titleText": "Wallet password",
            "bodyText": "Changing Wallet Password for " + Globals.decorateAddress(etherAddress) + "\nSavings",
            "sequenced": true,
            "confirmCallback": function () {}
        })
        PT.settled(mainWindow, popup)
    }

    function fill(oldPassword, newPassword, confirmation) {
        field("passwordField").changeValueTo(oldPassword)
        field("newPasswordField").changeValueTo(newPassword)
        field("passwordConfirmField").changeValueTo(confirmation)
    }

    function clickConfirm() {
        field("confirmFooter").forceClick()
    }

    // Sends a change and waits for the device to ask its user.
    function sendChange(oldPassword, newPassword) {
        open()
        fill(oldPassword, newPassword, newPassword)
        clickConfirm()
        PT.alertShows(mainWindow, alert, "Device action required")
        compare(alert.bodyText, "Please enter the old and new Wallet PINs on your Kettara.")
        verify(!alert.closable)
        compare(emulator.run("wait 1 30000"), "ok")
    }

    // A change made straight through the wallet list, confirmed on the device; the answer's code.
    function changedOnTheDevice(oldPassword, newPassword) {
        changedSpy.clear()
        KtWallets.changeWalletPassword(KtInfo.WT_ethereum, etherAddress, oldPassword, newPassword)
        compare(emulator.run("wait 1 30000"), "ok")
        compare(emulator.run("confirm"), "ok")
        tryCompare(changedSpy, "count", 1, 20000)
        var err = changedSpy.signalArguments[0][0]
        if (err === KtInfo.EC_NO_ERROR)
            current = newPassword
        changedSpy.clear()
        return err
    }

    // The device's answer to a password check.
    function checked(password) {
        checkedSpy.clear()
        KtWallets.checkWalletPassword(KtInfo.WT_ethereum, etherAddress, password)
        tryCompare(checkedSpy, "count", 1, 20000)
        return checkedSpy.signalArguments[0][0]
    }

    function test_mismatchSendsNothing() {
        open()
        fill("", "first", "second")
        clickConfirm()
        var label = field("label1c")
        verify(label.badInput)
        compare(label.badInputString, "Passwords don't match!")
        verify(field("passwordConfirmField").err)
        verify(!field("newPasswordField").err)
        wait(400)
        compare(popup.state, "Shown")
        compare(alert.state, "Hidden")
        compare(emulator.run("requests 0a"), "0")
        compare(changedSpy.count, 0)
        // Return typed in a field stays with the field.
        field("passwordConfirmField").forceFocus()
        keyClick(Qt.Key_Return)
        wait(400)
        compare(popup.state, "Shown")
    }

    function test_changeOnTheDevice() {
        sendChange(current, "n3w-Pass")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "SUCCESS")
        compare(alert.bodyText, "Wallet password changed successfully for:<br><br>" + etherAddress)
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        var old = current
        current = "n3w-Pass"
        compare(checked("n3w-Pass"), KtInfo.EC_NO_ERROR)
        compare(checked(old), KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
        compare(popup.pass, "")
    }

    function test_wrongOldPassword() {
        open()
        fill(current + "-wrong", "other", "other")
        clickConfirm()
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(alert.bodyText, "Wrong password or PIN. Please try again.")
        compare(checked(current), KtInfo.EC_NO_ERROR)
        compare(popup.state, "Hidden")
    }

    // An empty new password is sent as typed: the device then takes the empty password as the old one.
    function test_emptyPasswordsAreSent() {
        sendChange(current, "")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "SUCCESS")
        current = ""
        compare(changedOnTheDevice("", "back-1"), KtInfo.EC_NO_ERROR)
        compare(checked("back-1"), KtInfo.EC_NO_ERROR)
    }

    // Answers for another wallet, or when no change waits, change nothing on screen.
    function test_foreignAnswers() {
        KtWallets.passwordChanged(KtInfo.EC_NO_ERROR, device, KtInfo.WT_ethereum, etherAddress, "")
        wait(500)
        compare(alert.state, "Hidden")

        sendChange(current, "never")
        KtWallets.passwordChanged(KtInfo.EC_NO_ERROR, device, KtInfo.WT_ethereum, "0x0000000000000000000000000000000000000001", "")
        // The same wallet copied to another EVM network has the same address: its answer is not
        // this change's.
        KtWallets.passwordChanged(KtInfo.EC_NO_ERROR, device, KtInfo.WT_polygon, etherAddress, "")
        wait(500)
        compare(alert.titleText, "Device action required")
        compare(alert.state, "Shown")
        compare(emulator.run("refuse 9E01"), "ok")
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(alert.bodyText, "You cancelled the action on your device.")
        compare(checked(current), KtInfo.EC_NO_ERROR)
    }

    // The texts are gone once the popup hides, whichever way it went.
    function test_fieldsEmptyWhileHidden() {
        open()
        fill("a", "b", "c")
        popup.actionCancel()
        PT.gone(mainWindow, popup)
        compare([field("passwordField").value, field("newPasswordField").value, field("passwordConfirmField").value],
                ["", "", ""])
        open()
        fill("a", "b", "b")
        field("label1c").showBadInput("x")
        popup.hide(undefined, true)
        PT.gone(mainWindow, popup)
        compare([field("passwordField").value, field("newPasswordField").value, field("passwordConfirmField").value],
                ["", "", ""])
        open()
        verify(!field("label1c").badInput)
    }

    // Remembered passwords: the fingerprint fills the old password only; the store gets the new
    // password after a success and keeps the old one after a failure.
    function test_rememberedPassword() {
        PT.storeOn(mainWindow)
        PT.remember(mainWindow, device, KtInfo.WT_ethereum, etherAddress, "stale")
        storedSpy.clear()
        sendChange(current, "kept-1")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "SUCCESS")
        current = "kept-1"
        tryCompare(storedSpy, "count", 1, 20000)
        compare(PT.remembered(mainWindow, device, KtInfo.WT_ethereum, etherAddress), "kept-1")
        compare(popup.pass, "")
        alert.hide(undefined, true)
        PT.gone(mainWindow, alert)

        open()
        tryVerify(function () { return popup.bioPassAvailable }, 20000)
        var finger = field("fingerprintButton")
        verify(finger.visible)
        mouseClick(finger, finger.width / 2, finger.height / 2)
        tryCompare(field("passwordField"), "value", "kept-1", 20000)
        compare(field("newPasswordField").value, "")
        compare(field("passwordConfirmField").value, "")
        field("newPasswordField").changeValueTo("refused")
        field("passwordConfirmField").changeValueTo("refused")
        clickConfirm()
        PT.alertShows(mainWindow, alert, "Device action required")
        compare(emulator.run("wait 1 30000"), "ok")
        compare(emulator.run("refuse 9E01"), "ok")
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(popup.pass, "")
        compare(storedSpy.count, 1)
        compare(PT.remembered(mainWindow, device, KtInfo.WT_ethereum, etherAddress), "kept-1")
        compare(checked("kept-1"), KtInfo.EC_NO_ERROR)
    }

    // Remembering switched off: no fingerprint is offered, whatever an earlier showing had.
    function test_noFingerprintWhenStoreOff() {
        PT.storeOn(mainWindow)
        PT.remember(mainWindow, device, KtInfo.WT_ethereum, etherAddress, current)
        open()
        tryVerify(function () { return popup.bioPassAvailable }, 20000)
        popup.hide(undefined, true)
        PT.gone(mainWindow, popup)
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        open()
        wait(300)
        verify(!popup.bioPassAvailable)
        verify(!field("fingerprintButton").visible)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        mouseMove(mainWindow, 5, 5)
        PT.storeOn(mainWindow)
        PT.remember(mainWindow, device, KtInfo.WT_ethereum, etherAddress, current)
        open()
        tryVerify(function () { return popup.bioPassAvailable }, 20000)
        fill("old", "new", "other")
        var image = PT.shot(mainWindow, mainWindow, "password-fingerprint-" + data.tag)
        var finger = field("fingerprintButton")
        var centre = finger.mapToItem(mainWindow, finger.width / 2 - 10, 3)
        verify(Qt.colorEqual(image.pixel(centre.x, centre.y), Colors.menuMouseHover))
        clickConfirm()
        PT.shot(mainWindow, mainWindow, "password-mismatch-" + data.tag)
        popup.hide(undefined, true)
        PT.gone(mainWindow, popup)

        sendChange(current, current)
        PT.shot(mainWindow, mainWindow, "password-device-action-" + data.tag)
        compare(emulator.run("refuse 6982"), "ok")
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(alert.bodyText, "Wrong password or PIN. Please try again.")
        PT.shot(mainWindow, mainWindow, "password-error-" + data.tag)
    }
}
