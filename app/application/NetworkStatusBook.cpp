#include "application/NetworkStatusBook.h"

#include <QMutexLocker>
#include <QVariantMap>

#include <algorithm>

NetworkStatusBook::NetworkStatusBook(Clock clock)
    : clock_(std::move(clock))
{
}

NetworkStatusBook::Result NetworkStatusBook::add(KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE errorCode,
    const QString &description, KtInfo::WalletTypeE walletType)
{
    const QDateTime now = clock_();
    const QDateTime limit = now.addSecs(-windowSeconds);
    Result result;
    QMutexLocker locker(&lock_);
    QList<KtInfo::WalletTypeE> emptied;
    const auto noteChanged = [&result](KtInfo::WalletTypeE type) {
        const auto at = std::lower_bound(result.changed.begin(), result.changed.end(), type);
        if (at == result.changed.end() || *at != type)
            result.changed.insert(at, type);
    };
    while (first_ < history_.size() && history_.at(first_).stamp < limit) {
        const Event &old = history_.at(first_++);
        --(old.status == KtInfo::NS_OK ? ok_ : failures_);
        if (old.walletType == KtInfo::WT_err_walletType)
            continue;
        // Events leave in arrival order, so the type's oldest is this one.
        auto list = outcomes_.find(old.walletType);
        if (list != outcomes_.end() && !list->isEmpty())
            list->removeFirst();
        if (list != outcomes_.end() && list->isEmpty())
            emptied.append(old.walletType);
        noteChanged(old.walletType);
    }
    // The spent front is dropped once it outweighs the window, so that removal stays cheap.
    if (first_ > 0 && first_ >= history_.size() - first_) {
        history_.remove(0, first_);
        first_ = 0;
    }
    // Stamps are in arrival order; a clock set back keeps the order of arrival.
    history_.append({ status, errorCode, description, walletType, now });
    ++(status == KtInfo::NS_OK ? ok_ : failures_);
    if (walletType != KtInfo::WT_err_walletType) {
        outcomes_[walletType].append({ status, errorCode });
        noteChanged(walletType);
    }

    for (const KtInfo::WalletTypeE type : std::as_const(result.changed))
        if (refreshFailed(type))
            result.failedChanged = true;
    // A type whose events all left the window arrives once with an empty list; -1 never does.
    result.outcomes = outcomes_;
    for (const KtInfo::WalletTypeE type : std::as_const(emptied)) {
        const auto list = outcomes_.constFind(type);
        if (list != outcomes_.cend() && list->isEmpty())
            outcomes_.remove(type);
    }

    const KtInfo::NetworkStatusE overall
        = failures_ > ok_ ? KtInfo::NS_Failed : (failures_ > 0 ? KtInfo::NS_Limited : KtInfo::NS_OK);
    if (overall != status_) {
        status_ = overall;
        result.statusChanged = true;
    }
    return result;
}

bool NetworkStatusBook::refreshFailed(KtInfo::WalletTypeE walletType)
{
    const QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>> events = outcomes_.value(walletType);
    for (const auto &event : events) {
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
