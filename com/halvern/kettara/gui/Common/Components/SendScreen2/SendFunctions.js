// The send dialog's step sequence. Not a library script: each importing component has its own
// instance, which reaches the send dialog's objects (root, init, vars, the fields, the send button)
// by name, and the dialog's other scripts (Functions, Cproc) by their qualifiers.
//
// Every step runs its work under guard(): an error of the work is logged as "ERROR #<n>: ...", the
// transaction is aborted once, and "ERROR: <step> failed!" is raised to the caller; a caller that
// gets an error already aborted passes it on without aborting again. Answers that come later (the
// generator's callbacks, the popups' callbacks) act only for the attempt that asked for them: the
// dialog numbers its attempts (root.sendAttempt) and closes one on cancel and abort.

// Set by the exchange steps so that the deposit account is not examined a second time.
var SkipExistCheck = false

// The largest XRP destination tag (32 bits).
var maxDestinationTag = 4294967295

function guard(name, number, work) {
    root.stop = false
    var failure = null
    try {
        work()
    } catch (e) {
        failure = e
    }
    if (failure === null)
        return
    if (failure && failure.aborted === true)
        throw failure
    Globals.logIfDebug("ERROR #" + number + ": " + failure)
    root.stop = true
    Functions.abortTransaction()
    var raised = new Error("ERROR: " + name + " failed!")
    raised.aborted = true
    throw raised
}

// The attempt in progress, for a callback to take along.
function attempt() {
    return root.sendAttempt
}

// Whether the attempt a callback belongs to is still the one in progress.
function isCurrent(number) {
    return number !== 0 && number === root.sendAttempt
}

// Ends the send button's checking state; the button stays disabled until an input changes.
function stopCheckingTX() {
    sendButton.checkingTX = false
    sendButton.preparingTransaction = false
    sendButton.btnDisabled = true
}

// A refused input: the field shows the text, takes the focus, and the button says why it is off.
function fieldError(field, text, keepFocus) {
    field.showBadInput(text)
    if (keepFocus !== true && typeof field.forceFocus === "function")
        field.forceFocus()
    refuse(text)
}

// A refusal that only the disabled button's tooltip tells.
function refuse(text) {
    sendButton.btnDisabledTooltip = text
    sendButton.btnDisabled = true
    stopCheckingTX()
}

// Moves the dialog out of view, keeping its state, and opens another popup once it has gone.
function parkAndOpen(open) {
    root.forceVisible = false
    root.hide(open, true)
}

// The user backed out of a popup of the sequence: the filled form comes back, Send enabled.
function backToForm() {
    sendButton.checkingTX = false
    root.inTheMidleOfTransaction = false
    root.show(false, function () {
        root.inTheMidleOfTransaction = false
        root.forceVisible = true
    })
    sendButton.btnDisabled = false
    root.forceVisible = true
}

// A check that failed behind the dialog: it disappears and the alert stays.
function closeWithAlert(text) {
    stopCheckingTX()
    root.hide(function () {
        Globals.popupAlert({ "titleText": Titles.errorTitle, "bodyText": text })
    })
}

// "0x" and the status in lower-case hexadecimal.
function hexCode(status) {
    return "0x" + Number(status).toString(16).toLowerCase()
}

// Checks one address field (the destination or the return address). The address is the one the
// send would use: the typed text, or the address a name resolved to. While it is still the typed
// text and not a valid address, the name service is asked (with the lookup on) and the check waits
// for its answer. Returns true when the step may go on.
function addressAccepted(field, fieldName, address, destType) {
    if (KtApplication.isInputValid(destType, KtInfo.IT_address, address))
        return true
    if (AppSettings.addressDomainLookup && address === field.value) {
        KtWallets.resolveName(destType, address)
        return false
    }
    Globals.logIfDebug(fieldName + " That is not a valid address. " + address)
    fieldError(field, Titles.addressNotVaildTitle.arg(root.addressErrorName))
    return false
}

