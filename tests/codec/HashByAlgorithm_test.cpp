#include "codec/HashByAlgorithm.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ktest;
using tamber::HashByAlgorithm;

namespace {

// Every id with its smallest accepted capacity and its digest of the empty message.
const struct {
    std::uint8_t id;
    std::size_t capacity;
    std::string empty;
} kEmptyDigests[] = {
    { 0, 32, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
    { 1, 20, "9c1185a5c5e9fc54612808977ee8f548b2258d31" },
    { 2, 32, "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d" },
    { 3, 32, "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470" },
    { 4, 32, "bbe19c8d2025d99f943a932a0b365a822aa36a4c479d22cc02c8973e219a533f" },
    { 5, 32, "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a" },
    { 6, 64,
        "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b9"
        "31bd47417a"
        "81a538327af927da3e" },
    { 7, 64,
        "6d3ad29d279110eef3adbd66de2a0345a77baede1557f5d099fce0c03d6dc2ba8e6d4a6633dfbd66053c20faa87d1a11f39a"
        "7fbe4a6c2f"
        "009801370308fc4ad8" },
    { 8, 32, "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8" },
};

Bytes Sentinel(std::size_t n)
{
    return Bytes(n, 0xa5);
}

} // namespace

TEST(HashByAlgorithm, EveryIdHashesTheEmptyMessage)
{
    for (const auto& c : kEmptyDigests) {
        Bytes out = Sentinel(c.capacity);
        ASSERT_TRUE(HashByAlgorithm(c.id, nullptr, 0, out.data(), out.size())) << int(c.id);
        EXPECT_EQ(ToHex(out), c.empty) << int(c.id);
    }
}

// Beyond the digest nothing is written; below the minimum nothing is written and the call fails.
TEST(HashByAlgorithm, CapacityGatesTheCall)
{
    const Bytes abc = TextBytes("abc");
    for (const auto& c : kEmptyDigests) {
        if (c.id == tamber::HASH_BLAKE2B)
            continue;
        Bytes roomy = Sentinel(c.capacity + 13);
        ASSERT_TRUE(HashByAlgorithm(c.id, abc.data(), abc.size(), roomy.data(), roomy.size())) << int(c.id);
        for (std::size_t i = c.capacity; i < roomy.size(); ++i)
            EXPECT_EQ(roomy[i], 0xa5) << int(c.id) << " byte " << i;
        Bytes exact = Sentinel(c.capacity);
        ASSERT_TRUE(HashByAlgorithm(c.id, abc.data(), abc.size(), exact.data(), exact.size()));
        EXPECT_EQ(ToHex(Bytes(roomy.begin(), roomy.begin() + long(c.capacity))), ToHex(exact)) << int(c.id);

        Bytes small = Sentinel(c.capacity);
        EXPECT_FALSE(HashByAlgorithm(c.id, abc.data(), abc.size(), small.data(), c.capacity - 1))
            << int(c.id);
        EXPECT_EQ(small, Sentinel(c.capacity)) << int(c.id);
    }
    // RIPEMD-160 takes a 31-byte output and writes 20 bytes; SHA-256 refuses it.
    Bytes out = Sentinel(31);
    EXPECT_TRUE(HashByAlgorithm(tamber::HASH_RIPEMD160, abc.data(), abc.size(), out.data(), 31));
    EXPECT_EQ(ToHex(Bytes(out.begin(), out.begin() + 20)), "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc");
    EXPECT_EQ(out[20], 0xa5);
    out = Sentinel(31);
    EXPECT_FALSE(HashByAlgorithm(tamber::HASH_SHA2_256, abc.data(), abc.size(), out.data(), 31));
    EXPECT_EQ(out, Sentinel(31));
}

// BLAKE2b takes its digest length from the capacity, in the parameter block: three unrelated values.
TEST(HashByAlgorithm, Blake2bLengthIsTheCapacity)
{
    const Bytes abc = TextBytes("abc");
    const struct {
        std::size_t capacity;
        std::string digest;
    } cases[] = {
        { 28, "9bd237b02a29e43bdd6738afa5b53ff0eee178d6210b618e4511aec8" },
        { 32, "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319" },
        { 64,
            "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc95"
            "18d38aa8"
            "dbf1925ab92386edd4009923" },
    };
    for (const auto& c : cases) {
        Bytes out = Sentinel(c.capacity);
        ASSERT_TRUE(HashByAlgorithm(tamber::HASH_BLAKE2B, abc.data(), abc.size(), out.data(), out.size()));
        EXPECT_EQ(ToHex(out), c.digest) << c.capacity;
    }
    for (std::size_t capacity : { 0, 65, 1000 }) {
        Bytes out = Sentinel(70);
        EXPECT_FALSE(HashByAlgorithm(tamber::HASH_BLAKE2B, abc.data(), abc.size(), out.data(), capacity))
            << capacity;
        EXPECT_EQ(out, Sentinel(70));
    }
    Bytes one(1);
    EXPECT_TRUE(HashByAlgorithm(tamber::HASH_BLAKE2B, abc.data(), abc.size(), one.data(), 1));
}

TEST(HashByAlgorithm, UnknownIdsFail)
{
    const Bytes abc = TextBytes("abc");
    for (int id = 9; id <= 255; ++id) {
        Bytes out = Sentinel(64);
        EXPECT_FALSE(HashByAlgorithm(std::uint8_t(id), abc.data(), abc.size(), out.data(), out.size())) << id;
        EXPECT_EQ(out, Sentinel(64)) << id;
    }
}

TEST(HashByAlgorithm, KeccakAndSha3PaddingsDiffer)
{
    const Bytes data = RandomBytes(1 + RandomLength(300));
    std::uint8_t keccak[32], sha3[32];
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_KECCAK256, data.data(), data.size(), keccak, 32));
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_SHA3_256, data.data(), data.size(), sha3, 32));
    EXPECT_NE(Hex(keccak, 32), Hex(sha3, 32));
}

