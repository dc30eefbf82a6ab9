import QtQuick
import com.halvern.kettara

// The send dialog's fee chooser: the fee calculator's low, recommended and high fees on a Low /
// Normal / High slider, the chosen fee with its fiat value beside it, manual fees a click away in
// advanced mode, and an error line under it. Reads the dialog's manualMode, init and vars.
Item {
    id: root

    property FeeKtValue feeMap
    property bool isAvailable: !(feeMap && (feeMap.feeHasError || feeMap.feeLevelsAwaited)) && !root._manual
                               && Globals.selectedWalletHasFee
    property alias transactionCostGwei: transactionCostGwei
    property alias trxSliderValue: trxSliderValue
    property alias feeTooHigh: trxCostSlider.feeTooHigh
    property alias feeTooLow: trxCostSlider.feeTooLow
    property bool readOnly: false
    property int sliderPosition: 1
    property bool hasGas: false
    property bool isToken: typeof init !== "undefined" && init ? init.isToken === true : false
    property string badInputString: ""
    property bool touched: false
    property bool badInput: false
    property bool sendScreen3: false
    // The fee is a price of the user's own, kept while the levels are offered again: as in manual
    // mode, the slider neither shows nor announces a fee.
    property bool ownPrice: false
    // The fee shown changed without the user (the network's levels did): drawn as a warning.
    property bool marked: false
    // The chosen fee as the value line shows it ("2 Gwei", "0.0001 BTC"), and the slider's position.
    readonly property string shownFee: higher.text
    readonly property int position: Math.round(trxCostSlider.position)

    // The dialog's "Manual mode" box and send-flow variables, read from its scope.
    readonly property bool _manual: ownPrice || (typeof manualMode !== "undefined" && manualMode ? manualMode.checked === true : false)
    readonly property var _totalTransactionFee: typeof vars !== "undefined" && vars && vars.totalTransactionFee
                                                ? vars.totalTransactionFee.number : Globals.zero.number
    readonly property bool _fixed: Globals.selectedWalletFeeType === KtInfo.FT_Fixed
    // A speed-up with one level to offer (the network's all lie below the least replacement).
    readonly property bool _oneLevel: !!root.feeMap && root.feeMap.oneLevel === true

    signal valueChanged()
    signal manualModeDeploy()
    signal badInputShown()
    signal badInputHidden()

    visible: isAvailable

    function isInputBad() {
        return badInput
    }

    function showBadInput(badInputDescription) {
        badInputString = badInputDescription
        badInput = true
        badInputShown()
    }

    function showTooltip(description) {
        badInputString = description
    }

    function hideTooltip() {
        badInputString = ""
    }

    function hideBadInput() {
        badInput = false
        badInputString = ""
        badInputHidden()
    }

    KtTooltip {
        id: fixedFeeTooltip
        objectName: "fixedFeeTooltip"
        anchorTo: root
        direction: topDirection
        context: root._fixed && root.feeMap
                 ? qsTr("This currency has a fixed fee %1 %2 per transaction.").arg(root.feeMap.recommended.stringMinFormatted)
                   .arg(Globals.selectedWalletParentWalletTicker)
                 : ""
        showCondition: trxCostSliderDisabledMouseArea.containsMouse && trxCostSlider.visible && !root.readOnly && root.visible
    }

    MouseArea {
        id: trxCostSliderDisabledMouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: trxCostSlider.frozen
        z: trxCostSlider.frozen ? 15 : -15
    }

    VorevOvov {
        id: descItem
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        pixelSize: 12
        visible: !root.sendScreen3
        text: root.hasGas ? qsTr("Gas price")
                          : (Globals.selectedWallletBaseType === KtInfo.BT_polkadot ? qsTr("Transaction tip") : qsTr("Transaction fee"))

        KtTooltip {
            id: badInputTooltip
            anchorTo: descItem
            direction: topDirection
            context: root.badInputString
            showCondition: root.badInputString !== "" && descItem.visible
        }
    }

    PopupSliderNew {
        id: trxCostSlider

        property bool feeTooHigh: thresholdTriggered > 0
        property bool feeTooLow: thresholdTriggered < 0

        anchors.top: undefined
        width: 200
        height: root.height - 20
        anchors.verticalCenter: parent.verticalCenter
        x: descItem.visible ? descItem.x + descItem.width + 20 : 10
        leftTextColor: Colors.favoritesButton
        rightTextColor: Colors.red
        centerTextColor: Colors.green
        handleColor: Colors.graphLine
        lowest: root.feeMap ? root.feeMap.low : null
        recommended: root.feeMap ? root.feeMap.recommended : null
        highest: root.feeMap ? root.feeMap.high : null
        frozen: root._fixed || root.readOnly || root._oneLevel
        frozenText: root._oneLevel ? qsTr("Only level") : qsTr("Fixed fee")
        instanceName: "sendScreen"
        sliderPos: root.sliderPosition
        value: trxSliderValue

        KtValueCrypto {
            id: trxSliderValue
            multiplier: Globals.isEthereumLike ? Globals.ethereumMultiplier.number
                                               : (root.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier)
            onStringChanged: root.announceSliderFee()
        }

        KtValueCrypto {
            id: transactionCostGwei
            decimals: 9
            multiplier: Globals.isEthereumLike ? Globals.gweiMultiplier.number
                                               : (root.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier)
        }

        KtValueFiat {
            id: sliderFiatValue
            objectName: "sliderFiatValue"
            number: KtFiatCurrencies.fiatValue(root.isToken ? Globals.selectedWalletParentWalletType : Globals.selectedWalletType,
                                               root._totalTransactionFee)
        }

        Connections {
            target: root.feeMap ? root.feeMap.recommended : null
            function onStringChanged() {
                if (root._fixed)
                    trxSliderValue.number = root.feeMap.recommended.number
            }
        }
    }

    function announceSliderFee() {
        if (!Globals.selectedWalletHasFee || root._manual)
            return
        if (root._fixed && root.feeMap && KtApplication.compare256(trxSliderValue.number, root.feeMap.recommended.number) !== 0) {
            // Setting the amount announces it again, which then passes the check above.
            trxSliderValue.number = root.feeMap.recommended.number
            return
        }
        root.valueChanged()
    }

    onVisibleChanged: {
        if (!visible)
            return
        trxCostSlider.rebindValue()
        root.valueChanged()
    }

    Item {
        id: rightLabel
        anchors.right: parent.right
        anchors.rightMargin: 15
        height: parent ? parent.height : 0
        width: Math.max(manualModeOverlay.width, valueTitle.width) + 15

        KtTooltip {
            id: advancedModeTooltip
            objectName: "advancedModeTooltip"
            anchorTo: rightLabel
            direction: topDirection
            context: qsTr("Turn on advanced mode to use this feature.")
            showCondition: manualModeMouse.containsMouse && !AppSettings.advancedMode
        }

        MouseArea {
            id: manualModeMouse
            objectName: "manualModeMouse"
            anchors.fill: parent
            z: 10
            hoverEnabled: true
            cursorShape: AppSettings.advancedMode ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (AppSettings.advancedMode)
                    root.manualModeDeploy()
            }
        }

        Item {
            id: manualModeOverlay
            objectName: "manualModeOverlay"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: manualTextTitile.implicitWidth
            height: manualTextTitile.implicitHeight
            opacity: manualModeMouse.containsMouse ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear } }

            VorevOvov {
                id: manualTextTitile
                text: qsTr("Switch to manual fees")
                textFormat: Text.PlainText
                pixelSize: 10
                color: Colors.network
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }

        Item {
            id: valueTitle
            objectName: "valueTitle"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(higher.implicitWidth, lower.implicitWidth)
            height: Globals.isEthereumLike ? higher.implicitHeight : higher.implicitHeight + lower.implicitHeight
            opacity: manualModeMouse.containsMouse ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear } }

            KtValueFiat {
                id: totalPolkadotTipValueFiat
                number: KtFiatCurrencies.fiatValue(Globals.selectedWalletType, trxSliderValue.number)
            }

            VorevOvov {
                id: higher
                objectName: "higher"
                anchors.right: parent.right
                anchors.top: parent.top
                textFormat: Text.RichText
                color: root.marked ? Colors.yellow : Colors.network
                pixelSize: lower.text !== "" ? 12 : 11.5
                text: Globals.isEthereumLike ? "%1 %2".arg(transactionCostGwei.string.replace(Globals.localizedGroupSeperator, "")).arg("Gwei")
                                             : "%1 %2".arg(transactionCostGwei.string)
                                               .arg(root.isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker)
            }

            VorevOvov {
                id: lower
                objectName: "lower"
                anchors.right: parent.right
                anchors.top: higher.bottom
                textFormat: Text.PlainText
                color: Colors.network
                pixelSize: 12
                text: Globals.isEthereumLike ? ""
                      : fiatLine(Globals.selectedWallletBaseType === KtInfo.BT_polkadot ? totalPolkadotTipValueFiat : sliderFiatValue)

                // An unknown rate reads "N/A", as the dialog's totals below say it.
                function fiatLine(value) {
                    if (!value.isValid && !value.isPartial)
                        return "(%1)".arg(qsTr("N/A"))
                    return "(%1)".arg(value.stringNullFiatFormatted)
                }
            }
        }
    }

    VorevOvov {
        id: errorField
        objectName: "errorField"
        width: root.width
        anchors.top: trxCostSlider.bottom
        anchors.topMargin: 10
        leftPadding: 0
        text: qsTr("Error: %1").arg(root.badInputString)
        color: Colors.red
        pixelSize: 14
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        visible: root.badInput
    }
}
