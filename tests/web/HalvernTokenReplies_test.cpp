/*
 * Checks the text side of the backend's token and naming operations without any server: the
 * writers of request bodies are compared as whole strings, the readers are fed replies built in
 * memory. A reply's bytes go through ReadBackendEnvelope into a backendReplyS, and the reader
 * under test then takes its records from that. The cases mix complete elements with broken ones,
 * so they fix which members an element must have, which may have the wrong type, and what is left
 * in the caller's list after an error.
 */
#include "web/HalvernTokenReplies.h"

#include "codec/TextCodecs.h"

#include "fixtures/BackendCompletion.h"

#include <tamberlib/StatusWords.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace tamber;
using ktest::Envelope;

// Feeds the bytes through the same envelope reader the tests rely on, instead of filling a
// backendReplyS by hand. A verifyError other than 0 stands for a refused certificate: the cases
// pass one with a well-formed body to show that it outweighs whatever the body says.
backendReplyS TokenReply(const std::string& body, int32_t verifyError = 0)
{
    backendReplyS reply;
    ReadBackendEnvelope(verifyError, std::vector<char>(body.begin(), body.end()), reply);
    return reply;
}

// One complete token element. The extra text goes in unchanged before the closing brace, so it has
// to begin with its own comma: Token("0x1", R"(,"type":3)") ends in "decimals":6,"type":3}.
std::string Token(const std::string& contract, const std::string& extra = "")
{
    return R"({"contractAddress":")" + contract + R"(","name":"Name )" + contract
        + R"(","shortName":"T","decimals":6)" + extra + "}";
}

// Compares the complete text, spaces included, so a change of member order or spacing fails here.
// A null pointer and an empty string both leave their member out, signedBlob is written when it is
// true, and quotes and backslashes in a name are escaped.
TEST(TokenSearchBody, WritesTheMembersThatAreSetInTheirOrder)
{
    struct Case {
        const char* contract;
        const char* address;
        const char* name;
        bool blob;
        std::string expected;
    } cases[] = {
        { nullptr, nullptr, "Tether", false, R"({ "type":"ETH~ERC20", "nameContains":"Tether"})" },
        { nullptr, nullptr, nullptr, true, R"({ "type":"ETH~ERC20", "signedBlob": true})" },
        { "", "", "", false, R"({ "type":"ETH~ERC20"})" },
        { "0xa,0xb", "0xc", "U\"S\\D", true,
            R"({ "type":"ETH~ERC20", "contractAddress":"0xa,0xb", "address":"0xc", "nameContains":"U\"S\\D", "signedBlob": true})" },
    };
    for (const Case& c : cases) {
        tokenSearchFilterS filter;
        filter.contractAddress = c.contract;
        filter.address = c.address;
        filter.nameContains = c.name;
        filter.signedBlob = c.blob;
        EXPECT_EQ(TokenSearchBody("ETH~ERC20", filter), c.expected);
    }
}

// Of eight elements three are kept: 0x1, 0x2 and 0x6. Decimals of -1 or 2.5, a missing shortName,
// a numeric contractAddress and a bare string each drop their element without ending the read. 0x6
// stays although its name is null and its shortName a number: these two must be present, but a
// wrong type just reads as empty.
TEST(TokenSearchReply, ReadsTheTokensAndSkipsElementsWithoutTheRequiredMembers)
{
    // The replies are put together in one allocation: GCC 12 misreads the inlined growth of
    // `"literal" + text` as an overflow (-Wstringop-overflow).
    const std::string list = ConcatStrings(
        { "[", Token("0x1", R"(,"isDeprecated":true,"canTransferTo":["BSC","",7,"ETH"],"type":3)"), ",",
            Token("0x2", R"(,"isDeprecated":"true","type":-1)"),
            R"(,{"contractAddress":"0x3","name":"x","shortName":"y","decimals":-1})",
            R"(,{"contractAddress":"0x4","name":"x","shortName":"y","decimals":2.5})",
            R"(,{"contractAddress":"0x5","name":"x","decimals":1})",
            R"(,{"contractAddress":5,"name":"x","shortName":"y","decimals":1})",
            R"(,"text",{"contractAddress":"0x6","name":null,"shortName":7,"decimals":0}])" });
    std::vector<tokenSearchResultS> found;
    ASSERT_EQ(ReadTokenSearchReply(TokenReply(Envelope(list)), &found), EC_NO_ERROR);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].contractAddress, "0x1");
    EXPECT_EQ(found[0].name, "Name 0x1");
    EXPECT_EQ(found[0].shortName, "T");
    EXPECT_EQ(found[0].decimals, 6u);
    EXPECT_TRUE(found[0].isDeprecated);
    // The array is flattened to a comma-separated text. Its empty string and its number are passed
    // over, so ["BSC","",7,"ETH"] leaves no double comma.
    EXPECT_EQ(found[0].canTransferTo, "BSC,ETH");
    EXPECT_EQ(found[0].type, 3u);
    EXPECT_EQ(found[0].signedBlobLength, 0u);
    // Optional members of the wrong kind fall back to their defaults and keep the token: the text
    // "true" does not count as a boolean, and -1 does not fit the unsigned type, which reads as 0.
    EXPECT_FALSE(found[1].isDeprecated);
    EXPECT_EQ(found[1].type, 0u);
    EXPECT_EQ(found[2].contractAddress, "0x6");
    EXPECT_EQ(found[2].name, "");
    EXPECT_EQ(found[2].shortName, "");
}

