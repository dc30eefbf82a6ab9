import QtQuick
import QtTest
import com.halvern.kettara

// The shared state the preference and style singletons read: the amount constants, the version, the
// text scale, and alerts asked for before the alert popup exists.
TestCase {
    id: testCase
    name: "Globals"

    // A popup as the popup base registers it: what it was shown with.
    Component {
        id: popupComponent
        Item {
            property var shownWith: []
            function show(config) { shownWith.push(config) }
        }
    }

    function test_constantsAndVersion() {
        compare(Globals.zero.stringMultiplied, "0")
        compare(Globals.one.stringMultiplied, "1")
        compare(Globals.version, KtApplication.versionNumber)
        verify(Globals.version.length > 0)
        compare(Globals.pixelScaleFactor, 1)
    }

    function test_anAlertWaitsForItsPopup() {
        var forced = []
        var record = function(id) { forced.push(id) }
        Globals.forceLoad.connect(record)
        compare(Globals.popupAlert({ "titleText": "First" }), undefined)
        compare(Globals.popupAlert({ "titleText": "Second", "okButtonText": "Fine" }), undefined)
        Globals.forceLoad.disconnect(record)
        compare(forced, ["alert", "alert"])
        // Both requests wait, in the order they came; the newest is named. The OK text is the
        // alert's own unless given.
        compare(Globals._waitingForPopup, "alert")
        compare(Globals._waitingForPopupConfig.titleText, "Second")
        compare(Globals._waitingForPopupConfig.okButtonText, "Fine")

        var popup = popupComponent.createObject(testCase)
        Globals.popupAvailable("alert", popup)
        compare(popup.shownWith.length, 2)
        compare(popup.shownWith[0].titleText, "First")
        compare(popup.shownWith[0].okButtonText, "OK")
        compare(popup.shownWith[1].titleText, "Second")
        compare(Globals._waitingForPopup, "")
        compare(Globals._waitingForPopupConfig, null)

        // Registered: shown at once, with "OK" unless the caller says otherwise.
        compare(Globals.popupAlert({ "bodyText": "Now" }), popup)
        compare(popup.shownWith[2].okButtonText, "OK")
        compare(popup.shownWith[2].bodyText, "Now")
        compare(Globals.popupAlert(), popup)
        compare(popup.shownWith[3].okButtonText, "OK")
    }

    function test_objectAssignPolyfill() {
        var target = { "a": 1 }
        compare(Globals.objectAssignPolyfill(target, null, { "b": 2 }, undefined, { "a": 3 }), target)
        compare(target, { "a": 3, "b": 2 })
        var failure = ""
        try {
            Globals.objectAssignPolyfill(null, {})
        } catch (e) {
            failure = e.message
        }
        compare(failure, "Cannot convert undefined or null to object")
    }
}