// The available amount of the token's parent wallet at the source address (zero when missing).
function parentWalletAvailable() {
    var parent = Globals.findWallet(Globals.selectedWalletParentWalletType, queryAddress)
    return parent === -1 || !parent.availableAmount ? Globals.zero.number : parent.availableAmount
}

// The input checks of a delegating dialog (Cardano staking, governance, unregistering): the balance
// must pay the fee and the transaction cost with the token fee. Returns true when they pass.
function delegatingChecksPass() {
    vars.balance.number = parentWalletAvailable()
    var ticker = Globals.selectedWalletParentWalletTicker
    if (KtApplication.compare256(vars.balance.number, vars.totalTransactionFee.number) < 1) {
        refuse(Titles.notEnoughForTransactionTitle.arg(ticker))
        return false
    }
    var withFee = KtApplication.add256(vars.balance.number, vars.totalTransactionFee.number)
    if (KtApplication.compare256(withFee, vars.cardanoTokenFee.number) < 1) {
        refuse(Titles.notEnoughForTransactionTitle.arg(ticker))
        return false
    }
    var needed = KtApplication.add256(vars.transactionCost.number, vars.cardanoTokenFee.number)
    if (KtApplication.compare256(vars.balance.number, needed) < 1) {
        refuse(Titles.notEnoughCurrencyForTransaction.arg(ticker))
        return false
    }
    return true
}

// The input checks of every other dialog. Returns true when they pass.
function inputChecksPass() {
    if (vars.destinationAddress === "") {
        fieldError(toField, Titles.destAddressMissingTitle)
        return false
    }
    if (vars.pTypeUnsupported && Globals.selectedWalletType === KtInfo.WT_bitCoinCash
            && /(bitcoincash:p|^p)/.test(String(destinationAddress))) {
        fieldError(toField, Titles.addressTypeNotSupportedTitle)
        return false
    }
    if (Globals.isRipple && parseInt(destinationTagField.value, 10) > maxDestinationTag) {
        fieldError(destinationTagField, Titles.destTagTooLongTitle)
        return false
    }
    if (Globals.isRipple && destinationAddress === queryAddress) {
        fieldError(toField, Titles.rippleErrorTitle)
        return false
    }
    if (amtField.getLength() < 1 && !init.isNFT && !(query && query.reason === "FixByron")) {
        fieldError(amtField, Titles.amountMissingTitle)
        return false
    }
    if (Globals.selectedWalletType === KtInfo.WT_dogeCoin && vars.transactionCost.numberDouble < 1) {
        fieldError(transactionFeeSliderElement.visible ? transactionFeeSliderElement : transactionCostField,
                   Titles.minFeeErrorTitle.arg(init.ticker))
        return false
    }
    if (init.hasGas) {
        var gas = String(feeCountField.value)
        if (gas === "" || Number(gas) < 21000) {
            if (!root.isWindowInitialized) {
                stopCheckingTX()
                return false
            }
            fieldError(feeCountField, gas === "" ? Titles.gasLimitEmptyTitle : Titles.gasLimitTooLowTitle)
            return false
        }
    }
    Functions.refreshBadAmtInput()
    if (amtField.isInputBad()) {
        stopCheckingTX()
        sendButton.btnDisabled = true
        return false
    }
    var destType = vars.destinationWalletType
    if (Globals.isSolana && init.isNFT) {
        destType = KtInfo.WT_solanaSplCustom
        Globals.logIfDebug("Solana TOKEN changing wallet type to " + destType)
    }
    if (!addressAccepted(toField, "toField", String(destinationAddress), destType))
        return false
    if (returnAddress !== "" && !addressAccepted(returnField, "returnField", returnAddress, destType))
        return false
    if (Globals.selectedWalletParentWalletType !== Globals.selectedWalletType) {
        vars.parentWalletAmount.number = parentWalletAvailable()
        if (KtApplication.compare256(vars.parentWalletAmount.number, vars.totalTransactionFee.number) < 1) {
            var text = Titles.notEnoughForFeeTitle.arg(Globals.selectedWalletParentWalletName)
                .arg(vars.parentWalletAmount.string).arg(Globals.selectedWalletParentWalletTicker)
            fieldError(transactionFeeSliderElement.visible ? transactionFeeSliderElement : transactionCostField, text, true)
            return false
        }
    }
    return true
}

