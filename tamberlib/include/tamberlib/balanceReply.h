#pragma once
// The balance of one address. Which layout a service fills depends on the chain family:
// simple for the Bitcoin family, XRP Ledger, Stellar, Cardano and the Solana family; big for the
// EVM family, Polkadot and Kusama; cosmos for Crypto.org; eos for EOS. Bytes a layout does not
// cover are zero.

#include <cstdint>

union balanceReply {
    uint8_t raw[80]{};
    struct {
        uint64_t balance; // total, unconfirmed movements included
        uint64_t available; // confirmed
    } simple;
    // 256-bit amounts as four 64-bit words, least significant word first.
    struct {
        uint64_t balance[4];
        uint64_t available[4];
    } big;
    struct {
        uint64_t balance[4];
        uint64_t available[4];
        uint64_t accountId;
        uint64_t reserved;
    } cosmos;
    struct {
        uint64_t balance;
        uint64_t available;
        uint64_t netTotal;
        uint64_t netUsed;
        uint64_t netOwned;
        uint64_t cpuTotal;
        uint64_t cpuUsed;
        uint64_t cpuOwned;
        uint64_t ramTotal;
        uint64_t ramUsed;
    } eos;
};

static_assert(sizeof(balanceReply) == 80, "balanceReply crosses the library interface by value");
