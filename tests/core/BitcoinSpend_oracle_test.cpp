// Chosen inputs, change and previous transactions put together by our rules, signed as the device
// signs, and checked by bitcoinjs-lib: every input's signature against the output it spends, the
// outputs and the fee.
#include "BitcoinSpendFixture.h"

#include "core/BitcoinInputSelection.h"

#include <gtest/gtest.h>

namespace {

using ctest::Tokens;

struct Spend {
    std::string coin;
    std::vector<std::pair<uint8_t, uint64_t>> held; // form and value of each unspent output
    std::vector<uint64_t> pay; // amounts to random destinations
    uint64_t fee;
    // What the change comes to: -1 for random amounts, else the exact change left.
    int64_t change = -1;
};

TEST(BitcoinSpend, SignedInputsVerifyAgainstTheirPreviousOutputs)
{
    auto& rng = ktest::Rng();
    std::vector<Spend> spends = {
        // Change exactly at the dust limit goes to the fee, one above it to a change output.
        { "btc", { { 2, 61546 } }, { 60000 }, 1000, 546 },
        { "btc", { { 4, 61547 } }, { 60000 }, 1000, 547 },
        { "ltc", { { 3, 67460 } }, { 60000 }, 2000, 5460 },
        { "ltc", { { 2, 67461 } }, { 60000 }, 2000, 5461 },
    };
    for (int i = 0; i < 12; ++i) {
        Spend s{ i % 3 == 0 ? "ltc" : "btc", {}, {}, 500 + rng() % 5000 };
        const size_t held = 1 + rng() % 5;
        uint64_t total = 0;
        for (size_t k = 0; k < held; ++k) {
            s.held.push_back({ uint8_t(2 + rng() % 3), 20000 + rng() % 2000000 });
            total += s.held.back().second;
        }
        for (size_t k = 0, outputs = 1 + rng() % 2; k < outputs; ++k)
            s.pay.push_back(1000 + rng() % (total / 3));
        spends.push_back(s);
    }

    struct Built {
        std::vector<ktest::SpendableOutput> outputs;
        std::vector<unspentOutputS> chosen;
        std::vector<transactionIoS> paid;
        uint64_t fee;
        std::string coin;
    };
    std::vector<Built> built;
    std::vector<std::string> lines;
    for (const Spend& s : spends) {
        auto coin = ctest::MakeCoin(s.coin);
        const ktest::SpendKey key = ktest::MakeSpendKey(*coin, ktest::RandomSecret());
        Built b;
        b.coin = s.coin;
        b.outputs = ktest::MakeSpendableOutputs(s.coin, key, s.held);
        ASSERT_EQ(b.outputs.size(), s.held.size());
        std::vector<unspentOutputS> candidates;
        for (auto& o : b.outputs) {
            // Services may list ids in upper case.
            if (rng() % 2)
                o.record.txHash = ctest::Upper(o.record.txHash);
            candidates.push_back(o.record);
        }
        uint256_t needed(s.fee);
        for (uint64_t amount : s.pay) {
            const ctest::Bytes hash = ctest::RandomHash(20);
            b.paid.push_back(
                tamber::BuildOutput(coin->EncodeAddress(hash.data(), 20, rng() % 2 ? 2 : 4, true), amount));
            needed += amount;
        }
        tamber::BitcoinSelection selection;
        const uint16_t status = tamber::SelectBitcoinInputs(candidates, needed, &selection);
        if (status == 0x9403)
            continue; // the random amounts asked for more than the key holds
        ASSERT_EQ(status, 0x9000);
        const uint256_t change = selection.total - needed;
        if (s.change >= 0) {
            ASSERT_EQ(change, uint256_t(uint64_t(s.change)));
        }
        b.fee = s.fee;
        const std::string changeAddress = coin->AddressForType(key.source, 3, nullptr);
        ASSERT_TRUE(tamber::ApplyChange(change, coin->DustLimit(), changeAddress, b.paid, b.fee));
        if (s.change >= 0) {
            EXPECT_EQ(b.paid.size(), uint64_t(s.change) > coin->DustLimit() ? 2u : 1u);
        }

        std::vector<std::string> ids;
        for (const auto& in : selection.chosen)
            ids.push_back(in.txHash);
        const auto reply = ktest::PreviousTransactionReply(b.outputs, ids);
        ASSERT_EQ(tamber::AttachPreviousTransactions(
                      selection.chosen, tamber::ReadPreviousTransactions(reply.data(), reply.size())),
            0x9000);
        std::vector<uint8_t> unsignedForm;
        ASSERT_EQ(coin->BuildUnsignedTransaction(key.source.c_str(), unsignedForm, selection.chosen, b.paid),
            0x9000);
        const auto signedForm = ktest::btcsign::SignUnsignedForm(unsignedForm, key.secret);
        ASSERT_FALSE(signedForm.empty());
        b.chosen = selection.chosen;
        lines.push_back(ktest::VerifyLine(signedForm, ktest::SpentBy(b.outputs, b.chosen)));
        built.push_back(std::move(b));
    }
    // A signature by another key does not pass: the check can fail.
    {
        const Built& b = built.front();
        auto coin = ctest::MakeCoin(b.coin);
        std::vector<uint8_t> unsignedForm;
        const ktest::SpendKey key = ktest::MakeSpendKey(*coin, ktest::RandomSecret());
        ASSERT_EQ(coin->BuildUnsignedTransaction(key.source.c_str(), unsignedForm, b.chosen, b.paid), 0x9000);
        lines.push_back(ktest::VerifyLine(
            ktest::btcsign::SignUnsignedForm(unsignedForm, key.secret), ktest::SpentBy(b.outputs, b.chosen)));
    }

    const auto answers = ktest::RunOracle("bitcoin_verify.js", lines);
    ASSERT_EQ(answers.size(), built.size() + 1);
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        const auto tokens = Tokens(answers[i]);
        ASSERT_EQ(tokens.size(), 5u);
        EXPECT_EQ(tokens[0], "ok");
        EXPECT_EQ(tokens[2], std::to_string(built[i].fee));
        auto coin = ctest::MakeCoin(built[i].coin);
        EXPECT_EQ(tokens[3], ktest::OutputList(*coin, built[i].paid));
    }
    EXPECT_EQ(Tokens(answers.back())[0], "bad") << answers.back();
}

} // namespace
