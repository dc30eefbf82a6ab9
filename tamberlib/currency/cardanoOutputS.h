#pragma once
// One output of a Cardano transaction, with at most one native token.

#include <cstdint>
#include <vector>

namespace tamber {

struct cardanoOutputS {
    uint64_t lovelace = 0;
    std::vector<uint8_t> address; // raw address bytes
    std::vector<uint8_t> policyId; // 28 bytes, empty without a token
    std::vector<uint8_t> assetName;
    uint64_t tokenAmount = 0;
    uint8_t addressType = 24; // AddressTypeE of address, 24 while unknown
};

} // namespace tamber
