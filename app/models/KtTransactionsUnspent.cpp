// The transaction list following the rest of the program: the unspent outputs a send asks for,
// the history of wallets the selection reports as changed, and custom currencies (tokens) that are
// removed (their rows go, the exchange records naming them lose their type) or added again (the
// records get their type back).

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "types/WalletTypeTable.h"

namespace {

constexpr int kWalletExistsRole = 277;
constexpr quint32 kUnspentCustomTokenBit = 0x20000000;

bool sameFullType(const KtInfo::walletTypeWithAddressS &a, const KtInfo::walletTypeWithAddressS &b)
{
    return a.walletType == b.walletType && a.address.compare(b.address, Qt::CaseInsensitive) == 0
        && a.network.compare(b.network, Qt::CaseInsensitive) == 0;
}

} // namespace

void KtTransactions::fillUnspentTransactions(KtInfo::WalletTypeE walletType, const QString &address, bool includeUnconfirmed)
{
    const KtInfo::BaseTypeE base = baseType(quint32(walletType));
    if (base != KtInfo::BT_bitcoin && base != KtInfo::BT_cardano) {
        emit unspentTransactionsFilled(KtInfo::EC_NO_ERROR, walletType, address, 0, sourceInfo().value(QString::number(quint32(walletType))).toString());
        return;
    }
    QString asked = address;
    // The answer is kept under the wallet's address, as onUnspentTransactionsFilled finds it.
    QString key = address;
    if (wallets) {
        const int w = wallets->findAddress(walletType, address);
        if (w >= 0) {
            const QStringList forms = wallets->data(wallets->index(w, 0), KtWallets::AddressListRole).toStringList();
            // An empty request would fail: a wallet without address forms is asked by its address.
            if (!forms.isEmpty())
                asked = forms.join(QLatin1Char(','));
            key = wallets->data(wallets->index(w, 0), KtWallets::kPublicAddressRole).toString();
        }
    }
    unspentOutputs.insert(address, {});
    // The Bitcoin family's list with the waiting transactions' outputs (a speed-up's) is asked for
    // after the outputs in blocks: only those may join a replacement's inputs. A request of it
    // while one is in flight is answered by that one.
    const bool both = includeUnconfirmed && base == KtInfo::BT_bitcoin;
    const auto inFlight = wholeListAfter.constFind(asked);
    if (both && inFlight != wholeListAfter.constEnd() && inFlight->first == walletType)
        return;
    blockOutputs.remove(key);
    if (both)
        wholeListAfter.insert(asked, { walletType, true });
    else
        wholeListAfter.remove(asked);
    if (lib)
        lib->UnspentTransactions(walletType, asked, includeUnconfirmed && base != KtInfo::BT_bitcoin);
}

void KtTransactions::onWalletBalanceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (!roles.contains(kWalletExistsRole) || !topLeft.isValid())
        return;
    loadWalletHistory(walletEntriesOfRows(topLeft.model(), topLeft.row(), bottomRight.row()), false);
}

void KtTransactions::onCustomCurrencyRemoved(KtInfo::WalletTypeE walletType)
{
    applyCustomCurrencyChange(walletType, KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(-1)), true);
}

void KtTransactions::onCustomCurrencyAdded(KtInfo::walletTypeWithAddressS walletType)
{
    if (walletType.walletType != KtInfo::WT_any_walletType
        && (quint32(walletType.walletType) & kUnspentCustomTokenBit))
        walletType.walletType = KtInfo::WalletTypeE(quint32(walletType.walletType) & ~0xFFFu);
    applyCustomCurrencyChange(KtInfo::WalletTypeE(-1), walletType, false);
}

void KtTransactions::removeRowRuns(const QList<int> &marked)
{
    // Runs of adjacent rows, removed from the last run to the first.
    QMutexLocker lock(&modelMutex);
    for (qsizetype end = marked.size(); end > 0;) {
        qsizetype start = end - 1;
        while (start > 0 && marked.at(start - 1) == marked.at(start) - 1)
            --start;
        const int firstRow = marked.at(start);
        const int lastRow = marked.at(end - 1);
        beginRemoveRows(QModelIndex(), firstRow, lastRow);
        rows.remove(firstRow, lastRow - firstRow + 1);
        endRemoveRows();
        end = start;
    }
}

void KtTransactions::applyCustomCurrencyChange(KtInfo::WalletTypeE type, const KtInfo::walletTypeWithAddressS &added, bool removed)
{
    {
        QMutexLocker lock(&modelMutex);
        // Held further up this thread's calls when it is not free.
        const bool locked = exchangeMutex.tryLock();
        QList<int> gone;
        QMap<int, QList<int>> changes;
        for (int i = 0; i < rows.size(); ++i) {
            const transactionRowS &row = rows.at(i);
            if (removed && row.walletType == type)
                gone.append(i);
            if (row.exchangeIndex < 0 || row.exchangeIndex >= exchangeRecords.size())
                continue;
            ExchangeRecord &r = exchangeRecords[row.exchangeIndex];
            bool matched = false;
            if (removed) {
                // The record keeps naming the token by its full type, by which adding the token
                // again gives the record its type back.
                if (r.fromType == type) {
                    r.fromType = KtInfo::WalletTypeE(-1);
                    matched = true;
                }
                if (r.toType == type) {
                    r.toType = KtInfo::WalletTypeE(-1);
                    matched = true;
                }
            } else {
                const KtInfo::WalletTypeE found = currencies ? currencies->findCurrency(added) : KtInfo::WalletTypeE(-1);
                if (sameFullType(r.fromTypeFull, added)) {
                    r.fromType = found;
                    matched = true;
                }
                if (sameFullType(r.toTypeFull, added)) {
                    r.toType = found;
                    matched = true;
                }
            }
            if (matched)
                changes[ExchangeInfoRole].append(i);
        }
        emitRoleChanges(changes);
        removeRowRuns(gone);
        if (locked)
            exchangeMutex.unlock();
    }
    if (removed) {
        QMutexLocker history(&historyMutex);
        historyCache.erase(std::remove_if(historyCache.begin(), historyCache.end(), [type](const historyCacheEntryS &e) { return e.walletType == type; }),
                           historyCache.end());
    }
}
