/*
 * Owns the currency rules and the provider clients, and decides which client serves a wallet type.
 * Construction runs in a fixed order: rules, built-in endpoint tables, clients, default selection.
 * Lookups then go from the wallet type through selection_ to a client, which services_ owns until
 * the registry is destroyed. After construction mapsLock_ guards the currency and selection maps,
 * while settingsChangeLock_ serialises whole changes of settings and networks and is taken first
 * when both are needed. Endpoints can also be tried out through a temporary client that never
 * enters the registry.
 */
#include "web/Providers.h"

#include "codec/WalletTypeCodes.h"
#include "currency/Currency.h"
#include "currency/CurrencyEthereum.h"
#include "web/HttpAsioClientMulti.h"
#include "web/RequestUrl.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>

namespace tamber {

namespace {

constexpr uint32_t kLogInfo = 3;

// The families whose token types use the rules of their chain.
bool SharesChainRules(walletTypeE type)
{
    const uint32_t family = type & WTM_family;
    return family == BT_tron || family == WTF_velas || family == BT_ethereum || family == BT_ethereumCustom;
}

bool IsEvmFamily(uint32_t family)
{
    return family == WTF_velas || family == BT_ethereum || family == BT_ethereumCustom;
}

void StripTrailingSlashes(std::string& url)
{
    // The empty test comes first, since back() on an empty string is undefined; a string of
    // slashes alone ends up empty.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
}

std::string HexCode(uint32_t code)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    bool started = false;
    // Goes from the top four bits down and skips zeros until the first other digit: code 160 gives
    // 0xA0, its last zero kept because started is set. The shift == 0 test makes code 0 print as
    // 0x0.
    for (int shift = 28; shift >= 0; shift -= 4) {
        const uint32_t digit = (code >> shift) & 0xF;
        if (digit || started || shift == 0) {
            text += kDigits[digit];
            started = true;
        }
    }
    return text;
}

} // namespace

Providers::Providers(WebService::LogFunction log, WebService::RegisterRequestFunction registerRequest,
    WebService::UnregisterRequestFunction unregisterRequest, std::vector<clientRowS> clients)
    : log_(std::move(log))
    , registerRequest_(std::move(registerRequest))
    , unregisterRequest_(std::move(unregisterRequest))
    , rows_(std::move(clients))
    , live_(std::make_shared<liveS>())
{
    // The rules come first, because chainIdOf below looks them up through FindCurrency.
    for (currencyRowS& row : BuiltInCurrencyTable())
        currencies_[row.type] = row.create();

    auto chainIdOf = [this](walletTypeE type) -> int64_t {
        auto* evm = dynamic_cast<const CurrencyEthereum*>(FindCurrency(type));
        return evm ? evm->ChainId() : 0;
    };
    auto explorer = std::make_unique<const WebServiceSettingsMap>(BuiltInExplorerTable(chainIdOf));
    auto node = std::make_unique<const WebServiceSettingsMap>(BuiltInNodeTable());
    for (const auto* table : { explorer.get(), node.get() })
        for (const auto& [type, entry] : *table)
            MaskKey(entry.apiKey);
    // The atomics hold bare pointers; ownership moves to tableVersions_ just below, which leaves
    // the map addresses unchanged. BuiltInTable hands out references to these maps, so a version
    // must stay there while such a reference may be in use.
    tables_[kExplorerSide].store(explorer.get());
    tables_[kNodeSide].store(node.get());
    tableVersions_.push_back(std::move(explorer));
    tableVersions_.push_back(std::move(node));

    for (const clientRowS& row : rows_) {
        if (!row.create)
            continue;
        WebServiceSettingsMap explorerEntries, nodeEntries;
        for (walletTypeE type : row.explorerTypes)
            if (auto found = BuiltInTable(kExplorerSide).find(type);
                found != BuiltInTable(kExplorerSide).end())
                explorerEntries[type] = found->second;
        for (walletTypeE type : row.nodeTypes)
            if (auto found = BuiltInTable(kNodeSide).find(type); found != BuiltInTable(kNodeSide).end())
                nodeEntries[type] = found->second;
        // The client receives this while the registry is still being built: rules and endpoint
        // tables are ready, but later clients and the selection are not, so a client constructor
        // cannot rely on those.
        clientArgsS args{ log_, registerRequest_, unregisterRequest_, this, explorerEntries, nodeEntries };
        if (std::unique_ptr<WebService> client = row.create(args))
            services_[row.providerId] = std::move(client);
    }

    for (const auto& [type, providerId] : BuiltInDefaultSelection())
        if (WebService* client = FindServiceById(providerId))
            selection_[type] = client;
    // Snapshot of the starting choice, which SetDefaultWebService reads; SelectWebService changes
    // selection_ only.
    defaultSelection_ = selection_;
    live_->registry = this;
}

