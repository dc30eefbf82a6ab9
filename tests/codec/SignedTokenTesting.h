#pragma once
// Building signed token blobs in tests: CBOR heads, the blob layout and ECDSA signatures made with
// libsecp256k1 over the Keccak-256 digest of the payload.

#include "codec/BinaryCodecs.h"
#include "codec/Keccak.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>
#include <secp256k1.h>
#include <tamberlib/uint256_t.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ktest {

using Bytes = std::vector<uint8_t>;

// The development key of the build settings: the library's default token-signing key belongs to it.
inline const char* const kDevelopmentTokenKey
    = "d54fc5d554c208dc767a109adffc67e8940fdba8a8dcac80cffe9031f9fa5741";

inline uint256_t Secp256k1Order()
{
    return uint256_t(std::string_view("0xfffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141"));
}

// A CBOR head in its shortest form (majors 0x00, 0x40, 0x60, 0x80 and 0xA0).
inline void Head(Bytes& out, uint8_t major, uint64_t value)
{
    tamber::CborWriteHead(tamber::CborHead{major, value}, out);
}

inline void ByteString(Bytes& out, const Bytes& bytes, uint8_t major = 0x40)
{
    Head(out, major, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

inline Bytes Blob(const Bytes& payload, const Bytes& signature)
{
    Bytes blob;
    Head(blob, 0xA0, 2);
    Head(blob, 0x00, 0);
    ByteString(blob, payload);
    Head(blob, 0x00, 1);
    ByteString(blob, signature);
    return blob;
}

inline secp256k1_context* TestSecpContext()
{
    static secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

inline Bytes Sign(const Bytes& payload, const Bytes& privateKey)
{
    uint8_t digest[32];
    tamber::KeccakContext keccak;
    tamber::KeccakInit(&keccak, 136);
    tamber::KeccakUpdate(&keccak, payload.data(), payload.size());
    tamber::KeccakFinal(&keccak, digest);
    secp256k1_ecdsa_signature signature;
    EXPECT_EQ(
        secp256k1_ecdsa_sign(TestSecpContext(), &signature, digest, privateKey.data(), nullptr, nullptr), 1);
    Bytes out(65);
    secp256k1_ecdsa_signature_serialize_compact(TestSecpContext(), out.data(), &signature);
    out[64] = uint8_t(Rng()() % 2);
    return out;
}

inline Bytes PublicKey(const Bytes& privateKey)
{
    secp256k1_pubkey key;
    EXPECT_EQ(secp256k1_ec_pubkey_create(TestSecpContext(), &key, privateKey.data()), 1);
    Bytes out(33);
    size_t length = out.size();
    secp256k1_ec_pubkey_serialize(TestSecpContext(), out.data(), &length, &key, SECP256K1_EC_COMPRESSED);
    return out;
}

inline Bytes RandomPrivateKey()
{
    for (;;) {
        Bytes key = RandomBytes(32);
        if (secp256k1_ec_seckey_verify(TestSecpContext(), key.data()))
            return key;
    }
}

// A random key pair: the private key and the compressed public key.
struct TestKey {
    Bytes privateKey;
    uint8_t publicKey[33];
};

inline TestKey RandomTestKey()
{
    TestKey key{ RandomPrivateKey(), {} };
    const Bytes pub = PublicKey(key.privateKey);
    std::copy(pub.begin(), pub.end(), key.publicKey);
    return key;
}

inline Bytes ToBytes32(const uint256_t& value)
{
    return FromHex(value.str(16, 64));
}

inline uint256_t FromBytes32(const uint8_t* bytes)
{
    return uint256_t(std::string_view("0x" + ToHex(Bytes(bytes, bytes + 32))));
}

} // namespace ktest
