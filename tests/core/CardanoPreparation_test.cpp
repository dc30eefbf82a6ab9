// Grouping of Cardano unspent entries by output and the choice of the outputs a transaction
// spends: the token phase, foreign tokens returned as change, the ADA phase and the change rule.
#include "core/CardanoPreparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Hand-built entries go through GroupCardanoEntries, and SelectCardanoInputs spends from the
// resulting groups to fill a CardanoSelection. Inputs and Change then flatten that selection into
// short strings, so a test states its expected result, order included, as a list. A selection
// answers 0x9000 when it succeeds and 0x9403 when ADA or the token falls short. Each test builds
// its own entries and request, and no state passes between them.
const std::string kToken = std::string(56, '1') + "544f4b"; // policy id and asset name
const std::string kOther = std::string(56, '2') + "4f5448";
// Some expected results hold only while this is 1600000: in the ordering test, 8200000 collected
// less 2600001 and two of these minimums leaves the 2399999 of change.
constexpr uint64_t kMinAda = tamber::kCardanoTokenOutputLovelace;

// The text fills the address field for both kinds of entry: a token entry carries its unit there,
// and only the type tells it from an address.
unspentOutputS Entry(
    const std::string& txid, uint32_t vout, uint64_t amount, const std::string& text, uint8_t type)
{
    unspentOutputS e;
    e.txHash = txid;
    e.index = vout;
    e.amount = amount;
    e.address = text;
    e.addressType = type;
    return e;
}
unspentOutputS Ada(const std::string& txid, uint32_t vout, uint64_t amount)
{
    return Entry(txid, vout, amount, "addr_test1sender", 16);
}
// Type 19 marks a token entry, 16 an ADA entry. An output holding both is written as two entries
// with the same txid and vout, which grouping joins again.
unspentOutputS Token(const std::string& txid, uint32_t vout, uint64_t amount, const std::string& unit)
{
    return Entry(txid, vout, amount, unit, 19);
}

// Inputs shows only the first character of an id, so outputs that must be told apart need
// different letters or a different vout.
std::string Tx(char c)
{
    return std::string(64, c);
}

// "unit:amount" of a change output, "ada:amount" for ADA change.
std::vector<std::string> Change(const tamber::CardanoSelection& s)
{
    std::vector<std::string> out;
    // The order of the change outputs is kept, so tests also fix that returned tokens come before
    // ADA.
    for (const auto& o : s.change) {
        EXPECT_EQ(o.address, "change");
        EXPECT_EQ(o.addressType, 24);
        out.push_back(
            (o.detail.empty() ? std::string("ada") : o.detail) + ":" + std::to_string(o.amount.low64()));
    }
    return out;
}
std::vector<std::string> Inputs(const tamber::CardanoSelection& s)
{
    std::vector<std::string> out;
    // The amount shown is the ADA of the output; tokens spent with it do not appear here and show
    // up only as change or in tokenCollected.
    for (const auto& i : s.inputs)
        out.push_back(
            i.txHash.substr(0, 1) + std::to_string(i.index) + "=" + std::to_string(i.amount.low64()));
    return out;
}

// Without a unit the request is a plain ADA send. adaAvailable and spendAll keep their defaults,
// and the tests that need them set them afterwards.
tamber::CardanoSelectionRequest Request(
    uint64_t adaNeeded, uint64_t fee, const std::string& unit = {}, uint64_t tokenNeeded = 0)
{
    tamber::CardanoSelectionRequest r;
    r.unit = unit;
    r.changeAddress = "change";
    r.adaNeeded = adaNeeded;
    r.tokenNeeded = tokenNeeded;
    r.fee = fee;
    return r;
}

TEST(CardanoPreparation, TokenUnitIsAnEvenLengthHexText)
{
    // Refused text gives an empty unit. "ADA" consists of hex digits and fails only by its odd
    // length of three, while "abcg12" has an even length and fails by its g.
    struct Case {
        const char* text;
        std::string unit;
    } const cases[] = {
        { nullptr, "" }, { "", "" }, { "abCD12", "abCD12" }, { "abc", "" }, { "abcg12", "" }, { "ADA", "" },
        { "zz00", "zz00" }, // the first two characters are not examined
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::CardanoTokenUnit(c.text), c.unit) << (c.text ? c.text : "null");
}

