#pragma once
// The address index of the wallet list: (wallet type, lower-cased lookup address) -> the rows that
// hold the address, in row order, and wallet type -> its rows. The wallet list keeps it in step with
// every change of its rows, so that a lookup costs one hash probe instead of a walk over all rows.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class WalletAddressIndex {
public:
    void clear();
    // A row appended at the end of the list (row equals the old row count).
    void append(int row, quint32 type, const QStringList &lookupAddresses);
    // The row leaves the list; the rows after it move up by one.
    void remove(int row, quint32 type, const QStringList &lookupAddresses);
    // The lookup addresses of a row changed (its type stays).
    void change(int row, quint32 type, const QStringList &oldAddresses, const QStringList &newAddresses);

    // The rows of the type that hold the address (given lower-cased), in row order.
    QList<int> rows(quint32 type, const QString &lowerAddress) const;
    // The rows of the type, in row order.
    QList<int> rowsOfType(quint32 type) const { return typeRows_.value(type); }

    // The distinct, non-empty, lower-cased forms of a row's lookup addresses.
    static QStringList keysOf(const QStringList &lookupAddresses);

private:
    struct Key {
        quint32 type;
        QString address;
        friend bool operator==(const Key &a, const Key &b) { return a.type == b.type && a.address == b.address; }
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.type, key.address); }
    };
    static void insertSorted(QList<int> &rows, int row);
    void dropRow(quint32 type, const QString &key, int row);

    QHash<Key, QList<int>> rows_;
    QHash<quint32, QList<int>> typeRows_;
};
