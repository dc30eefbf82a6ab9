#pragma once
// The Cardano arm of generateTransactionParameters. The program fills it; the core chooses the
// inputs and change, fills the stake-key deposit and turns the time to live into an absolute
// slot while the builder runs (it holds the relative value again afterwards).

#include <tamberlib/transactionOutputRequestS.h>
#include <tamberlib/unspentInputS.h>

#include <cstdint>

struct cardanoTransactionParametersS {
    const transactionOutputRequestS* outputs; // read by the core only
    uint64_t outputCount;
    uint64_t fee; // lovelace; a change below one ADA is added to it
    uint64_t ttl; // slots from the current slot (all ones: 3600); absolute while the builder runs
    const char* changeAddress; // null or empty: the Shelley form of the sender; read by the core only
    const unspentInputS* inputs; // null, or the caller's own unspent outputs; read by the core only
    uint64_t inputCount; // 0 asks the core to fetch the unspent outputs
    uint32_t delegation; // DelegationTaskE bits
    uint64_t withdrawAmount;
    uint64_t deposit; // stake-key deposit for registration and deregistration (written by the core)
    uint8_t poolHash[28];
    uint8_t delegatedRep[29]; // DRepTypeE kind, then the 28-byte representative hash
    char currencyAddress[129]; // unit of the native token sent, empty for ADA alone; read by the core only
    uint64_t multiplier; // smallest units per unit of the token being sent
    char currencyTicker[33];
};
