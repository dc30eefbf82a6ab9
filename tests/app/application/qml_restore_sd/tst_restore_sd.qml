import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The microSD restore popup opened from the restore page of the real root window, on the device
// emulator whose card holds backups made through the program at set device times: the list newest
// first with the unnamed one named, the card missing or unreadable, a listing while the popup is
// hidden, the warning cancelled, the device's refusal, a restore answer the popup did not ask for,
// and the restore that brings the device's wallets back and ends on the locked screen with an
// alert that stays through the device's unplug and replug. Screenshots of the list, open and
// chosen, in both themes.
TestCase {
    id: testCase
    name: "RestoreSD"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property int device: -1
    property var shownTitles: []

    Component { id: mainComponent; Main {} }

    SignalSpy { id: backupSpy; target: KtApplication; signalName: "backupDataFinished" }
    SignalSpy { id: doneSpy; target: KtApplication; signalName: "availableBackupsDone" }
    SignalSpy { id: restoredSpy; target: KtApplication; signalName: "restoreDataFinished" }

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var request = Globals.currentPopup
            if (request && request.paramObject && request.paramObject.titleText)
                testCase.shownTitles = testCase.shownTitles.concat([request.paramObject.titleText])
        }
    }

    function popup(id) { return Globals.popups[id] }
    function sd() { return popup("restoreSD") }
    function shown(id) { return popup(id) !== undefined && popup(id).state === "Shown" }
    // A popup that keys or clicks go to is drawn (once the picture of the window behind it is taken)
    // and past the settle period; one that may be hidden again at once (the restore popup that finds
    // no readable card) is not waited for to be drawn.
    function waitShown(id, title, mayHideAtOnce) {
        UT.waitUntil(testCase, function() { return shown(id) && (title === undefined || popup(id).titleText === title) },
                     30000, function () { return id + " " + title + " (up: " + UT.shownPopups() + ")" })
        if (mayHideAtOnce)
            tryVerify(function() { return Globals.allowAnyKtButtons }, 15000, id + " settled")
        else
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

    function box() { return findChild(sd(), "restoreBox") }
    function restoreButton() { return findChild(sd(), "restoreButton") }
    function listedNames() {
        var out = []
        for (var i = 0; i < box().model.count; ++i)
            out.push(box().model.get(i).rawBackupName)
        return out
    }

    // A card backup under name with the device's clock at stamp (yyyyMMddhhmmss), confirmed on the
    // device, once the program has listed the card again.
    function makeCardBackup(stamp, name) {
        compare(emulator.run("clock " + stamp), "ok")
        compare(emulator.run("auto 1"), "ok")
        backupSpy.clear()
        doneSpy.clear()
        KtApplication.backup(device, KtInfo.BT_microSD, name)
        tryCompare(backupSpy, "count", 1, 30000)
        compare(backupSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        tryVerify(function() { return doneSpy.count >= 1 }, 30000)
        compare(emulator.run("auto -1"), "ok")
    }

    // The restore page, and the popup opened from its card tile, listed.
    function openPopup() {
        screens.unlocked.switchView("settings")
        var settings = UT.ofType(screens.unlocked, "Settings")
        tryCompare(settings, "visible", true, 3000)
        Globals.showSettings(Settings.DialogType.Preferences)
        Globals.showSettings(Settings.DialogType.RestoreDevice)
        var page = function() { return findChild(settings, "pageLoader").item }
        tryVerify(function() { return page() && UT.typeName(page()) === "KtRestore" }, 3000)
        doneSpy.clear()
        mouseClick(findChild(page(), "restoreSDTile"))
        waitShown("restoreSD", undefined, true)
    }

    function waitListed(count) {
        tryVerify(function() { return sd().backupsDone }, 30000)
        tryVerify(function() { return box().visible && box().model.count === count }, 10000, JSON.stringify(listedNames()))
    }

    function choose(name) {
        var names = listedNames()
        var row = names.indexOf(name)
        verify(row >= 0, JSON.stringify(names))
        box().currentIndex = row
        box().activated(row)
    }

    function clickRestore() {
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        mouseClick(restoreButton().children[0])
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        testCase.device = Globals.selectedDevice
        verify(device > 0)
        // Made out of order: the list orders them by time.
        makeCardBackup("20240301090000", "First")
        makeCardBackup("20240303090000", "")
        makeCardBackup("20240302090000", "Second")
        compare(KtApplication.availableBackups.length, 3)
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
        testCase.shownTitles = []
        restoredSpy.clear()
    }

    function cleanup() {
        if (box() && box().popup.visible)
            box().popup.close()
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        closeShown()
    }

    function test_1_listedNewestFirst() {
        openPopup()
        verify(findChild(sd(), "loadingText").visible || sd().backupsDone)
        waitListed(3)
        compare(listedNames(), ["(Unnamed Backup)", "Second", "First"])
        var times = []
        for (var i = 0; i < box().model.count; ++i)
            times.push(new Date(box().model.get(i).time).getDate())
        compare(times, [3, 2, 1])
        compare(box().inputModel.get(1).fileName.indexOf("bkp_20240302_090000_"), 0)
        verify(restoreButton().btnDisabled)
        verify(!findChild(sd(), "emptyText").visible)
        box().popup.open()
        tryVerify(function() { return box().popup.opened }, 5000)
        shotBothThemes("restore-sd-list-open")
        box().popup.close()
        choose("Second")
        verify(!restoreButton().btnDisabled)
        shotBothThemes("restore-sd-chosen")
        // Each opening starts without a choice.
        sd().actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        openPopup()
        waitListed(3)
        verify(restoreButton().btnDisabled)
    }

    function test_2_cardTroubleClosesWithItsAlert_data() {
        return [
            { tag: "no card", card: "off", title: "Missing SD Card", body: "An SD card was not detected." },
            { tag: "unreadable", card: "unreadable", title: "Reading MicroSD failed!",
              body: "Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly." }
        ]
    }

    function test_2_cardTroubleClosesWithItsAlert(data) {
        compare(emulator.run("card " + data.card), "ok")
        openPopup()
        waitShown("alert", data.title)
        compare(popup("alert").bodyText, data.body)
        verify(!shown("restoreSD"))
    }

    // A listing answered while the popup is hidden shows nothing; the next opening lists again.
    function test_3_listingWhileHidden() {
        compare(emulator.run("card off"), "ok")
        doneSpy.clear()
        KtApplication.rescanBackups(device)
        tryCompare(doneSpy, "count", 1, 30000)
        compare(doneSpy.signalArguments[0][0], KtInfo.EC_CONDITIONS_NOT_SATISFIED)
        wait(500)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(emulator.run("card on"), "ok")
        openPopup()
        waitListed(3)
        verify(doneSpy.count >= 1)
    }

    function test_4_warningCancelledSendsNothing() {
        openPopup()
        waitListed(3)
        choose("First")
        clickRestore()
        waitShown("confirm", "WARNING")
        compare(popup("confirm").bodyText,
                "Are you sure you want to restore your device?<br><b>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</b>")
        popup("confirm").actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        wait(300)
        compare(emulator.run("requests 22"), "0")
        // A restore answer the popup did not start is not its own.
        KtApplication.restoreDataFinished(KtInfo.EC_NO_ERROR, device, KtInfo.BT_host)
        wait(300)
        verify(!Globals.popupActive, UT.shownPopups())
        verify(screens.unlocked.visible)
    }

    function test_5_refusedOnTheDevice() {
        openPopup()
        waitListed(3)
        choose("First")
        clickRestore()
        waitShown("confirm", "WARNING")
        popup("confirm").actionConfirm()
        waitShown("alert", "Device action required")
        compare(popup("alert").bodyText, "Confirm restoration on your Kettara.")
        compare(popup("alert").closable, false)
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("refuse 9E01"), "ok")
        waitShown("alert", "ERROR")
        compare(popup("alert").bodyText, "You cancelled the action on your device.")
        verify(screens.unlocked.visible)
    }

    // The last: the device restored from the card comes back with the wallets it had at the
    // backup, and the program waits on its locked screen.
    function test_6_restoreEndsLocked() {
        var before = emulator.run("addresses BitCoin1")
        makeCardBackup("20240304090000", "Restore me")
        var added = emulator.run("addwallet BitCoin1 0 Later")
        verify(added.indexOf("error") < 0, added)
        verify(emulator.run("addresses BitCoin1") !== before)
        openPopup()
        waitListed(4)
        choose("Restore me")
        clickRestore()
        waitShown("confirm", "WARNING")
        popup("confirm").actionConfirm()
        waitShown("alert", "Device action required")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        tryCompare(restoredSpy, "count", 1, 30000)
        compare(restoredSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        waitShown("alert", "SUCCESSFUL RESTORE")
        compare(popup("alert").bodyText,
                "Your Kettara was successfully restored from the backup.<br><br>Please make sure to <b>use passwords and pins as they were at the point of the backup</b> used for this restore.")
        tryVerify(function() { return screens.locked.visible }, 10000)
        compare(emulator.run("addresses BitCoin1"), before)
        shotBothThemes("restore-sd-success")
        compare(emulator.run("unplug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 0 }, 20000)
        verify(shown("alert"), UT.shownPopups())
        compare(emulator.run("replug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000)
        tryVerify(function() { return screens.locked.inputArea.selectedDevice >= 0 }, 20000)
        verify(shown("alert"), UT.shownPopups())
        compare(popup("alert").titleText, "SUCCESSFUL RESTORE")
    }
}
