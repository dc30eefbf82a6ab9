import QtQuick
import QtTest
import com.halvern.kettara

// The tooltip's placement around its anchor (in the middle of the window, so that the popup's margins
// never push it), at the pointer, its visibility, and its Markdown text.
TestCase {
    id: testCase
    name: "Tooltip"
    width: 600
    height: 400
    visible: true
    when: windowShown

    // The program's dark theme onto Colors, as at start.
    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Colors.bg
    }

    Component {
        id: anchored
        Rectangle {
            id: anchorItem
            property alias tip: tip
            property alias area: area
            x: 250
            y: 180
            width: 100
            height: 30
            color: "#3060a0"
            MouseArea { id: area; anchors.fill: parent; hoverEnabled: true }
            KtTooltip {
                id: tip
                anchorTo: anchorItem
                context: "Tip"
                showCondition: true
            }
        }
    }

    Component {
        id: hiddenAtFirst
        Rectangle {
            id: hiddenAnchor
            property alias tip: tip
            x: 250
            y: 180
            width: 100
            height: 30
            KtTooltip {
                id: tip
                anchorTo: hiddenAnchor
                context: "Copy **address**"
                direction: topDirection
            }
        }
    }

    Component {
        id: unanchored
        Item {
            property alias tip: tip
            x: 250
            y: 180
            KtTooltip { id: tip; context: "Tip"; showCondition: true }
        }
    }

    function placed(data) {
        var item = createTemporaryObject(anchored, testCase)
        item.width = data.anchorWidth
        item.height = data.anchorHeight
        item.tip.width = data.width
        item.tip.height = data.height
        if (data.horizontalOffset !== undefined)
            item.tip.horizontalOffset = data.horizontalOffset
        if (data.verticalOffset !== undefined)
            item.tip.verticalOffset = data.verticalOffset
        item.tip.direction = data.direction
        return item
    }

    function test_placement_data() {
        return [
            { tag: "right, centred vertically", direction: 1, anchorWidth: 100, anchorHeight: 30, width: 80, height: 40, x: 110, y: -5 },
            { tag: "left", direction: 0, anchorWidth: 100, anchorHeight: 30, width: 7, height: 30, x: -17, y: 0 },
            { tag: "top, halfway goes up", direction: 2, anchorWidth: 40, anchorHeight: 30, width: 101, height: 30, x: -30, y: -40 },
            { tag: "bottom", direction: 3, anchorWidth: 40, anchorHeight: 30, width: 101, height: 30, x: -30, y: 40 },
            { tag: "right, halfway goes up", direction: 1, anchorWidth: 20.5, anchorHeight: 31, width: 50, height: 30, x: 31, y: 1 },
            { tag: "top ignores the horizontal offset", direction: 2, anchorWidth: 40, anchorHeight: 30, width: 20, height: 30, horizontalOffset: 50, x: 10, y: -40 },
            { tag: "top takes the vertical offset", direction: 2, anchorWidth: 40, anchorHeight: 30, width: 20, height: 30, verticalOffset: 25, x: 10, y: -55 },
            { tag: "right ignores the vertical offset", direction: 1, anchorWidth: 100, anchorHeight: 30, width: 80, height: 40, verticalOffset: 50, x: 110, y: -5 },
            { tag: "left takes the horizontal offset", direction: 0, anchorWidth: 100, anchorHeight: 30, width: 80, height: 40, horizontalOffset: 3, x: -83, y: -5 },
            { tag: "unknown direction", direction: 7, anchorWidth: 100, anchorHeight: 30, width: 80, height: 40, x: 0, y: 0 },
        ]
    }

    function test_placement(data) {
        var item = placed(data)
        compare(item.tip.parent, item)
        tryVerify(function() { return item.tip.opened })
        compare(item.tip.xPos(), data.x)
        compare(item.tip.yPos(), data.y)
        compare(item.tip.x, data.x)
        compare(item.tip.y, data.y)
    }

    function test_withoutAnchorAtTheOrigin() {
        var item = createTemporaryObject(unanchored, testCase)
        for (var direction = 0; direction < 5; ++direction) {
            item.tip.direction = direction
            compare(item.tip.xPos(), 0, "direction " + direction)
            compare(item.tip.yPos(), 0, "direction " + direction)
        }
        compare(item.tip.parent, item)
    }

    function test_atTheMouse() {
        failOnWarning(/.*/)
        var item = createTemporaryObject(anchored, testCase)
        item.tip.width = 101
        item.tip.height = 30
        item.tip.myMouse = item.area
        item.tip.direction = item.tip.onTheMouse
        mouseMove(item, 60, 25)
        tryCompare(item.area, "mouseX", 60)
        // Centred on the pointer (101 / 2 rounds to 51) and the offset above it.
        compare(item.tip.x, 9)
        compare(item.tip.y, -15)
        // (A point the tooltip does not cover, or the tooltip would take the move.)
        mouseMove(item, 20, 28)
        tryCompare(item.tip, "x", -31)
        compare(item.tip.y, -12)
        // Without a mouse area the last place stays.
        item.tip.myMouse = null
        compare(item.tip.x, -31)
        compare(item.tip.y, -12)
        item.tip.height = 50
        compare(item.tip.x, -31)
        compare(item.tip.y, -12)
        mouseMove(testCase, 5, 5)
    }

    Component {
        id: laterAnchor
        Item {
            property alias tip: tip
            property alias other: other
            Rectangle { id: other; width: 40; height: 20 }
            KtTooltip { id: tip; context: "Tip" }
        }
    }

    // The anchor becomes the parent once, at completion: a later one places the tooltip, but does not
    // move it; an anchor that goes away leaves none.
    function test_laterAnchorDoesNotReparent() {
        var item = createTemporaryObject(laterAnchor, testCase)
        compare(item.tip.parent, item)
        item.tip.anchorTo = item.other
        compare(item.tip.parent, item)
        compare(item.tip.anchorTo, item.other)
        item.tip.direction = item.tip.bottomDirection
        item.tip.showCondition = true
        tryVerify(function() { return item.tip.opened })
        compare(item.tip.y, 30)
        item.other.destroy()
        tryCompare(item.tip, "anchorTo", null)
        compare(item.tip.xPos(), 0)
    }

    function test_visibility() {
        var item = createTemporaryObject(anchored, testCase)
        tryVerify(function() { return item.tip.opened })
        item.tip.context = ""
        verify(!item.tip.visible)
        tryVerify(function() { return !item.tip.opened })
        item.tip.context = "Back"
        verify(item.tip.visible)
        item.tip.showCondition = false
        verify(!item.tip.visible)
        compare(item.tip.delay, -1)
        compare(item.tip.z, 1000)
    }

    // An anchor outside every window (not yet placed, or taken out of its window while the pointer
    // was on it) shows no tooltip and no complaint; back in the window it shows again.
    function test_anchorOutsideAWindow() {
        failOnWarning(/cannot find any window/)
        var item = createTemporaryObject(anchored, null)
        verify(item.tip.showCondition)
        verify(!item.tip.visible)
        item.parent = testCase
        verify(item.tip.visible)
        tryVerify(function() { return item.tip.opened })
        item.parent = null
        verify(!item.tip.visible)
        tryVerify(function() { return !item.tip.opened })
        item.parent = testCase
        tryVerify(function() { return item.tip.opened })
        item.destroy()
    }

    function test_markdown() {
        var item = createTemporaryObject(anchored, testCase)
        item.tip.context = "**word**"
        var literal = createTemporaryQmlObject("import com.halvern.kettara; MonteMedium { pixelSize: 12; text: \"**word**\" }", testCase)
        compare(item.tip.contentItem.textFormat, Text.MarkdownText)
        verify(item.tip.contentItem.implicitWidth < literal.implicitWidth)
        compare(item.tip.contentItem.font.pixelSize, 12)
        compare(item.tip.implicitWidth, item.tip.contentItem.implicitWidth + 12)
    }

    // A long text wraps at the maximum width, at word boundaries and inside an unbroken address; a
    // short one keeps its own width and one line.
    function test_longTextWraps_data() {
        return [
            { tag: "sentence", text: "Sending Cardano (tokens) currently requires 1.344798 ADA to be included in the transaction. This is required by Cardano protocol." },
            { tag: "address", text: "addr1qxy8kdjq5c3ug0ck4nh6zpsedr3ynfu6g2mt5dy3rk7q3xqtl8jj6e7z5mnxq9rnv0cj5unmzm2tm4y8xr0p7ugwfk2qcqz4m8" },
        ]
    }

    function test_longTextWraps(data) {
        var item = createTemporaryObject(anchored, testCase)
        item.tip.direction = item.tip.topDirection
        tryVerify(function() { return item.tip.opened })
        var oneLine = item.tip.implicitHeight
        item.tip.context = data.text
        tryVerify(function() { return item.tip.width > 300 })
        compare(item.tip.implicitWidth, item.tip.maximumWidth + 12)
        // Two lines or more (a Markdown text counts its lines by block, so the height tells).
        verify(item.tip.implicitHeight >= oneLine + 10, item.tip.implicitHeight + " " + oneLine)
        verify(item.tip.contentItem.contentWidth <= item.tip.maximumWidth + 0.5, String(item.tip.contentItem.contentWidth))
        compare(item.tip.x, Math.round(50 - item.tip.width / 2))
        if (data.tag === "sentence") {
            verify(quickFrames.next(testCase))
            grabImage(testCase).save(ktTest.screenshotPath("tooltip-wrapped"))
        }
    }

    // Made hidden, then shown: the same text, format, size and place as one shown from the start,
    // and a text changed while hidden is the one shown next.
    function test_shownLater() {
        var shown = createTemporaryObject(anchored, testCase)
        shown.tip.context = "Copy **address**"
        shown.tip.direction = shown.tip.topDirection
        tryVerify(function() { return shown.tip.opened })
        var item = createTemporaryObject(hiddenAtFirst, testCase)
        verify(!item.tip.visible)
        item.tip.showCondition = true
        tryVerify(function() { return item.tip.opened })
        compare(item.tip.contentItem.text, "Copy **address**")
        compare(item.tip.contentItem.textFormat, Text.MarkdownText)
        compare(item.tip.implicitWidth, shown.tip.implicitWidth)
        compare(item.tip.implicitHeight, shown.tip.implicitHeight)
        compare(item.tip.x, shown.tip.x)
        compare(item.tip.y, shown.tip.y)
        item.tip.showCondition = false
        item.tip.context = "Other"
        item.tip.showCondition = true
        compare(item.tip.contentItem.text, "Other")
        verify(item.tip.implicitWidth < shown.tip.implicitWidth)
        // Placed again for its new width: centred above the anchor.
        tryVerify(function() { return item.tip.opened })
        compare(item.tip.x, Math.round(50 - item.tip.width / 2))
        compare(item.tip.y, Math.round(-item.tip.height - 10))
    }

    function test_screenshot() {
        var item = createTemporaryObject(anchored, testCase)
        item.tip.context = "Copy **address**"
        item.tip.direction = item.tip.topDirection
        tryVerify(function() { return item.tip.opened && item.tip.width > 20 })
        verify(quickFrames.next(testCase))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("tooltip-above"))
        // The box is drawn centred above the anchor: its background in the padding, the text inside.
        var left = 250 + item.tip.x
        var top = 180 + item.tip.y
        verify(Qt.colorEqual(image.pixel(left + item.tip.width / 2, top + 2), Colors.toolTipBG))
        verify(Qt.colorEqual(image.pixel(left + 3, top + item.tip.height / 2), Colors.toolTipBG))
        var inked = 0
        for (var x = left + 6; x < left + item.tip.width - 6; ++x) {
            if (!Qt.colorEqual(image.pixel(x, top + item.tip.height / 2), Colors.toolTipBG))
                ++inked
        }
        verify(inked > 5, "text pixels " + inked)
        // Below the anchor nothing of the tooltip.
        verify(Qt.colorEqual(image.pixel(300, 240), Colors.bg))
    }
}
