/*
 * Feeds hand-written JSON through the envelope reader and then the staking readers, and checks
 * fields, defaults and status codes. Small builders make the text of a pool, a representative or a
 * currency's list; StakingReply turns a body into a backend reply, and the helpers Pools, Dreps
 * and Staking run one reader, check its code and hand back the records. Two kinds of bad input are
 * kept apart: a pool or representative with an unusable required field is dropped without an
 * error, while a broken list shape ends the read with an error code.
 */
#include "web/HalvernStakingReplies.h"

#include "codec/JsonText.h"
#include "codec/TextCodecs.h"

#include "fixtures/BackendCompletion.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string_view>

namespace {

using namespace tamber;
using ktest::Envelope;

// The check decides who judges the body's shape. With Array the envelope step already refuses an
// object, and the pool reader then reports EC_WRONG_CHECKSUM for "{}"; with Any the same body
// reaches the reader, which for representatives and wallet states gives no records and no error.
backendReplyS StakingReply(const std::string& body, BackendBodyCheck check = BackendBodyCheck::Any)
{
    backendReplyS reply;
    ReadBackendEnvelope(0, std::vector<char>(body.begin(), body.end()), reply, nullptr, check);
    return reply;
}

// The changes follow the standard members, so they can add a member but not replace one: of two
// equal names the first is found. A test that replaces a member has to put it in front itself.
std::string Pool(const std::string& id, const std::string& changes = "")
{
    return R"({"id":")" + id
        + R"(","name":"Pool","description":"A pool","ticker":"PL","hash":"ab12","fixedCost":"340000000",
        "margin":3,"pledge":"100000000000","retirement":{"announced":400,"effectiveFrom":402},
        "activeStake":"123456789012","saturationLevel":77)"
        + changes + "}";
}

// The details text goes in as it is. For pools it is a single object, whereas representatives come
// as an array under the same name.
std::string PoolList(const std::string& currency, const std::string& details)
{
    return R"({"currency":")" + currency + R"(","details":)" + details + "}";
}

// A JSON array of the given elements. Put together piece by piece: GCC 12 misreads the inlined
// growth of `"literal" + text` as an overflow (-Wstringop-overflow).
std::string Array(std::initializer_list<std::string_view> elements)
{
    std::string text = "[";
    for (const std::string_view element : elements) {
        if (text.size() > 1)
            text += ',';
        text += element;
    }
    text += ']';
    return text;
}

// Returns the records even when an error is expected, so a test can see what was read before the
// failure. The ticker asked for is fixed to "ADA"; lists under another currency are there to be
// passed over.
std::vector<stakePoolInfoS> Pools(
    const std::string& list, uint16_t expected = EC_NO_ERROR, walletTypeE type = WT_cardano)
{
    std::vector<stakePoolInfoS> records;
    EXPECT_EQ(
        ReadStakePools(StakingReply(Envelope(list), BackendBodyCheck::Array), type, "ADA", records), expected)
        << list;
    return records;
}

TEST(StakingBodies, TheRatesAndAddressForms)
{
    // An empty value leaves its member out altogether, rather than sending an empty filter. The
    // next case has a quote inside the id, which must come out escaped or the body would no longer
    // be JSON.
    EXPECT_EQ(StakingRatesBody("ADA", "poolId", ""), R"({ "crypto":"ADA"})");
    EXPECT_EQ(StakingRatesBody("ADA", "poolId", "pool1x\""), R"({ "crypto":"ADA","poolId":"pool1x\""})");
    EXPECT_EQ(StakingRatesBody("ADA", "drepId", "drep1y"), R"({ "crypto":"ADA","drepId":"drep1y"})");
    // Empty addresses are skipped before joining, so no doubled comma appears.
    EXPECT_EQ(StakingAddressesBody({ "addr1", "", "addr2" }), R"({ "address":"addr1,addr2"})");
}

TEST(StakePoolReply, ReadsEveryFieldOfTheTickersPools)
{
    const auto pools = Pools(Array({ PoolList("ADA", Pool("pool1a")), PoolList("DOT", Pool("pool1b")) }));
    ASSERT_EQ(pools.size(), 1u);
    const stakePoolInfoS& p = pools[0];
    EXPECT_EQ(p.id, "pool1a");
    EXPECT_EQ(p.name, "Pool");
    EXPECT_EQ(p.description, "A pool");
    EXPECT_EQ(p.ticker, "PL");
    EXPECT_EQ(p.hash, "ab12");
    EXPECT_EQ(p.fixedCost, 340000000u);
    EXPECT_EQ(p.margin, 3u);
    EXPECT_EQ(p.pledge, 100000000000); // beyond 32 bits: pledges are held in 64
    EXPECT_EQ(p.retirementAnnounced, 400u);
    EXPECT_EQ(p.retirementEffectiveFrom, 402u);
    EXPECT_EQ(p.activeStake, 123456789012u);
    EXPECT_EQ(p.saturationLevel, 77u);
}

