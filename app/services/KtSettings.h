#pragma once
// The program's configuration store. Keys are dotted paths: "programSettings." for program
// behaviour, "AppSettings." for interface preferences and "curDevice." (any letter case) for the
// settings of the device that is current, kept in a group of that device whose entry names and
// values are protected with a key from the device's identifier. Components match stored names
// ignoring case. Any thread: one lock covers each operation; settingChanged follows on the
// writer's thread once the lock is released.

#include "bridge/AnswerGate.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class KtDeviceSource;
class SettingsKeyIndex;

class KtSettings : public QObject
{
    Q_OBJECT
    // Why the settings file could not be saved, in the user's words ("No space left on the
    // device"); empty while it holds every value. Values written meanwhile are in effect; each
    // later change, flush and the end of the program try to save them again.
    Q_PROPERTY(QString saveFailure READ saveFailure NOTIFY saveFailureChanged)
    // Where this start kept a settings file that did not read (moved aside, whole, as
    // "Kettara.json.unreadable-<time>"; the program then starts from no settings); empty when the
    // file read. A member of the file that does not read alone is left out without a word here.
    Q_PROPERTY(QString keptAside READ keptAside CONSTANT)

public:
    // deviceSource may be null: "curDevice" then is an ordinary group.
    explicit KtSettings(KtDeviceSource *deviceSource = nullptr, QObject *parent = nullptr);
    ~KtSettings() override;

