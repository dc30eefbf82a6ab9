#pragma once
// Fee levels of one wallet type, in the unit of the chain's fee rule.

#include <cstdint>

struct minMaxFeesS {
    uint64_t min = 0;
    uint64_t avg = 0;
    uint64_t max = 0;
};
