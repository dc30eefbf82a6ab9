#pragma once
// A device's storage figures as it reports them; both 0 when nothing was read.

#include <cstdint>

struct availableSpaceS {
    uint64_t free = 0;
    uint64_t complete = 0;
};

static_assert(sizeof(availableSpaceS) == 16);
