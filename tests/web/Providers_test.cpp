/*
 * Exercises the registry of currency rules and web clients through its public interface, with
 * scripted clients in place of real ones. The lookup tests compare the registry with two tables
 * kept here, one for rules classes and one for default providers. Other tests change selections,
 * settings or networks, then read the result back from the registry and from the client concerned.
 * Requests with a reply function go through Replies, which counts the calls, because the registry
 * must answer exactly once whatever its clients do. The last two tests cover a reply that outlives
 * the registry and lookups that run during changes.
 */
#include "web/ProvidersTesting.h"

#include "codec/WalletTypeCodes.h"
#include "currency/CurrencVelasNative.h"
#include "currency/CurrencyAvalanche.h"
#include "currency/CurrencyBitCoin.h"
#include "currency/CurrencyBitCoinCash.h"
#include "currency/CurrencyBnb.h"
#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyCardano.h"
#include "currency/CurrencyCardanoCustom.h"
#include "currency/CurrencyCronos.h"
#include "currency/CurrencyCryptoOrg.h"
#include "currency/CurrencyDash.h"
#include "currency/CurrencyDogeCoin.h"
#include "currency/CurrencyEos.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyFantom.h"
#include "currency/CurrencyGroestlCoin.h"
#include "currency/CurrencyHuobi.h"
#include "currency/CurrencyKusama.h"
#include "currency/CurrencyLiteCoin.h"
#include "currency/CurrencyPolkadot.h"
#include "currency/CurrencyPolygon.h"
#include "currency/CurrencyRipple.h"
#include "currency/CurrencySolana.h"
#include "currency/CurrencySolanaCustom.h"
#include "currency/CurrencyStellar.h"
#include "currency/CurrencyTon.h"
#include "currency/CurrencyTron.h"
#include "currency/CurrencyVelas.h"

#include <tamberlib/ProvidersSettings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <typeindex>

