import QtQuick
import QtTest
import com.halvern.kettara
import "PasswordTesting.js" as PT

// The copy-to-another-network popup over the device emulator: the networks offered per family
// (built-in EVM: every other enabled EVM network, user-added ones too; user-added: the built-in ones
// only; Bitcoin family: no XRP or Stellar; never a token, a disabled network or the source's own),
// an existing target's yellow note as the Copy button's tooltip, a copy the device confirms adding
// the new network's wallet with the same address, and a refusal's code in decimal. Screenshots in
// both themes.
TestCase {
    id: mainWindow
    name: "CopyToNetwork"
    width: 1000
    height: 800
    visible: true
    when: windowShown

    readonly property string key: "0dbbe8e4ae425a6d2687f1a7e3ba17bc98c673636790f1b8ad91193c05875ef1"
    property string etherAddress: ""
    property string bitcoinAddress: ""
    property string savedTheme: ""
    property int device: 0
    property int customType: 0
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

    PopupCopyToType { id: popup }
    PopupAlertGeneric { id: alert }

    // Every currency, for switching one off and on.
    KtSortMultiFilterProxyModel { id: allCurrencies; sourceModel: KtCurrencies }

    SignalSpy { id: pinSpy; target: KtDevices; signalName: "globalPinEntered" }
    SignalSpy { id: copiedSpy; target: KtWallets; signalName: "walletCopied" }

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        compare(emulator.run("ask 31 on"), "ok")
        var ether = PT.addWallet(mainWindow, "Ethereum", key)
        var bitcoin = PT.addWallet(mainWindow, "BitCoin1", key)
        // The same key on BSC already.
        PT.addWallet(mainWindow, "BnbBsc_1", key)
        device = PT.unlock(mainWindow, "1234")
        etherAddress = PT.listedAddress(mainWindow, KtInfo.WT_ethereum, ether)
        bitcoinAddress = PT.listedAddress(mainWindow, KtInfo.WT_bitCoin, bitcoin)
        tryVerify(function () { return KtWallets.walletExists(KtInfo.WT_bsc, etherAddress) }, 20000)
        compare(KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, "Home chain", "https://127.0.0.1:9/rpc", "HOME", 4242, "", "", 18),
                KtInfo.EC_NO_ERROR)
        customType = KtCustomNetworks.dataFromRow(KtCustomNetworks.rowCount() - 1, "type")
        tryVerify(function () { return rowOf(customType) >= 0 }, 20000)
        var shown = [KtInfo.WT_bsc, KtInfo.WT_polygon, KtInfo.WT_fantom, KtInfo.WT_avalanche, KtInfo.WT_liteCoin,
                     KtInfo.WT_dogeCoin, KtInfo.WT_ripple, KtInfo.WT_stellar, customType]
        for (var i = 0; i < shown.length; ++i)
            setEnabled(shown[i], true)
    }

    function cleanupTestCase() {
        compare(emulator.run("ask 31 off"), "ok")
        KtCustomNetworks.removeNetwork(customType)
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
    }

    function init() {
        Globals.selectedWalletType = KtInfo.WT_ethereum
        copiedSpy.clear()
    }

    function cleanup() {
        if (Handlers.unclosableSetDataPopup) {
            emulator.run("refuse 9E01")
            tryVerify(function () { return Handlers.unclosableSetDataPopup === null }, 20000)
        }
        PT.closeAll(mainWindow, [popup, alert])
    }

    function rowOf(type) {
        for (var i = 0; i < allCurrencies.rowCount(); ++i) {
            if (Number(allCurrencies.dataFromRow(i, "type")) === Number(type))
                return i
        }
        return -1
    }

    function setEnabled(type, on) {
        allCurrencies.setDataInRow(rowOf(type), "newEnabled", on)
        KtCurrencies.applyNewEnabled()
        tryVerify(function () { return allCurrencies.dataFromRow(rowOf(type), "isEnabled") === on }, 5000)
    }

    function open(address, walletName) {
        Globals.popupGeneric("copyToType", { "query": { "publicAddress": address, "walletName": walletName } })
        PT.settled(mainWindow, popup)
    }

    function listed() {
        var types = []
        for (var i = 0; i < popup.targets.rowCount(); ++i)
            types.push(Number(popup.targets.dataFromRow(i, "type")))
        return types
    }

    function combo() { return findChild(popup, "networkList") }

    // Chooses the network of that type in the drop-down, as a click on its entry does.
    function choose(type) {
        var name = KtCurrencies.currencyName(type)
        tryVerify(function () { return combo().find(name) >= 0 }, 5000)
        combo().activated(combo().find(name))
    }

    function test_targets_data() {
        return [
            { tag: "built-in EVM", source: "ether", bases: [KtInfo.BT_ethereum, KtInfo.BT_ethereumCustom], custom: true,
              present: [KtInfo.WT_bsc, KtInfo.WT_polygon], absent: [KtInfo.WT_ethereum, KtInfo.WT_bitCoin] },
            { tag: "user-added EVM", source: "custom", bases: [KtInfo.BT_ethereum], custom: false,
              present: [KtInfo.WT_ethereum, KtInfo.WT_polygon], absent: [KtInfo.WT_bitCoin] },
            { tag: "Bitcoin family", source: "bitcoin", bases: [KtInfo.BT_bitcoin], custom: false,
              present: [KtInfo.WT_liteCoin, KtInfo.WT_dogeCoin],
              absent: [KtInfo.WT_bitCoin, KtInfo.WT_ripple, KtInfo.WT_stellar, KtInfo.WT_ethereum] },
        ]
    }

    function test_targets(data) {
        var type = data.source === "ether" ? KtInfo.WT_ethereum : data.source === "custom" ? customType : KtInfo.WT_bitCoin
        Globals.selectedWalletType = type
        setEnabled(KtInfo.WT_fantom, false)
        open(data.source === "bitcoin" ? bitcoinAddress : etherAddress, "")
        var types = listed()
        verify(types.length > 0)
        for (var i = 0; i < popup.targets.rowCount(); ++i) {
            verify(data.bases.indexOf(Number(popup.targets.dataFromRow(i, "baseType"))) >= 0, types[i])
            compare(popup.targets.dataFromRow(i, "hasParent"), false)
            compare(popup.targets.dataFromRow(i, "isEnabled"), true)
            verify(types[i] !== type)
        }
        compare(types.indexOf(customType) >= 0, data.custom)
        for (var p = 0; p < data.present.length; ++p)
            verify(types.indexOf(data.present[p]) >= 0, data.present[p])
        for (var a = 0; a < data.absent.length; ++a)
            verify(types.indexOf(data.absent[a]) < 0, data.absent[a])
        verify(types.indexOf(KtInfo.WT_fantom) < 0)
        // No token of any network.
        for (var r = 0; r < allCurrencies.rowCount(); ++r) {
            if (allCurrencies.dataFromRow(r, "hasParent") === true)
                verify(types.indexOf(Number(allCurrencies.dataFromRow(r, "type"))) < 0)
        }
        // The drop-down offers the same networks.
        tryCompare(combo(), "count", types.length, 5000)
        setEnabled(KtInfo.WT_fantom, true)
    }

    // An existing target: the yellow note, also as Copy's tooltip; then a new one: the white note, the
    // password row empty, Copy enabled. A new showing starts over.
    function test_existingThenNew() {
        open(etherAddress, "")
        compare(combo().displayText, "Select target network")
        compare(findChild(popup, "sourceText").text, Globals.decorateAddress(etherAddress, false, KtInfo.WT_ethereum))
        verify(findChild(popup, "sourceText").text.indexOf("0x") === 0)
        var note = findChild(popup, "note")
        var copy = findChild(popup, "copyButton")
        var password = findChild(popup, "passwordInput")
        verify(!note.visible)
        verify(copy.btnDisabled)
        verify(!password.visible)

        choose(KtInfo.WT_bsc)
        var text = KtCurrencies.currencyName(KtInfo.WT_bsc) + " (" + KtCurrencies.currencyShortName(KtInfo.WT_bsc)
                + ") wallet with this address already exists!"
        compare(note.text, text)
        verify(note.visible)
        verify(Qt.colorEqual(note.color, Colors.yellow))
        verify(copy.btnDisabled)
        compare(copy.disabledTooltip, text)
        verify(!password.visible)
        compare(popup.newWalletName, "")

        choose(KtInfo.WT_fantom)
        compare(note.text, "New " + KtCurrencies.currencyName(KtInfo.WT_fantom)
                + " wallet will be created with the same password, pin and private key.")
        verify(Qt.colorEqual(note.color, Colors.white))
        verify(!copy.btnDisabled)
        compare(copy.disabledTooltip, "")
        verify(password.visible)
        compare(password.value, "")
        compare(popup.newWalletType, String(KtInfo.WT_fantom))
        password.value = "typed"
        popup.actionCancel()
        PT.gone(mainWindow, popup)
        compare(password.value, "")

        open(etherAddress, "Savings")
        compare(findChild(popup, "sourceText").text, "Savings")
        compare(combo().displayText, "Select target network")
        verify(!note.visible)
        verify(copy.btnDisabled)
        verify(!password.visible)
        compare(popup.newWalletType, "")
    }

    function startCopy(type) {
        open(etherAddress, "Savings")
        choose(type)
        findChild(popup, "passwordInput").value = ""
        var copy = findChild(popup, "copyButton")
        mouseClick(copy, 15, copy.height / 2)
        PT.alertShows(mainWindow, alert, "Device action required")
        compare(alert.bodyText, "Confirm wallet copy on your Kettara!")
        verify(!alert.closable)
        compare(emulator.run("wait 1 30000"), "ok")
    }

    function test_copyOnTheDevice() {
        verify(!KtWallets.walletExists(KtInfo.WT_polygon, etherAddress))
        startCopy(KtInfo.WT_polygon)
        compare(emulator.run("confirm"), "ok")
        PT.alertShows(mainWindow, alert, "SUCCESS")
        compare(alert.bodyText, "Wallet successfully copied.")
        compare(copiedSpy.count, 1)
        compare(copiedSpy.signalArguments[0][0], KtInfo.EC_NO_ERROR)
        verify(KtWallets.walletExists(KtInfo.WT_polygon, etherAddress))
        var row = KtWallets.findAddress(KtInfo.WT_polygon, etherAddress)
        compare(String(KtWallets.dataFromRow(row, "publicAddress")).toLowerCase(), etherAddress.toLowerCase())
        compare(Handlers.unclosableSetDataPopup, null)
    }

    function test_refusedCodeInDecimal() {
        startCopy(KtInfo.WT_avalanche)
        compare(emulator.run("refuse 6982"), "ok")
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(alert.bodyText, "There was an error when copying your wallet (id: 27010)")
        verify(!KtWallets.walletExists(KtInfo.WT_avalanche, etherAddress))
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        mouseMove(mainWindow, 5, 5)
        open(etherAddress, "Savings")
        combo().popup.open()
        tryVerify(function () { return combo().popup.opened }, 3000)
        PT.shot(mainWindow, mainWindow, "copy-networks-" + data.tag)
        combo().popup.close()
        tryVerify(function () { return !combo().popup.visible }, 3000)
        choose(KtInfo.WT_fantom)
        var image = PT.shot(mainWindow, mainWindow, "copy-white-note-" + data.tag)
        var card = popup.contentRect
        verify(Qt.colorEqual(image.pixel(card.x + 5, card.y + card.height / 2), Colors.popup))
        var copy = findChild(popup, "copyButton")
        var footer = copy.mapToItem(mainWindow, 0, 0)
        verify(footer.y + copy.height < card.y + card.height)
        choose(KtInfo.WT_bsc)
        verify(copy.btnDisabled)
        mouseMove(copy, 30, copy.height / 2)
        PT.shot(mainWindow, mainWindow, "copy-yellow-note-" + data.tag)
        popup.hide(undefined, true)
        PT.gone(mainWindow, popup)
        startCopy(KtInfo.WT_fantom)
        PT.shot(mainWindow, mainWindow, "copy-device-action-" + data.tag)
        compare(emulator.run("refuse 9E01"), "ok")
        PT.alertShows(mainWindow, alert, "ERROR")
        compare(alert.bodyText, "You cancelled the action on your device.")
    }
}
