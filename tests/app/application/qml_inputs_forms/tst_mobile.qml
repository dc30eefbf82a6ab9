import QtQuick
import QtTest
import com.halvern.kettara

// The labelled input with its check box: the height that follows what it shows (0 while hidden),
// the wrapped error line, the auxiliary text, the check box by its label and by checkboxValue (live
// while the input is read-only), the debounced enteredText, the keys, the one hint under three names,
// and a password that never reaches the clipboard.
TestCase {
    id: testCase
    name: "MobileInput"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    Component {
        id: inputComponent
        MobileInput {
            x: 20
            y: 20
            width: 400
            inputPrompt: "Amount"
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    function makeInput(props) {
        var input = createTemporaryObject(inputComponent, testCase, props)
        verify(input)
        return input
    }

    function part(input, name) {
        var item = findChild(input, name)
        verify(item, name)
        return item
    }

    function spy(target, name) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: name })
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        mouseMove(testCase, 1, 1)
    }

    function test_height() {
        var input = makeInput({})
        var prompt = part(input, "promptLine")
        var field = part(input, "inputField")
        waitForItemPolished(input)
        verify(prompt.height > 0)
        compare(field.height, 40)
        compare(part(input, "holder").height, 48)
        compare(part(input, "errorField").visible, false)
        compare(input.height, prompt.height + 1 + 48)

        input.value = "12"
        input.visible = false
        compare(input.height, 0)
        input.visible = true
        waitForItemPolished(input)
        compare(input.height, prompt.height + 1 + 48)
        compare(input.value, "", "emptied on showing")
    }

    function test_errorLine() {
        var input = makeInput({})
        var errorLine = part(input, "errorField")
        var never = [spy(input, "badInputShown"), spy(input, "badInputHidden")]
        waitForItemPolished(input)
        var plainHeight = input.height
        var message = "The amount is larger than the balance of this wallet, fees included; "
                      + "Averyveryverylongwordwithoutanyplacetobreakitanywhereatallwhatsoever"
        input.showBadInput(message)
        compare(input.isInputBad(), true)
        compare(input.err, true)
        compare(errorLine.visible, true)
        compare(errorLine.text, "Error: " + message)
        compare(errorLine.color, Colors.red)
        compare(errorLine.width, 400 - 20)
        verify(errorLine.lineCount >= 3, "wrapped, inside the long word too: " + errorLine.lineCount)
        verify(errorLine.contentWidth <= errorLine.width - errorLine.leftPadding + 0.5)
        compare(part(input, "inputField").border.color, Colors.red)
        waitForItemPolished(input)
        compare(input.height, plainHeight + 1 + errorLine.height)
        testCase.grabImage(testCase).save(ktTest.screenshotPath("mobile-input-error"))

        input.hideBadInput()
        compare(input.isInputBad(), false)
        compare(errorLine.visible, false)
        compare(errorLine.text, "")
        compare(part(input, "inputField").border.color, Colors.searchBarBorder)

        input.showBadInput("Too small")
        input.changeValueTo("0.5")
        compare(input.value, "0.5")
        compare(input.err, false)
        compare(input.isInputBad(), false)
        compare(never[0].count + never[1].count, 0)
    }

    function test_auxiliaryText() {
        var input = makeInput({ auxillaryString: "BTC" })
        var desc = part(input, "desc")
        var aux = part(input, "as")
        waitForItemPolished(aux.parent)
        compare(aux.visible, true)
        compare(aux.text, "(BTC)")
        compare(aux.x, desc.x + desc.width + 5)
        input.auxillaryString = ""
        compare(aux.visible, false)
        compare(desc.leftPadding, 10)
    }

    function test_checkBox() {
        var input = makeInput({ checkboxActive: true, checkboxLabel: "Send all", defaultCheckboxValue: false })
        var changed = spy(input, "checkBoxChanged")
        var label = part(input, "chkBoxLabel")
        var box = part(input, "control")
        var field = part(input, "inputField")
        compare(box.visible, true)
        compare(label.visible, true)
        waitForItemPolished(input)
        compare(field.width, 400, "the field keeps the whole width")
        compare(label.x + label.width, 400 - 15)
        compare(box.x + box.width, label.x - 5)
        fuzzyCompare(label.y + label.height / 2, field.y + field.height / 2, 0.5)
        fuzzyCompare(box.y + box.height / 2, field.y + field.height / 2, 0.5)

        mouseClick(label, label.width / 2, label.height / 2)
        compare(input.checkboxValue, true)
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0], true)

        input.checkboxValue = true
        compare(changed.count, 1, "an equal write is silent")
        input.checkboxValue = false
        compare(changed.count, 2)
        compare(changed.signalArguments[1][0], false)

        // Read-only disables the field, not the check box.
        input.readOnly = true
        compare(field.enabled, false)
        mouseClick(label, label.width / 2, label.height / 2)
        compare(input.checkboxValue, true)
        mouseClick(box, box.width / 2, box.height / 2)
        compare(input.checkboxValue, false)
        compare(changed.count, 4)
        testCase.grabImage(testCase).save(ktTest.screenshotPath("mobile-input-check-box"))

        input.checkboxActive = false
        compare(box.visible, false)
        compare(label.visible, false)
    }

    function test_enteredText_data() {
        return [ { tag: "searching", search: true, count: 1 }, { tag: "not searching", search: false, count: 0 } ]
    }

    function test_enteredText(data) {
        var input = makeInput({ isRealySearch: data.search })
        var entered = spy(input, "enteredText")
        input.forceFocus()
        tryVerify(function () { return part(input, "searchField").activeFocus })
        keyClick("4", Qt.NoModifier, 50)
        keyClick("2", Qt.NoModifier, 50)
        if (data.count) {
            // The search is told after a pause in the typing (a timer, late under load).
            tryCompare(entered, "count", data.count, 5000)
            compare(entered.signalArguments[0][0], "42")
        } else {
            wait(600)
            compare(entered.count, 0)
        }
    }

    function test_keys() {
        var input = makeInput({})
        var enter = spy(input, "enterDownPressed")
        var escape = spy(input, "escapeDownPressed")
        input.forceFocus()
        keyClick("a")
        keyClick(Qt.Key_Return)
        compare(enter.count, 1)
        compare(input.value, "a")
        keyClick(Qt.Key_Escape)
        compare(escape.count, 1)
        compare(input.value, "")
    }

    function test_oneHint() {
        var input = makeInput({})
        var names = ["placeholder", "hint", "textOnActivate"]
        for (var i = 0; i < names.length; ++i) {
            var text = "hint " + i
            input[names[i]] = text
            for (var n of names)
                compare(input[n], text, n + " after writing " + names[i])
        }
        compare(part(input, "inputField").placeholder, "hint 2")
        compare(input.maxLength, 512)
        input.maximumLength = 30
        compare(input.maxLength, 30)
    }

    function test_passwordLengthAndClipboard() {
        desktopPeers.writeClipboard("before")
        tryCompare(KtApplication, "clipboard", "before", 5000)
        var input = makeInput({ password: true })
        input.value = "hunter22"
        compare(input.getLength(), 8)
        compare(input.getValue(), "hunter22")
        input.copyToClipboard()
        compare(desktopPeers.readClipboard(), "before", "a password stays off the clipboard")

        input.password = false
        input.copyToClipboard()
        compare(desktopPeers.readClipboard(), "hunter22")
    }
}
