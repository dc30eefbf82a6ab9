#include "currency/CurrencySolanaCustom.h"

namespace tamber {

CurrencySolanaCustom::CurrencySolanaCustom()
    : CurrencySolana("SOL")
{
}

std::vector<uint8_t> CurrencySolanaCustom::DestinationAddressTypes() const
{
    return Currency::DestinationAddressTypes();
}

} // namespace tamber
