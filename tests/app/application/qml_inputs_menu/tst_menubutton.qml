import QtQuick
import QtQuick.Layouts
import QtTest
import com.halvern.kettara

// A menu entry: its size from its label and leftOffset, the highlight under the pointer as wide as
// the column that holds the entries, the label colours, and activated by the clickable surface's
// rule (never while disabled or while popups are being shown or hidden).
TestCase {
    id: testCase
    name: "MoreButtonMenuButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    Component {
        id: menuComponent
        Rectangle {
            x: 20
            y: 20
            width: 260
            height: column.implicitHeight
            color: Colors.bg
            property alias shortEntry: shortEntry
            property alias longEntry: longEntry
            property alias column: column
            ColumnLayout {
                id: column
                width: 240
                spacing: 0
                MoreButtonMenuButton {
                    id: shortEntry
                    text: "Cut"
                    leftOffset: 15
                    property int activations: 0
                    onActivated: ++activations
                }
                MoreButtonMenuButton {
                    id: longEntry
                    text: "Remove this wallet from the list of shown wallets"
                    leftOffset: 15
                }
            }
        }
    }

    function label(entry) {
        for (var i = 0; i < entry.children.length; ++i)
            if (entry.children[i].text === entry.text)
                return entry.children[i]
        return null
    }

    function highlight(entry) {
        for (var i = 0; i < entry.children.length; ++i) {
            var child = entry.children[i]
            if (child.radius === 5 && child.text === undefined)
                return child
        }
        return null
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.allowAnyKtButtons = true
        mouseMove(testCase, 1, 1)
    }

    function test_size() {
        var menu = createTemporaryObject(menuComponent, testCase)
        verify(menu)
        var shortLabel = label(menu.shortEntry)
        var longLabel = label(menu.longEntry)
        verify(shortLabel && longLabel)
        compare(shortLabel.font.pixelSize, 12)
        compare(shortLabel.textFormat, Text.RichText)
        compare(menu.shortEntry.implicitWidth, 100, "at least 100")
        compare(menu.longEntry.implicitWidth, longLabel.width + 15 + 15)
        verify(menu.longEntry.implicitWidth > 100)
        compare(menu.shortEntry.height, shortLabel.height + 10)
        compare(shortLabel.x, 15)
        compare(menu.shortEntry.bgColor, Colors.transparent)
    }

    function test_highlightAndColours() {
        var menu = createTemporaryObject(menuComponent, testCase)
        var entry = menu.shortEntry
        var mark = highlight(entry)
        verify(mark)
        compare(mark.visible, false)
        compare(label(entry).color, Colors.amount)
        waitForItemPolished(menu.column)
        // The pointer at the column's far end, past the entry's own width, still counts.
        mouseMove(menu.column, 230, entry.y + entry.height / 2)
        tryCompare(mark, "visible", true)
        compare(mark.width, menu.column.width)
        compare(mark.color, Colors.menuMouseHover)
        compare(label(entry).color, Colors.activeMenuColor)
        entry.btnDisabled = true
        compare(label(entry).color, Colors.whiteDisabled)
    }

    function test_activation_data() {
        return [
            { tag: "enabled", disabled: false, allowed: true, activations: 1 },
            { tag: "disabled", disabled: true, allowed: true, activations: 0 },
            { tag: "popup in transition", disabled: false, allowed: false, activations: 0 },
        ]
    }

    function test_activation(data) {
        var menu = createTemporaryObject(menuComponent, testCase)
        var entry = menu.shortEntry
        entry.btnDisabled = data.disabled
        Globals.allowAnyKtButtons = data.allowed
        waitForItemPolished(menu.column)
        mouseClick(entry, 30, entry.height / 2)
        compare(entry.activations, data.activations)
    }
}
