#pragma once
// The kinds of data a device signs besides transactions; the device learns the kind from its id.

#include <cstdint>

enum SignDataTypeE : uint8_t {
    SDT_Default = 0,
    SDT_Eip712 = 1,
    SDT_BtcPKH = 2,
    SDT_BtcPSH = 3,
    SDT_BtcWPKH = 4,
    SDT_CardanoShelley = 5,
    SDT_CardanoStaking = 6,
    SDT_CardanoNoStaking = 7,
};
