import QtQuick
import QtTest
import com.halvern.kettara

// The pill button: its colour rules, natural widths, click and long-press signals, tooltips, icon
// address and shadow, checked on screen.
TestCase {
    id: testCase
    name: "KtButtonNew"
    width: 520
    height: 240
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "#101010"
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        mouseMove(testCase, 1, 1)
    }

    Component {
        id: buttonComponent
        KtButtonNew {
            x: 60
            y: 100
            title: "Export"
        }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: buttonClickedSpy; signalName: "buttonClicked" }
    SignalSpy { id: longSpy; signalName: "longPressed" }

    function shadow(b) { return b.children[0] }
    function bg(b) { return b.children[1] }
    function row(b) { return bg(b).children[0] }
    function iconImage(b) { return row(b).children[0] }
    function label(b) { return row(b).children[1] }
    function spinner(b) { return row(b).children[2] }
    function tooltips(b) {
        var found = []
        for (var i = 0; i < bg(b).data.length; ++i) {
            if (bg(b).data[i].showCondition !== undefined)
                found.push(bg(b).data[i])
        }
        return found
    }

    function makeButton(props) {
        var b = createTemporaryObject(buttonComponent, testCase, props || {})
        clickedSpy.target = b
        buttonClickedSpy.target = b
        longSpy.target = b
        clickedSpy.clear()
        buttonClickedSpy.clear()
        longSpy.clear()
        return b
    }

    // Hover wins over selected, selected over disabled; the label keeps selectedTextColor only while
    // selected and not hovered.
    function test_colours_data() {
        return [
            { tag: "rest", hover: false, selected: false, disabled: false, bg: "bgColor", text: "iconColor" },
            { tag: "hovered", hover: true, selected: false, disabled: false, bg: "hoverBGColor", text: "iconColor" },
            { tag: "selected", hover: false, selected: true, disabled: false, bg: "bgSelectedColor", text: "selectedTextColor" },
            { tag: "selected, hovered", hover: true, selected: true, disabled: false, bg: "hoverBGColor", text: "iconColor" },
            { tag: "disabled", hover: false, selected: false, disabled: true, bg: "bgDisabledColor", text: "iconColor" },
            { tag: "disabled, hovered", hover: true, selected: false, disabled: true, bg: "hoverBGColor", text: "iconColor" },
            { tag: "disabled, selected", hover: false, selected: true, disabled: true, bg: "bgSelectedColor", text: "selectedTextColor" },
        ]
    }

    function test_colours(data) {
        var b = makeButton({ bgColor: "#204080", bgSelectedColor: "#00a000", bgDisabledColor: "#555555",
                             iconColor: "#ffee00", selectedTextColor: "#ff00ff" })
        b.selected = data.selected
        b.btnDisabled = data.disabled
        if (data.hover) {
            mouseMove(b, b.width / 2, b.height / 2)
            tryVerify(function() { return bg(b).color === b.hoverBGColor })
        }
        compare(bg(b).color, b[data.bg])
        compare(label(b).color, b[data.text])
        compare(b.hoverBGColor, Qt.lighter(Qt.color("#204080"), 1.2))
        if (data.hover)
            compare(bg(b).children[1].cursorShape, data.disabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor)
        // Leaving restores the resting look.
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return bg(b).color !== b.hoverBGColor })
        compare(label(b).color, data.selected ? b.selectedTextColor : b.iconColor)
    }

    // Natural width: label + 20, + the icon's size, + 72 while busy.
    function test_widths_data() {
        return [
            { tag: "label", title: "Export", icon: "", busy: false, extra: 20 },
            { tag: "label and icon", title: "Export", icon: "star", busy: false, extra: 36 },
            { tag: "label, busy", title: "Export", icon: "", busy: true, extra: 92 },
            { tag: "empty", title: "", icon: "", busy: false, width: 20 },
            { tag: "empty, busy", title: "", icon: "", busy: true, width: 92 },
        ]
    }

    function test_widths(data) {
        var b = makeButton({ title: data.title, icon: data.icon, busy: data.busy })
        if (data.width !== undefined) {
            compare(b.width, data.width)
            return
        }
        verify(label(b).contentWidth > 30)
        compare(b.width, label(b).contentWidth + data.extra)
        compare(iconImage(b).visible, data.icon !== "")
        compare(label(b).leftPadding, data.busy ? 20 : 0)
        compare(b.height, 33)
    }

    function test_clickAndLongPress_data() {
        return [
            { tag: "click", disabled: false, hold: 0, clicks: 1, longs: 0 },
            { tag: "held 300 ms", disabled: false, hold: 400, clicks: 0, longs: 1 },
            { tag: "disabled click", disabled: true, hold: 0, clicks: 0, longs: 0 },
            { tag: "disabled, held", disabled: true, hold: 400, clicks: 0, longs: 1 },
        ]
    }

    function test_clickAndLongPress(data) {
        var b = makeButton({ btnDisabled: data.disabled })
        var order = []
        b.clicked.connect(function() { order.push("clicked") })
        b.buttonClicked.connect(function() { order.push("buttonClicked") })
        mousePress(b, b.width / 2, b.height / 2)
        if (data.hold > 0)
            tryCompare(longSpy, "count", 1, 2000)
        mouseRelease(b, b.width / 2, b.height / 2)
        compare(clickedSpy.count, data.clicks)
        compare(buttonClickedSpy.count, data.clicks)
        compare(longSpy.count, data.longs)
        compare(order, data.clicks ? ["clicked", "buttonClicked"] : [])
    }

    // A quick press-release is a click, however often it is repeated.
    function test_quickClickIsNoLongPress() {
        var b = makeButton()
        mouseClick(b, b.width / 2, b.height / 2)
        wait(350)
        compare(longSpy.count, 0)
        compare(clickedSpy.count, 1)
    }

    function test_tooltips_data() {
        return [
            { tag: "none", tip: "", disabledTip: "", shown: "" },
            { tag: "tooltip", tip: "Export the list", disabledTip: "", shown: "Export the list" },
            { tag: "disabled tooltip wins", tip: "Export the list", disabledTip: "Nothing to export", shown: "Nothing to export" },
        ]
    }

    function test_tooltips(data) {
        var b = makeButton({ tooltipText: data.tip, disabledTooltip: data.disabledTip })
        var tips = tooltips(b)
        compare(tips.length, 2)
        mouseMove(b, b.width / 2, b.height / 2)
        tryVerify(function() { return bg(b).color === b.hoverBGColor })
        var visible = tips.filter(function(t) { return t.visible })
        if (data.shown === "") {
            compare(visible.length, 0)
        } else {
            compare(visible.length, 1)
            compare(visible[0].context, data.shown)
            verify(visible[0].y < 0, "above the button")
        }
    }

    function test_iconAddressAndReplacedBindings() {
        var b = makeButton({ icon: "star", iconColor: "white" })
        compare(iconImage(b).source.toString(), "image://icons/star##ffffff")
        compare(iconImage(b).sourceSize.width, 16)
        b.iconColor = "#80ff0000"
        compare(iconImage(b).source.toString(), "image://icons/star##80ff0000")
        b.btnText = "Fixed"
        b.title = "Other"
        compare(label(b).text, "Fixed")
        b.color = "#123456"
        mouseMove(b, b.width / 2, b.height / 2)
        wait(50)
        compare(bg(b).color, Qt.color("#123456"))
    }

    function test_shadowFollowsShowShadow() {
        var b = makeButton()
        verify(shadow(b).visible)
        b.showShadow = false
        verify(!shadow(b).visible)
    }

    // On screen: the pill in its colour with rounded ends, the busy spinner right of the label, and
    // the shadow below the pill only while showShadow.
    function test_screenshot() {
        var plain = makeButton({ bgColor: "#2060c0", title: "Check for update" })
        var busy = createTemporaryObject(buttonComponent, testCase, { x: 300, y: 100, bgColor: "#2060c0", busy: true, title: "Busy" })
        var flat = createTemporaryObject(buttonComponent, testCase, { x: 60, y: 170, bgColor: "#2060c0", showShadow: false })
        verify(quickFrames.next(testCase))
        tryVerify(function() {
            var im = grabImage(testCase)
            return Qt.colorEqual(im.pixel(plain.x + 20, plain.y + 16), plain.bgColor)
        })
        wait(300)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("pill-buttons"))
        // Inside the pill, not at its rounded corner.
        verify(Qt.colorEqual(image.pixel(plain.x + 20, plain.y + 16), "#2060c0"))
        verify(!Qt.colorEqual(image.pixel(plain.x + 1, plain.y + 1), "#2060c0"), "corner rounded")
        // The shadow darkens what lies just below the pill, only while showShadow.
        var below = image.pixel(plain.x + plain.width / 2, plain.y + plain.height + 2)
        var belowFlat = image.pixel(flat.x + flat.width / 2, flat.y + flat.height + 2)
        verify(!Qt.colorEqual(below, belowFlat), "shadow below the first button only")
        // The spinner draws white dots right of the label.
        var sp = spinner(busy)
        var origin = sp.mapToItem(testCase, 0, 0)
        var lit = 0
        for (var x = 0; x < 72; x += 2)
            for (var y = 0; y < 33; y += 2)
                if (image.pixel(origin.x + x, origin.y + y).r > 0.9 && image.pixel(origin.x + x, origin.y + y).b > 0.9
                        && image.pixel(origin.x + x, origin.y + y).g > 0.9)
                    ++lit
        verify(lit > 0, "spinner dots drawn")
    }
}
