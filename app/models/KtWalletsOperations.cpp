// The wallet operations of the wallet list: creating, copying and removing wallets on the current
// device, passwords, user data written to the device, showing keys and addresses on its screen,
// signing, and the bookkeeping of the changes that no card backup covers yet.
//
// The device's answers arrive from the bridge's workers as queued signals. The device reads the
// rows need afterwards (a wallet's status word, its password identifier) run on a worker of the
// bridge too, so that the GUI thread never waits for the device; their values come back to this
// thread, where the rows are found again by address (one gone meanwhile is skipped) before the
// result goes out to QML. Passwords and keys are handed on to the bridge and kept nowhere here.

#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "models/WalletReadRelay.h"
#include "types/WalletTypeTable.h"

#include <algorithm>
#include <memory>

namespace {

// Device number reported by currentDeviceId when there is no bridge to ask.
constexpr uchar kOperationsNoDevice = 0xFF;
// The library's answer to a status read it could not complete.
constexpr quint16 kIncompleteStatus = 0xFFFF;

// Kinds of entry in pendingBackupChanges. BC_Created has a special role: onWalletRemoved uses it
// to recognise a wallet that no backup has covered yet.
enum backupChangeKindE : quint8 { BC_Created = 0, BC_Removed = 1, BC_UserData = 2, BC_Password = 3 };

} // namespace

void KtWallets::connectOperations()
{
    if (lib) {
        connect(lib, &KtLib::walletCreated, this, &KtWallets::onWalletCreated);
        connect(lib, &KtLib::walletCopied, this, &KtWallets::onWalletCopied);
        connect(lib, &KtLib::walletRemoved, this, &KtWallets::onWalletRemoved);
        connect(lib, &KtLib::passwordChanged, this, &KtWallets::onPasswordChanged);
        connect(lib, &KtLib::passwordChecked, this, &KtWallets::onPasswordChecked);
        connect(lib, &KtLib::walletUserDataset, this, &KtWallets::onWalletUserDataSet);
        connect(lib, &KtLib::privateKeyDisplayed, this, &KtWallets::onPrivateKeyDisplayed);
    }
    if (fiatCurrencies)
        connect(fiatCurrencies, &KtFiatCurrencies::fiatChanged, this, &KtWallets::onFiatChanged);
}

uchar KtWallets::currentDeviceId() const
{
    return lib ? lib->currentDevice() : kOperationsNoDevice;
}

// Runs read on a bridge worker and passes its 16-bit result to done on this model's thread. The
// bridge is used without a check, so callers must make sure that lib is set. If the worker reports
// an error, done gets the error code when failureIsStatus is true and 0 otherwise.
void KtWallets::readOnWorker(
    const QString &name, std::function<quint16(KtLib *)> read, std::function<void(quint16)> done, bool failureIsStatus)
{
    // The read holds its relay and the bridge, never this model (as the loads do).
    auto relay = std::make_shared<WalletReadRelay>();
    // The queued connection with this as context moves the value to the model's thread, and Qt
    // drops the connection if the model is destroyed first, so done is not run on a dead object.
    connect(relay.get(), &WalletReadRelay::finished, this, [done](quint16 value) { done(value); }, Qt::QueuedConnection);
    // The relay is released by whichever holder lets go last, possibly on a worker thread, so it
    // is detached from the thread it was created on. This has to happen here, as Qt lets only the
    // owning thread push an object away.
    relay->moveToThread(nullptr);
    KtLib *bridge = lib;
    bridge->launchWorker(
        name,
        [bridge, read, relay](ObjThread *thread) {
            bridge->beginWorker(thread);
            const quint16 value = read(bridge);
            emit relay->finished(value);
            bridge->endWorker(thread);
        },
        [relay, failureIsStatus](KtInfo::ErrorCodeE err) { emit relay->finished(failureIsStatus ? quint16(err) : 0); });
}

