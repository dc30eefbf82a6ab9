import QtQuick
import QtQuick.Window
import QtTest
import com.halvern.kettara

// The unlocked screen and the popups load without the shown window drawing a frame for each: from
// the start of an unlock (the locked screen says one is under way) until every popup is loaded it
// draws only the main content's own frames and the popups' arrival (a popup a frame would be some
// forty), and the popups are in the window, above the main content, by then.
TestCase {
    id: testCase
    name: "PopupLoadFrames"
    when: windowShown

    Component { id: mainComponent; Main {} }

    function test_framesWhileLoading() {
        // The licence gate has its own file; here it is passed.
        KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
        var window = mainComponent.createObject(testCase)
        var frames = 0
        var onFrame = function() { ++frames }
        window.frameSwapped.connect(onFrame)
        window.visible = true
        tryVerify(function() { return frames > 0 }, 10000, "the first frame")
        var locked = null
        var slider = null
        var walk = function(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (typeof child.unlockAction === "function")
                    locked = child
                if (child.ticking !== undefined && child.animated !== undefined)
                    slider = child
                walk(child)
            }
        }
        walk(Globals.mainWindowScaler)
        verify(locked !== null)
        // The locked screen's slide show moves on its own every few seconds: held still here, so
        // that only the loading is counted.
        verify(slider !== null)
        slider.animated = false
        wait(1000)
        var firstAt = Date.now()
        var atFirst = frames
        locked.unlockAhead()
        tryVerify(function() { return window.loadPopups }, 30000, "the unlocked screen made")
        tryVerify(function() { return window.popupsLoaded }, 30000, "every popup loaded")
        var loading = frames - atFirst
        var took = Date.now() - firstAt
        verify(window.popupShelf.parent === window.contentItem, "the popups in the window")
        var content = window.contentItem.children
        verify(content[content.length - 1] === window.popupShelf, "drawn above the main content")
        console.log("frames from the first until every popup loaded: " + loading + " in " + took + " ms")
        verify(loading <= 20, loading + " frames while the popups loaded")
        window.frameSwapped.disconnect(onFrame)
        window.destroy()
    }
}
