#pragma once
// Fixtures of the Polkadot-family tests: signed call tables made with the development key of the
// build settings, and a parameter block of a transfer.

#include "codec/SignedTokenTesting.h"
#include "currency/CurrencyPolkadot.h"

#include "ByteTesting.h"
#include "support/Oracle.h"

#include <tamberlib/polkadotTransactionParametersS.h>

#include <cstring>
#include <string>
#include <vector>

namespace dtest {

using btest::Bytes;
using btest::Hex;
using btest::HexBytes;

// The well-known development key and its addresses.
inline const char* const kKeyHex = "d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d";
inline const char* const kPolkadotAddress = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
inline const char* const kKusamaAddress = "HNZata7iMYWmk5RvZRTiAsSDhV8366zq2YGb3tLH5Upf74F";

struct TemplateFields {
    uint32_t kind;
    Bytes prefix;
    Bytes layout;
};

// Raw bytes of the table: an array head counting the bytes that follow.
inline void TableBytes(Bytes& out, const Bytes& bytes)
{
    ktest::ByteString(out, bytes, 0x80);
}

inline Bytes CallTablePayload(
    uint32_t transactionVersion, const std::vector<TemplateFields>& templates, const Bytes& extension)
{
    Bytes payload;
    ktest::Head(payload, 0xA0, 3);
    ktest::Head(payload, 0x00, 0);
    ktest::Head(payload, 0xA0, 2);
    ktest::Head(payload, 0x00, 0);
    ktest::Head(payload, 0x00, transactionVersion);
    ktest::Head(payload, 0x00, 1);
    ktest::Head(payload, 0x00, 7);
    ktest::Head(payload, 0x00, 1);
    ktest::Head(payload, 0xA0, templates.size());
    for (const TemplateFields& t : templates) {
        ktest::Head(payload, 0x00, t.kind);
        ktest::Head(payload, 0xA0, 2);
        ktest::Head(payload, 0x00, 0);
        TableBytes(payload, t.prefix);
        ktest::Head(payload, 0x00, 1);
        TableBytes(payload, t.layout);
    }
    ktest::Head(payload, 0x00, 2);
    TableBytes(payload, extension);
    return payload;
}

inline Bytes SignedTable(const Bytes& payload)
{
    return ktest::Blob(payload, ktest::Sign(payload, HexBytes(ktest::kDevelopmentTokenKey)));
}

// A table with the keep-alive transfer (kind 1, call 05 03) and the plain transfer (kind 0, 05 00).
inline Bytes TransferTable(uint32_t transactionVersion = 26, const Bytes& extension = {})
{
    return SignedTable(CallTablePayload(
        transactionVersion, { { 1, { 0x05, 0x03 }, { 0, 1 } }, { 0, { 0x05, 0x00 }, { 0, 1 } } }, extension));
}

inline polkadotTransactionParametersS Transfer(
    const std::string& destination, uint64_t amount, uint8_t kind = 1)
{
    polkadotTransactionParametersS p{};
    std::strncpy(p.destination, destination.c_str(), sizeof p.destination - 1);
    p.amount[0] = amount;
    p.type = kind;
    p.tip = 0;
    p.era = 64;
    p.nonce = 3;
    return p;
}

} // namespace dtest
