#pragma once
// What the history chart tests check on a shown chart at the window's pixel ratio: the plot area the
// layout computes from the price axis' size hints, grid lines on the tick rows from the axis' left
// edge to the plot's right edge, each label's ink just above its line, the labels' localized texts;
// and a rendering saved beside Qt Charts' of the same range and ticks.

#include "HistoryChartKit.h"
#include "KtCartesianChartAxis.h"
#include "support/ProgramTesting.h"

#include <QGraphicsItemGroup>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace charttest {

inline bool greenish(QRgb p)
{
    return qGreen(p) - std::max(qRed(p), qBlue(p)) > 40;
}

inline bool bluish(QRgb p)
{
    return qBlue(p) - std::max(qRed(p), qGreen(p)) > 40;
}

inline bool reddish(QRgb p)
{
    return qRed(p) - std::max(qGreen(p), qBlue(p)) > 50;
}

// Device rows a horizontal line of width 1 at logical y touches.
inline QList<int> lineRows(qreal y, qreal dpr)
{
    QList<int> rows;
    for (int r = int(std::floor((y - 0.5) * dpr)); r < int(std::ceil((y + 0.5) * dpr)); ++r)
        rows.append(r);
    return rows;
}

inline void checkHistoryChart(qreal dpr, const QString& name)
{
    const QSize size(680, 300);
    HistoryChart ours(size);
    QVERIFY(QTest::qWaitForWindowExposed(&ours.window));
    QCOMPARE(ours.window.devicePixelRatio(), dpr);
    const QList<QPointF> points = priceWalk(365, uint32_t(ktest::rng()()));
    ours.show(points);
    QTest::qWait(300);
    const QImage shown = ours.window.grabWindow();
    QCOMPARE(shown.size(), size * dpr);

    // The plot area: the hidden time axis takes no room; the price axis its preferred width on the
    // left and half a label's height at both ends.
    auto* element = static_cast<KtCartesianChartAxis*>(ours.axisY()->axisElement());
    QVERIFY(element != nullptr);
    QVERIFY(!ours.axisX()->axisElement()->isVisible());
    const QSizeF pref = element->effectiveSizeHint(Qt::PreferredSize);
    const QSizeF min = element->effectiveSizeHint(Qt::MinimumSize);
    const qreal end = std::max((min.height() + 1) * 0.5, pref.height());
    const qreal left = std::max(0.5, pref.width());
    const QRectF plot(20 + left, 20 + end, 640 - left - 0.5, 260 - 2 * end);
    QCOMPARE(ours.presenter()->geometry(), plot);
    QCOMPARE(ours.chart->plotArea(), plot);
    QCOMPARE(ours.series->chartItem()->pos(), plot.topLeft());
    const QRectF axisRect = element->axisRect();
    QCOMPARE(axisRect, QRectF(20, 20, int(pref.width()), 260));

    // Seven localized labels, one per tick from the bottom of the plot to its top.
    const QList<qreal> ticks = element->appliedTickPositions();
    QCOMPARE(ticks.size(), 7);
    QCOMPARE(ticks.first(), plot.bottom());
    QVERIFY(std::abs(ticks.last() - plot.top()) < 1e-9);
    const QLocale de(QStringLiteral("de_DE"));
    const qreal lo = ours.axisY()->min();
    const qreal hi = ours.axisY()->max();
    QStringList expected;
    for (int i = 0; i < 7; ++i)
        expected << de.toString(i * (hi - lo) / 6 + lo, 'f', 2) + QStringLiteral(" \u20AC");
    QCOMPARE(element->labels(), expected);

    // Grid lines on their rows, across from the axis' left edge (under the labels) to the plot's right.
    for (qreal y : ticks) {
        int covered = 0;
        int columns = 0;
        for (int x = int(std::ceil(axisRect.left() * dpr)); x < int(plot.right() * dpr) - 1; ++x) {
            const QList<int> rows = lineRows(y, dpr);
            // Where the curve runs over the line, it hides it.
            if (std::any_of(rows.begin(), rows.end(), [&](int row) { return bluish(shown.pixel(x, row)); }))
                continue;
            ++columns;
            if (std::any_of(rows.begin(), rows.end(), [&](int row) { return greenish(shown.pixel(x, row)); }))
                ++covered;
        }
        QVERIFY2(covered >= columns * 0.95, qPrintable(QStringLiteral("grid at %1: %2 of %3").arg(y).arg(covered).arg(columns)));
        QVERIFY(!greenish(shown.pixel(int((axisRect.left() - 3) * dpr), int(y * dpr))));
    }
    // Between the lines no grid colour.
    for (int i = 0; i + 1 < ticks.size(); ++i) {
        const int row = int((ticks[i] + ticks[i + 1]) / 2 * dpr);
        for (int x = int(axisRect.left() * dpr); x < int(plot.right() * dpr); ++x)
            QVERIFY(!greenish(shown.pixel(x, row)));
    }

    // Each label's ink lies in the band just above its line, in the axis rectangle; none elsewhere there.
    const QList<QGraphicsItem*> labels = element->labelsGroup()->childItems();
    QCOMPARE(labels.size(), 7);
    QList<QRectF> bands;
    for (int i = 0; i < 7; ++i) {
        const QRectF r = labels[i]->sceneBoundingRect();
        QVERIFY(labels[i]->isVisible());
        QVERIFY(std::abs(r.bottom() - ticks[i]) <= 0.5);
        QVERIFY(r.left() >= axisRect.left());
        QVERIFY(r.right() <= axisRect.right() - 4 + 0.5);
        bands << QRectF(axisRect.left(), ticks[i] - r.height(), axisRect.width(), r.height());
    }
    QList<int> ink(7, 0);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = int(axisRect.left() * dpr); x < int(axisRect.right() * dpr); ++x) {
            if (!reddish(shown.pixel(x, y)))
                continue;
            const QPointF at((x + 0.5) / dpr, (y + 0.5) / dpr);
            int band = -1;
            for (int i = 0; i < 7; ++i)
                if (bands[i].adjusted(0, -0.5, 0, 0.5).contains(at))
                    band = i;
            QVERIFY2(band >= 0, qPrintable(QStringLiteral("label ink outside the labels at %1, %2").arg(at.x()).arg(at.y())));
            ++ink[band];
        }
    }
    for (int i = 0; i < 7; ++i)
        QVERIFY2(ink[i] > 20, qPrintable(QStringLiteral("label %1 has %2 ink pixels").arg(i).arg(ink[i])));

    // Saved beside Qt Charts' rendering of the same range and tick count.
    QtChartsHistory reference(size);
    reference.show(points);
    QTest::qWait(50); // Qt Charts lays its chart out on a later turn
    const QImage theirs = reference.render(dpr);
    QImage both(QSize(shown.width(), shown.height() * 2), QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::white);
    {
        QImage top = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        top.setDevicePixelRatio(1);
        QImage bottom = theirs;
        bottom.setDevicePixelRatio(1);
        QPainter painter(&both);
        painter.drawImage(QPoint(0, 0), top);
        painter.drawImage(QPoint(0, shown.height()), bottom);
    }
    ktest::saveScreenshot(shown, name);
    ktest::saveScreenshot(theirs, name + QStringLiteral("_qtcharts"));
    ktest::saveScreenshot(both, name + QStringLiteral("_beside_qtcharts"));
}

} // namespace charttest
