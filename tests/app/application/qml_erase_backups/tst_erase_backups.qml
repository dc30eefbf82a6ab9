import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The backup erasure page of the settings screen in the real root window, on the device emulator
// whose card holds seven backups made through the program at set device times: newest first with
// the unnamed one named, ticks and their count on the erase button, the timed confirmation and its
// cancel, the device's refusal, a partial failure (a ticked backup taken off the card before the
// erasure), a whole erasure, ticks gone after a re-listing, an answer the page did not ask for,
// and the card missing. Screenshots of the page listed and ticked in both themes.
TestCase {
    id: testCase
    name: "EraseBackups"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property int device: -1

    Component { id: mainComponent; Main {} }

    SignalSpy { id: backupSpy; target: KtApplication; signalName: "backupDataFinished" }
    SignalSpy { id: doneSpy; target: KtApplication; signalName: "availableBackupsDone" }
    SignalSpy { id: erasedSpy; target: KtApplication; signalName: "backupsErased" }

    function screen() { return UT.ofType(screens.unlocked, "Settings") }
    function page() { return findChild(screen(), "pageLoader").item }
    function popup(id) { return Globals.popups[id] }
    function shown(id) { return popup(id) !== undefined && popup(id).state === "Shown" }
    function waitShown(id, title) {
        UT.waitUntil(testCase, function() { return shown(id) && (title === undefined || popup(id).titleText === title) },
                     30000, function () { return id + " " + title + " (up: " + UT.shownPopups() + ")" })
        UT.drawnAndSettled(testCase, popup(id), id)
    }
    function closeShown() {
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
    function shot(name) { UT.shot(testCase, screens.window, name + "-" + KtThemes.selectedKey()) }
    function shotBothThemes(name) {
        var theme = KtThemes.selectedKey()
        KtThemes.selectKey("dark")
        shot(name)
        KtThemes.selectKey("light")
        shot(name)
        KtThemes.selectKey(theme)
    }

    function makeCardBackup(stamp, name) {
        compare(emulator.run("clock " + stamp), "ok")
        compare(emulator.run("auto 1"), "ok")
        backupSpy.clear()
        KtApplication.backup(device, KtInfo.BT_microSD, name)
        tryCompare(backupSpy, "count", 1, 30000)
        compare(backupSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        compare(emulator.run("auto -1"), "ok")
    }

    // A fresh erasure page (the one before it destroyed), listed.
    function openPage(expectListed) {
        screens.unlocked.switchView("settings")
        tryCompare(screen(), "visible", true, 3000)
        Globals.showSettings(Settings.DialogType.Preferences)
        doneSpy.clear()
        Globals.showSettings(Settings.DialogType.RemoveBackups)
        tryVerify(function() { return page() && UT.typeName(page()) === "KtRemoveBackup" }, 3000)
        if (expectListed !== false)
            tryVerify(function() { return page().backupsDone }, 30000)
    }

    function list() { return findChild(page(), "backupList") }
    function row(i) {
        var item = null
        tryVerify(function() { item = findChild(list(), "backupRow" + i); return item !== null }, 5000)
        return item
    }
    function rowNames() {
        var out = []
        for (var i = 0; i < list().count; ++i)
            out.push(findChild(row(i), "chkBox").label)
        return out
    }
    function eraseButton() { return findChild(page(), "removeBackup") }
    function tick(i, onBackground) {
        var r = row(i)
        mouseClick(onBackground ? findChild(r, "timeText") : findChild(r, "chkBox"))
    }
    function fileOf(i) { return page().removeThisFiles[i] }

    // The erase button pressed, its timed confirmation waited out and confirmed: the device then
    // asks the user.
    function confirmErase() {
        var clicked = Date.now()
        mouseClick(eraseButton())
        waitShown("confirm", "Confirm")
        compare(popup("confirm").timedConfirm, true)
        var counting = UT.find(popup("confirm"), function(c) { return c.buttonTimerSeconds !== undefined && c.buttonTimerSeconds > 0 })
        verify(counting !== null, "no countdown")
        // Counting down from 3 in whole seconds, which start after the click: the button is held for
        // all three of them (a coarse timer may tick a twentieth of its second early). The ticks keep
        // to the countdown's start, so one seen late (under load) is followed by the next one sooner.
        var first = counting.buttonTimerSeconds
        verify(first <= 3, first)
        verify(counting.btnText.indexOf(" (" + first + ")") > 0, counting.btnText)
        tryVerify(function() { return counting.buttonTimerSeconds === 0 }, 10000)
        verify(Date.now() - clicked >= 3000 - 150, Date.now() - clicked)
        popup("confirm").actionConfirm()
        waitShown("alert", "Device action required")
        compare(popup("alert").bodyText, "Confirm removing backup(s) on your Kettara.")
        compare(popup("alert").closable, false)
        compare(emulator.run("wait 1 20000"), "ok")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        testCase.device = Globals.selectedDevice
        verify(device > 0)
        var names = ["Mon", "", "Wed", "Thu", "Fri", "Sat", "Sun"]
        for (var i = 0; i < names.length; ++i)
            makeCardBackup("2024030" + [4, 1, 6, 2, 7, 3, 5][i] + "120000", names[i])
        tryVerify(function() { return KtApplication.availableBackups.length === 7 }, 30000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        emulator.run("auto -1")
        emulator.run("card on")
        emulator.run("requests clear")
        erasedSpy.clear()
    }

    function cleanup() {
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        closeShown()
    }

    function test_1_listedNewestFirst() {
        openPage()
        compare(findChild(page(), "title").text, "Please choose which backups do you wish to erase:")
        verify(!findChild(page(), "loadingText").visible)
        compare(list().count, 7)
        // Made on 4, 1, 6, 2, 7, 3 and 5 March.
        compare(rowNames(), ["Fri", "Wed", "Sun", "Mon", "Sat", "Thu", "(Unnamed Backup)"])
        compare(findChild(row(0), "timeText").text,
                new Date(2024, 2, 7, 12, 0, 0).toLocaleString(Qt.locale(), Locale.ShortFormat))
        compare(eraseButton().btnText, "Erase 0 of 7 backup(s)")
        verify(eraseButton().btnDisabled)
        shotBothThemes("erase-listed")
    }

    function test_2_ticksCountedAndCleared() {
        openPage()
        tick(0, false)
        tick(2, true)
        tick(6, false)
        compare(eraseButton().btnText, "Erase 3 of 7 backup(s)")
        verify(!eraseButton().btnDisabled)
        compare(page().removeThisFiles.length, 3)
        compare(page().removeThisFiles[2].indexOf("bkp_20240301_120000"), 0)
        shotBothThemes("erase-ticked")
        // A second click on a ticked row unticks it.
        tick(2, true)
        compare(eraseButton().btnText, "Erase 2 of 7 backup(s)")
        mouseClick(findChild(page(), "cancelButton"))
        compare(eraseButton().btnText, "Erase 0 of 7 backup(s)")
        verify(eraseButton().btnDisabled)
        compare(findChild(row(0), "chkBox").checked, false)
    }

    // Cancelling the confirmation, and the device's refusal, both clear the ticks and erase nothing.
    function test_3_cancelAndRefusalClearTicks_data() {
        return [ { tag: "confirmation cancelled", refuse: false }, { tag: "refused on the device", refuse: true } ]
    }

    function test_3_cancelAndRefusalClearTicks(data) {
        openPage()
        tick(1, false)
        tick(3, false)
        compare(eraseButton().btnText, "Erase 2 of 7 backup(s)")
        if (data.refuse) {
            confirmErase()
            compare(emulator.run("refuse 9E01"), "ok")
            waitShown("alert", "CANCELLED")
            compare(popup("alert").bodyText, "Action was cancelled on your device.")
        } else {
            mouseClick(eraseButton())
            waitShown("confirm", "Confirm")
            compare(popup("confirm").bodyText,
                    "ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? <br><br>This operation can not be undone!")
            popup("confirm").actionCancel()
            tryVerify(function() { return !Globals.popupActive }, 5000)
            compare(emulator.run("requests 25"), "0")
        }
        compare(eraseButton().btnText, "Erase 0 of 7 backup(s)")
        compare(page().removeThisFiles, [])
        compare(findChild(row(1), "chkBox").checked, false)
        compare(KtApplication.availableBackups.length, 7)
    }

    // A ticked backup taken off the card before the erasure: the rest goes, the missing one is
    // named with its time, and the re-listing leaves no ticks.
    function test_4_partialFailureNamesTheMissingOne() {
        openPage()
        tick(5, false)
        tick(6, false)
        var gone = fileOf(1)
        var info = KtApplication.backupNameToInfo(gone)
        compare(info.name, "")
        compare(emulator.run("card remove " + gone), "ok")
        doneSpy.clear()
        confirmErase()
        compare(emulator.run("confirm"), "ok")
        waitShown("alert", "ERROR")
        compare(popup("alert").bodyText,
                "Failed to delete the following backups:<br>(Unnamed Backup) (" + String(info.time) + ")")
        tryVerify(function() { return doneSpy.count >= 1 && list().count === 5 }, 30000)
        compare(rowNames(), ["Fri", "Wed", "Sun", "Mon", "Sat"])
        compare(eraseButton().btnText, "Erase 0 of 5 backup(s)")
        compare(page().numRemoved, 0)
    }

    function test_5_erasedAndListedAgain() {
        openPage()
        compare(list().count, 5)
        tick(0, false)
        confirmErase()
        compare(emulator.run("confirm"), "ok")
        waitShown("alert", "SUCCESS")
        compare(popup("alert").bodyText, "All selected backups erased successfully.")
        tryVerify(function() { return list().count === 4 }, 30000)
        compare(rowNames(), ["Wed", "Sun", "Mon", "Sat"])
        compare(eraseButton().btnText, "Erase 0 of 4 backup(s)")
    }

    // A re-listing rebuilds the rows unticked, and the count and files with them; an erasure
    // answer the page did not ask for shows nothing.
    function test_6_relistingClearsTicks() {
        openPage()
        tick(0, false)
        tick(1, false)
        compare(eraseButton().btnText, "Erase 2 of 4 backup(s)")
        doneSpy.clear()
        KtApplication.rescanBackups(device)
        tryCompare(doneSpy, "count", 1, 30000)
        tryCompare(page(), "numRemoved", 0, 5000)
        compare(page().removeThisFiles, [])
        verify(eraseButton().btnDisabled)
        KtApplication.backupsErased(KtInfo.EC_NO_ERROR, device, {})
        wait(300)
        verify(!Globals.popupActive, UT.shownPopups())
    }

    function test_7_noCard() {
        compare(emulator.run("card off"), "ok")
        openPage()
        waitShown("alert", "Missing SD Card")
        compare(popup("alert").bodyText, "An SD card was not detected.")
        compare(findChild(page(), "title").text, "No backups found.")
        compare(eraseButton().btnText, "Erase 0 of 0 backup(s)")
        verify(eraseButton().btnDisabled)
    }
}
