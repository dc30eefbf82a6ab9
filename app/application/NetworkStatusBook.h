#pragma once
// The network events of the last minute and what the header and the currency list show of
// them: the overall status, the first error of each failed wallet type, and the events per
// wallet type. Events age out only when a new one arrives. Time comes from a clock that tests
// replace.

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

    Clock clock_;
    mutable QRecursiveMutex lock_;
    QList<Event> history_;
    QMap<KtInfo::WalletTypeE, KtInfo::ErrorCodeE> failed_;
    KtInfo::NetworkStatusE status_ = KtInfo::NS_OK;
};
