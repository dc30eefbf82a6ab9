#pragma once
// Rules of the native Velas chain, which follows the rules of Solana under its own ticker.

#include "currency/CurrencySolana.h"

namespace tamber {

class CurrencVelasNative : public CurrencySolana {
public:
    CurrencVelasNative();
};

} // namespace tamber
