import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The chart duration chosen last is kept: "Year" clicked is stored as "4" and read by the next
// window over the same settings file; a missing or empty setting gives the day.
TestCase {
    id: testCase
    name: "CurrencyDetailsDuration"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function screenOf(screens) { return UT.ofType(screens.unlocked, "History") }

    function close(screens) {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        marketBackend.clear()
        marketBackend.serve(0)
    }

    function test_keptAcrossWindows() {
        KtSettings.removeSetting("AppSettings.graphDuration")
        var screens = UT.openWindow(testCase, mainComponent)
        compare(screenOf(screens).active, "1", "missing setting")
        UT.unlock(testCase, screens, "any password")
        screens.unlocked.switchView("wallets")
        UT.askRates(testCase, function () { return marketBackend.requests("/api-live/rates/CryptoFiatValueBatch") > 0 })
        Globals.selectWallet(KtInfo.WT_bitCoin)
        var screen = screenOf(screens)
        tryVerify(function () { return screen.updateTime !== "N/A" && screen.updateTime !== "" }, 30000, "market data")
        var year = UT.find(screen, function (c) { return c.objectName === "duration4" })
        mouseClick(year, year.width / 2, year.height / 2)
        compare(screen.selectedButton, "historyYear")
        compare(KtSettings.readSetting("AppSettings.graphDuration", KtInfo.ST_String), "4")
        close(screens)

        screens = UT.openWindow(testCase, mainComponent)
        compare(screenOf(screens).active, "4", "stored year")
        close(screens)

        KtSettings.writeSetting("AppSettings.graphDuration", "")
        screens = UT.openWindow(testCase, mainComponent)
        compare(screenOf(screens).active, "1", "empty setting")
        close(screens)
    }
}