Providers::~Providers()
{
    {
        // Waits for whoever holds the lock; a later holder reads null. This has to come before the
        // maps are cleared. Clients go before the rules objects, which therefore still exist while
        // client destructors run.
        std::lock_guard<std::mutex> lock(live_->lock);
        live_->registry = nullptr;
    }
    services_.clear();
    currencies_.clear();
    removedCurrencies_.clear();
}

Currency* Providers::FindCurrency(walletTypeE type) const
{
    // In the families that share chain rules only the WTM_network bits form the key, so a token
    // finds its chain's object; elsewhere the full type is the key.
    const walletTypeE key = SharesChainRules(type) ? walletTypeE(type & WTM_network) : type;
    std::shared_lock<std::shared_mutex> lock(mapsLock_);
    auto found = currencies_.find(key);
    return found == currencies_.end() ? nullptr : found->second.get();
}

WebService* Providers::FindService(walletTypeE type) const
{
    std::shared_lock<std::shared_mutex> lock(mapsLock_);
    auto found = selection_.find(parentType(type));
    return found == selection_.end() ? nullptr : found->second;
}

WebService* Providers::FindServiceById(uint32_t providerId) const
{
    // Takes no lock: among the methods here, only the constructor and the destructor change
    // services_.
    auto found = services_.find(providerId);
    return found == services_.end() ? nullptr : found->second.get();
}

WebService* Providers::BackendService() const
{
    return FindServiceById(WS_halvern);
}

std::vector<walletTypeE> Providers::SupportedWalletTypes() const
{
    std::shared_lock<std::shared_mutex> lock(mapsLock_);
    std::vector<walletTypeE> types;
    for (const auto& [type, currency] : currencies_)
        types.push_back(type);
    return types;
}

std::vector<std::pair<uint32_t, const char*>> Providers::WebServices(walletTypeE type) const
{
    const walletTypeE parent = parentType(type);
    std::vector<std::pair<uint32_t, const char*>> list;
    for (const auto& [providerId, client] : services_)
        if (client->SupportedTypes().count(parent))
            list.emplace_back(providerId, client->Name().c_str());
    return list;
}

uint16_t Providers::SelectWebService(walletTypeE type, uint32_t providerId)
{
    // A client this registry does not have and a client that does not support the parent type give
    // different codes; in both cases the selection stays as it was.
    WebService* client = FindServiceById(providerId);
    if (!client)
        return EC_REFERENCED_DATA_NOT_FOUND;
    const walletTypeE parent = parentType(type);
    if (!client->SupportedTypes().count(parent))
        return EC_WRONG_PARAMETER_VALUE;
    std::unique_lock<std::shared_mutex> lock(mapsLock_);
    selection_[walletTypeE(parent & ~WTM_variantFlag)] = client;
    return EC_NO_ERROR;
}

uint16_t Providers::SetDefaultWebService(walletTypeE type)
{
    std::unique_lock<std::shared_mutex> lock(mapsLock_);
    auto found = defaultSelection_.find(type);
    if (found == defaultSelection_.end())
        return EC_REFERENCED_DATA_NOT_FOUND;
    selection_[type] = found->second;
    return EC_NO_ERROR;
}

