#pragma once
// Abstract base of an axis model object: the chart and series it belongs to, its side of the plot
// area, its scene element and its range.

#include "KtChartAxisElement.h"
#include "KtChartW.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class KtSeries;
class KtXYDomain;
class QGraphicsItem;

class KtAxis : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Qt::Orientation orientation READ orientation)
    Q_PROPERTY(Qt::Alignment alignment READ alignment)

public:
    explicit KtAxis(QObject* parent = nullptr);
    ~KtAxis() override;

    virtual int type() const = 0;
    virtual void initializeDomain(KtXYDomain* domain) = 0;
    virtual void createAxisElement(QGraphicsItem* parent) = 0;
    virtual void setMin(const QVariant& value) = 0;
    virtual void setMax(const QVariant& value) = 0;
    virtual void setRange(qreal min, qreal max) = 0;
    virtual void setRange(const QVariant& min, const QVariant& max) = 0;
    virtual qreal min() const = 0;
    virtual qreal max() const = 0;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    // The chart root the axis was added to; null outside a chart and once that chart is gone.
    KtChartW* chartRoot() const { return m_chartRoot; }
    void setChartRoot(KtChartW* chartRoot) { m_chartRoot = chartRoot; }
    // The series whose domain the axis is attached to.
    KtSeries* series() const { return m_series; }
    void setSeries(KtSeries* series) { m_series = series; }

    // The scene element; null before createAxisElement, once the presenter took it down, and once
    // the scene deleted it with its chart.
    KtChartAxisElement* axisElement() const { return m_element; }
    // Replaces the element; the previous one is deleted at once.
    void setAxisElement(KtChartAxisElement* element);
    // Gives up the element without deleting it (the presenter takes it down).
    KtChartAxisElement* takeAxisElement();

signals:
    void rangeChanged(qreal min, qreal max);

public slots:
    void handleRangeChanged(qreal min, qreal max);

private:
    QPointer<KtChartW> m_chartRoot;
    QPointer<KtChartAxisElement> m_element;
    KtSeries* m_series = nullptr;
    Qt::Alignment m_alignment;
    Qt::Orientation m_orientation = Qt::Orientation(0);
};
