/*
 * Turns user input and power resumes into signals, and settles the folder that files are saved in.
 * Input arrives through eventFilter, which reports it and passes the event on; a resume arrives
 * through the watcher connected in the constructor. The folder choice is independent of both and
 * goes through a replaceable picker.
 */
#include "application/KtNativeEventFilter.h"

#include "platform/CapsLockState.h"
#include "platform/PowerResumeWatcher.h"
#include "services/KtSettings.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString dialogFolderPicker(const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(nullptr, title, start, QFileDialog::ShowDirsOnly);
}

// Shared by all filter objects, and not null: setFolderPicker puts the dialog back when given
// null.
KtNativeEventFilter::FolderPicker folderPicker = &dialogFolderPicker;

} // namespace

KtNativeEventFilter::KtNativeEventFilter()
    : QObject(nullptr)
{
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->installNativeEventFilter(this);
    resume_ = new PowerResumeWatcher(this);
    connect(resume_, &PowerResumeWatcher::resumed, this, &KtNativeEventFilter::onPowerResumed);
}

KtNativeEventFilter::~KtNativeEventFilter() = default;

void KtNativeEventFilter::setFolderPicker(FolderPicker picker)
{
    folderPicker = picker ? picker : &dialogFolderPicker;
}

bool KtNativeEventFilter::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    // The platform's messages pass untouched: on Linux the key state is read on key release
    // (eventFilter) and the resume comes from logind.
    return false;
}

bool KtNativeEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // One release reaches the filter once for each object it is delivered to.
        if (key->key() == Qt::Key_CapsLock && !key->isAutoRepeat()
            && (key->timestamp() == 0 || key->timestamp() != lastCapsRelease_)) {
            // A release stamped 5000 is reported for its first object; for the next one the stamps
            // match and it is skipped. A stamp of 0 identifies nothing, so such releases are not
            // filtered.
            lastCapsRelease_ = key->timestamp();
            emit capsPressed(capslock::isOn());
        }
        emit appStillActive();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
        emit appStillActive();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KtNativeEventFilter::onPowerResumed()
{
    // Caps Lock may have changed without a key release arriving here, so its state is read afresh.
    emit capsPressed(capslock::isOn());
    emit powerResumed();
}

void KtNativeEventFilter::selectWritableLocation(KtSettings *settings, bool askForNew)
{
    const QString key = QStringLiteral("programSettings.writableLocation");
    QString location;
    if (!askForNew && settings)
        location = settings->readSetting(key).toString();
    if (location.isEmpty()) {
        location = folderPicker(tr("Select folder to save the files in"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // A cancelled dialog gives an empty path: the stored folder stays and no signal goes out.
        if (location.isEmpty())
            return;
        if (settings)
            settings->writeSetting(key, location);
    }
    emit writableLocation(QUrl::fromLocalFile(QDir::fromNativeSeparators(location)).toString());
}
