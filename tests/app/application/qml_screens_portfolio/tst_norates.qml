import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../LanguageTesting.js" as LT

// The portfolio in the real root window while no exchange rate is known (the backend's values name
// no currency), its Bitcoin and Ether held: every card and row reads the fiat value as unknown, and
// so does the total, never a sum of nothing; no 24-hour change stands beside an unknown price.
// Screenshots in both themes, in English and German. In US dollars, so that the market data the
// library keeps for a while is not the euro values the other files of the suite are given.
TestCase {
    id: testCase
    name: "PortfolioWithoutRates"
    when: windowShown

    property var screens: null
    readonly property string batchPath: "/api-live/rates/CryptoFiatValueBatch"

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "Portfolio") }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function total() { return part("totalValueNumber").text }

    function entries() {
        var view = part("portfolioDataView")
        var items = view.windowType === KtDataView.DisplayWindowType.KtListView ? DV.list(view) : DV.grid(view)
        var found = []
        for (var i = 0; i < items.count; ++i) {
            var e = DV.entryAt(items, i)
            if (e)
                found.push(e)
        }
        return found
    }

    function showPortfolio() {
        screens.unlocked.switchView("wallets")
        screens.unlocked.switchView("portfolio")
        tryVerify(function () { return screen().visible })
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        portfolioBackend.serve(false)
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        KtFiatCurrencies.selectFiat(KtInfo.FT_USDollar, true)
        UT.askRates(testCase, function () { return portfolioBackend.requests(batchPath) > 0 })
        showPortfolio()
        // Bitcoin and Ether held, their values unknown.
        tryVerify(function () {
            var held = entries().filter(function (e) { return e.ticker === "BTC" || e.ticker === "ETH" })
            return held.length === 2 && held.every(function (e) { return !/^0 /.test(e.totalAmount) })
        }, 30000, "the held currencies listed")
    }

    function cleanupTestCase() {
        LT.storeLanguage(testCase, "en")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_unknownValues_data() {
        return [
            { tag: "English", code: "en", unknown: "N/A" },
            { tag: "German", code: "de", unknown: "k. A." }
        ]
    }

    function test_unknownValues(data) {
        LT.storeLanguage(testCase, data.code)
        screen().search("")
        tryCompare(part("totalValueNumber"), "text", data.unknown, 5000)
        for (var view of [0, 1]) {
            screen().setView(view)
            var shown = []
            tryVerify(function () { shown = entries(); return shown.length >= 2 }, 10000, "the entries")
            for (var e of shown) {
                compare(e.amountFiat, data.unknown, e.ticker)
                // No change beside the unknown price.
                compare(e.change, data.unknown, e.ticker)
                compare(e.changeIcon, "minus", e.ticker)
            }
            DV.shotBothThemes(testCase, screens.window.contentItem, "portfolio-no-rates-" + (view === 0 ? "tiles" : "list") + "-"
                              + data.code)
        }
        screen().setView(0)
    }
}
