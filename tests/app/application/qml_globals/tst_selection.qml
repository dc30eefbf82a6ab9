import QtQuick
import QtTest
import com.halvern.kettara

// The selection state over the real models and a scripted device (selection.json): selecting each
// kind of currency sets the fields and flags derived from it, -1 is a no-op, an unknown type keeps
// the selection, a removed currency warns and is still selected, the reset values, the firmware
// check, the lookups in the wallet and currency lists, and the view-only device result.
TestCase {
    id: testCase
    name: "Selection"

    readonly property var table: JSON.parse(ktTest.readText(Qt.resolvedUrl("selection.json")))
    readonly property string bitcoinAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string stellarAddress: "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H"
    readonly property string etherAddress: "52908400098527886E0F7030069857D2E4169EE7"
    property var switches: []
    property var alert

    // The alert popup as the popup base registers it: what it was shown with.
    Component {
        id: popupComponent
        Item {
            property var shownWith: []
            function show(config) { shownWith.push(config) }
        }
    }

    SignalSpy {
        id: selectedSpy
        target: Globals
        signalName: "selectedWallet"
    }

    SignalSpy {
        id: currencySpy
        target: KtCurrencies
        signalName: "selectedCurrencyChanged"
    }

    function amount(value) {
        return KtApplication.amountToString(value, 10)
    }

    function initTestCase() {
        // Before any selection: the currency list's placeholder, which stands for none.
        compare(Globals.currentCurrency, KtCurrencies.currencyObject(KtInfo.WT_err_walletType))
        verify(Globals.currentCurrency !== null)
        alert = popupComponent.createObject(testCase)
        Globals.popupAvailable("alert", alert)
        Globals.switchView = function (view, query, goingBack) {
            switches.push({ "view": view, "query": query, "goingBack": goingBack })
        }
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_eos) >= 0 && Globals.findCurrencyIndex(0x23000000) >= 0 }, 20000)
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress) >= 0 }, 20000)
    }

    function init() {
        Globals.resetWallet(true, true)
        switches = []
        alert.shownWith = []
        selectedSpy.clear()
        currencySpy.clear()
    }

    function test_nothingSelected() {
        compare(Globals.selectedWalletType, -1)
        compare(Globals.selectedWalletParentWalletType, -1)
        compare(Globals.selectedWallletBaseType, KtInfo.BT_fiat)
        verify(!Globals.isToken)
        verify(!Globals.isBitcoin)
        verify(!Globals.isEthereumLike)
        verify(!Globals.tooOldFirmware)
        verify(!Globals.isDebugBuild)
    }

    function test_select_data() {
        return table.currencies
    }

    function test_select(data) {
        Globals.selectWallet(data.type)
        compare(Globals.selectedWalletType, data.type)
        compare(Globals.currentCurrency, KtCurrencies.currencyObject(data.type))
        verify(Globals.currentCurrency !== null)
        compare(Globals.selectedWalletName, KtCurrencies.currencyName(data.type))
        compare(Globals.selectedWalletTicker, KtCurrencies.currencyShortName(data.type))
        verify(Globals.selectedWalletTicker.length > 0)
        var flags = ["isBitcoin", "isRipple", "isStellar", "isEthereumLike", "isToken", "isCardano", "isSolana", "isEOS",
                     "isBNB", "isTron", "isPolkadot", "isCryptoOrg", "stakingEnabled", "currencyIsRemoved"]
        for (var i = 0; i < flags.length; ++i)
            compare(Globals[flags[i]], data[flags[i]], flags[i])
        compare(Globals.nftEnabled(), data.nftEnabled)
        compare(Globals.selectedWalletParentWalletType, KtApplication.parentType(data.type))
        compare(amount(Globals.selectedWalletMultiplier), amount(Globals.findCurrency(data.type).multiplier))
        verify(amount(Globals.selectedWalletMultiplier) !== "0")
        compare(amount(Globals.selectedWalletParentMultiplier),
                amount(Globals.findCurrency(KtApplication.parentType(data.type)).multiplier))
        compare(Globals.oneCurrency.string, "1")
        compare(Globals.oneCurrency.stringMultiplied, KtApplication.amountToString(Globals.selectedWalletMultiplier, 10))
        compare(selectedSpy.count, 1)
        compare(currencySpy.count, 1)
        compare(currencySpy.signalArguments[0][0], data.type)
        compare(switches.length, 1)
        compare(switches[0].view, "wallets")
        compare(switches[0].query, { "currency": data.type, "viewIndex": 0 })
        compare(switches[0].goingBack, false)
        // A removed currency warns and is selected all the same.
        compare(alert.shownWith.length, data.currencyIsRemoved ? 1 : 0)
        if (data.currencyIsRemoved) {
            var warning = alert.shownWith[0]
            compare(warning.popupId, "removedCur" + Globals.selectedWalletTicker)
            compare(warning.titleText, "Warning")
            compare(warning.okButtonText, "OK")
            verify(warning.bodyText.indexOf("Kettara removed support for " + Globals.selectedWalletName + ".") === 0, warning.bodyText)
            verify(warning.bodyText.indexOf("<a href=\"" + Globals.supportHost + "/") >= 0, warning.bodyText)
        }
    }

    // A user-added EVM network is Ethereum-like and offers no NFT view.
    // "0x" goes in front of EVM addresses and ids once: an id upper-cased as the history keeps it
    // ("0X...") is decorated already; other chains' texts stay as they are.
    function test_decorateAddress_data() {
        return [
            { tag: "EVM address", type: KtInfo.WT_ethereum, text: "52908400098527886e0f7030069857d2e4169ee7", shown: "0x52908400098527886e0f7030069857d2e4169ee7" },
            { tag: "EVM decorated", type: KtInfo.WT_ethereum, text: "0x5290", shown: "0x5290" },
            { tag: "EVM id upper-cased", type: KtInfo.WT_ethereum, text: "0X9D8C00AB", shown: "0X9D8C00AB" },
            { tag: "EVM id without prefix", type: KtInfo.WT_ethereum, text: "9D8C00AB", shown: "0x9D8C00AB" },
            { tag: "Bitcoin", type: KtInfo.WT_bitCoin, text: "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", shown: "1BoatSLRHtKNngkdXEeobR76b53LETtpyT" },
            { tag: "empty", type: KtInfo.WT_ethereum, text: "", shown: "" },
        ]
    }

    function test_decorateAddress(data) {
        Globals.selectWallet(data.type)
        compare(Globals.decorateAddress(data.text), data.shown)
    }

    function test_customNetworkFlags() {
        Globals.selectedWalletType = 0x1021000
        verify(Globals.isEthereumLike)
        verify(!Globals.isToken)
        verify(!Globals.nftEnabled())
        Globals.selectedWalletType = 0x23021000
        verify(Globals.isToken)
        verify(!Globals.nftEnabled())
    }

    function test_minusOneChangesNothing() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        var before = Globals.currentCurrency
        Globals.selectWallet(-1)
        compare(Globals.selectedWalletType, KtInfo.WT_bitCoin)
        compare(Globals.currentCurrency, before)
        compare(selectedSpy.count, 0)
        compare(currencySpy.count, 0)
        compare(switches.length, 0)
    }

    function test_unknownTypeKeepsTheSelection() {
        Globals.selectWallet(KtInfo.WT_liteCoin, true, true)
        var name = Globals.selectedWalletName
        Globals.selectWallet(0x1021000)
        compare(Globals.currentCurrency, null)
        compare(Globals.selectedWalletType, KtInfo.WT_liteCoin)
        compare(Globals.selectedWalletName, name)
        compare(selectedSpy.count, 0)
        compare(currencySpy.count, 1)
        compare(currencySpy.signalArguments[0][0], KtInfo.WT_liteCoin)
        compare(switches.length, 1)
        compare(switches[0].view, "wallets")
    }

    function test_noSwitchNoSelect() {
        Globals.selectWallet(KtInfo.WT_ethereum, true, true)
        compare(Globals.selectedWalletType, KtInfo.WT_ethereum)
        compare(selectedSpy.count, 0)
        compare(currencySpy.count, 0)
        compare(switches.length, 0)
        Globals.selectWallet(KtInfo.WT_ripple, false, true, true)
        compare(switches[0].goingBack, true)
        compare(currencySpy.count, 0)
    }

    function test_reset() {
        Globals.selectWallet(KtInfo.WT_cardano, true, true)
        Globals.changePercent24h = 1.5
        Globals.btcValue = 0.25
        Globals.historyDay = [1, 2, 3]
        Globals.marketCap = 42
        Globals.favorite = true
        Globals.resetWallet(false, false)
        compare(Globals.selectedWalletName, "NULLCOIN")
        compare(Globals.selectedWalletTicker, "")
        compare(Globals.selectedWalletType, -1)
        compare(Globals.changePercent24h, undefined)
        compare(Globals.btcValue, undefined)
        compare(Globals.networkID, undefined)
        compare(Globals.historyDay, [1, 2, 3])
        compare(Globals.marketCap, 42)
        verify(Globals.favorite)
        verify(!Globals.stakingEnabled)
        compare(Globals.selectedWalletKeyDeposit, null)
        compare(amount(Globals.selectedWalletMultiplier), "0")
        compare(Globals.selectedWalletFeeType, KtInfo.FT_Normal)
        compare(selectedSpy.count, 0)
        compare(currencySpy.count, 1)
        compare(currencySpy.signalArguments[0][0], -1)
        compare(switches.length, 1)
        compare(switches[0].view, "wallets")
        compare(switches[0].query, undefined)
    }

    function test_firmwareCheck_data() {
        return table.firmware
    }

    function test_firmwareCheck(data) {
        compare(Globals.parseAppVersion(Globals.version), "3.3.3")
        Globals.selectedDeviceVersion = data.firmware
        // Each row stands for an unlock of its own (the alert shows once per unlock).
        Globals.unsupportedAlerted = false
        Globals.unsupportedCheck()
        if (data.asks === null) {
            compare(alert.shownWith.length, 0)
            return
        }
        compare(alert.shownWith.length, 1)
        var shown = alert.shownWith[0]
        compare(shown.titleText, "Alert")
        compare(shown.popupId, data.popupId)
        compare(shown.bodyText, "You are using an unsupported configuration and may encounter issues, please resolve this by updating your "
                + data.asks + " to the latest version.")
    }

    function test_preselectedViews_data() {
        var rows = []
        for (var i = 0; i < table.views.length; ++i)
            rows.push({ "tag": table.views[i][0] || "none", "view": table.views[i][0], "shows": table.views[i][1] })
        return rows
    }

    function test_preselectedViews(data) {
        Globals.activeView = data.view
        compare(Globals.isPreselectedCurrency(), data.shows)
        Globals.activeView = ""
    }

    function test_walletLookups() {
        var wallet = Globals.findWallet(KtInfo.WT_bitCoin, bitcoinAddress)
        compare(wallet.type, KtInfo.WT_bitCoin)
        compare(wallet.address, bitcoinAddress)
        compare(wallet.name, "Savings")
        compare(Globals.findWallet(KtInfo.WT_bitCoin, "bc1qnotthere"), -1)
        compare(Globals.findWallet(KtInfo.WT_ethereum, "0x" + etherAddress), -1)
        compare(Globals.findWalletByType(KtInfo.WT_bitCoin), [bitcoinAddress])
        compare(Globals.findWalletByType(KtInfo.WT_solana), -1)
        // An account the chain knows exists; a Bitcoin wallet is never asked about.
        tryVerify(function () { return Globals.walletExsists(KtInfo.WT_stellar, stellarAddress) }, 10000)
        verify(!Globals.walletExsists(KtInfo.WT_bitCoin, bitcoinAddress))
        verify(!Globals.walletExsists(KtInfo.WT_stellar, "GNOTTHERE"))
        verify(!Globals.walletExsists(0x1021000, bitcoinAddress))
        verify(Globals.anyWalletExsists(KtInfo.WT_velas))
        verify(!Globals.anyWalletExsists(KtInfo.WT_solana))
        compare(Globals.findUserData("0x" + etherAddress, KtInfo.WT_ethereum), "Main account")
        compare(Globals.findUserData(etherAddress, KtInfo.WT_ethereum), "Main account")
        compare(Globals.findUserData("nothere", KtInfo.WT_ethereum), "")
        Globals.selectWallet(KtInfo.WT_bitCoin, true, true)
        compare(Globals.findUserData(bitcoinAddress), "Savings")
        compare(Globals.indexOfWallet(KtInfo.WT_ethereum, "0x" + etherAddress), KtWallets.findAddress(KtInfo.WT_ethereum, etherAddress))
        compare(Globals.indexOfWallet(KtInfo.WT_ethereum, "0xabc"), -1)
        verify(Globals.userOwnsAddress("0x" + etherAddress, KtInfo.WT_ethereum))
        verify(!Globals.userOwnsAddress(etherAddress, KtInfo.WT_bitCoin))
        compare(Globals.findTokenWallets(KtInfo.WT_ethereum, "nothere"), [])
    }

    function test_currencyLookups() {
        var bitcoin = Globals.findCurrency(KtInfo.WT_bitCoin)
        compare(bitcoin.type, KtInfo.WT_bitCoin)
        compare(bitcoin.name, KtCurrencies.currencyName(KtInfo.WT_bitCoin))
        compare(bitcoin.ticker, bitcoin.shortName)
        compare(bitcoin.index, Globals.findCurrencyIndex(KtInfo.WT_bitCoin))
        var unknown = Globals.findCurrency(0x1021000)
        compare(unknown.type, -1)
        compare(unknown.name, "Unknown currency\u00b8 (-1)")
        compare(unknown.shortName, "NON")
        compare(Globals.findCurrencyIndex(0x1021000), -1)
        verify(Globals.isThisToken(Globals.findCurrency(0x23000000).shortName))
        verify(!Globals.isThisToken(bitcoin.shortName))
        verify(!Globals.isThisToken("NOSUCH"))
        compare(Globals.walletEnabled(KtInfo.WT_bitCoin), KtCurrencies.dataFromRow(bitcoin.index, "isEnabled"))
        verify(!Globals.walletEnabled(0x1021000))
        compare(Globals.parentNetwork(0x23000000), KtCurrencies.currencyName(KtInfo.WT_ethereum))
    }

    function test_nftLookupsWithoutList() {
        compare(Globals.findNFTCategoryData("abc").collectionName, "Unknown NFT category, (-1)")
        compare(Globals.findNFTCategoryData("abc").collectionDescription, "N/A")
        compare(Globals.findNFTData("7"), { "itemTokenId": "7", "collectionName": "Unknown NFT token, (-1)" })
    }

    function test_viewOnlyDeviceResult() {
        KtDevices.viewOnlyDeviceCreated(0x6985, "copy.ktv", 4)
        compare(alert.shownWith.length, 1)
        compare(alert.shownWith[0].titleText, "Error")
        compare(alert.shownWith[0].bodyText, "Error creating View only device. Error code: 6985")
        compare(alert.shownWith[0].closable, true)
        compare(Globals.viewOnlyDeviceID, -1)
        KtDevices.viewOnlyDeviceCreated(0x9000, "copy.ktv", 4)
        compare(alert.shownWith.length, 2)
        compare(alert.shownWith[1].titleText, "Success")
        compare(alert.shownWith[1].bodyText, "View only device successfully recreated.")
        compare(Globals.viewOnlyDeviceID, 4)
    }

    function test_eosTransactionCleared() {
        var eos = KtTransactionParameters.eos
        eos.destination = "someone"
        eos.memo = "memo"
        eos.netStake = 5
        eos.ramBytesValue = 9
        Globals.clearEOSTransaction()
        compare(eos.destination, "")
        compare(eos.memo, "")
        compare(eos.destinationOwner, "")
        compare(eos.netStake, 0)
        compare(eos.cpuStake, 0)
        compare(eos.ramValue, 0)
        compare(eos.ramBytesValue, 0)
    }

    function test_amountConstants() {
        compare(Globals.zero.stringMultiplied, "0")
        compare(Globals.one.stringMultiplied, "1")
        compare(Globals.tenpow8.stringMultiplied, "100000000")
        compare(Globals.ethereumMultiplier.stringMultiplied, "1000000000000000000")
        compare(Globals.gweiMultiplier.stringMultiplied, "1000000000")
        compare(Globals.undefzero.stringMultiplied, Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase).stringMultiplied)
    }
}
