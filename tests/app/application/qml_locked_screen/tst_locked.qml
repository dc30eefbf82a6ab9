import QtQuick
import QtTest
import com.halvern.kettara

// The locked screen inside the real root window, over the scripted device (id 1, "Test Kettara"):
// the one-device line, the device-action alert of an attempt, the device's answer (yes opens the
// halves and hands the device over; no shows the error and stays locked), answers of other devices
// ignored, a lock on unplugging, the application's alerts, and a popup's backdrop taken anew.
TestCase {
    id: testCase
    name: "LockedScreen"
    when: windowShown

    property var window: null
    property var locked: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: unlockSpy; signalName: "unlock" }
    SignalSpy { id: hiddenSpy; signalName: "totallyHidden" }
    SignalSpy { id: opaqueSpy; signalName: "totallyOpaque" }

    function findLocked(item) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].unlockAction === "function")
                return children[i]
        }
        return null
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        unlockSpy.target = testCase.locked
        hiddenSpy.target = testCase.locked
        opaqueSpy.target = testCase.locked
        tryCompare(testCase.locked.inputArea, "selectedDevice", 1, 10000)
    }

    function cleanup() {
        ktLocked.holdAnswer(false)
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function alert() { return Globals.popups["alert"] }

    // Hides the alert that is up, and any that comes after it (the maker's alerts asked for at the
    // unlock come at a time of their own), until none is up.
    function hideAlert() {
        tryVerify(function() {
            Globals.popupQueue = []
            if (alert().state === "Shown")
                alert().hide(undefined, true)
            return !Globals.popupActive
        }, 8000)
        Globals.popupQueue = []
    }

    function startAttempt(password) {
        locked.inputArea.value = password
        locked.pass = password
        locked.unlockAction()
        tryCompare(alert(), "state", "Shown", 3000)
    }

    // Saves the window once the popup that is up has settled.
    function shot(name) {
        tryVerify(function() { return !Globals.popupActive || (Globals.allowAnyKtButtons && alert().visible) }, 3000)
        wait(100)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    function test_1_oneDeviceLine() {
        verify(locked.inputArea.active)
        compare(locked.inputArea.deviceSelected, true)
        compare(locked.locked, true)
        compare(Globals.isLocaked, true)
        // Settled, only the slide show's clock runs there: the password field's cursor stops
        // blinking 10 s after the field took the focus.
        tryVerify(function() { return ktTest.runningClocks(locked).join() === "QQmlTimer KtImageSlider.qml 5000" },
                  20000, ktTest.runningClocks(locked).join())
        shot("locked-1920x1080")
    }

    // The attempt: the unclosable device-action alert, the password wiped at once; a wrong answer
    // says so and keeps the screen closed; another device's answer changes nothing.
    function test_2_wrongPin() {
        var before = ktLocked.requestCount()
        // The device keeps its answer while the wait is looked at.
        ktLocked.holdAnswer(true)
        startAttempt("wrong one")
        compare(alert().titleText, "Device action required")
        compare(alert().bodyText, "Enter your global PIN on selected device")
        compare(alert().closable, false)
        compare(locked.pass, "")
        shot("device-action")
        KtDevices.globalPinEntered(KtInfo.EC_NO_ERROR, 7)
        compare(alert().titleText, "Device action required")
        compare(alert().state, "Shown")
        ktLocked.holdAnswer(false)
        tryVerify(function() { return alert().state === "Shown" && alert().titleText === "Incorrect password or PIN" }, 8000)
        compare(alert().bodyText, "Either your global password or global PIN was incorrect, please try again")
        compare(locked.locked, true)
        compare(unlockSpy.count, 0)
        compare(ktLocked.requestCount(), before + 1)
        shot("wrong-pin")
        hideAlert()
    }

    // The device's yes: the halves part, totallyHidden follows after 650 ms and the device is handed
    // over; unplugging it locks again.
    function test_3_unlockThenUnplug() {
        // No window manager here: the window is given the keyboard as a desktop's would.
        window.requestActivate()
        tryVerify(function() { return window.active && window.contentItem.activeFocus }, 3000)
        startAttempt("correct horse")
        tryCompare(unlockSpy, "count", 1, 8000)
        compare(locked.locked, false)
        compare(Globals.isLocaked, false)
        tryCompare(hiddenSpy, "count", 1, 2000)
        compare(Globals.selectedDevice, 1)
        compare(locked.visible, false)
        // Hidden under the opened screen, nothing of it runs once its halves have parted.
        tryVerify(function() { return ktTest.runningClocks(locked).length === 0 }, 5000,
                  ktTest.runningClocks(locked).join())
        shot("unlocked")
        // A popup's blurred backdrop is the screen of its own showing (the unlocked one, plain
        // throughout), not the still picture of an earlier popup (the locked screen's halves).
        KtApplication.alert(KtInfo.UC_app, 501, "Backdrop", new Date())
        tryCompare(alert(), "state", "Shown", 3000)
        wait(500)
        var image = grabImage(window.contentItem)
        var left = image.pixel(480, 30)
        var right = image.pixel(1440, 30)
        verify(Math.abs(left.b - right.b) < 0.05 && Math.abs(left.r - right.r) < 0.05, left + " " + right)
        // The opened screen's password field, hidden behind, leaves the keyboard to the popup that is
        // up, also when the device's data change and its list is read again.
        verify(alert().activeFocus)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 1)
        KtDevices.dataChanged(KtDevices.index(0, 0), KtDevices.index(0, 0))
        wait(400)
        verify(alert().activeFocus)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        keyClick(Qt.Key_Escape)
        tryCompare(alert(), "state", "Hidden", 3000)
        hideAlert()
        KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, 1)
        tryCompare(opaqueSpy, "count", 1, 2000)
        compare(locked.locked, true)
        compare(locked.visible, true)
        compare(Globals.selectedDevice, -1)
        compare(Globals.isLocaked, true)
    }

    // A change of the device list within 650 ms of the unlock closes the screen again.
    function test_4_changeWhileOpening() {
        hiddenSpy.clear()
        tryCompare(locked.inputArea, "selectedDevice", 1, 5000)
        startAttempt("correct horse")
        tryCompare(locked, "locked", false, 8000)
        wait(300)
        KtDevices.deviceConnectionChange(KtInfo.DCC_Changed, 1)
        compare(locked.locked, true)
        wait(700)
        compare(hiddenSpy.count, 0)
    }

    // Two presses of the unlock button within 2 s send one request.
    function test_6_enterTwice() {
        hideAlert()
        tryCompare(locked.inputArea, "selectedDevice", 1, 5000)
        var before = ktLocked.requestCount()
        locked.inputArea.value = "wrong again"
        var button = locked.inputArea.children[0].children[0].children[2]
        compare(button.width, 65)
        mouseClick(button)
        wait(100)
        mouseClick(button)
        wait(1000)
        compare(ktLocked.requestCount(), before + 1)
        tryVerify(function() { return alert().titleText === "Incorrect password or PIN" }, 8000)
        hideAlert()
    }

    // A window of 1366 x 768 shows the same screen scaled down: the halves still meet in the middle.
    function test_7_smallWindow() {
        hideAlert()
        window.width = 1366
        window.height = 768
        tryCompare(window, "width", 1366)
        wait(300)
        compare(locked.locked, true)
        verify(Globals.scaleRatio < 1, Globals.scaleRatio)
        shot("locked-1366x768")
        var image = grabImage(window.contentItem)
        compare(image.width, 1366)
        // Left of the seam the background, right of it the blue half (above the slides).
        var left = image.pixel(340, 30)
        var right = image.pixel(1020, 30)
        verify(!Qt.colorEqual(left, right), left + " " + right)
        verify(Qt.colorEqual(image.pixel(1360, 30), right), image.pixel(1360, 30))
        window.width = 1920
        window.height = 1080
    }

    // A device waiting for its PIN may keep its name to itself: it is listed by its number and
    // firmware all the same, and unlocks.
    function test_8_deviceKeepingItsName() {
        hideAlert()
        ktLocked.reloadDevices(KtDevices, true)
        tryVerify(function() { return KtDevices.rowCount() === 1 && KtDevices.dataFromRow(0, "userData") === "" }, 5000)
        tryVerify(function() { return locked.listedCount() === 1 }, 3000)
        verify(/^Kettara 1  \[\d+\.\d+\.\d+\]$/.test(locked.listedName(locked.rowAt(0))), locked.listedName(locked.rowAt(0)))
        tryCompare(locked.inputArea, "selectedDevice", 1, 3000)
        verify(locked.inputArea.active)
        wait(600) // the device line follows the list a debounce later
        shot("locked-unnamed")
        var unlocks = unlockSpy.count
        startAttempt("correct horse")
        tryCompare(unlockSpy, "count", unlocks + 1, 8000)
        compare(locked.locked, false)
        ktLocked.reloadDevices(KtDevices, false)
        tryVerify(function() { return KtDevices.dataFromRow(0, "userData") === "Test Kettara" }, 5000)
    }

    // The device's yes before the interface under the halves is made: the halves stay closed and
    // the session does not start until it is made, then they open; the device removed meanwhile,
    // they never open, even once the interface is made. No other attempt starts meanwhile.
    function test_9_yesBeforeTheInterface_data() {
        return [
            { tag: "made later", removed: false },
            { tag: "removed meanwhile", removed: true },
        ]
    }

    function test_9_yesBeforeTheInterface(data) {
        hideAlert()
        if (!locked.locked) {
            KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, 1)
            compare(locked.locked, true)
        }
        tryCompare(locked, "winPosition", 0, 3000)
        tryCompare(locked.inputArea, "selectedDevice", 1, 5000)
        var unlocks = unlockSpy.count
        var hidden = hiddenSpy.count
        locked.interfaceReady = false
        startAttempt("correct horse")
        tryVerify(function() { return locked.openingAttempt !== null }, 8000, "the yes waiting")
        // A while later nothing has moved.
        wait(1000)
        compare(unlockSpy.count, unlocks)
        compare(locked.locked, true)
        compare(locked.winPosition, 0)
        compare(Globals.isLocaked, true)
        compare(Globals.selectedDevice, -1)
        compare(alert().state === "Shown", false)
        shot("yes-waiting-" + (data.removed ? "removed" : "made"))
        // Meanwhile the unlock button starts no other attempt.
        var requests = ktLocked.requestCount()
        locked.unlockAction()
        compare(ktLocked.requestCount(), requests)
        compare(alert().state === "Shown", false)
        if (data.removed) {
            KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, 1)
            compare(locked.openingAttempt, null)
        }
        locked.interfaceReady = true
        if (data.removed) {
            wait(1000)
            compare(unlockSpy.count, unlocks)
            compare(hiddenSpy.count, hidden)
            compare(locked.locked, true)
            compare(locked.winPosition, 0)
            compare(Globals.isLocaked, true)
            return
        }
        compare(unlockSpy.count, unlocks + 1)
        compare(locked.locked, false)
        compare(Globals.isLocaked, false)
        tryCompare(hiddenSpy, "count", hidden + 1, 2000)
        compare(Globals.selectedDevice, 1)
    }

    // The application's alerts: a critical one counts down and has no id; a warning's id is made of
    // its date and severity.
    function test_5_alerts_data() {
        return [
            { tag: "critical", severity: 500, timed: true, id: function(d) { return "" } },
            { tag: "warning", severity: 501, timed: false, id: function(d) { return "~" + d.getTime() + "-501" } },
        ]
    }

    function test_5_alerts(data) {
        hideAlert()
        var date = new Date(Date.UTC(2026, 11, 1, 8, 30, 0))
        KtApplication.alert(KtInfo.UC_app, data.severity, "Service <b>notice</b>", date)
        tryCompare(alert(), "state", "Shown", 3000)
        compare(alert().timedConfirm, data.timed)
        compare(alert().popupId, data.id(date))
        compare(alert().titleText, Globals.getSeverityString(data.severity))
        verify(alert().bodyText.indexOf("<b>") < 0, alert().bodyText)
        hideAlert()
    }
}
