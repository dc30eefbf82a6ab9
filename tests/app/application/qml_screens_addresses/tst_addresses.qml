import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The address list inside the real root window over the scripted device: the card grid's sizes, the
// favourite star and its stored key, the outcome alerts of renames, erases and reveals for each kind
// of answer, results of another device or wallet type or with no notice held dropped, the slot empty
// after each, erasing the last visible wallet, and screenshots in both themes.
TestCase {
    id: testCase
    name: "AddressList"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function screen() { return UT.ofType(screens.unlocked, "AddressList") }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return part("filteredWallets") }

    function shownPopup(id) {
        var popup = Globals.popups[id]
        UT.waitUntil(testCase, function () { return popup && popup.visible && popup.state === "Shown" },
                     10000, function () { return id + " shown, " + UT.shownPopups() })
        return popup
    }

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

    // The "Device action required" notice a device action holds while it runs.
    function holdNotice() {
        Handlers.unclosableSetDataPopup = Globals.popupAlert({ "inverted": true, "closable": false,
                                                               "titleText": "Device action required",
                                                               "bodyText": "Confirm on your Kettara" })
        verify(Handlers.unclosableSetDataPopup)
        tryCompare(shownPopup("alert"), "titleText", "Device action required")
    }

    function selectBitcoin() {
        screens.unlocked.switchView("portfolio")
        // (Selected once the device's currencies are listed.)
        tryVerify(function () {
            Globals.selectWallet(KtInfo.WT_bitCoin)
            return Globals.selectedWalletType === KtInfo.WT_bitCoin
        }, 20000)
        tryCompare(Globals, "activeView", "wallets")
        tryVerify(function () { return proxy().rowCount() === 1 }, 20000)
    }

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

    // Each result with each kind of answer gives its alert; the slot is empty after it.
    function test_results_data() {
        var cancelled = "You cancelled the action on your device."
        return [
            { tag: "rename ok", signal: "walletUserDataSet", err: KtInfo.EC_NO_ERROR,
              title: "SUCCESS", text: "Wallet info successfully changed." },
            { tag: "rename refused", signal: "walletUserDataSet", err: KtInfo.EC_USER_CANCELLED_AUTH,
              title: "ERROR", text: cancelled },
            { tag: "erase ok", signal: "walletRemoved", err: KtInfo.EC_NO_ERROR,
              title: "Wallet erased", text: "The wallet was successfully erased" },
            { tag: "erase refused", signal: "walletRemoved", err: KtInfo.EC_USER_CANCELLED_AUTH,
              title: "Erase failed", text: cancelled },
            { tag: "reveal ok", signal: "privateKeyDisplayed", err: KtInfo.EC_NO_ERROR,
              title: "Reveal success", text: "The wallet private key was revealed successfully. The wallet is now marked as unsecure." },
            { tag: "reveal refused", signal: "privateKeyDisplayed", err: KtInfo.EC_USER_CANCELLED_AUTH,
              title: "Reveal failed", text: cancelled },
            { tag: "reveal not supported", signal: "privateKeyDisplayed", err: KtInfo.EC_INS_NOT_SUPPORTED,
              title: "Reveal failed", text: "Cannot reveal private key, please read the support article <a href=\""
                                            + Globals.webHost + "/ktapplink/privatekey.html\">here</a> for more information." },
        ]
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

    function test_results(data) {
        holdNotice()
        var notice = Handlers.unclosableSetDataPopup
        emitResult(data.signal, data.err, Globals.selectedDevice, KtInfo.WT_bitCoin)
        compare(Handlers.unclosableSetDataPopup, null)
        var alert = shownPopup("alert")
        tryCompare(alert, "titleText", data.title)
        compare(alert.bodyText, data.text)
        if (data.signal === "walletRemoved")
            compare(screen().err, data.err)
        // One wallet still listed: the view stays.
        compare(Globals.activeView, "wallets")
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
