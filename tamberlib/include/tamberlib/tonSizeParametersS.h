#pragma once
// The TON arm of transactionSizeParameters: a transfer is always sized the same.

#include <cstdint>

struct tonSizeParametersS {
    uint32_t* size; // receives the estimate, may be null
};
