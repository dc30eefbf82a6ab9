/*
 * Keeps a discarded animation from starting again: discard() sets the flag that
 * startChartAnimation() tests first.
 */
#include "KtChartAnimation.h"

KtChartAnimation::KtChartAnimation(QObject* parent)
    : QVariantAnimation(parent)
{
}

void KtChartAnimation::discard()
{
    m_discarded = true;
    stop();
    deleteLater();
}

void KtChartAnimation::startChartAnimation()
{
    if (m_discarded)
        return;
    start(QAbstractAnimation::KeepWhenStopped);
}
