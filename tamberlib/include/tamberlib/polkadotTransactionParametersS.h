#pragma once
// The Polkadot and Kusama arm of generateTransactionParameters (what the builder reads), and the
// family's arm of transactionSizeParameters. Amounts are four 64-bit words, least significant
// first.

#include <cstdint>

// Call kinds of the call table.
enum DotFunctionE : uint8_t {
    DF_BalanceSend = 0,
    DF_BalanceSendKeepAlive = 1,
};

struct polkadotTransactionParametersS {
    char destination[129]; // SS58 text of the recipient
    uint64_t amount[4]; // smallest units; the first word is encoded
    uint8_t type; // DotFunctionE
    uint64_t tip;
    uint32_t era; // mortality period in blocks, 0 immortal
    int64_t nonce; // -1 asks the core to fetch it
};

struct polkadotSizeParametersS {
    uint64_t nonce;
    uint64_t tip;
    uint64_t amount; // least significant 64 bits of the amount
    uint32_t* size; // receives the answer, may be null
};
