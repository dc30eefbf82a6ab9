#pragma once
// Puts history records into the composition root's transaction list the way its own answers do,
// from JSON-like tables a Quick Test writes. QML reaches it as the context property `txFeeder`
// (installTransactionFeeder):
//
// Both take the list model (KtTransactions) first.
//   exchanges(model, records)  the exchange service's answer: each map has status, fromType, toType (wallet
//                       types), amountFrom, amountTo, payin, payout, fromAddress, toAddress,
//                       exchangeTxId, kycAddress (texts), and optionally toTypeFull (the target's
//                       full type text, in place of toType), exchangeId ("partner" unless given) and
//                       offerType (1, fixed, unless given); gives how many
//                       exchange records the list keeps (those of the device's wallets), -1 on failure
//   fill(model, rows)        history rows: walletType, direction, type, from, to, fee, feePrice, amount
//                       (decimal text, any size), time (seconds), hash (kept in the history's case), status,
//                       canSpeedup, memo, description, confirmations, sizeBytes, contract, tokenAddress,
//                       delegation (flags), delegatedTo, delegatedRepresentativeId, registrationAddress, tag,
//                       inputs (a Bitcoin-family transaction's: maps of txid, index, amount (decimal
//                       text) and kind, the spent output's address type), allHashes (a speed-up
//                       chain's ids, the row's own alone unless given);
//                       a transfer whose hash is an exchange's pay-in is linked to it (and so becomes an
//                       exchange row); the list stops following the wallet selection, which would
//                       replace the rows fed
//   clear(model)         every history row gone, as when the list is refilled; false for another model
//   settle(model, chain, standing)  the speed-up chain (its ids) settled on its member standing, as
//                       a status answer or the history that finds it mined does; false for another
//                       model or a standing id outside the chain

#include <QObject>
#include <QStringList>
#include <QVariantList>

class QQmlEngine;
class KtTransactions;

namespace ktest {

class TransactionFeeder : public QObject {
    Q_OBJECT

public:
    explicit TransactionFeeder(QObject* parent);

    Q_INVOKABLE int exchanges(QObject* model, const QVariantList& records);
    Q_INVOKABLE int fill(QObject* model, const QVariantList& rows);
    Q_INVOKABLE bool clear(QObject* model);
    Q_INVOKABLE bool settle(QObject* model, const QStringList& chain, const QString& standing);
};

void installTransactionFeeder(QQmlEngine* engine);

} // namespace ktest
