import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "UploadTesting.js" as Up

// The debug-log upload popup inside the real root window, unlocked with a global PIN on the scripted
// device, against the fixture backend: the ticket as sent, the check's answers in the ticket field,
// the upload's answers in the alert, the log that travels (gunzipped by Python) free of the PIN
// and of a wallet password typed before it,
// and its pictures in both themes.
TestCase {
    id: testCase
    name: "UploadPopup"
    when: windowShown

    readonly property string pin: "pin-7395-kept-secret"
    readonly property string walletPassword: "wallet-8146-kept-secret"
    readonly property string etherAddress: "52908400098527886E0F7030069857D2E4169EE7"
    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, testCase.pin)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        backend.clear()
        linkCatcher.clear()
        Up.answerCheck(backend.envelope("\"checked\""))
        Up.answerUpload(backend.envelope("\"stored\""))
    }

    function cleanup() {
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown") {
                p.closable = true
                p.hide(undefined, true)
            }
        }
        tryVerify(function() { return !Globals.popupActive }, 5000)
        Globals.popupQueue = []
    }

    function waitForAlert(title) {
        UT.waitUntil(testCase, function() { return Up.alert().state === "Shown" && Up.alert().titleText === title },
                     30000, function () { return "alert " + title + ": " + UT.shownPopups() })
        compare(Up.popup().state, "Hidden")
    }

    // The ticket goes as typed less one leading "#"; a ticket of nothing (or "#" alone) is refused
    // in the field before any request.
    function test_1_ticket_data() {
        return [
            { tag: "#123", typed: "#123", sent: "123" },
            { tag: "##1", typed: "##1", sent: "#1" },
            { tag: "blanks kept", typed: "  42 ", sent: "  42 " },
            { tag: "inner # kept", typed: "7#8", sent: "7#8" },
            { tag: "# alone", typed: "#", sent: null },
            { tag: "empty", typed: "", sent: null }
        ]
    }

    function test_1_ticket(data) {
        Up.open(testCase)
        Up.submit(testCase, data.typed, "the screen froze")
        if (data.sent === null) {
            compare(Up.errorLine(testCase, "ticketField"),
                    "Error: If you don't have a ticket number, contact support first.")
            compare(Up.popup().closable, true)
            compare(Up.field(testCase, "okButton").busy, false)
            compare(Up.field(testCase, "okButton").btnDisabled, false)
            wait(300)
            compare(Up.requests().length, 0)
            return
        }
        waitForAlert("SUCCESS")
        var seen = Up.requests()
        compare(seen.length, 2)
        compare(seen[0].ticketId, data.sent)
        compare(seen[0].debugLog, "")
        compare(seen[0].description, "the screen froze")
        compare(seen[1].ticketId, data.sent)
        verify(seen[1].debugLog.length > 0)
        // The link carries the answer's ticket, percent-encoded, and opens through the link opener.
        var link = Globals.supportHost + "/support/tickets/" + encodeURIComponent(data.sent)
        verify(Up.alert().bodyText.indexOf("href=\"" + link + "\"") >= 0, Up.alert().bodyText)
        verify(Up.alert().bodyText.indexOf("Your log was submitted successfully.<br><br>") === 0)
        Up.alert().openLink(link)
        compare(linkCatcher.opened(), [link])
    }

    // What the check's answer leaves in the field, and what the upload's answer shows in the alert.
    function test_2_answers_data() {
        return [
            { tag: "check: ticket not found (3009)", check: Up.failure(3009), field: "Error: Ticket number not found." },
            { tag: "check: another error", check: Up.failure(1400), field: "" },
            { tag: "check: server error", check: "oops", checkStatus: 500, field: "" },
            { tag: "upload: corrupted (3001)", upload: Up.failure(3001), alert: "Corrupted log file." },
            { tag: "upload: an unlisted backend error", upload: Up.failure(9999), alert: "Error submitting log file." },
            { tag: "upload: a bad parameter", upload: Up.failure(1400), alert: "Unknown error. Please try again later." },
            { tag: "upload: server error", upload: "oops", uploadStatus: 500, alert: "Error submitting log file." }
        ]
    }

    function test_2_answers(data) {
        if (data.check !== undefined)
            backend.route(Up.submitPath, data.checkStatus || 200, data.check, "\"debugLog\":\"\"")
        if (data.upload !== undefined)
            backend.route(Up.submitPath, data.uploadStatus || 200, data.upload, "\"debugLog\":\"H4sI")
        Up.open(testCase)
        Up.submit(testCase, "#5", "")
        if (data.alert === undefined) {
            tryCompare(Up.field(testCase, "okButton"), "busy", false, 30000)
            compare(Up.errorLine(testCase, "ticketField"), data.field)
            compare(Up.popup().state, "Shown")
            compare(Up.popup().closable, true)
            compare(Up.field(testCase, "okButton").btnDisabled, false)
            compare(Up.requests().length, 1)
            if (data.field !== "") {
                UT.shot(testCase, screens.window, "upload-ticket-error-dark")
                verify(KtThemes.selectKey("light"))
                UT.shot(testCase, screens.window, "upload-ticket-error-light")
                KtThemes.selectKey("dark")
            }
            return
        }
        waitForAlert("ERROR")
        compare(Up.alert().bodyText, data.alert)
        compare(Up.requests().length, 2)
        if (data.uploadStatus === 500) {
            UT.shot(testCase, screens.window, "upload-error-alert-dark")
            verify(KtThemes.selectKey("light"))
            UT.shot(testCase, screens.window, "upload-error-alert-light")
            KtThemes.selectKey("dark")
        }
    }

    // Too long a log is refused by the bridge before any request; the popup shows the answer it
    // gives (a log of that size would take the test minutes to write).
    function test_3_tooLong() {
        Up.open(testCase)
        KtApplication.debugLogSubmitted(KtInfo.EC_WRONG_LENGTH, "5", false)
        waitForAlert("ERROR")
        compare(Up.alert().bodyText,
                "Error submitting log. File is too long. Please use external file hosting provider.")
    }

    // While the check runs the popup cannot be closed; once it is answered it can, and closing it
    // during the upload still shows the upload's outcome.
    function test_4_closeDuringUpload() {
        backend.route(Up.submitPath, 200, backend.envelope("\"stored\""), "\"debugLog\":\"H4sI")
        Up.open(testCase)
        var button = Up.field(testCase, "okButton")
        Up.field(testCase, "ticketField").value = "77"
        mouseClick(Up.submitButton(testCase))
        if (button.busy) {
            compare(Up.popup().closable, false)
            keyClick(Qt.Key_Escape)
            compare(Up.popup().state, "Shown")
        }
        tryCompare(button, "busy", false, 30000)
        compare(Up.popup().closable, true)
        mouseClick(Up.closeButton(testCase))
        waitForAlert("SUCCESS")
    }

    // A wallet password typed into the verify-wallet prompt as a user does, handed to the device.
    function typeWalletPassword(text) {
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0 }, 20000)
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        var checked = 0
        var spy = function () { checked += 1 }
        KtWallets.passwordChecked.connect(spy)
        Handlers.verifyPassword(etherAddress, undefined)
        var prompt = Globals.popups["password"]
        UT.waitUntil(testCase, function () { return prompt.visible && prompt.state === "Shown" && Globals.allowAnyKtButtons },
                     20000, function () { return "password shown, " + UT.shownPopups() })
        var field = findChild(prompt, "inputArea")
        verify(field)
        screens.window.requestActivate()
        tryVerify(function () {
            var item = screens.window.activeFocusItem
            while (item && item !== field)
                item = item.parent
            return item === field
        }, 5000, "the keyboard is at " + screens.window.activeFocusItem)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.value.length, text.length)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return checked > 0 }, 20000, "the device checked the password")
        KtWallets.passwordChecked.disconnect(spy)
        cleanup()
        Globals.resetWallet(true, true)
    }

    // The upload is the log as written so far, gzip-compressed, and holds no trace of the PIN nor
    // of a wallet password typed before it.
    function test_5_payload() {
        typeWalletPassword(testCase.walletPassword)
        KtApplication.debugLog(KtInfo.DL_Error, "a line of this test, caf\u00e9")
        var sofar = Up.utf8(ktTest.currentLog())
        Up.open(testCase)
        var info = KtApplication.debugLogFileInfo()
        compare(info.path, ktTest.dataFolder().replace(/\/data\/HALVERN\/Kettara$/, "") + "/Kt_DebugLog.txt")
        verify(info.size >= sofar.length)
        // The size as the popup read it on opening: the log may have grown by a line since.
        var line = Up.field(testCase, "fileText").text
        var parts = /^The file (.*) \(([0-9]+) KB\) is sent with your ticket number and description\.$/.exec(line)
        verify(parts !== null, line)
        compare(parts[1], info.path)
        verify(Number(parts[2]) >= Math.ceil(sofar.length / 1024) && Number(parts[2]) <= Math.ceil(info.size / 1024), line)
        UT.shot(testCase, screens.window, "upload-popup-dark")
        verify(KtThemes.selectKey("light"))
        UT.shot(testCase, screens.window, "upload-popup-light")
        KtThemes.selectKey("dark")
        Up.submit(testCase, "#900", "described")
        waitForAlert("SUCCESS")
        UT.shot(testCase, screens.window, "upload-success-dark")
        var seen = Up.requests()
        compare(seen.length, 2)
        compare(seen[1].description, "described")
        var uploaded = Up.gunzip(seen[1].debugLog)
        verify(uploaded !== "ERR")
        verify(uploaded.indexOf(sofar) === 0, "the upload starts with the log so far")
        var all = JSON.stringify(backend.bodies("submitDebugLog"))
        var secrets = [testCase.pin, testCase.walletPassword]
        for (var s = 0; s < secrets.length; ++s) {
            var forms = [secrets[s], Up.hexOf(secrets[s]), Qt.btoa(secrets[s])]
            for (var i = 0; i < forms.length; ++i) {
                verify(uploaded.indexOf(forms[i]) < 0, "the log holds a secret as " + forms[i])
                verify(all.indexOf(forms[i]) < 0, "a request holds a secret as " + forms[i])
            }
        }
    }

    // Opening keeps the typed texts, clears the ticket's error and gives it the focus.
    function test_6_reopen() {
        backend.route(Up.submitPath, 200, Up.failure(3009), "\"debugLog\":\"\"")
        Up.open(testCase)
        Up.submit(testCase, "404", "kept")
        tryCompare(Up.field(testCase, "okButton"), "busy", false, 30000)
        verify(Up.errorLine(testCase, "ticketField") !== "")
        mouseClick(Up.closeButton(testCase))
        tryVerify(function() { return Up.popup().state === "Hidden" && !Globals.popupActive }, 5000)
        // Focus goes to the active window only.
        screens.window.requestActivate()
        tryVerify(function() { return screens.window.active }, 5000)
        Up.open(testCase)
        compare(Up.errorLine(testCase, "ticketField"), "")
        compare(Up.field(testCase, "ticketField").value, "404")
        compare(Up.field(testCase, "descField").value, "kept")
        tryVerify(function() { return testCase.findChild(Up.field(testCase, "ticketField"), "searchField").activeFocus },
                  3000, "the ticket field has the focus")
    }
}
