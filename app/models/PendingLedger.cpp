#include "models/PendingLedger.h"

#include "types/WalletTypeTable.h"

#include <algorithm>

namespace {

bool sameId(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void PendingLedger::clearRecords()
{
    records.clear();
    signedNotSent.clear();
}

void PendingLedger::setChains(const QList<QStringList> &chains)
{
    chains_ = chains;
    lost_.clear();
}

QStringList PendingLedger::chainOf(const QString &id) const
{
    if (id.isEmpty())
        return {};
    for (const QStringList &chain : chains_) {
        if (chain.contains(id, Qt::CaseInsensitive))
            return chain;
    }
    return {};
}

QStringList PendingLedger::addReplacement(const QString &replaced, const QString &id)
{
    QStringList chain = chainOf(replaced);
    if (!chain.isEmpty())
        chains_.removeOne(chain);
    else
        chain = QStringList{replaced};
    if (!chain.contains(id, Qt::CaseInsensitive))
        chain.append(id);
    chains_.append(chain);
    return chain;
}

QStringList PendingLedger::settleChain(const QStringList &chain, const QString &standing)
{
    chains_.removeAll(chain);
    QStringList others;
    for (const QString &id : chain) {
        if (sameId(id, standing))
            continue;
        others.append(id);
        records.remove(id);
        signedNotSent.remove(id);
        lost_.insert(id.toUpper());
    }
    return others;
}

bool PendingLedger::isLost(const QString &id) const
{
    return lost_.contains(id.toUpper());
}

bool PendingLedger::stands(const QString &id) const
{
    if (isLost(id))
        return false;
    const QStringList chain = chainOf(id);
    return chain.isEmpty() || sameId(chain.last(), id);
}

QStringList PendingLedger::withChainMembers(const QStringList &ids) const
{
    QStringList all;
    auto add = [&all](const QString &id) {
        if (!id.isEmpty() && !all.contains(id, Qt::CaseInsensitive))
            all.append(id);
    };
    for (const QString &id : ids) {
        add(id);
        for (const QString &member : chainOf(id))
            add(member);
    }
    return all;
}

QString PendingLedger::minedMember(const QStringList &chain, const QHash<QString, KtInfo::TransactionStatusE> &reported)
{
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const auto found = reported.constFind(it->toUpper());
        const auto exact = found != reported.constEnd() ? found : reported.constFind(*it);
        if (exact == reported.constEnd())
            continue;
        if (exact.value() == KtInfo::TS_Finished || exact.value() == KtInfo::TS_Rejected)
            return *it;
    }
    return {};
}

QString PendingLedger::accountKey(quint32 walletType, const QString &networkId, const QString &address)
{
    const KtInfo::BaseTypeE base = baseType(walletType);
    if (base != KtInfo::BT_ethereum && base != KtInfo::BT_ethereumCustom)
        return {};
    QString bare = address.toLower();
    if (bare.startsWith(QLatin1String("0x")))
        bare.remove(0, 2);
    if (bare.isEmpty())
        return {};
    const quint32 network = quint32(networkRowType(quint32(parentType(walletType))));
    const QString id = base == KtInfo::BT_ethereumCustom ? networkId.toLower() : QString();
    return QString::number(network, 16) + QLatin1Char('/') + id + QLatin1Char(':') + bare;
}

bool PendingLedger::waits(const StoredTransaction &record)
{
    return record.status == KtInfo::TS_Pending && record.nonce >= 0 && !record.replaced;
}

qint64 PendingLedger::nonceFloor(const QString &account, const AccountOf &accountOf) const
{
    if (account.isEmpty() || !accountOf)
        return -1;
    qint64 highest = -1;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (waits(it.value()) && !isLost(it.key()) && accountOf(it.value()) == account)
            highest = std::max(highest, it->nonce);
    }
    return highest < 0 ? -1 : highest + 1;
}

QStringList PendingLedger::waitingAtNonce(const QString &account, qint64 nonce, const QString &mined, const AccountOf &accountOf) const
{
    QStringList found;
    if (account.isEmpty() || nonce < 0 || !accountOf)
        return found;
    const QStringList minedChain = chainOf(mined);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (sameId(it.key(), mined) || minedChain.contains(it.key(), Qt::CaseInsensitive))
            continue;
        if (waits(it.value()) && it->nonce == nonce && !isLost(it.key()) && accountOf(it.value()) == account)
            found.append(it.key());
    }
    found.sort();
    return found;
}
