import QtQuick
import QtTest
import com.halvern.kettara

// The slider: one settled valChanged 300 ms after the last change, the value and bound texts (plain
// and fiat), the clickable value text, the twin property names and the parent's size.
TestCase {
    id: testCase
    name: "Slider"
    width: 500
    height: 200
    visible: true
    when: windowShown

    function initTestCase() {
        AppSettings.loadTheme()
        KtFiatCurrencies.selectFiat(KtInfo.FT_USDollar)
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Colors.bg
    }

    Component {
        id: sliderComponent
        Item {
            property alias slider: slider
            x: 20
            y: 20
            width: 400
            height: 40
            KtSlider {
                id: slider
                from: 0
                to: 100
                stepSize: 1
                value: 10
            }
        }
    }

    Component {
        id: completedComponent
        Item {
            property alias slider: slider
            width: 400
            height: 40
            KtSlider {
                id: slider
                from: 0.75
                to: 1.5
                stepSize: 0.05
                Component.onCompleted: value = 1.25
            }
        }
    }

    Component {
        id: overriddenComponent
        Item {
            property alias slider: slider
            x: 20
            y: 80
            width: 400
            height: 40
            KtSlider {
                id: slider
                value: 40
                rightText: "Zoom: "
                function lambda() { value = 1 }
            }
        }
    }

    SignalSpy { id: spy; signalName: "valChanged" }

    function parts(slider) {
        var row = slider.children[0]
        return { low: row.children[0], control: row.children[1], high: row.children[2], value: row.children[4] }
    }

    // The pointer's x over the handle's centre for a value.
    function handleX(slider, value) {
        var control = parts(slider).control
        var position = (value - control.from) / (control.to - control.from)
        var point = control.mapToItem(slider, control.leftPadding + position * (control.availableWidth - 16) + 8, control.height / 2)
        return point.x
    }

    function watch(slider) {
        spy.clear()
        spy.target = slider
    }

    function test_dragGivesOneSettledSignal() {
        var item = createTemporaryObject(sliderComponent, testCase)
        var slider = item.slider
        watch(slider)
        var y = slider.height / 2
        mousePress(slider, handleX(slider, 10), y)
        for (var v = 11; v <= 20; ++v) {
            mouseMove(slider, handleX(slider, v), y, 20)
        }
        mouseRelease(slider, handleX(slider, 20), y)
        var released = Date.now()
        compare(slider.value, 20)
        compare(spy.count, 0)
        spy.wait(1000)
        var waited = Date.now() - released
        verify(waited >= 250 && waited < 700, "settled after " + waited + " ms")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 20)
        wait(400)
        compare(spy.count, 1)
    }

    function test_movesCloseTogetherGiveOneSignal() {
        var item = createTemporaryObject(sliderComponent, testCase)
        watch(item.slider)
        item.slider.value = 30
        wait(200)
        item.slider.value = 31
        var last = Date.now()
        spy.wait(1000)
        verify(Date.now() - last >= 250)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 31)
    }

    Component {
        id: untouchedComponent
        Item {
            property alias slider: slider
            width: 400
            height: 40
            KtSlider { id: slider }
        }
    }

    function test_valuesGivenAtCreation_data() {
        return [
            { tag: "the default value kept", component: untouchedComponent, signals: [] },
            { tag: "a value declared", component: sliderComponent, signals: [10] },
            { tag: "a value set at completion", component: completedComponent, signals: [1.25] },
        ]
    }

    function test_valuesGivenAtCreation(data) {
        var item = createTemporaryObject(data.component, testCase)
        watch(item.slider)
        wait(450)
        compare(spy.count, data.signals.length)
        for (var i = 0; i < data.signals.length; ++i)
            compare(spy.signalArguments[i][0], data.signals[i])
    }

    function test_texts_data() {
        return [
            { tag: "two decimals", decimals: 2, from: 0.75, to: 1.5, value: 1.05, rightText: "Zoom: ",
              low: "0.75", high: "1.50", text: "Zoom: 1.05", emitted: 1.05 },
            { tag: "no decimals, rounded text, exact signal", decimals: 0, from: 0, to: 30, value: 12.6,
              rightText: "Minutes: ", low: "0", high: "30", text: "Minutes: 13", emitted: 12.6 },
            { tag: "more decimals than the signal's", decimals: 3, from: 0, to: 1, value: 0.1234,
              rightText: "", low: "0.000", high: "1.000", text: "0.123", emitted: 0.12 },
        ]
    }

    function test_texts(data) {
        var item = createTemporaryObject(sliderComponent, testCase)
        var slider = item.slider
        slider.stepSize = 0
        slider.decimals = data.decimals
        slider.from = data.from
        slider.to = data.to
        slider.rightText = data.rightText
        watch(slider)
        slider.value = data.value
        var p = parts(slider)
        compare(p.low.text, data.low)
        compare(p.high.text, data.high)
        compare(p.value.text, data.text)
        spy.wait(1000)
        compare(spy.signalArguments[0][0], data.emitted)
    }

    function test_fiatText() {
        var item = createTemporaryObject(sliderComponent, testCase)
        var slider = item.slider
        slider.stepSize = 0.1
        slider.rightText = "Amount: "
        slider.sliderType = KtSlider.SliderType.Fiat
        slider.value = 12.5
        var p = parts(slider)
        compare(p.value.text, "Amount: " + KtFiatCurrencies.valueWithSymbol(12.5))
        verify(p.value.text.indexOf("$") > 0, p.value.text)
        // Another fiat currency: its symbol once the value moves.
        KtFiatCurrencies.selectFiat(KtInfo.FT_Euro)
        slider.value = 13
        verify(p.value.text.indexOf("€") > 0, p.value.text)
        verify(p.value.text.indexOf("$") < 0, p.value.text)
        // No fiat currency selected: the caption alone.
        KtFiatCurrencies.selectFiat(KtInfo.FT_unknown)
        slider.value = 14
        compare(p.value.text, "Amount: ")
        KtFiatCurrencies.selectFiat(KtInfo.FT_USDollar)
    }

    function test_valueTextClick() {
        var plain = createTemporaryObject(sliderComponent, testCase)
        var text = parts(plain.slider).value
        mouseClick(text)
        compare(plain.slider.value, 10)
        var overridden = createTemporaryObject(overriddenComponent, testCase)
        var text2 = parts(overridden.slider).value
        mouseClick(text2)
        compare(overridden.slider.value, 1)
    }

    function test_twinNames_data() {
        return [
            { tag: "low and from", set: "low", read: "from", value: 5 },
            { tag: "from and low", set: "from", read: "low", value: 6 },
            { tag: "high and to", set: "high", read: "to", value: 70 },
            { tag: "to and high", set: "to", read: "high", value: 80 },
            { tag: "current and value", set: "current", read: "value", value: 33 },
            { tag: "value and current", set: "value", read: "current", value: 44 },
            { tag: "step and stepSize", set: "step", read: "stepSize", value: 0.5 },
            { tag: "stepSize and step", set: "stepSize", read: "step", value: 2 },
        ]
    }

    function test_twinNames(data) {
        var item = createTemporaryObject(sliderComponent, testCase)
        item.slider[data.set] = data.value
        compare(item.slider[data.read], data.value)
        compare(parts(item.slider).control[data.read === "low" ? "from" : data.read === "high" ? "to"
              : data.read === "current" ? "value" : data.read === "step" ? "stepSize" : data.read], data.value)
    }

    function test_parentSizeAndLook() {
        var item = createTemporaryObject(sliderComponent, testCase)
        var slider = item.slider
        compare(slider.width, 400)
        compare(slider.height, 40)
        item.width = 300
        compare(slider.width, 300)
        compare(slider.radius, 9)
        compare(slider.color, Colors.inputBG)
        var control = parts(slider).control
        compare(control.padding, 6)
        compare(control.handle.width, 16)
        compare(control.background.height, 1)
    }

    function near(colour, expected, tolerance) {
        var a = Qt.color(colour)
        var b = Qt.color(expected)
        var step = (tolerance || 1.5) / 255
        return Math.abs(a.r - b.r) < step && Math.abs(a.g - b.g) < step && Math.abs(a.b - b.b) < step
    }

    function looksOf(theme) {
        KtThemes.selectKey(theme)
        var item = createTemporaryObject(sliderComponent, testCase, { y: 20 })
        item.slider.value = 60
        var fiat = createTemporaryObject(overriddenComponent, testCase)
        fiat.slider.sliderType = KtSlider.SliderType.Fiat
        fiat.slider.rightText = "Amount: "
        verify(quickFrames.next(backdrop))
        var image = grabImage(backdrop)
        image.save(ktTest.screenshotPath("sliders-" + theme))
        var control = parts(item.slider).control
        var handle = control.handle.mapToItem(backdrop, 8, 8)
        verify(near(image.pixel(handle.x, handle.y), Colors.sliderHandleColor, 3), "handle " + image.pixel(handle.x, handle.y))
        // The track is one pixel high between two pixel rows: each of them is tinted toward the
        // filled part's colour left of the handle.
        var track = control.background.mapToItem(backdrop, 0, 0)
        var row = Math.floor(track.y)
        if (distance(image.pixel(track.x + 20, row + 1), Colors.inputBG) > distance(image.pixel(track.x + 20, row), Colors.inputBG))
            ++row
        verify(near(image.pixel(track.x + 20, row - 8), Colors.inputBG), "bar " + image.pixel(track.x + 20, row - 8))
        verify(closer(image.pixel(track.x + 20, row), Colors.menuMouseHover, Colors.inputBG), "fill " + image.pixel(track.x + 20, row))
    }

    function distance(a, b) {
        var x = Qt.color(a)
        var y = Qt.color(b)
        return Math.abs(x.r - y.r) + Math.abs(x.g - y.g) + Math.abs(x.b - y.b)
    }

    // A pixel nearer to a colour than the bar's own fill is.
    function closer(pixel, colour, fill) {
        return distance(pixel, colour) < distance(fill, colour)
    }

    function test_screenshots() {
        looksOf("dark")
        looksOf("light")
        KtThemes.selectKey("dark")
    }
}
