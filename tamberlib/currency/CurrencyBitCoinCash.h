#pragma once
// Bitcoin Cash: CashAddr addresses beside the legacy ones, no segregated witness, and the
// fork-id signature-hash type.

#include "currency/CurrencyBitCoin.h"

namespace tamber {

class CurrencyBitCoinCash : public CurrencyBitCoin {
public:
    explicit CurrencyBitCoinCash(bool isTestnet = false);

    uint8_t PubKeyHashVersion() const override;
    uint8_t ScriptHashVersion() const override;
    std::string AddressPrefix() const override;
    uint8_t SigHashType() const override;
    bool SupportsSegwit() const override;
    bool SignalsReplaceByFee() const override;
    bool IsWitnessInput(uint8_t addressType) const override;
    std::vector<uint8_t> WalletAddressTypes() const override;
    std::vector<uint8_t> DestinationAddressTypes() const override;
    std::string CanonicalAddress(const std::string& address) const override;
};

} // namespace tamber
