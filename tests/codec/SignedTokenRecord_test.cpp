#include "codec/SignedTokenRecord.h"

#include "SignedTokenTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace tamber;
using ktest::Bytes;

namespace {

struct Key {
    Bytes privateKey;
    uint8_t publicKey[kTokenSigningKeySize];
};

Key RandomKey()
{
    Key key{ ktest::RandomPrivateKey(), {} };
    const Bytes pub = ktest::PublicKey(key.privateKey);
    std::memcpy(key.publicKey, pub.data(), pub.size());
    return key;
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A signed blob built by hand: map head, payload entry, signature entry.
Bytes RawBlob(uint64_t entries, uint64_t payloadKey, const Bytes& payloadEntry, uint64_t signatureKey,
    const Bytes& signatureEntry)
{
    Bytes blob;
    ktest::Head(blob, 0xA0, entries);
    ktest::Head(blob, 0x00, payloadKey);
    blob = Concat(blob, payloadEntry);
    ktest::Head(blob, 0x00, signatureKey);
    return Concat(blob, signatureEntry);
}

Bytes Str(const Bytes& bytes, uint8_t major = 0x40)
{
    Bytes out;
    ktest::ByteString(out, bytes, major);
    return out;
}

} // namespace

TEST(SignedTokenRecord, GoodBlobsGiveTheirPayload)
{
    for (int i = 0; i < 50; ++i) {
        const Key key = RandomKey();
        const Bytes payload = ktest::RandomBytes(1 + ktest::RandomLength(300));
        const Bytes signature = ktest::Sign(payload, key.privateKey);
        const Bytes blob = ktest::Blob(payload, signature);
        EXPECT_EQ(VerifySignedBlobWithKey(blob, key.publicKey), payload);
        // Bytes after the signature are ignored.
        EXPECT_EQ(VerifySignedBlobWithKey(Concat(blob, ktest::RandomBytes(5)), key.publicKey), payload);

        // The other form of the same signature, s replaced by (order - s), verifies too.
        Bytes high = signature;
        const Bytes s = ktest::ToBytes32(ktest::Secp256k1Order() - ktest::FromBytes32(signature.data() + 32));
        std::copy(s.begin(), s.end(), high.begin() + 32);
        EXPECT_EQ(VerifySignedBlobWithKey(ktest::Blob(payload, high), key.publicKey), payload);

        // Another key does not.
        const Key other = RandomKey();
        EXPECT_TRUE(VerifySignedBlobWithKey(blob, other.publicKey).empty());
    }
}

TEST(SignedTokenRecord, TamperedBlobsFail)
{
    const Key key = RandomKey();
    const Bytes payload = Text("a token record to be signed");
    const Bytes signature = ktest::Sign(payload, key.privateKey);
    const Bytes blob = ktest::Blob(payload, signature);
    ASSERT_EQ(VerifySignedBlobWithKey(blob, key.publicKey), payload);

    // Every single changed byte of the blob, except the unused recovery byte at its end.
    for (std::size_t i = 0; i + 1 < blob.size(); ++i) {
        Bytes changed = blob;
        changed[i] ^= uint8_t(1 + ktest::Rng()() % 255);
        EXPECT_TRUE(VerifySignedBlobWithKey(changed, key.publicKey).empty()) << "byte " << i;
    }
    Bytes recovery = blob;
    recovery.back() ^= 0x5A;
    EXPECT_EQ(VerifySignedBlobWithKey(recovery, key.publicKey), payload) << "the recovery byte is not used";

    // Every cut of the blob.
    for (std::size_t n = 0; n < blob.size(); ++n)
        EXPECT_TRUE(VerifySignedBlobWithKey(Bytes(blob.begin(), blob.begin() + n), key.publicKey).empty())
            << n;
}

TEST(SignedTokenRecord, MalformedBlobsFail)
{
    const Key key = RandomKey();
    const Bytes payload = Text("payload");
    const Bytes signature = ktest::Sign(payload, key.privateKey);
    const Bytes order = ktest::ToBytes32(ktest::Secp256k1Order());
    const Bytes zero(32, 0);
    const Bytes r(signature.begin(), signature.begin() + 32),
        s(signature.begin() + 32, signature.begin() + 64);
    const Bytes tail{ signature[64] };

    const struct {
        const char* what;
        Bytes blob;
    } cases[] = {
        { "three entries", Concat(RawBlob(3, 0, Str(payload), 1, Str(signature)), Bytes{ 0x02, 0x40 }) },
        { "one entry", RawBlob(1, 0, Str(payload), 1, Str(signature)) },
        { "an array",
            Concat(Bytes{ 0x82, 0x00 }, Concat(Str(payload), Concat(Bytes{ 0x01 }, Str(signature)))) },
        { "keys swapped", RawBlob(2, 1, Str(payload), 0, Str(signature)) },
        { "payload as text", RawBlob(2, 0, Str(payload, 0x60), 1, Str(signature)) },
        { "signature as text", RawBlob(2, 0, Str(payload), 1, Str(signature, 0x60)) },
        { "64-byte signature",
            RawBlob(2, 0, Str(payload), 1, Str(Bytes(signature.begin(), signature.end() - 1))) },
        { "66-byte signature", RawBlob(2, 0, Str(payload), 1, Str(Concat(signature, Bytes{ 0 }))) },
        { "r = 0", RawBlob(2, 0, Str(payload), 1, Str(Concat(zero, Concat(s, tail)))) },
        { "s = 0", RawBlob(2, 0, Str(payload), 1, Str(Concat(r, Concat(zero, tail)))) },
        { "r = order", RawBlob(2, 0, Str(payload), 1, Str(Concat(order, Concat(s, tail)))) },
        { "s = order", RawBlob(2, 0, Str(payload), 1, Str(Concat(r, Concat(order, tail)))) },
        { "r + order",
            RawBlob(2, 0, Str(payload), 1,
                Str(Concat(ktest::ToBytes32(ktest::FromBytes32(r.data()) + ktest::Secp256k1Order()),
                    Concat(s, tail)))) },
        { "payload past the end", Concat(Bytes{ 0xA2, 0x00, 0x5A, 0x00, 0x00, 0x10, 0x00 }, payload) },
        { "huge payload length",
            Concat(Bytes{ 0xA2, 0x00, 0x5B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0 }, payload) },
        { "signature past the end", RawBlob(2, 0, Str(payload), 1, Bytes{ 0x58, 0x41, 0x01, 0x02 }) },
        { "empty", {} },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(VerifySignedBlobWithKey(c.blob, key.publicKey).empty()) << c.what;
    // The same pieces put together properly do verify.
    EXPECT_EQ(VerifySignedBlobWithKey(
                  RawBlob(2, 0, Str(payload), 1, Str(Concat(r, Concat(s, tail)))), key.publicKey),
        payload);
    // A key that is no point on the curve verifies nothing.
    uint8_t badKey[kTokenSigningKeySize] = { 0x02 };
    std::memset(badKey + 1, 0xFF, 32);
    EXPECT_TRUE(VerifySignedBlobWithKey(ktest::Blob(payload, signature), badKey).empty());
}

TEST(SignedTokenRecord, ReadTokenRecord)
{
    using ktest::Head;
    const auto entry = [](uint64_t key, const std::function<void(Bytes&)>& value) {
        Bytes out;
        Head(out, 0x00, key);
        value(out);
        return out;
    };
    const auto str = [&](uint64_t key, const std::string& s, uint8_t major = 0x60) {
        return entry(key, [&](Bytes& out) { ktest::ByteString(out, Text(s), major); });
    };
    const auto num
        = [&](uint64_t key, uint64_t v) { return entry(key, [&](Bytes& out) { Head(out, 0x00, v); }); };
    const auto map = [](uint64_t n, std::initializer_list<Bytes> entries) {
        Bytes out;
        ktest::Head(out, 0xA0, n);
        for (const Bytes& e : entries)
            out = Concat(out, e);
        return out;
    };

    const signedTokenInfoS held{ Text("held-contract"), Text("HELD"), 99, Text("held-extra"), 77 };
    const struct {
        const char* what;
        Bytes payload;
        bool ok;
        signedTokenInfoS expected; // what the record holds afterwards
    } cases[] = {
        { "every field",
            map(5,
                { str(8, "0xdAC17F958D2ee523a2206206994597C13D831ec7"), str(9, "USDT", 0x40), num(10, 6),
                    str(11, "extra"), num(12, 2) }),
            true, { Text("0xdAC17F958D2ee523a2206206994597C13D831ec7"), Text("USDT"), 6, Text("extra"), 2 } },
        { "some fields keep the rest", map(2, { num(10, 18), str(9, "T") }), true,
            { held.contract, Text("T"), 18, held.extraData, held.kindCode } },
        { "an empty map", map(0, {}), true, held },
        { "a key twice", map(3, { num(10, 1), str(8, "a"), num(10, 2) }), true,
            { Text("a"), held.ticker, 2, held.extraData, held.kindCode } },
        { "low 32 bits of numbers", map(2, { num(10, 0x100000006ull), num(12, 0xFFFFFFFFFFFFFFFFull) }), true,
            { held.contract, held.ticker, 6, held.extraData, 0xFFFFFFFF } },
        { "an empty string", map(1, { str(11, "") }), true,
            { held.contract, held.ticker, held.decimals, {}, held.kindCode } },
        { "bytes after the map", Concat(map(1, { num(10, 3) }), Bytes{ 0xFF, 0x00 }), true,
            { held.contract, held.ticker, 3, held.extraData, held.kindCode } },
        { "key 13", map(2, { num(10, 6), num(13, 1) }), false, held },
        { "key 7", map(1, { str(7, "x") }), false, held },
        { "decimals as text", map(1, { str(10, "6") }), false, held },
        { "kind code as bytes", map(1, { str(12, "2", 0x40) }), false, held },
        { "ticker as number", map(1, { num(9, 5) }), false, held },
        { "negative key", map(1, { Bytes{ 0x29, 0x01 } }), false, held },
        { "text key", map(1, { Bytes{ 0x61, '8', 0x01 } }), false, held },
        { "negative decimals", map(1, { Bytes{ 0x0A, 0x25 } }), false, held },
        { "string past the end", map(1, { Bytes{ 0x08, 0x65, 'a', 'b' } }), false, held },
        { "fewer entries than counted", map(3, { num(10, 6), num(12, 1) }), false, held },
        { "huge count", Concat(Bytes{ 0xBB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, num(10, 1)),
            false, held },
        { "an array", Bytes{ 0x81, 0x0A, 0x06 }, false, held },
        { "no payload", {}, false, held },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        signedTokenInfoS info = held;
        EXPECT_EQ(ReadTokenRecord(c.payload, info), c.ok);
        EXPECT_EQ(info.contract, c.expected.contract);
        EXPECT_EQ(info.ticker, c.expected.ticker);
        EXPECT_EQ(info.decimals, c.expected.decimals);
        EXPECT_EQ(info.extraData, c.expected.extraData);
        EXPECT_EQ(info.kindCode, c.expected.kindCode);
    }
}

// Through the built-in key, which in a default build is the development key the tests hold.
TEST(SignedTokenRecord, BuiltInKey)
{
    const Bytes development = ktest::FromHex(ktest::kDevelopmentTokenKey);
    const Bytes builtIn(TokenSigningKey(), TokenSigningKey() + kTokenSigningKeySize);
    if (builtIn != ktest::PublicKey(development))
        FAIL() << "built with another token-signing key than the test key: this test needs the test configuration";

    Bytes payload;
    ktest::Head(payload, 0xA0, 3);
    ktest::Head(payload, 0x00, 8);
    ktest::ByteString(payload, Text("0xToken"), 0x60);
    ktest::Head(payload, 0x00, 9);
    ktest::ByteString(payload, Text("TKN"), 0x60);
    ktest::Head(payload, 0x00, 10);
    ktest::Head(payload, 0x00, 8);
    const Bytes blob = ktest::Blob(payload, ktest::Sign(payload, development));

    EXPECT_EQ(VerifySignedBlob(blob), payload);
    signedTokenInfoS info;
    ASSERT_TRUE(ParseSignedTokenInfo(blob, info));
    EXPECT_EQ(info.contract, Text("0xToken"));
    EXPECT_EQ(info.ticker, Text("TKN"));
    EXPECT_EQ(info.decimals, 8u);

    // Signed with another key: refused, and the record stays as it was.
    const Bytes foreign = ktest::Blob(payload, ktest::Sign(payload, ktest::RandomPrivateKey()));
    EXPECT_TRUE(VerifySignedBlob(foreign).empty());
    signedTokenInfoS untouched;
    untouched.decimals = 42;
    EXPECT_FALSE(ParseSignedTokenInfo(foreign, untouched));
    EXPECT_EQ(untouched.decimals, 42u);
    EXPECT_TRUE(untouched.contract.empty());

    // A record with a key it does not take fails although the signature verifies.
    Bytes extra = payload;
    extra[0] = 0xA4;
    ktest::Head(extra, 0x00, 13);
    ktest::Head(extra, 0x00, 1);
    const Bytes signedExtra = ktest::Blob(extra, ktest::Sign(extra, development));
    EXPECT_EQ(VerifySignedBlob(signedExtra), extra);
    EXPECT_FALSE(ParseSignedTokenInfo(signedExtra, info));
}
