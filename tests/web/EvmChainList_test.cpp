/*
 * Checks the reading of the list of EVM networks, the building of the request body that asks for
 * it, and the reading of the reply to a sent debug log. Both readers take the connection's verify
 * error and the raw characters of the reply, and a failed connection check outweighs a good body.
 * In the list, a network with a bad required member is skipped without harm to its neighbours,
 * while a bad optional member falls back to a default. The body builder accepts a filter when it
 * is one complete JSON value.
 */
#include "web/EvmChainList.h"

#include "codec/TextCodecs.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tamber::EvmChainListBody;

// The characters are copied without a closing zero, so the readers have to go by the size of the
// vector.
std::vector<char> ListChars(const std::string& text)
{
    return { text.begin(), text.end() };
}

// The extra members are put directly after rpc, so they must begin with a comma. Status and
// explorer are absent unless added this way, which makes the plain network a test of their
// defaults.
std::string Network(const std::string& members)
{
    return "{\"name\":\"Base\",\"shortName\":\"BASE\",\"chainId\":8453,\"decimals\":18,\"testnet\":false,"
           "\"rpc\":[]"
        + members + "}";
}

std::string ListBody(const std::vector<std::string>& elements)
{
    std::string list;
    for (const auto& e : elements)
        list += (list.empty() ? "" : ",") + e;
    return "{\"errorCode\":null,\"responseBody\":[" + list + "]}";
}

TEST(EvmChainListTest, ANetworkWithEveryMember)
{
    // The lists hold odd elements on purpose: the number 5 among the rpc addresses, and an
    // explorer without url and a 7 among the explorers. Those are dropped singly and the order of
    // the rest is kept. The unknown member extra is ignored.
    const std::string element = R"({"name":"Sepolia","shortName":"SEP","chainId":11155111,"decimals":18,
        "testnet":true,"status":2,"rpc":["https://rpc.sepolia.test",5,"wss://ws.sepolia.test"],
        "explorer":[{"name":"Scan","url":"https://scan.test"},{"name":"no url"},7,{"name":"Blocks","url":"https://b.test"}],
        "extra":"ignored"})";
    std::vector<evmChainInfoS> out;
    ASSERT_EQ(
        tamber::ReadEvmChainList(0, ListChars("\xEF\xBB\xBF" + ListBody({ element })), out), EC_NO_ERROR);
    ASSERT_EQ(out.size(), 1u);
    const evmChainInfoS& n = out[0];
    EXPECT_EQ(n.name, "Sepolia");
    EXPECT_EQ(n.shortName, "SEP");
    EXPECT_EQ(n.chainId, 11155111);
    EXPECT_EQ(n.decimals, 18u);
    EXPECT_TRUE(n.testnet);
    EXPECT_EQ(n.status, ECS_Incubating);
    EXPECT_EQ(n.rpc, (std::vector<std::string>{ "https://rpc.sepolia.test", "wss://ws.sepolia.test" }));
    EXPECT_EQ(n.explorer,
        (std::vector<std::pair<std::string, std::string>>{
            { "Scan", "https://scan.test" }, { "Blocks", "https://b.test" } }));
}

TEST(EvmChainListTest, ElementsUsedOrSkipped)
{
    // Replaces the first match in the plain network. The text must occur there, since replace
    // throws out_of_range when find returns npos.
    auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = Network("");
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string element;
        // Tells whether the element is kept. chainId and status are compared just for kept ones,
        // so the zeros in the other rows have no meaning.
        bool used;
        int64_t chainId;
        int32_t status;
    } cases[] = {
        { "plain", Network(""), true, 8453, 0 },
        { "status a text", Network(",\"status\":\"1\""), true, 8453, 0 },
        { "status beyond 32 bits", Network(",\"status\":4294967296"), true, 8453, 0 },
        { "status deprecated", Network(",\"status\":1"), true, 8453, 1 },
        { "explorer not an array", Network(",\"explorer\":{}"), true, 8453, 0 },
        { "chain id of 64 bits", replaced("8453", "4294967296"), true, 4294967296, 0 },
        { "largest chain id", replaced("8453", "9223372036854775807"), true, 9223372036854775807, 0 },
        { "chain id a text", replaced("8453", "\"8453\""), false, 0, 0 },
        { "chain id fractional", replaced("8453", "8453.5"), false, 0, 0 },
        { "decimals -1", replaced("\"decimals\":18", "\"decimals\":-1"), false, 0, 0 },
        { "decimals 2^32", replaced("\"decimals\":18", "\"decimals\":4294967296"), false, 0, 0 },
        { "testnet 1", replaced("\"testnet\":false", "\"testnet\":1"), false, 0, 0 },
        { "rpc a text", replaced("\"rpc\":[]", "\"rpc\":\"https://x\""), false, 0, 0 },
        { "no rpc", replaced(",\"rpc\":[]", ""), false, 0, 0 },
        { "name a number", replaced("\"name\":\"Base\"", "\"name\":1"), false, 0, 0 },
        { "no short name", replaced("\"shortName\":\"BASE\",", ""), false, 0, 0 },
        { "not an object", "[]", false, 0, 0 },
    };
    for (const auto& c : cases) {
        std::vector<evmChainInfoS> out;
        // A good network after it is never affected.
        ASSERT_EQ(
            tamber::ReadEvmChainList(0, ListChars(ListBody({ c.element, Network("") })), out), EC_NO_ERROR)
            << c.name;
        // The good network follows the element under test, so out[0] is the tested one just when
        // two were read.
        ASSERT_EQ(out.size(), c.used ? 2u : 1u) << c.name;
        if (c.used) {
            EXPECT_EQ(out[0].chainId, c.chainId) << c.name;
            EXPECT_EQ(out[0].status, c.status) << c.name;
            EXPECT_TRUE(out[0].explorer.empty()) << c.name;
        }
    }
}

