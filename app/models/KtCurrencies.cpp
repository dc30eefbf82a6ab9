/*
 * Holds one row per currency of the current device and answers lookups about them. Two stores live
 * side by side: currencyInfo_, a table of descriptions used under infoLock_, and rows_, whose
 * objects carry their own copy of a description. A device change leads to onRefresh(), which
 * empties the rows, rebuilds them from the device's types and the table, then applies stored
 * settings and asks the bridge for figures. Answers arrive later through signals, so they have to
 * be matched to the rows present at that time. infoLock_ covers the table only, not the rows.
 */
#include "models/KtCurrencies.h"

#include "bridge/KtLib.h"
#include "bridge/SessionLogging.h"
#include "models/CustomEndpoint.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtDevices.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "types/FullTypeText.h"
#include "types/Multipliers.h"
#include "types/WalletTypeTable.h"

#include <QMutexLocker>
#include <QQmlEngine>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

static_assert(KtCurrencies::NetworkErrorRole == 320, "the roles run from 257 to 320");

namespace {

constexpr quint32 kCustomTokenFlag = 0x20000000;
// The low 12 bits of a type. onRefresh() uses them with kCustomTokenFlag to decide whether a type
// without a description deserves a warning.
constexpr quint32 kCoinIndex = 0xFFF;
// Covers bits 17 to 24 of a type; the masked value is compared directly with a base type, without
// shifting.
constexpr quint32 kFamily = 0x1FE0000;
constexpr uchar kNoDevice = 0xFF;
const char kDateFormat[] = "yyyy-MM-dd HH:mm:ss";
// The zero address of an EVM chain in hex, without prefix. findCurrencyIdx() lets a search with an
// empty address match a row that stores this text.
const QLatin1String kFortyZeros("0000000000000000000000000000000000000000");

QHash<int, QByteArray> currencyRoles()
{
    return {
        {KtCurrencies::TypeRole, "type"},
        {KtCurrencies::BaseTypeRole, "baseType"},
        {KtCurrencies::ParentTypeRole, "parentType"},
        {KtCurrencies::ParentNameRole, "parentName"},
        {KtCurrencies::HasParentRole, "hasParent"},
        {KtCurrencies::NameRole, "name"},
        {KtCurrencies::ShortNameRole, "shortName"},
        {KtCurrencies::FontTickerRole, "fontTicker"},
        {KtCurrencies::MultiplierRole, "multiplier"},
        {KtCurrencies::DecimalPlacesRole, "decimalPlaces"},
        {KtCurrencies::LastUsedRole, "lastUsed"},
        {KtCurrencies::UsedRole, "used"},
        {KtCurrencies::TotalFullAmountRole, "totalFullAmount"},
        {KtCurrencies::TotalAvailableAmountRole, "totalAvailableAmount"},
        {KtCurrencies::FiatFullAmountRole, "fiatFullAmount"},
        {KtCurrencies::FiatAvailableAmountRole, "fiatAvailableAmount"},
        {KtCurrencies::ChangePercent1hRole, "changePercent1h"},
        {KtCurrencies::ChangePercent24hRole, "changePercent24h"},
        {KtCurrencies::ChangePercent7dRole, "changePercent7d"},
        {KtCurrencies::ChangePercent30dRole, "changePercent30d"},
        {KtCurrencies::ChangePercentBtc24hRole, "changePercentBtc24h"},
        {KtCurrencies::HistoryDayRole, "historyDay"},
        {KtCurrencies::HistoryWeekRole, "historyWeek"},
        {KtCurrencies::HistoryMonthRole, "historyMonth"},
        {KtCurrencies::HistoryYearRole, "historyYear"},
        {KtCurrencies::LastUpdateRole, "lastUpdate"},
        {KtCurrencies::CurrentValueRole, "currentValue"},
        {KtCurrencies::Min24hRole, "min24h"},
        {KtCurrencies::Max24hRole, "max24h"},
        {KtCurrencies::TradingVol24hRole, "tradingVol24h"},
        {KtCurrencies::TotalSupplyRole, "totalSupply"},
        {KtCurrencies::CirculatingSupplyRole, "circulatingSupply"},
        {KtCurrencies::DilutedValuationRole, "dilutedValuation"},
        {KtCurrencies::BtcValueRole, "btcValue"},
        {KtCurrencies::MarketCapRole, "marketCap"},
        {KtCurrencies::MinFeeRole, "minFee"},
        {KtCurrencies::AvgFeeRole, "avgFee"},
        {KtCurrencies::MaxFeeRole, "maxFee"},
        {KtCurrencies::BaseFeeRole, "baseFee"},
        {KtCurrencies::MinAccountBalanceRole, "minAccountBalance"},
        {KtCurrencies::AccountCreationFeeRole, "accountCreationFee"},
        {KtCurrencies::MinSendAmountRole, "minSendAmount"},
        {KtCurrencies::HasGasLimitRole, "hasGasLimit"},
        {KtCurrencies::IsEnabledRole, "isEnabled"},
        {KtCurrencies::NewEnabledRole, "newEnabled"},
        {KtCurrencies::IsRemovedRole, "isRemoved"},
        {KtCurrencies::CustomTypeRole, "customType"},
        {KtCurrencies::AddressTypesRole, "addressTypes"},
        {KtCurrencies::CurrencyAddressRole, "currencyAddress"},
        {KtCurrencies::FeeTypeRole, "feeType"},
        {KtCurrencies::ExtraFieldsRole, "extraFields"},
        {KtCurrencies::ExtraInfoRole, "extraInfo"},
        {KtCurrencies::NetworkIdRole, "networkId"},
        {KtCurrencies::GroupRole, "group"},
        {KtCurrencies::GroupNameRole, "groupName"},
        {KtCurrencies::ExchangeDataRole, "exchangeData"},
        {KtCurrencies::StakePoolDataRole, "stakePoolData"},
        {KtCurrencies::DelegatedRepDataRole, "delegatedRepData"},
        {KtCurrencies::UniqueIdRole, "uniqueId"},
        {KtCurrencies::AvailableCustomTypesRole, "availableCustomTypes"},
        {KtCurrencies::ChildrenNewEnabledRole, "childrenNewEnabled"},
        {KtCurrencies::FavoriteRole, "favorite"},
        {KtCurrencies::NetworkStatusRole, "networkStatus"},
        {KtCurrencies::NetworkErrorRole, "networkError"},
    };
}

QVariant amount(quint64 value)
{
    return QVariant::fromValue(KtAmount(value));
}

QVariant unsignedType(quint32 type)
{
    return QVariant::fromValue<uint>(type);
}

// Keeps the order of first appearance, which a set would lose; the row order and the order of
// types in requests depend on it. The search is linear, so it suits short lists.
void appendOnce(QList<KtInfo::WalletTypeE> &list, KtInfo::WalletTypeE type)
{
    if (!list.contains(type))
        list.append(type);
}

// The keys of the table in ascending order (the hash's own order changes from run to run).
QList<KtInfo::WalletTypeE> sortedKeys(const CurrencyInfoTable &table)
{
    QList<KtInfo::WalletTypeE> keys = table.keys();
    std::sort(keys.begin(), keys.end(), [](KtInfo::WalletTypeE a, KtInfo::WalletTypeE b) { return quint32(a) < quint32(b); });
    return keys;
}

} // namespace

