#pragma once
// The program's platform observations: Caps Lock (reported when the key is released, and after a
// resume from sleep), the resume itself, and user activity (any mouse button or key press or
// release anywhere in the program). It also finds the output folder, asking the user once, and
// carries a few signals of the application object.

#include "types/KtInfo.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class KtSettings;
class PowerResumeWatcher;

class KtNativeEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    KtNativeEventFilter();
    ~KtNativeEventFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Announces the output folder through writableLocation: the stored one, or (when none is
    // stored or askForNew) the one the user picks, which is then stored. Nothing when the user
    // cancels.
    void selectWritableLocation(KtSettings *settings, bool askForNew);

    // The folder dialog (tests put another in place): the chosen folder, empty when cancelled.
    using FolderPicker = QString (*)(const QString &title, const QString &start);
    static void setFolderPicker(FolderPicker picker);

signals:
    void capsPressed(bool state);
    void powerResumed();
    void urlOpened(QByteArray url);
    void appStillActive();
    void updateChecked(KtInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
        QStringList releaseNotes);
    void updateDownloadPart(qlonglong received, qlonglong total);
    void writableLocation(QString location);
    void selectAndWriteToFilesResult(QStringList files, bool success);

private slots:
    void onPowerResumed();

private:
    PowerResumeWatcher *resume_ = nullptr;
    quint64 lastCapsRelease_ = 0;
};
