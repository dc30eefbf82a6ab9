import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// From the password to the end of a send: the prompt over the parked dialog, the details that stay
// up without buttons while the device asks, the password gone from the dialog once signing has it,
// "Sending" while the network works, the success alert with everything cleared; a device's refusal,
// time-out, wrong password and a signature that failed verification (the critical alert that stays),
// broadcast failures with their texts, a cancelled prompt that gives the form back, a WalletConnect
// request that hands the signed data over (or reports the refusal) and never broadcasts, an
// exchange offer that expired while the library or the device worked, and
// screenshots of the device wait, "Sending", "Success" and the critical alert in both themes.
FlowCase {
    id: sign
    name: "SendSign"

    function test_plainSend_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_plainSend(data) {
        KtThemes.selectKey(data.theme)
        fillEthereum("0.01")
        dialogPeer.holdSigning(true)
        dialogPeer.holdSending(true)
        sendToDevice("correct horse")
        tryVerify(function () { return dialogPeer.signings() === 1 }, 20000, "the device asked")
        // The device wait: an inverted panel without buttons that the user cannot close.
        verify(details.inverted)
        verify(!details.closable)
        verify(details.noButtons)
        compare(item("formButtons").unclosablePopup, details)
        compare(item("sendButton").trx_a8_password, "", "the dialog holds no password once signing has it")
        compare(dialogPeer.signingPasswords(), ["correct horse"])
        shot("sign-device-wait-" + data.tag)

        dialogPeer.holdSigning(false)
        tryVerify(function () { return shown(alert) && alert.titleText === "Sending" }, 20000, "Sending")
        compare(alert.bodyText, "The transaction is being sent to the blockchain. Please wait...")
        verify(!alert.closable)
        verify(alert.inverted)
        verify(!shown(details), "the details gave way to Sending")
        shot("sign-sending-" + data.tag)

        dialogPeer.holdSending(false)
        tryVerify(function () { return shown(alert) && alert.titleText === "Success" }, 20000, "Success")
        compare(alert.bodyText, "Transaction sent successfully!")
        shot("sign-success-" + data.tag)
        compare(dialogPeer.sendings(), 1)
        compare(dialogPeer.lastSent(), "unsigned " + KtInfo.WT_ethereum + " signed")
        verify(!dialog.visible)
        verify(!dialog.inTheMidleOfTransaction)
        compare(item("formButtons").unclosablePopup, null)
        compare(KtTransactionParameters.ethereum.destination, "", "the parameters reset")
        verify(!logged("correct horse"), "the password never logged")
    }

    // What the device answered instead of a signature: the alert with its text, no broadcast.
    function test_signingFails_data() {
        return [
            { tag: "refused", code: KtInfo.EC_USER_CANCELLED_AUTH, text: "You cancelled the action on your device." },
            { tag: "timed out", code: KtInfo.EC_COMMAND_TIMEOUT, text: "You took too long to confirm the action on your device." },
            { tag: "wrong password", code: KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, text: "Wrong password or PIN. Please try again." },
            // Signing asks no server: an answer that does not read is the device's.
            { tag: "unreadable answer", code: KtInfo.EC_WRONG_CHECKSUM,
              text: "The answer of your device could not be read, so nothing was sent. Please try again." }
        ]
    }

    function test_signingFails(data) {
        fillEthereum()
        dialogPeer.answerSigning(data.code)
        sendToPassword()
        givePassword("pass")
        waitAlert("Error")
        compare(alert.bodyText, data.text)
        verify(alert.closable)
        verify(!alert.inverted)
        verify(!shown(details))
        compare(dialogPeer.signings(), 1)
        compare(dialogPeer.sendings(), 0, "nothing broadcast")
        verify(!dialog.visible)
        verify(!dialog.inTheMidleOfTransaction)
        compare(item("sendButton").trx_a8_password, "")
        compare(KtTransactionParameters.ethereum.destination, "")
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible }, 10000, "the alert closes")
    }

    // A device whose answer failed verification: an alert that cannot be dismissed.
    function test_signatureInvalid_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_signatureInvalid(data) {
        KtThemes.selectKey(data.theme)
        fillEthereum()
        dialogPeer.answerSigning(KtInfo.EC_INVALID_SIGNATURE)
        sendToPassword()
        givePassword("pass")
        waitAlert("Error")
        verify(String(alert.bodyText).indexOf("Your device is behaving maliciously") === 0, alert.bodyText)
        verify(alert.inverted)
        verify(alert.noButtons)
        verify(!alert.closable)
        shot("sign-critical-" + data.tag)
        keyClick(Qt.Key_Escape)
        wait(300)
        verify(shown(alert), "Escape does not close it")
        compare(dialogPeer.sendings(), 0)
    }

    // The chain refused the broadcast: its text under "Error", nothing left behind.
    function test_sendingFails_data() {
        return [
            { tag: "server", code: KtInfo.EC_SERVICE_NOT_AVAILABLE },
            { tag: "rejected", code: KtInfo.EC_WRONG_PARAMETER_VALUE }
        ]
    }

    function test_sendingFails(data) {
        fillBitcoin()
        dialogPeer.answerSending(data.code)
        sendToPassword()
        givePassword("pass")
        waitAlert("Error")
        compare(alert.bodyText, Globals.parseError(data.code, "onTransactionSent"))
        compare(dialogPeer.sendings(), 1)
        verify(!dialog.visible)
        verify(!dialog.inTheMidleOfTransaction)
        compare(KtTransactionParameters.bitcoin.destination, "")
    }

    // An exchange offer that ran out while the library worked: at the unsigned transaction the send
    // ends with "Transaction timed out." before the device is asked; a signature that arrives after
    // the expiry is dropped (the details popup has reported the expiry), nothing is broadcast.
    function test_offerExpired_data() {
        return [{ tag: "at generation", at: "generation" }, { tag: "at signing", at: "signing" }]
    }

    function test_offerExpired(data) {
        fillEthereum()
        if (data.at === "generation")
            dialogPeer.holdGeneration(true)
        else
            dialogPeer.holdSigning(true)
        sendToPassword()
        givePassword("pass")
        var button = item("sendButton")
        if (data.at === "generation") {
            tryVerify(function () { return dialogPeer.generations() === 1 }, 20000, "the generation asked for")
            button.trx_5_exchangeValidUntil = new Date(Date.now() - 1000)
            dialogPeer.holdGeneration(false)
            waitAlert("Error")
            compare(alert.bodyText, "Transaction timed out.")
            compare(dialogPeer.signings(), 0, "the device never asked")
            verify(logged("trx timeout"))
            verify(!dialog.inTheMidleOfTransaction)
            verify(!dialog.visible)
        } else {
            tryVerify(function () { return shown(details) && dialogPeer.signings() === 1 }, 20000, "the device asked")
            button.trx_5_exchangeValidUntil = new Date(Date.now() - 1000)
            dialogPeer.holdSigning(false)
            waitLogged("trx timeout")
            verify(!logged("trx_f13 reached"))
            verify(!(shown(alert) && alert.titleText === "Sending"), "no broadcast")
        }
        compare(dialogPeer.sendings(), 0)
    }

    // Cancelling the prompt gives the filled form back with Send enabled; nothing is generated.
    function test_passwordCancelled() {
        fillEthereum("0.02")
        sendToPassword()
        password.actionCancel()
        waitForm()
        compare(item("amtField").value, "0.02")
        compare(item("toField").value, ethTarget)
        verify(!item("sendButton").btnDisabled)
        verify(!item("sendButton").checkingTX)
        compare(dialogPeer.generations(), 0)
        compare(item("sendButton").trx_a8_password, "")
    }

    // A password typed for an attempt that was closed meanwhile does not go on.
    function test_lateConfirmDropped() {
        fillEthereum()
        sendToPassword()
        dialog.closeSendAttempt()
        givePassword("late")
        wait(500)
        compare(dialogPeer.generations(), 0)
        compare(item("sendButton").trx_a8_password, "")
    }

    // A WalletConnect request ends at signing: the signed data goes to the WalletConnect dialog,
    // the dialog confirms and nothing is broadcast; a refusal is reported as a cancelled "send".
    function test_walletConnect_data() {
        return [
            { tag: "signed", code: KtInfo.EC_NO_ERROR },
            { tag: "refused", code: KtInfo.EC_USER_CANCELLED_AUTH }
        ]
    }

    function test_walletConnect(data) {
        var confirmed = []
        openWithFees(KtInfo.WT_ethereum, ethAddress, { "reason": "WalletConnect", "walletConnect": true },
                     { "queryAmount": ethBalance, "confirmCallback": function () { confirmed.push(true) } })
        item("toField").value = ethTarget
        item("amtField").value = "0.01"
        dialogPeer.answerSigning(data.code)
        sendToPassword()
        givePassword("pass")
        if (data.code === KtInfo.EC_NO_ERROR) {
            tryVerify(function () { return walletConnectFinished.count === 1 }, 20000, "the signed data handed over")
            compare(walletConnectFinished.signalArguments[0][0], KtInfo.WT_ethereum)
            compare(String(walletConnectFinished.signalArguments[0][1]), "unsigned " + KtInfo.WT_ethereum + " signed")
            tryVerify(function () { return confirmed.length === 1 }, 20000, "the opener's confirmation")
            verify(!shown(alert) || alert.titleText !== "Success")
        } else {
            tryVerify(function () { return walletConnectCancelled.count === 1 }, 20000, "the refusal reported")
            compare(walletConnectCancelled.signalArguments[0][0], "send")
            waitAlert("Error")
            compare(walletConnectFinished.count, 0)
        }
        compare(dialogPeer.sendings(), 0, "WalletConnect never broadcasts here")
        compare(item("sendButton").trx_a8_password, "")
        verify(!logged("*** SEND TRANSACTION DATA ***"))
    }
}
