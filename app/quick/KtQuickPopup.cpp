#include "quick/KtQuickPopup.h"

KtQuickPopup::KtQuickPopup(QObject *parent)
    : QQuickPopup(parent)
{
    // Through the property system, so that a declaration in QML still overrides it.
    setProperty("padding", 12.0);
}
