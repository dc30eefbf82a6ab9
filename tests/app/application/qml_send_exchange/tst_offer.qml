import QtQuick
import QtTest
import com.halvern.kettara

// The exchange's deposit asked on Send: the partner's offer and registration at the backend, the
// order made on the device emulator, the deposit checked and the password asked; the partner's
// refusal and a failed deposit check behind their alerts; Tron's deposit account that does not
// exist yet, whose creation fee taken off the amount asks the partner once more.
ExchangeCase {
    id: offers
    name: "SendExchangeOffer"

    function test_depositAndPassword() {
        var until = fromNow(600)
        exchangeToPassword({ "memo": "m-42", "validUntil": until, "txString": "XT-77" })
        var button = item("sendButton")
        compare(button.trx_5_exchangeDestinationAddr, btcDeposit)
        compare(button.trx_5_exchangeDestinationId, "m-42")
        compare(button.trx_5_xDstId, "m-42")
        compare(button.trx_5_exchangeTxIdString, "XT-77")
        compare(button.trx_5_exchangeKYCRequired, false)
        compare(Math.floor(new Date(button.trx_5_exchangeValidUntil).getTime() / 1000), until)
        verify(KtApplication.compare256(button.trx_5_exchangeTXID, Globals.zero.number) !== 0, "the exchange's id")
        compare(item("trx_5_exchangeToAmountKtValue").string, "1.25")
        compare(item("exchangeAmount").string, "1.25")
        compare(password.returnTitle(), "Send")
        compare(password.publicAddress, btcAddress)

        // The offer and the registration for the amount typed, paid out to the typed address and
        // refunded to the wallet; the device made the order of it.
        var asked = backend.bodies("getExchangeOffer")
        compare(asked.length, 1)
        var offer = JSON.parse(asked[0])
        compare([offer.fromCurrency, offer.toCurrency, offer.fromAmount, offer.exchangeId, offer.txType], ["BTC", "ETH", "50000000", partner, 1])
        var registered = backend.bodies("createExchangeTransaction")
        compare(registered.length, 1)
        var order = JSON.parse(registered[0])
        compare(order.fromAmount, "50000000")
        compare(String(order.toAddress.publicAddress).toUpperCase(), ("0x" + ethAddress).toUpperCase())
        // The partner gets the wallet's address in its displayed form.
        var shownAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, btcAddress), "displayName")
        compare(order.refundAddress.publicAddress, shownAddress)
        var made = emulator.run("order")
        verify(made.indexOf("fromAmount=50000000") >= 0, made)
        verify(made.indexOf("refundAddress=" + shownAddress) >= 0, made)
        verify(logged("trx_a7 reached"))
        verify(!alert.visible)
    }

    SignalSpy { id: exchangeAnswers; target: KtTransactions; signalName: "exchangeDetailsFilled" }

    // The user cancels while the device shows the exchange order: the deposit that comes after is
    // dropped, nothing more is asked and nothing shows.
    function test_lateDepositDropped_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_lateDepositDropped(data) {
        verify(KtThemes.selectKey(data.theme))
        answerPartner({})
        fillExchange(KtInfo.WT_bitCoin, btcAddress, "0.5")
        compare(emulator.run("ask 34 on"), "ok")
        try {
            send()
            tryVerify(function () { return emulator.run("pending") === "1" }, 30000, "the order on the device")
            verify(item("sendButton").checkingTX)
            verify(dialog.visible && dialog.state === "Shown")
            shot("send-exchange-device-order-" + data.tag)
            exchangeAnswers.clear()
            item("sendButton").cancelled()
            dialog.actionCancel()
            tryVerify(function () { return !dialog.visible }, 10000, "the dialog closed")
            compare(emulator.run("confirm"), "ok")
            tryVerify(function () { return exchangeAnswers.count === 1 }, 30000, "the deposit answered")
        } finally {
            emulator.run("ask 34 off")
        }
        compare(exchangeAnswers.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        verify(!password.visible && !alert.visible && !confirm.visible && !dialog.visible)
        compare(item("sendButton").trx_5_exchangeDestinationAddr, undefined)
        verify(!logged("trx_a6 reached"))
    }

    // Outside an exchange the partner is not asked and the exchange id handed on is zero.
    function test_plainSendAsksNoPartner() {
        backend.clear()
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = btcDeposit
        item("amtField").value = "0.1".replace(/\./g, Globals.localizedDecimal)
        send()
        waitPassword()
        compare(KtApplication.compare256(item("sendButton").trx_5_exchangeTXID, Globals.zero.number), 0)
        compare(backend.requests("exchange/"), 0)
        verify(logged("trx_5 reached") && logged("trx_a6 reached") && logged("trx_a7 reached"))
    }

    // The partner refuses the amount, cannot be reached, answers with a failure, or its deposit is
    // not signed: the dialog goes behind the alert and nothing more is asked.
    function test_partnerRefuses_data() {
        var context = "trx_exchangeCreateTransaction"
        return [
            { tag: "amount too high", status: 200, body: JSON.stringify({ "errorCode": 3007, "responseBody": {} }),
              text: "This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support." },
            { tag: "unreachable", status: 200, body: JSON.stringify({ "errorCode": 1503, "responseBody": {} }),
              text: "The exchange could could not be reached, please try again later." },
            // An answer the backend could not give (0x6602): the server's words, not the program's.
            { tag: "server failure", status: 500, body: "{}", text: "our server status page</a>." },
            { tag: "unsigned deposit", unsigned: true, text: context + " 0x9d1a" }
        ]
    }

    function test_partnerRefuses(data) {
        answerPartner({})
        if (data.unsigned) {
            // The partner's signature with its last digit changed.
            var reply = dialogPeer.depositReply({ "address": btcDeposit, "validUntil": fromNow(600), "txString": "XT-1" })
            var forged = reply.replace(/("signature":"[0-9a-f]*)([0-9a-f])"/, function (whole, head, last) {
                return head + (last === "0" ? "1" : "0") + "\""
            })
            verify(forged !== reply)
            backend.route("blockChain/exchange/createExchangeTransaction", 200, forged)
        } else {
            backend.route("blockChain/exchange/getExchangeOffer", data.status, data.body)
        }
        fillExchange(KtInfo.WT_bitCoin, btcAddress, "0.5")
        send()
        waitAlert("Error")
        verify(String(alert.bodyText).endsWith(data.text), alert.bodyText)
        verify(!dialog.visible)
        verify(!password.visible)
        verify(logged("trx_5cb reached"))
        verify(!logged("trx_a6 reached"))
        verify(!item("sendButton").checkingTX)
        compare(backend.requests("createExchangeTransaction"), data.unsigned ? 1 : 0)
    }

    function test_refusalShown_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_refusalShown(data) {
        verify(KtThemes.selectKey(data.theme))
        answerPartner({})
        backend.route("blockChain/exchange/getExchangeOffer", 200, JSON.stringify({ "errorCode": 3007, "responseBody": {} }))
        fillExchange(KtInfo.WT_bitCoin, btcAddress, "0.5")
        send()
        waitAlert("Error")
        shot("send-exchange-refused-" + data.tag)
    }

    // The deposit check of an XRP exchange: the deposit account cannot be asked about, or it is
    // unfunded and the amount cannot fund it; the dialog goes behind the alert and the password is
    // not asked.
    function test_depositCheckFails_data() {
        var deposit = "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"
        return [
            { tag: "account unknown", deposit: deposit, code: KtInfo.EC_SERVICE_NOT_AVAILABLE, text: Titles.webserviceErrorTitle },
            { tag: "unfunded", deposit: deposit, code: KtInfo.EC_NO_ERROR,
              text: "The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact "
                    + "their support and give them this information: Unfunded XRP account - " + deposit + " - with minAmount: 0.1" }
        ]
    }

    function test_depositCheckFails(data) {
        withChainInfo()
        answerPartner({ "address": data.deposit, "memo": "4711" })
        dialogPeer.answerAccount(data.deposit, data.code, false)
        fillExchange(KtInfo.WT_ripple, rippleAddress, "5")
        send()
        waitAlert("Error")
        compare(alert.bodyText, data.text)
        verify(logged("trx_a7 reached"))
        compare(item("sendButton").trx_5_exchangeDestinationId, "4711")
        verify(!password.visible)
        verify(!dialog.visible)
        verify(!dialog.inTheMidleOfTransaction)
        verify(!item("sendButton").checkingTX)
    }

    // A deposit check with any other status: the alert names it. Solana's fixed fee that is not
    // the currency's is refused by the check.
    function test_depositCheckUnexpected() {
        answerPartner({ "address": "So11111111111111111111111111111111111111112" })
        fillExchange(KtInfo.WT_solana, solanaAddress, "0.5")
        var vars = item("vars")
        vars.transactionCost.number = KtApplication.add256(item("feeMapCalculator").low.number, 1)
        send()
        waitAlert("Error")
        compare(alert.bodyText, "An unexpected error occured. Error code: TE_0x3")
        verify(logged("trx_4 reached"), "the fee within the usual levels")
        verify(logged("trx_a7 reached"))
        verify(!password.visible)
    }

    // Send-all from Tron to a deposit account that does not exist yet, the creation fee taken off
    // the amount: the partner is asked again for the smaller amount, the account is not asked about
    // again, and the password follows.
    function test_tronSecondOffer() {
        withChainInfo()
        answerPartner({ "address": tronDeposit })
        dialogPeer.answerAccount(tronDeposit, KtInfo.EC_NO_ERROR, false)
        fillExchange(KtInfo.WT_tron, tronAddress, "", { "queryAmount": "10000000" })
        var queries = dialogPeer.accountQueries()
        send()
        waitConfirm("Create account?")
        verify(String(confirm.bodyText).indexOf("<b> 9 TRX</b>") >= 0, confirm.bodyText)
        compare(backend.requests("getExchangeOffer"), 1)
        shot("send-exchange-tron-account")
        confirm.actionConfirm()
        waitPassword()
        var asked = backend.bodies("getExchangeOffer")
        compare(asked.length, 2)
        compare(JSON.parse(asked[0]).fromAmount, "10000000")
        compare(JSON.parse(asked[1]).fromAmount, "9000000")
        compare(JSON.parse(asked[1]).fromCurrency, "TRX")
        compare(backend.requests("createExchangeTransaction"), 2)
        compare(dialogPeer.accountQueries() - queries, 1, "one question about the deposit account")
        compare(item("sendButton").trx_5_exchangeDestinationAddr, tronDeposit)
    }

    // Sending from any other currency asks nothing about the deposit account.
    function test_otherCurrencyAsksNoAccount() {
        var queries = dialogPeer.accountQueries()
        exchangeToPassword({})
        compare(dialogPeer.accountQueries(), queries)
        verify(!confirm.visible)
    }
}
