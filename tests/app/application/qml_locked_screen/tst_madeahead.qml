import QtQuick
import QtTest
import com.halvern.kettara

// The root window starts with the locked screen alone: the unlocked screen is made in the background
// once the user types the global password, and the popups load after it, all before the unlock. A
// yes that comes before the screen is made opens the halves once it is.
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

    // The device's yes at once, before the unlocked screen made in the background is there: the
    // halves open only once it is in the window, under them, never over an empty window.
    function test_yesAtOnceOpensOnTheMadeScreen() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        var window = createTemporaryObject(mainComponent, testCase)
        window.visible = true
        var locked = findLocked(Globals.mainWindowScaler)
        verify(locked)
        tryVerify(function() { return locked.inputArea.selectedDevice >= 0 }, 20000)
        var atUnlock = null
        locked.unlock.connect(function() {
            atUnlock = { "placed": window.unlockedPlaced, "screens": unlockedScreens(Globals.mainWindowScaler) }
        })
        // The scripted device's own answer is held; the yes is given at once instead.
        ktLocked.holdAnswer(true)
        locked.inputArea.value = "correct horse"
        locked.pass = "correct horse"
        locked.unlockAction()
        compare(window.unlockedPlaced, false)
        KtDevices.globalPinEntered(KtInfo.EC_NO_ERROR, locked.inputArea.selectedDevice)
        tryVerify(function() { return atUnlock !== null }, 30000, "the halves open")
        ktLocked.holdAnswer(false)
        compare(atUnlock.placed, true)
        compare(atUnlock.screens, 1)
        compare(locked.locked, false)
        compare(Globals.isLocaked, false)
        compare(Globals.activeView, "portfolio")
        window.visible = false
        wait(50)
    }
}