namespace {

using ktest::AnswerE;
using ktest::Client;
using ktest::FeesMap;
using ktest::ScriptedClient;
using tamber::CurrencyInfoMap;
using tamber::Providers;
using tamber::WebService;
using tamber::webServiceSettingS;

constexpr auto T(uint32_t code)
{
    return walletTypeE(code);
}

// The rules class of every wallet type that has rules of its own.
const std::map<uint32_t, std::type_index>& RulesClasses()
{
    // The number of rows matters as well as their content: the rules test compares it with the
    // number of supported wallet types, so a new type with rules of its own needs a row here.
    static const std::map<uint32_t, std::type_index> classes = {
        { WT_bitCoin, typeid(tamber::CurrencyBitCoin) },
        { WT_ethereum, typeid(tamber::CurrencyEthereum) },
        { WT_ripple, typeid(tamber::CurrencyRipple) },
        { WT_stellar, typeid(tamber::CurrencyStellar) },
        { WT_eos, typeid(tamber::CurrencyEos) },
        { WT_bnb, typeid(tamber::CurrencyBnb) },
        { WT_tron, typeid(tamber::CurrencyTron) },
        { WT_bitCoinCash, typeid(tamber::CurrencyBitCoinCash) },
        { WT_liteCoin, typeid(tamber::CurrencyLiteCoin) },
        { WT_dash, typeid(tamber::CurrencyDash) },
        { WT_dogeCoin, typeid(tamber::CurrencyDogeCoin) },
        { WT_groestlCoin, typeid(tamber::CurrencyGroestlCoin) },
        { WT_velas, typeid(tamber::CurrencyVelas) },
        { WT_cardano, typeid(tamber::CurrencyCardano) },
        { WT_polkadot, typeid(tamber::CurrencyPolkadot) },
        { WT_kusama, typeid(tamber::CurrencyKusama) },
        { WT_polygon, typeid(tamber::CurrencyPolygon) },
        { WT_bsc, typeid(tamber::CurrencyBnbBsc) },
        { WT_huobi, typeid(tamber::CurrencyHuobi) },
        { WT_fantom, typeid(tamber::CurrencyFantom) },
        { WT_cronos, typeid(tamber::CurrencyCronos) },
        { WT_avalanche, typeid(tamber::CurrencyAvalanche) },
        { WT_solana, typeid(tamber::CurrencySolana) },
        { WT_velasNative, typeid(tamber::CurrencVelasNative) },
        { WT_cryptoOrg, typeid(tamber::CurrencyCryptoOrg) },
        { WTF_ton, typeid(tamber::CurrencyTon) },
        { WT_bnbBep2Custom, typeid(tamber::CurrencyBnb) },
        { WT_cardanoNativeCustom, typeid(tamber::CurrencyCardanoCustom) },
        { WT_solanaSplCustom, typeid(tamber::CurrencySolanaCustom) },
        { WT_ethCustom, typeid(tamber::CurrencyEthereum) },
    };
    return classes;
}

// The provider selected by default for each chain.
const std::map<uint32_t, uint32_t>& DefaultProviders()
{
    // Keyed by chain, so a token must be turned into its parent type before the lookup. A chain
    // missing here is expected to have no client at all.
    static const std::map<uint32_t, uint32_t> providers = {
        { WT_bitCoin, 1 },
        { WT_bitCoinCash, 1 },
        { WT_dogeCoin, 1 },
        { WT_dash, 1 },
        { WT_liteCoin, 1 },
        { WT_groestlCoin, 1 },
        { WT_ethereum, 1 },
        { WT_ripple, 1 },
        { WT_stellar, 4 },
        { WT_eos, 1 },
        { WT_bnb, 5 },
        { WT_tron, 7 },
        { WT_velas, 1 },
        { WT_cardano, 1 },
        { WT_polkadot, 1 },
        { WT_kusama, 1 },
        { WT_polygon, 9 },
        { WT_bsc, 11 },
        { WT_huobi, 9 },
        { WT_fantom, 9 },
        { WT_cronos, 1 },
        { WT_avalanche, 9 },
        { WT_solana, 1 },
        { WT_velasNative, 1 },
        { WT_cryptoOrg, 1 },
        { WTF_ton, 1 },
    };
    return providers;
}

// Drops the names and keeps the order, so a comparison with the result also checks the order of
// the clients.
std::vector<uint32_t> Ids(const std::vector<std::pair<uint32_t, const char*>>& list)
{
    std::vector<uint32_t> ids;
    for (const auto& [id, name] : list)
        ids.push_back(id);
    return ids;
}

// Counts the calls of a reply function and keeps the last answer.
template <class Map> struct Replies {
    // Replies can arrive on another thread, so calls, status and values are written under this
    // lock. A test that has waited for a late reply takes it before reading them.
    std::mutex lock;
    std::condition_variable changed;
    int calls = 0;
    uint16_t status = 0;
    Map values;

    // The returned function points back to this object, which must therefore outlive the last
    // possible call.
    std::function<void(uint16_t, const Map&)> Function()
    {
        return [this](uint16_t s, const Map& v) {
            std::lock_guard<std::mutex> guard(lock);
            ++calls;
            status = s;
            // Replaces the earlier map instead of merging into it, so values shows what a single
            // answer contained.
            values = v;
            changed.notify_all();
        };
    }
    bool WaitForCall()
    {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate is tested before waiting, so a reply that came earlier is not missed. The
        // wait ends with the first call; finding a second one takes an extra pause in the test.
        return changed.wait_for(guard, std::chrono::seconds(10), [this] { return calls > 0; });
    }
};

// GoogleTest makes a new fixture object for each test, so selections, settings and added networks
// do not carry over from one test to the next.
class ProvidersTest : public ::testing::Test {
protected:
    Providers providers{ [this](uint32_t level, const std::string& text) { log.emplace_back(level, text); },
        {}, {}, ktest::ScriptedClientTable() };
    std::vector<std::pair<uint32_t, std::string>> log;
};

TEST_F(ProvidersTest, EveryWalletTypeFindsItsRules)
{
    for (const walletTypeInfoS& row : walletTypeTable) {
        const uint32_t family = row.code & WTM_family;
        // In these families a token shares the rules of its chain, so the lookup key is reduced to
        // the network part. In the other families the full code is the key, and a token without a
        // row of its own has no rules.
        const bool chainRules = family == BT_tron || family == WTF_velas || family == BT_ethereum
            || family == BT_ethereumCustom;
        const uint32_t key = chainRules ? (row.code & WTM_network) : row.code;
        tamber::Currency* rules = providers.FindCurrency(T(row.code));
        auto expected = RulesClasses().find(key);
        if (expected == RulesClasses().end()) {
            // Printed in hexadecimal because the wallet type codes are built from bit fields.
            EXPECT_EQ(rules, nullptr) << std::hex << row.code;
            continue;
        }
        ASSERT_NE(rules, nullptr) << std::hex << row.code;
        // typeid on the dereferenced pointer gives the dynamic class, so a base class object
        // standing in for a derived one would be noticed.
        EXPECT_EQ(std::type_index(typeid(*rules)), expected->second) << std::hex << row.code;
        // The token and its key must lead to the same object, not merely to two objects of one
        // class.
        EXPECT_EQ(rules, providers.FindCurrency(T(key)));
    }
    EXPECT_EQ(providers.FindCurrency(T(0x23002000)), providers.FindCurrency(WT_polygon));
    EXPECT_EQ(providers.FindCurrency(T(0x300E0000)), nullptr);
    EXPECT_NE(providers.FindCurrency(T(0x24080000)), providers.FindCurrency(WT_bnb));
    // The loop finds missing or wrong rules; this count also finds surplus ones.
    EXPECT_EQ(providers.SupportedWalletTypes().size(), RulesClasses().size());
}

TEST_F(ProvidersTest, EveryWalletTypeFindsTheDefaultClientOfItsChain)
{
    for (const walletTypeInfoS& row : walletTypeTable) {
        // parentType reduces a token to its chain, which is how a token ends up at the client
        // selected for the chain.
        auto expected = DefaultProviders().find(tamber::parentType(T(row.code)));
        WebService* client = providers.FindService(T(row.code));
        if (expected == DefaultProviders().end()) {
            EXPECT_EQ(client, nullptr) << std::hex << row.code;
            continue;
        }
        // Fatal, unlike the checks around it, because the next line dereferences the pointer.
        ASSERT_NE(client, nullptr) << std::hex << row.code;
        EXPECT_EQ(client->ProviderId(), expected->second) << std::hex << row.code;
    }
    EXPECT_EQ(providers.FindService(T(0x2B005000)), providers.FindServiceById(WS_EtherScan));
    EXPECT_EQ(providers.BackendService(), providers.FindServiceById(WS_halvern));
}

TEST(ProvidersAbsentClients, TypesOfAnUnbuiltClientHaveNone)
{
    // With the backend and the Tron client left out, the chains they serve by default have no
    // client, while Polygon still finds the Etherscan client.
    Providers providers({}, {}, {}, ktest::ScriptedClientTable({ WS_halvern, WS_tronGrid }));
    EXPECT_EQ(providers.FindServiceById(WS_halvern), nullptr);
    EXPECT_EQ(providers.BackendService(), nullptr);
    EXPECT_EQ(providers.FindService(WT_bitCoin), nullptr);
    EXPECT_EQ(providers.FindService(WT_tron), nullptr);
    EXPECT_EQ(providers.FindService(WT_polygon)->ProviderId(), WS_EtherScan);
    // The default for Bitcoin is the backend, which was not built, so there is nothing to go back
    // to. Selecting a client that does exist still works.
    EXPECT_EQ(providers.SetDefaultWebService(WT_bitCoin), EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_EQ(providers.SelectWebService(WT_bitCoin, WS_blockCypher), EC_NO_ERROR);
    EXPECT_EQ(providers.FindService(WT_bitCoin)->ProviderId(), WS_blockCypher);

    // Requests for the backend's part still complete, once: the request is accepted and its one
    // answer carries the failure.
    Replies<FeesMap> fees;
    EXPECT_EQ(providers.MinMaxFees({ WT_bitCoin }, fees.Function()), EC_NO_ERROR);
    // Checked without waiting: with no client to ask, the answer comes before MinMaxFees returns.
    EXPECT_EQ(fees.calls, 1);
    EXPECT_EQ(fees.status, EC_REFERENCED_DATA_NOT_FOUND);
    Replies<CurrencyInfoMap> info;
    // With these flags Polygon is filled from its currency rules and Bitcoin would need the
    // backend. The single answer therefore carries both the failure status and the Polygon record
    // with chain id 137.
    EXPECT_EQ(providers.CurrencyInfo({ WT_bitCoin, WT_polygon }, info.Function(), false, true), EC_NO_ERROR);
    EXPECT_EQ(info.calls, 1);
    EXPECT_EQ(info.status, EC_REFERENCED_DATA_NOT_FOUND);
    ASSERT_EQ(info.values.count(WT_polygon), 1u);
    EXPECT_EQ(info.values[WT_polygon].family.evm.chainId, 137u);
    providers.CheckChangedEndpoints(); // nothing to ask
}

TEST_F(ProvidersTest, WebServicesListsTheClientsOfAChain)
{
    EXPECT_EQ(
        Ids(providers.WebServices(WT_bsc)), (std::vector<uint32_t>{ WS_EtherScan, kBscTraceProviderId }));
    EXPECT_EQ(Ids(providers.WebServices(WT_bitCoin)), (std::vector<uint32_t>{ WS_blockCypher, WS_halvern }));
    EXPECT_EQ(Ids(providers.WebServices(T(0x2B005000))), (std::vector<uint32_t>{ WS_EtherScan }));
    auto bitcoin = providers.WebServices(WT_bitCoin);
    EXPECT_STREQ(bitcoin[0].second, "Block Cypher");
    EXPECT_STREQ(bitcoin[1].second, "Halvern");
    // This is the code that the first added network gets. Nothing has been added in this test, so
    // no client lists it.
    EXPECT_TRUE(providers.WebServices(T(0x1021000)).empty());
}

TEST_F(ProvidersTest, SelectAndDefaultProvider)
{
    struct Case {
        walletTypeE type;
        uint32_t id;
        uint16_t status;
    } cases[] = {
        { WT_bsc, WS_halvern, EC_WRONG_PARAMETER_VALUE },
        { WT_stellar, WS_blockCypher, EC_WRONG_PARAMETER_VALUE },
        { WT_bitCoin, 42, EC_REFERENCED_DATA_NOT_FOUND },
        { WT_bitCoin, WS_blockCypher, EC_NO_ERROR },
        { WT_cronos, WS_EtherScan, EC_NO_ERROR },
        { WT_polygonErc20Custom, WS_EtherScan, EC_NO_ERROR },
    };
    for (const Case& c : cases) {
        // Remembered because a refused selection must leave the earlier client in place.
        WebService* before = providers.FindService(c.type);
        EXPECT_EQ(providers.SelectWebService(c.type, c.id), c.status) << std::hex << c.type;
        if (c.status == EC_NO_ERROR)
            EXPECT_EQ(providers.FindService(c.type)->ProviderId(), c.id);
        else
            EXPECT_EQ(providers.FindService(c.type), before);
    }
    // The loop left Bitcoin at Block Cypher, so this shows a real change back to the backend.
    EXPECT_EQ(providers.SetDefaultWebService(WT_bitCoin), EC_NO_ERROR);
    EXPECT_EQ(providers.FindService(WT_bitCoin)->ProviderId(), WS_halvern);
    // A token has no default of its own, although selecting a client for a token type was accepted
    // above.
    EXPECT_EQ(providers.SetDefaultWebService(WT_ethErc20Custom), EC_REFERENCED_DATA_NOT_FOUND);
    // The variant bit is not part of the selection key.
    EXPECT_EQ(
        providers.SelectWebService(T(WT_ripple | WTM_variantFlag), WS_rippleApi), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ProvidersTest, ClientsStartWithTheirBuiltInEntries)
{
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    // For these explorers the extra field holds the chain id as decimal text: 137 for Polygon, 1
    // for Ethereum, 25 for Cronos.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerExtra, WT_polygon), "137");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_polygon), KETTARA_EXPLORER_KEY_POLYGON);
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_polygon), KETTARA_NODE_POLYGON_URL);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethereum), KETTARA_EXPLORER_ETH_URL);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerExtra, WT_ethereum), "1");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_cronosErc721Custom, false),
        KETTARA_EXPLORER_KEY_CRONOS);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerExtra, WT_cronosErc721Custom, false), "25");
    // The Etherscan row lists Cronos among its explorer types but not among its node types, so the
    // node side stays empty.
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_cronos), "");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerSite, WT_avalanche), KETTARA_EXPLORER_AVALANCHE_SITE);
    EXPECT_FALSE(etherscan.IsOverridden(WT_ethereum, tamber::kExplorerSide));
    ScriptedClient& subscan = Client(providers, WS_subscan);
    EXPECT_EQ(subscan.Setting(tamber::SI_explorerUrl, WT_kusama), KETTARA_EXPLORER_KSM_URL);
    EXPECT_EQ(subscan.Setting(tamber::SI_explorerUrl, WT_polkadot), KETTARA_EXPLORER_DOT_URL);
    // The XRP Ledger client's node side is empty until it is set.
    EXPECT_EQ(Client(providers, WS_rippleApi).Setting(tamber::SI_nodeUrl, WT_ripple), "");
    // These two counts change whenever a built-in entry is added or dropped.
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).size(), 19u);
    EXPECT_EQ(providers.BuiltInTable(tamber::kNodeSide).size(), 8u);
    // A side number that is neither explorer nor node gives an empty table, not a failure.
    EXPECT_TRUE(providers.BuiltInTable(7).empty());
}

