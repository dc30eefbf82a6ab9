import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "SendRoad.js" as SR

// What each currency's list says of a token send and of an NFT send, both mined on the node: a
// wallet of the node's account 2 holds tokens of the node's ERC-20 contract (added as a token of the
// user's) and an NFT of a collection deployed for it; it sends 1.5 of the token and then the NFT
// through the send dialog, with the node mining, Ethereum's questions on the maker's backend (which
// hands them to the node). The token's list shows the 1.5 tokens; Ethereum's list (the side list, the
// transactions page and its export) shows no Ether amount for either send: the account paid only
// their fees in Ether.
TestCase {
    id: testCase
    name: "RowsPerCurrency"
    when: windowShown

    // Of the node's accounts, the one no other file of this folder sends from (the speed-up's is 3).
    readonly property int account: 2
    readonly property string payee: "0x4e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0c1d2e03"
    property string sender: ""
    property var screens: null
    property string collection: ""
    property int tokenType: -1

    Component { id: mainComponent; Main {} }

    function word(hex) { return String(hex).replace(/^0x/i, "").toLowerCase().padStart(64, "0") }

    // Before the wallet is made: 10 tokens from the contract's holder to the account, an NFT
    // collection whose token 0 is the account's.
    function prepare() {
        var accounts = SR.rpc("eth_accounts")
        var own = String(accounts[account])
        var sent = JSON.parse(chain.command(JSON.stringify({ "cmd": "send", "from": 0, "to": chain.erc20(),
            "data": "0xa9059cbb" + word(own) + word("8ac7230489e80000") })))
        compare(sent.status, 1, "the tokens given")
        var made = JSON.parse(chain.command(JSON.stringify({ "cmd": "erc721", "name": "Rows", "symbol": "ROW", "owners": [own] })))
        verify(made.ok, "the collection")
        collection = made.contract
        // The backend's token search knows the token, in a record signed with the test key.
        var contract = chain.erc20()
        var payload = ""
        for (var c of "Ethereum~ERC20~" + contract + "~18")
            payload += c.charCodeAt(0).toString(16).padStart(2, "0")
        var signed = ktTest.runOracle("token_sign.js", ["d54fc5d554c208dc767a109adffc67e8940fdba8a8dcac80cffe9031f9fa5741 " + payload])
        var signature = String(signed[0]).split(" ")[1]
        var length = function (hex) { return (hex.length / 2).toString(16).padStart(2, "0") }
        var blob = "a20058" + length(payload) + payload + "0158" + length(signature) + signature
        var record = { "contractAddress": contract, "name": "Rows Token", "shortName": "RTK", "decimals": 18, "type": 1, "signedBlob": blob }
        backend.route("blockChain/token/search", 200, JSON.stringify({ "errorCode": null, "responseBody": [record] }))
    }

    function initTestCase() {
        var started = SR.startOnBackend(testCase, account, mainComponent, prepare)
        sender = started.sender
        screens = started.screens
        // Mined as they come.
        SR.rpc("miner_start")
        compare(KtCurrencies.addCustomCurrency(KtInfo.WT_ethereum, KtInfo.CCT_Erc20, "Rows Token", "RTK", chain.erc20(), 18),
                KtInfo.EC_NO_ERROR)
        tryVerify(function () {
            for (var i = 0; i < KtCurrencies.rowCount(); ++i) {
                if (KtCurrencies.dataFromRow(i, "shortName") === "RTK")
                    tokenType = KtCurrencies.dataFromRow(i, "type")
            }
            return tokenType >= 0
        }, 20000, "the token's type")
        UT.waitUntil(testCase, function () {
            var row = KtWallets.findAddress(tokenType, sender)
            return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 60000, function () { return "the token's balance" })
    }

    // The files after this one see no token of this one's.
    function cleanupTestCase() {
        if (tokenType >= 0)
            KtCurrencies.removeCustomCurrency(tokenType)
        SR.stopOnBackend(testCase, screens)
    }

    // The transaction model's row of the hash under the wallet type; -1 without one.
    function rowOf(type, hash) {
        var bare = String(hash).replace(/^0x/i, "").toUpperCase()
        for (var i = 0; i < KtTransactions.rowCount(); ++i) {
            if (Number(KtTransactions.dataFromRow(i, "walletType")) === type
                    && String(KtTransactions.dataFromRow(i, "hash")).replace(/^0x/i, "").toUpperCase() === bare)
                return i
        }
        return -1
    }

    function digits(value) { return KtApplication.amountToString(value, 10) }

    // The currency's list, once it shows the hash as the node's history has it (its confirmations
    // counted), as the user sees it after choosing the currency: the row's amount and fee.
    function shownUnder(type, hash, anyRow) {
        Globals.selectWallet(type)
        tryCompare(Globals, "selectedWalletType", type, 5000)
        Globals.switchView("wallets")
        var i = -1
        UT.waitUntil(testCase, function () {
            i = rowOf(type, hash)
            return i >= 0 && (anyRow || digits(KtTransactions.dataFromRow(i, "confirmations")) !== "0")
        }, 60000, function () { return "the history's row of " + hash + " under " + type + ": " + i })
        return { "amount": digits(KtTransactions.dataFromRow(i, "amount")), "totalFee": digits(KtTransactions.dataFromRow(i, "totalFee")),
                 "amountFiat": digits(KtTransactions.dataFromRow(i, "amountFiat")), "type": KtTransactions.dataFromRow(i, "transactionType") }
    }

    // The texts of the side list's row of the hash.
    function sideTexts(hash) {
        var list = UT.withProperty(UT.ofType(screens.unlocked, "TransactionsList"), "cacheBuffer")
        var bare = String(hash).replace(/^0x/i, "").toUpperCase()
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var loader = UT.find(list.itemAtIndex(i), function (c) { return c.isExpanded !== undefined })
            var row = loader ? loader.item : null
            if (!row || !row.modelData || String(row.modelData.hash).toUpperCase() !== bare)
                continue
            var texts = []
            UT.find(row, function (c) {
                if (c.visible && c.text !== undefined && String(c.text) !== "")
                    texts.push(String(c.text))
                return false
            })
            return texts
        }
        return null
    }

    // The transactions page's export of the selected currency: its line of the hash, as fields.
    function exportedLine(hash) {
        Globals.switchView("transactions")
        var page = UT.ofType(screens.unlocked, "BigTransactionsList")
        tryVerify(function () { return page.visible }, 10000, "the transactions page")
        var builder = UT.find(page, function (c) { return c.missingTokenText !== undefined })
        var text = builder.text(["Type", "From", "To", "Amount", "Fee", "Time", "Transaction ID", "Memo", "Status", "a", "b", "c", "d", "e", "f", "g", "Tag"])
        var bare = String(hash).replace(/^0x/i, "").toUpperCase()
        var lines = text.split("\n")
        for (var line of lines) {
            var fields = line.slice(1, -1).split('","')
            if (fields.length === 17 && fields[6].replace(/^0x/i, "").toUpperCase() === bare)
                return fields
        }
        return lines
    }

    // The send dialog's steps from Send to the end: mined on the node. Its transaction.
    function sendAndMine(dialog) {
        var before = SR.sentCount(sender)
        tryVerify(function () { return !findChild(dialog, "sendButton").btnDisabled }, 30000, "Send enabled")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        SR.endOfSend(testCase)
        compare(SR.popup("alert").titleText, "Success", SR.popup("alert").bodyText)
        tryVerify(function () { return SR.sentCount(sender) === before + 1 }, 30000, "the node mined it")
        UT.dismissPopups(testCase)
        return SR.lastMined()
    }

    // 1.5 tokens: the token's list shows them; Ethereum's list, the side list and the export show
    // the transaction with no Ether moved (the call's value, 0) and its fee, which the node took.
    function test_a_tokenSend() {
        compare(emulator.run("auto 1"), "ok")
        var tx = sendAndMine(SR.openDialog(testCase, screens, sender, payee, "1.5", tokenType))
        compare(String(tx.to).toLowerCase(), chain.erc20().toLowerCase())
        compare(parseInt(tx.value, 16), 0, "no Ether sent")
        var token = shownUnder(tokenType, tx.hash, true)
        compare(token.amount, "1500000000000000000")
        var ether = shownUnder(KtInfo.WT_ethereum, tx.hash)
        compare(ether.amount, "0", "no Ether amount under Ethereum")
        compare(ether.amountFiat, "0")
        verify(ether.totalFee !== "0", "the fee it cost")
        var side = null
        tryVerify(function () { side = sideTexts(tx.hash); return side !== null }, 10000, "the side list's row")
        verify(side.indexOf("0 ETH") >= 0, JSON.stringify(side))
        verify(!side.some(function (t) { return t.indexOf("1.5") >= 0 || t.indexOf("1,5") >= 0 }), JSON.stringify(side))
        DV.shotBothThemes(testCase, screens.window.contentItem, "rows-token-send-under-ether")
        var fields = exportedLine(tx.hash)
        compare(fields.length, 17, JSON.stringify(fields))
        compare(fields[3], "0", "the export's Ether amount")
        verify(fields[4] !== "0" && fields[4] !== "", "the export's fee: " + fields[4])
    }

    // The account's NFT (token 0 of the collection) sent as the NFT popup sends it: Ethereum's list
    // names the NFT's id, the export the same, as no Ether amount.
    function test_b_nftSend() {
        compare(emulator.run("auto 1"), "ok")
        Globals.selectWallet(KtInfo.WT_ethereum)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum, 5000)
        Globals.popupGeneric("send2", { "query": { "reason": "NFT", "tokenId": "0", "contractAddress": collection, "nftname": "Row 0",
                                                   "walletName": "", "userData": "", "delegating": false, "sendAll": false, "nft": true,
                                                   "amount": "0" },
                                        "queryAddress": sender, "queryAmount": "1" })
        var dialog = SR.shown(testCase, "send2")
        tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the form set up")
        compare(dialog.dialogType, PopupSend3.DialogType.NFT)
        findChild(dialog, "toField").value = payee
        var tx = sendAndMine(dialog)
        compare(String(tx.to).toLowerCase(), collection.toLowerCase())
        var owner = JSON.parse(chain.command(JSON.stringify({ "cmd": "ownerOf", "contract": collection, "token": "0" })))
        compare(String(owner.owner).toLowerCase(), payee.toLowerCase(), "the NFT moved")
        var ether = shownUnder(KtInfo.WT_ethereum, tx.hash)
        compare(ether.type, KtInfo.TT_TransferFunction)
        var side = null
        tryVerify(function () { side = sideTexts(tx.hash); return side !== null }, 10000, "the side list's row")
        verify(side.some(function (t) { return t.indexOf("NFT") >= 0 }), JSON.stringify(side))
        verify(!side.some(function (t) { return /[0-9] ETH$/.test(t) && t !== "0 ETH" && t.indexOf("NFT") < 0 && t.indexOf("<") < 0 }), JSON.stringify(side))
        var fields = exportedLine(tx.hash)
        compare(fields.length, 17, JSON.stringify(fields))
        compare(fields[3], "NFT ID: 0x00", "the export's amount column names the NFT")
    }
}
