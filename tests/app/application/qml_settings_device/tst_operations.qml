import QtQuick
import QtTest
import Qt.labs.platform as Platform
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The settings screen's device operations in the real root window, on the device emulator: the
// device's name stored as typed and the rename's answer told apart from other devices' and from
// wallet names; the global PIN change refused before firmware 1.2.0 and handed to the new global
// PIN popup after its warning; the card format over no card, an unreadable card and a card of three
// backups, with scans of other devices and other errors; a firmware image from a file, installed with
// its alert ended by the answer, and a file that cannot be used sending nothing (the file dialog
// starting in Documents, not the working folder); Alt+F8 only while
// unlocked. Screenshots of the operations' popups in both themes.
TestCase {
    id: testCase
    name: "SettingsDeviceOperations"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property int device: -1

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "Settings") }
    function popup(id) { return Globals.popups[id] }
    function shown(id) { return popup(id) !== undefined && popup(id).state === "Shown" }
    function waitShown(id, title) {
        UT.waitUntil(testCase, function() { return shown(id) && (title === undefined || popup(id).titleText === title) },
                     20000, function () { return id + " " + title + " (up: " + UT.shownPopups() + ")" })
        UT.drawnAndSettled(testCase, popup(id), id)
    }
    function waitAlert(title) { waitShown("alert", title) }
    // Hides every popup that is up, and each one that comes up meanwhile, and drops the requests
    // waiting, until none is up: the program's answers come when they come (after the firmware
    // install, the locked screen's answer to the device coming back follows the lock at a time of
    // its own).
    function closeShown() {
        UT.waitUntil(testCase, function() {
            var up = Globals.popupActive
            for (var id in Globals.popups) {
                var p = Globals.popups[id]
                if (p && p.state === "Shown") {
                    p.closable = true
                    p.hide(undefined, true)
                    up = true
                }
            }
            Globals.popupQueue = []
            return !up
        }, 20000, function() { return "popups closed: " + UT.shownPopups() })
    }
    function deviceRow() { return Globals.findRowIndexByMatching(KtDevices, "id", Globals.selectedDevice) }
    function shot(name) {
        UT.shot(testCase, screens.window, name + "-" + KtThemes.selectedKey())
    }
    function shotBothThemes(name) {
        var theme = KtThemes.selectedKey()
        KtThemes.selectKey("dark")
        shot(name)
        KtThemes.selectKey("light")
        shot(name)
        KtThemes.selectKey(theme)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("name Kettara"), "ok")
        compare(emulator.run("clock 20240315101530"), "ok")
        // The device asks the user before it stores a name.
        compare(emulator.run("ask 0c on"), "ok")
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        testCase.device = Globals.selectedDevice
        verify(device > 0)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        emulator.run("auto -1")
        compare(emulator.run("requests clear"), "ok")
        if (!Globals.isLocaked) {
            screens.unlocked.switchView("settings")
            tryCompare(screen(), "visible", true, 3000)
        }
    }

    function cleanup() {
        emulator.run("card on")
        emulator.run("delay 0")
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        closeShown()
    }

    // ---- rename ----

    function rename(text) {
        screen().renameDevice()
        waitShown("inputGeneric", "Change device name")
        popup("inputGeneric").actionConfirm(text)
        waitAlert("Device action required")
    }

    function test_1_renameStoresTheNameAsTyped() {
        compare(KtDevices.dataFromRow(deviceRow(), "userData"), "Kettara")
        screen().renameDevice()
        waitShown("inputGeneric", "Change device name")
        compare(popup("inputGeneric").query, "Kettara")
        compare(popup("inputGeneric").queryString, "Device name")
        shotBothThemes("rename-input")
        popup("inputGeneric").actionConfirm("A<b>")
        waitAlert("Device action required")
        compare(popup("alert").bodyText, "Confirm the new device name on your Kettara")
        verify(!popup("alert").closable)
        shotBothThemes("rename-device-action")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("SUCCESS")
        compare(popup("alert").bodyText, "Device name successfully changed.")
        tryVerify(function() { return KtDevices.dataFromRow(deviceRow(), "userData") === "A<b>" }, 10000)
        compare(screen().unclosablePopup, null)
    }

    function test_2_renameTakesOnlyItsOwnAnswer() {
        rename("Second")
        compare(emulator.run("wait 1 20000"), "ok")
        // Another device's answer, and a wallet's name of this device: neither is the rename's.
        KtDevices.deviceUserDataSet(KtInfo.EC_NO_ERROR, device + 1, KtInfo.WT_err_walletType, "", "x")
        KtDevices.deviceUserDataSet(KtInfo.EC_NO_ERROR, device, KtInfo.WT_bitCoin, "1SomeAddress", "y")
        wait(500)
        compare(popup("alert").titleText, "Device action required")
        verify(shown("alert"))
        compare(emulator.run("refuse 9E01"), "ok")
        waitAlert("ERROR")
        compare(popup("alert").bodyText, Globals.parseError(KtInfo.EC_USER_CANCELLED_AUTH, "onWalletUserDataSet"))
        closeShown()
        // Nothing is pending any more: a late answer shows nothing.
        KtDevices.deviceUserDataSet(KtInfo.EC_NO_ERROR, device, KtInfo.WT_err_walletType, "", "z")
        wait(500)
        verify(!shown("alert"))
    }

    // ---- global PIN ----

    function test_3_globalPinByFirmware_data() {
        return [
            { tag: "1.1.5", version: { "major": 1, "minor": 1, "revision": 5 }, supported: false },
            { tag: "none", version: null, supported: false },
            { tag: "1.2.0", version: { "major": 1, "minor": 2, "revision": 0 }, supported: true }
        ]
    }

    function test_3_globalPinByFirmware(data) {
        var saved = Globals.selectedDeviceVersion
        Globals.selectedDeviceVersion = data.version
        screen().changeGlobalPin()
        Globals.selectedDeviceVersion = saved
        if (!data.supported) {
            waitAlert("Not supported")
            verify(popup("alert").bodyText.indexOf("Please update your firmware.") > 0)
            return
        }
        waitShown("confirm", "WARNING")
        verify(popup("confirm").bodyText.indexOf("ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!") > 0)
        shotBothThemes("globalpin-warning")
        popup("confirm").actionConfirm()
        waitShown("newGlobalPin", "Change global password/PIN")
        compare(popup("newGlobalPin").query.deviceId, device)
    }

    // ---- format ----

    // The scan's answer comes from the device's worker later, so the alert is up when this returns.
    function format() {
        screen().formatSDCard()
        verify(shown("alert"))
        compare(popup("alert").titleText, "Device working")
        compare(popup("alert").bodyText, "Reading SD card...")
        verify(!popup("alert").closable)
    }

    function test_4_formatWithoutCard() {
        compare(emulator.run("card off"), "ok")
        format()
        waitAlert("Error")
        compare(popup("alert").bodyText, "An SD card was not detected")
        compare(emulator.run("requests 24"), "0")
    }

    function test_5_formatAnUnreadableCard() {
        compare(emulator.run("card unreadable"), "ok")
        format()
        waitShown("confirm", "Confirm")
        compare(popup("confirm").bodyText, "Are you sure you want to format (erase) this SD card?")
        verify(popup("confirm").timedConfirm)
        popup("confirm").actionConfirm()
        waitAlert("Device action required")
        compare(popup("alert").bodyText, "Please confirm the formatting on your Kettara.")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("Success")
        compare(popup("alert").bodyText, "The SD card was formatted successfully, you may now use it for backups.")
        compare(emulator.run("requests 24"), "1")
    }

    function test_6_formatACardOfThreeBackups() {
        compare(emulator.run("auto 1"), "ok")
        var names = ["one", "two", "three"]
        for (var i = 0; i < names.length; ++i) {
            var before = KtApplication.availableBackups.length
            KtApplication.backup(device, KtInfo.BT_microSD, names[i])
            tryVerify(function() { return KtApplication.availableBackups.length === before + 1 }, 20000)
        }
        compare(emulator.run("auto -1"), "ok")
        format()
        waitShown("confirm", "Confirm")
        compare(popup("confirm").bodyText,
                "WARNING: This SD card contains 3 backups, are you sure you want to format (erase) it?")
        shotBothThemes("format-confirm")
        popup("confirm").actionConfirm()
        waitAlert("Device action required")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("refuse 9E01"), "ok")
        waitAlert("Error")
        compare(popup("alert").bodyText, Globals.parseError(KtInfo.EC_USER_CANCELLED_AUTH, "onFormatSDCardFinished"))
        tryCompare(KtApplication.availableBackups, "length", 3)
    }

    function test_7_scanAnswers_data() {
        return [
            { tag: "another device's scan, then its own", other: true },
            { tag: "an unknown error", code: 0x6F00, body: "An unspecified error occured when fetching backups, please contact support and give them this information: 0x6f00" }
        ]
    }

    function test_7_scanAnswers(data) {
        format()
        // Answers that reach the screen before the device's own list.
        if (data.other) {
            KtApplication.availableBackupsDone(KtInfo.EC_NO_ERROR, device + 1)
            KtApplication.formatSDCardFinished(KtInfo.EC_NO_ERROR, device)
            verify(shown("alert"))
            compare(popup("alert").titleText, "Device working")
            waitShown("confirm", "Confirm")
            popup("confirm").actionCancel()
            return
        }
        KtApplication.availableBackupsDone(data.code, device)
        waitAlert("Error")
        compare(popup("alert").bodyText, data.body)
        // The device's own list, when it comes, is no longer waited for.
        tryVerify(function() { return Number(emulator.run("requests 23")) >= 1 }, 10000)
        wait(1500)
        verify(!shown("confirm"))
    }

    function pressAltF8() {
        screens.window.requestActivate()
        tryVerify(function() { return screens.window.active }, 5000)
        keyClick(Qt.Key_F8, Qt.AltModifier)
    }

    function test_8_altF8OpensTheMobileExport() {
        pressAltF8()
        waitShown("exportWalletsMobile")
    }

    // ---- firmware from a file (last: the device restarts) ----

    function test_9_unusableFirmwareFileSendsNothing() {
        var dialog = findChild(screen(), "fileDialogForUpdateBinary")
        compare(String(dialog.currentFolder),
                String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)))
        var empty = ktTest.dataFolder() + "/empty.bin"
        verify(ktTest.writeFile(empty, ""))
        dialog.selectedFile = "file://" + empty
        compare(String(dialog.selectedFile), "file://" + empty)
        dialog.accepted()
        waitAlert("Update failed")
        compare(popup("alert").bodyText, "Update status: " + Globals.parseError(KtInfo.EC_FILE_INVALID, "onFirmwareUpdated"))
        compare(emulator.run("requests 20"), "0")
        compare(screen().firmwareAlert, null)
    }

    function test_z_firmwareFileIsInstalled() {
        var dialog = findChild(screen(), "fileDialogForUpdateBinary")
        dialog.selectedFile = firmwareImage
        dialog.accepted()
        waitAlert("Update in progress")
        compare(popup("alert").bodyText, "Check your device for further instructions.")
        verify(!popup("alert").closable)
        shotBothThemes("firmware-file-progress")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("Firmware updated")
        compare(screen().firmwareAlert, null)
        // The device restarts into the new version; the program locks until it is unlocked again.
        tryCompare(Globals, "isLocaked", true, 90000)
        // A restart is a power cycle: the device comes back asking for its PIN, so the locked
        // screen does not take it for a new device (no tutorial waits behind the answer).
        UT.waitUntil(testCase, function() {
            return KtDevices.rowCount() === 1 && KtDevices.pinRequired(KtDevices.dataFromRow(0, "id"))
        }, 20000, function() { return "the device back, asking for its PIN (" + KtDevices.rowCount() + " rows)" })
        wait(1000)
        compare(UT.shownPopups(), "[alert (Firmware updated: Your device is now updated.)], 0 waiting")
        closeShown()
        pressAltF8()
        wait(500)
        verify(!shown("exportWalletsMobile"))
    }
}
