import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The settings import page from QR codes, in the real root window on the device emulator without a
// camera: the scan view shows the no-camera frame and the hint, "Load from image" and Cancel; the
// codes the settings export popup shows, saved as pictures and loaded one by one, are counted
// (a part loaded twice counts and flashes once), complete the series and lead to the kinds view,
// whose import succeeds; Cancel and a new scan start without parts.
TestCase {
    id: testCase
    name: "ImportQR"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property var imported: []

    Component { id: mainComponent; Main {} }

    SignalSpy { id: blinkSpy; signalName: "_blink" }
    SignalSpy { id: imagesSpy; signalName: "imagesAdded" }

    Connections {
        target: KtApplication
        function onDeviceDataImported(err) {
            testCase.imported = testCase.imported.concat([err])
        }
    }

    function page() { return SP.page(testCase, screens) }
    function item(name) { return findChild(page(), name) }
    function processor() { return item("backupProcessor") }
    function filter() { return findChild(item("camLoader").item, "cameraFilter") }

    function openScan() {
        SP.openPage(testCase, screens, Settings.DialogType.Import, "KtImportSettings")
        mouseClick(item("qrTile"))
        tryCompare(page(), "page", 4, 5000)
        tryVerify(function() { return item("camLoader").item !== null && filter() !== null }, 10000)
        blinkSpy.target = page()
        blinkSpy.clear()
        imagesSpy.target = filter()
    }

    // One picture through "Load from image", once the filter has read it.
    function loadImage(path) {
        imagesSpy.clear()
        mouseClick(item("loadImage"))
        var dialog = item("fileDialogOpenImage")
        tryVerify(function() { return dialog.visible }, 5000, "image dialog")
        dialog.selectedFile = "file://" + path
        dialog.accepted()
        dialog.close()
        tryVerify(function() { return imagesSpy.count > 0 }, 30000, "image read")
        verify(imagesSpy.signalArguments[0][2], "no code in " + path)
    }

    // The pictures of the codes of a settings export of those kinds, as the popup shows them.
    function exportPictures(flags) {
        Globals.popupGeneric("exportSettingsQR", { "query": { "dataType": flags } })
        SP.waitShown(testCase, "exportSettingsQR")
        var qr = SP.popup("exportSettingsQR")
        tryVerify(function() { return qr.numItems > 0 }, 20000)
        var shown = qrPages.readShown("mobileQr", qr.numItems, "import-source-" + flags)
        verify(shown.ok, shown.error)
        qr.actionConfirm()
        tryVerify(function() { return !SP.shown("exportSettingsQR") }, 5000)
        return shown.pictures
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        testCase.screens = SP.openUnlocked(testCase, UT, mainComponent, "1234")
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        testCase.imported = []
    }

    function cleanup() {
        var dialog = page() ? item("fileDialogOpenImage") : null
        if (dialog && dialog.visible)
            dialog.reject()
        UT.dismissPopups(testCase)
    }

    function test_1_scanViewWithoutCamera() {
        openScan()
        verify(!page().cameraExists)
        verify(item("noCameraText").visible)
        compare(processor().size, 0)
        compare(item("hintText").text, "Scan or import at least one image to view missing parts.")
        verify(item("loadImage").visible)
        verify(item("cancelButton").visible)
        verify(!item("toFile").visible)
        SP.shotBothThemes(testCase, screens.window, "import-scan-no-camera")
        mouseClick(item("cancelButton"))
        tryCompare(page(), "page", 0, 3000)
        compare(item("camLoader").active, false)
    }

    function test_2_codesFromPicturesImport() {
        var pictures = exportPictures(30)
        verify(pictures.length >= 2, pictures.length)
        openScan()
        loadImage(pictures[0])
        compare(processor().size, pictures.length)
        compare(item("importCount").text, "IMPORTED 1/" + pictures.length)
        compare(blinkSpy.count, 1)
        // The same part again: neither counted nor flashed.
        loadImage(pictures[0])
        compare(item("importCount").text, "IMPORTED 1/" + pictures.length)
        compare(blinkSpy.count, 1)
        compare(page()._missingParts, pictures.length - 1)
        for (var i = 1; i < pictures.length; ++i)
            loadImage(pictures[i])
        compare(blinkSpy.count, pictures.length)
        tryCompare(page(), "page", 2, 10000)
        compare(item("camLoader").active, false)
        compare(["pref", "tokens", "nets", "shCurs", "wallets"].filter(function(n) { return item(n).checked }),
                ["pref", "shCurs"])
        mouseClick(item("toFile"))
        tryVerify(function() { return imported.length === 1 }, 30000)
        compare(imported, [KtInfo.EC_NO_ERROR])
        tryCompare(item("page3"), "text", "Your settings were imported successfully!", 5000)
    }

    function test_3_aNewScanStartsWithoutParts() {
        var pictures = exportPictures(31)
        openScan()
        loadImage(pictures[0])
        compare(processor().size, pictures.length)
        mouseClick(item("cancelButton"))
        tryCompare(page(), "page", 0, 3000)
        mouseClick(item("qrTile"))
        tryCompare(page(), "page", 4, 5000)
        compare(processor().size, 0)
        compare(page()._missingParts, 0)
    }
}