TEST(EvmChainListTest, ReplyFailures)
{
    const struct {
        const char* name;
        std::string body;
        int32_t verifyError;
        uint16_t status;
    } cases[] = {
        { "empty list", R"({"errorCode":null,"responseBody":[]})", 0, EC_NO_ERROR },
        { "untrusted", ListBody({ Network("") }), 19, EC_SECURED_TRANSMISSION_NOT_SUPPORTED },
        { "no reply", "", 0, EC_WRONG_CHECKSUM },
        { "html", "<html>", 0, EC_WRONG_CHECKSUM },
        { "no responseBody", R"({"errorCode":null})", 0, EC_WRONG_CHECKSUM },
        { "body an object", R"({"errorCode":null,"responseBody":{}})", 0, EC_WRONG_CHECKSUM },
        { "error", R"({"errorCode":3009,"responseBody":[]})", 0, EC_BAD_CURRENCY },
        { "error 0", R"({"errorCode":0,"responseBody":[]})", 0, EC_WRONG_CHECKSUM },
    };
    for (const auto& c : cases) {
        std::vector<evmChainInfoS> out;
        EXPECT_EQ(tamber::ReadEvmChainList(c.verifyError, ListChars(c.body), out), c.status) << c.name;
        // After a failure nothing may be left in the list.
        EXPECT_TRUE(out.empty() || c.status == EC_NO_ERROR) << c.name;
    }
}

// The filter is parsed and written out again, not pasted in, which shows in the spaces that
// disappear from the body.
TEST(EvmChainListTest, FilterTravelsAsOneJsonValue)
{
    const struct {
        std::string filter;
        bool accepted;
        std::string body;
    } cases[] = {
        { "", true, "{}" },
        { "true", true, "{\"testnets\":true}" },
        { " false\n", true, "{\"testnets\":false}" },
        { "{\"only\": [1, \"a\\\"b\"]}", true, "{\"testnets\":{\"only\":[1,\"a\\\"b\"]}}" },
        { "true,\"admin\":true", false, "" },
        { "true}", false, "" },
        { "1 2", false, "" },
        { "\"open", false, "" },
        { "tru", false, "" },
        { std::string("\"\xFF\""), false, "" },
        { "\xEF\xBB\xBF[[1]]", true, "{\"testnets\":[[1]]}" },
        // The body nests one level more than the filter. Put together in one allocation: GCC 12
        // takes the move of `"literal" + text` for a copy past the end of its short buffer
        // (-Warray-bounds).
        { std::string(64, '[') + std::string(64, ']'), true,
            tamber::ConcatStrings({ "{\"testnets\":", std::string(64, '['), std::string(64, ']'), "}" }) },
        { std::string(65, '[') + std::string(65, ']'), false, "" },
        { std::string(100000, '[') + std::string(100000, ']'), false, "" },
    };
    for (const auto& c : cases) {
        std::string body = "untouched";
        // The message is cut to 40 characters because the longest filter has 200000.
        EXPECT_EQ(EvmChainListBody(c.filter, body), c.accepted) << c.filter.substr(0, 40);
        if (!c.accepted) {
            // A refused filter must leave the caller's string alone, so no half-built body can be
            // sent.
            EXPECT_EQ(body, "untouched");
        } else if (!c.body.empty()) {
            EXPECT_EQ(body, c.body);
        }
    }
}

// The answer text matters in failures too: for error 1400 the backend's explanation is handed over
// together with the status.
TEST(DebugLogReplyTest, AnswerTextAndStatus)
{
    const struct {
        const char* name;
        std::string body;
        int32_t verifyError;
        uint16_t status;
        std::string answer;
    } cases[] = {
        { "ticket", R"({"errorCode":null,"responseBody":"T-1234"})", 0, EC_NO_ERROR, "T-1234" },
        { "null text", R"({"errorCode":null,"responseBody":null})", 0, EC_NO_ERROR, "" },
        { "object", R"({"errorCode":null,"responseBody":{"id":1}})", 0, EC_NO_ERROR, "" },
        { "error with text", R"({"errorCode":1400,"responseBody":"log too large"})", 0,
            EC_WRONG_PARAMETER_VALUE, "log too large" },
        { "error without text", R"({"errorCode":3005,"responseBody":null})", 0, EC_CONDITIONS_NOT_SATISFIED,
            "" },
        { "untrusted", R"({"errorCode":null,"responseBody":"T"})", 19, EC_SECURED_TRANSMISSION_NOT_SUPPORTED,
            "" },
        { "no reply", "", 0, EC_WRONG_CHECKSUM, "" },
        { "no errorCode", R"({"responseBody":"T"})", 0, EC_WRONG_CHECKSUM, "" },
        { "array root", R"(["T"])", 0, EC_WRONG_CHECKSUM, "" },
    };
    for (const auto& c : cases) {
        // The old content must be gone in all cases, or a caller could show the answer to an
        // earlier log.
        std::string answer = "stale";
        EXPECT_EQ(tamber::ReadDebugLogReply(c.verifyError, ListChars(c.body), answer), c.status) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

} // namespace
