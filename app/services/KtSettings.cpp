/*
 * Keeps the program's settings in one JSON file and protects the entries of the current device
 * with a key made from that device's identifier. A dotted key goes through resolve to groups and
 * an entry, then through the index to the path used in the file; for a device entry, name and
 * value are also encrypted and written as Base32. The device key comes from updateDevPass on the
 * thread that announces device changes, and generation numbers tie it to its change: until it is
 * in place other threads wait, while the GUI thread's writes are held in heldWrites_. lock_ guards
 * the file object, the index, the cached values and the key; it is not recursive, so signals are
 * emitted after it is released. Construction prepares the file, builds the index, loads the cache,
 * connects to the device source and then converts old device groups.
 */
#include "services/KtSettings.h"

#include "services/KtDeviceSource.h"
#include "services/SettingBounds.h"
#include "services/SettingsJsonFormat.h"
#include "services/SettingsKeyIndex.h"
#include "platform/WholeFile.h"
#include "types/Aes256Block.h"
#include "types/ByteEncoders.h"
#include "types/Digests.h"

#include "codec/AssetIds.h"
#include "codec/Wipe.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

// QSettings saves some time after a change, from an event of its own; that save runs under the
// store's lock like every other access, and the store looks at its outcome.
class KtSettings::LockedSettings : public QSettings
{
public:
    // Lock and owner are borrowed: KtSettings creates this object and destroys it in its own
    // destructor, so both outlive it.
    LockedSettings(const QString &fileName, QMutex *lock, KtSettings *owner)
        : QSettings(fileName, settingsjson::format()), lock_(lock), owner_(owner)
    {
    }

protected:
    bool event(QEvent *event) override
    {
        // QSettings posts this event to itself after a change and saves when it is delivered.
        // Other events touch no settings data and go through without the lock.
        if (event->type() == QEvent::UpdateRequest) {
            bool handled = false;
            {
                QMutexLocker locker(lock_);
                // The stamp is taken in the same lock hold as the save; otherwise a save by
                // another thread in between would look like the outcome of this one.
                const FileStamp before = owner_->fileStamp();
                handled = QSettings::event(event);
                owner_->noteSave(before);
            }
            // Runs after the inner block has released the lock, because reportSave takes it again
            // and then emits a signal.
            owner_->reportSave();
            return handled;
        }
        return QSettings::event(event);
    }

private:
    QMutex *lock_;
    KtSettings *owner_;
};

