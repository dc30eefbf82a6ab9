#pragma once
// Cardano native tokens: the Cardano rules with the wallet's Shelley address listed first.

#include "currency/CurrencyCardano.h"

namespace tamber {

class CurrencyCardanoCustom : public CurrencyCardano {
public:
    explicit CurrencyCardanoCustom(bool isTestnet = false);

    std::vector<uint8_t> WalletAddressTypes() const override;
};

} // namespace tamber
