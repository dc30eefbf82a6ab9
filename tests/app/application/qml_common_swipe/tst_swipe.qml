import QtQuick
import QtTest
import com.halvern.kettara

// The swipe view: no overshoot past the last page, a page two steps away slides in over 250 ms and
// lands flush, a view that is not interactive still follows currentIndex, and the flick speed cap
// follows the orientation.
TestCase {
    id: testCase
    name: "SwipeView"
    width: 400
    height: 300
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
        id: swipeComponent
        KtSwipeView {
            x: 50
            y: 50
            width: 200
            height: 100
            clip: true
            Rectangle { color: "#c03030"; Text { anchors.centerIn: parent; text: "1" } }
            Rectangle { color: "#30c030"; Text { anchors.centerIn: parent; text: "2" } }
            Rectangle { color: "#3030c0"; Text { anchors.centerIn: parent; text: "3" } }
        }
    }

    function test_swipesEndOnOnePageWithoutOvershoot() {
        var view = createTemporaryObject(swipeComponent, testCase)
        var list = view.contentItem
        compare(list.snapMode, ListView.SnapOneItem)
        mouseDrag(view, 180, 50, -120, 0)
        tryCompare(view, "currentIndex", 1)
        tryCompare(list, "contentX", 200)
        view.currentIndex = 2
        tryCompare(list, "contentX", 400)
        // Past the last page: the content never goes beyond it.
        var furthest = 0
        var moved = list.contentXChanged.connect(function() { furthest = Math.max(furthest, list.contentX) })
        mouseDrag(view, 180, 50, -150, 0)
        tryVerify(function() { return !list.moving })
        verify(furthest <= 400, "went to " + furthest)
        compare(list.contentX, 400)
        compare(view.currentIndex, 2)
    }

    function test_indexTwoAwaySlidesIn() {
        var view = createTemporaryObject(swipeComponent, testCase)
        var list = view.contentItem
        compare(list.highlightMoveDuration, 250)
        compare(view.itemAt(1).width, 200)
        compare(view.itemAt(1).height, 100)
        var started = Date.now()
        view.currentIndex = 2
        wait(100)
        verify(list.contentX > 0 && list.contentX < 400, "halfway " + list.contentX)
        tryCompare(list, "contentX", 400)
        var took = Date.now() - started
        verify(took >= 200, "took " + took + " ms")
        compare(list.currentIndex, 2)
        compare(view.itemAt(2).x - list.contentX, 0)
    }

    function test_notInteractiveStillFollowsTheIndex() {
        var view = createTemporaryObject(swipeComponent, testCase, { interactive: false })
        var list = view.contentItem
        verify(!list.interactive)
        mouseDrag(view, 180, 50, -120, 0)
        wait(300)
        compare(list.contentX, 0)
        compare(view.currentIndex, 0)
        view.currentIndex = 1
        tryCompare(list, "contentX", 200)
    }

    function test_flickSpeedFollowsTheOrientation_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, velocity: 800 },
            { tag: "vertical", orientation: Qt.Vertical, velocity: 400 },
        ]
    }

    function test_flickSpeedFollowsTheOrientation(data) {
        var view = createTemporaryObject(swipeComponent, testCase, { orientation: data.orientation })
        compare(view.contentItem.orientation, data.orientation)
        compare(view.contentItem.maximumFlickVelocity, data.velocity)
        compare(view.contentItem.boundsBehavior, Flickable.StopAtBounds)
        compare(view.implicitWidth, view.contentWidth)
    }

    function test_screenshots() {
        var themes = ["dark", "light"]
        for (var t = 0; t < themes.length; ++t) {
            KtThemes.selectKey(themes[t])
            var view = createTemporaryObject(swipeComponent, testCase)
            view.currentIndex = 1
            tryCompare(view.contentItem, "contentX", 200)
            verify(quickFrames.next(backdrop))
            var image = grabImage(backdrop)
            image.save(ktTest.screenshotPath("swipe-" + themes[t]))
            verify(Qt.colorEqual(image.pixel(60, 60), "#30c030"), "page 2 " + image.pixel(60, 60))
            verify(Qt.colorEqual(image.pixel(45, 60), Colors.bg), "outside " + image.pixel(45, 60))
            view.destroy()
        }
        KtThemes.selectKey("dark")
    }
}
