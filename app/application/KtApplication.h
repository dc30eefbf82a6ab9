#pragma once
// The interface's application-services object: the clipboard, the Caps Lock warning, the output
// folder, links opened from outside, the inactivity lock, the network status of the last
// minute, the images the program makes (QR codes, gradients, recoloured icons), amounts, texts,
// files and printing, firmware and program updates, device backups, the device-data transfer
// (QR codes for the mobile application, settings files, their import), and pass-throughs to a few
// calls of the library bridge.
//
// Device data: the invokables are called on the GUI thread, which takes the models' sections there;
// the document, its parts and the import run on the global thread pool (the current device's
// wallets are read there, and a view-only copy is made there). The import's changes to the models
// are queued back to the GUI thread, which then answers; a pool task never waits for the GUI
// thread. The destructor waits for running tasks; the composition root waits for them before it
// deletes the models they use (waitForDeviceDataTasks).

#include "application/KtImageProviders.h"
#include "application/NetworkStatusBook.h"
#include "bridge/AnswerGate.h"
#include "bridge/KtLib.h"
#include "services/Downloader.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWaitCondition>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct deviceDataSourcesS;
class QApplication;
class QJsonObject;
class QClipboard;
class QPrinter;
class QQmlEngine;
class KtCurrencies;
class KtCustomNetworks;
class KtDevices;
class KtWallets;
class KtNativeEventFilter;
class KtSettings;
class TamberLibData;

class KtApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    Q_PROPERTY(bool isRelease READ isRelease CONSTANT)
    Q_PROPERTY(QString writableLocation READ writableLocation NOTIFY writableLocationChanged)
    Q_PROPERTY(KtInfo::NetworkStatusE networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(QVariantList failedCurrencies READ failedCurrencies NOTIFY failedCurrenciesChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(bool capsEnabled READ capsEnabled NOTIFY capsEnabledChanged)
    Q_PROPERTY(QString openedLinkUrl READ openedLinkUrl WRITE setOpenedLinkUrl NOTIFY openedLinkUrlChanged)
    Q_PROPERTY(KtInfo::OSTypeE currentOS READ currentOS CONSTANT)
    Q_PROPERTY(QVariant availableBackups READ availableBackups NOTIFY availableBackupsChanged)

public:
    KtApplication(KtLib *bridge, QApplication *application, QQmlEngine *engine, KtSettings *settings,
        KtDevices *devices, KtCurrencies *currencies, KtCustomNetworks *customNetworks, TamberLibData *root,
        QObject *parent = nullptr);
    ~KtApplication() override;

    static KtApplication *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtApplication>::create(engine, scriptEngine);
    }

    QString clipboard() const;
    void setClipboard(const QString &text);
    bool isRelease() const { return true; }
    // The output folder as a file URL; the first read of a run with none known takes the stored
    // one or else the state folder (no dialog).
    QString writableLocation();
    KtInfo::NetworkStatusE networkStatus() const { return network_.status(); }
    QVariantList failedCurrencies() const { return network_.failedCurrencies(); }
    QString versionNumber() const;
    Q_INVOKABLE bool capsEnabled() const { return capsEnabled_; }
    QString openedLinkUrl() const { return openedLinkUrl_; }
    void setOpenedLinkUrl(const QString &link);
    KtInfo::OSTypeE currentOS() const { return KtInfo::OST_Linux; }
    // The backups on the current device's card, one backupNameToInfo map each.
    QVariant availableBackups() const;

    // Updates. A component's name at the update service ("" for a code outside UC_firmware to
    // UC_daemon) and back (any unknown name is the program's).
    static QString componentName(KtInfo::UpdateCodeE updateCode);
    static KtInfo::UpdateCodeE componentCode(const QString &component);
    Q_INVOKABLE void updateCheck(
        KtInfo::UpdateCodeE updateCode = KtInfo::UC_firmware, QVariantMap version = {}, QString url = QString());
    Q_INVOKABLE void alertsCheck(KtInfo::UpdateCodeE updateCode = KtInfo::UC_firmware, QVariantMap version = {});
    // path: a file URL (or a local path) of a firmware image of at most kMaxFirmwareBytes; with
    // none the library fetches the newest release itself. A file that cannot be read, is empty or
    // is too large is answered by firmwareUpdated(EC_FILE_INVALID) and nothing is sent.
    Q_INVOKABLE void updateFirmware(uchar device, QString path = QString());
    // Downloads an installer and its signature (the address plus ".sig"), checks it and starts it;
    // answered by downloadFinished and updateError. Only the installer the last program update
    // check announced is taken, and only when its version is that release's and not older than
    // this program; the installer runs once this program has ended. A refusal is logged and
    // reported by updateRefused (its reason) before updateError.
    Q_INVOKABLE void downloadUpdate(QString uri);
    Q_INVOKABLE void cancelUpdate();
    static constexpr qint64 kMaxFirmwareBytes = 16 * 1024 * 1024;

    // Backups.
    Q_INVOKABLE void backup(uchar device, KtInfo::BackupTypeE type, QString name = QString());
    Q_INVOKABLE void restore(uchar device, KtInfo::BackupTypeE type, QByteArray backupData);
    Q_INVOKABLE void restoreFromSD(uchar device, QString fileName);
    Q_INVOKABLE void formatSDCard(uchar device);
    Q_INVOKABLE void eraseBackups(uchar device, QVariantList fileNames);
    Q_INVOKABLE void rescanBackups(uchar device);
    // {"name", "time" (date-time), "fileName"} of a card's file name.
    Q_INVOKABLE QVariantMap backupNameToInfo(QString bkpName);

    // Device data: the sections that a settings file's bytes or a scanned payload hold.
    Q_INVOKABLE KtInfo::MobileDeviceDataTypeE deviceDataType(QByteArray data);
    // Why data cannot be imported, in the user's words (too large, a text too long, not a settings
    // file); empty when it can.
    Q_INVOKABLE QString deviceDataRefusal(QByteArray data);
    // The document of the sections of dataType (flags) as QR images of kind 2 parts in the
    // "mobileQr" cache; answered by mobileQrFinished.
    Q_INVOKABLE void generateMobileQR(KtInfo::MobileDeviceDataTypeE dataType);
    // The same document as one part, the bytes of a settings file; answered by deviceDataFinished.
    Q_INVOKABLE void generateDeviceData(KtInfo::MobileDeviceDataTypeE dataType);
    // Imports the sections of dataType that data (plain JSON or one part) holds: the wallet section
    // as a view-only device under fileName protected by newPassword first (when that fails nothing
    // else is imported), then networks, tokens, shown currencies and preferences; answered by
    // deviceDataImported.
    Q_INVOKABLE void importDeviceData(
        QByteArray data, KtInfo::MobileDeviceDataTypeE dataType, QString fileName, QString newPassword);
    // Returns when no device-data task runs on the thread pool any more.
    void waitForDeviceDataTasks();

    // Texts.
    Q_INVOKABLE void wipe(QVariant value);
    // Printing.
    Q_INVOKABLE bool printerAvailable();
    // The file URL of the user's first pictures folder (where saved QR pages start).
    Q_INVOKABLE QString picturesFolder() const;
    Q_INVOKABLE void print(QVariant image);
    Q_INVOKABLE void clearImageArray();
    Q_INVOKABLE void appendToImageArray(QVariant image);
    Q_INVOKABLE void printImageArray();
    // Generated images.
    Q_INVOKABLE bool makeQRCode(QString text, QColor fgColor = QColor(Qt::black), int idx = 0);
    Q_INVOKABLE bool makeGradient(
        int width, int height, double rotation, QString fromCol, QString toCol, bool dithered, QString id);
    Q_INVOKABLE void refreshCaps();
    Q_INVOKABLE void debugLog(KtInfo::DebugLevelE level, QString message);
    // Sends the whole current log (none when only the ticket is checked) to the maker's backend;
    // the answer comes as debugLogSubmitted.
    Q_INVOKABLE void submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket);
    Q_INVOKABLE KtInfo::DebugLevelE logLevel();
    // The run's log file as {path, size}: its local path and its size in bytes so far; an empty
    // path and size 0 while nothing has been logged to a file.
    Q_INVOKABLE QVariantMap debugLogFileInfo();
    Q_INVOKABLE bool isInputValid(KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, QString input);
    Q_INVOKABLE KtInfo::AddressTypeE addressType(uchar device, KtInfo::WalletTypeE walletType, QString address);
    Q_INVOKABLE QString addressToType(uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID,
        KtInfo::AddressTypeE newType, QString extraData);
    Q_INVOKABLE void selectAndWriteToFiles(QVariantMap files);
    // Writes the file whole (ui_utils::writeToFile); its folder becomes the settings' last save
    // folder first.
    Q_INVOKABLE bool writeToFile(QString file, QByteArray data);
    // Why the last writeToFile failed, in the user's words ("No space left on the device"); empty
    // after one that succeeded.
    Q_INVOKABLE QString writeFailure() const;
    // A file named to writeToFile or readFromFile as the user typed or chose it: the local path of a
    // file URL, decoded; any other text as it is.
    Q_INVOKABLE QString shownPath(QString file) const;
    Q_INVOKABLE QByteArray readFromFile(QString file);
    Q_INVOKABLE QByteArray imageToFileData(QVariant image, QString format);
    Q_INVOKABLE QString shortcutName(QKeySequence::StandardKey shortcut);
    Q_INVOKABLE KtInfo::BaseTypeE baseType(KtInfo::WalletTypeE x);
    Q_INVOKABLE KtInfo::WalletTypeE parentType(KtInfo::WalletTypeE x);
    Q_INVOKABLE QString cachedMapping(QString token, QStringList available);
    Q_INVOKABLE void terminateCurrentAction();
    Q_INVOKABLE QString amountToString(KtAmount amount, int base);
    Q_INVOKABLE void suspendInactiveTimeout(bool suspend);
    Q_INVOKABLE bool isMobile() { return false; }
    Q_INVOKABLE void keepAppAlive(bool alive);
    Q_INVOKABLE void getNewWritableLocation();
    // Opens the folder of writableLocation in the desktop's file browser, only when it is an
    // existing local folder; true when it was handed on.
    Q_INVOKABLE bool openWritableLocation();
    Q_INVOKABLE QByteArray stringToArray(QString text, KtInfo::TextEncodingTypeE encoding);
    Q_INVOKABLE QString arrayToString(QByteArray array, KtInfo::TextEncodingTypeE encoding);
    Q_INVOKABLE KtAmount add256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount add256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount sub256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount sub256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount mul256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount mul256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount div256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount div256(KtAmount left, qulonglong right);
    Q_INVOKABLE int compare256(KtAmount left, KtAmount right);
    Q_INVOKABLE int compare256(KtAmount left, qulonglong right);
    Q_INVOKABLE KtAmount min256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount max256(KtAmount left, KtAmount right);
    Q_INVOKABLE KtAmount abs256(KtAmount val);
    Q_INVOKABLE bool isNegative256(KtAmount value);
    Q_INVOKABLE bool isValidAmount(KtAmount value);
    Q_INVOKABLE void fakeEvent();
    Q_INVOKABLE Qt::KeyboardModifiers keyboardModifiers();
    Q_INVOKABLE void requestCameraPermision();
    Q_INVOKABLE QVariantMap safeAreaMargins();

    KtNativeEventFilter *nativeEventFilter() const { return filter_; }
    // The caches the QR producers fill ("backup", "mobileQr") besides the two of this object.
    ImageCache &backupImages() { return backupImages_; }
    ImageCache &qrImages() { return qrImages_; }
    ImageCache &gradientImages() { return gradientImages_; }
    ImageCache &mobileQrImages() { return mobileQrImages_; }

    // The current device's wallets, whose networks a view-only copy's network status counts (the
    // composition root's, set once after construction; not owned).
    void setWallets(KtWallets* wallets);

    // Tests: the length of a minute of the inactivity timer in milliseconds (60000) and the clock
    // of the network window (speed: its milliseconds in one real millisecond, which its timer
    // keeps to).
    static void setMinuteLength(int milliseconds);
    void setNetworkClock(NetworkStatusBook::Clock clock, double speed = 1.0);
    bool inactivityTimerActive() const { return inactivity_.isActive(); }
    int inactivityInterval() const { return inactivity_.interval(); }
    // Tests: how long an installer download may go without a byte (30 s).
    void setUpdateIdleTimeout(int ms)
    {
        updateDownloader_.setIdleTimeout(ms);
        signatureDownloader_.setIdleTimeout(ms);
    }
    // Tests: the process whose end the installer waits for (this program's).
    void setInstallerWaitPid(qint64 pid) { installerWaitPid_ = pid; }
    // How long an installer download may take in all.
    static constexpr int kInstallerDeadlineMs = 30 * 60 * 1000;
    static constexpr int kSignatureDeadlineMs = 60 * 1000;
    static constexpr const char *kCannotVerify = "This build cannot verify updates";