KtCurrencies::KtCurrencies(KtLib *bridge, KtSettings *settings, KtDevices *devices)
    : KtItemModel(currencyRoles())
    , lib_(bridge)
    , settings_(settings)
    , devices_(devices)
    , createdAt_(QDateTime::currentDateTime())
{
    // The table is filled before any signal is connected, so a refresh set off by the bridge finds
    // the descriptions in place.
    addBuiltInCurrencies(currencyInfo_);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (lib_) {
        connect(lib_, &KtLib::currentDeviceChanged, this, [this](uchar newId) {
            qCDebug(lcSession, "currencies: device %u announced, %u current", unsigned(newId),
                unsigned(lib_->currentDevice()));
            // Replaced already: the newer change is announced next.
            if (newId != lib_->currentDevice())
                return;
            // The id 0xFF stands for no device: the rows go and nothing is rebuilt. Any other id
            // that is still current rebuilds the whole list.
            if (newId == kNoDevice)
                onClear();
            else
                onRefresh();
        });
    }
    if (lib_) {
        connect(lib_, &KtLib::minMaxFeesFilled, this, &KtCurrencies::onMinMaxFeesFilled);
        connect(lib_, &KtLib::currencyExtraInfoFilled, this, &KtCurrencies::onCurrencyExtraInfoFilled);
        connect(lib_, &KtLib::stakePoolInfoFilled, this, &KtCurrencies::onStakePoolInfoFilled);
        connect(lib_, &KtLib::dRepInfoFilled, this, &KtCurrencies::onDrepInfoFilled);
        connect(lib_, &KtLib::exchangeCurrencyInfoFilled, this, &KtCurrencies::onExchangeCurrencyInfoFilled);
        connect(lib_, &KtLib::exchangeDetailsFilled, this, &KtCurrencies::onExchangeDetailsFilled);
        connect(lib_, &KtLib::exchangePairsFilled, this, &KtCurrencies::onExchangePairsFilled);
        connect(lib_, &KtLib::tokenSearchFilled, this, &KtCurrencies::onTokenSearchFilled);
        connect(lib_, &KtLib::addressTypesFilled, this, &KtCurrencies::onAddressTypesFilled);
    }
    if (settings_) {
        connect(settings_, &KtSettings::settingChanged, this, &KtCurrencies::onSettingChanged);
        connect(settings_, &KtSettings::deviceKeyReady, this, &KtCurrencies::onDeviceKeyReady);
    }
    connect(&feeUpdater_, &QTimer::timeout, this, &KtCurrencies::onFeeUpdaterTimeout);
    connect(&pendingExchangesTimer_, &QTimer::timeout, this, &KtCurrencies::onPendingExchangesTimeout);
    // Single shot, so a retry happens once per start and has to be armed again for the next one.
    feeRetryTimer_.setSingleShot(true);
    connect(&feeRetryTimer_, &QTimer::timeout, this, &KtCurrencies::onFeeRetryTimeout);
    startFeeUpdater(settings_ ? settings_->feeUpdateInterval() : 5);
    pendingExchangesTimer_.start(30000);
}

KtCurrencies::~KtCurrencies()
{
    feeUpdater_.stop();
    pendingExchangesTimer_.stop();
    feeRetryTimer_.stop();
    // Removes the rows with the usual model signals. noCurrencyDetails_ is not among the rows and
    // so is released separately below.
    onClear();
    if (noCurrencyDetails_)
        noCurrencyDetails_->deleteLater();
}

int KtCurrencies::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

// Accepts any number, including the -1 that indexOfType() and findCurrencyIdx() return for no
// match, so their results can be passed in unchecked; the answer is then null.
KtCurrencyDetails *KtCurrencies::detailsAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_[row] : nullptr;
}

QVariant KtCurrencies::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy sorted differently, may carry a valid row number
    // that means another currency here, so it is refused.
    if (!index.isValid() || index.model() != this || index.column() != 0)
        return {};
    const KtCurrencyDetails *details = detailsAt(index.row());
    return details ? roleValue(details, role) : QVariant();
}

