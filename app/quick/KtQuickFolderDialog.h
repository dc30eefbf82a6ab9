#pragma once
// The interface's folder dialog: Qt Quick's folder dialog under the module's name (its base is registered as not creatable, so QML creates only this one).
// Where Qt draws the dialog itself, the highlighted entry's name is readable (KtQuickDialogPalette.h).

#include "quick/KtQuickDialogPalette.h"

#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickfolderdialogimpl_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickplatformfolderdialog_p.h>

#include <QtQml/qqmlregistration.h>

class KtQuickFolderDialog : public QQuickFolderDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQuickFolderDialog(QObject *parent = nullptr)
        : QQuickFolderDialog(parent)
    {
    }

protected:
    void onCreate(QPlatformDialogHelper *dialog) override
    {
        QQuickFolderDialog::onCreate(dialog);
        if (auto *own = qobject_cast<QQuickPlatformFolderDialog *>(dialog))
            kettara::readableHighlightedNames(own->dialog());
    }
};
