#pragma once
// The Tron arm of generateTransactionParameters (what the program fills from its Tron request and
// the core completes) and the Tron arm of transactionSizeParameters. Amounts are four 64-bit
// words, least significant first.

#include <cstdint>

struct tronTransactionParametersS {
    char destination[129]; // recipient; for a TRC-20 call the token contract
    uint64_t amount[4]; // sun, or the token's smallest unit
    uint8_t destinationType;
    int64_t timeStamp;
    int64_t expiration;
    uint32_t refBlockBytes; // low 16 bits used
    uint8_t refBlockHash[8];
    const uint8_t* customData; // contract text, asset id text, call data or a whole Contract message
    uint32_t customDataLength;
    uint64_t multiplier[4];
    char currencyTicker[40];
    uint8_t contractKind; // 0 TRX, 1 TRC-20 trigger, 3 TRC-10 asset, 0xF0 any other contract
    uint32_t callFunction; // EthCallE
    int64_t feeLimit; // sun; -1 means 1 000 000 000
};

struct tronSizeParametersS {
    uint8_t signedData;
    uint8_t contractKind;
    uint32_t* size; // receives the answer, may be null
};
