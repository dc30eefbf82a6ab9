import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The settings screen's capture of its printable page, inside the real root window: one page and no
// callback without toEnd, every page and one callback with it, the files' names (a "/" in the base
// name stays in the folder), the codes of a saved page read back in their order, and the ends of a
// run that cannot finish: a folder that takes no file, a code that fails, a page that never loads.
TestCase {
    id: testCase
    name: "PageCapture"
    when: windowShown

    property var screens: null
    property int doneCalls: 0
    property var failures: []

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "Settings") }
    function rows() { return findChild(screen(), "modelSrc") }
    function alert() { return Globals.popups["alert"] }

    // n rows of the "qr" images 0..29; the row `bad` names an image that does not exist.
    function fill(n, bad) {
        rows().clear()
        for (var i = 0; i < n; ++i)
            rows().append({ "imgPath": i === bad ? "image://qr/49" : "image://qr/" + (i % 30) })
    }

    function hexOf(text) {
        var hex = ""
        for (var i = 0; i < text.length; ++i)
            hex += ("0" + text.charCodeAt(i).toString(16)).slice(-2)
        return hex
    }

    function capture(pageNum, toEnd, name, folder, withFail) {
        var s = screen()
        s.capturePage(pageNum, findChild(s, "printScreen").pageCount, toEnd, true, name, folder,
                      function() { testCase.doneCalls += 1 },
                      withFail ? function(text) { testCase.failures = testCase.failures.concat([text]) } : undefined)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        for (var i = 0; i < 30; ++i)
            verify(KtApplication.makeQRCode("code " + i, "black", i))
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        screens.unlocked.switchView("settings")
        tryCompare(screen(), "visible", true, 3000)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        testCase.doneCalls = 0
        testCase.failures = []
        screen().captureTimeoutMs = 30000
    }

    function cleanup() {
        var a = alert()
        if (a && a.state === "Shown")
            a.hide(undefined, true)
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
    }

    function test_onePageWithoutToEnd() {
        var folder = qrPages.newFolder()
        fill(30)
        capture(0, false, "N", folder)
        tryVerify(function() { return qrPages.files(folder).length === 1 }, 20000)
        compare(qrPages.files(folder), ["N_0-3.png"])
        // Nothing more comes: no signal to wait on, so a generous quiet period.
        wait(2000)
        compare(qrPages.files(folder), ["N_0-3.png"])
        compare(testCase.doneCalls, 0)
    }

    function test_everyPageWithToEnd() {
        var folder = qrPages.newFolder()
        fill(30)
        capture(0, true, "N", folder)
        tryCompare(testCase, "doneCalls", 1, 30000)
        compare(qrPages.files(folder), ["N_0-3.png", "N_1-3.png", "N_2-3.png"])
        // Each page holds its own codes, in their order.
        var counts = [12, 12, 6]
        for (var p = 0; p < 3; ++p) {
            var read = qrPages.readPage(folder + "/N_" + p + "-3.png", counts[p])
            verify(read.ok, read.error)
            for (var i = 0; i < counts[p]; ++i)
                compare(read.parts[i], hexOf("code " + (p * 12 + i)))
        }
        wait(1000)
        compare(testCase.doneCalls, 1)
    }

    function test_separatorsStayInTheFolder_data() {
        return [
            { tag: "slash", name: "a/b", file: "a_b_0-1.png" },
            { tag: "backslash", name: "..\\up", file: ".._up_0-1.png" },
            { tag: "plain", name: "KettaraBackup", file: "KettaraBackup_0-1.png" }
        ]
    }

    function test_separatorsStayInTheFolder(data) {
        var folder = qrPages.newFolder()
        fill(5)
        capture(0, true, data.name, "file://" + folder)
        tryCompare(testCase, "doneCalls", 1, 20000)
        compare(qrPages.files(folder), [data.file])
    }

    function test_folderWithoutFilesShowsTheFailure() {
        var blocked = qrPages.blockedFolder()
        verify(blocked !== "")
        fill(5)
        capture(0, true, "N", blocked)
        tryVerify(function() { return alert().state === "Shown" && alert().titleText === "Backup Failed" }, 20000)
        compare(alert().bodyText, "Your backup failed with an error: The QR pages could not be saved in " + blocked + ".")
        compare(testCase.doneCalls, 0)
    }

    function test_failedCodeEndsTheRun() {
        var folder = qrPages.newFolder()
        fill(14, 13)
        capture(0, true, "N", folder, true)
        tryVerify(function() { return testCase.failures.length === 1 }, 20000)
        compare(qrPages.files(folder), ["N_0-2.png"])
        verify(testCase.failures[0].indexOf("0x6a80") >= 0, testCase.failures[0])
        compare(testCase.doneCalls, 0)
    }

    function test_pageThatNeverLoadsEndsTheRun() {
        var folder = qrPages.newFolder()
        fill(5)
        capture(0, false, "N", folder)
        tryVerify(function() { return qrPages.files(folder).length === 1 }, 20000)
        // The same page again: its codes are up already, so it never reports them loaded.
        screen().captureTimeoutMs = 500
        capture(0, false, "M", folder, true)
        tryVerify(function() { return testCase.failures.length === 1 }, 20000)
        compare(qrPages.files(folder), ["N_0-1.png"])
    }

    // A saved page as the user gets it, kept with the screenshots: header, twelve labelled codes,
    // footer.
    function test_savedPagePicture() {
        var folder = String(ktTest.screenshotPath("x")).replace(/\/[^\/]*$/, "")
        fill(13)
        capture(0, true, "saved-page", folder)
        tryCompare(testCase, "doneCalls", 1, 30000)
        verify(qrPages.files(folder).indexOf("saved-page_0-2.png") >= 0)
        verify(qrPages.files(folder).indexOf("saved-page_1-2.png") >= 0)
    }
}
