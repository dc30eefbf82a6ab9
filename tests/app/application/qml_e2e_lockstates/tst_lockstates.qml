import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The lock and unlock states in the root window over the device emulator (global PIN "1234"):
// - a lock while the halves open (a list change, the inactivity timeout) forgets the global PIN of
//   the device that said yes, which has not become current yet: the locked screen never sits over an
//   unlocked device;
// - the inactivity timer a dropped opening's yes started ends over the locked screen and leaves it
//   as it is: the typed password and the next attempt's "Device action required" stay;
// - the device that said yes becomes current, although the list chose another meanwhile (a second
//   device, named while it waits for its PIN, plugged in during the wait), and the other device's
//   removal leaves the session alone;
// - a PIN wait that the library gives up (its wait for the user shortened) says the timeout's words;
//   a refusal on the device and a wrong PIN keep theirs; the device holds nothing of the attempt,
//   and the next attempt the user confirms unlocks.
//
// The test functions run in the order of their names, each from where the one before it left off.
TestCase {
    id: testCase
    name: "LockStates"
    when: windowShown

    property var screens: null
    // The library's number of the first device.
    property int first: -1

    readonly property string pinTitle: "Device action required"
    readonly property string wrongTitle: "Incorrect password or PIN"
    readonly property string wrongBody: "Either your global password or global PIN was incorrect, please try again"

    Component { id: mainComponent; Main {} }

    SignalSpy { id: inactiveSpy; target: KtApplication; signalName: "appInactiveTimeout" }
    SignalSpy { id: hiddenSpy; signalName: "totallyHidden" }

    // Runs `action` once, right after the halves have started to open (the opening's timer is
    // running by then), as something that happens while they open.
    Connections {
        id: whileOpening
        target: null
        property var action: null
        property bool done: false
        function onUnlock() {
            var act = whileOpening.action
            whileOpening.action = null
            if (!act)
                return
            Qt.callLater(function () {
                act()
                whileOpening.done = true
            })
        }
    }

    function alert() { return Globals.popups["alert"] }

    function alertShown(title) {
        return alert().state === "Shown" && alert().titleText === title
    }

    function waitAlert(title, timeout) {
        UT.waitUntil(testCase, function () { return alertShown(title) }, timeout || 20000,
                     function () { return title + " shown; up: " + UT.shownPopups() })
    }

    // The emulator's answer to a command, "ok" expected.
    function run(command) {
        compare(emulator.run(command), "ok", command)
    }

    // The first device's global PIN entered on it.
    function firstUnlocked() { return emulator.run("locked") === "no" }

    // The row of the device model that names the device, -1 when none.
    function rowOf(device) {
        for (var row = 0; row < KtDevices.rowCount(); ++row) {
            if (KtDevices.dataFromRow(row, "id") === device)
                return row
        }
        return -1
    }

    // The device that is not the first, -1 while none is listed.
    function secondDevice() {
        for (var row = 0; row < KtDevices.rowCount(); ++row) {
            var id = KtDevices.dataFromRow(row, "id")
            if (id !== first)
                return id
        }
        return -1
    }

    // An unlock attempt with the password, as the unlock button starts it.
    function startAttempt(password) {
        tryVerify(function () { return !screens.unlocked.visible }, 10000, "the unlocked screen covered")
        tryVerify(function () { return screens.locked.inputArea.active && screens.locked.inputArea.selectedDevice >= 0 },
                  20000, "a device chosen")
        screens.locked.inputArea.value = password
        screens.locked.pass = password
        screens.locked.unlockAction()
    }

    // Clicks the alert's OK, as the user does, and waits until no popup is up.
    function pressOk() {
        var button = null
        UT.waitUntil(testCase, function () {
            button = UT.find(alert(), function (c) { return UT.typeName(c) === "PopupStandardButton" && c.btnText === "OK" && c.visible })
            return button !== null && Globals.allowAnyKtButtons
        }, 15000, function () { return "OK on " + alert().titleText + "; up: " + UT.shownPopups() })
        UT.click(testCase, button)
        tryVerify(function () { return !Globals.popupActive }, 10000, "popups gone: " + UT.shownPopups())
    }

    // Locks from the unlocked screen (the menu's log out) and waits until the halves are closed.
    function logOut() {
        Globals.switchView("locked")
        tryCompare(Globals, "isLocaked", true, 20000)
        tryVerify(function () { return !screens.unlocked.visible }, 10000, "the unlocked screen covered")
        tryVerify(function () { return !firstUnlocked() }, 20000, "the PIN forgotten at the lock")
    }

    function shotBoth(name) {
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            UT.shot(testCase, screens.window, name + "-" + themes[i])
        }
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        first = screens.locked.inputArea.selectedDevice
        verify(first >= 0)
        hiddenSpy.target = screens.locked
        whileOpening.target = screens.locked
        compare(emulator.run("locked"), "yes")
    }

    // What a failed test leaves is ended for the next: the device's waiting request refused, the
    // attempt answered, the popups hidden, the session locked.
    function cleanup() {
        whileOpening.action = null
        emulator.run("ask 51 off")
        for (var i = 0; i < 5 && emulator.run("pending") !== "0"; ++i)
            emulator.run("refuse")
        tryVerify(function () { return screens.locked.pendingAttempt === null }, 20000, "the attempt answered")
        UT.dismissPopups(testCase)
        if (!Globals.isLocaked)
            logOut()
    }

    function cleanupTestCase() {
        deviceWait.restore()
        DV.setTheme("dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // A lock while the halves open, before the device that said yes became current: its global PIN
    // is forgotten all the same. The device list changing (the library's notice of a change), and the
    // inactivity timeout reaching the unlocked screen.
    function test_1_lockWhileTheHalvesOpen_data() {
        return [
            { tag: "list change", lock: function () { KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 0xFF) } },
            { tag: "inactivity timeout", lock: function () { KtApplication.appInactiveTimeout() } }
        ]
    }

    function test_1_lockWhileTheHalvesOpen(data) {
        hiddenSpy.clear()
        whileOpening.done = false
        whileOpening.action = data.lock
        startAttempt("1234")
        tryVerify(function () { return whileOpening.done }, 30000, "the halves opened: " + UT.shownPopups())
        tryCompare(Globals, "isLocaked", true, 10000)
        compare(hiddenSpy.count, 0, "locked before the device became current")
        compare(Globals.selectedDevice, -1)
        verify(screens.locked.locked)
        tryVerify(function () { return !screens.unlocked.visible && screens.locked.visible }, 10000, "the locked screen up")
        tryVerify(function () { return !firstUnlocked() }, 20000, "the device's global PIN forgotten")
        if (data.tag === "list change")
            shotBoth("locked-while-opening")
        // It unlocks again as ever.
        UT.unlock(testCase, screens, "1234")
        compare(Globals.selectedDevice, first)
        verify(firstUnlocked())
        logOut()
    }

    // The inactivity lock on (a minute of inactivityMinuteMs), set while unlocked; a yes whose opening
    // a list change drops starts the timer, and no device becomes current to stop it. Its end comes
    // over the locked screen, during the next attempt: the typed password and the attempt's alert
    // stay, and the attempt's yes unlocks. Once in each theme, set before the alert takes its
    // still picture of the window.
    function test_2_inactivityAfterADroppedOpening_data() {
        return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
    }

    function test_2_inactivityAfterADroppedOpening(data) {
        DV.setTheme(data.theme)
        UT.unlock(testCase, screens, "1234")
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", "1.00")
        logOut()
        inactiveSpy.clear()
        whileOpening.done = false
        whileOpening.action = function () { KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 0xFF) }
        startAttempt("1234")
        tryVerify(function () { return whileOpening.done }, 30000, "the halves opened: " + UT.shownPopups())
        tryCompare(Globals, "isLocaked", true, 10000)
        tryVerify(function () { return !screens.unlocked.visible }, 10000, "the unlocked screen covered")
        compare(inactiveSpy.count, 0, "the timeout came before the next attempt")
        run("ask 51 on")
        startAttempt("1234")
        waitAlert(pinTitle)
        var request = screens.locked.pendingAttempt.popup
        screens.locked.inputArea.value = "typed meanwhile"
        tryCompare(inactiveSpy, "count", 1, 4 * inactivityMinuteMs)
        compare(alert().state, "Shown")
        compare(alert().titleText, pinTitle)
        compare(request.state, "Shown")
        verify(screens.locked.pendingAttempt !== null)
        compare(screens.locked.inputArea.value, "typed meanwhile")
        verify(screens.locked.locked)
        UT.shot(testCase, screens.window, "timeout-over-the-attempt-" + data.theme)
        run("confirm")
        tryCompare(Globals, "isLocaked", false, 20000)
        tryVerify(function () { return !screens.locked.visible && screens.unlocked.visible }, 10000, "unlocked")
        compare(Globals.selectedDevice, first)
        KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes", "0.00")
        UT.dismissPopups(testCase)
        logOut()
    }

    // The list chooses another device during the wait: a second device, named while it waits for its
    // PIN, plugged in while the first one asks for its PIN. The first one's yes makes it current all
    // the same, and the second one's removal then leaves the session alone.
    function test_3_theDeviceThatSaidYesBecomesCurrent() {
        run("ask 51 on")
        startAttempt("1234")
        waitAlert(pinTitle)
        compare(emulator.run("wait 1 20000"), "ok")
        run("on 2 replug")
        var second = -1
        UT.waitUntil(testCase, function () {
            second = secondDevice()
            return second >= 0 && screens.locked.inputArea.selectedDevice === second
        }, 30000, function () { return "the list chose the second device: rows " + KtDevices.rowCount()
                                + ", chosen " + screens.locked.inputArea.selectedDevice })
        compare(KtDevices.dataFromRow(rowOf(second), "userData"), "Second Kettara")
        hiddenSpy.clear()
        run("confirm")
        tryCompare(Globals, "isLocaked", false, 20000)
        tryCompare(hiddenSpy, "count", 1, 10000)
        compare(Globals.selectedDevice, first)
        verify(firstUnlocked())
        UT.dismissPopups(testCase)
        shotBoth("current-after-another-choice")
        run("on 2 unplug")
        tryVerify(function () { return secondDevice() < 0 }, 20000, "the second device gone")
        verify(!Globals.isLocaked, "the other device's removal locked")
        compare(Globals.selectedDevice, first)
        verify(screens.unlocked.visible)
        logOut()
    }

    // The first device plugged in again, its channel's wait for the user at waitMs (0: the
    // library's default).
    function replugWith(waitMs) {
        if (waitMs > 0)
            deviceWait.shorten(waitMs)
        run("unplug")
        tryVerify(function () { return KtDevices.rowCount() === 0 && screens.locked.listedCount() === 0 }, 20000,
                  "the device gone")
        run("replug")
        tryVerify(function () {
            return KtDevices.rowCount() === 1 && screens.locked.listedCount() === 1 && screens.locked.inputArea.active
                    && screens.locked.inputArea.selectedDevice >= 0
        }, 30000, "the device back")
        deviceWait.restore()
        first = screens.locked.inputArea.selectedDevice
    }

    // The PIN wait's outcomes: the library gives up (its wait for the user shortened to 5 s for the
    // device's channel; in each theme), the device refuses, or the PIN is wrong. Each says its words,
    // leaves nothing on the device, and the next attempt the user confirms unlocks.
    function test_4_pinWaitOutcomes_data() {
        var timeout = "You took too long to confirm the action on your device."
        return [
            { tag: "the wait given up, light", theme: "light", userWait: 5000, password: "1234", ask: true,
              answer: "", title: "Error", body: timeout },
            { tag: "the wait given up, dark", theme: "dark", userWait: 5000, password: "1234", ask: true,
              answer: "", title: "Error", body: timeout },
            { tag: "refused on the device", theme: "dark", userWait: 0, password: "1234", ask: true,
              answer: "refuse", title: wrongTitle, body: wrongBody },
            { tag: "wrong PIN", theme: "dark", userWait: 0, password: "9999", ask: false, answer: "",
              title: wrongTitle, body: wrongBody }
        ]
    }

    function test_4_pinWaitOutcomes(data) {
        DV.setTheme(data.theme)
        replugWith(data.userWait)
        run("ask 51 " + (data.ask ? "on" : "off"))
        startAttempt(data.password)
        if (data.ask) {
            waitAlert(pinTitle)
            compare(emulator.run("wait 1 20000"), "ok")
        }
        if (data.answer !== "")
            run(data.answer)
        waitAlert(data.title, 30000)
        compare(alert().bodyText, data.body)
        verify(screens.locked.locked)
        verify(Globals.isLocaked)
        compare(emulator.run("unanswered"), "0", "the device holds the attempt's request")
        verify(!firstUnlocked())
        if (data.userWait > 0)
            UT.shot(testCase, screens.window, "pin-wait-given-up-" + data.theme)
        pressOk()
        // The next attempt, confirmed at once.
        run("ask 51 on")
        startAttempt("1234")
        compare(emulator.run("wait 1 20000"), "ok")
        run("confirm")
        tryCompare(Globals, "isLocaked", false, 20000)
        tryVerify(function () { return !screens.locked.visible && screens.unlocked.visible }, 10000, "unlocked")
        compare(Globals.selectedDevice, first)
        UT.dismissPopups(testCase)
        logOut()
    }
}
