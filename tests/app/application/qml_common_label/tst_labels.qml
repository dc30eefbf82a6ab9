import QtQuick
import QtTest
import com.halvern.kettara

// The form field's prompt with its error line, the sortable column header and the facts table row.
TestCase {
    id: testCase
    name: "Labels"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: labelComponent
        KtInputLabel { inputPrompt: "Wallet name"; width: 200; height: 60 }
    }

    Component {
        id: headerComponent
        KtTableHeaderItem { x: 100; y: 100; title: "Amount" }
    }

    Component {
        id: tableItemComponent
        KtTableItem { width: 300; tableText: "Market cap"; tableValue: "$1,234" }
    }

    function prompt(label) { return label.children[0] }
    function errorLine(label) { return label.children[1] }

    function test_tooltipThenBadInput() {
        var label = createTemporaryObject(labelComponent, testCase)
        verify(!label.isInputBad())
        verify(!errorLine(label).visible)
        compare(prompt(label).verticalAlignment, Text.AlignVCenter)
        label.showTooltip("Only letters")
        compare(label.badInputString, "Only letters")
        verify(!label.badInput)
        verify(!errorLine(label).visible)
        label.showBadInput("The name is taken")
        verify(label.isInputBad())
        compare(label.badInputString, "The name is taken")
        verify(errorLine(label).visible)
        compare(errorLine(label).text, "The name is taken")
        compare(errorLine(label).color, Colors.red)
        compare(prompt(label).verticalAlignment, Text.AlignTop)
        // The error line sits below the prompt, the prompt at the top of its cell.
        waitForItemPolished(label)
        verify(errorLine(label).y >= prompt(label).y + prompt(label).height)
        label.hideTooltip()
        compare(label.badInputString, "")
        verify(label.badInput)
        label.hideBadInput()
        verify(!label.badInput)
        verify(!errorLine(label).visible)
    }

    function test_hidingOrShowingClears() {
        var label = createTemporaryObject(labelComponent, testCase)
        label.showBadInput("Too short")
        label.visible = false
        verify(!label.badInput)
        compare(label.badInputString, "")
        label.showBadInput("Again")
        label.visible = true
        verify(!label.badInput)
        compare(label.badInputString, "")
    }

    function test_setText() {
        var label = createTemporaryObject(labelComponent, testCase)
        label.setText("Password")
        compare(label.inputPrompt, "Password")
        compare(prompt(label).text, "Password")
        compare(prompt(label).font.pixelSize, 16)
    }

    function test_headerSpacer_data() {
        return [
            { tag: "right, inactive", align: Text.AlignRight, width: 200, active: false, spacer: 135 },
            { tag: "right, active", align: Text.AlignRight, width: 200, active: true, spacer: 122 },
            { tag: "right, narrower header", align: Text.AlignRight, width: 180, active: false, spacer: 115 },
            { tag: "centred, inactive", align: Text.AlignHCenter, width: 269, active: false, spacer: 102 },
            { tag: "centred, active, a half", align: Text.AlignHCenter, width: 200, active: true, spacer: 61 },
            { tag: "right, header too narrow", align: Text.AlignRight, width: 50, active: true, spacer: -28 },
            { tag: "left", align: Text.AlignLeft, width: 200, active: true, spacer: 0 },
            { tag: "justified counts as left", align: Text.AlignJustify, width: 200, active: false, spacer: 0 },
        ]
    }

    function test_headerSpacer(data) {
        var header = createTemporaryObject(headerComponent, testCase)
        var spacer = header.children[0]
        var title = header.children[1]
        var icn = header.children[2]
        title.width = 60
        header.width = data.width
        header.textAlign = data.align
        header.active = data.active
        compare(icn.width, data.active ? 13 : 0)
        compare(spacer.width, data.spacer)
        compare(title.horizontalAlignment, data.align)
        // A spacer of no width takes no place in the row, nor its spacing.
        waitForItemPolished(header)
        compare(title.x, data.spacer === 0 ? 0 : data.spacer + 5)
        if (data.active)
            compare(icn.x, title.x + 60 + 5)
    }

    function test_headerArrowAndColours() {
        var header = createTemporaryObject(headerComponent, testCase)
        var title = header.children[1]
        var icn = header.children[2]
        compare(header.iconColor, Colors.white)
        header.iconColor = "#ffffff"
        verify(!icn.visible)
        compare(title.color, Colors.listViewText)
        header.active = true
        verify(icn.visible)
        compare(title.color, Colors.amount)
        compare(String(icn.source), "image://icons/down##ffffff")
        compare(icn.sourceSize.width, 13)
        header.asc = false
        compare(String(icn.source), "image://icons/up##ffffff")
        tryCompare(icn, "status", Image.Ready)
    }

    function test_headerClickAround() {
        var header = createTemporaryObject(headerComponent, testCase)
        header.active = true
        var clicks = 0
        header.clicked.connect(function() { ++clicks })
        var title = header.children[1]
        var icn = header.children[2]
        waitForItemPolished(header)
        // Up to 5 units outside the title, and on the arrow: clicked, and the header keeps its state.
        mouseClick(title, -4, title.height / 2)
        compare(clicks, 1)
        mouseClick(title, title.width / 2, title.height + 4)
        compare(clicks, 2)
        mouseClick(icn, icn.width / 2, icn.height / 2)
        compare(clicks, 3)
        verify(header.asc)
        verify(header.active)
        mouseClick(title, -8, title.height / 2)
        mouseClick(title, title.width / 2, -9)
        compare(clicks, 3)
    }

    function test_tableItem() {
        var row = createTemporaryObject(tableItemComponent, testCase)
        var table = row.children[0]
        var mobile = row.children[1]
        verify(table.visible)
        verify(!mobile.visible)
        verify(row.height > 0)
        compare(row.height, table.height)
        var label = table.children[0]
        var value = table.children[1]
        compare(label.text, "Market cap")
        compare(value.text, "$1,234")
        compare(label.color, Colors.amount)
        compare(value.color, Colors.amount)
        compare(label.font.pixelSize, 11)
        waitForItemPolished(table)
        // Label at the left edge, value at the right.
        compare(label.x, 0)
        compare(value.x + value.width, 300)
    }
}
