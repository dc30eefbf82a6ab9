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
// the backend, its answer failing as a server fails (404 with a page, 500, not JSON, cut short):
// the generation (the nonce), the speed-up's details of the pending send and the broadcast each
// end in the server's words, never in the internal-error text, and the wallet card's send button
// opens the send form afterwards, empty, and nothing else. Last the speed-up itself at the
// backend's High level: the node keeps one transaction of that nonce, at the new price, mines it
// once its miner runs again, and the row, the replacement's, leaves pending and loses its offer
// within the status checks' rounds. Screenshots of the speed-up form and of a failure's alert in
// both themes.
TestCase {
    id: testCase
    name: "SpeedupRoad"
    when: windowShown

    readonly property string target: "0x8ba1f109551bD432803012645Ac136ddd64DBA72"
    readonly property string serverWords: "The server could not be reached. Please check your network connection or our server status page."
    property string sender: ""
    property var screens: null
    // The pending send: its hash ("0x" and lower-case hex), nonce and gas price (decimal).
    property string pendingHash: ""
    property int pendingNonce: -1
    property string pendingPrice: ""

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

    function initTestCase() {
        // The node's last account.
        var started = SR.startOnBackend(testCase, 3, mainComponent)
        sender = started.sender
        screens = started.screens
    }

    // Every route the node's again after each test, also after a failed row left one faulted.
    function cleanup() {
        SR.forwardAll()
    }

    function cleanupTestCase() {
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
    // backend: the alert reads the server's words, and the next send opens the send form, empty.
    function test_b_serverFailures_data() {
        var page = "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>"
        var error = "<html><body><h1>500 Internal Server Error</h1></body></html>"
        var cut = backend.envelope(JSON.stringify([{ "from": "0x" + "ab".repeat(20), "nonce": "1" }]))
        var faults = [
            { "name": "404 with a page", "status": 404, "body": page, "fault": "" },
            { "name": "500", "status": 500, "body": error, "fault": "" },
            { "name": "not JSON", "status": 200, "body": "not JSON at all", "fault": "" },
            { "name": "cut", "status": 200, "body": cut, "fault": "cut" }
        ]
        var steps = [
            { "name": "generation", "call": "getNonce" },
            { "name": "speed-up details", "call": "getTransactionDetails" },
            { "name": "broadcast", "call": "sendTransaction" }
        ]
        var rows = []
        for (var step of steps) {
            for (var fault of faults)
                rows.push({ "tag": step.name + ", " + fault.name, "call": step.call, "status": fault.status, "body": fault.body,
                            "fault": fault.fault, "speedup": step.call === "getTransactionDetails",
                            "shot": step.call === "getTransactionDetails" && fault.status === 404 })
        }
        return rows
    }

    function test_b_serverFailures(data) {
        verify(pendingHash !== "", "the pending send of test_a")
        var signings = Number(emulator.run("signings"))
        var broadcasts = backend.requests("ETH/sendTransaction")
        backend.faultRoute("blockChain/ETH/" + data.call, data.status, data.body, data.fault)
        var dialog = data.speedup ? SR.openSpeedup(testCase, screens) : SR.openSendForm(testCase, screens, sender, target, "0.01")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Error")
        compare(plainText(alert.bodyText), serverWords)
        verify(alert.bodyText.indexOf("<a href=\"" + Globals.serviceStatusUrl + "\">") >= 0, alert.bodyText)
        // The device signs only what reaches the broadcast; the node got nothing of it.
        compare(Number(emulator.run("signings")), signings + (data.call === "sendTransaction" ? 1 : 0))
        compare(backend.requests("ETH/sendTransaction"), broadcasts + (data.call === "sendTransaction" ? 1 : 0))
        if (data.shot)
            DV.shotBothThemes(testCase, screens.window.contentItem, "speedup-server-failure")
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
        var sent = []
        tryVerify(function () { sent = SR.sentRows(sender); return sent.length === 1 }, 30000, "one sent row")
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
        sent = SR.sentRows(sender)
        compare(sent.length, 1, "one transaction")
        compare(KtApplication.amountToString(KtTransactions.dataFromRow(sent[0], "feePrice"), 10), price)
        compare(SR.rowOf(pendingHash), -1)
        compare(SR.rocket(screens), null)
    }
}
