/*
 * Keeps the wallets of the current device as rows of a list model and follows their balances,
 * existence, validity and backup state. A load copies what it needs from the models into a
 * snapshot, reads the device on a worker, and returns a result through a queued signal. The result
 * adds rows only if its generation is still the current one. New rows are then asked for their
 * balances, and failed requests wait in a retry queue served by two timers. addressIndex mirrors
 * the rows for lookups, so a change of rows or of their address forms must reach both it and the
 * list.
 */
#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "bridge/SessionLogging.h"
#include "models/KtCurrencies.h"
#include "models/KtFiatCurrencies.h"
#include "services/KtSettings.h"
#include "types/KtValue.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/FlaggedAddressesSettings.h>

#include <QMetaType>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Bits 17 to 24 of a wallet type. The families below are numbered in steps of 0x20000 within them,
// so the low bits and the flags above bit 24 do not affect a family comparison.
constexpr quint32 kFamilyMask = 0x1FE0000;
constexpr quint32 kRipple = 0x40000;
constexpr quint32 kStellar = 0x20000;
constexpr quint32 kEos = 0x60000;
constexpr quint32 kBnb = 0x80000;
constexpr quint32 kTron = 0xA0000;
constexpr quint32 kVelasEvm = 0xC0000;
constexpr quint32 kCardano = 0xE0000;
constexpr quint32 kPolkadot = 0x100000;
constexpr quint32 kSolana = 0x120000;
constexpr quint32 kCryptoOrg = 0x140000;
constexpr quint32 kEthereum = 0x1000000;
constexpr quint32 kEthereumCustom = 0x1020000;

// The decimal number of a wallet type follows this root after a dot, as storeValidatedAddresses
// writes it and loadValidatedAddresses parses it back. A change of the root or of the number
// format loses the lists already stored.
const QString kValidatedRoot = QStringLiteral("curDevice.validatedAddresses");

// The family bits of a type, with XRP and Stellar (codes 6 and 7 of the Bitcoin range) given
// their own families.
quint32 walletFamilyOf(KtInfo::WalletTypeE type)
{
    const quint32 code = quint32(type);
    // Type 6, for example, has no family bits, so its low twelve bits decide and kRipple is
    // returned. Type 0x40000006 gives the same, as bit 30 lies outside both masks.
    const quint32 family = code & kFamilyMask;
    if (family == 0) {
        if ((code & 0xFFF) == 6)
            return kRipple;
        if ((code & 0xFFF) == 7)
            return kStellar;
    }
    return family;
}

// Codes 6 and 7 do not count here although their family bits are zero, since walletFamilyOf has
// already moved them to families of their own.
bool isBitcoinFamily(KtInfo::WalletTypeE type)
{
    return walletFamilyOf(type) == 0;
}

// The order matters: once repeats are gone at most one empty string is left, so removing a single
// one clears them all. For example "", "a", "", "a" becomes "", "a" and then "a".
void removeRepeatsAndFirstEmpty(QStringList &list)
{
    list.removeDuplicates();
    list.removeOne(QString());
}

// The words of a balance answer: ten 64-bit words, or two 256-bit values.
std::uint64_t word(const balanceReply &reply, int index)
{
    // The bytes are copied rather than read through a cast pointer, which keeps the read valid
    // whatever the alignment of raw. The index must stay within 0 to 9, the ten words of a reply.
    std::uint64_t value = 0;
    std::memcpy(&value, reply.raw + 8 * index, sizeof value);
    return value;
}

// which is 0 for words 0 to 3 and 1 for words 4 to 7. The words are handed over from the highest
// index to the lowest.
uint256_t bigValue(const balanceReply &reply, int which)
{
    const int first = which * 4;
    return uint256_t(Unsigned128(word(reply, first + 3), word(reply, first + 2)),
        Unsigned128(word(reply, first + 1), word(reply, first)));
}

// An absent key of extraBalances gives an invalid QVariant, which cannot convert, so callers get a
// default amount and need no check of their own.
KtAmount amountFrom(const QVariant &value)
{
    return value.canConvert<KtAmount>() ? value.value<KtAmount>() : KtAmount();
}

// Views reach the roles by these names, and convertAddressToRole resolves its role argument
// through them, so renaming one changes what both accept.
QHash<int, QByteArray> walletRoleNames()
{
    return {
        {KtWallets::WalletTypeRole, "walletType"},
        {KtWallets::DisplayNameRole, "displayName"},
        {KtWallets::DomainNamesRole, "domainNames"},
        {KtWallets::PublicAddressRole, "publicAddress"},
        {KtWallets::UserDataRole, "userData"},
        {KtWallets::HiddenRole, "hidden"},
        {KtWallets::SecureRole, "secure"},
        {KtWallets::BackedUpRole, "backedUp"},
        {KtWallets::FullAmountRole, "fullAmount"},
        {KtWallets::AvailableAmountRole, "availableAmount"},
        {KtWallets::FullFiatRole, "fullFiat"},
        {KtWallets::AvailableFiatRole, "availableFiat"},
        {KtWallets::LastUsedRole, "lastUsed"},
        {KtWallets::PrevFullAmountRole, "prevFullAmount"},
        {KtWallets::PrevAvailableAmountRole, "prevAvailableAmount"},
        {KtWallets::AllAddressesRole, "allAddressesRole"},
        {KtWallets::AddressListRole, "addressListRole"},
        {KtWallets::ExtraBalancesRole, "extraBalances"},
        {KtWallets::ExtraFieldsRole, "extraFields"},
        {KtWallets::ExistsRole, "exists"},
        {KtWallets::ValidRole, "valid"},
        {KtWallets::PassIdRole, "passId"},
    };
}

} // namespace

KtWallets::KtWallets(KtLib *bridge, KtFiatCurrencies *fiat, KtCurrencies *currencyModel, KtApplication *app, KtSettings *store)
    : KtItemModel(walletRoleNames())
    , lib(bridge)
    , fiatCurrencies(fiat)
    , currencies(currencyModel)
    , application(app)
    , settings(store)
{
    // These types travel as signal arguments. The result of a load crosses from the worker to this
    // model in a queued connection, and Qt can only store such arguments for types it has
    // registered.
    qRegisterMetaType<KtWallets::walletInfo>();
    qRegisterMetaType<KtWallets::backupChangeS>();
    qRegisterMetaType<KtWallets::loadResultS>();
    qRegisterMetaType<QHash<KtInfo::WalletTypeE, QStringList>>();
    qRegisterMetaType<QHash<KtInfo::WalletTypeE, QList<KtWallets::walletInfo>>>();

    if (lib) {
        // The callback holds a bare this and is tied to networkReports, which the destructor
        // closes before anything else is torn down.
        networkReports.connect(lib, &KtLib::networkStatus,
            [this](KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, const QString& description,
                KtInfo::WalletTypeE) { onNetworkStatus(status, errorCode, description); });
        connect(lib, &KtLib::walletBalanceFinished, this, &KtWallets::onWalletBalanceFinished);
        connect(lib, &KtLib::addressExistsFilled, this, &KtWallets::onAddressExistsFilled);
        connect(lib, &KtLib::addressVerifiedFilled, this, &KtWallets::onAddressVerifiedFilled);
        connect(lib, &KtLib::walletStakingInfoFilled, this, &KtWallets::onWalletStakingInfoFilled);
        connect(lib, &KtLib::currentDeviceChanged, this, [this](uchar newId) {
            qCDebug(lcSession, "wallets: device %u announced, %u current", unsigned(newId),
                unsigned(lib->currentDevice()));
            // Replaced already: the newer change is announced next.
            if (newId != lib->currentDevice())
                return;
            // 0xFF stands for no device here, as in refresh, so the rows are dropped and no load
            // is started.
            if (newId == 0xFF)
                clear();
            else
                refresh();
        });
    }
    if (settings)
        connect(settings, &KtSettings::settingChanged, this, &KtWallets::onSettingChanged);
    // Two overloads of the slot exist, and the one taking roles is picked by name. Through the
    // other, each change would count as a change of every role and would ask the balances again
    // for no reason.
    if (currencies)
        connect(currencies, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QList<int> &>(&KtWallets::onCurrenciesDataChanged));
    // Emitted on the GUI thread by the end of a load, right before the rows are merged.
    connect(this, &KtWallets::walletInfoToAdd, this, &KtWallets::onWalletInfoToAdd, Qt::DirectConnection);
    // Every two minutes the addresses waiting for verification are sent, and every minute the
    // failed balance requests are looked at. The first timer only emits a signal, which
    // onWalletInfoToAdd also emits when it has queued addresses and does not want to wait.
    validateTimer.setInterval(120000);
    recheckTimer.setInterval(60000);
    connect(&validateTimer, &QTimer::timeout, this, &KtWallets::validateAddressesSignal);
    connect(&recheckTimer, &QTimer::timeout, this, &KtWallets::onRecheckPendingTimeout);
    // Single shot, because armBalanceRetry starts it anew for the earliest entry still waiting and
    // leaves it stopped when the queue is empty.
    balanceRetryTimer.setSingleShot(true);
    connect(&balanceRetryTimer, &QTimer::timeout, this, &KtWallets::onBalanceRetryTimeout);
    if (settings)
        connect(settings, &KtSettings::deviceKeyReady, this, &KtWallets::onDeviceKeyReady);
    connect(this, &KtWallets::validateAddressesSignal, this, &KtWallets::onValidateAddresses);
    if (lib) {
        connect(lib, &KtLib::dataSigned, this, &KtWallets::dataSigned);
        connect(lib, &KtLib::addressDisplayed, this, &KtWallets::addressDisplayed);
    }
    validateTimer.start();
    recheckTimer.start();
    // The lists must be there before a load takes its snapshot, because runLoad marks a wallet of
    // the EOS type as valid from the copy in that snapshot.
    loadValidatedAddresses();
    connectOperations();
    connectStakingAndNames();
}

KtWallets::~KtWallets()
{
    networkReports.close();
    validateTimer.stop();
    recheckTimer.stop();
    balanceRetryTimer.stop();
}

