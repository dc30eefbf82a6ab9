#include "quick/KtQuickFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

namespace {

QQuickTextField* fileNameField(QQuickFileDialogImpl* impl)
{
    auto* attached = static_cast<QQuickFileDialogImplAttached*>(
        qmlAttachedPropertiesObject<QQuickFileDialogImpl>(impl, false));
    return attached ? attached->fileNameTextField() : nullptr;
}

} // namespace

KtQuickFileDialog::KtQuickFileDialog(QObject* parent)
    : QQuickFileDialog(parent)
    , unsetFolder_(currentFolder())
{
}

QString KtQuickFileDialog::typedFile(const QString& folder, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

void KtQuickFileDialog::componentComplete()
{
    QQuickFileDialog::componentComplete();
    if (fileMode() == SaveFile && currentFolder() == unsetFolder_) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QDir().mkpath(documents))
            setCurrentFolder(QUrl::fromLocalFile(documents));
    }
}

void KtQuickFileDialog::onCreate(QPlatformDialogHelper* dialog)
{
    QQuickFileDialog::onCreate(dialog);
    auto* own = qobject_cast<QQuickPlatformFileDialog*>(dialog);
    if (!own)
        return;
    impl_ = own->dialog();
    kettara::readableHighlightedNames(impl_);
    if (QQuickTextField* field = fileNameField(impl_)) {
        // After the dialog's own handler, which puts the typed text under the folder as it is.
        connect(field, &QQuickTextField::editingFinished, this, &KtQuickFileDialog::takeTypedName);
        connect(field, &QQuickTextField::textEdited, this, [this, field] { typedName_ = field->text(); });
    }
    // A move to another folder (up, or into one) selects a folder: the name field keeps the name.
    connect(impl_, &QQuickFileDialogImpl::currentFolderChanged, this, &KtQuickFileDialog::keepTypedName);
    connect(impl_, &QQuickFileDialogImpl::selectedFileChanged, this, [this](const QUrl& file) {
        if (fileMode() == SaveFile && QFileInfo(file.toLocalFile()).isDir())
            keepTypedName();
    });
}

void KtQuickFileDialog::onShow(QPlatformDialogHelper* dialog)
{
    // The label goes to the dialog as it is shown, after this.
    if (fileMode() == SaveFile && acceptLabel().isEmpty()) {
        setAcceptLabel(tr("Save"));
        ownLabel_ = true;
    } else if (fileMode() != SaveFile && ownLabel_) {
        resetAcceptLabel();
        ownLabel_ = false;
    }
    typedName_ = QFileInfo(selectedFile().toLocalFile()).fileName();
    QQuickFileDialog::onShow(dialog);
}

void KtQuickFileDialog::takeTypedName()
{
    QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr;
    if (!field || fileMode() != SaveFile)
        return;
    // The field follows the selected file's name: what was typed is the name kept as it was edited.
    const QString file = typedFile(impl_->currentFolder().toLocalFile(), typedName_);
    if (file.isEmpty())
        return;
    impl_->setSelectedFile(QUrl::fromLocalFile(file));
    if (field->text() != typedName_)
        field->setText(typedName_);
}

void KtQuickFileDialog::keepTypedName()
{
    QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr;
    if (!field || fileMode() != SaveFile)
        return;
    if (field->text() != typedName_)
        field->setText(typedName_);
    const QString file = typedFile(impl_->currentFolder().toLocalFile(), typedName_);
    if (!file.isEmpty() && !QFileInfo(file).isDir() && impl_->selectedFile() != QUrl::fromLocalFile(file))
        impl_->setSelectedFile(QUrl::fromLocalFile(file));
}
