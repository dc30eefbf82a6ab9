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
//   was replaced: it paid nothing.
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
    // The ids of transactions the device signed that are not sent yet: their records wait for the
    // broadcast's answer, and no history answer lists them.
    QSet<QString> signedNotSent;

    // Empties the records and the not-sent ids (no device is current); the chains stay until the
    // next device's are read.
    void clearRecords();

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
    // Whether the record is a send of the program's that still waits (pending, with a nonce).
    static bool waits(const StoredTransaction &record);
    // The nonce after the highest one that the account's waiting sends hold (signed and not sent
    // yet included); -1 when none waits.
    qint64 nonceFloor(const QString &account, const AccountOf &accountOf) const;
    // The waiting sends of the account that hold the nonce, outside the chain of mined (the id of
    // the transaction the network mined at that nonce), sorted.
    QStringList waitingAtNonce(const QString &account, qint64 nonce, const QString &mined, const AccountOf &accountOf) const;

private:
    QList<QStringList> chains_;
    QSet<QString> lost_; // upper case
};
