import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../NftTesting.js" as NT

// The NFT popup in the real root window over the scripted device (its Ethereum wallet holds 0.0005
// ETH), with the real NFT list fed as the library's answers fill it (../NftTesting.js): the token
// and the collection views, Send's tooltips without funds and in view-only mode, two openings within
// 100 ms making one step, the step after a fast close, the project link shown short and opened whole
// and only as an https link, a picture tag as a name fetching nothing, the shared token id reaching
// the send dialog with the clicked item's contract, and screenshots of both views in both themes.
TestCase {
    id: testCase
    name: "NFTPopup"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }
    SignalSpy { id: stepSpy; signalName: "output" }

    function popup() { return Globals.popups["nft"] }
    function part(name) {
        var found = UT.find(popup(), function (c) { return c.objectName === name })
        verify(found !== null, name)
        return found
    }
    function sendButton() { return part("sendButton") }

    function show(query) {
        UT.dismissPopups(testCase)
        Globals.popupGeneric("nft", { "query": query, "debug": true, "contextualHelpUrl": Globals.supportHost + "/nfts" })
        tryCompare(popup(), "state", "Shown", 5000)
        tryCompare(popup(), "visible", true, 5000)
    }

    function token(hash, id, owner) {
        return { "categoryHash": id, "categoryShow": false, "collectionHash": hash, "itemOwner": owner,
                 "currencyName": "Ethereum", "ticker": "ETH" }
    }

    function ready() {
        tryCompare(popup(), "readyToSend", true, 5000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        NT.feed(testCase, KtNFTs)
        tryVerify(function () {
            var w = Globals.findWallet(KtInfo.WT_ethereum, NT.owner)
            return w !== -1 && Globals.zero.compare(w.availableAmount) !== 0
        }, 20000, "the Ethereum wallet funded")
    }

    function cleanupTestCase() {
        UT.dismissPopups(testCase)
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        Globals.isViewOnlyMode = false
        linkCatcher.clear()
    }

    function cleanup() {
        Globals.isViewOnlyMode = false
        UT.dismissPopups(testCase)
    }

    // What each view shows of its record.
    function test_views_data() {
        return [
            { tag: "token", query: token(NT.collectionA, "1", NT.owner), title: "NFT token details", name: "Alpha one",
              id: "ID: 0x1", wallet: "Wallet: 0x" + NT.owner, walletName: "Wallet name: Main account",
              category: "Collection name: Circles", description: "The first circle.", provided: "Details provided by circles-source",
              send: true, close: false },
            { tag: "collection", query: { "categoryHash": NT.collectionA, "categoryShow": true, "collectionSourceInfo": "x" },
              title: "NFT collection details", name: "Circles", id: "ID: 0x", wallet: "", walletName: "",
              category: "Collection name: Circles", description: "Round things.", provided: "Details provided by circles-collection",
              send: false, close: true },
            { tag: "collection without a description", query: { "categoryHash": NT.collectionB, "categoryShow": true },
              title: "NFT collection details", name: "Squares", id: "ID: 0x", wallet: "", walletName: "",
              category: "Collection name: Squares", description: "", provided: "Details provided by squares-collection",
              send: false, close: true },
            { tag: "token gone", query: token(NT.collectionA, "99", NT.owner), title: "NFT token details", name: "",
              id: "ID: 0x99", wallet: "", walletName: "", category: "Collection name: Unknown NFT token, (-1)",
              description: "", provided: "", send: true, close: false },
        ]
    }

    function test_views(data) {
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        show(data.query)
        if (!data.query.categoryShow)
            wait(300)
        compare(UT.find(popup(), function (c) { return c.titleText !== undefined && UT.typeName(c) === "PopupTitle" }).titleText, data.title)
        compare(part("tokenNameField").text, data.name)
        compare(part("tokenNameField").height > 0, data.name !== "")
        compare(part("tokenIdField").getText(0, part("tokenIdField").length).trim(), data.id)
        compare(part("walletText").visible ? part("walletText").text : "", data.wallet)
        compare(part("walletNameText").visible ? part("walletNameText").text : "", data.walletName)
        compare(part("categoryTitile").text, data.category)
        compare(part("descriptionText").text, data.description)
        compare(part("descriptionArea").height === 0, data.description === "")
        compare(part("providedBy").text, data.provided)
        compare(sendButton().visible, data.send)
        compare(part("closeButton").visible, data.close)
        compare(part("networkText").text, "Network: " + Globals.findCurrency(Globals.selectedWalletParentWalletType).name)
    }

    // The record of a token: by its id alone the first row, marked shared where another collection
    // has the id too; with the collection and the owner (in any case) the row of all three.
    function test_lookup_data() {
        return [
            { tag: "shared id alone", args: ["1"], name: "Alpha one", shared: true },
            { tag: "id of one collection alone", args: ["2"], name: "Beta two", shared: false },
            { tag: "second collection", args: ["1", NT.collectionB, NT.owner.toUpperCase()], name: "Beta one", shared: false },
            { tag: "collection without owner", args: ["1", NT.collectionB, ""], name: "Beta one", shared: false },
            { tag: "another owner", args: ["1", NT.collectionB, NT.otherOwner], name: undefined },
            { tag: "another collection's id", args: ["2", NT.collectionA, NT.owner], name: undefined },
        ]
    }

    function test_lookup(data) {
        var found = Globals.findNFTData.apply(Globals, data.args)
        compare(found.itemName, data.name)
        compare(found.itemTokenId, data.args[0])
        if (data.name === undefined) {
            compare(found.collectionName, "Unknown NFT token, (-1)")
        } else {
            compare(found.shared, data.shared)
            compare(found.collectionHash, data.name === "Alpha one" ? NT.collectionA : NT.collectionB)
        }
    }

    // A long description shows 180 pixels of itself and scrolls.
    function test_longDescription() {
        show(token(NT.collectionB, "1", NT.owner))
        var area = part("descriptionArea")
        tryCompare(area, "height", 180)
        verify(area.contentHeight > 180)
    }

    // Send stays off, with its reason as tooltip: an owner that is no wallet of the device (no funds),
    // a token id that two collections share asked for alone, and view-only mode, where the Send half
    // is not shown at all. The funded wallet's own item may be sent once the step has run.
    function test_sendState_data() {
        return [
            { tag: "funded", query: token(NT.collectionA, "1", NT.owner), viewOnly: false, disabled: false, shown: true },
            { tag: "no funds", query: token(NT.collectionB, "2", NT.otherOwner), viewOnly: false, disabled: true, shown: true,
              tip: "No funds available for this transaction or wallet not loaded yet." },
            { tag: "shared id asked alone", query: { "categoryHash": "1", "categoryShow": false }, viewOnly: false, disabled: true,
              shown: true },
            { tag: "view-only", query: token(NT.collectionA, "1", NT.owner), viewOnly: true, disabled: true, shown: false,
              tip: "Not available in View only mode" },
        ]
    }

    function test_sendState(data) {
        Globals.isViewOnlyMode = data.viewOnly
        show(data.query)
        ready()
        compare(sendButton().btnDisabled, data.disabled)
        compare(sendButton().okVisible, data.shown)
        if (data.tip !== undefined)
            compare(sendButton().btnDisabledTooltip, data.tip)
        if (data.disabled && data.shown) {
            // A click on the disabled half sends nothing.
            mouseClick(UT.find(sendButton(), function (c) { return c.btnText === "Send" }))
            wait(400)
            compare(popup().state, "Shown")
            verify(Globals.popups["send2"].state !== "Shown")
        }
    }

    // Two openings within 100 ms run one step, for the second; a close right after opening still
    // selects the item's chain.
    function test_oneStep() {
        Globals.selectWallet(KtInfo.WT_bitCoin, true)
        stepSpy.target = part("loadCurrency")
        stepSpy.clear()
        try {
            show(token(NT.collectionA, "1", NT.owner))
            tryCompare(stepSpy, "count", 1, 5000)
            stepSpy.clear()
            // Opened again, and again within 100 ms.
            popup().query = token(NT.collectionB, "1", NT.owner)
            popup().opened()
            popup().query = { "categoryHash": "SoLTok3n7", "categoryShow": false, "collectionHash": NT.solCollection,
                              "itemOwner": NT.solOwner }
            popup().opened()
            tryCompare(stepSpy, "count", 1, 5000)
            wait(300)
            compare(stepSpy.count, 1)
            compare(Globals.selectedWalletType, KtInfo.WT_solana)
            compare(part("tokenNameField").text, "Sun")
            // Opened and closed at once: the step still comes.
            Globals.selectWallet(KtInfo.WT_bitCoin, true)
            popup().query = token(NT.collectionA, "1", NT.owner)
            popup().opened()
            popup().actionCancel()
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum, 3000)
            compare(stepSpy.count, 2)
        } finally {
            stepSpy.target = null
        }
    }

    // The project link: the 80-character one shows 50 characters and "...", and a click opens it
    // whole; links that are not https with a host open nothing.
    function test_projectLink_data() {
        return [
            { tag: "long https", link: NT.longLink, opened: [NT.longLink] },
            { tag: "javascript", link: "javascript:alert(1)", opened: [] },
            { tag: "http", link: "http://circles.example.com/", opened: [] },
            { tag: "file", link: "file:///etc/passwd", opened: [] },
            { tag: "https without a host", link: "https:///etc/passwd", opened: [] },
            { tag: "https with a user part", link: "https://circles.example.com@evil.example.net/", opened: [] },
        ]
    }

    function test_projectLink(data) {
        show(token(NT.collectionB, "1", NT.owner))
        var link = part("projectURL")
        if (data.link !== NT.longLink)
            link.goToURL = data.link
        compare(NT.longLink.length, 80)
        compare(link.text, data.link.length > 50 ? data.link.substring(0, 50) + "..." : data.link)
        mouseClick(link, 10, link.height / 2)
        wait(200)
        compare(linkCatcher.opened(), data.opened)
    }

    // A name or a token id that is a picture tag shows as its text, and its address is never asked
    // for.
    function test_tagNameFetchesNothing() {
        show(token(NT.collectionA, "3", NT.owner))
        ready()
        compare(part("tokenNameField").text, "<img src=\"" + imageServer.url("good", "/probe.png") + "\">")
        compare(part("tokenNameField").textFormat, Text.PlainText)
        wait(500)
        compare(imageServer.requests("/probe.png"), 0)
        compare(part("imageField").source.toString(), "qrc:/Common/Images/Zimble2.png")
        // A token id that is a picture tag enters the rich ID line as text.
        var tag = "<img src=\"" + imageServer.url("good", "/probe-id.png") + "\">"
        show(token(NT.collectionA, tag, NT.owner))
        ready()
        compare(part("tokenIdField").getText(0, part("tokenIdField").length).trim(), "ID: 0x" + tag)
        wait(500)
        compare(imageServer.requests("/probe-id.png"), 0)
    }

    // The second collection's item of the shared token id, clicked on the NFT screen, reaches the
    // send dialog in its NFT form with its own contract, token id and owner.
    function test_sharedTokenIdSend() {
        UT.dismissPopups(testCase)
        var screen = References.nftScreen
        screens.unlocked.switchView("portfolio")
        screen.initDisplay(-1, "")
        screens.unlocked.switchView("NTFs")
        screen.setView(0)
        wait(300)
        var dw = UT.find(screen, function (c) { return c.objectName === "nftDataView" })
        var grid = DV.grid(dw)
        var tile = null
        tryVerify(function () {
            for (var i = 0; i < grid.count; ++i) {
                var e = DV.entryAt(grid, i)
                if (e && e.nftName === "Beta one")
                    tile = e
            }
            return tile !== null
        }, 5000)
        compare(tile.nftName, "Beta one")
        mouseClick(tile)
        tryCompare(popup(), "state", "Shown", 5000)
        compare(part("tokenNameField").text, "Beta one")
        ready()
        verify(!sendButton().btnDisabled)
        sendButton().clicked()
        var send = Globals.popups["send2"]
        tryCompare(send, "state", "Shown", 10000)
        compare(send.query.nft, true)
        compare(send.query.reason, "NFT")
        compare(send.query.contractAddress, NT.collectionB)
        compare(send.query.tokenId, "1")
        compare(send.query.nftname, "Beta one")
        compare(send.query.userData, "Main account")
        compare(send.query.nftURL, NT.longLink)
        // The send dialog takes the wallet list's own form of the address.
        compare(send.queryAddress.toLowerCase(), NT.owner)
        compare(send.queryAmount, "500000000000000")
        var nftLine = UT.find(send, function (c) { return c.objectName === "nftTokenAddress" })
        tryVerify(function () { return nftLine.visible }, 5000, "the send dialog in its NFT form")
        UT.dismissPopups(testCase)
        screens.unlocked.switchView("portfolio")
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        show(token(NT.collectionA, "1", NT.owner))
        ready()
        tryVerify(function () { return !part("imageField").busy }, 10000)
        UT.shot(testCase, screens.window, "nft-popup-token-" + data.theme)
        show({ "categoryHash": NT.collectionB, "categoryShow": true })
        tryVerify(function () { return !part("imageField").busy }, 10000)
        UT.shot(testCase, screens.window, "nft-popup-collection-" + data.theme)
    }
}
