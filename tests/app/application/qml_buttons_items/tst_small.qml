import QtQuick
import QtTest
import com.halvern.kettara

// The rounded label (its size rules, glyph and rich text), the marker's one-pixel ring over its
// target, and the watermark tile.
TestCase {
    id: testCase
    name: "SmallItems"
    width: 700
    height: 460
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        width: 700
        height: 220
        color: "black"
        KtRoundedLabel { id: shownLabel; x: 20; y: 20; labelText: "TESTNET"; iconText: "\uf071"; bgColor: Colors.red }
        Item {
            id: marked
            x: 200
            y: 20
            width: 100
            height: 40
            KtMarker { id: marker }
        }
        Watermark { id: shownWatermark; x: 300; y: 10 }
    }

    Component {
        id: labelComponent
        KtRoundedLabel { x: 20; y: 260 }
    }

    function text(label) { return label.children[0].children[0] }

    // Any warning (a binding error, a failed assignment) fails the test.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.pixelScaleFactor = 1
    }

    function test_labelSize_data() {
        return [
            { tag: "empty", props: {} },
            { tag: "text", props: { labelText: "BETA" } },
            { tag: "glyph and text", props: { labelText: "BETA", iconText: "\uf058" } },
            { tag: "paddings", props: { labelText: "BETA", widthPadding: 10, heightPadding: 30 } },
        ]
    }

    function test_labelSize(data) {
        var label = createTemporaryObject(labelComponent, testCase, data.props)
        var widthPadding = data.props.widthPadding !== undefined ? data.props.widthPadding : 50
        var heightPadding = data.props.heightPadding !== undefined ? data.props.heightPadding : 7.5
        compare(label.width, text(label).width + 10 + widthPadding)
        compare(label.height, text(label).height + heightPadding)
        compare(label.radius, label.height / 2)
        verify(text(label).height > 5)
        if (data.props.labelText === undefined && data.props.iconText === undefined)
            compare(label.width, 60)
        // Centred.
        compare(text(label).parent.x, (label.width - text(label).parent.width) / 2)
    }

    function test_labelText() {
        var label = createTemporaryObject(labelComponent, testCase, { labelText: "<b>BOLD</b>" })
        compare(text(label).text, Globals.getFontedString(Style.faSolid.name, "") + "<b>BOLD</b>")
        compare(text(label).textFormat, Text.RichText)
        compare(text(label).font.family, Style.monte.name)
        compare(text(label).color, Colors.white)
        compare(label.color, Qt.color("black"))
        var plainWidth = createTemporaryObject(labelComponent, testCase, { labelText: "BOLD" })
        verify(text(label).width > text(plainWidth).width, "bold is wider")
        // No room is kept for an empty glyph; a glyph takes some.
        var glyphed = createTemporaryObject(labelComponent, testCase, { labelText: "BOLD", iconText: "\uf058" })
        verify(text(glyphed).width > text(plainWidth).width + 5)
        // A less-than sign is read as markup.
        var markup = createTemporaryObject(labelComponent, testCase, { labelText: "a <i>b</i>" })
        var literal = createTemporaryObject(labelComponent, testCase, { labelText: "a &lt;i&gt;b&lt;/i&gt;" })
        verify(text(markup).width < text(literal).width)
    }

    function test_labelPixelSize_data() {
        return [
            { tag: "1", factor: 1, pointSize: 9, size: 9 },
            { tag: "1.5", factor: 1.5, pointSize: 9, size: 13 },
            { tag: "2, point size 12", factor: 2, pointSize: 12, size: 24 },
        ]
    }

    function test_labelPixelSize(data) {
        var label = createTemporaryObject(labelComponent, testCase, { pointSize: data.pointSize, labelText: "A" })
        Globals.pixelScaleFactor = data.factor
        compare(text(label).font.pixelSize, data.size)
    }

    function test_labelNeverClicks() {
        var label = createTemporaryObject(labelComponent, testCase, { labelText: "A" })
        var clicks = 0
        label.clicked.connect(function() { ++clicks })
        mouseClick(label)
        compare(clicks, 0)
    }

    function test_marker() {
        compare(marker.x, 0)
        compare(marker.y, 0)
        compare(marker.width, 100)
        compare(marker.height, 40)
        compare(marker.border.width, 1)
        compare(marker.lineColor, Qt.color("#FF0000"))
        compare(marker.color, Colors.transparent)
        verify(marker.target === marked)
        marked.width = 120
        compare(marker.width, 120)
        marked.width = 100
        var lone = createTemporaryQmlObject("import com.halvern.kettara\nKtMarker { target: null }", testCase)
        compare(lone.width, 0)
        compare(lone.height, 0)
    }

    function test_watermark_data() {
        return [
            { tag: "1", factor: 1 },
            { tag: "1.5", factor: 1.5 },
            { tag: "2", factor: 2 },
        ]
    }

    function test_watermark(data) {
        var tile = createTemporaryQmlObject("import com.halvern.kettara\nWatermark {}", testCase)
        Globals.pixelScaleFactor = data.factor
        compare(tile.width, 400)
        compare(tile.height, 200)
        compare(tile.color, Colors.transparent)
        var label = tile.children[0]
        compare(label.text, "VIEW ONLY MODE")
        compare(label.font.pixelSize, Math.trunc(50 * data.factor))
        compare(label.rotation, -45)
        compare(label.opacity, 0.07)
        compare(label.width, 400)
        compare(label.color, Colors.white)
    }

    function near(c, r, g, b, tolerance) {
        return Math.abs(c.r - r) <= tolerance && Math.abs(c.g - g) <= tolerance && Math.abs(c.b - b) <= tolerance
    }

    function test_screenshot() {
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("label-marker-watermark"))
        // The marker: red on the item's edge pixels, the backdrop one pixel inside and outside.
        var o = marked.mapToItem(backdrop, 0, 0)
        var ring = [[o.x + 50, o.y], [o.x + 50, o.y + 39], [o.x, o.y + 20], [o.x + 99, o.y + 20]]
        for (var i = 0; i < ring.length; ++i)
            verify(near(image.pixel(ring[i][0], ring[i][1]), 1, 0, 0, 0.02), "ring " + i)
        verify(near(image.pixel(o.x + 50, o.y + 1), 0, 0, 0, 0.02), "inside")
        verify(near(image.pixel(o.x + 50, o.y + 20), 0, 0, 0, 0.02), "centre")
        verify(near(image.pixel(o.x + 50, o.y - 1), 0, 0, 0, 0.02), "outside")
        // The label: its red body, its round ends, a light glyph and text.
        var l = shownLabel.mapToItem(backdrop, 0, 0)
        verify(Qt.colorEqual(image.pixel(l.x + 4, l.y + shownLabel.height / 2), Colors.red), "body")
        verify(near(image.pixel(l.x + 1, l.y + 1), 0, 0, 0, 0.02), "round end")
        var light = 0
        for (var x = Math.round(l.x); x < l.x + shownLabel.width; ++x) {
            for (var y = Math.round(l.y); y < l.y + shownLabel.height; ++y) {
                var c = image.pixel(x, y)
                if (c.r > 0.6 && c.g > 0.6 && c.b > 0.6)
                    ++light
            }
        }
        verify(light > 60, "label ink " + light)
        // The glyph leads: light pixels in the first part of the text.
        var t = text(shownLabel).mapToItem(backdrop, 0, 0)
        var glyphInk = 0
        for (var gx = Math.round(t.x); gx < t.x + 10; ++gx) {
            for (var gy = Math.round(t.y); gy < t.y + text(shownLabel).height; ++gy) {
                var g = image.pixel(gx, gy)
                if (g.r > 0.6 && g.g > 0.6 && g.b > 0.6)
                    ++glyphInk
            }
        }
        verify(glyphInk > 15, "glyph ink " + glyphInk)
        // The watermark: faint light pixels over the black, nowhere brighter than 0.07 of white.
        var w = shownWatermark.mapToItem(backdrop, 0, 0)
        var faint = 0
        var brightest = 0
        for (var wx = Math.round(w.x); wx < w.x + 400; wx += 2) {
            for (var wy = Math.round(w.y); wy < w.y + 200; wy += 2) {
                var p = image.pixel(wx, wy)
                brightest = Math.max(brightest, p.r)
                if (p.r > 0.02)
                    ++faint
            }
        }
        verify(faint > 100, "watermark ink " + faint)
        verify(brightest < 0.1, "brightest " + brightest)
    }
}
