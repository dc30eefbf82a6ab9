#pragma once
// A token's information as the rules use it, read from a record that the maker's backend signed.

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct tokenInfoS {
    std::vector<uint8_t> tokenAddress; // the mint or contract (record key 8)
    std::string symbol; // key 9
    int64_t decimals = -1; // key 10; -1 when absent
    std::vector<uint8_t> extraBytes; // key 11
    uint8_t extraNumber = 0; // key 12 (2 marks a non-fungible token for the EVM and Tron rules)
};

} // namespace tamber
