// Our digests against reference implementations on random messages: one reference run per
// reference library, every digest and length in it.

#include "codec/Sha256.h"
#include "codec/Sha512.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ktest;

namespace {

using DigestFunction = std::function<Bytes(const Bytes&)>;

struct Reference {
    std::string name; // the reference's name for the digest
    DigestFunction ours;
};

Bytes OurSha256(const Bytes& data)
{
    tamber::Sha256Context ctx;
    tamber::Sha256Init(&ctx);
    tamber::Sha256Update(&ctx, data.data(), data.size());
    Bytes out(32);
    tamber::Sha256Final(&ctx, out.data());
    return out;
}

Bytes OurSha512(const Bytes& data)
{
    tamber::Sha512Context ctx;
    tamber::Sha512Init(&ctx);
    tamber::Sha512Update(&ctx, data.data(), data.size());
    Bytes out(64);
    tamber::Sha512Final(&ctx, out.data());
    return out;
}

// Runs the script once with cases of random length for every digest and compares every answer.
void CompareWith(const std::string& script, const std::vector<Reference>& digests, int casesPerDigest,
    std::size_t maxLength)
{
    std::vector<std::string> lines;
    std::vector<std::string> expected;
    for (const auto& d : digests) {
        for (int i = 0; i < casesPerDigest; ++i) {
            const Bytes data = RandomBytes(RandomLength(maxLength));
            lines.push_back(d.name + " " + ToHex(data));
            expected.push_back(ToHex(d.ours(data)));
        }
    }
    const auto answers = RunOracle(script, lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(expected[i], answers[i]) << script << ": " << lines[i];
}

} // namespace

TEST(DigestOracle, Sha2AgainstPythonHashlib)
{
    CompareWith("hashlib_digest.py", { { "sha256", OurSha256 }, { "sha512", OurSha512 } }, 400, 1200);
}
