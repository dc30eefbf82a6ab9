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
// broadcast, that the signed transaction was not sent, or that it is not known whether it was; a
// speed-up of a transaction the backend no longer knows, and a device whose answer to the signing
// does not read, each with its own words. The wallet card's send button opens the send form
// afterwards, empty, and nothing else. Last the speed-up itself at the
// backend's High level: the node keeps one transaction of that nonce, at the new price, mines it
// once its miner runs again, and the row, the replacement's, leaves pending and loses its offer
// within the status checks' rounds. Screenshots of the speed-up form and of a failure's alert in
// both themes.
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
    // The calls of Ethereum's wallet the backend hands to the node.
    readonly property var calls: ["getBalances", "getNonce", "getTransactionStatus", "getTransactions", "getTransactionDetails",
        "sendTransaction"]
    property string sender: ""
    property var screens: null
    // The pending send: its hash ("0x" and lower-case hex), nonce and gas price (decimal).
    property string pendingHash: ""
    property int pendingNonce: -1
    property string pendingPrice: ""

    Component { id: mainComponent; Main {} }

    // The backend's record of a transaction as the node's endpoint answers it (also while it
    // waits for the stopped miner), null for one it does not know.
    function details(hash) {
        var answer = JSON.parse(chain.backendCall("getTransactionDetails", JSON.stringify({ "txHash": hash })))
        return answer.responseBody.length > 0 ? answer.responseBody[0] : null
    }

    function status(hash) {
        var answer = JSON.parse(chain.backendCall("getTransactionStatus", JSON.stringify({ "txHash": hash })))
        return answer.responseBody[0].txStatus
    }

    function plainText(html) {
        return String(html).replace(/<[^>]*>/g, "")
    }

    function forward(call) {
        backend.forward("blockChain/ETH/" + call, chain.backendUrl(call))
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

    // The send form, filled, ready to send.
    function openForm(amount) {
        var dialog = SR.openDialog(testCase, screens, sender, target, amount)
        compare(dialog.dialogType, PopupSend3.DialogType.Send)
        tryVerify(function () { return !findChild(dialog, "sendButton").btnDisabled }, 30000, "Send enabled")
        return dialog
    }

    // The rocket of the pending send's row in the currency page's history.
    function rocket() {
        return UT.find(screens.unlocked, function (child) {
            return child.visible === true && String(child.source).indexOf("image://icons/raketa") === 0
        })
    }

    // The speed-up form of the pending send, opened from its row's rocket.
    function openSpeedup() {
        Globals.selectWallet(KtInfo.WT_ethereum)
        Globals.switchView("wallets")
        tryVerify(function () { return rocket() !== null && !Globals.popupActive && Globals.allowAnyKtButtons }, 60000,
                  "the pending send's rocket")
        UT.click(testCase, rocket())
        var dialog = SR.shown(testCase, "send2")
        tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the speed-up form set up")
        compare(dialog.dialogType, PopupSend3.DialogType.Speedup)
        tryVerify(function () { return !findChild(dialog, "sendButton").btnDisabled }, 30000, "Speed up enabled")
        return dialog
    }

    // The row of a hash in the transaction model (the list the history shows); -1 without one.
    function rowOf(hash) {
        var bare = String(hash).replace(/^0x/i, "").toUpperCase()
        for (var i = 0; i < KtTransactions.rowCount(); ++i) {
            if (String(KtTransactions.dataFromRow(i, "hash")).replace(/^0x/i, "").toUpperCase() === bare)
                return i
        }
        return -1
    }

    // The rows of the wallet's sends (other wallets of the device may have sent before).
    function sentRows() {
        var found = []
        for (var i = 0; i < KtTransactions.rowCount(); ++i) {
            var from = String(KtTransactions.dataFromRow(i, "from")).replace(/^0x/i, "").toLowerCase()
            if (KtTransactions.dataFromRow(i, "transactionDirection") === KtInfo.TD_Sent && from === sender.toLowerCase())
                found.push(i)
        }
        return found
    }

    // The device's Ethereum wallets with what they hold, for a failure's message.
    function etherWallets() {
        var found = []
        for (var i = 0; i < KtWallets.rowCount(); ++i) {
            if (KtWallets.dataFromRow(i, "walletType") === KtInfo.WT_ethereum)
                found.push(String(KtWallets.dataFromRow(i, "publicAddress")) + " "
                           + KtApplication.amountToString(KtWallets.dataFromRow(i, "availableAmount"), 10))
        }
        return found
    }

    function initTestCase() {
        verify(chain.useBackend(true), "Ethereum on the backend")
        for (var call of calls)
            forward(call)
        for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch", "feeRecommendation"])
            verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
        AppSettings.animationSpeedMultiplier = 0
        // The node's last account: no transaction of its own yet.
        sender = emulator.run("wallet Ethereum " + chain.accountKey(3))
        verify(/^[0-9a-fA-F]{40}$/.test(sender), sender)
        compare(emulator.run("signer evm"), "ok")
        compare(emulator.run("pin 1234"), "ok")
        compare(emulator.run("auto 1"), "ok")
        verify(SR.rpc("miner_stop"))
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "1234")
        UT.dismissPopups(testCase)
        UT.waitUntil(testCase, function () {
            var row = KtWallets.findAddress(KtInfo.WT_ethereum, sender)
            return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
        }, 60000, function () { return "the wallet's ether from the node: " + JSON.stringify(etherWallets()) })
        compare(parseInt(SR.rpc("eth_getTransactionCount", JSON.stringify(["0x" + sender, "latest"])), 16), 0)
        tryVerify(function () { return !KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum) }, 60000, "the backend's fee levels")
    }

    // Every route the node's again after each test, also after a failed row left one faulted, and
    // the device signing as an EVM wallet.
    function cleanup() {
        for (var call of calls)
            forward(call)
        emulator.run("signer evm")
    }

    function cleanupTestCase() {
        SR.rpc("miner_start")
        chain.useBackend(false)
        emulator.run("auto -1")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // A send of 0.1 ETH at the backend's Normal level while the node mines nothing: broadcast, it
    // waits in the node's pool, and its row offers the speed-up. Its speed-up form shows the
    // recipient as the send form does, with "0x".
    function test_a_pendingSend() {
        var dialog = openForm("0.1")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        var sent = []
        tryVerify(function () { sent = sentRows(); return sent.length === 1 }, 30000, "the send's row")
        pendingHash = "0x" + String(KtTransactions.dataFromRow(sent[0], "hash")).replace(/^0x/i, "").toLowerCase()
        var tx = details(pendingHash)
        verify(tx !== null, "the node holds " + pendingHash)
        compare(tx.confirmations, "0", "not mined")
        compare(status(pendingHash), "inMempool")
        pendingNonce = Number(tx.nonce)
        compare(pendingNonce, 0)
        pendingPrice = tx.gasPrice
        compare(pendingPrice, "2000000000", "the Normal level")
        tryVerify(function () { return KtTransactions.dataFromRow(rowOf(pendingHash), "canSpeedup") === true }, 30000,
                  "the row offers the speed-up")
        compare(KtTransactions.dataFromRow(rowOf(pendingHash), "status"), KtInfo.TS_Pending)

        var speedup = openSpeedup()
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
        var signings = Number(emulator.run("signings"))
        var broadcasts = backend.requests("ETH/sendTransaction")
        if (data.device)
            compare(emulator.run("signer unreadable"), "ok")
        else
            backend.faultRoute("blockChain/ETH/" + data.call, data.status, data.body, data.fault)
        var dialog = data.speedup ? openSpeedup() : openForm("0.01")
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
        if (data.shot)
            DV.shotBothThemes(testCase, screens.window.contentItem, "send-failure-" + data.tag.replace(/[^a-z0-9]+/gi, "-"))
        if (data.device)
            compare(emulator.run("signer evm"), "ok")
        else
            forward(data.call)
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
        compare(details(pendingHash).confirmations, "0")
    }

    // The speed-up at the backend's High level (above the pending price): signed for the pending
    // nonce at the new price, broadcast, it replaces the pending send in the node's pool; once the
    // node mines again it is mined once, and the history shows one transaction, at the new price,
    // that leaves pending and loses the speed-up offer within the status checks' rounds.
    function test_c_speedup() {
        verify(pendingHash !== "", "the pending send of test_a")
        var dialog = openSpeedup()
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
        compare(details(pendingHash), null, "the pending send replaced")
        compare(status(pendingHash), "nonExistant")
        var sent = []
        tryVerify(function () { sent = sentRows(); return sent.length === 1 }, 30000, "one sent row")
        var replacement = "0x" + String(KtTransactions.dataFromRow(sent[0], "hash")).replace(/^0x/i, "").toLowerCase()
        verify(replacement !== pendingHash)
        var tx = details(replacement)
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
            var i = rowOf(replacement)
            return i >= 0 && KtTransactions.dataFromRow(i, "status") === KtInfo.TS_Finished
                    && KtTransactions.dataFromRow(i, "canSpeedup") === false
        }, 45000, "the replacement finished, without the offer")
        console.log("finished " + (Date.now() - minedAt) + " ms after it was mined")
        sent = sentRows()
        compare(sent.length, 1, "one transaction")
        compare(KtApplication.amountToString(KtTransactions.dataFromRow(sent[0], "feePrice"), 10), price)
        compare(rowOf(pendingHash), -1)
        compare(rocket(), null)
    }
}
