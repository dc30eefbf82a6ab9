#pragma once
// What the provider registry builds when the library is loaded: the rules object of every wallet
// type, the built-in explorer and node endpoint tables, the clients with the wallet types whose
// built-in entries each receives, and the provider selected by default for each wallet type.
//
// A client enters the table only when its class is part of the build: a client that is not built
// is absent, and the wallet types it would serve have no selected client.

#include "web/WebService.h"
#include "web/optWebServiceSettingS.h"

#include <tamberlib/WalletTypes.h>
#include <tamberlib/currencyExtraInfoS.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tamber {

class Currency;

using CurrencyInfoMap = std::unordered_map<walletTypeE, currencyExtraInfoS>;
using CurrencyInfoReplyFunction = std::function<void(uint16_t status, const CurrencyInfoMap& records)>;

// What every client constructor takes after its own provider id and name.
struct clientArgsS {
    WebService::LogFunction log;
    WebService::RegisterRequestFunction registerRequest;
    WebService::UnregisterRequestFunction unregisterRequest;
    Providers* core = nullptr;
    const WebServiceSettingsMap& explorerSettings;
    const WebServiceSettingsMap& nodeSettings;
};

// One client of the table. The operations that are no WebService virtuals are reached through the
// optional hooks; a client without a hook does not offer the operation.
struct clientRowS {
    uint32_t providerId = 0;
    std::vector<walletTypeE> explorerTypes; // copies of these explorer-table entries
    std::vector<walletTypeE> nodeTypes; // copies of these node-table entries
    std::function<std::unique_ptr<WebService>(const clientArgsS& args)> create;
    // Network parameters (the backend, and the latest blockhash of the Solana client).
    std::function<uint16_t(
        WebService& client, const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply)>
        currencyInfo;
    // The backend's signed endpoint list.
    std::function<uint16_t(
        WebService& client, const std::string& application, EndpointListReplyFunction reply)>
        endpointList;
    // Blocking check of the endpoints in a temporary client's settings; an EVM check may write
    // the node's chain id.
    std::function<uint16_t(WebService& client, uint64_t* chainId)> checkEndpoint;
};

struct currencyRowS {
    walletTypeE type;
    std::function<std::unique_ptr<Currency>()> create;
};

// In creation order.
std::vector<currencyRowS> BuiltInCurrencyTable();
// chainIdOf gives the chain id of an EVM wallet type's rules.
WebServiceSettingsMap BuiltInExplorerTable(const std::function<int64_t(walletTypeE)>& chainIdOf);
WebServiceSettingsMap BuiltInNodeTable();
// The clients of this build, in creation order (the backend last).
std::vector<clientRowS> BuiltInClientTable();
// (wallet type, provider id) in filling order.
std::vector<std::pair<walletTypeE, uint32_t>> BuiltInDefaultSelection();

} // namespace tamber
