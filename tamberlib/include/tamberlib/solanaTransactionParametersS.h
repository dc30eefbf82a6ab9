#pragma once
// The Solana-family arm of generateTransactionParameters: what the program fills in for a Solana
// or Velas native transaction and what the rules read when they build it. The byte offsets are
// those of the parameter block that the program packs; the lists of a decentralised
// application's transaction are the program's own objects, read in place during the build.

#include <tamberlib/SolFunctionE.h>
#include <tamberlib/solanaInstructionS.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct solanaTransactionParametersS {
    char destination[129]; // address text of the receiver: a wallet or a token account
    uint64_t amount[4]; // base units, least significant word first; only 64 bits are used
    uint8_t reserved[200]; // room of the other families' head fields
    uint8_t type; // SolFunctionE
    uint8_t currencyAddress[32]; // the token mint; all zero for a coin transfer
    uint8_t refBlockHash[32]; // the recent blockhash (all zero asks the core to fill it)
    uint8_t createAccount; // set by the core: create the receiver's associated token account
    uint64_t multiplier; // base units per token, as the program knows it
    char currencyTicker[33];
    // A decentralised application's transaction; each pointer is null when its list is empty.
    const std::vector<solanaInstructionS>* instructions;
    const std::vector<std::vector<uint8_t>>* signatures; // signatures the application supplies
    const std::vector<std::vector<uint8_t>>* staticKeys; // the message's account keys in order
    uint8_t numRequiredSignatures;
    uint8_t numReadonlySigned;
    uint8_t numReadonlyUnsigned;
    const std::vector<uint8_t>* lookupTables; // raw address-table lookups: a version 0 message
};

static_assert(offsetof(solanaTransactionParametersS, amount) == 136);
static_assert(offsetof(solanaTransactionParametersS, type) == 368);
static_assert(offsetof(solanaTransactionParametersS, currencyAddress) == 369);
static_assert(offsetof(solanaTransactionParametersS, refBlockHash) == 401);
static_assert(offsetof(solanaTransactionParametersS, multiplier) == 440);
static_assert(offsetof(solanaTransactionParametersS, currencyTicker) == 448);
static_assert(offsetof(solanaTransactionParametersS, instructions) == 488);
static_assert(offsetof(solanaTransactionParametersS, signatures) == 496);
static_assert(offsetof(solanaTransactionParametersS, staticKeys) == 504);
static_assert(offsetof(solanaTransactionParametersS, numRequiredSignatures) == 512);
static_assert(offsetof(solanaTransactionParametersS, lookupTables) == 520);