uint16_t Providers::SetWebServiceInfo(
    walletTypeE type, int64_t providerId, const webServiceSettingS& explorer, const webServiceSettingS& node)
{
    std::lock_guard<std::recursive_mutex> change(settingsChangeLock_);
    return SetWebServiceInfoLocked(type, providerId, explorer, node);
}

// Needs settingsChangeLock_ held and mapsLock_ not held: FindService and SelectWebService take
// mapsLock_ themselves, and one thread must not lock a std::shared_mutex twice. Both URLs are
// tested before any change, so one unusable URL leaves both sides untouched.
uint16_t Providers::SetWebServiceInfoLocked(
    walletTypeE type, int64_t providerId, const webServiceSettingS& explorer, const webServiceSettingS& node)
{
    // Endpoints are reached over TLS; unencrypted only on this machine.
    if (!IsUsableEndpointUrl(explorer.url) || !IsUsableEndpointUrl(node.url))
        return EC_WRONG_PARAMETER_VALUE;
    WebService* client = nullptr;
    // -1 means the client now selected for type. The range test precedes the cast, since
    // 4294967296 would otherwise wrap to provider 0; that value, like -2, leaves client null and
    // is refused.
    if (providerId == -1)
        client = FindService(type);
    else if (providerId >= 0 && providerId <= int64_t(UINT32_MAX))
        client = FindServiceById(uint32_t(providerId));
    if (!client)
        return EC_WRONG_PARAMETER_VALUE;
    MaskKey(explorer.apiKey);
    MaskKey(node.apiKey);
    auto apply = [&](WebService* target) {
        target->MergeSettings({ { type, explorer } }, kExplorerSide);
        target->MergeSettings({ { type, node } }, kNodeSide);
    };
    apply(client);
    const uint32_t family = type & WTM_family;
    // Some types have a second client that must receive the same settings. For WT_ethereum served
    // by the backend, the entries go to the backend and to the WS_EtherScan client. If the sibling
    // is the client itself, the same entries are merged twice.
    if (family != WTF_velas) {
        WebService* sibling = nullptr;
        if (family == BT_solana)
            sibling = FindServiceById(WS_SolScan);
        else if (family == 0 && (type & WTM_subType) == WT_ripple)
            sibling = FindServiceById(WS_rippleApi);
        else if (type == WT_ethereum)
            // Whoever serves Ethereum, its NFT histories come from the explorer client: the user's
            // explorer is asked instead of the built-in one.
            sibling = FindServiceById(WS_EtherScan);
        if (sibling)
            apply(sibling);
    }
    return providerId == -1 ? uint16_t(EC_NO_ERROR) : SelectWebService(type, uint32_t(providerId));
}

