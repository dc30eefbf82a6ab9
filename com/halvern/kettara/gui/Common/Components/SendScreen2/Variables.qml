import QtQuick
import com.halvern.kettara
import "Functions.js" as Functions
import "SendFunctions.js" as Send

// The amounts of one send, in base units, following the amount field, the fee inputs, the fee map
// and the balance through bindings; the firmware limits; and the values the steps of a send hand on.
// The send dialog declares one, with the id vars. The scripts imported here run against the
// dialog's objects (init, the fields, vars), as when the dialog calls them.
Item {
    id: variables

    visible: false

    property var query: ({})
    required property var jsInit
    required property var jsfeeMapCalculator
    required property var jstotalAmountContainer
    required property var jsfeeCountField
    required property var jsqueryAmount
    required property var jsamtField
    required property var jstoField
    required property bool jsisWindowInitialized

    property bool initialInit: false
    property var currentMultiplier: query && query.currentMultiplier ? query.currentMultiplier : Globals.selectedWalletMultiplier
    property var currentFeeMultiplier: Globals.selectedWalletParentMultiplier
    property int destinationWalletType: Globals.selectedWalletType
    property bool memoDisabledByAddressType: false
    property int refreshParam: 0
    property int currencyIndex: 0
    property bool destinationTagUnsupported: Functions.destinationTagUnsupported()
    property bool pTypeUnsupported: Functions.pTypeUnsupported()
    property bool willCreateAccount: false
    property string destinationAddress: jstoField && jstoField.value ? String(jstoField.value).trim() : ""
    property string extraWarning: ""
    property string egWalletName: ""
    property string solanaTokenAddress: ""
    property bool solanaCreateAccount: false
    property var txData

    readonly property alias cardanoMinCheck: cardanoMinCheck2
    readonly property alias balance: balance2
    readonly property alias tokenBalance: tokenBalance2
    readonly property alias keyDeposit: keyDeposit2
    readonly property alias wcGasPrice: wcGasPrice2
    readonly property alias wcGasLimit: wcGasLimit2
    readonly property alias wcAmount: wcAmount2
    readonly property alias allowableSendAmountKtValue: allowableSendAmountKtValue2
    readonly property alias sendAmtKtValue: sendAmtKtValue2
    readonly property alias totalFeesWithExtras: totalFeesWithExtras2
    readonly property alias totalAmountWithFee: totalAmountWithFee2
    readonly property alias totalDelegationTransactionPrice: totalDelegationTransactionPrice2
    readonly property alias totalDeregisterTransactionPrice: totalDeregisterTransactionPrice2
    readonly property alias queryAmountConvert: queryAmountConvert2
    readonly property alias maxAmountKtValue: maxAmountKtValue2
    readonly property alias selectedWalletKeyDeposit: selectedWalletKeyDeposit2
    readonly property alias actualFeeRate: actualFeeRate2
    readonly property alias gweiMulConst: gweiMulConst2
    readonly property alias gweiCost: gweiCost2
    readonly property alias balanceAfterTransactionKtValue: balanceAfterTransactionKtValue2
    readonly property alias sendAmountSubtract: sendAmountSubtract2
    readonly property alias accountCreationFee: accountCreationFee2
    readonly property alias sendAmountAfterWalletCreationFee: sendAmountAfterWalletCreationFee2
    readonly property alias feeCount128: feeCount1282
    readonly property alias parentWalletAmount: parentWalletAmount2
    readonly property alias transactionFeeCount: transactionFeeCount2
    readonly property alias relayFee: relayFee2
    readonly property alias totalTransactionFee: totalTransactionFee2
    readonly property alias transactionCostMin: transactionCostMin2
    readonly property alias baseFee: baseFee2
    readonly property alias cardanoTokenFee: cardanoTokenFee2
    readonly property alias baseFee2: baseFee22
    readonly property alias totalbaseFee: totalbaseFee2
    readonly property alias transactionCost: transactionCost2
    readonly property alias totalFeeAmountActualFiatKtValue: totalFeeAmountActualFiatKtValue2
    readonly property alias totalAmtActualFiatKtValue: totalAmtActualFiatKtValue2
    readonly property alias totalAmtDelegatingActualFiatKtValue: totalAmtDelegatingActualFiatKtValue2
    readonly property alias sendAmtSubtracted: sendAmtSubtracted2
    readonly property alias rewardAmt: rewardAmt2

    onExtraWarningChanged: {
        if (jsInit && typeof jsInit.addWarning === "function")
            jsInit.addWarning(extraWarning)
    }

    // A value of the caller's query that is there and not zero, empty or false.
    function given(value) {
        return value !== undefined && value !== null && value !== 0 && value !== "" && value !== false
    }

    // Cardano: the stake-key deposit as the currency's network information has it now, zero while
    // none is known. The network's answer may come after the dialog opened: the deposit follows it.
    function currentKeyDeposit() {
        return given(Globals.selectedWalletKeyDeposit) ? Globals.selectedWalletKeyDeposit : Globals.zero.number
    }
    function followKeyDeposit() {
        selectedWalletKeyDeposit2.number = Qt.binding(function () { return variables.currentKeyDeposit() })
    }

    // Re-applies the values that depend on the caller's query; the call the set-up object makes
    // before the dialog is initialised changes nothing.
    function resetAll() {
        if (!jsisWindowInitialized)
            return
        try {
            currentMultiplier = query && given(query.currentMultiplier) ? query.currentMultiplier : Globals.selectedWalletMultiplier
            wcGasPrice2.number = query && given(query.WC_gasPrice) ? query.WC_gasPrice : Globals.zero.number
            wcGasLimit2.number = query && given(query.WC_gasLimit) ? query.WC_gasLimit : Globals.zero.number
            wcAmount2.number = query && given(query.WC_amount) ? query.WC_amount : Globals.zero.number
            followKeyDeposit()
            solanaTokenAddress = ""
            Send.checkParentWalletBalance(jsInit.walletAddress)
            totalAmountWithFee2.preCheckOver = false
        } catch (e) {
            throw new Error("ERROR reseting variables: " + (e && e.message !== undefined ? e.message : e))
        }
    }

    // Cardano: whether a send would leave less than the minimum send amount besides the reward.
    KtValueCrypto {
        id: cardanoMinCheck2

        function stop() {
            number = KtApplication.sub256(KtApplication.sub256(queryAmountConvert2.number, totalAmountWithFee2.number), rewardAmt2.number)
            if (isNegative)
                return true
            number = KtApplication.sub256(number, cardanoTokenFee2.number)
            if (isNegative)
                return true
            return KtApplication.compare256(number, Globals.selectedWalletMimimumSendKtValue.number) < 0
        }
    }

    KtValueCrypto {
        id: balance2
        multiplier: Globals.selectedWalletMultiplier
        number: Globals.zero.number
    }
    KtValueCrypto {
        id: tokenBalance2
        multiplier: Globals.selectedWalletMultiplier
        number: Globals.zero.number
    }
    KtValueCrypto {
        id: keyDeposit2
        multiplier: Globals.selectedWalletMultiplier
        number: Globals.zero.number
    }

    // Asked for by a connected web application; the gas price reads in gwei.
    KtValueCrypto {
        id: wcGasPrice2
        multiplier: gweiMulConst2.number
        number: query && variables.given(query.WC_gasPrice) ? query.WC_gasPrice : Globals.zero.number
    }
    KtValueCrypto {
        id: wcGasLimit2
        number: query && variables.given(query.WC_gasLimit) ? query.WC_gasLimit : Globals.zero.number
    }
    KtValueCrypto {
        id: wcAmount2
        multiplier: variables.currentMultiplier
        number: query && variables.given(query.WC_amount) ? query.WC_amount : Globals.zero.number
    }

    KtValueCrypto {
        id: allowableSendAmountKtValue2
        decimals: multPlaces
    }

    // The amount field's text parsed with the multiplier the value has at that moment.
    KtValueCrypto {
        id: sendAmtKtValue2

        property bool tooMuchForExchange: false

        multiplier: Globals.selectedWalletMultiplier
        string: variables.fieldText(variables.jsamtField)

        onStringChanged: Functions.refreshBadAmtInput()
        onTooMuchForExchangeChanged: Functions.refreshBadAmtInput()

        function reBind() {
            string = Qt.binding(function () { return variables.fieldText(variables.jsamtField) })
        }
        function unBind() {
            string = variables.fieldText(variables.jsamtField)
        }
    }

    function fieldText(field) {
        return field && field.value !== undefined && field.value !== null ? String(field.value) : ""
    }

    KtValue {
        id: totalFeesWithExtras2
        multiplier: maxAmountKtValue2.multiplier
        number: {
            // A transfer's relay fee is part of totalTransactionFee already (getTotalFee).
            if (Globals.isCardano)
                return KtApplication.add256(totalTransactionFee2.number, cardanoTokenFee2.number)
            return totalTransactionFee2.number
        }
        onNumberChanged: {
            if (jsamtField && jsamtField.checkboxValue)
                Functions.refreshSendAllAmt()
        }
    }

    // What leaves the source wallet, and the two verdicts on it.
    KtValueCrypto {
        id: totalAmountWithFee2

        property bool preCheckOver: false
        property bool totalOver: false
        property bool feeOver: false
        property bool tooMuch: {
            if (!variables.initialInit)
                return false
            // Computed into locals first: the binding does not read what it writes.
            var over = KtApplication.compare256(maxAmountKtValue2.number, number) < 0
            var parentShort = variables.jsInit.isToken === true
                    && KtApplication.compare256(parentWalletAmount2.number, totalFeesWithExtras2.number) < 0
            totalOver = over
            feeOver = parentShort
            return over || parentShort || preCheckOver
        }
        property bool notEnough: {
            if (!variables.initialInit || variables.jsInit.isNFT === true)
                return false
            return KtApplication.compare256(Globals.selectedWalletMimimumSendKtValue.number, sendAmtKtValue2.number) === 1
        }

        multiplier: variables.currentMultiplier
        number: reset()

        onNumberChanged: totalAmtActualFiatKtValue2.update()
        onNotEnoughChanged: Functions.refreshBadAmtInput()

        function reset() {
            if (!variables.initialInit)
                return Globals.zero.number
            var init = variables.jsInit
            if (Globals.isCardano && init.isNFT)
                return totalTransactionFee2.number
            if (init.isToken || !Globals.selectedWalletHasFee)
                return sendAmtKtValue2.number
            if (init.walletConnect && init.isNFT)
                return totalTransactionFee2.number
            return KtApplication.add256(sendAmtKtValue2.number, totalTransactionFee2.number)
        }
    }

    // Cardano staking: the price of a staking action and the refund of unregistering.
    KtValueCrypto {
        id: totalDelegationTransactionPrice2
        number: reset()

        function reset() {
            var init = variables.jsInit
            if (init.isToken || !Globals.selectedWalletHasFee)
                return sendAmtKtValue2.number
            var action = init.delegatingAction
            // A delegation that registers the stake key pays its deposit besides the fee.
            if (action === "delegating" || action === "abstain" || action === "noConfidenceVote" || action === "dRep")
                return KtApplication.add256(keyDeposit2.number, totalTransactionFee2.number)
            if (action === "unregister")
                return KtApplication.add256(Globals.zero.number, totalTransactionFee2.number)
            return KtApplication.add256(selectedWalletKeyDeposit2.number, totalTransactionFee2.number)
        }
    }
    KtValueCrypto {
        id: totalDeregisterTransactionPrice2
        number: variables.jsInit.isToken || !Globals.selectedWalletHasFee ? sendAmtKtValue2.number
                : KtApplication.sub256(selectedWalletKeyDeposit2.number, totalTransactionFee2.number)
        // A fee above the deposit shows the whole deposit as the refund.
        onNumberChanged: {
            if (isNegative)
                number = selectedWalletKeyDeposit2.number
        }
    }

    KtValueCrypto {
        id: queryAmountConvert2
        multiplier: variables.currentMultiplier
        decimals: multPlaces
        stringMultiplied: variables.given(variables.jsqueryAmount) ? String(variables.jsqueryAmount) : "0"
    }

    KtValueCrypto {
        id: maxAmountKtValue2
        decimals: multPlaces
        number: queryAmountConvert2.number
        // A negative maximum falls back to the spendable amount (less the reward for a Cardano
        // coin, which may stay negative: assigning the same value again changes nothing).
        onNumberChanged: {
            if (isNegative) {
                if (Globals.isCardano && variables.jsInit.isToken !== true)
                    number = queryAmountConvert2.sub(rewardAmt2.number)
                else
                    number = queryAmountConvert2.number
            }
            sendAmtKtValue2.reBind()
        }
    }

    KtValueCrypto {
        id: selectedWalletKeyDeposit2
        multiplier: variables.currentMultiplier
        decimals: multPlaces
        number: variables.currentKeyDeposit()
    }

    KtValueCrypto {
        id: actualFeeRate2
        property bool isSet: false
    }

    KtValue {
        id: gweiMulConst2
        Component.onCompleted: number64 = 1000000000
    }

    // The gas price in gwei for chains with gwei (wei times 10^9 shown against 10^18), else the fee rate.
    KtValueCrypto {
        id: gweiCost2
        multiplier: variables.jsInit.hasGwei ? Globals.ethereumMultiplier.number : Globals.selectedWalletMultiplier
        decimals: 9
        number: {
            var target = actualFeeRate2.isSet ? actualFeeRate2.number : transactionCost2.number
            return variables.jsInit.hasGwei ? KtApplication.mul256(target, gweiMulConst2.number) : target
        }
    }

    KtValueCrypto {
        id: balanceAfterTransactionKtValue2
        number: KtApplication.sub256(maxAmountKtValue2.number, totalAmountWithFee2.number)
    }

    KtValueCrypto {
        id: sendAmountSubtract2
    }

    KtValueCrypto {
        id: accountCreationFee2
        number: Globals.selectedWalletAccountCreationFee ? Globals.selectedWalletAccountCreationFee : Globals.zero.number
    }

    KtValueCrypto {
        id: sendAmountAfterWalletCreationFee2
        number: KtApplication.sub256(sendAmtKtValue2.number, Globals.selectedWalletAccountCreationFeeKtValue.number)
    }

    // The gas limit put into the transaction: the same number the fee arithmetic counts.
    KtValue {
        id: feeCount1282
        number64: variables.jsInit.hasGas ? transactionFeeCount2.number64 : 1
    }

    KtValueCrypto {
        id: parentWalletAmount2
        multiplier: variables.currentFeeMultiplier
    }

    KtValue {
        id: transactionFeeCount2
        stringMultiplied: stripCommas(variables.fieldText(variables.jsfeeCountField))

        // The text without the locale's first group separator; the base-unit parse ignores the others.
        function stripCommas(text) {
            var separator = Globals.localizedGroupSeperator
            return separator === "" ? String(text) : String(text).replace(separator, "")
        }
    }

    KtValueCrypto {
        id: relayFee2
        multiplier: variables.jsInit.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
        number: Globals.transferRelayFee ? Globals.transferRelayFee : Globals.zero.number
    }

    KtValueCrypto {
        id: totalTransactionFee2
        multiplier: variables.currentFeeMultiplier
        number: Functions.getTotalFee()
    }

    KtValueCrypto {
        id: transactionCostMin2
        multiplier: variables.currentMultiplier
    }

    KtValueCrypto {
        id: baseFee2
        multiplier: variables.currentMultiplier
        number: variables.jsfeeMapCalculator ? variables.jsfeeMapCalculator.base.number : Globals.zero.number
    }

    KtValueCrypto {
        id: cardanoTokenFee2
        multiplier: Globals.selectedWalletParentMultiplier
        number: Globals.zero.number
    }

    // Nine and eight: the base fee with an eighth added, rounded down.
    KtValue {
        id: feeString
        multiplier: Globals.one.number
        string: "9"
    }
    KtValue {
        id: feeString2
        multiplier: Globals.one.number
        string: "8"
    }
    KtValueCrypto {
        id: baseFee22
        multiplier: variables.currentMultiplier
        number: KtApplication.div256(KtApplication.mul256(baseFee2.number, feeString.number), feeString2.number)
    }

    KtValueCrypto {
        id: totalbaseFee2
        multiplier: variables.currentMultiplier
        number: KtApplication.add256(baseFee22.number, transactionFeeCount2.number)
    }

    KtValueCrypto {
        id: transactionCost2
        multiplier: variables.currentFeeMultiplier
    }

    KtValueFiat {
        id: totalFeeAmountActualFiatKtValue2
        number: KtFiatCurrencies.fiatValue(variables.jsInit.isToken ? Globals.selectedWalletParentWalletType : Globals.selectedWalletType,
                                           totalTransactionFee2.number)
    }

    KtValueFiat {
        id: totalAmtActualFiatKtValue2
        number: KtFiatCurrencies.fiatValue(Globals.selectedWalletType, totalAmountWithFee2.number)

        // The fiat total now, handed to the total block.
        function update() {
            if (Globals.selectedWalletType === -1)
                return
            number = KtFiatCurrencies.fiatValue(Globals.selectedWalletType, totalAmountWithFee2.number)
            // No fiat total while the total itself is not known (its fee is not).
            var container = variables.jstotalAmountContainer
            if (container)
                container.totalAmountFiat = container.totalKnown === false ? "" : stringNullFiatFormatted
        }
    }

    KtValueFiat {
        id: totalAmtDelegatingActualFiatKtValue2
        number: KtFiatCurrencies.fiatValue(Globals.selectedWalletType, totalDelegationTransactionPrice2.number)
    }

    KtValueCrypto {
        id: sendAmtSubtracted2
        multiplier: variables.currentMultiplier
        number: KtApplication.sub256(sendAmtKtValue2.number, sendAmountSubtract2.number)
    }

    KtValueCrypto {
        id: rewardAmt2
        multiplier: variables.currentMultiplier
    }
}
