#pragma once
// The Stellar arm of generateTransactionParameters: what the program fills in for a payment or an
// account creation. The byte offsets are those of the parameter block that the program packs.

#include <cstddef>
#include <cstdint>

struct stellarTransactionParametersS {
    char destination[129]; // account address (G...)
    uint64_t amount[4]; // stroops, least significant word first; only 63 bits are used
    uint8_t reserved[200]; // room of the other families' head fields
    uint64_t fee; // stroops; 32 bits are used
    uint64_t nonce; // the sequence number to use
    uint8_t createDestination; // 1: create the destination account instead of paying it
    const char* memo; // may be null or empty
};

static_assert(offsetof(stellarTransactionParametersS, amount) == 136);
static_assert(offsetof(stellarTransactionParametersS, fee) == 368);
static_assert(offsetof(stellarTransactionParametersS, nonce) == 376);
static_assert(offsetof(stellarTransactionParametersS, createDestination) == 384);
static_assert(offsetof(stellarTransactionParametersS, memo) == 392);
