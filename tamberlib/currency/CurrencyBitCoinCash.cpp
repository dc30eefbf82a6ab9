#include "currency/CurrencyBitCoinCash.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyBitCoinCash::CurrencyBitCoinCash(bool isTestnet)
    : CurrencyBitCoin("BCH", isTestnet)
{
}

uint8_t CurrencyBitCoinCash::PubKeyHashVersion() const
{
    return testnet ? 111 : 0;
}

uint8_t CurrencyBitCoinCash::ScriptHashVersion() const
{
    return testnet ? 196 : 5;
}

std::string CurrencyBitCoinCash::AddressPrefix() const
{
    return testnet ? "bchtest:" : "bitcoincash:";
}

uint8_t CurrencyBitCoinCash::SigHashType() const
{
    return 0x41;
}

bool CurrencyBitCoinCash::SupportsSegwit() const
{
    return false;
}

bool CurrencyBitCoinCash::SignalsReplaceByFee() const
{
    return false;
}

bool CurrencyBitCoinCash::IsWitnessInput(uint8_t) const
{
    return true;
}

std::vector<uint8_t> CurrencyBitCoinCash::WalletAddressTypes() const
{
    return { AT_PKH, AT_PSH, AT_BCHPKH, AT_BCHPSH };
}

std::vector<uint8_t> CurrencyBitCoinCash::DestinationAddressTypes() const
{
    return { AT_PKH, AT_PSH, AT_BCHPKH, AT_BCHPSH };
}

std::string CurrencyBitCoinCash::CanonicalAddress(const std::string& address) const
{
    const std::string prefix = AddressPrefix();
    if (address.compare(0, prefix.size(), prefix) == 0)
        return address.substr(prefix.size());
    return address;
}

} // namespace tamber
