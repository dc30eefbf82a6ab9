// What the send road's test files share: the node's answers, the Ethereum wallet's card and its send
// dialog, the steps a user takes from Send to the end of the send. Included by the files of this
// folder, whose context has the node (`chain`) and which import UnlockedTesting.js as UT and
// DataViewTesting.js as DV; every function that waits takes the test case.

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
