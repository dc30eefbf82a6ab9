/*
 * Lets tests run a tamber::Providers registry without a network. ScriptedClientTable supplies the
 * rows from which the registry creates its clients, and some rows carry hooks that cast a
 * WebService back to ScriptedClient to reach methods outside the base interface. A test gets a
 * client through Client(), sets its script fields, calls the registry and then reads the record
 * fields. Fee and currency requests both end in Answer(), which logs the requested types and
 * replies as scripted. The script fields are read without a lock, so set them before the request
 * is made.
 */
#pragma once
// A registry of stand-in clients: one scripted client per provider id of the built-in client
// table, with the explorer and node entries the table gives each. Every client records what it is
// asked and answers as the test scripts it, at once or later from another thread.

#include "web/Providers.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ktest {

using tamber::CurrencyInfoMap;
using tamber::CurrencyInfoReplyFunction;
using tamber::EndpointListMap;
using tamber::EndpointListReplyFunction;
using tamber::WebService;
using tamber::WebServiceSettingsMap;
using FeesMap = std::unordered_map<walletTypeE, minMaxFeesS>;

// How a scripted client answers one request.
enum class AnswerE {
    now, // calls the reply function before returning 0x9000
    later, // returns 0x9000 and calls the reply function from another thread
    refuse, // returns the refusal status without calling the reply function
    refuseAndCall, // returns the refusal status and still calls the reply function
};

class ScriptedClient : public WebService {
public:
    ScriptedClient(uint32_t id, std::string name, const tamber::clientArgsS& args)
        : WebService(id, std::move(name), args.log, args.registerRequest, args.unregisterRequest, args.core,
            args.explorerSettings, args.nodeSettings)
    {
    }
    // Destroying a joinable std::thread ends the process, so the delayed replies are waited for
    // here. It also means none of them is still running once the client is gone.
    ~ScriptedClient() override
    {
        for (std::thread& thread : threads_)
            thread.join();
    }

    // This request and the next four are refused without touching their output arguments or
    // calling a reply function.
    uint16_t Balance(
        walletTypeE, const std::vector<std::string>&, const std::string&, BalanceReplyFunction) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t UnspentTransactions(
        walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t Transactions(walletTypeE, const std::vector<std::string>&, std::vector<transactionDataS>*,
        const char*, std::string*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint32_t, bool) override { return EC_INS_NOT_SUPPORTED; }

    uint16_t MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply) override
    {
        FeesMap fees;
        // The minimum names the client that answered: Etherscan, provider 9, gives 10, and the
        // backend, provider 1, gives 2. Tests use this to see where a type was sent.
        for (walletTypeE type : types)
            fees[type] = minMaxFeesS{ ProviderId() + 1u, type + 2u, 3 };
        return Answer(feeRequests, types, std::move(reply), fees);
    }

    // Not an override: the registry reaches it through the currencyInfo hook of the client's row.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply)
    {
        CurrencyInfoMap records;
        for (walletTypeE type : types) {
            currencyExtraInfoS record{};
            // Tells the sources apart: the backend, provider 1, gives 1007, while a record made
            // from the currency rules has 0.
            record.headBlockTime = ProviderId() * 1000 + 7;
            record.family.evm.chainId = 424242; // what a backend may say; the registry puts its own
            records[type] = record;
        }
        return Answer(infoRequests, types, std::move(reply), records);
    }

    // The backend's endpoint list: whatever the test's source gives.
    uint16_t EndpointSInfo(const std::string& application, EndpointListReplyFunction reply)
    {
        // Counted before the source is looked at, so a refused request is recorded too.
        ++endpointRequests;
        lastApplication = application;
        // Calling an empty std::function would throw; without a source the request is refused and
        // reply stays uncalled.
        if (!endpointSource)
            return EC_CONDITIONS_NOT_SATISFIED;
        return endpointSource(std::move(reply));
    }

    // The endpoint check of a temporary client: records the settings it was made with.
    uint16_t CheckEndpoint(uint64_t* chainId)
    {
        // The order is node URL, explorer URL, explorer key, explorer extra; tests compare the
        // whole vector. The values are read under WT_ethereum whatever chain is being checked.
        checkedSettings = { Setting(tamber::SI_nodeUrl, WT_ethereum),
            Setting(tamber::SI_explorerUrl, WT_ethereum), Setting(tamber::SI_explorerApiKey, WT_ethereum),
            Setting(tamber::SI_explorerExtra, WT_ethereum) };
        checkedTypes = SupportedTypes();
        checkedHadCore = Core() != nullptr;
        // A claimed chain id of 1 comes back as 56, any other id stays as given, so tests can see
        // both a corrected and a confirmed id. A null pointer is allowed.
        if (chainId && *chainId == 1)
            *chainId = 56; // a node of another chain
        return checkStatus;
    }

    using WebService::ReplaceSupportedTypes;

    // Script.
    AnswerE answer = AnswerE::now;
    uint16_t refusal = EC_INS_NOT_SUPPORTED;
    uint16_t checkStatus = EC_NO_ERROR;
    // Receives the reply function by value and may call it at once, keep it or pass it to another
    // thread. What it returns is the status of the request itself.
    std::function<uint16_t(EndpointListReplyFunction)> endpointSource;

