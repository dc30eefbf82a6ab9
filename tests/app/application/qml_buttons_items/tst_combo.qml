import QtQuick
import QtTest
import QtQuick.Layouts
import com.halvern.kettara

// The combo-box row: the "AN ITEM" sentinel of its tag and second text, the click that retracts the
// list before it selects, the width budget and side margins read from the target, colours, size and
// tooltip.
TestCase {
    id: testCase
    name: "KtComboBoxItem"
    width: 520
    height: 300
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    // A combo box offering the members a row reads and calls.
    Component {
        id: comboComponent
        Rectangle {
            id: combo
            x: 40
            y: 120
            width: 400
            height: 40
            color: Colors.bg
            property bool hcenterListItems: false
            property real pointSize: 12
            property real radius: 10
            property int index: 3
            property var calls: []
            function retract() { calls = calls.concat(["retract"]) }
            function select(i, text) { calls = calls.concat(["select " + i + " " + text]) }
            property alias row: row
            KtComboBoxItem {
                id: row
                fgColor: "#D9D9D9"
                bgColor: "#222222"
                bgColorHover: "#343434"
            }
        }
    }

    function line(row) { return row.children[0] }
    function mainText(row) { return line(row).children[0] }
    function tag(row) { return mainText(row).children[0] }
    function secondText(row) { return line(row).children[2] }
    function clickArea(row) { return row.children[1] }

    // Any warning (a binding error, a failed assignment) fails the test.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        mouseMove(testCase, 1, 1)
    }

    function test_sentinel_data() {
        return [
            { tag: "never set", icon: undefined, text2: undefined, iconShown: false, text2Shown: false, spacing: 4 },
            { tag: "empty tag", icon: "", text2: undefined, iconShown: true, text2Shown: false, spacing: 17 },
            { tag: "tag", icon: "new", text2: undefined, iconShown: true, text2Shown: false, spacing: 17 },
            { tag: "other case", icon: "an item", text2: undefined, iconShown: true, text2Shown: false, spacing: 17 },
            { tag: "second text", icon: undefined, text2: "12 wallets", iconShown: false, text2Shown: true, spacing: 4 },
            { tag: "both set back", icon: "AN ITEM", text2: "AN ITEM", iconShown: false, text2Shown: false, spacing: 4 },
        ]
    }

    function test_sentinel(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        compare(row.text, "AN ITEM")
        compare(mainText(row).text, "AN ITEM")
        if (data.icon !== undefined) {
            row.icon = "changed first"
            row.icon = data.icon
        }
        if (data.text2 !== undefined) {
            row.text2 = "changed first"
            row.text2 = data.text2
        }
        compare(tag(row).visible, data.iconShown)
        compare(secondText(row).visible, data.text2Shown)
        compare(line(row).spacing, data.spacing)
        verify(mainText(row).visible)
    }

    // A click calls retract() and then select() with the target's own index and the chosen text.
    function test_click_data() {
        return [
            { tag: "text never set", props: {}, calls: ["retract", "select 3 AN ITEM"] },
            { tag: "text", props: { text: "Bitcoin" }, calls: ["retract", "select 3 Bitcoin"] },
            { tag: "cosmetic text", props: { text: "Bitcoin <i>(BTC)</i>", cosmeticSelectedText: "BTC" }, calls: ["retract", "select 3 BTC"] },
            { tag: "not clickable", props: { text: "Bitcoin", clickable: false }, calls: [] },
        ]
    }

    function test_click(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        for (var key in data.props)
            row[key] = data.props[key]
        mouseMove(row, 20, row.height / 2)
        tryVerify(function() { return row.containsMouse })
        compare(row.color, Qt.color("#343434"))
        var clickable = data.props.clickable !== false
        compare(clickArea(row).cursorShape, clickable ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseClick(row, 20, row.height / 2)
        compare(combo.calls, data.calls)
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !row.containsMouse })
        compare(row.color, Qt.color("#222222"))
    }

    // maxWitdh 0: content widths; 300 with radius 10: 135 and 135 with a second text, 285 without.
    function test_widths_data() {
        return [
            { tag: "no budget", max: 0, text2: "AN ITEM", main: -1 },
            { tag: "no budget, second text", max: 0, text2: "ERC20", main: -1, second: -1 },
            { tag: "300, second text", max: 300, text2: "ERC20", main: 135, second: 135 },
            { tag: "300 alone", max: 300, text2: "AN ITEM", main: 285 },
        ]
    }

    function test_widths(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        row.text = "Ethereum"
        row.text2 = data.text2
        row.maxWitdh = data.max
        waitForItemPolished(line(row))
        var main = data.main < 0 ? mainText(row).contentWidth : data.main
        compare(mainText(row).Layout.preferredWidth, main)
        compare(mainText(row).width, main)
        if (data.second !== undefined) {
            var second = data.second < 0 ? secondText(row).contentWidth : data.second
            compare(secondText(row).Layout.preferredWidth, second)
            compare(secondText(row).width, second)
            // The second text ends at the row's right margin.
            fuzzyCompare(secondText(row).x + secondText(row).width, line(row).width, 1)
        }
    }

    function test_margins_data() {
        return [
            { tag: "radius 10", radius: 10, margin: 15 },
            { tag: "radius 15", radius: 15, margin: 15 },
            { tag: "radius 20", radius: 20, margin: 20 },
        ]
    }

    function test_margins(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        combo.radius = data.radius
        var row = combo.row
        compare(line(row).x, data.margin)
        compare(line(row).width, 400 - 2 * data.margin)
        compare(line(row).y, 0)
        compare(row.width, 400)
        compare(row.height, mainText(row).contentHeight + 2)
    }

    function test_coloursSizesAlignment() {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        row.fgColor = "#ff0000"
        row.text2 = "Second"
        compare(secondText(row).color, Qt.color("#ff0000"))
        row.fgColor2 = "#00ff00"
        compare(secondText(row).color, Qt.color("#00ff00"))
        compare(mainText(row).color, Qt.color("#ff0000"))
        compare(tag(row).color, Colors.accent)
        compare(secondText(row).font.capitalization, Font.AllUppercase)
        compare(tag(row).font.capitalization, Font.AllUppercase)
        compare(mainText(row).horizontalAlignment, Text.AlignLeft)
        combo.hcenterListItems = true
        compare(mainText(row).horizontalAlignment, Text.AlignHCenter)
        // The text zoom applies twice to the main text: through the row's pixelSize and inside the
        // text style.
        Globals.pixelScaleFactor = 1.5
        compare(row.pixelSize, 18)
        compare(mainText(row).font.pixelSize, 27)
        compare(tag(row).font.pixelSize, 21)
        compare(secondText(row).font.pixelSize, 16)
        compare(mainText(row).textFormat, Text.RichText)
        row.rich = false
        compare(mainText(row).textFormat, Text.PlainText)
        compare(tag(row).textFormat, Text.PlainText)
        compare(secondText(row).textFormat, Text.PlainText)
        row.elide = Text.ElideRight
        compare(tag(row).elide, Text.ElideRight)
        compare(secondText(row).elide, Text.ElideRight)
    }

    function test_withoutParent() {
        var row = createTemporaryQmlObject("import com.halvern.kettara\nKtComboBoxItem {}", testCase)
        compare(row.width, testCase.width)
        row.parent = null
        verify(row.parent === null)
        compare(row.width, 0)
        compare(line(row).x, 15)
    }

    function test_tooltip_data() {
        return [
            { tag: "shown", show: true, text: "Native segwit", opened: true },
            { tag: "empty text", show: true, text: "", opened: false },
            { tag: "not allowed", show: false, text: "Native segwit", opened: false },
        ]
    }

    function test_tooltip(data) {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        row.text = "Bitcoin"
        row.showToolTip = data.show
        row.toolTipText = data.text
        var tip = null
        var holders = [row, line(row)]
        for (var h = 0; h < holders.length; ++h) {
            for (var i = 0; i < holders[h].data.length; ++i) {
                if (holders[h].data[i].context !== undefined)
                    tip = holders[h].data[i]
            }
        }
        verify(tip !== null)
        mouseMove(row, 20, row.height / 2)
        tryVerify(function() { return row.containsMouse })
        if (data.opened) {
            tryVerify(function() { return tip.opened })
            verify(tip.y < 0)
        } else {
            wait(100)
            verify(!tip.visible)
        }
    }

    // Nothing clips: the tag beside the main text is drawn whatever clip holds.
    function test_clipChangesNothing() {
        var combo = createTemporaryObject(comboComponent, testCase)
        var row = combo.row
        row.text = "Ethereum"
        row.icon = "new"
        compare(tag(row).x, mainText(row).width + 5)
        compare(tag(row).y, 0)
        verify(quickFrames.next(combo))
        var shots = []
        var values = [true, false]
        for (var i = 0; i < values.length; ++i) {
            row.clip = values[i]
            verify(quickFrames.next(combo))
            shots.push(grabImage(combo))
        }
        verify(shots[0].equals(shots[1]))
        shots[1].save(ktTest.screenshotPath("combo-row"))
        var origin = tag(row).mapToItem(combo, 0, 0)
        var accented = 0
        for (var x = Math.round(origin.x); x < origin.x + tag(row).contentWidth; ++x) {
            for (var y = Math.round(origin.y); y < origin.y + tag(row).contentHeight; ++y) {
                var c = shots[1].pixel(x, y)
                if (Math.abs(c.r - Colors.accent.r) < 0.2 && Math.abs(c.g - Colors.accent.g) < 0.2 && Math.abs(c.b - Colors.accent.b) < 0.2)
                    ++accented
            }
        }
        verify(accented > 10, "tag pixels: " + accented)
    }
}
