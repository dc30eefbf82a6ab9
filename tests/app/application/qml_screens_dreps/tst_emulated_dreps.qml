import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DrepsTesting.js" as DT

// The DRep list inside the real root window over the device emulator's two Cardano wallets and the
// backend's DReps (QuickSetupRoot.cpp), asked for as the real library makes the device's currencies:
// the first visit lists the active DReps by given name, as the list opens with nothing chosen.
TestCase {
    id: testCase
    name: "DRepsDevice"
    when: windowShown

    property var screens: null
    property var firstVisit: null

    Component { id: mainComponent; Main {} }

    function screen() { return DT.screen(screens) }
    function part(name) { return DT.part(screens, name) }

    function names() { return DT.names(screens) }
    function shownNames() { return DT.shownNames(screens) }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlockWithPin(testCase, screens, "1234")
        DT.selectCardano(testCase)
        Globals.switchView("stakedRepsList")
        tryVerify(function () { return screen().visible })
        tryVerify(function () { return shownNames().length === 4 }, 10000)
        firstVisit = { "names": names(), "shown": shownNames(), "sortBy": screen().sortBy,
                       "active": [part("typeItem").active, part("fromItem").active, part("toItem").active] }
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    // Active only, by given name descending in character codes ("b" > "D", "e" > "E"), nothing
    // highlighted in the header.
    function test_1_firstVisit() {
        compare(firstVisit.names, ["beta builders", "Delta", "DELTA GROUP", ""])
        compare(firstVisit.shown, firstVisit.names)
        compare(firstVisit.sortBy, "null")
        compare(firstVisit.active, [false, false, false])
    }
}
