#pragma once
// The exchange partner's signed offer, handed with a deposit transaction to the signing step.

#include <tamberlib/uint256_t.h>

#include <cstdint>

// Exchange partner whose signed payloads are accepted.
enum ExchangeSigTypeE : uint32_t {
    EST_changelly = 0,  // secp256k1 key
    EST_changeNow = 1,  // secp256k1 key
    EST_changeHero = 2, // Ed25519 key
    EST_refLink1 = 3,   // never verifies
    EST_unknown = 4,    // no exchange
};

struct exchangeSigInfoS {
    uint32_t sigType = EST_unknown;
    // A compact-size list of two entries: the signature (at least 64 bytes, the first 64 used)
    // and the signed protocol-buffers message; zero-filled after its end.
    uint8_t sigData[512]{};
    uint32_t sigDestType = 0;     // wallet type of the currency the user receives
    uint256_t sigDestMultiplier;  // smallest units per coin of that currency
};
