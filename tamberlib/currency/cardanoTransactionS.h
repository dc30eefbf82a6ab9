#pragma once
// One Cardano transaction being built, written or read.

#include "currency/cardanoInputS.h"
#include "currency/cardanoOutputS.h"

#include <tamberlib/DelegationTaskE.h>

#include <cstdint>
#include <vector>

namespace tamber {

struct cardanoTransactionS {
    std::vector<cardanoInputS> inputs;
    std::vector<cardanoOutputS> outputs;
    uint64_t fee = 0;
    uint64_t ttl = 0;
    uint32_t delegation = 0; // DelegationTaskE bits
    uint8_t drepKind = DRT_Abstain;
    uint64_t withdrawAmount = 0;
    // Stake key hash, then the pool key hash (with DT_Delegate), then the representative hash
    // (with DT_DelegateRep of kind 0 or 1); 28 bytes each.
    std::vector<uint8_t> credentials;
    std::vector<uint8_t> witnessSet; // raw CBOR of a signed transaction's witnesses
    std::vector<uint8_t> tokenInfo; // signed token-information blob, may be empty
    // Unsigned form: where the body ends; signed form: the whole transaction's length.
    uint32_t bodyLength = 0;
    // The body map's bytes as they stand in what was read: offset and length.
    uint32_t bodyOffset = 0;
    uint32_t bodySize = 0;
};

} // namespace tamber
