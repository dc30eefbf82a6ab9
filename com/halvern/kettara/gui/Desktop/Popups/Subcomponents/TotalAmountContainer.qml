import QtQuick
import com.halvern.kettara

// The summary under the send form: the total with its fiat value, the extra funds of a Cardano
// token transfer, the relay fee of a transfer to another network and the fee; in exchange mode the
// amount given, the amount expected and the fee. Every figure arrives as finished text; the block
// picks the rows, their labels and colours, and one text size that shrinks for long totals.
Column {
    id: totalAmountContainer

    property string totalAmountCrypto: ""
    property string totalAmountFiat: ""
    property string exchangeAmountFiat: ""
    property string feeAmountCrypto: ""
    property string feeAmountFiat: ""
    property string relayFeeAmount: ""
    property string exchangeAmountCrypto: ""
    property string exchangeString: ""
    property string cardanoAdditional: ""
    property string cardanoAdditionalFiat: ""
    property bool isExchange: false
    property bool isTransfering: false
    property bool hideTotalString: false
    property bool hideRelayFee: true
    property string totalString: qsTr("Total")
    property string feeString: Globals.isEthereumLike ? qsTr("Max fee")
                                                      : (Globals.selectedWallletBaseType === KtInfo.BT_polkadot ? qsTr("Approximate fee") : qsTr("Fee"))
    property real fontSizeCalculated: totalRow.charNum > 22 ? Math.floor(480 / totalRow.charNum) : 19
    property real fontSizeCalculatedSmall: totalRow.charNum > 22 ? Math.floor(420 / totalRow.charNum) : 14

    // The dialog's preparation object, read from the send dialog's scope; absent outside it.
    readonly property bool _walletConnect: typeof init !== "undefined" && init ? init.walletConnect === true : false

    spacing: 10

    Item {
        id: totalRow

        property real charNum: totalLabel.text.length + totalAmountContainer.totalAmountCrypto.length

        width: totalAmountContainer.width
        visible: !totalAmountContainer.hideTotalString
        height: visible ? totalTexts.implicitHeight : 0

        Row {
            id: totalTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            VorevOvov {
                id: totalLabel
                text: qsTr("%1:").arg(totalAmountContainer.totalString)
                textFormat: Text.PlainText
                color: Colors.white
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
            VorevOvov {
                text: totalAmountContainer.totalAmountCrypto
                textFormat: Text.RichText
                color: Colors.white
                font.bold: true
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
            VorevOvov {
                visible: totalAmountContainer.totalAmountFiat !== ""
                text: "(" + totalAmountContainer.totalAmountFiat + ")"
                textFormat: Text.PlainText
                color: Colors.accent
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
        }
    }

    Item {
        id: cardanoRow

        width: totalAmountContainer.width
        visible: Globals.isCardano && totalAmountContainer.cardanoAdditional !== "" && totalAmountContainer.cardanoAdditional !== "0"
        height: visible ? cardanoTexts.implicitHeight : 0

        property bool hovered: cardanoLabelMouse.containsMouse || cardanoAmountMouse.containsMouse || cardanoFiatMouse.containsMouse

        Row {
            id: cardanoTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            VorevOvov {
                text: qsTr("Additional funds needed:")
                textFormat: Text.PlainText
                color: Colors.white
                pixelSize: totalAmountContainer.fontSizeCalculated
                MakeClickable { id: cardanoLabelMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_cardano }
            }
            VorevOvov {
                text: totalAmountContainer.cardanoAdditional + " " + Globals.selectedWalletParentWalletTicker
                textFormat: Text.RichText
                color: Colors.white
                font.bold: true
                pixelSize: totalAmountContainer.fontSizeCalculated
                MakeClickable { id: cardanoAmountMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_cardano }
            }
            VorevOvov {
                visible: totalAmountContainer.cardanoAdditionalFiat !== ""
                text: "(" + totalAmountContainer.cardanoAdditionalFiat + ")"
                textFormat: Text.RichText
                color: Colors.accent
                pixelSize: totalAmountContainer.fontSizeCalculated
                MakeClickable { id: cardanoFiatMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_cardano }
            }
        }

        KtTooltip {
            id: cardanoTooltip
            objectName: "cardanoTooltip"
            anchorTo: cardanoRow
            direction: topDirection
            verticalOffset: 10
            showCondition: cardanoRow.visible && cardanoRow.hovered
            context: qsTr("Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.")
                     .arg(totalAmountContainer.cardanoAdditional)
        }
    }

    Item {
        id: relayFeeRow

        width: totalAmountContainer.width
        visible: totalAmountContainer.isTransfering && totalAmountContainer.hideRelayFee && !totalAmountContainer._walletConnect
        height: visible ? relayTexts.implicitHeight : 0

        KtValueFiat {
            id: relayFeeFiat
            number: KtFiatCurrencies.fiatValue(Globals.isToken ? Globals.selectedWalletParentWalletType : Globals.selectedWalletType,
                                               Globals.transferRelayFee)
        }

        Row {
            id: relayTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            VorevOvov {
                text: qsTr("Relay fee: ")
                textFormat: Text.PlainText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
            VorevOvov {
                text: totalAmountContainer.relayFeeAmount
                textFormat: Text.RichText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
            VorevOvov {
                text: Globals.selectedWalletParentWalletTicker
                textFormat: Text.RichText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
            VorevOvov {
                objectName: "relayFeeFiatText"
                text: " (" + relayFeeFiat.stringNullFiatFormatted + ")"
                textFormat: Text.PlainText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
        }
    }

    Item {
        id: feeRow

        width: totalAmountContainer.width
        visible: !totalAmountContainer.isExchange && (totalAmountContainer.feeAmountCrypto !== "" || totalAmountContainer.feeAmountFiat !== "")
        height: visible ? feeTexts.implicitHeight : 0

        property bool hovered: feeLabelMouse.containsMouse || feeAmountMouse.containsMouse || feeFiatMouse.containsMouse

        Row {
            id: feeTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            VorevOvov {
                text: qsTr("%1:").arg(totalAmountContainer.feeString)
                textFormat: Text.PlainText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
                MakeClickable { id: feeLabelMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_polkadot }
            }
            VorevOvov {
                text: totalAmountContainer.feeAmountCrypto
                textFormat: Text.RichText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
                MakeClickable { id: feeAmountMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_polkadot }
            }
            VorevOvov {
                visible: totalAmountContainer.feeAmountFiat !== ""
                text: "(" + totalAmountContainer.feeAmountFiat + ")"
                textFormat: Text.PlainText
                color: Colors.textlowkey
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
                MakeClickable { id: feeFiatMouse; enabled: Globals.selectedWallletBaseType === KtInfo.BT_polkadot }
            }
        }

        KtTooltip {
            id: feeTooltip
            objectName: "feeTooltip"
            anchorTo: feeRow
            direction: topDirection
            verticalOffset: 10
            showCondition: feeRow.visible && feeRow.hovered
            context: qsTr("Due to the nature of %1 blockchain, transaction fees can change with each block.")
                     .arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
        }
    }

    Item {
        id: exchangeRow

        width: totalAmountContainer.width
        visible: totalAmountContainer.isExchange
        height: visible ? exchangeTexts.implicitHeight : 0

        Row {
            id: exchangeTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            VorevOvov {
                text: qsTr("%1:").arg(totalAmountContainer.exchangeString)
                textFormat: Text.PlainText
                color: Colors.white
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
            VorevOvov {
                text: totalAmountContainer.exchangeAmountCrypto
                textFormat: Text.RichText
                color: Colors.white
                font.bold: true
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
            VorevOvov {
                visible: totalAmountContainer.exchangeAmountFiat !== ""
                text: "(" + totalAmountContainer.exchangeAmountFiat + ")"
                textFormat: Text.PlainText
                color: Colors.accent
                pixelSize: totalAmountContainer.fontSizeCalculated
            }
        }
    }

    Item {
        id: exchangeFeeRow

        width: totalAmountContainer.width
        visible: totalAmountContainer.isExchange && (totalAmountContainer.feeAmountCrypto !== "" || totalAmountContainer.feeAmountFiat !== "")
        height: visible ? exchangeFeeTexts.implicitHeight : 0

        Row {
            id: exchangeFeeTexts
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            VorevOvov {
                text: qsTr("%1:").arg(totalAmountContainer.feeString)
                textFormat: Text.PlainText
                color: Colors.white
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
            VorevOvov {
                text: totalAmountContainer.feeAmountCrypto
                textFormat: Text.RichText
                color: Colors.white
                font.bold: true
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
            VorevOvov {
                visible: totalAmountContainer.feeAmountFiat !== ""
                text: "(" + totalAmountContainer.feeAmountFiat + ")"
                textFormat: Text.PlainText
                color: Colors.accent
                pixelSize: totalAmountContainer.fontSizeCalculatedSmall
            }
        }
    }
}
