#pragma once
// The vertical element of a value axis: tick positions from the bottom of the plot upwards, labels
// rebuilt before every geometry pass, and the room the axis asks of the layout.

#include "KtVerticalAxis.h"
#include "KtValueAxis.h"

class KtChartValueAxisY : public KtVerticalAxis {
    Q_OBJECT

public:
    KtChartValueAxisY(KtValueAxis* axis, QGraphicsItem* parent = nullptr);

    QList<qreal> tickPositions() const override;
    void updateGeometry() override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private slots:
    void handleTickCountChanged(int tick);
    void handleMinorTickCountChanged(int tick);
    void handleLabelFormatChanged(const QString& format);
    void handleTickIntervalChanged(qreal interval);
    void handleTickAnchorChanged(qreal anchor);
    void handleTickTypeChanged(KtValueAxis::TickType type);

private:
    friend class KtValueAxis;

    KtValueAxis* const m_valueAxis;
};
