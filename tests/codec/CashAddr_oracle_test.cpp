#include "codec/CashAddr.h"

#include "TextMutation.h"
#include "codec/Bech32.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tamber::CashAddrDecode;
using tamber::CashAddrEncode;
using tamber::ConvertBits;

namespace {

constexpr std::size_t kHashSizes[] = { 20, 24, 28, 32, 40, 48, 56, 64 };

// What the reference answers for a text: "PREFIX TYPE HASH" when it is an address of a known
// type whose hash has the size its version byte names, else "x".
std::string AddressLine(const std::string& text)
{
    if (text.find(':') == std::string::npos)
        return "x"; // the reference needs the prefix in the text
    auto d = CashAddrDecode(text, "");
    if (d.data.empty())
        return "x";
    std::vector<uint8_t> bytes;
    if (!ConvertBits(5, 8, false, bytes, d.data))
        return "x";
    const uint8_t version = bytes[0];
    const std::size_t size = kHashSizes[version & 7];
    if (bytes.size() - 1 != size || ((version & 0x78) != 0 && (version & 0x78) != 8))
        return "x";
    return d.prefix + ((version & 0x78) == 0 ? " P2PKH " : " P2SH ")
        + ktest::ToHex(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()));
}

} // namespace

TEST(CashAddrOracle, EncodeAndDecodeAgreeWithReference)
{
    const char* const prefixes[] = { "bitcoincash", "bchtest", "bchreg" };
    std::vector<std::string> lines, expected;
    for (int i = 0; i < 1000; ++i) {
        const std::string prefix = prefixes[ktest::Rng()() % 3];
        const bool script = ktest::Rng()() % 2 == 1;
        const uint8_t sizeCode = static_cast<uint8_t>(ktest::Rng()() % 8);
        const auto hash = ktest::RandomBytesWithLeadingZeros(kHashSizes[sizeCode]);
        if (hash.size() != kHashSizes[sizeCode]) {
            --i;
            continue;
        }
        std::vector<uint8_t> payload{ static_cast<uint8_t>((script ? 8 : 0) | sizeCode) };
        payload.insert(payload.end(), hash.begin(), hash.end());
        std::vector<uint8_t> values;
        ASSERT_TRUE(ConvertBits(8, 5, true, values, payload));
        lines.push_back("enc " + prefix + (script ? " P2SH " : " P2PKH ") + ktest::ToHex(hash));
        expected.push_back(CashAddrEncode(prefix, values));
    }
    const auto encoded = ktest::RunOracle("cashaddr_hash.js", lines);
    ASSERT_EQ(encoded.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(expected[i], encoded[i]) << lines[i];

    std::vector<std::string> texts, decodeLines;
    for (const auto& address : encoded) {
        for (int k = 0; k < 3; ++k) {
            std::string t
                = k == 0 ? address : ktest::MutateText(address, "qpzry9x8gf2tvdw0s3jn54khce6mua7l:b1");
            if (k == 2 && ktest::Rng()() % 4 == 0)
                t = t.substr(t.find(':') + 1); // no prefix: the reference refuses, we need one expected
            texts.push_back(t);
            decodeLines.push_back("dec " + ktest::TextToHex(t));
        }
    }
    const auto decoded = ktest::RunOracle("cashaddr_hash.js", decodeLines);
    ASSERT_EQ(decoded.size(), texts.size());
    int failures = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A digit before the ":" is refused here (the prefix ends at the first ":" that follows
        // letters only), while the reference reads such a prefix: no comparison then.
        const auto colon = texts[i].find(':');
        if (colon != std::string::npos
            && texts[i].find_first_of("0123456789") < colon) {
            EXPECT_EQ(AddressLine(texts[i]), "x") << texts[i];
            continue;
        }
        if (AddressLine(texts[i]) != decoded[i]) {
            ADD_FAILURE() << "text '" << texts[i] << "': reference " << decoded[i];
            if (++failures > 10)
                break;
        }
    }
}
