import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The wallets in the root window over the device emulator: unlocked, Bitcoin picked in the header
// shows the device's two Bitcoin wallets as cards; an address copied as another program reads it;
// a wallet hidden on the device leaves the cards and stays in the full table with its marker, and
// comes back when shown; a rename confirmed on the device, one refused there, and one whose rows
// were re-sorted before the confirmation; a token's send from an Ethereum wallet without funds.
// Screenshots of the cards and of the table with the hidden wallet in both themes.
TestCase {
    id: testCase
    name: "WalletsEndToEnd"
    when: windowShown

    readonly property string firstKey: "3333333333333333333333333333333333333333333333333333333333333333"
    readonly property string secondKey: "4444444444444444444444444444444444444444444444444444444444444444"
    readonly property string etherKey: "5555555555555555555555555555555555555555555555555555555555555555"
    property string firstAddress: ""
    property string secondAddress: ""
    property string etherAddress: ""
    property var screens: null

    Component { id: mainComponent; Main {} }

    function popup(id) { return Globals.popups[id] }

    function shown(id) {
        var p = popup(id)
        UT.waitUntil(testCase, function () { return p && p.visible && p.state === "Shown" && Globals.allowAnyKtButtons },
                     20000, function () { return id + " shown, " + UT.shownPopups() })
        return p
    }

    function dismissPopups() {
        UT.dismissPopups(testCase)
    }

    function addressList() { return UT.ofType(screens.unlocked, "AddressList") }
    function bigList() { return UT.ofType(screens.unlocked, "BigAddressList") }
    function cardsView() { return findChild(addressList(), "walletsGrid") }
    function tableView() { return findChild(bigList(), "walletTable") }
    function cards() { return DV.grid(cardsView()) }
    function rows() { return DV.list(tableView()) }

    // The made entries of a view: cards, or the rows (WalletsListView) of the table.
    function entries(items, asRows) {
        var made = []
        for (var i = 0; i < items.count; ++i) {
            var e = DV.entryAt(items, i)
            if (e)
                made.push(asRows ? e.row : e)
        }
        return made
    }

    function entryFor(items, asRows, address) {
        var list = entries(items, asRows)
        for (var i = 0; i < list.length; ++i)
            if (list[i].publicAddress === address)
                return list[i]
        return null
    }

    function cardCount(count) {
        tryVerify(function () { return cards().count === count && entries(cards(), false).length === count }, 20000,
                  "cards: " + cards().count)
    }

    // The wallet menu entry of a card or row, made at the menu's first opening.
    function menuEntry(entry, name) {
        var menu = findChild(entry, "sub")
        menu.makeEntries()
        var list = menu.entryList
        for (var i = 0; i < list.length; ++i)
            if (list[i] && list[i].objectName === name)
                return list[i]
        return null
    }

    function typeName(name) {
        var p = shown("editWalletUserData")
        findChild(p, "toField").value = name
        p.update()
    }

    function userData(address) {
        return KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, address), "userData")
    }

    // The window in both themes at 1920 x 1080 and 1366 x 768; it stays at 1920 x 1080.
    function shotSizes(name) {
        var sizes = [[1366, 768], [1920, 1080]]
        for (var i = 0; i < sizes.length; ++i) {
            UT.resizeWindow(testCase, screens.window, sizes[i][0], sizes[i][1])
            DV.shotBothThemes(testCase, screens.window.contentItem, name + "-" + sizes[i][0])
        }
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        firstAddress = emulator.run("wallet BitCoin1 " + firstKey)
        secondAddress = emulator.run("wallet BitCoin1 " + secondKey)
        etherAddress = emulator.run("wallet Ethereum " + etherKey)
        verify(firstAddress.indexOf("error") !== 0, firstAddress)
        verify(secondAddress.indexOf("error") !== 0, secondAddress)
        verify(etherAddress.indexOf("error") !== 0, etherAddress)
        compare(emulator.run("pin 1234"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        screens.locked.inputArea.value = "1234"
        screens.locked.pass = "1234"
        screens.locked.unlockAction()
        tryCompare(Globals, "isLocaked", false, 20000)
        tryVerify(function () { return !screens.locked.visible && screens.unlocked.visible }, 10000)
        dismissPopups()
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, firstAddress) >= 0
                                       && KtWallets.findAddress(KtInfo.WT_bitCoin, secondAddress) >= 0 }, 20000)
        firstAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, firstAddress), "publicAddress")
        secondAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, secondAddress), "publicAddress")
    }

    function cleanupTestCase() {
        emulator.run("auto -1")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        compare(emulator.run("ask 0C off"), "ok")
        compare(emulator.run("ask 0F off"), "ok")
        compare(emulator.run("auto 1"), "ok")
    }

    function cleanup() {
        tryVerify(function () { return Handlers.unclosableSetDataPopup === null }, 30000)
        dismissPopups()
    }

    // Bitcoin from the header: the wallet view with the device's two Bitcoin wallets as cards.
    function test_a_bitcoinCards() {
        var icons = findChild(screens.unlocked, "cryptoIcons")
        var bitcoinIcon = function () {
            for (var i = 0; i < icons.count; ++i) {
                var item = icons.itemAtIndex(i)
                if (item && item.itemWalletType === KtInfo.WT_bitCoin)
                    return item
            }
            return null
        }
        // It comes once the device's Bitcoin wallets are in.
        tryVerify(function () { return bitcoinIcon() !== null }, 20000, "the header's Bitcoin icon")
        var icon = bitcoinIcon()
        verify(quickFrames.next(icon, 5000))
        mouseClick(icon)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_bitCoin, 5000)
        tryCompare(Globals, "activeView", "wallets", 5000)
        cardCount(2)
        verify(entryFor(cards(), false, firstAddress) !== null && entryFor(cards(), false, secondAddress) !== null)
        // Two a row.
        var made = entries(cards(), false)
        compare(made[0].parent.parent.y, made[1].parent.parent.y)
        shotSizes("wallets-cards")
    }

    // The card's address copied: another program reads the displayed address.
    function test_b_copy() {
        var card = entryFor(cards(), false, firstAddress)
        mouseClick(findChild(card, "addressCopyToClipboardMouseArea1"))
        tryVerify(function () { return desktopPeers.readClipboard() === Globals.decorateAddress(card.displayName) }, 10000,
                  "clipboard: " + desktopPeers.readClipboard())
    }

    // Hidden on the device: one card; the full table keeps the wallet with its red marker; shown
    // again from the table: two cards.
    function test_c_hideAndShow() {
        var card = entryFor(cards(), false, secondAddress)
        menuEntry(card, "hideWallet").activated()
        var confirm = shown("confirm")
        confirm.actionConfirm(confirm.query)
        cardCount(1)
        compare(entries(cards(), false)[0].publicAddress, firstAddress)
        Globals.switchView("addresses")
        tryVerify(function () { return rows().count === 2 && entries(rows(), true).length === 2 }, 20000)
        var row = entryFor(rows(), true, secondAddress)
        var marker = findChild(row, "isHid")
        verify(row.isHidden && marker.visible)
        verify(Qt.colorEqual(marker.color, Colors.red))
        verify(!findChild(entryFor(rows(), true, firstAddress), "isHid").visible)
        shotSizes("wallets-table-hidden")
        menuEntry(row, "hideWallet").activated()
        tryVerify(function () { return !row.isHidden }, 20000)
        Globals.switchView("wallets")
        cardCount(2)
    }

    // Renamed from the card: the notice until the device answers, then the outcome; the device
    // shows the new name; a refusal there keeps the old one.
    function test_d_rename_data() {
        return [
            { tag: "confirmed", answer: "confirm", name: "Cold storage", title: "SUCCESS", text: "Wallet info successfully changed." },
            { tag: "refused", answer: "refuse 9E01", name: "Never", title: "ERROR", text: "You cancelled the action on your device." },
        ]
    }

    function test_d_rename(data) {
        compare(emulator.run("auto -1"), "ok")
        compare(emulator.run("ask 0C on"), "ok")
        var before = userData(firstAddress)
        var card = entryFor(cards(), false, firstAddress)
        menuEntry(card, "renameWallet").activated()
        typeName(data.name)
        var notice = shown("alert")
        compare(notice.titleText, "Device action required")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run(data.answer), "ok")
        UT.waitUntil(testCase, function () { return notice.visible && notice.titleText === data.title },
                     20000, function () { return UT.shownPopups() })
        compare(notice.bodyText, data.text)
        if (data.tag === "confirmed") {
            tryVerify(function () { return userData(firstAddress) === data.name }, 10000)
        } else {
            compare(userData(firstAddress), before)
        }
    }

    // The table re-sorted between the click and the confirmation: the clicked wallet is renamed.
    function test_e_renameAfterResort() {
        compare(emulator.run("auto -1"), "ok")
        compare(emulator.run("ask 0C on"), "ok")
        Globals.switchView("addresses")
        tryVerify(function () { return entries(rows(), true).length === 2 }, 20000)
        var clicked = entries(rows(), true)[0]
        var address = clicked.publicAddress
        var other = address === firstAddress ? secondAddress : firstAddress
        var otherName = userData(other)
        menuEntry(clicked, "renameWallet").activated()
        // The first row is now the other wallet.
        tableView().inputModel.sortRoles = ["publicAddress"]
        tableView().inputModel.sortOrders = [address > other ? Qt.AscendingOrder : Qt.DescendingOrder]
        tryVerify(function () { return tableView().inputModel.dataFromRow(0, "publicAddress") === other }, 5000)
        typeName("Moved")
        compare(shown("alert").titleText, "Device action required")
        compare(emulator.run("wait 1 20000"), "ok")
        compare(emulator.run("confirm"), "ok")
        tryVerify(function () { return userData(address) === "Moved" }, 20000)
        compare(userData(other), otherName)
        Globals.switchView("wallets")
    }

    // An ERC-20 token shown: its card at the Ethereum wallet's address; the Ethereum wallet holds
    // nothing (the fixture backend reports no balance), so the token's send gives the
    // unfunded-parent alert and no send dialog.
    function test_f_tokenOfEmptyWallet() {
        var token = -1
        var newEnabled = KtCurrencies.roleForName("newEnabled")
        for (var row = 0; row < KtCurrencies.rowCount() && token === -1; ++row) {
            if (KtCurrencies.dataFromRow(row, "customType") === KtInfo.CCT_Erc20
                    && KtCurrencies.dataFromRow(row, "parentType") === KtInfo.WT_ethereum) {
                verify(KtCurrencies.setData(KtCurrencies.index(row, 0), true, newEnabled))
                token = KtCurrencies.dataFromRow(row, "type")
            }
        }
        verify(token !== -1)
        KtCurrencies.applyNewEnabled()
        tryVerify(function () { return KtWallets.findAddress(token, etherAddress) >= 0 }, 30000, "the token's wallet")
        var parentRow = KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress)
        // The backend gives the Ethereum wallet no funds: its available amount is zero.
        compare(KtApplication.compare256(KtWallets.dataFromRow(parentRow, "availableAmount"), Globals.zero.number), 0)
        Globals.selectWallet(token)
        tryCompare(Globals, "selectedWalletType", token, 5000)
        dismissPopups()
        Globals.switchView("wallets")
        tryVerify(function () { return entries(cards(), false).length === 1 }, 20000, "the token's card")
        entries(cards(), false)[0].walletClicked("send")
        var alert = shown("alert")
        compare(alert.titleText, "Error")
        verify(alert.bodyText.indexOf("does not contain enough funds to send this token") > 0, alert.bodyText)
        verify(!popup("send2").visible)
    }
}
