/*
 * Stands between the interface and the library bridge, the models and the desktop: calls go out
 * through lib_, and answers come back as signals that this object passes on. A program update is a
 * chain of steps (download, write, signature, check, start) in which each step leaves its path in
 * a member, so a cancel can break the chain between steps. Device data is built and read on the
 * thread pool, and the destructor waits for those tasks. Generated images lie in locked caches
 * that the engine's image providers read.
 */
#include "application/KtApplication.h"

#include "application/DataParts.h"
#include "application/DeviceDataDocument.h"
#include "application/InterfaceUtilities.h"
#include "application/KtNativeEventFilter.h"
#include "application/StartupOptions.h"
#include "application/TamberLibData.h"
#include "application/UpdateInstaller.h"
#include "bridge/SessionLogging.h"
#include "models/KtCurrencies.h"
#include "models/KtCustomNetworks.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "platform/CapsLockState.h"
#include "platform/StateFolder.h"
#include "platform/WholeFile.h"
#include "services/KtDebugLog.h"
#include "services/KtSettings.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/LibraryVersionSettings.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QJsonArray>
#include <QJsonObject>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// Milliseconds in one minute of the inactivity lock, shared by the whole process. Atomic, so
// setMinuteLength may be called from another thread than the one that starts the timer.
std::atomic<int> minuteLength{ 60000 };

// Overwrites a text's own buffer (the caller made it unshared).
void wipeOwnText(QString &text)
{
    // On a shared text data() would make a copy and the zeros would miss the original, hence the
    // caller's duty. clear() must come second, because it lets go of the buffer.
    std::fill(text.data(), text.data() + text.size(), QChar(u'\0'));
    text.clear();
}

} // namespace

// The objects passed in are borrowed: the destructor only cuts their signals, so lib_ and
// settings_ have to outlive this object. bridge, application, engine and settings may each be
// null, and their part of the wiring is then left out.
KtApplication::KtApplication(KtLib *bridge, QApplication *application, QQmlEngine *engine, KtSettings *settings,
    KtDevices *devices, KtCurrencies *currencies, KtCustomNetworks *customNetworks, TamberLibData *root,
    QObject *parent)
    : QObject(parent)
    , lib_(bridge)
    , settings_(settings)
    , currencies_(currencies)
    , devices_(devices)
    , customNetworks_(customNetworks)
    , root_(root)
    , clipboard_(QGuiApplication::clipboard())
{
    // Fires once per period. onStillActive begins the period again while the timer runs, and after
    // a timeout it stays idle until startInactivity is called.
    inactivity_.setSingleShot(true);
    // Events that leave the window with no new one behind them are told as well.
    network_.setListener([this](const NetworkStatusBook::Result& result) { announceNetwork(result); });
    if (lib_) {
        connect(lib_, qOverload<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString, KtInfo::WalletTypeE>(
                          &KtLib::networkStatus),
            this, &KtApplication::onNetworkStatus);
    }
    if (clipboard_) {
        // Read before the signal is connected, so the first change is compared with what the
        // clipboard already held.
        lastClipboard_ = clipboard_->text(QClipboard::Clipboard);
        connect(clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) { onClipboardChanged(mode); });
    }
    connect(&inactivity_, &QTimer::timeout, this, &KtApplication::appInactiveTimeout);

    if (engine) {
        // The engine owns the providers from here on, but the caches they point to are members of
        // this object, so the engine must not ask them for images once this object is gone.
        engine->addImageProvider(QStringLiteral("backup"), new BackupImageProvider(&backupImages_));
        engine->addImageProvider(QStringLiteral("qr"), new BackupImageProvider(&qrImages_));
        engine->addImageProvider(QStringLiteral("gradients"), new BackupImageProvider(&gradientImages_));
        engine->addImageProvider(QStringLiteral("mobileQr"), new BackupImageProvider(&mobileQrImages_));
        engine->addImageProvider(
            QStringLiteral("cryptoIcons"),
            new CryptoImageProvider(QStringLiteral(":/cryptoIcons/Images/crypto/"), true, QStringLiteral("generic")));
        engine->addImageProvider(
            QStringLiteral("icons"), new CryptoImageProvider(QStringLiteral(":/Icons/Common/Images/Icons/"), false));
        engine->addImageProvider(QStringLiteral("panels"), new PanelImageProvider);
        engine->addImageProvider(QStringLiteral("pictures"), new PictureImageProvider);
    }

    // Has no parent: the destructor deletes it, after cutting its signals.
    filter_ = new KtNativeEventFilter;
    if (application)
        application->installEventFilter(filter_);
    // The starting value, so that the first key report emits a change only when the state really
    // differs.
    capsEnabled_ = capslock::isOn();
    // Direct, so capsEnabled_ already has its new value when the filter's emit returns.
    connect(filter_, &KtNativeEventFilter::capsPressed, this, &KtApplication::onCapsLockPressed, Qt::DirectConnection);
    connect(filter_, &KtNativeEventFilter::powerResumed, this, &KtApplication::onPowerResumed);
    connect(filter_, &KtNativeEventFilter::urlOpened, this, &KtApplication::onUrlOpened);
    connect(filter_, &KtNativeEventFilter::selectAndWriteToFilesResult, this,
        &KtApplication::selectAndWriteToFilesResult);
    connect(filter_, &KtNativeEventFilter::appStillActive, this, &KtApplication::onStillActive);
    connect(filter_, &KtNativeEventFilter::writableLocation, this, &KtApplication::onWritableLocation);

    if (settings_)
        connect(settings_, &KtSettings::settingChanged, this, &KtApplication::onSettingChanged);
    if (lib_) {
        connect(lib_, &KtLib::globalPinEntered, this, &KtApplication::onGlobalPinEntered);
        connect(lib_, &KtLib::debugLogSubmitted, this, &KtApplication::debugLogSubmitted);
        connect(lib_, &KtLib::firmwareUpdated, this, &KtApplication::onFirmwareUpdated);
        connect(lib_, &KtLib::alert, this, &KtApplication::onAlert);
        connect(lib_, &KtLib::updateChecked, this, &KtApplication::updateChecked);
        // The two backup answers go through backupAnswers_, which the destructor closes before it
        // does anything else; the other links are cut later with disconnect().
        backupAnswers_.connect(lib_, &KtLib::backupData,
            [this](KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, QByteArray data) {
                onBackupData(err, device, type, data);
            });
        backupAnswers_.connect(lib_, &KtLib::restoreData,
            [this](KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type) {
                onRestoreData(err, device, type);
            });
        connect(lib_, &KtLib::formatSDCardFinished, this, &KtApplication::formatSDCardFinished);
        connect(lib_, &KtLib::availableBackups, this, &KtApplication::onAvailableBackups);
        connect(lib_, &KtLib::backupsErased, this, &KtApplication::onBackupsErased);
        connect(lib_, &KtLib::currentDeviceChanged, this, &KtApplication::onCurrentDeviceChanged);
    }
    connect(filter_, &KtNativeEventFilter::updateChecked, this, &KtApplication::updateChecked);
    connect(filter_, &KtNativeEventFilter::updateDownloadPart, this, &KtApplication::downloadPart);

    // Installers: at most 512 MiB in at most half an hour, each with its 64-byte signature.
    updateDownloader_.setMaxSize(update_installer::kMaxInstallerBytes);
    updateDownloader_.setDeadline(kInstallerDeadlineMs);
    signatureDownloader_.setMaxSize(update_installer::kSignatureBytes);
    signatureDownloader_.setDeadline(kSignatureDeadlineMs);
    installerWaitPid_ = QCoreApplication::applicationPid();
    // Listens to this object's own signal, because results arrive from lib_ and from the filter,
    // and both are passed on through it. One connection thus lets onUpdateChecked see either
    // source.
    connect(this, &KtApplication::updateChecked, this,
        [this](KtInfo::ErrorCodeE err, QString updatePath, QString component, QVariantMap version, QStringList) {
            onUpdateChecked(err, updatePath, component, version);
        });
    connect(&updateDownloader_, &Downloader::downloadPart, this, &KtApplication::downloadPart);
    connect(&updateDownloader_, &Downloader::downloadDone, this, &KtApplication::downloadAppDone);
    connect(&signatureDownloader_, &Downloader::downloadDone, this, &KtApplication::onSignatureDone);
    connect(&installerCheck_, &QFutureWatcher<QString>::finished, this, &KtApplication::onInstallerChecked);
    connect(&installerWrite_, &QFutureWatcher<bool>::finished, this, &KtApplication::onInstallerWritten);
    // What an earlier run downloaded has been started or refused by now.
    update_installer::prepareFolder();
}

