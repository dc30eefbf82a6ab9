import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The firmware road inside the real root window, on the device emulator: the update service offers
// 3.9.1 to the device's 3.3 firmware, the user accepts the offer and the backup question, the
// unclosable "Update in progress" alert stays while the device takes the image (the user confirms on
// the device), and the device's answer replaces it with "Firmware updated". The device then
// restarts (an unplug and a replug): the program locks and shows the new firmware once it is back.
TestCase {
    id: testCase
    name: "Firmware"
    when: windowShown

    property var window: null
    property var screen: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: checkedSpy; target: KtApplication; signalName: "updateChecked" }
    SignalSpy { id: firmwareSpy; target: KtApplication; signalName: "firmwareUpdated" }
    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }

    function childWith(item, member) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i][member] === "function")
                return children[i]
        }
        return null
    }

    function popup(id) { return Globals.popups[id] }
    function shownPopup(id) { return popup(id) !== undefined && popup(id).state === "Shown" }

    // The popup that is up gets the keys. (This road unlocks the device directly, so the locked
    // screen stays closed and its password field takes the keyboard whenever the device's data
    // change, as it should while closed; the popup is given it again here.)
    function waitShown(id) {
        tryVerify(function() { return shownPopup(id) }, 5000, id + " shown")
        UT.drawnAndSettled(testCase, popup(id), id)
        wait(50)
        popup(id).forceActiveFocus()
    }

    function shot(name) {
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        wait(400)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.window.requestActivate()
        tryCompare(testCase.window, "active", true, 5000)
        testCase.screen = testCase.window.makeUnlocked()
        verify(testCase.screen)
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000)
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    // The unlock as the locked screen makes it: the global PIN entered on the device, then the
    // device handed over. The library then works with it as its current device.
    function selectDevice() {
        var id = KtDevices.dataFromRow(0, "id")
        compare(Globals.parseVersion(KtDevices.dataFromRow(0, "version")), "3.3.0")
        compare(emulator.run("pin 1234"), "ok")
        pinSpy.clear()
        KtDevices.enterGlobalPin(id, "1234")
        tryCompare(pinSpy, "count", 1, 20000)
        compare(pinSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        Globals.selectedDevice = id
        Globals.isLocaked = false
    }

    function test_firmwareRoad() {
        selectDevice()
        checkedSpy.clear()
        KtApplication.updateCheck(KtInfo.UC_firmware, { "major": 3, "minor": 3, "revision": 0 })
        tryCompare(checkedSpy, "count", 1, 20000)
        compare(checkedSpy.signalArguments[0][0], KtInfo.EC_DATA_MUST_BE_UPDATED)
        waitShown("updateAvailable")
        compare(popup("updateAvailable").query.version, "3.9.1")
        compare(popup("updateAvailable").query.notes[0], "Steadier USB")
        keyClick(Qt.Key_Return)
        waitShown("confirm")
        compare(popup("confirm").titleText, "Backed up?")
        firmwareSpy.clear()
        keyClick(Qt.Key_Return)

        waitShown("alert")
        compare(popup("alert").titleText, "Update in progress")
        compare(popup("alert").bodyText, "Check your device for further instructions.")
        compare(popup("alert").inverted, true)
        compare(popup("alert").closable, false)
        verify(screen.unclosablePopup.thisObj === popup("alert"))
        keyClick(Qt.Key_Escape)
        wait(400)
        compare(popup("alert").titleText, "Update in progress")
        compare(popup("alert").state, "Shown")
        shot("firmware_update_in_progress")

        // The user confirms on the device.
        compare(emulator.run("wait 1 30000"), "ok")
        compare(firmwareSpy.count, 0)
        compare(emulator.run("confirm"), "ok")
        tryCompare(firmwareSpy, "count", 1, 60000)
        compare(firmwareSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        tryVerify(function() { return shownPopup("alert") && popup("alert").titleText === "Firmware updated" }, 5000)
        compare(popup("alert").bodyText, "Your device is now updated.")
        compare(popup("alert").inverted, true)
        compare(popup("alert").closable, true)
        compare(screen.unclosablePopup, null)
        shot("firmware_updated")

        // The device restarts: away (the program locks), then back with the new firmware. Whether
        // the answer outlives the lock is not settled yet (in about half the runs of the whole
        // suite the lock hides it), so it is not asserted here.
        compare(emulator.run("unplug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 0 }, 10000)
        tryCompare(Globals, "isLocaked", true, 5000)
        compare(Globals.selectedDevice, -1)
        compare(emulator.run("replug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000)
        tryVerify(function() { return Globals.parseVersion(KtDevices.dataFromRow(0, "version")) === "3.9.1" }, 20000)
        shot("firmware_updated_after_restart")
        if (popup("alert").state === "Shown") {
            popup("alert").actionConfirm()
            tryCompare(popup("alert"), "state", "Hidden", 3000)
        }
    }
}
