// The wallet popups' tests: the composition root over the scripted device
// (application/UnlockedTesting.h), with a funded Bitcoin wallet (every Bitcoin address holds
// 0.001 BTC, confirmed; every other wallet is empty), and the password store on a Secret Service of
// the test's own: a private session bus with gnome-keyring-daemon for each test file, stopped with
// the file's engine.

#include "application/UnlockedTesting.h"
#include "support/PrivateKeyring.h"
#include "support/QuickRoot.h"

#include <QQmlEngine>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The backend first: the bus starts the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PrivateKeyringSession keyringSession;

constexpr uint64_t kBitcoinSatoshis = 100000;

// Answers later, on a thread of its own, as the library's web client does.
uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (walletType == KtInfo::WT_bitCoin && contract.empty()) {
            reply.simple.balance = kBitcoinSatoshis;
            reply.simple.available = kBitcoinSatoshis;
        }
        balances.emplace(address, reply);
    }
    std::thread([done = std::move(done), balances = std::move(balances)] {
        done(KtInfo::EC_NO_ERROR, balances);
    }).detach();
    return KtInfo::EC_NO_ERROR;
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    // The store of one test file: it stops, by its pid, when the file's engine goes.
    auto daemon = std::make_shared<ktest::KeyringDaemon>("keyring-wallet-popups");
    if (!daemon->ready)
        qFatal("gnome-keyring-daemon did not start");
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = walletBalance;
    ktest::installUnlockedRoot(engine, api);
    // After the composition root, which goes first.
    QObject::connect(engine, &QObject::destroyed, [daemon]() mutable { daemon.reset(); });
}
