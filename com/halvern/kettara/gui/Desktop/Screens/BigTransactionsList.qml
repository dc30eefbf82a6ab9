import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara
import "../../Common/transactionRules.js" as TransactionRules

// The transactions screen: every record of the selected wallet type as a table of seven sortable
// columns, with a search field (a regular expression over the parties, the description and the hash),
// status and type filters, a details popup per row and an export of the listed rows to a CSV file.
Item {
    id: root

    property string sortBy: "null"
    property var sortRole: KtTransactions.roleForName("time")
    property bool sortAsc: false
    property var sizes: [
        { "name": "type", "size": 0.08 },
        { "name": "amount", "size": 0.08 },
        { "name": "fee", "size": 0.07 },
        { "name": "from", "size": 0.20 },
        { "name": "to", "size": 0.20 },
        { "name": "hash", "size": 0.20 },
        { "name": "date", "size": 0.06 }
    ]

    readonly property string notransactionsUrl: Globals.supportHost + "/ktapplink/notransactions.html"

    // The width of column i.
    function columnWidth(i) {
        return root.sizes[i].size * root.width
    }

    function setAddressFilter(addr) {
        srch.changeValueTo(addr)
    }

    onVisibleChanged: {
        if (visible)
            transactionView.onAnyFilterParameterChanged()
    }

    // ==== presentation rules ====

    function colorByType(rejected, transactionDirection, transactionType, exchangeInfo, isSymbol) {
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
                return "image://icons/uparrow#" + String(Colors.yellowAlert)
            return "image://icons/arrowdown#" + String(Colors.transactionIn)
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
        case KtInfo.TT_Unknown:
            return typeIcon("unknown")
        default:
            Globals.logIfDebug("invalid TT " + transactionType)
            return typeIcon("unknown")
        }
    }

    function showAmount(transactionType, amtKETTARA) {
        if (transactionType != KtInfo.TT_TransferFunction)
            return amtKETTARA.string + " " + Globals.selectedWalletTicker
        var hex = String(KtApplication.amountToString(amtKETTARA.number, 16))
        return qsTr("NFT ID: ") + Globals.limitLength(Globals.decorateAddress(hex), 18, "middle")
    }

    function textByType(status, transactionDirection, transactionType, amtKETTARA, exchangeInfo, isCardanoToken) {
        var a = amtKETTARA === undefined || amtKETTARA === null ? "" : String(amtKETTARA)
        if (exchangeInfo) {
            var to = exchangeInfo.toType == KtInfo.WT_err_walletType ? "UNDEFINED" : exchangeInfo.toTicker
            var exchangeStatus = Number(exchangeInfo.status)
            switch (exchangeStatus) {
            case KtInfo.ETS_Waiting:
            case KtInfo.ETS_Confirming:
            case KtInfo.ETS_Exchanging:
            case KtInfo.ETS_Sending:
            case KtInfo.ETS_Overdue:
                return qsTr("EXCHANGE IN PROGRESS")
            case KtInfo.ETS_Finished:
            case KtInfo.ETS_Failed:
            case KtInfo.ETS_Expired:
                if (transactionDirection === KtInfo.TD_Sent)
                    return qsTr("EXCHANGED %1 TO %2").arg(a).arg(to)
                return qsTr("EXCHANGED %1 TO %2").arg(exchangeInfo.fromTicker).arg(a)
            case KtInfo.ETS_Refunded:
                return qsTr("EXCHANGE REFUNDED")
            case KtInfo.ETS_Hold:
                return "<b>" + qsTr("CLICK HERE - EXCHANGE VERIFICATION REQUIRED") + "</b>"
            default:
                Globals.logIfDebug("Invalid EStatus: " + exchangeInfo.status)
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
            return qsTr("REGISTER")
        case KtInfo.TT_Unregister:
            return qsTr("UNREGISTER")
        case KtInfo.TT_Delegate:
            return qsTr("DELEGATE")
        case KtInfo.TT_DelegateDrep:
            return qsTr("DRep ACTION")
        case KtInfo.TT_Approve:
            return qsTr("APPROVE")
        case KtInfo.TT_TransferOut:
            return qsTr("TRANSFER OUT")
        case KtInfo.TT_TransferFunction:
            return transactionDirection === KtInfo.TD_Sent ? qsTr("SENT NFT") : qsTr("RECEIVED NFT")
        case KtInfo.TT_Unknown:
            return qsTr("UNKNOWN")
        case KtInfo.TT_Exchange:
            return qsTr("EXCHANGE")
        default:
            return qsTr("INVALID TT: " + transactionType)
        }
    }

    function isDelegating(transactionType) {
        return TransactionRules.isDelegating(transactionType)
    }

    function isUnregister(transactionType) {
        return TransactionRules.isUnregister(transactionType)
    }

    // ==== export ====

    // The listed rows as the text of the export file.
    function exportText() {
        var feeTicker = Globals.isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker
        var header = ["Type", "From", "To", "Amount " + Globals.selectedWalletTicker, "Fee " + feeTicker, "Time", "Transaction ID", "Memo",
                      "Status", "Exchange From Type", "Exchange To Type", "Exchange From Address", "Exchange To Address",
                      "Exchange Amount From", "Exchange Amount To", "Exchange ID", "Tag"]
        return exportBuilder.text(header)
    }

    function exportAccepted() {
        var file = String(exportDialog.selectedFile)
        if (KtApplication.writeToFile(file, exportText()))
            Globals.popupAlert({ "titleText": qsTr("Success"), "bodyText": qsTr("Transaction data was exported successfully.") })
        else
            Globals.popupAlert({ "titleText": qsTr("Error"),
                                 "bodyText": qsTr("There was an error writing to ") + Globals.escapedPlainText(KtApplication.shownPath(file))
                                             + "<br>" + Globals.escapedPlainText(KtApplication.writeFailure()) })
        exportDialog.selectedFile = ""
    }

    // ==== what a row reads of its record ====

    // The exchange record with its tickers as they show in rich text.
    function _shownExchange(exchangeInfo) {
        if (!exchangeInfo)
            return exchangeInfo
        var copy = Object.assign({}, exchangeInfo)
        copy.fromTicker = Globals.escapedPlainText(exchangeInfo.fromTicker === undefined ? "" : exchangeInfo.fromTicker)
        copy.toTicker = Globals.escapedPlainText(exchangeInfo.toTicker === undefined ? "" : exchangeInfo.toTicker)
        return copy
    }

    function _kycLink(exchangeInfo) {
        return TransactionRules.kycMailLink(exchangeInfo.kycAddress, exchangeInfo.exchangeTxId,
                                            "Transaction ID: %1",
                                            "Hello,\n\nI would like to verify my identity for the transaction: %1")
    }

    function _showKycNotice(exchangeInfo) {
        var link = _kycLink(exchangeInfo)
        var body = qsTr("This transaction is held by the exchange. They require you to submit personal information to verify your identity.")
                + "<br><br>" + qsTr("Please send an email with the following information:")
                + "<br><br>" + qsTr("<b>Transaction ID</b>: %1").arg(Globals.escapedPlainText(String(exchangeInfo.exchangeTxId || "")))
                + "<br><br>" + qsTr("<b>To</b>: %1").arg(Globals.escapedPlainText(String(exchangeInfo.kycAddress || "")))
                + "<br><br>" + qsTr("and you will be contacted by the exchange staff.")
        Globals.popupConfirm({
            "titleText": qsTr("KYC Required"),
            "bodyText": body,
            "okButtonText": qsTr("Email"),
            "confirmCallback": function () {
                if (link !== "")
                    LinkOpener.open(link)
            }
        })
    }

    Item {
        id: item1
        anchors.fill: parent
        anchors.topMargin: 40

        Connections {
            target: Globals
            function onShowTransactions(id) {
                root.setAddressFilter(id)
            }
        }

        Column {
            id: upper
            anchors.top: parent.top
            anchors.left: parent.left
            spacing: 0

            Item {
                width: upper.width
                height: 40

                Image {
                    id: drep
                    source: "image://icons/arrangehorizontal#" + String(Colors.white)
                    sourceSize.width: 40 * Globals.pixelScaleFactor
                    sourceSize.height: 40 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    layer.enabled: true
                    clip: true
                }

                VorevOvov {
                    id: welcome
                    text: qsTr("Transactions")
                    color: Colors.white
                    pixelSize: 40
                    anchors.left: drep.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item {
                width: 1
                height: 10
            }

            Row {
                id: line1
                spacing: 10

                VorevOvov {
                    text: qsTr("Selected wallet type") + ":"
                    color: Colors.white
                    pixelSize: 15
                }

                VorevOvov {
                    id: walletName
                    text: Globals.selectedWalletName
                    color: Colors.menuMouseHover
                    pixelSize: 15

                    MakeClickable {
                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: Globals.switchView("wallets")
                    }
                }
            }
        }

        Rectangle {
            id: noTransactionsBox
            color: Colors.disabled
            opacity: 0.20
            width: item1.width
            anchors.top: upper.bottom
            anchors.topMargin: 25
            height: noTransactionsMessage.contentHeight + 50
            radius: 20 * Colors.radiusMultiplier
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
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            color: Colors.white
            visible: noTransactionsBox.visible
            text: qsTr("No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1")
                  .arg("<a style='color:white' href='" + root.notransactionsUrl + "'>" + qsTr("Click here to learn more.") + "</a>")
            onLinkActivated: function (link) { LinkOpener.open(link) }
        }

        KtSortMultiLayerFilterProxyModel {
            id: filteredTransactions
            sourceModel: KtTransactions
            updatesDisabled: false
            filterCaseSensitivity: Qt.CaseInsensitive
            sortAscending: root.sortAsc
            dynamicSortFilter: true
            sortRole: root.sortRole
        }

        KtSearch {
            id: srch
            width: parent.width - 60 - statusesEnabled.width - typesEnabled.width - exportButton.width
            height: 33
            anchors.left: parent.left
            anchors.top: upper.bottom
            anchors.topMargin: 30
            placeholder: qsTr("Type here to search transactions...")

            onSearchQuery: function (query) {
                var q = String(query)
                if (q.indexOf("0x") === 0)
                    q = q.substring(2)
                var entries = []
                if (q.indexOf("|") >= 0) {
                    var parts = q.split("|")
                    for (var i = 0; i < parts.length; ++i)
                        entries.push({ "from": parts[i] }, { "to": parts[i] }, { "hash": parts[i] })
                } else if (q !== "") {
                    entries.push({ "from": q }, { "to": q }, { "hash": q })
                } else {
                    entries.push({ "from": undefined }, { "to": undefined }, { "hash": undefined })
                }
                filteredTransactions.multiFilter = {
                    "type": "AND",
                    "filter": [{ "type": "OR", "filter": [{ "walletType": Globals.selectedWalletType }] },
                               { "type": "OR", "filter": entries }]
                }
            }
        }

        MorePopupButton {
            id: statusesEnabled
            btnText: qsTr("Status")
            opensUp: false
            anchors.left: srch.right
            anchors.leftMargin: 10
            anchors.top: srch.top

            MoreButtonMenuCheckbox {
                id: finishedCheckbox
                text: qsTr("Finished")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: pendingCheckbox
                text: qsTr("Pending")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: rejectedCheckbox
                text: qsTr("Rejected")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: spamCheckbox
                text: qsTr("Spam")
                checked: false
            }
        }

        MorePopupButton {
            id: typesEnabled
            btnText: qsTr("Types")
            opensUp: false
            anchors.left: statusesEnabled.right
            anchors.leftMargin: 10
            anchors.top: statusesEnabled.top

            MoreButtonMenuCheckbox {
                id: sentCheckbox
                text: qsTr("Sent")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: receivedCheckbox
                text: qsTr("Received")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: networkActionCheckbox
                text: qsTr("Network action")
                checked: true
            }
        }

        KtButtonNew {
            id: exportButton
            title: qsTr("Export")
            icon: ""
            anchors.left: typesEnabled.right
            anchors.leftMargin: 10
            anchors.top: typesEnabled.top
            onButtonClicked: exportDialog.open()

            KtValueCrypto {
                id: anyCryptoValue
            }

            KtTransactionExport {
                id: exportBuilder
                model: filteredTransactions
                amountMultiplier: Globals.selectedWalletMultiplier
                feeMultiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                statusTexts: [qsTr("Finished"), qsTr("Pending"), qsTr("Rejected")]
                missingTokenText: qsTr("Missing custom token definition")
                typeText: function (status, direction, type, amount, exchange) {
                    return root.textByType(status, direction, type, amount, exchange)
                }
                replacedText: qsTr("REPLACED") + " / " + qsTr("NOT PAID")
                // The token's id, whole, as the list shows it.
                nftIdText: function (amount) {
                    return qsTr("NFT ID: ") + Globals.decorateAddress(String(KtApplication.amountToString(amount, 16)))
                }
            }

            KtQuickFileDialog {
                id: exportDialog
                title: qsTr("Select a file to export to")
                defaultSuffix: "csv"
                nameFilters: [qsTr("Comma separated values files (*.csv)"), qsTr("All files (*)")]
                fileMode: KtQuickFileDialog.SaveFile
                visible: false
                onAccepted: root.exportAccepted()
                onRejected: Globals.popupAlert({ "titleText": qsTr("Cancelled"), "bodyText": qsTr("Export of transaction data was cancelled.") })
            }
        }

        Item {
            id: headerArea
            anchors.top: srch.bottom
            anchors.topMargin: 35
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            height: 38

            Repeater {
                id: headers
                model: [
                    { "title": qsTr("TYPE"), "align": Text.AlignLeft, "key": "type", "role": "transactionType" },
                    { "title": qsTr("AMOUNT"), "align": Text.AlignRight, "key": "amount", "role": "amount" },
                    { "title": qsTr("FEE"), "align": Text.AlignRight, "key": "fee", "role": "fee" },
                    { "title": qsTr("FROM"), "align": Text.AlignLeft, "key": "from", "role": "from" },
                    { "title": qsTr("TO"), "align": Text.AlignLeft, "key": "to", "role": "to" },
                    { "title": qsTr("TX HASH"), "align": Text.AlignLeft, "key": "hash", "role": "hash" },
                    { "title": qsTr("DATE & TIME"), "align": Text.AlignLeft, "key": "date", "role": "time" }
                ]

                KtTableHeaderItem {
                    required property var modelData
                    required property int index
                    objectName: modelData.key + "Item"
                    title: modelData.title
                    textAlign: modelData.align
                    asc: false
                    height: 38
                    width: root.columnWidth(index)
                    x: {
                        var left = 0
                        for (var i = 0; i < index; ++i)
                            left += root.columnWidth(i) + 10
                        return left
                    }
                    active: root.sortBy === modelData.key
                    onClicked: {
                        asc = !asc
                        var role = KtTransactions.roleForName(modelData.role)
                        filteredTransactions.takeSortAscending(role, !root.sortAsc)
                        root.sortAsc = !root.sortAsc
                        root.sortBy = modelData.key
                        root.sortRole = role
                    }
                }
            }
        }

        ListView {
            id: transactionView

            property alias filter_searchField: srch.value
            property alias filter_showSent: sentCheckbox.checked
            property alias filter_showReceived: receivedCheckbox.checked
            property alias filter_networkActionCheckbox: networkActionCheckbox.checked
            property alias filter_showFinished: finishedCheckbox.checked
            property alias filter_showPending: pendingCheckbox.checked
            property alias filter_showRejected: rejectedCheckbox.checked
            property alias filter_showSpam: spamCheckbox.checked

            onFilter_searchFieldChanged: onAnyFilterParameterChanged()
            onFilter_showSentChanged: onAnyFilterParameterChanged()
            onFilter_showReceivedChanged: onAnyFilterParameterChanged()
            onFilter_networkActionCheckboxChanged: onAnyFilterParameterChanged()
            onFilter_showFinishedChanged: onAnyFilterParameterChanged()
            onFilter_showPendingChanged: onAnyFilterParameterChanged()
            onFilter_showRejectedChanged: onAnyFilterParameterChanged()
            onFilter_showSpamChanged: onAnyFilterParameterChanged()

            function onAnyFilterParameterChanged() {
                var types = []
                if (filter_showSent)
                    types.push({ "transactionDirection": KtInfo.TD_Sent })
                if (filter_showReceived)
                    types.push({ "transactionDirection": KtInfo.TD_Received })
                if (filter_networkActionCheckbox)
                    types.push({ "transactionDirection": KtInfo.TD_Network })
                var spam = filter_showSpam ? [{ "tag": "spam" }, { "tag": "ok" }, { "tag": "" }] : [{ "tag": "!=spam" }]
                var statuses = []
                if (filter_showFinished)
                    statuses.push({ "status": KtInfo.TS_Finished })
                if (filter_showPending)
                    statuses.push({ "status": KtInfo.TS_Pending })
                if (filter_showRejected)
                    statuses.push({ "status": KtInfo.TS_Rejected })
                var search = []
                var parts = String(filter_searchField).split("|")
                for (var i = 0; i < parts.length; ++i)
                    search.push({ "to": parts[i] }, { "from": parts[i] }, { "description": parts[i] })
                if (statuses.length === 0 || types.length === 0) {
                    filteredTransactions.multiFilter = { "type": "AND", "filter": [{ "walletType": -1 }] }
                    return
                }
                filteredTransactions.multiFilter = {
                    "type": "AND",
                    "filter": [{ "walletType": Globals.selectedWalletType },
                               { "type": "OR", "filter": search },
                               { "type": "OR", "filter": types },
                               { "type": "OR", "filter": statuses },
                               { "type": "OR", "filter": spam }]
                }
            }

            width: parent.width - 15
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            cacheBuffer: 360
            clip: true
            spacing: 5
            z: -1
            currentIndex: -1
            model: filteredTransactions
            T.ScrollBar.vertical: KtScrollBar {}

            delegate: Rectangle {
                id: trxDelegateRoot

                required property string tag
                required property int transactionDirection
                required property var exchangeInfo
                required property int transactionType
                required property var extraInfo
                required property var confirmations
                required property var amount
                required property var status
                required property var fee
                required property var feePrice
                required property var totalFee
                required property int walletType
                required property var feePriceFiat
                required property var totalFeeFiat
                required property var amountFiat
                required property var memo
                required property bool canSpeedup
                required property var time
                required property var hash
                required property var description
                required property var sizeBytes
                required property var from
                required property var to

                readonly property bool isSpam: tag === "spam"
                readonly property bool isExchange: !!exchangeInfo
                readonly property bool kycRequired: isExchange && Number(exchangeInfo.status) === KtInfo.ETS_Hold
                readonly property bool delegating: root.isDelegating(transactionType)
                readonly property bool unregister: root.isUnregister(transactionType)
                readonly property bool failed: isExchange ? (Number(exchangeInfo.status) === KtInfo.ETS_Failed
                                                             || Number(exchangeInfo.status) === KtInfo.ETS_Expired)
                                                          : status === KtInfo.TS_Rejected
                readonly property bool hasExtra: extraInfo !== undefined && extraInfo !== null
                readonly property bool hasContract: !hasExtra ? false
                                                              : transactionType === KtInfo.TT_TransferFunction ? true : !!extraInfo.contract
                readonly property bool isCardanoToken: !hasExtra || extraInfo.tokenAddress === undefined ? false
                                                                                                       : Globals.isCardano && String(extraInfo.tokenAddress) !== ""

                width: root.width - 15
                height: 40
                radius: 5
                color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

                KtValue {
                    id: confirmationsKtValue
                    number: trxDelegateRoot.confirmations
                }

                KtValueCrypto {
                    id: amountKtValue
                    multiplier: Globals.selectedWalletMultiplier
                    number: trxDelegateRoot.amount
                }

                KtValueCrypto {
                    id: feeAmountKtValue
                    multiplier: Globals.isToken ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
                    number: trxDelegateRoot.totalFee
                }

                MakeClickable {
                    id: ma
                    z: 1
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor

                    onClicked: {
                        var r = trxDelegateRoot
                        if (r.kycRequired) {
                            root._showKycNotice(r.exchangeInfo)
                            return
                        }
                        var getPoolInfo = function () {
                            if (r.extraInfo === undefined || r.extraInfo === null)
                                return ""
                            if (r.extraInfo.delegatedTo !== undefined)
                                return r.extraInfo.delegatedTo
                            if (r.extraInfo.registrationAddress !== undefined)
                                return r.extraInfo.registrationAddress
                            return ""
                        }
                        var digits = function (value) { return KtApplication.amountToString(value, 10) }
                        var typeFrom = eArea.typeFrom_
                        var typeTo = eArea.typeTo_
                        var addrFrom = eArea.addrFrom_
                        var addrTo = eArea.addrTo_
                        Globals.popupGeneric("transactionDetails", {
                            "query": {
                                "walletType": r.walletType,
                                "transactionType": r.transactionType,
                                "transactionDirection": r.transactionDirection,
                                "from": Globals.decorateAddress(addrFrom, false, typeFrom),
                                "to": Globals.decorateAddress(addrTo, false, typeTo),
                                "fee": digits(r.fee),
                                "feePrice": digits(r.feePrice),
                                "feePriceFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(r.feePriceFiat, 2),
                                "totalFee": digits(r.totalFee),
                                "totalFeeFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(r.totalFeeFiat, 2),
                                "amount": digits(r.amount),
                                "amountFiat": KtFiatCurrencies.valueNAWithSymbolFromAmount(r.amountFiat, 2),
                                "memo": r.memo,
                                "canSpeedup": r.canSpeedup,
                                "time": r.time,
                                "hash": r.hash,
                                "description": r.description,
                                "confirmations": confirmationsKtValue.stringMultiplied,
                                "sizeBytes": r.sizeBytes,
                                "status": r.status,
                                "fromUserData": Globals.findUserData(addrFrom, typeFrom),
                                "toUserData": Globals.findUserData(addrTo, typeTo),
                                "fromType": typeFrom,
                                "toType": typeTo,
                                "exchangeInfo": r.exchangeInfo,
                                "delegating": r.delegating,
                                "poolInfo": getPoolInfo(),
                                "unregister": r.unregister,
                                "hasContract": r.hasContract ? true : false,
                                "contract": r.hasContract ? r.extraInfo.contract : "",
                                "extraInfo": r.extraInfo ? r.extraInfo : null
                            }
                        })
                    }
                }

                Row {
                    id: eArea

                    property var typeFrom_: trxDelegateRoot.isExchange ? trxDelegateRoot.exchangeInfo.fromType : Globals.selectedWalletType
                    property var typeTo_: trxDelegateRoot.isExchange ? trxDelegateRoot.exchangeInfo.toType : Globals.selectedWalletType
                    property var addrFrom_: trxDelegateRoot.isExchange ? trxDelegateRoot.exchangeInfo.fromAddress : trxDelegateRoot.from
                    property var addrTo_: trxDelegateRoot.isExchange ? trxDelegateRoot.exchangeInfo.toAddress : trxDelegateRoot.to
                    property var fromAddress: Globals.decorateAddress(addrFrom_, false, typeFrom_)
                    property var toAddress: Globals.decorateAddress(addrTo_, false, typeTo_)

                    spacing: 10
                    anchors.left: parent.left
                    anchors.leftMargin: 25
                    anchors.right: parent.right
                    anchors.rightMargin: 25
                    height: parent.height

                    Item {
                        width: root.columnWidth(0)
                        height: 40

                        Image {
                            id: t1
                            objectName: "t1"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            sourceSize.width: 18
                            sourceSize.height: 18
                            source: trxDelegateRoot.failed ? "image://icons/failed#" + String(Colors.red)
                                                           : root.iconByType(trxDelegateRoot.transactionDirection, trxDelegateRoot.transactionType)
                        }

                        MonteMedium {
                            id: t2
                            objectName: "t2"
                            anchors.left: t1.right
                            anchors.leftMargin: 5
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - t1.width - 5
                            height: 40
                            pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.StyledText
                            color: root.colorByType(trxDelegateRoot.failed, trxDelegateRoot.transactionDirection, trxDelegateRoot.transactionType,
                                                    trxDelegateRoot.exchangeInfo, true)
                            // A replaced send in two lines: the type column is narrow.
                            text: TransactionRules.isReplaced(trxDelegateRoot.extraInfo)
                                  ? qsTr("REPLACED") + "<br>" + qsTr("NOT PAID")
                                  : TransactionRules.sendCourse(trxDelegateRoot.extraInfo) === "unanswered" ? qsTr("SENT?") + "<br>" + qsTr("NOT KNOWN")
                                  : TransactionRules.sendCourse(trxDelegateRoot.extraInfo) === "notSent" ? qsTr("NOT SENT") + "<br>" + qsTr("NOT PAID")
                                  : root.textByType(trxDelegateRoot.status, trxDelegateRoot.transactionDirection, trxDelegateRoot.transactionType, "",
                                                    root._shownExchange(trxDelegateRoot.exchangeInfo), trxDelegateRoot.isCardanoToken)
                        }
                    }

                    VorevOvov {
                        id: amountText
                        objectName: "amountText"
                        property string desc: root.showAmount(trxDelegateRoot.transactionType, amountKtValue)
                        property bool amountIsInBytes: trxDelegateRoot.transactionType === KtInfo.TT_BuyRamBytes
                                                       || trxDelegateRoot.transactionType === KtInfo.TT_SellRam
                        width: root.columnWidth(1)
                        height: 20
                        font.bold: true
                        pixelSize: 10
                        textFormat: Text.PlainText
                        font.underline: false
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignBottom
                        elide: Text.ElideRight
                        color: root.colorByType(trxDelegateRoot.failed, trxDelegateRoot.transactionDirection, trxDelegateRoot.transactionType,
                                                trxDelegateRoot.exchangeInfo, false)
                        text: desc

                        VorevOvov {
                            id: fiat2
                            objectName: "fiat2"
                            anchors.top: parent.bottom
                            width: parent.width
                            height: parent.height / 2
                            font.bold: true
                            pixelSize: 10
                            // Plain: a fiat text below a cent starts with "<".
                            textFormat: Text.PlainText
                            font.underline: false
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignTop
                            elide: Text.ElideRight
                            color: trxDelegateRoot.failed ? Colors.disabled : Colors.transactionAmount
                            text: amountText.amountIsInBytes ? "" : KtFiatCurrencies.valueNAWithSymbolFromAmount(trxDelegateRoot.amountFiat, 2)
                            visible: trxDelegateRoot.transactionType !== KtInfo.TT_Unregister && trxDelegateRoot.transactionType !== KtInfo.TT_Delegate
                                     && trxDelegateRoot.transactionType !== KtInfo.TT_CreateAccount && !trxDelegateRoot.kycRequired
                                     && !trxDelegateRoot.hasContract
                        }
                    }

                    Item {
                        width: root.columnWidth(2)
                        height: 40

                        VorevOvov {
                            id: feeAmt
                            objectName: "feeAmt"
                            anchors.top: parent.top
                            width: parent.width
                            height: 20
                            pixelSize: 10
                            textFormat: Text.StyledText
                            color: Colors.white
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                            text: feeAmountKtValue.stringMinFormatted + " "
                                  + Globals.escapedPlainText(Globals.isToken ? Globals.selectedWalletParentWalletTicker : Globals.selectedWalletTicker)
                        }

                        VorevOvov {
                            id: feeAmtfiat
                            objectName: "feeAmtfiat"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 20
                            pixelSize: 10
                            color: Colors.transactionAmount
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignTop
                            elide: Text.ElideRight
                            text: KtFiatCurrencies.valueNAWithSymbolFromAmount(trxDelegateRoot.totalFeeFiat, 2)
                        }
                    }

                    VorevOvov {
                        objectName: "fromCell"
                        width: root.columnWidth(3)
                        height: 40
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        verticalAlignment: Text.AlignVCenter
                        text: eArea.fromAddress === undefined ? "" : eArea.fromAddress
                    }

                    VorevOvov {
                        objectName: "toCell"
                        width: root.columnWidth(4)
                        height: 40
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        verticalAlignment: Text.AlignVCenter
                        text: eArea.toAddress === undefined ? "" : eArea.toAddress
                    }

                    VorevOvov {
                        objectName: "hashCell"
                        width: root.columnWidth(5)
                        height: 40
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        verticalAlignment: Text.AlignVCenter
                        text: Globals.decorateAddress(trxDelegateRoot.hash)
                    }

                    Item {
                        id: datestamp2
                        objectName: "datestamp2"
                        width: root.columnWidth(6)
                        height: 40
                        visible: !trxDelegateRoot.kycRequired

                        VorevOvov {
                            id: dateTimeText
                            objectName: "dateTimeText"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            width: parent.width
                            height: 20
                            pixelSize: 10
                            textFormat: Text.RichText
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                            color: trxDelegateRoot.failed ? Colors.scrollBar : Colors.white
                            text: Globals.getFontedString(Style.faRegular.name, "\uf073") + " "
                                  + (trxDelegateRoot.time ? trxDelegateRoot.time.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : "")
                        }

                        VorevOvov {
                            id: timeText
                            objectName: "timeText"
                            anchors.bottom: parent.bottom
                            anchors.left: parent.left
                            width: parent.width
                            height: 20
                            pixelSize: 10
                            textFormat: Text.RichText
                            verticalAlignment: Text.AlignTop
                            elide: Text.ElideRight
                            color: trxDelegateRoot.failed ? Colors.scrollBar : Colors.transactionAmount
                            text: Globals.getFontedString(Style.faRegular.name, "\uf017") + " "
                                  + (trxDelegateRoot.time ? trxDelegateRoot.time.toLocaleTimeString(Qt.locale(), Locale.ShortFormat) : "")
                        }
                    }
                }

                Rectangle {
                    objectName: "spamOverlay"
                    visible: trxDelegateRoot.isSpam
                    anchors.fill: parent
                    color: Colors.listViewBG
                    opacity: 0.8
                }

                Rectangle {
                    objectName: "spamLine"
                    visible: trxDelegateRoot.isSpam
                    width: parent.width
                    height: 1
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.portfolioItemHovered
                }
            }
        }

        VorevOvov {
            id: trxProvider
            objectName: "trxProvider"
            anchors.right: transactionView.right
            anchors.rightMargin: 5
            anchors.top: transactionView.bottom
            anchors.topMargin: 5
            pixelSize: 10
            color: Colors.transactionDarkText
            opacity: 0.5
            z: 5
            text: {
                var key = String(Globals.selectedWalletType)
                var info = KtTransactions.sourceInfo
                // No words without the provider's name, as the side list has none then.
                var provider = info && info[key] !== undefined && info[key] !== null ? String(info[key]) : ""
                return provider !== "" ? qsTr("Transactions list provided by %1").arg(provider) : ""
            }
        }
    }
}
