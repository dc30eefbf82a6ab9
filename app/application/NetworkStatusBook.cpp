#include "application/NetworkStatusBook.h"

#include <QMutexLocker>
#include <QVariantMap>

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
    QMap<KtInfo::WalletTypeE, KtInfo::ErrorCodeE> failed;
    int ok = 0;
    int failures = 0;
    {
        QMutexLocker locker(&lock_);
        while (!history_.isEmpty() && history_.first().stamp < limit) {
            result.outcomes.insert(history_.first().walletType, {});
            history_.removeFirst();
        }
        // Stamps are in arrival order; a clock set back keeps the order of arrival.
        history_.append({ status, errorCode, description, walletType, now });
        for (const Event &event : std::as_const(history_)) {
            if (event.status == KtInfo::NS_OK)
                ++ok;
            else
                ++failures;
            if (event.walletType == KtInfo::WT_err_walletType)
                continue;
            if (event.status != KtInfo::NS_OK && !failed.contains(event.walletType))
                failed.insert(event.walletType, event.errorCode);
            result.outcomes[event.walletType].append({ event.status, event.errorCode });
        }
    }
    // A type whose events all left the window arrives with an empty list; -1 never does.
    result.outcomes.remove(KtInfo::WT_err_walletType);

    const KtInfo::NetworkStatusE overall
        = failures > ok ? KtInfo::NS_Failed : (failures > 0 ? KtInfo::NS_Limited : KtInfo::NS_OK);
    if (overall != status_) {
        status_ = overall;
        result.statusChanged = true;
    }
    QMutexLocker locker(&lock_);
    if (failed != failed_) {
        failed_ = std::move(failed);
        result.failedChanged = true;
    }
    return result;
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