// ---- list model ----

int KtWallets::rowCount(const QModelIndex &) const
{
    return int(wallets.size());
}

// An index of another model or a row past the end gives an invalid QVariant. Each value comes
// straight from the row except the fiat ones and the address lists, which are built on each call.
QVariant KtWallets::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 || index.row() >= wallets.size())
        return {};
    const walletInfo &w = wallets.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case DisplayNameRole:
        return w.displayName;
    case WalletTypeRole:
        return quint32(w.walletType);
    case DomainNamesRole:
        return w.domainNames;
    case PublicAddressRole:
        return w.publicAddress;
    case UserDataRole:
        return w.userData;
    case HiddenRole:
        return w.hidden;
    case SecureRole:
        return w.secure;
    case BackedUpRole:
        return w.backedUp;
    case FullAmountRole:
        return QVariant::fromValue(w.fullAmount);
    case AvailableAmountRole:
        return QVariant::fromValue(w.availableAmount);
    // Fiat values are not stored in the row but worked out on every read. So nothing in the row
    // changes when a rate or multiplier does, and the fiat roles have to be announced separately,
    // as onCurrenciesDataChanged does.
    case FullFiatRole:
        return QVariant::fromValue(fiatCurrencies ? fiatCurrencies->fiatValue(w.walletType, w.fullAmount) : KtAmount());
    case AvailableFiatRole:
        return QVariant::fromValue(
            fiatCurrencies ? fiatCurrencies->fiatValue(w.walletType, w.availableAmount) : KtAmount());
    case LastUsedRole:
        return w.lastUsed;
    case PrevFullAmountRole:
        return QVariant::fromValue(w.prevFullAmount);
    case PrevAvailableAmountRole:
        return QVariant::fromValue(w.prevAvailableAmount);
    case AllAddressesRole: {
        QVariantList list;
        for (auto it = w.addresses.cbegin(); it != w.addresses.cend(); ++it)
            list.append(QVariantMap{{QStringLiteral("address"), it.value()}, {QStringLiteral("type"), int(it.key())}});
        return list;
    }
    // The forms a balance is asked by, which can be fewer than those of AddressListRole: a Solana
    // wallet, for instance, gives a single form here.
    case QueryAddressesRole:
        return queryAddresses(w);
    case AddressListRole:
        return QStringList(w.addresses.values());
    case ExtraBalancesRole:
        return w.extraBalances;
    case ExtraFieldsRole:
        return w.extraFields;
    case ExistsRole:
        return w.exists;
    case ValidRole:
        return w.valid;
    case PassIdRole:
        return int(w.passId);
    default:
        return {};
    }
}

// User data and extra fields are not written into the row here: they go to the device through the
// bridge, and the row keeps its old value for now. If the value is the one already held,
// walletUserDataSet is emitted at once, so the caller gets an answer without a write to the
// device.
bool KtWallets::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= wallets.size())
        return false;
    const int row = index.row();
    walletInfo &w = wallets[row];
    const uchar device = lib ? lib->currentDevice() : uchar(0xFF);
    switch (role) {
    case UserDataRole:
        if (value.toString() == w.userData)
            emit walletUserDataSet(KtInfo::EC_NO_ERROR, device, w.walletType, w.publicAddress, w.userData.toUtf8(), w.extraFields);
        else if (lib)
            lib->SetWalletUserData(device, w.walletType, w.publicAddress, value.toString().toUtf8(), w.extraFields);
        return true;
    case HiddenRole: {
        const bool hidden = value.toBool();
        if (hidden == w.hidden)
            return true;
        return writeHiddenOnWorker(row, hidden);
    }
    // The time of last use lives only in the row. It is stored here directly and announced only
    // when it differs.
    case LastUsedRole: {
        const QDateTime time = value.toDateTime();
        if (time != w.lastUsed) {
            w.lastUsed = time;
            emit dataChanged(index, index, {LastUsedRole});
        }
        return true;
    }
    // The bridge call writes user data and extra fields together, so the unchanged one of the two
    // is always passed along with its current value. Leaving it out would overwrite it.
    case ExtraFieldsRole: {
        const QVariantMap fields = value.toMap();
        if (fields == w.extraFields)
            emit walletUserDataSet(KtInfo::EC_NO_ERROR, device, w.walletType, w.publicAddress, w.userData.toUtf8(), w.extraFields);
        else if (lib)
            lib->SetWalletUserData(device, w.walletType, w.publicAddress, w.userData.toUtf8(), fields);
        return true;
    }
    default:
        return false;
    }
}

// Rows with the same public address on the same network, such as a coin and its tokens, are one
// wallet on the device and have to show the same user data, flags and backup state. The row given
// is the source and is left as it is.
void KtWallets::copyToSiblingWallets(int row, int role)
{
    // A copy and not a reference: wallets[r] below may detach the list, and the slots of
    // dataChanged run inside this loop.
    const walletInfo source = wallets.at(row);
    const KtInfo::WalletTypeE network = parentType(quint32(source.walletType));
    for (int r = 0; r < wallets.size(); ++r) {
        walletInfo &sibling = wallets[r];
        if (r == row || sibling.publicAddress != source.publicAddress || sibling.walletType == source.walletType
            || parentType(quint32(sibling.walletType)) != network)
            continue;
        QList<int> roles{role};
        switch (role) {
        case UserDataRole:
            sibling.userData = source.userData;
            // Extra fields travel with the user data, since the device stores both in one write.
            // Their role is added only if they differ, so views are not told of a change that did
            // not happen.
            if (sibling.extraFields != source.extraFields) {
                sibling.extraFields = source.extraFields;
                roles.append(ExtraFieldsRole);
            }
            break;
        case HiddenRole:
            sibling.hidden = source.hidden;
            break;
        case SecureRole:
            sibling.secure = source.secure;
            break;
        case BackedUpRole:
            sibling.backedUp = source.backedUp;
            break;
        // Other roles belong to a single row and are not shared. This continue goes on with the
        // next row, so nothing is announced for them.
        default:
            continue;
        }
        const QModelIndex at = this->index(r, 0);
        emit dataChanged(at, at, roles);
    }
}

QList<int> KtWallets::numericRoles() const
{
    return {WalletTypeRole, FullAmountRole, AvailableAmountRole, PrevFullAmountRole, PrevAvailableAmountRole,
        FullFiatRole, AvailableFiatRole};
}

QList<int> KtWallets::boolRoles() const
{
    return {HiddenRole, SecureRole, BackedUpRole};
}

QList<int> KtWallets::dateTimeRoles() const
{
    return {LastUsedRole};
}

bool KtWallets::pendingBackupChangesEmpty() const
{
    QMutexLocker locker(&backupMutex);
    return pendingBackupChanges.isEmpty();
}

// Answered from the queue of pending changes and not from the rows' own flags. Wallets without a
// backup enter that queue at the end of a load, so right after refresh has emptied it the answer
// is true until the load has ended.
bool KtWallets::allBackedUp() const
{
    return pendingBackupChangesEmpty();
}

// An empty role list means that any role may have changed, as is usual in Qt, so it triggers both
// the address and the fiat part. A currency row is matched to wallet rows by its exact type.
void KtWallets::onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (!currencies || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // The device may tell a network's address types after its wallets were loaded.
    const bool addressTypes = lib && (roles.isEmpty() || roles.contains(KtCurrencies::AddressTypesRole));
    // A currency's multiplier turns its wallets' amounts into their fiat values.
    const bool multiplier = roles.isEmpty() || roles.contains(KtCurrencies::MultiplierRole);
    if (!addressTypes && !multiplier)
        return;
    // The context is only read by recomputeAddresses, so the settings and the bridge are not asked
    // when only a multiplier has changed.
    const rowContextS context = addressTypes ? liveContext() : rowContextS();
    QList<int> fiatRows;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QVariant type = currencies->data(currencies->index(row, 0), KtCurrencies::TypeRole);
        if (!type.isValid())
            continue;
        if (addressTypes)
            recomputeAddresses(context, KtInfo::WalletTypeE(type.toUInt()));
        if (multiplier)
            fiatRows << addressIndex.rowsOfType(type.toUInt());
    }
    // All rows are gathered first and announced in one go, so that a change over many currencies
    // does not notify views once for each of them.
    notifyRowsChanged(fiatRows, { FullFiatRole, AvailableFiatRole });
}

void KtWallets::onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    onCurrenciesDataChanged(topLeft, bottomRight, {});
}

// Builds the address forms of all rows of a type again and keeps the index, the views and the
// balances in step with them. Rows whose forms and display name come out the same are passed over,
// so a repeated report of the same address types causes no new requests.
void KtWallets::recomputeAddresses(const rowContextS &context, KtInfo::WalletTypeE walletType)
{
    QStringList changed;
    const QList<int> rows = addressIndex.rowsOfType(quint32(walletType));
    for (int row : rows) {
        walletInfo &w = wallets[row];
        const auto addresses = w.addresses;
        const QString displayName = w.displayName;
        // Taken before the recomputation, as the index has to drop the very keys it was given for
        // this row. Afterwards they could no longer be derived from the row.
        const QStringList oldLookup = lookupAddresses(w);
        computeAddresses(context, w);
        if (w.addresses == addresses && w.displayName == displayName)
            continue;
        // The index is changed before dataChanged is emitted, so that a slot looking up one of the
        // new forms already finds the row.
        addressIndex.change(row, quint32(w.walletType), oldLookup, lookupAddresses(w));
        // The names too are asked again over every form (now if the currency is selected).
        w.domainLookupRequested = false;
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at, {DisplayNameRole, AllAddressesRole, QueryAddressesRole, AddressListRole});
        changed.append(w.publicAddress);
    }
    if (changed.isEmpty())
        return;
    // The balances are asked again over every form.
    updateBalance(walletType, changed);
    requestNames(nameCurrency);
}