// The limit counts bytes, not hex digits: 384 digits of 'a' make 192 bytes of 0xAA, which just
// fit.
TEST(TokenSearchReply, SignedBlobsUpTo192BytesAreKeptAndLongerOnesEndTheRead)
{
    const std::string full(384, 'a');
    // The replies are put together in one allocation, as in the test above.
    const std::string one
        = ConcatStrings({ "[", Token("0x1", ConcatStrings({ R"(,"signedBlob":")", full, "\"" })), "]" });
    std::vector<tokenSearchResultS> found;
    ASSERT_EQ(ReadTokenSearchReply(TokenReply(Envelope(one)), &found), EC_NO_ERROR);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].signedBlobLength, 192u);
    EXPECT_EQ(std::vector<uint8_t>(found[0].signedBlob, found[0].signedBlob + 192),
        std::vector<uint8_t>(192, 0xAA));

    found.clear();
    const std::string list = ConcatStrings({ "[", Token("0x1", R"(,"signedBlob":"0102")"), ",",
        Token("0x2", ConcatStrings({ R"(,"signedBlob":")", full, "aa\"" })), ",", Token("0x3"), "]" });
    // 386 digits would be 193 bytes. Unlike a malformed element, this one ends the whole read with
    // an error: 0x1, read before it, stays in the list, and the well-formed 0x3 after it is not
    // reached.
    EXPECT_EQ(ReadTokenSearchReply(TokenReply(Envelope(list)), &found), EC_WRONG_LENGTH);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].signedBlobLength, 2u);
    EXPECT_EQ(found[0].signedBlob[1], 2);
}

// Each case starts with one entry in the list, so the last column tells whether the reader touched
// it. Code 1400 counts as a successful search that found nothing and empties the list, even with a
// body that is no array. An empty array without a code succeeds too but keeps the entry, and the
// errors keep it as well. A byte order mark before the envelope is skipped.
TEST(TokenSearchReply, EnvelopeAndErrorCodes)
{
    struct Case {
        std::string body;
        int32_t verifyError;
        uint16_t status;
        size_t left; // of one entry held before
    } cases[] = {
        { Envelope("[]"), 0, EC_NO_ERROR, 1 },
        { Envelope("[]", "1400"), 0, EC_NO_ERROR, 0 },
        { Envelope("{}", "1400"), 0, EC_NO_ERROR, 0 },
        { Envelope("[]", "3009"), 0, EC_BAD_CURRENCY, 1 },
        { Envelope("[]", "0"), 0, EC_WRONG_CHECKSUM, 1 },
        { Envelope("{}"), 0, EC_WRONG_CHECKSUM, 1 },
        { Envelope("null"), 0, EC_WRONG_CHECKSUM, 1 },
        { R"({"errorCode":null})", 0, EC_WRONG_CHECKSUM, 1 },
        { "<html>500</html>", 0, EC_WRONG_CHECKSUM, 1 },
        { "", 0, EC_WRONG_CHECKSUM, 1 },
        { "\xEF\xBB\xBF" + Envelope("[]"), 0, EC_NO_ERROR, 1 },
        { Envelope("[]", "1400"), 1, EC_SECURED_TRANSMISSION_NOT_SUPPORTED, 1 },
    };
    for (const Case& c : cases) {
        std::vector<tokenSearchResultS> found(1);
        EXPECT_EQ(ReadTokenSearchReply(TokenReply(c.body, c.verifyError), &found), c.status) << c.body;
        EXPECT_EQ(found.size(), c.left) << c.body;
    }
}

