#pragma once
// The root of the interface's scroll views: Qt Quick's scroll view template under the module's name.

#include <QtQuickTemplates2/private/qquickscrollview_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickScrollView : public QQuickScrollView {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickScrollView(QQuickItem *parent = nullptr)
        : QQuickScrollView(parent)
    {
    }
};
