/*
 * Keeps the list of connected devices in step with the library. Device signals and some library
 * answers become read requests, which a worker thread takes from a queue in order; applyRead then
 * puts the finished rows into the model through queued calls on the object's own thread. A request
 * carries a token, and once that token leaves liveTokens_ the rows read for it are not applied.
 * The rows are covered by lock_, which the worker does not hold while it asks the library.
 * View-only copies are made by thread pool tasks, and the destructor waits for both kinds of
 * thread.
 */
#include "models/KtDevices.h"

#include "bridge/ExtraFieldsText.h"
#include "bridge/KtLib.h"
#include "bridge/SessionLogging.h"
#include "types/Digests.h"
#include "types/WalletTypeTable.h"

#include <QMutexLocker>
#include <QPromise>
#include <QQmlEngine>
#include <QThreadPool>

#include <openssl/crypto.h>

#include <algorithm>
#include <memory>

namespace {

QHash<int, QByteArray> deviceRoles()
{
    // 261 (PIN required) and 262 (identifier) are served by data but have no name.
    return {
        {KtDevices::IdRole, "id"},
        {KtDevices::UserDataRole, "userData"},
        {KtDevices::VersionRole, "version"},
        {KtDevices::AvailableSpaceRole, "availableSpace"},
        {KtDevices::ExchangeSignatureTypesRole, "exchangeSignatureTypes"},
        {KtDevices::ViewOnlyRole, "viewOnly"},
        {KtDevices::ViewOnlyIdRole, "viewOnlyId"},
        {KtDevices::PassIdRole, "passId"},
    };
}

// A view-only device does not use the key of an imported wallet: it is given this one.
const char kPlaceholderKey[] = "0000000000000000000000000000000000000000000000000000000000000000";

// Clears a text's characters when this copy is the only one (a shared buffer is another holder's).
void wipeText(QString &text)
{
    // OPENSSL_cleanse is used because a plain overwrite just before the text is dropped could be
    // optimised away. The size is in bytes, so 10 characters clear 20. With a shared buffer only
    // this reference goes and the characters stay.
    if (!text.isEmpty() && text.isDetached())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

} // namespace

KtDevices::KtDevices(KtLib *bridge)
    : KtRecordModel(deviceRoles(), IdRole, PassIdRole, nullptr)
    , lib_(bridge)
    , guard_(std::make_shared<ReaderGuard>())
{
    // The guard can outlive the model, because the worker's callbacks hold their own shared
    // pointer to it. They reach the model through owner, so a callback that runs after destruction
    // finds null and does nothing.
    guard_->owner = this;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Without a bridge (a stand-in of another model's test) the list stays empty.
    if (!lib_)
        return;
    connect(lib_, &KtLib::walletUserDataset, this, &KtDevices::onWalletUserDataSet);
    connect(lib_, &KtLib::globalPinEntered, this, &KtDevices::onGlobalPinEntered);
    connect(lib_, &KtLib::passwordChanged, this, &KtDevices::onPasswordChanged);
    connect(lib_, &KtLib::rNGSeedReset, this, &KtDevices::rNGSeedReset);
    connect(lib_, &KtLib::globalPinForgotten, this, &KtDevices::onGlobalPinForgotten);
    connect(lib_, &KtLib::walletTypesFilled, this, &KtDevices::onWalletTypesFilled);
    connect(lib_, &KtLib::addressTypesFilled, this, &KtDevices::onAddressTypesFilled);
    // The devices present at start, which the library does not announce.
    reloadDevices();
}

// Shuts down in an order that matters. First stopping_ makes readerBody leave at its next turn and
// requestRead take nothing new. Clearing owner then turns away callbacks that have not entered
// yet, and the wait lets those already inside finish. Last come the pool tasks, which use the
// model directly. Without these waits a thread could touch members that are already destroyed.
KtDevices::~KtDevices()
{
    {
        QMutexLocker locker(&readerLock_);
        stopping_ = true;
        readQueue_.clear();
        liveTokens_.clear();
    }
    {
        QMutexLocker locker(&guard_->lock);
        guard_->owner = nullptr;
        while (guard_->active > 0)
            guard_->idle.wait(&guard_->lock);
    }
    QMutexLocker locker(&tasksLock_);
    while (runningTasks_ > 0)
        tasksIdle_.wait(&tasksLock_);
}

// ---- rows ----

QVariant KtDevices::field(const deviceRowS &row, int role) const
{
    switch (role) {
    case IdRole:
        return int(row.id);
    case UserDataRole:
        return row.userData;
    case VersionRole:
        return row.version;
    case AvailableSpaceRole:
        return row.availableSpace;
    case PinRequiredRole:
        return row.pinRequired;
    case IdentifierRole:
        return QString::fromLatin1(row.identifier.toHex());
    case ExchangeSignatureTypesRole:
        return row.exchangeSignatureTypes;
    case ViewOnlyRole:
        return row.viewOnly;
    case ViewOnlyIdRole:
        return int(row.viewOnlyId);
    case PassIdRole:
        return int(row.passId);
    default:
        return {};
    }
}

QVariant KtDevices::data(const QModelIndex &index, int role) const
{
    // Plain display and edit text is the device name, so a standard view or editor works with
    // setData, which accepts the same two roles.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        role = UserDataRole;
    return KtRecordModel::data(index, role);
}

// Sends a rename to the library instead of writing the row. True means that the role and the row
// were valid, not that the device took the name; onWalletUserDataSet stores it when the answer
// comes. A name equal to the present one skips the library, and success is signalled at once so
// that a waiting caller still gets its answer.
bool KtDevices::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != UserDataRole)
        return false;
    const QString text = value.toString();
    uchar device = 0xFF;
    bool same = false;
    {
        // The device number and the comparison are taken out under the lock, which is released
        // before the signal or the library call.
        QMutexLocker locker(&lock_);
        if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
            return false;
        device = rows_[index.row()].id;
        same = rows_[index.row()].userData == text;
    }
    // The answer (walletUserDataset) renames the row.
    if (same)
        emit deviceUserDataSet(KtInfo::EC_NO_ERROR, device, KtInfo::WT_err_walletType, QString(), text.toUtf8());
    else
        lib_->SetWalletUserData(device, KtInfo::WT_err_walletType, QString(), text.toUtf8(), QVariantMap());
    return true;
}

