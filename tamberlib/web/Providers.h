#pragma once
// The provider registry: owns every rules object and every web-service client of the library
// core and decides which client serves which wallet type. Built once from the built-in provider
// table (web/ProviderTable.h); the library core object derives from it.
//
// Thread safety: every operation may be called from any thread, also while the endpoint refresh
// applies the backend's list on the HTTP event-loop thread. The maps are guarded by one
// reader-writer lock that is never held while a client is called; operations that change settings
// run one at a time. Rules objects and clients stay alive until the registry goes, so a pointer
// handed out stays valid after a custom network is removed (the network's rules are then no longer
// found, but are freed only with the registry).

#include "web/ProviderTable.h"
#include "web/WebService.h"
#include "web/optWebServiceSettingS.h"

#include <tamberlib/WalletTypes.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace tamber {

class Currency;

class Providers {
public:
    // clients: the client table; the built-in one unless a test passes its own.
    Providers(WebService::LogFunction log = {}, WebService::RegisterRequestFunction registerRequest = {},
        WebService::UnregisterRequestFunction unregisterRequest = {},
        std::vector<clientRowS> clients = BuiltInClientTable());
    virtual ~Providers();
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    // The rules of a wallet type (EVM and Tron token types use their chain's rules), or null.
    Currency* FindCurrency(walletTypeE type) const;
    // The client selected for the type's chain, or null.
    WebService* FindService(walletTypeE type) const;
    WebService* FindServiceById(uint32_t providerId) const;
    // The maker's backend client (provider 1); null in a build without it.
    WebService* BackendService() const;
    // The wallet types that have rules, in code order.
    std::vector<walletTypeE> SupportedWalletTypes() const;
    // (provider id, name) of every client that serves the type's chain, in provider-id order. The
    // name pointers stay valid as long as the registry.
    std::vector<std::pair<uint32_t, const char*>> WebServices(walletTypeE type) const;

    // 0x6A88 unknown provider, 0x6AF0 the client does not serve the type, else 0x9000.
    uint16_t SelectWebService(walletTypeE type, uint32_t providerId);
    // Puts the built-in selection of exactly this type back: 0x6A88 when it has none.
    uint16_t SetDefaultWebService(walletTypeE type);
    // The user's endpoints for a type. providerId -1: the selected client, and the selection stays;
    // otherwise that client, which is then selected. Empty URLs and keys take the built-in values.
    uint16_t SetWebServiceInfo(walletTypeE type, int64_t providerId, const webServiceSettingS& explorer,
        const webServiceSettingS& node);
    // A user-added EVM network served by the Etherscan-compatible client; its new type goes to
    // newType. A network given without an explorer URL has no explorer (it is never lent another
    // chain's explorer and key).
    uint16_t AddProvider(walletTypeE parent, const std::string& ticker, int64_t chainId,
        const std::string& providerName, const std::string& site, std::string explorerUrl, std::string apiKey,
        std::string nodeUrl, walletTypeE* newType);
    // Removes a user-added network, or puts a built-in type back to its built-in endpoints and
    // client. 0x9407 for a type without rules.
    uint16_t RemoveProvider(walletTypeE type);
    // Checks endpoints before they are added (blocks): EVM (base types 0x1000000 and 0x1020000),
    // Solana (0x120000) and XRP Ledger (0x40000). chainId: the expected chain id; an EVM check may
    // write the node's.
    uint16_t CheckProviderInfo(uint32_t baseType, std::string nodeUrl, std::string explorerUrl,
        std::string apiKey, uint64_t* chainId);

    // Fee levels: user-added networks from their selected clients, every other type from the
    // backend. reply is called exactly once, with every part's answer merged (possibly before this
    // returns). Answers the status of the last client asked, 0x9000 when none was asked.
    uint16_t MinMaxFees(const std::vector<walletTypeE>& types, WebService::FeesReplyFunction reply);
    // Network parameters: user-added networks (and with evmFromRules every EVM type) from the
    // rules' chain id, with solanaFromNode the Solana family from the Solana client, the rest from
    // the backend (EVM chain ids set from the rules). reply is called exactly once. Answers 0x9000.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply,
        bool solanaFromNode, bool evmFromRules);
    // Asks the backend once for its signed endpoint list and applies it, when it comes, to the
    // built-in tables and to the clients whose settings the user has not changed. Returns at once.
    void CheckChangedEndpoints();

    // The built-in settings of a side (kExplorerSide, kNodeSide): the defaults of
    // WebService::MergeSettings. The returned table is never changed afterwards; the endpoint
    // refresh publishes a changed copy.
    const WebServiceSettingsMap& BuiltInTable(int side) const;

private:
    struct liveS {
        std::mutex lock;
        Providers* registry = nullptr;
    };

    const clientRowS* Row(uint32_t providerId) const;
    uint16_t SetWebServiceInfoLocked(walletTypeE type, int64_t providerId, const webServiceSettingS& explorer,
        const webServiceSettingS& node);
    void ApplyEndpointList(uint16_t status, const EndpointListMap& endpoints);
    void Log(uint32_t level, const std::string& text) const;
    // Keeps an API key out of the HTTP client's log lines.
    static void MaskKey(const std::string& apiKey);

    WebService::LogFunction log_;
    WebService::RegisterRequestFunction registerRequest_;
    WebService::UnregisterRequestFunction unregisterRequest_;
    std::vector<clientRowS> rows_;

    mutable std::shared_mutex mapsLock_; // currencies_, selection_, defaultSelection_
    std::map<walletTypeE, std::unique_ptr<Currency>> currencies_;
    std::map<uint32_t, std::unique_ptr<WebService>> services_; // fixed after construction
    std::map<walletTypeE, WebService*> selection_;
    std::map<walletTypeE, WebService*> defaultSelection_;
    std::list<std::unique_ptr<Currency>> removedCurrencies_;

    // Serialises the operations that change settings (the user's and the endpoint refresh).
    std::recursive_mutex settingsChangeLock_;
    // Every version of the two built-in tables; the last of each side is the current one.
    std::list<std::unique_ptr<const WebServiceSettingsMap>> tableVersions_;
    std::atomic<const WebServiceSettingsMap*> tables_[2] = { nullptr, nullptr };

    // Lets a late endpoint-list reply find out that the registry is gone.
    std::shared_ptr<liveS> live_;
};

} // namespace tamber
