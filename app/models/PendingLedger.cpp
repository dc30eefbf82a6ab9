/*
 * Tracks outgoing transactions by id, from signing to the network's verdict, and works out which
 * nonces of an account are taken or free. A record enters through addSigned, passes startBroadcast
 * and answerBroadcast, and only then lets takeStatus change it. Transactions replacing one another
 * form chains, oldest first; once minedMember finds the one that was mined, settleChain drops the
 * rest and remembers them as lost. The nonce methods scan the same records, skip lost ones, and
 * match accounts through a function the caller supplies.
 */
#include "models/PendingLedger.h"

#include "types/WalletTypeTable.h"

#include <algorithm>

namespace {

// Chains and lost ids are compared without regard to letter case, but records are looked up by the
// exact spelling they were inserted with.
bool sameId(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void PendingLedger::clearRecords()
{
    // Chains and lost ids survive this; setChains is what resets them.
    records.clear();
}

PendingLedger::Answer PendingLedger::answerOf(KtInfo::ErrorCodeE err)
{
    if (err == KtInfo::EC_NO_ERROR)
        return Answer::Taken;
    // The library's word for no answer or one it could not read: the request may have reached
    // the network all the same.
    return err == KtInfo::EC_SERVICE_NOT_AVAILABLE ? Answer::None : Answer::Refused;
}

// The values follow the field order of Course, so reordering its fields would change their
// meaning. A Signed record holds no nonce yet, while Sent and Unanswered ones do.
PendingLedger::Course PendingLedger::courseTable(SendCourse course)
{
    switch (course) {
    case SendCourse::Signed:
        return {false, false, false, false};
    case SendCourse::Broadcasting:
        return {false, true, false, false};
    case SendCourse::Sent:
    case SendCourse::Unanswered:
        return {true, true, true, true};
    case SendCourse::NotSent:
        return {true, false, false, true};
    }
    return {false, false, false, false};
}

void PendingLedger::addSigned(const QString &id, StoredTransaction record)
{
    // Overrides any course the caller left in the record, since startBroadcast accepts nothing but
    // Signed.
    record.course = SendCourse::Signed;
    records.insert(id, record);
}

// Succeeds once per signed record: a second call finds Broadcasting and returns false, which keeps
// one transaction from being sent twice.
bool PendingLedger::startBroadcast(const QString &id)
{
    const auto it = records.find(id);
    if (it == records.end() || it->course != SendCourse::Signed)
        return false;
    it->course = SendCourse::Broadcasting;
    return true;
}

SendCourse PendingLedger::answerBroadcast(const QString &id, Answer answer)
{
    const auto it = records.find(id);
    if (it == records.end())
        return SendCourse::NotSent;
    if (answer == Answer::Refused) {
        // A refused transaction used no nonce, so its record goes entirely. One without an answer
        // stays as Unanswered, because it may still be mined.
        records.erase(it);
        return SendCourse::NotSent;
    }
    it->course = answer == Answer::Taken ? SendCourse::Sent : SendCourse::Unanswered;
    return it->course;
}

bool PendingLedger::awaitsBroadcast(const QString &id) const
{
    const auto it = records.constFind(id);
    return it != records.constEnd() && (it->course == SendCourse::Signed || it->course == SendCourse::Broadcasting);
}

// The reported value tells whether the network knows the transaction; status is what gets stored.
// An Unanswered record becomes Sent once it is known. If it is unknown and status is Rejected, it
// becomes NotSent; if unknown with any other status, it keeps its course.
SendCourse PendingLedger::takeStatus(const QString &id, KtInfo::TransactionStatusE reported, KtInfo::TransactionStatusE status)
{
    const auto it = records.find(id);
    if (it == records.end())
        return SendCourse::NotSent;
    // Before the broadcast is answered the network may not know the transaction yet, so a status
    // now would wrongly condemn it.
    if (awaitsBroadcast(id))
        return it->course;
    it->status = status;
    const bool known = reported != KtInfo::TS_NonExistant;
    if (it->course == SendCourse::Unanswered && known)
        it->course = SendCourse::Sent;
    else if ((it->course == SendCourse::Unanswered || it->course == SendCourse::Sent) && !known && status == KtInfo::TS_Rejected)
        it->course = SendCourse::NotSent;
    return it->course;
}

void PendingLedger::setChains(const QList<QStringList> &chains)
{
    chains_ = chains;
    // Lost marks come from settling the earlier chains, so they go with them.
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

// Extends the chain of the replaced transaction or starts one: A replaced by B gives [A, B], and B
// replaced by C then gives [A, B, C]. The newest must stay last, as stands relies on it.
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

// Pass a copy, such as chainOf returns: a reference into chains_ would not survive the removal. If
// standing is not a member, the whole chain is dropped.
QStringList PendingLedger::settleChain(const QStringList &chain, const QString &standing)
{
    chains_.removeAll(chain);
    QStringList others;
    for (const QString &id : chain) {
        if (sameId(id, standing))
            continue;
        others.append(id);
        records.remove(id);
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
    // Must come first: a settled chain is gone from chains_, so a lost id would otherwise look
    // unchained and pass as standing.
    if (isLost(id))
        return false;
    const QStringList chain = chainOf(id);
    return chain.isEmpty() || sameId(chain.last(), id);
}

// Each id is followed by the rest of its chain, without repeats: [B] with the chain [A, B, C]
// gives [B, A, C].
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

// Searches from the newest member back. Rejected counts like Finished here, and the upper-case key
// is tried before the exact spelling.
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

// Returns an empty key for non-Ethereum types, which makes the nonce methods give up early.
// Lowering the case first lets both 0x and 0X be stripped, so 0xAB12 and ab12 give the same key.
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
    return record.status == KtInfo::TS_Pending && record.nonce >= 0 && !record.replaced && courseTable(record.course).holdsNonce;
}

// Gives the next nonce to use, or -1 when nothing waits. With 5, 6 and 8 waiting, the answer is 9;
// if 7 has a NotSent record, it is 7, because 8 cannot be mined before it.
qint64 PendingLedger::nonceFloor(const QString &account, const AccountOf &accountOf) const
{
    if (account.isEmpty() || !accountOf)
        return -1;
    qint64 highest = -1;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (waits(it.value()) && !isLost(it.key()) && accountOf(it.value()) == account)
            highest = std::max(highest, it->nonce);
    }
    if (highest < 0)
        return -1;
    const qint64 gap = gapBelow(account, highest, accountOf);
    return gap >= 0 ? gap : highest + 1;
}

qint64 PendingLedger::gapBelow(const QString &account, qint64 nonce, const AccountOf &accountOf) const
{
    if (account.isEmpty() || nonce <= 0 || !accountOf)
        return -1;
    QList<qint64> released;
    QSet<qint64> held;
    qint64 highestMined = -1;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const StoredTransaction &r = it.value();
        // Negative nonces mean the record has none to compare.
        if (r.nonce < 0 || isLost(it.key()) || accountOf(r) != account)
            continue;
        if (waits(r))
            held.insert(r.nonce);
        else if (r.course == SendCourse::NotSent && !r.replaced)
            released.append(r.nonce);
        else if (r.course == SendCourse::Sent && (r.status == KtInfo::TS_Finished || r.status == KtInfo::TS_Rejected))
            highestMined = std::max(highestMined, r.nonce);
    }
    const qint64 highestHeld = held.isEmpty() ? -1 : *std::max_element(held.cbegin(), held.cend());
    qint64 lowest = -1;
    for (const qint64 k : std::as_const(released)) {
        // A released nonce is worth refilling only if a waiting one above depends on it, nothing
        // else holds it, and no higher nonce was mined. With 3 and 7 released, 4 mined and 8 held,
        // asking below 9 gives 7, since 3 must already be used.
        if (k < nonce && k < highestHeld && k > highestMined && !held.contains(k) && (lowest < 0 || k < lowest))
            lowest = k;
    }
    return lowest;
}

// Finds waiting transactions that lost their nonce to the mined one without being in its chain;
// chain members are left to settleChain.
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
    // Sorting makes the result independent of the container's iteration order.
    found.sort();
    return found;
}
