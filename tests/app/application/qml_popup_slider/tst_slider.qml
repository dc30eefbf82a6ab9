import QtQuick
import QtTest
import com.halvern.kettara

// The segmented switch: the handle's resting places and the width on three and two segments, the
// segment picked by a click, the amounts handed out per position, move requests by instance name
// (clamped on a two-way switch), the frozen fee chooser of a fixed-fee currency, and its picture.
TestCase {
    id: testCase
    name: "SegmentedSlider"
    width: 600
    height: 300
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
    }

    function init() {
        failOnWarning(/.*/)
        AppSettings.animationSpeedMultiplier = 0
        Globals.selectedWalletFeeType = KtInfo.FT_Normal
    }

    KtValue { id: low; num32: 5 }
    KtValue { id: mid; num32: 10 }
    KtValue { id: high; num32: 20 }

    Component {
        id: sliderComponent
        Item {
            x: 20
            y: 20
            width: 560
            height: 100
            property alias slider: slider
            property var updates: []
            PopupSliderNew {
                id: slider
                onUpdate: function(pos) { parent.updates = parent.updates.concat([pos]) }
            }
        }
    }

    // A two-way switch declared as screens declare theirs (its range and a handler among its own
    // settings), over the default position 1.
    Component {
        id: declaredTwoWay
        Item {
            property var updates: []
            property alias slider: declared
            PopupSliderNew {
                id: declared
                from: 0
                to: 1
                instanceName: "declared"
                onUpdate: function(pos) { parent.updates = parent.updates.concat([pos]) }
            }
        }
    }

    function make(props) {
        var holder = createTemporaryObject(sliderComponent, testCase)
        for (var key in props)
            holder.slider[key] = props[key]
        return holder
    }

    function inner(s) { return s.children[1] }
    function handleOf(s) { return inner(s).handle }
    function labels(s) { return s.children[0].children }

    function test_restingPlaces_data() {
        return [
            { tag: "three-way", to: 2, places: [[0, function(w) { return 1 }], [1, function(w) { return w / 3 }], [2, function(w) { return 2 * w / 3 }]] },
            { tag: "two-way", to: 1, places: [[0, function(w) { return 1 }], [1, function(w) { return w / 2 }]] },
        ]
    }

    // The handle rests at x = 1, W/3, 2W/3 (1, W/2), one segment wide; the width is 50 plus each
    // segment as wide as the widest text.
    function test_restingPlaces(data) {
        var holder = make({ to: data.to })
        var s = holder.slider
        var texts = labels(s)
        var widest = Math.max(texts[0].contentWidth, texts[1].contentWidth, data.to >= 2 ? texts[2].contentWidth : 0)
        compare(s.width, 50 + (data.to + 1) * widest)
        compare(s.height, 33)
        compare(texts[2].visible, data.to >= 2)
        for (var i = 0; i < data.places.length; ++i) {
            Globals.moveSliderToPosition(data.places[i][0], "")
            compare(s.sliderPos, data.places[i][0])
            tryVerify(function() { return Math.abs(handleOf(s).x - data.places[i][1](s.width)) < 0.01 }, 1000,
                      "position " + data.places[i][0] + ": " + handleOf(s).x)
            compare(handleOf(s).width, s.width / (data.to + 1))
            compare(handleOf(s).y, 1)
        }
    }

    // A click on a segment selects it and emits update; the selected text takes its colour.
    function test_click() {
        var holder = make({})
        var s = holder.slider
        compare(s.sliderPos, 1)
        holder.updates = []
        mouseClick(s, 10, s.height / 2)
        tryCompare(s, "sliderPos", 0)
        compare(holder.updates, [0])
        compare(labels(s)[0].color, Colors.yellow)
        compare(labels(s)[1].color, Colors.network)
        mouseClick(s, s.width - 10, s.height / 2)
        tryCompare(s, "sliderPos", 2)
        compare(labels(s)[2].color, Colors.red)
        compare(holder.updates, [0, 2])
    }

    // value.number follows the amount of the position; an unset one gives zero; a direct write ends the
    // binding until rebindValue().
    function test_amounts() {
        var holder = make({ recommended: mid, highest: high })
        var s = holder.slider
        compare(s.value.num32, 10)
        Globals.moveSliderToPosition(2, "")
        compare(s.value.num32, 20)
        Globals.moveSliderToPosition(0, "")
        compare(s.value.num32, 0)
        s.lowest = low
        compare(s.value.num32, 5)
        low.num32 = 7
        compare(s.value.num32, 7)
        s.value.number = high.number
        low.num32 = 8
        compare(s.value.num32, 20)
        s.rebindValue()
        compare(s.value.num32, 8)
        low.num32 = 5
    }

    // A request moves only instances of its name; 2 on a two-way switch gives 1.
    function test_moveRequests() {
        var a = make({ to: 1, instanceName: "portfolio" })
        var b = make({ instanceName: "other" })
        Globals.moveSliderToPosition(0, "portfolio")
        compare(a.slider.sliderPos, 0)
        compare(b.slider.sliderPos, 1)
        Globals.moveSliderToPosition(2, "portfolio")
        compare(a.slider.sliderPos, 1)
        compare(a.updates.slice(-2), [0, 1])
    }

    // The positions a switch passes while it is made are not reported: a screen that stores its
    // view from update would otherwise store the default position when it is made while shown. The
    // first move after that is reported.
    function test_noUpdateWhileMade() {
        var holder = createTemporaryObject(declaredTwoWay, testCase)
        compare(holder.updates, [])
        compare(holder.slider.sliderPos, 1)
        Globals.moveSliderToPosition(0, "declared")
        compare(holder.updates, [0])
    }

    // The frozen fee chooser of a fixed-fee currency: no input, "Fixed fee" in the centre, side texts
    // transparent unless selected, yet a move request still applies.
    function test_frozenSendScreen() {
        Globals.selectedWalletFeeType = KtInfo.FT_Fixed
        var holder = make({ instanceName: "sendScreen", frozen: true })
        var s = holder.slider
        compare(labels(s)[1].text, "Fixed fee")
        compare(labels(s)[0].color, Colors.transparent)
        compare(labels(s)[2].color, Colors.transparent)
        compare(labels(s)[1].color, Colors.green)
        mouseClick(s, 10, s.height / 2)
        wait(100)
        compare(s.sliderPos, 1)
        holder.updates = []
        Globals.moveSliderToPosition(0, "sendScreen")
        compare(s.sliderPos, 0)
        compare(holder.updates, [0])
        compare(labels(s)[0].color, Colors.yellow)
        // Another name: the unselected left text stays, the right one goes.
        var other = make({ instanceName: "fees" })
        Globals.moveSliderToPosition(1, "fees")
        compare(labels(other.slider)[0].color, Colors.network)
        compare(labels(other.slider)[2].color, Colors.transparent)
    }

    function test_screenshot() {
        var holder = make({ handleColor: "#3a7bd5" })
        Globals.moveSliderToPosition(2, "")
        var two = make({ to: 1, lowText: "Icons", normalText: "List", handleColor: "#3a7bd5" })
        two.y = 80
        verify(quickFrames.next(holder))
        var image = grabImage(testCase)
        image.save(ktTest.screenshotPath("slider"))
        var s = holder.slider
        var at = handleOf(s).mapToItem(testCase, 4, handleOf(s).height / 2)
        verify(Qt.colorEqual(image.pixel(Math.round(at.x), Math.round(at.y)), "#3a7bd5"), "handle on the right segment")
        var left = s.mapToItem(testCase, s.width / 6, 4)
        verify(!Qt.colorEqual(image.pixel(Math.round(left.x), Math.round(left.y)), "#3a7bd5"), "left segment free")
    }
}
