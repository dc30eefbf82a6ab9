import QtQuick
import QtTest
import com.halvern.kettara

// The standard button and its variants: the pill's width and height rules, the busy spinner's room,
// hover lightening, the icon's size under the text zoom, the properties that change nothing, the
// disabled look, and what is drawn (icon glyph, text, background).
TestCase {
    id: testCase
    name: "StandardButton"
    width: 900
    height: 420
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        width: 900
        height: 140
        color: Colors.bg
        Row {
            x: 10
            y: 10
            spacing: 14
            StandardButton { id: shownDefault; overrideBGColor: Colors.menuMouseHover }
            StandardButton { id: shownHovered; btnText: "RECEIVE"; iconText: "\uf058"; overrideBGColor: Colors.menuMouseHover }
            StandardButton { id: shownDisabled; btnText: "SIGN"; overrideBGColor: Colors.menuMouseHover; btnDisabled: true }
            StandardButton { id: shownBusy; btnText: "SENDING"; iconText: ""; busy: true; color: Colors.white; overrideBGColor: Colors.red }
            StandardButton { id: shownBordered; btnText: "<b>BOLD</b>"; iconText: ""; border.width: 2; color: Colors.white }
        }
        Row {
            x: 10
            y: 76
            spacing: 14
            AddressModelSmallButton { id: shownSmall; overrideBGColor: Colors.menuMouseHover }
            KtButtonMultipleChoiceWindow { id: shownChoice; btnText: "IMPORT"; overrideBGColor: Colors.buttonGray; color: Colors.buttonGrayColor }
        }
    }

    Component {
        id: buttonComponent
        StandardButton {
            x: 20
            y: 200
            property int clicks: 0
            onClicked: ++clicks
        }
    }

    // The parts, by their places in the tree.
    function inner(button) { return button.children[0] }
    function row(button) { return inner(button).children[3] }
    function glyph(button) { return row(button).children[0] }
    function label(button) { return row(button).children[1] }
    function spinner(button) { return row(button).children[2] }
    function mask(button) { return button.children[1] }

    // Any warning (a binding error, a failed assignment) fails the test.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        mouseMove(testCase, 1, 1)
    }

    function test_parts() {
        var button = createTemporaryObject(buttonComponent, testCase)
        compare(glyph(button).text, "\uf1d8")
        compare(label(button).text, "SEND")
        verify(spinner(button).busyColor !== undefined)
        verify(mask(button).maskSource === inner(button))
        compare(inner(button).radius, 30)
        compare(inner(button).border.width, 0)
        compare(inner(button).border.color, Colors.buttonBorder)
        compare(button.color, Colors.black)
        compare(glyph(button).color, Colors.black)
        compare(button.overrideBGColor, Colors.transparent)
        compare(glyph(button).font.family, Style.faSolid.font.family)
        compare(glyph(button).font.weight, Style.faSolid.font.weight)
    }

    // Width: content (icon + text + 2 + spacing, + 48 while busy) + 10 + widthPadding, or fixedWidth
    // from -1 up; height: the text's content height + heightPadding, under a root of 50.
    function test_geometry_data() {
        return [
            { tag: "defaults", props: {}, extra: 72, icon: true },
            { tag: "busy", props: { busy: true }, extra: 72 + 48, icon: true },
            { tag: "no icon", props: { iconText: "" }, extra: 72, icon: false },
            { tag: "no icon, busy", props: { iconText: "", busy: true }, extra: 72 + 48, icon: false },
            { tag: "icon spacing counted once", props: { iconSpacing: 8 }, extra: 80, icon: true },
            { tag: "width padding", props: { widthPadding: 80 }, extra: 92, icon: true },
            { tag: "fixed width 0", props: { fixedWidth: 0 }, fixed: 0, icon: true },
            { tag: "fixed width 150", props: { fixedWidth: 150, busy: true }, fixed: 150, icon: true },
            { tag: "fixed width -2 computes", props: { fixedWidth: -2 }, extra: 72, icon: true },
            { tag: "tall padding", props: { heightPadding: 60 }, extra: 72, icon: true },
        ]
    }

    function test_geometry(data) {
        var button = createTemporaryObject(buttonComponent, testCase, data.props)
        var iconWidth = data.icon ? glyph(button).contentWidth : 0
        verify(!data.icon || iconWidth > 5)
        verify(label(button).contentWidth > 20)
        var expected = data.fixed !== undefined ? data.fixed
                                               : iconWidth + label(button).contentWidth + data.extra
        compare(inner(button).width, expected)
        compare(button.width, expected)
        compare(button.height, 50)
        var padding = data.props.heightPadding !== undefined ? data.props.heightPadding : 15
        compare(inner(button).height, label(button).contentHeight + padding)
        compare(inner(button).y, 0)
        // The row is centred; the text starts 3 after the icon, or where the icon would start.
        verify(Math.abs(row(button).x - (inner(button).width - row(button).width) / 2) <= 0.5, "row at " + row(button).x)
        var spacing = data.props.iconSpacing !== undefined ? data.props.iconSpacing : 0
        compare(glyph(button).x, 1 + spacing / 2)
        compare(label(button).x, data.icon ? glyph(button).x + glyph(button).width + 3 + spacing / 2 : glyph(button).x)
        // A busy spinner keeps the same gap after the text with or without an icon, clear of it.
        if (data.props.busy)
            compare(spinner(button).x, label(button).x + label(button).width + 3 + spacing / 2)
    }

    // Setting busy widens the button by 48 and shows the spinner in the text's colour, fading in.
    function test_busyToggles() {
        var button = createTemporaryObject(buttonComponent, testCase, { color: "#336699" })
        var idle = button.width
        verify(!spinner(button).visible)
        button.busy = true
        // The spinner fades in (over 250 ms of animation time, which under Xvfb's unthrottled frames
        // runs ahead of the wall clock, so only the start is checked).
        verify(spinner(button).opacity < 1)
        tryCompare(spinner(button), "opacity", 1, 1000)
        compare(button.width, idle + 48)
        verify(spinner(button).visible)
        verify(spinner(button).running)
        compare(spinner(button).fill, button.color)
        compare(spinner(button).width, 48)
        compare(spinner(button).x, label(button).x + label(button).width + 3)
        // Clicks still go through while busy.
        button.forceClick()
        compare(button.clicks, 1)
        button.busy = false
        compare(button.width, idle)
        verify(!spinner(button).visible)
    }

    function test_hoverLightens_data() {
        return [
            { tag: "accent", colour: "#7AA7FE" },
            { tag: "red", colour: "#E84142" },
            { tag: "dark grey", colour: "#404040" },
            { tag: "transparent", colour: "#00000000" },
        ]
    }

    function test_hoverLightens(data) {
        var button = createTemporaryObject(buttonComponent, testCase, { overrideBGColor: data.colour })
        compare(inner(button).color, Qt.color(data.colour))
        mouseMove(button, 20, 10)
        tryVerify(function() { return button.containsMouse })
        compare(inner(button).color, Qt.lighter(data.colour, 1.2))
        if (data.colour === "#00000000")
            compare(inner(button).color.a, 0)
        else
            verify(inner(button).color.hsvValue > Qt.color(data.colour).hsvValue
                   || inner(button).color.hsvSaturation < Qt.color(data.colour).hsvSaturation)
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !button.containsMouse })
        compare(inner(button).color, Qt.color(data.colour))
    }

    function test_iconSize_data() {
        return [
            { tag: "1", factor: 1, size: 16 },
            { tag: "1.5", factor: 1.5, size: 24 },
            { tag: "1.33 truncated", factor: 1.33, size: 21 },
            { tag: "2", factor: 2, size: 32 },
        ]
    }

    function test_iconSize(data) {
        var button = createTemporaryObject(buttonComponent, testCase)
        Globals.pixelScaleFactor = data.factor
        compare(glyph(button).font.pixelSize, data.size)
        compare(label(button).font.pixelSize, Math.trunc(16 * data.factor))
    }

    // The properties nothing reads change nothing on screen.
    function test_noEffectProperties() {
        var button = createTemporaryObject(buttonComponent, testCase, { overrideBGColor: Colors.menuMouseHover })
        verify(quickFrames.next(button))
        var before = grabImage(button)
        var width = button.width
        var values = { textColor: "red", colorDisabled: false, btnTextFont: "Serif", pointSize: 40,
                       iconPointSize: 30, bgColorGradTop: "green", bgColorGradBottom: "blue" }
        for (var key in values)
            button[key] = values[key]
        verify(quickFrames.next(button))
        var after = grabImage(button)
        compare(button.width, width)
        compare(label(button).color, Colors.black)
        compare(label(button).font.family, Style.monteMedium.font.family)
        compare(glyph(button).font.pixelSize, 16)
        verify(after.equals(before), "the button looks the same")
        // The text colour changes through color.
        button.color = "red"
        compare(label(button).color, Qt.color("red"))
    }

    // Disabled: forbidden cursor, no lightening, no clicked; a tooltip text shows above.
    function test_disabled() {
        var button = createTemporaryObject(buttonComponent, testCase, { overrideBGColor: "#7AA7FE", btnDisabled: true,
                                                                         disabledTooltip: "No device" })
        verify(mask(button).visible)
        compare(mask(button).width, inner(button).width)
        compare(mask(button).height, inner(button).height)
        compare(button.mouseArea.cursorShape, Qt.ForbiddenCursor)
        mouseMove(button, 30, 10)
        wait(50)
        verify(!button.containsMouse)
        compare(inner(button).color, Qt.color("#7AA7FE"))
        var tip = null
        var area = inner(button).children[1]
        for (var i = 0; i < area.data.length; ++i) {
            if (area.data[i].context !== undefined)
                tip = area.data[i]
        }
        if (tip === null) {
            for (var j = 0; j < inner(button).data.length; ++j) {
                if (inner(button).data[j].context !== undefined)
                    tip = inner(button).data[j]
            }
        }
        verify(tip !== null)
        tryVerify(function() { return tip.opened })
        verify(tip.y < 0)
        mouseClick(button, 30, 10)
        button.forceClick()
        compare(button.clicks, 0)
        button.btnDisabled = false
        verify(!mask(button).visible)
        mouseClick(button, 30, 10)
        compare(button.clicks, 1)
    }

    function test_variants() {
        var small = createTemporaryQmlObject("import com.halvern.kettara\nAddressModelSmallButton {}", testCase)
        compare(small.btnText, "")
        compare(glyph(small).text, "\uf1d8")
        compare(small.width, glyph(small).contentWidth + 37)
        compare(inner(small).height, label(small).contentHeight + 9)
        var choice = createTemporaryQmlObject("import com.halvern.kettara\nKtButtonMultipleChoiceWindow { btnText: \"TRANSFER\" }", testCase)
        verify(!glyph(choice).visible)
        compare(choice.width, label(choice).contentWidth + 72)
        compare(inner(choice).height, label(choice).contentHeight + 15)
        var bare = createTemporaryQmlObject("import com.halvern.kettara\nDisabledIndicatorMaskable {}", testCase)
        compare(bare.width, 0)
        compare(bare.height, 0)
    }

    // Markup renders: the tags do not show, and bold text carries more ink than the same text plain.
    function test_richText() {
        var plain = createTemporaryObject(buttonComponent, testCase, { btnText: "CONFIRM", iconText: "", overrideBGColor: "black" })
        var bold = createTemporaryObject(buttonComponent, testCase, { btnText: "<b>CONFIRM</b>", iconText: "", x: 300, overrideBGColor: "black" })
        var literal = createTemporaryObject(buttonComponent, testCase, { btnText: "<b>CONFIRM</b>", iconText: "", y: 300 })
        label(literal).textFormat = Text.PlainText
        verify(label(bold).contentWidth < label(literal).contentWidth * 0.8)
        verify(quickFrames.next(bold))
        var inks = []
        var buttons = [plain, bold]
        var light = function(c) { return c.r + c.g + c.b > 1.5 }
        // (A grab of a nested item crops at its place in its parent: grab the window's content.)
        var image = grabImage(testCase)
        for (var i = 0; i < buttons.length; ++i) {
            var o = label(buttons[i]).mapToItem(testCase, 0, 0)
            inks.push(inked(image, o.x, o.y, o.x + label(buttons[i]).contentWidth, o.y + label(buttons[i]).height, light))
        }
        verify(inks[1] > inks[0] * 1.1, "ink " + inks)
    }

    function nearTextColour(c) {
        return Math.abs(c.r - Colors.black.r) < 0.1 && Math.abs(c.g - Colors.black.g) < 0.1 && Math.abs(c.b - Colors.black.b) < 0.1
    }

    function inked(image, x0, y0, x1, y1, test) {
        var count = 0
        for (var x = Math.round(x0); x < x1; ++x) {
            for (var y = Math.round(y0); y < y1; ++y) {
                if (test(image.pixel(x, y)))
                    ++count
            }
        }
        return count
    }

    // Button states on the dark background; the glyph, the text and the backgrounds are drawn.
    function test_screenshot() {
        mouseMove(shownHovered, 30, 10)
        tryVerify(function() { return shownHovered.containsMouse })
        tryCompare(spinner(shownBusy), "opacity", 1, 1000)
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("button-states"))
        // Every button is inside the picture.
        var rows = [shownBordered, shownChoice]
        for (var r = 0; r < rows.length; ++r)
            verify(rows[r].mapToItem(backdrop, 0, 0).x + rows[r].width <= backdrop.width, "cut off: " + r)
        var buttons = [shownDefault, shownHovered, shownDisabled]
        for (var i = 0; i < buttons.length; ++i) {
            var b = buttons[i]
            var origin = b.mapToItem(backdrop, 0, 0)
            var hovered = b === shownHovered
            var fill = hovered ? Qt.lighter(Colors.menuMouseHover, 1.2) : Colors.menuMouseHover
            // The background between the left curve and the icon.
            var at = image.pixel(origin.x + inner(b).width / 2, origin.y + 3)
            compare(String(at), String(Qt.color(fill)), "fill " + i)
            // Glyph pixels in the theme's text colour over the icon's box, and over the text's.
            var g = glyph(b).mapToItem(backdrop, 0, 0)
            verify(inked(image, g.x, g.y, g.x + glyph(b).contentWidth, g.y + glyph(b).height, nearTextColour) > 20, "glyph " + i)
            var t = label(b).mapToItem(backdrop, 0, 0)
            verify(inked(image, t.x, t.y, t.x + label(b).contentWidth, t.y + label(b).height, nearTextColour) > 40, "text " + i)
        }
        // The spinner's dots in white beside the busy text, over the red.
        var s = spinner(shownBusy).mapToItem(backdrop, 0, 0)
        var light = function(c) { return c.r > 0.8 && c.g > 0.8 && c.b > 0.8 }
        // The dots fill and empty over each cycle, so a frame near its end shows none: later
        // frames are looked at until one shows them.
        tryVerify(function() {
            var now = grabImage(backdrop)
            return inked(now, s.x, Math.max(0, s.y), s.x + 48, Math.min(now.height, s.y + 48), light) > 10
        }, 20000, "spinner")
        verify(Qt.colorEqual(image.pixel(shownBusy.mapToItem(backdrop, 0, 0).x + 8, shownBusy.mapToItem(backdrop, 0, 0).y + inner(shownBusy).height / 2), Colors.red))
        // The transparent button shows the backdrop and its 2 px border.
        var o = shownBordered.mapToItem(backdrop, 0, 0)
        verify(Qt.colorEqual(image.pixel(o.x + inner(shownBordered).width / 2, o.y + 1), Colors.buttonBorder), "border")
        verify(Qt.colorEqual(image.pixel(o.x + inner(shownBordered).width / 2, o.y + 4), Colors.bg), "inside")
    }
}