// Only the return of the network is noted. The retries themselves are left to
// onRecheckPendingTimeout, which takes the flag back when it sends them.
void KtWallets::onNetworkStatus(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE, const QString &)
{
    if (status == KtInfo::NS_OK)
        networkRecovered.store(true);
}

// ---- loading ----

void KtWallets::clear()
{
    // Loads started before this point belong to a device that may no longer be current.
    ++generation_;
    // The generation has been raised by now, so loads on their way are outdated even when there
    // are no rows. Without this return an empty model would announce the removal of rows 0 to -1,
    // which is not a valid range.
    if (wallets.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(wallets.size()) - 1);
    wallets.clear();
    addressIndex.clear();
    endRemoveRows();
}

// Starts over for the current device. Everything that belongs to the previous rows goes first: the
// rows, the retry queue with its back-off times, the pending backup changes and the validated
// addresses. Only then is the snapshot taken, so it holds the generation that clear has just
// raised and the validated addresses read anew.
void KtWallets::refresh()
{
    clear();
    {
        QMutexLocker locker(&retryMutex);
        retryQueue.clear();
        pendingRetryCount.storeRelease(0);
    }
    balanceBackOff.clear();
    balanceRetryTimer.stop();
    {
        QMutexLocker locker(&backupMutex);
        pendingBackupChanges.clear();
    }
    emit allBackedUpChanged();
    // The validated addresses are the current device's.
    loadValidatedAddresses();
    const uchar device = lib ? lib->currentDevice() : uchar(0xFF);
    if (device == 0xFF)
        return;
    if (lib->isFinishing())
        return;
    // Connected for the one load started below. announceAdded comes back as the argument of
    // walletsAdded, and onWalletsAdded disconnects itself when it is true.
    connect(this, &KtWallets::walletsAdded, this, &KtWallets::onWalletsAdded);
    loadSnapshotS snapshot = snapshotFor(device, {});
    qCDebug(lcSession, "wallets: load of device %u over %d currency rows, %d types shown", unsigned(device),
        currencies ? currencies->rowCount() : -1,
        int(std::count(snapshot.enabled.cbegin(), snapshot.enabled.cend(), true)));
    // The types come from what the device has saved instead of from the empty list given above.
    // Networks that are switched off are read as well, not to show their wallets but to learn
    // which of them have no backup.
    snapshot.savedTypes = true;
    snapshot.queryDisabledTypes = true;
    snapshot.announceAdded = true;
    launchLoad(snapshot);
}

// Loads the given types beside the rows already shown. Unlike refresh it does not raise the
// generation, so several such loads can run at once; onWalletInfoToAdd keeps their results from
// adding a wallet twice.
void KtWallets::addWalletsOfTypes(uchar device, const QList<KtInfo::WalletTypeE> &types, bool, bool queryDisabledTypes, bool announceAdded)
{
    if (!lib || lib->isFinishing())
        return;
    loadSnapshotS snapshot = snapshotFor(device, types);
    snapshot.queryDisabledTypes = queryDisabledTypes;
    snapshot.announceAdded = announceAdded;
    launchLoad(snapshot);
}

void KtWallets::launchLoad(const loadSnapshotS &snapshot)
{
    // Only the step from 0 to 1 is announced. onLoadFinished counts down once for every finished
    // signal, so each launch has to end in exactly one of them, whether the worker ran or failed.
    if (fetchingCounter.fetchAndAddOrdered(1) == 0)
        emit fetchingWalletsChanged();
    // The load holds its relay and the bridge, never this model: its result reaches the model
    // through the relay's queued signal, which Qt drops once the model is gone.
    auto relay = std::make_shared<WalletLoadRelay>();
    connect(relay.get(), &WalletLoadRelay::finished, this, &KtWallets::onLoadFinished, Qt::QueuedConnection);
    // With no thread of its own the relay may be used and destroyed on whichever thread drops the
    // last reference. Delivery does not depend on it, as the connection is explicitly queued to
    // this model's thread.
    relay->moveToThread(nullptr);
    KtLib *bridge = lib;
    bridge->launchWorker(
        QStringLiteral("addWalletsOfTypes"),
        [bridge, snapshot, relay](ObjThread *thread) {
            bridge->beginWorker(thread);
            emit relay->finished(runLoad(bridge, snapshot));
            bridge->endWorker(thread);
        },
        [generation = snapshot.generation, relay](KtInfo::ErrorCodeE err) {
            // A failed launch reports back as well. Without it the count of running loads would
            // never return to zero, and the model would look busy for good.
            loadResultS failed;
            failed.generation = generation;
            failed.err = err;
            emit relay->finished(failed);
        });
}

