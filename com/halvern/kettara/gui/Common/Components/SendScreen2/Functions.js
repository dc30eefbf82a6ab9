// The send dialog's form functions: the fee map behind the fee calculator, the checks that mark bad
// amounts and fee inputs and enable or disable the send button, the send-all amount, the network
// fee, the gas-limit default and check, the Solana destination, the send-all label, the firmware
// feature tests and the clean-up of a transaction's parameters.
//
// Not a library script: each importing component has its own instance, which reaches the send
// dialog's objects (root, init, vars, feeMapCalculator, the fields and the send button) by name.
// The dialog's own properties are read through root, so that a component importing this file with
// properties of the same names (visible, query) still acts on the dialog. Globals, KtApplication,
// KtInfo and the other names of the module come from the importing document's imports.

function isZeroAmount(amount) {
    return KtApplication.compare256(amount, 0) === 0
}

function amountOf(n) {
    return KtApplication.add256(Globals.zero.number, n)
}

function showOn(fields, text) {
    for (var i = 0; i < fields.length; ++i)
        fields[i].showBadInput(text)
}

function hideOn(fields) {
    for (var i = 0; i < fields.length; ++i)
        fields[i].hideBadInput()
}

function disableSend(tooltip) {
    if (tooltip !== undefined)
        sendButton.btnDisabledTooltip = tooltip
    sendButton.btnDisabled = true
}

// The alert shown once a dialog that can send nothing has hidden itself.
function showAbortedAlert() {
    Globals.popupAlert({
        "titleText": qsTr("Transaction Aborted"),
        "bodyText": qsTr("No transaction will be possible because all funds are currently busy or not available.")
    })
}

// Called from the fee calculator's binding. The dialog state it sets is written without being read
// first: a property read here would become a dependency of the binding, and the write would then
// start the binding again while it is being evaluated (a binding loop).
function getFeeForAmount(device, wallet, addr, amt, refreshParam, wc) {
    try {
        if (!root.visible || !addr || !feeMapCalculator.hasUnspent)
            return {}
        var task = KtInfo.DT_None
        switch (init.delegatingAction) {
        case "withdraw":
            task = KtInfo.DT_Withdraw
            break
        case "delegating":
            task = KtInfo.DT_Delegate
            break
        case "unregister":
            task = KtInfo.DT_Unregister
            break
        case "fixByron":
            task = KtInfo.DT_FixByron
            break
        }
        if (typeof useRewards !== "undefined" && useRewards && useRewards.checked)
            task = KtInfo.DT_Withdraw
        var amount = (init.walletConnect || init.transfering === "APPROVE")
                ? Globals.zero.number
                : KtApplication.min256(amt, vars.maxAmountKtValue.number)
        var map = KtTransactions.feeForAmount(device, wallet, addr, amount, task)
        if (wc)
            return map
        if (vars.maxAmountKtValue.isZero || vars.maxAmountKtValue.isNegative || !map["valid"]) {
            root.hideAsSoonAsVisible = true
            root.forceVisible = true
            root.hideFunction = showAbortedAlert
            return undefined
        }
        // A failed fee request's warning stays until the next successful fee answer clears it:
        // the levels computed here are the ones of the last good answer.
        var networkHigh = map["high"]
        if (init.isSpeedup)
            map["low"] = speedupMinimumFee()
        // Dogecoin: at least one coin.
        if (Globals.selectedWalletType === KtInfo.WT_dogeCoin && KtApplication.compare256(map["low"], 100000000) < 0)
            map["low"] = amountOf(100000000)
        orderedLevels(map)
        if (init.isSpeedup)
            spreadSpeedupLevels(map, networkHigh)
        if (Globals.selectedWallletBaseType === KtInfo.BT_polkadot)
            return map
        var extra = Globals.zero.number
        if (map["base"] !== undefined && !isZeroAmount(map["base"]))
            extra = map["base"]
        else if (map["baseNFTFee"] !== undefined && !isZeroAmount(map["baseNFTFee"]) && init.isNFT)
            extra = map["baseNFTFee"]
        if (KtApplication.compare256(vars.cardanoTokenFee.number, extra) !== 0)
            vars.cardanoTokenFee.number = extra
        return map
    } catch (e) {
        Globals.logIfDebug("ERROR #8: " + e)
        abortTransaction()
        throw new Error("ERROR: getFeeForAmount failed!")
    }
}

