import QtQuick
import QtTest
import com.halvern.kettara

// Before the window's first frame only what that frame shows is made: the three synchronous
// popups and the locked screen. Once a frame is drawn the other popups and the unlocked screen
// follow in the background; asked for earlier, the unlocked screen is made at once.
TestCase {
    id: testCase
    name: "FirstFrame"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
    }

    function registeredIds() {
        var ids = []
        for (var id in Globals.popups) {
            if (Globals.popups[id])
                ids.push(id)
        }
        return ids.sort()
    }

    // The unlocked screen in the root window's scaled content (itself, or its loader's item once
    // made whole), or null.
    function unlockedScreen() {
        var scaler = Globals.mainWindowScaler
        var isScreen = function(item) { return item && String(item).indexOf("UnlockedScreen") === 0 }
        for (var i = 0; scaler && i < scaler.children.length; ++i) {
            var child = scaler.children[i]
            if (isScreen(child))
                return child
            if (child.item !== undefined && isScreen(child.item) && child.status === Loader.Ready)
                return child.item
        }
        return null
    }

    function test_1_onlyTheFirstFrame() {
        var window = createTemporaryObject(mainComponent, testCase)
        compare(registeredIds(), ["alert", "confirm", "sendDetails"])
        compare(unlockedScreen(), null)
        window.visible = true
        tryVerify(function() { return registeredIds().length === 36 }, 30000, registeredIds().join(","))
        tryVerify(function() { return unlockedScreen() !== null }, 20000)
        compare(unlockedScreen().visible, false)
        compare(Globals.activeView, "locked")
    }

    // An unlock before the screen is there (the user typed fast): it is made on the spot.
    function test_2_unlockedScreenAtOnce() {
        var window = createTemporaryObject(mainComponent, testCase)
        compare(unlockedScreen(), null)
        var screen = window.unlockedScreen()
        verify(screen !== null)
        compare(unlockedScreen(), screen)
        compare(Globals.activeView, "locked")
        screen.switchView("settings")
        compare(Globals.activeView, "settings")
    }
}
