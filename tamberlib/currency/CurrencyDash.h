#pragma once
// Dash: base58 addresses only, no segregated witness, no replace-by-fee signal.

#include "currency/CurrencyBitCoin.h"

namespace tamber {

class CurrencyDash : public CurrencyBitCoin {
public:
    explicit CurrencyDash(bool isTestnet = false);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    std::string CoinName() const override;
    bool SupportsSegwit() const override;
    bool SignalsReplaceByFee() const override;
    bool IsWitnessInput(uint8_t addressType) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
};

} // namespace tamber
