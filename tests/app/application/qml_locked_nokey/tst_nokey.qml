import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../LanguageTesting.js" as LT

// The locked screen of a build given no device key, whose library opens no device: once the empty
// device list is read, the one-device line says so in red ("No device key in this build: it cannot
// open a device") instead of "No device detected", in every language whole left of the slides (a
// long translation wraps), in both themes and at both window sizes; typing and the unlock button
// ask no device for anything. A row that comes to the list all the same (a view-only copy, say) is
// named as any device is.
TestCase {
    id: testCase
    name: "LockedNoDeviceKey"
    when: windowShown

    readonly property string noKey: "No device key in this build: it cannot open a device"

    property var window: null
    property var locked: null
    property var line: null
    property var lineText: null
    property var icon: null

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
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        testCase.line = UT.find(locked, function(c) { return c.known !== undefined && c.deviceName !== undefined })
        verify(testCase.line)
        testCase.lineText = UT.find(line, function(c) { return c.text !== undefined && c.pixelSize !== undefined })
        testCase.icon = UT.find(line, function(c) { return c.sourceSize !== undefined })
        verify(testCase.lineText && testCase.icon)
    }

    function cleanup() {
        KtThemes.selectKey("dark")
    }

    function cleanupTestCase() {
        LT.storeLanguage(testCase, "en")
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

    // The right end of the line's text in the screen's picture, and where the room left of the
    // slides' panel ends (the left half less the panel's tabs, 23 px).
    function textEnd() {
        return lineText.mapToItem(locked, lineText.contentWidth, 0).x
    }
    function roomEnd() {
        return locked.width / 2 - 23
    }

    // The line in the theme that is on: the no-key text in red beside the warning icon, the whole
    // text inside the window and left of the slides' panel, no green.
    function checkNoKeyLine(theme) {
        verify(KtThemes.selectKey(theme))
        wait(300)
        compare(lineText.text, testCase.noKey)
        verify(icon.visible, "the warning icon")
        verify(icon.source.toString().indexOf("image://icons/byronfix#") === 0, icon.source)
        verify(lineText.mapToItem(locked, 0, 0).x >= 0)
        verify(textEnd() <= roomEnd(), "the text reaches " + textEnd() + " of " + roomEnd())
        shot("locked-no-device-key-" + theme)
        verify(pixelsOf(line, Colors.red) > 100, "red in the device line (" + theme + ")")
        compare(pixelsOf(line, Colors.green), 0, "green in the device line (" + theme + ")")
    }

    function test_1_theLineSaysTheBuildOpensNoDevice() {
        compare(KtBuildInfo.opensDevices, false)
        tryCompare(KtDevices, "listed", true, 10000)
        tryCompare(lineText, "text", testCase.noKey, 10000)
        compare(locked.inputArea.deviceSelected, false)
        checkNoKeyLine("dark")
        checkNoKeyLine("light")
    }

    // Without a device the password field takes no typing and the unlock button is greyed: keys
    // typed and a click on the button ask nothing of a device, and the screen stays closed with the
    // same line.
    function test_2_nothingAsksADevice() {
        var field = UT.find(locked, function(c) { return c.placeholder !== undefined && c.showLupeIcon !== undefined })
        var click = UT.find(locked, function(c) { return typeof c.doClick === "function" })
        verify(field && click)
        compare(field.enabled, false)
        compare(click.parent.color, Colors.disabled)
        mouseClick(field)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Return)
        compare(field.value, "")
        mouseClick(click)
        wait(500)
        compare(ktNoKey.pinRequests(), 0)
        compare(Globals.popupActive, false)
        compare(locked.locked, true)
        compare(lineText.text, testCase.noKey)
        // The pointer off the button, whose tooltip would stand in the next pictures.
        mouseMove(window.contentItem, 10, 10)
    }

    // In every language, at both window sizes, the line shows its translation, whole and left of
    // the slides' panel.
    function test_3_everyLanguage_data() {
        return ["de", "sl", "zh", "es", "fr", "it", "hr", "en"].map(function(code) { return { tag: code, code: code } })
    }
    function test_3_everyLanguage(data) {
        var translations = data.code === "en" ? [testCase.noKey] : LT.translationsOf(data.code).exact[testCase.noKey]
        verify(translations && translations.length === 1, data.code)
        LT.storeLanguage(testCase, data.code)
        var sizes = [[1920, 1080], [1366, 768]]
        for (var i = 0; i < sizes.length; ++i) {
            UT.resizeWindow(testCase, window, sizes[i][0], sizes[i][1])
            tryCompare(lineText, "text", translations[0], 5000)
            wait(100)
            verify(textEnd() <= roomEnd(), data.code + " " + sizes[i][0] + ": the text reaches " + textEnd() + " of " + roomEnd())
            shot("locked-no-device-key-" + data.code + "-" + sizes[i][0])
        }
        UT.resizeWindow(testCase, window, 1920, 1080)
    }

    // A row in the list is named as any device is, in green: the no-key text is only for an empty list.
    function test_4_aListedRowIsNamed() {
        ktNoKey.plugIn(KtDevices)
        tryVerify(function() { return lineText.text.indexOf("Device Test Kettara connected") === 0 }, 10000, lineText.text)
        wait(300)
        shot("locked-no-device-key-a-row")
        verify(pixelsOf(line, Colors.green) > 20, "green in the device line")
        compare(pixelsOf(line, Colors.red), 0, "red in the device line")
    }
}