TEST_F(ProvidersTest, SetWebServiceInfoMergesAndMarksOverridden)
{
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    // Copies of the built-in entries, used both as input and as the expected result of a merge.
    const webServiceSettingS builtIn = providers.BuiltInTable(tamber::kExplorerSide).at(WT_polygon);
    const webServiceSettingS builtInNode = providers.BuiltInTable(tamber::kNodeSide).at(WT_polygon);

    // Another URL: overridden on that side only.
    EXPECT_EQ(
        providers.SetWebServiceInfo(WT_polygon, -1,
            webServiceSettingS{ "https://mine.test/api", builtIn.site, "", builtIn.extra }, builtInNode),
        EC_NO_ERROR);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_polygon), "https://mine.test/api");
    EXPECT_EQ(
        etherscan.Setting(tamber::SI_explorerApiKey, WT_polygon), builtIn.apiKey); // empty key: built-in
    EXPECT_TRUE(etherscan.IsOverridden(WT_polygon, tamber::kExplorerSide));
    EXPECT_FALSE(etherscan.IsOverridden(WT_polygon, tamber::kNodeSide));

    // Empty URL and key with the built-in site and extra: the built-in entry, no longer overridden.
    providers.SetWebServiceInfo(
        WT_polygon, -1, webServiceSettingS{ "", builtIn.site, "", builtIn.extra }, builtInNode);
    // An empty URL or key means the built-in value, so with the site and extra also unchanged
    // nothing of the user's remains and the mark is cleared.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_polygon), builtIn.url);
    EXPECT_FALSE(etherscan.IsOverridden(WT_polygon, tamber::kExplorerSide));

    // An empty site against a built-in one differs.
    providers.SetWebServiceInfo(WT_polygon, -1, webServiceSettingS{}, webServiceSettingS{});
    EXPECT_TRUE(etherscan.IsOverridden(WT_polygon, tamber::kExplorerSide));
    EXPECT_TRUE(etherscan.IsOverridden(WT_polygon, tamber::kNodeSide));
    // The side is marked as overridden because of its site, yet its URL is the built-in one: the
    // mark compares the whole entry, not just the URL.
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_polygon), builtInNode.url);

    // With a provider id, that client gets the settings and is selected.
    EXPECT_EQ(providers.SetWebServiceInfo(WT_bitCoin, WS_blockCypher,
                  webServiceSettingS{ "https://btc.test", "btc.test", "", "" }, webServiceSettingS{}),
        EC_NO_ERROR);
    EXPECT_EQ(providers.FindService(WT_bitCoin)->ProviderId(), WS_blockCypher);
    EXPECT_EQ(
        Client(providers, WS_blockCypher).Setting(tamber::SI_explorerUrl, WT_bitCoin), "https://btc.test");
    // An unknown id is a wrong parameter here, whereas SelectWebService reports the same id as
    // data not found.
    EXPECT_EQ(providers.SetWebServiceInfo(WT_bitCoin, 42, {}, {}), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(providers.SetWebServiceInfo(WT_ethCustom, -1, {}, {}), EC_WRONG_PARAMETER_VALUE);

    // XRP Ledger and Solana records also reach their own clients.
    providers.SetWebServiceInfo(WT_ripple, -1, {}, {});
    // This value was empty after construction. Merging an empty record fills it from the built-in
    // table, in the backend that serves the chain and in the Ripple client as well.
    EXPECT_EQ(Client(providers, WS_rippleApi).Setting(tamber::SI_nodeUrl, WT_ripple), KETTARA_NODE_XRP_URL);
    EXPECT_EQ(Client(providers, WS_halvern).Setting(tamber::SI_nodeUrl, WT_ripple), KETTARA_NODE_XRP_URL);
    // The record is given for Velas but must also arrive at the SolScan client, whose table row
    // names just Solana.
    providers.SetWebServiceInfo(WT_velasNative, -1, webServiceSettingS{ "https://vlx.test", "", "", "" }, {});
    EXPECT_EQ(
        Client(providers, WS_SolScan).Setting(tamber::SI_explorerUrl, WT_velasNative), "https://vlx.test");
}

