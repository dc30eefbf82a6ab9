import QtQuick
import QtTest
import com.halvern.kettara

// The exchange confirmation that the generated transaction leads to: the partner's deposit and
// terms with the offer's countdown; confirmed, the send goes on with the transaction; cancelled in
// time, the filled dialog comes back; at the offer's expiry "Transaction timed out.".
ExchangeCase {
    id: confirmation
    name: "SendExchangeConfirm"

    readonly property string unsignedData: "0200000001ab"

    // The exchange up to its generated transaction, and the confirmation it opens.
    function openConfirmation(deposit) {
        exchangeToPassword(deposit)
        leavePassword()
        steps().call("trx_c10_confirmExchangeDetails", [unsignedData])
        tryVerify(function () { return details.visible && details.state === "Shown" }, 20000, "the exchange confirmation")
        compare(item("vars").txData, unsignedData)
    }

    function secondsLeft() {
        var parts = String(findChild(details, "validUntil").value).split(":")
        return Number(parts[0]) * 60 + Number(parts[1])
    }

    function test_offerShown_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_offerShown(data) {
        verify(KtThemes.selectKey(data.theme))
        openConfirmation({ "memo": "m-42" })
        compare(details.titleText, "Exchange transaction")
        compare(details.bodyText, Titles.exchangeConfirmInfoTitle)
        verify(!details.inverted && !details.noButtons && details.closable)
        compare(details.exchangeReceiveAddress, btcDeposit)
        compare(details.exchangeHumanName, "Change Partner")
        compare(details.exchangeToAmountStringFormatted, "1.25")
        compare(details.query.exchangeTargetCurrencyTicker, "ETH")
        compare([details.query.fromTypeExchange, details.query.toTypeExchange], ["btc", "eth"])
        compare(details.exchangeID, partner)
        verify(details.exchangeIsFixed)
        verify(details.actionRequired)
        compare(details.fromUserData, "Savings")
        compare(String(details.query.destinationAddress).toUpperCase(), ("0x" + ethAddress).toUpperCase())
        // The offer's ten minutes count down.
        var first = secondsLeft()
        verify(first > 500 && first <= 600, "seconds left: " + first)
        tryVerify(function () { return secondsLeft() < first }, 10000, "the countdown")
        verify(findChild(details, "confirmButton").btnDisabled, "confirmed only with the terms agreed")
        findChild(details, "agreed").checked = true
        verify(!findChild(details, "confirmButton").btnDisabled)
        shot("send-exchange-confirmation-" + data.tag)
    }

    // The spinners under an item: the items with the spinner's busy flag.
    function spinnersIn(parent) {
        var found = []
        for (var i = 0; i < parent.children.length; ++i) {
            var child = parent.children[i]
            if (child.isBusy !== undefined && child.busyColor !== undefined)
                found.push(child)
            found = found.concat(spinnersIn(child))
        }
        return found
    }

    // While the confirmation is up over the parked dialog, the turning spinner of the dialog's Send
    // button is held: over two seconds the window draws only what the confirmation's countdown
    // changes (two frames at most for each second it counts), where a turning spinner draws dozens.
    // Once the confirmation is cancelled the spinner is free again.
    function test_coveredSpinnerStill() {
        ktTest.turnSpinners(true)
        try {
            openConfirmation({})
            var spinners = spinnersIn(item("sendButton"))
            verify(spinners.length > 0, "the Send button's spinner")
            var spinner = spinners[0]
            verify(spinner.isBusy && spinner.visible, "the dialog is still checking the transaction")
            tryVerify(function () { return Globals.allowAnyKtButtons }, 5000, "the confirmation settled")
            tryVerify(function () { return spinner.held }, 5000, "the parked dialog's spinner held")
            wait(300)
            var frames = 0
            var ticks = 0
            var onFrame = function () { ++frames }
            var onTick = function () { ++ticks }
            var countdown = findChild(details, "validUntil")
            dialog.Window.window.frameSwapped.connect(onFrame)
            countdown.valueChanged.connect(onTick)
            wait(2000)
            dialog.Window.window.frameSwapped.disconnect(onFrame)
            countdown.valueChanged.disconnect(onTick)
            console.log("frames over 2 s under the confirmation: " + frames + " (countdown changes: " + ticks + ")")
            verify(ticks >= 1, "the countdown went on")
            verify(frames <= 2 * ticks + 1, frames + " frames for " + ticks + " countdown changes")
            // Cancelled, the dialog comes back and its spinner is held no more.
            details.actionCancel()
            waitForm()
            verify(!spinner.held)
        } finally {
            ktTest.turnSpinners(false)
        }
    }

    // Signing follows the confirmation: refused on the device, the send ends there, its alert shown.
    function refuseSigning() {
        tryVerify(function () { return Number(emulator.run("pending")) > 0 || !dialog.inTheMidleOfTransaction }, 20000,
                  "the device asked")
        while (Number(emulator.run("pending")) > 0)
            emulator.run("refuse 9E01")
        tryVerify(function () { return !dialog.inTheMidleOfTransaction }, 20000, "the send ended")
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 20000, "the refusal's alert")
    }

    // Confirmed: the send goes on with the generated transaction; the dialog stays aside.
    function test_confirmGoesOn() {
        openConfirmation({})
        findChild(details, "agreed").checked = true
        details.actionConfirm()
        tryVerify(function () { return !details.visible || details.titleText !== "Exchange transaction" }, 10000, "the confirmation gone")
        verify(!dialog.forceVisible, "the dialog stays aside")
        verify(!alert.visible)
        compare(item("vars").txData, unsignedData)
        verify(!logged("ERROR #22"))
        refuseSigning()
    }

    // Cancelled while the offer holds: back to the filled dialog, Send enabled.
    function test_cancelInTime() {
        openConfirmation({})
        details.actionCancel()
        waitForm()
        compare(item("amtField").value, "0.5".replace(/\./g, Globals.localizedDecimal))
        verify(!item("sendButton").checkingTX)
        verify(!item("sendButton").btnDisabled)
        verify(!dialog.inTheMidleOfTransaction)
        verify(!alert.visible)
    }

    // The offer runs out while the confirmation is up: it closes itself, the alert says so, and the
    // dialog comes back prepared afresh.
    function test_expiry_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_expiry(data) {
        verify(KtThemes.selectKey(data.theme))
        openConfirmation({ "validUntil": fromNow(30) })
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 90000, "the expiry")
        compare(alert.titleText, "Error")
        compare(alert.bodyText, "Transaction timed out.")
        verify(!details.visible)
        verify(!dialog.visible, "the dialog not left aside")
        verify(!dialog.inTheMidleOfTransaction)
        shot("send-exchange-timed-out-" + data.tag)
        alert.actionConfirm()
        tryVerify(function () { return dialog.visible && dialog.state === "Shown" && dialog.forceVisible && dialog.isWindowInitialized },
                  20000, "the dialog back")
        compare(item("amtField").value, "")
        verify(!item("sendButton").checkingTX)
        shot("send-exchange-after-timeout-" + data.tag)
    }

    // Outside an exchange the transaction goes on without the confirmation.
    function test_plainSendNotConfirmed() {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = btcDeposit
        item("amtField").value = "0.1".replace(/\./g, Globals.localizedDecimal)
        send()
        waitPassword()
        leavePassword()
        steps().call("trx_c10_confirmExchangeDetails", [unsignedData])
        compare(item("vars").txData, unsignedData)
        verify(!(details.visible && details.titleText === "Exchange transaction"))
        verify(logged("trx_c10 reached"))
        refuseSigning()
    }
}