void KtDevices::setWallets(KtWallets *wallets)
{
    wallets_ = wallets;
}

// The caller must hold lock_. The row number is good only while the lock is held, since a removal
// shifts the rows after it.
int KtDevices::rowOfDeviceLocked(uchar device) const
{
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_[row].id == device)
            return row;
    }
    return -1;
}

int KtDevices::rowOfDevice(uchar device) const
{
    QMutexLocker locker(&lock_);
    return rowOfDeviceLocked(device);
}

// The identifier is copied so that hashing runs outside the lock. A device that is not listed
// gives an empty array, while a listed one with an empty identifier still gives 32 bytes, the
// SHA-256 of no data.
QByteArray KtDevices::deviceIdHash(uchar device) const
{
    QByteArray identifier;
    {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(device);
        if (row < 0)
            return {};
        identifier = rows_[row].identifier;
    }
    Sha256Ctx ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, reinterpret_cast<const uint8_t *>(identifier.constData()), size_t(identifier.size()));
    QByteArray digest(32, Qt::Uninitialized);
    sha256Final(&ctx, reinterpret_cast<uint8_t *>(digest.data()));
    return digest;
}

// An empty stored list counts as not known and gives false, like a missing device or key, and
// types is then left untouched. The pointer may be null when the caller only asks whether an
// answer is held.
bool KtDevices::cachedAddressTypes(uchar device, KtInfo::WalletTypeE key, QList<KtInfo::AddressTypeE> *types) const
{
    QMutexLocker locker(&lock_);
    const int row = rowOfDeviceLocked(device);
    if (row < 0)
        return false;
    const auto found = rows_[row].addressTypes.constFind(key);
    if (found == rows_[row].addressTypes.cend() || found->isEmpty())
        return false;
    if (types)
        *types = *found;
    return true;
}

void KtDevices::storeAddressTypes(uchar device, KtInfo::WalletTypeE key, const QList<KtInfo::AddressTypeE> &types)
{
    QMutexLocker locker(&lock_);
    const int row = rowOfDeviceLocked(device);
    // An answer can come after its device has left the list; it is then dropped.
    if (row >= 0)
        rows_[row].addressTypes.insert(key, types);
}

KtInfo::ExchangeSigTypeE KtDevices::exchangeSignatureType(const QString &name)
{
    if (name == QLatin1String("CHANGE01"))
        return KtInfo::EST_changelly;
    if (name == QLatin1String("CHGNOW01"))
        return KtInfo::EST_changeNow;
    if (name == QLatin1String("CHGHER01"))
        return KtInfo::EST_changeHero;
    if (name == QLatin1String("URL_REF1"))
        return KtInfo::EST_refLink1;
    return KtInfo::EST_unknown;
}

// Because the result is a set, unrecognised names fold into a single EST_unknown: CHANGE01 and two
// unknown names give two entries, not three.
std::set<int> KtDevices::exchangeSignatureTypeSet(uchar device) const
{
    std::set<int> kinds;
    QMutexLocker locker(&lock_);
    const int row = rowOfDeviceLocked(device);
    if (row >= 0) {
        for (const QString &name : rows_[row].exchangeSignatureTypes)
            kinds.insert(int(exchangeSignatureType(name)));
    }
    return kinds;
}

QList<int> KtDevices::deviceWalletTypes(uchar device) const
{
    QList<int> types;
    QMutexLocker locker(&lock_);
    const int row = rowOfDeviceLocked(device);
    if (row >= 0) {
        for (KtInfo::WalletTypeE type : rows_[row].walletTypes)
            types.append(int(type));
    }
    return types;
}

