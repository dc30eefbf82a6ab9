// The data view's wallet actions in the root window over the scripted device
// (application/UnlockedTesting.h): every Bitcoin address holds 0.001 BTC, the Ethereum wallet holds
// 0.005 ETH only while the test asks for it (so a token's parent can be funded or empty), and
// renames reach a device that keeps the last name it was given and refuses the name "refused" as a
// user who says no. QML reaches that device as the context property `actionsDevice`.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace {

const ktest::LoopbackBackend loopbackBackend;

std::atomic<bool> ethereumFunded{ false };

// The device's side of a rename: the last name taken, and the user's confirmation, which the test
// gives (answer) while the device holds renames.
struct Renames {
    std::mutex lock;
    std::condition_variable answered;
    std::string last;
    std::string wallet;
    bool hold = false;
    int answers = 0;
};

Renames& renames()
{
    static Renames store;
    return store;
}

constexpr uint64_t kEthereumWei = 5000000000000000ULL;

uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (walletType != uint32_t(KtInfo::WT_ethereum) || !contract.empty() || !done)
        return ktest::fundedBitcoinBalance(walletType, addresses, contract, std::move(done));
    // Every address alike, answered later on a thread of its own.
    balanceReply reply{};
    if (ethereumFunded) {
        reply.big.balance[0] = kEthereumWei;
        reply.big.available[0] = kEthereumWei;
    }
    std::thread([done = std::move(done), addresses, reply] {
        std::unordered_map<std::string, balanceReply> balances;
        for (const std::string& address : addresses)
            balances.emplace(address, reply);
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

uint16_t setWalletUserData(
    uint8_t device, uint32_t, const char* wallet, const uint8_t* userData, uint16_t length, const char*)
{
    if (device != ktest::interfacelibrary::kDevice || !wallet || (!userData && length > 0))
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const std::string name(reinterpret_cast<const char*>(userData), length);
    std::unique_lock l(renames().lock);
    if (renames().hold) {
        // On the library's worker, as the device waits for the user.
        const bool confirmed
            = renames().answered.wait_for(l, std::chrono::seconds(120), [] { return renames().answers > 0; });
        if (!confirmed)
            return KtInfo::EC_USER_CANCELLED_AUTH;
        --renames().answers;
    }
    if (name == "refused")
        return KtInfo::EC_USER_CANCELLED_AUTH;
    renames().last = name;
    renames().wallet = wallet;
    return KtInfo::EC_NO_ERROR;
}

class ActionsDevice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void fundEthereum(bool funded) { ethereumFunded = funded; }

    // While held, a rename waits until the test answers it as the user on the device.
    Q_INVOKABLE void holdRenames(bool hold)
    {
        std::lock_guard l(renames().lock);
        renames().hold = hold;
        renames().answers = 0;
    }

    Q_INVOKABLE void answer()
    {
        {
            std::lock_guard l(renames().lock);
            ++renames().answers;
        }
        renames().answered.notify_all();
    }

    // The last name the device took, and the wallet it took it for.
    Q_INVOKABLE QString lastName() const
    {
        std::lock_guard l(renames().lock);
        return QString::fromStdString(renames().last);
    }

    Q_INVOKABLE QString lastRenamedWallet() const
    {
        std::lock_guard l(renames().lock);
        return QString::fromStdString(renames().wallet);
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = walletBalance;
    api.SetWalletUserData = setWalletUserData;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("actionsDevice"), new ActionsDevice(engine));
}

#include "QuickSetupRoot.moc"
