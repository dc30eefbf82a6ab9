// Which unspent outputs a Bitcoin-family transaction spends, the change rule and the previous
// transactions that go with the chosen inputs.
#include "core/BitcoinInputSelection.h"

#include "codec/BinaryCodecs.h"
#include "support/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAreArray;

unspentOutputS Utxo(const std::string& txid, uint32_t vout, uint64_t amount)
{
    unspentOutputS o;
    o.txHash = txid;
    o.index = vout;
    o.amount = amount;
    o.addressType = 2;
    return o;
}

std::vector<std::string> Keys(const std::vector<unspentOutputS>& outputs)
{
    std::vector<std::string> keys;
    for (const auto& o : outputs)
        keys.push_back(o.txHash + ":" + std::to_string(o.index));
    return keys;
}

// In byte order a capital B (0x42) comes before a (0x61), followed by b and c, so kUpperB sorts
// ahead of kA although kB sorts after it.
const std::string kA(64, 'a'), kB(64, 'b'), kUpperB(64, 'B'), kC(64, 'c');

struct SelectionCase {
    const char* name;
    std::vector<unspentOutputS> candidates;
    uint64_t needed;
    uint16_t status;
    std::vector<std::string> chosen; // txid:vout in the order taken
};

// The key is the id followed by the index in decimal, compared as text, so index 10 precedes index
// 2 because '1' is below '2'. Candidates are added until the total is at least what is needed:
// with 4000 needed, a first output of 4000 ends the search, while one of 3000 calls for a second.
TEST(BitcoinInputSelection, TakesCandidatesInKeyOrderUntilCovered)
{
    const std::vector<SelectionCase> cases = {
        { "the key decides, not the amount", { Utxo(kB, 0, 5000), Utxo(kA, 0, 5000) }, 4000, 0x9000,
            { kA + ":0" } },
        { "a higher output index can sort first", { Utxo(kA, 2, 3000), Utxo(kA, 10, 3000) }, 4000, 0x9000,
            { kA + ":10", kA + ":2" } },
        { "stops as soon as the total reaches what is needed",
            { Utxo(kC, 0, 1), Utxo(kA, 0, 4000), Utxo(kB, 0, 1) }, 4000, 0x9000, { kA + ":0" } },
        { "upper-case ids sort bytewise and are taken in lower case",
            { Utxo(kA, 0, 10), Utxo(kUpperB, 1, 10) }, 15, 0x9000, { kB + ":1", kA + ":0" } },
        { "everything together is too little", { Utxo(kA, 0, 10), Utxo(kB, 0, 10) }, 21, 0x9403,
            { kA + ":0", kB + ":0" } },
        { "no candidates", {}, 1, 0x9403, {} },
        { "nothing needed still spends one output", { Utxo(kB, 0, 7), Utxo(kA, 0, 7) }, 0, 0x9000,
            { kA + ":0" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tamber::BitcoinSelection selection;
        EXPECT_EQ(tamber::SelectBitcoinInputs(c.candidates, uint256_t(c.needed), &selection), c.status);
        // The choice is compared even when the status is 0x9403: having too little still leaves
        // all candidates listed, in key order.
        EXPECT_THAT(Keys(selection.chosen), ElementsAreArray(c.chosen));
        uint256_t total;
        for (const auto& o : selection.chosen)
            total += o.amount;
        EXPECT_EQ(selection.total, total);
    }
}

TEST(BitcoinInputSelection, ChoiceDoesNotDependOnTheListingOrder)
{
    auto& rng = ktest::Rng();
    std::vector<unspentOutputS> candidates;
    for (int i = 0; i < 60; ++i) {
        std::string txid;
        for (int k = 0; k < 64; ++k)
            txid += "0123456789abcdef"[rng() % 16];
        candidates.push_back(Utxo(txid, static_cast<uint32_t>(rng() % 20), 1 + rng() % 100000));
        // Several outputs of one transaction, with indexes whose decimal texts share a prefix.
        if (i % 10 == 0)
            candidates.push_back(Utxo(txid, 100 + static_cast<uint32_t>(rng() % 20), 1 + rng() % 100000));
    }
    // The 66 random amounts may or may not reach this, so the status of the first call serves as
    // the reference and success is not assumed.
    const uint256_t needed(1 + rng() % 2000000);
    tamber::BitcoinSelection first;
    const uint16_t status = tamber::SelectBitcoinInputs(candidates, needed, &first);
    auto sorted = candidates;
    std::sort(sorted.begin(), sorted.end(), tamber::InputKeyLess);
    // What was chosen has to be the front part of the sorted list, with no candidate passed over.
    for (size_t i = 0; i < first.chosen.size(); ++i)
        EXPECT_EQ(first.chosen[i].txHash + std::to_string(first.chosen[i].index),
            tamber::InputKey(sorted[i].txHash, sorted[i].index));
    for (int round = 0; round < 5; ++round) {
        std::shuffle(candidates.begin(), candidates.end(), rng);
        tamber::BitcoinSelection again;
        EXPECT_EQ(tamber::SelectBitcoinInputs(candidates, needed, &again), status);
        EXPECT_EQ(Keys(again.chosen), Keys(first.chosen));
    }
}

// The key ab1 is the beginning of ab12 and so comes first, while ab12 precedes ab2 by its third
// character. A key is not less than itself, which std::sort requires of its comparison.
TEST(BitcoinInputSelection, KeysCompareBytewiseWithPrefixFirst)
{
    EXPECT_TRUE(tamber::InputKeyLess(Utxo("ab", 1, 0), Utxo("ab", 12, 0)));
    EXPECT_FALSE(tamber::InputKeyLess(Utxo("ab", 12, 0), Utxo("ab", 1, 0)));
    EXPECT_TRUE(tamber::InputKeyLess(Utxo("ab", 12, 0), Utxo("ab", 2, 0)));
    EXPECT_FALSE(tamber::InputKeyLess(Utxo("ab", 3, 0), Utxo("ab", 3, 0)));
    EXPECT_EQ(tamber::InputKey("ff", 0), "ff0");
}

// The limit itself still counts as dust: 546 raises the fee from 1000 to 1546, while 547 becomes
// an output and leaves the fee untouched. Change of 0 does neither.
TEST(BitcoinInputSelection, ChangeAboveTheDustLimitGetsAnOutputElseRaisesTheFee)
{
    struct Case {
        uint64_t change, dust, fee;
        bool output;
        uint64_t feeAfter;
    };
    const Case cases[] = {
        { 546, 546, 1000, false, 1546 },
        { 547, 546, 1000, true, 1000 },
        { 0, 546, 1000, false, 1000 },
        { 5460, 5460, 200, false, 5660 }, // a Litecoin-sized dust limit
        { 5461, 5460, 200, true, 200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // One output is already there, so the change must be appended behind it at index 1.
        std::vector<transactionIoS> outputs(1);
        uint64_t fee = c.fee;
        ASSERT_TRUE(tamber::ApplyChange(uint256_t(c.change), c.dust, "change", outputs, fee));
        EXPECT_EQ(fee, c.feeAfter);
        ASSERT_EQ(outputs.size(), c.output ? 2u : 1u);
        if (c.output) {
            EXPECT_EQ(outputs[1].address, "change");
            EXPECT_EQ(outputs[1].amount, uint256_t(c.change));
            EXPECT_EQ(outputs[1].addressType, 24);
            EXPECT_TRUE(outputs[1].detail.empty());
        }
    }
    std::vector<transactionIoS> outputs;
    // Folding 1 into the largest 64-bit fee would wrap to 0, so the call reports failure and
    // leaves the fee as it was.
    uint64_t fee = UINT64_MAX;
    EXPECT_FALSE(tamber::ApplyChange(uint256_t(1), 546, "change", outputs, fee));
    EXPECT_EQ(fee, UINT64_MAX);
}

// Writes the number of entries, then for each entry its byte length, its number of parts and each
// part behind its own length. One entry of a 32-byte id and 3 raw bytes gives an item of 1 + 1 +
// 32 + 1 + 3 = 38 bytes and a reply of 40.
std::vector<uint8_t> Reply(const std::vector<std::vector<std::vector<uint8_t>>>& entries)
{
    std::vector<uint8_t> out;
    tamber::AppendCompactSize(out, entries.size());
    for (const auto& entry : entries) {
        std::vector<uint8_t> item;
        tamber::AppendCompactSize(item, entry.size());
        for (const auto& part : entry) {
            tamber::AppendCompactSize(item, part.size());
            item.insert(item.end(), part.begin(), part.end());
        }
        tamber::AppendCompactSize(out, item.size());
        out.insert(out.end(), item.begin(), item.end());
    }
    return out;
}

TEST(BitcoinInputSelection, PreviousTransactionsMatchTheirInputs)
{
    // The ids are the bytes that the hex texts in chosen spell. rawB has 300 bytes, so its length
    // takes the three-byte compact form instead of a single byte.
    const std::vector<uint8_t> idA(32, 0xAA), idB(32, 0xBB), rawA = { 1, 2, 3 }, rawB(300, 7);
    const std::vector<unspentOutputS> chosen
        = { Utxo(std::string(64, 'a'), 0, 1), Utxo(std::string(64, 'b'), 1, 1) };
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        uint16_t status;
    };
    std::vector<uint8_t> truncated = Reply({ { idA, rawA }, { idB, rawB } });
    // The last item now claims one byte more than is left.
    truncated.pop_back();
    // The cases expect 0x6A88 when the reply does not yield one entry for each input, and 0x6A80
    // when the number is right but an entry's parts or id do not fit. Entries are matched by
    // position, so swapping two good ones is refused.
    const Case cases[] = {
        { "both match", Reply({ { idA, rawA }, { idB, rawB } }), 0x9000 },
        { "one entry for two inputs", Reply({ { idA, rawA } }), 0x6A88 },
        { "entries in another order", Reply({ { idB, rawB }, { idA, rawA } }), 0x6A80 },
        { "an entry with three parts", Reply({ { idA, rawA, rawA }, { idB, rawB } }), 0x6A80 },
        { "an entry with one part", Reply({ { idA, rawA }, { idB } }), 0x6A80 },
        { "an empty transaction", Reply({ { idA, {} }, { idB, rawB } }), 0x6A80 },
        { "a cut-off reply", truncated, 0x6A88 },
        { "nothing", {}, 0x6A88 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so that transactions attached in the first do not show up in
        // later ones.
        auto inputs = chosen;
        const auto entries = tamber::ReadPreviousTransactions(c.reply.data(), c.reply.size());
        EXPECT_EQ(tamber::AttachPreviousTransactions(inputs, entries), c.status);
        if (c.status == 0x9000) {
            EXPECT_EQ(inputs[0].previousTransaction, rawA);
            EXPECT_EQ(inputs[1].previousTransaction, rawB);
        } else {
            // Attaching is all or nothing: even where the first entry is good, as in the one-part
            // case, the first input gets nothing.
            EXPECT_TRUE(inputs[0].previousTransaction.empty());
            EXPECT_TRUE(inputs[1].previousTransaction.empty());
        }
    }
}

TEST(BitcoinInputSelection, PreviousTransactionIdsMatchWithoutRegardToCase)
{
    std::vector<unspentOutputS> inputs = { Utxo(std::string(64, 'A'), 0, 1) };
    const auto reply = Reply({ { std::vector<uint8_t>(32, 0xAA), { 9 } } });
    EXPECT_EQ(tamber::AttachPreviousTransactions(
                  inputs, tamber::ReadPreviousTransactions(reply.data(), reply.size())),
        0x9000);
    EXPECT_EQ(inputs[0].previousTransaction, std::vector<uint8_t>{ 9 });
}

} // namespace