// True means that the write was started, not that it succeeded; the row keeps its old value until
// onWalletHiddenWritten gets the answer. False means there is no bridge or a write for the same
// wallet is still under way. The row must exist, as it is read before anything is checked.
bool KtWallets::writeHiddenOnWorker(int row, bool hidden)
{
    const walletInfo &w = wallets.at(row);
    if (!lib)
        return false;
    const QPair<quint32, QString> key{quint32(w.walletType), w.publicAddress};
    // One write per wallet at a time: its answer decides the row before the next one is asked.
    if (hiddenWrites.contains(key))
        return false;
    hiddenWrites.insert(key);
    const uchar device = currentDeviceId();
    // Type and address are copied because the row may move or vanish before the worker runs; the
    // reference must not reach the lambdas.
    const KtInfo::WalletTypeE walletType = w.walletType;
    const QString address = w.publicAddress;
    readOnWorker(
        QStringLiteral("SetWalletStatus"),
        [device, walletType, address, hidden](KtLib *bridge) {
            return quint16(bridge->SetWalletStatus(device, walletType, address, hidden ? 1 : 0, 1));
        },
        [this, device, walletType, address, hidden](quint16 status) {
            onWalletHiddenWritten(KtInfo::ErrorCodeE(status), device, walletType, address, hidden);
        },
        true);
    // The answer's value is an error code, so the read is started with failureIsStatus: a worker
    // that fails then reports its error instead of 0, which would pass for success.
    return true;
}

void KtWallets::onWalletHiddenWritten(
    KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address, bool hidden)
{
    // Released before anything else, whatever the result; otherwise one failed write would block
    // all later ones for this wallet.
    hiddenWrites.remove({quint32(walletType), address});
    if (err != KtInfo::EC_NO_ERROR) {
        emit walletStatusFailed(err, device, walletType, address);
        return;
    }
    // The rows may have changed meanwhile: the wallet is looked up again, on the device it was written on.
    if (device != currentDeviceId())
        return;
    for (int r : addressIndex.rowsOfType(quint32(walletType))) {
        walletInfo &w = wallets[r];
        if (w.publicAddress != address || w.walletType != walletType)
            continue;
        // Only a real change is announced and carried over to the sibling wallets.
        if (w.hidden != hidden) {
            w.hidden = hidden;
            const QModelIndex at = index(r, 0);
            emit dataChanged(at, at, {HiddenRole});
            copyToSiblingWallets(r, HiddenRole);
        }
        return;
    }
}

void KtWallets::readStatusOnWorker(
    uchar device, KtInfo::WalletTypeE walletType, const QString &address, std::function<void(quint16)> done)
{
    // The call's own result is not looked at: a failed read leaves every bit clear, and so does
    // the library's answer to a read it could not complete.
    readOnWorker(
        QStringLiteral("WalletStatus"),
        [device, walletType, address](KtLib *bridge) {
            quint16 status = 0;
            bridge->WalletStatus(device, walletType, address, &status);
            // The incomplete answer has all bits set, so taken literally it would make the wallet
            // hidden, secure and backed up at once.
            return status == kIncompleteStatus ? quint16(0) : status;
        },
        std::move(done));
}

// Appends one change and emits allBackedUpChanged only when the list was empty before: three
// changes in a row give one signal, at the first.
void KtWallets::noteBackupChange(const backupChangeS &change)
{
    bool wasEmpty = false;
    {
        QMutexLocker locker(&backupMutex);
        wasEmpty = pendingBackupChanges.isEmpty();
        pendingBackupChanges.append(change);
    }
    // Emitted after the mutex is released, because a receiver that calls backupChanges would
    // otherwise lock the same mutex again and hang.
    if (wasEmpty)
        emit allBackedUpChanged();
}

// Returns a copy taken under the lock, so the caller can walk it while new changes are being
// added.
QList<KtWallets::backupChangeS> KtWallets::backupChanges() const
{
    QMutexLocker locker(&backupMutex);
    return pendingBackupChanges;
}

// ---- creation, copy, removal ----

void KtWallets::createWallet(const QVariant &walletType, const QString &password, const QString &userData,
    const QVariantMap &extraFields, const QString &uiId, const QString &privateKey)
{
    if (!lib)
        return;
    // The type comes from QML as a variant. A value that can't be converted to a number becomes 0,
    // and bits above the 32nd are cut off.
    const auto type = KtInfo::WalletTypeE(quint32(walletType.toULongLong()));
    lib->GenerateWallet(currentDeviceId(), type, password, userData.toUtf8(), extraFields, uiId, privateKey);
}

