#pragma once
// Rules of the Huobi ECO Chain: the EVM rules with ticker "HT" and chain id 128.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyHuobi : public CurrencyEthereum {
public:
    CurrencyHuobi();
};

}  // namespace tamber