QVariant KtCurrencies::roleValue(const KtCurrencyDetails *d, int role) const
{
    switch (role) {
    // Views that know nothing of the custom roles ask for display or edit data and get the
    // currency's name.
    case Qt::DisplayRole:
    case Qt::EditRole:
    case NameRole:
        return d->name();
    case TypeRole:
        return unsignedType(quint32(d->type()));
    case BaseTypeRole:
        return unsignedType(quint32(d->baseType()));
    case ParentTypeRole:
        return unsignedType(quint32(d->parentType()));
    case ParentNameRole:
        return d->parentName();
    case HasParentRole:
        return d->hasParent();
    case ShortNameRole:
        return d->shortName();
    case FontTickerRole:
        return d->fontTicker();
    case MultiplierRole:
        return QVariant::fromValue(d->multiplier());
    case DecimalPlacesRole:
        return QVariant::fromValue(d->decimalPlaces());
    case LastUsedRole:
        return d->lastUsed();
    case UsedRole:
        return d->used();
    case TotalFullAmountRole:
        return QVariant::fromValue(d->totalFullAmount());
    case TotalAvailableAmountRole:
        return QVariant::fromValue(d->totalAvailableAmount());
    case FiatFullAmountRole:
        return QVariant::fromValue(d->fiatFullAmount());
    case FiatAvailableAmountRole:
        return QVariant::fromValue(d->fiatAvailableAmount());
    case ChangePercent1hRole:
        return d->changePercent1h();
    case ChangePercent24hRole:
        return d->changePercent24h();
    case ChangePercent7dRole:
        return d->changePercent7d();
    case ChangePercent30dRole:
        return d->changePercent30d();
    case ChangePercentBtc24hRole:
        return d->changePercentBtc24h();
    case HistoryDayRole:
        return QVariant::fromValue(d->historyDay());
    case HistoryWeekRole:
        return QVariant::fromValue(d->historyWeek());
    case HistoryMonthRole:
        return QVariant::fromValue(d->historyMonth());
    case HistoryYearRole:
        return QVariant::fromValue(d->historyYear());
    case LastUpdateRole:
        return d->lastUpdate();
    case CurrentValueRole:
        return QVariant::fromValue(d->currentValue());
    case Min24hRole:
        return QVariant::fromValue(d->min24h());
    case Max24hRole:
        return QVariant::fromValue(d->max24h());
    case TradingVol24hRole:
        return QVariant::fromValue(d->tradingVol24h());
    case TotalSupplyRole:
        return amount(d->totalSupply());
    case CirculatingSupplyRole:
        return amount(d->circulatingSupply());
    case BtcValueRole:
        // kNoFigure marks a value that is not known; it becomes an empty QVariant so that the
        // marker is not shown as a price.
        return d->btcValue_ == KtCurrencyDetails::kNoFigure ? QVariant() : QVariant(d->btcValue());
    case MarketCapRole:
        return QVariant::fromValue(d->marketCap());
    case DilutedValuationRole:
        return QVariant::fromValue(d->dilutedValuation());
    case MinFeeRole:
        return amount(d->minFee());
    case AvgFeeRole:
        return amount(d->avgFee());
    case MaxFeeRole:
        return amount(d->maxFee());
    case BaseFeeRole:
        return amount(d->baseFee());
    case MinAccountBalanceRole:
        return amount(d->minAccountBalance());
    case AccountCreationFeeRole:
        return amount(d->accountCreationFee());
    case MinSendAmountRole:
        return amount(d->minSendAmount());
    case HasGasLimitRole:
        return d->hasGasLimit();
    case IsEnabledRole:
        return d->isEnabled();
    case NewEnabledRole:
        return d->newEnabled();
    case IsRemovedRole:
        return d->isRemoved();
    case ChildrenNewEnabledRole:
        return d->childrenNewEnabled();
    case CustomTypeRole:
        return QVariant::fromValue(d->customType());
    case AddressTypesRole:
        return QVariant::fromValue(d->addressTypes());
    case CurrencyAddressRole:
        return d->currencyAddress();
    case FeeTypeRole:
        return unsignedType(quint32(d->feeType()));
    case ExtraFieldsRole:
        return d->extraFields();
    case ExtraInfoRole:
        return d->extraInfo();
    case NetworkIdRole:
        return d->networkId();
    case GroupRole:
        return unsignedType(quint32(d->group()));
    case GroupNameRole:
        return d->groupName();
    case ExchangeDataRole:
        return QVariant::fromValue(d->exchangeData());
    case StakePoolDataRole:
        return QVariant::fromValue(d->stakePoolData());
    case DelegatedRepDataRole:
        return QVariant::fromValue(d->delegatedRepData());
    case UniqueIdRole:
        return d->uniqueId();
    case AvailableCustomTypesRole:
        return d->availableCustomTypes();
    case FavoriteRole:
        return d->favorite();
    case NetworkStatusRole:
        return QVariant::fromValue(d->networkStatus());
    case NetworkErrorRole:
        return d->networkError();
    default:
        return {};
    }
}

// Only NewEnabledRole and FavoriteRole can be written. Setting the value a row already has returns
// true without any signal or write; an unsupported role returns false.
bool KtCurrencies::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    KtCurrencyDetails *d = detailsAt(index.row());
    if (!d)
        return false;
    const bool v = value.toBool();
    if (role == NewEnabledRole) {
        if (v != d->info_.newEnabled) {
            d->info_.newEnabled = v;
            emit d->infoNewEnabledChanged();
            {
                // The table gets the value as well, because rows are rebuilt from it on the next
                // refresh. The lock is released at the end of this block, before dataChanged()
                // lets slots run that may look up the table themselves.
                QWriteLocker locker(&infoLock_);
                currencyInfo_[d->type_].newEnabled = v;
            }
            emit dataChanged(index, index, {NewEnabledRole});
            updateChildrenNewEnabledOfRows({index.row()});
        }
        return true;
    }
    if (role == FavoriteRole) {
        if (v != d->info_.favorite) {
            d->info_.favorite = v;
            emit d->infoFavoriteChanged();
            emit dataChanged(index, index, {FavoriteRole});
            if (settings_) {
                // Stored under type, contract address and network id rather than under the row,
                // since rows change with the device. restoreFavorites() turns the same text back
                // into an identity.
                const KtInfo::walletTypeWithAddressS identity(d->type_, d->info_.currencyAddress, d->info_.networkId);
                settings_->writeSetting(QStringLiteral("programSettings.favoriteCurrencies.") + fullTypeString(identity), v);
            }
        }
        return true;
    }
    return false;
}

QList<int> KtCurrencies::numericRoles() const
{
    QList<int> roles{TypeRole, BaseTypeRole, ParentTypeRole, MultiplierRole, DecimalPlacesRole};
    // Both loops walk role values from first to last inclusive, so they rely on the order of the
    // enum. A role that is not numeric must not be inserted between these ends.
    for (int role = TotalFullAmountRole; role <= ChangePercentBtc24hRole; ++role)
        roles.append(role);
    for (int role = CurrentValueRole; role <= MinSendAmountRole; ++role)
        roles.append(role);
    roles << CustomTypeRole << FeeTypeRole << GroupRole;
    return roles;
}

QList<int> KtCurrencies::boolRoles() const
{
    return {UsedRole, HasGasLimitRole, IsEnabledRole};
}

QList<int> KtCurrencies::dateTimeRoles() const
{
    return {LastUsedRole, LastUpdateRole};
}

void KtCurrencies::setFiatCurrencies(KtFiatCurrencies *fiat)
{
    if (fiat_)
        disconnect(fiat_, &KtFiatCurrencies::fiatChanged, this, &KtCurrencies::onFiatChanged);
    // createCurrencyDetails() hands this pointer to each row as it is made, so rows made before
    // this call were given the earlier one. It should be set before the first refresh.
    fiat_ = fiat;
    if (fiat_)
        connect(fiat_, &KtFiatCurrencies::fiatChanged, this, &KtCurrencies::onFiatChanged);
}

