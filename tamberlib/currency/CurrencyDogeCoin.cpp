#include "currency/CurrencyDogeCoin.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyDogeCoin::CurrencyDogeCoin(bool isTestnet)
    : CurrencyBitCoin("DOGE", isTestnet)
{
}

uint8_t CurrencyDogeCoin::PubKeyHashVersion() const
{
    return testnet ? 113 : 30;
}

uint8_t CurrencyDogeCoin::ScriptHashVersion() const
{
    return testnet ? 196 : 22;
}

std::string CurrencyDogeCoin::AddressPrefix() const
{
    return "";
}

std::string CurrencyDogeCoin::CoinName() const
{
    return "Dogecoin";
}

bool CurrencyDogeCoin::SupportsSegwit() const
{
    return false;
}

bool CurrencyDogeCoin::IsWitnessInput(uint8_t) const
{
    return false;
}

std::vector<uint8_t> CurrencyDogeCoin::WalletAddressTypes() const
{
    return { AT_PKH };
}

std::vector<uint8_t> CurrencyDogeCoin::DestinationAddressTypes() const
{
    return { AT_PKH, AT_PSH };
}

// Dogecoin's nodes charge extra for outputs below 0.01 DOGE and refuse those below 0.001 DOGE.
uint64_t CurrencyDogeCoin::DustLimit() const
{
    return 1000000;
}

} // namespace tamber
