#pragma once
// The interface's file dialog: Qt Quick's file dialog under the module's name, with the options of
// Qt's file dialogs as an enumeration QML can name (KtQuickFileDialog.DontUseNativeDialog). Its bases
// are registered as not creatable, so QML creates only this one. Where Qt draws the dialog itself,
// the highlighted entry's name is readable (KtQuickDialogPalette.h).

#include "quick/KtQuickDialogPalette.h"

#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickfiledialogimpl_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickplatformfiledialog_p.h>

#include <QtQml/qqmlregistration.h>

class KtQuickFileDialog : public QQuickFileDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Options {
        ShowDirsOnly = 0x00000001,
        DontResolveSymlinks = 0x00000002,
        DontConfirmOverwrite = 0x00000004,
        DontUseNativeDialog = 0x00000008,
        ReadOnly = 0x00000010,
        HideNameFilterDetails = 0x00000020,
        DontUseCustomDirectoryIcons = 0x00000040,
    };
    Q_ENUM(Options)

    explicit KtQuickFileDialog(QObject *parent = nullptr)
        : QQuickFileDialog(parent)
    {
    }

protected:
    void onCreate(QPlatformDialogHelper *dialog) override
    {
        QQuickFileDialog::onCreate(dialog);
        if (auto *own = qobject_cast<QQuickPlatformFileDialog *>(dialog))
            kettara::readableHighlightedNames(own->dialog());
    }
};

static_assert(int(KtQuickFileDialog::ShowDirsOnly) == int(QFileDialogOptions::ShowDirsOnly));
static_assert(int(KtQuickFileDialog::DontResolveSymlinks) == int(QFileDialogOptions::DontResolveSymlinks));
static_assert(int(KtQuickFileDialog::DontConfirmOverwrite) == int(QFileDialogOptions::DontConfirmOverwrite));
static_assert(int(KtQuickFileDialog::DontUseNativeDialog) == int(QFileDialogOptions::DontUseNativeDialog));
static_assert(int(KtQuickFileDialog::ReadOnly) == int(QFileDialogOptions::ReadOnly));
static_assert(int(KtQuickFileDialog::HideNameFilterDetails) == int(QFileDialogOptions::HideNameFilterDetails));
static_assert(int(KtQuickFileDialog::DontUseCustomDirectoryIcons)
              == int(QFileDialogOptions::DontUseCustomDirectoryIcons));
