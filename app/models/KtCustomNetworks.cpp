/*
 * Keeps the list of network rows in step with the library's providers, the currency model's coins
 * and the settings store. In add, change, remove and import, the library has to accept a network
 * before its row and stored value follow, and a custom network's coin and tokens are put back
 * last. Built-in rows flow the other way: slots on the currency model create, refresh and drop
 * them. Lookups and edits of networks_ take one recursive mutex, so a method that holds it can
 * still call the lookups. At start the order matters: stored networks, then custom tokens, then
 * the connections.
 */
#include "models/KtCustomNetworks.h"

#include "bridge/KtLib.h"
#include "models/CustomNetworkStore.h"
#include "models/EndpointUrl.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "types/FullTypeText.h"
#include "types/KtAmount.h"
#include "types/WalletTypeTable.h"

#include <QMutexLocker>
#include <QQmlEngine>

#include <algorithm>
#include <set>

namespace {

const QString kStoreRoot = QStringLiteral("programSettings.customNetworks");

// Currency-model roles this model reads.
constexpr int kCurrencyType = 257;
constexpr int kCurrencyHasParent = 261;
constexpr int kCurrencyName = 262;
constexpr int kCurrencyShortName = 263;
constexpr int kCurrencyDecimalPlaces = 266;
constexpr int kCurrencyLastUsed = 267;
constexpr int kCurrencyNetworkId = 310;

QHash<int, QByteArray> networkRoles()
{
    return {
        {KtCustomNetworks::NameRole, "name"},
        {KtCustomNetworks::RpcUrlRole, "rpcUrl"},
        {KtCustomNetworks::TickerRole, "ticker"},
        {KtCustomNetworks::ChainIdRole, "chainId"},
        {KtCustomNetworks::DecimalPlacesRole, "decimalPlaces"},
        {KtCustomNetworks::ExplorerUrlRole, "explorerUrl"},
        {KtCustomNetworks::ExplorerApiKeyRole, "explorerApiKey"},
        {KtCustomNetworks::BaseTypeRole, "baseType"},
        {KtCustomNetworks::TypeRole, "type"},
        {KtCustomNetworks::IsInternalRole, "isInternal"},
        {KtCustomNetworks::IsCustomizedRole, "isCustomized"},
    };
}

// Keeps bits 17 to 24 of a wallet type, where the family number sits. Family 6 gives 6 << 17 =
// 0xC0000 and family 128 gives 0x1000000, so the constants below are compared without shifting.
quint32 familyBits(quint32 type)
{
    return type & 0x1FE0000u;
}

// The families whose chain ids are EVM chain ids.
bool isEvmFamily(quint32 type)
{
    const quint32 family = familyBits(type);
    return family == 0xC0000u || family == 0x1000000u || family == 0x1020000u;
}

// Base currencies whose endpoints the user may replace: the Ethereum family (Velas counted), Tron,
// Solana with Velas Native, and Ripple.
bool isTrackedFamily(quint32 type)
{
    quint32 family = familyBits(type);
    // Family 0xC0000 is folded into 0x1000000 so that one comparison at the end accepts both.
    // Family 0x1020000, which isEvmFamily accepts, is not tracked here.
    if (family == 0xC0000u)
        family = 0x1000000u;
    // Types with no family bits are told apart by their low 12 bits: coin 6 becomes family 0x40000
    // and is tracked, while coin 0 stays at family 0 and is not.
    if (family == 0) {
        const quint32 coin = type & 0xFFFu;
        family = coin == 6 ? 0x40000u : coin == 7 ? 0x20000u : 0;
    }
    return family == 0x1000000u || family == 0xA0000u || family == 0x120000u || family == 0x40000u;
}

// An empty URL passes because it means that no endpoint was given, which is valid for an explorer
// and for a built-in network's RPC.
bool usableOrEmpty(const QString &url)
{
    return url.isEmpty() || isUsableEndpointUrl(url);
}

bool usableDecimals(int decimalPlaces)
{
    return decimalPlaces >= 0 && decimalPlaces <= KtCustomNetworks::kMaxDecimalPlaces;
}

// The endpoint and decimal rules of a row: EC_NO_ERROR when it may be registered.
KtInfo::ErrorCodeE checkValues(bool builtIn, const QString &rpcUrl, const QString &explorerUrl, int decimalPlaces)
{
    // Decimals are checked before the URLs, so a row that fails both rules answers
    // EC_WRONG_PARAMETER_VALUE. 0 and 76 pass, -1 and 77 do not.
    if (!usableDecimals(decimalPlaces))
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    // A custom network has no default RPC endpoint to fall back to.
    const bool rpcUsable = builtIn ? usableOrEmpty(rpcUrl) : isUsableEndpointUrl(rpcUrl);
    if (!rpcUsable || !usableOrEmpty(explorerUrl))
        return KtInfo::EC_WRONG_CHECKSUM;
    return KtInfo::EC_NO_ERROR;
}

} // namespace