// Repeated hashing in place: double SHA-256 into the same 32 bytes, double Groestl-512 into the
// same 64 bytes.
TEST(HashByAlgorithm, HashesInPlace)
{
    std::uint8_t buffer[64];
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_SHA2_256, nullptr, 0, buffer, 32));
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_SHA2_256, buffer, 32, buffer, 32));
    EXPECT_EQ(Hex(buffer, 32), "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456");

    const Bytes text = TextBytes(
        "Groestl is an Austrian dish, usually made of leftover potatoes and pork, cut into slice.");
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_GROESTL512, text.data(), text.size(), buffer, 64));
    ASSERT_TRUE(HashByAlgorithm(tamber::HASH_GROESTL512, buffer, 64, buffer, 64));
    EXPECT_EQ(Hex(buffer, 32), "55415989225c5c902f5003679a98fac117555890a7c3119ab1d570c89e77b072");

    // Every id reads all of its input before writing, whatever the overlap.
    for (const auto& c : kEmptyDigests) {
        const Bytes data = RandomBytes(64 + c.capacity);
        Bytes separate(c.capacity), shared = data;
        ASSERT_TRUE(HashByAlgorithm(c.id, data.data(), data.size(), separate.data(), separate.size()));
        ASSERT_TRUE(HashByAlgorithm(c.id, shared.data(), shared.size(), shared.data() + 7, c.capacity));
        EXPECT_EQ(ToHex(Bytes(shared.begin() + 7, shared.begin() + 7 + long(c.capacity))), ToHex(separate))
            << int(c.id);
    }
}

// The table through which the device's names are read: nine 10-byte records in a fixed order.
TEST(HashByAlgorithm, NameTableLayout)
{
    const std::string expected = std::string("\x00SHA2_256\0", 10) + std::string("\x06SHA2_512\0", 10)
        + std::string("\x01RIPEM160\0", 10) + std::string("\x02RIPEM256\0", 10)
        + std::string("\x03KECCA256\0", 10) + std::string("\x04STRIB256\0", 10)
        + std::string("\x05SHA3_256\0", 10) + std::string("\x07GROES512\0", 10)
        + std::string("\x08"
                      "BLAKE2B_\0",
            10);
    ASSERT_EQ(sizeof tamber::HashingAlgorithmNames, expected.size());
    EXPECT_EQ(std::memcmp(tamber::HashingAlgorithmNames, expected.data(), expected.size()), 0);
}
