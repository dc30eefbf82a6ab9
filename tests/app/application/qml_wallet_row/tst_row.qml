import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../WalletTesting.js" as WT

// The wallet row as the data view's list fills it from wallet rows over the real currency list of
// the scripted device: its frame and hover band, the columns sized by the header model, the status
// icons with their tooltips and clicks, copying the address from the copy icon (read back by another
// program), the elided texts, the send, trade and receive icons and the two menus.
TestCase {
    id: testCase
    name: "WalletRow"
    width: 1340
    height: 400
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
    KtValueCrypto { id: zeroReward }

    ListModel { id: wallets }

    KtSortMultiFilterProxyModel {
        id: proxy
        sourceModel: wallets
    }

    ListModel { id: headers }

    Component {
        id: viewComponent
        // Room above the first row for a tooltip of two or three lines.
        KtDataView {
            width: 1330
            height: 300
            x: 5
            y: 90
        }
    }

    Component {
        id: bareRowComponent
        WalletsListView {
            x: 5
            y: 200
            headersModel: headers
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "walletClicked"
    }

    property var shown: null
    // The window as the program set it; a test may put a stand-in of another height.
    property var savedWindow: Globals.mainWindow

    function amount(text) {
        return WT.amount(scratch, text)
    }

    function extra(fields) {
        return WT.cardanoExtra(scratch, fields)
    }

    // The row of one wallet row of the list.
    function listRow(fields) {
        if (shown)
            shown.view.destroy()
        shown = WT.show(testCase, viewComponent, wallets, proxy, [WT.row(scratch, fields)], true, headers)
        var r = shown.entries[0]
        clickedSpy.target = r
        clickedSpy.clear()
        return r
    }

    function part(r, name) {
        var found = findChild(r, name)
        verify(found !== null, name)
        return found
    }

    function centre(item) {
        return item.mapToItem(testCase, item.width / 2, item.height / 2)
    }

    function hover(item) {
        var p = centre(item)
        mouseMove(testCase, p.x, p.y)
    }

    function click(item) {
        var p = centre(item)
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y)
    }

    // The tooltip `name` of the row, shown once the pointer is on `item`.
    function tipOver(r, item, name) {
        hover(item)
        tryVerify(function () { return tipShown(r, name) }, 2000, name)
        return findChild(r, name)
    }

    // Whether the row shows its tooltip `name` (one made and visible).
    function tipShown(r, name) {
        var t = findChild(r, name)
        return t !== null && t.visible
    }

    function away() {
        mouseMove(testCase, testCase.width - 3, testCase.height - 3)
    }

    // The colour shown at (x, y) of the item, as the window draws it.
    function colourAt(item, x, y) {
        var p = item.mapToItem(testCase, x, y)
        return grabImage(testCase).pixel(p.x, p.y)
    }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.switchView = function () {}
        Globals.selectedDevice = 1
        tryVerify(function () { return KtCurrencies.rowCount() >= 4 }, 20000)
        for (var i = 0; i < WT.headerSizes.length; ++i)
            headers.append({ "name": "h" + i, "translation": "", "tableSize": WT.headerSizes[i], "sort": "" })
    }

    function init() {
        Globals.pixelScaleFactor = 1
        Globals.isViewOnlyMode = false
        Globals.currencyIsRemoved = false
        Globals.stakingEnabled = true
        WT.select(testCase, KtInfo.WT_bitCoin)
        Globals.selectedDeviceExchangeSignatureTypes = [1]
        Globals.selectedWalletExchangeData = { "canBuy": false, "isEmpty": false }
        Globals.flaggedAddresses = []
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("0")
        away()
    }

    function cleanup() {
        away()
        Globals.mainWindow = savedWindow
        if (shown) {
            shown.view.destroy()
            shown = null
        }
        wallets.clear()
    }

    // 1290 x 33 whatever the list's delegate is; band and row item as wide as the header bar; the
    // columns at the header model's widths.
    function test_a_frame() {
        var r = listRow({})
        compare(r.width, 1290)
        compare(r.height, 33)
        compare(r.headerWidth, 1290)
        var band = part(r, "band"), item = part(r, "rowItem")
        compare(band.width, 1290)
        compare(item.width, 1290)
        compare(band.radius, 5)
        compare(part(r, "img").x, 10)
        var columns = [["copyItem", 1], ["net", 2], ["statusRow", 3], ["amo", 4], ["fiat", 5]]
        var left = part(r, "img").x + part(r, "img").width + 20
        for (var i = 0; i < columns.length; ++i) {
            var column = part(r, columns[i][0])
            compare(column.x, left, columns[i][0])
            compare(column.width, WT.headerSizes[columns[i][1]], columns[i][0])
            left += column.width + 10
        }
        var actions = part(r, "amtField")
        compare(actions.x + actions.width, item.width - 10)

        // The band: idle, hovered on a bare part, lit by `active`; a click there says nothing.
        verify(Qt.colorEqual(band.color, Colors.listViewBG))
        verify(Qt.colorEqual(colourAt(r, 3, 16), Colors.listViewBG))
        var p = r.mapToItem(testCase, 3, 16)
        mouseMove(testCase, p.x, p.y)
        tryVerify(function () { return Qt.colorEqual(band.color, Colors.portfolioItemHovered) })
        mouseClick(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y, Qt.RightButton)
        compare(clickedSpy.count, 0)
        away()
        tryVerify(function () { return Qt.colorEqual(band.color, Colors.listViewBG) })
        r.active = true
        verify(Qt.colorEqual(band.color, Colors.portfolioItemHovered))
        verify(Qt.colorEqual(colourAt(r, 3, 16), Colors.portfolioItemHovered))
    }

    // Without a host's headerWidth the band is 0.8 of the row and follows its width; the rest of the
    // row shows no band and takes no hover.
    function test_b_defaultWidth() {
        var r = createTemporaryObject(bareRowComponent, testCase)
        compare(r.headerWidth, 1032)
        compare(part(r, "band").width, 1032)
        r.width = 1000
        compare(r.headerWidth, 800)
        compare(part(r, "rowItem").width, 800)
        var p = r.mapToItem(testCase, 900, 16)
        mouseMove(testCase, p.x, p.y)
        wait(0)
        verify(!part(r, "bandMA").containsMouse)
        verify(Qt.colorEqual(part(r, "band").color, Colors.listViewBG))
        verify(Qt.colorEqual(colourAt(r, 900, 16), Colors.bg))
    }

    // Which status icons a row shows, in the row's order, and their tooltips.
    function test_c_statusIcons_data() {
        var gov = "To be able to spend rewards you must perform a Staking->Governance action!"
        return [
            { tag: "secured, nothing else", fields: {}, shown: [], secured: true },
            { tag: "not secured", fields: { "secure": false }, shown: [], secured: false },
            { tag: "hidden", fields: { "hidden": true }, shown: ["isHid"], secured: true },
            { tag: "staked with DRep and rewards", cardano: true, extra: {}, shown: ["staking", "stakingMADrep", "reward"],
              tips: { "staking": "Stake delegated to pool with ID pool1current",
                      "stakingMADrep": "Delegated to DRep ID " + Globals.escapedMarkdown("drep1<b>x</b>"),
                      "reward": "Staking rewards amount: 2 ADA" } },
            { tag: "hidden, redelegated", cardano: true, fields: { "hidden": true }, extra: { "curDelegatedPoolID": "" },
              shown: ["isHid", "staking", "stakingMADrep", "reward"], tips: { "staking": "Stake redelegated to pool with ID pool1next" } },
            { tag: "no governance", cardano: true, extra: { "delegatedRepresentativeType": KtInfo.DRT_None, "nextDelegatedPoolHash": "" },
              shown: ["noGoverence", "reward"], tips: { "noGoverence": gov } },
            { tag: "byron fix", cardano: true, extra: { "byronAmount": amount("3000000"), "stakeReward": amount("0"), "nextDelegatedPoolHash": "" },
              shown: ["byronFix"], tips: { "byronFix": "There is 3 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address." } },
            { tag: "NFTs and rewards", cardano: true, extra: { "nftItemsCount": 2, "nextDelegatedPoolHash": "", "delegatedRepresentativeType": KtInfo.DRT_Abstain },
              shown: ["reward", "nft"], tips: { "nft": "NFTs" } },
        ]
    }

    function test_c_statusIcons(data) {
        if (data.cardano)
            WT.select(testCase, KtInfo.WT_cardano)
        var fields = data.fields || {}
        if (data.extra)
            fields["extraBalances"] = extra(data.extra)
        var r = listRow(fields)
        var all = ["isHid", "staking", "stakingMADrep", "noGoverence", "byronFix", "reward", "nft"]
        // The status icons are made only while they show; the hidden marker stands, empty, in any case.
        for (var i = 0; i < all.length; ++i) {
            var found = findChild(r, all[i])
            compare(found !== null && found.visible, data.shown.indexOf(all[i]) >= 0, all[i])
            if (all[i] !== "isHid")
                compare(found !== null, data.shown.indexOf(all[i]) >= 0, all[i] + " made")
        }
        if (data.secured !== undefined)
            verify(String(part(r, "img").source).indexOf(String(data.secured ? Colors.green : Colors.red)) > 0)
        // The shown ones close up from the column's left edge, 5 apart, in the row's order.
        var x = 0
        var statusRow = part(r, "statusRow")
        for (var j = 0; j < data.shown.length; ++j) {
            var icon = part(r, data.shown[j])
            tryVerify(function () { return icon.mapToItem(statusRow, 0, 0).x === x }, 2000, data.shown[j])
            x += icon.width + 5
        }
        var isHid = part(r, "isHid")
        if (isHid.visible) {
            compare(isHid.text, "\uf070")
            verify(Qt.colorEqual(isHid.color, Colors.red))
        }
        for (var name in data.tips) {
            compare(part(r, name).tip, data.tips[name], name)
            // Made at the first hover.
            compare(part(r, name).tooltip, null, name)
            // Shown above its own icon while hovered.
            var icon2 = part(r, name)
            hover(icon2)
            tryVerify(function () { return icon2.tooltip !== null && icon2.tooltip.visible }, 2000, name)
            verify(icon2.tooltip.y < 0)
            away()
            tryVerify(function () { return !icon2.tooltip.visible }, 2000, name)
        }
        if (data.shown.indexOf("byronFix") >= 0)
            compare(part(r, "byronFix").mapToItem(statusRow, 0, 0).y, 0)
    }

    // A reward icon stands whenever hasRewards does, even for a zero reward (and is gone again when
    // it ends); its tooltip stays empty while no reward value is set.
    function test_d_rewardWithoutAmount() {
        var r = createTemporaryObject(bareRowComponent, testCase)
        compare(findChild(r, "reward"), null)
        r.hasRewards = true
        verify(part(r, "reward").visible)
        compare(part(r, "reward").tip, "")
        zeroReward.number = amount("0")
        r.rewardAmountKtValue = zeroReward
        compare(part(r, "reward").tip, "Staking rewards amount: 0 " + Globals.selectedWalletTicker)
        r.hasRewards = false
        tryVerify(function () { var icon = findChild(r, "reward"); return icon === null || !icon.visible }, 2000)
    }

    function test_e_statusClicks() {
        WT.select(testCase, KtInfo.WT_cardano)
        var r = listRow({ "hidden": true, "extraBalances": extra({ "byronAmount": amount("1000000"), "nftItemsCount": 1 }) })
        Globals.isWalletSelected = true
        var seenSelected = null
        r.walletClicked.connect(function (what) {
            if (what === "staking")
                seenSelected = Globals.isWalletSelected
        })
        var clicks = ["staking", "stakingMADrep", "byronFix", "nft"]
        for (var i = 0; i < clicks.length; ++i)
            click(part(r, clicks[i]))
        compare(clickedSpy.count, 4)
        compare(seenSelected, false)
        var what = ["staking", "dRep", "fixByron", "NFT"]
        for (var j = 0; j < what.length; ++j)
            compare(clickedSpy.signalArguments[j][0], what[j])
        // Nothing from the secured icon, the marker, the reward, the texts.
        var silent = ["img", "isHid", "reward", "cur", "net", "amo", "fiat"]
        for (var k = 0; k < silent.length; ++k)
            click(part(r, silent[k]))
        compare(clickedSpy.count, 4)
        // No governance stands for a wallet without a vote; it says nothing either.
        var noVote = listRow({ "extraBalances": extra({ "delegatedRepresentativeType": KtInfo.DRT_None }) })
        click(part(noVote, "noGoverence"))
        compare(clickedSpy.count, 0)
    }

    function test_f_sourceSizes_data() {
        return [
            { tag: "1.5", scale: 1.5, secured: 27, securedWidth: 27, copy: 18, action: 25, small: 24, marker: 25, menu: [24, 6] },
            { tag: "1.33", scale: 1.33, secured: 23, securedWidth: 23.94, copy: 15, action: 22, small: 21, marker: 22, menu: [21, 5] },
        ]
    }

    function test_f_sourceSizes(data) {
        Globals.pixelScaleFactor = data.scale
        WT.select(testCase, KtInfo.WT_cardano)
        // A wallet without a vote shows the no-governance icon (which it alone shows of these).
        var noVote = listRow({ "extraBalances": extra({ "delegatedRepresentativeType": KtInfo.DRT_None }) })
        compare(part(noVote, "noGoverence").sourceSize.width, data.small)
        // A hidden wallet that shows every other status icon.
        var r = listRow({ "hidden": true, "extraBalances": extra({ "byronAmount": amount("1000000"), "nftItemsCount": 1 }) })
        compare(r.width, 1290)
        compare(part(r, "img").sourceSize.width, data.secured)
        compare(part(r, "img").width, data.securedWidth)
        compare(part(r, "staking").sourceSize.width, data.secured)
        compare(part(r, "stakingMADrep").sourceSize.width, data.secured)
        compare(part(r, "addressCopyToClipboard").sourceSize.width, data.copy)
        var seventeen = ["reward", "nft", "snd", "exc"]
        for (var i = 0; i < seventeen.length; ++i)
            compare(part(r, seventeen[i]).sourceSize.width, data.action, seventeen[i])
        compare(part(r, "byronFix").sourceSize.width, data.small)
        compare(part(r, "isHid").font.pixelSize, data.marker)
        compare(part(r, "statusRow").spacing, 5 * data.scale)
        // The removed-currency menu, which the row makes while the currency is removed.
        Globals.currencyIsRemoved = true
        compare(part(r, "moreButton").iconWidth, data.menu[0])
        compare(part(r, "moreButton").iconHeight, data.menu[1])
    }

    // Only the copy icon copies: the decorated address, read back by another program.
    function test_g_copy_data() {
        return [
            { tag: "Ethereum", type: KtInfo.WT_ethereum, address: WT.ethAddress, copied: "0x" + WT.ethAddress },
            { tag: "Ethereum with 0x", type: KtInfo.WT_ethereum, address: "0x" + WT.ethAddress, copied: "0x" + WT.ethAddress },
            { tag: "Bitcoin", type: KtInfo.WT_bitCoin, address: WT.btcAddress, copied: WT.btcAddress },
            { tag: "EOS account", type: KtInfo.WT_eos, address: "kettaraeos12", copied: "kettaraeos12" },
        ]
    }

    function test_g_copy(data) {
        WT.select(testCase, data.type)
        var r = listRow({ "publicAddress": data.address, "displayName": data.address })
        compare(part(r, "cur").text, data.copied)
        desktopPeers.writeClipboard("before")
        tryVerify(function () { return desktopPeers.readClipboard() === "before" }, 5000)
        // The address text does not copy (a copy sets the clipboard at once).
        click(part(r, "cur"))
        compare(KtApplication.clipboard, "before")
        // The tooltip is made at the first hover.
        verify(findChild(r, "addressCopyTooltip") === null)
        var tip = tipOver(r, part(r, "addressCopyToClipboard"), "addressCopyTooltip")
        compare(tip.context, "COPY ADDRESS")
        click(part(r, "addressCopyToClipboard"))
        compare(tip.context, "COPIED!")
        tryVerify(function () { return desktopPeers.readClipboard() === data.copied }, 5000)
        away()
        tryVerify(function () { return !tip.visible })
        compare(tip.context, "COPY ADDRESS")
    }

    // Stands in for the confirm popup: keeps the configuration it is shown with.
    QtObject {
        id: confirmStandIn
        property var config: null
        function show(config) { confirmStandIn.config = config }
    }

    function test_h_flaggedCopy() {
        Globals.flaggedAddresses = [WT.btcAddress]
        var saved = Globals.popups["confirm"]
        Globals.popups["confirm"] = confirmStandIn
        confirmStandIn.config = null
        desktopPeers.writeClipboard("kept")
        tryVerify(function () { return desktopPeers.readClipboard() === "kept" }, 5000)
        var r = listRow({})
        click(part(r, "addressCopyToClipboard"))
        compare(part(r, "addressCopyTooltip").context, "COPIED!")
        var config = confirmStandIn.config
        Globals.popups["confirm"] = saved
        verify(config !== null)
        compare(config.titleText, "WARNING")
        compare(config.bodyText, "You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!")
        compare(config.timedConfirm, true)
        // Nothing copied until confirmed: cancelling leaves the clipboard as it was.
        compare(KtApplication.clipboard, "kept")
        compare(desktopPeers.readClipboard(), "kept")
        config.confirmCallback()
        tryVerify(function () { return desktopPeers.readClipboard() === "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + WT.btcAddress }, 5000)
        // Its trade icon takes no click, no hover and shows no tooltip.
        verify(!part(r, "exchangeButtonMA").enabled)
        hover(part(r, "exc"))
        wait(0)
        verify(!tipShown(r, "exchangeTooltip"))
        click(part(r, "exc"))
        compare(clickedSpy.count, 0)
    }

    // The trade rule step by step: whether the icon takes clicks, and the tooltip it then shows. A
    // row is made before its wallet row arrives (as the list makes its delegates): one that turns
    // able to trade when its amount arrives takes its text then, without a fiat purchase the
    // no-fiat sentence.
    function test_i_trade_data() {
        var noFiat = "No fiat exchange is available for this currency and you do not have enough to exchange it."
        return [
            { tag: "offers", data: { "canBuy": false, "isEmpty": false }, sig: [1], full: "150000000", can: true, tip: noFiat },
            { tag: "too low, no purchase", data: { "canBuy": false, "isEmpty": false }, sig: [1], full: "0", can: false },
            { tag: "too low, purchase", data: { "canBuy": true, "isEmpty": false }, sig: [1], full: "0", can: true, tip: "TRADE" },
            { tag: "no signature types", data: { "canBuy": true, "isEmpty": false }, sig: [], full: "150000000", can: false },
            { tag: "no pairs", data: { "canBuy": true, "isEmpty": true }, sig: [1], full: "150000000", can: false },
            { tag: "flagged", data: { "canBuy": true, "isEmpty": false }, sig: [1], full: "150000000", flagged: true, can: false },
        ]
    }

    function test_i_trade(data) {
        Globals.selectedWalletExchangeData = data.data
        Globals.selectedDeviceExchangeSignatureTypes = data.sig
        if (data.flagged)
            Globals.flaggedAddresses = [WT.btcAddress]
        var r = listRow({ "fullAmount": amount(data.full) })
        var ma = part(r, "exchangeButtonMA")
        compare(ma.enabled, data.can)
        compare(part(r, "exc").tradingEnabled(), data.can)
        verify(part(r, "exc").visible)
        if (data.can) {
            compare(tipOver(r, part(r, "exc"), "exchangeTooltip").context, data.tip)
        } else {
            hover(part(r, "exc"))
            wait(0)
            verify(!tipShown(r, "exchangeTooltip"))
        }
        click(part(r, "exc"))
        compare(clickedSpy.count, data.can ? 1 : 0)
        if (data.can)
            compare(clickedSpy.signalArguments[0][0], "exchange")
    }

    // The tooltip takes its text at each change of the rule's outcome.
    function test_j_tradeTooltipChanges() {
        Globals.selectedDeviceExchangeSignatureTypes = []
        var r = listRow({})
        var ma = part(r, "exchangeButtonMA")
        verify(!ma.enabled)
        // Enabled without a fiat purchase: the no-fiat sentence, though a click trades.
        Globals.selectedDeviceExchangeSignatureTypes = [1]
        verify(ma.enabled)
        var tip = tipOver(r, part(r, "exc"), "exchangeTooltip")
        compare(tip.context, "No fiat exchange is available for this currency and you do not have enough to exchange it.")
        click(part(r, "exc"))
        compare(clickedSpy.count, 1)
        // Pairs being fetched: disabled, the fetching text kept for the next change.
        Globals.selectedWalletExchangeData = { "canBuy": true, "isEmpty": true }
        verify(!ma.enabled)
        var empty = KtCurrencies.refreshingExchangeDetails ? "Fetching exchange data, please wait..." : "No pairs are available for BTC"
        compare(tip.context, empty)
        // Enabled with a fiat purchase: "TRADE".
        Globals.selectedWalletExchangeData = { "canBuy": true, "isEmpty": false }
        verify(ma.enabled)
        compare(tip.context, "TRADE")
        hover(part(r, "exc"))
        tryVerify(function () { return tip.visible })
    }

    function test_k_sendAndActions() {
        var r = listRow({})
        var snd = part(r, "snd")
        verify(r.sendEnabled)
        verify(String(snd.source).indexOf(String(Colors.yellowAlert)) > 0)
        compare(tipOver(r, snd, "sendTooltip").context, "SEND")
        click(snd)
        click(part(r, "itm"))
        compare(clickedSpy.count, 2)
        compare(clickedSpy.signalArguments[0][0], "send")
        compare(clickedSpy.signalArguments[1][0], "receive")

        var off = listRow({ "availableAmount": amount("0") })
        verify(!off.sendEnabled)
        verify(String(part(off, "snd").source).indexOf(String(Colors.disabled)) > 0)
        compare(tipOver(off, part(off, "snd"), "sendTooltip").context, "You do not have enough funds in this wallet to preform this action")
        click(part(off, "snd"))
        compare(clickedSpy.count, 0)
    }

    // Which of the action icons and menus stand, by mode and currency.
    function test_l_actionRows_data() {
        return [
            { tag: "normal", shown: ["snd", "exc", "itm", "sub"] },
            { tag: "view-only", viewOnly: true, shown: ["exc", "itm", "sub"] },
            { tag: "removed", removed: true, shown: ["moreButton"], reveal: true },
            { tag: "removed, view-only", removed: true, viewOnly: true, shown: ["moreButton"], reveal: false },
            { tag: "EOS", eos: true, shown: ["snd", "exc", "itm", "sub"] },
        ]
    }

    function test_l_actionRows(data) {
        if (data.eos)
            WT.select(testCase, KtInfo.WT_eos)
        Globals.isViewOnlyMode = !!data.viewOnly
        Globals.currencyIsRemoved = !!data.removed
        var fields = data.eos ? { "publicAddress": "kettaraeos12", "displayName": "kettaraeos12" } : {}
        var r = listRow(fields)
        var all = ["snd", "exc", "itm", "sub", "moreButton"]
        for (var i = 0; i < all.length; ++i) {
            var found = findChild(r, all[i])
            compare(found !== null && found.visible, data.shown.indexOf(all[i]) >= 0, all[i])
        }
        if (data.reveal !== undefined) {
            click(part(r, "moreButton"))
            var popup = UT.ofType(part(r, "moreButton"), "KtQuickPopup")
            tryVerify(function () { return popup.opened }, 5000)
            compare(part(r, "revealRemoved").visible, data.reveal)
            part(r, "moreButton").closeMenu()
            tryVerify(function () { return !popup.visible }, 5000)
        }
        // The visible ones stand 5 apart, the last at the action row's right end.
        var actions = part(r, "amtField")
        var right = actions.width
        for (var j = data.shown.length - 1; j >= 0; --j) {
            var item = part(r, data.shown[j])
            var x = item.mapToItem(actions, 0, 0).x
            compare(x + item.width, right, data.shown[j])
            right = x - 5
        }
    }

    // Both menus open to the left: the popup's right edge at the icon's right edge.
    function test_m_menusOpenLeft_data() {
        return [
            { tag: "wallet menu", removed: false, menu: "sub" },
            { tag: "removed-currency menu", removed: true, menu: "moreButton" },
        ]
    }

    function test_m_menusOpenLeft(data) {
        Globals.currencyIsRemoved = data.removed
        var r = listRow({})
        var menu = part(r, data.menu)
        // The menus make their panel when they first open, and the wallet menu its entries; the
        // panel is placed with them.
        compare(UT.ofType(menu, "KtQuickPopup"), null)
        if (data.menu === "sub")
            compare(menu.entryList.length, 0)
        click(menu)
        var popup = UT.ofType(menu, "KtQuickPopup")
        verify(popup !== null)
        tryVerify(function () { return popup.opened }, 5000)
        compare(popup.x + popup.width, menu.width)
        if (data.menu === "sub") {
            verify(menu.entryList.length > 5)
            tryVerify(function () { return popup.height > 100 }, 5000)
        }
        menu.closeMenu()
        tryVerify(function () { return !popup.visible }, 5000)
    }

    // The wallet menu is made at its first opening: before it the row holds no menu of its own (only
    // the icon), hovering makes none, and the first click shows the whole panel in the frame that
    // follows it, placed as every later opening places it.
    function test_m_menuMadeAtFirstOpening() {
        // A window too short below the row for the panel: it opens upwards, kept inside the window.
        Globals.mainWindow = { height: 300, contentItem: testCase }
        var r = listRow({})
        var menu = part(r, "sub")
        var isMenu = function (c) { return UT.typeName(c) === "WalletSubMenu" || UT.typeName(c) === "KtMenuImage" }
        compare(UT.find(r, isMenu), null)
        compare(UT.ofType(r, "MoreButtonMenuButton"), null)
        // The pointer comes onto the icon and moves over it (the menu places its panel from where
        // the pointer last moved).
        var p = centre(menu)
        mouseMove(testCase, p.x - 2, p.y)
        mouseMove(testCase, p.x, p.y)
        wait(0)
        compare(UT.find(r, isMenu), null)

        // The panel's place and size in the first frame drawn after the click.
        var geometry = function (popup) { return [popup.x, popup.y, popup.width, popup.height].join(",") }
        var window = testCase.Window.window
        var first = ""
        var popup = null
        var atFrame = function () {
            if (first === "" && popup !== null)
                first = geometry(popup)
        }
        window.afterAnimating.connect(atFrame)
        click(menu)
        var made = UT.find(r, isMenu)
        verify(made !== null)
        popup = UT.ofType(made, "KtQuickPopup")
        verify(popup !== null)
        verify(popup.visible)
        tryVerify(function () { return first !== "" }, 5000)
        window.afterAnimating.disconnect(atFrame)
        tryVerify(function () { return popup.opened }, 5000)
        // Whole: every entry made, the shown ones inside the panel's background, the background
        // inside the window.
        verify(menu.entryList.length > 5)
        var background = UT.ofType(popup.contentItem, "QQuickRectangle")
        verify(background !== null)
        var shownEntries = 0
        for (var i = 0; i < menu.entryList.length; ++i) {
            var entry = menu.entryList[i]
            if (!entry.visible || entry.height === 0)
                continue
            ++shownEntries
            var top = entry.mapToItem(background, 0, 0).y
            verify(top >= 0 && top + entry.height <= background.height, entry.objectName)
        }
        verify(shownEntries >= 5)
        compare(first, geometry(popup))
        var corner = background.mapToItem(null, 0, 0)
        var far = background.mapToItem(null, background.width, background.height)
        verify(corner.y >= 0 && far.y <= 300 && corner.x >= 0 && far.x <= window.width, [corner.y, far.y].join(","))
        // The icon takes the hover colour while the panel is open, as a click on the menu's own icon gives.
        compare(String(made.source).indexOf(String(Colors.menuMouseHover)) > 0, true)
        DV.shotBothThemes(testCase, testCase, "row-menu-open")
        menu.closeMenu()
        tryVerify(function () { return !popup.visible }, 5000)

        // A second opening, from the menu's own icon now, places the panel alike.
        wait(150)
        mouseMove(testCase, p.x - 2, p.y)
        click(menu)
        tryVerify(function () { return popup.opened }, 5000)
        compare(geometry(popup), first)
        menu.closeMenu()
        tryVerify(function () { return !popup.visible }, 5000)
    }

    // A wallet found with every coin on Byron addresses (the stake address unregistered) keeps the
    // menu's "no Shelley funds" text when its funds change before the menu first opens.
    function test_m_byronFindingKept() {
        WT.select(testCase, KtInfo.WT_cardano)
        var savedPools = Globals.selectedCurencyStakePoolData
        Globals.selectedCurencyStakePoolData = { "isEmpty": false }
        var byron = { "byronAmount": amount("3000000"), "registered": false, "delegationBusy": false }
        var r = listRow({ "fullAmount": amount("3000000"), "availableAmount": amount("3000000"), "extraBalances": extra(byron) })
        var menu = part(r, "sub")
        compare(menu.menu, null)
        byron.byronAmount = amount("1000000")
        r.extraBalances = extra(byron)
        click(menu)
        var popup = UT.ofType(menu, "KtQuickPopup")
        tryVerify(function () { return popup.opened }, 5000)
        var staking = findChild(menu, "subMenu")
        verify(staking.visible)
        compare(staking.text, "Staking (no Shelley funds available)")
        verify(staking.enabled)
        menu.closeMenu()
        tryVerify(function () { return !popup.visible }, 5000)
        Globals.selectedCurencyStakePoolData = savedPools
    }

    // Texts that do not fit are elided and, for the address and the amount, shown whole above.
    function test_n_elided() {
        var seventy = "bc1q" + "x".repeat(66)
        var big = ktTest.runPython("print(2**255 - 1)\n", []).trim()
        var r = listRow({ "publicAddress": seventy, "displayName": seventy, "availableAmount": amount(big),
                          "userData": "A wallet name far too long to stand in two hundred pixels whole" })
        var cur = part(r, "cur"), net = part(r, "net"), amo = part(r, "amo")
        verify(cur.truncated && net.truncated && amo.truncated)
        verify(part(r, "maAddr").enabled && part(r, "netAddr").enabled && part(r, "amtAddr").enabled)
        compare(tipOver(r, cur, "maAddrTooltip").context, seventy)
        compare(tipOver(r, amo, "amtAddrTooltip").context, r.amount.stringMinFormatted + " BTC")
        verify(r.amount.stringMinFormatted.length > 20)

        // What fits shows neither tooltip nor hand.
        var fits = listRow({ "publicAddress": "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "displayName": "1BoatSLRHtKNngkdXEeobR76b53LETtpyT" })
        verify(!part(fits, "maAddr").enabled && !part(fits, "netAddr").enabled && !part(fits, "amtAddr").enabled)
        compare(part(fits, "amo").text, "1.5 BTC")
        hover(part(fits, "cur"))
        wait(0)
        verify(findChild(fits, "maAddrTooltip") === null)

        // An address from the device is escaped in the tooltip; an unknown balance reads N/A.
        var odd = "<b>" + "y".repeat(60) + "</b>"
        var marked = listRow({ "publicAddress": odd, "displayName": odd, "availableAmount": blank.number })
        var escaped = tipOver(marked, part(marked, "cur"), "maAddrTooltip")
        compare(escaped.context, Globals.escapedMarkdown(odd))
        verify(escaped.context.indexOf("<b>") < 0)
        compare(part(marked, "amo").text, "N/A")
    }
}
