#include "web/BackendError.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

uint16_t mapBackendError(int64_t errorCode)
{
    switch (errorCode) {
    case 1400:
        return EC_WRONG_PARAMETER_VALUE;
    case 1503:
        return EC_UNKNOWN;
    case 3000:
    case 3006:
        return EC_CANDIDATE_S2_INVALID;
    case 3001:
        return EC_FILE_INVALID;
    case 3002:
        return EC_FILE_ALREADY_EXISTS;
    case 3004:
        return EC_INSUFFICIENT_MEMORY;
    case 3005:
        return EC_CONDITIONS_NOT_SATISFIED;
    case 3007:
        return EC_CANDIDATE_AMOUNT_TOO_LOW;
    case 3009:
        return EC_BAD_CURRENCY;
    case 3010:
        return EC_NO_INFORMATION_GIVEN;
    case 3011:
        return EC_RECORD_NOT_FOUND;
    default:
        return EC_WRONG_CHECKSUM;
    }
}

} // namespace tamber
