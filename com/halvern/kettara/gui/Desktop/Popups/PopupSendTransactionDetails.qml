import QtQuick
import com.halvern.kettara

// The data of a transaction the device is about to sign, one titled row per fact, for the user to
// compare with what the device shows. Two roles: the device wait (inverted, unclosable, no buttons;
// the send flow closes it) and the exchange confirmation (the terms agreement, the offer's countdown
// and Confirm / Cancel). At the offer's expiry it cancels what the device waits for and hides
// without showing the queue, then runs the opener's close callback.
//
// The rows render rich text: every value that is not one of our own formatted amounts (addresses,
// names, memos, ids, the exchange's name and KYC address) goes through Globals.filterHTMLUserInput.
KtPopup {
    id: popup

    // The clock of the countdown (milliseconds since the epoch); tests give a fixed one.
    property var clock: function () { return Date.now() }

    property string delegatingAction: _q("delegatingAction", "None")
    property string queryDisplayAddressValue: _q("queryDisplayAddress", "")
    property string fromUserData: ""
    property bool isExchange: _q("isExchange", false)
    property string exchangeReceiveAddress: _q("exchangeReceiveAddress", "")
    property bool exchangeKYCRequired: _q("exchangeKYCRequired", false)
    property string exchangeKYCAddress: _q("exchangeKYCAddress", "")
    property var exchangeExpirationTime: _q("exchangeExpirationTime", new Date(popup.clock()))
    property string exchangeHumanName: qsTr("Unknown exchange")
    property var exchangeTargetCurrencyTicker: _q("toTypeExchange", "")
    property var exchangeTargetCurrencyTickerOriginal: _q("exchangeTargetCurrencyTicker", "")
    property bool exchangeIsFixed: _q("exchangeIsFixed", false)
    property string exchangeToAmountStringFormatted: _q("exchangeToAmountStringFormatted", "")
    property string exchangeID: _q("exchangeID", "")
    property string destinationAddress: _q("queryDisplayAddress", "")
    property string destinationUserData: ""
    property bool hasMemo: _q("hasMemo", false)
    property string destinationTag: _q("destinationTag", "")
    property bool hasDestinationTag: _q("hasDestinationTag", false)
    property string sendAmtSubtractedMinFormattted: _q("sendAmtSubtractedMinFormattted", "")
    property bool isEthereum: _q("isEthereum", false)
    property bool isToken: _q("isToken", false)
    property string gweiCostString: _q("gweiCostString", "")
    property string totalTransactionFee: _q("totalTransactionFee", "")
    property bool hasGas: _q("hasGas", false)
    property bool feeIsZero: _q("feeIsZero", false)
    property bool willCreateAccount: _q("willCreateAccount", false)
    property bool isCustomToken: _q("isCustomToken", false)
    property string transactionFeeCountString: _q("transactionFeeCountString", "")
    property bool actionRequired: _q("actionRequired", false)
    property string relayFee: _q("relayFee", "")
    property string exchangeFeeTotal: _q("exchangeFeeTotal", "")
    property string exchangeFeeTotalFiat: _q("exchangeFeeTotalFiat", "")
    property bool delegating: !!_q("delegating", false)
    property bool isRegistered: _q("isRegistered", false)
    property string transfering: _q("transfering", "")
    property string transferingToNetworkName: _q("transferingToNetworkName", "")
    property string targetWalletTicker: _q("targetWalletTicker", "")
    property string walletTicker: _q("ticker", isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker)
    property string cardanoTokenFeeVal: _q("cardanoTokenFee", "0")
    property string generateTokenFor: _q("generateTokenFor", "")
    property bool isNFT: _q("isNFT", false)
    property string nftTokenAddress: _q("nftTokenAddress", "")
    property string nftContractAddress: _q("contractAddress", "")
    property string destinationAddressUnresolved: _q("destinationAddressUnresolved", "")

    // The Cardano fee the library wrote back, formatted here.
    readonly property KtValueCrypto cardanoFee: KtValueCrypto {
        number: KtTransactionParameters.cardano.fee
        multiplier: popup.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
    }

    readonly property int _delegation: KtTransactionParameters.cardano.delegation
    readonly property bool _noStakingBit: (_delegation & (KtInfo.DT_Delegate | KtInfo.DT_Register | KtInfo.DT_Unregister
                                                          | KtInfo.DT_DelegateRep)) === 0
    readonly property bool _tronUnknownCall: Globals.isTron && KtTransactionParameters.tron.callFunction === KtInfo.ETHC_Unknown
    readonly property bool _solanaCustom: Globals.isSolana && KtTransactionParameters.solana.type === KtInfo.SF_CustomInstructions
    readonly property string _feeTicker: isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker

    // A query key's value when it is truthy, else the default.
    function _q(key, fallback) {
        var q = popup.query
        return q && q[key] ? q[key] : fallback
    }

    // Outside text made safe for a rich-text row.
    function _safe(text) {
        return Globals.filterHTMLUserInput(text === undefined || text === null ? "" : String(text))
    }

    // The English label after a translated one, unless the interface is English.
    function engStr(text) {
        return AppSettings.selectedLanguage.endsWith("_en.qm") ? "" : text
    }

    function termsUrl() {
        return Globals.webHost + "/ktapplink/TOS_" + encodeURIComponent(popup.exchangeID) + ".html"
    }

    // The destination's second line: the name the user typed, else the wallet's user data.
    function _destinationSubtext() {
        if (popup.destinationAddressUnresolved !== "")
            return "(" + popup.destinationAddressUnresolved + ")"
        return popup.destinationUserData !== "" ? "(" + popup.destinationUserData + ")" : ""
    }

    function _destinationValue() {
        var address = popup._q("destinationAddress", "")
        return address !== "" ? popup._safe(address) : "/"
    }

    Component.onCompleted: Globals.popupAvailable("sendDetails", popup)

    onVisibleChanged: {
        if (visible && popup.isExchange) {
            validUntil.validUntilTimer.start()
            validUntil.calculateSeconds()
        } else {
            validUntil.validUntilTimer.stop()
        }
        if (visible) {
            popup.fromUserData = popup._q("fromUserData", "")
            popup.destinationUserData = popup._q("destinationUserData", "")
            popup.exchangeHumanName = popup._q("exchangeHumanName", qsTr("Unknown exchange"))
        }
    }

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText !== "" ? popup.titleText : qsTr("Device action required")
        inverted: popup.inverted
        imageSource: popup.titleImage
    }

    VorevOvov {
        id: description
        objectName: "description"
        anchors.top: title.bottom
        anchors.topMargin: 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.RichText
        color: popup.inverted ? Colors.popup : Colors.white
        text: popup.bodyText !== "" ? popup.bodyText
                                    : qsTr("Please confirm or reject the transaction on your Kettara.<br> Here is the transaction data for reference:")
    }

    Column {
        id: rows
        objectName: "detailRows"
        anchors.top: description.bottom
        anchors.topMargin: 15
        width: parent.width
        spacing: 10

        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Verified exchange transaction by") + popup.engStr("/Verified exchange tranasction by")
            value: popup._safe(popup.exchangeHumanName)
            visible: popup.isExchange
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Contract address") + popup.engStr("/Contract address")
            value: popup._safe(Globals.decorateAddress(Globals.selectedWalletCurrencyAddress))
            visible: popup.isCustomToken && popup.transfering === "" && !Globals.isBNB && !Globals.isSolana
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: Globals.isSolana ? qsTr("Token address") + popup.engStr("/Token address")
                                    : qsTr("Contract address") + popup.engStr("/Contract address")
            value: popup._safe(Globals.isSolana ? KtTransactionParameters.solana.currencyAddress
                                                : "0x" + KtTransactionParameters.ethereum.currencyAddress)
            visible: popup.isNFT && !Globals.isCardano
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Chain ID") + popup.engStr("/Chain ID")
            value: Globals.networkID ? popup._safe(Globals.networkID) : ""
            visible: KtApplication.baseType(Globals.selectedWalletParentWalletType) === KtInfo.BT_ethereumCustom
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("From") + popup.engStr("/From")
                   + (popup.isExchange ? qsTr(" %2 (%1)").arg(popup._q("fromTypeExchange", "")).arg(Globals.selectedWalletTicker) : "")
            value: popup.queryDisplayAddressValue !== "" ? popup._safe(Globals.decorateAddress(popup.queryDisplayAddressValue)) : "N/A"
            subtext: popup.fromUserData !== "" ? "(" + popup.fromUserData + ")" : ""
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("From amount") + popup.engStr("/From amount")
                   + qsTr(" %2 (%1)").arg(popup._q("fromTypeExchange", "")).arg(Globals.selectedWalletTicker)
            value: qsTr("%1 %2").arg(popup.sendAmtSubtractedMinFormattted).arg("")
            visible: popup.isExchange
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Generate token account for") + popup.engStr("/Generate token account for")
            value: popup._safe(popup.generateTokenFor)
            visible: popup.generateTokenFor !== "" && popup.query.solanaCreateAccount === true
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Delegate to dRep") + popup.engStr("/Delegate to dRep")
            value: popup._safe(popup._q("drepId", ""))
            visible: popup.delegatingAction === "dRep"
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Governance") + popup.engStr("/Governance")
            value: qsTr("Always abstain from voting") + popup.engStr("/Always abstain from voting")
            visible: popup.delegatingAction === "abstain"
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Governance") + popup.engStr("/Governance")
            value: qsTr("Always no confidence vote") + popup.engStr("/Always no confidence vote")
            visible: popup.delegatingAction === "noConfidenceVote"
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("To") + popup.engStr("/To")
            value: popup._destinationValue()
            subtext: popup._destinationSubtext()
            visible: popup.delegating && popup.delegatingAction !== "withdraw" && popup._noStakingBit
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("To") + popup.engStr("/To")
                   + (popup.isExchange ? qsTr(" %2 (%1)").arg(popup.exchangeTargetCurrencyTicker).arg(popup.exchangeTargetCurrencyTickerOriginal) : "")
            value: popup._destinationValue()
            subtext: popup._destinationSubtext()
            visible: popup.transfering === "" && (popup.delegatingAction === "withdraw" || !popup.delegating)
                     && !popup._solanaCustom && !popup._tronUnknownCall
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.transfering === "TRANSFER" ? qsTr("Transfer to") + popup.engStr("/Transfer to")
                 : popup._q("walletConnect", false) ? qsTr("Approve") + popup.engStr("/Approve")
                 : qsTr("Approve transfer to") + popup.engStr("/Approve transfer to")
            value: popup._safe(popup.transferingToNetworkName.replace(/\r\n|\n|\r/g, ""))
            visible: popup.transfering !== ""
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Recipient") + popup.engStr("/Recipient")
            value: popup._destinationValue()
            subtext: popup.destinationUserData !== "" ? "(" + popup.destinationUserData + ")" : ""
            visible: popup.transfering !== "" && popup.transfering !== "APPROVE" && !popup._tronUnknownCall
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.delegating ? qsTr("Register address") + popup.engStr("/Register address") : ""
            value: popup._safe(popup._q("registerAddress", ""))
            visible: (popup._delegation & KtInfo.DT_Register) !== 0
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.delegating ? qsTr("Unregister address") + popup.engStr("/Unregister address") : ""
            value: popup._safe(popup._q("registerAddress", ""))
            visible: popup.delegating && popup.delegatingAction === "unregister"
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.delegating ? qsTr("Delegate to pool") + popup.engStr("/Delegate to pool") : ""
            value: popup._safe(popup._q("poolInfo", ""))
            visible: (popup._delegation & KtInfo.DT_Delegate) !== 0
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.delegating ? qsTr("Withdraw rewards") + popup.engStr("/Withdraw rewards") : ""
            value: popup._q("rewardAmt", "") !== "" ? popup._q("rewardAmt", "") + " " + popup._safe(popup.walletTicker) : ""
            visible: (popup._delegation & KtInfo.DT_Withdraw) !== 0
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("To amount") + popup.engStr("/To amount")
                   + qsTr(" %2 (%1)").arg(popup.exchangeTargetCurrencyTicker).arg(popup.exchangeTargetCurrencyTickerOriginal)
            value: qsTr("%1 %2 %3").arg(popup.exchangeIsFixed ? "" : qsTr(" Approx.")).arg(popup.exchangeToAmountStringFormatted).arg("")
            visible: popup.isExchange && !popup.delegating
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.hasMemo ? qsTr("Memo") + popup.engStr("/Memo") : qsTr("Destination tag") + popup.engStr("/Destination tag")
            value: popup._safe(popup.destinationTag)
            visible: (popup.hasDestinationTag || popup.hasMemo) && popup.destinationTag !== "" && !popup.isExchange
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Amount") + popup.engStr("/Amount")
            value: popup.sendAmtSubtractedMinFormattted + " " + popup._safe(popup.walletTicker)
            visible: !popup.isExchange && ["withdraw", "unknown", "None"].indexOf(popup.delegatingAction) >= 0
                     && popup._noStakingBit && !popup.isNFT && !popup._solanaCustom && !popup._tronUnknownCall
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Token ID") + popup.engStr("/Token ID")
            value: "0x" + popup._safe(popup.nftTokenAddress)
            visible: popup.isNFT && !Globals.isSolana
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Included in the transaction:")
            showDvopicje: false
            value: popup.cardanoTokenFeeVal + " " + Globals.selectedWalletParentWalletTicker
            visible: popup.cardanoTokenFeeVal !== "0" && popup.isToken
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Relay fee") + popup.engStr("/Relay fee")
            value: popup._q("relayFee", "") + popup._feeTicker
            visible: popup.transfering === "TRANSFER" && String(popup._q("transferingToNetworkName", "")).indexOf("BNB Beacon") >= 0
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Contains unknown data provided by 3rd party!")
            showDvopicje: false
            visible: KtTransactionParameters.tron.callFunction === KtInfo.ETHC_Unknown
                     || KtTransactionParameters.ethereum.callFunction === KtInfo.ETHC_Unknown
                     || KtTransactionParameters.solana.type === KtInfo.SF_CustomInstructions
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Gas limit") + popup.engStr("/Gas limit")
            value: popup._q("transactionFeeCountString", "/")
            visible: popup.isEthereum
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: popup.isToken || popup.isEthereum ? qsTr("Gas price") + popup.engStr("/Gas price") : qsTr("Fee") + popup.engStr("/Fee")
            value: popup.gweiCostString + " Gwei"
            visible: !popup.feeIsZero && Globals.selectedWallletBaseType !== KtInfo.BT_polkadot && popup.hasGas
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Fee") + popup.engStr("/Fee")
            value: (Globals.isCardano ? popup.cardanoFee.stringMinFormatted : popup.totalTransactionFee) + " " + popup._safe(popup.targetWalletTicker)
            visible: !popup.hasGas && !popup.isExchange && !Globals.isTron
        }

        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Tip") + popup.engStr("/Tip")
            value: popup.gweiCostString + " " + popup._safe(popup.walletTicker)
            visible: !popup.feeIsZero && Globals.selectedWallletBaseType === KtInfo.BT_polkadot
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("Account creation fee") + popup.engStr("/Account creation fee")
            value: Globals.selectedWalletAccountCreationFeeKtValue.string + " " + popup._safe(popup.walletTicker)
            visible: popup.willCreateAccount
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: qsTr("KYC status") + popup.engStr("/KYC status")
            value: qsTr("You might be required to submit additional information to %1.")
                   .arg(popup._safe(popup.exchangeKYCAddress !== "" ? popup.exchangeKYCAddress : popup.exchangeHumanName))
            visible: popup.isExchange && popup.exchangeKYCRequired
        }
        PopupSendDetail {
            inverted: popup.inverted
            title: Globals.isEthereumLike ? qsTr("Max fee") + popup.engStr("/Max fee") : qsTr("Fee") + popup.engStr("/Fee")
            value: popup.exchangeFeeTotal + " (" + popup.exchangeFeeTotalFiat + ")"
            visible: popup.exchangeFeeTotal !== "" && popup.isExchange
        }
        PopupSendDetail {
            id: validUntil
            objectName: "validUntil"

            property int validSeconds: 0
            property alias validUntilTimer: validUntilTimer

            function lpad2(text) {
                var s = String(text)
                return s.length < 2 ? "0" + s : s
            }

            // The whole seconds left; at expiry the device stops waiting and the popup goes.
            function calculateSeconds() {
                var d = new Date(popup.exchangeExpirationTime).getTime() - popup.clock()
                validSeconds = Math.max(Math.floor(d / 1000), 0)
                if (isNaN(d) || d / 1000 < 0) {
                    validUntilTimer.stop()
                    if (popup.state !== "Shown")
                        return
                    // No confirm or cancel during the hide: the close callback runs once.
                    popup.hasBeenClicked = true
                    var callback = popup.closeCallback
                    KtApplication.terminateCurrentAction()
                    popup.hide(function () {
                        if (callback)
                            callback()
                    }, true)
                }
            }

            inverted: popup.inverted
            title: qsTr("Offer valid until") + popup.engStr("/Offer valid until")
            value: Math.floor(validSeconds / 60) + ":" + lpad2(String(validSeconds % 60))
            visible: popup.isExchange

            Timer {
                id: validUntilTimer
                interval: 1000
                repeat: true
                triggeredOnStart: false
                onTriggered: validUntil.calculateSeconds()
            }
        }

        Row {
            id: agreeRow
            objectName: "agreeRow"
            x: (rows.width - width) / 2
            spacing: 10
            visible: formButtons.visible

            CustomCheckbox {
                id: agreed
                objectName: "agreed"
                anchors.verticalCenter: parent.verticalCenter
                labelColor: Colors.white
                padding: 0
                onVisibleChanged: agreed.checked = false
            }

            VorevOvov {
                id: agreeText
                objectName: "agreeText"
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 12
                color: Colors.white
                textFormat: Text.RichText
                text: qsTr("I have read and understood the %1 ").arg(popup._safe(popup.exchangeHumanName))
                      + "<a href=\"" + popup.termsUrl() + "\" style=\"color:" + String(Colors.menuMouseHover) + "\">"
                      + qsTr("Terms and Conditions") + "</a>"
                      + qsTr(" <br>and I understand that Kettara is in no way liable.")

                MakeClickable {
                    id: agreeMouse
                    objectName: "agreeMouse"
                    z: 1
                    onClicked: function (mouse) {
                        if (agreeText.linkAt(mouse.x, mouse.y) !== "")
                            popup.openLink(popup.termsUrl())
                        else
                            agreed.checked = !agreed.checked
                    }
                }
            }
        }

        PopupFooter {
            id: formButtons
            objectName: "formButtons"
            popupRoot: popup
            anchors.horizontalCenter: undefined
            visible: !popup.noButtons && popup.closable

            PopupStandardButtonWithCancel {
                id: confirmButton
                objectName: "confirmButton"
                popupRoot: popup
                btnText: popup.okButtonText
                btnDisabled: !agreed.checked || !formButtons.visible
                onClicked: popup.actionConfirm()
                onVisibleChanged: popup.onReturn = confirmButton.forceClick
                Component.onCompleted: popup.onReturn = confirmButton.forceClick
            }
        }
    }
}
