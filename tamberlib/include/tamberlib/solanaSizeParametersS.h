#pragma once
// The Solana-family arm of transactionSizeParameters.

#include <cstdint>

struct solanaSizeParametersS {
    uint8_t signedData; // the estimate includes one signature
    uint8_t createAccount; // the receiver's associated token account is created
    uint8_t tokenTransfer; // an SPL token transfer rather than a coin transfer
    uint32_t* size; // receives the estimate, may be null
};
