#pragma once
// Results of an address verification by a service (stored addresses checked against what a service knows).

#include <cstdint>

enum AddressVerifiedE : uint32_t {
    AV_OK = 0,
    AV_Unknown = 1,
    AV_Mismatched = 2,
    AV_errAddressVerified = 3,
};