// The backend serves Ethereum and hands its NFT histories to the explorer client, which then asks
// the user's explorer (with the user's key and chain), not the built-in one. Another network's
// records stay with their own client.
TEST_F(ProvidersTest, EthereumRecordsReachTheExplorerOfItsNftHistories)
{
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    // The premise of this test: the Etherscan client gets the record although it is not the one
    // selected for Ethereum.
    ASSERT_EQ(providers.FindService(WT_ethereum)->ProviderId(), uint32_t(WS_halvern));
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethErc721Custom, false), KETTARA_EXPLORER_ETH_URL);
    EXPECT_EQ(providers.SetWebServiceInfo(WT_ethereum, -1,
                  webServiceSettingS{ "https://eth.mine.test/api", "mine.test", "my-key", "1" },
                  webServiceSettingS{}),
        EC_NO_ERROR);
    EXPECT_EQ(
        etherscan.Setting(tamber::SI_explorerUrl, WT_ethErc721Custom, false), "https://eth.mine.test/api");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_ethErc721Custom, false), "my-key");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerExtra, WT_ethErc721Custom, false), "1");
    EXPECT_EQ(Client(providers, WS_halvern).Setting(tamber::SI_explorerUrl, WT_ethereum),
        "https://eth.mine.test/api");
    // Passing the record on must not select the explorer client for the chain.
    EXPECT_EQ(providers.FindService(WT_ethereum)->ProviderId(), uint32_t(WS_halvern));

    // Built-in values again: the explorer client's entry is its built-in one.
    providers.SetWebServiceInfo(
        WT_ethereum, -1, providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum), {});
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethErc721Custom, false), KETTARA_EXPLORER_ETH_URL);

    // BNB Smart Chain's records leave the explorer client's Ethereum entry alone.
    providers.SetWebServiceInfo(
        WT_bsc, -1, webServiceSettingS{ "https://bsc.mine.test/api", "", "", "56" }, {});
    // Both networks use the same explorer client, so a record stored under the wrong type would
    // show up here.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethErc721Custom, false), KETTARA_EXPLORER_ETH_URL);
}

TEST_F(ProvidersTest, EndpointsAreReachedOverTlsOrOnThisMachine)
{
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    const webServiceSettingS builtIn = providers.BuiltInTable(tamber::kExplorerSide).at(WT_polygon);
    struct Case {
        std::string url;
        uint16_t expected;
    };
    // The refused rows cover a plain remote address, an upper-case scheme with a private address,
    // a foreign scheme and a missing scheme. Plain HTTP is accepted for the loopback address in
    // IPv4, in IPv6 and by name.
    const Case cases[] = {
        { "http://polygon.example.com/api", EC_WRONG_PARAMETER_VALUE },
        { "HTTP://10.1.2.3:8545", EC_WRONG_PARAMETER_VALUE },
        { "ftp://polygon.example.com", EC_WRONG_PARAMETER_VALUE },
        { "polygon.example.com", EC_WRONG_PARAMETER_VALUE },
        { "http://127.0.0.1:8545", EC_NO_ERROR },
        { "http://[::1]:8545", EC_NO_ERROR },
        { "http://localhost:8545", EC_NO_ERROR },
        { "https://polygon.example.com/api", EC_NO_ERROR },
    };
    walletTypeE added = WT_err_walletType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Tries the URL on one side at a time with the other side empty, so a check missing on
        // either side can't hide behind the other.
        for (bool node : { false, true }) {
            const webServiceSettingS given{ c.url, "mine", "", builtIn.extra };
            EXPECT_EQ(providers.SetWebServiceInfo(WT_polygon, -1, node ? webServiceSettingS{} : given,
                          node ? given : webServiceSettingS{}),
                c.expected);
            if (c.expected != EC_NO_ERROR) {
                // A refusal must also leave nothing behind: the client may not hold the URL
                // afterwards.
                EXPECT_NE(
                    etherscan.Setting(node ? tamber::SI_nodeUrl : tamber::SI_explorerUrl, WT_polygon), c.url);
            }
        }
        // The URL goes in first as the explorer, then on the next call as the node. The four
        // accepted rows add two networks each, eight in all, which stays below the limit of 31
        // added networks.
        EXPECT_EQ(providers.AddProvider(WT_ethereum, "N", 900, "", "", c.url, "", "", &added), c.expected);
        EXPECT_EQ(providers.AddProvider(WT_ethereum, "N", 901, "", "", "", "", c.url, &added), c.expected);
        uint64_t chainId = 1;
        // Accepted URLs are left out here; this part tests the refusals, first for the node URL
        // and then for the explorer URL beside a valid node.
        if (c.expected != EC_NO_ERROR) {
            EXPECT_EQ(providers.CheckProviderInfo(BT_ethereum, c.url, "", "", &chainId), c.expected);
            EXPECT_EQ(
                providers.CheckProviderInfo(BT_ethereum, "https://n.test", c.url, "", &chainId), c.expected);
        }
    }
}

