import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../StakePoolTesting.js" as SP

// The stake-pool details popup in the real root window over the device emulator's Cardano wallets
// (one delegated to pool1hotel, one busy delegating) and the fixture backend's pools
// (../StakePoolTesting.js): the title by the pool's status, the panel's formats, copying through the
// system clipboard (read by xclip), the tabs starting over at each opening, the opening check at every
// opening, Delegate to the send dialog directly and through the wallet picker with both configurations
// as the send dialog receives them, refused picks as alerts with the next opening enabled, the
// staked wallet's information-only opening, the delegation's stake-key deposit in the send dialog, and
// screenshots in both themes.
TestCase {
    id: testCase
    name: "StakePoolPopup"
    when: windowShown

    property var screens: null
    property string savedTheme: ""
    property var firstOpening: null
    property string delegatedName: ""
    property string delegatedPublic: ""
    property string busyName: ""

    Component { id: mainComponent; Main {} }

    function popup() { return Globals.popups["stakePoolDetails"] }
    function part(name) { return findChild(popup(), name) }
    function delegateButton() { return part("delegateButton") }

    function shown(id) {
        var p = Globals.popups[id]
        UT.waitUntil(testCase, function () { return p && p.visible && p.state === "Shown" && Globals.allowAnyKtButtons },
                     20000, function () { return id + " shown, " + UT.shownPopups() })
        return p
    }

    function gone(id) {
        UT.waitUntil(testCase, function () { return !Globals.popups[id].visible },
                     20000, function () { return id + " hidden, " + UT.shownPopups() })
    }

    // The query the list screen hands over for a pool, with changes.
    function listQuery(poolId, changes) {
        var p = SP.poolById(poolId)
        var pools = Globals.selectedCurencyStakePoolData
        var row = Globals.findRowIndexByMatching(pools, "id", poolId)
        var q = { "walletAddress": "", "walletDesc": "", "name": p.name, "hash": p.hash, "id": p.id,
                  "description": p.description, "ticker": p.ticker, "fixedCost": Number(p.fixedCost), "margin": p.margin,
                  "pledge": Number(p.pledge), "retirementAnnounced": p.announced, "retirementEffective": p.effective,
                  "activeStake": Number(p.activeStake), "saturationLevel": p.saturation, "showDelaegateButton": true,
                  "retirementAnnouncedTime": pools.dataFromRow(row, "retirementAnnouncedTime"),
                  "retirementEffectiveTime": pools.dataFromRow(row, "retirementEffectiveTime"),
                  "isWalletSelected": false, "delegatingAction": "delegating" }
        for (var key in changes)
            q[key] = changes[key]
        return q
    }

    function openWith(query) {
        Globals.popupGeneric("stakePoolDetails", { "query": query,
                                                   "contextualHelpUrl": Globals.webHost + "/ktapplink/cardano_staking.html" })
        return shown("stakePoolDetails")
    }

    function close() {
        part("cancelButton").visible ? mouseClick(part("cancelButton")) : mouseClick(part("okButton"))
        gone("stakePoolDetails")
    }

    // The configuration the send dialog is shown with, as it receives it (the dialog goes on to
    // rewrite its own address members).
    function receivedBySend() {
        var config = null
        UT.waitUntil(testCase, function () {
            var r = Globals.currentPopup
            if (r && r.thisObj === Globals.popups["send2"] && r.state === "Shown")
                config = r.paramObject
            return config !== null
        }, 20000, function () { return "send2 shown, " + UT.shownPopups() })
        return config
    }

    // The available amount of a wallet in the currency's smallest unit.
    function available(name) {
        amount.number = KtWallets.dataFromRow(rowOf(name), "availableAmount")
        return amount.stringMultiplied
    }

    KtValue { id: amount; multiplier: Globals.selectedWalletMultiplier }

    function rowOf(name) { return KtWallets.findAddress(KtInfo.WT_cardano, name) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        KtThemes.selectKey("dark")
        // The first opening after the start, without retirement members.
        var frame = Globals.popups
        screens = SP.openUnlocked(testCase, mainComponent, UT)
        delegatedName = KtWallets.dataFromRow(rowOf(screens.wallets.delegated), "displayName")
        delegatedPublic = KtWallets.dataFromRow(rowOf(screens.wallets.delegated), "publicAddress")
        busyName = KtWallets.dataFromRow(rowOf(screens.wallets.busy), "displayName")
        var p = openWith({ "name": "First", "id": "pool1first", "showDelaegateButton": true })
        firstOpening = { "title": findChild(p, "title").titleText, "colour": p.textColor }
        close()
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        Globals.selectedCurencyStakePoolEpoch = SP.epoch
        Globals.isWalletSelected = false
        mouseMove(screens.window.contentItem, 5, 5)
    }

    function cleanup() {
        // The send dialog may still raise its own notices while it goes: until none is left.
        var end = Date.now() + 20000
        while (Date.now() < end) {
            UT.dismissPopups(testCase)
            wait(300)
            if (UT.shownPopups().indexOf("[]") === 0 && Globals.popupQueue.length === 0)
                break
        }
        Globals.selectedCurencyStakePoolEpoch = SP.epoch
        Globals.isWalletSelected = false
    }

    function test_1_firstOpening() {
        compare(firstOpening.title, "Stake pool details")
        verify(Qt.colorEqual(firstOpening.colour, Colors.white))
    }

    // The title and the Delegate button by the pool's retirement against the current epoch.
    function test_status_data() {
        return [
            { tag: "active", announced: 0, effective: 0, epoch: 500, title: "Stake pool details", colour: "menuMouseHover",
              enabled: true, disabled: false, retiring: false },
            { tag: "retiring 500 at 480", announced: 470, effective: 500, epoch: 480, title: "RETIRING Stake pool details",
              colour: "yellow", enabled: false, disabled: true, retiring: true },
            { tag: "retired at the epoch", announced: 490, effective: 500, epoch: 500, title: "RETIRED Stake pool details",
              colour: "red", enabled: false, disabled: true, retiring: false },
            { tag: "no epoch", announced: 490, effective: 500, epoch: null, title: "RETIRING Stake pool details",
              colour: "yellow", enabled: false, disabled: true, retiring: true },
            { tag: "not announced, effective passed", announced: 0, effective: 400, epoch: 480, title: "Stake pool details",
              colour: "menuMouseHover", enabled: true, disabled: true, retiring: false },
        ]
    }

    function test_status(data) {
        Globals.selectedCurencyStakePoolEpoch = data.epoch
        var p = openWith(listQuery("pool1alpha", { "retirementAnnounced": data.announced, "retirementEffective": data.effective }))
        compare(findChild(p, "title").titleText, data.title)
        verify(Qt.colorEqual(p.textColor, Colors[data.colour]), String(p.textColor))
        compare(delegateButton().enabled, data.enabled)
        compare(delegateButton().btnDisabled, data.disabled)
        compare(part("retDate").visible, data.retiring)
        compare(part("retiringLabel").visible, data.retiring)
        verify(part("cancelButton").visible)
        verify(!part("okButtonContainer").visible)
        close()
    }

    // The panel's texts: names and descriptions, per-cent values, amounts of ADA (English forms).
    function test_formats_data() {
        var longText = ""
        for (var i = 0; i < 15; ++i)
            longText += "abcdefghi "
        var hundred = longText.substring(0, 100)
        return [
            { tag: "no name", changes: { "name": "" }, part: "nameLabel", text: "N/A" },
            { tag: "a name with markup", changes: { "name": "<b>Bold</b> & co" }, part: "nameLabel", text: "<b>Bold</b> & co" },
            { tag: "150 characters", changes: { "description": longText }, part: "descriptionText",
              text: longText.substring(0, 100) + "...", tooltip: longText },
            { tag: "100 characters", changes: { "description": hundred }, part: "descriptionText", text: hundred },
            { tag: "no description", changes: { "description": "" }, part: "descriptionText", text: "N/A" },
            { tag: "margin 3500", changes: { "margin": 3500 }, part: "marginText", text: "3.5%" },
            { tag: "margin 0", changes: { "margin": 0 }, part: "marginText", text: "0%" },
            { tag: "no margin", changes: { "margin": undefined }, part: "marginText", text: "N/A" },
            { tag: "saturation 95432", changes: { "saturationLevel": 95432 }, part: "randomItem2", text: "95.432%" },
            { tag: "saturation 100000", changes: { "saturationLevel": 100000 }, part: "randomItem2", text: "100%" },
            { tag: "no saturation", changes: { "saturationLevel": undefined }, part: "randomItem2", text: "N/A" },
            { tag: "fixed cost", changes: { "fixedCost": 340000000 }, part: "fixedCostText", text: "340 ADA" },
            { tag: "no fixed cost", changes: { "fixedCost": undefined }, part: "fixedCostText", text: "0 ADA" },
            { tag: "active stake", changes: { "activeStake": 12345678901234 }, part: "randomItem2", tab: "activeStakeTab",
              text: "12,345,678.9 ADA" },
            { tag: "pledge", changes: { "pledge": 500000000000 }, part: "randomItem2", tab: "pledgeTab", text: "500,000 ADA" },
            { tag: "no pledge", changes: { "pledge": undefined }, part: "randomItem2", tab: "pledgeTab", text: "0 ADA" },
            { tag: "ticker", changes: {}, part: "randomItem", tab: "tickerTab", text: "ALP" },
            { tag: "hash", changes: {}, part: "randomItem", tab: "hashLabel", text: SP.poolById("pool1alpha").hash },
            { tag: "no ticker", changes: { "ticker": undefined }, part: "randomItem", tab: "tickerTab", text: "" },
        ]
    }

    function test_formats(data) {
        compare(Globals.selectedWalletTicker, "ADA")
        openWith(listQuery("pool1alpha", data.changes))
        if (data.tab)
            mouseClick(part(data.tab))
        compare(part(data.part).text, data.text)
        compare(part(data.part).textFormat, Text.PlainText)
        // No tooltip over a missing name.
        if (data.tag === "no name") {
            mouseMove(part("nameLabel"))
            wait(100)
            verify(!findChild(popup(), "nameTooltip").visible)
        }
        // The tooltip holds the whole description.
        if (data.tooltip !== undefined)
            compare(findChild(popup(), "descriptionTooltip").context, Globals.escapedMarkdown(data.tooltip))
        if (data.tag === "a name with markup")
            compare(findChild(popup(), "nameTooltip").context, Globals.escapedMarkdown("<b>Bold</b> & co"))
        close()
    }

    // A click on the identifier copies it (read by another program), the tooltip says so until the
    // pointer comes back.
    function test_copy() {
        openWith(listQuery("pool1alpha"))
        var value = part("randomItem")
        compare(value.text, "pool1alpha")
        mouseMove(value, value.width / 2, value.height / 2)
        var tip = findChild(popup(), "copyTooltip")
        tryCompare(tip, "context", "Click here to copy value to clipboard", 5000)
        mouseClick(value, value.width / 2, value.height / 2)
        compare(tip.context, "Copied!")
        tryCompare(KtApplication, "clipboard", "pool1alpha", 5000)
        compare(desktopPeers.readClipboard(), "pool1alpha")
        mouseMove(screens.window.contentItem, 5, 5)
        mouseMove(value, value.width / 2, value.height / 2)
        tryCompare(tip, "context", "Click here to copy value to clipboard", 5000)
        // The hash too, once the pointer has left the value for its tab.
        mouseMove(part("hashLabel"))
        tryVerify(function () { return !tip.visible }, 5000)
        mouseClick(part("hashLabel"))
        compare(value.text, SP.poolById("pool1alpha").hash)
        mouseClick(value, value.width / 2, value.height / 2)
        tryCompare(KtApplication, "clipboard", SP.poolById("pool1alpha").hash, 5000)
        compare(desktopPeers.readClipboard(), SP.poolById("pool1alpha").hash)
        close()
    }

    // Every opening starts on the identifier, the saturation and the wallet identifier.
    function test_tabsReset() {
        var staked = listQuery("pool1hotel", { "walletID": delegatedName, "delegate": false,
                                               "nextDelegatedPoolID": "pool1hotel", "stakeReward": KtWallets.dataFromRow(rowOf(delegatedName), "extraBalances").stakeReward })
        openWith(staked)
        mouseClick(part("tickerTab"))
        mouseClick(part("pledgeTab"))
        mouseClick(part("nexcDelegatedTab"))
        compare([part("randomItem").text, part("randomItem3").text], ["HTL", "pool1hotel"])
        close()
        openWith(staked)
        compare(part("poolIDtab").selectedIndex, 0)
        compare(part("secundTab").selectedIndex, 0)
        compare(part("walletTab").selectedIndex, 0)
        compare(part("randomItem").text, "pool1hotel")
        compare(part("randomItem2").text, "50%")
        compare(part("randomItem3").text, Globals.limitLength(delegatedName))
        close()
    }

    // Opened for a staked wallet: OK alone, the wallet block with its shortened identifier (whole in the
    // tooltip), its rewards and its next pool.
    function test_stakedWallet() {
        var extra = KtWallets.dataFromRow(rowOf(delegatedName), "extraBalances")
        var p = openWith(listQuery("pool1hotel", { "walletID": delegatedName, "delegate": false, "showDelaegateButton": false,
                                                    "nextDelegatedPoolID": extra.nextDelegatedPoolID, "stakeReward": extra.stakeReward }))
        verify(part("okButtonContainer").visible)
        verify(!part("debugButtonsContainer").visible)
        verify(part("walletSeperator").visible && part("titleWallet").visible && part("walletTab").visible)
        verify(delegatedName.length > 30, delegatedName)
        compare(part("randomItem3").text, delegatedName.substring(0, 15) + "..." + delegatedName.substring(delegatedName.length - 15))
        compare(findChild(p, "randomItem3ToolTip").context, delegatedName)
        mouseClick(part("stakeRewardsTab"))
        compare(part("randomItem3").text, "1.5 ADA")
        compare(findChild(p, "randomItem3ToolTip").context, "")
        mouseClick(part("nexcDelegatedTab"))
        compare(part("randomItem3").text, "pool1hotel")
        close()
        // From the list without a wallet: no wallet block.
        openWith(listQuery("pool1hotel"))
        verify(!part("walletSeperator").visible && !part("titleWallet").visible && !part("walletTab").visible)
        close()
    }

    // The opening check runs at every opening that comes with a chosen wallet: the wallet already
    // delegated to this pool cannot delegate to it again; another pool, or no chosen wallet, can.
    function test_openingCheck_data() {
        return [
            { tag: "first opening", pool: "pool1hotel", selected: true, disabled: true },
            { tag: "second opening", pool: "pool1hotel", selected: true, disabled: true },
            { tag: "another pool", pool: "pool1alpha", selected: true, disabled: false },
            { tag: "no wallet chosen", pool: "pool1hotel", selected: false, disabled: false },
            { tag: "chosen again", pool: "pool1hotel", selected: true, disabled: true },
        ]
    }

    function test_openingCheck(data) {
        openWith(listQuery(data.pool, { "walletAddress": delegatedName, "isWalletSelected": data.selected }))
        compare(popup().isWalletSelected, data.selected)
        compare(delegateButton().btnDisabled, data.disabled)
        compare(delegateButton().disabledTooltip, data.disabled ? "This wallet is already delegated to this pool!" : "")
        if (data.disabled) {
            // Cancel still closes it; Delegate does nothing.
            mouseClick(delegateButton())
            wait(300)
            verify(popup().visible)
        }
        close()
    }

    // Delegate for the wallet chosen before the list: the send dialog at once, as it receives it.
    function test_delegateDirect() {
        Globals.isWalletSelected = true
        openWith(listQuery("pool1alpha", { "walletAddress": delegatedName, "isWalletSelected": true }))
        verify(!delegateButton().btnDisabled)
        mouseClick(delegateButton())
        gone("stakePoolDetails")
        var config = receivedBySend()
        var q = config.query
        compare([q.reason, q.delegating, q.delegatingAction, q.poolID, q.selectedPoolName, q.poolName, q.PoolHash],
                ["Delegating", true, "delegating", "pool1alpha", "Alpha <b>ABC1</b>", "Alpha <b>ABC1</b>",
                 SP.poolById("pool1alpha").hash])
        compare(q.queryAmount, available(delegatedName))
        compare([q.walletDesc, q.userData, q.walletName], ["Delegated", "Delegated", "Delegated"])
        compare([q.walletAddress, q.destinationAddress, q.queryDisplayAddress], [delegatedName, delegatedName, delegatedPublic])
        compare([config.queryAddress, config.queryAmount, config.queryDisplayAddress],
                [delegatedPublic, available(delegatedName), delegatedPublic])
    }

    // Delegate without a chosen wallet: the wallet picker of the type, none chosen; its pick goes on to
    // the send dialog, or, for a wallet busy delegating or already delegated to the pool, to an alert,
    // after which the next opening can delegate.
    function test_delegatePicked_data() {
        return [
            { tag: "a free wallet", pool: "pool1alpha", wallet: "Delegated", alert: "" },
            { tag: "busy delegating", pool: "pool1alpha", wallet: "Busy",
              alert: "This wallet is currently busy delegating! Please try again later!" },
            { tag: "already delegated", pool: "pool1hotel", wallet: "Delegated",
              alert: "This wallet is already delegated to selected pool!" },
        ]
    }

    function test_delegatePicked(data) {
        openWith(listQuery(data.pool))
        mouseClick(delegateButton())
        gone("stakePoolDetails")
        var picker = shown("walletSelect")
        compare(Number(picker.query.walletType), Globals.selectedWalletType)
        compare(picker.query.walletAddress, "")
        var list = findChild(picker, "walletsList")
        var entries = function () {
            var shownEntries = []
            for (var i = 0; i < list.count; ++i)
                shownEntries.push(list._entryText(i))
            return shownEntries
        }
        tryVerify(function () { return entries().indexOf(data.wallet) >= 0 }, 10000, JSON.stringify(entries()))
        list.activated(entries().indexOf(data.wallet))
        var continueButton = findChild(picker, "continueButton")
        tryVerify(function () { return !continueButton.btnDisabled }, 5000)
        mouseClick(continueButton, 20, continueButton.height / 2)
        var chosen = data.wallet === "Busy" ? busyName : delegatedName
        var chosenPublic = KtWallets.dataFromRow(rowOf(chosen), "publicAddress")
        if (data.alert === "") {
            var config = receivedBySend()
            var q = config.query
            compare([q.reason, q.delegating, q.poolID, q.PoolHash], ["Delegating", true, "pool1alpha", SP.poolById("pool1alpha").hash])
            compare([q.walletDesc, q.userData, q.walletName], ["Delegated", "Delegated", "Delegated"])
            compare([q.walletAddress, q.destinationAddress, q.queryDisplayAddress], [chosenPublic, chosen, chosen])
            compare([config.queryAddress, config.queryAmount, config.queryDisplayAddress], [chosen, available(chosen), chosenPublic])
            compare(q.queryAmount, available(chosen))
            return
        }
        var alert = shown("alert")
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, data.alert)
        UT.dismissPopups(testCase)
        verify(!Globals.popups["send2"].visible)
        // The next opening, whatever pool it shows, is not held by the refused pick.
        openWith(listQuery("pool1alpha"))
        verify(!delegateButton().btnDisabled)
        compare(delegateButton().disabledTooltip, "")
        close()
    }

    // The delegation's send dialog shows the stake-key deposit it pays and counts it in the Total, also
    // when the network's deposit arrives or changes while the dialog is open; a registered key pays
    // none. The dialog with a late answer is saved in both themes.
    function test_delegationDeposit_data() {
        return [
            { tag: "known at opening", registered: false, atOpening: 2000000, later: 0, deposit: "2" },
            { tag: "answer after opening", registered: false, atOpening: 0, later: 2000000, deposit: "2", theme: "dark" },
            { tag: "answer after opening, light", registered: false, atOpening: 0, later: 2000000, deposit: "2", theme: "light" },
            { tag: "changed while open", registered: false, atOpening: 2000000, later: 3500000, deposit: "3.5" },
            { tag: "key registered", registered: true, atOpening: 0, later: 2000000, deposit: "" },
        ]
    }

    function test_delegationDeposit(data) {
        verify(KtThemes.selectKey(data.theme || "dark"))
        verify(stakeTools.setStakeKeyRegistered(KtWallets, KtInfo.WT_cardano, delegatedName, data.registered))
        // One output of 25 ADA to spend, so the dialog works out its fee.
        backend.route("blockChain/ADA/getUnspent", 200, backend.envelope(JSON.stringify([
            { "address": SP.shelley(rowOf(delegatedName)), "txHash": "d".repeat(64), "vOut": 0, "amount": "25000000" }])))
        try {
            verify(ktTest.answerCardanoNetworkInfo(KtCurrencies, KtInfo.WT_cardano, data.atOpening, SP.epoch))
            Globals.isWalletSelected = true
            openWith(listQuery("pool1alpha", { "walletAddress": delegatedName, "isWalletSelected": true }))
            mouseClick(delegateButton())
            gone("stakePoolDetails")
            receivedBySend()
            var dialog = Globals.popups["send2"]
            var depositField = findChild(dialog, "depositField")
            var total = findChild(dialog, "totalDelegatingAmountContainer")
            verify(total.visible)
            if (data.later !== 0)
                verify(ktTest.answerCardanoNetworkInfo(KtCurrencies, KtInfo.WT_cardano, data.later, SP.epoch))
            // Total less fee, both as the dialog writes them ("2.17 ADA").
            var paid = function () {
                totalShown.string = total.totalAmountCrypto.split(" ")[0]
                feeShown.string = total.feeAmountCrypto.split(" ")[0]
                return totalShown.sub(feeShown.number)
            }
            var expected = data.deposit === "" ? "0" : data.deposit
            tryVerify(function () {
                depositShown.number = paid()
                return total.feeAmountCrypto !== "0 ADA" && depositShown.string === expected
                       && (data.registered || depositField.value === expected)
            }, 20000, "a deposit of " + expected + " shown and in the total")
            compare(depositShown.string, expected, total.totalAmountCrypto + " with a fee of " + total.feeAmountCrypto)
            if (!data.registered)
                compare(depositField.value, expected)
            compare(depositField.visible, !data.registered)
            compare(total.totalAmountCrypto.split(" ")[1], "ADA")
            if (data.theme)
                UT.shot(testCase, screens.window, "stakepool-send-deposit-" + data.theme)
        } finally {
            backend.route("blockChain/ADA/getUnspent", 200, backend.envelope("[]"))
            verify(ktTest.answerCardanoNetworkInfo(KtCurrencies, KtInfo.WT_cardano, 2000000, SP.epoch))
            verify(stakeTools.setStakeKeyRegistered(KtWallets, KtInfo.WT_cardano, delegatedName, true))
        }
    }

    KtValue { id: totalShown; multiplier: Globals.selectedWalletMultiplier }
    KtValue { id: feeShown; multiplier: Globals.selectedWalletMultiplier }
    KtValue { id: depositShown; multiplier: Globals.selectedWalletMultiplier }

    // Active; retiring with its date; retired; the delegated wallet's block: in both themes.
    function test_screenshots_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        var extra = KtWallets.dataFromRow(rowOf(delegatedName), "extraBalances")
        var cases = [
            { name: "active", query: listQuery("pool1alpha") },
            { name: "retiring", query: listQuery("pool1delta") },
            { name: "retired", query: listQuery("pool1bravo") },
            { name: "wallet", query: listQuery("pool1hotel", { "walletID": delegatedName, "delegate": false,
                                                                "nextDelegatedPoolID": extra.nextDelegatedPoolID,
                                                                "stakeReward": extra.stakeReward }) },
        ]
        for (var i = 0; i < cases.length; ++i) {
            openWith(cases[i].query)
            UT.shot(testCase, screens.window, "stakepool-popup-" + cases[i].name + "-" + data.theme)
            if (cases[i].name === "retiring") {
                // The date's tooltip: both times, on a line each.
                var date = part("retDate")
                verify(date.visible && date.text !== "N/A")
                mouseMove(date, date.width / 2, date.height / 2)
                var tip = findChild(popup(), "retDateToolTip")
                tryVerify(function () { return tip.visible }, 5000)
                compare(tip.context.split("  \n").length, 2)
                UT.shot(testCase, screens.window, "stakepool-popup-retiring-tooltip-" + data.theme)
            }
            mouseMove(screens.window.contentItem, 5, 5)
            close()
        }
    }
}
