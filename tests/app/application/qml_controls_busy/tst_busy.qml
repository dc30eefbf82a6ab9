import QtQuick
import QtTest
import com.halvern.kettara

// The spinner: shown and faded in while busy, hidden at once when not, its dots turning over time in
// its colour; and the four-step signal picture.
TestCase {
    id: testCase
    name: "KtBusyIndicator"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        width: 300
        height: 200
        color: "#000000"
    }

    function initTestCase() {
        AppSettings.loadTheme()
        // This file looks at the turning itself.
        ktTest.turnSpinners(true)
    }

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: busyComponent
        KtBusyIndicator {
            id: spinner
            x: 20
            y: 20
            visible: isBusy
        }
    }

    Component {
        id: loadingComponent
        KtLoadingAnimation {}
    }

    // The lit dots of the ring (a dot lit when its centre is mostly the colour).
    function litDots(image, item, colour) {
        var s = Math.min(item.width, item.height)
        var r = Math.floor(s / 12)
        var lit = []
        for (var k = 0; k < 10; ++k) {
            var angle = k * Math.PI / 5
            var cx = item.x + item.width / 2 + (s / 2 - r) * Math.sin(angle)
            var cy = item.y + item.height / 2 - (s / 2 - r) * Math.cos(angle)
            if (Qt.colorEqual(image.pixel(Math.round(cx), Math.round(cy)), colour))
                lit.push(k)
        }
        return lit
    }

    function test_defaultsAndSize() {
        var b = createTemporaryObject(busyComponent, testCase)
        compare(b.width, 48)
        compare(b.height, 48)
        compare(b.running, false)
        compare(b.opacity, 0)
        compare(b.fill, Qt.color("white"))
        compare(b.pen, Colors.transparent)
        compare(b.transformOrigin, Item.TopLeft)
        b.size = 30
        compare(b.implicitWidth, 30)
        compare(b.width, 30)
        b.busyColor = "#ff0000"
        compare(b.fill, Qt.color("#ff0000"))
        compare(b.palette.dark, Qt.color("#ff0000"))
    }

    // Started, it fades in over 250 ms; stopped, it is hidden at once; started again after more than
    // 250 ms, it fades in from 0 again.
    function test_fade() {
        var b = createTemporaryObject(busyComponent, testCase)
        b.isBusy = true
        verify(b.running)
        verify(b.visible)
        // The fade runs on the render thread: the property reaches 1 when it ends, not before.
        verify(b.opacity < 1)
        tryCompare(b, "opacity", 1, 1000)
        b.isBusy = false
        verify(!b.running)
        verify(!b.visible)
        tryCompare(b, "opacity", 0, 1000)
        wait(300)
        b.isBusy = true
        verify(b.visible)
        verify(b.opacity < 0.5)
        tryCompare(b, "opacity", 1, 1000)
    }

    // Over a cycle of 2000 ms the dots fill one after another, then empty again, in busyColor.
    function test_dotsOverTime() {
        var b = createTemporaryObject(busyComponent, testCase, { size: 96, busyColor: "#00ff00" })
        b.isBusy = true
        tryCompare(b, "opacity", 1, 1000)
        var seen = {}
        var counts = []
        var deadline = Date.now() + 2600
        while (Date.now() < deadline) {
            var image = grabImage(testCase)
            var lit = litDots(image, b, "#00ff00")
            counts.push(lit.length)
            seen[lit.length] = true
            wait(60)
        }
        var first = grabImage(testCase)
        first.save(ktTest.screenshotPath("busy-indicator"))
        // Several different fill states were seen: the ring moves.
        verify(Object.keys(seen).length >= 4, JSON.stringify(counts))
        verify(Math.max.apply(null, counts) >= 8, JSON.stringify(counts))
        // Stopped, nothing is drawn.
        b.isBusy = false
        wait(50)
        compare(litDots(grabImage(testCase), b, "#00ff00").length, 0)
    }

    function test_sizeZeroDrawsNothing() {
        var b = createTemporaryObject(busyComponent, testCase, { size: 0, busyColor: "#00ff00" })
        b.isBusy = true
        wait(1200)
        var image = grabImage(testCase)
        var found = false
        for (var x = 0; x < 100 && !found; x += 2)
            for (var y = 0; y < 100 && !found; y += 2)
                found = Qt.colorEqual(image.pixel(x, y), "#00ff00")
        verify(!found)
    }

    // Scaled 1.5 from its top-left corner, a 48-pixel spinner covers 72 pixels from the same corner.
    function test_scaleFromTopLeft() {
        var b = createTemporaryObject(busyComponent, testCase, { scale: 1.5 })
        var topLeft = b.mapToItem(testCase, 0, 0)
        var bottomRight = b.mapToItem(testCase, 48, 48)
        compare(topLeft.x, 20)
        compare(topLeft.y, 20)
        compare(bottomRight.x, 92)
        compare(bottomRight.y, 92)
    }

    // wifi1 at once, then 2, 3 and 4 at 100 ms steps, keeping 4; each step takes the colour then.
    function test_loadingAnimation() {
        var a = createTemporaryObject(loadingComponent, testCase, { iconColor: "#ff0000" })
        var logo = a.children[0]
        compare(logo.width, 100)
        compare(logo.height, 100)
        compare(logo.source.toString(), "image://icons/wifi1##ff0000")
        var steps = []
        logo.sourceChanged.connect(function() { steps.push(logo.source.toString()) })
        a.iconColor = "#00ff00"
        tryCompare(logo, "source", "image://icons/wifi4##00ff00", 2000)
        compare(steps, ["image://icons/wifi2##00ff00", "image://icons/wifi3##00ff00", "image://icons/wifi4##00ff00"])
        wait(400)
        compare(logo.source.toString(), "image://icons/wifi4##00ff00")
        verify(quickFrames.next(logo))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("loading-animation"))
        var green = 0
        for (var x = 0; x < 100; x += 2)
            for (var y = 0; y < 100; y += 2)
                if (image.pixel(x, y).g > 0.8 && image.pixel(x, y).r < 0.3)
                    ++green
        verify(green > 10, "the arcs drawn in the colour")
        var again = createTemporaryObject(loadingComponent, testCase)
        compare(again.children[0].source.toString(), "image://icons/wifi1##ffffff")
    }
}