// Builds a row from library calls alone and does not touch rows_, so the worker runs it without
// lock_. Wallet and address types stay empty here: they come later through onWalletTypesFilled and
// onAddressTypesFilled, and applyArrival and applyRefreshedRow carry over those a listed row
// already has.
deviceRowS KtDevices::readDeviceRow(uchar device)
{
    deviceRowS row;
    row.id = device;
    row.version = lib_->FirmwareVersion(device);
    row.viewOnly = row.version.value(QStringLiteral("viewOnly")).toBool();
    // The flag arrives inside the version map but has a field of its own, so it is taken out
    // before views see the map.
    row.version.remove(QStringLiteral("viewOnly"));
    row.availableSpace = lib_->AvailableSpace(device);
    row.identified = lib_->DeviceID(device, &row.identifier) == KtInfo::EC_NO_ERROR;
    if (!row.identified)
        row.identifier.clear();
    QByteArray name;
    // WT_err_walletType with an empty source addresses the device itself, not a wallet. The one
    // call yields the name, the password id and, through its status, whether the device refuses
    // until its PIN is entered.
    const KtInfo::ErrorCodeE status
        = lib_->WalletUserData(device, KtInfo::WT_err_walletType, QString(), &name, nullptr, &row.passId);
    row.userData = QString::fromUtf8(name);
    row.pinRequired = status == KtInfo::EC_SECURITY_CONDITION_NOT_SATISFIED;
    row.exchangeSignatureTypes = lib_->ExchangeSignatureTypes(device);
    // A view-only row points at itself. An ordinary one starts at -1, no copy known, until
    // linkViewOnlyCopies finds one.
    row.viewOnlyId = row.viewOnly ? qint32(device) : -1;
    return row;
}

// Points ordinary devices at the first view-only row with the same identifier and signals just the
// links that changed. With device 1 and its copy 4 listed, the row of device 1 gets viewOnlyId 4.
// A link is not reset here when no copy matches; deviceRemoved does that.
void KtDevices::linkViewOnlyCopies()
{
    QMutexLocker locker(&lock_);
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_[row].viewOnly)
            continue;
        for (const deviceRowS &copy : std::as_const(rows_)) {
            if (!copy.viewOnly || copy.identifier != rows_[row].identifier)
                continue;
            if (rows_[row].viewOnlyId != qint32(copy.id)) {
                rows_[row].viewOnlyId = qint32(copy.id);
                emit dataChanged(index(row, 0), index(row, 0), {ViewOnlyIdRole});
            }
            break;
        }
    }
}

// ---- the device-row worker ----

void KtDevices::requestRead(ReadRequest request)
{
    if (!lib_)
        return;
    bool launch = false;
    {
        QMutexLocker locker(&readerLock_);
        if (stopping_)
            return;
        // The result is applied only if this token is still live when it arrives. A reload is
        // registered under 0xFF, so removing one device does not cancel it; that device is noted
        // in removedDuringReload_ and filtered out of the result instead.
        request.token = nextToken_++;
        liveTokens_.insert(request.token, request.kind == ReadKind::Reload ? uchar(0xFF) : request.device);
        if (request.kind == ReadKind::Reload) {
            // A reload lists every device again: the reads before it are not wanted any more.
            for (const ReadRequest &waiting : readQueue_) {
                // Superseded requests lose their token but stay in the queue. They come back as
                // not done, which lets applyRead clear what was kept for them. PIN, forget and
                // plain refresh reads keep their tokens.
                if (waiting.kind == ReadKind::Arrival || waiting.kind == ReadKind::Reload)
                    liveTokens_.remove(waiting.token);
            }
            removedDuringReload_.insert(request.token, {});
        }
        readQueue_.push_back(request);
        // Decided under the same lock in which readerBody finds the queue empty and clears the
        // flag. A request is therefore either seen by the running worker or starts a new one, and
        // two callers cannot start two.
        launch = !readerRunning_;
        readerRunning_ = true;
    }
    if (!launch)
        return;
    // The list, while it still exists, held for the caller (false: it has gone).
    const auto enter = [](const std::shared_ptr<ReaderGuard> &guard) -> KtDevices * {
        QMutexLocker locker(&guard->lock);
        // The null check and the count share one lock, so the destructor either sees this visitor
        // and waits for it, or has already cleared owner.
        if (guard->owner)
            ++guard->active;
        return guard->owner;
    };
    const auto leave = [](const std::shared_ptr<ReaderGuard> &guard) {
        QMutexLocker locker(&guard->lock);
        if (--guard->active == 0)
            guard->idle.wakeAll();
    };
    lib_->launchWorker(
        QStringLiteral("DeviceRows"),
        [guard = guard_, enter, leave](ObjThread *thread) {
            KtDevices *owner = enter(guard);
            if (!owner)
                return;
            owner->lib_->beginWorker(thread);
            owner->readerBody();
            owner->lib_->endWorker(thread);
            leave(guard);
        },
        [guard = guard_, enter, leave](KtInfo::ErrorCodeE) {
            KtDevices *owner = enter(guard);
            if (!owner)
                return;
            // No thread: the waiting reads are answered as not done.
            std::deque<ReadRequest> dropped;
            {
                // Queue and flag are reset together, so the next request tries to launch again
                // instead of relying on a worker that did not start.
                QMutexLocker locker(&owner->readerLock_);
                dropped.swap(owner->readQueue_);
                owner->readerRunning_ = false;
            }
            for (const ReadRequest &request : dropped) {
                ReadResult result;
                result.request = request;
                // The dropped requests still go through applyRead, because it sends the PIN and
                // forget answers that listeners wait for.
                QMetaObject::invokeMethod(owner, [owner, result] { owner->applyRead(result); }, Qt::QueuedConnection);
            }
            leave(guard);
        });
}

