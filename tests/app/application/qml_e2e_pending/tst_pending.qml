import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../qml_e2e_send/SendRoad.js" as SR

// Sends while others of the account wait, with Ethereum's chain questions on the maker's backend
// (the fixture server, which hands them to the node as the demo's does) and the node's miner
// stopped, for a wallet of an account of the node that has sent nothing before:
// - sends made one after the other while the earlier ones wait each take the next nonce, at the
//   Normal and the High level, whether the backend's nonce counts the node's pool (also a waiting
//   transaction of another wallet of the account), its mined transactions only or answers zero;
//   once mined, every payee is paid;
// - a speed-up that the backend took but that never reached the miners while the send it
//   replaces is mined: through a status answer held, one failed and the good ones, the row becomes
//   the mined send (its id, its fee) within the rounds of the status checks, without the speed-up
//   offer, and never reads rejected;
// - a waiting send whose nonce another transaction of the account took in a block leaves pending
//   within two rounds, with words that say it was replaced and paid nothing, on the transactions
//   page too (screenshots in both themes);
// - with the backend's nonce counting mined transactions only: a broadcast whose answer is lost
//   after the backend handed it to the node is listed at once as not known to be sent, holds its
//   nonce for the next send and is shown waiting within a status round; an exchange offer that
//   expires while the device signs leaves no hold on the nonce the next send takes; a send the
//   backend took that never reached the node, once the network has not known it for long enough,
//   frees its nonce: the send behind it says it waits for it, the next one fills it, all mined.
TestCase {
    id: testCase
    name: "PendingRoad"
    when: windowShown

    // Payees that hold nothing before this file pays them.
    readonly property string first: "0x5b1c7d9e3f2a4b6c8d0e1f2a3b4c5d6e7f8a9b01"
    readonly property string second: "0x9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b3a2f1e02"
    // Of the node's accounts, the one no other file of this folder sends from.
    readonly property int account: 2
    property string sender: ""
    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        var started = SR.startOnBackend(testCase, account, mainComponent)
        sender = started.sender
        screens = started.screens
    }

    // Every route the node's again, the node's nonce counting its pool and its broadcasts reaching
    // it, its miner stopped with nothing waiting: also after a failed row.
    function cleanup() {
        emulator.run("hold 10 0")
        SR.forwardAll()
        chain.command(JSON.stringify({ "cmd": "nonceCounts", "pool": true }))
        chain.command(JSON.stringify({ "cmd": "broadcasts", "pass": true }))
        UT.dismissPopups(testCase)
        if (SR.pending(sender).length > 0) {
            SR.rpc("miner_start")
            tryVerify(function () { return SR.pending(sender).length === 0 }, 20000, "the pool mined")
        }
        verify(SR.rpc("miner_stop"))
    }

    function cleanupTestCase() {
        SR.stopOnBackend(testCase, screens)
    }

    KtValue { id: wei }

    SignalSpy { id: signedSpy; target: KtTransactions; signalName: "transactionGenerated" }

    // The node's balance of the address in wei, as decimal text.
    function balance(address) {
        wei.stringMultiplied = SR.rpc("eth_getBalance", JSON.stringify([address.toLowerCase(), "latest"]))
        return wei.stringMultiplied
    }

    function above(price, than) {
        return KtApplication.compare256(KtApplication.add256(Globals.zero.number, price),
                                        KtApplication.add256(Globals.zero.number, than)) > 0
    }

    // A send of 0.1 ETH to the address at the slider's level (1 Normal, 2 High), broadcast: its
    // hash, the one the node's pool gained, once its row shows.
    function sendAtLevel(to, level) {
        var pooled = pooledHashes()
        var dialog = SR.openSendForm(testCase, screens, sender, to, "0.1")
        SR.chooseLevel(testCase, dialog, level)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone: " + UT.shownPopups())
        var added = poolGained(pooled)
        compare(added.length, 1, "one transaction more in the pool")
        var hash = added[0].hash.toLowerCase()
        tryVerify(function () { return SR.rowOf(hash) >= 0 }, 30000, "the send's row")
        return hash
    }

    // The sender's transactions in the node's pool: those that can be mined and those queued
    // behind a nonce nothing holds.
    function pool() {
        var content = SR.rpc("txpool_content", "[]")
        var all = []
        for (var part of [content.pending || {}, content.queued || {}]) {
            var held = part["0x" + sender.toLowerCase()] || {}
            for (var nonce of Object.keys(held))
                all.push(held[nonce])
        }
        return all
    }

    // The sends of the sender the node's pool gained since the hashes were pooled, once there is one.
    function poolGained(pooled) {
        var added = []
        tryVerify(function () {
            added = pool().filter(function (tx) { return !pooled.includes(tx.hash.toLowerCase()) })
            return added.length > 0
        }, 10000, "the send in the node's pool")
        return added
    }

    function pooledHashes() {
        return pool().map(function (tx) { return tx.hash.toLowerCase() })
    }

    // The payee's balance in wei as a number of tenths of an ether (what these sends pay).
    function tenths(address) {
        return Math.round(Number(balance(address)) / 1e17)
    }

    // The nonce the node holds the waiting transaction under; -1 when it holds none of that hash.
    function pooledNonce(hash) {
        for (var tx of pool()) {
            if (tx.hash.toLowerCase() === hash)
                return parseInt(tx.nonce, 16)
        }
        return -1
    }

    // The backend's nonce of the sender as the node answers it now (its getNonce endpoint).
    function backendNonce() {
        var answer = JSON.parse(chain.backendCall("getNonce", JSON.stringify({ "address": "0x" + sender })))
        return parseInt(answer.responseBody[0].nonce, 10)
    }

    // Sends one after the other while the earlier ones wait, the backend's nonce as each row has
    // it: counting the node's pool as a careful backend does (the sends waiting there, and one of
    // another wallet of the account that the program never saw), its mined transactions only, or
    // zero. Each send takes the next nonce, at the Normal and the High level alike (a High send
    // that took a waiting nonce would replace that payment); mined, each payee has been paid.
    function test_a_sendsWhileOthersWait() {
        var start = SR.sentCount(sender)
        compare(balance(first), "0")
        compare(balance(second), "0")
        var sends = [
            { "nonces": "counting the pool", "to": first, "level": 1 },
            { "nonces": "counting mined transactions only", "to": second, "level": 1 },
            { "nonces": "counting mined transactions only", "to": first, "level": 2 },
            { "nonces": "zero", "to": second, "level": 2 },
            { "nonces": "counting the pool", "to": second, "level": 1 },
            { "nonces": "counting the pool", "to": first, "level": 1, "otherWallet": true }
        ]
        var hashes = []
        var next = start
        for (var i = 0; i < sends.length; ++i) {
            var s = sends[i]
            var row = "send " + i + " (" + s.nonces + ", level " + s.level + ")"
            if (s.otherWallet) {
                // Another wallet of the account sends 1 wei to itself: it waits in the pool, and
                // only the node knows of it.
                var signed = JSON.parse(chain.command(JSON.stringify({ "cmd": "sign", "from": account, "to": "0x" + sender,
                                                                       "value": "1", "nonce": next })))
                compare(SR.rpc("eth_sendRawTransaction", JSON.stringify([signed.raw])).toLowerCase(), signed.hash.toLowerCase())
                ++next
            }
            SR.forward("getNonce")
            chain.command(JSON.stringify({ "cmd": "nonceCounts", "pool": s.nonces === "counting the pool" }))
            // The node's answer is the road the row drives: the pool's count differs from the
            // mined one once anything waits.
            if (s.nonces !== "zero")
                compare(backendNonce(), s.nonces === "counting the pool" ? next : start, row + ": the backend's nonce")
            else
                backend.route("blockChain/ETH/getNonce", 200, backend.envelope(JSON.stringify([{ "from": "0x" + sender.toLowerCase(), "nonce": "0" }])), "")
            var asked = backend.requests("ETH/getNonce")
            var hash = sendAtLevel(s.to, s.level)
            verify(backend.requests("ETH/getNonce") > asked, "the backend asked for the nonce")
            compare(pooledNonce(hash), next, row)
            hashes.push(hash)
            ++next
        }
        compare(SR.pending(sender).length, next - start, "every send waits")
        for (var h of hashes)
            compare(KtTransactions.dataFromRow(SR.rowOf(h), "status"), KtInfo.TS_Pending)

        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.sentCount(sender) === next }, 20000, "all mined")
        SR.rpc("evm_mine", JSON.stringify([{ "blocks": 5 }]))
        compare(balance(first), "300000000000000000", "the first payee paid three times")
        compare(balance(second), "300000000000000000", "the second payee paid three times")
        for (var mined of hashes)
            compare(parseInt(SR.rpc("eth_getTransactionReceipt", JSON.stringify([mined])).status, 16), 1, mined)
        // Each row finishes as its own transaction.
        tryVerify(function () {
            return hashes.every(function (x) { var r = SR.rowOf(x); return r >= 0 && KtTransactions.dataFromRow(r, "status") === KtInfo.TS_Finished })
        }, 60000, "every row finished")
    }

    // A speed-up the backend takes but never passes on (the node never sees it), while the send it
    // replaces is mined: the status checks ask for the whole chain; a held answer, then a failed
    // one change nothing; the good answers (the original in a block, the speed-up unknown) make the
    // row the original's, with its fee, no speed-up offer, and it never reads rejected.
    function test_b_speedupThatNeverReachedTheMiners() {
        var original = sendAtLevel(first, 1)
        var nonce = pooledNonce(original)
        verify(nonce >= 0, "the send waits")
        var originalPrice = SR.details(original).gasPrice
        tryVerify(function () { return KtTransactions.dataFromRow(SR.rowOf(original), "canSpeedup") === true }, 30000, "the offer")

        compare(JSON.parse(chain.command(JSON.stringify({ "cmd": "broadcasts", "pass": false }))).pass, false)
        var dialog = SR.openSpeedup(testCase, screens)
        var price = SR.chooseLevel(testCase, dialog, 2)
        verify(above(price, originalPrice), price + " above " + originalPrice)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        var dropped = JSON.parse(chain.command(JSON.stringify({ "cmd": "broadcasts", "pass": true }))).dropped
        verify(dropped.length >= 1, "the backend took the speed-up")
        var speedup = dropped[dropped.length - 1].toLowerCase()
        tryVerify(function () { return SR.rowOf(speedup) >= 0 }, 30000, "the row shows the speed-up")
        compare(SR.rowOf(original), -1)
        compare(SR.status(speedup), "nonExistant", "the node never saw it")
        compare(pooledNonce(original), nonce, "the original still waits")

        // Rejected never: watched for the rest of the test.
        var rejected = []
        var watch = function () {
            for (var i = 0; i < KtTransactions.rowCount(); ++i) {
                var h = SR.hashOfRow(i)
                if ((h === original || h === speedup) && KtTransactions.dataFromRow(i, "status") === KtInfo.TS_Rejected)
                    rejected.push(h)
            }
        }
        // The original mined. Only the status checks tell of it: the history fails meanwhile.
        var page = "<html><body>Internal error</body></html>"
        backend.faultRoute("blockChain/ETH/getTransactions", 500, page, "")
        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.rpc("eth_getTransactionReceipt", JSON.stringify([original])) !== null }, 20000, "mined")
        SR.rpc("evm_mine", JSON.stringify([{ "blocks": 5 }]))
        verify(SR.rpc("miner_stop"))

        // Not yet come: a status answer held, which changes nothing while it is.
        var asked = backend.requests("ETH/getTransactionStatus")
        backend.heldRoute("blockChain/ETH/getTransactionStatus", 500, page, "")
        UT.waitUntil(testCase, function () { watch(); return backend.requests("ETH/getTransactionStatus") > asked }, 40000,
                     function () { return "a status question" })
        wait(2000)
        watch()
        verify(SR.rowOf(speedup) >= 0, "held: the row as it was")
        // Failed: the held one, then the next round's, answered as a server's failure.
        backend.faultRoute("blockChain/ETH/getTransactionStatus", 500, page, "")
        asked = backend.requests("ETH/getTransactionStatus")
        backend.release()
        UT.waitUntil(testCase, function () { watch(); return backend.requests("ETH/getTransactionStatus") > asked }, 40000,
                     function () { return "a status question after the failed one" })
        wait(2000)
        watch()
        verify(SR.rowOf(speedup) >= 0, "failed: the row as it was")
        compare(KtTransactions.dataFromRow(SR.rowOf(speedup), "allHashes").length, 2, "the chain")

        // The good answers (the original in a block, the speed-up unknown to the node): within
        // two rounds the row is the original's, with its fee and without the offer, and finished
        // once the history brings its confirmations.
        var answered = Date.now()
        SR.forward("getTransactionStatus")
        UT.waitUntil(testCase, function () { watch(); return SR.rowOf(original) >= 0 }, 40000,
                     function () { return "the original's row: " + JSON.stringify(SR.sentRows(sender).map(SR.hashOfRow)) })
        console.log("the original's row " + (Date.now() - answered) + " ms after the good answers came")
        compare(SR.rowOf(speedup), -1, "the speed-up left the list")
        compare(KtTransactions.dataFromRow(SR.rowOf(original), "canSpeedup"), false)
        SR.forward("getTransactions")
        UT.waitUntil(testCase, function () {
            watch()
            var r = SR.rowOf(original)
            return r >= 0 && KtTransactions.dataFromRow(r, "status") === KtInfo.TS_Finished
        }, 60000, function () { return "the original finished: " + KtTransactions.dataFromRow(SR.rowOf(original), "status") })
        var row = SR.rowOf(original)
        compare(SR.rowOf(speedup), -1, "the speed-up left the list")
        compare(KtTransactions.dataFromRow(row, "canSpeedup"), false)
        compare(KtApplication.amountToString(KtTransactions.dataFromRow(row, "feePrice"), 10), originalPrice, "the original's fee")
        compare(KtTransactions.dataFromRow(row, "allHashes").length, 1)
        compare(SR.rocket(screens), null)
        // A refresh of the history keeps it so.
        KtTransactions.updateTransactionList()
        wait(3000)
        watch()
        compare(SR.rowOf(speedup), -1)
        compare(KtTransactions.dataFromRow(SR.rowOf(original), "status"), KtInfo.TS_Finished)
        compare(rejected, [], "never rejected")
    }

    // A waiting send whose nonce another transaction of the account took (signed elsewhere with
    // the same key, at a higher price): mined, it replaced the send, which leaves pending within
    // two rounds of the status checks, without the offer, in words that say so, on the
    // transactions page as well.
    function test_c_nonceTakenByAnotherTransaction() {
        var waiting = sendAtLevel(second, 1)
        var nonce = pooledNonce(waiting)
        verify(nonce >= 0)
        var price = String(Number(SR.details(waiting).gasPrice) * 3)
        var signed = JSON.parse(chain.command(JSON.stringify({ "cmd": "sign", "from": account, "to": first, "value": "1",
                                                               "nonce": nonce, "gasLimit": 21000, "gasPrice": price })))
        verify(signed.ok, JSON.stringify(signed))
        compare(SR.rpc("eth_sendRawTransaction", JSON.stringify([signed.raw])).toLowerCase(), signed.hash.toLowerCase())
        compare(pooledNonce(waiting), -1, "replaced in the pool")
        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.rpc("eth_getTransactionReceipt", JSON.stringify([signed.hash])) !== null }, 20000, "mined")
        SR.rpc("evm_mine", JSON.stringify([{ "blocks": 5 }]))
        var mined = Date.now()
        UT.waitUntil(testCase, function () {
            var r = SR.rowOf(waiting)
            return r >= 0 && KtTransactions.dataFromRow(r, "status") === KtInfo.TS_Rejected
        }, 45000, function () { return "the replaced send rejected: " + KtTransactions.dataFromRow(SR.rowOf(waiting), "status") })
        console.log("replaced " + (Date.now() - mined) + " ms after the other was mined")
        var row = SR.rowOf(waiting)
        compare(KtTransactions.dataFromRow(row, "canSpeedup"), false)
        compare(KtTransactions.dataFromRow(row, "extraInfo").replaced, true)
        compare(SR.rocket(screens), null)
        DV.shotBothThemes(testCase, screens.window.contentItem, "pending-replaced-side-list")

        // The transactions page: the row's words.
        Globals.selectWallet(KtInfo.WT_ethereum)
        Globals.switchView("transactions")
        var words = null
        UT.waitUntil(testCase, function () {
            words = UT.find(screens.unlocked, function (child) {
                return child.visible === true && child.objectName === "t2" && String(child.text) === "REPLACED<br>NOT PAID"
            })
            return words !== null
        }, 30000, function () { return "the replaced row's words" })
        DV.shotBothThemes(testCase, screens.window.contentItem, "pending-replaced-row")
        Globals.switchView("wallets")
    }

    // The backend hands the broadcast to the node, and the connection drops before its answer
    // comes back: the program cannot tell whether it was sent. Its row is there at once, saying
    // so, and its nonce is held: the next send takes the one after it. Within a status round the
    // row is a waiting send like any; mined, each payee was paid exactly once.
    function test_d_broadcastWhoseAnswerWasLost() {
        compare(JSON.parse(chain.command(JSON.stringify({ "cmd": "nonceCounts", "pool": false }))).counts, "latest")
        var paidFirst = tenths(first), paidSecond = tenths(second)
        var start = SR.sentCount(sender)
        var pooled = pooledHashes()
        backend.forward("blockChain/ETH/sendTransaction", chain.backendUrl("sendTransaction"), "close")
        var dialog = SR.openSendForm(testCase, screens, sender, first, "0.1")
        SR.chooseLevel(testCase, dialog, 1)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        verify(String(alert.bodyText).indexOf("it is not known whether the signed transaction was sent") >= 0, alert.bodyText)
        var lost = poolGained(pooled)
        compare(lost.length, 1, "the node got it")
        var hash = lost[0].hash.toLowerCase()
        compare(pooledNonce(hash), start)
        // Listed at once, as not known to be sent.
        var row = SR.rowOf(hash)
        verify(row >= 0, "the row at the answer")
        compare(KtTransactions.dataFromRow(row, "status"), KtInfo.TS_Pending)
        compare(sendCourseOf(row), "unanswered")
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone: " + UT.shownPopups())

        // A status round finds it in the node's pool: a waiting send like any.
        SR.forward("sendTransaction")
        UT.waitUntil(testCase, function () { var r = SR.rowOf(hash); return r >= 0 && sendCourseOf(r) === "" }, 45000,
                     function () { return "the row known to be sent: " + sendCourseOf(SR.rowOf(hash)) })
        compare(KtTransactions.dataFromRow(SR.rowOf(hash), "status"), KtInfo.TS_Pending)

        // The next send takes the nonce after it, though the backend counts mined ones only.
        var next = sendAtLevel(second, 1)
        compare(pooledNonce(next), start + 1, "the second send behind the first")
        compare(pooledNonce(hash), start, "the first still waits")
        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.sentCount(sender) === start + 2 }, 20000, "both mined")
        compare(tenths(first) - paidFirst, 1, "the first payee paid once")
        compare(tenths(second) - paidSecond, 1, "the second payee paid once")
    }

    // An exchange offer that expires while the device signs: the form drops the signed
    // transaction. Nothing of it holds the nonce: the next send takes the one the backend counts,
    // and it is mined.
    function test_e_offerExpiredAtTheDevice() {
        compare(JSON.parse(chain.command(JSON.stringify({ "cmd": "nonceCounts", "pool": false }))).counts, "latest")
        var start = SR.sentCount(sender)
        compare(SR.pending(sender).length, 0)
        var rowsBefore = SR.sentRows(sender).map(SR.hashOfRow)
        // The device holds its signature until the offer has run out.
        compare(emulator.run("hold 10 60000"), "ok")
        compare(emulator.run("log clear"), "ok")
        var dialog = SR.openSendForm(testCase, screens, sender, first, "0.1")
        SR.chooseLevel(testCase, dialog, 1)
        var button = findChild(dialog, "sendButton")
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        UT.waitUntil(testCase, function () { return emulator.run("log").split(",").indexOf("10") >= 0 }, 30000,
                     function () { return "the device asked to sign: " + emulator.run("log") })
        button.trx_5_exchangeValidUntil = new Date(Date.now() - 1000).toISOString()
        signedSpy.clear()
        compare(emulator.run("hold 10 0"), "ok")
        compare(emulator.run("release 10"), "1", "the held signature answered")
        signedSpy.wait(20000)
        compare(Number(signedSpy.signalArguments[0][0]), KtInfo.EC_NO_ERROR, "signed")
        // The details popup's own end at the offer's expiry: it goes, and the form with it.
        var details = Globals.popups["sendDetails"]
        var closed = details.closeCallback
        details.hide(function () { if (closed) closed() }, true)
        tryVerify(function () { return !dialog.visible }, 10000, "the form gone")
        compare(pool().length, 0, "nothing sent")
        compare(SR.sentRows(sender).map(SR.hashOfRow).filter(function (h) { return !rowsBefore.includes(h) }), [], "no row of it")
        UT.dismissPopups(testCase)
        tryVerify(function () { return !Globals.popupActive }, 10000, "the form gone: " + UT.shownPopups())

        var hash = sendAtLevel(second, 1)
        compare(pooledNonce(hash), start, "the nonce the backend counts")
        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.sentCount(sender) === start + 1 }, 20000, "mined")
        compare(parseInt(SR.rpc("eth_getTransactionReceipt", JSON.stringify([hash])).status, 16), 1)
    }

    // A send the backend took that never reached the node, and a second one behind it. Once the
    // network has not known the first for long enough it is not sent, its nonce free: the second
    // says it waits for that nonce, the next send takes it, and the two are mined.
    function test_f_droppedSendFollowedByTwo() {
        compare(JSON.parse(chain.command(JSON.stringify({ "cmd": "nonceCounts", "pool": false }))).counts, "latest")
        var start = SR.sentCount(sender)
        compare(JSON.parse(chain.command(JSON.stringify({ "cmd": "broadcasts", "pass": false }))).pass, false)
        var dialog = SR.openSendForm(testCase, screens, sender, first, "0.1")
        SR.chooseLevel(testCase, dialog, 1)
        SR.clickSend(testCase, dialog)
        SR.givePassword(testCase)
        var alert = SR.endOfSend(testCase)
        compare(alert.titleText, "Success", alert.bodyText)
        alert.actionConfirm()
        tryVerify(function () { return !alert.visible && !Globals.popupActive }, 10000, "the alert gone: " + UT.shownPopups())
        var taken = JSON.parse(chain.command(JSON.stringify({ "cmd": "broadcasts", "pass": true }))).dropped
        var dropped = taken[taken.length - 1].toLowerCase()
        tryVerify(function () { return SR.rowOf(dropped) >= 0 }, 30000, "the dropped send's row")
        var behind = sendAtLevel(second, 1)
        compare(pooledNonce(behind), start + 1, "behind the dropped one")

        // Half an hour on: the network has not known it all that time.
        verify(sendClock.moveOn(1900))
        UT.waitUntil(testCase, function () {
            var r = SR.rowOf(dropped)
            return r >= 0 && KtTransactions.dataFromRow(r, "status") === KtInfo.TS_Rejected && sendCourseOf(r) === "notSent"
        }, 60000, function () { return "the dropped send not sent: " + KtTransactions.dataFromRow(SR.rowOf(dropped), "status") })
        UT.waitUntil(testCase, function () {
            return KtTransactions.dataFromRow(SR.rowOf(behind), "extraInfo").waitsForNonce === start
        }, 30000, function () { return "the send behind waits: " + JSON.stringify(KtTransactions.dataFromRow(SR.rowOf(behind), "extraInfo")) })
        compare(KtTransactions.dataFromRow(SR.rowOf(behind), "status"), KtInfo.TS_Pending)
        // The transactions page: the words of the send not sent.
        Globals.selectWallet(KtInfo.WT_ethereum)
        Globals.switchView("transactions")
        UT.waitUntil(testCase, function () {
            return UT.find(screens.unlocked, function (child) {
                return child.visible === true && child.objectName === "t2" && String(child.text) === "NOT SENT<br>NOT PAID"
            }) !== null
        }, 30000, function () { return "the words of the send not sent" })
        DV.shotBothThemes(testCase, screens.window.contentItem, "pending-not-sent-row")
        Globals.switchView("wallets")

        var filler = sendAtLevel(second, 1)
        compare(pooledNonce(filler), start, "the next send fills the gap")
        tryVerify(function () { return KtTransactions.dataFromRow(SR.rowOf(behind), "extraInfo").waitsForNonce === -1 }, 30000,
                  "the send behind waits no more")
        verify(SR.rpc("miner_start"))
        tryVerify(function () { return SR.sentCount(sender) === start + 2 }, 20000, "both mined")
        compare(SR.rpc("eth_getTransactionReceipt", JSON.stringify([dropped])), null, "the dropped one never")
    }

    function sendCourseOf(row) {
        var info = KtTransactions.dataFromRow(row, "extraInfo")
        return info && typeof info.sendCourse === "string" ? info.sendCourse : ""
    }
}