// The order matters. Backup answers are closed and pool tasks awaited first, while the members and
// models they use still exist. Signals are cut next, and the downloaders are aborted last, so that
// nothing an abort emits can reach a slot of an object being destroyed.
KtApplication::~KtApplication()
{
    backupAnswers_.close();
    // The tasks capture this and use its caches and models. What importDeviceData has queued for
    // this object by then is dropped by Qt along with the object.
    waitForDeviceDataTasks();
    if (lib_)
        lib_->disconnect(this);
    if (settings_)
        settings_->disconnect(this);
    filter_->disconnect(this);
    updateDownloader_.disconnect(this);
    signatureDownloader_.disconnect(this);
    installerCheck_.disconnect(this);
    installerWrite_.disconnect(this);
    updateDownloader_.abort();
    signatureDownloader_.abort();
    delete filter_;
}

// ---- properties ----

QString KtApplication::clipboard() const
{
    return clipboard_ ? clipboard_->text(QClipboard::Clipboard) : QString();
}

void KtApplication::setClipboard(const QString &text)
{
    // Writing the text that is already there is skipped, so a binding that hands back what it has
    // just read does not touch the clipboard again.
    if (clipboard_ && clipboard_->text(QClipboard::Clipboard) != text)
        clipboard_->setText(text, QClipboard::Clipboard);
}

void KtApplication::onClipboardChanged(int mode)
{
    // The mouse selection and the find buffer report through the same signal but are not what the
    // property shows.
    if (mode != QClipboard::Clipboard)
        return;
    const QString text = clipboard_->text(QClipboard::Clipboard);
    // The signal also comes when the same text is copied again or only another format changes; the
    // property is announced only for a different text.
    if (text == lastClipboard_)
        return;
    lastClipboard_ = text;
    emit clipboardChanged();
}

QString KtApplication::versionNumber() const
{
    return programVersionText();
}

void KtApplication::setOpenedLinkUrl(const QString &link)
{
    // Announced even when the link equals the last one, so opening the same link twice is told
    // twice.
    openedLinkUrl_ = link;
    emit openedLinkUrlChanged();
}

void KtApplication::onUrlOpened(QByteArray url)
{
    // A link that openedLinkText turns down leaves the previous one in place and emits nothing.
    if (const auto text = ui_utils::openedLinkText(url))
        setOpenedLinkUrl(*text);
}

void KtApplication::onLanguageChanged()
{
}

QString KtApplication::writableLocation()
{
    // exchange(true) lets exactly one caller do the lookup, even with several threads asking. When
    // neither a stored folder nor a state folder is found, the flag stays set and the property
    // stays empty until onWritableLocation brings a folder.
    if (!writableLocation_.isEmpty() || writableLocationAsked_.exchange(true))
        return writableLocation_;
    // The folder the user picked before, else the state folder: the folder dialog opens only when
    // the user asks for a new folder (getNewWritableLocation), never for a read of the property.
    const QString key = QStringLiteral("programSettings.writableLocation");
    const QString stored = settings_ ? settings_->readSetting(key).toString() : QString();
    QString location;
    if (!stored.isEmpty()) {
        location = QUrl::fromLocalFile(QDir::fromNativeSeparators(stored)).toString();
    } else {
        const QString state = state_folder::ensure();
        if (!state.isEmpty())
            location = QUrl::fromLocalFile(state).toString();
    }
    if (location.isEmpty())
        return {};
    // The debug log may ask from a worker's thread: the property changes in the object's own. Read
    // first on the object's thread, the value is the answer itself: nobody has seen another, and a
    // change announced inside the read would reach the very binding that reads it.
    if (QThread::currentThread() == thread())
        writableLocation_ = location;
    else
        QMetaObject::invokeMethod(this, [this, location] { onWritableLocation(location); }, Qt::QueuedConnection);
    return location;
}

void KtApplication::getNewWritableLocation()
{
    // Returns nothing itself: a folder that the filter reports with its writableLocation signal
    // arrives in onWritableLocation.
    filter_->selectWritableLocation(settings_, true);
}

bool KtApplication::openWritableLocation()
{
    // Goes through the method and not the member, so the lookup also happens when nobody has read
    // the property before.
    const QUrl url(writableLocation());
    if (!url.isValid() || !url.isLocalFile())
        return false;
    const QFileInfo folder(url.toLocalFile());
    // A stored folder may have been removed or replaced by a file since, and is then not passed to
    // the desktop.
    if (!folder.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

void KtApplication::onWritableLocation(const QString &location)
{
    // Marks the lookup as done, even when the location is empty, so a later read does not bring
    // back the stored folder. Set before the comparison, since an unchanged location counts as an
    // answer too.
    writableLocationAsked_ = true;
    if (location == writableLocation_)
        return;
    writableLocation_ = location;
    emit writableLocationChanged();
}

void KtApplication::refreshCaps()
{
    onCapsLockPressed(capslock::isOn());
}

void KtApplication::onCapsLockPressed(bool isPressed)
{
    // Key reports and refreshCaps both end here, and a report of the known state emits nothing.
    if (isPressed == capsEnabled_)
        return;
    capsEnabled_ = isPressed;
    emit capsEnabledChanged();
}

void KtApplication::onPowerResumed()
{
}

// ---- inactivity lock ----

void KtApplication::setMinuteLength(int milliseconds)
{
    minuteLength = milliseconds;
}

void KtApplication::startInactivity(quint32 minutes)
{
    // A setting of 0 means no lock, so it stops a running timer instead of firing at once.
    if (minutes == 0) {
        inactivity_.stop();
        return;
    }
    // Computed in 64 bits: 40000 minutes are 2400000000 ms, beyond the 2147483647 that an int
    // holds, and are cut to that maximum when the timer starts, which is almost 25 days.
    const qint64 interval = qint64(minutes) * minuteLength;
    // Lets onCurrentDeviceChanged tell an old timer from a new one: started at generation 6 with
    // the state now at 7, it belongs to the time before the lock and is stopped; started at 7, it
    // runs on.
    inactivityGeneration_ = lib_ ? lib_->currentDeviceState().generation : 0;
    qCDebug(lcSession, "inactivity: %u minutes from now", minutes);
    inactivity_.start(int(std::min<qint64>(interval, std::numeric_limits<int>::max())));
}

void KtApplication::onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar)
{
    // Only a correct PIN starts the count; a wrong one leaves a running timer as it is.
    if (err != KtInfo::EC_NO_ERROR)
        return;
    startInactivity(settings_ ? settings_->inactivityTimeoutMinutes() : 0);
}

void KtApplication::onStillActive()
{
    // start() without an argument begins the same period again from zero. An idle timer is left
    // alone, since activity must not switch on a lock that is turned off or suspended.
    if (inactivity_.isActive())
        inactivity_.start();
}

void KtApplication::onSettingChanged(QString key, QVariant value)
{
    // Setting keys are compared without regard to letter case.
    if (key.compare(QLatin1String("programSettings.inactivityTimeoutMinutes"), Qt::CaseInsensitive) != 0)
        return;
    const double minutes = value.toDouble();
    // Fractions are cut and anything below 1 turns the lock off: 2.9 gives 2 minutes, 0.5 gives
    // none, and so does a value that is not a number. The upper bound is 2^32, from where on the
    // conversion to quint32 would be undefined.
    startInactivity(minutes >= 1 && minutes < 4294967296.0 ? quint32(minutes) : 0);
}

// A pause does not keep the time that was left: its end begins a full new period with the current
// setting.
void KtApplication::suspendInactiveTimeout(bool suspend)
{
    if (suspend) {
        inactivity_.stop();
        return;
    }
    // Locked: nothing to lock until a device is current again (the popups the lock closes end
    // their pause here).
    if (lib_ && lib_->currentDevice() == 0xFF)
        return;
    const quint32 minutes = settings_ ? settings_->inactivityTimeoutMinutes() : 0;
    if (minutes != 0)
        startInactivity(minutes);
}

// ---- network status ----

void KtApplication::setNetworkClock(NetworkStatusBook::Clock clock, double speed)
{
    network_.setClock(std::move(clock), speed);
}

void KtApplication::onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, QString description,
    KtInfo::WalletTypeE walletType)
{
    // add() works out what the event changes, and announceNetwork does the emitting, here as for
    // changes of scope and for the book's own listener.
    announceNetwork(network_.add(status, errorCode, description, walletType));
}

