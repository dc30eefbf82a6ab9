import QtQuick
import QtTest
import com.halvern.kettara

// The search field as its three kinds of users meet it: the debounced query of a search box, the
// keys, the length limit, the password field with its eye and Caps Lock warning, the icons over the
// real system clipboard, the disabled field, the clearing on becoming visible and the text area's
// fixed right end.
TestCase {
    id: testCase
    name: "KtSearch"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    // On the program's background, as the screenshots should show it.
    Component {
        id: stageComponent
        Rectangle {
            id: stage
            color: Colors.bg
            x: 20
            y: 20
            width: 400
            height: 60
            property alias field: field
            property int keysBeneath: 0
            Keys.onPressed: ++stage.keysBeneath
            KtSearch {
                id: field
                x: 10
                y: 10
                width: 360
                height: 40
            }
        }
    }

    SignalSpy { id: querySpy; signalName: "searchQuery" }
    SignalSpy { id: escSpy; signalName: "escDown" }
    SignalSpy { id: enterSpy; signalName: "enterDown" }
    SignalSpy { id: markSpy; signalName: "exlemationMarkClicked" }

    function makeField(props) {
        var stage = createTemporaryObject(stageComponent, testCase)
        verify(stage)
        var field = stage.field
        for (var key in props)
            field[key] = props[key]
        for (var spy of [querySpy, escSpy, enterSpy, markSpy]) {
            spy.clear()
            spy.target = field
        }
        return stage
    }

    function part(field, name) {
        var item = findChild(field, name)
        verify(item, name)
        return item
    }

    function typeInto(field, text, delay) {
        field.forceFocus()
        tryVerify(function () { return part(field, "searchField").activeFocus })
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i], Qt.NoModifier, delay === undefined ? -1 : delay)
    }

    // Clicks the middle of an item once its row has placed it (a row lays out on the next frame).
    function clickItem(item) {
        if (item.parent)
            waitForItemPolished(item.parent)
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        mouseMove(testCase, 1, 1)
        if (KtApplication.capsEnabled) {
            desktopPeers.pressKey("Caps_Lock")
            tryCompare(KtApplication, "capsEnabled", false, 5000)
        }
    }

    function test_burstGivesOneQuery() {
        var stage = makeField({})
        var field = stage.field
        typeInto(field, "btc", 50)
        compare(querySpy.count, 0, "nothing before the 200 ms pass")
        querySpy.wait(1000)
        compare(querySpy.signalArguments[0][0], "btc")
        wait(400)
        compare(querySpy.count, 1)
        compare(field.value, "btc")
    }

    function test_noQueryUnlessSearching() {
        desktopPeers.writeClipboard("pasted")
        tryCompare(KtApplication, "clipboard", "pasted", 5000)
        var stage = makeField({ isRealySearch: false })
        var field = stage.field
        typeInto(field, "ab")
        clickItem(part(field, "xpaste"))
        compare(field.value, "pasted")
        clickItem(part(field, "xChar"))
        compare(field.value, "")
        field.changeValueTo("set")
        wait(500)
        compare(querySpy.count, 0)
        // A change made while searching still gets its query when searching stops before it comes.
        field.isRealySearch = true
        field.value = "late"
        field.isRealySearch = false
        querySpy.wait(1000)
        compare(querySpy.signalArguments[0][0], "late")
    }

    function test_escape() {
        var stage = makeField({})
        var field = stage.field
        typeInto(field, "doge")
        querySpy.wait(1000)
        querySpy.clear()
        keyClick(Qt.Key_Escape)
        compare(field.value, "", "cleared at once")
        compare(escSpy.count, 1)
        compare(querySpy.count, 0)
        querySpy.wait(1000)
        compare(querySpy.signalArguments[0][0], "")
        compare(stage.keysBeneath, 0, "Escape is consumed")

        querySpy.clear()
        keyClick(Qt.Key_Escape)
        compare(escSpy.count, 2)
        wait(400)
        compare(querySpy.count, 0, "an empty field has nothing to clear")
    }

    function test_enterAndReturn_data() {
        return [ { tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter } ]
    }

    function test_enterAndReturn(data) {
        var stage = makeField({})
        var field = stage.field
        typeInto(field, "x")
        querySpy.wait(1000)
        querySpy.clear()
        keyClick(data.key, data.key === Qt.Key_Enter ? Qt.KeypadModifier : Qt.NoModifier)
        compare(enterSpy.count, 1)
        compare(stage.keysBeneath, 0, "the key goes no further")
        compare(field.value, "x")
        wait(400)
        compare(querySpy.count, 0)
    }

    function test_length_data() {
        return [
            { tag: "default", props: {}, limit: 512 },
            { tag: "maxLength 32", props: { maxLength: 32 }, limit: 32 },
            { tag: "maximumLength 80", props: { maximumLength: 80 }, limit: 80 },
        ]
    }

    function test_length(data) {
        var stage = makeField(data.props)
        var field = stage.field
        compare(field.maximumLength, data.limit)
        compare(field.maxLength, data.limit)
        field.value = "k".repeat(600)
        compare(field.length(), data.limit)
        compare(field.getValue().length, data.limit)
        // Typing at the limit adds nothing.
        typeInto(field, "z")
        compare(field.length(), data.limit)
        verify(field.getValue().indexOf("z") < 0)
    }

    function test_passwordEye() {
        var stage = makeField({ pass: true })
        var field = stage.field
        var input = part(field, "searchField")
        var eye = part(field, "showPasswordButton")
        var tip = part(field, "visTooltip")
        typeInto(field, "s3cret")
        compare(field.length(), 6)
        compare(field.getValue(), "s3cret")
        // The icon's colour as QML writes it, after the name's own hash sign.
        var colour = String(Colors.searchBarText)
        verify(/^#[0-9a-f]{6}$/.test(colour), colour)
        var states = [
            { echo: TextInput.Password, source: "image://icons/hidden#" + colour, tip: "Show password" },
            { echo: TextInput.Normal, source: "image://icons/visible#" + colour, tip: "Hide password" },
            { echo: TextInput.Password, source: "image://icons/hidden#" + colour, tip: "Show password" },
        ]
        for (var i = 0; i < states.length; ++i) {
            if (i > 0)
                clickItem(eye)
            compare(input.echoMode, states[i].echo, "state " + i)
            compare(String(eye.source), states[i].source, "state " + i)
            mouseMove(eye, eye.width / 2, eye.height / 2)
            tryCompare(tip, "visible", true)
            compare(tip.context, states[i].tip)
            compare(field.length(), 6)
            compare(field.getValue(), "s3cret")
            mouseMove(testCase, 1, 1)
        }
        // A plain field always shows its text, whatever the eye was left at.
        clickItem(eye)
        field.pass = false
        compare(input.echoMode, TextInput.Normal)
        compare(eye.visible, false)
    }

    function test_capsLockGlyph() {
        var plain = makeField({})
        var stage = makeField({ pass: true })
        stage.y = 120
        var field = stage.field
        compare(KtApplication.capsEnabled, false)
        compare(part(field, "capsLockIndicator").visible, false)

        testCase.Window.window.requestActivate()
        tryVerify(function () { return testCase.Window.window.active })
        mouseMove(field, 20, 20)
        verify(desktopPeers.pressKey("Caps_Lock"))
        tryCompare(KtApplication, "capsEnabled", true, 5000)
        var glyph = part(field, "capsLockIndicator")
        compare(glyph.visible, true)
        compare(glyph.text, "\uf071")
        compare(glyph.color, Colors.yellow)
        compare(part(plain.field, "capsLockIndicator").visible, false, "only a password field warns")

        mouseMove(glyph, glyph.width / 2, glyph.height / 2)
        var tip = null
        tryVerify(function () {
            for (var i = 0; i < glyph.data.length; ++i)
                if (glyph.data[i].context === "Caps lock is on")
                    tip = glyph.data[i]
            return tip !== null && tip.visible
        })
        clickItem(glyph)
        compare(markSpy.count, 1)
        testCase.grabImage(testCase).save(ktTest.screenshotPath("search-caps-lock"))

        verify(desktopPeers.pressKey("Caps_Lock"))
        tryCompare(KtApplication, "capsEnabled", false, 5000)
        compare(glyph.visible, false)
    }

    function test_pasteFollowsTheClipboard() {
        var stage = makeField({ maxLength: 10 })
        var field = stage.field
        var paste = part(field, "xpaste")
        desktopPeers.writeClipboard("")
        tryCompare(paste, "visible", false, 5000)
        compare(KtApplication.clipboard, "")

        // Another program copies: the icon shows without anything done in the field.
        desktopPeers.writeClipboard("0123456789abcdef")
        tryCompare(paste, "visible", true, 5000)
        typeInto(field, "old")
        clickItem(paste)
        compare(field.value, "0123456789", "the whole text replaced, within the limit")

        field.showPasteIcon = false
        compare(paste.visible, false)
    }

    function test_iconTooltips_data() {
        return [
            { tag: "copy", icon: "xcopy", text: "Copy" },
            { tag: "paste", icon: "xpaste", text: "Paste" },
            { tag: "clear", icon: "xChar", text: "Clear" },
            { tag: "warning", icon: "warningItem", text: "Address holds white space" },
        ]
    }

    function test_iconTooltips(data) {
        desktopPeers.writeClipboard("something")
        tryCompare(KtApplication, "clipboard", "something", 5000)
        var stage = makeField({ showCopyIcon: true, showWarning: true, warningToolTip: "Address holds white space" })
        // Room above for the tooltip (a tooltip that does not fit there goes below).
        stage.y = 150
        var field = stage.field
        field.value = "text"
        var icon = part(field, data.icon)
        verify(icon.visible)
        waitForItemPolished(icon.parent)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        var tip = null
        tryVerify(function () {
            for (var i = 0; i < icon.data.length; ++i)
                if (icon.data[i].context !== undefined && icon.data[i].visible)
                    tip = icon.data[i]
            return tip !== null
        })
        compare(tip.context, data.text)
        var tipBottom = tip.parent.mapToItem(icon, tip.x + tip.width / 2, tip.y + tip.height)
        verify(tipBottom.y <= 0, "above the icon")
    }

    function test_clearIcon() {
        var stage = makeField({})
        var field = stage.field
        var clear = part(field, "xChar")
        compare(clear.visible, false)
        field.value = "text"
        compare(clear.visible, true)
        field.showX = false
        compare(clear.visible, false)
        field.showX = true
        clickItem(clear)
        compare(field.value, "")
        compare(clear.visible, false)
    }

    function test_disabled_data() {
        return [
            { tag: "copy icon", props: { showCopyIcon: true }, copy: true, eye: false },
            { tag: "password", props: { pass: true }, copy: false, eye: true },
        ]
    }

    function test_disabled(data) {
        desktopPeers.writeClipboard("in the clipboard")
        tryCompare(KtApplication, "clipboard", "in the clipboard", 5000)
        var stage = makeField(data.props)
        var field = stage.field
        field.value = "held"
        field.disabledToolTip = "Connect your device"
        field.enabled = false
        compare(part(field, "xpaste").visible, false)
        compare(part(field, "xChar").visible, false)
        compare(part(field, "xcopy").visible, data.copy)
        compare(part(field, "showPasswordButton").visible, data.eye)
        compare(part(field, "searchField").color, Colors.disabled)
        compare(field.color.a, 0.3, 0.01)

        var tip = findChild(field, "dTooltip")
        verify(tip)
        mouseMove(field, 60, 20)
        tryCompare(tip, "visible", true)
        compare(tip.context, "Connect your device")
        var tipCentre = tip.parent.mapToItem(field, tip.x + tip.width / 2, tip.y + tip.height)
        verify(Math.abs(tipCentre.x - 60) <= 2, "centred over the mouse: " + tipCentre.x)
        verify(tipCentre.y < 20, "above the mouse")
        if (data.eye) {
            tryCompare(part(field, "showPasswordButton"), "status", Image.Ready)
            tryCompare(part(field, "lupa"), "status", Image.Ready)
            verify(quickFrames.next(field))
            testCase.grabImage(testCase).save(ktTest.screenshotPath("search-disabled-tooltip"))
        }
        // The overlay takes the clicks.
        mouseClick(field, 60, 20)
        compare(field.value, "held")

        mouseMove(testCase, 1, 1)
        tryCompare(tip, "visible", false)
        field.disabledToolTip = ""
        mouseMove(field, 70, 20)
        wait(100)
        compare(tip.visible, false, "no text, no tooltip")
    }

    Component {
        id: scrolledComponent
        Item {
            x: 20
            y: 20
            width: 400
            height: 300
            property alias flick: flick
            property alias field: field
            property int pressesBelow: 0
            // What lies below the list, where the part of the field scrolled out of it would be.
            MouseArea {
                y: 100
                width: 400
                height: 100
                onPressed: ++parent.pressesBelow
            }
            Flickable {
                id: flick
                width: 400
                height: 100
                clip: true
                contentHeight: 400
                KtSearch {
                    id: field
                    y: 80
                    width: 360
                    height: 40
                    enabled: false
                    disabledToolTip: "Not while syncing"
                }
            }
        }
    }

    function test_disabledInAScrolledList() {
        var stage = createTemporaryObject(scrolledComponent, testCase)
        verify(stage)
        var field = stage.field
        var layer = findChild(field, "disabledLayer")
        verify(layer)
        tryCompare(layer, "visible", true)
        compare(layer.y, 0)
        compare(layer.height, 20, "only the part the list shows")

        // Below the list the field is not shown, and the click reaches what is there.
        mouseClick(field, 60, 30)
        compare(stage.pressesBelow, 1)
        var tip = findChild(field, "dTooltip")
        mouseMove(field, 60, 10)
        tryCompare(tip, "visible", true)

        stage.flick.contentY = 30
        compare(layer.y, 0)
        compare(layer.height, 40)
        stage.flick.contentY = 150
        compare(layer.height, 0)
        tryCompare(layer, "visible", false)
        stage.flick.contentY = 0
        tryCompare(layer, "visible", true)
    }

    function test_emptyOnBecomingVisible() {
        var stage = makeField({})
        var field = stage.field
        field.value = "shown"
        stage.visible = false
        compare(field.value, "shown", "hiding keeps the text")
        field.value = "set while hidden"
        stage.visible = true
        compare(field.value, "")
        field.value = "again"
        field.visible = false
        field.visible = true
        compare(field.value, "")
    }

    // Each icon 18 wide and 7 apart, the last one 15 from the edge: a field that takes typing keeps
    // room for each icon it may show once it holds text; a password keeps its field's own 94. An
    // empty one keeps room only for the icons it shows, so its placeholder reaches them.
    function test_textEndsAtTheSamePlace_data() {
        return [
            { tag: "plain, empty", props: {}, text: "", right: 15 + 3 * 25 },
            { tag: "plain with text", props: {}, text: "some text", right: 15 + 3 * 25 },
            { tag: "password", props: { pass: true }, text: "pw", right: 94 },
            { tag: "an address (no magnifier, no clear)", props: { showLupeIcon: false, showX: false }, text: "t", right: 15 + 25 },
            { tag: "copy and warning", props: { showCopyIcon: true, showWarning: true }, text: "t", right: 15 + 5 * 25 },
        ]
    }

    function test_textEndsAtTheSamePlace(data) {
        var stage = makeField(data.props)
        var field = stage.field
        var input = part(field, "searchField")
        var lupa = part(field, "lupa")
        var row = part(field, "icons")
        tryCompare(lupa, "status", Image.Ready)
        // The icons come and go with the text and the clipboard; the text's end stays, and no icon
        // stands over the text (a password's eye and caps-lock sign aside, which its room was made for).
        var clipboards = ["", "from the clipboard"]
        var texts = [data.text, "", "0x8ba1f109551bd432803012645ac136ddd64dba72"]
        for (var c of clipboards) {
            desktopPeers.writeClipboard(c)
            tryCompare(KtApplication, "clipboard", c, 5000)
            for (var t of texts) {
                field.value = t
                var state = "clipboard '" + c + "', text '" + t + "'"
                var expected = function () {
                    if (t !== "" || field.pass)
                        return data.right
                    waitForItemPolished(row)
                    return row.width + (row.width > 0 ? 7 : 0) + 15
                }
                tryVerify(function () { return field.width - (input.x + input.width) === expected() },
                          2000, state + ": the text's end " + (field.width - (input.x + input.width)) + ", not " + expected())
                compare(input.x, 5)
                compare(input.clip, true)
                waitForItemPolished(row)
                compare(field.width - (row.x + row.width), 15)
                var textEnd = input.x + input.width
                for (var i = 0; i < row.children.length; ++i) {
                    var icon = row.children[i]
                    if (icon.visible && !field.pass)
                        verify(icon.mapToItem(field, 0, 0).x >= textEnd, state + ": " + icon.objectName + " at "
                               + icon.mapToItem(field, 0, 0).x + ", the text to " + textEnd)
                }
            }
        }
        desktopPeers.writeClipboard("")
    }

    // The placeholder of an empty field reaches the icons it shows: a hint that the typing room would
    // cut shows whole; one longer than the field is elided, and the field's tooltip shows it whole.
    function test_placeholderWholeOrInItsTooltip_data() {
        return [
            { tag: "whole", text: "eg. 0x2092…CFea, one of the network", elided: false },
            { tag: "elided", text: "eg. 0x8ba1f109551bd432803012645ac136ddd64dba72, an address of the network", elided: true },
        ]
    }

    function test_placeholderWholeOrInItsTooltip(data) {
        desktopPeers.writeClipboard("")
        tryCompare(KtApplication, "clipboard", "", 5000)
        var stage = makeField({ placeholder: data.text })
        stage.y = 150
        var field = stage.field
        var input = part(field, "searchField")
        var row = part(field, "icons")
        tryCompare(part(field, "lupa"), "status", Image.Ready)
        waitForItemPolished(row)
        // The placeholder item of the text field, inside its padding.
        var placeholder = null
        for (var i = 0; i < input.children.length; ++i) {
            if (input.children[i].text === data.text && input.children[i].elide !== undefined)
                placeholder = input.children[i]
        }
        verify(placeholder, "the placeholder")
        var metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", testCase)
        metrics.font = input.font
        metrics.text = data.text
        var room = field.width - 15 - row.width - 7 - input.x - input.leftPadding - input.rightPadding
        tryCompare(placeholder, "width", room)
        // Wider than the room typing keeps (three icons), within the room the magnifier leaves.
        if (!data.elided)
            verify(metrics.advanceWidth > room - 2 * 25 && metrics.advanceWidth <= room, metrics.advanceWidth + " in " + room)
        tryCompare(placeholder, "truncated", data.elided)
        compare(field.placeholderElided, data.elided)
        var tip = part(field, "placeholderTooltip")
        mouseMove(field, 40, field.height / 2)
        if (data.elided) {
            tryVerify(function () { return tip.visible }, 5000, "the tooltip")
            compare(tip.context, data.text)
            verify(tip.parent.mapToItem(field, tip.x, tip.y + tip.height).y <= 0, "above the field")
            testCase.grabImage(testCase).save(ktTest.screenshotPath("search-placeholder-tooltip"))
        } else {
            wait(300)
            verify(!tip.visible, "no tooltip for a whole placeholder")
        }
        // Typed text hides the placeholder, and its tooltip with it.
        field.value = "t"
        compare(field.placeholderElided, false)
        tryVerify(function () { return !tip.visible })
        mouseMove(testCase, 1, 1)
        metrics.destroy()
    }

    // A read-only field keeps room only for the icons it shows: its text never moves under typing,
    // and a value as long as an EVM address shows whole.
    function test_readOnlyTextEndsBesideItsIcons_data() {
        // Each icon 18 wide and 7 apart, the last one 15 from the edge, the text 7 before the first.
        return [
            { tag: "no icons", props: { showLupeIcon: false }, right: 15, typing: 15 + 2 * 25 },
            { tag: "the magnifier", props: {}, right: 15 + 18 + 7, typing: 15 + 3 * 25 },
            { tag: "magnifier, copy and warning", props: { showCopyIcon: true, showWarning: true }, right: 15 + 3 * 18 + 2 * 7 + 7,
              typing: 15 + 5 * 25 }
        ]
    }

    function test_readOnlyTextEndsBesideItsIcons(data) {
        var stage = makeField(data.props)
        var field = stage.field
        var input = part(field, "searchField")
        tryCompare(part(field, "lupa"), "status", Image.Ready)
        field.value = "0x8ba1f109551bd432803012645ac136ddd64dba72"
        field.enabled = false
        var right = function () { return field.width - (input.x + input.width) }
        tryVerify(function () { return right() === data.right }, 2000, "the text's end: " + right())
        // Typing again: the field's one place, with room for the paste and clear icons too.
        field.enabled = true
        tryVerify(function () { return right() === data.typing }, 2000, "the text's end: " + right())
    }

    function test_noCopyOfAPassword() {
        var stage = makeField({ showCopyIcon: true })
        var field = stage.field
        var copy = part(field, "xcopy")
        field.value = "public text"
        compare(copy.visible, true)
        clickItem(copy)
        compare(desktopPeers.readClipboard(), "public text")
        field.pass = true
        compare(copy.visible, false)
    }

    function test_badInput() {
        var stage = makeField({})
        var field = stage.field
        var shown = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "badInputShown" })
        var hidden = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "badInputHidden" })
        compare(field.border.color, Colors.searchBarBorder)
        field.showBadInput("Too short")
        compare(shown.count, 1)
        compare(shown.signalArguments[0][0], "Too short")
        compare(field.badInput, true)
        compare(field.badInputString, "Too short")
        compare(field.err, true)
        compare(field.border.color, Colors.red)
        field.hideBadInput()
        compare(hidden.count, 1)
        compare(field.badInput, false)
        compare(field.badInputString, "")
        compare(field.border.color, Colors.searchBarBorder)
        // err alone changes the border only.
        field.err = true
        compare(field.border.color, Colors.red)
        compare(field.badInput, false)
    }

    Component { id: spyComponent; SignalSpy {} }

    function test_warningGlyph() {
        var stage = makeField({ showWarning: true })
        var field = stage.field
        var glyph = part(field, "warningItem")
        compare(glyph.visible, true)
        clickItem(glyph)
        compare(markSpy.count, 1)
    }
}
