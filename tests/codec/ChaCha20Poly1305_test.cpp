#include "codec/ChaCha20Poly1305.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

using namespace ktest;

namespace {

Bytes Range(unsigned from, unsigned to)
{
    Bytes b;
    for (unsigned v = from; v < to; ++v)
        b.push_back(static_cast<unsigned char>(v));
    return b;
}

const std::string kSunscreen = "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for "
                               "the future, sunscreen would be it.";

Bytes Seal(const Bytes& key, const Bytes& nonce, const Bytes& aad, const Bytes& plaintext)
{
    Bytes out(plaintext.size() + 16);
    EXPECT_TRUE(tamber::ChaCha20Poly1305Seal(
        out.data(), key.data(), nonce.data(), aad.data(), aad.size(), plaintext.data(), plaintext.size()));
    return out;
}

// The plaintext, or "x" when open refuses; a refusal must leave the output untouched.
std::string Open(const Bytes& key, const Bytes& nonce, const Bytes& aad, const Bytes& input)
{
    Bytes out(input.size() < 16 ? 4 : input.size() - 16 + 4, 0xA5);
    if (!tamber::ChaCha20Poly1305Open(
            out.data(), key.data(), nonce.data(), aad.data(), aad.size(), input.data(), input.size())) {
        EXPECT_EQ(out, Bytes(out.size(), 0xA5)) << "written on failure";
        return "x";
    }
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), Bytes(4, 0xA5)) << "written past the plaintext";
    return ToHex(Bytes(out.begin(), out.end() - 4));
}

// EVP's ChaCha20-Poly1305: ciphertext || tag.
Bytes OpenSslSeal(const Bytes& key, const Bytes& nonce, const Bytes& aad, const Bytes& plaintext)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes out(plaintext.size() + 16);
    int n = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, EVP_chacha20_poly1305(), nullptr, key.data(), nonce.data()), 1);
    if (!aad.empty()) {
        EXPECT_EQ(EVP_EncryptUpdate(ctx, nullptr, &n, aad.data(), static_cast<int>(aad.size())), 1);
    }
    if (!plaintext.empty()) {
        EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &n, plaintext.data(), static_cast<int>(plaintext.size())), 1);
    }
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, out.data() + plaintext.size(), &n), 1);
    EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, out.data() + plaintext.size()), 1);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

} // namespace

// RFC 8439, sections 2.3.2, 2.4.2, 2.5.2, 2.6.2 and 2.8.2.
TEST(ChaCha20Poly1305, Rfc8439Examples)
{
    const Bytes key = Range(0, 32);
    tamber::ChaCha20State state;
    const Bytes nonce232 = FromHex("000000090000004a00000000");
    tamber::ChaCha20Init(&state, key.data(), nonce232.data(), 1);
    EXPECT_EQ(state.word[12], 1u);
    EXPECT_EQ(state.word[13], 0x09000000u);
    Bytes block(64);
    tamber::ChaCha20Block(&state, block.data());
    EXPECT_EQ(ToHex(block),
        "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4ed2826446079faa0914c2d705d98b02a2b5129cd1de16"
        "4eb9cbd083e8a2503c4e");
    EXPECT_EQ(state.word[12], 1u) << "the block does not advance the counter";

    const Bytes nonce242 = FromHex("000000000000004a00000000"), sun = TextBytes(kSunscreen);
    Bytes ct(sun.size());
    tamber::ChaCha20Xor(ct.data(), sun.data(), sun.size(), key.data(), nonce242.data(), 1);
    EXPECT_EQ(ToHex(ct),
        "6e2e359a2568f98041ba0728dd0d6981e97e7aec1d4360c20a27afccfd9fae0bf91b65c5524733ab8f593dabcd62b3571639d624e651"
        "52ab8f530c359f0861d807ca0dbf500d6a6156a38e088a22b65e52bc514d16ccf806818ce91ab77937365af90bbf74a35be6b40b8eed"
        "f2785e42874d");

    const Bytes polyKey = FromHex("85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b"),
                msg = TextBytes("Cryptographic Forum Research Group");
    tamber::Poly1305Context mac;
    tamber::Poly1305Init(&mac, polyKey.data());
    tamber::Poly1305Update(&mac, msg.data(), msg.size());
    Bytes tag(16);
    tamber::Poly1305Finish(&mac, tag.data());
    EXPECT_EQ(ToHex(tag), "a8061dc1305136c6c22b8baf0c0127a9");

    const Bytes aeadKey = Range(0x80, 0xa0), nonce262 = FromHex("000000000001020304050607");
    tamber::ChaCha20Init(&state, aeadKey.data(), nonce262.data(), 0);
    tamber::ChaCha20Block(&state, block.data());
    EXPECT_EQ(ToHex(Bytes(block.begin(), block.begin() + 32)),
        "8ad5a08b905f81cc815040274ab29471a833b637e3fd0da508dbb8e2fdd1a646");

    const Bytes nonce282 = FromHex("070000004041424344454647"), aad = FromHex("50515253c0c1c2c3c4c5c6c7");
    const Bytes sealed = Seal(aeadKey, nonce282, aad, sun);
    EXPECT_EQ(ToHex(sealed),
        "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92728b1a71de0a9e06"
        "0b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc3ff4def08e4b7a9de576d265"
        "86cec64b6116"
        "1ae10b594f09e26a7e902ecbd0600691");
    EXPECT_EQ(Open(aeadKey, nonce282, aad, sealed), ToHex(sun));
}

