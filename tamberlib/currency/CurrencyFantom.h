#pragma once
// Rules of Fantom Opera: the EVM rules with ticker "FTM" and chain id 250.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyFantom : public CurrencyEthereum {
public:
    CurrencyFantom();
};

}  // namespace tamber