KtCustomNetworks::KtCustomNetworks(KtLib *bridge, KtSettings *settings, KtCurrencies *currencies)
    : KtItemModel(networkRoles())
    , settings_(settings)
    , lib_(bridge)
    , currencies_(currencies)
{
    // The object may be handed to QML as a singleton; C++ ownership keeps the QML engine from
    // deleting it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Runs before any connection is made, so the coins inserted here do not come back through
    // onCurrenciesInserted. Nothing is saved, since the data was just read from the same store.
    if (settings_ && lib_)
        importCustomNetworksData(customNetworksData(), false);
    // Tokens of custom networks can only be restored once their networks exist.
    if (currencies_)
        currencies_->importCustomCurrencies(currencies_->customCurrenciesJson());
    // Forwards the library's answer to CheckProviderInfo as this model's own signal, so callers of
    // checkNetworkInfo listen in one place whether the answer is immediate or comes from the
    // library.
    if (lib_)
        connect(lib_, &KtLib::providerInfoChecked, this, &KtCustomNetworks::networkInfoChecked);
    if (currencies_) {
        connect(currencies_, &QAbstractItemModel::rowsInserted, this, &KtCustomNetworks::onCurrenciesInserted);
        // The slot reads the types of the rows that are about to go, so it must run while the
        // currency model still holds them. A queued call would find them gone or find other rows
        // in their place.
        connect(currencies_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &KtCustomNetworks::onCurrenciesToBeRemoved, Qt::DirectConnection);
        // The slot has two overloads, so the one that takes the role list has to be picked
        // explicitly.
        connect(currencies_, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QList<int> &>(
                &KtCustomNetworks::onCurrenciesDataChanged));
    }
}

KtCustomNetworks::~KtCustomNetworks()
{
    // QObject's own destructor would disconnect too, but only after networks_ and mutex_ are
    // destroyed. Disconnecting here keeps a late signal from reaching a slot that uses them.
    if (currencies_)
        disconnect(currencies_, nullptr, this, nullptr);
    if (lib_)
        disconnect(lib_, nullptr, this, nullptr);
}

int KtCustomNetworks::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(networks_.size());
}

int KtCustomNetworks::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KtCustomNetworks::data(const QModelIndex &index, int role) const
{
    // The row is used by reference below, so the lock has to last until its value has been copied
    // into the returned QVariant.
    QMutexLocker locker(&mutex_);
    if (!index.isValid() || index.row() < 0 || index.row() >= networks_.size())
        return {};
    const customNetworkS &row = networks_.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case RpcUrlRole:
        return row.rpcUrl;
    case TickerRole:
        return row.ticker;
    case ChainIdRole:
        return row.chainId;
    case DecimalPlacesRole:
        return row.decimalPlaces;
    case ExplorerUrlRole:
        return row.explorerUrl;
    case ExplorerApiKeyRole:
        return row.explorerApiKey;
    case BaseTypeRole:
        return quint32(row.baseType);
    case TypeRole:
        return quint32(row.type);
    case IsInternalRole:
        return row.isInternal;
    case IsCustomizedRole:
        return row.isCustomized();
    default:
        return {};
    }
}

// ---- lookups ----

int KtCustomNetworks::rowOfType(KtInfo::WalletTypeE type) const
{
    QMutexLocker locker(&mutex_);
    // Types are compared as unsigned 32-bit values, so one that came through a signed number still
    // matches: -1 and 4294967295 count as the same type. The first match wins, and -1 means no
    // row.
    for (int row = 0; row < networks_.size(); ++row)
        if (quint32(networks_.at(row).type) == quint32(type))
            return row;
    return -1;
}

int KtCustomNetworks::rowOfChainId(qint64 chainId) const
{
    QMutexLocker locker(&mutex_);
    for (int row = 0; row < networks_.size(); ++row)
        if (networks_.at(row).chainId == chainId)
            return row;
    return -1;
}

QVariant KtCustomNetworks::currencyValue(int row, int role) const
{
    return currencies_ ? currencies_->data(currencies_->index(row, 0), role) : QVariant();
}

int KtCustomNetworks::currencyRowOfType(KtInfo::WalletTypeE type) const
{
    if (!currencies_)
        return -1;
    const int rows = currencies_->rowCount();
    // Walks the currency model row by row through data(), so the cost grows with the number of
    // currencies. Without a currency model the answer is the same -1 as for a type it does not
    // hold.
    for (int row = 0; row < rows; ++row)
        if (quint32(currencyValue(row, kCurrencyType).toLongLong()) == quint32(type))
            return row;
    return -1;
}

