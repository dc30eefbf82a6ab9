#include "application/NetworkStatusBook.h"

#include <QMutexLocker>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr qint64 kWindowMs = NetworkStatusBook::windowSeconds * 1000;

void noteChanged(QList<KtInfo::WalletTypeE>& changed, KtInfo::WalletTypeE type)
{
    const auto at = std::lower_bound(changed.begin(), changed.end(), type);
    if (at == changed.end() || *at != type)
        changed.insert(at, type);
}

} // namespace

qint64 NetworkStatusBook::monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool NetworkStatusBook::noAnswer(KtInfo::ErrorCodeE errorCode)
{
    switch (errorCode) {
    case KtInfo::EC_SERVICE_NOT_AVAILABLE:
    case KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED:
    case KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED:
    case KtInfo::EC_COMMAND_TIMEOUT:
        return true;
    default:
        return false;
    }
}

NetworkStatusBook::NetworkStatusBook(Clock clock)
    : clock_(std::move(clock))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { onTimer(); });
}

void NetworkStatusBook::setClock(Clock clock, double speed)
{
    QMutexLocker locker(&lock_);
    clock_ = std::move(clock);
    speed_ = speed > 0 ? speed : 1.0;
    arm(true);
}

void NetworkStatusBook::setListener(Listener listener)
{
    QMutexLocker locker(&lock_);
    listener_ = std::move(listener);
    if (!listener_)
        timer_.stop();
    arm(true);
}

NetworkStatusBook::Result NetworkStatusBook::add(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode,
    const QString& description, KtInfo::WalletTypeE walletType)
{
    Result result;
    const bool good = status == KtInfo::NS_OK;
    // An answer that came, however it read, says the connection works: it leaves all as it was.
    if (!good && !noAnswer(errorCode))
        return result;
    QMutexLocker locker(&lock_);
    const qint64 now = clock_();
    QList<KtInfo::WalletTypeE> emptied;
    leave(now, result, emptied);
    if (good)
        endFailures(walletType, result);
    // Stamps are in arrival order; a test's clock set back keeps the order of arrival.
    history_.append({ status, errorCode, description, walletType, now });
    if (!good)
        liveFailures_[walletType].append(dropped_ + history_.size() - 1);
    if (inScope(walletType))
        ++(good ? ok_ : failures_);
    if (walletType != KtInfo::WT_err_walletType) {
        outcomes_[walletType].append({ status, errorCode });
        noteChanged(result.changed, walletType);
    }
    conclude(result, emptied);
    // A running timer is due no later than the oldest event's leave: it arms itself again then.
    arm(false);
    return result;
}

bool NetworkStatusBook::leave(qint64 now, Result& result, QList<KtInfo::WalletTypeE>& emptied)
{
    const qint64 limit = now - kWindowMs;
    const qsizetype before = first_;
    while (first_ < history_.size() && history_.at(first_).stamp < limit) {
        const Event& old = history_.at(first_++);
        const bool good = old.status == KtInfo::NS_OK;
        // An ended failure no longer counts and has left its type's list already.
        const bool counted = good || old.live;
        if (counted && inScope(old.walletType))
            --(good ? ok_ : failures_);
        if (!good && old.live) {
            // Failures leave in arrival order, so the type's oldest live one is this one.
            auto live = liveFailures_.find(old.walletType);
            if (live != liveFailures_.end()) {
                live->removeFirst();
                if (live->isEmpty())
                    liveFailures_.erase(live);
            }
        }
        if (old.walletType == KtInfo::WT_err_walletType || !counted)
            continue;
        // Events leave in arrival order, so the type's oldest is this one.
        auto list = outcomes_.find(old.walletType);
        if (list != outcomes_.end() && !list->isEmpty())
            list->removeFirst();
        if (list != outcomes_.end() && list->isEmpty())
            emptied.append(old.walletType);
        noteChanged(result.changed, old.walletType);
    }
    const bool left = first_ != before;
    // The spent front is dropped once it outweighs the window, so that removal stays cheap.
    if (first_ > 0 && first_ >= history_.size() - first_) {
        history_.remove(0, first_);
        dropped_ += first_;
        first_ = 0;
    }
    return left;
}

void NetworkStatusBook::endFailures(KtInfo::WalletTypeE walletType, Result& result)
{
    const auto live = liveFailures_.find(walletType);
    if (live == liveFailures_.end())
        return;
    const bool counts = inScope(walletType);
    for (const qint64 number : std::as_const(*live)) {
        history_[qsizetype(number - dropped_)].live = false;
        if (counts)
            --failures_;
    }
    liveFailures_.erase(live);
    if (walletType == KtInfo::WT_err_walletType)
        return;
    // The type's list keeps its good answers only: every failure in it came before this answer.
    auto list = outcomes_.find(walletType);
    if (list != outcomes_.end())
        list->removeIf([](const QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>& event) {
            return event.first != KtInfo::NS_OK;
        });
    noteChanged(result.changed, walletType);
}

