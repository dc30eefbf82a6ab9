#pragma once
// Exchange partners whose signed payloads a device accepts, as the device names them.

#include <cstdint>

enum ExchangeSigTypeE : uint32_t {
    EST_changelly = 0,
    EST_changeNow = 1,
    EST_changeHero = 2,
    EST_refLink1 = 3,
    EST_unknown = 4,
};
