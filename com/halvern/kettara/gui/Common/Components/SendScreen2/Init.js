// The send dialog's preparation object: one Init per showing of the dialog decides the dialog type
// from the opening query, resets the form and the send amounts, asks for the unspent outputs,
// applies the set-ups of transfers between networks, WalletConnect requests and Cardano staking,
// writes the warning line and decides whether the transaction parameters came from outside.
//
// Not a library script: the dialog imports it as KtSendPrepareTransaction and its methods reach the
// dialog's properties (through root) and items (toField, amtField, vars, ...) by name. During the
// construction the dialog's init still holds the previous object; the methods read this one.
// A class declaration is not a property of the script's scope; a variable holding the class is, so
// that new KtSendPrepareTransaction.Init(type) resolves.

var Init = class {
    constructor(currency) {
        root.isWindowInitialized = false
        toField.visible = true
        amtField.visible = true
        warning.text = ""

        var query = root.query || {}
        this.warningWritten = false
        this.currency = currency
        this.walletType = Globals.selectedWalletType
        this.parentWalletType = Globals.selectedWalletParentWalletType
        this.ticker = Globals.selectedWalletTicker
        this.networkName = Globals.parentNetwork(Globals.selectedWalletParentWalletType)
        this.isExchange = false
        this.delegating = false
        this.walletConnect = (query.walletConnect | false) !== 0
        this.isToken = Globals.isToken
        var base = Globals.selectedWallletBaseType
        this.hasMemo = base === KtInfo.BT_stellar || base === KtInfo.BT_bnb || base === KtInfo.BT_eos || Globals.isCryptoOrg
        this.hasDestinationTag = base === KtInfo.BT_ripple
        this.hasGas = Globals.selectedWalletHasGasLimit === true
        this.hasGwei = Globals.isEthereumLike === true
        this.isSpeedup = false
        this.isNFT = query.isNFT ? true : false
        this.transfering = false
        this.walletName = query.walletName ? query.walletName : undefined
        this.walletAddress = root.queryAddress
        this.walletIndex = KtWallets.findAddress(currency, root.queryAddress)
        this.delegatingAction = "None"
        this.destinationAddressUnresolved = ""
        this.destinationAddress = root.destinationAddress
        this.destinationWalletType = undefined
        this.isCustomToken = Globals.selectedWalletCustomType !== KtInfo.CCT_None
        this.sendAll = query.sendAll ? true : false
        this.sendToAddress = query.sendToAddress ? query.sendToAddress : ""
        this.ttl = 120
        this.skipAutoParameters = false
        this.registerAddress = undefined
        this.stakePoolAction = undefined
        this.err = "NoError"
        this.stop = false

        this.setWindowType()
        this.resetVariables()
        this.setSpecialVarialbes()
        this.err = "NoError"
        this.stop = false
        this.handleWarningWindow()
        this.skipAutoParameters = this.getSkipAutoParameters()
        root.isWindowInitialized = true
    }

    setWindowType() {
        var query = root.query || {}
        var reason = query.reason
        if (reason === "speedup") {
            root.dialogType = PopupSend3.DialogType.Speedup
            this.isSpeedup = true
            amtField.visible = true
        } else if (reason === "exchange") {
            root.dialogType = PopupSend3.DialogType.Exchange
            this.isExchange = true
            amtField.visible = true
        } else if (reason === "NFT" || this.isNFT) {
            root.dialogType = PopupSend3.DialogType.NFT
            this.isNFT = true
            this.isToken = true
            amtField.visible = false
            if (!this.walletConnect)
                tokenIDValue.stringMultiplied = "0x" + (query.tokenId ? query.tokenId : "0000")
            manualMode.checked = false
            if (Globals.isCardano)
                amtField.changeValueTo("")
        } else if (reason === "Delegating") {
            root.dialogType = PopupSend3.DialogType.Delegating
            this.delegating = true
            var action = query.delegatingAction
            this.delegatingAction = (action === "abstain" || action === "noConfidenceVote" || action === "dRep") ? action : "delegating"
            toField.visible = false
            amtField.visible = false
            sendButton.btnDisabled = false
        } else if (reason === "WalletConnect") {
            root.dialogType = query.transfering === "APPROVE" ? PopupSend3.DialogType.Approve : PopupSend3.DialogType.WalletConnect
            this.walletConnect = true
            this.transfering = query.transfering ? query.transfering : false
            if (this.isNFT)
                root.dialogType = PopupSend3.DialogType.NFT
            this.skipAutoParameters = this.getSkipAutoParameters()
        } else if (reason === "Transfer") {
            root.dialogType = PopupSend3.DialogType.Transfer
            this.transfering = "TRANSFER"
        } else if (reason === "Approve") {
            root.dialogType = PopupSend3.DialogType.Approve
            this.transfering = "APPROVE"
        } else if (reason === "Unregister") {
            root.dialogType = PopupSend3.DialogType.Unregister
            this.delegating = true
            this.delegatingAction = "unregister"
            sendButton.btnDisabled = false
        } else if (reason === "Withdraw") {
            root.dialogType = PopupSend3.DialogType.Withdraw
            this.delegating = true
            this.delegatingAction = "withdraw"
        } else if (reason === "FixByron") {
            root.dialogType = PopupSend3.DialogType.Send
            this.delegating = false
            this.delegatingAction = "fixByron"
        } else {
            root.dialogType = PopupSend3.DialogType.Send
            this.delegating = false
            toField.visible = true
            amtField.visible = true
        }
    }

    // The offer rate of the exchange row, bound to the opener's rate again.
    resetExchangeRate() {
        exchangeCrypto.number = Globals.zero.number
        exchangeCrypto.stringMultiplied = Qt.binding(function () {
            return root.query && root.query.exchangeRateStringMultiplied ? root.query.exchangeRateStringMultiplied : "0"
        })
    }

    resetVariables() {
        try {
            vars.resetAll()
        } catch (e) {
            Globals.logIfDebug("ERROR #2: " + e)
            this.err = String(e)
        }
        try {
            if (!root.queryAddress)
                return
            var query = root.query || {}
            feeMapCalculator.hasUnspent = false
            root.queryDisplayAddress = KtWallets.convertAddressToRole(this.walletType, root.queryAddress, "displayName")
            root.queryAddress = KtWallets.convertAddressToRole(this.walletType, root.queryAddress, "publicAddress")
            this.walletAddress = root.queryAddress
            this.sendAll = query.sendAll ? true : false
            toField.visible = true
            amtField.visible = true
            if (this.isExchange)
                vars.currencyIndex = query.currencyIndex !== undefined ? query.currencyIndex : Globals.findCurrencyIndex(query.toCurrency)
            else
                vars.currencyIndex = Globals.indexOfWallet(this.walletType, root.queryAddress)

            toField.visible = true
            toField.changeValueTo("")
            amtField.hideBadInput()
            fromField.hideBadInput()
            amtField.changeValueTo("")
            depositField.visible = false
            root.hideAsSoonAsVisible = false
            manualMode.checked = false
            changeAmt.checked = false
            changeReturnAddress.checked = false
            useRewards.checked = false
            exchangeAmount.number64 = 0
            amtField.checkboxValue = false
            amtField.visible = !this.isNFT
            sendButton.btnDisabledTooltip = ""
            returnField.changeValueTo("")
            debounceTimer.stop()
            totalAmountContainerExchange.fetchingTxDetails = false
            this.resetExchangeRate()
            sendButton.checkingTX = false
            sendButton.preparingTransaction = false

            if (query.withdrawRewards) {
                useRewarsTimer.input()
                toField.changeValueTo(query.sendRewardsTo ? query.sendRewardsTo : "")
            }

            setTTLCheckBox.checked = false
            ttlInput.text = "120"
            this.ttl = 120
            amtField.enabled = true

            vars.sendAmtKtValue.reBind()
            root.destinationAddress = Qt.binding(function () { return toField.value ? toField.value : "" })
            changeReturnAddress.checked = false

            amtField.checkboxValue = this.sendAll
            if (this.sendToAddress !== "")
                toField.changeValueTo(this.sendToAddress)

            vars.currentFeeMultiplier = Globals.selectedWalletParentMultiplier
            vars.currentMultiplier = query.currentMultiplier ? query.currentMultiplier : Globals.selectedWalletMultiplier
            vars.destinationWalletType = query.targetWalletType ? query.targetWalletType : Globals.selectedWalletType
            if (Globals.isSolana && this.isNFT)
                vars.destinationWalletType = KtInfo.WT_solanaSplCustom
            if (this.isExchange)
                vars.destinationWalletType = query.toCurrency

            toField.hasFocus = root.dialogType !== PopupSend3.DialogType.Exchange
            if (this.isExchange)
                toField.inputPrompt = Titles.toSomethingTitle.arg(KtCurrencies.dataFromRow(vars.currencyIndex, "shortName"))
            else if (this.delegating)
                toField.inputPrompt = Titles.toTitle
            else
                toField.inputPrompt = Titles.sendToTitle

            debounceTimer.stop()
            totalAmountContainerExchange.fetchingTxDetails = false
            vars.sendAmtKtValue.number = Globals.zero.number
            vars.sendAmtKtValue.tooMuchForExchange = false
            this.resetExchangeRate()
            sendButton.checkingTX = false
            sendButton.preparingTransaction = false

            if (Globals.isCardano) {
                this.handleStakePoolDisplay()
                vars.followKeyDeposit()
            }

            if (Globals.isCardano && !this.isToken) {
                console.log("Searching REWARDS for " + root.queryAddress)
                var reward = Globals.zero.number
                var balances = KtWallets.dataFromRow(KtWallets.findAddress(Globals.selectedWalletType, root.queryAddress), "extraBalances")
                if (balances && balances.stakeReward !== undefined)
                    reward = balances.stakeReward
                else if (query.rewardAmt)
                    reward = query.rewardAmt
                vars.rewardAmt.number = reward
                vars.maxAmountKtValue.number = KtApplication.sub256(vars.queryAmountConvert.number, reward)
            } else {
                vars.maxAmountKtValue.number = vars.queryAmountConvert.number
            }

            KtTransactions.fillUnspentTransactions(Globals.selectedWalletType, root.queryAddress,
                root.dialogType === PopupSend3.DialogType.Speedup)
            Globals.moveSliderToPosition(1, "sendScreen")

            if (this.isSpeedup) {
                vars.currentMultiplier = Globals.selectedWalletMultiplier
                vars.sendAmtKtValue.multiplier = Globals.selectedWalletMultiplier
                // A record keeps an EVM address without its prefix: the field shows it as the user knows it.
                toField.changeValueTo(query.destination ? Globals.decorateAddress(query.destination) : "")
                vars.allowableSendAmountKtValue.stringMultiplied = root.queryAmount
                amtField.changeValueTo(query.sendAmount ? query.sendAmount : "")
                Globals.moveSliderToPosition(0, "sendScreen")
                vars.transactionCostMin.number = KtApplication.add256(Globals.zero.number, query.minFee ? query.minFee : 0)
                try {
                    var count = Globals.isEthereumLike ? query.speedUpFee : query.minFeeCount
                    vars.transactionFeeCount.number = KtApplication.add256(Globals.zero.number, count ? count : 0)
                    feeCountField.changeValueTo(vars.transactionFeeCount.stringMultiplied)
                } catch (e) {
                    Globals.logIfDebug("SPEEDUP ERROR #1: " + e)
                }
            }

            this.getSkipAutoParameters()
        } catch (e) {
            Globals.logIfDebug("ERROR #3: " + e)
            this.err = String(e)
            this.stop = true
        }
        if (this.stop) {
            Functions.abortTransaction()
            throw new Error("ERROR: INIT=>ResetVariables failed!")
        }
    }

    setSpecialVarialbes() {
        var query = root.query || {}
        vars.currentMultiplier = Globals.selectedWalletMultiplier
        vars.sendAmtKtValue.multiplier = Globals.selectedWalletMultiplier
        Functions.setDefaultGasLimit()

        // Outside texts go into the rich-text warning line without their markup.
        var network = Globals.filterHTMLUserInput(query.sendToNwtworkName ? String(query.sendToNwtworkName) : "")
        try {
            if (this.transfering === "APPROVE") {
                toField.visible = false
                this.setWarningWindowText(Titles.approveTransferTitle.arg(this.ticker).arg(network)
                                          .arg(Globals.selectedWalletParentWalletName))
            } else if (this.transfering === "TRANSFER") {
                toField.visible = true
                this.destinationWalletType = query.targetWalletType
                this.setWarningWindowText(Titles.transferingToNewtorkTitle.arg(this.ticker).arg(network)
                                          .arg(Globals.selectedWalletParentWalletName))
                vars.egWalletName = ""
            }
        } catch (e) {
            Globals.logIfDebug("ERROR INIT tranfering: " + e)
            this.err = "ERROR #5: " + e
            this.stop = true
        }

        if (this.walletConnect) {
            try {
                amtField.visible = !this.isNFT
                amtField.checkboxValue = false
                amtField.enabled = false
                toField.changeValueTo(query.sendToAddress ? query.sendToAddress : "")
                if (!vars.wcGasLimit.isZero)
                    Globals.logIfDebug("WC GAS LIMIT RECIEVED: " + vars.wcGasLimit.number64)
                else
                    Globals.logIfDebug("WC GAS LIMIT NOT RECIEVED, SET TO default")
                if (!vars.wcGasPrice.isZero) {
                    manualMode.checked = true
                    Globals.logIfDebug("WC GAS PRICE RECIEVED: " + vars.wcGasPrice.number64)
                    vars.transactionCost.number = vars.wcGasPrice.number
                    transactionCostField.changeValueTo(vars.wcGasPrice.string)
                    vars.transactionCost.stringMultiplied = vars.wcGasPrice.stringMultiplied
                } else {
                    Globals.logIfDebug("WC GAS PRICE NOT RECIEVED")
                }
                var multiplier = query.currentMultiplier ? query.currentMultiplier : vars.currentMultiplier
                vars.wcAmount.multiplier = multiplier
                vars.currentMultiplier = multiplier
                vars.sendAmtKtValue.multiplier = multiplier
                vars.wcAmount.number = query.WC_amount ? query.WC_amount : Globals.zero.number
                amtField.changeValueTo(vars.wcAmount.string)
                if (this.transfering === "APPROVE") {
                    toField.visible = true
                    this.addWarning(Titles.approvalWarningTitle.arg(Style.faSolid.name))
                }
                var extra = vars.extraWarning ? Titles.warningTitle + vars.extraWarning : ""
                this.setWarningWindowText(Titles.wcTransferTitle
                                          .arg(Globals.filterHTMLUserInput(query.wc_name ? String(query.wc_name) : ""))
                                          .arg(Globals.filterHTMLUserInput(query.wc_url ? String(query.wc_url) : ""))
                                          .arg(extra))
                if (KtTransactionParameters.ethereum.currencyType === KtInfo.CCT_Erc721) {
                    this.isNFT = true
                    tokenIDValueWC.number = KtTransactionParameters.ethereum.amount
                    amtField.changeValueTo("")
                } else {
                    this.isNFT = false
                }
                var parameters = Globals.isTron ? KtTransactionParameters.tron
                                                : (Globals.isEthereumLike ? KtTransactionParameters.ethereum : null)
                if (parameters) {
                    this.ticker = parameters.currencyTicker
                    if (Globals.isThisToken(this.ticker))
                        this.isToken = parameters.callFunction !== KtInfo.ETHC_None
                    else
                        this.isToken = Globals.isToken
                } else {
                    this.ticker = Globals.selectedWalletTicker
                }
                sendButton.btnDisabled = false
                if (Globals.isTron && KtTransactionParameters.tron.callFunction === KtInfo.ETHC_Unknown) {
                    this.addWarning(Titles.customInstructions)
                    toField.visible = false
                    amtField.visible = false
                    return
                }
            } catch (e) {
                Globals.logIfDebug("ERROR init WalletConnect: " + e)
                this.err = "ERROR #6: " + e
                this.stop = true
            }
        } else {
            KtTransactionParameters.resetAll()
        }

        if (Globals.isCardano && this.delegating) {
            try {
                amtField.visible = false
                toField.changeValueTo(query.queryDisplayAddress ? query.queryDisplayAddress : "")
                fromField.changeValueTo(query.queryDisplayAddress ? query.queryDisplayAddress : "")
                amtField.checkboxValue = true
                var balances = KtWallets.dataFromRow(this.walletIndex, "extraBalances")
                this.registerAddress = balances ? balances.registeredID : undefined
                if (vars.maxAmountKtValue.string == 0)
                    Functions.disableSend(Titles.notEnoughFundsTitle)
                var registered = balances ? balances.registered : false
                // What a registration pays follows the currency's deposit, which may come later.
                vars.keyDeposit.number = Qt.binding(function () { return vars.selectedWalletKeyDeposit.number })
                var unclaimed = Globals.zero.compare(vars.rewardAmt.number) !== 0
                switch (this.delegatingAction) {
                case "delegating":
                case "abstain":
                case "noConfidenceVote":
                case "dRep":
                    toField.visible = false
                    this.stakePoolAction = Titles.delegateTitle
                    if (registered) {
                        depositField.visible = false
                        vars.keyDeposit.number = Globals.zero.number
                    } else {
                        depositField.visible = true
                    }
                    break
                case "unregister":
                    toField.visible = false
                    this.stakePoolAction = Titles.unregisterTitle
                    depositField.visible = true
                    if (unclaimed)
                        Functions.disableSend(Titles.withdrawWarningTitle)
                    break
                case "withdraw":
                    this.stakePoolAction = Titles.withdrawTitle
                    break
                default:
                    this.stakePoolAction = Titles.errorDelegatingTitle
                    Functions.disableSend()
                }
                if (this.delegatingAction === "unregister" && unclaimed)
                    Functions.disableSend(Titles.withdrawWarningTitle)
                else
                    sendButton.btnDisabled = false
            } catch (e) {
                Globals.logIfDebug("ERROR seting up cardano staking: " + e)
                this.err = "ERROR #7: " + e
                this.stop = true
            }
        }

        KtTransactions.fillUnspentTransactions(
            Globals.selectedWalletType, root.queryAddress, root.dialogType === PopupSend3.DialogType.Speedup)
        if (this.stop) {
            Functions.abortTransaction()
            throw new Error("ERROR: INIT=>setSpecialVarialbes failed! E: " + this.err)
        }
    }

    // The general warning, written only where the set-ups wrote none: a transfer's or a WalletConnect
    // request's own text stays, so a request names the site that asks.
    handleWarningWindow() {
        var query = root.query || {}
        var written = this.warningWritten
        if (this.walletConnect) {
            if (!written)
                warning.text = ""
            return
        }
        if (written)
            return true
        if (this.isSpeedup)
            warning.text = qsTr("Tx ID: ") + Globals.decorateAddress(query.txHash ? String(query.txHash) : "")
        else if (this.delegating)
            warning.text = ""
        else
            // A token's destination is an address of its network, named by the network's coin.
            warning.text = Titles.defaultWarning.arg(this.isToken ? Globals.selectedWalletParentWalletTicker : this.ticker)
        return true
    }

    getSkipAutoParameters() {
        if (Globals.isEthereumLike) {
            var call = KtTransactionParameters.ethereum.callFunction
            if (call === KtInfo.ETHC_Approve) {
                toField.changeValueTo(root.query && root.query.sendToAddress ? root.query.sendToAddress : "")
                toField.visible = true
                return true
            }
            if (call === KtInfo.ETHC_Unknown) {
                this.addWarning(Titles.unknownDataTitle)
                return false
            }
            if (this.isNFT) {
                KtTransactionParameters.ethereum.callFunction = KtInfo.ETHC_SafeTransferFrom
                return true
            }
        } else if (Globals.isTron) {
            var tronCall = KtTransactionParameters.tron.callFunction
            if (tronCall === KtInfo.ETHC_Approve) {
                toField.changeValueTo(root.query && root.query.sendToAddress ? root.query.sendToAddress : "")
                toField.visible = true
                return true
            }
            if (tronCall === KtInfo.ETHC_Unknown) {
                this.addWarning(Titles.unknownDataTitle)
                toField.visible = false
                amtField.visible = false
                return false
            }
            if (this.isNFT) {
                KtTransactionParameters.tron.callFunction = KtInfo.ETHC_SafeTransferFrom
                return true
            }
        } else if (Globals.isSolana) {
            if (this.walletConnect && KtTransactionParameters.solana.type === KtInfo.SF_CustomInstructions) {
                this.addWarning(Titles.customInstructions)
                toField.visible = false
                amtField.visible = false
                return false
            }
        }
        return false
    }

    showTitle() {
        switch (root.dialogType) {
        case PopupSend3.DialogType.Exchange:
            return root.query && root.query.titleText ? root.query.titleText : ""
        case PopupSend3.DialogType.Speedup:
            return Titles.speedUpTitle
        case PopupSend3.DialogType.Delegating:
            return Titles.delegateTitle
        case PopupSend3.DialogType.Unregister:
            return Titles.unregisterTitle
        case PopupSend3.DialogType.NFT:
            return Titles.sendNFTTitle
        case PopupSend3.DialogType.Transfer:
            return Titles.transferTitle
        case PopupSend3.DialogType.Approve:
            return Titles.approveTitle
        default:
            return Titles.sendTitle
        }
    }

    setWarningWindowText(text) {
        this.warningWritten = true
        warning.text = text
        warning.visible = Qt.binding(function () { return root.warningShown })
    }

    addWarning(text) {
        warning.text = warning.text + text
        warning.visible = Qt.binding(function () { return root.warningShown })
    }

    handleAddressFromText() {
        var label = this.isNFT ? Titles.walletTitle : Titles.fromTitle
        var address = Globals.decorateAddress(root.queryDisplayAddress)
        if (this.walletName)
            return qsTr("%3: %1\n(%2)").arg(address).arg(this.walletName).arg(label)
        return qsTr("%2: %1").arg(address).arg(label)
    }

    handleStakePoolDisplay() {
        if (!root.visible)
            return
        var query = root.query || {}
        switch (this.delegatingAction) {
        case "abstain":
            addressPool.text = qsTr("Abstain from voting")
            return
        case "noConfidenceVote":
            addressPool.text = qsTr("No confidence vote")
            return
        case "dRep":
            addressPool.text = qsTr("Vote for dRep\n%1").arg(query.delegatedRepresentativeName)
            return
        case "unregister":
        case "withdraw":
            addressPool.text = Titles.fromPoolIDTitle.arg(query.poolID)
            return
        }
        if (query.poolName !== undefined && query.poolName !== "N/A")
            addressPool.text = Titles.toPoolNameTitle.arg(query.poolName)
        else
            addressPool.text = Titles.toPoolIDTitle.arg(query.poolID)
    }

    showDelegatingAction() {
        return this.delegatingAction
    }

    displayInfo() {
        var query = root.query || {}
        var found = Globals.findCurrency(query.toCurrency)
        var lines = [
            "***********************INIT***********************",
            "Currency: " + this.currency,
            "Wallet type: " + this.walletType,
            "Parrent wallet type: " + this.parentWalletType,
            "Ticker: " + this.ticker,
            "Network: " + this.networkName,
            "Is this token? " + this.isToken,
            "Special settings: hasMemo=" + this.hasMemo + ", hasGas=" + this.hasGas + ", hasDestinationTag=" + this.hasDestinationTag,
            "Wallet: " + this.walletAddress + " (" + this.walletName + ")",
            "Amount: " + vars.maxAmountKtValue.string + " " + this.ticker,
            "currencyIndex; " + vars.currencyIndex,
            "query.reason=" + query.reason,
            "Multiplier: set=" + vars.currentMultiplier + ", globals=" + Globals.selectedWalletMultiplier,
            "Exchange to: " + query.toCurrency + " (" + vars.destinationWalletType + ") = " + (found && found !== -1 ? found.name : ""),
            "query.reason: " + query.reason,
            "query.transfering: " + query.transfering,
            "**************************************************"
        ]
        return lines.join("\n")
    }
}
