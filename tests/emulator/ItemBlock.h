#pragma once
// The device's side of binary item blocks: {count; count x {id; length; bytes}}, integers
// little-endian. The device writes every length explicitly.

#include "emulator/Emulator.h"

#include <string>
#include <vector>

namespace emu {

// Reads the block the host sent (padded with spaces to whole cipher blocks). False, with the
// problem named, for a block that is cut short, repeats an id, uses the "rest of the block"
// length, or is followed by anything but its padding.
bool ParseItemBlock(const std::vector<uint8_t>& data, Items& items, std::string& problem);

std::vector<uint8_t> ItemBlock(const Items& items);

} // namespace emu
