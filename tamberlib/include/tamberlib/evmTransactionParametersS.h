#pragma once
// The EVM arm of generateTransactionParameters: what the program fills in for a transaction of
// Ethereum, an EVM chain, Velas or a user-added EVM network, what the core completes and what the
// rules read when they build it. The byte offsets are those of the parameter block that the
// program packs; amounts are four 64-bit words, least significant first.

#include <tamberlib/uint256_t.h>

#include <cstddef>
#include <cstdint>

struct evmTransactionParametersS {
    char destination[129]; // the recipient, or the token contract of a token call
    uint64_t amount[4]; // smallest units (wei); zero for a token call
    uint8_t destinationType; // AddressType of the destination, written by the core
    uint8_t reserved[199]; // room of the other families' head fields
    uint64_t gasLimit;
    uint64_t gasPrice; // gas price, or the maximum fee per gas of a typed transaction
    int64_t priorityFee; // maximum priority fee per gas; -1 selects a legacy transaction
    int64_t nonce; // -1 asks the core to fetch it
    const uint8_t* customData; // the token contract text, the raw call data, then the call data
    uint32_t customDataLength;
    int64_t chainId; // kEvmChainIdNotGiven: the rules' own chain id
    uint64_t multiplier[4]; // smallest units per whole coin or token
    char currencyTicker[9];
    uint32_t callFunction; // EthCallE
    // The least nonce the core takes when it fetches the nonce (nonce -1): the one after the
    // highest that the program's own sends still waiting hold, since a service may count mined
    // transactions only; -1 (all bits set) or 0: none. A nonce given is taken as it is.
    int64_t nonceFloor;
};

inline constexpr int64_t kEvmChainIdNotGiven = 0x7FFFFFFF;

static_assert(offsetof(evmTransactionParametersS, amount) == 136);
static_assert(offsetof(evmTransactionParametersS, destinationType) == 168);
static_assert(offsetof(evmTransactionParametersS, gasLimit) == 368);
static_assert(offsetof(evmTransactionParametersS, gasPrice) == 376);
static_assert(offsetof(evmTransactionParametersS, priorityFee) == 384);
static_assert(offsetof(evmTransactionParametersS, nonce) == 392);
static_assert(offsetof(evmTransactionParametersS, customData) == 400);
static_assert(offsetof(evmTransactionParametersS, customDataLength) == 408);
static_assert(offsetof(evmTransactionParametersS, chainId) == 416);
static_assert(offsetof(evmTransactionParametersS, multiplier) == 424);
static_assert(offsetof(evmTransactionParametersS, currencyTicker) == 456);
static_assert(offsetof(evmTransactionParametersS, callFunction) == 468);
static_assert(offsetof(evmTransactionParametersS, nonceFloor) == 472);
