/*
 * Walks a firmware image block by block until it meets the checksum tag, then hashes what came
 * before it. Every structural failure returns before any hashing is done.
 */
#include "core/FirmwareImageCheck.h"

#include "codec/DigestBits.h"
#include "codec/HashByAlgorithm.h"

#include <tamberlib/StatusWords.h>

#include <cstring>

namespace tamber {

uint16_t CheckFirmwareImage(const uint8_t* image, uint32_t length)
{
    if (!image || length < 12 || digestbits::LoadLe32(image) != kFirmwareLengthTag
        || digestbits::LoadLe32(image + 4) != 4 || digestbits::LoadLe32(image + 8) != length)
        return EC_WRONG_DATA;
    // 64-bit offsets: a block length near 2^32 cannot wrap around.
    uint64_t offset = 0;
    bool found = false;
    while (offset + 12 < length) {
        offset += 8 + uint64_t(digestbits::LoadLe32(image + offset + 4));
        // Room for a 12-byte block must remain, which keeps the reads below inside the image. In a
        // 24-byte image the first step gives offset 8 + 4 = 12, and 12 + 12 = 24 just fits.
        if (offset + 12 > length)
            return EC_WRONG_DATA;
        if (digestbits::LoadLe32(image + offset) == kFirmwareChecksumTag) {
            found = true;
            break;
        }
    }
    if (!found || digestbits::LoadLe32(image + offset + 4) != 4)
        return EC_WRONG_DATA;
    uint8_t digest[32];
    if (!HashByAlgorithm(HASH_SHA2_256, image, offset, digest, sizeof digest)
        || !HashByAlgorithm(HASH_SHA2_256, digest, sizeof digest, digest, sizeof digest))
        return EC_WRONG_DATA;
    return std::memcmp(digest, image + offset + 8, 4) == 0 ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

} // namespace tamber