// The least fee a replacement of the pending transaction pays: a tenth more than it (rounded
// down), never the pending fee itself or less, and on a Bitcoin-family network at least what its
// nodes take for a replacement (the pending fee and their incremental rate for the replacement's
// size, at a higher rate than the pending one's).
function speedupMinimumFee() {
    var pending = vars.transactionCostMin.number
    var tenthMore = KtApplication.div256(KtApplication.mul256(pending, 11), 10)
    var above = KtApplication.add256(pending, 1)
    var least = KtApplication.compare256(tenthMore, above) < 0 ? above : tenthMore
    if (Globals.selectedWallletBaseType === KtInfo.BT_bitcoin && root.query && root.query.txHash) {
        var network = KtTransactions.speedupLeastFee(Globals.selectedDevice, Globals.selectedWalletType, String(root.query.txHash),
                                                     vars.sendAmtKtValue.number)
        if (KtApplication.compare256(network, least) > 0)
            least = network
    }
    return least
}

// The levels in order once every floor is applied (a speed-up's least replacement, Dogecoin's
// coin): Normal at least Low, High at least Normal.
function orderedLevels(map) {
    var raised = function (level, floor) {
        return map[level] === undefined || KtApplication.compare256(map[level], floor) < 0 ? floor : map[level]
    }
    map["recommended"] = raised("recommended", map["low"])
    map["high"] = raised("high", map["recommended"])
}

// A speed-up's levels once raised to the least replacement (Low): no two choices do the same. A
// Normal the raise put at Low lies midway between Low and High instead. When the network's High
// too lies at or below the least replacement there is one level only, the least replacement, and
// the map says so ("oneLevel"), for the form to give the reason.
function spreadSpeedupLevels(map, networkHigh) {
    var least = map["low"]
    map["oneLevel"] = networkHigh === undefined || KtApplication.compare256(networkHigh, least) <= 0
    if (map["oneLevel"]) {
        map["recommended"] = least
        map["high"] = least
        return
    }
    if (KtApplication.compare256(map["recommended"], least) <= 0)
        map["recommended"] = KtApplication.div256(KtApplication.add256(least, map["high"]), 2)
}

function firmwareBelow(bound) {
    try {
        return Globals.versionToInt(Globals.selectedDeviceVersion) < bound
    } catch (e) {
        return false
    }
}

// Firmware older than 1.2.6 has no destination tags or memos.
function destinationTagUnsupported() {
    return firmwareBelow(1002006)
}

// Firmware older than 1.5.0 cannot send to Bitcoin Cash script-hash addresses.
function pTypeUnsupported() {
    return firmwareBelow(1005000)
}

function clearTxParams(force) {
    try {
        if (init.walletConnect && force !== true) {
            // The parameters came from the web application.
            Globals.logIfDebug("clear tx params - SKIPPING - WalletConnect is active.")
            return
        }
        Globals.logIfDebug("clear tx params")
        sendButton.trx_a8_password = ""
        sendButton.trx_5_xDstId = undefined
        sendButton.trx_5_exchangeTXID = undefined
        sendButton.trx_5_exchangeDestinationAddr = undefined
        sendButton.trx_5_exchangeDestinationId = undefined
        sendButton.trx_5_exchangeKYCRequired = undefined
        sendButton.trx_5_exchangeValidUntil = undefined
        sendButton.trx_5_exchangeKYCAddress = undefined
        Globals.clearEOSTransaction()
        vars.actualFeeRate.number = Globals.zero.number
        vars.actualFeeRate.isSet = false
        KtTransactionParameters.resetAll()
    } catch (e) {
        Globals.logIfDebug("ERROR #9: " + e)
    }
}