// known stays false when there is no currency model or it has no row for the type.
// computeAddresses then falls back to the public address alone.
KtWallets::currencyFactsS KtWallets::liveFacts(KtInfo::WalletTypeE type) const
{
    currencyFactsS facts;
    if (!currencies)
        return facts;
    const int row = currencies->indexOfType(type);
    if (row < 0)
        return facts;
    const QModelIndex at = currencies->index(row, 0);
    facts.known = true;
    facts.addressTypes = currencies->data(at, KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>();
    facts.currencyAddress = currencies->data(at, KtCurrencies::CurrencyAddressRole).toString();
    return facts;
}

// The context reads the live models through this, so it is meant for the model's own thread. The
// worker builds its own in runLoad, over the facts copied into the snapshot.
KtWallets::rowContextS KtWallets::liveContext() const
{
    rowContextS context;
    context.lib = lib;
    context.device = lib ? lib->currentDevice() : uchar(0xFF);
    context.displayAddressType = settings ? settings->bitcoinDisplayAddressType() : quint32(KtInfo::AT_PKH);
    context.facts = [this](KtInfo::WalletTypeE type) { return liveFacts(type); };
    return context;
}

// Copies all that runLoad needs from the currency model, the settings and the rows, so that the
// worker touches none of them. A question runLoad asks about a type missing here is answered by a
// default value, for example not enabled, so a new lookup there needs its types gathered here.
KtWallets::loadSnapshotS KtWallets::snapshotFor(uchar device, const QList<KtInfo::WalletTypeE> &types) const
{
    loadSnapshotS s;
    s.generation = generation_;
    s.device = device;
    s.types = types;
    s.displayAddressType = settings ? settings->bitcoinDisplayAddressType() : quint32(KtInfo::AT_PKH);
    s.validatedAddresses = validatedAddresses;
    // Every type the load may meet: the currency model's types, their networks and the requested ones.
    QList<KtInfo::WalletTypeE> known;
    if (currencies) {
        const CurrencyInfoTable table = currencies->currencyInfo();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            known.append(it.key());
        for (int row = 0; row < currencies->rowCount(); ++row)
            known.append(KtInfo::WalletTypeE(currencies->data(currencies->index(row, 0), KtCurrencies::TypeRole).toUInt()));
    }
    // The custom Ethereum type is added in any case, since runLoad replaces it by the types of its
    // network and needs that list even if no currency row names it.
    known << types << KtInfo::WT_ethCustom;
    QSet<quint32> done;
    QSet<quint32> networksDone;
    for (KtInfo::WalletTypeE type : std::as_const(known)) {
        // Each type is entered along with its network's type, because runLoad asks about both.
        // done keeps a network shared by many tokens from being looked up once for each token.
        for (KtInfo::WalletTypeE t : {type, parentType(quint32(type))}) {
            if (done.contains(quint32(t)))
                continue;
            done.insert(quint32(t));
            if (!currencies)
                continue;
            s.enabled.insert(quint32(t), currencies->isCurrencyEnabled(t, false));
            s.enabledAnyOfDeviceType.insert(quint32(t), currencies->isCurrencyEnabled(t, true));
            const currencyFactsS facts = liveFacts(t);
            if (facts.known)
                s.facts.insert(quint32(t), facts);
            // The lists of related types are kept once per network, under the type of the
            // network's row. sameTypes in runLoad forms the same key, so the two expressions have
            // to stay alike.
            const quint32 network = quint32(networkRowType(quint32(parentType(quint32(t)))));
            if (!networksDone.contains(network)) {
                networksDone.insert(network);
                s.sameTypes.insert(network, currencies->sameWalletTypes(t));
            }
        }
    }
    // The addresses on show are entered as index keys for each type. runLoad compares the public
    // address in lower case with them and skips wallets that have a row already.
    for (const walletInfo &w : wallets) {
        for (const QString &key : WalletAddressIndex::keysOf(lookupAddresses(w)))
            s.shownAddresses.insert({quint32(w.walletType), key});
    }
    return s;
}

// Runs on a worker and uses nothing but the bridge and the snapshot. It settles which types to
// read and which to show, reads the wallets in one call, makes a row for each network, and then
// spreads each row over the enabled currencies of that network. The model is not touched: rows,
// addresses to check and backup changes are all handed back in the result.
KtWallets::loadResultS KtWallets::runLoad(KtLib *lib, const loadSnapshotS &snapshot)
{
    loadResultS result;
    result.generation = snapshot.generation;
    result.announceAdded = snapshot.announceAdded;
    result.facts = snapshot.facts;
    const auto sameTypes = [&snapshot](KtInfo::WalletTypeE type) {
        return snapshot.sameTypes.value(quint32(networkRowType(quint32(parentType(quint32(type))))));
    };
    QList<KtInfo::WalletTypeE> types = snapshot.types;
    if (snapshot.savedTypes) {
        QList<KtInfo::WalletTypeE> saved = lib->SavedWalletTypes(snapshot.device);
        // The custom Ethereum type is a collective one, so it is replaced by the real types behind
        // it. The loop below then reduces all types to their networks, each kept once in the order
        // first met.
        if (saved.removeOne(KtInfo::WT_ethCustom))
            saved << sameTypes(KtInfo::WT_ethCustom);
        types.clear();
        for (KtInfo::WalletTypeE type : std::as_const(saved)) {
            const KtInfo::WalletTypeE parent = parentType(quint32(type));
            if (!types.contains(parent))
                types.append(parent);
        }
    }
    if (types.isEmpty())
        return result;
    result.started = true;

    // readTypes are asked from the device, and shownTypes are the networks whose wallets become
    // rows. A token type, or a network with some enabled currency, enters both. A network that is
    // switched off is at most read, and only when queryDisabledTypes is set.
    QList<KtInfo::WalletTypeE> readTypes, shownTypes, customNetworkTypes;
    for (KtInfo::WalletTypeE t : std::as_const(types)) {
        const KtInfo::WalletTypeE p = parentType(quint32(t));
        if (t != p || snapshot.enabledAnyOfDeviceType.value(quint32(t))) {
            if (!readTypes.contains(t))
                readTypes.append(t);
            if (!shownTypes.contains(p)) {
                shownTypes.append(p);
                if (baseType(quint32(p)) == KtInfo::BT_ethereumCustom && !customNetworkTypes.contains(p))
                    customNetworkTypes.append(p);
            }
        } else if (snapshot.queryDisabledTypes && !readTypes.contains(t)) {
            readTypes.append(t);
        }
    }

    const KtLib::libWalletDetailsWithErrS read = lib->WalletsOfTypes(snapshot.device, readTypes);
    qCDebug(lcSession, "wallets: %d saved types, %d read, %d shown: %d wallets (%x)", int(types.size()),
        int(readTypes.size()), int(shownTypes.size()), int(read.wallets.size()), unsigned(read.err));
    result.readDevice = true;
    result.err = read.err;

    rowContextS context;
    context.lib = lib;
    context.device = snapshot.device;
    context.displayAddressType = snapshot.displayAddressType;
    context.facts = [&snapshot](KtInfo::WalletTypeE type) { return snapshot.facts.value(quint32(type)); };

    QList<walletInfo> loaded;
    // A wallet of a custom Ethereum type serves every custom network being shown, so it yields one
    // row for each of them: with two such networks, one wallet on the device becomes two rows. Any
    // other wallet yields a single row under its network's type.
    for (const KtLib::libWalletDetailsS &e : read.wallets) {
        const QList<KtInfo::WalletTypeE> rowTypes = baseType(quint32(e.walletType)) == KtInfo::BT_ethereumCustom
            ? customNetworkTypes
            : QList<KtInfo::WalletTypeE>{parentType(quint32(e.walletType))};
        for (KtInfo::WalletTypeE T : rowTypes) {
            walletInfo row;
            row.walletType = T;
            row.publicAddress = e.address;
            row.userData = QString::fromUtf8(e.userData);
            row.extraFields = e.extraFields;
            row.passId = e.passId;
            // The status is a set of bits: 1 for hidden, 2 for secure, 4 for backed up. A status
            // of 5 thus means hidden and backed up but not secure.
            row.hidden = e.status & 1;
            row.secure = e.status & 2;
            row.backedUp = e.status & 4;
            // Only EOS wallets need validation, and they count as valid if the stored list of
            // their type holds the public address exactly. All others start valid.
            row.valid = baseType(quint32(e.walletType)) != KtInfo::BT_eos
                || snapshot.validatedAddresses.value(e.walletType).contains(e.address);
            updateDisplayName(context.displayAddressType, row);
            initExtraBalances(context, row);
            // A wallet of a network that is not shown gets no row, but its missing backup is still
            // reported so that it counts in allBackedUp.
            if (shownTypes.contains(T))
                loaded.append(row);
            else if (!row.backedUp)
                result.backupChanges.append(backupChangeS{T, row.publicAddress, 2, QString()});
        }
    }

    // The row is taken by value because its type is rewritten for each candidate. The checks for
    // enabled and already shown come before computeAddresses, which may call the bridge once for
    // every address form.
    for (walletInfo r : std::as_const(loaded)) {
        const QList<KtInfo::WalletTypeE> candidates =
            snapshot.expandSameTypes ? sameTypes(r.walletType) : QList<KtInfo::WalletTypeE>{r.walletType};
        for (KtInfo::WalletTypeE c : candidates) {
            if (!snapshot.enabled.value(quint32(c)))
                continue;
            r.walletType = c;
            if (snapshot.shownAddresses.contains({quint32(c), r.publicAddress.toLower()}))
                continue;
            computeAddresses(context, r);
            QList<walletInfo> &group = result.groupedWalletsByType[c];
            bool twice = false;
            // Two rows can lead to the same type and address, for instance when the device returns
            // a wallet for the network and again for a token. The first one is kept.
            for (const walletInfo &g : std::as_const(group))
                twice = twice || (g.walletType == c && g.publicAddress == r.publicAddress);
            if (twice)
                continue;
            group.append(r);
            result.addrsToCheckBalance[c].append(r.publicAddress);
            if (!r.valid)
                result.addrsToCheckValid[c].append(r.publicAddress);
        }
    }
    return result;
}

// A result of an older generation belongs to rows that have been cleared, so it changes nothing
// but the count of running loads, which must go down in any case. For a current one the order
// counts: rows are added first, the end of fetching is announced next, and walletsAdded comes
// last, as onWalletsAdded walks the rows.
void KtWallets::onLoadFinished(const KtWallets::loadResultS &result)
{
    const bool current = result.generation == generation_;
    qCDebug(lcSession,
        "wallets: load %llu of %llu ended: started %d, device read %d (%x), %d types to ask balances of",
        static_cast<unsigned long long>(result.generation), static_cast<unsigned long long>(generation_),
        int(result.started), int(result.readDevice), unsigned(result.err),
        int(result.addrsToCheckBalance.size()));
    if (current) {
        if (result.readDevice && int(result.err) != walletsStatus_.load()) {
            walletsStatus_.store(int(result.err));
            emit walletsStatusChanged();
        }
        if (!result.backupChanges.isEmpty()) {
            bool wasEmpty = false;
            {
                QMutexLocker locker(&backupMutex);
                wasEmpty = pendingBackupChanges.isEmpty();
                pendingBackupChanges << result.backupChanges;
            }
            // Emitted after the lock is released, since a slot that asks allBackedUp takes the
            // same mutex. Only the step from none to some pending changes the answer, so further
            // additions are silent.
            if (wasEmpty)
                emit allBackedUpChanged();
        }
        if (result.started)
            emit walletInfoToAdd(result.addrsToCheckValid, result.addrsToCheckBalance, withLiveAddresses(result));
    }
    if (fetchingCounter.fetchAndSubOrdered(1) == 1)
        emit fetchingWalletsChanged();
    if (current)
        emit walletsAdded(result.announceAdded);
}

QHash<KtInfo::WalletTypeE, QList<KtWallets::walletInfo>> KtWallets::withLiveAddresses(const loadResultS &result) const
{
    // Address types that arrived while the load ran give its rows their forms now.
    QHash<KtInfo::WalletTypeE, QList<walletInfo>> grouped = result.groupedWalletsByType;
    std::optional<rowContextS> context;
    for (auto it = grouped.begin(); it != grouped.end(); ++it) {
        // Rows are computed again only when the address types now known differ from those the load
        // worked with. The context is built at the first such type and then shared by the rest.
        if (liveFacts(it.key()).addressTypes == result.facts.value(quint32(it.key())).addressTypes)
            continue;
        if (!context)
            context = liveContext();
        for (walletInfo &row : it.value())
            computeAddresses(*context, row);
    }
    return grouped;
}

void KtWallets::appendRows(const QList<walletInfo> &rows)
{
    if (rows.isEmpty())
        return;
    const int first = int(wallets.size());
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    for (const walletInfo &row : rows) {
        // The index is given the row number the wallet is about to get, so it has to come before
        // the append. With 5 rows and 2 new ones, rows 5 and 6 are announced and indexed under 5
        // and 6.
        addressIndex.append(int(wallets.size()), quint32(row.walletType), lookupAddresses(row));
        wallets.append(row);
    }
    endInsertRows();
    // Wallets of the selected currency that arrive after its selection are named as well.
    requestNames(nameCurrency);
}

void KtWallets::onWalletInfoToAdd(const QHash<KtInfo::WalletTypeE, QStringList> &addrsToCheckValid,
    const QHash<KtInfo::WalletTypeE, QStringList> &addrsToCheckBalance,
    const QHash<KtInfo::WalletTypeE, QList<KtWallets::walletInfo>> &groupedWalletsByType)
{
    // The rows are compared once more with the model and with each other, because another load may
    // have added a wallet after this one took its snapshot. Only rows in fresh are appended.
    QList<walletInfo> fresh;
    QSet<QPair<quint32, QString>> batch;
    for (auto it = groupedWalletsByType.cbegin(); it != groupedWalletsByType.cend(); ++it) {
        for (const walletInfo &row : it.value()) {
            const QPair<quint32, QString> key{quint32(row.walletType), row.publicAddress};
            if (batch.contains(key))
                continue;
            bool shown = false;
            for (int r : addressIndex.rowsOfType(quint32(row.walletType)))
                shown = shown || wallets.at(r).publicAddress == row.publicAddress;
            if (shown)
                continue;
            batch.insert(key);
            fresh.append(row);
        }
    }
    // The rows must be in place before the requests below, since updateBalance and
    // checkAddressExists find wallets through the index and skip an address that has no row.
    appendRows(fresh);
    qCDebug(lcSession, "wallets: %d rows added", int(fresh.size()));
    for (const walletInfo &row : std::as_const(fresh)) {
        if (!row.exists)
            checkAddressExists(row, row.publicAddress);
    }
    for (auto it = addrsToCheckBalance.cbegin(); it != addrsToCheckBalance.cend(); ++it)
        updateBalance(it.key(), it.value());
    bool queued = false;
    for (auto it = addrsToCheckValid.cbegin(); it != addrsToCheckValid.cend(); ++it) {
        QStringList addresses = it.value();
        addresses.removeDuplicates();
        addresses.removeAll(QString());
        if (addresses.isEmpty() || baseType(quint32(it.key())) != KtInfo::BT_eos)
            continue;
        QMutexLocker locker(&addressesToVerifyMutex);
        QStringList &list = addressesToVerify[it.key()];
        list << addresses;
        list.removeDuplicates();
        queued = true;
    }
    // Emitted only after the locks of the loop are gone. onValidateAddresses runs directly within
    // this signal and takes the same mutex, so emitting it inside would block.
    if (queued)
        emit validateAddressesSignal();
}

void KtWallets::onWalletsAdded(bool disconnectWhenDone)
{
    if (disconnectWhenDone)
        disconnect(this, &KtWallets::walletsAdded, this, &KtWallets::onWalletsAdded);
    // Announced against the state before these changes (the interface has heard of every earlier
    // one), not against the one before the load began.
    bool wasEmpty = false, isEmpty = false;
    {
        QMutexLocker locker(&backupMutex);
        wasEmpty = pendingBackupChanges.isEmpty();
        for (const walletInfo &w : std::as_const(wallets)) {
            if (!w.backedUp)
                pendingBackupChanges.append(backupChangeS{w.walletType, w.publicAddress, 2, QString()});
        }
        isEmpty = pendingBackupChanges.isEmpty();
    }
    // The mutex is free again here, which a slot calling allBackedUp relies on.
    if (wasEmpty != isEmpty)
        emit allBackedUpChanged();
}

// ---- row values ----

void KtWallets::computeAddresses(const rowContextS &context, walletInfo &row)
{
    // Builds all address forms of the row from the address types of its currency. The facts come
    // from the context, so the same code serves the live model and the worker. The old forms are
    // dropped first, which lets runLoad reuse one row for several types.
    row.addresses.clear();
    const currencyFactsS facts = context.facts ? context.facts(row.walletType) : currencyFactsS();
    if (facts.known) {
        const quint32 family = walletFamilyOf(row.walletType);
        for (KtInfo::AddressTypeE a : facts.addressTypes) {
            if (a == KtInfo::AT_Base)
                continue;
            // EOS forms are taken from the row and not converted. The public address holds the
            // owner and the active key parted by a semicolon: "K1;K2" gives K1 and K2, while a
            // single "K1" gives K1 for both. The account form may be an empty string when the
            // extra field is absent, and callers filter that out.
            if (family == kEos) {
                if (a == KtInfo::AT_EOSAccount)
                    row.addresses.insert(quint8(a), row.extraFields.value(QStringLiteral("account")).toString());
                else if (a == KtInfo::AT_EOSOwner)
                    row.addresses.insert(quint8(a), row.publicAddress.split(QLatin1Char(';')).constFirst());
                else if (a == KtInfo::AT_EOSActive)
                    row.addresses.insert(quint8(a), row.publicAddress.split(QLatin1Char(';')).constLast());
                continue;
            }
            if ((quint32(row.walletType) & ~0x40000000u) == 1 && (int(a) == 3 || int(a) == 9))
                continue;
            // A Solana token has an address of its own for each wallet, so the token's currency
            // address is passed along for the conversion.
            const QString extra = family == kSolana ? facts.currencyAddress : QString();
            const QString converted = context.lib
                ? context.lib->AddressToType(context.device, row.walletType, row.publicAddress, a, extra)
                : QString();
            // An empty answer means that there is no such form for this wallet. Storing it would
            // put an empty key into lookups and requests.
            if (!converted.isEmpty())
                row.addresses.insert(quint8(a), converted);
        }
    }
    // A row always has at least one form, also while its currency or address types are still
    // unknown. Lookups and balance requests work over the forms, so without this the wallet could
    // not be found.
    if (row.addresses.isEmpty())
        row.addresses.insert(quint8(KtInfo::AT_PKH), row.publicAddress);
    updateDisplayName(context.displayAddressType, row);
}

// Starts from the public address and replaces it only if the family has a preferred form that the
// row holds. It reads nothing but the row and the display setting, so it can be repeated after a
// change of the setting without computing the forms again.
void KtWallets::updateDisplayName(quint32 displayAddressType, walletInfo &row)
{
    row.displayName = row.publicAddress;
    const quint32 family = walletFamilyOf(row.walletType);
    switch (family) {
    case 0:
        if (const auto it = row.addresses.constFind(quint8(displayAddressType)); it != row.addresses.cend())
            row.displayName = it.value();
        break;
    case kEos:
        if (row.extraFields.contains(QStringLiteral("account")))
            row.displayName = row.extraFields.value(QStringLiteral("account")).toString();
        break;
    case kCardano:
        if (const auto it = row.addresses.constFind(quint8(KtInfo::AT_CardanoShelley)); it != row.addresses.cend())
            row.displayName = it.value();
        break;
    case kCryptoOrg:
        if (const auto it = row.addresses.constFind(quint8(7)); it != row.addresses.cend())
            row.displayName = it.value();
        break;
    default:
        break;
    }
}

void KtWallets::initExtraBalances(const rowContextS &context, walletInfo &row)
{
    // The keys are filled in ahead of any answer, so that readers find a value of the right kind
    // from the start. onWalletBalanceFinished, for example, adds stakeReward to a Cardano total
    // whether or not staking information has arrived.
    QVariantMap &x = row.extraBalances;
    switch (walletFamilyOf(row.walletType)) {
    case kCardano:
        x.insert(QStringLiteral("stakeReward"), QVariant::fromValue(KtAmount()));
        x.insert(QStringLiteral("byronAmount"), QVariant::fromValue(KtAmount()));
        x.insert(QStringLiteral("registered"), false);
        x.insert(QStringLiteral("registeredID"),
            context.lib ? context.lib->AddressToType(context.device, row.walletType, row.publicAddress,
                              KtInfo::AddressTypeE(18), QString())
                        : QString());
        x.insert(QStringLiteral("delegationBusy"), false);
        x.insert(QStringLiteral("curDelegatedPoolHash"), QString());
        x.insert(QStringLiteral("curDelegatedPoolID"), QString());
        x.insert(QStringLiteral("curDelegatedEpoch"), 0);
        x.insert(QStringLiteral("nextDelegatedPoolHash"), QString());
        x.insert(QStringLiteral("nextDelegatedPoolID"), QString());
        x.insert(QStringLiteral("nextDelegatedEpoch"), 0);
        x.insert(QStringLiteral("delegatedRepresentative"), QByteArray(1, char(0xFF)));
        x.insert(QStringLiteral("delegatedRepresentativeId"), QString());
        x.insert(QStringLiteral("delegatedRepresentativeType"), QVariant::fromValue(KtInfo::DRT_None));
        break;
    case kEos:
        for (const char *key : {"netLimitUsed", "netLimitTotal", "netLimitOwned", "cpuLimitUsed", "cpuLimitTotal",
                 "cpuLimitOwned", "ramLimitUsed", "ramLimitTotal"})
            x.insert(QLatin1String(key), 0);
        break;
    case kBnb:
        x.insert(QStringLiteral("accountNumber"), 0);
        break;
    case kEthereum:
    case kEthereumCustom:
    case kVelasEvm:
        x.insert(QStringLiteral("nftItemsCount"), 0);
        break;
    default:
        break;
    }
}

QStringList KtWallets::collectWalletAddresses(const walletInfo &row)
{
    QStringList list = lookupAddresses(row);
    removeRepeatsAndFirstEmpty(list);
    return list;
}

// ---- lookups ----

QStringList KtWallets::lookupAddresses(const walletInfo &wallet)
{
    // These are the strings the index knows the row by. In the three families below the public
    // address is not necessarily one of the forms, so it is added for findAddress to work with it.
    // Since the index is told to drop a row by this same list, it must be computed from the row as
    // it was when indexed.
    QStringList list = wallet.addresses.values();
    const quint32 family = quint32(wallet.walletType) & kFamilyMask;
    if (family == kEos || family == kCardano || family == kCryptoOrg)
        list.append(wallet.publicAddress);
    return list;
}

// One address gives at most one row, the first that matches. Several addresses give every matching
// row, each once and in ascending order, however the addresses were ordered.
QList<int> KtWallets::findAddresses(KtInfo::WalletTypeE walletType, const QStringList &addresses) const
{
    if (addresses.size() == 1) {
        const int row = findAddress(walletType, addresses.constFirst());
        return row < 0 ? QList<int>() : QList<int>{row};
    }
    QList<int> found;
    for (const QString &address : addresses) {
        for (int row : addressIndex.rows(quint32(walletType), address.toLower())) {
            if (!found.contains(row))
                found.append(row);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Works for any form of the address and without regard to case, as the index is asked in lower
// case. If several rows match, the first is returned; -1 means none.
int KtWallets::findAddress(KtInfo::WalletTypeE walletType, const QString &address) const
{
    const QList<int> rows = addressIndex.rows(quint32(walletType), address.toLower());
    return rows.isEmpty() ? -1 : rows.constFirst();
}

void KtWallets::setExtraBalance(int row, const QString &key, const QVariant &value)
{
    if (row < 0 || row >= wallets.size() || wallets.at(row).extraBalances.value(key) == value)
        return;
    wallets[row].extraBalances.insert(key, value);
    emit dataChanged(index(row, 0), index(row, 0), {ExtraBalancesRole});
}

bool KtWallets::walletExists(KtInfo::WalletTypeE walletType, const QString &publicAddress) const
{
    return findAddress(walletType, publicAddress) != -1;
}

QStringList KtWallets::walletAddresses(KtInfo::WalletTypeE walletType) const
{
    QStringList list;
    for (int row : addressIndex.rowsOfType(quint32(walletType)))
        list << lookupAddresses(wallets.at(row));
    list.removeDuplicates();
    list.removeAll(QString());
    return list;
}

QStringList KtWallets::queryAddresses(const walletInfo &wallet) const
{
    const quint32 family = walletFamilyOf(wallet.walletType);
    switch (family) {
    // A Solana token is asked by its token address and the coin itself by the wallet address. A
    // form that is absent comes back as an empty string, which the callers remove before sending.
    case kSolana: {
        const bool token = currencies && !currencies->currencyAddress(wallet.walletType).isEmpty();
        return {wallet.addresses.value(quint8(token ? KtInfo::AT_SolanaToken : KtInfo::AT_Solana))};
    }
    case kRipple:
        return {wallet.addresses.value(quint8(KtInfo::AT_PKH))};
    case kEos:
        // The display name of an EOS wallet is its account when the extra fields name one, and
        // that is what its balance is asked by.
        return {wallet.displayName};
    case kEthereum:
    case kEthereumCustom:
    case kVelasEvm:
        // The parent type is compared so that tokens on this network are treated like its coin:
        // they are asked by one form only, while other Ethereum types are asked by all of theirs.
        if ((quint32(parentType(quint32(wallet.walletType))) & ~0x40000000u) == kVelasEvm)
            return {wallet.addresses.value(quint8(KtInfo::AT_PKH))};
        return wallet.addresses.values();
    default:
        return wallet.addresses.values();
    }
}

// ---- balances ----

void KtWallets::countRequest()
{
    // The fetch returns the count before the change, so now is the new one. Only steps that touch
    // zero are announced: from 0 to 1 is, from 1 to 2 is not. uncountRequest mirrors this on the
    // way down.
    const int now = refreshingCounter.fetchAndAddOrdered(1) + 1;
    if (now == 0 || now == 1)
        emit refreshingBalanceChanged();
}

void KtWallets::uncountRequest()
{
    const int now = refreshingCounter.fetchAndSubOrdered(1) - 1;
    if (now == 0 || now == -1)
        emit refreshingBalanceChanged();
}

// Any form of an address may be given. Each is resolved to its row and replaced by the forms that
// row is queried by, and addresses without a row are dropped. This also makes the retries work,
// which pass in the query forms of an earlier request.
void KtWallets::updateBalance(KtInfo::WalletTypeE walletType, const QStringList &publicAddresses, bool)
{
    if (!lib)
        return;
    QStringList list;
    for (const QString &address : publicAddresses) {
        const int row = findAddress(walletType, address);
        if (row >= 0)
            list << queryAddresses(wallets.at(row));
    }
    removeRepeatsAndFirstEmpty(list);
    if (list.isEmpty())
        return;
    const KtInfo::walletTypeWithAddressS identity =
        currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType);
    // The request is counted under the same identity and list it was sent with, because
    // onWalletBalanceFinished builds its key from the answer and has to arrive at the same text.
    if (lib->WalletBalance(identity, list))
        countBalanceRequest(identity, list);
    if (currencies && currencies->supportsStaking(walletType)) {
        lib->WalletStakingInfo(walletType, list);
        countStakingRequest(walletType);
    }
}

void KtWallets::updateAllBalances()
{
    if (!lib)
        return;
    // The wallets are grouped so that one request is sent per type. The separate list keeps the
    // types in the order of their rows, which a QHash would not.
    QList<KtInfo::WalletTypeE> order;
    QHash<KtInfo::WalletTypeE, QStringList> byType;
    for (const walletInfo &w : std::as_const(wallets)) {
        auto it = byType.find(w.walletType);
        if (it == byType.end()) {
            order.append(w.walletType);
            it = byType.insert(w.walletType, {});
        }
        *it << queryAddresses(w);
    }
    for (KtInfo::WalletTypeE type : std::as_const(order)) {
        // Unlike updateBalance, the general update leaves out currencies that are switched off,
        // even if they still have rows.
        if (!currencies || !currencies->isCurrencyEnabled(type, false))
            continue;
        QStringList list = byType.value(type);
        removeRepeatsAndFirstEmpty(list);
        if (list.isEmpty())
            continue;
        // A refused request is never answered: only accepted ones are counted.
        const KtInfo::walletTypeWithAddressS identity = currencies->typeWithAddress(type);
        if (lib->WalletBalance(identity, list))
            countBalanceRequest(identity, list);
        if (currencies->supportsStaking(type)) {
            lib->WalletStakingInfo(type, list);
            countStakingRequest(type);
        }
    }
}

// If the wallet is unknown, both values are set to a default amount before false is returned, so
// the caller is not left with old numbers. With a null pointer nothing is written at all.
bool KtWallets::getBalance(KtInfo::WalletTypeE walletType, const QString &publicAddress, KtValue *fullBalance, KtValue *availableBalance) const
{
    if (!fullBalance || !availableBalance)
        return false;
    const int row = findAddress(walletType, publicAddress);
    if (row < 0) {
        fullBalance->setNumber(KtAmount());
        availableBalance->setNumber(KtAmount());
        return false;
    }
    fullBalance->setNumber(wallets.at(row).fullAmount);
    availableBalance->setNumber(wallets.at(row).availableAmount);
    return true;
}

const QStringList &KtWallets::flaggedAddresses()
{
    // A local static is filled once, on the first call, and C++ makes that safe across threads.
    // The reference returned stays valid from then on.
    static const QStringList addresses = [] {
        QStringList list;
        for (const KettaraFlaggedAddress &entry : kKettaraFlaggedAddresses)
            list.append(QString::fromLatin1(entry.address));
        return list;
    }();
    return addresses;
}

const QStringList &KtWallets::flaggedAddressesShort()
{
    static const QStringList shortForms = [] {
        QStringList list;
        for (const KettaraFlaggedAddress &entry : kKettaraFlaggedAddresses)
            list.append(QString::fromLatin1(entry.shortForm));
        return list;
    }();
    return shortForms;
}

// Adds up the wallets of one exact type. The reserve is taken from each wallet and not from the
// sum: with a reserve of 20, wallets of 100 and 15 available give 80, as the second adds nothing
// instead of a negative amount. Hidden wallets count unless the setting excludes them, and flagged
// addresses are left out.
KtWallets::balanceTotalS KtWallets::totalBalance(KtInfo::WalletTypeE walletType, quint64 reserve) const
{
    uint256_t full, available;
    std::uint8_t fullState = KtAmount::Valid;
    std::uint8_t availableState = KtAmount::Valid;
    bool validSeen = false;
    const bool countHidden = settings ? settings->countHiddenWalletBalance() : true;
    const uint256_t reserveValue(reserve);
    for (int row : addressIndex.rowsOfType(quint32(walletType))) {
        const walletInfo &w = wallets.at(row);
        if ((w.hidden && !countHidden) || flaggedAddresses().contains(w.publicAddress))
            continue;
        if (w.fullAmount.state == KtAmount::Valid)
            validSeen = true;
        // The state stays Valid only while every counted wallet is Valid. One wallet without a
        // valid amount turns it to Partial, and it stays so for the remaining rows.
        if (fullState == KtAmount::Valid && w.fullAmount.state == KtAmount::Valid)
            fullState = KtAmount::Valid;
        else if (fullState == KtAmount::Empty && w.fullAmount.state == KtAmount::Empty)
            fullState = KtAmount::Empty;
        else
            fullState = KtAmount::Partial;
        full = full + w.fullAmount.value;
        if (w.availableAmount.value > reserveValue) {
            available = available + (w.availableAmount.value - reserveValue);
            if (w.availableAmount.state != KtAmount::Valid)
                availableState = KtAmount::Partial;
        }
    }
    balanceTotalS total;
    total.fullAmount = KtAmount(std::move(full));
    total.availableAmount = KtAmount(std::move(available));
    // With no valid wallet among those counted, both totals are Empty, so a type whose balances
    // have not arrived differs from one whose balance is really zero.
    total.fullAmount.state = validSeen ? fullState : std::uint8_t(KtAmount::Empty);
    total.availableAmount.state = validSeen ? availableState : std::uint8_t(KtAmount::Empty);
    return total;
}

void KtWallets::onWalletBalanceFinished(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
    const QStringList &addresses, const QHash<QString, balanceReply> &balances)
{
    // The key ties the answer to a request this model counted. A failure is queued for a retry
    // only if it is the model's own, while a successful answer updates the rows whoever asked for
    // it.
    const QString key = retryKey(walletType, addresses);
    // Another model's request (or one from before this model) is not counted, nor retried here.
    const bool own = takeBalanceRequest(key);
    if (err != KtInfo::EC_NO_ERROR) {
        if (!own)
            return;
        QMutexLocker locker(&retryMutex);
        bool queued = false;
        for (const retryEntryS &entry : std::as_const(retryQueue))
            queued = queued || (entry.walletType == walletType && entry.addresses == addresses);
        // A request that is already waiting is not queued again. failed gives the time at which
        // the new entry is due.
        if (!queued)
            retryQueue.append({walletType, addresses, balanceBackOff.failed(key)});
        pendingRetryCount.storeRelease(int(retryQueue.size()));
        // Released by hand, because armBalanceRetry takes the same mutex and uncountRequest may
        // emit a signal whose slots should not run under it.
        locker.unlock();
        uncountRequest();
        armBalanceRetry();
        return;
    }
    balanceBackOff.succeeded(key);
    QHash<QString, balanceReply> copy = balances;
    // Two parallel lists: rowsOfList.at(i) holds the rows whose changed roles are roleLists.at(i).
    // Rows with the same changes are thus announced together.
    QList<QList<int>> roleLists;
    QList<QList<int>> rowsOfList;
    // Each key in turn, unless an earlier wallet's pass took it (walking the keys once: taking the
    // first of a thinning hash again and again would walk its empty buckets each time).
    const QList<QString> keys = copy.keys();
    for (const QString &key : keys) {
        if (!copy.contains(key))
            continue;
        const int row = findAddress(walletType.walletType, key);
        if (row < 0) {
            copy.remove(key);
            continue;
        }
        walletInfo &w = wallets[row];
        quint32 family = walletFamilyOf(w.walletType);
        // A reply for this network has the layout of an Ethereum one, so it is read by that case
        // below.
        if (family == kVelasEvm)
            family = kEthereum;
        uint256_t full, available;
        bool extraChanged = false;
        // The stake reward counts as part of a Cardano balance. With a reward of 5 and address
        // forms holding 10 and 3, both sums come to 18. byronAmount is reset first, so that a
        // Byron form missing from the answer does not leave its old value behind.
        if (family == kCardano) {
            const KtAmount reward = amountFrom(w.extraBalances.value(QStringLiteral("stakeReward")));
            full = reward.value;
            available = reward.value;
            w.extraBalances.insert(QStringLiteral("byronAmount"), QVariant::fromValue(KtAmount()));
        }
        bool visited = false;
        // A wallet's balance is the sum over all its address forms in the answer. Each entry used
        // is taken out of the copy, so it is not counted twice and the outer loop skips it later.
        // The lookup is in lower case, so the answer's keys have to be in lower case too.
        for (const QString &address : collectWalletAddresses(w)) {
            const QString lower = address.toLower();
            const auto it = copy.constFind(lower);
            if (it == copy.cend())
                continue;
            // The reply is copied out before the erase, which makes the iterator invalid.
            const balanceReply reply = it.value();
            copy.erase(it);
            visited = true;
            switch (family) {
            case 0:
            case kRipple:
            case kEos:
            case kBnb:
                full = full + uint256_t(word(reply, 0));
                available = available + uint256_t(word(reply, 1));
                if (family == kBnb)
                    w.extraBalances.insert(QStringLiteral("accountNumber"), qulonglong(word(reply, 2)));
                if (family == kEos) {
                    static const char *const keys[] = {"netLimitTotal", "netLimitUsed", "netLimitOwned",
                        "cpuLimitTotal", "cpuLimitUsed", "cpuLimitOwned", "ramLimitTotal", "ramLimitUsed"};
                    for (int k = 0; k < 8; ++k) {
                        const QString name = QLatin1String(keys[k]);
                        // The resource values follow the two amounts: k from 0 to 7 reads words 2
                        // to 9, which uses the whole reply. The order of the names above must
                        // therefore match the order of the words.
                        const qulonglong value = word(reply, 2 + k);
                        if (w.extraBalances.value(name).toULongLong() != value)
                            extraChanged = true;
                        w.extraBalances.insert(name, value);
                    }
                    if (!w.exists)
                        checkAddressExists(w, w.publicAddress);
                }
                break;
            // These networks send one amount, so it serves as both the full and the available
            // balance.
            case kStellar:
            case kSolana:
                full = full + uint256_t(word(reply, 0));
                available = available + uint256_t(word(reply, 0));
                break;
            case kTron:
                full = full + bigValue(reply, 0);
                available = available + bigValue(reply, 0);
                break;
            case kCardano: {
                full = full + uint256_t(word(reply, 0));
                available = available + uint256_t(word(reply, 0));
                // Finds out which form this entry belongs to, because the part held on the Byron
                // address is also shown by itself.
                for (auto a = w.addresses.cbegin(); a != w.addresses.cend(); ++a) {
                    if (a.value().toLower() != lower)
                        continue;
                    if (a.key() == quint8(KtInfo::AT_CardanoByron))
                        w.extraBalances.insert(
                            QStringLiteral("byronAmount"), QVariant::fromValue(KtAmount(std::uint64_t(word(reply, 0)))));
                    break;
                }
                break;
            }
            case kPolkadot:
            case kCryptoOrg:
            case kEthereum:
            case kEthereumCustom:
                // Words 0 to 3 hold the full amount and words 4 to 7 the available one.
                full = full + bigValue(reply, 0);
                available = available + bigValue(reply, 1);
                break;
            default:
                break;
            }
        }
        if (!visited) {
            // The key matched the row by a form the row's own list does not hold; drop it.
            copy.remove(key);
        }
        if (family == kCardano && amountFrom(w.extraBalances.value(QStringLiteral("byronAmount"))).value != uint256_t())
            extraChanged = true;
        QList<int> roles;
        w.prevFullAmount = w.fullAmount;
        // The state is compared as well as the value. A new wallet whose first answer is zero has
        // the same value as before, but it must still be announced, since its amount turns from
        // unknown into valid. The previous amount is updated in every case, so after an unchanged
        // answer it equals the current one.
        if (full != w.fullAmount.value || w.fullAmount.state != KtAmount::Valid) {
            w.fullAmount = KtAmount(std::move(full));
            roles << FullAmountRole << PrevFullAmountRole << FullFiatRole;
        }
        w.prevAvailableAmount = w.availableAmount;
        if (available != w.availableAmount.value || w.availableAmount.state != KtAmount::Valid) {
            w.availableAmount = KtAmount(std::move(available));
            roles << AvailableAmountRole << PrevAvailableAmountRole << AvailableFiatRole;
        }
        if (extraChanged)
            roles << ExtraBalancesRole;
        if (!roles.isEmpty()) {
            const qsizetype at = roleLists.indexOf(roles);
            if (at < 0) {
                roleLists.append(roles);
                rowsOfList.append(QList<int>{row});
            } else {
                // A wallet is visited once: its pass takes every key of its addresses.
                rowsOfList[at].append(row);
            }
        }
    }
    // Announced only after all rows have been updated, so a slot that adds up several wallets does
    // not see a mixture of old and new amounts.
    for (qsizetype i = 0; i < roleLists.size(); ++i)
        notifyRowsChanged(rowsOfList.at(i), roleLists.at(i));
    if (own)
        uncountRequest();
}

// The same request can be on its way more than once, so a count is kept per key and not just a
// mark. takeBalanceRequest lowers it by one for each answer and drops the key at zero.
void KtWallets::countBalanceRequest(const KtInfo::walletTypeWithAddressS &walletType, const QStringList &addresses)
{
    ++balancesInFlight[retryKey(walletType, addresses)];
    countRequest();
}

void KtWallets::countStakingRequest(KtInfo::WalletTypeE walletType)
{
    ++stakingInFlight[walletType];
    countRequest();
}

// Staking requests are told apart by type alone. False means that no request of this model is
// outstanding for the type, so its answer must not lower the refresh count.
bool KtWallets::takeStakingRequest(KtInfo::WalletTypeE walletType)
{
    const auto it = stakingInFlight.find(walletType);
    if (it == stakingInFlight.end())
        return false;
    if (--it.value() == 0)
        stakingInFlight.erase(it);
    return true;
}

bool KtWallets::takeBalanceRequest(const QString &key)
{
    const auto it = balancesInFlight.find(key);
    if (it == balancesInFlight.end())
        return false;
    if (--it.value() == 0)
        balancesInFlight.erase(it);
    return true;
}

// ---- address checks ----

bool KtWallets::isAddressValidated(KtInfo::WalletTypeE walletType, const QString &address) const
{
    // Only EOS addresses go through verification, so any other type counts as validated. The
    // comparison is exact, including case, and expects the public address as stored in the row.
    if (baseType(quint32(walletType)) != KtInfo::BT_eos)
        return true;
    return validatedAddresses.value(walletType).contains(address);
}

void KtWallets::checkAddressExists(const walletInfo &row, const QString &address)
{
    if (!lib)
        return;
    const quint32 family = walletFamilyOf(row.walletType);
    // Asks only for the networks listed here; for others nothing is sent and the flag of the row
    // stays as it is.
    if (family == kStellar || family == kRipple || family == kBnb
        || (family == kSolana && (quint32(row.walletType) & 0x1E000000u) != 0)) {
        lib->AddressExists(row.walletType, address, true, true);
    } else if (family == kEos) {
        // An EOS wallet is asked by its account, which is the row's display name, and not by the
        // keys in its public address. The row must therefore be in the model already.
        const int found = findAddress(row.walletType, address);
        if (found >= 0)
            lib->AddressExists(row.walletType, wallets.at(found).displayName, true, true);
    }
}

void KtWallets::onAddressExistsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, const QString &sourcePublicID,
    bool exists, bool explicitCall, bool internalCall)
{
    // Answers to calls made with other flags than those used in checkAddressExists belong to
    // someone else and do not change the rows.
    if (!explicitCall || !internalCall || err != KtInfo::EC_NO_ERROR)
        return;
    const int row = findAddress(walletType, sourcePublicID);
    if (row < 0 || wallets.at(row).exists == exists)
        return;
    wallets[row].exists = exists;
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, {ExistsRole});
}

void KtWallets::onAddressVerifiedFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType,
    const QHash<QString, KtInfo::AddressVerifiedE> &results)
{
    if (err != KtInfo::EC_NO_ERROR)
        return;
    QList<int> rows;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // Only a confirmed address changes anything. Other results leave the row invalid and any
        // waiting entry in place.
        if (it.value() != KtInfo::AV_OK)
            continue;
        const int row = findAddress(walletType, it.key());
        if (row >= 0 && !wallets.at(row).valid) {
            wallets[row].valid = true;
            // The public address is stored and not the key of the answer, which may be another
            // form. runLoad and onDeviceKeyReady compare with the public address.
            validatedAddresses[walletType].append(wallets.at(row).publicAddress);
            rows.append(row);
        }
        QMutexLocker locker(&addressesToVerifyMutex);
        if (const auto pending = addressesToVerify.find(walletType); pending != addressesToVerify.end()) {
            pending->removeAll(it.key());
            if (pending->isEmpty())
                addressesToVerify.erase(pending);
        }
    }
    if (rows.isEmpty())
        return;
    notifyRowsChanged(rows, {ValidRole});
    storeValidatedAddresses();
}

