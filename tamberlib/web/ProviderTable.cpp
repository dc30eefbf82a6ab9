/*
 * Supplies the fixed data from which the provider registry starts: factories for the currency
 * rules, explorer and node endpoints, client rows and default clients. The functions share no
 * state and build a fresh container on each call. Their results are joined by wallet type and
 * provider id: a client row names the types whose endpoint entries it receives, and the default
 * selection names a client by its id. The explorer table needs chain ids, so the currency objects
 * have to exist before it is built.
 */
#include "web/ProviderTable.h"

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
#include "web/WebServiceBlockCypher.h"
#include "web/WebServiceBnb.h"
#include "web/WebServiceBscTrace.h"
#include "web/WebServiceEtherScan.h"
#include "web/WebServiceGroestl.h"
#include "web/WebServiceHalvern.h"
#include "web/WebServiceRipple.h"
#include "web/WebServiceSolScan.h"
#include "web/WebServiceStellar.h"
#include "web/WebServiceSubScan.h"
#include "web/WebServiceTron.h"

#include <tamberlib/ProvidersSettings.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <concepts>

namespace tamber {

namespace {

template <class T> std::unique_ptr<Currency> MakeCurrency()
{
    return std::make_unique<T>();
}

template <class T> [[maybe_unused]] std::unique_ptr<WebService> MakeClient(const clientArgsS& a)
{
    // The two settings arguments are references held in clientArgsS, so the caller's maps have to
    // live at least until this constructor call returns.
    return std::make_unique<T>(
        a.log, a.registerRequest, a.unregisterRequest, a.core, a.explorerSettings, a.nodeSettings);
}

// Hooks for the operations that are no WebService virtuals. A client class that lacks the
// operation its row needs does not build, rather than leaving the operation silently absent.
template <class T> [[maybe_unused]] void AddCurrencyInfo(clientRowS& row)
{
    // Evaluated when the helper is instantiated for T, so a missing or differently typed
    // CurrencyInfo stops the build with the message below.
    static_assert(
        requires(T & t, const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply) {
            {
                t.CurrencyInfo(types, reply)
                } -> std::convertible_to<uint16_t>;
        },
        "the client needs uint16_t CurrencyInfo(const std::vector<walletTypeE>&, CurrencyInfoReplyFunction)");
    row.currencyInfo = [](WebService& client, const std::vector<walletTypeE>& types,
                           CurrencyInfoReplyFunction reply) -> uint16_t {
        // The downcast is unchecked: the hook must be given a client made by the same row's
        // create, so T here and in MakeClient have to be the same class.
        return static_cast<T&>(client).CurrencyInfo(types, std::move(reply));
    };
}

template <class T> [[maybe_unused]] void AddEndpointList(clientRowS& row)
{
    static_assert(
        requires(T & t, const std::string& application, EndpointListReplyFunction reply) {
            {
                t.EndpointSInfo(application, reply)
                } -> std::convertible_to<uint16_t>;
        },
        "the backend client needs uint16_t EndpointSInfo(const std::string&, EndpointListReplyFunction)");
    row.endpointList = [](WebService& client, const std::string& application,
                           EndpointListReplyFunction reply) -> uint16_t {
        return static_cast<T&>(client).EndpointSInfo(application, std::move(reply));
    };
}

// The EVM check may write the node's chain id; the other checks take none.
template <class T> [[maybe_unused]] void AddEndpointCheck(clientRowS& row)
{
    // The choice is made at compile time. A class with CheckProvider(uint64_t*) takes this branch
    // even if it also has CheckEndpoint; the other branch is then discarded and its assertion
    // cannot fire.
    if constexpr (requires(T & t, uint64_t * chainId) {
                      {
                          t.CheckProvider(chainId)
                          } -> std::convertible_to<uint16_t>;
                  }) {
        row.checkEndpoint = [](WebService& client, uint64_t* chainId) -> uint16_t {
            return static_cast<T&>(client).CheckProvider(chainId);
        };
    } else {
        static_assert(
            requires(T & t) {
                {
                    t.CheckEndpoint()
                    } -> std::convertible_to<uint16_t>;
            },
            "the client needs uint16_t CheckProvider(uint64_t*) or uint16_t CheckEndpoint()");
        // The pointer is accepted to fit the common hook signature and ignored, so the caller's
        // chain id keeps its value through this kind of check.
        row.checkEndpoint = [](WebService& client, uint64_t*) -> uint16_t {
            return static_cast<T&>(client).CheckEndpoint();
        };
    }
}

webServiceSettingS Entry(const char* url, const char* site, const char* apiKey = "", std::string extra = {})
{
    // Two arguments give an entry with empty key and extra; the EVM explorer rows pass all four,
    // with the decimal chain id as extra.
    return webServiceSettingS{ url, site, apiKey, std::move(extra) };
}

} // namespace

// The registry creates one object per row and stores it under the row's type, so a type listed
// twice would keep only the later object. CurrencyBnb and CurrencyEthereum each serve two types
// through separate objects. An EVM chain of the explorer table needs a row here whose class is or
// derives from CurrencyEthereum, otherwise the registry's chain id lookup gives 0.
std::vector<currencyRowS> BuiltInCurrencyTable()
{
    return {
        { WT_bitCoin, MakeCurrency<CurrencyBitCoin> },
        { WT_ethereum, MakeCurrency<CurrencyEthereum> },
        { WT_ripple, MakeCurrency<CurrencyRipple> },
        { WT_stellar, MakeCurrency<CurrencyStellar> },
        { WT_eos, MakeCurrency<CurrencyEos> },
        { WT_bnb, MakeCurrency<CurrencyBnb> },
        { WT_tron, MakeCurrency<CurrencyTron> },
        { WT_bitCoinCash, MakeCurrency<CurrencyBitCoinCash> },
        { WT_liteCoin, MakeCurrency<CurrencyLiteCoin> },
        { WT_dash, MakeCurrency<CurrencyDash> },
        { WT_dogeCoin, MakeCurrency<CurrencyDogeCoin> },
        { WT_groestlCoin, MakeCurrency<CurrencyGroestlCoin> },
        { WT_velas, MakeCurrency<CurrencyVelas> },
        { WT_cardano, MakeCurrency<CurrencyCardano> },
        { WT_polkadot, MakeCurrency<CurrencyPolkadot> },
        { WT_kusama, MakeCurrency<CurrencyKusama> },
        { WT_polygon, MakeCurrency<CurrencyPolygon> },
        { WT_bsc, MakeCurrency<CurrencyBnbBsc> },
        { WT_huobi, MakeCurrency<CurrencyHuobi> },
        { WT_fantom, MakeCurrency<CurrencyFantom> },
        { WT_cronos, MakeCurrency<CurrencyCronos> },
        { WT_avalanche, MakeCurrency<CurrencyAvalanche> },
        { WT_solana, MakeCurrency<CurrencySolana> },
        { WT_velasNative, MakeCurrency<CurrencVelasNative> },
        { WT_cryptoOrg, MakeCurrency<CurrencyCryptoOrg> },
        { walletTypeE(WTF_ton), MakeCurrency<CurrencyTon> },
        { WT_bnbBep2Custom, MakeCurrency<CurrencyBnb> },
        { WT_cardanoNativeCustom, MakeCurrency<CurrencyCardanoCustom> },
        { WT_solanaSplCustom, MakeCurrency<CurrencySolanaCustom> },
        { WT_ethCustom, MakeCurrency<CurrencyEthereum> },
    };
}

// chainIdOf runs during this call, not later, so the currency rules have to be ready first.
// Entries built without a chain id have no key either.
WebServiceSettingsMap BuiltInExplorerTable(const std::function<int64_t(walletTypeE)>& chainIdOf)
{
    // Turns the number into decimal text: a chain id of 56 becomes "56", and the registry's 0 for
    // rules that are not EVM becomes "0".
    auto chain = [&chainIdOf](walletTypeE type) { return std::to_string(chainIdOf(type)); };
    WebServiceSettingsMap table;
    table[WT_bitCoin] = Entry(KETTARA_EXPLORER_BTC_URL, KETTARA_EXPLORER_BTC_SITE);
    table[WT_liteCoin] = Entry(KETTARA_EXPLORER_LTC_URL, KETTARA_EXPLORER_LTC_SITE);
    table[WT_dogeCoin] = Entry(KETTARA_EXPLORER_DOGE_URL, KETTARA_EXPLORER_DOGE_SITE);
    table[WT_ripple] = Entry(KETTARA_EXPLORER_XRP_URL, KETTARA_EXPLORER_XRP_SITE);
    table[WT_stellar] = Entry(KETTARA_EXPLORER_XLM_URL, KETTARA_EXPLORER_XLM_SITE);
    table[WT_bnb] = Entry(KETTARA_EXPLORER_BNB_URL, KETTARA_EXPLORER_BNB_SITE);
    table[WT_groestlCoin] = Entry(KETTARA_EXPLORER_GRS_URL, KETTARA_EXPLORER_GRS_SITE);
    table[WT_tron] = Entry(KETTARA_EXPLORER_TRX_URL, KETTARA_EXPLORER_TRX_SITE);
    table[WT_ethereum] = Entry(
        KETTARA_EXPLORER_ETH_URL, KETTARA_EXPLORER_ETH_SITE, KETTARA_EXPLORER_KEY_ETH, chain(WT_ethereum));
    table[WT_polygon] = Entry(KETTARA_EXPLORER_POLYGON_URL, KETTARA_EXPLORER_POLYGON_SITE,
        KETTARA_EXPLORER_KEY_POLYGON, chain(WT_polygon));
    table[WT_bsc]
        = Entry(KETTARA_EXPLORER_BSC_URL, KETTARA_EXPLORER_BSC_SITE, KETTARA_EXPLORER_KEY_BSC, chain(WT_bsc));
    table[WT_huobi] = Entry(
        KETTARA_EXPLORER_HECO_URL, KETTARA_EXPLORER_HECO_SITE, KETTARA_EXPLORER_KEY_HECO, chain(WT_huobi));
    table[WT_fantom] = Entry(KETTARA_EXPLORER_FANTOM_URL, KETTARA_EXPLORER_FANTOM_SITE,
        KETTARA_EXPLORER_KEY_FANTOM, chain(WT_fantom));
    table[WT_cronos] = Entry(KETTARA_EXPLORER_CRONOS_URL, KETTARA_EXPLORER_CRONOS_SITE,
        KETTARA_EXPLORER_KEY_CRONOS, chain(WT_cronos));
    // A copy, not a link. It has to follow the WT_cronos assignment, or operator[] would create an
    // empty WT_cronos entry and copy that.
    table[WT_cronosErc721Custom] = table[WT_cronos];
    table[WT_avalanche] = Entry(KETTARA_EXPLORER_AVALANCHE_URL, KETTARA_EXPLORER_AVALANCHE_SITE,
        KETTARA_EXPLORER_KEY_AVALANCHE, chain(WT_avalanche));
    table[WT_solana] = Entry(KETTARA_EXPLORER_SOL_URL, KETTARA_EXPLORER_SOL_SITE);
    table[WT_polkadot] = Entry(KETTARA_EXPLORER_DOT_URL, KETTARA_EXPLORER_DOT_SITE);
    table[WT_kusama] = Entry(KETTARA_EXPLORER_KSM_URL, KETTARA_EXPLORER_KSM_SITE);
    return table;
}

// Node entries carry no key and no chain id. A type that a client row lists but this table lacks
// is skipped by the registry, and the client gets no node entry for it.
WebServiceSettingsMap BuiltInNodeTable()
{
    WebServiceSettingsMap table;
    table[WT_ripple] = Entry(KETTARA_NODE_XRP_URL, KETTARA_NODE_XRP_SITE);
    table[WT_ethereum] = Entry(KETTARA_NODE_ETH_URL, KETTARA_NODE_ETH_SITE);
    table[WT_polygon] = Entry(KETTARA_NODE_POLYGON_URL, KETTARA_NODE_POLYGON_SITE);
    table[WT_bsc] = Entry(KETTARA_NODE_BSC_URL, KETTARA_NODE_BSC_SITE);
    table[WT_huobi] = Entry(KETTARA_NODE_HECO_URL, KETTARA_NODE_HECO_SITE);
    table[WT_fantom] = Entry(KETTARA_NODE_FANTOM_URL, KETTARA_NODE_FANTOM_SITE);
    table[WT_avalanche] = Entry(KETTARA_NODE_AVALANCHE_URL, KETTARA_NODE_AVALANCHE_SITE);
    table[WT_solana] = Entry(KETTARA_NODE_SOL_URL, KETTARA_NODE_SOL_SITE);
    return table;
}

std::vector<clientRowS> BuiltInClientTable()
{
    std::vector<clientRowS> rows;
    // The returned reference to the stored row lets hooks be attached. It is valid only until the
    // next add, because push_back may move the rows to new storage, so finish one row before
    // adding another.
    auto add = [&rows](uint32_t id, std::vector<walletTypeE> explorer, std::vector<walletTypeE> node,
                   auto create) -> clientRowS& {
        clientRowS row;
        row.providerId = id;
        row.explorerTypes = std::move(explorer);
        row.nodeTypes = std::move(node);
        row.create = create;
        rows.push_back(std::move(row));
        return rows.back();
    };
    add(WS_blockCypher, { WT_bitCoin, WT_liteCoin, WT_dogeCoin }, {}, MakeClient<WebServiceBlockCypher>);
    // The inner add runs first, then the helper writes the hook into the stored row.
    // Providers::CheckProviderInfo depends on this hook in the rows WS_rippleApi, WS_EtherScan and
    // WS_SolScan.
    AddEndpointCheck<WebServiceRipple>(add(WS_rippleApi, { WT_ripple }, {}, MakeClient<WebServiceRipple>));
    add(WS_stellarHorizon, { WT_stellar }, {}, MakeClient<WebServiceStellar>);
    add(WS_binanceApi, { WT_bnb }, {}, MakeClient<WebServiceBnb>);
    add(WS_groestlApi, { WT_groestlCoin }, {}, MakeClient<WebServiceGroestl>);
    add(WS_tronGrid, { WT_tron }, {}, MakeClient<WebServiceTron>);
    // WT_cronos and WT_cronosErc721Custom are explorer types only, in step with the node table,
    // which has no entry for them.
    AddEndpointCheck<WebServiceEtherScan>(add(WS_EtherScan,
        { WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_cronos, WT_cronosErc721Custom,
            WT_avalanche },
        { WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_avalanche },
        MakeClient<WebServiceEtherScan>));
    // WT_bsc is listed here and in the WS_EtherScan row, so both clients receive its entries; the
    // default selection picks this one.
    add(kBscTraceProviderId, { WT_bsc }, { WT_bsc }, MakeClient<WebServiceBscTrace>);
    {
        clientRowS& row = add(WS_SolScan, { WT_solana }, { WT_solana }, MakeClient<WebServiceSolScan>);
        AddCurrencyInfo<WebServiceSolScan>(row);
        AddEndpointCheck<WebServiceSolScan>(row);
    }
    add(WS_subscan, { WT_polkadot, WT_kusama }, {}, MakeClient<WebServiceSubScan>);
    {
        // Builds its own settings.
        clientRowS& row = add(WS_halvern, {}, {}, MakeClient<WebServiceHalvern>);
        // With both type lists empty, the registry passes this client two empty maps. It is the
        // one row with an endpoint list hook, and it has no endpoint check.
        AddCurrencyInfo<WebServiceHalvern>(row);
        AddEndpointList<WebServiceHalvern>(row);
    }
    return rows;
}

// The registry takes the pairs in order and drops a pair whose client it does not have: in a build
// without the WS_EtherScan client, WT_polygon would have no selection rather than another client.
// The resulting map is also what SetDefaultWebService returns to. Custom types such as
// WT_ethCustom have rules in the currency table but no pair here.
std::vector<std::pair<walletTypeE, uint32_t>> BuiltInDefaultSelection()
{
    return {
        { WT_bitCoin, WS_halvern },
        { WT_bitCoinCash, WS_halvern },
        { WT_dogeCoin, WS_halvern },
        { WT_dash, WS_halvern },
        { WT_liteCoin, WS_halvern },
        { WT_groestlCoin, WS_halvern },
        { WT_ethereum, WS_halvern },
        { WT_ripple, WS_halvern },
        { WT_stellar, WS_stellarHorizon },
        { WT_eos, WS_halvern },
        { WT_bnb, WS_binanceApi },
        { WT_tron, WS_tronGrid },
        { WT_velas, WS_halvern },
        { WT_cardano, WS_halvern },
        { WT_polkadot, WS_halvern },
        { WT_kusama, WS_halvern },
        { WT_polygon, WS_EtherScan },
        { WT_bsc, kBscTraceProviderId },
        { WT_huobi, WS_EtherScan },
        { WT_fantom, WS_EtherScan },
        { WT_cronos, WS_halvern },
        { WT_avalanche, WS_EtherScan },
        { WT_solana, WS_halvern },
        { WT_velasNative, WS_halvern },
        { WT_cryptoOrg, WS_halvern },
        { walletTypeE(WTF_ton), WS_halvern },
    };
}

} // namespace tamber
