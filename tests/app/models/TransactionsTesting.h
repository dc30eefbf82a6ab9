#pragma once
// What the transaction list's tests share: the bridge with the library's history, meta-history and
// status calls recorded (a history call can be held in flight until the test lets it go), a
// selection model with the wallet list's roles behind a filter, as the address-list screen selects
// the wallets of one currency, and rows as the history answers make them.

#include "bridge/KtLib.h"
#include "models/KtTransactions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <memory>

namespace txtest {

constexpr KtInfo::WalletTypeE kBitcoin = KtInfo::WalletTypeE(0);
constexpr KtInfo::WalletTypeE kEthereum = KtInfo::WalletTypeE(0x1000000);
constexpr KtInfo::WalletTypeE kCryptoOrg = KtInfo::WalletTypeE(0x140000);
constexpr KtInfo::WalletTypeE kCardano = KtInfo::WalletTypeE(0xE0000);

// The library calls the tests look at, in the order they came.
struct Recorder {
    QMutex mutex;
    QStringList history; // "type:addresses"
    QStringList meta; // "currency:addresses"
    QStringList status; // "type:ids"
    uint16_t statusReply = 0x9000; // what the status calls answer
    std::atomic<bool> holdNextHistory{false};
    std::atomic<bool> holding{false}; // a history call waits for release
    QSemaphore held, release;

    // Holds no further history call and lets a held one go: a test that failed while one was
    // held would otherwise leave the bridge's worker inside the library, and the bridge then ends
    // the process as a success.
    void releaseHeld()
    {
        holdNextHistory = false;
        if (holding.load() && release.available() == 0)
            release.release();
        QDeadlineTimer deadline(20000);
        while (holding.load() && !deadline.hasExpired())
            QTest::qSleep(1);
        // Nothing left over for the next test's hold.
        release.tryAcquire(release.available());
        held.tryAcquire(held.available());
    }
    void clear()
    {
        QMutexLocker lock(&mutex);
        history.clear();
        meta.clear();
        status.clear();
        statusReply = 0x9000;
    }
    QStringList historyCalls()
    {
        QMutexLocker lock(&mutex);
        return history;
    }
    QStringList metaCalls()
    {
        QMutexLocker lock(&mutex);
        return meta;
    }
    QStringList statusCalls()
    {
        QMutexLocker lock(&mutex);
        return status;
    }
};

inline Recorder &recorder()
{
    static Recorder r;
    return r;
}

inline void noFinish() {}

// Makes the device current in the bridge and waits until its announcement has reached the
// receivers on this thread; a device already current is announced once more at once.
inline bool makeCurrent(KtLib& lib, uchar device)
{
    if (lib.currentDevice() == device) {
        emit lib.currentDeviceChanged(device);
        return true;
    }
    QSignalSpy announced(&lib, &KtLib::currentDeviceChanged);
    lib.setCurrentDevice(device);
    if (!QTest::qWaitFor([&] { return !announced.isEmpty(); }, 20000))
        return false;
    // The receivers connected before the spy have their deliveries queued ahead of it.
    QCoreApplication::processEvents();
    return true;
}

inline uint16_t recordHistory(uint32_t walletType, const char *addresses, std::vector<transactionDataS> *, const char *, std::string *source)
{
    Recorder &r = recorder();
    {
        QMutexLocker lock(&r.mutex);
        r.history.append(QStringLiteral("%1:%2").arg(walletType, 0, 16).arg(QString::fromLatin1(addresses)));
    }
    if (r.holdNextHistory.exchange(false)) {
        r.holding = true;
        r.held.release();
        r.release.acquire();
        r.holding = false;
    }
    *source = "fixture";
    return 0x9000;
}

inline uint16_t recordMeta(const std::string &currency, const std::vector<std::string> &addresses, void *,
                           std::function<void(uint16_t, const std::vector<metaTransactionDetailS> &)>)
{
    QStringList list;
    for (const std::string &a : addresses)
        list.append(QString::fromStdString(a));
    QMutexLocker lock(&recorder().mutex);
    recorder().meta.append(QString::fromStdString(currency) + QLatin1Char(':') + list.join(QLatin1Char(',')));
    return 0x6F00; // refused: answered at once with the status
}

inline uint16_t recordStatus(uint32_t walletType, const char *ids, uint8_t *statuses, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        statuses[i] = 0;
    QMutexLocker lock(&recorder().mutex);
    recorder().status.append(QStringLiteral("%1:%2").arg(walletType, 0, 16).arg(QString::fromLatin1(ids)));
    return recorder().statusReply;
}

inline TlApi recordingApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.Transactions = recordHistory;
    api.MetaTransactions = recordMeta;
    api.TransactionStatus = recordStatus;
    return api;
}

// The bridge over the recording calls; it tells how many receivers its history answers have.
class RecordingLib : public KtLib {
public:
    RecordingLib()
        : KtLib(recordingApi())
    {
    }
    int historyReceivers()
    {
        return receivers(SIGNAL(transactionsFilled(KtInfo::ErrorCodeE, KtInfo::walletTypeWithAddressS, QStringList, QList<transactionDataS>, QString)));
    }
};

struct Wallet {
    KtInfo::WalletTypeE type;
    QString address;
    QStringList forms; // the address forms asked for; the address alone when empty
};

// The wallet list's rows (type 257, address 260, address forms 273) and, over them, the filter the
// screens select: rows whose "hidden" role (262) is not set.
struct Selection {
    Selection()
    {
        proxy.setSourceModel(&wallets);
        proxy.setFilterRole(262);
        proxy.setFilterFixedString(QStringLiteral("false"));
    }
    void add(const Wallet &w, bool hidden = false)
    {
        auto *item = new QStandardItem;
        item->setData(int(w.type), 257);
        item->setData(w.address, 260);
        item->setData(hidden ? QStringLiteral("true") : QStringLiteral("false"), 262);
        item->setData(w.forms.isEmpty() ? QStringList{w.address} : w.forms, 273);
        wallets.appendRow(item);
    }
    void removeAt(int row) { wallets.removeRow(row); }
    // Two resets of the filter, as a list read again gives: first without rows, then with them.
    void reset()
    {
        proxy.setSourceModel(nullptr);
        proxy.setSourceModel(&wallets);
    }
    QStandardItemModel wallets;
    QSortFilterProxyModel proxy;
};

inline transactionRowS row(KtInfo::WalletTypeE type, const QString &hash, KtInfo::TransactionDirectionE direction, const QString &from,
                           const QString &to)
{
    transactionRowS r;
    r.walletType = type;
    r.hash = hash;
    r.allHashes = {hash};
    r.transactionDirection = direction;
    r.transactionType = KtInfo::TT_Transfer;
    r.from = from;
    r.to = to;
    r.status = KtInfo::TS_Finished;
    return r;
}

} // namespace txtest
