#pragma once
// Reading the replies of the backup commands: the host backup image, and the device's answer for
// each backup it was asked to erase from its card.

#include <tamberlib/eraseResultS.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

// The length of the host backup image at the start of the reply, {uint32 L little-endian; L bytes
// of backup data; the first 4 bytes of SHA-256(SHA-256(backup data))}, that is 4 + L + 4; 0 when
// the reply is too short for its own length field, data and check value, or the check value does
// not match. Bytes after the image (the padding of the channel's encryption) are not part of it.
size_t HostBackupImageLength(const std::vector<uint8_t>& reply);

// Reads the array root of the erase reply into results (emptied first): every element that is an
// object with a "name" text and a number "status" gives {name, the low 8 bits of the status};
// other elements are skipped. 0x6602 when the reply is not JSON, 0x6A80 when its root is not an
// array (results untouched in both cases), else 0x9000.
uint16_t ReadEraseResults(const std::vector<uint8_t>& reply, std::vector<eraseResultS>& results);

} // namespace tamber