TEST_F(ProvidersTest, AddAndRemoveNetworks)
{
    walletTypeE first = WT_err_walletType, second = WT_err_walletType, again = WT_err_walletType;
    EXPECT_EQ(providers.AddProvider(WT_ethereum, "AAA", 777, "ignored", "aaa.test", "https://aaa.test/api//",
                  "KEY1", "https://node.aaa.test/", &first),
        EC_NO_ERROR);
    // The first free code of the custom Ethereum family. The next network gets 0x1022000, one step
    // of 0x1000 higher, even though it was added with Velas as its parent.
    EXPECT_EQ(first, T(0x1021000));
    EXPECT_EQ(providers.AddProvider(
                  WT_velas, "BBB", 778, "", "", "https://bbb.test", "", "https://node.bbb.test", &second),
        EC_NO_ERROR);
    EXPECT_EQ(second, T(0x1022000));

    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    // The cast yields null for rules of another class, so the assertion also proves that the added
    // network has Ethereum rules.
    auto* rules = dynamic_cast<tamber::CurrencyEthereum*>(providers.FindCurrency(first));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->ChainId(), 777);
    EXPECT_EQ(rules->Ticker(), "AAA");
    EXPECT_FALSE(rules->BuiltIn());
    EXPECT_EQ(providers.FindService(first), &etherscan);
    // A token code of the new network, made by setting the token bits, must find the client of its
    // network.
    EXPECT_EQ(providers.FindService(T(uint32_t(first) | CCT_Erc20)), &etherscan);
    // The URL was given with two trailing slashes, and both are removed; the node URL loses its
    // single one.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, first), "https://aaa.test/api");
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, first), "https://node.aaa.test");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, first), "KEY1");
    // The chain id 777 passed to AddProvider is stored as the explorer's extra text.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerExtra, first), "777");
    // The site was given once and is stored for the node side too.
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeSite, first), "aaa.test");

    EXPECT_EQ(providers.RemoveProvider(first), EC_NO_ERROR);
    EXPECT_EQ(providers.FindCurrency(first), nullptr);
    EXPECT_EQ(providers.FindService(first), nullptr);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, first), "");
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, first), "");
    // Removal clears the rules, the selection and the settings, but the Etherscan client still
    // lists the type as one it can serve.
    EXPECT_EQ(Ids(providers.WebServices(first)), (std::vector<uint32_t>{ WS_EtherScan }));
    // A pointer handed out before stays usable.
    EXPECT_EQ(rules->Ticker(), "AAA");

    EXPECT_EQ(providers.AddProvider(
                  WT_ethereum, "CCC", 779, "", "", "https://ccc.test", "", "https://n.ccc.test", &again),
        EC_NO_ERROR);
    // The code freed by the removal is given out again, although 0x1022000 is still in use: the
    // lowest gap is filled first.
    EXPECT_EQ(again, T(0x1021000));
    // This code is neither an added network nor a built-in type, so there is nothing to remove or
    // reset.
    EXPECT_EQ(providers.RemoveProvider(T(0x23000000)), EC_BAD_CURRENCY);
}

TEST_F(ProvidersTest, ANetworkWithoutExplorerBorrowsNone)
{
    walletTypeE type = WT_err_walletType;
    EXPECT_EQ(providers.AddProvider(
                  WT_ethereum, "NEX", 4242, "", "nex.test", "", "", "https://node.nex.test", &type),
        EC_NO_ERROR);
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    // An empty text, not Ethereum's explorer: a fallback to the parent chain would send queries
    // about this network to an explorer of another one.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, type), "");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, type), "");
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, type), "https://node.nex.test");
    // The omission is not silent: one log line must contain both the type code and the reason.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& line) {
        return line.second.find("0x1021000") != std::string::npos
            && line.second.find("without an explorer") != std::string::npos;
    }));
    // A key given without an explorer goes nowhere, also not into the log.
    walletTypeE other = WT_err_walletType;
    providers.AddProvider(WT_ethereum, "NEY", 4243, "", "", "", "SECRETKEY", "https://node.ney.test", &other);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, other), "");
    // Searches the lines of both additions, since the key must not appear in any of them.
    for (const auto& line : log)
        EXPECT_EQ(line.second.find("SECRETKEY"), std::string::npos);
}

TEST_F(ProvidersTest, AddProviderRefusals)
{
    walletTypeE type = WT_err_walletType;
    // Without a pointer for the new type the caller could not address the network, so the call is
    // refused.
    EXPECT_EQ(providers.AddProvider(WT_ethereum, "X", 1, "", "", "https://x.test", "", "", nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(providers.AddProvider(WT_solana, "X", 1, "", "", "https://x.test", "", "", &type),
        EC_WRONG_PARAMETER_VALUE);
    // A refused call leaves the output untouched, and the next line shows that no network was
    // created on the way.
    EXPECT_EQ(type, WT_err_walletType);
    EXPECT_EQ(providers.FindCurrency(T(0x1021000)), nullptr);
    // The chain index has room for 31 networks; the 32nd is refused instead of spilling into
    // another family.
    for (int i = 1; i <= 31; ++i) {
        ASSERT_EQ(
            providers.AddProvider(WT_ethereum, "N", i, "", "", "https://n.test", "", "", &type), EC_NO_ERROR);
        EXPECT_EQ(type & WTM_family, BT_ethereumCustom);
    }
    // The index is counted in steps of 0x1000 above 0x1020000: index 1 gives 0x1021000 and index
    // 31 gives 0x103F000. Index 32 would be 0x1040000, which the last check expects to be unknown.
    EXPECT_EQ(type, T(0x103F000));
    EXPECT_EQ(providers.AddProvider(WT_ethereum, "N", 32, "", "", "https://n.test", "", "", &type),
        EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(providers.FindCurrency(T(0x1040000)), nullptr);
}

TEST_F(ProvidersTest, RemoveProviderResetsABuiltInType)
{
    providers.SetWebServiceInfo(WT_polygon, -1, webServiceSettingS{ "https://mine.test", "", "MYKEY", "" },
        webServiceSettingS{ "https://node.mine.test", "", "", "" });
    ASSERT_EQ(providers.SelectWebService(WT_bitCoin, WS_blockCypher), EC_NO_ERROR);
    // For a built-in type this is a reset, not a removal: the rules and the client remain, and the
    // user's URLs and key give way to the built-in ones.
    EXPECT_EQ(providers.RemoveProvider(WT_polygon), EC_NO_ERROR);
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_polygon), KETTARA_EXPLORER_POLYGON_URL);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_polygon), KETTARA_EXPLORER_KEY_POLYGON);
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_polygon), KETTARA_NODE_POLYGON_URL);
    // The site stays empty after the reset, although the URL and the key are the built-in ones
    // again.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerSite, WT_polygon), "");
    EXPECT_EQ(providers.FindService(WT_polygon), &etherscan);
    EXPECT_NE(providers.FindCurrency(WT_polygon), nullptr);

    // The reset also covers the selection: Bitcoin goes from Block Cypher back to its default, the
    // backend.
    EXPECT_EQ(providers.RemoveProvider(WT_bitCoin), EC_NO_ERROR);
    EXPECT_EQ(providers.FindService(WT_bitCoin)->ProviderId(), WS_halvern);
}

