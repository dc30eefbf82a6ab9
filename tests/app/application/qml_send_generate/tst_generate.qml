import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// From the password to the unsigned transaction: the warning before a send that leaves tokens
// without fee money (at a total equal to the balance only), what the form writes into the chain's parameter
// object, read back from KtTransactionParameters while the generation waits (the Bitcoin family
// with and without a return address, an EVM transfer, XRP's tag, Stellar's memo, Tron, Polkadot's
// tip, Cardano's time to live in seconds, its staking and governance tasks, the reward withdrawal); the fee rate the generated transaction uses; the
// generation's failures (the alert with the library's text, the critical one for a signature that
// failed verification, everything cleared); and the answer for another wallet, which is dropped.
FlowCase {
    id: generate
    name: "SendGenerate"

    readonly property string rippleTarget: "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"
    readonly property string tronTarget: "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
    readonly property string stellarTarget: "GAYOLLLUIZE4DZMBB2ZBKGBUBZLIOYU6XFLW37GBP2VZD3ABNXCW4BVA"
    readonly property string polkadotAddress: "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5"
    readonly property string polkadotTarget: "14E5nqKAp3oAJcmzgZhUD2RcptBeUBScxKHgJKU4HPNcKVf3"

    // Clicks Send, gives the password and waits until the generation has been asked for (it
    // waits, so the parameters can be read as the library gets them).
    function sendToGeneration() {
        dialogPeer.holdGeneration(true)
        sendToPassword()
        givePassword("pass")
        waitLogged("STARTING generateUnsignedTransaction!")
        tryVerify(function () { return dialogPeer.generations() === 1 }, 20000, "the generation asked for")
    }

    // A parameter as text: amounts in decimal base units.
    function text(value) {
        return typeof value === "object" && value !== null ? KtApplication.amountToString(value, 10) : String(value)
    }

    // Ends a held generation with a failure, so the flow closes.
    function endWithFailure() {
        dialogPeer.answerGeneration(KtInfo.EC_WRONG_PARAMETER_VALUE)
        dialogPeer.holdGeneration(false)
        waitAlert("Error")
    }

    function test_parameters_data() {
        var p = KtTransactionParameters
        return [
            { tag: "Bitcoin, own return address", type: KtInfo.WT_bitCoin, address: btcAddress, to: btcTarget, amount: "0.1",
              read: function () { return [p.bitcoin.destination, p.bitcoin.amount, p.bitcoin.changeAddress] },
              expected: [btcTarget, "10000000", ""] },
            { tag: "Bitcoin, other return address", type: KtInfo.WT_bitCoin, address: btcAddress, to: btcTarget, amount: "0.1",
              returnTo: btcAddress,
              read: function () { return [p.bitcoin.destination, p.bitcoin.amount, p.bitcoin.changeAddress] },
              expected: [btcTarget, "10000000", btcAddress] },
            { tag: "Ethereum transfer", type: KtInfo.WT_ethereum, address: ethAddress, to: ethTarget, amount: "0.01", queryAmount: ethBalance,
              read: function () { return [p.ethereum.destination, p.ethereum.amount, p.ethereum.callFunction] },
              expected: [ethTarget, "10000000000000000", KtInfo.ETHC_None] },
            { tag: "XRP tag from the field", type: KtInfo.WT_ripple, address: rippleAddress, to: rippleTarget, amount: "20",
              tag_: "4294967295",
              read: function () { return [p.ripple.destination, p.ripple.amount, p.ripple.destinationTag] },
              expected: [rippleTarget, "20000000", "4294967295"] },
            { tag: "Tron", type: KtInfo.WT_tron, address: tronAddress, to: tronTarget, amount: "1", queryAmount: "10000000",
              read: function () { return [p.tron.destination, p.tron.amount] },
              expected: [tronTarget, "1000000"] },
            { tag: "Stellar memo", type: KtInfo.WT_stellar, address: stellarAddress, to: stellarTarget, amount: "2",
              queryAmount: "100000000", tag_: "Rent #512", fixedFee: true,
              read: function () { return [p.stellar.destination, p.stellar.amount, p.stellar.memo] },
              expected: [stellarTarget, "20000000", "Rent #512"] }
        ]
    }

    function test_parameters(data) {
        if (data.type === KtInfo.WT_ripple)
            withChainInfo()
        openWithFees(data.type, data.address, { "reason": "Send" }, data.queryAmount ? { "queryAmount": data.queryAmount } : {})
        dialogPeer.answerAccount(data.to, KtInfo.EC_NO_ERROR, true)
        item("toField").value = data.to
        item("amtField").value = data.amount
        if (data.tag_ !== undefined)
            item("destinationTagField").value = data.tag_
        // A fixed fee is the currency's: the library checks it.
        if (data.fixedFee)
            item("vars").transactionCost.number = item("feeMapCalculator").low.number
        if (data.returnTo !== undefined) {
            AppSettings.advancedMode = true
            item("changeReturnAddress").checked = true
            item("returnField").value = data.returnTo
        }
        sendToGeneration()
        var got = data.read()
        for (var i = 0; i < got.length; ++i)
            compare(text(got[i]), String(data.expected[i]), "value " + i)
        endWithFailure()
    }

    // The fee the dialog chose goes in as the chain's fee, gas price or tip, with the gas limit.
    function test_feeWritten_data() {
        var p = KtTransactionParameters
        return [
            { tag: "Bitcoin fee rate", type: KtInfo.WT_bitCoin, address: btcAddress, to: btcTarget, amount: "0.1",
              read: function () { return p.bitcoin.fee } },
            { tag: "Ethereum gas price", type: KtInfo.WT_ethereum, address: ethAddress, to: ethTarget, amount: "0.01", queryAmount: ethBalance,
              read: function () { return p.ethereum.gasPrice }, gasLimit: true },
            { tag: "Polkadot tip", type: KtInfo.WT_polkadot, address: polkadotAddress, to: polkadotTarget, amount: "0.01",
              read: function () { return p.polkadot.tip }, tip: 12345 }
        ]
    }

    function test_feeWritten(data) {
        openWithFees(data.type, data.address, { "reason": "Send" }, data.queryAmount ? { "queryAmount": data.queryAmount } : {})
        item("toField").value = data.to
        item("amtField").value = data.amount
        var vars = item("vars")
        if (data.tip !== undefined)
            vars.transactionCost.number = KtApplication.add256(Globals.zero.number, data.tip)
        sendToGeneration()
        verify(text(vars.transactionCost.number) !== "0", "the dialog has a fee")
        compare(text(data.read()), text(vars.transactionCost.number))
        if (data.gasLimit) {
            compare(text(KtTransactionParameters.ethereum.gasLimit), text(vars.feeCount128.number))
            verify(Number(text(KtTransactionParameters.ethereum.gasLimit)) >= 21000)
        }
        // Generated: the rate the transaction uses is the dialog's.
        dialogPeer.holdSigning(true)
        dialogPeer.holdGeneration(false)
        tryVerify(function () { return shown(details) }, 20000, "the details")
        verify(vars.actualFeeRate.isSet)
        compare(text(vars.actualFeeRate.number), text(vars.transactionCost.number))
        dialogPeer.answerSigning(KtInfo.EC_USER_CANCELLED_AUTH)
        dialogPeer.holdSigning(false)
        waitAlert("Error")
        verify(!vars.actualFeeRate.isSet, "cleared with the transaction")
    }

    // Cardano: the time to live entered in minutes goes in as seconds; the amount field's value
    // is the amount sent.
    function test_cardanoTimeToLive_data() {
        return [{ tag: "default", minutes: "", ttl: "7200" }, { tag: "30 minutes", minutes: "30", ttl: "1800" }]
    }

    function test_cardanoTimeToLive(data) {
        AppSettings.advancedMode = true
        openWithFees(KtInfo.WT_cardano, cardanoAddress, { "reason": "Send" }, { "queryAmount": "50000000" })
        item("toField").value = cardanoAddress
        item("amtField").value = "2"
        if (data.minutes !== "") {
            item("setTTLCheckBox").checked = true
            item("ttlInput").text = data.minutes
            tryVerify(function () { return Number(dialog.init.ttl) === Number(data.minutes) }, 5000, "the time to live taken")
        }
        sendToGeneration()
        var c = KtTransactionParameters.cardano
        compare(text(c.ttl), data.ttl)
        compare(c.destination, cardanoAddress)
        compare(text(c.amount), "2000000")
        compare(c.delegation, KtInfo.DT_None)
        endWithFailure()
    }

    // A representative kind's key: its type byte and 28 zero bytes, in hexadecimal.
    function representative(kind) {
        return ("0" + kind.toString(16)).slice(-2) + "00".repeat(28)
    }

    // The Cardano wallet with 50 ADA, its stake key registered or not and its vote.
    function cardanoWallet(registered, vote, reward) {
        dialogPeer.answerBalance(KtInfo.WT_cardano, 50000000, false)
        KtWallets.updateBalance(KtInfo.WT_cardano, [cardanoAddress])
        var row = KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress)
        tryVerify(function () {
            return KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 20000, "the Cardano wallet's balance")
        verify(dialogPeer.setExtraBalance(KtWallets, row, "registered", registered))
        verify(dialogPeer.setExtraBalance(KtWallets, row, "delegatedRepresentativeType", vote))
        verify(dialogPeer.setExtraBalance(KtWallets, row, "stakeReward", KtApplication.add256(Globals.zero.number, reward)))
    }

    // The staking and governance actions of a Cardano wallet: the delegation tasks, the pool and
    // the representative they carry; a delegation that cannot pay the key deposit, and an
    // unregistering of a key that is not registered, stop before any generation.
    function test_cardanoStaking_data() {
        var pool = "9f3a11d6a7b1f44d0d4f56ec3c9a2d4e76a8f0f9c3a3b2e1d0c4b5a6"
        var abstain = representative(KtInfo.DRT_Abstain)
        return [
            { tag: "first delegation, never voted", query: { "reason": "Delegating", "PoolHash": pool }, registered: false,
              vote: KtInfo.DRT_None, delegation: 21, rep: abstain, pool: pool },
            { tag: "registered, never voted", query: { "reason": "Delegating", "PoolHash": pool }, registered: true,
              vote: KtInfo.DRT_None, delegation: 20, rep: abstain, pool: pool },
            { tag: "registered, voted", query: { "reason": "Delegating", "PoolHash": pool }, registered: true,
              vote: KtInfo.DRT_Abstain, delegation: KtInfo.DT_Delegate, rep: "", pool: pool },
            { tag: "abstain", query: { "reason": "Delegating", "delegatingAction": "abstain" }, registered: true,
              vote: KtInfo.DRT_None, delegation: KtInfo.DT_DelegateRep, rep: abstain },
            { tag: "no confidence", query: { "reason": "Delegating", "delegatingAction": "noConfidenceVote" }, registered: true,
              vote: KtInfo.DRT_None, delegation: KtInfo.DT_DelegateRep, rep: representative(KtInfo.DRT_NoConfidence) },
            { tag: "unregister", query: { "reason": "Unregister" }, registered: true, vote: KtInfo.DRT_Abstain,
              delegation: KtInfo.DT_Unregister, rep: "" },
            { tag: "too little for the key deposit", query: { "reason": "Delegating", "PoolHash": pool }, registered: false,
              vote: KtInfo.DRT_None, deposit: 60000000, alert: "Total amount in this wallet is too low to perform this action!" },
            { tag: "unregister, not registered", query: { "reason": "Unregister" }, registered: false, vote: KtInfo.DRT_None,
              stopped: true }
        ]
    }

    function test_cardanoStaking(data) {
        cardanoWallet(data.registered, data.vote, 0)
        open(KtInfo.WT_cardano, cardanoAddress, data.query, { "queryAmount": "50000000" })
        Globals.selectedWalletKeyDeposit = KtApplication.add256(Globals.zero.number, data.deposit ? data.deposit : 2000000)
        var generating = !data.alert && !data.stopped
        if (generating)
            dialogPeer.holdGeneration(true)
        sendToPassword()
        givePassword("pass")
        if (data.alert) {
            waitAlert("Error")
            compare(alert.bodyText, data.alert)
        }
        if (!generating) {
            tryVerify(function () { return !dialog.visible }, 10000, "the transaction aborted")
            wait(300)
            compare(dialogPeer.generations(), 0, "no generation")
            compare(dialogPeer.signings(), 0, "no device request")
            if (data.stopped)
                verify(!shown(alert), "no message")
            return
        }
        tryVerify(function () { return dialogPeer.generations() === 1 }, 20000, "the generation asked for")
        var c = KtTransactionParameters.cardano
        compare(c.delegation, data.delegation)
        compare(String(c.delegatedRep).toUpperCase(), data.rep.toUpperCase())
        compare(c.destination, cardanoAddress, "the wallet itself")
        if (data.pool)
            compare(c.poolHash, data.pool)
        endWithFailure()
    }

    // The withdrawal dialog takes the reward to the wallet itself; the Byron fix goes alone.
    function test_cardanoWithdraw_data() {
        return [
            { tag: "withdraw", query: { "reason": "Withdraw" }, delegation: KtInfo.DT_Withdraw, withdraw: "3000000" },
            { tag: "Byron fix", query: { "reason": "FixByron" }, delegation: KtInfo.DT_FixByron, withdraw: "0" }
        ]
    }

    function test_cardanoWithdraw(data) {
        cardanoWallet(true, KtInfo.DRT_Abstain, 3000000)
        open(KtInfo.WT_cardano, cardanoAddress, data.query, { "queryAmount": "50000000" })
        item("toField").value = cardanoAddress
        sendToGeneration()
        var c = KtTransactionParameters.cardano
        compare(c.delegation, data.delegation)
        compare(text(c.withdrawAmount), data.withdraw)
        endWithFailure()
    }

    // Sending everything from a wallet whose address holds tokens asks first; one base unit less,
    // or tokens that all hold nothing, do not.
    function test_tokenWarning_data() {
        return [
            { tag: "all, tokens held", tokens: 5000, less: 0, warned: true },
            { tag: "one unit less", tokens: 5000, less: 1, warned: false },
            { tag: "all, tokens empty", tokens: 0, less: 0, warned: false }
        ]
    }

    function test_tokenWarning(data) {
        tokenWallet(data.tokens)
        openWithFees(KtInfo.WT_ethereum, ethAddress, { "reason": "Send" }, { "queryAmount": ethBalance })
        item("toField").value = ethTarget
        var vars = item("vars")
        var amount = item("amtField")
        amount.checkboxValue = true
        tryVerify(function () { return KtApplication.compare256(vars.sendAmtKtValue.number, Globals.zero.number) > 0 }, 10000,
                  "the whole amount")
        if (data.less > 0) {
            var all = vars.sendAmtKtValue.number
            amount.checkboxValue = false
            vars.sendAmtKtValue.number = KtApplication.sub256(all, data.less)
            amount.value = vars.sendAmtKtValue.string
        }
        dialogPeer.holdGeneration(true)
        sendToPassword()
        givePassword("pass")
        if (data.warned) {
            waitConfirm("Warning: ")
            compare(confirm.bodyText, "You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?")
            compare(dialogPeer.generations(), 0, "nothing generated before the answer")
            shotBothThemes("generate-token-warning")
            confirm.actionConfirm()
        }
        tryVerify(function () { return dialogPeer.generations() === 1 }, 20000, "the generation asked for")
        if (!data.warned)
            verify(!shown(confirm), "no warning")
        endWithFailure()
    }

    // Closing the warning gives the form back, Send enabled, nothing generated.
    function test_tokenWarningClosed() {
        tokenWallet(5000)
        openWithFees(KtInfo.WT_ethereum, ethAddress, { "reason": "Send" }, { "queryAmount": ethBalance })
        item("toField").value = ethTarget
        item("amtField").checkboxValue = true
        sendToPassword()
        givePassword("pass")
        waitConfirm("Warning: ")
        confirm.actionCancel()
        waitForm()
        verify(!item("sendButton").btnDisabled)
        compare(dialogPeer.generations(), 0)
    }

    // A failed generation: the library's text, the form gone and every parameter reset.
    function test_generationFails_data() {
        return [
            { tag: "speed-up of a finished one", code: KtInfo.EC_COMMAND_NOT_ALLOWED,
              text: "Can't create speed up transaction because the original transaction has already successfully completed." },
            { tag: "server", code: KtInfo.EC_SERVICE_NOT_AVAILABLE, text: "" },
            { tag: "not supported by the device", code: 0x6D00, text: "" }
        ]
    }

    function test_generationFails(data) {
        fillEthereum()
        dialogPeer.answerGeneration(data.code)
        sendToPassword()
        givePassword("pass")
        waitAlert("Error")
        compare(alert.bodyText, data.text !== "" ? data.text : Globals.parseError(data.code, "onUnsignedTransactionGenerated"))
        verify(alert.closable)
        compare(dialogPeer.signings(), 0, "nothing signed")
        verify(!dialog.visible)
        verify(!dialog.inTheMidleOfTransaction)
        compare(item("sendButton").trx_a8_password, "")
        compare(KtTransactionParameters.ethereum.destination, "")
        verify(logged("trx b9 err"))
    }

    function test_generationInvalidSignature() {
        fillEthereum()
        dialogPeer.answerGeneration(KtInfo.EC_INVALID_SIGNATURE)
        sendToPassword()
        givePassword("pass")
        waitAlert("Error")
        verify(alert.inverted)
        verify(alert.noButtons)
        verify(!alert.closable)
        compare(dialogPeer.signings(), 0)
    }

    // The parameters are written only into the selected chain's object.
    function test_otherChainsUntouched() {
        fillBitcoin()
        sendToGeneration()
        compare(KtTransactionParameters.ethereum.destination, "")
        compare(KtTransactionParameters.ripple.destination, "")
        compare(KtTransactionParameters.cardano.destination, "")
        endWithFailure()
    }
}