namespace {

// First part of a key that stands for the current device's group. resolve compares it ignoring
// case and replaces it with the group name made from the device key.
const QString kCurDevice = QStringLiteral("curDevice");
const QString kAppSettings = QStringLiteral("AppSettings");
const QString kProgramSettings = QStringLiteral("programSettings");
constexpr quint16 kStatusOk = 0x9000;
// How long a device-key operation waits for the identifier of a device that just became current.
constexpr int kDeviceKeyWaitMs = 10000;
// Key length of AES-256. extendedKey fills shorter identifiers up to it and leaves longer ones
// whole, so all their bytes still count in the group's name.
constexpr int kKeyBytes = 32;

// The folder of the user's last save.
const QString kLastSaveFolder = QStringLiteral("programSettings.lastSaveFolder");

// Entries that never travel in an export or an import: the output folder and the last save's,
// service endpoints, keys and credentials, so that an imported file cannot redirect anything.
const QStringList kLocalOnlyEntries = {
    QStringLiteral("writableLocation"),
    QStringLiteral("lastSaveFolder"),
    QStringLiteral("managedCredentials"),
    QStringLiteral("customEndpoints"),
    QStringLiteral("customNetworks"),
    QStringLiteral("walletConnect"),
};

// What an imported value must be, and what it is stored as: the type the program itself gives the
// setting.
enum class Imported {
    Text, // a JSON string, stored as a text
    Flag, // true or false, stored as a boolean
    Mode, // a whole number from 0 to 2^32 - 1 naming one of a few choices, stored unsigned
    Count, // a number, or the text of one, stored as an unsigned whole number (bounds in SettingBounds)
    Number, // a number, or the text of one, stored as a number (bounds in SettingBounds)
    DecimalText, // a number, or the text of one, stored as its text with two decimals, as the
                 // preferences' sliders write it (bounds in SettingBounds)
};

// One row of the import lists: importedValue finds the name ignoring case and passes the type to
// importedAs. A name in neither list is not imported.
struct ImportedEntry {
    const char* name;
    Imported type;
};

// The direct entries an import takes: appearance, language, fiat, display and limits. Shown
// currencies, custom tokens and networks arrive through their own parts of the transfer.
constexpr ImportedEntry kImportedAppEntries[] = {
    { "theme", Imported::Text },
    { "textZoomRatio", Imported::Number },
    { "Animations", Imported::Mode },
    { "selectedLanguage", Imported::Text },
    { "Fiat", Imported::Text },
    { "FeeWarningRatio", Imported::DecimalText },
    { "AdvancedMode", Imported::Flag },
    { "ShowEmptyCurrencies", Imported::Flag },
    { "ShowHiddenWallets", Imported::Flag },
    { "ShowSpam", Imported::Flag },
    { "ShowBanner", Imported::Flag },
    { "MarkERC20", Imported::Flag },
    { "showFiatValues", Imported::Flag },
    { "showListView", Imported::Flag },
    { "showListViewNFTs", Imported::Flag },
    { "showOnlyFavoritesPortfolio", Imported::Flag },
    { "portfolioShowList", Imported::Flag },
    { "portfolioSortASC", Imported::Flag },
    { "sortCurrencyBy", Imported::Text },
    { "NFTSortASC", Imported::Flag },
    { "sortNFTBy", Imported::Text },
    { "groupNetworks", Imported::Flag },
    { "groupNFTCollections", Imported::Flag },
    { "graphDuration", Imported::Text },
    { "extendLeftMenu", Imported::Flag },
    { "extendRightMenu", Imported::Flag },
};
// Export is wider than import: applicationData also writes entries that are not listed here, such
// as feeUpdateInterval, and an import then skips and logs them.
constexpr ImportedEntry kImportedProgramEntries[] = {
    { "confirmationsForConfirmed", Imported::Count },
    { "inactivityTimeoutMinutes", Imported::DecimalText },
    { "bitcoinDisplayAddressType", Imported::Mode },
    { "countHiddenWalletBalance", Imported::Flag },
};

// The imported value as the setting's type, not yet bounded; invalid when it is of another type.
QVariant importedAs(Imported type, const QVariant& value)
{
    const int id = value.metaType().id();
    // A JSON true or false arrives as a Bool and does not count as a number, so it cannot slip
    // into a Mode, Count or Number setting as 1 or 0.
    const bool isNumber = id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong
        || id == QMetaType::ULongLong || id == QMetaType::Double || id == QMetaType::Float;
    switch (type) {
    case Imported::Text:
        return id == QMetaType::QString ? value : QVariant();
    case Imported::Flag:
        return id == QMetaType::Bool ? value : QVariant();
    case Imported::Mode: {
        // A value that is not a number becomes -1 and fails the range test below. The negated
        // condition refuses NaN too: 2 is taken, while 1.5, -1 and the text "2" are not.
        const double whole = isNumber ? value.toDouble() : -1;
        if (!(whole >= 0 && whole <= double(std::numeric_limits<quint32>::max())
                && std::trunc(whole) == whole))
            return {};
        return QVariant::fromValue(quint32(whole));
    }
    // These three accept texts as well as numbers, so they share one reading after this switch;
    // the second switch then differs only in how the result is stored.
    case Imported::Count:
    case Imported::Number:
    case Imported::DecimalText:
        break;
    }
    // The bounds' own reading: numbers, and texts of numbers, count.
    bool ok = false;
    // For any other type ok stays false, so the 0 is not used as a value.
    const double given = (isNumber || id == QMetaType::QString) ? settingbounds::number(value, &ok) : 0;
    if (!ok)
        return {};
    switch (type) {
    case Imported::Count: {
        // Fractions are truncated; what lies beyond the unsigned range the bounds take in turn.
        const double whole = std::clamp(std::trunc(given), 0.0, double(std::numeric_limits<quint32>::max()));
        // The clamp comes before the cast because converting a double outside the target's range
        // is undefined: 5.9 gives 5, -3 gives 0 and 5000000000 gives 4294967295.
        return QVariant::fromValue(quint32(whole));
    }
    case Imported::Number:
        return given;
    // Only DecimalText gets here, the first switch having returned for Text, Flag and Mode: 10 is
    // stored as "10.00" and 1.5 as "1.50".
    default:
        return QString::number(given, 'f', 2);
    }
}

// Overwrites the bytes, then empties the array. data() detaches a shared QByteArray first, so
// other arrays sharing the bytes keep theirs; that is why a caller may wipe its own copy right
// after assigning it to deviceKey_.
void wipe(QByteArray &bytes)
{
    tamber::WipeBytes(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

// The device key extended with zero bytes to at least 32 bytes.
QByteArray extendedKey(const QByteArray &key)
{
    // A key of 32 bytes or more is returned sharing its data with the argument; wiping the result
    // later detaches it and leaves the caller's key intact.
    QByteArray out = key;
    if (out.size() < kKeyBytes)
        out.append(kKeyBytes - out.size(), '\0');
    return out;
}

// Whole minutes from a number or its stored text: "2.75" gives 2 and 0.5 gives 0. Negative values,
// NaN and texts that are no number give 0 as well.
quint32 truncatedMinutes(const QVariant &value)
{
    const double minutes = value.toDouble();
    if (!(minutes > 0))
        return 0;
    // Tested before the cast, which is undefined for a double beyond the range of quint32.
    if (minutes >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(minutes);
}

// The path depends on the organisation and application names, so both must be set on
// QCoreApplication before the first store is made; a later change would not move a store already
// open.
QString settingsFileName()
{
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    QString application = QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + organization + QLatin1Char('/') + application + QStringLiteral(".json");
}

// The folder (0700) and the file (0600) exist before QSettings writes: its atomic save keeps the
// file's mode.
void prepareFile(const QString &fileName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    QDir().mkpath(QString::fromLocal8Bit(folder));
    ::chmod(folder.constData(), 0700);
    const QByteArray file = QFile::encodeName(fileName);
    // Without O_TRUNC an existing file keeps its contents. The mode given here applies only when
    // the file is created, hence the fchmod, which also narrows an older file to 0600.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

// Turns a device setting's value into the bytes that are then encrypted. False means that the
// value cannot be stored, and the callers then write nothing.
bool serialise(const QVariant &value, QByteArray &out)
{
    // A type without stream operators is refused before anything is written. An invalid QVariant
    // passes and reads back as invalid.
    if (value.isValid() && !value.metaType().hasRegisteredDataStreamOperators())
        return false;
    QDataStream stream(&out, QIODevice::WriteOnly);
    // The stream version fixes the layout of the stored bytes; deserialise sets the same one, and
    // changing either alone would make stored device settings unreadable.
    stream.setVersion(QDataStream::Qt_6_4);
    stream << value;
    return stream.status() == QDataStream::Ok;
}

QVariant deserialise(const QByteArray &bytes)
{
    // decodeString gives empty bytes when a text fails its checks, so a damaged entry reads as if
    // it were not set.
    if (bytes.isEmpty())
        return {};
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_4);
    QVariant value;
    stream >> value;
    // A stream that ended early or held unknown data gives an invalid value, not a half-read one.
    return stream.status() == QDataStream::Ok ? value : QVariant();
}

// Follows QVariant's conversions, so a text that is no number becomes 0 for the numeric types.
// Types not listed, ST_Default among them, return the value as it is stored.
QVariant converted(const QVariant &value, KtInfo::SettingTypeE type)
{
    switch (type) {
    case KtInfo::ST_Int:
        return value.toInt();
    case KtInfo::ST_Bool:
        return value.toBool();
    case KtInfo::ST_String:
        return value.toString();
    case KtInfo::ST_Uint64:
        return value.toULongLong();
    case KtInfo::ST_Float:
        return value.toFloat();
    case KtInfo::ST_Double:
        return value.toDouble();
    default:
        return value;
    }
}

} // namespace

// Without a device source, "curDevice" has no special meaning and resolve treats it as a plain
// group.
KtSettings::KtSettings(KtDeviceSource *deviceSource, QObject *parent)
    : QObject(parent), deviceSource_(deviceSource)
{
    // The locale's currency is only the starting value; loadCache replaces it when the file holds
    // a Fiat entry.
    fiatCode_ = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    const QString file = settingsFileName();
    prepareFile(file);
    {
        QMutexLocker locker(&lock_);
        settings_ = std::make_unique<LockedSettings>(file, &lock_, this);
        index_ = SettingsKeyIndex::forFile(file, settings_->allKeys());
    }
    // Needs the file object and the index, because it reads and writes through readSetting and
    // writeSetting. Those take the lock themselves, so the block above must have ended.
    loadCache();
    if (deviceSource_) {
        // A device current before the store existed has no key until the next change.
        keyGeneration_ = deviceSource_->current().generation;
        // Direct: the identifier is read on the thread that announces the changes, in their
        // order, not on the GUI thread.
        deviceChanges_.connect(deviceSource_, &KtDeviceSource::currentDeviceChanged,
            [this](quint8 newId) { onCurrentDeviceChanged(newId); });
    }
    convertOldSettings();
}

KtSettings::~KtSettings()
{
    // Closed before the members that its handler uses are destroyed, and before the lock is taken,
    // since the handler takes that lock itself.
    deviceChanges_.close();
    QMutexLocker locker(&lock_);
    // Changes a failed save left behind are tried once more as the program ends.
    if (unsaved_) {
        const FileStamp before = fileStamp();
        settings_->sync();
        noteSave(before);
        if (unsaved_)
            qWarning().noquote() << QStringLiteral("Settings: changes could not be saved as the program ends: %1")
                                        .arg(saveFailure_);
    }
    if (!heldWrites_.empty())
        qWarning("Settings: %d change(s) of the device's settings are lost: its identifier was still "
                 "being read as the program ends",
            int(heldWrites_.size()));
    // QSettings writes pending changes as it is destroyed, so this happens while the lock is still
    // held.
    settings_.reset();
    wipe(deviceKey_);
}

// SHA-256 of the current device's identifier, or empty while no key is in place. It lets callers
// tell devices apart without handing out the key itself.
QByteArray KtSettings::deviceKeyIdentity() const
{
    QMutexLocker locker(&lock_);
    return deviceKey_.isEmpty() ? QByteArray() : deviceKeyIdentity_;
}

// ---- Saving ----

KtSettings::FileStamp KtSettings::fileStamp() const
{
    // The caller holds lock_, since settings_ is read here. The default stamp returned on failure
    // stands for a file that does not exist.
    struct stat info { };
    if (::stat(QFile::encodeName(settings_->fileName()).constData(), &info) != 0)
        return {};
    return FileStamp{ true, quint64(info.st_ino), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec),
                      qint64(info.st_size) };
}

// Decides whether the save that just ran worked, from the file's stamp before and after it. The
// caller holds lock_ and calls reportSave after releasing it.
void KtSettings::noteSave(const FileStamp &before)
{
    if (!unsaved_)
        return;
    // An atomic save puts a new file in place, which changes the inode; times and size also reveal
    // a file written in place.
    const FileStamp after = fileStamp();
    // QSettings keeps the first error it met; a file replaced since says this save went through.
    const bool written = after.exists
        && (!before.exists || after.inode != before.inode || after.seconds != before.seconds
            || after.nanoseconds != before.nanoseconds || after.size != before.size);
    // One of the two is enough: a changed file proves success although QSettings still reports an
    // old error, and NoError covers a save that had nothing to write.
    if (written || settings_->status() == QSettings::NoError) {
        unsaved_ = false;
        saveFailure_.clear();
        return;
    }
    const QString folder = QFileInfo(settings_->fileName()).absolutePath();
    // QSettings tells only that an access failed, so the probe supplies a reason that can be
    // shown. It is asked for the present size plus 4096 bytes, so 14096 for a file of 10000.
    wholefile::Outcome probe = wholefile::probeFolder(folder, std::max<qint64>(after.size, 0) + 4096);
    QString reason = probe.reason;
    if (probe.ok) {
        const QByteArray file = QFile::encodeName(settings_->fileName());
        struct stat info { };
        const bool exists = ::stat(file.constData(), &info) == 0;
        // The folder takes the file and the file may be replaced: nothing was left to write (another
        // store of this process saved it first).
        if (exists && S_ISREG(info.st_mode) && ::access(file.constData(), W_OK) == 0) {
            unsaved_ = false;
            saveFailure_.clear();
            return;
        }
        reason = !exists                 ? tr("The settings file could not be made")
            : !S_ISREG(info.st_mode) ? wholefile::reason(EISDIR)
                                     : tr("The settings file is read-only");
    }
    // Logged only when the reason changes, since unsaved_ stays set and the next saves fail the
    // same way as long as the cause lasts.
    if (reason != saveFailure_)
        qWarning().noquote() << QStringLiteral("Settings: the file could not be saved: %1").arg(reason);
    saveFailure_ = reason;
}

// Announces a change of saveFailure_ once, the end of a failure included, when the text becomes
// empty. Call it without holding lock_.
void KtSettings::reportSave()
{
    QString failure;
    {
        QMutexLocker locker(&lock_);
        if (saveFailure_ == reportedFailure_)
            return;
        // Recorded before the lock is released, so two threads reporting at the same time do not
        // both announce the same text.
        reportedFailure_ = saveFailure_;
        failure = saveFailure_;
    }
    // Emitted without the lock: a directly connected slot may call saveFailure or read a setting,
    // and would otherwise block on lock_.
    emit saveFailureChanged(failure);
}

// Gives the announced text and not saveFailure_, so that what a caller reads agrees with the last
// signal.
QString KtSettings::saveFailure() const
{
    QMutexLocker locker(&lock_);
    return reportedFailure_;
}

QString KtSettings::keptAside() const
{
    const QStringList kept = settingsjson::keptAside();
    return kept.isEmpty() ? QString() : kept.last();
}

QString KtSettings::fileName() const
{
    QMutexLocker locker(&lock_);
    return settings_->fileName();
}

// ---- Keys ----

KtSettings::Resolved KtSettings::resolve(const QString &key, bool lastIsGroup) const
{
    Resolved out;
    // An empty key leaves ok false, so it can neither be read or written nor list the top of the
    // file.
    if (key.isEmpty())
        return out;
    // "programSettings.feeUpdateInterval" becomes the group programSettings and the entry
    // feeUpdateInterval; "curDevice.a.b" becomes the device's group, the group a and the entry b.
    QStringList parts = key.split(QLatin1Char('.'));
    if (deviceSource_ && parts.first().compare(kCurDevice, Qt::CaseInsensitive) == 0) {
        // May release lock_ while it waits, so a caller must not rely on guarded state that it
        // read before resolve.
        const KeyState state = awaitDeviceKey(&out.generation);
        if (state == KeyState::None)
            return out;
        out.device = true;
        out.held = state == KeyState::Held;
        // Held: a stand-in for the device's group, which its key names once it is there.
        parts.first() = out.held ? kCurDevice : fixCurDevice(deviceKey_);
    }
    // enumerateKeys names a group, so there the last part stays among the groups. A key ending in
    // a dot has an empty entry and is refused.
    if (!lastIsGroup) {
        out.entry = parts.takeLast();
        if (out.entry.isEmpty())
            return out;
    }
    // With a "/" anywhere in the key, the groups are split at slashes too: "a/b.c" gives the
    // groups a and b and the entry c. Empty parts are dropped in both branches, so "a..b" means
    // "a.b".
    if (key.contains(QLatin1Char('/'))) {
        out.groups = parts.join(QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    } else {
        parts.removeAll(QString());
        out.groups = std::move(parts);
    }
    // For example "AppSettings.x/y" becomes the groups AppSettings and x and the entry y. A device
    // entry keeps its slash, because its name is encoded before it becomes part of a path.
    if (!out.device && !lastIsGroup && out.entry.contains(QLatin1Char('/'))) {
        // A "/" in a plain entry name opens groups of the file.
        QStringList entryParts = out.entry.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (entryParts.isEmpty())
            return out;
        out.entry = entryParts.takeLast();
        out.groups += entryParts;
    }
    // settleHeldWrites later replaces the first group with the device's real one, so a held
    // operation needs at least one group.
    if (out.held && out.groups.isEmpty())
        return out;
    out.ok = true;
    return out;
}

// Tells whether the key of the current device can be used now. Called with lock_ held; keySettled_
// releases the lock during a wait, which lets updateDevPass put the key in place.
KtSettings::KeyState KtSettings::awaitDeviceKey(quint64* generation) const
{
    // One deadline covers all rounds of the loop, so being woken for a change that is already
    // outdated does not start the ten seconds again.
    const QDeadlineTimer deadline(kDeviceKeyWaitMs);
    // The GUI thread never waits for the device: its operation is held while the key is read, and
    // deviceKeyReady tells when to read again.
    const QCoreApplication *application = QCoreApplication::instance();
    const bool mayWait = !application || QThread::currentThread() != application->thread();
    for (;;) {
        // Asked again in each round, because the device may have changed or gone during the wait.
        const KtDeviceSource::Current now = deviceSource_->current();
        if (now.id == 255)
            return KeyState::None;
        // The newest change has been dealt with. An empty key here means that the device gave no
        // identifier, so waiting longer would bring nothing.
        if (keyGeneration_ >= now.generation)
            return deviceKey_.isEmpty() ? KeyState::None : KeyState::Ready;
        if (!mayWait) {
            // Logs once per device change, however many settings the GUI thread asks for
            // meanwhile.
            if (keyRefusalLogged_ != now.generation) {
                keyRefusalLogged_ = now.generation;
                qInfo("Settings: the key of device %u is still being read; its settings are read, and the "
                      "changes made meanwhile written, once it is in place",
                    unsigned(now.id));
            }
            *generation = now.generation;
            return KeyState::Held;
        }
        if (!keySettled_.wait(&lock_, deadline)) {
            qWarning("Settings: the key of device %u was not read in time; a setting of the device was refused",
                     unsigned(now.id));
            return KeyState::None;
        }
    }
}

// Looks for the value a held write gave this entry. True with an invalid value means that the
// entry was removed; false means that nothing held concerns it. The caller holds lock_.
bool KtSettings::heldValue(const Resolved& resolved, QVariant& value) const
{
    // The entry a held operation reached, as the device's group will have it once the operation
    // is written: the groups below the device's matched ignoring case (the file's index does), the
    // entry's name exactly (it is stored protected, each spelling apart).
    const auto sameEntry = [&resolved](const Resolved& made) {
        // The generation must match as well, or a value meant for one device would be read as
        // another's.
        if (made.generation != resolved.generation || made.entry != resolved.entry
            || made.groups.size() != resolved.groups.size())
            return false;
        for (qsizetype i = 1; i < made.groups.size(); ++i)
            if (made.groups.at(i).compare(resolved.groups.at(i), Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };
    // Searched from the newest, so that the last write or removal of an entry wins, as it will
    // once they are applied in order.
    for (auto held = heldWrites_.rbegin(); held != heldWrites_.rend(); ++held) {
        if (!sameEntry(held->resolved))
            continue;
        value = held->removal ? QVariant() : held->value;
        return true;
    }
    return false;
}

// Applies the held operations of one device change, in the order they were made, and returns how
// many were lost. The caller holds lock_ and passes the count to reportDroppedWrites after
// releasing it.
int KtSettings::settleHeldWrites(quint64 generation, const QByteArray& key)
{
    int dropped = 0;
    std::vector<HeldWrite> later;
    for (HeldWrite& held : heldWrites_) {
        Resolved& resolved = held.resolved;
        // When generation 5 is settled, operations of 6 stay held, those of 5 are written and
        // those of 4 are dropped, because their device's key can no longer come.
        if (resolved.generation > generation) {
            later.push_back(std::move(held));
            continue;
        }
        QByteArray bytes;
        // An empty key means that the device is gone or gave no identifier, so its group cannot be
        // named and the operation is lost.
        if (resolved.generation < generation || key.isEmpty()
            || (!held.removal && !serialise(held.value, bytes))) {
            ++dropped;
            continue;
        }
        resolved.groups.first() = fixCurDevice(key);
        const QString path = nativePath(resolved, encodeData(resolved.entry.toUtf8(), key));
        if (held.removal) {
            settings_->remove(path);
            index_->remove(path);
        } else {
            settings_->setValue(path, encodeData(bytes, key));
            index_->add(path);
        }
        unsaved_ = true;
    }
    // Assigned after the loop, since the loop moves elements out of heldWrites_ while it goes
    // through it.
    heldWrites_ = std::move(later);
    return dropped;
}

// Tells the user of lost device changes through the same signal as a failed save. It takes lock_
// itself, so it must be called without it.
void KtSettings::reportDroppedWrites(int dropped)
{
    if (dropped <= 0)
        return;
    qWarning(
        "Settings: %d change(s) of the device's settings made while its identifier was read are lost: the "
        "identifier was not read",
        dropped);
    {
        QMutexLocker locker(&lock_);
        saveFailure_ = tr("The device's identifier could not be read");
        // Told at every loss, also when an earlier one was told and no save has gone through since.
        reportedFailure_.clear();
    }
    reportSave();
}

// Path of an entry, or of the group when entry is empty, as the index spells it. A device entry is
// passed already encoded.
QString KtSettings::nativePath(const Resolved &resolved, const QString &entry, bool *complete) const
{
    QStringList components = resolved.groups;
    if (!entry.isEmpty())
        components.append(entry);
    return index_->storedPath(components, complete);
}

// Shortcut for plain settings that were read before: a hit spares splitting the key and searching
// the index. Device keys are not put in the cache, since their path changes with the device.
bool KtSettings::plainPath(const QString &key, QString &path)
{
    const quint64 generation = index_->generation();
    // An index whose generation moved on may spell a path differently, so the remembered paths are
    // all given up. readSetting calls this before it inserts, so new entries belong to the present
    // generation.
    if (generation != pathCacheGeneration_) {
        pathCache_.clear();
        pathCacheGeneration_ = generation;
    }
    const auto found = pathCache_.constFind(key);
    if (found == pathCache_.constEnd())
        return false;
    path = found.value();
    return true;
}

namespace {
constexpr qsizetype kPathCacheLimit = 20000;
}

// The group name that takes the place of "curDevice" in a resolved key.
QString KtSettings::fixCurDevice(const QByteArray &deviceKey)
{
    return deviceGroupName(deviceKey);
}

// ---- The four operations ----

bool KtSettings::writeSetting(const QString &key, const QVariant &given)
{
    // Bounded first, so the file, the cached member, a held write and the signal all carry the
    // same value.
    const QVariant value = withinBounds(key, given);
    bool notify = true;
    {
        QMutexLocker locker(&lock_);
        // A file that cannot be written now still takes the value: it is in effect at once, the
        // user is told that it is not saved (saveFailure), and each later save tries again.
        const Resolved resolved = resolve(key, false);
        if (!resolved.ok)
            return false;
        if (resolved.held) {
            // In effect at once for this thread's reads; written once the device's key is there.
            QByteArray bytes;
            // Tried now although the bytes are made again later: a value that cannot be stored is
            // refused while the caller can still be told.
            if (!serialise(value, bytes))
                return false;
            heldWrites_.push_back({ resolved, value, false });
            // Released before the signal, whose slots may read the setting straight back and then
            // get the held value.
            locker.unlock();
            emit settingChanged(key, value);
            return true;
        }
        QString entry = resolved.entry;
        QVariant stored = value;
        if (resolved.device) {
            QByteArray bytes;
            if (!serialise(value, bytes))
                return false;
            // The name is encrypted as well as the value. The same name and key give the same text
            // each time, which is how a later read finds the entry again.
            entry = encodeData(entry.toUtf8(), deviceKey_);
            stored = encodeData(bytes, deviceKey_);
        } else if (!settingsjson::canWrite(value)) {
            // A plain value goes into the JSON as it is, so a type the format cannot write is
            // refused before the file object or the index changes.
            return false;
        }
        const QString path = nativePath(resolved, entry);
        settings_->setValue(path, stored);
        index_->add(path);
        unsaved_ = true;
        // Still under the lock, so no reader sees the new value in the store and the old one in
        // the cached member. It clears notify when the cached value was already the same.
        refreshCache(key, value, notify);
    }
    if (notify)
        emit settingChanged(key, value);
    return true;
}

QVariant KtSettings::readSetting(const QString &key, KtInfo::SettingTypeE type)
{
    QVariant value;
    {
        QMutexLocker locker(&lock_);
        QString cached;
        // Skips resolve altogether, so a plain setting read before needs neither a device nor its
        // key.
        if (plainPath(key, cached)) {
            value = settings_->value(cached);
            locker.unlock();
            return value.isNull() ? value : converted(value, type);
        }
        const Resolved resolved = resolve(key, false);
        if (!resolved.ok)
            return {};
        if (resolved.held) {
            // Without a held write the value stays invalid, because the device's group cannot be
            // named yet; deviceKeyReady tells when the stored value can be read.
            heldValue(resolved, value);
        } else if (resolved.device) {
            const QString path = nativePath(resolved, encodeData(resolved.entry.toUtf8(), deviceKey_));
            const QVariant stored = settings_->value(path);
            // A missing entry must not be decoded: it would only turn into an empty text and then
            // fail.
            if (stored.isValid()) {
                QByteArray bytes = decodeString(stored.toString(), deviceKey_);
                value = deserialise(bytes);
                wipe(bytes);
            }
        } else {
            bool complete = false;
            const QString path = nativePath(resolved, resolved.entry, &complete);
            // Only a path the index calls complete is remembered. At the limit the cache is
            // emptied as a whole and fills again with what is read next.
            if (complete) {
                if (pathCache_.size() >= kPathCacheLimit)
                    pathCache_.clear();
                pathCache_.insert(key, path);
            }
            value = settings_->value(path);
        }
    }
    // A setting that is not there comes back unconverted, so callers can tell it from a stored 0,
    // false or empty text.
    if (value.isNull())
        return value;
    return converted(value, type);
}

// Names directly below root, either its groups or its entries. The list is empty when root is
// empty, when no device key is there, or while the key is still being read.
QStringList KtSettings::enumerateKeys(const QString &root, bool groups)
{
    QMutexLocker locker(&lock_);
    const Resolved resolved = resolve(root, true);
    if (!resolved.ok || resolved.held)
        return {};
    const QString path = nativePath(resolved, QString());
    settings_->beginGroup(path);
    QStringList names = groups ? settings_->childGroups() : settings_->childKeys();
    settings_->endGroup();
    // Below a device only entry names are protected; its groups are stored under plain names and
    // need no decoding. A name that does not decode becomes an empty text.
    if (resolved.device && !groups) {
        for (QString &name : names) {
            QByteArray bytes = decodeString(name, deviceKey_);
            name = QString::fromUtf8(bytes);
            wipe(bytes);
        }
    }
    return names;
}

bool KtSettings::flush()
{
    bool saved = false;
    {
        QMutexLocker locker(&lock_);
        const FileStamp before = fileStamp();
        settings_->sync();
        noteSave(before);
        // Held writes count as unsaved: they exist only in memory until the device's key lets them
        // be encrypted.
        saved = !unsaved_ && heldWrites_.empty();
    }
    reportSave();
    return saved;
}

QString KtSettings::lastSaveFolder()
{
    return readSetting(kLastSaveFolder).toString();
}

void KtSettings::setLastSaveFolder(const QString& folder)
{
    // An empty folder does not replace a remembered one, and saving to the same folder again does
    // not touch the file.
    if (folder.isEmpty() || readSetting(kLastSaveFolder).toString() == folder)
        return;
    if (writeSetting(kLastSaveFolder, folder))
        flush();
}

bool KtSettings::removeSetting(const QString &key)
{
    QMutexLocker locker(&lock_);
    const Resolved resolved = resolve(key, false);
    if (!resolved.ok)
        return false;
    if (resolved.held) {
        // Queued like a write, so that its place among earlier and later writes of the same entry
        // is kept.
        heldWrites_.push_back({ resolved, {}, true });
        return true;
    }
    const QString entry = resolved.device ? encodeData(resolved.entry.toUtf8(), deviceKey_) : resolved.entry;
    const QString path = nativePath(resolved, entry);
    settings_->remove(path);
    index_->remove(path);
    unsaved_ = true;
    return true;
}

// ---- Cached values ----

QVariant KtSettings::withinBounds(const QString &key, const QVariant &value)
{
    // Settings without an entry in the bounds table pass unchanged, whatever their type.
    const settingbounds::Bound *bound = settingbounds::find(key);
    if (!bound)
        return value;
    bool changed = false;
    QVariant kept = settingbounds::bounded(*bound, value, &changed);
    if (changed)
        qWarning().noquote() << QStringLiteral("Setting %1: %2 is outside %3 to %4, %5 kept")
                                    .arg(QLatin1String(bound->key), value.toString().left(40),
                                         QString::number(bound->minimum, 'g', 10),
                                         QString::number(bound->maximum, 'g', 10), kept.toString());
    return kept;
}

void KtSettings::loadCache()
{
    // A stored value outside its bounds is written back bounded, which logs it once.
    auto stored = [this](const char *key) {
        const QString name = QString::fromLatin1(key);
        QVariant v = readSetting(name, KtInfo::ST_Default);
        if (const settingbounds::Bound *bound = settingbounds::find(name); bound && v.isValid()) {
            bool changed = false;
            const QVariant kept = settingbounds::bounded(*bound, v, &changed);
            if (changed) {
                // The value as read is passed, not the bounded one: writeSetting bounds it itself,
                // and only a value outside the bounds produces the log line.
                writeSetting(name, v);
                v = kept;
            }
        }
        return v;
    };
    QVariant v;
    {
        // Read before the lock is taken, here and in the blocks below, because readSetting and
        // writeSetting take it themselves and would block for good. A missing entry leaves the
        // member's starting value.
        v = stored("programSettings.confirmationsForConfirmed");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            confirmationsForConfirmed_ = v.toUInt();
    }
    {
        v = stored("programSettings.transactionsCacheSecs");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            transactionsCacheSecs_ = v.toInt();
    }
    {
        v = stored("programSettings.transactionsUpdateInterval");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            transactionsUpdateInterval_ = v.toInt();
    }
    {
        v = stored("programSettings.fiatUpdateInterval");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            fiatUpdateInterval_ = v.toUInt();
    }
    {
        v = stored("programSettings.feeUpdateInterval");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            feeUpdateInterval_ = v.toInt();
    }
    {
        v = stored("programSettings.countHiddenWalletBalance");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            countHiddenWalletBalance_ = v.toBool();
    }
    {
        v = stored("programSettings.blockChainRejectedTime");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            blockChainRejectedTime_ = v.toUInt();
    }
    v = stored("programSettings.addressDomainLookup");
    if (v.isValid()) {
        QMutexLocker locker(&lock_);
        addressDomainLookup_ = v.toBool();
    } else {
        writeSetting(QStringLiteral("programSettings.addressDomainLookup"), true);
    }
    {
        v = stored("AppSettings.Fiat");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            fiatCode_ = v.toString();
    }
    {
        v = stored("programSettings.inactivityTimeoutMinutes");
        QMutexLocker locker(&lock_);
        if (v.isValid())
            inactivityTimeoutMinutes_ = truncatedMinutes(v);
    }
    v = stored("programSettings.bitcoinDisplayAddressType");
    if (v.isValid()) {
        QMutexLocker locker(&lock_);
        bitcoinDisplayAddressType_ = v.toUInt();
    } else {
        writeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"), 2u);
    }
    // The bounded settings that others read from the store.
    for (const settingbounds::Bound &bound : settingbounds::table())
        stored(bound.key);
}

// Keeps the cached members in step with a write; the caller holds lock_. A key without a cached
// member leaves notify as it was, so such a write is announced even when the value is unchanged.
void KtSettings::refreshCache(const QString &key, const QVariant &value, bool &notify)
{
    const QString path = settingbounds::entryPath(key);
    auto is = [&path](const char *name) { return path.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // Writing 6 to a cached setting that already is 6 sets notify to false: the store takes the
    // value, but no signal follows.
    auto take = [&notify](auto &cached, auto fresh) {
        if (cached == fresh)
            notify = false;
        else
            cached = fresh;
    };
    if (is("programSettings.confirmationsForConfirmed"))
        take(confirmationsForConfirmed_, value.toUInt());
    else if (is("programSettings.transactionsCacheSecs"))
        take(transactionsCacheSecs_, value.toInt());
    else if (is("programSettings.transactionsUpdateInterval"))
        take(transactionsUpdateInterval_, value.toInt());
    else if (is("programSettings.feeUpdateInterval"))
        take(feeUpdateInterval_, value.toInt());
    else if (is("programSettings.fiatUpdateInterval"))
        take(fiatUpdateInterval_, value.toUInt());
    else if (is("programSettings.blockChainRejectedTime"))
        take(blockChainRejectedTime_, value.toUInt());
    else if (is("programSettings.countHiddenWalletBalance"))
        take(countHiddenWalletBalance_, value.toBool());
    else if (is("programSettings.addressDomainLookup"))
        take(addressDomainLookup_, value.toBool());
    else if (is("programSettings.inactivityTimeoutMinutes"))
        take(inactivityTimeoutMinutes_, truncatedMinutes(value));
    else if (is("programSettings.bitcoinDisplayAddressType"))
        take(bitcoinDisplayAddressType_, value.toUInt());
    else if (is("AppSettings.Fiat"))
        take(fiatCode_, value.toString());
}

// Each use defines a getter returning the member of the same name with an underscore, so
// KT_CACHED(QString, fiatCode) returns fiatCode_. The copy is made under the lock because other
// threads may be writing the member.
#define KT_CACHED(type, name)                                                                                          \
    type KtSettings::name() const                                                                                      \
    {                                                                                                                  \
        QMutexLocker locker(&lock_);                                                                                   \
        return name##_;                                                                                                \
    }
KT_CACHED(quint32, confirmationsForConfirmed)
KT_CACHED(qint32, transactionsCacheSecs)
KT_CACHED(qint32, transactionsUpdateInterval)
KT_CACHED(quint32, fiatUpdateInterval)
KT_CACHED(qint32, feeUpdateInterval)
KT_CACHED(bool, countHiddenWalletBalance)
KT_CACHED(quint32, blockChainRejectedTime)
KT_CACHED(bool, addressDomainLookup)
KT_CACHED(QString, fiatCode)
KT_CACHED(quint32, inactivityTimeoutMinutes)
KT_CACHED(quint32, bitcoinDisplayAddressType)
#undef KT_CACHED

quint32 KtSettings::bannersUpdateSecs() const
{
    return 3600;
}

// ---- The device key ----

void KtSettings::onCurrentDeviceChanged(quint8 newId)
{
    updateDevPass(newId);
}

// Reads the identifier of a device that became current and puts its key in place. True means that
// the key of deviceId is in use, whether obtained now or earlier. Runs on the caller's thread and
// blocks while the device answers.
bool KtSettings::updateDevPass(quint8 deviceId)
{
    if (!deviceSource_)
        return false;
    // The generation read here marks this whole run; it is compared again once the identifier has
    // arrived.
    const KtDeviceSource::Current now = deviceSource_->current();
    int dropped = 0;
    {
        QMutexLocker locker(&lock_);
        // A newer change has its key already, or the id is no longer current: its own
        // announcement follows.
        if (keyGeneration_ > now.generation || deviceId != now.id)
            return false;
        // Asking again while the key is in place costs nothing. With the same generation but no
        // key the identifier is read again, which serves a device that was current before the
        // store was made.
        if (keyGeneration_ == now.generation && !deviceKey_.isEmpty())
            return true;
        // The previous device's key goes before the new one is asked for, so nothing can be stored
        // under it during the read.
        wipe(deviceKey_);
        deviceKeyIdentity_.clear();
        if (deviceId == 255) {
            // No device is a settled state too: recording the generation and waking the waiting
            // threads lets them give up at once instead of after ten seconds.
            keyGeneration_ = now.generation;
            dropped = settleHeldWrites(now.generation, {});
            keySettled_.wakeAll();
        }
    }
    if (deviceId == 255) {
        reportDroppedWrites(dropped);
        return false;
    }
    // The identifier is read without the lock: the device may take its time, and the store's
    // plain settings stay usable meanwhile.
    QByteArray id;
    const quint16 status = deviceSource_->DeviceID(deviceId, &id);
    QByteArray key;
    QByteArray identity;
    if (status == kStatusOk) {
        key = extendedKey(id);
        identity.resize(32);
        // The identity is taken over the identifier as given, the group name over the key filled
        // with zeros. For a 20-byte identifier that is 20 bytes against 32, so the two digests
        // differ.
        if (!MakeHash(0, reinterpret_cast<const uint8_t *>(id.constData()), size_t(id.size()),
                reinterpret_cast<uint8_t *>(identity.data())))
            identity.clear();
    }
    wipe(id);
    bool obtained = false;
    bool superseded = false;
    {
        QMutexLocker locker(&lock_);
        // Compared under the lock with a fresh look at the source; otherwise a slow answer from
        // the earlier device could replace the key of the one that is current now.
        if (keyGeneration_ > now.generation || deviceSource_->current().generation != now.generation) {
            // Another change came meanwhile: its own refresh puts its key in place. What was
            // written while this device was current still goes to this device's group.
            dropped = settleHeldWrites(now.generation, key);
            wipe(key);
            superseded = true;
        } else {
            if (key.isEmpty())
                qWarning("Settings: device %u did not give its identifier (status %04X); it has no settings "
                         "of its own",
                    unsigned(deviceId), unsigned(status));
            wipe(deviceKey_);
            deviceKey_ = key;
            deviceKeyIdentity_ = key.isEmpty() ? QByteArray() : identity;
            // Clears only this local array; deviceKey_ keeps its bytes, because wipe detaches the
            // shared data first.
            wipe(key);
            keyGeneration_ = now.generation;
            // Written before any waiting operation goes on and before the models read again.
            dropped = settleHeldWrites(now.generation, deviceKey_);
            // Waiting operations look again now and find the key, or its absence, recorded for
            // their generation.
            keySettled_.wakeAll();
            obtained = !deviceKey_.isEmpty();
        }
    }
    // Only after the lock is released, as this takes it again and emits; the key signals below are
    // sent without it for the same reason.
    reportDroppedWrites(dropped);
    if (superseded)
        return false;
    if (!obtained) {
        emit deviceKeyMissing(deviceId);
        return false;
    }
    emit deviceKeyReady(deviceId);
    return true;
}

// True between a device change and the end of its identifier read. Once the read has failed it is
// false as well, so it does not mean that a key is there.
bool KtSettings::deviceKeyPending() const
{
    if (!deviceSource_)
        return false;
    QMutexLocker locker(&lock_);
    const KtDeviceSource::Current now = deviceSource_->current();
    return now.id != 255 && keyGeneration_ < now.generation;
}

// "device_" and the Base32 text of the key's SHA-256. The name is the same each time for the same
// device and does not show its identifier.
QString KtSettings::deviceGroupName(const QByteArray &deviceKey)
{
    uint8_t digest[32];
    MakeHash(0, reinterpret_cast<const uint8_t *>(deviceKey.constData()), static_cast<size_t>(deviceKey.size()),
             digest);
    return QStringLiteral("device_")
        + QString::fromLatin1(encodeBase32(std::vector<uint8_t>(digest, digest + sizeof digest)));
}

bool KtSettings::MakeHash(uint8_t algorithm, const uint8_t *data, size_t length, uint8_t *out)
{
    // Algorithm 0 is SHA-256 and the only one accepted; out must have room for 32 bytes. Null data
    // is allowed with length 0, so empty input still has a digest.
    if (algorithm != 0 || !out || (!data && length))
        return false;
    Sha256Ctx ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, data, length);
    sha256Final(&ctx, out);
    return true;
}

// ---- Protection ----

std::vector<uint8_t> KtSettings::encrypt(const QByteArray &data, const QByteArray &key)
{
    QByteArray fullKey = extendedKey(key);
    const std::size_t length = static_cast<std::size_t>(data.size());
    // Room for the four length bytes and the data, rounded up to whole AES blocks: 12 bytes of
    // data give (12 + 4 + 15) / 16 * 16 = 16, and 13 give 32. The checksum adds four more, so the
    // blobs are 20 and 36 bytes.
    const std::size_t padded = (length + 4 + 15) / 16 * 16;
    std::vector<uint8_t> blob(padded + 4, 0);
    const int32_t signedLength = static_cast<int32_t>(length);
    // The length goes first, lowest byte first, so that decrypt can cut off the zero padding: 300
    // is written as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        blob[i] = static_cast<uint8_t>(static_cast<uint32_t>(signedLength) >> (8 * i));
    if (length)
        std::memcpy(blob.data() + 4, data.constData(), length);
    uint8_t check[32];
    // Made from the plain bytes, padding included, so it has to come before the loop that encrypts
    // them in place. Its first four bytes are stored unencrypted at the end.
    digests::DoubleSha256(blob.data(), padded, check);
    std::memcpy(blob.data() + padded, check, 4);

    uint8_t schedule[240];
    aesKeyExpansion(schedule, reinterpret_cast<const uint8_t *>(fullKey.constData()));
    // Cipher block chaining that starts from a zero block. With no random part the result depends
    // on data and key alone, and device entries are looked up by their encoded name.
    std::array<uint8_t, 16> chain{};
    for (std::size_t offset = 0; offset < padded; offset += 16) {
        uint8_t *block = blob.data() + offset;
        for (int i = 0; i < 16; ++i)
            block[i] ^= chain[i];
        aesEncryptBlock(block, schedule);
        std::memcpy(chain.data(), block, 16);
    }
    tamber::WipeBytes(schedule, sizeof schedule);
    wipe(fullKey);
    return blob;
}

QByteArray KtSettings::decrypt(const std::vector<uint8_t> &blob, const QByteArray &key)
{
    // The smallest blob is one block and the checksum, 20 bytes; beyond that the length grows by
    // whole blocks. Texts that did not decode from Base32 end here as well.
    if (blob.size() < 20 || (blob.size() - 4) % 16 != 0)
        return {};
    const std::size_t padded = blob.size() - 4;
    QByteArray fullKey = extendedKey(key);
    std::vector<uint8_t> plain(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(padded));
    uint8_t schedule[240];
    aesKeyExpansion(schedule, reinterpret_cast<const uint8_t *>(fullKey.constData()));
    std::array<uint8_t, 16> chain{};
    for (std::size_t offset = 0; offset < padded; offset += 16) {
        uint8_t *block = plain.data() + offset;
        // The encrypted block is saved before it is decrypted in place, since the next block is
        // chained to it and not to the plain text.
        std::array<uint8_t, 16> cipher;
        std::memcpy(cipher.data(), block, 16);
        aesDecryptBlock(block, schedule);
        for (int i = 0; i < 16; ++i)
            block[i] ^= chain[i];
        chain = cipher;
    }
    tamber::WipeBytes(schedule, sizeof schedule);
    wipe(fullKey);

    QByteArray out;
    uint8_t check[32];
    digests::DoubleSha256(plain.data(), padded, check);
    // A wrong key or a damaged text fails here and gives an empty result, which the callers cannot
    // tell from stored empty data.
    if (std::memcmp(check, blob.data() + padded, 4) == 0) {
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i)
            raw |= uint32_t(plain[i]) << (8 * i);
        const int32_t length = static_cast<int32_t>(raw);
        // The length comes from the blob, so it is checked against the room behind the four length
        // bytes before anything is copied: with 16 plain bytes it may be at most 12.
        if (length >= 0 && static_cast<std::size_t>(length) <= padded - 4)
            out = QByteArray(reinterpret_cast<const char *>(plain.data() + 4), length);
    }
    // The decrypted copy is cleared after either outcome; out holds its own bytes, which the
    // caller wipes.
    tamber::Wipe(plain);
    return out;
}

// Used for both names and values of device entries; Base32 gives a text that can stand in a path
// of the settings file.
QString KtSettings::encodeData(const QByteArray &data, const QByteArray &key)
{
    return QString::fromLatin1(encodeBase32(encrypt(data, key)));
}

QByteArray KtSettings::decodeString(const QString &text, const QByteArray &key)
{
    return decrypt(decodeBase32(text.toStdString()), key);
}

// ---- Export, import and the earlier layout ----

bool KtSettings::isPortableEntry(const QString &name)
{
    // resolve would split such a name into further groups, so "AppSettings.a.b" would reach
    // another place than the entry b of an exported or imported object.
    if (name.isEmpty() || name.contains(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return false;
    return !kLocalOnlyEntries.contains(name, Qt::CaseInsensitive);
}

// Both groups appear in the result even when they have no entries. Only entries directly in them
// are taken, so subgroups and device settings stay out.
QJsonObject KtSettings::applicationData()
{
    QJsonObject out;
    for (const QString &group : {kAppSettings, kProgramSettings}) {
        QJsonObject members;
        for (const QString &name : enumerateKeys(group, false)) {
            if (!isPortableEntry(name))
                continue;
            members.insert(name, QJsonValue::fromVariant(readSetting(group + QLatin1Char('.') + name)));
        }
        out.insert(group, members);
    }
    return out;
}

// The one gate for imports: the entry must be portable, listed and of the right type, and Fiat and
// selectedLanguage must also name a known choice. Invalid means skip it. Numeric bounds are
// applied later, by writeSetting.
QVariant KtSettings::importedValue(const QString& key, const QVariant& value)
{
    // Split at the first dot; a second dot ends up in the name, which isPortableEntry then
    // refuses.
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    if (dot < 0 || !isPortableEntry(key.mid(dot + 1)))
        return {};
    const QString group = key.left(dot);
    const QString name = key.mid(dot + 1);
    // Stays empty for any other group, so the search below finds nothing and the value is refused.
    std::span<const ImportedEntry> entries;
    if (group.compare(kAppSettings, Qt::CaseInsensitive) == 0)
        entries = kImportedAppEntries;
    else if (group.compare(kProgramSettings, Qt::CaseInsensitive) == 0)
        entries = kImportedProgramEntries;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&name](const ImportedEntry& e) {
        return name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0;
    });
    if (entry == entries.end())
        return {};
    const QVariant typed = importedAs(entry->type, value);
    if (!typed.isValid())
        return {};
    // A fiat currency is one of the program's.
    if (name.compare(QLatin1String("Fiat"), Qt::CaseInsensitive) == 0) {
        const QString code = typed.toString();
        // Codes are compared exactly: the entry's name may differ in case, its value may not.
        return std::any_of(std::begin(tamber::fiatCodeTable), std::end(tamber::fiatCodeTable),
                   [&](const tamber::fiatCodeS& fiat) { return code == QLatin1String(fiat.iso); })
            ? typed
            : QVariant();
    }
    // A language is one of the translations built into the program, or the system's.
    if (name.compare(QLatin1String("selectedLanguage"), Qt::CaseInsensitive) == 0) {
        const QString path = typed.toString();
        return path == QLatin1String("default")
                || (path.startsWith(QLatin1String(":/Translations/")) && !path.contains(QLatin1String("..")))
            ? typed
            : QVariant();
    }
    return typed;
}

bool KtSettings::isImportableEntry(const QString& key, const QVariant& value)
{
    return importedValue(key, value).isValid();
}

// Takes what is acceptable entry by entry; one refused value does not stop the others, and nothing
// is rolled back.
void KtSettings::applicationDataImport(const QJsonObject &object)
{
    QStringList skipped;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != kAppSettings && it.key() != kProgramSettings)
            skipped.append(it.key());
    for (const QString &group : {kAppSettings, kProgramSettings}) {
        // A group that is missing or is no JSON object is passed over without a log line, so a
        // partial export can be imported.
        const QJsonValue member = object.value(group);
        if (!member.isObject())
            continue;
        const QJsonObject entries = member.toObject();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const QString key = group + QLatin1Char('.') + it.key();
            const QVariant value = importedValue(key, it.value().toVariant());
            if (value.isValid())
                writeSetting(key, value);
            else
                skipped.append(key);
        }
    }
    // Only the names are logged, not the values, and the list is cut at 2000 characters.
    if (!skipped.isEmpty())
        qWarning().noquote() << QStringLiteral("Settings import: %1 entries skipped: %2")
                                    .arg(skipped.size())
                                    .arg(skipped.join(QStringLiteral(", ")).left(2000));
}

QString KtSettings::oldToNewName(const QString &text)
{
    const std::string latin = text.toStdString();
    // A name that reads as Base32 already has the present form. The empty result tells
    // convertOldSettings to leave that group alone, so running it at each start is harmless.
    if (!decodeBase32(latin).empty())
        return {};
    std::vector<uint8_t> bytes;
    if (!decodeBase58(latin, bytes) || bytes.empty())
        return {};
    return QString::fromLatin1(encodeBase32(bytes));
}

namespace {

// A protected name or value of an old device group in Base32; empty when it is not Base58 of a
// protected blob. Inside a group known to be old every text is Base58, so no Base32 test comes
// first (a Base58 text may also read as Base32).
QString reencodeOld(const QString &text)
{
    std::vector<uint8_t> bytes;
    // The same size test as in decrypt, so only something shaped like a protected blob is moved.
    if (!decodeBase58(text.toStdString(), bytes) || bytes.size() < 20 || (bytes.size() - 4) % 16 != 0)
        return {};
    return QString::fromLatin1(encodeBase32(bytes));
}

} // namespace

// Renames old device groups from Base58 to Base32. Only the text form changes and the encrypted
// bytes stay the same, so no device or key is needed.
void KtSettings::convertOldSettings()
{
    QMutexLocker locker(&lock_);
    const QString prefix = QStringLiteral("device_");
    // childGroups returns a list of its own, so groups can be added and removed while the loop
    // runs.
    for (const QString &group : settings_->childGroups()) {
        if (!group.startsWith(prefix))
            continue;
        const QString converted = oldToNewName(group.mid(prefix.size()));
        if (converted.isEmpty())
            continue;
        const QString newGroup = prefix + converted;
        settings_->beginGroup(group);
        // Read inside the group, so the paths are relative to it: an entry in a subgroup appears
        // as "sub/name", and only its last part is encoded again.
        const QStringList paths = settings_->allKeys();
        settings_->endGroup();
        bool keptAny = false;
        for (const QString &path : paths) {
            QStringList parts = path.split(QLatin1Char('/'));
            const QString oldPath = group + QLatin1Char('/') + path;
            const QString value = reencodeOld(settings_->value(oldPath).toString());
            const QString name = reencodeOld(parts.last());
            if (value.isEmpty() || name.isEmpty()) {
                // Left where it is: nothing is lost that a later release may still read.
                keptAny = true;
                continue;
            }
            parts.last() = name;
            const QString newPath = index_->storedPath((newGroup + QLatin1Char('/') + parts.join(QLatin1Char('/')))
                                                           .split(QLatin1Char('/'), Qt::SkipEmptyParts));
            // The new entry is written before the old one is removed, and the index follows both
            // steps, so later lookups find the path that is really in the file.
            settings_->setValue(newPath, value);
            index_->add(newPath);
            settings_->remove(oldPath);
            index_->remove(oldPath);
        }
        // The old group goes only when all its entries were moved; removing it earlier would
        // delete those that were kept.
        if (!keptAny) {
            settings_->remove(group);
            index_->remove(group);
        }
    }
}
