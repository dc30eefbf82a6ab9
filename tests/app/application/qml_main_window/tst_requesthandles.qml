import QtQuick
import QtTest
import com.halvern.kettara

// A popup request, in the real root window, is named by the handle its queueing call returns: the
// very entry of the queue and of Globals.currentPopup. Hiding by handle hides that request when it is
// up, or takes exactly it out of the queue while it waits; a handle of a request that is over hides
// nothing. Two requests with one configuration are still two.
TestCase {
    id: testCase
    name: "RequestHandles"
    when: windowShown

    property var window: null
    property var shownTitles: []

    Component { id: mainComponent; Main {} }

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var current = Globals.currentPopup
            if (current && current.paramObject)
                testCase.shownTitles = testCase.shownTitles.concat([current.paramObject.titleText])
        }
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        // Made once the window's first frame is on screen.
        tryCompare(testCase.window, "firstFrameShown", true, 20000)
        verify(Globals.popups["alert"])
        verify(Globals.popups["confirm"])
    }

    function cleanupTestCase() {
        testCase.window.destroy()
        wait(50)
    }

    function init() {
        tryVerify(function() { return !Globals.popupActive && Globals.popupQueue.length === 0 }, 5000)
        testCase.shownTitles = []
    }

    function alert() { return Globals.popups["alert"] }
    function confirm() { return Globals.popups["confirm"] }

    function idle() {
        tryVerify(function() { return !Globals.popupActive && Globals.allowAnyKtButtons }, 5000)
    }

    function test_hiddenWhileQueued_data() {
        return [
            { tag: "the newest", hide: 2, shown: ["first", "second"] },
            { tag: "the oldest", hide: 1, shown: ["first", "third"] },
        ]
    }

    // Three requests, two of them of the alert: the one hidden while it waits never appears, the
    // others come in their order.
    function test_hiddenWhileQueued(data) {
        var handles = [Globals.popupAlert({ "titleText": "first" }),
                       Globals.popupConfirm({ "titleText": "second" }),
                       Globals.popupAlert({ "titleText": "third" })]
        compare(handles[0].state, "Shown")
        verify(Globals.currentPopup === handles[0])
        compare(handles[0].thisObj, alert())
        compare(handles[1].state, "Queued")
        compare(handles[2].state, "Queued")
        verify(Globals.popupQueue[0] === handles[2])
        verify(Globals.popupQueue[1] === handles[1])

        var called = 0
        handles[data.hide].hide(function() { ++called }, true)
        compare(called, 1)
        compare(handles[data.hide].state, "Hidden")
        compare(Globals.popupQueue.length, 1)
        verify(Globals.popupQueue[0] === handles[3 - data.hide])
        compare(handles[0].state, "Shown")

        alert().actionConfirm()
        var other = handles[3 - data.hide]
        tryCompare(other, "state", "Shown", 5000)
        verify(Globals.currentPopup === other)
        // The first request is over: its handle leaves the one up alone, and still answers.
        handles[0].hide(function() { ++called })
        compare(called, 2)
        compare(other.state, "Shown")
        compare(other.thisObj.state, "Shown")

        other.cancel()
        tryCompare(other, "state", "Hidden", 5000)
        idle()
        wait(300)
        compare(Globals.popupQueue.length, 0)
        compare(testCase.shownTitles, data.shown)
    }

    // One configuration asked for twice on the same popup: hiding the waiting one by its handle
    // leaves the one that is up.
    function test_sameConfiguration() {
        var config = { "titleText": "twice" }
        var up = Globals.popupGeneric("alert", config)
        var waiting = Globals.popupGeneric("alert", config)
        verify(up !== waiting)
        verify(up.paramObject === waiting.paramObject)
        waiting.hide()
        compare(Globals.popupQueue.length, 0)
        compare(up.state, "Shown")
        compare(alert().state, "Shown")
        up.hide()
        tryCompare(alert(), "visible", false, 5000)
        idle()
        compare(testCase.shownTitles, ["twice"])
    }
}