TEST(StakePoolReply, OptionalMembersAndRefusedPools)
{
    // The outcomes fall into three groups. "retirement" is read as a pair: if either half is
    // missing or negative, both become 0. A wrong type in "activeStake" or "saturationLevel" sets
    // that field alone to 0. A wrong "margin", "pledge" or "name" refuses the pool, and the four
    // numbers are then not compared.
    struct Case {
        std::string changes;
        bool kept;
        uint32_t announced, effective;
        uint64_t activeStake, saturation;
    } cases[] = {
        { R"(,"retirement":null)", true, 0, 0, 123456789012u, 77 },
        { R"(,"retirement":{"announced":400})", true, 0, 0, 123456789012u, 77 },
        { R"(,"retirement":{"announced":-1,"effectiveFrom":2})", true, 0, 0, 123456789012u, 77 },
        { R"(,"activeStake":5,"saturationLevel":"9")", true, 400, 402, 0, 0 },
        { R"(,"saturationLevel":0.5)", true, 400, 402, 123456789012u, 0 },
        { R"(,"margin":0.5)", false, 0, 0, 0, 0 },
        { R"(,"margin":-1)", false, 0, 0, 0, 0 },
        { R"(,"margin":"3")", false, 0, 0, 0, 0 },
        { R"(,"pledge":100)", false, 0, 0, 0, 0 },
        { R"(,"name":null)", false, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        // rapidjson keeps the first of two equal members: the changed ones go first.
        std::string pool = Pool("pool1a");
        // The first character of both texts is cut off, the comma of the changes and the brace of
        // the pool: `,"margin":0.5` and `{"id":...}` join as `{"margin":0.5,"id":...}`.
        pool = ConcatStrings(
            { "{", std::string_view(c.changes).substr(1), ",", std::string_view(pool).substr(1) });
        const auto pools = Pools(Array({ PoolList("ADA", pool) }));
        ASSERT_EQ(pools.size(), c.kept ? 1u : 0u) << c.changes;
        if (!c.kept)
            continue;
        EXPECT_EQ(pools[0].retirementAnnounced, c.announced) << c.changes;
        EXPECT_EQ(pools[0].retirementEffectiveFrom, c.effective) << c.changes;
        EXPECT_EQ(pools[0].activeStake, c.activeStake) << c.changes;
        EXPECT_EQ(pools[0].saturationLevel, c.saturation) << c.changes;
    }
}

TEST(StakePoolReply, MembersWithoutAnyOfTheOptionalOnesAreRefused)
{
    // Absence is stricter than a bad value here: a null "retirement" or a numeric "activeStake"
    // keeps the pool with zeros, but a pool without that member is refused.
    for (const char* member : { "retirement", "activeStake", "saturationLevel", "margin", "hash" }) {
        rapidjson::Document pool;
        pool.Parse(Pool("pool1a").c_str());
        pool.RemoveMember(member);
        EXPECT_TRUE(Pools(Array({ PoolList("ADA", tamber::CompactJson(pool).value()) })).empty()) << member;
    }
}

TEST(StakePoolReply, PledgeTexts)
{
    // This parser is lenient and has no failure result. It skips leading spaces, takes a sign,
    // stops at the first non-digit and clamps to the 64-bit range: "  -42abc" gives -42, "x5"
    // gives 0, and twenty nines give the maximum.
    struct Case {
        const char* text;
        int64_t pledge;
    } cases[] = {
        { "3000000000", 3000000000 },
        { "  -42abc", -42 },
        { "+7", 7 },
        { "x5", 0 },
        { "", 0 },
        { "99999999999999999999", std::numeric_limits<int64_t>::max() },
        { "-99999999999999999999", std::numeric_limits<int64_t>::min() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingDecimal(c.text), c.pledge) << c.text;
}

TEST(StakePoolReply, ListShapesAndMalformedElements)
{
    // A malformed element ends the read with the pools before it.
    const auto pools = Pools(Array({ PoolList("ADA", Pool("p1")), R"({"currency":"ADA","details":[]})",
                                 PoolList("ADA", Pool("p3")) }),
        EC_WRONG_DATA);
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0].id, "p1");
    Pools(R"([{"details":{}}])", EC_WRONG_DATA);
    Pools(R"([7])", EC_WRONG_DATA);
    Pools("{}", EC_WRONG_CHECKSUM);
    // Outside the Cardano family every pool is refused, which is not an error.
    EXPECT_TRUE(Pools(Array({ PoolList("ADA", Pool("p1")) }), EC_NO_ERROR, WT_polkadot).empty());
    std::vector<stakePoolInfoS> records;
    // The shape is judged before the backend's error code. With "3009" in both replies, the object
    // body gives EC_WRONG_CHECKSUM, and EC_BAD_CURRENCY shows up once the body is an array.
    EXPECT_EQ(ReadStakePools(
                  StakingReply(Envelope("{}", "3009"), BackendBodyCheck::Array), WT_cardano, "ADA", records),
        EC_WRONG_CHECKSUM);
    EXPECT_EQ(ReadStakePools(
                  StakingReply(Envelope("[]", "3009"), BackendBodyCheck::Array), WT_cardano, "ADA", records),
        EC_BAD_CURRENCY);
}