TEST(ChaCha20Poly1305, Poly1305InPiecesEqualsWhole)
{
    for (int round = 0; round < 200; ++round) {
        const Bytes key = RandomBytes(32), data = RandomBytes(RandomLength(300));
        tamber::Poly1305Context whole, pieces;
        tamber::Poly1305Init(&whole, key.data());
        tamber::Poly1305Update(&whole, data.data(), data.size());
        Bytes a(16), b(16);
        tamber::Poly1305Finish(&whole, a.data());
        tamber::Poly1305Init(&pieces, key.data());
        FeedInPieces(data, [&](const std::uint8_t* p, std::size_t n) { tamber::Poly1305Update(&pieces, p, n); });
        tamber::Poly1305Finish(&pieces, b.data());
        ASSERT_EQ(ToHex(a), ToHex(b)) << data.size();
    }
}

// The accumulator's reduction at its extremes: key r = all ones after clamping and blocks of
// 0xFF (the largest partial products) and s = 2^128 - 1 (the carry out of the final addition).
TEST(ChaCha20Poly1305, Poly1305AgreesWithOpenSslAtTheExtremes)
{
    const Bytes key(32, 0xFF);
    for (std::size_t n : { 0, 1, 15, 16, 17, 64, 1000 }) {
        const Bytes data(n, 0xFF);
        tamber::Poly1305Context mac;
        tamber::Poly1305Init(&mac, key.data());
        tamber::Poly1305Update(&mac, data.data(), data.size());
        Bytes ours(16), theirs(16);
        tamber::Poly1305Finish(&mac, ours.data());
        EVP_PKEY* pkey = EVP_PKEY_new_raw_private_key(EVP_PKEY_POLY1305, nullptr, key.data(), key.size());
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        ASSERT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, pkey), 1);
        std::size_t len = 16;
        ASSERT_EQ(EVP_DigestSign(md, theirs.data(), &len, data.data(), data.size()), 1);
        EVP_MD_CTX_free(md);
        EVP_PKEY_free(pkey);
        EXPECT_EQ(ToHex(ours), ToHex(theirs)) << n;
    }
}

TEST(ChaCha20Poly1305, RoundTripsAndRefusesEveryChange)
{
    for (std::size_t n : { 0, 1, 15, 16, 17, 63, 64, 65, 255, 256, 257, 1000 }) {
        SCOPED_TRACE(n);
        const Bytes key = RandomBytes(32), nonce = RandomBytes(12), aad = RandomBytes(n % 20),
                    plaintext = RandomBytes(n);
        const Bytes sealed = Seal(key, nonce, aad, plaintext);
        ASSERT_EQ(ToHex(sealed), ToHex(OpenSslSeal(key, nonce, aad, plaintext)));
        ASSERT_EQ(Open(key, nonce, aad, sealed), ToHex(plaintext));
        for (std::size_t i = 0; i < sealed.size(); ++i) {
            Bytes bad = sealed;
            bad[i] ^= static_cast<unsigned char>(1 << (i % 8));
            EXPECT_EQ(Open(key, nonce, aad, bad), "x") << "input byte " << i;
        }
        Bytes badKey = key, badNonce = nonce, badAad = aad;
        badKey[n % 32] ^= 0x80;
        badNonce[n % 12] ^= 0x01;
        badAad.push_back(0);
        EXPECT_EQ(Open(badKey, nonce, aad, sealed), "x");
        EXPECT_EQ(Open(key, badNonce, aad, sealed), "x");
        EXPECT_EQ(Open(key, nonce, badAad, sealed), "x");
        EXPECT_EQ(Open(key, nonce, aad, Bytes(sealed.begin(), sealed.end() - 1)), "x");
    }
}

TEST(ChaCha20Poly1305, ShortInputsAndEmptyPlaintext)
{
    const Bytes key = RandomBytes(32), nonce = RandomBytes(12);
    const Bytes tagOnly = Seal(key, nonce, {}, {});
    ASSERT_EQ(tagOnly.size(), 16u);
    EXPECT_EQ(Open(key, nonce, {}, tagOnly), "");
    EXPECT_EQ(Open(key, nonce, {}, Bytes(tagOnly.begin(), tagOnly.begin() + 15)), "x");
    EXPECT_EQ(Open(key, nonce, {}, {}), "x");
}

