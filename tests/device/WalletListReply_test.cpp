// The packed wallet-list records, the status object and its write form.
#include "device/WalletListReply.h"
#include "device/WalletStatusBits.h"

#include "support/Oracle.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletListEntry.h>
#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> ReplyBytes(const std::string& s)
{
    return { s.begin(), s.end() };
}

tamber::WalletListSource Source()
{
    tamber::WalletListSource source;
    // A family whose addresses grow when rewritten, as the Velas family's do.
    source.fromDevice = [](uint32_t type, const std::string& address) {
        return type == WT_velas ? (address == "bad" ? std::string() : "long-" + address) : address;
    };
    source.status = [](const std::string&) { return uint16_t(5); };
    source.userData
        = [](const std::string&, std::vector<uint8_t>& data, std::string& extra, uint8_t& passId) {
              data = { 0xEE };
              extra = "{\"k\":1}";
              passId = 9;
              return true;
          };
    return source;
}

TEST(WalletListReply, RecordLayout)
{
    std::vector<uint8_t> out;
    ASSERT_TRUE(
        tamber::AppendWalletListEntry(out, 0x01020304, 0x0605, 7, "ab", { 0xC1, 0xC2 }, "{}", WLD_all));
    EXPECT_EQ(ktest::ToHex(out),
        "04030201"
        "0506"
        "07"
        "00"
        "0200"
        "0400"
        "0200"
        "6162"
        "c1c2"
        "7b7d");
    out.clear();
    ASSERT_TRUE(tamber::AppendWalletListEntry(out, 1, 0, 0, "ab", { 0xC1 }, "{}", WLD_extraFields));
    EXPECT_EQ(ktest::ToHex(out),
        "01000000"
        "0000"
        "00"
        "00"
        "0200"
        "0200"
        "0000"
        "6162"
        "7b7d")
        << "no user data";
    out.clear();
    EXPECT_FALSE(tamber::AppendWalletListEntry(out, 1, 0, 0, std::string(70000, 'a'), {}, "", 0));
    EXPECT_FALSE(
        tamber::AppendWalletListEntry(out, 1, 0, 0, "a", std::vector<uint8_t>(70000), "", WLD_userData));
    EXPECT_TRUE(out.empty());
}

TEST(WalletListReply, AddressLengthIsTheRewrittenOnes)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(tamber::ParseWalletList(
                  ReplyBytes("[{\"type\": \"Velas__1\", \"address\": \"V12\"}]"), 0, 0, out, Source()),
        EC_NO_ERROR);
    EXPECT_EQ(ktest::ToHex(out),
        "00000c00"
        "0000"
        "00"
        "00"
        "0800"
        "0000"
        "0000"
            + ktest::ToHex(ReplyBytes("long-V12")));
    out.clear();
    EXPECT_EQ(tamber::ParseWalletList(
                  ReplyBytes("[{\"type\": \"Velas__1\", \"address\": \"bad\"}]"), 0, 0, out, Source()),
        EC_WRONG_DATA)
        << "an address the rules cannot read is no empty address";
    // The older form: details from the source, records of the type asked.
    out.clear();
    EXPECT_EQ(tamber::ParseWalletList(ReplyBytes("{\"wallets\": [\"x\"]}"), WLD_all, WT_velas, out, Source()),
        EC_NO_ERROR);
    EXPECT_EQ(ktest::ToHex(out),
        "00000c00"
        "0500"
        "09"
        "00"
        "0600"
        "0800"
        "0100"
            + ktest::ToHex(ReplyBytes("long-x")) + "ee" + ktest::ToHex(ReplyBytes("{\"k\":1}")));
}

TEST(WalletListReply, RecordsBeforeAnErrorStay)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(tamber::ParseWalletList(
                  ReplyBytes("[{\"type\": \"BitCoin1\", \"address\": \"a\"}, {\"type\": \"BitCoin1\","
                             " \"address\": \"b\", \"userData\": \"0\"}]"),
                  WLD_userData, 0, out, Source()),
        EC_WRONG_DATA);
    EXPECT_EQ(out.size(), 15u) << "the first record";
}

TEST(WalletStatusBits, ParseAndWrite)
{
    struct Case {
        const char* json;
        uint16_t bits;
    };
    const Case cases[] = {
        { "{\"hidden\": 1, \"backedUp\": 1, \"secure\": 1}", 7 },
        { "{\"secure\": 1, \"hidden\": 0, \"backedUp\": 0}", WS_secure },
        { "{\"hidden\": true, \"backedUp\": 2, \"secure\": 1.0}", 0 },
        { "{\"hidden\": \"1\", \"backedUp\": 1, \"secure\": 0}", WS_backedUp },
        { "{\"hidden\": 1, \"secure\": 1}", WS_incomplete },
        { "[1, 1, 1]", WS_incomplete },
    };
    for (const Case& c : cases) {
        rapidjson::Document d;
        d.Parse(c.json);
        EXPECT_EQ(tamber::ParseWalletStatus(d), c.bits) << c.json;
    }
    EXPECT_EQ(tamber::WalletStatusMembers(5, 7), " \"hidden\": 1, \"backedUp\": 1, \"secure\": 0");
    EXPECT_EQ(tamber::WalletStatusMembers(7, 2), " \"secure\": 1");
    EXPECT_EQ(tamber::WalletStatusMembers(0, 4), " \"backedUp\": 0");
    EXPECT_EQ(tamber::WalletStatusMembers(7, 0xFFF8), "");
}

} // namespace