void KtCurrencies::setWallets(KtWallets *wallets)
{
    wallets_ = wallets;
    if (!wallets_)
        return;
    // Direct connections make the handlers run inside the wallet model's own signals. For
    // rowsAboutToBeRemoved that is essential: the rows can still be read only until the signal
    // returns.
    connect(wallets_, &QAbstractItemModel::rowsInserted, this, &KtCurrencies::onWalletsInserted, Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &KtCurrencies::onWalletsAboutToBeRemoved,
        Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::rowsRemoved, this, &KtCurrencies::onWalletsRemoved, Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::dataChanged, this,
        qOverload<const QModelIndex &, const QModelIndex &, const QList<int> &>(&KtCurrencies::onWalletDataChanged),
        Qt::DirectConnection);
}

void KtCurrencies::warn(const QString &message) const
{
    if (lib_)
        emit lib_->logIt(KtInfo::DL_Warning, message);
}

// ---- refresh ----

void KtCurrencies::onClear()
{
    // The levels go with the rows, and with them what the answers said of them.
    feeStates_.clear();
    // The fee bookkeeping is dropped before the check for rows, so a retry due for the previous
    // list cannot fire even when there are no rows left to remove.
    feeRetryDue_.clear();
    feeBackOff_.clear();
    feeRetryTimer_.stop();
    // With no rows the range would run from 0 to -1, which beginRemoveRows() does not accept.
    if (rows_.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(rows_.size()) - 1);
    // Deleted through the event loop, because QML bindings or a slot now running may still hold a
    // pointer to one of these objects.
    for (KtCurrencyDetails *details : std::as_const(rows_))
        details->deleteLater();
    rows_.clear();
    endRemoveRows();
}

// Reads one date per child key, where the key is the type as a decimal number: child "5" gives the
// date for type 5. Other keys are skipped. Text that does not fit kDateFormat is kept as an
// invalid date, which callers treat like no date.
QHash<KtInfo::WalletTypeE, QDateTime> KtCurrencies::storedLastUsedDates() const
{
    QHash<KtInfo::WalletTypeE, QDateTime> dates;
    if (!settings_)
        return dates;
    const QString root = QStringLiteral("curDevice.currencies");
    const QStringList children = settings_->enumerateKeys(root);
    for (const QString &child : children) {
        bool numeric = false;
        const quint32 type = child.toUInt(&numeric, 10);
        if (!numeric)
            continue;
        const QString text = settings_->readSetting(root + QLatin1Char('.') + child, KtInfo::ST_String).toString();
        dates.insert(KtInfo::WalletTypeE(type), QDateTime::fromString(text, QLatin1String(kDateFormat)));
    }
    return dates;
}

void KtCurrencies::onDeviceKeyReady(quint8 device)
{
    // An answer for a device that has been replaced would put its dates on another device's rows.
    // With no rows there is nothing to fill, and onRefresh() reads the dates itself.
    if (!lib_ || device != lib_->currentDevice() || rows_.isEmpty())
        return;
    const QHash<KtInfo::WalletTypeE, QDateTime> stored = storedLastUsedDates();
    for (int row = 0; row < rows_.size(); ++row) {
        KtCurrencyDetails *d = rows_[row];
        const QDateTime date = stored.value(d->type_);
        // The later time wins. A row last used at 10:00 against a stored 09:00 writes 10:00 to the
        // settings; a row without a time takes over the stored 09:00. If neither has a date,
        // nothing happens.
        if (d->lastUsed_.isValid() && (!date.isValid() || d->lastUsed_ > date)) {
            // Selected before the key was in place: its time is written now.
            settings_->writeSetting(QStringLiteral("curDevice.currencies.") + QString::number(quint32(d->type_)),
                d->lastUsed_.toString(QLatin1String(kDateFormat)));
        } else if (date.isValid() && d->lastUsed_ != date) {
            d->setLastUsed(date);
            emit dataChanged(index(row, 0), index(row, 0), {LastUsedRole});
        }
    }
}

// Rebuilds the list from nothing, so pointers to details objects from before this call must not be
// kept. Without a bridge or a device the list ends up empty.
void KtCurrencies::onRefresh()
{
    onClear();
    if (!lib_)
        return;
    const uchar device = lib_->currentDevice();
    if (device == kNoDevice)
        return;
    currenciesLoaded_ = true;

    // A copy, so that infoLock_ is not held during the build; createCurrencyDetails() takes the
    // lock again for each type.
    const CurrencyInfoTable table = currencyInfo();
    const QList<KtInfo::WalletTypeE> keys = sortedKeys(table);
    QList<KtInfo::WalletTypeE> tokenNetworks;
    for (KtInfo::WalletTypeE key : keys) {
        // A record that lists custom token kinds marks a network that can carry tokens; only for
        // those are further types pulled in below.
        if (!table[key].availableCustomTypes.isEmpty())
            tokenNetworks.append(key);
    }

    foundTokens_.clear();
    missingTokens_.clear();
    publishMissingTokens();

    // Empty while the device's key is still read: onDeviceKeyReady fills them in.
    QHash<KtInfo::WalletTypeE, QDateTime> lastUsedDates = storedLastUsedDates();

    // The device's own types, then every known currency of each network the device holds.
    QList<KtInfo::WalletTypeE> types;
    if (devices_) {
        const QList<int> held = devices_->deviceWalletTypes(device);
        for (int type : held)
            types.append(KtInfo::WalletTypeE(type));
    }
    // Both sides are reduced with networkRowType() before they are compared, so a device type and
    // a token network meet on the same key even if their raw values differ.
    QList<KtInfo::WalletTypeE> networks;
    for (KtInfo::WalletTypeE type : std::as_const(types))
        appendOnce(networks, networkRowType(quint32(type)));
    for (KtInfo::WalletTypeE network : std::as_const(tokenNetworks)) {
        if (!networks.contains(networkRowType(quint32(network))))
            continue;
        // Adds each table entry with the same parent type. The device's own types stay in front,
        // and a type already listed is not added twice, so no type gets two rows.
        for (KtInfo::WalletTypeE key : keys) {
            if (parentType(quint32(key)) == parentType(quint32(network)))
                appendOnce(types, key);
        }
    }

    qCDebug(lcSession, "currencies: device %u holds %d types", unsigned(device), int(types.size()));
    if (!types.isEmpty()) {
        for (KtInfo::WalletTypeE type : std::as_const(types)) {
            if (type == KtInfo::WT_ethCustom)
                continue;
            KtCurrencyDetails *details = createCurrencyDetails(type, &lastUsedDates);
            // createCurrencyDetails() returns an object even for a type the table does not know
            // and marks it with the unknown group. Such objects are dropped here and never become
            // rows.
            if (details->group() != KtInfo::WG_unknownGroup) {
                // Collected in a member rather than a local, because parentNameOf() searches this
                // list while rows_ is still empty. A token made after its network thus finds the
                // network's name.
                newRows_.append(details);
                continue;
            }
            details->deleteLater();
            // Only a type without the token flag and with a zero index is reported. 0x00040000
            // would give a warning, while 0x00040001 and 0x20000000 are dropped silently.
            if ((quint32(type) & kCustomTokenFlag) == 0 && (quint32(type) & kCoinIndex) == 0)
                warn(QStringLiteral("Unknown currency ") + QString::number(quint32(type), 16));
        }
        // The row numbers are taken now, because newRows_ is emptied as soon as the rows are
        // published; three new rows give 0, 1 and 2.
        QList<int> made;
        for (int row = 0; row < newRows_.size(); ++row)
            made.append(row);
        if (!newRows_.isEmpty()) {
            // The rows appear in one insertion, so views see the complete list instead of growing
            // by one currency at a time.
            beginInsertRows(QModelIndex(), 0, int(newRows_.size()) - 1);
            rows_ = newRows_;
            newRows_.clear();
            endInsertRows();
            // The network events heard before the list was made.
            if (!networkOutcomes_.isEmpty())
                updateNetworkStatus(networkOutcomes_);
        }
        updateChildrenNewEnabledOfRows(made);
        // Wallets that were inserted before these rows existed found no currency to belong to, so
        // their insertion is replayed for the whole range.
        if (wallets_ && wallets_->rowCount() > 0)
            onWalletsInserted(QModelIndex(), 0, wallets_->rowCount() - 1);
        // sendFirstRequests() divides the rows by isEnabled() as it stands at that moment, so it
        // has to come last.
        loadEnabledCurrencies();
        sendFirstRequests();
    }

    // Both run even if the device holds no types. applyCustomEndpoints() uses lib_ without a check
    // and relies on the test at the top of this method.
    restoreFavorites();
    applyCustomEndpoints();
}

