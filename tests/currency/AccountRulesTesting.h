#pragma once
// Fixtures of the account-family tests (XRP Ledger, Stellar, TON): the parameter arms filled from
// plain values, a partner-signed exchange offer, and small byte helpers.

#include "currency/CurrencyTesting.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace atest {

using ctest::Bytes;

// The private half of the Ed25519 partner key (kind 2) that the build uses by default.
inline const char* kEdPartnerKey = "b5901e7f0bc03020133bd4dd0bba9d618fc2e3028eacfba22205bdc4f1f54579";

template <typename Arm> Arm ZeroArm()
{
    Arm arm;
    std::memset(&arm, 0, sizeof arm);
    return arm;
}

template <typename Arm> void SetDestination(Arm& arm, const std::string& text)
{
    std::memset(arm.destination, 0, sizeof arm.destination);
    std::memcpy(arm.destination, text.data(), std::min(text.size(), sizeof arm.destination - 1));
}

inline Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

inline void Varint(Bytes& out, uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

// An offer of the Ed25519 partner: deposit address (field 1), memo (2) and the deposit amount in
// whole coins (9), signed and packed as the 512-byte payload.
inline exchangeSigInfoS EdPartnerOffer(
    const std::string& deposit, const std::string& memo, const std::string& amount)
{
    Bytes message;
    const std::pair<uint32_t, std::string> fields[]
        = { { 1, deposit }, { 2, memo }, { 9, amount }, { 10, "1" } };
    for (const auto& [number, value] : fields) {
        Varint(message, uint64_t(number) << 3 | 2);
        Varint(message, value.size());
        message.insert(message.end(), value.begin(), value.end());
    }
    const Bytes key = ctest::HexBytes(kEdPartnerKey);
    EVP_PKEY* pkey = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size());
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    Bytes signature(64);
    size_t length = signature.size();
    EXPECT_EQ(EVP_DigestSignInit(md, nullptr, nullptr, nullptr, pkey), 1);
    EXPECT_EQ(EVP_DigestSign(md, signature.data(), &length, message.data(), message.size()), 1);
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(pkey);

    exchangeSigInfoS info;
    info.sigType = EST_changeHero;
    info.sigDestMultiplier = uint256_t(100000000);
    Bytes data = { 0x02, 0x40 };
    data.insert(data.end(), signature.begin(), signature.end());
    ctest::Compact(data, message.size());
    data.insert(data.end(), message.begin(), message.end());
    std::memcpy(info.sigData, data.data(), std::min(data.size(), sizeof info.sigData));
    return info;
}

// The id text that TransactionIdFromData writes, or the status word in hex when it fails.
template <typename Coin> std::string IdOf(Coin& coin, const Bytes& bytes)
{
    char id[65] = {};
    uint32_t capacity = sizeof id;
    const uint16_t status
        = coin.TransactionIdFromData(bytes.data(), static_cast<uint32_t>(bytes.size()), id, &capacity);
    if (status != 0x9000)
        return "status " + std::to_string(status);
    return std::string(id);
}

inline Bytes RandomBytes(size_t n)
{
    const auto r = ktest::RandomBytes(n);
    return Bytes(r.begin(), r.end());
}

inline uint64_t RandomBelow(uint64_t bound)
{
    return bound == 0 ? 0 : ktest::Rng()() % bound;
}

} // namespace atest