void KtApplication::setWallets(KtWallets* wallets)
{
    wallets_ = wallets;
    if (!wallets_)
        return;
    // The scope of a view-only copy follows from its wallet rows, so each change of the rows works
    // it out again. The call at the end covers rows that were there before the connections.
    connect(wallets_, &QAbstractItemModel::rowsInserted, this, &KtApplication::scopeNetworkStatus);
    connect(wallets_, &QAbstractItemModel::rowsRemoved, this, &KtApplication::scopeNetworkStatus);
    connect(wallets_, &QAbstractItemModel::modelReset, this, &KtApplication::scopeNetworkStatus);
    scopeNetworkStatus();
}

void KtApplication::scopeNetworkStatus()
{
    // A view-only copy lists every currency the library knows, and the currency list asks their
    // services (a staking network's pools, say) for networks the copy holds nothing on: its line
    // speaks only of the networks of its wallets, as a hardware device's does of its own.
    std::optional<QSet<quint32>> scope;
    // 0xFF is the id that stands for no current device, and is also what is assumed without a
    // library.
    const uchar device = lib_ ? lib_->currentDevice() : uchar(0xFF);
    const int row = devices_ && device != 0xFF ? devices_->findById(device) : -1;
    if (row >= 0 && devices_->data(devices_->index(row, 0), KtDevices::ViewOnlyRole).toBool()) {
        // No value means that all networks count, while an empty set means that none does: a
        // view-only copy without wallets gets the empty set, not the missing one.
        QSet<quint32> networks;
        const int wallets = wallets_ ? wallets_->rowCount() : 0;
        // Types are reduced with parentType here and again in the filter below, so a wallet type
        // and its parent fall under the same network.
        for (int i = 0; i < wallets; ++i)
            networks.insert(quint32(
                ::parentType(wallets_->data(wallets_->index(i, 0), KtWallets::WalletTypeRole).toUInt())));
        scope = networks;
    }
    // Rows can arrive one at a time while wallets load; those that add no new network end here and
    // announce nothing.
    if (scope == networkScope_)
        return;
    networkScope_ = scope;
    if (!scope) {
        announceNetwork(network_.setScope({}));
        return;
    }
    // The filter carries its own copy of the set, because the local one ends with this method
    // while the book goes on using the filter.
    announceNetwork(network_.setScope([networks = *scope](KtInfo::WalletTypeE type) {
        return networks.contains(quint32(::parentType(quint32(type))));
    }));
}

// The one place where network results become signals. The currencies are told each time, also when
// neither flag is set, and receive along with the outcomes what has changed.
void KtApplication::announceNetwork(const NetworkStatusBook::Result& result)
{
    if (result.statusChanged)
        emit networkStatusChanged();
    if (result.failedChanged)
        emit failedCurrenciesChanged();
    if (currencies_)
        currencies_->updateNetworkStatus(result.outcomes, result.changed);
}

// ---- generated images ----

bool KtApplication::makeQRCode(QString text, QColor fgColor, int idx)
{
    // The index is the image's name in the cache, so the limit keeps callers from filling it with
    // ever higher numbers.
    if (idx > 50)
        return false;
    const QImage image = qrCodeImage(text.toLatin1(), fgColor);
    if (image.isNull())
        return false;
    qrImages_.insert(QString::number(idx), image);
    return true;
}

bool KtApplication::makeGradient(
    int width, int height, double rotation, QString fromCol, QString toCol, bool dithered, QString id)
{
    // Sizes below 1 and colour texts that Qt cannot read are refused before the cache is touched,
    // so the image held under id stays.
    if (width < 1 || height < 1)
        return false;
    const QColor from = QColor::fromString(fromCol);
    const QColor to = QColor::fromString(toCol);
    if (!from.isValid() || !to.isValid())
        return false;
    // Panels draw theirs again whenever they show: an unchanged one is not computed again.
    const QString parameters = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                   .arg(width)
                                   .arg(height)
                                   .arg(rotation, 0, 'g', 17)
                                   .arg(from.name(QColor::HexArgb), to.name(QColor::HexArgb))
                                   .arg(dithered);
    {
        // The images are shared with the provider, so looking into them needs the lock. The block
        // ends before the drawing, which may take long and must not hold up requests for other
        // gradients. The rotation is compared with 17 significant digits, enough to tell any two
        // doubles apart.
        QMutexLocker locker(&gradientImages_.lock);
        if (gradientParameters_.value(id) == parameters && gradientImages_.images.contains(id))
            return true;
    }
    const QImage image = gradientImage(width, height, rotation, from, to, dithered);
    if (image.isNull())
        return false;
    gradientImages_.insert(id, image);
    // Noted only once the image is stored. After a failed drawing the old image and the old
    // parameters still belong together, and the next call tries again.
    gradientParameters_.insert(id, parameters);
    return true;
}

// ---- updates ----

QString KtApplication::componentName(KtInfo::UpdateCodeE updateCode)
{
    switch (updateCode) {
    case KtInfo::UC_firmware:
        return QStringLiteral("tamber_fmwr_TamberUSB");
    case KtInfo::UC_cApi:
        return QStringLiteral("tamber_capi_TamberUSB");
    case KtInfo::UC_app:
        return QStringLiteral("tamber_appl_TamberUSB");
    case KtInfo::UC_daemon:
        return QStringLiteral("tamber_daem_TamberUSB");
    }
    return QString();
}

KtInfo::UpdateCodeE KtApplication::componentCode(const QString &component)
{
    // The application is the answer for names that match none of these, so its own name needs no
    // test, and an unknown component also comes back as the application.
    for (const KtInfo::UpdateCodeE code : { KtInfo::UC_firmware, KtInfo::UC_cApi, KtInfo::UC_daemon })
        if (component == componentName(code))
            return code;
    return KtInfo::UC_app;
}

void KtApplication::updateCheck(KtInfo::UpdateCodeE updateCode, QVariantMap version, QString url)
{
    if (lib_)
        lib_->UpdateCheck(componentName(updateCode), version, url, false);
}

void KtApplication::alertsCheck(KtInfo::UpdateCodeE updateCode, QVariantMap version)
{
    // The same library call as in updateCheck; only the missing address and the last argument tell
    // a check for alerts from one for updates.
    if (lib_)
        lib_->UpdateCheck(componentName(updateCode), version, QString(), true);
}

void KtApplication::onAlert(QString component, uint severity, QString message, QDateTime date)
{
    emit alert(componentCode(component), severity, message, date);
}

