import QtQuick
import QtTest
import com.halvern.kettara

// The send dialog's form as a user fills it in: a failed fee answer's warning and manual fee
// field staying up until a good answer, white space in an address marked and removed, the XRP
// destination tag's digits, an X-address locking the tag, old firmware locking it, the amount's
// decimal places by the currency's multiplier, and send-all on a positive and a negative maximum
// and on Tron.
DialogCase {
    id: mainWindow
    name: "SendForm"

    readonly property string xAddress: "X7AcgcsBL6XDcUb289X4mJ8djcdyKaB5hJDWMArnXr61cqZ"
    // The fee request fails while the dialog shows, the way the currency model's refresh reports it
    // (the failed reply names the networks it asked for): the warning and the manual fee field come
    // and stay while the user types an amount; the next good answer takes them away again.
    function test_feeFailure_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_feeFailure(data) {
        verify(KtThemes.selectKey(data.theme))
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send", "walletName": "Savings" })
        var calculator = item("feeMapCalculator")
        verify(!calculator.feeHasError)
        verify(!item("warningNoFees").visible)
        verify(!item("transactionCostField").visible)
        verify(item("transactionFeeSliderElement").isAvailable)

        // The backend's levels, asked for again, now answered with a server error.
        var asked = backend.requests("rates/feeRecommendation")
        verify(asked > 0, "the levels came from the backend")
        dialogPeer.failFees(true)
        verify(dialogPeer.askFees(KtCurrencies))
        tryVerify(function () { return calculator.feeHasError }, 20000, "the fee failure")
        verify(backend.requests("rates/feeRecommendation") > asked)
        verify(item("warningNoFees").visible)
        compare(item("warningNoFees").text,
                "WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.")
        verify(item("transactionCostField").visible)
        verify(!item("transactionFeeSliderElement").isAvailable)

        typeInto(item("amtField"), "0.1")
        compare(item("amtField").value, "0.1")
        verify(calculator.feeHasError, "the warning stays while the amount changes")
        verify(item("warningNoFees").visible)
        verify(item("transactionCostField").visible)
        shot("send-fee-error-" + data.tag)

        dialogPeer.failFees(false)
        verify(dialogPeer.askFees(KtCurrencies))
        tryVerify(function () { return !calculator.feeHasError }, 20000, "the good fee answer")
        verify(!item("warningNoFees").visible)
        verify(!item("transactionCostField").visible)
        verify(item("transactionFeeSliderElement").isAvailable)
    }

    SignalSpy { id: feeAnswers; target: KtCurrencies; signalName: "minMaxFeesFilled" }

    // The fee answer failed before the dialog opened: the dialog shows the warning and the manual
    // fee field at once, with no fee answer coming meanwhile. A network that the good answer
    // before had left without levels (Cardano here) did not fail; a WalletConnect request that
    // brings its gas price does not take the network's levels and shows no warning.
    function test_feeFailureBeforeOpening_data() {
        var eth = { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "Shop", "wc_url": "https://shop.example",
                    "WC_gasPrice": KtApplication.add256(Globals.zero.number, 20000000000) }
        return [
            { tag: "dark", theme: "dark", type: KtInfo.WT_bitCoin, address: btcAddress, query: { "reason": "Send" }, warned: true },
            { tag: "light", theme: "light", type: KtInfo.WT_bitCoin, address: btcAddress, query: { "reason": "Send" }, warned: true },
            { tag: "a network without levels", theme: "dark", type: KtInfo.WT_cardano, address: cardanoAddress,
              query: { "reason": "Send" }, without: KtInfo.WT_cardano, warned: false },
            { tag: "WalletConnect with its gas price", theme: "dark", type: KtInfo.WT_ethereum, address: ethAddress,
              query: eth, warned: false }
        ]
    }

    function test_feeFailureBeforeOpening(data) {
        verify(KtThemes.selectKey(data.theme))
        if (data.without !== undefined) {
            dialogPeer.feesWithout(data.without)
            feeAnswers.clear()
            verify(dialogPeer.askFees(KtCurrencies))
            tryVerify(function () { return feeAnswers.count > 0 }, 20000, "the good answer without its levels")
            compare(feeAnswers.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        }
        dialogPeer.failFees(true)
        verify(dialogPeer.askFees(KtCurrencies))
        tryVerify(function () { return KtCurrencies.feeFetchFailed(KtInfo.WT_bitCoin) }, 20000, "the failed fee answer")
        compare(KtCurrencies.feeFetchFailed(data.type), data.without === undefined)
        feeAnswers.clear()

        open(data.type, data.address, data.query)
        var calculator = item("feeMapCalculator")
        compare(calculator.feeHasError, data.warned, "the fee state at the opening")
        compare(item("transactionCostField").visible, data.warned || item("manualMode").checked)
        if (data.warned)
            verify(!item("transactionFeeSliderElement").isAvailable)
        waitForUnspent()
        tryVerify(function () { return calculator.hasUnspent }, 20000, "the outputs")
        compare(item("warningNoFees").visible, data.warned)
        compare(feeAnswers.count, 0, "no fee answer came while the dialog opened")
        shot("send-fee-failed-before-" + data.tag.replace(/ /g, "-"))

        if (!data.warned)
            return
        // The next good answer takes the warning away.
        dialogPeer.failFees(false)
        verify(dialogPeer.askFees(KtCurrencies))
        tryVerify(function () { return !calculator.feeHasError }, 20000, "the good fee answer")
        verify(!item("warningNoFees").visible)
        verify(item("transactionFeeSliderElement").isAvailable)
    }

    // A failure reply that names other wallet types only is not this dialog's.
    function test_feeFailureOfOtherTypes() {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, [KtInfo.WT_ethereum])
        verify(!item("feeMapCalculator").feeHasError)
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, [KtInfo.WT_ethereum, KtInfo.WT_bitCoin])
        verify(item("feeMapCalculator").feeHasError)
    }

    // A fixed fee (Stellar) with the fee estimate failed: the manual fee field is read-only and
    // shows the fee as its hint, never as its value.
    function test_fixedFeeOnFailure() {
        openWithFees(KtInfo.WT_stellar, stellarAddress, { "reason": "Send" })
        verify(!item("manualMode").deployed, "no manual mode for a fixed fee")
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, [KtInfo.WT_stellar])
        var field = item("transactionCostField")
        verify(field.visible)
        verify(field.readOnly)
        compare(field.value, "")
        compare(field.placeholder, item("vars").totalTransactionFee.string + " XLM")
        verify(item("vars").totalTransactionFee.string !== "")
    }

    function test_whitespace_data() {
        return [
            { tag: "destination", field: "toField", text: " bc1q ar0s\trrr7 ", clean: "bc1qar0srrr7" },
            { tag: "return address", field: "returnField", text: "bc1q\u00a0ar0s rrr7", clean: "bc1qar0srrr7" }
        ]
    }

    function test_whitespace(data) {
        AppSettings.advancedMode = true
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("changeReturnAddress").checked = true
        var field = item(data.field)
        verify(field.visible)
        field.value = data.text
        verify(field.showWarning)
        compare(errorOf(field), "Error: Address contains whitespaces!")
        compare(field.warningToolTip, "Click here to remove whitespaces!")
        field.warningSignShown()
        compare(field.value, data.clean)
        verify(!field.showWarning)
        compare(errorOf(field), "")
    }

    // A tag is "0" or digits without a leading zero; the keys that would break that are refused.
    function test_destinationTag_data() {
        return [
            { tag: "0", typed: "0", value: "0" },
            { tag: "3170", typed: "3170", value: "3170" },
            { tag: "0317", typed: "0317", value: "0" },
            { tag: "letters", typed: "31a7", value: "317" },
            { tag: "eleven digits", typed: "12345678901", value: "1234567890" }
        ]
    }

    function test_destinationTag(data) {
        open(KtInfo.WT_ripple, rippleAddress, { "reason": "Send" })
        var tag = item("destinationTagField")
        verify(tag.visible)
        compare(tag.inputPrompt, "Destination tag")
        compare(tag.placeholder, "eg. 3170")
        verify(!tag.readOnly)
        typeInto(tag, data.typed)
        compare(tag.value, data.value)
    }

    function test_memo() {
        open(KtInfo.WT_stellar, stellarAddress, { "reason": "Send" })
        var memo = item("destinationTagField")
        compare(memo.inputPrompt, "Memo")
        compare(memo.maximumLength, 28)
        typeInto(memo, "Rent 0317 #5")
        compare(memo.value, "Rent 0317 #5")
    }

    // An X-address carries its own tag: 500 ms after the last change the tag field locks, and a
    // classic address unlocks it again.
    function test_xAddressLocksTag() {
        compare(KtApplication.addressType(Globals.selectedDevice, KtInfo.WT_ripple, xAddress), KtInfo.AT_XRipple)
        compare(KtApplication.addressType(Globals.selectedDevice, KtInfo.WT_ripple, rippleAddress), KtInfo.AT_PKH)
        open(KtInfo.WT_ripple, rippleAddress, { "reason": "Send" })
        var tag = item("destinationTagField")
        item("toField").value = xAddress
        verify(!tag.readOnly, "not before the pause")
        tryVerify(function () { return tag.readOnly }, 10000, "the tag locked")
        compare(tag.placeholder, "The destination address does not support this feature.")
        compare(tag.value, "")
        item("toField").value = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf"
        tryVerify(function () { return !tag.readOnly }, 10000, "the tag unlocked")
        compare(tag.placeholder, "eg. 3170")
    }

    // Firmware before 1.2.6 has no tags or memos: the field is read-only and takes 1000 characters.
    function test_oldFirmware_data() {
        return [
            { tag: "1.2.5", version: { "major": 1, "minor": 2, "revision": 5 }, locked: true, length: 1000 },
            { tag: "1.2.6", version: { "major": 1, "minor": 2, "revision": 6 }, locked: false, length: 10 }
        ]
    }

    function test_oldFirmware(data) {
        open(KtInfo.WT_ripple, rippleAddress, { "reason": "Send" })
        Globals.selectedDeviceVersion = data.version
        compare(item("vars").destinationTagUnsupported, data.locked)
        compare(item("destinationTagField").readOnly, data.locked)
        compare(item("destinationTagField").maximumLength, data.length)
    }

    // The amount takes as many decimal places as the currency's multiplier has, and digits only
    // when it has none.
    function test_amountDigits_data() {
        return [
            { tag: "Bitcoin, 8 places", type: KtInfo.WT_bitCoin, multiplier: undefined, places: 8, typed: "0.123456789", value: "0.12345678" },
            { tag: "XRP, 6 places", type: KtInfo.WT_ripple, multiplier: undefined, places: 6, typed: "1.1234567", value: "1.123456" },
            { tag: "2 places", type: KtInfo.WT_bitCoin, multiplier: 100, places: 2, typed: "1.234", value: "1.23" },
            { tag: "no places", type: KtInfo.WT_bitCoin, multiplier: 1, places: 0, typed: "12.5", value: "125" },
            { tag: "one separator", type: KtInfo.WT_bitCoin, multiplier: undefined, places: 8, typed: "1.2.3", value: "1.23" },
            { tag: "letters", type: KtInfo.WT_bitCoin, multiplier: undefined, places: 8, typed: "1e3", value: "13" }
        ]
    }

    function test_amountDigits(data) {
        open(data.type, data.type === KtInfo.WT_ripple ? rippleAddress : btcAddress, { "reason": "Send" })
        if (data.multiplier !== undefined)
            item("vars").sendAmtKtValue.multiplier = KtApplication.add256(Globals.zero.number, data.multiplier)
        compare(item("vars").sendAmtKtValue.multPlaces, data.places)
        var separator = Globals.localizedDecimal
        typeInto(item("amtField"), data.typed.replace(/\./g, separator))
        compare(item("amtField").value, data.value.replace(/\./g, separator))
    }

    // Send-all: the whole balance less the fee, "0" on a negative maximum (a Cardano reward larger
    // than the balance), and on Tron, which has no fee here, the typed amount is not replaced by
    // the balance first: the send-all refresh alone writes the spendable amount.
    function test_sendAll_data() {
        return [
            { tag: "Bitcoin", type: KtInfo.WT_bitCoin, address: "btc", reward: 0, amount: "800000000", typed: "", value: "7.99998" },
            { tag: "negative maximum", type: KtInfo.WT_cardano, address: "ada", reward: 5000000, amount: "1000000", typed: "",
              value: "0" },
            { tag: "Tron", type: KtInfo.WT_tron, address: "trx", reward: 0, amount: "800000000", typed: "1", value: "800" }
        ]
    }

    function test_sendAll(data) {
        var address = { "btc": btcAddress, "ada": cardanoAddress, "trx": tronAddress }[data.address]
        if (data.type === KtInfo.WT_cardano)
            verify(dialogPeer.setExtraBalance(KtWallets, KtWallets.findAddress(data.type, address), "stakeReward",
                                              KtApplication.add256(Globals.zero.number, data.reward)))
        open(data.type, address, { "reason": "Send" }, { "queryAmount": data.amount })
        compare(item("vars").maxAmountKtValue.isNegative, data.value === "0")
        var amount = item("amtField")
        if (data.typed !== "") {
            typeInto(amount, data.typed)
            compare(amount.value, data.typed)
        }
        amount.checkboxValue = true
        compare(amount.value, data.value)
        verify(amount.readOnly)
        amount.checkboxValue = false
        verify(!amount.readOnly)
    }

    // The name service's answers, the backend's to a Send: a valid resolved address takes the
    // name's place and the send's checks run again over it, on to the destination step; a resolved
    // address of another chain or a failure marks the field; an answer for a name the field no
    // longer holds changes nothing; one failed answer serves both fields holding the name and
    // disables Send with its reason (until the next fee or amount refresh).
    function test_names_data() {
        return [
            { tag: "valid", err: KtInfo.EC_NO_ERROR, resolved: "valid", goesOn: true },
            { tag: "not this chain", err: KtInfo.EC_NO_ERROR, resolved: "eth", goesOn: false },
            { tag: "failed", err: KtInfo.EC_SERVICE_NOT_AVAILABLE, resolved: "", goesOn: false }
        ]
    }

    function test_names(data) {
        AppSettings.advancedMode = true
        // The steps write their traces in a debug build's way.
        var wasRelease = Globals.isRelease
        Globals.isRelease = false
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        var resolved = { "valid": btcAddress, "eth": ethAddress, "": "" }[data.resolved]
        if (data.err === KtInfo.EC_NO_ERROR)
            backend.route("blockChain/CRYPTO/resolveName", 200,
                          backend.envelope(JSON.stringify([{ "crypto": "BTC", "name": "alice.btc", "address": resolved }])),
                          "alice.btc")
        else
            backend.route("blockChain/CRYPTO/resolveName", 500, "{}", "alice.btc")
        var to = item("toField")
        to.value = "alice.btc"
        item("amtField").value = "0.1"
        KtWallets.nameResolved(data.err, KtInfo.WT_bitCoin, "someone.else", btcAddress)
        compare(dialog.destinationAddress, "alice.btc", "a stale name changes nothing")
        compare(errorOf(to), "")
        AppSettings.addressDomainLookup = true
        dialogPeer.clearDebugLog()
        var asked = backend.requests("resolveName")
        try {
            item("sendButton").clicked()
        } catch (e) {
            // a step that stopped: the test looks at what it left
        }
        tryVerify(function () { return backend.requests("resolveName") > asked }, 20000, "the name asked of the backend")
        verify(backend.bodies("resolveName").join(" ").indexOf("alice.btc") >= 0, "the name asked for")
        var text = "That is not a valid " + Globals.selectedWalletName + " address."
        if (data.goesOn) {
            tryVerify(function () { return dialogPeer.debugLog().join(" | ").indexOf("calling trx_1_addressExists") >= 0 }, 20000,
                      "the checks passed over the resolved address")
            compare(errorOf(to), "")
        } else {
            tryVerify(function () { return errorOf(to) === "Error: " + text }, 20000, "the field marked")
            verify(dialog.visible)
            verify(!item("sendButton").checkingTX)
        }
        AppSettings.addressDomainLookup = false
        Globals.isRelease = wasRelease
        if (data.err === KtInfo.EC_NO_ERROR) {
            compare(dialog.destinationAddress, resolved)
            compare(dialog.init.destinationAddressUnresolved, "alice.btc")
        }
    }

    function test_nameForBothFields() {
        AppSettings.advancedMode = true
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("changeReturnAddress").checked = true
        item("toField").value = "bob.btc"
        item("returnField").value = "bob.btc"
        KtWallets.nameResolved(KtInfo.EC_SERVICE_NOT_AVAILABLE, KtInfo.WT_bitCoin, "bob.btc", "")
        var text = "That is not a valid " + Globals.selectedWalletName + " address."
        compare(errorOf(item("toField")), "Error: " + text)
        compare(errorOf(item("returnField")), "Error: " + text)
        verify(item("sendButton").btnDisabled)
        compare(item("sendButton").btnDisabledTooltip, text)
    }
}
