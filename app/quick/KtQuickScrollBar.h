#pragma once
// The root of the interface's scroll bars: Qt Quick's scroll bar template under the module's name.

#include <QtQuickTemplates2/private/qquickscrollbar_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickScrollBar : public QQuickScrollBar {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickScrollBar(QQuickItem *parent = nullptr)
        : QQuickScrollBar(parent)
    {
    }
};
