// The registry's requests that several clients answer together: fee levels, network parameters
// and the start-up refresh of the built-in endpoints.

#include "web/Providers.h"

#include "codec/WalletTypeCodes.h"
#include "currency/CurrencyEthereum.h"
#include "web/ReplyCollector.h"
#include "web/RequestUrl.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>
#include <unordered_set>

namespace tamber {

namespace {

using FeesMap = std::unordered_map<walletTypeE, minMaxFeesS>;

// The set remembers what was taken and the vector keeps first-seen order, so the list goes out
// without duplicates and in the caller's order.
void AddOnce(std::vector<walletTypeE>& list, std::unordered_set<uint32_t>& seen, walletTypeE type)
{
    if (seen.insert(type).second)
        list.push_back(type);
}

} // namespace

// Splits the types into user-added networks and everything else, then asks each network's selected
// client on its own and the backend once for the whole remainder. Both kinds of answer merge in
// one collector.
uint16_t Providers::MinMaxFees(const std::vector<walletTypeE>& types, WebService::FeesReplyFunction reply)
{
    std::vector<walletTypeE> custom, backend;
    std::unordered_set<uint32_t> seenCustom, seenBackend;
    for (walletTypeE type : types) {
        // Tokens are reduced to their chain before sorting, so two tokens of one chain lead to a
        // single entry, keyed by the chain's type and not by the token's.
        const walletTypeE chain = parentType(type);
        if ((chain & WTM_family) == BT_ethereumCustom)
            AddOnce(custom, seenCustom, chain);
        else
            AddOnce(backend, seenBackend, chain);
    }

    // The collector answers the request once, whatever its parts do, with the status of the last
    // part that failed: the request itself is accepted, so a refused part is not refused twice.
    auto collector = ReplyCollector<FeesMap>::Create(std::move(reply));
    for (walletTypeE type : custom) {
        WebService* client = FindService(type);
        if (!client)
            continue; // a network without a selected client is left out
        // The raw client pointer may be captured because the registry frees its clients only when
        // it goes itself.
        collector->Dispatch([client, type](WebService::FeesReplyFunction part) {
            return client->MinMaxFees({ type }, std::move(part));
        });
    }
    if (!backend.empty()) {
        if (WebService* client = BackendService()) {
            collector->Dispatch([client, &backend](WebService::FeesReplyFunction part) {
                return client->MinMaxFees(backend, std::move(part));
            });
        } else {
            // The missing backend is recorded as a failed part, while answers of the custom
            // networks can still be merged.
            collector->Fail(EC_REFERENCED_DATA_NOT_FOUND);
        }
    }
    // Comes after the last part has been handed over. With an empty type list it is the only call
    // the collector gets.
    collector->Finish();
    return EC_NO_ERROR;
}

// Sorts each type into one of three groups: answered here from the rules, asked of the Solana
// client, or asked of the backend. The rules' records are ready at once, so they seed the
// collector, and the replies of the clients are merged with them.
uint16_t Providers::CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply,
    bool solanaFromNode, bool evmFromRules)
{
    CurrencyInfoMap fromRules;
    std::vector<walletTypeE> solana, backend;
    for (walletTypeE type : types) {
        const uint32_t base = baseType(type);
        if ((type & WTM_family) == BT_ethereumCustom || (evmFromRules && base == BT_ethereum)) {
            // A type without EVM rules gets no record at all; it is not passed on to the backend
            // instead.
            if (auto* evm = dynamic_cast<const CurrencyEthereum*>(FindCurrency(type))) {
                currencyExtraInfoS record{};
                record.family.evm.chainId = uint64_t(evm->ChainId());
                fromRules[type] = record;
            }
        } else if (base == BT_solana && solanaFromNode) {
            solana.push_back(type);
        } else {
            backend.push_back(type);
        }
    }

    auto collector = ReplyCollector<CurrencyInfoMap>::Create(std::move(reply), std::move(fromRules));
    auto dispatch = [&](uint32_t providerId, const std::vector<walletTypeE>& list,
                        std::function<CurrencyInfoReplyFunction(CurrencyInfoReplyFunction)> wrap) {
        // The row supplies the function that knows how to ask this kind of client, the registry
        // supplies the client itself. Without either one the part counts as failed and the other
        // parts go on.
        const clientRowS* row = Row(providerId);
        WebService* client = FindServiceById(providerId);
        if (!row || !row->currencyInfo || !client) {
            collector->Fail(EC_REFERENCED_DATA_NOT_FOUND);
            return;
        }
        collector->Dispatch([&](CurrencyInfoReplyFunction part) {
            // An empty wrap hands the collector's callback on unchanged; otherwise the client
            // calls the wrapper, which adjusts the records first.
            return row->currencyInfo(*client, list, wrap ? wrap(std::move(part)) : std::move(part));
        });
    };
    if (!solana.empty())
        dispatch(WS_SolScan, solana, nullptr);
    if (!backend.empty()) {
        // The backend's records of EVM chains carry the chain id of the library's rules. The ids
        // are taken now: the reply comes on the HTTP thread.
        auto chainIds = std::make_shared<std::unordered_map<uint32_t, uint64_t>>();
        for (walletTypeE type : SupportedWalletTypes()) {
            const uint32_t family = type & WTM_family;
            if (family != WTF_velas && family != BT_ethereum)
                continue;
            if (auto* evm = dynamic_cast<const CurrencyEthereum*>(FindCurrency(type)))
                (*chainIds)[type] = uint64_t(evm->ChainId());
        }
        dispatch(
            WS_halvern, backend, [chainIds](CurrencyInfoReplyFunction part) -> CurrencyInfoReplyFunction {
                return [chainIds, part = std::move(part)](uint16_t status, const CurrencyInfoMap& records) {
                    // The records arrive as a const reference, so the chain ids are written into a
                    // copy that is then passed on with the status unchanged.
                    CurrencyInfoMap copy = records;
                    for (auto& [type, record] : copy) {
                        const uint32_t family = type & WTM_family;
                        if (family != WTF_velas && family != BT_ethereum)
                            continue;
                        // A chain that has no rules here keeps the chain id the backend sent.
                        if (auto found = chainIds->find(type & WTM_network); found != chainIds->end())
                            record.family.evm.chainId = found->second;
                    }
                    part(status, copy);
                };
            });
    }
    collector->Finish();
    return EC_NO_ERROR;
}

