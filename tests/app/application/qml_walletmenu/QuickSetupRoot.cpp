// The wallet menu's tests: the root window over the scripted device (application/UnlockedTesting.h),
// whose wallet status is kept per wallet: it takes the hidden bit of the Ethereum wallet and refuses
// every change of the Bitcoin wallet's status, as a device that says no. Every Ethereum address holds
// 0.005 ETH (available as well), so the staking and voting actions have funds to hand on.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace {

const ktest::LoopbackBackend loopbackBackend;

struct StatusStore {
    std::mutex lock;
    std::map<std::string, uint16_t> bits;
};

StatusStore& statusStore()
{
    static StatusStore store;
    return store;
}

uint16_t walletStatus(uint8_t device, uint32_t, const char* wallet, uint16_t* status)
{
    if (device != ktest::interfacelibrary::kDevice || !wallet || !status)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::lock_guard l(statusStore().lock);
    const auto found = statusStore().bits.find(wallet);
    *status = found == statusStore().bits.end() ? 2 : found->second;
    return KtInfo::EC_NO_ERROR;
}

uint16_t setWalletStatus(
    uint8_t device, uint32_t walletType, const char* wallet, uint16_t status, uint16_t mask)
{
    if (device != ktest::interfacelibrary::kDevice || !wallet)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    if (walletType == uint32_t(KtInfo::WT_bitCoin))
        return KtInfo::EC_USER_CANCELLED_AUTH;
    std::lock_guard l(statusStore().lock);
    auto [entry, added] = statusStore().bits.emplace(wallet, uint16_t(2));
    (void)added;
    entry->second = uint16_t((entry->second & ~mask) | (status & mask));
    return KtInfo::EC_NO_ERROR;
}

constexpr uint64_t kEthereumWei = 5000000000000000ULL;

uint16_t walletBalance(uint32_t walletType, const std::vector<std::string>& addresses,
    const std::string& contract, tlBalanceDoneF done)
{
    if (!done)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    std::unordered_map<std::string, balanceReply> balances;
    for (const std::string& address : addresses) {
        balanceReply reply{};
        if (walletType == uint32_t(KtInfo::WT_ethereum) && contract.empty()) {
            reply.big.balance[0] = kEthereumWei;
            reply.big.available[0] = kEthereumWei;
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
    TlApi api = ktest::unlockedApi();
    api.WalletStatus = walletStatus;
    api.SetWalletStatus = setWalletStatus;
    api.WalletBalance = walletBalance;
    ktest::installUnlockedRoot(engine, api);
}
