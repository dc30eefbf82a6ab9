#pragma once
// Unspent outputs of a test key for the Bitcoin-family spending tests: previous transactions made
// by the reference (bitcoinjs-lib) that pay the key in its three forms, the output records that a
// service would list for them, the previous-transaction reply a service would give, and the check
// of a signed transaction by the reference.

#include "BitcoinDeviceSigner.h"
#include "currency/CurrencyTesting.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "core/BitcoinInputSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ktest {

struct SpendableOutput {
    unspentOutputS record; // as a service lists it
    ctest::Bytes script; // the script it pays
    ctest::Bytes raw; // the whole previous transaction
};

inline ctest::Bytes Hash160(const std::vector<uint8_t>& data)
{
    uint8_t sha[32];
    tamber::HashByAlgorithm(tamber::HASH_SHA2_256, data.data(), data.size(), sha, sizeof sha);
    ctest::Bytes out(20);
    tamber::HashByAlgorithm(tamber::HASH_RIPEMD160, sha, sizeof sha, out.data(), out.size());
    return out;
}

struct SpendKey {
    emu::SecretKey secret{};
    ctest::Bytes keyHash; // HASH160 of the compressed public key
    std::string source; // the pay-to-public-key-hash address
};

inline SpendKey MakeSpendKey(tamber::CurrencyBitCoin& coin, const emu::SecretKey& secret)
{
    SpendKey key;
    key.secret = secret;
    const std::vector<uint8_t> pub = emu::PublicKeyOf(emu::Curve::secp256k1, secret, true);
    key.keyHash = Hash160(pub);
    key.source = coin.EncodeAddress(key.keyHash.data(), 20, 2, true);
    return key;
}

inline emu::SecretKey RandomSecret()
{
    return emu::RandomSecret(emu::Curve::secp256k1);
}

// The script that pays the key in an address form: 2 key hash, 3 the witness key hash inside a
// script hash, 4 the native witness key hash.
inline ctest::Bytes ScriptForForm(const SpendKey& key, uint8_t form)
{
    if (form == 2)
        return ctest::PayToKeyHash(key.keyHash);
    ctest::Bytes program = { 0x00, 0x14 };
    program.insert(program.end(), key.keyHash.begin(), key.keyHash.end());
    if (form == 4)
        return program;
    return ctest::PayToScriptHash(Hash160(program));
}

// Previous transactions made by the reference, one per requested {form, value}.
inline std::vector<SpendableOutput> MakeSpendableOutputs(
    const std::string& coinName, const SpendKey& key, const std::vector<std::pair<uint8_t, uint64_t>>& wanted)
{
    auto& rng = Rng();
    std::vector<std::string> lines;
    std::vector<SpendableOutput> outputs;
    for (const auto& [form, value] : wanted) {
        SpendableOutput o;
        o.script = ScriptForForm(key, form);
        o.record.index = uint32_t(rng() % 3);
        o.record.amount = value;
        o.record.addressType = form;
        lines.push_back("prev " + coinName + " " + ctest::Hex(o.script) + " " + std::to_string(value) + " "
            + std::to_string(o.record.index) + " 3 " + std::to_string(rng() % 2));
        outputs.push_back(std::move(o));
    }
    const auto answers = RunOracle("bitcoin_family.js", lines);
    EXPECT_EQ(answers.size(), lines.size());
    if (answers.size() != lines.size())
        return {};
    for (size_t i = 0; i < outputs.size(); ++i) {
        const auto tokens = ctest::Tokens(answers[i]);
        EXPECT_EQ(tokens.size(), 2u) << answers[i];
        if (tokens.size() != 2)
            return {};
        outputs[i].raw = ctest::HexBytes(tokens[0]);
        outputs[i].record.txHash = tokens[1];
    }
    return outputs;
}

// The outputs in the order the selection considers them (by key).
inline std::vector<const SpendableOutput*> ByKey(const std::vector<SpendableOutput>& outputs)
{
    std::vector<const SpendableOutput*> sorted;
    for (const SpendableOutput& o : outputs)
        sorted.push_back(&o);
    std::stable_sort(sorted.begin(), sorted.end(), [](const SpendableOutput* a, const SpendableOutput* b) {
        return tamber::InputKeyLess(a->record, b->record);
    });
    return sorted;
}

// The reply of a service's previous-transaction request for these ids.
inline std::vector<uint8_t> PreviousTransactionReply(
    const std::vector<SpendableOutput>& outputs, const std::vector<std::string>& ids)
{
    std::vector<uint8_t> reply;
    tamber::AppendCompactSize(reply, ids.size());
    for (const std::string& id : ids) {
        for (const SpendableOutput& o : outputs) {
            if (ctest::Upper(o.record.txHash) != ctest::Upper(id))
                continue;
            std::vector<uint8_t> item;
            tamber::AppendCompactSize(item, 2);
            const ctest::Bytes idBytes = ctest::HexBytes(id);
            tamber::AppendCompactSize(item, idBytes.size());
            item.insert(item.end(), idBytes.begin(), idBytes.end());
            tamber::AppendCompactSize(item, o.raw.size());
            item.insert(item.end(), o.raw.begin(), o.raw.end());
            tamber::AppendCompactSize(reply, item.size());
            reply.insert(reply.end(), item.begin(), item.end());
            break;
        }
    }
    return reply;
}

// The reference's check line of a signed transaction spending these outputs, in input order.
inline std::string VerifyLine(
    const ctest::Bytes& signedForm, const std::vector<const SpendableOutput*>& spent)
{
    // Put together in one allocation a piece: GCC 12 misreads the inlined growth of
    // `"literal" + text` as an overflow (-Wstringop-overflow).
    std::string line = tamber::ConcatStrings({ "verify ", ctest::Hex(signedForm), " " });
    for (size_t i = 0; i < spent.size(); ++i)
        line += tamber::ConcatStrings({ i ? "," : "", ctest::Hex(spent[i]->script), ":",
            std::to_string(spent[i]->record.amount.low64()) });
    return line;
}

// The spent outputs of chosen inputs, found by id and index.
inline std::vector<const SpendableOutput*> SpentBy(
    const std::vector<SpendableOutput>& outputs, const std::vector<unspentOutputS>& chosen)
{
    std::vector<const SpendableOutput*> spent;
    for (const unspentOutputS& in : chosen)
        for (const SpendableOutput& o : outputs)
            if (ctest::Upper(o.record.txHash) == ctest::Upper(in.txHash) && o.record.index == in.index)
                spent.push_back(&o);
    return spent;
}

// "script:value" of outputs as the reference lists them.
inline std::string OutputList(tamber::CurrencyBitCoin& coin, const std::vector<transactionIoS>& outputs)
{
    std::string list;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const uint8_t type = coin.AddressType(outputs[i].address.c_str());
        const ctest::Bytes payload = coin.AddressPayload(outputs[i].address, type);
        const ctest::Bytes script = type == 2 ? ctest::PayToKeyHash(payload)
            : type == 3                       ? ctest::PayToScriptHash(payload)
                                              : ctest::PayToWitness(type == 6 ? 1 : 0, payload);
        // In one allocation, as in VerifyLine.
        list += tamber::ConcatStrings(
            { i ? "," : "", ctest::Hex(script), ":", std::to_string(outputs[i].amount.low64()) });
    }
    return list;
}

} // namespace ktest