// Step 1: the inputs of the form.
function trx_0_verifyInputs() {
    Globals.logIfDebug("trx_0 reached")
    SkipExistCheck = false
    if (Globals.isSolana && init.walletConnect) {
        trx_1_addressExists()
        return
    }
    if (Globals.isTron && KtTransactionParameters.tron.callFunction === KtInfo.ETHC_Unknown) {
        trx_2_transactionCheck(destinationAddress, vars.sendAmtKtValue.number)
        return
    }
    var goOn = false
    guard("trx_0_verifyInputs", "13", function () {
        var delegating = init.delegating === true && !init.walletConnect
        if (delegating ? !delegatingChecksPass() : !inputChecksPass())
            return
        Globals.logIfDebug("calling trx_1_addressExists")
        sendButton.btnDisabled = false
        goOn = true
    })
    if (goOn)
        trx_1_addressExists()
}

function isEos() {
    return String(Globals.selectedWalletTicker).indexOf("EOS") === 0
}

// Step 2: the destination account, where the chain needs it to exist.
function trx_1_addressExists() {
    guard("trx_1_addressExists", "14", function () {
        Globals.logIfDebug("trx_1 reached")
        var plain = root.dialogType !== PopupSend3.DialogType.Exchange && !init.walletConnect
        if (plain && (Globals.selectedWalletType === KtInfo.WT_tron || isEos()))
            Cproc.processTronOrEos(trx_2_transactionCheck, trx_2_transactionCheck, vars.destinationWalletType, destinationAddress)
        else if (plain && Globals.isSolana && init.isToken)
            Cproc.processSolanaToken()
        else if (plain && Globals.isSolana)
            Cproc.processSolana()
        else
            trx_2_transactionCheck(destinationAddress, vars.sendAmtKtValue.number)
    })
}

// Step 3: whether the transaction can be built, asked of the library.
function trx_2_transactionCheck(dst, num) {
    if (dst === undefined)
        dst = "null"
    if (num === undefined)
        num = 0
    guard("trx_2_transactionCheck", "15", function () {
        Globals.logIfDebug("trx_2 reached")
        if (init.walletConnect) {
            trx_3_fiatFee()
            return
        }
        if (Globals.isSolana) {
            if (init.isToken && dst !== "null")
                root.destinationAddress = dst
            if (num !== 0 && num !== "0")
                vars.sendAmtKtValue.number = num
            if (init.isNFT) {
                trx_3_fiatFee()
                return
            }
        }
        if (root.dialogType === PopupSend3.DialogType.Exchange) {
            trx_3_fiatFee()
            return
        }
        var asked = attempt()
        Globals.transactionGenerator.transactionCheck(Globals.selectedDevice, Globals.selectedWalletType, queryAddress,
                                                      vars.sendAmtKtValue.number, destinationAddress, vars.feeCount128.number,
                                                      vars.transactionCost.number, undefined, function (status) {
            if (!isCurrent(asked))
                return
            transactionChecked(status)
        })
    })
}

function transactionChecked(status) {
    if (status === KtInfo.TE_noError) {
        trx_3_fiatFee()
    } else if (status === KtInfo.TE_amountTooLow) {
        stopCheckingTX()
        amtField.showBadInput(Titles.emptyAccountSendMoreFundsTtitle.arg(init.ticker)
                              .arg(Globals.selectedWalletMinimumBalanceKtValue.string))
    } else if (status === KtInfo.TE_errorFetchingData) {
        closeWithAlert(Titles.webserviceErrorTitle)
    } else {
        closeWithAlert(Titles.unexpectedError.arg(hexCode(status)))
    }
}

