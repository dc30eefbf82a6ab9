#pragma once
// The exchange partner's signed offer, handed with a deposit transaction to the signing step.

#include <tamberlib/ExchangeSigType.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>

struct exchangeSigInfoS {
    uint32_t sigType = EST_unknown; // ExchangeSigTypeE: 0 and 1 secp256k1 keys, 2 Ed25519, 3 never verifies
    // A compact-size list of two entries: the signature (at least 64 bytes, the first 64 used)
    // and the signed protocol-buffers message; zero-filled after its end.
    uint8_t sigData[512]{};
    uint32_t sigDestType = 0; // wallet type of the currency the user receives
    uint256_t sigDestMultiplier; // smallest units per coin of that currency
};
