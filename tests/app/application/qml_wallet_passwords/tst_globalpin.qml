import QtQuick
import QtTest
import com.halvern.kettara
import "PasswordTesting.js" as PT

// The global PIN change popup over the device emulator, in its three modes: a change and a first
// setting the device confirms (the new password then unlocks the device), the view-only password
// handed back without a device call, an error that brings the popup back with its callbacks, the
// opener told before "Success", a first setting refused by a device that has a global password
// (the opener told, when it asked to be, instead of another try), a device unplugged during the
// change, and the remembered global
// password stored under the configured device while no device is selected (the locked screen).
// Screenshots in both themes.
TestCase {
    id: mainWindow
    name: "GlobalPinChange"
    width: 1000
    height: 800
    visible: true
    when: windowShown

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

    PopupNewGlobalPin { id: popup }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: changedSpy; target: KtWallets; signalName: "passwordChanged" }
    SignalSpy { id: storedSpy; target: KtPassMan; signalName: "passStored" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        compare(emulator.run("ask 0a on"), "ok")
        device = PT.unlock(mainWindow, "1234")
    }

    function cleanupTestCase() {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        compare(emulator.run("ask 0a off"), "ok")
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        changedSpy.clear()
        storedSpy.clear()
        compare(emulator.run("requests clear"), "ok")
    }

    function cleanup() {
        if (popup.unclosablePopup) {
            emulator.run("refuse 9E01")
            tryVerify(function () { return popup.unclosablePopup === null }, 20000)
        }
        PT.closeAll(mainWindow, [popup, alert])
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        // Every test starts from the device unlocked with the PIN 1234.
        device = PT.unlock(mainWindow, "1234")
    }

    function field(name) { return findChild(popup, name) }

    function config(mode, log) {
        var query = { "deviceId": device }
        if (mode !== "change")
            query.oldPasswordEmpty = true
        if (mode === "viewOnly")
            query.isForReadOnly = true
        return {
            "query": query,
            "closable": true,
            "sequenced": mode === "change",
            "titleText": mode === "viewOnly" ? "New password" : mode === "first" ? "Set global password and PIN"
                                                                                   : "Change global password/PIN",
            "bodyText": mode === "viewOnly" ? "Enter your new password for View only device. This password will be used to unlock your View only device." : "",
            "confirmCallback": function (password, passedQuery) {
                log.push(["confirm", password, passedQuery, alert.state === "Shown" ? alert.titleText : ""])
            },
            "closeCallback": function () { log.push(["close"]) }
        }
    }

    function open(mode, log) {
        Globals.popupGeneric("newGlobalPin", config(mode, log))
        PT.settled(mainWindow, popup)
    }

    function fill(oldPassword, newPassword, confirmation) {
        field("passwordField").changeValueTo(oldPassword)
        field("newPasswordField").changeValueTo(newPassword)
        field("passwordConfirmField").changeValueTo(confirmation)
    }

    // Sends a change or first setting and waits for the device to ask its user.
    function sendChange(mode, log, oldPassword, newPassword) {
        open(mode, log)
        fill(oldPassword, newPassword, newPassword)
        field("confirm").forceClick()
        PT.alertShows(mainWindow, alert, mode === "change" ? "Changing global PIN" : "Setting global PIN/Password")
        compare(alert.bodyText, mode === "change" ? "Please enter the old and new global Pins on your Kettara."
                                                  : "Please enter the global PIN on your Kettara.")
        compare(emulator.run("wait 1 30000"), "ok")
    }

    function entered(pin) {
        pinSpy.clear()
        KtDevices.enterGlobalPin(device, pin)
        tryCompare(pinSpy, "count", 1, 20000)
        return pinSpy.signalArguments[0][0]
    }

    function test_modes_data() {
        return [
            { tag: "change", mode: "change", oldRow: true, labels: ["New global password:", "Confirm new global password:"] },
            { tag: "first setting", mode: "first", oldRow: false, labels: ["Global password:", "Confirm global password:"] },
            { tag: "view-only", mode: "viewOnly", oldRow: false, labels: ["Password", "Confirm password:"] },
        ]
    }

    function test_modes(data) {
        open(data.mode, [])
        compare(field("label1a").visible, data.oldRow)
        compare(field("passwordField").visible, data.oldRow)
        if (data.oldRow)
            compare(field("label1a").inputPrompt, "Old global password:")
        compare([field("label1b").inputPrompt, field("label1c").inputPrompt], data.labels)
        compare(popup.isForReadOnly, data.mode === "viewOnly")
        // A mismatch: the error under the confirmation, nothing sent.
        fill("", "one", "two")
        field("confirm").forceClick()
        verify(field("label1c").badInput)
        compare(field("label1c").badInputString, "Passwords don't match!")
        verify(field("passwordConfirmField").err)
        wait(400)
        compare(popup.state, "Shown")
        compare(emulator.run("requests 0a"), "0")
    }

    function test_changeThenUnlock() {
        var log = []
        sendChange("change", log, "1234", "5678")
        // A wallet password's answer is not this popup's.
        KtWallets.passwordChanged(KtInfo.EC_NO_ERROR, device, KtInfo.WT_ethereum, "0x0000000000000000000000000000000000000001", "")
        wait(400)
        compare(alert.titleText, "Changing global PIN")
        compare(log.length, 0)
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "Success")
        compare(alert.bodyText, "Global PIN and password changed successfully.")
        verify(alert.surviveDisconnect)
        // The opener heard first, with no values, while the device alert was still up.
        compare(log.length, 1)
        compare(log[0][0], "confirm")
        compare(log[0][1], undefined)
        compare(log[0][3], "Changing global PIN")
        compare(entered("1234"), KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
        compare(entered("5678"), KtInfo.EC_NO_ERROR)
    }

    function test_firstSetting() {
        compare(emulator.run("pin"), "ok")
        var log = []
        sendChange("first", log, "", "first-Pin")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "Success")
        compare(log.length, 1)
        compare(emulator.run("locked"), "yes")
        compare(entered("first-Pin"), KtInfo.EC_NO_ERROR)
        compare(emulator.run("locked"), "no")
    }

    function test_viewOnlyHandsBack() {
        var log = []
        open("viewOnly", log)
        var query = popup.query
        fill("", "view-Pass", "view-Pass")
        field("confirm").forceClick()
        PT.gone(mainWindow, popup)
        compare(log.length, 1)
        compare(log[0][1], "view-Pass")
        verify(log[0][2] === query)
        wait(400)
        compare(alert.state, "Hidden")
        compare(popup.unclosablePopup, null)
        compare(popup.pass, "")
        compare(emulator.run("requests 0a"), "0")
    }

    // An error: the alert, then the popup again with the same configuration; its Cancel reaches the
    // opener.
    function test_errorBringsThePopupBack() {
        var log = []
        open("change", log)
        fill("wrong", "5678", "5678")
        field("confirm").forceClick()
        PT.alertShows(mainWindow, alert, "Error")
        compare(alert.bodyText, "Wrong password or PIN. Please try again.")
        compare(popup.pass, "")
        alert.actionConfirm()
        PT.settled(mainWindow, popup)
        compare(popup.titleText, "Change global password/PIN")
        compare([field("passwordField").value, field("newPasswordField").value, field("passwordConfirmField").value],
                ["", "", ""])
        compare(log.length, 0)
        popup.actionCancel()
        PT.gone(mainWindow, popup)
        compare(log, [["close"]])
        compare(entered("1234"), KtInfo.EC_NO_ERROR)
    }

    // A first setting on a device that has a global password (here the PIN 1234): the device refuses
    // the empty old password (0x6982), as it would every other try. With the opener's
    // alreadySetCallback the popup tells it so, once the device alert has gone, and does not come
    // back; without one, the error and another try as for any failure.
    function test_firstSettingOnASetUpDevice_data() {
        return [
            { tag: "the opener told", told: true },
            { tag: "no callback", told: false },
        ]
    }

    function test_firstSettingOnASetUpDevice(data) {
        var log = []
        var first = config("first", log)
        if (data.told)
            first.query.alreadySetCallback = function () { log.push(["alreadySet", alert.state === "Shown" ? alert.titleText : ""]) }
        Globals.popupGeneric("newGlobalPin", first)
        PT.settled(mainWindow, popup)
        fill("", "5678", "5678")
        field("confirm").forceClick()
        if (data.told) {
            tryVerify(function () { return log.length > 0 }, 20000, "the opener told")
            compare(log, [["alreadySet", ""]])
            wait(800)
            compare(popup.state, "Hidden")
            compare(alert.state, "Hidden")
        } else {
            PT.alertShows(mainWindow, alert, "Error")
            compare(alert.bodyText, "Wrong password or PIN. Please try again.")
            alert.actionConfirm()
            PT.settled(mainWindow, popup)
            popup.actionCancel()
            PT.gone(mainWindow, popup)
            compare(log, [["close"]])
        }
        compare(changedSpy.signalArguments[0][0], KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
        compare(popup.pass, "")
        compare(popup.unclosablePopup, null)
        compare(entered("1234"), KtInfo.EC_NO_ERROR)
    }

    // The device is unplugged while it waits: the device alert goes with it, the library's answer
    // (its wait for the device cut short) is shown, and the popup comes back for another try.
    function test_unplugDuringTheChange() {
        var log = []
        sendChange("change", log, "1234", "5678")
        compare(emulator.run("unplug"), "ok")
        PT.alertShows(mainWindow, alert, "Error")
        compare(alert.bodyText, Globals.parseError(changedSpy.signalArguments[0][0], "onPasswordChangedGLOBAL"))
        verify(changedSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        compare(log.length, 0)
        PT.shot(mainWindow, mainWindow, "globalpin-unplugged-" + KtThemes.selectedKey())
        compare(emulator.run("replug"), "ok")
        alert.actionConfirm()
        PT.settled(mainWindow, popup)
        popup.actionCancel()
        PT.gone(mainWindow, popup)
        compare(log, [["close"]])
    }

    // While the screen is locked no device is selected: the store keeps the new global password
    // under the configured device.
    function test_rememberedWhileLocked() {
        PT.storeOn(mainWindow)
        compare(emulator.run("pin"), "ok")
        Globals.selectedDevice = -1
        var log = []
        sendChange("first", log, "", "locked-Pin")
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "Success")
        tryCompare(storedSpy, "count", 1, 20000)
        compare(popup.pass, "")
        compare(PT.remembered(mainWindow, device, KtInfo.WT_bitCoin, null), "locked-Pin")
        compare(entered("locked-Pin"), KtInfo.EC_NO_ERROR)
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
        PT.remember(mainWindow, device, KtInfo.WT_bitCoin, null, "1234")
        var modes = ["change", "first", "viewOnly"]
        for (var i = 0; i < modes.length; ++i) {
            open(modes[i], [])
            if (modes[i] === "change")
                tryVerify(function () { return popup.bioPassAvailable && field("fingerprintButton").visible }, 20000)
            fill("old", "new", "other")
            field("confirm").forceClick()
            var image = PT.shot(mainWindow, mainWindow, "globalpin-" + modes[i] + "-" + data.tag)
            var card = popup.contentRect
            verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
            var footer = field("confirm").mapToItem(mainWindow, 0, 0)
            verify(footer.y + field("confirm").height < card.y + card.height)
            popup.hide(undefined, true)
            PT.gone(mainWindow, popup)
        }
        sendChange("change", [], "1234", "1234")
        PT.shot(mainWindow, mainWindow, "globalpin-device-change-" + data.tag)
        compare(emulator.run("refuse 9E01"), "ok")
        PT.alertShows(mainWindow, alert, "Error")
        compare(alert.bodyText, "You cancelled the action on your device.")
        alert.actionConfirm()
        PT.settled(mainWindow, popup)
        popup.hide(undefined, true)
        PT.gone(mainWindow, popup)
        compare(emulator.run("pin"), "ok")
        sendChange("first", [], "", "1234")
        PT.shot(mainWindow, mainWindow, "globalpin-device-first-" + data.tag)
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "Success")
        PT.shot(mainWindow, mainWindow, "globalpin-success-" + data.tag)
    }
}
