#pragma once
// One spent output of a Cardano transaction.

#include <cstdint>
#include <vector>

namespace tamber {

struct cardanoInputS {
    std::vector<uint8_t> txHash; // 32 bytes
    uint32_t index = 0;
    uint64_t amount = 0; // low 64 bits of the spent amount; kept, never written
    uint8_t addressType = 0; // AddressTypeE of the spent output's address
};

} // namespace tamber