function refreshBadAmtInput() {
    try {
        if (init.delegating) {
            if (init.delegatingAction === "delegating"
                    && vars.totalDelegationTransactionPrice.compare(vars.queryAmountConvert.number) === 1) {
                var deposit = qsTr("Cannot deposit %1 %2! Your balance is too low!").arg(vars.selectedWalletKeyDeposit.string).arg(Globals.selectedWalletTicker)
                disableSend()
                showOn([depositField, amtField, transactionFeeSliderElement], deposit)
                Globals.logIfDebug("Deposit balance too low: " + vars.totalDelegationTransactionPrice.string)
                return
            }
            hideOn([depositField, amtField, feeCountField, transactionFeeSliderElement])
            return
        }
        if (!root.isFullyShown || init.walletConnect)
            return
        var total = vars.totalAmountWithFee
        var notEnough = total.notEnough
        var tooMuch = total.tooMuch
        var feeOver = total.feeOver
        var s = ""
        if (init.isExchange && amtField.getLength() > 0) {
            if (KtApplication.compare256(minExchangeValue.number, vars.sendAmtKtValue.number) > 0)
                s = qsTr("The minimum amount is %1 %2").arg(minExchangeValue.string).arg(Globals.selectedWalletTicker)
            else if (KtApplication.compare256(maxExchangeValue.number, vars.sendAmtKtValue.number) < 0)
                s = qsTr("The maximum amount is %1 %2").arg(maxExchangeValue.string).arg(Globals.selectedWalletTicker)
            if (s !== "") {
                disableSend()
                hideOn([feeCountField, transactionFeeSliderElement])
                exchangeAmount.number64 = 0
                debounceTimer.stop()
                totalAmountContainerExchange.fetchingTxDetails = false
                amtField.showBadInput(s)
                return
            }
            if (vars.sendAmtKtValue.tooMuchForExchange) {
                amtField.showBadInput(qsTr("This amount is too high for this exchange pair."))
                disableSend()
                debounceTimer.stop()
                return
            }
        }
        var approval = init.transfering === "APPROVE"
        var minimumBalance = Globals.selectedWalletMinimumBalanceKtValue
        if ((tooMuch || notEnough) && !approval && !init.isNFT) {
            if (feeOver) {
                s = qsTr("Insufficient fee funds in parent wallet")
                showOn([transactionFeeSliderElement, transactionCostField], s)
                disableSend(s)
                Globals.logIfDebug(s)
                return
            }
            if (notEnough) {
                if (amtField.getLength() === 0)
                    return
                s = qsTr("Cannot send %1 %2, the minimum amount is %3 %2.").arg(vars.sendAmtKtValue.string).arg(init.ticker).arg(Globals.selectedWalletMimimumSendKtValue.string)
                amtField.showBadInput(s)
                disableSend(qsTr("Not enough funds for this transaction."))
                return
            }
            if (minimumBalance.isZero) {
                s = qsTr("You currently only have %1 %2 available to send from this wallet.").arg(vars.maxAmountKtValue.string).arg(init.ticker)
            } else if (init.isSpeedup) {
                amtField.showBadInput(qsTr("Insufficient funds for amount."))
                disableSend(qsTr("Not enough funds for this transaction due to higher speedup fees.\n\nLower the amount or put additional funds in this wallet."))
                return
            } else if (!amtField.checkboxValue) {
                amtField.showBadInput(qsTr("Insufficient funds for amount. %1 wallets need to reserve %2 %1.").arg(init.ticker).arg(minimumBalance.string))
                disableSend(qsTr("Not enough funds for this transaction."))
                return
            } else if (init.isExchange) {
                amtField.checkboxValue = false
                return
            }
            Globals.logIfDebug("NOT OK...")
            amtField.showBadInput(s)
            disableSend(s)
            return
        }
        if ((tooMuch || notEnough) && !approval && init.isNFT) {
            var fields = [amtField, feeCountField, transactionFeeSliderElement, transactionCostField]
            if (notEnough) {
                s = qsTr("Not enough funds for this transaction.")
                showOn([amtField, transactionFeeSliderElement, transactionCostField], s)
                disableSend(s)
                return
            }
            var tooltip = qsTr("Not enough funds for this transaction.")
            if (minimumBalance.isZero) {
                s = qsTr("You currently only have %1 %2 available to send from this wallet.").arg(vars.maxAmountKtValue.string).arg(init.ticker)
                tooltip = s
            } else if (init.isSpeedup) {
                s = qsTr("Insufficient funds for amount.")
                tooltip = qsTr("Not enough funds for this transaction due to higher speedup fees.")
            } else {
                s = qsTr("Insufficient funds for amount. %1 wallets need to reserve %2 %1.").arg(init.ticker).arg(minimumBalance.string)
            }
            showOn(fields, s)
            disableSend(tooltip)
            return
        }
        hideOn([amtField, feeCountField, transactionFeeSliderElement, transactionCostField])
        sendButton.btnDisabled = false
        vars.totalAmtActualFiatKtValue.update()
    } catch (e) {
        Globals.logIfDebug("ERROR #10: " + e)
        abortTransaction()
        throw new Error("ERROR: refreshBadAmtInput failed!")
    }
}