void NetworkStatusBook::conclude(Result& result, const QList<KtInfo::WalletTypeE>& emptied)
{
    for (const KtInfo::WalletTypeE type : std::as_const(result.changed))
        if (refreshFailed(type))
            result.failedChanged = true;
    // A type whose events all left the window arrives once with an empty list; -1 never does.
    result.outcomes = outcomes_;
    for (const KtInfo::WalletTypeE type : emptied) {
        const auto list = outcomes_.constFind(type);
        if (list != outcomes_.cend() && list->isEmpty())
            outcomes_.remove(type);
    }
    concludeStatus(result);
}

void NetworkStatusBook::concludeStatus(Result& result)
{
    const KtInfo::NetworkStatusE overall
        = failures_ > ok_ ? KtInfo::NS_Failed : (failures_ > 0 ? KtInfo::NS_Limited : KtInfo::NS_OK);
    if (overall != status_) {
        status_ = overall;
        result.statusChanged = true;
    }
}

bool NetworkStatusBook::inScope(KtInfo::WalletTypeE walletType) const
{
    return walletType == KtInfo::WT_err_walletType || !scope_ || scope_(walletType);
}

NetworkStatusBook::Result NetworkStatusBook::setScope(Scope scope)
{
    Result result;
    QMutexLocker locker(&lock_);
    scope_ = std::move(scope);
    // The window as it is: its per-type events do not change, only what counts of them.
    ok_ = 0;
    failures_ = 0;
    for (qsizetype at = first_; at < history_.size(); ++at) {
        const Event& event = history_.at(at);
        if (inScope(event.walletType) && (event.status == KtInfo::NS_OK || event.live))
            ++(event.status == KtInfo::NS_OK ? ok_ : failures_);
    }
    QList<KtInfo::WalletTypeE> types = outcomes_.keys();
    for (auto it = failed_.cbegin(); it != failed_.cend(); ++it)
        if (!outcomes_.contains(it.key()))
            types.append(it.key());
    for (const KtInfo::WalletTypeE type : std::as_const(types))
        if (refreshFailed(type))
            result.failedChanged = true;
    concludeStatus(result);
    result.outcomes = outcomes_;
    return result;
}

void NetworkStatusBook::arm(bool restart)
{
    if (!listener_)
        return;
    if (first_ >= history_.size()) {
        timer_.stop();
        return;
    }
    if (!restart && timer_.isActive())
        return;
    // The oldest event is out once the clock is past its stamp plus the window. After a test's
    // clock set back the stamp may lie ahead: the wait is then a window at most, and measured again.
    const qint64 due = std::clamp<qint64>(history_.at(first_).stamp - clock_() + kWindowMs + 1, 0, kWindowMs + 1);
    timer_.start(int(std::ceil(double(due) / speed_)));
}

void NetworkStatusBook::onTimer()
{
    Result result;
    Listener listener;
    {
        QMutexLocker locker(&lock_);
        QList<KtInfo::WalletTypeE> emptied;
        const bool left = leave(clock_(), result, emptied);
        if (left)
            conclude(result, emptied);
        arm(true);
        if (!left)
            return;
        listener = listener_;
    }
    if (listener)
        listener(result);
}

std::optional<qint64> NetworkStatusBook::nextLeave() const
{
    QMutexLocker locker(&lock_);
    if (first_ >= history_.size())
        return std::nullopt;
    return history_.at(first_).stamp + kWindowMs + 1;
}

bool NetworkStatusBook::refreshFailed(KtInfo::WalletTypeE walletType)
{
    if (!inScope(walletType))
        return failed_.remove(walletType) > 0;
    const QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>> events = outcomes_.value(walletType);
    for (const auto& event : events) {
        if (event.first == KtInfo::NS_OK)
            continue;
        const auto known = failed_.constFind(walletType);
        if (known != failed_.cend() && known.value() == event.second)
            return false;
        failed_.insert(walletType, event.second);
        return true;
    }
    return failed_.remove(walletType) > 0;
}

QVariantList NetworkStatusBook::failedCurrencies() const
{
    QMutexLocker locker(&lock_);
    QVariantList list;
    for (auto it = failed_.cbegin(); it != failed_.cend(); ++it)
        list.append(QVariantMap{ { QStringLiteral("walletType"), int(it.key()) },
            { QStringLiteral("errorCode"), int(it.value()) } });
    return list;
}
