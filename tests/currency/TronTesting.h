/*
 * Turns a short Request into the parameter block that CurrencyTron reads, and builds a transaction
 * from it. A test changes the fields it cares about and passes the Request to Build, which goes
 * through Parameters and expects success. TokenRecord and TransferCall make the signed token
 * record and the contract call data such a test may need. The parameter block borrows the
 * Request's custom bytes, so the Request has to outlive it.
 */
#pragma once
// Fixtures of the Tron tests: parameter blocks of the three contract kinds and the record helpers.

#include "codec/SignedTokenTesting.h"
#include "currency/CurrencyTron.h"
#include "currency/TronAddresses.h"

#include "ByteTesting.h"
#include "support/Oracle.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/tronTransactionParametersS.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ttest {

using btest::Bytes;
using btest::Hex;
using btest::HexBytes;

// The three differ in a single hex digit each from the owner, so a mixed-up address shows in a
// comparison.
inline const char* const kOwnerHex = "41a614f803b6fd780986a42c78ec9c7f77e6ded13c";
inline const char* const kToHex = "41b614f803b6fd780986a42c78ec9c7f77e6ded13c";
inline const char* const kTokenHex = "41a614f803b6fd780986a42c78ec9c7f77e6ded13d";

inline std::string Address(const char* hex)
{
    return tamber::TronHexToAddress(hex);
}

struct Request {
    uint8_t kind = 0;
    std::string to = kToHex;
    uint64_t amount = 1000000;
    Bytes custom;
    int64_t feeLimit = -1;
};

inline tronTransactionParametersS Parameters(const Request& r)
{
    tronTransactionParametersS p{};
    // p starts zeroed and the copy stops one byte short, so the text stays terminated.
    std::strncpy(p.destination, Address(r.to.c_str()).c_str(), sizeof p.destination - 1);
    p.amount[0] = r.amount;
    p.destinationType = 2;
    p.timeStamp = 1700000000000;
    p.expiration = 1700000060000;
    p.refBlockBytes = 0x1abcd; // only the low 16 bits count
    const uint8_t hash[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    std::memcpy(p.refBlockHash, hash, 8);
    // Points into r.custom without a copy; empty data becomes a null pointer with length 0.
    p.customData = r.custom.empty() ? nullptr : r.custom.data();
    p.customDataLength = static_cast<uint32_t>(r.custom.size());
    p.contractKind = r.kind;
    p.feeLimit = r.feeLimit;
    return p;
}

inline Bytes Build(tamber::CurrencyTron& rules, const Request& r, const Bytes& tokenRecord = {})
{
    tronTransactionParametersS p = Parameters(r);
    Bytes out;
    EXPECT_EQ(rules.BuildAccountTransaction(Address(kOwnerHex).c_str(), out,
                  reinterpret_cast<generateTransactionParameters*>(&p), tokenRecord),
        EC_NO_ERROR);
    return out;
}

// A signed token record naming the contract text, ticker, decimals and (when not negative) the
// kind code; signed with the development key unless another is given.
inline Bytes TokenRecord(const std::string& contractText, const std::string& ticker, int64_t decimals,
    int64_t kind = -1, const Bytes& signingKey = HexBytes(ktest::kDevelopmentTokenKey))
{
    Bytes payload;
    // The pair count has to agree with the branch below: 3 without a kind, 4 with one.
    ktest::Head(payload, 0xA0, 3 + (kind >= 0));
    ktest::Head(payload, 0x00, 8);
    ktest::ByteString(payload, Bytes(contractText.begin(), contractText.end()));
    ktest::Head(payload, 0x00, 9);
    ktest::ByteString(payload, Bytes(ticker.begin(), ticker.end()), 0x60);
    ktest::Head(payload, 0x00, 10);
    ktest::Head(payload, 0x00, static_cast<uint64_t>(decimals));
    if (kind >= 0) {
        ktest::Head(payload, 0x00, 12);
        ktest::Head(payload, 0x00, static_cast<uint64_t>(kind));
    }
    return ktest::Blob(payload, ktest::Sign(payload, signingKey));
}

// The 68-byte transfer(address,uint256) call data.
inline Bytes TransferCall(const std::string& to40, uint64_t amount)
{
    // to40 is the address without its 41 prefix. Selector and zeros fill 16 bytes, the address
    // reaches 36, zeros reach 60, and the big-endian amount ends at 68. A 21-byte address would
    // sit one byte off its word.
    Bytes data = HexBytes("a9059cbb");
    data.resize(16, 0);
    const Bytes to = HexBytes(to40);
    data.insert(data.end(), to.begin(), to.end());
    data.resize(68 - 8, 0);
    for (int i = 7; i >= 0; --i)
        data.push_back(static_cast<uint8_t>(amount >> (8 * i)));
    return data;
}

} // namespace ttest
