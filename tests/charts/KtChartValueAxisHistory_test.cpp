// The history chart as the history screen sets it up, shown at pixel ratio 1: plot area, grid lines,
// labels above them, and its rendering beside Qt Charts'.
#include "HistoryChartCheck.h"

#include <QtCharts/QChart>

class KtChartValueAxisHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void historyChartAtPixelRatio1() { charttest::checkHistoryChart(1.0, QStringLiteral("history_dpr1")); }
};

QTEST_MAIN(KtChartValueAxisHistoryTest)
#include "KtChartValueAxisHistory_test.moc"
