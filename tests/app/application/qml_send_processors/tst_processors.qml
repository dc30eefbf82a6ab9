import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// The destination-account step of Tron and Solana: the chains' account answers (scripted at the
// library's seam) and their creation fees (1 TRX, 0.00203928 SOL) decide whether the send goes on,
// asks about the account's creation, or stops behind an alert.
StepsCase {
    id: processors
    name: "SendProcessors"

    readonly property string tronTarget: "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
    readonly property string solanaTarget: "So11111111111111111111111111111111111111112"

    function fillTron(amount, sendAll) {
        withChainInfo()
        openWithFees(KtInfo.WT_tron, tronAddress, { "reason": "Send" }, { "queryAmount": "10000000" })
        compare(Globals.selectedWalletAccountCreationFeeKtValue.string, "1")
        item("toField").value = tronTarget
        if (sendAll)
            item("amtField").checkboxValue = true
        else
            item("amtField").value = amount
    }

    function fillSolana(amount) {
        withChainInfo()
        openWithFees(KtInfo.WT_solana, solanaAddress, { "reason": "Send" })
        compare(Globals.selectedWalletAccountCreationFeeKtValue.string, "0.00203928")
        item("toField").value = solanaTarget
        item("amtField").value = amount
        // Solana's fee is fixed: the library checks it against the currency's fee.
        item("vars").transactionCost.number = item("feeMapCalculator").low.number
    }

    function test_tronExisting() {
        fillTron("2", false)
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, true)
        send()
        waitForStepSix()
        verify(logged("trx_2 reached"))
        verify(!item("vars").willCreateAccount)
        verify(!confirm.visible && !alert.visible)
    }

    function test_tronSendAllSubtracts_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    // Send-all of 10 TRX to a new account: the question names 9 TRX and, confirmed, binds the
    // subtraction to the send-all box.
    function test_tronSendAllSubtracts(data) {
        verify(KtThemes.selectKey(data.theme))
        fillTron("", true)
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, false)
        send()
        waitConfirm("Create account?")
        verify(confirm.timedConfirm)
        verify(String(confirm.bodyText).indexOf("<b> 9 TRX</b>") >= 0, confirm.bodyText)
        verify(String(confirm.bodyText).indexOf("creation fee of 1 TRX") >= 0, confirm.bodyText)
        verify(item("vars").willCreateAccount)
        shot("send-tron-subtract-" + data.tag)
        confirm.actionConfirm()
        waitForStepSix()
        var vars = item("vars")
        compare(vars.sendAmountSubtract.string, "1")
        item("amtField").checkboxValue = false
        compare(vars.sendAmountSubtract.string, "0")
        item("amtField").checkboxValue = true
        compare(vars.sendAmountSubtract.string, "1")
        item("amtField").checkboxValue = false
    }

    // 9.5 of 10 TRX would leave 0.5 TRX, less than the creation fee; the alert's OK returns to
    // the form with Send enabled.
    function test_tronTooMuch() {
        fillTron("9.5", false)
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, false)
        send()
        waitAlert("Cannot create")
        compare(alert.bodyText, Titles.bodyTooMuchTitle.arg("0.5").arg("TRX").arg("1"))
        alert.actionConfirm()
        waitForm()
        compare(item("toField").value, tronTarget)
        verify(!item("sendButton").checkingTX)
        verify(!item("sendButton").btnDisabled)
        verify(!logged("trx_2 reached"))
    }

    // Paying the fee on top: confirmed, the send goes on.
    function test_tronPaysOnTop() {
        fillTron("2", false)
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, false)
        send()
        waitConfirm("Create account?")
        compare(confirm.bodyText, Titles.bodyGenericTitle.arg("1").arg("TRX"))
        verify(!confirm.timedConfirm)
        confirm.actionConfirm()
        waitForStepSix()
        verify(logged("trx_2 reached"))
    }

    // A creation that costs nothing: confirmed, the send goes on; closed, the form comes back.
    function test_tronNoFee_data() {
        return [{ tag: "confirmed", confirmed: true }, { tag: "closed", confirmed: false }]
    }

    function test_tronNoFee(data) {
        fillTron("2", false)
        var fee = Globals.selectedWalletAccountCreationFeeKtValue.stringMultiplied
        Globals.selectedWalletAccountCreationFeeKtValue.stringMultiplied = "0"
        try {
            tronNoFee(data)
        } finally {
            Globals.selectedWalletAccountCreationFeeKtValue.stringMultiplied = fee
        }
    }

    function tronNoFee(data) {
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, false)
        send()
        waitConfirm("Create account?")
        compare(confirm.bodyText, Titles.bodyNoFeeTitle)
        if (data.confirmed) {
            confirm.actionConfirm()
            waitForStepSix()
            verify(logged("trx_2 reached"))
        } else {
            confirm.actionCancel()
            waitForm()
            verify(!item("sendButton").checkingTX)
            verify(!item("sendButton").btnDisabled)
            verify(!logged("trx_2 reached"))
        }
    }

    // A failed existence query ends the check behind the alert with its status word.
    function test_failedQuery_data() {
        return [{ tag: "Tron", type: KtInfo.WT_tron }, { tag: "Solana", type: KtInfo.WT_solana }]
    }

    function test_failedQuery(data) {
        var target = data.type === KtInfo.WT_tron ? tronTarget : solanaTarget
        if (data.type === KtInfo.WT_tron)
            fillTron("2", false)
        else
            fillSolana("0.1")
        dialogPeer.answerAccount(target, 0x6A88, false)
        send()
        waitAlert("AE_Error")
        compare(alert.bodyText, "An unexpected error occured. Error code: 0x6a88")
        verify(!dialog.visible)
        verify(!item("sendButton").checkingTX, "the button released")
        verify(!logged("trx_2 reached"))
    }

    // A Solana coin send to a new account must carry more than the creation fee.
    function test_solanaCreationFee_data() {
        return [
            { tag: "at the fee", amount: "0.00203928", refused: true },
            { tag: "one unit more", amount: "0.00203929", refused: false }
        ]
    }

    function test_solanaCreationFee(data) {
        fillSolana(data.amount)
        dialogPeer.answerAccount(solanaTarget, KtInfo.EC_NO_ERROR, false)
        send()
        if (!data.refused) {
            tryVerify(function () { return logged("trx_4 reached") || alert.visible || errorOf(item("amtField")) !== "" }, 20000)
            verify(!alert.visible, alert.bodyText)
            compare(errorOf(item("amtField")), "")
            waitForStepSix()
            verify(logged("trx_2 reached"))
            verify(!item("vars").solanaCreateAccount)
            return
        }
        waitAlert("Cannot create wallet")
        compare(alert.bodyText, Titles.notEnoughFundsForWalletCreation.arg("0.00203928").arg("SOL"))
        alert.actionConfirm()
        waitForm()
        compare(item("toField").value, "")
        verify(!item("sendButton").checkingTX)
        verify(!logged("trx_2 reached"))
    }

    // A second existence query while one is pending is refused: the processor aborts once.
    function test_pendingQueryAborts() {
        fillTron("2", false)
        dialogPeer.answerAccount(tronTarget, KtInfo.EC_NO_ERROR, true)
        dialogPeer.holdAccounts(true)
        var asked = dialogPeer.accountQueries()
        send()
        tryVerify(function () { return dialogPeer.accountQueries() > asked }, 20000, "the account question")
        item("sendButton").cancelled()
        tryVerify(function () { return !dialog.visible }, 10000)
        fillTron("2", false)
        send()
        verify(logged("ERROR #97: Error: AddressExists already in progress, wait!"))
        compare(countLogged("Abort transaction, clear tx."), 1)
        tryVerify(function () { return !dialog.visible }, 10000, "aborted")
        accountAnswers.clear()
        dialogPeer.holdAccounts(false)
        tryVerify(function () { return accountAnswers.count > 0 }, 20000, "the answer in")
        wait(300)
        verify(!logged("trx_2 reached"), "the late answer went nowhere")
    }
}
