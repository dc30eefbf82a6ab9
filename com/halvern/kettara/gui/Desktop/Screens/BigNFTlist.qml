import QtQuick
import com.halvern.kettara

// The NFTs of the device's wallets: all of them, those of one network (currency) or those of one
// wallet, as a grid of tiles or a table that can be grouped by collection, searched by name, token
// id, collection name and hash, sorted by network or name, with a preview of the NFT under the
// pointer. The choices of sort key, direction, view and grouping are stored at once. Other screens
// reach it through References.nftScreen.
Item {
    id: root

    property real outerMargin: 0.055 * width
    property int itemsFound: nfts.rowCount()
    property string wallet: ""
    property int currency: -1
    property var avilableFunds: Globals.one.number
    property bool sortAsc: true
    property var sortRole: ["itemName"]

    readonly property var groupedSortRoles: ["collectionHash", "itemName"]
    readonly property var sortKeys: ({
        "sortByCurrency": { "role": "walletType", "entry": sortByCurrency },
        "sortByName": { "role": "itemName", "entry": sortByName }
    })

    // currency -1: every network; an empty wallet: every wallet.
    function initDisplay(currency, wallet) {
        root.wallet = wallet
        root.currency = currency
        refreshNFTs("", root.currency, root.wallet)
    }

    function escapedPattern(text) {
        return String(text).replace(/[.*+?^${}()|[\]\\\/]/g, "\\$&")
    }

    function withoutHexPrefix(text) {
        var t = String(text)
        return t.length >= 2 && t[0] === "0" && (t[1] === "x" || t[1] === "X") ? t.substring(2) : t
    }

    // The owner entry: the whole owner address, in any case, with or without "0x", so that one
    // wallet's text never finds another wallet's items.
    function ownerPattern(wallet) {
        return "^(0x)?" + escapedPattern(withoutHexPrefix(wallet)) + "$"
    }

    function clearPreview() {
        catField.text = ""
        nftNameField.text = ""
        nftIDField.text = ""
        nftImage.imageURL = ""
    }

    function refreshNFTs(searchPhrase, currency, wallet) {
        clearPreview()
        var p = withoutHexPrefix(searchPhrase === undefined || searchPhrase === null ? "" : searchPhrase)
        var filter
        if (p !== "") {
            var search = { "type": "OR", "filter": [{ "itemName": p }, { "itemTokenId": p }, { "collectionName": p },
                                                     { "collectionHash": p }] }
            if (wallet === "") {
                filter = search
            } else {
                filter = { "type": "AND", "filter": [search, { "type": "OR", "filter": [{ "itemOwner": ownerPattern(wallet) }] },
                                                      { "type": "OR", "filter": currency !== -1 ? [{ "walletType": currency }] : [] }] }
            }
        } else {
            var t = currency !== -1 ? { "walletType": currency } : { "walletType": undefined }
            if (wallet !== "")
                filter = { "type": "AND", "filter": [{ "itemOwner": ownerPattern(wallet) }, t] }
            else
                filter = { "type": "OR", "filter": [t] }
        }
        nfts.multiFilter = filter
        updateNFTcount()
    }

    function updateNFTcount() {
        root.itemsFound = nfts.rowCount()
    }

    function deselectAll() {
        sortByCurrency.active = false
        sortByName.active = false
    }

    function sortDataBy(what, changeAsc) {
        deselectAll()
        KtSettings.writeSetting("AppSettings.sortNFTBy", what)
        Globals.setSortOrder(what)
        var key = sortKeys[what]
        if (key !== undefined) {
            if (root.sortRole === key.role) {
                if (changeAsc)
                    root.sortAsc = !root.sortAsc
            } else {
                root.sortRole = key.role
            }
            key.entry.active = true
        }
        var role = Array.isArray(root.sortRole) ? root.sortRole[0] : root.sortRole
        nfts.sortRole = KtNFTs.roleForName(role)
        if (!g5.isSelected)
            nfts.sortRoles = [role]
    }

    function setGrouping(grouped) {
        var role = Array.isArray(root.sortRole) ? root.sortRole[0] : root.sortRole
        nfts.sortRoles = grouped ? root.groupedSortRoles : [role]
        dw.sectionVisible = grouped
        dw.sectionField = grouped ? "collectionHash" : ""
    }

    function setView(s) {
        if (s === 1) {
            dw.windowType = KtDataView.DisplayWindowType.NoneView
            dw.windowType = KtDataView.DisplayWindowType.KtListView
            dw.delegateType = KtDataView.UseDelegateType.None
            dw.delegateType = KtDataView.UseDelegateType.NFTListView
            g2.showListView = true
        } else {
            dw.windowType = KtDataView.DisplayWindowType.KtIconView
            dw.delegateType = KtDataView.UseDelegateType.NFTGridView
            g2.showListView = false
        }
        KtSettings.writeSetting("AppSettings.showListViewNFTs", g2.showListView)
    }

    onSortAscChanged: {
        nfts.sortOrders = [sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
        KtSettings.writeSetting("AppSettings.NFTSortASC", sortAsc)
    }

    onVisibleChanged: {
        nftImage.imageURL = ""
        if (!visible)
            return
        sortDataBy(AppSettings.loadSettingOrDefault("AppSettings.sortNFTBy", "sortByCurrency"), false)
        root.sortAsc = AppSettings.loadSettingOrDefault("AppSettings.NFTSortASC", true)
    }

    Component.onCompleted: References.nftScreen = root

    KtSortMultiLayerFilterProxyModel {
        id: nfts
        objectName: "nftProxy"
        sourceModel: KtNFTs
        sortAscending: root.sortAsc
        updatesDisabled: !root.visible
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive
        dynamicSortFilter: true
        Component.onCompleted: sortRole = KtNFTs.roleForName("itemName")
        onMultiFilterChanged: root.updateNFTcount()
        onDataChanged: root.updateNFTcount()
        onUpdatesDisabledChanged: root.updateNFTcount()
    }

    Debounce {
        id: searchDebouncer
        property string searchPhrase: ""
        interval: 500
        onOutput: root.refreshNFTs(searchPhrase, root.currency, root.wallet)
    }

    ListModel {
        id: headerModel
        // The titles in the language shown, by column name.
        function titles() {
            return { "Name": qsTr("Name "), "Network": qsTr("Network ") }
        }
        Component.onCompleted: {
            var t = titles()
            append({ "name": "Icon", "translation": "", "tableSize": 20, "sort": "", "cellAlign": Text.AlignLeft })
            append({ "name": "Name", "translation": t.Name, "tableSize": 500, "sort": "sortByName",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Network", "translation": t.Network, "tableSize": 170, "sort": "sortByCurrency",
                     "cellAlign": Text.AlignRight })
        }
    }

    Column {
        id: upper
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.left: parent.left

        Item {
            id: header
            height: 40
            width: headerIcon.width + 5 + headerText.width

            Image {
                id: headerIcon
                anchors.verticalCenter: parent.verticalCenter
                source: "image://icons/gallery#" + String(Colors.violet)
                sourceSize.width: 40 * Globals.pixelScaleFactor
                sourceSize.height: 40 * Globals.pixelScaleFactor
                layer.enabled: true
                clip: true
            }

            VorevOvov {
                id: headerText
                anchors.left: headerIcon.right
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("NFT Collection")
                color: Colors.white
                pixelSize: 40
            }
        }

        Item {
            width: 1
            height: 10
        }

        Row {
            id: line1
            objectName: "line1"
            spacing: 10
            visible: root.currency !== -1

            VorevOvov {
                text: qsTr("Selected wallet type") + ":"
                color: Colors.white
                pixelSize: 15
            }

            VorevOvov {
                objectName: "line1Value"
                text: Globals.selectedWalletParentWalletName
                color: Colors.menuMouseHover
                pixelSize: 15

                MakeClickable {
                    onClicked: Globals.switchView("wallets")
                }
            }
        }

        Row {
            id: line2
            objectName: "line2"
            spacing: 10
            visible: root.wallet !== ""

            VorevOvov {
                text: qsTr("Selected wallet") + ":"
                color: Colors.white
                pixelSize: 15
            }

            VorevOvov {
                objectName: "line2Value"
                // The wallet list knows its addresses without "0x"; the entries give the display form.
                readonly property var found: root.wallet === "" ? -1
                                                                : Globals.findWallet(Globals.selectedWalletType, Globals.withoutHexPrefix(root.wallet))
                text: Globals.decorateAddress(root.wallet) + " " + (found === -1 || !found || !found.name ? "" : found.name)
                color: Colors.menuMouseHover
                pixelSize: 15
            }
        }

        Row {
            id: line3
            spacing: 10

            VorevOvov {
                text: qsTr("NFTs found") + ":"
                color: Colors.white
                pixelSize: 15
            }

            VorevOvov {
                objectName: "line3Value"
                text: String(root.itemsFound)
                color: Colors.menuMouseHover
                pixelSize: 15
            }
        }
    }

    Item {
        id: dataArea
        anchors.top: upper.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.left: upper.left
        width: 762 * Globals.pixelScaleFactor

        Item {
            id: buttonsdArea
            width: parent.width
            height: 35

            onVisibleChanged: {
                if (KtSettings.readSetting("AppSettings.showListViewNFTs", KtInfo.ST_Bool) === true) {
                    dw.windowType = KtDataView.DisplayWindowType.KtListView
                    dw.delegateType = KtDataView.UseDelegateType.NFTListView
                } else {
                    dw.windowType = KtDataView.DisplayWindowType.KtIconView
                    dw.delegateType = KtDataView.UseDelegateType.NFTGridView
                }
                root.setGrouping(KtSettings.readSetting("AppSettings.groupNFTCollections", KtInfo.ST_Bool) === true)
            }

            PopupSliderNew {
                id: g2
                objectName: "nftViewSlider"
                property bool showListView: AppSettings.loadSettingOrDefault("AppSettings.showListViewNFTs", false)
                anchors.top: undefined
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 33 * Globals.pixelScaleFactor
                from: 0
                to: 1
                frozen: false
                lowText: qsTr("Icon")
                normalText: qsTr("List")
                leftTextColor: Colors.favoritesButton
                rightTextColor: Colors.favoritesButton
                centerTextColor: Colors.favoritesButton
                handleColor: Colors.buttonBG
                showShadow: true
                instanceName: "NFTlist"
                radius: 5
                fontSize: 14
                onUpdate: function (pos) {
                    if (!g2.visible)
                        return
                    root.setView(pos)
                    Globals.moveSliderToPosition(g2.showListView ? 1 : 0, "NFTlist")
                }
                onShowListViewChanged: {
                    Globals.moveSliderToPosition(showListView ? 1 : 0, "NFTlist")
                    root.setView(showListView ? 1 : 0)
                }
                Component.onCompleted: Globals.moveSliderToPosition(showListView ? 1 : 0, "NFTlist")
            }

            KtSortMenu {
                id: g4
                objectName: "nftSortMenu"
                anchors.left: g2.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: dw.delegateType !== KtDataView.UseDelegateType.NFTListView
                btnText: qsTr("Sort by")
                opensUp: false
                buttonBgColor: Colors.buttonBG
                backColorHover: Colors.buttonBG
                backColor: Colors.buttonBG
                iconColor: Colors.buttonText
                textSize: 14 * Globals.pixelScaleFactor
                z: 100

                KtSortMenuItem {
                    id: sortByCurrency
                    objectName: "sortByCurrency"
                    title: qsTr("Network")
                    width: 152 * Globals.pixelScaleFactor
                    active: true
                    asc: root.sortAsc
                    layer.enabled: true
                    onClicked: root.sortDataBy("sortByCurrency", true)
                }
                KtSortMenuItem {
                    id: sortByName
                    objectName: "sortByName"
                    title: qsTr("Name")
                    asc: root.sortAsc
                    layer.enabled: true
                    onClicked: root.sortDataBy("sortByName", true)
                }
            }

            KtButtonNew {
                id: g5
                objectName: "groupCollectionButton"
                property bool isSelected: KtSettings.readSetting("AppSettings.groupNFTCollections", KtInfo.ST_Bool) === true
                anchors.left: g2.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: dw.delegateType === KtDataView.UseDelegateType.NFTListView
                title: qsTr("Group collection")
                textSize: 14 * Globals.pixelScaleFactor
                bgColor: Colors.buttonBG
                selected: isSelected
                selectedTextColor: Colors.favoritesButton
                iconColor: isSelected ? Colors.favoritesButton : Colors.white
                onButtonClicked: {
                    isSelected = !isSelected
                    root.setGrouping(isSelected)
                    KtSettings.writeSetting("AppSettings.groupNFTCollections", isSelected)
                }
            }
        }

        KtDataView {
            id: dw
            objectName: "nftDataView"
            property alias sortAsc: root.sortAsc
            anchors.top: buttonsdArea.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            width: parent.width
            inputModel: nfts
            tableHeaders: headerModel
            windowType: KtDataView.DisplayWindowType.KtIconView
            delegateType: KtDataView.UseDelegateType.NFTGridView
            onSortSignal: function (sort, a) { root.sortDataBy(sort, true) }
            // The picture shows its own spinner while it loads.
            onSelectNFT: function (id, nftName, icon, nftCat, busy) {
                nftImage.imageURL = icon
                nftIDField.text = id
                nftNameField.text = nftName
                catField.text = nftCat
            }
        }
    }

    Column {
        id: rightColumn
        anchors.top: dataArea.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.left: dataArea.right
        anchors.leftMargin: root.outerMargin
        anchors.right: parent.right
        spacing: 10

        KtSearch {
            id: srch
            objectName: "nftSearch"
            width: preW.width
            height: 33
            placeholder: qsTr("Type here to search NFTs...")
            onSearchQuery: function (query) {
                searchDebouncer.searchPhrase = query
                searchDebouncer.input()
            }
        }

        KtRectangleLinearGradient {
            id: preW
            objectName: "nftPreview"
            baseId: "nfts"
            width: Math.max(0, Math.min(rightColumn.height - rightColumn.spacing - srch.height, rightColumn.width))
            height: width

            VorevOvov {
                id: previewTitle
                anchors.top: parent.top
                anchors.left: parent.left
                width: parent.width
                topPadding: 15
                leftPadding: 15
                text: qsTr("NFT preview")
                color: Colors.menuMouseHover
                pixelSize: 20
                elide: Text.ElideRight
            }

            KtImage {
                id: nftImage
                objectName: "nftImage"
                anchors.centerIn: parent
                width: parent.width / 2
                height: parent.height / 2
                imageURL: ""

                VorevOvov {
                    objectName: "previewHint"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: nftImage.imageURL.toString() === ""
                    italic: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    pixelSize: 16
                    color: Colors.white
                    text: qsTr("Hover over NFT to see a preview here (if available).")
                }
            }

            Column {
                anchors.top: nftImage.bottom
                anchors.topMargin: 20
                width: parent.width

                VorevOvov {
                    id: nftNameField
                    objectName: "nftNameField"
                    width: parent.width
                    leftPadding: 15
                    pixelSize: 18
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }

                VorevOvov {
                    id: nftIDField
                    objectName: "nftIDField"
                    width: parent.width
                    leftPadding: 15
                    pixelSize: 16
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                }

                VorevOvov {
                    id: catField
                    objectName: "catField"
                    width: parent.width
                    leftPadding: 15
                    pixelSize: 16
                    color: Colors.white
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    visible: nftImage.imageURL.toString() !== ""
                }
            }
        }
    }
}
