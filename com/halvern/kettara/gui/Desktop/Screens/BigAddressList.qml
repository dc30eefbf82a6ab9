import QtQuick
import com.halvern.kettara

// The full wallet table of the selected wallet type: for now its title and every wallet of the type,
// hidden ones too, as table rows under the table's seven column titles (dw).
Item {
    id: bigAddressList

    property var parentList

    signal viewTransactionsForWalletClicked(string wallet)

    KtSortMultiFilterProxyModel {
        id: filteredWallets
        sourceModel: KtWallets
        multiFilter: ({ "walletType": Globals.selectedWalletType })
        updatesDisabled: !bigAddressList.visible
    }

    // The row's cells take their widths from rows 1 to 5 by position.
    ListModel {
        id: headerModel
        Component.onCompleted: {
            var rows = [
                { "name": "Icon", "translation": "", "tableSize": 20, "sort": "sortBySecured", "cellAlign": Text.AlignLeft },
                { "name": "Address", "translation": qsTr("Address"), "tableSize": 310, "sort": "sortByAddress", "cellAlign": Text.AlignLeft },
                { "name": "Description", "translation": qsTr("Wallet name"), "tableSize": 200, "sort": "sortByDescription", "cellAlign": Text.AlignLeft },
                { "name": "Staked", "translation": qsTr("More"), "tableSize": 150, "sort": "sortByStake", "cellAlign": Text.AlignLeft },
                { "name": "Amount", "translation": qsTr("Amount"), "tableSize": 150, "sort": "sortByAmount", "cellAlign": Text.AlignRight },
                { "name": "AmountFiat", "translation": qsTr("Amount fiat"), "tableSize": 120, "sort": "sortByAmountFiat", "cellAlign": Text.AlignRight },
                { "name": "additional", "translation": qsTr("Actions"), "tableSize": 400, "sort": "", "cellAlign": Text.AlignRight }
            ]
            for (var i = 0; i < rows.length; ++i)
                append(rows[i])
        }
    }

    MonteMedium {
        id: title
        text: qsTr("All wallets")
        pixelSize: 24
    }

    KtDataView {
        id: dw
        objectName: "dw"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        inputModel: filteredWallets
        tableHeaders: headerModel
        windowType: KtDataView.DisplayWindowType.KtListView
        delegateType: KtDataView.UseDelegateType.WalletsListView
    }
}
