import QtQuick
import QtTest
import com.halvern.kettara

// An unlock attempt started while one of the maker's alerts is up, in the real root window over the
// scripted device: the password field has the keyboard, so the typed password and Enter start an
// attempt whose device-action alert waits behind the maker's. However the attempt ends (the device
// says yes or no, the device goes, a second attempt follows), its own request leaves the queue, the
// maker's alert stays until its user closes it, and no device-action alert is ever left behind.
// The queue is never emptied by the test: each row starts and ends with nothing up or waiting.
TestCase {
    id: testCase
    name: "AlertRoad"
    when: windowShown

    property var window: null
    property var locked: null
    // The title of every request shown, in order.
    property var shownTitles: []

    readonly property string deviceAction: "Device action required"
    readonly property string incorrect: "Incorrect password or PIN"

    Component { id: mainComponent; Main {} }

    SignalSpy { id: unlockSpy; signalName: "unlock" }
    SignalSpy { id: opaqueSpy; signalName: "totallyOpaque" }
    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var current = Globals.currentPopup
            if (current && current.paramObject)
                testCase.shownTitles = testCase.shownTitles.concat([current.paramObject.titleText])
        }
    }

    function findLocked(item) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].unlockAction === "function")
                return children[i]
        }
        return null
    }

    function findButton(item, text) {
        if (item.btnText === text && item.visible)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findButton(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        // No update check at start: its failure alert comes at a time of its own, into the queue the
        // road looks at.
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        unlockSpy.target = testCase.locked
        opaqueSpy.target = testCase.locked
    }

    function cleanup() {
        ktLocked.holdAnswer(false)
        KtThemes.selectKey("dark")
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function alert() { return Globals.popups["alert"] }
    function passField() { return locked.inputArea.children[0].children[0].children[1] }

    function fieldHasKeyboard() {
        var item = window.activeFocusItem
        while (item && item !== passField())
            item = item.parent
        return item === passField()
    }

    function deviceActionRequests() {
        return Globals.popupQueue.filter(function(q) { return q.paramObject.titleText === testCase.deviceAction }).length
    }

    function queuedTitles() {
        return Globals.popupQueue.map(function(q) { return q.paramObject.titleText })
    }

    function settled() {
        tryVerify(function() { return Globals.allowAnyKtButtons && alert().visible }, 5000)
        wait(100)
    }

    function shot(name) {
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    // The screen as it is, in the dark and the light theme.
    function shots(name) {
        settled()
        shot(name + "-dark")
        KtThemes.selectKey("light")
        wait(200)
        shot(name + "-light")
        KtThemes.selectKey("dark")
        wait(200)
    }

    function typeAndEnter(password) {
        tryVerify(fieldHasKeyboard, 5000, "the keyboard is at " + window.activeFocusItem)
        locked.inputArea.value = ""
        for (var i = 0; i < password.length; ++i)
            keyClick(password[i])
        compare(locked.inputArea.value, password)
        // The field takes Enter again once its text has settled.
        tryVerify(function() { return !passField().enterDisabled }, 3000)
        wait(300)
        keyClick(Qt.Key_Return)
    }

    // The screen closed, its device chosen, nothing up and nothing waiting.
    function init() {
        if (!locked.locked) {
            opaqueSpy.clear()
            locked.lock()
            tryCompare(opaqueSpy, "count", 1, 3000)
        }
        tryCompare(locked.inputArea, "selectedDevice", 1, 10000)
        tryVerify(function() { return !Globals.popupActive && Globals.popupQueue.length === 0 }, 5000,
                  JSON.stringify(queuedTitles()))
        window.requestActivate()
        tryVerify(function() { return window.active }, 3000)
        testCase.shownTitles = []
    }

    function test_road_data() {
        return [
            { tag: "device says yes", attempts: ["correct horse"], opens: true, later: [] },
            { tag: "device says no", attempts: ["wrong"], opens: false, later: [incorrect] },
            { tag: "device unplugged", attempts: ["correct horse"], unplug: true, opens: false, later: [] },
            { tag: "two attempts", attempts: ["wrong", "correct horse"], opens: true, later: [incorrect] },
        ]
    }

    function test_road(data) {
        var unlocks = unlockSpy.count
        var answers = pinSpy.count
        var requests = ktLocked.requestCount()
        KtApplication.alert(KtInfo.UC_app, 501, "News from the maker", new Date())
        tryCompare(alert(), "state", "Shown", 3000)
        var makerTitle = Globals.getSeverityString(501)
        compare(alert().titleText, makerTitle)
        var maker = Globals.currentPopup

        for (var i = 0; i < data.attempts.length; ++i) {
            var last = i === data.attempts.length - 1
            // The last attempt's answer is held while the wait is looked at.
            ktLocked.holdAnswer(last)
            typeAndEnter(data.attempts[i])
            tryVerify(function() { return ktLocked.requestCount() === requests + i + 1 }, 3000)
            compare(deviceActionRequests(), 1)
            compare(locked.unclosablePopup.state, "Queued")
            verify(Globals.currentPopup === maker)
            if (!last) {
                // A refusal: the attempt's request goes, the error waits behind the maker's alert.
                tryVerify(function() { return deviceActionRequests() === 0 }, 10000)
                compare(queuedTitles(), [incorrect])
                compare(locked.locked, true)
            }
        }
        if (data.attempts.length === 1)
            shots("road-queued")

        if (data.unplug) {
            KtDevices.deviceConnectionChange(KtInfo.DCC_Removed, 1)
            compare(deviceActionRequests(), 0)
            compare(locked.unclosablePopup, undefined)
        }
        ktLocked.holdAnswer(false)
        if (data.opens) {
            tryCompare(unlockSpy, "count", unlocks + 1, 10000)
            compare(deviceActionRequests(), 0)
        } else if (!data.unplug) {
            tryVerify(function() { return deviceActionRequests() === 0 }, 10000)
        } else {
            // The answer of the ended attempt comes and changes nothing.
            tryCompare(pinSpy, "count", answers + 1, 10000)
            wait(100)
        }
        compare(unlockSpy.count, unlocks + (data.opens ? 1 : 0))
        // The maker's alert is still the one up, unread.
        verify(Globals.currentPopup === maker)
        compare(alert().state, "Shown")
        compare(alert().bodyText, "News from the maker")
        if (data.opens)
            tryCompare(locked, "visible", false, 3000)
        shots("road-" + data.tag.replace(/ /g, "-"))

        // Its user closes it; whatever waited comes next, and nothing is left behind.
        settled()
        mouseClick(findButton(alert(), alert().okButtonText))
        var closedAt = testCase.shownTitles.length
        tryVerify(function() {
            if (Globals.popupActive || Globals.popupQueue.length > 0) {
                var current = Globals.currentPopup
                if (current && Globals.allowAnyKtButtons && current.thisObj.visible)
                    current.thisObj.actionConfirm()
                return false
            }
            return true
        }, 20000, JSON.stringify(queuedTitles()))
        // A popup after that shows alone.
        Globals.popupAlert({ "titleText": "Next", "bodyText": "Asked later." })
        tryCompare(alert(), "state", "Shown", 3000)
        settled()
        alert().actionConfirm()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        wait(500)
        compare(Globals.popupActive, false)
        compare(Globals.popupQueue.length, 0)

        var later = testCase.shownTitles.slice(closedAt)
        verify(later.indexOf(deviceAction) < 0, later)
        verify(testCase.shownTitles.slice(0, closedAt).indexOf(deviceAction) < 0, testCase.shownTitles)
        var seen = later.filter(function(t) { return data.later.indexOf(t) >= 0 })
        compare(seen, data.later)
        compare(later[later.length - 1], "Next")
        compare(locked.locked, !data.opens)
    }
}
