import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The stake pools of the selected Cardano currency: a search over identifier, name, hash and
// description (a regular expression; "|" separates alternatives), status and saturation filters, five
// sortable columns, and a click on a pool opening its details, from which a delegation starts. Pool
// texts come from the chain and anyone can write them: they are shown as plain text.
Item {
    id: root

    // The selected currency's stake-pool model, or null.
    readonly property var poolModel: Globals.selectedCurencyStakePoolData && typeof Globals.selectedCurencyStakePoolData.roleForName === "function"
                                     ? Globals.selectedCurencyStakePoolData : null
    property string sortBy: "null"
    property var sortRole: poolModel ? poolModel.roleForName("saturationLevel") : 0
    property bool sortAsc: false
    // The wallet a delegation was started for (the wallet menu's "Delegate" writes them).
    property string selectedWallet: ""
    property string selectedWalletDesc: ""
    property string selectedpublicAddress: ""
    property bool isWalletSelected: Globals.isWalletSelected
    property string delegatingAction: "delegating"
    property var sizes: [
        { "name": "id", "size": 0.32 },
        { "name": "name", "size": 0.36 },
        { "name": "cost", "size": 0.08 },
        { "name": "margin", "size": 0.08 },
        { "name": "saturation", "size": 0.08 }
    ]
    property var curEpoch: Globals.selectedCurencyStakePoolEpoch
    property alias filter_showAttive: activeCheckbox.checked
    property alias filter_showRetired: retiredCheckbox.checked
    property alias filter_showToBeRetired: toBeRetiredCheckbox.checked
    property alias filter_showEmptyPools: emptyPoolsCheckbox.checked
    property alias filter_showSaturatedPools: showSaturatedCheckbox.checked

    readonly property string helpUrl: Globals.webHost + "/ktapplink/cardano_staking.html"

    // A checkbox change keeps the text the search field shows.
    onFilter_showAttiveChanged: onAnyFilterParameterChanged(searchText())
    onFilter_showRetiredChanged: onAnyFilterParameterChanged(searchText())
    onFilter_showToBeRetiredChanged: onAnyFilterParameterChanged(searchText())
    onFilter_showEmptyPoolsChanged: onAnyFilterParameterChanged(searchText())
    onFilter_showSaturatedPoolsChanged: onAnyFilterParameterChanged(searchText())

    function columnWidth(i) {
        return root.sizes[i].size * root.width
    }

    // The search field's text as a search: without a leading "0x".
    function searchText() {
        var q = String(srch.getValue())
        return q.indexOf("0x") === 0 ? q.substring(2) : q
    }

    function onAnyFilterParameterChanged(query) {
        var search = []
        var status = []
        var types = []
        var saturation = []
        var epochKnown = Globals.selectedCurencyStakePoolEpoch !== null && Globals.selectedCurencyStakePoolEpoch !== undefined
        if (root.filter_showAttive)
            types.push({ "retirementAnnounced": 0 })
        if (root.filter_showRetired && epochKnown)
            types.push({ "type": "AND", "filter": [{ "retirementEffective": "<=" + root.curEpoch },
                                                   { "retirementEffective": "!=0" }] })
        if (root.filter_showToBeRetired && epochKnown)
            types.push({ "retirementEffective": ">" + root.curEpoch })
        if (!root.filter_showAttive && !root.filter_showRetired && !root.filter_showToBeRetired) {
            search.push({ "hash": "NO FILTER DEFINED" })
        } else {
            var parts = String(query === undefined || query === null ? "" : query).split("|")
            for (var i = 0; i < parts.length; ++i)
                search.push({ "id": parts[i] }, { "name": parts[i] }, { "hash": parts[i] }, { "description": parts[i] })
        }
        if (!root.filter_showEmptyPools)
            status.push({ "activeStake": "!=0" })
        if (!root.filter_showSaturatedPools)
            saturation.push({ "saturationLevel": "<=100000" })
        if (types.length === 0)
            types.push({ "retirementEffective": undefined })
        if (status.length === 0)
            status.push({ "activeStake": undefined })
        if (saturation.length === 0)
            saturation.push({ "saturationLevel": undefined })
        filteredStakePools.multiFilter = {
            "type": "AND",
            "filter": [{ "type": "OR", "filter": search }, { "type": "OR", "filter": status },
                       { "type": "OR", "filter": types }, { "type": "OR", "filter": saturation }]
        }
    }

    function openPool(row) {
        Globals.popupGeneric("stakePoolDetails", {
            "query": {
                "walletAddress": root.selectedWallet,
                "walletDesc": root.selectedWalletDesc,
                "name": row.name,
                "hash": row.hash,
                "id": row.poolId,
                "description": row.description,
                "ticker": row.ticker,
                "fixedCost": row.fixedCost,
                "margin": row.margin,
                "pledge": row.pledge,
                "retirementAnnounced": row.retirementAnnounced,
                "retirementEffective": row.retirementEffective,
                "activeStake": row.activeStake,
                "saturationLevel": row.saturationLevel,
                "showDelaegateButton": true,
                "retirementAnnouncedTime": row.retirementAnnouncedTime,
                "retirementEffectiveTime": row.retirementEffectiveTime,
                "isWalletSelected": root.isWalletSelected,
                "delegatingAction": root.delegatingAction
            },
            "contextualHelpUrl": root.helpUrl
        })
    }

    KtSortMultiLayerFilterProxyModel {
        id: filteredStakePools
        objectName: "filteredStakePools"
        sourceModel: root.poolModel
        updatesDisabled: !root.visible
        filterCaseSensitivity: Qt.CaseInsensitive
        sortAscending: root.sortAsc
        dynamicSortFilter: true
        sortRole: root.sortRole
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: 40

        Column {
            id: upper
            anchors.top: parent.top
            anchors.left: parent.left
            spacing: 0

            Item {
                width: titleIcon.width + 5 + titleText.width
                height: 40

                Image {
                    id: titleIcon
                    objectName: "titleIcon"
                    source: "image://icons/staking#" + String(Colors.blue)
                    sourceSize.width: 40 * Globals.pixelScaleFactor
                    sourceSize.height: 40 * Globals.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    layer.enabled: true
                    clip: true
                }

                VorevOvov {
                    id: titleText
                    text: qsTr("Stake Pools")
                    color: Colors.white
                    pixelSize: 40
                    anchors.left: titleIcon.right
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
                    id: walletTypeName
                    objectName: "walletTypeName"
                    text: Globals.selectedWalletParentWalletName
                    color: Colors.menuMouseHover
                    pixelSize: 15

                    MakeClickable {
                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: Globals.switchView("wallets")
                    }
                }
            }
        }

        KtSearch {
            id: srch
            objectName: "poolSearch"
            width: parent.width - 30 - statusesEnabled.width - typesEnabled.width - 20
            height: 33
            anchors.left: parent.left
            anchors.top: upper.bottom
            anchors.topMargin: 30
            placeholder: qsTr("Type here to search stake pools...")

            onSearchQuery: function (query) {
                var q = String(query)
                if (q.indexOf("0x") === 0)
                    q = q.substring(2)
                root.onAnyFilterParameterChanged(q)
            }
        }

        MorePopupButton {
            id: statusesEnabled
            objectName: "statusesEnabled"
            btnText: qsTr("Status")
            opensUp: false
            anchors.left: srch.right
            anchors.leftMargin: 10
            anchors.top: srch.top

            MoreButtonMenuCheckbox {
                id: retiredCheckbox
                objectName: "retiredCheckbox"
                text: qsTr("Retired")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: toBeRetiredCheckbox
                objectName: "toBeRetiredCheckbox"
                text: qsTr("Retiring")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: activeCheckbox
                objectName: "activeCheckbox"
                text: qsTr("Active")
                checked: true
            }
        }

        MorePopupButton {
            id: typesEnabled
            objectName: "typesEnabled"
            btnText: qsTr("Saturation")
            opensUp: false
            opensLeft: true
            anchors.left: statusesEnabled.right
            anchors.leftMargin: 10
            anchors.top: statusesEnabled.top

            MoreButtonMenuCheckbox {
                id: emptyPoolsCheckbox
                objectName: "emptyPoolsCheckbox"
                text: qsTr("Show empty pools")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: showSaturatedCheckbox
                objectName: "showSaturatedCheckbox"
                text: qsTr("Show saturated pools")
                checked: true
            }
        }

        Item {
            id: headerArea
            objectName: "headerArea"
            anchors.top: srch.bottom
            anchors.topMargin: 25
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            height: 38

            Repeater {
                id: headers
                model: [
                    { "id": "typeItem", "title": qsTr("ID/HASH"), "align": Text.AlignLeft, "key": "id", "role": "id" },
                    { "id": "amountItem", "title": qsTr("NAME/DESC."), "align": Text.AlignLeft, "key": "name", "role": "name" },
                    { "id": "fromItem", "title": qsTr("FIXED COST"), "align": Text.AlignRight, "key": "cost", "role": "fixedCost" },
                    { "id": "toItem", "title": qsTr("MARGIN"), "align": Text.AlignRight, "key": "margin", "role": "margin" },
                    { "id": "hashItem", "title": qsTr("SATURATION"), "align": Text.AlignRight, "key": "saturationLevel",
                      "role": "saturationLevel" }
                ]

                KtTableHeaderItem {
                    required property var modelData
                    required property int index
                    objectName: modelData.id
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
                        if (root.poolModel) {
                            var role = root.poolModel.roleForName(modelData.role)
                            filteredStakePools.takeSortAscending(role, !root.sortAsc)
                            root.sortRole = role
                        }
                        root.sortAsc = !root.sortAsc
                        root.sortBy = modelData.key
                    }
                }
            }
        }

        ListView {
            id: stakePoolsView
            objectName: "stakePoolsView"
            width: parent.width - 15
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            cacheBuffer: 360
            // A search or a flick hands the rows out of sight the pools to show (a row keeps nothing
            // of its own but the pointer's hover).
            reuseItems: true
            clip: true
            spacing: 5
            z: -1
            currentIndex: -1
            model: filteredStakePools
            T.ScrollBar.vertical: KtScrollBar {}

            delegate: Rectangle {
                id: trxDelegateRoot

                required property string name
                required property string hash
                // The pool identifier is the role "id", which a property cannot be named.
                required property var model
                readonly property string poolId: model.id === undefined || model.id === null ? "" : String(model.id)
                required property string description
                required property string ticker
                required property var fixedCost
                required property var margin
                required property var pledge
                required property var retirementAnnounced
                required property var retirementEffective
                required property var activeStake
                required property var saturationLevel
                required property var retirementAnnouncedTime
                required property var retirementEffectiveTime

                width: root.width - 15
                height: 45
                radius: 5
                color: ma.containsMouse ? Colors.portfolioItemHovered : Colors.listViewBG

                MakeClickable {
                    id: ma
                    objectName: "ma"
                    z: 1
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: root.openPool(trxDelegateRoot)
                }

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 25
                    anchors.rightMargin: 25
                    spacing: 10

                    Item {
                        width: root.columnWidth(0)
                        height: trxDelegateRoot.height

                        VorevOvov {
                            objectName: "idText"
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.poolId
                            textFormat: Text.PlainText
                            pixelSize: 12
                            color: Colors.menuMouseHover
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                        }

                        VorevOvov {
                            objectName: "hashText"
                            y: parent.height / 2
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.hash
                            textFormat: Text.PlainText
                            pixelSize: 10
                            color: Colors.transactionAmount
                            elide: Text.ElideRight
                        }
                    }

                    Item {
                        width: root.columnWidth(1)
                        height: trxDelegateRoot.height

                        VorevOvov {
                            objectName: "nameText"
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.name
                            textFormat: Text.PlainText
                            pixelSize: 10
                            color: Colors.menuMouseHover
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                        }

                        VorevOvov {
                            objectName: "descriptionText"
                            y: parent.height / 2
                            width: parent.width
                            height: parent.height / 2
                            text: trxDelegateRoot.description
                            textFormat: Text.PlainText
                            pixelSize: 10
                            color: Colors.transactionAmount
                            verticalAlignment: Text.AlignTop
                            elide: Text.ElideRight
                        }
                    }

                    KtValueCrypto {
                        id: fixedCostKtValue
                        number64: trxDelegateRoot.fixedCost
                        multiplier: Globals.selectedWalletMultiplier
                    }

                    VorevOvov {
                        objectName: "costText"
                        width: root.columnWidth(2)
                        height: trxDelegateRoot.height
                        text: fixedCostKtValue.string + " " + Globals.selectedWalletTicker
                        textFormat: Text.PlainText
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                    }

                    VorevOvov {
                        objectName: "marginText"
                        width: root.columnWidth(3)
                        height: trxDelegateRoot.height
                        text: (Number(trxDelegateRoot.margin) / 1000).toFixed(2) + " %"
                        textFormat: Text.PlainText
                        pixelSize: 12
                        color: Colors.transactionDarkText
                        elide: Text.ElideMiddle
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                    }

                    VorevOvov {
                        id: saturationText
                        objectName: "saturationText"

                        // By whole per cent, truncated: up to 90 the normal colour, from 100 red.
                        function returnColor(saturationLevel) {
                            if (saturationLevel <= 90)
                                return Colors.transactionDarkText
                            if (saturationLevel >= 100)
                                return Colors.red
                            return Colors.yellow
                        }

                        width: root.columnWidth(4)
                        height: trxDelegateRoot.height
                        text: (Number(trxDelegateRoot.saturationLevel) / 1000).toFixed(2) + " %"
                        textFormat: Text.PlainText
                        pixelSize: 12
                        color: returnColor(Math.trunc(Number(trxDelegateRoot.saturationLevel) / 1000) | 0)
                        elide: Text.ElideMiddle
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