qint64 KtCustomNetworks::currencyChainId(int row) const
{
    const QVariant networkId = currencyValue(row, kCurrencyNetworkId);
    // The network id is read as text and then parsed. A missing id gives -1, and text that is not
    // a number gives 0, because toLongLong returns 0 on failure.
    return networkId.isValid() ? networkId.toString().toLongLong() : -1;
}

bool KtCustomNetworks::isCustomizedNetwork(KtInfo::WalletTypeE type) const
{
    // Held over both the lookup and the read, so the row number cannot go stale between them.
    // rowOfType locks the same mutex again, which only a recursive one allows.
    QMutexLocker locker(&mutex_);
    const int row = rowOfType(parentType(type));
    return row >= 0 && networks_.at(row).isCustomized();
}

// ---- the library and the currency model ----

KtInfo::ErrorCodeE KtCustomNetworks::registerProvider(const customNetworkS &row, KtInfo::WalletTypeE *addedType)
{
    if (!lib_)
        return KtInfo::EC_UNKNOWN;
    // The base type goes in and the new wallet type comes out through addedType. Callers must put
    // that type into their row before they call insertCoin, which files the coin under row.type.
    return lib_->AddProvider(row.baseType, row.ticker, qulonglong(row.chainId), row.name, row.name, row.explorerUrl,
        row.explorerApiKey, row.rpcUrl, addedType);
}

KtInfo::ErrorCodeE KtCustomNetworks::applyServiceInfo(const customNetworkS &row)
{
    if (!lib_)
        return KtInfo::EC_UNKNOWN;
    // Sets endpoints on a type the library already knows, unlike registerProvider, which obtains a
    // new one. The first list describes the explorer and carries the chain id as text; the second
    // describes the RPC endpoint.
    return lib_->SetWebServiceInfo(row.type, KtInfo::WS_err_webServiceType,
        {row.explorerUrl, row.name, row.explorerApiKey, QString::number(row.chainId)}, {row.rpcUrl, row.name, QString()});
}

KtInfo::ErrorCodeE KtCustomNetworks::insertCoin(const customNetworkS &row, const QDateTime &lastUsed)
{
    if (!currencies_)
        return KtInfo::EC_RECORD_NOT_FOUND;
    // The coin is filed under row.type, with the chain id as its network id in text form. An
    // invalid lastUsed stands for a coin without a last-used date; changeNetwork passes the old
    // date so that it survives the reinsertion.
    return currencies_->insertCurrency(row.type, KtInfo::CCT_None, row.name, row.ticker, QString(), row.decimalPlaces,
        true, QString::number(row.chainId), lastUsed, false);
}

QJsonObject KtCustomNetworks::tokensOfNetwork(qint64 chainId, qint64 newChainId)
{
    QJsonObject tokens;
    if (!currencies_)
        return tokens;
    const QJsonObject all = currencies_->customCurrenciesJson();
    const QString network = QString::number(chainId);
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString member = it.key();
        // The first dot ends the group part of a token's key, and everything from that dot on is
        // carried over unchanged. A member without a dot has no group and is skipped.
        const qsizetype dot = member.indexOf(u'.');
        if (dot < 0)
            continue;
        const KtInfo::walletTypeWithAddressS group = fullTypeFromString(member.left(dot));
        // Only groups of custom EVM networks qualify, and the network is compared as text. Moving
        // chain 100 to 200 rewrites the groups that name 100 and leaves those of other networks
        // out of the result.
        if (baseType(group.walletType) != KtInfo::BT_ethereumCustom || group.network != network)
            continue;
        // The group names the network by its chain id: a network given another chain id takes its
        // tokens along.
        const QString newGroup = newChainId == chainId
            ? member.left(dot)
            : QString::fromStdString(typeKeyString(quint32(group.walletType), std::to_string(newChainId)));
        tokens.insert(newGroup + member.mid(dot), it.value());
    }
    return tokens;
}

// ---- the store ----

QString KtCustomNetworks::storedKey(KtInfo::WalletTypeE baseType, qint64 chainId)
{
    // Base type and chain id together form the key, so a network that changes either one moves to
    // another key and its old value has to be removed separately.
    return kStoreRoot + u'.' + QString::fromStdString(typeKeyString(quint32(baseType), std::string())) + u'.'
        + QString::number(chainId);
}

