#include "currency/CurrencyDash.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyDash::CurrencyDash(bool isTestnet)
    : CurrencyBitCoin("DASH", isTestnet)
{
}

uint8_t CurrencyDash::PubKeyHashVersion() const
{
    return testnet ? 140 : 76;
}

uint8_t CurrencyDash::ScriptHashVersion() const
{
    return testnet ? 19 : 16;
}

std::string CurrencyDash::AddressPrefix() const
{
    return "";
}

std::string CurrencyDash::CoinName() const
{
    return "DarkCoin";
}

bool CurrencyDash::SupportsSegwit() const
{
    return false;
}

bool CurrencyDash::SignalsReplaceByFee() const
{
    return false;
}

bool CurrencyDash::IsWitnessInput(uint8_t) const
{
    return false;
}

std::vector<uint8_t> CurrencyDash::WalletAddressTypes() const
{
    return { AT_PKH };
}

std::vector<uint8_t> CurrencyDash::DestinationAddressTypes() const
{
    return { AT_PKH, AT_PSH };
}

} // namespace tamber
