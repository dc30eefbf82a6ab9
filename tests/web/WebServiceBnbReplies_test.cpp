/*
 * Checks the functions that turn Beacon explorer replies into balances, clock values, history
 * records and status bytes, and the one that builds the history URL. They work on plain text, so
 * each case is a literal body and its expected result. Unreadable input comes back as an empty
 * optional, a status byte of 0 or an error word, depending on the function.
 */
#include "web/WebServiceBnbReplies.h"

#include "ExplorerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tamber;

TEST(BnbReplies, AmountsAreExactBaseUnits)
{
    struct Case {
        const char* text;
        std::optional<uint64_t> units;
    };
    // Amounts are decimal texts scaled by 10^8 in integer arithmetic. The largest that fits is
    // 184467440737.09551615, which gives 2^64 - 1; one more in the last place is refused and does
    // not wrap around. Signs, exponents and spaces are refused as well.
    const Case cases[] = {
        { "0.29", 29000000 }, // a double product would give 28,999,999
        { "0.29000000", 29000000 },
        { "1.5", 150000000 },
        { "0.00000001", 1 },
        { "0.000000019", 1 }, // digits past the eighth are cut
        { "184467440737.09551615", UINT64_MAX },
        { "184467440737.09551616", std::nullopt },
        { "90000000000000000000", std::nullopt },
        { "7", 700000000 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "1e5", std::nullopt },
        { "-1", std::nullopt },
        { " 1", std::nullopt },
        { "1.", 100000000 }, // the point without digits on one side, as any decimal reader takes it
        { ".5", 50000000 },
        { ".", std::nullopt },
        { "1.2.3", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BnbAmount(c.text), c.units) << c.text;
}

TEST(BnbReplies, AccountBalanceNeedsAnArrayAndAnIntegerAccountNumber)
{
    std::optional<balanceReply> reply = ReadBnbAccountBalance(R"({"account_number":5,"balances":[]})", "BNB");
    ASSERT_TRUE(reply);
    // Word 0 is the total, word 1 the available amount and word 2 the account number. An account
    // that holds nothing is still a valid reply with a total of 0.
    EXPECT_EQ(ktest::Word(*reply, 0), 0u);
    EXPECT_EQ(ktest::Word(*reply, 2), 5u);
    for (const char* bad :
        { R"({"account_number":"5","balances":[]})", R"({"account_number":5,"balances":{}})",
            R"({"account_number":5.5,"balances":[]})", R"({"balances":[]})", R"([1])", "" })
        EXPECT_FALSE(ReadBnbAccountBalance(bad, "BNB")) << bad;
    // The first complete entry of the symbol counts.
    reply = ReadBnbAccountBalance(
        R"({"account_number":1,"balances":[{"free":"x","frozen":"0","locked":"0","symbol":"BNB"},)"
        R"({"free":"2","frozen":"0","locked":"0.5","symbol":"BNB"},{"free":"9","frozen":"0","locked":"0","symbol":"BNB"}]})",
        "BNB");
    ASSERT_TRUE(reply);
    EXPECT_EQ(ktest::Word(*reply, 0), 200000000u);
    // Available is "free" less "frozen" and "locked": 2 - 0 - 0.5 = 1.5, while the total is "free"
    // alone. The entry with "x" is passed over, and the later one with 9 is not added.
    EXPECT_EQ(ktest::Word(*reply, 1), 150000000u);
}

TEST(BnbReplies, ServerClockIsUtc)
{
    // In this POSIX notation the zone lies 5 hours 45 minutes ahead of UTC, so reading the time as
    // local would be off by 20700 seconds.
    ktest::TimeZone zone("NPT-5:45");
    // The leading byte order mark is skipped, and the result is in milliseconds.
    EXPECT_EQ(ReadBnbServerTimeMs("\xEF\xBB\xBF{\"ap_time\":\"2019-05-20T09:38:14Z\"}"), 1558345094000);
    EXPECT_EQ(ReadBnbServerTimeMs(R"({"ap_time":"yesterday"})"), std::nullopt);
    EXPECT_EQ(ReadBnbServerTimeMs(R"({"ap_time":1558345094})"), std::nullopt);
    EXPECT_EQ(ReadBnbServerTimeMs(R"({"block_time":"2019-05-20T09:38:14Z"})"), std::nullopt);
}

TEST(BnbReplies, HistoryWindowIsNinetyDaysOfMilliseconds)
{
    // Ninety days are 90 * 86400000 = 7776000000 ms, and 1558345094000 - 7776000000 =
    // 1550569094000.
    EXPECT_EQ(BnbHistoryUrl("https://h/api/v1", "bnb1a", "XYZ-123", 1558345094000),
        "https://h/api/v1/"
        "transactions?address=bnb1a&txAsset=XYZ-123&endTime=1558345094000&startTime=1550569094000");
    // An end time closer to zero than the window gives a start of 0 and no negative number. The
    // escaped "&" and "=" keep the address from adding a query parameter.
    EXPECT_EQ(BnbHistoryUrl("b", "a&b=c", "BNB", 5),
        "b/transactions?address=a%26b%3Dc&txAsset=BNB&endTime=5&startTime=0");
}

TEST(BnbReplies, TransactionStatusFromHeight)
{
    struct Case {
        const char* body;
        uint8_t status;
    };
    // A height above zero gives 1, any other height that is present gives 2, and a reply without a
    // height gives 0. Texts are read by their leading number, so " 12abc" counts as 12, while
    // "abc" has none and gives 2.
    const Case cases[] = {
        { R"({"height":"5"})", 1 },
        { R"({"height":" 12abc"})", 1 },
        { R"({"height":"0"})", 2 },
        { R"({"height":"-3"})", 2 },
        { R"({"height":"abc"})", 2 },
        { R"({"height":null})", 2 },
        { R"({"height":7})", 1 },
        { R"({"height":0})", 2 },
        { R"({"height":true})", 2 },
        { R"({"hash":"A"})", 0 },
        { "", 0 },
        { "not json", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadBnbTransactionStatus(c.body), c.status) << c.body;
}

TEST(BnbReplies, ADeeplyNestedReplyIsRefusedWithoutExhaustingTheStack)
{
    std::vector<transactionDataS> records;
    EXPECT_EQ(ReadBnbHistory(std::string(1000000, '['), records), 0x6602);
    // Builds a well-formed reply with balanced brackets, so that a refusal comes from the depth
    // and not from broken syntax.
    const auto history = [](size_t depth) {
        return R"({"total":1,"tx":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // Nested arrays hold no records; past the nesting limit the reply is refused as unreadable.
    EXPECT_EQ(ReadBnbHistory(history(10), records), 0x9000);
    EXPECT_TRUE(records.empty());
    // The 64 arrays sit inside the outer object, which adds one more level.
    EXPECT_EQ(ReadBnbHistory(history(64), records), 0x6602);
    EXPECT_EQ(ReadBnbHistory(history(200000), records), 0x6602);
}

} // namespace
