#pragma once
// One extra field that a new wallet of a type needs (EOS: the account name).

#include <cstdint>
#include <string>

namespace tamber {

struct extraFieldS {
    std::string name;
    uint32_t kind = 0;
};

} // namespace tamber
