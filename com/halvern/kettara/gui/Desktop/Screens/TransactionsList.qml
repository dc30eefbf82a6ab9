import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara
import "../../Common/transactionRules.js" as TransactionRules

// The compact list of the selected currency's transactions in the right-hand panel: one row per
// record of the selected wallet type, newest first, spam left out; a click expands a row. It also
// holds the presentation rules of both row forms and the speed-up request they make.
Rectangle {
    id: transactionsList

    signal viewTransactionsClicked()

    color: Colors.transparent
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 20
    height: 512
    visible: References.expandedRight

    readonly property string notransactionsUrl: Globals.supportHost + "/ktapplink/notransactions.html"
    readonly property string speedupUrl: Globals.supportHost + "/ktapplink/speedup.html"

    KtValueCrypto {
        id: amountKtValue
    }

    // ==== presentation rules ====

    function colorByType(rejected, transactionDirection, exchangeInfo, isSymbol) {
        if (rejected)
            return Colors.disabled
        if (exchangeInfo && Number(exchangeInfo.status) === KtInfo.ETS_Hold)
            return Colors.red
        if (transactionDirection === KtInfo.TD_Sent)
            return Colors.transactionOut
        if (transactionDirection === KtInfo.TD_Received)
            return Colors.transactionIn
        if (transactionDirection === KtInfo.TD_Network)
            return Colors.white
        if (!isSymbol)
            return Colors.white
        return Colors.red
    }

    function iconByType(transactionDirection, transactionType) {
        var typeIcon = function (name) { return "image://icons/" + name + "#" + String(Colors.ttIcon) }
        switch (transactionType) {
        case KtInfo.TT_TransferOut:
            return typeIcon("transferout")
        case KtInfo.TT_Approve:
            return typeIcon("approve")
        case KtInfo.TT_Transfer:
        case KtInfo.TT_TransferFunction:
            if (transactionDirection === KtInfo.TD_Sent)
                return "image://icons/uparrow#" + String(Colors.transactionOut)
            return "image://icons/arrowdown#" + String(Colors.transactionIn)
        case KtInfo.TT_NetStake:
        case KtInfo.TT_NetUnstake:
            return typeIcon("network")
        case KtInfo.TT_CreateAccount:
            return typeIcon("createaccount")
        case KtInfo.TT_Exchange:
            return typeIcon("arrangehorizontal")
        case KtInfo.TT_Register:
            return typeIcon("register")
        case KtInfo.TT_Unregister:
            return typeIcon("unregister")
        case KtInfo.TT_Delegate:
        case KtInfo.TT_DelegateDrep:
            return typeIcon("delegate")
        default:
            return typeIcon("unknown")
        }
    }

    // A token id in lowercase hexadecimal, exact at any size (no script number on the way).
    function tokenIdHex(number) {
        var hex = String(KtApplication.amountToString(number, 16)).replace(/^0+/, "")
        return hex === "" ? "0" : hex
    }

    function showAmount(status, transactionDirection, transactionType, amtKETTARA, exchangeInfo, isExpanded, isCardanoToken) {
        if (isCardanoToken)
            return qsTr("TOKEN")
        if (isDelegating(transactionType))
            return isExpanded ? "" : textByType(transactionDirection, transactionType, amtKETTARA, exchangeInfo, isCardanoToken)
        if (transactionType !== KtInfo.TT_TransferFunction)
            return amtKETTARA.string + " " + Globals.selectedWalletTicker
        return qsTr("NFT id: ") + Globals.limitLength(Globals.decorateAddress(tokenIdHex(amtKETTARA.number)), 18, "middle")
    }

    function textByType(transactionDirection, transactionType, amtKETTARA, exchangeInfo, isCardanoToken) {
        var a = amtKETTARA ? amtKETTARA.stringMinFormatted : ""
        if (exchangeInfo && !isCardanoToken) {
            var to = Number(exchangeInfo.toType) === KtInfo.WT_err_walletType ? qsTr("UNDEFINED")
                                                                              : Globals.filterHTMLUserInput(exchangeInfo.toTicker)
            var status = Number(exchangeInfo.status)
            switch (status) {
            case KtInfo.ETS_Waiting:
            case KtInfo.ETS_Confirming:
            case KtInfo.ETS_Exchanging:
            case KtInfo.ETS_Sending:
            case KtInfo.ETS_Overdue:
                return qsTr("EXCHANGE OF %1 IN PROGRESS").arg(a)
            case KtInfo.ETS_Finished:
            case KtInfo.ETS_Failed:
            case KtInfo.ETS_Expired:
                if (transactionDirection === KtInfo.TD_Sent)
                    return qsTr("EXCHANGED %1 TO %2").arg(a).arg(to)
                return qsTr("EXCHANGED %1 TO %2").arg(Globals.filterHTMLUserInput(exchangeInfo.fromTicker)).arg(a)
            case KtInfo.ETS_Refunded:
                return qsTr("EXCHANGE OF %1 REFUNDED").arg(a)
            case KtInfo.ETS_Hold:
                return "<b>" + qsTr("CLICK HERE - EXCHANGE VERIFICATION REQUIRED") + "</b>"
            default:
                Globals.logIfDebug("Invalid EStatus: " + status)
                return ""
            }
        }
        switch (transactionType) {
        case KtInfo.TT_Transfer:
            if (isCardanoToken)
                return transactionDirection === KtInfo.TD_Sent ? qsTr("SENT TOKEN") : qsTr("RECEIVED TOKEN")
            return transactionDirection === KtInfo.TD_Sent ? qsTr("SENT") : qsTr("RECEIVED")
        case KtInfo.TT_CreateAccount:
            return qsTr("CREATE ACCOUNT")
        case KtInfo.TT_Register:
            return qsTr("REGISTER ADDRESS")
        case KtInfo.TT_Unregister:
            return qsTr("UNREGISTER ADDRESS")
        case KtInfo.TT_Delegate:
            return qsTr("DELEGATE TO POOL")
        case KtInfo.TT_DelegateDrep:
            return qsTr("DRep ACTION")
        case KtInfo.TT_Approve:
            return qsTr("APPROVED FOR TRANSFER")
        case KtInfo.TT_TransferOut:
            return qsTr("TRANSFER OUT")
        case KtInfo.TT_TransferFunction:
            return transactionDirection === KtInfo.TD_Sent ? qsTr("SENT NFT") : qsTr("RECEIVED NFT")
        case KtInfo.TT_Exchange:
            return qsTr("EXCHANGE")
        case KtInfo.TT_Unknown:
            return qsTr("UNKNOWN")
        default:
            var invalid = "INVALID TT: " + transactionType
            return invalid
        }
    }

    function isDelegating(transactionType) {
        return TransactionRules.isDelegating(transactionType)
    }

    function isUnregister(transactionType) {
        return TransactionRules.isUnregister(transactionType)
    }

    function swapFees() {
        var base = KtApplication.baseType(Globals.selectedWalletType)
        return base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom
    }

    function doSpeedUp(hash, walletType, from, transactionType, transactionDirection, to, fee, feePrice, hasContract, amount) {
        var walletIndex = Globals.indexOfWallet(walletType, from)
        if (walletIndex === -1)
            return
        var transfering = transactionType === KtInfo.TT_Approve ? "APPROVE"
                                                               : transactionType === KtInfo.TT_TransferOut ? "TRANSFER" : false
        var swap = swapFees()
        Globals.popupGeneric("send2", {
            "query": {
                "reason": "speedup",
                "destination": to,
                "sendAmount": amountKtValue.stringMinFormatted,
                "speedUpFee": fee,
                "minFee": swap ? feePrice : fee,
                "minFeeCount": swap ? fee : feePrice,
                "txHash": hash,
                "userData": KtWallets.dataFromRow(walletIndex, "userData"),
                "delegating": false,
                "transfering": transfering,
                "sliderPos": 0,
                "nft": hasContract,
                "contractAddress": "",
                "tokenId": tokenIdHex(amount),
                "currentMultiplier": Globals.selectedWalletMultiplier
            },
            "queryAddress": KtWallets.dataFromRow(walletIndex, "publicAddress"),
            "queryAmount": KtApplication.amountToString(KtWallets.dataFromRow(walletIndex, "availableAmount"), 10),
            "titleText": qsTr("Speed up %1 transaction").arg(Globals.selectedWalletTicker),
            "contextualHelpUrl": speedupUrl,
            "okButtonText": qsTr("Speed up"),
            "confirmCallback": function (result) {},
            "closeCallback": function () {}
        })
    }

    // ==== what both row forms read of a record ====

    function _isExchange(record) {
        return !!record && record.exchangeInfo !== undefined && record.exchangeInfo !== null
    }

    function _kycRequired(record) {
        return _isExchange(record) && Number(record.exchangeInfo.status) === KtInfo.ETS_Hold
    }

    function _failed(record) {
        if (!record)
            return false
        if (_isExchange(record)) {
            var status = Number(record.exchangeInfo.status)
            return status === KtInfo.ETS_Failed || status === KtInfo.ETS_Expired
        }
        return record.status === KtInfo.TS_Rejected
    }

    function _hasExtra(record) {
        return !!record && record.extraInfo !== undefined && record.extraInfo !== null
    }

    function _hasContract(record) {
        if (!_hasExtra(record))
            return false
        var contract = record.extraInfo.contract
        return record.transactionType === KtInfo.TT_TransferFunction || (contract !== undefined && contract !== null && String(contract) !== "")
    }

    function _isCardanoToken(record) {
        if (!_hasExtra(record) || record.extraInfo.tokenAddress === undefined)
            return false
        return Globals.isCardano && String(record.extraInfo.tokenAddress) !== ""
    }

    function _fiatShown(record, kycRequired, hasContract) {
        return !!record && !isDelegating(record.transactionType) && record.transactionType !== KtInfo.TT_CreateAccount && !kycRequired
                && !hasContract
    }

    function _fiatText(value) {
        return value === undefined || value === null ? "" : KtFiatCurrencies.valueNAWithSymbolFromAmount(value, 2)
    }

    // The words of a row's status glyph: pending, rejected, or replaced by another transaction of
    // its nonce, which paid nothing.
    function statusTip(record) {
        var course = record ? TransactionRules.sendCourse(record.extraInfo) : ""
        if (record && record.status === KtInfo.TS_Rejected) {
            if (course === "notSent")
                return qsTr("Not sent: the network does not have this transaction, so nothing was paid")
            return TransactionRules.isReplaced(record.extraInfo) ? qsTr("Replaced by another transaction of the same nonce: nothing was paid")
                                                                 : qsTr("Transaction was rejected")
        }
        if (course === "unanswered")
            return qsTr("Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells")
        var gap = record ? TransactionRules.waitsForNonce(record.extraInfo) : -1
        if (gap >= 0)
            return qsTr("Waits for nonce %1 of this account, which the network does not have: the next send takes it").arg(gap)
        return qsTr("Transaction is pending")
    }

    function _statusGlyph(status) {
        if (status === KtInfo.TS_Finished)
            return ""
        var rejected = status === KtInfo.TS_Rejected
        return "<font color=" + String(rejected ? Colors.disabled : Colors.red) + ">"
                + Globals.getFontedString(Style.faRegular.name, rejected ? "\uf00d" : "\uf2f1") + "</font> "
    }

    function _date(record) {
        return record && record.time ? Qt.formatDate(record.time, Qt.locale().dateFormat(Locale.ShortFormat)) : ""
    }

    function _speedUp(record, hasContract) {
        amountKtValue.number = record.amount
        doSpeedUp(record.hash, Globals.selectedWalletType, record.from, record.transactionType, record.transactionDirection, record.to,
                  record.fee, record.feePrice, hasContract, record.amount)
    }

    // The mail link of the verification notice, or "" when the contact is no plain address.
    function _kycLink(exchangeInfo) {
        return TransactionRules.kycMailLink(exchangeInfo.kycAddress, exchangeInfo.exchangeTxId,
                                            qsTr("Exchange verification of transaction %1"),
                                            qsTr("Transaction ID: %1"))
    }

    function _showKycNotice(exchangeInfo) {
        var link = _kycLink(exchangeInfo)
        var body = qsTr("This transaction is held by the exchange. They require you to submit personal information to verify your identity.")
                + "<br><br>" + qsTr("Please send an email with the following information:")
                + "<br><br>" + qsTr("<b>Transaction ID</b>: %1").arg(Globals.filterHTMLUserInput(String(exchangeInfo.exchangeTxId || "")))
                + "<br><br>" + qsTr("<b>To</b>: %1").arg(Globals.escapedPlainText(String(exchangeInfo.kycAddress || "")))
                + "<br><br>" + qsTr("and you will be contacted by the exchange staff.")
        Globals.popupConfirm({
            "titleText": qsTr("KYC Required"),
            "okButtonText": qsTr("Email"),
            "bodyText": body,
            "confirmCallback": function () {
                if (link !== "")
                    LinkOpener.open(link)
            }
        })
    }

    function _poolInfo(record) {
        if (Globals.selectedWallletBaseType !== KtInfo.BT_cardano || !_hasExtra(record))
            return ""
        var keys = ["delegatedTo", "delegatedRepresentativeId", "registrationAddress"]
        for (var i = 0; i < keys.length; ++i) {
            var value = record.extraInfo[keys[i]]
            if (value !== undefined && value !== null && String(value) !== "")
                return value
        }
        return ""
    }

    function _addresses(record) {
        var exchange = _isExchange(record)
        return {
            "typeFrom": exchange ? record.exchangeInfo.fromType : Globals.selectedWalletType,
            "typeTo": exchange ? record.exchangeInfo.toType : Globals.selectedWalletType,
            "addrFrom": exchange ? record.exchangeInfo.fromAddress : (record ? record.from : undefined),
            "addrTo": exchange ? record.exchangeInfo.toAddress : (record ? record.to : undefined)
        }
    }

    function _showDetails(record, delegating, unregister, hasContract) {
        if (_kycRequired(record)) {
            _showKycNotice(record.exchangeInfo)
            return
        }
        var digits = function (value) { return KtApplication.amountToString(value, 10) }
        var a = _addresses(record)
        var extra = _hasExtra(record)
        Globals.popupGeneric("transactionDetails", {
            "query": {
                "walletType": record.walletType,
                "transactionType": record.transactionType,
                "transactionDirection": record.transactionDirection,
                "from": Globals.decorateAddress(a.addrFrom, false, a.typeFrom),
                "to": Globals.decorateAddress(a.addrTo, false, a.typeTo),
                "fee": digits(record.fee),
                "feePrice": digits(record.feePrice),
                "feePriceFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(record.feePriceFiat, 2),
                "totalFee": digits(record.totalFee),
                "totalFeeFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(record.totalFeeFiat, 2),
                "amount": digits(record.amount),
                "amountFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(record.amountFiat, 2),
                "memo": record.memo,
                "canSpeedup": record.canSpeedup,
                "time": record.time,
                "hash": record.hash,
                "description": record.description,
                "confirmations": digits(record.confirmations),
                "sizeBytes": record.sizeBytes,
                "status": record.status,
                "fromUserData": Globals.findUserData(a.addrFrom, a.typeFrom),
                "toUserData": Globals.findUserData(a.addrTo, a.typeTo),
                "fromType": a.typeFrom,
                "toType": a.typeTo,
                "exchangeInfo": record.exchangeInfo,
                "delegating": delegating,
                "poolInfo": _poolInfo(record),
                "unregister": unregister,
                "hasContract": hasContract,
                "contract": hasContract ? record.extraInfo.contract : "",
                "tokenAddress": extra && record.extraInfo.tokenAddress !== undefined ? record.extraInfo.tokenAddress : "",
                "extraInfo": extra ? record.extraInfo : null
            }
        })
    }

    Item {
        id: item1
        width: parent.width
        height: parent.height
        anchors.centerIn: parent

        Rectangle {
            id: latestTransactions
            color: Colors.transparent
            width: item1.width
            height: 35
            z: 1
            anchors.top: parent.top

            VorevOvov {
                id: tt
                text: qsTr("Transaction List")
                color: Colors.white
                pixelSize: 16
                topPadding: 15
                verticalAlignment: Text.AlignVCenter
                anchors.centerIn: parent
            }

            Image {
                id: pikice
                source: "image://icons/pikice#" + String(Colors.white)
                sourceSize.width: 16
                sourceSize.height: 4
                anchors.right: parent.right
                anchors.rightMargin: 35
                anchors.top: parent.top
                anchors.topMargin: 25
            }

            MakeClickable {
                id: maTop
                anchors.fill: parent
                cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (!Globals.selectedWalletShowsTransactionHistory)
                        return
                    transactionsList.viewTransactionsClicked()
                }
            }

            KtTooltip {
                anchorTo: tt
                context: qsTr("Click to show transactions")
                showCondition: maTop.containsMouse
                direction: topDirection
            }
        }

        Rectangle {
            id: noTransactionsBox
            color: Colors.disabled
            opacity: 0.20
            radius: 20
            width: item1.width
            anchors.top: latestTransactions.bottom
            anchors.topMargin: 25
            height: noTransactionsMessage.contentHeight + 50
            visible: !Globals.selectedWalletShowsTransactionHistory
        }

        VorevOvov {
            id: noTransactionsMessage
            z: 5
            anchors.top: noTransactionsBox.top
            anchors.bottom: noTransactionsBox.bottom
            width: noTransactionsBox.width / 1.5
            anchors.horizontalCenter: noTransactionsBox.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: Colors.white
            visible: noTransactionsBox.visible
            text: qsTr("No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1")
                  .arg("<a style='color:white' href='" + transactionsList.notransactionsUrl + "'>" + qsTr("Click here to learn more.") + "</a>")
            onLinkActivated: function (link) { LinkOpener.open(link) }
        }

        ListView {
            id: transactionView
            width: item1.width - 10
            anchors.top: latestTransactions.bottom
            anchors.topMargin: 25
            height: item1.height - latestTransactions.height - y
            cacheBuffer: 360
            clip: true
            spacing: 1
            z: -1
            currentIndex: -1
            visible: Globals.selectedWalletType !== -1
            T.ScrollBar.vertical: KtScrollBar {}
            model: filteredTransactions
            delegate: delegateLoader

            Connections {
                target: filteredTransactions
                // The view takes the reset after this handler: set again once it has.
                function onModelReset() {
                    transactionView.currentIndex = -1
                    Qt.callLater(function () { transactionView.currentIndex = -1 })
                }
            }
            Connections {
                target: Globals
                function onSelectedWalletTypeChanged() { transactionView.currentIndex = -1 }
            }

            KtSortMultiFilterProxyModel {
                id: filteredTransactions
                sourceModel: KtTransactions
                updatesDisabled: !transactionsList.visible
                multiFilter: ({ "walletType": String(Globals.selectedWalletType), "tag": "!=spam" })
                sortRole: KtTransactions.roleForName("time")
                sortAscending: false
                dynamicSortFilter: true
                filterCaseSensitivity: Qt.CaseInsensitive
            }

            Component {
                id: emptyComp
                Item {
                    property var modelData
                }
            }

            Component {
                id: delegateLoader

                Item {
                    id: delegateItem
                    required property var model
                    width: loader.width
                    height: loader.height

                    Behavior on height {
                        NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.OutCubic }
                    }

                    Loader {
                        id: loader
                        active: true
                        property bool isExpanded: delegateItem.model.index >= 0 && delegateItem.model.index === transactionView.currentIndex
                        sourceComponent: delegateItem.model.index < 0 ? emptyComp : isExpanded ? extendedRow : normalRow
                        onLoaded: item.modelData = delegateItem.model
                    }
                }
            }

            Component {
                id: normalRow

                Rectangle {
                    id: del
                    property var modelData
                    readonly property bool kycRequired: transactionsList._kycRequired(modelData)
                    readonly property bool isExchange: transactionsList._isExchange(modelData)
                    readonly property bool failed: transactionsList._failed(modelData)
                    readonly property bool hasContract: transactionsList._hasContract(modelData)
                    readonly property bool isCardanoToken: transactionsList._isCardanoToken(modelData)

                    width: transactionView.width
                    height: 33 * Globals.pixelScaleFactor
                    color: Colors.transactionBG

                    MakeClickable {
                        id: ma2
                        anchors.fill: parent
                        z: 1
                        hoverEnabled: true
                        propagateComposedEvents: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: function (mouse) {
                            if (!del.modelData)
                                return
                            if (mouse.button === Qt.RightButton)
                                transactionsList._showDetails(del.modelData, transactionsList.isDelegating(del.modelData.transactionType),
                                                              transactionsList.isUnregister(del.modelData.transactionType), del.hasContract)
                            else
                                transactionView.currentIndex = del.modelData.index
                        }

                        Rectangle {
                            id: hoverMarker
                            width: 2
                            height: 24 * Globals.pixelScaleFactor
                            radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            color: ma2.containsMouse ? Colors.menuMouseHover : Colors.transparent
                        }

                        Item {
                            id: b23
                            anchors.verticalCenter: parent.verticalCenter
                            width: ma2.width - 25
                            height: 33 * Globals.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 25

                            Item {
                                id: spacer
                                width: 15
                                height: parent.height
                                anchors.left: parent.left
                            }

                            Image {
                                id: symbol
                                source: !del.modelData ? "" : del.failed ? "image://icons/failed#" + String(Colors.red)
                                                                         : transactionsList.iconByType(del.modelData.transactionDirection,
                                                                                                       del.modelData.transactionType)
                                sourceSize.width: 18 * Globals.pixelScaleFactor
                                sourceSize.height: 18 * Globals.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: spacer.right
                                anchors.leftMargin: 5
                            }

                            KtValueCrypto {
                                id: amt
                                number: del.modelData && del.modelData.amount !== undefined ? del.modelData.amount : Globals.zero.number
                            }

                            MonteMedium {
                                id: temptext
                                text: !del.modelData ? "" : transactionsList.showAmount(del.modelData.status, del.modelData.transactionDirection,
                                                                                       del.modelData.transactionType, amt, del.modelData.exchangeInfo,
                                                                                       false, del.isCardanoToken)
                                color: transactionsList.colorByType(del.failed, del.modelData ? del.modelData.transactionDirection : -1,
                                                                    del.modelData ? del.modelData.exchangeInfo : undefined, false)
                                textFormat: Text.PlainText
                                pixelSize: 12
                                font.underline: false
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: symbol.right
                                anchors.leftMargin: 5
                                anchors.right: fiat.left
                                anchors.rightMargin: 5
                                elide: Text.ElideRight
                            }

                            MonteMedium {
                                id: fiat
                                text: del.modelData ? transactionsList._fiatText(del.modelData.amountFiat) : ""
                                // Plain: a fiat text below a cent starts with "<".
                                textFormat: Text.PlainText
                                pixelSize: 10
                                font.underline: false
                                color: del.failed ? Colors.disabled : Colors.transactionAmount
                                anchors.baseline: temptext.baseline
                                anchors.right: tStatusTitle.left
                                anchors.rightMargin: 5
                                visible: transactionsList._fiatShown(del.modelData, del.kycRequired, del.hasContract)
                            }

                            VorevOvov {
                                id: datestamp
                                text: transactionsList._date(del.modelData)
                                color: transactionsList.colorByType(del.failed, del.modelData ? del.modelData.transactionDirection : -1,
                                                                    del.modelData ? del.modelData.exchangeInfo : undefined, true)
                                pixelSize: 12
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                visible: !del.kycRequired
                            }

                            Text {
                                id: tStatusTitle
                                text: del.modelData ? transactionsList._statusGlyph(del.modelData.status) : ""
                                textFormat: Text.RichText
                                font.family: Style.faSolid.name
                                font.bold: true
                                font.pixelSize: Math.round(14 * Globals.pixelScaleFactor)
                                color: Colors.red
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                height: b23.height
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !!del.modelData && del.modelData.status !== KtInfo.TS_Finished
                                anchors.right: speedupAvailable.visible ? speedupAvailable.left : datestamp.left
                                anchors.rightMargin: 5 * Globals.pixelScaleFactor

                                MakeClickable {
                                    id: maTransactionPending
                                    anchors.fill: parent
                                    anchors.margins: -5
                                    acceptedButtons: Qt.NoButton
                                }
                            }

                            KtTooltip {
                                anchorTo: tStatusTitle
                                direction: topDirection
                                showCondition: maTransactionPending.containsMouse && tStatusTitle.visible
                                context: transactionsList.statusTip(del.modelData)
                            }

                            Image {
                                id: speedupAvailable
                                property color iconColor: maSpeedUp.containsMouse ? Colors.white : Colors.speedupIconColor
                                source: "image://icons/raketa#" + String(iconColor)
                                sourceSize.width: 18 * Globals.pixelScaleFactor
                                sourceSize.height: 18 * Globals.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: datestamp.left
                                anchors.rightMargin: 5 * Globals.pixelScaleFactor
                                visible: !!del.modelData && del.modelData.canSpeedup === true

                                MakeClickable {
                                    id: maSpeedUp
                                    anchors.fill: parent
                                    anchors.margins: -10
                                    propagateComposedEvents: false
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    onClicked: function (mouse) {
                                        if (mouse.button === Qt.RightButton)
                                            transactionsList._showDetails(del.modelData, transactionsList.isDelegating(del.modelData.transactionType),
                                                                          transactionsList.isUnregister(del.modelData.transactionType), del.hasContract)
                                        else
                                            transactionsList._speedUp(del.modelData, del.hasContract)
                                    }
                                }
                            }

                            KtTooltip {
                                anchorTo: speedupAvailable
                                direction: topDirection
                                showCondition: maSpeedUp.containsMouse && speedupAvailable.visible
                                context: qsTr("Speed the transaction up by paying higher fees")
                            }
                        }
                    }
                }
            }

            Component {
                id: extendedRow

                Rectangle {
                    id: del2
                    property var modelData
                    readonly property bool kycRequired: transactionsList._kycRequired(modelData)
                    readonly property bool isExchange: transactionsList._isExchange(modelData)
                    readonly property bool delegating: !!modelData && transactionsList.isDelegating(modelData.transactionType)
                    readonly property bool unregister: !!modelData && transactionsList.isUnregister(modelData.transactionType)
                    readonly property bool failed: transactionsList._failed(modelData)
                    readonly property bool hasContract: transactionsList._hasContract(modelData)
                    readonly property bool isCardanoToken: transactionsList._isCardanoToken(modelData)
                    readonly property var direction: modelData ? modelData.transactionDirection : -1
                    readonly property var exchange: modelData ? modelData.exchangeInfo : undefined

                    function details() {
                        if (modelData)
                            transactionsList._showDetails(modelData, delegating, unregister, hasContract)
                    }

                    width: transactionView.width
                    height: 128 * Globals.pixelScaleFactor
                    color: Colors.transactionBGExtended

                    KtValueCrypto {
                        id: amt2
                        number: del2.modelData && del2.modelData.amount !== undefined ? del2.modelData.amount : Globals.zero.number
                    }

                    KtValueCrypto {
                        id: amtFee2
                        number: del2.modelData && del2.modelData.totalFee !== undefined ? del2.modelData.totalFee : Globals.zero.number
                        multiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: function (mouse) { ma3.clicked(mouse) }
                    }

                    MakeClickable {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: transactionView.currentIndex = -1
                    }

                    Item {
                        id: eArea
                        anchors.fill: parent
                        anchors.leftMargin: 25
                        anchors.rightMargin: 25

                        readonly property var addresses: transactionsList._addresses(del2.modelData)
                        property var typeFrom_: addresses.typeFrom
                        property var typeTo_: addresses.typeTo
                        property var addrFrom_: addresses.addrFrom
                        property var addrTo_: addresses.addrTo
                        property string fromAddress: Globals.decorateAddress(addrFrom_, false, typeFrom_)
                        property string toAddress: Globals.decorateAddress(addrTo_, false, typeTo_)

                        Item {
                            id: line1
                            width: eArea.width
                            height: 15 * Globals.pixelScaleFactor
                            anchors.top: parent.top
                            anchors.topMargin: 7 * Globals.pixelScaleFactor

                            Image {
                                id: t1
                                source: !del2.modelData ? "" : del2.failed ? "image://icons/failed#" + String(Colors.red)
                                                                           : transactionsList.iconByType(del2.direction, del2.modelData.transactionType)
                                sourceSize.width: 18 * Globals.pixelScaleFactor
                                sourceSize.height: 18 * Globals.pixelScaleFactor
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.leftMargin: -5
                            }

                            VorevOvov {
                                id: typeText
                                pixelSize: 12
                                // Styled rather than rich: it can be elided.
                                textFormat: Text.StyledText
                                // A replaced send paid nothing: it is no sending (the status glyph's tip
                                // says what replaced it; the row has no room for both).
                                text: !del2.modelData ? ""
                                      : TransactionRules.isReplaced(del2.modelData.extraInfo) ? qsTr("NOT PAID")
                                      : transactionsList.textByType(del2.direction, del2.modelData.transactionType, amt2,
                                                                    del2.exchange, del2.isCardanoToken)
                                color: transactionsList.colorByType(del2.failed, del2.direction, del2.exchange, true)
                                anchors.top: parent.top
                                anchors.left: t1.right
                                anchors.leftMargin: 5
                                // A long text (the held exchange's) ends short of the details button.
                                width: Math.min(implicitWidth, pikice2.x - x - 5)
                                elide: Text.ElideRight
                            }

                            Image {
                                id: pikice2
                                source: "image://icons/pikice#" + String(Colors.transactionLightText)
                                sourceSize.width: 16 * Globals.pixelScaleFactor
                                sourceSize.height: 4 * Globals.pixelScaleFactor
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter

                                MakeClickable {
                                    id: ma3
                                    anchors.fill: parent
                                    anchors.margins: -10
                                    hoverEnabled: true
                                    propagateComposedEvents: false
                                    onClicked: del2.details()
                                }
                            }

                            KtTooltip {
                                anchorTo: pikice2
                                direction: leftDirection
                                showCondition: ma3.containsMouse
                                context: qsTr("Show Details")
                            }
                        }

                        Item {
                            id: line2
                            width: eArea.width
                            height: 15 * Globals.pixelScaleFactor
                            anchors.top: line1.bottom
                            anchors.topMargin: 5 * Globals.pixelScaleFactor

                            MonteMedium {
                                id: amountText
                                property string desc: !del2.modelData ? "" : transactionsList.showAmount(del2.modelData.status, del2.direction,
                                                                                                        del2.modelData.transactionType, amt2,
                                                                                                        del2.exchange, true, del2.isCardanoToken)
                                text: desc
                                pixelSize: 12
                                textFormat: Text.RichText
                                verticalAlignment: Text.AlignVCenter
                                height: parent.height
                                elide: Text.ElideRight
                                color: transactionsList.colorByType(del2.failed, del2.direction, del2.exchange, false)
                                anchors.left: parent.left
                                anchors.right: fiat2.left
                                anchors.rightMargin: 5
                            }

                            MonteMedium {
                                id: fiat2
                                text: del2.modelData ? transactionsList._fiatText(del2.modelData.amountFiat) : ""
                                pixelSize: 10
                                textFormat: Text.PlainText
                                color: del2.failed ? Colors.disabled : Colors.transactionAmount
                                visible: transactionsList._fiatShown(del2.modelData, del2.kycRequired, del2.hasContract)
                                anchors.right: tStatusTitle2.left
                                anchors.rightMargin: 5
                                anchors.baseline: amountText.baseline
                            }

                            VorevOvov {
                                id: datestamp2
                                text: transactionsList._date(del2.modelData)
                                pixelSize: 12
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                height: parent.height
                                color: transactionsList.colorByType(del2.failed, del2.direction, del2.exchange, true)
                                visible: !del2.kycRequired
                                anchors.right: parent.right
                            }

                            Text {
                                id: tStatusTitle2
                                text: del2.modelData ? transactionsList._statusGlyph(del2.modelData.status) : ""
                                textFormat: Text.RichText
                                font.bold: true
                                font.family: Style.faSolid.name
                                font.pixelSize: Math.round(14 * Globals.pixelScaleFactor)
                                color: Colors.red
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                height: parent.height
                                visible: !!del2.modelData && del2.modelData.status !== KtInfo.TS_Finished
                                anchors.right: speedupAvailable2.visible ? speedupAvailable2.left : datestamp2.left
                                anchors.rightMargin: 5 * Globals.pixelScaleFactor

                                MakeClickable {
                                    id: maTransactionPending2
                                    anchors.fill: parent
                                    anchors.margins: -5
                                    acceptedButtons: Qt.NoButton
                                }
                            }

                            KtTooltip {
                                anchorTo: tStatusTitle2
                                direction: topDirection
                                showCondition: maTransactionPending2.containsMouse && tStatusTitle2.visible
                                context: transactionsList.statusTip(del2.modelData)
                            }

                            Image {
                                id: speedupAvailable2
                                property color iconColor: maSpeedUp2.containsMouse ? Colors.white : Colors.speedupIconColor
                                source: "image://icons/raketa#" + String(iconColor)
                                sourceSize.width: 18 * Globals.pixelScaleFactor
                                sourceSize.height: 18 * Globals.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: datestamp2.left
                                anchors.rightMargin: 5 * Globals.pixelScaleFactor
                                visible: !!del2.modelData && del2.modelData.canSpeedup === true

                                MakeClickable {
                                    id: maSpeedUp2
                                    anchors.fill: parent
                                    anchors.margins: -10
                                    propagateComposedEvents: false
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    onClicked: function (mouse) {
                                        if (mouse.button === Qt.RightButton)
                                            del2.details()
                                        else
                                            transactionsList._speedUp(del2.modelData, del2.hasContract)
                                    }
                                }
                            }

                            KtTooltip {
                                anchorTo: speedupAvailable2
                                direction: topDirection
                                showCondition: maSpeedUp2.containsMouse && speedupAvailable2.visible
                                context: qsTr("Speed the transaction up by paying higher fees")
                            }
                        }

                        Repeater {
                            id: addressLines
                            model: [
                                { "label": qsTr("TxHash"), "value": del2.modelData ? Globals.decorateAddress(del2.modelData.hash) : "" },
                                { "label": qsTr("From"), "value": eArea.fromAddress },
                                { "label": qsTr("To"), "value": eArea.toAddress }
                            ]

                            Item {
                                required property var modelData
                                required property int index
                                width: eArea.width
                                height: 15 * Globals.pixelScaleFactor
                                y: line2.y + (index + 1) * 20 * Globals.pixelScaleFactor

                                MonteMedium {
                                    id: lineLabel
                                    text: parent.modelData.label + ":"
                                    pixelSize: 12
                                    color: Colors.transactionLightText
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                }

                                MonteMedium {
                                    text: parent.modelData.value || ""
                                    pixelSize: 12
                                    color: Colors.transactionDarkText
                                    horizontalAlignment: Text.AlignRight
                                    elide: Text.ElideMiddle
                                    anchors.left: lineLabel.right
                                    anchors.leftMargin: 5
                                    width: parent.width - lineLabel.implicitWidth - 5
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }

                        Item {
                            id: line5
                            width: eArea.width
                            height: 15 * Globals.pixelScaleFactor
                            y: line2.y + 80 * Globals.pixelScaleFactor

                            MonteMedium {
                                id: fiatVal
                                text: del2.modelData ? transactionsList._fiatText(del2.modelData.totalFeeFiat) : ""
                                pixelSize: 10
                                color: Colors.transactionDarkText
                                anchors.right: parent.right
                                anchors.baseline: feeTitle.baseline
                            }

                            MonteMedium {
                                id: feeAmt
                                text: amtFee2.stringMinFormatted + " " + (Globals.isToken ? Globals.selectedWalletParentWalletTicker
                                                                                          : Globals.selectedWalletTicker)
                                pixelSize: 10
                                textFormat: Text.RichText
                                color: Colors.transactionFeeText
                                anchors.right: fiatVal.left
                                anchors.rightMargin: 5
                                anchors.baseline: feeTitle.baseline
                            }

                            MonteMedium {
                                id: feeTitle
                                text: qsTr("Fee") + ":"
                                pixelSize: 12
                                color: Colors.transactionLightText
                                anchors.right: feeAmt.left
                                anchors.rightMargin: 5
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }

        VorevOvov {
            id: trxProvider
            color: Colors.transactionDarkText
            pixelSize: 10
            opacity: 0.5
            z: 5
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideMiddle
            anchors.left: item1.left
            anchors.leftMargin: 5 * Globals.pixelScaleFactor
            anchors.right: item1.right
            anchors.rightMargin: 25 * Globals.pixelScaleFactor
            anchors.bottom: item1.bottom
            anchors.bottomMargin: 5
            text: {
                var p = KtTransactions.sourceInfo[String(Globals.selectedWalletType)]
                return p ? qsTr("Transactions list provided by %1").arg(p) : ""
            }
        }
    }
}
