import QtQuick
import QtTest
import com.halvern.kettara

// The dialog with a real web application: @walletconnect/sign-client on the local relay pairs
// through the link field, the user switches on the device's Ethereum wallet and continues, and the
// session settles with it. Its requests then run through the dialog: personal_sign and
// eth_signTypedData_v4 are signed by the emulated device (ethers recovers the wallet from the
// answers), a second proposal over the session is refused, a closed prompt or a refusal on the
// device answers 5002, a second request waits for
// nobody while the first one goes on unchanged, a signature result of another request changes
// nothing, a request to a hidden dialog is refused at once, eth_sendTransaction opens the send
// dialog with the request, whose cancel answers 5002 and whose signed transaction reaches the
// dApp; a dropped relay is connected again (the site's check shown again) and a refusing one
// leaves the dialog "Disconnected".
WalletConnectCase {
    id: testCase
    name: "WalletConnectRequests"

    function initTestCase() { setUpDevice() }
    function cleanupTestCase() { restoreTheme() }
    function init() {
        reset()
        wcPeers.refuseRelay(false)
        compare(emulator.run("signer evm"), "ok")
    }
    function cleanup() {
        if (Handlers.unclosableSetDataPopup || dialog.unclosablePopup) {
            emulator.run("refuse 9E01")
            tryVerify(function() { return dialog.unclosablePopup === null }, 20000)
        }
        reset()
    }

    function test_personalSign() {
        settle()
        var tag = request("personal_sign", ["0x48656c6c6f20726f6164", account()])
        settled(prompt)
        verify(!dialog.visible)
        compare(trays, ["WalletConnect signature request received."])
        compare(prompt.query.delegatingAction, "sign")
        compare(prompt.query.msg, "Hello road")
        compare(prompt.query.publicAddress, etherAddress)
        // A second request while this one waits is answered at once; the first goes on unchanged.
        var second = answerOf(request("personal_sign", ["0x6f74686572", account()]), 30000)
        verify(second.error !== undefined, JSON.stringify(second))
        compare(prompt.state, "Shown")
        compare(prompt.query.msg, "Hello road")
        keyClick(Qt.Key_Return)
        deviceAlertUp()
        compare(emulator.run("lastsigning"), "SDTDefau 48656c6c6f20726f6164")
        // The result of a signature asked for elsewhere changes nothing here.
        KtWallets.dataSigned(KtInfo.EC_NO_ERROR, Globals.selectedDevice, KtInfo.WT_bitCoin, "aa", "", bitcoinAddress, KtInfo.SDT_Default)
        KtWallets.dataSigned(KtInfo.EC_NO_ERROR, Globals.selectedDevice, KtInfo.WT_ethereum, "aa", "", etherAddress, KtInfo.SDT_Eip712)
        // Nor does a broadcast of the send flow.
        KtTransactions.transactionSent(KtInfo.EC_NO_ERROR, KtInfo.WT_ethereum, "aa", false)
        verify(dialog.unclosablePopup !== null)
        compare(alertPopup.state, "Shown")
        compare(emulator.run("confirm"), "ok")
        var answer = answerOf(tag)
        verify(answer.result !== undefined, JSON.stringify(answer))
        var recovered = ktTest.runOracle("evm.js", ["verify 48656c6c6f20726f6164 " + answer.result.replace(/^0x/, "")])
        compare(recovered.length, 1)
        compare("0x" + recovered[0].toLowerCase(), account())
        tryVerify(function() { return alertPopup.state === "Shown" && alertPopup.titleText === "SUCCESS" }, 10000)
        compare(alertPopup.bodyText, "Data successfully signed.")
        compare(dialog.unclosablePopup, null)
        alertPopup.actionConfirm()
        settled(dialog)
        compare(dialog.connectionStatus, "Connected")
    }

    function test_typedData() {
        settle()
        var typed = {
            "types": { "EIP712Domain": [{ "name": "name", "type": "string" }, { "name": "chainId", "type": "uint256" }],
                       "Note": [{ "name": "text", "type": "string" }] },
            "primaryType": "Note",
            "domain": { "name": "Road", "chainId": 1 },
            "message": { "text": "typed road" }
        }
        var tag = request("eth_signTypedData_v4", [account(), JSON.stringify(typed)])
        settled(prompt)
        keyClick(Qt.Key_Return)
        deviceAlertUp()
        var signed = emulator.run("lastsigning")
        verify(signed.indexOf("SDTEi712 ") === 0, signed)
        compare(emulator.run("confirm"), "ok")
        var answer = answerOf(tag)
        verify(answer.result !== undefined, JSON.stringify(answer))
        var recovered = ktTest.runOracle("evm.js", ["recover712 " + signed.substring(9) + " " + answer.result.replace(/^0x/, "")])
        compare(recovered.length, 1)
        compare("0x" + recovered[0].toLowerCase(), account())
    }

    function test_refusals_data() {
        return [
            { tag: "prompt closed", device: false },
            { tag: "refused on the device", device: true }
        ]
    }

    function test_refusals(data) {
        settle()
        var tag = request("personal_sign", ["0x6e6f", account()])
        settled(prompt)
        if (data.device) {
            keyClick(Qt.Key_Return)
            deviceAlertUp()
            compare(emulator.run("refuse 9E01"), "ok")
            tryVerify(function() { return alertPopup.state === "Shown" && alertPopup.titleText === "ERROR" }, 20000)
        } else {
            prompt.actionCancel()
            settled(dialog)
        }
        var answer = answerOf(tag)
        verify(answer.error !== undefined, JSON.stringify(answer))
        compare(answer.error.code, 5002)
        compare(dialog.unclosablePopup, null)
    }

    // A further proposal on the pairing of a settled session is refused for the dApp; the dialog
    // keeps its session and shows nothing new.
    function test_secondProposalOverASettledSession() {
        settle()
        var proposal = dialog.sessionId
        var wallets = dialog.permitedWallets.length
        verify(dapp({ "cmd": "propose", "pairingTopic": session.pairingTopic }).sent)
        verify(wcPeers.event("rejected", 60000) !== "", "the second proposal was not refused")
        compare(dialog.connectionStatus, "Connected")
        compare(dialog.sessionId, proposal)
        compare(dialog.permitedWallets.length, wallets)
        compare(button("connectButton").faze, "D")
    }

    function test_hiddenDialogRefusesAtOnce() {
        settle()
        dialog.hide(undefined, true)
        tryVerify(function() { return !dialog.visible }, 5000)
        var answer = answerOf(request("personal_sign", ["0x6869646465", account()]), 30000)
        verify(answer.error !== undefined, JSON.stringify(answer))
        compare(answer.error.code, 5002)
        compare(trays, [])
        verify(prompt.state !== "Shown")
    }

    function test_sendTransactionOpensTheSendDialog_data() {
        return [
            { tag: "send dialog left", cancel: function() { mouseClick(findChild(sendStandIn, "placeholderClose")) } },
            { tag: "device signature failed", cancel: function() { Globals.cancelWalletConnectAction("send") } }
        ]
    }

    function test_sendTransactionOpensTheSendDialog(data) {
        settle()
        var recipient = "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
        var tag = request("eth_sendTransaction", [{ "from": account(), "to": recipient, "value": "0x2386f26fc10000",
                                                    "gas": "0x5208", "gasPrice": "0x3b9aca00" }])
        settled(sendStandIn)
        compare(trays, ["WalletConnect transaction request received."])
        var config = sendStandIn.lastConfig
        var q = config.query
        compare(q.reason, "WalletConnect")
        compare(q.walletConnect, true)
        compare(q.walletAddress, etherAddress)
        compare(q.sendToAddress.toLowerCase(), recipient)
        compare(q.sendToNwtworkName.toLowerCase(), recipient)
        compare(q.transfering, false)
        compare(q.wc_name, "Road dApp")
        compare(q.wc_url, "https://road.example")
        compare(q.delegating, false)
        compare(q.toCurrency, true)
        compare(config.queryAddress, etherAddress)
        compare(config.sequenced, true)
        // No nonce in the request: the account's next one is asked of the network when the
        // transaction is made (the value that asks for it), never 0.
        compare(KtApplication.amountToString(KtTransactionParameters.ethereum.nonce, 10), "18446744073709551615")
        // The dialog stays in place, out of sight, while the send dialog is up.
        verify(dialog.visible)
        compare(dialog.forceVisible, false)
        data.cancel()
        var answer = answerOf(tag)
        verify(answer.error !== undefined, JSON.stringify(answer))
        compare(answer.error.code, 5002)
    }

    // The send dialog hands the device's signed transaction back: the dApp gets it, the user the
    // success alert, whose button brings the dialog back.
    function test_signedTransactionAnswers() {
        settle()
        var tag = request("eth_signTransaction", [{ "from": account(), "to": "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                                    "value": "0x1", "gas": "0x5208", "gasPrice": "0x3b9aca00",
                                                    "nonce": "0x7" }])
        settled(sendStandIn)
        // The request's own nonce is the one signed.
        compare(KtApplication.amountToString(KtTransactionParameters.ethereum.nonce, 10), "7")
        Globals.finnishWCTransaction(KtInfo.WT_ethereum, KtApplication.stringToArray("f86b0185", KtInfo.TET_Hex))
        sendStandIn.actionConfirm()
        var answer = answerOf(tag)
        compare(answer.result, "0xf86b0185")
        // The dialog comes back; the success alert is up or waits behind it.
        settled(dialog)
        var success = function() {
            if (alertPopup.state === "Shown")
                return alertPopup.titleText === "SUCCESS" ? alertPopup : null
            for (var i = 0; i < Globals.popupQueue.length; ++i) {
                var config = Globals.popupQueue[i].paramObject
                if (Globals.popupQueue[i].thisObj === alertPopup && config.titleText === "SUCCESS")
                    return config
            }
            return null
        }
        tryVerify(function() { return success() !== null }, 10000)
        compare(success().bodyText, "Transaction successfully signed!")
        compare(dialog.connectionStatus, "Connected")
        tryCompare(dialog, "forceVisible", true, 5000)
    }

    function test_droppedRelay() {
        settle()
        // The site's check as the session has it, shown again once the relay is back.
        tryVerify(function() { return dialog.siteStatus !== "" && dialog.siteStatus !== "Checking" }, 30000)
        var site = dialog.siteStatus
        var siteColor = String(dialog.siteStatusColor)
        var before = wcPeers.relayUpgrades()
        wcPeers.dropRelay()
        tryVerify(function() { return wcPeers.relayUpgrades() > before }, 60000)
        tryCompare(dialog, "connectionStatus", "Connected", 30000)
        tryCompare(dialog, "siteStatus", site, 10000)
        compare(String(dialog.siteStatusColor), siteColor)
        shot("walletconnect-reconnected")
        // Still the same session: a request gets through.
        var tag = request("personal_sign", ["0x6261636b", account()])
        settled(prompt)
        prompt.actionCancel()
        compare(answerOf(tag).error.code, 5002)
        settled(dialog)
        // A relay that refuses leaves the dialog disconnected.
        wcPeers.refuseRelay(true)
        wcPeers.dropRelay()
        tryCompare(dialog, "connectionStatus", "Disconnected", 120000)
        verify(!Globals.wcConnected)
        verify(field().visible)
        wcPeers.refuseRelay(false)
    }
}
