#pragma once
// The Cardano arm of transactionSizeParameters.

#include <cstdint>

struct cardanoSizeParametersS {
    uint32_t numInputs;
    uint32_t numOutputs;
    uint32_t delegation; // DelegationTaskE bits
    uint8_t signedData; // estimate the signed size
    const uint8_t* inputTypes; // numInputs address types, may be null
    const uint8_t* outputTypes; // numOutputs address types, may be null
    uint32_t* feeSize; // receives the estimate, may be null
};
