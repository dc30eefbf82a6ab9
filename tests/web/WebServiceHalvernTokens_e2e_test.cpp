/*
 * Checks token search, token details and name resolution of the Halvern client against scripted
 * replies, down to the exact request bodies. The search blocks and returns its final status while
 * filling the caller's vector. The other operations return only whether the request was accepted
 * and deliver status and data through a Completion, which has to be waited for before results or
 * requests are read. The same failure therefore shows up in the return value of a search but in
 * the completion of the rest.
 */
#include "web/WebServiceHalvern.h"

#include "HalvernTesting.h"

#include <tamberlib/StatusWords.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace tamber;
using ktest::Completion;
using ktest::Envelope;

// The second token has a fractional `decimals`; the first search is given both entries and returns
// only 0xdac1. The blob is hex text, so "00ff" counts as 2 bytes.
const std::string kTokens = R"([{"contractAddress":"0xdac1","name":"Tether","shortName":"USDT","decimals":6,
    "canTransferTo":["BSC"],"signedBlob":"00ff"},{"contractAddress":"0xbad","name":"x","shortName":"y","decimals":2.5}])";

using HalvernTokens = ktest::HalvernTest;

TEST_F(HalvernTokens, SearchPostsTheFilterAndReadsTheTokens)
{
    Backend("blockChain/token/search", Envelope(kTokens));
    auto client = Client();
    // Filter fields that are left unset do not appear in the body, as the second request shows
    // with its type alone.
    tokenSearchFilterS filter;
    filter.address = "0xholder";
    filter.nameContains = "Teth";
    std::vector<tokenSearchResultS> found;
    ASSERT_EQ(client->TokenSearch("ETH~ERC20", filter, &found), EC_NO_ERROR);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].contractAddress, "0xdac1");
    EXPECT_EQ(found[0].canTransferTo, "BSC");
    EXPECT_EQ(found[0].signedBlobLength, 2u);
    // A text that names no wallet type goes to the backend as it stands.
    ASSERT_EQ(client->TokenSearch("NO~SUCH", tokenSearchFilterS{}, &found), EC_NO_ERROR);
    EXPECT_EQ(found.size(), 2u);
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].url, "/api-live/blockChain/token/search");
    EXPECT_EQ(seen[0].body, R"({ "type":"ETH~ERC20", "address":"0xholder", "nameContains":"Teth"})");
    EXPECT_EQ(seen[1].body, R"({ "type":"NO~SUCH"})");
}

TEST_F(HalvernTokens, SearchFailures)
{
    auto client = Client();
    std::vector<tokenSearchResultS> found(1);
    // A missing destination is refused before a request goes out, which the empty request list
    // confirms.
    EXPECT_EQ(client->TokenSearch("ETH~ERC20", tokenSearchFilterS{}, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Requests().empty());
    // Solana searches belong to the Solana client, which this client (made without a registry) lacks.
    EXPECT_EQ(client->TokenSearch("SOL~SPL", tokenSearchFilterS{}, &found), EC_BAD_CURRENCY);
    EXPECT_TRUE(Requests().empty());
    Answer("POST", "/api-live/blockChain/token/search", 500, "<html>oops</html>");
    EXPECT_EQ(client->TokenSearch("ETH~ERC20", tokenSearchFilterS{}, &found), EC_WRONG_CHECKSUM);
    // Code 1400 with null data counts as a search without hits: the status is EC_NO_ERROR, and the
    // element `found` was created with is gone.
    Backend("blockChain/token/search", Envelope("null", "1400"));
    EXPECT_EQ(client->TokenSearch("ETH~ERC20", tokenSearchFilterS{}, &found), EC_NO_ERROR);
    EXPECT_TRUE(found.empty());
    auto untrusted = Client("unknownca");
    // The search blocks, so the rejected certificate is reported by the return value itself.
    EXPECT_EQ(untrusted->TokenSearch("ETH~ERC20", tokenSearchFilterS{}, &found),
        EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST_F(HalvernTokens, TokenDetails)
{
    // The backend names a contract with its type in front. The client adds "ETH~ERC721~" to the
    // request and removes it from the reply, so callers see plain "0xabc" both ways.
    Backend("blockChain/token/tokenDetailsInfo",
        Envelope(
            R"([{"contract":"ETH~ERC721~0xabc","name":"Apes","description":"d","imageUrl":"i","projectUrl":"p",
            "sourceInfo":"s","items":[{"id":"1","name":"a","description":"b","imageUrl":"c"}]}])"));
    auto client = Client();
    Completion<std::vector<nftTokenInfoReplyS>> done;
    // The empty id is dropped, which makes the list "1,2". The reply describes only id 1, and the
    // missing id 2 is no error: callers must match items by id and not by position.
    ASSERT_EQ(
        client->TokenDetailsInfo(WT_ethErc721Custom, { { "0xabc", { "1", "2", "" } } }, done.Function()),
        EC_NO_ERROR);
    auto result = done.Wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, EC_NO_ERROR);
    ASSERT_EQ(result->second.size(), 1u);
    EXPECT_EQ(result->second[0].contract, "0xabc");
    ASSERT_EQ(result->second[0].items.size(), 1u);
    EXPECT_EQ(result->second[0].items[0].imageUrl, "c");
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].url, "/api-live/blockChain/token/tokenDetailsInfo");
    EXPECT_EQ(seen[0].body, R"({"tokenList": [{"contract":"ETH~ERC721~0xabc", "tokens":"1,2"}]})");
}

