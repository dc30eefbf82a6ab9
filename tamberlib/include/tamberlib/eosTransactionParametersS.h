#pragma once
// The EOS arm of generateTransactionParameters: a transfer, optionally creating the destination
// account with staked resources and bought RAM. The core fills the reference block and expiry.

#include <cstdint>

struct eosTransactionParametersS {
    char destination[129]; // the receiving account name
    uint64_t amount[4]; // smallest units, least significant word first
    const char* destinationOwner; // owner key of an account to create, else null or empty
    const char* destinationActive; // active key of that account; null or empty: the owner key
    int64_t netStake;
    int64_t cpuStake;
    int64_t ramBytesValue; // RAM bought by bytes ...
    int64_t ramValue; // ... or by value, never both
    uint64_t expiration; // seconds (all ones: filled by the core)
    uint32_t refBlockNum; // all ones: filled by the core
    uint64_t refBlockPrefix; // all ones: filled by the core
    const char* memo;
};
