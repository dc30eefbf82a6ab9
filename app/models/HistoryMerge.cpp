/*
 * Matches incoming transaction rows with shown ones through a key index, and builds or rewrites
 * the rows that stand for a transaction. mergeRow looks up a row's key in a RowMergeIndex, then
 * either changes the matching rows in place or puts the new row in the work's queue, leaving the
 * list's length and order alone so that the index stays usable. Changes travel through take, which
 * reports a real difference, and note, which records the role and the row for the caller to
 * announce. expandRow and updateChainRows use neither the index nor the work, so they can be
 * called on their own.
 */
#include "models/HistoryMerge.h"

#include "models/KtTransactions.h"
#include "types/AddressRules.h"
#include "types/WalletTypeTable.h"

namespace {

using R = KtTransactions;

// Only the last entry is compared, which is enough within one mergeRow call. Two new rows of one
// key that both change a role can still list the same positions twice, as in 3, 5, 3, 5.
void note(mergeWorkS &work, int role, int row)
{
    QList<int> &rows = work.changedRoles[role];
    if (rows.isEmpty() || rows.last() != row)
        rows.append(row);
}

template<typename T>
bool take(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void appendOnce(QStringList &list, const QString &value)
{
    if (!list.contains(value))
        list.append(value);
}

// The magnitude of a stored signed amount as a valid 64-bit amount (INT64_MIN included).
KtAmount magnitude(qint64 value)
{
    // The subtraction is done on unsigned values, where it wraps by definition: for -5 it is 0 -
    // (2^64 - 5) = 5. Negating INT64_MIN as a signed number would overflow.
    const quint64 m = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    return KtAmount(std::uint64_t(m));
}

} // namespace

// Covers the same four fields as the key's operator==. A field added to one must go into the
// other, or equal keys could hash apart and a shown row would be queued again.
size_t qHash(const mergeKeyS &key, size_t seed)
{
    return qHashMulti(seed, key.walletType, key.direction, key.type, key.hash);
}

mergeKeyS mergeKeyOf(const transactionRowS &row)
{
    // Masking drops the bits above the low seven, so types 0x85 and 0x05 both give 5 and meet in
    // one key.
    return {quint32(row.walletType), quint8(row.transactionDirection), quint8(quint32(row.transactionType) & 0x7F), row.hash};
}

RowMergeIndex::RowMergeIndex(const QList<transactionRowS> &rows)
{
    positions.reserve(rows.size());
    // Positions are plain row numbers, so removing, inserting or reordering rows makes the index
    // stale.
    for (int i = 0; i < rows.size(); ++i)
        positions[mergeKeyOf(rows.at(i))].append(i);
}

bool isNftMovingRow(const transactionRowS &row, bool withVelas)
{
    const quint32 type = quint32(row.walletType);
    if (baseType(type) == KtInfo::BT_cardano)
        return !row.tokenAddress.isEmpty();
    if (baseType(type) != KtInfo::BT_ethereum && baseType(type) != KtInfo::BT_ethereumCustom)
        return false;
    if (row.transactionType != KtInfo::TT_TransferFunction)
        return false;
    // The mask clears bit 30 before the comparison, so parent types 0xC0000 and 0x400C0000 are
    // both left out.
    if (!withVelas && (quint32(parentType(type)) & ~0x40000000u) == 0xC0000)
        return false;
    return row.function == qint32(KtInfo::ETHC_SafeTransferFrom) || row.function == qint32(KtInfo::ETHC_TransferFrom)
        || isTransferNftContract(row.contract);
}

QString mergeRow(QList<transactionRowS> &rows, const RowMergeIndex &index, const transactionRowS &newRow, mergeWorkS &work,
                 const mergeHooksS &hooks)
{
    const mergeKeyS key = mergeKeyOf(newRow);
    // The first row queued for a key wins; a later one with the same key is dropped, not merged
    // into it.
    if (work.queuedKeys.contains(key))
        return {};
    if (hooks.stands && !hooks.stands(newRow.hash))
        return {}; // a chain is shown as one transaction
    const QList<int> found = index.find(newRow);
    // A key the list does not show is queued with no status change to report, hence the empty
    // result. NFT owners are collected here with Velas included, unlike on a status change below.
    if (found.isEmpty()) {
        work.queued.append(newRow);
        work.queuedKeys.insert(key);
        if (isNftMovingRow(newRow, true))
            appendOnce(work.nftAddresses, newRow.ownerAddress);
        return {};
    }
    QString refresh;
    for (int i : found) {
        transactionRowS &r = rows[i];
        if (take(r.confirmations, newRow.confirmations))
            note(work, R::ConfirmationsRole, i);
        if (take(r.status, newRow.status)) {
            note(work, R::StatusRole, i);
            refresh = newRow.ownerAddress;
            if (isNftMovingRow(newRow, false))
                appendOnce(work.nftAddresses, newRow.ownerAddress);
            // Runs on a change to any status but pending. The hooks get r with its confirmations
            // and status already new, but with its type, fee and the later fields still old, which
            // is why the type is tested on newRow.
            if (newRow.status != KtInfo::TS_Pending) {
                if (hooks.leftPending)
                    hooks.leftPending(r);
                if (newRow.transactionType == KtInfo::TT_TransferOut && hooks.transferOutToOwnWallet && hooks.transferOutToOwnWallet(r))
                    appendOnce(work.transferOutDestinations, r.to);
            }
        }
        // The key matched, so the types can differ only above the low seven bits. Taking the new
        // one leaves the row's key, and with it the index, valid.
        if (take(r.transactionType, newRow.transactionType))
            note(work, R::TransactionTypeRole, i);
        if (take(r.exchangeStatus, newRow.exchangeStatus))
            note(work, R::ExchangeInfoRole, i);
        if (take(r.canSpeedup, newRow.canSpeedup))
            note(work, R::CanSpeedupRole, i);
        if (take(r.replaced, newRow.replaced))
            note(work, R::ExtraInfoRole, i);
        if (take(r.description, newRow.description))
            note(work, R::DescriptionRole, i);
        if (take(r.tag, newRow.tag))
            note(work, R::TagRole, i);
        // The total fee and its fiat value are shown through roles of their own, so they are noted
        // with the fee.
        if (take(r.fee, newRow.fee)) {
            note(work, R::FeeRole, i);
            note(work, R::TotalFeeRole, i);
            note(work, R::TotalFeeFiatRole, i);
        }
    }
    return refresh;
}

QList<transactionRowS> expandRow(const transactionRowS &row, const StoredTransaction *record, quint64 secondAmount,
                                 const std::function<QString(const QString &)> &xrpReceiver)
{
    QList<transactionRowS> result{row};
    const KtInfo::BaseTypeE base = baseType(quint32(row.walletType));
    const bool transferOrExchange = row.transactionType == KtInfo::TT_Transfer || row.transactionType == KtInfo::TT_Exchange;
    // EOS resource transactions become one row per action, and this branch returns before the
    // own-wallet copy further down.
    if (base == KtInfo::BT_eos && !transferOrExchange) {
        result.last().transactionDirection = KtInfo::TD_Network;
        transactionRowS network = row;
        network.transactionDirection = KtInfo::TD_Network;
        auto action = [&](KtInfo::TransactionTypeE type, const KtAmount &amount) {
            transactionRowS r = network;
            r.transactionType = type;
            r.amount = amount;
            result.append(r);
        };
        if (record) {
            if (row.transactionType == KtInfo::TT_CreateAccount) {
                // A new account keeps its own row and gains one RAM row, in bytes when the record
                // has them, and a net stake row even when the amounts are zero.
                if (record->ramBytesValue != 0)
                    action(KtInfo::TT_BuyRamBytes, magnitude(record->ramBytesValue));
                else
                    action(KtInfo::TT_BuyRam, magnitude(record->ramValue));
                action(KtInfo::TT_NetStake, magnitude(record->netStake));
            } else {
                // The generic row gives way to one row per non-zero value, with the sign choosing
                // the type: ramBytesValue -4096 becomes TT_SellRam with amount 4096. If the record
                // holds only zeros the result is empty, so callers can't count on a first row.
                result.removeFirst();
                if (record->ramBytesValue != 0)
                    action(record->ramBytesValue > 0 ? KtInfo::TT_BuyRamBytes : KtInfo::TT_SellRam, magnitude(record->ramBytesValue));
                if (record->ramValue != 0)
                    action(KtInfo::TT_BuyRam, magnitude(record->ramValue));
                if (record->netStake != 0)
                    action(record->netStake > 0 ? KtInfo::TT_NetStake : KtInfo::TT_NetUnstake, magnitude(record->netStake));
                if (record->cpuStake != 0)
                    action(record->cpuStake > 0 ? KtInfo::TT_CpuStake : KtInfo::TT_CpuUnstake, magnitude(record->cpuStake));
            }
            if (record->amount.value != uint256_t()) {
                transactionRowS transfer = network;
                transfer.transactionDirection = KtInfo::TD_Sent;
                transfer.transactionType = KtInfo::TT_Transfer;
                transfer.amount = record->amount;
                result.append(transfer);
            }
        } else if (secondAmount != 0 && (row.transactionType == KtInfo::TT_NetStake || row.transactionType == KtInfo::TT_NetUnstake)) {
            // A zero net amount means only CPU was staked or unstaked, so the net row is dropped
            // and the CPU row stands alone.
            if (result.last().amount.value == uint256_t())
                result.removeLast();
            action(row.transactionType == KtInfo::TT_NetStake ? KtInfo::TT_CpuStake : KtInfo::TT_CpuUnstake, KtAmount(std::uint64_t(secondAmount)));
        }
        return result;
    }
    if ((base == KtInfo::BT_cardano && !transferOrExchange) || row.transactionType == KtInfo::TT_Approve
        || row.transactionType == KtInfo::TT_TransferOut || row.transactionType == KtInfo::TT_Unknown) {
        result.last().transactionDirection = KtInfo::TD_Network;
        return result;
    }
    if (!row.ownAddresses.isEmpty() && row.transactionDirection == KtInfo::TD_Sent) {
        // A transfer between two of the device's wallets: the receiving wallet's row too.
        transactionRowS received = row;
        received.transactionDirection = KtInfo::TD_Received;
        // One second later than the sent row, so that the two rows of one hash differ in time.
        received.time = row.time.addSecs(1);
        received.canSpeedup = false;
        received.ownerAddress = base == KtInfo::BT_ripple && xrpReceiver ? xrpReceiver(row.to) : row.to;
        result.append(received);
    }
    return result;
}

// A changed hash also changes the row's merge key, so a RowMergeIndex built before this call no
// longer finds the row.
bool updateChainRows(QList<transactionRowS> &list, const QStringList &hashes, const transactionRowS &newest,
                     QList<QPair<int, QList<int>>> *changes)
{
    bool any = false;
    for (int i = 0; i < list.size(); ++i) {
        transactionRowS &r = list[i];
        if (!hashes.contains(r.hash))
            continue;
        QList<int> roles;
        // The fee and the fee price both touch the total fee roles; the check keeps each role once
        // per row.
        auto role = [&roles](int id) {
            if (!roles.contains(id))
                roles.append(id);
        };
        // Read before allHashes is replaced below. Going from one id to two flips the speed-up
        // flag, while going from two to three changes only the id list.
        const bool wasSpeedup = r.allHashes.size() > 1;
        if (take(r.hash, newest.hash))
            role(R::HashRole);
        if (take(r.amount, newest.amount)) {
            role(R::AmountRole);
            role(R::AmountFiatRole);
        }
        if (take(r.fee, newest.fee)) {
            role(R::FeeRole);
            role(R::TotalFeeRole);
            role(R::TotalFeeFiatRole);
        }
        if (take(r.feePrice, newest.feePrice)) {
            role(R::FeePriceRole);
            role(R::FeePriceFiatRole);
            role(R::TotalFeeRole);
            role(R::TotalFeeFiatRole);
        }
        const bool hashesDiffer = take(r.allHashes, newest.allHashes);
        if (wasSpeedup != (r.allHashes.size() > 1))
            role(R::IsSpeedupRole);
        if (hashesDiffer)
            role(R::AllHashesRole);
        // A matching row that already holds the newest values is not reported, so repeating the
        // call returns false.
        if (!roles.isEmpty()) {
            any = true;
            if (changes)
                changes->append({i, roles});
        }
    }
    return any;
}