signals:
    // Pages printed to the file (a local path) could not be written (the reason, as writeFailure
    // gives it); the file that was there is as it was.
    void printFailed(const QString& file, const QString& reason);
    void clipboardChanged();
    void networkStatusChanged();
    void failedCurrenciesChanged();
    void writableLocationChanged();
    void capsEnabledChanged();
    void openedLinkUrlChanged();
    void appInactiveTimeout();
    void cameraPermitted(bool permitted);
    void debugLogSubmitted(KtInfo::ErrorCodeE err, QString ticketId, bool testOnly);
    void selectAndWriteToFilesResult(QStringList files, bool success);
    void availableBackupsChanged();
    void firmwareUpdated(KtInfo::ErrorCodeE err, uchar device);
    void updateChecked(KtInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version,
        QStringList releaseNotes);
    void alert(KtInfo::UpdateCodeE updateCode, uint severity, QString message, QDateTime date);
    void backupDataFinished(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, int numImages);
    void restoreDataFinished(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type);
    void formatSDCardFinished(KtInfo::ErrorCodeE err, uchar device);
    void downloadFinished(QNetworkReply::NetworkError err);
    void updateError(KtInfo::ErrorCodeE err);
    // Why a downloaded installer was refused (followed by updateError(EC_FILE_INVALID)).
    void updateRefused(QString reason);
    void availableBackupsDone(KtInfo::ErrorCodeE err, uchar device);
    void backupsErased(KtInfo::ErrorCodeE err, uchar device, QVariantMap results);
    void downloadPart(qlonglong received, qlonglong total);
    void mobileQrFinished(KtInfo::ErrorCodeE err, int numImages);
    void deviceDataFinished(KtInfo::ErrorCodeE err, QByteArray data);
    void deviceDataImported(KtInfo::ErrorCodeE err);

