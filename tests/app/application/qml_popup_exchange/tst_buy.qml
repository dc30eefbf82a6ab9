import QtQuick
import QtTest
import com.halvern.kettara
import "../DataViewTesting.js" as DV

// The Trade popup's Buy tab: the buy offers, best rate first, one priced in US dollars marked as
// calculated; the details asked of the backend for the chosen offer and the partner's page opened,
// with the theme's parameters for the four partners that take them only; the failures behind the
// "ERROR" alert: the backend's errors, a page that is no https page with a host, and an answer that
// is not the request's own.
ExchangeCase {
    id: buyTests
    name: "TradeBuy"

    readonly property string page: "https://buy.example/order?id=7"

    function init() {
        selectCurrency(KtInfo.WT_bitCoin, 12)
    }

    function answerBuy(status, body) {
        backend.route(buyPath, status, body)
    }

    function pageReply(address) {
        return JSON.stringify({ "errorCode": null, "responseBody": { "signatureType": "URL_REF1", "destination": address } })
    }

    function openBuy() {
        openTrade(KtInfo.WT_bitCoin, { "resetAll": true, "forceBuy": true })
        compare(item("exchangeTab").selectedIndex, 0)
        tryCompare(item("offerList"), "count", 3, 5000)
    }

    function rowOf(partner) {
        var rows = offerRows()
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].exchange === partner)
                return i
        return -1
    }

    function alert() {
        return Globals.popups["alert"]
    }

    function test_offers() {
        openBuy()
        compare(item("targetLabel").text, "Crypto currency to buy:")
        compare(item("inputHint").text, "Available exchanges and rates for 1.0 " + AppSettings.selectedFiatSymbol + ":")
        verify(item("destWalletField").visible && !item("currencyList").visible)
        compare(item("destWalletField").hint, Globals.selectedWalletName)
        var rows = offerRows()
        compare(rows[0].exchange, "COINIF01")
        compare(rows[1].exchange, "URL_REF1")
        compare(rows[0].textToShow, "1 " + AppSettings.selectedFiatSymbol + " =  0.000026 BTC\n")
        compare(rows[1].textToShow, "1 " + AppSettings.selectedFiatSymbol + " ≈  0.000025 BTC\n")
        compare(rows[0].additionalInfo, "")
        var dollars = rows[rowOf("CHANGE01")]
        verify(dollars.isApprox)
        compare(dollars.additionalInfo, "(EUR not available, showing calculated value)")
        // Without the currency's prices in both fiat currencies the calculated rate is not known.
        compare(dollars.textToShow, "1 " + AppSettings.selectedFiatSymbol + " =  N/A BTC\n")
        verify(findChild(dollars, "leftText").text.indexOf("\n(EUR not available") > 0)
        selectOffer(1)
        termsShown()
        // The partner's name is shown as text, not as markup.
        verify(item("termsText").text.indexOf("Ref &lt;b&gt;Partner&lt;/b&gt;") >= 0, item("termsText").text)
        shotBoth("trade-buy")
        close()
    }

    function test_buyPage_data() {
        return [
            { tag: "themed partner, dark", partner: "COINIF01", theme: "dark", themed: true },
            { tag: "themed partner, light", partner: "COINIF01", theme: "light", themed: true },
            { tag: "other partner", partner: "URL_REF1", theme: "dark", themed: false },
        ]
    }

    function test_buyPage(data) {
        DV.setTheme(data.theme)
        answerBuy(200, pageReply(page))
        var asked = backend.requests(buyPath)
        openBuy()
        selectOffer(rowOf(data.partner))
        agree()
        next()
        tryVerify(function () { return linkCatcher.opened().length === 1 || alert().visible }, 30000, "an answer")
        verify(!alert().visible, alert().bodyText)
        compare(linkCatcher.opened().length, 1)
        var expected = page
        if (data.themed)
            expected += "&theme=" + encodeURIComponent(KtSettings.readSetting("AppSettings.theme"))
                        + "&bgColor=" + encodeURIComponent(String(Colors.bg))
        compare(linkCatcher.opened()[0], expected)
        if (data.themed) {
            verify(expected.indexOf("&theme=" + data.theme + "&bgColor=%23") > 0, expected)
        }
        // The backend was asked for one unit of the wallet's currency, paid in euros, to the wallet.
        compare(backend.requests(buyPath), asked + 1)
        var bodies = backend.bodies(buyPath)
        var order = JSON.parse(bodies[bodies.length - 1])
        compare([order.exchangeId, order.fromCurrency, order.toCurrency, order.fromAmount], [data.partner, "FIAT~EUR", "BTC", "100000000"])
        var shown = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, btcAddress), "displayName")
        compare(order.toAddress.publicAddress, shown)
        compare(order.refundAddress.publicAddress, shown)
        // After a buy the popup stays hidden.
        wait(300)
        verify(!popup.visible)
        verify(!alert().visible)
    }

    function test_buyFails_data() {
        return [
            { tag: "amount too high", status: 200, body: JSON.stringify({ "errorCode": 3007, "responseBody": {} }),
              text: "This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support." },
            { tag: "partner unreachable", status: 200, body: JSON.stringify({ "errorCode": 1503, "responseBody": {} }),
              text: "The exchange could could not be reached, please try again later." },
            { tag: "http page", status: 200, body: pageReply("http://buy.example/order?id=7"),
              text: "The exchange could could not be reached, please try again later." },
            { tag: "page with a user part", status: 200, body: pageReply("https://buy.example@evil.example/order"),
              text: "The exchange could could not be reached, please try again later." },
        ]
    }

    function test_buyFails(data) {
        answerBuy(data.status, data.body)
        openBuy()
        selectOffer(rowOf("URL_REF1"))
        agree()
        next()
        waitShown(alert())
        compare(alert().titleText, "ERROR")
        compare(alert().bodyText, data.text)
        compare(linkCatcher.opened().length, 0)
        verify(!popup.visible)
        if (data.tag === "http page")
            shotBoth("trade-buy-error")
    }

    // An answer that is not the request's own opens nothing: another partner, another fiat, another
    // currency.
    function test_strayAnswer_data() {
        return [
            { tag: "other partner", exchangeID: "CHANGE01", from: 0, to: KtInfo.WT_bitCoin },
            { tag: "other fiat", exchangeID: "URL_REF1", from: 1, to: KtInfo.WT_bitCoin },
            { tag: "other currency", exchangeID: "URL_REF1", from: 0, to: KtInfo.WT_ethereum },
        ]
    }

    function test_strayAnswer(data) {
        var offers = Globals.selectedWalletExchangeData
        var row = Globals.findRowIndexByMatching(offers, "exchangeId", "URL_REF1")
        var euro = Number(offers.dataFromRow(row, "toType"))
        var request = { "exchangeID": "URL_REF1", "fromType": euro, "toType": KtInfo.WT_bitCoin }
        popup.buyDetailsAnswered(request, KtInfo.EC_NO_ERROR, data.exchangeID, euro + data.from, data.to, page)
        waitShown(alert())
        compare(alert().bodyText, "The exchange could could not be reached, please try again later.")
        compare(linkCatcher.opened().length, 0)
        dismissAlert()
        // The request's own answer opens the page.
        popup.buyDetailsAnswered(request, KtInfo.EC_NO_ERROR, "URL_REF1", euro, KtInfo.WT_bitCoin, page)
        tryVerify(function () { return linkCatcher.opened().length === 1 }, 5000, "the page opened")
        compare(linkCatcher.opened()[0], page)
    }

    function dismissAlert() {
        alert().actionCancel()
        waitHidden(alert())
    }
}
