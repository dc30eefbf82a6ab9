import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The transaction details popup's party cards for sent, received, exchanged and staking records, and
// screenshots of a sent transfer, an exchange, an NFT transfer, a Cardano delegation and a transfer
// marked as spam in the dark and the light theme at 1920 x 1080 in the real root window over the scripted device.
TestCase {
    id: testCase
    name: "TransactionDetailsLook"
    when: windowShown

    property var screens: null

    readonly property string eth: "52908400098527886E0F7030069857D2E4169EE7"
    readonly property string other: "1111111111111111111111111111111111111111"
    readonly property string pool: "pool1pu5jlj4q9w9jlxeu370a3c9myx47md5j5m2str0naunn2q3lkdy"
    readonly property string stakeAddress: "stake1u9ylzsgxaa6xctf4juup682ar3juj85n8tx3hthnljg47zctvm3rc"
    readonly property string cardanoAddress: "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x"

    Component { id: mainComponent; Main {} }
    Component { id: valueComponent; KtValue {} }

    function popup() { return Globals.popups["transactionDetails"] }
    function part(name) {
        var found = UT.find(popup(), function (c) { return c.objectName === name })
        verify(found !== null, name)
        return found
    }

    // An amount from its digits in base units; its holder lives as long as the test case.
    function amountOf(digits) {
        var holder = valueComponent.createObject(testCase)
        holder.stringMultiplied = digits
        return holder.number
    }

    function select(type) {
        Globals.selectWallet(type, true)
        tryCompare(Globals, "selectedWalletType", type)
    }

    function show(query) {
        UT.dismissPopups(testCase)
        Globals.popupGeneric("transactionDetails", { "query": query })
        tryCompare(popup(), "state", "Shown", 5000)
        tryCompare(popup(), "visible", true, 5000)
    }

    function sentTransfer() {
        return {
            "walletType": KtInfo.WT_ethereum, "transactionType": KtInfo.TT_Transfer, "transactionDirection": KtInfo.TD_Sent,
            "from": "0x" + eth, "to": "0x" + other, "hash": "0x5d3a1f0c9b7e2a4468f0e1c2b3a4d5e6f708192a3b4c5d6e7f8091a2b3c4d5e6f",
            "amount": "120000000000000", "amountFiat": "$0.24", "fee": "21000", "feePrice": "30000000000",
            "totalFee": "630000000000000", "totalFeeFiat": "$1.26", "memo": "Rent for November",
            "description": "Paid through the desktop", "time": new Date(Date.UTC(2026, 10, 14, 9, 30)),
            "confirmations": "2", "status": KtInfo.TS_Pending, "fromUserData": "Main account", "toUserData": "",
            "fromType": KtInfo.WT_ethereum, "toType": KtInfo.WT_ethereum, "canSpeedup": true, "delegating": false,
            "hasContract": false, "contract": "", "poolInfo": "", "unregister": false
        }
    }

    function spam() {
        var q = sentTransfer()
        q.hash = "5D3A1F"
        q.status = KtInfo.TS_Finished
        return q
    }

    function exchange() {
        var q = sentTransfer()
        q.transactionType = KtInfo.TT_Exchange
        q.status = KtInfo.TS_Finished
        q.canSpeedup = false
        q.memo = ""
        q.description = ""
        q.toType = KtInfo.WT_bitCoin
        q.exchangeInfo = {
            "fromTicker": "ETH", "toTicker": "BTC", "exchangeTxId": "x7k2m9q4w1e8r5t3", "exchangeId": "partner",
            "fromMultiplier": amountOf("1000000000000000000"), "toMultiplier": amountOf("100000000"),
            "amountFrom": amountOf("250000000000000000"), "amountTo": amountOf("1234567"),
            "offerType": KtInfo.EOT_Floating, "status": KtInfo.ETS_Exchanging
        }
        return q
    }

    function nftTransfer() {
        var q = sentTransfer()
        q.transactionType = KtInfo.TT_TransferFunction
        q.transactionDirection = KtInfo.TD_Received
        q.from = "0x" + other
        q.to = "0x" + eth
        q.fromUserData = ""
        q.toUserData = "Main account"
        q.status = KtInfo.TS_Finished
        q.canSpeedup = false
        q.hasContract = true
        q.contract = "bc4ca0eda7647a8ab7c2061c2e118a18a936f13d"
        q.amount = "103929005307927756724354605802047639613112342136"
        q.memo = ""
        q.description = ""
        return q
    }

    function delegation() {
        return {
            "walletType": KtInfo.WT_cardano, "transactionType": KtInfo.TT_Delegate, "transactionDirection": KtInfo.TD_Sent,
            "from": cardanoAddress, "to": cardanoAddress, "hash": "9f2c4a7b1e6d3c8a5b0f2e4d6c8a1b3d5f7e9c2a4b6d8f0e1c3a5b7d9f1e3c5a",
            "amount": "0", "amountFiat": "$0.00", "fee": "174433", "feePrice": "0", "totalFee": "174433",
            "totalFeeFiat": "$0.07", "memo": "", "description": "", "time": new Date(Date.UTC(2026, 9, 2, 17, 5)),
            "confirmations": "40", "status": KtInfo.TS_Finished, "fromUserData": "", "toUserData": "",
            "fromType": KtInfo.WT_cardano, "toType": KtInfo.WT_cardano, "canSpeedup": false, "delegating": true,
            "hasContract": false, "contract": "", "poolInfo": pool, "unregister": false
        }
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function () {
            var row = Globals.indexOfWallet(KtInfo.WT_ethereum, eth)
            return row >= 0 && Globals.zero.compare(KtWallets.dataFromRow(row, "fullAmount")) !== 0
        }, 20000, "the Ethereum wallet listed and funded")
        // The sent transfer's row in the history, tagged as spam, for the spam view.
        compare(txFeeder.fill(KtTransactions, [{ walletType: KtInfo.WT_ethereum, hash: "5D3A1F", tag: "spam", time: 1700000100 }]), 1)
    }

    function cleanupTestCase() {
        UT.dismissPopups(testCase)
        KtThemes.selectKey("dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function cleanup() {
        UT.dismissPopups(testCase)
    }

    // The sender's card is the orange one; for a sent record it stands left.
    function test_parties_data() {
        var Person = TransactionDetailsPerson.DestinationTypeE.Person
        var Pool = TransactionDetailsPerson.DestinationTypeE.Pool
        var withoutPool = delegation()
        withoutPool.poolInfo = ""
        var unregistration = delegation()
        unregistration.transactionType = KtInfo.TT_Unregister
        unregistration.unregister = true
        unregistration.poolInfo = stakeAddress
        var received = nftTransfer()
        received.transactionType = KtInfo.TT_Transfer
        received.hasContract = false
        return [
            { tag: "sent", wallet: KtInfo.WT_ethereum, query: sentTransfer(),
              left: ["0x" + eth, "Main account", true, false, "", Person], right: ["0x" + other, "", false, true, "", Person] },
            { tag: "received", wallet: KtInfo.WT_ethereum, query: received,
              left: ["0x" + eth, "Main account", false, false, "", Person], right: ["0x" + other, "", true, true, "", Person] },
            { tag: "exchange", wallet: KtInfo.WT_ethereum, query: exchange(),
              left: ["0x" + eth, "Main account", true, false, "ETH", Person], right: ["0x" + other, "", false, true, "BTC", Person] },
            { tag: "delegation", wallet: KtInfo.WT_cardano, query: delegation(),
              left: [cardanoAddress, "", true, true, "", Person], right: [pool, "", false, true, "", Pool] },
            { tag: "delegation without a pool", wallet: KtInfo.WT_cardano, query: withoutPool,
              left: [cardanoAddress, "", true, true, "", Person], right: [cardanoAddress, "", false, true, "", Pool] },
            { tag: "unregistration", wallet: KtInfo.WT_cardano, query: unregistration,
              left: [cardanoAddress, "", true, true, "", Person], right: [stakeAddress, "", false, true, "", Person] },
        ]
    }

    function test_parties(data) {
        select(data.wallet)
        show(data.query)
        var cards = { "left": part("leftPerson"), "right": part("rightPerson") }
        for (var side in cards) {
            var card = cards[side]
            var want = data[side]
            compare(card.address, want[0], side + " address")
            compare(card.userData, want[1], side + " name")
            compare(card.isOrangeBox, want[2], side + " sender")
            compare(card.isOutside, want[3], side + " outside")
            compare(card.exchangeCurrency, want[4], side + " currency")
            compare(card.destType, want[5], side + " kind")
        }
        // The two boxes are as high as the higher one needs, and the cards stand clear of the rows.
        var needed = Math.max(cards.left.descriptionImplicitHeight, cards.right.descriptionImplicitHeight)
        compare(cards.left.descriptionHeight, needed)
        compare(cards.right.descriptionHeight, needed)
        var middle = part("middleStatus")
        verify(cards.left.x + cards.left.width <= middle.x, "left card clear of the rows")
        verify(cards.right.x >= middle.x + middle.width, "right card clear of the rows")
        var frame = popup().contentRect
        var rightEdge = cards.right.mapToItem(frame, cards.right.width, 0).x
        verify(rightEdge <= frame.width, "right card inside the popup: " + rightEdge + " of " + frame.width)
    }

    function test_screenshots_data() {
        return [
            { tag: "dark", theme: "dark" },
            { tag: "light", theme: "light" },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        var views = [
            { name: "sent", wallet: KtInfo.WT_ethereum, query: sentTransfer() },
            { name: "exchange", wallet: KtInfo.WT_ethereum, query: exchange() },
            { name: "nft", wallet: KtInfo.WT_ethereum, query: nftTransfer() },
            { name: "delegation", wallet: KtInfo.WT_cardano, query: delegation() },
            { name: "spam", wallet: KtInfo.WT_ethereum, query: spam() },
        ]
        for (var i = 0; i < views.length; ++i) {
            select(views[i].wallet)
            show(views[i].query)
            tryVerify(function () { return part("typeIcon").status === Image.Ready }, 5000, "type icon drawn")
            compare(part("spamMarker").visible, views[i].name === "spam")
            UT.shot(testCase, screens.window, "txdetails-" + views[i].name + "-" + data.theme)
        }
    }
}
