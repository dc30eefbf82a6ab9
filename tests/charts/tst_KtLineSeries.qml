import QtQuick
import QtTest
import com.halvern.kettara.ktcharts 1.0

TestCase {
    name: "KtLineSeries"
    when: windowShown
    width: 300
    height: 200

    Component {
        id: declaredPoints
        KtLineSeries {
            property var seen: []
            onPointAdded: function(index) { seen.push("added " + index) }
            onCountChanged: function(count) { seen.push("count " + count) }
            KtXYPoint { x: 0; y: 6 }
            Rectangle { }
            KtXYPoint { x: 1; y: NaN }
            KtXYPoint { x: 1; y: 7 }
        }
    }

    Component {
        id: declaredAxes
        KtChartView {
            width: 300
            height: 200
            property alias lineSeries: line
            property alias axisBottom: xAxis
            property alias axisLeft: yAxis
            KtValueAxis { id: xAxis; min: 0; max: 10 }
            KtValueAxis { id: yAxis; min: -1; max: 1 }
            KtLineSeries {
                id: line
                axisX: xAxis
                axisY: yAxis
                KtXYPoint { x: 1; y: 0 }
                KtXYPoint { x: 2; y: 0.5 }
            }
        }
    }

    Component {
        id: defaultAxes
        KtChartView {
            width: 300
            height: 200
            property alias lineSeries: line
            KtSplineSeries {
                id: line
                KtXYPoint { x: 3; y: 1 }
                KtXYPoint { x: 3; y: 4 }
            }
        }
    }

    Component {
        id: emptyChart
        KtChartView { width: 300; height: 200 }
    }

    Component {
        id: axis
        KtValueAxis { }
    }

    function test_declaredPoints() {
        var series = createTemporaryObject(declaredPoints, this)
        compare(series.count, 2)
        compare(series.at(0), Qt.point(0, 6))
        compare(series.at(1), Qt.point(1, 7))
        // QML handlers hear a signal before the count slot connected in C++.
        compare(series.seen, ["added 0", "count 1", "added 1", "count 2"])
        compare(series.type, 0)
    }

    function test_declaredAxesAreAttached() {
        var chart = createTemporaryObject(declaredAxes, this)
        compare(chart.count, 1)
        compare(chart.axisX(), chart.axisBottom)
        compare(chart.axisY(), chart.axisLeft)
        compare(chart.axisBottom.alignment, Qt.AlignBottom)
        compare(chart.axisLeft.alignment, Qt.AlignLeft)
        compare(chart.axisBottom.min, 0)
        compare(chart.axisBottom.max, 10)
        compare(chart.axisLeft.min, -1)
    }

    function test_defaultAxesAroundOneX() {
        var chart = createTemporaryObject(defaultAxes, this)
        var series = chart.lineSeries
        compare(series.type, 2)
        verify(series.axisX !== null)
        verify(series.axisY !== null)
        compare(series.axisX.alignment, Qt.AlignBottom)
        compare(series.axisX.min, 2.5)
        compare(series.axisX.max, 3.5)
        compare(series.axisY.min, 1)
        compare(series.axisY.max, 4)
    }

    function test_replacingTheHorizontalAxis() {
        var chart = createTemporaryObject(declaredAxes, this)
        var first = chart.axisBottom
        var second = createTemporaryObject(axis, this, { min: 5, max: 6 })
        chart.lineSeries.axisX = second
        compare(chart.axisX(), second)
        compare(second.alignment, Qt.AlignBottom)
        // The first axis is gone: deleted by the chart.
        tryVerify(function() { return chart.axisBottom === null })
        compare(second.min, 5)
        compare(second.max, 6)
    }

    function test_createSplineWithAnAxisX() {
        var chart = createTemporaryObject(emptyChart, this)
        var given = createTemporaryObject(axis, this, { min: 0, max: 4 })
        var series = chart.createSeries(2, "", given, null)
        verify(series !== null)
        compare(series.type, 2)
        compare(chart.axisX(series), given)
        compare(given.alignment, Qt.AlignBottom)
        verify(chart.axisY(series) !== null)
        compare(chart.createSeries(7, "", null, null), null)
    }
}
