#pragma once
// The interface's plain text input: Qt Quick's text input under the module's name.

#include <QtQuick/private/qquicktextinput_p.h>

#include <QtQml/qqmlregistration.h>

class KtQuickTextInput : public QQuickTextInput {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickTextInput(QQuickItem *parent = nullptr)
        : QQuickTextInput(parent)
    {
    }
};
