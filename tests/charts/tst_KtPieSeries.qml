import QtQuick
import QtTest
import com.halvern.kettara.ktcharts 1.0

TestCase {
    name: "KtPieSeries"
    width: 441
    height: 341
    when: windowShown

    KtChartView {
        id: chart
        anchors.fill: parent

        KtPieSeries {
            id: pie
            holeSize: 0.5
            KtPieSlice { label: "declared"; value: 2; color: "red"; labelPosition: KtChartInfo.LabelInsideNormal }
            Connections { target: null }
        }
    }

    KtChartView {
        id: other
        width: 200
        height: 200
    }

    SignalSpy { id: sliceAdded; target: pie; signalName: "sliceAdded" }

    function test_declaredAndAppended() {
        compare(chart.series(0), pie)
        compare(pie.type, KtChartInfo.SeriesTypePie)
        compare(pie.count, 1)
        compare(pie.at(0).label, "declared")
        compare(pie.at(0).labelPosition, KtChartInfo.LabelInsideNormal)
        sliceAdded.clear()
        var slice = pie.append("more", -6)
        compare(slice.value, 6)
        compare(pie.count, 2)
        compare(pie.sum, 8)
        compare(sliceAdded.count, 1)
        compare(pie.find("more"), slice)
        compare(pie.at(1).startAngle, 90)
        compare(pie.append("bad", NaN), null)
        verify(pie.remove(slice))
        compare(pie.count, 1)
        compare(pie.at(5), null)
    }

    function test_createSeries() {
        var made = other.createSeries(KtChartInfo.SeriesTypePie, "")
        verify(made !== null)
        compare(made.type, KtChartInfo.SeriesTypePie)
        compare(other.series(0), made)
        compare(other.count, 1)
        made.append("x", 1)
        compare(made.count, 1)
    }
}
