import QtQuick
import com.halvern.kettara

// The wallet picker (popup id "walletSelect"): one wallet of the current device among those of one
// wallet type, carried on by the flow named in query.from (the send dialog, the receive popup or the
// exchange offers) or handed back to a confirm callback as (public address, display name, name).
// Hidden wallets, the flagged wallet and wallets without a display name are not offered. With no
// wallet of the type the popup offers to create one and goes on with the new wallet once the
// new-wallet popup has reported it (its reports folded into one by the two timers of the footer).
KtPopup {
    id: popup

    readonly property int walletType: popup.query && popup.query.walletType ? Number(popup.query.walletType)
                                                                            : Globals.selectedWalletType
    readonly property string from: popup.query && popup.query.from ? String(popup.query.from) : ""
    property string selectedWalletName: Globals.selectedWalletName
    property string selectedAddress: ""
    property string selectedUserData: ""
    property var allAddressesRole: undefined
    property var fullAmount: Globals.zero.number
    readonly property bool canBuy: !!Globals.selectedWalletExchangeData && Globals.selectedWalletExchangeData.canBuy === true
    readonly property bool canExchange: !!Globals.selectedWalletExchangeData
                                        && Globals.selectedWalletExchangeData.canExchange === true
                                        && popup.queryAmount !== "0"
    property bool shouldCreateWalletFirst: false
    property bool isWalletSelected: false
    readonly property string _flaggedAddress: Globals.flaggedAddresses && Globals.flaggedAddresses.length > 0
                                              ? String(Globals.flaggedAddresses[0]) : ""
    // The confirm callback of the showing that started the creation road.
    property var _creationCallback: null

    popupWidth: 600

    Component.onCompleted: Globals.popupAvailable("walletSelect", popup)

    onCanBuyChanged: popup.canBuyCheck()
    onCanExchangeChanged: popup.canExchangeCheck()

    function _hasCallback() {
        return typeof popup.confirmCallback === "function"
    }

    function _disable(tooltip) {
        continueButton.disabledTooltip = tooltip
        continueButton.btnDisabled = true
    }
    function _enable() {
        continueButton.disabledTooltip = ""
        continueButton.btnDisabled = false
    }

    function canBuyCheck() {
        if (popup.from !== "menuBuy")
            return
        if (!popup.isWalletSelected) {
            popup._disable("")
        } else if (popup.canBuy) {
            popup._enable()
        } else {
            var text = qsTr("There are no offers available for buying %1.").arg(Globals.selectedWalletTicker)
            warn.text = text
            popup._disable(text)
        }
    }

    function canExchangeCheck() {
        if (popup.from !== "menuExchange")
            return
        if (!popup.isWalletSelected)
            popup._disable("")
        else if (popup.canExchange)
            popup._enable()
        else
            popup._disable(qsTr("You do not have enough %1 in this wallet to use it as a source.").arg(Globals.selectedWalletTicker))
    }

    function prepare() {
        popup.selectedWalletName = ""
        walletsList.resetHint()
        popup.isWalletSelected = false
        Globals.isWalletSelected = false
        popup._disable("")
        popup.selectedWalletName = popup.query && popup.query.walletType
                                   ? Globals.findCurrency(popup.query.walletType).shortName : Globals.selectedWalletTicker
        popup.canBuyCheck()
        popup.canExchangeCheck()
        warn.text = ""
        popup.shouldCreateWalletFirst = false
        warn.color = Colors.red
        walletsList.updateModel()
        walletsList.visible = true
        if (walletsList.numberOfItems() < 1) {
            warn.text = qsTr("You do not have any wallets for storing %1 at the moment. \nClick '%2' to create a new wallet.")
                        .arg(popup.selectedWalletName).arg(continueButton.btnText)
            warn.color = Colors.yellow
            walletsList.visible = false
            popup.shouldCreateWalletFirst = true
            popup._enable()
            return
        }
        walletsList.hint = qsTr("Select wallet")
    }

    function choose(row) {
        if (row < 0)
            return
        var role = function (name) { return filteredWallets.dataFromRow(row, name) }
        popup.isWalletSelected = true
        popup.queryAddress = role("displayName")
        popup.selectedAddress = role("publicAddress")
        popup.selectedWalletName = role("userData")
        currentBalance.number = role("availableAmount")
        popup.allAddressesRole = role("allAddressesRole")
        popup.fullAmount = role("fullAmount")
        if (popup.from === "menuSend" && currentBalance.compare(Globals.zero.number) === 0) {
            var text = qsTr("Amount too low in selected wallet!\nPlease select another wallet or send funds to this wallet first.")
            warn.text = text
            popup._disable(text)
            return
        }
        popup._enable()
        warn.text = ""
        popup.selectedUserData = role("userData")
        popup.canBuyCheck()
        popup.canExchangeCheck()
        popup.continueAction()
    }

    // What the send dialog gets: nothing below the minimum balance.
    function _sendAmount() {
        if (KtApplication.compare256(availableAmountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number) < 0)
            return "0"
        return allowedAmountKtValue.stringMultiplied
    }

    function _exchangeConfig() {
        return {
            "queryAddress": popup.selectedAddress,
            "queryDisplayAddress": popup.queryAddress,
            "contextualHelpUrl": Globals.webHost + "/ktapplink/exchange.html",
            "query": { "userData": popup.selectedWalletName, "forceBuy": popup.from === "menuBuy", "resetAll": true },
            "queryAmount": allowedAmountKtValue.tooLowAmount ? "0" : allowedAmountKtValue.stringMultiplied
        }
    }

    function _sortedAddresses(list) {
        var copy = []
        if (list) {
            var count = list.length !== undefined ? list.length : 0
            for (var i = 0; i < count; ++i)
                copy.push({ "address": list[i].address, "type": list[i].type })
        }
        copy.sort(function (a, b) { return Number(a.type) - Number(b.type) })
        return copy
    }

    function continueAction() {
        if (popup._hasCallback() && !popup.shouldCreateWalletFirst) {
            popup.actionConfirm(popup.selectedAddress, popup.queryAddress, popup.selectedWalletName)
            return
        }
        if (popup.shouldCreateWalletFirst) {
            popup.creationRoad()
            return
        }
        var query = popup.query
        switch (popup.from) {
        case "menuSend":
            var amount = popup._sendAmount()
            popup.hide(function () {
                Globals.popupGeneric("send2", {
                    "query": { "reason": "Send", "userData": popup.selectedUserData, "delegating": false,
                               "walletAddress": popup.selectedAddress, "destinationAddress": popup.selectedAddress,
                               "from": query.from, "toCurrency": true, "walletName": popup.selectedWalletName },
                    "queryAddress": popup.selectedAddress,
                    "queryAmount": amount
                })
            }, true)
            break
        case "menuReceive":
            var receiveQuery = { "originalAddress": popup.queryAddress, "allAddresses": popup._sortedAddresses(popup.allAddressesRole) }
            popup.hide(function () { Globals.popupGeneric("receive", { "query": receiveQuery }) })
            break
        case "menuExchange":
        case "menuBuy":
            var config = popup._exchangeConfig()
            popup.hide(function () { Globals.popupGeneric("exchangeSelect", config) }, true)
            break
        default:
            break
        }
    }

    function creationRoad() {
        popup._creationCallback = popup._hasCallback() ? popup.confirmCallback : null
        var walletType = popup.walletType
        var from = popup.from
        popup.hide(function () {
            Globals.popupNewWallet(false, false, {
                "query": { "walletType": walletType, "from": from },
                "confirmCallback": popup.walletCreated,
                "closeCallback": function () {},
                "contextualHelpUrl": Globals.webHost + "/ktapplink/passwordlength.html"
            })
        }, true)
    }

    // A report of the new-wallet popup: the follow-up runs once, after the last report.
    function walletCreated(address) {
        popup.selectedAddress = address
        popup.queryAddress = address
        popup.shouldCreateWalletFirst = false
        if (popup.from === "menuReceive" && !popup._creationCallback)
            showWindow.input()
        else
            showBuyWindow.input()
    }

    function _afterCreation() {
        var callback = popup._creationCallback
        popup._creationCallback = null
        var address = popup.selectedAddress
        if (callback) {
            var wallet = Globals.findWallet(popup.walletType, address)
            popup.hide(function () {
                if (wallet === -1)
                    callback(address, address, "")
                else
                    callback(wallet.address, wallet.displayName, wallet.name)
            })
            return
        }
        if (popup.from === "menuReceive") {
            popup.hide(function () {
                Globals.popupGeneric("receive", { "query": { "originalAddress": address,
                                                             "allAddresses": [{ "address": address, "type": KtInfo.AT_All }] } })
            })
            return
        }
        var config = popup._exchangeConfig()
        popup.hide(function () { Globals.popupGeneric("exchangeSelect", config) })
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Select wallet")
        inverted: popup.inverted
        onVisibleChanged: {
            if (visible)
                popup.prepare()
        }
    }

    Item {
        id: walletsListHolder
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.8
        height: walletsList.visible ? walletsList.height : 0

        KtComboBoxNew {
            id: walletsList
            objectName: "walletsList"
            width: parent.width
            height: 33
            setting: "wallet"
            inputModel: filteredWallets
            useExistingModel: true
            showString: "displayName"
            showString2: "availableAmount"
            darker: true
            maxHeight: Globals.mainWindow ? Globals.mainWindow.height / 4 : 200
            decoratedString: function (value, row) {
                var userData = filteredWallets.dataFromRow(row, "userData")
                if (userData !== undefined && userData !== null && String(userData) !== "")
                    return String(userData)
                return Globals.decorateAddress(value, false, popup.walletType)
            }
            decoratedString2: function (value) {
                return amt.multipliedToString(amt.multipliedFromMultipliedString(value)) + " "
                       + Globals.findCurrency(popup.walletType).shortName
            }
            onSettingApplied: function (setting, value, row) { popup.choose(row) }
        }
    }

    VorevOvov {
        id: warn
        objectName: "warn"
        anchors.top: walletsList.visible ? walletsListHolder.bottom : title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: walletsListHolder.width
        visible: text !== ""
        pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: Colors.red
    }

    PopupFooter {
        id: formButtons
        popupRoot: popup
        anchors.top: warn.visible ? warn.bottom : (walletsList.visible ? walletsListHolder.bottom : title.bottom)

        Item {
            id: buttonBar
            width: cancelButton.x + cancelButton.width
            height: continueButton.height
            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                btnText: qsTr("Continue")
                iconText: ""
                z: 0
                onClicked: popup.continueAction()
            }
            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: continueButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                z: -1
                onClicked: popup.actionCancel()
            }
        }
    }

    // The list's model, the amounts and the timers of the creation road, outside the card's layout.
    Item {
        KtValueCrypto {
            id: amountKtValue
            number: popup.fullAmount
        }
        KtValueCrypto {
            id: availableAmountKtValue
            number: currentBalance.number
        }
        KtValueCrypto {
            id: allowedAmountKtValue
            objectName: "allowedAmount"
            readonly property bool tooLowAmount: KtApplication.compare256(amountKtValue.number,
                                                                          Globals.selectedWalletMinimumBalanceKtValue.number) < 1
            number: KtApplication.sub256(availableAmountKtValue.number, Globals.selectedWalletMinimumBalanceKtValue.number)
        }

        Debounce {
            id: showWindow
            objectName: "showWindow"
            interval: 1000
            onOutput: popup._afterCreation()
        }
        Debounce {
            id: showBuyWindow
            objectName: "showBuyWindow"
            interval: 3000
            onOutput: popup._afterCreation()
        }
        KtValue {
            id: amt
            multiplier: Globals.selectedWalletMultiplier
            decimals: 4
        }
        KtValue {
            id: currentBalance
            Component.onCompleted: currentBalance.number64 = 0
        }
        KtSortMultiFilterProxyModel {
            id: filteredWallets
            sourceModel: KtWallets
            multiFilter: ({ "walletType": popup.walletType, "hidden": false, "publicAddress": "!=" + popup._flaggedAddress })
            filterCaseSensitivity: Qt.CaseInsensitive
            updatesDisabled: !popup.visible
        }
    }
}
