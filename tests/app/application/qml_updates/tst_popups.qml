import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The update popups in the root window. The offer: its notes joined line by line, a scroll area at
// most 500 high, only the first link in the link colour. The progress, fed the application object's
// download reports: the fraction of a known total (an unknown total leaves it, 0 of 0 completes), the
// three state texts and the bar, Cancel after the download, and a popup that cannot be closed.
TestCase {
    id: testCase
    name: "UpdatePopups"
    when: windowShown

    property var window: null

    Component { id: mainComponent; Main {} }

    SignalSpy { id: errorSpy; target: KtApplication; signalName: "updateError" }

    function status() { return Globals.popups["updateStatus"] }
    function text() { return findChild(status(), "statusText").text }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1366, height: 768, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.window.requestActivate()
        tryCompare(testCase.window, "active", true, 5000)
        // The popups follow the unlocked screen.
        testCase.window.makeUnlocked()
        tryVerify(function() { return status() !== undefined && Globals.popups["updateAvailable"] !== undefined }, 30000)
    }

    function cleanupTestCase() {
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    property int confirmed: 0

    function open() {
        testCase.confirmed = 0
        Globals.popupGeneric("updateStatus", { "closable": false, "noButtons": false,
                                               "confirmCallback": function() { ++testCase.confirmed } })
        tryCompare(status(), "state", "Shown", 3000)
        UT.drawnAndSettled(testCase, status(), "the status popup")
    }

    function cleanup() {
        if (status().state === "Shown")
            status().hide(undefined, true)
        tryVerify(function() { return !Globals.popupActive }, 3000)
    }

    function shot(name) {
        wait(300)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    // Reports in order and what follows each.
    function test_reports_data() {
        return [
            { tag: "unknown total", reports: [[500, -1]], progress: 0, downloaded: false },
            { tag: "half, then unknown", reports: [[50, 100], [70, -1]], progress: 0.5, downloaded: false },
            { tag: "half", reports: [[50, 100]], progress: 0.5, downloaded: false },
            { tag: "0 of 0", reports: [[0, 0]], progress: 1, downloaded: true },
            { tag: "complete", reports: [[10, 100], [100, 100]], progress: 1, downloaded: true }
        ]
    }

    function test_reports(data) {
        open()
        compare(status().updateProgress, 0)
        compare(text(), "Downloading update...")
        for (var i = 0; i < data.reports.length; ++i)
            KtApplication.downloadPart(data.reports[i][0], data.reports[i][1])
        compare(status().updateProgress, data.progress)
        verify(!isNaN(status().updateProgress))
        compare(status().updateDownloaded, data.downloaded)
        compare(text(), data.downloaded ? "Preparing update..." : "Downloading update...")
        var bar = findChild(status(), "progressBar")
        var track = findChild(status(), "progressTrack")
        fuzzyCompare(bar.width, findChild(status(), "progress").availableWidth * data.progress, 1)
        compare(bar.height, 25)
        compare(findChild(status(), "progress").height, 30)
        verify(Qt.colorEqual(bar.color, Colors.green))
        verify(Qt.colorEqual(track.color, Colors.scrollBar))
        verify(findChild(status(), "statusButtons").btnDisabled)
    }

    // The three states, then Confirm; pictures of each in both themes.
    function test_states_data() { return [ { tag: "dark" }, { tag: "light" } ] }

    function test_states(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        open()
        KtApplication.downloadPart(40, 100)
        shot("progress-downloading-" + data.tag)
        // Not closable: Escape and Return do nothing.
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        wait(400)
        compare(status().state, "Shown")
        KtApplication.downloadPart(100, 100)
        compare(text(), "Preparing update...")
        shot("progress-preparing-" + data.tag)
        tryCompare(status(), "updateDelayDone", true, 15000)
        compare(text(), "The application is ready to update. Click Confirm to close the application.")
        verify(!findChild(status(), "statusButtons").btnDisabled)
        shot("progress-ready-" + data.tag)
        keyClick(Qt.Key_Return)
        wait(400)
        compare(testCase.confirmed, 0)
        mouseClick(findChild(status(), "statusButtons"), 20, 15)
        tryCompare(status(), "state", "Hidden", 3000)
        tryCompare(testCase, "confirmed", 1, 3000)
        // Hidden, it starts again from nothing.
        compare(status().updateDownloaded, false)
        compare(status().updateProgress, 0)
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    // Cancel after the download: nothing runs, so nothing is aborted and no failure follows.
    function test_cancelAfterDownload() {
        open()
        KtApplication.downloadPart(100, 100)
        errorSpy.clear()
        var pair = findChild(status(), "statusButtons")
        mouseClick(pair, pair.width - 15, pair.height / 2)
        tryCompare(status(), "state", "Hidden", 15000)
        wait(500)
        compare(errorSpy.count, 0)
        compare(testCase.confirmed, 0)
    }

    function test_offer_data() {
        var many = []
        for (var i = 0; i < 40; ++i)
            many.push("Release note line " + (i + 1) + ": faster balances, clearer fees and steadier device connections.")
        many[2] = "Read <a href=\"https://example.com/first\">the release page</a> or <a href=\"https://example.com/second\">the notes</a>."
        return [
            { tag: "empty", notes: [], tall: false },
            { tag: "two lines", notes: ["Faster", "Safer"], tall: false },
            { tag: "long notes", notes: many, tall: true }
        ]
    }

    function test_offer(data) {
        var saved = KtThemes.selectedKey()
        var themes = data.tall ? ["dark", "light"] : ["dark"]
        for (var t = 0; t < themes.length; ++t) {
            verify(KtThemes.selectKey(themes[t]))
            var confirmed = []
            Globals.popupGeneric("updateAvailable", { "query": { "version": "9.1.0", "notes": data.notes }, "sequenced": true,
                                                      "confirmCallback": function(query) { confirmed.push(query.version) } })
            var offer = Globals.popups["updateAvailable"]
            tryCompare(offer, "state", "Shown", 3000)
            UT.drawnAndSettled(testCase, offer, "the offer")
            compare(offer.queryNotesJoined, data.notes.join("<br/>"))
            var view = findChild(offer, "notesView")
            var notes = findChild(offer, "queryNotes")
            compare(view.width, offer.popupWidth * 0.9)
            if (data.tall) {
                compare(view.height, 500)
                compare(notes.width, view.width - 5)
                // Only the first link takes the link colour.
                var colour = "<a style=\"color: " + Colors.menuMouseHover + "\""
                compare(offer.notesText.split(colour).length, 2)
                compare(offer.notesText.split("<a ").length, 3)
                shot("update-offer-long-" + themes[t])
            } else {
                compare(view.height, notes.height)
                compare(notes.width, view.width)
            }
            keyClick(Qt.Key_Return)
            tryCompare(offer, "state", "Hidden", 3000)
            tryVerify(function() { return confirmed.length === 1 }, 3000)
            compare(confirmed, ["9.1.0"])
            tryVerify(function() { return !Globals.popupActive }, 3000)
        }
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }
}
