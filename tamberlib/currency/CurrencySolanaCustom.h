#pragma once
// Rules of custom SPL tokens: those of Solana, except that a token account is accepted as a
// destination as well as a wallet.

#include "currency/CurrencySolana.h"

namespace tamber {

class CurrencySolanaCustom : public CurrencySolana {
public:
    CurrencySolanaCustom();

    std::vector<uint8_t> DestinationAddressTypes() const override;
};

} // namespace tamber
