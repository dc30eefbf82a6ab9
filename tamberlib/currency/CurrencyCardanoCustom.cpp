#include "currency/CurrencyCardanoCustom.h"

#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyCardanoCustom::CurrencyCardanoCustom(bool isTestnet)
    : CurrencyCardano(isTestnet)
{
}

std::vector<uint8_t> CurrencyCardanoCustom::WalletAddressTypes() const
{
    return { AT_CardanoShelley, AT_CardanoByron };
}

} // namespace tamber
