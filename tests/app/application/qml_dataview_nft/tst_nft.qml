import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// NFT tiles and rows of the data view over the real NFT list, filled as the library's answers fill
// it, with pictures from the file's own HTTPS server: the texts, the hover reports and their order,
// clicks that open the NFT popup with the item's keys, pictures that fail (404, another host's
// certificate, plain http) and one too big to decode whole, collection sections, and screenshots of
// the grid and the table grouped by collection in both themes.
TestCase {
    id: testCase
    name: "DataViewNFT"
    width: 830
    height: 560
    visible: true
    when: windowShown

    readonly property int ethNft: 0x2B000000
    readonly property string collectionA: "aa000000000000000000000000000000000000aa"
    readonly property string collectionB: "bb000000000000000000000000000000000000bb"
    readonly property string owner: "0x1111111111111111111111111111111111111111"
    readonly property string placeholder: "qrc:/Common/Images/Zimble2.png"
    readonly property string helpUrl: Globals.supportHost + "/support/solutions/articles/43000618813-non-fungible-tokens-nfts-"

    Rectangle {
        id: backdrop
        width: testCase.width
        height: testCase.height
        color: Colors.bg
    }

    // The NFT list grouped by collection, as the NFT screen shows it.
    KtSortMultiFilterProxyModel {
        id: nfts
        sourceModel: KtNFTs
        sortRole: 259 // collectionHash
        dynamicSortFilter: true
    }

    // The NFT screen's columns.
    ListModel {
        id: nftHeaders
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Name"; translation: "Name"; tableSize: 500; sort: "name" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 170; sort: "network"; cellAlign: 2 }
    }

    // A section of a collection the NFT list does not know.
    ListModel {
        id: unknownCollection
        ListElement { collectionHash: "cc0000000000000000000000000000000000000c"; itemTokenId: "9"; walletType: 0 }
    }

    Component {
        id: viewComponent
        KtDataView {
            x: 20
            y: 20
            width: 790
            height: 520
            tableHeaders: nftHeaders
        }
    }

    // The NFT popup as the popup base registers it: what it was shown with.
    Component {
        id: popupComponent
        QtObject {
            property var shownWith: []
            function show(config) { shownWith.push(config) }
        }
    }

    property var nftPopup
    property var reports: []

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        nftPopup = popupComponent.createObject(testCase)
        Globals.popupAvailable("nft", nftPopup)
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_ethereum) >= 0 }, 20000)
        var items = [
            { token: "1", name: "Green circle", image: imageServer.url("good", "/good.png"), contract: collectionA, collectionName: "Circles",
              collectionImage: imageServer.url("good", "/good.png"), collectionSourceInfo: "circles-source" },
            { token: "2", name: "Missing picture", image: imageServer.url("good", "/missing.png"), contract: collectionA },
            { token: "3", name: "", image: imageServer.url("good", "/huge.png"), contract: collectionA },
            { token: "4", name: "Another host", image: imageServer.url("wronghost", "/good.png"), contract: collectionB },
            { token: "5", name: "Plain http", image: imageServer.url("plain", "/good.png"), contract: collectionB },
            { token: "6", name: "No picture", image: "", contract: collectionB },
            { token: "7", name: "Slow picture", image: imageServer.url("good", "/slow.png"), contract: collectionB },
        ]
        for (var i = 0; i < items.length; ++i) {
            items[i].type = ethNft
            items[i].owner = owner
        }
        verify(nftFeed.add(KtNFTs, items))
        tryVerify(function () { return nfts.rowCount() === items.length })
    }

    function init() {
        Globals.pixelScaleFactor = 1
        nftPopup.shownWith = []
        reports = []
    }

    function view(windowType, delegateType, properties) {
        var made = createTemporaryObject(viewComponent, testCase, properties ? properties : {})
        made.inputModel = made.inputModel ? made.inputModel : nfts
        if (windowType === KtDataView.DisplayWindowType.KtListView) {
            made.windowType = KtDataView.DisplayWindowType.NoneView
            made.delegateType = KtDataView.UseDelegateType.None
        }
        made.windowType = windowType
        made.delegateType = delegateType
        verify(quickFrames.next(made, 5000))
        made.selectNFT.connect(function (id, nftName, icon, nftCat, busy) {
            reports.push({ "id": id, "name": nftName, "icon": icon, "cat": nftCat, "busy": busy, "at": Date.now() })
        })
        return made
    }

    // The pointer away from every entry, and the reports of leaving them given.
    function away() {
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        wait(300)
        reports = []
    }

    function gridView() {
        return view(KtDataView.DisplayWindowType.KtIconView, KtDataView.UseDelegateType.NFTGridView)
    }

    function listView(properties) {
        return view(KtDataView.DisplayWindowType.KtListView, KtDataView.UseDelegateType.NFTListView, properties)
    }

    // The entry of the item with that token id.
    function entryOf(made, token) {
        var items = made.windowType === KtDataView.DisplayWindowType.KtIconView ? DV.grid(made) : DV.list(made)
        var found = null
        tryVerify(function () {
            for (var i = 0; i < items.count; ++i) {
                items.positionViewAtIndex(i, ListView.Contain)
                var e = DV.entryAt(items, i)
                if (e && e.nftID === token) {
                    found = e
                    return true
                }
            }
            return false
        }, 5000)
        return found
    }

    function picture(entry) {
        return UT.find(entry, function (c) { return c.imageURL !== undefined })
    }

    function innerImage(image) {
        return UT.find(image, function (c) { return c.fillMode !== undefined && c.status !== undefined })
    }

    function test_tileTexts() {
        var made = gridView()
        var tile = entryOf(made, "1")
        compare(tile.nftName, "Green circle")
        compare(tile.wt, KtInfo.WT_ethereum)
        compare(tile.icon, imageServer.url("good", "/good.png"))
        var column = UT.find(tile, function (c) { return c.children !== undefined && c.children.length === 3 && c.spacing === 0 })
        compare(column.children[0].text, "Green circle")
        compare(column.children[1].text, "1")
        compare(column.children[2].text, Globals.parentNetwork(KtInfo.WT_ethereum) + " network")
        verify(column.children[2].text.length > " network".length)
        verify(Qt.colorEqual(tile.color, Colors.sideMenuBG))
        // Without a name the two other lines sit centred.
        var nameless = entryOf(made, "3")
        var lines = UT.find(nameless, function (c) { return c.children !== undefined && c.children.length === 3 && c.spacing === 0 })
        compare(lines.children[0].height, 0)
        fuzzyCompare(lines.y + lines.height / 2, nameless.height / 2, 1)
        // The picture: a circle 64 across, 10 from the left, decoded at the size drawn.
        var image = picture(tile)
        compare(image.width, 64)
        compare(image.borderRadius, 32)
        compare(image.x, 10)
        compare(image.iconWidth, 64)
        compare(image.iconHeight, 64)
    }

    // Without a row an entry shows the placeholder, "N/A" and no network name.
    function test_entriesWithoutARow() {
        var made = gridView()
        var tile = entryOf(made, "1")
        var loader = tile.parent
        loader.model = null
        compare(tile.icon, placeholder)
        compare(tile.nftID, "N/A")
        compare(tile.nftName, "")
        compare(tile.wt, -1)
        var column = UT.find(tile, function (c) { return c.children !== undefined && c.children.length === 3 && c.spacing === 0 })
        compare(column.children[2].text, " network")
        var list = listView()
        var row = entryOf(list, "1")
        row.parent.model = null
        compare(row.nftID, "N/A")
        compare(row.owner, "")
        var cells = UT.find(row, function (c) { return c.spacing === 10 })
        compare(cells.children[1].text, "N/A")
        compare(cells.children[2].text, "")
    }

    // What order the two reports come in follows from when the pointer left: the empty report is
    // due 100 ms after leaving (the tile) or at once (the row), the item's 200 ms (tile) or 100 ms
    // (row) after entering.
    function test_hoverReports_data() {
        return [
            { tag: "tile, leaving within 50 ms", grid: true, stay: 50, hover: 200, reset: 100 },
            { tag: "row, leaving within 40 ms", grid: false, stay: 40, hover: 100, reset: 0 },
        ]
    }

    function test_hoverReports(data) {
        var made = data.grid ? gridView() : listView()
        var entry = entryOf(made, "1")
        away()
        var entered = Date.now()
        mouseMove(entry, entry.width / 2, entry.height / 2)
        wait(data.stay)
        var left = Date.now()
        mouseMove(testCase, 825, 555)
        tryVerify(function () { return reports.length >= 2 }, 3000)
        wait(300)
        compare(reports.length, 2)
        var item = reports.filter(function (r) { return r.id === "1" })[0]
        var empty = reports.filter(function (r) { return r.id === "" })[0]
        verify(item && empty)
        compare(item.name, "Green circle")
        compare(item.icon, imageServer.url("good", "/good.png"))
        compare(item.cat, "Collection: Circles")
        compare(item.busy, false)
        compare(empty.name, "")
        compare(empty.icon, "")
        compare(empty.busy, false)
        // QML timers run on the animation clock, which on a display without vertical sync can move
        // ahead of the wall clock read here while something animates (a picture loading): the
        // bounds only show that each report waited for its timer.
        verify(item.at - entered >= data.hover * 0.25, "item report after " + (item.at - entered))
        verify(empty.at - left >= data.reset * 0.25, "empty report after " + (empty.at - left))
        // The order, where the two are due far enough apart to tell on that clock (a slow machine
        // may take long to leave).
        var emptyDue = (left - entered) + data.reset
        if (Math.abs(emptyDue - data.hover) > 80)
            compare(reports[0].id === "", emptyDue < data.hover, "empty report due at " + emptyDue)
    }

    // Resting on the entry gives one report; moving within it adds none.
    function test_restingGivesOneReport_data() {
        return [ { tag: "tile", grid: true }, { tag: "row", grid: false } ]
    }

    function test_restingGivesOneReport(data) {
        var made = data.grid ? gridView() : listView()
        var entry = entryOf(made, "4")
        away()
        mouseMove(entry, 10, entry.height / 2)
        mouseMove(entry, 30, entry.height / 2)
        mouseMove(entry, 60, entry.height / 2)
        tryVerify(function () { return reports.length === 1 }, 3000)
        wait(400)
        compare(reports.length, 1)
        compare(reports[0].id, "4")
        compare(reports[0].cat, "")
        verify(Qt.colorEqual(data.grid ? entry.color : entry.children[0].color, Colors.portfolioItemHovered))
        entry.active = true
        mouseMove(testCase, 825, 555)
        verify(Qt.colorEqual(data.grid ? entry.color : entry.children[0].color, Colors.portfolioItemHovered))
        entry.active = false
        verify(Qt.colorEqual(data.grid ? entry.color : entry.children[0].color, data.grid ? Colors.sideMenuBG : Colors.listViewBG))
    }

    // A click while the picture loads opens the item's popup all the same, with the keys that find
    // it; the hover report carries busy while it loads.
    function test_clickWhileLoading_data() {
        return [ { tag: "tile", grid: true }, { tag: "row", grid: false } ]
    }

    function test_clickWhileLoading(data) {
        var made = data.grid ? gridView() : listView()
        var entry = entryOf(made, "7")
        // Loading starts when the entry is made; the server answers after 4 s.
        verify(entry.busy)
        away()
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryVerify(function () { return reports.length >= 1 }, 3000)
        compare(reports[reports.length - 1].id, "7")
        compare(reports[reports.length - 1].busy, true)
        verify(entry.busy)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(nftPopup.shownWith.length, 1)
        var config = nftPopup.shownWith[0]
        var ethereum = Globals.findCurrency(KtInfo.WT_ethereum)
        compare(config.query.categoryHash, "7")
        compare(config.query.categoryShow, false)
        compare(config.query.currencyName, ethereum.name)
        compare(config.query.ticker, ethereum.ticker)
        compare(config.query.collectionHash, collectionB)
        compare(config.query.itemOwner, owner)
        compare(config.debug, true)
        compare(config.contextualHelpUrl, helpUrl)
        verify(helpUrl.indexOf("https://") === 0)
        mouseMove(testCase, 825, 555)
        tryVerify(function () { return !entry.busy }, 10000)
    }

    // A picture that fails shows the placeholder; the entry's icon and its report keep the URL.
    function test_failedPictures_data() {
        return [
            { tag: "tile, 404", grid: true, token: "2" },
            { tag: "tile, another host's certificate", grid: true, token: "4" },
            { tag: "tile, plain http", grid: true, token: "5" },
            { tag: "row, 404", grid: false, token: "2" },
            { tag: "row, another host's certificate", grid: false, token: "4" },
            { tag: "row, plain http", grid: false, token: "5" },
            { tag: "tile, no picture", grid: true, token: "6", none: true },
        ]
    }

    function test_failedPictures(data) {
        var made = data.grid ? gridView() : listView()
        var entry = entryOf(made, data.token)
        var image = picture(entry)
        tryCompare(image, "imageURL", placeholder, 10000)
        tryVerify(function () { return innerImage(image).status === Image.Ready }, 5000)
        if (data.none) {
            compare(entry.icon, placeholder)
            return
        }
        verify(entry.icon !== placeholder)
        verify(entry.icon.indexOf("/good.png") > 0 || entry.icon.indexOf("/missing.png") > 0)
        away()
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryVerify(function () { return reports.length >= 1 && reports[reports.length - 1].id === data.token }, 3000)
        compare(reports[reports.length - 1].icon, entry.icon)
        mouseMove(testCase, 825, 555)
    }

    // The 12000 x 12000 picture would take more memory than pictures may: it is refused and the
    // placeholder shows, decoded no larger than it is drawn (the placeholder file is 320 across).
    function test_hugePicture_data() {
        return [ { tag: "tile", grid: true, size: 64 }, { tag: "row", grid: false, size: 20 } ]
    }

    function test_hugePicture(data) {
        var made = data.grid ? gridView() : listView()
        var entry = entryOf(made, "3")
        var image = picture(entry)
        var inner = innerImage(image)
        tryCompare(image, "imageURL", placeholder, 20000)
        tryVerify(function () { return inner.status === Image.Ready }, 10000)
        compare(entry.icon, imageServer.url("good", "/huge.png"))
        verify(inner.implicitWidth <= data.size, "decoded " + inner.implicitWidth)
        verify(inner.implicitHeight <= data.size, "decoded " + inner.implicitHeight)
        verify(inner.implicitWidth > 0)
        verify(!entry.busy)
    }

    // The row's three cells under the headers; a nameless item shows its token id.
    function test_rowCells() {
        var made = listView()
        var row = entryOf(made, "3")
        var cells = UT.find(row, function (c) { return c.spacing === 10 })
        compare(cells.width, made.width - 40 - 40)
        compare(cells.height, 20)
        compare([cells.children[0].width, cells.children[1].width, cells.children[2].width], [20, 500, 170])
        compare(cells.children[1].text, "3")
        compare(cells.children[1].elide, Text.ElideRight)
        compare(cells.children[2].text, Globals.parentNetwork(KtInfo.WT_ethereum))
        compare(cells.children[2].horizontalAlignment, Text.AlignRight)
        compare(cells.children[2].elide, Text.ElideMiddle)
        compare(cells.children[0].borderRadius, 10)
        compare(row.owner, owner)
        compare(row.children[0].radius, 5)
    }

    function test_collectionSections() {
        var made = listView({ sectionVisible: true, sectionField: "collectionHash" })
        entryOf(made, "1")
        var items = DV.list(made)
        items.positionViewAtBeginning()
        var found = []
        tryVerify(function () { found = DV.sections(items); return found.length === 2 })
        var texts = found.map(function (s) { return s.children[0].text })
        compare(texts, ["Collection name: Circles", "Collection ID: " + collectionB])
        // Resting on a section reports its collection after 100 ms; leaving reports nothing at once.
        away()
        var entered = Date.now()
        mouseMove(found[0], 100, 20)
        tryVerify(function () { return reports.length === 1 }, 3000)
        verify(reports[0].at - entered >= 95)
        compare(reports[0].id, collectionA)
        compare(reports[0].name, "Circles")
        compare(reports[0].icon, imageServer.url("good", "/good.png"))
        compare(reports[0].cat, "")
        compare(reports[0].busy, false)
        mouseMove(testCase, 825, 555)
        compare(reports.length, 2)
        compare([reports[1].id, reports[1].name, reports[1].icon, reports[1].cat, reports[1].busy], ["", "", "", "", false])
        // A click opens the collection.
        mouseClick(found[0], 100, 20)
        compare(nftPopup.shownWith.length, 1)
        var config = nftPopup.shownWith[0]
        compare(config.query.categoryHash, collectionA)
        compare(config.query.categoryShow, true)
        compare(config.query.collectionSourceInfo, "circles-source")
        compare(config.debug, true)
        compare(config.contextualHelpUrl, helpUrl)
        mouseMove(testCase, 825, 555)
    }

    function test_unknownCollection() {
        var made = listView({ sectionVisible: true, sectionField: "collectionHash", inputModel: unknownCollection })
        var items = DV.list(made)
        var found = []
        tryVerify(function () { found = DV.sections(items); return found.length === 1 })
        compare(found[0].children[0].text, "Collection name: Unknown NFT category, (-1)")
    }

    function test_z_screenshots_data() {
        return [ { tag: "scale 1", scale: 1 }, { tag: "scale 1.5", scale: 1.5 } ]
    }

    // The NFT grid and the table grouped by collection, with placeholder pictures among them.
    function test_z_screenshots(data) {
        away()
        Globals.pixelScaleFactor = data.scale
        var grid = gridView()
        var tile = entryOf(grid, "1")
        tryVerify(function () { return innerImage(picture(tile)).status === Image.Ready }, 10000)
        tryCompare(picture(entryOf(grid, "2")), "imageURL", placeholder, 10000)
        DV.shotBothThemes(testCase, backdrop, "nft-grid-scale" + data.scale)
        var point = tile.mapToItem(backdrop, 10 + 32 * data.scale, tile.height / 2)
        verify(Qt.colorEqual(grabImage(backdrop).pixel(point.x, point.y), "#2e8b57"))
        grid.visible = false
        var list = listView({ sectionVisible: true, sectionField: "collectionHash" })
        var row = entryOf(list, "2")
        tryCompare(picture(row), "imageURL", placeholder, 10000)
        // The picture sits on the name's middle line, at every zoom.
        var cells = UT.find(row, function (c) { return c.spacing === 10 })
        var pic = cells.children[0]
        var name = cells.children[1]
        fuzzyCompare(pic.y + pic.height / 2, name.y + name.height / 2, 0.5)
        DV.list(list).positionViewAtBeginning()
        DV.shotBothThemes(testCase, backdrop, "nft-list-by-collection-scale" + data.scale)
    }
}
