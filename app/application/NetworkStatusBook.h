#pragma once
// The network events of the last minute and what the header and the currency list show of
// them: the overall status, the first error of each failed wallet type, and the events per
// wallet type. Events leave when a new one arrives, and by a timer at their age: the timer is
// armed only for the moment the oldest event leaves, and what it takes out reaches the listener.
// Time comes from a monotonic clock, which tests replace, and the timer follows it: the wall clock
// set back or forward (by hand, or by the time service) changes nothing. An event costs the work
// of its own wallet type and of the events leaving, never a walk over the whole window (a
// backend down with hundreds of currencies sends thousands a minute). The overall status and the
// failed types count only the types of a scope when one is given (a view-only copy's networks):
// events of other types stay in the window and in the per-type events, and events of no
// particular type always count.
//
// Only a request that got no answer blames the connection: a failure whose status word says an
// answer came (an error page, a refusal, a reply that does not read) changes nothing here. A good
// answer ends the failures before it of its own wallet type (of no particular type: of none), so
// that a network is shown well again at its first good answer, not a minute later.

#include "models/KtCurrencies.h"
#include "types/KtInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <functional>
#include <optional>

// Per wallet type, the (status, error code) pairs of its events in the window, oldest first;
// an empty list for a type whose events have all left it.
using NetworkOutcomes = KtCurrencies::NetworkOutcomes;

class NetworkStatusBook {
public:
    // Milliseconds on a clock that never goes back (from any start).
    using Clock = std::function<qint64()>;
    static constexpr qint64 windowSeconds = 60;
    // The system's monotonic clock, the book's unless a test gives another.
    static qint64 monotonicMs();
    // Whether a failure with this status word means that no answer came (no connection, no reply
    // in time, no answer that could be trusted, a service that keeps refusing us for our rate).
    static bool noAnswer(KtInfo::ErrorCodeE errorCode);

    struct Result {
        bool statusChanged = false;
        bool failedChanged = false;
        NetworkOutcomes outcomes;
        // The wallet types whose events changed with this one, in ascending order.
        QList<KtInfo::WalletTypeE> changed;
    };
    // Told what the timer changed, on the book's thread, outside the book's lock.
    using Listener = std::function<void(const Result&)>;

    explicit NetworkStatusBook(Clock clock = &monotonicMs);
    NetworkStatusBook(const NetworkStatusBook&) = delete;
    NetworkStatusBook& operator=(const NetworkStatusBook&) = delete;

    // speed: how many of the clock's milliseconds pass in one real millisecond, so that the timer
    // keeps to a test's clock that runs fast. The timer is armed again on the new clock.
    void setClock(Clock clock, double speed = 1.0);
    // Without a listener no timer runs: events then leave only as new ones arrive.
    void setListener(Listener listener);

    // Takes one event (wallet type -1: no particular type).
    Result add(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode, const QString& description,
        KtInfo::WalletTypeE walletType);

    // Whether a wallet type's events count for the overall status and the failed types; none: every
    // type's do. The events in the window are counted again with it.
    using Scope = std::function<bool(KtInfo::WalletTypeE)>;
    Result setScope(Scope scope);

    KtInfo::NetworkStatusE status() const { return status_; }
    // [{"walletType", "errorCode"}] in ascending order of wallet type.
    QVariantList failedCurrencies() const;
    // The first moment of the book's clock at which the oldest event is out of the window; none
    // while the window is empty.
    std::optional<qint64> nextLeave() const;

private:
    struct Event {
        KtInfo::NetworkStatusE status;
        KtInfo::ErrorCodeE errorCode;
        QString description;
        KtInfo::WalletTypeE walletType;
        qint64 stamp;
        // A failure still counted: no good answer of its type came after it.
        bool live = true;
    };

    // Under the lock: takes out the events older than the window at now, noting their types in
    // result and the types left without events in emptied; whether any left.
    bool leave(qint64 now, Result& result, QList<KtInfo::WalletTypeE>& emptied);
    // Under the lock: the failed map, the outcomes and the overall status after a change.
    void conclude(Result& result, const QList<KtInfo::WalletTypeE>& emptied);
    // The failed map's entry of a type from its events in the window.
    bool refreshFailed(KtInfo::WalletTypeE walletType);
    // Under the lock: whether the scope counts the events of the type.
    bool inScope(KtInfo::WalletTypeE walletType) const;
    // Under the lock: the failures before a good answer of the type no longer count.
    void endFailures(KtInfo::WalletTypeE walletType, Result& result);
    // Under the lock: the overall status from the counts, noted in result when it changed.
    void concludeStatus(Result& result);
    // Under the lock: the timer for the oldest event's leave (again when restart, else only when
    // it is not running).
    void arm(bool restart);
    void onTimer();

    Clock clock_;
    double speed_ = 1.0;
    Listener listener_;
    Scope scope_;
    QTimer timer_;
    mutable QRecursiveMutex lock_;
    QList<Event> history_;
    qsizetype first_ = 0; // history_[first_] is the oldest event in the window
    qint64 dropped_ = 0; // events taken off the front of history_: history_[i] is event dropped_ + i
    // Per wallet type, the numbers of its failures in the window that still count, oldest first.
    QMap<KtInfo::WalletTypeE, QList<qint64>> liveFailures_;
    int ok_ = 0;
    int failures_ = 0;
    NetworkOutcomes outcomes_; // types of no event left are taken out after the event that empties them
    QMap<KtInfo::WalletTypeE, KtInfo::ErrorCodeE> failed_;
    KtInfo::NetworkStatusE status_ = KtInfo::NS_OK;
};
