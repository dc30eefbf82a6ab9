import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The Trade popup's test case: the root window unlocked over the device emulator, whose Bitcoin and
// Ethereum wallets are the user's own, with the partners' offers answered by the fixture server
// (`backend`): Bitcoin exchanges to Ether (four offers of partners the device can check and one of
// NEWSIG01, whose signature kind the program does not know), to Tether on Ethereum (five offers) and
// to Litecoin (NEWSIG01's only, not a currency of the device); Bitcoin is bought from URL_REF1 and
// COINIF01 in euros and from CHANGE01 in US dollars. Ether exchanges to Bitcoin (one offer) and is
// bought from nobody; Ripple's offers come 4 s late (none), Stellar's fail.
TestCase {
    id: exchangeCase
    when: windowShown

    readonly property string btcKey: "3333333333333333333333333333333333333333333333333333333333333333"
    readonly property string ethKey: "5555555555555555555555555555555555555555555555555555555555555555"
    readonly property string exchangePath: "blockChain/exchange/getExchangeDetails"
    readonly property string buyPath: "blockChain/exchange/createExchangeTransaction"
    // The first ERC-20 token of Ethereum, enabled for the run: its wallet type and asset id.
    property int tokenType: -1
    property string usdt: ""
    property string btcAddress: ""
    property string ethAddress: ""
    property var screens: null
    property var popup: null

    Component { id: mainComponent; Main {} }

    function conversion(from, to, amount, sig, fixed, min, max) {
        var c = { "fromCurrency": from, "toCurrency": to, "toAmount": amount, "minAmountFrom": min ? min : "100000",
                  "signatureType": sig, "txType": fixed ? 1 : 0 }
        if (max)
            c.maxAmountFrom = max
        return c
    }

    function partnersReply(partners) {
        return JSON.stringify({ "errorCode": null, "responseBody": { "exchangeDetails": partners } })
    }

    // The offers of the description above, from now on.
    function answerOffers() {
        backend.clear()
        backend.route(exchangePath, 200, partnersReply([
            { "exchangeId": "CHANGE01", "exchangeName": "Change Partner", "supportedConversions": [
                conversion("BTC", "ETH", "15000000000000000000", "CHANGE01", true, "100000", "50000000000"),
                conversion("BTC", "ETH", "15500000000000000000", "CHANGE01", false),
                conversion("BTC", usdt, "60000000000", "CHANGE01", true),
                conversion("BTC", usdt, "60100000000", "CHANGE01", false)] },
            { "exchangeId": "CHGNOW01", "exchangeName": "", "supportedConversions": [
                conversion("BTC", "ETH", "16000000000000000000", "CHGNOW01", false),
                conversion("BTC", usdt, "60200000000", "CHGNOW01", true),
                conversion("BTC", usdt, "60300000000", "CHGNOW01", false)] },
            { "exchangeId": "CHGHER01", "exchangeName": "Hero Partner", "supportedConversions": [
                conversion("BTC", "ETH", "14500000000000000000", "CHGHER01", true),
                conversion("BTC", usdt, "60400000000", "CHGHER01", false)] },
            { "exchangeId": "NEWSIG01", "exchangeName": "New Partner", "supportedConversions": [
                conversion("BTC", "ETH", "17000000000000000000", "NEWSIG01", false),
                conversion("BTC", "LTC", "350000000000", "NEWSIG01", false)] }]), "\"fromCurrency\":\"BTC\"")
        backend.route(exchangePath, 200, partnersReply([
            { "exchangeId": "CHANGE01", "exchangeName": "Change Partner", "supportedConversions": [
                conversion("ETH", "BTC", "6000000", "CHANGE01", true, "10000000000000000")] }]), "\"fromCurrency\":\"ETH\"")
        backend.route(exchangePath, 200, partnersReply([
            { "exchangeId": "URL_REF1", "exchangeName": "Ref <b>Partner</b>", "supportedConversions": [
                conversion("BTC", "FIAT~EUR", "2500", "URL_REF1", false, "1")] },
            { "exchangeId": "COINIF01", "exchangeName": "Coin Partner", "supportedConversions": [
                conversion("BTC", "FIAT~EUR", "2600", "URL_REF1", true, "1")] },
            { "exchangeId": "CHANGE01", "exchangeName": "Change Partner", "supportedConversions": [
                conversion("BTC", "FIAT~USD", "2300", "URL_REF1", true, "1")] }]), "\"BTC\", \"toCurrency\":\"FIAT~")
        // Ripple's offers come late, Stellar's fail.
        backend.delayedRoute(exchangePath, 200, partnersReply([]), "\"fromCurrency\":\"XRP\"", 4000)
        backend.route(exchangePath, 500, "no", "\"fromCurrency\":\"XLM\"")
        backend.route(exchangePath, 200, partnersReply([]), "\"ETH\", \"toCurrency\":\"FIAT~")
        // The send dialog that an offer hands over to asks for the Bitcoin wallet's unspent outputs:
        // it has none. Without an answer it would close with its warning, at a time that depends on
        // the machine's load.
        backend.route("blockChain/BTC/getUnspent", 200, backend.envelope("[]"))
    }

    // The public address of the wallet the emulator made, or of the type's first wallet when it was
    // already there.
    function walletAddress(type, made) {
        var fresh = made.indexOf("error") !== 0
        var row = -1
        tryVerify(function () {
            row = fresh ? KtWallets.findAddress(type, made) : Globals.findRowIndexByMatching(KtWallets, "walletType", type)
            return row >= 0
        }, 20000, "the wallet of " + type + ": " + made)
        return KtWallets.dataFromRow(row, "publicAddress")
    }

    function enableToken() {
        var newEnabled = KtCurrencies.roleForName("newEnabled")
        var found = -1
        tryVerify(function () {
            for (var row = 0; row < KtCurrencies.rowCount() && found === -1; ++row) {
                if (KtCurrencies.dataFromRow(row, "customType") === KtInfo.CCT_Erc20
                        && KtCurrencies.dataFromRow(row, "parentType") === KtInfo.WT_ethereum)
                    found = row
            }
            return found !== -1
        }, 20000, "an ERC-20 token")
        verify(KtCurrencies.setData(KtCurrencies.index(found, 0), true, newEnabled))
        tokenType = KtCurrencies.dataFromRow(found, "type")
        usdt = "ETH~ERC20~" + String(KtCurrencies.dataFromRow(found, "currencyAddress")).toUpperCase()
        KtCurrencies.applyNewEnabled()
        tryVerify(function () { return KtCurrencies.dataFromRow(Globals.findRowIndexByMatching(KtCurrencies, "type", tokenType), "isEnabled") === true }, 10000)
    }

    function offersOf(type) {
        return KtCurrencies.currencyObject(type).exchangeData
    }

    // Selects the currency and waits for its offers.
    function selectCurrency(type, offers) {
        Globals.selectWallet(type, true)
        tryVerify(function () { return Globals.selectedWalletType === type && Globals.selectedWalletExchangeData }, 20000, "selected")
        tryVerify(function () { return !Globals.selectedWalletExchangeData.refreshing
                                       && Globals.selectedWalletExchangeData.rowCount() >= offers }, 30000,
                  "offers: " + Globals.selectedWalletExchangeData.rowCount())
    }

    function item(name) {
        var found = findChild(popup, name)
        verify(found, name)
        return found
    }

    // The popup's id in the registry.
    function popupName(p) {
        for (var id in Globals.popups) {
            if (Globals.popups[id] === p)
                return id
        }
        return "a popup"
    }

    // The send dialog's state, and whether it stopped its own set-up (it then hides with no message).
    function sendState() {
        var send = Globals.popups["send2"]
        return send ? send.state + (send.stop ? ", stopped" : "") : "not made"
    }

    function waitShown(p) {
        UT.waitUntil(exchangeCase, function () { return p.visible && p.state === "Shown" && Globals.allowAnyKtButtons }, 20000, function () {
            return popupName(p) + " shown (visible " + p.visible + ", " + p.state + ", buttons allowed " + Globals.allowAnyKtButtons
                    + ", a popup active " + Globals.popupActive + ", device " + Globals.selectedDevice
                    + ", send dialog " + sendState() + "); up: " + UT.shownPopups()
        })
    }

    function waitHidden(p) {
        UT.waitUntil(exchangeCase, function () { return !p.visible && p.state === "Hidden" }, 20000, function () {
            return popupName(p) + " hidden (visible " + p.visible + ", " + p.state + "); up: " + UT.shownPopups()
        })
    }

    // Opens the popup as the wallet card does (resetAll) or the wallet list (not), with extra query members.
    function openTrade(type, extra, amount) {
        // A currency without a wallet of the user's is opened with an empty one.
        var address = type === KtInfo.WT_bitCoin ? btcAddress : type === KtInfo.WT_ethereum ? ethAddress : ""
        var row = address === "" ? -1 : KtWallets.findAddress(type, address)
        var field = function (role) { return row < 0 ? "" : String(KtWallets.dataFromRow(row, role)) }
        var query = { "userData": field("userData") }
        for (var key in extra)
            query[key] = extra[key]
        Globals.popupGeneric("exchangeSelect", {
            "query": query,
            "queryAddress": address,
            "queryDisplayAddress": field("displayName"),
            "queryAmount": amount === undefined ? "50000000" : amount,
            "contextualHelpUrl": Globals.webHost + "/ktapplink/exchange.html"
        })
        waitShown(popup)
        return query
    }

    function close() {
        if (popup.state === "Shown") {
            popup.actionCancel()
            waitHidden(popup)
        }
    }

    // The row of sortedCurrencies of a wallet type, chosen in the target box as the user does.
    function chooseTarget(type) {
        var sorted = item("sortedCurrencies")
        var row = -1
        for (var i = 0; i < sorted.rowCount(); ++i)
            if (Number(sorted.dataFromRow(i, "toType")) === Number(type))
                row = i
        verify(row >= 0, "target " + type)
        var combo = item("currencyList")
        tryVerify(function () { return combo._positionOfRow(row) >= 0 }, 10000, "the target in the box")
        combo.activated(combo._positionOfRow(row))
        compare(combo.selectedCurrency, Number(type))
    }

    function offerList() {
        return item("offerList")
    }

    function offerRows() {
        var list = offerList()
        var rows = []
        for (var i = 0; i < list.count; ++i) {
            var r = null
            tryVerify(function () {
                list.positionViewAtIndex(i, ListView.Contain)
                list.forceLayout()
                r = list.itemAtIndex(i)
                return r !== null
            }, 5000, "row " + i)
            rows.push(r)
        }
        list.positionViewAtBeginning()
        return rows
    }

    // Clicks the offer's row, as the user does.
    function selectOffer(index) {
        var list = offerList()
        list.positionViewAtIndex(index, ListView.Contain)
        var r = list.itemAtIndex(index)
        verify(r, "row " + index)
        mouseClick(r)
        tryCompare(list, "currentIndex", index, 5000)
        return r
    }

    // Checks the terms box by clicking the text beside the link, as the user does.
    function agree() {
        var text = item("termsText")
        termsShown()
        mouseClick(text, 3, text.height - 4)
        tryCompare(item("agreed"), "checked", true, 5000)
    }

    // The terms row laid out and drawn, ready for the pointer.
    function termsShown() {
        var text = item("termsText")
        tryVerify(function () { return item("agreeRow").visible && text.height > 20 && text.width > 100 }, 5000, "the terms")
        verify(quickFrames.next(screens.window.contentItem))
    }

    function next() {
        var button = item("nextButton")
        verify(!button.btnDisabled, button.btnDisabledTooltip)
        button.forceClick()
    }

    function shotBoth(name) {
        DV.shotBothThemes(exchangeCase, screens.window.contentItem, name, function () { wait(300) })
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        // The run's one emulator keeps the wallets an earlier test file added.
        btcAddress = emulator.run("wallet BitCoin1 " + btcKey)
        ethAddress = emulator.run("wallet Ethereum " + ethKey)
        compare(emulator.run("pin 1234"), "ok")
        backend.clear()
        screens = UT.openWindow(exchangeCase, mainComponent)
        UT.unlock(exchangeCase, screens, "1234")
        UT.dismissPopups(exchangeCase)
        enableToken()
        answerOffers()
        btcAddress = walletAddress(KtInfo.WT_bitCoin, btcAddress)
        ethAddress = walletAddress(KtInfo.WT_ethereum, ethAddress)
        popup = Globals.popups["exchangeSelect"]
        verify(popup)
        selectCurrency(KtInfo.WT_bitCoin, 12)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        UT.dismissPopups(exchangeCase)
        linkCatcher.clear()
        DV.setTheme("dark")
    }
}
