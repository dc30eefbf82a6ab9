import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../StakePoolTesting.js" as SP

// The stake-pool screen in the real root window over the device emulator's Cardano wallets and the
// fixture backend's pools (../StakePoolTesting.js): the first visit's order, the status boxes at the
// epoch and without one, the empty and saturated boxes, searches with "0x", alternatives, a trailing
// bar and a bad expression, a box toggled keeping the field's text, the cells' texts and the
// saturation colours read from the pixels, sorting by header, the query a row click hands the popup,
// and screenshots in both themes.
TestCase {
    id: testCase
    name: "StakePoolList"
    when: windowShown

    property var screens: null
    property var firstVisit: null
    property string savedTheme: ""

    Component { id: mainComponent; Main {} }

    // The list's re-orderings: one header click sorts once.
    SignalSpy { id: layoutSpy; signalName: "layoutChanged" }

    function screen() { return UT.ofType(screens.unlocked, "BigStakePoolList") }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return part("filteredStakePools") }
    // The menus' checkboxes live in their popups, outside the item tree.
    function box(name) { return findChild(screen(), name) }

    function ids() {
        var p = proxy()
        var list = []
        for (var row = 0; row < p.rowCount(); ++row)
            list.push(String(p.dataFromRow(row, "id")))
        return list
    }

    function sorted(list) { return list.slice().sort() }

    function open() {
        Globals.isWalletSelected = false
        Globals.switchView("stakingPools")
        tryVerify(function () { return screen().visible })
    }

    // Types into the search field and waits until the list shows exactly those pools.
    function search(text, expected) {
        part("poolSearch").value = text
        tryVerify(function () { return JSON.stringify(sorted(ids())) === JSON.stringify(sorted(expected)) }, 10000,
                  text + ": " + JSON.stringify(ids()))
    }

    function setBoxes(states) {
        for (var name in states)
            box(name).checked = states[name]
    }

    // The delegate of a pool in the list view.
    function row(poolId) {
        var view = part("stakePoolsView")
        var found = null
        tryVerify(function () {
            found = UT.find(view.contentItem, function (c) { return c.poolId === poolId })
            return found !== null
        }, 5000, "the row of " + poolId)
        return found
    }

    function cell(poolId, name) {
        return UT.find(row(poolId), function (c) { return c.objectName === name })
    }

    function distance(a, b) {
        return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
    }

    // The colour of the text's strongest ink as the window shows it: the pixel of the cell farthest
    // from the row's background (the cell's top left corner, where the right-aligned, centred text
    // never reaches).
    function ink(item) {
        var image = grabImage(screens.window.contentItem)
        var origin = item.mapToItem(screens.window.contentItem, 0, 0)
        var left = Math.round(origin.x)
        var top = Math.round(origin.y)
        var background = image.pixel(left + 1, top + 1)
        var best = null
        var bestDistance = -1
        for (var y = top; y < top + item.height; ++y) {
            for (var x = left; x < left + item.width; ++x) {
                var c = image.pixel(x, y)
                var d = distance(c, background)
                if (d > bestDistance) {
                    bestDistance = d
                    best = c
                }
            }
        }
        return best
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        KtThemes.selectKey("dark")
        screens = SP.openUnlocked(testCase, mainComponent, UT)
        open()
        tryVerify(function () { return proxy().rowCount() === SP.pools.length }, 10000)
        var active = []
        var headers = ["typeItem", "amountItem", "fromItem", "toItem", "hashItem"]
        for (var i = 0; i < headers.length; ++i)
            active.push(part(headers[i]).active)
        firstVisit = { "ids": ids(), "active": active }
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
        open()
        setBoxes({ "activeCheckbox": true, "retiredCheckbox": true, "toBeRetiredCheckbox": true,
                   "emptyPoolsCheckbox": true, "showSaturatedCheckbox": true })
        Globals.selectedCurencyStakePoolEpoch = SP.epoch
        search("", SP.pools.map(function (p) { return p.id }))
        mouseMove(screens.window.contentItem, 5, 5)
    }

    function cleanup() {
        part("statusesEnabled").closeMenu()
        UT.dismissPopups(testCase)
        Globals.selectedCurencyStakePoolEpoch = SP.epoch
    }

    // Before any search or box: every pool, by saturation from the highest, no header marked.
    function test_1_firstVisit() {
        compare(firstVisit.ids, ["pool1foxtrot", "pool1echo", "pool1delta", "pool1bravo", "pool1alpha", "pool1hotel",
                                 "pool1charlie", "pool1golf"])
        compare(firstVisit.active, [false, false, false, false, false])
    }

    // The status boxes at epoch 500 and without an epoch: retired is 1 to 500 (500 itself too),
    // retiring above 500, active no announcement; none ticked lists nothing whatever the epoch.
    function test_status_data() {
        var active = ["pool1alpha", "pool1echo", "pool1foxtrot", "pool1golf", "pool1hotel"]
        var all = SP.pools.map(function (p) { return p.id })
        return [
            { tag: "retired", epoch: 500, boxes: [false, true, false], ids: ["pool1bravo", "pool1charlie"] },
            { tag: "retiring", epoch: 500, boxes: [false, false, true], ids: ["pool1delta"] },
            { tag: "active", epoch: 500, boxes: [true, false, false], ids: active },
            { tag: "retired and retiring", epoch: 500, boxes: [false, true, true], ids: ["pool1bravo", "pool1charlie", "pool1delta"] },
            { tag: "all three", epoch: 500, boxes: [true, true, true], ids: all },
            { tag: "none", epoch: 500, boxes: [false, false, false], ids: [] },
            { tag: "retired, no epoch", epoch: null, boxes: [false, true, false], ids: all },
            { tag: "retiring, no epoch", epoch: null, boxes: [false, false, true], ids: all },
            { tag: "active, no epoch", epoch: null, boxes: [true, false, false], ids: active },
            { tag: "none, no epoch", epoch: null, boxes: [false, false, false], ids: [] },
        ]
    }

    function test_status(data) {
        Globals.selectedCurencyStakePoolEpoch = data.epoch
        // Each box on its own change: the last one rebuilds with the epoch set above.
        setBoxes({ "activeCheckbox": !data.boxes[0], "retiredCheckbox": !data.boxes[1], "toBeRetiredCheckbox": !data.boxes[2] })
        setBoxes({ "activeCheckbox": data.boxes[0], "retiredCheckbox": data.boxes[1], "toBeRetiredCheckbox": data.boxes[2] })
        tryVerify(function () { return JSON.stringify(sorted(ids())) === JSON.stringify(sorted(data.ids)) }, 5000,
                  JSON.stringify(ids()))
        // No search text brings a pool back while no status box is ticked.
        if (data.ids.length === 0)
            search("pool", [])
    }

    // Empty and saturated pools: golf holds no stake; 100000 is kept, 100001 is not.
    function test_saturationBoxes_data() {
        var all = SP.pools.map(function (p) { return p.id })
        var without = function (list, gone) { return list.filter(function (id) { return gone.indexOf(id) < 0 }) }
        return [
            { tag: "no empty pools", empty: false, saturated: true, ids: without(all, ["pool1golf"]) },
            { tag: "no saturated pools", empty: true, saturated: false, ids: without(all, ["pool1foxtrot"]) },
            { tag: "neither", empty: false, saturated: false, ids: without(all, ["pool1golf", "pool1foxtrot"]) },
        ]
    }

    function test_saturationBoxes(data) {
        setBoxes({ "emptyPoolsCheckbox": data.empty, "showSaturatedCheckbox": data.saturated })
        tryVerify(function () { return JSON.stringify(sorted(ids())) === JSON.stringify(sorted(data.ids)) }, 5000,
                  JSON.stringify(ids()))
    }

    // Searches over identifier, name, hash and description, in any letter case; "0x" is dropped, "|"
    // separates alternatives (an empty one matches every pool), and a bad expression matches none.
    function test_search_data() {
        var all = SP.pools.map(function (p) { return p.id })
        return [
            { tag: "abc1", text: "abc1", ids: ["pool1alpha"] },
            { tag: "0xabc1", text: "0xabc1", ids: ["pool1alpha"] },
            { tag: "upper case", text: "ABC1", ids: ["pool1alpha"] },
            { tag: "abc|def", text: "abc|def", ids: ["pool1alpha", "pool1delta", "pool1golf"] },
            { tag: "abc| ends in the bar", text: "abc|", ids: all },
            { tag: "an identifier", text: "pool1hotel", ids: ["pool1hotel"] },
            { tag: "an anchored end of a hash", text: "d0e1f2a3b4c5d6e7f8a9b0c1d2e3f4a5b6c7d8e9$", ids: ["pool1bravo"] },
            { tag: "a bad expression", text: "([", ids: [] },
        ]
    }

    function test_search(data) {
        search(data.text, data.ids)
    }

    // A box toggled rebuilds the filter with the text the field shows, "0x" removed.
    function test_toggleKeepsText() {
        search("0xabc1|golf", ["pool1alpha", "pool1golf"])
        // Through the menu, as a user ticks it.
        var menuButton = part("typesEnabled")
        mouseClick(menuButton)
        var emptyBox = box("emptyPoolsCheckbox")
        tryVerify(function () { return emptyBox.visible && emptyBox.width > 0 }, 5000)
        mouseClick(emptyBox)
        compare(emptyBox.checked, false)
        tryVerify(function () { return JSON.stringify(ids()) === JSON.stringify(["pool1alpha"]) }, 5000, JSON.stringify(ids()))
        mouseClick(emptyBox)
        tryVerify(function () { return JSON.stringify(sorted(ids())) === JSON.stringify(["pool1alpha", "pool1golf"]) }, 5000)
        menuButton.closeMenu()
        compare(part("poolSearch").value, "0xabc1|golf")
    }

    // The cells: identifier, hash, name and description as plain text, the fixed cost in ADA, the
    // margin and the saturation with two decimals, and the saturation's colour by whole per cent.
    function test_cells_data() {
        return [
            { tag: "90999", pool: "pool1alpha", margin: "1.23 %", saturation: "91.00 %", colour: "transactionDarkText" },
            { tag: "91000", pool: "pool1bravo", margin: "0.50 %", saturation: "91.00 %", colour: "yellow" },
            { tag: "99999", pool: "pool1delta", margin: "3.50 %", saturation: "100.00 %", colour: "yellow" },
            { tag: "100000", pool: "pool1echo", margin: "0.10 %", saturation: "100.00 %", colour: "red" },
            { tag: "100001", pool: "pool1foxtrot", margin: "4.00 %", saturation: "100.00 %", colour: "red" },
            { tag: "0", pool: "pool1golf", margin: "0.25 %", saturation: "0.00 %", colour: "transactionDarkText" },
        ]
    }

    function test_cells(data) {
        var pool = SP.poolById(data.pool)
        compare(cell(data.pool, "marginText").text, data.margin)
        var saturation = cell(data.pool, "saturationText")
        compare(saturation.text, data.saturation)
        verify(Qt.colorEqual(saturation.color, Colors[data.colour]), data.colour)
        compare(cell(data.pool, "idText").text, pool.id)
        compare(cell(data.pool, "hashText").text, pool.hash)
        compare(cell(data.pool, "nameText").text, pool.name)
        compare(cell(data.pool, "nameText").textFormat, Text.PlainText)
        compare(cell(data.pool, "descriptionText").text, pool.description)
        compare(cell(data.pool, "costText").text,
                (pool.fixedCost === "340000000" ? "340" : pool.fixedCost === "345000000" ? "345" : "340.5") + " " + Globals.selectedWalletTicker)
        // What shows on the screen: the strongest ink is the rule's colour, not one of the others.
        var shown = ink(saturation)
        var expected = Colors[data.colour]
        var names = ["transactionDarkText", "yellow", "red"]
        for (var i = 0; i < names.length; ++i) {
            if (names[i] === data.colour)
                continue
            verify(distance(shown, expected) < distance(shown, Colors[names[i]]),
                   "ink " + shown + " nearer " + data.colour + " than " + names[i])
        }
        verify(distance(shown, expected) < 0.35, "ink " + shown + " for " + expected)
    }

    // A click on a header's title, as a user makes it.
    function clickHeader(header) {
        var title = UT.find(header, function (c) { return c.text === header.title })
        verify(title !== null)
        layoutSpy.target = proxy()
        layoutSpy.clear()
        mouseClick(title)
        compare(layoutSpy.count, 1, "sorts of one click on " + header.title)
    }

    // MARGIN ascending, then descending, then ID/HASH ascending (one direction for every header).
    function test_sorting() {
        var byMargin = SP.pools.slice().sort(function (a, b) { return a.margin - b.margin }).map(function (p) { return p.id })
        var margin = part("toItem")
        clickHeader(margin)
        compare(screen().sortBy, "margin")
        verify(margin.active)
        tryVerify(function () { return JSON.stringify(ids()) === JSON.stringify(byMargin) }, 5000, JSON.stringify(ids()))
        clickHeader(margin)
        tryVerify(function () { return JSON.stringify(ids()) === JSON.stringify(byMargin.slice().reverse()) }, 5000,
                  JSON.stringify(ids()))
        clickHeader(part("typeItem"))
        compare(screen().sortBy, "id")
        verify(!margin.active && part("typeItem").active)
        tryVerify(function () { return JSON.stringify(ids()) === JSON.stringify(sorted(ids())) && ids().length === SP.pools.length },
                  5000, JSON.stringify(ids()))
        // Back to the first order for the other tests.
        screen().sortAsc = false
        screen().sortBy = "null"
        screen().sortRole = Globals.selectedCurencyStakePoolData.roleForName("saturationLevel")
    }

    // The chain's network information answered after Cardano is selected reaches the selection: the
    // key deposit the delegation form shows and adds to its total, and the epoch.
    function test_networkInfoAfterSelection() {
        var deposit = function () { return KtApplication.amountToString(Globals.selectedWalletKeyDeposit, 10) }
        Globals.selectWallet(KtInfo.WT_cardano, true)
        compare(Globals.selectedWalletType, KtInfo.WT_cardano)
        compare(deposit(), "2000000")
        try {
            verify(ktTest.answerCardanoNetworkInfo(KtCurrencies, KtInfo.WT_cardano, 3000000, SP.epoch + 1))
            compare(deposit(), "3000000")
            compare(Number(Globals.selectedCurencyStakePoolEpoch), SP.epoch + 1)
        } finally {
            verify(ktTest.answerCardanoNetworkInfo(KtCurrencies, KtInfo.WT_cardano, 2000000, SP.epoch))
            compare(deposit(), "2000000")
        }
    }

    // A row click hands the popup the row and the screen's wallet state.
    function test_rowClick() {
        screen().selectedWallet = "earlier wallet"
        screen().selectedWalletDesc = "Earlier"
        var target = row("pool1delta")
        mouseClick(target)
        var popup = Globals.popups["stakePoolDetails"]
        tryVerify(function () { return popup.visible && popup.state === "Shown" }, 10000)
        var q = popup.query
        var pool = SP.poolById("pool1delta")
        compare(q.walletAddress, "earlier wallet")
        compare(q.walletDesc, "Earlier")
        compare([q.id, q.name, q.hash, q.description, q.ticker], [pool.id, pool.name, pool.hash, pool.description, pool.ticker])
        compare([Number(q.fixedCost), Number(q.margin), Number(q.retirementAnnounced), Number(q.retirementEffective),
                 Number(q.saturationLevel)], [Number(pool.fixedCost), pool.margin, pool.announced, pool.effective, pool.saturation])
        compare(String(q.pledge), pool.pledge)
        compare(String(q.activeStake), pool.activeStake)
        compare(q.showDelaegateButton, true)
        compare(q.isWalletSelected, false)
        compare(q.delegatingAction, "delegating")
        verify(q.retirementEffectiveTime instanceof Date)
        compare(popup.contextualHelpUrl, Globals.webHost + "/ktapplink/cardano_staking.html")
    }

    // The address list's "Stake pools" button browses the pools without a wallet; the wallet menu's
    // "Delegate" (its writes made here) browses them for one: each row click says which.
    function test_entries_data() {
        return [
            { tag: "address list", fromAddressList: true, selected: false, wallet: "earlier wallet" },
            { tag: "wallet menu", fromAddressList: false, selected: true, wallet: "the delegated wallet" },
        ]
    }

    function test_entries(data) {
        screen().selectedWallet = "earlier wallet"
        if (data.fromAddressList) {
            Globals.isWalletSelected = true
            // The currency's addresses, as its entry in the side menu opens them.
            Globals.selectWallet(KtInfo.WT_cardano)
            var addresses = UT.ofType(screens.unlocked, "AddressList")
            var button = UT.find(addresses, function (c) { return c.objectName === "stakeBtn" })
            tryVerify(function () { return addresses.visible && button.visible }, 10000,
                      "address list " + addresses.visible + ", button " + button.visible)
            button.buttonClicked()
        } else {
            Globals.switchView("wallets")
            screen().selectedWallet = data.wallet
            screen().selectedWalletDesc = "Delegated"
            screen().delegatingAction = "delegating"
            Globals.isWalletSelected = true
            Globals.switchView("stakingPools")
        }
        tryVerify(function () { return screen().visible }, 10000)
        compare(Globals.isWalletSelected, data.selected)
        mouseClick(row("pool1alpha"))
        var popup = Globals.popups["stakePoolDetails"]
        tryVerify(function () { return popup.visible && popup.state === "Shown" }, 10000)
        compare(popup.query.isWalletSelected, data.selected)
        compare(popup.query.walletAddress, data.wallet)
    }

    // The list with its yellow and red saturations, and with "Status" open, in both themes.
    function test_screenshots_data() {
        return [{ tag: "dark", theme: "dark" }, { tag: "light", theme: "light" }]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        compare(KtThemes.selectedKey(), data.theme)
        row("pool1foxtrot")
        mouseMove(screens.window.contentItem, 5, 5)
        UT.shot(testCase, screens.window, "stakepools-list-" + data.theme)
        mouseClick(part("statusesEnabled"))
        var retired = box("retiredCheckbox")
        tryVerify(function () { return retired.visible && retired.width > 0 }, 5000)
        UT.shot(testCase, screens.window, "stakepools-status-" + data.theme)
        part("statusesEnabled").closeMenu()
    }
}
