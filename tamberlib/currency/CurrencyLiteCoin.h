#pragma once
// Litecoin: Bitcoin's rules with its own version bytes and prefix.

#include "currency/CurrencyBitCoin.h"

namespace tamber {

class CurrencyLiteCoin : public CurrencyBitCoin {
public:
    explicit CurrencyLiteCoin(bool isTestnet = false);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    uint64_t DustLimit() const override;
};

} // namespace tamber