function containsWhitespace(str) {
    return /\s/.test(str)
}

// The most a send-all can put into the amount field, in send units.
function maxSendAmt() {
    if (init.isToken || Globals.isTron)
        return vars.maxAmountKtValue.number
    return vars.maxAmountKtValue.sub(vars.totalFeesWithExtras.number)
}

function tooLowForSendAll() {
    var text = qsTr("Total amount (including current fees) in this wallet is too low for transaction.")
    amtField.changeValueTo("0")
    amtField.showBadInput(text)
    disableSend(text)
    vars.sendAmtKtValue.reBind()
}

function refreshSendAllAmt(refreshCardano) {
    try {
        var app = KtApplication
        var max = vars.maxAmountKtValue
        if (init.isNFT) {
            if (!Globals.isCardano) {
                vars.sendAmtKtValue.number = tokenIDValue.number
                return
            }
            if (app.compare256(max.number, vars.totalTransactionFee.number) < 0)
                tooLowForSendAll()
            amtField.changeValueTo("0")
            return
        }
        if (!amtField.checkboxValue)
            return
        if (init.isToken) {
            amtField.changeValueTo(max.string)
            return
        }
        if (init.transfering === "APPROVE") {
            amtField.hideBadInput()
            return
        }
        if (max.isZero) {
            amtField.changeValueTo("0")
            vars.sendAmtKtValue.reBind()
            return
        }
        if (app.compare256(max.number, vars.totalTransactionFee.number) < 0) {
            if (Globals.isTron) {
                vars.totalTransactionFee.number = Globals.zero.number
                amtField.changeValueTo(max.string)
            } else {
                tooLowForSendAll()
            }
            return
        }
        var allowable = vars.allowableSendAmountKtValue
        allowable.number = maxSendAmt()
        var afterFee = max.sub(vars.totalTransactionFee.number)
        var noneLeft = allowable.isZero || app.isNegative256(afterFee) || app.compare256(afterFee, 0) === 0
        if (allowable.isNegative || max.isNegative || noneLeft) {
            if (allowable.isNegative)
                console.log("send-all amount below zero: " + allowable.string)
            if (noneLeft && !allowable.isNegative && !max.isNegative)
                vars.sendAmtKtValue.number = Globals.zero.number
            vars.totalAmountWithFee.preCheckOver = true
            amtField.changeValueTo("0")
            vars.sendAmtKtValue.reBind()
            return
        }
        vars.totalAmountWithFee.preCheckOver = false
        vars.sendAmtKtValue.number = maxSendAmt()
        amtField.changeValueTo(allowable.string)
        refreshBadAmtInput()
    } catch (e) {
        Globals.logIfDebug("ERROR #11: " + e)
        abortTransaction()
        throw new Error("ERROR: refreshSendAllAmt failed!")
    }
}

