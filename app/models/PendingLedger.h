#pragma once
// The program's own transactions of the current device, in one place: the records of what it
// signed and sent (and of history rows the user annotated), the replacement chains of its
// speed-ups, and the rules that follow from them:
//
// - nonces: a new EVM send takes at least the nonce after the highest one that the account's own
//   sends still waiting hold (a service may count mined transactions only, and a second send that
//   signs a waiting one's nonce replaces that payment); only a speed-up takes a waiting nonce;
// - chains: a speed-up chain (the original and each replacement, oldest first) is one payment, of
//   which at most one member is mined. While none is, the newest stands for the chain; once the
//   network has mined one, that one does, and the others are gone for good (lost);
// - status rounds ask about every member of an open chain, not its newest alone;
// - a waiting send whose nonce another mined transaction of the account took, outside its chain,
//   was replaced: it paid nothing;
// - the course of a signed transaction (see SendCourse), one table of what each outcome makes of
//   its record (courseTable): signed but never broadcast, or refused by the network in words,
//   leaves no row and holds no nonce; a broadcast without an answer shows at once, holds its
//   nonce and is asked about until the network knows it (it is then sent as any) or has not known
//   it for long enough (then not sent); a send the network has not known for long enough, the
//   backend's word aside, is not sent either, and the nonce it held is a gap: the next send takes
//   it, and the account's sends behind it wait for it.
//
// Plain data and pure rules, no locking: the transaction model holds it under its cache mutex and
// does the storing (KtTransactionsPending.cpp).

#include "models/TransactionRecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class PendingLedger {
public:
    // The records by normalised id.
    QHash<QString, StoredTransaction> records;

    // Empties the records (no device is current); the chains stay until the next device's are read.
    void clearRecords();

    // ---- the course of a signed transaction ----
    // The network's answer to a broadcast: it took the transaction, refused it in words, or no
    // answer came (no connection, a timeout, a cut answer).
    enum class Answer { Taken, Refused, None };
    static Answer answerOf(KtInfo::ErrorCodeE err);
    // What a record of the course is to the rest of the program.
    struct Course {
        bool rowShown;    // the list shows it
        bool holdsNonce;  // counted for the next send's nonce while it is pending
        bool statusAsked; // asked about in every status round while it is pending
        bool stored;      // kept over restarts
    };
    static Course courseTable(SendCourse course);
    // The device signed the transaction: its record, not yet handed to the network.
    void addSigned(const QString &id, StoredTransaction record);
    // The record is handed to the network: true when a signed one was.
    bool startBroadcast(const QString &id);
    // The network's answer to the broadcast: the record's course after it (the record leaves when
    // it is no row's); a test-only broadcast is never sent.
    SendCourse answerBroadcast(const QString &id, Answer answer);
    // Whether the record waits for its broadcast (signed, or handed to the network unanswered yet).
    bool awaitsBroadcast(const QString &id) const;
    // The status a status round gives a record that the network reported: status as the model
    // judged it (a send the network does not know becomes rejected once it has not known it for
    // long enough). The network knowing it makes an unanswered broadcast sent; one it did not know
    // for long enough is not sent. The record's course after it.
    SendCourse takeStatus(const QString &id, KtInfo::TransactionStatusE reported, KtInfo::TransactionStatusE status);

    // ---- replacement chains ----
    const QList<QStringList> &chains() const { return chains_; }
    // The chains as the device's settings hold them (the lost ids of the former device go).
    void setChains(const QList<QStringList> &chains);
    // The chain holding the id (compared ignoring case); empty when none does.
    QStringList chainOf(const QString &id) const;
    // The id replaces replaced: appended to replaced's chain, or a new chain of the two. The chain.
    QStringList addReplacement(const QString &replaced, const QString &id);
    // The chain is settled with standing as its transaction: the chain ends, and its other
    // members leave the records and the not-sent ids and are lost. Those members.
    QStringList settleChain(const QStringList &chain, const QString &standing);
    // Whether a member of a settled chain lost (the network mined another member): no row shows it.
    bool isLost(const QString &id) const;
    // Whether a row of the id stands for its transaction: not a lost id, and of an open chain only
    // the newest member.
    bool stands(const QString &id) const;

    // ---- status rounds ----
    // The ids with every member of each one's open chain, each once, in the order given.
    QStringList withChainMembers(const QStringList &ids) const;
    // Of a chain, the member the network mined (reported finished, or rejected: mined and failed),
    // the newest such; empty when none was.
    static QString minedMember(const QStringList &chain, const QHash<QString, KtInfo::TransactionStatusE> &reported);

    // ---- nonces ----
    // The account of a record: its EVM network and sender (see accountKey), or empty for a record
    // of another family.
    using AccountOf = std::function<QString(const StoredTransaction &)>;
    // An EVM account as the ledger keys it: the network of the wallet type (a token's is its
    // chain's; user-added networks, which share one type, told apart by their network id) and the
    // address in lower case without "0x"; empty for a type of another family or no address.
    static QString accountKey(quint32 walletType, const QString &networkId, const QString &address);
    // Whether the record is a send of the program's that still waits (pending, with a nonce, handed
    // to the network and not refused by it).
    static bool waits(const StoredTransaction &record);
    // The nonce the account's next send takes at least: the lowest gap behind the account's
    // waiting sends, or else the one after the highest nonce they hold; -1 when none waits.
    qint64 nonceFloor(const QString &account, const AccountOf &accountOf) const;
    // The lowest nonce below the given one that a send of the account held and lost to nothing
    // (not sent: the network never had it) while a waiting send of the account holds a higher
    // one and no send of the account holds it again or was mined at or above it: the waiting
    // sends above it cannot be mined before another transaction takes it. -1 when none is.
    qint64 gapBelow(const QString &account, qint64 nonce, const AccountOf &accountOf) const;
    // The waiting sends of the account that hold the nonce, outside the chain of mined (the id of
    // the transaction the network mined at that nonce), sorted.
    QStringList waitingAtNonce(const QString &account, qint64 nonce, const QString &mined, const AccountOf &accountOf) const;

private:
    QList<QStringList> chains_;
    QSet<QString> lost_; // upper case
};