void KtCustomNetworks::saveNetwork(const customNetworkS &row)
{
    if (!settings_)
        return;
    StoredNetworkS stored;
    stored.name = row.name;
    stored.rpcUrl = row.rpcUrl;
    stored.ticker = row.ticker;
    stored.explorerUrl = row.explorerUrl;
    stored.explorerApiKey = row.explorerApiKey;
    stored.decimalPlaces = row.decimalPlaces;
    // A built-in network is found again by its type, so the type is stored. A custom one gets its
    // type from the library at each registration, so -1 is written instead and import fills in the
    // new type.
    stored.type = row.isInternal ? qint32(row.type) : -1;
    const QString key = storedKey(row.baseType, row.chainId);
    // The value holds the explorer's API key: only the key is logged.
    if (lib_)
        emit lib_->logIt(KtInfo::DL_Verbose, QStringLiteral("Saving network settings under %1").arg(key));
    settings_->writeSetting(key, storedNetworkValue(stored));
}

void KtCustomNetworks::removeStored(KtInfo::WalletTypeE baseType, qint64 chainId)
{
    if (settings_)
        settings_->removeSetting(storedKey(baseType, chainId));
}

QJsonObject KtCustomNetworks::customNetworksData() const
{
    QJsonObject data;
    if (!settings_)
        return data;
    const QStringList groups = settings_->enumerateKeys(kStoreRoot, true);
    for (const QString &group : groups) {
        const QString groupRoot = kStoreRoot + u'.' + group;
        const QStringList keys = settings_->enumerateKeys(groupRoot, false);
        // Groups whose name does not parse as a wallet type are left out, so they reach neither an
        // export nor the import at start.
        if (fullTypeFromString(group).walletType == KtInfo::WT_err_walletType)
            continue;
        for (const QString &key : keys)
            data.insert(group + u'.' + key, settings_->readSetting(groupRoot + u'.' + key, KtInfo::ST_Default).toString());
    }
    return data;
}

void KtCustomNetworks::importCustomNetworksData(const QJsonObject &data, bool save)
{
    QList<customNetworkS> pending;
    for (auto it = data.begin(); it != data.end(); ++it) {
        QString typePart;
        qint64 chainId = 0;
        // Entries are judged one by one: a value that is not text, an unreadable name or an
        // unknown type skips that entry and the rest still load.
        if (!it.value().isString() || !readStoredMemberName(it.key(), &typePart, &chainId))
            continue;
        const KtInfo::WalletTypeE t = fullTypeFromString(typePart).walletType;
        if (t == KtInfo::WT_err_walletType)
            continue;
        const StoredNetworkS stored = readStoredNetwork(it.value().toString());
        customNetworkS record;
        record.baseType = parentType(t);
        record.chainId = chainId;
        record.name = stored.name;
        record.rpcUrl = stored.rpcUrl;
        record.ticker = stored.ticker;
        record.explorerUrl = stored.explorerUrl;
        record.explorerApiKey = stored.explorerApiKey;
        record.decimalPlaces = stored.decimalPlaces;
        record.type = KtInfo::WalletTypeE(stored.type);
        record.isInternal = !stored.isCustom();
        // Another installation's endpoints for the built-in networks are not taken over.
        if (record.isInternal && save)
            continue;
        if (checkValues(record.isInternal, record.rpcUrl, record.explorerUrl, record.decimalPlaces) != KtInfo::EC_NO_ERROR)
            continue;

        // A built-in record is matched by its stored type. A custom one is matched by chain id,
        // because its stored type is only the marker -1 and says nothing about the row it belongs
        // to.
        const int found = record.isInternal ? rowOfType(record.type) : rowOfChainId(chainId);
        if (found >= 0) {
            KtInfo::WalletTypeE foundType;
            {
                QMutexLocker locker(&mutex_);
                // A custom network never takes over a built-in network's chain id.
                if (!record.isInternal && networks_.at(found).isInternal)
                    continue;
                foundType = networks_.at(found).type;
            }
            // changeNetwork finds the row again by type and writes the store itself, whatever save
            // says. Its answer is dropped, so one refused entry does not stop the others.
            changeNetwork(foundType, record.baseType, record.name, record.rpcUrl, record.ticker, chainId,
                record.explorerUrl, record.explorerApiKey, record.decimalPlaces);
            continue;
        }
        // A built-in network is already known to the library and has its coin in the currency
        // model, so it only gets its endpoints set. A custom one must be registered first and then
        // given a coin.
        if (record.isInternal) {
            if (applyServiceInfo(record) != KtInfo::EC_NO_ERROR)
                continue;
        } else {
            // New rows join networks_ only after the loop, so rowOfChainId cannot see them yet.
            // Two entries with chain id 5 under different type parts would both be registered
            // without this check.
            const bool takenByPending = std::any_of(
                pending.cbegin(), pending.cend(), [&](const customNetworkS &p) { return p.chainId == chainId; });
            if (chainId <= 0 || takenByPending
                || (currencies_ && currencies_->findCurrencyByChainId(qulonglong(chainId)) != KtInfo::WT_err_walletType))
                continue;
            KtInfo::WalletTypeE added = KtInfo::WT_err_walletType;
            if (registerProvider(record, &added) != KtInfo::EC_NO_ERROR)
                continue;
            record.type = added;
        }
        pending.append(record);
        if (save)
            saveNetwork(record);
        if (!record.isInternal)
            insertCoin(record, QDateTime());
    }
    // With nothing to append, the last row passed to beginInsertRows would lie before the first,
    // which Qt does not accept.
    if (pending.isEmpty())
        return;
    const int first = int(networks_.size());
    // The range is inclusive: with 3 rows present and 2 pending, rows 3 to 4 are announced. The
    // lock is taken only for the append itself, so the views notified by begin and end run outside
    // it.
    beginInsertRows(QModelIndex(), first, first + int(pending.size()) - 1);
    {
        QMutexLocker locker(&mutex_);
        networks_.append(pending);
    }
    endInsertRows();
}