// Works through the queue in order and holds readerLock_ to take a request, not while the library
// is read. Results are posted in the same order, so the row of a later request is applied after
// that of an earlier one.
void KtDevices::readerBody()
{
    for (;;) {
        ReadRequest request;
        bool wanted = false;
        {
            QMutexLocker locker(&readerLock_);
            if (readQueue_.empty() || stopping_) {
                readQueue_.clear();
                readerRunning_ = false;
                return;
            }
            request = readQueue_.front();
            readQueue_.pop_front();
            // This check merely saves library calls. The token can still go while the read is
            // running, so applyRead looks at it again.
            wanted = liveTokens_.contains(request.token);
        }
        ReadResult result;
        result.request = request;
        if (wanted)
            result = runRead(request);
        QMetaObject::invokeMethod(this, [this, result] { applyRead(result); }, Qt::QueuedConnection);
    }
}

// Runs on the worker. Reads of one device yield one row and a reload yields one for each device
// the library lists. ViewOnlyName reads nothing: it passes through the queue to keep its place
// behind earlier reads.
KtDevices::ReadResult KtDevices::runRead(const ReadRequest &request)
{
    ReadResult result;
    result.request = request;
    result.done = true;
    switch (request.kind) {
    case ReadKind::Arrival:
    case ReadKind::PinRefresh:
    case ReadKind::ForgetRefresh:
    case ReadKind::Refresh:
        result.rows.append(readDeviceRow(request.device));
        break;
    case ReadKind::Reload:
        for (int device : lib_->Devices())
            result.rows.append(readDeviceRow(uchar(device)));
        break;
    case ReadKind::ViewOnlyName:
        break;
    }
    return result;
}

void KtDevices::applyRead(const ReadResult &result)
{
    const ReadRequest &request = result.request;
    bool live = false;
    QSet<uchar> removed;
    {
        QMutexLocker locker(&readerLock_);
        // The removal stands first in the condition, so the token is used up even when the read
        // was not done. The removed set is taken out likewise; it is empty for kinds other than a
        // reload.
        live = liveTokens_.remove(request.token) && result.done;
        removed = removedDuringReload_.take(request.token);
    }
    switch (request.kind) {
    case ReadKind::Arrival:
        if (live && !result.rows.isEmpty()) {
            applyArrival(result.rows.first());
            setListed();
        }
        break;
    case ReadKind::Reload:
        if (live) {
            QList<deviceRowS> rows = result.rows;
            // The library may have listed a device that left before this result was applied.
            // Without the filter its row would come back, with no further removal message to take
            // it away.
            rows.removeIf([&](const deviceRowS &row) { return removed.contains(row.id); });
            applyReload(rows);
            setListed();
            if (request.announce) {
                emit refreshNeeded();
                emit deviceConnectionChange(KtInfo::DCC_Changed, 0xFF);
            }
        }
        break;
    case ReadKind::PinRefresh:
        if (live)
            applyRefreshedRow(result);
        // Sent whether or not the read was applied, since listeners still need the outcome of the
        // PIN entry. After a live read they find the refreshed row already in place.
        emit globalPinEntered(request.err, request.device);
        break;
    case ReadKind::ForgetRefresh:
        if (live)
            applyRefreshedRow(result);
        endForgetting(request.err, request.device);
        break;
    case ReadKind::Refresh:
        if (live)
            applyRefreshedRow(result);
        break;
    case ReadKind::ViewOnlyName:
        // The live flag is not consulted, as this request carries its data with it. An empty name
        // leaves the name in the row alone.
        if (!request.userData.isEmpty()) {
            QMutexLocker locker(&lock_);
            const int row = rowOfDeviceLocked(request.device);
            if (row >= 0) {
                rows_[row].userData = QString::fromUtf8(request.userData);
                emit dataChanged(index(row, 0), index(row, 0), {UserDataRole});
            }
        }
        if (request.announce)
            emit viewOnlyDeviceCreated(KtInfo::EC_NO_ERROR, request.fileName, int(request.device));
        break;
    }
}

