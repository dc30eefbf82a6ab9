#pragma once
// One NFT holding: a flat record of 289 bytes that crosses the library interface in arrays.
// This is the layout of EVM holdings; Cardano and Solana holdings use other layouts of the same
// bytes.

#include <cstdint>

struct nftHoldingS {
    char owner[129]{}; // owner address, NUL-terminated, at most 128 characters
    uint8_t contract[20]{}; // contract address
    uint8_t tokenId[32]{}; // big-endian
    uint8_t reserved[108]{}; // zero
};

static_assert(sizeof(nftHoldingS) == 289, "nftHoldingS is a flat 289-byte record");
