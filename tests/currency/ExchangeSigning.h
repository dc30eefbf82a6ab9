#pragma once
// Exchange partner payloads signed in the tests themselves: the partners' signatures (kinds 0 and 1
// ECDSA on secp256k1 over the SHA-256 digest of the message, kind 2 Ed25519 over the message) and the
// 512-byte payload the library verifies. The partners' private keys are in fixtures/ExchangePartners.h.

#include "currency/CurrencyTesting.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <secp256k1.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ctest {

inline void Varint(Bytes& out, uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

// A protocol-buffers message of length-delimited fields.
inline Bytes Message(const std::vector<std::pair<uint32_t, Bytes>>& fields)
{
    Bytes out;
    for (const auto& [number, value] : fields) {
        Varint(out, uint64_t(number) << 3 | 2);
        Varint(out, value.size());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

inline Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

inline Bytes SignSecp256k1(const char* keyHex, const Bytes& message, bool highS = false)
{
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    uint8_t digest[32];
    SHA256(message.data(), message.size(), digest);
    const Bytes key = HexBytes(keyHex);
    secp256k1_ecdsa_signature sig;
    EXPECT_EQ(secp256k1_ecdsa_sign(ctx, &sig, digest, key.data(), nullptr, nullptr), 1);
    Bytes compact(64);
    secp256k1_ecdsa_signature_serialize_compact(ctx, compact.data(), &sig);
    secp256k1_context_destroy(ctx);
    if (highS) {
        // s' = n - s: the other s value of the same signature.
        static const uint8_t n[32] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, 0xFE, 0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48, 0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C,
            0xD0, 0x36, 0x41, 0x41 };
        int borrow = 0;
        for (int i = 31; i >= 0; --i) {
            int d = n[i] - compact[32 + i] - borrow;
            borrow = d < 0;
            compact[32 + i] = static_cast<uint8_t>(d + (borrow ? 256 : 0));
        }
    }
    return compact;
}

inline Bytes SignEd25519(const char* keyHex, const Bytes& message)
{
    const Bytes key = HexBytes(keyHex);
    EVP_PKEY* pkey = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size());
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    Bytes sig(64);
    size_t len = sig.size();
    EXPECT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, pkey), 1);
    EXPECT_EQ(EVP_DigestSign(md, sig.data(), &len, message.data(), message.size()), 1);
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(pkey);
    return sig;
}

// The 512-byte payload: a compact-size list of the signature and the message.
inline exchangeSigInfoS Payload(uint32_t kind, const Bytes& signature, const Bytes& message, int count = 2)
{
    exchangeSigInfoS info;
    info.sigType = kind;
    info.sigDestMultiplier = uint256_t(1000000000000000000ull);
    Bytes data;
    data.push_back(static_cast<uint8_t>(count));
    data.push_back(static_cast<uint8_t>(signature.size()));
    data.insert(data.end(), signature.begin(), signature.end());
    Compact(data, message.size());
    data.insert(data.end(), message.begin(), message.end());
    std::memcpy(info.sigData, data.data(), std::min(data.size(), sizeof info.sigData));
    return info;
}

} // namespace ctest
