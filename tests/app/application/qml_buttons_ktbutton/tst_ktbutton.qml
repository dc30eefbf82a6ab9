import QtQuick
import QtTest
import com.halvern.kettara

// The clickable rectangle: its three states (enabled, disabled and silent, disabled with a tooltip),
// the global switch that holds every button during popup transitions, forceClick() kept as a plain
// function, and the mouse areas' size overrides.
TestCase {
    id: testCase
    name: "KtButton"
    width: 500
    height: 300
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    // A button over a mouse area of the same place, which counts the presses that reach it.
    Component {
        id: stageComponent
        Item {
            id: stage
            x: 40
            y: 120
            width: 300
            height: 60
            property int beneathPresses: 0
            property alias button: button
            MouseArea {
                anchors.fill: parent
                onPressed: ++stage.beneathPresses
            }
            KtButton {
                id: button
                width: 120
                height: 40
                property int clicks: 0
                onClicked: ++clicks
            }
        }
    }

    function tooltipOf(button) {
        for (var i = 0; i < button.data.length; ++i) {
            var d = button.data[i]
            if (d.context !== undefined && d.direction !== undefined)
                return d
        }
        return null
    }

    function disabledArea(button) {
        return button.children[1]
    }

    // Any warning (a binding error, a failed assignment) fails the test.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.allowAnyKtButtons = true
        mouseMove(testCase, 1, 1)
    }

    function test_states_data() {
        return [
            { tag: "enabled", props: {}, clicks: 1, beneath: 0, hover: true, tooltip: false,
              cursor: Qt.PointingHandCursor },
            { tag: "disabled and silent", props: { btnDisabled: true }, clicks: 0, beneath: 1, hover: false,
              tooltip: false, cursor: Qt.ForbiddenCursor },
            { tag: "disabled with a tooltip", props: { btnDisabled: true, disabledTooltip: "Connect a device first" },
              clicks: 0, beneath: 0, hover: false, tooltip: true, cursor: Qt.ForbiddenCursor },
            { tag: "enabled with a tooltip text", props: { disabledTooltip: "Connect a device first" },
              clicks: 1, beneath: 0, hover: true, tooltip: false, cursor: Qt.PointingHandCursor },
        ]
    }

    function test_states(data) {
        var stage = createTemporaryObject(stageComponent, testCase)
        var button = stage.button
        for (var key in data.props)
            button[key] = data.props[key]
        compare(button.mouseArea.cursorShape, data.cursor)
        compare(disabledArea(button).z, data.tooltip ? 5 : -1)
        compare(disabledArea(button).enabled, data.tooltip)
        mouseMove(button, 60, 20)
        if (data.hover)
            tryVerify(function() { return button.containsMouse })
        else
            wait(50)
        compare(button.containsMouse, data.hover)
        compare(button.color, data.hover ? Colors.portfolioItemHovered : Colors.transparent)
        var tip = tooltipOf(button)
        verify(tip !== null)
        if (data.tooltip) {
            tryVerify(function() { return tip.opened })
            // Above the button, centred on it.
            var place = tip.contentItem.mapToItem(button, 0, 0)
            verify(place.y + tip.contentItem.height <= 0, "tooltip at " + place.y)
            compare(tip.x, Math.round(button.width / 2 - tip.width / 2))
            compare(tip.context, "Connect a device first")
        } else {
            verify(!tip.visible)
        }
        mouseClick(button, 60, 20)
        compare(button.clicks, data.clicks)
        compare(stage.beneathPresses, data.beneath)
        // forceClick() takes the same rule.
        button.forceClick()
        compare(button.clicks, data.clicks * 2)
        if (data.tooltip) {
            mouseMove(testCase, 1, 1)
            tryVerify(function() { return !tip.visible })
        }
    }

    // Clearing the tooltip text or enabling the button hides the tooltip at once.
    function test_tooltipLapses_data() {
        return [
            { tag: "text cleared", change: { disabledTooltip: "" } },
            { tag: "enabled", change: { btnDisabled: false } },
        ]
    }

    function test_tooltipLapses(data) {
        var stage = createTemporaryObject(stageComponent, testCase)
        var button = stage.button
        button.btnDisabled = true
        button.disabledTooltip = "Busy"
        mouseMove(button, 30, 20)
        var tip = tooltipOf(button)
        tryVerify(function() { return tip.opened })
        for (var key in data.change)
            button[key] = data.change[key]
        verify(!tip.visible)
        compare(disabledArea(button).z, -1)
    }

    // While a popup is being shown or hidden: hover and the pointing hand, no clicked, and the press
    // is taken, until the switch turns back.
    function test_heldByTheGlobalSwitch() {
        var stage = createTemporaryObject(stageComponent, testCase)
        var button = stage.button
        Globals.allowAnyKtButtons = false
        verify(!button.clickable)
        mouseMove(button, 60, 20)
        tryVerify(function() { return button.containsMouse })
        compare(button.color, Colors.portfolioItemHovered)
        compare(button.mouseArea.cursorShape, Qt.PointingHandCursor)
        mouseClick(button, 60, 20)
        button.forceClick()
        compare(button.clicks, 0)
        compare(stage.beneathPresses, 0)
        Globals.allowAnyKtButtons = true
        mouseClick(button, 60, 20)
        compare(button.clicks, 1)
    }

    // A popup keeps forceClick as a plain function value and calls it without an object.
    function test_storedForceClick() {
        var stage = createTemporaryObject(stageComponent, testCase)
        var button = stage.button
        var stored = button.forceClick
        stored()
        compare(button.clicks, 1)
        stored.call(null)
        compare(button.clicks, 2)
        button.btnDisabled = true
        stored()
        compare(button.clicks, 2)
        button.btnDisabled = false
        button.clickable = false
        stored()
        compare(button.clicks, 2)
    }

    // The mouse areas' size: 0 and NaN fall back to the rectangle's; any other value is used as it is.
    function test_overrides_data() {
        return [
            { tag: "zero", width: 0, height: 0, areaWidth: 120, areaHeight: 40 },
            { tag: "NaN", width: NaN, height: NaN, areaWidth: 120, areaHeight: 40 },
            { tag: "wider", width: 280, height: 0, areaWidth: 280, areaHeight: 40 },
            { tag: "taller", width: 0, height: 55, areaWidth: 120, areaHeight: 55 },
            { tag: "negative", width: -5, height: 0, areaWidth: -5, areaHeight: 40 },
        ]
    }

    function test_overrides(data) {
        var stage = createTemporaryObject(stageComponent, testCase)
        var button = stage.button
        button.mouseOverrideWidth = data.width
        button.mouseOverrideHeight = data.height
        compare(button.mouseArea.width, data.areaWidth)
        compare(button.mouseArea.height, data.areaHeight)
        compare(disabledArea(button).width, data.areaWidth)
        compare(disabledArea(button).height, data.areaHeight)
        compare(button.mouseArea.x, 0)
        compare(button.mouseArea.y, 0)
        if (data.areaWidth > button.width) {
            // Hover and clicks are caught over the whole width, beyond the rectangle's edge.
            mouseMove(stage, data.areaWidth - 10, 20)
            tryVerify(function() { return button.containsMouse })
            mouseClick(stage, data.areaWidth - 10, 20)
            compare(button.clicks, 1)
            compare(stage.beneathPresses, 0)
        }
    }

    // A user colour replaces the hover colouring; containsMouse still reports hover.
    function test_userColour() {
        var button = createTemporaryQmlObject("import QtQuick\nimport com.halvern.kettara\nKtButton { x: 40; y: 40; width: 100; height: 30; color: \"#123456\" }", testCase)
        mouseMove(button, 50, 15)
        tryVerify(function() { return button.containsMouse })
        compare(button.color, "#123456")
    }
}