// A confirmation of the sequence over the parked dialog; its callbacks act only for this attempt.
function confirmAside(config, onConfirm) {
    var asked = attempt()
    config.confirmCallback = function () {
        if (isCurrent(asked))
            onConfirm()
    }
    config.closeCallback = function () {
        if (isCurrent(asked))
            backToForm()
    }
    parkAndOpen(function () { Globals.popupConfirm(config) })
}

// Step 4: a fee worth more than the warning amount in the selected fiat currency.
function trx_3_fiatFee() {
    guard("trx_3_fiatFee", "16", function () {
        Globals.logIfDebug("trx_3 reached")
        if (Globals.isTron) {
            trx_4_lowhighfee()
            return
        }
        root.inTheMidleOfTransaction = true
        // Both amounts are in millionths of the fiat currency.
        if (KtApplication.compare256(vars.totalFeeAmountActualFiatKtValue.number, AppSettings.feeWarningAmt.number) > 0) {
            confirmAside({
                "titleText": Titles.highFeeTitle,
                "bodyText": Titles.feeProceedTitle.arg(vars.totalFeeAmountActualFiatKtValue.string).arg(AppSettings.selectedFiatTicker)
            }, function () {
                root.inTheMidleOfTransaction = true
                trx_4_lowhighfee()
            })
            return
        }
        trx_4_lowhighfee()
    })
}

// Step 5: a fee rate outside the fee calculator's low and high levels.
function trx_4_lowhighfee() {
    guard("trx_4_lowhighfee", "17", function () {
        Globals.logIfDebug("trx_4 reached")
        if (Globals.isTron) {
            trx_5_exchangeCreateTransaction()
            return
        }
        root.inTheMidleOfTransaction = true
        var tooLow = KtApplication.compare256(vars.transactionCost.number, feeMapCalculator.low.number) === -1
        var tooHigh = KtApplication.compare256(vars.transactionCost.number, feeMapCalculator.high.number) === 1
        if (tooLow || tooHigh) {
            confirmAside({
                "popupId": tooLow ? "lowfee" : "highfee",
                "titleText": Titles.unUsualFeeTitle,
                "bodyText": tooLow ? Titles.tooLowFeeTitle : Titles.tooHighFeeTitle
            }, function () {
                // A popup's callback is outside the step's guard: the next step gets one of its own.
                guard("trx_4_lowhighfee", "17", function () { trx_5_exchangeCreateTransaction() })
            })
            return
        }
        trx_5_exchangeCreateTransaction()
    })
}

function isExchange() {
    return root.dialogType === PopupSend3.DialogType.Exchange
}

// Whether the exchange's offer of this send has passed its expiry.
function offerExpired() {
    var until = sendButton.trx_5_exchangeValidUntil
    if (until === undefined || until === null)
        return false
    var end = new Date(until).getTime()
    return !isNaN(end) && Date.now() > end
}

