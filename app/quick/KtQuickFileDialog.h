#pragma once
// The interface's file dialog: Qt Quick's file dialog under the module's name, with the options of
// Qt's file dialogs as an enumeration QML can name (KtQuickFileDialog.DontUseNativeDialog). Its bases
// are registered as not creatable, so QML creates only this one. Where Qt draws the dialog itself,
// the highlighted entry's name is readable (KtQuickDialogPalette.h), its filter list is as wide as
// its widest filter. A dialog, saving or opening, starts in the user's Documents folder unless given
// one, and opens again where the user left it (with an empty name given, too). A dialog that saves
// says "Save" on its button unless told otherwise and keeps the typed name when the user moves to
// another folder instead of putting that folder's name in its place. A typed name counts as it is
// typed: an absolute path, one below the home folder ("~/"), or one relative to the folder shown is
// the file saved (Save can be pressed at once, Enter saves), and one that cannot be (a folder, a
// name ending in a slash, a file below another file, a file in a folder that does not exist) is
// refused with words beside the name field and Save stays off. A save over a file that exists asks
// first, over the dialog ("... already exists. Replace it?", gui/Common/Components/KtReplaceQuestion):
// Replace saves, Cancel goes back to the dialog with its name, and nothing is written; a dialog
// given DontConfirmOverwrite does not ask, nor does the desktop's own dialog, which asks itself.

#include "quick/KtQuickDialogPalette.h"

#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickfiledialogimpl_p.h>
#include <QtQuickDialogs2QuickImpl/private/qquickplatformfiledialog_p.h>

#include <QPointer>
#include <QString>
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

    explicit KtQuickFileDialog(QObject *parent = nullptr);

    // The file a typed name stands for: an absolute path as it is, "~" the home folder, any other
    // relative to folder (all cleaned, a slash at the end kept); empty for an empty name.
    static QString typedFile(const QString &folder, const QString &typed);
    // Why a typed file (typedFile's answer) cannot be saved, in the user's words; empty when it can.
    static QString refusal(const QString& file);

    // An answer given (Accepted) while the file it names exists asks first whether to replace it
    // (a slot of the dialog's, reached through it).
    void done(StandardCode result) override;

protected:
    void componentComplete() override;
    void onCreate(QPlatformDialogHelper *dialog) override;
    void onShow(QPlatformDialogHelper *dialog) override;
    void onHide(QPlatformDialogHelper* dialog) override;

private:
    // Whether the answer given replaces a file, so that the dialog asks before it saves.
    bool replacesAFile() const;
    void askBeforeReplacing();
    Q_SLOT void replaceAnswered(bool replace);

    // Where Qt draws the dialog itself and it saves: the typed name's file selected (or the name
    // refused), the name kept in the field, and Enter's save.
    bool takeTypedName();
    void keepTypedName();
    void saveTypedName();

    QPointer<QQuickFileDialogImpl> impl_;
    // The folder before QML gave one, and whether the accept label is this dialog's own.
    QUrl unsetFolder_;
    bool ownLabel_ = false;
    // The last name typed or given, kept across folders.
    QString typedName_;
    // Set while this dialog selects the typed name's file itself.
    bool selecting_ = false;
    // The replace question, made when it is first asked, and whether it waits for its answer.
    QPointer<QObject> question_;
    bool asking_ = false;
};

static_assert(int(KtQuickFileDialog::ShowDirsOnly) == int(QFileDialogOptions::ShowDirsOnly));
static_assert(int(KtQuickFileDialog::DontResolveSymlinks) == int(QFileDialogOptions::DontResolveSymlinks));
static_assert(int(KtQuickFileDialog::DontConfirmOverwrite) == int(QFileDialogOptions::DontConfirmOverwrite));
static_assert(int(KtQuickFileDialog::DontUseNativeDialog) == int(QFileDialogOptions::DontUseNativeDialog));
static_assert(int(KtQuickFileDialog::ReadOnly) == int(QFileDialogOptions::ReadOnly));
static_assert(int(KtQuickFileDialog::HideNameFilterDetails) == int(QFileDialogOptions::HideNameFilterDetails));
static_assert(int(KtQuickFileDialog::DontUseCustomDirectoryIcons)
              == int(QFileDialogOptions::DontUseCustomDirectoryIcons));
