/*
 * Tests the AES-256 key expansion, the single-block functions and the CBC functions, against
 * published vectors and against OpenSSL. Context builds a fresh cipher state from a key and an iv;
 * the CBC calls then transform a buffer in place and advance ctx.iv, which Iv reads back. Because
 * the chain lives in that field, a message can be split over several calls, but each direction
 * needs a context of its own that starts from the original iv.
 */
#include "codec/Aes256.h"
#include "codec/CodePaths.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes AesBytes(const std::string& hex)
{
    return ktest::FromHex(hex);
}

// Returns a context ready for use. The caller must pass 32 key bytes and at least 16 iv bytes,
// since neither length is checked here.
tamber::Aes256Context Context(const Bytes& key, const Bytes& iv)
{
    tamber::Aes256Context ctx;
    // The fill comes before the key and iv are set, so a field that the expansion fails to write
    // holds 0xCC rather than a zero that might pass by luck.
    std::memset(&ctx, 0xCC, sizeof ctx);
    tamber::Aes256ExpandKey(ctx, key.data());
    std::memcpy(ctx.iv, iv.data(), 16);
    return ctx;
}

Bytes Iv(const tamber::Aes256Context& ctx)
{
    return Bytes(ctx.iv, ctx.iv + 16);
}

// Every test runs on the processor's AES instructions (where present) and on the portable code.
class Aes256 : public ktest::BothCodePaths { };
KTEST_ON_BOTH_CODE_PATHS(Aes256);

// A processor with the instructions gets them: the self-test at first use passed.
TEST(Aes256Paths, InstructionsAreTakenWherePresent)
{
    EXPECT_EQ(tamber::instructionsets::Aes256Accelerated(), tamber::instructionsets::HaveAesNi());
}

