import QtQuick
import QtTest
import com.halvern.kettara

// The switch check box: a click on the switch or the label toggles once after clickedCheckbox(); the
// disabled box keeps its state and shows its tooltip on hover; sizes, knob places, label links.
TestCase {
    id: testCase
    name: "CustomCheckbox"
    width: 500
    height: 260
    visible: true
    when: windowShown

    // The program's dark theme onto Colors, as at start.
    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        width: 500
        height: 180
        color: Colors.bg
        Column {
            x: 10
            y: 10
            spacing: 12
            CustomCheckbox { id: shownOff; label: "Never show again" }
            CustomCheckbox { id: shownOn; label: "Manual fee"; checked: true }
            CustomCheckbox { id: shownDisabled; label: "Unavailable"; enabled: false }
            CustomCheckbox { id: shownLeft; label: "Label on the left"; labelOnLeft: true; checked: true }
        }
    }

    Component {
        id: boxComponent
        CustomCheckbox {
            x: 100
            y: 200
            property var clickedWhile: []
            onClickedCheckbox: clickedWhile.push(checked)
        }
    }

    function grid(box) { return box.children[0].children[0] }
    function control(box) { return grid(box).children[2] }
    function rightLabel(box) { return grid(box).children[4] }
    function leftLabel(box) { return grid(box).children[0] }
    function knob(box) { return control(box).indicator.children[0] }

    function init() {
        linkCatcher.clear()
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        mouseMove(testCase, 1, 1)
    }

    function test_clicksToggleOnceAfterTheSignal_data() {
        return [
            { tag: "on the switch", where: "switch" },
            { tag: "on the label", where: "label" },
        ]
    }

    function test_clicksToggleOnceAfterTheSignal(data) {
        var box = createTemporaryObject(boxComponent, testCase, { label: "Option" })
        var changes = 0
        box.checkedChanged.connect(function() { ++changes })
        var target = data.where === "switch" ? control(box) : rightLabel(box)
        mouseClick(target, target.width / 2, target.height / 2)
        compare(box.clickedWhile, [false])
        verify(box.checked)
        compare(changes, 1)
        mouseClick(target, target.width / 2, target.height / 2)
        compare(box.clickedWhile, [false, true])
        verify(!box.checked)
        compare(changes, 2)
    }

    function test_settingFromOutside() {
        var box = createTemporaryObject(boxComponent, testCase, { label: "Option" })
        var changes = 0
        box.checkedChanged.connect(function() { ++changes })
        box.checked = true
        compare(changes, 1)
        compare(box.clickedWhile, [])
        box.chgChecked()
        compare(box.clickedWhile, [true])
        verify(!box.checked)
    }

    function test_disabled() {
        var box = createTemporaryObject(boxComponent, testCase, { label: "Option", enabled: false, disabledTooltip: "Needs a device" })
        var mouseArea = box.children[0]
        compare(mouseArea.cursorShape, Qt.ForbiddenCursor)
        mouseClick(control(box), 5, 5)
        mouseClick(rightLabel(box), 5, 5)
        box.chgChecked()
        verify(!box.checked)
        compare(box.clickedWhile, [])
        compare(control(box).indicator.color, Colors.disabled)
        box.checked = true
        compare(control(box).indicator.color, Colors.disabled)
        compare(rightLabel(box).color.toString(), Qt.darker(Colors.disabled, 1.1).toString())
        verify(rightLabel(box).color.toString() !== Colors.disabled.toString())
        // Hovering the disabled box shows its tooltip to the right.
        mouseMove(rightLabel(box), 5, 5)
        tryVerify(function() { return mouseArea.containsMouse })
        var tip = null
        for (var i = 0; i < box.data.length; ++i) {
            if (box.data[i].context !== undefined && box.data[i].direction !== undefined)
                tip = box.data[i]
        }
        verify(tip !== null)
        tryVerify(function() { return tip.opened })
        compare(tip.x, Math.round(mouseArea.width + 10))
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !tip.visible })
        // Enabled, the same hover shows nothing.
        box.enabled = true
        mouseMove(rightLabel(box), 5, 5)
        tryVerify(function() { return mouseArea.containsMouse })
        verify(!tip.visible)
        compare(mouseArea.cursorShape, Qt.PointingHandCursor)
        // The track fades to its colour over 200 ms.
        tryCompare(control(box).indicator, "color", Colors.switchEnabledColor)
    }

    function test_geometry_data() {
        return [
            { tag: "width limit", props: { label: "Remember", maxWidth: 231 }, width: 249, labelWidth: 180 },
            { tag: "no label", props: { label: "" }, width: 59, switchX: 9 },
            { tag: "hidden labels", props: { label: "Remember", hasInput: true }, width: 59, switchX: 9 },
            { tag: "bare switch", props: { label: "", labelSize: 0, padding: 0 }, width: 32, switchX: 0 },
            { tag: "empty label on the left", props: { label: "", labelOnLeft: true }, width: 18 + 10 + 9 + 32, switchX: 19 },
        ]
    }

    function test_geometry(data) {
        var box = createTemporaryObject(boxComponent, testCase, data.props)
        waitForItemPolished(box)
        compare(box.width, data.width)
        verify(box.height >= 18)
        if (data.labelWidth !== undefined) {
            compare(rightLabel(box).width, data.labelWidth)
            compare(rightLabel(box).wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
        }
        if (data.switchX !== undefined)
            compare(control(box).x, data.switchX)
        if (data.props.hasInput)
            verify(!rightLabel(box).visible && !leftLabel(box).visible)
    }

    function test_scaledSwitch() {
        Globals.pixelScaleFactor = 1.5
        var box = createTemporaryObject(boxComponent, testCase)
        compare(control(box).width, 48)
        compare(control(box).height, 27)
        compare(knob(box).width, 25)
    }

    function test_knob() {
        var box = createTemporaryObject(boxComponent, testCase, { label: "Option" })
        var width = control(box).indicator.width
        compare(width, 32)
        compare(knob(box).width, 16)
        compare(knob(box).x, 1)
        box.checked = true
        tryCompare(knob(box), "x", width - 17)
        box.checked = false
        tryCompare(knob(box), "x", 1)
    }

    function test_labelLinks_data() {
        return [
            { tag: "https opens", link: "https://example.com/terms", opened: ["https://example.com/terms"] },
            { tag: "file opens nothing", link: "file:///etc/passwd", opened: [] },
        ]
    }

    function test_labelLinks(data) {
        var box = createTemporaryObject(boxComponent, testCase, {
            richText: true, label: "<a href=\"" + data.link + "\">the terms of use</a>" })
        var label = rightLabel(box)
        verify(quickFrames.next(label))
        mouseClick(label, label.width / 2, label.height / 2)
        compare(linkCatcher.opened(), data.opened)
        verify(!box.checked)
        compare(box.clickedWhile, [])
    }

    function test_screenshotOfCheckBoxes() {
        verify(quickFrames.next(backdrop))
        tryCompare(knob(shownOn), "x", 15)
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("check-boxes"))
        var boxes = [[shownOff, Colors.switchDisabledColor], [shownOn, Colors.switchEnabledColor],
                     [shownDisabled, Colors.disabled], [shownLeft, Colors.switchEnabledColor]]
        for (var i = 0; i < boxes.length; ++i) {
            var track = control(boxes[i][0])
            var origin = track.mapToItem(backdrop, 0, 0)
            var knobX = knob(boxes[i][0]).x
            // The track's colour beside the knob, and the white knob.
            var besideKnob = knobX > 5 ? 6 : 26
            verify(Qt.colorEqual(image.pixel(origin.x + besideKnob, origin.y + 9), boxes[i][1]), "track " + i)
            verify(Qt.colorEqual(image.pixel(origin.x + knobX + 8, origin.y + 9), "white"), "knob " + i)
        }
        // The labels are drawn: light pixels right of the first switch.
        var inked = 0
        var labelOrigin = rightLabel(shownOff).mapToItem(backdrop, 0, 0)
        for (var x = labelOrigin.x; x < labelOrigin.x + rightLabel(shownOff).width; ++x) {
            var c = image.pixel(x, labelOrigin.y + rightLabel(shownOff).height / 2)
            if (c.r > 0.6 && c.g > 0.6 && c.b > 0.6)
                ++inked
        }
        verify(inked > 10, "label pixels " + inked)
    }
}
