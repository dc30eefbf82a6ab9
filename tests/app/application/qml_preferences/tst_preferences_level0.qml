import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "PrefsTesting.js" as P

// In a run logging at level 0 the upload row and its separator are absent, in and out of the
// hidden-settings mode; the folder rows follow the hidden mode alone.
TestCase {
    id: testCase
    name: "PreferencesLevel0"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
    }

    function cleanupTestCase() {
        Globals.showHiddenSettings = false
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_logRows() {
        compare(KtApplication.logLevel(), 0)
        var page = P.openPage(testCase, screens)
        var names = ["logEventsRow", "logEventsSeparator", "logFolderNewRow", "logFolderNewSeparator",
                     "logFolderRow", "logFolderSeparator", "subLlog", "subLlogSeparator"]
        var shown = function() { return names.filter(function(n) { return findChild(page, n).visible }) }
        compare(shown(), [])
        Globals.showHiddenSettings = true
        compare(shown(), names.slice(0, 6))
    }
}