    // Record.
    std::vector<std::vector<walletTypeE>> feeRequests, infoRequests;
    int endpointRequests = 0;
    std::string lastApplication;
    // Static because the checked client is temporary and can't be asked afterwards. The next check
    // overwrites these records, so read them right after the call.
    inline static std::vector<std::string> checkedSettings;
    inline static std::set<walletTypeE> checkedTypes;
    // Starts as true, so finding false shows that a check has really run.
    inline static bool checkedHadCore = true;

private:
    template <class Map, class Reply>
    uint16_t Answer(std::vector<std::vector<walletTypeE>>& log, const std::vector<walletTypeE>& types,
        Reply reply, const Map& values)
    {
        {
            // The inner block releases the lock before the switch. The later case locks the same
            // non-recursive mutex again and would otherwise block itself.
            std::lock_guard<std::mutex> lock(lock_);
            log.push_back(types);
        }
        switch (answer) {
        case AnswerE::now:
            reply(EC_NO_ERROR, values);
            return EC_NO_ERROR;
        case AnswerE::later: {
            std::lock_guard<std::mutex> lock(lock_);
            // Captures copies: values refers to a local map of the calling method, which is gone
            // when the thread wakes up.
            threads_.emplace_back([reply, values] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                reply(EC_NO_ERROR, values);
            });
            return EC_NO_ERROR;
        }
        case AnswerE::refuse:
            return refusal;
        case AnswerE::refuseAndCall:
            // Delivers the full values along with the refusal, so a registry that counts both the
            // call and the returned status would complete twice.
            reply(refusal, values);
            return refusal;
        }
        // Reached only when answer holds none of the four enumerators.
        return refusal;
    }

    std::mutex lock_;
    std::vector<std::thread> threads_;
};

// The backend's own supported types.
inline std::set<walletTypeE> BackendTypes()
{
    // WT_bsc is not in this set, and the selection test expects the backend to be refused for it.
    return { WT_bitCoin, WT_bitCoinCash, WT_liteCoin, WT_dash, WT_dogeCoin, WT_groestlCoin, WT_ethereum,
        WT_ripple, WT_stellar, WT_eos, WT_velas, WT_cardano, WT_polkadot, WT_kusama, WT_cronos, WT_avalanche,
        WT_cryptoOrg, WT_solana, WT_solanaSplCustom, WT_velasNative, WT_ethErc20Custom, WT_ethErc721Custom,
        WT_cardanoNativeCustom, WT_cronosErc20Custom, walletTypeE(0x220C0000), WT_avalancheErc20Custom,
        walletTypeE(0x28121000) };
}

// The client table of the built-in one, every client scripted. skip: provider ids left out.
inline std::vector<tamber::clientRowS> ScriptedClientTable(const std::set<uint32_t>& skip = {})
{
    struct rowS {
        uint32_t id;
        const char* name;
        std::vector<walletTypeE> explorer, node;
    };
    // The row order shows in the results: tests expect WebServices to list Etherscan before
    // BscTrace for BSC, and Block Cypher before Halvern for Bitcoin.
    const std::vector<rowS> rows = {
        { WS_blockCypher, "Block Cypher", { WT_bitCoin, WT_liteCoin, WT_dogeCoin }, {} },
        { WS_rippleApi, "Ripple", { WT_ripple }, {} },
        { WS_stellarHorizon, "Stellar", { WT_stellar }, {} },
        { WS_binanceApi, "Binance", { WT_bnb }, {} },
        { WS_groestlApi, "GroestlCoin", { WT_groestlCoin }, {} },
        { WS_tronGrid, "Trongrid", { WT_tron }, {} },
        { WS_EtherScan, "Etherscan",
            { WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_cronos, WT_cronosErc721Custom,
                WT_avalanche },
            { WT_ethereum, WT_polygon, WT_bsc, WT_huobi, WT_fantom, WT_avalanche } },
        { kBscTraceProviderId, "BscTrace", { WT_bsc }, { WT_bsc } },
        { WS_SolScan, "SolScan", { WT_solana }, { WT_solana } },
        { WS_subscan, "Subscan", { WT_polkadot, WT_kusama }, {} },
        { WS_halvern, "Halvern", {}, {} },
    };
    std::vector<tamber::clientRowS> table;
    for (const rowS& row : rows) {
        if (skip.count(row.id))
            continue;
        tamber::clientRowS entry;
        entry.providerId = row.id;
        entry.explorerTypes = row.explorer;
        entry.nodeTypes = row.node;
        // Captures id and name by value, since rows is a local variable and the function is called
        // after it is gone.
        entry.create = [id = row.id, name = std::string(row.name)](const tamber::clientArgsS& args) {
            auto client = std::make_unique<ScriptedClient>(id, name, args);
            if (id == WS_halvern)
                client->ReplaceSupportedTypes(BackendTypes());
            return std::unique_ptr<WebService>(std::move(client));
        };
        // In the other rows this hook stays empty. The casts in the hooks are valid because create
        // makes nothing but ScriptedClient objects.
        if (row.id == WS_halvern || row.id == WS_SolScan)
            entry.currencyInfo = [](WebService& client, const std::vector<walletTypeE>& types,
                                     CurrencyInfoReplyFunction reply) {
                return static_cast<ScriptedClient&>(client).CurrencyInfo(types, std::move(reply));
            };
        if (row.id == WS_halvern)
            entry.endpointList = [](WebService& client, const std::string& application,
                                     EndpointListReplyFunction reply) {
                return static_cast<ScriptedClient&>(client).EndpointSInfo(application, std::move(reply));
            };
        if (row.id == WS_EtherScan || row.id == WS_SolScan || row.id == WS_rippleApi)
            entry.checkEndpoint = [](WebService& client, uint64_t* chainId) {
                return static_cast<ScriptedClient&>(client).CheckEndpoint(chainId);
            };
        table.push_back(std::move(entry));
    }
    return table;
}

// The id must belong to a row that was built: for one left out with skip, FindServiceById returns
// null and this would dereference it.
inline ScriptedClient& Client(const tamber::Providers& providers, uint32_t id)
{
    return static_cast<ScriptedClient&>(*providers.FindServiceById(id));
}

} // namespace ktest
