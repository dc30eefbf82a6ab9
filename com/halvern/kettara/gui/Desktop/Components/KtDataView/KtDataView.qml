import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara
import "Delegates/walletRules.js" as Rules

// Shows the rows of one model as a grid of tiles (icon mode) or as a table under a header row (list
// mode), with the entry the screen asks for: portfolio tiles and rows, wallet cards and rows, NFT
// tiles and rows. The data view fills each entry from its row and reports hover, click and sort
// through its signals; it never sorts or changes the model itself.
//
// From the scope of the screen that places it, it reads g6.showFiat (portfolio entries), dw.sortAsc
// (where header cells start) and pieSeries (portfolio rows); each is optional.
Item {
    id: root

    enum DisplayWindowType {
        NoneView = 0,
        KtIconView = 1,
        KtListView = 2
    }

    enum UseDelegateType {
        None = 0,
        PortfolioIconView = 1,
        WalletsView = 2,
        PortfolioListView = 3,
        Test = 4,
        WalletsListView = 5,
        NFTGridView = 6,
        NFTListView = 7
    }

    property var inputModel
    property int windowType: KtDataView.DisplayWindowType.NoneView
    property int delegateType: KtDataView.UseDelegateType.None
    property alias elementWidth: gridview.elementWidth
    property alias elementHight: gridview.elementHeight
    readonly property int cellPadding: 20
    property bool sectionVisible: false
    property string sectionField: ""
    property var tableHeaders
    property string sortBy: "null"

    readonly property string nftHelpUrl: Globals.supportHost + "/support/solutions/articles/43000618813-non-fungible-tokens-nfts-"
    readonly property string placeholderPicture: "qrc:/Common/Images/Zimble2.png"
    // What an entry without a row is coloured: nothing.
    readonly property color noColour: "#00000000"

    // A header model with titles() (the titles in the language shown, by column name) is titled
    // again when the language changes: its rows were filled once, in the language of that moment.
    function retitleHeaders() {
        if (!tableHeaders || typeof tableHeaders.titles !== "function")
            return
        var titles = tableHeaders.titles()
        for (var i = 0; i < tableHeaders.count; ++i) {
            var title = titles[tableHeaders.get(i).name]
            if (title !== undefined)
                tableHeaders.setProperty(i, "translation", title)
        }
    }

    signal selectGraph(int type)
    signal deSelectGraph()
    signal sortSignal(string sort, bool a)
    signal selectNFT(string id, string nftName, string icon, string nftCat, bool busy)

    Connections {
        target: KtLanguages
        function onLanguageChanged() { root.retitleHeaders() }
    }

    function handleView() {
        ktIconView.visible = false
        ktListView.visible = false
        if (windowType === KtDataView.DisplayWindowType.KtIconView) {
            ktIconView.visible = true
        } else {
            ktListView.visible = true
            ktList.forceLayout()
        }
    }

    onWindowTypeChanged: handleView()
    onDelegateTypeChanged: handleView()
    onVisibleChanged: handleView()
    Component.onCompleted: handleView()

    // ---- what the entries show of a row ----

    function text(row, role, fallback) {
        if (!row)
            return fallback
        var value = row[role]
        return value === undefined || value === null || value === "" ? fallback : String(value)
    }

    function typeOf(row) {
        return row && row.type !== undefined && row.type !== null ? row.type : -1
    }

    function showFiat() {
        return typeof g6 !== "undefined" && g6 && g6.showFiat !== undefined ? g6.showFiat : true
    }

    // The 24-hour change of the row as text; sets the entry's glyph and colour to match. nullText is
    // what a missing row reads. Without a known price (no exchange rate) there is no change to show
    // (a model without prices tells nothing of them).
    function changeText(entry, row, nullText) {
        if (!row)
            return nullText
        var change = Number(row.changePercent24h)
        var priced = row.currentValue === undefined || (row.currentValue !== null && KtApplication.isValidAmount(row.currentValue))
        if (!priced || row.changePercent24h === undefined || row.changePercent24h === null || row.changePercent24h === ""
                || isNaN(change) || change === 0) {
            entry.changeIcon = "minus"
            entry.changeColor = Colors.disabled
            return qsTr("N/A")
        }
        var p = change.toFixed(1)
        var rounded = parseFloat(p)
        if (rounded > 0) {
            entry.changeIcon = "down"
            entry.changeColor = Colors.green
        } else if (rounded < 0) {
            entry.changeIcon = "up"
            entry.changeColor = Colors.red
        } else {
            entry.changeIcon = "minus"
            entry.changeColor = Colors.disabled
        }
        return (rounded > 0 ? "+" : "") + p + "%"
    }

    // ---- what the wallet entries compute of a row ----

    function amountOf(row, role) {
        return row && row[role] !== undefined && row[role] !== null ? row[role] : Globals.zero.number
    }

    function extra(row) {
        return row && row.extraBalances !== undefined && row.extraBalances !== null ? row.extraBalances : null
    }

    function extraAmount(row, field) {
        var e = extra(row)
        return e && e[field] !== undefined && e[field] !== null ? e[field] : Globals.zero.number
    }

    function drepType(row) {
        var e = extra(row)
        return e && e.delegatedRepresentativeType !== undefined ? e.delegatedRepresentativeType : KtInfo.DRT_None
    }

    function hasNftItems(row) {
        var e = extra(row)
        return e !== null && Globals.nftEnabled() && Number(e.nftItemsCount) > 0
    }

    function firstDomain(row) {
        if (!row || !AppSettings.addressDomainLookup)
            return ""
        var names = row.domainNames
        if (!names || names.length === undefined || names.length === 0)
            return ""
        var first = names[0]
        return first && first.name !== undefined ? String(first.name) : ""
    }

    // The card decorates and shortens the address, the row shows it as stored.
    function walletAddress(row, card) {
        if (!row)
            return ""
        if (row.valid === false && row.exists === true)
            return qsTr("INVALID ACCOUNT NAME!")
        var address = text(row, "publicAddress", "")
        return card ? Globals.limitLength(Globals.decorateAddress(address), 60, "middle") : address
    }

    // Nothing may be sent when the allowed amount is zero or negative, or the available amount is
    // negative.
    function allowsNothing(allowed, available) {
        return allowed.isZero || allowed.isNegative || available.isNegative
    }

    // ---- what the wallet entries ask for ----

    function helpUrl(topic) {
        return Globals.webHost + "/ktapplink/" + topic + ".html"
    }

    function field(record, name) {
        return record !== null && record !== undefined ? record[name] : undefined
    }

    // The pool a wallet delegates to, from the selected currency's pool list, under the roles'
    // names; a pool the list lacks gives the wallet's own hash and pool id and empty pool values.
    function stakePoolValues(pools, extra) {
        var roles = ["name", "description", "hash", "id", "ticker", "fixedCost", "margin", "pledge",
                     "retirementAnnounced", "retirementEffective", "activeStake", "saturationLevel",
                     "retirementAnnouncedTime", "retirementEffectiveTime"]
        var hash = field(extra, "nextDelegatedPoolHash")
        var row = hash === undefined || hash === "" ? undefined : Globals.findRowIndexByMatching(pools, "hash", hash)
        var values = {}
        for (var i = 0; i < roles.length; ++i)
            values[roles[i]] = row === undefined ? "" : pools.dataFromRow(row, roles[i])
        if (row === undefined) {
            values.hash = hash === undefined ? "" : hash
            var id = field(extra, "nextDelegatedPoolID")
            values.id = id === undefined ? "" : id
        }
        return values
    }

    // Carries out what a wallet card (card true) or row asked for: m is its row, entry the card or
    // row, and allowed, reward and byron its amounts. An unknown request does nothing.
    function walletAction(what, card, entry, m, allowed, reward, byron) {
        if (!m)
            return
        var x = extra(m)
        switch (what) {
        case "send": {
            var unfunded = Rules.unfundedParent(Globals, KtWallets, KtApplication, m.publicAddress)
            if (unfunded) {
                var link = helpUrl("unfundedparent")
                Globals.popupAlert({
                    "titleText": qsTr("Error"),
                    "contextualHelpUrl": link,
                    "bodyText": Rules.unfundedParentText(Globals, card, unfunded.userData, m.displayName, link)
                })
                return
            }
            var sendQuery = { "reason": "Send", "userData": m.userData, "delegating": false, "walletName": m.userData,
                              "rewardAmt": reward.number, "sendAll": false }
            if (!card)
                sendQuery.currentMultiplier = Globals.selectedWalletMultiplier
            Globals.popupGeneric("send2", { "query": sendQuery, "queryAddress": m.publicAddress,
                                            "queryAmount": allowed.stringMultiplied, "contextualHelpUrl": helpUrl("sending") })
            return
        }
        case "exchange":
            Globals.popupGeneric("exchangeSelect", {
                "query": card ? { "userData": m.userData, "resetAll": true }
                              : { "userData": m.userData, "currentMultiplier": Globals.selectedWalletMultiplier },
                "queryAddress": m.publicAddress,
                "queryDisplayAddress": m.displayName,
                "queryAmount": allowed.tooLowAmount ? "0" : allowed.stringMultiplied,
                "contextualHelpUrl": helpUrl("exchange")
            })
            return
        case "staking": {
            if (card)
                Globals.isWalletSelected = false
            var pools = Globals.selectedCurencyStakePoolData
            if (!pools || pools.isEmpty) {
                Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                     "bodyText": qsTr("No stake pools available! Please try again later.") })
                return
            }
            var stakeQuery = stakePoolValues(pools, x)
            stakeQuery.walletType = Globals.selectedWalletParentWalletType
            var own = ["nextDelegatedPoolHash", "curDelegatedPoolHash", "curDelegatedPoolID", "nextDelegatedPoolID",
                       "registered", "curDelegatedEpoch", "nextDelegatedEpoch"]
            for (var k = 0; k < own.length; ++k)
                stakeQuery[own[k]] = field(x, own[k])
            stakeQuery.stakeReward = x ? x.stakeReward : Globals.zero.number
            stakeQuery.showDelaegateButton = false
            stakeQuery.walletID = m.displayName
            stakeQuery.delegate = false
            stakeQuery.walletName = m.userData
            if (card)
                stakeQuery.isWalletSelected = Globals.isWalletSelected
            Globals.popupGeneric("stakePoolDetails", { "query": stakeQuery, "contextualHelpUrl": helpUrl("cardano_staking") })
            return
        }
        case "dRep":
            Globals.popupGeneric("dReps", Rules.dRepRequest(Globals, KtWallets, entry.addressFull, x))
            return
        case "fixByron": {
            var sendTo = undefined
            var addresses = m.allAddressesRole
            var count = addresses && addresses.length !== undefined ? addresses.length : 0
            for (var a = 0; a < count; ++a) {
                if (addresses[a] && addresses[a].type === KtInfo.AT_CardanoShelley) {
                    sendTo = addresses[a].address
                    break
                }
            }
            Globals.popupGeneric("fixByron", {
                "query": { "balance": byron.stringMinFormatted, "userData": Globals.filterHTMLUserInput(m.userData), "sendTo": sendTo },
                "queryAddress": m.publicAddress,
                "queryAmount": allowed.stringMultiplied,
                "contextualHelpUrl": helpUrl("sending")
            })
            return
        }
        case "userData":
            renameWallet(Globals.selectedWalletType, m.publicAddress, m.displayName, m.userData)
            return
        case "NFT": {
            var screen = typeof nftList !== "undefined" && nftList ? nftList : References.nftScreen
            if (!screen)
                return
            screen.avilableFunds = allowed.number
            screen.initDisplay(Globals.selectedWalletParentWalletType, m.displayName)
            Globals.switchView("NTFs")
            return
        }
        case "receive": {
            var all
            if (Globals.isEOS) {
                all = [{ "address": m.displayName, "type": 0 }]
            } else {
                all = []
                var list = m.allAddressesRole
                var n = list && list.length !== undefined ? list.length : 0
                for (var r = 0; r < n; ++r)
                    all.push(list[r])
                all.sort(function (p, q) { return p.type - q.type })
            }
            Globals.popupGeneric("receive", { "query": { "originalAddress": card ? m.displayName : m.publicAddress,
                                                         "allAddresses": all } })
            return
        }
        }
    }

    // The rename of the wallet of this type and address: the name typed into "editWalletUserData" is
    // written, when the user confirms, into the wallet model's row of that wallet as it is then (a
    // balance refresh may have moved it), and the user confirms it on the device.
    function renameWallet(walletType, publicAddress, displayName, userData) {
        Globals.popupGeneric("editWalletUserData", {
            "queryAddress": displayName,
            "queryString": userData,
            "confirmCallback": function (name) {
                var row = KtWallets.findAddress(walletType, publicAddress)
                if (row < 0) {
                    Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                         "bodyText": qsTr("The wallet is no longer on the device.") })
                    return
                }
                Handlers.unclosableSetDataPopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Confirm the new wallet name on your Kettara")
                })
                KtWallets.setData(KtWallets.index(row, 0), name, KtWallets.roleForName("userData"))
            }
        })
    }

    function collectionText(row) {
        var name = text(row, "collectionName", "")
        return name !== "" ? qsTr("Collection: %1").arg(name) : ""
    }

    function openNFT(row, nftID, walletType) {
        var currency = Globals.findCurrency(walletType)
        Globals.popupGeneric("nft", {
            "query": {
                "categoryHash": text(row, "itemTokenId", nftID),
                "categoryShow": false,
                "currencyName": currency.name,
                "ticker": currency.ticker,
                "collectionHash": text(row, "collectionHash", ""),
                "itemOwner": text(row, "itemOwner", "")
            },
            "debug": true,
            "contextualHelpUrl": nftHelpUrl
        })
    }

    function openCollection(category) {
        Globals.popupGeneric("nft", {
            "query": {
                "categoryHash": category.collectionHash,
                "categoryShow": true,
                "collectionSourceInfo": category.collectionSourceInfo
            },
            "debug": true,
            "contextualHelpUrl": nftHelpUrl
        })
    }

    // ---- icon mode ----

    Item {
        id: ktIconView
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.width

        KtScrollView {
            id: sv
            height: parent.height
            width: Math.floor(parent.width / gridview.cellWidth) * gridview.cellWidth
            clip: true

            GridView {
                id: gridview

                property real elementWidth: 234 * Globals.pixelScaleFactor
                property real elementHeight: 112 * Globals.pixelScaleFactor
                readonly property real maxPossibleHeight: sv.height - y

                anchors.fill: parent
                model: root.inputModel
                interactive: true
                snapMode: GridView.SnapToRow
                cellWidth: elementWidth + root.cellPadding
                cellHeight: elementHeight + root.cellPadding

                populate: Transition {
                    NumberAnimation {
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 1000 * AppSettings.animationSpeedMultiplier
                    }
                }

                Component {
                    id: defaultDelegate
                    Item {}
                }

                Component {
                    id: portfolioIconItemDelegate
                    PortfolioItem {
                        id: portfolioIconItem

                        KtValueFiat {
                            id: fiatAmtKETTARA
                            number: model && model.fiatFullAmount !== undefined ? model.fiatFullAmount : Globals.zero.number
                        }

                        KtValueCrypto {
                            id: fullAmt
                            number: model && model.totalFullAmount !== undefined ? model.totalFullAmount : Globals.zero.number
                            multiplier: model && model.multiplier !== undefined && model.multiplier !== "" ? model.multiplier : Globals.one.number
                            decimals: 4
                        }

                        height: gridview.elementHeight
                        width: gridview.elementWidth
                        isIconView: true
                        ticker: root.text(model, "shortName", "")
                        icon: root.text(model, "fontTicker", "")
                        currencyName: root.text(model, "name", "")
                        currencyType: root.typeOf(model)
                        network: model ? Globals.parentNetwork(model.type) : ""
                        textColor: model ? Globals.getCurrencyColor(model.fontTicker) : root.noColour
                        amountFiat: fiatAmtKETTARA.stringNullFiatFormatted
                        totalAmount: fullAmt.string + " " + ticker
                        showFiat: root.showFiat()
                        change: root.changeText(portfolioIconItem, model, qsTr("N/A"))

                        onCurrencyHovered: root.selectGraph(root.typeOf(model))
                        onCurrencyNotHovered: root.deSelectGraph()
                        onCurrencyClicked: Globals.selectWallet(root.typeOf(model))
                    }
                }

                Component {
                    id: nftDelegate
                    NFTItem {
                        icon: root.text(model, "itemImageUrl", root.placeholderPicture)
                        nftName: root.text(model, "itemName", "")
                        nftID: root.text(model, "itemTokenId", "N/A")
                        wt: model && model.walletType !== undefined ? model.walletType : -1

                        onNftHovered: function (nftID, nftName, icon, busy) {
                            root.selectNFT(nftID, nftName, icon, root.collectionText(model), busy)
                        }
                        onNftClicked: function (nftID, walletType) {
                            root.openNFT(model, nftID, walletType)
                        }
                    }
                }

                Component {
                    id: wallletDelegate
                    Wallet {
                        id: wallets

                        KtValueCrypto {
                            id: amountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.amountOf(model, "fullAmount")
                        }

                        KtValueCrypto {
                            id: availableAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.amountOf(model, "availableAmount")
                        }

                        KtValueCrypto {
                            id: rewardAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: Globals.isCardano ? root.extraAmount(model, "stakeReward") : Globals.zero.number
                        }

                        KtValueCrypto {
                            id: byronAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.extraAmount(model, "byronAmount")
                        }

                        KtValueFiat {
                            id: fiatKtValue
                            number: root.amountOf(model, "fullFiat")
                        }

                        // What may be sent once the minimum balance is held back. A negative
                        // allowed amount (available below the minimum) allows nothing either.
                        KtValueCrypto {
                            id: allowedAmountKtValue
                            objectName: "allowedAmount"
                            property bool tooLowAmount: KtApplication.compare256(amountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number) < 1
                            property bool zero: true
                            multiplier: Globals.selectedWalletMultiplier
                            number: KtApplication.sub256(availableAmountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number)
                            onNumberChanged: zero = root.allowsNothing(allowedAmountKtValue, availableAmountKtValue)
                            Component.onCompleted: zero = root.allowsNothing(allowedAmountKtValue, availableAmountKtValue)
                        }

                        domains: root.firstDomain(model)
                        secured: !!model && model.secure === true
                        address: root.walletAddress(model, true)
                        addressFull: root.text(model, "displayName", "")
                        displayName: root.text(model, "displayName", "")
                        publicAddress: root.text(model, "publicAddress", "")
                        walletDescription: root.text(model, "userData", "")
                        amount: amountKtValue
                        sendEnabled: !allowedAmountKtValue.zero && amountKtValue.string !== "0"
                        amountFiat: fiatKtValue.stringNullFiatFormatted
                        availableAmountKtValue: availableAmountKtValue
                        voted: Globals.isCardano && root.drepType(model) !== KtInfo.DRT_None
                        hasNFT: KtApplication.compare256(amountKtValue.number, Globals.zero.number) !== 0
                                && root.hasNftItems(model)
                        isStaked: Globals.stakingEnabled && root.extra(model) !== null
                                  && root.extra(model).nextDelegatedPoolHash !== undefined
                                  && root.extra(model).nextDelegatedPoolHash !== ""
                        hasDrep: root.drepType(model) === KtInfo.DRT_KeyHash
                        shouldFixByron: !byronAmountKtValue.isZero && !Globals.isToken
                        byronAmount: byronAmountKtValue
                        rewardAmountKtValue: rewardAmountKtValue
                        hasRewards: !Globals.isToken && !rewardAmountKtValue.isZero
                        rewardAmount: rewardAmountKtValue.number
                        valid: !!model && model.valid === true
                        exists: !!model && model.exists === true
                        extraBalances: root.extra(model)

                        function proccess(what) {
                            root.walletAction(what, true, wallets, model, allowedAmountKtValue, rewardAmountKtValue,
                                              byronAmountKtValue)
                        }

                        onWalletClicked: function (what) { proccess(what) }
                    }
                }

                delegate: Item {
                    id: wrapper

                    property var itemModel: model
                    property var izberi: function (windowType, delegateType) {
                        if (windowType !== KtDataView.DisplayWindowType.KtIconView)
                            return defaultDelegate
                        switch (delegateType) {
                        case KtDataView.UseDelegateType.PortfolioIconView:
                            return portfolioIconItemDelegate
                        case KtDataView.UseDelegateType.WalletsView:
                            return wallletDelegate
                        case KtDataView.UseDelegateType.NFTGridView:
                            return nftDelegate
                        }
                        return defaultDelegate
                    }

                    Loader {
                        id: delegateLoader

                        property var model: wrapper.itemModel

                        active: root.windowType === KtDataView.DisplayWindowType.KtIconView
                        sourceComponent: wrapper.izberi(root.windowType, root.delegateType)
                    }
                }
            }
        }
    }

    // ---- list mode ----

    Item {
        id: ktListView
        anchors.fill: parent

        Row {
            id: buca
            anchors.top: parent.top
            anchors.topMargin: height > 0 ? 12 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            height: headerItem.count > 0 ? 23 : 0
            spacing: 10

            Repeater {
                id: headerItem
                model: root.tableHeaders

                KtTableHeaderItem {
                    id: headerCell

                    readonly property string sortKey: model.sort ? String(model.sort) : ""

                    width: model.tableSize
                    height: 23
                    title: model.translation !== undefined && model.translation !== null ? model.translation : ""
                    textAlign: model.cellAlign ? model.cellAlign : Text.AlignLeft
                    iconColor: Colors.amount
                    asc: typeof dw !== "undefined" && dw && dw.sortAsc !== undefined ? dw.sortAsc : true
                    active: root.sortBy === sortKey

                    onClicked: {
                        asc = !asc
                        root.sortBy = sortKey
                        sendSignal.input()
                    }

                    Debounce {
                        id: sendSignal
                        interval: 200
                        onOutput: root.sortSignal(headerCell.sortKey, headerCell.asc)
                    }

                    Connections {
                        target: Globals
                        function onSetSortOrder(what) {
                            root.sortBy = what
                        }
                    }
                }
            }
        }

        Item {
            id: svLv
            anchors.top: buca.bottom
            width: parent.width
            height: parent.height - buca.height - buca.anchors.topMargin

            ListView {
                id: ktList
                anchors.fill: parent
                model: root.inputModel
                interactive: true
                clip: true
                spacing: 5
                snapMode: ListView.SnapToItem
                // Wallet rows scrolled or filtered out of sight are kept and handed the next rows to
                // show: making a wallet row is what a search keystroke or a flick would otherwise wait
                // for. The lighter portfolio and NFT rows are made anew.
                reuseItems: root.delegateType === KtDataView.UseDelegateType.WalletsListView
                section.property: root.sectionVisible ? root.sectionField : ""
                section.delegate: seperator

                T.ScrollBar.vertical: KtScrollBar {
                    id: listScroll
                }
                T.ScrollBar.horizontal: KtScrollBarHorizontal {
                    active: false
                    policy: T.ScrollBar.AlwaysOff
                }

                Keys.onUpPressed: listScroll.decrease()
                Keys.onDownPressed: listScroll.increase()

                // Back to the top, the first section's header included.
                onVisibleChanged: contentY = originY

                Component {
                    id: seperator

                    Item {
                        id: sectionHeader

                        readonly property string sectionValue: section
                        readonly property bool networkSection: root.sectionField === "parentType"
                        readonly property var category: Globals.findNFTCategoryData(sectionValue)

                        width: ktList.width
                        height: root.sectionVisible ? 40 : 0
                        visible: root.sectionVisible

                        VorevOvov {
                            id: sectionText
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            pixelSize: 14
                            color: Colors.network
                            text: {
                                if (sectionHeader.networkSection)
                                    return qsTr("%1 network").arg(Globals.parentNetwork(sectionHeader.sectionValue))
                                var d = sectionHeader.category
                                if (d.collectionName)
                                    return qsTr("Collection name: ") + d.collectionName
                                return qsTr("Collection ID: ") + d.collectionHash
                            }
                        }

                        Rectangle {
                            anchors.top: sectionText.bottom
                            anchors.left: parent.left
                            width: svLv.width - 20
                            height: 1
                            color: Colors.graphLine
                        }

                        MakeClickable {
                            id: sectionMouse
                            onContainsMouseChanged: {
                                if (containsMouse)
                                    sNFT.input()
                                else
                                    root.selectNFT("", "", "", "", false)
                            }
                            onClicked: {
                                if (!sectionHeader.networkSection)
                                    root.openCollection(sectionHeader.category)
                            }
                        }

                        Debounce {
                            id: sNFT
                            interval: 100
                            onOutput: {
                                var d = sectionHeader.category
                                root.selectNFT(d.collectionHash, d.collectionName, d.collectionImageUrl, "", false)
                            }
                        }
                    }
                }

                Component {
                    id: defaultDelegateListView

                    Rectangle {
                        color: Colors.red
                        width: parent ? parent.width : 0
                        height: parent ? parent.height : 0

                        VorevOvov {
                            anchors.centerIn: parent
                            pixelSize: 15
                            color: Colors.white
                            text: qsTr("You haven't selected a delegate type for this KtListView or it doesn't exists!")
                        }
                    }
                }

                Component {
                    id: nftLV

                    NFTListView {
                        id: nftLVItem

                        icon: root.text(model, "itemImageUrl", root.placeholderPicture)
                        nftName: root.text(model, "itemName", "")
                        nftID: root.text(model, "itemTokenId", "N/A")
                        wt: model && model.walletType !== undefined ? model.walletType : -1
                        owner: root.text(model, "itemOwner", "")
                        headersModel: root.tableHeaders

                        onNftHovered: function (nftID, nftName, icon) {
                            root.selectNFT(nftID, nftName, icon, root.collectionText(model), nftLVItem.busy)
                        }
                        onNftClicked: function (nftID, walletType) {
                            root.openNFT(model, nftID, walletType)
                        }
                    }
                }

                Component {
                    id: portfolioListViewItem

                    PortfolioListView {
                        id: portfolioListView

                        KtValueFiat {
                            id: fiatAmtKETTARA
                            number: model && model.fiatFullAmount !== undefined ? model.fiatFullAmount : Globals.zero.number
                        }

                        KtValueCrypto {
                            id: fullAmt
                            number: model && model.totalFullAmount !== undefined ? model.totalFullAmount : Globals.zero.number
                            multiplier: model && model.multiplier !== undefined && model.multiplier !== "" ? model.multiplier : Globals.one.number
                            decimals: 8
                        }

                        headersModel: root.tableHeaders
                        headerWidth: buca.width
                        ticker: root.text(model, "shortName", "")
                        icon: root.text(model, "fontTicker", "")
                        currencyName: root.text(model, "name", "")
                        currencyType: root.typeOf(model)
                        network: model ? Globals.parentNetwork(model.type) : ""
                        textColor: model ? Globals.getCurrencyColor(model.fontTicker) : root.noColour
                        amountFiat: fiatAmtKETTARA.stringNullFiatFormatted
                        totalAmount: fullAmt.string + " " + ticker
                        showFiat: root.showFiat()
                        change: root.changeText(portfolioListView, model, "")

                        onCurrencyHovered: root.selectGraph(root.typeOf(model))
                        onCurrencyNotHovered: root.deSelectGraph()
                        onCurrencyClicked: {
                            if (model)
                                Globals.selectWallet(model.type)
                        }
                        onVisibleChanged: ktList.heightChanged()
                    }
                }

                // A wallet row keeps its own size (1290 x 33): the loader sizes the entry, which
                // holds the row and the amounts it is given.
                Component {
                    id: walletList
                    Item {
                        id: walletListEntry

                        readonly property alias row: walletListView

                        // The entry now shows another wallet: the menu's hiding writes isHidden, which
                        // is bound to the row again, and the row lets go of its former wallet.
                        function reused() {
                            walletListView.isHidden = Qt.binding(function () { return !!model && model.hidden === true })
                            walletListView.reused()
                        }

                        function pooled() {
                            walletListView.pooled()
                        }

                        KtValueCrypto {
                            id: amountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.amountOf(model, "fullAmount")
                        }

                        KtValueCrypto {
                            id: amt
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.amountOf(model, "availableAmount")
                        }

                        KtValueCrypto {
                            id: availableAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.amountOf(model, "availableAmount")
                        }

                        KtValueCrypto {
                            id: rewardAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: Globals.isCardano && root.extra(model) !== null ? root.extraAmount(model, "stakeReward") : Globals.zero.number
                        }

                        KtValueCrypto {
                            id: byronAmountKtValue
                            multiplier: Globals.selectedWalletMultiplier
                            number: root.extraAmount(model, "byronAmount")
                        }

                        KtValueFiat {
                            id: fiatKtValue
                            number: root.amountOf(model, "fullFiat")
                        }

                        // What may be sent once the minimum balance is held back, as on the card.
                        KtValueCrypto {
                            id: allowedAmountKtValue
                            objectName: "allowedAmount"
                            property bool tooLowAmount: KtApplication.compare256(amountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number) < 1
                            property bool zero: true
                            multiplier: Globals.selectedWalletMultiplier
                            number: KtApplication.sub256(availableAmountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number)
                            onNumberChanged: zero = root.allowsNothing(allowedAmountKtValue, availableAmountKtValue)
                            Component.onCompleted: zero = root.allowsNothing(allowedAmountKtValue, availableAmountKtValue)
                        }

                        WalletsListView {
                            id: walletListView
                            objectName: "walletListView"

                            headersModel: root.tableHeaders
                            headerWidth: buca.width
                            domains: root.firstDomain(model)
                            secured: !!model && model.secure === true
                            address: root.walletAddress(model, false)
                            addressFull: root.text(model, "displayName", "")
                            displayName: root.text(model, "displayName", "")
                            publicAddress: root.text(model, "publicAddress", "")
                            walletDescription: root.text(model, "userData", "")
                            isHidden: !!model && model.hidden === true
                            amount: amt
                            sendEnabled: !allowedAmountKtValue.zero && amt.string !== "0"
                            amountFiat: fiatKtValue.stringNullFiatFormatted
                            availableAmountKtValue: availableAmountKtValue
                            voted: Globals.isCardano && root.drepType(model) !== KtInfo.DRT_None
                            hasNFT: root.hasNftItems(model)
                            isStaked: Globals.stakingEnabled && root.extra(model) !== null
                                      && root.extra(model).nextDelegatedPoolHash !== undefined
                                      && root.extra(model).nextDelegatedPoolHash !== ""
                            hasDrep: root.drepType(model) === KtInfo.DRT_KeyHash || root.drepType(model) === KtInfo.DRT_ScriptHash
                            shouldFixByron: !byronAmountKtValue.isZero && !Globals.isToken
                            byronAmount: byronAmountKtValue
                            rewardAmountKtValue: rewardAmountKtValue
                            hasRewards: !Globals.isToken && !rewardAmountKtValue.isZero
                            rewardAmount: rewardAmountKtValue.number
                            valid: !!model && model.valid === true
                            exists: !!model && model.exists === true
                            extraBalances: root.extra(model)

                            function proccess(what) {
                                root.walletAction(what, false, walletListView, model, allowedAmountKtValue,
                                                  rewardAmountKtValue, byronAmountKtValue)
                            }

                            onWalletClicked: function (what) { proccess(what) }
                        }
                    }
                }

                delegate: Item {
                    id: listDelegate

                    property var itemModel: model
                    property var izberiListModel: function (windowType, delegateType) {
                        if (windowType !== KtDataView.DisplayWindowType.KtListView)
                            return defaultDelegateListView
                        switch (delegateType) {
                        case KtDataView.UseDelegateType.PortfolioListView:
                            return portfolioListViewItem
                        case KtDataView.UseDelegateType.WalletsListView:
                            return walletList
                        case KtDataView.UseDelegateType.NFTListView:
                            return nftLV
                        }
                        return defaultDelegateListView
                    }

                    width: ktList.width - 40
                    height: 31

                    ListView.onReused: {
                        var entry = delegateLoaderListView.item
                        if (entry && typeof entry.reused === "function")
                            entry.reused()
                    }
                    ListView.onPooled: {
                        var entry = delegateLoaderListView.item
                        if (entry && typeof entry.pooled === "function")
                            entry.pooled()
                    }

                    Loader {
                        id: delegateLoaderListView

                        property var model: listDelegate.itemModel

                        anchors.fill: parent
                        active: root.windowType === KtDataView.DisplayWindowType.KtListView
                        sourceComponent: listDelegate.izberiListModel(root.windowType, root.delegateType)
                    }
                }
            }
        }
    }
}
