#pragma once
// Rules of the Cronos EVM chain: the EVM rules with ticker "CRO" and chain id 25.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyCronos : public CurrencyEthereum {
public:
    CurrencyCronos();
};

}  // namespace tamber