// The network fee of the transaction, in units of the coin that pays it.
function getTotalFee() {
    try {
        var app = KtApplication
        if (Globals.selectedWalletFeeType === KtInfo.FT_Fixed)
            return feeMapCalculator.recommended.number
        if (Globals.isTron)
            return Globals.zero.number
        if (init.transfering === "TRANSFER" && !vars.relayFee.isZero)
            return app.add256(app.mul256(vars.transactionFeeCount.number, vars.transactionCost.number), vars.relayFee.number)
        if (Globals.selectedWallletBaseType === KtInfo.BT_polkadot)
            return app.add256(vars.totalbaseFee.number, vars.transactionCost.number)
        return app.mul256(vars.transactionFeeCount.number, vars.transactionCost.number)
    } catch (e) {
        Globals.logIfDebug("ERROR #11: " + e)
        abortTransaction()
        throw new Error("ERROR: getTotalFee failed!")
    }
}

function abortTransaction() {
    Globals.logIfDebug("Abort transaction, clear tx.")
    if (typeof root.closeSendAttempt === "function")
        root.closeSendAttempt()
    root.forceVisible = false
    root.visible = false
    sendButton.checkingTX = false
    sendButton.btnDisabled = true
    sendButton.preparingTransaction = false
    clearTxParams()
}

// A Solana destination: the account whose existence the send checks (a token's account of the
// destination owner for a token send).
function solanaCheck(addrType) {
    try {
        if (addrType !== KtInfo.AT_Solana)
            return
        if (init.isToken) {
            var token = init.isNFT ? root.query.tokenId : Globals.findCurrency(Globals.selectedWalletType).currencyAddress
            vars.solanaTokenAddress = KtApplication.addressToType(Globals.selectedDevice, Globals.selectedWalletParentWalletType,
                                                                          toField.value, KtInfo.AT_SolanaToken, token)
            root.checkAddress = vars.solanaTokenAddress
        } else {
            vars.solanaTokenAddress = toField.value
            root.checkAddress = toField.value
        }
    } catch (e) {
        Globals.logIfDebug("ERROR #12: " + e)
        abortTransaction()
        throw new Error("ERROR: solanaCheck failed!")
    }
}

function sendAllText() {
    if (KtApplication.isMobile())
        return qsTr("ALL")
    if (init.isExchange)
        return qsTr("CONVERT ALL")
    if (init.transfering === "APPROVE")
        return qsTr("APPROVE ALL")
    if (init.transfering) {
        var base = Globals.selectedWallletBaseType
        if (init.isToken && (base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom))
            return qsTr("TRANSFER ALL (APPROVED)")
        return qsTr("TRANSFER ALL")
    }
    return qsTr("SEND ALL")
}

function setDefaultGasLimit() {
    try {
        var limit = function (text) {
            feeCountField.textOnActivate = text
            feeCountField.changeValueTo(text)
        }
        if (init.isNFT) {
            limit(Globals.isCardano ? "1" : "200000")
            return
        }
        if (init.transfering) {
            limit("150000")
            return
        }
        if (init.hasGas) {
            if (init.walletConnect && !vars.wcGasLimit.isZero) {
                limit(vars.wcGasLimit.stringMultiplied)
                return
            }
            if (init.walletConnect && init.isToken) {
                limit("200000")
                return
            }
            if (init.isSpeedup) {
                limit(vars.transactionFeeCount.stringMultiplied)
                return
            }
            if (init.isToken) {
                limit("150000")
                return
            }
            limit("21000")
        } else {
            limit("1")
        }
        refreshSendAllAmt()
        refreshBadAmtInput()
    } catch (e) {
        Globals.logIfDebug("ERROR #1: " + e)
        throw new Error("ERROR: INIT=>setDefaultGasLimit failed!")
    }
}

// Called by the gas-limit field on every change of its text.
function gasLimitCheck(value) {
    var text = value === undefined || value === null ? "" : String(value)
    var number = Number(text)
    if (!root.visible || !root.isWindowInitialized)
        return
    if (text === "" || isNaN(number)) {
        feeCountField.showBadInput(Titles.gasLimitEmptyTitle)
        disableSend(qsTr("Gas limit must not be empty, enter 21000 or more!"))
        return
    }
    if (number < 21000) {
        feeCountField.showBadInput(Titles.gasLimitTooLowTitle)
        disableSend(qsTr("Gas limit is too low!"))
        return
    }
    refreshSendAllAmt()
    refreshBadAmtInput()
    sendButton.btnDisabled = false
    feeCountField.hideBadInput()
}