void KtDevices::applyArrival(const deviceRowS &row)
{
    {
        QMutexLocker locker(&lock_);
        const int existing = rowOfDeviceLocked(row.id);
        if (existing >= 0) {
            // Listed already (by a reload that saw the device before its arrival was told).
            deviceRowS fresh = row;
            // A fresh read holds no wallet or address types, so those already gathered are kept.
            fresh.walletTypes = rows_[existing].walletTypes;
            fresh.addressTypes = rows_[existing].addressTypes;
            rows_[existing] = fresh;
            emit dataChanged(index(existing, 0), index(existing, 0));
        } else {
            const int at = int(rows_.size());
            beginInsertRows(QModelIndex(), at, at);
            rows_.append(row);
            // Asked after the row is appended, because onWalletTypesFilled drops an answer whose
            // device has no row.
            lib_->WalletTypes(row.id);
            endInsertRows();
        }
    }
    // Linked before the signal, so that its listeners find viewOnlyId up to date.
    linkViewOnlyCopies();
    emit deviceConnectionChange(KtInfo::DCC_Added, row.id);
}

void KtDevices::applyReload(QList<deviceRowS> rows)
{
    QMutexLocker locker(&lock_);
    const int before = int(rows_.size());
    const int after = int(rows.size());
    // The count changes first, each change inside its own notification pair; then every row
    // takes its new values.
    if (after < before) {
        // With 4 rows before and 1 after, rows 1 to 3 are removed. The other way, with 2 before
        // and 4 after, rows 2 and 3 are inserted from the same positions of the new list.
        beginRemoveRows(QModelIndex(), after, before - 1);
        rows_.resize(after);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        rows_.append(rows.mid(before));
        endInsertRows();
    }
    // Only positions present in both lists are overwritten, as appended rows are new already. The
    // wallet types held so far go with the old rows, which is why they are asked for again below.
    for (int row = 0; row < std::min(before, after); ++row)
        rows_[row] = rows[row];
    for (const deviceRowS &row : std::as_const(rows))
        lib_->WalletTypes(row.id);
    linkViewOnlyCopies();
    // An empty list has no last row, and its range would end at row -1.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, 0), {});
}

// Switches on once, with the first arrival or reload that is applied, even a reload that found no
// device. This tells an empty list from one that has not been read yet.
void KtDevices::setListed()
{
    if (listed_)
        return;
    listed_ = true;
    emit listedChanged();
}

void KtDevices::reloadDevices()
{
    ReadRequest request;
    request.kind = ReadKind::Reload;
    requestRead(request);
}

// ---- device signals ----

void KtDevices::onDeviceSignal(callbackMsgE message, QByteArray parameters)
{
    switch (message) {
    case CBM_DeviceAdded:
        // The message carries the device number as its single byte; parameters of another length
        // are ignored.
        if (parameters.size() == 1) {
            ReadRequest request;
            request.kind = ReadKind::Arrival;
            request.device = uchar(parameters[0]);
            requestRead(request);
        }
        break;
    case CBM_DeviceRemoved:
        if (parameters.size() == 1)
            deviceRemoved(uchar(parameters[0]));
        break;
    case CBM_DeviceListChanged: {
        ReadRequest request;
        request.kind = ReadKind::Reload;
        // Makes applyRead tell listeners of the change once the new rows are in place. The reload
        // asked for by reloadDevices does not set it.
        request.announce = true;
        requestRead(request);
        break;
    }
    default:
        break;
    }
}

void KtDevices::deviceRemoved(uchar device)
{
    {
        // Pending reads of the device, the running one too, are not wanted; a pending reload leaves
        // it out.
        liveTokens_.removeIf([device](const QHash<quint64, uchar>::iterator &it) { return it.value() == device; });
        for (auto it = removedDuringReload_.begin(); it != removedDuringReload_.end(); ++it)
            it->insert(device);
    }
    bool found = false;
    bool wasCurrent = false;
    {
        QMutexLocker locker(&lock_);
        const uchar current = lib_->currentDevice();
        for (int row = 0; row < rows_.size();) {
            // A device whose copy goes must not keep pointing at it: when copy 4 is removed,
            // device 1 falls from 4 back to -1. The leaving row itself is skipped.
            if (rows_[row].viewOnlyId == qint32(device) && rows_[row].id != device) {
                rows_[row].viewOnlyId = -1;
                emit dataChanged(index(row, 0), index(row, 0), {ViewOnlyIdRole});
            }
            if (rows_[row].id != device) {
                ++row;
                continue;
            }
            found = true;
            if (device == current) {
                wasCurrent = true;
                // Sent while the row is still listed, so listeners can read the leaving device one
                // last time.
                emit currentRemoved();
            }
            // The loop does not advance after a removal, because the next row has moved into this
            // position.
            beginRemoveRows(QModelIndex(), row, row);
            rows_.removeAt(row);
            endRemoveRows();
        }
    }
    if (!found) {
        // Gone before its row appeared: nothing was announced, nothing is.
        if (device == lib_->currentDevice())
            lib_->setCurrentDevice(0xFF);
        return;
    }
    // Another copy with the same identifier may still be listed; the link that was just reset then
    // moves to it.
    linkViewOnlyCopies();
    // The selection is cleared, with 0xFF for no device, before the removal is announced, so
    // listeners do not see the departed device as current.
    if (wasCurrent)
        lib_->setCurrentDevice(0xFF);
    emit deviceConnectionChange(KtInfo::DCC_Removed, device);
}