// The contract's prefix follows from the wallet type, ERC721 or ERC20. Empty ids are dropped
// before joining, so "1", "2", "" gives "1,2", while a contract without ids still gets its entry
// with an empty tokens text.
TEST(TokenDetailsBody, OneEntryPerContractWithItsIdsJoined)
{
    EXPECT_EQ(TokenDetailsBody(WT_ethErc721Custom, { { "0xabc", { "1", "2", "" } } }),
        R"({"tokenList": [{"contract":"ETH~ERC721~0xabc", "tokens":"1,2"}]})");
    EXPECT_EQ(TokenDetailsBody(WT_ethErc20Custom, { { "0xa", {} }, { "0xb", { "7" } } }),
        R"({"tokenList": [{"contract":"ETH~ERC20~0xa", "tokens":""},{"contract":"ETH~ERC20~0xb", "tokens":"7"}]})");
    EXPECT_EQ(TokenDetailsBody(WT_ethErc721Custom, {}), R"({"tokenList": []})");
}

// The second argument becomes the member's name, so one writer serves both directions of the
// lookup. Empty entries leave no stray comma, and quotes are escaped within the joined text.
TEST(NamingBody, CurrencyAndJoinedList)
{
    EXPECT_EQ(
        NamingBody("ETH", "names", { "a.eth", "", "b\"c" }), R"({ "crypto":"ETH", "names":"a.eth,b\"c"})");
    EXPECT_EQ(NamingBody("ETH", "address", { "0x1" }), R"({ "crypto":"ETH", "address":"0x1"})");
}

// The asynchronous replies: (body, verifyError) -> the completion's status and whether a list is read.
TEST(AsyncReplyList, StatusesOfTheEnvelope)
{
    // A caller has to look at both results: an object or a string as body gives EC_NO_ERROR but no
    // list. A null body is reported as EC_WRONG_CHECKSUM even when an error code comes with it.
    // Code 1400 is an error here, whereas ReadTokenSearchReply turns it into an empty result.
    struct Case {
        std::string body;
        int32_t verifyError;
        uint16_t status;
        bool list;
    } cases[] = {
        { Envelope("[]"), 0, EC_NO_ERROR, true },
        { Envelope("{}"), 0, EC_NO_ERROR, false },
        { Envelope("\"x\""), 0, EC_NO_ERROR, false },
        { Envelope("null"), 0, EC_WRONG_CHECKSUM, false },
        { Envelope("null", "3011"), 0, EC_WRONG_CHECKSUM, false },
        { Envelope("[]", "3011"), 0, EC_RECORD_NOT_FOUND, false },
        { Envelope("[]", "1400"), 0, EC_WRONG_PARAMETER_VALUE, false },
        { R"({"responseBody":[]})", 0, EC_WRONG_CHECKSUM, false },
        { "[1]", 0, EC_WRONG_CHECKSUM, false },
        { Envelope("[]"), 5, EC_SECURED_TRANSMISSION_NOT_SUPPORTED, false },
    };
    for (const Case& c : cases) {
        uint16_t status = 0;
        const backendReplyS reply = TokenReply(c.body, c.verifyError);
        EXPECT_EQ(AsyncReplyList(reply, &status) != nullptr, c.list) << c.body;
        EXPECT_EQ(status, c.status) << c.body;
    }
}

// Three of five collections are kept: the fourth lacks projectUrl and the last has a numeric
// contract. Among the items, "2" is dropped for its missing imageUrl, while "3" stays because the
// member is there, though null. An item's sourceInfo may be missing altogether.
TEST(TokenDetailsReply, CollectionsNeedAllTheirMembersAndItemsTheirs)
{
    const std::string list = R"([
        {"contract":"ETH~ERC721~0xabc","name":"Apes","description":"d","imageUrl":"i","projectUrl":"p","sourceInfo":"s",
         "items":[{"id":"1","name":"n1","description":"d1","imageUrl":"i1","sourceInfo":"s1"},
                  {"id":"2","name":"n2","description":"d2"},
                  {"id":"3","name":"n3","description":"d3","imageUrl":null},
                  7]},
        {"contract":"0xdef","name":5,"description":"d","imageUrl":"i","projectUrl":"p","sourceInfo":"s","items":{}},
        {"contract":"ETH","name":"n","description":"d","imageUrl":"i","projectUrl":"p","sourceInfo":"s","items":[]},
        {"contract":"0x1","name":"n","description":"d","imageUrl":"i","sourceInfo":"s","items":[]},
        {"contract":7,"name":"n","description":"d","imageUrl":"i","projectUrl":"p","sourceInfo":"s","items":[]}
    ])";
    const backendReplyS reply = TokenReply(Envelope(list));
    std::vector<nftTokenInfoReplyS> records;
    ReadTokenDetails(*reply.body, records);
    ASSERT_EQ(records.size(), 3u);
    // The asset id is cut down to its contract: "ETH~ERC721~0xabc" becomes "0xabc", a plain
    // "0xdef" stays as it is, and "ETH" leaves an empty text without dropping the record.
    EXPECT_EQ(records[0].contract, "0xabc");
    EXPECT_EQ(records[0].projectUrl, "p");
    ASSERT_EQ(records[0].items.size(), 2u);
    EXPECT_EQ(records[0].items[0].sourceInfo, "s1");
    EXPECT_EQ(records[0].items[1].id, "3");
    EXPECT_EQ(records[0].items[1].imageUrl, "");
    EXPECT_EQ(records[0].items[1].sourceInfo, "");
    EXPECT_EQ(records[1].contract, "0xdef");
    EXPECT_EQ(records[1].name, "");
    EXPECT_TRUE(records[1].items.empty());
    EXPECT_EQ(records[2].contract, ""); // an asset id that names no contract
}

