import QtQuick
import QtTest
import com.halvern.kettara

// The Trade popup's Exchange tab: the target box (sorted, each target's network, forgotten with
// resetAll and shown again without it; Bitcoin, type 0, as a target); the offers of a target, best
// rate first, without the partner whose signature the device cannot check, 240 high for four and
// 250 for five, scrolled by the wheel; Next's reasons in their order; the terms; the hand-over to
// the send dialog, and the way back with the target when that is cancelled.
ExchangeCase {
    id: exchangeTests
    name: "TradeExchange"

    function init() {
        selectCurrency(KtInfo.WT_bitCoin, 12)
    }

    function targetNames() {
        var sorted = item("sortedCurrencies")
        var names = []
        for (var i = 0; i < sorted.rowCount(); ++i)
            names.push(sorted.dataFromRow(i, "toName"))
        return names
    }

    function test_targetBox() {
        openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        var combo = item("currencyList")
        compare(combo.selectedCurrency, null)
        compare(combo.hint, "")
        compare(item("inputHint").text, "Please select a target currency.")
        verify(!item("offerList").visible)
        // One entry per target, by name; the NEWSIG01 partner's Litecoin is no currency of the device.
        var tokenName = KtCurrencies.currencyName(tokenType)
        var expected = ["Ethereum", tokenName].sort()
        compare(targetNames(), expected)
        // Each entry names the network its currency lives on.
        compare(combo.decoratedString2(String(KtInfo.WT_ethereum)), "ETHEREUM NETWORK")
        compare(combo.decoratedString2(String(tokenType)), "ETHEREUM NETWORK")
        chooseTarget(tokenType)
        compare(combo.hint, tokenName)
        compare(item("inputHint").text, "Available exchanges and rates for 1.0 BTC:")
        close()

        // The wallet list's opening keeps the target; its offers are listed again.
        var query = openTrade(KtInfo.WT_bitCoin, {})
        compare(combo.selectedCurrency, tokenType)
        compare(combo.hint, tokenName)
        tryCompare(item("offerList"), "count", 5, 5000)
        close()

        // The card's opening forgets it, and says so to the opener.
        query = openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        compare(query.resetAll, false)
        compare(combo.selectedCurrency, null)
        compare(combo.hint, "")
        tryCompare(item("offerList"), "count", 0, 5000)
        close()
    }

    // Bitcoin's wallet type is 0: as a target it is a choice like any other.
    function test_bitcoinAsTarget() {
        selectCurrency(KtInfo.WT_ethereum, 1)
        openTrade(KtInfo.WT_ethereum, { "resetAll": true }, "1000000000000000000")
        compare(item("exchangeTab").selectedIndex, 1)
        chooseTarget(KtInfo.WT_bitCoin)
        compare(item("currencyList").selectedCurrency, 0)
        compare(item("inputHint").text, "Available exchanges and rates for 1.0 ETH:")
        var list = item("offerList")
        verify(list.visible)
        tryCompare(list, "count", 1, 5000)
        var row = offerRows()[0]
        compare(row.exchange, "CHANGE01")
        compare(row.textToShow, "1 ETH =  0.06 BTC\n")
        compare(list.multiplier, KtCurrencies.dataFromRow(list.currencyIndex, "multiplier"))
        close()
    }

    function test_offersOfATarget_data() {
        return [
            { tag: "four offers", target: "eth", height: 240,
              rows: [["CHGNOW01", "unknown", "16000000000000000000", false, "1 BTC ≈  16 ETH\n"],
                     ["CHANGE01", "Change Partner", "15500000000000000000", false, "1 BTC ≈  15.5 ETH\n"],
                     ["CHANGE01", "Change Partner", "15000000000000000000", true, "1 BTC =  15 ETH\n"],
                     ["CHGHER01", "Hero Partner", "14500000000000000000", true, "1 BTC =  14.5 ETH\n"]] },
            { tag: "five offers", target: "token", height: 250,
              rows: [["CHGHER01", "Hero Partner", "60400000000", false], ["CHGNOW01", "unknown", "60300000000", false],
                     ["CHGNOW01", "unknown", "60200000000", true], ["CHANGE01", "Change Partner", "60100000000", false],
                     ["CHANGE01", "Change Partner", "60000000000", true]] },
        ]
    }

    function test_offersOfATarget(data) {
        openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        var target = data.target === "eth" ? KtInfo.WT_ethereum : tokenType
        chooseTarget(target)
        var list = item("offerList")
        tryCompare(list, "count", data.rows.length, 5000)
        tryCompare(list, "height", data.height, 5000)
        var rows = offerRows()
        for (var i = 0; i < rows.length; ++i) {
            var expected = data.rows[i]
            compare(rows[i].exchange, expected[0], "row " + i)
            compare(rows[i].exchangeNameReadable, expected[1], "row " + i)
            compare(rows[i].exchangeFixed, expected[3], "row " + i)
            compare(findChild(rows[i], "fixedLabel").text, expected[3] ? "FIXED" : "FLOATING")
            compare(rows[i].exchangeRateStringMultiplied, expected[2], "row " + i)
            compare(rows[i].additionalInfo, "")
            var ticker = KtCurrencies.dataFromRow(list.currencyIndex, "shortName")
            if (expected.length > 4)
                compare(rows[i].textToShow, expected[4])
            else
                verify(rows[i].textToShow.indexOf(" " + ticker + "\n") > 0, rows[i].textToShow)
        }
        // The wheel scrolls a list taller than its room; its rows leave room for the scroll bar.
        if (data.height === 250) {
            list.positionViewAtBeginning()
            verify(list.contentHeight > list.height)
            compare(rows[0].width, list.width - 10)
            var before = list.contentY
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(function () { return list.contentY > before }, 5000, "scrolled")
        } else {
            compare(rows[0].width, list.width)
        }
        close()
    }

    // Next says what is missing, in this order.
    function test_nextReasons() {
        openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        var next = item("nextButton")
        verify(next.btnDisabled)
        compare(next.btnDisabledTooltip, "Please select a target currency.")
        chooseTarget(KtInfo.WT_ethereum)
        verify(next.btnDisabled)
        compare(next.btnDisabledTooltip, "You must agree to the terms and understand that Kettara is in no way liable.")
        selectOffer(2)
        verify(item("agreeRow").visible)
        verify(!item("agreed").checked)
        verify(next.btnDisabled)
        agree()
        verify(!next.btnDisabled)
        shotBoth("trade-exchange-terms")
        close()

        // Reopened from the wallet list: no offer selected, the box still checked, so the rate is
        // what is missing; selecting an offer shows the box unchecked.
        openTrade(KtInfo.WT_bitCoin, {})
        compare(item("offerList").currentIndex, -1)
        verify(!item("agreeRow").visible)
        verify(next.btnDisabled)
        compare(next.btnDisabledTooltip, "Please select an exchange rate.")
        selectOffer(0)
        verify(!item("agreed").checked)
        // A click on the text beside the link toggles the box, back and forth.
        agree()
        var text = item("termsText")
        mouseClick(text, 3, text.height - 4)
        tryCompare(item("agreed"), "checked", false, 5000)
        // Another tab clears the selection and the box.
        agree()
        mouseClick(item("buyTab"))
        tryCompare(popup, "isBuyWithFiat", true, 5000)
        compare(item("offerList").currentIndex, -1)
        verify(!item("agreed").checked)
        close()
    }

    // The terms link opens the partner's terms page on the maker's site, and toggles nothing.
    function test_termsLink() {
        openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        chooseTarget(KtInfo.WT_ethereum)
        selectOffer(1)
        termsShown()
        var text = item("termsText")
        verify(text.text.indexOf("Change Partner") >= 0, text.text)
        // The middle of the link's first line.
        var xs = [], ys = []
        for (var x = 0; x < text.width; x += 2)
            for (var y = 0; y < text.height; y += 2)
                if (text.linkAt(x, y) !== "") {
                    xs.push(x)
                    ys.push(y)
                }
        verify(xs.length > 0, "the link")
        var point = [(Math.min.apply(null, xs) + Math.max.apply(null, xs)) / 2, (Math.min.apply(null, ys) + Math.max.apply(null, ys)) / 2]
        mouseClick(text, point[0], point[1])
        tryVerify(function () { return linkCatcher.opened().length === 1 }, 5000, "the page opened")
        compare(linkCatcher.opened()[0], Globals.webHost + "/ktapplink/TOS_CHANGE01.html")
        verify(!item("agreed").checked)
        close()
    }

    // The chosen offer goes to the send dialog; cancelled there, the Trade popup is back with its
    // target and no offer selected.
    function test_handOverAndBack() {
        var query = openTrade(KtInfo.WT_bitCoin, { "resetAll": true })
        chooseTarget(KtInfo.WT_ethereum)
        selectOffer(2)
        agree()
        next()
        var send = Globals.popups["send2"]
        waitShown(send)
        verify(!popup.visible)
        var index = Globals.findRowIndexByMatching(KtCurrencies, "type", KtInfo.WT_ethereum)
        var q = send.query
        compare(q.reason, "exchange")
        compare(q.userData, query.userData)
        compare(q.toCurrency, KtInfo.WT_ethereum)
        compare(q.minAmountStringMultiplied, "100000")
        compare(q.maxAmountStringMultiplied, "50000000000")
        compare(q.exchangeRateStringMultiplied, "15000000000000000000")
        compare(q.exchangeNameReadable, "Change Partner")
        compare(KtApplication.compare256(q.multiplier, KtCurrencies.dataFromRow(index, "multiplier")), 0)
        compare(q.exchangeId, "CHANGE01")
        compare(q.exchangeOfferType, KtInfo.EOT_Fixed)
        compare(q.currencyIndex, index)
        compare(q.textToShow, "1 BTC =  15 ETH\n")
        compare(send.queryAddress, btcAddress)
        compare(send.queryAmount, "50000000")
        compare(send.titleText, "Exchange BTC to ETH")
        compare(send.contextualHelpUrl, Globals.webHost + "/ktapplink/exchange.html")
        compare(send.okButtonText, "Next")

        send.actionCancel()
        waitShown(popup)
        compare(item("currencyList").selectedCurrency, KtInfo.WT_ethereum)
        compare(item("currencyList").hint, "Ethereum")
        compare(item("offerList").currentIndex, -1)
        compare(item("exchangeTab").selectedIndex, 1)
        compare(popup.queryAddress, btcAddress)
        close()
    }
}