// Step 6: in an exchange, the partner's deposit for this send (address, tag or memo, the amount
// delivered, the offer's expiry and whether the partner checks the user's identity).
function trx_5_exchangeCreateTransaction() {
    guard("trx_5_exchangeCreateTransaction", "18", function () {
        Globals.logIfDebug("trx_5 reached")
        root.inTheMidleOfTransaction = true
        if (!isExchange()) {
            sendButton.trx_5_exchangeTXID = Globals.zero.number
            trx_a6_exchangeVerify()
            return
        }
        var asked = attempt()
        Globals.transactionGenerator.getExchangeDetails(Globals.selectedDevice, query.exchangeId, Globals.selectedWalletType, queryAddress,
                                                        vars.destinationWalletType, destinationAddress, vars.sendAmtSubtracted.number,
                                                        query.exchangeOfferType, true, queryDisplayAddress,
                                                        function (err, exchangeID, fromType, fromAddress, toType, toAddress, refundAddress,
                                                                  fromAmount, isOffer, depositAddress, depositId, toAmount, exchangeTxId,
                                                                  exchangeTxIdText, validUntil, kycRequired, fromTypeExchange,
                                                                  toTypeExchange, kycAddress) {
            Globals.logIfDebug("trx_5cb reached")
            if (!isCurrent(asked))
                return
            if (err !== KtInfo.EC_NO_ERROR) {
                exchangeRefused(err)
                return
            }
            sendButton.trx_5_exchangeTXID = exchangeTxId
            sendButton.trx_5_exchangeDestinationAddr = depositAddress
            sendButton.trx_5_exchangeDestinationId = depositId
            sendButton.trx_5_xDstId = depositId
            sendButton.trx_5_exchangeKYCRequired = kycRequired
            sendButton.trx_5_exchangeValidUntil = validUntil
            sendButton.trx_5_exchangefromTypeExchange = fromTypeExchange
            sendButton.trx_5_exchangetoTypeExchange = toTypeExchange
            sendButton.trx_5_exchangeKYCAddress = kycAddress
            sendButton.trx_5_exchangeTxIdString = exchangeTxIdText ? exchangeTxIdText : ""
            trx_5_exchangeToAmountKtValue.number = toAmount
            trx_a6_exchangeVerify()
            exchangeAmount.number = toAmount
        })
    })
}

// The partner refused the exchange or could not be reached: the dialog goes behind the alert.
function exchangeRefused(err) {
    root.hide(function () {
        root.inTheMidleOfTransaction = false
        stopCheckingTX()
        Globals.popupAlert({ "titleText": Titles.errorTitle, "bodyText": Globals.parseError(err, "trx_exchangeCreateTransaction") })
        if (!init.walletConnect)
            Functions.abortTransaction()
    }, true)
}

// A new deposit for the amount that now has the account's creation fee taken off; the deposit
// account is not examined again.
function trx_5_exchangeCreateTransactionSkipCheck() {
    SkipExistCheck = true
    trx_5_exchangeCreateTransaction()
}

// Step 7: a Tron or EOS deposit account must exist on the source chain.
function trx_a6_exchangeVerify() {
    var goOn = false
    guard("trx_a6_exchangeVerify", "19", function () {
        Globals.logIfDebug("trx_a6 reached")
        root.inTheMidleOfTransaction = true
        if (isExchange() && !SkipExistCheck && (Globals.selectedWalletType === KtInfo.WT_tron || isEos())) {
            Cproc.processTronOrEos(trx_a7_exchangeVerify2, trx_5_exchangeCreateTransactionSkipCheck, Globals.selectedWalletType,
                                   sendButton.trx_5_exchangeDestinationAddr)
            return
        }
        goOn = true
    })
    if (goOn)
        trx_a7_exchangeVerify2()
}

// Step 8: whether the transaction to the deposit address can be built, asked of the library.
function trx_a7_exchangeVerify2() {
    guard("trx_a7_exchangeVerify2", "20", function () {
        Globals.logIfDebug("trx_a7 reached")
        root.inTheMidleOfTransaction = true
        if (!isExchange()) {
            trx_a8_getPassword()
            return
        }
        var asked = attempt()
        var deposit = sendButton.trx_5_exchangeDestinationAddr
        Globals.transactionGenerator.transactionCheck(Globals.selectedDevice, Globals.selectedWalletType, queryAddress,
                                                      vars.sendAmtKtValue.number, deposit, vars.feeCount128.number,
                                                      vars.transactionCost.number, undefined, function (status) {
            if (!isCurrent(asked))
                return
            depositChecked(status, deposit)
        })
    })
}

