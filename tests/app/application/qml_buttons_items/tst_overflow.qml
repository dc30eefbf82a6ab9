import QtQuick
import QtTest
import com.halvern.kettara

// The overflow text handler over the one shared overlay: shown at the target's place with a live
// text and the target's style, moved off the window when the pointer leaves, hidden when a shown
// handler is destroyed, and the last style kept.
TestCase {
    id: testCase
    name: "OverflowHandler"
    width: 600
    height: 300
    visible: true
    when: windowShown

    // The scaled root item with the overlay, as the root window has them.
    Rectangle {
        id: scaler
        width: 600
        height: 300
        color: Colors.bg
        Item {
            id: content
            x: 30
            y: 40
            width: 500
            height: 200
            VorevOvov {
                id: memo
                x: 20
                y: 30
                width: 150
                elide: Text.ElideRight
                text: "Rent for the flat on the corner, March and April"
                color: "#D9D9D9"
                OverflowHandler {
                    id: memoHandler
                    target: memo
                    text: memo.text
                    bgColor: Colors.white
                    showCondition: containsMouse && memo.contentWidth < memo.implicitWidth
                }
            }
            VorevOvov {
                id: shortText
                x: 20
                y: 100
                text: "Rent"
                OverflowHandler {
                    target: shortText
                    text: shortText.text
                    showCondition: containsMouse && shortText.contentWidth < shortText.implicitWidth
                }
            }
        }
        TestOverlay { id: overlay }
    }

    Component {
        id: handledComponent
        VorevOvov {
            id: label
            x: 250
            y: 150
            width: 200
            text: "0.5 / 1.0"
            pixelSize: 14
            property alias handler: handler
            OverflowHandler {
                id: handler
                target: label
                text: "0.5 / 1.0 USED / TOTAL"
            }
        }
    }

    function initTestCase() {
        AppSettings.loadTheme()
        AppSettings.animationSpeedMultiplier = 0
        Globals.mainWindowScaler = scaler
        Globals.globalOverlay = overlay
    }

    function cleanupTestCase() {
        Globals.globalOverlay = null
        Globals.mainWindowScaler = undefined
        AppSettings.animationSpeedMultiplier = 1
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        mouseMove(testCase, 1, 1)
        Globals.pixelScaleFactor = 1
    }

    function test_showsAtTheTargetAndLeaves() {
        var label = createTemporaryObject(handledComponent, content)
        var handler = label.handler
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        var place = label.mapToItem(scaler, 0, 0)
        compare(overlay.x, place.x - 5)
        compare(overlay.y, place.y - 2)
        compare(overlay.text, "0.5 / 1.0 USED / TOTAL")
        compare(overlay.fgColor, label.color)
        compare(overlay.bgColor, Colors.transactionBGExtended)
        compare(overlay.pixelSize, 14)
        compare(overlay.textOffset, "")
        compare(overlay.opacity, 1)
        // The text is live.
        handler.text = "0.75 / 1.0 USED / TOTAL"
        compare(overlay.text, "0.75 / 1.0 USED / TOTAL")
        // The way out restyles and moves the overlay off the window.
        overlay.fgColor = "green"
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !overlay.shown })
        compare(overlay.x, -5000)
        compare(overlay.fgColor, label.color)
        compare(overlay.opacity, 0)
    }

    function test_emptyTextShowsNothing() {
        var label = createTemporaryObject(handledComponent, content)
        label.handler.text = ""
        overlay.x = -5000
        mouseMove(label, 10, 5)
        tryVerify(function() { return label.handler.containsMouse })
        verify(!overlay.shown)
        compare(overlay.x, -5000)
    }

    // The memo's handler shows only while the memo is elided.
    function test_elidedMemo() {
        mouseMove(shortText, 5, 5)
        wait(50)
        verify(!overlay.shown)
        mouseMove(memo, 10, 5)
        tryVerify(function() { return overlay.shown })
        compare(overlay.text, memo.text)
        compare(overlay.bgColor, Colors.white)
        var place = memo.mapToItem(scaler, 0, 0)
        compare(overlay.x, place.x - 5)
    }

    function test_destroyingAShownHandlerHidesTheOverlay() {
        var label = createTemporaryObject(handledComponent, content)
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        label.destroy()
        wait(0)
        verify(!overlay.shown)
        compare(overlay.x, -5000)
        compare(overlay.text, "")
    }

    // A handler destroyed while another one shows the overlay leaves it alone.
    function test_destroyingAnotherHandler() {
        var label = createTemporaryObject(handledComponent, content)
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        mouseMove(memo, 10, 5)
        tryCompare(overlay, "text", memo.text)
        label.destroy()
        wait(0)
        verify(overlay.shown)
        compare(overlay.text, memo.text)
        compare(overlay.x, memo.mapToItem(scaler, 0, 0).x - 5)
        memo.text = "Rent for the flat on the corner, March, April and May"
        compare(overlay.text, memo.text)
    }

    // A handler whose target has gone hides the overlay without restyling it.
    function test_targetGone() {
        var label = createTemporaryQmlObject("import com.halvern.kettara\nVorevOvov { x: 10; y: 10; text: \"gone\"; color: \"red\" }", content)
        var handler = createTemporaryQmlObject("import com.halvern.kettara\nOverflowHandler { text: \"gone text\"; showCondition: false }", content)
        handler.target = label
        handler.showCondition = true
        verify(overlay.shown)
        compare(overlay.fgColor, Qt.color("red"))
        overlay.fgColor = "blue"
        label.destroy()
        wait(0)
        verify(handler.target === null)
        handler.showCondition = false
        verify(!overlay.shown)
        compare(overlay.x, -5000)
        compare(overlay.fgColor, Qt.color("blue"))
    }

    // After a handler has shown the overlay, it keeps that style until another handler styles it.
    function test_styleStays() {
        var label = createTemporaryObject(handledComponent, content)
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !overlay.shown })
        compare(overlay.pixelSize, 14)
        label.destroy()
        wait(0)
        compare(overlay.pixelSize, 14)
        compare(overlay.fgColor, Colors.white)
    }

    // The pixel size given is the target's font pixel size, which already holds the text zoom.
    function test_pixelSize_data() {
        return [
            { tag: "1, 18", factor: 1, size: 18, expected: 18 },
            { tag: "1.5, default", factor: 1.5, size: undefined, expected: 27 },
            { tag: "1.33, 14", factor: 1.33, size: 14, expected: 18 },
        ]
    }

    function test_pixelSize(data) {
        Globals.pixelScaleFactor = data.factor
        var label = createTemporaryObject(handledComponent, content)
        if (data.size !== undefined)
            label.pixelSize = data.size
        else
            label.pixelSize = 18
        compare(label.handler.pixelSize, data.expected)
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        compare(overlay.pixelSize, data.expected)
    }

    // An offset text shifts the shown text right and widens the frame by its width.
    function test_textOffset() {
        var label = createTemporaryObject(handledComponent, content)
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        var plainWidth = overlay.frame.width
        mouseMove(testCase, 1, 1)
        tryVerify(function() { return !overlay.shown })
        label.handler.textOffset = "0.5 / "
        mouseMove(label, 10, 5)
        tryVerify(function() { return overlay.shown })
        compare(overlay.textOffset, "0.5 / ")
        verify(overlay.frame.width > plainWidth + 10)
    }

    function test_screenshot() {
        mouseMove(memo, 10, 5)
        tryVerify(function() { return overlay.shown })
        verify(quickFrames.next(scaler))
        var image = grabImage(scaler)
        image.save(ktTest.screenshotPath("overflow-overlay"))
        // The white frame over the memo, wider than the memo, with dark-enough text pixels in it.
        var y = Math.round(overlay.y + overlay.frame.height / 2)
        verify(Qt.colorEqual(image.pixel(Math.round(overlay.x + 3), y), Colors.white))
        verify(overlay.frame.width > memo.width + 50)
        verify(Qt.colorEqual(image.pixel(Math.round(overlay.x + overlay.frame.width - 3), y), Colors.white))
        var inked = 0
        for (var x = Math.round(overlay.x); x < overlay.x + overlay.frame.width; ++x) {
            var c = image.pixel(x, y)
            if (!Qt.colorEqual(c, Colors.white))
                ++inked
        }
        verify(inked > 20, "overlay text " + inked)
    }
}
