// The send sequence's destination-account step of the chains where an account must exist before
// it can receive: Solana coins, Solana tokens and NFTs, Tron and EOS. Each processor asks the
// transaction generator whether the destination exists and either goes on with the sequence (Send)
// or parks the dialog and settles the account's creation with the user.
//
// Not a library script: each importing component has its own instance, which reaches the send
// dialog's objects (root, init, vars, the fields, the send button) and its other scripts (Send,
// Functions) by name. Each processor's own request runs under the steps' guard (Send.guard), and
// the answers act only for the attempt that asked (Send.isCurrent).

// The form comes back: no account is created, the check has ended, Send is enabled.
function returnToForm(emptyDestination) {
    vars.solanaCreateAccount = false
    Send.stopCheckingTX()
    root.show(false, function () { root.forceVisible = true })
    sendButton.btnDisabled = false
    root.forceVisible = true
    if (emptyDestination === true)
        toField.value = ""
}

// Parks the dialog and opens the popup ("alert" or "confirm") once it has gone.
function ask(popup, config) {
    root.forceVisible = false
    root.hide(function () { Globals.popupGeneric(popup, config) }, true)
}

// The existence query failed: the check ends behind an alert that names the server when its answer
// failed, and the status word of the device or the library otherwise.
function queryFailed(err) {
    Send.stopCheckingTX()
    var text = Globals.isServerFailure(err) ? Titles.webserviceErrorTitle : Titles.unknownErrorTitle.arg(Send.hexCode(err))
    root.hide(function () {
        Globals.popupAlert({ "titleText": Titles.aeError, "bodyText": text })
    })
}

// Asks whether the account exists; the answer goes to answered(exists) for the asking attempt
// only, a failed query ends the check.
function askExists(type, address, answered) {
    var asked = Send.attempt()
    Globals.transactionGenerator.addressExists(type, address, function (err, walletType, addr, exists) {
        if (!Send.isCurrent(asked))
            return
        if (err !== KtInfo.EC_NO_ERROR) {
            queryFailed(err)
            return
        }
        answered(exists)
    })
}

function creationFeeText() {
    return Globals.selectedWalletAccountCreationFeeKtValue.string
}

// A Solana coin send: a new account must receive more than its creation fee.
function processSolana() {
    if (init.walletConnect) {
        Send.trx_4_lowhighfee()
        return
    }
    Send.guard("processSolana", "27", function () {
        askExists(vars.destinationWalletType, destinationAddress, function (exists) {
            var amount = init.isNFT ? Globals.one.number : vars.sendAmtKtValue.number
            var fee = Globals.selectedWalletAccountCreationFeeKtValue.number
            if (!exists && !init.isNFT && KtApplication.compare256(amount, fee) < 1) {
                ask("alert", {
                    "titleText": Titles.errorCreatingWalletTitle,
                    "bodyText": Titles.notEnoughFundsForWalletCreation.arg(creationFeeText()).arg(Globals.selectedWalletParentWalletTicker),
                    "okButtonText": Titles.okTitle,
                    "anyCallback": function () { returnToForm(true) }
                })
                return
            }
            vars.solanaCreateAccount = false
            Send.trx_2_transactionCheck(destinationAddress, vars.sendAmtKtValue.number)
        })
    })
}

// The token account a token send checks, of the destination as it is now: the field's own check
// follows the typing only 500 ms after the last key, so a Send right after typing (or after changing
// the destination) would ask about an earlier one. A destination that is itself a token account is
// the account.
function tokenCheckAddress() {
    var typed = KtApplication.addressType(Globals.selectedDevice, root.selectedWalletType, toField.value)
    if (typed === KtInfo.AT_SolanaToken)
        return toField.value
    Functions.solanaCheck(typed)
    return checkAddress
}