// ---- operations ----

KtInfo::ErrorCodeE KtCustomNetworks::addNetwork(KtInfo::WalletTypeE parentType, const QString &name,
    const QString &rpcUrl, const QString &ticker, qlonglong chainId, const QString &explorerUrl,
    const QString &explorerApiKey, int decimalPlaces)
{
    const KtInfo::ErrorCodeE valid = checkValues(false, rpcUrl, explorerUrl, decimalPlaces);
    if (valid != KtInfo::EC_NO_ERROR)
        return valid;
    if (rowOfChainId(chainId) >= 0)
        return KtInfo::EC_FILE_ALREADY_EXISTS;
    // Chain ids of other families are not EVM chain ids, so only an EVM network is compared with
    // the currency model. The row check above applies to every family.
    if (isEvmFamily(parentType) && currencies_
        && currencies_->findCurrencyByChainId(qulonglong(chainId)) != KtInfo::WT_err_walletType)
        return KtInfo::EC_FILE_ALREADY_EXISTS;

    customNetworkS row;
    row.baseType = parentType;
    row.name = name;
    row.rpcUrl = rpcUrl;
    row.ticker = ticker;
    row.chainId = chainId;
    row.decimalPlaces = decimalPlaces;
    row.explorerUrl = explorerUrl;
    row.explorerApiKey = explorerApiKey;
    KtInfo::WalletTypeE added = KtInfo::WT_err_walletType;
    if (registerProvider(row, &added) != KtInfo::EC_NO_ERROR)
        return KtInfo::EC_UNKNOWN;
    // The type must be set before the row is appended and the coin inserted, since later lookups
    // and the coin both go by it.
    row.type = added;
    {
        QMutexLocker locker(&mutex_);
        const int at = int(networks_.size());
        beginInsertRows(QModelIndex(), at, at);
        networks_.append(row);
        saveNetwork(row);
        endInsertRows();
    }
    // Sent after the lock is released and before insertCoin runs, so a listener finds the row but
    // should not count on the coin. If the coin is then refused, that error is returned while the
    // row and its stored value stay.
    emit networkAdded(added);
    return insertCoin(row, QDateTime());
}