void KtWallets::copyWalletToType(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password,
    KtInfo::WalletTypeE newType)
{
    // A wallet that isn't listed, or a missing bridge, is answered at once with an error and an
    // empty new address; otherwise the answer comes through onWalletCopied.
    if (findAddress(walletType, publicAddress) < 0 || !lib) {
        emit walletCopied(KtInfo::EC_WRONG_PARAMETER_VALUE, currentDeviceId(), walletType, newType, publicAddress, QString());
        return;
    }
    lib->CopyWalletToType(currentDeviceId(), walletType, newType, publicAddress, password);
}

void KtWallets::removeWallet(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password)
{
    // As with copying, a refusal is emitted directly. Rows are not touched here: they go only when
    // onWalletRemoved reports success.
    if (findAddress(walletType, publicAddress) < 0 || !lib) {
        emit walletRemoved(KtInfo::EC_WRONG_PARAMETER_VALUE, currentDeviceId(), walletType, publicAddress);
        return;
    }
    lib->RemoveWallet(currentDeviceId(), walletType, publicAddress, password);
}

// Lists the enabled currencies that share the wallet's kind and have no row for this address yet,
// each once. Without the currency list the result is empty, so no rows are added.
QList<KtInfo::WalletTypeE> KtWallets::typesWithoutRow(KtInfo::WalletTypeE walletType, const QString &address) const
{
    QList<KtInfo::WalletTypeE> kept;
    if (!currencies)
        return kept;
    const QList<KtInfo::WalletTypeE> same = currencies->sameWalletTypes(walletType);
    for (KtInfo::WalletTypeE t : same) {
        if (currencies->isCurrencyEnabled(t, false) && findAddress(t, address) < 0 && !kept.contains(t))
            kept.append(t);
    }
    return kept;
}

// Adds the rows of a wallet the device has just made, records the creation for the backup
// bookkeeping and then runs then. If a row is to be added, the status is read on a worker first
// and the rest follows later; if not, everything happens before the call returns.
void KtWallets::addNewWalletRows(uchar device, KtInfo::WalletTypeE walletType, const QString &address,
    const QByteArray &userData, const QVariantMap &extraFields, std::function<void()> then)
{
    const backupChangeS created{parentType(quint32(walletType)), address, BC_Created, QString()};
    if (typesWithoutRow(walletType, address).isEmpty() || !lib) {
        noteBackupChange(created);
        then();
        return;
    }
    // Remembered now and compared when the status arrives. If it differs, the rows are left out,
    // but the creation is still recorded and then still runs, so the interface gets its answer.
    const quint64 generation = generation_;
    readStatusOnWorker(device, walletType, address,
        [this, generation, device, walletType, address, userData, extraFields, created, then](quint16 status) {
            // Rows of a device that is no longer current are not added.
            if (generation == generation_)
                appendNewWalletRows(device, walletType, address, userData, extraFields, status);
            noteBackupChange(created);
            then();
        });
}

