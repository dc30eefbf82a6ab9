#include "codec/SignedTokenRecord.h"

#include "SignedTokenTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace tamber;
using ktest::Bytes;

// Records signed by an independent implementation (@noble/curves and @noble/hashes) verify, and
// the same records with one changed payload byte do not.
TEST(SignedTokenRecordOracle, RecordsSignedElsewhereVerify)
{
    std::vector<Bytes> payloads;
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        const Bytes key = i == 0 ? ktest::FromHex(ktest::kDevelopmentTokenKey) : ktest::RandomPrivateKey();
        payloads.push_back(ktest::RandomBytes(1 + ktest::RandomLength(400)));
        lines.push_back(ktest::ToHex(key) + " " + ktest::ToHex(payloads.back()));
    }
    const std::vector<std::string> answers = ktest::RunOracle("token_sign.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::istringstream in(answers[i]);
        std::string pubHex, sigHex;
        in >> pubHex >> sigHex;
        const Bytes pub = ktest::FromHex(pubHex);
        const Bytes signature = ktest::FromHex(sigHex);
        ASSERT_EQ(pub.size(), kTokenSigningKeySize);
        ASSERT_EQ(signature.size(), 65u);
        uint8_t key[kTokenSigningKeySize];
        std::memcpy(key, pub.data(), pub.size());

        const Bytes blob = ktest::Blob(payloads[i], signature);
        EXPECT_EQ(VerifySignedBlobWithKey(blob, key), payloads[i]);
        if (i == 0 && std::memcmp(TokenSigningKey(), key, kTokenSigningKeySize) == 0) {
            EXPECT_EQ(VerifySignedBlob(blob), payloads[i]);
        }

        Bytes changed = payloads[i];
        changed[ktest::Rng()() % changed.size()] ^= uint8_t(1u << (ktest::Rng()() % 8));
        EXPECT_TRUE(VerifySignedBlobWithKey(ktest::Blob(changed, signature), key).empty());
    }
}
