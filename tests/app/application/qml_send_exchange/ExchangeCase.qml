import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// The exchange steps' test case: the send steps' case with the password prompt and the exchange
// confirmation of the window, the partner's offer and deposit answered by the fixture server
// (`backend`) and signed with the development partner's key, and the device emulator making the
// exchange order. A Bitcoin wallet exchanges to Ethereum unless a test says otherwise.
StepsCase {
    id: exchangeCase

    readonly property string partner: "CHANGE01"
    readonly property string btcDeposit: "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"
    readonly property string tronDeposit: "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
    property alias password: passwordPopup
    property alias details: detailsPopup

    extraPopups: [passwordPopup, detailsPopup]

    PopupSendPasswordPrompt { id: passwordPopup; anchors.fill: parent }
    PopupSendTransactionDetails { id: detailsPopup; anchors.fill: parent }

    // Seconds since the epoch, the given number of seconds from now.
    function fromNow(seconds) {
        return Math.floor(Date.now() / 1000) + seconds
    }

    // The partner's answers from now on: the form's quote (that of half a bitcoin, 7.5 ETH, for
    // any amount), the offer, and the deposit of its registration (keys of dialogPeer.depositReply;
    // the address defaults to the Bitcoin deposit, the expiry to ten minutes on).
    function answerPartner(deposit) {
        backend.clear()
        var given = { "address": btcDeposit, "memo": "", "validUntil": fromNow(600), "kycRequired": false, "kycAddress": "",
                      "txString": "XT-77" }
        for (var key in deposit)
            given[key] = deposit[key]
        // A question for the partners' lists names no partner: only quotes are answered.
        backend.route("blockChain/exchange/getExchangeDetails", 200, dialogPeer.quoteReply("50000000"), "\"exchangeId\":\"" + partner + "\"")
        backend.route("blockChain/exchange/getExchangeOffer", 200, backend.envelope(JSON.stringify({
            "offerId": "of-9", "amountFrom": "50000000", "amountTo": "1250000000000000000", "validUntil": given.validUntil,
            "signatureType": partner, "txType": 1 })))
        // The test configuration trusts the committed partner keys, with which the reply is signed.
        var reply = dialogPeer.depositReply(given)
        verify(reply !== "", "no deposit signed with a partner key this build trusts")
        backend.route("blockChain/exchange/createExchangeTransaction", 200, reply)
    }

    function exchangeQuery(toCurrency) {
        var index = Globals.findCurrencyIndex(toCurrency)
        return { "reason": "exchange", "exchangeId": partner, "exchangeNameReadable": "Change Partner", "toCurrency": toCurrency,
                 "exchangeRateStringMultiplied": "15000000000000000000", "exchangeOfferType": KtInfo.EOT_Fixed,
                 "multiplier": KtCurrencies.dataFromRow(index, "multiplier"), "currencyIndex": index,
                 "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "50000000000", "userData": "Savings" }
    }

    // Opens the exchange dialog from the wallet to Ethereum with the payout address and the amount
    // (or send-all) filled in, once the form's quote is in.
    function fillExchange(type, address, amount, extra) {
        openWithFees(type, address, exchangeQuery(KtInfo.WT_ethereum), extra ? extra : { "titleText": "Exchange to ETH", "okButtonText": "Next" })
        // The payout wallet chosen from the target list, as the user chooses it.
        var wallets = item("filteredWallets")
        tryVerify(function () { return wallets.rowCount() === 1 }, 10000, "the Ethereum wallets")
        var combo = item("targetWalletCombo")
        tryVerify(function () { return combo._positionOfRow(0) >= 0 }, 10000, "the wallet in the list")
        combo.activated(combo._positionOfRow(0))
        compare(item("toField").value, Globals.decorateAddress(wallets.dataFromRow(0, "displayName"), false, KtInfo.WT_ethereum))
        if (amount === "")
            item("amtField").checkboxValue = true
        else
            item("amtField").value = amount.replace(/\./g, Globals.localizedDecimal)
        var totals = item("totalAmountContainerExchange")
        tryVerify(function () { return !totals.fetchingTxDetails && !item("exchangeAmount").isZero }, 20000, "the form's quote")
        verify(backend.bodies("getExchangeDetails").some(function (body) { return body.indexOf("\"exchangeId\":\"" + partner + "\"") >= 0 }),
               "the quote asked of the backend")
    }

    function waitPassword() {
        tryVerify(function () { return passwordPopup.visible && passwordPopup.state === "Shown" }, 30000, "the password prompt")
    }

    // The steps of the dialog's own scope: the ones the generation reaches are called as it calls
    // them. The password prompt goes without an answer, as once the password is taken.
    function steps() {
        var s = dialogPeer.stepsOf(item("sendButton"))
        verify(s, "the steps in the dialog's scope")
        return s
    }

    function leavePassword() {
        passwordPopup.hide(undefined, true)
        tryVerify(function () { return !passwordPopup.visible }, 10000, "the password prompt gone")
    }

    // The exchange sent up to the password prompt.
    function exchangeToPassword(deposit) {
        answerPartner(deposit)
        fillExchange(KtInfo.WT_bitCoin, btcAddress, "0.5")
        send()
        waitPassword()
    }
}
