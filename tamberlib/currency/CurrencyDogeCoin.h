#pragma once
// Dogecoin: base58 addresses only, no segregated witness.

#include "currency/CurrencyBitCoin.h"

namespace tamber {

class CurrencyDogeCoin : public CurrencyBitCoin {
public:
    explicit CurrencyDogeCoin(bool isTestnet = false);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    bool SupportsSegwit() const override;
    bool IsWitnessInput(uint8_t addressType) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    uint64_t DustLimit() const override;
};

} // namespace tamber
