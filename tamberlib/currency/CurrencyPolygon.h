#pragma once
// Rules of Polygon: the EVM rules with ticker "POL" and chain id 137.

#include "currency/CurrencyEthereum.h"

namespace tamber {

class CurrencyPolygon : public CurrencyEthereum {
public:
    CurrencyPolygon();
};

}  // namespace tamber
