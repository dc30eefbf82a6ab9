// The structure check of firmware images, on images built block by block.

#include "core/FirmwareImageCheck.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Le32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void Block(Bytes& out, uint32_t tag, const Bytes& data)
{
    Le32(out, tag);
    Le32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

Bytes CheckValue(const Bytes& before)
{
    uint8_t digest[32];
    SHA256(before.data(), before.size(), digest);
    SHA256(digest, sizeof digest, digest);
    return Bytes(digest, digest + 4);
}

// A length block stating statedLength (0: the real one), a code block, a checksum block over what
// came before it (checksumLength bytes of it), then trailing bytes.
Bytes Image(uint32_t statedLength, size_t code, size_t checksumLength = 4, const Bytes& trailing = {})
{
    const size_t total = 12 + 8 + code + 8 + checksumLength + trailing.size();
    Bytes image;
    Bytes length;
    Le32(length, statedLength ? statedLength : uint32_t(total));
    Block(image, 0, length);
    Block(image, 2, Bytes(code, 0x5A));
    // Made at its length and filled, rather than the sum grown: GCC 12 takes the growth of a short
    // vector for a copy past its end (-Warray-bounds).
    const Bytes sum = CheckValue(image);
    Bytes check(checksumLength, 0);
    std::copy_n(sum.begin(), std::min(sum.size(), checksumLength), check.begin());
    Block(image, 0xF001, check);
    image.insert(image.end(), trailing.begin(), trailing.end());
    return image;
}

TEST(FirmwareImageCheck, Structure)
{
    Bytes wrongSum = Image(0, 30);
    wrongSum[14] ^= 0x01;
    Bytes headerOnly;
    Block(headerOnly, 0, { 12, 0, 0, 0 });
    Bytes walksOut = Image(0, 30);
    walksOut[16] = 0xF0; // the code block's length now reaches past the end
    Bytes wraps;
    Block(wraps, 0, { 24, 0, 0, 0 });
    Le32(wraps, 2);
    Le32(wraps, 0xFFFFFFF8u); // 8 + this length wraps a 32-bit offset to the block itself
    Bytes firstTag = Image(0, 30);
    firstTag[0] = 1;
    struct Case {
        const char* name;
        Bytes image;
        uint16_t status;
    };
    const std::vector<Case> cases = {
        { "well formed", Image(0, 30), EC_NO_ERROR },
        { "no code at all", Image(0, 0), EC_NO_ERROR },
        { "bytes after the checksum block", Image(0, 30, 4, { 1, 2, 3 }), EC_NO_ERROR },
        { "checksum off", wrongSum, EC_WRONG_CHECKSUM },
        { "only the length block", headerOnly, EC_WRONG_DATA },
        { "stated length wrong", Image(61, 30), EC_WRONG_DATA },
        { "first block of another tag", firstTag, EC_WRONG_DATA },
        { "checksum block of 8 bytes", Image(0, 30, 8), EC_WRONG_DATA },
        { "block past the end", walksOut, EC_WRONG_DATA },
        { "block length that wraps", wraps, EC_WRONG_DATA },
        { "shorter than a block", Bytes{ 0, 0, 0, 0, 4, 0, 0, 0, 11, 0, 0 }, EC_WRONG_DATA },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tamber::CheckFirmwareImage(c.image.data(), uint32_t(c.image.size())), c.status) << c.name;
    EXPECT_EQ(tamber::CheckFirmwareImage(nullptr, 40), EC_WRONG_DATA);
}

} // namespace
