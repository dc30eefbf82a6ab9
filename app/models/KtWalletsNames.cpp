// Names and addresses through the naming services: lookups the interface asks for (answered by
// nameResolved and addressResolved) and the reverse lookup of the wallets' own addresses, whose
// names the rows keep in domainNames.

#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "types/WalletTypeTable.h"

namespace {

// Drops only a leading lowercase "0x": "0xAb12" becomes "Ab12", while "Ab12" and "0XAb12" come
// back unchanged.
QString namesWithoutHexPrefix(const QString& address)
{
    return address.startsWith(QLatin1String("0x")) ? address.mid(2) : address;
}

} // namespace

// Keeps the order of the answers, one map with name and provider for each; no answers give an
// empty list, which also serves as "no names" in the rows.
QVariantList KtWallets::domainNameList(const QList<KtLib::resolvedAddressS> &names)
{
    QVariantList list;
    list.reserve(names.size());
    for (const KtLib::resolvedAddressS &n : names)
        list.append(QVariantMap{{QStringLiteral("name"), n.name}, {QStringLiteral("provider"), n.provider}});
    return list;
}

void KtWallets::resolveName(KtInfo::WalletTypeE walletType, const QString &name)
{
    // Without a settings object lookups count as allowed. A refusal is emitted before this call
    // returns and carries the name asked for, so the interface can match it to its question.
    const bool allowed = settings ? settings->addressDomainLookup() : true;
    if (!allowed || !lib) {
        emit nameResolved(KtInfo::EC_COMMAND_NOT_ALLOWED, walletType, name, QString());
        return;
    }
    lib->ResolveName(currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType), {name});
}

void KtWallets::resolveAddress(KtInfo::WalletTypeE walletType, const QString &address)
{
    const bool allowed = settings ? settings->addressDomainLookup() : true;
    // The error type is refused here as well, since no network could be asked about it. The last
    // argument of the lookup is false here and true in requestNames, which separates the
    // interface's questions from the wallets' own.
    if (!allowed || !lib || walletType == KtInfo::WT_err_walletType) {
        emit addressResolved(KtInfo::EC_COMMAND_NOT_ALLOWED, walletType, address, {});
        return;
    }
    lib->ResolveAddress(currencies ? currencies->typeWithAddress(walletType) : KtInfo::walletTypeWithAddressS(walletType),
        {address}, false);
}

void KtWallets::onResolveNameFilled(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
    const QStringList &requested, const QHash<QString, QString> &resolved)
{
    // The answer carries the qualified type that was sent out; it is turned back into the plain
    // wallet type the interface used in its question.
    const KtInfo::WalletTypeE type = currencies ? currencies->findCurrency(walletType) : walletType.walletType;
    const QString name = requested.value(0);
    if (err != KtInfo::EC_NO_ERROR || requested.isEmpty())
        emit nameResolved(err, type, name, QString());
    const auto found = resolved.constFind(name);
    if (found != resolved.cend())
        emit nameResolved(err, type, name, found.value());
    else
        emit nameResolved(KtInfo::EC_REFERENCED_DATA_NOT_FOUND, type, name, QString());
}

// Serves both kinds of lookup. An interface question concerns one address and goes out as
// addressResolved; the wallets' own lookup covers many addresses, emits no such signal and writes
// the names into the rows.
void KtWallets::onResolveAddressFilled(KtInfo::ErrorCodeE err, const KtInfo::walletTypeWithAddressS &walletType,
    const QStringList &requested, const QHash<QString, QList<KtLib::resolvedAddressS>> &resolved, bool ownCall)
{
    const KtInfo::WalletTypeE type = currencies ? currencies->findCurrency(walletType) : walletType.walletType;
    if (!ownCall) {
        const QString address = requested.value(0);
        if (err != KtInfo::EC_NO_ERROR || requested.isEmpty())
            emit addressResolved(err, type, address, {});
        const auto found = resolved.constFind(namesWithoutHexPrefix(address));
        if (found != resolved.cend())
            emit addressResolved(err, type, address, domainNameList(found.value()));
        else
            emit addressResolved(KtInfo::EC_REFERENCED_DATA_NOT_FOUND, type, address, {});
        return;
    }
    if (err != KtInfo::EC_NO_ERROR || resolved.isEmpty()) {
        // Asked again at the next selection of the currency.
        for (const QString &address : requested) {
            // The wallets may have changed since the question, so an address without a row is
            // passed over. Clearing the flag is what lets requestNames pick the wallet again.
            const int row = findAddress(type, address);
            if (row >= 0)
                wallets[row].domainLookupRequested = false;
        }
        return;
    }
    // The services name EVM addresses without their "0x" and in their own letter case: the
    // answer is matched by the address without "0x", ignoring case.
    QHash<QString, QList<KtLib::resolvedAddressS>> byKey;
    for (auto it = resolved.cbegin(); it != resolved.cend(); ++it) {
        // Addresses with an empty list are left out, so they can't overwrite names a row already
        // has.
        if (!it.value().isEmpty())
            byKey.insert(namesWithoutHexPrefix(it.key()).toLower(), it.value());
    }
    // Rows are matched by network rather than by exact type, so a token's row can take the names
    // found for the same address on its parent network.
    const KtInfo::WalletTypeE network = parentType(quint32(type));
    QList<int> listed;
    for (int row = 0; row < wallets.size(); ++row) {
        walletInfo &w = wallets[row];
        if (parentType(quint32(w.walletType)) != network)
            continue;
        for (const QString &address : queryAddresses(w)) {
            const auto found = byKey.constFind(namesWithoutHexPrefix(address).toLower());
            if (found == byKey.cend())
                continue;
            // Rows of the type asked about take the new names in any case; other rows of the
            // network are filled only while they have none, so their own answer is not replaced by
            // a relative's.
            if (w.walletType == type || w.domainNames.isEmpty()) {
                w.domainNames = domainNameList(found.value());
                listed.append(row);
            }
            // A wallet can have several addresses; the first one with names decides, and the rest
            // are not looked at.
            break;
        }
    }
    notifyRowsChanged(listed, {DomainNamesRole});
}

void KtWallets::onSelectedCurrencyChanged(KtInfo::WalletTypeE currency)
{
    nameCurrency = currency;
    requestNames(currency);
}

// Asks for the wallets of the selected currency and of its parent network that were not asked
// about before, with one call for each wallet type.
void KtWallets::requestNames(KtInfo::WalletTypeE currency)
{
    if (currency == KtInfo::WT_err_walletType || !lib)
        return;
    const KtInfo::WalletTypeE network = parentType(quint32(currency));
    QList<KtInfo::WalletTypeE> order;
    QHash<KtInfo::WalletTypeE, QStringList> byType;
    for (walletInfo &w : wallets) {
        if (w.domainLookupRequested || (w.walletType != currency && w.walletType != network))
            continue;
        const QStringList addresses = queryAddresses(w);
        if (addresses.isEmpty())
            continue;
        if (!byType.contains(w.walletType))
            order.append(w.walletType);
        byType[w.walletType] << addresses;
        // Set when the question is prepared, not when it is answered, so selecting the currency
        // again meanwhile doesn't repeat it.
        w.domainLookupRequested = true;
    }
    for (KtInfo::WalletTypeE type : std::as_const(order)) {
        QStringList list = byType.value(type);
        list.removeDuplicates();
        // Removing one empty string is enough, because the duplicates are already gone.
        list.removeOne(QString());
        if (!list.isEmpty())
            lib->ResolveAddress(currencies ? currencies->typeWithAddress(type) : KtInfo::walletTypeWithAddressS(type), list, true);
    }
}
