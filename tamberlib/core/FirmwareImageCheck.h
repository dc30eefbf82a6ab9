#pragma once
// The structure of a firmware image before it goes to the device: blocks {uint32 tag; uint32
// length; bytes}, little-endian; the first (tag 0, length 4) holds the image's length, and the
// block of tag 0xF001 (length 4) the first 4 bytes of SHA-256(SHA-256(every byte before it)).

#include <cstdint>

namespace tamber {

inline constexpr uint32_t kFirmwareLengthTag = 0, kFirmwareChecksumTag = 0xF001;

// 0x9000 for a well-formed image; 0x6A80 for a bad length block, a block walk that leaves the
// image, or no checksum block of length 4; 0x6602 when the checksum does not match.
uint16_t CheckFirmwareImage(const uint8_t* image, uint32_t length);

} // namespace tamber