// An empty path hands the library no data. A path whose file is missing, unreadable, empty or too
// large ends in EC_FILE_INVALID without reaching the library, so a wrong choice never turns into
// the case without a path.
void KtApplication::updateFirmware(uchar device, QString path)
{
    if (!lib_)
        return;
    auto buffer = std::make_unique<QByteArray>();
    if (!path.isEmpty()) {
        const QUrl url(path);
        // Accepts a file URL as well as a plain path.
        QFile file(url.isLocalFile() ? url.toLocalFile() : path);
        // An image larger than any firmware is not read: the device would refuse it anyway.
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxFirmwareBytes) {
            *buffer = file.read(kMaxFirmwareBytes + 1);
            // One byte above the limit was asked for, so a file that has grown since size() was
            // read shows as too large here. It is cleared like a failed read, and the empty buffer
            // then stands for both.
            if (buffer->size() > kMaxFirmwareBytes || file.error() != QFileDevice::NoError)
                buffer->clear();
        }
        if (buffer->isEmpty()) {
            // The user chose this file: nothing else is installed in its place.
            debugLog(KtInfo::DL_Warning, QStringLiteral("Firmware file not usable: %1").arg(path));
            // Queued, so the answer comes after this method has returned and never in the middle
            // of the caller's own call.
            QMetaObject::invokeMethod(
                this, [this, device]() { emit firmwareUpdated(KtInfo::EC_FILE_INVALID, device); },
                Qt::QueuedConnection);
            return;
        }
    }
    // Taken before the move below, which leaves buffer null. The array itself does not move, so
    // the pointer stays good as the map's key.
    QByteArray *data = buffer.get();
    // The library works on the raw pointer after this method has returned, so the map keeps the
    // bytes alive until onFirmwareUpdated gets the same pointer back.
    firmwareBuffers_.emplace(data, std::move(buffer));
    lib_->UpdateFirmware(device, data->isEmpty() ? nullptr : data);
    if (data->isEmpty()) {
        // The answer carries no pointer to match this buffer by.
        firmwareBuffers_.erase(data);
    }
}

void KtApplication::onFirmwareUpdated(KtInfo::ErrorCodeE err, uchar device, QByteArray *firmwareData)
{
    // Erasing the entry frees the bytes, so receivers of the signal below must not count on them.
    // An answer without a pointer has nothing to free.
    if (firmwareData)
        firmwareBuffers_.erase(firmwareData);
    emit firmwareUpdated(err, device);
}

void KtApplication::onUpdateChecked(
    KtInfo::ErrorCodeE err, const QString &updatePath, const QString &component, const QVariantMap &version)
{
    // Other components, errors and answers without an address are passed over, so what was
    // announced earlier stays. downloadUpdate compares its address with announcedPath_ to know
    // which version the installer has to bring.
    if (component != componentName(KtInfo::UC_app) || err != KtInfo::EC_DATA_MUST_BE_UPDATED || updatePath.isEmpty())
        return;
    announcedPath_ = updatePath;
    announcedVersion_ = version;
}

// Ends an update that must not go on: removes the file if one is named, logs, and then emits
// twice, updateRefused with the words and updateError with the code that closes the update like
// any other failure.
void KtApplication::refuseUpdate(const QString &reason, const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
    debugLog(KtInfo::DL_Warning, QStringLiteral("Program update refused: %1").arg(reason));
    emit updateRefused(reason);
    emit updateError(KtInfo::EC_FILE_INVALID);
}

// Gives up each step of the update before it, then starts the chain anew. The steps that follow
// run from slots: downloadAppDone, onInstallerWritten, onSignatureDone and onInstallerChecked.
void KtApplication::downloadUpdate(QString uri)
{
    // Aborted while installerPath_ is still set, so that onSignatureDone, if the abort calls it at
    // once, finds the file to remove.
    signatureDownloader_.abort();
    installerPath_.clear();
    // An empty checkedPath_ tells onInstallerChecked to ignore the outcome of a check that is
    // still running on the pool.
    checkedPath_.clear();
    // A write on the pool cannot be stopped halfway; the flag makes onInstallerWritten drop what
    // it made.
    writeAbandoned_ = true;
    if (updateDownloader_.isDownloading())
        updateDownloader_.abort();
    update_installer::prepareFolder();
    if (!update_installer::canVerify()) {
        // Nothing is fetched that could never be checked.
        refuseUpdate(QString::fromLatin1(kCannotVerify));
        return;
    }
    // Only the announced address has a version to expect. For any other the map is empty, and
    // versionProblem gets it like that.
    expectedVersion_ = uri == announcedPath_ ? announcedVersion_ : QVariantMap();
    updateDownloader_.download(uri);
}

// Looks for the step at work in the order in which the steps run. For the two downloads the abort
// comes back through their done slots, which report it; a write or a check has no such answer, so
// the cancel is announced here.
void KtApplication::cancelUpdate()
{
    if (updateDownloader_.isDownloading())
        updateDownloader_.abort();
    else if (signatureDownloader_.isDownloading())
        signatureDownloader_.abort();
    else if (!writePath_.isEmpty() && !writeAbandoned_) {
        // Cancelled while the installer was written (or its end not yet handled): the file goes
        // once the write ends.
        writeAbandoned_ = true;
        emit updateError(KtInfo::EC_USER_CANCELLED_AUTH);
    } else if (!checkedPath_.isEmpty()) {
        // Cancelled while its checks ran: the installer never starts.
        QFile::remove(checkedPath_);
        // onInstallerChecked finds the path empty when the check ends, and returns without
        // starting anything.
        checkedPath_.clear();
        emit updateError(KtInfo::EC_USER_CANCELLED_AUTH);
    }
}

// The first step after the download: weeds out failures and outdated answers, then hands the bytes
// to a pool task that writes them. downloadFinished goes out first in each case, and its receivers
// may already start another download.
void KtApplication::downloadAppDone(QNetworkReply::NetworkError finished, QString address)
{
    emit downloadFinished(finished);
    if (finished != QNetworkReply::NoError) {
        emit updateError(finished == QNetworkReply::OperationCanceledError ? KtInfo::EC_USER_CANCELLED_AUTH
                : finished == QNetworkReply::TimeoutError                  ? KtInfo::EC_COMMAND_TIMEOUT
                                                                           : KtInfo::EC_FILE_INVALID);
        return;
    }
    // A download replaced by a newer one (also one asked for by a receiver of downloadFinished) has
    // nothing more to do.
    if (address != updateDownloader_.address() || updateDownloader_.isDownloading())
        return;
    if (!update_installer::prepareFolder()) {
        emit updateError(KtInfo::EC_FILE_INVALID);
        return;
    }
    const QString name = update_installer::installerName(address);
    // An address that gives no usable file name ends the update before anything is written.
    if (name.isEmpty()) {
        emit updateError(KtInfo::EC_FILE_INVALID);
        return;
    }
    const QString path = update_installer::folderPath() + QLatin1Char('/') + name;
    // Tens of megabytes to a disk that may be slow: written on the thread pool, the signature
    // fetched once the file is there (onInstallerWritten).
    const QByteArray data = updateDownloader_.receivedData();
    // These three are set before the task starts. When it ends, onInstallerWritten learns from
    // them which file was written, for which address, and whether a cancel came in between.
    writePath_ = path;
    writeAddress_ = address;
    writeAbandoned_ = false;
    // The task works on its own copies and touches no member, so a new download may change those
    // while it writes.
    installerWrite_.setFuture(QtConcurrent::run([path, data] { return update_installer::writeInstaller(path, data); }));
}

void KtApplication::onInstallerWritten()
{
    const QString path = writePath_;
    // Cleared at once, because a path in writePath_ is how cancelUpdate recognises a write in
    // progress.
    writePath_.clear();
    // A task that ended without a result counts as a failed write, and result() is asked only when
    // there is one.
    const bool written = installerWrite_.future().resultCount() > 0 && installerWrite_.result();
    // Outdated in two cases: the update was cancelled, or the downloader has moved on to another
    // address. The file is then left alone while a download runs, as that one may use the same
    // name.
    if (writeAbandoned_ || writeAddress_ != updateDownloader_.address()) {
        // A cancel said so already; a newer download writes its own file.
        if (!updateDownloader_.isDownloading())
            QFile::remove(path);
        return;
    }
    if (!written) {
        QFile::remove(path);
        emit updateError(KtInfo::EC_FILE_INVALID);
        return;
    }
    // Set before the download starts, because onSignatureDone takes the file to check from here.
    installerPath_ = path;
    // The signature lies beside the installer under the same address with .sig added: setup.deb
    // goes with setup.deb.sig.
    signatureDownloader_.download(writeAddress_ + QStringLiteral(".sig"));
}