// The changes come first and must end with a comma, so that they win over the standard member of
// the same name. The hash has 56 hex digits, which is 28 bytes.
std::string Drep(const std::string& id, const std::string& changes = "")
{
    return R"({)" + changes + R"("id":")" + id
        + R"(","hash":"00112233445566778899aabbccddeeff00112233445566778899aabb",
        "isScript":0,"active":1,"deposit":500000000,"amount":987654321012,"paymentAddress":"addr1q",
        "givenName":"Rep )"
        + id + R"(","objectives":"o","motivations":"m","qualifications":"q","imageUrl":"https://x/i.png"})";
}

// Takes a whole body rather than a list, unlike Pools, so that a test can choose the envelope's
// error code as well.
std::vector<dRepInfoS> Dreps(
    const std::string& body, uint16_t expected = EC_NO_ERROR, walletTypeE type = WT_cardano)
{
    std::vector<dRepInfoS> records;
    EXPECT_EQ(ReadDreps(StakingReply(body), type, "ADA", records), expected) << body;
    return records;
}

TEST(DrepReply, ReadsEveryFieldAndKeepsRecordsApart)
{
    // Four representatives go in and two come out: "bad" has its deposit as text and is dropped,
    // and "drep1c" is listed under another currency.
    const auto dreps = Dreps(Envelope(R"([{"currency":"ADA","details":[)" + Drep("drep1a") + ","
        + Drep("drep1b", R"("isScript":1,"active":2,"givenName":null,)") + ","
        + Drep("bad", R"("deposit":"5",)") + R"(]},{"currency":"DOT","details":[)" + Drep("drep1c") + "]}]"));
    ASSERT_EQ(dreps.size(), 2u);
    EXPECT_EQ(dreps[0].id, "drep1a");
    // The credential is the "isScript" value as one byte followed by the 28 hash bytes, 29 in all;
    // the last hash byte lands at index 28.
    ASSERT_EQ(dreps[0].credential.size(), 29u);
    EXPECT_EQ(dreps[0].credential[0], 0);
    EXPECT_EQ(dreps[0].credential[1], 0x00);
    EXPECT_EQ(dreps[0].credential[28], 0xbb);
    EXPECT_EQ(dreps[0].deposit, 500000000u);
    EXPECT_EQ(dreps[0].amount, 987654321012u);
    EXPECT_EQ(dreps[0].paymentAddress, "addr1q");
    EXPECT_EQ(dreps[0].givenName, "Rep drep1a");
    EXPECT_EQ(dreps[0].imageUrl, "https://x/i.png");
    EXPECT_TRUE(dreps[0].active);
    EXPECT_EQ(dreps[1].credential.size(), 29u);
    EXPECT_EQ(dreps[1].credential[0], 1);
    EXPECT_EQ(dreps[1].givenName, ""); // not the first record's name
    // "active" was 2 here, so the flag is not a plain test for nonzero.
    EXPECT_FALSE(dreps[1].active);
}

TEST(DrepReply, BadHashAndShapes)
{
    const auto dreps
        = Dreps(Envelope(R"([{"currency":"ADA","details":[)" + Drep("d", R"("hash":"xyz",)") + "]}]"));
    ASSERT_EQ(dreps.size(), 1u);
    // A hash that is not hex does not refuse the record; the credential keeps just its leading
    // "isScript" byte. Code that uses a credential therefore has to check its length.
    EXPECT_EQ(dreps[0].credential, std::vector<uint8_t>{ 0 });
    EXPECT_TRUE(Dreps(Envelope("{}")).empty());
    EXPECT_TRUE(Dreps(Envelope("null")).empty());
    // Without an error code an object body counts as an empty list; with one, the code decides the
    // result.
    Dreps(Envelope("{}", "3011"), EC_RECORD_NOT_FOUND);
    Dreps(Envelope(R"([{"currency":"ADA","details":{}}])"), EC_WRONG_DATA);
    EXPECT_TRUE(
        Dreps(Envelope(R"([{"currency":"ADA","details":[)" + Drep("d") + "]}]"), EC_NO_ERROR, WT_ethereum)
            .empty());
}