    // A numeric setting of the bounds table is stored inside its bounds (settingChanged carries
    // the value stored).
    Q_INVOKABLE bool writeSetting(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant readSetting(const QString &key, KtInfo::SettingTypeE type = KtInfo::ST_Default);
    Q_INVOKABLE QStringList enumerateKeys(const QString &root, bool groups = false);
    Q_INVOKABLE bool removeSetting(const QString &key);
    // Writes what waits to the file now, replacing it whole (a reader sees the old file or the
    // new one); true when the file holds every value written so far.
    bool flush();
    QString saveFailure() const;
    QString keptAside() const;
    // The folder of the user's last save (a local path; empty before the first), for the start's
    // sweep of leftovers of saves cut short there. A local entry: never exported or imported.
    QString lastSaveFolder();
    // Stores the folder of a save about to be written, and saves the file at once when it changed,
    // so that the next start knows it even when this run ends in the middle of that save.
    void setLastSaveFolder(const QString& folder);

    // Cached values.
    quint32 confirmationsForConfirmed() const;
    qint32 transactionsCacheSecs() const;
    qint32 transactionsUpdateInterval() const;
    quint32 fiatUpdateInterval() const;
    qint32 feeUpdateInterval() const;
    bool countHiddenWalletBalance() const;
    quint32 blockChainRejectedTime() const;
    bool addressDomainLookup() const;
    QString fiatCode() const;
    quint32 inactivityTimeoutMinutes() const;
    quint32 bitcoinDisplayAddressType() const;
    quint32 bannersUpdateSecs() const;

    // Export and import of the plain settings.
    QJsonObject applicationData();
    void applicationDataImport(const QJsonObject &object);
    // Whether an entry of "AppSettings" or "programSettings" travels in exports.
    static bool isPortableEntry(const QString &name);
    // Whether an import takes a direct entry ("AppSettings.theme"): only the preferences a user
    // carries to another machine, never markers, switches that need a consent, service settings
    // or paths, and only a value the setting's type can hold.
    static bool isImportableEntry(const QString &key, const QVariant &value);
    // The value an import stores for the entry, of the type the program gives the setting: a
    // number given as its text becomes the number (or the text with two decimals of a setting
    // kept so), a count's fraction is cut; invalid when the import does not take it (another
    // type, not a number). Bounds apply as the value is written.
    static QVariant importedValue(const QString& key, const QVariant& value);

    // Protection of the current device's names and values.
    static std::vector<uint8_t> encrypt(const QByteArray &data, const QByteArray &key);
    static QByteArray decrypt(const std::vector<uint8_t> &blob, const QByteArray &key);
    static QString encodeData(const QByteArray &data, const QByteArray &key);
    static QByteArray decodeString(const QString &text, const QByteArray &key);
    // Algorithm 0 (SHA-256) writes the 32-byte digest; any other writes nothing and gives false.
    static bool MakeHash(uint8_t algorithm, const uint8_t *data, size_t length, uint8_t *out);
    // The group of a device key: "device_" and the Base32 of the SHA-256 of all its bytes.
    static QString deviceGroupName(const QByteArray &deviceKey);
    // An earlier release's Base58 text re-encoded in Base32; empty when the text already is
    // Base32 or is neither.
    static QString oldToNewName(const QString &text);

    // The device-key refresh: true when the device's key was obtained and is in place. Only the
    // device the source reports current gets its key; for any other id nothing changes (the
    // announcement of the newer change follows).
    bool updateDevPass(quint8 deviceId);
    // Whether the key of the device current now is still being read: until it is in place (see
    // deviceKeyReady) other threads' operations on its settings wait for it (bounded); on the GUI
    // thread a write or removal is held (in effect at once for its reads, written in order once
    // the key is there, and told through saveFailure when the key does not come), reads of other
    // entries answer nothing and listings are empty.
    bool deviceKeyPending() const;

    // The settings file.
    QString fileName() const;
    // SHA-256 of the identifier of the device whose key is in place (the device the current
    // device's settings are read and written for); empty while no key is.
    QByteArray deviceKeyIdentity() const;

signals:
    void settingChanged(const QString &key, const QVariant &value);
    void saveFailureChanged(const QString &reason);
    // The key of the device that is current is in place: its settings can be read and written.
    void deviceKeyReady(quint8 deviceId);
    // The device that is current gave no identifier: it has no settings of its own this time.
    void deviceKeyMissing(quint8 deviceId);

private:
    struct Resolved {
        bool ok = false;
        bool device = false;
        // A device key still read for the GUI thread's operation: groups.first() stands for the
        // device's group until the key of that change (generation) is there.
        bool held = false;
        quint64 generation = 0;
        QStringList groups; // native path components of the groups, none empty
        QString entry; // the plain entry name (protected later for a device key)
    };
    // A write (or removal) of a device setting made on the GUI thread while the key was read.
    struct HeldWrite {
        Resolved resolved;
        QVariant value;
        bool removal = false;
    };
    enum class KeyState { None, Ready, Held };

    class LockedSettings;
    struct FileStamp {
        bool exists = false;
        quint64 inode = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        qint64 size = 0;
    };
    // Under the lock: the settings file as it is on disk, and what a save did to it.
    FileStamp fileStamp() const;
    void noteSave(const FileStamp &before);
    // Without the lock: announces a change of saveFailure.
    void reportSave();

    Resolved resolve(const QString &key, bool lastIsGroup) const;
    // Under the lock: whether the key of the device current now is in place, waiting (bounded,
    // the lock released meanwhile) while a change's identifier is still being read; on the GUI
    // thread Held at once instead, with the change's generation.
    KeyState awaitDeviceKey(quint64* generation) const;
    // Under the lock: the held writes of the change generation written with its device's key, in
    // the order they were made (none without a key); those of earlier changes, whose key never
    // came, and those this one cannot write are dropped. The number dropped.
    int settleHeldWrites(quint64 generation, const QByteArray& key);
    // Without the lock: tells of held writes that were dropped, as of a save that failed.
    void reportDroppedWrites(int dropped);
    // Under the lock: the value a held write gave the entry of resolved (invalid for a removal);
    // false when none did.
    bool heldValue(const Resolved& resolved, QVariant& value) const;
    QString nativePath(const Resolved &resolved, const QString &entry, bool *complete = nullptr) const;
    // The stored path of a plain key, from the cache of keys already found whole in the file.
    bool plainPath(const QString &key, QString &path);
    static QVariant withinBounds(const QString &key, const QVariant &value);
    void loadCache();
    void refreshCache(const QString &key, const QVariant &value, bool &notify);
    void convertOldSettings();
    void onCurrentDeviceChanged(quint8 newId);
    static QString fixCurDevice(const QByteArray &deviceKey);

    mutable QMutex lock_;
    bool unsaved_ = false; // the file lacks changes made since the last save that went through
    QString saveFailure_; // why the last save failed, empty after one that went through
    QString reportedFailure_; // saveFailure_ as last announced
    std::unique_ptr<LockedSettings> settings_;
    std::shared_ptr<SettingsKeyIndex> index_;
    QHash<QString, QString> pathCache_; // plain key as given -> stored path
    quint64 pathCacheGeneration_ = 0;
    KtDeviceSource *deviceSource_ = nullptr;
    QByteArray deviceKey_;
    QByteArray deviceKeyIdentity_; // of deviceKey_, see deviceKeyIdentity()
    // The source's change whose key (or lack of one) deviceKey_ holds; a later change of the
    // source means the key is being read.
    quint64 keyGeneration_ = 0;
    mutable QWaitCondition keySettled_;
    mutable quint64 keyRefusalLogged_ = 0; // the change whose refusal on the GUI thread was logged
    std::vector<HeldWrite> heldWrites_; // in the order they were made

    quint32 confirmationsForConfirmed_ = 4;
    qint32 transactionsCacheSecs_ = 3600;
    qint32 transactionsUpdateInterval_ = 180;
    quint32 fiatUpdateInterval_ = 180;
    qint32 feeUpdateInterval_ = 5;
    bool countHiddenWalletBalance_ = true;
    quint32 blockChainRejectedTime_ = 86400;
    bool addressDomainLookup_ = true;
    QString fiatCode_;
    quint32 inactivityTimeoutMinutes_ = 0;
    quint32 bitcoinDisplayAddressType_ = 2;

    // The device source's changes, taken on the thread that announces them.
    AnswerGate deviceChanges_;
};
