// Token search, NFT holdings, staking information, token details and names through the exported
// functions, with the fixture server as the maker's backend and as the chains' services.

#include "CoreFixture.h"

#include "core/LibraryInstance.h"
#include "core/Wallet.h"

#include "fixtures/BackendCompletion.h"
#include "fixtures/BackendFixture.h"
#include "fixtures/ServiceTesting.h"

#include <tamberlib/WebServiceTypes.h>
#include <tamberlib/nftHoldingLayouts.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using ktest::Completion;
using ktest::Envelope;
using ktest::JsonQuote;

const std::string kSolanaOwner = "GmaDrppBC7P5ARKV8g3djiwP89vz1jLK23V2GBjuAEGB";
const std::string kSolanaNftMint = "2KW2XRd9kwqet15Aha2oK3tYvd3nWbTFH1MBiRAv1BE1";

std::string Recorded(const std::string& name)
{
    std::ifstream file(
        std::string(ktest::kFixtureSourceDir) + "/tests/fixtures/replies/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Token(const std::string& contract, const std::string& name)
{
    return R"({"contractAddress":)" + JsonQuote(contract) + R"(,"name":)" + JsonQuote(name)
        + R"(,"shortName":"T","decimals":0})";
}

class TokensStakingTest : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        try {
            backend = new ktest::BackendFixture(); // the library core is made after it, in SetUp
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        server = &backend->Https();
    }
    static void TearDownTestSuite()
    {
        unsetenv("KETTARA_BACKEND_HOST");
        server = nullptr;
        delete backend;
        backend = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
        CoreTest::SetUp();
        ASSERT_EQ(Init(), 0);
    }
    void TearDown() override
    {
        tl_Finish();
        CoreTest::TearDown();
    }

    static void Route(const std::string& method, const std::string& path, const std::string& body,
        const std::string& bodyContains = "", int status = 200)
    {
        server->Route(R"("method":)" + JsonQuote(method) + R"(,"path":)" + JsonQuote(path)
            + (bodyContains.empty() ? "" : R"(,"bodyContains":)" + JsonQuote(bodyContains))
            + R"(,"reply":{"status":)" + std::to_string(status) + R"(,"body":)" + JsonQuote(body) + "}");
    }
    static void Backend(
        const std::string& path, const std::string& body, const std::string& bodyContains = "")
    {
        Route("POST", "/api-live/" + path, body, bodyContains);
    }

    // The requests under a path start, in order: (method + " " + target, body). The endpoint-list
    // request of the library start may arrive at any time and is left out.
    static std::vector<std::pair<std::string, std::string>> Seen(const std::string& prefix)
    {
        std::vector<std::pair<std::string, std::string>> seen;
        rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray()) {
            const std::string url = entry["url"].GetString();
            if (url.rfind(prefix, 0) != 0 || url == "/api-live/blockChain/application/endpointsInfo")
                continue;
            seen.emplace_back(std::string(entry["method"].GetString()) + " " + url,
                entry.HasMember("body") && entry["body"].IsString() ? entry["body"].GetString() : "");
        }
        return seen;
    }

    // Points a chain's service at the fixture under path (explorer or node side).
    static void ChainAt(walletTypeE type, int64_t provider, const std::string& path, bool node)
    {
        tamber::webServiceSettingS settings;
        settings.url = server->Url("good", path, "127.0.0.1");
        ASSERT_EQ(tamber::LibraryCore()->SetWebServiceInfo(type, provider,
                      node ? tamber::webServiceSettingS{} : settings,
                      node ? settings : tamber::webServiceSettingS{}),
            EC_NO_ERROR);
    }

    static ktest::BackendFixture* backend;
    static ktest::HttpsFixture* server;
    static std::string startError;
};

ktest::BackendFixture* TokensStakingTest::backend = nullptr;
ktest::HttpsFixture* TokensStakingTest::server = nullptr;
std::string TokensStakingTest::startError;

