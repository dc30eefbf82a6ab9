import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "SendRoad.js" as SR

// The send road in the root window over the device emulator and ganache: unlocked, the Ethereum
// wallet of the node's first account (its ether read from the node) sends from its card: address
// and amount typed, Send, the password, the details while the device asks, the device signs,
// "Sending", "Success"; the node has mined the transaction with that value, receiver and gas price,
// and the program keeps it in the device's transaction cache. A refusal on the device ends with its
// text and the node gets nothing; a device that signs for another recipient gets the critical alert.
// After the send the currency page's heading follows the wallet's new balance, its fiat line too.
// The backend's fee answer fails (a server error) from the start: the gas price is the user's own,
// and one of 0 or none is refused before the device is asked.
// Screenshots of the form, the success and the currency page after the send in both themes.
TestCase {
    id: testCase
    name: "SendRoad"
    when: windowShown

    readonly property string target: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    property string sender: ""
    property var screens: null
    // The confirmations shown since the last clearing, by title.
    property var questions: []

    Component { id: mainComponent; Main {} }

    function popup(id) { return SR.popup(id) }
    function shown(id) { return SR.shown(testCase, id) }
    function rpc(method, params) { return SR.rpc(method, params) }
    function sentCount() { return SR.sentCount(sender) }

    // The send dialog of the Ethereum wallet, opened from its card, with the address and amount typed.
    function openDialog(amount) {
        return SR.openDialog(testCase, screens, sender, target, amount)
    }

    // The form with a gas price of its own (manual mode) ready to send.
    function openForm(amount) {
        var dialog = openDialog(amount)
        // A gas price of its own: 20 Gwei.
        AppSettings.advancedMode = true
        findChild(dialog, "manualMode").checked = true
        var cost = findChild(dialog, "transactionCostField")
        tryVerify(function () { return cost.visible }, 5000, "the fee field")
        cost.value = "20"
        tryCompare(findChild(dialog, "vars").transactionCost, "stringMultiplied", "20000000000", 5000)
        tryVerify(function () { return !findChild(dialog, "sendButton").btnDisabled }, 30000, "Send enabled")
        return dialog
    }

    function clickSend(dialog) { SR.clickSend(testCase, dialog) }
    function givePassword() { SR.givePassword(testCase) }

    // The currency page's heading (CurrencyAmount) and its lines.
    function heading() { return UT.ofType(screens.unlocked, "CurrencyAmount") }
    function headingLine(name) { return findChild(heading(), name) }

    // The fiat line a fresh look at the currency page shows for Ethereum's total as it is now.
    function freshFiatLine() {
        var value = fiatValue.createObject(testCase, { "number": KtFiatCurrencies.fiatValue(KtInfo.WT_ethereum,
                                                          KtCurrencies.currencyObject(KtInfo.WT_ethereum).totalFullAmount) })
        var text = value.stringNullFiatFormatted
        value.destroy()
        return text
    }

    Component { id: fiatValue; KtValueFiat {} }
    KtValue { id: hexValue }

    // An amount, or a JSON-RPC quantity, as hexadecimal digits without leading zeros.
    function hex(amount) {
        var text = typeof amount === "string" ? amount.replace(/^0x/i, "") : (hexValue.number = amount, hexValue.hexString)
        return String(text).toLowerCase().replace(/^0+(?=.)/, "")
    }

    function initTestCase() {
        // The backend's rates of the emulated run: 2.95 euros, 3.20 dollars an ether.
        for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch"])
            verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
        // No fee levels: the backend's fee answer is a server error.
        backend.route("rates/feeRecommendation", 500, "{}")
        AppSettings.animationSpeedMultiplier = 0
        // The steps' traces in the log, as a debug build writes them.
        Globals.isRelease = false
        sender = SR.etherWallet(testCase)
        verify(/^[0-9a-fA-F]{40}$/.test(sender), sender)
        compare(emulator.run("signer evm"), "ok")
        compare(emulator.run("pin 1234"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        UT.dismissPopups(testCase)
        tryVerify(function () {
            var row = KtWallets.findAddress(KtInfo.WT_ethereum, sender)
            return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 60000, "the wallet's ether from the node")
    }

    function cleanupTestCase() {
        emulator.run("auto -1")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    function test_a_send() {
        compare(emulator.run("auto 1"), "ok")
        var dialog = openForm("0.5")
        DV.shotBothThemes(testCase, screens.window.contentItem, "road-form")
        var gasPrice = KtApplication.amountToString(findChild(dialog, "vars").transactionCost.number, 10)
        var before = sentCount()
        // The emulator signs at once: the details are up for a moment only.
        var details = popup("sendDetails")
        var detailsShown = []
        var noteDetails = function () {
            if (details.state === "Shown")
                detailsShown.push(details.closable)
        }
        details.stateChanged.connect(noteDetails)
        clickSend(dialog)
        givePassword()
        SR.endOfSend(testCase)
        compare(popup("alert").titleText, "Success", popup("alert").bodyText)
        compare(popup("alert").bodyText, "Transaction sent successfully!")
        details.stateChanged.disconnect(noteDetails)
        compare(detailsShown, [false], "the details shown once, not closable, while the device signed")
        DV.shotBothThemes(testCase, screens.window.contentItem, "road-success")
        tryVerify(function () { return sentCount() === before + 1 }, 30000, "the node took it")
        var tx = SR.lastMined()
        compare(String(tx.to).toLowerCase(), target.toLowerCase())
        compare(String(tx.value), "0x6f05b59d3b20000", "0.5 ether")
        compare(parseInt(tx.gasPrice, 16).toString(), gasPrice)
        // The program keeps the send as pending, under its id, in the device's transaction cache.
        var id = String(tx.hash).replace(/^0x/, "").toUpperCase()
        tryVerify(function () {
            var kept = KtSettings.enumerateKeys("curDevice.transactions", true).concat(
                        KtSettings.enumerateKeys("curDevice.transactions", false))
            return kept.some(function (key) { return String(key).replace(/^0x/i, "").toUpperCase() === id })
        }, 30000, "the send in the transaction cache: " + JSON.stringify(KtSettings.enumerateKeys("curDevice.transactions", true)))
    }

    // The send of test_a_send, seen on the currency page once the wallet's balance is the node's: the
    // heading's total and its fiat line follow it at once, as a fresh look at the page shows them.
    function test_a_sendOnTheCurrencyPage() {
        Globals.selectWallet(KtInfo.WT_ethereum)
        Globals.switchView("wallets")
        tryVerify(function () { return heading() && heading().visible }, 20000, "the currency page")
        var fiatLine = headingLine("fiatText")
        verify(/[0-9]/.test(fiatLine.text), "a fiat value: " + fiatLine.text)
        var before = fiatLine.text
        // The program reads the wallet's balance again after the send: the node's, less the value sent
        // and the fee.
        var node = function () { return hex(rpc("eth_getBalance", JSON.stringify(["0x" + sender, "latest"]))) }
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, sender)
        tryVerify(function () { return hex(KtWallets.dataFromRow(row, "fullAmount")) === node() },
                  90000, "the wallet's balance after the send")
        compare(hex(KtCurrencies.currencyObject(KtInfo.WT_ethereum).totalFullAmount), node(), "the currency's total")
        tryVerify(function () { return fiatLine.text === freshFiatLine() }, 5000,
                  "the fiat line " + fiatLine.text + " of the total, " + freshFiatLine())
        verify(fiatLine.text !== before, "the fiat line of the balance before the send: " + before)
        DV.shotBothThemes(testCase, screens.window.contentItem, "road-currency-after-send")
    }

    function test_b_refused() {
        compare(emulator.run("auto 1 9E01"), "ok")
        var dialog = openForm("0.1")
        var before = sentCount()
        clickSend(dialog)
        givePassword()
        var alert = shown("alert")
        compare(alert.titleText, "Error")
        compare(alert.bodyText, "You cancelled the action on your device.")
        compare(sentCount(), before, "nothing sent")
    }

    // A device that signs another transaction than it was given: the critical alert
    // that cannot be dismissed, nothing sent.
    function test_c_tampered() {
        compare(emulator.run("auto 1"), "ok")
        // The device signs for another recipient (the address's last byte changed).
        compare(emulator.run("tamper " + target.slice(2).toLowerCase()), "ok")
        var dialog = openForm("0.2")
        var before = sentCount()
        clickSend(dialog)
        givePassword()
        var alert = shown("alert")
        compare(alert.titleText, "Error")
        verify(String(alert.bodyText).indexOf("Your device is behaving maliciously") === 0, alert.bodyText)
        verify(alert.inverted)
        verify(!alert.closable)
        verify(alert.noButtons)
        DV.shotBothThemes(testCase, screens.window.contentItem, "road-tampered")
        compare(sentCount(), before, "nothing sent")
        compare(emulator.run("signer evm"), "ok")
    }

    // Notes the confirmation's title when it shows.
    function noteQuestion() {
        var c = popup("confirm")
        if (c.state === "Shown")
            questions = questions.concat([c.titleText])
    }

    function errorOf(field) { return SR.errorOf(testCase, field) }

    // With no fee levels (the failed answer) the gas price field asks for the user's own price, empty
    // at first. An empty field or 0 is refused on the field and in the button's tooltip: the device
    // signs nothing and the node gets nothing. A real price goes on without the "Unusual fee"
    // question: 1 wei to the device and the node, which refuses it (below its base fee), its refusal
    // shown in the alert as far as the library passed it on; 2 Gwei mined at that price.
    function test_d_withoutFees_data() {
        return [
            { tag: "gas price 0", price: "0", refused: true },
            { tag: "no gas price", price: "", refused: true },
            { tag: "gas price 1 wei", price: "0.000000001", nodeRefuses: true },
            { tag: "gas price 2 Gwei", price: "2", mined: "2000000000" }
        ]
    }

    function test_d_withoutFees(data) {
        compare(emulator.run("auto 1"), "ok")
        tryVerify(function () { return KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum) }, 30000, "the failed fee answer")
        var dialog = openDialog("0.01")
        var cost = findChild(dialog, "transactionCostField")
        tryVerify(function () { return cost.visible }, 5000, "the gas price field")
        verify(findChild(dialog, "feeMapCalculator").feeHasError)
        compare(cost.value, "", "the field waits for the user's price")
        if (data.price !== "")
            cost.value = data.price
        SR.settled(testCase, dialog)
        var signed = Number(emulator.run("signings"))
        var before = sentCount()
        questions = []
        var confirmation = popup("confirm")
        confirmation.stateChanged.connect(noteQuestion)
        clickSend(dialog)
        if (data.refused) {
            var text = "Enter a gas price above 0: the network's gas prices could not be fetched."
            compare(errorOf(cost), "Error: " + text)
            compare(findChild(dialog, "sendButton").btnDisabledTooltip, text)
            verify(findChild(dialog, "sendButton").btnDisabled)
            wait(1000)
            verify(dialog.visible && dialog.state === "Shown", "the form stays: " + UT.shownPopups())
            compare(Number(emulator.run("signings")), signed, "nothing signed")
            compare(sentCount(), before, "nothing sent")
            confirmation.stateChanged.disconnect(noteQuestion)
            compare(questions, [])
            if (data.price === "0")
                DV.shotBothThemes(testCase, screens.window.contentItem, "road-gas-price-refused")
            // Cancelled, as the user leaves the form: hidden, also after the completed sends before
            // it (not parked away, still visible, where its next opening's checks would not run).
            dialog.actionCancel()
            tryVerify(function () { return !dialog.visible && !Globals.popupActive }, 10000, "the form closed")
            return
        }
        givePassword()
        SR.endOfSend(testCase)
        confirmation.stateChanged.disconnect(noteQuestion)
        compare(questions.filter(function (t) { return t === "Unusual fee" }), [], "no unusual fee")
        compare(Number(emulator.run("signings")), signed + 1, "the device signed")
        var alert = popup("alert")
        if (data.nodeRefuses) {
            compare(alert.titleText, "Error")
            var refusal = KtTransactions.broadcastRefusal()
            verify(refusal.indexOf("VM Exception") > 0, refusal)
            compare(alert.bodyText, "The network refused the transaction, so nothing was paid or replaced: "
                    + refusal.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;"))
            // The library has the signed transaction's length of room for the node's text: cut there.
            compare(refusal.charAt(refusal.length - 1), "\u2026")
            // All of it in the alert: the card in the window, the text not scrolled away.
            var view = findChild(alert, "bodyView")
            compare(view.height, findChild(alert, "body").height)
            var card = alert.contentRect
            verify(card.y >= 0 && card.y + card.height <= screens.window.height)
            DV.shotBothThemes(testCase, screens.window.contentItem, "road-node-refusal")
            compare(sentCount(), before, "the node took nothing")
            return
        }
        compare(alert.titleText, "Success", alert.bodyText)
        tryVerify(function () { return sentCount() === before + 1 }, 30000, "the node took it")
        compare(parseInt(SR.lastMined().gasPrice, 16).toString(), data.mined)
    }
}