// ---- answers of the bridge ----

void KtDevices::onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar device)
{
    // After a refusal, or for a device without a row, there is nothing to read again and the
    // answer is passed on at once. Otherwise applyRead sends it after the refresh.
    if (err != KtInfo::EC_NO_ERROR || rowOfDevice(device) < 0) {
        emit globalPinEntered(err, device);
        return;
    }
    // The unlocked device answers what it refused before: its row is read again first.
    readRowAgain(ReadKind::PinRefresh, device, err);
}

void KtDevices::readRowAgain(ReadKind kind, uchar device, KtInfo::ErrorCodeE err)
{
    ReadRequest request;
    request.kind = kind;
    request.device = device;
    request.err = err;
    requestRead(request);
}

void KtDevices::applyRefreshedRow(const ReadResult& result)
{
    // A request that was not done brings no row, and the listed one stays as it is.
    if (result.rows.isEmpty())
        return;
    int changed = -1;
    QList<int> roles;
    {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(result.request.device);
        if (row >= 0) {
            deviceRowS fresh = result.rows.first();
            fresh.walletTypes = rows_[row].walletTypes;
            fresh.addressTypes = rows_[row].addressTypes;
            // The fresh read gives an ordinary device -1. Keeping the known link avoids dropping
            // it at each refresh and having linkViewOnlyCopies signal it anew.
            fresh.viewOnlyId = fresh.viewOnly ? fresh.viewOnlyId : rows_[row].viewOnlyId;
            if (result.request.kind != ReadKind::PinRefresh && fresh.userData != rows_[row].userData)
                roles.append(UserDataRole);
            // deviceID and pinRequired answer from the row: their readers hear when the device's
            // answer changed.
            if (fresh.identified != rows_[row].identified || fresh.identifier != rows_[row].identifier)
                roles.append(IdentifierRole);
            if (fresh.pinRequired != rows_[row].pinRequired)
                roles.append(PinRequiredRole);
            if (!roles.isEmpty())
                changed = row;
            // Stored whether or not a role was collected; the roles only govern the signal below.
            rows_[row] = fresh;
        }
    }
    linkViewOnlyCopies();
    if (changed >= 0)
        emit dataChanged(index(changed, 0), index(changed, 0), roles);
}

void KtDevices::onGlobalPinForgotten(KtInfo::ErrorCodeE err, uchar device)
{
    // This path must also go through endForgetting, or the count raised by forgetGlobalPin would
    // stay up and deviceID would keep answering -1.
    if (err != KtInfo::EC_NO_ERROR || rowOfDevice(device) < 0) {
        endForgetting(err, device);
        return;
    }
    // The locked device keeps again to itself what it answered unlocked (its name): the row is
    // read again before the answer is passed on.
    readRowAgain(ReadKind::ForgetRefresh, device, err);
}

void KtDevices::endForgetting(KtInfo::ErrorCodeE err, uchar device)
{
    // Open requests are counted for each device: with two sent, the first answer lowers 2 to 1 and
    // deviceID still gives -1, and the second erases the entry. This comes before the signal, so
    // its listeners can already ask for the id.
    const auto it = forgetting_.find(device);
    if (it != forgetting_.end() && --it.value() <= 0)
        forgetting_.erase(it);
    emit globalPinForgotten(err, device);
}

void KtDevices::onWalletUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    QString sourcePublicID, QByteArray userData, QVariantMap)
{
    // A source id marks the name of a wallet, which has no place in a device row. The signal below
    // goes out in either case, failures included.
    if (err == KtInfo::EC_NO_ERROR && sourcePublicID.isEmpty()) {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(device);
        if (row >= 0) {
            rows_[row].userData = QString::fromUtf8(userData);
            emit dataChanged(index(row, 0), index(row, 0), {UserDataRole});
        }
    }
    emit deviceUserDataSet(err, device, walletType, sourcePublicID, userData);
}

void KtDevices::onPasswordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE, QString address)
{
    // An address means the password of a single wallet, which does not affect the device row.
    if (!address.isEmpty())
        return;
    // The global password set or changed (a first one locks the device until its PIN is entered),
    // or the old one refused (the device has one, which its row may not know yet: set after the
    // row was read): the row is read again, so that it tells whether the device asks for its PIN as
    // it answers now, and holds its new password id. A device that asks for its PIN is no new one.
    if ((err == KtInfo::EC_NO_ERROR || err == KtInfo::EC_SECURITY_CONDITION_NOT_SATISFIED)
        && rowOfDevice(device) >= 0)
        readRowAgain(ReadKind::Refresh, device, err);
}

void KtDevices::onWalletTypesFilled(KtInfo::ErrorCodeE err, uchar device, QList<KtInfo::WalletTypeE> types)
{
    qCDebug(lcSession, "devices: %d wallet types of device %u (%x)", int(types.size()), unsigned(device),
        unsigned(err));
    if (err != KtInfo::EC_NO_ERROR)
        return;
    bool changed = false;
    {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(device);
        if (row < 0)
            return;
        // Compared before storing, so that a repeated answer with the same types does not make
        // other models load again. Address types are asked for even when nothing changed.
        changed = rows_[row].walletTypes != types;
        rows_[row].walletTypes = types;
        for (KtInfo::WalletTypeE type : std::as_const(types))
            lib_->WalletAddressTypesAsync(device, type);
    }
    // The wallet and currency models load the current device's wallets by its types.
    if (changed && device == lib_->currentDevice())
        emit refreshNeeded();
}

