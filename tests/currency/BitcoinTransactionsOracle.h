#pragma once
// Transactions built by our rules and signed by the reference script, for the oracle and node
// tests: random keys, previous transactions paying the key, random destinations.

#include "currency/CurrencyTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ctest {

struct SignedCase {
    std::string coin;
    std::string source; // the key's pay-to-public-key-hash address
    std::vector<uint8_t> inputTypes; // the form each input spends
    Bytes unsignedForm;
    std::vector<transactionIoS> outputs;
    // The reference's answers: signed bytes, id, fee, "address:value" outputs, input sequence.
    Bytes signedForm;
    std::string id, fee, outputList, sequence;
};

inline std::vector<uint8_t> InputTypesOf(const std::string& coin)
{
    if (coin == "btc" || coin == "tbtc" || coin == "ltc" || coin == "grs")
        return { 2, 3, 4 };
    return { 2 };
}

inline std::vector<std::string> DestinationKindsOf(const std::string& coin)
{
    if (coin == "doge" || coin == "dash")
        return { "p2pkh", "p2sh" };
    if (coin == "bch")
        return { "p2pkh", "p2sh", "cashpkh", "cashpsh" };
    return { "p2pkh", "p2sh", "p2wpkh", "p2wsh", "p2tr" };
}

// Builds `perCoin` transactions for each coin, signs them with the reference and answers them.
// Each transaction pays fee base units (its inputs less its outputs).
inline std::vector<SignedCase> BuildAndSign(
    const std::vector<std::string>& coins, int perCoin, uint64_t fee = 5000)
{
    auto& rng = ktest::Rng();
    struct Plan {
        std::string coin, keyHex;
        std::vector<uint8_t> inputTypes;
        std::vector<uint64_t> inputValues;
        std::vector<uint32_t> inputIndexes;
        std::vector<std::string> destinationKinds;
        std::vector<Bytes> destinationHashes;
    };
    std::vector<Plan> plans;
    std::vector<std::string> keyLines;
    for (const std::string& coin : coins) {
        for (int i = 0; i < perCoin; ++i) {
            Plan p;
            p.coin = coin;
            Bytes key = RandomHash(32);
            key[0] &= 0x7F;
            key[31] |= 1;
            p.keyHex = Hex(key);
            const auto types = InputTypesOf(coin);
            const size_t inputs = 1 + rng() % 4;
            for (size_t k = 0; k < inputs; ++k) {
                p.inputTypes.push_back(types[rng() % types.size()]);
                p.inputValues.push_back(100000 + rng() % 100000000);
                p.inputIndexes.push_back(static_cast<uint32_t>(rng() % 3));
            }
            const auto kinds = DestinationKindsOf(coin);
            const size_t outputs = 1 + rng() % 3;
            for (size_t k = 0; k < outputs; ++k) {
                p.destinationKinds.push_back(kinds[rng() % kinds.size()]);
                const std::string& kind = p.destinationKinds.back();
                p.destinationHashes.push_back(RandomHash(kind == "p2wsh" || kind == "p2tr" ? 32 : 20));
            }
            keyLines.push_back("key " + coin + " p2pkh " + p.keyHex);
            for (size_t k = 0; k < outputs; ++k)
                keyLines.push_back(
                    "addr " + coin + " " + p.destinationKinds[k] + " " + Hex(p.destinationHashes[k]));
            plans.push_back(std::move(p));
        }
    }
    const auto keyAnswers = ktest::RunOracle("bitcoin_family.js", keyLines);
    EXPECT_EQ(keyAnswers.size(), keyLines.size());
    if (keyAnswers.size() != keyLines.size())
        return {};

    // Previous transactions paying the key in each input's form.
    std::vector<std::string> prevLines, sources;
    std::vector<std::vector<std::string>> destinations;
    size_t at = 0;
    for (const Plan& p : plans) {
        auto coin = MakeCoin(p.coin);
        const std::string source = Tokens(keyAnswers[at++])[0];
        sources.push_back(source);
        std::vector<std::string> dest;
        for (size_t k = 0; k < p.destinationKinds.size(); ++k)
            dest.push_back(keyAnswers[at++]);
        destinations.push_back(dest);
        const Bytes keyHash = coin->AddressPayload(source, 2);
        Bytes program = { 0x00, 0x14 };
        program.insert(program.end(), keyHash.begin(), keyHash.end());
        Bytes wrapped(20);
        {
            const std::string sh = coin->EncodeAddress(keyHash.data(), 20, 3, false);
            wrapped = coin->AddressPayload(sh, 3);
        }
        for (size_t k = 0; k < p.inputTypes.size(); ++k) {
            const uint8_t t = p.inputTypes[k];
            const Bytes script = t == 2 ? PayToKeyHash(keyHash)
                : t == 3                ? PayToScriptHash(wrapped)
                                        : PayToWitness(0, keyHash);
            prevLines.push_back("prev " + p.coin + " " + Hex(script) + " " + std::to_string(p.inputValues[k])
                + " " + std::to_string(p.inputIndexes[k]) + " 3 " + std::to_string(rng() % 2));
        }
    }
    const auto prevAnswers = ktest::RunOracle("bitcoin_family.js", prevLines);
    EXPECT_EQ(prevAnswers.size(), prevLines.size());
    if (prevAnswers.size() != prevLines.size())
        return {};

    std::vector<SignedCase> cases;
    std::vector<std::string> signLines;
    at = 0;
    for (size_t i = 0; i < plans.size(); ++i) {
        const Plan& p = plans[i];
        auto coin = MakeCoin(p.coin);
        std::vector<unspentOutputS> inputs;
        uint64_t total = 0;
        for (size_t k = 0; k < p.inputTypes.size(); ++k) {
            const auto tokens = Tokens(prevAnswers[at++]);
            EXPECT_EQ(tokens.size(), 2u);
            unspentOutputS u;
            u.previousTransaction = HexBytes(tokens[0]);
            u.txHash = tokens[1];
            u.index = p.inputIndexes[k];
            u.amount = uint256_t(p.inputValues[k]);
            u.addressType = p.inputTypes[k];
            inputs.push_back(u);
            total += p.inputValues[k];
        }
        SignedCase c;
        c.coin = p.coin;
        c.source = sources[i];
        c.inputTypes = p.inputTypes;
        uint64_t left = total - fee;
        for (size_t k = 0; k < destinations[i].size(); ++k) {
            transactionIoS o;
            o.address = destinations[i][k];
            const uint64_t amount = k + 1 == destinations[i].size() ? left : left / 3;
            left -= amount;
            o.amount = uint256_t(amount);
            c.outputs.push_back(o);
        }
        const uint16_t status
            = coin->BuildUnsignedTransaction(sources[i].c_str(), c.unsignedForm, inputs, c.outputs);
        EXPECT_EQ(status, 0x9000) << p.coin << " " << sources[i];
        signLines.push_back("sign " + p.coin + " " + p.keyHex + " " + Hex(c.unsignedForm));
        cases.push_back(std::move(c));
    }
    const auto signAnswers = ktest::RunOracle("bitcoin_family.js", signLines);
    EXPECT_EQ(signAnswers.size(), signLines.size());
    if (signAnswers.size() != signLines.size())
        return {};
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto t = Tokens(signAnswers[i]);
        EXPECT_EQ(t[0], "ok") << cases[i].coin << " " << signAnswers[i];
        if (t.size() != 6)
            continue;
        cases[i].signedForm = HexBytes(t[1]);
        cases[i].id = t[2];
        cases[i].fee = t[3];
        cases[i].outputList = t[4];
        cases[i].sequence = t[5];
    }
    return cases;
}

} // namespace ctest
