import QtQuick
import QtTest
import com.halvern.kettara

// The plain, checkable and settings-style menu entries in a host column: their sizes, the label and
// fill colours per state, the arrow, what a click and the pointer report, and what never shows.
TestCase {
    id: testCase
    name: "MenuEntries"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    function initTestCase() {
        AppSettings.loadTheme()
        Globals.pixelScaleFactor = 1
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.allowAnyKtButtons = true
        mouseMove(testCase, 399, 299)
    }

    Component {
        id: hostComponent
        Column {
            x: 20
            y: 20
            property alias plain: plain
            property alias other: other
            property alias check: check
            MoreButtonMenuButton {
                id: plain
                text: "Rename wallet"
                leftOffset: 15
                property int activations: 0
                property int overs: 0
                property int outs: 0
                onActivated: ++activations
                onMouseOver: ++overs
                onMouseOut: ++outs
            }
            MoreButtonMenuButton {
                id: other
                text: "Pool details"
            }
            MoreButtonMenuCheckbox {
                id: check
                text: "Pending"
                checked: true
            }
        }
    }

    function host(properties) {
        var column = createTemporaryObject(hostComponent, testCase, properties || {})
        verify(column)
        waitForItemPolished(column)
        return column
    }

    function part(entry, name) {
        var found = findChild(entry, name)
        verify(found, name)
        return found
    }

    function test_width_data() {
        return [
            { tag: "empty", text: "", arrow: false, offset: 0, widthOf: function(l) { return 100 } },
            { tag: "empty with arrow", text: "", arrow: true, offset: 0, widthOf: function(l) { return 100 } },
            { tag: "long", text: "Remove this wallet from the list of shown wallets", arrow: false, offset: 0,
              widthOf: function(l) { return l + 15 } },
            { tag: "long with arrow", text: "Remove this wallet from the list of shown wallets", arrow: true, offset: 0,
              widthOf: function(l) { return l + 15 + 7 + 15 } },
            { tag: "leftOffset", text: "Staking", arrow: true, offset: 40,
              widthOf: function(l) { return l + 40 + 15 + 7 + 40 + 15 } },
            { tag: "leftOffset alone", text: "", arrow: false, offset: 95, widthOf: function(l) { return 110 } },
        ]
    }

    function test_width(data) {
        var column = host()
        var entry = column.plain
        entry.text = data.text
        entry.rightIcon = data.arrow
        entry.leftOffset = data.offset
        waitForItemPolished(column)
        var label = part(entry, "buttonText")
        compare(label.width, label.contentWidth)
        compare(entry.implicitWidth, data.widthOf(label.width))
        compare(entry.width, entry.implicitWidth)
        compare(entry.height, label.height + 10)
        compare(label.x, data.offset)
        compare(label.font.pixelSize, 12)
        compare(label.textFormat, Text.RichText)
    }

    // One long entry widens the column; every entry's fill and click area follow it.
    function test_fillsSpanTheColumn() {
        var column = host()
        column.other.text = "Remove this wallet from the list of shown wallets"
        waitForItemPolished(column)
        verify(column.width > column.plain.width)
        compare(part(column.plain, "bgFill").width, column.width)
        compare(column.plain.mouseArea.width, column.width)
        compare(part(column.check, "bgFill").width, column.width)
        compare(column.check.mouseArea.width, column.width)
        mouseClick(column, column.width - 3, column.plain.height / 2)
        compare(column.plain.activations, 1)
    }

    function test_colours_data() {
        return [
            { tag: "rest", hover: false, disabled: false, forced: false, label: "amount", fill: "" },
            { tag: "hovered", hover: true, disabled: false, forced: false, label: "activeMenuColor", fill: "menuMouseHover" },
            { tag: "disabled", hover: true, disabled: true, forced: false, label: "whiteDisabled", fill: "" },
            { tag: "forced", hover: false, disabled: false, forced: true, label: "amount", fill: "sideMenuBG" },
            { tag: "forced hovered", hover: true, disabled: false, forced: true, label: "activeMenuColor", fill: "sideMenuBG" },
            { tag: "forced disabled", hover: true, disabled: true, forced: true, label: "whiteDisabled", fill: "sideMenuBG" },
        ]
    }

    function test_colours(data) {
        var column = host()
        var entry = column.plain
        entry.btnDisabled = data.disabled
        entry.forceBackgroundColor = data.forced
        if (data.hover)
            mouseMove(entry, 30, entry.height / 2)
        var fill = part(entry, "bgFill")
        tryCompare(entry, "containsMouse", data.hover && !data.disabled)
        compare(part(entry, "buttonText").color, Colors[data.label])
        compare(fill.visible, data.fill !== "")
        if (data.fill !== "")
            compare(fill.color, Colors[data.fill])
        compare(fill.radius, 5)
        compare(entry.overs, data.hover && !data.disabled ? 1 : 0)
    }

    function test_arrow_data() {
        return [
            { tag: "right", left: false, rotation: 180 },
            { tag: "left", left: true, rotation: 0 },
        ]
    }

    function test_arrow(data) {
        var column = host()
        var entry = column.plain
        var arrow = part(entry, "rightButtonText")
        compare(arrow.visible, false)
        entry.rightIcon = true
        entry.opensToTheLeft = data.left
        column.other.text = "A much longer entry that widens the column"
        waitForItemPolished(column)
        verify(arrow.visible)
        compare(arrow.width, 7)
        compare(arrow.height, 13)
        compare(arrow.sourceSize, Qt.size(7, 13))
        compare(arrow.rotation, data.rotation)
        compare(arrow.y, part(entry, "buttonText").y)
        compare(arrow.x, data.left ? 5 : column.width - 10 - 7)
        compare(arrow.source.toString(), "image://icons/arrow#" + String(Colors.network))
        tryCompare(arrow, "status", Image.Ready)
    }

    // The strongest red drawn in the arrow's box, over black.
    function strongestRed(image, entry, arrow) {
        var most = 0
        for (var x = 0; x < arrow.width; ++x) {
            for (var y = 0; y < arrow.height; ++y) {
                var p = arrow.mapToItem(testCase, x, y)
                most = Math.max(most, image.red(Math.floor(p.x), Math.floor(p.y)))
            }
        }
        return most
    }

    function test_translucentArrow() {
        var column = host()
        var entry = column.plain
        entry.rightIcon = true
        entry.iconWidth = 40
        entry.iconHeight = 72
        var arrow = part(entry, "rightButtonText")
        // Alone in its column: the tall arrow reaches past the rows below.
        column.other.visible = false
        column.check.visible = false
        entry.iconColor = "#ff0000"
        tryCompare(arrow, "status", Image.Ready)
        verify(quickFrames.next(testCase))
        var opaque = strongestRed(grabImage(testCase), entry, arrow)
        entry.iconColor = "#66ff0000"
        compare(arrow.source.toString(), "image://icons/arrow##66ff0000")
        tryCompare(arrow, "status", Image.Ready)
        verify(quickFrames.next(testCase))
        var translucent = strongestRed(grabImage(testCase), entry, arrow)
        // 0x66 of 0xff: 40 % of the opaque arrow's red.
        verify(opaque > 230, "opaque " + opaque)
        verify(translucent > 0.3 * opaque && translucent < 0.5 * opaque, "translucent " + translucent)
    }

    function test_activated_data() {
        return [
            { tag: "clickable", disabled: false, allowed: true, enabled: true, activations: 1, forced: 1 },
            { tag: "btnDisabled", disabled: true, allowed: true, enabled: true, activations: 0, forced: 0 },
            { tag: "popup in transition", disabled: false, allowed: false, enabled: true, activations: 0, forced: 0 },
            // No pointer input at all; a forced click still counts.
            { tag: "item disabled", disabled: false, allowed: true, enabled: false, activations: 0, forced: 1 },
        ]
    }

    function test_activated(data) {
        var column = host()
        var entry = column.plain
        entry.btnDisabled = data.disabled
        entry.enabled = data.enabled
        Globals.allowAnyKtButtons = data.allowed
        mouseClick(entry, 30, entry.height / 2)
        compare(entry.activations, data.activations)
        entry.forceClick()
        compare(entry.activations, data.activations + data.forced)
    }

    function test_pointerSignals() {
        var column = host()
        var entry = column.plain
        mouseMove(entry, 30, entry.height / 2)
        tryCompare(entry, "overs", 1)
        compare(entry.outs, 0)
        mouseMove(column.other, 30, column.other.height / 2)
        tryCompare(entry, "outs", 1)
        compare(entry.overs, 1)
        entry.btnDisabled = true
        mouseMove(entry, 30, entry.height / 2)
        mouseMove(column.other, 30, column.other.height / 2)
        mouseMove(entry, 40, entry.height / 2)
        verify(quickFrames.next(testCase))
        compare(entry.overs, 1)
        compare(entry.outs, 1)
    }

    // fgColor follows the label; neither it nor bgColor draws anything.
    function test_hostColoursDrawNothing() {
        var column = host()
        var entry = column.plain
        mouseMove(entry, 30, entry.height / 2)
        tryCompare(entry, "containsMouse", true)
        compare(entry.fgColor, Colors.activeMenuColor)
        verify(quickFrames.next(testCase))
        var before = grabImage(testCase)
        entry.fgColor = "#00ff00"
        entry.bgColor = "#0000ff"
        verify(quickFrames.next(testCase))
        var after = grabImage(testCase)
        verify(before.equals(after))
        compare(part(entry, "buttonText").color, Colors.activeMenuColor)
    }

    function test_checkboxLayout() {
        var column = host()
        var entry = column.check
        var label = part(entry, "buttonText")
        var box = part(entry, "chkBox")
        compare(label.textFormat, Text.PlainText)
        compare(label.color, Colors.white)
        compare(label.x, 10)
        compare(entry.implicitWidth, Math.max(70, label.width + 2 * 10 + box.width))
        compare(entry.height, label.height + 10)
        compare(box.x + box.width, column.width - 10)
        compare(box.opacity, 0.8)
        compare(box.label, "")
        var fill = part(entry, "bgFill")
        compare(fill.radius, 0)
        compare(fill.color, Colors.transparent)
        mouseMove(entry, 5, entry.height / 2)
        tryCompare(fill, "color", Colors.portfolioItemHovered)
        entry.bgColorHover = "#123456"
        verify(Qt.colorEqual(fill.color, "#123456"))
    }

    SignalSpy { id: checkedSpy; signalName: "checkedChanged" }

    function test_checkboxClicks_data() {
        return [
            { tag: "on the switch", where: "switch", allowed: true, flips: 1 },
            { tag: "right of the label", where: "gap", allowed: true, flips: 1 },
            { tag: "on the label", where: "label", allowed: true, flips: 1 },
            { tag: "popup in transition", where: "switch", allowed: false, flips: 0 },
        ]
    }

    function test_checkboxClicks(data) {
        var column = host()
        column.other.text = "A much longer entry that widens the column"
        waitForItemPolished(column)
        var entry = column.check
        var box = part(entry, "chkBox")
        var label = part(entry, "buttonText")
        checkedSpy.target = entry
        checkedSpy.clear()
        Globals.allowAnyKtButtons = data.allowed
        var x = data.where === "switch" ? box.x + box.width - 6
              : data.where === "gap" ? (label.x + label.width + box.x) / 2 : label.x + 3
        verify(data.where !== "gap" || (x > label.x + label.width && x < box.x))
        mouseClick(entry, x, entry.height / 2)
        compare(checkedSpy.count, data.flips)
        compare(entry.checked, data.flips === 0)
        mouseClick(entry, x, entry.height / 2)
        compare(checkedSpy.count, 2 * data.flips)
        compare(entry.checked, true)
        checkedSpy.target = null
    }

    SignalSpy { id: labelSpy; signalName: "textLabelChanged" }
    SignalSpy { id: iconSpy; signalName: "textIconChanged" }

    function test_settingsItem() {
        var item = createTemporaryObject(settingsComponent, testCase)
        verify(item)
        compare(item.textLabel, "")
        compare(item.textIcon, "")
        compare(item.widthPadding, 50)
        compare(item.heightPadding, 9)
        compare(item.pointSize, 12)
        compare(item.iconSpacing, 10)
        compare(item.bgColorGradTop, Colors.settingsButtonColor)
        compare(item.bgColorGradBottom, Colors.settingsButtonColorGrad)
        compare(item.iconColor, Colors.settingsButtonIcon)
        compare(item.textColor, Colors.settingsButtonColorText)
        labelSpy.target = item
        iconSpy.target = item
        item.btnText = "Preferences"
        item.iconText = "\uf013"
        compare(labelSpy.count, 1)
        compare(iconSpy.count, 1)
        compare(item.textLabel, "Preferences")
        item.textIcon = ""
        compare(item.iconText, "")
        compare(iconSpy.count, 2)
        labelSpy.target = null
        iconSpy.target = null
    }

    // Every built-in theme gives the settings colours.
    function test_settingsColoursInEveryTheme_data() {
        return [ { tag: "dark" }, { tag: "light" }, { tag: "classic" } ]
    }

    function test_settingsColoursInEveryTheme(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        var keys = ["settingsButtonColor", "settingsButtonColorGrad", "settingsButtonColorText", "settingsButtonIcon"]
        for (var i = 0; i < keys.length; ++i)
            verify(!Qt.colorEqual(Colors[keys[i]], "#ff00ff"), keys[i])
        verify(!Qt.colorEqual(Colors.settingsButtonColor, Colors.settingsButtonColorText))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }

    Component {
        id: settingsComponent
        SettingsMenuItem {}
    }
}