void KtWallets::appendNewWalletRows(uchar device, KtInfo::WalletTypeE walletType, const QString &address,
    const QByteArray &userData, const QVariantMap &extraFields, quint16 status)
{
    // A load may have listed some of the types while the status was read.
    const QList<KtInfo::WalletTypeE> kept = typesWithoutRow(walletType, address);
    if (kept.isEmpty())
        return;
    rowContextS context = liveContext();
    // The context describes the current state of the model; the device is set to the one the
    // wallet was created on.
    context.device = device;
    QList<walletInfo> rows;
    for (KtInfo::WalletTypeE t : kept) {
        walletInfo row;
        row.walletType = t;
        row.publicAddress = address;
        row.userData = QString::fromUtf8(userData);
        row.extraFields = extraFields;
        // The status word holds three flags: bit 0 hidden, bit 1 secure, bit 2 backed up. A status
        // of 5 gives a hidden wallet that is backed up but not secure; a failed read arrives as 0
        // and leaves all three false.
        row.hidden = status & 1;
        row.secure = status & 2;
        row.backedUp = status & 4;
        updateDisplayName(context.displayAddressType, row);
        row.valid = isAddressValidated(t, address);
        initExtraBalances(context, row);
        // Follows the assignment of type, address and extra fields, so that the row is complete
        // before appendRows takes it over.
        computeAddresses(context, row);
        rows.append(row);
    }
    // One insertion for all the types; each row's requests follow it.
    appendRows(rows);
    for (const walletInfo &row : std::as_const(rows)) {
        updateBalance(row.walletType, {address});
        checkAddressExists(row, address);
        // EOS addresses also go into the verification queue. The inner block ends the lock before
        // the signal, so a receiver can take the same mutex.
        if (baseType(quint32(row.walletType)) == KtInfo::BT_eos) {
            {
                QMutexLocker locker(&addressesToVerifyMutex);
                QStringList &list = addressesToVerify[row.walletType];
                list.append(address);
                list.removeDuplicates();
            }
            emit validateAddressesSignal();
        }
    }
}

void KtWallets::onWalletCreated(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    const QString &address, const QByteArray &userData, const QVariantMap &extraFields, const QString &uiId)
{
    // The display name is worked out on a temporary wallet rather than read from a row, because a
    // row may not exist: creation may have failed, the currency may be disabled or the device may
    // have changed.
    const auto answer = [this, err, device, walletType, address, userData, extraFields, uiId]() {
        walletInfo named;
        named.walletType = walletType;
        named.publicAddress = address;
        named.extraFields = extraFields;
        updateDisplayName(liveContext().displayAddressType, named);
        emit walletCreated(err, device, walletType, address, named.displayName, QString::fromUtf8(userData), uiId);
    };
    // On success the answer goes out after the rows were handled, so QML can find the new wallet
    // when it hears of it. An error, or a success without an address, is answered straight away.
    if (err == KtInfo::EC_NO_ERROR && !address.isEmpty())
        addNewWalletRows(device, walletType, address, userData, extraFields, answer);
    else
        answer();
}

void KtWallets::onWalletCopied(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    KtInfo::WalletTypeE newWalletType, const QString &, const QString &newAddress, const QByteArray &userData,
    const QVariantMap &extraFields)
{
    // Same order as for a created wallet: first the rows of the new type, then the signal. The
    // source address is left unnamed in the signature since only the new one is passed on.
    const auto answer = [this, err, device, walletType, newWalletType, newAddress, userData]() {
        emit walletCopied(err, device, walletType, newWalletType, newAddress, QString::fromUtf8(userData));
    };
    if (err == KtInfo::EC_NO_ERROR && !newAddress.isEmpty())
        addNewWalletRows(device, newWalletType, newAddress, userData, extraFields, answer);
    else
        answer();
}

