#pragma once
// Fixtures of the Cardano tests: wallet key texts, builder parameters and signed forms.

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencyCardano.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <string>
#include <vector>

namespace cardanotest {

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

// base64 of payment key, chain code and stake key.
inline std::string KeyText(const Bytes& key)
{
    return tamber::Base64Encode(key);
}

inline Bytes KeyHash(const uint8_t* key)
{
    Bytes hash(28);
    tamber::HashByAlgorithm(tamber::HASH_BLAKE2B, key, 32, hash.data(), hash.size());
    return hash;
}

inline cardanoTransactionParametersS Parameters(uint64_t fee, uint32_t delegation = 0)
{
    cardanoTransactionParametersS p;
    std::memset(&p, 0, sizeof p);
    p.fee = fee;
    p.ttl = 1000;
    p.delegation = delegation;
    p.multiplier = 1000000;
    return p;
}

inline unspentOutputS Unspent(uint64_t amount, const std::string& address, uint32_t index = 0)
{
    unspentOutputS u;
    u.txHash = Hex(Random(32));
    u.index = index;
    u.amount = uint256_t(amount);
    u.address = address;
    return u;
}

inline transactionIoS Output(const std::string& address, uint64_t amount, const std::string& token = "")
{
    transactionIoS o;
    o.address = address;
    o.amount = uint256_t(amount);
    o.detail = token;
    return o;
}

// The signed form of an unsigned transaction with one key witness.
inline Bytes SignedForm(tamber::CurrencyCardano& cardano, const Bytes& unsignedBytes, const Bytes& signature)
{
    tamber::cardanoTransactionS tx;
    if (!cardano.ParseTransactionCbor(
            unsignedBytes.data(), static_cast<uint32_t>(unsignedBytes.size()), tx, false))
        return {};
    Bytes witness = { 0xA1, 0x00, 0x81, 0x82, 0x58, 0x20 };
    const Bytes vk = Random(32);
    witness.insert(witness.end(), vk.begin(), vk.end());
    witness.insert(witness.end(), { 0x58, 0x40 });
    witness.insert(witness.end(), signature.begin(), signature.end());
    tx.witnessSet = witness;
    return cardano.SerializeTransactionCbor(tx, false);
}

} // namespace cardanotest
