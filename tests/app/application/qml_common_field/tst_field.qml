import QtQuick
import QtTest
import com.halvern.kettara

// The base text field: when its placeholder shows (text, composed text, focus of a centred field),
// the elided placeholder, the focus frame, padding and implicit size, and how it looks in both themes.
TestCase {
    id: testCase
    name: "TextField"
    width: 520
    height: 300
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

    Component {
        id: fieldComponent
        KtTextField {
            x: 20
            y: 20
            placeholderText: "Wallet name"
        }
    }

    Component {
        id: bareComponent
        KtTextField {
            x: 20
            y: 20
            background: Item {}
        }
    }

    // The placeholder text item among the field's children.
    function placeholderOf(field) {
        for (var i = 0; i < field.children.length; ++i) {
            var child = field.children[i]
            if (child.elide !== undefined && child.text === field.placeholderText && child !== field.background)
                return child
        }
        return null
    }

    function test_placeholderFollowsTheText() {
        var field = createTemporaryObject(fieldComponent, testCase)
        var placeholder = placeholderOf(field)
        verify(placeholder)
        verify(placeholder.visible)
        compare(placeholder.color, field.placeholderTextColor)
        compare(field.placeholderTextColor, field.palette.placeholderText)
        compare(placeholder.x, 10)
        compare(placeholder.y, 6)
        compare(placeholder.width, field.width - 16)
        compare(placeholder.height, field.height - 12)
        compare(placeholder.verticalAlignment, Text.AlignVCenter)

        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(field.text, "a")
        verify(!placeholder.visible)
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
        verify(placeholder.visible)
    }

    function test_composedTextHidesThePlaceholder() {
        var field = createTemporaryObject(fieldComponent, testCase)
        var placeholder = placeholderOf(field)
        field.forceActiveFocus()
        verify(inputMethod.compose(field, "ka"))
        compare(field.preeditText, "ka")
        compare(field.length, 0)
        verify(!placeholder.visible)
        // The composition given up: back to the placeholder; committed: text.
        inputMethod.compose(field, "")
        verify(placeholder.visible)
        inputMethod.compose(field, "", "k")
        compare(field.text, "k")
        verify(!placeholder.visible)
    }

    function test_focusAndAlignment_data() {
        return [
            { tag: "left, unfocused", alignment: Qt.AlignLeft, focused: false, shown: true },
            { tag: "left, focused", alignment: Qt.AlignLeft, focused: true, shown: true },
            { tag: "right, focused", alignment: Qt.AlignRight, focused: true, shown: true },
            { tag: "centred, unfocused", alignment: Qt.AlignHCenter, focused: false, shown: true },
            { tag: "centred, focused", alignment: Qt.AlignHCenter, focused: true, shown: false },
        ]
    }

    function test_focusAndAlignment(data) {
        var field = createTemporaryObject(fieldComponent, testCase, { horizontalAlignment: data.alignment })
        if (data.focused)
            field.forceActiveFocus()
        compare(field.activeFocus, data.focused)
        compare(placeholderOf(field).visible, data.shown)
    }

    function test_longPlaceholderIsElided() {
        var field = createTemporaryObject(fieldComponent, testCase, {
            placeholderText: "A placeholder far longer than the two hundred pixels the field is wide" })
        var placeholder = placeholderOf(field)
        compare(placeholder.elide, Text.ElideRight)
        verify(placeholder.implicitWidth > placeholder.width)
        tryVerify(function() { return placeholder.truncated })
    }

    function test_focusFrame() {
        var field = createTemporaryObject(fieldComponent, testCase)
        var other = createTemporaryObject(fieldComponent, testCase, { y: 80 })
        var frame = field.background
        compare(frame.border.width, 1)
        compare(frame.border.color, field.palette.mid)
        compare(frame.color, field.palette.base)
        compare(frame.radius, 0)
        field.forceActiveFocus()
        compare(frame.border.width, 2)
        compare(frame.border.color, field.palette.highlight)
        other.forceActiveFocus()
        compare(frame.border.width, 1)
        compare(frame.border.color, field.palette.mid)
    }

    function test_paddingAndSize_data() {
        return [
            { tag: "default", left: 10, others: 6 },
            { tag: "padding 3", padding: 3, left: 7, others: 3 },
            { tag: "own left padding", padding: 3, leftPadding: 20, left: 20, others: 3 },
        ]
    }

    function test_paddingAndSize(data) {
        var field = createTemporaryObject(fieldComponent, testCase)
        if (data.padding !== undefined)
            field.padding = data.padding
        if (data.leftPadding !== undefined)
            field.leftPadding = data.leftPadding
        compare(field.leftPadding, data.left)
        compare(field.topPadding, data.others)
        compare(field.rightPadding, data.others)
        compare(field.bottomPadding, data.others)
        compare(placeholderOf(field).x, data.left)
        compare(placeholderOf(field).y, data.others)
        // The frame decides the size whatever the text.
        field.text = "Some text that is wider than the field itself can show"
        compare(field.implicitWidth, 200)
        compare(field.implicitHeight, 40)
    }

    function test_withoutBackgroundTheTextDecides() {
        var field = createTemporaryObject(bareComponent, testCase)
        field.text = "Sized by its text"
        verify(field.contentWidth > 50)
        compare(field.implicitWidth, field.contentWidth + 16)
        compare(field.implicitHeight, field.contentHeight + 12)
        // A wider placeholder wins over the text.
        field.text = "ab"
        field.placeholderText = "A much wider placeholder"
        compare(field.implicitWidth, placeholderOf(field).implicitWidth + 16)
    }

    // Two colours alike to within one step of each channel (the palette's colours and the grabbed
    // pixels differ in their colour model, which Qt.colorEqual compares too).
    function near(colour, expected) {
        var a = Qt.color(colour)
        var b = Qt.color(expected)
        var step = 1.5 / 255
        return Math.abs(a.r - b.r) < step && Math.abs(a.g - b.g) < step && Math.abs(a.b - b.b) < step
               && Math.abs(a.a - b.a) < step
    }

    function looksOf(theme) {
        KtThemes.selectKey(theme)
        var empty = createTemporaryObject(fieldComponent, testCase, { x: 20, y: 20 })
        var filled = createTemporaryObject(fieldComponent, testCase, { x: 20, y: 80, text: "Savings" })
        var focused = createTemporaryObject(fieldComponent, testCase, { x: 20, y: 140, placeholderText: "Focused" })
        focused.forceActiveFocus()
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("text-fields-" + theme))
        // The frames: 1 pixel of the mid colour, 2 of the highlight colour while focused, the base inside.
        verify(near(image.pixel(20, 40), empty.palette.mid), "frame " + image.pixel(20, 40))
        verify(near(image.pixel(21, 40), empty.palette.base), "fill " + image.pixel(21, 40))
        verify(near(image.pixel(21, 160), focused.palette.highlight), "focus " + image.pixel(21, 160))
        verify(near(image.pixel(100, 141), focused.palette.highlight))
        verify(near(image.pixel(100, 142), focused.palette.base))
        // Text and placeholder are drawn: pixels away from the base colour inside the padding.
        function inked(field) {
            var count = 0
            for (var x = 30; x < 120; ++x) {
                for (var y = field.y + 12; y < field.y + 28; ++y) {
                    if (!near(image.pixel(x, y), field.palette.base))
                        ++count
                }
            }
            return count
        }
        verify(inked(empty) > 20, "placeholder pixels " + inked(empty))
        verify(inked(filled) > 20, "text pixels " + inked(filled))
    }

    function test_screenshots() {
        looksOf("dark")
        looksOf("light")
        KtThemes.selectKey("dark")
    }

    // The cursor blinks after focus and after each edit, and stops, left on, once the field has had
    // nothing for its timeout; the blink clock is all that runs there.
    function test_cursorBlinkStops() {
        var f = createTemporaryObject(fieldComponent, testCase, { cursorBlinkTimeout: 400 })
        compare(f.cursorBlinkTimeout, 400)
        f.forceActiveFocus()
        tryVerify(function() { return f.activeFocus && f.cursorBlinking }, 3000)
        compare(ktTest.runningClocks(f).length, 1)
        tryVerify(function() { return !f.cursorBlinking }, 5000)
        verify(f.cursorVisible)
        compare(ktTest.runningClocks(f), [])
        keyClick(Qt.Key_A)
        compare(f.text, "a")
        tryVerify(function() { return f.cursorBlinking }, 3000)
        tryVerify(function() { return !f.cursorBlinking }, 5000)
        // Without a timeout it keeps blinking.
        f.cursorBlinkTimeout = 0
        keyClick(Qt.Key_B)
        tryVerify(function() { return f.cursorBlinking }, 3000)
        wait(800)
        verify(f.cursorBlinking)
    }
}