void KtWallets::loadValidatedAddresses()
{
    validatedAddresses.clear();
    if (!settings)
        return;
    for (const QString &key : settings->enumerateKeys(kValidatedRoot, false)) {
        const QString text = settings->readSetting(kValidatedRoot + QLatin1Char('.') + key, KtInfo::ST_Default).toString();
        if (text.isNull())
            continue;
        // Two semicolons part the addresses, since an EOS public address may contain a single one:
        // "K1;K2;;K3;K4" is read as "K1;K2" and "K3;K4". The name of the setting must be a decimal
        // type number, otherwise the entry is skipped.
        const QStringList list = text.split(QStringLiteral(";;"), Qt::KeepEmptyParts);
        bool ok = false;
        const uint type = key.toUInt(&ok);
        if (!list.isEmpty() && ok)
            validatedAddresses.insert(KtInfo::WalletTypeE(type), list);
    }
}

void KtWallets::onDeviceKeyReady(quint8 device)
{
    if (!lib || device != lib->currentDevice())
        return;
    // The current lists are copied first because loadValidatedAddresses empties them. They are
    // then merged into what was stored: with B stored and A found meanwhile, the list becomes B, A
    // and is written back.
    const QHash<KtInfo::WalletTypeE, QStringList> found = validatedAddresses;
    loadValidatedAddresses();
    bool added = false;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        QStringList &list = validatedAddresses[it.key()];
        for (const QString &address : it.value()) {
            if (!list.contains(address)) {
                list.append(address);
                added = true;
            }
        }
    }
    // Rows loaded before the stored lists could be read are marked valid now. Rows that are valid
    // already are left alone, and nothing turns invalid here.
    QList<int> rows;
    for (int row = 0; row < wallets.size(); ++row) {
        walletInfo &w = wallets[row];
        if (!w.valid && validatedAddresses.value(w.walletType).contains(w.publicAddress)) {
            w.valid = true;
            rows.append(row);
        }
    }
    notifyRowsChanged(rows, {ValidRole});
    // Checked while the key was read: kept now.
    if (added)
        storeValidatedAddresses();
}