function depositChecked(status, deposit) {
    if (status === KtInfo.TE_noError) {
        trx_a8_getPassword()
        return
    }
    var text = Titles.unexpectedError.arg(hexCode(status))
    if (status === KtInfo.TE_amountTooLow)
        text = Titles.exchangeError.arg(Globals.selectedWalletTicker).arg(deposit).arg(minExchangeValue.string)
    else if (status === KtInfo.TE_errorFetchingData)
        text = Titles.webserviceErrorTitle
    root.inTheMidleOfTransaction = false
    closeWithAlert(text)
}

// What the exchange confirmation shows: the offer, the deposit and the fee.
function exchangeConfirmationQuery() {
    var hasFee = Globals.selectedWalletHasFee
    var base = Globals.selectedWallletBaseType
    return {
        "queryDisplayAddress": queryDisplayAddress,
        "fromUserData": query.userData,
        "isExchange": init.isExchange,
        "exchangeReceiveAddress": sendButton.trx_5_exchangeDestinationAddr,
        "exchangeKYCRequired": sendButton.trx_5_exchangeKYCRequired,
        "exchangeExpirationTime": sendButton.trx_5_exchangeValidUntil,
        "exchangeHumanName": query.exchangeNameReadable,
        "exchangeTargetCurrencyTicker": KtCurrencies.dataFromRow(vars.currencyIndex, "shortName"),
        "exchangeIsFixed": query.exchangeOfferType === KtInfo.EOT_Fixed,
        "exchangeToAmountStringFormatted": trx_5_exchangeToAmountKtValue.string,
        "exchangeID": query.exchangeId,
        "destinationUserData": Globals.findUserData(destinationAddress, vars.destinationWalletType),
        "exchangeKYCAddress": sendButton.trx_5_exchangeKYCAddress,
        "exchangeFeeTotal": hasFee ? vars.totalTransactionFee.string + " " + Globals.selectedWalletParentWalletTicker : "",
        "exchangeFeeTotalFiat": hasFee ? vars.totalFeeAmountActualFiatKtValue.stringNullFiatFormatted : "",
        "destinationAddress": Globals.decorateAddress(destinationAddress, false, vars.destinationWalletType),
        "hasMemo": init.hasMemo,
        "hasDestinationTag": init.hasDestinationTag,
        "isToken": init.isToken,
        "hasGas": init.hasGas,
        "destinationTag": destinationTagField.value,
        "sendAmtSubtractedMinFormattted": vars.sendAmtSubtracted.stringMinFormatted,
        "isEthereum": base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom,
        "gweiCostString": vars.gweiCost.string,
        "feeIsZero": !hasFee,
        "willCreateAccount": root.willCreateAccount,
        "isCustomToken": Globals.selectedWalletCustomType !== KtInfo.CCT_None,
        "transactionFeeCountString": vars.transactionFeeCount.stringMultiplied,
        "actionRequired": true,
        "toTypeExchange": sendButton.trx_5_exchangetoTypeExchange,
        "fromTypeExchange": sendButton.trx_5_exchangefromTypeExchange,
        "relayFee": vars.relayFee.stringMinFormatted
    }
}

// Step 13: in an exchange, the user confirms the partner's terms and deposit before the device is
// asked; outside one the details go straight on.
function trx_c10_confirmExchangeDetails(txData) {
    Globals.logIfDebug("trx_c10 reached")
    vars.txData = txData
    guard("trx_c10_confirmExchangeDetails", "22", function () {
        if (!isExchange()) {
            trx_d11_showDetails(txData)
            return
        }
        root.forceVisible = false
        var asked = attempt()
        Globals.popupGeneric("sendDetails", {
            "titleImage": title.imageSource ? title.imageSource : "",
            "titleText": Titles.exchangeTransactionTitle,
            "bodyText": Titles.exchangeConfirmInfoTitle,
            "noButtons": false,
            "query": exchangeConfirmationQuery(),
            "confirmCallback": function () {
                if (!isCurrent(asked))
                    return
                // A popup's callback is outside the step's guard: the next step gets one of its own.
                guard("trx_c10_confirmExchangeDetails", "22", function () { trx_d11_showDetails(vars.txData) })
            },
            "closeCallback": function () {
                if (isCurrent(asked))
                    exchangeConfirmationClosed()
            }
        })
    })
}

