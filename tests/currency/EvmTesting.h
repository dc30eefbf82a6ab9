#pragma once
// Fixtures of the EVM tests: parameter blocks, signed token records made with the development
// key of the build settings, and the transaction helpers the tests share.

#include "codec/SignedTokenTesting.h"
#include "currency/CurrencyEthereum.h"
#include "currency/EvmCallData.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/evmTransactionParametersS.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace etest {

using Bytes = std::vector<uint8_t>;

inline Bytes HexBytes(const std::string& hex)
{
    const auto v = ktest::FromHex(hex);
    return Bytes(v.begin(), v.end());
}

inline std::string Hex(const Bytes& b)
{
    return ktest::ToHex(std::vector<unsigned char>(b.begin(), b.end()));
}

inline std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A parameter block of a coin transfer; legacy unless priorityFee is given.
inline evmTransactionParametersS Parameters(
    const std::string& destination, const uint256_t& amount, int64_t nonce = 7, int64_t priorityFee = -1)
{
    evmTransactionParametersS p{};
    std::strncpy(p.destination, destination.c_str(), sizeof p.destination - 1);
    AmountToWords(amount, p.amount);
    p.destinationType = 2;
    p.gasLimit = 21000;
    p.gasPrice = 20000000000ull;
    p.priorityFee = priorityFee;
    p.nonce = nonce;
    p.chainId = kEvmChainIdNotGiven;
    p.callFunction = ETHC_None;
    return p;
}

inline generateTransactionParameters* Block(evmTransactionParametersS& p)
{
    return reinterpret_cast<generateTransactionParameters*>(&p);
}

inline Bytes Build(tamber::Currency& rules, evmTransactionParametersS p, const Bytes& tokenRecord = {})
{
    Bytes out;
    EXPECT_EQ(rules.BuildAccountTransaction("", out, Block(p), tokenRecord), EC_NO_ERROR);
    return out;
}

// The signed token record of the backend for a contract, in the CBOR layout of the records.
struct TokenFields {
    Bytes contract;
    std::string ticker;
    int64_t decimals = -1; // -1: left out
    std::string name;
    int64_t kind = -1; // -1: left out
};

inline Bytes TokenRecord(const TokenFields& fields)
{
    Bytes payload;
    size_t entries = 2 + (fields.decimals >= 0) + !fields.name.empty() + (fields.kind >= 0);
    ktest::Head(payload, 0xA0, entries);
    ktest::Head(payload, 0x00, 8);
    ktest::ByteString(payload, fields.contract);
    ktest::Head(payload, 0x00, 9);
    ktest::ByteString(payload, Bytes(fields.ticker.begin(), fields.ticker.end()), 0x60);
    if (fields.decimals >= 0) {
        ktest::Head(payload, 0x00, 10);
        ktest::Head(payload, 0x00, static_cast<uint64_t>(fields.decimals));
    }
    if (!fields.name.empty()) {
        ktest::Head(payload, 0x00, 11);
        ktest::ByteString(payload, Bytes(fields.name.begin(), fields.name.end()), 0x60);
    }
    if (fields.kind >= 0) {
        ktest::Head(payload, 0x00, 12);
        ktest::Head(payload, 0x00, static_cast<uint64_t>(fields.kind));
    }
    return ktest::Blob(payload, ktest::Sign(payload, HexBytes(ktest::kDevelopmentTokenKey)));
}

// Builds the call data of a token request the way the core does, then the transaction.
struct TokenCall {
    uint32_t kind = ETHC_Transfer;
    std::string contract; // 40 hexadecimal characters
    std::string recipient; // as the rules' AddressForType(destination, 2) gives it
    std::string sender;
    uint256_t amount;
};

inline Bytes BuildTokenCall(tamber::CurrencyEthereum& rules, const TokenCall& call, const Bytes& tokenRecord,
    int64_t priorityFee = -1, uint64_t gasPrice = 20000000000ull)
{
    evmTransactionParametersS p = Parameters(call.recipient, call.amount, 3, priorityFee);
    p.gasPrice = gasPrice;
    p.callFunction = call.kind;
    p.customData = reinterpret_cast<const uint8_t*>(call.contract.data());
    p.customDataLength = static_cast<uint32_t>(call.contract.size());
    tamber::evmCallRequestS request;
    request.callFunction = call.kind;
    request.parameters = &p;
    request.customData = &p.customData;
    request.customDataLength = &p.customDataLength;
    request.sender = call.sender;
    request.recipient = call.recipient;
    Bytes callData;
    std::string contractText;
    EXPECT_EQ(tamber::BuildEvmCallData(request, callData, contractText), EC_NO_ERROR);
    return Build(rules, p, tokenRecord);
}

inline std::string RandomAddressHex()
{
    return ktest::ToHex(ktest::RandomBytes(20));
}

} // namespace etest
