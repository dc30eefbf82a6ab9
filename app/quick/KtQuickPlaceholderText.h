#pragma once
// The placeholder text of the interface's text fields: Qt Quick's placeholder text under the module's name.

#include <QtQuickControls2Impl/private/qquickplaceholdertext_p.h>

#include <QtQml/qqmlregistration.h>

class KtQuickPlaceholderText : public QQuickPlaceholderText {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickPlaceholderText(QQuickItem *parent = nullptr)
        : QQuickPlaceholderText(parent)
    {
    }
};
