import QtQuick
import QtTest
import com.halvern.kettara

// The collapsable menu and its entries on their own: the height of a closed and of an open menu
// with 34-pixel entries, reached through the 200 ms animation, entries that hide, the switched-off
// title bar, the click signals and the active and hovered looks.
TestCase {
    id: testCase
    name: "CollapsableMenu"
    when: windowShown
    visible: true
    width: 600
    height: 700

    Component {
        id: menuComponent
        KtCollapsableMenu {
            id: menu
            property alias first: one
            property alias second: two
            property alias third: three
            x: 20
            y: 20
            title: "Application settings"
            icon: opened ? "up" : "right"
            KtCollapsableMenuItem { id: one; title: "First"; icon: "candle2"; width: parent.width; height: 34 }
            KtCollapsableMenuItem { id: two; title: "Second"; icon: "coin"; width: parent.width; height: 34 }
            KtCollapsableMenuItem { id: three; title: "Third"; icon: "warning2"; width: parent.width; height: 34 }
        }
    }

    SignalSpy { id: deselectSpy; target: Globals; signalName: "deselectMenuItems" }

    function initTestCase() {
        // The theme switch needs the themes applied once, as the program does at start.
        AppSettings.loadTheme()
    }

    function init() {
        AppSettings.animationSpeedMultiplier = 1
        deselectSpy.clear()
    }

    function make(opened) {
        return createTemporaryObject(menuComponent, testCase, { "opened": opened })
    }

    // The height is in between while the animation runs and settles after its 200 ms.
    function settlesAt(menu, expected) {
        tryCompare(menu, "height", expected, 2000)
    }

    function test_heights_data() {
        return [
            { tag: "closed", opened: false, hide: [], height: 33 },
            { tag: "open, three entries", opened: true, hide: [], height: 63 + 44 * 3 },
            { tag: "open, one hidden", opened: true, hide: ["second"], height: 63 + 44 * 2 },
            { tag: "open, one left", opened: true, hide: ["first", "second"], height: 63 + 44 },
            { tag: "open, all hidden", opened: true, hide: ["first", "second", "third"], height: 73 },
            { tag: "closed, all hidden", opened: false, hide: ["first", "second", "third"], height: 33 }
        ]
    }

    function test_heights(data) {
        var menu = make(data.opened)
        for (var i = 0; i < data.hide.length; ++i)
            menu[data.hide[i]].visible = false
        settlesAt(menu, data.height)
        compare(menu.width, 348)
    }

    function test_animatedOpening() {
        var menu = make(false)
        settlesAt(menu, 33)
        var started = Date.now()
        menu.opened = true
        wait(60)
        verify(menu.height > 33 && menu.height < 195, "in between: " + menu.height)
        settlesAt(menu, 195)
        verify(Date.now() - started >= 190)
        // Hiding an entry of an open menu shrinks it by the entry and its spacing, the last one by
        // the entry alone.
        menu.third.visible = false
        settlesAt(menu, 151)
        menu.second.visible = false
        settlesAt(menu, 107)
        menu.first.visible = false
        settlesAt(menu, 73)
    }

    function test_titleBar() {
        var menu = make(false)
        settlesAt(menu, 33)
        mouseClick(menu, 100, 15)
        compare(menu.opened, true)
        settlesAt(menu, 195)
        mouseClick(menu, 100, 15)
        compare(menu.opened, false)
        settlesAt(menu, 33)
        // Switched off: clicks do nothing, the bar keeps its colour under the pointer; code still
        // opens and closes it.
        menu.collapsingEnabled = false
        mouseMove(menu, 100, 15)
        wait(50)
        compare(findChild(menu, "gumb").color, Colors.settingsTopMenuCOlor)
        mouseClick(menu, 100, 15)
        compare(menu.opened, false)
        menu.opened = true
        settlesAt(menu, 195)
        menu.collapsingEnabled = true
        mouseMove(menu, 100, 15)
        tryCompare(findChild(menu, "gumb"), "color", Colors.settingsTopMenuHoveredCOlor, 2000)
    }

    function test_entryClicks() {
        var menu = make(true)
        settlesAt(menu, 195)
        var clicked = createTemporaryObject(spyComponent, testCase, { "target": menu.second })
        menu.second.randID = "abc"
        mouseClick(menu.second)
        compare(clicked.count, 1)
        compare(deselectSpy.count, 1)
        compare(deselectSpy.signalArguments[0][0], "abc")
        // An entry does not highlight itself.
        compare(menu.second.isActive, false)
        menu.second.randID = ""
        mouseClick(menu.second)
        compare(clicked.count, 2)
        compare(deselectSpy.signalArguments[1][0], "")
        // Disabled: nothing.
        menu.second.enabled = false
        mouseClick(menu.second)
        compare(clicked.count, 2)
        compare(deselectSpy.count, 2)
    }

    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    function iconOf(entry) {
        for (var i = 0; i < entry.children.length; ++i) {
            var source = String(entry.children[i].source || "")
            if (source.indexOf("image://icons/") === 0)
                return source
        }
        return ""
    }

    function test_looks_data() { return [ { tag: "dark" }, { tag: "light" } ] }

    function test_looks(data) {
        var saved = KtThemes.selectedKey()
        verify(KtThemes.selectKey(data.tag))
        var menu = make(true)
        settlesAt(menu, 195)
        menu.first.isActive = true
        compare(iconOf(menu.first), "image://icons/candle2#" + Colors.black)
        compare(iconOf(menu.second), "image://icons/coin#" + Colors.menuTextWhite)
        // The icon source carries the colour's text form after the name's "#".
        verify(iconOf(menu.second).indexOf("coin##") > 0)
        mouseMove(menu.second, menu.second.width / 2, menu.second.height / 2)
        wait(100)
        verify(quickFrames.next(menu))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("menu-" + data.tag))
        // The active entry's background and the hover marker at the right edge.
        var activeAt = menu.first.mapToItem(testCase, 150, 17)
        verify(Qt.colorEqual(image.pixel(activeAt.x, activeAt.y), Colors.menuMouseHover))
        var markerAt = menu.second.mapToItem(testCase, menu.second.width - 2, menu.second.height / 2)
        verify(Qt.colorEqual(image.pixel(markerAt.x, markerAt.y), Colors.menuMouseHover))
        KtThemes.selectKey(saved !== "" ? saved : "dark")
    }
}
