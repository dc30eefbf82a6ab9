#pragma once
// The Crypto.org arm of transactionSizeParameters.

#include <cstdint>

struct cryptoOrgSizeParametersS {
    uint32_t* size; // receives the estimate, may be null
};