void KtApplication::onSignatureDone(QNetworkReply::NetworkError finished, QString)
{
    const QString path = installerPath_;
    // Taken out of the member first, so one installer is handled once. An empty path means that
    // the update was given up, and the signature then has nothing to vouch for.
    installerPath_.clear();
    if (path.isEmpty())
        return;
    if (finished != QNetworkReply::NoError) {
        QFile::remove(path);
        emit updateError(
            finished == QNetworkReply::OperationCanceledError ? KtInfo::EC_USER_CANCELLED_AUTH : KtInfo::EC_FILE_INVALID);
        return;
    }
    // Reading and hashing the whole file and asking dpkg-deb for its version take a while: the
    // thread pool does both, and the outcome comes back here (onInstallerChecked).
    const QByteArray signature = signatureDownloader_.receivedData();
    // Copied for the task, since a new download may set expectedVersion_ while the check is still
    // running.
    const QVariantMap expected = expectedVersion_;
    const QVariantMap running = KtLib::buildVersionMap(QStringLiteral(KETTARA_LIBRARY_VERSION));
    checkedPath_ = path;
    // The result is the problem in words, and the empty text means that the installer may start.
    // The signature comes first: installerVersion opens the file only once its bytes are known to
    // be signed.
    installerCheck_.setFuture(QtConcurrent::run([path, signature, expected, running] {
        // What starts is the file as written, checked after it was written.
        if (!update_installer::checkInstaller(path, signature))
            return QStringLiteral("The update's signature is not the maker's");
        // A signature covers the bytes only: an earlier signed release must not pass for the new one.
        return update_installer::versionProblem(update_installer::installerVersion(path), expected, running);
    }));
}

void KtApplication::onInstallerChecked()
{
    const QString path = checkedPath_;
    // Cleared before the outcome is looked at, so from here on a cancel finds no check to give up
    // and does not remove a file that is about to start.
    checkedPath_.clear();
    // A check abandoned by a new download or a cancel has nothing more to do.
    if (path.isEmpty() || installerCheck_.future().resultCount() == 0)
        return;
    const QString problem = installerCheck_.result();
    if (!problem.isEmpty()) {
        // The path goes along here, so a file with a bad signature or the wrong version is
        // deleted.
        refuseUpdate(problem, path);
        return;
    }
    if (!update_installer::startInstaller(path, installerWaitPid_)) {
        refuseUpdate(QStringLiteral("The installer could not be started"));
        return;
    }
    // updateError closes the chain for success as well: EC_NO_ERROR says that the installer has
    // been started, not that it has finished.
    emit updateError(KtInfo::EC_NO_ERROR);
}

// ---- backups ----

QVariant KtApplication::availableBackups() const
{
    QVariantList list;
    // Name and time are parsed again from the file name, which is the only field of the stored
    // entry that is used.
    for (const KtLib::bkpInfoS &entry : backups_) {
        const KtLib::bkpInfoS info = KtLib::parseBackupFileName(entry.fileName);
        list.append(QVariantMap{ { QStringLiteral("name"), info.name }, { QStringLiteral("time"), info.timeStamp },
            { QStringLiteral("fileName"), info.fileName } });
    }
    return list;
}

QVariantMap KtApplication::backupNameToInfo(QString bkpName)
{
    const KtLib::bkpInfoS info = KtLib::parseBackupFileName(bkpName);
    return { { QStringLiteral("name"), info.name }, { QStringLiteral("time"), info.timeStamp },
        { QStringLiteral("fileName"), info.fileName } };
}

void KtApplication::backup(uchar device, KtInfo::BackupTypeE type, QString name)
{
    if (lib_)
        lib_->Backup(device, type, name);
}

void KtApplication::restore(uchar device, KtInfo::BackupTypeE type, QByteArray backupData)
{
    if (lib_)
        lib_->Restore(device, type, backupData);
}

void KtApplication::restoreFromSD(uchar device, QString fileName)
{
    // For the card the data argument carries the file's name in UTF-8 and not the bytes of a
    // backup.
    if (lib_)
        lib_->Restore(device, KtInfo::BT_microSD, fileName.toUtf8());
}

void KtApplication::formatSDCard(uchar device)
{
    if (lib_)
        lib_->FormatSDCard(device);
}

void KtApplication::eraseBackups(uchar device, QVariantList fileNames)
{
    QStringList names;
    for (const QVariant &name : fileNames)
        names.append(name.toString());
    if (lib_)
        lib_->EraseBackups(device, names);
}

void KtApplication::rescanBackups(uchar device)
{
    if (lib_)
        lib_->AvailableBackups(device);
}

void KtApplication::onBackupData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type, QByteArray bkpData)
{
    // A backup on the card has no bytes to draw and ends here with 0 images and its own code,
    // success included. Receivers must therefore not take 0 images for a failure.
    if (err != KtInfo::EC_NO_ERROR || bkpData.isEmpty() || type == KtInfo::BT_microSD) {
        emit backupDataFinished(err, device, type, 0);
        return;
    }
    // Held from before the first image until a failed set is cleared, so a provider waiting for
    // the lock never sees half a set. writeQrParts takes the same lock again inside.
    QMutexLocker locker(&backupImages_.lock);
    const int images = data_parts::writeQrParts(bkpData, data_parts::kDeviceBackup, backupImages_);
    // When one part cannot be drawn, the images made before it are still in the cache; a partial
    // set could not be restored from.
    if (images == 0)
        backupImages_.images.clear();
    // Released before the signal, because a receiver may ask for the images at once, through a
    // provider that needs this lock.
    locker.unlock();
    emit backupDataFinished(images > 0 ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_DATA, device, type, images);
}

void KtApplication::onRestoreData(KtInfo::ErrorCodeE err, uchar device, KtInfo::BackupTypeE type)
{
    emit restoreDataFinished(err, device, type);
}

void KtApplication::onAvailableBackups(KtInfo::ErrorCodeE err, uchar device, QList<KtLib::bkpInfoS> backups)
{
    // Lists count as equal when they hold the same file names in the same order. Then only
    // availableBackupsDone goes out, which tells that the scan has ended even if nothing has
    // changed.
    bool differs = backups.size() != backups_.size();
    for (qsizetype i = 0; !differs && i < backups.size(); ++i)
        differs = backups.at(i).fileName != backups_.at(i).fileName;
    if (differs) {
        backups_ = backups;
        emit availableBackupsChanged();
    }
    emit availableBackupsDone(err, device);
}

void KtApplication::onBackupsErased(
    KtInfo::ErrorCodeE err, uchar device, QHash<QString, KtInfo::FileOperationResultE> results)
{
    QVariantMap map;
    for (auto it = results.constBegin(); it != results.constEnd(); ++it)
        map.insert(it.key(), QVariant::fromValue(it.value()));
    emit backupsErased(err, device, map);
    if (lib_)
        lib_->AvailableBackups(device);
}

void KtApplication::onCurrentDeviceChanged(uchar newId)
{
    // Replaced already: the newer change is announced next.
    if (lib_ && newId != lib_->currentDevice())
        return;
    // Done before the branch for a lock, so that the scope of a view-only copy is lifted as well
    // when no device is current any more.
    scopeNetworkStatus();
    if (newId == 0xFF) {
        backups_.clear();
        // Locked: a timer started before (by the popups the lock closes, say) has nothing left to
        // lock, and would lock the locked screen again every period; one started since, by the PIN
        // of an unlock in progress, stays.
        if (lib_ && inactivity_.isActive() && inactivityGeneration_ < lib_->currentDeviceState().generation) {
            qCDebug(lcSession, "inactivity: stopped, no device is current");
            inactivity_.stop();
        }
        return;
    }
    // The list of the new device comes back later through onAvailableBackups.
    if (lib_)
        lib_->AvailableBackups(newId);
}

// ---- device data ----

KtInfo::MobileDeviceDataTypeE KtApplication::deviceDataType(QByteArray data)
{
    return device_data::sectionsOf(data);
}

QString KtApplication::deviceDataRefusal(QByteArray data)
{
    return device_data::refusalText(device_data::refusalOf(data));
}

