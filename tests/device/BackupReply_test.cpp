/*
 * Checks how a backup image's length is found and how the reply to an erase request is read. Image
 * builds valid images that the first test then damages; the second test runs JSON replies over a
 * list that already holds an entry.
 */
#include "device/BackupReply.h"

#include <tamberlib/StatusWords.h>

#include <openssl/sha.h>

#include <gtest/gtest.h>

namespace {

using namespace tamber;

std::vector<uint8_t> Image(const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> image;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    image.reserve(4 + data.size() + 4);
    // Little-endian length, the data, then the first four bytes of its double SHA-256.
    image.assign({ uint8_t(data.size()), uint8_t(data.size() >> 8), uint8_t(data.size() >> 16),
        uint8_t(data.size() >> 24) });
    image.insert(image.end(), data.begin(), data.end());
    uint8_t digest[32];
    SHA256(data.data(), data.size(), digest);
    SHA256(digest, 32, digest);
    image.insert(image.end(), digest, digest + 4);
    return image;
}

TEST(BackupReply, HostBackupImageLength)
{
    const std::vector<uint8_t> data{ 1, 2, 3, 4, 5, 6, 7 };
    const std::vector<uint8_t> image = Image(data);
    // 4 + 7 + 4 = 15; an empty image still has its length and checksum, 8 bytes.
    EXPECT_EQ(HostBackupImageLength(image), 15u);
    EXPECT_EQ(HostBackupImageLength(Image({})), 8u);

    std::vector<uint8_t> padded = image;
    padded.resize(16, ' ');
    EXPECT_EQ(HostBackupImageLength(padded), 15u) << "padding after the image is not part of it";

    // One flipped bit in the length, the data or the checksum has to give 0.
    for (size_t i = 0; i < image.size(); ++i) {
        std::vector<uint8_t> changed = image;
        changed[i] ^= 0x01;
        EXPECT_EQ(HostBackupImageLength(changed), 0u) << "byte " << i;
    }
    for (size_t n = 0; n < image.size(); ++n)
        EXPECT_EQ(HostBackupImageLength({ image.begin(), image.begin() + long(n) }), 0u) << n << " bytes";
    std::vector<uint8_t> huge = image;
    // The length now reads 0xFF000007, far beyond the 15 bytes present.
    huge[3] = 0xFF;
    EXPECT_EQ(HostBackupImageLength(huge), 0u);
}

TEST(BackupReply, EraseResults)
{
    struct Case {
        const char* reply;
        uint16_t status;
        std::vector<std::pair<std::string, uint8_t>> results;
    };
    // Entries without a text name or a numeric status are skipped. The status is cut to one byte:
    // 258 becomes 2 and -1 becomes 255. Valid JSON that is not an array gives EC_WRONG_DATA,
    // unreadable text EC_WRONG_CHECKSUM.
    const Case cases[] = {
        { R"([{"name":"a","status":0},{"name":"b","status":1}])", EC_NO_ERROR, { { "a", 0 }, { "b", 1 } } },
        { R"([{"name":"a"},{"name":"b","status":"1"},{"name":"c","status":2}])", EC_NO_ERROR,
            { { "c", 2 } } },
        { R"([{"name":5,"status":0},"x",[],{"name":"d","status":258},{"name":"e","status":-1}])", EC_NO_ERROR,
            { { "d", 2 }, { "e", 255 } } },
        { R"([{"name":"f","status":2.0}])", EC_NO_ERROR, { { "f", 2 } } },
        { "\xEF\xBB\xBF[]", EC_NO_ERROR, {} },
        { R"({"name":"a","status":0})", EC_WRONG_DATA, { { "stale", 7 } } },
        { "[{", EC_WRONG_CHECKSUM, { { "stale", 7 } } },
        { "", EC_WRONG_CHECKSUM, { { "stale", 7 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The old entry shows whether the list was replaced: success drops it even for an empty
        // array, failure keeps it.
        std::vector<eraseResultS> results{ { "stale", 7 } };
        const std::string text = c.reply;
        EXPECT_EQ(ReadEraseResults({ text.begin(), text.end() }, results), c.status);
        std::vector<std::pair<std::string, uint8_t>> got;
        for (const auto& r : results)
            got.emplace_back(r.name, r.status);
        EXPECT_EQ(got, c.results);
    }
}

} // namespace