TEST_F(ProvidersTest, CheckProviderInfoBuildsATemporaryClient)
{
    uint64_t chainId = 137;
    // The first argument must be a coin family. The wallet type WT_ripple is refused, while the
    // family BT_ripple is accepted further down.
    EXPECT_EQ(
        providers.CheckProviderInfo(WT_ripple, "https://n.test", "", "", &chainId), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(providers.CheckProviderInfo(BT_ethereum, "https://n.test", "", "", nullptr),
        EC_WRONG_PARAMETER_VALUE);
    // The Bitcoin family is refused even with both URLs given; no row of the scripted table with a
    // Bitcoin type has an endpoint check.
    EXPECT_EQ(providers.CheckProviderInfo(BT_bitcoin, "https://n.test", "https://e.test", "", &chainId),
        EC_WRONG_PARAMETER_VALUE);

    // Gaps of a known chain are filled from the client serving it.
    EXPECT_EQ(providers.CheckProviderInfo(BT_ethereumCustom, "https://mynode.test//", "", "", &chainId),
        EC_NO_ERROR);
    EXPECT_EQ(ScriptedClient::checkedSettings,
        (std::vector<std::string>{
            "https://mynode.test", KETTARA_EXPLORER_POLYGON_URL, KETTARA_EXPLORER_KEY_POLYGON, "137" }));
    // The temporary client gets no core, and it supports just WT_ethereum although the chain being
    // checked is Polygon.
    EXPECT_FALSE(ScriptedClient::checkedHadCore);
    EXPECT_EQ(ScriptedClient::checkedTypes, (std::set<walletTypeE>{ WT_ethereum }));

    // Ethereum is served by the backend: the Etherscan-compatible client's entries are used.
    chainId = 1;
    // Now the node URL is the gap and is filled with the built-in Ethereum node, while the user's
    // explorer is kept and gets the built-in key.
    EXPECT_EQ(
        providers.CheckProviderInfo(BT_ethereum, "", "https://myexplorer.test", "", &chainId), EC_NO_ERROR);
    EXPECT_EQ(ScriptedClient::checkedSettings,
        (std::vector<std::string>{
            KETTARA_NODE_ETH_URL, "https://myexplorer.test", KETTARA_EXPLORER_KEY_ETH, "1" }));
    EXPECT_EQ(chainId, 56u); // the node's own chain id written back

    // An unknown chain gets nothing of another chain's.
    chainId = 999;
    // The id 999 matches no known chain, so explorer, key and extra stay empty. Borrowing
    // Ethereum's values would mix two networks in one check.
    providers.CheckProviderInfo(BT_ethereum, "https://mynode.test", "", "", &chainId);
    EXPECT_EQ(
        ScriptedClient::checkedSettings, (std::vector<std::string>{ "https://mynode.test", "", "", "" }));

    Client(providers, WS_SolScan).checkStatus = EC_WRONG_CHECKSUM; // the temporary client is another object
    EXPECT_EQ(providers.CheckProviderInfo(BT_solana, "https://sol.test", "", "", &chainId), EC_NO_ERROR);
    EXPECT_EQ(providers.CheckProviderInfo(BT_ripple, "https://xrp.test", "", "", &chainId), EC_NO_ERROR);
}

TEST_F(ProvidersTest, FeesOfBuiltInTypesComeFromTheBackendInOneBatch)
{
    walletTypeE custom = WT_err_walletType;
    providers.AddProvider(WT_ethereum, "C", 500, "", "", "https://c.test", "", "https://n.c.test", &custom);
    ASSERT_EQ(custom, T(0x1021000));
    Replies<FeesMap> replies;
    // Four types go in and three come out: 0x23000000 has no client and is left out without
    // spoiling the status.
    EXPECT_EQ(providers.MinMaxFees({ WT_bitCoin, T(0x23000000), WT_ethereum, custom }, replies.Function()),
        EC_NO_ERROR);
    // The backend gets Bitcoin and Ethereum in one request. Two separate requests would show up
    // here as two inner vectors.
    EXPECT_EQ(Client(providers, WS_halvern).feeRequests,
        (std::vector<std::vector<walletTypeE>>{ { WT_bitCoin, WT_ethereum } }));
    EXPECT_EQ(
        Client(providers, WS_EtherScan).feeRequests, (std::vector<std::vector<walletTypeE>>{ { custom } }));
    EXPECT_EQ(replies.calls, 1);
    EXPECT_EQ(replies.status, EC_NO_ERROR);
    EXPECT_EQ(replies.values.size(), 3u);
    // The scripted minimum is the provider id plus one, so 10 shows that the added network was
    // answered by Etherscan and 2 that Bitcoin was answered by the backend.
    EXPECT_EQ(replies.values[custom].min, WS_EtherScan + 1u);
    EXPECT_EQ(replies.values[WT_bitCoin].min, WS_halvern + 1u);
}

TEST_F(ProvidersTest, FeesCompleteOnceWhateverTheClientsDo)
{
    walletTypeE custom = WT_err_walletType, orphan = WT_err_walletType;
    providers.AddProvider(WT_ethereum, "C", 500, "", "", "https://c.test", "", "https://n.c.test", &custom);
    providers.AddProvider(WT_ethereum, "D", 501, "", "", "https://d.test", "", "https://n.d.test", &orphan);
    providers.RemoveProvider(orphan); // no longer selected: left out

    // The request is accepted whatever its parts answer (its one answer carries their status), so
    // a caller that reads a refusal as "never answered" does not answer it a second time.
    struct Case {
        AnswerE custom, backend;
        uint16_t status;
        size_t entries;
    } cases[] = {
        { AnswerE::later, AnswerE::later, EC_NO_ERROR, 2 },
        { AnswerE::now, AnswerE::later, EC_NO_ERROR, 2 },
        { AnswerE::later, AnswerE::refuse, EC_INS_NOT_SUPPORTED, 1 },
        { AnswerE::now, AnswerE::refuse, EC_INS_NOT_SUPPORTED, 1 },
        { AnswerE::refuse, AnswerE::now, EC_INS_NOT_SUPPORTED, 1 },
        { AnswerE::refuse, AnswerE::refuse, EC_INS_NOT_SUPPORTED, 0 },
        { AnswerE::refuseAndCall, AnswerE::refuseAndCall, EC_INS_NOT_SUPPORTED, 2 },
    };
    for (const Case& c : cases) {
        Client(providers, WS_EtherScan).answer = c.custom;
        Client(providers, WS_halvern).answer = c.backend;
        Replies<FeesMap> replies;
        EXPECT_EQ(providers.MinMaxFees({ custom, orphan, WT_bitCoin }, replies.Function()), EC_NO_ERROR);
        // Some rows reply from another thread, so the first call has to be awaited. The assertion
        // ends the test if none comes within ten seconds.
        ASSERT_TRUE(replies.WaitForCall());
        std::this_thread::sleep_for(std::chrono::milliseconds(60)); // a second call would come by now
        // Guards the reads below against a surplus reply that might still come from another
        // thread.
        std::lock_guard<std::mutex> guard(replies.lock);
        EXPECT_EQ(replies.calls, 1);
        EXPECT_EQ(replies.status, c.status);
        EXPECT_EQ(replies.values.size(), c.entries);
    }

    Replies<FeesMap> empty;
    // With nothing to ask, the answer comes before the call returns; otherwise a caller waiting
    // for the reply would wait forever.
    EXPECT_EQ(providers.MinMaxFees({}, empty.Function()), EC_NO_ERROR);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_TRUE(empty.values.empty());
    Replies<FeesMap> onlyOrphan;
    // A list whose types are all left out must complete in the same way as an empty one.
    EXPECT_EQ(providers.MinMaxFees({ orphan }, onlyOrphan.Function()), EC_NO_ERROR);
    EXPECT_EQ(onlyOrphan.calls, 1);
}

TEST_F(ProvidersTest, CurrencyInfoFromRulesSolanaAndBackend)
{
    ScriptedClient& backend = Client(providers, WS_halvern);
    ScriptedClient& solana = Client(providers, WS_SolScan);

    // EVM from the rules, Bitcoin from the backend: one answer with both.
    Replies<CurrencyInfoMap> first;
    backend.answer = AnswerE::later;
    // The last argument decides where built-in EVM records come from: true takes them from the
    // currency rules, false asks the backend. The one before it sends Solana types to the Solana
    // client.
    EXPECT_EQ(providers.CurrencyInfo({ WT_polygon, WT_bitCoin }, first.Function(), false, true), EC_NO_ERROR);
    ASSERT_TRUE(first.WaitForCall());
    EXPECT_EQ(backend.infoRequests, (std::vector<std::vector<walletTypeE>>{ { WT_bitCoin } }));
    EXPECT_EQ(first.values.size(), 2u);
    EXPECT_EQ(first.values[WT_polygon].family.evm.chainId, 137u);
    // The rules know no block time, so 0 shows that this record did not come from a client.
    EXPECT_EQ(first.values[WT_polygon].headBlockTime, 0u);
    EXPECT_EQ(first.values[WT_bitCoin].headBlockTime, WS_halvern * 1000u + 7);

    // EVM from the backend: the chain id is the rules' one.
    Replies<CurrencyInfoMap> second;
    backend.answer = AnswerE::now;
    providers.CurrencyInfo({ WT_polygon, WT_velas, WT_bitCoin }, second.Function(), false, false);
    EXPECT_EQ(second.calls, 1);
    // The scripted backend reports 424242 as chain id; the registry must overwrite it with 137 and
    // keep the block time of 1007 from the same record.
    EXPECT_EQ(second.values[WT_polygon].family.evm.chainId, 137u);
    EXPECT_EQ(second.values[WT_polygon].headBlockTime, WS_halvern * 1000u + 7);
    EXPECT_EQ(second.values[WT_velas].family.evm.chainId,
        uint64_t(dynamic_cast<tamber::CurrencyEthereum*>(providers.FindCurrency(WT_velas))->ChainId()));
    // Nothing may be overwritten in the Bitcoin record, so the backend's number is still in it.
    EXPECT_EQ(second.values[WT_bitCoin].family.evm.chainId, 424242u); // not an EVM record

    // User-added networks always from the rules; Solana from the node when asked to.
    walletTypeE custom = WT_err_walletType;
    providers.AddProvider(WT_ethereum, "C", 500, "", "", "https://c.test", "", "https://n.c.test", &custom);
    Replies<CurrencyInfoMap> third;
    solana.answer = AnswerE::later;
    // The added network is taken from the rules although the last flag asks for the backend.
    // Solana and its token go to the SolScan client together in one request.
    providers.CurrencyInfo({ custom, WT_solana, WT_solanaSplCustom }, third.Function(), true, false);
    ASSERT_TRUE(third.WaitForCall());
    EXPECT_EQ(
        solana.infoRequests, (std::vector<std::vector<walletTypeE>>{ { WT_solana, WT_solanaSplCustom } }));
    EXPECT_EQ(third.values[custom].family.evm.chainId, 500u);
    EXPECT_EQ(third.values[WT_solana].headBlockTime, WS_SolScan * 1000u + 7);
    // Still the two requests made earlier in this test: the third call had nothing for the
    // backend.
    EXPECT_EQ(backend.infoRequests.size(), 2u);

    // A refusing backend: still one answer, with what there is.
    Replies<CurrencyInfoMap> fourth;
    backend.answer = AnswerE::refuse;
    backend.refusal = EC_CONDITIONS_NOT_SATISFIED;
    EXPECT_EQ(providers.CurrencyInfo({ custom, WT_bitCoin }, fourth.Function(), false, false), EC_NO_ERROR);
    EXPECT_EQ(fourth.calls, 1);
    // The backend's own refusal code is passed on in the answer, while the call itself reports
    // success. The one record left is the added network's.
    EXPECT_EQ(fourth.status, EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(fourth.values.size(), 1u);
}

TEST_F(ProvidersTest, EndpointRefreshUpdatesTablesAndUnchangedClients)
{
    ScriptedClient& backend = Client(providers, WS_halvern);
    ScriptedClient& etherscan = Client(providers, WS_EtherScan);
    ASSERT_EQ(providers.SelectWebService(WT_ethereum, WS_EtherScan), EC_NO_ERROR);
    // The empty key is filled with the built-in one, and the entry counts as the user's from now
    // on.
    providers.SetWebServiceInfo(WT_fantom, -1, webServiceSettingS{ "https://myftm.test", "", "", "" }, {});
    const std::string fantomKey = etherscan.Setting(tamber::SI_explorerApiKey, WT_fantom);

    tamber::EndpointListMap list;
    // Fields left empty in the list mean no change, so Ethereum gets a new key and keeps its URL.
    list[WT_ethereum].first.apiKey = "NEWETHKEY";
    list[WT_fantom].first.url = "https://ftm.new.test";
    list[WT_fantom].first.apiKey = "NEWFTMKEY";
    list[WT_polygon].second.url = "https://polygon.new.test";
    list[WT_polygon].second.providerName = "polygon.new.test";
    // The code of an added network, with no built-in entry. The refresh must neither create a
    // table row for it nor hand it to a client.
    list[T(0x1021000)].first.url = "https://custom.test";
    // Captured by reference in the source, so the same list can first arrive as failed and later
    // as good.
    uint16_t status = EC_WRONG_CHECKSUM;
    backend.endpointSource = [&](tamber::EndpointListReplyFunction reply) {
        reply(status, list);
        return uint16_t(EC_NO_ERROR);
    };

    // A failed list changes nothing.
    providers.CheckChangedEndpoints();
    EXPECT_EQ(backend.endpointRequests, 1);
    EXPECT_EQ(backend.lastApplication, "");
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).at(WT_ethereum).apiKey, KETTARA_EXPLORER_KEY_ETH);

    // Held across the refresh on purpose: the registry must put a new table in place and leave the
    // old one intact, because readers may still hold a reference to it.
    const tamber::WebServiceSettingsMap& before = providers.BuiltInTable(tamber::kExplorerSide);
    status = EC_NO_ERROR;
    providers.CheckChangedEndpoints();
    EXPECT_EQ(before.at(WT_ethereum).apiKey, KETTARA_EXPLORER_KEY_ETH); // an old table stays as it was
    // Fetched again after the refresh, since the earlier reference still shows the old values.
    const auto& explorer = providers.BuiltInTable(tamber::kExplorerSide);
    const auto& node = providers.BuiltInTable(tamber::kNodeSide);
    EXPECT_EQ(explorer.at(WT_ethereum).apiKey, "NEWETHKEY");
    EXPECT_EQ(explorer.at(WT_ethereum).url, KETTARA_EXPLORER_ETH_URL);
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_ethereum), "NEWETHKEY");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_ethereum), KETTARA_EXPLORER_ETH_URL);
    // A refreshed built-in value is not a user's value, so the entry must not become marked as
    // overridden.
    EXPECT_FALSE(etherscan.IsOverridden(WT_ethereum, tamber::kExplorerSide));
    // The user's own Fantom explorer stays; the table changes.
    EXPECT_EQ(explorer.at(WT_fantom).url, "https://ftm.new.test");
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_fantom), "https://myftm.test");
    // An overridden entry is kept whole. Its key stays the old built-in one instead of pairing the
    // user's URL with the newly served key.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_fantom), fantomKey);
    // Node side.
    EXPECT_EQ(node.at(WT_polygon).url, "https://polygon.new.test");
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeUrl, WT_polygon), "https://polygon.new.test");
    // The provider name from the list becomes the node's site in the client.
    EXPECT_EQ(etherscan.Setting(tamber::SI_nodeSite, WT_polygon), "polygon.new.test");
    // The list had just a node part for Polygon, so the explorer side is untouched.
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerUrl, WT_polygon), KETTARA_EXPLORER_POLYGON_URL);
    // Types without a built-in entry are ignored.
    EXPECT_EQ(explorer.count(T(0x1021000)), 0u);
    EXPECT_FALSE(etherscan.HasTypeSettings(T(0x1021000)));
    // Later merges with empty keys take the new built-in values.
    providers.SetWebServiceInfo(WT_fantom, -1,
        webServiceSettingS{ "", explorer.at(WT_fantom).site, "", explorer.at(WT_fantom).extra },
        node.at(WT_fantom));
    EXPECT_EQ(etherscan.Setting(tamber::SI_explorerApiKey, WT_fantom), "NEWFTMKEY");
    EXPECT_FALSE(etherscan.IsOverridden(WT_fantom, tamber::kExplorerSide));
}

