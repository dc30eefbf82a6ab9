pragma Singleton
import QtQuick
import com.halvern.kettara
import "markdownEscaping.js" as MarkdownEscaping

// The interface-wide state shared by every screen: the selected device and currency with everything
// derived from the currency, the window references and application-wide flags, the amount constants,
// the error texts, the popup registry with the requests parked for popups not loaded yet, and the
// small formatting and lookup functions the screens share. Nothing here is stored: every start
// begins from the initial values below, and everything runs on the GUI thread.
Item {
    id: globals

    // ---- device and unlock state ----
    property int selectedDevice: -1
    property string selectedDeviceID: ""
    property var selectedDeviceVersion: null
    property var selectedDeviceExchangeSignatureTypes: []
    property int viewOnlyDeviceID: -1
    property bool isViewOnlyMode: false
    property bool isLocaked: true
    property bool temporaryDisableDeviceInit: false
    property bool selectedDeviceContainsNonBackedupWallets: !KtWallets.allBackedUp
    property bool capsLockState: KtApplication.capsEnabled
    property int stateOfEndpoints: KtApplication.networkStatus
    // The program's version text.
    readonly property string version: KtApplication.versionNumber
    property bool isRelease: KtApplication.isRelease
    // Only a wallet-type table with test networks makes a debug build; this one has none.
    property bool isDebugBuild: typeof KtInfo.WT_bitCoinTest !== "undefined"
    property bool showDebugInfo: false
    property bool showHiddenSettings: false
    property bool showUpToDateOnFirmwareUpdateCheck: false
    property bool showUpToDateOnSoftwareUpdateCheck: false
    property int editNetwork: -1
    property bool isWalletSelected: false
    property bool favorite: false
    property bool currencyIsRemoved: false
    property bool wcConnected: false
    property string wcURL: "not set yet"
    // Read by the send dialog; no firmware counts as too old for sending.
    property bool tooOldFirmware: false

    // ---- window, view and layout references ----
    property var mainWindow
    property var mainWindowScaler
    property Item globalOverlay: null
    property var transactionGenerator: null
    property string activeView: ""
    // The unlocked screen puts its own view switch here (target view, query, going back).
    property var switchView: function (view, query, goingBack) {}
    property real scaleRatio: 1
    // Design pixels of text and controls are multiplied by this ("AppSettings.textZoomRatio").
    property real pixelScaleFactor: 1
    readonly property int renderWidth: 1920
    property real popUpBlockMargin: 14.5
    property int mobileScreenPadding: 20
    property bool allowAnyKtButtons: true

    // ---- the maker's sites (build settings) ----
    readonly property string webHost: KtBuildInfo.webHost
    readonly property string supportHost: KtBuildInfo.supportHost
    readonly property string serviceStatusUrl: KtBuildInfo.statusHost
    readonly property string assetHost: KtBuildInfo.assetHost
    readonly property string supportEmail: KtBuildInfo.supportEmail
    readonly property string compromisedDeviceUrl: supportHost + "/ktapplink/compromised.html"
    readonly property string discontinuedCurrencyUrl: supportHost + "/ktapplink/discontinued.html"
    readonly property string eosDeprecationUrl: supportHost + "/ktapplink/eosdeprecation.html"

    // ---- the selected currency ----
    property var currentCurrency: KtCurrencies.currencyObject(KtInfo.WT_err_walletType)
    property string selectedWalletTicker: ""
    property string selectedWalletName: ""
    property int selectedWalletType: -1
    property var selectedWalletMultiplier: zero.number
    property var selectedWalletParentMultiplier: zero.number
    property bool selectedWalletHasGasLimit: false
    property var selectedWalletCustomType
    property string selectedWalletCurrencyAddress: ""
    property var selectedWalletFeeType: KtInfo.FT_Normal
    property bool selectedWalletHasFee: false
    property var selectedWalletAccountCreationFee: 0
    property var selectedWalletExchangeData
    // The flagged (bounty) addresses, legacy, script-hash and bech32 (a build setting), and their
    // shortened forms: copying one warns first, and the first is never traded from.
    property var flaggedAddresses: KtBuildInfo.flaggedAddresses
    property var flaggedAddressesShort: KtBuildInfo.flaggedAddressesShort
    property var selectedCurencyStakePoolData
    property var selectedCurencydRepsData
    property var selectedCurencyStakePoolEpoch
    property var selectedWalletKeyDeposit: zero.number
    property bool stakingEnabled: false
    property var canTransferTo: null
    property var transferRelayFee: globals.zero.number
    property string fontTicker: ""
    property int networkStatus: 0
    property var networkID
    property var changePercent1h
    property var changePercent24h
    property var changePercent7d
    property var changePercent30d
    property var btcValue
    property var historyDay
    property var historyWeek
    property var historyMonth
    property var historyYear
    property var currentValue
    property var min24h
    property var max24h
    property var marketCap
    property var dilutedValuation
    property var tradingVol24h
    property var circulatingSupply
    property var totalSupply
    property var lastUpdate
    property var changePercentBtc24h
    property bool selectedWalletShowsTransactionHistory: true

    // The values resetWallet restores, built once when the singleton completes.
    property var defaultSelectedValues

    // Derived from selectedWalletType; every flag is false while nothing is selected.
    property var selectedWalletParentWalletType: KtApplication.parentType(selectedWalletType)
    property var selectedWallletBaseType: KtApplication.baseType(selectedWalletType)
    property string selectedWalletParentWalletName: KtCurrencies.currencyName(selectedWalletParentWalletType)
    property string selectedWalletParentWalletTicker: KtCurrencies.currencyShortName(selectedWalletParentWalletType)
    property bool selectedWalletParentWalletEnabled: walletEnabled(selectedWalletParentWalletType)
    property bool isToken: selectedWalletType !== selectedWalletParentWalletType
    property bool isEthereumLike: isEthType(selectedWalletType)
    property bool isBNB: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_bnb
    property bool isEOS: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_eos
    property bool isCardano: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_cardano
    property bool isRipple: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_ripple
    property bool isStellar: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_stellar
    property bool isPolkadot: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_polkadot
    property bool isSolana: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_solana
    property bool isCryptoOrg: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_cryptoOrg
    property bool isBitcoin: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_bitcoin
    property bool isTron: selectedWalletType !== -1 && selectedWallletBaseType === KtInfo.BT_tron

    // ---- amount constants and amount objects ----
    property alias zero: zeroValue
    property alias one: oneValue
    property alias undefzero: undefzeroValue
    property alias tenpow8: tenpow8Value
    property alias ethereumMultiplier: ethereumMultiplierValue
    property alias gweiMultiplier: gweiMultiplierValue
    property alias oneCurrency: oneCurrencyValue
    property alias selectedWalletMinimumBalanceKtValue: minimumBalanceValue
    property alias selectedWalletAccountCreationFeeKtValue: accountCreationFeeValue
    property alias selectedWalletMimimumSendKtValue: minimumSendValue

    // ---- popup registry ----
    // Popup id to popup item, filled by the popups as they complete.
    property var popups: ({})
    // The newest request parked because its popup had not registered yet, and its configuration.
    property string _waitingForPopup: ""
    property var _waitingForPopupConfig
    // Every parked request, oldest first: {id, config}.
    property var _parkedRequests: []
    // The popup base's shared show queue (new entries at the front, the next one from the back).
    property var popupQueue: []
    property var currentPopup: null
    property bool popupActive: false
    // The popup whose show set popupActive; only it releases the flag (null: nobody holds it).
    property var popupActiveOwner: null
    // The popup whose still backdrop covers the whole window while it is fully shown (null: none);
    // what it covers draws nothing that moves.
    property Item coveringPopup: null
    property int objectIndex: 0

    // ---- locale separators and validators ----
    property string localizedDecimal: localeValue.separator
    property string localizedGroupSeperator: localeValue.groupSeparator
    property RegularExpressionValidator globalRegexDecimalValidator: RegularExpressionValidator {
        regularExpression: new RegExp("^[0-9]+([" + globals.localizedDecimal + "]?[0-9]+|$)$")
    }
    property RegularExpressionValidator globalRegexIntegerValidator: RegularExpressionValidator {
        regularExpression: /^([0]|[1-9][0-9]*)$/
    }
    property RegularExpressionValidator globalRegexBase58Validator: RegularExpressionValidator {
        regularExpression: /^[123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz]*$/
    }

    // ---- licence texts ----
    property string eula: eulaText()
    property string licenses: licensesText()

    // ---- signals ----
    signal selectedWallet()
    signal showSettings(int what)
    signal deselectMenuItems(string id)
    signal closeChangesMenu()
    signal showWalletConnectWindow(bool show)
    signal cancelWalletConnectAction(string tip)
    signal finnishWCTransaction(int cur, var data)
    signal moveSliderToPosition(int position, string instance)
    signal showTransactions(string list)
    signal refreshBiometryOptions()
    signal killPopups()
    signal showTrayMessage(string title, string message)
    signal themeChanged()
    signal setSortOrder(string what)
    // A popup not registered yet was asked for: the root window loads it at once.
    signal forceLoad(string id)

    onSelectedDeviceChanged: KtDevices.selectDevice(selectedDevice)
    // Whether this unlock has warned of an unsupported configuration; a lock ends the unlock.
    property bool unsupportedAlerted: false
    onIsLocakedChanged: {
        if (isLocaked) {
            unsupportedAlerted = false
            _endSession()
        } else {
            ++session
        }
    }

    // ---- the unlocked session ----
    // Counted up at each unlock. A popup request made while unlocked belongs to that session (its
    // number); one made while locked (the locked screen's own) to none (0). A session's requests go
    // when it ends: the one up hides, those waiting are dropped.
    property int session: 0
    signal sessionEnded()
    // The session of the request whose callback runs now (-1: none): what that callback asks for
    // belongs to the same session, also once the lock has ended it.
    property int _callbackSession: -1

    function requestSession() {
        if (_callbackSession >= 0)
            return _callbackSession
        return isLocaked ? 0 : session
    }

    // Runs step as a callback of a request of that session (undefined: of none).
    function inSession(number, step) {
        if (number === undefined)
            return step()
        var before = _callbackSession
        _callbackSession = number
        try {
            return step()
        } finally {
            _callbackSession = before
        }
    }

    function sessionLive(number) {
        return number === undefined || number === 0 || (!isLocaked && number === session)
    }

    // Whether a request's configuration outlives its session: one that outlives the device's
    // removal (a device restarting under it) does.
    function outlivesSession(config) {
        return config !== null && typeof config === "object" && config.surviveDisconnect === true
    }

    function _endSession() {
        var queue = popupQueue.filter(function(entry) {
            return sessionLive(entry.session) || outlivesSession(entry.paramObject)
        })
        if (queue.length !== popupQueue.length)
            popupQueue = queue
        var parked = _parkedRequests.filter(function(entry) {
            return sessionLive(entry.session) || outlivesSession(entry.config)
        })
        if (parked.length !== _parkedRequests.length) {
            _parkedRequests = parked
            _updateWaitingForPopup()
        }
        sessionEnded()
    }

    Component.onCompleted: {
        defaultSelectedValues = {
            "name": "NULLCOIN",
            "type": -1,
            "shortName": "",
            "multiplier": zero.number,
            "feeMultiplier": zero.number,
            "hasGasLimit": false,
            "customType": null,
            "currencyAddress": "",
            "selectedWalletHasFee": false,
            "feeType": KtInfo.FT_Normal,
            "minAccountBalance": globals.zero.number,
            "accountCreationFee": 0,
            "walletExchangeData": null,
            "selectedCurencyStakePoolData": null,
            "selectedCurencyStakePoolEpoch": null,
            "selectedCurencydRepsData": null,
            "selectedWalletKeyDeposit": null,
            "stakingEnabled": false,
            "canTransferTo": null,
            "fontTicker": "",
            "transferRelayFee": globals.zero.number,
            "networkID": undefined,
            "currencyIsRemoved": false,
            "networkStatus": 0
        }
    }

    KtValue {
        id: zeroValue
        num32: 0
    }
    KtValue {
        id: oneValue
        num32: 1
    }
    KtValue {
        id: undefzeroValue
    }
    KtValue {
        id: tenpow8Value
        Component.onCompleted: number64 = 100000000
    }
    KtValue {
        id: ethereumMultiplierValue
        multiplier: oneValue.number
        Component.onCompleted: string = "1000000000000000000"
    }
    KtValue {
        id: gweiMultiplierValue
        multiplier: oneValue.number
        Component.onCompleted: string = "1000000000"
    }
    KtValue {
        id: oneCurrencyValue
        multiplier: globals.selectedWalletMultiplier
        onMultiplierChanged: string = "1"
        Component.onCompleted: string = "1"
    }
    KtValue {
        id: minimumBalanceValue
        multiplier: globals.selectedWalletMultiplier
    }
    KtValue {
        id: accountCreationFeeValue
        multiplier: globals.selectedWalletParentMultiplier
        number: globals.selectedWalletAccountCreationFee ? globals.selectedWalletAccountCreationFee : zeroValue.number
    }
    KtValue {
        id: minimumSendValue
        multiplier: globals.selectedWalletMultiplier
    }
    // Only for the locale's separators.
    KtValue {
        id: localeValue
    }

    // The theme events are fetched again once a day while the program runs.
    Timer {
        interval: 86400000
        repeat: true
        running: true
        onTriggered: KtThemes.refreshEvents()
    }

    // The network information of the selected currency (the staking epoch, the key deposit) may arrive
    // after the currency is selected: the selection follows it.
    Connections {
        target: globals.currentCurrency
        ignoreUnknownSignals: true
        function onExtraInfoChanged() { globals.followStakingInfo() }
    }

    function followStakingInfo() {
        if (!currentCurrency || currentCurrency.type != selectedWalletType
                || KtApplication.baseType(selectedWalletType) !== KtInfo.BT_cardano)
            return
        var extraInfo = currentCurrency.extraInfo || {}
        selectedCurencyStakePoolEpoch = extraInfo["curEpoch"]
        selectedWalletKeyDeposit = extraInfo["keyDeposit"]
    }

    Connections {
        target: KtDevices
        function onViewOnlyDeviceCreated(err, fileName, newId) {
            if (err !== KtInfo.EC_NO_ERROR) {
                globals.popupAlert({
                    "inverted": false,
                    "closable": true,
                    "titleText": qsTr("Error"),
                    "bodyText": qsTr("Error creating View only device. Error code: %1").arg(Number(err).toString(16))
                })
                return
            }
            globals.viewOnlyDeviceID = newId
            globals.popupAlert({
                "inverted": false,
                "closable": true,
                "titleText": qsTr("Success"),
                "bodyText": qsTr("View only device successfully recreated.")
            })
        }
    }

    // ==== selection ====

    // Makes the currency of wallet type item the selected one.
    function selectWallet(item, noSwitchView, noSelectCurrenciesKtC, goingBack) {
        if (goingBack === undefined)
            goingBack = false
        if (item == -1)
            return
        currentCurrency = KtCurrencies.currencyObject(item)
        var count = KtCurrencies.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtCurrencies.dataFromRow(row, "type") != item)
                continue
            var role = function (name) { return KtCurrencies.dataFromRow(row, name) }
            selectedWalletTicker = filterHTMLUserInput(role("shortName"))
            selectedWalletName = filterHTMLUserInput(role("name"))
            if (role("isRemoved") === true) {
                popupAlert({
                    "popupId": "removedCur" + selectedWalletTicker,
                    "titleText": qsTr("Warning"),
                    "bodyText": qsTr("Kettara removed support for %1. You can still export your private keys to be used with other wallets. <br><br>More details available ").arg(selectedWalletName)
                                + "<a href=\"" + discontinuedCurrencyUrl + "\">" + qsTr("here") + "</a>"
                })
            }
            selectedWalletType = role("type")
            selectedWalletMultiplier = role("multiplier")
            selectedWalletHasGasLimit = role("hasGasLimit") === true
            selectedWalletCustomType = role("customType")
            selectedWalletCurrencyAddress = role("currencyAddress") || ""
            selectedWalletFeeType = role("feeType")
            var minimumBalance = role("minAccountBalance")
            selectedWalletMinimumBalanceKtValue.number = minimumBalance !== undefined ? minimumBalance : zero.number
            selectedWalletAccountCreationFee = role("accountCreationFee")
            selectedWalletExchangeData = role("exchangeData")
            selectedCurencyStakePoolData = role("stakePoolData")
            selectedCurencydRepsData = role("delegatedRepData")
            selectedWalletHasFee = role("feeType") !== KtInfo.FT_None
            var minimumSend = role("minSendAmount")
            selectedWalletMimimumSendKtValue.number = minimumSend !== undefined ? minimumSend : zero.number
            fontTicker = role("fontTicker") || ""
            networkStatus = role("networkStatus") || 0
            selectedWalletParentMultiplier = findCurrency(KtApplication.parentType(selectedWalletType)).multiplier
            var extraInfo = role("extraInfo") || {}
            if (KtApplication.baseType(selectedWalletType) === KtInfo.BT_cardano) {
                selectedCurencyStakePoolEpoch = extraInfo["curEpoch"]
                selectedWalletKeyDeposit = extraInfo["keyDeposit"]
                stakingEnabled = true
            } else {
                selectedCurencyStakePoolEpoch = null
                selectedWalletKeyDeposit = 0
                stakingEnabled = false
            }
            canTransferTo = extraInfo["canTransferTo"] ? extraInfo["canTransferTo"] : null
            transferRelayFee = extraInfo["transferRelayFee"] ? extraInfo["transferRelayFee"] : globals.zero.number
            changePercent1h = role("changePercent1h")
            changePercent24h = role("changePercent24h")
            changePercent7d = role("changePercent7d")
            changePercent30d = role("changePercent30d")
            networkID = role("networkId")
            historyDay = role("historyDay")
            historyWeek = role("historyWeek")
            historyMonth = role("historyMonth")
            historyYear = role("historyYear")
            currentValue = role("currentValue")
            btcValue = role("btcValue")
            min24h = role("min24h")
            max24h = role("max24h")
            marketCap = role("marketCap")
            dilutedValuation = role("dilutedValuation")
            tradingVol24h = role("tradingVol24h")
            circulatingSupply = role("circulatingSupply")
            totalSupply = role("totalSupply")
            lastUpdate = role("lastUpdate")
            changePercentBtc24h = role("changePercentBtc24h")
            favorite = role("favorite") === true
            currencyIsRemoved = role("isRemoved") === true
            if (!noSwitchView)
                selectedWallet()
            break
        }
        if (!noSelectCurrenciesKtC)
            KtCurrencies.selectCurrency(selectedWalletType)
        if (!noSwitchView)
            switchView("wallets", { "currency": selectedWalletType, "viewIndex": 0 }, goingBack)
    }

    // Clears the selected currency.
    function resetWallet(noSwitchView, noSelectCurrenciesKtC) {
        var d = defaultSelectedValues
        selectedWalletTicker = d.shortName
        selectedWalletType = d.type
        selectedWalletMultiplier = d.multiplier
        selectedWalletParentMultiplier = d.feeMultiplier
        selectedWalletName = d.name
        selectedWalletHasGasLimit = d.hasGasLimit
        selectedWalletCustomType = d.customType
        selectedWalletCurrencyAddress = d.currencyAddress
        selectedWalletFeeType = d.feeType
        selectedWalletMinimumBalanceKtValue.number = d.minAccountBalance
        selectedWalletAccountCreationFee = d.accountCreationFee
        selectedWalletExchangeData = d.walletExchangeData
        selectedCurencyStakePoolData = d.selectedCurencyStakePoolData
        selectedWalletHasFee = d.selectedWalletHasFee
        selectedCurencyStakePoolEpoch = d.selectedCurencyStakePoolEpoch
        selectedWalletKeyDeposit = d.selectedWalletKeyDeposit
        stakingEnabled = d.stakingEnabled
        canTransferTo = d.canTransferTo
        transferRelayFee = d.transferRelayFee
        fontTicker = d.fontTicker
        changePercent1h = d.changePercent1h
        changePercent24h = d.changePercent24h
        changePercent7d = d.changePercent7d
        changePercent30d = d.changePercent30d
        networkID = d.networkID
        btcValue = d.btcValue
        selectedCurencydRepsData = d.selectedCurencydRepsData
        currencyIsRemoved = d.currencyIsRemoved
        networkStatus = d.networkStatus
        if (!noSelectCurrenciesKtC)
            KtCurrencies.selectCurrency(selectedWalletType)
        if (!noSwitchView)
            switchView("wallets")
    }

    function isPreselectedCurrency() {
        return ["wallets", "transactions", "stakingPools", "addresses", "NTFs"].indexOf(activeView) >= 0
    }

    function isEthType(wt) {
        if (wt == -1)
            return false
        var base = KtApplication.baseType(wt)
        return base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom
    }

    // Whether the NFT view is offered for the selected currency.
    function nftEnabled() {
        if (selectedWalletType !== selectedWalletParentWalletType)
            return false
        var parentBase = KtApplication.baseType(selectedWalletParentWalletType)
        if (parentBase === KtInfo.BT_solana || parentBase === KtInfo.BT_cardano)
            return true
        return isEthereumLike && parentBase !== KtInfo.BT_ethereumCustom
    }

    // Warns when the program and the device firmware belong to different releases.
    function unsupportedCheck() {
        var deviceVersion = selectedDeviceVersion
        if (deviceVersion === null || deviceVersion === undefined)
            return
        var app = parseAppVersion(version).split(".")
        var appMajor = Number(app[0])
        var appMinor = Number(app[1])
        var firmwareMajor = Number(deviceVersion.major)
        var firmwareMinor = Number(deviceVersion.minor)
        if (appMajor === 3 && appMinor === 3 && firmwareMajor === 3 && firmwareMinor === 2)
            return
        if (appMajor === firmwareMajor && appMinor === firmwareMinor)
            return
        // Once per unlock, however many checks ask (the unlock, update checks that follow it).
        if (unsupportedAlerted)
            return
        unsupportedAlerted = true
        var firmwareOlder = appMajor > firmwareMajor || (appMajor === firmwareMajor && appMinor > firmwareMinor)
        popupAlert({
            "titleText": qsTr("Alert"),
            "bodyText": qsTr("You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.")
                        .arg(firmwareOlder ? qsTr("firmware") : qsTr("application")),
            "popupId": "Mismatch_" + app.join(",") + "_" + parseVersion(deviceVersion)
        })
    }

    // ==== lookups in the application's list models ====

    function walletEnabled(walletType) {
        var count = KtCurrencies.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtCurrencies.dataFromRow(row, "type") == walletType)
                return KtCurrencies.dataFromRow(row, "isEnabled") === true
        }
        return false
    }

    function walletExsists(type, publicAddress) {
        if (findCurrencyIndex(type) < 0)
            return false
        var row = findRowIndexByMatchingArray(KtWallets, ["walletType", "publicAddress"], [type, publicAddress])
        if (row === undefined)
            return false
        var exists = KtWallets.dataFromRow(row, "exists")
        return exists !== undefined && exists !== false
    }

    function anyWalletExsists(type) {
        var count = KtWallets.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtWallets.dataFromRow(row, "walletType") == type)
                return true
        }
        return false
    }

    function findWallet(type, address) {
        var row = KtWallets.findAddress(type, address)
        if (row < 0)
            return -1
        var role = function (name) { return KtWallets.dataFromRow(row, name) }
        return {
            "type": role("walletType"),
            "address": role("publicAddress"),
            "displayName": role("displayName"),
            "availableAmount": role("availableAmount"),
            "fullAmount": role("fullAmount"),
            "name": role("userData"),
            "domainName": role("domainNames"),
            "allAddresses": role("allAddressesRole"),
            "extraBalances": role("extraBalances")
        }
    }

    function findWalletByType(type) {
        var addresses = []
        var count = KtWallets.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtWallets.dataFromRow(row, "walletType") == type)
                addresses.push(KtWallets.dataFromRow(row, "publicAddress"))
        }
        return addresses.length > 0 ? addresses : -1
    }

    function findTokenWallets(parentWallet, address) {
        var rows = []
        var count = KtWallets.rowCount()
        for (var row = 0; row < count; ++row) {
            var type = KtWallets.dataFromRow(row, "walletType")
            if (KtApplication.parentType(type) == parentWallet && type != parentWallet
                    && KtWallets.dataFromRow(row, "publicAddress") == address)
                rows.push(row)
        }
        return rows
    }

    function findUserData(address, walletType) {
        var type = walletType === undefined ? selectedWalletType : walletType
        var row = KtWallets.findAddress(type, withoutHexPrefix(address))
        return row === -1 ? "" : KtWallets.dataFromRow(row, "userData")
    }

    function findCurrency(type) {
        var currency = {
            "type": -1,
            "name": "No name",
            "shortName": "NON",
            "currencyAddress": "",
            "multiplier": "",
            "decimalPlaces": "",
            "ticker": ""
        }
        var row = KtCurrencies.indexOf("type", type)
        if (row < 0) {
            currency.name = qsTr("Unknown currency¸ (-1)")
            return currency
        }
        var role = function (name) { return KtCurrencies.dataFromRow(row, name) }
        var copied = ["type", "name", "shortName", "currencyAddress", "multiplier", "decimalPlaces", "availableCustomTypes",
                      "childrenNewEnabled", "customType", "fontTicker", "favorite", "parentType", "isEnabled",
                      "delegatedRepData", "networkStatus", "networkError"]
        for (var i = 0; i < copied.length; ++i)
            currency[copied[i]] = role(copied[i])
        currency.ticker = role("shortName")
        currency.index = row
        return currency
    }

    function findCurrencyIndex(type) {
        var count = KtCurrencies.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtCurrencies.dataFromRow(row, "type") == type)
                return row
        }
        return -1
    }

    // The row of the NFT list with that role value; -1 while the list offers no lookup.
    function nftRowOf(role, value) {
        if (typeof KtNFTs.indexOf !== "function" || typeof KtNFTs.dataFromRow !== "function")
            return -1
        return KtNFTs.indexOf(role, value)
    }

    function findNFTCategoryData(collectionHash) {
        var category = {
            "walletType": -1,
            "collectionHash": collectionHash,
            "collectionName": "No name",
            "collectionDescription": "N/A",
            "collectionImageUrl": "",
            "collectionProjectUrl": "",
            "collectionSourceInfo": ""
        }
        var row = nftRowOf("collectionHash", collectionHash)
        if (row < 0) {
            category.collectionName = "Unknown NFT category, (-1)"
            return category
        }
        var copied = ["walletType", "collectionName", "collectionDescription", "collectionImageUrl", "collectionProjectUrl",
                      "collectionSourceInfo"]
        for (var i = 0; i < copied.length; ++i)
            category[copied[i]] = KtNFTs.dataFromRow(row, copied[i])
        return category
    }

    // The first NFT row with that token id or, with a collection hash and an owner as well, the row
    // that matches all of them (owners compared in lower case). Asked by the token id alone, a record
    // whose id another collection's item shares carries "shared": true, since it may not be the item
    // meant.
    function findNFTData(itemTokenId, collectionHash, itemOwner) {
        var row = -1
        var shared = false
        var byKeys = (collectionHash !== undefined && collectionHash !== "") || (itemOwner !== undefined && itemOwner !== "")
        if (!byKeys) {
            row = nftRowOf("itemTokenId", itemTokenId)
            if (row >= 0) {
                var first = KtNFTs.dataFromRow(row, "collectionHash")
                for (var r = 0; r < KtNFTs.rowCount() && !shared; ++r)
                    shared = r !== row && KtNFTs.dataFromRow(r, "itemTokenId") === itemTokenId
                            && KtNFTs.dataFromRow(r, "collectionHash") !== first
            }
        } else if (typeof KtNFTs.dataFromRow === "function") {
            var owner = itemOwner === undefined ? "" : String(itemOwner).toLowerCase()
            for (var n = 0; n < KtNFTs.rowCount() && row < 0; ++n) {
                if (KtNFTs.dataFromRow(n, "itemTokenId") === itemTokenId
                        && (collectionHash === undefined || collectionHash === "" || KtNFTs.dataFromRow(n, "collectionHash") === collectionHash)
                        && (owner === "" || String(KtNFTs.dataFromRow(n, "itemOwner")).toLowerCase() === owner))
                    row = n
            }
        }
        if (row < 0)
            return { "itemTokenId": itemTokenId, "collectionName": "Unknown NFT token, (-1)" }
        var item = { "shared": shared }
        var copied = ["itemTokenId", "walletType", "itemOwner", "itemName", "itemDescription", "itemImageUrl", "itemSourceInfo",
                      "collectionProjectUrl", "collectionSourceInfo", "collectionHash", "collectionName"]
        for (var i = 0; i < copied.length; ++i)
            item[copied[i]] = KtNFTs.dataFromRow(row, copied[i])
        return item
    }

    // ==== error texts ====

    function serverStatusAnchor(styled) {
        var text = qsTr("our server status page")
        if (styled)
            text = "<span style=\"color: " + String(Colors.menuMouseHover) + ";\">" + text + "</span>"
        return "<a href=\"" + serviceStatusUrl + "\">" + text + "</a>"
    }

    // The message rows tried before the general texts, in their order: contexts, code (undefined: any
    // code) and the message (a function, so that it reads the selection when it applies).
    function errorContextRows() {
        var send = ["onTransactionSent", "onTransactionSentEOS"]
        return [
            [["onUpdateError"], KtInfo.EC_USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the action.") }],
            [["onUpdateChecked"], undefined, function () { return serverUnreachableText(true) }],
            [["onTransactionSentEOS"], KtInfo.EC_CANDIDATE_S2_INVALID, function () {
                return qsTr("The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.")
            }],
            [["onTransactionSentEOS"], KtInfo.EC_INSUFFICIENT_MEMORY, function () {
                return qsTr("The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.")
            }],
            [["onTransactionSentEOS"], KtInfo.EC_CONDITIONS_NOT_SATISFIED, function () {
                return qsTr("The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.")
            }],
            [["onTransactionSentEOS"], KtInfo.EC_UNKNOWN, function () {
                return qsTr("The EOS node is overloaded, please try this transaction again later.")
            }],
            [["onPasswordChangedGLOBAL", "onRestoreDataFinished"], KtInfo.EC_UNKNOWN, function () {
                return qsTr("Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.")
            }],
            [["onUpdateError"], KtInfo.EC_FILE_INVALID, function () {
                return qsTr("Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists")
            }],
            [["onFirmwareUpdated"], KtInfo.EC_COMMAND_TIMEOUT, function () {
                return qsTr("The server took too long to respond with the update data. Please try again later.")
            }],
            [["onFirmwareUpdated"], KtInfo.EC_USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the update download.") }],
            [["onFirmwareUpdated"], KtInfo.EC_FILE_INVALID, function () {
                return qsTr("Something went wrong while downloading the update. Please try again later or contact support if this persists.")
            }],
            [["onRestoreDataFinished"], KtInfo.EC_FILE_INVALID, function () {
                return qsTr("There was and error while restoring from the backup. Please check the SD card.")
            }],
            [["onTransactionGenerated"], KtInfo.EC_INVALID_SIGNATURE, function () {
                return qsTr("Your device is behaving maliciously, please do not continue using it and follow the instructions on ")
                        + "<a href=\"" + compromisedDeviceUrl + "\">" + qsTr(" this webpage") + "</a>."
            }],
            // Signing asks no server: an answer that does not read (not JSON; without its signed
            // transaction, or with one the rules cannot read) is the device's.
            [["onTransactionGenerated"], KtInfo.EC_WRONG_CHECKSUM, function () { return deviceAnswerUnreadableText() }],
            [["onTransactionGenerated"], KtInfo.EC_WRONG_DATA, function () { return deviceAnswerUnreadableText() }],
            // The library gives no transaction with a fee price of zero to the device.
            [["onTransactionGenerated"], KtInfo.EC_CANDIDATE_S2_INVALID, function () {
                return globals.isEthereumLike
                        ? qsTr("The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.")
                        : qsTr("The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.")
            }],
            // No answer came: the transaction may have reached the network before the connection
            // failed, and sending it again could pay twice.
            [send, KtInfo.EC_SERVICE_NOT_AVAILABLE, function () {
                return qsTr("The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet's transactions before you send again, and check your network connection or %1.")
                        .arg(serverStatusAnchor(false))
            }],
            [send, KtInfo.EC_FILE_ALREADY_EXISTS, function () {
                return qsTr("The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.")
            }],
            [send, KtInfo.EC_CANDIDATE_S2_INVALID, function () {
                return globals.isEthereumLike
                        ? qsTr("Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.")
                        : qsTr("The transaction fee is too low, your transaction was rejected and your funds are untouched.")
            }],
            [send, KtInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, function () {
                return qsTr("The transaction was rejected for insufficient funds, your funds are untouched.")
            }],
            [send, KtInfo.EC_INSUFFICIENT_MEMORY, function () { return qsTr("You are sending more than is available.") }],
            [send, KtInfo.EC_NO_INFORMATION_GIVEN, function () { return qsTr("Destination tag is required.") }],
            [["onWalletCreated"], KtInfo.EC_DF_NAME_ALREADY_EXISTS, function () { return qsTr("A wallet with that private key already exists!") }],
            [["onBackupDataFinished"], KtInfo.EC_CONDITIONS_NOT_SATISFIED, function () {
                return qsTr("The SD card could not be found. Please check that the SD card is properly inserted.")
            }],
            [["onBackupDataFinished"], KtInfo.EC_UNRECOVERABLE_ERROR_IN_FILE, function () {
                return qsTr("Error creating backup. Your SD card might be damaged or corrupted.")
            }],
            [["onBackupDataFinished"], KtInfo.EC_FILE_INVALID, function () {
                return qsTr("Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.")
            }],
            [["trx_exchangeCreateTransaction"], KtInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, function () {
                return qsTr("This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.")
            }],
            [["trx_exchangeCreateTransaction"], KtInfo.EC_UNKNOWN, function () {
                return qsTr("The exchange could could not be reached, please try again later.")
            }],
            [["onPasswordChecked"], KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, function () {
                return qsTr("The wallet password or PIN was incorrect.")
            }],
            [["onFormatSDCardFinished"], KtInfo.EC_CONDITIONS_NOT_SATISFIED, function () {
                return qsTr("The SD card was removed during the operation.")
            }],
            [["onUnsignedTransactionGenerated"], KtInfo.EC_COMMAND_NOT_ALLOWED, function () {
                return qsTr("Can't create speed up transaction because the original transaction has already successfully completed.")
            }],
            [["onUnsignedTransactionGenerated"], KtInfo.EC_NO_INFORMATION_GIVEN, function () {
                return qsTr("Can't create speed up transaction because of missing data. Try again in a couple of minutes.")
            }],
            [["onUnsignedTransactionGenerated"], KtInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, function () {
                return qsTr("This amount is too high for this transaction, please try again with a lower amount.")
            }],
            [["onWalletCopied"], KtInfo.EC_WRONG_PARAMETER_VALUE, function () { return qsTr("Wrong parameters!") }],
            [["onWalletCopied"], KtInfo.EC_USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the action on your device.") }],
            [["onWalletCopied"], undefined, function (err) {
                return qsTr("There was an error when copying your wallet (id: %1)").arg(Number(err).toString(10))
            }]
        ]
    }

    // The operations that ask the backend on their way (a transaction's generation, its
    // speed-up's details, its broadcast, an exchange's order): there a result of an answer that
    // could not be read (an error page, a body that is not JSON) is the server's answer, and a
    // connection that failed its checks a server that could not be reached, not the program's
    // fault. Signing asks no server.
    readonly property var serverAskingContexts: ["onUnsignedTransactionGenerated", "onTransactionSent", "onTransactionSentEOS",
        "trx_exchangeCreateTransaction"]
    readonly property var broadcastContexts: ["onTransactionSent", "onTransactionSentEOS"]

    function deviceAnswerUnreadableText() {
        return qsTr("The answer of your device could not be read, so nothing was sent. Please try again.")
    }

    // The words for a server that could not be reached, with the link to its status page.
    function serverUnreachableText(styled) {
        return qsTr("The server could not be reached. Please check your network connection or %1.").arg(serverStatusAnchor(styled))
    }

    // What a failed answer of the server that asks on the way says: an answer of an error
    // (EC_WRONG_CHECKSUM), or none at all; "" for any other code.
    function serverFailureText(err, context) {
        var code = Number(err)
        var broadcast = broadcastContexts.indexOf(context) >= 0
        if (code === KtInfo.EC_WRONG_CHECKSUM)
            return broadcast
                    ? qsTr("The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.")
                      .arg(serverStatusAnchor(false))
                    : qsTr("The server answered with an error. Please try again later, or check %1.").arg(serverStatusAnchor(false))
        // The secure connection could not be made: nothing was sent over it.
        if (code === KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
            return broadcast
                    ? qsTr("The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.")
                      .arg(serverStatusAnchor(false))
                    : serverUnreachableText(false)
        return ""
    }

    function isServerFailure(err) {
        var code = Number(err)
        return code === KtInfo.EC_WRONG_CHECKSUM || code === KtInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED
                || code === KtInfo.EC_SERVICE_NOT_AVAILABLE
    }

    // The message shown for a failed result code in the context of the operation that failed;
    // refusal, when given, is the reason the network gave for refusing a broadcast, shown where no
    // text of the code's own applies.
    function parseError(err, context, refusal) {
        var hex = Number(err).toString(16)
        KtApplication.debugLog(KtInfo.DL_Error, "FunctionError: " + context + " - " + hex)
        var rows = errorContextRows()
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            if (row[0].indexOf(context) >= 0 && (row[1] === undefined || Number(err) === row[1]))
                return row[2](err)
        }
        switch (Number(err)) {
        case KtInfo.EC_COMMAND_TIMEOUT:
            return qsTr("You took too long to confirm the action on your device.")
        case KtInfo.EC_WRITE_ERROR:
            return qsTr("Device didn't respond in time.")
        case KtInfo.EC_SECURITY_CONDITION_NOT_SATISFIED:
            return qsTr("Wrong password or PIN. Please try again.")
        case KtInfo.EC_USER_CANCELLED_AUTH:
            return qsTr("You cancelled the action on your device.")
        case KtInfo.EC_SERVICE_NOT_AVAILABLE:
            return serverUnreachableText(false)
        default:
            if (refusal !== undefined && refusal !== null && String(refusal).length > 0)
                return qsTr("The network refused the transaction, so nothing was paid or replaced: %1")
                        .arg(String(refusal).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;"))
            var server = serverAskingContexts.indexOf(context) >= 0 ? serverFailureText(err, context) : ""
            if (server !== "")
                return server
            return qsTr("Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2")
                    .arg(context).arg(hex)
        }
    }

    function getSeverityString(severity) {
        if (severity === 500)
            return "<font color=\"#FF0000\">" + qsTr("CRITICAL ALERT") + "</font>"
        if (severity === 501)
            return qsTr("WARNING")
        return qsTr("INFO")
    }

    function getOkayButtonTextFromSeverity(severity) {
        return severity === 500 || severity === 501 ? qsTr("I ACKNOWLEDGE") : qsTr("OK")
    }

    // ==== popup requests ====

    // Copies every own key of each source that is neither null nor undefined onto target, later
    // sources winning, and returns target.
    function objectAssignPolyfill(target) {
        if (target === null || target === undefined)
            throw new TypeError("Cannot convert undefined or null to object")
        for (var i = 1; i < arguments.length; ++i) {
            var source = arguments[i]
            if (source === null || source === undefined)
                continue
            for (var key in source) {
                if (Object.prototype.hasOwnProperty.call(source, key))
                    target[key] = source[key]
            }
        }
        return target
    }

    // Called by every popup when it has completed: registers it and delivers, oldest first, every
    // request parked for it.
    function popupAvailable(id, popup) {
        popups[id] = popup
        var waiting = []
        var others = []
        for (var i = 0; i < _parkedRequests.length; ++i)
            (_parkedRequests[i].id === id ? waiting : others).push(_parkedRequests[i])
        if (waiting.length === 0)
            return
        _parkedRequests = others
        _updateWaitingForPopup()
        for (var j = 0; j < waiting.length; ++j)
            popupGeneric(id, waiting[j].config)
    }

    function _updateWaitingForPopup() {
        var newest = _parkedRequests.length > 0 ? _parkedRequests[_parkedRequests.length - 1] : null
        _waitingForPopup = newest ? newest.id : ""
        _waitingForPopupConfig = newest ? newest.config : null
    }

    // Shows the popup of this id with the configuration, or parks the request (after those parked
    // before it) and has the popup loaded. Returns the request's handle (KtPopup.request: it hides
    // or unqueues exactly this request), the item itself for an item without requests, undefined
    // when parked.
    function popupGeneric(popup, popupConfig) {
        // Asked for on behalf of a session that has ended: nothing is shown.
        if (!sessionLive(requestSession()) && !outlivesSession(popupConfig))
            return undefined
        var item = popups[popup]
        if (item === undefined || item === null) {
            var parked = _parkedRequests.slice()
            var entry = { "id": popup, "config": popupConfig }
            Object.defineProperty(entry, "session", { "enumerable": false, "value": requestSession() })
            parked.push(entry)
            _parkedRequests = parked
            _updateWaitingForPopup()
            forceLoad(popup)
            return undefined
        }
        var handle = item
        if (typeof item.request === "function")
            handle = item.request(popupConfig)
        else
            item.show(popupConfig)
        if (typeof item.initPopup === "function")
            item.initPopup()
        if (typeof item.popupInit === "function")
            item.popupInit()
        return handle
    }

    // The handle of the request just made (KtPopup.request), which hides or unqueues that request
    // alone: the one the request answered or, for a request parked until its popup loaded, the one
    // that popup was handed on loading (the newest of that popup, waiting or up). A request still
    // parked gets a stand-in: its hide takes the request out of the parked ones and runs the
    // callback, and once the popup has it, the stand-in answers for that request. Null when the
    // request went nowhere.
    function requestHandle(id, returned) {
        if (returned)
            return returned
        for (var j = _parkedRequests.length - 1; j >= 0; --j) {
            if (_parkedRequests[j].id === id)
                return _parkedHandle(_parkedRequests[j])
        }
        var item = popups[id]
        if (!item)
            return null
        var queue = popupQueue
        for (var i = 0; i < queue.length; ++i) {
            if (queue[i] && queue[i].thisObj === item)
                return queue[i]
        }
        return currentPopup && currentPopup.thisObj === item ? currentPopup : null
    }

    function _parkedHandle(entry) {
        var handedOver = function() {
            if (currentPopup && currentPopup.paramObject === entry.config)
                return currentPopup
            var queue = popupQueue
            for (var i = 0; i < queue.length; ++i) {
                if (queue[i] && queue[i].paramObject === entry.config)
                    return queue[i]
            }
            return null
        }
        var handle = {}
        Object.defineProperty(handle, "thisObj", { "enumerable": true, "get": function() {
            var request = handedOver()
            return request ? request.thisObj : popups[entry.id]
        } })
        Object.defineProperty(handle, "paramObject", { "enumerable": true, "value": entry.config })
        Object.defineProperty(handle, "state", { "enumerable": false, "get": function() {
            var request = handedOver()
            if (request)
                return request.state
            return _parkedRequests.indexOf(entry) >= 0 ? "Queued" : "Hidden"
        } })
        Object.defineProperty(handle, "hide", { "enumerable": false, "value": function(callback, ignoreStackPop) {
            var request = handedOver()
            if (request) {
                request.hide(callback, ignoreStackPop)
                return
            }
            var index = _parkedRequests.indexOf(entry)
            if (index >= 0) {
                var parked = _parkedRequests.slice()
                parked.splice(index, 1)
                _parkedRequests = parked
                _updateWaitingForPopup()
            }
            if (typeof callback === "function")
                inSession(entry.session, callback)
        } })
        Object.defineProperty(handle, "cancel", { "enumerable": false, "value": function() { handle.hide() } })
        return handle
    }

    function popupAlert(popupConfig) {
        var config = objectAssignPolyfill({}, { "okButtonText": qsTr("OK") }, popupConfig)
        // The same alert (title, text and id) up or waiting already is not asked for again: its
        // caller gets the request that is there.
        for (var i = 0; i < _parkedRequests.length; ++i) {
            if (_parkedRequests[i].id === "alert" && _sameAlert(_parkedRequests[i].config, config))
                return undefined
        }
        var item = popups["alert"]
        var requests = popupQueue.slice()
        if (currentPopup && item && item.state === "Shown")
            requests.push(currentPopup)
        for (var j = 0; j < requests.length; ++j) {
            var request = requests[j]
            if (request && item && request.thisObj === item && _sameAlert(request.paramObject, config))
                return request
        }
        return popupGeneric("alert", config)
    }

    function _sameAlert(first, second) {
        return first !== null && typeof first === "object" && first.titleText === second.titleText
               && first.bodyText === second.bodyText && first.popupId === second.popupId
    }

    function popupConfirm(popupConfig) {
        return popupGeneric("confirm", objectAssignPolyfill({}, { "okButtonText": qsTr("Confirm") }, popupConfig))
    }

    function popupPassword(popupConfig) {
        return popupGeneric("password", popupConfig)
    }

    function popupNewPassword(popupConfig) {
        return popupGeneric("newPassword", popupConfig)
    }

    function popupInput(popupConfig) {
        return popupGeneric("inputGeneric", popupConfig)
    }

    function popupNewWallet(privateKeyImport, currencySelect, otherPopupConfig) {
        return popupGeneric("newWallet", objectAssignPolyfill({}, {
            "query": { "privateKeyImport": privateKeyImport, "currencySelect": currencySelect }
        }, otherPopupConfig))
    }

    function getUniqueId() {
        return 0
    }

    function getObjectUUID(object) {
        if (object.objectName === undefined || object.objectName === null || object.objectName === "") {
            object.objectName = String(objectIndex)
            ++objectIndex
        }
        return object.objectName
    }

    // ==== texts and numbers ====

    function toHex(number) {
        return "0x" + Number(number).toString(16)
    }

    function parseVersion(a) {
        if (a === null || a === undefined)
            return "0.0.0"
        return a.major + "." + a.minor + "." + a.revision
    }

    // "3.303.2026.0714" is 3.3.3: the second field is minor * 100 + revision.
    function parseAppVersion(a) {
        var fields = String(a).split(".")
        var second = parseInt(fields[1], 10)
        return fields[0] + "." + Math.floor(second / 100) + "." + (second % 100)
    }

    function versionToInt(a) {
        if (a === null || a === undefined)
            return 0
        return a.major * 1000000 + a.minor * 1000 + Number(a.revision)
    }

    function intToVersion(a) {
        return { "major": Math.floor(a / 1000000), "minor": Math.floor(a / 1000) % 1000, "revision": a % 1000 }
    }

    function previousVersion(a) {
        return intToVersion(versionToInt(a) - 1)
    }

    function stringToVersion(a) {
        var fields = String(a).split(".")
        return { "major": fields[0], "minor": fields[1], "revision": fields[2] }
    }

    function translateAddressType(typeInt) {
        switch (typeInt) {
        case KtInfo.AT_PSH:
            return qsTr("Compatibility Segwit (P2SH/P2WPKH)")
        case KtInfo.AT_BCHPKH:
            return qsTr("Bitcoin Cash New format")
        case KtInfo.AT_PKH:
            if (selectedWalletParentWalletType === KtInfo.WT_velas)
                return "Velas EVM"
            if (selectedWalletParentWalletType === KtInfo.WT_bitCoin || selectedWalletParentWalletType === KtInfo.WT_bitCoinCash)
                return qsTr("Legacy (P2PKH)")
            return "Legacy (P2PKH)"
        case KtInfo.AT_P2WPKH:
            return qsTr("Native Segwit Pubkey Hash (P2WPKH)")
        case KtInfo.AT_CardanoByron:
            return qsTr("Byron")
        case KtInfo.AT_CardanoShelley:
            return qsTr("Shelley")
        case KtInfo.AT_XRipple:
            return qsTr("XAddress")
        case KtInfo.AT_Solana:
            return qsTr("Solana")
        case KtInfo.AT_SolanaToken:
            return qsTr("Solana Token")
        case KtInfo.AT_VelasLegacy:
            return qsTr("Velas Legacy")
        default:
            return qsTr("Unknown Type(%1)").arg(toHex(typeInt))
        }
    }

    function parentNetwork(type) {
        if (type == KtInfo.WT_kusama)
            return "AssetHub Kusama"
        if (type == KtInfo.WT_polkadot)
            return "AssetHub Polkadot"
        return KtCurrencies.currencyName(KtApplication.parentType(type))
    }

    // The NFT standard of the selected network.
    function supportedTokenType() {
        if (selectedWalletParentWalletName === "Cronos")
            return "(CRC-721)"
        if (selectedWalletParentWalletName === "Solana")
            return ""
        return "(ERC-721)"
    }

    // Angle brackets of user text as entities; ampersands and quotes stay.
    function filterHTMLUserInput(input) {
        if (!input)
            return input
        return String(input).replace(/>/g, "&gt;").replace(/</g, "&lt;")
    }

    // A text from outside as it is to show in a Markdown text (a tooltip): see markdownEscaping.js.
    function escapedMarkdown(input) {
        return MarkdownEscaping.escapedMarkdown(input)
    }

    function limitLength(stringIn, length, where) {
        if (stringIn === undefined)
            stringIn = ""
        if (!length)
            length = 30
        if (where === undefined)
            where = "middle"
        if (stringIn.length <= length)
            return stringIn
        if (where === "middle")
            return stringIn.substring(0, Math.floor(length / 2)) + "..." + stringIn.substring(stringIn.length - Math.ceil(length / 2))
        return stringIn.substring(0, length) + "..."
    }

    // find is a regular-expression pattern.
    function replaceAll(str, find, replace) {
        return str.replace(new RegExp(find, "g"), replace)
    }

    // Rich text of iconText in the font family; the icon font's two faces share one family name, so
    // its spans ask for the solid face's weight.
    function getFontedString(fontFamily, iconText) {
        var style = "font-family: '" + fontFamily + "'"
        if (String(fontFamily).indexOf("Font Awesome") === 0)
            style += "; font-weight: 900"
        return "<span style=\"" + style + "\">" + iconText + "</span>"
    }

    function icon(fontFamily, iconText) {
        return getFontedString(fontFamily, iconText)
    }

    function getExchangeIconURL(exchangeID, inlinePNG, inverted) {
        return assetHost + "/assets/exchange/" + exchangeID + (inverted ? "_i" : "") + (inlinePNG ? "_inline.png" : "_title.png")
    }

    function getCurrencyColor(ticker) {
        var colours = Colors.currencyColor
        var usable = colours !== null && typeof colours === "object"
        var fallback = usable && colours["default"] ? colours["default"] : "#b1d4e5"
        if (!ticker)
            return fallback
        if (String(ticker).indexOf("_token") >= 0) {
            var tokens = usable && colours.tokens && colours.tokens.length > 0 ? colours.tokens : [fallback]
            return KtApplication.cachedMapping(ticker, tokens)
        }
        return usable && colours[ticker] ? colours[ticker] : fallback
    }

    function getDecorations(elementID) {
        var row = KtThemes.indexOfKey(KtThemes.selectedKey())
        if (row < 0) {
            logIfDebug("ERROR loading theme eventInfo!")
            return undefined
        }
        var info = KtThemes.dataFromRow(row, "eventInfo")
        var elements = info ? info["elements"] : undefined
        if (elements && elements.length > 0) {
            for (var i = 0; i < elements.length; ++i) {
                if (elements[i]["qmlId"] === elementID)
                    return elements[i]
            }
        }
        return { "imagePath": "", "rotation": 0, "marginTop": 0, "marginLeft": 0, "marginRight": 0, "marginBottom": 0 }
    }

    // ==== row searches ====

    // The first row at which every role matches its value (strictly, or by its comparator);
    // undefined when none does.
    function findRowIndexByMatchingArray(model, roles, roleValues, comparators) {
        var count = model.rowCount()
        for (var row = 0; row < count; ++row) {
            var matches = true
            for (var j = 0; j < roles.length; ++j) {
                if (!equalByComparator(model.dataFromRow(row, roles[j]), roleValues[j], comparators ? comparators[j] : undefined)) {
                    matches = false
                    break
                }
            }
            if (matches)
                return row
        }
        return undefined
    }

    function findRowIndexByMatching(model, role, roleValue) {
        return findRowIndexByMatchingArray(model, [role], [roleValue])
    }

    function equalByComparator(a, b, comparator) {
        if (comparator === undefined)
            return a === b
        return comparator(a, b)
    }

    // ==== wallet and currency questions ====

    function withoutHexPrefix(address) {
        return typeof address === "string" && address.indexOf("0x") === 0 ? address.substring(2) : address
    }

    function indexOfWallet(walletType, address) {
        return KtWallets.findAddress(walletType, withoutHexPrefix(address))
    }

    function userOwnsAddress(address, walletType) {
        return KtWallets.walletExists(walletType, withoutHexPrefix(address))
    }

    function isThisToken(ticker) {
        var count = KtCurrencies.rowCount()
        for (var row = 0; row < count; ++row) {
            if (KtCurrencies.dataFromRow(row, "shortName") != ticker)
                continue
            var type = KtCurrencies.dataFromRow(row, "type")
            if (type == 0)
                return false
            if (type != KtCurrencies.dataFromRow(row, "parentType"))
                return true
        }
        return false
    }

    // The address as shown: Ethereum-like addresses with "0x" (Velas legacy addresses without).
    function decorateAddress(strippedAddress, forceEthereumDecoration, otherWalletType) {
        if (strippedAddress === undefined || strippedAddress === null || strippedAddress === "")
            return ""
        // Already decorated, also as an upper-cased transaction id ("0X..."): no second prefix.
        if (String(strippedAddress).toLowerCase().indexOf("0x") === 0)
            return strippedAddress
        var type = otherWalletType
        if (type === undefined || forceEthereumDecoration) {
            if (selectedWalletType === -1 && !forceEthereumDecoration)
                return strippedAddress
            type = forceEthereumDecoration ? KtInfo.WT_ethereum : selectedWalletType
        }
        if (KtApplication.addressType(selectedDevice, type, strippedAddress) === KtInfo.AT_VelasLegacy)
            return strippedAddress
        var base = KtApplication.baseType(type)
        return base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom ? "0x" + strippedAddress : strippedAddress
    }

    function stripAddress(decoratedAddress) {
        return decoratedAddress
    }

    // ==== other ====

    function logIfDebug(str) {
        if (!isRelease && str)
            console.log(str)
    }

    function clearEOSTransaction() {
        var eos = KtTransactionParameters.eos
        eos.reset()
        eos.destination = ""
        eos.memo = ""
        eos.destinationOwner = ""
        eos.destinationActive = ""
        eos.amount = globals.zero.number
        eos.netStake = 0
        eos.cpuStake = 0
        eos.ramValue = 0
        eos.ramBytesValue = 0
    }

    // ==== licence texts ====

    function escapedPlainText(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    // The open-source notices: for each part this build ships, its name in bold, its notice and its
    // licence text.
    function licensesText() {
        var parts = [
            ["Qt", "Copyright (C) The Qt Company Ltd. and other contributors. Used under the GNU Lesser General Public License version 3.", ":/Licenses/LGPL-3.0.txt"],
            ["OpenSSL", "Copyright (c) 1998-2024 The OpenSSL Project Authors. Copyright (c) 1995-1998 Eric A. Young, Tim J. Hudson.", ":/Licenses/Apache-2.0.txt"],
            ["Libevent", "Copyright (c) 2000-2007 Niels Provos. Copyright (c) 2007-2012 Niels Provos and Nick Mathewson.", ":/Licenses/BSD-3-Clause.txt"],
            ["HIDAPI", "Copyright (c) 2010 Alan Ott, Signal 11 Software, and the HIDAPI contributors.", ":/Licenses/BSD-3-Clause.txt"],
            ["RapidJSON", "Copyright (C) 2015 THL A29 Limited, a Tencent company, and Milo Yip.", ":/Licenses/MIT.txt"],
            ["libsecp256k1", "Copyright (c) 2013 Pieter Wuille and the libsecp256k1 contributors.", ":/Licenses/MIT.txt"],
            ["zxing-cpp", "Copyright 2016 Nu-book Inc. and the ZXing authors.", ":/Licenses/Apache-2.0.txt"],
            ["ZBar", "Copyright (C) 2007-2010 Jeff Brown and the ZBar contributors. Used under the GNU Lesser General Public License version 2.1.", ":/Licenses/LGPL-2.1.txt"],
            ["libqrencode", "Copyright (C) 2006-2017 Kentaro Fukuchi. Used under the GNU Lesser General Public License version 2.1.", ":/Licenses/LGPL-2.1.txt"],
            ["zlib", "Copyright (C) 1995-2024 Jean-loup Gailly and Mark Adler.", ":/Licenses/Zlib.txt"],
            ["Montserrat", "The Montserrat fonts, licensed under the SIL Open Font License, Version 1.1.", ":/Fonts/Common/Fonts/Montserrat-OFL.txt"],
            ["Font Awesome Free", "The Font Awesome 5 Free fonts by Fonticons, Inc., licensed under the SIL Open Font License, Version 1.1.", ":/Fonts/Common/Fonts/FontAwesome-LICENSE.txt"],
            ["Font Awesome Free (font licence)", "The licence of the Font Awesome 5 Free font files.", ":/Licenses/OFL-1.1.txt"],
            ["Tabler Icons", "The interface icons.", ":/Icons/Common/Images/Icons/LICENSE-tabler-icons.txt"],
            ["cryptocurrency-icons", "The currency logos, dedicated to the public domain.", ":/cryptoIcons/Images/crypto/LICENSE-cryptocurrency-icons.md"]
        ]
        var html = "<p>" + qsTr("Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.") + "</p>"
        for (var i = 0; i < parts.length; ++i) {
            html += "<p><b>" + parts[i][0] + "</b></p><p>" + escapedPlainText(parts[i][1]) + "</p><pre>"
                    + escapedPlainText(KtBuildInfo.licenceText(parts[i][2])) + "</pre>"
        }
        return html
    }

    function eulaText() {
        return "<h1>" + qsTr("Kettara End-User Licence Agreement") + "</h1>"
            + "<h2>" + qsTr("Summary") + "</h2>"
            + "<p>" + qsTr("This agreement is between Halvern (\"we\") and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.") + "</p>"
            + "<h2>" + qsTr("Agreement") + "</h2>"
            + "<p>" + qsTr("By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.") + "</p>"
            + "<h2>" + qsTr("Licence") + "</h2>"
            + "<p>" + qsTr("We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.") + "</p>"
            + "<h2>" + qsTr("Restrictions") + "</h2>"
            + "<p>" + qsTr("You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.") + "</p>"
            + "<h2>" + qsTr("Privacy notices") + "</h2>"
            + "<p>" + qsTr("To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.") + "</p>"
            + "<h2>" + qsTr("Open-source notices") + "</h2>"
            + "<p>" + qsTr("The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.") + "</p>"
            + "<h2>" + qsTr("Intellectual property notices") + "</h2>"
            + "<p>" + qsTr("The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.") + "</p>"
            + "<h2>" + qsTr("Disclaimers and limitations of liability") + "</h2>"
            + "<p>" + qsTr("The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.") + "</p>"
            + "<h2>" + qsTr("Miscellaneous") + "</h2>"
            + "<p>" + qsTr("If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.") + "</p>"
    }
}
