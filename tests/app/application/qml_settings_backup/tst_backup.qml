import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The backup page in the real root window, on the device emulator: the QR route to image files
// (the popup "saveQR", the name, the folder, the confirmation on the device) whose saved pages,
// read back code by code, carry the device's backup image of 13 and of 24 parts; the QR route to
// the printer, whose PDF pages carry it as well; the card route,
// whose backup is listed under its name and the device's time; the failures of both routes (no
// card, an unreadable card, a refusal, a time-out, a host backup without images, a late answer that
// is no longer waited for); the order of the view-only offer and the success on either route; and
// the save popup's choices. Screenshots of the page in both themes, the save popup and a saved page.
TestCase {
    id: testCase
    name: "BackupPage"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property int device: -1
    property var shownTitles: []

    Component { id: mainComponent; Main {} }

    Connections {
        target: Globals
        function onCurrentPopupChanged() {
            var request = Globals.currentPopup
            if (request && request.paramObject && request.paramObject.titleText)
                testCase.shownTitles = testCase.shownTitles.concat([request.paramObject.titleText])
        }
    }

    function screen() { return UT.ofType(screens.unlocked, "Settings") }
    function page() { return findChild(screen(), "pageLoader").item }
    function popup(id) { return Globals.popups[id] }
    function shown(id) { return popup(id) !== undefined && popup(id).state === "Shown" }
    function waitShown(id, title) {
        UT.waitUntil(testCase, function() { return shown(id) && (title === undefined || popup(id).titleText === title) },
                     30000, function () { return id + " " + title + " (up: " + UT.shownPopups() + ")" })
        UT.drawnAndSettled(testCase, popup(id), id)
    }
    function waitAlert(title) { waitShown("alert", title) }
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
    function clickButton(popupId, name) {
        tryVerify(function() { return Globals.allowAnyKtButtons }, 5000)
        mouseClick(findChild(popup(popupId), name))
    }
    function shot(name) {
        UT.shot(testCase, screens.window, name + "-" + KtThemes.selectedKey())
    }
    function shotBothThemes(name) {
        var theme = KtThemes.selectedKey()
        KtThemes.selectKey("dark")
        shot(name)
        KtThemes.selectKey("light")
        shot(name)
        KtThemes.selectKey(theme)
    }

    // A fresh backup page (the page before it destroyed).
    function openPage() {
        screens.unlocked.switchView("settings")
        tryCompare(screen(), "visible", true, 3000)
        Globals.showSettings(Settings.DialogType.Preferences)
        Globals.showSettings(Settings.DialogType.BackupDevice)
        tryVerify(function() { return page() && UT.typeName(page()) === "KtBackup" }, 3000)
    }

    // The QR route to image files up to the device's confirmation.
    function startImageBackup(name, folder) {
        var dialog = findChild(page(), "fileDialog")
        // The folder the dialog opens in is the one the user takes (a fresh page's dialog starts
        // where it is told).
        dialog.currentFolder = "file://" + folder
        mouseClick(findChild(page(), "backupQRTile"))
        waitShown("saveQR")
        clickButton("saveQR", "imagesButton")
        waitShown("inputGeneric", "Backup name")
        compare(popup("inputGeneric").queryString, "KettaraBackup")
        popup("inputGeneric").actionConfirm(name)
        tryVerify(function() { return dialog.visible }, 5000)
        compare(String(dialog.currentFolder), "file://" + folder)
        dialog.accept()
        tryVerify(function() { return shownTitles.indexOf("DEVICE ACTION REQUIRED") >= 0 }, 20000)
    }

    // The backup image the device hands out now: { length, sha256 }.
    function deviceImage() {
        var answer = emulator.run("backupimage").split(" ")
        return { "length": Number(answer[0]), "sha256": answer[1] }
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("clock 20240315101530"), "ok")
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        testCase.device = Globals.selectedDevice
        verify(device > 0)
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
        Globals.viewOnlyDeviceID = -1
        testCase.shownTitles = []
        openPage()
    }

    function cleanup() {
        var dialog = page() ? findChild(page(), "fileDialog") : null
        if (dialog && dialog.visible)
            dialog.reject()
        emulator.run("card on")
        emulator.run("backupstatus 9000")
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        closeShown()
        Globals.viewOnlyDeviceID = -1
    }

    function test_1_pageAndSavePopup() {
        shotBothThemes("backup-page")
        mouseClick(findChild(page(), "backupQRTile"))
        waitShown("saveQR")
        verify(findChild(popup("saveQR"), "message").text.indexOf("Warning: any existing files will be overwritten!") > 0)
        compare(findChild(popup("saveQR"), "printButton").visible, KtApplication.printerAvailable())
        shotBothThemes("save-popup")
        // Cancel ends the flow: nothing reaches the device.
        clickButton("saveQR", "cancelButton")
        tryVerify(function() { return !Globals.popupActive }, 5000)
        compare(emulator.run("pending"), "0")
    }

    function test_2_namePopupCancelledStartsNothing() {
        mouseClick(findChild(page(), "backupQRTile"))
        waitShown("saveQR")
        clickButton("saveQR", "imagesButton")
        waitShown("inputGeneric", "Backup name")
        popup("inputGeneric").actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        verify(!findChild(page(), "fileDialog").visible)
        compare(emulator.run("pending"), "0")
    }

    function test_3_savedPagesCarryTheBackup_data() {
        return [
            { tag: "13 parts", parts: 13, name: "Main", base: "Main" },
            { tag: "24 parts, empty name", parts: 24, name: "", base: "KettaraBackup" }
        ]
    }

    function test_3_savedPagesCarryTheBackup(data) {
        // The device's data padded to the parts asked for (256 bytes a part).
        var target = data.parts * 256 - 128
        var before = deviceImage().length
        verify(before < target, before)
        compare(emulator.run("pad " + (target - before - 40)), "ok")
        var image = deviceImage()
        compare(Math.ceil(image.length / 256), data.parts)

        var folder = qrPages.newFolder()
        startImageBackup(data.name, folder)
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("Backup Successful")
        compare(popup("alert").bodyText, "Your backup completed successfully.")
        verify(shownTitles.indexOf("GENERATING BACKUP") >= 0, shownTitles)
        var pages = Math.ceil(data.parts / 12)
        var names = []
        for (var p = 0; p < pages; ++p)
            names.push(data.base + "_" + p + "-" + pages + ".png")
        compare(qrPages.files(folder), names)
        var parts = []
        for (p = 0; p < pages; ++p) {
            var read = qrPages.readPage(folder + "/" + names[p], Math.min(12, data.parts - 12 * p))
            verify(read.ok, read.error)
            parts = parts.concat(read.parts)
        }
        var oracle = qrPages.oracle(parts)
        verify(oracle.summary.indexOf("kind=1 count=" + data.parts + " ") === 0, oracle.summary)
        verify(/magic=ok checks=ok set=ok$/.test(oracle.summary), oracle.summary)
        compare(oracle.length, image.length)
        compare(oracle.sha256, image.sha256)
    }

    // The print route (offered when the system lists a printer; chosen here as "Print" does): the
    // print dialog answered by printing to a PDF file, whose pages carry the device's backup.
    function test_3b_printedPagesCarryTheBackup() {
        var image = deviceImage()
        var parts = Math.ceil(image.length / 256)
        verify(parts > 12, parts)
        var pdf = qrPages.newFolder() + "/backup.pdf"
        mouseClick(findChild(page(), "backupQRTile"))
        waitShown("saveQR")
        qrPages.printToPdf(pdf)
        popup("saveQR").choosePrint()
        tryVerify(function() { return shownTitles.indexOf("DEVICE ACTION REQUIRED") >= 0 }, 20000)
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("Backup Successful")
        compare(popup("alert").bodyText, "Your backup completed successfully.")
        var read = qrPages.readPdf(pdf, parts)
        verify(read.ok, read.error)
        compare(read.pages, Math.ceil(parts / 12))
        var oracle = qrPages.oracle(read.parts)
        verify(oracle.summary.indexOf("kind=1 count=" + parts + " ") === 0, oracle.summary)
        verify(/magic=ok checks=ok set=ok$/.test(oracle.summary), oracle.summary)
        compare(oracle.length, image.length)
        compare(oracle.sha256, image.sha256)
    }

    function test_4_cardBackupIsListedWithItsNameAndTime() {
        mouseClick(findChild(page(), "backupSDTile"))
        waitShown("inputGeneric", "Backup name")
        compare(popup("inputGeneric").queryString, "")
        popup("inputGeneric").actionConfirm("Main")
        waitAlert("DEVICE ACTION REQUIRED")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        waitAlert("Backup Successful")
        verify(popup("alert").bodyText.indexOf("Please remove the MicroSD card from the Kettara") > 0)
        tryVerify(function() {
            var list = KtApplication.availableBackups
            for (var i = 0; i < list.length; ++i) {
                if (list[i].name === "Main")
                    return true
            }
            return false
        }, 20000)
        var list = KtApplication.availableBackups
        for (var i = 0; i < list.length; ++i) {
            if (list[i].name === "Main") {
                compare(list[i].fileName, "bkp_20240315_101530_2yimSD.kbk")
                compare(list[i].time.getTime(), new Date(2024, 2, 15, 10, 15, 30).getTime())
            }
        }
    }

    function test_5_failures_data() {
        return [
            { tag: "no card", route: "card", setUp: "card off", code: 0x6985,
              text: "The SD card could not be found. Please check that the SD card is properly inserted." },
            { tag: "unreadable card", route: "card", setUp: "card unreadable", code: 0x6983,
              text: "Kettara cannot write to the SD card because it is improperly formatted" },
            { tag: "card refused", route: "card", answer: "refuse 9E01", code: 0x9E01,
              text: "You cancelled the action on your device." },
            { tag: "card timed out", route: "card", answer: "refuse 6401", code: 0x6401,
              text: "You took too long to confirm the action on your device." },
            { tag: "QR refused", route: "qr", answer: "refuse 9E01", code: 0x9E01,
              text: "You cancelled the action on your device." },
            { tag: "QR timed out", route: "qr", answer: "refuse 6401", code: 0x6401,
              text: "You took too long to confirm the action on your device." },
            { tag: "QR status", route: "qr", setUp: "backupstatus 6985", answer: "confirm", code: 0x6985,
              text: "The SD card could not be found." }
        ]
    }

    function test_5_failures(data) {
        if (data.setUp)
            compare(emulator.run(data.setUp), "ok")
        var folder = qrPages.newFolder()
        if (data.route === "card") {
            mouseClick(findChild(page(), "backupSDTile"))
            waitShown("inputGeneric", "Backup name")
            popup("inputGeneric").actionConfirm("Failing")
            // (A card the device cannot use is answered at once: the alert may be gone already.)
            tryVerify(function() { return shownTitles.indexOf("DEVICE ACTION REQUIRED") >= 0 }, 20000)
        } else {
            startImageBackup("Failing", folder)
        }
        if (data.answer) {
            compare(emulator.run("wait 1 20000"), "ok")
            compare(emulator.run(data.answer), "ok")
        }
        waitAlert("Backup Failed")
        compare(popup("alert").bodyText,
                "Your backup failed with an error: " + Globals.parseError(data.code, "onBackupDataFinished"))
        verify(popup("alert").bodyText.indexOf(data.text) > 0, popup("alert").bodyText)
        verify(shownTitles.indexOf("GENERATING BACKUP") < 0, shownTitles)
        compare(qrPages.files(folder), [])
    }

    // The page takes the answer of its own request only: none while it waits for none, and one of
    // no images counts as a failure.
    function test_6_answersThePageDidNotAskFor() {
        KtApplication.backupDataFinished(KtInfo.EC_NO_ERROR, device, KtInfo.BT_host, 3)
        wait(500)
        verify(!Globals.popupActive, UT.shownPopups())
        var folder = qrPages.newFolder()
        startImageBackup("Empty", folder)
        compare(emulator.run("wait 1 20000"), "ok")
        KtApplication.backupDataFinished(KtInfo.EC_NO_ERROR, device + 1, KtInfo.BT_host, 3)
        wait(300)
        compare(popup("alert").titleText, "DEVICE ACTION REQUIRED")
        KtApplication.backupDataFinished(KtInfo.EC_NO_ERROR, device, KtInfo.BT_host, 0)
        waitAlert("Backup Failed")
        compare(popup("alert").bodyText,
                "Your backup failed with an error: " + Globals.parseError(KtInfo.EC_WRONG_DATA, "onBackupDataFinished"))
        closeShown()
        // The device's own answer comes when it is no longer waited for.
        compare(emulator.run("confirm"), "ok")
        wait(2000)
        verify(!Globals.popupActive, UT.shownPopups())
        compare(qrPages.files(folder), [])
    }

    function test_7_viewOnlyOfferOrder_data() {
        return [
            { tag: "card: success, then the offer", route: "card",
              order: ["Backup Successful", "Update View only device?"] },
            { tag: "QR: the offer, then success", route: "qr",
              order: ["Update View only device?", "Backup Successful"] }
        ]
    }

    function test_7_viewOnlyOfferOrder(data) {
        Globals.viewOnlyDeviceID = 5
        compare(emulator.run("auto 1"), "ok")
        if (data.route === "card") {
            mouseClick(findChild(page(), "backupSDTile"))
            waitShown("inputGeneric", "Backup name")
            popup("inputGeneric").actionConfirm("Offer")
        } else {
            startImageBackup("Offer", qrPages.newFolder())
        }
        var first = data.order[0] === "Backup Successful" ? "alert" : "confirm"
        var second = first === "alert" ? "confirm" : "alert"
        waitShown(first, data.order[0])
        if (first === "confirm") {
            shotBothThemes("viewonly-offer")
            popup("confirm").actionCancel()
        } else {
            popup("alert").actionConfirm()
        }
        waitShown(second, data.order[1])
        var seen = shownTitles.filter(function(t) { return data.order.indexOf(t) >= 0 })
        compare(seen, data.order)
        if (second === "confirm") {
            popup("confirm").actionConfirm()
            waitShown("newGlobalPin", "New password")
            compare(popup("newGlobalPin").query.isForReadOnly, true)
            compare(popup("newGlobalPin").query.deviceId, Globals.selectedDeviceID)
        }
    }
}