TEST(ChaCha20Poly1305, OverlapIsRefusedButXorWorksInPlace)
{
    const Bytes key = RandomBytes(32), nonce = RandomBytes(12), plaintext = RandomBytes(100);
    Bytes buffer(400, 0);
    std::copy(plaintext.begin(), plaintext.end(), buffer.begin() + 150);
    const Bytes before = buffer;
    // Outputs (116 bytes) that share at least one byte with the plaintext at 150 ... 249.
    for (std::size_t at : { 150, 35, 100, 200, 249 }) {
        EXPECT_FALSE(tamber::ChaCha20Poly1305Seal(
            buffer.data() + at, key.data(), nonce.data(), nullptr, 0, buffer.data() + 150, 100))
            << at;
        EXPECT_EQ(buffer, before);
    }
    // Right before and right after the plaintext is fine.
    for (std::size_t at : { 34, 250 }) {
        EXPECT_TRUE(tamber::ChaCha20Poly1305Seal(
            buffer.data() + at, key.data(), nonce.data(), nullptr, 0, buffer.data() + 150, 100))
            << at;
        EXPECT_EQ(ToHex(Bytes(buffer.begin() + long(at), buffer.begin() + long(at) + 116)),
            ToHex(Seal(key, nonce, {}, plaintext)));
        // Copied back over the same 400 bytes: GCC 12 reads the inlined copy assignment as a write
        // into an empty vector (-Wstringop-overflow).
        std::copy(before.begin(), before.end(), buffer.begin());
    }

    Bytes input = Seal(key, nonce, {}, plaintext);
    const Bytes inputBefore = input;
    EXPECT_FALSE(tamber::ChaCha20Poly1305Open(input.data(), key.data(), nonce.data(), nullptr, 0, input.data(),
        input.size()));
    EXPECT_FALSE(tamber::ChaCha20Poly1305Open(input.data() + 115, key.data(), nonce.data(), nullptr, 0,
        input.data(), input.size()));
    EXPECT_EQ(input, inputBefore);

    Bytes inPlace = plaintext, copy(plaintext.size());
    tamber::ChaCha20Xor(copy.data(), plaintext.data(), plaintext.size(), key.data(), nonce.data(), 1);
    tamber::ChaCha20Xor(inPlace.data(), inPlace.data(), inPlace.size(), key.data(), nonce.data(), 1);
    EXPECT_EQ(inPlace, copy);
}

// Lengths across the four-block path and the single-block tail, counters near the wrap.
TEST(ChaCha20Poly1305, ChaCha20AgreesWithOpenSsl)
{
    for (int round = 0; round < 200; ++round) {
        const Bytes key = RandomBytes(32), nonce = RandomBytes(12), data = RandomBytes(RandomLength(1100));
        const std::uint32_t counter = static_cast<std::uint32_t>(Rng()() % 4 == 0 ? 0xFFFFFFF0u + Rng()() % 16 : Rng()());
        Bytes ours(data.size()), theirs(data.size());
        tamber::ChaCha20Xor(ours.data(), data.data(), data.size(), key.data(), nonce.data(), counter);
        Bytes iv(16);
        for (int i = 0; i < 4; ++i)
            iv[i] = static_cast<unsigned char>(counter >> (8 * i));
        std::copy(nonce.begin(), nonce.end(), iv.begin() + 4);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int n = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_chacha20(), nullptr, key.data(), iv.data()), 1);
        if (!data.empty()) {
            ASSERT_EQ(EVP_EncryptUpdate(ctx, theirs.data(), &n, data.data(), static_cast<int>(data.size())), 1);
        }
        EVP_CIPHER_CTX_free(ctx);
        // OpenSSL carries the counter into the nonce's first word; RFC 8439 leaves that open, and
        // no caller comes near it. Compare only the blocks before a wrap.
        const std::uint64_t beforeWrap = (std::uint64_t{ 1 } << 32) - counter;
        const std::size_t compare = static_cast<std::size_t>(std::min<std::uint64_t>(data.size(), beforeWrap * 64));
        ASSERT_EQ(ToHex(Bytes(ours.begin(), ours.begin() + long(compare))),
            ToHex(Bytes(theirs.begin(), theirs.begin() + long(compare))))
            << data.size() << " bytes from counter " << counter;
    }
}

TEST(ChaCha20Poly1305, AeadAgreesWithOpenSsl)
{
    for (int round = 0; round < 300; ++round) {
        const Bytes key = RandomBytes(32), nonce = RandomBytes(12),
                    aad = round % 3 == 0 ? Bytes() : RandomBytes(RandomLength(80)),
                    plaintext = RandomBytes(RandomLength(1100));
        ASSERT_EQ(ToHex(Seal(key, nonce, aad, plaintext)), ToHex(OpenSslSeal(key, nonce, aad, plaintext)))
            << plaintext.size() << " bytes, aad " << aad.size();
    }
}

TEST(ChaCha20Poly1305, TagComparison)
{
    const Bytes a = RandomBytes(16);
    EXPECT_EQ(tamber::Poly1305TagsEqual(a.data(), a.data()), 1);
    for (int i = 0; i < 128; ++i) {
        Bytes b = a;
        b[i / 8] ^= static_cast<unsigned char>(1 << (i % 8));
        EXPECT_EQ(tamber::Poly1305TagsEqual(a.data(), b.data()), 0) << i;
    }
}
