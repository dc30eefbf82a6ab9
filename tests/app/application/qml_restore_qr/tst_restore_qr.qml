import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The QR restore popup opened from the restore page of the real root window, on the device
// emulator. Parts drawn by libqrencode reach it as image files through "Import Image" and as camera
// frames pushed into its video output's sink (Xvfb has no camera; for the missing-parts view the
// selector is handed a stand-in camera list). Checked: the count, the grid of missing parts and its
// border, parts that change nothing (a repeat, another series, a damaged one), the grid's rows of
// eight, a new opening starting empty, the no-camera view, the device's refusal, an answer the
// popup did not ask for, and the device restored from its own QR backup, ending on the locked
// screen. Screenshots without a camera, at 2/5 and complete, in both themes.
TestCase {
    id: testCase
    name: "RestoreQR"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property int device: -1

    Component { id: mainComponent; Main {} }

    SignalSpy { id: backupSpy; target: KtApplication; signalName: "backupDataFinished" }
    SignalSpy { id: restoredSpy; target: KtApplication; signalName: "restoreDataFinished" }
    SignalSpy { id: imagesSpy; signalName: "imagesAdded" }

    // One camera that the host never runs: its format is refused (null), as hosts ignore it.
    QtObject {
        id: standInCameras
        property var videoInputs: [{ "description": "Stand-in camera" }]
        property var defaultVideoInput: videoInputs[0]
    }
    QtObject {
        id: noFormat
        function optimalFormat(device, width) { return null }
    }

    // A part of the device's backup as a page shows it: modules of 8 pixels on white with a quiet
    // zone (the provider's picture has one pixel per module).
    Component {
        id: grabbedImage
        Rectangle {
            property alias source: code.source
            property alias status: code.status
            color: "white"
            width: code.width + 80
            height: code.height + 80
            Image {
                id: code
                cache: false
                smooth: false
                width: implicitWidth * 8
                height: implicitHeight * 8
                anchors.centerIn: parent
            }
        }
    }

    function popup(id) { return Globals.popups[id] }
    function qr() { return popup("restoreQR") }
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
        tryVerify(function() { return !Globals.popupActive }, 15000)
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

    function processor() { return findChild(qr(), "backupProcessor") }
    function area() { return qr().cameraArea }
    function grid() { return findChild(qr(), "gridView") }
    function count() { return findChild(qr(), "importCount").text }
    function missing() {
        var out = []
        var model = grid().model
        for (var i = 0; i < model.rowCount(); ++i)
            out.push(model.itemObject(i, ["partNumber"]).partNumber)
        return out
    }

    // The restore page, and the popup opened from its QR tile with its camera area made.
    function openPopup(withCamera) {
        screens.unlocked.switchView("settings")
        var settings = UT.ofType(screens.unlocked, "Settings")
        tryCompare(settings, "visible", true, 9000)
        Globals.showSettings(Settings.DialogType.Preferences)
        Globals.showSettings(Settings.DialogType.RestoreDevice)
        var page = function() { return findChild(settings, "pageLoader").item }
        tryVerify(function() { return page() && UT.typeName(page()) === "KtRestore" }, 9000)
        mouseClick(findChild(page(), "restoreQRTile"))
        waitShown("restoreQR")
        tryVerify(function() { return area() !== null && area() !== undefined }, 30000)
        imagesSpy.target = area().filter
        if (withCamera) {
            area().selector.cameraFilter = noFormat
            area().selector.devices = standInCameras
            tryVerify(function() { return qr().cameraExists }, 15000)
        }
    }

    // Image files through the popup's import, once the filter has read them all.
    function importFiles(files) {
        imagesSpy.clear()
        qr().importImages(files)
        tryVerify(function() {
            return imagesSpy.count > 0 && imagesSpy.signalArguments[imagesSpy.count - 1][0] === files.length - 1
        }, 30000, "images read: " + imagesSpy.count)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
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
        emulator.run("requests clear")
        restoredSpy.clear()
    }

    function cleanup() {
        var dialog = findChild(qr(), "imageImportFileDialog")
        if (dialog && dialog.visible)
            dialog.reject()
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        closeShown()
    }

    // Xvfb has no camera: the popup says so, and the import still collects a whole backup.
    function test_1_noCameraImportCompletes() {
        openPopup(false)
        verify(!qr().cameraExists)
        var text = findChild(qr(), "noCameraText")
        // The camera list is read as the popup shows: the note follows once it is in.
        tryVerify(function () { return text.visible }, 15000, "the no-camera note")
        compare(text.text, "Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.")
        verify(!findChild(qr(), "missingSegments").visible)
        verify(findChild(qr(), "restoreButton").btnDisabled)
        shotBothThemes("restore-qr-no-camera")
        mouseClick(findChild(qr(), "importImageButton"))
        var dialog = findChild(qr(), "imageImportFileDialog")
        tryVerify(function() { return dialog.visible }, 15000)
        compare(dialog.title, "Please choose a file containing QR Codes")
        dialog.reject()
        var series = qrParts.newSeries(3, 11)
        importFiles([qrParts.partFile(series, 3), qrParts.partFile(series, 1), qrParts.partFile(series, 2)])
        tryVerify(function() { return processor().complete }, 30000)
        compare(qrParts.hex(processor().backupData()), qrParts.dataHex(series))
        verify(!findChild(qr(), "restoreButton").btnDisabled)
        // The list of missing parts empties with the window's next layout.
        tryVerify(function() { return findChild(qr(), "importImageButton").btnDisabled }, 5000)
    }

    function test_2_missingPartsShown() {
        openPopup(true)
        var hint = UT.find(qr(), function(c) { return c.objectName === "hintText" })
        verify(hint.visible)
        compare(findChild(qr(), "missingSegments").border.color, Colors.popupSeperatorColor)
        var series = qrParts.newSeries(5, 21)
        importFiles([qrParts.partFile(series, 2), qrParts.partFile(series, 4)])
        tryCompare(processor(), "size", 5, 30000)
        tryVerify(function() { return count() === "SUCCESSFULLY IMPORTED 2/5" && grid().count === 3 }, 15000, count())
        compare(missing(), [1, 3, 5])
        compare(grid().count, 3)
        compare(findChild(qr(), "missingSegments").border.color, Colors.missingSegmentBorder)
        verify(!hint.visible)
        shotBothThemes("restore-qr-2of5")

        // A repeat, a part of another series and a damaged part change nothing.
        var other = qrParts.newSeries(5, 22)
        importFiles([qrParts.partFile(series, 2), qrParts.partFile(other, 1), qrParts.damagedFile(series, 3)])
        compare(count(), "SUCCESSFULLY IMPORTED 2/5")
        compare(missing(), [1, 3, 5])

        // Camera frames reach the same collection.
        verify(qrParts.showOnSink(area().output.videoSink, series, 3))
        tryVerify(function() { return count() === "SUCCESSFULLY IMPORTED 3/5" }, 20000, count())
        compare(missing(), [1, 5])
        importFiles([qrParts.partFile(series, 1), qrParts.partFile(series, 5)])
        tryVerify(function() { return processor().complete }, 30000)
        tryVerify(function() { return count() === "SUCCESSFULLY IMPORTED 5/5" }, 15000, count())
        compare(grid().count, 0)
        verify(UT.find(qr(), function(c) { return c.objectName === "doneText" }).visible)
        compare(findChild(qr(), "missingSegments").border.color, Colors.coolgreen)
        shotBothThemes("restore-qr-complete")
    }

    function test_3_tenMissingWrapAfterEight() {
        openPopup(true)
        var series = qrParts.newSeries(12, 31)
        importFiles([qrParts.partFile(series, 1), qrParts.partFile(series, 12)])
        tryVerify(function() { return grid().count === 10 }, 30000)
        compare(missing(), [2, 3, 4, 5, 6, 7, 8, 9, 10, 11])
        // The grid makes and places its cells with the window's next layout.
        verify(quickFrames.next(grid()))
        var first = grid().itemAtIndex(0)
        var eighth = grid().itemAtIndex(7)
        var ninth = grid().itemAtIndex(8)
        compare(eighth.y, first.y)
        verify(ninth.y > first.y, ninth.y)
        compare(ninth.x, first.x)
    }

    function test_4_reopeningStartsEmpty() {
        openPopup(true)
        var series = qrParts.newSeries(4, 41)
        importFiles([qrParts.partFile(series, 1)])
        tryCompare(processor(), "size", 4, 30000)
        qr().actionCancel()
        tryVerify(function() { return !Globals.popupActive }, 15000)
        openPopup(true)
        compare(processor().size, 0)
        compare(grid().count, 0)
        verify(UT.find(qr(), function(c) { return c.objectName === "hintText" }).visible)
    }

    // A complete backup refused on the device; an answer the popup did not ask for is ignored.
    function test_5_refusedOnTheDevice() {
        KtApplication.restoreDataFinished(KtInfo.EC_NO_ERROR, device, KtInfo.BT_microSD)
        wait(300)
        verify(!Globals.popupActive, UT.shownPopups())
        openPopup(false)
        var series = qrParts.newSeries(2, 51)
        importFiles([qrParts.partFile(series, 1), qrParts.partFile(series, 2)])
        tryVerify(function() { return processor().complete }, 30000)
        mouseClick(findChild(qr(), "restoreButton"))
        waitShown("confirm", "WARNING")
        compare(popup("confirm").bodyText,
                "Are you sure you want to restore your device?<br><b>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</b>")
        popup("confirm").actionConfirm()
        waitShown("alert", "Device action required")
        compare(popup("alert").bodyText, "Confirm restoration on your Kettara.")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("refuse 9E01"), "ok")
        waitShown("alert", "ERROR")
        compare(popup("alert").bodyText, "You cancelled the action on your device.")
        verify(screens.unlocked.visible)
    }

    // The device's own QR backup, its pictures saved as files and imported: the restore brings
    // its wallets back as they were at the backup. The last test: it ends locked.
    function test_6_restoredFromItsOwnBackup() {
        var before = emulator.run("addresses BitCoin1")
        compare(emulator.run("auto 1"), "ok")
        backupSpy.clear()
        KtApplication.backup(device, KtInfo.BT_host)
        tryCompare(backupSpy, "count", 1, 30000)
        compare(backupSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        var images = backupSpy.signalArguments[0][3]
        verify(images > 0, images)
        compare(emulator.run("auto -1"), "ok")
        var files = []
        for (var i = 0; i < images; ++i) {
            var picture = createTemporaryObject(grabbedImage, screens.window.contentItem,
                                                { "source": "image://backup/" + i, "z": -1 })
            tryCompare(picture, "status", Image.Ready, 30000)
            var path = qrParts.filePath("device-" + i + ".png")
            var saved = false
            picture.grabToImage(function(r) { saved = r.saveToFile(path) })
            tryVerify(function() { return saved }, 15000)
            files.push("file://" + path)
        }
        var added = emulator.run("addwallet BitCoin1 0 Later")
        verify(added.indexOf("error") < 0, added)
        verify(emulator.run("addresses BitCoin1") !== before)

        openPopup(false)
        importFiles(files)
        for (i = 0; i < imagesSpy.count; ++i)
            verify(imagesSpy.signalArguments[i][2], "no code in picture " + imagesSpy.signalArguments[i][0])
        tryVerify(function() { return processor().complete }, 30000)
        mouseClick(findChild(qr(), "restoreButton"))
        waitShown("confirm", "WARNING")
        popup("confirm").actionConfirm()
        waitShown("alert", "Device action required")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        tryCompare(restoredSpy, "count", 1, 60000)
        compare(restoredSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        waitShown("alert", "SUCCESSFUL RESTORE")
        tryVerify(function() { return screens.locked.visible }, 30000)
        compare(emulator.run("addresses BitCoin1"), before)
        compare(emulator.run("unplug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 0 }, 20000)
        compare(emulator.run("replug"), "ok")
        tryVerify(function() { return KtDevices.rowCount() === 1 }, 20000)
        verify(shown("alert"), UT.shownPopups())
        compare(popup("alert").titleText, "SUCCESSFUL RESTORE")
    }
}
