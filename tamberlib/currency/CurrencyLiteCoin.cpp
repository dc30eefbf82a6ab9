#include "currency/CurrencyLiteCoin.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyLiteCoin::CurrencyLiteCoin(bool isTestnet)
    : CurrencyBitCoin("LTC", isTestnet)
{
}

uint8_t CurrencyLiteCoin::PubKeyHashVersion() const
{
    return testnet ? 111 : 48;
}

uint8_t CurrencyLiteCoin::ScriptHashVersion() const
{
    return testnet ? 58 : 50;
}

std::string CurrencyLiteCoin::AddressPrefix() const
{
    return testnet ? "tltc" : "ltc";
}

std::string CurrencyLiteCoin::CoinName() const
{
    return "Litecoin";
}

// The dust rule of Litecoin's nodes: 0.0003 LTC per kilobyte, 5460 for a pay-to-public-key-hash output.
uint64_t CurrencyLiteCoin::DustLimit() const
{
    return 5460;
}

} // namespace tamber
