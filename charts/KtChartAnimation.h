#pragma once
// Base of the chart's animations. An animation that has been taken down is marked discarded, so a
// start that is still pending on the event loop does nothing.

#include <QVariantAnimation>

class KtChartAnimation : public QVariantAnimation {
    Q_OBJECT

public:
    explicit KtChartAnimation(QObject* parent = nullptr);

    bool isDiscarded() const { return m_discarded; }
    void setDiscarded(bool discarded) { m_discarded = discarded; }

    // Marks the animation discarded, stops it and deletes it on a later event-loop turn.
    void discard();

public slots:
    void startChartAnimation();

private:
    bool m_discarded = false;
};
