import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// Market data that arrives after the currency was selected (the first rates answer, held back by
// the backend) replaces the placeholder with the chart; the placeholder in both themes.
TestCase {
    id: testCase
    name: "CurrencyDetailsLateData"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "History") }
    function part(test) { return UT.find(screen(), test) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        marketBackend.clear()
        marketBackend.serve(9000)
        testCase.screens = UT.openWindow(testCase, mainComponent)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_lateAnswer() {
        UT.unlock(testCase, screens, "any password")
        screens.unlocked.switchView("wallets")
        UT.askRates(testCase, function () { return marketBackend.requests("/api-live/rates/CryptoFiatValueBatch") > 0 })
        Globals.selectWallet(KtInfo.WT_bitCoin)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_bitCoin)
        var placeholder = part(function (c) { return c.baseId === "History" })
        var card = part(function (c) { return c.baseId === "gradientItem" })
        var series = part(function (c) { return c.vLineWidth !== undefined })
        compare(screen().updateTime, "N/A")
        verify(placeholder.visible)
        verify(!card.visible)
        var shots = ["dark", "light"]
        for (var i = 0; i < shots.length; ++i) {
            verify(KtThemes.selectKey(shots[i]))
            UT.shot(testCase, screens.window, "details-placeholder-" + shots[i])
        }
        verify(KtThemes.selectKey("dark"))
        // Still before the answer: the shots show the placeholder.
        compare(screen().updateTime, "N/A")
        tryVerify(function () { return card.visible && series.count > 0 }, 60000, "chart after the answer")
        verify(!placeholder.visible)
        compare(series.count, Globals.currentCurrency.historyDay.length)
        verify(screen().updateTime !== "N/A")
        // The selection's lists were taken again: a duration button shows the new week.
        var week = part(function (c) { return c.objectName === "duration2" })
        mouseClick(week, week.width / 2, week.height / 2)
        compare(series.count, 168)
        compare(Globals.historyWeek.length, 168)
    }
}