// Called while the task's lambda is being built, hence on the caller's thread, where the models
// can be read. A section stays empty unless its bit is set and its model exists.
deviceDataSourcesS KtApplication::modelSections(quint32 mask) const
{
    deviceDataSourcesS sources;
    if ((mask & KtInfo::MDDT_CustomNetworksData) && customNetworks_)
        sources.customNetworks = customNetworks_->customNetworksData();
    if ((mask & KtInfo::MDDT_CustomTokensData) && currencies_)
        sources.customTokens = currencies_->customCurrenciesJson();
    if ((mask & KtInfo::MDDT_EnabledCurrenciesData) && currencies_)
        sources.enabledCurrencies = currencies_->enabledCurrenciesJson(false);
    if ((mask & KtInfo::MDDT_PreferencesData) && settings_)
        sources.preferences = settings_->applicationData();
    return sources;
}

// Called inside the pool task, so viewOnlyData() runs on a worker's thread. Without devices_ the
// identifier stays empty, and buildDocument then gives no document for a mask that asks for
// wallets.
void KtApplication::addDeviceSection(deviceDataSourcesS &sources, quint32 mask) const
{
    if (!(mask & KtInfo::MDDT_WalletData) || !devices_)
        return;
    const KtDevices::devFullDetailsS details = devices_->viewOnlyData();
    sources.id = details.uniqueId;
    sources.userData = details.userData;
    for (const KtDevices::viewOnlyWalletS &wallet : details.wallets) {
        // The order must follow the members of deviceDataWalletS: type, address, userData,
        // extraData, status. The two byte arrays lie side by side, and swapping them would still
        // compile.
        sources.wallets.append(
            { quint32(wallet.walletType), wallet.address, wallet.userData, wallet.extraFields, wallet.status });
    }
}

void KtApplication::startDeviceDataTask(std::function<void()> body)
{
    {
        QMutexLocker locker(&deviceDataLock_);
        // Counted on the caller's thread before the task is queued. Counted inside the task, one
        // still waiting for a thread would be missed by waitForDeviceDataTasks, and the object
        // could be gone when it starts.
        ++deviceDataTasks_;
    }
    QThreadPool::globalInstance()->start([this, body = std::move(body)] {
        // Runs without the lock, so several tasks can work side by side and new ones can be
        // counted meanwhile.
        body();
        QMutexLocker locker(&deviceDataLock_);
        // The last thing a task does with this object: once the count is 0 and the lock free, the
        // destructor may go on.
        if (--deviceDataTasks_ == 0)
            deviceDataIdle_.wakeAll();
    });
}

void KtApplication::waitForDeviceDataTasks()
{
    QMutexLocker locker(&deviceDataLock_);
    // wait() gives the lock up while it sleeps, so tasks can count down, and may return early; the
    // loop therefore looks at the count again each time.
    while (deviceDataTasks_ > 0)
        deviceDataIdle_.wait(&deviceDataLock_);
}

void KtApplication::generateMobileQR(KtInfo::MobileDeviceDataTypeE dataType)
{
    const auto mask = quint32(dataType);
    // modelSections runs here, before the task starts, and the lambda owns the result. It is
    // mutable because addDeviceSection completes that copy on the worker's thread.
    startDeviceDataTask([this, mask, sources = modelSections(mask)]() mutable {
        // The image provider's requests for these images wait until the set is complete.
        QMutexLocker locker(&mobileQrImages_.lock);
        mobileQrImages_.images.clear();
        addDeviceSection(sources, mask);
        const QByteArray document = device_data::buildDocument(sources, mask);
        const int images =
            document.isEmpty() ? 0 : data_parts::writeQrParts(document, data_parts::kDeviceData, mobileQrImages_);
        // Also removes the first images of a set in which a later part could not be drawn.
        if (images == 0)
            mobileQrImages_.images.clear();
        // Released before the signal, as in onBackupData. The signal is emitted on the worker's
        // thread, so receivers living on another one get it queued under Qt's default connection.
        locker.unlock();
        emit mobileQrFinished(images > 0 ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_DATA, images);
    });
}

void KtApplication::generateDeviceData(KtInfo::MobileDeviceDataTypeE dataType)
{
    const auto mask = quint32(dataType);
    // Gathers its data in the same two steps as generateMobileQR, but needs no lock, as the result
    // travels in the signal and not in a cache.
    startDeviceDataTask([this, mask, sources = modelSections(mask)]() mutable {
        addDeviceSection(sources, mask);
        const QByteArray document = device_data::buildDocument(sources, mask);
        if (document.isEmpty())
            emit deviceDataFinished(KtInfo::EC_WRONG_DATA, QByteArray());
        else
            emit deviceDataFinished(KtInfo::EC_NO_ERROR, data_parts::filePart(document, data_parts::kDeviceData));
    });
}

// Works in two stages: the pool task parses the bytes and creates the view-only copy, then the
// models take the other sections on their own thread. deviceDataImported is emitted once, from
// whichever stage ends the import.
void KtApplication::importDeviceData(
    QByteArray data, KtInfo::MobileDeviceDataTypeE dataType, QString fileName, QString newPassword)
{
    const auto mask = quint32(dataType);
    // The task's own copy of the password, wiped when it is done.
    QString password(newPassword.constData(), newPassword.size());
    startDeviceDataTask([this, data, mask, fileName, password]() mutable {
        const QJsonObject document = device_data::readDocument(data);
        KtInfo::ErrorCodeE err = document.isEmpty() ? KtInfo::EC_WRONG_DATA : KtInfo::EC_NO_ERROR;
        if (err == KtInfo::EC_NO_ERROR && (mask & KtInfo::MDDT_WalletData))
            err = importDevice(document, fileName, password);
        wipeOwnText(password);
        // A failed copy stops the import before any model has been touched, so networks, tokens
        // and preferences are then left as they were.
        if (err != KtInfo::EC_NO_ERROR) {
            emit deviceDataImported(err);
            return;
        }
        // The models change on their own thread, which answers when they have.
        QMetaObject::invokeMethod(
            this,
            [this, document, mask] {
                // The sections come before the signal, so its receivers find the models already
                // changed.
                importSections(document, mask);
                emit deviceDataImported(KtInfo::EC_NO_ERROR);
            },
            Qt::QueuedConnection);
    });
}

// Runs on a pool thread and blocks it until createViewOnly is done. EC_WRONG_DATA stands for a
// missing or unreadable identifier; other codes come from the creation itself.
KtInfo::ErrorCodeE KtApplication::importDevice(
    const QJsonObject &document, const QString &fileName, const QString &password)
{
    KtDevices::devFullDetailsS details;
    // An empty identifier would ask for a copy of the current device instead.
    if (!devices_ || !device_data::readId(document, &details.uniqueId) || details.uniqueId.isEmpty())
        return KtInfo::EC_WRONG_DATA;
    details.userData = document.value(QStringLiteral("userData")).toString().toUtf8();
    details.viewOnly = true;
    const QJsonValue wallets = document.value(QStringLiteral("walletData"));
    for (const QJsonValue &entry : wallets.toArray()) {
        // One malformed entry does not spoil the rest: it is passed over, and the other wallets
        // are still copied.
        if (!entry.isObject())
            continue;
        const QJsonObject wallet = entry.toObject();
        KtDevices::viewOnlyWalletS copy;
        // A missing type, or one that is not a whole number, becomes -1, so that it is not taken
        // for type 0.
        copy.walletType = KtInfo::WalletTypeE(wallet.value(QStringLiteral("type")).toInteger(-1));
        copy.address = wallet.value(QStringLiteral("addresses")).toString();
        copy.userData = wallet.value(QStringLiteral("userData")).toString().toUtf8();
        copy.extraFields = wallet.value(QStringLiteral("extraData")).toString().toUtf8();
        copy.status = quint16(wallet.value(QStringLiteral("status")).toInt(0));
        details.wallets.append(copy);
    }
    QFuture<KtInfo::ErrorCodeE> created = devices_->createViewOnly(fileName, password, details);
    // The copy is made by another pool task: this one lends its place in the pool meanwhile.
    QThreadPool::globalInstance()->releaseThread();
    // With a pool of a single thread the wait would never end if this task kept its place, because
    // the one it waits for could not start.
    created.waitForFinished();
    // Takes the place back, so the pool's count of busy threads is right again when this task
    // returns.
    QThreadPool::globalInstance()->reserveThread();
    // A future that was cancelled or failed has no result to ask for.
    return created.resultCount() > 0 ? created.result() : KtInfo::EC_UNKNOWN;
}

