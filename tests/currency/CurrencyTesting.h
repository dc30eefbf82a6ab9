#pragma once
// Fixtures of the currency tests: the six Bitcoin-family coins by name, and a small writer of
// transaction serialisations for previous transactions and signed forms.

#include "currency/CurrencyBitCoin.h"
#include "currency/CurrencyBitCoinCash.h"
#include "currency/CurrencyDash.h"
#include "currency/CurrencyDogeCoin.h"
#include "currency/CurrencyGroestlCoin.h"
#include "currency/CurrencyLiteCoin.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ctest {

using Bytes = std::vector<uint8_t>;

// Names as the reference script knows them.
inline const std::vector<std::string>& CoinNames()
{
    static const std::vector<std::string> names = { "btc", "tbtc", "ltc", "doge", "dash", "bch", "grs" };
    return names;
}

inline std::unique_ptr<tamber::CurrencyBitCoin> MakeCoin(const std::string& name)
{
    if (name == "btc")
        return std::make_unique<tamber::CurrencyBitCoin>();
    if (name == "tbtc")
        return std::make_unique<tamber::CurrencyBitCoin>("BTC", true);
    if (name == "ltc")
        return std::make_unique<tamber::CurrencyLiteCoin>();
    if (name == "doge")
        return std::make_unique<tamber::CurrencyDogeCoin>();
    if (name == "dash")
        return std::make_unique<tamber::CurrencyDash>();
    if (name == "bch")
        return std::make_unique<tamber::CurrencyBitCoinCash>();
    if (name == "grs")
        return std::make_unique<tamber::CurrencyGroestlCoin>();
    return nullptr;
}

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

// Tokens of one reference answer.
inline std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ' ') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

inline void U32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void U64(Bytes& out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void Compact(Bytes& out, uint64_t n)
{
    if (n < 253) {
        out.push_back(static_cast<uint8_t>(n));
    } else if (n <= 0xFFFF) {
        out.push_back(0xFD);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
    } else {
        out.push_back(0xFE);
        U32(out, static_cast<uint32_t>(n));
    }
}

struct TxIn {
    Bytes txid; // internal order
    uint32_t index = 0;
    Bytes script;
    uint32_t sequence = 0xFFFFFFFF;
    std::vector<Bytes> witness;
};

struct TxOut {
    uint64_t value = 0;
    Bytes script;
};

// Network serialisation; with witness data when any input has some (or forceWitness).
inline Bytes Serialise(const std::vector<TxIn>& ins, const std::vector<TxOut>& outs, uint32_t lockTime = 0,
    uint32_t version = 2, bool withWitness = true)
{
    bool witness = false;
    for (const auto& in : ins)
        witness = witness || !in.witness.empty();
    witness = witness && withWitness;
    Bytes out;
    U32(out, version);
    if (witness) {
        out.push_back(0x00);
        out.push_back(0x01);
    }
    Compact(out, ins.size());
    for (const auto& in : ins) {
        out.insert(out.end(), in.txid.begin(), in.txid.end());
        U32(out, in.index);
        Compact(out, in.script.size());
        out.insert(out.end(), in.script.begin(), in.script.end());
        U32(out, in.sequence);
    }
    Compact(out, outs.size());
    for (const auto& o : outs) {
        U64(out, o.value);
        Compact(out, o.script.size());
        out.insert(out.end(), o.script.begin(), o.script.end());
    }
    if (witness) {
        for (const auto& in : ins) {
            Compact(out, in.witness.size());
            for (const auto& item : in.witness) {
                Compact(out, item.size());
                out.insert(out.end(), item.begin(), item.end());
            }
        }
    }
    U32(out, lockTime);
    return out;
}

inline Bytes PayToKeyHash(const Bytes& hash)
{
    Bytes s;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    s.reserve(3 + hash.size() + 2);
    s.assign({ 0x76, 0xA9, 0x14 });
    s.insert(s.end(), hash.begin(), hash.end());
    s.push_back(0x88);
    s.push_back(0xAC);
    return s;
}

inline Bytes PayToScriptHash(const Bytes& hash)
{
    Bytes s;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a short vector for a
    // copy past its end (-Warray-bounds).
    s.reserve(2 + hash.size() + 1);
    s.assign({ 0xA9, 0x14 });
    s.insert(s.end(), hash.begin(), hash.end());
    s.push_back(0x87);
    return s;
}

inline Bytes PayToWitness(uint8_t version, const Bytes& program)
{
    Bytes s = { static_cast<uint8_t>(version == 0 ? 0x00 : 0x50 + version),
        static_cast<uint8_t>(program.size()) };
    s.insert(s.end(), program.begin(), program.end());
    return s;
}

inline Bytes RandomHash(size_t n = 20)
{
    auto r = ktest::RandomBytes(n);
    return Bytes(r.begin(), r.end());
}

} // namespace ctest