TEST(CardanoPreparation, EntriesOfOneOutputAreGrouped)
{
    // The entries of a/0 and b/1 are interleaved, so grouping has to match txid and vout across
    // the whole list and not just between neighbours.
    const auto groups = tamber::GroupCardanoEntries({ Ada(Tx('a'), 0, 5), Token(Tx('b'), 1, 3, kToken),
        Token(Tx('a'), 0, 7, kToken), Ada(Tx('a'), 1, 9), Ada(Tx('b'), 1, 2) });
    // Groups stand in the order their output first appears (a/0, b/1, a/1), and entries keep their
    // input order within a group. The same txid with another vout is another group.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].txid, Tx('a'));
    EXPECT_EQ(groups[0].vout, 0u);
    ASSERT_EQ(groups[0].entries.size(), 2u);
    EXPECT_EQ(groups[0].entries[1].text, kToken);
    EXPECT_EQ(groups[0].entries[1].addressType, 19);
    EXPECT_EQ(groups[1].txid, Tx('b'));
    EXPECT_EQ(groups[1].entries.size(), 2u);
    EXPECT_EQ(groups[2].vout, 1u);
    EXPECT_EQ(groups[2].entries.size(), 1u);
}

TEST(CardanoPreparation, AdaChangeBelowOneAdaRaisesTheFee)
{
    // The boundary is 1000000: that much is paid back as change, while 999999 makes no output and
    // is added to the fee, giving 1199999.
    struct Case {
        uint64_t change;
        std::vector<std::string> outputs;
        uint64_t fee;
    } const cases[] = {
        { 999999, {}, 200000 + 999999 },
        { 1000000, { "ada:1000000" }, 200000 },
        { 0, {}, 200000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        tamber::CardanoSelection s;
        // The single output holds exactly the amount sent, the fee and the wanted remainder, so
        // the remainder alone decides the outcome.
        const auto unspent = tamber::GroupCardanoEntries({ Ada(Tx('a'), 0, 3000000 + 200000 + c.change) });
        ASSERT_EQ(tamber::SelectCardanoInputs(Request(3000000, 200000), unspent, &s), 0x9000);
        EXPECT_THAT(Change(s), ElementsAreArray(c.outputs));
        EXPECT_EQ(s.fee, c.fee);
    }
}

TEST(CardanoPreparation, TokenSendReturnsForeignTokensAndTheRestOfTheToken)
{
    // The recipient's output carries the token, so its minimum ADA is already needed.
    auto request = Request(kMinAda, 170000, kToken, 10);
    const auto unspent = tamber::GroupCardanoEntries(
        { Ada(Tx('a'), 0, 9000000), Token(Tx('a'), 0, 15, kToken), Token(Tx('a'), 0, 2, kOther) });
    tamber::CardanoSelection s;
    ASSERT_EQ(tamber::SelectCardanoInputs(request, unspent, &s), 0x9000);
    // Of 15 tokens 10 are sent and 5 return. The ADA change is 9000000 less three minimums and the
    // fee, 4030000 with a minimum of 1600000.
    EXPECT_THAT(Change(s),
        ElementsAre(kOther + ":2", kToken + ":5", "ada:" + std::to_string(9000000 - 3 * kMinAda - 170000)));
    // The selection raises the needed ADA as it adds token change: one minimum came with the
    // request, one is for the foreign token and one for the rest of the sent token.
    EXPECT_EQ(s.adaNeeded, uint256_t(3 * kMinAda));
    EXPECT_EQ(s.tokenCollected, uint256_t(15));
    // The three entries of a/0 are spent as one input, which takes the address and type of the ADA
    // entry.
    EXPECT_THAT(Inputs(s), ElementsAre("a0=9000000"));
    EXPECT_EQ(s.inputs[0].address, "addr_test1sender");
    EXPECT_EQ(s.inputs[0].addressType, 16);
}

TEST(CardanoPreparation, TokenOutputsAreSpentFirstThenSingleThenOtherMultiAssetOutputs)
{
    // c holds the token, a only ADA, b ADA with a foreign token; d ADA alone too.
    const auto unspent = tamber::GroupCardanoEntries(
        { Ada(Tx('b'), 0, 4000000), Token(Tx('b'), 0, 4, kOther), Ada(Tx('d'), 0, 1500000),
            Ada(Tx('a'), 0, 1000000), Ada(Tx('c'), 0, 1700000), Token(Tx('c'), 0, 3, kToken) });
    // The needs grow so that each case reaches one phase further. In the first two, 100000 is left
    // over, too little for change. In the third, c, a and d hold 4200000 against 4200001 needed,
    // so the missing unit brings in b, whose foreign token then costs another minimum.
    struct Case {
        const char* name;
        uint64_t adaNeeded, tokenNeeded;
        std::vector<std::string> inputs;
        std::vector<std::string> change;
    } const cases[] = {
        { "the token output covers everything", kMinAda, 3, { "c0=1700000" }, {} },
        { "then single-asset outputs in key order", kMinAda + 1000000, 3, { "c0=1700000", "a0=1000000" },
            {} },
        { "then the other multi-asset outputs, their tokens returned", kMinAda + 2600001, 3,
            { "c0=1700000", "a0=1000000", "d0=1500000", "b0=4000000" }, { kOther + ":4", "ada:2399999" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tamber::CardanoSelection s;
        ASSERT_EQ(
            tamber::SelectCardanoInputs(Request(c.adaNeeded, 0, kToken, c.tokenNeeded), unspent, &s), 0x9000);
        EXPECT_THAT(Inputs(s), ElementsAreArray(c.inputs));
        EXPECT_THAT(Change(s), ElementsAreArray(c.change));
    }
}

TEST(CardanoPreparation, AnAdaSendTakesNoTokenPhase)
{
    const auto unspent = tamber::GroupCardanoEntries(
        { Ada(Tx('a'), 0, 3000000), Token(Tx('a'), 0, 4, kToken), Ada(Tx('b'), 0, 5000000) });
    tamber::CardanoSelection s;
    // Output a alone would cover the 2000000, but it also holds a token. The ADA-only output b is
    // preferred, so no token has to be returned.
    ASSERT_EQ(tamber::SelectCardanoInputs(Request(2000000, 0), unspent, &s), 0x9000);
    EXPECT_THAT(Inputs(s), ElementsAre("b0=5000000"));
    EXPECT_THAT(Change(s), ElementsAre("ada:3000000"));
}

TEST(CardanoPreparation, ShortfallsAreRefused)
{
    const auto unspent
        = tamber::GroupCardanoEntries({ Ada(Tx('a'), 0, 3000000), Token(Tx('a'), 0, 4, kToken) });
    // The wallet has 3000000 ADA units and 4 tokens in one output. The fee case needs 3000001, one
    // too many; the returned-token case needs 1500000 plus a minimum of 1600000, 100000 too many.
    struct Case {
        const char* name;
        tamber::CardanoSelectionRequest request;
    } const cases[] = {
        { "too little of the token", Request(kMinAda, 0, kToken, 5) },
        { "too little ADA for the fee", Request(2000000, 1000001) },
        // The foreign token that must come back needs its own minimum ADA.
        { "too little ADA for the returned token", Request(1500000, 0) },
        { "a token the wallet does not hold", Request(kMinAda, 0, kOther, 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tamber::CardanoSelection s;
        EXPECT_EQ(tamber::SelectCardanoInputs(c.request, unspent, &s), 0x9403);
    }
    tamber::CardanoSelection s;
    // Needing nothing from an empty wallet is no shortfall: it succeeds without inputs.
    EXPECT_EQ(tamber::SelectCardanoInputs(Request(0, 0), {}, &s), 0x9000);
    EXPECT_THAT(s.inputs, IsEmpty());
}

TEST(CardanoPreparation, RefundAndWithdrawalCountAsAvailable)
{
    auto request = Request(1000000, 180000);
    request.adaAvailable = 2000000; // a deregistration refund
    const auto unspent = tamber::GroupCardanoEntries({ Ada(Tx('a'), 0, 500000), Ada(Tx('b'), 0, 900000) });
    tamber::CardanoSelection s;
    ASSERT_EQ(tamber::SelectCardanoInputs(request, unspent, &s), 0x9000);
    // One input is always spent, even when the refund covers the rest.
    EXPECT_THAT(Inputs(s), ElementsAre("a0=500000"));
    // 500000 from the input and 2000000 available make 2500000; less 1000000 needed and the 180000
    // fee, 1320000 remains.
    EXPECT_THAT(Change(s), ElementsAre("ada:1320000"));
}

TEST(CardanoPreparation, SpendingEverythingTakesEveryOutput)
{
    // Nothing but the fee is needed, so a0 alone would do; spendAll is what brings in the other
    // outputs.
    auto request = Request(0, 200000);
    request.spendAll = true;
    const auto unspent = tamber::GroupCardanoEntries({ Ada(Tx('a'), 0, 4000000), Ada(Tx('b'), 3, 6000000),
        Ada(Tx('c'), 1, 2500000), Token(Tx('c'), 1, 8, kOther) });
    tamber::CardanoSelection s;
    ASSERT_EQ(tamber::SelectCardanoInputs(request, unspent, &s), 0x9000);
    EXPECT_THAT(Inputs(s), ElementsAre("a0=4000000", "b3=6000000", "c1=2500000"));
    // The foreign token in c still returns in an output of its own with its minimum, and the
    // remaining ADA follows as one change output.
    EXPECT_THAT(Change(s), ElementsAre(kOther + ":8", "ada:" + std::to_string(12500000 - kMinAda - 200000)));
    EXPECT_EQ(s.fee, 200000u);
}

} // namespace
