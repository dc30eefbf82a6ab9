#pragma once
// Animated pie layouts: one slice animation per slice item, each moving its item between two slice
// records. The pie animation itself never runs; it carries duration, curve and the table.

#include "KtChartAnimation.h"
#include "KtPieSlice.h"

#include <QEasingCurve>
#include <QHash>

class KtPieChartItem;
class KtPieSliceItem;

class KtPieSliceAnimation : public KtChartAnimation {
    Q_OBJECT

public:
    explicit KtPieSliceAnimation(KtPieSliceItem* sliceItem);

    KtPieSliceItem* sliceItem() const { return m_sliceItem; }
    const KtPieSliceData& currentSliceValue() const { return m_currentValue; }
    void setCurrentSliceValue(const KtPieSliceData& value) { m_currentValue = value; }
    // Runs from the record drawn last to the target.
    void updateValue(const KtPieSliceData& target);
    // Stops and draws the target at once; a start still pending keeps it there.
    void settle(const KtPieSliceData& target);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
    void updateCurrentValue(const QVariant& value) override;

private:
    KtPieSliceItem* m_sliceItem;
    KtPieSliceData m_currentValue;
};

class KtPieAnimation : public KtChartAnimation {
    Q_OBJECT

public:
    KtPieAnimation(KtPieChartItem* item, int duration, const QEasingCurve& curve);
    ~KtPieAnimation() override;

    KtPieSliceAnimation* addSlice(KtPieSliceItem* sliceItem, const KtPieSliceData& target, bool firstBatch);
    KtPieSliceAnimation* updateSlice(KtPieSliceItem* sliceItem, const KtPieSliceData& target);
    // Puts the slice at the target without animating (its animation stays for later changes).
    void settleSlice(KtPieSliceItem* sliceItem, const KtPieSliceData& target);
    void removeSlice(KtPieSliceItem* sliceItem);
    // Forgets a slice whose item goes at once.
    void dropSlice(KtPieSliceItem* sliceItem) { m_animations.remove(sliceItem); }
    bool hasSlice(KtPieSliceItem* sliceItem) const { return m_animations.contains(sliceItem); }
    KtPieSliceAnimation* sliceAnimation(KtPieSliceItem* sliceItem) const { return m_animations.value(sliceItem); }
    // Puts every slice still in the table at the end of its animation (when this animation is
    // replaced), so that no slice stays where a stopped animation left it.
    void finishSliceAnimations();

private:
    KtPieSliceAnimation* createSliceAnimation(KtPieSliceItem* sliceItem);

    KtPieChartItem* m_item;
    QHash<KtPieSliceItem*, KtPieSliceAnimation*> m_animations;
    int m_duration;
    QEasingCurve m_curve;
};
