// Token search and NFT holdings of the library core.

#include "core/Wallet.h"

#include "codec/AssetIds.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "core/AddressList.h"
#include "web/WebService.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/nftHoldingLayouts.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace tamber {

namespace {

constexpr uint32_t kTestnetBit = 0x40000000;
constexpr char kSolanaTestnetPrefix[] = "SOL-T~SPL~";

bool IsSolana(walletTypeE type)
{
    return (uint32_t(parentType(type)) & ~kTestnetBit) == uint32_t(WT_solana);
}

// The chain's own service is asked first for the tokens a holder has on these families.
bool ChainFirst(walletTypeE type)
{
    return baseType(type) == BT_bnb || IsSolana(type);
}

// Copies text into a field of room bytes: at most room - 1 characters and a NUL.
template <size_t room> void CopyField(char (&field)[room], const std::string& text)
{
    const size_t length = std::min(text.size(), room - 1);
    std::memcpy(field, text.data(), length);
    field[length] = 0;
}

// The holdings of the chains whose NFTs are tokens of their token list.
uint16_t HoldingsFromTokens(
    WebService& service, walletTypeE type, const char* addresses, std::vector<nftHoldingS>& holdings)
{
    tokenSearchFilterS filter;
    filter.address = addresses;
    std::vector<tokenSearchResultS> tokens;
    const uint16_t status = service.TokenSearch(TokenTypeId(type, ""), filter, &tokens);
    if (status != EC_NO_ERROR)
        return status;
    const bool solana = baseType(type) == BT_solana;
    for (const tokenSearchResultS& token : tokens) {
        if (solana) {
            nftHoldingSolanaS record{};
            CopyField(record.name, token.name);
            CopyField(record.mint, token.contractAddress);
            holdings.push_back(std::bit_cast<nftHoldingS>(record));
        } else {
            walletTypeE tokenType = WT_err_walletType;
            std::string contract;
            if (!ParseAssetId(token.contractAddress, &tokenType, &contract, nullptr) || contract.empty())
                continue;
            nftHoldingCardanoS record{};
            CopyField(record.name, token.name);
            CopyField(record.assetUnit, contract);
            holdings.push_back(std::bit_cast<nftHoldingS>(record));
        }
    }
    return EC_NO_ERROR;
}

} // namespace

uint16_t Wallet::TokenSearch(
    const char* query, const tokenSearchFilterS* request, std::vector<tokenSearchResultS>* results)
{
    if (!query || !request || !results)
        return EC_WRONG_PARAMETER_VALUE;
    tokenSearchFilterS filter = *request;
    std::string contracts;
    walletTypeE type = WT_err_walletType;
    if (ParseAssetId(query, &type, nullptr, nullptr) && ChainFirst(type) && filter.address
        && *filter.address) {
        WebService* service = FindService(type);
        if (!service)
            return EC_REFERENCED_DATA_NOT_FOUND;
        // The chain's answer is gathered apart: a service may reset the list it is given.
        std::vector<tokenSearchResultS> chain;
        const uint16_t status = service->TokenSearch(query, filter, &chain);
        if (status != EC_NO_ERROR)
            return status;
        const bool testnet = IsSolana(type) && (uint32_t(type) & kTestnetBit);
        std::vector<std::string> found;
        for (tokenSearchResultS& token : chain) {
            if (testnet)
                token.contractAddress = kSolanaTestnetPrefix + token.contractAddress;
            found.push_back(token.contractAddress);
            results->push_back(std::move(token));
        }
        contracts = JoinStrings(found, ",", true);
        // Without a contract the backend would list every token of the family, none of them held.
        if (testnet || contracts.empty())
            return EC_NO_ERROR;
        filter.contractAddress = contracts.c_str();
        filter.address = nullptr;
    }
    WebService* backend = BackendService();
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return backend->TokenSearch(query, filter, results);
}

uint16_t Wallet::WalletNftBalance(walletTypeE type, const char* addresses, nftHoldingS* out, uint64_t* count)
{
    if (!addresses || !count)
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);
    if (!service)
        return EC_REFERENCED_DATA_NOT_FOUND;
    std::vector<nftHoldingS> holdings;
    const uint32_t family = baseType(type);
    const uint16_t status = family == BT_solana || family == BT_cardano
        ? HoldingsFromTokens(*service, type, addresses, holdings)
        : service->NftBalance(type, SplitAddressList(addresses), &holdings);
    if (status != EC_NO_ERROR)
        return status;
    const uint64_t capacity = *count;
    *count = holdings.size();
    if (capacity < holdings.size())
        return EC_WRONG_LENGTH;
    if (holdings.empty())
        return EC_NO_ERROR;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(holdings.begin(), holdings.end(), out);
    return EC_NO_ERROR;
}

} // namespace tamber
