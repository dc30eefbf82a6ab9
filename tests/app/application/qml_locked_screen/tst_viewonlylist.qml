import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../LanguageTesting.js" as LT

// The locked screen's device list in German with a view-only copy listed beside the device: the
// copy's entry is marked "(Nur-Ansicht-Modus)" in yellow, the translation of the one-device line's
// mark, and no entry is marked in English; the device, not its copy, is chosen. Screenshots of the
// opened list in both themes.
TestCase {
    id: testCase
    name: "LockedViewOnlyList"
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

    function deviceList() {
        return UT.find(locked, function(c) { return c.decoratedString !== undefined && c.showString === "userData" })
    }

    function initTestCase() {
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: 1920, height: 1080, maximized: false }))
        LT.storeLanguage(testCase, "de")
        testCase.window = mainComponent.createObject(testCase)
        testCase.window.visible = true
        testCase.locked = findLocked(Globals.mainWindowScaler)
        verify(testCase.locked)
        tryCompare(testCase.locked.inputArea, "selectedDevice", 1, 10000)
    }

    function cleanupTestCase() {
        ktLocked.listViewOnlyCopy(false)
        LT.storeLanguage(testCase, "en")
        KtThemes.selectKey("dark")
        testCase.window.visible = false
        wait(50)
        testCase.window.destroy()
        wait(50)
    }

    // The texts the opened list shows.
    function listedTexts(list) {
        var texts = []
        var walk = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.visible && typeof child.text === "string" && child.pixelSize !== undefined && child.text !== "")
                    texts.push(child.text)
                walk(child)
            }
        }
        walk(list.popup.contentItem)
        return texts
    }

    function test_copyMarkedInGerman() {
        ktLocked.listViewOnlyCopy(true)
        ktLocked.reloadDevices(KtDevices, false)
        var list = deviceList()
        verify(list)
        tryCompare(list, "itemCount", 2, 10000)
        tryVerify(function() { return list.visible }, 5000, "the list of two shown")
        // The device is chosen, not its copy.
        tryVerify(function() { return list.currentIndex !== -1 }, 10000, "a device chosen")
        compare(locked.inputArea.selectedDevice, 1)
        compare(KtDevices.dataFromRow(locked.rowAt(list.currentIndex), "viewOnly"), false)

        compare(list._entryText(0), "Test Kettara")
        var mark = " <font color=\"" + String(Colors.yellow) + "\">(Nur-Ansicht-Modus)</font>"
        compare(list._entryText(1), "Test Kettara" + mark)

        for (var theme of ["light", "dark"]) {
            verify(KtThemes.selectKey(theme))
            list.popup.open()
            tryVerify(function() { return list.popup.opened }, 5000)
            tryVerify(function() { return listedTexts(list).length >= 2 }, 5000, JSON.stringify(listedTexts(list)))
            var texts = listedTexts(list)
            verify(texts.indexOf("Test Kettara" + mark) >= 0, JSON.stringify(texts))
            verify(texts.join().indexOf("View only mode") < 0, JSON.stringify(texts))
            verify(quickFrames.next(window.contentItem))
            verify(UT.pixelsOf(testCase, window, list.popup.contentItem, Colors.yellow) > 20, "the mark in yellow")
            UT.shot(testCase, window, "viewonly-list-de-" + theme)
            list.popup.close()
            tryVerify(function() { return !list.popup.visible }, 5000)
        }
    }
}
