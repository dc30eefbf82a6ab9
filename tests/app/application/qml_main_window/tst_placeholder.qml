import QtQuick
import QtTest
import com.halvern.kettara

// A popup whose screen is not written yet stands in with its title and body, and answers as a cancel:
// its button closes it through the request's close callback, never the confirm callback with the
// request's query, also for a request that asked for an unclosable popup.
TestCase {
    id: testCase
    name: "Placeholder"
    when: windowShown

    property var window: null

    Component { id: mainComponent; Main {} }
    // Every popup of the program has its screen now: the stand-in is shown in the main window under an
    // id of its own.
    Component { id: probeComponent; PopupPlaceholder { registryId: "placeholderProbe" } }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        probeComponent.createObject(testCase.window.contentItem)
        tryVerify(function() { return Globals.popups["placeholderProbe"] !== undefined }, 20000)
    }

    function cleanupTestCase() {
        testCase.window.destroy()
        wait(50)
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = findChild(children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_answersAsCancel_data() {
        return [
            { tag: "closable", closable: true },
            { tag: "unclosable", closable: false },
        ]
    }

    function test_answersAsCancel(data) {
        tryVerify(function() { return !Globals.popupActive && Globals.popupQueue.length === 0 }, 5000)
        var confirmed = []
        var closed = 0
        var popup = Globals.popups["placeholderProbe"]
        Globals.popupGeneric("placeholderProbe", { "titleText": "Stake pool", "closable": data.closable,
            "query": { "amount": "0.5" },
            "confirmCallback": function(result) { confirmed.push(result) },
            "closeCallback": function() { closed += 1 } })
        tryVerify(function() { return popup.state === "Shown" }, 5000,
            "shown: " + popup.state + " current: " + (Globals.currentPopup && Globals.currentPopup.paramObject
                ? Globals.currentPopup.paramObject.titleText : "none") + ", queued: " + Globals.popupQueue.length)
        var button = findChild(popup, "placeholderClose")
        verify(button, "the stand-in's button")
        tryVerify(function() { return button.visible }, 5000, "the button shows")
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        mouseClick(button)
        tryCompare(popup, "state", "Hidden", 5000)
        tryVerify(function() { return closed === 1 }, 5000, "the close callback")
        compare(confirmed.length, 0, "no result handed on")
    }
}
