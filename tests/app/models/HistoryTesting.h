#pragma once
// What the tests of the history merge, the exchange records and the unspent-output requests share:
// library history records built in a line, a wallet list standing in for the device's wallets (the
// lookups, address forms and extra balances the transaction list reads, with the notifications of
// a real one), and the balance and NFT refreshes the list asks for.

#include "TransactionsTesting.h"

#include "models/KtWallets.h"

#include <tuple>

namespace histtest {

inline transactionIoS io(const char *address, std::uint64_t amount, const char *detail = "", const char *note = "")
{
    transactionIoS e;
    e.address = address;
    e.amount = uint256_t(amount);
    e.detail = detail;
    e.note = note;
    return e;
}

// A record of the history: pending in the mempool unless said otherwise.
inline transactionDataS record(const char *hash, std::vector<transactionIoS> inputs, std::vector<transactionIoS> outputs,
                               std::uint64_t confirmations = 0, std::uint8_t status = 2)
{
    transactionDataS r;
    r.hash = hash;
    r.inputs = std::move(inputs);
    r.outputs = std::move(outputs);
    r.confirmations = confirmations;
    r.status = status;
    r.nonce = 7;
    r.time = 1700000000;
    r.feeUnits = 200;
    r.feeUnitPrice = 1;
    return r;
}

class StandInWallets : public KtWallets {
public:
    struct Row {
        KtInfo::WalletTypeE type;
        QString address;
        QStringList forms; // the address alone when empty
        QVariantMap extra = {};
    };

    StandInWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    void add(Row r)
    {
        if (r.forms.isEmpty())
            r.forms = QStringList{r.address};
        beginInsertRows(QModelIndex(), int(list.size()), int(list.size()));
        list.append(r);
        endInsertRows();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(list.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= list.size())
            return {};
        const Row &r = list.at(index.row());
        switch (role) {
        case WalletTypeRole:
            return int(r.type);
        case DisplayNameRole:
        case PublicAddressRole:
            return r.address;
        case QueryAddressesRole:
        case AddressListRole:
            return r.forms;
        case ExtraBalancesRole:
            return r.extra;
        default:
            return {};
        }
    }
    int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const override
    {
        for (int i = 0; i < list.size(); ++i) {
            const Row &r = list.at(i);
            if (r.type == walletType && (r.address.compare(address, Qt::CaseInsensitive) == 0 || r.forms.contains(address, Qt::CaseInsensitive)))
                return i;
        }
        return -1;
    }
    void setExtraBalance(int row, const QString &key, const QVariant &value) override
    {
        if (row < 0 || row >= list.size() || list[row].extra.value(key) == value)
            return;
        list[row].extra.insert(key, value);
        emit dataChanged(index(row, 0), index(row, 0), {ExtraBalancesRole});
    }

    QList<Row> list;
};

// The refreshes the list asked for: (mode, wallet type, addresses).
struct Refreshes {
    QList<std::tuple<int, quint32, QStringList>> calls;
    KtTransactions::RefreshHandler handler()
    {
        return [this](int mode, KtInfo::WalletTypeE type, const QStringList &addresses, bool) { calls.append({mode, quint32(type), addresses}); };
    }
    QStringList balancesOf(quint32 type) const
    {
        QStringList found;
        for (const auto &[mode, t, addresses] : calls) {
            if (mode != 2 && t == type)
                found.append(addresses);
        }
        return found;
    }
    QStringList nftsOf(quint32 type) const
    {
        QStringList found;
        for (const auto &[mode, t, addresses] : calls) {
            if (mode == 2 && t == type)
                found.append(addresses);
        }
        return found;
    }
};

} // namespace histtest