void KtWallets::onWalletRemoved(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address)
{
    if (err == KtInfo::EC_NO_ERROR) {
        // One address can have a row under several currencies of the same kind, and all of them
        // go. Without the currency list only the type itself is searched.
        const QList<KtInfo::WalletTypeE> same = currencies ? currencies->sameWalletTypes(walletType)
                                                           : QList<KtInfo::WalletTypeE>{walletType};
        for (KtInfo::WalletTypeE t : same) {
            for (int row : addressIndex.rowsOfType(quint32(t))) {
                const walletInfo &wallet = wallets.at(row);
                if (wallet.publicAddress != address)
                    continue;
                beginRemoveRows(QModelIndex(), row, row);
                // The index entry goes first: lookupAddresses still needs the row, and the
                // reference to it is invalid after removeAt.
                addressIndex.remove(row, quint32(wallet.walletType), lookupAddresses(wallet));
                wallets.removeAt(row);
                endRemoveRows();
                // Leaving the loop matters, since the removal shifts the later rows and the
                // remaining row numbers are out of date.
                break;
            }
        }
        bool wasEmpty = false;
        bool isEmpty = false;
        {
            QMutexLocker locker(&backupMutex);
            wasEmpty = pendingBackupChanges.isEmpty();
            // A wallet made since the last backup leaves nothing a backup would have to cover.
            bool createdSinceBackup = false;
            // Walks the changes from oldest to newest. From the creation entry on, every entry
            // with this type and address is dropped. With creation and user data of one wallet
            // followed by the creation of another, only the last stays and no removal is recorded.
            // If there is just a user data entry, it stays and a removal is added behind it.
            for (qsizetype i = 0; i < pendingBackupChanges.size();) {
                const backupChangeS &entry = pendingBackupChanges.at(i);
                if (entry.walletType == walletType && entry.address == address
                    && (createdSinceBackup || entry.kind == BC_Created)) {
                    createdSinceBackup = true;
                    // The index is not advanced after a removal, because the next entry has moved
                    // into this position.
                    pendingBackupChanges.removeAt(i);
                    continue;
                }
                ++i;
            }
            if (!createdSinceBackup)
                pendingBackupChanges.append(backupChangeS{walletType, address, BC_Removed, QString()});
            isEmpty = pendingBackupChanges.isEmpty();
        }
        // The signal is needed in both directions: the list may get its first entry, or lose its
        // last one when a wallet that was never backed up is removed.
        if (wasEmpty != isEmpty)
            emit allBackedUpChanged();
    }
    emit walletRemoved(err, device, walletType, address);
}

// ---- passwords ----

void KtWallets::changeWalletPassword(KtInfo::WalletTypeE walletType, const QString &publicAddress,
    const QString &oldPassword, const QString &newPassword)
{
    // An empty address passes without a row lookup, as it stands for all wallets. Any other
    // address must be listed; a refusal uses the address in place of the display name.
    if (lib && (publicAddress.isEmpty() || findAddress(walletType, publicAddress) >= 0)) {
        lib->ChangeWalletPassword(currentDeviceId(), walletType, publicAddress, oldPassword, newPassword);
        return;
    }
    emit passwordChanged(KtInfo::EC_WRONG_PARAMETER_VALUE, currentDeviceId(), walletType, publicAddress, publicAddress);
}

void KtWallets::checkWalletPassword(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password)
{
    // Accepts the same addresses as changeWalletPassword, including the empty one.
    if (lib && (publicAddress.isEmpty() || findAddress(walletType, publicAddress) >= 0)) {
        lib->CheckWalletPassword(currentDeviceId(), walletType, publicAddress, password);
        return;
    }
    emit passwordChecked(KtInfo::EC_WRONG_PARAMETER_VALUE, currentDeviceId(), walletType, publicAddress, publicAddress);
}

// A failure is passed on at once. After a success the new password identifier is read on a worker;
// only then are the rows and the backup bookkeeping updated and the signal sent.
void KtWallets::onPasswordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address)
{
    if (err != KtInfo::EC_NO_ERROR || !lib) {
        const int row = findAddress(walletType, address);
        emit passwordChanged(err, device, walletType, address, row >= 0 ? wallets.at(row).displayName : address);
        return;
    }
    const int before = findAddress(walletType, address);
    const quint8 presetPassId = before >= 0 ? wallets.at(before).passId : 0;
    const quint64 generation = generation_;
    readOnWorker(
        QStringLiteral("WalletUserData"),
        [device, walletType, address, presetPassId](KtLib *bridge) {
            // Starts with the identifier the row already has, so if the call writes nothing, the
            // old value comes back instead of a random one.
            quint8 passId = presetPassId;
            QByteArray ignored;
            bridge->WalletUserData(device, walletType, address, &ignored, nullptr, &passId);
            return quint16(passId);
        },
        [this, generation, err, device, walletType, address](quint16 passId) {
            const bool current = generation == generation_;
            // After a change of generation no row is used, and the address itself serves as the
            // display name.
            const int row = current ? findAddress(walletType, address) : -1;
            const QString displayName = row >= 0 ? wallets.at(row).displayName : address;
            // An empty address is every wallet's change; rows of another device are none.
            QList<int> affected;
            if (current && address.isEmpty()) {
                for (int r = 0; r < wallets.size(); ++r)
                    affected.append(r);
            } else if (row >= 0) {
                affected.append(row);
            }
            QList<int> cleared;
            bool wasEmpty = false;
            {
                QMutexLocker locker(&backupMutex);
                wasEmpty = pendingBackupChanges.isEmpty();
                for (int r : std::as_const(affected)) {
                    walletInfo &wallet = wallets[r];
                    // Every affected wallet gets a backup entry, but only rows whose flag really
                    // changes are announced. With three wallets, one of them backed up, three
                    // entries are added and one row is reported.
                    if (wallet.backedUp) {
                        wallet.backedUp = false;
                        cleared.append(r);
                    }
                    pendingBackupChanges.append(backupChangeS{wallet.walletType, wallet.publicAddress, BC_Password, QString()});
                }
            }
            // The new password identifier is not announced.
            if (row >= 0)
                wallets[row].passId = quint8(passId);
            // This and the signals below come after the lock is released, since their receivers
            // may ask for the pending changes.
            notifyRowsChanged(cleared, {BackedUpRole});
            if (wasEmpty)
                emit allBackedUpChanged();
            emit passwordChanged(err, device, walletType, address, displayName);
        });
}