uint16_t Providers::AddProvider(walletTypeE parent, const std::string& ticker, int64_t chainId,
    const std::string& /*providerName*/, const std::string& site, std::string explorerUrl, std::string apiKey,
    std::string nodeUrl, walletTypeE* newType)
{
    if (!newType)
        return EC_WRONG_PARAMETER_VALUE;
    std::lock_guard<std::recursive_mutex> change(settingsChangeLock_);
    // The chain index has five bits: 31 user-added networks at most.
    walletTypeE type = WT_err_walletType;
    {
        std::shared_lock<std::shared_mutex> lock(mapsLock_);
        // Takes the lowest free index, starting at 1 because index 0 is WT_ethCustom itself. With
        // 1 and 3 in use the new network gets 2, so the type of a removed network can be given out
        // again. settingsChangeLock_ keeps a second AddProvider from picking the same index before
        // it is stored.
        for (uint32_t index = 1; index <= WTM_chainIndex / WTM_chainStep; ++index) {
            const walletTypeE candidate = walletTypeE(WT_ethCustom + index * WTM_chainStep);
            if (!currencies_.count(candidate)) {
                type = candidate;
                break;
            }
        }
    }
    StripTrailingSlashes(explorerUrl);
    StripTrailingSlashes(nodeUrl);
    const uint32_t family = parent & WTM_family;
    if (family != WTF_velas && family != BT_ethereum)
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsUsableEndpointUrl(explorerUrl) || !IsUsableEndpointUrl(nodeUrl))
        return EC_WRONG_PARAMETER_VALUE;
    if (type == WT_err_walletType)
        return EC_INSUFFICIENT_MEMORY;
    {
        std::unique_lock<std::shared_mutex> lock(mapsLock_);
        // mapsLock_ is confined to this block, because SetWebServiceInfoLocked below takes it
        // again to select the client.
        currencies_[type] = std::make_unique<CurrencyEthereum>(ticker, chainId, false);
    }
    if (explorerUrl.empty()) {
        // No other chain's explorer and key are lent to the network.
        apiKey.clear();
        Log(kLogInfo, "Network " + HexCode(type) + " added without an explorer");
    }
    SetWebServiceInfoLocked(type, WS_EtherScan,
        webServiceSettingS{ explorerUrl, site, apiKey, std::to_string(chainId) },
        webServiceSettingS{ nodeUrl, site, "", "" });
    *newType = type;
    return EC_NO_ERROR;
}

uint16_t Providers::RemoveProvider(walletTypeE type)
{
    // A built-in type is reset to its default client, while a user-added network leaves
    // currencies_. The type must itself be a key there: a token that FindCurrency would map to its
    // chain gives EC_BAD_CURRENCY unless it has its own entry.
    std::lock_guard<std::recursive_mutex> change(settingsChangeLock_);
    bool builtIn = false;
    WebService* selected = nullptr;
    {
        std::shared_lock<std::shared_mutex> lock(mapsLock_);
        auto currency = currencies_.find(type);
        if (currency == currencies_.end())
            return EC_BAD_CURRENCY;
        builtIn = currency->second->BuiltIn();
        if (auto found = selection_.find(type); found != selection_.end())
            selected = found->second;
    }
    if (selected) {
        // selection_ stores no provider id, so it is recovered by comparing pointers. The shared
        // lock is already released, since the call below needs mapsLock_ exclusively.
        for (const auto& [providerId, client] : services_)
            if (client.get() == selected)
                SetWebServiceInfoLocked(type, providerId, webServiceSettingS{}, webServiceSettingS{});
        std::unique_lock<std::shared_mutex> lock(mapsLock_);
        // Must follow the loop, where SetWebServiceInfoLocked selects the client for this type
        // again.
        selection_.erase(type);
    }
    if (builtIn) {
        SetDefaultWebService(type);
    } else {
        std::unique_lock<std::shared_mutex> lock(mapsLock_);
        auto currency = currencies_.find(type);
        // Kept until the registry goes: a caller may still hold the pointer.
        removedCurrencies_.push_back(std::move(currency->second));
        currencies_.erase(currency);
    }
    return EC_NO_ERROR;
}

