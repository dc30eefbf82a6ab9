import QtQuick
import QtTest
import com.halvern.kettara
import "../qml_wallet_passwords/PasswordTesting.js" as PT

// The amounts the wallet picker hands on, over the scripted device whose Bitcoin wallet holds
// 0.001 BTC (100000 satoshis) on each address: the send dialog gets the available amount less the currency's
// minimum balance, and "0" below it; the exchange offers "0" once the full amount is at or below it.
TestCase {
    id: mainWindow
    name: "WalletSelectAmounts"
    width: 1000
    height: 700
    visible: true
    when: windowShown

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
    PopupPlaceholder { id: send; registryId: "send2" }
    PopupPlaceholder { id: exchange; registryId: "exchangeSelect" }

    KtSortMultiFilterProxyModel {
        id: funded
        sourceModel: KtCurrencies
        multiFilter: { "used": true, "totalAvailableAmount": ">0" }
    }

    function initTestCase() {
        Globals.selectedDevice = 1
        tryVerify(function () { return KtDevices.findById(1) >= 0 }, 20000)
        tryVerify(function () { return funded.rowCount() === 1 }, 30000)
    }

    function cleanup() {
        PT.closeAll(mainWindow, [picker, send, exchange])
        Globals.selectedWalletMinimumBalanceKtValue.number = Globals.zero.number
    }

    function test_amounts_data() {
        return [
            { tag: "send, no minimum", from: "menuSend", under: 0, amount: "available" },
            { tag: "send, less the minimum", from: "menuSend", under: 40000, amount: "less" },
            { tag: "send, below the minimum", from: "menuSend", under: -1, amount: "0" },
            { tag: "send, at the minimum", from: "menuSend", under: "all", amount: "0" },
            { tag: "exchange, above the minimum", from: "menuExchange", under: 40000, amount: "less" },
            { tag: "exchange, at the minimum", from: "menuExchange", under: "all", amount: "0" },
            { tag: "buy, below the minimum", from: "menuBuy", under: -1, amount: "0" },
        ]
    }

    // The wallet's available amount in satoshis, as the wallet list has it now.
    function available() {
        var row = KtWallets.findAddress(KtInfo.WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
        return Number(KtApplication.amountToString(KtWallets.dataFromRow(row, "availableAmount"), 10))
    }

    // The minimum balance is set against the available amount: that much under it ("all": all of it,
    // -1: one satoshi above it).
    function test_amounts(data) {
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        var held = available()
        verify(held > 40000, held)
        var minimum = data.under === "all" ? held : data.under === -1 ? held + 1 : data.under
        Globals.selectedWalletMinimumBalanceKtValue.stringMultiplied = String(minimum)
        Globals.popupGeneric("walletSelect", { "query": { "from": data.from } })
        PT.settled(mainWindow, picker)
        var list = findChild(picker, "walletsList")
        tryVerify(function () { return list.count === 1 && list._entryText(0) === "Savings" }, 10000)
        list.activated(0)
        var target = data.from === "menuSend" ? send : exchange
        tryVerify(function () { return target.state === "Shown" && target.lastConfig !== null }, 10000)
        compare(available(), held)
        var expected = data.amount === "available" ? String(held) : data.amount === "less" ? String(held - 40000) : "0"
        compare(target.lastConfig.queryAmount, expected)
        compare(target.lastConfig.queryAddress, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
        if (data.from === "menuSend") {
            var query = target.lastConfig.query
            compare(query.reason, "Send")
            compare(query.walletAddress, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
            compare(query.destinationAddress, query.walletAddress)
            compare(query.walletName, "Savings")
            compare(query.userData, "Savings")
            compare(query.from, "menuSend")
            compare(query.toCurrency, true)
            compare(query.delegating, false)
        }
    }
}
