#pragma once
// The answer of every device exchange: a status word and the reply's data.

#include <cstdint>
#include <vector>

namespace tamber {

struct CommandResult {
    uint16_t status = 0;
    std::vector<uint8_t> data;
};

} // namespace tamber