public slots:
    void onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, QString description,
        KtInfo::WalletTypeE walletType);
    void onCapsLockPressed(bool isPressed);
    void onPowerResumed();
    void onSettingChanged(QString key, QVariant value);
    void onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar device);
    void onUrlOpened(QByteArray url);
    void onLanguageChanged();
    // A host backup's bytes become the "backup" cache's QR images; runs on the bridge's worker.
    void onBackupData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, QByteArray bkpData);
    void onRestoreData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type);
    void downloadAppDone(QNetworkReply::NetworkError finished, QString address);

private:
    void onWritableLocation(const QString &location);
    void onClipboardChanged(int mode);
    void onStillActive();
    void startInactivity(quint32 minutes);
    // The change signals and the currency model's statuses after the network window changed.
    void announceNetwork(const NetworkStatusBook::Result& result);
    // The networks the overall network status and the failed networks count: a view-only copy's are
    // those it holds wallets of, a hardware device's all.
    void scopeNetworkStatus();
    void printImages(const QVariantList &images);
    void onFirmwareUpdated(KtInfo::ErrorCodeE err, uchar device, QByteArray *firmwareData);
    void onAlert(QString component, uint severity, QString message, QDateTime date);
    void onSignatureDone(QNetworkReply::NetworkError finished, QString address);
    // The outcome of the written installer's checks, which ran on the thread pool.
    void onInstallerChecked();
    void onInstallerWritten();
    void onUpdateChecked(KtInfo::ErrorCodeE err, const QString &updatePath, const QString &component,
        const QVariantMap &version);
    // Deletes path (when given), logs and reports reason, then updateError(EC_FILE_INVALID).
    void refuseUpdate(const QString &reason, const QString &path = QString());
    void onAvailableBackups(KtInfo::ErrorCodeE err, uchar device, QList<KtLib::bkpInfoS> backups);
    void onBackupsErased(KtInfo::ErrorCodeE err, uchar device, QHash<QString, KtInfo::FileOperationResultE> results);
    void onCurrentDeviceChanged(uchar newId);
    // Device data: the models' sections of mask (GUI thread), the device's (pool), the import's
    // pool part and its model steps (GUI thread).
    deviceDataSourcesS modelSections(quint32 mask) const;
    void addDeviceSection(deviceDataSourcesS &sources, quint32 mask) const;
    void startDeviceDataTask(std::function<void()> body);
    KtInfo::ErrorCodeE importDevice(const QJsonObject &document, const QString &fileName, const QString &password);
    void importSections(const QJsonObject &document, quint32 mask);
    // The folder of a save about to be written to the local path, kept in the settings for the
    // next start's sweep of what a save cut short leaves there.
    void noteSaveFolder(const QString& path);

    KtLib *lib_ = nullptr;
    KtSettings *settings_ = nullptr;
    KtCurrencies *currencies_ = nullptr;
    KtDevices *devices_ = nullptr;
    KtWallets* wallets_ = nullptr;
    KtCustomNetworks *customNetworks_ = nullptr;
    TamberLibData *root_ = nullptr;
    QClipboard *clipboard_ = nullptr;
    KtNativeEventFilter *filter_ = nullptr;
    QString lastClipboard_;
    QString openedLinkUrl_;
    QString writableLocation_;
    std::atomic<bool> writableLocationAsked_{ false };
    bool capsEnabled_ = false;
    QTimer inactivity_;
    // The number of current-device changes made when the timer was last started.
    quint64 inactivityGeneration_ = 0;

    ImageCache backupImages_;
    ImageCache qrImages_;
    ImageCache gradientImages_;
    // The parameters each gradient id was last drawn with: the same again keeps the image.
    QHash<QString, QString> gradientParameters_;
    ImageCache mobileQrImages_;
    NetworkStatusBook network_;
    // The networks (parent types) the network status counts now; nothing: all of them.
    std::optional<QSet<quint32>> networkScope_;
    QVariantList printList_;
    QMap<QString, QString> mappings_;
    qint32 mappingCounter_ = 0;

    // Each firmware update keeps its image until its own answer: the bridge's worker reads it.
    std::map<QByteArray *, std::unique_ptr<QByteArray>> firmwareBuffers_;
    Downloader updateDownloader_;
    Downloader signatureDownloader_;
    // The downloaded installer is written to its file on the thread pool: writePath_ is the file of
    // the write watched, writeAbandoned_ set once a cancel or a new download leaves it unwanted.
    QFutureWatcher<bool> installerWrite_;
    QString writePath_;
    QString writeFailure_; // why the last writeToFile failed
    QString writeAddress_;
    bool writeAbandoned_ = false;
    QString installerPath_; // the written installer whose signature is being fetched
    // The signature and version checks of the installer at checkedPath_ (empty once abandoned):
    // the reason to refuse it, empty when it may start.
    QFutureWatcher<QString> installerCheck_;
    QString checkedPath_;
    // The program release the last update check announced: its installer's address and version.
    QString announcedPath_;
    QVariantMap announcedVersion_;
    QVariantMap expectedVersion_; // the announced version of the running download
    qint64 installerWaitPid_ = 0;
    QList<KtLib::bkpInfoS> backups_;

    // Device-data tasks on the thread pool.
    QMutex deviceDataLock_;
    QWaitCondition deviceDataIdle_;
    int deviceDataTasks_ = 0;

    // The backup's answers, taken on the bridge's worker (its QR parts are made there).
    AnswerGate backupAnswers_;
};
