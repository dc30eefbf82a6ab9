/*
 * Remembers wallet and global passwords as blobs of the password store, each filed with the
 * password identifier in force when storing began. A store or request first fills pending_, then
 * hands its bytes to store_; the answer comes back through onBioEncrypted, onBioDecrypted or
 * onBioCancelled, which take pending_ and emit the outcome. While pending_ is set, a further store
 * or request is answered with passCancelled. Neither is accepted until an availability answer has
 * set available_, and that same answer loads the records kept in the settings.
 */
#include "application/KtPassMan.h"

#include "models/KtCurrencies.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "platform/KtBiometricsSecret.h"
#include "services/KtSettings.h"
#include "types/WalletTypeTable.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace {

// Wipes the text's own buffer; copies that others hold are theirs.
void wipeText(QString &text)
{
    // The characters are overwritten before clear(), which by itself only lets go of the buffer
    // and leaves its content in memory.
    std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

} // namespace

KtPassMan::KtPassMan(KtSettings *settings, KtCurrencies *currencies, KtWallets *wallets, KtDevices *devices)
    : QObject(nullptr)
    , settings_(settings)
    , currencies_(currencies)
    , wallets_(wallets)
    , devices_(devices)
    , emptyHash_(storedcredentials::addressHash(QString()))
    , store_(new KtBiometricsSecret)
{
    connect(store_, &KtBiometrics::encrypted, this, &KtPassMan::onBioEncrypted);
    connect(store_, &KtBiometrics::decrypted, this, &KtPassMan::onBioDecrypted);
    connect(store_, &KtBiometrics::cancelled, this, &KtPassMan::onBioCancelled);
    connect(store_, &KtBiometrics::bioAvailability, this, &KtPassMan::onAvailability);
}

KtPassMan::~KtPassMan()
{
    // The answers are cut off and the store's signals blocked before it is deleted, so nothing it
    // emits while going down reaches a half-destroyed manager. The store has no parent, so it is
    // deleted here.
    disconnect(store_, &KtBiometrics::encrypted, this, &KtPassMan::onBioEncrypted);
    disconnect(store_, &KtBiometrics::decrypted, this, &KtPassMan::onBioDecrypted);
    disconnect(store_, &KtBiometrics::cancelled, this, &KtPassMan::onBioCancelled);
    store_->blockSignals(true);
    delete store_;
    table_.clear();
}

// The store's answer passes through onAvailability, which updates available_ before it is passed
// on.
void KtPassMan::biometricsAvailability()
{
    if (!store_) {
        emit bioAvailability(KtInfo::BA_Unavailable);
        return;
    }
    store_->checkAvailability();
}

// An empty address asks for the device's own identifier, any other for that of the wallet with
// this type and address. A missing model, an unknown row or a value that is no number gives -1,
// which callers take as "no password known".
int KtPassMan::currentPassId(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &address) const
{
    QAbstractItemModel *model = nullptr;
    int row = -1, role = 0;
    if (!address.isEmpty()) {
        model = wallets_;
        row = wallets_ ? wallets_->findAddress(walletType, address) : -1;
        role = kWalletPassIdRole;
    } else {
        model = devices_;
        row = devices_ ? devices_->rowOfDevice(deviceId) : -1;
        role = kDevicePassIdRole;
    }
    if (row < 0)
        return -1;
    const QVariant passId = model->data(model->index(row, 0), role);
    bool ok = false;
    const int value = passId.toInt(&ok);
    return ok ? value : -1;
}

// The global password's key doesn't depend on the device, so deviceId is ignored for an empty
// address. An empty result means that the wallet can't be filed or found.
QByteArray KtPassMan::tableKeyOf(uchar deviceId, const QByteArray &addressHash) const
{
    if (addressHash == emptyHash_)
        return emptyHash_;
    return devices_ ? devices_->deviceIdHash(deviceId) : QByteArray();
}

// The pointer leads into table_ and holds only until the table changes. The identifier isn't
// compared here; callers do that where it matters.
const KtPassMan::Record *KtPassMan::findRecord(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &address) const
{
    const QByteArray hash = storedcredentials::addressHash(address);
    const QByteArray key = tableKeyOf(deviceId, hash);
    if (key.isEmpty())
        return nullptr;
    const auto list = table_.constFind(key);
    if (list == table_.constEnd())
        return nullptr;
    // The type goes through the same mapping as in onBioEncrypted; if the two differed, stored
    // records would no longer be found.
    const quint32 type = quint32(networkRowType(quint32(walletType)));
    for (const Record &record : *list)
        if (record.walletType == type && record.addressHash == hash)
            return &record;
    return nullptr;
}

// A record alone isn't enough: if it was stored with identifier 3 and the wallet now reports 4,
// the password has changed since and the answer is false.
bool KtPassMan::isPassAvailable(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &walletAddress)
{
    const Record *record = findRecord(deviceId, walletType, walletAddress);
    const int passId = currentPassId(deviceId, walletType, walletAddress);
    return record && passId != -1 && passId == int(record->passId);
}

// Device 0 is a mere filler, as the empty address leads to the shared key. This tells only that a
// record exists, not that its identifier still matches a device's.
bool KtPassMan::isGlobalPassStored()
{
    return findRecord(0, KtInfo::WT_bitCoin, QString()) != nullptr;
}

