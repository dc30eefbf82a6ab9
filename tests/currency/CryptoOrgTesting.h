#pragma once
// Fixtures of the Crypto.org tests: transfer parameters and the signed form of a built transfer.

#include "codec/TextCodecs.h"
#include "currency/CurrencyCryptoOrg.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <string>
#include <vector>

namespace crotest {

using Bytes = std::vector<uint8_t>;

inline Bytes Random(size_t n)
{
    const auto v = ktest::RandomBytes(n);
    return Bytes(v.begin(), v.end());
}

inline std::string Hex(const Bytes& b)
{
    return ktest::ToHex(std::vector<unsigned char>(b.begin(), b.end()));
}

inline void Copy(char* field, size_t capacity, const std::string& text)
{
    std::strncpy(field, text.c_str(), capacity - 1);
}

inline cryptoOrgTransactionParametersS Parameters(const std::string& destination, uint64_t amount)
{
    cryptoOrgTransactionParametersS p;
    std::memset(&p, 0, sizeof p);
    Copy(p.destination, sizeof p.destination, destination);
    p.amount[0] = amount;
    p.feeAmount = 5000;
    p.gasLimit = 200000;
    p.sequence = 3;
    p.accountNumber = 12345;
    Copy(p.chainId, sizeof p.chainId, "crypto-org-chain-mainnet-1");
    return p;
}

inline uint16_t Build(
    tamber::CurrencyCryptoOrg& cro, const Bytes& key, const cryptoOrgTransactionParametersS& p, Bytes& out)
{
    const std::string sender = tamber::Base64Encode(key);
    auto* arm
        = reinterpret_cast<generateTransactionParameters*>(const_cast<cryptoOrgTransactionParametersS*>(&p));
    return cro.BuildAccountTransaction(sender.c_str(), out, arm, {});
}

inline size_t SkipField(const Bytes& b, size_t at)
{
    size_t length = 0;
    int shift = 0;
    size_t i = at + 1;
    while (b[i] & 0x80) {
        length |= size_t(b[i++] & 0x7F) << shift;
        shift += 7;
    }
    length |= size_t(b[i++]) << shift;
    return i + length;
}

// Fields 1 and 2 of a SignDoc followed by the signature as field 3.
inline Bytes SignedForm(const Bytes& signDoc, const Bytes& signature)
{
    const size_t end = SkipField(signDoc, SkipField(signDoc, 0));
    Bytes raw(signDoc.begin(), signDoc.begin() + end);
    raw.push_back(0x1A);
    raw.push_back(static_cast<uint8_t>(signature.size()));
    raw.insert(raw.end(), signature.begin(), signature.end());
    return raw;
}

} // namespace crotest