// Sends the request and leaves the rest to the reply callback, which hands the list to
// ApplyEndpointList if the registry still exists.
void Providers::CheckChangedEndpoints()
{
    const clientRowS* row = Row(WS_halvern);
    WebService* backend = BackendService();
    if (!row || !row->endpointList || !backend) {
        Log(2, "No backend client: the built-in endpoints stay as they are");
        return;
    }
    // The callback holds its own reference to the shared state and does not capture this, so a
    // reply that arrives after the registry's end still finds a valid lock and a null registry
    // pointer.
    std::shared_ptr<liveS> live = live_;
    row->endpointList(*backend, std::string(), [live](uint16_t status, const EndpointListMap& endpoints) {
        // Held during the whole update, so code that clears the pointer under this lock has to
        // wait until the update is done.
        std::lock_guard<std::mutex> lock(live->lock);
        if (live->registry)
            live->registry->ApplyEndpointList(status, endpoints);
    });
}

// Works on copies of both built-in tables, publishes them if any record was taken, and then passes
// the new values to the selected clients. A failed reply changes nothing.
void Providers::ApplyEndpointList(uint16_t status, const EndpointListMap& endpoints)
{
    if (status != EC_NO_ERROR)
        return;
    std::lock_guard<std::recursive_mutex> change(settingsChangeLock_);
    // Published tables are never edited in place, since callers of BuiltInTable may still be
    // reading them.
    WebServiceSettingsMap tables[2] = { BuiltInTable(kExplorerSide), BuiltInTable(kNodeSide) };
    std::vector<std::pair<walletTypeE, int>> changed;
    for (const auto& [type, sides] : endpoints) {
        const optWebServiceSettingS* records[2] = { &sides.first, &sides.second };
        for (int side : { kExplorerSide, kNodeSide }) {
            auto entry = tables[side].find(type);
            if (entry == tables[side].end())
                continue; // only built-in endpoints are refreshed
            const optWebServiceSettingS& record = *records[side];
            // An unusable URL drops the whole record of this side, name and key included, so a new
            // key is never paired with the old URL. The type's other side is still considered.
            if (record.url && !IsUsableEndpointUrl(*record.url)) {
                Log(2,
                    "Endpoint of wallet type " + std::to_string(uint32_t(type))
                        + " not taken: it is not reached over TLS");
                continue;
            }
            // A field absent from the record keeps its built-in value.
            if (record.url)
                entry->second.url = *record.url;
            if (record.providerName)
                entry->second.site = *record.providerName;
            if (record.apiKey) {
                entry->second.apiKey = *record.apiKey;
                MaskKey(*record.apiKey);
            }
            changed.emplace_back(type, side);
        }
    }
    if (changed.empty())
        return;
    // Publish the changed tables before the clients compare against them.
    for (int side : { kExplorerSide, kNodeSide }) {
        auto table = std::make_unique<const WebServiceSettingsMap>(std::move(tables[side]));
        // Release order makes the filled map visible to a reader that loads the pointer with
        // acquire order.
        tables_[side].store(table.get(), std::memory_order_release);
        // Moving the unique_ptr leaves the map at the same address, so the pointer just stored
        // stays valid. Older versions remain in the list for readers that still hold them.
        tableVersions_.push_back(std::move(table));
    }
    // A type with both sides refreshed appears twice here, so an override on its explorer side
    // does not keep the node side from being updated.
    for (const auto& [type, side] : changed) {
        WebService* client = FindService(type);
        if (!client || client->IsOverridden(type, side))
            continue; // the user's own settings stay
        client->MergeSettings({ { type, BuiltInTable(side).at(type) } }, side);
    }
}

} // namespace tamber
