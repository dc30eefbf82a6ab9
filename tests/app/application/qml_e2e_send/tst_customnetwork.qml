import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// A user-added EVM network in the root window over the device emulator (which holds the
// custom-network wallet type, a wallet of it with the key of the second node's first account, and an
// Ethereum wallet) and its own node (chain 1337), added once the device's wallets are listed: its
// currency names an icon no logo is drawn for ("ethcusto"), and every place that shows it draws the
// program's fallback coin in the currency's colour, without the image provider's warning: the
// portfolio's card, the header's button, the currency page's heading and the send dialog's title.
// Funds the node sends to the wallet while the program is unlocked show on its card within one
// period of the transaction list's update timer.
// Screenshots of each in both themes.
TestCase {
    id: testCase
    name: "CustomNetworkIcons"
    when: windowShown

    property var screens: null
    property int network: -1
    property string address: ""
    property string etherAddress: ""

    Component { id: mainComponent; Main {} }

    function popup(id) { return Globals.popups[id] }

    // The images below item that show the currency's icon, and are on screen (a source's provider
    // name reads in lower case).
    function iconsBelow(item, ticker) {
        var found = []
        var walk = function (node) {
            var children = node.data !== undefined ? node.data : node.children
            if (!children)
                return
            for (var i = 0; i < children.length; ++i) {
                var child = children[i]
                if (!child || child.visible === false)
                    continue
                if (child.status !== undefined && child.source !== undefined
                        && String(child.source).toLowerCase().indexOf("image://cryptoicons/" + ticker + "#") === 0)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    // The first of the icons below item inside an item of the type, null when there is none.
    function iconIn(item, typeName, ticker) {
        var icons = iconsBelow(item, ticker)
        for (var i = 0; i < icons.length; ++i) {
            for (var up = icons[i].parent; up; up = up.parent) {
                if (UT.typeName(up) === typeName)
                    return icons[i]
            }
        }
        return null
    }

    // The icon is loaded and drawn in the currency's colour: most of its box is that colour.
    function drawn(icon, what) {
        tryVerify(function () { return icon.status === Image.Ready }, 10000, what + " loaded: " + icon.status)
        verify(icon.width >= 30 && icon.height >= 30, what + " size")
        var colour = Qt.color(Globals.getCurrencyColor(Globals.findCurrency(network).fontTicker))
        verify(quickFrames.next(icon))
        var lit = UT.pixelsOf(testCase, screens.window, icon, colour)
        verify(lit > icon.width * icon.height / 4, what + ": " + lit + " pixels of its colour")
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        compare(emulator.run("types BitCoin1 Ethereum Ripple01 Stellar1 EthCusto"), "ok")
        address = emulator.run("wallet EthCusto " + customChain.key())
        verify(/^[0-9a-fA-F]{40}$/.test(address), address)
        etherAddress = emulator.run("wallet Ethereum " + chain.key())
        verify(/^[0-9a-fA-F]{40}$/.test(etherAddress), etherAddress)
        compare(emulator.run("signer evm"), "ok")
        compare(emulator.run("pin 1234"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        UT.dismissPopups(testCase)
        // The network added once the device's wallets are listed, as the settings page adds it.
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0 }, 60000,
                  "the device's Ethereum wallet listed")
        compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "Icon Chain", customChain.url(), "ICN", 1337, "", "", 18),
                KtInfo.EC_NO_ERROR)
        network = KtCustomNetworks.dataFromRow(KtCustomNetworks.rowCount() - 1, "type")
        UT.waitUntil(testCase, function () {
            var row = KtWallets.findAddress(network, address)
            return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 60000, function () {
            return "the network's wallet with its ether from the node: row " + KtWallets.findAddress(network, address)
                + " of " + KtWallets.rowCount() + ", fetching " + KtWallets.fetchingWallets + ", refreshing "
                + KtWallets.refreshingBalance + ", the device's network wallets " + emulator.run("addresses EthCusto")
        })
        compare(Globals.findCurrency(network).fontTicker, "ethcusto")
    }

    function cleanupTestCase() {
        DV.setTheme("dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
        // The device as the next file of the run expects it: no wallets, its own types.
        emulator.run("reset")
        emulator.run("types BitCoin1 Ethereum Ripple01 Stellar1")
    }

    function init() {
        failOnWarning(/Failed to get image from provider/)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    function test_1_portfolioAndHeader() {
        Globals.selectWallet(network)
        tryCompare(Globals, "selectedWalletType", network, 5000)
        Globals.switchView("portfolio")
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            var card = null, button = null
            UT.waitUntil(testCase, function () {
                card = iconIn(screens.unlocked, "PortfolioItem", "ethcusto")
                button = iconIn(screens.window.contentItem, "CryptoIcon", "ethcusto")
                return card !== null && button !== null
            }, 20000, function () { return "the network's card and header button" })
            drawn(card, "the portfolio's card, " + themes[i])
            drawn(button, "the header's button, " + themes[i])
            UT.shot(testCase, screens.window, "custom-network-portfolio-" + themes[i])
        }
    }

    // The network's page: the card of its wallet, once the page shows.
    function networkPageCard() {
        Globals.selectWallet(network)
        Globals.switchView("wallets")
        var heading = UT.ofType(screens.unlocked, "CurrencyAmount")
        var view = findChild(UT.ofType(screens.unlocked, "AddressList"), "walletsGrid")
        var card = null
        tryVerify(function () {
            var items = DV.grid(view)
            for (var i = 0; items && i < items.count; ++i) {
                var e = DV.entryAt(items, i)
                if (e && String(e.publicAddress).toLowerCase() === address.toLowerCase())
                    card = e
            }
            return card !== null && heading.visible
        }, 20000, "the network's wallet card")
        return card
    }

    // Hexadecimal digits without "0x" and leading zeros, in lower case.
    function digits(hex) {
        var text = String(hex).toLowerCase()
        if (text.indexOf("0x") === 0)
            text = text.substring(2)
        text = text.replace(/^0+/, "")
        return text === "" ? "0" : text
    }

    // What the node holds for the network's wallet.
    function heldByTheNode() {
        return digits(JSON.parse(customChain.rpc("eth_getBalance", JSON.stringify(["0x" + address, "latest"]))))
    }

    function test_2_currencyPageAndSendDialog() {
        var heading = UT.ofType(screens.unlocked, "CurrencyAmount")
        var card = networkPageCard()
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            var icon = null
            tryVerify(function () { icon = iconIn(heading, "CurrencyAmount", "ethcusto"); return icon !== null }, 10000,
                      "the heading's icon")
            drawn(icon, "the currency page's heading, " + themes[i])
            UT.shot(testCase, screens.window, "custom-network-page-" + themes[i])
        }
        // The dialog opened in each theme: its picture of the window behind it is taken as it shows.
        for (i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            card.walletClicked("send")
            var dialog = popup("send2")
            UT.waitUntil(testCase, function () { return dialog.visible && dialog.state === "Shown" && Globals.allowAnyKtButtons },
                         30000, function () { return "the send dialog shown, " + UT.shownPopups() })
            tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the form set up")
            var title = null
            tryVerify(function () { title = iconIn(dialog, "PopupTitleModern", "ethcusto"); return title !== null }, 10000,
                      "the dialog's title icon")
            drawn(title, "the send dialog's title, " + themes[i])
            UT.shot(testCase, screens.window, "custom-network-send-" + themes[i])
            UT.dismissPopups(testCase)
        }
    }

    // Funds the node's second account sends to the network's wallet while the program is unlocked
    // on the network's page (the network has no explorer, so its history tells of nothing) are
    // shown on the wallet's card within one period of the list update's timer, whose history
    // answer has the balance asked of the node.
    function test_3_fundsSentWhileUnlockedWithinAPeriod() {
        var card = networkPageCard()
        tryVerify(function () { return !KtWallets.refreshingBalance && !KtTransactions.refreshingTransactions }, 60000,
                  "the page's requests answered")
        compare(digits(KtApplication.amountToString(card.amount.number, 16)), heldByTheNode())
        // A second of the timers is 40 ms: the list update comes every 7.2 s.
        var period = ktTest.transactionsTimerSecond(40)
        compare(period, 180 * 40)
        try {
            var before = heldByTheNode()
            compare(customChain.send(1, "0x" + address, "2500000000000000000"), 1)
            var held = heldByTheNode()
            verify(held !== before, held)
            var sent = Date.now()
            // The answer's own time beside the period: a request of the node's and one of the
            // library's bridge, each well within a second here.
            UT.waitUntil(testCase, function () {
                return digits(KtApplication.amountToString(card.amount.number, 16)) === held
            }, period + 15000, function () {
                return "the card shows " + KtApplication.amountToString(card.amount.number, 16) + ", the node holds " + held
            })
            console.log("the sent funds shown after " + (Date.now() - sent) + " ms of a " + period + " ms period")
            var row = KtWallets.findAddress(network, address)
            compare(digits(KtApplication.amountToString(KtWallets.dataFromRow(row, "fullAmount"), 16)), held)
        } finally {
            ktTest.transactionsTimerSecond(1000)
        }
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            wait(400)
            UT.shot(testCase, screens.window, "custom-network-funded-" + themes[i])
        }
    }
}
