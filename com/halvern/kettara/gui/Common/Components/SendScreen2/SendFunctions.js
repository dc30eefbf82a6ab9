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

// Whether the fee calculator's levels came from a fee answer. While they are on their way, and after
// a failed fee request with no good answer before it, they are zero, and no fee can be compared
// with them.
function feeLevelsKnown() {
    if (feeMapCalculator.feeLevelsAwaited)
        return false
    var failed = feeMapCalculator.feeHasError || KtCurrencies.feeFetchFailed(Globals.selectedWalletType)
    return !failed || !feeMapCalculator.high.isZero
}

// The refusal of the fee the form holds, "" when it may go on. A fixed fee is not the user's and a
// Polkadot tip may be zero: neither is refused here. Where the user pays a price for the fee (the
// EVM networks, the Bitcoin family), no transaction goes on with a fee that nobody chose:
// - while the network's levels are on their way and no fee of the user's own is asked for, the
//   form waits for them;
// - a fee of zero, or a fee field left empty, is no fee (elsewhere only after a failed fee
//   request, when the form asks for the user's own fee);
// - a speed-up pays at least the least replacement of the transaction it replaces.
function feeRefusal() {
    if (!Globals.selectedWalletHasFee || Globals.selectedWalletFeeType === KtInfo.FT_Fixed
            || Globals.selectedWallletBaseType === KtInfo.BT_polkadot)
        return ""
    var priced = KtCurrencies.feeIsUserPrice(Globals.selectedWalletType)
    var typed = transactionCostField.visible
    if (priced && !typed && feeMapCalculator.feeLevelsAwaited)
        return init.hasGas ? Titles.gasPricesAwaitedTitle : Titles.feesAwaitedTitle
    var none = vars.transactionCost.isZero || (typed && transactionCostField.getLength() === 0)
    if (none && (priced || (typed && feeMapCalculator.feeHasError))) {
        if (feeMapCalculator.feeHasError)
            return init.hasGas ? Titles.gasPriceMissingTitle : Titles.feeMissingTitle
        return init.hasGas ? Titles.gasPriceZeroTitle : Titles.feeZeroTitle
    }
    if (init.isSpeedup) {
        var least = Functions.speedupMinimumFee()
        if (KtApplication.compare256(vars.transactionCost.number, least) < 0)
            return Titles.speedUpBelowPendingTitle.arg(feeText(least)).arg(feeUnit())
    }
    return ""
}

// A fee in the unit the fee field takes: Gwei on the gas networks, else the coin that pays it.
function feeText(amount) {
    feeUnits.multiplier = init.hasGwei ? Globals.gweiMultiplier.number : transactionFeeSliderElement.trxSliderValue.multiplier
    feeUnits.number = amount
    return feeUnits.string
}

function feeUnit() {
    if (init.hasGwei)
        return "Gwei"
    return init.isToken ? Globals.selectedWalletParentWalletTicker : init.ticker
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
    var refusal = feeRefusal()
    if (refusal !== "") {
        if (transactionCostField.visible)
            fieldError(transactionCostField, refusal)
        else
            refuse(refusal)
        return false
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

// Step 3: the model's own check of the planned transaction (KtTransactions::checkTransaction): a
// fixed fee must be the network's, and on a network with a minimum account balance a destination
// without an account must get at least that (whether it has one is asked of the library).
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
        // Both amounts are in millionths of the fiat currency. A fee whose value is not known is
        // above nothing; one that is known says it beside a send whose own value is not known.
        var fee = vars.totalFeeAmountActualFiatKtValue
        if (fee.isValid && KtApplication.compare256(fee.number, AppSettings.feeWarningAmt.number) > 0) {
            confirmAside({
                "titleText": Titles.highFeeTitle,
                "bodyText": (vars.totalAmtActualFiatKtValue.isValid ? Titles.feeProceedTitle : Titles.feeProceedUnknownValueTitle)
                            .arg(Globals.escapedPlainText(fee.stringNullFiatFormatted))
            }, function () {
                root.inTheMidleOfTransaction = true
                trx_4_lowhighfee()
            })
            return
        }
        trx_4_lowhighfee()
    })
}