void KtWallets::storeValidatedAddresses()
{
    if (!settings)
        return;
    for (auto it = validatedAddresses.cbegin(); it != validatedAddresses.cend(); ++it)
        settings->writeSetting(kValidatedRoot + QLatin1Char('.') + QString::number(quint32(it.key())), it.value().join(QStringLiteral(";;")));
}

QString KtWallets::convertAddressToRole(KtInfo::WalletTypeE walletType, const QString &address, const QString &role) const
{
    const int id = roleForName(role);
    if (id != DisplayNameRole && id != PublicAddressRole)
        return address;
    // For other families the display name is always the public address, so the text is returned
    // without a lookup. The families named here are those updateDisplayName treats specially, and
    // a case added there is needed here as well.
    if (id == DisplayNameRole) {
        const quint32 family = walletFamilyOf(walletType);
        if (family != 0 && family != kEos && family != kCardano && family != kCryptoOrg)
            return address;
    }
    const int row = findAddress(walletType, address);
    if (row < 0)
        return address;
    return data(index(row, 0), id).toString();
}

QString KtWallets::addressToType(KtInfo::WalletTypeE walletType, const QString &sourcePublicID, KtInfo::AddressTypeE toType) const
{
    if (!lib)
        return {};
    return lib->AddressToType(lib->currentDevice(), walletType, sourcePublicID, toType, QString());
}

