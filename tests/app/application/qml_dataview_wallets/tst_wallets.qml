import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../WalletTesting.js" as WT

// What the data view hands its wallet cards (icon mode) and wallet rows (list mode) of the same
// wallet rows over the real currency list of the scripted device: the amount that may be sent with
// its flags, the address texts, the flags in which card and row differ, and screenshots of cards and
// rows of the same wallets in both themes at scale 1 and 1.5.
TestCase {
    id: testCase
    name: "DataViewWallets"
    width: 1340
    height: 760
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: testCase.width
        height: testCase.height
        color: Colors.bg
    }

    KtValueCrypto { id: scratch }
    KtValueCrypto { id: blank }

    ListModel { id: wallets }

    KtSortMultiFilterProxyModel {
        id: proxy
        sourceModel: wallets
    }

    ListModel { id: headers }

    // Wallet rows whose roles the list's entries read from the model itself (no entry handed a row).
    ListModel { id: listedWallets }

    KtSortMultiFilterProxyModel {
        id: listedProxy
        sourceModel: listedWallets
    }

    // The scripted device's Bitcoin wallets as the wallet model lists them.
    KtSortMultiFilterProxyModel {
        id: deviceWallets
        sourceModel: KtWallets
        multiFilter: ({ "walletType": KtInfo.WT_bitCoin })
    }

    Component {
        id: viewComponent
        KtDataView {
            width: 1330
            height: 740
            x: 5
            y: 10
        }
    }

    property var shown: null

    function amount(text) {
        return WT.amount(scratch, text)
    }

    function row(fields) {
        return WT.row(scratch, fields)
    }

    function entries(rows, asRows) {
        if (shown)
            shown.view.destroy()
        shown = WT.show(testCase, viewComponent, wallets, proxy, rows, asRows, headers)
        return shown.entries
    }

    // The card and the row of one wallet row: [card, row].
    function both(fields) {
        var card = entries([row(fields)], false)[0]
        var cardState = snapshot(card)
        var listRow = entries([row(fields)], true)[0]
        return [cardState, snapshot(listRow)]
    }

    // What an entry was handed, kept after its view is gone.
    function snapshot(entry) {
        var a = WT.allowed(entry)
        return { "address": entry.address, "hasNFT": entry.hasNFT, "hasDrep": entry.hasDrep, "domains": entry.domains,
                 "sendEnabled": entry.sendEnabled, "isHidden": entry.isHidden, "amount": entry.amount.stringMultiplied,
                 "hasRewards": entry.hasRewards, "shouldFixByron": entry.shouldFixByron, "voted": entry.voted,
                 "allowed": a ? a.stringMultiplied : null, "zero": a ? a.zero : null, "tooLow": a ? a.tooLowAmount : null }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.switchView = function () {}
        Globals.selectedDevice = 1
        tryVerify(function () { return KtCurrencies.rowCount() >= 4 }, 20000)
        var names = ["Icon", "Address", "Wallet name", "Status", "Amount", "Value", "Actions"]
        for (var i = 0; i < names.length; ++i)
            headers.append({ "name": names[i], "translation": i === 0 ? "" : names[i], "tableSize": WT.headerSizes[i],
                             "sort": "", "cellAlign": i === 4 || i === 5 ? Text.AlignRight : Text.AlignLeft })
    }

    function init() {
        Globals.pixelScaleFactor = 1
        Globals.isViewOnlyMode = false
        Globals.currencyIsRemoved = false
        Globals.stakingEnabled = true
        AppSettings.addressDomainLookup = true
        WT.select(testCase, KtInfo.WT_bitCoin)
        Globals.selectedDeviceExchangeSignatureTypes = [1]
        Globals.selectedWalletExchangeData = { "canBuy": false, "isEmpty": false }
        Globals.flaggedAddresses = []
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("0")
    }

    function cleanup() {
        if (shown) {
            shown.view.destroy()
            shown = null
        }
        wallets.clear()
    }

    // (available, minimum, full): what may be sent is the available amount less the minimum
    // balance, 256 bits wide; nothing may be sent when that is zero or negative, and trading asks
    // for a full amount above the minimum. Card and row agree.
    function test_a_allowedAmount_data() {
        var big = ktTest.runPython("print(2**255 - 1)\nprint(2**255 - 1 - 2)\nprint((1 - 2) % 2**256)\n", []).trim().split("\n")
        return [
            { tag: "5 over 2", available: "5", minimum: "2", full: "5", allowed: "3", zero: false, tooLow: false, send: true },
            { tag: "2 at 2", available: "2", minimum: "2", full: "2", allowed: "0", zero: true, tooLow: true, send: false },
            { tag: "1 under 2", available: "1", minimum: "2", full: "1", allowed: big[2], zero: true, tooLow: true, send: false },
            { tag: "1 under 2 of a full 5", available: "1", minimum: "2", full: "5", allowed: big[2], zero: true, tooLow: false, send: false },
            { tag: "near 2^255", available: big[0], minimum: "2", full: big[0], allowed: big[1], zero: false, tooLow: false, send: true },
        ]
    }

    function test_a_allowedAmount(data) {
        Globals.selectedWalletMinimumBalanceKtValue.number = amount(data.minimum)
        var pair = both({ "availableAmount": amount(data.available), "fullAmount": amount(data.full) })
        var kinds = ["card", "row"]
        for (var i = 0; i < 2; ++i) {
            var e = pair[i]
            compare(e.allowed, data.allowed, kinds[i])
            compare(e.zero, data.zero, kinds[i])
            compare(e.tooLow, data.tooLow, kinds[i])
            compare(e.sendEnabled, data.send, kinds[i])
        }
        // The row's allowed amount follows a later change of its wallet row.
        var r = shown.entries[0]
        DV.loaderAt(shown.items, 0).model = row({ "availableAmount": amount("0"), "fullAmount": amount(data.full) })
        tryCompare(r, "sendEnabled", false)
        verify(WT.allowed(r).zero)
    }

    // The card shows the full amount, the row the available one.
    function test_b_amounts() {
        var pair = both({ "fullAmount": amount("900"), "availableAmount": amount("700") })
        compare(pair[0].amount, "900")
        compare(pair[1].amount, "700")
    }

    function test_c_addressTexts_data() {
        var seventy = "bc1q" + "x".repeat(66)
        return [
            { tag: "invalid account", fields: { "valid": false, "exists": true }, card: "INVALID ACCOUNT NAME!", row: "INVALID ACCOUNT NAME!" },
            { tag: "missing account", fields: { "valid": false, "exists": false }, card: WT.btcAddress, row: WT.btcAddress },
            { tag: "70 characters", fields: { "publicAddress": seventy, "displayName": seventy },
              card: seventy.substring(0, 30) + "..." + seventy.substring(40), row: seventy },
        ]
    }

    function test_c_addressTexts(data) {
        var pair = both(data.fields)
        compare(pair[0].address, data.card)
        compare(pair[1].address, data.row)
    }

    // Where card and row differ: NFTs without funds, a DRep by script hash, the hidden flag; and
    // where they agree: domains with the lookup on and off, a token's flags.
    function test_d_flags() {
        WT.select(testCase, KtInfo.WT_ethereum)
        var nfts = { "nftItemsCount": 3, "delegatedRepresentativeType": KtInfo.DRT_ScriptHash }
        var pair = both({ "publicAddress": WT.ethAddress, "displayName": WT.ethAddress, "fullAmount": amount("0"),
                          "hidden": true, "extraBalances": nfts })
        verify(Globals.nftEnabled())
        compare(pair[0].hasNFT, false)
        compare(pair[1].hasNFT, true)
        compare(pair[0].hasDrep, false)
        compare(pair[1].hasDrep, true)
        compare(pair[0].isHidden, false)
        compare(pair[1].isHidden, true)

        var named = { "domainNames": [{ "name": "alice.eth" }, { "name": "b.eth" }] }
        pair = both(named)
        compare(pair[0].domains, "alice.eth")
        compare(pair[1].domains, "alice.eth")
        AppSettings.addressDomainLookup = false
        pair = both(named)
        compare(pair[0].domains, "")
        compare(pair[1].domains, "")

        // A token of an NFT network: no NFTs, rewards or Byron fix in either.
        Globals.selectedWalletType = KtInfo.WT_ethereum + 0x22000000
        verify(Globals.isToken)
        pair = both({ "extraBalances": { "nftItemsCount": 3, "stakeReward": amount("5"), "byronAmount": amount("5"),
                                         "delegatedRepresentativeType": KtInfo.DRT_None } })
        for (var i = 0; i < 2; ++i) {
            compare(pair[i].hasNFT, false)
            compare(pair[i].hasRewards, false)
            compare(pair[i].shouldFixByron, false)
        }
    }

    // Cardano: the reward comes from the extra balances, the row's only when they are present.
    function test_e_cardano() {
        WT.select(testCase, KtInfo.WT_cardano)
        var pair = both({ "extraBalances": WT.cardanoExtra(scratch, { "delegatedRepresentativeType": KtInfo.DRT_Abstain }) })
        for (var i = 0; i < 2; ++i) {
            compare(pair[i].hasRewards, true)
            compare(pair[i].voted, true)
            compare(pair[i].hasDrep, false)
        }
        pair = both({ "extraBalances": null })
        compare(pair[0].hasRewards, false)
        compare(pair[1].hasRewards, false)
        compare(pair[1].voted, false)
    }

    // The wallet model's own rows: card and row show the device's Bitcoin wallet.
    function test_f_deviceWallets() {
        tryVerify(function () { return deviceWallets.rowCount() > 0 }, 20000, "the device's Bitcoin wallet")
        var modes = [false, true]
        for (var m = 0; m < 2; ++m) {
            if (shown)
                shown.view.destroy()
            shown = WT.show(testCase, viewComponent, null, deviceWallets, null, modes[m], headers)
            var e = shown.entries[0]
            compare(e.walletDescription, "Savings")
            compare(e.publicAddress, WT.btcAddress)
            compare(e.address, WT.btcAddress)
            verify(e.amount !== null)
        }
    }

    // The same wallets as cards and as rows.
    function sameWallets(flagged) {
        var extra = function (fields) { return WT.cardanoExtra(scratch, fields) }
        return [
            row({ "userData": "Secured, staked, DRep", "extraBalances": extra({}) }),
            row({ "userData": "Not secured, no governance", "secure": false, "extraBalances": extra({ "delegatedRepresentativeType": KtInfo.DRT_None }) }),
            row({ "userData": "Byron funds", "extraBalances": extra({ "byronAmount": amount("4000000"), "stakeReward": amount("0"), "nextDelegatedPoolHash": "" }) }),
            row({ "userData": "NFTs", "extraBalances": extra({ "nftItemsCount": 4, "stakeReward": amount("0"), "nextDelegatedPoolHash": "" }) }),
            row({ "userData": "Unknown balance", "fullAmount": blank.number, "availableAmount": blank.number }),
            row({ "userData": "With a domain", "domainNames": [{ "name": "alice.ada" }] }),
            row({ "userData": "Hidden", "hidden": true, "availableAmount": amount("0"), "fullAmount": amount("0") }),
            row({ "userData": "Flagged", "publicAddress": flagged, "displayName": flagged }),
        ]
    }

    function shoot(name) {
        WT.select(testCase, KtInfo.WT_cardano)
        // The build's first flagged address, the development key's.
        var flagged = String(KtBuildInfo.flaggedAddresses[0])
        Globals.flaggedAddresses = [flagged]
        var modes = [false, true]
        for (var m = 0; m < 2; ++m) {
            var kind = modes[m] ? "-rows" : "-cards"
            var made = entries(sameWallets(flagged), modes[m])
            compare(made[4].amount.isValid, false)
            DV.shotBothThemes(testCase, shown.view, name + kind)
            Globals.isViewOnlyMode = true
            DV.shotBothThemes(testCase, shown.view, name + kind + "-viewonly")
            Globals.isViewOnlyMode = false
            Globals.currencyIsRemoved = true
            DV.shotBothThemes(testCase, shown.view, name + kind + "-removed")
            Globals.currencyIsRemoved = false
        }
        // EOS accounts: the card shows the removed-currency menu, the row the wallet menu.
        WT.select(testCase, KtInfo.WT_eos)
        // As while the program supported EOS.
        Globals.currencyIsRemoved = false
        var eos = [row({ "userData": "EOS account", "publicAddress": "kettaraeos12", "displayName": "kettaraeos12" })]
        for (var k = 0; k < 2; ++k) {
            entries(eos, modes[k])
            DV.shotBothThemes(testCase, shown.view, name + (modes[k] ? "-rows" : "-cards") + "-eos")
        }
    }

    // Rows filtered out of sight come back as rows of other wallets: each shows its own wallet's
    // name and hidden state, whatever the wallet menu's hiding wrote into the row it was, and a menu
    // open on a row that leaves the sight closes.
    function test_g_rowsFilteredAway() {
        listedWallets.clear()
        for (var i = 0; i < 6; ++i)
            listedWallets.append({ "publicAddress": "bc1qlisted" + i, "displayName": "bc1qlisted" + i,
                                   "userData": "Listed " + i, "hidden": i === 4, "valid": true, "exists": true })
        listedProxy.multiFilter = {}
        var view = viewComponent.createObject(testCase)
        view.tableHeaders = headers
        view.inputModel = listedProxy
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.WalletsListView
        var items = DV.list(view)
        tryVerify(function () { return items.count === 6 && DV.entryAt(items, 5) !== null }, 5000)
        verify(quickFrames.next(view, 5000))
        var first = DV.entryAt(items, 0).row
        // What the menu's hiding does while the device's answer is on its way.
        first.isHidden = true
        var menu = findChild(first, "sub")
        mouseClick(menu)
        var popup = UT.ofType(menu, "KtQuickPopup")
        tryVerify(function () { return popup.opened }, 5000)

        listedProxy.multiFilter = { "userData": "Listed 4" }
        tryCompare(items, "count", 1, 5000)
        tryVerify(function () { return !popup.visible }, 5000, "the menu of a row out of sight closes")
        listedProxy.multiFilter = {}
        tryVerify(function () { return items.count === 6 && DV.entryAt(items, 5) !== null }, 5000)
        verify(quickFrames.next(view, 5000))
        for (var j = 0; j < 6; ++j) {
            var row = DV.entryAt(items, j).row
            compare(row.walletDescription, "Listed " + j)
            compare(row.publicAddress, "bc1qlisted" + j)
            compare(row.isHidden, j === 4, "Listed " + j)
        }
        view.destroy()
        listedWallets.clear()
    }

    function test_z_screenshots() {
        shoot("wallets")
        cleanup()
        Globals.pixelScaleFactor = 1.5
        shoot("wallets-1.5")
    }
}
