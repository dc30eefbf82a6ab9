import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// From the destination step to the fee warnings: the library's pre-check of the transaction
// (KtTransactions::checkTransaction, with the chains' account answers scripted at the library's
// seam), the fiat fee and unusual-fee confirmations over the parked dialog, "Never show again",
// the guard that aborts a failing step once and drops the answers of closed attempts, and the
// dialogs whose checks differ (a Tron call the program cannot decode, a Solana WalletConnect
// request, a Cardano staking action that names its cause in the button's tooltip only).
StepsCase {
    id: steps
    name: "SendSteps"

    readonly property string rippleTarget: "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"

    function fillBitcoin() {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = btcAddress
        item("amtField").value = "0.1"
    }

    function fillRipple(amount) {
        withChainInfo()
        openWithFees(KtInfo.WT_ripple, rippleAddress, { "reason": "Send" })
        item("toField").value = rippleTarget
        item("amtField").value = amount
    }

    // ---- the pre-check ----

    function test_precheckPasses() {
        fillRipple("20")
        dialogPeer.answerAccount(rippleTarget, KtInfo.EC_NO_ERROR, true)
        send()
        waitForStepSix()
        verify(logged("trx_3 reached"))
        verify(!alert.visible)
    }

    // An XRP account that does not exist yet must receive its reserve: the amount field says so
    // and the dialog stays.
    function test_precheckUnfunded() {
        fillRipple("1")
        dialogPeer.answerAccount(rippleTarget, KtInfo.EC_NO_ERROR, false)
        send()
        var minimum = Globals.selectedWalletMinimumBalanceKtValue.string
        verify(minimum !== "" && minimum !== "0", "XRP has a reserve")
        tryVerify(function () { return errorOf(item("amtField")) !== "" }, 20000, "the amount marked")
        compare(errorOf(item("amtField")), "Error: You are sending to an empty XRP account, you need to send at least "
                + minimum + " XRP")
        verify(!logged("trx_3 reached"))
        verify(dialog.visible)
        verify(!item("sendButton").checkingTX)
    }

    // A failed account answer, and a fixed fee that is not the currency's: the dialog closes
    // behind the alert.
    function test_precheckFailures_data() {
        return [
            { tag: "service failure", type: KtInfo.WT_ripple, text: Titles.webserviceErrorTitle },
            { tag: "incorrect fixed fee", type: KtInfo.WT_stellar, text: "An unexpected error occured. Error code: TE_0x3" }
        ]
    }

    function test_precheckFailures(data) {
        if (data.type === KtInfo.WT_ripple) {
            fillRipple("20")
            dialogPeer.answerAccount(rippleTarget, KtInfo.EC_SERVICE_NOT_AVAILABLE, false)
        } else {
            openWithFees(KtInfo.WT_stellar, stellarAddress, { "reason": "Send" })
            item("toField").value = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ"
            item("amtField").value = "1"
            item("vars").transactionCost.stringMultiplied = "12345"
        }
        send()
        waitAlert("Error")
        compare(alert.bodyText, data.text)
        verify(!dialog.visible)
        verify(!item("sendButton").checkingTX)
        verify(!logged("trx_3 reached"))
    }

    // ---- the fee warnings ----

    // The fee's value in millionths of the fiat currency (this case's coins have no price: the
    // send's own value stays unknown).
    function setFiatFee(baseUnits) {
        item("vars").totalFeeAmountActualFiatKtValue.stringMultiplied = baseUnits
    }

    // The fiat fee at the warning amount asks nothing; one millionth more asks.
    function test_fiatFee_data() {
        return [
            { tag: "at the warning amount", fee: "500000", asks: false },
            { tag: "one unit above", fee: "500001", asks: true }
        ]
    }

    function test_fiatFee(data) {
        fillBitcoin()
        AppSettings.feeWarningAmt.stringMultiplied = "500000"
        setFiatFee(data.fee)
        send()
        if (!data.asks) {
            waitForStepSix()
            verify(!confirm.visible)
            return
        }
        waitConfirm("High Transaction Fee!")
        compare(confirm.bodyText, Titles.feeProceedUnknownValueTitle.arg(
                    Globals.escapedPlainText(item("vars").totalFeeAmountActualFiatKtValue.stringNullFiatFormatted)))
        verify(dialog.inTheMidleOfTransaction)
        confirm.actionConfirm()
        waitForStepSix()
    }

    // One fee, one text: the form's fee and the question's read the same, rounded to the cent once,
    // in two fiat currencies, on both sides of half a cent and below a cent.
    function test_feeTextsAgree_data() {
        return [
            { tag: "EUR half a cent up", fiat: "EUR", fee: "1855000", value: 1.86 },
            { tag: "EUR just below half a cent", fiat: "EUR", fee: "1854999", value: 1.85 },
            { tag: "USD half a cent up", fiat: "USD", fee: "1855000", value: 1.86 },
            { tag: "USD below a cent", fiat: "USD", fee: "4999", value: 0.01, below: true },
            { tag: "USD half a cent", fiat: "USD", fee: "5000", value: 0.01 }
        ]
    }

    function test_feeTextsAgree(data) {
        verify(KtSettings.writeSetting("AppSettings.Fiat", data.fiat))
        AppSettings.loadFiat()
        try {
            compare(AppSettings.selectedFiatTicker, data.fiat)
            // The currency's own form of the figure, as the locale writes it.
            var text = (data.below ? "<" : "") + KtFiatCurrencies.valueWithSymbol(data.value)
            verify(text.indexOf(data.fiat === "EUR" ? "€" : "$") >= 0, text)
            fillBitcoin()
            AppSettings.feeWarningAmt.stringMultiplied = "0"
            setFiatFee(data.fee)
            var totals = item("totalAmountContainer")
            tryCompare(totals, "feeAmountFiat", text)
            send()
            waitConfirm("High Transaction Fee!")
            // The question's body is rich text: the figure in it escaped, as it is drawn.
            verify(confirm.bodyText.indexOf("This transaction would cost " + Globals.escapedPlainText(text) + " in fees") === 0,
                   confirm.bodyText)
            compare(totals.feeAmountFiat, text)
            confirm.actionConfirm()
            waitForStepSix()
        } finally {
            AppSettings.feeWarningAmt.stringMultiplied = "500000"
            verify(KtSettings.writeSetting("AppSettings.Fiat", "EUR"))
            AppSettings.loadFiat()
        }
    }

    // A token without a price, its fee (in the network's coin) worth more than the warning amount:
    // the question tells the fee's value, known, and that the value of what is sent is not.
    function test_tokenWithoutPrice() {
        var token = tokenWallet(5000)
        openWithFees(token, ethAddress, { "reason": "Send" }, { "queryAmount": "5000" })
        var vars = item("vars")
        tryVerify(function () { return KtApplication.compare256(vars.totalTransactionFee.number, Globals.zero.number) > 0 }, 10000,
                  "the fee")
        walletHolds(KtInfo.WT_ethereum, ethAddress, "1000000000000000000", true)
        item("toField").value = "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
        item("amtField").value = "0.000000000000001"
        verify(!vars.totalAmtActualFiatKtValue.isValid, "the token has no price")
        AppSettings.feeWarningAmt.stringMultiplied = "500000"
        item("vars").totalFeeAmountActualFiatKtValue.stringMultiplied = "880000"
        verify(!vars.totalAmtActualFiatKtValue.isValid, "still no price")
        var fee = KtFiatCurrencies.valueWithSymbol(0.88)
        send()
        waitConfirm("High Transaction Fee!")
        compare(confirm.bodyText, "This transaction would cost " + fee
                + " in fees, and the value of what it sends is not known! Are you sure you want to proceed?")
        confirm.actionConfirm()
        waitForStepSix()
    }

    // The fee rate against the calculator's levels: at a level nothing is asked, one base unit
    // outside asks with the popup's id.
    function test_unusualFee_data() {
        return [
            { tag: "at low", level: "low", offset: 0, popupId: "" },
            { tag: "below low", level: "low", offset: -1, popupId: "lowfee" },
            { tag: "at high", level: "high", offset: 0, popupId: "" },
            { tag: "above high", level: "high", offset: 1, popupId: "highfee" }
        ]
    }

    function setRate(level, offset) {
        var calculator = item("feeMapCalculator")
        var bound = Number(calculator[level].stringMultiplied)
        verify(bound > 1, "the fee level is in")
        item("vars").transactionCost.stringMultiplied = String(bound + offset)
    }

    function test_unusualFee(data) {
        fillBitcoin()
        setFiatFee("0")
        setRate(data.level, data.offset)
        send()
        if (data.popupId === "") {
            waitForStepSix()
            verify(!confirm.visible)
            return
        }
        waitConfirm("Unusual fee")
        compare(confirm.popupId, data.popupId)
        compare(confirm.bodyText, data.popupId === "lowfee" ? Titles.tooLowFeeTitle : Titles.tooHighFeeTitle)
        confirm.actionConfirm()
        waitForStepSix()
    }

    function neverShowSwitch(popup) {
        var stack = [popup]
        while (stack.length > 0) {
            var node = stack.pop()
            if (node !== popup && typeof node.storeIfOn === "function" && typeof node.allowShow === "function")
                return node
            for (var i = 0; i < node.children.length; ++i)
                stack.push(node.children[i])
        }
        return null
    }

    // "Never show again" on the high-fee warning is written to the settings and silences that
    // warning only.
    function test_neverShowHighFee() {
        fillBitcoin()
        setFiatFee("0")
        setRate("high", 1)
        send()
        waitConfirm("Unusual fee")
        var never = neverShowSwitch(confirm)
        verify(never && never.visible, "the switch")
        never.checked = true
        never.storeIfOn()
        confirm.actionConfirm()
        waitForStepSix()
        var stored = KtSettings.readSetting("AppSettings.HiddenConfirmPopups", KtInfo.ST_String)
        verify(String(stored).indexOf("highfee") >= 0, "stored: " + stored)
        verify(String(stored).indexOf("lowfee") < 0)

        fillBitcoin()
        setFiatFee("0")
        setRate("high", 1)
        send()
        waitForStepSix()
        verify(!confirm.visible, "the high fee goes on by itself")

        fillBitcoin()
        setFiatFee("0")
        setRate("low", -1)
        send()
        waitConfirm("Unusual fee")
        compare(confirm.popupId, "lowfee")
    }

    function test_cancelKeepsInputs_data() {
        return [
            { tag: "high fee dark", theme: "dark", fiat: "900000", level: "low", offset: 0, title: "High Transaction Fee!" },
            { tag: "high fee light", theme: "light", fiat: "900000", level: "low", offset: 0, title: "High Transaction Fee!" },
            { tag: "unusual fee dark", theme: "dark", fiat: "0", level: "high", offset: 1, title: "Unusual fee" },
            { tag: "unusual fee light", theme: "light", fiat: "0", level: "high", offset: 1, title: "Unusual fee" }
        ]
    }

    // Backing out of a fee warning brings the filled form back with Send enabled.
    function test_cancelKeepsInputs(data) {
        verify(KtThemes.selectKey(data.theme))
        fillBitcoin()
        AppSettings.feeWarningAmt.stringMultiplied = "500000"
        setRate(data.level, data.offset)
        setFiatFee(data.fiat)
        var rate = item("vars").transactionCost.stringMultiplied
        send()
        waitConfirm(data.title)
        shot("send-fee-warning-" + data.tag.replace(/ /g, "-"))
        confirm.actionCancel()
        waitForm()
        compare(item("toField").value, btcAddress)
        compare(item("amtField").value, "0.1")
        compare(item("vars").transactionCost.stringMultiplied, rate)
        verify(!item("sendButton").btnDisabled)
        verify(!item("sendButton").checkingTX)
        verify(!dialog.inTheMidleOfTransaction)
    }

    // Tron has no fee warnings: both steps pass on.
    function test_tronSkipsFeeWarnings() {
        openWithFees(KtInfo.WT_tron, tronAddress, { "reason": "Send" }, { "queryAmount": "10000000" })
        item("toField").value = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
        item("amtField").value = "1"
        AppSettings.feeWarningAmt.stringMultiplied = "500000"
        setFiatFee("900000")
        item("vars").transactionCost.stringMultiplied = "999999999"
        send()
        waitForStepSix()
        verify(!confirm.visible)
        compare(item("vars").transactionCost.stringMultiplied, "999999999")
        verify(!logged("ERROR #"), "no step failed on the way")
    }

    // ---- the guard and the attempts ----

    QtObject {
        id: brokenGenerator
        function transactionCheck() {
            throw new Error("the generator is gone")
        }
    }

    // A step that throws logs its number and aborts the transaction once; the next click runs
    // through.
    function test_throwingStepAbortsOnce() {
        fillBitcoin()
        var working = Globals.transactionGenerator
        Globals.transactionGenerator = brokenGenerator
        send()
        tryVerify(function () { return !dialog.visible }, 10000, "the aborted dialog hidden")
        verify(logged("ERROR #15: Error: the generator is gone"))
        compare(countLogged("Abort transaction, clear tx."), 1)
        verify(!item("sendButton").checkingTX)

        Globals.transactionGenerator = working
        fillBitcoin()
        setFiatFee("0")
        send()
        waitForStepSix()
        verify(logged("trx_3 reached"))
        verify(!logged("ERROR #15"))
    }

    // An answer that comes after Cancel belongs to a closed attempt and opens nothing; a Send
    // while it is pending fails on the generator's refusal, the one after the answer goes through.
    function test_answerAfterCancel() {
        fillRipple("20")
        dialogPeer.answerAccount(rippleTarget, KtInfo.EC_NO_ERROR, true)
        var asked = dialogPeer.accountQueries()
        dialogPeer.holdAccounts(true)
        send()
        tryVerify(function () { return dialogPeer.accountQueries() > asked }, 20000, "the account question")
        item("sendButton").cancelled()
        tryVerify(function () { return !dialog.visible }, 10000)

        fillRipple("20")
        send()
        verify(logged("TransactionCheck already in progress, wait!"))
        tryVerify(function () { return !dialog.visible }, 10000, "aborted on the refusal")

        checkAnswers.clear()
        dialogPeer.holdAccounts(false)
        tryVerify(function () { return checkAnswers.count > 0 }, 20000, "the answer in")
        wait(300)
        verify(!logged("trx_3 reached"), "the late answer opened nothing")
        verify(!confirm.visible && !alert.visible)

        fillRipple("20")
        setFiatFee("0")
        send()
        waitForStepSix()
        verify(logged("trx_3 reached"))
    }

    // ---- the dialogs whose checks differ ----

    // A Tron request with a call the program cannot decode skips the input checks and the
    // destination step.
    function test_tronUnknownCallSkipsChecks() {
        KtTransactionParameters.tron.callFunction = KtInfo.ETHC_Unknown
        open(KtInfo.WT_tron, tronAddress, { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "Dex", "wc_url": "https://dex.example" })
        var asked = dialogPeer.accountQueries()
        send()
        waitForStepSix()
        verify(logged("trx_2 reached"))
        verify(!logged("calling trx_1_addressExists"), "no input checks")
        verify(!logged("trx_1 reached"), "no destination step")
        compare(dialogPeer.accountQueries(), asked)
    }

    function test_solanaWalletConnectGoesToFees() {
        open(KtInfo.WT_solana, solanaAddress, { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "Swap", "wc_url": "https://swap.example" })
        verify(dialog.init.walletConnect)
        var asked = dialogPeer.accountQueries()
        send()
        waitForStepSix()
        verify(!logged("calling trx_1_addressExists"), "no input checks")
        compare(dialogPeer.accountQueries(), asked, "no existence query")
    }

    // A staking action whose wallet cannot pay the fee: the tooltip says so, no field does.
    function test_cardanoStakingBalance() {
        var row = KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress)
        verify(dialogPeer.setExtraBalance(KtWallets, row, "stakeReward", Globals.zero.number))
        open(KtInfo.WT_cardano, cardanoAddress, { "reason": "Unregister", "poolID": "pool1alpha", "poolName": "Alpha" },
             { "queryAmount": "10000000" })
        verify(dialog.init.delegating)
        send()
        var text = "You do not have enough ADA to pay for this transaction."
        compare(item("sendButton").btnDisabledTooltip, text)
        verify(item("sendButton").btnDisabled)
        verify(!item("sendButton").checkingTX)
        compare(errorOf(item("depositField")), "")
        compare(errorOf(item("amtField")), "")
        verify(!logged("calling trx_1_addressExists"))
        verify(dialog.visible)
    }
}
