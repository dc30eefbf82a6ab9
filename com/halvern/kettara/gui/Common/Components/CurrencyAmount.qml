import QtQuick
import com.halvern.kettara

// The selected currency's heading on the main screen: icon, name and network, a network-issue
// indicator that explains itself and leads to a custom network's settings, the total balance with a
// marker when it is partial, and its fiat value.
Item {
    id: currencyAmount

    property var ticker: Globals.fontTicker
    property string col: Globals.getCurrencyColor(ticker)

    readonly property bool _customNetwork: KtCustomNetworks.indexOf("type", Globals.selectedWalletType) !== -1

    height: content.height

    KtValueCrypto {
        id: currencyGlobalTotal
        number: Globals.currentCurrency ? Globals.currentCurrency.totalFullAmount : Globals.undefzero.number
    }

    KtValueFiat {
        id: fiatAmountKETTARA
        number: Globals.currentCurrency ? Globals.currentCurrency.fiatFullAmount : Globals.undefzero.number
    }

    // The numbered explanation of the selected currency's network errors.
    function networkErrorText(codes) {
        if (!codes)
            return ""
        var text = codes.length > 0 ? "\n\n" + qsTr("Error(s):") + "\n\n" : ""
        for (var i = 0; i < codes.length; ++i)
            text += (i + 1) + " - " + errorCodeText(codes[i]) + "\n\n"
        return text
    }

    function errorCodeText(code) {
        switch (Number(code)) {
        case KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED:
            return qsTr("Certificate error")
        case KtInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED:
            return qsTr("API rate limit reached")
        case KtInfo.EC_WRONG_CHECKSUM:
            return qsTr("Incomplete data")
        // No answer came at all (no connection, a timeout).
        case KtInfo.EC_SERVICE_NOT_AVAILABLE:
            return qsTr("Server not reached")
        case KtInfo.EC_UNKNOWN:
            return qsTr("Unknown error")
        }
        console.log("Unknown error", code)
        return qsTr("Unknown error")
    }

    Column {
        id: content
        width: currencyAmount.width
        spacing: 0

        Row {
            id: headingRow
            height: currencyIcon.height + 6
            spacing: 10

            Image {
                id: currencyIcon
                objectName: "currencyIcon"
                width: 32
                height: 32
                sourceSize: Qt.size(32, 32)
                source: currencyAmount.ticker ? "image://cryptoIcons/" + currencyAmount.ticker + "#" + currencyAmount.col : ""
            }

            Column {
                anchors.verticalCenter: currencyIcon.verticalCenter
                spacing: 2

                VorevOvov {
                    id: currencyName
                    objectName: "currencyName"
                    text: Globals.selectedWalletName
                    textFormat: Text.PlainText
                    color: currencyAmount.col
                    pixelSize: 16 / Globals.pixelScaleFactor
                }

                Row {
                    spacing: 5

                    VorevOvov {
                        id: networkName
                        objectName: "networkName"
                        text: qsTr("%1 network").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
                        textFormat: Text.PlainText
                        color: Colors.network
                        pixelSize: 12 / Globals.pixelScaleFactor
                    }

                    Item {
                        width: 40
                        height: 1
                    }

                    Image {
                        id: networkIssueIcon
                        objectName: "networkIssueIcon"
                        visible: networkIssueText.visible
                        y: networkIssueText.y + 2
                        width: 20
                        height: 20
                        sourceSize: Qt.size(20, 20)
                        source: "image://icons/wifi4#" + String(Colors.red)
                    }

                    VorevOvov {
                        id: networkIssueText
                        objectName: "networkIssueText"
                        visible: Globals.currentCurrency ? Globals.currentCurrency.networkStatus !== KtInfo.NS_OK : false
                        anchors.baseline: networkName.baseline
                        text: qsTr("Network issues")
                        textFormat: Text.PlainText
                        color: Colors.red
                        pixelSize: 20

                        MakeClickable {
                            id: networkIssueMouse
                            objectName: "networkIssueMouse"
                            onClicked: {
                                if (!currencyAmount._customNetwork)
                                    return
                                Globals.editNetwork = Globals.selectedWalletType
                                Globals.switchView("settings")
                                Globals.showSettings(5)
                            }
                        }

                        KtTooltip {
                            id: networkTooltip
                            objectName: "networkTooltip"

                            property bool limited: Globals.currentCurrency ? Globals.currentCurrency.networkStatus === KtInfo.NS_Limited : false

                            anchorTo: networkIssueText
                            direction: bottomDirection
                            enabled: networkIssueText.visible
                            showCondition: networkIssueText.visible && networkIssueMouse.containsMouse
                            context: {
                                void Globals.currentCurrency
                                var errors = currencyAmount.networkErrorText(Globals.findCurrency(Globals.selectedWalletType).networkError)
                                if (currencyAmount._customNetwork)
                                    errors += "\n\n\n\n" + qsTr("Click to edit %1 network settings!")
                                              .arg(Globals.escapedMarkdown(Globals.selectedWalletName))
                                return qsTr("Connection issues, data is %1 %2").arg(limited ? qsTr("limited") : qsTr("not available")).arg(errors)
                            }
                        }
                    }
                }
            }
        }

        Row {
            spacing: 15

            VorevOvov {
                id: totalText
                objectName: "totalText"

                property bool isValid: currencyGlobalTotal.isValid
                property bool isPartial: currencyGlobalTotal.isPartial

                text: isValid || isPartial ? currencyGlobalTotal.stringMinFormatted + " " + Globals.selectedWalletTicker + " " : qsTr("N/A")
                textFormat: Text.PlainText
                color: Colors.white
                pixelSize: 40
            }

            Text {
                id: partialMarker
                objectName: "partialMarker"
                visible: totalText.isPartial
                anchors.verticalCenter: totalText.verticalCenter
                text: "\uf071"
                font.family: Style.faSolid.font.family
                font.weight: Style.faSolid.font.weight
                font.pixelSize: 40 * Globals.pixelScaleFactor
                color: Colors.capslockWarningIndicator

                MakeClickable {
                    id: partialMouse
                }

                KtTooltip {
                    objectName: "partialTooltip"
                    anchorTo: partialMarker
                    direction: topDirection
                    showCondition: partialMarker.visible && partialMouse.containsMouse
                    context: qsTr("Partial amount, not all wallet data is currently available.")
                }
            }
        }

        VorevOvov {
            id: fiatText
            objectName: "fiatText"
            text: fiatAmountKETTARA.stringNullFiatFormatted
            textFormat: Text.PlainText
            color: Colors.neoBlue
            pixelSize: 36
        }
    }
}