// Step 5: a fee rate outside the fee calculator's low and high levels; without levels from a fee
// answer no fee is above them.
function trx_4_lowhighfee() {
    guard("trx_4_lowhighfee", "17", function () {
        Globals.logIfDebug("trx_4 reached")
        if (Globals.isTron) {
            trx_5_exchangeCreateTransaction()
            return
        }
        root.inTheMidleOfTransaction = true
        var tooLow = KtApplication.compare256(vars.transactionCost.number, feeMapCalculator.low.number) === -1
        var tooHigh = feeLevelsKnown() && KtApplication.compare256(vars.transactionCost.number, feeMapCalculator.high.number) === 1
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
        "exchangeFeeTotalFiat": hasFee ? Globals.escapedPlainText(vars.totalFeeAmountActualFiatKtValue.stringNullFiatFormatted) : "",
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
            sendCompleted()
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
                    sendCompleted()
                },
                "closeCallback": function () { sendCompleted() }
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

// The popup that stays on screen while the device or the network works (the details while the
// device asks, then "Sending"): the request's handle, which hides it whether it is up or queued.
var unclosableRequest = null

// Runs a step's work from a popup's or an answer's callback: the guard aborts a failure itself,
// and nothing above the callback could use the raised error.
function fromCallback(name, number, work) {
    try {
        guard(name, number, work)
    } catch (e) {
        Globals.logIfDebug(String(e))
    }
}

// The popup that is up while the device or the network works.
function holdUnclosable(request, popupName) {
    unclosableRequest = request ? request : null
    var popup = Globals.popups ? Globals.popups[popupName] : null
    formButtons.unclosablePopup = request && popup ? popup : null
}

// Hides the working popup, then runs next; without one, next runs once the dialog has gone (the
// send button's checking state ended first unless keepChecking).
function afterUnclosable(next, keepChecking) {
    var request = unclosableRequest
    unclosableRequest = null
    formButtons.unclosablePopup = null
    if (request) {
        request.hide(next, true)
        return
    }
    if (keepChecking !== true)
        stopCheckingTX()
    root.hide(next, true)
}

// Whether the exchange offer's time is up (never outside exchanges).
function offerExpired() {
    var until = sendButton.trx_5_exchangeValidUntil
    if (until === undefined || until === null || until === "")
        return false
    var end = new Date(until).getTime()
    return !isNaN(end) && Date.now() > end
}

// The exchange transaction handed to signing and sending: zero outside exchanges.
function exchangeTransactionId() {
    var id = sendButton.trx_5_exchangeTXID
    return id === undefined || id === null || id === 0 ? Globals.zero.number : id
}

function isExchangeDialog() {
    return root.dialogType === PopupSend3.DialogType.Exchange
}

// Aborts the transaction and ends the in-transaction state with it, so that the dialog is set up
// afresh when it opens next.
function abortFlow() {
    Functions.abortTransaction()
    root.inTheMidleOfTransaction = false
}

// Step 9: the wallet password.
function trx_a8_getPassword() {
    guard("trx_a8_getPassword", "20", function () {
        Globals.logIfDebug("trx_a8 reached")
        root.inTheMidleOfTransaction = true
        var asked = attempt()
        var config = {
            "query": {
                "delegatingAction": init.delegatingAction,
                "delegating": true,
                "transfering": init.transfering,
                "isNFT": init.isNFT,
                "isSpeedup": init.isSpeedup === true,
                "publicAddress": queryAddress
            },
            "queryAddress": queryAddress,
            "queryDisplayAddress": queryDisplayAddress,
            "confirmCallback": function (typed, stored) {
                if (!isCurrent(asked))
                    return
                var password = typed === undefined || typed === null ? "" : String(typed)
                var remembered = stored === undefined || stored === null ? "" : String(stored)
                sendButton.updateBiometryStoredPass = password !== remembered
                sendButton.trx_a8_password = password
                fromCallback("trx_a8_getPassword", "20", function () { trx_b8_checkForTokens() })
            },
            "closeCallback": function () {
                if (isCurrent(asked))
                    backToForm()
            }
        }
        parkAndOpen(function () { Globals.popupGeneric("sendPassword", config) })
    })
}

// Whether the source address holds a token with a balance.
function holdsTokens() {
    var rows = Globals.findTokenWallets(Globals.selectedWalletParentWalletType, queryAddress)
    for (var i = 0; i < rows.length; ++i) {
        var full = KtWallets.dataFromRow(rows[i], "fullAmount")
        if (full === undefined || full === null)
            continue
        vars.tokenBalance.number = full
        if (KtApplication.compare256(vars.tokenBalance.number, Globals.zero.number) !== 0)
            return true
    }
    return false
}

// Step 10: a send that empties a wallet holding tokens leaves nothing for their fees.
function trx_b8_checkForTokens() {
    guard("trx_b8_checkForTokens", "21a", function () {
        Globals.logIfDebug("trx_b8 reached")
        root.inTheMidleOfTransaction = true
        if (Globals.isToken || !holdsTokens()) {
            trx_b9_generateTransaction()
            return
        }
        if (KtApplication.compare256(vars.totalAmountWithFee.number, vars.queryAmountConvert.number) === 0) {
            confirmAside({ "titleText": Titles.warningTitle, "bodyText": Titles.containsTokensWarning }, function () {
                fromCallback("trx_b8_checkForTokens", "21a", function () { trx_b9_generateTransaction() })
            })
            return
        }
        trx_b9_generateTransaction()
    })
}

// The destination of the transaction: the exchange's deposit address when there is one.
function destinationForTransaction() {
    var deposit = sendButton.trx_5_exchangeDestinationAddr
    return deposit !== undefined && deposit !== null && String(deposit) !== "" ? String(deposit) : String(destinationAddress)
}

function givenText(value) {
    return value !== undefined && value !== null && String(value) !== ""
}

// The memo of the memo chains: the exchange's when it gave one, else the tag field's text.
function memoForTransaction() {
    return givenText(sendButton.trx_5_xDstId) ? String(sendButton.trx_5_xDstId) : String(destinationTagField.value)
}

function rippleTagForTransaction() {
    return givenText(sendButton.trx_5_exchangeDestinationId) ? String(sendButton.trx_5_exchangeDestinationId)
                                                             : String(destinationTagField.value)
}

function ethereumCall(transfering) {
    if (transfering === "APPROVE")
        return KtInfo.ETHC_Approve
    if (transfering === "TRANSFER")
        return KtInfo.ETHC_TransferOut
    return KtInfo.ETHC_None
}

// Writes the values into the parameter object, property by property.
function assign(target, values) {
    for (var key in values)
        target[key] = values[key]
}

// Fills the parameter object of the selected chain family (all but Cardano's).
function fillChainParameters(destination, amount, fee) {
    var p = KtTransactionParameters
    var plain = { "destination": destination, "amount": amount }
    if (Globals.isBitcoin) {
        assign(p.bitcoin, plain)
        assign(p.bitcoin, { "fee": fee, "changeAddress": returnAddress })
    } else if (Globals.isEthereumLike) {
        var eth = p.ethereum
        assign(eth, plain)
        assign(eth, { "gasPrice": fee, "gasLimit": vars.feeCount128.number })
        if (init.transfering)
            eth.callFunction = ethereumCall(init.transfering)
        if (init.isNFT) {
            eth.amount = init.walletConnect ? tokenIDValueWC.number : tokenIDValue.number
            eth.callFunction = KtInfo.ETHC_SafeTransferFrom
            if (!init.walletConnect)
                eth.currencyAddress = query.contractAddress
        }
    } else if (Globals.isRipple) {
        assign(p.ripple, plain)
        assign(p.ripple, { "fee": fee, "destinationTag": rippleTagForTransaction() })
    } else if (Globals.isStellar) {
        assign(p.stellar, plain)
        assign(p.stellar, { "fee": fee, "memo": memoForTransaction() })
    } else if (Globals.isBNB) {
        assign(p.bnb, plain)
        p.bnb.memo = memoForTransaction()
        if (init.transfering)
            p.bnb.callFunction = init.transfering === "TRANSFER" ? KtInfo.BNBC_TransferOut : KtInfo.BNBC_Unknown
    } else if (Globals.isTron) {
        assign(p.tron, plain)
    } else if (Globals.isEOS) {
        assign(p.eos, plain)
        p.eos.memo = memoForTransaction()
    } else if (Globals.isPolkadot) {
        assign(p.polkadot, plain)
        p.polkadot.tip = fee
    } else if (Globals.isSolana) {
        var sol = p.solana
        assign(sol, plain)
        sol.amount = init.isNFT ? Globals.one.number : amount
        sol.createAccount = vars.solanaCreateAccount === true
        if (init.isNFT) {
            assign(sol, { "multiplier": Globals.one.number, "currencyAddress": query.tokenId, "currencyTicker": "" })
            sendButton.skipAutoParameters = true
        }
    } else if (Globals.isCryptoOrg) {
        assign(p.cryptoOrg, plain)
        assign(p.cryptoOrg, { "gasPrice": fee, "memo": memoForTransaction() })
    }
}

// The key of a special representative kind (abstain, no confidence, none) of the currency.
function representativeKey(kind) {
    var currency = Globals.findCurrency(Globals.selectedWalletType)
    var reps = currency ? currency.delegatedRepData : null
    return reps ? reps.delegatedRepresentative(kind) : ""
}

// A delegating Cardano dialog (staking, governance, unregistering). Returns true when the
// transaction is to be generated.
function fillCardanoStaking(cardano) {
    Globals.logIfDebug("CARDANO STAKE POOL ACTIONS START")
    cardano.destination = queryAddress
    var row = KtWallets.findAddress(Globals.selectedWalletType, queryAddress)
    var available = row >= 0 ? KtWallets.dataFromRow(row, "availableAmount") : undefined
    var extra = row >= 0 ? KtWallets.dataFromRow(row, "extraBalances") : undefined
    extra = extra ? extra : {}
    var registered = extra.registered === true || extra.registered === "true"
    var vote = extra.delegatedRepresentativeType
    var noVote = vote === undefined || vote === null || Number(vote) === KtInfo.DRT_None
            || String(vote) === representativeKey(KtInfo.DRT_None)
    var action = init.delegatingAction
    var abortUnlessWalletConnect = function () {
        if (!init.walletConnect)
            Functions.abortTransaction()
        return false
    }
    var castAbstainWithoutVote = function () {
        if (noVote) {
            cardano.delegation = cardano.delegation | KtInfo.DT_DelegateRep
            cardano.delegatedRep = representativeKey(KtInfo.DRT_Abstain)
        }
    }
    if (action === "abstain" || action === "noConfidenceVote" || action === "dRep") {
        cardano.delegation = cardano.delegation | KtInfo.DT_DelegateRep
        cardano.delegatedRep = action === "abstain" ? representativeKey(KtInfo.DRT_Abstain)
                             : action === "noConfidenceVote" ? representativeKey(KtInfo.DRT_NoConfidence)
                             : String(query.delegatedRepresentative)
        return true
    }
    if (action === "delegating") {
        cardano.poolHash = query.PoolHash
        if (registered) {
            Globals.logIfDebug("CARDANO DELEGATE START")
            cardano.delegation = KtInfo.DT_Delegate
            castAbstainWithoutVote()
            depositField.visible = false
            return true
        }
        var balance = available === undefined || available === null ? Globals.zero.number : available
        if (KtApplication.compare256(balance, Globals.selectedWalletKeyDeposit) < 0) {
            Globals.logIfDebug("ERROR: balance<keyDeposit")
            Globals.popupAlert({ "titleText": Titles.errorTitle, "bodyText": Titles.amountTooLowTitle })
            Functions.abortTransaction()
            return false
        }
        cardano.delegation = KtInfo.DT_Delegate | KtInfo.DT_Register
        castAbstainWithoutVote()
        depositField.visible = true
        return true
    }
    // The withdrawal dialog takes the rewards to the wallet itself.
    if (action === "withdraw") {
        cardano.withdrawAmount = vars.rewardAmt.number
        cardano.delegation = KtInfo.DT_Withdraw
        return true
    }
    if (action === "unregister") {
        if (!registered) {
            Globals.logIfDebug("BYE BYE, not registered!!")
            return abortUnlessWalletConnect()
        }
        Globals.logIfDebug("CARDANO UNREGISTER START")
        cardano.destination = queryAddress
        cardano.delegation = KtInfo.DT_Unregister
        amtField.value = vars.selectedWalletKeyDeposit.string
        return true
    }
    return abortUnlessWalletConnect()
}

// A Cardano dialog. Returns true when the transaction is to be generated now.
function fillCardano(destination, amount, fee) {
    var cardano = KtTransactionParameters.cardano
    cardano.destination = destination
    cardano.amount = Globals.zero.number
    cardano.fee = fee
    cardano.ttl = Number(init.ttl) * 60
    cardano.changeAddress = returnAddress
    if (init.isNFT) {
        cardano.multiplier = Globals.one.number
        cardano.currencyAddress = String(query.contractAddress) + String(query.tokenId)
        cardano.currencyTicker = ""
        sendButton.skipAutoParameters = true
    }
    if (init.delegating)
        return fillCardanoStaking(cardano)
    cardano.destination = destination
    cardano.amount = init.isNFT ? Globals.one.number : amount
    cardano.fee = fee
    cardano.ttl = Number(init.ttl) * 60
    if (init.delegatingAction === "fixByron")
        cardano.delegation = KtInfo.DT_FixByron
    if (useRewards.checked || init.delegatingAction === "withdraw") {
        cardano.withdrawAmount = vars.rewardAmt.number
        cardano.delegation = KtInfo.DT_Withdraw
        return true
    }
    if (vars.cardanoMinCheck.stop()) {
        var asked = attempt()
        Globals.popupConfirm({
            "titleText": Titles.rewardNotice,
            "bodyText": Titles.rewardNoticeText,
            "contextualHelpUrl": Globals.webHost + "/ktapplink/cardano_staking.html",
            "confirmCallback": function () {
                if (isCurrent(asked))
                    fromCallback("trx_b9_generateTransaction", "21b", function () { trx_b9a_generateTransaction() })
            },
            "closeCallback": function () {
                if (isCurrent(asked))
                    Functions.abortTransaction()
            }
        })
        return false
    }
    return true
}

// Step 11: the chain's transaction parameters from the form (and the exchange's deposit).
function trx_b9_generateTransaction() {
    guard("trx_b9_generateTransaction", "21b", function () {
        Globals.logIfDebug("trx_b9 reached")
        Globals.clearEOSTransaction()
        var destination = destinationForTransaction()
        var amount = vars.sendAmtSubtracted.number
        var fee = vars.transactionCost.number
        if (Globals.isCardano) {
            if (!fillCardano(destination, amount, fee))
                return
        } else {
            fillChainParameters(destination, amount, fee)
        }
        trx_b9a_generateTransaction()
    })
}

// A parameter object's properties as JSON, amounts as decimal text.
function parametersJson(object) {
    var shown = {}
    try {
        var names = Object.keys(JSON.parse(JSON.stringify(object)))
        for (var i = 0; i < names.length; ++i) {
            var value = object[names[i]]
            var isAmount = value !== null && typeof value === "object" && value.toString().indexOf("KtAmount") === 0
            shown[names[i]] = isAmount ? KtApplication.amountToString(value, 10) : value
        }
        return JSON.stringify(shown)
    } catch (e) {
        return String(object)
    }
}

// The filled parameter object of the selected chain as JSON, for the debug console.
function parametersTrace() {
    var p = KtTransactionParameters
    var base = KtApplication.baseType(Globals.selectedWalletType)
    var named = [[KtInfo.BT_polkadot, "POLKADOT", p.polkadot], [KtInfo.BT_cardano, "CARDANO", p.cardano],
                 [KtInfo.BT_solana, "SOLANA", p.solana], [KtInfo.BT_ethereum, "ETH", p.ethereum],
                 [KtInfo.BT_ethereumCustom, "ETH", p.ethereum], [KtInfo.BT_cryptoOrg, "CRYPTOORG", p.cryptoOrg],
                 [KtInfo.BT_tron, "TRON", p.tron], [KtInfo.BT_bnb, "BNB", p.bnb]]
    for (var i = 0; i < named.length; ++i) {
        if (named[i][0] === base) {
            return "KtTransactionParameters " + named[i][1] + " =" + parametersJson(named[i][2])
        }
    }
    return ""
}

// The fee rate the generated transaction uses, by the answer's family; false for the families
// without one.
function takeActualFeeRate(walletType) {
    var p = KtTransactionParameters
    var base = KtApplication.baseType(walletType)
    var rate = null
    if (base === KtInfo.BT_bitcoin)
        rate = p.bitcoin.fee
    else if (base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom)
        rate = p.ethereum.gasPrice
    else if (base === KtInfo.BT_ripple)
        rate = p.ripple.fee
    else if (base === KtInfo.BT_stellar)
        rate = p.stellar.fee
    else if (base === KtInfo.BT_cardano)
        rate = p.cardano.fee
    else if (base === KtInfo.BT_polkadot)
        rate = vars.transactionCost.number
    else if (base === KtInfo.BT_cryptoOrg)
        rate = p.cryptoOrg.gasPrice
    if (rate === null)
        return
    vars.actualFeeRate.number = rate
    vars.actualFeeRate.isSet = true
}

// The alert of a failed answer (generation or signing): critical, without buttons and not to be
// dismissed, when the device's answer failed verification.
function failureAlert(err, context, extra) {
    var critical = Number(err) === KtInfo.EC_INVALID_SIGNATURE
    var config = {
        "titleText": Titles.errorTitle,
        "bodyText": Globals.parseError(err, context),
        "inverted": critical,
        "noButtons": critical,
        "closable": !critical
    }
    for (var key in extra)
        config[key] = extra[key]
    return config
}

// Step 12: the unsigned transaction, built by the library from the parameters.
function trx_b9a_generateTransaction() {
    guard("trx_b9a_generateTransaction", "21c", function () {
        Globals.logIfDebug("trx_b9a reached")
        Globals.logIfDebug("*** GENERATING TRANSACTION ***")
        Globals.logIfDebug("Globals.selectedDevice=" + Globals.selectedDevice)
        Globals.logIfDebug("Globals.selectedWalletType=" + Globals.selectedWalletType)
        Globals.logIfDebug("queryAddress=" + queryAddress)
        if (!Globals.isRelease) {
            var trace = parametersTrace()
            if (trace !== "")
                Globals.logIfDebug(trace)
        }
        Globals.logIfDebug("*** END TRANSACTION ***")
        Globals.logIfDebug("STARTING generateUnsignedTransaction!")
        var asked = attempt()
        var replaced = init.isSpeedup && query ? String(query.txHash) : ""
        Globals.transactionGenerator.generateUnsignedTransaction(Globals.selectedDevice, Globals.selectedWalletType, queryAddress,
                                                                 replaced, function (err, device, walletType, data, source) {
            Globals.logIfDebug("trx_b9 cb reached")
            if (!isCurrent(asked))
                return
            unsignedTransactionGenerated(err, walletType, data, source)
        }, sendButton.skipAutoParameters)
    })
}

function unsignedTransactionGenerated(err, walletType, data, source) {
    if (offerExpired()) {
        Globals.logIfDebug("trx timeout")
        stopCheckingTX()
        clearTxParams()
        root.inTheMidleOfTransaction = false
        Functions.abortTransaction()
        Globals.popupAlert({ "titleText": Titles.errorTitle, "bodyText": Titles.transactionTimedOutTitle })
        return
    }
    if (Number(err) === KtInfo.EC_NO_ERROR) {
        if (walletType != Globals.selectedWalletType || source !== queryAddress)
            return
        takeActualFeeRate(walletType)
        fromCallback("trx_b9a_generateTransaction", "21c", function () { trx_c10_confirmExchangeDetails(data) })
        return
    }
    Globals.logIfDebug("trx b9 err")
    // A WalletConnect request's form comes back once the alert is confirmed; any other send is
    // over: its parameters go, and the alert leaves nothing of the dialog up or waiting, so the
    // next send opens a form of its own.
    var again = init.walletConnect ? {
        "confirmCallback": function () {
            root.show(false, function () { root.forceVisible = true })
        }
    } : {}
    var config = failureAlert(err, "onUnsignedTransactionGenerated", again)
    // The transaction to replace is known neither to the list nor any more to the server.
    if (init.isSpeedup && Number(err) === KtInfo.EC_RECORD_NOT_FOUND)
        config.bodyText = Titles.speedUpNotFoundTitle
    afterUnclosable(function () {
        Globals.popupAlert(config)
        if (!init.walletConnect) {
            stopCheckingTX()
            clearTxParams()
            Functions.abortTransaction()
        }
    }, init.walletConnect)
}

// The query of the details shown while the device asks the user to confirm.
function detailsQuery() {
    var hasFee = Globals.selectedWalletHasFee
    var nftId = init.walletConnect ? tokenIDValueWC.hexString : tokenIDValue.hexString
    return {
        "queryDisplayAddress": queryDisplayAddress,
        "fromUserData": Globals.findUserData(queryDisplayAddress, root.selectedWalletType),
        "isExchange": init.isExchange,
        "exchangeReceiveAddress": sendButton.trx_5_exchangeDestinationAddr,
        "exchangeKYCRequired": sendButton.trx_5_exchangeKYCRequired,
        "exchangeExpirationTime": sendButton.trx_5_exchangeValidUntil,
        "exchangeKYCAddress": sendButton.trx_5_exchangeKYCAddress,
        "exchangeHumanName": query ? query.exchangeNameReadable : undefined,
        "exchangeTargetCurrencyTicker": KtCurrencies.dataFromRow(vars.currencyIndex, "shortName"),
        "exchangeIsFixed": query ? query.exchangeOfferType === KtInfo.EOT_Fixed : false,
        "exchangeToAmountStringFormatted": trx_5_exchangeToAmountKtValue.string,
        "exchangeID": query ? query.exchangeId : undefined,
        "destinationUserData": Globals.findUserData(destinationAddress, vars.destinationWalletType),
        "exchangeFeeTotal": hasFee ? vars.totalTransactionFee.string + " " + Globals.selectedWalletParentWalletTicker : "",
        "exchangeFeeTotalFiat": hasFee ? Globals.escapedPlainText(vars.totalFeeAmountActualFiatKtValue.stringNullFiatFormatted) : "",
        "destinationAddress": Globals.decorateAddress(destinationAddress, false, vars.destinationWalletType),
        "generateTokenFor": vars.solanaCreateAccount ? destinationAddress : "",
        "solanaCreateAccount": vars.solanaCreateAccount,
        "hasMemo": init.hasMemo,
        "hasDestinationTag": init.hasDestinationTag,
        "isToken": init.isToken,
        "hasGas": init.hasGas,
        "isCustomToken": init.isCustomToken,
        "registerAddress": init.registerAddress,
        "delegatingAction": init.delegatingAction,
        "transfering": init.transfering,
        "walletConnect": init.walletConnect,
        "ticker": init.ticker,
        "isNFT": init.isNFT,
        "destinationAddressUnresolved": init.destinationAddressUnresolved,
        "delegating": init.delegating,
        "destinationTag": destinationTagField.value,
        "sendAmtSubtractedMinFormattted": vars.sendAmtSubtracted.stringMinFormatted,
        "isEthereum": Globals.isEthereumLike,
        "gweiCostString": init.hasGas ? vars.gweiCost.string : vars.transactionCost.stringMultiplied,
        "feeIsZero": !hasFee,
        "willCreateAccount": vars.willCreateAccount,
        "transactionFeeCountString": vars.transactionFeeCount.stringMultiplied,
        "actionRequired": isExchangeDialog(),
        "poolInfo": query && query.poolID ? query.poolID : "",
        "rewardAmt": vars.rewardAmt.string,
        "transferingToNetworkName": query ? query.sendToNwtworkName : undefined,
        "targetWalletTicker": Globals.selectedWalletParentWalletTicker,
        "hasFixedFee": Globals.selectedWalletFeeType === KtInfo.FT_Fixed,
        "totalTransactionFee": vars.totalTransactionFee.stringMinFormatted,
        "extraWarning": vars.extraWarning,
        "relayFee": vars.relayFee.stringMinFormatted,
        "cardanoTokenFee": vars.cardanoTokenFee.stringMinFormatted,
        "toTypeExchange": sendButton.trx_5_exchangetoTypeExchange,
        "fromTypeExchange": sendButton.trx_5_exchangefromTypeExchange,
        "nftTokenAddress": nftId,
        "nftContractAddress": KtTransactionParameters.ethereum.currencyAddress,
        "delegatedRepresentative": query && query.delegatedRepresentative ? query.delegatedRepresentative : "",
        "drepId": query && query.drepId ? query.drepId : ""
    }
}

// Step 14: the transaction's details stay on screen while the device asks the user.
function trx_d11_showDetails(txData) {
    guard("trx_d11_showDetails", "23", function () {
        Globals.logIfDebug("trx_d11 reached")
        if (useRewards.checked) {
            init.delegating = "delegating"
            init.delegatingAction = "withdraw"
        }
        var asked = attempt()
        var request = Globals.popupGeneric("sendDetails", {
            "inverted": true,
            "closable": false,
            "noButtons": true,
            "query": detailsQuery(),
            // Runs only when the popup closes itself at the exchange offer's expiry.
            "closeCallback": function () {
                if (!isCurrent(asked))
                    return
                unclosableRequest = null
                formButtons.unclosablePopup = null
                root.inTheMidleOfTransaction = false
                root.forceVisible = true
                root.visible = false
                KtDevices.terminateCurrentAction(Globals.selectedDevice)
                Globals.popupAlert({ "titleText": Titles.errorTitle, "bodyText": Titles.transactionTimedOutTitle })
            }
        })
        holdUnclosable(request, "sendDetails")
    })
    trx_e12_signTransaction(txData)
}

// Step 15: the device signs; the password goes with the request and is kept no longer.
function trx_e12_signTransaction(txData) {
    guard("trx_e12_signTransaction", "24", function () {
        Globals.logIfDebug("trx_e11 reached")
        Globals.logIfDebug("*** SIGN TRANSACTION DATA ***")
        var asked = attempt()
        var mode = Handlers.storeMode()
        // The typed password is kept past the request only when it is to be remembered.
        var remember = sendButton.updateBiometryStoredPass && mode !== 0 ? sendButton.trx_a8_password : ""
        var password = sendButton.trx_a8_password
        sendButton.trx_a8_password = ""
        try {
            Globals.transactionGenerator.signTransaction(Globals.selectedDevice, Globals.selectedWalletType, txData,
                                                         sendButton.queryAddress, password, exchangeTransactionId(),
                                                         function (err, device, walletType, data, source) {
                var kept = remember
                remember = ""
                Globals.logIfDebug("trx_e11 cb reached")
                if (offerExpired()) {
                    Globals.logIfDebug("trx timeout")
                    return
                }
                if (!isCurrent(asked))
                    return
                transactionSigned(err, walletType, data, source, kept, mode)
            })
        } finally {
            password = ""
        }
    })
}

function transactionSigned(err, walletType, data, source, kept, mode) {
    if (Number(err) === KtInfo.EC_NO_ERROR) {
        if (walletType != Globals.selectedWalletType || source !== queryAddress)
            return
        if (sendButton.updateBiometryStoredPass) {
            Globals.logIfDebug("Updating biometric pass")
            if (Handlers.availabilityBio && kept !== "")
                Handlers.biometrySavePassword(Globals.selectedDevice, Globals.selectedWalletType, queryAddress, kept, mode === 1)
        }
        kept = ""
        if (init.walletConnect) {
            Globals.logIfDebug("WC is active...")
            var request = unclosableRequest
            unclosableRequest = null
            formButtons.unclosablePopup = null
            // The details panel may end its hiding after this dialog's own: it then starts what
            // waits (the WalletConnect dialog's return, queued while the panel was still up),
            // which would otherwise wait for ever.
            if (request)
                request.hide(function () {}, false)
            Globals.finnishWCTransaction(root.selectedWalletType, data)
            Globals.logIfDebug("WalletConnect transaction handed over")
            stopCheckingTX()
            Functions.abortTransaction()
            root.actionConfirm()
            return
        }
        Globals.logIfDebug("CALL trx_f13_sendTransaction")
        fromCallback("trx_e12_signTransaction", "24", function () { trx_f13_sendTransaction(data) })
        return
    }
    Globals.logIfDebug("trx e11 err")
    if (init.walletConnect)
        Globals.cancelWalletConnectAction("send")
    var walletConnect = init.walletConnect
    var config = failureAlert(err, "onTransactionGenerated", {
        "anyCallback": function () {
            if (walletConnect) {
                Globals.showWalletConnectWindow(true)
                sendButton.btnDisabled = true
            }
        }
    })
    afterUnclosable(function () {
        Globals.popupAlert(config)
        abortFlow()
    }, walletConnect)
}

// What the broadcast's answer leads to.
function transactionSent(err, walletType) {
    var context = walletType == KtInfo.WT_eos ? "onTransactionSentEOS" : "onTransactionSent"
    var code = Number(err)
    var failed = function (title, text) {
        return function () {
            Globals.popupAlert({ "titleText": title, "bodyText": text })
            abortFlow()
        }
    }
    var outcome
    if (init.isSpeedup && code === KtInfo.EC_FILE_ALREADY_EXISTS)
        outcome = failed(Titles.infoTitle, Titles.speedUpNotPossibleTitle)
    else if (init.isSpeedup && code === KtInfo.EC_CANDIDATE_S2_INVALID)
        outcome = failed(Titles.errorTitle, Titles.sppedUpFeeTooLowTitle)
    else if (code !== KtInfo.EC_NO_ERROR)
        outcome = failed(Titles.errorTitle, Globals.parseError(err, context, KtTransactions.broadcastRefusal()))
    else
        outcome = function () { fromCallback("trx_f13_sendTransaction", "25", function () { trx_g14_kyc() }) }
    afterUnclosable(outcome)
}

// Step 16: the broadcast, behind "Sending".
function trx_f13_sendTransaction(signedTxData) {
    guard("trx_f13_sendTransaction", "25", function () {
        Globals.logIfDebug("trx_f13 reached")
        if (init.walletConnect) {
            root.inTheMidleOfTransaction = false
            Globals.logIfDebug("WalletConnect active, exiting sendTransaction!")
            return
        }
        var asked = attempt()
        var replaced = init.isSpeedup && query ? String(query.txHash) : ""
        var sending = function () {
            fromCallback("trx_f13_sendTransaction", "25", function () {
                var request = Globals.popupGeneric("alert", {
                    "closable": false,
                    "inverted": true,
                    "titleText": Titles.sendingTitle,
                    "bodyText": Titles.sendingToBlockchainTitle
                })
                holdUnclosable(request, "alert")
                Globals.logIfDebug("*** SEND TRANSACTION DATA ***")
                Globals.transactionGenerator.sendTransaction(Globals.selectedWalletType, signedTxData, exchangeTransactionId(), false,
                                                             replaced, function (err, walletType, data, testOnly) {
                    if (isCurrent(asked))
                        transactionSent(err, walletType)
                })
            })
        }
        if (unclosableRequest) {
            var details = unclosableRequest
            unclosableRequest = null
            formButtons.unclosablePopup = null
            details.hide(sending, true)
            return
        }
        Globals.logIfDebug("CALL sendTransaction()")
        sending()
    })
}

// The end of a successful send: the success alert, the dialog closed and its state forgotten,
// and the wallet list again when the send started from a wallet.
function sendCompleted() {
    Globals.popupAlert({ "titleText": Titles.successTitle, "bodyText": Titles.sendSuccessTitle })
    root.forceVisible = false
    root.visible = false
    clearTxParams(true)
    if (typeof root.closeSendAttempt === "function")
        root.closeSendAttempt()
    if (Globals.isWalletSelected) {
        Globals.isWalletSelected = false
        Globals.switchView("wallets")
    }
}

// Forgets the transaction being made (Functions.clearTxParams), hides the dialog and ends the
// in-transaction state. A WalletConnect request keeps its parameters (the web application gave
// them) unless forced.
function clearTxParams(force) {
    if (init.walletConnect && force !== true) {
        Globals.logIfDebug("clear tx params - SKIPPING - WalletConnect is active.")
        return
    }
    root.forceVisible = false
    root.visible = false
    Functions.clearTxParams(true)
    root.inTheMidleOfTransaction = false
}
