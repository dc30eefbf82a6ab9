import QtQuick
import QtTest
import com.halvern.kettara

// The labelled form row: its widths (the whole row for the input; a third for the prompt; room left
// for a caller's item), the bad-input state that marks the input's border without touching the
// input's own bad-input state, textOnActivate, read-only and the members passed to the input.
TestCase {
    id: testCase
    name: "KtTextInputContainer"
    width: 700
    height: 300
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    Component {
        id: rowComponent
        KtTextInputContainer {
            x: 20
            y: 20
            width: 600
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    function makeRow(props) {
        var row = createTemporaryObject(rowComponent, testCase, props)
        verify(row)
        return row
    }

    function part(row, name) {
        var item = findChild(row, name)
        verify(item, name)
        return item
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_widths_data() {
        return [
            { tag: "forceWidth", props: { forceWidth: true }, column: 0, inputX: 0, input: 600 },
            { tag: "prompt and input", props: {}, column: 195, inputX: 205, input: 395 },
            { tag: "room for a button", props: { reduceWidth: 5 },
              column: 595 / 3 - 5 + 12, inputX: 595 / 3 - 5 + 12 + 10, input: 2 * 595 / 3 - 5 - 5 },
            { tag: "forceWidth with room", props: { forceWidth: true, reduceWidth: 40 }, column: 0, inputX: 0,
              input: 560 },
        ]
    }

    function test_widths(data) {
        var row = makeRow(data.props)
        var column = part(row, "stolpec")
        var input = part(row, "inputArea")
        waitForItemPolished(input.parent)
        compare(row.height, 35)
        fuzzyCompare(column.width, data.column, 1e-9)
        fuzzyCompare(input.x, data.inputX, 1e-9)
        fuzzyCompare(input.width, data.input, 1e-9)
        compare(input.height, 33)
        if (data.props.reduceWidth > 0 && !data.props.forceWidth)
            fuzzyCompare(input.x + input.width, row.width - data.props.reduceWidth + 7, 1e-9)
        compare(input.showLupeIcon, false)
    }

    function test_badInput() {
        var row = makeRow({ inputPrompt: "Chain id" })
        var input = part(row, "inputArea")
        var line = part(row, "badInputLine")
        var shown = createTemporaryObject(spyComponent, testCase, { target: input, signalName: "badInputShown" })
        var hidden = createTemporaryObject(spyComponent, testCase, { target: input, signalName: "badInputHidden" })

        row.showBadInput("Must be a number")
        compare(row.isInputBad(), true)
        compare(row.badInputString, "Must be a number")
        compare(line.visible, true)
        compare(line.text, "Must be a number")
        compare(line.color, Colors.red)
        compare(input.err, true)
        compare(input.border.color, Colors.red)
        compare(input.errMessage, "Must be a number")
        compare(part(row, "prompt").verticalAlignment, Text.AlignTop)

        row.hideBadInput()
        compare(row.isInputBad(), false)
        compare(line.visible, false)
        compare(input.border.color, Colors.searchBarBorder)
        compare(part(row, "prompt").verticalAlignment, Text.AlignVCenter)

        // The input's own bad-input state is left alone both ways.
        compare(input.badInput, false)
        compare(input.badInputString, "")
        compare(shown.count, 0)
        compare(hidden.count, 0)

        // A message alone shows nothing until the row is in error.
        row.showTooltip("Later")
        compare(row.badInputString, "Later")
        compare(input.errMessage, "Later")
        compare(line.visible, false)
        compare(row.isInputBad(), false)
        row.hideTooltip()
        compare(row.badInputString, "")
    }

    function test_textOnActivate() {
        var row = makeRow({})
        row.value = "first"
        compare(row.textOnActivate, "first")
        row.value = "second"
        compare(row.textOnActivate, "second")
        row.textOnActivate = "own"
        row.value = "third"
        compare(row.textOnActivate, "own")
    }

    function test_readOnlyAndMembers() {
        var row = makeRow({ inputPrompt: "Name", hint: "Wallet name", maxLength: 32, password: true })
        var input = part(row, "inputArea")
        compare(input.placeholder, "Wallet name")
        compare(input.maximumLength, 32)
        compare(input.pass, true)
        compare(input.enabled, true)
        row.readOnly = true
        compare(input.enabled, false)
        compare(part(row, "prompt").text, "Name")
        compare(part(row, "prompt").color, Colors.white)

        var plain = makeRow({})
        compare(plain.maxLength, 512)
        var enter = createTemporaryObject(spyComponent, testCase, { target: plain, signalName: "enterDown" })
        var valueSpy = createTemporaryObject(spyComponent, testCase, { target: plain, signalName: "valueChanged" })
        plain.value = "typed"
        compare(valueSpy.count, 1)
        part(plain, "inputArea").forceFocus()
        keyClick(Qt.Key_Return)
        compare(enter.count, 1)
    }
}
