import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The wallet card as the data view fills it from wallet rows over the real currency list of the
// scripted device: the amount that may be sent and the flags derived from it, the address and name
// texts, the status icons with their tooltips and clicks, copying the address (read back by another
// program), the send, trade and receive icons and the menus, and screenshots of the cards in both
// themes at scale 1 and 1.5.
TestCase {
    id: testCase
    name: "WalletCard"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string ethAddress: "52908400098527886E0F7030069857D2E4169EE7"

    Rectangle {
        id: backdrop
        width: testCase.width
        height: testCase.height
        color: Colors.bg
    }

    KtValueCrypto { id: scratch }

    ListModel { id: wallets }

    KtSortMultiFilterProxyModel {
        id: proxy
        sourceModel: wallets
    }

    Component {
        id: viewComponent
        KtDataView {
            width: 960
            height: 660
            x: 20
            y: 20
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "walletClicked"
    }

    property var view: null

    function amount(text) {
        return scratch.multipliedFromMultipliedString(text)
    }

    // A wallet row with the roles the wallet model gives; fields override the defaults.
    function row(fields) {
        var r = { "publicAddress": btcAddress, "displayName": btcAddress, "userData": "Savings", "secure": true,
                  "valid": true, "exists": true, "hidden": false, "domainNames": [],
                  "fullAmount": amount("150000000"), "availableAmount": amount("150000000"),
                  "fullFiat": amount("0"), "extraBalances": null }
        for (var key in fields)
            r[key] = fields[key]
        return r
    }

    function select(type) {
        Globals.selectWallet(type, true)
        tryCompare(Globals, "selectedWalletType", type, 5000)
    }

    // Cards of the rows given, once the grid has made them all.
    function cards(rows) {
        // A fresh view each time: no card of an earlier call is reused.
        if (view)
            view.destroy()
        wallets.clear()
        for (var i = 0; i < rows.length; ++i)
            wallets.append({ "userData": rows[i].userData })
        {
            view = viewComponent.createObject(testCase)
            view.elementWidth = Qt.binding(function () { return 266 * Globals.pixelScaleFactor })
            view.elementHight = Qt.binding(function () { return 146 * Globals.pixelScaleFactor })
            view.inputModel = proxy
            view.windowType = KtDataView.DisplayWindowType.KtIconView
            view.delegateType = KtDataView.UseDelegateType.WalletsView
        }
        var grid = DV.grid(view)
        tryVerify(function () { return grid.count === rows.length && (rows.length === 0 || DV.entryAt(grid, rows.length - 1) !== null) }, 5000)
        // The entries read the row by the name `model`: each gets the wallet model's roles as the
        // wallet list gives them (amounts as KtAmount, which a ListModel cannot hold).
        var made = []
        for (var j = 0; j < rows.length; ++j) {
            DV.loaderAt(grid, j).model = rows[j]
            made.push(DV.entryAt(grid, j))
        }
        verify(quickFrames.next(view, 5000))
        return made
    }

    function card(fields) {
        var c = cards([row(fields)])[0]
        clickedSpy.target = c
        clickedSpy.clear()
        return c
    }

    function allowed(c) {
        for (var i = 0; i < c.data.length; ++i) {
            if (c.data[i].objectName === "allowedAmount")
                return c.data[i]
        }
        return null
    }

    function part(c, name) {
        var found = findChild(c, name)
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

    function click(item, button) {
        var p = centre(item)
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y, button === undefined ? Qt.LeftButton : button)
    }

    function away() {
        mouseMove(testCase, testCase.width - 3, testCase.height - 3)
    }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.switchView = function () {}
        Globals.selectedDevice = 1
        tryVerify(function () { return KtCurrencies.rowCount() >= 4 }, 20000)
    }

    function init() {
        Globals.pixelScaleFactor = 1
        Globals.isViewOnlyMode = false
        Globals.currencyIsRemoved = false
        Globals.stakingEnabled = true
        AppSettings.addressDomainLookup = true
        select(KtInfo.WT_bitCoin)
        Globals.selectedDeviceExchangeSignatureTypes = [1]
        Globals.selectedWalletExchangeData = { "canBuy": false, "isEmpty": false }
        Globals.flaggedAddresses = []
        away()
    }

    function cleanup() {
        away()
        if (view) {
            view.destroy()
            view = null
        }
        wallets.clear()
    }

    // What may be sent: available less the minimum balance, 256 bits wide. Nothing may be sent
    // when that is zero or negative; trading asks for a full amount above the minimum.
    function test_a_allowedAmount_data() {
        var big = ktTest.runPython("print(2**255 - 1)\nprint(2**255 - 1 - 2)\nprint((1 - 2) % 2**256)\nprint((0 - 2) % 2**256)\n", []).trim().split("\n")
        return [
            { tag: "5 over 2", available: "5", minimum: "2", full: "5", allowed: "3", zero: false, tooLow: false, send: true },
            { tag: "2 at 2", available: "2", minimum: "2", full: "2", allowed: "0", zero: true, tooLow: true, send: false },
            { tag: "1 under 2", available: "1", minimum: "2", full: "1", allowed: big[2], zero: true, tooLow: true, send: false },
            { tag: "1 available of 5, minimum 2", available: "1", minimum: "2", full: "5", allowed: big[2], zero: true, tooLow: false, send: false },
            { tag: "near 2^255", available: big[0], minimum: "2", full: big[0], allowed: big[1], zero: false, tooLow: false, send: true },
            { tag: "0 under 2", available: "0", minimum: "2", full: "0", allowed: big[3], zero: true, tooLow: true, send: false },
        ]
    }

    function test_a_allowedAmount(data) {
        Globals.selectedWalletMinimumBalanceKtValue.number = amount(data.minimum)
        var c = card({ "availableAmount": amount(data.available), "fullAmount": amount(data.full) })
        var a = allowed(c)
        verify(a)
        compare(a.stringMultiplied, data.allowed)
        compare(a.zero, data.zero)
        compare(a.tooLowAmount, data.tooLow)
        compare(c.sendEnabled, data.send)
        // The allowed amount follows a later change of the row.
        DV.loaderAt(DV.grid(view), 0).model = row({ "availableAmount": amount("0"), "fullAmount": amount(data.full) })
        tryCompare(c, "sendEnabled", false)
        verify(a.zero)
    }

    function test_b_addressTexts_data() {
        var seventy = "bc1q" + "x".repeat(66)
        return [
            { tag: "invalid account", fields: { "valid": false, "exists": true }, address: "INVALID ACCOUNT NAME!" },
            { tag: "missing account", fields: { "valid": false, "exists": false }, address: btcAddress },
            { tag: "70 characters", fields: { "publicAddress": seventy, "displayName": seventy },
              address: seventy.substring(0, 30) + "..." + seventy.substring(40) },
        ]
    }

    function test_b_addressTexts(data) {
        var c = card(data.fields)
        compare(c.address, data.address)
        compare(part(c, "addressText").text, c.displayName)
    }

    function test_c_domainsAndNfts() {
        var c = card({ "domainNames": [{ "name": "alice.crypto" }, { "name": "b.crypto" }] })
        compare(c.domains, "alice.crypto")
        verify(part(c, "sy").visible)
        AppSettings.addressDomainLookup = false
        compare(c.domains, "")
        verify(!part(c, "sy").visible)

        select(KtInfo.WT_ethereum)
        var nfts = { "nftItemsCount": 3, "delegatedRepresentativeType": KtInfo.DRT_None }
        var empty = card({ "publicAddress": ethAddress, "displayName": ethAddress, "fullAmount": amount("0"), "extraBalances": nfts })
        // Ethereum addresses are shown with "0x" in front, once.
        compare(part(empty, "addressText").text, "0x" + ethAddress)
        if (Globals.nftEnabled()) {
            verify(!empty.hasNFT, "no NFTs on a card without funds")
            var funded = card({ "publicAddress": ethAddress, "displayName": ethAddress, "extraBalances": nfts })
            verify(funded.hasNFT)
            verify(part(funded, "nft").visible)
        }
        var prefixed = card({ "publicAddress": "0x" + ethAddress, "displayName": "0x" + ethAddress })
        compare(part(prefixed, "addressText").text, "0x" + ethAddress)
    }

    function cardanoExtra(fields) {
        var e = { "stakeReward": amount("2000000"), "byronAmount": amount("0"), "nftItemsCount": 0,
                  "nextDelegatedPoolHash": "pool1hash", "curDelegatedPoolID": "pool1current",
                  "nextDelegatedPoolID": "pool1next", "delegatedRepresentativeType": KtInfo.DRT_KeyHash,
                  "delegatedRepresentativeId": "drep1<b>x</b>" }
        for (var key in fields)
            e[key] = fields[key]
        return e
    }

    // Which status icons a card shows, and their tooltips.
    function test_d_statusIcons_data() {
        var gov = "To be able to spend rewards you must perform a Staking->Governance action!"
        return [
            { tag: "secured only", cardano: false, fields: {}, shown: ["sec"], tips: { "sec": "This wallet is secure!" } },
            { tag: "not secured", cardano: false, fields: { "secure": false }, shown: ["sec"], tips: { "sec": "This wallet is NOT secure!" } },
            { tag: "staked with DRep", cardano: true, extra: {}, shown: ["sec", "staking", "stakingMADrep"],
              tips: { "staking": "Stake delegated to pool with ID pool1current", "stakingMADrep": "Delegated to DRep ID " + Globals.escapedMarkdown("drep1<b>x</b>") } },
            { tag: "redelegated", cardano: true, extra: { "curDelegatedPoolID": "" }, shown: ["sec", "staking", "stakingMADrep"],
              tips: { "staking": "Stake redelegated to pool with ID pool1next" } },
            { tag: "no governance", cardano: true, extra: { "delegatedRepresentativeType": KtInfo.DRT_None, "nextDelegatedPoolHash": "" },
              shown: ["sec", "noGoverence"], tips: { "noGoverence": gov } },
            { tag: "byron fix", cardano: true, extra: { "byronAmount": amount("3000000"), "stakeReward": amount("0"), "nextDelegatedPoolHash": "" },
              shown: ["sec", "byronFix"], tips: {} },
        ]
    }

    function test_d_statusIcons(data) {
        if (data.cardano)
            select(KtInfo.WT_cardano)
        var fields = data.fields || {}
        if (data.extra)
            fields["extraBalances"] = cardanoExtra(data.extra)
        var c = card(fields)
        var all = ["sec", "nft", "staking", "stakingMADrep", "noGoverence", "byronFix"]
        for (var i = 0; i < all.length; ++i)
            compare(part(c, all[i]).visible, data.shown.indexOf(all[i]) >= 0, all[i])
        for (var name in data.tips)
            compare(part(c, name).tip, data.tips[name], name)
        // The first icon stands at the row's left edge, the next 5 pixels after it.
        var sec = part(c, "sec")
        compare(sec.x, 0)
        if (data.shown.length > 1)
            tryCompare(part(c, data.shown[1]), "x", sec.width + 5)
        if (data.shown.indexOf("byronFix") >= 0)
            verify(part(c, "byronFix").tip.indexOf("There is ") === 0)
    }

    function test_e_statusClicks() {
        select(KtInfo.WT_cardano)
        var c = card({ "extraBalances": cardanoExtra({ "byronAmount": amount("1000000") }) })
        Globals.isWalletSelected = true
        var seenSelected = null
        c.walletClicked.connect(function (what) {
            if (what === "staking")
                seenSelected = Globals.isWalletSelected
        })
        click(part(c, "staking"))
        click(part(c, "stakingMADrep"))
        click(part(c, "byronFix"))
        click(part(c, "sec"))
        compare(clickedSpy.count, 3)
        compare(clickedSpy.signalArguments[0][0], "staking")
        compare(seenSelected, false)
        compare(clickedSpy.signalArguments[1][0], "dRep")
        compare(clickedSpy.signalArguments[2][0], "fixByron")
        click(part(c, "line2"))
        compare(clickedSpy.signalArguments[3][0], "userData")
    }

    // A long name is never elided, and stays inside the card: cut at the card's inner edge, at
    // text zoom 1 and 1.5.
    function test_e_longNameInsideTheCard_data() {
        return [{ tag: "zoom 1", zoom: 1 }, { tag: "zoom 1.5", zoom: 1.5 }]
    }

    function test_e_longNameInsideTheCard(data) {
        Globals.pixelScaleFactor = data.zoom
        var name = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
        var c = card({ "userData": name })
        var line = part(c, "line2")
        compare(line.text, name)
        compare(line.elide, Text.ElideNone)
        verify(line.implicitWidth > c.width, line.implicitWidth + " within " + c.width)
        verify(line.clip)
        var right = line.mapToItem(c, line.width, 0).x
        verify(right <= c.width - 15 * data.zoom + 0.5, right + " past " + c.width)
    }

    function test_f_sourceSizes_data() {
        return [
            { tag: "1.5", scale: 1.5, copy: 30, action: 25, reward: 21, small: 24, big: 27 },
            { tag: "1.33", scale: 1.33, copy: 26, action: 22, reward: 18, small: 21, big: 23 },
        ]
    }

    function test_f_sourceSizes(data) {
        Globals.pixelScaleFactor = data.scale
        var c = card({})
        compare(c.width, 266 * data.scale)
        compare(c.height, 146 * data.scale)
        compare(c.radius, 20)
        compare(part(c, "addressCopyToClipboard").sourceSize.width, data.copy)
        compare(part(c, "snd").sourceSize.width, data.action)
        compare(part(c, "reward").sourceSize.width, data.reward)
        compare(part(c, "sec").sourceSize.width, data.small)
        compare(part(c, "staking").sourceSize.width, data.big)
    }

    function test_g_copyAddress() {
        select(KtInfo.WT_ethereum)
        var c = card({ "publicAddress": ethAddress, "displayName": ethAddress })
        var tip = part(c, "addressCopyTooltip"), tip1 = part(c, "addressCopyTooltip1")
        compare(tip.context, "Click here to copy address")
        click(part(c, "addressCopyToClipboard"))
        tryVerify(function () { return desktopPeers.readClipboard() === "0x" + ethAddress }, 5000)
        compare(tip.context, "COPIED!")
        compare(tip1.context, "Click here to copy address")
        away()
        compare(tip.context, "Click here to copy address")
        // The address text copies too, also to the right of a short address.
        desktopPeers.writeClipboard("before")
        tryVerify(function () { return desktopPeers.readClipboard() === "before" }, 5000)
        var text = part(c, "addressText")
        var p = text.mapToItem(testCase, text.width - 2, text.height / 2)
        mouseClick(testCase, p.x, p.y)
        tryVerify(function () { return desktopPeers.readClipboard() === "0x" + ethAddress }, 5000)
        compare(tip1.context, "COPIED!")
        compare(tip.context, "Click here to copy address")
    }

    function test_h_copyEosRestText() {
        select(KtInfo.WT_eos)
        var c = card({ "publicAddress": "kettaraeos12", "displayName": "kettaraeos12" })
        var tip = part(c, "addressCopyTooltip")
        compare(tip.context, "Click here to copy account name")
        compare(part(c, "addressCopyTooltip1").context, "Click here to copy address")
        click(part(c, "addressCopyToClipboard"))
        compare(tip.context, "COPIED!")
        tryVerify(function () { return desktopPeers.readClipboard() === "kettaraeos12" }, 5000)
        away()
        compare(tip.context, "Click here to copy account name")
        // EOS shows the removed-currency menu, with its one entry.
        verify(!part(c, "sub").visible)
        verify(part(c, "moreButton").visible)
    }

    function test_i_sendAndActions() {
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("0")
        var c = card({})
        var snd = part(c, "snd")
        verify(c.sendEnabled)
        verify(String(snd.source).indexOf(String(Colors.yellowAlert)) > 0)
        compare(part(c, "sendTooltip").context, "SEND")
        click(snd)
        click(part(c, "itm"))
        compare(clickedSpy.count, 2)
        compare(clickedSpy.signalArguments[0][0], "send")
        compare(clickedSpy.signalArguments[1][0], "receive")

        var off = card({ "availableAmount": amount("0") })
        verify(!off.sendEnabled)
        verify(String(part(off, "snd").source).indexOf(String(Colors.disabled)) > 0)
        compare(part(off, "sendTooltip").context, "You do not have enough funds in this wallet to preform this action")
        click(part(off, "snd"))
        compare(clickedSpy.count, 0)

        Globals.isViewOnlyMode = true
        verify(!part(off, "snd").visible)
        var row = part(off, "amtField")
        compare(part(off, "itm").x + part(off, "itm").width, row.width)
        compare(part(off, "exc").x + part(off, "exc").width + 7, part(off, "itm").x)
        Globals.isViewOnlyMode = false
        Globals.currencyIsRemoved = true
        verify(!part(off, "snd").visible && !part(off, "exc").visible && !part(off, "itm").visible)
        verify(part(off, "moreButton").visible)
        verify(!part(off, "sub").visible)
        verify(!findChild(off, "userDataMA").enabled)
    }

    // The trade rule step by step, with the tooltip each step shows.
    function test_j_trade_data() {
        return [
            { tag: "offers", data: { "canBuy": false, "isEmpty": false }, sig: [1], full: "150000000", can: true, tip: "TRADE" },
            { tag: "too low, no purchase", data: { "canBuy": false, "isEmpty": false }, sig: [1], full: "0", can: false, tip: "TRADE" },
            { tag: "too low, purchase", data: { "canBuy": true, "isEmpty": false }, sig: [1], full: "0", can: true, tip: "TRADE" },
            { tag: "no signature types", data: { "canBuy": true, "isEmpty": false }, sig: [], full: "150000000", can: false, tip: "TRADE" },
            { tag: "empty", data: { "canBuy": true, "isEmpty": true }, sig: [1], full: "150000000", can: false, tip: "empty" },
            { tag: "flagged", data: { "canBuy": true, "isEmpty": false }, sig: [1], full: "150000000", flagged: true, can: false, tip: "TRADE" },
        ]
    }

    function test_j_trade(data) {
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("0")
        Globals.selectedWalletExchangeData = data.data
        Globals.selectedDeviceExchangeSignatureTypes = data.sig
        if (data.flagged)
            Globals.flaggedAddresses = [btcAddress]
        var c = card({ "fullAmount": amount(data.full) })
        var ma = part(c, "exchangeButtonMA")
        compare(ma.canClick, data.can)
        compare(part(c, "exc").tradingEnabled(), data.can)
        var tip = data.tip !== "empty" ? data.tip
                : KtCurrencies.refreshingExchangeDetails ? "Fetching exchange data, please wait..." : "No pairs are available for BTC"
        compare(part(c, "exchangeTooltip").context, tip)
        click(part(c, "exc"))
        compare(clickedSpy.count, data.can ? 1 : 0)
    }

    // Stands in for the confirm popup: keeps the configuration it is shown with.
    QtObject {
        id: confirmStandIn
        property var config: null
        function show(config) { confirmStandIn.config = config }
    }

    function test_k_flaggedCopy() {
        Globals.flaggedAddresses = [btcAddress]
        var saved = Globals.popups["confirm"]
        Globals.popups["confirm"] = confirmStandIn
        confirmStandIn.config = null
        desktopPeers.writeClipboard("kept")
        tryVerify(function () { return desktopPeers.readClipboard() === "kept" }, 5000)
        var c = card({})
        click(part(c, "addressText"))
        compare(part(c, "addressCopyTooltip1").context, "COPIED!")
        var config = confirmStandIn.config
        Globals.popups["confirm"] = saved
        verify(config !== null)
        compare(config.titleText, "WARNING")
        compare(config.bodyText, "You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!")
        compare(config.timedConfirm, true)
        compare(config.popupId, undefined)
        // Nothing copied until confirmed (cancelling leaves the clipboard as it was).
        wait(200)
        compare(desktopPeers.readClipboard(), "kept")
        config.confirmCallback()
        tryVerify(function () { return desktopPeers.readClipboard() === "THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + btcAddress }, 5000)
        // Another address of the same card list copies at once.
        var other = card({ "publicAddress": ethAddress, "displayName": "1BoatSLRHtKNngkdXEeobR76b53LETtpyT" })
        click(part(other, "addressCopyToClipboard"))
        tryVerify(function () { return desktopPeers.readClipboard() === "1BoatSLRHtKNngkdXEeobR76b53LETtpyT" }, 5000)
    }

    KtValueCrypto { id: blank }

    function shoot(name) {
        Globals.selectedWalletMinimumBalanceKtValue.number = amount("0")
        select(KtInfo.WT_cardano)
        var shown = cards([
            row({ "userData": "Secured, staked", "extraBalances": cardanoExtra({}) }),
            row({ "userData": "Not secured", "secure": false, "extraBalances": cardanoExtra({ "delegatedRepresentativeType": KtInfo.DRT_None }) }),
            row({ "userData": "Byron funds", "extraBalances": cardanoExtra({ "byronAmount": amount("4000000"), "stakeReward": amount("0") }) }),
            row({ "userData": "Unknown balance", "fullAmount": blank.number, "availableAmount": amount("0") }),
            row({ "userData": "With a domain", "domainNames": [{ "name": "alice.ada" }], "extraBalances": null }),
            row({ "userData": "Flagged", "availableAmount": amount("0"), "fullAmount": amount("0") }),
        ])
        compare(findChild(shown[3], "amountText").text, "N/A")
        DV.shotBothThemes(testCase, view, name)
        Globals.isViewOnlyMode = true
        DV.shotBothThemes(testCase, view, name + "-viewonly")
        Globals.isViewOnlyMode = false
        Globals.currencyIsRemoved = true
        DV.shotBothThemes(testCase, view, name + "-removed")
        Globals.currencyIsRemoved = false
    }

    function test_z_screenshots() {
        Globals.flaggedAddresses = [btcAddress]
        shoot("wallet-cards")
        cleanup()
        Globals.pixelScaleFactor = 1.5
        shoot("wallet-cards-1.5")
    }
}
