#pragma once
// Base58 in the Bitcoin alphabet, the device's own: the form of passwords, data and names in its
// JSON requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

std::string Base58(const std::vector<uint8_t>& bytes);
// Nothing for a character outside the alphabet.
std::optional<std::vector<uint8_t>> FromBase58(std::string_view text);

} // namespace emu
