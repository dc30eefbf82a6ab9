#include "currency/CurrencyBnb.h"

#include "codec/Bech32.h"
#include "codec/TextCodecs.h"
#include "currency/RuleHelpers.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

namespace tamber {

CurrencyBnb::CurrencyBnb(bool isTestnet)
    : Currency(isTestnet ? "BNB-T" : "BNB", isTestnet)
{
}

std::string CurrencyBnb::ValidatedAddress(const char* address)
{
    try {
        if (address == nullptr || HashFromAddress(address).size() != 20)
            return {};
        return std::string(address);
    } catch (...) {
        return {};
    }
}

uint32_t CurrencyBnb::ParseTransaction(const uint8_t*, uint32_t, parsedTransactionS*, bool,
    const exchangeSigInfoS*, const uint256_t&, const char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t CurrencyBnb::TransactionIdFromData(const uint8_t*, uint32_t, char*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<uint8_t> CurrencyBnb::WalletAddressTypes() const
{
    return { AT_B32 };
}

uint8_t CurrencyBnb::AddressType(const char*)
{
    return AT_B32;
}

std::string CurrencyBnb::AddressPrefix() const
{
    return testnet ? "tbnb" : "bnb";
}

std::string CurrencyBnb::AddressFromHash(const std::vector<uint8_t>& hash) const
{
    try {
        if (hash.size() < 20)
            return {};
        return EncodeBech32(AddressPrefix(), std::vector<uint8_t>(hash.begin(), hash.begin() + 20));
    } catch (...) {
        return {};
    }
}

std::vector<uint8_t> CurrencyBnb::HashFromAddress(const std::string& address) const
{
    try {
        const std::string prefix = AddressPrefix();
        if (address.empty() || address.size() < prefix.size()
            || !EqualsNoCase(address.substr(0, prefix.size()), prefix))
            return {};
        const Bech32Decoded decoded = Bech32Decode(address);
        std::vector<uint8_t> bytes;
        if (decoded.variant == kBech32Failed || !ConvertBits(5, 8, true, bytes, decoded.data))
            return {};
        return bytes;
    } catch (...) {
        return {};
    }
}

} // namespace tamber
