#pragma once
// The price history chart as the history screen sets it up: a spline over a random walk of daily
// prices, the time axis hidden, the price axis with seven localized labels above grid lines that run
// under them; and Qt Charts' rendering of the same range and ticks, the reference for tests and
// benchmarks.

#include "KtChart.h"
#include "KtChartPresenter.h"
#include "KtChartW.h"
#include "KtSplineSeries.h"
#include "KtValueAxis.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QQuickWindow>
#include <QtCharts/QChart>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <random>

namespace charttest {

inline const QColor kHistoryGrid(0, 170, 0);
inline const QColor kHistoryLabels(200, 30, 30);
inline const QColor kHistoryCurve(30, 60, 220);
inline const QString kHistoryFormat = QStringLiteral("%.2f \u20AC");

inline QFont historyLabelsFont()
{
    return QFont(QStringLiteral("DejaVu Sans"), 10);
}

// A year of daily prices, time in seconds.
inline QList<QPointF> priceWalk(int n, uint32_t seed)
{
    std::mt19937 rng{ seed };
    std::normal_distribution<double> step(0, 15);
    QList<QPointF> points;
    double price = 1200;
    for (int i = 0; i < n; ++i) {
        points.append(QPointF(1.7e9 + 86400.0 * i, price));
        price = std::max(1.0, price + step(rng));
    }
    return points;
}

// The vertical range the screen gives the price axis: the points' area and a tenth of its height
// above and below.
inline std::pair<qreal, qreal> priceRange(const QRectF& area)
{
    return { area.top() - area.height() / 10, area.bottom() + area.height() / 10 };
}

struct HistoryChart {
    explicit HistoryChart(QSize size)
    {
        window.resize(size);
        window.setColor(Qt::white);
        chart = new KtChart(window.contentItem());
        chart->setSize(QSizeF(size));
        chart->setAntialiasing(true);
        chart->setLocalizeNumbers(true);
        chart->setLocale(QLocale(QStringLiteral("de_DE")));
        series = qobject_cast<KtSplineSeries*>(chart->createSeries(2, QString(), nullptr, nullptr));
        series->setColor(kHistoryCurve);
        series->setVLineWidth(0.5);
        axisX()->setVisible(false);
        KtValueAxis* y = axisY();
        y->setLabelFormat(kHistoryFormat);
        y->setLineVisible(false);
        y->setLabelsFont(historyLabelsFont());
        y->setTickCount(7);
        y->setExtendedGrid(true);
        y->setLabelsAlignment(Qt::AlignTop);
        y->setGridLineColor(kHistoryGrid);
        y->setLabelsColor(kHistoryLabels);
        window.show();
    }

    KtValueAxis* axisX() const { return static_cast<KtValueAxis*>(series->axisX()); }
    KtValueAxis* axisY() const { return static_cast<KtValueAxis*>(series->axisY()); }
    KtChartPresenter* presenter() const { return chart->chartRoot()->presenter(); }

    // As the screen does on new data: the axes fitted to the points, then the points.
    void show(const QList<QPointF>& points)
    {
        const QRectF area = series->areaOf(points);
        axisX()->setRange(area.left(), area.right());
        const auto [lo, hi] = priceRange(area);
        axisY()->setRange(lo, hi);
        series->set(points);
    }

    QQuickWindow window;
    KtChart* chart = nullptr;
    KtSplineSeries* series = nullptr;
};

// Qt Charts with the same points, ranges, tick count and label format, rendered like our chart: into
// an image of the window's size and pixel ratio.
struct QtChartsHistory {
    explicit QtChartsHistory(QSize size)
        : size(size)
    {
        chart = new QChart;
        scene.addItem(chart);
        chart->resize(QSizeF(size));
        chart->legend()->hide();
        chart->setLocalizeNumbers(true);
        chart->setLocale(QLocale(QStringLiteral("de_DE")));
        series = new QSplineSeries;
        series->setColor(kHistoryCurve);
        chart->addSeries(series);
        axisX = new QValueAxis;
        axisY = new QValueAxis;
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        axisX->setVisible(false);
        axisY->setLabelFormat(kHistoryFormat);
        axisY->setLineVisible(false);
        axisY->setLabelsFont(historyLabelsFont());
        axisY->setTickCount(7);
        axisY->setGridLineColor(kHistoryGrid);
        axisY->setLabelsColor(kHistoryLabels);
    }

    void show(const QList<QPointF>& points)
    {
        series->replace(points);
        qreal left = points.first().x(), right = left, top = points.first().y(), bottom = top;
        for (const QPointF& p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const QRectF area(left, top, right - left, bottom - top);
        axisX->setRange(area.left(), area.right());
        const auto [lo, hi] = priceRange(area);
        axisY->setRange(lo, hi);
    }

    QImage render(qreal dpr)
    {
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QRectF target(QPointF(0, 0), QSizeF(size));
        scene.render(&painter, target, target, Qt::KeepAspectRatio);
        return image;
    }

    QSize size;
    QGraphicsScene scene;
    QChart* chart = nullptr;
    QSplineSeries* series = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
};

} // namespace charttest