void KtApplication::importSections(const QJsonObject &document, quint32 mask)
{
    // A section asked for but missing, or of another JSON type, is passed over.
    const auto section = [&](KtInfo::MobileDeviceDataTypeE flag, const char *key, QJsonObject *object) {
        const QJsonValue value = document.value(QLatin1String(key));
        if (!(mask & quint32(flag)) || !value.isObject())
            return false;
        *object = value.toObject();
        return true;
    };
    // One object serves all four sections: the helper writes it only when it returns true, and the
    // import beside it uses it at once. The model is tested first in each condition, so a section
    // without a model is not even looked up.
    QJsonObject object;
    if (customNetworks_ && section(KtInfo::MDDT_CustomNetworksData, "customNetworks", &object))
        customNetworks_->importCustomNetworksData(object, true);
    // Tokens before their shown choices, which then find their rows.
    if (currencies_ && section(KtInfo::MDDT_CustomTokensData, "customTokens", &object))
        currencies_->importCustomCurrencies(object);
    if (currencies_ && section(KtInfo::MDDT_EnabledCurrenciesData, "enabledCurrencies", &object))
        currencies_->importEnabledCurrencies(object, true);
    if (settings_ && section(KtInfo::MDDT_PreferencesData, "preferences", &object))
        settings_->applicationDataImport(object);
}

// ---- debug log and library pass-throughs ----

void KtApplication::debugLog(KtInfo::DebugLevelE level, QString message)
{
    // Emits the library's own signal, so the program's messages take the same way to the log as
    // the library's. Without a library the message is dropped.
    if (lib_)
        emit lib_->logIt(level, message);
}

void KtApplication::submitDebugLog(QString ticketId, QString description, bool onlyCheckTicket)
{
    if (!lib_)
        return;
    // The log is read on the upload's worker: a long one never holds up this thread.
    TamberLibData *root = root_;
    // The function captures the pointer root and not this, so it does not depend on this object
    // still living when the upload reads the log. What root points to does have to live that long.
    lib_->SubmitDebugLog(ticketId, description, onlyCheckTicket,
        [root] { return root ? root->currentLog() : QByteArray(); });
}

QVariantMap KtApplication::debugLogFileInfo()
{
    KtDebugLog *log = root_ ? root_->debugLog() : nullptr;
    const QString path = log ? log->filePath() : QString();
    // fileSize() is reached only with a path that is not empty, which implies that log is not
    // null.
    return { { QStringLiteral("path"), path }, { QStringLiteral("size"), path.isEmpty() ? 0 : log->fileSize() } };
}

KtInfo::DebugLevelE KtApplication::logLevel()
{
    return root_ ? root_->logLevel() : KtInfo::DL_None;
}

bool KtApplication::isInputValid(KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, QString input)
{
    // Without a library no input counts as valid. The check is made for the current device.
    return lib_ && lib_->IsInputValid(lib_->currentDevice(), walletType, type, input) == KtInfo::EC_NO_ERROR;
}

KtInfo::AddressTypeE KtApplication::addressType(uchar device, KtInfo::WalletTypeE walletType, QString address)
{
    return lib_ ? lib_->AddressType(device, walletType, address) : KtInfo::AddressTypeE{};
}

QString KtApplication::addressToType(uchar device, KtInfo::WalletTypeE walletType, QString sourcePublicID,
    KtInfo::AddressTypeE newType, QString extraData)
{
    return lib_ ? lib_->AddressToType(device, walletType, sourcePublicID, newType, extraData) : QString();
}

void KtApplication::terminateCurrentAction()
{
    if (lib_)
        lib_->TerminateCurrentAction(lib_->currentDevice());
}

void KtApplication::selectAndWriteToFiles(QVariantMap)
{
    // Nothing is selected or written here. The empty result with false goes out through the
    // filter's signal, which this object forwards, so a caller waiting for the answer gets one.
    emit filter_->selectAndWriteToFilesResult({}, false);
}

// ---- texts, files and amounts ----

void KtApplication::wipe(QVariant value)
{
    ui_utils::wipe(value);
}

QString KtApplication::cachedMapping(QString token, QStringList available)
{
    // A token that was mapped before keeps its text, even when the list passed now is another one
    // or empty.
    if (const auto found = mappings_.constFind(token); found != mappings_.constEnd())
        return *found;
    if (available.isEmpty())
        return QString();
    // Texts are given out in turn: from a counter of 0 with A, B and C, four new tokens get A, B,
    // C and then A. The remainder also fits the counter to a shorter list: 5 with three entries
    // gives index 2.
    const qint32 index = mappingCounter_ % qint32(available.size());
    mappings_.insert(token, available.at(index));
    mappingCounter_ = index + 1;
    return available.at(index);
}

QByteArray KtApplication::stringToArray(QString text, KtInfo::TextEncodingTypeE encoding)
{
    return ui_utils::stringToArray(text, encoding);
}

QString KtApplication::arrayToString(QByteArray array, KtInfo::TextEncodingTypeE encoding)
{
    return ui_utils::arrayToString(array, encoding);
}

bool KtApplication::writeToFile(QString file, QByteArray data)
{
    // Cleared first, so writeFailure() speaks of the latest write only.
    writeFailure_.clear();
    // The folder is remembered before the write and whatever comes of it, so a failed write still
    // moves the starting place for the next save.
    noteSaveFolder(ui_utils::pathFromUrl(file));
    return ui_utils::writeToFile(file, data, &writeFailure_);
}

void KtApplication::noteSaveFolder(const QString& path)
{
    // Only an absolute path names a folder worth keeping: a resource path starts with a colon, and
    // a URL that is not local gives the empty text.
    if (settings_ && path.startsWith(QLatin1Char('/')))
        settings_->setLastSaveFolder(wholefile::folderOfWrite(path));
}

QString KtApplication::writeFailure() const
{
    return writeFailure_;
}

QString KtApplication::shownPath(QString file) const
{
    return ui_utils::shownPath(file);
}

QByteArray KtApplication::readFromFile(QString file)
{
    return ui_utils::readFromFile(file);
}

QByteArray KtApplication::imageToFileData(QVariant image, QString format)
{
    return ui_utils::imageToFileData(image, format);
}

QString KtApplication::shortcutName(QKeySequence::StandardKey shortcut)
{
    // A standard key without a shortcut on this platform gives the empty text.
    return QKeySequence(shortcut).toString(QKeySequence::NativeText);
}

KtInfo::BaseTypeE KtApplication::baseType(KtInfo::WalletTypeE x)
{
    // The leading colons are needed: without them the name would mean this class's own method and
    // not the free function.
    return ::baseType(quint32(x));
}

KtInfo::WalletTypeE KtApplication::parentType(KtInfo::WalletTypeE x)
{
    return ::parentType(quint32(x));
}

QString KtApplication::amountToString(KtAmount amount, int base)
{
    return ui_utils::amountToString(amount, base);
}

