import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The settings export QR popup in the real root window, on the device emulator: its codes, as the
// "mobileQr" provider serves them and zbarimg and ZXingReader read them, are the parts of the
// document of the settings file, labelled "1 / n" to "n / n"; reopened with other kinds it replaces
// its tiles; a failed generation keeps them; 13 codes print on two A4 sheets whose codes carry the
// document; without codes "Print" prints nothing. Screenshots in both themes.
TestCase {
    id: testCase
    name: "ExportQR"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property var fileData: null
    property int fileAnswers: 0
    property int codeAnswers: 0

    Component { id: mainComponent; Main {} }

    Connections {
        target: KtApplication
        function onDeviceDataFinished(err, data) {
            testCase.fileData = err === KtInfo.EC_NO_ERROR ? data : null
            testCase.fileAnswers += 1
        }
        function onMobileQrFinished(err, numImages) {
            testCase.codeAnswers += 1
        }
    }

    function qr() { return SP.popup("exportSettingsQR") }
    function grid() { return findChild(qr(), "vrstica") }

    // The payload (hex) of the settings file of those kinds.
    function filePayload(flags) {
        var before = fileAnswers
        KtApplication.generateDeviceData(flags)
        tryVerify(function() { return fileAnswers > before }, 20000)
        verify(fileData !== null)
        return SP.partsOracle([KtApplication.arrayToString(fileData, KtInfo.TET_Hex)]).payload
    }

    // Opens the popup for those kinds and waits for the codes it asked for.
    function openCodes(flags) {
        var before = codeAnswers
        Globals.popupGeneric("exportSettingsQR", { "query": { "dataType": flags } })
        SP.waitShown(testCase, "exportSettingsQR")
        tryVerify(function() { return codeAnswers > before }, 20000, "codes generated")
        tryVerify(function() { return qr().numItems > 0 && grid().count === qr().numItems }, 20000)
        return qr().numItems
    }

    function labels() {
        var texts = []
        for (var i = 0; i < grid().count; ++i) {
            grid().positionViewAtIndex(i, GridView.Visible)
            var cell = grid().itemAtIndex(i)
            texts.push(cell ? findChild(cell, "codeLabel").text : "")
        }
        grid().positionViewAtBeginning()
        return texts
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("name QR Export"), "ok")
        testCase.screens = SP.openUnlocked(testCase, UT, mainComponent, "1234")
        // The currency list, made in one go once the wallets are read: the documents compared
        // below are taken from it at different moments.
        tryVerify(function() { return KtCurrencies.rowCount() > 0 }, 30000, "currency list")
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        emulator.run("ask 07 off")
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 6982")
        UT.dismissPopups(testCase)
    }

    function test_1_codesCarryTheFileDocument_data() {
        return [
            { tag: "all kinds", flags: 31 },
            { tag: "preferences", flags: 8 }
        ]
    }

    function test_1_codesCarryTheFileDocument(data) {
        var payload = filePayload(data.flags)
        var count = openCodes(data.flags)
        compare(count, Math.ceil(payload.length / 2 / 256))
        var shown = qrPages.readShown("mobileQr", count, "export-qr-" + data.flags)
        verify(shown.ok, shown.error)
        var oracle = SP.partsOracle(shown.parts)
        verify(/^kind=2 /.test(oracle.summary), oracle.summary)
        verify(/magic=ok checks=ok set=ok$/.test(oracle.summary), oracle.summary)
        compare(oracle.payload, payload)
        var expected = []
        for (var i = 1; i <= count; ++i)
            expected.push(i + " / " + count)
        compare(labels(), expected)
        if (data.flags === 31)
            SP.shotBothThemes(testCase, screens.window, "export-qr")
    }

    function test_2_otherKindsReplaceTheTiles() {
        var many = openCodes(31)
        qr().actionConfirm()
        tryVerify(function() { return !SP.shown("exportSettingsQR") }, 5000)
        var few = openCodes(2)
        verify(few < many, few + " < " + many)
        compare(grid().count, few)
        compare(qr().imagesModel.length, few)
        compare(qr().imagesModel[few - 1].povezava, "image://mobileQr/" + (few - 1))
    }

    function test_3_failedGenerationKeepsTheTiles() {
        var count = openCodes(31)
        qr().actionConfirm()
        tryVerify(function() { return !SP.shown("exportSettingsQR") }, 5000)
        compare(emulator.run("ask 07 on"), "ok")
        Globals.popupGeneric("exportSettingsQR", { "query": { "dataType": 31 } })
        SP.waitShown(testCase, "exportSettingsQR")
        tryVerify(function() {
            while (Number(emulator.run("pending")) > 0)
                emulator.run("refuse 6982")
            return qr().numItems === 0
        }, 30000, "failed generation")
        compare(grid().count, count)
        compare(qr().imagesModel.length, count)
        // Nothing to print: no page is laid out, so no capture starts.
        qr().printCodes()
        wait(300)
        compare(findChild(qr(), "printScreen").page, -1)
    }

    // Wallets added one at a time (each less than a code's worth) until the document takes 13
    // codes: two printed sheets, of 12 and of 1.
    function test_4_thirteenCodesPrintOnTwoSheets() {
        var added = 0
        while (Math.ceil(filePayload(31).length / 2 / 256) < 13 && added < 64) {
            verify(emulator.run("addwallet Ethereum 0 Wallet-with-a-long-name-" + added).indexOf("error") !== 0)
            added += 1
        }
        compare(openCodes(31), 13)
        var pdf = qrPages.newFolder() + "/settings.pdf"
        qrPages.printToPdf(pdf)
        qr().printCodes()
        var read = null
        tryVerify(function() {
            read = qrPages.readPdf(pdf, 13)
            return read.ok
        }, 60000, "printed sheets")
        compare(read.pages, 2)
        var oracle = SP.partsOracle(read.parts)
        verify(/^kind=2 count=13 /.test(oracle.summary), oracle.summary)
        verify(/magic=ok checks=ok set=ok$/.test(oracle.summary), oracle.summary)
        compare(oracle.payload, filePayload(31))
    }
}
