// The version-2 engine's chain tables and namespace checks: CAIP-2 chain ids to wallet types (the
// fixed rows below and one "eip155:" row per native EVM currency of the currency model, kept in
// step with it), the methods and events that may be granted per namespace, the check of a
// proposal's namespaces and the settlement's account lists (CAIP-10).

#include "walletconnect/WalletConnect2.h"

#include "models/CurrencyInfo.h"
#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "types/WalletTypeTable.h"

#include <QJsonArray>

namespace {

// Covers bits 17 to 24 of a wallet type. Types that differ only outside these bits count as one
// family in evmFamily.
constexpr quint32 kFamilyBits = 0x1FE0000;

// Expects the result of baseType(), not a wallet type. evmFamily tests the family bits of the type
// itself, so the two checks are not interchangeable.
bool isEvmBase(KtInfo::BaseTypeE base)
{
    return base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
}

// The "0x" of an EVM account: the family bits of Ethereum, user-added EVM networks or Velas.
bool evmFamily(quint32 type)
{
    // The masked value is compared with whole enum values, so a constant added to this test must
    // have no bits outside kFamilyBits, or it could never match.
    const quint32 family = type & kFamilyBits;
    return family == quint32(KtInfo::BT_ethereum) || family == quint32(KtInfo::BT_ethereumCustom)
        || family == quint32(KtInfo::WT_velas);
}

// A missing member and one that is not an array both read as an empty array, so the caller's loop
// simply does not run. Wrong element types inside an array are left for the caller to reject.
QJsonArray arrayMember(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isArray() ? value.toArray() : QJsonArray();
}

} // namespace

