import QtQuick
import QtTest
import com.halvern.kettara

// The transaction generator over the real KtTransactions and the scripted library: one pending
// callback per kind, refusals while pending, superseding requests, the argument order of exchange
// results, stale and unwanted results dropped, a throwing callback that does not block its kind, and
// the one-step completions. Every case waits until the answers it caused have arrived, so that none
// reaches a later case.
TestCase {
    id: testCase
    name: "TransactionGenerator"
    width: 400
    height: 200
    when: windowShown

    property var savedPopups
    property var alerts: []

    Component { id: generatorComponent; TransactionGenerator {} }

    // A device-action popup as the one-step path sees it: hide runs the next step at once.
    Component {
        id: popupStandIn
        KtPopup {
            property var hides: []
            function hide(callback, ignoreStackPop) {
                hides = hides.concat([{ "next": typeof callback === "function", "ignoreStackPop": ignoreStackPop === true }])
                if (typeof callback === "function")
                    callback()
            }
        }
    }

    QtObject {
        id: alertRecorder
        function request(config) {
            testCase.alerts = testCase.alerts.concat([config])
            return alertRecorder
        }
    }

    SignalSpy { id: checkSpy; target: KtTransactions; signalName: "transactionCheckStatus" }
    SignalSpy { id: existsSpy; target: KtTransactions; signalName: "addressExistsFilled" }
    SignalSpy { id: unsignedSpy; target: KtTransactions; signalName: "unsignedTransactionGenerated" }
    SignalSpy { id: generatedSpy; target: KtTransactions; signalName: "transactionGenerated" }
    SignalSpy { id: sentSpy; target: KtTransactions; signalName: "transactionSent" }
    SignalSpy { id: exchangeSpy; target: KtTransactions; signalName: "exchangeDetailsFilled" }

    readonly property int unknownType: 0x7ff00
    readonly property int deadline: 30000

    function initTestCase() {
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 }, 20000)
    }

    function init() {
        alerts = []
        savedPopups = Globals.popups
        var popups = Object.assign({}, savedPopups)
        popups["alert"] = alertRecorder
        Globals.popups = popups
        for (var spy of [checkSpy, existsSpy, unsignedSpy, generatedSpy, sentSpy, exchangeSpy])
            spy.clear()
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
        // A copy that does not refer back to the object.
        var a = KtApplication.add256(v.number, 0)
        v.destroy()
        return a
    }

    function refusal(request) {
        try {
            request()
        } catch (e) {
            return e.message
        }
        return ""
    }

    // Each refusing kind: a request that the library answers later, the spy of its answer, an
    // unrequested result of the kind, and the refusal text.
    function kinds() {
        return [
            { tag: "addressExists", refusal: "AddressExists already in progress, wait!", spy: existsSpy,
              request: function (g, cb) { g.addressExists(KtInfo.WT_stellar, "GDESTINATION", cb) },
              stray: function () { KtTransactions.addressExistsFilled(KtInfo.EC_NO_ERROR, KtInfo.WT_stellar, "GOTHER", false) } },
            { tag: "generateUnsignedTransaction", refusal: "GenerateUnsignedTransaction already in progress, wait!", spy: unsignedSpy,
              request: function (g, cb) { g.generateUnsignedTransaction(1, unknownType, "src", "", cb, true) },
              stray: function () { KtTransactions.unsignedTransactionGenerated(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "ab", "src") } },
            { tag: "generateTransaction", refusal: "GenerateTransaction already in progress, wait!", spy: generatedSpy,
              request: function (g, cb) { g.generateTransaction(1, unknownType, "src", "pw", 0, cb, true) },
              stray: function () { KtTransactions.transactionGenerated(KtInfo.EC_NO_ERROR, 1, KtInfo.WT_bitCoin, "cd", "src") } },
            { tag: "sendTransaction", refusal: "SendTransaction already in progress, wait!", spy: sentSpy,
              request: function (g, cb) { g.sendTransaction(unknownType, "", Globals.zero.number, true, null, cb) },
              stray: function () { KtTransactions.transactionSent(KtInfo.EC_NO_ERROR, KtInfo.WT_bitCoin, "ef", true) } },
        ]
    }

    function test_refusingKind_data() { return kinds() }

    function test_refusingKind(data) {
        var g = make()
        var first = recorder()
        var second = recorder()
        data.request(g, first)
        compare(first.calls.length, 0, "the request is answered later")
        compare(refusal(function () { data.request(g, second) }), data.refusal)
        tryVerify(function () { return data.spy.count === 1 }, deadline, "the library answers the one request made")
        compare(first.calls.length, 1)
        compare(first.calls[0].length, data.spy.signalArguments[0].length)
        compare(second.calls.length, 0)
        // Nothing pending: a result of the kind is dropped.
        data.stray()
        compare(first.calls.length, 1)
        // The kind is free again.
        var third = recorder()
        data.request(g, third)
        tryVerify(function () { return third.calls.length === 1 }, deadline)
        compare(data.spy.count, 3)
    }

    function test_throwingCallbackDoesNotBlock_data() { return kinds() }

    function test_throwingCallbackDoesNotBlock(data) {
        var g = make()
        var thrown = 0
        data.request(g, function () { ++thrown; throw new Error("callback failed") })
        tryVerify(function () { return thrown === 1 }, deadline)
        var next = recorder()
        data.request(g, next)
        tryVerify(function () { return next.calls.length === 1 }, deadline)
    }

    // The connection element that holds the slots.
    function slots(g) {
        for (var i = 0; i < g.data.length; ++i)
            if (g.data[i].transactionCheckCallback !== undefined)
                return g.data[i]
        return null
    }

    // Every known currency's check is answered inside the call here; a check that waits for the
    // destination's account is pending as the slot shows it.
    function test_checkRefusedWhilePending() {
        var g = make()
        var waiting = recorder()
        waiting.isActive = true
        slots(g).transactionCheckCallback = waiting
        var second = recorder()
        compare(refusal(function () {
            g.transactionCheck(1, unknownType, "src", Globals.zero.number, "dst", Globals.zero.number, Globals.zero.number, undefined, second)
        }), "TransactionCheck already in progress, wait!")
        compare(checkSpy.count, 0, "no request made")
        KtTransactions.transactionCheckStatus(KtInfo.TE_amountTooLow)
        compare(waiting.calls, [[KtInfo.TE_amountTooLow]])
        compare(second.calls.length, 0)
        // Nothing pending: a status is dropped, and the next check goes through.
        KtTransactions.transactionCheckStatus(KtInfo.TE_noError)
        compare(waiting.calls.length, 1)
        var third = recorder()
        g.transactionCheck(1, KtInfo.WT_bitCoin, "src", Globals.zero.number, "dst", Globals.zero.number, Globals.zero.number, undefined, third)
        compare(third.calls, [[KtInfo.TE_noError]])
    }

    function test_checkAnsweredDuringTheCall() {
        var g = make()
        var cb = recorder()
        // An unknown currency is answered inside the request call itself.
        g.transactionCheck(1, unknownType, "src", Globals.zero.number, "dst", Globals.zero.number, Globals.zero.number, undefined, cb)
        compare(cb.calls, [[KtInfo.TE_unknownCurrency]])
        compare(checkSpy.count, 1)
    }

    function test_signSupersedes() {
        var g = make()
        var older = recorder()
        var newer = recorder()
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, older)
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, newer)
        tryVerify(function () { return generatedSpy.count === 2 }, deadline, "both signings answered")
        compare(older.calls.length, 0)
        compare(newer.calls.length, 1)
        // Signing and generation share one slot: a generation is refused while signing is pending.
        var last = recorder()
        g.signTransaction(1, unknownType, "", "src", "pw", Globals.zero.number, last)
        compare(refusal(function () { g.generateTransaction(1, unknownType, "src", "pw", 0, recorder(), true) }),
                "GenerateTransaction already in progress, wait!")
        tryVerify(function () { return generatedSpy.count === 3 }, deadline)
        compare(last.calls.length, 1)
    }

    function test_speedupByHash_data() {
        return [
            { tag: "empty", hash: "", speedup: false },
            { tag: "another", hash: "0xabc", speedup: true },
            { tag: "undefined", hash: undefined, speedup: true },
        ]
    }

    // A speed-up of a transaction that the history does not hold is answered inside the call with
    // "record not found"; a normal generation goes to the device and is answered later.
    function test_speedupByHash(data) {
        var g = make()
        var cb = recorder()
        g.generateUnsignedTransaction(1, KtInfo.WT_bitCoin, "src", data.hash, cb, true)
        compare(cb.calls.length === 1 && cb.calls[0][0] === KtInfo.EC_RECORD_NOT_FOUND, data.speedup)
        tryVerify(function () { return cb.calls.length === 1 }, deadline)
    }

    function exchangeResult(id, fromType, toType, from, offer, a, b) {
        KtTransactions.exchangeDetailsFilled(KtInfo.EC_NO_ERROR, id, fromType, a, "from", toType, b, "to", "refund", from, offer,
                                             "dst", "dstId", amount(9), amount(77), "tx77", new Date(0), true, "kyc")
    }

    // Waits for the library's answers to the requests made, besides the results the case emitted.
    function drainExchange(emitted, requests) {
        tryVerify(function () { return exchangeSpy.count >= emitted + requests }, 3 * deadline, "the library answers every exchange request")
    }

    function test_exchangeArgumentOrder() {
        var g = make()
        var cb = recorder()
        g.getExchangeDetails(1, "ex1", KtInfo.WT_bitCoin, "from", KtInfo.WT_ethereum, "to", amount(5), 0, true, "refund", cb)
        exchangeResult("ex1", KtInfo.WT_bitCoin, KtInfo.WT_ethereum, amount(5), true, "A", "B")
        compare(cb.calls.length, 1)
        var args = cb.calls[0]
        compare(args.length, 19)
        compare([args[0], args[1], args[2], args[3], args[4], args[5], args[6]],
                [KtInfo.EC_NO_ERROR, "ex1", KtInfo.WT_bitCoin, "from", KtInfo.WT_ethereum, "to", "refund"])
        compare([args[8], args[9], args[10], args[13], args[15]], [true, "dst", "dstId", "tx77", true])
        compare([args[16], args[17], args[18]], ["A", "B", "kyc"])
        drainExchange(1, 1)
        compare(cb.calls.length, 1)
    }

    // Results that do not echo the pending request: each is dropped, and the one that does reaches the
    // newer callback only. The library answers each exchange request slowly, so one pair of requests
    // serves every stale result.
    function test_exchangeSupersedesAndDropsStale() {
        var g = make()
        var older = recorder()
        var newer = recorder()
        g.getExchangeDetails(1, "ex2", KtInfo.WT_bitCoin, "from", KtInfo.WT_ethereum, "to", amount(3), 0, false, "refund", older)
        g.getExchangeDetails(1, "ex2", KtInfo.WT_bitCoin, "from", KtInfo.WT_ethereum, "to", amount(5), 0, true, "refund", newer)
        var stale = [
            { what: "other id", id: "ex0", fromType: KtInfo.WT_bitCoin, toType: KtInfo.WT_ethereum, from: 5, offer: true },
            { what: "other source", id: "ex2", fromType: KtInfo.WT_liteCoin, toType: KtInfo.WT_ethereum, from: 5, offer: true },
            { what: "other target", id: "ex2", fromType: KtInfo.WT_bitCoin, toType: KtInfo.WT_liteCoin, from: 5, offer: true },
            { what: "other amount", id: "ex2", fromType: KtInfo.WT_bitCoin, toType: KtInfo.WT_ethereum, from: 4, offer: true },
            { what: "the older quote's amount", id: "ex2", fromType: KtInfo.WT_bitCoin, toType: KtInfo.WT_ethereum, from: 3, offer: false },
            { what: "a quote where an offer is asked", id: "ex2", fromType: KtInfo.WT_bitCoin, toType: KtInfo.WT_ethereum, from: 5, offer: false },
        ]
        for (var i = 0; i < stale.length; ++i) {
            var r = stale[i]
            exchangeResult(r.id, r.fromType, r.toType, amount(r.from), r.offer, "A", "B")
            compare(newer.calls.length, 0, r.what)
        }
        exchangeResult("ex2", KtInfo.WT_bitCoin, KtInfo.WT_ethereum, amount(5), true, "A", "B")
        compare(older.calls.length, 0)
        compare(newer.calls.length, 1)
        drainExchange(stale.length + 1, 2)
        compare(older.calls.length, 0)
        compare(newer.calls.length, 1)
    }

    // A purchase with fiat is answered with the amount converted into the selected fiat and as no
    // offer: its id and currencies are enough.
    function test_fiatPurchaseAnswer() {
        var g = make()
        var cb = recorder()
        var euro = 0x1FE0000 | KtInfo.FT_Euro
        compare(KtApplication.baseType(euro), KtInfo.BT_fiat)
        g.getExchangeDetails(1, "fiat1", euro, "", KtInfo.WT_ethereum, "to", amount(5000), 0, true, "", cb)
        var before = cb.calls.length
        exchangeResult("fiat1", euro, KtInfo.WT_bitCoin, amount(4200), false, "EUR", "BTC")
        compare(cb.calls.length, before, "another target is not this purchase")
        exchangeResult("fiat1", euro, KtInfo.WT_ethereum, amount(4200), false, "EUR", "ETH")
        compare(cb.calls.length, before + 1)
        compare(cb.calls[before][16], "EUR")
    }

    function test_oneStepCompletions_data() {
        return [
            { tag: "sent", err: KtInfo.EC_NO_ERROR, step: "send", title: "SUCCESS", body: "Transaction sent successfully!" },
            { tag: "send failed", err: KtInfo.EC_WRONG_PARAMETER_VALUE, step: "send", title: "ERROR" },
            { tag: "EOS send failed", err: KtInfo.EC_UNKNOWN, step: "send", walletType: KtInfo.WT_eos, title: "ERROR",
              body: Globals.parseError(KtInfo.EC_UNKNOWN, "onTransactionSentEOS") },
            { tag: "generation failed", err: KtInfo.EC_WRONG_PARAMETER_VALUE, step: "generate", title: "ERROR", closable: true, noButtons: false, inverted: false },
            { tag: "bad signature", err: KtInfo.EC_INVALID_SIGNATURE, step: "generate", title: "ERROR", closable: false, noButtons: true, inverted: true,
              body: Globals.parseError(KtInfo.EC_INVALID_SIGNATURE, "onTransactionGenerated") },
            // A signing left unanswered on the device until the library gave its wait up.
            { tag: "left unanswered on the device", err: KtInfo.EC_COMMAND_TIMEOUT, step: "generate", title: "ERROR", closable: true,
              noButtons: false, inverted: false, body: "You took too long to confirm the action on your device." },
        ]
    }

    function test_oneStepCompletions(data) {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        var walletType = data.walletType !== undefined ? data.walletType : KtInfo.WT_bitCoin
        // Without a popup the completions do nothing.
        g.sendTransactionCallback(data.err, walletType, "", false)
        g.generateTransactionCallback(data.err, 1, walletType, "", "src")
        compare(alerts.length, 0)
        g.unclosable = popup
        if (data.step === "send")
            g.sendTransactionCallback(data.err, walletType, "", false)
        else
            g.generateTransactionCallback(data.err, 1, walletType, "", "src")
        compare(g.unclosable, null)
        compare(popup.hides, [{ "next": true, "ignoreStackPop": true }])
        compare(alerts.length, 1)
        compare(alerts[0].titleText, data.title)
        if (data.body)
            compare(alerts[0].bodyText, data.body)
        else
            verify(alerts[0].bodyText.length > 0)
        if (data.noButtons !== undefined)
            compare([alerts[0].noButtons, alerts[0].closable, alerts[0].inverted], [data.noButtons, data.closable, data.inverted])
    }

    function test_generationSuccessForAnotherAddressKeepsPopup() {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        g.unclosable = popup
        g.queryAddress = "mine"
        g.generateTransactionCallback(KtInfo.EC_NO_ERROR, 1, Globals.selectedWalletType, "", "someone else")
        compare(g.unclosable, popup)
        compare(popup.hides.length, 0)
        compare(alerts.length, 0)
        compare(sentSpy.count, 0)
    }

    function test_generateAndSendFailure() {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        var sent = recorder()
        g.generateAndSendTransaction(1, unknownType, "src", "pw", 0, sent, true, popup)
        compare(g.unclosable, popup)
        // A second one-step request while generating is refused.
        compare(refusal(function () { g.generateAndSendTransaction(1, unknownType, "src", "pw", 0, sent, true, popup) }),
                "GenerateTransaction already in progress, wait!")
        tryVerify(function () { return generatedSpy.count === 1 }, deadline)
        verify(generatedSpy.signalArguments[0][0] !== KtInfo.EC_NO_ERROR)
        compare(g.unclosable, null)
        compare(popup.hides, [{ "next": true, "ignoreStackPop": true }])
        compare(alerts.length, 1)
        compare(alerts[0].titleText, "ERROR")
        compare(sentSpy.count, 0)
        compare(sent.calls.length, 0)
    }

    function test_generateAndSendSuccess() {
        var g = make()
        var popup = createTemporaryObject(popupStandIn, testCase)
        var sent = recorder()
        g.generateAndSendTransaction(1, unknownType, "src", "pw", 0, sent, true, popup)
        // The device's signed transaction, before the library's own answer.
        KtTransactions.transactionGenerated(KtInfo.EC_NO_ERROR, 1, unknownType, "signed", "src")
        compare(g.unclosable, null)
        compare(popup.hides, [{ "next": false, "ignoreStackPop": false }])
        compare(alerts.length, 0)
        // The send went out with the caller's callback; its answer reaches it.
        tryVerify(function () { return sent.calls.length === 1 }, deadline)
        compare(sent.calls[0][1], unknownType)
        tryVerify(function () { return generatedSpy.count === 2 }, deadline, "the library's own answer arrives and is dropped")
        compare(sent.calls.length, 1)
    }
}
