import QtQuick
import QtTest
import com.halvern.kettara

// The captioned button with its panel of entries: where the panel lies for each way of opening, that
// clicks (of the button and of the entries) leave it open, its size and colour, and how it looks.
TestCase {
    id: testCase
    name: "MorePopupButton"
    width: 600
    height: 460
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    property string savedTheme: ""
    property real savedScaleRatio: 1

    function initTestCase() {
        AppSettings.loadTheme()
        savedTheme = KtThemes.selectedKey()
        savedScaleRatio = Globals.scaleRatio
    }

    function init() {
        failOnWarning(/.*/)
        Globals.pixelScaleFactor = 1
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
        Globals.scaleRatio = savedScaleRatio
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        mouseMove(testCase, 599, 459)
    }

    Component {
        id: buttonComponent
        MorePopupButton {
            id: button
            x: 250
            y: 200
            btnText: "Status"
            property alias finished: finished
            property alias spam: spam
            MoreButtonMenuCheckbox { id: finished; text: "Finished"; checked: true }
            MoreButtonMenuCheckbox { text: "Pending"; checked: true }
            MoreButtonMenuCheckbox { text: "Rejected"; checked: true }
            MoreButtonMenuCheckbox { id: spam; text: "Spam"; checked: false }
        }
    }

    function popupOf(button) {
        for (var i = 0; i < button.data.length; ++i)
            if (button.data[i].opened !== undefined)
                return button.data[i]
        fail("no popup")
    }

    function panelOf(button) {
        var panel = findChild(popupOf(button).contentItem, "rectangleMoreButtonBg")
        verify(panel)
        return panel
    }

    function make(properties) {
        var button = createTemporaryObject(buttonComponent, testCase, properties || {})
        verify(button)
        return button
    }

    function openByClick(button) {
        mouseClick(button, button.width / 2, button.height / 2)
        var popup = popupOf(button)
        tryVerify(function() { return popup.opened })
        verify(quickFrames.next(testCase))
        return popup
    }

    function test_button() {
        var button = make()
        compare(button.title, "Status")
        verify(Qt.colorEqual(button.iconColor, "#ffffff"))
        compare(button.height, 33)
        compare(button.opensUp, true)
        compare(button.padding, 10)
        compare(button.backColorHover, Colors.moreButtonHover)
        button.btnText = "Types"
        compare(button.title, "Types")
    }

    // b: button height, h: panel height, w: panel width, bw: button width; the panel's span in the
    // button's coordinates.
    function test_placement_data() {
        var rows = []
        var ups = [false, true]
        for (var u = 0; u < 2; ++u) for (var o = 0; o < 2; ++o) for (var l = 0; l < 2; ++l) {
            var up = ups[u], over = ups[o], left = ups[l]
            rows.push({ tag: (up ? "up" : "down") + (over ? ", loadOwer" : "") + (left ? ", left" : ""),
                        opensUp: up, loadOwer: over, opensLeft: left,
                        popupY: function(b, h) { return this.opensUp && !this.loadOwer ? b - h : b },
                        top: function(b, h) { return !this.opensUp ? b : (this.loadOwer ? 0 : -h) } })
        }
        return rows
    }

    function test_placement(data) {
        var button = make({ opensUp: data.opensUp, loadOwer: data.loadOwer, opensLeft: data.opensLeft })
        var popup = openByClick(button)
        var panel = panelOf(button)
        var b = button.height, h = panel.height, w = panel.width, bw = button.width
        verify(w > bw, "the panel is wider than the button, so the sides differ")
        compare(popup.width, w)
        compare(popup.height, h)
        compare(popup.y, data.popupY(b, h))
        compare(popup.x, data.opensLeft ? bw - w : 0)
        var top = panel.mapToItem(button, 0, 0)
        compare(top.y, data.top(b, h))
        compare(top.x, data.opensLeft ? bw - w : 0)
        button.closeMenu()
        tryCompare(popup, "visible", false)
    }

    function test_panel() {
        var button = make({ opensUp: false })
        var popup = openByClick(button)
        var panel = panelOf(button)
        compare(popup.padding, 0)
        compare(popup.scale, Globals.scaleRatio)
        compare(panel.color, Colors.portfolioBG)
        compare(panel.radius, 7)
        compare(panel.opacity, 0.9)
        compare(panel.border.width, 0)
        var column = findChild(panel, "columnLayout")
        compare(column.y, 10)
        compare(panel.width, column.width)
        var rows = 0
        for (var i = 0; i < column.children.length; ++i)
            rows += column.children[i].height
        compare(panel.height, rows + 20)
        compare(button.finished.mouseArea.width, column.width)
        compare(findChild(button.spam, "bgFill").width, column.width)
        // The entries' parent's parent is the panel.
        compare(button.finished.parent.parent, panel)
        compare(button.backColor, Colors.portfolioBG)
        button.backColor = "#ff0000"
        compare(panel.color, Colors.portfolioBG)
        verify(Qt.colorEqual(button.backColor, "#ff0000"))
    }

    function test_clicksKeepItOpen() {
        var button = make({ opensUp: false })
        var popup = openByClick(button)
        mouseClick(button, button.width / 2, button.height / 2)
        verify(quickFrames.next(testCase))
        verify(popup.visible, "a second click does not close it")
        var entry = button.spam
        var p = entry.mapToItem(testCase, entry.width - 12, entry.height / 2)
        mouseMove(testCase, p.x, p.y)
        tryCompare(entry, "containsMouse", true)
        mouseClick(testCase, p.x, p.y)
        compare(entry.checked, true)
        mouseClick(testCase, p.x, p.y)
        compare(entry.checked, false)
        var q = button.finished.mapToItem(testCase, 15, button.finished.height / 2)
        mouseClick(testCase, q.x, q.y)
        compare(button.finished.checked, false)
        verify(popup.visible)
        // A press outside closes it.
        mouseClick(testCase, 5, 5)
        tryCompare(popup, "visible", false)
    }

    function test_newEntriesWhileOpen() {
        var button = make({ opensUp: false })
        var popup = openByClick(button)
        var panel = panelOf(button)
        var before = panel.height
        var entry = Qt.createQmlObject("import com.halvern.kettara\nMoreButtonMenuCheckbox { text: \"Show saturated pools and more\" }",
                                       findChild(panel, "columnLayout"))
        waitForItemPolished(findChild(panel, "columnLayout"))
        compare(panel.height, before + entry.height)
        compare(popup.width, entry.implicitWidth)
        entry.destroy()
    }

    function test_empty() {
        var button = createTemporaryQmlObject("import com.halvern.kettara\nMorePopupButton { btnText: \"Saturation\"; opensUp: false }", testCase)
        var popup = openByClick(button)
        compare(popup.width, 0)
        compare(popup.height, 20)
    }

    function test_scaleRatio() {
        Globals.scaleRatio = 0.5
        var button = make({ opensUp: false, opensLeft: true })
        var popup = openByClick(button)
        var panel = panelOf(button)
        var topLeft = panel.mapToItem(button, 0, 0)
        var bottomRight = panel.mapToItem(button, panel.width, panel.height)
        compare(topLeft.x, button.width - panel.width)
        compare(topLeft.y, button.height)
        compare(bottomRight.x - topLeft.x, panel.width / 2)
        verify(bottomRight.x < button.width, "the right edges no longer meet")
    }

    function test_screenshots_data() {
        return [
            { tag: "dark, scale 1", theme: "dark", scale: 1 },
            { tag: "dark, scale 1.5", theme: "dark", scale: 1.5 },
            { tag: "light, scale 1", theme: "light", scale: 1 },
            { tag: "light, scale 1.5", theme: "light", scale: 1.5 },
        ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        Globals.pixelScaleFactor = data.scale
        var below = make({ x: 40, y: 40, opensUp: false })
        var over = make({ x: 340, y: 250, opensUp: true, loadOwer: true, btnText: "Types" })
        var first = openByClick(below)
        var p = below.spam.mapToItem(testCase, 20, below.spam.height / 2)
        mouseMove(testCase, p.x, p.y)
        tryCompare(below.spam, "containsMouse", true)
        popupOf(over).open()
        tryVerify(function() { return popupOf(over).opened })
        verify(first.visible)
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("more-popup-" + data.theme + "-" + data.scale))
    }
}
