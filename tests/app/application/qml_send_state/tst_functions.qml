import QtQuick
import QtTest
import com.halvern.kettara
import "SendTesting.js" as SendTesting

// The send form's functions: the fee map over the real fee query and cached unspent outputs, the
// marks and the send button of every branch of refreshBadAmtInput, the send-all amount, the gas
// limit's default and check, the network fee, the send-all label, the clean-up and the Solana
// destination; pictures of the marked fields in both themes.
TestCase {
    id: testCase
    name: "SendFunctions"
    width: 600
    height: 900
    visible: true
    when: windowShown

    Component {
        id: scopeComponent
        SendScope {}
    }

    SignalSpy {
        id: unspentSpy
        target: KtTransactions
        signalName: "unspentTransactionsFilled"
    }

    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string dogeAddress: "DH5yaieqoZN36fDVciNyRueRGvGLR3mr7L"
    readonly property string cardanoAddress: "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"
    readonly property string dotAddress: "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5"

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        tryVerify(function () {
            var doge = Globals.findCurrencyIndex(KtInfo.WT_dogeCoin)
            return doge >= 0 && Globals.findCurrencyIndex(KtInfo.WT_polkadot) >= 0 && Globals.findCurrencyIndex(KtInfo.WT_tron) >= 0
                    && KtApplication.compare256(KtCurrencies.dataFromRow(doge, "minFee"), 0) > 0
        }, 60000)
    }

    function init() {
        sendPeer.setTransactionSize(1024)
        Globals.popups = {}
        Globals._parkedRequests = []
    }

    function cleanup() {
        txFeeder.clear(KtTransactions)
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = "0"
        Globals.selectedWalletMinimumBalanceKtValue.stringMultiplied = "0"
    }

    function units(n) { return SendTesting.units(testCase, n) }
    function text(amount) {
        var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        v.number = amount
        var t = v.stringMultiplied
        v.destroy()
        return t
    }

    function scope(walletType, init, queryAmount, address) {
        Globals.selectWallet(walletType, true, true)
        var s = createTemporaryObject(scopeComponent, testCase, { "init": init || {}, "queryAmount": queryAmount || "" })
        verify(s)
        s.vars.initialInit = true
        s.isWindowInitialized = true
        s.vars.resetAll()
        if (address !== undefined)
            s.queryAddress = address
        s.isFullyShown = true
        return s
    }

    // The source's unspent outputs, cached by the transaction model as the dialog asks for them.
    function fetchUnspent(walletType, address) {
        unspentSpy.clear()
        KtTransactions.fillUnspentTransactions(walletType, address, false)
        tryVerify(function () { return unspentSpy.count > 0 }, 60000)
        compare(unspentSpy.signalArguments[0][3], 2)
    }

    function mark(field) {
        var error = findChild(field, "errorField")
        return field.badInput ? error.text : ""
    }

    // ---- the fee map ----

    function test_feeMapEmpty_data() {
        return [
            { tag: "hidden", visible: false, address: btcAddress, unspent: true },
            { tag: "no address", visible: true, address: "", unspent: true },
            { tag: "no unspent outputs", visible: true, address: btcAddress, unspent: false },
        ]
    }

    function test_feeMapEmpty(data) {
        var s = scope(KtInfo.WT_bitCoin, {}, "900000000")
        s.visible = data.visible
        s.feeMapCalculator.hasUnspent = data.unspent
        var map = s.call("getFeeForAmount", [1, KtInfo.WT_bitCoin, data.address, units(1000), 0, false])
        compare(JSON.stringify(map), "{}")
    }

    function test_feeMapKeptWithoutUnspent() {
        var s = scope(KtInfo.WT_bitCoin, {}, "900000000", btcAddress)
        fetchUnspent(KtInfo.WT_bitCoin, btcAddress)
        s.feeMapCalculator.hasUnspent = true
        tryVerify(function () { return !s.feeMapCalculator.high.isZero }, 5000)
        var high = s.feeMapCalculator.high.stringMultiplied
        // While the outputs are asked for again the calculator keeps its values.
        s.feeMapCalculator.hasUnspent = false
        s.vars.refreshParam += 1
        compare(s.feeMapCalculator.high.stringMultiplied, high)
    }

    function test_feeMapAborted() {
        // The state set from inside the fee binding does not start the binding again.
        failOnWarning(/Binding loop detected for property "feeMap"/)
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        var s = createTemporaryObject(scopeComponent, testCase, { "queryAmount": "0" })
        s.vars.initialInit = true
        s.isWindowInitialized = true
        fetchUnspent(KtInfo.WT_bitCoin, btcAddress)
        s.queryAddress = btcAddress
        s.feeMapCalculator.hasUnspent = true
        verify(s.hideAsSoonAsVisible)
        verify(s.forceVisible)
        verify(s.visible)
        compare(Globals._parkedRequests.length, 0)
        // Once fully shown the dialog hides and the alert comes.
        s.isFullyShown = true
        verify(!s.visible)
        compare(Globals._parkedRequests.length, 1)
        compare(Globals._parkedRequests[0].id, "alert")
        compare(Globals._parkedRequests[0].config.titleText, "Transaction Aborted")
        compare(Globals._parkedRequests[0].config.bodyText, "No transaction will be possible because all funds are currently busy or not available.")
    }

    function test_speedUpLowFee_data() {
        return [
            { tag: "1000", min: "1000", low: "1100" },
            { tag: "1001", min: "1001", low: "1101" },
            { tag: "1005", min: "1005", low: "1105" },
        ]
    }

    function test_speedUpLowFee(data) {
        var s = scope(KtInfo.WT_bitCoin, { "isSpeedup": true }, "900000000")
        fetchUnspent(KtInfo.WT_bitCoin, btcAddress)
        s.feeMapCalculator.hasUnspent = true
        s.vars.transactionCostMin.stringMultiplied = data.min
        var map = s.call("getFeeForAmount", [1, KtInfo.WT_bitCoin, btcAddress, units(1000), 0, false])
        compare(text(map["low"]), data.low)
        verify(!s.feeMapCalculator.feeHasError)
    }

    // A speed-up of a pending Bitcoin-family send: Low the least replacement the network's nodes
    // take, the pending fee and their incremental rate for the replacement's size (1 satoshi a
    // virtual byte on Bitcoin, 0.0001 DOGE a begun kilobyte on Dogecoin) or a tenth more where that
    // is more, and Dogecoin's one coin at least; Normal and High the network's levels (per 1024
    // bytes: 2000 and 3000 satoshis, 1 and 2 DOGE) raised to the level below, a Normal raised to
    // Low midway between Low and High instead, and with the network's High too at or below Low one
    // level only. Every transaction measures size; the pending send spent one output of the
    // wallet's two.
    function test_speedUpLevels_data() {
        return [
            { tag: "Bitcoin, 225 vB at 1 satoshi a vbyte: 225 + 225", type: KtInfo.WT_bitCoin, address: btcAddress, size: 225,
                pending: "225", levels: ["450", "554", "659"] },
            { tag: "Bitcoin, 1024 vB at 1 satoshi a byte of 1024", type: KtInfo.WT_bitCoin, address: btcAddress, size: 1024,
                pending: "1000", levels: ["2024", "2512", "3000"] },
            { tag: "Bitcoin, 225 vB at 100 satoshis a vbyte: a tenth more", type: KtInfo.WT_bitCoin, address: btcAddress, size: 225,
                pending: "22500", levels: ["24750", "24750", "24750"], oneLevel: true },
            { tag: "Dogecoin, 226 bytes of one coin: a tenth more", type: KtInfo.WT_dogeCoin, address: dogeAddress, size: 226,
                pending: "100000000", levels: ["110000000", "110000000", "110000000"], oneLevel: true },
            { tag: "Dogecoin, half a coin pending: one coin", type: KtInfo.WT_dogeCoin, address: dogeAddress, size: 1024,
                pending: "50000000", levels: ["100000000", "150000000", "200000000"] },
        ]
    }

    function test_speedUpLevels(data) {
        var hash = "5e" + "0".repeat(62)
        compare(txFeeder.fill(KtTransactions, [{ "walletType": data.type, "from": data.address, "to": data.address, "fee": data.pending,
                                                 "feePrice": 1, "amount": "1000", "hash": hash, "status": KtInfo.TS_Pending,
                                                 "canSpeedup": true,
                                                 "inputs": [{ "txid": "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b",
                                                              "index": 0, "amount": "500000000", "kind": KtInfo.AT_PKH }] }]), 1)
        var s = scope(data.type, { "isSpeedup": true }, "800000000")
        s.query = { "txHash": hash }
        fetchUnspent(data.type, data.address)
        s.feeMapCalculator.hasUnspent = true
        sendPeer.setTransactionSize(data.size)
        s.vars.transactionCostMin.stringMultiplied = data.pending
        var map = s.call("getFeeForAmount", [1, data.type, data.address, units(1000), 0, false])
        compare([text(map["low"]), text(map["recommended"]), text(map["high"])], data.levels)
        compare(map["oneLevel"], data.oneLevel === true)
        compare(text(s.call("speedupMinimumFee")), data.type === KtInfo.WT_dogeCoin && data.pending === "50000000" ? "55000000" : data.levels[0])
    }

    // Dogecoin's low fee is at least one coin; a higher one stays; Normal and High are at least Low.
    function test_dogecoinLowFee_data() {
        return [
            { tag: "raised", size: 1024, raw: "50000000", levels: ["100000000", "100000000", "200000000"] },
            { tag: "raised above Normal", size: 512, raw: "25000000", levels: ["100000000", "100000000", "100000000"] },
            { tag: "kept", size: 4096, raw: "200000000", levels: ["200000000", "400000000", "800000000"] },
        ]
    }

    function test_dogecoinLowFee(data) {
        var s = scope(KtInfo.WT_dogeCoin, {}, "800000000")
        fetchUnspent(KtInfo.WT_dogeCoin, dogeAddress)
        s.feeMapCalculator.hasUnspent = true
        sendPeer.setTransactionSize(data.size)
        var raw = KtTransactions.feeForAmount(1, KtInfo.WT_dogeCoin, dogeAddress, units(1000), KtInfo.DT_None)
        compare(raw["valid"], 1)
        compare(text(raw["low"]), data.raw)
        var map = s.call("getFeeForAmount", [1, KtInfo.WT_dogeCoin, dogeAddress, units(1000), 0, false])
        compare([text(map["low"]), text(map["recommended"]), text(map["high"])], data.levels)
    }

    // Polkadot's map goes back as the query gave it; the Cardano token fee is not touched.
    function test_polkadotUnchanged() {
        var s = scope(KtInfo.WT_polkadot, {}, "800000000000")
        s.feeMapCalculator.hasUnspent = true
        s.vars.cardanoTokenFee.stringMultiplied = "5"
        var raw = KtTransactions.feeForAmount(1, KtInfo.WT_polkadot, dotAddress, units(1000), KtInfo.DT_None)
        var map = s.call("getFeeForAmount", [1, KtInfo.WT_polkadot, dotAddress, units(1000), 0, false])
        compare(raw["valid"], 1)
        verify(KtApplication.compare256(raw["base"], 0) > 0)
        var keys = ["low", "recommended", "high", "base"]
        for (var i = 0; i < keys.length; ++i)
            compare(text(map[keys[i]]), text(raw[keys[i]]), keys[i])
        compare(s.vars.cardanoTokenFee.stringMultiplied, "5")
    }

    // Cardano: the extra coin that goes with the transfer, from the map's base or, for an NFT, its
    // NFT base fee.
    // A Cardano native token of the user's own.
    function cardanoToken() {
        var policy = "d5e6bf0500378d4f0da4e8dde6becec7621cd8cbf5cbb9b87013d4cc"
        var found = -1
        for (var row = 0; row < KtCurrencies.rowCount() && found < 0; ++row)
            if (KtCurrencies.dataFromRow(row, "shortName") === "STT")
                found = KtCurrencies.dataFromRow(row, "type")
        if (found >= 0)
            return found
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_cardano, KtInfo.CCT_Native, "Send test token", "STT", policy + "535454", 0),
                KtInfo.EC_NO_ERROR)
        return cardanoToken()
    }

    function test_cardanoTokenFee_data() {
        return [
            { tag: "coin", init: {}, token: false, from: "base" },
            { tag: "NFT", init: { "isNFT": true }, token: false, from: "baseNFTFee" },
            { tag: "token", init: { "isToken": true }, token: true, from: "base" },
        ]
    }

    function test_cardanoTokenFee(data) {
        var type = data.token ? cardanoToken() : KtInfo.WT_cardano
        var s = scope(type, data.init, "800000000")
        fetchUnspent(KtInfo.WT_cardano, cardanoAddress)
        s.feeMapCalculator.hasUnspent = true
        s.vars.cardanoTokenFee.stringMultiplied = "5"
        var raw = KtTransactions.feeForAmount(1, type, cardanoAddress, units(1000000), KtInfo.DT_None)
        verify(KtApplication.compare256(raw["baseNFTFee"], 0) > 0)
        // A token's map carries the coin that goes with the token; a coin's has none.
        compare(KtApplication.compare256(raw["base"], 0) > 0, data.token)
        s.call("getFeeForAmount", [1, type, cardanoAddress, units(1000000), 0, false])
        compare(s.vars.cardanoTokenFee.stringMultiplied, text(raw[data.from]))
        // Counted into the fees with their extras.
        compare(s.vars.totalFeesWithExtras.stringMultiplied, text(KtApplication.add256(s.vars.totalTransactionFee.number, raw[data.from])))
    }

    function test_walletConnectMap() {
        var s = scope(KtInfo.WT_bitCoin, { "walletConnect": true }, "0")
        fetchUnspent(KtInfo.WT_bitCoin, btcAddress)
        s.feeMapCalculator.hasUnspent = true
        // A WalletConnect request takes the map as it is, even with nothing to spend.
        var map = s.call("getFeeForAmount", [1, KtInfo.WT_bitCoin, btcAddress, units(1000), 0, true])
        compare(map["valid"], 1)
        verify(!s.hideAsSoonAsVisible)
    }

    // ---- refreshBadAmtInput ----

    // Each branch: the wallet, the dialog, its inputs, and the marks, tooltip and button it leaves.
    function test_badAmountInput_data() {
        var low = "Cannot deposit 2 ADA! Your balance is too low!"
        return [
            { tag: "deposit too low", type: KtInfo.WT_cardano, init: { "delegating": true, "delegatingAction": "delegating" },
              balance: "1000000", deposit: "2000000", cost: "2000000", amount: "", marks: { "depositField": low, "amtField": low }, slider: low,
              disabled: true },
            { tag: "deposit covered", type: KtInfo.WT_cardano, init: { "delegating": true, "delegatingAction": "delegating" },
              balance: "9000000", deposit: "2000000", cost: "2000000", amount: "", marks: {}, slider: "", disabled: true, untouched: true },
            { tag: "other staking action", type: KtInfo.WT_cardano, init: { "delegating": true, "delegatingAction": "register" },
              balance: "1000000", deposit: "2000000", cost: "2000000", amount: "", marks: {}, slider: "", disabled: true, untouched: true },
            { tag: "exchange below the minimum", type: KtInfo.WT_bitCoin, init: { "isExchange": true, "ticker": "BTC" },
              balance: "900000000", amount: "0.5", exchange: ["1", "5"],
              marks: { "amtField": "The minimum amount is 1 BTC" }, slider: "", disabled: true },
            { tag: "exchange above the maximum", type: KtInfo.WT_bitCoin, init: { "isExchange": true, "ticker": "BTC" },
              balance: "900000000", amount: "6", exchange: ["1", "5"],
              marks: { "amtField": "The maximum amount is 5 BTC" }, slider: "", disabled: true },
            { tag: "exchange pair refuses", type: KtInfo.WT_bitCoin, init: { "isExchange": true, "ticker": "BTC" },
              balance: "900000000", amount: "2", exchange: ["1", "5"], tooMuchForExchange: true,
              marks: { "amtField": "This amount is too high for this exchange pair." }, slider: "", disabled: true },
            { tag: "parent cannot pay", type: KtInfo.WT_ethereum,
              init: { "isToken": true, "ticker": "ETH", "hasGas": true, "walletAddress": "52908400098527886E0F7030069857D2E4169EE7" },
              balance: "5000000000000000000", amount: "1", count: "21000", cost: "20000000000",
              marks: { "transactionCostField": "Insufficient fee funds in parent wallet" }, slider: "Insufficient fee funds in parent wallet",
              tooltip: "Insufficient fee funds in parent wallet", disabled: true },
            { tag: "below the minimum send", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, minimumSend: "1000",
              balance: "900000000", amount: "0.000005",
              marks: { "amtField": "Cannot send 0.000005 BTC, the minimum amount is 0.00001 BTC." }, slider: "",
              tooltip: "Not enough funds for this transaction.", disabled: true },
            { tag: "below the minimum send, no amount", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, minimumSend: "1000",
              balance: "900000000", amount: "", marks: {}, slider: "", disabled: true, untouched: true },
            { tag: "too much", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, balance: "100000000", amount: "2",
              marks: { "amtField": "You currently only have 1 BTC available to send from this wallet." }, slider: "",
              tooltip: "You currently only have 1 BTC available to send from this wallet.", disabled: true },
            { tag: "too much, speed-up, reserve", type: KtInfo.WT_ripple, init: { "ticker": "XRP", "isSpeedup": true }, reserve: "10000000",
              balance: "100000000", amount: "200", marks: { "amtField": "Insufficient funds for amount." }, slider: "",
              tooltip: "Not enough funds for this transaction due to higher speedup fees.\n\nLower the amount or put additional funds in this wallet.",
              disabled: true },
            { tag: "too much, reserve", type: KtInfo.WT_ripple, init: { "ticker": "XRP" }, reserve: "10000000",
              balance: "100000000", amount: "200", marks: { "amtField": "Insufficient funds for amount. XRP wallets need to reserve 10 XRP." },
              slider: "", tooltip: "Not enough funds for this transaction.", disabled: true },
            { tag: "too much, reserve, exchange send-all", type: KtInfo.WT_ripple, init: { "ticker": "XRP", "isExchange": true }, reserve: "10000000",
              balance: "100000000", amount: "200", sendAll: true, exchange: ["1", "500"], marks: {}, slider: "", disabled: true, untouched: true,
              unchecked: true },
            { tag: "too much, reserve, send-all", type: KtInfo.WT_ripple, init: { "ticker": "XRP" }, reserve: "10000000",
              balance: "100000000", amount: "200", sendAll: true, marks: { "amtField": "" }, slider: "", tooltip: "", disabled: true },
            { tag: "NFT too much", type: KtInfo.WT_ethereum, init: { "ticker": "ETH", "isNFT": true, "hasGas": true }, balance: "1000",
              amount: "1", count: "21000", cost: "1000", nftMark: "You currently only have 0.000000000000001 ETH available to send from this wallet.",
              tooltip: "You currently only have 0.000000000000001 ETH available to send from this wallet.", disabled: true },
            { tag: "NFT too much, speed-up, reserve", type: KtInfo.WT_ethereum, init: { "ticker": "ETH", "isNFT": true, "isSpeedup": true, "hasGas": true },
              reserve: "1000", balance: "1000", amount: "1", count: "21000", cost: "1000", nftMark: "Insufficient funds for amount.",
              tooltip: "Not enough funds for this transaction due to higher speedup fees.", disabled: true },
            { tag: "NFT too much, reserve", type: KtInfo.WT_ethereum, init: { "ticker": "ETH", "isNFT": true, "hasGas": true },
              reserve: "1000000000000000000", balance: "1000", amount: "1", count: "21000", cost: "1000",
              nftMark: "Insufficient funds for amount. ETH wallets need to reserve 1 ETH.", tooltip: "Not enough funds for this transaction.",
              disabled: true },
            { tag: "approval", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC", "transfering": "APPROVE" }, balance: "100000000", amount: "2",
              marks: {}, slider: "", disabled: false },
            { tag: "fits", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, balance: "300000000", amount: "2", marks: {}, slider: "",
              disabled: false, fiat: true },
        ]
    }

    function test_badAmountInput(data) {
        var s = scope(data.type, data.init, data.balance)
        if (data.minimumSend)
            Globals.selectedWalletMimimumSendKtValue.stringMultiplied = data.minimumSend
        if (data.reserve)
            Globals.selectedWalletMinimumBalanceKtValue.stringMultiplied = data.reserve
        if (data.deposit)
            s.vars.selectedWalletKeyDeposit.stringMultiplied = data.deposit
        if (data.exchange) {
            s.minExchangeValue.string = data.exchange[0]
            s.maxExchangeValue.string = data.exchange[1]
            s.exchangeAmount.stringMultiplied = "42"
            s.totalAmountContainerExchange.fetchingTxDetails = true
        }
        s.feeCountField.changeValueTo(data.count || "1")
        s.vars.transactionCost.stringMultiplied = data.cost || "1000"
        if (data.sendAll)
            s.vars.sendAmtKtValue.unBind()
        s.amtField.changeValueTo(data.amount)
        s.vars.sendAmtKtValue.tooMuchForExchange = data.tooMuchForExchange === true
        if (data.sendAll) {
            s.vars.sendAmtKtValue.stringMultiplied = "200000000"
            s.amtField.checkboxValue = true
        }
        // Only this call's marks count.
        var all = [s.amtField, s.feeCountField, s.transactionCostField, s.depositField, s.transactionFeeSliderElement]
        for (var f = 0; f < all.length; ++f)
            all[f].hideBadInput()
        s.sendButton.btnDisabledTooltip = "before"
        s.sendButton.btnDisabled = data.untouched ? data.disabled : !data.disabled
        s.call("refreshBadAmtInput")
        var fields = ["amtField", "feeCountField", "transactionCostField", "depositField"]
        for (var i = 0; i < fields.length; ++i) {
            var expected = data.nftMark !== undefined && fields[i] !== "depositField" ? data.nftMark
                         : (data.marks && data.marks[fields[i]] !== undefined ? data.marks[fields[i]] : undefined)
            if (expected === undefined)
                compare(s[fields[i]].badInput, false, fields[i])
            else
                compare(mark(s[fields[i]]), s[fields[i]].badInput ? "Error: " + expected : "", fields[i])
            if (expected !== undefined)
                verify(s[fields[i]].badInput, fields[i])
        }
        compare(s.transactionFeeSliderElement.badInputString, data.nftMark !== undefined ? data.nftMark : data.slider)
        compare(s.sendButton.btnDisabled, data.disabled)
        if (data.tooltip !== undefined)
            compare(s.sendButton.btnDisabledTooltip, data.tooltip)
        if (data.exchange && data.marks.amtField && !data.tooMuchForExchange) {
            verify(s.exchangeAmount.isZero)
            verify(!s.totalAmountContainerExchange.fetchingTxDetails)
        }
        if (data.unchecked)
            verify(!s.amtField.checkboxValue)
        if (data.fiat)
            compare(s.totalAmountContainer.totalAmountFiat, s.vars.totalAmtActualFiatKtValue.stringNullFiatFormatted)
    }

    function test_badAmountInputWaitsForTheDialog() {
        var s = scope(KtInfo.WT_bitCoin, { "ticker": "BTC" }, "100000000")
        s.isFullyShown = false
        s.amtField.changeValueTo("2")
        s.sendButton.btnDisabled = false
        s.call("refreshBadAmtInput")
        verify(!s.amtField.badInput)
        verify(!s.sendButton.btnDisabled)
        // Shown: the reaction to the amount marks it.
        s.isFullyShown = true
        s.amtField.changeValueTo("3")
        compare(mark(s.amtField), "Error: You currently only have 1 BTC available to send from this wallet.")
        verify(s.sendButton.btnDisabled)
        // A WalletConnect request is never marked.
        var wc = scope(KtInfo.WT_bitCoin, { "ticker": "BTC", "walletConnect": true }, "100000000")
        wc.amtField.changeValueTo("3")
        verify(!wc.amtField.badInput)
    }

    // ---- send all ----

    function test_sendAll_data() {
        return [
            { tag: "Ethereum", type: KtInfo.WT_ethereum, init: { "hasGas": true }, balance: "1000000000000000000", count: "21000",
              cost: "20000000000", field: "0.99958", preCheckOver: false },
            { tag: "token", type: KtInfo.WT_ethereum, init: { "hasGas": true, "isToken": true }, balance: "1234500000000000000",
              count: "21000", cost: "20000000000", field: "1.2345", preCheckOver: false },
            { tag: "Tron, fee above the balance", type: KtInfo.WT_tron, init: {}, balance: "5000000", count: "1", cost: "9000000",
              assignedFee: "9000000", field: "5", preCheckOver: false, feeZero: true },
            { tag: "below the fee", type: KtInfo.WT_bitCoin, init: {}, balance: "5000", count: "1", cost: "9000", field: "0",
              mark: "Total amount (including current fees) in this wallet is too low for transaction.", preCheckOver: false },
            { tag: "exactly the fee", type: KtInfo.WT_bitCoin, init: {}, balance: "9000", count: "1", cost: "9000", field: "0",
              preCheckOver: true },
            // The amount's own check then finds the fee above the balance.
            { tag: "nothing", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, balance: "0", count: "1", cost: "9000", field: "0",
              mark: "You currently only have 0 BTC available to send from this wallet.", preCheckOver: false },
            { tag: "approval", type: KtInfo.WT_bitCoin, init: { "transfering": "APPROVE" }, balance: "5000", count: "1", cost: "9000",
              field: "7", preCheckOver: false },
        ]
    }

    function test_sendAll(data) {
        var s = scope(data.type, data.init, data.balance)
        s.feeCountField.changeValueTo(data.count)
        s.vars.transactionCost.stringMultiplied = data.cost
        s.amtField.changeValueTo("7")
        if (data.assignedFee)
            s.vars.totalTransactionFee.stringMultiplied = data.assignedFee
        s.amtField.showBadInput("earlier")
        s.amtField.checkboxValue = true
        s.call("refreshSendAllAmt")
        compare(s.amtField.value, data.field.replace(".", Globals.localizedDecimal))
        compare(s.vars.totalAmountWithFee.preCheckOver, data.preCheckOver)
        if (data.mark) {
            compare(mark(s.amtField), "Error: " + data.mark)
            compare(s.sendButton.btnDisabledTooltip, data.mark)
            verify(s.sendButton.btnDisabled)
        } else {
            verify(!s.amtField.badInput)
        }
        if (data.feeZero)
            verify(s.vars.totalTransactionFee.isZero)
        // The amount follows the field again.
        s.amtField.changeValueTo("0.5")
        compare(s.vars.sendAmtKtValue.string, "0" + Globals.localizedDecimal + "5")
    }

    // A send-all amount follows each change of the fees.
    function test_sendAllFollowsTheFee() {
        var s = scope(KtInfo.WT_ethereum, { "hasGas": true }, "1000000000000000000")
        s.feeCountField.changeValueTo("21000")
        s.vars.transactionCost.stringMultiplied = "20000000000"
        s.amtField.checkboxValue = true
        s.call("refreshSendAllAmt")
        compare(s.amtField.value, "0" + Globals.localizedDecimal + "99958")
        s.vars.transactionCost.stringMultiplied = "10000000000"
        compare(s.amtField.value, "0" + Globals.localizedDecimal + "99979")
        compare(s.vars.sendAmtKtValue.stringMultiplied, "999790000000000000")
    }

    function test_nftSendAll() {
        var s = scope(KtInfo.WT_ethereum, { "isNFT": true, "hasGas": true }, "1000000000000000000")
        s.tokenIDValue.stringMultiplied = "4242"
        s.call("refreshSendAllAmt")
        compare(s.vars.sendAmtKtValue.stringMultiplied, "4242")
        var cardano = scope(KtInfo.WT_cardano, { "isNFT": true }, "100000")
        cardano.feeCountField.changeValueTo("1")
        cardano.vars.transactionCost.stringMultiplied = "170000"
        cardano.amtField.changeValueTo("1")
        cardano.call("refreshSendAllAmt")
        compare(cardano.amtField.value, "0")
        verify(cardano.sendButton.btnDisabled)
        compare(cardano.sendButton.btnDisabledTooltip, "Total amount (including current fees) in this wallet is too low for transaction.")
    }

    // ---- fees and the gas limit ----

    function test_totalFee_data() {
        return [
            { tag: "fixed", type: KtInfo.WT_stellar, init: {}, fixed: true, expected: "recommended" },
            { tag: "Tron", type: KtInfo.WT_tron, init: {}, expected: "0" },
            { tag: "transfer with a relay fee", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER", "hasGas": true }, relay: "700",
              expected: "21700" },
            { tag: "transfer without one", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER", "hasGas": true }, relay: "0",
              expected: "21000" },
            { tag: "Polkadot", type: KtInfo.WT_polkadot, init: {}, base: "16", expected: "1039" },
            { tag: "gas", type: KtInfo.WT_ethereum, init: { "hasGas": true }, expected: "21000" },
        ]
    }

    function test_totalFee(data) {
        var s = scope(data.type, data.init, "900000000")
        Globals.transferRelayFee = units(data.relay || "0")
        if (data.fixed)
            Globals.selectedWalletFeeType = KtInfo.FT_Fixed
        s.feeMapCalculator.feeMap = { "low": units(10), "recommended": units(20), "high": units(30), "base": units(data.base || 0), "valid": 1 }
        s.feeCountField.changeValueTo(data.type === KtInfo.WT_polkadot ? "5" : "21000")
        s.vars.transactionCost.stringMultiplied = data.type === KtInfo.WT_polkadot ? "1016" : "1"
        compare(text(s.call("getTotalFee")), data.expected === "recommended" ? "20" : data.expected)
        compare(s.vars.totalTransactionFee.stringMultiplied, data.expected === "recommended" ? "20" : data.expected)
        Globals.transferRelayFee = Globals.zero.number
    }

    function test_gasLimitCheck_data() {
        return [
            { tag: "20999", text: "20999", mark: "Gas limit is too low!", tooltip: "Gas limit is too low!", disabled: true },
            { tag: "0", text: "0", mark: "Gas limit is too low!", tooltip: "Gas limit is too low!", disabled: true },
            { tag: "21000", text: "21000", mark: "", disabled: false },
            { tag: "empty", text: "", mark: "Gas limit must not be empty, enter 21000 or more!",
              tooltip: "Gas limit must not be empty, enter 21000 or more!", disabled: true },
            { tag: "21,000", text: "21,000", mark: "Gas limit must not be empty, enter 21000 or more!",
              tooltip: "Gas limit must not be empty, enter 21000 or more!", disabled: true },
        ]
    }

    function test_gasLimitCheck(data) {
        var s = scope(KtInfo.WT_ethereum, { "hasGas": true, "ticker": "ETH" }, "1000000000000000000")
        s.sendButton.btnDisabled = !data.disabled
        s.call("gasLimitCheck", [data.text])
        compare(mark(s.feeCountField), data.mark === "" ? "" : "Error: " + data.mark)
        compare(s.sendButton.btnDisabled, data.disabled)
        if (data.tooltip)
            compare(s.sendButton.btnDisabledTooltip, data.tooltip)
        // Hidden or not initialised: nothing.
        var hidden = scope(KtInfo.WT_ethereum, { "hasGas": true }, "1000")
        hidden.isWindowInitialized = false
        hidden.call("gasLimitCheck", [data.text])
        verify(!hidden.feeCountField.badInput)
    }

    function test_defaultGasLimit_data() {
        return [
            { tag: "NFT", type: KtInfo.WT_ethereum, init: { "isNFT": true, "hasGas": true }, limit: "200000", refreshed: false },
            { tag: "Cardano NFT", type: KtInfo.WT_cardano, init: { "isNFT": true }, limit: "1", refreshed: false },
            { tag: "transfer", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER", "hasGas": true }, limit: "150000", refreshed: false },
            { tag: "approval", type: KtInfo.WT_ethereum, init: { "transfering": "APPROVE", "hasGas": true }, limit: "150000", refreshed: false },
            { tag: "WalletConnect gas limit", type: KtInfo.WT_ethereum, init: { "walletConnect": true, "hasGas": true }, wcGasLimit: "63000",
              limit: "63000", refreshed: false },
            { tag: "WalletConnect token", type: KtInfo.WT_ethereum, init: { "walletConnect": true, "hasGas": true, "isToken": true },
              limit: "200000", refreshed: false },
            { tag: "speed-up", type: KtInfo.WT_ethereum, init: { "isSpeedup": true, "hasGas": true }, speedUpCount: "54321", limit: "54321",
              refreshed: false },
            { tag: "token", type: KtInfo.WT_ethereum, init: { "isToken": true, "hasGas": true }, limit: "150000", refreshed: false },
            { tag: "gas", type: KtInfo.WT_ethereum, init: { "hasGas": true }, limit: "21000", refreshed: true },
            { tag: "no gas", type: KtInfo.WT_bitCoin, init: { "ticker": "BTC" }, cost: "20000", limit: "1", refreshed: true },
        ]
    }

    function test_defaultGasLimit(data) {
        // The balance covers the amount (zero) but not the fee at the default gas limit.
        var s = scope(data.type, data.init, "10000")
        if (data.wcGasLimit)
            s.vars.wcGasLimit.stringMultiplied = data.wcGasLimit
        if (data.speedUpCount)
            s.vars.transactionFeeCount.stringMultiplied = data.speedUpCount
        s.vars.transactionCost.stringMultiplied = data.cost || "1"
        s.amtField.changeValueTo("0")
        verify(!s.amtField.badInput)
        s.sendButton.btnDisabled = false
        s.call("setDefaultGasLimit")
        compare(s.feeCountField.value, data.limit)
        compare(s.feeCountField.textOnActivate, data.limit)
        // Only the last two rows check the amount again.
        compare(s.amtField.badInput, data.refreshed)
        compare(s.sendButton.btnDisabled, data.refreshed)
    }

    function test_sendAllText_data() {
        return [
            { tag: "send", type: KtInfo.WT_bitCoin, init: {}, label: "SEND ALL" },
            { tag: "exchange", type: KtInfo.WT_bitCoin, init: { "isExchange": true }, label: "CONVERT ALL" },
            { tag: "approval", type: KtInfo.WT_ethereum, init: { "transfering": "APPROVE" }, label: "APPROVE ALL" },
            { tag: "EVM token transfer", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER", "isToken": true }, label: "TRANSFER ALL (APPROVED)" },
            { tag: "transfer", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER" }, label: "TRANSFER ALL" },
            { tag: "other chain's token transfer", type: KtInfo.WT_tron, init: { "transfering": "TRANSFER", "isToken": true }, label: "TRANSFER ALL" },
        ]
    }

    function test_sendAllText(data) {
        var s = scope(data.type, data.init, "100")
        compare(s.call("sendAllText"), data.label)
        compare(s.amtField.checkboxLabel, data.label)
    }

    // ---- clean-up ----

    function test_clearTxParams_data() {
        return [
            { tag: "send", init: {}, force: undefined, cleared: true },
            { tag: "WalletConnect", init: { "walletConnect": true }, force: undefined, cleared: false },
            { tag: "WalletConnect forced", init: { "walletConnect": true }, force: true, cleared: true },
        ]
    }

    function test_clearTxParams(data) {
        var s = scope(KtInfo.WT_ethereum, data.init, "100")
        s.sendButton.trx_a8_password = "held"
        s.sendButton.trx_5_exchangeTXID = "x1"
        s.sendButton.trx_5_exchangeKYCAddress = "kyc@example.com"
        s.vars.actualFeeRate.stringMultiplied = "99"
        s.vars.actualFeeRate.isSet = true
        KtTransactionParameters.ethereum.destination = "0x52908400098527886E0F7030069857D2E4169EE7"
        s.call("clearTxParams", data.force === undefined ? [] : [data.force])
        compare(s.sendButton.trx_a8_password, data.cleared ? "" : "held")
        compare(s.sendButton.trx_5_exchangeTXID, data.cleared ? undefined : "x1")
        compare(s.sendButton.trx_5_exchangeKYCAddress, data.cleared ? undefined : "kyc@example.com")
        compare(s.vars.actualFeeRate.isSet, !data.cleared)
        compare(s.vars.actualFeeRate.stringMultiplied, data.cleared ? "0" : "99")
        compare(KtTransactionParameters.ethereum.destination, data.cleared ? "" : "0x52908400098527886E0F7030069857D2E4169EE7")
        KtTransactionParameters.resetAll()
    }

    function test_abortTransaction() {
        var s = scope(KtInfo.WT_bitCoin, {}, "100")
        s.sendButton.checkingTX = true
        s.sendButton.preparingTransaction = true
        s.sendButton.trx_a8_password = "held"
        s.call("abortTransaction")
        verify(!s.visible)
        verify(!s.forceVisible)
        verify(!s.sendButton.checkingTX)
        verify(!s.sendButton.preparingTransaction)
        verify(s.sendButton.btnDisabled)
        compare(s.sendButton.trx_a8_password, "")
    }

    // A failing function aborts the send and says which one failed; later calls work.
    function test_failureAborts() {
        var s2 = scope(KtInfo.WT_bitCoin, {}, "100")
        s2.sendButton.trx_a8_password = "held"
        Object.defineProperty(s2.init, "ticker", { get: function () { throw new Error("no ticker") } })
        s2.amtField.changeValueTo("2")
        var message = ""
        try {
            s2.call("refreshBadAmtInput")
        } catch (e) {
            message = e.message
        }
        compare(message, "ERROR: refreshBadAmtInput failed!")
        verify(!s2.visible)
        compare(s2.sendButton.trx_a8_password, "")
        // The next call runs normally.
        s2.visible = true
        s2.amtField.changeValueTo("0.5")
        verify(!s2.amtField.badInput)
    }

    function test_containsWhitespace_data() {
        return [
            { tag: "plain", text: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", expected: false },
            { tag: "blank", text: "bc1q ar0", expected: true },
            { tag: "tab", text: "\tbc1q", expected: true },
            { tag: "line break", text: "bc1q\n", expected: true },
            { tag: "no-break space", text: "bc1q\u00a0x", expected: true },
            { tag: "empty", text: "", expected: false },
        ]
    }

    function test_containsWhitespace(data) {
        var s = scope(KtInfo.WT_bitCoin, {}, "100")
        compare(s.call("containsWhitespace", [data.text]), data.expected)
    }

    function test_solanaCheck() {
        var s = scope(KtInfo.WT_solana, {}, "100")
        s.toField.changeValueTo("7EcDhSYGxXyscszYEp35KHN8vvw3svAuLKTzXwCFLtV")
        s.call("solanaCheck", [KtInfo.AT_Solana])
        compare(s.vars.solanaTokenAddress, "7EcDhSYGxXyscszYEp35KHN8vvw3svAuLKTzXwCFLtV")
        compare(s.checkAddress, "7EcDhSYGxXyscszYEp35KHN8vvw3svAuLKTzXwCFLtV")
        // Another address type changes nothing.
        s.toField.changeValueTo("other")
        s.call("solanaCheck", [KtInfo.AT_PKH])
        compare(s.checkAddress, "7EcDhSYGxXyscszYEp35KHN8vvw3svAuLKTzXwCFLtV")
    }

    // ---- pictures ----

    function looks(theme) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(theme))
        var s = scope(KtInfo.WT_ethereum, { "ticker": "ETH", "hasGas": true }, "1000000000000000000")
        s.toField.changeValueTo("0x52908400098527886E0F7030069857D2E4169EE7")
        s.vars.transactionCost.stringMultiplied = "20000000000"
        s.feeMapCalculator.feeMap = { "low": units("10000000000"), "recommended": units("20000000000"), "high": units("30000000000"),
                                      "valid": 1 }
        s.feeCountField.changeValueTo("20999")
        s.amtField.changeValueTo("2")
        s.call("gasLimitCheck", [s.feeCountField.value])
        verify(quickFrames.next(s))
        var image = grabImage(s)
        image.save(ktTest.screenshotPath("send-state-marks-" + theme))
        compare(mark(s.amtField), "Error: You currently only have 1 ETH available to send from this wallet.")
        compare(mark(s.feeCountField), "Error: Gas limit is too low!")
        // Drawn on the theme's popup background.
        verify(Qt.colorEqual(image.pixel(s.width - 3, 3), Colors.popup))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    function test_looks_data() {
        return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
    }

    function test_looks(data) {
        looks(data.theme)
    }
}
