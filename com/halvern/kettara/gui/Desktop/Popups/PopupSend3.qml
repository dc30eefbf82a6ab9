import QtQuick
import com.halvern.kettara
import "../../Common/Components/SendScreen2/Init.js" as KtSendPrepareTransaction
import "../../Common/Components/SendScreen2/Functions.js" as Functions
import "../../Common/Components/SendScreen2/SendFunctions.js" as Send
import "../../Common/Components/SendScreen2/Processors.js" as Cproc
import "../../Common/transactionRules.js" as TransactionRules

// The send dialog ("send2"): every outgoing transaction of the selected wallet starts here, in one of
// the modes of DialogType. Each showing builds a new preparation object (init, Init.js) that sets
// the mode, resets the form and asks for the unspent outputs; the form below collects the
// destination, amount and fee, shows the totals and the advanced options, and the send button hands
// over to the send steps (SendFunctions.js). The scripts reach the items here by their ids.
KtPopup {
    id: root
    objectName: "send2"

    enum DialogType {
        None,
        Send,
        Exchange,
        Speedup,
        Delegating,
        WalletConnect,
        NFT,
        Transfer,
        Approve,
        Unregister,
        Withdraw
    }

    property var init: ({})
    property bool isWindowInitialized: false
    property int dialogType: PopupSend3.DialogType.None
    property bool isFullyShown: false
    property bool hideAsSoonAsVisible: false
    property bool stop: false
    property var hideFunction: function () {}
    property bool anyFeeFieldTouched: false
    property var destinationAddress: toField.value
    property string returnAddress: changeReturnAddress.checked && returnField.value ? returnField.value : ""
    property var checkAddress: destinationAddress
    property var toCurrency: query ? query.toCurrency : undefined
    property var minAmountStringMultiplied: query ? query.minAmountStringMultiplied : undefined
    property var exchangeRateStringMultiplied: query ? query.exchangeRateStringMultiplied : undefined
    property var exchangeNameReadable: query ? query.exchangeNameReadable : undefined
    property var exchangeId: query ? query.exchangeId : undefined
    property var exchangeOfferType: query ? query.exchangeOfferType : undefined
    property alias willCreateAccount: vars.willCreateAccount
    property int selectedWalletType: Globals.selectedWalletType
    property bool inTheMidleOfTransaction: false
    // The send attempt in progress (0: none). A click on Send opens one; cancel, abort and a new
    // preparation close it, and the answers that arrive for a closed attempt are dropped.
    property int sendAttempt: 0
    property int lastSendAttempt: 0
    // Whether the "Advanced options" line shows; set at each opening.
    property bool advancedOptionsShown: false
    // A fee the user typed while the network's levels could not be fetched: it stays the fee when
    // the levels come, until the user chooses them.
    property bool ownFeeKept: false
    // The fee the slider showed before the network's levels changed under the open form ("" while
    // they did not): the form marks the new one.
    property string feeChangedFrom: ""
    // A fee answer (or the source's unspent outputs) that came while a send was being made: taken
    // once the form is back, so that the fee the user confirmed is the one signed.
    property var heldFeeAnswer: null
    property bool heldFeeRefresh: false
    readonly property bool feeFrozen: sendButton.checkingTX || root.inTheMidleOfTransaction
    // The wallet type whose fee answers the open form follows (-1: none).
    property int feeWatchType: -1
    // titleText is the frame's: the configuration's title ("" when it gives none), which the
    // classic title shows, or "Send" and the ticker in its place.

    readonly property bool isExchangeType: dialogType === PopupSend3.DialogType.Exchange
    readonly property bool warningShown: !isExchangeType && !(init && init.delegating === true)
    readonly property bool walletConnectApproval: init && init.walletConnect === true && init.transfering === "APPROVE"
    readonly property string feeLabel: init && init.hasGas ? qsTr("Gas price")
                                                           : (Globals.selectedWallletBaseType === KtInfo.BT_polkadot ? qsTr("Transaction tip") : qsTr("Transaction fee"))
    readonly property string targetShortName: {
        var name = KtCurrencies.dataFromRow(vars.currencyIndex, "shortName")
        return name === undefined || name === null ? "" : String(name)
    }
    // The name that address errors give: the exchange's target, the transfer's network or the wallet.
    readonly property string addressErrorName: init && init.transfering === "TRANSFER"
                                               ? Globals.filterHTMLUserInput(query && query.sendToNwtworkName ? String(query.sendToNwtworkName) : "")
                                               : (isExchangeType ? targetShortName : Globals.selectedWalletName)

    popupWidth: 550

    Component.onCompleted: Globals.popupAvailable("send2", root)

    function hasAdvancedOptions() {
        if (Globals.isTron)
            return false
        var items = advancedColumn.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].deployed === true)
                return true
        }
        return false
    }

    // Hides the dialog without taking the next queued popup, then runs after.
    function hideThen(after) {
        root.hide(function () {
            if (typeof after === "function")
                after()
        }, true)
    }

    function openSendAttempt() {
        root.lastSendAttempt += 1
        root.sendAttempt = root.lastSendAttempt
    }

    function closeSendAttempt() {
        root.sendAttempt = 0
    }

    function prepare() {
        root.closeSendAttempt()
        root.ownFeeKept = false
        root.feeChangedFrom = ""
        root.heldFeeAnswer = null
        root.heldFeeRefresh = false
        root.init = new KtSendPrepareTransaction.Init(root.selectedWalletType)
        vars.resetAll()
        // The fee state of the network as the last fee answer left it, not as the last answer
        // seen while the dialog showed.
        root.takeFeeState()
        // The fee asked for starts empty at every opening, also at one of a dialog that stayed
        // visible (parked away) since its last one.
        if (feeMapCalculator.feeHasError || feeMapCalculator.feeLevelsAwaited)
            root.startManualFee()
        Globals.logIfDebug(root.init.displayInfo())
    }

    // The manual fee field's start, when it shows and can be edited: in manual mode the slider's
    // fee; after a failed fee request, or while the levels are on their way, nothing, for the
    // user's own fee.
    function startManualFee() {
        if (!transactionCostField.visible || transactionCostField.readOnly)
            return
        if (feeMapCalculator.feeHasError || feeMapCalculator.feeLevelsAwaited)
            transactionCostField.changeValueTo("")
        else if (root.init.hasGas)
            transactionCostField.changeValueTo(transactionFeeSliderElement.transactionCostGwei.string)
        else
            transactionCostField.changeValueTo(transactionFeeSliderElement.trxSliderValue.stringMinFormatted)
    }

    // Whether a failed fee answer concerns this send: a WalletConnect request that brings its gas
    // price does not take the network's fee levels.
    function feeFailed(failed) {
        return failed && !(root.init && root.init.walletConnect && !vars.wcGasPrice.isZero)
    }

    // The fee calculator takes the network's fee state as the currency model has it: failed (or
    // answered without usable levels), or still on its way; failedAnswer, a failed fee answer that
    // named the network. A refusal that waited for the levels ends with their answer.
    function takeFeeState(failedAnswer) {
        var type = root.selectedWalletType
        feeMapCalculator.feeHasError = root.feeFailed(failedAnswer === true || KtCurrencies.feeFetchFailed(type))
        feeMapCalculator.feeLevelsAwaited = failedAnswer !== true && root.feeFailed(KtCurrencies.feeLevelsAwaited(type))
        var waited = sendButton.btnDisabledTooltip === Titles.gasPricesAwaitedTitle
                || sendButton.btnDisabledTooltip === Titles.feesAwaitedTitle
        if (waited && !feeMapCalculator.feeLevelsAwaited) {
            sendButton.btnDisabledTooltip = ""
            sendButton.btnDisabled = false
        }
    }

    // A fee answer of the form's network: while a send is being made it waits; otherwise the form
    // takes the network's fee state and, for a good answer, its levels. A price the user typed
    // while the levels could not be fetched stays; a change of the slider's fee is marked.
    function takeFeeAnswer(failed) {
        if (root.feeFrozen) {
            root.heldFeeAnswer = { "failed": failed }
            return
        }
        var slider = transactionFeeSliderElement
        var before = slider.visible ? slider.shownFee : ""
        if (!failed && feeMapCalculator.feeHasError && transactionCostField.visible && !manualMode.checked
                && transactionCostField.getLength() > 0)
            root.ownFeeKept = true
        root.takeFeeState(failed)
        if (failed)
            return
        vars.refreshParam += 1
        if (before !== "" && slider.visible && slider.shownFee !== before)
            root.feeChangedFrom = before
    }

    // The source's unspent outputs came: the fee levels are computed again, once no send is being made.
    function refreshFees() {
        if (root.feeFrozen)
            root.heldFeeRefresh = true
        else
            vars.refreshParam += 1
    }

    onFeeFrozenChanged: {
        if (root.feeFrozen || !root.visible)
            return
        var held = root.heldFeeAnswer
        root.heldFeeAnswer = null
        if (root.heldFeeRefresh) {
            root.heldFeeRefresh = false
            vars.refreshParam += 1
        }
        if (held !== null)
            root.takeFeeAnswer(held.failed)
    }

    // The form follows the fee answers of its network while it is open (KtCurrencies asks again
    // soon after a failed one).
    function watchFees(open) {
        if (root.feeWatchType >= 0)
            KtCurrencies.watchFees(root.feeWatchType, false)
        root.feeWatchType = open ? root.selectedWalletType : -1
        if (open)
            KtCurrencies.watchFees(root.feeWatchType, true)
    }

    Component.onDestruction: {
        if (root.feeWatchType >= 0)
            KtCurrencies.watchFees(root.feeWatchType, false)
    }

    // Whether the form holds a fee: the slider's once the levels came, or the one typed into the
    // fee field. The totals show no other.
    readonly property bool feeHeld: !Globals.selectedWalletHasFee || Globals.selectedWalletFeeType === KtInfo.FT_Fixed
                                    || (transactionCostField.visible ? String(transactionCostField.value) !== ""
                                                                     : !feeMapCalculator.feeLevelsAwaited)


    function initPopup() {
        root.inTheMidleOfTransaction = false
        vars.initialInit = true
        try {
            root.prepare()
        } catch (e) {
            root.stopInit(e)
            return
        }
        root.visible = true
        toField.forceFocus()
        root.advancedOptionsShown = root.hasAdvancedOptions()
    }

    // A dialog out of sight (hidden, not parked out of view) is made visible by its next show,
    // however the end of its last send left forceVisible: an aborted send that hid it twice leaves
    // it false, and the dialog would then hold the popups' place unseen, with the next request of
    // the user waiting behind it.
    function beforeShow() {
        if (!root.visible)
            root.forceVisible = true
        return true
    }

    function stopInit(e) {
        Globals.logIfDebug("STOP INIT: " + e)
        root.stop = true
        var walletConnect = root.init && root.init.walletConnect === true
        root.hideThen(function () {
            root.hideFunction()
            if (walletConnect)
                Globals.showWalletConnectWindow(true)
        })
    }

    function refuse(text) {
        root.hideThen(function () {
            Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": text })
        })
    }

    onVisibleChanged: {
        root.isWindowInitialized = false
        root.watchFees(root.visible)
        if (!root.visible) {
            root.isFullyShown = false
            // Hidden for good, not parked (the end of a send hides it so): its next hide ends
            // hidden again, and its next opening starts from here.
            root.forceVisible = true
            return
        }
        if (root.inTheMidleOfTransaction) {
            root.isWindowInitialized = true
            return
        }
        root.isFullyShown = true
        if (Globals.isViewOnlyMode)
            root.refuse(qsTr("This function is not available in View only mode!"))
        else if (Globals.tooOldFirmware)
            root.refuse(qsTr("You must update the device firmware to use this function!"))
        try {
            root.prepare()
        } catch (e) {
            root.stopInit(e)
        }
    }

    onFullyShown: {
        root.isFullyShown = true
        Functions.setDefaultGasLimit()
        if (root.hideAsSoonAsVisible) {
            var walletConnect = root.init && root.init.walletConnect === true
            root.hideThen(function () {
                root.hideFunction()
                if (walletConnect)
                    Globals.showWalletConnectWindow(true)
            })
            root.hideAsSoonAsVisible = false
            Functions.refreshBadAmtInput()
            toField.forceFocus()
        }
    }

    onInTheMidleOfTransactionChanged: {
        if (!root.inTheMidleOfTransaction)
            sendButton.checkingTX = false
    }

    Variables {
        id: vars
        objectName: "vars"
        query: root.query
        jsInit: root.init
        jsfeeMapCalculator: feeMapCalculator
        jstotalAmountContainer: totalAmountContainer
        jsfeeCountField: feeCountField
        jsqueryAmount: root.queryAmount
        jsamtField: amtField
        jstoField: toField
        jsisWindowInitialized: root.isWindowInitialized
    }

    // The fee levels and the answers of the library, outside the card's layout.
    Item {
        visible: false

        // Turns a fee into the text the fee field takes (the send steps set its unit first).
        KtValueCrypto {
            id: feeUnits
            objectName: "feeUnits"
            decimals: multPlaces
        }

        FeeKtValue {
            id: feeMapCalculator
            objectName: "feeMapCalculator"
            feeMap: Functions.getFeeForAmount(Globals.selectedDevice, root.selectedWalletType, root.queryAddress,
                                              amtField.checkboxValue ? vars.maxAmountKtValue.number : vars.sendAmtKtValue.number,
                                              vars.refreshParam, root.init.walletConnect)
        }

        Connections {
            target: KtCurrencies
            function onMinMaxFeesFilled(err, walletTypes) {
                if (!root.visible)
                    return
                // The answer names the networks whose levels it brought, or failed to bring.
                var network = KtApplication.parentType(root.selectedWalletType)
                var list = walletTypes ? walletTypes : []
                if (Array.prototype.indexOf.call(list, root.selectedWalletType) < 0
                        && Array.prototype.indexOf.call(list, network) < 0)
                    return
                if (err !== KtInfo.EC_NO_ERROR)
                    Globals.logIfDebug("[" + walletTypes + "]feeFailure:" + err)
                root.takeFeeAnswer(err !== KtInfo.EC_NO_ERROR)
            }
        }

        Connections {
            target: KtTransactions
            function onUnspentTransactionsFilled(err, walletType, address, numTransactions, sourceInfo) {
                if (!root.visible || walletType !== root.selectedWalletType || String(address).indexOf(root.queryAddress) < 0)
                    return
                if (err === KtInfo.EC_NO_ERROR) {
                    feeMapCalculator.hasUnspent = true
                    root.refreshFees()
                    return
                }
                root.closable = true
                root.actionCancel(function () {
                    Globals.popupAlert({
                        "titleText": qsTr("Warning"),
                        "bodyText": qsTr("Failed to obtain unspent transactions from the server, are you connected to the internet?")
                    })
                }, true)
            }
        }

        Connections {
            target: KtWallets
            function onNameResolved(err, walletType, domainName, address) {
                if (toField.visible && domainName === toField.value)
                    root.nameAnswer(toField, "toField", err, address, function () { root.destinationAddress = address })
                if (returnField.visible && domainName === returnField.value)
                    root.nameAnswer(returnField, "returnField", err, address, function () { root.returnAddress = address })
            }
        }
    }

    // A name the name service answered for an address field: a failure, or a resolved address that
    // is not one of the destination's type, marks the field; a valid one goes on with the checks.
    function nameAnswer(field, fieldName, err, address, take) {
        var text = Titles.addressNotVaildTitle.arg(root.addressErrorName)
        if (err !== KtInfo.EC_NO_ERROR) {
            field.showBadInput(text)
            Functions.disableSend(text)
            Globals.logIfDebug(fieldName + " RESOLVED ADDRESS: That is not a valid address")
            root.stopCheckingTX()
            return
        }
        take()
        if (field === toField)
            root.init.destinationAddressUnresolved = field.value
        sendButton.btnDisabled = false
        if (!KtApplication.isInputValid(vars.destinationWalletType, KtInfo.IT_address, address)) {
            field.showBadInput(text)
            Globals.logIfDebug(fieldName + " That is not a valid address.")
            root.stopCheckingTX()
            return
        }
        // The checks run again over the resolved address; a failing step has aborted already.
        try {
            Send.trx_0_verifyInputs()
        } catch (e) {
            Globals.logIfDebug("ERROR #30: " + e)
            if (!e || e.aborted !== true)
                Functions.abortTransaction()
        }
    }

    function stopCheckingTX() {
        Send.stopCheckingTX()
    }

    // White space in an address field: marked, with a sign that removes it.
    function markWhitespace(field) {
        if (Functions.containsWhitespace(field.value)) {
            field.showWarning = true
            field.showBadInput(qsTr("Address contains whitespaces!"))
            field.warningToolTip = qsTr("Click here to remove whitespaces!")
        } else {
            field.hideBadInput()
            field.showWarning = false
            field.warningToolTip = ""
        }
    }

    function removeWhitespace(field) {
        field.value = String(field.value).replace(/\s/g, "")
        field.showWarning = false
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: root.titleText !== "" ? root.titleText : qsTr("Send %1").arg(root.init.ticker)
        inverted: root.inverted
        visible: root.isExchangeType
        height: visible ? implicitHeight : 0
    }

    PopupTitleModern {
        id: titleNew
        objectName: "titleNew"
        anchors.top: parent.top
        titleText: root.isWindowInitialized && !root.isExchangeType ? root.init.showTitle() : ""
        titleUpperText: root.isWindowInitialized && !root.isExchangeType ? root.init.ticker : ""
        titleBottomText: root.isWindowInitialized ? root.init.networkName : ""
        seperator: true
        visible: !root.isExchangeType
        height: visible ? implicitHeight : 0
    }

    Column {
        id: mainGrid
        objectName: "mainGrid"
        anchors.top: title.visible ? title.bottom : titleNew.bottom
        anchors.topMargin: title.visible ? 20 : -20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 8

        Component.onCompleted: root.init = new KtSendPrepareTransaction.Init(Globals.selectedWallletBaseType)

        VorevOvov {
            id: warning
            objectName: "warning"
            width: mainGrid.width
            visible: root.warningShown
            textFormat: Text.RichText
            font.bold: true
            pixelSize: 15
            color: Colors.yellow
            linkColor: "#3b98fc"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            onLinkActivated: function (link) { root.openLink(link) }

            HoverHandler {
                cursorShape: warning.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Rectangle {
            id: delegateRoot
            objectName: "delegateRoot"
            property var exchange: root.query ? root.query.exchangeId : undefined
            property bool exchangeFixed: root.query ? root.query.exchangeOfferType === KtInfo.EOT_Fixed : false
            property bool selected: true
            width: mainGrid.width
            height: visible ? 50 : 0
            visible: root.isExchangeType
            color: Colors.bg
            radius: 7
            border.width: 1
            border.color: Colors.exchangeRowBGSelected

            KtValueCrypto {
                id: exchangeCrypto
                objectName: "exchangeCrypto"
                multiplier: {
                    var m = KtCurrencies.dataFromRow(vars.currencyIndex, "multiplier")
                    return m ? m : Globals.one.number
                }
                stringMultiplied: root.query && root.query.exchangeRateStringMultiplied ? root.query.exchangeRateStringMultiplied : "0"
            }

            Image {
                objectName: "exchangeLogo"
                anchors.centerIn: parent
                height: parent.height - 4
                fillMode: Image.PreserveAspectFit
                opacity: 0.15
                source: root.exchangeId ? Globals.getExchangeIconURL(root.exchangeId, true, Colors.invertedExchangeLogo) : ""
            }

            VorevOvov {
                objectName: "offerText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                leftPadding: 20
                width: parent.width * 0.8
                elide: Text.ElideRight
                pixelSize: 12
                color: Colors.white
                text: root.query && root.query.textToShow ? root.query.textToShow : exchangeCrypto.string + " " + root.init.ticker
            }

            VorevOvov {
                objectName: "offerKind"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                rightPadding: 20
                width: parent.width / 5
                horizontalAlignment: Text.AlignRight
                pixelSize: 12
                color: Colors.white
                text: delegateRoot.exchangeFixed ? qsTr("FIXED") : qsTr("FLOATING")
            }
        }

        VorevOvov {
            id: addressFrom
            objectName: "addressFrom"
            visible: !root.isExchangeType
            width: mainGrid.width * 0.95
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 14
            color: Colors.textlowkey
            text: root.isWindowInitialized ? root.init.handleAddressFromText() : ""
        }

        VorevOvov {
            id: nftTokenAddress
            objectName: "nftTokenAddress"
            visible: !root.isExchangeType && root.init.isNFT === true
            width: mainGrid.width * 0.95
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 14
            color: Colors.textlowkey
            text: returnID()

            function returnID() {
                if (root.init.walletConnect)
                    return tokenIDValueWC.hexString
                var id = Globals.isEthereumLike ? "0x" + tokenIDValue.hexString : (root.query ? root.query.tokenId : "")
                if (root.query && root.query.nftname)
                    return qsTr("Token ID: %1 (%2)").arg(id).arg(root.query.nftname)
                return qsTr("Token ID: %1").arg(id)
            }

            KtValueCrypto {
                id: tokenIDValue
                objectName: "tokenIDValue"
                multiplier: Globals.one.number
                stringMultiplied: root.query && root.query.tokenId && !root.query.walletConnect ? "0x" + root.query.tokenId : "Token ID missing!"
            }
            KtValueCrypto {
                id: tokenIDValueWC
                objectName: "tokenIDValueWC"
                multiplier: Globals.one.number
                number: root.query && root.query.walletConnect ? vars.queryAmountConvert.number : Globals.zero.number
            }
        }

        VorevOvov {
            id: addressPool
            objectName: "addressPool"
            visible: root.init.delegating === true
            width: mainGrid.width * 0.95
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            pixelSize: 14
            color: Colors.textlowkey
            text: root.query && root.query.poolName !== undefined && root.query.poolName !== "N/A"
                  ? qsTr("To pool name: \n%1").arg(root.query.poolName)
                  : qsTr("To pool ID:\n%1").arg(root.query ? root.query.poolID : "")
            onVisibleChanged: {
                if (root.isWindowInitialized)
                    root.init.handleStakePoolDisplay()
            }
        }

        Item { width: 1; height: 1 }

        MobileInput {
            id: fromField
            objectName: "fromField"
            width: mainGrid.width
            visible: root.isExchangeType
            inputPrompt: qsTr("From (%1)").arg(root.init.ticker)
            readOnly: true
            placeholder: Globals.decorateAddress(root.queryAddress)
            value: Globals.decorateAddress(root.queryAddress)
            showPasteIcon: false
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item { width: 1; height: 1; visible: root.isExchangeType }

        Column {
            id: combinedTargetInput
            objectName: "combinedTargetInput"
            width: mainGrid.width
            visible: !root.isExchangeType
            height: visible ? implicitHeight : 0

            MobileInput {
                id: toField
                objectName: "toField"
                width: mainGrid.width
                maximumLength: 110
                readOnly: sendButton.checkingTX || root.dialogType === PopupSend3.DialogType.Speedup
                          || root.init.delegating === true || root.init.walletConnect === true
                placeholder: {
                    if (root.isExchangeType)
                        return ""
                    if (root.init.delegating)
                        return "%1 (%2)".arg(root.query ? root.query.poolName : "").arg(root.query ? root.query.poolID : "")
                    if (root.init.transfering === "TRANSFER")
                        return vars.egWalletName === "" ? qsTr("Please use valid %1 address here!").arg(root.addressErrorName)
                                                        : qsTr("eg. %1").arg(vars.egWalletName)
                    return qsTr("eg. %1").arg(Globals.decorateAddress(root.queryDisplayAddress))
                }
                onVisibleChanged: hideBadInput()
                onValueChanged: {
                    if (toField.getLength() > 0)
                        toField.hideBadInput()
                    root.markWhitespace(toField)
                    if (!root.init.delegating)
                        sendButton.btnDisabled = false
                    toFieldDebouncer.input()
                }
                onWarningSignShown: root.removeWhitespace(toField)
                onEnterDownPressed: sendButton.forceClick()
                onEscapeDownPressed: root.actionCancel()
            }

            Debounce {
                id: toFieldDebouncer
                objectName: "toFieldDebouncer"
                interval: 500
                onOutput: {
                    var type = KtApplication.addressType(Globals.selectedDevice, root.selectedWalletType, toField.value)
                    vars.memoDisabledByAddressType = type === KtInfo.AT_XRipple
                    if (Globals.isSolana)
                        Functions.solanaCheck(type)
                }
            }
        }

        Column {
            id: targetWallet
            objectName: "targetWallet"
            width: mainGrid.width
            visible: root.isExchangeType
            height: visible ? implicitHeight : 0
            spacing: 5

            property var selectedTargetWallet: null
            readonly property var targetType: root.query ? root.query.toCurrency : undefined
            readonly property var targetCurrency: Globals.findCurrency(targetWallet.targetType)
            readonly property string targetName: targetCurrency && targetCurrency !== -1 && targetCurrency.shortName ? targetCurrency.shortName : ""

            onVisibleChanged: {
                if (!visible)
                    return
                targetWalletCombo.resetHint()
                targetWallet.selectedTargetWallet = null
            }

            function choose(address) {
                var type = KtCurrencies.dataFromRow(vars.currencyIndex, "type")
                targetWallet.selectedTargetWallet = Globals.decorateAddress(address, false, type)
                toField.changeValueTo(targetWallet.selectedTargetWallet)
            }

            VorevOvov {
                objectName: "targetCaption"
                pixelSize: 14
                color: Colors.network
                text: qsTr("Target wallet") + " (" + targetWallet.targetName + ")"
            }

            KtSortMultiFilterProxyModel {
                id: filteredWallets
                objectName: "filteredWallets"
                sourceModel: KtWallets
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: !targetWallet.visible
                multiFilter: {
                    var filter = { "walletType": "=" + targetWallet.targetType, "hidden": "false" }
                    var flagged = Globals.flaggedAddresses && Globals.flaggedAddresses.length > 0 ? String(Globals.flaggedAddresses[0]) : ""
                    if (flagged !== "")
                        filter["publicAddress"] = "!=^" + flagged.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "$"
                    return filter
                }
            }

            KtValue {
                id: amt
                multiplier: targetWallet.targetCurrency && targetWallet.targetCurrency !== -1 && targetWallet.targetCurrency.multiplier
                            ? targetWallet.targetCurrency.multiplier : Globals.selectedWalletMultiplier
                decimals: 4
            }

            KtComboBoxNew {
                id: targetWalletCombo
                objectName: "targetWalletCombo"
                width: parent.width
                height: 33
                setting: "wallet"
                inputModel: filteredWallets
                showString: "displayName"
                showString2: "availableAmount"
                searchEnabled: false
                useExistingModel: true
                showStickyElement: true
                stickyText: qsTr("Add new wallet")
                decoratedString: function (value, index) {
                    if (index === -2)
                        return ""
                    var name = filteredWallets.dataFromRow(index, "userData")
                    return name ? name : Globals.decorateAddress(value, false, targetWallet.targetType)
                }
                decoratedString2: function (value) {
                    amt.stringMultiplied = value === undefined || value === null ? "0" : String(value)
                    return amt.string + " " + targetWallet.targetName
                }
                onSettingApplied: function (setting, value, idx) {
                    if (idx === -2) {
                        root.forceVisible = false
                        root.hideThen(function () {
                            Globals.popupNewWallet(false, false, {
                                "query": { "privateKeyImport": false, "currencySelect": false, "walletType": targetWallet.targetType,
                                           "toCurrency": targetWallet.targetType, "noSwitchWallet": true },
                                "contextualHelpUrl": Globals.webHost + "/ktapplink/passwordlength.html",
                                "confirmCallback": function (address) {
                                    if (address)
                                        targetWallet.choose(address)
                                },
                                "anyCallback": function () {
                                    root.show(false, function () { root.forceVisible = true })
                                    root.forceVisible = true
                                }
                            })
                        })
                        return
                    }
                    targetWallet.choose(filteredWallets.dataFromRow(idx, "displayName"))
                }
            }
        }

        MobileInput {
            id: returnField
            objectName: "returnField"
            width: mainGrid.width
            visible: changeReturnAddress.checked && (Globals.isBitcoin || Globals.isCardano)
            inputPrompt: qsTr("Return address")
            placeholder: qsTr("eg. %1").arg(Globals.decorateAddress(root.queryDisplayAddress))
            readOnly: sendButton.checkingTX
            maximumLength: 110
            onValueChanged: {
                if (returnField.getLength() > 0)
                    returnField.hideBadInput()
                root.markWhitespace(returnField)
            }
            onWarningSignShown: root.removeWhitespace(returnField)
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item { width: 1; height: 1; visible: root.isExchangeType }

        MobileInput {
            id: amtField
            objectName: "amtField"
            width: mainGrid.width
            visible: !root.init.delegating && !root.init.isNFT
            inputPrompt: qsTr("Amount")
            auxillaryString: root.init.ticker !== undefined ? root.init.ticker : ""
            placeholder: root.isExchangeType ? qsTr("Minimum amount: %1 %2").arg(minExchangeValue.string).arg(root.init.ticker) : ""
            showPasteIcon: false
            maximumLength: 30
            checkboxActive: root.dialogType !== PopupSend3.DialogType.Speedup || changeAmt.checked
            checkboxLabel: root.isWindowInitialized ? Functions.sendAllText() : ""
            readOnly: amtField.checkboxValue || sendButton.checkingTX
                      || (root.dialogType === PopupSend3.DialogType.Speedup && !changeAmt.checked)
                      || root.init.delegating === true || (root.init.walletConnect === true && !changeAmt.checked)
            validator: RegularExpressionValidator {
                regularExpression: {
                    var places = vars.sendAmtKtValue.multPlaces
                    var separator = Globals.localizedDecimal.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
                    return places > 0 ? new RegExp("^[0-9]*(" + separator + "[0-9]{0," + places + "})?$") : /^[0-9]*$/
                }
            }
            onValueChanged: Functions.refreshBadAmtInput()
            onCheckBoxChanged: amtField.updateValue()
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()

            function updateValue() {
                if (!amtField.checkboxValue) {
                    vars.sendAmtKtValue.reBind()
                    return
                }
                vars.sendAmtKtValue.unBind()
                if (root.walletConnectApproval) {
                    amtField.changeValueTo(vars.maxAmountKtValue.stringMinFormatted)
                    vars.sendAmtKtValue.reBind()
                    return
                }
                if (vars.maxAmountKtValue.isNegative) {
                    Globals.logIfDebug("send all: the maximum amount is below zero")
                    amtField.changeValueTo("0")
                    vars.sendAmtKtValue.reBind()
                    return
                }
                if (!Globals.isTron)
                    amtField.changeValueTo(vars.queryAmountConvert.stringMinFormatted)
                Functions.refreshSendAllAmt()
                Functions.refreshBadAmtInput()
                vars.sendAmtKtValue.reBind()
            }
        }

        Item { width: 1; height: 1; visible: amtField.visible }

        MobileInput {
            id: destinationTagField
            objectName: "destinationTagField"
            width: mainGrid.width
            visible: (root.init.hasMemo === true || root.init.hasDestinationTag === true) && !root.isExchangeType
            inputPrompt: root.init.hasMemo ? qsTr("Memo") : qsTr("Destination tag")
            placeholder: vars.memoDisabledByAddressType ? qsTr("The destination address does not support this feature.")
                                                        : (root.init.hasMemo ? qsTr("eg. 'My Transaction #512'") : qsTr("eg. 3170"))
            maximumLength: vars.destinationTagUnsupported ? 1000 : (root.init.hasMemo ? 28 : 10)
            readOnly: vars.destinationTagUnsupported || vars.memoDisabledByAddressType || sendButton.checkingTX
            validator: root.init.hasMemo ? null : Globals.globalRegexIntegerValidator
            onValueChanged: {
                if (destinationTagField.getLength() > 0)
                    destinationTagField.hideBadInput()
                sendButton.btnDisabled = false
                sendButton.btnDisabledTooltip = ""
            }
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item { width: 1; height: 1; visible: destinationTagField.visible }

        MobileInput {
            id: depositField
            objectName: "depositField"

            readonly property string deposit: vars.selectedWalletKeyDeposit.string !== "" ? vars.selectedWalletKeyDeposit.string
                                                                                         : Globals.zero.string

            width: mainGrid.width
            visible: root.init.delegating === true
            inputPrompt: qsTr("Deposit")
            auxillaryString: root.init.ticker !== undefined ? root.init.ticker : ""
            readOnly: true
            maximumLength: 30
            value: deposit
            // The input empties itself whenever it is shown: this read-only field keeps the deposit.
            onValueChanged: {
                if (value !== deposit)
                    value = deposit
            }
            onDepositChanged: value = deposit
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item { width: 1; height: 1; visible: depositField.visible }

        MobileInput {
            id: feeCountField
            objectName: "feeCountField"
            width: mainGrid.width
            visible: root.init.hasGas === true
            inputPrompt: qsTr("Gas limit")
            readOnly: sendButton.checkingTX
            maximumLength: 40
            value: root.init.hasGas ? (root.init.isToken ? "150000" : "21000") : "1"
            validator: RegularExpressionValidator {
                regularExpression: new RegExp("^[0-9" + Globals.localizedGroupSeperator.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "]*$")
            }
            onValueChanged: Functions.gasLimitCheck(feeCountField.value)
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        Item { width: 1; height: 1; visible: feeCountField.visible }

        VorevOvov {
            id: warningNoFees
            objectName: "warningNoFees"
            width: mainGrid.width
            visible: feeMapCalculator.feeHasError && Globals.selectedWalletHasFee && feeMapCalculator.hasUnspent
            pixelSize: 12
            color: Colors.red
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.")
        }

        MobileInput {
            id: transactionCostField
            objectName: "transactionCostField"
            width: mainGrid.width
            visible: (feeMapCalculator.feeHasError || manualMode.checked || root.ownFeeKept) && Globals.selectedWalletHasFee
            inputPrompt: root.feeLabel
            readOnly: Globals.selectedWalletFeeType === KtInfo.FT_Fixed || sendButton.checkingTX
            auxillaryString: readOnly ? "" : (root.init.hasGwei ? "Gwei" : (root.init.isToken ? Globals.selectedWalletParentWalletTicker : (root.init.ticker !== undefined ? root.init.ticker : "")))
            maximumLength: 40
            // A fixed fee shows as the field's hint, never as its value.
            placeholder: Globals.selectedWalletFeeType === KtInfo.FT_Fixed
                         ? "%1 %2".arg(vars.totalTransactionFee.string).arg(Globals.selectedWalletParentWalletTicker) : ""
            validator: RegularExpressionValidator {
                regularExpression: new RegExp("^[0-9]+(" + Globals.localizedDecimal.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "[0-9]{0,18})?$")
            }
            onVisibleChanged: root.startManualFee()
            onValueChanged: {
                if (!visible)
                    return
                // A refused fee is looked at again at the next Send.
                if (transactionCostField.isInputBad()) {
                    transactionCostField.hideBadInput()
                    sendButton.btnDisabled = false
                    sendButton.btnDisabledTooltip = ""
                }
                // An empty field holds no fee: none of an earlier one stays behind.
                if (transactionCostField.getLength() === 0) {
                    vars.transactionCost.number = Globals.zero.number
                    return
                }
                if (root.init.hasGwei) {
                    transactionFeeSliderElement.transactionCostGwei.string = transactionCostField.value
                    vars.transactionCost.number = transactionFeeSliderElement.transactionCostGwei.number
                } else {
                    transactionFeeSliderElement.trxSliderValue.string = transactionCostField.value
                    vars.transactionCost.number = transactionFeeSliderElement.trxSliderValue.number
                    Functions.refreshSendAllAmt()
                    Functions.refreshBadAmtInput()
                }
                if (amtField.checkboxValue)
                    amtField.updateValue()
            }
            onEnterDownPressed: sendButton.forceClick()
            onEscapeDownPressed: root.actionCancel()
        }

        // The network's levels came while the user's own price stays the fee: a click on the link
        // takes the levels instead.
        VorevOvov {
            id: levelsCameNote
            objectName: "levelsCameNote"
            width: mainGrid.width
            visible: root.ownFeeKept && transactionCostField.visible
            // Styled text: rich text draws its links in its own blue, whatever linkColor says.
            textFormat: Text.StyledText
            pixelSize: 12
            font.bold: true
            color: Colors.yellow
            linkColor: Colors.menuMouseHover
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: root.init && root.init.hasGas
                  ? qsTr("The network's gas prices have come. Your price stays the fee unless you <a href=\"levels\">choose one of them</a>.")
                  : qsTr("The network's fees have come. Your fee stays unless you <a href=\"levels\">choose one of them</a>.")
            onLinkActivated: root.ownFeeKept = false

            HoverHandler {
                cursorShape: levelsCameNote.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Rectangle {
            id: sliderFrame
            objectName: "sliderFrame"

            // The levels are on their way: the frame says so in the slider's place.
            readonly property bool awaiting: feeMapCalculator.feeLevelsAwaited && !feeMapCalculator.feeHasError
                                             && !manualMode.checked && Globals.selectedWalletHasFee

            width: mainGrid.width
            visible: transactionFeeSliderElement.isAvailable || awaiting
            height: visible ? 55 : 0
            radius: 10
            border.width: 1
            border.color: Colors.searchBarBorder
            color: Colors.transactionBG

            VorevOvov {
                objectName: "sliderLabel"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.bottom: transactionFeeSliderElement.top
                anchors.bottomMargin: 28 - height
                pixelSize: 14
                color: Colors.network
                text: root.feeLabel
            }

            Row {
                objectName: "feesAwaitedNote"
                visible: sliderFrame.awaiting
                anchors.right: parent.right
                anchors.rightMargin: 15
                anchors.bottom: parent.bottom
                height: 33 * Globals.pixelScaleFactor
                spacing: 8

                KtBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sliderFrame.awaiting
                    isBusy: sliderFrame.awaiting
                    busyColor: Colors.network
                    size: 20
                }
                VorevOvov {
                    objectName: "feesAwaitedText"
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 12
                    color: Colors.network
                    text: root.init && root.init.hasGas ? qsTr("Fetching the network's gas prices…") : qsTr("Fetching the network's fees…")
                }
            }

            TransactionFeeSlider {
                id: transactionFeeSliderElement
                objectName: "transactionFeeSliderElement"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                height: 33 * Globals.pixelScaleFactor
                feeMap: feeMapCalculator
                hasGas: root.init.hasGas === true
                sendScreen3: true
                readOnly: sendButton.checkingTX
                ownPrice: root.ownFeeKept
                marked: root.feeChangedFrom !== ""
                // The user chose another level: the mark of a change is no longer about it.
                onPositionChanged: root.feeChangedFrom = ""
                onValueChanged: {
                    vars.transactionCost.stringMultiplied = transactionFeeSliderElement.trxSliderValue.stringMultiplied
                    sendButton.btnDisabled = false
                    transactionFeeSliderElement.transactionCostGwei.number = vars.transactionCost.number
                    if (amtField.checkboxValue)
                        amtField.updateValue()
                }
                onManualModeDeploy: {
                    manualMode.checked = true
                    sendButton.btnDisabled = false
                }
            }
        }

        // A speed-up whose network's levels all lie below the least replacement has that one level
        // to offer: the slider stays on it and this line says why.
        VorevOvov {
            id: speedupOneLevelNote
            objectName: "speedupOneLevelNote"
            width: mainGrid.width
            visible: root.init.isSpeedup === true && feeMapCalculator.oneLevel && transactionFeeSliderElement.visible
            height: visible ? implicitHeight : 0
            pixelSize: 12
            color: Colors.network
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: root.init && root.init.hasGas
                  ? qsTr("The network's gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.").arg(transactionFeeSliderElement.shownFee)
                  : qsTr("The network's fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.").arg(transactionFeeSliderElement.shownFee)
        }

        // The network's levels changed while the form was open: the slider's new fee is marked
        // and this line says what it was.
        VorevOvov {
            id: feeChangedNote
            objectName: "feeChangedNote"
            width: mainGrid.width
            visible: root.feeChangedFrom !== "" && transactionFeeSliderElement.visible
            pixelSize: 12
            font.bold: true
            color: Colors.yellow
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: root.init && root.init.hasGas
                  ? qsTr("The network's gas prices have changed: %1 instead of %2.").arg(transactionFeeSliderElement.shownFee).arg(root.feeChangedFrom)
                  : qsTr("The network's fees have changed: %1 instead of %2.").arg(transactionFeeSliderElement.shownFee).arg(root.feeChangedFrom)
        }

        TotalAmountContainer {
            id: totalAmountContainer
            objectName: "totalAmountContainer"
            width: mainGrid.width
            visible: !root.isExchangeType && !root.init.delegating
                     && !(Globals.isTron && root.init.walletConnect === true && KtTransactionParameters.tron.callFunction === KtInfo.ETHC_Unknown)
            height: visible ? implicitHeight : 0
            isTransfering: root.init.transfering ? true : false
            hideTotalString: root.walletConnectApproval || KtTransactionParameters.solana.type === KtInfo.SF_CustomInstructions
            hideRelayFee: !(root.query && (root.query.sendToNwtworkName === "BNB Smart Chain" || root.query.sendToNwtworkName === "BNB Smart Chain Test"))
            relayFeeAmount: vars.relayFee.stringMinFormatted
            // A total that holds the fee is not known while the fee is not: it reads as the fee does.
            readonly property bool totalKnown: root.feeHeld || root.init.isToken === true
            onTotalKnownChanged: vars.totalAmtActualFiatKtValue.update()
            totalAmountCrypto: root.walletConnectApproval ? "" : !totalKnown ? "\u2014" : exactTotal.string + " " + root.init.ticker
            totalAmountFiat: Globals.selectedWalletCustomType !== KtInfo.CCT_None || !totalKnown ? ""
                             : vars.totalAmtActualFiatKtValue.stringNullFiatFormatted
            feeAmountCrypto: !Globals.selectedWalletHasFee ? ""
                             : (root.feeHeld ? exactFee.string + " " + Globals.selectedWalletParentWalletTicker
                                             : "\u2014")
            feeAmountFiat: Globals.selectedWalletHasFee && root.feeHeld ? vars.totalFeeAmountActualFiatKtValue.stringNullFiatFormatted : ""

            // The total and the fee in as many decimals as they have: a fee of a few wei never reads
            // as nothing, nor a total as one without it.
            KtValueCrypto {
                id: exactTotal
                multiplier: vars.totalAmountWithFee.multiplier
                decimals: multPlaces
                number: vars.totalAmountWithFee.number
            }
            KtValueCrypto {
                id: exactFee
                multiplier: vars.totalTransactionFee.multiplier
                decimals: multPlaces
                number: vars.totalTransactionFee.number
            }
            cardanoAdditional: vars.cardanoTokenFee.stringMinFormatted
        }

        TotalAmountContainer {
            id: totalDelegatingAmountContainer
            objectName: "totalDelegatingAmountContainer"
            width: mainGrid.width
            visible: root.init.delegating === true
            height: visible ? implicitHeight : 0
            totalString: root.dialogType === PopupSend3.DialogType.Unregister ? qsTr("Return") : qsTr("Total")
            totalAmountCrypto: (root.dialogType === PopupSend3.DialogType.Unregister ? vars.totalDeregisterTransactionPrice.string
                                                                                      : vars.totalDelegationTransactionPrice.string)
                               + " " + Globals.selectedWalletParentWalletTicker
            totalAmountFiat: Globals.selectedWalletCustomType !== KtInfo.CCT_None ? "" : vars.totalAmtDelegatingActualFiatKtValue.stringNullFiatFormatted
            hideRelayFee: totalAmountContainer.hideRelayFee
            feeAmountCrypto: totalAmountContainer.feeAmountCrypto
            feeAmountFiat: totalAmountContainer.feeAmountFiat
            cardanoAdditional: totalAmountContainer.cardanoAdditional
        }

        TotalAmountContainer {
            id: totalAmountContainerExchange
            objectName: "totalAmountContainerExchange"
            width: mainGrid.width
            visible: root.isExchangeType
            height: visible ? implicitHeight : 0
            isExchange: true
            totalString: qsTr("From")
            exchangeString: qsTr("To")
            totalAmountCrypto: vars.totalAmountWithFee.string + " " + root.init.ticker
            totalAmountFiat: Globals.selectedWalletCustomType !== KtInfo.CCT_None ? ""
                             : vars.totalAmtActualFiatKtValue.stringNullFiatFormatted
            exchangeAmountCrypto: fetchingTxDetails ? qsTr("Loading live rate...") : exchangeAmount.stringMinFormatted + " " + targetWallet.targetName
            exchangeAmountFiat: ""
            hideRelayFee: totalAmountContainer.hideRelayFee
            feeAmountCrypto: totalAmountContainer.feeAmountCrypto
            feeAmountFiat: totalAmountContainer.feeAmountFiat

            property bool fetchingTxDetails: false

            KtValue {
                id: exchangeAmountMultiplier
                Component.onCompleted: exchangeAmountMultiplier.number64 = 10
            }
            KtValueCrypto {
                id: exchangeAmount
                objectName: "exchangeAmount"
                multiplier: root.query && root.query.multiplier ? root.query.multiplier : exchangeAmountMultiplier.number
            }
            KtValueCrypto {
                id: minExchangeValue
                objectName: "minExchangeValue"
                multiplier: Globals.selectedWalletMultiplier
                stringMultiplied: root.query && root.query.minAmountStringMultiplied ? root.query.minAmountStringMultiplied : "0"
            }
            KtValueCrypto {
                id: maxExchangeValue
                objectName: "maxExchangeValue"
                multiplier: Globals.selectedWalletMultiplier
                stringMultiplied: root.query && root.query.maxAmountStringMultiplied ? root.query.maxAmountStringMultiplied : "0"
            }
            Timer {
                id: debounceTimer
                objectName: "debounceTimer"
                interval: 500
                repeat: false
                onTriggered: {
                    if (totalAmountContainerExchange.visible)
                        totalAmountContainerExchange.askRate()
                }
            }
            Connections {
                target: vars.sendAmtKtValue
                function onNumberChanged() { totalAmountContainerExchange.amountChanged() }
            }

            function amountChanged() {
                if (!root.isExchangeType)
                    return
                fetchingTxDetails = true
                var amount = vars.sendAmtKtValue.number
                if (KtApplication.compare256(amount, minExchangeValue.number) < 0
                        || KtApplication.compare256(amount, maxExchangeValue.number) > 0) {
                    fetchingTxDetails = false
                    debounceTimer.stop()
                    return
                }
                debounceTimer.restart()
            }

            function askRate() {
                try {
                    Globals.transactionGenerator.getExchangeDetails(Globals.selectedDevice, root.query.exchangeId, root.selectedWalletType,
                                                                    root.queryAddress, root.query.toCurrency, "", vars.sendAmtKtValue.number,
                                                                    root.query.exchangeOfferType, false, "", totalAmountContainerExchange.rateAnswer)
                } catch (e) {
                    Globals.logIfDebug("ERROR #29: " + e)
                    root.stop = true
                }
            }

            function rateAnswer(err, exchangeID, fromType, fromAddress, toType, toAddress, refundAddress, fromAmount, isOffer,
                                depositAddress, depositId, toAmount) {
                if (Globals.selectedDevice === -1)
                    return
                fetchingTxDetails = false
                exchangeAmount.number64 = 0
                if (err === KtInfo.EC_CANDIDATE_AMOUNT_TOO_LOW) {
                    vars.sendAmtKtValue.tooMuchForExchange = true
                    amtField.showBadInput(qsTr("This amount is too high for this exchange pair."))
                    return
                }
                if (err !== KtInfo.EC_NO_ERROR) {
                    if (!root.visible)
                        return
                    root.closable = true
                    root.actionCancel(function () {
                        Globals.popupAlert({
                            "titleText": qsTr("Error"),
                            "bodyText": qsTr("An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1").arg(err)
                        })
                    }, true)
                    return
                }
                vars.sendAmtKtValue.tooMuchForExchange = false
                exchangeAmount.number = toAmount
                exchangeCrypto.stringMultiplied = "1"
                if (KtApplication.compare256(fromAmount, 0) !== 0)
                    exchangeCrypto.number = KtApplication.div256(KtApplication.mul256(toAmount, Globals.selectedWalletMultiplier), fromAmount)
            }
        }

        Item {
            id: speTextRow
            width: mainGrid.width
            visible: root.advancedOptionsShown
            height: visible ? speText.height : 0
            onVisibleChanged: advancedStuff.deployed = false

            VorevOvov {
                id: speText
                objectName: "speText"
                anchors.bottom: parent.bottom
                height: contentHeight + 15
                verticalAlignment: Text.AlignBottom
                pixelSize: 13
                color: Colors.menuMouseHover
                text: qsTr("Advanced options")

                MakeClickable {
                    objectName: "speTextMouse"
                    onClicked: speText.toggle()
                }

                function toggle() {
                    if (AppSettings.advancedMode) {
                        advancedStuff.deployed = !advancedStuff.deployed
                        return
                    }
                    root.hideThen(function () {
                        Globals.popupConfirm({
                            "titleText": qsTr("Info"),
                            "timedConfirm": false,
                            "bodyText": qsTr("You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!"),
                            "okButtonText": qsTr("Open settings"),
                            "confirmCallback": function () {
                                Globals.switchView("settings")
                                Globals.showSettings(Settings.DialogType.Preferences)
                            },
                            "closeCallback": function () {
                                root.show(false, function () { root.forceVisible = true })
                            }
                        })
                    })
                }
            }

            Image {
                objectName: "speIcon"
                anchors.left: speText.right
                anchors.leftMargin: 5
                anchors.bottom: speText.bottom
                anchors.bottomMargin: 2
                width: 13 * Globals.pixelScaleFactor
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: "image://icons/" + (advancedStuff.deployed ? "up" : "right") + "#" + String(Colors.menuMouseHover)

                MakeClickable { onClicked: speText.toggle() }
            }
        }

        KtDetailsWindow {
            id: advancedStuff
            objectName: "advancedStuff"
            width: mainGrid.width
            visible: root.advancedOptionsShown

            Column {
                id: advancedColumn
                width: mainGrid.width
                spacing: 4

                SendOptionCheckbox {
                    id: manualMode
                    objectName: "manualMode"
                    deployed: Globals.selectedWalletFeeType !== KtInfo.FT_Fixed
                    label: qsTr("Manual mode")
                    enabled: AppSettings.advancedMode
                    hint: AppSettings.advancedMode ? "" : qsTr("Turn on advanced mode to use this feature.")
                }

                SendOptionCheckbox {
                    id: changeAmt
                    objectName: "changeAmt"
                    deployed: root.init.isSpeedup === true || root.init.transfering === "APPROVE"
                    label: qsTr("Change amount")
                    enabled: root.isWindowInitialized || root.init.ticker !== undefined
                    onCheckedChanged: {
                        if (root.init.transfering !== "APPROVE")
                            return
                        if (checked) {
                            amtField.enabled = true
                            amtField.visible = true
                        } else {
                            amtField.enabled = false
                            if (root.init.walletConnect && !root.init.isNFT)
                                amtField.changeValueTo(vars.wcAmount.stringMinFormatted)
                        }
                    }
                }

                SendOptionCheckbox {
                    id: useRewards
                    objectName: "useRewards"
                    readonly property bool voted: {
                        var wallet = Globals.findWallet(Globals.selectedWalletType, root.init.walletAddress)
                        var balances = wallet && wallet !== -1 ? wallet.extraBalances : undefined
                        return balances !== undefined && balances !== null && balances.delegatedRepresentativeType !== undefined
                               && balances.delegatedRepresentativeType !== KtInfo.DRT_None
                    }
                    deployed: Globals.selectedWallletBaseType === KtInfo.BT_cardano && !vars.rewardAmt.isZero
                    label: qsTr("Use rewards")
                    enabled: deployed && voted
                    hint: enabled ? qsTr("Include staking rewards in transaction.")
                                  : (voted ? qsTr("You have no staking rewards at the moment.") : qsTr("You must engage in on-chain governance."))
                    onCheckedChanged: {
                        if (!Globals.isCardano)
                            return
                        if (checked) {
                            root.init.delegatingAction = "withdraw"
                            root.titleText = qsTr("Withdraw")
                            vars.maxAmountKtValue.number = vars.queryAmountConvert.number
                        } else {
                            root.init.delegatingAction = "None"
                            root.titleText = qsTr("Send")
                            vars.maxAmountKtValue.number = KtApplication.sub256(vars.queryAmountConvert.number, vars.rewardAmt.number)
                        }
                    }

                    Debounce {
                        id: useRewarsTimer
                        objectName: "useRewarsTimer"
                        interval: 1
                        onOutput: useRewards.checked = true
                    }
                }

                Row {
                    id: ttlRow
                    objectName: "ttlRow"
                    property bool deployed: Globals.isCardano
                    visible: deployed
                    height: visible ? setTTLCheckBox.height : 0
                    spacing: 6

                    CustomCheckbox {
                        id: setTTLCheckBox
                        objectName: "setTTLCheckBox"
                        property string ttlVal: "120"
                        enabled: Globals.isCardano && AppSettings.advancedMode
                        label: qsTr("Set TTL to")
                        labelSize: 13 * Globals.pixelScaleFactor
                        labelColor: Colors.white
                        onCheckedChanged: {
                            if (!checked) {
                                ttlInput.text = "120"
                                root.init.ttl = 120
                            }
                        }

                        function checkTTL(value) {
                            var parsed = parseInt(value, 10)
                            if (value !== "" && isNaN(Number(value))) {
                                Globals.logIfDebug("Enter valid number for TTL!")
                                ttlInput.text = "120"
                                root.init.ttl = 120
                                return -1
                            }
                            if (value === "" || parsed < 10) {
                                Globals.logIfDebug("Enter TTL 10 or more!")
                                ttlInput.text = "120"
                                root.init.ttl = 120
                                return isNaN(parsed) ? 0 : parsed
                            }
                            if (setTTLCheckBox.checked)
                                root.init.ttl = parsed
                            return parsed
                        }
                    }

                    KtQuickTextInput {
                        id: ttlInput
                        objectName: "ttlInput"
                        width: 20 * Globals.pixelScaleFactor
                        anchors.verticalCenter: setTTLCheckBox.verticalCenter
                        text: "120"
                        maximumLength: 4
                        enabled: setTTLCheckBox.checked
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*$/ }
                        color: enabled ? Colors.white : Colors.disabled
                        font.family: Style.monte.name
                        font.pixelSize: 13 * Globals.pixelScaleFactor
                        onTextChanged: {
                            setTTLCheckBox.ttlVal = text
                            ttlDebouncer.input()
                        }
                    }

                    VorevOvov {
                        anchors.verticalCenter: setTTLCheckBox.verticalCenter
                        pixelSize: 13 * Globals.pixelScaleFactor
                        color: ttlInput.enabled ? Colors.white : Colors.disabled
                        text: qsTr("minutes")
                    }

                    Debounce {
                        id: ttlDebouncer
                        objectName: "ttlDebouncer"
                        interval: 500
                        onOutput: {
                            if (setTTLCheckBox.checkTTL(setTTLCheckBox.ttlVal) < 10)
                                ttlInput.text = "120"
                        }
                    }
                }

                SendOptionCheckbox {
                    id: changeReturnAddress
                    objectName: "changeReturnAddress"
                    deployed: Globals.isBitcoin || Globals.isCardano
                    label: qsTr("Use different return address")
                    enabled: AppSettings.advancedMode
                    hint: AppSettings.advancedMode ? "" : qsTr("Turn on advanced mode to use this feature.")
                }
            }
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: mainGrid.bottom
        topOffset: root.advancedOptionsShown ? 0 : 25

        property KtPopup unclosablePopup: null

        PopupStandardButtonWithCancel {
            id: sendButton
            objectName: "sendButton"
            popupRoot: root

            property bool checkingTX: false
            property bool preparingTransaction: false
            property var trx_5_exchangeTXID
            property var trx_5_exchangeDestinationAddr
            property var trx_5_exchangeDestinationId
            property var trx_5_exchangeKYCRequired
            property var trx_5_exchangeKYCAddress
            property var trx_5_exchangeValidUntil
            property var trx_5_xDstId
            property var trx_5_exchangefromTypeExchange
            property var trx_5_exchangetoTypeExchange
            property string trx_5_exchangeTxIdString: ""
            property string trx_a8_password: ""
            property string queryAddress: root.queryAddress
            property bool skipAutoParameters: root.init.skipAutoParameters === true
            property string tokenDst: toField.value
            property bool updateBiometryStoredPass: false

            btnText: checkingTX ? qsTr("Checking transaction...") : (root.okButtonText !== "" ? root.okButtonText : qsTr("Send"))
            busy: checkingTX
            btnDisabled: totalAmountContainerExchange.fetchingTxDetails || checkingTX || preparingTransaction
                         || vars.maxAmountKtValue.string === "0"
            Component.onCompleted: root.onReturn = sendButton.forceClick

            onClicked: {
                root.stop = false
                var aborted = false
                root.openSendAttempt()
                try {
                    vars.sendAmountSubtract.number = Globals.zero.number
                    vars.willCreateAccount = false
                    sendButton.checkingTX = true
                    sendButton.preparingTransaction = true
                    Functions.clearTxParams()
                    Send.trx_0_verifyInputs()
                } catch (e) {
                    Globals.logIfDebug("ERROR #30: " + e)
                    root.stop = true
                    aborted = e && e.aborted === true
                }
                if (root.stop) {
                    // A failed step has aborted the transaction itself.
                    if (!aborted)
                        Functions.abortTransaction()
                    throw new Error("ERROR: sendButton.onClicked failed!")
                }
            }
            onCancelled: {
                root.closeSendAttempt()
                Functions.clearTxParams()
                Functions.abortTransaction()
                root.stopCheckingTX()
                amtField.checkboxValue = false
            }

            KtValue {
                id: trx_5_exchangeToAmountKtValue
                objectName: "trx_5_exchangeToAmountKtValue"
                multiplier: {
                    var m = KtCurrencies.dataFromRow(vars.currencyIndex, "multiplier")
                    return m ? m : Globals.one.number
                }
            }
        }
    }
}
