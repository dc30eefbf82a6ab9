#pragma once
// The Crypto.org arm of generateTransactionParameters. The core fills sequence, timeout height
// and chain id from the web services when the program leaves them at -1.

#include <cstdint>

struct cryptoOrgTransactionParametersS {
    char destination[129];
    uint64_t amount[4]; // least significant word first
    uint64_t feeAmount;
    uint64_t gasLimit;
    char denomination[16]; // empty: the chain's own denomination
    uint64_t sequence;
    char memo[257];
    uint64_t timeoutHeight;
    char chainId[65];
    uint64_t accountNumber;
};
