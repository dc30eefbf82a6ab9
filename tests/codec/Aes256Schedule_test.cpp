/*
 * Checks the AES-256 functions that work on a bare 240-byte schedule instead of a context. A key
 * is expanded into a caller's buffer, and that buffer then drives both encryption and decryption
 * of a single block in place. The results are held against a published vector, the round keys of
 * Aes256Context, and OpenSSL on random input.
 */
#include "codec/Aes256Schedule.h"

#include "codec/Aes256.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstring>

using ktest::FromHex;
using ktest::ToHex;

using Bytes = std::vector<unsigned char>;

// FIPS 197, appendix C.3, through the bare schedule; the schedule is the context's round keys.
TEST(Aes256Schedule, Fips197BlockAndTheContextsRoundKeys)
{
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // The two buffers start with different bytes, 0 and 0xEE, so a byte that the expansion left
    // unwritten would make them differ.
    Bytes schedule(240), again(240, 0xEE);
    tamber::Aes256ExpandSchedule(schedule.data(), key.data());
    tamber::Aes256ExpandSchedule(again.data(), key.data());
    EXPECT_EQ(schedule, again);
    tamber::Aes256Context ctx;
    tamber::Aes256ExpandKey(ctx, key.data());
    EXPECT_EQ(std::memcmp(ctx.roundKeys, schedule.data(), 240), 0);

    Bytes block = FromHex("00112233445566778899aabbccddeeff");
    tamber::Aes256EncryptBlockWithSchedule(block.data(), schedule.data());
    EXPECT_EQ(ToHex(block), "8ea2b7ca516745bfeafc49904b496089");
    tamber::Aes256DecryptBlockWithSchedule(block.data(), schedule.data());
    EXPECT_EQ(ToHex(block), "00112233445566778899aabbccddeeff");
}

TEST(Aes256Schedule, AgreesWithOpenSsl)
{
    for (int i = 0; i < 200; ++i) {
        const Bytes key = ktest::RandomBytes(32), plain = ktest::RandomBytes(16);
        Bytes schedule(240), ours = plain, theirs(16 + 16);
        tamber::Aes256ExpandSchedule(schedule.data(), key.data());
        tamber::Aes256EncryptBlockWithSchedule(ours.data(), schedule.data());
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int n = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr), 1);
        // Padding is off and the input is exactly one block, so the update call delivers the whole
        // result and no final call is needed.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        ASSERT_EQ(EVP_EncryptUpdate(ctx, theirs.data(), &n, plain.data(), 16), 1);
        EVP_CIPHER_CTX_free(ctx);
        ASSERT_EQ(ToHex(ours), ToHex(Bytes(theirs.begin(), theirs.begin() + 16)));
        tamber::Aes256DecryptBlockWithSchedule(ours.data(), schedule.data());
        ASSERT_EQ(ours, plain);
    }
}
