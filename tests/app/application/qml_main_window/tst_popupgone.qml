import QtQuick
import QtTest
import com.halvern.kettara
import "WindowTesting.js" as WT

// A window taken down while one of its popups is up or waits: the next window's popups still show,
// and its buttons answer.
TestCase {
    id: testCase
    name: "PopupOfAWindowGone"
    when: windowShown

    Component { id: mainComponent; Main {} }

    // No update check at the window's start: its failing answer here would be one more alert,
    // coming whenever the check gives up.
    function initTestCase() {
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
    }

    function shownTitle() {
        var current = Globals.currentPopup
        if (!current || !current.paramObject || current.thisObj.state !== "Shown")
            return ""
        return String(current.paramObject.titleText)
    }

    // Shows an alert of this title, closing any other that comes first, and waits until its show
    // has settled.
    function showSettled(title) {
        Globals.popupAlert({ "titleText": title, "bodyText": "Up." })
        tryVerify(function() {
            var shown = shownTitle()
            if (shown === title)
                return Globals.allowAnyKtButtons
            if (shown !== "" && Globals.allowAnyKtButtons)
                Globals.currentPopup.thisObj.hide()
            return false
        }, 15000, title)
        // A frame after the settled show, so that its grab of the window has come back.
        verify(quickFrames.next(Globals.mainWindow.contentItem))
    }

    function window() {
        var made = createTemporaryObject(mainComponent, testCase)
        made.visible = true
        tryCompare(made, "firstFrameShown", true, 20000)
        return made
    }

    function test_nextWindowShowsItsPopups_data() {
        return [
            { tag: "one up" },
            { tag: "one up, one waiting", waiting: true }
        ]
    }

    function test_nextWindowShowsItsPopups(data) {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        var first = window()
        showSettled("First")
        if (data.waiting) {
            Globals.popupAlert({ "titleText": "Waiting", "bodyText": "Behind the first." })
            verify(Globals.popupQueue.length > 0)
        }
        first.destroy()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        compare(Globals.popupQueue.length, 0)
        verify(Globals.allowAnyKtButtons)

        var second = window()
        showSettled("Second")
        // Its window goes once nothing shows or waits any more.
        WT.closeAll(testCase, 15000)
    }
}