// Walks the rows once and gathers what to ask per network, so that ten enabled tokens of one
// network lead to a single fee entry. Lists that stay empty send no request.
void KtCurrencies::sendFirstRequests()
{
    QList<KtInfo::WalletTypeE> enabled, needingInfo, disabledEvm;
    QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::CustomizableCurrencyTypeE>, QStringList>> contracts;
    for (const KtCurrencyDetails *d : std::as_const(rows_)) {
        const KtInfo::WalletTypeE network = d->parentType();
        if (d->isEnabled()) {
            appendOnce(enabled, network);
            if (needsExtraInfo(d))
                appendOnce(needingInfo, network);
            if (d->customType() != KtInfo::CCT_None) {
                const auto key = qMakePair(network, d->customType());
                // Tokens are grouped by network and token kind: two enabled tokens of the same
                // pair share one entry with two addresses. A list with a linear search keeps the
                // order of the rows.
                auto it = std::find_if(contracts.begin(), contracts.end(), [&](const auto &entry) { return entry.first == key; });
                if (it == contracts.end())
                    contracts.append({key, {d->currencyAddress()}});
                else
                    it->second.append(d->currencyAddress());
            }
        } else {
            // A network can end up in both lists, when one of its rows is enabled and another is
            // not. It is then asked twice, with a different flag each time.
            const KtInfo::BaseTypeE base = d->baseType();
            if (base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom)
                appendOnce(disabledEvm, network);
        }
    }
    if (!enabled.isEmpty())
        lib_->MinMaxFees(enabled);
    if (!needingInfo.isEmpty())
        lib_->CurrencyExtraInfo(needingInfo, false);
    if (!disabledEvm.isEmpty())
        lib_->CurrencyExtraInfo(disabledEvm, true);
    for (const auto &entry : std::as_const(contracts)) {
        const quint32 network = quint32(entry.first.first);
        // Bit 0x40000000 is masked out first, so WT_bnb passes with or without it. The tokens
        // gathered for other networks are not searched here.
        if ((network & ~0x40000000u) != quint32(KtInfo::WT_bnb))
            continue;
        KtInfo::fullCustomTypeS type;
        type.type = int(network);
        type.kind = entry.first.second;
        requestTokenSearch(type, entry.second);
    }
}

void KtCurrencies::restoreFavorites()
{
    if (!settings_)
        return;
    const QString root = QStringLiteral("programSettings.favoriteCurrencies");
    const QStringList children = settings_->enumerateKeys(root);
    QList<int> noted;
    for (const QString &child : children) {
        const QString key = root + QLatin1Char('.') + child;
        const bool favorite = settings_->readSetting(key, KtInfo::ST_Bool).toBool();
        const KtInfo::walletTypeWithAddressS identity = fullTypeFromString(child);
        // A key that cannot be read as an identity can never match a currency, so it is removed
        // from the settings for good.
        if (identity.walletType == KtInfo::WT_err_walletType) {
            settings_->removeSetting(key);
            continue;
        }
        const int row = findCurrencyIdx(identity);
        // The currency may belong to a device that is not current; its key is left alone for a
        // later refresh.
        if (row < 0)
            continue;
        noted.append(row);
        KtCurrencyDetails *d = rows_[row];
        {
            QWriteLocker locker(&infoLock_);
            // find() is used because operator[] would create an empty description for a type the
            // table does not hold.
            const auto it = currencyInfo_.find(d->type_);
            if (it != currencyInfo_.end())
                it->favorite = favorite;
        }
        if (d->info_.favorite != favorite) {
            d->info_.favorite = favorite;
            emit d->infoFavoriteChanged();
        }
    }
    // One call for all rows noted, including those whose value was already right.
    notifyRowsChanged(noted, {FavoriteRole});
}

// Passes the stored endpoints to the bridge one by one; a bad entry does not stop the rest. Unlike
// in restoreFavorites(), a key that cannot be read stays in the settings and is only skipped.
void KtCurrencies::applyCustomEndpoints()
{
    if (!settings_)
        return;
    const QString root = QStringLiteral("programSettings.customEndpoints");
    const QStringList children = settings_->enumerateKeys(root);
    for (const QString &child : children) {
        const KtInfo::walletTypeWithAddressS identity = fullTypeFromString(child);
        if (identity.walletType == KtInfo::WT_err_walletType)
            continue;
        const QString key = root + QLatin1Char('.') + child;
        customEndpointS endpoint;
        // The value may hold API keys: messages name the key only.
        switch (parseCustomEndpoint(settings_->readSetting(key, KtInfo::ST_String).toString(), &endpoint)) {
        case CustomEndpointVerdict::Empty:
            continue;
        case CustomEndpointVerdict::Refused:
            warn(QStringLiteral("The custom endpoints of %1 are not used: they are not well-formed secure addresses").arg(key));
            continue;
        case CustomEndpointVerdict::Usable:
            break;
        }
        const KtInfo::ErrorCodeE err =
            lib_->SetWebServiceInfo(identity.walletType, endpoint.serviceType, endpoint.explorer, endpoint.node);
        if (err != KtInfo::EC_NO_ERROR)
            warn(QStringLiteral("The custom endpoints of %1 were refused: %2").arg(key, QString::number(quint32(err), 16)));
    }
}

