#pragma once
// Qt Charts' history chart (HistoryChartKit.h) shown in a QChartView of the chart's size: the
// reference of the benchmarks that time a shown chart, whose frame is a grab of the view.

#include "HistoryChartKit.h"

#include <QCoreApplication>
#include <QtCharts/QChartView>

namespace kbench {

struct ChartsViewReference : charttest::QtChartsHistory {
    explicit ChartsViewReference(QSize size)
        : QtChartsHistory(size)
    {
        // The view shows the chart of the kit's scene.
        scene.removeItem(chart);
        view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->resize(size);
        view->show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ~ChartsViewReference() { delete view; }

    QChartView* view = nullptr;
};

} // namespace kbench