TEST_F(HalvernTokens, NamesBothWays)
{
    // Forty hex digits make a 20-byte address. Replies carry it with "0x" and the results come
    // without it, whereas an address given to ResolveAddress is sent with its prefix unchanged.
    const std::string hex40(40, 'a');
    Backend("blockChain/CRYPTO/resolveName",
        Envelope(R"([{"crypto":"ETH","name":"vitalik.eth","address":"0x)" + hex40 + R"("}])"));
    Backend("blockChain/CRYPTO/resolveAddress",
        Envelope(R"([{"name":"vitalik.eth","address":"0x)" + hex40 + R"(","provider":"ENS____1"},
            {"name":"v.crypto","address":"0x)"
            + hex40 + R"(","provider":"UNSTDOM1"}])"));
    auto client = Client();
    Completion<std::vector<std::pair<std::string, std::string>>> names;
    Completion<std::vector<resolveAddressS>> addresses;
    ASSERT_EQ(client->ResolveName("ETH", { "vitalik.eth", "x.crypto" }, names.Function()), EC_NO_ERROR);
    ASSERT_EQ(client->ResolveAddress("ETH", { "0x" + hex40 }, addresses.Function()), EC_NO_ERROR);
    auto n = names.Wait();
    auto a = addresses.Wait();
    ASSERT_TRUE(n && a);
    EXPECT_EQ(n->first, EC_NO_ERROR);
    // Two names were asked for and one was answered; the unresolved one is simply absent, so
    // results cannot be paired with the request by index.
    EXPECT_THAT(n->second, ::testing::ElementsAre(std::make_pair(std::string("vitalik.eth"), hex40)));
    EXPECT_EQ(a->first, EC_NO_ERROR);
    ASSERT_EQ(a->second.size(), 2u);
    EXPECT_EQ(a->second[0].address, hex40);
    // The provider tag of the reply is turned into an enum value, and one address may have names
    // from several providers.
    EXPECT_EQ(a->second[0].provider, NP_ethereumNameService);
    EXPECT_EQ(a->second[1].provider, NP_unstoppableDomains);
    auto seen = Requests();
    ASSERT_EQ(seen.size(), 2u);
    // Both requests were open at once and may arrive in either order. Sorting by URL puts
    // resolveAddress first, since 'A' sorts before 'N'.
    std::sort(seen.begin(), seen.end(), [](const auto& x, const auto& y) { return x.url < y.url; });
    EXPECT_EQ(seen[0].url, "/api-live/blockChain/CRYPTO/resolveAddress");
    EXPECT_EQ(seen[0].body, R"({ "crypto":"ETH", "address":"0x)" + hex40 + R"("})");
    EXPECT_EQ(seen[1].url, "/api-live/blockChain/CRYPTO/resolveName");
    EXPECT_EQ(seen[1].body, R"({ "crypto":"ETH", "names":"vitalik.eth,x.crypto"})");
}

TEST_F(HalvernTokens, AsynchronousFailuresComplete)
{
    // Null data without the code 1400 of the search test is a malformed reply and not an empty
    // result.
    Answer("POST", "/api-live/*", 200, Envelope("null"));
    auto client = Client();
    Completion<std::vector<std::pair<std::string, std::string>>> names;
    ASSERT_EQ(client->ResolveName("ETH", { "a" }, names.Function()), EC_NO_ERROR);
    auto n = names.Wait();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->first, EC_WRONG_CHECKSUM);

    auto untrusted = Client("unknownca");
    Completion<std::vector<resolveAddressS>> addresses;
    // The call is accepted because the connection fails only later; that failure still has to
    // reach the reply function, and only once.
    ASSERT_EQ(untrusted->ResolveAddress("ETH", { "a" }, addresses.Function()), EC_NO_ERROR);
    auto a = addresses.Wait();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->first, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(addresses.Calls(), 1);
}

} // namespace
