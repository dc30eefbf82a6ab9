#pragma once
// The XRP Ledger arm of generateTransactionParameters: what the program fills in for an XRP
// payment. The byte offsets are those of the parameter block that the program packs.

#include <cstddef>
#include <cstdint>

struct rippleTransactionParametersS {
    char destination[129]; // classic address or X-address
    uint64_t amount[4]; // drops, least significant word first; only 64 bits are used
    uint8_t reserved[200]; // room of the other families' head fields
    uint64_t fee; // drops
    uint64_t nonce; // the account sequence; 32 bits are used
    const char* destinationTag; // decimal text, may be null or empty
};

static_assert(offsetof(rippleTransactionParametersS, amount) == 136);
static_assert(offsetof(rippleTransactionParametersS, fee) == 368);
static_assert(offsetof(rippleTransactionParametersS, nonce) == 376);
static_assert(offsetof(rippleTransactionParametersS, destinationTag) == 384);
