import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_send_dialog"

// The input checks of a click on Send: each refusal names its cause on its field and in the
// disabled button's tooltip and ends the check; an input at a bound passes on to the destination
// step. Name lookups go to the library once and wait for its answer.
StepsCase {
    id: checks
    name: "SendChecks"

    readonly property string rippleTarget: "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"
    readonly property string ethTarget: "0xde0B295669a9FD93d5F28D9Ec85E40f4cb697BAe"

    // Rows: the wallet and its inputs, then the field that refuses with the text, or no field
    // when the checks pass.
    function test_refusals_data() {
        var oneEth = { "queryAmount": "1000000000000000000" }
        return [
            { tag: "blanks only", type: KtInfo.WT_bitCoin, source: btcAddress, to: "   ", amount: "0.1",
              field: "toField", text: Titles.destAddressMissingTitle },
            { tag: "XRP tag 4294967295", type: KtInfo.WT_ripple, source: rippleAddress, to: rippleTarget, amount: "1",
              tagValue: "4294967295", field: "" },
            { tag: "XRP tag 4294967296", type: KtInfo.WT_ripple, source: rippleAddress, to: rippleTarget, amount: "1",
              tagValue: "4294967296", field: "destinationTagField", text: "Destination tag cannot be larger than 4294967295!" },
            { tag: "XRP to itself", type: KtInfo.WT_ripple, source: rippleAddress, to: rippleAddress, amount: "1",
              field: "toField", text: "Ripple doesn't allow sending to source address!" },
            { tag: "no amount", type: KtInfo.WT_bitCoin, source: btcAddress, to: btcAddress, amount: "",
              field: "amtField", text: "Please enter amount." },
            { tag: "Dogecoin fee 0.99", type: KtInfo.WT_dogeCoin, source: dogeAddress, to: dogeAddress, amount: "1",
              fee: "0.99", field: "transactionFeeSliderElement", text: "A minimum of 1 DOGE fee is needed." },
            { tag: "Dogecoin fee 1", type: KtInfo.WT_dogeCoin, source: dogeAddress, to: dogeAddress, amount: "1",
              fee: "1", field: "" },
            { tag: "gas empty", type: KtInfo.WT_ethereum, source: ethAddress, to: ethTarget, amount: "0.001", extra: oneEth,
              gas: "", field: "feeCountField", text: "Gas limit must not be empty, enter 21000 or more!" },
            { tag: "gas 20999", type: KtInfo.WT_ethereum, source: ethAddress, to: ethTarget, amount: "0.001", extra: oneEth,
              gas: "20999", field: "feeCountField", text: "Gas limit is too low!" },
            { tag: "gas 21000", type: KtInfo.WT_ethereum, source: ethAddress, to: ethTarget, amount: "0.001", extra: oneEth,
              gas: "21000", field: "" },
            { tag: "invalid address, lookup off", type: KtInfo.WT_bitCoin, source: btcAddress, to: "savings.crypto", amount: "0.1",
              field: "toField", text: "That is not a valid Bitcoin address." },
            // An NFT goes as one item and the Byron fix moves what the address holds: neither asks for an amount.
            { tag: "no amount, NFT", type: KtInfo.WT_ethereum, source: ethAddress, to: ethTarget, amount: "", extra: oneEth,
              ethHeld: "1000000000000000000",
              query: { "reason": "NFT", "tokenId": "2a", "nftname": "Kitty" }, field: "" },
            { tag: "no amount, Byron fix", type: KtInfo.WT_cardano, source: cardanoAddress, to: cardanoAddress, amount: "",
              extra: { "queryAmount": "50000000" }, query: { "reason": "FixByron" }, field: "" }
        ]
    }

    function test_refusals(data) {
        if (data.ethHeld !== undefined)
            walletHolds(KtInfo.WT_ethereum, ethAddress, data.ethHeld, true)
        openWithFees(data.type, data.source, data.query ? data.query : { "reason": "Send" }, data.extra)
        var button = item("sendButton")
        item("toField").value = data.to
        item("amtField").value = data.amount
        if (data.tagValue !== undefined)
            item("destinationTagField").value = data.tagValue
        if (data.gas !== undefined)
            item("feeCountField").value = data.gas
        if (data.fee !== undefined)
            item("vars").transactionCost.string = data.fee
        send()
        if (data.field === "") {
            verify(logged("calling trx_1_addressExists"), "the checks passed: " + button.btnDisabledTooltip + " / "
                   + errorOf(item("toField")) + errorOf(item("amtField")) + errorOf(item("feeCountField")) + dialogPeer.debugLog().join(" | ")
                  )
            return
        }
        verify(!logged("calling trx_1_addressExists"), "the checks stopped")
        var field = item(data.field)
        if (data.field === "transactionFeeSliderElement") {
            verify(field.visible)
            verify(field.badInput)
            compare(field.badInputString, data.text)
        } else {
            compare(errorOf(field), "Error: " + data.text)
        }
        compare(button.btnDisabledTooltip, data.text)
        verify(button.btnDisabled)
        verify(!button.checkingTX)
        verify(!button.preparingTransaction)
        verify(dialog.visible, "the dialog stays open")
    }

    // A token's fee is paid by its network's coin: a parent wallet holding exactly the fee is refused
    // on the fee slider, one base unit more passes. Its destination is an address of its network,
    // which the form names by the network's coin, not the token's ticker.
    function test_tokenParentFee_data() {
        return [
            { tag: "exactly the fee", more: 0, refused: true },
            { tag: "one unit more", more: 1, refused: false }
        ]
    }

    function test_tokenParentFee(data) {
        var token = tokenWallet(5000)
        openWithFees(token, ethAddress, { "reason": "Send" }, { "queryAmount": "5000" })
        verify(Globals.selectedWalletTicker !== "ETH", Globals.selectedWalletTicker)
        compare(item("warning").text, "Please only send to ETH addresses!<br>")
        var vars = item("vars")
        tryVerify(function () { return KtApplication.compare256(vars.totalTransactionFee.number, Globals.zero.number) > 0 }, 10000,
                  "the fee")
        var fee = vars.totalTransactionFee.number
        walletHolds(KtInfo.WT_ethereum, ethAddress, KtApplication.amountToString(KtApplication.add256(fee, data.more), 10), true)
        compare(KtApplication.compare256(vars.totalTransactionFee.number, fee), 0, "the fee unchanged")
        item("toField").value = ethTarget
        item("amtField").value = "0.000000000000001"
        send()
        if (!data.refused) {
            verify(logged("calling trx_1_addressExists"), errorOf(item("amtField")) + " / " + item("sendButton").btnDisabledTooltip)
            return
        }
        verify(!logged("calling trx_1_addressExists"), "the checks stopped")
        var slider = item("transactionFeeSliderElement")
        verify(slider.visible)
        verify(slider.badInput)
        var text = Titles.notEnoughForFeeTitle.arg(Globals.selectedWalletParentWalletName).arg(vars.parentWalletAmount.string)
            .arg(Globals.selectedWalletParentWalletTicker)
        compare(slider.badInputString, text)
        compare(item("sendButton").btnDisabledTooltip, text)
        verify(text.indexOf(" ETH") > 0, text)
    }

    // Bitcoin Cash script-hash addresses on firmware older than 1.5.0.
    function test_bitcoinCashScriptHash_data() {
        return [
            { tag: "p on 1.4.999", to: "pqkh9ahfj069qv8l6eysyufazpe4fdjq3u4hna323j", version: [1, 4, 999], refused: true },
            { tag: "bitcoincash:p on 1.4.999", to: "bitcoincash:pqkh9ahfj069qv8l6eysyufazpe4fdjq3u4hna323j", version: [1, 4, 999], refused: true },
            { tag: "p on 1.5.0", to: "pqkh9ahfj069qv8l6eysyufazpe4fdjq3u4hna323j", version: [1, 5, 0], refused: false },
            { tag: "bitcoincash:p on 1.5.0", to: "bitcoincash:pqkh9ahfj069qv8l6eysyufazpe4fdjq3u4hna323j", version: [1, 5, 0], refused: false }
        ]
    }

    function test_bitcoinCashScriptHash(data) {
        Globals.selectedDeviceVersion = { "major": data.version[0], "minor": data.version[1], "revision": data.version[2] }
        open(KtInfo.WT_bitCoinCash, btcAddress, { "reason": "Send" })
        compare(item("vars").pTypeUnsupported, data.refused)
        item("toField").value = data.to
        item("amtField").value = "0.1"
        send()
        var text = "This address type is not supported."
        if (data.refused) {
            compare(errorOf(item("toField")), "Error: " + text)
            compare(item("sendButton").btnDisabledTooltip, text)
        } else {
            verify(errorOf(item("toField")) !== "Error: " + text)
            verify(item("sendButton").btnDisabledTooltip !== text)
        }
    }

    // An invalid address names the exchange's target currency, or the transfer's network.
    function test_addressNames_data() {
        var eth = Globals.findCurrencyIndex(KtInfo.WT_ethereum)
        return [
            { tag: "exchange target", type: KtInfo.WT_bitCoin, source: btcAddress, amount: "0.5", name: "ETH",
              query: { "reason": "exchange", "exchangeId": "testpair", "toCurrency": KtInfo.WT_ethereum,
                       "exchangeRateStringMultiplied": "15000000000000000000", "exchangeOfferType": KtInfo.EOT_Fixed,
                       "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000",
                       "multiplier": KtCurrencies.dataFromRow(eth, "multiplier"), "currencyIndex": eth },
              extra: { "titleText": "Exchange BTC to ETH", "okButtonText": "Next" } },
            { tag: "transfer network", type: KtInfo.WT_ethereum, source: ethAddress, amount: "0.001", name: "BNB Smart Chain",
              query: { "reason": "Transfer", "sendToNwtworkName": "BNB Smart Chain", "targetWalletType": KtInfo.WT_ethereum },
              extra: { "queryAmount": "1000000000000000000" } }
        ]
    }

    function test_addressNames(data) {
        openWithFees(data.type, data.source, data.query, data.extra)
        item("toField").value = "notanaddress"
        item("amtField").value = data.amount
        send()
        var text = "That is not a valid " + data.name + " address."
        compare(errorOf(item("toField")), "Error: " + text)
        compare(item("sendButton").btnDisabledTooltip, text)
    }

    // A gas limit the dialog has not finished setting up asks nothing and names nothing.
    function test_gasBeforeInitialisation() {
        openWithFees(KtInfo.WT_ethereum, ethAddress, { "reason": "Send" }, { "queryAmount": "1000000000000000000" })
        item("toField").value = ethTarget
        item("amtField").value = "0.001"
        item("feeCountField").value = ""
        item("feeCountField").hideBadInput()
        item("sendButton").btnDisabledTooltip = ""
        dialog.isWindowInitialized = false
        send()
        verify(!logged("calling trx_1_addressExists"))
        compare(errorOf(item("feeCountField")), "")
        compare(item("sendButton").btnDisabledTooltip, "")
        verify(!item("sendButton").checkingTX, "the check ended")
        dialog.isWindowInitialized = true
    }

    // With the lookup on, an invalid address is one name request, and the refusal waits for its
    // answer (the naming service cannot be reached here).
    function test_nameLookup() {
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        AppSettings.addressDomainLookup = true
        item("toField").value = "savings.crypto"
        item("amtField").value = "0.1"
        var before = dialogPeer.resolveRequests()
        send()
        compare(dialogPeer.resolveRequests(), before + 1)
        tryVerify(function () { return errorOf(item("toField")) === "Error: That is not a valid Bitcoin address." }, 20000,
                  "the failed lookup's refusal")
        compare(dialogPeer.resolveRequests(), before + 1)
        verify(!logged("calling trx_1_addressExists"))
        verify(!item("sendButton").checkingTX)
    }

    function test_destinationError_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    // The look of a refused destination.
    function test_destinationError(data) {
        verify(KtThemes.selectKey(data.theme))
        openWithFees(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = "notanaddress"
        item("amtField").value = "0.1"
        send()
        compare(errorOf(item("toField")), "Error: That is not a valid Bitcoin address.")
        shot("send-destination-error-" + data.tag)
    }
}