// No currency is passed, since the reader takes all the addresses of the reply.
std::vector<walletStakingInfoS> Staking(
    const std::string& list, uint16_t expected = EC_NO_ERROR, walletTypeE type = WT_cardano)
{
    std::vector<walletStakingInfoS> records;
    EXPECT_EQ(ReadWalletStaking(StakingReply(Envelope(list)), type, records), expected) << list;
    return records;
}

TEST(WalletStakingReply, FullStateDefaultsAndPartialMembers)
{
    const std::string hash = "8f7a68ab2d6a5b3c1d4e7f8091a2b3c4d5e6f708192a3b4c5d6e7f80";
    const auto records = Staking(R"([
        {"address":"stake1a","stakeAddressRegistered":true,"stakeReward":"4200",
         "currentlyDelegatedTo":{"poolHash":"p1","epoch":500},"nextDelegatedTo":{"poolHash":"p2","epoch":501},
         "delegatedRepresentative":{"type":0,"hash":")"
        + hash + R"("}},
        {"address":"stake1b"},
        {"address":"stake1c","stakeAddressRegistered":false,"stakeReward":"1",
         "currentlyDelegatedTo":null,"nextDelegatedTo":{"poolHash":"p2","epoch":"501"},"delegatedRepresentative":null},
        {"address":"stake1d","stakeAddressRegistered":true,"stakeReward":"1",
         "currentlyDelegatedTo":null,"nextDelegatedTo":null,"delegatedRepresentative":{"type":259,"hash":null}},
        {"address":"stake1e","stakeAddressRegistered":true,"stakeReward":7,
         "currentlyDelegatedTo":{"poolHash":"p1","epoch":500},"nextDelegatedTo":null,"delegatedRepresentative":null}
    ])");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].address, "stake1a");
    EXPECT_TRUE(records[0].stakeAddressRegistered);
    EXPECT_EQ(records[0].stakeReward, 4200u);
    EXPECT_EQ(records[0].currentPoolHash, "p1");
    EXPECT_EQ(records[0].currentEpoch, 500);
    EXPECT_EQ(records[0].nextPoolHash, "p2");
    EXPECT_EQ(records[0].nextEpoch, 501);
    ASSERT_EQ(records[0].drepCredential.size(), 29u);
    EXPECT_EQ(records[0].drepCredential[0], 0);
    EXPECT_EQ(records[0].drepId.substr(0, 5), "drep1");

    // A reward of the wrong type discards the rest of the state too: "stake1e" is sent as
    // registered and delegated to "p1", yet it reads like an address alone. The credential byte
    // 0xFF means no representative, because 0 is a real type, as the first record shows.
    for (size_t i : { size_t(1), size_t(4) }) { // only an address, or a reward that is no text
        EXPECT_FALSE(records[i].stakeAddressRegistered);
        EXPECT_EQ(records[i].currentPoolHash, "");
        EXPECT_EQ(records[i].currentEpoch, -1);
        EXPECT_EQ(records[i].nextEpoch, -1);
        EXPECT_EQ(records[i].stakeReward, 0u);
        EXPECT_EQ(records[i].drepCredential, std::vector<uint8_t>{ 0xFF });
        EXPECT_EQ(records[i].drepId, "");
    }
    EXPECT_EQ(records[2].stakeReward, 1u);
    EXPECT_EQ(records[2].nextEpoch, -1); // an epoch text is no integer
    EXPECT_EQ(records[2].drepCredential, std::vector<uint8_t>{ 0xFF });
    EXPECT_EQ(records[3].drepCredential, std::vector<uint8_t>{ 3 }); // the low 8 bits of the type
    // A null hash still leaves the type byte, 259 - 256 = 3, but no id is made from it. A null
    // representative gives 0xFF instead, as in the record before.
    EXPECT_EQ(records[3].drepId, "");
}

TEST(WalletStakingReply, ShapesAndFamilies)
{
    // The element without an address ends the read, so "c" is never reached and the first record
    // remains.
    const auto records = Staking(R"([{"address":"a"},{"noaddress":1},{"address":"c"}])", EC_WRONG_DATA);
    ASSERT_EQ(records.size(), 1u);
    // Outside the Cardano family an element is an error here, whereas pools and representatives
    // are then silently left out. An empty list passes for the other family too, as the next line
    // shows.
    EXPECT_TRUE(Staking(R"([{"address":"a"}])", EC_WRONG_PARAMETER_VALUE, WT_polkadot).empty());
    EXPECT_TRUE(Staking("[]", EC_NO_ERROR, WT_polkadot).empty());
    EXPECT_TRUE(Staking("{}").empty());
    std::vector<walletStakingInfoS> out;
    EXPECT_EQ(ReadWalletStaking(StakingReply(Envelope("[]", "1503")), WT_cardano, out), EC_UNKNOWN);
}

} // namespace
