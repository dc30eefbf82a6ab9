import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "SendRoad.js" as SR

// The fee an Ether send or speed-up is signed with is one the user saw: over the device emulator,
// ganache and the backend's fee answer in each of its states. While the answer is on its way (its
// route holds it) the form says that the gas prices are being fetched and Send waits for them; once
// they come the form shows them and the send goes on at the chosen level. An answer with levels of
// zero is no answer: as after a failed one, the form asks for the user's own gas price. An empty
// price or one of 0 is refused in every state, and a speed-up's levels are all above the price of
// the transaction it replaces, in order, with a price at or below it refused; nothing refused
// reaches the device (its signings) or the node. Where the device signs, the node mines the
// transaction at the price chosen.
TestCase {
    id: testCase
    name: "SendFees"
    when: windowShown

    readonly property string target: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    property string sender: ""
    property var screens: null

    readonly property string gwei: "000000000"
    // Ethereum's levels: 3, 4 and 6 Gwei; levels of zero; and 1, 2 and 5 Gwei, whose Normal is the
    // price of the speed-up's pending send.
    readonly property string levels: '[{"tag":"ETH","fees":{"min":"3' + gwei + '","avg":"4' + gwei + '","max":"6' + gwei + '"}}]'
    readonly property string zeroLevels: '[{"tag":"ETH","fees":{"min":"0","avg":"0","max":"0"}}]'
    readonly property string lowLevels: '[{"tag":"ETH","fees":{"min":"1' + gwei + '","avg":"2' + gwei + '","max":"5' + gwei + '"}}]'
    // 1, 1.5 and 2 Gwei: all at or below the speed-up's pending price.
    readonly property string belowLevels: '[{"tag":"ETH","fees":{"min":"1' + gwei + '","avg":"1500000000","max":"2' + gwei + '"}}]'

    readonly property string awaitedWords: "The network's gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode."
    readonly property string zeroWords: "Enter a gas price above 0."
    readonly property string missingWords: "Enter a gas price above 0: the network's gas prices could not be fetched."

    Component { id: mainComponent; Main {} }

    function item(dialog, name) { return findChild(dialog, name) }
    function signings() { return Number(emulator.run("signings")) }

    // The backend's fee answer from now on, as the currency model asks again (as for another device):
    // levels (a JSON text) or a server error (null), at once or late: "held" until released, or
    // "trickled" a byte every 80 ms (a slow network: about ten seconds).
    function feeAnswer(answer, late) {
        if (answer === null)
            backend.route("rates/feeRecommendation", 500, "{}")
        else if (late === "held")
            backend.heldRoute("rates/feeRecommendation", 200, backend.envelope(answer), "")
        else if (late === "trickled")
            backend.trickledRoute("rates/feeRecommendation", 200, backend.envelope(answer), "", 80)
        else
            backend.route("rates/feeRecommendation", 200, backend.envelope(answer))
        KtCurrencies.onRefresh()
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_ethereum) >= 0 }, 20000, "Ethereum's row again")
        if (late !== undefined)
            verify(KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum))
        else
            tryVerify(function () { return !KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum) }, 30000, "the fee answer")
    }

    // The dialog's fee: manual (a price typed in Gwei, "" for none) or the slider's.
    function ownPrice(dialog, price) {
        AppSettings.advancedMode = true
        item(dialog, "manualMode").checked = true
        var field = item(dialog, "transactionCostField")
        tryVerify(function () { return field.visible }, 5000, "the gas price field")
        field.value = price
        return field
    }

    // Send with the form as it is: refused with the words (on the field when it shows, and in the
    // button's tooltip), the form stays, nothing is signed or sent.
    function refused(dialog, words) {
        var field = item(dialog, "transactionCostField")
        SR.settled(testCase, dialog)
        var signed = signings()
        var sent = SR.sentCount(sender)
        var held = JSON.stringify(SR.pending(sender))
        SR.clickSend(testCase, dialog)
        compare(item(dialog, "sendButton").btnDisabledTooltip, words)
        verify(item(dialog, "sendButton").btnDisabled)
        if (field.visible)
            compare(SR.errorOf(testCase, field), "Error: " + words)
        wait(500)
        verify(dialog.visible && dialog.state === "Shown", "the form stays: " + UT.shownPopups())
        verify(!SR.popup("sendPassword").visible, "no password asked")
        compare(signings(), signed, "nothing signed")
        compare(SR.sentCount(sender), sent, "nothing sent")
        compare(JSON.stringify(SR.pending(sender)), held, "nothing sent")
    }

    // Send with the form as it is, the password, the device signs and the node takes the
    // transaction. No fee question comes on the way.
    function signedAndSent(dialog) {
        SR.settled(testCase, dialog)
        var signed = signings()
        SR.clickSend(testCase, dialog)
        compare(SR.givePassword(testCase), [], "no fee question")
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        compare(signings(), signed + 1, "the device signed")
    }

    // A send of 0.01 ETH, signed and mined at the price (in wei).
    function sentAt(dialog, price) {
        var nonce = SR.sentCount(sender)
        signedAndSent(dialog)
        tryVerify(function () { return SR.sentCount(sender) === nonce + 1 }, 30000, "the node mined it")
        var tx = SR.lastMined()
        compare(parseInt(tx.gasPrice, 16).toString(), price)
        compare(parseInt(tx.nonce, 16), nonce)
    }

    function closeDialog(dialog) {
        dialog.actionCancel()
        tryVerify(function () { return !dialog.visible && !Globals.popupActive }, 10000, "the form closed")
    }

    function initTestCase() {
        for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch"])
            verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
        // The fee answer to the unlock's request is on its way until released.
        backend.heldRoute("rates/feeRecommendation", 200, backend.envelope(levels), "")
        AppSettings.animationSpeedMultiplier = 0
        Globals.isRelease = false
        sender = SR.etherWallet(testCase)
        verify(/^[0-9a-fA-F]{40}$/.test(sender), sender)
        compare(emulator.run("signer evm"), "ok")
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("auto 1"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        UT.dismissPopups(testCase)
        tryVerify(function () {
            var row = KtWallets.findAddress(KtInfo.WT_ethereum, sender)
            return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 60000, "the wallet's ether from the node")
        tryVerify(function () { return backend.requests("rates/feeRecommendation") > 0 }, 30000, "the fees asked for")
        verify(KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum), "the answer on its way")
    }

    function cleanupTestCase() {
        chain.rpc("miner_start", "[]")
        emulator.run("auto -1")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
        AppSettings.advancedMode = false
    }

    // The answer on its way: no "0 Gwei" levels but the words that they are being fetched, no fee
    // in the totals, and Send refused; a gas price of the user's own goes on when it is one.
    function test_1_whileTheAnswerComes_data() {
        return [
            { tag: "the levels", manual: false, words: awaitedWords },
            { tag: "own price empty", manual: true, price: "", words: zeroWords },
            { tag: "own price 0", manual: true, price: "0", words: zeroWords },
            { tag: "own price 3 Gwei", manual: true, price: "3", mined: "3" + gwei }
        ]
    }

    function test_1_whileTheAnswerComes(data) {
        verify(KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum))
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var calculator = item(dialog, "feeMapCalculator")
        verify(calculator.feeLevelsAwaited)
        verify(!calculator.feeHasError)
        var totals = item(dialog, "totalAmountContainer")
        if (!data.manual) {
            verify(!item(dialog, "transactionFeeSliderElement").visible, "no levels offered")
            verify(item(dialog, "feesAwaitedNote").visible)
            compare(item(dialog, "feesAwaitedText").text, "Fetching the network's gas prices…")
            verify(!item(dialog, "transactionCostField").visible)
            compare(totals.feeAmountCrypto, "\u2014")
            compare(totals.feeAmountFiat, "")
            // No total from a fee not known yet.
            compare(totals.totalAmountCrypto, "\u2014")
            compare(totals.totalAmountFiat, "")
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-fees-on-their-way")
        } else {
            var field = ownPrice(dialog, "")
            compare(field.value, "", "the field starts empty")
            compare(totals.feeAmountCrypto, "\u2014")
            field.value = data.price
        }
        if (data.words !== undefined)
            refused(dialog, data.words)
        else
            sentAt(dialog, data.mined)
        verify(KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum), "still on its way")
    }

    // The answer comes while the form waits: the form shows its levels, Send takes them again, and
    // the send goes at Normal (4 Gwei). The unlock's answer, held until now, or a slow one.
    function test_2_theAnswerComes_data() {
        return [ { tag: "held" }, { tag: "trickled" } ]
    }

    function test_2_theAnswerComes(data) {
        if (data.tag === "trickled")
            feeAnswer(levels, "trickled")
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        verify(KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum), "the answer still on its way")
        refused(dialog, awaitedWords)
        if (data.tag === "held")
            backend.release()
        tryVerify(function () { return !KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum) }, 30000, "the fee answer")
        var slider = item(dialog, "transactionFeeSliderElement")
        tryVerify(function () { return slider.visible }, 10000, "the levels offered")
        verify(!item(dialog, "feesAwaitedNote").visible)
        var calculator = item(dialog, "feeMapCalculator")
        compare(KtApplication.amountToString(calculator.low.number, 10), "3" + gwei)
        compare(KtApplication.amountToString(calculator.recommended.number, 10), "4" + gwei)
        compare(KtApplication.amountToString(calculator.high.number, 10), "6" + gwei)
        verify(!item(dialog, "sendButton").btnDisabled, "Send again")
        compare(item(dialog, "sendButton").btnDisabledTooltip, "")
        compare(item(dialog, "totalAmountContainer").feeAmountCrypto, "0.000084 ETH")
        if (data.tag === "held")
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-fees-arrived")
        sentAt(dialog, "4" + gwei)
    }

    // An answer with levels of zero is no answer, as a failed one: the form asks for the user's own
    // price, empty at first; the totals show only a price the form holds, in every decimal it needs.
    function test_3_withoutUsableLevels_data() {
        return [
            { tag: "levels of zero", answer: zeroLevels },
            { tag: "failed", answer: null }
        ]
    }

    function test_3_withoutUsableLevels(data) {
        feeAnswer(data.answer)
        verify(KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum))
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.05")
        verify(item(dialog, "feeMapCalculator").feeHasError)
        verify(item(dialog, "warningNoFees").visible)
        verify(!item(dialog, "feesAwaitedNote").visible)
        var field = item(dialog, "transactionCostField")
        verify(field.visible)
        compare(field.value, "")
        var totals = item(dialog, "totalAmountContainer")
        compare(totals.feeAmountCrypto, "\u2014", "no fee held")
        compare(totals.totalAmountCrypto, "\u2014", "no total without the fee")
        compare(totals.totalAmountFiat, "")
        refused(dialog, missingWords)
        field.value = "0"
        refused(dialog, missingWords)
        compare(totals.feeAmountCrypto, "0 ETH")
        // One wei of gas price: 21000 wei, told from nothing.
        field.value = "0.000000001"
        tryCompare(totals, "feeAmountCrypto", "0.000000000000021 ETH")
        compare(totals.totalAmountCrypto, "0.050000000000021 ETH")
        verify(totals.totalAmountFiat !== "", "the total's value once the fee is held")
        field.value = ""
        tryCompare(totals, "feeAmountCrypto", "\u2014")
        compare(totals.totalAmountCrypto, "\u2014")
        compare(totals.totalAmountFiat, "")
        field.value = "3"
        sentAt(dialog, "3" + gwei)
    }

    // With the levels fetched, a price of the user's own that is empty or 0 is no price either.
    function test_4_withLevels() {
        feeAnswer(levels)
        verify(!KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum))
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var field = ownPrice(dialog, "")
        refused(dialog, zeroWords)
        field.value = "0"
        refused(dialog, zeroWords)
        field.value = "5"
        sentAt(dialog, "5" + gwei)
    }

    // The pending send a speed-up replaces: 0.02 ETH at 2 Gwei, the node holding it unmined.
    property string pendingHash: ""
    property int pendingNonce: -1

    function pendingRecord() {
        for (var row = 0; row < KtTransactions.rowCount(); ++row) {
            if (String(KtTransactions.dataFromRow(row, "hash")).toLowerCase().replace(/^0x/, "") === pendingHash)
                return row
        }
        return -1
    }

    // The speed-up dialog of the pending send, opened as its rocket in the transaction list opens it.
    function openSpeedup() {
        var row = pendingRecord()
        verify(row >= 0, "the pending send in the history")
        verify(KtTransactions.dataFromRow(row, "canSpeedup"), "offered a speed-up")
        var record = {}
        for (var role of ["hash", "from", "to", "transactionType", "transactionDirection", "fee", "feePrice", "amount"])
            record[role] = KtTransactions.dataFromRow(row, role)
        var list = UT.ofType(screens.unlocked, "TransactionsList")
        verify(list, "the transaction list")
        list._speedUp(record, false)
        var dialog = SR.shown(testCase, "send2")
        tryVerify(function () { return dialog.isWindowInitialized && dialog.init.isSpeedup }, 20000, "the speed-up set up")
        tryVerify(function () { return item(dialog, "feeMapCalculator").hasUnspent }, 20000, "the fee levels")
        return dialog
    }

    function test_5_speedupPending() {
        feeAnswer(lowLevels)
        compare(chain.rpc("miner_stop", "[]"), "true")
        pendingNonce = SR.sentCount(sender)
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.02")
        ownPrice(dialog, "2")
        signedAndSent(dialog)
        compare(SR.sentCount(sender), pendingNonce, "held unmined")
        var held = SR.pending(sender)
        compare(held.length, 1)
        compare(parseInt(held[0].nonce, 16), pendingNonce)
        compare(parseInt(held[0].gasPrice, 16).toString(), "2" + gwei)
        pendingHash = String(held[0].hash).toLowerCase().replace(/^0x/, "")
        tryVerify(function () { return pendingRecord() >= 0 && KtTransactions.dataFromRow(pendingRecord(), "canSpeedup") },
                  60000, "the pending send in the history, offered a speed-up")
    }

    // A speed-up's levels in each state of the fee answer: all above the pending price by a tenth
    // at least, in order, no two the same (the network's Normal of 2 Gwei, the pending price, lies
    // below Low: it goes midway between Low and High). Levels all below the least replacement give
    // that one level, the slider held on it, with the reason in words. A price of the user's own at
    // or below the least replacement is refused with words, as 0 and none are.
    function test_6_speedupLevels_data() {
        var below = "A speed-up must pay more than the transaction it replaces: enter at least 2.2 Gwei."
        return [
            { tag: "levels fetched", answer: lowLevels, levels: ["2.2", "3.6", "5"],
                prices: [["", zeroWords], ["0", zeroWords], ["2", below], ["2.1", below]] },
            { tag: "levels all below", answer: belowLevels, levels: ["2.2", "2.2", "2.2"], oneLevel: true,
                prices: [["2", below]] },
            { tag: "levels on their way", answer: levels, held: true, words: awaitedWords,
                prices: [["", zeroWords], ["2", below]] },
            { tag: "levels of zero", answer: zeroLevels,
                prices: [["", missingWords], ["0", missingWords], ["2", below]] },
            { tag: "failed", answer: null, prices: [["", missingWords], ["1.5", below]] }
        ]
    }

    function test_6_speedupLevels(data) {
        verify(pendingHash !== "", "the pending send of test_5")
        feeAnswer(data.answer, data.held ? "held" : undefined)
        var dialog = openSpeedup()
        var calculator = item(dialog, "feeMapCalculator")
        if (data.levels !== undefined) {
            compare([calculator.low, calculator.recommended, calculator.high].map(function (v) {
                return String(Number(KtApplication.amountToString(v.number, 10)) / 1e9)
            }), data.levels)
            verify(Number(KtApplication.amountToString(calculator.low.number, 10)) > 2e9, "Low above the pending price")
            var note = item(dialog, "speedupOneLevelNote")
            compare(calculator.oneLevel, data.oneLevel === true)
            compare(note.visible, data.oneLevel === true)
            if (data.oneLevel)
                compare(note.text, "The network's gas prices all lie below what a replacement must pay: the speed-up pays the least it can, 2.2 Gwei.")
            else
                verify(KtApplication.compare256(calculator.low.number, calculator.recommended.number) < 0
                       && KtApplication.compare256(calculator.recommended.number, calculator.high.number) < 0, "three levels")
            // Normal (the network's average, raised) goes on without the question about a fee below
            // the recommended limits.
            Globals.moveSliderToPosition(1, "sendScreen")
            tryCompare(item(dialog, "vars").transactionCost, "stringMultiplied", String(Number(data.levels[1]) * 1e9))
            SR.settled(testCase, dialog)
            SR.clickSend(testCase, dialog)
            var prompt = SR.shown(testCase, "sendPassword")
            verify(!SR.popup("confirm").visible, "no fee question")
            compare(findChild(prompt, "title").titleText, "Speed Up", "the speed-up's prompt")
            prompt.actionCancel()
            tryVerify(function () { return dialog.visible && dialog.state === "Shown" }, 10000, "the form back")
            DV.shotBothThemes(testCase, screens.window.contentItem, data.oneLevel ? "speedup-one-level" : "speedup-levels")
        }
        if (data.words !== undefined) {
            verify(item(dialog, "feesAwaitedNote").visible)
            refused(dialog, data.words)
        }
        for (var i = 0; i < data.prices.length; ++i) {
            var field = calculator.feeHasError ? item(dialog, "transactionCostField") : ownPrice(dialog, "")
            field.value = data.prices[i][0]
            refused(dialog, data.prices[i][1])
        }
        closeDialog(dialog)
        if (data.held) {
            backend.release()
            tryVerify(function () { return !KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum) }, 30000, "the held answer")
        }
    }

    // A price above the least replacement: signed, it replaces the pending send (the same nonce),
    // and once the node mines again it mines only the replacement, at that price.
    function test_7_speedupSigned() {
        verify(pendingHash !== "", "the pending send of test_5")
        feeAnswer(levels)
        var dialog = openSpeedup()
        ownPrice(dialog, "3")
        signedAndSent(dialog)
        var held = SR.pending(sender)
        compare(held.length, 1, "the replacement in the pending send's place")
        compare(parseInt(held[0].nonce, 16), pendingNonce, "the same nonce")
        compare(parseInt(held[0].gasPrice, 16).toString(), "3" + gwei)
        var replacement = String(held[0].hash).toLowerCase().replace(/^0x/, "")
        verify(replacement !== pendingHash)
        chain.rpc("miner_start", "[]")
        tryVerify(function () { return SR.sentCount(sender) === pendingNonce + 1 }, 30000, "mined")
        var tx = SR.lastMined()
        compare(String(tx.hash).toLowerCase().replace(/^0x/, ""), replacement, "the replacement mined")
        compare(parseInt(tx.gasPrice, 16).toString(), "3" + gwei)
        compare(SR.rpc("eth_getTransactionByHash", JSON.stringify(["0x" + pendingHash])), null, "the pending send gone")
    }
}
