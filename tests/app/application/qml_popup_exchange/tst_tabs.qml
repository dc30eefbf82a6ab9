import QtQuick
import QtTest
import com.halvern.kettara

// The Trade popup's tabs and states: the tab chosen on showing by what the wallet and its offers
// allow, the opener's forceBuy and view-only mode, with the tabs' tooltips; no exchange model at all;
// offers loading, none at all, and a failed fetch, which each full showing asks for again.
ExchangeCase {
    id: tabs
    name: "TradeTabs"

    function init() {
        selectCurrency(KtInfo.WT_bitCoin, 12)
    }

    function test_tabTable_data() {
        var btc = "BTC"
        return [
            { tag: "both", type: KtInfo.WT_bitCoin, amount: "50000000", extra: {}, viewOnly: false, tab: 1,
              buyTip: "", exchangeTip: "", exchangeShown: true },
            { tag: "forceBuy", type: KtInfo.WT_bitCoin, amount: "50000000", extra: { "forceBuy": true }, viewOnly: false, tab: 0,
              buyTip: "", exchangeTip: "", exchangeShown: true },
            { tag: "forceBuy false", type: KtInfo.WT_bitCoin, amount: "50000000", extra: { "forceBuy": false }, viewOnly: false, tab: 1,
              buyTip: "", exchangeTip: "", exchangeShown: true },
            { tag: "amount 0", type: KtInfo.WT_bitCoin, amount: "0", extra: {}, viewOnly: false, tab: 0, buyTip: "",
              exchangeTip: "You do not have enough BTC in this wallet to use it as a source.", exchangeShown: true },
            { tag: "view-only", type: KtInfo.WT_bitCoin, amount: "50000000", extra: {}, viewOnly: true, tab: 0, buyTip: "",
              exchangeTip: "Unavailable in View only mode.", exchangeShown: false },
            { tag: "no buy offers", type: KtInfo.WT_ethereum, amount: "1000000000000000000", extra: {}, viewOnly: false, tab: 1,
              buyTip: "There are no offers available for buying ETH.", exchangeTip: "", exchangeShown: true },
            { tag: "no buy offers, forceBuy", type: KtInfo.WT_ethereum, amount: "1000000000000000000", extra: { "forceBuy": true },
              viewOnly: false, tab: 0, buyTip: "There are no offers available for buying ETH.", exchangeTip: "", exchangeShown: true },
        ]
    }

    function test_tabTable(data) {
        if (data.type !== KtInfo.WT_bitCoin)
            selectCurrency(data.type, 1)
        Globals.isViewOnlyMode = data.viewOnly
        try {
            openTrade(data.type, data.extra, data.amount)
            compare(item("exchangeTab").selectedIndex, data.tab)
            compare(popup.isBuyWithFiat, data.tab === 0)
            var buy = item("buyTab")
            var exchange = item("exchangeTabButton")
            compare(buy.disabled, data.buyTip !== "")
            compare(buy.tooltip, data.buyTip)
            compare(exchange.disabled, data.exchangeTip !== "")
            compare(exchange.tooltip, data.exchangeTip)
            compare(exchange.visible, data.exchangeShown)
            compare(item("sourceLabel").text, data.tab === 1 ? "Converting from:" : "Buying with:")
            compare(item("sourceBox").hint, data.tab === 1 ? Globals.selectedWalletName : AppSettings.selectedFiatTicker)
            // A disabled tab takes no click.
            if (data.exchangeTip !== "" && data.exchangeShown) {
                mouseClick(exchange)
                compare(item("exchangeTab").selectedIndex, 0)
            }
        } finally {
            close()
            Globals.isViewOnlyMode = false
        }
    }

    // Neither tab possible: both disabled, the choice of the last showing stays, Next says why.
    function test_nothingToTrade() {
        selectCurrency(KtInfo.WT_ethereum, 1)
        openTrade(KtInfo.WT_ethereum, {}, "1000000000000000000")
        compare(item("exchangeTab").selectedIndex, 1)
        close()
        openTrade(KtInfo.WT_ethereum, {}, "0")
        verify(item("buyTab").disabled)
        verify(item("exchangeTabButton").disabled)
        compare(item("exchangeTab").selectedIndex, 1)
        var next = item("nextButton")
        verify(next.btnDisabled)
        compare(next.btnDisabledTooltip, "You can not trade this currency at the moment!")
        close()
    }

    // No exchange model: no flag set, both tabs disabled, empty lists, Next disabled with its reason.
    function test_noModel() {
        var model = Globals.selectedWalletExchangeData
        Globals.selectedWalletExchangeData = undefined
        try {
            openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
            verify(!popup.noData && !popup.stillRefreshing && !popup.errorFetching && !popup.isBuyWithFiat)
            verify(item("buyTab").disabled && item("exchangeTabButton").disabled)
            compare(item("sortedCurrencies").rowCount(), 0)
            compare(item("repeaterModel").rowCount(), 0)
            compare(item("offerList").count, 0)
            var next = item("nextButton")
            verify(next.btnDisabled)
            compare(next.btnDisabledTooltip, "You can not trade this currency at the moment!")
            verify(!item("noDataTrading").visible && !item("errorFetchingTitle").visible)
        } finally {
            close()
            Globals.selectedWalletExchangeData = model
        }
    }

    // Ripple's offers come late: loading first, then none at all. Nothing but Cancel is left.
    function test_loadingThenNoData() {
        Globals.selectWallet(KtInfo.WT_ripple, true)
        tryVerify(function () { return Globals.selectedWalletType === KtInfo.WT_ripple && Globals.selectedWalletExchangeData }, 20000)
        openTrade(KtInfo.WT_ripple, { "resetAll": true })
        var loading = item("noDataTrading")
        if (Globals.selectedWalletExchangeData.refreshing) {
            verify(popup.noData && popup.stillRefreshing)
            verify(loading.visible)
            compare(loading.text, "Loading trading data, please wait!")
            verify(!findChild(popup, "exchangeTab").visible)
            shotBoth("trade-loading")
        }
        tryVerify(function () { return !Globals.selectedWalletExchangeData.refreshing }, 30000, "offers answered")
        verify(popup.noData && !popup.stillRefreshing)
        verify(loading.visible)
        compare(loading.text, "No trading options available!")
        verify(!item("agreeRow").visible && !item("exchangeTab").visible)
        verify(item("nextButton").btnDisabled)
        shotBoth("trade-no-data")
        close()
    }

    // Stellar's fetch fails: the red text under the yellow one, and each full showing asks once more.
    function test_errorRefreshesOncePerShowing() {
        var asked = function () { return backend.bodies("getExchangeDetails").filter(function (b) {
            return b.indexOf("\"fromCurrency\":\"XLM\"") >= 0 && b.indexOf("FIAT~") < 0 }).length }
        Globals.selectWallet(KtInfo.WT_stellar, true)
        tryVerify(function () { return Globals.selectedWalletType === KtInfo.WT_stellar && Globals.selectedWalletExchangeData
                                       && Globals.selectedWalletExchangeData.errorFetching
                                       && !Globals.selectedWalletExchangeData.refreshing }, 30000, "the failed fetch")
        for (var showing = 0; showing < 2; ++showing) {
            var before = asked()
            openTrade(KtInfo.WT_stellar, { "resetAll": true })
            tryVerify(function () { return asked() === before + 1 }, 20000, "asked again: " + asked())
            tryVerify(function () { return !Globals.selectedWalletExchangeData.refreshing && popup.errorFetching }, 30000)
            var error = item("errorFetchingTitle")
            verify(error.visible)
            compare(error.text, "An error occured while fetching exchange pairs, please try again later.")
            verify(error.y > item("noDataTrading").y)
            if (showing === 0)
                shotBoth("trade-error")
            wait(500)
            compare(asked(), before + 1)
            close()
        }
    }
}
