#pragma once
// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final complement): the
// checksum of Stellar account keys and TON user-friendly addresses.

#include <cstddef>
#include <cstdint>

namespace tamber {

uint16_t Crc16Xmodem(const uint8_t* data, size_t length);

} // namespace tamber
