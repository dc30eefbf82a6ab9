import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// The locked screen's one-device line before the device list first answers: no text, no icon and
// neither red nor green (no "No device detected", no password field framed as erroneous), since an
// empty list then only means that no answer came yet; so from the window's first frame on. Once
// the list answers, the line names the plugged-in device in green, with no red frame between. The
// line holds its place from the start: the password row is at the same height in every frame, from
// the first to after the line has its text. Screenshots of both states in both themes.
TestCase {
    id: testCase
    name: "LockedFirstList"
    when: windowShown

    property var window: null
    // The line as each frame of the window shows it, from the first one on.
    property var frames: []
    property var line: null
    property var lineText: null
    property var lineIcon: null
    property var field: null

    Component { id: mainComponent; Main {} }

    // Reads the line as the next frame shows it (the scene is synchronised after this signal).
    Connections {
        id: frameSpy
        target: null
        function onAfterAnimating() {
            if (!testCase.line)
                return
            var colour = testCase.line.textColor
            testCase.frames.push({ "text": testCase.lineText.text, "red": Qt.colorEqual(colour, Colors.red),
                                   "green": Qt.colorEqual(colour, Colors.green),
                                   "icon": testCase.lineIcon.visible && testCase.lineIcon.opacity > 0,
                                   "err": testCase.field.err,
                                   "fieldY": testCase.field.mapToItem(null, 0, 0).y })
        }
    }

    function findLocked(item) {
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].unlockAction === "function")
                return children[i]
        }
        return null
    }

    function neutral(frame) {
        return frame.text === "" && !frame.icon && !frame.err && !frame.red && !frame.green
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        var locked = findLocked(Globals.mainWindowScaler)
        verify(locked)
        line = UT.find(locked, function(c) { return c.known !== undefined && c.deviceName !== undefined })
        verify(line)
        lineText = UT.find(line, function(c) { return c.text !== undefined && c.pixelSize !== undefined })
        lineIcon = UT.find(line, function(c) { return c.sourceSize !== undefined })
        field = UT.find(locked, function(c) { return c.err !== undefined && c.pass === true })
        verify(lineText && lineIcon && field)
        frameSpy.target = testCase.window
        testCase.window.visible = true
    }

    function cleanupTestCase() {
        ktFirst.answer()
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    // The window in both themes (dark, the program's first, last); each named <name>-<theme>.
    function shots(name) {
        for (var theme of ["light", "dark"]) {
            verify(KtThemes.selectKey(theme))
            verify(quickFrames.next(window.contentItem))
            UT.shot(testCase, window, name + "-" + theme)
        }
    }

    function test_lineBeforeAndAfterTheFirstList() {
        var area = findLocked(Globals.mainWindowScaler).inputArea
        tryVerify(function() { return ktFirst.asked() }, 10000, "the device list asked for")
        wait(300)
        verify(quickFrames.next(window.contentItem))
        compare(KtDevices.listed, false)
        compare(lineText.text, "")
        compare(lineText.contentWidth, 0)
        verify(!lineIcon.visible || lineIcon.opacity === 0, "no icon before the list")
        verify(frames.length > 0, "frames drawn")
        for (var i = 0; i < frames.length; ++i)
            verify(neutral(frames[i]), "frame " + i + " before the list: " + JSON.stringify(frames[i]))
        compare(UT.pixelsOf(testCase, window, area, Colors.red), 0, "red where the device is named")
        compare(UT.pixelsOf(testCase, window, area, Colors.green), 0, "green where the device is named")
        shots("locked-before-the-list")

        var before = frames.length
        ktFirst.answer()
        tryCompare(KtDevices, "listed", true, 10000)
        tryVerify(function() { return lineText.text.indexOf("Device Test Kettara connected") === 0 }, 10000, lineText.text)
        verify(lineIcon.visible && lineIcon.opacity === 1)
        verify(quickFrames.next(window.contentItem))
        // Every frame since the answer came shows the line neutral or the device, never its absence.
        for (var j = before; j < frames.length; ++j) {
            var frame = frames[j]
            verify(neutral(frame) || (frame.text.indexOf("Device Test Kettara connected") === 0
                                      && frame.green && !frame.err),
                   "frame " + j + " after the answer: " + JSON.stringify(frame))
        }
        // The password row where it was in the first frame, in every frame.
        var fieldY = field.mapToItem(null, 0, 0).y
        for (var k = 0; k < frames.length; ++k)
            compare(frames[k].fieldY, fieldY, "the password row's height in frame " + k + " of " + frames.length)
        verify(UT.pixelsOf(testCase, window, line, Colors.green) > 20, "green in the device line")
        compare(UT.pixelsOf(testCase, window, line, Colors.red), 0, "red in the device line once listed")
        shots("locked-after-the-list")
    }
}
