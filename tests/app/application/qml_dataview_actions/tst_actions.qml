import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../WalletTesting.js" as WT

// What the wallet cards and rows of the data view ask for, in the real root window over the
// scripted device: each request against the configuration that reaches its popup (the finished one
// or its stand-in), key by key, from the card and from the row; the unfunded-parent alert, the
// missing stake pools, the rename written to the wallet that was clicked and confirmed on the
// device, the NFT screen and the receive popup. Screenshots of the alert and of the rename notice
// in both themes at 1920 x 1080 and 1366 x 768.
TestCase {
    id: testCase
    name: "DataViewActions"
    when: windowShown

    property var screens: null
    property var shown: null

    Component { id: mainComponent; Main {} }

    KtValueCrypto { id: scratch }

    ListModel { id: wallets }

    KtSortMultiFilterProxyModel {
        id: proxy
        sourceModel: wallets
    }

    ListModel { id: headers }

    // Every wallet of the device, by name.
    KtSortMultiFilterProxyModel {
        id: deviceWallets
        sourceModel: KtWallets
        sortRoles: ["userData"]
        sortAscending: true
    }

    Component {
        id: viewComponent
        KtDataView {
            width: 1330
            height: 740
        }
    }

    readonly property string btcAddress: WT.btcAddress
    readonly property string ethAddress: WT.ethAddress
    readonly property var modes: [{ tag: "card", asRow: false }, { tag: "row", asRow: true }]

    function amount(text) {
        return WT.amount(scratch, text)
    }

    function row(fields) {
        return WT.row(scratch, fields)
    }

    function baseUnits(number) {
        scratch.number = number
        return scratch.stringMultiplied
    }

    // The card or the row of one wallet row; the rows of `model` as they are without `fields`.
    function entryOf(fields, asRow, model) {
        if (shown)
            shown.view.destroy()
        shown = model ? WT.show(testCase, viewComponent, null, model, null, asRow, headers)
                      : WT.show(testCase, viewComponent, wallets, proxy, [row(fields)], asRow, headers)
        return shown.entries[0]
    }

    // Selects the currency, without the notice of a currency no longer supported (EOS), with a
    // minimum balance of 1000 base units.
    function select(type) {
        WT.select(testCase, type)
        dismissPopups()
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("1000")
    }

    // The configuration a popup was shown with: the stand-in's record, or the finished popup's own
    // configuration properties.
    function configOf(popup) {
        if (popup.lastConfig !== undefined)
            return popup.lastConfig
        var seen = {}
        for (var i = 0; i < popup._configKeys.length; ++i)
            seen[popup._configKeys[i]] = popup[popup._configKeys[i]]
        return seen
    }

    function shownPopup(id) {
        var popup = Globals.popups[id]
        UT.waitUntil(testCase, function () { return popup && popup.visible && popup.state === "Shown" },
                     10000, function () { return id + " shown, " + UT.shownPopups() })
        return popup
    }

    // What the entry's request opened: the configuration of popup `id`.
    function request(entry, what, id) {
        entry.walletClicked(what)
        return configOf(shownPopup(id))
    }

    function noPopup() {
        for (var id in Globals.popups) {
            var popup = Globals.popups[id]
            if (popup && popup.visible)
                return false
        }
        return Globals.popupQueue.length === 0
    }

    function dismissPopups() {
        UT.dismissPopups(testCase)
    }

    function keysOf(record) {
        return Object.keys(record).sort().join(",")
    }

    function helpUrl(topic) {
        return Globals.webHost + "/ktapplink/" + topic + ".html"
    }

    // A list model of the selected currency's kind: stake pools or DReps with these rows.
    function listOf(rows) {
        return { "rows": rows, "isEmpty": rows.length === 0,
                 "rowCount": function () { return this.rows.length },
                 "dataFromRow": function (r, role) { return this.rows[r] ? this.rows[r][role] : undefined } }
    }

    function firstToken() {
        for (var i = 0; i < KtCurrencies.rowCount(); ++i) {
            var type = KtCurrencies.dataFromRow(i, "type")
            if (KtCurrencies.dataFromRow(i, "parentType") === KtInfo.WT_ethereum && type !== KtInfo.WT_ethereum)
                return type
        }
        return -1
    }

    function walletRow(type, address) {
        return KtWallets.findAddress(type, address)
    }

    // The Ethereum wallet's available amount after the scripted device's next balance answer.
    function fundEthereum(funded) {
        actionsDevice.fundEthereum(funded)
        KtWallets.updateBalance(KtInfo.WT_ethereum, [ethAddress])
        tryVerify(function () {
            var available = KtWallets.dataFromRow(walletRow(KtInfo.WT_ethereum, ethAddress), "availableAmount")
            return available !== undefined && (KtApplication.compare256(available, Globals.zero.number) !== 0) === funded
        }, 20000, "the Ethereum wallet " + (funded ? "funded" : "empty"))
    }

    // The device takes a name as the user confirms it there.
    function renameOnDevice(type, address, name) {
        var at = walletRow(type, address)
        KtWallets.setData(KtWallets.index(at, 0), name, KtWallets.roleForName("userData"))
        tryVerify(function () { return KtWallets.dataFromRow(walletRow(type, address), "userData") === name }, 10000)
    }

    function initTestCase() {
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        AppSettings.animationSpeedMultiplier = 0
        tryVerify(function () { return walletRow(KtInfo.WT_bitCoin, btcAddress) >= 0 && walletRow(KtInfo.WT_ethereum, ethAddress) >= 0 },
                  20000, "the device's wallets")
        var names = ["Icon", "Address", "Wallet name", "Status", "Amount", "Value", "Actions"]
        for (var i = 0; i < names.length; ++i)
            headers.append({ "name": names[i], "translation": i === 0 ? "" : names[i], "tableSize": WT.headerSizes[i],
                             "sort": "", "cellAlign": i === 4 || i === 5 ? Text.AlignRight : Text.AlignLeft })
    }

    function init() {
        dismissPopups()
        Globals.stakingEnabled = true
        select(KtInfo.WT_bitCoin)
    }

    function cleanup() {
        actionsDevice.holdRenames(false)
        if (shown) {
            shown.view.destroy()
            shown = null
        }
        wallets.clear()
        dismissPopups()
    }

    function cleanupTestCase() {
        actionsDevice.holdRenames(false)
    }

    // A coin's send: the send dialog with what may be sent after the minimum balance, no parent check.
    function test_a_sendCoin_data() {
        return modes
    }

    function test_a_sendCoin(data) {
        select(KtInfo.WT_cardano)
        var entry = entryOf({ "userData": "Spending", "extraBalances": WT.cardanoExtra(scratch, {}) }, data.asRow)
        var config = request(entry, "send", "send2")
        compare(config.queryAddress, btcAddress)
        compare(config.queryAmount, "149999000")
        compare(config.contextualHelpUrl, helpUrl("sending"))
        var q = config.query
        compare(keysOf(q), data.asRow ? "currentMultiplier,delegating,reason,rewardAmt,sendAll,userData,walletName"
                                      : "delegating,reason,rewardAmt,sendAll,userData,walletName")
        compare(q.reason, "Send")
        compare(q.userData, "Spending")
        compare(q.walletName, "Spending")
        compare(q.delegating, false)
        compare(q.sendAll, false)
        compare(baseUnits(q.rewardAmt), "2000000")
        if (data.asRow)
            compare(String(q.currentMultiplier), String(Globals.selectedWalletMultiplier))
    }

    // A token's send: with a funded parent wallet at its address the send dialog opens; with an empty
    // parent, or none, the alert says which network lacks funds, with the names escaped, and
    // nothing else opens.
    function test_b_sendToken_data() {
        var cases = []
        var parents = ["funded", "empty", "none"]
        for (var p = 0; p < parents.length; ++p)
            for (var m = 0; m < modes.length; ++m)
                cases.push({ tag: parents[p] + " " + modes[m].tag, parent: parents[p], asRow: modes[m].asRow })
        return cases
    }

    function test_b_sendToken(data) {
        renameOnDevice(KtInfo.WT_ethereum, ethAddress, "<i>Main</i> & co")
        fundEthereum(data.parent === "funded")
        var token = firstToken()
        verify(token !== -1)
        select(token)
        var address = data.parent === "none" ? "0000000000000000000000000000000000000001" : ethAddress
        var entry = entryOf({ "publicAddress": address, "displayName": address, "userData": "Token <b>jar</b>" }, data.asRow)
        entry.walletClicked("send")
        if (data.parent === "funded") {
            var config = configOf(shownPopup("send2"))
            compare(config.queryAddress, ethAddress)
            compare(config.query.userData, "Token <b>jar</b>")
            return
        }
        var alert = shownPopup("alert")
        var link = helpUrl("unfundedparent")
        compare(alert.titleText, "Error")
        compare(alert.contextualHelpUrl, link)
        var network = "<b>" + Globals.selectedWalletParentWalletName + "</b>"
        var some = data.asRow ? network : Globals.findCurrency(KtInfo.WT_ethereum).shortName
        verify(some !== "")
        var parentName = data.parent === "none" ? "" : "&lt;i&gt;Main&lt;/i&gt; & co"
        compare(alert.bodyText, "This wallet's parent wallet type " + network + " does not contain enough funds to send this token."
                + " Please send some " + some + " to the wallet:<br><br>" + parentName + "<br>(0x" + address + ")<br><br>"
                + "For more information please consult <a href=\"" + link + "\">this article</a>.")
        verify(!Globals.popups["send2"].visible)
        if (data.tag === "empty card" || data.tag === "empty row") {
            for (var s = 0; s < sizes.length; ++s) {
                resize(sizes[s])
                shotThemes("unfunded-parent-" + (data.asRow ? "row-" : "card-") + sizes[s].name)
            }
            resize(sizes[0])
        }
    }

    // Trading: nothing to trade while the full amount is not above the minimum balance.
    function test_c_exchange_data() {
        var cases = []
        for (var m = 0; m < modes.length; ++m) {
            cases.push({ tag: "funds " + modes[m].tag, asRow: modes[m].asRow, full: "150000000", amount: "149999000" })
            cases.push({ tag: "at the minimum " + modes[m].tag, asRow: modes[m].asRow, full: "1000", amount: "0" })
        }
        return cases
    }

    function test_c_exchange(data) {
        var entry = entryOf({ "displayName": "shown-" + btcAddress, "fullAmount": amount(data.full) }, data.asRow)
        var config = request(entry, "exchange", "exchangeSelect")
        compare(config.queryAddress, btcAddress)
        compare(config.queryDisplayAddress, "shown-" + btcAddress)
        compare(config.queryAmount, data.amount)
        compare(config.contextualHelpUrl, helpUrl("exchange"))
        var q = config.query
        if (data.asRow) {
            compare(keysOf(q), "currentMultiplier,userData")
            compare(String(q.currentMultiplier), String(Globals.selectedWalletMultiplier))
        } else {
            compare(keysOf(q), "resetAll,userData")
            compare(q.resetAll, true)
        }
        compare(q.userData, "Savings")
    }

    readonly property var pools: [
        { "name": "First", "description": "row 0", "hash": "pool0hash", "id": "pool0", "ticker": "ONE", "fixedCost": "340",
          "margin": "0.01", "pledge": "1000", "retirementAnnounced": false, "retirementEffective": false,
          "activeStake": "5", "saturationLevel": "0.2", "retirementAnnouncedTime": "", "retirementEffectiveTime": "" },
        { "name": "Second", "description": "row 1", "hash": "pool1hash", "id": "pool1", "ticker": "TWO", "fixedCost": "170",
          "margin": "0.02", "pledge": "2000", "retirementAnnounced": true, "retirementEffective": false,
          "activeStake": "6", "saturationLevel": "0.4", "retirementAnnouncedTime": "soon", "retirementEffectiveTime": "later" }
    ]

    readonly property var poolRoles: ["name", "description", "hash", "id", "ticker", "fixedCost", "margin", "pledge",
        "retirementAnnounced", "retirementEffective", "activeStake", "saturationLevel", "retirementAnnouncedTime",
        "retirementEffectiveTime"]

    // Staking details: the wallet's pool from the list; a pool the list lacks shows the wallet's own
    // hash and pool id and no other pool's values; an empty list gives the alert.
    function test_d_staking_data() {
        var cases = []
        var kinds = ["match", "no match", "empty list"]
        for (var k = 0; k < kinds.length; ++k)
            for (var m = 0; m < modes.length; ++m)
                cases.push({ tag: kinds[k] + " " + modes[m].tag, kind: kinds[k], asRow: modes[m].asRow })
        return cases
    }

    function test_d_staking(data) {
        select(KtInfo.WT_cardano)
        Globals.selectedCurencyStakePoolData = listOf(data.kind === "empty list" ? [] : pools)
        Globals.isWalletSelected = true
        var hash = data.kind === "no match" ? "poolXhash" : "pool1hash"
        var x = WT.cardanoExtra(scratch, { "nextDelegatedPoolHash": hash, "curDelegatedPoolHash": "pool0hash", "registered": true,
                                           "curDelegatedEpoch": 400, "nextDelegatedEpoch": 401 })
        var entry = entryOf({ "userData": "Stake", "extraBalances": x }, data.asRow)
        entry.walletClicked("staking")
        compare(Globals.isWalletSelected, data.asRow)
        if (data.kind === "empty list") {
            var alert = shownPopup("alert")
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText, "No stake pools available! Please try again later.")
            verify(!Globals.popups["stakePoolDetails"].visible)
            return
        }
        var config = configOf(shownPopup("stakePoolDetails"))
        compare(config.contextualHelpUrl, helpUrl("cardano_staking"))
        var q = config.query
        for (var i = 0; i < poolRoles.length; ++i) {
            var role = poolRoles[i]
            var expected = data.kind === "match" ? pools[1][role] : ""
            if (data.kind === "no match" && role === "hash")
                expected = "poolXhash"
            if (data.kind === "no match" && role === "id")
                expected = "pool1next"
            compare(q[role], expected, role)
        }
        compare(q.walletType, KtInfo.WT_cardano)
        compare(q.nextDelegatedPoolHash, hash)
        compare(q.curDelegatedPoolHash, "pool0hash")
        compare(q.curDelegatedPoolID, "pool1current")
        compare(q.nextDelegatedPoolID, "pool1next")
        compare(q.registered, true)
        compare(q.curDelegatedEpoch, 400)
        compare(q.nextDelegatedEpoch, 401)
        compare(baseUnits(q.stakeReward), "2000000")
        compare(q.showDelaegateButton, false)
        compare(q.walletID, btcAddress)
        compare(q.delegate, false)
        compare(q.walletName, "Stake")
        compare(q.isWalletSelected, data.asRow ? undefined : false)
        compare(keysOf(q).split(",").length, poolRoles.length + 13 + (data.asRow ? 0 : 1))
    }

    // DRep details: the wallet's DRep from the list, matched loosely; an id the list lacks gives the
    // wallet's id and no DRep fields.
    function test_e_dRep_data() {
        var cases = []
        for (var m = 0; m < modes.length; ++m) {
            cases.push({ tag: "matching " + modes[m].tag, asRow: modes[m].asRow, id: 7, name: "Bob" })
            cases.push({ tag: "missing " + modes[m].tag, asRow: modes[m].asRow, id: "drep-z", name: undefined })
        }
        return cases
    }

    function test_e_dRep(data) {
        select(KtInfo.WT_ethereum)
        Globals.selectedCurencydRepsData = listOf([{ "id": "drep-a", "givenName": "Alice", "power": "1" },
                                                   { "id": "7", "givenName": "Bob", "power": "2", "active": true }])
        var x = { "delegatedRepresentativeType": KtInfo.DRT_KeyHash, "delegatedRepresentativeId": data.id }
        var entry = entryOf({ "publicAddress": ethAddress, "displayName": ethAddress, "extraBalances": x }, data.asRow)
        var config = request(entry, "dRep", "dReps")
        var at = walletRow(KtInfo.WT_ethereum, ethAddress)
        var display = KtWallets.dataFromRow(at, "displayName")
        compare(config.queryAddress, KtWallets.dataFromRow(at, "publicAddress"))
        compare(config.queryDisplayAddress, display)
        var q = config.query
        compare(q.reason, "Delegating")
        compare(q.delegating, true)
        compare(q.delegatingAction, "dRep")
        compare(q.enableVoting, false)
        compare(q.walletAddress, display)
        compare(q.destinationAddress, display)
        compare(q.queryAddress, display)
        compare(q.id, data.id)
        compare(q.givenName, data.name)
        compare(q.power, data.name ? "2" : undefined)
        compare(q.active, data.name ? true : undefined)
    }

    // The Byron fix: the wallet's first Shelley address, the Byron balance, the name escaped.
    function test_f_fixByron_data() {
        var cases = []
        for (var m = 0; m < modes.length; ++m) {
            cases.push({ tag: "Shelley " + modes[m].tag, asRow: modes[m].asRow, shelley: true })
            cases.push({ tag: "no Shelley " + modes[m].tag, asRow: modes[m].asRow, shelley: false })
        }
        return cases
    }

    function test_f_fixByron(data) {
        select(KtInfo.WT_cardano)
        var all = [{ "address": "DdzFFbyron", "type": KtInfo.AT_CardanoByron }]
        if (data.shelley)
            all.push({ "address": "addr1first", "type": KtInfo.AT_CardanoShelley }, { "address": "addr1second", "type": KtInfo.AT_CardanoShelley })
        var entry = entryOf({ "userData": "<b>Ada</b>", "allAddressesRole": all,
                              "extraBalances": WT.cardanoExtra(scratch, { "byronAmount": amount("4000000") }) }, data.asRow)
        var config = request(entry, "fixByron", "fixByron")
        compare(config.queryAddress, btcAddress)
        compare(config.queryAmount, "149999000")
        compare(config.contextualHelpUrl, helpUrl("sending"))
        compare(config.query.sendTo, data.shelley ? "addr1first" : undefined)
        compare(config.query.userData, "&lt;b&gt;Ada&lt;/b&gt;")
        scratch.number = amount("4000000")
        compare(config.query.balance, scratch.stringMinFormatted)
    }

    // NFTs: the NFT screen filtered to the wallet's network and wallet, with what may be spent.
    function test_g_nft_data() {
        return modes
    }

    function test_g_nft(data) {
        select(KtInfo.WT_ethereum)
        Globals.switchView("wallets")
        var entry = entryOf({ "publicAddress": ethAddress, "displayName": "0x" + ethAddress,
                              "extraBalances": { "nftItemsCount": 2, "delegatedRepresentativeType": KtInfo.DRT_None } }, data.asRow)
        var screen = References.nftScreen
        screen.initDisplay(-1, "")
        entry.walletClicked("NFT")
        compare(Globals.activeView, "NTFs")
        compare(screen.currency, KtInfo.WT_ethereum)
        compare(screen.wallet, "0x" + ethAddress)
        compare(baseUnits(screen.avilableFunds), "149999000")
        Globals.switchView("wallets")
    }

    // Receive: EOS hands on the account alone as one address of type 0, the others every address
    // sorted by type; the card names the displayed address, the row the stored one.
    function test_h_receive_data() {
        var cases = []
        for (var m = 0; m < modes.length; ++m) {
            cases.push({ tag: "EOS " + modes[m].tag, asRow: modes[m].asRow, eos: true })
            cases.push({ tag: "Bitcoin " + modes[m].tag, asRow: modes[m].asRow, eos: false })
        }
        return cases
    }

    function test_h_receive(data) {
        select(data.eos ? KtInfo.WT_eos : KtInfo.WT_bitCoin)
        var all = [{ "address": "3legacyish", "type": KtInfo.AT_PSH }, { "address": btcAddress, "type": KtInfo.AT_P2WPKH },
                   { "address": "1legacy", "type": KtInfo.AT_PKH }]
        var fields = data.eos ? { "publicAddress": "kettaraeos12", "displayName": "kettaraeos12@active", "allAddressesRole": all }
                              : { "displayName": "shown-" + btcAddress, "allAddressesRole": all }
        var entry = entryOf(fields, data.asRow)
        var config = request(entry, "receive", "receive")
        var q = config.query
        compare(q.originalAddress, data.asRow ? fields.publicAddress || btcAddress : fields.displayName)
        var expected = data.eos ? [{ "address": "kettaraeos12@active", "type": 0 }] : all.slice().sort(function (a, b) { return a.type - b.type })
        compare(JSON.stringify(q.allAddresses), JSON.stringify(expected))
        // The wallet's own list is left as it was.
        compare(all[0].address, "3legacyish")
    }

    // An unknown request does nothing.
    function test_i_unknown_data() {
        return modes
    }

    function test_i_unknown(data) {
        var entry = entryOf({}, data.asRow)
        entry.walletClicked("bogus")
        entry.walletClicked("")
        wait(300)
        verify(noPopup(), UT.shownPopups())
    }

    // The device's Bitcoin wallet in the view over the wallet model, card or row.
    function deviceEntry(asRow) {
        if (shown)
            shown.view.destroy()
        deviceWallets.multiFilter = { "walletType": KtInfo.WT_bitCoin }
        shown = WT.show(testCase, viewComponent, null, deviceWallets, null, asRow, headers)
        return shown.entries[0]
    }

    function typeName(popup, name) {
        findChild(popup, "toField").value = name
        popup.update()
    }

    // Renaming: the name typed into the rename popup goes to the device, under the unclosable notice,
    // which the device's answer replaces with the outcome.
    function test_j_rename_data() {
        var cases = []
        for (var m = 0; m < modes.length; ++m) {
            cases.push({ tag: "confirmed " + modes[m].tag, asRow: modes[m].asRow, name: "Cold " + modes[m].tag,
                         title: "SUCCESS", text: "Wallet info successfully changed." })
            cases.push({ tag: "refused " + modes[m].tag, asRow: modes[m].asRow, name: "refused",
                         title: "ERROR", text: "You cancelled the action on your device." })
        }
        return cases
    }

    function test_j_rename(data) {
        renameOnDevice(KtInfo.WT_bitCoin, btcAddress, "Savings")
        actionsDevice.holdRenames(true)
        var entry = deviceEntry(data.asRow)
        entry.walletClicked("userData")
        var popup = shownPopup("editWalletUserData")
        compare(popup.queryAddress, KtWallets.dataFromRow(walletRow(KtInfo.WT_bitCoin, btcAddress), "displayName"))
        compare(popup.queryString, "Savings")
        typeName(popup, data.name)
        var notice = shownPopup("alert")
        compare(notice.titleText, "Device action required")
        compare(notice.bodyText, "Confirm the new wallet name on your Kettara")
        compare(notice.closable, false)
        compare(notice.inverted, true)
        verify(Handlers.unclosableSetDataPopup !== null)
        if (data.tag === "confirmed card") {
            for (var s = 0; s < sizes.length; ++s) {
                resize(sizes[s])
                shotThemes("rename-notice-" + sizes[s].name)
            }
            resize(sizes[0])
        }
        actionsDevice.answer()
        UT.waitUntil(testCase, function () { return notice.visible && notice.titleText === data.title },
                     10000, function () { return UT.shownPopups() })
        compare(notice.bodyText, data.text)
        compare(Handlers.unclosableSetDataPopup, null)
        var stored = data.title === "SUCCESS" ? data.name : "Savings"
        compare(KtWallets.dataFromRow(walletRow(KtInfo.WT_bitCoin, btcAddress), "userData"), stored)
    }

    // The rows move between the click and the confirmation (a balance refresh re-sorts them): the
    // wallet that was clicked is renamed, not the one now in its row.
    function test_k_renameAfterResort() {
        renameOnDevice(KtInfo.WT_bitCoin, btcAddress, "Savings")
        deviceWallets.multiFilter = {}
        if (shown)
            shown.view.destroy()
        shown = WT.show(testCase, viewComponent, null, deviceWallets, null, true, headers)
        var at = -1
        for (var i = 0; i < shown.entries.length; ++i)
            if (shown.entries[i].publicAddress === btcAddress)
                at = i
        verify(at >= 0 && shown.entries.length > 2)
        shown.entries[at].walletClicked("userData")
        var popup = shownPopup("editWalletUserData")
        deviceWallets.sortAscending = false
        tryVerify(function () { return deviceWallets.dataFromRow(at, "publicAddress") !== btcAddress }, 5000)
        typeName(popup, "Resorted")
        tryVerify(function () { return KtWallets.dataFromRow(walletRow(KtInfo.WT_bitCoin, btcAddress), "userData") === "Resorted" }, 10000)
        compare(actionsDevice.lastRenamedWallet(), btcAddress)
        UT.waitUntil(testCase, function () { return Globals.popups["alert"].titleText === "SUCCESS" },
                     10000, function () { return UT.shownPopups() })
        deviceWallets.sortAscending = true
    }

    // A wallet the wallet model no longer has: "ERROR", no notice and no device call.
    function test_l_renameMissingWallet() {
        renameOnDevice(KtInfo.WT_bitCoin, btcAddress, "Savings")
        var entry = entryOf({ "publicAddress": "bc1qgone", "displayName": "bc1qgone" }, false)
        entry.walletClicked("userData")
        var popup = shownPopup("editWalletUserData")
        typeName(popup, "Nobody")
        var alert = shownPopup("alert")
        compare(alert.titleText, "ERROR")
        compare(Handlers.unclosableSetDataPopup, null)
        compare(actionsDevice.lastName(), "Savings")
    }

    // ---- screenshots ----

    readonly property var sizes: [{ "name": "1920", "width": 1920, "height": 1080 }, { "name": "1366", "width": 1366, "height": 768 }]

    function resize(size) {
        UT.resizeWindow(testCase, screens.window, size.width, size.height)
    }

    function shotThemes(name) {
        var themes = ["light", "dark"]
        for (var i = 0; i < themes.length; ++i) {
            DV.setTheme(themes[i])
            UT.shot(testCase, screens.window, name + "-" + themes[i])
        }
    }
}