KtInfo::ErrorCodeE KtCustomNetworks::changeNetwork(KtInfo::WalletTypeE type, KtInfo::WalletTypeE parentType,
    const QString &name, const QString &rpcUrl, const QString &ticker, qlonglong chainId, const QString &explorerUrl,
    const QString &explorerApiKey, int decimalPlaces)
{
    // Held for the whole change, because the row number r is used until the end and in the restore
    // steps. The lookups, and data() when a view on this thread reacts to dataChanged, lock it
    // again.
    QMutexLocker locker(&mutex_);
    const int r = rowOfType(type);
    if (r < 0)
        return KtInfo::EC_RECORD_NOT_FOUND;
    const customNetworkS old = networks_.at(r);
    const KtInfo::ErrorCodeE valid = checkValues(old.isInternal, rpcUrl, explorerUrl, decimalPlaces);
    if (valid != KtInfo::EC_NO_ERROR)
        return valid;
    // The network may keep its own chain id, so a match on row r is no conflict; only another row
    // with that id is.
    if (isEvmFamily(type)) {
        const int other = rowOfChainId(chainId);
        if (other >= 0 && other != r)
            return KtInfo::EC_FILE_ALREADY_EXISTS;
    }
    // Read before the coin is taken out, since its currency row and last-used date go with it.
    const int currencyRow = currencyRowOfType(type);
    const QDateTime lastUsed = currencyRow >= 0 ? currencyValue(currencyRow, kCurrencyLastUsed).toDateTime() : QDateTime();

    customNetworkS c = old;
    c.baseType = parentType;
    c.name = name;
    c.rpcUrl = rpcUrl;
    c.ticker = ticker;
    c.chainId = chainId;
    c.decimalPlaces = decimalPlaces;
    c.explorerUrl = explorerUrl;
    c.explorerApiKey = explorerApiKey;

    // A custom network's coin goes with its provider, and the coin takes its tokens along: they are
    // kept here and brought back with the coin.
    bool coinRemoved = false;
    QJsonObject oldTokens;
    QJsonObject newTokens;
    if (!old.isInternal) {
        // Both copies come from the tokens as they are now, so they must be made before the coin
        // is removed. The first keeps the old chain id for a rollback; the second names the new
        // one. With 5 changed to 7, the groups name 5 and 7.
        oldTokens = tokensOfNetwork(old.chainId, old.chainId);
        newTokens = tokensOfNetwork(old.chainId, chainId);
        const KtInfo::ErrorCodeE removed =
            currencies_ ? currencies_->removeCustomCurrency(type, true) : KtInfo::EC_RECORD_NOT_FOUND;
        // A network whose coin the currency model does not hold has nothing to take out.
        if (removed != KtInfo::EC_NO_ERROR && removed != KtInfo::EC_RECORD_NOT_FOUND)
            return removed;
        coinRemoved = removed == KtInfo::EC_NO_ERROR;
    }
    // Brings back the old coin and tokens under the type the old provider now has.
    const auto restoreCoin = [&](KtInfo::WalletTypeE oldType) {
        // Nothing to do when no coin was taken out, which is the case for every built-in network
        // and for a custom one without a coin.
        if (!coinRemoved)
            return;
        customNetworkS back = old;
        back.type = oldType;
        // The coin goes in before its tokens, because the tokens can only be restored on a network
        // that exists.
        insertCoin(back, lastUsed);
        if (currencies_ && !oldTokens.isEmpty())
            currencies_->importCustomCurrencies(oldTokens);
    };
    // Registers the old custom network again after its provider was removed; the row follows the
    // type the library hands out.
    const auto restoreProvider = [&]() {
        KtInfo::WalletTypeE back = KtInfo::WT_err_walletType;
        if (registerProvider(old, &back) != KtInfo::EC_NO_ERROR)
            return;
        // The row takes the new type before the coin returns under it, so both stay findable by
        // the same type. The stored value needs no update, as a custom network is stored without
        // its type.
        if (back != old.type) {
            networks_[r].type = back;
            emit dataChanged(index(r, 0), index(r, 0), {TypeRole});
        }
        restoreCoin(back);
    };

    // Removal is common to both kinds: a built-in provider falls back to its defaults and then
    // gets the new endpoints, while a custom one is gone and is registered anew. A refusal leaves
    // the old provider in place, so only the coin needs restoring.
    const KtInfo::ErrorCodeE providerRemoved = lib_ ? lib_->RemoveProvider(type) : KtInfo::EC_UNKNOWN;
    if (providerRemoved != KtInfo::EC_NO_ERROR) {
        restoreCoin(old.type);
        return providerRemoved;
    }
    if (old.isInternal) {
        if (applyServiceInfo(c) != KtInfo::EC_NO_ERROR) {
            // The provider is back at its defaults: the user's old endpoints go back on.
            if (old.isCustomized())
                applyServiceInfo(old);
            return KtInfo::EC_UNKNOWN;
        }
    } else {
        KtInfo::WalletTypeE added = KtInfo::WT_err_walletType;
        if (registerProvider(c, &added) != KtInfo::EC_NO_ERROR) {
            restoreProvider();
            return KtInfo::EC_UNKNOWN;
        }
        c.type = added;
        // Up to here the row and the store still hold the old network, so a refused coin can be
        // rolled back: the new provider is removed, then the old one is registered with its coin
        // and tokens. Without a currency model insertCoin answers EC_RECORD_NOT_FOUND, so changing
        // a custom network needs one.
        const KtInfo::ErrorCodeE inserted = insertCoin(c, lastUsed);
        if (inserted != KtInfo::EC_NO_ERROR) {
            if (lib_)
                lib_->RemoveProvider(added);
            restoreProvider();
            return inserted;
        }
        if (currencies_ && !newTokens.isEmpty())
            currencies_->importCustomCurrencies(newTokens);
    }

    QList<int> roles;
    if (quint32(c.baseType) != quint32(old.baseType))
        roles.append(BaseTypeRole);
    if (c.name != old.name)
        roles.append(NameRole);
    if (c.rpcUrl != old.rpcUrl)
        roles.append(RpcUrlRole);
    if (c.ticker != old.ticker)
        roles.append(TickerRole);
    if (c.chainId != old.chainId)
        roles.append(ChainIdRole);
    if (c.decimalPlaces != old.decimalPlaces)
        roles.append(DecimalPlacesRole);
    if (c.explorerUrl != old.explorerUrl)
        roles.append(ExplorerUrlRole);
    if (c.explorerApiKey != old.explorerApiKey)
        roles.append(ExplorerApiKeyRole);
    // Must come before saveNetwork. When base type and chain id are unchanged both calls use the
    // same key, and the reverse order would delete the value just written.
    removeStored(old.baseType, old.chainId);
    if (!c.isInternal && quint32(c.type) != quint32(networks_.at(r).type))
        roles.append(TypeRole);
    networks_[r] = c;
    saveNetwork(c);
    // Derived from the two URLs and the API key, so it is reported without comparing. It also
    // keeps the list from being empty, which Qt views read as a change of all roles.
    roles.append(IsCustomizedRole);
    emit dataChanged(index(r, 0), index(r, 0), roles);
    return KtInfo::EC_NO_ERROR;
}