// A check changes nothing on the device, so the result goes out directly. If the wallet has no
// row, the display name is empty.
void KtWallets::onPasswordChecked(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, const QString &address)
{
    const int row = findAddress(walletType, address);
    emit passwordChecked(err, device, walletType, address, row >= 0 ? wallets.at(row).displayName : QString());
}

// ---- user data ----

void KtWallets::onWalletUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    const QString &sourcePublicID, const QByteArray &userData, const QVariantMap &extraFields)
{
    if (err == KtInfo::EC_NO_ERROR) {
        int row = -1;
        for (int r : addressIndex.rowsOfType(quint32(walletType))) {
            if (wallets.at(r).publicAddress == sourcePublicID) {
                row = r;
                break;
            }
        }
        if (row >= 0) {
            walletInfo &wallet = wallets[row];
            wallet.userData = QString::fromUtf8(userData);
            bool eosFieldsChanged = false;
            if (wallet.extraFields != extraFields) {
                wallet.extraFields = extraFields;
                // Changed extra fields matter beyond the row itself only for EOS, where they start
                // a new address check, verification and balance request further down.
                eosFieldsChanged = baseType(quint32(wallet.walletType)) == KtInfo::BT_eos;
            }
            updateDisplayName(liveContext().displayAddressType, wallet);
            const QModelIndex at = index(row, 0);
            emit dataChanged(at, at, {UserDataRole, ExtraFieldsRole, DisplayNameRole});
            copyToSiblingWallets(row, UserDataRole);
            // Fetched anew because the signal and the copying to the siblings ran in between.
            walletInfo &changed = wallets[row];
            // The old addresses must be collected before computeAddresses replaces them; the index
            // needs both sets to move its entries from the old to the new ones.
            const QStringList oldAddresses = lookupAddresses(changed);
            computeAddresses(liveContext(), changed);
            addressIndex.change(row, quint32(changed.walletType), oldAddresses, lookupAddresses(changed));
            if (eosFieldsChanged) {
                checkAddressExists(changed, changed.publicAddress);
                {
                    QMutexLocker locker(&addressesToVerifyMutex);
                    QStringList &list = addressesToVerify[changed.walletType];
                    list.append(sourcePublicID);
                    list.removeDuplicates();
                }
                emit validateAddressesSignal();
                updateBalance(changed.walletType, {changed.publicAddress});
            }
        }
        // The change is recorded even if no row was found; only data written without a wallet
        // address leave no entry.
        if (!sourcePublicID.isEmpty())
            noteBackupChange(backupChangeS{walletType, sourcePublicID, BC_UserData, QString()});
    }
    emit walletUserDataSet(err, device, walletType, sourcePublicID, userData, extraFields);
}

// ---- device actions ----

void KtWallets::displayPrivateKey(KtInfo::WalletTypeE walletType, const QString &publicAddress, const QString &password)
{
    if (lib)
        lib->DisplayPrivateKey(currentDeviceId(), walletType, publicAddress, password);
}

