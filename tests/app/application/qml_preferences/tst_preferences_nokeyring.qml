import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "PrefsTesting.js" as P

// Without a keyring on the bus the biometry drop-down is disabled, reads "Not available", and the
// stored mode stays as it was.
TestCase {
    id: testCase
    name: "PreferencesNoKeyring"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function test_notAvailable_data() {
        return [ { tag: "stored 0", mode: 0 }, { tag: "stored 1", mode: 1 }, { tag: "stored 2", mode: 2 } ]
    }

    function test_notAvailable(data) {
        KtSettings.writeSetting("AppSettings.storePasswordsMode", data.mode)
        var page = P.openPage(testCase, screens)
        var combo = findChild(page, "biometrija")
        tryCompare(combo, "hint", "Not available", 10000)
        compare(combo.bioEnabled, false)
        compare(combo.enabled, false)
        mouseClick(combo)
        wait(100)
        compare(combo.popup.visible, false)
        compare(Number(KtSettings.readSetting("AppSettings.storePasswordsMode")), data.mode)
        if (data.mode === 1) {
            UT.shot(testCase, screens.window, "preferences-nokeyring-dark")
            P.chooseTheme(testCase, page, "light")
            UT.shot(testCase, screens.window, "preferences-nokeyring-light")
            P.chooseTheme(testCase, page, "dark")
        }
    }
}
