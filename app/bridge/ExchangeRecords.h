#pragma once
// The exchange transactions created in this run, keyed by their 64-bit exchange transaction id:
// what the device needs to sign the deposit that pays the partner. CreateExchangeTransaction is
// the only writer; generation and signing read a record, sending removes it once the backend was
// told that the deposit left, and a record older than five minutes is dropped when the next
// exchange is created. Every access holds the cache's mutex.

#include "types/KtInfo.h"
#include "types/Uint256Metatype.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <functional>

struct exchangeRecordS {
    QDateTime created;
    int sigType = KtInfo::EST_unknown; // ExchangeSigTypeE
    QByteArray payload; // the partner's signed payload block, 512 bytes
    int destType = KtInfo::WT_err_walletType; // wallet type of the currency the partner pays out
    uint256_t destMultiplier = 1; // its smallest units per coin
    QStringList decoded; // the decoded payload's ";;" parts, empty when it did not decode
};

class ExchangeRecordCache
{
public:
    using Clock = std::function<QDateTime()>;
    using Records = QHash<quint64, exchangeRecordS>;

    // The clock gives "now" for creation times and pruning; tests move it.
    void setClock(Clock clock)
    {
        QMutexLocker lock(&mutex_);
        clock_ = std::move(clock);
    }

    // Copies the record of id into *record; false (and *record untouched) when there is none.
    bool find(quint64 id, exchangeRecordS* record) const
    {
        QMutexLocker lock(&mutex_);
        auto it = records_.constFind(id);
        if (it == records_.constEnd())
            return false;
        *record = *it;
        return true;
    }

    void remove(quint64 id)
    {
        QMutexLocker lock(&mutex_);
        records_.remove(id);
    }

    // Runs body with the records and the current time while the mutex is held, for a writer that
    // must prune, decode and store as one step.
    void update(const std::function<void(Records& records, const QDateTime& now)>& body)
    {
        QMutexLocker lock(&mutex_);
        body(records_, clock_ ? clock_() : QDateTime::currentDateTimeUtc());
    }

    int size() const
    {
        QMutexLocker lock(&mutex_);
        return int(records_.size());
    }

private:
    mutable QMutex mutex_;
    Records records_;
    Clock clock_;
};
