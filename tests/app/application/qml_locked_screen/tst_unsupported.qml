import QtQuick
import QtTest
import com.halvern.kettara

// The unlock road with a device of an older firmware (3.1 under the program's 3.3), in the real root
// window with the update checks at start on (their server refuses the connection): the locked screen
// and the firmware check's failure both ask for the unsupported-configuration warning, yet each unlock
// shows it once; the firmware's failed check and two identical failures after it show one "Update
// check failed" alert. An alert asked for again while the same one is up or waiting
// hands back the request that is there.
TestCase {
    id: testCase
    name: "UnsupportedConfiguration"
    when: windowShown

    property var window: null
    property var locked: null
    // The body of every alert request shown, in order.
    property var shownBodies: []

    readonly property string unsupported: "You are using an unsupported configuration and may encounter issues, please resolve this by updating your firmware to the latest version."

    Component { id: mainComponent; Main {} }

    SignalSpy { id: checkedSpy; target: KtApplication; signalName: "updateChecked" }
    SignalSpy { id: opaqueSpy; signalName: "totallyOpaque" }

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var current = Globals.currentPopup
            if (current && current.paramObject && current.thisObj === Globals.popups["alert"])
                testCase.shownBodies = testCase.shownBodies.concat([current.paramObject.bodyText])
        }
    }

    function findLocked(item) {
        for (var i = 0; i < item.children.length; ++i) {
            if (typeof item.children[i].unlockAction === "function")
                return item.children[i]
        }
        return null
    }

    function initTestCase() {
        ktLocked.setFirmwareMinor(1)
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        opaqueSpy.target = testCase.locked
        // The device list is read again, now with the older firmware.
        ktLocked.reloadDevices(KtDevices, false)
        tryVerify(function() {
            var version = KtDevices.dataFromRow(0, "version")
            return version !== undefined && version !== null && version.minor === 1
        }, 10000, "the device's firmware is 3.1")
        tryCompare(locked.inputArea, "selectedDevice", 1, 20000)
        // The popups follow the unlocked screen.
        testCase.window.makeUnlocked()
        tryVerify(function() { return Object.keys(Globals.popups).length >= 36 }, 30000, "popups loaded")
    }

    function cleanupTestCase() {
        ktLocked.setFirmwareMinor(3)
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function count(list, text) {
        return list.filter(function(body) { return body === text }).length
    }

    // Closes what comes up, one request after another, until nothing is up or waiting for a while.
    function closeEverything() {
        var quietSince = Date.now()
        var end = Date.now() + 60000
        while (Date.now() < end && Date.now() - quietSince < 1500) {
            var current = Globals.currentPopup
            if (Globals.popupActive && current && current.thisObj && current.thisObj.state === "Shown"
                    && Globals.allowAnyKtButtons) {
                current.hide()
                quietSince = Date.now()
            } else if (Globals.popupActive || Globals.popupQueue.length > 0) {
                quietSince = Date.now()
            }
            wait(50)
        }
        verify(!Globals.popupActive && Globals.popupQueue.length === 0, "still up or waiting")
    }

    function unlock() {
        locked.inputArea.value = "correct horse"
        locked.pass = "correct horse"
        locked.unlockAction()
        tryCompare(Globals, "isLocaked", false, 30000)
        tryVerify(function() { return !locked.visible }, 10000)
    }

    function lock() {
        opaqueSpy.clear()
        locked.lock()
        tryCompare(opaqueSpy, "count", 1, 5000)
        tryCompare(locked.inputArea, "selectedDevice", 1, 10000)
    }

    function test_1_oneWarningPerUnlock() {
        // The program's own check at start has failed over the locked screen.
        tryVerify(function() { return checkedSpy.count >= 1 }, 30000, "the program's update check")
        unlock()
        // The firmware check of the unlock fails as well (and its handler asks for the warning again).
        var firmwareError = -1
        tryVerify(function() {
            for (var i = 0; i < checkedSpy.count; ++i) {
                if (checkedSpy.signalArguments[i][2] === "tamber_fmwr_TamberUSB")
                    firmwareError = checkedSpy.signalArguments[i][0]
            }
            return firmwareError >= 0
        }, 30000, "the firmware's update check")
        verify(firmwareError !== KtInfo.EC_NO_ERROR && firmwareError !== KtInfo.EC_DATA_MUST_BE_UPDATED)
        compare(Globals.selectedDeviceVersion.minor, 1)
        // The same failure twice more, while the first one's alert is up or waiting.
        KtApplication.updateChecked(firmwareError, "", "tamber_fmwr_TamberUSB", {}, "")
        KtApplication.updateChecked(firmwareError, "", "tamber_fmwr_TamberUSB", {}, "")
        closeEverything()
        verify(count(shownBodies, unsupported) === 1, JSON.stringify(shownBodies))
        // The firmware's check failed three times alike: one alert; the program's check (no server
        // either) has its own.
        var prefixed = function(prefix) {
            return shownBodies.filter(function(body) { return String(body).indexOf(prefix) === 0 }).length
        }
        verify(prefixed("Update status: ") === 1, JSON.stringify(shownBodies))
        verify(prefixed("Update Status: ") === 1, JSON.stringify(shownBodies))
        // Asked for again in the same unlock, after it was closed: not again.
        Globals.unsupportedCheck()
        wait(200)
        compare(Globals.popupActive, false)
        compare(count(shownBodies, unsupported), 1)
    }

    // The next unlock warns once again.
    function test_2_nextUnlockWarnsAgain() {
        lock()
        closeEverything()
        testCase.shownBodies = []
        unlock()
        Globals.unsupportedCheck()
        closeEverything()
        verify(count(shownBodies, unsupported) === 1, JSON.stringify(shownBodies))
    }

    // A second identical request hands back the first one's handle, shown or waiting; another text is
    // a request of its own.
    function test_3_identicalRequestsShareOneHandle() {
        closeEverything()
        var first = Globals.popupAlert({ "titleText": "Same", "bodyText": "Same text" })
        var again = Globals.popupAlert({ "titleText": "Same", "bodyText": "Same text" })
        verify(first === again)
        compare(first.state, "Shown")
        var waiting = Globals.popupAlert({ "titleText": "Same", "bodyText": "Other text" })
        verify(waiting !== first)
        compare(waiting.state, "Queued")
        var waitingAgain = Globals.popupAlert({ "titleText": "Same", "bodyText": "Other text" })
        verify(waitingAgain === waiting)
        compare(Globals.popupQueue.length, 1)
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath("same-alert")); done = true })
        tryVerify(function() { return done }, 3000)
        closeEverything()
        compare(first.state, "Hidden")
        compare(waiting.state, "Hidden")
        // Once closed, the same alert is a new request.
        var later = Globals.popupAlert({ "titleText": "Same", "bodyText": "Same text" })
        verify(later !== first)
        closeEverything()
    }
}
