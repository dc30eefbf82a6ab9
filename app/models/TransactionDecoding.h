#pragma once
// The history record of the library turned into one row of the transaction list: direction from
// the wallet's own addresses, counterparty and amount, fees, times and ids, the row status, whether
// the transaction may be sped up, and the chain details (Cardano staking markers and native tokens,
// EVM contract calls, EOS resource actions, BNB Beacon Chain transfers out).
//
// Pure functions of their arguments: what they need of the model (the speed-up chains, the selected
// wallets, the confirmation setting) comes in a context, so the decoding runs in tables and under
// the fuzzer as it runs in the model.

#include "bridge/KtLib.h"
#include "models/TransactionRecords.h"

#include <QStringList>

#include <functional>

struct decodingContextS {
    // The first speed-up chain holding the id (compared ignoring case), empty when none.
    std::function<QStringList(const QString &)> replacementChainOf;
    // The wallets whose history is shown (addresses in the case the list compares them).
    QList<walletEntryS> selectedWallets;
    // Confirmations from which a transaction of a counting chain is finished.
    quint64 confirmationsForConfirmed = 4;
};

// The row of one record of the history of walletType, whose own addresses are ownAddresses (in the
// case of KtTransactions::addressCaseForType). The row is not linked to exchange records.
transactionRowS rowFromTransactionData(const transactionDataS &record, KtInfo::WalletTypeE walletType, const QStringList &ownAddresses,
                                       const decodingContextS &context);

// The row type of an EVM call: approve, transfer out, the two transfer-from calls (NFTs), an
// undecoded call; everything else is a transfer.
KtInfo::TransactionTypeE transactionTypeOfCall(qint32 function);

// The Cardano row type of the staking tasks: a DRep delegation over a deregistration over a
// delegation over a registration; a withdrawal alone is a transfer.
KtInfo::TransactionTypeE cardanoTransactionTypeOf(qint32 delegation);

// Whether the row may be replaced by a faster transaction: Bitcoin family or EVM, neither Bitcoin
// Cash nor Dash, unconfirmed, a known nonce on EVM, pending, and not a transfer out.
bool speedupEligible(const transactionRowS &row);

// The row status from the library's status code: in a block counts by confirmations where the chain
// counts them, in the mempool is pending, rejected and unknown codes are rejected, 0 and 4 unknown.
KtInfo::TransactionStatusE statusOfLibraryCode(quint8 status, const transactionRowS &row, quint64 confirmationsForConfirmed);

// Pending while the row has fewer confirmations than wanted on a chain that counts them (the
// Bitcoin family, EVM chains, Polkadot); finished otherwise.
KtInfo::TransactionStatusE confirmationStatusFor(const transactionRowS &row, quint64 confirmationsForConfirmed);

// An amount of a backend record: decimal, or hexadecimal after "0x". Anything else, and a value
// above 256 bits, is an invalid amount (state 1) of zero, never a wrapped value.
KtAmount amountOfRecordText(const QString &text);
