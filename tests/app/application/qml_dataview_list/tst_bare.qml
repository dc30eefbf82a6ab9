import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DataViewTesting.js" as DV

// A data view placed as the full wallet list places it: no dw.sortAsc, no pieSeries, no g6. Its
// header cells start ascending, its portfolio rows never light up and show the fiat value.
TestCase {
    id: testCase
    name: "DataViewListBare"
    width: 830
    height: 300
    visible: true
    when: windowShown

    ListModel {
        id: headers
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Currency"; translation: "Currency"; tableSize: 200; sort: "name" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 200; sort: "network" }
        ListElement { name: "Change"; translation: "Change"; tableSize: 50; sort: "change" }
        ListElement { name: "Value"; translation: "Value"; tableSize: 200; sort: "value"; cellAlign: 2 }
    }

    ListModel {
        id: rows
        ListElement { type: 0; shortName: "BTC"; fontTicker: "btc"; name: "Bitcoin"; changePercent24h: 1.5 }
    }

    KtDataView {
        id: view
        x: 20
        y: 20
        width: 790
        height: 260
        tableHeaders: headers
        inputModel: rows
    }

    SignalSpy {
        id: sortSpy
        target: view
        signalName: "sortSignal"
    }

    function initTestCase() {
        AppSettings.loadTheme()
        view.windowType = KtDataView.DisplayWindowType.KtListView
        view.delegateType = KtDataView.UseDelegateType.PortfolioListView
    }

    function test_headersStartAscending() {
        var row = DV.listContainer(view).children[0]
        var cells = []
        for (var i = 0; i < row.children.length; ++i)
            if (row.children[i].asc !== undefined)
                cells.push(row.children[i])
        compare(cells.length, 5)
        verify(cells.every(function (c) { return c.asc === true }))
        mouseClick(cells[1].children[1])
        tryCompare(sortSpy, "count", 1)
        compare(sortSpy.signalArguments[0][0], "name")
        compare(sortSpy.signalArguments[0][1], false)
    }

    function test_rowWithoutPieOrSwitch() {
        var items = DV.list(view)
        var row = null
        tryVerify(function () { row = DV.entryAt(items, 0); return row !== null })
        verify(row.showFiat)
        compare(row.change, "+1.5%")
        compare(row.changeIcon, "down")
        verify(!row.active)
    }
}
