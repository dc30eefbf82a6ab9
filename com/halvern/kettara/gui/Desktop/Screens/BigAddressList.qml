import QtQuick
import com.halvern.kettara

// The full-width table of the selected wallet type's wallets, hidden ones included: a title with the
// way back to the wallet grid, a search over address, display name and wallet name, and the table
// sorted by address, name, amount or fiat amount. Each visit starts with every wallet of the type
// then selected and no search.
Item {
    id: bigAddressList

    property string sortRole: "publicAddress"
    property bool sortAsc: false
    property var parentList

    signal viewTransactionsForWalletClicked(string wallet)

    readonly property var sortKeys: ({
        "sortByDescription": "userData",
        "sortByAddress": "publicAddress",
        "sortByAmount": "fullAmount",
        "sortByAmountFiat": "fullFiat"
    })

    function typeLayer() {
        return { "type": "OR", "filter": [{ "walletType": Globals.selectedWalletType }] }
    }

    // Renames the wallet of row index of this table (the address list shows the notice and the result).
    function setUserData(index, value) {
        filteredWallets.setDataInRow(index, "userData", value)
    }

    function sortDataBy(what) {
        var role = sortKeys[what]
        if (role !== undefined) {
            if (sortRole === role)
                sortAsc = !sortAsc
            else
                sortRole = role
        }
        filteredWallets.sortRoles = [sortRole]
    }

    function search(query) {
        var q = String(query)
        if (q.indexOf("0x") === 0)
            q = q.substring(2)
        var layers = [typeLayer()]
        if (q !== "")
            layers.push({ "type": "OR", "filter": [{ "publicAddress": q }, { "displayName": q }, { "userData": q }] })
        filteredWallets.multiFilter = { "type": "AND", "filter": layers }
        filteredWallets.sortRoles = ["publicAddress", "userData"]
    }

    onSortAscChanged: filteredWallets.sortOrders = [sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
    onVisibleChanged: filteredWallets.multiFilter = { "type": "AND", "filter": [typeLayer()] }

    KtSortMultiLayerFilterProxyModel {
        id: filteredWallets
        objectName: "bigFilteredWallets"
        sourceModel: KtWallets
        updatesDisabled: !bigAddressList.visible
        dynamicSortFilter: true
        filterCaseSensitivity: Qt.CaseInsensitive
        sortOrders: [Qt.AscendingOrder]
    }

    ListModel {
        id: headerModel
        // The titles in the language shown, by column name.
        function titles() {
            return { "Address": qsTr("Address"), "Description": qsTr("Wallet name"), "Staked": qsTr("More"),
                     "Amount": qsTr("Amount"), "AmountFiat": qsTr("Amount fiat"), "additional": qsTr("Actions") }
        }
        Component.onCompleted: {
            var t = titles()
            append({ "name": "Icon", "translation": "", "tableSize": 20, "sort": "sortBySecured", "cellAlign": Text.AlignLeft })
            append({ "name": "Address", "translation": t.Address, "tableSize": 310, "sort": "sortByAddress",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Description", "translation": t.Description, "tableSize": 200, "sort": "sortByDescription",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Staked", "translation": t.Staked, "tableSize": 150, "sort": "sortByStake",
                     "cellAlign": Text.AlignLeft })
            append({ "name": "Amount", "translation": t.Amount, "tableSize": 150, "sort": "sortByAmount",
                     "cellAlign": Text.AlignRight })
            append({ "name": "AmountFiat", "translation": t.AmountFiat, "tableSize": 120, "sort": "sortByAmountFiat",
                     "cellAlign": Text.AlignRight })
            append({ "name": "additional", "translation": t.additional, "tableSize": 400, "sort": "",
                     "cellAlign": Text.AlignRight })
        }
    }

    Column {
        id: titleColumn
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
                source: "image://icons/wallets#" + String(Colors.white)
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
                text: qsTr("Wallets")
                color: Colors.white
                pixelSize: 40
            }
        }

        Item {
            width: 1
            height: 10
        }

        Row {
            spacing: 10

            VorevOvov {
                text: qsTr("Selected wallet type") + ":"
                color: Colors.white
                pixelSize: 15
            }

            VorevOvov {
                objectName: "backToWallets"
                text: Globals.selectedWalletName
                color: Colors.menuMouseHover
                pixelSize: 15

                MakeClickable {
                    onClicked: Globals.switchView("wallets")
                }
            }
        }
    }

    KtSearch {
        id: srch
        objectName: "walletSearch"
        anchors.top: titleColumn.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        width: bigAddressList.width - 15
        height: 33
        placeholder: qsTr("Type here to search wallets...")
        onSearchQuery: function(query) { bigAddressList.search(query) }
    }

    KtDataView {
        id: dw
        objectName: "walletTable"
        anchors.top: srch.bottom
        anchors.topMargin: 20
        anchors.left: srch.left
        width: bigAddressList.width
        // To the screen's bottom edge, so the last rows can be scrolled to.
        height: bigAddressList.height - y
        inputModel: filteredWallets
        windowType: KtDataView.DisplayWindowType.KtListView
        delegateType: KtDataView.UseDelegateType.WalletsListView
        tableHeaders: headerModel
        onSortSignal: function(sort, a) { bigAddressList.sortDataBy(sort) }
    }
}