void KtPassMan::storePassword(
    uchar deviceId, KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password, bool persist)
{
    const int passId = currentPassId(deviceId, walletType, publicAddress);
    // A wallet of a device without an identifier hash has no table to go to.
    const QByteArray tableKey = tableKeyOf(deviceId, storedcredentials::addressHash(publicAddress));
    if (passId == -1 || !available_ || pending_.walletType != -1 || tableKey.isEmpty() || !store_) {
        emit passCancelled(KtInfo::BE_DontUse, walletType, publicAddress);
        return;
    }
    // Widened through quint32, a type is never negative here, so -1 stays free as the idle mark:
    // even an enum value of -1 becomes 4294967295. All of pending_ is set before processData, so
    // that an answer arriving during the call finds it complete.
    pending_.walletType = qint64(quint32(walletType));
    pending_.address = publicAddress;
    pending_.passId = quint8(passId);
    pending_.persist = persist;
    pending_.tableKey = tableKey;
    QByteArray bytes = password.toUtf8();
    store_->processData(bytes, true, persist);
    // OPENSSL_cleanse is used because a plain memset just before the buffer is released may be
    // optimised away.
    OPENSSL_cleanse(bytes.data(), std::size_t(bytes.size()));
}

void KtPassMan::requestPassword(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &walletAddress)
{
    const int passId = currentPassId(deviceId, walletType, walletAddress);
    const Record *record = findRecord(deviceId, walletType, walletAddress);
    // The record is tested for null first, since the identifier comparison reads it.
    if (!record || !available_ || passId != int(record->passId) || pending_.walletType != -1 || !store_) {
        emit passCancelled(KtInfo::BE_DontUse, walletType, walletAddress);
        return;
    }
    pending_.walletType = qint64(quint32(walletType));
    pending_.address = walletAddress;
    pending_.passId = record->passId;
    pending_.persist = false;
    // The empty table key marks this as a request: onBioEncrypted ignores an answer while the key
    // is empty.
    pending_.tableKey.clear();
    store_->processData(record->blob, false, false);
}

KtPassMan::Pending KtPassMan::takePending()
{
    Pending taken = std::move(pending_);
    // Moving from pending_ leaves its plain numbers as they were, so it must be reset for
    // walletType to be -1 again.
    pending_ = Pending();
    return taken;
}

void KtPassMan::onBioEncrypted(const QByteArray &data)
{
    if (pending_.walletType == -1 || pending_.tableKey.isEmpty())
        return;
    // Cleared first, so that a receiver of the answer may start the next request.
    const Pending done = takePending();
    const KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(quint32(done.walletType));

    Record record;
    record.walletType = quint32(networkRowType(quint32(done.walletType)));
    record.addressHash = storedcredentials::addressHash(done.address);
    record.blob = data;
    record.passId = done.passId;
    QList<Record> &list = table_[done.tableKey];
    const auto same = std::find_if(list.begin(), list.end(), [&record](const Record &r) {
        return r.walletType == record.walletType && r.addressHash == record.addressHash;
    });
    // A new password for the same wallet replaces its old record, so findRecord, which returns the
    // first match, doesn't meet the outdated one.
    if (same != list.end())
        *same = record;
    else
        list.append(record);

    // Stays true when nothing is to be persisted, so a password kept in memory only is also
    // answered with passStored.
    bool written = true;
    if (done.persist)
        written = settings_
            && settings_->writeSetting(storedcredentials::entryKey(done.tableKey, record), storedcredentials::entryValue(record));
    if (written)
        emit passStored(walletType, done.address);
    else
        emit passCancelled(KtInfo::BE_UnknownError, walletType, done.address);
}

void KtPassMan::onBioDecrypted(const QByteArray &data)
{
    if (pending_.walletType == -1)
        return;
    const Pending done = takePending();
    QString password = QString::fromUtf8(data);
    emit passAvailable(KtInfo::WalletTypeE(quint32(done.walletType)), done.address, password);
    wipeText(password);
}

// Serves stores and requests alike; the wallet type and address from pending_ tell the receiver
// which one ended.
void KtPassMan::onBioCancelled(KtInfo::BiometricsError errorCode)
{
    if (pending_.walletType == -1)
        return;
    const Pending done = takePending();
    emit passCancelled(errorCode, KtInfo::WalletTypeE(quint32(done.walletType)), done.address);
}

// The result speaks of the settings only; the records in memory are gone either way.
bool KtPassMan::removeAllStoredPasswords()
{
    table_.clear();
    return settings_ && settings_->removeSetting(storedcredentials::kRoot);
}

void KtPassMan::onAvailability(KtInfo::BiometricsAvailability availability)
{
    // Loading happens only on the change from unavailable to available, and only into an empty
    // table. A repeated "available" loads nothing, and records still held after a spell of
    // unavailability aren't appended twice.
    if (available_ || availability != KtInfo::BA_Available) {
        available_ = availability == KtInfo::BA_Available;
    } else {
        available_ = true;
        if (table_.isEmpty())
            loadStoredCredentials();
    }
    emit bioAvailability(availability);
}

void KtPassMan::loadStoredCredentials()
{
    if (!settings_)
        return;
    using storedcredentials::kRoot;
    // The settings nest three levels below the root: table key, wallet type, entry. A group whose
    // name gives no table key is removed with its content, while an unreadable entry is merely
    // skipped.
    for (const QString &group : settings_->enumerateKeys(kRoot, true)) {
        const QString groupKey = kRoot + u'.' + group;
        const QByteArray tableKey = storedcredentials::tableKeyOfGroup(group);
        if (tableKey.isEmpty()) {
            settings_->removeSetting(groupKey);
            continue;
        }
        for (const QString &typeGroup : settings_->enumerateKeys(groupKey, true)) {
            const QString typeKey = groupKey + u'.' + typeGroup;
            for (const QString &entry : settings_->enumerateKeys(typeKey, false)) {
                const QString value = settings_->readSetting(typeKey + u'.' + entry).toString();
                if (const std::optional<Record> record = storedcredentials::readEntry(typeGroup, entry, value))
                    table_[tableKey].append(*record);
            }
        }
    }
}
