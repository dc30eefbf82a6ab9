#pragma once
// Where a device backup goes to and comes from: the program (which keeps it as a file) or the
// device's own microSD card.

#include <cstdint>

enum BackupTypeE : uint8_t {
    BT_host = 0,
    BT_microSD = 1,
};