uint16_t Providers::CheckProviderInfo(
    uint32_t base, std::string nodeUrl, std::string explorerUrl, std::string apiKey, uint64_t* chainId)
{
    // chainId is input as well as output: it finds a known chain and fills the explorer entry, and
    // the check may then overwrite it.
    if (!chainId)
        return EC_WRONG_PARAMETER_VALUE;
    StripTrailingSlashes(nodeUrl);
    StripTrailingSlashes(explorerUrl);
    if (!IsUsableEndpointUrl(nodeUrl) || !IsUsableEndpointUrl(explorerUrl))
        return EC_WRONG_PARAMETER_VALUE;

    if (nodeUrl.empty() || explorerUrl.empty()) {
        // The endpoints of a known chain with the same chain id fill the gaps.
        walletTypeE match = WT_err_walletType;
        WebService* client = nullptr;
        {
            std::shared_lock<std::shared_mutex> lock(mapsLock_);
            // Takes the first EVM chain with this chain id that also has a selected client. With
            // *chainId 137, a node URL given and no explorer URL, a chain whose ChainId() is 137
            // lends its explorer URL and the node URL stays the caller's.
            for (const auto& [type, currency] : currencies_) {
                auto* evm = dynamic_cast<const CurrencyEthereum*>(currency.get());
                if (!IsEvmFamily(type & WTM_family) || !evm || uint64_t(evm->ChainId()) != *chainId)
                    continue;
                auto selected = selection_.find(parentType(type));
                if (selected == selection_.end())
                    continue;
                match = type;
                client = selected->second;
                break;
            }
        }
        // The backend's row lists no explorer or node types, so the explorer client is asked for
        // the URLs instead.
        if (client && client == BackendService())
            client = FindServiceById(WS_EtherScan);
        if (client) {
            if (nodeUrl.empty())
                nodeUrl = client->Setting(SI_nodeUrl, match, true);
            if (explorerUrl.empty())
                explorerUrl = client->Setting(SI_explorerUrl, match, true);
            if (apiKey.empty())
                apiKey = client->Setting(SI_explorerApiKey, match, true);
        }
    }
    MaskKey(apiKey);

    uint32_t providerId;
    walletTypeE key;
    webServiceSettingS explorer{ explorerUrl, "", apiKey, "" };
    // base is compared as a whole value, not by its family bits. An EVM network is checked under
    // the key WT_ethereum whatever its chain, with the caller's chain id in extra; for Solana and
    // Ripple extra stays empty.
    if (base == BT_ethereum || base == BT_ethereumCustom) {
        providerId = WS_EtherScan;
        key = WT_ethereum;
        explorer.extra = std::to_string(*chainId);
    } else if (base == BT_solana) {
        providerId = WS_SolScan;
        key = WT_solana;
    } else if (base == BT_ripple) {
        providerId = WS_rippleApi;
        key = WT_ripple;
    } else {
        return EC_WRONG_PARAMETER_VALUE;
    }
    const clientRowS* row = Row(providerId);
    if (!row || !row->create || !row->checkEndpoint)
        return EC_WRONG_PARAMETER_VALUE;
    // args refers to these maps, so they are declared before the temporary client and, as locals,
    // destroyed after it.
    const WebServiceSettingsMap explorerEntries{ { key, explorer } };
    const WebServiceSettingsMap nodeEntries{ { key, webServiceSettingS{ nodeUrl, "", "", "" } } };
    // The temporary client has no registry: what the user left empty stays empty, it is not
    // filled from the built-in endpoints.
    clientArgsS args{ log_, registerRequest_, unregisterRequest_, nullptr, explorerEntries, nodeEntries };
    std::unique_ptr<WebService> temporary = row->create(args);
    if (!temporary)
        return EC_WRONG_PARAMETER_VALUE;
    // No registry lock is held during this blocking call, so a slow endpoint does not hold up
    // lookups.
    return row->checkEndpoint(*temporary, chainId);
}

const WebServiceSettingsMap& Providers::BuiltInTable(int side) const
{
    static const WebServiceSettingsMap kNone;
    // Bounds test for the array index below; another side value gets a shared empty map, so
    // callers can search the result without testing it.
    if (side != kExplorerSide && side != kNodeSide)
        return kNone;
    const WebServiceSettingsMap* table = tables_[side].load(std::memory_order_acquire);
    return table ? *table : kNone;
}

const clientRowS* Providers::Row(uint32_t providerId) const
{
    for (const clientRowS& row : rows_)
        if (row.providerId == providerId)
            return &row;
    return nullptr;
}

void Providers::Log(uint32_t level, const std::string& text) const
{
    if (log_)
        log_(level, text);
}

void Providers::MaskKey(const std::string& apiKey)
{
    if (!apiKey.empty())
        HttpAsioClientMulti::Instance()->MaskInLog(apiKey);
}

} // namespace tamber
