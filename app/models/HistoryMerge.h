#pragma once
// Joining history rows with the rows the list already shows: a row of the list is the same
// transaction as a new row when the wallet type, the direction, the transaction type in its low 7
// bits (an exchange row is a transfer) and the hash are equal. The list is indexed by that key,
// so that a refresh of n new rows over m shown rows costs n + m lookups instead of n × m
// comparisons; the index is built over the rows as they stand when a merge starts and grows with
// the rows the merge queues.
//
// Also the rows one transaction is shown as (EOS resource actions, network rows, the received
// copy of a transfer between own wallets) and the rewrite of the earlier ids of a finished
// speed-up chain. Pure functions of their arguments, for tables and the fuzzer.

#include "models/TransactionRecords.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>

struct mergeKeyS {
    quint32 walletType = 0;
    quint8 direction = 0;
    quint8 type = 0; // the transaction type's low 7 bits
    QString hash;
    friend bool operator==(const mergeKeyS &a, const mergeKeyS &b)
    {
        return a.walletType == b.walletType && a.direction == b.direction && a.type == b.type && a.hash == b.hash;
    }
};
size_t qHash(const mergeKeyS &key, size_t seed = 0);
mergeKeyS mergeKeyOf(const transactionRowS &row);

// Positions of the rows of a list by merge key, each key's positions in row order.
class RowMergeIndex {
public:
    RowMergeIndex() = default;
    explicit RowMergeIndex(const QList<transactionRowS> &rows);
    QList<int> find(const transactionRowS &row) const { return positions.value(mergeKeyOf(row)); }

private:
    QHash<mergeKeyS, QList<int>> positions;
};

// What one merge collects besides the rows it changes in place.
struct mergeWorkS {
    QList<transactionRowS> queued; // rows new to the list, in the order they came
    QSet<mergeKeyS> queuedKeys;
    QMap<int, QList<int>> changedRoles; // role -> rows of the list
    QStringList nftAddresses;
    QStringList transferOutDestinations;
};

// What the merge asks of the model.
struct mergeHooksS {
    // Whether a row of the id stands for its transaction: of a speed-up chain only the member the
    // network mined or, while none is, the newest (PendingLedger::stands); every row when unset.
    std::function<bool(const QString &)> stands;
    // A shown row's status became something other than pending.
    std::function<void(const transactionRowS &)> leftPending;
    // Whether the destination of a transfer out is an own wallet of the currency's transfer-to type.
    std::function<bool(const transactionRowS &)> transferOutToOwnWallet;
};

// Takes one new row into the list: ignored when queued already or when it does not stand for its
// speed-up chain; otherwise every shown row of its key takes its confirmations, status, type,
// exchange status, speed-up flag, replaced mark, description, tag and fee (the roles that changed
// noted); a row of no
// shown key is queued. The result is the row's ownerAddress when a status changed (its balance is
// to be refreshed), else empty.
QString mergeRow(QList<transactionRowS> &rows, const RowMergeIndex &index, const transactionRowS &newRow, mergeWorkS &work,
                 const mergeHooksS &hooks);

// Whether a row moves an NFT (a Cardano token row; an EVM transfer-from call or a transfer on the
// built-in NFT contract). withVelas false leaves Velas EVM rows out.
bool isNftMovingRow(const transactionRowS &row, bool withVelas);

// The rows one transaction is shown as. record: the stored transaction the row was made from, or
// none; secondAmount: the amount of the entry's second output (EOS CPU stake beside a net stake).
// xrpReceiver gives the receiving wallet's address of an XRP transfer between own wallets.
QList<transactionRowS> expandRow(const transactionRowS &row, const StoredTransaction *record, quint64 secondAmount,
                                 const std::function<QString(const QString &)> &xrpReceiver);

// Rewrites the rows of list whose hash is one of hashes to the newest transaction of the chain
// (hash, amount, fee, fee price, ids). changes, when given, receives per changed row its position
// and the roles that changed. True when a row changed.
bool updateChainRows(QList<transactionRowS> &list, const QStringList &hashes, const transactionRowS &newest,
                     QList<QPair<int, QList<int>>> *changes);
