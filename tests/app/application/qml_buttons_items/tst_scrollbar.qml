import QtQuick
import QtTest
import QtQuick.Templates as T
import com.halvern.kettara

// The external scroll bar: shown once the list's content is taller than the list, kept at the list's
// top-right corner, moved by the list and moving it, drawn at opacity 0.2; without a target it does
// nothing.
TestCase {
    id: testCase
    name: "KtScrollBarExternal"
    width: 400
    height: 400
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: stageComponent
        Rectangle {
            id: stage
            width: 400
            height: 400
            color: "black"
            property alias list: list
            property alias bar: bar
            property alias rows: rows
            ListModel { id: rows }
            ListView {
                id: list
                x: 40
                y: 30
                width: 200
                height: 200
                clip: true
                model: rows
                delegate: Rectangle { width: 200; height: 40; color: index % 2 ? "#333333" : "#555555" }
            }
            KtScrollBarExternal {
                id: bar
                target: list
                width: 10
                height: list.height
                contentItem: Rectangle { implicitWidth: 10; color: "white"; radius: 5 }
                background: Rectangle { color: "#808080" }
            }
        }
    }

    // Adds rows and lays the list out, as the next frame would.
    function fill(stage, count) {
        for (var i = 0; i < count; ++i)
            stage.rows.append({ "n": i })
        stage.list.forceLayout()
    }

    function test_policyFollowsTheContent() {
        var stage = createTemporaryObject(stageComponent, testCase)
        var bar = stage.bar
        verify(bar.active)
        compare(bar.opacity, 0.2)
        compare(bar.orientation, Qt.Vertical)
        compare(bar.policy, T.ScrollBar.AlwaysOff)
        fill(stage, 5)
        compare(stage.list.contentHeight, 200)
        compare(bar.policy, T.ScrollBar.AlwaysOff, "exactly as tall fits")
        fill(stage, 1)
        compare(bar.policy, T.ScrollBar.AlwaysOn)
        stage.rows.remove(0, 2)
        stage.list.forceLayout()
        compare(bar.policy, T.ScrollBar.AlwaysOff)
    }

    function test_placement() {
        var stage = createTemporaryObject(stageComponent, testCase)
        var bar = stage.bar
        compare(bar.x, 240)
        compare(bar.y, 30)
        stage.list.x = 60
        stage.list.y = 50
        stage.list.width = 150
        compare(bar.x, 210)
        compare(bar.y, 50)
    }

    function test_barAndListMoveEachOther() {
        var stage = createTemporaryObject(stageComponent, testCase)
        var bar = stage.bar
        var list = stage.list
        fill(stage, 20)
        compare(bar.policy, T.ScrollBar.AlwaysOn)
        verify(list.T.ScrollBar.vertical === bar)
        tryCompare(bar, "size", 0.25)
        compare(bar.position, 0)
        list.contentY = 200
        tryCompare(bar, "position", 0.25)
        bar.position = 0.5
        tryCompare(list, "contentY", 400)
        // A drag on the handle scrolls too.
        verify(quickFrames.next(stage))
        var handle = bar.contentItem
        verify(handle.height > 10)
        var from = handle.mapToItem(stage, 5, 5)
        mousePress(stage, from.x, from.y)
        mouseMove(stage, from.x, from.y + 25)
        mouseMove(stage, from.x, from.y + 50)
        mouseRelease(stage, from.x, from.y + 50)
        tryVerify(function() { return list.contentY > 400 })
        verify(quickFrames.next(stage))
        var image = grabImage(stage)
        image.save(ktTest.screenshotPath("external-scroll-bar"))
        // Everything of the bar is drawn at 0.2 over the black: the grey groove at 0.2 of 0.5, the
        // white handle at 0.2 over that.
        var groove = 0.2 * 128 / 255
        var mid = handle.mapToItem(stage, 5, handle.height / 2)
        var c = image.pixel(Math.round(mid.x), Math.round(mid.y))
        verify(Math.abs(c.r - (0.2 + 0.8 * groove)) < 0.02, "handle " + c)
        var top = bar.mapToItem(stage, 5, 5)
        var g = image.pixel(Math.round(top.x), Math.round(top.y))
        verify(Math.abs(g.r - groove) < 0.02, "groove " + g)
    }

    function test_withoutATarget() {
        var bar = createTemporaryQmlObject("import com.halvern.kettara\nKtScrollBarExternal {}", testCase)
        verify(bar.target === null)
        compare(bar.policy, T.ScrollBar.AlwaysOff)
        compare(bar.x, 0)
        compare(bar.y, 0)
    }
}