// Expects to run once per object: a second call would connect the model's signals again, and each
// slot would then run twice per change.
void WalletConnect2::setUpChainTables()
{
    // The assignment replaces the whole table, so it has to come before the model's "eip155:" rows
    // are added below. These rows stay even when the model lacks the currency;
    // walletTypeFromChainId makes that check at lookup.
    chainWalletTypes = {
        { QStringLiteral("bip122:000000000019d6689c085ae165831e93"), KtInfo::WT_bitCoin },
        { QStringLiteral("bip122:00000ffd590b1485b3caadc19b22e637"), KtInfo::WT_dash },
        { QStringLiteral("bip122:1a91e3dace36e2be3bf030a65679fe82"), KtInfo::WT_dogeCoin },
        { QStringLiteral("bip122:00000ac5927c594d49cc0bdb81759d0d"), KtInfo::WT_groestlCoin },
        { QStringLiteral("bip122:12a765e31ffd4059bada1e25190f6e98"), KtInfo::WT_liteCoin },
        { QStringLiteral("tron:0x2b6653dc"), KtInfo::WT_tron },
        { QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp"), KtInfo::WT_solana },
        { QStringLiteral("polkadot:91b171bb158e2d3848fa23a9f1c25182"), KtInfo::WT_polkadot },
        { QStringLiteral("polkadot:b0a8d493285c2df73290dfb7e61f870f"), KtInfo::WT_kusama },
        { QStringLiteral("eosio:aca376f206b8fc25a6ed44dbdc66547c36c6c33e3a119ffbeaef943642f0e906"), KtInfo::WT_eos },
    };
    // Keyed by the part of a chain id before the colon. A namespace without a row here, such as
    // "bip122", yields an empty list, so a required method there ends in 5101 and an optional one
    // is dropped.
    supportedMethods = {
        { QStringLiteral("eip155"),
            { QStringLiteral("eth_sendTransaction"), QStringLiteral("eth_signTransaction"), QStringLiteral("eth_sign"),
                QStringLiteral("personal_sign"), QStringLiteral("eth_signTypedData"),
                QStringLiteral("eth_signTypedData_v4"), QStringLiteral("eth_sendRawTransaction") } },
        { QStringLiteral("solana"), { QStringLiteral("solana_signTransaction"), QStringLiteral("solana_signMessage") } },
        { QStringLiteral("polkadot"),
            { QStringLiteral("polkadot_signTransaction"), QStringLiteral("polkadot_signMessage") } },
        { QStringLiteral("stellar"), { QStringLiteral("stellar_signAndSubmitXDR"), QStringLiteral("stellar_signXDR") } },
        { QStringLiteral("xrpl"), { QStringLiteral("xrpl_signTransaction") } },
        { QStringLiteral("tron"), { QStringLiteral("tron_signTransaction"), QStringLiteral("tron_signMessage") } },
    };
    // Only "eip155" has events: a required event in another namespace is refused with 5102, an
    // optional one is left out.
    supportedEvents = {
        { QStringLiteral("eip155"),
            { QStringLiteral("chainChanged"), QStringLiteral("accountsChanged"), QStringLiteral("connect"),
                QStringLiteral("disconnect") } },
    };
    if (!currencyModel)
        return;
    connect(currencyModel, &QAbstractItemModel::rowsInserted, this, &WalletConnect2::onCurrenciesInserted);
    // The signal before the removal is used because the slot still has to read the type and
    // network id from the rows; afterwards they would be gone.
    connect(currencyModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &WalletConnect2::onCurrenciesAboutToBeRemoved);
    connect(currencyModel, &QAbstractItemModel::dataChanged, this, &WalletConnect2::onCurrenciesDataChanged);
    // Rows already in the model sent no signal to this object, so they are fed through the same
    // slot. The last index is inclusive, hence the minus one, and an empty model is skipped.
    if (currencyModel->rowCount() > 0)
        onCurrenciesInserted(QModelIndex(), 0, currencyModel->rowCount() - 1);
}

void WalletConnect2::onCurrenciesInserted(const QModelIndex &parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = currencyModel->index(row, 0, parent);
        const quint32 type = currencyModel->data(index, KtCurrencies::TypeRole).toUInt();
        const QString networkId = currencyModel->data(index, KtCurrencies::NetworkIdRole).toString();
        // Only a row with an empty currency address is taken, so a token on the network cannot
        // replace the native currency under the same key. A network id of "1" gives the key
        // "eip155:1"; a row without an id gets no entry.
        if (isEvmBase(baseType(type)) && currencyModel->data(index, KtCurrencies::CurrencyAddressRole).toString().isEmpty()
            && !networkId.isEmpty())
            chainWalletTypes.insert(QStringLiteral("eip155:") + networkId, KtInfo::WalletTypeE(type));
    }
}

void WalletConnect2::onCurrenciesAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = currencyModel->index(row, 0, parent);
        const quint32 type = currencyModel->data(index, KtCurrencies::TypeRole).toUInt();
        // The key is rebuilt from the row just as it was on insertion. Token rows are passed over,
        // since removing one must not drop the chain of its network's native currency.
        if (isEvmBase(baseType(type)) && currencyModel->data(index, KtCurrencies::CurrencyAddressRole).toString().isEmpty())
            chainWalletTypes.remove(
                QStringLiteral("eip155:") + currencyModel->data(index, KtCurrencies::NetworkIdRole).toString());
    }
}

void WalletConnect2::onCurrenciesDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles)
{
    // By Qt's convention an empty role list means that anything may have changed, so it is handled
    // like a change of the network id.
    if (!walletRoles.isEmpty() && !walletRoles.contains(KtCurrencies::NetworkIdRole))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = currencyModel->index(row, 0);
        const quint32 type = currencyModel->data(index, KtCurrencies::TypeRole).toUInt();
        // Only a type that is its own parent goes on, which keeps a change in a token's row from
        // rewriting its network's entry.
        if (!isEvmBase(baseType(type)) || quint32(parentType(type)) != type)
            continue;
        // The signal does not carry the old network id, so the outdated key is found by its wallet
        // type. If the id goes from "5" to "7", "eip155:5" is erased here and "eip155:7" inserted
        // below; otherwise both would resolve. The break is required because erase invalidates the
        // iterator.
        for (auto it = chainWalletTypes.begin(); it != chainWalletTypes.end(); ++it) {
            if (quint32(it.value()) == type) {
                chainWalletTypes.erase(it);
                break;
            }
        }
        chainWalletTypes.insert(QStringLiteral("eip155:") + currencyModel->data(index, KtCurrencies::NetworkIdRole).toString(),
            KtInfo::WalletTypeE(type));
    }
}

