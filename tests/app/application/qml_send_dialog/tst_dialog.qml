import QtQuick
import QtTest
import com.halvern.kettara

// The send dialog opened through Globals.popupGeneric("send2") over the composition root: the
// dialog type, titles and caption of each opening, the view-only and firmware refusals, fee and
// unspent-output answers for other wallet types and while hidden, the unspent failure closing with
// "Warning", a re-showing in the middle of a transaction keeping the
// form, the send click stopping in its guard until the send steps exist, the preparation object's
// texts and flags, and the names the send scripts reach; pictures of the states in both themes.
DialogCase {
    id: mainWindow
    name: "SendDialog"

    // ---- opening ----

    function test_opening_data() {
        return [
            { tag: "send", reason: "Send", type: PopupSend3.DialogType.Send, title: "Send", exchange: false },
            { tag: "Speedup is not speedup", reason: "Speedup", type: PopupSend3.DialogType.Send, title: "Send", exchange: false },
            { tag: "speedup", reason: "speedup", type: PopupSend3.DialogType.Speedup, title: "Speed Up", exchange: false },
            { tag: "exchange", reason: "exchange", type: PopupSend3.DialogType.Exchange, title: "", exchange: true },
            { tag: "NFT", reason: "NFT", type: PopupSend3.DialogType.NFT, title: "Send NFT", exchange: false },
            { tag: "Transfer", reason: "Transfer", type: PopupSend3.DialogType.Transfer, title: "Transfer", exchange: false },
            { tag: "Approve", reason: "Approve", type: PopupSend3.DialogType.Approve, title: "Approve", exchange: false },
            { tag: "Delegating", reason: "Delegating", type: PopupSend3.DialogType.Delegating, title: "Delegate", exchange: false },
            { tag: "Unregister", reason: "Unregister", type: PopupSend3.DialogType.Unregister, title: "Unregister", exchange: false },
            { tag: "Withdraw", reason: "Withdraw", type: PopupSend3.DialogType.Withdraw, title: "Send", exchange: false },
            { tag: "FixByron", reason: "FixByron", type: PopupSend3.DialogType.Send, title: "Send", exchange: false },
            { tag: "no reason", reason: undefined, type: PopupSend3.DialogType.Send, title: "Send", exchange: false }
        ]
    }

    function test_opening(data) {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": data.reason, "walletName": "Savings", "toCurrency": KtInfo.WT_ethereum,
                                             "txHash": "ab12", "tokenId": "1f" })
        compare(dialog.dialogType, data.type)
        compare(item("title").visible, data.exchange)
        compare(item("titleNew").visible, !data.exchange)
        compare(item("titleNew").titleText, data.title)
        if (!data.exchange)
            compare(item("titleNew").titleUpperText, "BTC")
        else
            compare(item("title").titleText, "Send BTC")
        compare(dialog.init.isSpeedup, data.reason === "speedup")
        compare(dialog.init.delegating, ["Delegating", "Unregister", "Withdraw"].indexOf(data.reason) >= 0)
        compare(dialog.init.delegatingAction, { "Delegating": "delegating", "Unregister": "unregister", "Withdraw": "withdraw",
                                                "FixByron": "fixByron" }[data.reason] || "None")
        compare(item("fromField").visible, data.exchange)
        compare(item("combinedTargetInput").visible, !data.exchange)
        compare(item("targetWallet").visible, data.exchange)
        compare(item("addressPool").visible, dialog.init.delegating)
        compare(item("warning").visible, !data.exchange && !dialog.init.delegating)
        compare(item("nftTokenAddress").visible, data.reason === "NFT")
        if (!dialog.init.delegating)
            compare(item("amtField").visible, data.reason !== "NFT")
        // A Bitcoin wallet: the return-address option and manual mode, so the drawer's line.
        compare(dialog.advancedOptionsShown, true)
        compare(item("totalAmountContainerExchange").visible, data.exchange)
        compare(item("totalDelegatingAmountContainer").visible, dialog.init.delegating)
        compare(item("totalAmountContainer").visible, !data.exchange && !dialog.init.delegating)
        if (data.reason === "speedup")
            compare(item("warning").text, "Tx ID: ab12")
        else if (data.reason === "NFT")
            compare(item("nftTokenAddress").text, "Token ID: 1f")
        else if (data.reason === "Transfer")
            compare(item("warning").text, "You are transfering BTC from Bitcoin to  network")
        else if (data.reason === "Approve")
            compare(item("warning").text, "You are approving currency transfer of BTC from Bitcoin to  network")
        else if (!dialog.init.delegating && !data.exchange)
            compare(item("warning").text, "Please only send to BTC addresses!<br>")
        // No okButtonText in the configuration: the frame's "Confirm".
        compare(item("sendButton").btnText, "Confirm")
    }

    function test_caption_data() {
        return [
            { tag: "none", extra: {}, caption: "Confirm" },
            { tag: "empty", extra: { "okButtonText": "" }, caption: "Send" },
            { tag: "speed up", extra: { "okButtonText": "Speed up" }, caption: "Speed up" }
        ]
    }

    function test_caption(data) {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" }, data.extra)
        compare(item("sendButton").btnText, data.caption)
    }

    function test_fromLine() {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send", "walletName": "Savings" })
        compare(item("addressFrom").text, "From: " + Globals.decorateAddress(dialog.queryDisplayAddress) + "\n(Savings)")
        compare(dialog.popupWidth, 550)
        compare(item("mainGrid").spacing, 8)
        var warning = item("warning")
        verify(warning.font.bold)
        compare(warning.font.pixelSize, 15)
        verify(Qt.colorEqual(warning.color, Colors.yellow))
        var frame = item("sliderFrame")
        compare(frame.height, 55)
        compare(frame.radius, 10)
        verify(Qt.colorEqual(frame.border.color, Colors.searchBarBorder))
        verify(Qt.colorEqual(frame.color, Colors.transactionBG))
    }

    function test_refusals_data() {
        return [
            { tag: "view only", viewOnly: true, text: "This function is not available in View only mode!" },
            { tag: "old firmware", viewOnly: false, text: "You must update the device firmware to use this function!" }
        ]
    }

    function test_refusals(data) {
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        if (data.viewOnly)
            Globals.isViewOnlyMode = true
        else
            Globals.tooOldFirmware = true
        Globals.popupGeneric("send2", { "queryAddress": btcAddress, "queryAmount": "800000000", "query": { "reason": "Send" } })
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 20000, "the alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, data.text)
        tryVerify(function () { return !dialog.visible }, 10000)
    }

    // The backend's server error for the outputs closes the dialog behind the warning, for each
    // family that has outputs.
    function test_unspentFailure_data() {
        return [
            { tag: "Dogecoin", type: KtInfo.WT_dogeCoin, address: dogeAddress, path: "blockChain/DOGE/getUnspent" },
            { tag: "Cardano", type: KtInfo.WT_cardano, address: cardanoAddress, path: "blockChain/ADA/getUnspent" }
        ]
    }

    function test_unspentFailure(data) {
        dialogPeer.failUnspent(true)
        var asked = backend.requests(data.path)
        Globals.selectWallet(data.type, true, true)
        Globals.popupGeneric("send2", { "queryAddress": data.address, "queryAmount": "800000000", "query": { "reason": "Send" } })
        tryVerify(function () { return alert.visible && alert.state === "Shown" }, 20000, "the alert")
        compare(alert.titleText, "Warning")
        compare(alert.bodyText, "Failed to obtain unspent transactions from the server, are you connected to the internet?")
        verify(!dialog.visible)
        verify(backend.requests(data.path) > asked, "asked of the backend")
        verify(backend.bodies(data.path).join(" ").indexOf(data.address) >= 0, "for the wallet's address")
    }

    // The backend's outputs of a family that has them reach the dialog through the library; a chain
    // without outputs is answered at once, asking nobody, and a failing backend cannot close it.
    function test_unspentAnswers_data() {
        return test_unspentFailure_data().concat([
            { tag: "Stellar", type: KtInfo.WT_stellar, address: stellarAddress, path: "blockChain/XLM/getUnspent", none: true },
            { tag: "Tron", type: KtInfo.WT_tron, address: tronAddress, path: "blockChain/TRX/getUnspent", none: true },
            { tag: "Ethereum", type: KtInfo.WT_ethereum, address: ethAddress, path: "blockChain/ETH/getUnspent", none: true }
        ])
    }

    function test_unspentAnswers(data) {
        if (data.none)
            dialogPeer.failUnspent(true)
        var asked = backend.requests("getUnspent")
        open(data.type, data.address, { "reason": "Send" })
        waitForUnspent()
        tryVerify(function () { return item("feeMapCalculator").hasUnspent }, 20000, "the outputs")
        if (data.none)
            compare(backend.requests("getUnspent"), asked)
        else
            verify(backend.requests(data.path) > 0 && backend.requests("getUnspent") > asked, "asked of the backend")
        verify(dialog.visible)
        verify(!alert.visible)
    }

    // Answers for another wallet type, another address or while hidden change nothing; a fee
    // answer for several types with the dialog's own refreshes, a failed one marks the fee error.
    function test_otherAnswers() {
        open(KtInfo.WT_dogeCoin, dogeAddress, { "reason": "Send" })
        waitForUnspent()
        tryVerify(function () { return item("feeMapCalculator").hasUnspent }, 20000)
        var refresh = item("vars").refreshParam
        KtTransactions.unspentTransactionsFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, KtInfo.WT_bitCoin, dogeAddress, 0, "")
        KtTransactions.unspentTransactionsFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, KtInfo.WT_dogeCoin, "DOther", 0, "")
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, [KtInfo.WT_bitCoin, KtInfo.WT_ethereum])
        compare(item("vars").refreshParam, refresh)
        verify(dialog.visible)
        verify(!item("feeMapCalculator").feeHasError)
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_NO_ERROR, [KtInfo.WT_bitCoin, KtInfo.WT_dogeCoin])
        compare(item("vars").refreshParam, refresh + 1)
        // An address that holds the source's as a part counts as the source's.
        KtTransactions.unspentTransactionsFilled(KtInfo.EC_NO_ERROR, KtInfo.WT_dogeCoin, dogeAddress + ",x", 2, "")
        compare(item("vars").refreshParam, refresh + 2)
        dialog.hide(undefined, true)
        tryVerify(function () { return !dialog.visible }, 10000)
        refresh = item("vars").refreshParam
        KtCurrencies.minMaxFeesFilled(KtInfo.EC_NO_ERROR, [KtInfo.WT_dogeCoin])
        KtTransactions.unspentTransactionsFilled(KtInfo.EC_SERVICE_NOT_AVAILABLE, KtInfo.WT_dogeCoin, dogeAddress, 0, "")
        compare(item("vars").refreshParam, refresh)
        verify(!alert.visible)
    }

    function test_midTransaction() {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = "bc1qother"
        item("amtField").value = "0.5"
        dialog.inTheMidleOfTransaction = true
        dialog.forceVisible = false
        dialog.hide(undefined, true)
        tryVerify(function () { return dialog.state === "Hidden" }, 10000)
        Globals.popupActive = false
        dialog.show(false)
        tryVerify(function () { return dialog.state === "Shown" }, 10000, "shown again, active " + Globals.popupActiveOwner)
        compare(item("toField").value, "bc1qother")
        compare(item("amtField").value, "0.5")
        dialog.forceVisible = true
        item("sendButton").checkingTX = true
        dialog.inTheMidleOfTransaction = false
        compare(item("sendButton").checkingTX, false)
    }

    // Past the fee checks a click parks the dialog for the password prompt (here a request, the
    // window having none): moved out of view, in the middle of the transaction, with its inputs, the
    // button still checking.
    function test_sendParksForPassword() {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        item("toField").value = btcAddress
        item("amtField").value = "0.1"
        item("sendButton").clicked()
        tryVerify(function () { return dialog.state === "Hidden" && !dialog.forceVisible }, 10000, "the dialog aside")
        tryVerify(function () {
            return Globals._parkedRequests.some(function (request) { return request.id === "sendPassword" })
        }, 10000, "the password prompt asked for")
        verify(item("sendButton").checkingTX)
        verify(dialog.inTheMidleOfTransaction)
        compare(item("toField").value, btcAddress)
        compare(item("amtField").value, "0.1")
    }

    // ---- the scripts' names ----

    function test_names() {
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send" })
        var ids = ["vars", "feeMapCalculator", "title", "warning", "exchangeCrypto", "tokenIDValue", "tokenIDValueWC", "addressPool",
                   "fromField", "toField", "returnField", "amtField", "destinationTagField", "depositField", "feeCountField",
                   "transactionCostField", "transactionFeeSliderElement", "totalAmountContainerExchange", "exchangeAmount",
                   "debounceTimer", "minExchangeValue", "maxExchangeValue", "manualMode", "changeAmt", "useRewarsTimer", "useRewards",
                   "setTTLCheckBox", "changeReturnAddress", "formButtons", "sendButton", "trx_5_exchangeToAmountKtValue",
                   "totalAmountContainer"]
        for (var i = 0; i < ids.length; ++i)
            verify(findChild(dialog, ids[i]), ids[i])
        var properties = ["init", "isWindowInitialized", "dialogType", "isFullyShown", "hideAsSoonAsVisible", "stop", "hideFunction",
                          "anyFeeFieldTouched", "destinationAddress", "returnAddress", "checkAddress", "toCurrency",
                          "minAmountStringMultiplied", "exchangeRateStringMultiplied", "exchangeNameReadable", "exchangeId",
                          "exchangeOfferType", "willCreateAccount", "selectedWalletType", "inTheMidleOfTransaction", "titleText",
                          "query", "queryAddress", "queryDisplayAddress", "queryAmount", "forceVisible", "visible", "closable",
                          "okButtonText"]
        for (var j = 0; j < properties.length; ++j)
            verify(properties[j] in dialog, properties[j])
        for (var f of ["show", "hide", "actionCancel", "initPopup", "hasAdvancedOptions"])
            compare(typeof dialog[f], "function", f)
        // The send button's and the exchange totals' members the step scripts keep their state in.
        var button = item("sendButton")
        for (var member of ["btnDisabled", "btnDisabledTooltip", "checkingTX", "preparingTransaction", "trx_a8_password", "trx_5_xDstId",
                            "trx_5_exchangeTXID", "trx_5_exchangeDestinationAddr", "trx_5_exchangeDestinationId",
                            "trx_5_exchangeKYCRequired", "trx_5_exchangeValidUntil", "trx_5_exchangeKYCAddress",
                            "trx_5_exchangeTxIdString", "trx_5_exchangefromTypeExchange", "trx_5_exchangetoTypeExchange",
                            "queryAddress", "skipAutoParameters", "tokenDst", "updateBiometryStoredPass"])
            verify(member in button, member)
        verify("fetchingTxDetails" in item("totalAmountContainerExchange"))
        verify("unclosablePopup" in item("formButtons"))
        // One flag for both confirmations.
        dialog.willCreateAccount = true
        verify(item("vars").willCreateAccount)
        item("vars").willCreateAccount = false
        verify(!dialog.willCreateAccount)
    }

    // ---- pictures ----

    function test_screens_data() {
        var rows = []
        var kinds = [
            { kind: "send", type: KtInfo.WT_bitCoin, address: btcAddress, query: { "reason": "Send", "walletName": "Savings" } },
            { kind: "exchange", type: KtInfo.WT_bitCoin, address: btcAddress,
              query: { "reason": "exchange", "toCurrency": KtInfo.WT_ethereum, "exchangeRateStringMultiplied": "15000000000000000000",
                       "minAmountStringMultiplied": "100000", "maxAmountStringMultiplied": "500000000", "exchangeOfferType": KtInfo.EOT_Fixed,
                       "currencyIndex": Globals.findCurrencyIndex(KtInfo.WT_ethereum) },
              extra: { "titleText": "Exchange BTC to ETH", "okButtonText": "Next" } },
            { kind: "speedup", type: KtInfo.WT_bitCoin, address: btcAddress,
              query: { "reason": "speedup", "txHash": "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b",
                       "destination": "bc1qdestination", "sendAmount": "0.1", "minFee": 2000, "minFeeCount": 1 },
              extra: { "okButtonText": "Speed up" } },
            { kind: "nft", type: KtInfo.WT_ethereum, address: ethAddress, query: { "reason": "NFT", "tokenId": "2a", "nftname": "Kitty" } },
            { kind: "transfer", type: KtInfo.WT_ethereum, address: ethAddress,
              query: { "reason": "Transfer", "sendToNwtworkName": "BNB Smart Chain", "targetWalletType": KtInfo.WT_ethereum } },
            { kind: "approve", type: KtInfo.WT_ethereum, address: ethAddress, query: { "reason": "Approve", "sendToNwtworkName": "Polygon" } },
            { kind: "delegate", type: KtInfo.WT_stellar, address: stellarAddress,
              query: { "reason": "Delegating", "poolName": "Alpha pool", "poolID": "pool1alpha" } },
            { kind: "memo", type: KtInfo.WT_stellar, address: stellarAddress, query: { "reason": "Send" } },
            { kind: "tron", type: KtInfo.WT_tron, address: tronAddress, query: { "reason": "Send" } }
        ]
        for (var i = 0; i < kinds.length; ++i) {
            var row = kinds[i]
            rows.push({ tag: row.kind + "-dark", theme: "dark", kind: row.kind, type: row.type, address: row.address, query: row.query,
                        extra: row.extra || {}, width: 1920, height: 1080 })
            if (row.kind === "send" || row.kind === "exchange") {
                rows.push({ tag: row.kind + "-light", theme: "light", kind: row.kind, type: row.type, address: row.address,
                            query: row.query, extra: row.extra || {}, width: 1920, height: 1080 })
                rows.push({ tag: row.kind + "-small", theme: "dark", kind: row.kind, type: row.type, address: row.address,
                            query: row.query, extra: row.extra || {}, width: 1366, height: 768 })
            }
        }
        return rows
    }

    function test_screens(data) {
        verify(KtThemes.selectKey(data.theme))
        mainWindow.width = data.width
        mainWindow.height = data.height
        open(data.type, data.address, data.query, data.extra)
        waitForUnspent()
        var image = shot("send-" + data.tag)
        var card = dialog.contentRect
        compare(card.width, 550)
        verify(card.y >= 0, "the card's top is on the screen")
        mainWindow.width = 1920
        mainWindow.height = 1080
    }

    function test_drawer_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_drawer(data) {
        verify(KtThemes.selectKey(data.theme))
        AppSettings.advancedMode = true
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": "Send", "walletName": "Savings" })
        waitForUnspent()
        verify(!item("advancedStuff").deployed)
        item("speText").toggle()
        verify(item("advancedStuff").deployed)
        verify(item("manualMode").visible)
        verify(item("changeReturnAddress").visible)
        verify(!item("changeAmt").visible)
        verify(!item("useRewards").visible)
        item("changeReturnAddress").checked = true
        verify(item("returnField").visible)
        shot("send-drawer-" + data.tag)
    }
}
