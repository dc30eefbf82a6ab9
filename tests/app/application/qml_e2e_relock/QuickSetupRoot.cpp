// The balances across locks in the root window: the composition root's real singletons over the
// real library in a profile of its own, one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded) and the HTTPS fixture server as the maker's backend, reached as
// `backend` (support/QuickBackend.h). QML reaches the emulator as `emulator` and reads a wallet's
// amounts through `amounts`; the inactivity lock's minute is shortened to `inactivityMinuteMs`:
//
//   full(wallets, type, address)   the full amount of the wallet row of that type and address as a
//                                  decimal number, "empty" while it has none, "partial" for a sum
//                                  that misses a part, "none" without such a row
//   fiat(currencies, type)         the fiat value of the currency row of that type in the same
//                                  way (in thousandths of the fiat), "none" without such a row

#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "types/KtAmount.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

class WalletAmounts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString full(QObject* model, int type, const QString& address) const
    {
        auto* wallets = qobject_cast<KtWallets*>(model);
        const int row = wallets ? wallets->findAddress(KtInfo::WalletTypeE(type), address) : -1;
        if (row < 0)
            return QStringLiteral("none");
        return text(wallets->data(wallets->index(row, 0), KtWallets::kFullAmountRole).value<KtAmount>());
    }
    Q_INVOKABLE QString fiat(QObject* model, int type) const
    {
        auto* currencies = qobject_cast<KtCurrencies*>(model);
        const int row = currencies ? currencies->indexOfType(KtInfo::WalletTypeE(type)) : -1;
        if (row < 0)
            return QStringLiteral("none");
        return text(
            currencies->data(currencies->index(row, 0), KtCurrencies::FiatFullAmountRole).value<KtAmount>());
    }

private:
    static QString text(const KtAmount& amount)
    {
        if (amount.isEmpty())
            return QStringLiteral("empty");
        if (amount.isPartial())
            return QStringLiteral("partial");
        return QString::number(amount.low64());
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // A current firmware, so that no update notice comes up at the unlock.
    auto emulator = ktest::runSharedEmulator(QStringLiteral("relock"), QStringLiteral("version 3.3.0"));
    ktest::installQuickRoot(engine);
    // The inactivity lock's minute, as `inactivityMinuteMs`.
    constexpr int minute = 2000;
    KtApplication::setMinuteLength(minute);
    engine->rootContext()->setContextProperty(QStringLiteral("inactivityMinuteMs"), minute);
    ktest::installQuickEmulator(engine, emulator);
    ktest::installQuickBackend(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("amounts"), new WalletAmounts(engine));
}

#include "QuickSetupRoot.moc"