// ---- details ----

KtCurrencyDetails *KtCurrencies::createCurrencyDetails(
    KtInfo::WalletTypeE type, const QHash<KtInfo::WalletTypeE, QDateTime> *lastUsed)
{
    auto *d = new KtCurrencyDetails(fiat_, this);
    currencyInfoS info;
    if (!currencyRecord(type, &info)) {
        info = currencyInfoS();
        info.name = tr("Unknown ID: 0x") + QString::number(quint32(type), 16);
        info.multiplier = uint256_t(1);
        info.group = KtInfo::WG_unknownGroup;
        info.isEnabled = false;
        info.newEnabled = false;
    }
    d->type_ = type;
    emit d->typeChanged();
    // The row gets its own copy of the description. Later changes to the table do not reach it, so
    // code that changes one has to update the other, as setData() does for newEnabled.
    d->info_ = info;
    d->setLastUsed(lastUsed ? lastUsed->value(type) : QDateTime());

    QVariantMap extra;
    // These keys exist from the start with zero values, so a reader of extraInfo finds a number
    // before any figures have arrived. The two deposits and fees below start as KtAmount, not as a
    // plain number.
    for (const char *key : {"eosNetPriceKB", "eosCpuPriceMS", "eosRamPriceKB", "recommendedRAM", "recommendedCPU",
             "recommendedNetwork", "poolDeposit", "minPoolCost", "curEpoch"})
        extra.insert(QLatin1String(key), 0);
    extra.insert(QStringLiteral("keyDeposit"), QVariant::fromValue(KtAmount()));
    extra.insert(QStringLiteral("transferRelayFee"), QVariant::fromValue(KtAmount()));

    const QString parentName = parentNameOf(type, info.name);
    if (parentName != d->parentName_) {
        d->parentName_ = parentName;
        emit d->parentNameChanged();
    }
    // May set an empty list: if the types have to be asked for, onAddressTypesFilled() fills them
    // in once the object is a row.
    d->setAddressTypes(addressTypesOf(type, info));

    d->exchangeData_ = new KtExchangeData(info.shortName, d);
    emit d->exchangeDataChanged();
    if (info.supportsStaking) {
        d->stakePoolData_ = new KtStakePools(type, d);
        d->delegatedRepData_ = new KtDelegatedReps(type, d);
        emit d->stakePoolDataChanged();
        emit d->delegatedRepsChanged();
        requestStakingInfo(d);
    }

    QVariantList canTransferTo;
    // Only WT_bnb gets a target, WT_bsc; other types keep an empty list. canTransferToType() reads
    // the type entry of this map.
    if (type == KtInfo::WT_bnb) {
        QVariantMap target;
        target.insert(QStringLiteral("type"), unsignedType(quint32(KtInfo::WT_bsc)));
        target.insert(QStringLiteral("parentType"), unsignedType(quint32(KtInfo::WT_bsc)));
        target.insert(QStringLiteral("customType"), unsignedType(0));
        target.insert(QStringLiteral("address"), currencyAddress(KtInfo::WT_bsc));
        canTransferTo.append(target);
    }
    extra.insert(QStringLiteral("canTransferTo"), canTransferTo);
    d->extraInfo_ = extra;
    emit d->extraInfoChanged();
    return d;
}

// Searches the published rows, then those still being built. During a refresh only types handled
// earlier can be found, so a network's own row, or a token made before its network, gets ownName
// instead.
QString KtCurrencies::parentNameOf(KtInfo::WalletTypeE type, const QString &ownName) const
{
    const KtInfo::WalletTypeE parent = parentType(quint32(type));
    for (const QList<KtCurrencyDetails *> *list : {&rows_, &newRows_}) {
        for (const KtCurrencyDetails *row : *list) {
            if (row->type_ == parent)
                return row->info_.name;
        }
    }
    return ownName;
}

// Answers without asking the bridge: EOS has the same three types throughout, while Solana has a
// fixed one only for the coin itself, recognised by its empty address. On false the output list is
// left untouched.
bool KtCurrencies::fixedAddressTypes(
    KtInfo::WalletTypeE type, const currencyInfoS &info, QList<KtInfo::AddressTypeE> *types)
{
    const KtInfo::BaseTypeE base = baseType(quint32(type));
    if (base == KtInfo::BT_eos) {
        *types = {KtInfo::AT_EOSAccount, KtInfo::AT_EOSOwner, KtInfo::AT_EOSActive};
        return true;
    }
    if (base == KtInfo::BT_solana && info.currencyAddress.isEmpty()) {
        *types = {KtInfo::AT_Solana};
        return true;
    }
    return false;
}

// Both the question in addressTypesOf() and the matching in onAddressTypesFilled() go through this
// key, so tokens of one network share a single question and its answer.
KtInfo::WalletTypeE KtCurrencies::addressTypesKey(KtInfo::WalletTypeE type)
{
    // User-added networks share Ethereum's address types.
    if ((quint32(type) & kFamily) == quint32(KtInfo::BT_ethereumCustom))
        return KtInfo::WT_ethereum;
    return parentType(quint32(type));
}

// Tries the fixed types, then the cache of the device, and only then asks. An empty result
// therefore means either not available or not answered yet. A device that devices_ does not list
// is not asked about.
QList<KtInfo::AddressTypeE> KtCurrencies::addressTypesOf(KtInfo::WalletTypeE type, const currencyInfoS &info) const
{
    QList<KtInfo::AddressTypeE> types;
    if (fixedAddressTypes(type, info, &types))
        return types;
    if (!lib_ || !devices_)
        return {};
    const KtInfo::WalletTypeE key = addressTypesKey(type);
    const uchar device = lib_->currentDevice();
    if (devices_->rowOfDevice(device) < 0)
        return {};
    if (devices_->cachedAddressTypes(device, key, &types))
        return types;
    // Asked on the bridge's worker (once while a question for the same type is out): the rows of
    // the type get the answer in onAddressTypesFilled.
    lib_->WalletAddressTypesAsync(device, key);
    return {};
}

