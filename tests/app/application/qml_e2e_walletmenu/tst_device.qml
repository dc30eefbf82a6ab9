import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../walletmenu"

// The wallet menu's device actions in the root window over the device emulator, the password typed
// into the password prompt: verification right and wrong (one alert each, another screen's check
// not answered), revealing the private key (success marks the wallet unsecure, an unsupported
// command gives the help link), erasing (two warnings on Ethereum, one on Bitcoin, cancel, erased),
// message signing (firmware 3.1.0 needed, the hex signature recovered by ethers, Base64 for
// Bitcoin), token detection against the fixture backend (found tokens split by support, none
// found) and hiding refused by the device. No typed password reaches the debug log or the settings.
TestCase {
    id: testCase
    name: "WalletMenuDevice"
    when: windowShown

    readonly property string etherKey: "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318"
    readonly property string bitcoinKey: "1111111111111111111111111111111111111111111111111111111111111111"
    readonly property string quietKey: "2222222222222222222222222222222222222222222222222222222222222222"
    property string quietAddress: ""
    readonly property string password: "Menu-pass-7731"
    property string etherAddress: ""
    property string bitcoinAddress: ""
    property var screens: null
    property var host: null
    property string savedTheme: ""

    Component { id: mainComponent; Main {} }

    Component { id: hostComponent; WalletMenuHost {} }

    SignalSpy { id: checkedSpy; target: KtWallets; signalName: "passwordChecked" }
    SignalSpy { id: erasingSpy; signalName: "erasing" }
    SignalSpy { id: missingSpy; target: KtCurrencies; signalName: "missingTokensChanged" }

    function entry(name) {
        host.menu.makeEntries()
        var list = host.menu.entryList
        for (var i = 0; i < list.length; ++i) {
            if (list[i] && list[i].objectName === name)
                return list[i]
        }
        return null
    }

    function popup(id) { return Globals.popups[id] }

    function shown(id) {
        var p = popup(id)
        UT.waitUntil(testCase, function () { return p && p.visible && p.state === "Shown" && Globals.allowAnyKtButtons },
                     20000, function () { return id + " shown, " + UT.shownPopups() })
        return p
    }

    function gone(id) {
        UT.waitUntil(testCase, function () { return !popup(id).visible },
                     20000, function () { return id + " hidden, " + UT.shownPopups() })
    }

    // Types the password into the prompt as a user does and confirms with Enter.
    function typePassword(text) {
        var prompt = shown("password")
        var field = findChild(prompt, "inputArea")
        verify(field)
        screens.window.requestActivate()
        tryVerify(function () {
            var item = screens.window.activeFocusItem
            while (item && item !== field)
                item = item.parent
            return item === field
        }, 5000, "the keyboard is at " + screens.window.activeFocusItem)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.value.length, text.length)
        keyClick(Qt.Key_Return)
        gone("password")
    }

    // Confirms a timed confirmation once its button can be pressed.
    // The confirmation goes, or makes room for the next one.
    function confirmTimed() {
        var confirm = shown("confirm")
        var body = confirm.bodyText
        confirm.actionConfirm(confirm.query)
        UT.waitUntil(testCase, function () { return !confirm.visible || (confirm.state === "Shown" && confirm.bodyText !== body) },
                     20000, function () { return "confirm answered, " + UT.shownPopups() })
    }

    function dismissPopups() {
        for (var id in Globals.popups) {
            var p = Globals.popups[id]
            if (p && p.state === "Shown") {
                p.closable = true
                p.hide(undefined, true)
            }
        }
        UT.waitUntil(testCase, function () {
            for (var id in Globals.popups) {
                if (Globals.popups[id] && Globals.popups[id].visible)
                    return false
            }
            return true
        }, 10000, function () { return "popups hidden: " + UT.shownPopups() })
        Globals.popupQueue = []
        Globals.popupActive = false
        Globals.popupActiveOwner = null
    }

    function makeHost(type, address) {
        if (host)
            host.destroy()
        var row = KtWallets.findAddress(type, address)
        verify(row >= 0)
        host = hostComponent.createObject(screens.window.contentItem, { "x": 340, "y": 330, "z": 100 })
        host.displayName = KtWallets.dataFromRow(row, "displayName")
        host.publicAddress = KtWallets.dataFromRow(row, "publicAddress")
        host.addressFull = host.displayName
        host.walletDescription = KtWallets.dataFromRow(row, "userData")
        host.model = { "userData": KtWallets.dataFromRow(row, "userData"), "publicAddress": host.publicAddress,
                       "displayName": host.displayName, "allAddressesRole": KtWallets.dataFromRow(row, "allAddressesRole") }
        erasingSpy.target = host
        return host
    }

    function select(type) {
        Globals.selectWallet(type)
        tryCompare(Globals, "selectedWalletType", type, 5000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        var ether = emulator.run("wallet Ethereum " + etherKey)
        var bitcoin = emulator.run("wallet BitCoin1 " + bitcoinKey)
        // A second Ethereum wallet, which holds no tokens.
        var quiet = emulator.run("wallet Ethereum " + quietKey)
        verify(ether.indexOf("error") !== 0, ether)
        verify(bitcoin.indexOf("error") !== 0, bitcoin)
        verify(quiet.indexOf("error") !== 0, quiet)
        compare(emulator.run("pin 1234"), "ok")
        screens = UT.openWindow(testCase, mainComponent)
        screens.locked.inputArea.value = "1234"
        screens.locked.pass = "1234"
        screens.locked.unlockAction()
        tryCompare(Globals, "isLocaked", false, 20000)
        tryVerify(function () { return !screens.locked.visible && screens.unlocked.visible }, 10000)
        dismissPopups()
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, ether) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, quiet) >= 0 }, 20000)
        quietAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, quiet), "publicAddress")
        etherAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ether), "publicAddress")
        bitcoinAddress = KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoin), "publicAddress")
        // The requests that wait for the user answer by themselves.
        compare(emulator.run("auto 1"), "ok")
        // Both wallets get a password of their own.
        var changed = []
        var onChanged = function (err) { changed.push(Number(err)) }
        KtWallets.passwordChanged.connect(onChanged)
        KtWallets.changeWalletPassword(KtInfo.WT_ethereum, etherAddress, "", password)
        KtWallets.changeWalletPassword(KtInfo.WT_bitCoin, bitcoinAddress, "", password)
        tryVerify(function () { return changed.length === 2 }, 30000)
        KtWallets.passwordChanged.disconnect(onChanged)
        compare(changed, [KtInfo.EC_NO_ERROR, KtInfo.EC_NO_ERROR])
    }

    function cleanupTestCase() {
        emulator.run("auto -1")
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        if (host)
            host.destroy()
        // No typed password in the debug log or in the stored settings.
        compare(ktTest.loggedLevel(password), -1)
        var stored = ktTest.runPython("import sys\nprint(sys.argv[2] in open(sys.argv[1], encoding='utf-8', errors='replace').read())",
                                      [ktTest.settingsFile(), password])
        compare(stored.trim(), "False")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        compare(emulator.run("ask 33 off"), "ok")
        compare(emulator.run("ask 0F off"), "ok")
        compare(emulator.run("auto 1"), "ok")
        Globals.isViewOnlyMode = false
        AppSettings.advancedMode = true
        select(KtInfo.WT_ethereum)
        makeHost(KtInfo.WT_ethereum, etherAddress)
        checkedSpy.clear()
        erasingSpy.clear()
    }

    function cleanup() {
        host.menu.closeMenu()
        tryVerify(function () { return Handlers.unclosableSetDataPopup === null }, 30000)
        dismissPopups()
        Handlers.handleDataSignHere = false
    }

    function verifyWith(text) {
        entry("verifyWallet").activated()
        var prompt = shown("password")
        compare(prompt.titleText, "Verify wallet")
        compare(prompt.hint, "Wallet password: ")
        typePassword(text)
        tryVerify(function () { return checkedSpy.count > 0 }, 30000)
        return shown("alert")
    }

    // Right (the notice up while the device waits for the PIN), then wrong: one result alert each.
    function test_1_verify() {
        compare(emulator.run("auto -1"), "ok")
        compare(emulator.run("ask 35 on"), "ok")
        entry("verifyWallet").activated()
        typePassword(password)
        var notice = shown("alert")
        compare(notice.titleText, "Device action required")
        compare(notice.bodyText, "Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.")
        compare(notice.closable, false)
        compare(emulator.run("wait 1 20000"), "ok")
        var themes = ["light", "dark"]
        for (var t = 0; t < themes.length; ++t) {
            verify(KtThemes.selectKey(themes[t]))
            UT.shot(testCase, screens.window, "walletmenu_verify_notice_" + themes[t])
        }
        compare(emulator.run("confirm"), "ok")
        tryVerify(function () { return checkedSpy.count === 1 }, 30000)
        tryCompare(popup("alert"), "titleText", "SUCCESS", 20000)
        var alert = shown("alert")
        compare(alert.bodyText, "Both the wallet PIN and wallet Password are correct.")
        for (t = 0; t < themes.length; ++t) {
            verify(KtThemes.selectKey(themes[t]))
            UT.shot(testCase, screens.window, "walletmenu_verify_success_" + themes[t])
        }
        dismissPopups()
        compare(emulator.run("ask 35 off"), "ok")
        compare(emulator.run("auto 1"), "ok")
        checkedSpy.clear()
        alert = verifyWith(password)
        compare(alert.titleText, "SUCCESS")
        compare(alert.bodyText, "Both the wallet PIN and wallet Password are correct.")
        dismissPopups()
        checkedSpy.clear()
        alert = verifyWith("not-the-password")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "The wallet password or PIN was incorrect.")
        compare(checkedSpy.count, 1)
        dismissPopups()
        // A check started elsewhere raises no alert from the menu.
        checkedSpy.clear()
        KtWallets.checkWalletPassword(KtInfo.WT_ethereum, etherAddress, password)
        tryVerify(function () { return checkedSpy.count === 1 }, 30000)
        wait(400)
        verify(!popup("alert").visible, UT.shownPopups())
        verify(verifyWithoutNotice())
    }

    function verifyWithoutNotice() {
        return entry("verifyWallet").internalUnclosablePopup === null
    }

    // Reveal: the confirmation, the password, then the device; success says so and marks the wallet
    // unsecure; a device without the command gives the help link.
    function test_2_reveal() {
        entry("revealPrivateKey").activated()
        var confirm = shown("confirm")
        compare(confirm.timedConfirm, true)
        confirmTimed()
        var prompt = shown("password")
        compare(prompt.titleText, "REVEAL WALLET")
        typePassword(password)
        var alert = shown("alert")
        tryCompare(alert, "titleText", "Reveal success", 30000)
        compare(alert.bodyText, "The wallet private key was revealed successfully. The wallet is now marked as unsecure.")
        tryVerify(function () {
            return KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress), "secure") === false
        }, 30000)
        dismissPopups()
        // The key display waits for the user and the device does not know the command.
        compare(emulator.run("ask 33 on"), "ok")
        compare(emulator.run("auto 1 6D00"), "ok")
        entry("revealPrivateKey").activated()
        confirmTimed()
        typePassword(password)
        alert = shown("alert")
        tryCompare(alert, "titleText", "Reveal failed", 30000)
        verify(alert.bodyText.indexOf(Globals.webHost + "/ktapplink/privatekey.html") >= 0, alert.bodyText)
    }

    // Erase: the token warning first on Ethereum, then the final one; cancelling ends it after
    // erasing was announced. On Bitcoin one warning, then the device erases.
    function test_3_erase() {
        entry("eraseWallet").activated()
        compare(erasingSpy.count, 1)
        var warning = shown("confirm")
        verify(warning.bodyText.indexOf("TOKENS THAT ARE TIED TO THE FOLLOWING WALLET") >= 0, warning.bodyText)
        confirmTimed()
        var last = shown("confirm")
        verify(last.bodyText.indexOf("ARE YOU ABSOLUTELY SURE") === 0, last.bodyText)
        last.actionCancel()
        gone("confirm")
        verify(!popup("password").visible)
        verify(KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0)
        select(KtInfo.WT_bitCoin)
        makeHost(KtInfo.WT_bitCoin, bitcoinAddress)
        entry("eraseWallet").activated()
        last = shown("confirm")
        verify(last.bodyText.indexOf("ARE YOU ABSOLUTELY SURE") === 0, last.bodyText)
        confirmTimed()
        var prompt = shown("password")
        compare(prompt.titleText, "ERASE WALLET")
        typePassword(password)
        var alert = shown("alert")
        tryCompare(alert, "titleText", "Wallet erased", 30000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_bitCoin, bitcoinAddress) < 0 }, 30000)
    }

    // Signing needs firmware 3.1.0; with it the message goes to the device (before the Bitcoin
    // wallet is erased below).
    function test_2a_sign() {
        compare(emulator.run("version 3.0.9"), "ok")
        Globals.selectedDeviceVersion = { "major": 3, "minor": 0, "revision": 9 }
        entry("signMessage").activated()
        var alert = shown("alert")
        compare(alert.bodyText, "Your firmware is too old and should be updated immediately!")
        dismissPopups()
        compare(emulator.run("version 3.1.0"), "ok")
        Globals.selectedDeviceVersion = { "major": 3, "minor": 1, "revision": 0 }
        entry("signMessage").activated()
        var sign = shown("signMessage")
        compare(sign.queryAddress, etherAddress)
        compare(sign.queryString, host.walletDescription)
        // Hex "Hello" signed on the device; ethers recovers the wallet from the hex signature.
        sign.actionConfirm("", "48656c6c6f", KtInfo.SDT_Default, true)
        var prompt = shown("password")
        compare(prompt.titleText, "Sign message")
        typePassword(password)
        var result = shown("signMessageResult")
        verify(Handlers.unclosableSetDataPopup === null && !Handlers.handleDataSignHere)
        compare(emulator.run("lastsigning"), "SDTDefau 48656c6c6f")
        var signature = String(result.query.signature)
        verify(/^[0-9a-f]{130}$/.test(signature), signature)
        var recovered = ktTest.runOracle("evm.js", ["verify 48656c6c6f " + signature])
        compare(recovered.length, 1)
        compare(recovered[0].toLowerCase(), etherAddress.toLowerCase().replace(/^0x/, ""))
        dismissPopups()
        // A Bitcoin wallet's signature comes as Base64.
        select(KtInfo.WT_bitCoin)
        makeHost(KtInfo.WT_bitCoin, bitcoinAddress)
        entry("signMessage").activated()
        sign = shown("signMessage")
        sign.actionConfirm("", "Hello", KtInfo.SDT_BtcWPKH, false)
        typePassword(password)
        result = shown("signMessageResult")
        compare(emulator.run("lastsigning").split(" ")[1], "48656c6c6f")
        verify(/^[A-Za-z0-9+\/]+=*$/.test(String(result.query.signature)), result.query.signature)
    }

    // Detect tokens: the backend's answer split by support into the popup's two lists.
    function test_5_detect() {
        missingSpy.clear()
        entry("detectTokens").activated()
        verify(host.menu.searchingForTokens)
        tryVerify(function () { return missingSpy.count > 0 }, 30000)
        var found = KtCurrencies.missingTokens
        var tokens = shown("addMissingTokens")
        verify(!host.menu.searchingForTokens)
        var supported = 0
        for (var i = 0; i < found.length; ++i)
            supported += found[i].supported ? 1 : 0
        verify(found.length > 0)
        compare(tokens.query.tokenNames.length, supported)
        compare(tokens.query.unsuportedTokenNames.length, found.length - supported)
    }

    // A wallet without tokens: the alert says none were found.
    function test_6_detectNone() {
        makeHost(KtInfo.WT_ethereum, quietAddress)
        missingSpy.clear()
        entry("detectTokens").activated()
        verify(host.menu.searchingForTokens)
        tryVerify(function () { return missingSpy.count > 0 }, 30000)
        var alert = shown("alert")
        compare(alert.titleText, "Custom token definitions")
        compare(alert.bodyText, "No new custom token definitions were found for this wallet.")
        verify(!host.menu.searchingForTokens)
    }

    // The device refuses the hidden bit: the host stays shown and the user is told.
    function test_7_hideRefused() {
        compare(emulator.run("ask 0F on"), "ok")
        compare(emulator.run("auto 1 6982"), "ok")
        entry("hideWallet").activated()
        var confirm = shown("confirm")
        compare(confirm.bodyText, "Are you sure you want to hide this wallet?")
        confirm.actionConfirm(confirm.query)
        var alert = shown("alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "The wallet's visibility could not be changed.")
        verify(!host.isHidden)
        compare(KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress), "hidden"), false)
    }
}
