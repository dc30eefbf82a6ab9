import QtQuick
import QtTest
import com.halvern.kettara.ktcharts 1.0

TestCase {
    name: "KtChartInfo"

    function test_enumerations_data() {
        return [
            { tag: "NoAnimation", value: KtChartInfo.NoAnimation, expected: 0 },
            { tag: "SeriesAnimations", value: KtChartInfo.SeriesAnimations, expected: 2 },
            { tag: "AllAnimations", value: KtChartInfo.AllAnimations, expected: 3 },
            { tag: "LabelInsideNormal", value: KtChartInfo.LabelInsideNormal, expected: 3 },
            { tag: "SeriesTypeSpline", value: KtChartInfo.SeriesTypeSpline, expected: 2 },
            { tag: "XYLINE_ITEM", value: KtChartInfo.XYLINE_ITEM, expected: 65538 }
        ]
    }

    function test_enumerations(data) {
        verify(data.value === data.expected)
    }

    function creationError(type) {
        try {
            Qt.createQmlObject("import com.halvern.kettara.ktcharts 1.0; " + type + " {}", this)
        } catch (e) {
            return e.qmlErrors[0].message
        }
        return ""
    }

    function test_uncreatable_data() {
        return [ { tag: "KtChartInfo" }, { tag: "KtMargins" } ]
    }

    function test_uncreatable(data) {
        verify(creationError(data.tag).indexOf("Can only use existing") >= 0, creationError(data.tag))
    }

    function test_chartView() {
        var chart = Qt.createQmlObject("import com.halvern.kettara.ktcharts 1.0; KtChartView { width: 300; height: 200 }", this)
        verify(chart !== null)
        compare(chart.count, 0)
        compare(chart.margins.top, 20)
        compare(chart.margins.left, 20)
        compare(chart.animationOptions, KtChartInfo.NoAnimation)
        chart.animationOptions = KtChartInfo.AllAnimations
        compare(chart.animationOptions, KtChartInfo.AllAnimations)
        compare(chart.series(0), null)
        compare(chart.createSeries(7, "", null, null), null)
        chart.destroy()
    }
}
