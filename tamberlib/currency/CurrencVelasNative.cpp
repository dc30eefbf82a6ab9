#include "currency/CurrencVelasNative.h"

namespace tamber {

CurrencVelasNative::CurrencVelasNative()
    : CurrencySolana("VLX")
{
}

} // namespace tamber
