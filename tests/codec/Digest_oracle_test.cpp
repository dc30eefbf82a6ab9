// Our digests against reference implementations on random messages: one reference run per
// reference library, every digest and length in it.

#include "codec/HashByAlgorithm.h"
#include "codec/Sha256.h"
#include "codec/Sha512.h"

#include "codec/CodePaths.h"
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

// The dispatcher's digest for one id (and for BLAKE2b, one length).
DigestFunction ById(std::uint8_t id, std::size_t size)
{
    return [id, size](const Bytes& data) {
        Bytes out(size);
        EXPECT_TRUE(tamber::HashByAlgorithm(id, data.data(), data.size(), out.data(), size));
        return out;
    };
}

// Lengths around every block size and padding limit of the digests (56/64, 112/128, 119/120,
// 135/136).
const std::size_t kBoundaryLengths[] = { 0, 1, 55, 56, 63, 64, 65, 111, 112, 119, 120, 127, 128, 129, 135,
    136, 137, 247, 248, 255, 256, 271, 272 };

// Runs the script once with the boundary lengths and cases of random length for every digest and
// compares every answer.
void CompareWith(const std::string& script, const std::vector<Reference>& digests, int casesPerDigest,
    std::size_t maxLength)
{
    std::vector<std::string> lines;
    std::vector<std::string> expected;
    auto add = [&](const Reference& d, const Bytes& data) {
        lines.push_back(d.name + " " + ToHex(data));
        expected.push_back(ToHex(d.ours(data)));
    };
    for (const auto& d : digests) {
        for (std::size_t length : kBoundaryLengths)
            add(d, RandomBytes(length));
        for (int i = 0; i < casesPerDigest; ++i)
            add(d, RandomBytes(RandomLength(maxLength)));
    }
    const auto answers = RunOracle(script, lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(expected[i], answers[i]) << script << ": " << lines[i];
}

} // namespace

// SHA-256 and SHA-512 on the processor's fast forms (where present) and on the portable code.
class Sha2Oracle : public ktest::BothCodePaths { };
KTEST_ON_BOTH_CODE_PATHS(Sha2Oracle);

TEST_P(Sha2Oracle, AgainstPythonHashlib)
{
    CompareWith("hashlib_digest.py", { { "sha256", OurSha256 }, { "sha512", OurSha512 } }, 400, 1200);
}

TEST(DigestOracle, DispatcherAgainstPythonHashlib)
{
    std::vector<Reference> digests = {
        { "sha256", ById(tamber::HASH_SHA2_256, 32) },
        { "sha512", ById(tamber::HASH_SHA2_512, 64) },
        { "ripemd160", ById(tamber::HASH_RIPEMD160, 20) },
        { "sha3_256", ById(tamber::HASH_SHA3_256, 32) },
    };
    for (std::size_t n : { 1, 20, 28, 32, 48, 63, 64 })
        digests.push_back({ "blake2b-" + std::to_string(n), ById(tamber::HASH_BLAKE2B, n) });
    const std::size_t anyLength = 1 + Rng()() % 64;
    digests.push_back({ "blake2b-" + std::to_string(anyLength), ById(tamber::HASH_BLAKE2B, anyLength) });
    CompareWith("hashlib_digest.py", digests, 150, 1200);
}

TEST(DigestOracle, DispatcherAgainstNobleAndGroestl)
{
    std::vector<Reference> digests = {
        { "keccak_256", ById(tamber::HASH_KECCAK256, 32) },
        { "ripemd160", ById(tamber::HASH_RIPEMD160, 20) },
        { "groestl512", ById(tamber::HASH_GROESTL512, 64) },
    };
    for (std::size_t n : { 1, 28, 32, 64 })
        digests.push_back({ "blake2b-" + std::to_string(n), ById(tamber::HASH_BLAKE2B, n) });
    CompareWith("noble_digest.js", digests, 150, 1200);
}

// No packaged reference offers GOST R 34.11-2012; the second opinion is a direct, bit-by-bit
// transcription of the standard's definitions, slow but free of tables and byte-order shortcuts.
TEST(DigestOracle, StreebogAgainstTheStraightDefinition)
{
    CompareWith("streebog_reference.py", { { "streebog256", ById(tamber::HASH_STREEBOG256, 32) } }, 40, 400);
}