KtInfo::ErrorCodeE KtCustomNetworks::removeNetwork(KtInfo::WalletTypeE type)
{
    QMutexLocker locker(&mutex_);
    const int r = rowOfType(type);
    if (r < 0)
        return KtInfo::EC_RECORD_NOT_FOUND;
    // The library is asked first, so a refusal returns with the row, the stored value and the coin
    // untouched.
    const KtInfo::ErrorCodeE removed = lib_ ? lib_->RemoveProvider(type) : KtInfo::EC_UNKNOWN;
    if (removed != KtInfo::EC_NO_ERROR)
        return removed;
    const customNetworkS row = networks_.at(r);
    removeStored(row.baseType, row.chainId);
    if (row.isInternal) {
        // Only the endpoint fields are cleared. The row, with its name, ticker, chain id and
        // decimals, stays because its currency still exists, and isCustomized() becomes false.
        customNetworkS &reset = networks_[r];
        reset.rpcUrl.clear();
        reset.explorerUrl.clear();
        reset.explorerApiKey.clear();
        emit dataChanged(index(r, 0), index(r, 0), {RpcUrlRole, ExplorerUrlRole, ExplorerApiKeyRole, IsCustomizedRole});
        return KtInfo::EC_NO_ERROR;
    }
    beginRemoveRows(QModelIndex(), r, r);
    networks_.removeAt(r);
    endRemoveRows();
    // Listeners and the currency model are called without the lock. The row is already gone by
    // then, so when the coin's removal reaches onCurrenciesToBeRemoved there is no row left to
    // match. An error from the coin is returned although the network itself has been removed.
    locker.unlock();
    emit networkRemoved(type);
    const KtInfo::ErrorCodeE coin = currencies_ ? currencies_->removeCustomCurrency(type, true) : KtInfo::EC_NO_ERROR;
    // A network whose coin the currency model does not hold is removed all the same.
    return coin == KtInfo::EC_RECORD_NOT_FOUND ? KtInfo::EC_NO_ERROR : coin;
}

void KtCustomNetworks::checkNetworkInfo(KtInfo::BaseTypeE baseType, qlonglong chainId, const QString &rpcUrl,
    const QString &explorerUrl, const QString &apiKey)
{
    // An empty RPC URL passes this test and goes on to the check. Only a URL that is given but
    // unusable is answered here, with the explorer URL exactly as it came in.
    if (!usableOrEmpty(rpcUrl)) {
        emit networkInfoChecked(KtInfo::EC_WRONG_CHECKSUM, rpcUrl, explorerUrl, apiKey, chainId);
        return;
    }
    // An explorer that may not be used is checked as none: the network can still go without one.
    const QString explorer = usableOrEmpty(explorerUrl) ? explorerUrl : QString();
    switch (baseType) {
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
    case KtInfo::BT_solana:
    case KtInfo::BT_ripple:
        if (lib_)
            lib_->CheckProviderInfo(baseType, rpcUrl, explorer, apiKey, chainId);
        return;
    default:
        // Other families have no check to run, so they are answered at once as fine. The explorer
        // reported is the filtered one, empty if the given URL was unusable.
        emit networkInfoChecked(KtInfo::EC_NO_ERROR, rpcUrl, explorer, apiKey, chainId);
        return;
    }
}

// ---- following the currency model ----

