import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The locked screen's one-device line before the device list first answers: no text, no icon and
// no red "No device detected", since an empty list then only means that no answer came yet; once
// the list answers, the line names the plugged-in device in green.
TestCase {
    id: testCase
    name: "LockedFirstList"
    when: windowShown

    property var window: null

    Component { id: mainComponent; Main {} }

    function findLocked(item) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].unlockAction === "function")
                return children[i]
        }
        return null
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
    }

    function cleanupTestCase() {
        ktFirst.answer()
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    // How many pixels of the window's picture inside item are within 0.16 of colour c in each channel.
    function pixelsOf(item, c) {
        var picture = grabImage(window.contentItem)
        var box = item.mapToItem(window.contentItem, 0, 0, item.width, item.height)
        var found = 0
        for (var y = Math.max(0, Math.floor(box.y)); y < box.y + box.height; ++y) {
            for (var x = Math.max(0, Math.floor(box.x)); x < box.x + box.width; ++x) {
                var p = picture.pixel(x, y)
                if (Math.abs(p.r - c.r) < 0.16 && Math.abs(p.g - c.g) < 0.16 && Math.abs(p.b - c.b) < 0.16)
                    ++found
            }
        }
        return found
    }

    function shot(name) {
        wait(150)
        var done = false
        window.contentItem.grabToImage(function(r) { r.saveToFile(ktTest.screenshotPath(name)); done = true })
        tryVerify(function() { return done }, 3000)
    }

    function test_lineBeforeAndAfterTheFirstList() {
        var locked = findLocked(Globals.mainWindowScaler)
        verify(locked)
        var line = UT.find(locked, function(c) { return c.known !== undefined && c.deviceName !== undefined })
        verify(line)
        var text = UT.find(line, function(c) { return c.text !== undefined && c.pixelSize !== undefined })
        var icon = UT.find(line, function(c) { return c.sourceSize !== undefined })
        tryVerify(function() { return ktFirst.asked() }, 10000, "the device list asked for")
        wait(300)
        compare(KtDevices.listed, false)
        compare(text.text, "")
        compare(text.contentWidth, 0)
        verify(!icon.visible, "no icon before the list")
        shot("locked-before-the-list")

        ktFirst.answer()
        tryCompare(KtDevices, "listed", true, 10000)
        tryVerify(function() { return text.text.indexOf("Device Test Kettara connected") === 0 }, 10000, text.text)
        verify(icon.visible)
        wait(300)
        shot("locked-after-the-list")
        verify(pixelsOf(line, Colors.green) > 20, "green in the device line")
        compare(pixelsOf(line, Colors.red), 0, "red in the device line once listed")
    }
}