TEST(ProvidersLifetime, ALateEndpointListAfterTheRegistryIsGone)
{
    // Declared outside the block so that the reply function survives the registry, which is
    // destroyed at the closing brace.
    tamber::EndpointListReplyFunction kept;
    {
        Providers providers({}, {}, {}, ktest::ScriptedClientTable());
        Client(providers, WS_halvern).endpointSource = [&kept](tamber::EndpointListReplyFunction reply) {
            // Accepts the request without answering it, like a backend whose reply is still on its
            // way.
            kept = std::move(reply);
            return uint16_t(EC_NO_ERROR);
        };
        providers.CheckChangedEndpoints();
    }
    tamber::EndpointListMap list;
    list[WT_ethereum].first.apiKey = "LATE";
    ASSERT_TRUE(kept);
    kept(EC_NO_ERROR, list); // must not touch the freed registry
}

TEST(ProvidersThreads, LookupsWhileSettingsChange)
{
    // Three readers run lookups while this thread adds and removes a network, overrides Fantom,
    // refreshes the endpoints and switches Ethereum's client. The test is about surviving that
    // without a crash or a deadlock, so the readers check no values.
    Providers providers({}, {}, {}, ktest::ScriptedClientTable());
    std::atomic<bool> stop{ false };
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            while (!stop) {
                for (uint32_t type :
                    { uint32_t(WT_ethereum), 0x1021000u, 0x23021000u, uint32_t(WT_fantom) }) {
                    // The network may be removed right after the pointer is returned, so this
                    // relies on removed rules staying usable.
                    if (tamber::Currency* rules = providers.FindCurrency(T(type)))
                        (void)rules->Ticker().size();
                    if (WebService* client = providers.FindService(T(type)))
                        (void)client->Setting(tamber::SI_explorerUrl, T(type));
                    (void)providers.BuiltInTable(tamber::kExplorerSide).count(WT_fantom);
                    (void)providers.WebServices(T(type));
                }
            }
        });
    tamber::EndpointListMap list;
    list[WT_fantom].first.apiKey = "K";
    Client(providers, WS_halvern).endpointSource = [&list](tamber::EndpointListReplyFunction reply) {
        // The reply runs on another thread and is joined before the source returns. If the
        // registry held a lock while asking the backend and the reply needed the same lock, this
        // would deadlock. The join also keeps the reference to list valid.
        std::thread([reply, &list] { reply(EC_NO_ERROR, list); }).join();
        return uint16_t(EC_NO_ERROR);
    };
    for (int round = 0; round < 200; ++round) {
        walletTypeE type = WT_err_walletType;
        providers.AddProvider(
            WT_ethereum, "R", round, "", "", "https://r.test", "", "https://n.r.test", &type);
        providers.SetWebServiceInfo(WT_fantom, -1, webServiceSettingS{ "https://f.test", "", "", "" }, {});
        providers.CheckChangedEndpoints();
        // Frees the code again; without this the 32nd round would reach the limit of added
        // networks.
        providers.RemoveProvider(type);
        // Even rounds choose the backend and odd rounds Etherscan, so round 199 leaves Ethereum
        // with Etherscan.
        providers.SelectWebService(WT_ethereum, round % 2 ? WS_EtherScan : WS_halvern);
    }
    // Must come before the joins, because the readers loop until they see it.
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    // The user's Fantom entry shields the client, not the built-in table, so the served key is
    // found here.
    EXPECT_EQ(providers.BuiltInTable(tamber::kExplorerSide).at(WT_fantom).apiKey, "K");
}

} // namespace
