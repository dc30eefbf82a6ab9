#pragma once
// Network parameters of one wallet type. A record starts all zero; which arm of the family union
// is filled depends on the chain family of the type.

#include <cstdint>

struct currencyExtraInfoS {
    uint64_t minAccountBalance = 0;
    uint64_t accountCreationFee = 0;
    uint64_t headBlockTime = 0; // seconds
    uint8_t headBlockId[32]{}; // block hash (the latest blockhash for the Solana family)
    uint64_t headBlockNumber = 0;
    uint64_t baseFee = 0;
    uint64_t minSendAmount = 0;
    char networkId[64]{}; // NUL-terminated, at most 63 characters
    union {
        struct {
            uint64_t eosRamPriceKB;
            uint64_t eosCpuPriceMS;
            uint64_t eosNetPriceKB;
            uint64_t recommendedRAM;
            uint64_t recommendedCPU;
            uint64_t recommendedNetwork;
        } eos;
        struct {
            uint64_t keyDeposit;
            uint64_t poolDeposit;
            uint64_t minPoolCost;
            uint64_t curEpoch;
        } cardano;
        struct {
            uint32_t specVersion;
            int32_t weightFee;
            uint8_t runtimeData[256];
            uint32_t runtimeDataLength;
            uint8_t genesisHash[32];
        } polkadot;
        struct {
            uint64_t relayFee; // smallest units; BNB Smart Chain only
            uint64_t chainId;
        } evm;
        uint8_t raw[328];
    } family{ .raw = {} }; // the largest arm: every byte of the union starts zero
};
