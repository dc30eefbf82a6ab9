import QtQuick
import com.halvern.kettara

// The wallets of the selected currency in the view "wallets": a row of actions (favourite, NFTs,
// stake pools, DReps, a new wallet, the full wallet table) over the currency's visible wallets as
// cards, two per row. It also shows the outcome of the device actions started from a card or a
// wallet menu (rename, erase, reveal): the held "Device action required" notice goes, then the
// result alert. Results of another device or wallet type, or with no notice held, are dropped.
Item {
    id: addressList

    // The large wallet table, for renames started from its rows.
    property var bigList: null
    // The error of the last erase result.
    property var err

    readonly property string tokenHelpUrl: Globals.supportHost
        + "/support/solutions/articles/43000513488-how-are-erc20-tokens-ethereum-and-bnb-bsc-polygon-heco-and-other-eth-clones-related-"

    signal viewAddressesClicked()
    signal viewTransactionsForWalletClicked(string wallet)

    width: walletsArea.width

    // Renames the wallet of row index of this grid's proxy, or of the large table's proxy when
    // isFormListWallet is true; the device asks the user to confirm.
    function setUserData(index, value, isFormListWallet) {
        Handlers.unclosableSetDataPopup = Globals.popupAlert({
            "inverted": true,
            "closable": false,
            "titleText": qsTr("Device action required"),
            "bodyText": qsTr("Confirm the new wallet name on your Kettara")
        })
        if (isFormListWallet) {
            if (addressList.bigList)
                addressList.bigList.setUserData(index, value)
        } else {
            filteredWallets.setDataInRow(index, "userData", value)
        }
    }

    // Whether a device action's result belongs to what this screen started and shows.
    function isOwnResult(device, walletType) {
        return Number(device) === Number(Globals.selectedDevice)
            && Number(walletType) === Number(Globals.selectedWalletType)
            && Handlers.unclosableSetDataPopup !== null && Handlers.unclosableSetDataPopup !== undefined
    }

    // The held notice goes without opening the next queued popup; then() runs when it has gone.
    function closeNotice(then) {
        var notice = Handlers.unclosableSetDataPopup
        Handlers.unclosableSetDataPopup = null
        if (notice)
            notice.hide(then, true)
        else
            then()
    }

    function toggleFavorite() {
        favBtn.fav = !favBtn.fav
        var row = Globals.findCurrencyIndex(Globals.selectedWalletType)
        if (row >= 0)
            KtCurrencies.setData(KtCurrencies.index(row, 0), favBtn.fav, KtCurrencies.roleForName("favorite"))
        Globals.favorite = favBtn.fav
    }

    function openNfts() {
        if ((KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0) {
            var addresses = Globals.findWalletByType(Globals.selectedWalletParentWalletType)
            if (addresses !== -1)
                KtNFTs.fetchTokens(Globals.selectedWalletParentWalletType, addresses, false)
            return
        }
        if (References.nftScreen)
            References.nftScreen.initDisplay(Globals.selectedWalletParentWalletType, "")
        Globals.switchView("NTFs")
    }

    function openStakePools() {
        if (Globals.selectedCurencyStakePoolData && !Globals.selectedCurencyStakePoolData.isEmpty) {
            Globals.isWalletSelected = false
            Globals.switchView("stakingPools")
        } else {
            Globals.popupAlert({ "titleText": qsTr("ERROR"),
                                 "bodyText": qsTr("No stake pools available! Please try again later.") })
        }
    }

    function addNewWallet() {
        if (Globals.isToken) {
            var network = Globals.parentNetwork(Globals.selectedWalletParentWalletType)
            Globals.popupAlert({
                "titleText": qsTr("INFO"),
                "bodyText": qsTr("%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.<br>")
                            .arg(Globals.escapedPlainText(network))
                            .arg(Globals.escapedPlainText(KtCurrencies.currencyName(Globals.selectedWalletType)))
                            .arg(Globals.escapedPlainText(Globals.selectedWalletParentWalletTicker)),
                "contextualHelpUrl": addressList.tokenHelpUrl
            })
        }
        Globals.popupNewWallet(false, false, {
            "query": { "walletType": Globals.selectedWalletType },
            "contextualHelpUrl": Globals.webHost + "/ktapplink/passwordlength.html"
        })
    }

    Connections {
        target: Globals

        function onSelectedWallet() {
            favBtn.fav = Globals.favorite
        }
    }

    Connections {
        target: KtWallets

        function onWalletUserDataSet(err, device, walletType, sourcePublicID, userData, extraFields) {
            if (!addressList.isOwnResult(device, walletType))
                return
            var ok = Number(err) === KtInfo.EC_NO_ERROR
            var title = ok ? qsTr("SUCCESS") : qsTr("ERROR")
            var text = ok ? qsTr("Wallet info successfully changed.") : Globals.parseError(err, "onWalletUserDataSet")
            addressList.closeNotice(function () {
                Globals.popupAlert({ "titleText": title, "bodyText": text })
            })
        }

        function onWalletRemoved(err, device, walletType, address) {
            if (!addressList.isOwnResult(device, walletType))
                return
            addressList.err = err
            addressList.closeNotice(function () {
                if (Number(err) !== KtInfo.EC_NO_ERROR)
                    Globals.popupAlert({ "titleText": qsTr("Erase failed"),
                                         "bodyText": Globals.parseError(err, "onWalletRemoved") })
                else
                    Globals.popupAlert({ "titleText": qsTr("Wallet erased"),
                                         "bodyText": qsTr("The wallet was successfully erased") })
            })
            if (filteredWallets.rowCount() === 0)
                Globals.switchView("portfolio")
        }

        function onPrivateKeyDisplayed(err, device, walletType, sourcePublicID) {
            if (!addressList.isOwnResult(device, walletType))
                return
            addressList.closeNotice(function () {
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
    }

    KtSortMultiFilterProxyModel {
        id: filteredWallets
        objectName: "filteredWallets"
        sourceModel: KtWallets
        multiFilter: ({ "walletType": Globals.selectedWalletType, "hidden": false })
        filterCaseSensitivity: Qt.CaseInsensitive
        updatesDisabled: !addressList.visible
    }

    Item {
        id: walletsArea
        width: dataArea.width
        height: parent.height

        Row {
            id: latestTransactions
            objectName: "addressActions"
            width: dataArea.width
            height: 35 * Globals.pixelScaleFactor
            spacing: 5 * Globals.pixelScaleFactor
            clip: false

            KtButtonNew {
                id: favBtn
                objectName: "favBtn"
                property bool fav: Globals.favorite
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                iconSize: 24 * Globals.pixelScaleFactor
                textSize: 14 * Globals.pixelScaleFactor
                icon: "star"
                iconColor: fav ? Colors.yellowBright : Colors.white
                tooltipText: fav ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                bgColor: Colors.transactionBG
                bgSelectedColor: Colors.transactionBG
                hoverBGColor: Colors.transactionBG
                onButtonClicked: addressList.toggleFavorite()
            }

            KtButtonNew {
                id: nft
                objectName: "nftBtn"
                anchors.verticalCenter: parent.verticalCenter
                visible: Globals.nftEnabled()
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                iconSize: 24 * Globals.pixelScaleFactor
                icon: "gallery"
                iconColor: Colors.violet
                tooltipText: qsTr("Manage all %1 NFTs").arg(String(Globals.selectedWalletParentWalletName).toUpperCase())
                bgColor: Colors.transactionBG
                bgSelectedColor: Colors.transactionBG
                hoverBGColor: Colors.transactionBG
                onButtonClicked: addressList.openNfts()
            }

            KtButtonNew {
                id: st
                objectName: "stakeBtn"
                anchors.verticalCenter: parent.verticalCenter
                visible: Globals.selectedCurencyStakePoolData !== null && Globals.selectedCurencyStakePoolData !== undefined
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                iconSize: 24 * Globals.pixelScaleFactor
                icon: "staking"
                iconColor: Colors.blue
                tooltipText: qsTr("Stake pools")
                bgColor: Colors.transactionBG
                bgSelectedColor: Colors.transactionBG
                hoverBGColor: Colors.transactionBG
                onButtonClicked: addressList.openStakePools()
            }

            KtButtonNew {
                id: drep
                objectName: "drepBtn"
                anchors.verticalCenter: parent.verticalCenter
                visible: Globals.selectedCurencydRepsData !== null && Globals.selectedCurencydRepsData !== undefined
                width: 32 * Globals.pixelScaleFactor
                height: 32 * Globals.pixelScaleFactor
                iconSize: 24 * Globals.pixelScaleFactor
                icon: "dreps"
                iconColor: Colors.yellow
                tooltipText: qsTr("DReps")
                bgColor: Colors.transactionBG
                bgSelectedColor: Colors.transactionBG
                hoverBGColor: Colors.transactionBG
                onButtonClicked: Globals.switchView("stakedRepsList")
            }

            Item {
                width: 1 * Globals.pixelScaleFactor
                height: 1
            }

            KtButtonNew {
                objectName: "addWalletBtn"
                anchors.verticalCenter: parent.verticalCenter
                visible: !Globals.isViewOnlyMode && !Globals.currencyIsRemoved
                title: qsTr("Add new wallet")
                iconColor: Colors.buttonText
                bgColor: Colors.buttonBG
                onButtonClicked: addressList.addNewWallet()
            }

            KtButtonNew {
                objectName: "manageWalletsBtn"
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Manage wallets")
                iconColor: Colors.buttonText
                bgColor: Colors.buttonBG
                onButtonClicked: addressList.viewAddressesClicked()
            }
        }

        KtDataView {
            id: dataArea
            objectName: "walletsGrid"
            anchors.top: latestTransactions.bottom
            anchors.topMargin: 22
            anchors.bottom: parent.bottom
            width: 2 * (elementWidth + cellPadding)
            clip: true
            inputModel: filteredWallets
            windowType: KtDataView.DisplayWindowType.KtIconView
            delegateType: KtDataView.UseDelegateType.WalletsView
            elementWidth: 265 * Globals.pixelScaleFactor
            elementHight: 145 * Globals.pixelScaleFactor
            Component.onCompleted: KtTransactions.selectWallets(filteredWallets, true)
        }
    }
}