// FIPS 197, appendix A.3: all 60 words of the expanded key.
TEST_P(Aes256, KeyScheduleOfFips197)
{
    // Written in words for comparison with the standard: 60 words of 4 bytes are the 240 bytes of
    // roundKeys. The blanks are stripped below because ToHex output is compared as one run of
    // digits.
    const std::string words = "603deb10 15ca71be 2b73aef0 857d7781 1f352c07 3b6108d7 2d9810a3 0914dff4 "
                              "9ba35411 8e6925af a51a8b5f 2067fcde a8b09c1a 93d194cd be49846e b75d5b9a "
                              "d59aecb8 5bf3c917 fee94248 de8ebe96 b5a9328a 2678a647 98312229 2f6c79b3 "
                              "812c81ad dadf48ba 24360af2 fab8b464 98c5bfc9 bebd198e 268c3ba7 09e04214 "
                              "68007bac b2df3316 96e939e4 6c518d80 c814e204 76a9fb8a 5025c02d 59c58239 "
                              "de136967 6ccc5a71 fa256395 9674ee15 5886ca5d 2e2f31d7 7e0af1fa 27cf73c3 "
                              "749c47ab 18501dda e2757e4f 7401905a cafaaae3 e4d59b34 9adf6ace bd10190d "
                              "fe4890d1 e6188d0b 046df344 706c631e";
    std::string hex;
    for (char c : words)
        if (c != ' ')
            hex += c;

    tamber::Aes256Context ctx;
    // The iv gets a known pattern before the expansion, so that a write past or outside the round
    // keys into it shows up in the last check.
    std::memset(ctx.iv, 0x5A, sizeof ctx.iv);
    tamber::Aes256ExpandKey(
        ctx, AesBytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4").data());
    EXPECT_EQ(ktest::ToHex(Bytes(ctx.roundKeys, ctx.roundKeys + 240)), hex);
    EXPECT_EQ(Iv(ctx), Bytes(16, 0x5A)) << "key expansion must leave the iv alone";
}

// FIPS 197, appendix C.3.
TEST_P(Aes256, BlockOfFips197)
{
    const auto ctx
        = Context(AesBytes("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"), Bytes(16));
    Bytes block = AesBytes("00112233445566778899aabbccddeeff");
    tamber::Aes256EncryptBlock(block.data(), ctx);
    EXPECT_EQ(ktest::ToHex(block), "8ea2b7ca516745bfeafc49904b496089");
    // Decryption starts from the block just encrypted, and the same context serves both
    // directions.
    tamber::Aes256DecryptBlock(block.data(), ctx);
    EXPECT_EQ(ktest::ToHex(block), "00112233445566778899aabbccddeeff");
}

// NIST SP 800-38A, F.2.5 (encryption) and F.2.6 (decryption): CBC-AES256 over four blocks, fed
// to the cipher in pieces of every whole-block size: the chain carries over from call to call.
TEST_P(Aes256, CbcOfSp800_38a)
{
    const Bytes key = AesBytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = AesBytes("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = AesBytes("6bc1bee22e409f96e93d7e117393172a"
                                 "ae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52ef"
                                 "f69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = AesBytes("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                                  "9cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461"
                                  "b2eb05e2c39be9fcda6c19078c6a9d1b");
    // CBC chains on ciphertext, so after encrypting or decrypting the whole message the iv must
    // equal the last ciphertext block.
    const Bytes lastBlock(cipher.end() - 16, cipher.end());

    // A piece of 64 takes the message in one call, 32 in two and 16 in four. A piece of 48 gives
    // calls of 48 and then 16 bytes, so the calls differ in length.
    for (uint32_t piece : { 64u, 32u, 16u, 48u }) {
        auto enc = Context(key, iv);
        Bytes buf = plain;
        for (uint32_t off = 0; off < buf.size(); off += piece) {
            const uint32_t n = std::min<uint32_t>(piece, static_cast<uint32_t>(buf.size()) - off);
            ASSERT_TRUE(tamber::Aes256CbcEncrypt(enc, buf.data() + off, n));
        }
        EXPECT_EQ(buf, cipher) << "pieces of " << piece;
        EXPECT_EQ(Iv(enc), lastBlock) << "pieces of " << piece;

        // The buffer now holds the ciphertext. A new context is needed because the iv in enc has
        // already moved on to the last block.
        auto dec = Context(key, iv);
        for (uint32_t off = 0; off < buf.size(); off += piece) {
            const uint32_t n = std::min<uint32_t>(piece, static_cast<uint32_t>(buf.size()) - off);
            ASSERT_TRUE(tamber::Aes256CbcDecrypt(dec, buf.data() + off, n));
        }
        EXPECT_EQ(buf, plain) << "pieces of " << piece;
        EXPECT_EQ(Iv(dec), lastBlock) << "pieces of " << piece;
    }
}

// A refused call must be refused as a whole: neither the buffer nor the iv may change, or a caller
// could not go on with the chain afterwards.
TEST_P(Aes256, LengthsThatAreNoWholeBlocksChangeNothing)
{
    const Bytes key = ktest::RandomBytes(32), iv = ktest::RandomBytes(16);
    const Bytes data = ktest::RandomBytes(48);
    using Cbc = bool (*)(tamber::Aes256Context&, uint8_t*, uint32_t);
    // Both functions share one signature, so the same checks run for each direction; the casts
    // give the list a single element type.
    for (Cbc cbc : { Cbc(tamber::Aes256CbcEncrypt), Cbc(tamber::Aes256CbcDecrypt) }) {
        for (uint32_t length : { 0u, 1u, 15u, 17u, 33u, 47u }) {
            auto ctx = Context(key, iv);
            Bytes buf = data;
            // Only length 0 succeeds, as a call with nothing to do. A length of 17 or 33 contains
            // whole blocks, yet it is rejected without processing them.
            EXPECT_EQ(cbc(ctx, buf.data(), length), length == 0) << length;
            EXPECT_EQ(buf, data) << length;
            EXPECT_EQ(Iv(ctx), iv) << length;
        }
        auto ctx = Context(key, iv);
        // A null buffer is accepted when the length is 0 and refused when there is a block to
        // process. The iv stays as it was after both calls.
        EXPECT_TRUE(cbc(ctx, nullptr, 0));
        EXPECT_FALSE(cbc(ctx, nullptr, 16));
        EXPECT_EQ(Iv(ctx), iv);
    }
}

// OpenSSL's EVP form of a cipher over data, without padding.
Bytes OpenSslCipher(const EVP_CIPHER* cipher, bool encrypt, const Bytes& key, const Bytes& iv, Bytes data)
{
    EVP_CIPHER_CTX* evp = EVP_CIPHER_CTX_new();
    int n = 0;
    // An empty iv is passed as null, which suits ECB, the mode that uses none.
    EXPECT_EQ(
        EVP_CipherInit_ex(evp, cipher, nullptr, key.data(), iv.empty() ? nullptr : iv.data(), encrypt), 1);
    // With padding on, decryption would hold back the last block until a final call, and the
    // length check below would come out 16 bytes short.
    EVP_CIPHER_CTX_set_padding(evp, 0);
    // Works in place on data, which was taken by value, so the caller's buffer is left alone.
    EXPECT_EQ(EVP_CipherUpdate(evp, data.data(), &n, data.data(), static_cast<int>(data.size())), 1);
    EXPECT_EQ(static_cast<size_t>(n), data.size());
    EVP_CIPHER_CTX_free(evp);
    return data;
}

// Our cipher against OpenSSL's on random keys, IVs and data, block by block and chained.
TEST_P(Aes256, AgreesWithOpenSsl)
{
    for (int i = 0; i < 300; ++i) {
        const Bytes key = ktest::RandomBytes(32), iv = ktest::RandomBytes(16);
        const auto ctx = Context(key, iv);

        Bytes block = ktest::RandomBytes(16);
        const Bytes encrypted = OpenSslCipher(EVP_aes_256_ecb(), true, key, {}, block);
        tamber::Aes256EncryptBlock(block.data(), ctx);
        ASSERT_EQ(block, encrypted) << "key " << ktest::ToHex(key);
        // OpenSSL's answer has to be computed first: block still holds the ciphertext here and is
        // overwritten by our decryption on the next line.
        const Bytes decrypted = OpenSslCipher(EVP_aes_256_ecb(), false, key, {}, block);
        tamber::Aes256DecryptBlock(block.data(), ctx);
        ASSERT_EQ(block, decrypted) << "key " << ktest::ToHex(key);

        const Bytes plain = ktest::RandomBytes(16 * ktest::RandomLength(20));
        Bytes buf = plain;
        auto enc = Context(key, iv);
        ASSERT_TRUE(tamber::Aes256CbcEncrypt(enc, buf.data(), static_cast<uint32_t>(buf.size())));
        ASSERT_EQ(buf, OpenSslCipher(EVP_aes_256_cbc(), true, key, iv, plain)) << "key " << ktest::ToHex(key);
        // Keeps the ciphertext for the OpenSSL decryption, because buf is turned back into plain
        // text below.
        const Bytes cipherText = buf;
        auto dec = Context(key, iv);
        ASSERT_TRUE(tamber::Aes256CbcDecrypt(dec, buf.data(), static_cast<uint32_t>(buf.size())));
        ASSERT_EQ(buf, plain);
        ASSERT_EQ(buf, OpenSslCipher(EVP_aes_256_cbc(), false, key, iv, cipherText));
    }
}

// Long chains, 16 bytes to 64 KiB, fed in random whole-block pieces so that the chain crosses
// calls in the middle of the runs that are decrypted several blocks at a time.
TEST_P(Aes256, LongChainsAgreeWithOpenSsl)
{
    // The fixed counts lie on and next to 8 and 16 blocks, where a routine that handles several
    // blocks at once has to switch to its remainder; 4096 blocks are 64 KiB.
    std::vector<uint32_t> blockCounts = { 1, 7, 8, 9, 15, 16, 17, 4096 };
    for (int i = 0; i < 8; ++i)
        blockCounts.push_back(1 + static_cast<uint32_t>(ktest::Rng()() % 4096));
    for (uint32_t blocks : blockCounts) {
        const Bytes key = ktest::RandomBytes(32), iv = ktest::RandomBytes(16);
        const Bytes plain = ktest::RandomBytes(16 * blocks);
        const Bytes cipher = OpenSslCipher(EVP_aes_256_cbc(), true, key, iv, plain);
        // The expected iv after the whole chain, the same for both directions since it is taken
        // from the ciphertext.
        const Bytes lastBlock(cipher.end() - 16, cipher.end());
        using Cbc = bool (*)(tamber::Aes256Context&, uint8_t*, uint32_t);
        for (bool encrypt : { true, false }) {
            auto ctx = Context(key, iv);
            Bytes buf = encrypt ? plain : cipher;
            // The position counts blocks, not bytes, hence the factor 16 in the call.
            for (uint32_t at = 0; at < blocks;) {
                // Between 1 and 40 blocks, cut to what is left. With 5 blocks left and a draw of
                // 12 the piece is 5; it is at least 1, so the loop ends.
                const uint32_t piece = std::min<uint32_t>(blocks - at, 1 + ktest::Rng()() % 40);
                const Cbc cbc = encrypt ? Cbc(tamber::Aes256CbcEncrypt) : Cbc(tamber::Aes256CbcDecrypt);
                ASSERT_TRUE(cbc(ctx, buf.data() + 16 * at, 16 * piece));
                at += piece;
            }
            EXPECT_EQ(buf, encrypt ? cipher : plain) << blocks << " blocks, encrypt " << encrypt;
            EXPECT_EQ(Iv(ctx), lastBlock) << blocks << " blocks, encrypt " << encrypt;
        }
    }
}

} // namespace
