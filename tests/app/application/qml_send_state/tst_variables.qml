import QtQuick
import QtTest
import com.halvern.kettara
import "SendTesting.js" as SendTesting

// The send amounts: the totals and their verdicts, the send-all figures, the base fee with an
// eighth, the gas price in gwei, the firmware flags and resetAll, with random amounts checked
// against Python's integers.
TestCase {
    id: testCase
    name: "SendVariables"
    width: 600
    height: 800
    visible: true
    when: windowShown

    Component {
        id: scopeComponent
        SendScope {}
    }

    property string ethAddress: "52908400098527886E0F7030069857D2E4169EE7"

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedDevice = 1
        tryVerify(function () {
            return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 && Globals.findCurrencyIndex(KtInfo.WT_tron) >= 0
                    && Globals.findCurrencyIndex(KtInfo.WT_polkadot) >= 0
        }, 60000)
    }

    function cleanup() {
        Globals.selectedDeviceVersion = null
        Globals.transferRelayFee = Globals.zero.number
    }

    function units(n) { return SendTesting.units(testCase, n) }

    // A scope for the wallet type, opened as the dialog opens: initialised and fully shown.
    function scope(walletType, init, queryAmount) {
        Globals.selectWallet(walletType, true, true)
        var s = createTemporaryObject(scopeComponent, testCase, { "init": init || {}, "queryAmount": queryAmount || "" })
        verify(s)
        s.vars.initialInit = true
        s.isWindowInitialized = true
        s.vars.resetAll()
        s.isFullyShown = true
        return s
    }

    function test_totals_data() {
        return [
            { tag: "coin", type: KtInfo.WT_bitCoin, init: {}, amount: "1.5", cost: "10000", total: "1.5001" },
            { tag: "token", type: KtInfo.WT_bitCoin, init: { "isToken": true }, amount: "1.5", cost: "10000", total: "1.5" },
            { tag: "Cardano NFT", type: KtInfo.WT_cardano, init: { "isNFT": true }, amount: "3", cost: "170000", total: "0.17" },
            { tag: "WalletConnect NFT", type: KtInfo.WT_ethereum, init: { "isNFT": true, "walletConnect": true, "hasGas": true },
              amount: "2", cost: "20000000000000", total: "0.00002" },
        ]
    }

    function test_totals(data) {
        var s = scope(data.type, data.init, "900000000000000000000")
        // A token's parent wallet that can pay the fee.
        s.vars.parentWalletAmount.stringMultiplied = "900000000000"
        s.feeCountField.changeValueTo("1")
        s.vars.transactionCost.stringMultiplied = data.cost
        s.amtField.changeValueTo(data.amount)
        compare(s.vars.totalAmountWithFee.string, data.total)
        verify(!s.vars.totalAmountWithFee.tooMuch)
        verify(!s.vars.totalAmountWithFee.totalOver)
        // What stays is the maximum less the total.
        compare(KtApplication.compare256(KtApplication.add256(s.vars.balanceAfterTransactionKtValue.number, s.vars.totalAmountWithFee.number),
                                         s.vars.maxAmountKtValue.number), 0)
    }

    function test_beforeFirstOpening() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        var s = createTemporaryObject(scopeComponent, testCase, { "queryAmount": "100" })
        s.feeCountField.changeValueTo("1")
        s.vars.transactionCost.stringMultiplied = "10000"
        s.amtField.changeValueTo("5")
        verify(s.vars.totalAmountWithFee.isZero)
        verify(!s.vars.totalAmountWithFee.tooMuch)
        verify(!s.vars.totalAmountWithFee.notEnough)
        // Opened: the same inputs are too much.
        s.vars.initialInit = true
        compare(s.vars.totalAmountWithFee.string, "5.0001")
        verify(s.vars.totalAmountWithFee.tooMuch)
        verify(s.vars.totalAmountWithFee.totalOver)
        verify(!s.vars.totalAmountWithFee.feeOver)
    }

    // The amount follows the field until unBind, and is parsed again with the multiplier it has now
    // at reBind; the destination is the field's text without surrounding blanks; each new extra
    // warning goes to the dialog's warning.
    function test_bindings() {
        var warnings = []
        var s = scope(KtInfo.WT_bitCoin, { "addWarning": function (text) { warnings.push(text) } }, "1000")
        s.amtField.changeValueTo("1.25")
        compare(s.vars.sendAmtKtValue.stringMultiplied, "125000000")
        s.vars.sendAmtKtValue.unBind()
        s.amtField.changeValueTo("3")
        compare(s.vars.sendAmtKtValue.stringMultiplied, "125000000")
        s.vars.sendAmtKtValue.multiplier = units("1000")
        s.vars.sendAmtKtValue.reBind()
        compare(s.vars.sendAmtKtValue.stringMultiplied, "3000")
        s.amtField.changeValueTo("4")
        compare(s.vars.sendAmtKtValue.stringMultiplied, "4000")

        s.toField.changeValueTo("  bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq \t")
        compare(s.vars.destinationAddress, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")

        s.vars.extraWarning = "Check the memo."
        s.vars.extraWarning = "Contains custom instructions provided by 3rd party."
        compare(warnings, ["Check the memo.", "Contains custom instructions provided by 3rd party."])
    }

    function test_emptyQueryAmount() {
        var s = scope(KtInfo.WT_bitCoin, {}, "")
        verify(s.vars.queryAmountConvert.isZero)
        verify(s.vars.queryAmountConvert.isValid)
        verify(s.vars.maxAmountKtValue.isZero)
    }

    // A token's fees are paid by the parent wallet: one that holds less marks feeOver and tooMuch
    // even while the amount fits.
    function test_tokenParentShort() {
        var s = scope(KtInfo.WT_ethereum, { "isToken": true, "hasGas": true, "walletAddress": ethAddress }, "5000000000000000000")
        compare(Globals.findWallet(KtInfo.WT_ethereum, ethAddress).address.toLowerCase(), ethAddress.toLowerCase())
        verify(s.vars.parentWalletAmount.isZero)
        s.feeCountField.changeValueTo("21000")
        s.vars.transactionCost.stringMultiplied = "20000000000"
        s.amtField.changeValueTo("1")
        verify(!s.vars.totalAmountWithFee.totalOver)
        verify(s.vars.totalAmountWithFee.feeOver)
        verify(s.vars.totalAmountWithFee.tooMuch)
        // A parent that can pay.
        s.vars.parentWalletAmount.stringMultiplied = "420000000000000"
        verify(!s.vars.totalAmountWithFee.feeOver)
        verify(!s.vars.totalAmountWithFee.tooMuch)
        s.vars.parentWalletAmount.stringMultiplied = "419999999999999"
        verify(s.vars.totalAmountWithFee.feeOver)
    }

    function test_extras_data() {
        return [
            { tag: "Cardano adds the token fee", type: KtInfo.WT_cardano, init: {}, extra: "1500000", relay: "0", expected: "1670000" },
            // The network fee of a transfer holds the relay fee already: it is counted once.
            { tag: "transfer counts the relay fee once", type: KtInfo.WT_ethereum, init: { "transfering": "TRANSFER", "hasGas": true },
              extra: "0", relay: "7000", expected: "177000" },
            { tag: "otherwise the fee", type: KtInfo.WT_bitCoin, init: { "transfering": "APPROVE" }, extra: "1500000", relay: "7000",
              expected: "170000" },
        ]
    }

    function test_extras(data) {
        var s = scope(data.type, data.init, "900000000")
        Globals.transferRelayFee = units(data.relay)
        s.feeCountField.changeValueTo("1")
        s.vars.transactionCost.stringMultiplied = "170000"
        s.vars.cardanoTokenFee.stringMultiplied = data.extra
        compare(s.vars.totalFeesWithExtras.stringMultiplied, data.expected)
    }

    // A transfer to another network: fee count x cost plus one relay fee, worked out by hand, in the
    // total, the send-all amount and the largest amount the balance allows.
    function test_transferTotals_data() {
        return [
            // 21000 x 20 gwei = 0.00042, relay 0.001: fees 0.00142 ETH of 1 ETH.
            { tag: "coin", token: false, balance: "1000000000000000000", count: "21000", cost: "20000000000",
              relay: "1000000000000000", fee: "1420000000000000", amount: "0.5", total: "0.50142", sendAll: "0.99858",
              limit: "998580000000000000" },
            // 50000 x 1 gwei = 0.00005, relay 0.0004: fees 0.00045 ETH of 0.01 ETH.
            { tag: "coin, small balance", token: false, balance: "10000000000000000", count: "50000", cost: "1000000000",
              relay: "400000000000000", fee: "450000000000000", amount: "0.005", total: "0.00545", sendAll: "0.00955",
              limit: "9550000000000000" },
            // Without a relay fee only the network fee counts.
            { tag: "coin, no relay fee", token: false, balance: "1000000000000000000", count: "21000", cost: "20000000000",
              relay: "0", fee: "420000000000000", amount: "0.5", total: "0.50042", sendAll: "0.99958",
              limit: "999580000000000000" },
            // A token's parent pays 0.00042 + 0.001; the token amount is the total and the send-all amount.
            { tag: "token", token: true, balance: "2000000000000000000", count: "21000", cost: "20000000000",
              relay: "1000000000000000", fee: "1420000000000000", amount: "0.5", total: "0.5", sendAll: "2",
              limit: "2000000000000000000" },
        ]
    }

    function test_transferTotals(data) {
        var init = { "transfering": "TRANSFER", "hasGas": true }
        if (data.token) {
            init.isToken = true
            init.walletAddress = ethAddress
        }
        var s = scope(KtInfo.WT_ethereum, init, data.balance)
        Globals.transferRelayFee = units(data.relay)
        s.vars.parentWalletAmount.stringMultiplied = data.fee
        s.feeCountField.changeValueTo(data.count)
        s.vars.transactionCost.stringMultiplied = data.cost
        compare(s.vars.totalTransactionFee.stringMultiplied, data.fee)
        compare(s.vars.totalFeesWithExtras.stringMultiplied, data.fee)

        s.amtField.changeValueTo(data.amount)
        compare(s.vars.totalAmountWithFee.string, data.total)
        verify(!s.vars.totalAmountWithFee.tooMuch)

        // The largest amount fits, one base unit more does not.
        s.vars.sendAmtKtValue.unBind()
        s.vars.sendAmtKtValue.stringMultiplied = data.limit
        verify(!s.vars.totalAmountWithFee.tooMuch)
        s.vars.sendAmtKtValue.number = KtApplication.add256(units(data.limit), 1)
        verify(s.vars.totalAmountWithFee.tooMuch)
        s.vars.sendAmtKtValue.reBind()

        // The parent that pays exactly the fees is enough; one base unit less is not.
        verify(!s.vars.totalAmountWithFee.feeOver)
        if (data.token) {
            s.vars.parentWalletAmount.number = KtApplication.sub256(units(data.fee), 1)
            verify(s.vars.totalAmountWithFee.feeOver)
            s.vars.parentWalletAmount.stringMultiplied = data.fee
        }

        s.amtField.checkboxValue = true
        s.call("refreshSendAllAmt")
        compare(s.amtField.value, data.sendAll.replace(".", Globals.localizedDecimal))
        verify(!s.vars.totalAmountWithFee.preCheckOver)
        verify(!s.vars.totalAmountWithFee.tooMuch)
    }

    function test_minimumSend() {
        var s = scope(KtInfo.WT_bitCoin, {}, "900000000")
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = "1000"
        s.amtField.changeValueTo("0.00000999")
        verify(s.vars.totalAmountWithFee.notEnough)
        s.amtField.changeValueTo("0.00001")
        verify(!s.vars.totalAmountWithFee.notEnough)
        var nft = scope(KtInfo.WT_bitCoin, { "isNFT": true }, "900000000")
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = "1000"
        nft.amtField.changeValueTo("0.00000001")
        verify(!nft.vars.totalAmountWithFee.notEnough)
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = "0"
    }

    // Cardano staking: the price of each action and the refund of unregistering.
    function test_staking_data() {
        return [
            { tag: "delegating", action: "delegating", fee: "170000", price: "170000", refund: "1830000" },
            { tag: "delegating, key to register", action: "delegating", keyDeposit: "2000000", fee: "170000", price: "2170000",
              refund: "1830000" },
            { tag: "dRep", action: "dRep", fee: "170000", price: "170000", refund: "1830000" },
            { tag: "register", action: "register", fee: "170000", price: "2170000", refund: "1830000" },
            { tag: "fee above the deposit", action: "unregister", fee: "2500000", price: "2500000", refund: "2000000" },
        ]
    }

    function test_staking(data) {
        var s = scope(KtInfo.WT_cardano, { "delegatingAction": data.action }, "900000000")
        s.vars.selectedWalletKeyDeposit.stringMultiplied = "2000000"
        if (data.keyDeposit)
            s.vars.keyDeposit.stringMultiplied = data.keyDeposit
        s.feeCountField.changeValueTo("1")
        s.vars.transactionCost.stringMultiplied = data.fee
        compare(s.vars.totalDelegationTransactionPrice.stringMultiplied, data.price)
        compare(s.vars.totalDeregisterTransactionPrice.stringMultiplied, data.refund)
    }

    // A negative maximum falls back to the spendable amount; a Cardano coin's to the amount less
    // the reward, which may stay negative.
    function test_negativeMaximum_data() {
        return [
            { tag: "coin", type: KtInfo.WT_bitCoin, reward: "0", expected: "1000" },
            { tag: "Cardano", type: KtInfo.WT_cardano, reward: "400", expected: "600" },
            { tag: "Cardano reward above the balance", type: KtInfo.WT_cardano, reward: "1500", expected: "-500" },
        ]
    }

    function test_negativeMaximum(data) {
        var s = scope(data.type, {}, "1000")
        s.vars.rewardAmt.stringMultiplied = data.reward
        s.vars.maxAmountKtValue.number = KtApplication.sub256(units(0), units(5))
        var expected = data.expected.charAt(0) === "-" ? KtApplication.sub256(units(0), units(data.expected.substring(1))) : units(data.expected)
        compare(KtApplication.compare256(s.vars.maxAmountKtValue.number, expected), 0)
    }

    function test_baseFeeWithAnEighth_data() {
        return [
            { tag: "7", base: 7, expected: "7" },
            { tag: "8", base: 8, expected: "9" },
            { tag: "17", base: 17, expected: "19" },
        ]
    }

    function test_baseFeeWithAnEighth(data) {
        var s = scope(KtInfo.WT_polkadot, {}, "1000")
        s.feeMapCalculator.feeMap = { "low": units(1), "recommended": units(2), "high": units(3), "base": units(data.base), "valid": 1 }
        compare(s.vars.baseFee.stringMultiplied, String(data.base))
        compare(s.vars.baseFee2.stringMultiplied, data.expected)
        // Polkadot's fee: the base with an eighth, the fee count and the tip.
        s.feeCountField.changeValueTo("3")
        s.vars.transactionCost.stringMultiplied = "100"
        compare(s.vars.totalbaseFee.stringMultiplied, String(Number(data.expected) + 3))
        compare(s.vars.totalTransactionFee.stringMultiplied, String(Number(data.expected) + 103))
    }

    function test_firmwareFlags_data() {
        return [
            { tag: "none", version: null, tags: true, pType: true },
            { tag: "1.2.5", version: { "major": 1, "minor": 2, "revision": 5 }, tags: true, pType: true },
            { tag: "1.2.6", version: { "major": 1, "minor": 2, "revision": 6 }, tags: false, pType: true },
            { tag: "1.4.999", version: { "major": 1, "minor": 4, "revision": 999 }, tags: false, pType: true },
            { tag: "1.5.0", version: { "major": 1, "minor": 5, "revision": 0 }, tags: false, pType: false },
            // A version that cannot be read counts as supporting both.
            { tag: "unreadable", version: { get major() { throw new Error("no version") } }, tags: false, pType: false },
        ]
    }

    function test_firmwareFlags(data) {
        var s = scope(KtInfo.WT_bitCoin, {}, "1000")
        Globals.selectedDeviceVersion = data.version
        compare(s.vars.destinationTagUnsupported, data.tags)
        compare(s.vars.pTypeUnsupported, data.pType)
        compare(s.call("destinationTagUnsupported"), data.tags)
        compare(s.call("pTypeUnsupported"), data.pType)
    }

    function test_gweiCost() {
        var s = scope(KtInfo.WT_ethereum, { "hasGwei": true, "hasGas": true }, "1000")
        s.vars.transactionCost.stringMultiplied = "25000000000"
        compare(s.vars.gweiCost.string, "25")
        // The rate of the generated transaction once known.
        s.vars.actualFeeRate.stringMultiplied = "1500000000"
        s.vars.actualFeeRate.isSet = true
        compare(s.vars.gweiCost.string, "1.5")
        var bitcoin = scope(KtInfo.WT_bitCoin, {}, "1000")
        bitcoin.vars.transactionCost.stringMultiplied = "2500"
        compare(bitcoin.vars.gweiCost.string, "0.000025")
    }

    // The gas limit counts the whole number, group separator or not.
    function test_feeCounts_data() {
        var group = Globals.localizedGroupSeperator
        return [
            { tag: "plain", text: "21000", hasGas: true, count: "21000", limit: 21000 },
            { tag: "grouped", text: "21" + group + "000", hasGas: true, count: "21000", limit: 21000 },
            { tag: "two groups", text: "1" + group + "000" + group + "000", hasGas: true, count: "1000000", limit: 1000000 },
            { tag: "no gas", text: "21000", hasGas: false, count: "21000", limit: 1 },
        ]
    }

    function test_feeCounts(data) {
        var s = scope(KtInfo.WT_ethereum, { "hasGas": data.hasGas }, "1000")
        s.feeCountField.changeValueTo(data.text)
        compare(s.vars.transactionFeeCount.stringMultiplied, data.count)
        compare(s.vars.feeCount128.number64, data.limit)
    }

    function test_resetAll() {
        var s = scope(KtInfo.WT_ethereum, {}, "1000")
        // Not initialised: nothing changes.
        s.isWindowInitialized = false
        s.vars.solanaTokenAddress = "kept"
        s.vars.totalAmountWithFee.preCheckOver = true
        s.vars.wcGasLimit.stringMultiplied = "55"
        s.vars.resetAll()
        compare(s.vars.solanaTokenAddress, "kept")
        verify(s.vars.totalAmountWithFee.preCheckOver)
        compare(s.vars.wcGasLimit.stringMultiplied, "55")
        // Initialised: the query's values, zero without them.
        s.isWindowInitialized = true
        s.query = { "WC_gasPrice": units("30000000000"), "WC_amount": units("77") }
        s.vars.resetAll()
        compare(s.vars.solanaTokenAddress, "")
        verify(!s.vars.totalAmountWithFee.preCheckOver)
        verify(s.vars.wcGasLimit.isZero)
        compare(s.vars.wcGasPrice.string, "30")
        compare(s.vars.wcAmount.stringMultiplied, "77")
        s.query = {}
        s.vars.resetAll()
        verify(s.vars.wcGasPrice.isZero)
        verify(s.vars.wcAmount.isZero)
        // A multiplier of the query's own.
        s.query = { "currentMultiplier": units("1000") }
        s.vars.resetAll()
        compare(s.vars.currentMultiplier.toString(), units("1000").toString())
    }

    function test_resetAllFailure() {
        var s = scope(KtInfo.WT_ethereum, {}, "1000")
        var query = {}
        Object.defineProperty(query, "WC_gasLimit", { get: function () { throw new Error("no gas limit") } })
        s.query = query
        var message = ""
        try {
            s.vars.resetAll()
        } catch (e) {
            message = e.message
        }
        compare(message, "ERROR reseting variables: no gas limit")
    }

    function test_cardanoMinCheck_data() {
        return [
            { tag: "leaves enough", balance: "10000000", amount: "5", reward: "1000000", tokenFee: "0", minimum: "1000000", stop: false },
            { tag: "exactly the minimum", balance: "10000000", amount: "7.83", reward: "1000000", tokenFee: "0", minimum: "1000000", stop: false },
            { tag: "below the minimum", balance: "10000000", amount: "7.9", reward: "1000000", tokenFee: "0", minimum: "1000000", stop: true },
            { tag: "reward not covered", balance: "10000000", amount: "9.5", reward: "1000000", tokenFee: "0", minimum: "0", stop: true },
            { tag: "token fee not covered", balance: "10000000", amount: "8.5", reward: "1000000", tokenFee: "400000", minimum: "0", stop: true },
        ]
    }

    function test_cardanoMinCheck(data) {
        var s = scope(KtInfo.WT_cardano, {}, data.balance)
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = data.minimum
        s.feeCountField.changeValueTo("1")
        s.vars.transactionCost.stringMultiplied = "170000"
        s.vars.rewardAmt.stringMultiplied = data.reward
        s.vars.cardanoTokenFee.stringMultiplied = data.tokenFee
        s.amtField.changeValueTo(data.amount)
        compare(s.vars.cardanoMinCheck.stop(), data.stop)
        Globals.selectedWalletMimimumSendKtValue.stringMultiplied = "0"
    }

    function pythonLines(code, args) {
        var out = ktTest.runPython(code, args)
        verify(out !== "", "python3 answered")
        return out.trim().split("\n")
    }

    // Random amounts, fee counts, prices and multipliers: the total, the send-all amount and the
    // verdict against Python's integers.
    function test_randomFigures() {
        var rounds = []
        var args = []
        for (var i = 0; i < 24; ++i) {
            var places = Math.floor(Math.random() * 31)
            var r = {
                "places": places,
                "amount": sendPeer.randomUnits(1 + Math.floor(Math.random() * 120)),
                "count": sendPeer.randomUnits(1 + Math.floor(Math.random() * 24)),
                "cost": sendPeer.randomUnits(1 + Math.floor(Math.random() * 70)),
                "max": sendPeer.randomUnits(1 + Math.floor(Math.random() * 130))
            }
            rounds.push(r)
            args.push(String(places), r.amount, r.count, r.cost, r.max)
        }
        var code = "import sys\n"
                + "a = sys.argv[1:]\n"
                + "for i in range(0, len(a), 5):\n"
                + "    p, amount, count, cost, mx = [int(x) for x in a[i:i + 5]]\n"
                + "    total = amount + count * cost\n"
                + "    left = mx - count * cost\n"
                + "    whole, frac = divmod(left, 10 ** p) if left > 0 else (0, 0)\n"
                + "    text = str(whole) + (('.' + str(frac).rjust(p, '0')).rstrip('0').rstrip('.') if p else '')\n"
                + "    print(total, 1 if mx < total else 0, text if left > 0 else '0')\n"
        var expected = pythonLines(code, args)
        compare(expected.length, rounds.length)
        for (var j = 0; j < rounds.length; ++j) {
            var round = rounds[j]
            var multiplier = SendTesting.multiplierOf(testCase, round.places)
            var s = scope(KtInfo.WT_bitCoin, {}, round.max)
            s.vars.currentMultiplier = multiplier
            s.vars.currentFeeMultiplier = multiplier
            s.vars.maxAmountKtValue.multiplier = multiplier
            s.vars.allowableSendAmountKtValue.multiplier = multiplier
            s.feeCountField.changeValueTo(round.count)
            s.vars.transactionCost.stringMultiplied = round.cost
            s.vars.sendAmtKtValue.stringMultiplied = round.amount
            var want = expected[j].split(" ")
            var tag = JSON.stringify(round)
            compare(s.vars.totalAmountWithFee.stringMultiplied, want[0], tag)
            compare(s.vars.totalAmountWithFee.tooMuch, want[1] === "1", tag)
            // Send all.
            s.vars.sendAmtKtValue.multiplier = multiplier
            s.amtField.checkboxValue = true
            s.call("refreshSendAllAmt")
            var text = s.amtField.value.split(Globals.localizedGroupSeperator).join("").replace(Globals.localizedDecimal, ".")
            compare(text, want[2], tag)
            s.destroy()
        }
    }
}
