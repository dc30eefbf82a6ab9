import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The view-only device page in the real root window, on the device emulator: without a copy only
// "Create View only device"; two equal entries (empty ones too) make the copy, listed among the
// devices, and the page offers "Update View only device" and the removal; an update replaces the
// stored copy (a wallet added on the device since appears in its file); the removal, confirmed,
// shows "Device removed" 500 ms later, sets viewOnlyDeviceID to -1 and lets device initialisation
// run again, also when the page is left in between; a failed removal shows its code and changes
// nothing; cancelled popups change nothing. Screenshots of both states in both themes.
TestCase {
    id: testCase
    name: "ViewOnlyPage"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property var holdValues: []
    property real heldAt: 0

    Component { id: mainComponent; Main {} }

    // Every value temporaryDisableDeviceInit takes.
    Connections {
        target: Globals
        function onTemporaryDisableDeviceInitChanged() {
            testCase.holdValues = testCase.holdValues.concat([Globals.temporaryDisableDeviceInit])
            if (Globals.temporaryDisableDeviceInit)
                testCase.heldAt = Date.now()
        }
    }

    function page() { return SP.page(testCase, screens) }
    function item(name) { return findChild(page(), name) }
    function openPage() { return SP.openPage(testCase, screens, Settings.DialogType.Viewonly, "KtViewOnly") }

    // The stored file of the view-only copy: its text, empty when there is none.
    function storedCopy() {
        var home = ktTest.dataFolder().replace(/\/HALVERN\/Kettara$/, "")
        return SP.python("import glob, os, sys\n"
                         + "names = glob.glob(os.path.join(sys.argv[1], '**', 'deviceSnapShot*'), recursive=True)\n"
                         + "print(open(names[0], errors='replace').read() if names else '')", [home])
    }

    // The wallet list of the stored copy, decrypted with its password by tests/oracles/viewonly_file.js.
    function storedWallets(password) {
        var hex = SP.python("import sys\nprint(sys.argv[1].encode('utf-8').hex())", [password])
        var lines = ktTest.runOracle("viewonly_file.js",
                                     [JSON.stringify({ "op": "decrypt", "password": hex, "file": storedCopy() })])
        return lines.length > 0 ? JSON.parse(lines[0]) : ""
    }

    function create(first, second) {
        mouseClick(item("crateSnapshot"))
        SP.enterPasswords(testCase, first, second)
        compare(SP.alertBody(testCase, "Success"), "View only device successfully recreated.")
        SP.popup("alert").actionConfirm()
        tryVerify(function() { return !Globals.popupActive }, 5000)
    }

    function confirmRemoval() {
        mouseClick(item("deleteSnapshot"))
        SP.waitShown(testCase, "confirm", "WARNING")
        compare(SP.popup("confirm").bodyText, "You are sure you want to remove View only device?")
        SP.popup("confirm").actionConfirm()
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        verify(emulator.run("addwallet BitCoin1 0 Copied").indexOf("error") !== 0)
        testCase.screens = SP.openUnlocked(testCase, UT, mainComponent, "1234")
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        openPage()
        holdValues = []
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    function test_1_withoutACopy() {
        compare(Globals.viewOnlyDeviceID, -1)
        verify(item("crateSnapshot").visible)
        compare(item("crateSnapshot").btnText, "Create View only device")
        verify(!item("deleteSnapshot").visible)
        var statuses = []
        var icons = []
        for (var i = 0; i < item("featureList").children.length; ++i) {
            var row = item("featureList").children[i]
            var status = findChild(row, "featureStatus")
            if (!status)
                continue
            statuses.push(status.text)
            icons.push(String(findChild(row, "featureIcon").source).replace(/#.*/, ""))
        }
        compare(statuses, ["Available", "Unavailable", "Available", "Available", "Unavailable", "View only",
                           "Unavailable", "Unavailable"])
        compare(icons, ["image://icons/yes", "image://icons/no", "image://icons/yes", "image://icons/yes",
                        "image://icons/no", "image://icons/yes", "image://icons/no", "image://icons/no"])
        SP.shotBothThemes(testCase, screens.window, "viewonly-none")
    }

    function test_2_cancelledPopupsChangeNothing() {
        mouseClick(item("crateSnapshot"))
        SP.enterPasswords(testCase, "one", "other")
        // Different entries keep the popup up.
        wait(300)
        verify(SP.shown("newGlobalPin"))
        SP.popup("newGlobalPin").actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        wait(500)
        compare(SP.viewOnlyDevices(), [])
        compare(Globals.viewOnlyDeviceID, -1)
    }

    function test_3_createWithTwoEqualEntries() {
        create("view password", "view password")
        tryVerify(function() { return SP.viewOnlyDevices().length === 1 }, 20000, "SP.viewOnlyDevices() has one entry")
        compare(Globals.viewOnlyDeviceID, SP.viewOnlyDevices()[0])
        compare(item("crateSnapshot").btnText, "Update View only device")
        verify(item("deleteSnapshot").visible)
        verify(storedWallets("view password").indexOf(emulator.run("addresses BitCoin1").split(",")[0]) >= 0,
               storedWallets("view password"))
        // The removal confirmation cancelled: the copy stays.
        mouseClick(item("deleteSnapshot"))
        SP.waitShown(testCase, "confirm", "WARNING")
        SP.popup("confirm").actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        compare(SP.viewOnlyDevices().length, 1)
        compare(holdValues, [])
        SP.shotBothThemes(testCase, screens.window, "viewonly-copy")
    }

    function test_4_updateReplacesTheCopy() {
        verify(Globals.viewOnlyDeviceID !== -1)
        var added = emulator.run("addwallet Ethereum 0 Later")
        verify(added.indexOf("error") !== 0, added)
        verify(storedWallets("view password").indexOf(added) < 0)
        // Two empty entries are a password as well.
        create("", "")
        tryVerify(function() { return storedWallets("").indexOf(added) >= 0 }, 20000, "the copy holds the new wallet")
        compare(storedWallets("view password"), "refused")
        compare(SP.viewOnlyDevices().length, 1)
        compare(Globals.viewOnlyDeviceID, SP.viewOnlyDevices()[0])
        compare(item("crateSnapshot").btnText, "Update View only device")
    }

    function test_5_failedRemovalShowsItsCode() {
        var copy = Globals.viewOnlyDeviceID
        // The unlocked hardware device is no view-only device: its removal is refused.
        Globals.viewOnlyDeviceID = Globals.selectedDevice
        confirmRemoval()
        compare(SP.alertBody(testCase, "Error"), "Error removing View only device. Error code: 6a80")
        compare(Globals.viewOnlyDeviceID, Globals.selectedDevice)
        compare(holdValues, [true, false])
        verify(item("deleteSnapshot").visible)
        Globals.viewOnlyDeviceID = copy
    }

    function test_6_removal() {
        verify(Globals.viewOnlyDeviceID !== -1)
        confirmRemoval()
        tryVerify(function() { return holdValues.length > 0 }, 5000)
        compare(holdValues[0], true)
        compare(SP.alertBody(testCase, "Device removed"), "View only device was removed.")
        verify(Date.now() - heldAt >= 450, Date.now() - heldAt)
        compare(Globals.viewOnlyDeviceID, -1)
        compare(holdValues, [true, false])
        compare(SP.viewOnlyDevices(), [])
        compare(storedCopy(), "")
        compare(item("crateSnapshot").btnText, "Create View only device")
        verify(!item("deleteSnapshot").visible)
    }

    function test_7_pageLeftDuringTheRemoval() {
        create("again", "again")
        tryVerify(function() { return SP.viewOnlyDevices().length === 1 }, 20000, "SP.viewOnlyDevices() has one entry")
        confirmRemoval()
        tryVerify(function() { return holdValues.length > 0 }, 5000)
        compare(Globals.temporaryDisableDeviceInit, true)
        Globals.showSettings(Settings.DialogType.Preferences)
        compare(SP.alertBody(testCase, "Device removed"), "View only device was removed.")
        compare(Globals.viewOnlyDeviceID, -1)
        compare(Globals.temporaryDisableDeviceInit, false)
        compare(SP.viewOnlyDevices(), [])
    }
}
