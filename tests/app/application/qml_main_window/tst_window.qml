import QtQuick
import QtQuick.Window
import QtTest
import com.halvern.kettara

// The root window's own geometry: the on-screen test, the restore of the stored rectangle (or
// maximized), the scale ratio and the scaled content's size, and the stored JSON on close.
TestCase {
    id: testCase
    name: "RootWindow"
    when: windowShown

    Component { id: mainComponent; Main {} }
    // A root window that counts its own destruction, for the store that comes with it.
    property int mainsDestroyed: 0
    Component { id: countedMainComponent; Main { Component.onDestruction: testCase.mainsDestroyed += 1 } }

    function screen0() { return Qt.application.screens[0] }

    function storedGeometry() {
        var text = KtSettings.readSetting("AppSettings.ScreenDimensions")
        return text === undefined || text === "" ? null : JSON.parse(text)
    }

    function openMain() {
        var window = createTemporaryObject(mainComponent, testCase)
        verify(window !== null)
        window.visible = true
        return window
    }

    function test_windowInScreen_data() {
        var s = { "virtualX": 1000, "virtualY": 500, "width": 800, "height": 600 }
        return [
            { tag: "inside", rect: { x: 1100, y: 600, width: 300, height: 200 }, screen: s, expected: true },
            { tag: "10 px right edge", rect: { x: 1790, y: 600, width: 300, height: 200 }, screen: s, expected: true },
            { tag: "9 px right edge", rect: { x: 1791, y: 600, width: 300, height: 200 }, screen: s, expected: false },
            { tag: "10 px left edge", rect: { x: 710, y: 600, width: 300, height: 200 }, screen: s, expected: true },
            { tag: "9 px left edge", rect: { x: 709, y: 600, width: 300, height: 200 }, screen: s, expected: false },
            { tag: "10 px bottom edge", rect: { x: 1100, y: 1090, width: 300, height: 200 }, screen: s, expected: true },
            { tag: "9 px bottom edge", rect: { x: 1100, y: 1091, width: 300, height: 200 }, screen: s, expected: false },
            { tag: "9 px top edge", rect: { x: 1100, y: 309, width: 300, height: 200 }, screen: s, expected: false },
            { tag: "detached screen", rect: { x: 2100, y: 600, width: 300, height: 200 }, screen: s, expected: false },
        ]
    }

    function test_windowInScreen(data) {
        var window = createTemporaryObject(mainComponent, testCase)
        compare(window.windowInScreen(data.rect, data.screen), data.expected)
    }

    // Without a stored rectangle the window opens maximized, and closing stores its geometry with
    // the five members in order.
    function test_firstRunMaximizedAndStoredOnClose() {
        var window = createTemporaryObject(mainComponent, testCase)
        tryCompare(window, "visibility", Window.Maximized)
        window.close()
        var text = KtSettings.readSetting("AppSettings.ScreenDimensions")
        verify(/^\{"x":-?\d+,"y":-?\d+,"width":\d+,"height":\d+,"maximized":true\}$/.test(text), text)
        var g = JSON.parse(text)
        compare(g.width, window.width)
        compare(g.height, window.height)
    }

    // Maximized, closed and then destroyed (the end of a run), the window keeps "maximized" true: the
    // store on destruction, when the closed window is hidden, repeats what the close request saw.
    // The next start opens maximized again.
    function test_maximizedSurvivesTheCloseAndTheNextStart() {
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 20, y: 30, width: 900, height: 600, maximized: true }))
        var destroyedBefore = mainsDestroyed
        var window = countedMainComponent.createObject(testCase)
        verify(window !== null)
        tryCompare(window, "visibility", Window.Maximized)
        window.close()
        compare(window.visibility, Window.Hidden)
        window.destroy()
        tryCompare(testCase, "mainsDestroyed", destroyedBefore + 1)
        var g = storedGeometry()
        compare(g.maximized, true)
        var next = createTemporaryObject(mainComponent, testCase)
        tryCompare(next, "visibility", Window.Maximized)
    }

    // A stored rectangle overlapping the screen by exactly 10 pixels is restored; by 9, or on a
    // screen that is gone, the window opens maximized. Stored "maximized" applies the size first.
    function test_restore_data() {
        var s = screen0()
        var right = s.virtualX + s.width
        var bottom = s.virtualY + s.height
        return [
            { tag: "10 px", rect: { x: right - 10, y: bottom - 10, width: 800, height: 500, maximized: false }, restored: true },
            { tag: "9 px across", rect: { x: right - 9, y: bottom - 10, width: 800, height: 500, maximized: false }, restored: false },
            { tag: "9 px down", rect: { x: right - 10, y: bottom - 9, width: 800, height: 500, maximized: false }, restored: false },
            { tag: "detached monitor", rect: { x: right + 200, y: 0, width: 800, height: 500, maximized: false }, restored: false },
            { tag: "zero size", rect: { x: 10, y: 10, width: 0, height: 500, maximized: false }, restored: false },
            { tag: "maximized", rect: { x: 20, y: 30, width: 900, height: 600, maximized: true }, restored: true },
        ]
    }

    function test_restore(data) {
        KtSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(data.rect))
        var window = createTemporaryObject(mainComponent, testCase)
        if (!data.restored || data.rect.maximized) {
            tryCompare(window, "visibility", Window.Maximized)
            return
        }
        compare(window.visibility, Window.Hidden)
        compare(window.x, data.rect.x)
        compare(window.y, data.rect.y)
        compare(window.width, data.rect.width)
        compare(window.height, data.rect.height)
        window.visible = true
        tryCompare(window, "visibility", Window.Windowed)
        window.close()
        var g = storedGeometry()
        compare(g.maximized, false)
        compare(g.width, data.rect.width)
        compare(g.height, data.rect.height)
    }

    // The ratio follows the smaller of the two quotients; the content is laid out at 1920 x 900 at
    // least and fills the window exactly once scaled; the layer is on only while scaled down.
    function test_scale_data() {
        return [
            { tag: "960x900", w: 960, h: 900, ratio: 0.5 },
            { tag: "1920x450", w: 1920, h: 450, ratio: 0.5 },
            { tag: "683x384", w: 683, h: 384, ratio: 683 / 1920 },
            { tag: "1366x768", w: 1366, h: 768, ratio: 1366 / 1920 },
            { tag: "2400x1200", w: 2400, h: 1200, ratio: 1 },
        ]
    }

    function test_scale(data) {
        KtSettings.writeSetting("AppSettings.ScreenDimensions",
                                JSON.stringify({ x: 0, y: 0, width: data.w, height: data.h, maximized: false }))
        var window = createTemporaryObject(mainComponent, testCase)
        window.width = data.w
        window.height = data.h
        compare(window.width, data.w)
        compare(window.height, data.h)
        fuzzyCompare(Globals.scaleRatio, data.ratio, 1e-4)
        var scaler = Globals.mainWindowScaler
        compare(scaler.scale, Globals.scaleRatio)
        verify(scaler.width >= 1920 && scaler.height >= 900)
        fuzzyCompare(scaler.width * scaler.scale, Math.max(data.w, 1920 * data.ratio), 1e-3)
        fuzzyCompare(Math.min(scaler.width * scaler.scale, data.w), data.w, 1e-3)
        fuzzyCompare(Math.min(scaler.height * scaler.scale, data.h), data.h, 1e-3)
        compare(scaler.layer.enabled, data.ratio < 1)
        compare(scaler.layer.smooth, data.ratio < 1)
    }

    // What the window publishes to the rest of the interface once complete.
    function test_published() {
        var window = createTemporaryObject(mainComponent, testCase)
        compare(Globals.mainWindow, window)
        verify(Globals.mainWindowScaler !== null && Globals.mainWindowScaler !== undefined)
        verify(Globals.globalOverlay !== null)
        verify(Globals.transactionGenerator !== null)
        // The locked screen only: the unlocked screen and the popups that follow it wait for an unlock.
        compare(window.loadUnlocked, false)
        compare(window.loadPopups, false)
        compare(window.title, "Kettara")
        compare(window.minimumWidth, 683)
        compare(window.minimumHeight, 384)
    }
}