TEST_F(TokensStakingTest, SearchWithoutHolderGoesStraightToTheBackend)
{
    Backend("blockChain/token/search", Envelope("[" + Token("0xdac1", "Tether") + "]"));
    std::vector<tokenSearchResultS> found;
    for (const char* query : { "ETH~ERC20", "BNB~BEP2", "SOL~SPL" }) {
        tokenSearchFilterS filter;
        filter.nameContains = "Teth";
        filter.address = "";
        found.clear();
        EXPECT_EQ(tl_TokenSearch(query, &filter, &found), EC_NO_ERROR) << query;
    }
    // The Solana one is the Solana client's, which has nothing to look up without a holder.
    const auto seen = Seen("/api-live/blockChain/token/");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, R"({ "type":"ETH~ERC20", "nameContains":"Teth"})");
    EXPECT_EQ(seen[1].second, R"({ "type":"BNB~BEP2", "nameContains":"Teth"})");
    // A holder search of another family goes to the backend too, with its holder.
    tokenSearchFilterS holder;
    holder.address = "0xholder";
    found.clear();
    ASSERT_EQ(tl_TokenSearch("ETH~ERC20", &holder, &found), EC_NO_ERROR);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Tether");
    EXPECT_EQ(
        Seen("/api-live/blockChain/token/").back().second, R"({ "type":"ETH~ERC20", "address":"0xholder"})");

    EXPECT_EQ(tl_TokenSearch(nullptr, &holder, &found), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TokenSearch("ETH~ERC20", nullptr, &found), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TokenSearch("ETH~ERC20", &holder, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(TokensStakingTest, BnbHolderSearchAsksTheChainThenTheBackendForItsContracts)
{
    ChainAt(WT_bnb, -1, "/bnb", false);
    Route("GET", "/bnb/account/bnb1holder", Recorded("bnb/account.json"));
    Route("GET", "/bnb/account/bnb1empty", R"({"account_number":1,"balances":[]})");
    Backend("blockChain/token/search",
        Envelope("[" + Token("XYZ-123", "Xyz") + "," + Token("BROKEN-1", "Broken") + "]"));
    tokenSearchFilterS filter;
    filter.address = "bnb1holder";
    std::vector<tokenSearchResultS> found;
    ASSERT_EQ(tl_TokenSearch("BNB~BEP2", &filter, &found), EC_NO_ERROR);
    const auto seen = Seen("/api-live/");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, R"({ "type":"BNB~BEP2", "contractAddress":"XYZ-123,BROKEN-1"})");
    ASSERT_EQ(Seen("/bnb/").size(), 1u);
    // The chain's records come first, then the backend's descriptions of them.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].contractAddress, "XYZ-123");
    EXPECT_EQ(found[0].name, "");
    EXPECT_EQ(found[2].name, "Xyz");

    // A holder without tokens: no backend request, which would list every token of the chain.
    server->Clear();
    Route("GET", "/bnb/account/bnb1empty", R"({"account_number":1,"balances":[]})");
    filter.address = "bnb1empty";
    found.clear();
    ASSERT_EQ(tl_TokenSearch("BNB~BEP2", &filter, &found), EC_NO_ERROR);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(Seen("/api-live/").empty());

    // The chain's failure is the answer.
    Route("GET", "/bnb/account/bnb1bad", "not json");
    filter.address = "bnb1bad";
    EXPECT_EQ(tl_TokenSearch("BNB~BEP2", &filter, &found), EC_WRONG_CHECKSUM);
    EXPECT_TRUE(Seen("/api-live/").empty());
}

TEST_F(TokensStakingTest, SolanaNftHoldingsAreMadeFromTheChainsTokenList)
{
    ChainAt(WT_solana, WS_SolScan, "/sol", true);
    Route("POST", "/sol", Recorded("solana/token_accounts_owner.json"), kSolanaOwner);
    const uint32_t nftType = uint32_t(CCT_SplNft) | uint32_t(BT_solana);
    uint64_t count = 0;
    ASSERT_EQ(tl_WalletNftBalance(nftType, kSolanaOwner.c_str(), nullptr, &count), EC_WRONG_LENGTH);
    ASSERT_EQ(count, 1u);
    std::vector<nftHoldingS> holdings(3);
    count = holdings.size();
    ASSERT_EQ(tl_WalletNftBalance(nftType, kSolanaOwner.c_str(), holdings.data(), &count), EC_NO_ERROR);
    ASSERT_EQ(count, 1u);
    nftHoldingSolanaS record;
    std::memcpy(&record, &holdings[0], sizeof record);
    EXPECT_STREQ(record.mint, kSolanaNftMint.c_str());
    EXPECT_STREQ(record.name, kSolanaOwner.c_str());
    EXPECT_EQ(std::string(record.unused, sizeof record.unused), std::string(sizeof record.unused, '\0'));
    EXPECT_TRUE(Seen("/api-live/").empty());
}

TEST_F(TokensStakingTest, CardanoNftHoldingsOfThe289ByteLayout)
{
    const std::string longName(200, 'n');
    const std::string unit = "ab" + std::string(200, 'c'); // longer than the field
    Backend("blockChain/token/search",
        Envelope("[" + Token("ADA~NATIVENFT~" + unit, longName) + "," + Token("notanassetid", "x") + ","
            + Token("ADA", "no contract") + "," + Token("ADA~NATIVE~policy.two", "Two") + "]"));
    uint64_t count = 0;
    ASSERT_EQ(tl_WalletNftBalance(WT_cardano, "addr1a, addr1b", nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 2u);
    const auto seen = Seen("/api-live/");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, R"({ "type":"ADA", "address":"addr1a, addr1b"})");

    std::vector<uint8_t> bytes(3 * 289, 0xEE);
    count = 3;
    ASSERT_EQ(tl_WalletNftBalance(
                  WT_cardano, "addr1a, addr1b", reinterpret_cast<nftHoldingS*>(bytes.data()), &count),
        EC_NO_ERROR);
    ASSERT_EQ(count, 2u);
    nftHoldingCardanoS first, second;
    std::memcpy(&first, bytes.data(), 289);
    std::memcpy(&second, bytes.data() + 289, 289);
    EXPECT_EQ(std::string(first.name), longName.substr(0, 128));
    EXPECT_EQ(std::string(first.assetUnit), unit.substr(0, 159));
    EXPECT_STREQ(second.name, "Two");
    EXPECT_STREQ(second.assetUnit, "policy.two");
    EXPECT_EQ(bytes[3 * 289 - 1], 0xEE); // the third record is left alone
}

TEST_F(TokensStakingTest, NftBalanceChecks)
{
    uint64_t count = 5;
    EXPECT_EQ(tl_WalletNftBalance(WT_cardano, nullptr, nullptr, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_WalletNftBalance(WT_cardano, "a", nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_WalletNftBalance(0x7FFFFFF0, "a", nullptr, &count), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(count, 5u);
    // The backend's failure is the answer; nothing is counted.
    Backend("blockChain/token/search", Envelope("[]", "3009"));
    EXPECT_EQ(tl_WalletNftBalance(WT_cardano, "a", nullptr, &count), EC_BAD_CURRENCY);
    EXPECT_EQ(count, 5u);
    // An empty list fits a null output.
    Backend("blockChain/token/search", Envelope("[]"));
    EXPECT_EQ(tl_WalletNftBalance(WT_cardano, "a", nullptr, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 0u);
    // Other families: the service's own NFT list; the backend keeps none for Bitcoin.
    count = 1;
    EXPECT_EQ(tl_WalletNftBalance(WT_bitCoin, " a, b", nullptr, &count), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(TokensStakingTest, StakingPassThrough)
{
    Backend("rates/StakePoolInfo", Envelope("[]"));
    Backend("rates/DrepInfo", Envelope("[]"));
    Backend(
        "blockChain/ADA/getStakingInfo", Envelope(R"([{"address":"a"},{"address":"b"},{"address":"c"}])"));
    Completion<std::vector<stakePoolInfoS>> pools;
    Completion<std::vector<dRepInfoS>> dreps, drep;
    Completion<std::vector<walletStakingInfoS>> states;
    ASSERT_EQ(tl_StakePoolInfo(WT_cardano, nullptr, pools.Function()), EC_NO_ERROR);
    ASSERT_TRUE(pools.Wait());
    ASSERT_EQ(tl_DrepInfo(WT_cardano, nullptr, dreps.Function()), EC_NO_ERROR);
    ASSERT_TRUE(dreps.Wait());
    ASSERT_EQ(tl_DrepInfo(WT_cardano, "drep1x", drep.Function()), EC_NO_ERROR);
    ASSERT_TRUE(drep.Wait());
    ASSERT_EQ(tl_WalletStakingInfo(WT_cardano, "a, b,c", states.Function()), EC_NO_ERROR);
    auto result = states.Wait();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, EC_NO_ERROR);
    EXPECT_EQ(result->second.size(), 3u);
    const auto seen = Seen("/api-live/");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0],
        std::make_pair(
            std::string("POST /api-live/rates/StakePoolInfo"), std::string(R"({ "crypto":"ADA"})")));
    EXPECT_EQ(seen[1].second, R"({ "crypto":"ADA"})");
    EXPECT_EQ(seen[2].second, R"({ "crypto":"ADA","drepId":"drep1x"})");
    EXPECT_EQ(seen[3],
        std::make_pair(std::string("POST /api-live/blockChain/ADA/getStakingInfo"),
            std::string(R"({ "address":"a,b,c"})")));
}

TEST_F(TokensStakingTest, RefusedRequestsReleaseTheirCompletions)
{
    auto held = std::make_shared<int>(0);
    auto watch = [held](uint16_t, const auto&) { ++*held; };
    EXPECT_EQ(tl_WalletStakingInfo(WT_cardano, "", watch), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_WalletStakingInfo(WT_cardano, nullptr, watch), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_StakePoolInfo(WT_ethCustom, nullptr, watch), EC_BAD_CURRENCY);
    EXPECT_EQ(tl_DrepInfo(WT_ethCustom, nullptr, watch), EC_BAD_CURRENCY);
    EXPECT_EQ(held.use_count(), 2); // the lambda above and held itself
    EXPECT_EQ(*held, 0);
    EXPECT_TRUE(Seen("/api-live/").empty());

    tl_Finish();
    tamber::SetInitialised(false);
    EXPECT_EQ(tl_StakePoolInfo(WT_cardano, nullptr, watch), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_DrepInfo(WT_cardano, nullptr, watch), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_WalletStakingInfo(WT_cardano, "a", watch), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_TokenDetailsInfo(WT_ethErc721Custom, {}, watch), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_ResolveName("ETH", { "a" }, watch), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_ResolveAddress("ETH", { "a" }, watch), EC_CONDITIONS_NOT_SATISFIED);
    std::vector<tokenSearchResultS> found;
    tokenSearchFilterS filter;
    EXPECT_EQ(tl_TokenSearch("ETH~ERC20", &filter, &found), EC_CONDITIONS_NOT_SATISFIED);
    uint64_t count = 0;
    EXPECT_EQ(tl_WalletNftBalance(WT_cardano, "a", nullptr, &count), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_RemoveProvider(WT_bnb), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_EQ(*held, 0);
}

TEST_F(TokensStakingTest, DetailsAndNamesPassThrough)
{
    Backend("blockChain/token/tokenDetailsInfo",
        Envelope(
            R"([{"contract":"ETH~ERC721~0xabc","name":"Apes","description":"","imageUrl":"","projectUrl":"",
            "sourceInfo":"","items":[]}])"));
    Backend(
        "blockChain/CRYPTO/resolveName", Envelope(R"([{"crypto":"ETH","name":"a.eth","address":"0x0a"}])"));
    Backend("blockChain/CRYPTO/resolveAddress",
        Envelope(R"([{"name":"a.eth","address":"0x0a","provider":"ENS____1"}])"));
    Completion<std::vector<nftTokenInfoReplyS>> details;
    Completion<std::vector<std::pair<std::string, std::string>>> names;
    Completion<std::vector<resolveAddressS>> addresses;
    ASSERT_EQ(
        tl_TokenDetailsInfo(WT_ethErc721Custom, { { "0xabc", { "1" } } }, details.Function()), EC_NO_ERROR);
    ASSERT_EQ(tl_ResolveName("ETH", { "a.eth" }, names.Function()), EC_NO_ERROR);
    ASSERT_EQ(tl_ResolveAddress("ETH", { "0x0a" }, addresses.Function()), EC_NO_ERROR);
    auto d = details.Wait();
    auto n = names.Wait();
    auto a = addresses.Wait();
    ASSERT_TRUE(d && n && a);
    ASSERT_EQ(d->second.size(), 1u);
    EXPECT_EQ(d->second[0].contract, "0xabc");
    ASSERT_EQ(n->second.size(), 1u);
    EXPECT_EQ(n->second[0].second, "0a");
    ASSERT_EQ(a->second.size(), 1u);
    EXPECT_EQ(a->second[0].provider, NP_ethereumNameService);
}

TEST_F(TokensStakingTest, RemoveProviderPutsTheBuiltInServiceBack)
{
    ChainAt(WT_bnb, -1, "/bnb", false);
    Route("GET", "/bnb/account/bnb1holder", R"({"account_number":1,"balances":[]})");
    tokenSearchFilterS filter;
    filter.address = "bnb1holder";
    std::vector<tokenSearchResultS> found;
    ASSERT_EQ(tl_TokenSearch("BNB~BEP2", &filter, &found), EC_NO_ERROR);
    ASSERT_EQ(Seen("/bnb/").size(), 1u);
    EXPECT_EQ(tl_RemoveProvider(WT_bnb), EC_NO_ERROR);
    EXPECT_EQ(
        tamber::LibraryCore()->FindService(WT_bnb)->Setting(tamber::SI_explorerUrl, WT_bnb).find("127.0.0.1"),
        std::string::npos);
    EXPECT_EQ(tl_RemoveProvider(0x7FFFFFF0), EC_BAD_CURRENCY);
}

} // namespace