// A Solana token or NFT send: the destination's token account exists, or its creation is paid by
// the parent wallet when the user agrees.
function processSolanaToken() {
    var type = init.isNFT ? Globals.selectedWalletType : vars.destinationWalletType
    Send.guard("processSolanaToken", "28", function () {
        askExists(type, tokenCheckAddress(), function (exists) {
            if (exists) {
                vars.solanaCreateAccount = false
                Send.trx_2_transactionCheck(destinationAddress, vars.sendAmtKtValue.number)
                return
            }
            var ticker = Globals.selectedWalletParentWalletTicker
            var popup = "alert"
            var config = {
                "titleText": Titles.tokenCreateWalletErrorTitle,
                "bodyText": Titles.tokenNotEnoughFunds.arg(creationFeeText()).arg(ticker),
                "okButtonText": Titles.okTitle,
                "anyCallback": function () { returnToForm(true) }
            }
            if (Send.checkParentWalletBalance(queryAddress)) {
                popup = "confirm"
                config = {
                    "titleText": Titles.createTokenWalletTitle,
                    "bodyText": Titles.createTokenWalletNotExistsTitle.arg(creationFeeText()).arg(ticker),
                    "confirmCallback": function () {
                        vars.solanaCreateAccount = true
                        root.show(false, function () { root.forceVisible = true })
                        sendButton.btnDisabled = false
                        root.forceVisible = true
                        Send.trx_2_transactionCheck(destinationAddress, vars.sendAmtKtValue.number)
                    },
                    "closeCallback": function () { returnToForm(false) }
                }
            }
            if (KtApplication.addressType(Globals.selectedDevice, vars.destinationWalletType, toField.value) === KtInfo.AT_SolanaToken) {
                popup = "alert"
                config = {
                    "titleText": Titles.tokenCreateWalletErrorTitle,
                    "bodyText": Titles.createTokenWrongAddressTitle,
                    "okButtonText": Titles.okTitle,
                    "anyCallback": function () { returnToForm(true) }
                }
            }
            ask(popup, config)
        })
    })
}

// Tron and EOS: a missing account is created with the transaction, its fee paid on top or, with
// send-all, subtracted from the amount. nextStep goes on unchanged, nextStepChanged after the amount
// was reduced by the fee.
function processTronOrEos(nextStep, nextStepChanged, destType, destAddr2) {
    Send.guard("processTronOrEos", "97", function () {
        askExists(destType, destAddr2, function (exists) {
            if (exists) {
                nextStep()
                return
            }
            vars.willCreateAccount = true
            var feeValue = Globals.selectedWalletAccountCreationFeeKtValue
            var fee = feeValue.number
            var ticker = Globals.selectedWalletTicker
            var canPayCreate = KtApplication.compare256(vars.balanceAfterTransactionKtValue.number, fee) >= 0
            var noFee = KtApplication.compare256(fee, Globals.zero.number) === 0
            var canPayCreateFromAmount = KtApplication.compare256(vars.totalAmountWithFee.number, fee) >= 0
            var tooMuch = Titles.bodyTooMuchTitle.arg(vars.balanceAfterTransactionKtValue.string).arg(ticker).arg(feeValue.string)
            var popup = "confirm"
            var config = {}
            if (noFee) {
                config = {
                    "titleText": Titles.createAccountTitle,
                    "bodyText": Titles.bodyNoFeeTitle,
                    "timedConfirm": false,
                    "confirmCallback": function () { nextStep() }
                }
            } else if (amtField.checkboxValue && canPayCreateFromAmount) {
                config = {
                    "titleText": Titles.createAccountTitle,
                    "bodyText": Titles.bodySubtractTitle.arg(feeValue.string).arg(ticker)
                                .arg(vars.sendAmountAfterWalletCreationFee.string).arg(ticker),
                    "timedConfirm": true,
                    "confirmCallback": function () {
                        vars.sendAmountSubtract.number = Qt.binding(function () {
                            return amtField.checkboxValue ? Globals.selectedWalletAccountCreationFeeKtValue.number : Globals.zero.number
                        })
                        nextStepChanged()
                    }
                }
            } else if (!amtField.checkboxValue && canPayCreate) {
                config = {
                    "titleText": Titles.createAccountTitle,
                    "bodyText": Titles.bodyGenericTitle.arg(feeValue.string).arg(ticker),
                    "confirmCallback": function () { nextStep() }
                }
            } else {
                popup = "alert"
                config = { "titleText": Titles.createAccountFailed, "bodyText": tooMuch }
            }
            // Backing out of the question, or the alert's closing, returns to the form.
            if (popup === "alert")
                config.anyCallback = function () { returnToForm(false) }
            else
                config.closeCallback = function () { returnToForm(false) }
            ask(popup, config)
        })
    })
}
