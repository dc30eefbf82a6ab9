import QtQuick
import QtQuick.Controls
import QtTest
import com.halvern.kettara

// The module's scroll bars and scroll view (shown exactly while the content outgrows the view, the
// room they take, the keys, back to the top, mirrored, the shortest handle) and the style KtStyle
// (its qmldir, its bar and view, Basic for every other control).
TestCase {
    id: testCase
    name: "Scroll"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Colors.bg
    }

    Component {
        id: listComponent
        ListView {
            id: list
            property int rows: 5
            x: 20
            y: 20
            width: 200
            height: 100
            model: rows
            delegate: Rectangle { width: list.width; height: 20; color: index % 2 ? "#505050" : "#707070" }
            ScrollBar.vertical: KtScrollBar {}
        }
    }

    Component {
        id: viewComponent
        KtScrollView {
            id: view
            property alias column: column
            x: 260
            y: 20
            width: 300
            height: 200
            contentHeight: column.height
            Column {
                id: column
                width: view.contentWidth
                height: 200
                Rectangle { width: parent.width; height: parent.height; color: "#405080" }
            }
        }
    }

    function test_listBarShowsOnlyForTallerContent_data() {
        return [
            { tag: "shorter", rows: 3, shown: false },
            { tag: "exactly as tall", rows: 5, shown: false },
            { tag: "taller", rows: 6, shown: true },
        ]
    }

    function test_listBarShowsOnlyForTallerContent(data) {
        var list = createTemporaryObject(listComponent, testCase, { rows: data.rows })
        var bar = list.ScrollBar.vertical
        compare(bar.policy, data.shown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
        compare(bar.visible, data.shown)
        // Along the right edge over the full height, 5 wide, always drawn as active.
        compare(bar.width, 5)
        compare(bar.x, list.width - 5)
        compare(bar.y, 0)
        compare(bar.height, list.height)
        verify(bar.active)
        compare(bar.opacity, 0.8)
    }

    function test_listBarFollowsTheContent() {
        var list = createTemporaryObject(listComponent, testCase, { rows: 5 })
        var bar = list.ScrollBar.vertical
        verify(!bar.visible)
        list.rows = 9
        verify(bar.visible)
        list.rows = 4
        verify(!bar.visible)
        list.rows = 500
        verify(bar.visible)
        // The handle never shorter than 4 % of the bar.
        verify(bar.size < 0.04)
        compare(bar.visualSize, 0.04)
        verify(bar.contentItem.height >= 0.04 * (bar.height - bar.topPadding - bar.bottomPadding) - 0.01)
    }

    function test_viewRoomForTheBar_data() {
        return [
            { tag: "taller content", contentHeight: 500, shown: true, narrower: 20 },
            { tag: "content exactly as tall", contentHeight: 200, shown: false, narrower: 0 },
        ]
    }

    function test_viewRoomForTheBar(data) {
        var view = createTemporaryObject(viewComponent, testCase)
        view.column.height = data.contentHeight
        var bar = view.ScrollBar.vertical
        compare(view.scrollBarOffset, 20)
        compare(bar.visible, data.shown)
        compare(view.contentWidth, view.availableWidth - data.narrower)
        compare(view.column.width, view.contentWidth)
        if (data.shown) {
            // On the desktop the bar stays at the right edge, 5 wide, over the full height.
            compare(bar.x, view.width - 5)
            compare(bar.width, 5)
            compare(bar.height, view.height)
        }
        verify(!view.ScrollBar.horizontal.visible)
    }

    function test_horizontalBarOnlyForWiderContent() {
        var view = createTemporaryObject(viewComponent, testCase)
        var horizontal = view.ScrollBar.horizontal
        verify(!horizontal.visible)
        verify(!horizontal.active)
        view.contentWidth = 450
        verify(horizontal.visible)
        compare(horizontal.height, 5)
        compare(horizontal.y, view.height - 5)
        compare(horizontal.width, view.width)
    }

    function test_hidingAndShowingGoesBackToTheTop() {
        var view = createTemporaryObject(viewComponent, testCase)
        view.column.height = 800
        var bar = view.ScrollBar.vertical
        bar.position = 0.5
        compare(view.contentItem.contentY, 400)
        view.visible = false
        compare(bar.position, 0)
        bar.position = 0.3
        view.visible = true
        compare(bar.position, 0)
        compare(view.contentItem.contentY, 0)
    }

    function test_arrowKeysStep() {
        var view = createTemporaryObject(viewComponent, testCase)
        view.column.height = 800
        var bar = view.ScrollBar.vertical
        view.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(bar.position, 0.1)
        keyClick(Qt.Key_Down)
        compare(bar.position, 0.2)
        keyClick(Qt.Key_Up)
        compare(bar.position, 0.1)
    }

    function test_mirroredKeepsTheBarRight() {
        var view = createTemporaryObject(viewComponent, testCase)
        view.LayoutMirroring.enabled = true
        view.column.height = 800
        verify(view.mirrored)
        var bar = view.ScrollBar.vertical
        compare(bar.x, view.width - 5)
    }

    // What Basic would not give: a plain ScrollBar is the style's.
    Component {
        id: styledBar
        ScrollBar {
            x: 40
            y: 150
            width: 5
            height: 100
            orientation: Qt.Vertical
            policy: ScrollBar.AlwaysOn
            size: 0.01
        }
    }

    function near(colour, expected, tolerance) {
        var a = Qt.color(colour)
        var b = Qt.color(expected)
        var step = (tolerance || 1.5) / 255
        return Math.abs(a.r - b.r) < step && Math.abs(a.g - b.g) < step && Math.abs(a.b - b.b) < step
    }

    function over(top, alpha, bottom) {
        var t = Qt.color(top)
        var b = Qt.color(bottom)
        return Qt.rgba(t.r * alpha + b.r * (1 - alpha), t.g * alpha + b.g * (1 - alpha), t.b * alpha + b.b * (1 - alpha), 1)
    }

    function test_styleScrollBar() {
        var bar = createTemporaryObject(styledBar, testCase)
        compare(bar.minimumSize, 0.05)
        compare(bar.padding, 0)
        verify(bar.visible)
        compare(bar.contentItem.opacity, 0.75)
        verify(bar.contentItem.height >= 5, "handle " + bar.contentItem.height)
        verify(quickFrames.next(bar))
        var image = grabImage(backdrop)
        var expected = over(Colors.scrollBar, 0.75, Colors.scrollBarBGColor)
        verify(near(image.pixel(42, 152), expected, 3), "handle " + image.pixel(42, 152) + " " + expected)
        bar.policy = ScrollBar.AlwaysOff
        verify(!bar.visible)
    }

    Component {
        id: styledView
        ScrollView {
            x: 300
            y: 250
            width: 100
            height: 50
            contentWidth: 200
            contentHeight: 200
        }
    }

    function test_styleScrollViewAndBasicControls() {
        var view = createTemporaryObject(styledView, testCase)
        compare(view.scrollBarOffset, 5)
        // The bars sit just outside the view.
        var vertical = view.ScrollBar.vertical
        var horizontal = view.ScrollBar.horizontal
        verify(vertical.visible && horizontal.visible)
        compare(vertical.x, view.width + 5)
        compare(horizontal.y, view.height + 5)
        verify(!view.clip)
        view.contentHeight = 50
        verify(!vertical.visible)
        // Every other control comes from Basic.
        var button = createTemporaryQmlObject("import QtQuick.Controls; Button { text: \"OK\" }", testCase)
        verify(button.background !== null)
        verify(button.implicitWidth > 0)
        var qmldir = ktTest.readText("qrc:/com/halvern/kettara/gui/Common/Styles/KtStyle/qmldir")
        var types = qmldir.split("\n").filter(function(line) { return /\.qml$/.test(line) })
        compare(types.sort(), ["ScrollBar 1.0 ScrollBar.qml", "ScrollView 1.0 ScrollView.qml"])
        verify(/^module KtStyle$/m.test(qmldir))
    }

    function looksOf(theme) {
        KtThemes.selectKey(theme)
        var list = createTemporaryObject(listComponent, testCase, { rows: 12 })
        var view = createTemporaryObject(viewComponent, testCase)
        view.column.height = 600
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("scroll-" + theme))
        // The list's handle at the top of its bar: the handle over the groove, both at 0.8.
        var groove = over(Colors.scrollBarBGColor, 0.8, "#707070")
        var handle = over(Colors.scrollBar, 0.8, groove)
        verify(near(image.pixel(20 + 200 - 3, 20 + 10), handle, 4), "handle " + image.pixel(217, 30) + " " + handle)
        // Below the handle, the groove (over a light row of the list).
        var grooveLow = over(Colors.scrollBarBGColor, 0.8, "#707070")
        verify(near(image.pixel(217, 20 + 90), grooveLow, 4), "groove " + image.pixel(217, 110))
        // The view's content stops 20 short of its bar.
        verify(near(image.pixel(260 + 270, 100), "#405080"), "content " + image.pixel(530, 100))
        verify(near(image.pixel(260 + 285, 100), Colors.bg), "gap " + image.pixel(545, 100))
    }

    function test_screenshots() {
        looksOf("dark")
        looksOf("light")
        KtThemes.selectKey("dark")
    }
}
