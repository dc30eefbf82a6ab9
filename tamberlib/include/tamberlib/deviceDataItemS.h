#pragma once
// One data item kept on a device: its kind, the id the device gave it, and its data as the device
// listed it (compact JSON text, so a text keeps its quotes and escapes).

#include <cstdint>
#include <vector>

struct deviceDataItemS {
    uint8_t type = 0; // kind code: 0 a certificate
    uint32_t id = 0;
    std::vector<uint8_t> data;
};