// The exchange confirmation cancelled, or closed by its own timer at the offer's expiry.
function exchangeConfirmationClosed() {
    root.inTheMidleOfTransaction = false
    if (!offerExpired()) {
        backToForm()
        return
    }
    // The dialog leaves its place aside for good, and comes back prepared afresh (no transaction
    // being under way) once the alert is read.
    root.forceVisible = true
    root.visible = false
    Globals.popupAlert({
        "titleText": Titles.errorTitle,
        "bodyText": Titles.transactionTimedOutTitle,
        "anyCallback": function () { root.show(false, function () { root.forceVisible = true }) }
    })
}

// The end of a send that reached the chain: the success alert, the dialog gone, the main window
// back on the wallet list.
function sendSucceeded() {
    Globals.popupAlert({ "titleText": Titles.successTitle, "bodyText": Titles.sendSuccessTitle })
    root.forceVisible = false
    root.visible = false
    clearTxParams(true)
    if (Globals.isWalletSelected) {
        Globals.isWalletSelected = false
        Globals.switchView("wallets")
    }
}

// Step 17: an exchange that holds the coins until the user proves their identity says so, and
// offers a mail to the exchange's address; then the send ends with its success.
function trx_g14_kyc() {
    if (init.walletConnect) {
        root.inTheMidleOfTransaction = false
        Globals.logIfDebug("WalletConnect active, exiting before trx_g14 !")
        return
    }
    Globals.logIfDebug("trx_g14 reached")
    guard("trx_g14_kyc", "26", function () {
        if (!isExchange() || !sendButton.trx_5_exchangeKYCRequired) {
            sendSucceeded()
            return
        }
        var id = String(sendButton.trx_5_exchangeTxIdString || "")
        var address = String(sendButton.trx_5_exchangeKYCAddress || "")
        // Only a plain address gets a mail; any other "Email" only closes the notice.
        var link = TransactionRules.kycMailLink(address, id, Titles.kycMailSubject, Titles.kycMailBody)
        root.hide(function () {
            Globals.popupConfirm({
                "titleText": Titles.kycRequiredTitle,
                "bodyText": Titles.heldByExchangeTitle.arg(Globals.escapedPlainText(id)).arg(Globals.escapedPlainText(address)),
                "okButtonText": Titles.emailTitle,
                "confirmCallback": function () {
                    if (link !== "")
                        LinkOpener.open(link)
                    sendSucceeded()
                },
                "closeCallback": function () { sendSucceeded() }
            })
        }, true)
    })
}

// Whether a token's parent (fee-paying) wallet holds more than the account-creation fee; stores that
// wallet's available amount in vars.parentWalletAmount. A coin wallet answers false. A parent missing
// from the wallet list counts as holding nothing.
function checkParentWalletBalance(address) {
    if (!init.isToken)
        return false
    var parent = Globals.findWallet(Globals.selectedWalletParentWalletType, address)
    var available = parent === -1 || !parent.availableAmount ? Globals.zero.number : parent.availableAmount
    vars.parentWalletAmount.number = available
    return KtApplication.compare256(vars.parentWalletAmount.number, vars.accountCreationFee.number) >= 1
}

// BEGIN exchange-branch stand-ins
function trx_a8_getPassword() {
    root.inTheMidleOfTransaction = true
    parkAndOpen(function () {
        Globals.popupGeneric("sendPassword", {
            "query": { "delegatingAction": init.delegatingAction, "delegating": true, "transfering": init.transfering,
                       "isNFT": init.isNFT, "publicAddress": queryAddress },
            "queryAddress": queryAddress,
            "queryDisplayAddress": queryDisplayAddress
        })
    })
}
function trx_d11_showDetails(txData) {}
function clearTxParams(force) {}
// END exchange-branch stand-ins
