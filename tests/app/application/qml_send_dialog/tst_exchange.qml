import QtQuick
import QtTest
import com.halvern.kettara

// The exchange form's live rate through the real transaction generator, models, library bridge and
// library to the partner's quotes of the fixture server (QuickSetupRoot.cpp: 15 ETH a bitcoin): one
// quote 500 ms after the last key and none outside the pair's limits, "too high" on the amount, any
// other error closing the dialog with its code, an answer after the device left ignored; and the
// Cardano options of the drawer: the time to live and "Use rewards"; the advanced-mode prompt of the
// drawer's line.
DialogCase {
    id: mainWindow
    name: "SendExchange"

    SignalSpy { id: settingsShown; target: Globals; signalName: "showSettings" }
    SignalSpy { id: quotes; target: KtTransactions; signalName: "exchangeDetailsFilled" }

    readonly property string quotePath: "blockChain/exchange/getExchangeDetails"

    // The partner's answer to a quote of the amount (satoshi) from now on: its quote unless the
    // status and body are given; held, it waits for backend.release().
    function answerQuote(satoshi, status, body, held) {
        var reply = body === undefined ? dialogPeer.quoteReply(satoshi) : body
        var only = "\"fromAmount\":\"" + satoshi + "\""
        if (held)
            backend.heldRoute(quotePath, status === undefined ? 200 : status, reply, only)
        else
            backend.route(quotePath, status === undefined ? 200 : status, reply, only)
    }

    // The quotes asked of the backend (a question for the partners' lists names no partner).
    function quotesAsked() {
        return backend.bodies(quotePath).filter(function (body) { return body.indexOf("\"exchangeId\"") >= 0 }).length
    }

    // The quotes of the amounts the tests type, answered again after any test's own answers.
    function init() {
        savedVersion = Globals.selectedDeviceVersion
        for (var satoshi of ["50000000", "125000000"])
            answerQuote(satoshi)
    }

    function exchangeQuery(limits) {
        var query = { "reason": "exchange", "exchangeId": dialogPeer.partner(), "toCurrency": KtInfo.WT_ethereum,
                      "exchangeRateStringMultiplied": "15000000000000000000", "exchangeOfferType": KtInfo.EOT_Fixed,
                      "multiplier": KtCurrencies.dataFromRow(Globals.findCurrencyIndex(KtInfo.WT_ethereum), "multiplier"), "currencyIndex": Globals.findCurrencyIndex(KtInfo.WT_ethereum) }
        for (var key in limits)
            query[key] = limits[key]
        return query
    }

    function openExchange(limits) {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, exchangeQuery(limits), { "titleText": "Exchange BTC to ETH", "okButtonText": "Next" })
    }

    function typeAmount(text) {
        typeInto(item("amtField"), text.replace(/\./g, Globals.localizedDecimal))
    }

    function test_quoteLimits_data() {
        var limits = { "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" }
        return [
            { tag: "within", limits: limits, typed: "0.5", quotes: 1, to: "7.5 ETH" },
            { tag: "below the minimum", limits: limits, typed: "0.0001", quotes: 0, to: "0 ETH" },
            { tag: "above the maximum", limits: limits, typed: "6", quotes: 0, to: "0 ETH" },
            { tag: "no maximum", limits: { "minAmountStringMultiplied": "100000" }, typed: "0.5", quotes: 0, to: "0 ETH" }
        ]
    }

    function test_quoteLimits(data) {
        openExchange(data.limits)
        var totals = item("totalAmountContainerExchange")
        var before = quotesAsked()
        typeAmount(data.typed)
        if (data.quotes > 0) {
            verify(totals.fetchingTxDetails)
            compare(totals.exchangeAmountCrypto, "Loading live rate...")
            tryVerify(function () { return !totals.fetchingTxDetails }, 20000, "the quote")
        } else {
            verify(!totals.fetchingTxDetails)
            verify(totals.exchangeAmountCrypto !== "Loading live rate...")
            // Nothing to wait on: no request may go out within the debounce and well after it.
            wait(1500)
        }
        compare(quotesAsked() - before, data.quotes)
        compare(totals.exchangeAmountCrypto, data.to)
        if (data.quotes > 0) {
            compare(item("exchangeCrypto").string, "15")
            verify(!item("vars").sendAmtKtValue.tooMuchForExchange)
        }
        verify(dialog.visible)
    }

    function test_offerRow() {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        var row = item("delegateRoot")
        compare(row.height, 50)
        compare(row.exchange, dialogPeer.partner())
        verify(row.exchangeFixed)
        compare(item("exchangeLogo").opacity, 0.15)
        compare(item("exchangeLogo").height, 46)
    }

    // The partner refuses the amount: the amount field says so and the dialog stays.
    function test_tooHigh_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_tooHigh(data) {
        verify(KtThemes.selectKey(data.theme))
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        answerQuote("400000000", 200, JSON.stringify({ "errorCode": 3007, "responseBody": {} }))
        typeAmount("4")
        tryVerify(function () { return item("vars").sendAmtKtValue.tooMuchForExchange }, 20000, "the refusal")
        compare(errorOf(item("amtField")), "Error: This amount is too high for this exchange pair.")
        verify(!item("totalAmountContainerExchange").fetchingTxDetails)
        verify(dialog.visible)
        shot("send-exchange-too-high-" + data.tag)
    }

    function test_quoteError_data() {
        return [
            { tag: "server error", status: 500, body: "{}", code: KtInfo.EC_WRONG_CHECKSUM },
            { tag: "backend's error", status: 200, body: JSON.stringify({ "errorCode": 1503, "responseBody": {} }), code: KtInfo.EC_UNKNOWN }
        ]
    }

    function test_quoteError(data) {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        answerQuote("100000000", data.status, data.body)
        typeAmount("1")
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 20000, "the alert")
        verify(!dialog.visible)
        compare(alert.titleText, "Error")
        compare(alert.bodyText, "An error occured while fetching exchange rates, please try again later. If this happens again "
                + "please submit a bug report mentioning the following error: " + data.code)
    }

    // Amounts changing faster than the pause (each one within the limits) ask for one quote, for
    // the last amount.
    function test_oneQuoteForFastTyping() {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        var before = quotesAsked()
        for (var text of ["1", "1.2", "1.25"])
            item("amtField").value = text.replace(/\./g, Globals.localizedDecimal)
        var totals = item("totalAmountContainerExchange")
        tryVerify(function () { return !totals.fetchingTxDetails }, 20000, "the quote")
        wait(1000)
        compare(quotesAsked() - before, 1)
        compare(totals.exchangeAmountCrypto, "18.75 ETH")
    }

    // The device leaves while the quote is under way: its answer is ignored.
    function test_answerAfterDeviceLeft() {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        var totals = item("totalAmountContainerExchange")
        var before = quotesAsked()
        answerQuote("50000000", 200, undefined, true)
        quotes.clear()
        item("amtField").value = "0.5".replace(/\./g, Globals.localizedDecimal)
        tryVerify(function () { return quotesAsked() === before + 1 }, 20000, "the quote asked")
        Globals.selectedDevice = -1
        backend.release()
        tryVerify(function () { return quotes.count === 1 }, 20000, "the quote answered")
        verify(totals.fetchingTxDetails)
        verify(item("exchangeAmount").isZero)
        verify(!alert.visible)
    }

    // The target list holds the target currency's wallets; a chosen row becomes the destination.
    function test_targetList() {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        var wallets = item("filteredWallets")
        tryVerify(function () { return wallets.rowCount() === 1 }, 10000, "the Ethereum wallets")
        compare(String(wallets.dataFromRow(0, "publicAddress")).toUpperCase(), ethAddress.toUpperCase())
        verify(item("targetWallet").selectedTargetWallet === null)
        item("targetWalletCombo").settingApplied("wallet", wallets.dataFromRow(0, "displayName"), 0)
        var chosen = Globals.decorateAddress(wallets.dataFromRow(0, "displayName"), false, KtInfo.WT_ethereum)
        compare(item("targetWallet").selectedTargetWallet, chosen)
        compare(item("toField").value, chosen)
    }

    // "Add new wallet" hides the dialog for the new-wallet popup, and any ending of that popup
    // brings the dialog back; a new wallet becomes the destination.
    function test_addNewWallet_data() {
        return [{ tag: "created", address: ethAddress }, { tag: "cancelled", address: "" }]
    }

    function test_addNewWallet(data) {
        openExchange({ "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000" })
        Globals._parkedRequests = []
        item("targetWalletCombo").settingApplied("wallet", undefined, -2)
        // Moved aside rather than hidden: the frame keeps it alive off the screen.
        tryVerify(function () { return dialog.state === "Hidden" && !dialog.forceVisible }, 10000, "the dialog aside")
        tryVerify(function () { return Globals._parkedRequests.length === 1 }, 10000, "the new-wallet request")
        var request = Globals._parkedRequests[0]
        compare(request.id, "newWallet")
        compare(request.config.query.walletType, KtInfo.WT_ethereum)
        verify(request.config.query.noSwitchWallet)
        Globals._parkedRequests = []
        if (data.address !== "")
            request.config.confirmCallback(data.address)
        request.config.anyCallback()
        tryVerify(function () { return dialog.visible && dialog.state === "Shown" && dialog.forceVisible }, 20000, "the dialog back")
        if (data.address !== "")
            compare(item("toField").value, Globals.decorateAddress(data.address, false, KtInfo.WT_ethereum))
    }

    // ---- the Cardano options ----

    function openCardano(query) {
        AppSettings.advancedMode = true
        var q = { "reason": "Send" }
        for (var key in query)
            q[key] = query[key]
        openWithFees(KtInfo.WT_cardano, cardanoAddress, q, { "queryAmount": "10000000" })
        item("speText").toggle()
        verify(item("advancedStuff").deployed)
    }

    function test_ttl_data() {
        return [
            { tag: "9", typed: "9", text: "120", ttl: 120 },
            { tag: "10", typed: "10", text: "10", ttl: 10 },
            { tag: "empty", typed: "", text: "120", ttl: 120 },
            { tag: "600", typed: "600", text: "600", ttl: 600 }
        ]
    }

    function test_ttl(data) {
        openCardano({})
        var box = item("setTTLCheckBox")
        var input = item("ttlInput")
        verify(item("ttlRow").visible)
        verify(!input.enabled, "the input waits for the box")
        compare(dialog.init.ttl, 120)
        box.checked = true
        verify(input.enabled)
        input.text = "55"
        tryCompare(dialog.init, "ttl", 55, 10000)
        input.text = data.typed
        if (data.ttl === 120)
            tryCompare(input, "text", "120", 10000)
        else
            tryCompare(dialog.init, "ttl", data.ttl, 10000)
        compare(input.text, data.text)
        compare(dialog.init.ttl, data.ttl)
        // Unchecking goes back to 120 minutes, whatever was typed.
        box.checked = false
        compare(input.text, "120")
        compare(dialog.init.ttl, 120)
        verify(!input.enabled)
    }

    function test_useRewards_data() {
        return [
            { tag: "no reward", reward: 0, voted: false, deployed: false, enabled: false, hint: "" },
            { tag: "not voted", reward: 2000000, voted: false, deployed: true, enabled: false,
              hint: "You must engage in on-chain governance." },
            { tag: "voted", reward: 2000000, voted: true, deployed: true, enabled: true, hint: "Include staking rewards in transaction." }
        ]
    }

    function test_useRewards(data) {
        var row = KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress)
        verify(row >= 0)
        verify(dialogPeer.setExtraBalance(KtWallets, row, "delegatedRepresentativeType", data.voted ? KtInfo.DRT_Abstain : KtInfo.DRT_None))
        verify(dialogPeer.setExtraBalance(KtWallets, row, "stakeReward", KtApplication.add256(Globals.zero.number, data.reward)))
        openCardano({})
        var rewards = item("useRewards")
        compare(rewards.deployed, data.deployed)
        compare(rewards.visible, data.deployed)
        compare(rewards.voted, data.voted)
        compare(rewards.enabled, data.enabled)
        if (data.hint !== "")
            compare(rewards.hint, data.hint)
        var vars = item("vars")
        if (!data.deployed) {
            compare(vars.maxAmountKtValue.stringMultiplied, "10000000")
            return
        }
        compare(vars.maxAmountKtValue.stringMultiplied, "8000000")
        if (!data.enabled)
            return
        rewards.checked = true
        compare(dialog.init.delegatingAction, "withdraw")
        compare(dialog.titleText, "Withdraw")
        compare(vars.maxAmountKtValue.stringMultiplied, "10000000")
        rewards.checked = false
        compare(dialog.init.delegatingAction, "None")
        compare(dialog.titleText, "Send")
        compare(vars.maxAmountKtValue.stringMultiplied, "8000000")
    }

    function test_cardanoDrawer_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_cardanoDrawer(data) {
        verify(KtThemes.selectKey(data.theme))
        var row = KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress)
        verify(dialogPeer.setExtraBalance(KtWallets, row, "delegatedRepresentativeType", KtInfo.DRT_Abstain))
        verify(dialogPeer.setExtraBalance(KtWallets, row, "stakeReward", KtApplication.add256(Globals.zero.number, 2000000)))
        openCardano({})
        item("setTTLCheckBox").checked = true
        item("changeReturnAddress").checked = true
        shot("send-cardano-drawer-" + data.tag)
    }

    // With advanced mode off the drawer's line asks to turn it on: confirming opens the settings'
    // preferences, closing brings the dialog back.
    function test_advancedPrompt_data() {
        return [{ tag: "open settings", confirm: true }, { tag: "close", confirm: false }]
    }

    function test_advancedPrompt(data) {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        settingsShown.clear()
        item("speText").toggle()
        tryVerify(function () { return confirm.visible && confirm.state === "Shown" }, 20000, "the prompt")
        verify(!dialog.visible)
        verify(!item("advancedStuff").deployed)
        compare(confirm.titleText, "Info")
        compare(confirm.bodyText, "You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!")
        compare(confirm.okButtonText, "Open settings")
        if (data.confirm) {
            confirm.actionConfirm()
            tryVerify(function () { return settingsShown.count === 1 }, 10000, "the preferences")
            compare(settingsShown.signalArguments[0][0], Settings.DialogType.Preferences)
            tryVerify(function () { return !confirm.visible }, 10000)
            verify(!dialog.visible)
        } else {
            confirm.actionCancel()
            tryVerify(function () { return dialog.visible && dialog.state === "Shown" && dialog.forceVisible }, 20000, "the dialog back")
            compare(settingsShown.count, 0)
        }
    }
}
