#pragma once
// The TON arm of generateTransactionParameters: one wallet transfer with an optional comment.

#include <cstddef>
#include <cstdint>

struct tonTransactionParametersS {
    char destination[129]; // user-friendly or raw address
    uint64_t amount[4]; // nanotons, least significant word first
    uint8_t reserved[200]; // room of the other families' head fields
    uint32_t validUntil; // Unix time after which the wallet refuses the transfer
    uint32_t seqno; // the wallet's sequence number
    uint8_t sendMode;
    const char* comment; // may be null or empty
};

static_assert(offsetof(tonTransactionParametersS, amount) == 136);
static_assert(offsetof(tonTransactionParametersS, validUntil) == 368);
static_assert(offsetof(tonTransactionParametersS, seqno) == 372);
static_assert(offsetof(tonTransactionParametersS, sendMode) == 376);
static_assert(offsetof(tonTransactionParametersS, comment) == 384);
