import QtQuick
import QtTest
import com.halvern.kettara

// The manual fee after the backend's fee answer brought no usable levels (levels of zero, which are
// no levels, before any answer brought levels): the field starts empty and asks for the user's own
// fee. An empty field or a fee of zero is refused on the field and in the send button's tooltip,
// and nothing is generated or signed; a real fee, however small, goes on to the device and the
// broadcast without the "Unusual fee" question, since no levels were fetched to compare it with.
// With the levels fetched a fee of zero is refused too, on a network where the user pays a price
// for the fee. Screenshots of a refusal in both themes.
FlowCase {
    id: manualFee
    name: "SendManualFee"

    SignalSpy { id: confirmShown; target: manualFee.confirm; signalName: "fullyShown" }

    // Bitcoin's levels as no fee answer has brought any: the currency rows start again (as for
    // another device) and the backend's answer brings levels of zero, which are no levels.
    function failFees() {
        // The answer to the file's first fee request came (it would bring levels after the refresh).
        tryVerify(function () { return !KtCurrencies.feeLevelsAwaited(KtInfo.WT_bitCoin) }, 20000, "the first fee answer")
        backend.route("rates/feeRecommendation", 200,
                      backend.envelope('[{"tag":"BTC","fees":{"min":"0","avg":"0","max":"0"}}]'))
        KtCurrencies.onRefresh()
        tryVerify(function () {
            return Globals.findCurrencyIndex(KtInfo.WT_bitCoin) >= 0 && KtCurrencies.feeFetchFailed(KtInfo.WT_bitCoin)
                    && KtWallets.findAddress(KtInfo.WT_bitCoin, btcAddress) >= 0
        }, 20000, "Bitcoin answered without levels")
        compare(String(KtCurrencies.currencyObject(KtInfo.WT_bitCoin).maxFee), "0")
        verify(!KtCurrencies.feeLevelsAwaited(KtInfo.WT_bitCoin))
    }

    function test_withoutLevels_data() {
        return [
            { tag: "empty", fee: "", refused: true },
            { tag: "zero", fee: "0", refused: true },
            { tag: "zero with decimals", fee: "0.000", refused: true },
            { tag: "one satoshi", fee: "0.00000001", refused: false, sent: "1" },
            { tag: "a thousand satoshi", fee: "0.00001", refused: false, sent: "1000" }
        ]
    }

    function test_withoutLevels(data) {
        failFees()
        fillBitcoin()
        var field = item("transactionCostField")
        verify(item("feeMapCalculator").feeHasError)
        verify(item("warningNoFees").visible)
        verify(field.visible, "the manual fee field")
        verify(item("feeMapCalculator").high.isZero, "no levels")
        compare(field.value, "", "the field waits for the user's fee")
        if (data.fee !== "")
            typeInto(field, data.fee)
        compare(field.value, data.fee)
        // The dialog settled, as before a user's click reaches it.
        tryVerify(function () { return dialog.covering }, 10000, "the dialog settled")
        confirmShown.clear()
        if (data.refused) {
            send()
            var text = "Enter a fee above 0: the network's fees could not be fetched."
            compare(errorOf(field), "Error: " + text)
            compare(item("sendButton").btnDisabledTooltip, text)
            verify(item("sendButton").btnDisabled)
            verify(!logged("calling trx_1_addressExists"), "the checks stopped")
            verify(dialog.visible && dialog.state === "Shown", "the form stays")
            wait(300)
            compare(dialogPeer.generations(), 0, "nothing generated")
            compare(dialogPeer.signings(), 0, "nothing signed")
            if (data.tag === "zero")
                shotBothThemes("send-manual-fee-refused")
            // A fee typed after the refusal takes it back.
            typeInto(field, "1")
            verify(!field.badInput)
            verify(!item("sendButton").btnDisabled)
            compare(item("sendButton").btnDisabledTooltip, "")
            return
        }
        // The fee the generation is given, seen while it waits.
        dialogPeer.holdGeneration(true)
        sendToPassword()
        compare(confirmShown.count, 0, "no question about the fee")
        givePassword("wallet pass")
        tryVerify(function () { return dialogPeer.generations() === 1 }, 20000, "the generation asked for")
        compare(KtApplication.amountToString(KtTransactionParameters.bitcoin.fee, 10), data.sent)
        dialogPeer.holdGeneration(false)
        tryVerify(function () { return shown(alert) && alert.titleText === "Success" }, 30000, "Success")
        compare(dialogPeer.signings(), 1)
        compare(dialogPeer.sendings(), 1)
        compare(confirmShown.count, 0, "no question about the fee")
    }

    // With the levels fetched the manual field starts at the slider's fee; a fee of zero is no fee
    // on a network where the user pays one: refused before anything is generated.
    function test_zeroWithLevels_data() {
        return [
            { tag: "bitcoin", type: KtInfo.WT_bitCoin, text: "Enter a fee above 0." },
            { tag: "ethereum", type: KtInfo.WT_ethereum, text: "Enter a gas price above 0." }
        ]
    }

    function test_zeroWithLevels(data) {
        AppSettings.advancedMode = true
        if (data.type === KtInfo.WT_bitCoin)
            fillBitcoin()
        else
            fillEthereum()
        verify(!item("feeMapCalculator").feeHasError)
        verify(!item("feeMapCalculator").high.isZero, "the levels")
        item("manualMode").checked = true
        var field = item("transactionCostField")
        tryVerify(function () { return field.visible }, 5000, "the manual fee field")
        verify(field.value !== "" && field.value !== "0", "the slider's fee: " + field.value)
        field.value = "0"
        tryVerify(function () { return dialog.covering }, 10000, "the dialog settled")
        confirmShown.clear()
        send()
        compare(errorOf(field), "Error: " + data.text)
        compare(item("sendButton").btnDisabledTooltip, data.text)
        wait(300)
        compare(confirmShown.count, 0, "no question about the fee")
        compare(dialogPeer.generations(), 0)
        compare(dialogPeer.signings(), 0)
    }
}
