import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// The data view's list mode over the real currency list of the scripted device, placed as the
// portfolio screen places it (dw with sortAsc, g6, pieSeries): the header row and its sort reports,
// the highlighted key, network sections, the portfolio row's cells, hover, click and the pie's
// highlight, the fallback row, the scroll position, and screenshots in both themes.
TestCase {
    id: testCase
    name: "DataViewList"
    width: 830
    height: 560
    visible: true
    when: windowShown

    QtObject {
        id: g6
        property bool showFiat: true
    }

    QtObject {
        id: pieSeries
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

    // The portfolio screen's columns.
    ListModel {
        id: portfolioHeaders
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Currency"; translation: "Currency"; tableSize: 200; sort: "name" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 200; sort: "network" }
        ListElement { name: "Change"; translation: "Change"; tableSize: 50; sort: "change" }
        ListElement { name: "Value"; translation: "Value"; tableSize: 200; sort: "value"; cellAlign: 2 }
    }

    // The portfolio screen's data view: its sort direction starts descending.
    KtDataView {
        id: dw
        property bool sortAsc: false
        x: 0
        y: 0
        width: 790
        height: 520
        visible: false
    }

    Component {
        id: viewComponent
        KtDataView {
            x: 20
            y: 20
            width: 790
            height: 520
            tableHeaders: portfolioHeaders
        }
    }

    SignalSpy {
        id: sortSpy
        signalName: "sortSignal"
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
    }

    function init() {
        g6.showFiat = true
        Globals.pixelScaleFactor = 1
    }

    // A data view in list mode, switched as the screens switch it, once it is laid out.
    function listView(model, delegateType, properties) {
        var view = createTemporaryObject(viewComponent, testCase, properties ? properties : {})
        view.inputModel = model
        view.windowType = KtDataView.DisplayWindowType.NoneView
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.None
        view.delegateType = delegateType
        verify(quickFrames.next(view, 5000))
        return view
    }

    function away() {
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        wait(300)
    }

    function headerRow(view) {
        return DV.listContainer(view).children[0]
    }

    function headerCells(view) {
        var row = headerRow(view)
        var cells = []
        for (var i = 0; i < row.children.length; ++i)
            if (row.children[i].asc !== undefined)
                cells.push(row.children[i])
        return cells
    }

    function firstRow(view) {
        var items = DV.list(view)
        var row = null
        tryVerify(function () { row = DV.entryAt(items, 0); return row !== null })
        return row
    }

    function test_headerRow() {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView)
        var row = headerRow(view)
        var cells = headerCells(view)
        compare(cells.length, 5)
        compare(row.height, 23)
        compare(row.y, 12)
        compare(row.x, 20)
        compare(row.width, 750)
        var widths = cells.map(function (c) { return c.width })
        compare(widths, [20, 200, 200, 50, 200])
        compare(cells[1].x - cells[0].x, 30)
        compare(cells.map(function (c) { return c.title }), ["", "Currency", "Network", "Change", "Value"])
        compare(cells[4].textAlign, Text.AlignRight)
        compare(cells[1].textAlign, Text.AlignLeft)
        // The list lies below the header row and takes the rest.
        var list = DV.list(view)
        compare(list.parent.y, 35)
        compare(list.height, 520 - 35)
        // Nothing is highlighted before a click or a sort order names a key; cells start from dw.sortAsc.
        compare(view.sortBy, "null")
        verify(cells.every(function (c) { return !c.active && c.asc === false }))
    }

    // Three clicks within the delay are one report, with the flag after the third click.
    function test_sortClicks_data() {
        return [
            { tag: "value", cell: 4, key: "value" },
            { tag: "empty key", cell: 0, key: "" },
        ]
    }

    function test_sortClicks(data) {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView)
        sortSpy.target = view
        sortSpy.clear()
        var cell = headerCells(view)[data.cell]
        // The title's click area reaches 5 around it, also around an empty title.
        var title = cell.children[1]
        for (var i = 0; i < 3; ++i)
            mouseClick(title, title.width / 2, title.height / 2)
        // An empty text in a data row, or read back from a property, comes as null.
        var wanted = data.key || ""
        compare(view.sortBy || "", wanted)
        verify(cell.active)
        compare(sortSpy.count, 0)
        tryCompare(sortSpy, "count", 1)
        compare(sortSpy.signalArguments[0][0] || "", wanted)
        compare(sortSpy.signalArguments[0][1], true)
        wait(400)
        compare(sortSpy.count, 1)
        // The clicked cell keeps its own direction from now on; the others still follow dw.sortAsc.
        var other = headerCells(view)[data.cell === 4 ? 1 : 4]
        dw.sortAsc = true
        verify(other.asc)
        dw.sortAsc = false
        compare(cell.asc, true)
        verify(!other.asc)
    }

    // A sort order from any screen lights the matching cell of every data view with header cells.
    function test_setSortOrderLightsTheCell() {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView)
        var bare = listView(currencies, KtDataView.UseDelegateType.PortfolioListView, { tableHeaders: undefined })
        Globals.setSortOrder("network")
        compare(view.sortBy, "network")
        var cells = headerCells(view)
        verify(cells[2].active && !cells[1].active)
        var icon = cells[2].children[2]
        verify(icon.visible)
        // dw.sortAsc is false: the cell points down ("up" in the glyph set).
        compare(String(icon.source), "image://icons/up#" + cells[2].iconColor)
        compare(bare.sortBy, "null")
        compare(headerRow(bare).height, 0)
        compare(headerRow(bare).anchors.topMargin, 0)
        compare(DV.list(bare).height, 520)
    }

    function test_networkSections_data() {
        return [
            { tag: "grouped", visible: true },
            { tag: "not grouped", visible: false },
        ]
    }

    function test_networkSections(data) {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView,
                            { sectionField: "parentType", sectionVisible: data.visible })
        var items = DV.list(view)
        firstRow(view)
        var found = DV.sections(items)
        if (!data.visible) {
            compare(found.length, 0)
            compare(items.section.property, "")
            return
        }
        verify(found.length >= 1)
        var first = found[0]
        compare(first.height, 40)
        compare(first.width, items.width)
        var label = first.children[0]
        compare(label.text, Globals.parentNetwork(first.sectionValue) + " network")
        verify(Qt.colorEqual(label.color, Colors.network))
        var rule = first.children[1]
        compare(rule.height, 1)
        compare(rule.width, 790 - 20)
        verify(Qt.colorEqual(rule.color, Colors.graphLine))
        // A click on a network section opens nothing.
        var nft = Qt.createQmlObject("import QtQuick; QtObject { property var shown: []; function show(c) { shown.push(c) } }", testCase)
        Globals.popupAvailable("nft", nft)
        mouseClick(first, 50, 20)
        compare(nft.shown.length, 0)
        nft.destroy()
    }

    // Each cell stands under its header; the value cell is right-aligned.
    function test_portfolioRowCells() {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView)
        var row = firstRow(view)
        var cells = headerCells(view)
        var rowCells = UT.find(row, function (c) { return c.spacing === 10 })
        for (var i = 0; i < 5; ++i) {
            var header = cells[i].mapToItem(view, 0, 0)
            var cell = rowCells.children[i].mapToItem(view, 0, 0)
            compare(cell.x, header.x, "column " + i)
            compare(rowCells.children[i].width, cells[i].width, "column " + i)
        }
        compare(rowCells.children[4].horizontalAlignment, Text.AlignRight)
        compare(rowCells.children[1].horizontalAlignment, Text.AlignLeft)
        compare(row.headerWidth, 750)
        compare(row.currencyName, String(currencies.dataFromRow(0, "name")))
        compare(rowCells.children[2].text, Globals.parentNetwork(currencies.dataFromRow(0, "type")))
        compare(rowCells.children[4].text, row.amountFiat)
        g6.showFiat = false
        compare(rowCells.children[4].text, row.totalAmount)
        verify(Qt.colorEqual(row.children[0].color, Colors.listViewBG))
        compare(row.children[0].radius, 5)
    }

    // Hover reports the row's currency type (not its ticker), leaving restores; a click selects;
    // the pie's slice lights the row.
    function test_portfolioRowHoverClickPie() {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView)
        var row = firstRow(view)
        away()
        selectSpy.target = view
        deselectSpy.target = view
        selectSpy.clear()
        deselectSpy.clear()
        mouseMove(row, 300, 15)
        tryCompare(selectSpy, "count", 1)
        compare(selectSpy.signalArguments[0][0], row.currencyType)
        verify(Qt.colorEqual(row.children[0].color, Colors.portfolioItemHovered))
        mouseMove(testCase, 825, 555)
        tryCompare(deselectSpy, "count", 1)
        mouseClick(row, 300, 15)
        tryCompare(Globals, "selectedWalletType", row.currencyType)
        away()
        pieSeries.sliceCovered(row.currencyType)
        verify(row.active)
        verify(Qt.colorEqual(row.children[0].color, Colors.portfolioItemHovered))
        pieSeries.sliceCovered(-1)
        verify(!row.active)
    }

    // Hiding and showing the list puts it back at the top.
    function test_listBackAtTheTop() {
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView, { height: 200 })
        var items = DV.list(view)
        firstRow(view)
        verify(quickFrames.next(items, 5000))
        verify(items.contentHeight > items.height)
        items.contentY = items.originY + 100
        compare(items.contentY, items.originY + 100)
        view.windowType = KtDataView.DisplayWindowType.KtIconView
        view.windowType = KtDataView.DisplayWindowType.KtListView
        compare(items.contentY, items.originY)
    }

    function test_z_screenshots_data() {
        return [ { tag: "scale 1", scale: 1 }, { tag: "scale 1.5", scale: 1.5 } ]
    }

    // The portfolio table grouped by network, the second row lit by the pie; the fallback rows.
    function test_z_screenshots(data) {
        away()
        Globals.pixelScaleFactor = data.scale
        var view = listView(currencies, KtDataView.UseDelegateType.PortfolioListView,
                            { sectionField: "parentType", sectionVisible: true })
        var items = DV.list(view)
        var lit = null
        tryVerify(function () { lit = DV.entryAt(items, 1); return lit !== null })
        DV.shotBothThemes(testCase, backdrop, "list-portfolio-by-network-scale" + data.scale, function () {
            pieSeries.sliceCovered(lit.currencyType)
        })
        var point = lit.mapToItem(backdrop, 5, 15)
        verify(Qt.colorEqual(grabImage(backdrop).pixel(point.x, point.y), Colors.portfolioItemHovered))
        view.delegateType = KtDataView.UseDelegateType.NFTGridView
        var fallback = null
        tryVerify(function () { fallback = DV.entryAt(items, 0); return fallback !== null })
        compare(fallback.children[0].text, "You haven't selected a delegate type for this KtListView or it doesn't exists!")
        verify(Qt.colorEqual(fallback.color, Colors.red))
        DV.shotBothThemes(testCase, backdrop, "list-fallback-scale" + data.scale)
        point = fallback.mapToItem(backdrop, 3, 3)
        verify(Qt.colorEqual(grabImage(backdrop).pixel(point.x, point.y), Colors.red))
        pieSeries.sliceCovered(-1)
    }
}
