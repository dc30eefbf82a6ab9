#pragma once
// The root of the interface's combo boxes: Qt Quick's combo box template under the module's name.

#include <QtQuickTemplates2/private/qquickcombobox_p.h>

#include <QtQml/qqmlregistration.h>

#include "quick/KtQuickTemplateRevisions.h"

class KtQuickComboBox : public QQuickComboBox {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickComboBox(QQuickItem *parent = nullptr)
        : QQuickComboBox(parent)
    {
    }
};
