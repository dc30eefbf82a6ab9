#pragma once
// The device's answer for one backup that was to be erased from its card.

#include <cstdint>
#include <string>

struct eraseResultS {
    std::string name; // as the device reported it
    uint8_t status
        = 0; // the program reads it as a file-operation result (0 success, 1 not found, 2 write error)
};
