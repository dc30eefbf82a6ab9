import QtQuick
import QtTest
import com.halvern.kettara

// The side menu's entry: active state from the view on show and from other entries' deselection,
// its identifier, the tooltip rule, the animated icon and the colours it comes back to.
TestCase {
    id: testCase
    name: "MenuItem"
    width: 700
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: Colors.bg
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Globals.activeView = ""
        mouseMove(testCase, 399, 299)
    }

    Component {
        id: columnComponent
        Column {
            x: 50
            y: 20
            width: 200
            property alias portfolio: portfolio
            property alias settings: settings
            property alias plain: plain
            MenuItem { id: portfolio; title: "Portfolio"; icon: "star"; uid: "portfolio" }
            MenuItem { id: settings; title: "Settings"; icon: "unlock"; uid: "settings" }
            MenuItem { id: plain; title: "Help"; icon: "info" }
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function ikona(m) {
        for (var i = 0; i < m.children.length; ++i)
            if (m.children[i].sourceSize !== undefined && m.children[i].source !== undefined)
                return m.children[i]
        return null
    }
    function highlight(m) { return m.children[0] }
    function tooltip(m) {
        for (var i = 0; i < m.data.length; ++i)
            if (m.data[i].showCondition !== undefined)
                return m.data[i]
        return null
    }

    function test_activeView() {
        var col = createTemporaryObject(columnComponent, testCase)
        col.plain.isActive = true
        Globals.activeView = "portfolio"
        verify(col.portfolio.isActive)
        verify(!col.settings.isActive)
        verify(!col.plain.isActive, "an entry without uid goes dark")
        compare(ikona(col.portfolio).source.toString(), "image://icons/star#" + Colors.activeMenuColor)
        compare(ikona(col.settings).source.toString(), "image://icons/unlock#" + Colors.menuTextWhite)
        verify(highlight(col.portfolio).visible)
        compare(highlight(col.portfolio).x, -40)
        compare(highlight(col.portfolio).width, 250)
        Globals.activeView = "settings"
        verify(!col.portfolio.isActive)
        verify(col.settings.isActive)
        compare(col.portfolio.height, 51)
        compare(col.portfolio.width, 200)
    }

    function test_deselect_data() {
        return [
            { tag: "own id", own: true, view: "", stays: true },
            { tag: "another id", own: false, view: "", stays: false },
            { tag: "another id, own view", own: false, view: "portfolio", stays: true },
        ]
    }

    function test_deselect(data) {
        var col = createTemporaryObject(columnComponent, testCase)
        Globals.activeView = data.view
        col.portfolio.isActive = true
        Globals.deselectMenuItems(data.own ? col.portfolio.randID : col.settings.randID)
        compare(col.portfolio.isActive, data.stays)
    }

    function test_randomIds() {
        var col = createTemporaryObject(columnComponent, testCase)
        var ids = [col.portfolio.randID, col.settings.randID, col.plain.randID]
        for (var i = 0; i < ids.length; ++i)
            verify(/^[A-Za-z0-9]{15}$/.test(ids[i]), ids[i])
        verify(ids[0] !== ids[1] && ids[1] !== ids[2])
        var seen = {}
        for (var k = 0; k < 200; ++k) {
            var id = col.plain.randomId(40)
            compare(id.length, 40)
            for (var c = 0; c < id.length; ++c)
                seen[id[c]] = true
        }
        compare(Object.keys(seen).length, 62)
    }

    // The tooltip shows on hover when the title is hidden or cut, or when forced with a text.
    function test_tooltip_data() {
        return [
            { tag: "icons only", showText: true, title: "Help", force: false, tip: undefined, enabled: true, hidden: true, shown: true },
            { tag: "title fits", showText: true, title: "Help", force: false, tip: undefined, enabled: true, hidden: false, shown: false },
            { tag: "title cut", showText: true, title: "Help and support pages", force: false, tip: undefined, enabled: true, hidden: false, shown: true },
            { tag: "forced", showText: true, title: "Network", force: true, tip: "Solana: no connection", enabled: true, hidden: false, shown: true },
            { tag: "forced, empty", showText: true, title: "Network", force: true, tip: "", enabled: true, hidden: false, shown: false },
            { tag: "disabled", showText: false, title: "Help", force: false, tip: undefined, enabled: false, hidden: true, shown: false },
        ]
    }

    function test_tooltip(data) {
        var col = createTemporaryObject(columnComponent, testCase)
        var m = col.plain
        m.title = data.title
        m.showText = !data.hidden
        m.forceTooltipShow = data.force
        if (data.tip !== undefined)
            m.toolTip = data.tip
        m.enabled = data.enabled
        clickSpy.target = m
        clickSpy.clear()
        var p = m.mapToItem(testCase, 10, m.height / 2)
        mouseMove(testCase, p.x - 1, p.y)
        mouseMove(testCase, p.x, p.y)
        if (data.enabled)
            tryVerify(function() { return m.children[4].containsMouse })
        wait(50)
        compare(tooltip(m).visible, data.shown)
        if (data.shown)
            compare(tooltip(m).context, data.tip !== undefined ? data.tip : data.title)
        mouseClick(testCase, p.x, p.y)
        compare(clickSpy.count, data.enabled ? 1 : 0)
        clickSpy.target = null
    }

    function test_clickAndMarker() {
        var col = createTemporaryObject(columnComponent, testCase)
        var m = col.plain
        clickSpy.target = m
        clickSpy.clear()
        // The area reaches 5 pixels beyond the entry.
        var p = m.mapToItem(testCase, m.width + 3, m.height / 2)
        mouseMove(testCase, p.x, p.y)
        mouseClick(testCase, p.x, p.y)
        compare(clickSpy.count, 1)
        verify(!m.isActive)
        var marker = m.children[m.children.length - 2]
        compare(marker.width, 3)
        compare(marker.color, Colors.menuMouseHover)
        m.hoverVisible = false
        verify(!marker.visible)
        clickSpy.target = null
    }

    // After an animation the icon is bound again: a later colour change reaches it.
    function test_colourAfterAnimation() {
        var col = createTemporaryObject(columnComponent, testCase)
        var m = col.plain
        m.icon = "wifi4"
        m.animatedIcons = ["wifi1", "wifi2", "wifi3", "wifi4"]
        var frames = {}
        ikona(m).sourceChanged.connect(function() { frames[ikona(m).source.toString()] = true })
        m.animated = true
        tryVerify(function() { return frames["image://icons/wifi2#" + m.textColor] === true }, 2000)
        m.animated = false
        // It finishes its cycle, then shows the resting icon bound to the colour.
        tryVerify(function() { return ikona(m).source.toString() === "image://icons/wifi4#" + m.textColor }, 2000)
        wait(1300)
        m.textColor = "#ff0000"
        compare(ikona(m).source.toString(), "image://icons/wifi4##ff0000")
        m.isActive = true
        compare(ikona(m).source.toString(), "image://icons/wifi4#" + Colors.activeMenuColor)
        verify(Object.keys(frames).length >= 3, JSON.stringify(frames))
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("menu-items"))
    }

    function test_noFramesNoAnimation() {
        var col = createTemporaryObject(columnComponent, testCase)
        var m = col.plain
        var before = ikona(m).source.toString()
        m.animated = true
        wait(400)
        compare(ikona(m).source.toString(), before)
        m.animated = false
        m.textColor = "#00ff00"
        compare(ikona(m).source.toString(), "image://icons/info##00ff00")
    }

    function test_screenshot() {
        var col = createTemporaryObject(columnComponent, testCase)
        col.portfolio.showText = true
        col.settings.showText = true
        col.plain.showText = true
        Globals.activeView = "portfolio"
        verify(quickFrames.next(testCase))
        wait(100)
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("side-menu"))
        // The highlight spans from 40 pixels left of the entry.
        var p = col.portfolio.mapToItem(testCase, -35, 25)
        verify(Qt.colorEqual(image.pixel(p.x, p.y), Colors.menuMouseHover))
        var q = col.settings.mapToItem(testCase, -35, 25)
        verify(!Qt.colorEqual(image.pixel(q.x, q.y), Colors.menuMouseHover))
    }
}
