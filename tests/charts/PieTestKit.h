#pragma once
// A chart window holding one pie series, with the pie item and its slice items at hand.

#include "KtChart.h"
#include "KtChartW.h"
#include "KtLabel.h"
#include "KtPieAnimation.h"
#include "KtPieChartItem.h"
#include "KtPieSeries.h"
#include "KtPieSlice.h"
#include "KtPieSliceItem.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

namespace pietest {

// The chart's margins are 20 on each side and the layout keeps half a pixel inside them: a window of
// plot + 41 gives a plot area of that size at (20.5, 20.5).
constexpr QSize kAround(41, 41);

inline QRectF plotRect(QSize plot)
{
    return QRectF(QPointF(20.5, 20.5), QSizeF(plot));
}

struct PieWindow {
    explicit PieWindow(QSize plot = QSize(400, 300))
        : plot(plotRect(plot))
    {
        window.resize(plot + kAround);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(plot + kAround));
        series = qobject_cast<KtPieSeries*>(chart->createSeries(KtChartInfo::SeriesTypePie, QString()));
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    // The chart has laid itself out to the plot area asked for.
    bool laidOut() { return QTest::qWaitFor([this] { return chart->plotArea() == plot; }); }
    KtPieChartItem* item() const { return qobject_cast<KtPieChartItem*>(series->chartItem()); }
    KtPieSliceItem* sliceItem(KtPieSlice* slice) const { return item()->sliceItems().value(slice); }

    // Plot-area offset inside the chart item.
    QPointF plotOffset() const { return chart->plotArea().topLeft(); }
    // A point of the pie in window coordinates: angle clockwise from twelve o'clock, distance from
    // the pie centre.
    QPointF at(qreal angle, qreal distance) const
    {
        const qreal rad = angle * M_PI / 180.0;
        return plotOffset() + item()->pieCenter() + QPointF(std::sin(rad) * distance, -std::cos(rad) * distance);
    }

    // Renders the scene now and returns the rendering.
    QImage render()
    {
        QCoreApplication::processEvents();
        chart->renderScene();
        return chart->sceneImage() != nullptr ? chart->sceneImage()->copy() : QImage();
    }

    QRectF plot;
    QQuickWindow window;
    KtChart* chart = nullptr;
    KtPieSeries* series = nullptr;
};

inline bool near(QRgb pixel, const QColor& color, int tolerance = 3)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
        && qAbs(qBlue(pixel) - color.blue()) <= tolerance && qAbs(qAlpha(pixel) - color.alpha()) <= tolerance;
}

inline QRgb pixelAt(const QImage& image, const QPointF& p)
{
    return image.pixel(p.toPoint());
}

} // namespace pietest
