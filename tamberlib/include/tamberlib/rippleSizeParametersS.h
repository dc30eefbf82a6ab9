#pragma once
// The XRP Ledger arm of transactionSizeParameters.

#include <cstdint>

struct rippleSizeParametersS {
    uint8_t signedData; // estimate the signed size
    uint32_t* size; // receives the estimate, may be null
};
