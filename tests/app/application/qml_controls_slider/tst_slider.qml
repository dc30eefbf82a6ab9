import QtQuick
import QtTest
import com.halvern.kettara

// The slides: the order they come in while animated, the dots that mark and select them, stopping
// and starting, hiding the dots, the parts of a slide, and an empty list.
TestCase {
    id: testCase
    name: "KtImageSlider"
    width: 460
    height: 360
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "#3050a0"
    }

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
    }

    readonly property var slides: [
        { "qoute": "Your keys", "signature": "Kettara", "image": "qrc:/Common/Images/dorvik.png" },
        { "qoute": "Sign what you read", "image": "qrc:/Common/Images/quelby.png" },
        { "image": "qrc:/Common/Images/zimble-space.png" },
    ]

    Component {
        id: sliderComponent
        KtImageSlider {
            x: 30
            y: 10
            width: 400
            height: 280
        }
    }

    function swipe(s) { return s.children[0] }
    // The page of slide i of the list (the test's slides unless given; the swipe view orders its
    // pages as it likes).
    function page(s, i, list) {
        var image = (list || slides)[i].image
        var pages = swipe(s).contentItem.contentItem.children
        for (var k = 0; k < pages.length; ++k)
            if (pages[k].modelData && pages[k].modelData.image === image)
                return pages[k]
        return null
    }
    function picture(s, i, list) { return page(s, i, list).children[1] }
    function dots(s) { return s.children[1] }
    function dot(s, i) { return dots(s).children[i] }
    function whiteDot(s) {
        for (var i = 0; i < dots(s).children.length; ++i)
            if (dots(s).children[i].color !== undefined && Qt.colorEqual(dots(s).children[i].color, Colors.white))
                return i
        return -1
    }

    // At 50 ms a slide: 0, 1, 2, 0, and the white dot along with them.
    function test_advance() {
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: slides, interval: 50 })
        var seen = [dots(s).currentIndex]
        dots(s).currentIndexChanged.connect(function() { seen.push(dots(s).currentIndex) })
        tryVerify(function() { return seen.length >= 4 }, 2000)
        compare(seen.slice(0, 4), [0, 1, 2, 0])
        s.animated = false
        compare(dots(s).currentIndex, 0)
        compare(whiteDot(s), 0)
        compare(swipe(s).currentIndex, 0)
        wait(200)
        compare(dots(s).currentIndex, 0)
    }

    function test_dotClickAndStartAgain() {
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: slides, animated: false })
        verify(quickFrames.next(s))
        var d = dot(s, 2)
        var p = d.mapToItem(testCase, 7, 7)
        mouseClick(testCase, p.x, p.y)
        compare(dots(s).currentIndex, 2)
        compare(swipe(s).currentIndex, 2)
        compare(whiteDot(s), 2)
        tryCompare(swipe(s).contentItem, "contentX", 800, 2000)
        tryCompare(picture(s, 2), "status", Image.Ready, 5000)
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("image-slider-third"))
        // Started again, the next tick wraps from the last slide to the first.
        s.interval = 50
        s.animated = true
        compare(dots(s).currentIndex, 2)
        tryCompare(dots(s), "currentIndex", 0, 1000)
    }

    function test_hiddenDots() {
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: slides, animated: false })
        dots(s).currentIndex = 2
        s.showPageIndicator = false
        verify(!dots(s).visible)
        compare(dots(s).currentIndex, 0)
        s.interval = 50
        s.animated = true
        tryCompare(dots(s), "currentIndex", 1, 1000)
    }

    // The first slide's picture is there as the slider is made, for its first frame; the others
    // are read meanwhile and are there before they are shown.
    // (Pictures the earlier tests have not read, so that none comes from the picture cache.)
    function test_firstPictureAtOnce() {
        var fresh = slides.map(function (slide) { return { "image": slide.image + "?first-picture" } })
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: fresh, animated: false })
        var pictureOf = function (i) { return picture(s, i, fresh) }
        compare(pictureOf(0).status, Image.Ready)
        for (var i = 1; i < fresh.length; ++i)
            compare(pictureOf(i).status, Image.Loading, "slide " + i + " read on the reader's thread")
        for (var j = 1; j < fresh.length; ++j)
            tryCompare(pictureOf(j), "status", Image.Ready, 5000)
    }

    // The first slide's picture, in the window's first frame, is read as it is stored (640 x 640) and
    // drawn at the height its slide shows it; the others are read at that height, keeping their
    // shape, so that neither they nor their textures hold unshown pixels.
    function test_pictureReadAtShownHeight() {
        var list = slides.map(function (slide) {
            return { "qoute": slide.qoute, "signature": slide.signature, "image": slide.image + "?shown-height" }
        })
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: list, animated: false })
        // The slides' pictures are 220, 240 and 280 high in a slider 280 high (a quote line is 40, a
        // signature 20).
        var heights = [220, 240, 280]
        var read = [640, 240, 280]
        for (var i = 0; i < list.length; ++i) {
            var shown = picture(s, i, list)
            tryCompare(shown, "status", Image.Ready, 5000)
            compare(shown.height, heights[i])
            compare(shown.paintedHeight, heights[i], "slide " + i + " drawn at the height shown")
            compare(shown.implicitHeight, read[i], "slide " + i + " read " + shown.implicitHeight + " high")
            compare(shown.implicitWidth, read[i], "slide " + i + " keeps its shape")
        }
    }

    function test_slideParts() {
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: slides, animated: false })
        verify(quickFrames.next(s))
        compare(dots(s).y, 280 + 20)
        compare(dots(s).x, (400 - dots(s).width) / 2)
        compare(dots(s).spacing, 16)
        compare(dot(s, 1).width, 15)
        compare(dot(s, 1).color, Qt.color("#BFD4FC"))
        var first = page(s, 0)
        var texts = first.children[0]
        compare(texts.children[0].text, "Your keys")
        compare(texts.children[1].text, "-Kettara")
        compare(texts.children[1].height, 20)
        compare(first.children[1].height, 280 - 40 - 20)
        var last = page(s, 2)
        verify(!last.children[0].children[0].visible)
        verify(!last.children[0].children[1].visible)
        compare(last.children[1].height, 280)
        compare(last.children[1].fillMode, Image.PreserveAspectFit)
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("image-slider"))
    }

    // The places of the pages and their quotations, each list in order.
    function pagePlaces(s) {
        var places = []
        var texts = []
        var pages = swipe(s).contentItem.contentItem.children
        for (var p = 0; p < pages.length; ++p) {
            if (pages[p]._qoute !== undefined) {
                places.push(pages[p].x)
                texts.push(pages[p].children[0].children[0].text)
            }
        }
        return { "places": places.sort(function(a, b) { return a - b }), "texts": texts.sort() }
    }

    // Waits until the pages stand at these places. The swipe view lays its pages out when it is next
    // polished: a frame already under way when the list changed can come back before that.
    function settlePlaces(s, expected) {
        tryVerify(function() { return JSON.stringify(pagePlaces(s).places) === JSON.stringify(expected) }, 5000,
                  "pages at " + JSON.stringify(pagePlaces(s).places) + ", not " + JSON.stringify(expected))
    }

    // Every page has its own place, one beside the other, none over the first: at the start, with
    // the slides given anew (a change of language gives a new list) and with a list of another
    // length.
    function test_pagesSideBySide() {
        var s = createTemporaryObject(sliderComponent, testCase, { qoutes: slides, animated: false })
        verify(quickFrames.next(s))
        settlePlaces(s, [0, 400, 800])
        var again = []
        for (var i = 0; i < slides.length; ++i) {
            var copy = {}
            for (var k in slides[i])
                copy[k] = slides[i][k]
            if (copy.qoute)
                copy.qoute = copy.qoute.split(" ")[0] + " (2)"
            again.push(copy)
        }
        s.qoutes = again
        verify(quickFrames.next(s))
        settlePlaces(s, [0, 400, 800])
        compare(pagePlaces(s).texts, ["", "Sign (2)", "Your (2)"])
        compare(swipe(s).currentIndex, 0)
        compare(swipe(s).contentItem.contentX, 0)
        s.qoutes = again.slice(0, 2)
        verify(quickFrames.next(s))
        settlePlaces(s, [0, 400])
        compare(pagePlaces(s), { "places": [0, 400], "texts": ["Sign (2)", "Your (2)"] })
        s.qoutes = again.concat([{ "qoute": "Fourth", "image": "qrc:/Common/Images/quelby.png" }])
        verify(quickFrames.next(s))
        settlePlaces(s, [0, 400, 800, 1200])
        verify(quickFrames.next(testCase))
        grabImage(testCase).save(ktTest.screenshotPath("image-slider-again"))
    }

    // Nothing to show: a tick does nothing; slides given later advance and wrap.
    function test_emptyList() {
        var s = createTemporaryObject(sliderComponent, testCase, { interval: 50 })
        wait(300)
        compare(dots(s).currentIndex, 0)
        compare(swipe(s).count, 0)
        s.qoutes = slides
        var seen = []
        dots(s).currentIndexChanged.connect(function() { seen.push(dots(s).currentIndex) })
        tryVerify(function() { return seen.length >= 3 }, 2000)
        compare(seen.slice(0, 3), [1, 2, 0])
    }

    Window {
        id: hiddenWindow
        width: 460
        height: 360
        visible: false
    }

    // The clock runs only while a move can be seen: not while the slider or a parent is hidden,
    // not in a window that is not shown, not with one slide; back on, it moves on again.
    function test_clockOnlyWhileSeen_data() {
        return [
            { tag: "hidden slider", hide: function(s) { s.visible = false }, show: function(s) { s.visible = true } },
            { tag: "hidden parent", hide: function(s) { s.parent.visible = false }, show: function(s) { s.parent.visible = true } },
            { tag: "one slide", hide: function(s) { s.qoutes = testCase.slides.slice(0, 1) },
              show: function(s) { s.qoutes = testCase.slides } },
            { tag: "hidden window", hide: function(s) { s.parent = hiddenWindow.contentItem },
              show: function(s) { s.parent = holder } },
        ]
    }

    Item { id: holder; anchors.fill: parent }

    function test_clockOnlyWhileSeen(data) {
        var s = createTemporaryObject(sliderComponent, holder, { qoutes: slides, interval: 50 })
        verify(s.ticking)
        compare(ktTest.runningClocks(s), ["QQmlTimer KtImageSlider.qml 50"])
        data.hide(s)
        verify(!s.ticking)
        compare(ktTest.runningClocks(s), [])
        var index = dots(s).currentIndex
        wait(200)
        compare(dots(s).currentIndex, index)
        data.show(s)
        verify(s.ticking)
        tryVerify(function() { return dots(s).currentIndex !== index }, 2000)
    }
}
