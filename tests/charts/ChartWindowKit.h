#pragma once
// A chart with the test series in a shown window, the renders counted by the test item's paints.

#include "ChartTestKit.h"
#include "KtChart.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include <atomic>

namespace charttest {

struct ChartWindow {
    explicit ChartWindow(QSize size = QSize(300, 200))
    {
        window.resize(size);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(size));
        series = new TestSeries;
        series->setParent(chart);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [this] { ++frames; }, Qt::DirectConnection);
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    TestItem* item() const { return series->testItem(); }
    int renders() const { return item()->paints; }

    // Runs the event loop until no render has happened for a while.
    void settle()
    {
        int last = -1;
        QElapsedTimer quiet;
        while (true) {
            if (renders() != last) {
                last = renders();
                quiet.restart();
            }
            if (quiet.elapsed() > 150)
                return;
            QTest::qWait(10);
        }
    }

    // Lets queued renders run without waiting for a frame.
    static void turn()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QImage grab() { return window.grabWindow(); }

    QQuickWindow window;
    KtChart* chart = nullptr;
    TestSeries* series = nullptr;
    std::atomic<int> frames{ 0 };
};

inline bool sameColor(QRgb pixel, const QColor& color, int tolerance = 2)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
        && qAbs(qBlue(pixel) - color.blue()) <= tolerance && qAbs(qAlpha(pixel) - color.alpha()) <= tolerance;
}

} // namespace charttest