void KtCurrencies::onAddressTypesFilled(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
    const QList<KtInfo::AddressTypeE> &addressTypes)
{
    // A refusal leaves the rows without the types; the next refresh asks again.
    if (err != KtInfo::EC_NO_ERROR || addressTypes.isEmpty() || !lib_)
        return;
    // Stored even if another device has become current in the meantime, so that switching back
    // finds the answer. Only the rows depend on the current device, hence the check that follows.
    if (devices_)
        devices_->storeAddressTypes(device, walletType, addressTypes);
    if (device != lib_->currentDevice())
        return;
    for (int row = 0; row < rows_.size(); ++row) {
        KtCurrencyDetails *d = rows_[row];
        QList<KtInfo::AddressTypeE> fixed;
        // Skips rows with fixed types, rows of another key and rows that already show this list,
        // so dataChanged() is sent only where something differs.
        if (fixedAddressTypes(d->type_, d->info_, &fixed) || addressTypesKey(d->type_) != walletType
            || d->addressTypes() == addressTypes)
            continue;
        d->setAddressTypes(addressTypes);
        emit dataChanged(index(row, 0), index(row, 0), {AddressTypesRole});
    }
}

// Takes over the object: the one it replaces is deleted later, and the last one goes in the
// destructor. Passing the same pointer again keeps it alive.
void KtCurrencies::setNoCurrencyDetails(KtCurrencyDetails *details)
{
    if (noCurrencyDetails_ && noCurrencyDetails_ != details)
        noCurrencyDetails_->deleteLater();
    noCurrencyDetails_ = details;
}

// Says no once the figures have arrived, which keeps them from being asked for again. Otherwise a
// minimum balance is reason enough on its own, and without one the family decides.
bool KtCurrencies::needsExtraInfo(const KtCurrencyDetails *details) const
{
    if (details->hasCurrencyInfo_)
        return false;
    if (details->info_.needsMinBalance)
        return true;
    switch (details->baseType()) {
    case KtInfo::BT_bitcoin:
    case KtInfo::BT_eos:
    case KtInfo::BT_tron:
    case KtInfo::BT_cardano:
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
    case KtInfo::BT_solana:
        return true;
    default:
        return false;
    }
}

KtCurrencyDetails *KtCurrencies::currencyObject(KtInfo::WalletTypeE walletType) const
{
    // The error type is a valid request here and yields the placeholder object, which is null
    // until one has been set. A type without a row gives null as well.
    if (walletType == KtInfo::WT_err_walletType)
        return noCurrencyDetails_;
    return detailsAt(indexOfType(walletType));
}

// ---- lookups over the rows ----

int KtCurrencies::indexOfType(KtInfo::WalletTypeE type) const
{
    for (int row = 0; row < rows_.size(); ++row) {
        if (rows_[row]->type_ == type)
            return row;
    }
    return -1;
}

// Finds the first row of the right network with the given address, ignoring case. An empty address
// matches a row without an address or one with forty zeros, which is how the network's own coin is
// found. Returns -1 if nothing fits.
int KtCurrencies::findCurrencyIdx(const KtInfo::walletTypeWithAddressS &x) const
{
    const bool userNetwork = baseType(quint32(x.walletType)) == KtInfo::BT_ethereumCustom;
    const KtInfo::WalletTypeE parent = parentType(quint32(x.walletType));
    const KtInfo::WalletTypeE network = networkRowType(quint32(parent));
    for (int row = 0; row < rows_.size(); ++row) {
        const KtCurrencyDetails *d = rows_[row];
        const KtInfo::WalletTypeE rowParent = parentType(quint32(d->type_));
        // User-added networks are told apart by their network id as well, because their parent
        // types are compared only after networkRowType() has reduced them. For other networks the
        // parent type is enough.
        const bool candidate = userNetwork
            ? networkRowType(quint32(rowParent)) == network
                && d->info_.networkId.compare(x.network, Qt::CaseInsensitive) == 0
            : rowParent == parent;
        if (!candidate)
            continue;
        const QString &address = d->info_.currencyAddress;
        if (address.compare(x.address, Qt::CaseInsensitive) == 0 || (x.address.isEmpty() && address == kFortyZeros))
            return row;
    }
    return -1;
}

KtInfo::WalletTypeE KtCurrencies::findCurrency(const KtInfo::walletTypeWithAddressS &type) const
{
    const KtCurrencyDetails *d = detailsAt(findCurrencyIdx(type));
    return d ? d->type_ : KtInfo::WT_err_walletType;
}

KtInfo::WalletTypeE KtCurrencies::findCurrency(KtInfo::WalletTypeE parentType, const QString &contractAddress) const
{
    return findCurrency(KtInfo::walletTypeWithAddressS(parentType, contractAddress));
}

int KtCurrencies::findCurrencyIdx(KtInfo::WalletTypeE parentType, const QString &contractAddress) const
{
    return findCurrencyIdx(KtInfo::walletTypeWithAddressS(parentType, contractAddress));
}

// The id is compared as decimal text: 56 matches a row whose networkId is "56" but not one written
// in hex. Only rows of the two Ethereum families are considered, and the first match wins.
KtInfo::WalletTypeE KtCurrencies::findCurrencyByChainId(qulonglong chainId) const
{
    const QString text = QString::number(chainId);
    for (const KtCurrencyDetails *d : rows_) {
        const KtInfo::BaseTypeE base = d->baseType();
        if ((base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom) && d->info_.networkId == text)
            return d->type_;
    }
    return KtInfo::WT_err_walletType;
}

// For a type without a row the result carries WT_err_walletType and empty texts, so callers check
// the type before using the rest.
KtInfo::walletTypeWithAddressS KtCurrencies::typeWithAddress(KtInfo::WalletTypeE type) const
{
    const KtCurrencyDetails *d = detailsAt(indexOfType(type));
    if (!d)
        return KtInfo::walletTypeWithAddressS(KtInfo::WT_err_walletType, QString(), QString());
    return KtInfo::walletTypeWithAddressS(d->type_, d->info_.currencyAddress, d->info_.networkId);
}

// Reads the list that createCurrencyDetails() put into extraInfo. WT_bnb gives WT_bsc; an empty
// list gives the error type, and with several targets the last one would win.
KtInfo::WalletTypeE KtCurrencies::canTransferToType(KtInfo::WalletTypeE type) const
{
    const KtCurrencyDetails *d = detailsAt(indexOfType(type));
    if (!d)
        return KtInfo::WT_err_walletType;
    int found = KtInfo::WT_err_walletType;
    const QVariantList targets = d->extraInfo_.value(QStringLiteral("canTransferTo")).toList();
    for (const QVariant &target : targets) {
        const QVariantMap map = target.toMap();
        const auto it = map.constFind(QStringLiteral("type"));
        if (it != map.constEnd())
            found = int(it->toLongLong());
    }
    return KtInfo::WalletTypeE(found);
}

