import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TxScreenTesting.js" as TX

// The transactions screen inside the real root window over the scripted device: its presentation
// rules as tables, the two filter compositions, the column headers' sort, the ways a search text
// reaches it, the row click's details map and the held exchange's notice, and screenshots of the
// table in both themes at 1920 x 1080 and 1366 x 768.
TestCase {
    id: testCase
    name: "TransactionsScreen"
    when: windowShown

    property var screens: null
    property var requests: []

    readonly property string e: TX.ethAddress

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

    Component { id: valueComponent; KtValueCrypto {} }

    SignalSpy { id: querySpy; signalName: "searchQuery" }
    // The list's re-orderings: one header click sorts once.
    SignalSpy { id: layoutSpy; signalName: "layoutChanged" }

    function clickHeader(header) {
        layoutSpy.target = TX.proxy(screens)
        layoutSpy.clear()
        header.clicked()
        compare(layoutSpy.count, 1, "sorts of one click on " + header.objectName)
    }

    function scr() { return TX.screen(screens) }

    function feedRows() {
        compare(txFeeder.exchanges(KtTransactions, [
            { status: KtInfo.ETS_Hold, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "hhold",
              fromAddress: e, toAddress: TX.btcAddress, exchangeTxId: "<i>X1</i>", kycAddress: "kyc@exchange.example" },
            { status: KtInfo.ETS_Finished, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "hswap",
              fromAddress: e, toAddress: TX.btcAddress, exchangeTxId: "X2" }
        ]), 2, "exchange records kept")
        var w = KtInfo.WT_ethereum
        var rows = [
            { walletType: w, hash: "h01", direction: KtInfo.TD_Sent, amount: "1500000000000000000", time: 1700000100, from: e, to: "feed01",
              description: "rent", tag: "ok", fee: 21000, feePrice: 30000000000, confirmations: 12, sizeBytes: 110, memo: "m1" },
            { walletType: w, hash: "h02", direction: KtInfo.TD_Received, amount: "20000000000000000", time: 1700000200, from: "cafe02", to: e,
              description: "salary" },
            { walletType: w, hash: "h03", direction: KtInfo.TD_Network, status: KtInfo.TS_Pending, amount: "3000", time: 1700000300, from: e,
              to: "beef03" },
            { walletType: w, hash: "h04", direction: KtInfo.TD_Sent, status: KtInfo.TS_Rejected, amount: "1000", time: 1700000400, from: e,
              to: "feed04" },
            { walletType: w, hash: "h05", direction: KtInfo.TD_Received, tag: "spam", amount: "1", time: 1700000500, from: "bad05", to: e },
            { walletType: w, hash: "h06", direction: KtInfo.TD_None, status: 5, time: 1700000600, from: "odd06", to: e },
            { walletType: w, hash: "h07", direction: KtInfo.TD_Sent, tag: "SPAM alert", time: 1700000700, from: e, to: "feed07" },
            { walletType: w, hash: "hnft", direction: KtInfo.TD_Received, type: KtInfo.TT_TransferFunction, amount: "255", time: 1700000800,
              contract: "c0ffee", from: "abc", to: e },
            { walletType: w, hash: "hhold", direction: KtInfo.TD_Sent, amount: "500000000000000000", time: 1700000900, from: e, to: "dep" },
            { walletType: w, hash: "hswap", direction: KtInfo.TD_Sent, amount: "400000000000000000", time: 1700001000, from: e, to: "dep" },
            { walletType: KtInfo.WT_bitCoin, hash: "btc1", from: "feed01", to: "x", time: 1700002000 }
        ]
        var c = KtInfo.WT_cardano
        rows = rows.concat([
            { walletType: c, hash: "c0", type: KtInfo.TT_Transfer, amount: "5000000", fee: 5, feePrice: 1, time: 1700000100 },
            { walletType: c, hash: "c1", type: 1, amount: "3000000", fee: 1, feePrice: 100, time: 1700000200 },
            { walletType: c, hash: "c2", type: 2, amount: "1000000", fee: 3, feePrice: 1, time: 1700000300 },
            { walletType: c, hash: "c10", type: KtInfo.TT_Unregister, amount: "2000000", fee: 2, feePrice: 1, time: 1700000400,
              delegation: KtInfo.DT_Unregister, registrationAddress: "stake1reg" },
            { walletType: c, hash: "c9", type: KtInfo.TT_Register, amount: "4000000", fee: 4, feePrice: 1, time: 1700000500,
              delegation: KtInfo.DT_Delegate, delegatedTo: "pool1abc" }
        ])
        compare(txFeeder.fill(KtTransactions, rows), rows.length)
    }

    // The ETH rows the screen lists at first: spam, the row of no direction and the other wallet
    // types left out.
    readonly property var firstList: ["hswap", "hhold", "hnft", "h04", "h03", "h02", "h01"]
    readonly property var allEth: ["hswap", "hhold", "hnft", "h07", "h06", "h05", "h04", "h03", "h02", "h01"]

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        Globals.popupAvailable("transactionDetails", recorderComponent.createObject(testCase, { "popupId": "transactionDetails" }))
        tryVerify(function() { return Globals.indexOfWallet(KtInfo.WT_ethereum, e) >= 0
                                      && Globals.indexOfWallet(KtInfo.WT_bitCoin, TX.btcAddress) >= 0 }, 20000, "wallets listed")
        feedRows()
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        Globals.switchView("transactions")
        tryVerify(function() { return scr().visible })
        querySpy.target = TX.search(screens)
        TX.reset(testCase, screens)
        compare(TX.listed(screens), firstList)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        requests = []
        linkCatcher.clear()
        TX.reset(testCase, screens)
    }

    // ==== presentation rules ====

    function test_sizes() {
        var s = scr()
        compare(s.sortBy, "null")
        compare(s.sizes.map(function (c) { return c.name }), ["type", "amount", "fee", "from", "to", "hash", "date"])
        compare(s.sizes[6].size, 0.06)
        compare(Math.round(s.sizes.reduce(function (sum, c) { return sum + c.size }, 0) * 100), 89)
        // Headers and cells share the column widths.
        var h = TX.header(screens, "from")
        var cell = TX.part(TX.row(screens, "h01"), "fromCell")
        compare(h.width, s.width * 0.2)
        compare(cell.width, h.width)
        compare(cell.mapToItem(s, 0, 0).x, h.mapToItem(s, 0, 0).x)
    }

    function test_colorByType_data() {
        var hold = { "status": KtInfo.ETS_Hold }
        return [
            { tag: "rejected first", args: [true, KtInfo.TD_Sent, 0, hold, true], colour: "disabled" },
            { tag: "held exchange", args: [false, KtInfo.TD_Received, 0, hold, false], colour: "red" },
            { tag: "sent", args: [false, KtInfo.TD_Sent, 77, undefined, false], colour: "transactionOut" },
            { tag: "received", args: [false, KtInfo.TD_Received, 0, { "status": KtInfo.ETS_Finished }, true], colour: "transactionIn" },
            { tag: "network", args: [false, KtInfo.TD_Network, 0, undefined, true], colour: "white" },
            { tag: "none, text", args: [false, KtInfo.TD_None, 0, undefined, false], colour: "white" },
            { tag: "none, symbol", args: [false, KtInfo.TD_None, 0, undefined, true], colour: "red" },
        ]
    }

    function test_colorByType(data) {
        var a = data.args
        compare(String(scr().colorByType(a[0], a[1], a[2], a[3], a[4])), String(Colors[data.colour]))
    }

    function test_iconByType_data() {
        return [
            { tag: "transfer out", d: KtInfo.TD_Sent, t: KtInfo.TT_TransferOut, icon: "transferout", colour: "ttIcon" },
            { tag: "approve", d: KtInfo.TD_Sent, t: KtInfo.TT_Approve, icon: "approve", colour: "ttIcon" },
            { tag: "sent", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, icon: "uparrow", colour: "yellowAlert" },
            { tag: "nft sent", d: KtInfo.TD_Sent, t: KtInfo.TT_TransferFunction, icon: "uparrow", colour: "yellowAlert" },
            { tag: "received", d: KtInfo.TD_Received, t: KtInfo.TT_Transfer, icon: "arrowdown", colour: "transactionIn" },
            { tag: "network", d: KtInfo.TD_Network, t: KtInfo.TT_Transfer, icon: "arrowdown", colour: "transactionIn" },
            { tag: "create account", d: KtInfo.TD_Sent, t: KtInfo.TT_CreateAccount, icon: "createaccount", colour: "ttIcon" },
            { tag: "exchange", d: KtInfo.TD_Sent, t: KtInfo.TT_Exchange, icon: "arrangehorizontal", colour: "ttIcon" },
            { tag: "register", d: KtInfo.TD_Sent, t: KtInfo.TT_Register, icon: "register", colour: "ttIcon" },
            { tag: "unregister", d: KtInfo.TD_Sent, t: KtInfo.TT_Unregister, icon: "unregister", colour: "ttIcon" },
            { tag: "delegate", d: KtInfo.TD_Sent, t: KtInfo.TT_Delegate, icon: "delegate", colour: "ttIcon" },
            { tag: "drep", d: KtInfo.TD_Sent, t: KtInfo.TT_DelegateDrep, icon: "delegate", colour: "ttIcon" },
            { tag: "unknown", d: KtInfo.TD_Sent, t: KtInfo.TT_Unknown, icon: "unknown", colour: "ttIcon" },
            { tag: "net stake", d: KtInfo.TD_Network, t: KtInfo.TT_NetStake, icon: "unknown", colour: "ttIcon", logged: "invalid TT 4" },
            { tag: "buy ram", d: KtInfo.TD_Sent, t: KtInfo.TT_BuyRam, icon: "unknown", colour: "ttIcon", logged: "invalid TT 1" },
        ]
    }

    function test_iconByType(data) {
        compare(scr().iconByType(data.d, data.t), "image://icons/" + data.icon + "#" + String(Colors[data.colour]))
        verify(ktTest.rsvgDifference(data.icon, String(Colors[data.colour]), 18) >= 0, data.icon)
    }

    // An amount of any size from its decimal digits.
    function amountOf(digits) {
        var holder = createTemporaryObject(valueComponent, testCase)
        holder.multiplier = Globals.one.number
        holder.string = digits
        return holder.number
    }

    function test_showAmount_data() {
        return [
            { tag: "nft 255", t: KtInfo.TT_TransferFunction, amount: "255", text: "NFT ID: 0xff" },
            { tag: "nft long", t: KtInfo.TT_TransferFunction, amount: "103929005307927756724354605802047639613112342136",
              text: "NFT ID: 0x1234567...f12345678" },
            { tag: "transfer", t: KtInfo.TT_Transfer, amount: "1500000000000000000", text: "1" + Qt.locale().decimalPoint + "5 ETH" },
            { tag: "delegate", t: KtInfo.TT_Delegate, amount: "1000000000000000000", text: "1 ETH" },
        ]
    }

    function test_showAmount(data) {
        var v = createTemporaryObject(valueComponent, testCase, { "multiplier": Globals.selectedWalletMultiplier })
        v.number = amountOf(data.amount)
        compare(scr().showAmount(data.t, v), data.text)
    }

    function test_textByType_data() {
        var ex = function (s, toType) { return { "status": s, "toType": toType === undefined ? KtInfo.WT_bitCoin : toType,
                                                 "toTicker": "BTC", "fromTicker": "ETH" } }
        return [
            { tag: "waiting", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Waiting), text: "EXCHANGE IN PROGRESS" },
            { tag: "overdue", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Overdue), text: "EXCHANGE IN PROGRESS" },
            { tag: "finished sent", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Finished), text: "EXCHANGED 2 TO BTC" },
            { tag: "finished sent, no amount", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Finished), amount: "", text: "EXCHANGED  TO BTC" },
            { tag: "undefined target", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Expired, KtInfo.WT_err_walletType), text: "EXCHANGED 2 TO UNDEFINED" },
            { tag: "failed received", d: KtInfo.TD_Received, ex: ex(KtInfo.ETS_Failed), text: "EXCHANGED ETH TO 2" },
            { tag: "refunded", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Refunded), text: "EXCHANGE REFUNDED" },
            { tag: "hold", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Hold), text: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>" },
            { tag: "invalid", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Invalid), text: "" },
            { tag: "token with exchange", d: KtInfo.TD_Sent, ex: ex(KtInfo.ETS_Refunded), token: true, text: "EXCHANGE REFUNDED" },
            { tag: "sent", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, text: "SENT" },
            { tag: "network", d: KtInfo.TD_Network, t: KtInfo.TT_Transfer, text: "RECEIVED" },
            { tag: "sent token", d: KtInfo.TD_Sent, t: KtInfo.TT_Transfer, token: true, text: "SENT TOKEN" },
            { tag: "received token", d: KtInfo.TD_Received, t: KtInfo.TT_Transfer, token: true, text: "RECEIVED TOKEN" },
            { tag: "create", d: KtInfo.TD_Sent, t: KtInfo.TT_CreateAccount, text: "CREATE ACCOUNT" },
            { tag: "register", d: KtInfo.TD_Sent, t: KtInfo.TT_Register, text: "REGISTER" },
            { tag: "unregister", d: KtInfo.TD_Sent, t: KtInfo.TT_Unregister, text: "UNREGISTER" },
            { tag: "delegate", d: KtInfo.TD_Sent, t: KtInfo.TT_Delegate, text: "DELEGATE" },
            { tag: "drep", d: KtInfo.TD_Sent, t: KtInfo.TT_DelegateDrep, text: "DRep ACTION" },
            { tag: "approve", d: KtInfo.TD_Sent, t: KtInfo.TT_Approve, text: "APPROVE" },
            { tag: "transfer out", d: KtInfo.TD_Sent, t: KtInfo.TT_TransferOut, text: "TRANSFER OUT" },
            { tag: "nft received", d: KtInfo.TD_Received, t: KtInfo.TT_TransferFunction, text: "RECEIVED NFT" },
            { tag: "unknown", d: KtInfo.TD_Sent, t: KtInfo.TT_Unknown, text: "UNKNOWN" },
            { tag: "exchange type", d: KtInfo.TD_Sent, t: KtInfo.TT_Exchange, text: "EXCHANGE" },
            { tag: "net stake", d: KtInfo.TD_Sent, t: KtInfo.TT_NetStake, text: "INVALID TT: 4" },
        ]
    }

    function test_textByType(data) {
        var amount = data.amount === undefined ? "2" : data.amount
        var t = data.t === undefined ? KtInfo.TT_Transfer : data.t
        compare(scr().textByType(KtInfo.TS_Finished, data.d, t, amount, data.ex, data.token), data.text)
    }

    function test_delegationRules() {
        var s = scr()
        for (var t = 0; t <= 15; ++t) {
            compare(s.isDelegating(t), t >= 9 && t <= 12, "delegating " + t)
            compare(s.isUnregister(t), t === 9 || t === 10, "unregister " + t)
        }
    }

    // ==== filters ====

    // Each case sets menu entries (off, on) and the search text, then compares the rows under
    // composition A at once and, when given, under the search query's composition B.
    function test_compositions_data() {
        return [
            { tag: "start", a: firstList },
            { tag: "statuses off", off: ["Finished", "Pending", "Rejected"], a: [] },
            { tag: "types off", off: ["Sent", "Received", "Network action"], a: [] },
            { tag: "sent only", off: ["Received", "Network action"], a: ["hswap", "hhold", "h04", "h01"] },
            { tag: "pending only", off: ["Finished", "Rejected"], a: ["h03"] },
            { tag: "spam on", on: ["Spam"], a: ["hswap", "hhold", "hnft", "h07", "h05", "h04", "h03", "h02", "h01"] },
            { tag: "two parts", text: "feed01|cafe02", a: ["h02", "h01"], b: ["h02", "h01"] },
            { tag: "empty last part", text: "feed01|", a: firstList, b: allEth },
            { tag: "empty first part", text: "|zzz", a: firstList, b: allEth },
            { tag: "two bars", text: "zzz||yyy", a: firstList, b: allEth },
            { tag: "not", text: "!=feed", a: firstList, b: allEth },
            { tag: "lone bracket", text: "(", a: [], b: [] },
            { tag: "pattern", text: "fe+d0[14]", a: ["h04", "h01"], b: ["h04", "h01"] },
            { tag: "0x only under B", text: "0xfeed01", a: [], b: ["h01"] },
            { tag: "0X stays", text: "0Xfeed01", a: [], b: [] },
            { tag: "description under A only", text: "SALARY", a: ["h02"], b: [] },
            { tag: "hash under B only", text: "h03", a: [], b: ["h03"] },
            { tag: "other wallet type", text: "btc1", a: [], b: [] },
            { tag: "any direction and status under B", text: "odd06", a: [], b: ["h06"] },
            { tag: "spam under B", text: "bad05", a: [], b: ["h05"] },
            { tag: "entries off under B", off: ["Finished", "Sent"], text: "feed0", a: [], b: ["h07", "h04", "h01"] },
        ]
    }

    function test_compositions(data) {
        var i
        for (i = 0; data.off && i < data.off.length; ++i)
            TX.checkbox(screens, data.off[i]).checked = false
        for (i = 0; data.on && i < data.on.length; ++i)
            TX.checkbox(screens, data.on[i]).checked = true
        querySpy.clear()
        if (data.text !== undefined)
            TX.search(screens).changeValueTo(data.text)
        compare(TX.listed(screens), data.a, "composition A")
        if (data.b === undefined)
            return
        querySpy.wait(5000)
        compare(querySpy.signalArguments[0][0], data.text)
        compare(TX.listed(screens), data.b, "composition B")
        // A menu entry's change brings composition A back.
        var spam = TX.checkbox(screens, "Spam")
        spam.checked = !spam.checked
        spam.checked = !spam.checked
        compare(TX.listed(screens), data.a, "composition A again")
    }

    // A click on a menu entry flips it and leaves the menu open.
    function test_menuClick() {
        var button = TX.menu(screens, "Status")
        mouseClick(button)
        var menu = TX.part(button, "moreMenu")
        tryCompare(menu, "opened", true)
        var spam = TX.checkbox(screens, "Spam")
        mouseClick(spam)
        compare(spam.checked, true)
        compare(menu.opened, true)
        compare(TX.listed(screens).indexOf("h05") >= 0, true)
        button.closeMenu()
        tryCompare(menu, "visible", false)
    }

    // ==== sorting ====

    function test_headers() {
        Globals.selectWallet(KtInfo.WT_cardano, true)
        try {
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_cardano)
            TX.reset(testCase, screens)
            compare(TX.listed(screens), ["c9", "c10", "c2", "c1", "c0"])
            var type = TX.header(screens, "type")
            var amount = TX.header(screens, "amount")
            var icon = function (h) { return UT.find(h, function (c) { return UT.typeName(c) === "QQuickImage" }) }
            verify(!icon(type).visible)
            // TYPE sorts ascending, its code as text: 10 between 1 and 2.
            clickHeader(type)
            compare(scr().sortBy, "type")
            compare(scr().sortAsc, true)
            compare(TX.listed(screens), ["c0", "c1", "c10", "c2", "c9"])
            verify(type.active && icon(type).visible)
            compare(String(icon(type).source), "image://icons/down#" + String(Colors.white))
            // AMOUNT then sorts descending, its own arrow pointing as TYPE's did.
            clickHeader(amount)
            compare(scr().sortAsc, false)
            compare(TX.listed(screens), ["c0", "c9", "c1", "c10", "c2"])
            verify(!type.active && !icon(type).visible && amount.active)
            compare(String(icon(amount).source), "image://icons/down#" + String(Colors.white))
            // FEE orders by the fee units, not by the total fee the column shows.
            clickHeader(TX.header(screens, "fee"))
            compare(scr().sortAsc, true)
            compare(TX.listed(screens), ["c1", "c10", "c2", "c9", "c0"])
            // Hiding and showing keeps the sort and the menus, and clears the search.
            TX.checkbox(screens, "Rejected").checked = false
            TX.search(screens).changeValueTo("c")
            Globals.switchView("wallets")
            Globals.switchView("transactions")
            compare(TX.search(screens).value, "")
            compare(scr().sortBy, "fee")
            compare(TX.checkbox(screens, "Rejected").checked, false)
            compare(TX.listed(screens), ["c1", "c10", "c2", "c9", "c0"])
            UT.shot(testCase, screens.window, "txscreen-active-header")
        } finally {
            Globals.selectWallet(KtInfo.WT_ethereum, true)
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        }
    }

    // ==== search texts from outside ====

    function test_setAddressFilter() {
        var s = scr()
        s.setAddressFilter("feed01")
        compare(TX.search(screens).value, "feed01")
        compare(TX.listed(screens), ["h01"])
        // While hidden, the text is gone at the next show.
        Globals.switchView("wallets")
        s.setAddressFilter("cafe02")
        Globals.switchView("transactions")
        compare(TX.search(screens).value, "")
        compare(TX.listed(screens), firstList)
        // The signal replaces the text of a shown screen; "|" separates addresses.
        Globals.showTransactions("feed04|cafe02")
        compare(TX.search(screens).value, "feed04|cafe02")
        compare(TX.listed(screens), ["h04", "h02"])
    }

    // The address list's button shows the screen first, so its filter stays.
    function test_walletListButton() {
        Globals.switchView("wallets")
        var list = UT.ofType(screens.unlocked, "AddressList")
        verify(list !== null)
        list.viewTransactionsForWalletClicked("feed01")
        compare(Globals.activeView, "transactions")
        compare(TX.search(screens).value, "feed01")
        compare(TX.listed(screens), ["h01"])
        Globals.switchView("wallets")
        var big = UT.ofType(screens.unlocked, "BigAddressList")
        big.viewTransactionsForWalletClicked("cafe02")
        compare(TX.search(screens).value, "cafe02")
        compare(TX.listed(screens), ["h02"])
    }

    function test_provider() {
        var line = TX.part(scr(), "trxProvider")
        verify(line !== null)
        var info = KtTransactions.sourceInfo
        var key = String(KtInfo.WT_ethereum)
        // No words without a provider's name.
        var name = info[key] !== undefined && info[key] !== null ? String(info[key]) : ""
        compare(line.text, name !== "" ? "Transactions list provided by " + name : "")
    }

    // ==== rows ====

    function test_rowClick() {
        var row = TX.row(screens, "h01")
        mouseClick(row, row.width / 2, row.height / 2)
        compare(requests.length, 1)
        compare(requests[0].id, "transactionDetails")
        var q = requests[0].config.query
        compare(Object.keys(requests[0].config), ["query"])
        var expected = {
            "walletType": KtInfo.WT_ethereum, "transactionType": KtInfo.TT_Transfer, "transactionDirection": KtInfo.TD_Sent,
            "from": "0x" + e, "to": "0xfeed01", "fee": "21000", "feePrice": "30000000000", "totalFee": "630000000000000",
            "amount": "1500000000000000000", "memo": "m1", "canSpeedup": false, "hash": "H01", "description": "rent",
            "confirmations": "12", "status": KtInfo.TS_Finished, "fromUserData": "Main account", "toUserData": "",
            "fromType": KtInfo.WT_ethereum, "toType": KtInfo.WT_ethereum, "delegating": false, "poolInfo": "", "unregister": false,
            "hasContract": false, "contract": ""
        }
        var keys = Object.keys(q).sort()
        compare(keys.length, 31)
        compare(keys, ["amount", "amountFiat", "canSpeedup", "confirmations", "contract", "delegating", "description", "exchangeInfo", "extraInfo",
                       "fee", "feePrice", "feePriceFiat", "from", "fromType", "fromUserData", "hasContract", "hash", "memo", "poolInfo", "sizeBytes",
                       "status", "time", "to", "toType", "toUserData", "totalFee", "totalFeeFiat", "transactionDirection", "transactionType",
                       "unregister", "walletType"])
        for (var k in expected)
            compare(JSON.stringify(q[k]), JSON.stringify(expected[k]), k)
        compare(q.time.getTime(), 1700000100 * 1000)
        compare(q.exchangeInfo, undefined)
        // An EVM record's extra map names the contract it called, none here.
        compare(q.extraInfo.contract, "")
        compare(q.amountFiat, KtFiatCurrencies.valueNAWithSymbolFromAmount(TX.proxy(screens).dataFromRow(TX.listed(screens).indexOf("h01"), "amountFiat"), 2))
    }

    function test_rowClickKinds_data() {
        return [
            { tag: "nft", hash: "hnft", hasContract: true, contract: "c0ffee", to: "0x" + TX.ethAddress },
            { tag: "swap", hash: "hswap", exchange: true, to: TX.btcAddress, toType: KtInfo.WT_bitCoin },
            { tag: "spam", hash: "h05", spam: true, to: "0x" + TX.ethAddress },
        ]
    }

    function test_rowClickKinds(data) {
        if (data.spam)
            TX.checkbox(screens, "Spam").checked = true
        var row = TX.row(screens, data.hash)
        verify(TX.part(row, "spamOverlay").visible === !!data.spam)
        mouseClick(row, row.width / 2, row.height / 2)
        compare(requests.length, 1)
        var q = requests[0].config.query
        compare(q.hasContract, !!data.hasContract)
        compare(q.contract, data.contract || "")
        compare(q.to, data.to)
        compare(q.exchangeInfo !== undefined, !!data.exchange)
        if (data.toType !== undefined)
            compare(q.toType, data.toType)
    }

    function test_cardanoPool_data() {
        return [
            { tag: "delegated", hash: "c9", pool: "pool1abc", delegating: true, unregister: true },
            { tag: "registration", hash: "c10", pool: "stake1reg", delegating: true, unregister: true },
            { tag: "transfer", hash: "c0", pool: "", delegating: false, unregister: false },
        ]
    }

    function test_cardanoPool(data) {
        Globals.selectWallet(KtInfo.WT_cardano, true)
        try {
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_cardano)
            TX.reset(testCase, screens)
            var row = TX.row(screens, data.hash)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(requests.length, 1)
            var q = requests[0].config.query
            compare(q.poolInfo, data.pool)
            compare(q.delegating, data.delegating)
            compare(q.unregister, data.unregister)
        } finally {
            Globals.selectWallet(KtInfo.WT_ethereum, true)
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        }
    }

    // A held exchange opens the notice alone; "Email" writes to the exchange's contact.
    function test_heldExchange() {
        var row = TX.row(screens, "hhold")
        var t2 = TX.part(row, "t2")
        compare(t2.text, "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>")
        compare(String(t2.color), String(Colors.red))
        compare(String(TX.part(row, "amountText").color), String(Colors.red))
        verify(!TX.part(row, "fiat2").visible)
        verify(!TX.part(row, "datestamp2").visible)
        mouseClick(row, row.width / 2, row.height / 2)
        compare(requests.length, 0)
        var confirm = Globals.popups["confirm"]
        tryCompare(confirm, "state", "Shown")
        compare(confirm.titleText, "KYC Required")
        verify(confirm.bodyText.indexOf("<b>To</b>: kyc@exchange.example") > 0, confirm.bodyText)
        verify(confirm.bodyText.indexOf("&lt;i&gt;X1&lt;/i&gt;") > 0, confirm.bodyText)
        verify(confirm.bodyText.indexOf("<i>") < 0)
        UT.shot(testCase, screens.window, "txscreen-kyc")
        confirm.actionConfirm()
        tryVerify(function() { return linkCatcher.opened().length > 0 }, 5000, "mail link opened")
        var link = linkCatcher.opened()[0]
        compare(link, "mailto:kyc@exchange.example?subject=" + encodeURIComponent("Transaction ID: <i>X1</i>")
                + "&body=" + encodeURIComponent("Hello,\n\nI would like to verify my identity for the transaction: <i>X1</i>"))
        tryVerify(function() { return !Globals.popupActive }, 5000)
    }

    function test_rowCells() {
        var swap = TX.row(screens, "hswap")
        compare(TX.part(swap, "t2").text, "EXCHANGED  TO BTC")
        compare(TX.part(swap, "toCell").text, TX.btcAddress)
        var nft = TX.row(screens, "hnft")
        compare(TX.part(nft, "amountText").text, "NFT ID: 0xff")
        verify(!TX.part(nft, "fiat2").visible)
        var rejected = TX.row(screens, "h04")
        compare(String(TX.part(rejected, "t1").source), "image://icons/failed#" + String(Colors.red))
        compare(String(TX.part(rejected, "dateTimeText").color), String(Colors.scrollBar))
        var sent = TX.row(screens, "h01")
        compare(TX.part(sent, "feeAmt").text, "0" + Qt.locale().decimalPoint + "00063 ETH")
        compare(TX.part(sent, "hashCell").text, "0xH01")
        var time = new Date(1700000100 * 1000)
        verify(TX.part(sent, "dateTimeText").text.indexOf(time.toLocaleDateString(Qt.locale(), Locale.ShortFormat)) > 0)
        verify(TX.part(sent, "timeText").text.indexOf("\uf017") > 0)
        var pending = TX.row(screens, "h03")
        compare(TX.part(pending, "feeAmt").text, "0 ETH")
    }

    // ==== screenshots ====

    function test_screenshots_data() {
        return [
            { tag: "dark 1920", theme: "dark", width: 1920, height: 1080 },
            { tag: "light 1920", theme: "light", width: 1920, height: 1080 },
            { tag: "dark 1366", theme: "dark", width: 1366, height: 768 },
            { tag: "light 1366", theme: "light", width: 1366, height: 768 },
        ]
    }

    function test_screenshots(data) {
        var window = screens.window
        verify(KtThemes.selectKey(data.theme))
        window.width = data.width
        window.height = data.height
        try {
            var name = "txscreen-" + data.theme + "-" + data.width
            // Rows made again: a row that earlier tests clicked keeps its hover until the pointer
            // moves over it and off again, which a test's synthetic clicks do not always do.
            TX.checkbox(screens, "Sent").checked = false
            TX.checkbox(screens, "Received").checked = false
            TX.checkbox(screens, "Network action").checked = false
            compare(TX.listed(screens), [])
            wait(50)
            TX.checkbox(screens, "Sent").checked = true
            TX.checkbox(screens, "Received").checked = true
            TX.checkbox(screens, "Network action").checked = true
            TX.checkbox(screens, "Spam").checked = true
            var row = TX.row(screens, "h02")
            mouseMove(row, row.width / 2, row.height / 2)
            tryCompare(row, "color", Colors.portfolioItemHovered)
            TX.view(screens).positionViewAtBeginning()
            UT.shot(testCase, window, name)
            var status = TX.menu(screens, "Status")
            mouseClick(status)
            tryCompare(TX.part(status, "moreMenu"), "opened", true)
            UT.shot(testCase, window, name + "-status")
            status.closeMenu()
            var types = TX.menu(screens, "Types")
            mouseClick(types)
            tryCompare(TX.part(types, "moreMenu"), "opened", true)
            UT.shot(testCase, window, name + "-types")
            types.closeMenu()
            TX.header(screens, "date").clicked()
            TX.search(screens).changeValueTo("e")
            UT.shot(testCase, window, name + "-sorted-search")
        } finally {
            window.width = 1920
            window.height = 1080
            verify(KtThemes.selectKey("dark"))
        }
    }
}
