#pragma once
// The Stellar arm of transactionSizeParameters.

#include <cstdint>

struct stellarSizeParametersS {
    uint32_t numSignatures;
    uint32_t numOperations;
    uint8_t signedData; // estimate the signed (broadcast) form
    uint32_t* size; // receives the estimate, may be null
};