void KtWallets::onSettingChanged(const QString &key, const QVariant &)
{
    if (key.compare(QStringLiteral("programSettings.bitcoinDisplayAddressType"), Qt::CaseInsensitive) != 0)
        return;
    const quint32 displayType = settings ? settings->bitcoinDisplayAddressType() : quint32(KtInfo::AT_PKH);
    QList<int> rows;
    for (int row = 0; row < wallets.size(); ++row) {
        if (!isBitcoinFamily(wallets.at(row).walletType))
            continue;
        // The address forms do not depend on this setting, only the choice among them does, so the
        // names are picked anew without asking the bridge.
        updateDisplayName(displayType, wallets[row]);
        rows.append(row);
    }
    notifyRowsChanged(rows, {DisplayNameRole});
}

// ---- retries and verification ----

void KtWallets::onRecheckPendingTimeout()
{
    // The count is atomic so that this check, which mostly finds nothing to do, needs no lock. It
    // is set wherever the queue changes. Both conditions must hold: something is waiting, and the
    // network has reported success since the last recheck.
    if (pendingRetryCount.loadAcquire() == 0 || !networkRecovered.load())
        return;
    QList<retryEntryS> entries;
    {
        QMutexLocker locker(&retryMutex);
        // The whole queue is taken, including entries whose back-off has not run out, because a
        // network that has returned makes waiting pointless. The flag is cleared next, so entries
        // that fail again wait for their due time or for another report.
        entries.swap(retryQueue);
        pendingRetryCount.storeRelease(0);
    }
    networkRecovered.store(false);
    balanceRetryTimer.stop();
    // Sent outside the lock: a refused request may be answered at once, and its answer queues
    // under the same lock.
    for (const retryEntryS &entry : std::as_const(entries))
        updateBalance(entry.walletType.walletType, entry.addresses);
}

