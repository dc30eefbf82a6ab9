// The backend's signed lists, the EVM chain list and debug-log submission.
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

uint16_t WebServiceHalvern::EndpointSInfo(const std::string&, EndpointListReplyFunction)
{
    return EC_INS_NOT_SUPPORTED;
}

} // namespace tamber
