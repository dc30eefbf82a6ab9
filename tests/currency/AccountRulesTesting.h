#pragma once
// Fixtures of the account-family tests (XRP Ledger, Stellar, TON): the parameter arms filled from
// plain values, a partner-signed exchange offer, and small byte helpers.

#include "currency/CurrencyTesting.h"
#include "currency/ExchangeSigning.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <gtest/gtest.h>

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
    const Bytes message
        = ctest::Message({ { 1, Text(deposit) }, { 2, Text(memo) }, { 9, Text(amount) }, { 10, Text("1") } });
    exchangeSigInfoS info
        = ctest::Payload(EST_changeHero, ctest::SignEd25519(kEdPartnerKey, message), message);
    info.sigDestMultiplier = uint256_t(100000000);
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
