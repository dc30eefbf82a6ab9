import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "SendRoad.js" as SR

// Speeding up a pending send in the root window, with Ethereum's chain questions on the maker's
// backend (the fixture server), which hands them to the node as the demo's does, for a wallet of
// an account of the node that has sent nothing yet: the node's miner stopped, a send from the
// wallet card (the account's nonce 0) stays pending, its row offers the speed-up (the rocket) and
// the speed-up form shows its recipient as the send form does. Then each step of a send that asks
// the backend, its answer failing as a server fails: the generation (the nonce), the speed-up's
// details of the pending send and the broadcast each end in words that say what happened, never
// in the internal-error text: a server that answered with an error (404 or 500 with a page, not
// JSON) or one that could not be reached (the connection dropped, an answer cut short); after a
// broadcast, that the signed transaction was not sent, or that it is not known whether it was (then
// its row is listed at once, as not known to be sent, and no other failure lists one); a
// speed-up of a transaction the backend no longer knows, and a device whose answer to the signing
// does not read, each with its own words. The wallet card's send button opens the send form
// afterwards, empty, and nothing else. Last the speed-up itself at the
// backend's High level: the node keeps one transaction of that nonce, at the new price, mines it
// once its miner runs again, and the row, the replacement's, leaves pending and loses its offer
// within the status checks' rounds. Screenshots of the speed-up form and of a failure's alert in
// both themes.
//
// Then Litecoin against litecoind in regtest mode as the mempool (the backend serves the wallet's
// outputs and takes the broadcasts, which the test hands to the node): two sends pending at once,
// one at the node's least relay rate (the backend's Low, 1 litoshi a byte) and one at a high rate
// (its High, 100 a byte). Each one's speed-up form offers Low, Normal and High in order, Low at
// least the pending fee plus the node's incremental relay fee for the send's size; a fee one
// litoshi below Low is refused with words that name Low, before the password; at Low the node
// takes the replacement in the pending send's place, the other send still waiting beside it, and
// mines it once. Screenshots of the refusal in both themes.
TestCase {
    id: testCase
    name: "SpeedupRoad"
    when: windowShown

    readonly property string target: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    readonly property string answeredWords: "The server answered with an error. Please try again later, or check our server status page."
    readonly property string unreachableWords: "The server could not be reached. Please check your network connection or our server status page."
    readonly property string notSentWords: "The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check our server status page."
    readonly property string maybeSentWords: "The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet's transactions before you send again, and check your network connection or our server status page."
    readonly property string unknownWords: "The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed."
    readonly property string deviceWords: "The answer of your device could not be read, so nothing was sent. Please try again."
    property string sender: ""
    property var screens: null
    // The pending send: its hash ("0x" and lower-case hex), nonce and gas price (decimal).
    property string pendingHash: ""
    property int pendingNonce: -1
    property string pendingPrice: ""

    // Litecoin: the device's wallet (a key made here, no password) and its output script; another
    // key's address to pay; the node's two matured coinbase outputs that pay the wallet; the
    // pending sends by name ("low", "high": txid, fee and virtual size as the node has them).
    property string ltcWallet: ""
    property string ltcScript: ""
    property string ltcReceiver: ""
    property var ltcCoinbase: []
    property var ltcPending: ({})
    readonly property string ltcMiner: "raw(0014" + "11".repeat(20) + ")"

    Component { id: mainComponent; Main {} }

    function plainText(html) {
        return String(html).replace(/<[^>]*>/g, "")
    }

    // The wallet card's send button: the dialog it opens, once set up.
    function openFromCard() {
        Globals.selectWallet(KtInfo.WT_ethereum)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum, 5000)
        Globals.switchView("wallets")
        tryVerify(function () { return SR.card(testCase, screens, sender) !== null }, 20000, "the Ethereum wallet's card")
        SR.card(testCase, screens, sender).walletClicked("send")
        var dialog = SR.shown(testCase, "send2")
        tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the form set up")
        return dialog
    }

    // ---- Litecoin ----

    function randomHex(bytes) {
        var text = ""
        for (var i = 0; i < bytes; ++i)
            text += ("0" + Math.floor(Math.random() * 256).toString(16)).slice(-2)
        return text
    }

    // The node's answer to a litecoin-cli command line, as JSON.
    function nodeJson(command) {
        var answer = litecoin.cli(command)
        try {
            return JSON.parse(answer)
        } catch (e) {
            fail(command + ": " + answer)
        }
    }

    function litoshi(coins) {
        return Math.round(Number(coins) * 1e8)
    }

    // An amount of litoshi as the form writes it in LTC.
    function ltcText(units) {
        return (units / 1e8).toFixed(8).replace(/0+$/, "").replace(/\.$/, "")
    }

    // The node's pool: its transaction ids.
    function mempool() {
        return nodeJson("getrawmempool")
    }

    // A transaction the node takes from the backend's last Litecoin broadcast: its id, fee and
    // virtual size in the pool, and its output back to the wallet.
    function takeBroadcast() {
        var bodies = backend.bodies("LTC/sendTransaction")
        var hex = JSON.parse(bodies[bodies.length - 1]).hexStr
        var txid = litecoin.cli("sendrawtransaction " + hex)
        verify(/^[0-9a-f]{64}$/.test(txid), "the node takes it: " + txid)
        var entry = nodeJson("getmempoolentry " + txid)
        var change = null
        for (var out of nodeJson("decoderawtransaction " + hex).vout) {
            if (out.scriptPubKey.hex === ltcScript)
                change = { "txid": txid, "vout": out.n, "amount": litoshi(out.value) }
        }
        return { "txid": txid, "fee": litoshi(entry.fees.base), "vsize": entry.vsize, "change": change }
    }

    // The wallet's outputs as the backend answers: the confirmed ones, and with them those of its
    // waiting sends when a speed-up asks for the outputs the pool holds.
    function routeOutputs(confirmed, waiting) {
        var entry = function (o) { return { "address": ltcWallet, "txHash": o.txid, "vOut": o.vout, "amount": String(o.amount), "type": 16 } }
        backend.route("blockChain/LTC/getUnspent", 200, backend.envelope(JSON.stringify(confirmed.map(entry))))
        backend.route("blockChain/LTC/getUnspent", 200, backend.envelope(JSON.stringify(confirmed.concat(waiting).map(entry))),
                      "ignoreMempoolFilter")
    }

    // The wallet's Litecoin: a key made here on the device, two coinbase outputs of the node's that
    // pay it, matured; the backend serves their balance, outputs and transactions, an empty
    // history, and takes broadcasts.
    function setUpLitecoin() {
        verify(litecoin.installed(), "litecoind and litecoin-cli (Debian package litecoind)")
        compare(litecoin.cli("getblockcount"), "0", "litecoind started")
        // The device supports Litecoin (the suite's set-up) and holds a wallet of it.
        compare(emulator.run("savedtypes BitCoin1 Ethereum LiteCoi1"), "ok")
        var secret = randomHex(32)
        var other = randomHex(32)
        ltcWallet = emulator.run("wallet LiteCoi1 " + secret)
        verify(/^L/.test(ltcWallet), ltcWallet)
        var answers = ktTest.runOracle("bitcoin_family.js", ["keyhash ltc " + secret, "key ltc p2pkh " + other])
        compare(answers.length, 2)
        ltcScript = "76a914" + answers[0] + "88ac"
        ltcReceiver = answers[1].split(" ")[0]
        litecoin.cli("generatetodescriptor 2 \"raw(" + ltcScript + ")\"")
        litecoin.cli("generatetodescriptor 101 \"" + ltcMiner + "\"")
        var scan = nodeJson("scantxoutset start '[\"raw(" + ltcScript + ")\"]'")
        compare(scan.unspents.length, 2)
        var total = 0
        ltcCoinbase = scan.unspents.map(function (u) { return { "txid": u.txid, "vout": u.vout, "amount": litoshi(u.amount) } })
        for (var o of ltcCoinbase) {
            total += o.amount
            backend.route("blockChain/LTC/getRawTransaction", 200,
                          backend.envelope(JSON.stringify([{ "txHash": o.txid, "hexStr": litecoin.cli("getrawtransaction " + o.txid) }])), o.txid)
        }
        backend.route("blockChain/LTC/getBalances", 200, backend.envelope(JSON.stringify([
            { "address": ltcWallet, "totalBalance": String(total), "availableBalance": String(total) }])))
        backend.route("blockChain/LTC/getTransactions", 200, backend.envelope("[]"))
        backend.route("blockChain/LTC/sendTransaction", 200, backend.envelope("\"ok\""))
        routeOutputs(ltcCoinbase, [])
    }

    function initTestCase() {
        // The node's last account; Litecoin's wallet and node before the window opens.
        var started = SR.startOnBackend(testCase, 3, mainComponent, function () {
            backend.getRoute("rates/SupportedCrypto", 200, JSON.stringify({ "currencies": ["BTC", "ETH", "XRP", "XLM", "LTC"] }))
            // Ethereum's levels as recorded; Litecoin's 1, 2 and 100 litoshi a byte (per 1024 bytes).
            backend.route("rates/feeRecommendation", 200, backend.envelope(JSON.stringify([
                { "tag": "ETH", "fees": { "min": "1000000000", "avg": "2000000000", "max": "5000000000" } },
                { "tag": "LTC", "fees": { "min": "1024", "avg": "2048", "max": "102400" } }])))
            setUpLitecoin()
        })
        sender = started.sender
        screens = started.screens
        tryVerify(function () { return KtWallets.findAddress(KtInfo.WT_liteCoin, ltcWallet) >= 0 }, 60000, "the Litecoin wallet listed")
    }

    // Every route the node's again after each test, also after a failed row left one faulted, and
    // the device signing as an EVM wallet.
    function cleanup() {
        SR.forwardAll()
        emulator.run("signer evm")
    }

    function cleanupTestCase() {
        AppSettings.advancedMode = false
        emulator.run("savedtypes BitCoin1")
        emulator.run("signer evm")
        SR.stopOnBackend(testCase, screens)
    }

    // A send of 0.1 ETH at the backend's Normal level while the node mines nothing: broadcast, it
    // waits in the node's pool, and its row offers the speed-up. Its speed-up form shows the
    // recipient as the send form does, with "0x".
    function test_a_pendingSend() {
        var dialog = SR.openSendForm(testCase, screens, sender, target, "0.1")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        var sent = []
        tryVerify(function () { sent = SR.sentRows(sender); return sent.length === 1 }, 30000, "the send's row")
        pendingHash = "0x" + String(KtTransactions.dataFromRow(sent[0], "hash")).replace(/^0x/i, "").toLowerCase()
        var tx = SR.details(pendingHash)
        verify(tx !== null, "the node holds " + pendingHash)
        compare(tx.confirmations, "0", "not mined")
        compare(SR.status(pendingHash), "inMempool")
        pendingNonce = Number(tx.nonce)
        compare(pendingNonce, 0)
        pendingPrice = tx.gasPrice
        compare(pendingPrice, "2000000000", "the Normal level")
        tryVerify(function () { return KtTransactions.dataFromRow(SR.rowOf(pendingHash), "canSpeedup") === true }, 30000,
                  "the row offers the speed-up")
        compare(KtTransactions.dataFromRow(SR.rowOf(pendingHash), "status"), KtInfo.TS_Pending)

        var speedup = SR.openSpeedup(testCase, screens)
        compare(findChild(speedup, "toField").value.toLowerCase(), target.toLowerCase())
        SR.recipientShownWhole(testCase, speedup)
        DV.shotBothThemes(testCase, screens.window.contentItem, "speedup-form")
        speedup.actionCancel()
        tryVerify(function () { return !speedup.visible && !Globals.popupActive }, 10000, "the form closed")
    }

    // A backend's answer that fails as a server fails, at each step of a send that asks the
    // backend, and a device whose signature does not read: the alert says what happened, and the
    // next send opens the send form, empty.
    function test_b_serverFailures_data() {
        var page = "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>"
        var error = "<html><body><h1>500 Internal Server Error</h1></body></html>"
        var cut = backend.envelope(JSON.stringify([{ "from": "0x" + "ab".repeat(20), "nonce": "1" }]))
        var faults = [
            { "name": "404 with a page", "status": 404, "body": page, "fault": "", "answered": true },
            { "name": "500", "status": 500, "body": error, "fault": "", "answered": true },
            { "name": "not JSON", "status": 200, "body": "not JSON at all", "fault": "", "answered": true },
            { "name": "connection dropped", "status": 200, "body": "", "fault": "close", "answered": false },
            { "name": "cut", "status": 200, "body": cut, "fault": "cut", "answered": false }
        ]
        var steps = [
            { "name": "generation", "call": "getNonce", "answered": answeredWords, "unanswered": unreachableWords },
            { "name": "speed-up details", "call": "getTransactionDetails", "answered": answeredWords, "unanswered": unreachableWords },
            { "name": "broadcast", "call": "sendTransaction", "answered": notSentWords, "unanswered": maybeSentWords }
        ]
        var rows = []
        for (var step of steps) {
            for (var fault of faults)
                rows.push({ "tag": step.name + ", " + fault.name, "call": step.call, "status": fault.status, "body": fault.body,
                            "fault": fault.fault, "speedup": step.call === "getTransactionDetails",
                            "words": fault.answered ? step.answered : step.unanswered, "link": true,
                            "shot": (step.call === "getTransactionDetails" && fault.status === 404)
                                    || (step.call === "sendTransaction" && fault.fault === "close") })
        }
        rows.push({ "tag": "speed-up details, an unknown transaction", "call": "getTransactionDetails", "status": 200,
                    "body": backend.envelope("[]"), "fault": "", "speedup": true, "words": unknownWords, "link": false, "shot": true })
        rows.push({ "tag": "signing, the device's answer unreadable", "device": true, "speedup": false, "words": deviceWords,
                    "link": false, "shot": true })
        return rows
    }

    function test_b_serverFailures(data) {
        verify(pendingHash !== "", "the pending send of test_a")
        var rowsBefore = SR.sentRows(sender).map(SR.hashOfRow)
        var signings = Number(emulator.run("signings"))
        var broadcasts = backend.requests("ETH/sendTransaction")
        if (data.device)
            compare(emulator.run("signer unreadable"), "ok")
        else
            backend.faultRoute("blockChain/ETH/" + data.call, data.status, data.body, data.fault)
        var dialog = data.speedup ? SR.openSpeedup(testCase, screens) : SR.openSendForm(testCase, screens, sender, target, "0.01")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Error")
        compare(plainText(alert.bodyText), data.words)
        compare(alert.bodyText.indexOf("<a href=\"" + Globals.serviceStatusUrl + "\">") >= 0, data.link, alert.bodyText)
        // The device signs only what reaches the broadcast; the node got nothing of it.
        var signed = data.device || data.call === "sendTransaction"
        compare(Number(emulator.run("signings")), signings + (signed ? 1 : 0))
        compare(backend.requests("ETH/sendTransaction"), broadcasts + (data.call === "sendTransaction" ? 1 : 0))
        // A broadcast without an answer may be out there: listed at once, as not known to be sent.
        // Every other failure lists nothing.
        var added = SR.sentRows(sender).filter(function (r) { return !rowsBefore.includes(SR.hashOfRow(r)) })
        var maybeSent = data.words === maybeSentWords
        compare(added.length, maybeSent ? 1 : 0, "the rows of the failed send")
        if (maybeSent)
            compare(sendCourseOf(added[0]), "unanswered")
        if (data.shot)
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-failure-" + data.tag.replace(/[^a-z0-9]+/gi, "-"))
        if (data.device)
            compare(emulator.run("signer evm"), "ok")
        else
            SR.forward(data.call)
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone: " + UT.shownPopups())
        compare(Globals.popupQueue.length, 0, "nothing waits")

        // The next send: the send form, empty, and nothing of the failed one left.
        var next = openFromCard()
        compare(next.dialogType, PopupSend3.DialogType.Send)
        compare(findChild(next, "toField").value, "")
        compare(findChild(next, "amtField").value, "")
        next.actionCancel()
        tryVerify(function () { return !next.visible && !Globals.popupActive }, 10000, "the form closed")
        compare(Globals.popupQueue.length, 0, "nothing waits")
        // The pending send is as it was.
        compare(SR.details(pendingHash).confirmations, "0")
    }

    // The speed-up at the backend's High level (above the pending price): signed for the pending
    // nonce at the new price, broadcast, it replaces the pending send in the node's pool; once the
    // node mines again it is mined once, and the history shows one transaction, at the new price,
    // that leaves pending and loses the speed-up offer within the status checks' rounds.
    function test_c_speedup() {
        verify(pendingHash !== "", "the pending send of test_a")
        // The broadcasts of test_b that got no answer never reached the node: half an hour on, the
        // network has not known them for long enough, and they are not sent (nor offer a speed-up).
        verify(sendClock.moveOn(1900))
        UT.waitUntil(testCase, function () {
            return SR.sentRows(sender).every(function (r) { return sendCourseOf(r) !== "unanswered" })
        }, 60000, function () { return "the unanswered broadcasts not sent" })
        var dialog = SR.openSpeedup(testCase, screens)
        var normal = findChild(dialog, "vars").transactionCost.stringMultiplied
        Globals.moveSliderToPosition(2, "sendScreen")
        tryVerify(function () { return findChild(dialog, "vars").transactionCost.stringMultiplied !== normal }, 5000,
                  "the High level")
        var price = findChild(dialog, "vars").transactionCost.stringMultiplied
        verify(KtApplication.compare256(KtApplication.add256(Globals.zero.number, price),
                                        KtApplication.add256(Globals.zero.number, pendingPrice)) > 0,
               price + " above " + pendingPrice)
        var broadcasts = backend.requests("ETH/sendTransaction")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        compare(backend.requests("ETH/sendTransaction"), broadcasts + 1)
        alert.actionConfirm()

        // Waiting for the miner: the replacement under the pending nonce, the pending send gone.
        compare(SR.details(pendingHash), null, "the pending send replaced")
        compare(SR.status(pendingHash), "nonExistant")
        // One row of the send and its speed-up, beside the broadcasts of test_b that were not sent.
        var sent = []
        tryVerify(function () {
            sent = SR.sentRows(sender).filter(function (r) { return sendCourseOf(r) !== "notSent" })
            return sent.length === 1
        }, 30000, "one sent row")
        var replacement = "0x" + String(KtTransactions.dataFromRow(sent[0], "hash")).replace(/^0x/i, "").toLowerCase()
        verify(replacement !== pendingHash)
        var tx = SR.details(replacement)
        compare(tx.confirmations, "0")
        compare(Number(tx.nonce), pendingNonce)
        compare(tx.gasPrice, price)
        compare("0x" + tx.to, target.toLowerCase())
        compare(tx.value, "100000000000000000", "0.1 ether")

        // Mined, with the confirmations a finished send waits for.
        verify(SR.rpc("miner_start"))
        var receipt = null
        tryVerify(function () { receipt = SR.rpc("eth_getTransactionReceipt", JSON.stringify([replacement])); return receipt !== null },
                  10000, "the replacement mined")
        compare(parseInt(receipt.status, 16), 1)
        SR.rpc("evm_mine", JSON.stringify([{ "blocks": 5 }]))
        compare(parseInt(SR.rpc("eth_getTransactionCount", JSON.stringify(["0x" + sender, "latest"])), 16), pendingNonce + 1)
        var minedAt = Date.now()
        // Within two rounds of the status checks (15 s each) and the history they ask for.
        tryVerify(function () {
            var i = SR.rowOf(replacement)
            return i >= 0 && KtTransactions.dataFromRow(i, "status") === KtInfo.TS_Finished
                    && KtTransactions.dataFromRow(i, "canSpeedup") === false
        }, 45000, "the replacement finished, without the offer")
        console.log("finished " + (Date.now() - minedAt) + " ms after it was mined")
        sent = SR.sentRows(sender).filter(function (r) { return sendCourseOf(r) !== "notSent" })
        compare(sent.length, 1, "one transaction")
        compare(KtApplication.amountToString(KtTransactions.dataFromRow(sent[0], "feePrice"), 10), price)
        compare(SR.rowOf(pendingHash), -1)
        compare(SR.rocket(screens), null)
    }

    // The speed-up form of the Litecoin send's row, as its rocket opens it.
    function openLitecoinSpeedup(txid) {
        Globals.selectWallet(KtInfo.WT_liteCoin)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_liteCoin, 5000)
        Globals.switchView("wallets")
        var row = SR.rowOf(txid)
        verify(row >= 0 && KtTransactions.dataFromRow(row, "canSpeedup") === true, "the pending send offers the speed-up")
        var record = {}
        for (var role of ["hash", "from", "to", "transactionType", "transactionDirection", "fee", "feePrice", "amount"])
            record[role] = KtTransactions.dataFromRow(row, role)
        UT.ofType(screens.unlocked, "TransactionsList")._speedUp(record, false)
        var dialog = SR.shown(testCase, "send2")
        tryVerify(function () { return dialog.isWindowInitialized && dialog.init.isSpeedup }, 20000, "the speed-up set up")
        var calculator = findChild(dialog, "feeMapCalculator")
        tryVerify(function () { return calculator.hasUnspent && !calculator.low.isZero }, 20000, "the speed-up's levels")
        return dialog
    }

    // A Litecoin send of 1.25 LTC from the wallet card at a level of the slider (0 Low, 2 High),
    // broadcast and taken by the node.
    function sendLitecoin(level) {
        var dialog = SR.openDialog(testCase, screens, ltcWallet, ltcReceiver, "1.25", KtInfo.WT_liteCoin)
        Globals.moveSliderToPosition(level, "sendScreen")
        var calculator = findChild(dialog, "feeMapCalculator")
        var chosen = level === 0 ? calculator.low : calculator.high
        tryVerify(function () { return !chosen.isZero && findChild(dialog, "vars").transactionCost.stringMultiplied === chosen.stringMultiplied },
                  20000, "the level chosen")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone")
        return takeBroadcast()
    }

    // Two sends pending at once: one at the node's least relay rate (1 litoshi a virtual byte), one
    // at a high rate; both rows offer the speed-up.
    function test_d_litecoinPendingSends() {
        compare(emulator.run("signer bitcoin"), "ok")
        var network = nodeJson("getnetworkinfo")
        compare(litoshi(network.relayfee), 1000, "1 litoshi a virtual byte")
        compare(litoshi(network.incrementalfee), 1000, "1 litoshi a virtual byte")
        var low = sendLitecoin(0)
        verify(low.fee >= low.vsize && low.fee < low.vsize * 1.1, "at the least relay rate: " + JSON.stringify(low))
        // The next send spends the other output; the first one's change waits in the pool.
        var spent = ltcCoinbase.filter(function (o) { return litecoin.cli("gettxout " + o.txid + " " + o.vout + " true") === "" })
        compare(spent.length, 1)
        routeOutputs(ltcCoinbase.filter(function (o) { return o.txid !== spent[0].txid }), [low.change])
        var high = sendLitecoin(2)
        verify(high.fee > high.vsize * 95, "at the high rate: " + JSON.stringify(high))
        routeOutputs([], [low.change, high.change])
        ltcPending = { "low": low, "high": high }
        compare(mempool().sort(), [low.txid, high.txid].sort())
        tryVerify(function () {
            return [low.txid, high.txid].every(function (id) { var i = SR.rowOf(id); return i >= 0 && KtTransactions.dataFromRow(i, "canSpeedup") === true })
        }, 30000, "both rows offer the speed-up")
    }

    function test_e_litecoinSpeedups_data() {
        return [ { tag: "at the least relay rate", send: "low" }, { tag: "at a high rate", send: "high" } ]
    }

    // The speed-up's levels in order, Low the least replacement the node takes; a litoshi below Low
    // refused with words naming it, before the password; at Low the node takes it in the pending
    // send's place, the other pending send beside it, and mines it once.
    function test_e_litecoinSpeedups(data) {
        // Each test ends with the device signing as an EVM wallet (cleanup).
        compare(emulator.run("signer bitcoin"), "ok")
        var pending = ltcPending[data.send]
        verify(pending !== undefined, "the pending sends of test_d")
        // The other send of test_d while it waits.
        var waiting = mempool().filter(function (id) { return id !== pending.txid })
        var network = nodeJson("getnetworkinfo")
        var dialog = openLitecoinSpeedup(pending.txid)
        var calculator = findChild(dialog, "feeMapCalculator")
        var levels = [calculator.low, calculator.recommended, calculator.high].map(function (v) { return Number(v.stringMultiplied) })
        console.log("pending fee " + pending.fee + " for " + pending.vsize + " vbytes; Low, Normal, High " + levels)
        verify(levels[0] <= levels[1] && levels[1] <= levels[2], "in order: " + levels)
        var incremental = litoshi(network.incrementalfee) / 1000
        verify(levels[0] >= pending.fee + Math.ceil(incremental * pending.vsize),
               "Low " + levels[0] + " at least the pending fee " + pending.fee + " and the incremental relay fee for " + pending.vsize + " vbytes")

        // A litoshi below Low: refused with words, on the field and Send's tooltip.
        var words = "A speed-up must pay more than the transaction it replaces: enter at least " + ltcText(levels[0]) + " LTC."
        AppSettings.advancedMode = true
        findChild(dialog, "manualMode").checked = true
        var field = findChild(dialog, "transactionCostField")
        tryVerify(function () { return field.visible }, 5000, "the fee field")
        field.value = ltcText(levels[0] - 1)
        SR.settled(testCase, dialog)
        var signed = Number(emulator.run("signings"))
        var broadcasts = backend.requests("LTC/sendTransaction")
        SR.clickSend(testCase, dialog)
        compare(findChild(dialog, "sendButton").btnDisabledTooltip, words)
        verify(findChild(dialog, "sendButton").btnDisabled)
        compare(SR.errorOf(testCase, field), "Error: " + words)
        verify(!SR.popup("sendPassword").visible, "no password asked")
        if (data.send === "low")
            DV.shotBothThemes(testCase, screens.window.contentItem, "speedup-litecoin-below-low")

        // At Low (the slider's): the node takes it in the pending send's place.
        findChild(dialog, "manualMode").checked = false
        AppSettings.advancedMode = false
        Globals.moveSliderToPosition(0, "sendScreen")
        tryVerify(function () { return findChild(dialog, "vars").transactionCost.stringMultiplied === String(levels[0]) }, 10000, "Low chosen")
        SR.settled(testCase, dialog)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone")
        // Only this one was signed and broadcast.
        compare(Number(emulator.run("signings")), signed + 1)
        compare(backend.requests("LTC/sendTransaction"), broadcasts + 1)
        var replacement = takeBroadcast()
        compare(replacement.fee, levels[0], "paid Low")
        verify(replacement.fee - pending.fee >= Math.ceil(incremental * replacement.vsize), "the incremental relay fee paid")
        verify(replacement.fee * pending.vsize > pending.fee * replacement.vsize, "above the pending rate")
        compare(mempool().sort(), waiting.concat([replacement.txid]).sort(), "in the pending send's place, the other one waiting")

        // Mined once, alone; the replaced send is gone for good.
        var block = nodeJson("generateblock \"" + ltcMiner + "\" '[\"" + replacement.txid + "\"]'")
        verify(block.hash !== undefined, JSON.stringify(block))
        compare(nodeJson("getrawtransaction " + replacement.txid + " true").confirmations, 1)
        verify(litecoin.cli("getrawtransaction " + pending.txid).indexOf("No such") >= 0, "the replaced send is nowhere")
        compare(mempool(), waiting)
        // The wallet's outputs as the backend now answers them: the replacement's change
        // confirmed, the other send's waiting.
        routeOutputs([replacement.change], waiting.map(function (id) {
            return Object.values(ltcPending).filter(function (p) { return p.txid === id })[0].change
        }))
        tryVerify(function () { return SR.rowOf(replacement.txid) >= 0 }, 30000, "the replacement's row")
    }

    // What the list knows of a send's broadcast ("unanswered": not known whether it was sent).
    function sendCourseOf(row) {
        var info = KtTransactions.dataFromRow(row, "extraInfo")
        return info && typeof info.sendCourse === "string" ? info.sendCourse : ""
    }
}
