#pragma once
// The 32-character alphabet shared by bech32, bech32m and CashAddr texts.

#include <cstdint>

namespace tamber {

// Value v is written as the v-th character.
inline constexpr char kBech32Charset[] = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// The value of a character of the alphabet in either case, or -1 for any other character.
int8_t Bech32CharValue(char c);

} // namespace tamber
