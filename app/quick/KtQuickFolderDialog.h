#pragma once
// The interface's folder dialog: Qt Quick's folder dialog under the module's name (its base is registered as not creatable, so QML creates only this one).

#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>

#include <QtQml/qqmlregistration.h>

class KtQuickFolderDialog : public QQuickFolderDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickFolderDialog(QObject *parent = nullptr)
        : QQuickFolderDialog(parent)
    {
    }
};
