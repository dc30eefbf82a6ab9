import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../SettingsPagesTesting.js" as SP

// The wallet export to the mobile application in the real root window, on the device emulator:
// Alt+F8 on the settings screen shows the popup with the codes labelled "Part 1/n" to "Part n/n";
// read back by zbarimg and ZXingReader they hold the device's identifier, its name and its wallets
// as the emulator has them; a device whose wallets cannot be read leaves the grid as it was.
TestCase {
    id: testCase
    name: "ExportMobile"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    // The identifier the device reports: the text "KT-MOBILE-0042".
    readonly property string deviceIdText: "KT-MOBILE-0042"

    Component { id: mainComponent; Main {} }

    function mobile() { return SP.popup("exportWalletsMobile") }
    function grid() { return findChild(mobile(), "vrstica") }

    function hexOf(text) {
        return SP.python("import sys\nprint(sys.argv[1].encode('utf-8').hex())", [text])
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

    function pressShortcut() {
        SP.openPage(testCase, screens, Settings.DialogType.Preferences, "KtPreferences")
        screens.window.requestActivate()
        keyClick(Qt.Key_F8, Qt.AltModifier)
        SP.waitShown(testCase, "exportWalletsMobile")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("name Mobile Export"), "ok")
        compare(emulator.run("deviceid " + hexOf(deviceIdText)), "ok")
        verify(emulator.run("addwallet BitCoin1 0 Savings").indexOf("error") !== 0)
        verify(emulator.run("addwallet Ethereum 4 Spending").indexOf("error") !== 0)
        testCase.screens = SP.openUnlocked(testCase, UT, mainComponent, "1234")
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

    function test_1_codesHoldTheDevicesWallets() {
        pressShortcut()
        tryVerify(function() { return mobile().numItems > 0 && grid().count === mobile().numItems }, 20000)
        var count = mobile().numItems
        var expected = []
        for (var i = 1; i <= count; ++i)
            expected.push("Part " + i + "/" + count)
        compare(labels(), expected)
        SP.shotBothThemes(testCase, screens.window, "export-mobile")

        var shown = qrPages.readShown("mobileQr", count, "export-mobile")
        verify(shown.ok, shown.error)
        var oracle = SP.partsOracle(shown.parts)
        verify(/^kind=2 /.test(oracle.summary), oracle.summary)
        verify(/magic=ok checks=ok set=ok$/.test(oracle.summary), oracle.summary)
        var document = SP.documentOf(oracle.payload).document
        compare(Object.keys(document).sort(), ["id", "userData", "walletData"])
        compare(document.id, deviceIdText)
        compare(document.userData, "Mobile Export")
        var addresses = emulator.run("addresses BitCoin1").split(",").concat(emulator.run("addresses Ethereum").split(","))
        compare(document.walletData.map(function(w) { return w.addresses }).sort(), addresses.sort())
        compare(document.walletData.map(function(w) { return w.userData }).sort(), ["Savings", "Spending"])
    }

    function test_2_unreadableWalletsKeepTheGrid() {
        pressShortcut()
        tryVerify(function() { return mobile().numItems > 0 && grid().count === mobile().numItems }, 20000)
        var count = mobile().numItems
        mobile().actionConfirm()
        tryVerify(function() { return !SP.shown("exportWalletsMobile") }, 5000)
        compare(emulator.run("ask 07 on"), "ok")
        keyClick(Qt.Key_F8, Qt.AltModifier)
        SP.waitShown(testCase, "exportWalletsMobile")
        tryVerify(function() {
            while (Number(emulator.run("pending")) > 0)
                emulator.run("refuse 6982")
            return mobile().numItems === 0
        }, 30000, "failed generation")
        compare(grid().count, count)
        compare(mobile().imagesModel.length, count)
        verify(!SP.shown("alert"))
    }
}
