#pragma once
// The development device's secrets. They exist only in the test tree: the library is built with the
// matching public key and texts as its default settings.

#include <cstdint>

namespace emu {

inline constexpr uint8_t kDevelopmentPrivateKey[32] = {
    0x92,
    0x53,
    0xa1,
    0x39,
    0x18,
    0x3c,
    0xec,
    0x62,
    0x40,
    0xfc,
    0xcf,
    0xc6,
    0x1e,
    0x2c,
    0x54,
    0x2a,
    0xa1,
    0x7e,
    0x12,
    0xfc,
    0x21,
    0x95,
    0x40,
    0xed,
    0x09,
    0x39,
    0x67,
    0x90,
    0x46,
    0x72,
    0x9d,
    0x54,
};
inline constexpr char kDevelopmentCheckText[] = "Kettara-check-01";
inline constexpr char kDevelopmentConfirmationText[] = "Kettara-confirm1";

} // namespace emu
