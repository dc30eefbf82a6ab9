#pragma once
// Moves the drawn line of an XY item from its old pixel points to its new ones: a point that
// grows out of its left neighbour, one that slides onto it, every point moving, or a new set of
// points revealed from left to right.

#include "KtChartAnimation.h"

#include <QEasingCurve>
#include <QList>
#include <QPointF>

class KtXYChartItem;

class KtXYAnimation : public KtChartAnimation {
    Q_OBJECT

public:
    enum Kind {
        PointAdded = 0,
        PointRemoved = 1,
        PointsMoved = 2,
        NewPoints = 3,
    };

    KtXYAnimation(KtXYChartItem* item, int duration, const QEasingCurve& curve);

    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    bool isPrepared() const { return m_prepared; }
    void setPrepared(bool prepared) { m_prepared = prepared; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QList<QPointF>& startList() { return m_start; }
    QList<QPointF>& endList() { return m_end; }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
    void updateCurrentValue(const QVariant& value) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

    int m_kind = NewPoints;
    bool m_prepared = false;
    int m_index = -1;

private:
    KtXYChartItem* m_item;
    QList<QPointF> m_start;
    QList<QPointF> m_end;
};
