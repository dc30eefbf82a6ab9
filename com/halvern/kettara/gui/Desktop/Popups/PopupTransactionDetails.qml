import QtQuick
import QtQuick.Layouts
import com.halvern.kettara
import "../../Common/transactionRules.js" as TransactionRules

// One transaction of a currency's history (popup id "transactionDetails"): its type, the two
// parties, amounts, fee, ids, memo, description and time, a speed-up offer handed to the send
// dialog ("send2") where the transaction allows one, the copy of its id, the search for a missing
// token definition of an exchange's target, and the spam tag it writes into the transaction list.
// The openers pass the transaction as query and no callbacks: the popup hands nothing back.
// The party cards read trxSent and delegating of this popup by name.
KtPopup {
    id: popup

    property bool trxSent: false
    // The transaction shown lost its place in a speed-up chain that the network settled on
    // another member, whose row the list does not hold: the popup says so.
    property bool rowChanged: false
    property string to: popup.noUndefinedString(popup.query.to)
    property string from: popup.noUndefinedString(popup.query.from)
    property string contract: popup.noUndefinedString(popup.query.contract)
    property bool hasContract: popup.query.hasContract === true
    property string tokenAddress: popup.noUndefinedString(popup.query.tokenAddress)
    property bool amountIsInBytes: popup.query.transactionType === KtInfo.TT_BuyRamBytes
                                   || popup.query.transactionType === KtInfo.TT_SellRam
    property bool isExchange: popup._hasExchange(popup.query)
    property bool delegating: popup.query.delegating === true
    // An unknown type may arrive as -1 or as its unsigned value: both are the same marker.
    property bool knownToType: !popup.isExchange || (Number(popup.query.toType) >>> 0) !== (KtInfo.WT_err_walletType >>> 0)

    readonly property string speedupHelpUrl: Globals.webHost + "/ktapplink/speedup.html"

    popupWidth: 1050

    // The rows of the central column: titles, values and spacers; a hidden one takes no space.
    component DetailTitle: VorevOvov {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.menuTextWhiteDark
        font.weight: Font.ExtraBold
    }
    component DetailValue: VorevOvov {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
    }
    component DetailSpacer: Item {
        Layout.fillWidth: true
        Layout.preferredHeight: height
        height: 10
    }

    Component.onCompleted: Globals.popupAvailable("transactionDetails", popup)

    function _hasExchange(q) {
        return q !== undefined && q !== null && q.exchangeInfo !== undefined && q.exchangeInfo !== null
               && typeof q.exchangeInfo === "object"
    }

    function noUndefinedString(value) {
        return value === undefined ? "" : value
    }

    // Whether the address is one of the user's wallets; a record without the address or its type
    // names none.
    function _owns(address, walletType) {
        if (address === undefined || address === null || address === "" || walletType === undefined || walletType === null)
            return false
        return Globals.userOwnsAddress(String(address), walletType)
    }

    function _icon(name, colour) {
        return "image://icons/" + name + "#" + String(colour)
    }

    // The first matching row of the type table: [icon name, icon colour, text].
    function _typeRow() {
        // A send another transaction of its nonce replaced paid nothing: it is no sending.
        if (TransactionRules.isReplaced(popup.query.extraInfo))
            return ["failed", Colors.disabled, qsTr("REPLACED") + " / " + qsTr("NOT PAID")]
        var t = popup.query.transactionType
        var sent = popup.query.transactionDirection === KtInfo.TD_Sent
        if (t === KtInfo.TT_Transfer)
            return sent ? ["uparrow", Colors.yellowAlert, qsTr("Sent to")] : ["arrowdown", Colors.neoBlue, qsTr("Received from")]
        if (t === KtInfo.TT_TransferFunction)
            return sent ? ["uparrow", Colors.yellowAlert, qsTr("Sent NFT to")]
                        : ["arrowdown", Colors.neoBlue, qsTr("Received NFT from")]
        if (t === KtInfo.TT_CreateAccount)
            return ["createaccount", Colors.ttIcon, qsTr("CREATE ACCOUNT")]
        if (t === KtInfo.TT_Exchange)
            return ["arrangehorizontal", Colors.ttIcon, sent ? qsTr("EXCHANGED TO") : qsTr("EXCHANGED FROM")]
        if (t === KtInfo.TT_Register)
            return ["register", Colors.ttIcon, qsTr("REGISTER")]
        if (t === KtInfo.TT_Unregister)
            return ["unregister", Colors.ttIcon, qsTr("UNREGISTER")]
        if (t === KtInfo.TT_Delegate)
            return ["delegate", Colors.ttIcon, qsTr("DELEGATE")]
        if (t === KtInfo.TT_DelegateDrep)
            return ["delegate", Colors.ttIcon, qsTr("DELEGATE DREP")]
        if (t === KtInfo.TT_Approve)
            return ["approve", Colors.ttIcon, qsTr("APPROVED FOR TRANSFER")]
        if (t === KtInfo.TT_TransferOut)
            return ["transferout", Colors.ttIcon, qsTr("TRANSFER OUT")]
        if (t === KtInfo.TT_Unknown)
            return ["unknown", Colors.ttIcon, sent ? qsTr("Sent to") : qsTr("Received from")]
        return ["unknown", Colors.ttIcon, "EMPTY"]
    }

    function textByType() {
        return popup._typeRow()[2]
    }

    function iconByType() {
        var row = popup._typeRow()
        return popup._icon(row[0], row[1])
    }

    function fixAddress(addr) {
        if (addr === undefined || addr === null)
            addr = ""
        var text = String(addr)
        if (text.indexOf("bnb") >= 0)
            return text.indexOf("0x") === 0 ? text.substring(2) : text
        if (text.indexOf("0000001004") >= 0)
            return qsTr("Binance TokenHub")
        return text
    }

    function findTokenCurrency(what) {
        var row = KtCurrencies.findCurrencyIdx(Globals.selectedWalletParentWalletType, popup.tokenAddress)
        if (row === -1) {
            amt.multiplier = Globals.one.number
            return ""
        }
        amt.multiplier = KtCurrencies.dataFromRow(row, "multiplier")
        if (what === "ticker")
            return " (" + KtCurrencies.dataFromRow(row, "shortName") + ")"
        return ""
    }

    function canSpeedup() {
        if (popup.query.transactionType === KtInfo.TT_TransferOut)
            return false
        if (Globals.selectedWalletType === -1 || popup.query.canSpeedup !== true)
            return false
        return true
    }

    function swapFees() {
        var base = KtApplication.baseType(Globals.selectedWalletType)
        return base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom
    }

    function _isDelegationType(t) {
        return t === KtInfo.TT_DelegateDrep || t === KtInfo.TT_Delegate || t === KtInfo.TT_Unregister
               || t === KtInfo.TT_Register
    }

    // A transaction the list does not hold (any more) is not shown as spam: the mark of the one
    // shown before does not carry over.
    function _readSpamState() {
        var row = KtTransactions.indexOf("hash", popup.query.hash)
        spamButton.isSpam = row > -1 && KtTransactions.dataFromRow(row, "tag") === "spam"
    }

    function _writeTag(row, tag) {
        KtTransactions.setData(KtTransactions.index(row, 0), tag, KtTransactions.roleForName("tag"))
    }

    // A speed-up chain of the transaction shown settled: no speed-up any more. On another member
    // the popup follows that member's row (its id, fee and amount), or says the row changed when
    // the list holds none of it.
    function _followChain(chain, standing) {
        var shown = String(popup.noUndefinedString(popup.query.hash)).toUpperCase()
        if (!popup.visible || shown === "")
            return
        var member = false
        for (var i = 0; i < chain.length; ++i)
            member = member || String(chain[i]).toUpperCase() === shown
        if (!member)
            return
        var q = {}
        for (var key in popup.query)
            q[key] = popup.query[key]
        q.canSpeedup = false
        if (shown === String(standing).toUpperCase()) {
            popup.query = q
            return
        }
        var row = KtTransactions.indexOf("hash", standing)
        if (row < 0) {
            popup.rowChanged = true
            popup.query = q
            return
        }
        var digits = function (role) { return KtApplication.amountToString(KtTransactions.dataFromRow(row, role), 10) }
        var fiat = function (role) { return KtFiatCurrencies.valueNAWithSymbolFromAmount(KtTransactions.dataFromRow(row, role), 2) }
        q.hash = KtTransactions.dataFromRow(row, "hash")
        q.fee = digits("fee")
        q.feePrice = digits("feePrice")
        q.feePriceFiat = fiat("feePriceFiat")
        q.totalFee = digits("totalFee")
        q.totalFeeFiat = fiat("totalFeeFiat")
        q.amount = digits("amount")
        q.amountFiat = fiat("amountFiat")
        q.status = KtTransactions.dataFromRow(row, "status")
        q.confirmations = digits("confirmations")
        q.description = KtTransactions.dataFromRow(row, "description")
        popup.query = q
        popup._readSpamState()
    }

    // Tagging as spam asks first, with this popup closed; marking as not spam is at once. The list's
    // rows may be replaced while the question is open, so the answer finds the row again by its hash.
    function markSpam() {
        var hash = popup.query.hash
        var row = KtTransactions.indexOf("hash", hash)
        if (row === -1)
            return
        var tag = KtTransactions.dataFromRow(row, "tag")
        if (tag === undefined || tag === null || tag === "" || tag === "ok") {
            popup.hide(function () {
                Globals.popupConfirm({
                    "popupId": "confirmMarkAsSpam",
                    "titleText": qsTr("Confirm"),
                    "bodyText": qsTr("This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?"),
                    "confirmCallback": function () {
                        var again = KtTransactions.indexOf("hash", hash)
                        if (again === -1)
                            return
                        popup._writeTag(again, "spam")
                        spamButton.isSpam = true
                    }
                })
            }, true)
            return
        }
        popup._writeTag(row, "ok")
        spamButton.isSpam = false
    }

    function speedUp() {
        popup.hide(function () {
            var index = Globals.indexOfWallet(popup.query.walletType, popup.from)
            if (index === -1)
                return
            var transfering = popup.query.transactionType === KtInfo.TT_Approve ? "APPROVE" : false
            queryAmount.number = KtWallets.dataFromRow(index, "fullAmount")
            var swap = popup.swapFees()
            Globals.popupGeneric("send2", {
                "query": {
                    "reason": "speedup",
                    "destination": popup.to,
                    "sendAmount": sendAmount.string,
                    "speedUpFee": sendFee.number,
                    "minFee": swap ? sendFeePrice.number : sendFee.number,
                    "minFeeCount": swap ? sendFee.number : sendFeePrice.number,
                    "txHash": popup.query.hash,
                    "userData": KtWallets.dataFromRow(index, "userData"),
                    "transfering": transfering,
                    "currentMultiplier": Globals.selectedWalletMultiplier
                },
                "queryAddress": KtWallets.dataFromRow(index, "publicAddress"),
                "queryAmount": queryAmount.stringMultiplied,
                "titleText": qsTr("Speed up %1 transaction").arg(Globals.selectedWalletTicker),
                "contextualHelpUrl": popup.speedupHelpUrl,
                "okButtonText": qsTr("Speed up"),
                "confirmCallback": function (result) {},
                "closeCallback": function () {}
            })
        })
    }

    function searchMissingToken() {
        var info = popup.query.exchangeInfo
        popup.hide(function () {
            if (info && info.toTypeFull !== undefined)
                KtCurrencies.tokenSearch2(info.toTypeFull)
        })
    }

    onQueryChanged: {
        if (popup._hasExchange(popup.query)) {
            amountKtValue.stringMultiplied = "0"
            amountKtValue.number = popup.query.exchangeInfo.amountFrom
        } else {
            amountKtValue.number = Globals.zero.number
            amountKtValue.stringMultiplied = popup.noUndefinedString(popup.query.amount)
        }
    }

    onVisibleChanged: {
        popup.rowChanged = false
        if (!visible) {
            popup.trxSent = false
            popup.hasContract = false
            return
        }
        popup._readSpamState()
        popup.hasContract = popup.query.hasContract ? true : false
        popup.trxSent = popup.query.transactionDirection == KtInfo.TD_Sent
                        || popup.query.transactionDirection == KtInfo.TD_Network
        var index = Globals.indexOfWallet(popup.query.walletType, popup.from)
        availableAmountKtValue.number = index > -1 ? KtWallets.dataFromRow(index, "fullAmount") : Globals.zero.number
        popup.delegating = popup._isDelegationType(popup.query.transactionType)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        titleText: qsTr("Transaction details")
        inverted: popup.inverted
    }

    // The detail view: the two party cards left and right of the central column of rows.
    Item {
        id: transactionDisplay
        objectName: "transactionDisplay"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50
        height: Math.max(leftPerson.height, middleStatus.height)

        Connections {
            target: KtTransactions
            function onChainSettled(chain, standing) { popup._followChain(chain, standing) }
        }

        readonly property real _descriptionHeight: Math.max(leftPerson.descriptionImplicitHeight,
                                                            rightPerson.descriptionImplicitHeight)

        TransactionDetailsPerson {
            id: leftPerson
            objectName: "leftPerson"
            anchors.left: parent.left
            anchors.top: parent.top
            query: popup.query
            isExchange: popup.isExchange
            address: popup.noUndefinedString(popup.trxSent ? popup.query.from : popup.query.to)
            userData: popup.noUndefinedString(popup.trxSent ? popup.query.fromUserData : popup.query.toUserData)
            isOrangeBox: popup.trxSent
            isOutside: popup.trxSent ? !popup._owns(popup.query.from, popup.query.fromType)
                                     : !popup._owns(popup.query.to, popup.query.toType)
            exchangeCurrency: !popup.isExchange ? ""
                              : popup.noUndefinedString(popup.trxSent ? popup.query.exchangeInfo.fromTicker
                                                                      : popup.query.exchangeInfo.toTicker)
            descriptionHeight: transactionDisplay._descriptionHeight
        }

        Item {
            id: middleStatus
            objectName: "middleStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: 350
            height: columnLayoutItem.implicitHeight
            clip: false

            ColumnLayout {
                id: columnLayoutItem
                anchors.fill: parent
                spacing: 0

                KtValue {
                    id: availableAmountKtValue
                    number: Globals.zero.number
                }

                KtValueCrypto {
                    id: allowedAmountKtValue
                    property bool tooLowAmount: KtApplication.compare256(availableAmountKtValue.number,
                                                    Globals.selectedWalletMinimumBalanceKtValue.number) < 1
                }

                KtValueCrypto {
                    id: amountKtValue
                    objectName: "amountValue"
                    multiplier: popup.isExchange ? popup.query.exchangeInfo.fromMultiplier : Globals.selectedWalletMultiplier
                    number: Globals.one.number
                }

                KtValue {
                    id: amt
                    objectName: "tokenAmountValue"
                    stringMultiplied: popup.query.amount === undefined ? "0" : popup.query.amount
                }

                KtValueCrypto {
                    id: exchangeToAmountKtValue
                    number: popup.isExchange ? popup.query.exchangeInfo.amountTo : Globals.zero.number
                    multiplier: popup.isExchange ? popup.query.exchangeInfo.toMultiplier : Globals.one.number
                }

                KtValueCrypto {
                    id: feeAmountKtValue
                    stringMultiplied: popup.noUndefinedString(popup.query.totalFee)
                    multiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                }

                Column {
                    id: trxTypeContainer
                    Layout.preferredWidth: middleStatus.width
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10

                    Image {
                        id: trxTypeIconIndicator
                        objectName: "typeIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: popup.iconByType()
                        sourceSize.width: 39
                        sourceSize.height: 39
                    }

                    VorevOvov {
                        id: spamMarker
                        objectName: "spamMarker"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("SPAM")
                        color: Colors.red
                        pixelSize: 20
                        bold: true
                        visible: spamButton.isSpam
                    }

                    VorevOvov {
                        id: trxTypeIndicator
                        objectName: "typeText"
                        text: popup.textByType()
                        color: Colors.white
                        pixelSize: 20
                        wrapMode: Text.NoWrap
                        height: 20
                        verticalAlignment: Text.AlignVCenter

                        MouseArea {
                            id: confirmationsMouse2
                            objectName: "confirmationsArea"
                            anchors.fill: parent
                            hoverEnabled: true
                        }

                        KtTooltip {
                            id: confirmationsTooltip
                            objectName: "confirmationsTooltip"
                            anchorTo: trxTypeIndicator
                            direction: topDirection
                            showCondition: confirmationsMouse2.containsMouse
                            context: qsTr("Confirmations: ") + popup.noUndefinedString(popup.query.confirmations)
                                     + (popup.query.status == KtInfo.TS_Finished ? ""
                                        : "/" + AppSettings.confirmationsForConfirmed)
                        }
                    }
                }

                DetailSpacer {
                    id: transactionSpeedupSeparator
                    height: 18
                    visible: fulltransactionStatus.visible
                }

                RowLayout {
                    id: fulltransactionStatus
                    objectName: "speedupOffer"
                    Layout.fillWidth: true
                    Layout.topMargin: transactionSpeedupSeparator.visible ? -12 : 1
                    visible: popup.canSpeedup() && !allowedAmountKtValue.tooLowAmount
                    spacing: 5

                    Item {
                        Layout.fillWidth: true
                        height: 1
                    }

                    Image {
                        id: speedupAvailable2
                        objectName: "speedupIcon"
                        property color iconColor: Colors.speedupIconColor
                        source: "image://icons/raketa#" + String(iconColor)
                        sourceSize.width: Math.trunc(22 * Globals.pixelScaleFactor)
                        sourceSize.height: Math.trunc(22 * Globals.pixelScaleFactor)
                        Layout.alignment: Qt.AlignVCenter
                    }

                    VorevOvov {
                        id: transactionSpeedup
                        objectName: "speedupText"
                        text: qsTr("SPEED UP")
                        textFormat: Text.RichText
                        pixelSize: 15
                        bold: true
                        color: Colors.speedupIconColor
                        Layout.alignment: Qt.AlignBaseline

                        MouseArea {
                            id: speedupMouse
                            objectName: "speedupArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: transactionSpeedup.color = Colors.white
                            onExited: transactionSpeedup.color = Colors.speedupIconColor
                            onClicked: popup.speedUp()

                            KtValue {
                                id: queryAmount
                                multiplier: Globals.selectedWalletMultiplier
                            }

                            KtValue {
                                id: sendAmount
                                multiplier: Globals.selectedWalletMultiplier
                                stringMultiplied: popup.query.amount === undefined ? "0" : popup.query.amount
                            }

                            KtValue {
                                id: sendFee
                                multiplier: Globals.selectedWalletMultiplier
                                stringMultiplied: popup.query.fee === undefined ? "0" : popup.query.fee
                            }

                            KtValue {
                                id: sendFeePrice
                                multiplier: Globals.selectedWalletMultiplier
                                stringMultiplied: popup.query.feePrice === undefined ? "0" : popup.query.feePrice
                            }
                        }

                        KtTooltip {
                            anchorTo: transactionSpeedup
                            direction: topDirection
                            showCondition: speedupMouse.containsMouse
                            context: qsTr("Speed the transaction up by paying higher fees")
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        height: 1
                    }
                }

                VorevOvov {
                    id: rowChangedNote
                    objectName: "rowChangedNote"
                    Layout.preferredWidth: middleStatus.width
                    Layout.topMargin: 6
                    visible: popup.rowChanged
                    text: qsTr("Another transaction of its speed-up went into a block in its place: open it again from the list.")
                    color: Colors.speedupIconColor
                    pixelSize: 14
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }

                DetailSpacer { height: 18 }

                DetailSpacer { visible: fulltransactionStatus.visible }

                DetailTitle {
                    id: txidLabel
                    objectName: "txidLabel"
                    text: popup.isExchange ? qsTr("Exchange ID") : qsTr("Transaction ID")
                    elide: Text.ElideRight
                }

                DetailValue {
                    id: txIDText
                    objectName: "txIDText"
                    text: popup.isExchange ? popup.noUndefinedString(popup.query.exchangeInfo.exchangeTxId)
                                           : Globals.decorateAddress(popup.query.hash)
                    elide: Text.ElideMiddle

                    MouseArea {
                        id: trxHashMouse
                        objectName: "txIdArea"
                        property bool copiedIsLastAction: false
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            copiedIsLastAction = true
                            KtApplication.clipboard = txIDText.text
                        }
                    }

                    KtTooltip {
                        id: txIdTooltip
                        objectName: "txIdTooltip"
                        anchorTo: txIDText
                        direction: topDirection
                        showCondition: trxHashMouse.containsMouse
                        context: trxHashMouse.copiedIsLastAction ? qsTr("Copied!")
                                 : popup.isExchange ? qsTr("Click here to copy the Exchange ID")
                                                    : qsTr("Click here to copy the Transaction ID")
                        onShowConditionChanged: {
                            if (showCondition)
                                trxHashMouse.copiedIsLastAction = false
                        }
                    }
                }

                DetailSpacer {}

                Image {
                    id: eImage
                    objectName: "exchangeLogo"
                    visible: popup.isExchange
                    source: popup.isExchange && popup.noUndefinedString(popup.query.exchangeInfo.exchangeId) !== ""
                            && popup.query.exchangeInfo.exchangeId !== null
                            ? Globals.getExchangeIconURL(popup.query.exchangeInfo.exchangeId, false, Colors.invertedExchangeLogo) : ""
                    height: 30
                    Layout.preferredHeight: 30
                    Layout.fillWidth: true
                    fillMode: Image.PreserveAspectFit
                }

                DetailSpacer { visible: eImage.visible }

                DetailTitle {
                    id: amountTitle
                    objectName: "amountTitle"
                    visible: popup.query.transactionType !== KtInfo.TT_CreateAccount && !popup.delegating
                    elide: Text.ElideMiddle
                    text: {
                        if (popup.isExchange)
                            return qsTr("From amount (%1)").arg(popup.noUndefinedString(popup.query.exchangeInfo.fromTicker))
                        if (popup.hasContract)
                            return qsTr("Token ID")
                        if (popup.tokenAddress !== "")
                            return qsTr("Tokren Address")
                        return qsTr("Amount (%1)").arg(Globals.selectedWalletTicker)
                    }
                }

                DetailValue {
                    id: trxAmount
                    objectName: "amountText"
                    property string stringBytes: qsTr("%1 BYTES").arg(popup.query.amount === undefined ? "0" : popup.query.amount)
                    property string stringCrypto: amountKtValue.stringMinFormatted + "<br>("
                                                  + Globals.escapedPlainText(popup.noUndefinedString(popup.query.amountFiat)) + ")"
                    visible: amountTitle.visible && !popup.hasContract && popup.tokenAddress === ""
                    textFormat: Text.RichText
                    text: popup.amountIsInBytes ? Globals.escapedPlainText(stringBytes) : stringCrypto
                }

                DetailValue {
                    id: tokenID
                    objectName: "tokenIdText"
                    visible: popup.hasContract
                    textFormat: Text.RichText
                    elide: Text.ElideMiddle
                    text: popup.query.amount === undefined ? ""
                          : Globals.limitLength(Globals.decorateAddress(KtApplication.amountToString(amt.number, 16)), 30, "middle")
                }

                DetailValue {
                    id: tokenAddressTitle
                    objectName: "tokenAddressText"
                    visible: popup.tokenAddress !== ""
                    textFormat: Text.RichText
                    elide: Text.ElideMiddle
                    text: Globals.escapedPlainText(Globals.limitLength(popup.tokenAddress, 32, "middle"))
                }

                DetailSpacer { visible: amountTitle.visible }

                DetailTitle {
                    id: tokenAmountTitle
                    objectName: "tokenAmountTitle"
                    visible: popup.tokenAddress !== ""
                    textFormat: Text.RichText
                    font.weight: Font.Normal
                    text: qsTr("Amount") + Globals.escapedPlainText(popup.findTokenCurrency("ticker"))
                }

                DetailValue {
                    id: tokenAmount
                    objectName: "tokenAmountText"
                    visible: popup.tokenAddress !== ""
                    textFormat: Text.RichText
                    text: Globals.escapedPlainText(amt.string)
                }

                DetailSpacer { visible: tokenAmountTitle.visible }

                DetailTitle {
                    id: exchangeToAmountTitle
                    objectName: "exchangeToAmountTitle"
                    visible: popup.isExchange
                    elide: Text.ElideMiddle
                    text: qsTr("To%1 amount%2")
                          .arg(popup.isExchange && popup.query.exchangeInfo.offerType === KtInfo.EOT_Fixed ? "" : qsTr(" approx."))
                          .arg(popup.knownToType && popup.isExchange
                               ? " (" + popup.noUndefinedString(popup.query.exchangeInfo.toTicker) + ")" : "")
                }

                DetailValue {
                    id: toAmountValue
                    objectName: "toAmountText"
                    property string stringCrypto: popup.knownToType ? exchangeToAmountKtValue.stringMinFormatted + " "
                                                                    : qsTr("Click to add missing token definition")
                    visible: exchangeToAmountTitle.visible && popup.tokenAddress === ""
                    textFormat: Text.RichText
                    elide: Text.ElideMiddle
                    font.underline: !popup.knownToType
                    text: stringCrypto

                    MakeClickable {
                        id: missingTokenArea
                        objectName: "missingTokenArea"
                        z: 1
                        enabled: !popup.knownToType
                        onClicked: popup.searchMissingToken()
                    }
                }

                DetailSpacer { visible: exchangeToAmountTitle.visible }

                DetailTitle {
                    id: contractTitle
                    objectName: "contractTitle"
                    visible: popup.hasContract
                    elide: Text.ElideMiddle
                    text: qsTr("Contract address")
                }

                DetailValue {
                    id: contractVal
                    objectName: "contractText"
                    visible: popup.hasContract
                    elide: Text.ElideMiddle
                    font.weight: Font.ExtraBold
                    text: "0x" + popup.contract
                }

                DetailSpacer { visible: contractVal.visible }

                DetailTitle {
                    id: feeAmountTitle
                    objectName: "feeTitle"
                    visible: Globals.selectedWalletHasFee
                    text: qsTr("Transaction fee (%1)").arg(Globals.isToken ? Globals.selectedWalletParentWalletTicker
                                                                           : Globals.selectedWalletTicker)
                }

                DetailValue {
                    id: feeAmount
                    objectName: "feeText"
                    visible: Globals.selectedWalletHasFee
                    textFormat: Text.RichText
                    elide: Text.ElideMiddle
                    text: feeAmountKtValue.stringMinFormatted + "<br>("
                          + Globals.escapedPlainText(popup.noUndefinedString(popup.query.totalFeeFiat)) + ")"
                }

                DetailSpacer { visible: feeAmountTitle.visible }

                DetailTitle {
                    id: memoLabel
                    objectName: "memoLabel"
                    visible: popup.query.memo !== undefined && popup.query.memo !== ""
                    elide: Text.ElideRight
                    text: qsTr("Memo")
                }

                DetailValue {
                    id: memoText
                    objectName: "memoText"
                    visible: memoLabel.visible
                    elide: Text.ElideRight
                    text: popup.noUndefinedString(popup.query.memo)

                    OverflowHandler {
                        target: memoText
                        text: memoText.text
                        showCondition: containsMouse && memoText.implicitWidth > memoText.width
                    }
                }

                DetailSpacer { visible: memoLabel.visible }

                DetailTitle {
                    id: descriptionLabel
                    objectName: "descriptionLabel"
                    visible: popup.query.description !== undefined && popup.query.description !== ""
                    text: qsTr("Description")
                }

                DetailValue {
                    id: descriptionText
                    objectName: "descriptionText"
                    visible: descriptionLabel.visible
                    text: popup.noUndefinedString(popup.query.description)

                    OverflowHandler {
                        target: descriptionText
                        text: descriptionText.text
                    }
                }

                DetailSpacer { visible: descriptionLabel.visible }

                VorevOvov {
                    id: unknownDataWarning
                    objectName: "unknownDataWarning"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    visible: popup.query.transactionType === KtInfo.TT_Unknown
                    color: Colors.yellow
                    text: qsTr("Contains unknown data!")
                }

                DetailSpacer { visible: unknownDataWarning.visible }

                DetailTitle {
                    id: timeLabel
                    text: qsTr("Time")
                }

                DetailValue {
                    id: timeText
                    objectName: "timeText"
                    text: popup.query.time instanceof Date && !isNaN(popup.query.time.getTime())
                          ? popup.query.time.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
                }

                DetailSpacer {}
            }
        }

        TransactionDetailsPerson {
            id: rightPerson
            objectName: "rightPerson"
            anchors.left: middleStatus.right
            anchors.leftMargin: 50
            anchors.top: parent.top
            query: popup.query
            isExchange: popup.isExchange
            address: {
                var other = popup.trxSent ? popup.query.to : popup.query.from
                if (popup.delegating && popup.query.poolInfo !== undefined && popup.query.poolInfo !== null
                        && popup.query.poolInfo !== "")
                    return String(popup.query.poolInfo)
                return popup.noUndefinedString(popup.fixAddress(other))
            }
            userData: popup.delegating ? ""
                      : popup.noUndefinedString(popup.trxSent ? popup.query.toUserData : popup.query.fromUserData)
            isOrangeBox: !popup.trxSent
            isOutside: popup.trxSent ? !popup._owns(popup.to, popup.query.toType)
                                     : !popup._owns(popup.from, popup.query.fromType)
            exchangeCurrency: !popup.isExchange ? ""
                              : popup.noUndefinedString(popup.trxSent ? popup.query.exchangeInfo.toTicker
                                                                      : popup.query.exchangeInfo.fromTicker)
            destType: popup.delegating && popup.query.unregister !== true ? TransactionDetailsPerson.DestinationTypeE.Pool
                                                                         : TransactionDetailsPerson.DestinationTypeE.Person
            descriptionHeight: transactionDisplay._descriptionHeight
        }
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: transactionDisplay.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 50

        PopupStandardButton {
            id: sendButton
            objectName: "closeButton"
            btnText: qsTr("Close")
            iconText: ""
            widthPadding: 80
            bgColor: Colors.menuMouseHover
            onClicked: popup.actionConfirm()
        }

        PopupStandardButton {
            id: spamButton
            objectName: "spamButton"

            property bool isSpam: false

            btnText: isSpam ? qsTr("Mark as not spam") : qsTr("Mark as spam")
            iconText: ""
            widthPadding: 80
            bgColor: isSpam ? Colors.green : Colors.red
            onClicked: popup.markSpam()
        }
    }
}
