import QtQuick
import com.halvern.kettara

// The interface's one transaction generator. Every KtTransactions request is fire-and-forget; the
// generator keeps one pending callback per kind of request, hands the next result of that kind to
// it exactly once, and refuses a second request of a refusing kind while one is pending.
Item {
    id: transactionGenerator

    property string queryAddress: ""
    // The unclosable popup shown while the device works (a KtPopup). Typed as an item: the generator
    // is made with the window, and naming the popup's type would read it and its effects then.
    property Item unclosable: null

    visible: false

    // An empty slot: a function without the pending mark, never called.
    function idle() {
        return function () {}
    }

    function isPending(callback) {
        return typeof callback === "function" && callback.isActive === true
    }

    function marked(callback) {
        callback.isActive = true
        return callback
    }

    // Empties the slot first, so that a callback that throws or asks again for its own kind does not
    // leave the kind blocked, then runs the callback.
    function deliver(slot, values) {
        var callback = ktTransactionsConnection[slot]
        if (!isPending(callback))
            return
        ktTransactionsConnection[slot] = idle()
        try {
            callback.apply(null, values)
        } catch (error) {
            Globals.logIfDebug("ERROR in " + slot + ": " + error)
        }
    }

    Connections {
        id: ktTransactionsConnection
        target: KtTransactions

        property var unsignedTransactionCallback: transactionGenerator.idle()
        property var transactionGeneratedCallback: transactionGenerator.idle()
        property var transactionSentCallback: transactionGenerator.idle()
        property var addressExistsCallback: transactionGenerator.idle()
        property var transactionCheckCallback: transactionGenerator.idle()
        property var exchangeDetailsCallback: transactionGenerator.idle()
        property var transactionSignedCallback: transactionGenerator.idle()

        // What the pending exchange request asked for; a result that does not echo it is not its own.
        property var exchangeRequest: null

        function onUnsignedTransactionGenerated(err, device, walletType, data, sourcePublicID) {
            transactionGenerator.deliver("unsignedTransactionCallback", [err, device, walletType, data, sourcePublicID])
        }

        function onTransactionGenerated(err, device, walletType, data, sourcePublicID) {
            transactionGenerator.deliver("transactionGeneratedCallback", [err, device, walletType, data, sourcePublicID])
        }

        function onTransactionSent(err, walletType, data, testOnly) {
            transactionGenerator.deliver("transactionSentCallback", [err, walletType, data, testOnly])
        }

        function onAddressExistsFilled(err, walletType, address, exists) {
            transactionGenerator.deliver("addressExistsCallback", [err, walletType, address, exists])
        }

        function onTransactionCheckStatus(status) {
            transactionGenerator.deliver("transactionCheckCallback", [status])
        }

        function onExchangeDetailsFilled(err, exchangeID, fromType, fromTypeExchange, fromPublicID, toType, toTypeExchange, toPublicID,
                                         refundPublicID, fromAmount, isOffer, xDstAddr, xDstId, toAmount, exchangeTransactionID,
                                         exchangeTxIdString, validUntil, kycRequired, kycAddress) {
            if (!transactionGenerator.isPending(exchangeDetailsCallback))
                return
            if (!transactionGenerator.answersExchangeRequest(exchangeRequest, exchangeID, fromType, toType, fromAmount, isOffer))
                return
            exchangeRequest = null
            transactionGenerator.deliver("exchangeDetailsCallback", [err, exchangeID, fromType, fromPublicID, toType, toPublicID,
                                                                     refundPublicID, fromAmount, isOffer, xDstAddr, xDstId, toAmount,
                                                                     exchangeTransactionID, exchangeTxIdString, validUntil, kycRequired,
                                                                     fromTypeExchange, toTypeExchange, kycAddress])
        }
    }

    function answersExchangeRequest(request, exchangeID, fromType, toType, fromAmount, isOffer) {
        if (request === null)
            return true
        if (exchangeID !== request.exchangeID || fromType != request.fromType || toType != request.toType)
            return false
        // A fiat purchase answers with the amount converted into the selected fiat and as no offer.
        if (KtApplication.baseType(request.fromType) === KtInfo.BT_fiat)
            return true
        return KtApplication.compare256(fromAmount, request.fromAmount) === 0 && Boolean(isOffer) === Boolean(request.getOffer)
    }

    function store(slot, callback) {
        if (callback)
            ktTransactionsConnection[slot] = marked(callback)
    }

    function refuseWhilePending(slot, message) {
        if (isPending(ktTransactionsConnection[slot]))
            throw new Error(message)
    }

    function supersede(slot) {
        var pending = ktTransactionsConnection[slot]
        if (isPending(pending))
            pending.isActive = false
    }

    function transactionCheck(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice, changePublicID, callback) {
        refuseWhilePending("transactionCheckCallback", "TransactionCheck already in progress, wait!")
        store("transactionCheckCallback", callback)
        KtTransactions.checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice,
                                        changePublicID === undefined || changePublicID === null ? "" : changePublicID)
    }

    function addressExists(walletType, addr, callback) {
        refuseWhilePending("addressExistsCallback", "AddressExists already in progress, wait!")
        store("addressExistsCallback", callback)
        KtTransactions.addressExists(walletType, addr)
    }

    function generateUnsignedTransaction(device, walletType, sourcePublicID, txHash, callback, skipAutoParameters) {
        refuseWhilePending("unsignedTransactionCallback", "GenerateUnsignedTransaction already in progress, wait!")
        store("unsignedTransactionCallback", callback)
        if (txHash === "")
            KtTransactions.generateUnsignedTransaction(device, walletType, sourcePublicID, Boolean(skipAutoParameters))
        else
            KtTransactions.generateUnsignedSpeedupTransaction(device, walletType, String(txHash), Boolean(skipAutoParameters))
    }

    function signTransaction(device, walletType, data, sourcePublicID, password, exchangeTransactionID, callback) {
        supersede("transactionGeneratedCallback")
        store("transactionGeneratedCallback", callback)
        KtTransactions.signTransactionData(device, walletType, data, sourcePublicID, password, exchangeTransactionID)
    }

    function generateTransaction(device, walletType, sourcePublicID, password, exchangeTransactionID, callback, skipAutoParameters) {
        refuseWhilePending("transactionGeneratedCallback", "GenerateTransaction already in progress, wait!")
        store("transactionGeneratedCallback", callback)
        KtTransactions.generateTransaction(device, walletType, sourcePublicID, password,
                                           exchangeTransactionID ? exchangeTransactionID : Globals.zero.number,
                                           Boolean(skipAutoParameters))
    }

    function sendTransaction(walletType, data, exchangeTransactionID, testOnly, replacingTxHash, callback) {
        refuseWhilePending("transactionSentCallback", "SendTransaction already in progress, wait!")
        store("transactionSentCallback", callback)
        KtTransactions.sendTransaction(walletType, data, exchangeTransactionID, Boolean(testOnly),
                                       replacingTxHash ? String(replacingTxHash) : "")
    }

    function getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, offerType, getOffer,
                                refundPublicID, callback) {
        supersede("exchangeDetailsCallback")
        if (callback) {
            ktTransactionsConnection.exchangeRequest = {
                "exchangeID": exchangeID,
                "fromType": fromType,
                "toType": toType,
                "fromAmount": fromAmount,
                "getOffer": getOffer
            }
        }
        store("exchangeDetailsCallback", callback)
        KtTransactions.getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, offerType,
                                          Boolean(getOffer), refundPublicID)
    }

    function generateAndSendTransaction(device, walletType, sourcePublicID, password, exchangeTransactionID, callback,
                                        skipAutoParameters, uncloseablePopup) {
        unclosable = uncloseablePopup ? uncloseablePopup : null
        var secret = password
        var completion = function (err, resultDevice, resultWalletType, signedTxData, resultSourcePublicID) {
            // A script string cannot be overwritten in place; the call stays for the byte arrays the
            // device path may hand in, and the reference goes.
            KtApplication.wipe(secret)
            secret = undefined
            if (err === KtInfo.EC_NO_ERROR) {
                hideUnclosable()
                sendTransaction(resultWalletType, signedTxData, exchangeTransactionID, false, null, callback)
                return
            }
            Globals.logIfDebug("ERROR EOS generateAndSendTransaction " + err)
            if (unclosable !== null)
                showGenerationError(err)
        }
        generateTransaction(device, walletType, sourcePublicID, password, exchangeTransactionID, completion, skipAutoParameters)
    }

    function hideUnclosable() {
        if (unclosable === null)
            return
        var popup = unclosable
        unclosable = null
        popup.hide()
    }

    function hideUnclosableThen(statusPopup) {
        var popup = unclosable
        unclosable = null
        popup.hide(statusPopup, true)
    }

    function showGenerationError(err) {
        var critical = err == KtInfo.EC_INVALID_SIGNATURE
        hideUnclosableThen(function () {
            Globals.popupAlert({
                "inverted": critical,
                "noButtons": critical,
                "closable": !critical,
                "titleText": qsTr("ERROR"),
                "bodyText": Globals.parseError(err, "onTransactionGenerated")
            })
        })
    }

    function generateTransactionCallback(err, device, walletType, data, sourcePublicID) {
        if (unclosable === null)
            return
        if (err == KtInfo.EC_NO_ERROR) {
            if (walletType == Globals.selectedWalletType && sourcePublicID === queryAddress)
                sendTransaction(Globals.selectedWalletType, data, Globals.zero.number, false, "", sendTransactionCallback)
            return
        }
        showGenerationError(err)
    }

    function sendTransactionCallback(err, walletType, data, testOnly) {
        if (unclosable === null)
            return
        var context = walletType == KtInfo.WT_eos ? "onTransactionSentEOS" : "onTransactionSent"
        var failed = err != KtInfo.EC_NO_ERROR
        hideUnclosableThen(function () {
            Globals.popupAlert({
                "titleText": failed ? qsTr("ERROR") : qsTr("SUCCESS"),
                "bodyText": failed ? Globals.parseError(err, context, KtTransactions.broadcastRefusal())
                                   : qsTr("Transaction sent successfully!")
            })
        })
    }
}
