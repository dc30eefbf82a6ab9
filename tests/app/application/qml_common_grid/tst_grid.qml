import QtQuick
import QtTest
import com.halvern.kettara

// The sectioned grid over the module's filter proxy: headers before each run of one grouping value,
// one item per row, rebuilt on the current model's changes only, never when a model is assigned.
TestCase {
    id: testCase
    name: "GridSection"
    width: 400
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Colors.bg
    }

    ListModel { id: rows }
    ListModel { id: otherRows }

    Component {
        id: proxyComponent
        KtSortMultiFilterProxyModel {}
    }

    Component {
        id: header
        Rectangle {
            property var dataValues
            objectName: "header " + dataValues.section
            width: 300
            height: 24
            color: Colors.menuMouseHover
            VorevOvov { text: "Section " + parent.dataValues.section; pixelSize: 12; x: 30; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Component {
        id: item
        Rectangle {
            property var dataValues
            objectName: "item " + dataValues.name
            width: 300
            height: 20
            color: Colors.inputBG
            VorevOvov { text: parent.dataValues.name; pixelSize: 12; anchors.centerIn: parent }
        }
    }

    Component {
        id: gridComponent
        GridSection {
            width: 300
            height: 300
            columns: 3
            itemDelegate: item
            sectionDelegate: header
            selectFields: ["section", "name"]
        }
    }

    function fill(model, list) {
        model.clear()
        for (var i = 0; i < list.length; ++i)
            model.append({ "section": list[i][0], "name": list[i][1] })
    }

    function proxyOf(model) {
        return createTemporaryObject(proxyComponent, testCase, { sourceModel: model })
    }

    function shown(grid) {
        var layout = grid.contentItem.children[0]
        var names = []
        for (var i = 0; i < layout.children.length; ++i)
            names.push(layout.children[i].objectName)
        return names
    }

    function init() {
        rows.clear()
        otherRows.clear()
    }

    function test_sectionsAndItems_data() {
        return [
            { tag: "A, A, B", rows: [["A", "one"], ["A", "two"], ["B", "three"]],
              shown: ["header A", "item one", "item two", "header B", "item three"] },
            { tag: "empty first section has no header", rows: [["", "one"], ["", "two"], ["X", "three"]],
              shown: ["item one", "item two", "header X", "item three"] },
        ]
    }

    function test_sectionsAndItems(data) {
        var grid = createTemporaryObject(gridComponent, testCase, { model: proxyOf(rows) })
        compare(shown(grid), [])
        fill(rows, data.rows)
        compare(shown(grid), data.shown)
        var layout = grid.contentItem.children[0]
        // Headers carry the span; the first item of a section shares the header's map.
        for (var i = 0; i < layout.children.length; ++i) {
            var object = layout.children[i]
            if (object.objectName.indexOf("header") === 0)
                compare(object.dataValues["Layout.columnSpan"], 3)
        }
        // One below the other, without spacing.
        tryCompare(grid, "contentHeight", 24 * (data.shown.length - 3) + 20 * 3)
        var y = 0
        for (var j = 0; j < layout.children.length; ++j) {
            compare(layout.children[j].y, y)
            y += layout.children[j].height
        }
        compare(grid.contentHeight, y)
    }

    function test_filledModelShowsNothingUntilItChanges() {
        fill(rows, [["A", "one"], ["B", "two"]])
        var grid = createTemporaryObject(gridComponent, testCase, { model: proxyOf(rows) })
        compare(shown(grid), [])
        rows.append({ "section": "B", "name": "three" })
        compare(shown(grid), ["header A", "item one", "header B", "item two", "item three"])
    }

    function test_removedRowGoes() {
        var grid = createTemporaryObject(gridComponent, testCase, { model: proxyOf(rows) })
        fill(rows, [["A", "one"], ["A", "two"], ["B", "three"]])
        rows.remove(2)
        compare(shown(grid), ["header A", "item one", "item two"])
        rows.remove(0)
        compare(shown(grid), ["header A", "item two"])
        rows.clear()
        compare(shown(grid), [])
    }

    function test_replacedModelIsSilent() {
        var grid = createTemporaryObject(gridComponent, testCase, { model: proxyOf(rows) })
        fill(rows, [["A", "one"]])
        compare(shown(grid), ["header A", "item one"])
        grid.model = proxyOf(otherRows)
        rows.append({ "section": "A", "name": "two" })
        compare(shown(grid), ["header A", "item one"])
        otherRows.append({ "section": "Z", "name": "other" })
        compare(shown(grid), ["header Z", "item other"])
        grid.model = null
        rows.append({ "section": "A", "name": "three" })
        otherRows.append({ "section": "Z", "name": "more" })
        compare(shown(grid), ["header Z", "item other"])
    }

    function test_screenshots() {
        var grid = createTemporaryObject(gridComponent, testCase, { model: proxyOf(rows), x: 20, y: 20 })
        fill(rows, [["A", "one"], ["A", "two"], ["B", "three"]])
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            verify(quickFrames.next(backdrop))
            var image = grabImage(backdrop)
            image.save(ktTest.screenshotPath("grid-" + themes[t]))
            verify(Qt.colorEqual(image.pixel(25, 25), Colors.menuMouseHover), "header " + image.pixel(25, 25))
            verify(Qt.colorEqual(image.pixel(25, 20 + 24 + 2), Colors.inputBG), "item " + image.pixel(25, 46))
            verify(Qt.colorEqual(image.pixel(25, 20 + 24 + 40 + 2), Colors.menuMouseHover), "second header")
        }
        KtThemes.selectKey("dark")
    }
}
