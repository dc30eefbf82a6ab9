import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../qml_e2e_send/SendRoad.js" as SR

// The fee signed is the one the user saw and confirmed, whatever fee answers come while the form is
// open, over the device emulator, ganache and the backend's fee answers: a gas price typed after a
// failed fetch stays the fee when the levels come (the form says they came, and the user may take
// them); a change of the levels under the open form shows the new figure, marked, before Send takes
// it; an answer that comes after Send (at the fee question, the password) leaves the transaction at
// the confirmed price, and shows in the form when the user goes back to it; an answer held past the
// client's timeout fails, and the form, still open, gets the levels within a minute of the backend
// answering again. Where the device signs, the node mines the transaction at the price shown.
TestCase {
    id: testCase
    name: "SendFeeChanges"
    when: windowShown

    readonly property string target: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    property string sender: ""
    property var screens: null

    readonly property string gwei: "000000000"
    // Ethereum's levels: 3, 4 and 6 Gwei, later 10, 20 and 30.
    readonly property string levels: '[{"tag":"ETH","fees":{"min":"3' + gwei + '","avg":"4' + gwei + '","max":"6' + gwei + '"}}]'
    readonly property string higherLevels: '[{"tag":"ETH","fees":{"min":"10' + gwei + '","avg":"20' + gwei + '","max":"30' + gwei + '"}}]'

    Component { id: mainComponent; Main {} }

    SignalSpy { id: feeAnswers; target: KtCurrencies; signalName: "minMaxFeesFilled" }

    function item(dialog, name) { return findChild(dialog, name) }
    function signings() { return Number(emulator.run("signings")) }

    // The backend's fee answer from now on: levels (a JSON text) or a server error (null), asked
    // for at once, as the currency model's timer asks, and waited for.
    function feesFromNow(answer) {
        if (answer === null)
            backend.route("rates/feeRecommendation", 500, "{}")
        else
            backend.route("rates/feeRecommendation", 200, backend.envelope(answer))
        var before = feeAnswers.count
        verify(ktTest.askFees())
        // An answer to this route (one asked before it may come first).
        var average = answer === null ? "" : JSON.parse(answer)[0].fees.avg
        tryVerify(function () {
            if (feeAnswers.count <= before)
                return false
            if (answer === null)
                return KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum)
            var row = Globals.findCurrencyIndex(KtInfo.WT_ethereum)
            return !KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum)
                    && KtApplication.amountToString(KtCurrencies.dataFromRow(row, "avgFee"), 10) === average
        }, 60000, "the fee answer")
    }

    // The relative luminance of a colour (its r, g and b from 0 to 1), and the contrast of two.
    function luminance(c) {
        var linear = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The note's link as the window draws it, in each theme: in the theme's link colour, never in
    // rich text's own pure blue, and as clear against the note's background as large text needs.
    function linkReadable(note) {
        for (var theme of ["light", "dark"]) {
            DV.setTheme(theme)
            tryVerify(function () { return Qt.colorEqual(note.linkColor, Colors.menuMouseHover) }, 5000, theme)
            waitForRendering(note)
            var picture = grabImage(screens.window.contentItem)
            var box = note.mapToItem(screens.window.contentItem, 0, 0, note.width, note.height)
            var link = Colors.menuMouseHover
            var linked = 0, blue = 0
            for (var y = Math.floor(box.y); y < box.y + box.height; ++y) {
                for (var x = Math.floor(box.x); x < box.x + box.width; ++x) {
                    var p = picture.pixel(x, y)
                    if (Math.abs(p.r - link.r) < 0.08 && Math.abs(p.g - link.g) < 0.08 && Math.abs(p.b - link.b) < 0.08)
                        ++linked
                    if (p.b > 0.85 && p.r < 0.2 && p.g < 0.2)
                        ++blue
                }
            }
            verify(linked > 20, theme + ": " + linked + " pixels of the link's colour")
            compare(blue, 0, theme + ": pure blue")
            var background = picture.pixel(Math.floor(box.x) + 1, Math.floor(box.y) + 1)
            var ratio = contrast(link, background)
            verify(ratio >= 3, theme + ": contrast " + ratio.toFixed(2) + " against " + background)
        }
    }

    function gweiOf(value) {
        return String(Number(KtApplication.amountToString(value.number, 10)) / 1e9)
    }

    // Send, the questions on the way confirmed, the password: the device signs, the node mines it
    // at the price (in Gwei).
    function sentAt(dialog, price) {
        var nonce = SR.sentCount(sender)
        var signed = signings()
        SR.settled(testCase, dialog)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        finishedAt(nonce, signed, price)
    }

    function finishedAt(nonce, signed, price) {
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        compare(signings(), signed + 1, "the device signed")
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone: " + UT.shownPopups())
        tryVerify(function () { return SR.sentCount(sender) === nonce + 1 }, 30000, "the node mined it")
        var tx = SR.lastMined()
        compare(parseInt(tx.gasPrice, 16).toString(), price + gwei)
        compare(parseInt(tx.nonce, 16), nonce)
    }

    function initTestCase() {
        for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch"])
            verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
        backend.route("rates/feeRecommendation", 200, backend.envelope(levels))
        AppSettings.animationSpeedMultiplier = 0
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
        tryVerify(function () { return !KtCurrencies.feeLevelsAwaited(KtInfo.WT_ethereum) }, 60000, "the fee answer")
    }

    function cleanup() {
        UT.dismissPopups(testCase)
        // The amount of the warning setting again.
        AppSettings.feeWarningAmt.stringMultiplied = String(Math.round(AppSettings.feeWarningRatio * 1000000))
    }

    // The run's later files find the backend's fee answer at once.
    function cleanupTestCase() {
        backend.route("rates/feeRecommendation", 200, backend.envelope(levels))
        backend.release()
        emulator.run("auto -1")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // After a failed fetch the user types a price; the levels come while the form is open: the price
    // stays the fee and is signed so, and the form says that the levels came. Taking them instead
    // sends at Normal.
    function test_1_typedPriceStays_data() {
        return [
            { tag: "typed price signed", choose: false, mined: "5" },
            { tag: "levels chosen", choose: true, mined: "4" }
        ]
    }

    function test_1_typedPriceStays(data) {
        feesFromNow(null)
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var field = item(dialog, "transactionCostField")
        verify(item(dialog, "feeMapCalculator").feeHasError)
        verify(field.visible)
        compare(field.value, "")
        field.value = "5"
        var totals = item(dialog, "totalAmountContainer")
        tryCompare(totals, "feeAmountCrypto", "0.000105 ETH")
        feesFromNow(levels)
        var slider = item(dialog, "transactionFeeSliderElement")
        var note = item(dialog, "levelsCameNote")
        verify(!item(dialog, "feeMapCalculator").feeHasError)
        verify(!item(dialog, "warningNoFees").visible)
        verify(field.visible, "the typed price stays")
        compare(field.value, "5")
        verify(!slider.visible, "no levels over the typed price")
        verify(note.visible)
        compare(note.text.replace(/<[^>]*>/g, ""), "The network's gas prices have come. Your price stays the fee unless you choose one of them.")
        compare(gweiOf(item(dialog, "vars").transactionCost), "5")
        compare(totals.feeAmountCrypto, "0.000105 ETH")
        if (data.choose) {
            note.linkActivated("levels")
            tryVerify(function () { return slider.visible && !field.visible }, 5000, "the levels offered")
            verify(!note.visible)
            tryCompare(slider, "shownFee", "4 Gwei")
            compare(gweiOf(item(dialog, "vars").transactionCost), "4")
            compare(totals.feeAmountCrypto, "0.000084 ETH")
        } else {
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-typed-price-stays")
            linkReadable(note)
        }
        sentAt(dialog, data.mined)
    }

    // The levels change while the form is open: the slider's new fee is marked, the form says what
    // it was, and Send takes the figure shown. Choosing another level ends the mark.
    function test_2_levelsChangeUnderTheForm_data() {
        return [
            { tag: "the new figure sent", mined: "20" },
            { tag: "another level chosen", position: 0, mined: "10" }
        ]
    }

    function test_2_levelsChangeUnderTheForm(data) {
        feesFromNow(levels)
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var slider = item(dialog, "transactionFeeSliderElement")
        var note = item(dialog, "feeChangedNote")
        tryCompare(slider, "shownFee", "4 Gwei")
        verify(!note.visible)
        var higher = findChild(slider, "higher")
        verify(Qt.colorEqual(higher.color, Colors.network))
        feesFromNow(higherLevels)
        tryCompare(slider, "shownFee", "20 Gwei")
        verify(note.visible, "the change said")
        compare(note.text, "The network's gas prices have changed: 20 Gwei instead of 4 Gwei.")
        verify(Qt.colorEqual(higher.color, Colors.yellow), "the new figure marked")
        compare(gweiOf(item(dialog, "vars").transactionCost), "20")
        compare(item(dialog, "totalAmountContainer").feeAmountCrypto, "0.00042 ETH")
        if (data.position !== undefined) {
            Globals.moveSliderToPosition(data.position, "sendScreen")
            tryCompare(slider, "shownFee", data.mined + " Gwei")
            verify(!note.visible, "no mark once the user chose")
            verify(Qt.colorEqual(higher.color, Colors.network))
        } else {
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-fee-changed")
        }
        sentAt(dialog, data.mined)
    }

    // A fee answer that comes after Send, at the fee question or at the password: the transaction is
    // signed at the price confirmed. Back to the form instead, the form shows the new levels, marked.
    function test_3_answerAfterSend_data() {
        return [
            { tag: "at the password", at: "sendPassword" },
            { tag: "at the fee question", at: "confirm" },
            { tag: "back to the form", at: "sendPassword", back: true }
        ]
    }

    function test_3_answerAfterSend(data) {
        feesFromNow(levels)
        // The question about a fee above the warning amount comes for any fee, or for none here.
        AppSettings.feeWarningAmt.stringMultiplied = data.at === "confirm" ? "1" : "1000000000"
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var slider = item(dialog, "transactionFeeSliderElement")
        tryCompare(slider, "shownFee", "4 Gwei")
        var nonce = SR.sentCount(sender)
        var signed = signings()
        SR.settled(testCase, dialog)
        SR.clickSend(testCase, dialog)
        var asking = SR.shown(testCase, data.at)
        if (data.at === "confirm")
            compare(asking.titleText, "High Transaction Fee!")
        feesFromNow(higherLevels)
        compare(gweiOf(item(dialog, "vars").transactionCost), "4", "the confirmed price stays")
        if (data.back) {
            asking.actionCancel()
            tryVerify(function () { return dialog.visible && dialog.state === "Shown" }, 10000, "the form back")
            tryCompare(slider, "shownFee", "20 Gwei")
            verify(item(dialog, "feeChangedNote").visible)
            compare(item(dialog, "feeChangedNote").text, "The network's gas prices have changed: 20 Gwei instead of 4 Gwei.")
            compare(signings(), signed, "nothing signed")
            sentAt(dialog, "20")
            return
        }
        if (data.at === "confirm")
            asking.actionConfirm()
        SR.givePassword(testCase)
        finishedAt(nonce, signed, "4")
        // The next form has the new levels.
        var next = SR.openDialog(testCase, screens, sender, target, "0.01")
        tryCompare(item(next, "transactionFeeSliderElement"), "shownFee", "20 Gwei")
        verify(!item(next, "feeChangedNote").visible)
        next.actionCancel()
        tryVerify(function () { return !next.visible && !Globals.popupActive }, 10000, "the form closed")
    }

    // The backend holds the fee answer past the client's timeout: the open form says the levels are
    // on their way, then, the request failed, asks for the user's price; once the backend answers
    // again, the fees are asked again by themselves and the form offers the levels within a minute.
    function test_4_answerPastTheTimeout() {
        feesFromNow(higherLevels)
        backend.heldRoute("rates/feeRecommendation", 200, backend.envelope(levels), "")
        var asked = backend.requests("rates/feeRecommendation")
        var before = feeAnswers.count
        verify(ktTest.askFees())
        tryVerify(function () { return backend.requests("rates/feeRecommendation") > asked }, 30000, "the fees asked for")
        var dialog = SR.openDialog(testCase, screens, sender, target, "0.01")
        var calculator = item(dialog, "feeMapCalculator")
        var startedAt = Date.now()
        tryVerify(function () { return feeAnswers.count > before }, 180000, "the client's timeout")
        console.log("the held fee answer failed after " + (Date.now() - startedAt) + " ms")
        verify(KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum))
        tryVerify(function () { return calculator.feeHasError }, 5000, "the form told")
        verify(item(dialog, "warningNoFees").visible)
        verify(item(dialog, "transactionCostField").visible)
        // The backend answers again; the held answer goes to a request the client gave up.
        backend.route("rates/feeRecommendation", 200, backend.envelope(levels))
        backend.release()
        var releasedAt = Date.now()
        var slider = item(dialog, "transactionFeeSliderElement")
        tryVerify(function () { return slider.visible && !calculator.feeHasError }, 60000, "the levels within a minute")
        console.log("the form got the levels " + (Date.now() - releasedAt) + " ms after the backend answered again")
        verify(backend.requests("rates/feeRecommendation") > asked + 1, "asked again by itself")
        compare(gweiOf(calculator.recommended), "4")
        verify(!item(dialog, "transactionCostField").visible)
        sentAt(dialog, "4")
    }
}
