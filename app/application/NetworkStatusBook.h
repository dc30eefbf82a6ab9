#pragma once
// The network events of the last minute and what the header and the currency list show of
// them: the overall status, the first error of each failed wallet type, and the events per
// wallet type. Events age out only when a new one arrives. Time comes from a clock that tests
// replace. An event costs the work of its own wallet type and of the events leaving, never a
// walk over the whole window (a backend down with hundreds of currencies sends thousands a
// minute).

#include "models/KtCurrencies.h"
#include "types/KtInfo.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QVariantList>

#include <functional>

// Per wallet type, the (status, error code) pairs of its events in the window, oldest first;
// an empty list for a type whose events have all left it.
using NetworkOutcomes = KtCurrencies::NetworkOutcomes;

class NetworkStatusBook
{
public:
    using Clock = std::function<QDateTime()>;
    static constexpr qint64 windowSeconds = 60;

    explicit NetworkStatusBook(Clock clock = &QDateTime::currentDateTime);
    void setClock(Clock clock) { clock_ = std::move(clock); }

    struct Result
    {
        bool statusChanged = false;
        bool failedChanged = false;
        NetworkOutcomes outcomes;
        // The wallet types whose events changed with this one, in ascending order.
        QList<KtInfo::WalletTypeE> changed;
    };
    // Takes one event (wallet type -1: no particular type).
    Result add(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, const QString &description,
        KtInfo::WalletTypeE walletType);

    KtInfo::NetworkStatusE status() const { return status_; }
    // [{"walletType", "errorCode"}] in ascending order of wallet type.
    QVariantList failedCurrencies() const;

private:
    struct Event
    {
        KtInfo::NetworkStatusE status;
        KtInfo::ErrorCodeE errorCode;
        QString description;
        KtInfo::WalletTypeE walletType;
        QDateTime stamp;
    };

    // The failed map's entry of a type from its events in the window.
    bool refreshFailed(KtInfo::WalletTypeE walletType);

    Clock clock_;
    mutable QRecursiveMutex lock_;
    QList<Event> history_;
    qsizetype first_ = 0; // history_[first_] is the oldest event in the window
    int ok_ = 0;
    int failures_ = 0;
    NetworkOutcomes outcomes_; // types of no event left are taken out after the event that empties them
    QMap<KtInfo::WalletTypeE, KtInfo::ErrorCodeE> failed_;
    KtInfo::NetworkStatusE status_ = KtInfo::NS_OK;
};
