import QtQuick
import QtTest
import com.halvern.kettara

// The security badge: circle colour and glyph by state, the glyph drawn in the solid icon face, the
// caption 10 units after the circle.
TestCase {
    id: testCase
    name: "SecurityIndicator"
    width: 400
    height: 120
    visible: true
    when: windowShown

    // The program's dark theme onto Colors, as at start.
    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        width: 400
        height: 100
        color: Colors.bg
        Column {
            x: 10
            y: 10
            spacing: 20
            SecurityIndicator { id: notSecure; text: "Raw import" }
            SecurityIndicator { id: secure; text: "Transfer import"; secure: true }
        }
    }

    Component { id: badgeComponent; SecurityIndicator {} }

    function glyph(badge) { return badge.children[0].children[0] }
    function circle(badge) { return badge.children[0] }
    function caption(badge) { return badge.children[1] }

    function test_states_data() {
        return [
            { tag: "not secure", badge: notSecure, colour: Colors.red, glyph: "\uf071" },
            { tag: "secure", badge: secure, colour: Colors.green, glyph: "\uf058" },
        ]
    }

    function test_states(data) {
        compare(circle(data.badge).color, data.colour)
        compare(glyph(data.badge).text, data.glyph)
        compare(glyph(data.badge).font.family, Style.faSolid.font.family)
        compare(glyph(data.badge).font.weight, Style.faSolid.font.weight)
        compare(glyph(data.badge).font.pixelSize, 15)
        verify(caption(data.badge).font.bold)
        verify(caption(data.badge).fontInfo.bold)
        compare(caption(data.badge).x, 40)
        compare(data.badge.width, 40 + caption(data.badge).width)
        compare(data.badge.height, 30)
    }

    function test_switchAndEmpty() {
        var badge = createTemporaryObject(badgeComponent, testCase)
        compare(badge.width, 40)
        verify(!badge.secure)
        compare(glyph(badge).text, "\uf071")
        badge.secure = true
        compare(glyph(badge).text, "\uf058")
        compare(circle(badge).color, Colors.green)
        Globals.pixelScaleFactor = 1.5
        compare(glyph(badge).font.pixelSize, 22)
        compare(circle(badge).width, 30)
        Globals.pixelScaleFactor = 1
    }

    function test_screenshotOfBadges() {
        tryCompare(Style.faSolid, "status", FontLoader.Ready)
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("badges"))
        var badges = [[notSecure, Colors.red], [secure, Colors.green]]
        for (var b = 0; b < badges.length; ++b) {
            var left = 10 + badges[b][0].x
            var top = 10 + badges[b][0].y
            verify(Qt.colorEqual(image.pixel(left + 15, top + 2), badges[b][1]), "circle " + b)
            // The glyph: white pixels inside the circle.
            var white = 0
            for (var x = left + 5; x < left + 25; ++x) {
                for (var y = top + 5; y < top + 25; ++y) {
                    if (Qt.colorEqual(image.pixel(x, y), "#ffffff"))
                        ++white
                }
            }
            verify(white > 20, "glyph " + b + ": " + white + " white pixels")
        }
    }
}
