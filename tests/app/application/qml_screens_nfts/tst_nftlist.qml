import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV
import "../NftTesting.js" as NT

// The NFT screen inside the real root window over the scripted device, with the real NFT list fed
// as the library's answers fill it (../NftTesting.js): the first visit's defaults, the filters of
// the three entries (every NFT, a network, a wallet, where another owner whose address holds the
// wallet's stays out), searches over name, token id, collection name and hash, an invalid
// expression, sorting by menu and by stored key, grouping by collection, the grid or table stored
// for the next visit, the preview under the pointer, and screenshots in both themes.
TestCase {
    id: testCase
    name: "NFTList"
    when: windowShown

    property var screens: null
    property var firstVisit: ({})

    Component { id: mainComponent; Main {} }

    function screen() { return References.nftScreen }
    function part(name) { return UT.find(screen(), function (c) { return c.objectName === name }) }
    function proxy() { return part("nftProxy") }
    function dataView() { return part("nftDataView") }
    function count() { return part("line3Value").text }

    function sortEntry(name) {
        var entries = part("nftSortMenu").contents
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].objectName === name)
                return entries[i]
        return null
    }

    function stored(key, type) { return KtSettings.readSetting("AppSettings." + key, type) }

    // Opens the screen as an entry does: initDisplay, then the view switch.
    function open(currency, wallet) {
        screens.unlocked.switchView("wallets")
        screen().initDisplay(currency, wallet)
        screens.unlocked.switchView("NTFs")
        tryVerify(function () { return screen().visible })
    }

    // The search field's text, once the screen has rebuilt its filter with it (200 ms in the field,
    // 500 ms in the screen).
    function typeSearch(text, expected) {
        part("nftSearch").value = text
        tryCompare(part("line3Value"), "text", String(expected), 5000)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function () { return Globals.findWallet(KtInfo.WT_ethereum, NT.owner) !== -1 }, 20000)
        NT.feed(testCase, KtNFTs)
        compare(stored("sortNFTBy", KtInfo.ST_String), undefined)
        compare(stored("NFTSortASC", KtInfo.ST_Bool), undefined)
        // "My NFTs" in the side menu.
        var entry = UT.entry(screens.unlocked, "My NFTs")
        verify(entry !== null)
        mouseClick(entry)
        tryVerify(function () { return screen().visible })
        firstVisit = {
            "windowType": dataView().windowType, "delegateType": dataView().delegateType,
            "types": NT.column(proxy(), "walletType"), "sortBy": stored("sortNFTBy", KtInfo.ST_String),
            "asc": stored("NFTSortASC", KtInfo.ST_Bool), "network": sortEntry("sortByCurrency").active,
            "name": sortEntry("sortByName").active, "line1": part("line1").visible, "line2": part("line2").visible,
            "count": count()
        }
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        NT.feed(testCase, KtNFTs)
        part("nftSearch").value = ""
        if (part("groupCollectionButton").isSelected)
            part("groupCollectionButton").buttonClicked()
        screen().setView(0)
        screen().sortDataBy("sortByCurrency", false)
        screen().sortAsc = true
    }

    // The first visit, with nothing stored: the grid, by network ascending (Solana's type code is
    // below Ethereum's), "Network" marked, both keys stored, every NFT counted, no wallet lines.
    function test_1_firstVisit() {
        compare(firstVisit.windowType, KtDataView.DisplayWindowType.KtIconView)
        compare(firstVisit.delegateType, KtDataView.UseDelegateType.NFTGridView)
        compare(firstVisit.types, [String(KtInfo.WT_solana), String(KtInfo.WT_ethereum), String(KtInfo.WT_ethereum),
                                   String(KtInfo.WT_ethereum), String(KtInfo.WT_ethereum)])
        compare(firstVisit.sortBy, "sortByCurrency")
        compare(firstVisit.asc, true)
        verify(firstVisit.network)
        verify(!firstVisit.name)
        verify(!firstVisit.line1)
        verify(!firstVisit.line2)
        compare(firstVisit.count, "5")
    }

    // What each entry lists, and the header lines it shows.
    function test_filters_data() {
        return [
            { tag: "My NFTs", currency: -1, wallet: "", names: ["Alpha one", "Beta one", "Beta two", "Sun"], line1: false, line2: false },
            { tag: "a network", currency: KtInfo.WT_ethereum, wallet: "", names: ["Alpha one", "Beta one", "Beta two"],
              line1: true, line2: false },
            { tag: "a network without NFTs", currency: KtInfo.WT_bitCoin, wallet: "", names: [], line1: true, line2: false },
            // The other owner's address holds the wallet's: its item stays out.
            { tag: "a wallet", currency: KtInfo.WT_ethereum, wallet: NT.walletName, names: ["Alpha one", "Beta one"],
              line1: true, line2: true, line2Text: NT.walletName + " Main account" },
            { tag: "a wallet as the library writes it", currency: KtInfo.WT_ethereum, wallet: NT.owner,
              names: ["Alpha one", "Beta one"], line1: true, line2: true },
            { tag: "a wallet not in the list", currency: KtInfo.WT_ethereum, wallet: "0x" + NT.otherOwner, names: ["Beta two"],
              line1: true, line2: true, line2Text: "0x" + NT.otherOwner + " " },
        ]
    }

    function test_filters(data) {
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        open(data.currency, data.wallet)
        var names = NT.column(proxy(), "itemName").filter(function (n) { return n.indexOf("<img") < 0 })
        compare(names.sort(), data.names)
        compare(Number(count()), proxy().rowCount())
        compare(part("line1").visible, data.line1)
        compare(part("line2").visible, data.line2)
        if (data.line1)
            compare(part("line1Value").text, Globals.selectedWalletParentWalletName)
        if (data.line2Text !== undefined)
            compare(part("line2Value").text, data.line2Text)
    }

    // Searches through the field: over every network on a network's view, by name, token id,
    // collection name and a part of a collection hash in other letter case (with "0x"), within the
    // wallet on a wallet's view; an invalid expression finds nothing. Clearing the phrase brings the
    // entry's own filter back.
    function test_search_data() {
        return [
            { tag: "name, any network", currency: KtInfo.WT_ethereum, wallet: "", text: "sun", names: ["Sun"], after: 4 },
            { tag: "token id", currency: -1, wallet: "", text: "SOLTOK", names: ["Sun"], after: 5 },
            { tag: "collection name", currency: -1, wallet: "", text: "squares", names: ["Beta one", "Beta two"], after: 5 },
            { tag: "collection hash in other case", currency: -1, wallet: "", text: "0xBB0000", names: ["Beta one", "Beta two"], after: 5 },
            { tag: "within the wallet", currency: KtInfo.WT_ethereum, wallet: NT.walletName, text: "beta", names: ["Beta one"], after: 3 },
            { tag: "invalid expression", currency: -1, wallet: "", text: "beta(", names: [], after: 5 },
        ]
    }

    function test_search(data) {
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        open(data.currency, data.wallet)
        typeSearch(data.text, data.names.length)
        compare(NT.column(proxy(), "itemName").sort(), data.names)
        typeSearch("", data.after)
    }

    // "Name" re-sorts at once and is stored; "Name" again flips the direction and stores false. A
    // stored key of no entry keeps the sort role and marks nothing.
    function test_sortByName() {
        open(-1, "")
        var names = function () { return NT.column(proxy(), "itemName") }
        sortEntry("sortByName").clicked()
        compare(stored("sortNFTBy", KtInfo.ST_String), "sortByName")
        compare(names(), names().slice().sort())
        verify(sortEntry("sortByName").active && !sortEntry("sortByCurrency").active)
        sortEntry("sortByName").clicked()
        compare(screen().sortAsc, false)
        compare(stored("NFTSortASC", KtInfo.ST_Bool), false)
        compare(names(), names().slice().sort().reverse())
        screen().sortDataBy("sortByPrice", true)
        compare(screen().sortRole, "itemName")
        verify(!sortEntry("sortByName").active && !sortEntry("sortByCurrency").active)
        // Back to the defaults, by the menu.
        sortEntry("sortByCurrency").clicked()
        screen().sortAsc = true
        compare(stored("NFTSortASC", KtInfo.ST_Bool), true)
    }

    // In the table, "Group collection" orders by collection hash, then name, under one section per
    // collection, and is stored; again, it goes back to the chosen key.
    function test_grouping() {
        open(-1, "")
        screen().sortDataBy("sortByName", false)
        screen().setView(1)
        var button = part("groupCollectionButton")
        verify(button.visible && !part("nftSortMenu").visible)
        button.buttonClicked()
        compare(proxy().sortRoles, ["collectionHash", "itemName"])
        verify(dataView().sectionVisible)
        compare(dataView().sectionField, "collectionHash")
        compare(stored("groupNFTCollections", KtInfo.ST_Bool), true)
        // Texts compare by character code: the Solana hash's capital first, "<" before letters.
        compare(NT.column(proxy(), "itemName"), ["Sun", "<img src=\"" + imageServer.url("good", "/probe.png") + "\">",
                                                 "Alpha one", "Beta one", "Beta two"])
        var list = DV.list(dataView())
        tryVerify(function () { return DV.sections(list).length === 3 }, 5000, "one section per collection")
        // The active title reverses the grouped order; the other title becomes the key, in the same order.
        var grouped = NT.column(proxy(), "itemName")
        dataView().sortSignal("sortByName", true)
        compare(NT.column(proxy(), "itemName"), grouped.slice().reverse())
        dataView().sortSignal("sortByCurrency", true)
        compare(screen().sortRole, "walletType")
        compare(NT.column(proxy(), "itemName"), grouped.slice().reverse())
        screen().sortAsc = true
        // Ungrouped, the chosen key alone.
        button.buttonClicked()
        compare(proxy().sortRoles, ["walletType"])
        verify(!dataView().sectionVisible)
        compare(stored("groupNFTCollections", KtInfo.ST_Bool), false)
    }

    // The slider on "List" shows the table and stores it; the next visit opens in the table, and the
    // grid comes back the same way.
    function test_viewStored() {
        open(-1, "")
        Globals.moveSliderToPosition(1, "NFTlist")
        tryCompare(dataView(), "windowType", KtDataView.DisplayWindowType.KtListView)
        compare(stored("showListViewNFTs", KtInfo.ST_Bool), true)
        verify(!part("nftSortMenu").visible && part("groupCollectionButton").visible)
        screens.unlocked.switchView("portfolio")
        screens.unlocked.switchView("NTFs")
        compare(dataView().windowType, KtDataView.DisplayWindowType.KtListView)
        compare(dataView().delegateType, KtDataView.UseDelegateType.NFTListView)
        compare(part("nftViewSlider").sliderPos, 1)
        Globals.moveSliderToPosition(0, "NFTlist")
        tryCompare(dataView(), "windowType", KtDataView.DisplayWindowType.KtIconView)
        compare(stored("showListViewNFTs", KtInfo.ST_Bool), false)
    }

    Component { id: shownScreenComponent; BigNFTlist { width: 1600; height: 900 } }

    // A screen made while it is already shown (not first made hidden and then shown, as the unlocked
    // screen does): the view switch's own starting position is not the user's choice, so the stored
    // grid stays the grid and the stored value is left as it was.
    function test_madeShownKeepsStoredView() {
        var kept = References.nftScreen
        KtSettings.writeSetting("AppSettings.showListViewNFTs", false)
        var made = createTemporaryObject(shownScreenComponent, screens.window.contentItem)
        verify(made !== null)
        References.nftScreen = kept
        made.initDisplay(-1, "")
        verify(made.visible)
        var view = UT.find(made, function (c) { return c.objectName === "nftDataView" })
        compare(view.windowType, KtDataView.DisplayWindowType.KtIconView)
        compare(view.delegateType, KtDataView.UseDelegateType.NFTGridView)
        compare(stored("showListViewNFTs", KtInfo.ST_Bool), false)
        compare(UT.find(made, function (c) { return c.objectName === "nftViewSlider" }).sliderPos, 0)
        made.destroy()
        wait(50)
    }

    function tile(name) {
        var grid = DV.grid(dataView())
        var found = null
        tryVerify(function () {
            for (var i = 0; i < grid.count; ++i) {
                var e = DV.entryAt(grid, i)
                if (e && e.nftName === name)
                    found = e
            }
            return found !== null
        }, 5000, "tile of " + name)
        return found
    }

    function hover(name) {
        var t = tile(name)
        mouseMove(t, t.width / 2, t.height / 2)
        tryCompare(part("nftNameField"), "text", name, 5000)
        return t
    }

    function away() {
        mouseMove(screen(), 5, 5)
        wait(300)
    }

    // The tile under the pointer fills the preview; a filter rebuild clears all of it; hiding the
    // screen drops the picture only.
    function test_preview() {
        open(-1, "")
        away()
        hover("Alpha one")
        compare(part("nftIDField").text, "1")
        compare(part("catField").text, "Collection: Circles")
        compare(part("nftImage").imageURL.toString(), imageServer.url("good", "/good.png"))
        verify(!part("previewHint").visible && part("catField").visible)
        screen().initDisplay(-1, "")
        compare([part("nftNameField").text, part("nftIDField").text, part("catField").text, part("nftImage").imageURL.toString()],
                ["", "", "", ""])
        verify(part("previewHint").visible)
        hover("Sun")
        screens.unlocked.switchView("portfolio")
        compare(part("nftImage").imageURL.toString(), "")
        compare(part("nftNameField").text, "Sun")
        compare(part("nftIDField").text, "SoLTok3n7")
        away()
    }

    // The item named by a picture tag shows the tag as text: nothing is fetched from its address.
    function test_tagNameFetchesNothing() {
        open(-1, "")
        typeSearch("probe", 1)
        var t = tile("<img src=\"" + imageServer.url("good", "/probe.png") + "\">")
        mouseMove(t, t.width / 2, t.height / 2)
        tryVerify(function () { return part("nftNameField").text.indexOf("<img") === 0 }, 5000)
        wait(500)
        compare(imageServer.requests("/probe.png"), 0)
        away()
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        open(-1, "")
        away()
        hover("Alpha one")
        tryVerify(function () { return !part("nftImage").busy }, 10000)
        UT.shot(testCase, screens.window, "nfts-grid-preview-" + data.theme)
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        open(KtInfo.WT_ethereum, NT.walletName)
        UT.shot(testCase, screens.window, "nfts-wallet-" + data.theme)
        open(-1, "")
        screen().setView(1)
        part("groupCollectionButton").buttonClicked()
        away()
        screen().refreshNFTs("", -1, "")
        UT.shot(testCase, screens.window, "nfts-grouped-table-" + data.theme)
        part("groupCollectionButton").buttonClicked()
        screen().setView(0)
        away()
    }
}
