import QtQuick
import QtTest
import com.halvern.kettara

// Popup requests: the wrappers and their configurations (requests.json), the show queue shared by
// every popup (two alerts shown first in, first out), requests for popups not loaded yet, which
// wait in arrival order and are each shown when their popup registers, and the handles of those.
TestCase {
    id: testCase
    name: "PopupRequests"

    readonly property var table: JSON.parse(ktTest.readText(Qt.resolvedUrl("requests.json")))
    property var forced: []
    // What the popups showed, in order.
    property var log: []

    // A popup with the show queue of the popup base: a show while another popup is up waits at the
    // front of the shared queue; a hide shows the one at the back.
    Component {
        id: popupComponent
        Item {
            id: stand
            property string popupId
            property var shownWith: []
            property bool up: false
            property int inits: 0
            function show(config) {
                if (up || Globals.popupActive) {
                    Globals.popupQueue.unshift({ "thisObj": stand, "paramObject": config })
                    return true
                }
                Globals.popupActive = true
                up = true
                shownWith.push(config)
                testCase.log.push(popupId + ":" + (config && config.titleText))
                Globals.currentPopup = { "thisObj": stand, "paramObject": config }
                return true
            }
            function hide() {
                up = false
                Globals.currentPopup = null
                Globals.popupActive = false
                var next = Globals.popupQueue.pop()
                if (next)
                    next.thisObj.show(next.paramObject)
            }
            function initPopup() { ++inits }
            function popupInit() { ++inits }
        }
    }

    Connections {
        target: Globals
        function onForceLoad(id) { testCase.forced.push(id) }
    }

    function popup(id) {
        return createTemporaryObject(popupComponent, testCase, { "popupId": id })
    }

    function init() {
        forced = []
        log = []
        // No registered popup and no waiting request, as at start.
        Globals.popups = {}
        Globals._parkedRequests = []
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.currentPopup = null
    }

    function test_wrapper_data() {
        return table.wrappers
    }

    function test_wrapper(data) {
        var item = popup(data.id)
        Globals.popupAvailable(data.id, item)
        var callerConfig = data.arguments.length > 0 ? JSON.parse(JSON.stringify(data.arguments[data.arguments.length - 1])) : undefined
        compare(Globals[data.wrapper].apply(Globals, data.arguments), item)
        compare(item.shownWith.length, 1)
        compare(item.shownWith[0], data.config)
        compare(item.inits, 2)
        compare(forced, [])
        // The caller's record is left as it was.
        if (callerConfig !== undefined)
            compare(data.arguments[data.arguments.length - 1], callerConfig)
    }

    function test_twoAlertsFirstInFirstOut() {
        var alert = popup("alert")
        Globals.popupAvailable("alert", alert)
        compare(Globals.popupAlert({ "titleText": "first" }), alert)
        compare(Globals.popupAlert({ "titleText": "second" }), alert)
        compare(Globals.popupAlert({ "titleText": "third" }), alert)
        compare(log, ["alert:first"])
        compare(Globals.popupQueue.length, 2)
        compare(Globals.currentPopup.paramObject.titleText, "first")
        alert.hide()
        compare(log, ["alert:first", "alert:second"])
        alert.hide()
        alert.hide()
        compare(log, ["alert:first", "alert:second", "alert:third"])
        compare(Globals.popupQueue.length, 0)
        compare(Globals.currentPopup, null)
    }

    function test_requestsWaitForTheirPopups() {
        compare(Globals.popupGeneric("receive", { "titleText": "r1" }), undefined)
        compare(Globals.popupAlert({ "titleText": "a1" }), undefined)
        compare(Globals.popupGeneric("receive", { "titleText": "r2" }), undefined)
        compare(forced, ["receive", "alert", "receive"])
        // The newest one is named.
        compare(Globals._waitingForPopup, "receive")
        compare(Globals._waitingForPopupConfig.titleText, "r2")

        var alert = popup("alert")
        Globals.popupAvailable("alert", alert)
        compare(log, ["alert:a1"])
        compare(alert.shownWith[0].okButtonText, "OK")
        compare(Globals._waitingForPopup, "receive")

        // Both requests of the receive popup, in the order they came; the second waits its turn.
        var receive = popup("receive")
        Globals.popupAvailable("receive", receive)
        compare(Globals._waitingForPopup, "")
        compare(Globals._waitingForPopupConfig, null)
        compare(receive.inits, 4)
        alert.hide()
        compare(log, ["alert:a1", "receive:r1"])
        receive.hide()
        compare(log, ["alert:a1", "receive:r1", "receive:r2"])

        // Registering again delivers nothing twice.
        Globals.popupAvailable("receive", receive)
        compare(receive.shownWith.length, 2)
    }

    // The handle of a request parked until its popup loads: it waits, and its hide takes the request
    // out of the parked ones and runs the callback, so the popup never shows it; handed over, it
    // answers for that request. An answered request is its own handle; nothing asked gives null.
    function test_parkedRequestHandle() {
        compare(Globals.requestHandle("receive", undefined), null)
        var answered = { "thisObj": testCase, "paramObject": {} }
        compare(Globals.requestHandle("receive", answered), answered)

        var dropped = Globals.requestHandle("receive", Globals.popupGeneric("receive", { "titleText": "r1" }))
        verify(dropped !== null)
        compare(dropped.state, "Queued")
        compare(dropped.paramObject.titleText, "r1")
        compare(dropped.thisObj, undefined)
        var calls = 0
        dropped.hide(function() { ++calls })
        compare(calls, 1)
        compare(dropped.state, "Hidden")
        compare(Globals._waitingForPopup, "")
        compare(Globals._parkedRequests, [])

        var kept = Globals.requestHandle("receive", Globals.popupGeneric("receive", { "titleText": "r2" }))
        var alert = popup("alert")
        Globals.popupAvailable("alert", alert)
        Globals.popupAlert({ "titleText": "a1" })
        var receive = popup("receive")
        Globals.popupAvailable("receive", receive)
        // Handed over behind the alert, and shown once that goes: only r2, never r1.
        verify(kept.thisObj === receive)
        alert.hide()
        compare(log, ["alert:a1", "receive:r2"])
        verify(kept.thisObj === receive)
        compare(kept.paramObject.titleText, "r2")
    }

    function test_requestWithoutLoaderStaysParked() {
        compare(Globals.popupGeneric("eosReallocate", { "titleText": "e" }), undefined)
        var alert = popup("alert")
        Globals.popupAvailable("alert", alert)
        compare(Globals._waitingForPopup, "eosReallocate")
        compare(Globals._waitingForPopupConfig.titleText, "e")
        compare(alert.shownWith.length, 0)
    }

    function test_objectIds() {
        compare(Globals.getUniqueId(), 0)
        var a = createTemporaryObject(popupComponent, testCase)
        var b = createTemporaryObject(popupComponent, testCase)
        var named = createTemporaryObject(popupComponent, testCase, { "objectName": "mine" })
        var first = Globals.getObjectUUID(a)
        compare(Globals.getObjectUUID(a), first)
        compare(Globals.getObjectUUID(b), String(Number(first) + 1))
        compare(Globals.getObjectUUID(named), "mine")
        compare(Globals.objectIndex, Number(first) + 2)
    }

    function test_objectAssign() {
        var target = { "a": 1 }
        compare(Globals.objectAssignPolyfill(target, null, { "b": 2 }, undefined, { "a": 3 }), target)
        compare(target, { "a": 3, "b": 2 })
        var failure = ""
        try {
            Globals.objectAssignPolyfill(undefined, {})
        } catch (e) {
            failure = e.message
        }
        compare(failure, "Cannot convert undefined or null to object")
    }
}
