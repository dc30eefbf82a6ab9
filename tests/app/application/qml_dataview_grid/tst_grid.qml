import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The data view's frame and icon grid over the real currency list of the scripted device: the start
// mode, the entry of every mode and type, the containers that follow each change, the columns, the
// portfolio tile's texts and 24-hour change, the value switch, the pie's highlight and the hover and
// click reports, the fade-in, and screenshots of the grid in both themes at scale 1 and 1.5.
TestCase {
    id: testCase
    name: "DataViewGrid"
    width: 1100
    height: 560
    visible: true
    when: windowShown

    // What the portfolio screen gives its data view by name.
    QtObject {
        id: g6
        property bool showFiat: true
    }

    // The portfolio's pie series as the tiles reach it through References.graf.
    QtObject {
        id: pie
        signal sliceCovered(int type)
    }

    Rectangle {
        id: backdrop
        width: testCase.width
        height: testCase.height
        color: Colors.bg
    }

    KtSortMultiFilterProxyModel {
        id: currencies
        sourceModel: KtCurrencies
        multiFilter: ({ "isEnabled": true })
    }

    // The 24-hour changes: missing, zero, rounded to zero both ways, a rise and a fall.
    ListModel {
        id: changes
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin" }
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: 0 }
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: 0.04 }
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: -0.04 }
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: 3.14159 }
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: -2.36 }
    }

    // A rise beside an unknown price (no exchange rate) and beside a known one (added with them).
    ListModel {
        id: pricedChanges
        dynamicRoles: true
    }

    ListModel {
        id: threeRows
        ListElement { type: 0 }
        ListElement { type: 0 }
        ListElement { type: 0 }
    }

    Component {
        id: viewComponent
        KtDataView {
            width: 1060
            height: 520
            x: 20
            y: 20
        }
    }

    Component {
        id: tileComponent
        PortfolioItem {
            x: 20
            y: 20
        }
    }

    SignalSpy {
        id: selectSpy
        signalName: "selectGraph"
    }

    SignalSpy {
        id: deselectSpy
        signalName: "deSelectGraph"
    }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.switchView = function () {}
        Globals.selectedDevice = 1
        tryVerify(function () { return currencies.rowCount() >= 4 }, 20000)
        var price = Qt.createQmlObject("import com.halvern.kettara; KtValue {}", testCase)
        price.number64 = 20000
        for (var known of [false, true])
            pricedChanges.append({ "type": 0, "shortName": "BTC", "fontTicker": "btc", "name": "Bitcoin", "changePercent24h": 3.14159,
                             "currentValue": known ? price.number : Globals.undefzero.number })
        price.destroy()
    }

    function init() {
        References.graf = null
        g6.showFiat = true
        Globals.pixelScaleFactor = 1
        AppSettings.animationSpeedMultiplier = 0
    }

    // A data view in icon mode, once its grid is laid out.
    function iconView(model, delegateType, properties) {
        var view = createTemporaryObject(viewComponent, testCase, properties ? properties : {})
        view.inputModel = model
        view.windowType = KtDataView.DisplayWindowType.KtIconView
        view.delegateType = delegateType
        verify(quickFrames.next(view, 5000))
        return view
    }

    // The pointer away from every entry, and the reports of leaving them given.
    function away() {
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        wait(300)
    }

    // The entry of the first row in each mode, by its type name ("" for an empty cell or row).
    function entryName(entry) {
        if (!entry)
            return "none"
        var name = UT.typeName(entry)
        // A wallet row sits in a plain item that keeps the row's own size.
        if (name === "QQuickItem" && entry.children.length === 1 && UT.typeName(entry.children[0]) !== "QQuickItem")
            return UT.typeName(entry.children[0])
        if (name === "QQuickItem")
            return "empty"
        if (name === "QQuickRectangle")
            return entry.children.length === 1 && String(entry.children[0].text).indexOf("haven't selected a delegate type") >= 0 ? "fallback" : "rectangle"
        return name
    }

    function test_a_startsWithNoMode() {
        var view = createTemporaryObject(viewComponent, testCase, { inputModel: threeRows })
        compare(view.windowType, KtDataView.DisplayWindowType.NoneView)
        compare(view.delegateType, KtDataView.UseDelegateType.None)
        compare(view.sortBy, "null")
        compare(view.cellPadding, 20)
        verify(DV.listContainer(view).visible)
        verify(!DV.iconContainer(view).visible)
        var items = DV.list(view)
        tryVerify(function () { return items.count === 3 })
        for (var i = 0; i < 3; ++i) {
            verify(!DV.loaderAt(items, i).active)
            compare(DV.entryAt(items, i), null)
        }
    }

    function test_entries_data() {
        var W = KtDataView.DisplayWindowType, D = KtDataView.UseDelegateType
        return [
            { tag: "icon None", window: W.KtIconView, type: D.None, grid: "empty" },
            { tag: "icon portfolio tile", window: W.KtIconView, type: D.PortfolioIconView, grid: "PortfolioItem" },
            { tag: "icon wallet cards", window: W.KtIconView, type: D.WalletsView, grid: "Wallet" },
            { tag: "icon portfolio rows", window: W.KtIconView, type: D.PortfolioListView, grid: "empty" },
            { tag: "icon Test", window: W.KtIconView, type: D.Test, grid: "empty" },
            { tag: "icon wallet rows", window: W.KtIconView, type: D.WalletsListView, grid: "empty" },
            { tag: "icon NFT tile", window: W.KtIconView, type: D.NFTGridView, grid: "NFTItem" },
            { tag: "icon NFT rows", window: W.KtIconView, type: D.NFTListView, grid: "empty" },
            { tag: "list None", window: W.KtListView, type: D.None, list: "fallback" },
            { tag: "list portfolio tile", window: W.KtListView, type: D.PortfolioIconView, list: "fallback" },
            { tag: "list wallets", window: W.KtListView, type: D.WalletsView, list: "fallback" },
            { tag: "list portfolio rows", window: W.KtListView, type: D.PortfolioListView, list: "PortfolioListView" },
            { tag: "list Test", window: W.KtListView, type: D.Test, list: "fallback" },
            { tag: "list wallet rows", window: W.KtListView, type: D.WalletsListView, list: "WalletsListView" },
            { tag: "list NFT tile", window: W.KtListView, type: D.NFTGridView, list: "fallback" },
            { tag: "list NFT rows", window: W.KtListView, type: D.NFTListView, list: "NFTListView" },
        ]
    }

    // Each mode fills only its own view; the other holds empty wrappers with inactive loaders.
    function test_entries(data) {
        var view = createTemporaryObject(viewComponent, testCase, { inputModel: threeRows })
        view.windowType = data.window
        view.delegateType = data.type
        var shown = data.grid !== undefined ? DV.grid(view) : DV.list(view)
        var hidden = data.grid !== undefined ? DV.list(view) : DV.grid(view)
        tryVerify(function () { return shown.count === 3 && DV.loaderAt(shown, 2) !== null })
        verify(DV.iconContainer(view).visible === (data.grid !== undefined))
        verify(DV.listContainer(view).visible === (data.list !== undefined))
        for (var i = 0; i < 3; ++i) {
            compare(entryName(DV.entryAt(shown, i)), data.grid !== undefined ? data.grid : data.list)
            var other = DV.loaderAt(hidden, i)
            if (other) {
                verify(!other.active)
                compare(other.item, null)
            }
        }
    }

    // A list mode is entered as the screens do (NoneView, then KtListView); each change of mode, of
    // entry type and of visibility shows the container of the mode again.
    function test_containersFollowEveryChange() {
        var view = iconView(threeRows, KtDataView.UseDelegateType.PortfolioIconView)
        var icon = DV.iconContainer(view), listBox = DV.listContainer(view)
        verify(icon.visible && !listBox.visible)
        tryVerify(function () { return entryName(DV.entryAt(DV.grid(view), 0)) === "PortfolioItem" })
        view.windowType = KtDataView.DisplayWindowType.NoneView
        verify(!icon.visible && listBox.visible)
        compare(DV.entryAt(DV.grid(view), 0), null)
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.None
        view.delegateType = KtDataView.UseDelegateType.PortfolioListView
        tryVerify(function () { return entryName(DV.entryAt(DV.list(view), 0)) === "PortfolioListView" })
        // Something else showing the wrong container is put right by the next change of each kind.
        var changes = [
            function () { view.delegateType = KtDataView.UseDelegateType.NFTListView },
            function () { view.visible = false; view.visible = true },
            function () { view.windowType = KtDataView.DisplayWindowType.NoneView },
        ]
        for (var i = 0; i < changes.length; ++i) {
            icon.visible = true
            listBox.visible = false
            changes[i]()
            verify(!icon.visible, "change " + i)
            verify(listBox.visible, "change " + i)
        }
        // Back to icon mode directly; a new entry type alone replaces every tile.
        view.windowType = KtDataView.DisplayWindowType.KtIconView
        view.delegateType = KtDataView.UseDelegateType.PortfolioIconView
        verify(icon.visible && !listBox.visible)
        tryVerify(function () { return entryName(DV.entryAt(DV.grid(view), 2)) === "PortfolioItem" })
        view.delegateType = KtDataView.UseDelegateType.NFTGridView
        for (var r = 0; r < 3; ++r)
            compare(entryName(DV.entryAt(DV.grid(view), r)), "NFTItem")
    }

    function test_columns_data() {
        return [
            { tag: "500 wide: one column", width: 500, scale: 1, sv: 254 },
            { tag: "507 wide: one column", width: 507, scale: 1, sv: 254 },
            { tag: "508 wide: two columns", width: 508, scale: 1, sv: 508 },
            { tag: "1060 wide: four columns", width: 1060, scale: 1, sv: 1016 },
            { tag: "scale 1.5, 1060 wide: two columns", width: 1060, scale: 1.5, sv: 742 },
        ]
    }

    function test_columns(data) {
        Globals.pixelScaleFactor = data.scale
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView, { width: data.width })
        var items = DV.grid(view)
        compare(view.elementWidth, 234 * data.scale)
        compare(view.elementHight, 112 * data.scale)
        compare(items.cellWidth, 234 * data.scale + 20)
        compare(items.cellHeight, 112 * data.scale + 20)
        compare(DV.scrollView(view).width, data.sv)
        var tile = null
        tryVerify(function () { tile = DV.entryAt(items, 0); return tile !== null })
        compare(tile.width, 234 * data.scale)
        compare(tile.height, 112 * data.scale)
        // The second tile starts a cell to the right, or below when there is one column.
        var second = items.itemAtIndex(1)
        if (data.sv > 254 * data.scale)
            compare(second.x, items.cellWidth)
        else
            compare(second.y, items.cellHeight)
    }

    function test_changeTexts_data() {
        return [
            { tag: "missing", row: 0, text: "N/A", icon: "minus", colour: "disabled" },
            { tag: "0", row: 1, text: "N/A", icon: "minus", colour: "disabled" },
            { tag: "0.04", row: 2, text: "0.0%", icon: "minus", colour: "disabled" },
            { tag: "-0.04", row: 3, text: "-0.0%", icon: "minus", colour: "disabled" },
            { tag: "3.14159", row: 4, text: "+3.1%", icon: "down", colour: "green" },
            { tag: "-2.36", row: 5, text: "-2.4%", icon: "up", colour: "red" },
            { tag: "3.14159, price unknown", model: "priced", row: 0, text: "N/A", icon: "minus", colour: "disabled" },
            { tag: "3.14159, price known", model: "priced", row: 1, text: "+3.1%", icon: "down", colour: "green" },
        ]
    }

    // The same rule on the tile and on the row; the glyph's address carries name and colour.
    function test_changeTexts(data) {
        var view = iconView(data.model === "priced" ? pricedChanges : changes, KtDataView.UseDelegateType.PortfolioIconView)
        var tile = null
        tryVerify(function () { tile = DV.entryAt(DV.grid(view), data.row); return tile !== null })
        compare(tile.change, data.text)
        compare(tile.changeIcon, data.icon)
        verify(Qt.colorEqual(tile.changeColor, Colors[data.colour]))
        var glyph = UT.find(tile, function (c) { return String(c.source).indexOf("image://icons/") === 0 })
        compare(String(glyph.source), "image://icons/" + data.icon + "#" + Colors[data.colour])
        verify(String(glyph.source).indexOf("##") > 0)
        view.windowType = KtDataView.DisplayWindowType.NoneView
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.None
        view.delegateType = KtDataView.UseDelegateType.PortfolioListView
        var row = null
        var items = DV.list(view)
        tryVerify(function () { items.positionViewAtIndex(data.row, ListView.Contain); row = DV.entryAt(items, data.row); return row !== null })
        compare(row.change, data.text)
        compare(row.changeIcon, data.icon)
        verify(Qt.colorEqual(row.changeColor, Colors[data.colour]))
    }

    // During creation and removal an entry has no row: every property takes its fallback.
    function test_entriesWithoutARow() {
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView)
        var loader = null
        tryVerify(function () { loader = DV.loaderAt(DV.grid(view), 0); return loader && loader.item })
        var tile = loader.item
        verify(tile.currencyName !== "")
        loader.model = null
        compare(tile.change, "N/A")
        compare(tile.currencyType, -1)
        compare(tile.ticker, "")
        compare(tile.icon, "")
        compare(tile.currencyName, "")
        compare(tile.network, "")
        verify(tile.isIconView)
        view.windowType = KtDataView.DisplayWindowType.NoneView
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.None
        view.delegateType = KtDataView.UseDelegateType.PortfolioListView
        tryVerify(function () { loader = DV.loaderAt(DV.list(view), 0); return loader && loader.item })
        var row = loader.item
        loader.model = null
        compare(row.change, "")
        compare(row.currencyType, -1)
        compare(row.currencyName, "")
        verify(!row.isIconView)
    }

    // The tile's texts from a real currency row; the value follows the fiat switch at once.
    function test_tileFromACurrency() {
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView)
        var tile = null
        tryVerify(function () { tile = DV.entryAt(DV.grid(view), 0); return tile !== null })
        var type = currencies.dataFromRow(0, "type")
        compare(tile.currencyType, type)
        compare(tile.currencyName, String(currencies.dataFromRow(0, "name")))
        compare(tile.ticker, String(currencies.dataFromRow(0, "shortName")))
        compare(tile.network, Globals.parentNetwork(type))
        verify(Qt.colorEqual(tile.textColor, Globals.getCurrencyColor(currencies.dataFromRow(0, "fontTicker"))))
        var img = UT.find(tile, function (c) { return c.iconTicker !== undefined })
        compare(img.iconTicker, "image://cryptoIcons/" + tile.icon + "#" + tile.textColor)
        compare(img.sourceSize.width, 32)
        var amount = UT.find(tile, function (c) { return c.text === tile.amountFiat && c.text !== undefined })
        verify(amount !== null)
        compare(tile.totalAmount.split(" ")[1], tile.ticker)
        g6.showFiat = false
        verify(!tile.showFiat)
        compare(amount.text, tile.totalAmount)
        g6.showFiat = true
        compare(amount.text, tile.amountFiat)
        var network = UT.find(tile, function (c) { return c.text === tile.network + " network" })
        verify(network !== null)
    }

    // The change group gives way to a value that needs the room, and comes back when it shrinks.
    function test_changeGroupGivesWay() {
        var tile = createTemporaryObject(tileComponent, testCase,
            { amountFiat: "$1.00", totalAmount: "123456789.12345678 BTC", change: "+3.1%", changeIcon: "down" })
        var group = UT.find(tile, function (c) { return c.children !== undefined && c.children.length === 2
                                                       && c.children[1].text === "+3.1%" })
        verify(group.visible)
        var line = group.parent
        // The rows lay themselves out before the next frame.
        tryVerify(function () { return Math.abs(group.x + group.width - line.width) < 0.5 })
        tile.showFiat = false
        verify(!group.visible)
        var amount = line.children[0]
        compare(amount.text, "123456789.12345678 BTC")
        compare(amount.width, amount.implicitWidth)
        tile.showFiat = true
        verify(group.visible)
        // Without an icon the texts keep their place.
        var column = UT.find(tile, function (c) { return c.children !== undefined && c.children.length === 2
                                                        && c.children[0].pixelSize === 15 && c.children[1].pixelSize === 11 })
        var left = column.x
        tile.icon = ""
        compare(column.x, left)
        compare(UT.find(tile, function (c) { return c.iconTicker !== undefined }).source.toString(), "")
    }

    // The pie lights the tiles of its slice's currency; -1 clears them; another series takes over.
    function test_pieLightsTiles() {
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView)
        var items = DV.grid(view)
        tryVerify(function () { return DV.entryAt(items, 3) !== null })
        var first = DV.entryAt(items, 0), second = DV.entryAt(items, 1)
        // No series yet: nothing lights up.
        pie.sliceCovered(first.currencyType)
        verify(!first.active)
        References.graf = pie
        pie.sliceCovered(first.currencyType)
        verify(first.active)
        verify(!second.active)
        verify(Qt.colorEqual(first.color, Colors.portfolioItemHovered))
        verify(Qt.colorEqual(second.color, Colors.portfolioBG))
        pie.sliceCovered(second.currencyType)
        verify(!first.active && second.active)
        pie.sliceCovered(-1)
        verify(!first.active && !second.active)
        var other = Qt.createQmlObject("import QtQuick; QtObject { signal sliceCovered(int type) }", testCase)
        References.graf = other
        pie.sliceCovered(first.currencyType)
        verify(!first.active)
        other.sliceCovered(first.currencyType)
        verify(first.active)
        References.graf = null
        other.destroy()
    }

    // Hover asks the pie to darken the slice and to restore it; a click selects the currency.
    function test_hoverAndClick() {
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView)
        var items = DV.grid(view)
        var tile = null
        tryVerify(function () { tile = DV.entryAt(items, 1); return tile !== null })
        away()
        selectSpy.target = view
        deselectSpy.target = view
        selectSpy.clear()
        deselectSpy.clear()
        mouseMove(tile, 50, 50)
        tryCompare(selectSpy, "count", 1)
        compare(selectSpy.signalArguments[0][0], tile.currencyType)
        verify(Qt.colorEqual(tile.color, Colors.portfolioItemHovered))
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(deselectSpy, "count", 1)
        verify(Qt.colorEqual(tile.color, Colors.portfolioBG))
        mouseClick(tile, 50, 50)
        tryCompare(Globals, "selectedWalletType", tile.currencyType)
        away()
    }

    function test_z_screenshots_data() {
        return [ { tag: "scale 1", scale: 1 }, { tag: "scale 1.5", scale: 1.5 } ]
    }

    // The portfolio grid with the tile of the second currency lit by the pie.
    function test_z_screenshots(data) {
        away()
        Globals.pixelScaleFactor = data.scale
        References.graf = pie
        var view = iconView(currencies, KtDataView.UseDelegateType.PortfolioIconView)
        var items = DV.grid(view)
        tryVerify(function () { return DV.entryAt(items, 3) !== null })
        var lit = DV.entryAt(items, 1)
        DV.shotBothThemes(testCase, backdrop, "grid-portfolio-scale" + data.scale, function () {
            pie.sliceCovered(lit.currencyType)
        })
        verify(lit.active)
        // The lit tile's fill, a pixel inside its rounded corner.
        var point = lit.mapToItem(backdrop, 30, lit.height / 2)
        verify(Qt.colorEqual(grabImage(backdrop).pixel(point.x, point.y), Colors.portfolioItemHovered))
        pie.sliceCovered(-1)
        // The 24-hour changes: none, zero, rounded to zero both ways, a rise and a fall.
        view.inputModel = changes
        tryVerify(function () { return DV.entryAt(items, 5) !== null })
        DV.shotBothThemes(testCase, backdrop, "grid-changes-scale" + data.scale)
    }
}