int WalletConnect2::currencyRow(KtInfo::WalletTypeE type) const
{
    // The model's rows as any list model gives them (the same answer as indexOfType).
    if (!currencyModel)
        return -1;
    for (int row = 0; row < currencyModel->rowCount(); ++row)
        if (currencyModel->data(currencyModel->index(row, 0), KtCurrencies::TypeRole).toUInt() == quint32(type))
            return row;
    return -1;
}

bool WalletConnect2::currencyEnabled(KtInfo::WalletTypeE type) const
{
    currencyInfoS info;
    // The order matters: info is read only after currencyRecord has succeeded. The row check
    // additionally demands an exact type match in the model.
    return currencyModel && currencyModel->currencyRecord(type, &info) && info.isEnabled && currencyRow(type) >= 0;
}

QStringList WalletConnect2::walletsOfType(KtInfo::WalletTypeE type) const
{
    return walletModel ? walletModel->walletAddresses(type) : QStringList();
}

int WalletConnect2::walletTypeFromChainId(const QString &chainId) const
{
    // A bare namespace such as "eip155" names no chain and is turned away before the lookup.
    if (!chainId.contains(QLatin1Char(':')))
        return -1;
    const auto it = chainWalletTypes.constFind(chainId);
    // A fixed table row alone is not enough: the "solana:" chain id gives -1 as long as the
    // currency model has no row of that type.
    if (it == chainWalletTypes.constEnd() || currencyRow(it.value()) < 0)
        return -1;
    return int(it.value());
}

// Stops at the first namespace that fails. With optional set, unknown chains, methods and events
// are dropped instead of refused, but malformed entries still return an error.
int WalletConnect2::checkNamespaces(const QJsonObject &namespaces, nameSpaceMap &result, bool optional)
{
    nameSpaceMap collected;
    for (auto it = namespaces.constBegin(); it != namespaces.constEnd(); ++it) {
        if (!it.value().isObject())
            return 1005;
        const QString key = it.key();
        const QJsonObject ns = it.value().toObject();
        nameSpaceInfoS info;
        // A key may itself be a chain id, as in "eip155:1", or a plain namespace that lists its
        // chains in "chains". Both routes fill the same wallets map, so a chain named in both
        // places yields one entry. The address lists stay empty here.
        if (key.contains(QLatin1Char(':'))) {
            const int t = walletTypeFromChainId(key);
            if (t != -1)
                info.wallets.insert(KtInfo::WalletTypeE(t), {});
            else if (!optional)
                return 5100;
        }
        for (const QJsonValue &chain : arrayMember(ns, "chains")) {
            if (!chain.isString())
                return 1005;
            const int t = walletTypeFromChainId(chain.toString());
            if (t != -1)
                info.wallets.insert(KtInfo::WalletTypeE(t), {});
            else if (!optional)
                return 5100;
        }
        // Reached with no wallet when the namespace named no chain, or when all its optional
        // chains were unknown.
        if (info.wallets.isEmpty())
            return 5100;
        // Required chains must also be usable now: currency enabled and at least one wallet
        // address. The user is told which currency is at fault through sessionError, while the
        // caller gets only 5100.
        if (!optional) {
            for (auto w = info.wallets.cbegin(); w != info.wallets.cend(); ++w) {
                const QString name = currencyModel ? currencyModel->currencyName(quint32(w.key())) : QString();
                if (!currencyEnabled(w.key())) {
                    emit sessionError(tr("Required currency %1 is not enabled").arg(name));
                    return 5100;
                }
                if (walletsOfType(w.key()).isEmpty()) {
                    emit sessionError(tr("No wallets for required currency %1").arg(name));
                    return 5100;
                }
            }
        }
        // Gives "eip155" for both "eip155:1" and "eip155", because section returns the whole text
        // when there is no separator.
        const QString nsName = key.section(QLatin1Char(':'), 0, 0);
        const QStringList methods = supportedMethods.value(nsName);
        // A method listed twice is appended twice here; addSettleNamespaces removes the repeats.
        for (const QJsonValue &method : arrayMember(ns, "methods")) {
            if (!method.isString())
                return 1001;
            if (methods.contains(method.toString()))
                info.methods.append(method.toString());
            else if (!optional)
                return 5101;
        }
        const QStringList events = supportedEvents.value(nsName);
        for (const QJsonValue &event : arrayMember(ns, "events")) {
            if (!event.isString())
                return 1002;
            if (events.contains(event.toString()))
                info.events.append(event.toString());
            else if (!optional)
                return 5102;
        }
        collected.insert(key, info);
    }
    // Reached only after every namespace has passed, so a failed check leaves the caller's map as
    // it was.
    result = collected;
    return 0;
}

