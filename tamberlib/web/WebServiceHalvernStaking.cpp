// The backend's Cardano staking data: stake pools, delegated representatives and the staking
// state of addresses.

#include "web/WebServiceHalvern.h"

#include "codec/WalletTypeCodes.h"
#include "web/HalvernStakingReplies.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {

// The backend's ticker of the exact type code, or empty.
std::string TickerOf(walletTypeE type)
{
    const auto& tickers = nativeTickerMap();
    const auto found = tickers.find(type);
    return found == tickers.end() ? std::string() : found->second;
}

// Posts a "rates/" staking list request; read turns the reply into the records for done.
template <typename Record, typename Reader, typename Done>
uint16_t PostStakingList(const WebServiceHalvern& backend, walletTypeE type, const char* method,
    const char* idName, const std::string& id, BackendBodyCheck check, Reader read, Done done)
{
    const std::string ticker = TickerOf(type);
    if (ticker.empty())
        return EC_BAD_CURRENCY;
    WebServiceHalvern::requestOptionsS options;
    options.log = false; // the lists are long
    options.check = check;
    return backend.PostAsync(
        backend.BackendUrl(std::string("rates/") + method), StakingRatesBody(ticker, idName, id),
        [type, ticker, read, done = std::move(done)](backendReplyS& reply) {
            std::vector<Record> records;
            const uint16_t status = read(reply, type, ticker, records);
            done(status, records);
        },
        options);
}

} // namespace

uint16_t WebServiceHalvern::StakePoolInfo(
    walletTypeE type, const std::string& poolId, StakePoolReplyFunction done) const
{
    return PostStakingList<stakePoolInfoS>(*this, type, "StakePoolInfo", "poolId", poolId,
        BackendBodyCheck::Array, ReadStakePools, std::move(done));
}

uint16_t WebServiceHalvern::DrepInfo(
    walletTypeE type, const std::string& drepId, DrepReplyFunction done) const
{
    return PostStakingList<dRepInfoS>(
        *this, type, "DrepInfo", "drepId", drepId, BackendBodyCheck::Any, ReadDreps, std::move(done));
}

uint16_t WebServiceHalvern::WalletStakingInfo(
    walletTypeE type, const std::vector<std::string>& addresses, WalletStakingReplyFunction done) const
{
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    if (addresses.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::string url = ChainUrl(type, "getStakingInfo");
    if (url.empty())
        return EC_BAD_CURRENCY;
    return PostAsync(
        url, StakingAddressesBody(addresses), [type, done = std::move(done)](backendReplyS& reply) {
            std::vector<walletStakingInfoS> records;
            const uint16_t status = ReadWalletStaking(reply, type, records);
            done(status, records);
        });
}

} // namespace tamber
