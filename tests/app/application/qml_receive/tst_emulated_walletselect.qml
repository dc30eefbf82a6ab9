import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_wallet_passwords/PasswordTesting.js" as PT
import "ReceiveTesting.js" as RT

// The wallet picker over the device emulator: hidden wallets and the flagged wallet left out, the
// roads of each caller (the receive popup with the wallet's forms in address-type order, the send
// dialog and the exchange offers as recording stand-ins), an empty wallet refused for sending,
// query.walletType 0 counting as absent, a choice handed to a confirm callback, the creation offer
// for a currency without wallets and its two reports folded into one follow-up, with and without a
// confirm callback, and its screenshots.
TestCase {
    id: mainWindow
    name: "WalletSelectPopup"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    property string savedTheme: ""
    property int deviceId: -1
    property alias pinSpy: pinSpy

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        Item {
            id: fakeRootScaler
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Colors.bg }
        }
    }

    PopupWalletSelect { id: picker }
    PopupReceive { id: receive; property int shown: 0; onFullyShown: ++shown }
    PopupPlaceholder { id: send; registryId: "send2" }
    PopupPlaceholder { id: exchange; registryId: "exchangeSelect" }
    PopupPlaceholder { id: newWallet; registryId: "newWallet" }
    PopupAlertGeneric { id: alert }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: createdSpy; target: KtWallets; signalName: "walletCreated" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        deviceId = PT.unlock(mainWindow, "1234")
        PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, receiveWallets.flagged)
        PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, receiveWallets.hidden)
        PT.listedAddress(mainWindow, KtInfo.WT_ethereum, receiveWallets.ethereum)
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_ripple) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        Globals.selectedWalletMinimumBalanceKtValue.number = Globals.zero.number
        receive.shown = 0
    }

    function cleanup() {
        PT.closeAll(mainWindow, [picker, receive, send, exchange, newWallet, alert])
    }

    function list() { return findChild(picker, "walletsList") }
    function warn() { return findChild(picker, "warn") }
    function continueButton() { return findChild(picker, "continueButton") }

    function open(query, extra) {
        var config = { "query": query }
        for (var key in extra)
            config[key] = extra[key]
        Globals.popupGeneric("walletSelect", config)
        PT.settled(mainWindow, picker)
    }

    // The entries the list offers, as it shows them.
    function entries() {
        var shown = []
        for (var i = 0; i < list().count; ++i)
            shown.push(list()._entryText(i))
        return shown
    }

    // Chooses the entry shown with that text, as a click on it does.
    function choose(text) {
        tryVerify(function () { return entries().indexOf(text) >= 0 }, 10000, "entries " + JSON.stringify(entries()))
        list().activated(entries().indexOf(text))
    }

    // Hidden, flagged and other currencies' wallets are not offered, though the device holds them.
    function test_listed() {
        open({ "from": "menuReceive" })
        compare(picker.walletType, KtInfo.WT_bitCoin)
        tryCompare(list(), "count", 1, 10000)
        compare(entries(), ["Savings"])
        compare(list().hint, "Select wallet")
        verify(continueButton().btnDisabled)
        compare(warn().text, "")
        verify(!Globals.isWalletSelected)
    }

    function test_walletTypeZeroIsAbsent_data() {
        return [
            { tag: "zero", query: { "walletType": 0, "from": "menuReceive" } },
            { tag: "absent", query: { "from": "menuReceive" } },
        ]
    }

    // 0 (Bitcoin) counts as no type: the selected currency's wallets and ticker.
    function test_walletTypeZeroIsAbsent(data) {
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        open(data.query)
        compare(picker.walletType, KtInfo.WT_ethereum)
        compare(picker.selectedWalletName, "ETH")
        tryCompare(list(), "count", 1, 10000)
        compare(entries(), ["Main"])
    }

    function test_routes_data() {
        return [
            { tag: "receive", from: "menuReceive", opens: "receive" },
            { tag: "exchange", from: "menuExchange", opens: "exchangeSelect", forceBuy: false },
            { tag: "buy", from: "menuBuy", opens: "exchangeSelect", forceBuy: true },
            { tag: "send, empty wallet", from: "menuSend", opens: "" },
            { tag: "no road", from: "", opens: "" },
        ]
    }

    // A choice goes on by `from`; an empty wallet is refused for sending and the picker stays.
    function test_routes(data) {
        open({ "from": data.from, "delegating": false, "returnAfterSelection": true, "curWasSelected": true })
        choose("Savings")
        var row = KtWallets.findAddress(KtInfo.WT_bitCoin, receiveWallets.bitcoin)
        var displayName = KtWallets.dataFromRow(row, "displayName")
        var publicAddress = KtWallets.dataFromRow(row, "publicAddress")
        if (data.opens === "receive") {
            PT.settled(mainWindow, receive)
            verify(!picker.visible)
            compare(receive.query.originalAddress, displayName)
            var forms = receive.query.allAddresses
            compare(forms.length, 3)
            var types = forms.map(function (f) { return Number(f.type) })
            compare(types, types.slice().sort(function (a, b) { return a - b }))
            verify(forms.some(function (f) { return f.address === publicAddress }))
        } else if (data.opens === "exchangeSelect") {
            tryVerify(function () { return exchange.lastConfig !== null && exchange.state === "Shown" }, 10000)
            var config = exchange.lastConfig
            compare(config.queryAddress, publicAddress)
            compare(config.queryDisplayAddress, displayName)
            compare(config.query.forceBuy, data.forceBuy)
            compare(config.query.resetAll, true)
            compare(config.query.userData, "Savings")
            // An empty wallet is at the minimum: no amount to exchange.
            compare(config.queryAmount, "0")
            verify(config.contextualHelpUrl.indexOf("/ktapplink/exchange.html") > 0)
        } else {
            wait(600)
            verify(picker.visible)
            compare(picker.state, "Shown")
            compare(send.state, "Hidden")
            if (data.from === "menuSend") {
                var text = "Amount too low in selected wallet!\nPlease select another wallet or send funds to this wallet first."
                compare(warn().text, text)
                verify(continueButton().btnDisabled)
                compare(continueButton().disabledTooltip, text)
            } else {
                verify(!continueButton().btnDisabled)
            }
        }
    }

    // With a confirm callback the choice comes back as (public address, display name, name).
    function test_callback() {
        var got = []
        open({ "walletType": KtInfo.WT_ethereum, "from": "menuDReps" },
             { "confirmCallback": function (a, b, c) { got.push([a, b, c]) } })
        compare(picker.selectedWalletName, "ETH")
        choose("Main")
        tryCompare(got, "length", 1, 10000)
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, receiveWallets.ethereum)
        compare(got[0], [KtWallets.dataFromRow(row, "publicAddress"), KtWallets.dataFromRow(row, "displayName"), "Main"])
        PT.gone(mainWindow, picker)
    }

    // A currency without wallets: the offer to create one, Continue opens the new-wallet popup with
    // just the type and the flow, and its reports fold into one follow-up.
    function creationOffer(walletType, ticker, from, extra) {
        open({ "walletType": walletType, "from": from }, extra)
        verify(!list().visible)
        compare(warn().text, "You do not have any wallets for storing " + ticker + " at the moment. \nClick 'Continue' to create a new wallet.")
        verify(Qt.colorEqual(warn().color, Colors.yellow))
        verify(picker.shouldCreateWalletFirst)
        verify(!continueButton().btnDisabled)
        if (walletType === KtInfo.WT_ripple)
            RT.shootBoth(mainWindow, picker, "walletselect-create")
        mouseClick(continueButton(), 20, continueButton().height / 2)
        tryVerify(function () { return newWallet.state === "Shown" }, 10000)
        compare(JSON.stringify(newWallet.lastConfig.query), JSON.stringify({ "walletType": walletType, "from": from }))
        verify(newWallet.lastConfig.contextualHelpUrl.indexOf("/ktapplink/passwordlength.html") > 0)
        var report = newWallet.lastConfig.confirmCallback
        newWallet.hide(undefined, true)
        PT.gone(mainWindow, newWallet)
        // A wallet made on the device for the report.
        createdSpy.clear()
        KtWallets.createWallet(walletType, "", "Fresh" + from, {}, "receive-test-" + from, "")
        tryCompare(createdSpy, "count", 1, 30000)
        compare(createdSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        var address = createdSpy.signalArguments[0][3]
        PT.listedAddress(mainWindow, walletType, address)
        return { "report": report, "address": address }
    }

    function test_creationFolds() {
        var made = creationOffer(KtInfo.WT_ripple, "XRP", "menuReceive", {})
        made.report(made.address)
        wait(300)
        made.report(made.address)
        var second = Date.now()
        PT.settled(mainWindow, receive)
        // Not before the fold timer's second after the last report.
        verify(Date.now() - second >= 950, Date.now() - second)
        compare(receive.query.originalAddress, made.address)
        compare(JSON.stringify(receive.query.allAddresses), JSON.stringify([{ "address": made.address, "type": KtInfo.AT_All }]))
        wait(1500)
        compare(receive.shown, 1)
    }

    // Left open by the callers: Continue creates, and the new wallet reaches the callback.
    function test_creationWithCallback() {
        var got = []
        var made = creationOffer(KtInfo.WT_stellar, "XLM", "menuDReps", { "confirmCallback": function (a, b, c) { got.push([a, b, c]) } })
        made.report(made.address)
        made.report(made.address)
        tryCompare(got, "length", 1, 10000)
        var row = KtWallets.findAddress(KtInfo.WT_stellar, made.address)
        compare(got[0], [KtWallets.dataFromRow(row, "publicAddress"), KtWallets.dataFromRow(row, "displayName"),
                         KtWallets.dataFromRow(row, "userData")])
        compare(got[0][2], "FreshmenuDReps")
        wait(3500)
        compare(got.length, 1)
        compare(exchange.state, "Hidden")
    }

    function test_screenshots() {
        open({ "from": "menuReceive" })
        compare(picker.contentRect.width, 600)
        RT.shootBoth(mainWindow, picker, "walletselect-list", function () {
            mouseClick(list(), list().width / 2, list().height / 2)
            tryVerify(function () { return list().popup.opened }, 5000)
        })
        keyClick(Qt.Key_Escape)
    }
}
