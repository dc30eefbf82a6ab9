import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT

// A start whose settings folder is read-only: the alert that the settings cannot be saved comes
// over the locked screen while the device list has not answered yet. Behind it the device line is
// neutral, and green once the list answers; Return closes the alert (and starts no unlock), after
// which the password field has the keyboard. The program starts in the light theme: the alert is
// saved in it (its backdrop is the screen as it was when the alert came), the screen after it in
// both themes.
TestCase {
    id: testCase
    name: "LockedStartAlert"
    when: windowShown

    property var window: null
    property var locked: null
    property var line: null
    property var lineText: null
    property var field: null
    // Whether some frame showed the line red or said that no device is there.
    property bool redSeen: false

    Component { id: mainComponent; Main {} }

    Connections {
        id: frameSpy
        target: null
        function onAfterAnimating() {
            if (testCase.line && (Qt.colorEqual(testCase.line.textColor, Colors.red)
                                  || testCase.lineText.text.indexOf("No device") >= 0))
                testCase.redSeen = true
        }
    }

    function alert() { return Globals.popups["alert"] }

    // Whether the window's keyboard focus is on item or inside it.
    function hasKeys(item) {
        var focus = window.activeFocusItem
        while (focus && focus !== item)
            focus = focus.parent
        return focus === item
    }

    function shots(name) {
        for (var theme of ["light", "dark"]) {
            verify(KtThemes.selectKey(theme))
            verify(quickFrames.next(window.contentItem))
            UT.shot(testCase, window, name + "-" + theme)
        }
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        KtSettings.writeSetting("AppSettings.theme", "light")
        var file = ktTest.settingsFile()
        verify(ktTest.readOnlyFolder(file.substring(0, file.lastIndexOf("/")), true),
               "a read-only bind mount (the tests run as root)")
        window = mainComponent.createObject(testCase)
        locked = UT.find(Globals.mainWindowScaler, function(c) { return typeof c.unlockAction === "function" })
        verify(locked)
        line = UT.find(locked, function(c) { return c.known !== undefined && c.deviceName !== undefined })
        lineText = UT.find(line, function(c) { return c.text !== undefined && c.pixelSize !== undefined })
        field = UT.find(locked, function(c) { return c.err !== undefined && c.pass === true })
        verify(line && lineText && field)
        frameSpy.target = window
        window.visible = true
    }

    function cleanupTestCase() {
        ktFirst.answer()
        window.visible = false
        wait(50)
        window.destroy()
        wait(50)
    }

    function test_alertAtStart() {
        tryVerify(function() { return ktFirst.asked() }, 10000, "the device list asked for")
        UT.waitUntil(testCase, function() { return alert() && alert().state === "Shown" && Globals.allowAnyKtButtons },
                     20000, function() { return "the alert, up: " + UT.shownPopups() })
        compare(alert().titleText, "ERROR")
        verify(alert().bodyText.indexOf("Your settings could not be saved") === 0, alert().bodyText)
        compare(KtDevices.listed, false)
        compare(lineText.text, "")
        verify(!field.err, "the field framed as erroneous before the list")
        verify(quickFrames.next(window.contentItem))
        UT.shot(testCase, window, "start-alert-before-the-list-light")

        ktFirst.answer()
        tryVerify(function() { return lineText.text.indexOf("Device Test Kettara connected") === 0 }, 10000, lineText.text)
        verify(Qt.colorEqual(line.textColor, Colors.green))
        verify(!redSeen, "a frame with the line red or without the device")
        compare(alert().state, "Shown")

        // The device's arrival left the keyboard with the alert: Return closes it.
        window.requestActivate()
        tryVerify(function() { return hasKeys(alert()) }, 5000, "the keyboard is at " + window.activeFocusItem)
        keyClick(Qt.Key_Return)
        UT.waitUntil(testCase, function() { return !alert().visible && !Globals.popupActive }, 10000,
                     function() { return "the alert closed, up: " + UT.shownPopups() })
        compare(Globals.popupQueue.length, 0, "a popup waits")
        verify(locked.pendingAttempt === null, "Return started an unlock")
        verify(Globals.isLocaked)
        tryVerify(function() { return hasKeys(field) }, 5000, "the keyboard is at " + window.activeFocusItem)
        verify(!redSeen, "a frame with the line red or without the device")
        shots("start-alert-closed")
    }
}
