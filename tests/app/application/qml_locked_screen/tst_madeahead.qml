import QtQuick
import QtTest
import com.halvern.kettara

// The root window starts with the locked screen alone: the unlocked screen is made in the background
// once the user types the global password, and the popups load after it, all before the unlock.
TestCase {
    id: testCase
    name: "UnlockedMadeAhead"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function findLocked(item) {
        for (var i = 0; i < item.children.length; ++i) {
            if (typeof item.children[i].unlockAction === "function")
                return item.children[i]
        }
        return null
    }

    function unlockedScreens(item) {
        var found = 0
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (typeof child.openExternalLink === "function")
                ++found
            found += unlockedScreens(child)
        }
        return found
    }

    function test_typingMakesTheUnlockedScreen() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        window.requestActivate()
        tryCompare(window, "active", true, 5000)
        var locked = findLocked(Globals.mainWindowScaler)
        verify(locked)
        tryVerify(function() { return locked.inputArea.selectedDevice >= 0 }, 20000)
        // A device is chosen and nothing is typed yet: the locked screen alone.
        wait(500)
        compare(window.loadUnlocked, false)
        compare(unlockedScreens(Globals.mainWindowScaler), 0)
        compare(window.popupsLoaded, false)

        locked.focusPassword()
        keyClick(Qt.Key_A)
        tryCompare(window, "loadUnlocked", true, 5000)
        tryVerify(function() { return unlockedScreens(Globals.mainWindowScaler) === 1 }, 30000, "the unlocked screen made")
        tryVerify(function() { return window.popupsLoaded }, 30000, "the popups loaded")
        // Made, yet still under the locked screen, unseen.
        verify(locked.visible)
        compare(Globals.isLocaked, true)
        window.visible = false
        wait(50)
    }
}
