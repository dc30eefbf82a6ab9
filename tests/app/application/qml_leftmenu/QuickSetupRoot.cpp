// Each test file runs the root window over the scripted device (application/UnlockedTesting.h), in
// a profile of its own. The balance, history and event requests are counted (ktMenu.calls(name));
// the balances are the scripted library's, answered at once, so that no failed balance of an
// explorer this machine cannot reach is retried, and counted, while a test looks; history and
// events go to the real library. ktMenu.advanceNetworkClock(KtApplication, seconds) moves the
// network status book's clock on, so the failures of an earlier test age out.

#include "application/KtApplication.h"
#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;

std::atomic<int> balanceCalls{0};
std::atomic<int> historyCalls{0};
std::atomic<int> eventCalls{0};
std::atomic<qint64> clockOffset{0};

uint16_t walletBalance(uint32_t walletType, const std::vector<std::string> &addresses, const std::string &contract,
    tlBalanceDoneF done)
{
    ++balanceCalls;
    return ktest::fundedBitcoinBalance(walletType, addresses, contract, std::move(done));
}

uint16_t transactions(uint32_t walletType, const char *addresses, std::vector<transactionDataS> *out,
    const char *cursor, std::string *nextCursor)
{
    ++historyCalls;
    return ::tl_Transactions(walletType, addresses, out, cursor, nextCursor);
}

uint16_t fetchEvents(const std::string &application,
    std::function<void(uint16_t status, const signedEventListT &events)> reply)
{
    ++eventCalls;
    return ::tl_FetchEvents(application, std::move(reply));
}

class MenuProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE int calls(const QString &name) const
    {
        if (name == QLatin1String("balance"))
            return balanceCalls.load();
        if (name == QLatin1String("history"))
            return historyCalls.load();
        if (name == QLatin1String("events"))
            return eventCalls.load();
        return -1;
    }

    Q_INVOKABLE bool advanceNetworkClock(QObject *application, int seconds) const
    {
        auto *app = qobject_cast<KtApplication *>(application);
        if (!app)
            return false;
        clockOffset += seconds;
        app->setNetworkClock([] { return NetworkStatusBook::monotonicMs() + clockOffset.load() * 1000; });
        return true;
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = walletBalance;
    api.Transactions = transactions;
    api.FetchEvents = fetchEvents;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("ktMenu"), new MenuProbe(engine));
}

#include "QuickSetupRoot.moc"
