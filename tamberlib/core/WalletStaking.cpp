// Staking information from the backend, and the removal of a user's provider.

#include "core/Wallet.h"

#include "core/AddressList.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {

WebServiceHalvern* BackendOf(const Providers& providers)
{
    return dynamic_cast<WebServiceHalvern*>(providers.BackendService());
}

} // namespace

uint16_t Wallet::StakePoolInfo(
    walletTypeE type, const char* poolId, WebServiceHalvern::StakePoolReplyFunction done)
{
    WebServiceHalvern* backend = BackendOf(*this);
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return backend->StakePoolInfo(type, poolId ? poolId : "", std::move(done));
}

uint16_t Wallet::DrepInfo(walletTypeE type, const char* drepId, WebServiceHalvern::DrepReplyFunction done)
{
    WebServiceHalvern* backend = BackendOf(*this);
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return backend->DrepInfo(type, drepId ? drepId : "", std::move(done));
}

uint16_t Wallet::WalletStakingInfo(
    walletTypeE type, const char* addresses, WebServiceHalvern::WalletStakingReplyFunction done)
{
    if (!addresses || !*addresses)
        return EC_WRONG_PARAMETER_VALUE;
    WebServiceHalvern* backend = BackendOf(*this);
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return backend->WalletStakingInfo(type, SplitAddressList(addresses), std::move(done));
}

uint16_t Wallet::RemoveProvider(walletTypeE type)
{
    return Providers::RemoveProvider(type);
}

} // namespace tamber
