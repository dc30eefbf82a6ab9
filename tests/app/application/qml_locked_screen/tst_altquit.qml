import QtQuick
import QtTest
import com.halvern.kettara

// Alt held down while the unlock button is pressed ends the program (storing passwords switched
// off), and no password goes to the device.
TestCase {
    id: testCase
    name: "AltOnUnlock"
    when: windowShown

    property var window: null
    property var locked: null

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
        KtSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        tryCompare(testCase.locked.inputArea, "selectedDevice", 1, 10000)
    }

    function cleanupTestCase() {
        desktopPeers.releaseKey("Alt_L")
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    function test_altQuits() {
        var button = locked.inputArea.children[0].children[0].children[2]
        compare(button.width, 65)
        locked.inputArea.value = "correct horse"
        var before = ktLocked.requestCount()
        verify(desktopPeers.holdKey("Alt_L"))
        tryVerify(function() { return (KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0 }, 3000)
        mouseClick(button)
        verify(desktopPeers.releaseKey("Alt_L"))
        compare(ktTest.quitRequests(), 1)
        compare(locked.pass, "")
        compare(KtSettings.readSetting("AppSettings.storePasswordsMode", KtInfo.ST_Int), 0)
        wait(500)
        compare(ktLocked.requestCount(), before)
        compare(Globals.popups["alert"].state !== "Shown", true)
        compare(locked.locked, true)
    }
}
