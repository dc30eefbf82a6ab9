#include "quick/KtQuickFileDialog.h"

#include <algorithm>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

namespace {

// The words of Qt's own dialog (its QML's labels and its buttons) that Qt 6.4's translations lack in
// some of the program's languages: the program's translations carry them.
[[maybe_unused]] const char* const kQtDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

QQuickFileDialogImplAttached* attachedOf(QQuickFileDialogImpl* impl)
{
    return static_cast<QQuickFileDialogImplAttached*>(
        qmlAttachedPropertiesObject<QQuickFileDialogImpl>(impl, false));
}

QQuickTextField* fileNameField(QQuickFileDialogImpl* impl)
{
    QQuickFileDialogImplAttached* attached = attachedOf(impl);
    return attached ? attached->fileNameTextField() : nullptr;
}

QQuickAbstractButton* acceptButton(QQuickFileDialogImpl* impl)
{
    QQuickFileDialogImplAttached* attached = attachedOf(impl);
    QQuickDialogButtonBox* box = attached ? attached->buttonBox() : nullptr;
    return box ? box->standardButton(QPlatformDialogHelper::Open) : nullptr;
}

// The name field's tool tip, where a refused name's words show; empty words hide it.
void showHint(QQuickTextField* field, const QString& words)
{
    auto* tip = qobject_cast<QQuickToolTipAttached*>(qmlAttachedPropertiesObject<QQuickToolTip>(field, true));
    if (!tip)
        return;
    if (words.isEmpty())
        tip->hide();
    else
        tip->show(words);
}

} // namespace

KtQuickFileDialog::KtQuickFileDialog(QObject* parent)
    : QQuickFileDialog(parent)
    , unsetFolder_(currentFolder())
{
}

QString KtQuickFileDialog::typedFile(const QString& folder, const QString& typed)
{
    QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    // "~" is the home folder, as in every file dialog of the desktop.
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name.replace(0, 1, QDir::homePath());
    const QString file = QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name);
    // A name that ends in a slash names a folder, and keeps its slash so that it is refused as one.
    return name.endsWith(QLatin1Char('/')) && !file.endsWith(QLatin1Char('/')) ? file + QLatin1Char('/') : file;
}

