import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../walletmenu"

// The wallet menu on a host with the card's and row's contract, inside the real root window over the
// scripted device: the staking rule as a table, the staking and governance entries, the visibility of
// the seventeen entries, the configurations the actions hand to their popups, the transaction filter
// after the view switch and the hidden state following the device's answer. Screenshots of the menu
// with Staking and Governance open, light and dark, in view-only mode.
TestCase {
    id: testCase
    name: "WalletMenu"
    when: windowShown

    property var screens: null
    property var host: null
    property string savedTheme: ""

    readonly property string ethAddress: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"

    Component { id: mainComponent; Main {} }

    KtValueCrypto { id: scratch }

    Component { id: hostComponent; WalletMenuHost {} }

    SignalSpy { id: clickedSpy; signalName: "walletClicked" }
    SignalSpy { id: erasingSpy; signalName: "erasing" }
    SignalSpy { id: transactionsSpy; target: Globals; signalName: "showTransactions" }

    // An amount of its own (not a view of a value's property) from base units.
    function amount(text) {
        return scratch.multipliedFromMultipliedString(text)
    }

    function menu() { return host.menu }
    function entryIn(list, name) {
        for (var i = 0; i < list.length; ++i) {
            if (list[i] && list[i].objectName === name)
                return list[i]
        }
        return null
    }
    // The menu's own entries, which it makes at its first opening.
    function menuEntries() {
        menu().makeEntries()
        return menu().entryList
    }
    function sub() { return entryIn(menuEntries(), "subMenu") }
    function gov() { return entryIn(sub().contents, "subMenuGov") }
    function entry(name) {
        return entryIn(menuEntries(), name) || entryIn(sub().contents, name) || entryIn(gov().contents, name)
    }
    function panel(submenu) { return findChild(submenu, "popup") }

    // The seventeen entries in their order (the holder of position 2 has no name).
    readonly property var entryNames: ["manageNfts", "subMenu", "openParent", "copyToNetwork", "subMenu3",
        "walletConnect", "changePassword", "transactionList", "hideWallet", "secureNow", "renameWallet",
        "signMessage", "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"]

    function openMenu() {
        menu().open(0, 0)
        tryVerify(function () { return entry("renameWallet").visible || entry("transactionList").visible }, 5000)
    }

    function openSub(submenu) {
        panel(submenu).open()
        tryVerify(function () { return panel(submenu).opened }, 5000)
    }

    function closeAll() {
        if (gov() && panel(gov()).visible)
            panel(gov()).close()
        if (sub() && panel(sub()).visible)
            panel(sub()).close()
        menu().closeMenu()
        tryVerify(function () { return !entry("renameWallet").visible && !entry("transactionList").visible }, 5000)
    }

    function shownPopup(id) {
        var popup = Globals.popups[id]
        UT.waitUntil(testCase, function () { return popup && popup.visible && popup.state === "Shown" && Globals.allowAnyKtButtons },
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

    // A Cardano-like staking record (fields as the wallet model fills them).
    function extra(fields) {
        var record = { "delegationBusy": false, "stakeReward": amount("0"), "byronAmount": amount("0"),
                       "registered": true, "nextDelegatedPoolHash": "pool1hash", "nextDelegatedPoolID": "pool1id",
                       "delegatedRepresentativeType": KtInfo.DRT_None, "delegatedRepresentativeId": "" }
        for (var key in fields)
            record[key] = fields[key]
        return record
    }

    function makeHost(type, address, name) {
        if (host)
            host.destroy()
        host = hostComponent.createObject(screens.window.contentItem, { "x": 340, "y": 330, "z": 100 })
        host.stakeList = UT.ofType(screens.unlocked, "BigStakePoolList")
        host.stakedRepsList = UT.ofType(screens.unlocked, "DReps")
        host.displayName = address
        host.publicAddress = address
        host.addressFull = address
        host.walletDescription = name
        host.model = { "userData": name, "publicAddress": address, "displayName": address,
                       "allAddressesRole": [] }
        clickedSpy.target = host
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
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress) >= 0 }, 20000)
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        if (host)
            host.destroy()
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        Globals.isViewOnlyMode = false
        AppSettings.advancedMode = false
        AppSettings.walletConnectEnabled = false
        Globals.selectedDeviceVersion = { "major": 3, "minor": 3, "revision": 0 }
        select(KtInfo.WT_ethereum)
        makeHost(KtInfo.WT_ethereum, ethAddress, "Main account")
        clickedSpy.clear()
        erasingSpy.clear()
        transactionsSpy.clear()
    }

    function cleanup() {
        closeAll()
        dismissPopups()
        Globals.switchView("wallets")
    }

    // The staking rule over the host's balance and record; for Cardano the reward is taken off the
    // balance first, for Ethereum it is not.
    function test_1_stakingRule_data() {
        return [
            { tag: "cardano reward", type: KtInfo.WT_cardano, balance: "5000000", fields: { "stakeReward": amount("2000000") }, enabled: true, text: "Staking" },
            { tag: "cardano balance all reward", type: KtInfo.WT_cardano, balance: "2000000", fields: { "stakeReward": amount("2000000") }, enabled: false, text: "Staking" },
            { tag: "cardano reward above balance", type: KtInfo.WT_cardano, balance: "1000000", fields: { "stakeReward": amount("2000000") }, enabled: false, text: "Staking" },
            { tag: "ethereum reward kept", type: KtInfo.WT_ethereum, balance: "2000000", fields: { "stakeReward": amount("2000000") }, enabled: true, text: "Staking" },
            { tag: "zero balance", type: KtInfo.WT_cardano, balance: "0", fields: {}, enabled: false, text: "Staking" },
            { tag: "busy", type: KtInfo.WT_cardano, balance: "5000000", fields: { "delegationBusy": true }, enabled: false, text: "Staking" },
            { tag: "busy unknown", type: KtInfo.WT_cardano, balance: "5000000", fields: { "delegationBusy": undefined }, enabled: false, text: "Staking (busy)" },
            { tag: "no record", type: KtInfo.WT_cardano, balance: "5000000", fields: null, enabled: false, text: "" },
            { tag: "hidden", type: KtInfo.WT_cardano, balance: "5000000", fields: {}, hidden: true, enabled: false, text: "Staking" },
        ]
    }

    function test_1_stakingRule(data) {
        select(data.type)
        makeHost(data.type, ethAddress, "Stake")
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        host.amount.number = amount(data.balance)
        host.isHidden = data.hidden === true
        host.extraBalances = data.fields === null ? null : extra(data.fields)
        compare(sub().enabled, data.enabled)
        compare(sub().btnDisabled, !data.enabled)
        compare(sub().text, data.text)
        // "Delegate" follows the rule; "Unregister" looks at the record, not at the hidden state.
        compare(entry("delegate").enabled, data.enabled)
    }

    // Every coin on Byron addresses with the stake address unregistered: disabled with its own text,
    // which stays when the funds change.
    function test_2_byronOnly() {
        select(KtInfo.WT_cardano)
        makeHost(KtInfo.WT_cardano, ethAddress, "Byron")
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        host.amount.number = amount("3000000")
        host.extraBalances = extra({ "byronAmount": amount("3000000"), "registered": false })
        verify(!sub().enabled)
        compare(sub().text, "Staking (no Shelley funds available)")
        host.extraBalances = extra({ "byronAmount": amount("1000000"), "registered": false })
        verify(sub().enabled)
        compare(sub().text, "Staking (no Shelley funds available)")
    }

    // The four staking entries over their own rules.
    function test_3_stakingEntries() {
        select(KtInfo.WT_cardano)
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        host.amount.number = amount("5000000")
        host.extraBalances = extra({})
        verify(entry("poolDetails").enabled)
        verify(entry("unregister").enabled)
        verify(!entry("withdrawRewards").enabled)
        host.voted = true
        verify(entry("withdrawRewards").enabled)
        host.extraBalances = extra({ "nextDelegatedPoolHash": "", "stakeReward": amount("7") })
        verify(!entry("poolDetails").enabled)
        verify(!entry("unregister").enabled)
        compare(entry("unregister").disabledTooltip, "You must withdraw rewards first.")
        host.isHidden = true
        host.extraBalances = extra({})
        verify(!entry("poolDetails").enabled && !entry("delegate").enabled)
        verify(entry("unregister").enabled && entry("withdrawRewards").enabled)
        // Pool details asks the data view; the menu is closed first.
        host.isHidden = false
        openMenu()
        openSub(sub())
        entry("poolDetails").activated()
        compare(clickedSpy.count, 1)
        compare(clickedSpy.signalArguments[0][0], "staking")
        tryVerify(function () { return !panel(sub()).visible }, 5000)
    }

    // Delegate: an empty pool list is an error; otherwise the stake-pool screen gets the wallet.
    function test_4_delegate() {
        Globals.selectedCurencyStakePoolData = { "isEmpty": true }
        host.amount.number = amount("5000000")
        host.extraBalances = extra({})
        Globals.isWalletSelected = false
        entry("delegate").activated()
        var alert = shownPopup("alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "No stake pools available! Please try again later.")
        compare(Globals.activeView, "wallets")
        dismissPopups()
        Globals.selectedCurencyStakePoolData = { "isEmpty": false }
        entry("delegate").activated()
        compare(Globals.activeView, "stakingPools")
        compare(host.stakeList.selectedWallet, ethAddress)
        compare(host.stakeList.selectedWalletDesc, "Main account")
        compare(host.stakeList.delegatingAction, "delegating")
        verify(Globals.isWalletSelected)
        Globals.isWalletSelected = false
    }

    // Unregister and the votes: the send dialog's configuration key by key; the config's own
    // queryAddress is the display address and its queryDisplayAddress the row's public address.
    function test_5_unregisterAndVotes_data() {
        return [
            { tag: "unregister", entry: "unregister", reason: "Unregister", action: "unregister" },
            { tag: "abstain", entry: "abstain", reason: "Delegating", action: "abstain" },
            { tag: "no confidence", entry: "noConfidence", reason: "Delegating", action: "noConfidenceVote" },
        ]
    }

    function test_5_unregisterAndVotes(data) {
        Globals.selectedCurencyStakePoolData = { "isEmpty": false }
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress)
        var available = KtWallets.dataFromRow(row, "availableAmount")
        tryVerify(function () {
            available = KtWallets.dataFromRow(row, "availableAmount")
            return KtApplication.compare256(available, Globals.zero.number) !== 0
        }, 20000, "the scripted wallet holds funds")
        host.amount.number = available
        host.extraBalances = extra({ "stakeReward": amount("0") })
        entry(data.entry).activated()
        var send = shownPopup("send2")
        // The send dialog holds the configuration it was shown with.
        var config = send
        scratch.number = available
        compare(config.queryAddress, ethAddress)
        compare(config.queryAmount, scratch.stringMultiplied)
        compare(config.queryDisplayAddress, KtWallets.dataFromRow(row, "publicAddress"))
        var q = config.query
        compare(q.reason, data.reason)
        compare(q.delegating, true)
        compare(q.delegatingAction, data.action)
        compare(q.walletAddress, ethAddress)
        compare(q.destinationAddress, ethAddress)
        compare(q.queryAddress, ethAddress)
        compare(q.queryDisplayAddress, ethAddress)
        compare(q.poolID, "pool1id")
        compare(q.poolName, "pool1id")
        compare(q.toCurrency, true)
        compare(q.userData, "Main account")
        compare(q.walletName, "Main account")
        dismissPopups()
    }

    // Withdraw rewards: the send dialog with the reward preset; a token whose parent holds nothing
    // (or has no row) gets the unfunded-parent alert instead, the parent's name escaped.
    function test_5b_withdrawRewards() {
        Globals.selectedCurencyStakePoolData = { "isEmpty": false }
        host.extraBalances = extra({})
        host.voted = true
        host.rewardAmountKtValue.number = amount("777")
        host.allowedAmountKtValue.number = amount("4000")
        entry("withdrawRewards").activated()
        var send = shownPopup("send2")
        var config = send
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress)
        compare(config.queryAddress, KtWallets.dataFromRow(row, "publicAddress"))
        compare(config.queryAmount, "4000")
        compare(config.contextualHelpUrl, Globals.webHost + "/ktapplink/cardano_staking.html")
        compare(config.query.reason, "Send")
        compare(config.query.withdrawRewards, true)
        compare(config.query.delegating, true)
        compare(config.query.sendAll, true)
        compare(config.query.sendRewardsTo, KtWallets.dataFromRow(row, "displayName"))
        compare(config.query.userData, "Main account")
        compare(config.query.walletName, "Main account")
        scratch.number = config.query.rewardAmt
        compare(scratch.stringMultiplied, "777")
        dismissPopups()
        // A token of a parent without a row for this address.
        var token = firstToken()
        select(token)
        makeHost(token, "0000000000000000000000000000000000000001", "<b>Token</b>")
        host.extraBalances = extra({})
        host.voted = true
        entry("withdrawRewards").activated()
        var alert = shownPopup("alert")
        compare(alert.titleText, "Error")
        compare(alert.contextualHelpUrl, Globals.webHost + "/ktapplink/unfundedparent.html")
        var parentName = "<b>" + Globals.selectedWalletParentWalletName + "</b>"
        verify(alert.bodyText.indexOf("parent wallet type " + parentName + " does not contain") > 0, alert.bodyText)
        verify(alert.bodyText.indexOf("Please send some " + parentName + " to the wallet:") > 0, alert.bodyText)
        verify(alert.bodyText.indexOf("<br>(0x0000000000000000000000000000000000000001)") > 0, alert.bodyText)
        verify(alert.bodyText.indexOf("<a href=\"" + Globals.webHost + "/ktapplink/unfundedparent.html\">this article</a>.") > 0,
               alert.bodyText)
        verify(!Globals.popups["send2"].visible)
    }

    // A wallet whose row holds nothing: Unregister, the votes and Delegate to DRep end silently.
    function test_5c_zeroRowBalance() {
        select(KtInfo.WT_bitCoin)
        makeHost(KtInfo.WT_bitCoin, btcAddress, "Savings")
        host.extraBalances = extra({})
        var names = ["unregister", "abstain", "noConfidence", "delegateDRep"]
        for (var i = 0; i < names.length; ++i)
            entry(names[i]).activated()
        wait(300)
        verify(!Globals.popups["send2"].visible, UT.shownPopups())
        compare(Globals.activeView, "wallets")
        compare(host.stakedRepsList.enableVoting, false)
        // With funds, Delegate to DRep hands the wallet to the DRep list screen and shows it.
        select(KtInfo.WT_ethereum)
        makeHost(KtInfo.WT_ethereum, ethAddress, "Main account")
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress)
        tryVerify(function () {
            return KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) !== 0
        }, 20000)
        entry("delegateDRep").activated()
        compare(Globals.activeView, "stakedRepsList")
        compare(host.stakedRepsList.selectedWallet, ethAddress)
        compare(host.stakedRepsList.selectedpublicAddress, KtWallets.dataFromRow(row, "publicAddress"))
        compare(host.stakedRepsList.enableVoting, true)
        host.stakedRepsList.enableVoting = false
    }

    // The governance entries over the DRep type, the currency and the hidden state; in view-only
    // mode the four go and the Governance entry stays.
    function test_6_governance_data() {
        var rows = []
        var types = [["key hash", KtInfo.DRT_KeyHash], ["script hash", KtInfo.DRT_ScriptHash],
                     ["abstain", KtInfo.DRT_Abstain], ["no confidence", KtInfo.DRT_NoConfidence], ["none", KtInfo.DRT_None]]
        for (var i = 0; i < types.length; ++i) {
            rows.push({ tag: types[i][0] + " cardano", drt: types[i][1], cardano: true, hidden: false })
            rows.push({ tag: types[i][0] + " ethereum", drt: types[i][1], cardano: false, hidden: false })
            rows.push({ tag: types[i][0] + " hidden", drt: types[i][1], cardano: true, hidden: true })
        }
        rows.push({ tag: "no record", drt: null, cardano: true, hidden: false })
        return rows
    }

    function test_6_governance(data) {
        select(data.cardano ? KtInfo.WT_cardano : KtInfo.WT_ethereum)
        makeHost(0, ethAddress, "Voter")
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        host.isHidden = data.hidden
        host.extraBalances = data.drt === null ? null : extra({ "delegatedRepresentativeType": data.drt })
        var hasDrep = data.cardano && (data.drt === KtInfo.DRT_KeyHash || data.drt === KtInfo.DRT_ScriptHash)
        var abstainOn = !data.hidden && data.drt !== null && data.drt !== KtInfo.DRT_Abstain
        var noConfidenceOn = !data.hidden && data.drt !== null && data.drt !== KtInfo.DRT_NoConfidence
        compare(entry("abstain").enabled, abstainOn)
        compare(entry("abstain").text, abstainOn ? "Abstain from voting" : "✔ Abstain from voting")
        compare(entry("noConfidence").enabled, noConfidenceOn)
        compare(entry("noConfidence").text, noConfidenceOn ? "No confidence vote" : "✔ No confidence vote")
        compare(entry("delegateDRep").text, hasDrep ? "✔ Delegate to DRep" : "Delegate to DRep")
        verify(entry("delegateDRep").enabled)
        openMenu()
        openSub(sub())
        openSub(gov())
        compare(entry("dRepDetails").visible, hasDrep)
        verify(entry("abstain").visible && entry("noConfidence").visible && entry("delegateDRep").visible)
        // View-only: the four go, the Governance entry stays.
        Globals.isViewOnlyMode = true
        verify(!entry("abstain").visible && !entry("noConfidence").visible)
        verify(!entry("delegateDRep").visible && !entry("dRepDetails").visible)
        verify(gov().visible)
    }

    // DRep details: the wallet's DRep from the list; an id missing from it shows no other DRep's fields.
    function test_7_dRepDetails() {
        makeHost(0, ethAddress, "Voter")
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        var reps = {
            "rows": [{ "id": "drep-a", "givenName": "Alice" }, { "id": "drep-b", "givenName": "Bob" }],
            "rowCount": function () { return this.rows.length },
            "dataFromRow": function (row, role) { return this.rows[row] ? this.rows[row][role] : undefined }
        }
        var saved = Globals.selectedCurencydRepsData
        Globals.selectedCurencydRepsData = reps
        host.extraBalances = extra({ "delegatedRepresentativeType": KtInfo.DRT_KeyHash, "delegatedRepresentativeId": "drep-b" })
        entry("dRepDetails").activated()
        var popup = shownPopup("dReps")
        compare(popup.query.id, "drep-b")
        compare(popup.query.givenName, "Bob")
        compare(popup.query.enableVoting, false)
        compare(popup.query.delegatingAction, "dRep")
        compare(popup.queryAddress, KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress), "publicAddress"))
        compare(popup.query.walletAddress, KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress), "displayName"))
        dismissPopups()
        host.extraBalances = extra({ "delegatedRepresentativeType": KtInfo.DRT_KeyHash, "delegatedRepresentativeId": "drep-z" })
        entry("dRepDetails").activated()
        popup = shownPopup("dReps")
        compare(popup.query.id, "drep-z")
        compare(popup.query.givenName, undefined)
        Globals.selectedCurencydRepsData = saved
    }

    // The visibility of the seventeen entries over the mode, the currency and the device.
    function test_8_visibility_data() {
        return [
            { tag: "ethereum", type: KtInfo.WT_ethereum, shown: ["copyToNetwork", "walletConnect", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "verifyWallet", "eraseWallet"] },
            { tag: "ethereum advanced unsecured nft", type: KtInfo.WT_ethereum, advanced: true, secured: false, nft: true, shown: ["manageNfts", "copyToNetwork", "walletConnect", "changePassword", "transactionList", "hideWallet", "secureNow", "renameWallet", "signMessage", "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"] },
            { tag: "ethereum view-only", type: KtInfo.WT_ethereum, viewOnly: true, advanced: true, secured: false, shown: ["transactionList"] },
            { tag: "bitcoin advanced", type: KtInfo.WT_bitCoin, advanced: true, shown: ["copyToNetwork", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "revealPrivateKey", "verifyWallet", "eraseWallet"] },
            { tag: "stellar", type: KtInfo.WT_stellar, shown: ["changePassword", "transactionList", "hideWallet", "renameWallet", "verifyWallet", "eraseWallet"] },
            { tag: "firmware 1.3.1", type: KtInfo.WT_ethereum, advanced: true, firmware: [1, 3, 1], shown: ["copyToNetwork", "walletConnect", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "detectTokens", "eraseWallet"] },
            { tag: "firmware 1.3.2", type: KtInfo.WT_ethereum, advanced: true, firmware: [1, 3, 2], shown: ["copyToNetwork", "walletConnect", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "revealPrivateKey", "verifyWallet", "detectTokens", "eraseWallet"] },
            { tag: "no firmware", type: KtInfo.WT_ethereum, firmware: null, shown: ["copyToNetwork", "walletConnect", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "eraseWallet"] },
            { tag: "token", token: true, shown: ["openParent", "walletConnect", "transactionList", "renameWallet", "signMessage", "verifyWallet"] },
            { tag: "transfer targets", type: KtInfo.WT_ethereum, transfer: true, shown: ["copyToNetwork", "subMenu3", "walletConnect", "changePassword", "transactionList", "hideWallet", "renameWallet", "signMessage", "verifyWallet", "eraseWallet"] },
        ]
    }

    function firstToken() {
        for (var i = 0; i < KtCurrencies.rowCount(); ++i) {
            var type = KtCurrencies.dataFromRow(i, "type")
            if (KtCurrencies.dataFromRow(i, "parentType") === KtInfo.WT_ethereum && type !== KtInfo.WT_ethereum)
                return type
        }
        return -1
    }

    function test_8_visibility(data) {
        var type = data.token ? firstToken() : data.type
        verify(type !== -1)
        select(type)
        makeHost(type, ethAddress, "Main account")
        Globals.selectedCurencyStakePoolData = null
        Globals.canTransferTo = data.transfer ? [{ "type": KtInfo.WT_bnb }] : null
        AppSettings.advancedMode = data.advanced === true
        host.secured = data.secured !== false
        host.hasNFT = data.nft === true
        if (data.firmware !== undefined)
            Globals.selectedDeviceVersion = data.firmware === null ? null
                    : { "major": data.firmware[0], "minor": data.firmware[1], "revision": data.firmware[2] }
        Globals.isViewOnlyMode = data.viewOnly === true
        openMenu()
        var shown = []
        for (var i = 0; i < entryNames.length; ++i) {
            if (entry(entryNames[i]).visible)
                shown.push(entryNames[i])
        }
        compare(shown, data.shown)
        Globals.canTransferTo = null
    }

    // Hidden hosts: the entries that look at the hidden state are inert.
    function test_9_hiddenHost() {
        host.isHidden = true
        verify(!entry("copyToNetwork").enabled && !entry("copyToNetwork").btnDisabled)
        verify(!entry("walletConnect").enabled)
        verify(!entry("subMenu3").enabled)
        compare(entry("hideWallet").text, "Show wallet")
        verify(entry("openParent").enabled)
    }

    // The configurations of the popups the top-level entries open.
    function test_10_configurations() {
        host.model = { "userData": "<i>Main</i>", "publicAddress": ethAddress, "displayName": ethAddress,
                       "allAddressesRole": [] }
        entry("copyToNetwork").activated()
        var copy = shownPopup("copyToType")
        compare(copy.query.info, "Copy to type")
        compare(copy.query.publicAddress, ethAddress)
        compare(copy.query.walletName, "<i>Main</i>")
        dismissPopups()
        entry("changePassword").activated()
        var change = shownPopup("newPassword")
        compare(change.titleText, "Wallet password")
        compare(change.query.address, ethAddress)
        compare(change.bodyText, "Changing Wallet Password for 0x" + ethAddress + "\n&lt;i&gt;Main&lt;/i&gt;")
        dismissPopups()
        // WalletConnect off: the error offers the settings.
        entry("walletConnect").activated()
        var confirm = shownPopup("confirm")
        compare(confirm.titleText, "ERROR")
        compare(confirm.bodyText, "You must enable WalletConnect in Settings/Preferences first!")
        compare(confirm.okButtonText, "Enable")
        confirm.confirmCallback()
        compare(Globals.activeView, "settings")
        dismissPopups()
        select(KtInfo.WT_ethereum)
        makeHost(KtInfo.WT_ethereum, ethAddress, "Main account")
        AppSettings.walletConnectEnabled = true
        host.allowedAmountKtValue.number = amount("1234")
        entry("walletConnect").activated()
        var wc = shownPopup("walletConnect")
        compare(wc.closable, true)
        compare(wc.query.info, "")
        compare(wc.query.id, "WC")
        compare(wc.query.publicAddress, ethAddress)
        compare(wc.query.walletName, "Main account")
        compare(wc.query.userData, "Main account")
        compare(wc.query.queryAmount, "1234")
        compare(wc.contextualHelpUrl, Globals.webHost + "/ktapplink/walletconnect.html")
        dismissPopups()
        // Secure now opens the help page; Rename asks the host.
        linkCatcher.clear()
        entry("secureNow").activated()
        tryVerify(function () { return linkCatcher.opened().length === 1 }, 5000)
        compare(String(linkCatcher.opened()[0]), Globals.webHost + "/ktapplink/safeimport.html")
        entry("renameWallet").activated()
        compare(clickedSpy.count, 1)
        compare(clickedSpy.signalArguments[0][0], "userData")
        // Erase names the wallet before any question.
        entry("eraseWallet").activated()
        compare(erasingSpy.count, 1)
        compare(erasingSpy.signalArguments[0][0], ethAddress)
    }

    // The transaction filter arrives after the switch, so the cleared search field keeps it.
    function test_11_transactionFilter() {
        var seen = []
        var handler = function (text) { seen.push([text, Globals.activeView]) }
        Globals.showTransactions.connect(handler)
        host.model = { "userData": "Main account", "publicAddress": ethAddress, "displayName": ethAddress,
                       "allAddressesRole": [{ "address": "addrA", "type": 0 }, { "address": "addrB", "type": 1 },
                                            { "address": "addrC", "type": 2 }] }
        entry("transactionList").activated()
        host.model = { "userData": "Main account", "publicAddress": ethAddress, "displayName": "disp",
                       "allAddressesRole": [] }
        Globals.switchView("wallets")
        entry("transactionList").activated()
        Globals.showTransactions.disconnect(handler)
        compare(seen, [["addrA|addrB|addrC", "transactions"], ["disp", "transactions"]])
    }

    // Hide and show follow the device: the Ethereum wallet's status is taken, the Bitcoin wallet's
    // refused, which leaves the host as it was and says so.
    function test_12_hideShow() {
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, ethAddress)
        entry("hideWallet").activated()
        var confirm = shownPopup("confirm")
        compare(confirm.bodyText, "Are you sure you want to hide this wallet?")
        verify(!host.isHidden)
        confirm.actionConfirm()
        tryVerify(function () { return host.isHidden }, 10000)
        compare(KtWallets.dataFromRow(row, "hidden"), true)
        dismissPopups()
        compare(entry("hideWallet").text, "Show wallet")
        entry("hideWallet").activated()
        tryVerify(function () { return !host.isHidden }, 10000)
        compare(KtWallets.dataFromRow(row, "hidden"), false)
        verify(!Globals.popups["confirm"].visible)
        // Refused.
        select(KtInfo.WT_bitCoin)
        makeHost(KtInfo.WT_bitCoin, btcAddress, "Savings")
        entry("hideWallet").activated()
        confirm = shownPopup("confirm")
        confirm.actionConfirm()
        var alert = shownPopup("alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, "The wallet's visibility could not be changed.")
        verify(!host.isHidden)
        compare(KtWallets.dataFromRow(KtWallets.findAddress(KtInfo.WT_bitCoin, btcAddress), "hidden"), false)
    }

    // Sign message needs firmware 3.1.0.
    function test_13_signFirmware_data() {
        return [
            { tag: "3.0.9", version: [3, 0, 9], tooOld: true },
            { tag: "none", version: null, tooOld: true },
            { tag: "3.1.0", version: [3, 1, 0], tooOld: false },
        ]
    }

    function test_13_signFirmware(data) {
        Globals.selectedDeviceVersion = data.version === null ? null
                : { "major": data.version[0], "minor": data.version[1], "revision": data.version[2] }
        entry("signMessage").activated()
        if (data.tooOld) {
            var alert = shownPopup("alert")
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText, "Your firmware is too old and should be updated immediately!")
        } else {
            var sign = shownPopup("signMessage")
            compare(sign.queryAddress, ethAddress)
            compare(sign.queryString, "Main account")
        }
    }

    // The currency model refuses a search of a currency without token kinds during the call: the
    // menu ends it at once with "none found", and a later search's result is not taken for it.
    function test_15_detectRefused() {
        var stellar = "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H"
        select(KtInfo.WT_stellar)
        makeHost(KtInfo.WT_stellar, stellar, "Lumens")
        var answers = []
        var onAnswer = function (err) { answers.push(Number(err)) }
        KtCurrencies.tokenSearchFilled.connect(onAnswer)
        entry("detectTokens").activated()
        KtCurrencies.tokenSearchFilled.disconnect(onAnswer)
        compare(answers, [KtInfo.EC_CONDITIONS_NOT_SATISFIED])
        verify(!menu().searchingForTokens)
        var alert = shownPopup("alert")
        compare(alert.titleText, "Custom token definitions")
        compare(alert.bodyText, "No new custom token definitions were found for this wallet.")
        dismissPopups()
        // Another search's answer: the menu shows nothing for it.
        var done = false
        var onDone = function () { done = true }
        KtCurrencies.missingTokensChanged.connect(onDone)
        KtCurrencies.findMissingTokens(KtInfo.WT_ethereum, [ethAddress])
        tryVerify(function () { return done }, 30000)
        KtCurrencies.missingTokensChanged.disconnect(onDone)
        wait(300)
        verify(!Globals.popups["alert"].visible && !Globals.popups["addMissingTokens"].visible, UT.shownPopups())
    }

    // The menu on a row host, Staking and Governance open to the right, in view-only mode.
    function test_14_screenshots_data() {
        return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
    }

    function test_14_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        select(KtInfo.WT_cardano)
        makeHost(KtInfo.WT_cardano, "addr1qxy8staking0example0wallet0address", "Stake wallet")
        Globals.selectedCurencyStakePoolData = Globals.selectedCurencyStakePoolData || { "isEmpty": false }
        host.amount.number = amount("5000000")
        host.extraBalances = extra({ "delegatedRepresentativeType": KtInfo.DRT_KeyHash })
        host.secured = false
        Globals.isViewOnlyMode = true
        openMenu()
        openSub(sub())
        openSub(gov())
        verify(entry("poolDetails").visible)
        verify(gov().visible)
        UT.shot(testCase, screens.window, "walletmenu_viewonly_" + data.theme)
        Globals.isViewOnlyMode = false
        host.voted = true
        tryVerify(function () { return entry("abstain").visible }, 5000)
        UT.shot(testCase, screens.window, "walletmenu_governance_" + data.theme)
    }
}
