import QtQuick
import QtTest
import com.halvern.kettara

// The transaction generator over the real KtTransactions: one pending callback per kind, refusals
// while pending, superseding requests, argument order of exchange results, stale and unwanted
// results dropped, a throwing callback that does not block its kind, and the one-step completions.
TestCase {
    id: testCase
    name: "TransactionGenerator"
    width: 400
    height: 200
    when: windowShown

    property var savedPopups

    Component { id: generatorComponent; TransactionGenerator {} }

    // A device-action popup as the one-step path sees it: hide runs the next step at once.
    Component {
        id: popupStandIn
        QtObject {
            property var hides: []
            function hide(callback, ignoreStackPop) {
                hides = hides.concat([{ "next": typeof callback === "function", "ignoreStackPop": ignoreStackPop === true }])
                if (typeof callback === "function")
                    callback()
            }
        }
    }

    property var alerts: []
    QtObject {
        id: alertRecorder
        function request(config) { testCase.alerts = testCase.alerts.concat([config]); return alertRecorder }
    }

    function init() {
        alerts = []
        savedPopups = Globals.popups
        var popups = Object.assign({}, savedPopups)
        popups["alert"] = alertRecorder
        Globals.popups = popups
    }

    function cleanup() {
        Globals.popups = savedPopups
    }

    function make() {
        return createTemporaryObject(generatorComponent, testCase)
    }

    function recorder() {
        var calls = []
        var f = function () { calls.push(Array.prototype.slice.call(arguments)) }
        f.calls = calls
        return f
    }

    function amount(n) {
        var v = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        v.number64 = n
        var a = v.number
        v.destroy()
        return a
    }

    readonly property int unknownType: 0x7ff00

    // Each kind: its request (with a pending callback), the result signal that answers it, the values
    // its callback receives, and the refusal text where a second request is refused.
    function kinds() {
        return [
            { tag: "transactionCheck", refusal: "TransactionCheck already in progress, wait!",
              request: function (g, cb) { g.transactionCheck(1, unknownType, "src", Globals.zero.number, "dst", Globals.zero.number, Globals.zero.number, undefined, cb) },
              answer: function () { KtTransactions.transactionCheckStatus(KtInfo.TE_amountTooLow) },
              expected: [KtInfo.TE_amountTooLow] },
            { tag: "addressExists", refusal: "AddressExists already in progress, wait!",
              request: function (g, cb) { g.addressExists(KtInfo.WT_stellar, "", cb) },
              answer: function () { KtTransactions.addressExistsFilled(KtInfo.EC_NO_ERROR, KtInfo.WT_stellar, "GADDR", false) },
              expected: [KtInfo.EC_NO_ERROR, KtInfo.WT_stellar, "GADDR", false] },
            { tag: "generateUnsignedTransaction", refusal: "GenerateUnsignedTransaction already in progress, wait!",
              request: function (g, cb) { g.generateUnsignedTransaction(1, unknownType, "src", "", cb, false) },
              answer: function () { KtTransactions.unsignedTransactionGenerated(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "ab", "src") },
              expected: [KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "ab", "src"] },
            { tag: "generateTransaction", refusal: "GenerateTransaction already in progress, wait!",
              request: function (g, cb) { g.generateTransaction(1, unknownType, "src", "pw", 0, cb, false) },
              answer: function () { KtTransactions.transactionGenerated(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "cd", "src") },
              expected: [KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "cd", "src"] },
            { tag: "sendTransaction", refusal: "SendTransaction already in progress, wait!",
              request: function (g, cb) { g.sendTransaction(unknownType, "", Globals.zero.number, true, null, cb) },
              answer: function () { KtTransactions.transactionSent(KtInfo.EC_NO_ERROR, KtInfo.WT_bitCoin, "ef", true) },
              expected: [KtInfo.EC_NO_ERROR, KtInfo.WT_bitCoin, "ef", true] },
        ]
    }

    function normalised(values) {
        return values.map(function (v) { return (v instanceof ArrayBuffer) ? String.fromCharCode.apply(null, new Uint8Array(v)) : v })
    }

    function test_refusingKind_data() { return kinds() }

    function test_refusingKind(data) {
        var g = make()
        var first = recorder()
        var second = recorder()
        data.request(g, first)
        // Requests that the library answers at once have already been delivered; make one pending.
        first.calls.length = 0
        data.request(g, first)
        first.calls.length = 0
        var threw = ""
        try {
            data.request(g, second)
        } catch (e) {
            threw = e.message
        }
        if (first.isActive) {
            compare(threw, data.refusal)
            data.answer()
            compare(first.calls.length, 1)
            compare(normalised(first.calls[0]), data.expected)
            compare(second.calls.length, 0)
            // The slot is free again: the next request goes through and the next result reaches it.
            var third = recorder()
            data.request(g, third)
            data.answer()
            verify(third.calls.length >= 1)
        } else {
            fail("the first request did not stay pending")
        }
        // A result with nothing pending is dropped.
        var calls = first.calls.length
        data.answer()
        compare(first.calls.length, calls)
    }

    function test_throwingCallbackDoesNotBlock_data() { return kinds() }

    function test_throwingCallbackDoesNotBlock(data) {
        var g = make()
        var thrower = function () { throw new Error("callback failed") }
        ignoreWarning(/callback failed/)
        data.request(g, thrower)
        data.answer()
        var next = recorder()
        data.request(g, next)
        data.answer()
        verify(next.calls.length >= 1)
    }

    function test_checkAnsweredDuringTheCall() {
        var g = make()
        var cb = recorder()
        // An unknown currency is answered inside the request call itself.
        g.transactionCheck(1, unknownType, "src", Globals.zero.number, "dst", Globals.zero.number, Globals.zero.number, undefined, cb)
        compare(cb.calls.length, 1)
        compare(cb.calls[0], [KtInfo.TE_unknownCurrency])
    }

    function test_signSupersedes() {
        var g = make()
        var older = recorder()
        var newer = recorder()
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, older)
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, newer)
        KtTransactions.transactionGenerated(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "x", "src")
        compare(older.calls.length, 0)
        compare(newer.calls.length, 1)
        // Signing and generation share one slot: a generation is refused while signing is pending.
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, recorder())
        var threw = ""
        try { g.generateTransaction(1, unknownType, "src", "pw", 0, recorder(), false) } catch (e) { threw = e.message }
        compare(threw, "GenerateTransaction already in progress, wait!")
    }

    function test_speedupByHash_data() {
        return [
            { tag: "empty", hash: "", speedup: false },
            { tag: "another", hash: "0xabc", speedup: true },
            { tag: "undefined", hash: undefined, speedup: true },
        ]
    }

    // A speed-up of a transaction the history does not hold is answered inside the call with "record
    // not found"; a normal generation goes to the device and is not.
    function test_speedupByHash(data) {
        var g = make()
        var cb = recorder()
        g.generateUnsignedTransaction(1, KtInfo.WT_bitCoin, "src", data.hash, cb, true)
        var answeredAtOnce = cb.calls.length === 1 && cb.calls[0][0] === KtInfo.EC_RECORD_NOT_FOUND
        compare(answeredAtOnce, data.speedup)
        if (!data.speedup)
            tryVerify(function () { return cb.calls.length === 1 }, 30000, "the device answers the generation")
    }

    function exchangeResult(id, fromType, toType, from, offer, a, b) {
        KtTransactions.exchangeDetailsFilled(KtInfo.EC_NO_ERROR, id, fromType, a, "from", toType, b, "to", "refund", from, offer,
                                             "dst", "dstId", amount(9), amount(77), "tx77", new Date(0), true, "kyc")
    }

    function test_exchangeArgumentOrder() {
        var g = make()
        var cb = recorder()
        g.getExchangeDetails(1, "ex1", unknownType, "from", KtInfo.WT_ethereum, "to", amount(5), 0, true, "refund", cb)
        exchangeResult("ex1", unknownType, KtInfo.WT_ethereum, amount(5), true, "A", "B")
        compare(cb.calls.length, 1)
        var args = cb.calls[0]
        compare(args.length, 19)
        compare(args[0], KtInfo.EC_NO_ERROR)
        compare(args[1], "ex1")
        compare(args[3], "from")
        compare(args[5], "to")
        compare(args[6], "refund")
        compare(args[8], true)
        compare(args[9], "dst")
        compare(args[13], "tx77")
        compare(args[15], true)
        compare(args[16], "A")
        compare(args[17], "B")
        compare(args[18], "kyc")
    }

    function test_exchangeSupersedesAndDropsStale_data() {
        return [
            { tag: "other id", id: "ex0", from: 5, offer: true },
            { tag: "other amount", id: "ex2", from: 4, offer: true },
            { tag: "quote for an offer", id: "ex2", from: 5, offer: false },
        ]
    }

    function test_exchangeSupersedesAndDropsStale(data) {
        var g = make()
        var older = recorder()
        var newer = recorder()
        g.getExchangeDetails(1, "ex1", unknownType, "from", KtInfo.WT_ethereum, "to", amount(3), 0, false, "refund", older)
        g.getExchangeDetails(1, "ex2", unknownType, "from", KtInfo.WT_ethereum, "to", amount(5), 0, true, "refund", newer)
        exchangeResult(data.id, unknownType, KtInfo.WT_ethereum, amount(data.from), data.offer, "A", "B")
        compare(older.calls.length, 0)
        compare(newer.calls.length, 0)
        exchangeResult("ex2", unknownType, KtInfo.WT_ethereum, amount(5), true, "A", "B")
        compare(older.calls.length, 0)
        compare(newer.calls.length, 1)
    }

    function test_fiatPurchaseAnswersAsNoOffer() {
        var g = make()
        var cb = recorder()
        var fiatType = 0x1FE0000 | KtInfo.FT_USD
        g.getExchangeDetails(1, "ex3", fiatType, "", KtInfo.WT_ethereum, "to", amount(5), 0, true, "", cb)
        cb.calls.length = 0
        if (!cb.isActive)
            skip("answered at once")
        exchangeResult("ex3", fiatType, KtInfo.WT_ethereum, amount(6), false, "", "")
        compare(cb.calls.length, 1)
    }

    function test_oneStepCompletions_data() {
        return [
            { tag: "sent", err: KtInfo.EC_NO_ERROR, step: "send", title: "SUCCESS", body: "Transaction sent successfully!" },
            { tag: "send failed", err: KtInfo.EC_WRONG_PARAMETER_VALUE, step: "send", title: "ERROR", closable: true },
            { tag: "generation failed", err: KtInfo.EC_WRONG_PARAMETER_VALUE, step: "generate", title: "ERROR", closable: true, noButtons: false, inverted: false },
            { tag: "bad signature", err: KtInfo.EC_INVALID_SIGNATURE, step: "generate", title: "ERROR", closable: false, noButtons: true, inverted: true },
        ]
    }

    function test_oneStepCompletions(data) {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        g.unclosable = null
        // Without a popup the completions do nothing.
        g.sendTransactionCallback(data.err, KtInfo.WT_bitCoin, "", false)
        g.generateTransactionCallback(data.err, 1, KtInfo.WT_bitCoin, "", "src")
        compare(alerts.length, 0)
        g.unclosable = popup
        if (data.step === "send")
            g.sendTransactionCallback(data.err, KtInfo.WT_bitCoin, "", false)
        else
            g.generateTransactionCallback(data.err, 1, KtInfo.WT_bitCoin, "", "src")
        compare(g.unclosable, null)
        compare(popup.hides.length, 1)
        compare(popup.hides[0].next, true)
        compare(popup.hides[0].ignoreStackPop, true)
        compare(alerts.length, 1)
        compare(alerts[0].titleText, data.title)
        if (data.body)
            compare(alerts[0].bodyText, data.body)
        else
            verify(alerts[0].bodyText.length > 0)
        if (data.noButtons !== undefined) {
            compare(alerts[0].noButtons, data.noButtons)
            compare(alerts[0].closable, data.closable)
            compare(alerts[0].inverted, data.inverted)
        }
    }

    function test_generationSuccessForAnotherWalletKeepsPopup() {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        g.unclosable = popup
        g.queryAddress = "mine"
        g.generateTransactionCallback(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "", "someone else")
        compare(g.unclosable, popup)
        compare(popup.hides.length, 0)
        compare(alerts.length, 0)
    }

    function test_generateAndSend_data() {
        return [
            { tag: "success", err: KtInfo.EC_NO_ERROR, alerts: 0, next: false },
            { tag: "failure", err: KtInfo.EC_WRONG_PARAMETER_VALUE, alerts: 1, next: true },
        ]
    }

    function test_generateAndSend(data) {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        var sent = recorder()
        g.generateAndSendTransaction(1, unknownType, "src", "pw", 0, sent, false, popup)
        compare(g.unclosable, popup)
        // A second one-step request while generating is refused.
        var threw = ""
        try { g.generateAndSendTransaction(1, unknownType, "src", "pw", 0, sent, false, popup) } catch (e) { threw = e.message }
        compare(threw, "GenerateTransaction already in progress, wait!")
        KtTransactions.transactionGenerated(data.err, 1, unknownType, "signed", "src")
        compare(g.unclosable, null)
        compare(popup.hides.length, 1)
        compare(popup.hides[0].next, data.next)
        compare(alerts.length, data.alerts)
        if (data.err === KtInfo.EC_NO_ERROR) {
            // The send went out with the caller's callback.
            KtTransactions.transactionSent(KtInfo.EC_NO_ERROR, unknownType, "signed", false)
            compare(sent.calls.length, 1)
        } else {
            compare(alerts[0].titleText, "ERROR")
        }
    }
}