// Merges into what namespaces already holds, so calls with different approved maps can build up
// one settlement object.
void WalletConnect2::addSettleNamespaces(
    const nameSpaceMap &approved, QVariantMap &namespaces, QHash<KtInfo::WalletTypeE, QStringList> &permitted) const
{
    // Keeps the order of first appearance and skips items already present, which prevents repeated
    // accounts, methods or events when entries are merged.
    const auto appendNew = [](QStringList &list, const QStringList &more) {
        for (const QString &item : more)
            if (!list.contains(item))
                list.append(item);
    };
    for (auto it = approved.cbegin(); it != approved.cend(); ++it) {
        // This is a copy, empty for a new key; the changes count only once the entry is inserted
        // again at the end of the loop.
        QVariantMap entry = namespaces.value(it.key()).toMap();
        QStringList accounts = entry.value(QStringLiteral("accounts")).toStringList();
        for (auto w = it->wallets.cbegin(); w != it->wallets.cend(); ++w) {
            permitted.insert(w.key(), w.value());
            QString chainId;
            // The table is keyed by chain id, so finding the id of a wallet type means scanning
            // the values.
            for (auto c = chainWalletTypes.cbegin(); c != chainWalletTypes.cend(); ++c) {
                if (c.value() == w.key()) {
                    chainId = c.key();
                    break;
                }
            }
            // No account can be written without a chain id, for instance when the currency's row
            // has left the model since the proposal.
            if (chainId.isEmpty())
                continue;
            // EVM addresses are expected without their "0x", which is added here: chain "eip155:1"
            // and address "ab12" give "eip155:1:0xab12". For other families the address follows
            // the colon unchanged.
            const QString prefix = chainId + QLatin1Char(':') + (evmFamily(quint32(w.key())) ? QStringLiteral("0x") : QString());
            QStringList own;
            for (const QString &address : w.value())
                own.append(prefix + address);
            appendNew(accounts, own);
        }
        // Written even when the list is empty, so each entry carries "accounts", "methods" and
        // "events".
        entry.insert(QStringLiteral("accounts"), accounts);
        QStringList methods = entry.value(QStringLiteral("methods")).toStringList();
        appendNew(methods, it->methods);
        entry.insert(QStringLiteral("methods"), methods);
        QStringList events = entry.value(QStringLiteral("events")).toStringList();
        appendNew(events, it->events);
        entry.insert(QStringLiteral("events"), events);
        namespaces.insert(it.key(), entry);
    }
}