void KtCustomNetworks::onCurrenciesInserted(const QModelIndex &, int first, int last)
{
    QList<customNetworkS> added;
    for (int i = first; i <= last; ++i) {
        const quint32 t = quint32(currencyValue(i, kCurrencyType).toLongLong());
        // Tokens have a parent currency and belong to a network's row instead of having one of
        // their own, so only parentless currencies of the tracked families go on.
        if (currencyValue(i, kCurrencyHasParent).toBool() || !isTrackedFamily(t))
            continue;
        QMutexLocker locker(&mutex_);
        const int existing = rowOfType(KtInfo::WalletTypeE(t));
        customNetworkS fresh;
        // An existing row is updated in place and keeps its RPC URL, explorer URL and API key, so
        // overrides loaded from the store before the currency appeared survive. The reference into
        // networks_ holds only while the lock does.
        customNetworkS &row = existing >= 0 ? networks_[existing] : fresh;
        row.type = KtInfo::WalletTypeE(t);
        row.baseType = parentType(t);
        row.chainId = currencyChainId(i);
        row.name = currencyValue(i, kCurrencyName).toString();
        row.ticker = currencyValue(i, kCurrencyShortName).toString();
        const QVariant decimals = currencyValue(i, kCurrencyDecimalPlaces);
        // The currency model may give the decimals as a KtAmount or as a plain number. The low 64
        // bits are enough for a count such as 18.
        row.decimalPlaces =
            decimals.canConvert<KtAmount>() ? int(decimals.value<KtAmount>().low64()) : decimals.toInt();
        row.isInternal = true;
        if (existing >= 0)
            emit dataChanged(index(existing, 0), index(existing, 0));
        else
            added.append(fresh);
    }
    if (added.isEmpty())
        return;
    // New rows are collected and announced as one block at the end, so the numbers of existing
    // rows stay put: with 4 rows and 2 new ones, the block is 4 to 5.
    const int at = int(networks_.size());
    beginInsertRows(QModelIndex(), at, at + int(added.size()) - 1);
    {
        QMutexLocker locker(&mutex_);
        networks_.append(added);
    }
    endInsertRows();
}

void KtCustomNetworks::onCurrenciesToBeRemoved(const QModelIndex &, int first, int last)
{
    std::set<int> rows;
    for (int i = first; i <= last; ++i) {
        const int row = rowOfType(KtInfo::WalletTypeE(currencyValue(i, kCurrencyType).toLongLong()));
        QMutexLocker locker(&mutex_);
        // Custom rows must stay: changeNetwork takes a custom coin out and puts it back while it
        // holds that row's number. Dropping the row here would leave the number pointing at
        // another network or past the end.
        if (row >= 0 && networks_.at(row).isInternal)
            rows.insert(row);
    }
    // From the last run of adjacent rows to the first, so that the numbers of the others hold.
    auto it = rows.rbegin();
    while (it != rows.rend()) {
        const int runLast = *it;
        int runFirst = runLast;
        // Advances through the set until a gap ends the run. For rows 1, 2 and 4, the first pass
        // removes 4 to 4; the next starts at 2, takes in 1 and removes 1 to 2.
        while (++it != rows.rend() && *it == runFirst - 1)
            runFirst = *it;
        beginRemoveRows(QModelIndex(), runFirst, runLast);
        {
            QMutexLocker locker(&mutex_);
            networks_.remove(runFirst, runLast - runFirst + 1);
        }
        endRemoveRows();
    }
}

void KtCustomNetworks::onCurrenciesDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // An empty role list means that any role may have changed, so it is let through. Otherwise
    // only a change of the network id matters here.
    if (!roles.isEmpty() && !roles.contains(kCurrencyNetworkId))
        return;
    for (int i = topLeft.row(); i <= bottomRight.row(); ++i) {
        const quint32 t = quint32(currencyValue(i, kCurrencyType).toLongLong());
        // The same bits as familyBits, shifted down to a plain number: 0xC0000 becomes 6 and
        // 0x1000000 becomes 128. Changes to other families are ignored.
        const quint32 family = (t >> 17) & 0xFFu;
        if ((family != 6 && family != 128) || currencyValue(i, kCurrencyHasParent).toBool())
            continue;
        QMutexLocker locker(&mutex_);
        const int row = rowOfType(KtInfo::WalletTypeE(t));
        if (row < 0)
            continue;
        // Only the chain id is copied, so the user's endpoints and the other values of the row
        // stay as they are.
        networks_[row].chainId = currencyChainId(i);
        emit dataChanged(index(row, 0), index(row, 0), {ChainIdRole});
    }
}

void KtCustomNetworks::onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The empty list counts as a change of every role, so each row in the range is looked at.
    onCurrenciesDataChanged(topLeft, bottomRight, {});
}
