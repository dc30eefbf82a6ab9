#pragma once
// Rules of the Avalanche C-Chain: the EVM rules with ticker "AVAX" and chain id 43114.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyAvalanche : public CurrencyEthereum {
public:
    CurrencyAvalanche();
};

}  // namespace tamber
