// The history chart as the history screen sets it up, shown at pixel ratio 2: plot area, grid lines,
// labels above them, and its rendering beside Qt Charts'.
#include "HistoryChartCheck.h"

#include <QtCharts/QChart>

class KtChartValueAxisHistoryHiDpiTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void historyChartAtPixelRatio2() { charttest::checkHistoryChart(2.0, QStringLiteral("history_dpr2")); }
};

QTEST_MAIN(KtChartValueAxisHistoryHiDpiTest)
#include "KtChartValueAxisHistoryHiDpi_test.moc"
