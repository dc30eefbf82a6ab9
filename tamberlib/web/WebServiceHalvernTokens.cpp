// The backend's token search, token details and name resolution.

#include "web/WebServiceHalvern.h"

#include "codec/AssetIds.h"
#include "codec/WalletTypeCodes.h"
#include "web/HalvernTokenReplies.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {

// Runs an asynchronous list request whose elements read reads into a fresh result.
template <typename Result, typename Reader, typename Done>
uint16_t PostListRequest(
    const WebServiceHalvern& backend, const std::string& url, const std::string& body, Reader read, Done done)
{
    return backend.PostAsync(url, body, [read, done = std::move(done)](backendReplyS& reply) {
        Result result;
        uint16_t status = EC_NO_ERROR;
        if (const rapidjson::Value* list = AsyncReplyList(reply, &status))
            read(*list, result);
        done(status, result);
    });
}

} // namespace

uint16_t WebServiceHalvern::TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
    std::vector<tokenSearchResultS>* tokens)
{
    if (!tokens)
        return EC_WRONG_PARAMETER_VALUE;
    walletTypeE type = WT_err_walletType;
    if (ParseAssetId(walletTypeText, &type, nullptr, nullptr) && parentType(type) == WT_solana)
        return solScan_ ? solScan_->TokenSearch(walletTypeText, filter, tokens) : uint16_t(EC_BAD_CURRENCY);
    const backendReplyS reply
        = Post(BackendUrl("blockChain/token/search"), TokenSearchBody(walletTypeText, filter));
    return ReadTokenSearchReply(reply, tokens);
}

uint16_t WebServiceHalvern::TokenDetailsInfo(
    walletTypeE type, const TokenContractList& contracts, TokenDetailsReplyFunction done) const
{
    return PostListRequest<std::vector<nftTokenInfoReplyS>>(*this,
        BackendUrl("blockChain/token/tokenDetailsInfo"), TokenDetailsBody(type, contracts), ReadTokenDetails,
        std::move(done));
}

uint16_t WebServiceHalvern::ResolveName(
    const std::string& crypto, const std::vector<std::string>& names, ResolveNameReplyFunction done) const
{
    return PostListRequest<std::vector<std::pair<std::string, std::string>>>(*this,
        BackendUrl("blockChain/CRYPTO/resolveName"), NamingBody(crypto, "names", names), ReadResolvedNames,
        std::move(done));
}

uint16_t WebServiceHalvern::ResolveAddress(const std::string& crypto,
    const std::vector<std::string>& addresses, ResolveAddressReplyFunction done) const
{
    return PostListRequest<std::vector<resolveAddressS>>(*this,
        BackendUrl("blockChain/CRYPTO/resolveAddress"), NamingBody(crypto, "address", addresses),
        ReadResolvedAddresses, std::move(done));
}

} // namespace tamber
