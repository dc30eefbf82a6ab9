#pragma once
// Fixtures of the Solana-family tests: keys, transaction parameters and built containers.

#include "codec/Ed25519.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencySolana.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace soltest {

using Bytes = std::vector<uint8_t>;

inline std::string B58(const Bytes& bytes)
{
    return tamber::Base58Encode(bytes.data(), bytes.size(), 0);
}

inline Bytes FromB58(const std::string& text)
{
    Bytes out;
    EXPECT_TRUE(tamber::Base58Decode(text, out, 0)) << text;
    return out;
}

inline Bytes Key(const std::array<uint8_t, 32>& key)
{
    return Bytes(key.begin(), key.end());
}

// 32 random bytes on the curve (a wallet key) or off it (a program-derived address).
inline Bytes RandomKey(bool onCurve)
{
    for (;;) {
        Bytes key = ktest::RandomBytes(32);
        if ((tamber::Ed25519IsOnCurve(key.data()) == 1) == onCurve)
            return key;
    }
}

// A fixed wallet, a second one, a mint and the accounts the chain derives for them.
inline const char* const kWallet = "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM";
inline const char* const kReceiver = "GmaDrppBC7P5ARKV8g3djiwP89vz1jLK23V2GBjuAEGB";
inline const char* const kMint = "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v";
inline const char* const kWalletAccount = "FGETo8T8wMcN2wCjav8VK6eh3dLk63evNDPxzLSJra8B";
inline const char* const kReceiverAccount = "7woc3ajaGMMXczFYjxon4aQoHH3j126fMUR9c58eHRsK";
// The wallet's account for the all-zero mint, which the builder derives for coin transfers too.
inline const char* const kWalletZeroMintAccount = "AkEE2SMhSc5gPYVuutt41xYTnrSTGtxJNG221fBHsXBh";

inline solanaTransactionParametersS Parameters(
    uint8_t kind, const std::string& destination, uint64_t amount, const Bytes& mint = Bytes(32, 0))
{
    solanaTransactionParametersS p;
    std::memset(&p, 0, sizeof p);
    std::strncpy(p.destination, destination.c_str(), sizeof p.destination - 1);
    p.amount[0] = amount;
    p.type = kind;
    std::memcpy(p.currencyAddress, mint.data(), 32);
    for (int i = 0; i < 32; ++i)
        p.refBlockHash[i] = static_cast<uint8_t>(0xB0 + i);
    return p;
}

// A decentralised application's transaction: its instructions and, when given, its keys (with a
// header of one signer and one read-only unsigned account), signatures and lookup tables. The
// lists are read in place, so they must outlive the parameters.
inline solanaTransactionParametersS ApplicationParameters(const std::vector<solanaInstructionS>& instructions,
    const std::vector<Bytes>* keys = nullptr, const std::vector<Bytes>* signatures = nullptr,
    const Bytes* lookups = nullptr)
{
    auto p = Parameters(SF_CustomInstructions, "", 0);
    p.instructions = &instructions;
    p.staticKeys = keys;
    p.signatures = signatures;
    p.lookupTables = lookups;
    p.numRequiredSignatures = 1;
    p.numReadonlySigned = 0;
    p.numReadonlyUnsigned = 1;
    return p;
}

inline Bytes Build(tamber::CurrencySolana& coin, const char* sender, const solanaTransactionParametersS& p,
    const Bytes& tokenInfo = {})
{
    Bytes out;
    EXPECT_EQ(coin.BuildTransaction(sender, out, p, tokenInfo), 0x9000);
    return out;
}

inline tamber::solanaMessageS Parse(const Bytes& bytes, bool isSigned = false)
{
    tamber::solanaMessageS message;
    EXPECT_TRUE(tamber::CurrencySolana::ParseMessage(
        bytes.data(), static_cast<uint32_t>(bytes.size()), message, isSigned));
    return message;
}

// The signed form the device would give back: one signature in front of the wire message.
inline Bytes Signed(const Bytes& container, const Bytes& signature)
{
    const tamber::solanaMessageS message = Parse(container);
    Bytes out;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    out.reserve(1 + signature.size() + message.messageEnd);
    out.push_back(1);
    out.insert(out.end(), signature.begin(), signature.end());
    out.insert(out.end(), container.begin(), container.begin() + message.messageEnd);
    return out;
}

// A legacy or version 0 message given by its keys and raw instructions, as an application
// hands it in.
inline tamber::solanaMessageS GivenMessage(
    const std::vector<Bytes>& keys, uint8_t required, uint8_t readonlySigned, uint8_t readonlyUnsigned)
{
    tamber::solanaMessageS m;
    m.kind = SF_CustomInstructions;
    m.staticKeys = keys;
    m.numRequiredSignatures = required;
    m.numReadonlySigned = readonlySigned;
    m.numReadonlyUnsigned = readonlyUnsigned;
    m.recentBlockhash = Bytes(32, 0x42);
    return m;
}

} // namespace soltest
