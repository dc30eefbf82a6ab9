#pragma once
// The layouts of an nftHoldingS record for the chains whose holdings are made from their token
// lists. Texts are NUL-terminated and cut to their array size less one; the bytes after them are
// zero.

#include <tamberlib/nftHoldingS.h>

struct nftHoldingSolanaS {
    char name[97];
    char mint[97]; // the token's contract (mint) address
    char unused[95];
};

struct nftHoldingCardanoS {
    char name[129];
    char assetUnit[160]; // the contract part of the token's asset id
};

static_assert(sizeof(nftHoldingSolanaS) == sizeof(nftHoldingS), "Solana holdings fill the 289-byte record");
static_assert(sizeof(nftHoldingCardanoS) == sizeof(nftHoldingS), "Cardano holdings fill the 289-byte record");
