#pragma once
// The root of the interface's text fields: Qt Quick's text field template under the module's name.

#include <QtQuickTemplates2/private/qquicktextfield_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickTextField : public QQuickTextField {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickTextField(QQuickItem *parent = nullptr)
        : QQuickTextField(parent)
    {
    }
};
