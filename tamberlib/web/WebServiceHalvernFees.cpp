// Fee recommendations and network parameters from the backend.
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

uint16_t WebServiceHalvern::CurrencyInfo(const std::vector<walletTypeE>&, CurrencyInfoReplyFunction)
{
    return EC_INS_NOT_SUPPORTED;
}

} // namespace tamber
