#include "currency/CurrencyBnbBsc.h"

#include "codec/Bech32.h"
#include "codec/TextCodecs.h"
#include "currency/RuleHelpers.h"

#include <tamberlib/EthCallE.h>

namespace tamber {

CurrencyBnbBsc::CurrencyBnbBsc() : CurrencyEthereum("BNB", 56, true) {}

std::string CurrencyBnbBsc::CrossChainContractAddress() const { return "0000000000000000000000000000000000001004"; }

walletTypeE CurrencyBnbBsc::CrossChainWalletType() const { return WT_bnb; }

std::string CurrencyBnbBsc::BeaconChainPrefix() const { return testnet ? "tbnb" : "bnb"; }

std::string CurrencyBnbBsc::CrossChainAddressToHex(const std::string& address) const
{
    const std::string prefix = BeaconChainPrefix();
    if (address.size() <= prefix.size() || !EqualsNoCase(address.substr(0, prefix.size()), prefix))
        return {};
    const Bech32Decoded decoded = Bech32Decode(address);
    std::vector<uint8_t> bytes;
    if (decoded.variant != kBech32 || decoded.hrp != prefix || !ConvertBits(5, 8, false, bytes, decoded.data) ||
        bytes.size() != 20)
        return {};
    return HexEncode(std::move(bytes), false);
}

std::string CurrencyBnbBsc::CrossChainAddressFromHex(const std::string& hex) const
{
    std::vector<uint8_t> bytes = HexDecode(hex);
    if (bytes.size() > 20)
        bytes.resize(20);
    if (bytes.empty())
        return {};
    return EncodeBech32(BeaconChainPrefix(), bytes);
}

std::vector<uint32_t> CurrencyBnbBsc::KnownCallSelectors() const
{
    std::vector<uint32_t> selectors = CurrencyEthereum::KnownCallSelectors();
    selectors.push_back(ETHC_TransferOut);
    return selectors;
}

}  // namespace tamber
