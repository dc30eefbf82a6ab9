import QtQuick
import com.halvern.kettara
import "qrc:/com/halvern/kettara/gui/Common/Components/SendScreen2/Functions.js" as Functions

// The send dialog's scope as the send flow's scripts see it: the names they reach, with the real
// amount, gas-limit, fee, destination and deposit fields, fee calculator, fee slider and totals
// block, one Variables item (vars) and the preparation object (init) the test gives. The scope's
// own Functions instance is the dialog's: call(name, arguments) runs one of its functions.
Rectangle {
    id: root

    width: 560
    height: column.implicitHeight + 40
    color: Colors.popup

    property var query: ({})
    property var init: ({})
    property bool isFullyShown: false
    property bool isWindowInitialized: false
    property bool forceVisible: true
    property bool hideAsSoonAsVisible: false
    property var hideFunction: null
    property string checkAddress: ""
    property string queryAmount: ""
    property string queryAddress: ""
    property int selectedWalletType: Globals.selectedWalletType
    property string ticker: Globals.selectedWalletTicker

    readonly property alias vars: vars
    readonly property alias feeMapCalculator: feeMapCalculator
    readonly property alias sendButton: sendButton
    readonly property alias amtField: amtField
    readonly property alias feeCountField: feeCountField
    readonly property alias transactionCostField: transactionCostField
    readonly property alias depositField: depositField
    readonly property alias toField: toField
    readonly property alias transactionFeeSliderElement: transactionFeeSliderElement
    readonly property alias totalAmountContainer: totalAmountContainer
    readonly property alias totalAmountContainerExchange: totalAmountContainerExchange
    readonly property alias minExchangeValue: minExchangeValue
    readonly property alias maxExchangeValue: maxExchangeValue
    readonly property alias exchangeAmount: exchangeAmount
    readonly property alias tokenIDValue: tokenIDValue
    readonly property alias useRewards: useRewards
    readonly property alias debounceTimer: debounceTimer

    // As the dialog does: once fully shown, a dialog that can send nothing hides and runs hideFunction.
    onIsFullyShownChanged: {
        if (!isFullyShown || !hideAsSoonAsVisible)
            return
        hideAsSoonAsVisible = false
        visible = false
        if (typeof hideFunction === "function")
            hideFunction()
    }

    function call(name, args) {
        return Functions[name].apply(null, args === undefined ? [] : args)
    }

    Variables {
        id: vars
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

    FeeKtValue {
        id: feeMapCalculator
        feeMap: Functions.getFeeForAmount(Globals.selectedDevice, root.selectedWalletType, root.queryAddress,
                                          amtField.checkboxValue ? vars.maxAmountKtValue.number : vars.sendAmtKtValue.number,
                                          vars.refreshParam, root.init.walletConnect)
    }

    // The send button's state.
    QtObject {
        id: sendButton
        property bool btnDisabled: false
        property string btnDisabledTooltip: ""
        property bool checkingTX: false
        property bool preparingTransaction: false
        property string trx_a8_password: ""
        property var trx_5_xDstId
        property var trx_5_exchangeTXID
        property var trx_5_exchangeDestinationAddr
        property var trx_5_exchangeDestinationId
        property var trx_5_exchangeKYCRequired
        property var trx_5_exchangeValidUntil
        property var trx_5_exchangeKYCAddress
    }

    KtValueCrypto { id: minExchangeValue }
    KtValueCrypto { id: maxExchangeValue }
    KtValueCrypto { id: exchangeAmount }
    KtValue { id: tokenIDValue }
    QtObject {
        id: useRewards
        property bool checked: false
    }
    Timer {
        id: debounceTimer
        interval: 500
    }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 14

        MobileInput {
            id: toField
            objectName: "toField"
            width: parent.width
            inputPrompt: "To"
        }
        MobileInput {
            id: amtField
            objectName: "amtField"
            width: parent.width
            inputPrompt: "Amount"
            checkboxActive: true
            checkboxLabel: Functions.sendAllText()
        }
        MobileInput {
            id: feeCountField
            objectName: "feeCountField"
            width: parent.width
            inputPrompt: "Gas limit"
        }
        MobileInput {
            id: transactionCostField
            objectName: "transactionCostField"
            width: parent.width
            inputPrompt: "Fee"
        }
        MobileInput {
            id: depositField
            objectName: "depositField"
            width: parent.width
            inputPrompt: "Deposit"
        }
        TransactionFeeSlider {
            id: transactionFeeSliderElement
            width: parent.width
            height: 60
            feeMap: feeMapCalculator
            hasGas: root.init.hasGas === true
        }
        TotalAmountContainer {
            id: totalAmountContainer
            width: parent.width
            totalAmountCrypto: vars.totalAmountWithFee.string + " " + root.ticker
            feeAmountCrypto: vars.totalTransactionFee.string + " " + Globals.selectedWalletParentWalletTicker
        }
        TotalAmountContainer {
            id: totalAmountContainerExchange
            property bool fetchingTxDetails: false
            visible: false
        }
    }
}
