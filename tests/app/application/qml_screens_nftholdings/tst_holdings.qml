import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../StakePoolTesting.js" as SP

// The NFT screen in the real root window over the device emulator's two Cardano wallets
// (../StakePoolTesting.js), its rows as the real library and the real NFT list make them from the
// fixture backend's answers: the native tokens each wallet's Shelley address holds, then the
// collections' details merged into them. "My NFTs", the network and each wallet list what the
// backend holds for them, with the details' names, pictures and owners; a token the backend no
// longer lists for a wallet leaves the screen at the next refresh; screenshots in both themes.
TestCase {
    id: testCase
    name: "NFTHoldings"
    when: windowShown

    property var screens: null
    property var owners: ({})
    property string savedTheme: ""

    Component { id: mainComponent; Main {} }

    readonly property string buds: "d5e6bf0500378d4f0da4e8dde6becec7621cd8cbf5cbb9b87013d4cc"
    readonly property string moons: "a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7"
    readonly property string bud1: "537061636542756431"
    readonly property string bud2: "537061636542756432"
    readonly property string moon: "4d6f6f6e"

    function screen() { return References.nftScreen }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return part("nftProxy") }

    function column(model, role) {
        var values = []
        for (var i = 0; i < model.rowCount(); ++i)
            values.push(String(model.dataFromRow(i, role)))
        return values
    }

    function held(policy, asset, name) {
        return { "contractAddress": "ADA~NATIVENFT~" + policy + asset, "name": name, "shortName": "N", "decimals": 0 }
    }

    // The tokens an address holds, as the token search answers it.
    function routeHoldings(address, tokens) {
        backend.route("blockChain/token/search", 200, backend.envelope(JSON.stringify(tokens)), address)
    }

    function routeDetails(policy, name, items) {
        var collection = { "contract": "ADA~NATIVENFT~" + policy, "name": name, "description": name + " in a row",
                           "imageUrl": backend.picture("/" + policy + ".png", "steelblue", 64, 64),
                           "projectUrl": "https://example.invalid/" + policy.substring(0, 8), "sourceInfo": "fixture",
                           "items": items }
        backend.route("blockChain/token/tokenDetailsInfo", 200, backend.envelope(JSON.stringify([collection])), policy)
    }

    function item(asset, name, colour) {
        return { "id": asset, "name": name, "description": "The token " + name,
                 "imageUrl": backend.picture("/" + asset + ".png", colour, 96, 96) }
    }

    // Asks the backend for each wallet's NFTs, as the address list's refresh does, and waits until
    // the list holds exactly those names with their collections' details.
    function refresh(names) {
        for (var w in owners)
            KtNFTs.fetchTokens(KtInfo.WT_cardano, [owners[w]], false)
        tryVerify(function () {
            return JSON.stringify(column(KtNFTs, "itemName").sort()) === JSON.stringify(names.slice().sort())
                   && column(KtNFTs, "collectionName").indexOf("") < 0
        }, 30000, "the list holds " + names + ": " + column(KtNFTs, "itemName") + " / " + column(KtNFTs, "collectionName"))
    }

    function open(currency, wallet) {
        screens.unlocked.switchView("wallets")
        screen().initDisplay(currency, wallet)
        screens.unlocked.switchView("NTFs")
        tryVerify(function () { return screen().visible })
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        savedTheme = KtThemes.selectedKey()
        backend.route("blockChain/token/search", 200, backend.envelope("[]"), "")
        screens = SP.openUnlocked(testCase, mainComponent, UT)
        owners = { "delegated": SP.shelley(KtWallets.findAddress(KtInfo.WT_cardano, screens.wallets.delegated)),
                   "busy": SP.shelley(KtWallets.findAddress(KtInfo.WT_cardano, screens.wallets.busy)) }
        verify(owners.delegated !== "" && owners.busy !== "")
        routeHoldings(owners.delegated, [held(buds, bud1, "SpaceBud 1"), held(buds, bud2, "SpaceBud 2")])
        routeHoldings(owners.busy, [held(moons, moon, "Moon")])
        routeDetails(buds, "Space Buds", [item(bud1, "SpaceBud 1", "orange"), item(bud2, "SpaceBud 2", "purple")])
        routeDetails(moons, "Moons", [item(moon, "Moon", "gold")])
        refresh(["SpaceBud 1", "SpaceBud 2", "Moon"])
    }

    function cleanupTestCase() {
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // Each row as the library's holdings and the details made it.
    function test_1_rows() {
        var rows = {}
        for (var i = 0; i < KtNFTs.rowCount(); ++i) {
            rows[KtNFTs.dataFromRow(i, "itemName")] = {
                "owner": String(KtNFTs.dataFromRow(i, "itemOwner")), "token": String(KtNFTs.dataFromRow(i, "itemTokenId")),
                "hash": String(KtNFTs.dataFromRow(i, "collectionHash")), "collection": String(KtNFTs.dataFromRow(i, "collectionName")),
                "description": String(KtNFTs.dataFromRow(i, "itemDescription")), "image": String(KtNFTs.dataFromRow(i, "itemImageUrl")),
                "project": String(KtNFTs.dataFromRow(i, "collectionProjectUrl")) }
        }
        compare(rows["SpaceBud 1"], { "owner": owners.delegated, "token": bud1, "hash": buds, "collection": "Space Buds",
                                      "description": "The token SpaceBud 1", "image": backend.url("/" + bud1 + ".png"),
                                      "project": "https://example.invalid/d5e6bf05" })
        compare(rows["SpaceBud 2"].owner, owners.delegated)
        compare(rows["SpaceBud 2"].token, bud2)
        compare(rows["Moon"], { "owner": owners.busy, "token": moon, "hash": moons, "collection": "Moons",
                                "description": "The token Moon", "image": backend.url("/" + moon + ".png"),
                                "project": "https://example.invalid/a7a7a7a7" })
        // The details were asked for both collections.
        var asked = backend.bodies("/token/tokenDetailsInfo").join("\n")
        verify(asked.indexOf(buds) >= 0 && asked.indexOf(moons) >= 0, asked)
    }

    // What each entry lists.
    function test_2_entries_data() {
        return [
            { tag: "My NFTs", currency: -1, wallet: "", names: ["Moon", "SpaceBud 1", "SpaceBud 2"] },
            { tag: "the network", currency: KtInfo.WT_cardano, wallet: "", names: ["Moon", "SpaceBud 1", "SpaceBud 2"] },
            { tag: "a network without NFTs", currency: KtInfo.WT_bitCoin, wallet: "", names: [] },
            { tag: "the delegated wallet", currency: KtInfo.WT_cardano, wallet: "delegated", names: ["SpaceBud 1", "SpaceBud 2"] },
            { tag: "the other wallet", currency: KtInfo.WT_cardano, wallet: "busy", names: ["Moon"] },
        ]
    }

    function test_2_entries(data) {
        open(data.currency, data.wallet === "" ? "" : owners[data.wallet])
        tryVerify(function () { return JSON.stringify(column(proxy(), "itemName").sort()) === JSON.stringify(data.names) },
                  5000, JSON.stringify(column(proxy(), "itemName")))
        compare(Number(part("line3Value").text), data.names.length)
    }

    function test_3_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    // The grid's tiles, by the name each shows.
    function tiles() {
        var found = {}
        var walk = function (item) {
            if (item.nftClicked !== undefined && item.nftName !== undefined && item.visible)
                found[item.nftName] = item
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(screen())
        return found
    }

    function sameColour(seen, wanted) {
        return Math.abs(seen.r - wanted.r) < 0.02 && Math.abs(seen.g - wanted.g) < 0.02 && Math.abs(seen.b - wanted.b) < 0.02
    }

    // Each tile waits for its picture from the backend, then shows it: the middle of its circle has
    // the picture's colour. Then the window is saved.
    function test_3_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        open(-1, "")
        tryCompare(part("line3Value"), "text", "3", 5000)
        var colours = { "SpaceBud 1": "orange", "SpaceBud 2": "purple", "Moon": "gold" }
        var assets = { "SpaceBud 1": bud1, "SpaceBud 2": bud2, "Moon": moon }
        var pictures = {}
        tryVerify(function () {
            var shown = tiles()
            for (var name in colours) {
                if (!shown[name])
                    return false
                pictures[name] = UT.find(shown[name], function (c) { return c.imageURL !== undefined && c.busy !== undefined })
                if (!pictures[name] || pictures[name].busy)
                    return false
            }
            return true
        }, 15000, "every tile's picture loaded")
        verify(quickFrames.next(screen()))
        var image = grabImage(screens.window.contentItem)
        for (var n in colours) {
            var picture = pictures[n]
            compare(String(picture.imageURL), backend.url("/" + assets[n] + ".png"), n)
            verify(!picture._onPlaceholder, n + " shows its own picture")
            verify(backend.requests("/" + assets[n] + ".png") > 0, n + " asked for")
            var middle = picture.mapToItem(screens.window.contentItem, picture.width / 2, picture.height / 2)
            var seen = image.pixel(Math.round(middle.x), Math.round(middle.y))
            verify(sameColour(seen, Qt.color(colours[n])), n + ": " + seen + " where " + colours[n] + " was sent")
        }
        UT.shot(testCase, screens.window, "nft-holdings-" + data.theme)
    }

    // The backend no longer lists a token: it leaves the list and the screen at the next refresh.
    function test_4_tokenGone() {
        routeHoldings(owners.delegated, [held(buds, bud2, "SpaceBud 2")])
        refresh(["SpaceBud 2", "Moon"])
        open(-1, "")
        tryCompare(part("line3Value"), "text", "2", 5000)
    }
}
