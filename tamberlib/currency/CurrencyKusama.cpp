#include "currency/CurrencyKusama.h"

namespace tamber {

CurrencyKusama::CurrencyKusama()
    : CurrencyPolkadot("KSM", false)
{
}

uint8_t CurrencyKusama::Ss58Prefix() const
{
    return 2;
}

} // namespace tamber