// Once the key was shown, the wallet's status is read again and its flags are refreshed before the
// signal goes out. An error is passed on without a read.
void KtWallets::onPrivateKeyDisplayed(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    const QString &sourcePublicID)
{
    if (err != KtInfo::EC_NO_ERROR || !lib) {
        emit privateKeyDisplayed(err, device, walletType, sourcePublicID);
        return;
    }
    const quint64 generation = generation_;
    readStatusOnWorker(device, walletType, sourcePublicID,
        [this, generation, err, device, walletType, sourcePublicID](quint16 status) {
            // A row is touched only if the generation is still the same; the signal follows in
            // either case, so the interface doesn't wait in vain.
            const int row = generation == generation_ ? findAddress(walletType, sourcePublicID) : -1;
            if (row >= 0) {
                walletInfo &wallet = wallets[row];
                const bool secure = status & 2;
                // Compared before the assignment below, which would otherwise hide the difference.
                const bool secureChanged = wallet.secure != secure;
                wallet.hidden = status & 1;
                wallet.secure = secure;
                wallet.backedUp = status & 4;
                if (secureChanged)
                    emit dataChanged(index(row, 0), index(row, 0), {SecureRole});
            }
            emit privateKeyDisplayed(err, device, walletType, sourcePublicID);
        });
}

void KtWallets::displayAddress(KtInfo::WalletTypeE walletType, const QString &publicAddress)
{
    if (!lib)
        return;
    // Without the currency list the type is sent with empty qualifying strings.
    const KtInfo::walletTypeWithAddressS qualified =
        currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType, QString(), QString());
    lib->DisplayAddress(currentDeviceId(), qualified, publicAddress);
}

void KtWallets::signData(KtInfo::WalletTypeE walletType, const QByteArray &srcData, const QString &sourcePublicID,
    const QString &password, KtInfo::SignDataTypeE dataType)
{
    if (lib)
        lib->SignData(currentDeviceId(), walletType, srcData, sourcePublicID, password, dataType);
}

// Asks the bridge directly on the calling thread. A missing bridge and an error both give 0, so
// the caller can't tell them apart.
uint KtWallets::MaxInputsForOutputs(KtInfo::WalletTypeE walletType, uint outputs)
{
    if (!lib)
        return 0;
    quint32 inputs = 0;
    // The bridge asks the library with the token index cleared.
    if (lib->MaxInputsForOutputs(currentDeviceId(), walletType, outputs, &inputs) != KtInfo::EC_NO_ERROR)
        return 0;
    return inputs;
}

// ---- backups ----

bool KtWallets::needsBackup() const
{
    // Goes by the flags of the rows, not by the list of pending changes; with no wallets the
    // answer is false.
    return std::any_of(wallets.cbegin(), wallets.cend(), [](const walletInfo &w) { return !w.backedUp; });
}

void KtWallets::onBackupDataFinished(KtInfo::ErrorCodeE err, uchar, KtInfo::BackupTypeE type, int)
{
    // Only a backup on the device's card covers the changes.
    if (err != KtInfo::EC_NO_ERROR || type == KtInfo::BT_host)
        return;
    // Without pending changes neither flags nor signals are touched.
    if (pendingBackupChangesEmpty())
        return;
    for (walletInfo &w : wallets)
        w.backedUp = true;
    {
        QMutexLocker locker(&backupMutex);
        pendingBackupChanges.clear();
    }
    // Flags and list are both updated before the first signal, so a receiver that reads either one
    // sees the finished state.
    emit allBackedUpChanged();
    if (!wallets.isEmpty())
        emit dataChanged(index(0, 0), index(int(wallets.size()) - 1, 0), {BackedUpRole});
}

void KtWallets::onFiatChanged(KtInfo::FiatTypeE)
{
    // Amounts in fiat depend on the chosen currency, so all rows are announced in one range. The
    // check for an empty list avoids a range that would end at row -1.
    if (!wallets.isEmpty())
        emit dataChanged(index(0, 0), index(int(wallets.size()) - 1, 0), {FullFiatRole, AvailableFiatRole});
}