QString KtCurrencies::stakePoolIdFromHash(KtInfo::WalletTypeE type, const QString &hash) const
{
    if (hash.isEmpty())
        return {};
    const KtCurrencyDetails *d = detailsAt(indexOfType(type));
    if (!d || !d->stakePoolData_)
        return {};
    KtStakePools *pools = d->stakePoolData_;
    // Held across the search and the read of the id, so the row found cannot move to another
    // position in between.
    QMutexLocker locker(&pools->rowLock());
    for (int row = 0; row < pools->rowCount(); ++row) {
        if (pools->recordAt(row).hash == hash)
            return pools->data(pools->index(row, 0), KtStakePools::IdRole).toString();
    }
    return {};
}

int KtCurrencies::rowOfSettingKey(const QString &settingsKey) const
{
    if (!wallets_)
        return -1;
    // The third part names the currency: in "programSettings.favoriteCurrencies.X" that is X.
    // Parts after it are ignored, so a longer key still leads to the same row.
    const QStringList parts = settingsKey.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return -1;
    const KtInfo::walletTypeWithAddressS identity = fullTypeFromString(parts[2]);
    if (identity.walletType == KtInfo::WT_err_walletType)
        return -1;
    return findCurrencyIdx(identity);
}

// Both addresses are converted to the form of the first before they are compared, so two spellings
// of one address can match. If the form of the first cannot be told, or there is no bridge, the
// answer is false.
bool KtCurrencies::compareAddresses(KtInfo::WalletTypeE walletType, const QString &address1, const QString &address2) const
{
    if (!lib_)
        return false;
    const uchar device = lib_->currentDevice();
    const KtInfo::AddressTypeE form = lib_->AddressType(device, walletType, address1);
    if (form == KtInfo::AT_errType)
        return false;
    return lib_->AddressToType(device, walletType, address1, form, QString())
        == lib_->AddressToType(device, walletType, address2, form, QString());
}

// ---- lookups over the descriptions ----

QList<KtInfo::WalletTypeE> KtCurrencies::sameWalletTypes(KtInfo::WalletTypeE type) const
{
    // Reduces a token to its network first, so any type of a network gives the same set, the type
    // itself included if the table holds it. The order is that of the hash and must not be relied
    // on.
    const KtInfo::WalletTypeE network = networkRowType(quint32(parentType(quint32(type))));
    QList<KtInfo::WalletTypeE> found;
    QReadLocker locker(&infoLock_);
    for (auto it = currencyInfo_.cbegin(); it != currencyInfo_.cend(); ++it) {
        if (networkRowType(quint32(parentType(quint32(it.key())))) == network)
            found.append(it.key());
    }
    return found;
}

bool KtCurrencies::isCurrencyEnabled(KtInfo::WalletTypeE type, bool anyOfNetwork) const
{
    if (anyOfNetwork) {
        QReadLocker locker(&infoLock_);
        for (auto it = currencyInfo_.cbegin(); it != currencyInfo_.cend(); ++it) {
            // Here type is compared with the parent type of each entry, so the caller has to pass
            // a network, not one of its tokens.
            if (parentType(quint32(it.key())) == type && it->isEnabled)
                return true;
        }
        return false;
    }
    currencyInfoS info;
    // Having a description is not enough: the type must also have a row, so a currency the current
    // device does not list counts as disabled. The flag itself is read from the table, not from
    // the row.
    return currencyRecord(type, &info) && indexOfType(type) >= 0 && info.isEnabled;
}

bool KtCurrencies::supportsStaking(KtInfo::WalletTypeE type) const
{
    currencyInfoS info;
    return currencyRecord(type, &info) && info.supportsStaking;
}

QString KtCurrencies::currencyAddress(KtInfo::WalletTypeE type) const
{
    currencyInfoS info;
    return currencyRecord(type, &info) ? info.currencyAddress : QString();
}

QString KtCurrencies::currencyTicker(KtInfo::WalletTypeE type) const
{
    currencyInfoS info;
    return currencyRecord(type, &info) ? info.shortName : QString();
}

// An unknown type gives a default value that looks like an ordinary result. Callers that divide by
// the multiplier should use the overload below, whose return value tells the two cases apart.
uint256_t KtCurrencies::currencyMultiplier(KtInfo::WalletTypeE type) const
{
    uint256_t multiplier;
    return currencyMultiplier(type, &multiplier) ? multiplier : uint256_t();
}

bool KtCurrencies::currencyMultiplier(KtInfo::WalletTypeE type, uint256_t *multiplier) const
{
    QReadLocker locker(&infoLock_);
    const auto it = currencyInfo_.constFind(type);
    if (it == currencyInfo_.constEnd())
        return false;
    *multiplier = it->multiplier;
    return true;
}

QString KtCurrencies::currencyShortName(const QVariant &type) const
{
    // A value that cannot be converted becomes 0 and is looked up as type 0; a number beyond 32
    // bits keeps only its low 32 bits.
    return currencyTicker(KtInfo::WalletTypeE(quint32(type.toULongLong())));
}

// Copies the record out, so the caller can use it after the read lock is gone. When the type is
// unknown the output is not written, so it must not be read after a false.
bool KtCurrencies::currencyRecord(KtInfo::WalletTypeE type, currencyInfoS *info) const
{
    QReadLocker locker(&infoLock_);
    const auto it = currencyInfo_.constFind(type);
    if (it == currencyInfo_.constEnd())
        return false;
    *info = *it;
    return true;
}

// The copy shares its data with the table until one of them changes, so taking it is cheap and
// later writes do not show up in it.
CurrencyInfoTable KtCurrencies::currencyInfo() const
{
    QReadLocker locker(&infoLock_);
    return currencyInfo_;
}

// Replaces an existing record as a whole. A row of the same type keeps its own copy and shows the
// change only after it is updated or rebuilt.
void KtCurrencies::storeCurrencyRecord(KtInfo::WalletTypeE type, const currencyInfoS &info)
{
    QWriteLocker locker(&infoLock_);
    currencyInfo_.insert(type, info);
}

// Does nothing for a type the table does not hold. The row, if there is one, stays in the list
// until it is removed separately.
void KtCurrencies::eraseCurrencyRecord(KtInfo::WalletTypeE type)
{
    QWriteLocker locker(&infoLock_);
    currencyInfo_.remove(type);
}
