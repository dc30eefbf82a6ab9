#pragma once
// The firmware version of a device as the library hands it to the program: 12 bytes, by value.

#include <cstdint>

#pragma pack(push, 1)
struct firmwareVersionS {
    uint8_t major = 0;
    uint8_t minor = 0;
    uint16_t revision = 0; // little-endian
    uint8_t day = 0;
    uint8_t month = 0;
    uint16_t year = 0; // little-endian
    uint8_t protoMajor = 1;
    uint8_t protoMinor = 2;
    bool viewOnly = false;
    uint8_t reserved = 0;
};
#pragma pack(pop)

static_assert(sizeof(firmwareVersionS) == 12);
