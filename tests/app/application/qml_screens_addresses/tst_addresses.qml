import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "AddressListTesting.js" as AT

// The address list inside the real root window over the scripted device: the card grid's sizes, the
// favourite star and its stored key, results of another device or wallet type or with no notice
// held dropped, erasing the last visible wallet, and screenshots in both themes. The outcome alerts
// of renames, erases and reveals for each answer of the device are in tst_emulated_results.qml.
TestCase {
    id: testCase
    name: "AddressList"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function screen() { return AT.screen(screens) }
    function part(name) { return AT.part(screens, name) }
    function proxy() { return part("filteredWallets") }
    function shownPopup(id) { return AT.shownPopup(testCase, id) }

    function dismissPopups() {
        for (var id in Globals.popups) {
            var popup = Globals.popups[id]
            if (popup && popup.state === "Shown") {
                popup.closable = true
                popup.hide(undefined, true)
            }
        }
        UT.waitUntil(testCase, function () {
            for (var id in Globals.popups)
                if (Globals.popups[id] && Globals.popups[id].visible)
                    return false
            return true
        }, 10000, function () { return "popups gone: " + UT.shownPopups() })
    }

    function holdNotice() { AT.holdNotice(testCase) }
    function selectBitcoin() { AT.selectBitcoin(testCase, screens, 1) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        selectBitcoin()
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        if (Globals.activeView !== "wallets" || Globals.selectedWalletType !== KtInfo.WT_bitCoin)
            selectBitcoin()
    }

    function cleanup() {
        dismissPopups()
        Handlers.unclosableSetDataPopup = null
    }

    function test_gridSizes() {
        var grid = part("walletsGrid")
        compare(grid.elementWidth, 265)
        compare(grid.elementHight, 145)
        compare(grid.width, 570)
        compare(screen().width, 570)
        compare(part("addressActions").width, 570)
        compare(grid.windowType, KtDataView.DisplayWindowType.KtIconView)
        compare(grid.delegateType, KtDataView.UseDelegateType.WalletsView)
        compare(proxy().dataFromRow(0, "publicAddress"), "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
    }

    // The star stores the currency's favourite flag under its key and follows the next selection.
    function test_favouriteStar() {
        var star = part("favBtn")
        var key = "programSettings.favoriteCurrencies.BitCoin1"
        var before = star.fav
        star.buttonClicked()
        compare(star.fav, !before)
        compare(Globals.favorite, !before)
        compare(KtSettings.readSetting(key, KtInfo.ST_Bool), !before)
        compare(star.tooltipText, star.fav ? "Remove from favorites" : "Add to favorites")
        verify(Qt.colorEqual(star.iconColor, star.fav ? Colors.yellowBright : Colors.white))
        // Another currency shows its own flag; Bitcoin's comes back with it.
        Globals.selectWallet(KtInfo.WT_ethereum)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        compare(star.fav, Globals.favorite)
        selectBitcoin()
        compare(star.fav, !before)
        star.buttonClicked()
        compare(KtSettings.readSetting(key, KtInfo.ST_Bool), before)
    }

    function emitResult(name, err, device, type) {
        var address = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
        if (name === "walletUserDataSet")
            KtWallets.walletUserDataSet(err, device, type, address, "New name", ({}))
        else if (name === "walletRemoved")
            KtWallets.walletRemoved(err, device, type, address)
        else
            KtWallets.privateKeyDisplayed(err, device, type, address)
    }

    // Results of another device or wallet type, or with no notice held, are dropped; the notice stays.
    function test_foreignResultsDropped_data() {
        return [
            { tag: "rename", signal: "walletUserDataSet" },
            { tag: "erase", signal: "walletRemoved" },
            { tag: "reveal", signal: "privateKeyDisplayed" },
        ]
    }

    function test_foreignResultsDropped(data) {
        emitResult(data.signal, KtInfo.EC_NO_ERROR, Globals.selectedDevice, KtInfo.WT_bitCoin)
        wait(300)
        verify(!Globals.popups["alert"].visible, UT.shownPopups())
        holdNotice()
        var notice = Handlers.unclosableSetDataPopup
        emitResult(data.signal, KtInfo.EC_NO_ERROR, Globals.selectedDevice + 1, KtInfo.WT_bitCoin)
        emitResult(data.signal, KtInfo.EC_NO_ERROR, Globals.selectedDevice, KtInfo.WT_ethereum)
        wait(300)
        compare(Handlers.unclosableSetDataPopup, notice)
        compare(shownPopup("alert").titleText, "Device action required")
        compare(Globals.activeView, "wallets")
    }

    // Renaming shows the notice and hands the name to the wallet's row; the same name answers at once.
    function test_renameToSameName() {
        var name = String(proxy().dataFromRow(0, "userData"))
        screen().setUserData(0, name, false)
        var alert = shownPopup("alert")
        tryCompare(alert, "titleText", "SUCCESS", 10000)
        compare(alert.bodyText, "Wallet info successfully changed.")
        compare(Handlers.unclosableSetDataPopup, null)
    }

    // Erasing the last visible wallet of the selected type: the portfolio, then "Wallet erased".
    function test_eraseLastWallet() {
        Globals.selectWallet(KtInfo.WT_liteCoin)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_liteCoin)
        tryCompare(Globals, "activeView", "wallets")
        tryCompare(proxy(), "updatesDisabled", false)
        compare(proxy().rowCount(), 0)
        holdNotice()
        emitResult("walletRemoved", KtInfo.EC_NO_ERROR, Globals.selectedDevice, KtInfo.WT_liteCoin)
        compare(Globals.activeView, "portfolio")
        var alert = shownPopup("alert")
        tryCompare(alert, "titleText", "Wallet erased")
    }

    // The NFT button of Ethereum: Alt-click asks for the NFTs of every Ethereum address and stays;
    // a plain click opens the NFT view.
    function test_nftButton() {
        screens.unlocked.switchView("portfolio")
        tryVerify(function () {
            Globals.selectWallet(KtInfo.WT_ethereum)
            return Globals.selectedWalletType === KtInfo.WT_ethereum
        }, 20000)
        tryCompare(Globals, "activeView", "wallets")
        var button = part("nftBtn")
        tryVerify(function () { return button.visible }, 5000)
        compare(button.tooltipText, "Manage all " + String(Globals.selectedWalletParentWalletName).toUpperCase() + " NFTs")
        var asked = nftAsks.count()
        UT.holdAlt(testCase, true)
        try {
            button.buttonClicked()
        } finally {
            UT.holdAlt(testCase, false)
        }
        tryVerify(function () { return nftAsks.count() > asked }, 10000, "NFTs asked for")
        compare(Globals.activeView, "wallets")
        button.buttonClicked()
        tryCompare(Globals, "activeView", "NTFs")
        selectBitcoin()
    }

    // A token first shows the INFO alert naming it, its network and the network's ticker; the
    // new-wallet popup for the selected type follows once the alert is closed. A network currency
    // opens the new-wallet popup at once.
    function test_addWalletForToken() {
        var token = -1
        for (var i = 0; i < KtCurrencies.rowCount() && token === -1; ++i) {
            var type = KtCurrencies.dataFromRow(i, "type")
            if (KtCurrencies.dataFromRow(i, "parentType") == KtInfo.WT_ethereum && type != KtInfo.WT_ethereum)
                token = type
        }
        verify(token !== -1, "a token of Ethereum listed")
        screens.unlocked.switchView("portfolio")
        tryVerify(function () { Globals.selectWallet(token); return Globals.selectedWalletType == token }, 20000)
        tryCompare(Globals, "activeView", "wallets")
        verify(Globals.isToken)
        var add = part("addWalletBtn")
        verify(add.visible)
        add.buttonClicked()
        var alert = shownPopup("alert")
        compare(alert.titleText, "INFO")
        var name = KtCurrencies.currencyName(token)
        compare(alert.bodyText, Globals.escapedPlainText(name) + " is a token on "
                + Globals.escapedPlainText(Globals.parentNetwork(KtInfo.WT_ethereum)) + " network. You will create a wallet on the "
                + Globals.escapedPlainText(Globals.parentNetwork(KtInfo.WT_ethereum)) + " network, which is usable for "
                + Globals.escapedPlainText(Globals.selectedWalletParentWalletTicker) + " and all "
                + Globals.escapedPlainText(Globals.parentNetwork(KtInfo.WT_ethereum)) + " tokens.<br>")
        verify(!Globals.popups["newWallet"].visible)
        alert.hide(undefined, false)
        var popup = shownPopup("newWallet")
        compare(popup.query.walletType, token)
        dismissPopups()
        selectBitcoin()
        part("addWalletBtn").buttonClicked()
        compare(shownPopup("newWallet").query.walletType, KtInfo.WT_bitCoin)
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        wait(300)
        UT.shot(testCase, screens.window, "addresses-" + data.theme)
    }
}
