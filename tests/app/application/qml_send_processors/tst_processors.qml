import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// The destination-account step of Tron, Solana and Solana's tokens: the chains' account answers
// (scripted at the library's seam) and their creation fees (1 TRX, 0.00203928 SOL) decide whether
// the send goes on, asks about the account's creation, or stops behind an alert. A token's balance
// and its parent wallet's are asked for as the wallet model asks (the token's by its associated
// token account).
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

    // The mint of the SPL token the Solana wallet holds 5 of (6 decimals).
    readonly property string splMint: "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v"

    // The associated token account of the owner for the test's token.
    function tokenAccountOf(owner) {
        return KtApplication.addressToType(Globals.selectedDevice, KtInfo.WT_solana, owner, KtInfo.AT_SolanaToken, splMint)
    }

    // A send of 1 token of the 5 the wallet holds, its parent (fee-paying) wallet holding the
    // lamports given; Send follows the typing at once.
    function fillSplToken(parentHeld, destination) {
        withChainInfo()
        var token = splWallet(splMint, 5000000)
        walletHolds(KtInfo.WT_solana, solanaAddress, parentHeld, false)
        openWithFees(token, solanaAddress, { "reason": "Send" }, { "queryAmount": "5000000" })
        compare(Globals.selectedWalletAccountCreationFeeKtValue.string, "0.00203928")
        item("toField").value = destination
        item("amtField").value = "1"
        // The fee is fixed, as for the coin.
        item("vars").transactionCost.number = item("feeMapCalculator").low.number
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

    // A token send to an owner without a token account: the parent wallet pays its creation when the
    // user confirms; closing the question keeps the destination. The question is about the typed
    // owner's own token account, also when Send follows the typing at once.
    function test_splTokenCreation_data() {
        return [
            { tag: "confirmed", confirmed: true, theme: "dark" },
            { tag: "closed", confirmed: false, theme: "light" }
        ]
    }

    function test_splTokenCreation(data) {
        verify(KtThemes.selectKey(data.theme))
        fillSplToken("10000000", solanaTarget)
        var account = tokenAccountOf(solanaTarget)
        verify(account !== "" && account !== solanaTarget, account)
        dialogPeer.answerAccount(account, KtInfo.EC_NO_ERROR, false)
        send()
        waitConfirm("Create token wallet?")
        compare(confirm.bodyText, Titles.createTokenWalletNotExistsTitle.arg("0.00203928").arg("SOL"))
        shot("send-spl-create-" + data.tag)
        if (data.confirmed) {
            confirm.actionConfirm()
            waitForStepSix()
            verify(item("vars").solanaCreateAccount, "the transaction creates the account")
            return
        }
        confirm.actionCancel()
        waitForm()
        compare(item("toField").value, solanaTarget)
        verify(!item("vars").solanaCreateAccount)
        verify(!item("sendButton").checkingTX)
        verify(!item("sendButton").btnDisabled)
        verify(!logged("trx_2 reached"))
    }

    // The parent wallet must hold more than the creation fee; a destination that is itself a token
    // account cannot get one, whatever the parent holds. Either alert returns to an emptied
    // destination.
    function test_splTokenRefused_data() {
        return [
            { tag: "parent holds exactly the fee", held: "2039280", tokenAccount: false, popup: "alert",
              body: Titles.tokenNotEnoughFunds.arg("0.00203928").arg("SOL") },
            { tag: "parent holds one lamport more", held: "2039281", tokenAccount: false, popup: "confirm" },
            { tag: "token account, parent can pay", held: "10000000", tokenAccount: true, popup: "alert",
              body: Titles.createTokenWrongAddressTitle },
            { tag: "token account, parent cannot pay", held: "2039280", tokenAccount: true, popup: "alert",
              body: Titles.createTokenWrongAddressTitle }
        ]
    }

    function test_splTokenRefused(data) {
        var account = tokenAccountOf(solanaTarget)
        fillSplToken(data.held, data.tokenAccount ? account : solanaTarget)
        dialogPeer.answerAccount(account, KtInfo.EC_NO_ERROR, false)
        send()
        if (data.popup === "confirm") {
            waitConfirm("Create token wallet?")
            confirm.actionCancel()
            waitForm()
            return
        }
        waitAlert("Cannot create token wallet")
        compare(alert.bodyText, data.body)
        alert.actionConfirm()
        waitForm()
        compare(item("toField").value, "")
        verify(!item("vars").solanaCreateAccount)
        verify(!item("sendButton").checkingTX)
        verify(!logged("trx_2 reached"))
    }

    // A token send to an owner that has the token's account goes on with no creation.
    function test_splTokenExisting() {
        fillSplToken("10000000", solanaTarget)
        dialogPeer.answerAccount(tokenAccountOf(solanaTarget), KtInfo.EC_NO_ERROR, true)
        dialogPeer.answerAccount(solanaTarget, KtInfo.EC_NO_ERROR, false)
        send()
        waitForStepSix()
        verify(!item("vars").solanaCreateAccount)
        verify(!confirm.visible && !alert.visible)
    }

    // A destination changed after the field's check of an earlier one and sent at once: the question
    // is about the new owner's token account.
    function test_splTokenChangedDestination() {
        fillSplToken("10000000", solanaAddress)
        tryVerify(function () { return dialog.checkAddress === tokenAccountOf(solanaAddress) }, 10000, "the first check")
        dialogPeer.answerAccount(tokenAccountOf(solanaTarget), KtInfo.EC_NO_ERROR, false)
        item("toField").value = solanaTarget
        send()
        waitConfirm("Create token wallet?")
        confirm.actionCancel()
        waitForm()
        compare(item("toField").value, solanaTarget)
    }
}
