#include "web/HalvernStakingReplies.h"

#include "fixtures/BackendCompletion.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cctype>

namespace {

using namespace tamber;

// The staking state of addresses names the representative by its credential: the ids we make of
// the hashes agree with the reference bech32 encoder.
TEST(DrepIdOracle, IdsOfStakingRepliesAgreeWithReference)
{
    std::vector<std::vector<uint8_t>> hashes;
    std::vector<uint8_t> kinds;
    std::vector<std::string> lines;
    std::string list = "[";
    for (int i = 0; i < 400; ++i) {
        // Mostly 28-byte credential hashes, some of other lengths that still fit a bech32 text.
        const size_t length = i % 4 == 0 ? 1 + ktest::RandomLength(60) : 28;
        hashes.push_back(ktest::RandomBytes(length));
        kinds.push_back(uint8_t(ktest::Rng()() % 256));
        std::string hex = ktest::ToHex(hashes.back());
        if (i % 3 == 0)
            for (char& c : hex)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        lines.push_back(ktest::ToHex(hashes.back()));
        list += std::string(i ? "," : "") + R"({"address":"stake)" + std::to_string(i)
            + R"(","stakeAddressRegistered":true,"stakeReward":"0","currentlyDelegatedTo":null,"nextDelegatedTo":null,)"
            + R"("delegatedRepresentative":{"type":)" + std::to_string(kinds.back() + 256 * (i % 5))
            + R"(,"hash":")" + hex + R"("}})";
    }
    list += "]";
    const std::string body = ktest::Envelope(list);
    backendReplyS reply;
    ReadBackendEnvelope(0, std::vector<char>(body.begin(), body.end()), reply);
    std::vector<walletStakingInfoS> records;
    ASSERT_EQ(ReadWalletStaking(reply, WT_cardano, records), EC_NO_ERROR);
    const std::vector<std::string> expected = ktest::RunOracle("drep_id.js", lines);
    ASSERT_EQ(expected.size(), lines.size());
    ASSERT_EQ(records.size(), lines.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].drepId, expected[i]) << lines[i];
        std::vector<uint8_t> credential;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
        // copy past its end (-Warray-bounds).
        credential.reserve(1 + hashes[i].size());
        credential.push_back(kinds[i]);
        credential.insert(credential.end(), hashes[i].begin(), hashes[i].end());
        EXPECT_EQ(records[i].drepCredential, credential) << lines[i];
    }
}

} // namespace
