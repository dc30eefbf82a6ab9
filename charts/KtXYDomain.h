#pragma once
// The value-to-pixel mapping of one series: value ranges, plot-area size, conversions. Pixels are
// relative to the plot area's top-left corner, y growing downwards (minY at the bottom).

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

class KtXYDomain : public QObject {
    Q_OBJECT

public:
    explicit KtXYDomain(QObject* parent = nullptr);

    void setRange(qreal minX, qreal maxX, qreal minY, qreal maxY);
    void setSize(const QSizeF& size);
    void blockRangeSignals(bool block);
    bool rangeSignalsBlocked() const { return m_signalsBlocked; }

    QList<QPointF> calculateGeometryPoints(const QList<QPointF>& points) const;
    QPointF calculateGeometryPoint(const QPointF& point, bool& ok) const;
    QPointF calculateDomainPoint(const QPointF& pixel) const;

    qreal minX() const { return m_minX; }
    qreal maxX() const { return m_maxX; }
    qreal minY() const { return m_minY; }
    qreal maxY() const { return m_maxY; }
    QSizeF size() const { return m_size; }
    bool isEmpty() const;

signals:
    void updated();
    void rangeHorizontalChanged(qreal min, qreal max);
    void rangeVerticalChanged(qreal min, qreal max);

public slots:
    void handleVerticalAxisRangeChanged(qreal min, qreal max);
    void handleHorizontalAxisRangeChanged(qreal min, qreal max);

private:
    qreal m_minX = 0;
    qreal m_maxX = 0;
    qreal m_minY = 0;
    qreal m_maxY = 0;
    QSizeF m_size;
    bool m_signalsBlocked = false;
};