QString KtQuickFileDialog::refusal(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    if (info.isDir())
        return tr("%1 is a folder: type a file's name.").arg(QDir::toNativeSeparators(QDir::cleanPath(file)));
    if (file.endsWith(QLatin1Char('/')))
        return tr("%1 ends with a slash, so it names a folder: type a file's name.")
            .arg(QDir::toNativeSeparators(file));
    // The nearest part of the path that exists tells why the file's folder is not there.
    QString above = info.absolutePath();
    while (!QFileInfo::exists(above) && above != QDir::rootPath())
        above = QFileInfo(above).absolutePath();
    if (!QFileInfo(above).isDir())
        return tr("%1 is a file, not a folder.").arg(QDir::toNativeSeparators(above));
    if (!info.dir().exists())
        return tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

void KtQuickFileDialog::done(StandardCode result)
{
    if (result == Accepted && replacesAFile()) {
        // Qt closes its own popup once the answer has gone out: it comes back, with the question
        // over it, right after.
        if (!asking_) {
            asking_ = true;
            QMetaObject::invokeMethod(this, &KtQuickFileDialog::askBeforeReplacing, Qt::QueuedConnection);
        }
        return;
    }
    QQuickFileDialog::done(result);
}

bool KtQuickFileDialog::replacesAFile() const
{
    // The desktop's own dialog asks itself.
    if (!impl_ || fileMode() != SaveFile || (options() & QFileDialogOptions::DontConfirmOverwrite))
        return false;
    // The answer with the default suffix added, as it is handed on.
    const QFileInfo file(selectedFile().toLocalFile());
    return file.exists() && !file.isDir();
}

void KtQuickFileDialog::askBeforeReplacing()
{
    // Closed meanwhile.
    if (!asking_ || !isVisible())
        return;
    impl_->open();
    if (!question_) {
        QQmlEngine* engine = qmlEngine(this);
        QQmlComponent component(engine,
            QUrl(QStringLiteral("qrc:/com/halvern/kettara/gui/Common/Components/KtReplaceQuestion.qml")),
            QQmlComponent::PreferSynchronous);
        question_ = engine && component.isReady() ? component.create(qmlContext(this)) : nullptr;
        if (!question_) {
            // Nothing is replaced unasked.
            qWarning().noquote() << "The replace question cannot be made:" << component.errorString();
            asking_ = false;
            QQuickFileDialog::done(Rejected);
            return;
        }
        question_->setParent(this);
        connect(question_, SIGNAL(answered(bool)), this, SLOT(replaceAnswered(bool)));
    }
    question_->setProperty("parent", QVariant::fromValue(impl_->parentItem()));
    QMetaObject::invokeMethod(
        question_, "ask", Q_ARG(QVariant, QDir::toNativeSeparators(selectedFile().toLocalFile())));
}

void KtQuickFileDialog::replaceAnswered(bool replace)
{
    if (!asking_)
        return;
    asking_ = false;
    if (replace) {
        QQuickFileDialog::done(Accepted);
        return;
    }
    // Back in the dialog, at the name, for another one.
    if (QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr)
        field->forceActiveFocus(Qt::OtherFocusReason);
}

void KtQuickFileDialog::onHide(QPlatformDialogHelper* dialog)
{
    // Closed while it asked (by the program): the question goes with it, unanswered.
    if (asking_) {
        asking_ = false;
        if (question_)
            QMetaObject::invokeMethod(question_, "close");
    }
    QQuickFileDialog::onHide(dialog);
}

void KtQuickFileDialog::componentComplete()
{
    QQuickFileDialog::componentComplete();
    // Saving or opening alike.
    if (currentFolder() == unsetFolder_) {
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
    // Qt sizes the filter list by the filter it shows at first, which cuts a longer one (or one
    // longer in another language).
    if (QQuickFileDialogImplAttached* attached = attachedOf(impl_);
        attached && attached->nameFiltersComboBox())
        attached->nameFiltersComboBox()->setImplicitContentWidthPolicy(QQuickComboBox::WidestText);
    if (QQuickTextField* field = fileNameField(impl_)) {
        // After the dialog's own handler, which puts the typed text under the folder as it is.
        connect(field, &QQuickTextField::editingFinished, this, &KtQuickFileDialog::takeTypedName);
        connect(field, &QQuickTextField::textEdited, this, [this, field] {
            typedName_ = field->text();
            takeTypedName();
        });
        connect(field, &QQuickTextField::accepted, this, &KtQuickFileDialog::saveTypedName);
        // The words of a refusal leave with the dialog.
        connect(impl_, &QQuickPopup::aboutToHide, field, [field] { showHint(field, {}); });
    }
    // A move to another folder (up, or into one) selects a folder: the name field keeps the name.
    connect(impl_, &QQuickFileDialogImpl::currentFolderChanged, this, &KtQuickFileDialog::keepTypedName);
    connect(impl_, &QQuickFileDialogImpl::selectedFileChanged, this, [this](const QUrl& file) {
        if (fileMode() != SaveFile || selecting_)
            return;
        if (QFileInfo(file.toLocalFile()).isDir())
            keepTypedName();
        else if (!file.isEmpty() && file.isLocalFile())
            typedName_ = file.fileName(); // a file picked in the list is the name typed now
    });
}

void KtQuickFileDialog::onShow(QPlatformDialogHelper* dialog)
{
    // An empty name given for the file (QML's "", to propose none) names no file: Qt would show the
    // folder of that empty name, the working folder. Not handed on (the options are the dialog's
    // own, shared with its helper), it leaves the dialog where it is: in the folder it was given or
    // the one the user chose last.
    if (auto* files = qobject_cast<QPlatformFileDialogHelper*>(dialog); files && files->options()) {
        const QList<QUrl> given = files->options()->initiallySelectedFiles();
        if (!given.isEmpty()
            && std::all_of(given.begin(), given.end(), [](const QUrl& file) { return file.isEmpty(); })) {
            files->options()->setInitiallySelectedFiles({});
            // Nor is the file of the last answer proposed again.
            if (impl_)
                impl_->setSelectedFile(QUrl());
        }
    }
    // The label goes to the dialog as it is shown, after this.
    if (fileMode() == SaveFile && acceptLabel().isEmpty()) {
        setAcceptLabel(tr("Save"));
        ownLabel_ = true;
    } else if (fileMode() != SaveFile && ownLabel_) {
        resetAcceptLabel();
        ownLabel_ = false;
    }
    typedName_ = QFileInfo(selectedFile().toLocalFile()).fileName();
    if (QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr)
        showHint(field, {});
    QQuickFileDialog::onShow(dialog);
}

bool KtQuickFileDialog::takeTypedName()
{
    QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr;
    if (!field || fileMode() != SaveFile)
        return false;
    const QString file = typedFile(impl_->currentFolder().toLocalFile(), typedName_);
    if (file.isEmpty()) {
        showHint(field, {});
        return false;
    }
    const QString words = refusal(file);
    // The field follows the selected file's name: what was typed stays as it is edited, the
    // cursor where it was.
    const int cursor = field->cursorPosition();
    selecting_ = true;
    impl_->setSelectedFile(words.isEmpty() ? QUrl::fromLocalFile(file) : QUrl());
    selecting_ = false;
    if (field->text() != typedName_) {
        field->setText(typedName_);
        field->setCursorPosition(std::min(cursor, int(typedName_.size())));
    }
    showHint(field, words);
    return words.isEmpty();
}

void KtQuickFileDialog::keepTypedName()
{
    QQuickTextField* field = impl_ ? fileNameField(impl_) : nullptr;
    if (!field || fileMode() != SaveFile)
        return;
    if (field->text() != typedName_)
        field->setText(typedName_);
    // The typed name, now under the folder shown.
    takeTypedName();
}

void KtQuickFileDialog::saveTypedName()
{
    if (!impl_ || !impl_->isVisible() || !takeTypedName())
        return;
    // As a click on Save does: the dialog's own handling of its button.
    if (QQuickAbstractButton* save = acceptButton(impl_); save && save->isEnabled())
        emit save->clicked();
}
