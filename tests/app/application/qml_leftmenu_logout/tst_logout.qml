import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// "Log out" of the left menu against the device emulator: the device is asked to forget the global
// PIN it was unlocked with, once, before the screen locks, and waits for its PIN again; the locked
// screen then shows with no device selected.
TestCase {
    id: testCase
    name: "LogOut"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        // Set up before the locked screen first asks, so it offers no first-use tutorial.
        compare(ktEmu.run("pin correcthorse"), "ok")
        testCase.screens = UT.openWindow(testCase, mainComponent)
        compare(ktEmu.run("locked"), "yes")
    }

    function cleanupTestCase() {
        if (!screens)
            return
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_logOutForgetsThePin() {
        var device = screens.locked.inputArea.selectedDevice
        UT.unlock(testCase, screens, "correcthorse")
        compare(Globals.selectedDevice, device)
        compare(ktEmu.run("locked"), "no")
        UT.shot(testCase, screens.window, "unlocked-emulator")
        compare(ktEmu.run("log clear"), "ok")
        var atLock = null
        var watch = function() { atLock = Globals.selectedDevice }
        screens.unlocked.lock.connect(watch)
        mouseClick(UT.entry(screens.unlocked, "Log out"))
        screens.unlocked.lock.disconnect(watch)
        compare(atLock, -1)
        compare(Globals.isLocaked, true)
        compare(screens.locked.locked, true)
        // The forget request reached the device, once: the lock itself had no device left to let go.
        tryVerify(function() { return ktEmu.run("locked") === "yes" }, 10000)
        wait(500)
        var commands = ktEmu.run("log").split(",")
        compare(commands.filter(function(c) { return c === "54" }).length, 1, commands.join(","))
        tryCompare(screens.unlocked, "visible", false, 3000)
        compare(Globals.selectedDevice, -1)
        compare(screens.locked.visible, true)
        UT.shot(testCase, screens.window, "logged-out-emulator")
    }
}
