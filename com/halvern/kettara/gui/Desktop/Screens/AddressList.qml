import QtQuick
import com.halvern.kettara

// The wallets of the selected currency in the view "wallets"; for now its title, which asks for the
// full wallet table, and the selected currency's shown wallets as cards, two a row (dataArea), with
// the request of the transactions of one wallet. Its wallet proxy is already the transaction model's
// selection, so the history beside it lists these wallets' transactions.
Item {
    id: addressList

    signal viewAddressesClicked()
    signal viewTransactionsForWalletClicked(string wallet)

    // Two wallet cards wide.
    width: 570 * Globals.pixelScaleFactor

    // The outcome of a device operation that left its notice in Handlers.unclosableSetDataPopup:
    // the notice goes, then the result alert.
    function _closeNotice(then) {
        var notice = Handlers.unclosableSetDataPopup
        Handlers.unclosableSetDataPopup = null
        if (notice)
            notice.hide(then, true)
        else
            then()
    }

    Connections {
        target: KtWallets

        function onPrivateKeyDisplayed(err, device, walletType, address) {
            addressList._closeNotice(function () {
                if (Number(err) === KtInfo.EC_INS_NOT_SUPPORTED) {
                    Globals.popupAlert({
                        "titleText": qsTr("Reveal failed"),
                        "bodyText": qsTr("Cannot reveal private key, please read the support article ")
                                    + "<a href=\"" + Globals.webHost + "/ktapplink/privatekey.html\">" + qsTr("here") + "</a>"
                                    + qsTr(" for more information.")
                    })
                } else if (Number(err) !== KtInfo.EC_NO_ERROR) {
                    Globals.popupAlert({ "titleText": qsTr("Reveal failed"),
                                         "bodyText": Globals.parseError(err, "onPrivateKeyDisplayed") })
                } else {
                    Globals.popupAlert({ "titleText": qsTr("Reveal success"),
                                         "bodyText": qsTr("The wallet private key was revealed successfully. The wallet is now marked as unsecure.") })
                }
            })
        }

        // The end of a rename of a wallet of the selected currency that left its notice.
        function onWalletUserDataSet(err, device, walletType, sourcePublicID, userData, extraFields) {
            if (device !== Globals.selectedDevice || walletType !== Globals.selectedWalletType || !Handlers.unclosableSetDataPopup)
                return
            var ok = Number(err) === KtInfo.EC_NO_ERROR
            var title = ok ? qsTr("SUCCESS") : qsTr("ERROR")
            var text = ok ? qsTr("Wallet info successfully changed.") : Globals.parseError(err, "onWalletUserDataSet")
            addressList._closeNotice(function () {
                Globals.popupAlert({ "titleText": title, "bodyText": text })
            })
        }

        function onWalletRemoved(err, device, walletType, address) {
            addressList._closeNotice(function () {
                if (Number(err) !== KtInfo.EC_NO_ERROR)
                    Globals.popupAlert({ "titleText": qsTr("Erase failed"),
                                         "bodyText": Globals.parseError(err, "onWalletRemoved") })
                else
                    Globals.popupAlert({ "titleText": qsTr("Wallet erased"),
                                         "bodyText": qsTr("The wallet was successfully erased") })
                if (Globals.selectedWalletType !== -1 && Globals.findWalletByType(Globals.selectedWalletType) === -1)
                    Globals.switchView("portfolio")
            })
        }
    }

    // The selected currency's wallets, hidden ones left out, in the order of KtWallets.
    KtSortMultiFilterProxyModel {
        id: filteredWallets
        objectName: "filteredWallets"
        sourceModel: KtWallets
        multiFilter: ({ "walletType": Globals.selectedWalletType, "hidden": false })
        filterCaseSensitivity: Qt.CaseInsensitive
        updatesDisabled: !addressList.visible
    }

    Component.onCompleted: KtTransactions.selectWallets(filteredWallets, true)

    MonteMedium {
        id: title
        text: qsTr("Wallets")
        pixelSize: 20

        MakeClickable {
            onClicked: addressList.viewAddressesClicked()
        }
    }

    KtDataView {
        id: dataArea
        objectName: "dataArea"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        inputModel: filteredWallets
        elementWidth: 265 * Globals.pixelScaleFactor
        elementHight: 145 * Globals.pixelScaleFactor
        windowType: KtDataView.DisplayWindowType.KtIconView
        delegateType: KtDataView.UseDelegateType.WalletsView
    }
}