// An element needs its crypto member and a text as address, so two of the four drop out. "0x123"
// has an odd number of digits: its name is still reported, paired with an empty address.
TEST(ResolveNameReply, PairsWithTheAddressWithoutItsPrefix)
{
    const std::string hex40 = "00112233445566778899aabbccddeeff00112233";
    const std::string list = R"([{"crypto":"ETH","name":"a.eth","address":"0x)" + hex40 + R"("},
        {"crypto":"ETH","name":"odd.eth","address":"0x123"},
        {"name":"nocrypto.eth","address":"0x00"},
        {"crypto":"ETH","name":"num.eth","address":5}])";
    const backendReplyS reply = TokenReply(Envelope(list));
    std::vector<std::pair<std::string, std::string>> pairs;
    ReadResolvedNames(*reply.body, pairs);
    EXPECT_THAT(pairs,
        ::testing::ElementsAre(std::make_pair(std::string("a.eth"), hex40),
            std::make_pair(std::string("odd.eth"), std::string())));
}

// The services name addresses of every chain: only a "0x" text is hexadecimal, and only one of an odd
// number of digits names nothing. A Bitcoin address of 33 characters keeps its names.
TEST(ResolvedAddressText, OddLengthOnlyEmptiesAHexText)
{
    // "0x123" loses its address for its three digits, while "abc", just as odd, stays since it has
    // no prefix. The prefix is matched in lower case, so "0X12" is passed on whole.
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        { "0x00112233445566778899aabbccddeeff00112233", "00112233445566778899aabbccddeeff00112233" },
        { "0x123", "" },
        { "1ic73387Nv6mG5RghQqZheYMCPYFpRh4c", "1ic73387Nv6mG5RghQqZheYMCPYFpRh4c" },
        { "19djFf5CjfpNdHYuziYNioM3XdEdX8ANoS", "19djFf5CjfpNdHYuziYNioM3XdEdX8ANoS" },
        { "bc1qql09hx3nd88zlptqqsqhq0vj9ewy7z6n4pcqru", "bc1qql09hx3nd88zlptqqsqhq0vj9ewy7z6n4pcqru" },
        { "abc", "abc" },
        { "0X12", "0X12" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // One element serves both readers, so it carries what each of them needs: crypto for
        // ReadResolvedNames, provider for ReadResolvedAddresses.
        const std::string element = std::string(R"({"crypto":"BTC","name":"n","address":")") + c.given
            + R"(","provider":"UNSTDOM1"})";
        const backendReplyS reply = TokenReply(Envelope("[" + element + "]"));
        std::vector<resolveAddressS> records;
        ReadResolvedAddresses(*reply.body, records);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].address, c.kept);
        std::vector<std::pair<std::string, std::string>> pairs;
        ReadResolvedNames(*reply.body, pairs);
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0].second, c.kept);
    }
}

// Provider ids are compared with their case, so "ens____1" is as unknown as "OTHER"; both records
// are kept as NP_unknown. A provider that is missing or not a text drops the element, which leaves
// four of six. No crypto member is needed here, unlike in ReadResolvedNames.
TEST(ResolveAddressReply, ProviderIds)
{
    const std::string list = R"([{"name":"a","address":"0xab","provider":"UNSTDOM1"},
        {"name":"b","address":"cd","provider":"ENS____1"},
        {"name":"c","address":"ef","provider":"ens____1"},
        {"name":"d","address":"ef","provider":"OTHER"},
        {"name":"e","address":"ef"},
        {"name":"f","address":"ef","provider":1}])";
    const backendReplyS reply = TokenReply(Envelope(list));
    std::vector<resolveAddressS> records;
    ReadResolvedAddresses(*reply.body, records);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].address, "ab");
    EXPECT_EQ(records[0].provider, NP_unstoppableDomains);
    EXPECT_EQ(records[1].address, "cd");
    EXPECT_EQ(records[1].provider, NP_ethereumNameService);
    EXPECT_EQ(records[2].provider, NP_unknown);
    EXPECT_EQ(records[3].provider, NP_unknown);
    EXPECT_EQ(records[3].name, "d");
}

} // namespace
