#pragma once
// The Cardano arm of generateTransactionParameters. The program fills it and the core completes
// it (absolute time-to-live slot, stake-key deposit) before the builder runs.

#include <cstdint>

struct cardanoTransactionParametersS {
    char destination[129]; // read by the core only
    char changeAddress[129]; // read by the core only
    uint64_t amount[4]; // least significant word first; read by the core only
    char currencyAddress[129]; // token identifier; read by the core only
    uint64_t fee;
    uint64_t ttl; // absolute slot
    uint32_t delegation; // DelegationTaskE bits
    uint64_t withdrawAmount;
    uint64_t deposit; // stake-key deposit for registration and deregistration
    uint8_t poolHash[28];
    uint8_t delegatedRep[29]; // DRepTypeE kind, then the 28-byte representative hash
    uint64_t multiplier; // smallest units per unit of the token being sent
    char currencyTicker[33];
};
