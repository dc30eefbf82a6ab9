import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "../DrepsTesting.js" as DT

// The DRep list inside the real root window over the backend's DReps (QuickSetupRoot.cpp): the search
// and the "Active" filter together, a visit starting from an empty search, the sort by power both
// ways, the status icons' colours, and screenshots in both themes (../DrepsTesting.js). The first
// visit is in tst_emulated_dreps.qml, over the device emulator.
TestCase {
    id: testCase
    name: "DReps"
    when: windowShown

    property var screens: null

    Component { id: mainComponent; Main {} }

    function screen() { return DT.screen(screens) }
    function part(name) { return DT.part(screens, name) }
    function proxy() { return part("filteredStakePools") }

    SignalSpy { id: layoutSpy; signalName: "layoutChanged" }
    function rowOf(name) { return DT.rowOf(screens, name) }
    function visit() { DT.visit(testCase, screens) }

    function names() { return DT.names(screens) }
    function shownNames() { return DT.shownNames(screens) }

    function expectNames(list) {
        tryVerify(function () { return JSON.stringify(names()) === JSON.stringify(list) }, 5000,
                  "rows " + JSON.stringify(names()))
        compare(names(), list)
    }

    function search(text) {
        part("drepSearch").value = text
        // The field's debounced answer.
        wait(400)
    }

    // The "Active" box of the Status menu, switched as a click does.
    function setActive(on) {
        if (screen().filter_showAttive !== on)
            screen().filter_showAttive = on
        compare(screen().filter_showAttive, on)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        DT.selectCardano(testCase)
        Globals.switchView("stakedRepsList")
        tryVerify(function () { return screen().visible })
        tryVerify(function () { return shownNames().length === 4 }, 10000)
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        KtThemes.selectKey("dark")
        UT.dismissPopups(testCase)
        visit()
        setActive(true)
        screen().sortBy = "null"
        screen().sortAsc = false
        screen().sortRole = Globals.selectedCurencydRepsData.roleForName("givenName")
    }

    function test_search_data() {
        return [
            { tag: "delta active", query: "delta", active: true, names: ["Delta", "DELTA GROUP"] },
            { tag: "delta all", query: "delta", active: false, names: ["Delta", "DELTA GROUP"] },
            // "alpha" is in Omega's identifier, who is inactive.
            { tag: "alternatives active", query: "alpha|beta", active: true, names: ["beta builders"] },
            { tag: "alternatives all", query: "alpha|beta", active: false, names: ["beta builders", "Omega"] },
            { tag: "0x removed active", query: "0xab12", active: true, names: ["Delta"] },
            { tag: "0x removed all", query: "0xab12", active: false, names: ["Gamma", "Delta"] },
            { tag: "identifier in capitals", query: "DREP1KK", active: true, names: ["beta builders"] },
            { tag: "bad expression active", query: "(delta", active: true, names: [] },
            { tag: "bad expression all", query: "(delta", active: false, names: [] },
            { tag: "nothing all", query: "", active: false,
              names: ["beta builders", "Omega", "Gamma", "Delta", "DELTA GROUP", ""] },
        ]
    }

    // The list after the search, the same after "Active" changes under it (the field's text is kept),
    // and the rows the view draws.
    function test_search(data) {
        setActive(!data.active)
        search(data.query)
        setActive(data.active)
        expectNames(data.names)
        compare(part("drepSearch").value, data.query)
        tryVerify(function () { return JSON.stringify(shownNames()) === JSON.stringify(data.names) }, 5000,
                  "rows drawn " + JSON.stringify(shownNames()))
    }

    // Becoming visible starts from an empty search: the field empties itself.
    function test_visitEmptiesSearch() {
        search("delta")
        expectNames(["Delta", "DELTA GROUP"])
        visit()
        compare(part("drepSearch").value, "")
        expectNames(["beta builders", "Delta", "DELTA GROUP", ""])
    }

    // A header click as a user makes it (the title is the header's click area); it sorts once.
    function clickHeader(header) {
        layoutSpy.target = proxy()
        layoutSpy.clear()
        mouseClick(header, 5, 5)
        compare(layoutSpy.count, 1, "sorts of one click on " + header.objectName)
    }

    function test_sortPower() {
        var header = part("fromItem")
        clickHeader(header)
        compare(screen().sortBy, "power")
        verify(header.active && header.asc && screen().sortAsc)
        expectNames(["beta builders", "Delta", "", "DELTA GROUP"])
        tryVerify(function () { return JSON.stringify(shownNames()) === JSON.stringify(names()) }, 5000,
                  "rows drawn " + JSON.stringify(shownNames()))
        clickHeader(header)
        verify(header.active && !header.asc && !screen().sortAsc)
        expectNames(["DELTA GROUP", "", "Delta", "beta builders"])
        // Another header flips the one direction and keeps its own arrow.
        clickHeader(part("typeItem"))
        verify(part("typeItem").active && !header.active)
        verify(screen().sortAsc && part("typeItem").asc)
        compare(proxy().dataFromRow(0, "id"), "drep1ab12qqq")
        header.asc = false
        part("typeItem").asc = false
    }

    // The pixels of the window's picture within the icon's square that are clearly green and clearly
    // red (the icon drawn at its opacity over the row's grey fill).
    function iconColours(row, icon) {
        var image = grabImage(screens.window.contentItem)
        var at = icon.mapToItem(screens.window.contentItem, 0, 0)
        var found = { "green": 0, "red": 0 }
        for (var x = Math.floor(at.x); x < at.x + icon.width; ++x) {
            for (var y = Math.floor(at.y); y < at.y + icon.height; ++y) {
                var p = image.pixel(x, y)
                if (p.g > p.r + 0.15 && p.g > p.b + 0.1)
                    ++found.green
                if (p.r > p.g + 0.15 && p.r > p.b + 0.15)
                    ++found.red
            }
        }
        return found
    }

    function test_icons_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    // Green "yes" for an active DRep, red "no" for an inactive one, in each theme.
    function test_icons(data) {
        verify(KtThemes.selectKey(data.theme))
        setActive(false)
        mouseMove(screens.window.contentItem, 5, 5)
        tryVerify(function () { return rowOf("Omega") !== null && rowOf("Delta") !== null }, 5000)
        var cases = [{ name: "Delta", active: true }, { name: "Omega", active: false }]
        for (var i = 0; i < cases.length; ++i) {
            var row = rowOf(cases[i].name)
            var icon = UT.find(row, function (c) { return c.objectName === "activeIcon" })
            tryCompare(icon, "status", Image.Ready, 5000)
            var found = null
            tryVerify(function () {
                found = iconColours(row, icon)
                return (cases[i].active ? found.green : found.red) > 15
            }, 5000, cases[i].name + " icon in its colour: " + JSON.stringify(found))
            compare(cases[i].active ? found.red : found.green, 0, cases[i].name + " icon without the other colour")
        }
    }

    function test_screenshots_data() {
        return [ { tag: "dark", theme: "dark" }, { tag: "light", theme: "light" } ]
    }

    function test_screenshots(data) {
        verify(KtThemes.selectKey(data.theme))
        setActive(false)
        UT.shot(testCase, screens.window, "dreps-all-" + data.theme)
        search("delta")
        part("statusesEnabled").buttonClicked()
        var menu = UT.find(part("statusesEnabled"), function (c) { return c.objectName === "moreMenu" })
        tryCompare(menu, "opened", true, 5000)
        UT.shot(testCase, screens.window, "dreps-search-status-" + data.theme)
        part("statusesEnabled").closeMenu()
        tryCompare(menu, "visible", false, 5000)
    }
}
