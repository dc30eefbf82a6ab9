/*
 * Two hash maps of ascending row numbers, one keyed by type and lower-cased address, one by type
 * alone, mirror a list kept elsewhere. Callers report each appended, removed or changed row with
 * the addresses it had, because the index stores no way back from a row to its keys. A lookup
 * returns a copy of one list.
 */
#include "models/WalletAddressIndex.h"

#include <algorithm>

void WalletAddressIndex::clear()
{
    rows_.clear();
    typeRows_.clear();
}

QStringList WalletAddressIndex::keysOf(const QStringList &lookupAddresses)
{
    QStringList keys;
    for (const QString &address : lookupAddresses) {
        if (address.isEmpty())
            continue;
        const QString lower = address.toLower();
        if (!keys.contains(lower))
            keys.append(lower);
    }
    return keys;
}

void WalletAddressIndex::insertSorted(QList<int> &rows, int row)
{
    // The usual append costs no search. Otherwise {2, 5} with 4 becomes {2, 4, 5}, and a row
    // already present is not added twice.
    if (rows.isEmpty() || rows.constLast() < row)
        rows.append(row);
    else if (const auto at = std::lower_bound(rows.begin(), rows.end(), row); at == rows.end() || *at != row)
        rows.insert(at, row);
}

void WalletAddressIndex::dropRow(quint32 type, const QString &key, int row)
{
    const auto it = rows_.find(Key{type, key});
    if (it == rows_.end())
        return;
    it->removeOne(row);
    // Emptied lists are erased, so addresses no row holds leave no keys behind.
    if (it->isEmpty())
        rows_.erase(it);
}

void WalletAddressIndex::append(int row, quint32 type, const QStringList &lookupAddresses)
{
    for (const QString &key : keysOf(lookupAddresses))
        insertSorted(rows_[Key{type, key}], row);
    insertSorted(typeRows_[type], row);
}

void WalletAddressIndex::remove(int row, quint32 type, const QStringList &lookupAddresses)
{
    for (const QString &key : keysOf(lookupAddresses))
        dropRow(type, key, row);
    if (const auto it = typeRows_.find(type); it != typeRows_.end()) {
        it->removeOne(row);
        if (it->isEmpty())
            typeRows_.erase(it);
    }
    // With row 2 removed, {1, 4} becomes {1, 3}. This touches every list, not just those of the
    // removed row.
    const auto shift = [row](QList<int> &rows) {
        for (int &r : rows) {
            if (r > row)
                --r;
        }
    };
    for (auto it = rows_.begin(); it != rows_.end(); ++it)
        shift(*it);
    for (auto it = typeRows_.begin(); it != typeRows_.end(); ++it)
        shift(*it);
}

void WalletAddressIndex::change(int row, quint32 type, const QStringList &oldAddresses, const QStringList &newAddresses)
{
    const QStringList before = keysOf(oldAddresses);
    const QStringList after = keysOf(newAddresses);
    for (const QString &key : before) {
        if (!after.contains(key))
            dropRow(type, key, row);
    }
    for (const QString &key : after) {
        if (!before.contains(key))
            insertSorted(rows_[Key{type, key}], row);
    }
}

QList<int> WalletAddressIndex::rows(quint32 type, const QString &lowerAddress) const
{
    // An unknown key gives an empty list and, unlike operator[], inserts nothing.
    return rows_.value(Key{type, lowerAddress});
}
