// The exported token, NFT, naming, staking and provider-removal functions, each in the frame of
// ExportFrame.h.

#include "core/ExportFrame.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT uint16_t tl_TokenSearch(
    const char* query, const tokenSearchFilterS* request, std::vector<tokenSearchResultS>* results)
{
    // The pointers go to the core as they came, so checking them is up to TokenSearch.
    return WithCore([&](Wallet& core) { return core.TokenSearch(query, request, results); });
}

TL_EXPORT uint16_t tl_WalletNftBalance(
    uint32_t walletType, const char* addresses, nftHoldingS* out, uint64_t* count)
{
    return WithCore(
        [&](Wallet& core) { return core.WalletNftBalance(walletTypeE(walletType), addresses, out, count); });
}

TL_EXPORT uint16_t tl_StakePoolInfo(uint32_t walletType, const char* poolId, tlStakePoolDoneF done)
{
    // The status returned here and the one passed to done are separate: an error from the test
    // below comes back directly, and done is not called for it.
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        // done is this function's own copy, taken by value, so moving it on costs the caller
        // nothing; it is not used after this. poolId is passed on without a check here.
        return core.StakePoolInfo(walletTypeE(walletType), poolId, std::move(done));
    });
}

TL_EXPORT uint16_t tl_DrepInfo(uint32_t walletType, const char* drepId, tlDrepDoneF done)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return core.DrepInfo(walletTypeE(walletType), drepId, std::move(done));
    });
}

TL_EXPORT uint16_t tl_WalletStakingInfo(uint32_t walletType, const char* addresses, tlWalletStakingDoneF done)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        // addresses goes on as one string; unlike the exports that use SplitAddressList, nothing
        // is split at this level.
        return core.WalletStakingInfo(walletTypeE(walletType), addresses, std::move(done));
    });
}

TL_EXPORT uint16_t tl_RemoveProvider(uint32_t walletType)
{
    return WithCore([&](Wallet& core) { return core.RemoveProvider(walletTypeE(walletType)); });
}

TL_EXPORT uint16_t tl_TokenDetailsInfo(uint32_t walletType,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& contracts, tlTokenDetailsDoneF done)
{
    // This export and the two below ask the backend directly, not the service selected for a
    // wallet type, so a change made with tl_SelectWebService is not looked up on this path.
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        // contracts is passed by reference and only done is moved, so the caller keeps its list.
        return backend.TokenDetailsInfo(walletTypeE(walletType), contracts, std::move(done));
    });
}

TL_EXPORT uint16_t tl_ResolveName(
    const std::string& crypto, const std::vector<std::string>& names, tlResolveNameDoneF done)
{
    // The currency is named by a string here and not by a wallet type, so no conversion to
    // walletTypeE takes place.
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.ResolveName(crypto, names, std::move(done));
    });
}

TL_EXPORT uint16_t tl_ResolveAddress(
    const std::string& crypto, const std::vector<std::string>& addresses, tlResolveAddressDoneF done)
{
    // The counterpart of tl_ResolveName: addresses go in, and the reply has its own completion
    // type.
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!done)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.ResolveAddress(crypto, addresses, std::move(done));
    });
}
