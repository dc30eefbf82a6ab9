import QtQuick
import QtTest
import com.halvern.kettara

// An alert asked for before the root window exists waits, and is shown once the window completes.
TestCase {
    id: testCase
    name: "EarlyAlert"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function test_alertBeforeCompletion() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        compare(Globals.popups["alert"], undefined)
        Globals.popupAlert({ "titleText": "Early", "bodyText": "Asked before the window." })
        compare(Globals._waitingForPopup, "alert")
        var window = createTemporaryObject(mainComponent, testCase)
        var alert = Globals.popups["alert"]
        verify(alert)
        compare(alert.state, "Shown")
        compare(alert.titleText, "Early")
        compare(Globals._waitingForPopup, "")
        alert.hide()
        tryCompare(alert, "visible", false)
    }
}
