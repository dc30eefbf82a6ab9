#pragma once
// The root of the interface's swipe views: Qt Quick's swipe view template under the module's name.

#include <QtQuickTemplates2/private/qquickswipeview_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickSwipeView : public QQuickSwipeView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickSwipeView(QQuickItem *parent = nullptr)
        : QQuickSwipeView(parent)
    {
    }
};
