// HMAC-SHA-256 and HKDF-SHA-256 against @noble/hashes on random keys, salts, infos and lengths.

#include "codec/HmacSha256.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

using namespace ktest;

TEST(HmacSha256Oracle, AgreesWithNoble)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 300; ++i) {
        const Bytes key = RandomBytes(RandomLength(150)), data = RandomBytes(RandomLength(500));
        Bytes mac(32);
        tamber::HmacSha256(mac.data(), key.data(), key.size(), data.data(), data.size());
        lines.push_back("hmac " + ToHex(key) + " " + ToHex(data));
        ours.push_back(ToHex(mac));

        const Bytes ikm = RandomBytes(RandomLength(80)), salt = RandomBytes(RandomLength(80)),
                    info = RandomBytes(RandomLength(80));
        const std::size_t length = 1 + RandomLength(400);
        Bytes prk(32), okm(length);
        tamber::HkdfSha256Extract(prk.data(), salt.data(), salt.size(), ikm.data(), ikm.size());
        ASSERT_TRUE(tamber::HkdfSha256Expand(okm.data(), length, prk.data(), prk.size(), info.data(), info.size()));
        lines.push_back("hkdf " + ToHex(ikm) + " " + ToHex(salt) + " " + ToHex(info) + " " + std::to_string(length));
        ours.push_back(ToHex(okm));
    }
    const auto answers = RunOracle("noble_ciphers.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(ours[i], answers[i]) << lines[i];
}
