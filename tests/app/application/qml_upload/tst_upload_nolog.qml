import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "UploadTesting.js" as Up

// A run whose log is switched off has nothing to upload: the ticket is checked once, the upload is
// refused without a request and says so once, and nothing is submitted again after it.
TestCase {
    id: testCase
    name: "UploadWithoutLog"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_emptyLog() {
        compare(KtApplication.logLevel(), KtInfo.DL_None)
        backend.clear()
        Up.answerCheck(backend.envelope("\"checked\""))
        Up.answerUpload(backend.envelope("\"stored\""))
        var answers = []
        var record = function(err, ticket, testOnly) { answers.push([err, testOnly]) }
        KtApplication.debugLogSubmitted.connect(record)
        Up.open(testCase)
        compare(Up.field(testCase, "fileText").text, "Nothing has been logged in this run yet.")
        Up.submit(testCase, "12", "")
        tryVerify(function() { return Up.alert().state === "Shown" }, 30000)
        compare(Up.alert().titleText, "ERROR")
        compare(Up.alert().bodyText, "Corrupted log file.")
        UT.shot(testCase, screens.window, "upload-nolog-dark")
        // Long enough for a loop of checks and uploads to show itself.
        wait(1500)
        KtApplication.debugLogSubmitted.disconnect(record)
        compare(answers, [[KtInfo.EC_NO_ERROR, true], [KtInfo.EC_FILE_INVALID, false]])
        compare(backend.requests("submitDebugLog"), 1)
        compare(Up.requests()[0].debugLog, "")
    }
}
