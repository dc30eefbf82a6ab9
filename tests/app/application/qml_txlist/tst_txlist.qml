import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The compact transaction list of the right-hand panel inside the real root window over the
// scripted device: its presentation rules as tables, the rows it lists and their order, expanding
// and collapsing, the speed-up request and the details map handed to recording popups, the held
// exchange's notice and mail link, and screenshots of every kind of row in both themes.
TestCase {
    id: testCase
    name: "TransactionsList"
    when: windowShown

    property var screens: null
    property var requests: []

    readonly property string ethAddress: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string btcAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"

    Component { id: mainComponent; Main {} }

    // Records what it is asked to show, as a popup whose own screen is not under test.
    Component {
        id: recorderComponent
        QtObject {
            property string popupId
            property string state: "Hidden"
            property string titleText: ""
            function show(config) { testCase.requests.push({ "id": popupId, "config": config }) }
        }
    }

    function panel() { return UT.ofType(screens.unlocked, "TransactionsList") }
    function view() { return UT.withProperty(panel(), "cacheBuffer") }
    function rowItem(i) {
        var list = view()
        list.positionViewAtIndex(i, ListView.Contain)
        var loader = UT.find(list.itemAtIndex(i), function(c) { return c.isExpanded !== undefined })
        return loader ? loader.item : null
    }
    function fresh() { requests = []; linkCatcher.clear() }
    // Expands row i (-1: none) and waits until the rows below have moved under it.
    function expand(i) {
        var list = view()
        list.currentIndex = i
        if (i < 0)
            return null
        var row = rowItem(i)
        tryVerify(function() {
            var below = list.itemAtIndex(i + 1)
            return row.height === 128 * Globals.pixelScaleFactor && (!below || below.y >= row.parent.parent.y + row.height)
        })
        return row
    }

    function feedRows() {
        var linked = txFeeder.exchanges(KtTransactions, [
            { status: KtInfo.ETS_Hold, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "txhold",
              fromAddress: ethAddress, toAddress: btcAddress, exchangeTxId: "<img src=x>", kycAddress: "kyc@exchange.example" },
            { status: KtInfo.ETS_Failed, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "txfailedx",
              fromAddress: ethAddress, toAddress: btcAddress, exchangeTxId: "X2" },
            { status: KtInfo.ETS_Exchanging, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "txbusy",
              fromAddress: ethAddress, toAddress: btcAddress, exchangeTxId: "X3" }
        ])
        compare(linked, 3, "exchange records kept")
        var e = KtInfo.WT_ethereum
        var rows = [
            { walletType: e, hash: "txsent", direction: KtInfo.TD_Sent, amount: "1500000000000000000", time: 1700000100, from: ethAddress, to: "abc" },
            { walletType: e, hash: "txrecv", direction: KtInfo.TD_Received, amount: "20000000000000000", time: 1700000200, from: "abc", to: ethAddress },
            { walletType: e, hash: "txpend", direction: KtInfo.TD_Sent, amount: "3000000000000000", time: 1700000900, status: KtInfo.TS_Pending,
              canSpeedup: true, from: ethAddress, to: "def", fee: 21000, feePrice: 30000000000 },
            { walletType: e, hash: "txrej", direction: KtInfo.TD_Sent, amount: "1000", time: 1700000300, status: KtInfo.TS_Rejected, from: ethAddress, to: "x" },
            { walletType: e, hash: "txnft", direction: KtInfo.TD_Received, type: KtInfo.TT_TransferFunction, amount: "255", time: 1700000400,
              contract: "c0ffee", from: "abc", to: ethAddress },
            { walletType: e, hash: "txappr", direction: KtInfo.TD_Sent, type: KtInfo.TT_Approve, amount: "0", time: 1700000500, from: ethAddress, to: "x" },
            { walletType: e, hash: "txhold", direction: KtInfo.TD_Sent, amount: "500000000000000000", time: 1700000600,
              from: ethAddress, to: "dep" },
            { walletType: e, hash: "txfailedx", direction: KtInfo.TD_Sent, amount: "400000000000000000", time: 1700000650,
              from: ethAddress, to: "dep" },
            { walletType: e, hash: "txbusy", direction: KtInfo.TD_Sent, amount: "300000000000000000", time: 1700000660,
              from: ethAddress, to: "dep" },
            { walletType: e, hash: "txnet", direction: KtInfo.TD_Network, type: KtInfo.TT_NetStake, amount: "1", time: 1700000700 },
            { walletType: e, hash: "txunk", direction: KtInfo.TD_None, type: KtInfo.TT_Unknown, amount: "1", time: 1700000710 },
            { walletType: e, hash: "txspam1", tag: "spam", time: 1700001000 },
            { walletType: e, hash: "txspam2", tag: "SPAM", time: 1700001001 },
            { walletType: e, hash: "txspam3", tag: "Spam mail", time: 1700001002 },
            { walletType: KtInfo.WT_bitCoin, hash: "btcrow", time: 1700002000 }
        ]
        var c = KtInfo.WT_cardano
        rows = rows.concat([
            { walletType: c, hash: "adareg", type: KtInfo.TT_Register, amount: "2000000", time: 1700000100, registrationAddress: "stake1reg" },
            { walletType: c, hash: "adaunreg", type: KtInfo.TT_Unregister, amount: "2000000", time: 1700000200 },
            { walletType: c, hash: "adadeleg", type: KtInfo.TT_Delegate, amount: "0", time: 1700000300, delegation: KtInfo.DT_Delegate,
              delegatedTo: "pool1abc" },
            { walletType: c, hash: "adadrep", type: KtInfo.TT_DelegateDrep, amount: "0", time: 1700000400, delegatedRepresentativeId: "drep1x" },
            { walletType: c, hash: "adacreate", type: KtInfo.TT_CreateAccount, amount: "1000000", time: 1700000500 },
            { walletType: c, hash: "adatoken", direction: KtInfo.TD_Received, amount: "7", time: 1700000600, tokenAddress: "asset1token" },
            { walletType: c, hash: "adaplain", direction: KtInfo.TD_Received, amount: "5000000", time: 1700000700, tokenAddress: "" }
        ])
        compare(txFeeder.fill(KtTransactions, rows), rows.length)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        var ids = ["send2", "transactionDetails"]
        for (var i = 0; i < ids.length; ++i)
            Globals.popupAvailable(ids[i], recorderComponent.createObject(testCase, { "popupId": ids[i] }))
        // The exchange records kept are those of the device's wallets: they are listed first.
        tryVerify(function() { return Globals.indexOfWallet(KtInfo.WT_ethereum, ethAddress) >= 0
                                      && Globals.indexOfWallet(KtInfo.WT_bitCoin, btcAddress) >= 0 }, 20000, "wallets listed")
        feedRows()
        screens.unlocked.switchView("wallets")
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        tryVerify(function() { return panel().visible && view().count === 11 }, 10000, "rows listed")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_colorByType_data() {
        var ets = function (s) { return { "status": s } }
        return [
            { tag: "rejected first", args: [true, KtInfo.TD_Sent, ets(KtInfo.ETS_Hold), true], colour: "disabled" },
            { tag: "held exchange", args: [false, KtInfo.TD_Received, ets(KtInfo.ETS_Hold), false], colour: "red" },
            { tag: "sent", args: [false, KtInfo.TD_Sent, undefined, false], colour: "transactionOut" },
            { tag: "received", args: [false, KtInfo.TD_Received, ets(KtInfo.ETS_Finished), true], colour: "transactionIn" },
            { tag: "network", args: [false, KtInfo.TD_Network, undefined, true], colour: "white" },
            { tag: "none, text", args: [false, KtInfo.TD_None, undefined, false], colour: "white" },
            { tag: "none, symbol", args: [false, KtInfo.TD_None, undefined, true], colour: "red" },
        ]
    }

    function test_colorByType(data) {
        var p = panel()
        compare(String(p.colorByType(data.args[0], data.args[1], data.args[2], data.args[3])), String(Colors[data.colour]))
    }

    function test_iconByType_data() {
        return [
            { tag: "transfer out", d: KtInfo.TD_Sent, t: KtInfo.TT_TransferOut, icon: "transferout", colour: "ttIcon" },
            { tag: "approve", d: KtInfo.TD_Sent, t: KtInfo.TT_Approve, icon: "approve", colour: "ttIcon" },
            { tag: "sent", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, icon: "uparrow", colour: "transactionOut" },
            { tag: "nft received", d: KtInfo.TD_Received, t: KtInfo.TT_TransferFunction, icon: "arrowdown", colour: "transactionIn" },
            { tag: "no direction", d: KtInfo.TD_None, t: KtInfo.TT_Transfer, icon: "arrowdown", colour: "transactionIn" },
            { tag: "net stake", d: KtInfo.TD_Network, t: KtInfo.TT_NetStake, icon: "network", colour: "ttIcon" },
            { tag: "net unstake", d: KtInfo.TD_Network, t: KtInfo.TT_NetUnstake, icon: "network", colour: "ttIcon" },
            { tag: "create account", d: KtInfo.TD_Sent, t: KtInfo.TT_CreateAccount, icon: "createaccount", colour: "ttIcon" },
            { tag: "exchange", d: KtInfo.TD_Sent, t: KtInfo.TT_Exchange, icon: "arrangehorizontal", colour: "ttIcon" },
            { tag: "register", d: KtInfo.TD_Sent, t: KtInfo.TT_Register, icon: "register", colour: "ttIcon" },
            { tag: "unregister", d: KtInfo.TD_Sent, t: KtInfo.TT_Unregister, icon: "unregister", colour: "ttIcon" },
            { tag: "delegate", d: KtInfo.TD_Sent, t: KtInfo.TT_Delegate, icon: "delegate", colour: "ttIcon" },
            { tag: "drep", d: KtInfo.TD_Sent, t: KtInfo.TT_DelegateDrep, icon: "delegate", colour: "ttIcon" },
            { tag: "cpu stake", d: KtInfo.TD_Sent, t: KtInfo.TT_CpuStake, icon: "unknown", colour: "ttIcon" },
            { tag: "outside", d: KtInfo.TD_Sent, t: 77, icon: "unknown", colour: "ttIcon" },
        ]
    }

    function test_iconByType(data) {
        compare(panel().iconByType(data.d, data.t), "image://icons/" + data.icon + "#" + String(Colors[data.colour]))
        // The provider draws every one of them.
        verify(ktTest.rsvgDifference(data.icon, String(Colors[data.colour]), 18) >= 0, data.icon)
    }

    Component { id: valueComponent; KtValueCrypto {} }

    // An amount of any size from its decimal digits.
    function amountOf(digits) {
        var holder = createTemporaryObject(valueComponent, testCase)
        holder.multiplier = Globals.one.number
        holder.string = digits
        return holder.number
    }

    function test_showAmount_data() {
        return [
            { tag: "nft 255", t: KtInfo.TT_TransferFunction, amount: "255", token: false, expanded: false, text: "NFT id: 0xff" },
            { tag: "nft 40 digits", t: KtInfo.TT_TransferFunction, amount: "103929005307927756724354605802047639613112342136", token: false,
              expanded: false, text: "NFT id: 0x1234567...f12345678" },
            { tag: "token", t: KtInfo.TT_Transfer, amount: "5", token: true, expanded: false, text: "TOKEN" },
            { tag: "delegate collapsed", t: KtInfo.TT_Delegate, amount: "5", token: false, expanded: false, text: "DELEGATE TO POOL" },
            { tag: "delegate expanded", t: KtInfo.TT_Delegate, amount: "5", token: false, expanded: true, text: "" },
            { tag: "transfer", t: KtInfo.TT_Transfer, amount: "1500000000000000000", token: false, expanded: false, text: "1.5 ETH" },
        ]
    }

    function test_showAmount(data) {
        var v = createTemporaryObject(valueComponent, testCase, { "number": amountOf(data.amount) })
        compare(panel().showAmount(0, KtInfo.TD_Sent, data.t, v, undefined, data.expanded, data.token), data.text)
    }

    function test_textByType_data() {
        var ex = function (s, toType) { return { "status": s, "toType": toType === undefined ? KtInfo.WT_bitCoin : toType,
                                                 "toTicker": "BTC", "fromTicker": "<b>ETH</b>" } }
        return [
            { tag: "waiting", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Waiting), text: "EXCHANGE OF 2 IN PROGRESS" },
            { tag: "confirming", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Confirming), text: "EXCHANGE OF 2 IN PROGRESS" },
            { tag: "exchanging", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Exchanging), text: "EXCHANGE OF 2 IN PROGRESS" },
            { tag: "sending", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Sending), text: "EXCHANGE OF 2 IN PROGRESS" },
            { tag: "overdue", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Overdue), text: "EXCHANGE OF 2 IN PROGRESS" },
            { tag: "finished sent", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Finished), text: "EXCHANGED 2 TO BTC" },
            { tag: "finished undefined", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Finished, KtInfo.WT_err_walletType), text: "EXCHANGED 2 TO UNDEFINED" },
            { tag: "failed received", d: KtInfo.TD_Received, ex: ex(KtInfo.ETS_Failed), text: "EXCHANGED &lt;b&gt;ETH&lt;/b&gt; TO 2" },
            { tag: "expired sent", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Expired), text: "EXCHANGED 2 TO BTC" },
            { tag: "refunded", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Refunded), text: "EXCHANGE OF 2 REFUNDED" },
            { tag: "hold", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Hold), text: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>" },
            { tag: "invalid", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Invalid), text: "" },
            { tag: "outside", d: KtInfo.TD_Sent, ex: ex(42), text: "" },
            { tag: "sent", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, text: "SENT" },
            { tag: "received token", d: KtInfo.TD_Received, t: KtInfo.TT_Transfer, token: true, text: "RECEIVED TOKEN" },
            { tag: "token ignores exchange", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, token: true, ex: ex(KtInfo.ETS_Hold), text: "SENT TOKEN" },
            { tag: "drep", d: KtInfo.TD_Sent, t: KtInfo.TT_DelegateDrep, text: "DRep ACTION" },
            { tag: "nft sent", d: KtInfo.TD_Sent, t: KtInfo.TT_TransferFunction, text: "SENT NFT" },
            { tag: "net stake", d: KtInfo.TD_Sent, t: KtInfo.TT_NetStake, text: "INVALID TT: 4" },
            { tag: "net unstake", d: KtInfo.TD_Sent, t: KtInfo.TT_NetUnstake, text: "INVALID TT: 6" },
        ]
    }

    function test_textByType(data) {
        var v = createTemporaryObject(valueComponent, testCase, { "number": amountOf("2000000000000000000") })
        compare(panel().textByType(data.d, data.t === undefined ? KtInfo.TT_Exchange : data.t, v, data.ex, !!data.token), data.text)
    }

    function test_rules() {
        var p = panel()
        var delegating = [9, 10, 11, 12]
        for (var t = 0; t < 20; ++t) {
            compare(p.isDelegating(t), delegating.indexOf(t) >= 0, "isDelegating " + t)
            compare(p.isUnregister(t), t === 9 || t === 10, "isUnregister " + t)
        }
    }

    // Only the selected type's records without a spam tag, newest first.
    function test_list() {
        var list = view()
        var hashes = []
        for (var i = 0; i < list.count; ++i)
            hashes.push(rowItem(i).modelData.hash)
        compare(hashes, ["TXPEND", "TXUNK", "TXNET", "TXBUSY", "TXFAILEDX", "TXHOLD", "TXAPPR", "TXNFT", "TXREJ", "TXRECV", "TXSENT"])
    }

    // What the collapsed row shows for each kind of record.
    function test_rowKinds_data() {
        var icon = function (name, colour) { return "image://icons/" + name + "#" + String(Colors[colour]) }
        return [
            { tag: "sent", hash: "txsent", icon: icon("uparrow", "transactionOut"), text: "1.5 ETH", colour: "transactionOut",
              fiat: true, date: true, glyph: false, rocket: false },
            { tag: "pending", hash: "txpend", icon: icon("uparrow", "transactionOut"), text: "0.003 ETH", colour: "transactionOut",
              fiat: true, date: true, glyph: true, rocket: true },
            { tag: "rejected", hash: "txrej", icon: icon("failed", "red"), colour: "disabled", fiat: true, date: true, glyph: true, rocket: false },
            { tag: "nft with contract", hash: "txnft", icon: icon("arrowdown", "transactionIn"), text: "NFT id: 0xff", colour: "transactionIn",
              fiat: false, date: true, glyph: false, rocket: false },
            { tag: "held exchange", hash: "txhold", icon: icon("arrangehorizontal", "ttIcon"), text: "0.5 ETH", colour: "red",
              fiat: false, date: false, glyph: false, rocket: false },
            { tag: "failed exchange", hash: "txfailedx", icon: icon("failed", "red"), colour: "disabled", fiat: true, date: true, glyph: false,
              rocket: false },
            { tag: "exchange in progress", hash: "txbusy", icon: icon("arrangehorizontal", "ttIcon"), colour: "transactionOut", fiat: true,
              date: true, glyph: false, rocket: false },
        ]
    }

    function test_rowKinds(data) {
        expand(-1)
        var row = rowItem(indexOf(data.hash))
        var find = function (id) { return UT.find(row, function (c) { return c.objectName === id }) }
        var images = []
        var texts = []
        UT.find(row, function (c) {
            if (UT.typeName(c) === "QQuickImage")
                images.push(c)
            if (c.text !== undefined && c.pixelSize !== undefined)
                texts.push(c)
            return false
        })
        compare(String(images[0].source), data.icon)
        compare(images[1].visible, data.rocket, "rocket")
        if (data.text !== undefined)
            compare(texts[0].text, data.text)
        compare(String(texts[0].color), String(Colors[data.colour]))
        compare(texts[1].visible, data.fiat, "fiat")
        compare(texts[2].visible, data.date, "date")
        var glyph = UT.find(row, function (c) { return c.font !== undefined && c.textFormat === Text.RichText && c.pixelSize === undefined })
        compare(glyph.visible, data.glyph, "glyph")
    }

    function test_expand() {
        var list = view()
        list.currentIndex = -1
        mouseClick(rowItem(9), 60, 10)
        compare(list.currentIndex, 9)
        compare(rowItem(9).height, 128)
        mouseClick(rowItem(10), 60, 10)
        compare(list.currentIndex, 10)
        compare(rowItem(9).height, 33)
        // Rows that arrive while the panel is hidden are there at the next show, none expanded.
        References.expandedRight = false
        txFeeder.fill(KtTransactions, [{ walletType: KtInfo.WT_ethereum, hash: "txlate", time: 1800000000, from: "a", to: "b" }])
        References.expandedRight = true
        tryCompare(list, "count", 12)
        // The view settles on the reloaded rows in its next frame.
        verify(quickFrames.next(list))
        compare(list.currentIndex, -1)
        compare(rowItem(0).modelData.hash, "TXLATE")
        // Back to the collapsed form when the expanded row is clicked.
        mouseClick(rowItem(1), 60, 10)
        compare(list.currentIndex, 1)
        expand(1)
        mouseClick(rowItem(1), 60, 100)
        compare(list.currentIndex, -1)
        // A tag written later that names spam takes the row out again.
        var source = KtTransactions.indexOf("hash", "TXLATE")
        verify(source >= 0)
        verify(KtTransactions.setData(KtTransactions.index(source, 0), "Spam, says the user", KtTransactions.roleForName("tag")))
        tryCompare(list, "count", 11)
        verify(indexOf("txlate") < 0)
    }

    function speedup(index) {
        var row = rowItem(index)
        var rocket = UT.find(row, function(c) { return c.iconColor !== undefined })
        verify(rocket.visible)
        mouseClick(rocket, rocket.width / 2, rocket.height / 2)
    }

    function test_speedUp_data() {
        return [
            { tag: "ethereum swaps", type: KtInfo.WT_ethereum, from: ethAddress, t: KtInfo.TT_Transfer, minFee: 30, minFeeCount: 21, transfering: false },
            { tag: "bitcoin keeps", type: KtInfo.WT_bitCoin, from: btcAddress, t: KtInfo.TT_Transfer, minFee: 21, minFeeCount: 30, transfering: false },
            { tag: "approve", type: KtInfo.WT_ethereum, from: ethAddress, t: KtInfo.TT_Approve, minFee: 30, minFeeCount: 21, transfering: "APPROVE" },
            { tag: "transfer out", type: KtInfo.WT_ethereum, from: ethAddress, t: KtInfo.TT_TransferOut, minFee: 30, minFeeCount: 21, transfering: "TRANSFER" },
            { tag: "not a device wallet", type: KtInfo.WT_ethereum, from: "0000", t: KtInfo.TT_Transfer, none: true },
        ]
    }

    function test_speedUp(data) {
        fresh()
        var p = panel()
        var wasType = Globals.selectedWalletType
        Globals.selectedWalletType = data.type
        p.doSpeedUp("0xh", data.type, data.from, data.t, KtInfo.TD_Sent, "dest", 21, 30, true,
                    amountOf("18446744073709551617"))
        Globals.selectedWalletType = wasType
        if (data.none) {
            compare(requests.length, 0)
            return
        }
        compare(requests.length, 1)
        compare(requests[0].id, "send2")
        var q = requests[0].config.query
        compare(q.reason, "speedup")
        compare(q.speedUpFee, 21)
        compare(q.minFee, data.minFee)
        compare(q.minFeeCount, data.minFeeCount)
        compare(q.transfering, data.transfering)
        compare(q.tokenId, "10000000000000001")
        compare(q.nft, true)
        compare(requests[0].config.contextualHelpUrl, Globals.supportHost + "/ktapplink/speedup.html")
    }

    function test_speedUpLanguage() {
        fresh()
        var current = KtLanguages.selectedLanguage()
        var other = ""
        for (var i = 0; i < KtLanguages.rowCount() && other === ""; ++i) {
            var path = KtLanguages.dataFromRow(i, "path")
            if (path !== current)
                other = path
        }
        verify(other !== "", "a second language")
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", other))
        AppSettings.reloadLanguage()
        compare(AppSettings.selectedLanguage, other)
        panel().doSpeedUp("0xh", KtInfo.WT_ethereum, ethAddress, KtInfo.TT_Approve, KtInfo.TD_Sent, "d", 1, 2, false, amountOf("0"))
        verify(KtSettings.writeSetting("AppSettings.selectedLanguage", current))
        AppSettings.reloadLanguage()
        compare(requests.length, 1)
        compare(requests[0].config.query.transfering, "APPROVE")
    }

    // The rocket starts a speed-up and leaves the row collapsed; a right click on it opens details.
    function test_rocketClicks() {
        fresh()
        var list = view()
        list.currentIndex = -1
        speedup(indexOf("txpend"))
        compare(list.currentIndex, -1)
        compare(requests.length, 1)
        compare(requests[0].id, "send2")
        compare(requests[0].config.query.destination, "def")
        compare(requests[0].config.query.txHash, "TXPEND")
        fresh()
        var rocket = UT.find(rowItem(indexOf("txpend")), function(c) { return c.iconColor !== undefined })
        mouseClick(rocket, rocket.width / 2, rocket.height / 2, Qt.RightButton)
        compare(requests.length, 1)
        compare(requests[0].id, "transactionDetails")
    }

    function indexOf(hash) {
        for (var i = 0; i < view().count; ++i) {
            if (rowItem(i).modelData.hash === hash.toUpperCase())
                return i
        }
        return -1
    }

    function test_detailsMap() {
        fresh()
        var list = view()
        var row = expand(indexOf("txpend"))
        mouseClick(row, row.width / 2, 100, Qt.RightButton)
        compare(requests.length, 1)
        var q = requests[0].config.query
        var keys = Object.keys(q).sort()
        compare(keys, ["amount", "amountFiat", "canSpeedup", "confirmations", "contract", "delegating", "description", "exchangeInfo", "extraInfo",
                       "fee", "feePrice", "feePriceFiat", "from", "fromType", "fromUserData", "hasContract", "hash", "memo", "poolInfo", "sizeBytes",
                       "status", "time", "to", "toType", "toUserData", "tokenAddress", "totalFee", "totalFeeFiat", "transactionDirection",
                       "transactionType", "unregister", "walletType"])
        compare(q.amount, "3000000000000000")
        compare(q.fee, "21000")
        compare(q.feePrice, "30000000000")
        compare(q.hash, "TXPEND")
        compare(q.from, "0x" + ethAddress)
        compare(q.fromUserData, "Main account")
        compare(q.status, KtInfo.TS_Pending)
        compare(q.hasContract, false)
        list.currentIndex = -1
    }

    function test_heldExchange() {
        fresh()
        var list = view()
        var row = expand(indexOf("txhold"))
        mouseClick(row, row.width / 2, 100, Qt.RightButton)
        compare(requests.length, 0)
        var confirm = Globals.popups["confirm"]
        tryCompare(confirm, "state", "Shown")
        compare(confirm.titleText, "KYC Required")
        verify(confirm.bodyText.indexOf("&lt;img src=x&gt;") > 0, confirm.bodyText)
        verify(confirm.bodyText.indexOf("<img") < 0)
        UT.shot(testCase, screens.window, "txlist-kyc")
        // "Email" writes to the exchange's contact, the id encoded into the body.
        confirm.actionConfirm()
        tryVerify(function() { return linkCatcher.opened().length > 0 }, 5000, "mail link opened")
        compare(linkCatcher.opened().length, 1)
        var link = linkCatcher.opened()[0]
        verify(link.indexOf("mailto:kyc@exchange.example?subject=") === 0, link)
        var fields = link.split("?")[1].split("&")
        compare(fields.length, 2, link)
        compare(decodeURIComponent(fields[1]), "body=Transaction ID: <img src=x>")
        list.currentIndex = -1
    }

    function test_kycMailLink_data() {
        return [
            { tag: "plain", address: "a@b.c", ok: true },
            { tag: "two at", address: "a@b@c", ok: false },
            { tag: "blank", address: "a b@c", ok: false },
            { tag: "query", address: "a@b.c?cc=x", ok: false },
            { tag: "control", address: "a@b\u0001c", ok: false },
            { tag: "slash", address: "a/b@c", ok: false },
            { tag: "empty", address: "", ok: false },
            { tag: "hidden email", address: "<hidden email>", ok: false },
        ]
    }

    function test_kycMailLink(data) {
        var link = panel()._kycLink({ "kycAddress": data.address, "exchangeTxId": "&id=1#" })
        compare(link !== "", data.ok)
        if (data.ok)
            compare(link.split("?")[1].split("&").length, 2)
    }

    function test_noHistory() {
        fresh()
        var spy = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'viewTransactionsClicked' }", testCase)
        spy.target = panel()
        Globals.selectedWalletShowsTransactionHistory = false
        var header = UT.find(panel(), function(c) { return c.height === 35 && c.z === 1 })
        mouseClick(header)
        compare(spy.count, 0)
        UT.shot(testCase, screens.window, "txlist-nohistory")
        Globals.selectedWalletShowsTransactionHistory = true
        mouseClick(header)
        compare(spy.count, 1)
        Globals.switchView("wallets")
    }

    // The staking, account and token rows of a Cardano currency: type text instead of an amount and no
    // fiat for staking and account creation, "TOKEN" for a native token.
    function test_stakingRows_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_stakingRows(data) {
        verify(KtThemes.selectKey(data.theme))
        Globals.selectWallet(KtInfo.WT_cardano, true)
        try {
            checkStakingRows(data)
        } finally {
            expand(-1)
            Globals.selectWallet(KtInfo.WT_ethereum, true)
            tryCompare(view(), "count", 11)
            verify(KtThemes.selectKey("dark"))
        }
    }

    function checkStakingRows(data) {
        tryCompare(view(), "count", 7)
        var expected = [
            { hash: "adaplain", text: "5 ADA", fiat: true },
            { hash: "adatoken", text: "TOKEN", fiat: true },
            { hash: "adacreate", text: "1 ADA", fiat: false },
            { hash: "adadrep", text: "DRep ACTION", fiat: false },
            { hash: "adadeleg", text: "DELEGATE TO POOL", fiat: false },
            { hash: "adaunreg", text: "UNREGISTER ADDRESS", fiat: false },
            { hash: "adareg", text: "REGISTER ADDRESS", fiat: false },
        ]
        for (var i = 0; i < expected.length; ++i) {
            var row = rowItem(i)
            var texts = []
            UT.find(row, function (c) { if (c.text !== undefined && c.pixelSize !== undefined) texts.push(c); return false })
            compare(row.modelData.hash, expected[i].hash.toUpperCase())
            compare(texts[0].text, expected[i].text, expected[i].hash)
            compare(texts[1].visible, expected[i].fiat, expected[i].hash + " fiat")
        }
        // Expanded, a staking row has an empty amount line; its details name the pool.
        fresh()
        var expanded = expand(4)
        var amountLine = UT.find(expanded, function (c) { return c.desc !== undefined })
        compare(amountLine.text, "")
        mouseClick(expanded, expanded.width / 2, 100, Qt.RightButton)
        compare(requests.length, 1)
        compare(requests[0].config.query.poolInfo, "pool1abc")
        compare(requests[0].config.query.delegating, true)
        compare(requests[0].config.query.unregister, false)
        UT.shot(testCase, screens.window, "txlist-cardano-" + data.theme)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark 1", theme: "dark", scale: 1 },
            { tag: "light 1", theme: "light", scale: 1 },
            { tag: "dark 0.5", theme: "dark", scale: 0.5 },
            { tag: "light 0.5", theme: "light", scale: 0.5 },
        ]
    }

    function test_screenshots(data) {
        var was = Globals.pixelScaleFactor
        verify(KtThemes.selectKey(data.theme))
        Globals.pixelScaleFactor = data.scale
        var list = view()
        list.currentIndex = indexOf("txsent")
        list.positionViewAtBeginning()
        var rocket = UT.find(rowItem(indexOf("txpend")), function(c) { return c.iconColor !== undefined })
        mouseMove(rocket, rocket.width / 2, rocket.height / 2)
        tryCompare(rocket, "iconColor", Colors.white)
        UT.shot(testCase, screens.window, "txlist-" + data.theme + "-" + data.scale)
        list.positionViewAtEnd()
        UT.shot(testCase, screens.window, "txlist-" + data.theme + "-" + data.scale + "-end")
        expand(indexOf("txhold"))
        UT.shot(testCase, screens.window, "txlist-" + data.theme + "-" + data.scale + "-held")
        list.currentIndex = -1
        Globals.pixelScaleFactor = was
    }
}
