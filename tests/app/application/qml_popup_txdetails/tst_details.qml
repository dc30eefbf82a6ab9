import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "TxDetailsTesting.js" as TD

// The transaction details popup in the real root window over the scripted device (Bitcoin 0.001
// BTC, Ethereum 0.0005 ETH): the type table with its icons, fixAddress, the speed-up rules by base
// type, the amount object for exchanges, plain and missing amounts, the rows each kind of record
// shows, the whole id copied as another program reads the clipboard, the spam marking over the real
// transaction list (confirm, cancel, "ok" at once, a hash gone meanwhile), the speed-up hand-over to
// the send dialog, an open popup of a sped-up row whose chain settles (following the standing
// member's row, or saying the row changed), the search for a missing token definition reaching the backend, and EVM and
// Cardano rows opened from the history screen's compact list (a spam row leaving it).
TestCase {
    id: testCase
    name: "TransactionDetails"
    when: windowShown

    property var screens: null
    property var requests: []

    readonly property string eth: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string btc: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string other: "1111111111111111111111111111111111111111"
    readonly property string missingContract: "0x7777777777777777777777777777777777777777"

    Component { id: mainComponent; Main {} }

    // Records what it is asked to show, in place of the send dialog.
    Component {
        id: recorderComponent
        QtObject {
            property string popupId
            property string state: "Hidden"
            property string titleText: ""
            function show(config) { testCase.requests.push({ "id": popupId, "config": config }) }
        }
    }

    Component { id: valueComponent; KtValue {} }

    function popup() { return Globals.popups["transactionDetails"] }
    function part(name) {
        var found = UT.find(popup(), function (c) { return c.objectName === name })
        verify(found !== null, name)
        return found
    }

    // An amount of any size from its digits in base units. Its holder lives as long as the test
    // case: the amount read from it stays bound to it, also in the rows of a data table.
    function amountOf(digits) {
        var holder = valueComponent.createObject(testCase)
        holder.stringMultiplied = digits
        return holder.number
    }

    // A sent Ethereum transfer of 1.5 ETH from the user's wallet, with the members of `over` put over
    // it (an undefined member is left out).
    function record(over) {
        var q = {
            "walletType": KtInfo.WT_ethereum, "transactionType": KtInfo.TT_Transfer,
            "transactionDirection": KtInfo.TD_Sent, "from": "0x" + eth, "to": "0x" + other, "hash": "0xfeed01",
            "amount": "1500000000000000000", "amountFiat": "$3,000.00", "fee": "21000", "feePrice": "30000000000",
            "totalFee": "630000000000000", "totalFeeFiat": "$1.26", "memo": "", "description": "",
            "time": new Date(Date.UTC(2026, 10, 14, 9, 30)), "confirmations": "12", "status": KtInfo.TS_Finished,
            "fromUserData": "Main account", "toUserData": "", "fromType": KtInfo.WT_ethereum,
            "toType": KtInfo.WT_ethereum, "canSpeedup": false, "delegating": false, "hasContract": false,
            "contract": "", "poolInfo": "", "unregister": false
        }
        for (var key in over) {
            if (over[key] === undefined)
                delete q[key]
            else
                q[key] = over[key]
        }
        return q
    }

    function exchangeInfo(over) {
        var info = {
            "fromTicker": "ETH", "toTicker": "BTC", "exchangeTxId": "EXCH-0042",
            "fromMultiplier": amountOf("1000000000000000000"), "toMultiplier": amountOf("100000000"),
            "amountFrom": amountOf("250000000000000000"), "amountTo": amountOf("1234567"),
            "offerType": KtInfo.EOT_Fixed, "status": KtInfo.ETS_Finished
        }
        for (var key in over)
            info[key] = over[key]
        return info
    }

    function show(query) {
        UT.dismissPopups(testCase)
        Globals.popupGeneric("transactionDetails", { "query": query })
        tryCompare(popup(), "state", "Shown", 5000)
        tryCompare(popup(), "visible", true, 5000)
    }

    function select(type) {
        Globals.selectWallet(type, true)
        tryCompare(Globals, "selectedWalletType", type)
    }

    function feedHistory() {
        var e = KtInfo.WT_ethereum
        var rows = [
            { walletType: e, hash: "FEED01", direction: KtInfo.TD_Sent, amount: "1500000000000000000", time: 1700000100,
              from: eth, to: other },
            { walletType: e, hash: "FEED02", direction: KtInfo.TD_Received, amount: "20000000000000000", time: 1700000200,
              from: other, to: eth, tag: "spam" },
            { walletType: e, hash: "FEED03", direction: KtInfo.TD_Received, amount: "3", time: 1700000300,
              from: other, to: eth, tag: "ok" },
            { walletType: e, hash: "FEED04", direction: KtInfo.TD_Sent, amount: "4", time: 1700000400, from: eth, to: other },
            { walletType: e, hash: "FEED04", direction: KtInfo.TD_Sent, amount: "4", time: 1700000401, from: eth, to: other },
            { walletType: e, hash: "FEED05", direction: KtInfo.TD_Sent, amount: "5", time: 1700000500, from: eth, to: other },
            { walletType: e, hash: "EXCH01", direction: KtInfo.TD_Sent, amount: "250000000000000000", time: 1700000600,
              from: eth, to: other },
            { walletType: KtInfo.WT_cardano, hash: "ada0deleg", type: KtInfo.TT_Delegate, amount: "0", time: 1700000700,
              delegation: KtInfo.DT_Delegate, delegatedTo: "pool1abc" }
        ]
        compare(txFeeder.fill(KtTransactions, rows), rows.length)
    }

    function feedExchange() {
        compare(txFeeder.exchanges(KtTransactions, [
            { status: KtInfo.ETS_Finished, fromType: KtInfo.WT_ethereum, toTypeFull: "Ethereum~ERC20~" + missingContract,
              payin: "EXCH01", fromAddress: eth, toAddress: eth, exchangeTxId: "EXCH-MISSING", amountFrom: "250000000000000000",
              amountTo: "99", offerType: "0", exchangeId: "" }
        ]), 1)
        feedHistory()
    }

    function rowsOf(hash) { return KtTransactions.allIndexesOf("hash", hash) }
    function tagOf(hash) { return KtTransactions.dataFromRow(KtTransactions.indexOf("hash", hash), "tag") }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function () {
            var row = Globals.indexOfWallet(KtInfo.WT_ethereum, eth)
            return row >= 0 && Globals.indexOfWallet(KtInfo.WT_bitCoin, btc) >= 0
                   && Globals.zero.compare(KtWallets.dataFromRow(row, "fullAmount")) !== 0
        }, 20000, "wallets listed and funded")
        feedExchange()
        select(KtInfo.WT_ethereum)
    }

    function cleanupTestCase() {
        UT.dismissPopups(testCase)
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        requests = []
        select(KtInfo.WT_ethereum)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    function test_typeTable_data() {
        var T = KtInfo, up = "uparrow", down = "arrowdown"
        return [
            { tag: "transfer sent", t: T.TT_Transfer, d: T.TD_Sent, icon: up, colour: "yellowAlert", text: "Sent to" },
            { tag: "transfer received", t: T.TT_Transfer, d: T.TD_Received, icon: down, colour: "neoBlue", text: "Received from" },
            { tag: "transfer, network", t: T.TT_Transfer, d: T.TD_Network, icon: down, colour: "neoBlue", text: "Received from",
              sent: true },
            { tag: "transfer, none", t: T.TT_Transfer, d: T.TD_None, icon: down, colour: "neoBlue", text: "Received from" },
            { tag: "nft sent", t: T.TT_TransferFunction, d: T.TD_Sent, icon: up, colour: "yellowAlert", text: "Sent NFT to" },
            { tag: "nft received", t: T.TT_TransferFunction, d: T.TD_Received, icon: down, colour: "neoBlue", text: "Received NFT from" },
            { tag: "create account", t: T.TT_CreateAccount, d: T.TD_Sent, icon: "createaccount", colour: "ttIcon", text: "CREATE ACCOUNT" },
            { tag: "exchange sent", t: T.TT_Exchange, d: T.TD_Sent, icon: "arrangehorizontal", colour: "ttIcon", text: "EXCHANGED TO" },
            { tag: "exchange received", t: T.TT_Exchange, d: T.TD_Received, icon: "arrangehorizontal", colour: "ttIcon",
              text: "EXCHANGED FROM" },
            { tag: "register", t: T.TT_Register, d: T.TD_Sent, icon: "register", colour: "ttIcon", text: "REGISTER", delegating: true },
            { tag: "unregister", t: T.TT_Unregister, d: T.TD_Received, icon: "unregister", colour: "ttIcon", text: "UNREGISTER",
              delegating: true },
            { tag: "delegate", t: T.TT_Delegate, d: T.TD_Sent, icon: "delegate", colour: "ttIcon", text: "DELEGATE", delegating: true },
            { tag: "drep", t: T.TT_DelegateDrep, d: T.TD_Sent, icon: "delegate", colour: "ttIcon", text: "DELEGATE DREP",
              delegating: true },
            { tag: "approve", t: T.TT_Approve, d: T.TD_Sent, icon: "approve", colour: "ttIcon", text: "APPROVED FOR TRANSFER" },
            { tag: "transfer out", t: T.TT_TransferOut, d: T.TD_Sent, icon: "transferout", colour: "ttIcon", text: "TRANSFER OUT" },
            { tag: "unknown sent", t: T.TT_Unknown, d: T.TD_Sent, icon: "unknown", colour: "ttIcon", text: "Sent to" },
            { tag: "unknown, network", t: T.TT_Unknown, d: T.TD_Network, icon: "unknown", colour: "ttIcon", text: "Received from",
              sent: true },
            { tag: "buy ram", t: T.TT_BuyRam, d: T.TD_Sent, icon: "unknown", colour: "ttIcon", text: "EMPTY" },
            { tag: "ram bytes", t: T.TT_BuyRamBytes, d: T.TD_Sent, icon: "unknown", colour: "ttIcon", text: "EMPTY", bytes: true },
            { tag: "sell ram", t: T.TT_SellRam, d: T.TD_Received, icon: "unknown", colour: "ttIcon", text: "EMPTY", bytes: true },
            { tag: "cpu unstake", t: T.TT_CpuUnstake, d: T.TD_Sent, icon: "unknown", colour: "ttIcon", text: "EMPTY" },
        ]
    }

    function test_typeTable(data) {
        show(record({ "transactionType": data.t, "transactionDirection": data.d }))
        var source = "image://icons/" + data.icon + "#" + String(Colors[data.colour])
        compare(popup().iconByType(), source)
        compare(popup().textByType("ignored"), data.text)
        compare(part("typeIcon").source, source)
        compare(part("typeText").text, data.text)
        compare(popup().trxSent, data.d === KtInfo.TD_Sent || data.sent === true)
        compare(popup().delegating, data.delegating === true)
        compare(popup().amountIsInBytes, data.bytes === true)
        // The provider draws every one of them.
        verify(ktTest.rsvgDifference(data.icon, String(Colors[data.colour]), 39) >= 0, data.icon)
    }

    function test_fixAddress_data() {
        return [
            { tag: "bnb with 0x", addr: "0xbnb1000000100400", result: "bnb1000000100400" },
            { tag: "bnb without 0x", addr: "bnb1abc", result: "bnb1abc" },
            { tag: "0x inside bnb address kept", addr: "bnb0xabc", result: "bnb0xabc" },
            { tag: "token hub", addr: "0x0000000000000000000000000000000000001004", result: "Binance TokenHub" },
            { tag: "plain", addr: "0x" + other, result: "0x" + other },
            { tag: "empty", addr: "", result: "" },
            { tag: "missing", addr: undefined, result: "" },
        ]
    }

    function test_fixAddress(data) {
        compare(data.addr === undefined ? popup().fixAddress() : popup().fixAddress(data.addr), data.result)
    }

    function test_speedupRules_data() {
        var T = KtInfo
        return [
            { tag: "ethereum", wallet: T.WT_ethereum, t: T.TT_Transfer, can: true, speedup: true, swap: true },
            { tag: "velas evm", wallet: T.WT_velas, t: T.TT_Transfer, can: true, speedup: true, swap: true },
            { tag: "bitcoin", wallet: T.WT_bitCoin, t: T.TT_Transfer, can: true, speedup: true, swap: false },
            { tag: "cardano", wallet: T.WT_cardano, t: T.TT_Transfer, can: true, speedup: true, swap: false },
            { tag: "solana", wallet: T.WT_solana, t: T.TT_Transfer, can: true, speedup: true, swap: false },
            { tag: "transfer out", wallet: T.WT_ethereum, t: T.TT_TransferOut, can: true, speedup: false, swap: true },
            { tag: "not allowed", wallet: T.WT_ethereum, t: T.TT_Transfer, can: false, speedup: false, swap: true },
            { tag: "allowed as text", wallet: T.WT_ethereum, t: T.TT_Transfer, can: "true", speedup: false, swap: true },
            { tag: "no wallet selected", wallet: -1, t: T.TT_Transfer, can: true, speedup: false, swap: false },
        ]
    }

    function test_speedupRules(data) {
        if (data.wallet === -1)
            Globals.selectedWalletType = -1
        else
            select(data.wallet)
        popup().query = record({ "transactionType": data.t, "canSpeedup": data.can })
        compare(popup().canSpeedup(), data.speedup)
        compare(popup().swapFees(), data.swap)
    }

    // The amount object: an exchange's source amount whatever query.amount says, the smallest-unit
    // text of a plain one, an empty text (zero) without one; and where the amount rows stand.
    function test_amounts_data() {
        var T = KtInfo
        return [
            { tag: "exchange", over: { "transactionType": T.TT_Exchange, "exchangeInfo": exchangeInfo({}), "amount": "5" },
              multiplied: "250000000000000000", title: "From amount (ETH)", text: "0.25<br>($3,000.00)" },
            { tag: "plain", over: {}, multiplied: "1500000000000000000", title: "Amount (ETH)", text: "1.5<br>($3,000.00)" },
            { tag: "missing", over: { "amount": undefined, "amountFiat": undefined }, multiplied: "0", title: "Amount (ETH)",
              text: "0<br>()" },
            { tag: "ram bytes", over: { "transactionType": T.TT_BuyRamBytes, "amount": "4096" }, multiplied: "4096",
              title: "Amount (ETH)", text: "4096 BYTES" },
            { tag: "ram bytes missing", over: { "transactionType": T.TT_SellRam, "amount": undefined }, multiplied: "0",
              title: "Amount (ETH)", text: "0 BYTES" },
            { tag: "create account", over: { "transactionType": T.TT_CreateAccount }, multiplied: "1500000000000000000" },
            { tag: "delegation", over: { "transactionType": T.TT_Delegate, "delegating": true }, multiplied: "1500000000000000000" },
        ]
    }

    function test_amounts(data) {
        show(record(data.over))
        compare(part("amountValue").stringMultiplied, data.multiplied)
        compare(part("amountTitle").visible, data.title !== undefined)
        compare(part("amountText").visible, data.title !== undefined)
        if (data.title !== undefined)
            compare(part("amountTitle").text, data.title)
        if (data.text !== undefined)
            compare(part("amountText").text, data.text)
    }

    // Which rows a record shows, and their texts.
    function test_rows_data() {
        var T = KtInfo
        var longId = "103929005307927756724354605802047639613112342136"
        return [
            { tag: "nft transfer", over: { "transactionType": T.TT_TransferFunction, "hasContract": true, "contract": "c0ffee",
                                           "amount": "255" },
              shown: ["tokenIdText", "contractTitle", "contractText"], hidden: ["amountText", "tokenAddressText", "toAmountText"],
              texts: { "amountTitle": "Token ID", "tokenIdText": "0xff", "contractText": "0xc0ffee" } },
            { tag: "nft with a long id", over: { "transactionType": T.TT_TransferFunction, "hasContract": true, "contract": "c0ffee",
                                                 "amount": longId },
              shown: ["tokenIdText"], hidden: ["amountText"],
              texts: { "tokenIdText": "0x1234567890abc...0abcdef12345678" } },
            { tag: "token address", over: { "tokenAddress": "asset1qwertyuiopasdfghjklzxcvbnm1234567890<b>", "amount": "7" },
              shown: ["tokenAddressText", "tokenAmountTitle", "tokenAmountText"], hidden: ["amountText", "tokenIdText"],
              texts: { "amountTitle": "Tokren Address", "tokenAddressText": "asset1qwertyuiop...bnm1234567890&lt;b&gt;",
                       "tokenAmountTitle": "Amount", "tokenAmountText": "7" } },
            { tag: "exchange, fixed", over: { "transactionType": T.TT_Exchange, "exchangeInfo": exchangeInfo({ "exchangeId": "partner" }),
                                              "toType": T.WT_bitCoin },
              shown: ["exchangeToAmountTitle", "toAmountText", "exchangeLogo"], hidden: ["tokenIdText", "contractTitle"],
              texts: { "txidLabel": "Exchange ID", "txIDText": "EXCH-0042", "exchangeToAmountTitle": "To amount (BTC)",
                       "toAmountText": "0.01234567 " },
              logo: Globals.getExchangeIconURL("partner", false, Colors.invertedExchangeLogo) },
            { tag: "exchange, floating", over: { "transactionType": T.TT_Exchange, "toType": T.WT_bitCoin,
                                                 "exchangeInfo": exchangeInfo({ "offerType": T.EOT_Floating }) },
              shown: ["exchangeToAmountTitle", "toAmountText", "exchangeLogo"], hidden: [],
              texts: { "exchangeToAmountTitle": "To approx. amount (BTC)" }, logo: "" },
            { tag: "exchange with a token address", over: { "transactionType": T.TT_Exchange, "toType": T.WT_bitCoin,
                                                            "exchangeInfo": exchangeInfo({}), "tokenAddress": "asset1x" },
              shown: ["exchangeToAmountTitle", "tokenAddressText"], hidden: ["toAmountText", "amountText"], texts: {} },
            { tag: "unknown data", over: { "transactionType": T.TT_Unknown, "memo": "paid", "description": "rent" },
              shown: ["unknownDataWarning", "memoLabel", "memoText", "descriptionLabel", "descriptionText"], hidden: [],
              texts: { "memoText": "paid", "descriptionText": "rent", "txidLabel": "Transaction ID", "txIDText": "0xfeed01" } },
            { tag: "plain", over: {}, shown: ["amountText", "feeTitle", "feeText", "timeText"],
              hidden: ["unknownDataWarning", "memoLabel", "memoText", "descriptionLabel", "descriptionText", "exchangeToAmountTitle",
                       "exchangeLogo", "tokenAmountTitle", "contractTitle"],
              texts: { "feeTitle": "Transaction fee (ETH)", "feeText": "0.00063<br>($1.26)", "timeText": "11/14/26 9:30 AM" } },
            { tag: "nothing but a type", over: { "hash": undefined, "memo": undefined, "description": undefined, "time": undefined,
                                                 "totalFeeFiat": undefined, "totalFee": undefined },
              shown: [], hidden: ["memoLabel", "descriptionLabel"], texts: { "txIDText": "", "timeText": "" } },
        ]
    }

    function test_rows(data) {
        show(record(data.over))
        for (var i = 0; i < data.shown.length; ++i)
            verify(part(data.shown[i]).visible, data.shown[i] + " shown")
        for (var j = 0; j < data.hidden.length; ++j)
            verify(!part(data.hidden[j]).visible, data.hidden[j] + " hidden")
        for (var name in data.texts)
            compare(part(name).text, data.texts[name], name)
        // The partner's logo, or none without a partner; its row keeps its height.
        if (data.logo !== undefined) {
            compare(String(part("exchangeLogo").source), data.logo)
            compare(part("exchangeLogo").height, 30)
        }
    }

    // The whole id goes to the clipboard, even when the row shows it cut in the middle; the
    // tooltip says so until the pointer leaves.
    function test_copyId() {
        var hash = "0x" + "ab".repeat(40)
        show(record({ "hash": hash }))
        var row = part("txIDText")
        verify(row.truncated, "the id is cut in the middle")
        var tip = part("txIdTooltip")
        mouseMove(row, row.width / 2, row.height / 2)
        tryCompare(tip, "showCondition", true)
        compare(tip.context, "Click here to copy the Transaction ID")
        mouseClick(row, row.width / 2, row.height / 2)
        compare(tip.context, "Copied!")
        tryCompare(KtApplication, "clipboard", hash)
        compare(desktopPeers.readClipboard(), hash)
        mouseMove(screens.window.contentItem, 1, 1)
        tryCompare(tip, "showCondition", false)
        mouseMove(row, row.width / 2, row.height / 2)
        tryCompare(tip, "showCondition", true)
        compare(tip.context, "Click here to copy the Transaction ID")
        mouseMove(screens.window.contentItem, 1, 1)
    }

    // The whole memo shows in the window's overlay only while it is cut; the description always.
    function test_overflow_data() {
        var longMemo = "A memo that is far too long to stand in the column of the details in one line of text"
        return [
            { tag: "long memo", row: "memoText", over: { "memo": longMemo }, text: longMemo, shown: true },
            { tag: "short memo", row: "memoText", over: { "memo": "rent" }, text: "rent", shown: false },
            { tag: "short description", row: "descriptionText", over: { "description": "rent" }, text: "rent", shown: true },
        ]
    }

    function test_overflow(data) {
        show(record(data.over))
        var row = part(data.row)
        var overlay = Globals.globalOverlay
        verify(overlay !== null)
        mouseMove(row, row.width / 2, row.height / 2)
        if (data.shown) {
            tryVerify(function () { return overlay.shown }, 5000, "overlay shown")
            compare(overlay.text, data.text)
        } else {
            wait(100)
            verify(!overlay.shown, "overlay hidden")
        }
        mouseMove(screens.window.contentItem, 1, 1)
        tryVerify(function () { return !overlay.shown }, 5000, "overlay hidden after")
    }

    function test_confirmationsTooltip_data() {
        return [
            { tag: "pending", status: KtInfo.TS_Pending, text: "Confirmations: 2/" + AppSettings.confirmationsForConfirmed },
            { tag: "finished", status: KtInfo.TS_Finished, text: "Confirmations: 2" },
        ]
    }

    function test_confirmationsTooltip(data) {
        show(record({ "status": data.status, "confirmations": "2" }))
        compare(part("confirmationsTooltip").context, data.text)
    }

    function confirmPopup() { return Globals.popups["confirm"] }
    // The confirmation up and settled, as a user first sees it.
    function confirmShown() {
        tryVerify(function () { return confirmPopup().state === "Shown" && confirmPopup().visible && Globals.allowAnyKtButtons },
                  5000, "the confirmation shown")
    }

    // An untagged transaction: the popup closes and asks; confirming tags every row of the hash,
    // cancelling changes nothing.
    function test_spamConfirm_data() {
        return [
            { tag: "confirmed", hash: "FEED04", confirm: true, tagAfter: "spam", isSpam: true },
            { tag: "cancelled", hash: "FEED05", confirm: false, tagAfter: "", isSpam: false },
            { tag: "marked not spam before", hash: "FEED03", confirm: true, tagAfter: "spam", isSpam: true },
        ]
    }

    function test_spamConfirm(data) {
        var before = tagOf(data.hash)
        show(record({ "hash": data.hash }))
        var button = part("spamButton")
        compare(button.isSpam, false)
        compare(button.btnText, "Mark as spam")
        button.clicked()
        confirmShown()
        compare(popup().visible, false)
        compare(confirmPopup().popupId, "confirmMarkAsSpam")
        compare(confirmPopup().titleText, "Confirm")
        compare(confirmPopup().bodyText,
                "This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?")
        compare(tagOf(data.hash), before, "nothing written while asking")
        if (data.confirm)
            confirmPopup().actionConfirm()
        else
            confirmPopup().actionCancel()
        tryCompare(confirmPopup(), "visible", false, 5000)
        compare(popup().visible, false)
        var rows = rowsOf(data.hash)
        verify(rows.length >= 1)
        for (var i = 0; i < rows.length; ++i)
            compare(KtTransactions.dataFromRow(rows[i], "tag"), data.confirm ? data.tagAfter : before, "row " + rows[i])
        compare(button.isSpam, data.isSpam)
        if (data.hash === "FEED04")
            compare(rows.length, 2, "both rows of the hash")
        // Shown again, the button follows the tag.
        show(record({ "hash": data.hash }))
        compare(button.isSpam, data.isSpam)
        compare(part("spamMarker").visible, data.isSpam)
    }

    // A spam transaction is marked "ok" at once, the popup staying up.
    function test_spamUnmark() {
        show(record({ "hash": "FEED02" }))
        var button = part("spamButton")
        compare(button.isSpam, true)
        compare(button.btnText, "Mark as not spam")
        compare(String(button.bgColor), String(Colors.green))
        verify(part("spamMarker").visible)
        button.clicked()
        compare(tagOf("FEED02"), "ok")
        compare(button.isSpam, false)
        compare(button.btnText, "Mark as spam")
        compare(String(button.bgColor), String(Colors.red))
        compare(popup().state, "Shown")
        compare(confirmPopup().state, "Hidden")
    }

    // A transaction the list does not hold is not marked as spam after one that is, and its button
    // does nothing.
    function test_spamUnknownHash() {
        show(record({ "hash": "FEED02" }))
        verify(part("spamButton").isSpam)
        show(record({ "hash": "neverListed" }))
        compare(part("spamButton").isSpam, false)
        verify(!part("spamMarker").visible)
        part("spamButton").clicked()
        compare(popup().state, "Shown")
        compare(confirmPopup().state, "Hidden")
        compare(tagOf("FEED02"), "spam")
    }

    // The list's rows are replaced while the question is open: the answer writes nothing; a hash the
    // list never had does nothing at all.
    function test_spamHashGone() {
        show(record({ "hash": "FEED01" }))
        part("spamButton").clicked()
        confirmShown()
        verify(txFeeder.clear(KtTransactions))
        compare(txFeeder.fill(KtTransactions, [{ walletType: KtInfo.WT_ethereum, hash: "OTHER01", time: 1700000900 }]), 1)
        compare(KtTransactions.indexOf("hash", "FEED01"), -1)
        confirmPopup().actionConfirm()
        tryCompare(confirmPopup(), "visible", false, 5000)
        compare(part("spamButton").isSpam, false)
        compare(tagOf("OTHER01"), "")
        show(record({ "hash": "neverListed" }))
        part("spamButton").clicked()
        compare(popup().state, "Shown")
        compare(confirmPopup().state, "Hidden")
        verify(txFeeder.clear(KtTransactions))
        feedHistory()
    }

    // The speed-up offer and its hand-over to the send dialog.
    function test_speedup_data() {
        var T = KtInfo
        return [
            { tag: "ethereum", wallet: T.WT_ethereum, over: { "canSpeedup": true, "status": T.TS_Pending }, shown: true,
              from: eth, minFee: "30000000000", minFeeCount: "21000", transfering: false },
            { tag: "approval", wallet: T.WT_ethereum, over: { "canSpeedup": true, "transactionType": T.TT_Approve }, shown: true,
              from: eth, minFee: "30000000000", minFeeCount: "21000", transfering: "APPROVE" },
            { tag: "bitcoin", wallet: T.WT_bitCoin, shown: true, from: btc, minFee: "21000", minFeeCount: "30000000000",
              over: { "walletType": T.WT_bitCoin, "from": btc, "to": "bc1qother", "canSpeedup": true, "amount": "150000",
                      "fromType": T.WT_bitCoin, "toType": T.WT_bitCoin }, transfering: false },
            { tag: "not the user's wallet", wallet: T.WT_ethereum, over: { "canSpeedup": true, "from": "0x" + other }, shown: false,
              clickHidden: true },
            { tag: "no speed-up", wallet: T.WT_ethereum, over: { "canSpeedup": false }, shown: false },
        ]
    }

    function test_speedup(data) {
        select(data.wallet)
        var original = Globals.popups["send2"]
        Globals.popupAvailable("send2", recorderComponent.createObject(testCase, { "popupId": "send2" }))
        try {
            show(record(data.over))
            compare(part("speedupOffer").visible, data.shown)
            if (!data.shown && !data.clickHidden)
                return
            if (!data.shown && data.clickHidden) {
                // Clicked all the same, a wallet the user does not own closes the popup and hands nothing on.
                part("speedupArea").clicked(null)
                tryCompare(popup(), "visible", false, 5000)
                compare(requests.length, 0)
                return
            }
            var area = part("speedupArea")
            mouseMove(area, area.width / 2, area.height / 2)
            tryVerify(function () { return String(part("speedupText").color) === String(Colors.white) }, 5000, "hovered")
            mouseClick(area, area.width / 2, area.height / 2)
            tryCompare(popup(), "visible", false, 5000)
            tryVerify(function () { return requests.length === 1 }, 5000, "handed to the send dialog")
            var row = Globals.indexOfWallet(data.wallet, data.from)
            var config = requests[0].config
            var q = config.query
            compare(requests[0].id, "send2")
            compare(q.reason, "speedup")
            compare(q.destination, record(data.over).to)
            compare(KtApplication.amountToString(q.minFee, 10), data.minFee)
            compare(KtApplication.amountToString(q.minFeeCount, 10), data.minFeeCount)
            compare(KtApplication.amountToString(q.speedUpFee, 10), "21000")
            compare(q.txHash, record(data.over).hash)
            compare(q.userData, KtWallets.dataFromRow(row, "userData"))
            compare(q.transfering, data.transfering)
            compare(KtApplication.compare256(q.currentMultiplier, Globals.selectedWalletMultiplier), 0)
            var amount = createTemporaryObject(valueComponent, testCase, { "multiplier": Globals.selectedWalletMultiplier })
            amount.stringMultiplied = record(data.over).amount
            compare(q.sendAmount, amount.string)
            compare(config.queryAddress, KtWallets.dataFromRow(row, "publicAddress"))
            compare(config.queryAmount, KtApplication.amountToString(KtWallets.dataFromRow(row, "fullAmount"), 10))
            compare(config.titleText, "Speed up " + Globals.selectedWalletTicker + " transaction")
            compare(config.okButtonText, "Speed up")
            compare(config.contextualHelpUrl, Globals.webHost + "/ktapplink/speedup.html")
        } finally {
            Globals.popupAvailable("send2", original)
        }
    }

    // An open popup of a sped-up row whose chain the network settles: on the member shown it stays
    // as it is; on another it follows that member's row (its id and fee, no speed-up offer; "Mark
    // as spam" tags that row), or, when the list holds no row of it, says the row changed; another
    // chain's settling changes nothing. Screenshots in both themes.
    function test_chainSettled_data() {
        return [
            { tag: "on the original", standing: "CHAIN01", listed: true, hash: "CHAIN01", note: false },
            { tag: "on the newest, shown", standing: "CHAIN02", listed: true, hash: "CHAIN02", note: false },
            { tag: "on the original, the list holding no row of it", standing: "CHAIN01", listed: false, hash: "CHAIN02",
              note: true },
            { tag: "another chain", standing: "OTHER01", chain: ["OTHER01", "OTHER02"], listed: true, hash: "CHAIN02",
              note: false, offered: true },
        ]
    }

    function test_chainSettled(data) {
        verify(txFeeder.clear(KtTransactions))
        var chain = ["CHAIN01", "CHAIN02"]
        compare(txFeeder.fill(KtTransactions, [
            { walletType: KtInfo.WT_ethereum, hash: "CHAIN02", allHashes: chain, direction: KtInfo.TD_Sent, status: KtInfo.TS_Pending,
              canSpeedup: true, amount: "1500000000000000000", fee: "42000", feePrice: "1", time: 1700001000, from: eth, to: other,
              description: "rent" }]), 1)
        show(record({ "hash": "CHAIN02", "fee": "42000", "feePrice": "1", "totalFee": "42000", "canSpeedup": true,
                      "status": KtInfo.TS_Pending, "description": "rent" }))
        verify(part("speedupOffer").visible)
        verify(!part("rowChangedNote").visible)
        if (!data.listed)
            verify(txFeeder.clear(KtTransactions))
        verify(txFeeder.settle(KtTransactions, data.chain || chain, data.standing))
        compare(popup().visible, true)
        compare(popup().query.hash, data.hash)
        compare(popup().query.description, "rent")
        compare(part("descriptionText").text, "rent")
        compare(part("speedupOffer").visible, data.offered === true)
        compare(part("rowChangedNote").visible, data.note)
        if (data.note)
            compare(part("rowChangedNote").text,
                    "Another transaction of its speed-up went into a block in its place: open it again from the list.")
        var name = "txdetails-chain-" + (data.note ? "changed" : data.offered ? "other" : "followed-" + data.standing.toLowerCase())
        var theme = KtSettings.readSetting("AppSettings.theme")
        DV.shotBothThemes(testCase, screens.window.contentItem, name)
        if (theme !== undefined && String(theme) !== "")
            DV.setTheme(String(theme))
        if (!data.listed)
            return
        // "Mark as spam" tags the row the popup shows.
        part("spamButton").clicked()
        confirmShown()
        confirmPopup().actionConfirm()
        tryCompare(confirmPopup(), "visible", false, 5000)
        compare(tagOf(data.hash), "spam")
        verify(txFeeder.clear(KtTransactions))
        feedHistory()
    }

    // The speed-up offer waits for a balance above the currency's minimum.
    function test_speedupBalance() {
        show(record({ "canSpeedup": true }))
        verify(part("speedupOffer").visible)
        var minimum = Globals.selectedWalletMinimumBalanceKtValue
        var kept = createTemporaryObject(valueComponent, testCase)
        kept.number = minimum.number
        try {
            minimum.number = KtWallets.dataFromRow(Globals.indexOfWallet(KtInfo.WT_ethereum, eth), "fullAmount")
            verify(!part("speedupOffer").visible, "balance equal to the minimum")
        } finally {
            minimum.number = kept.number
        }
        verify(part("speedupOffer").visible)
    }

    // An exchange whose target has no definition: its row asks for one, and a click closes the popup
    // and searches the backend for the token; with a known target the row is no link.
    function test_missingToken() {
        var row = KtTransactions.indexOf("hash", "EXCH01")
        verify(row >= 0)
        var info = KtTransactions.dataFromRow(row, "exchangeInfo")
        verify(info && info.toTypeFull !== undefined, "the exchange record is linked")
        show(record({ "transactionType": KtInfo.TT_Exchange, "hash": "EXCH01", "exchangeInfo": info, "toType": info.toType }))
        compare(popup().knownToType, false)
        compare(part("exchangeToAmountTitle").text, "To approx. amount")
        var link = part("toAmountText")
        compare(link.text, "Click to add missing token definition")
        verify(link.font.underline)
        verify(part("missingTokenArea").enabled)
        var before = backend.requests("token/search")
        mouseClick(link, link.width / 2, link.height / 2)
        tryCompare(popup(), "visible", false, 5000)
        tryVerify(function () { return backend.requests("token/search") > before }, 20000, "token search asked")
        var bodies = backend.bodies("token/search")
        verify(bodies[bodies.length - 1].toLowerCase().indexOf(missingContract.substring(2)) >= 0, bodies[bodies.length - 1])

        show(record({ "transactionType": KtInfo.TT_Exchange, "exchangeInfo": exchangeInfo({}), "toType": KtInfo.WT_bitCoin }))
        verify(!part("missingTokenArea").enabled)
        verify(!part("toAmountText").font.underline)
    }

    // Opened from the compact list of the history screen by the row's details button: the row's
    // record is what the popup shows; tagged as spam there, the row leaves the list.
    function test_fromHistory_data() {
        return [
            { tag: "ethereum transfer", wallet: KtInfo.WT_ethereum, hash: "FEED01", left: "0x" + eth, right: "0x" + other,
              type: "Sent to", id: "0xFEED01", amount: "1.5", spam: true },
            { tag: "cardano delegation", wallet: KtInfo.WT_cardano, hash: "ada0deleg", right: "pool1abc", type: "DELEGATE",
              amount: "" },
        ]
    }

    function test_fromHistory(data) {
        verify(txFeeder.clear(KtTransactions))
        feedHistory()
        screens.unlocked.switchView("wallets")
        select(data.wallet)
        var finder = TD.openFromHistory(testCase, screens, data.hash, 10000)
        var list = finder.list
        var rowOf = finder.row
        compare(part("typeText").text, data.type)
        compare(part("rightPerson").address, data.right)
        if (data.left !== undefined)
            compare(part("leftPerson").address, data.left)
        if (data.id !== undefined)
            compare(part("txIDText").text, data.id)
        compare(part("amountText").visible, data.amount !== "")
        if (data.amount !== "")
            verify(part("amountText").text.indexOf(data.amount + "<br>") === 0, part("amountText").text)
        if (!data.spam) {
            list.currentIndex = -1
            return
        }
        part("spamButton").clicked()
        confirmShown()
        confirmPopup().actionConfirm()
        tryVerify(function () { return rowOf() === null }, 10000, "the spam row hidden from the list")
        list.currentIndex = -1
        compare(tagOf(data.hash), "spam")
    }

    // A send another transaction of its nonce replaced, opened in the history panel and then in its
    // details: neither reads as a sending, and the fee reads 0 (it spent none); both themes.
    function test_replacedFromHistory() {
        verify(txFeeder.clear(KtTransactions))
        feedHistory()
        compare(txFeeder.fill(KtTransactions, [
            { walletType: KtInfo.WT_ethereum, hash: "FEED06", direction: KtInfo.TD_Sent, status: KtInfo.TS_Rejected, replaced: true,
              amount: "250000000000000000", fee: 21000, feePrice: 2000000000, time: 1700000800, from: eth, to: other }
        ]), 1)
        screens.unlocked.switchView("wallets")
        select(KtInfo.WT_ethereum)
        var finder = TD.openFromHistory(testCase, screens, "FEED06", 10000)
        var texts = []
        UT.find(finder.row(), function (c) {
            if (c.visible && c.text !== undefined)
                texts.push(String(c.text))
            return false
        })
        verify(texts.indexOf("NOT PAID") >= 0, JSON.stringify(texts))
        verify(texts.indexOf("SENT") < 0, JSON.stringify(texts))
        verify(texts.indexOf("0 ETH") >= 0, "the fee: " + JSON.stringify(texts))
        compare(part("typeText").text, "REPLACED / NOT PAID")
        verify(part("feeText").text.indexOf("0<br>") === 0, part("feeText").text)
        var themes = ["dark", "light"]
        for (var i = 0; i < themes.length; ++i) {
            verify(KtThemes.selectKey(themes[i]))
            tryVerify(function () { return part("typeIcon").status === Image.Ready }, 5000, "type icon drawn")
            UT.shot(testCase, screens.window, "txdetails-replaced-" + themes[i])
        }
        part("closeButton").clicked()
        tryCompare(popup(), "visible", false, 5000)
        for (i = 0; i < themes.length; ++i) {
            verify(KtThemes.selectKey(themes[i]))
            UT.shot(testCase, screens.window, "txlist-replaced-opened-" + themes[i])
        }
        verify(KtThemes.selectKey("dark"))
        finder.list.currentIndex = -1
    }

    // A second showing keeps nothing of the first.
    function test_secondShowing() {
        show(record({ "hasContract": true, "contract": "c0ffee", "transactionDirection": KtInfo.TD_Sent }))
        verify(popup().hasContract && popup().trxSent)
        part("closeButton").clicked()
        tryCompare(popup(), "visible", false, 5000)
        compare(popup().hasContract, false)
        compare(popup().trxSent, false)
        show(record({ "transactionDirection": KtInfo.TD_Received }))
        compare(popup().hasContract, false)
        compare(popup().trxSent, false)
        verify(!part("contractTitle").visible)
    }
}
