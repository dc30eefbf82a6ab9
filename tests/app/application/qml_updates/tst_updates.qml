import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// Update checks answered by the unlocked screen inside the real root window, with the real
// application object and library asking the fixture server as the update service: the check at
// start stays silent, a manual check says "Up to date", a failed check (500, a certificate nobody
// trusts, a newest release whose version cannot be read whole) says so in the texts of its path, and an offer goes through "Backed up?" to the download
// (its progress, a cancel, a refused installer, an installer that starts, a status request parked
// until its popup loads) or to the firmware update.
TestCase {
    id: testCase
    name: "Updates"
    when: windowShown

    property var window: null
    property var screen: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: checkedSpy; target: KtApplication; signalName: "updateChecked" }
    SignalSpy { id: downloadedSpy; target: KtApplication; signalName: "updateError" }
    SignalSpy { id: partSpy; target: KtApplication; signalName: "downloadPart" }
    SignalSpy { id: firmwareSpy; target: KtApplication; signalName: "firmwareUpdated" }

    readonly property string installerPath: "/dl/kettara_9.100.2027.0101_amd64.deb"
    readonly property var oldVersion: ({ "major": 1, "minor": 0, "revision": 0 })

    function findScreen(item) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].openExternalLink === "function")
                return children[i]
        }
        return null
    }

    function popup(id) { return Globals.popups[id] }

    // The release list the update service answers to every check.
    function answerChecks(status, releases) {
        updateService.route({ "method": "POST", "path": "/",
                              "reply": { "status": status, "body": JSON.stringify(releases) } })
    }

    function newerRelease(notes) {
        answerChecks(200, [{ "major": 9, "minor": 1, "revision": 0, "releaseNotesHtml": notes,
                             "path": updateService.url("good", installerPath) }])
    }

    function checkProgram(url) {
        checkedSpy.clear()
        if (url === undefined)
            KtApplication.updateCheck(KtInfo.UC_app)
        else
            KtApplication.updateCheck(KtInfo.UC_app, testCase.oldVersion, url)
        tryCompare(checkedSpy, "count", 1, 20000)
    }

    function checkFirmware() {
        checkedSpy.clear()
        KtApplication.updateCheck(KtInfo.UC_firmware, testCase.oldVersion)
        tryCompare(checkedSpy, "count", 1, 20000)
    }

    // Past the settle period the buttons answer; a popup that keys or clicks go to must be drawn as
    // well (once the picture of the window behind it is taken). A popup that may be hidden again by
    // then (the status popup of a download that fails at once) is not waited for to be drawn.
    function waitShown(id, mayHideAtOnce) {
        tryVerify(function() { return popup(id) !== undefined && popup(id).state === "Shown" }, 5000, id + " shown")
        if (mayHideAtOnce)
            tryVerify(function() { return Globals.allowAnyKtButtons }, 15000, id + " settled")
        else
            UT.drawnAndSettled(testCase, popup(id), id)
    }

    function hideAll() {
        for (var id in Globals.popups) {
            if (Globals.popups[id].state === "Shown")
                Globals.popups[id].hide(undefined, true)
        }
        tryVerify(function() { return !Globals.popupActive }, 3000)
        Globals.popupQueue = []
        wait(300)
    }

    // Saves the window once the popup that is up has settled.
    function shot(name) {
        tryVerify(function() { return Globals.allowAnyKtButtons }, 3000)
        wait(400)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    // The button itself, not the pair around it.
    function buttonWithText(item, text) {
        if (item.btnText === text && item.visible && item.btnCancelText === undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = buttonWithText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        updateService.clear()
        answerChecks(200, [])
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.window.requestActivate()
        tryCompare(testCase.window, "active", true, 5000)
        // The check at start is answered before the first test forgets the routes. It is answered while
        // locked, before the unlocked screen (which answers the checks) is made: the answer makes it.
        tryCompare(checkedSpy, "count", 1, 20000)
        testCase.screen = testCase.window.makeUnlocked()
        verify(testCase.screen)
        verify(findScreen(Globals.mainWindowScaler) === null, "the unlocked screen comes in its loader")
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function init() {
        updateService.clear()
        Globals.showUpToDateOnSoftwareUpdateCheck = false
        Globals.showUpToDateOnFirmwareUpdateCheck = false
    }

    function cleanup() {
        hideAll()
    }

    // The root window's check at start finds nothing newer and says nothing.
    function test_1_checkAtStartIsSilent() {
        compare(checkedSpy.count, 1)
        compare(checkedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        compare(checkedSpy.signalArguments[0][2], "tamber_appl_TamberUSB")
        wait(500)
        verify(!Globals.popupActive)
        verify(popup("alert") === undefined || popup("alert").state !== "Shown")
    }

    function test_2_nothingNewer_data() {
        return [
            { tag: "program, automatic", program: true, manual: false, body: "" },
            { tag: "program, manual", program: true, manual: true, body: "Your software is up to date." },
            { tag: "firmware, automatic", program: false, manual: false, body: "" },
            { tag: "firmware, manual", program: false, manual: true, body: "Your firmware is up to date." }
        ]
    }

    function test_2_nothingNewer(data) {
        answerChecks(200, [])
        // The other path's flag is set too: an answer of this path leaves it as it is.
        Globals.showUpToDateOnSoftwareUpdateCheck = data.program ? data.manual : true
        Globals.showUpToDateOnFirmwareUpdateCheck = data.program ? true : data.manual
        if (data.program)
            checkProgram()
        else
            checkFirmware()
        compare(checkedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        if (data.manual) {
            waitShown("alert")
            compare(popup("alert").titleText, "Up to date")
            compare(popup("alert").bodyText, data.body)
        } else {
            wait(500)
            verify(!Globals.popupActive)
        }
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, !data.program)
        compare(Globals.showUpToDateOnFirmwareUpdateCheck, data.program)
        if (data.manual && data.program)
            shot("up_to_date")
    }

    function test_3_failedCheck_data() {
        return [
            { tag: "program, 500", program: true, kind: "500", title: "Update Check Failed", prefix: "Update Status: " },
            { tag: "program, bad certificate", program: true, kind: "certificate", title: "Update Check Failed",
              prefix: "Update Status: " },
            { tag: "firmware, 500", program: false, kind: "500", title: "Update check failed", prefix: "Update status: " },
            // A newest release whose version cannot be read whole is no "Up to date".
            { tag: "program, a major as text", program: true, kind: "unreadable", title: "Update Check Failed",
              prefix: "Update Status: ", releases: [{ "major": "9", "minor": 1, "revision": 0, "path": "" }] },
            { tag: "firmware, one version text", program: false, kind: "unreadable", title: "Update check failed",
              prefix: "Update status: ", releases: [{ "version": "9.1.0", "path": "" }] }
        ]
    }

    function test_3_failedCheck(data) {
        if (data.kind === "unreadable")
            answerChecks(200, data.releases)
        else
            answerChecks(500, [])
        Globals.showUpToDateOnSoftwareUpdateCheck = true
        Globals.showUpToDateOnFirmwareUpdateCheck = true
        if (data.kind === "certificate")
            checkProgram(updateService.url("selfsigned", "/"))
        else if (data.program)
            checkProgram()
        else
            checkFirmware()
        verify(checkedSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        verify(checkedSpy.signalArguments[0][0] !== KtInfo.EC_DATA_MUST_BE_UPDATED)
        if (data.kind === "certificate")
            compare(updateService.requests("/"), 0)
        if (data.kind === "unreadable")
            compare(checkedSpy.signalArguments[0][0], KtInfo.EC_WRONG_CHECKSUM)
        waitShown("alert")
        compare(popup("alert").titleText, data.title)
        compare(popup("alert").bodyText,
                data.prefix + "The server could not be reached. Please check your network connection or "
                + Globals.serverStatusAnchor(true) + ".")
        // A failed check clears its own flag only.
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, !data.program)
        compare(Globals.showUpToDateOnFirmwareUpdateCheck, data.program)
        if (data.kind === "certificate")
            shot("update_check_failed")
    }

    // The offer with its notes as text, the backup question, then the download's popup.
    function offerAndAccept() {
        newerRelease("Faster\r\n<b>Safer</b> <img src=\"https://127.0.0.1:1/x.png\">")
        Globals.showUpToDateOnSoftwareUpdateCheck = true
        checkProgram()
        compare(checkedSpy.signalArguments[0][0], KtInfo.EC_DATA_MUST_BE_UPDATED)
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, false)
        waitShown("updateAvailable")
        var offer = popup("updateAvailable")
        compare(offer.query.version, "9.1.0")
        compare(offer.query.notes, ["Faster", "&lt;b&gt;Safer&lt;/b&gt; &lt;img src=\"https://127.0.0.1:1/x.png\"&gt;", ""])
        keyClick(Qt.Key_Return)
        waitShown("confirm")
        compare(popup("confirm").titleText, "Backed up?")
        compare(popup("confirm").bodyText, "Before proceeding you should confirm that your backup is recent.")
        partSpy.clear()
        downloadedSpy.clear()
        keyClick(Qt.Key_Return)
        waitShown("updateStatus", true)
        verify(screen.updateStatus.thisObj === popup("updateStatus"))
        return popup("updateStatus")
    }

    function test_4_offerDeclined() {
        newerRelease("Faster")
        checkProgram()
        waitShown("updateAvailable")
        shot("update_available")
        keyClick(Qt.Key_Escape)
        tryCompare(popup("updateAvailable"), "state", "Hidden", 3000)
        wait(500)
        verify(!Globals.popupActive)
        compare(updateService.requests(installerPath), 0)
    }

    function test_5_downloadCancelled() {
        updateService.route({ "method": "GET", "path": installerPath,
                              "reply": { "status": 200, "base64": Qt.btoa("x".repeat(4000)), "fault": "trickle",
                                         "intervalMs": 300 } })
        var status = offerAndAccept()
        tryVerify(function() { return partSpy.count > 0 }, 20000)
        tryVerify(function() { return findChild(status, "progressBar").width > 0 }, 5000)
        compare(findChild(status, "statusText").text, "Downloading update...")
        // Not closable: Escape leaves it up.
        keyClick(Qt.Key_Escape)
        wait(400)
        compare(status.state, "Shown")
        shot("update_status_downloading")
        // The cancel button shows past the right end of the confirm button.
        var cancel = buttonWithText(status, "Cancel")
        mouseClick(cancel, cancel.width - 15, cancel.height / 2)
        tryCompare(downloadedSpy, "count", 1, 20000)
        compare(downloadedSpy.signalArguments[0][0], KtInfo.EC_USER_CANCELLED_AUTH)
        waitShown("alert")
        compare(popup("alert").titleText, "Update failed")
        compare(popup("alert").bodyText, "You cancelled the action.")
        compare(status.state, "Hidden")
    }

    function test_6_downloadRefused() {
        // The refusal comes a little later, so the status is seen shown before it goes.
        updateService.route({ "method": "GET", "path": installerPath,
                              "reply": { "status": 500, "body": "no", "fault": "delay", "delayMs": 1500 } })
        var status = offerAndAccept()
        tryCompare(downloadedSpy, "count", 1, 20000)
        compare(downloadedSpy.signalArguments[0][0], KtInfo.EC_FILE_INVALID)
        waitShown("alert")
        compare(status.state, "Hidden")
        compare(popup("alert").titleText, "Update failed")
        compare(popup("alert").bodyText, Globals.parseError(KtInfo.EC_FILE_INVALID, "onUpdateError"))
        verify(popup("alert").bodyText.indexOf("Something went wrong while preparing the update") === 0)
        shot("update_failed")
    }

    // A status request made before its popup has loaded is parked and handed to the popup once it
    // loads. The screen's handle answers for that request from the start: while it is parked it
    // waits, once handed over it is the popup's, and a refused download takes it away before
    // "Update failed", for good.
    function test_6a_parkedStatusGoesWithTheFailure() {
        updateService.route({ "method": "GET", "path": installerPath,
                              "reply": { "status": 500, "body": "no", "fault": "delay", "delayMs": 1500 } })
        var item = popup("updateStatus")
        verify(item)
        newerRelease("Faster")
        checkProgram()
        waitShown("updateAvailable")
        keyClick(Qt.Key_Return)
        waitShown("confirm")
        downloadedSpy.clear()
        // Out of the registry, as before the popup has loaded (the loader, already done, adds nothing).
        delete Globals.popups["updateStatus"]
        try {
            keyClick(Qt.Key_Return)
            tryCompare(Globals, "_waitingForPopup", "updateStatus", 5000)
            var handle = screen.updateStatus
            verify(handle !== null)
            compare(handle.state, "Queued")
            // The popup loads: the parked request is handed to it.
            Globals.popupAvailable("updateStatus", item)
            compare(Globals._waitingForPopup, "")
            verify(handle.thisObj === item)
            waitShown("updateStatus", true)
            compare(handle.state, "Shown")
            tryCompare(downloadedSpy, "count", 1, 20000)
            compare(downloadedSpy.signalArguments[0][0], KtInfo.EC_FILE_INVALID)
            waitShown("alert")
            compare(popup("alert").titleText, "Update failed")
            compare(item.state, "Hidden")
            compare(handle.state, "Hidden")
            wait(1000)
            compare(item.state, "Hidden")
            verify(Globals.popupQueue.every(function(request) { return request.thisObj !== item }))
            keyClick(Qt.Key_Return)
            tryCompare(popup("alert"), "state", "Hidden", 3000)
        } finally {
            if (popup("updateStatus") !== item)
                Globals.popupAvailable("updateStatus", item)
        }
    }

    function test_7_firmwareOffer() {
        newerRelease("A new firmware")
        checkFirmware()
        waitShown("updateAvailable")
        // Declined: nothing further (no device, so no version warning).
        keyClick(Qt.Key_Escape)
        tryCompare(popup("updateAvailable"), "state", "Hidden", 3000)
        wait(500)
        verify(!Globals.popupActive)

        checkFirmware()
        waitShown("updateAvailable")
        keyClick(Qt.Key_Return)
        waitShown("confirm")
        compare(popup("confirm").titleText, "Backed up?")
        firmwareSpy.clear()
        keyClick(Qt.Key_Return)
        // No device is selected: the library refuses, and the result replaces the update alert.
        tryCompare(firmwareSpy, "count", 1, 20000)
        verify(firmwareSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        tryVerify(function() { return popup("alert").titleText === "Update failed" && popup("alert").state === "Shown" },
                  5000)
        compare(popup("alert").bodyText, "Update status: "
                + Globals.parseError(firmwareSpy.signalArguments[0][0], "onFirmwareUpdated"))
        compare(screen.unclosablePopup, null)
        verify(!popup("alert").inverted)
    }

    // An installer changed after it was signed is refused: "Update failed", and nothing starts.
    function test_8_tamperedInstaller() {
        verify(updateService.serveInstaller(installerPath, true))
        var status = offerAndAccept()
        tryCompare(downloadedSpy, "count", 1, 20000)
        verify(downloadedSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        waitShown("alert")
        compare(popup("alert").titleText, "Update failed")
        compare(status.state, "Hidden")
        wait(1500)
        compare(updateService.markerLines(), [])
    }

    // Last: the confirm closes the window.
    function test_9_installerStarted() {
        verify(updateService.serveInstaller(installerPath))
        var status = offerAndAccept()
        tryCompare(downloadedSpy, "count", 1, 20000)
        compare(downloadedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        tryVerify(function() { return updateService.markerLines().length > 0 }, 20000)
        compare(updateService.markerLines()[0], "xdg-open")
        compare(status.state, "Shown")
        compare(findChild(status, "statusText").text, "Preparing update...")
        verify(buttonWithText(status, "Confirm").btnDisabled)
        tryCompare(findChild(status, "statusText"), "text",
                   "The application is ready to update. Click Confirm to close the application.", 15000)
        verify(!buttonWithText(status, "Confirm").btnDisabled)
        shot("update_status_ready")
        mouseClick(buttonWithText(status, "Confirm"))
        tryCompare(window, "visible", false, 5000)
    }
}
