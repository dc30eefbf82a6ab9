import QtQuick
import QtTest
import com.halvern.kettara

// The image menu and the sort menu: where their panels open (below, above, kept inside the window,
// aligned left or right), an opener that does not reopen what its press closed, the signals, the
// entries, and colours that follow a theme switch.
TestCase {
    id: testCase
    name: "Menus"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    property var savedWindow: null
    property string savedTheme: ""

    function initTestCase() {
        AppSettings.loadTheme()
        savedWindow = Globals.mainWindow
        savedTheme = KtThemes.selectedKey()
    }

    function init() {
        failOnWarning(/.*/)
        Globals.mainWindow = { height: 500, contentItem: testCase }
    }

    function cleanup() {
        Globals.mainWindow = savedWindow
        KtThemes.selectKey(savedTheme !== "" ? savedTheme : "dark")
        mouseMove(testCase, 499, 499)
        wait(150)
    }

    Component {
        id: imageMenuComponent
        KtMenuImage {
            id: menu
            x: 200
            y: 200
            opensUp: false
            backColor: "#303030"
            property alias first: first
            Rectangle { id: first; width: 120; height: 30; color: "#505050" }
            Rectangle { width: 90; height: 40; color: "#606060" }
        }
    }

    Component {
        id: sortMenuComponent
        KtSortMenu {
            id: sort
            x: 200
            y: 200
            btnText: "Sort by"
            property alias byName: byName
            property alias byValue: byValue
            KtSortMenuItem { id: byName; title: "Name"; width: 152; active: true }
            KtSortMenuItem { id: byValue; title: "Value"; asc: false }
        }
    }

    function popupOf(menu) {
        for (var i = 0; i < menu.data.length; ++i) {
            if (menu.data[i].opened !== undefined)
                return menu.data[i]
            // The image menu's panel, made as the menu first opens.
            var made = menu.data[i].item
            for (var k = 0; made && k < made.data.length; ++k)
                if (made.data[k].opened !== undefined)
                    return made.data[k]
        }
        var back = menu.children[0]
        for (var j = 0; j < back.data.length; ++j)
            if (back.data[j].opened !== undefined)
                return back.data[j]
        return null
    }

    // Panel 70 + 10 high. Fits: top 9 below the icon. Not: bottom 6 above the icon, unless that
    // leaves the window: then the top is at the window's top.
    function test_imageMenuPlacement_data() {
        return [
            { tag: "fits below", iconY: 200, curPos: 210, popupY: 5, panelTop: 220 + 9 },
            { tag: "no room below", iconY: 420, curPos: 430, popupY: -80 - 20 - 10, panelTop: 420 - 6 - 80 },
            { tag: "no room either side", iconY: 30, curPos: 450, popupY: -30 - 24, panelTop: 0 },
        ]
    }

    function test_imageMenuPlacement(data) {
        var menu = createTemporaryObject(imageMenuComponent, testCase, { y: data.iconY })
        menu.curPos = data.curPos
        menu.open(999, 999)
        var popup = popupOf(menu)
        tryVerify(function() { return popup.opened })
        compare(popup.height, 80)
        compare(popup.width, 120)
        compare(popup.y, data.popupY)
        var panel = popup.contentItem.children[0]
        verify(quickFrames.next(testCase))
        compare(panel.mapToItem(testCase, 0, 0).y, data.panelTop)
        compare(panel.mapToItem(testCase, 0, 0).x, 200)
        menu.closeMenu()
        tryVerify(function() { return !popup.visible })
    }

    function test_imageMenuOpensLeft() {
        var menu = createTemporaryObject(imageMenuComponent, testCase, { opensLeft: true })
        menu.open(0, 0)
        var popup = popupOf(menu)
        tryVerify(function() { return popup.opened })
        compare(popup.x, 20 - 120)
        var panel = popup.contentItem.children[0]
        compare(panel.mapToItem(testCase, 0, 0).x + panel.width, menu.x + menu.width)
        menu.closeMenu()
    }

    // A click opens it and gives the icon the hover colour; a click on the icon while open closes it
    // and does not open it again; 100 ms later the icon is white and clickable again.
    function test_imageMenuOpener() {
        var menu = createTemporaryObject(imageMenuComponent, testCase)
        // The panel is made at the first opening, its entries kept out of the scene until then.
        compare(popupOf(menu), null)
        verify(menu.first.parent.parent === null)
        verify(!menu.first.visible)
        compare(menu.source.toString(), "image://icons/pikice#" + Colors.white)
        mouseMove(menu, 10, 10)
        mouseClick(menu, 10, 10)
        var popup = popupOf(menu)
        verify(popup !== null)
        tryVerify(function() { return popup.opened })
        compare(menu.first.parent.parent, popup.contentItem.children[0])
        verify(menu.first.visible)
        compare(menu.iconColor, Colors.menuMouseHover)
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("image-menu-open"))
        // On the icon, above the popup's own area (which starts 5 pixels down).
        mouseClick(menu, 10, 2)
        tryVerify(function() { return !popup.visible })
        wait(50)
        verify(!popup.visible, "not opened again")
        wait(150)
        compare(menu.iconColor, Colors.white)
        mouseClick(menu, 10, 10)
        tryVerify(function() { return popup.opened })
        menu.closeMenu()
        compare(menu.iconColor, Colors.white)
    }

    // After the menu set its colours, a theme switch still reaches them.
    function test_imageMenuFollowsTheTheme() {
        var menu = createTemporaryObject(imageMenuComponent, testCase)
        menu.open(0, 0)
        var popup = popupOf(menu)
        tryVerify(function() { return popup.opened })
        menu.closeMenu()
        wait(150)
        KtThemes.selectKey("dark")
        var darkWhite = String(Colors.white)
        compare(darkWhite, "#ffffff")
        verify(KtThemes.selectKey("light"))
        verify(!Qt.colorEqual(Colors.white, darkWhite))
        compare(menu.iconColor, Colors.white)
        compare(menu.source.toString(), "image://icons/pikice#" + Colors.white)
    }

    function test_imageMenuEmptyIcon() {
        var menu = createTemporaryObject(imageMenuComponent, testCase, { icon: "" })
        compare(menu.source.toString(), "")
        // The area reaches 10 pixels beyond the icon.
        mouseMove(testCase, menu.x - 8, menu.y + 10)
        mouseClick(testCase, menu.x - 8, menu.y + 10)
        var popup = popupOf(menu)
        verify(popup !== null)
        tryVerify(function() { return popup.opened })
        menu.closeMenu()
    }

    // Fits: 2 below the button. Not (or opensUp): the panel H + 10 above the button's top, its top
    // kept inside the window.
    function test_sortMenuPlacement_data() {
        return [
            { tag: "fits below", y: 200, curPos: 210, opensUp: false, window: true, upward: false, popupY: 33 + 2 },
            { tag: "no room below", y: 420, curPos: 430, opensUp: false, window: true, upward: true, popupY: -(80 + 10) },
            { tag: "opens up", y: 200, curPos: 210, opensUp: true, window: true, upward: true, popupY: -(80 + 10) },
            { tag: "top kept inside", y: 60, curPos: 480, opensUp: false, window: true, upward: true, popupY: -60 },
            { tag: "no window", y: 200, curPos: 0, opensUp: false, window: false, upward: true, popupY: -(80 + 10) },
        ]
    }

    function test_sortMenuPlacement(data) {
        if (!data.window)
            Globals.mainWindow = null
        var menu = createTemporaryObject(sortMenuComponent, testCase, { y: data.y, opensUp: data.opensUp })
        var popup = popupOf(menu)
        menu.curPos = data.curPos
        menu.open(0, 0)
        tryVerify(function() { return popup.opened })
        // Two entries of 20 with a spacing of 10, plus 30.
        tryCompare(popup, "height", 80)
        compare(menu._opensUpUsed, data.upward)
        tryCompare(popup, "y", data.popupY)
        if (data.window) {
            var top = popup.contentItem.children[0].mapToItem(testCase, 0, 0).y
            verify(top >= 0)
            if (data.upward && data.popupY === -90)
                verify(top + 80 <= menu.y, "not over the button")
        }
        menu.closeMenu()
        tryVerify(function() { return !popup.visible })
    }

    SignalSpy { id: openedSpy; signalName: "menuOpened" }
    SignalSpy { id: closedSpy; signalName: "menuClosed" }

    function test_sortMenuSignalsAndOpener() {
        var menu = createTemporaryObject(sortMenuComponent, testCase)
        var popup = popupOf(menu)
        openedSpy.target = menu
        closedSpy.target = menu
        openedSpy.clear()
        closedSpy.clear()
        menu.open(1, 2)
        tryVerify(function() { return popup.opened })
        compare(openedSpy.count, 2)
        menu.closeMenu()
        tryVerify(function() { return !popup.visible })
        compare(closedSpy.count, 1)
        wait(150)
        openedSpy.clear()
        mouseMove(menu, 20, 10)
        mouseClick(menu, 20, 10)
        tryVerify(function() { return popup.opened })
        compare(openedSpy.count, 1)
        verify(menu.selected)
        compare(menu.color, menu.backColorHover)
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("sort-menu-open"))
        // The press that closes the panel does not open it again.
        mouseClick(menu, 20, 10)
        tryVerify(function() { return !popup.visible })
        wait(50)
        verify(!popup.visible)
        verify(!menu.selected)
        wait(150)
        mouseMove(testCase, 499, 499)
        tryCompare(menu, "color", menu.buttonBgColor)
    }

    function test_sortMenuOpensLeftAndEmpty() {
        var menu = createTemporaryObject(sortMenuComponent, testCase, { opensLeft: true })
        var popup = popupOf(menu)
        menu.open(0, 0)
        tryVerify(function() { return popup.opened })
        compare(popup.x, menu.width - 152)
        compare(popup.width, 152)
        menu.closeMenu()
        var empty = Qt.createQmlObject("import com.halvern.kettara\nKtSortMenu { showBorder: true }", testCase)
        var emptyPopup = popupOf(empty)
        compare(emptyPopup.height, 30)
        compare(emptyPopup.width, 2)
        empty.destroy()
    }

    function test_sortMenuFollowsTheTheme() {
        KtThemes.selectKey("dark")
        var menu = createTemporaryObject(sortMenuComponent, testCase, { iconColor: "#ff0000" })
        var popup = popupOf(menu)
        menu.open(0, 0)
        tryVerify(function() { return popup.opened })
        compare(menu.iconColor, Colors.white)
        menu.closeMenu()
        var darkWhite = String(Colors.white)
        verify(KtThemes.selectKey("light"))
        verify(!Qt.colorEqual(Colors.white, darkWhite))
        compare(menu.iconColor, Colors.white)
        compare(menu.buttonBgColor, Colors.button)
    }

    SignalSpy { id: itemClickSpy; signalName: "clicked" }

    function test_sortMenuItems() {
        var menu = createTemporaryObject(sortMenuComponent, testCase)
        var item = menu.byName
        var arrow = function(i) { return i.children[1].children[2] }
        var title = function(i) { return i.children[1].children[0] }
        menu.open(0, 0)
        var popup = popupOf(menu)
        tryVerify(function() { return popup.opened })
        verify(quickFrames.next(testCase))
        compare(item.width, 152)
        compare(menu.byValue.width, 152)
        compare(item.height, 20)
        verify(arrow(item).visible)
        compare(arrow(item).source.toString(), "image://icons/down#" + Colors.menuMouseHover)
        item.asc = false
        compare(arrow(item).source.toString(), "image://icons/up#" + Colors.menuMouseHover)
        verify(!arrow(menu.byValue).visible)
        compare(title(item).color, Colors.listViewText)
        item.btnDisabled = true
        compare(title(item).color, Colors.whiteDisabled)
        itemClickSpy.target = item
        itemClickSpy.clear()
        // The pointer rests on the entry (its hover fill shows) before the click, so a panel
        // still settling cannot take the click elsewhere.
        var p
        tryVerify(function() {
            p = item.mapToItem(testCase, 50, 10)
            mouseMove(testCase, p.x, p.y)
            return item.children[0].visible
        })
        mouseClick(testCase, p.x, p.y)
        compare(itemClickSpy.count, 1, "a disabled entry still reports clicks")
        var q = menu.byValue.mapToItem(testCase, 50, 10)
        mouseMove(testCase, q.x, q.y)
        tryCompare(title(menu.byValue), "color", Colors.white)
        menu.closeMenu()
        itemClickSpy.target = null
    }
}