KtAmount KtApplication::add256(KtAmount left, KtAmount right) { return ui_utils::add256(left, right); }
KtAmount KtApplication::add256(KtAmount left, qulonglong right) { return ui_utils::add256(left, right); }
KtAmount KtApplication::sub256(KtAmount left, KtAmount right) { return ui_utils::sub256(left, right); }
KtAmount KtApplication::sub256(KtAmount left, qulonglong right) { return ui_utils::sub256(left, right); }
KtAmount KtApplication::mul256(KtAmount left, KtAmount right) { return ui_utils::mul256(left, right); }
KtAmount KtApplication::mul256(KtAmount left, qulonglong right) { return ui_utils::mul256(left, right); }
KtAmount KtApplication::div256(KtAmount left, KtAmount right) { return ui_utils::div256(left, right); }
KtAmount KtApplication::div256(KtAmount left, qulonglong right) { return ui_utils::div256(left, right); }
int KtApplication::compare256(KtAmount left, KtAmount right) { return ui_utils::compare256(left, right); }
int KtApplication::compare256(KtAmount left, qulonglong right) { return ui_utils::compare256(left, right); }
KtAmount KtApplication::min256(KtAmount left, KtAmount right) { return ui_utils::min256(left, right); }
KtAmount KtApplication::max256(KtAmount left, KtAmount right) { return ui_utils::max256(left, right); }
KtAmount KtApplication::abs256(KtAmount val) { return ui_utils::abs256(val); }
bool KtApplication::isNegative256(KtAmount value) { return ui_utils::isNegative256(value); }
bool KtApplication::isValidAmount(KtAmount value) { return value.isValid(); }

// ---- platform facts ----

void KtApplication::keepAppAlive(bool)
{
}

void KtApplication::fakeEvent()
{
}

Qt::KeyboardModifiers KtApplication::keyboardModifiers()
{
    // Asks the system for the keys held at this moment, whereas keyboardModifiers() would tell the
    // state as of the last event received.
    return QGuiApplication::queryKeyboardModifiers();
}

void KtApplication::requestCameraPermision()
{
    // No permission is asked for: the answer is yes, and it is emitted during the call itself, so
    // a receiver has to be connected beforehand.
    emit cameraPermitted(true);
}

QVariantMap KtApplication::safeAreaMargins()
{
    return { { QStringLiteral("top"), 25 }, { QStringLiteral("right"), 0 }, { QStringLiteral("bottom"), 20 },
        { QStringLiteral("left"), 0 } };
}

// ---- printing ----

bool KtApplication::printerAvailable()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString KtApplication::picturesFolder() const
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // Qt lists the user's own folder, the one meant for writing, first.
    return folders.isEmpty() ? QString() : QUrl::fromLocalFile(folders.first()).toString();
}

void KtApplication::print(QVariant image)
{
    printImages({ image });
}

void KtApplication::clearImageArray()
{
    // Printing does not empty the list, so a new job has to start with this call; otherwise the
    // pages of the last one are printed again.
    printList_.clear();
}

void KtApplication::appendToImageArray(QVariant image)
{
    // A page held for printing keeps only its grey levels: a quarter of a grab's memory.
    const QImage page = ui_utils::imageFromVariant(image);
    if (page.isNull()) {
        // Kept as it came, so the pages after it keep their numbers. printImages tries to convert
        // it once more and leaves its page blank if that fails.
        printList_.append(image);
        return;
    }
    if (!page.hasAlphaChannel()) {
        printList_.append(QVariant::fromValue(page.convertToFormat(QImage::Format_Grayscale8)));
        return;
    }
    // What is transparent prints as the paper: white.
    QImage onPaper(page.size(), QImage::Format_RGB32);
    // The pixels of a new QImage are undefined until they are filled, and the translucent parts of
    // the page are blended with this white.
    onPaper.fill(Qt::white);
    QPainter painter(&onPaper);
    painter.drawImage(0, 0, page);
    // Ended before the conversion, so that no painter is active on the image while it is read.
    painter.end();
    printList_.append(QVariant::fromValue(onPaper.convertToFormat(QImage::Format_Grayscale8)));
}

void KtApplication::printImageArray()
{
    printImages(printList_);
}

// Prints one image per page. The dialog chooses printer and range, the range is cut to the pages
// there are, and each image is scaled to the printable area. For a PDF the same drawing goes into
// memory first, and the finished bytes are then written to the file.
void KtApplication::printImages(const QVariantList &images)
{
    const int n = int(images.size());
    if (n == 0)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer);
    // Tells the dialog how many pages there are and has it open with all of them chosen.
    dialog.setMinMax(1, n);
    dialog.setFromTo(1, n);
    // A cancelled dialog ends the job without a signal.
    if (dialog.exec() != QDialog::Accepted)
        return;

    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Each margin is at least 10 mm, and wider ones of the chosen printer stay: 4 mm becomes 10,
    // 15 mm remains 15.
    margins.setLeft(std::max(margins.left(), 10.0));
    margins.setTop(std::max(margins.top(), 10.0));
    margins.setRight(std::max(margins.right(), 10.0));
    margins.setBottom(std::max(margins.bottom(), 10.0));
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    int first = 1;
    int last = n;
    switch (printer.printRange()) {
    case QPrinter::AllPages:
        break;
    case QPrinter::PageRange: {
        const int to = printer.toPage();
        // Held between 1 and n: a start of 0 becomes 1, and with 5 pages a start of 9 becomes 5.
        first = std::max(1, std::min(printer.fromPage(), n));
        // An end outside the pages means the last one: with 5 pages 3 stays 3, while 0 and 8 both
        // give 5.
        last = to >= 1 && to <= n - 1 ? to : n;
        break;
    }
    default:
        // Any other choice, such as the current page or a selection, prints the first image only.
        last = 1;
        break;
    }
    // The range is ours to apply: the printer is not to drop pages of it again.
    printer.setFromTo(0, 0);
    // Without this the printer could apply the chosen range a second time: of pages 3 to 5, drawn
    // here as three pages, it would keep only the third.
    printer.setPrintRange(QPrinter::AllPages);

    // The printer was created with the screen's resolution. Set to its physical dots now, after
    // the dialog, as the user may have picked another printer there.
    printer.setResolution(printer.physicalDpiX());
    // Printed to a file: the pages are made in memory and the file written whole (or not at all).
    const QString outputFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // Declared before the writer and so destroyed after it, because the writer refers to this
    // buffer for as long as it lives.
    QBuffer pdf;
    std::unique_ptr<QPdfWriter> writer;
    // What is drawn on from here: the printer itself or the PDF writer, which gets the same layout
    // and resolution so that the sizes below hold for both.
    QPagedPaintDevice *device = &printer;
    if (!outputFile.isEmpty()) {
        pdf.open(QIODevice::WriteOnly);
        writer = std::make_unique<QPdfWriter>(&pdf);
        writer->setPageLayout(printer.pageLayout());
        writer->setResolution(printer.resolution());
        device = writer.get();
    }
    QPainter painter;
    if (!painter.begin(device))
        return;
    // The page without its margins, in dots: A4 with 10 mm on either side leaves 190 mm, about
    // 2244 dots at 300 per inch.
    const QSize target = device->pageLayout().paintRectPixels(printer.resolution()).size();
    bool drawn = false;
    for (int i = first; i <= last; ++i) {
        const QImage image = ui_utils::imageFromVariant(images.at(i - 1));
        // begin() has already opened the first page, so only later ones need a new one. The flag
        // is set before the null test: an image that cannot be read leaves a blank page, and the
        // pages after it keep their places.
        if (drawn)
            device->newPage();
        drawn = true;
        if (image.isNull())
            continue;
        // Fast scaling takes the nearest pixel and mixes none, so the edges of a QR code's squares
        // stay sharp black and white instead of turning grey.
        const QImage scaled = image.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
        // Centred across the page and set at its top: an image 2000 dots wide on 2244 starts at
        // dot 122.
        painter.drawImage((device->width() - scaled.width()) / 2, 0, scaled);
    }
    painter.end();
    // On a real printer the job is complete with the end of the painter; only a PDF still has to
    // reach its file.
    if (outputFile.isEmpty())
        return;
    // The writer goes before the buffer is read, so nothing remains to be added to the bytes.
    writer.reset();
    noteSaveFolder(outputFile);
    const wholefile::Outcome outcome = wholefile::write(outputFile, pdf.data());
    if (!outcome.ok) {
        qWarning().noquote()
            << QStringLiteral("Printing to %1 failed: %2").arg(QFileInfo(outputFile).fileName(), outcome.reason);
        // print() and printImageArray() return nothing, so this signal is how the interface learns
        // that the file could not be written.
        emit printFailed(outputFile, outcome.reason);
    }
}