void KtDevices::onAddressTypesFilled(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    QList<KtInfo::AddressTypeE> addressTypes)
{
    if (err == KtInfo::EC_NO_ERROR)
        storeAddressTypes(device, walletType, addressTypes);
}

// ---- operations ----

void KtDevices::enterGlobalPin(uchar id, const QString &pin)
{
    lib_->EnterGlobalPin(id, pin);
}

void KtDevices::changeGlobalPin(uchar id, const QString &oldPassword, const QString &newPassword)
{
    // Wallet type 0 and no wallet address: the device's global PIN.
    lib_->ChangeWalletPassword(id, KtInfo::WalletTypeE(0), QString(), oldPassword, newPassword);
}

void KtDevices::resetRNGSeed(uchar id)
{
    lib_->ResetRNGSeed(id);
}

void KtDevices::forgetGlobalPin(uchar id)
{
    // Raised before the library is called, so the id is already withheld if the answer comes at
    // once.
    ++forgetting_[id];
    lib_->ForgetGlobalPin(id);
}

// Gives the first four identifier bytes as a number, or -1 when the device is not listed, could
// not be identified or is being locked again.
int KtDevices::deviceID(uchar id) const
{
    // While a forget request is open the row may still hold what was read from the unlocked
    // device.
    if (forgetting_.contains(id))
        return -1;
    QByteArray identifier;
    {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(id);
        if (row < 0 || !rows_[row].identified)
            return -1;
        identifier = rows_[row].identifier;
    }
    // The padding makes bytes 0 to 3 exist even for a short or empty identifier. They are read
    // lowest first: 01 02 03 04 gives 0x04030201, which is 67305985.
    identifier.append(QByteArray(4, '\0'));
    const quint32 value = quint32(uchar(identifier[0])) | quint32(uchar(identifier[1])) << 8
        | quint32(uchar(identifier[2])) << 16 | quint32(uchar(identifier[3])) << 24;
    // As a signed number 0xFFFFFFFF would be -1, the answer for no id, so it becomes 0. Other
    // values with the top bit set come out negative.
    return value == 0xFFFFFFFFu ? 0 : qint32(value);
}

bool KtDevices::pinRequired(uchar id) const
{
    QMutexLocker locker(&lock_);
    const int row = rowOfDeviceLocked(id);
    return row >= 0 && rows_[row].pinRequired;
}

void KtDevices::terminateCurrentAction(uchar id)
{
    lib_->TerminateCurrentAction(id);
}

void KtDevices::selectDevice(int id)
{
    // The cast keeps the low 8 bits, so an id of -1 becomes 0xFF, the value for no device.
    lib_->setCurrentDevice(uchar(id));
}

KtInfo::ErrorCodeE KtDevices::removeViewOnly(uchar id)
{
    // On success the library calls back on this thread: the row goes before this returns.
    return lib_->RemoveViewOnlyDevice(id);
}

// ---- view-only copies ----

KtDevices::devFullDetailsS KtDevices::viewOnlyData()
{
    devFullDetailsS details;
    const uchar device = lib_->currentDevice();
    const KtLib::libWalletDetailsWithErrS listed = lib_->WalletsOfTypes(device, {KtInfo::WT_any_walletType});
    // The details go back with an empty uniqueId, which createViewOnlyTask treats as a failure.
    // The same happens when the current device has no row.
    if (!wallets_ || listed.err != KtInfo::EC_NO_ERROR)
        return details;
    {
        QMutexLocker locker(&lock_);
        const int row = rowOfDeviceLocked(device);
        if (row >= 0) {
            details.userData = rows_[row].userData.toUtf8();
            details.uniqueId = rows_[row].identifier;
            details.viewOnly = rows_[row].viewOnly;
        }
    }
    for (const KtLib::libWalletDetailsS &wallet : listed.wallets) {
        if (parentType(quint32(wallet.walletType)) != wallet.walletType)
            continue; // a token: its network's wallet is copied
        viewOnlyWalletS copy;
        copy.walletType = wallet.walletType;
        copy.address = wallet.address;
        copy.userData = wallet.userData;
        // UTF-8, as the library reads it (a Latin-1 form would garble every other letter).
        copy.extraFields = extraFieldsToText(wallet.extraFields).toUtf8();
        copy.status = wallet.status;
        details.wallets.append(copy);
    }
    return details;
}

void KtDevices::createViewOnly(const QString &fileName, const QString &newPassword)
{
    // Empty details make the task gather the current device's data itself and report through
    // viewOnlyDeviceCreated, so the future is not needed here.
    createViewOnly(fileName, newPassword, devFullDetailsS());
}

