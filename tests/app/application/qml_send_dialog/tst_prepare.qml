import QtQuick
import QtTest
import com.halvern.kettara

// The preparation at each showing: a speed-up asks for the unconfirmed outputs as well, names the
// transaction and moves the fee slider to its lowest position; a WalletConnect request names the
// asking site with its markup shown as text, and an ERC-721 one becomes an NFT send of the
// parameters' token; a Tron request with an unknown call hides the destination, the amount and the
// totals; a Cardano unregistration with unclaimed rewards keeps the send button off; an empty
// source address stops the reset.
DialogCase {
    id: mainWindow
    name: "SendPrepare"

    SignalSpy { id: sliderMoves; target: Globals; signalName: "moveSliderToPosition" }

    function test_unconfirmedOutputs_data() {
        return [
            { tag: "speed-up", reason: "speedup", unconfirmed: 1, positions: [1, 0] },
            { tag: "send", reason: "Send", unconfirmed: 0, positions: [1] }
        ]
    }

    function test_unconfirmedOutputs(data) {
        sliderMoves.clear()
        open(KtInfo.WT_bitCoin, btcAddress, { "reason": data.reason, "txHash": "ab12", "destination": btcAddress, "sendAmount": "0.1" })
        waitForUnspent()
        compare(dialogPeer.lastUnspentUnconfirmed(), data.unconfirmed)
        // Each showing prepares twice (the dialog's Init object of the opening and of its showing).
        var positions = []
        for (var i = 0; i < sliderMoves.count; ++i) {
            compare(sliderMoves.signalArguments[i][1], "sendScreen")
            positions.push(sliderMoves.signalArguments[i][0])
        }
        verify(positions.length >= data.positions.length)
        compare(positions.slice(positions.length - data.positions.length), data.positions)
        if (data.reason === "speedup") {
            compare(item("warning").text, "Tx ID: ab12")
            compare(item("toField").value, btcAddress)
            verify(item("toField").readOnly)
        }
    }

    // An EVM record holds its addresses without the prefix; the speed-up shows the destination with it.
    function test_speedUpEvmDestination_data() {
        var bare = ethAddress
        return [{ tag: "stored bare", destination: bare }, { tag: "stored decorated", destination: "0x" + bare }]
    }

    function test_speedUpEvmDestination(data) {
        open(KtInfo.WT_ethereum, ethAddress, { "reason": "speedup", "txHash": "ab12", "destination": data.destination,
                                              "sendAmount": "0.1", "speedUpFee": 21000, "minFee": 1000000000 })
        compare(item("toField").value, "0x" + ethAddress)
    }

    function test_walletConnectSite() {
        open(KtInfo.WT_ethereum, ethAddress, { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "<b>Shop</b><img src=x>",
                                               "wc_url": "https://shop.example/<i>" })
        var text = item("warning").text
        verify(text.indexOf("&lt;b&gt;Shop&lt;/b&gt;&lt;img src=x&gt;") >= 0, text)
        verify(text.indexOf("https://shop.example/&lt;i&gt;") >= 0, text)
        verify(text.indexOf("<img") < 0, text)
        verify(dialog.init.walletConnect)
        verify(item("toField").readOnly)
    }

    function test_tronUnknownCall() {
        KtTransactionParameters.tron.callFunction = KtInfo.ETHC_Unknown
        open(KtInfo.WT_tron, tronAddress, { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "Dex", "wc_url": "https://dex.example" })
        verify(item("warning").text.indexOf(Titles.customInstructions) >= 0, item("warning").text)
        verify(!item("toField").visible)
        verify(!item("amtField").visible)
        verify(!item("totalAmountContainer").visible)
    }

    function test_cardanoUnregister_data() {
        return [
            { tag: "unclaimed rewards", reward: 2000000, disabled: true },
            { tag: "no rewards", reward: 0, disabled: false }
        ]
    }

    function test_cardanoUnregister(data) {
        var row = KtWallets.findAddress(KtInfo.WT_cardano, cardanoAddress)
        verify(dialogPeer.setExtraBalance(KtWallets, row, "stakeReward", KtApplication.add256(Globals.zero.number, data.reward)))
        open(KtInfo.WT_cardano, cardanoAddress, { "reason": "Unregister", "poolID": "pool1alpha", "poolName": "Alpha" },
             { "queryAmount": "10000000" })
        compare(dialog.init.delegatingAction, "unregister")
        compare(dialog.dialogType, PopupSend3.DialogType.Unregister)
        verify(item("depositField").visible)
        verify(!item("toField").visible)
        compare(item("sendButton").btnDisabled, data.disabled)
        if (data.disabled)
            compare(item("sendButton").btnDisabledTooltip, "You must withdraw the awards before unregistering!")
    }

    function test_walletConnectNft() {
        KtTransactionParameters.ethereum.currencyType = KtInfo.CCT_Erc721
        KtTransactionParameters.ethereum.amount = KtApplication.add256(Globals.zero.number, 42)
        open(KtInfo.WT_ethereum, ethAddress, { "reason": "WalletConnect", "walletConnect": 1, "wc_name": "Gallery",
                                               "wc_url": "https://gallery.example" })
        verify(dialog.init.isNFT)
        compare(item("tokenIDValueWC").stringMultiplied, "42")
        compare(item("amtField").value, "")
    }

    // The reset stops at once: no address is looked up, and the dialog stays up with its type.
    function test_emptySourceAddress() {
        open(KtInfo.WT_bitCoin, "", { "reason": "Send" })
        compare(dialog.dialogType, PopupSend3.DialogType.Send)
        compare(item("titleNew").titleText, "Send")
        compare(dialog.queryAddress, "")
        compare(dialog.queryDisplayAddress, "")
        compare(item("addressFrom").text, "From: ")
        verify(dialog.visible)
        verify(!alert.visible)
    }
}
