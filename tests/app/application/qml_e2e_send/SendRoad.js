// What the send road's test files share: the node's answers, the Ethereum wallet's card and its send
// dialog, the steps a user takes from Send to the end of the send. Included by the files of this
// folder and of qml_e2e_pending (which runs over this folder's set-up), whose context has the node
// (`chain`) and which import UnlockedTesting.js as UT and
// DataViewTesting.js as DV; every function that waits takes the test case.

// The calls of Ethereum's wallet that the backend hands to the node.
var backendCalls = ["getBalances", "getNonce", "getTransactionStatus", "getTransactions", "getTransactionDetails", "sendTransaction"]

// The backend's call handed to the node again.
function forward(call) {
    backend.forward("blockChain/ETH/" + call, chain.backendUrl(call))
}

// Every call handed to the node again, also after a test left one faulted.
function forwardAll() {
    for (var call of backendCalls)
        forward(call)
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

// Ethereum's chain questions on the maker's backend, which hands them to the node as the demo's
// does; a wallet on the device of the node's account (of a number no other file sends from, so
// that it has sent nothing yet), signing as an EVM wallet does and confirming by itself; the node's
// miner stopped; the root window unlocked once the wallet holds the node's ether and the backend's
// fee levels are in; prepare, when given, runs before the device's wallet is made. The wallet's
// address (40 hexadecimal digits) and the screens.
function startOnBackend(testCase, account, mainComponent, prepare) {
    testCase.verify(chain.useBackend(true), "Ethereum on the backend")
    forwardAll()
    for (var path of ["SupportedCrypto", "SupportedFiat", "CryptoFiatValueBatch", "feeRecommendation"])
        testCase.verify(backend.recorded("emulator-run.json", "/api-live/rates/" + path), path)
    // What a file adds before the window opens (routes of its own, other wallets).
    if (prepare)
        prepare()
    AppSettings.animationSpeedMultiplier = 0
    var sender = emulator.run("wallet Ethereum " + chain.accountKey(account))
    testCase.verify(/^[0-9a-fA-F]{40}$/.test(sender), sender)
    testCase.compare(emulator.run("signer evm"), "ok")
    testCase.compare(emulator.run("pin 1234"), "ok")
    testCase.compare(emulator.run("auto 1"), "ok")
    testCase.verify(rpc("miner_stop"))
    var screens = UT.openWindow(testCase, mainComponent)
    UT.unlock(testCase, screens, "1234")
    UT.dismissPopups(testCase)
    UT.waitUntil(testCase, function () {
        var row = KtWallets.findAddress(KtInfo.WT_ethereum, sender)
        return row >= 0 && KtApplication.compare256(KtWallets.dataFromRow(row, "availableAmount"), Globals.zero.number) > 0
    }, 60000, function () { return "the wallet's ether from the node: " + JSON.stringify(etherWallets()) })
    testCase.compare(sentCount(sender), 0)
    testCase.tryVerify(function () { return !KtCurrencies.feeFetchFailed(KtInfo.WT_ethereum) }, 60000, "the backend's fee levels")
    return { "sender": sender, "screens": screens }
}

// The end of startOnBackend: the miner runs again, Ethereum's questions go to the node's provider.
function stopOnBackend(testCase, screens) {
    rpc("miner_start")
    chain.useBackend(false)
    emulator.run("auto -1")
    screens.window.visible = false
    testCase.wait(50)
    screens.window.destroy()
    testCase.wait(50)
}

// The send form of the wallet of the address, filled, ready to send.
function openSendForm(testCase, screens, address, target, amount) {
    var dialog = openDialog(testCase, screens, address, target, amount)
    testCase.compare(dialog.dialogType, PopupSend3.DialogType.Send)
    testCase.tryVerify(function () { return !testCase.findChild(dialog, "sendButton").btnDisabled }, 30000, "Send enabled")
    return dialog
}

function popup(id) {
    return Globals.popups[id]
}

// The popup, once it is shown and takes clicks.
function shown(testCase, id) {
    var p = popup(id)
    UT.waitUntil(testCase, function () { return p && p.visible && p.state === "Shown" && Globals.allowAnyKtButtons },
                 30000, function () { return id + " shown, " + UT.shownPopups() })
    return p
}

// The device's one wallet: Ethereum's, of the node's first account (which holds its ether), in a
// wallet store emptied of what the run's earlier files left in it. Its address.
function etherWallet(testCase) {
    testCase.compare(emulator.run("reset"), "ok")
    return emulator.run("wallet Ethereum " + chain.key())
}

function rpc(method, params) {
    return JSON.parse(chain.rpc(method, params === undefined ? "[]" : params))
}

// The node's count of the address's mined transactions.
function sentCount(address) {
    return parseInt(rpc("eth_getTransactionCount", JSON.stringify(["0x" + address, "latest"])), 16)
}

// The address's transactions the node holds unmined (its miner stopped), by nonce.
function pending(address) {
    var pool = rpc("txpool_content", "[]").pending || {}
    var held = pool["0x" + address.toLowerCase()] || {}
    return Object.keys(held).map(function (nonce) { return held[nonce] })
}

// The node's last mined transaction.
function lastMined() {
    var block = rpc("eth_getBlockByNumber", JSON.stringify(["latest", true]))
    return block.transactions[block.transactions.length - 1]
}

// The backend's record of a transaction as the node's endpoint answers it (also while it waits for
// a stopped miner), null for one it does not know.
function details(hash) {
    var answer = JSON.parse(chain.backendCall("getTransactionDetails", JSON.stringify({ "txHash": hash })))
    return answer.responseBody.length > 0 ? answer.responseBody[0] : null
}

// The backend's status of a transaction as the node's endpoint answers it ("inMempool", ...).
function status(hash) {
    var answer = JSON.parse(chain.backendCall("getTransactionStatus", JSON.stringify({ "txHash": hash })))
    return answer.responseBody[0].txStatus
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

// A row's hash as the node writes it: "0x" and lower-case hex.
function hashOfRow(i) {
    return "0x" + String(KtTransactions.dataFromRow(i, "hash")).replace(/^0x/i, "").toLowerCase()
}

// The rows of the sends of the wallet of the address (other wallets of the device may have sent).
function sentRows(address) {
    var found = []
    for (var i = 0; i < KtTransactions.rowCount(); ++i) {
        var from = String(KtTransactions.dataFromRow(i, "from")).replace(/^0x/i, "").toLowerCase()
        if (KtTransactions.dataFromRow(i, "transactionDirection") === KtInfo.TD_Sent && from === address.toLowerCase())
            found.push(i)
    }
    return found
}

// The rocket of a pending send's row in the currency page's history; null without one.
function rocket(screens) {
    return UT.find(screens.unlocked, function (child) {
        return child.visible === true && String(child.source).indexOf("image://icons/raketa") === 0
    })
}

// The speed-up form of the pending send, opened from its row's rocket on Ethereum's page.
function openSpeedup(testCase, screens) {
    Globals.selectWallet(KtInfo.WT_ethereum)
    Globals.switchView("wallets")
    UT.waitUntil(testCase, function () { return rocket(screens) !== null && !Globals.popupActive && Globals.allowAnyKtButtons }, 60000,
                 function () { return "the pending send's rocket, " + UT.shownPopups() })
    UT.click(testCase, rocket(screens))
    var dialog = shown(testCase, "send2")
    testCase.tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the speed-up form set up")
    testCase.compare(dialog.dialogType, PopupSend3.DialogType.Speedup)
    testCase.tryVerify(function () { return !testCase.findChild(dialog, "sendButton").btnDisabled }, 30000, "Speed up enabled")
    return dialog
}

// The form's fee at the slider's level (0 Low, 1 Normal, 2 High), once its total follows.
function chooseLevel(testCase, dialog, level) {
    var before = testCase.findChild(dialog, "vars").transactionCost.stringMultiplied
    Globals.moveSliderToPosition(level, "sendScreen")
    if (level !== 1)
        testCase.tryVerify(function () { return testCase.findChild(dialog, "vars").transactionCost.stringMultiplied !== before }, 5000,
                           "the level " + level)
    return testCase.findChild(dialog, "vars").transactionCost.stringMultiplied
}

// The wallet card of the address in the wallet list.
function card(testCase, screens, address) {
    var view = testCase.findChild(UT.ofType(screens.unlocked, "AddressList"), "walletsGrid")
    var items = DV.grid(view)
    for (var i = 0; i < items.count; ++i) {
        var e = DV.entryAt(items, i)
        if (e && String(e.publicAddress).toLowerCase() === address.toLowerCase())
            return e
    }
    return null
}

// The send dialog of the Ethereum wallet (or the wallet of the type given) of the address, opened
// from its card, with the destination and amount typed.
function openDialog(testCase, screens, address, target, amount, walletType) {
    var type = walletType === undefined ? KtInfo.WT_ethereum : walletType
    Globals.selectWallet(type)
    testCase.tryCompare(Globals, "selectedWalletType", type, 5000)
    Globals.switchView("wallets")
    testCase.tryVerify(function () { return card(testCase, screens, address) !== null }, 20000, "the wallet's card")
    card(testCase, screens, address).walletClicked("send")
    var dialog = shown(testCase, "send2")
    testCase.tryVerify(function () { return dialog.isWindowInitialized }, 20000, "the form set up")
    testCase.findChild(dialog, "toField").value = target
    testCase.findChild(dialog, "amtField").value = amount
    recipientShownWhole(testCase, dialog)
    return dialog
}

// The form's recipient shown whole, from its "0x" to its last digit, inside its field's text area,
// the field's text scrolled to its end as after typing.
function recipientShownWhole(testCase, dialog) {
    var recipient = testCase.findChild(testCase.findChild(dialog, "toField"), "searchField")
    if (!recipient.readOnly)
        recipient.cursorPosition = recipient.length
    testCase.tryVerify(function () {
        var end = recipient.positionToRectangle(recipient.length)
        return recipient.positionToRectangle(0).x >= 0 && end.x <= recipient.width - recipient.rightPadding
    }, 5000, "the recipient whole: from " + recipient.positionToRectangle(0).x + " to "
             + recipient.positionToRectangle(recipient.length).x + " of " + recipient.width)
}

// The form settled, as before a user's click reaches it.
function settled(testCase, dialog) {
    testCase.tryVerify(function () { return dialog.covering && Globals.allowAnyKtButtons }, 20000, "the form settled")
}

function clickSend(testCase, dialog) {
    try {
        testCase.findChild(dialog, "sendButton").clicked()
    } catch (e) {
        // an aborted transaction: the test looks at what it left
    }
}

// The password, once the fee warnings that come up on the way have been confirmed; the titles of
// those warnings.
function givePassword(testCase) {
    var prompt = popup("sendPassword")
    var confirmation = popup("confirm")
    var up = function (p) { return p.visible && p.state === "Shown" && Globals.allowAnyKtButtons }
    var asked = []
    for (var i = 0; i < 3 && !up(prompt); ++i) {
        UT.waitUntil(testCase, function () { return up(prompt) || up(confirmation) },
                     30000, function () { return "the password or a warning, " + UT.shownPopups() })
        if (up(confirmation)) {
            asked.push(confirmation.titleText)
            confirmation.actionConfirm()
        }
    }
    prompt = shown(testCase, "sendPassword")
    testCase.findChild(prompt, "passwordField").value = ""
    testCase.findChild(prompt, "continueButton").forceClick()
    return asked
}

// The alert that ends a send (after "Sending").
function endOfSend(testCase) {
    UT.waitUntil(testCase, function () {
        var alert = popup("alert")
        return alert.visible && alert.state === "Shown" && alert.titleText !== "Sending" && Globals.allowAnyKtButtons
    }, 60000, function () { return "the end of the send, " + UT.shownPopups() })
    return popup("alert")
}

function errorOf(testCase, field) {
    return field.badInput ? testCase.findChild(field, "errorField").text : ""
}