QFuture<KtInfo::ErrorCodeE> KtDevices::createViewOnly(
    const QString &fileName, const QString &newPassword, const devFullDetailsS &details)
{
    // A QPromise cannot be copied; the shared pointer lets a copyable lambda hold it.
    auto promise = std::make_shared<QPromise<KtInfo::ErrorCodeE>>();
    QFuture<KtInfo::ErrorCodeE> future = promise->future();
    {
        QMutexLocker locker(&tasksLock_);
        // Counted before the task is queued, so the destructor cannot find zero while a task is
        // still waiting to run.
        ++runningTasks_;
    }
    // The task's own copy of the password (a QString copy shares the caller's buffer until written).
    QString password(newPassword.constData(), newPassword.size());
    QThreadPool::globalInstance()->start([this, promise, fileName, password, details]() mutable {
        promise->start();
        promise->addResult(createViewOnlyTask(fileName, password, details));
        // The parameter of createViewOnlyTask shared this buffer, so wiping it there just dropped
        // a reference. The characters are overwritten here if no other copy holds them.
        wipeText(password);
        promise->finish();
        // The task's last use of the model: once the count reaches zero, a waiting destructor may
        // go on.
        QMutexLocker locker(&tasksLock_);
        if (--runningTasks_ == 0)
            tasksIdle_.wakeAll();
    });
    return future;
}

KtInfo::ErrorCodeE KtDevices::createViewOnlyTask(QString fileName, QString password, devFullDetailsS details)
{
    // Must be settled before details is filled below, after which the test would give false.
    // Details without an identifier ask for a copy of the current device, with the outcome sent as
    // a signal; a caller that brings its own details gets the returned status alone.
    const bool announce = details.uniqueId.isEmpty();
    const auto fail = [&](KtInfo::ErrorCodeE status) {
        if (announce) {
            QMetaObject::invokeMethod(
                this, [this, status, fileName] { emit viewOnlyDeviceCreated(status, fileName, -1); },
                Qt::QueuedConnection);
        }
        return status;
    };
    if (announce)
        details = viewOnlyData();
    // Without an identifier the copy could not be tied to its device, so nothing is created.
    if (details.uniqueId.isEmpty())
        return fail(KtInfo::EC_WRONG_DATA);

    uint8_t newId = 0xFF;
    const KtInfo::ErrorCodeE status = lib_->InitViewOnlyDevice(fileName, password, details.uniqueId, &newId);
    wipeText(password);
    if (status != KtInfo::EC_NO_ERROR)
        return fail(status);

    const TlApi &api = lib_->libraryFunctions();
    for (const viewOnlyWalletS &wallet : std::as_const(details.wallets)) {
        // Tested here too, because details brought by the caller have not passed through the
        // filter in viewOnlyData.
        if (parentType(quint32(wallet.walletType)) != wallet.walletType)
            continue;
        QByteArray address = wallet.address.toUtf8();
        // Taken before the terminating zero is added, so it counts the text alone. Lengths are
        // capped at 65535 to fit the 16-bit parameters instead of wrapping round.
        uint16_t addressLength = uint16_t(std::min<qsizetype>(address.size(), 0xFFFF));
        address.append('\0');
        const QByteArray extra = wallet.extraFields;
        const uint16_t imported = api.ImportWallet(newId, quint32(wallet.walletType), nullptr, 0,
            reinterpret_cast<const uint8_t *>(wallet.userData.constData()),
            uint16_t(std::min<qsizetype>(wallet.userData.size(), 0xFFFF)), kPlaceholderKey, 64, address.data(),
            &addressLength, extra.isEmpty() ? nullptr : extra.constData());
        if (imported != KtInfo::EC_NO_ERROR) {
            // A copy with only part of its wallets is not kept: one refused wallet removes the new
            // device and ends the task with that error.
            lib_->RemoveViewOnlyDevice(newId);
            return fail(KtInfo::ErrorCodeE(imported));
        }
        lib_->SetWalletStatus(newId, wallet.walletType, wallet.address, wallet.status, 0xFFFF);
    }
    if (!details.userData.isEmpty()) {
        api.SetWalletUserData(newId, quint32(KtInfo::WT_err_walletType), "",
            reinterpret_cast<const uint8_t *>(details.userData.constData()),
            uint16_t(std::min<qsizetype>(details.userData.size(), 0xFFFF)), nullptr);
    }
    // The name in the row and the outcome on the GUI thread, after the reads asked for before
    // (the copy's arrival among them), so the fresh name is not overwritten by an older read.
    QMetaObject::invokeMethod(
        this,
        [this, newId, announce, fileName, name = details.userData] {
            ReadRequest request;
            request.kind = ReadKind::ViewOnlyName;
            request.device = newId;
            request.userData = name;
            request.announce = announce;
            request.fileName = fileName;
            requestRead(request);
        },
        Qt::QueuedConnection);
    // Returned once the library has the copy. The name in the row and the signal follow later
    // through the read queue, so a caller waiting on the future may not see them yet.
    return KtInfo::EC_NO_ERROR;
}