// Joins the type in hexadecimal, the currency address and the addresses. Type 0x60000 with no
// currency address and the addresses a and b gives "60000  a,b", with two spaces around the empty
// part. The order of the addresses matters: the same ones in another order form a different key.
QString KtWallets::retryKey(const KtInfo::walletTypeWithAddressS &walletType, const QStringList &addresses)
{
    return QString::number(quint32(walletType.walletType), 16) + QLatin1Char(' ') + walletType.address
        + QLatin1Char(' ') + addresses.join(QLatin1Char(','));
}

void KtWallets::armBalanceRetry()
{
    // -1 marks that no entry has been seen yet, so the first due time is taken as it is and later
    // ones only if they are earlier. If it is still negative after the loop, the queue is empty.
    qint64 first = -1;
    {
        QMutexLocker locker(&retryMutex);
        for (const retryEntryS &entry : std::as_const(retryQueue))
            first = first < 0 ? entry.dueAt : qMin(first, entry.dueAt);
    }
    if (first < 0) {
        balanceRetryTimer.stop();
        return;
    }
    // An entry overdue is tried at once, and no wait exceeds a minute. If the earliest entry is
    // due in 90 seconds, the timer fires after 60, finds nothing due and is armed again for the
    // remaining 30.
    const qint64 wait = std::clamp<qint64>(first - balanceBackOff.now(), 0, 60000);
    // A running timer is only ever brought forward. Restarting it for a later time would delay the
    // entry it was set for.
    if (!balanceRetryTimer.isActive() || balanceRetryTimer.remainingTime() > wait)
        balanceRetryTimer.start(int(wait));
}

void KtWallets::onBalanceRetryTimeout()
{
    const qint64 now = balanceBackOff.now();
    QList<retryEntryS> due;
    {
        QMutexLocker locker(&retryMutex);
        // Takes out only the entries that are due and leaves the others in the queue. The iterator
        // moves on through the result of erase or by the increment, never by both, or an entry
        // would be skipped.
        for (auto it = retryQueue.begin(); it != retryQueue.end();) {
            if (it->dueAt <= now) {
                due.append(*it);
                it = retryQueue.erase(it);
            } else {
                ++it;
            }
        }
        pendingRetryCount.storeRelease(int(retryQueue.size()));
    }
    // Sent outside the lock, as the recheck's.
    for (const retryEntryS &entry : std::as_const(due))
        updateBalance(entry.walletType.walletType, entry.addresses);
    // Needed because the timer is single shot: entries that were not yet due would otherwise have
    // nothing to wake them.
    armBalanceRetry();
}

void KtWallets::onValidateAddresses()
{
    QHash<KtInfo::WalletTypeE, QStringList> taken;
    {
        QMutexLocker locker(&addressesToVerifyMutex);
        // The waiting addresses are swapped out, so the mutex is held only briefly and the bridge
        // is called without it. Addresses queued meanwhile go with the next round.
        taken.swap(addressesToVerify);
    }
    if (!lib)
        return;
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        if (baseType(quint32(it.key())) != KtInfo::BT_eos)
            continue;
        QList<QMap<QString, QString>> records;
        for (const QString &address : it.value()) {
            QMap<QString, QString> record;
            const int row = findAddress(it.key(), address);
            if (row >= 0) {
                const walletInfo &w = wallets.at(row);
                // The record is made from the row's address forms, so the owner and active keys
                // are those computeAddresses split out of the public address.
                for (auto a = w.addresses.cbegin(); a != w.addresses.cend(); ++a) {
                    if (a.key() == quint8(KtInfo::AT_EOSAccount))
                        record.insert(QStringLiteral("account"), a.value());
                    else if (a.key() == quint8(KtInfo::AT_EOSOwner))
                        record.insert(QStringLiteral("owner"), a.value());
                    else if (a.key() == quint8(KtInfo::AT_EOSActive))
                        record.insert(QStringLiteral("active"), a.value());
                }
            }
            records.append(record);
        }
        if (!records.isEmpty())
            lib->AddressesVerify(it.key(), records);
    }
}

QList<int> KtWallets::rowsOfType(KtInfo::WalletTypeE walletType) const
{
    return addressIndex.rowsOfType(quint32(walletType));
}

void KtWallets::removeWalletsOfTypes(const QList<KtInfo::WalletTypeE> &walletTypes)
{
    QList<int> rows;
    for (KtInfo::WalletTypeE type : walletTypes)
        for (int row : addressIndex.rowsOfType(quint32(type)))
            if (!rows.contains(row))
                rows.append(row);
    // Removed from the highest row to the lowest, so that the numbers still to come stay right:
    // taking out row 3 first would turn row 7 into row 6.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        beginRemoveRows(QModelIndex(), row, row);
        const walletInfo &wallet = wallets.at(row);
        // The index needs the row's type and address forms to forget it, so this comes before
        // removeAt, after which the reference above no longer refers to this wallet.
        addressIndex.remove(row, quint32(wallet.walletType), lookupAddresses(wallet));
        wallets.removeAt(row);
        endRemoveRows();
    }
}

// Types that have rows already are left out and repeated ones are taken once, so calling this
// again for a currency on show does not read the device for it. Networks that are switched off are
// not read either, as queryDisabledTypes is false.
void KtWallets::addWalletsOfNewTypes(const QList<KtInfo::WalletTypeE> &walletTypes)
{
    QList<KtInfo::WalletTypeE> kept;
    for (KtInfo::WalletTypeE type : walletTypes)
        if (addressIndex.rowsOfType(quint32(type)).isEmpty() && !kept.contains(type))
            kept.append(type);
    addWalletsOfTypes(lib ? lib->currentDevice() : uchar(0xFF), kept, true, false, false);
}
