#include "quick/KtQuickSlider.h"

KtQuickSlider::KtQuickSlider(QQuickItem *parent)
    : QQuickSlider(parent)
{
    // Through the property system, so that a declaration in QML still overrides it.
    setProperty("padding", 6.0);
}
