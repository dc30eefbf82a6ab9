#include "web/WebService.h"

#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "currency/CurrencyEthereum.h"
#include "currency/EvmEncoding.h"
#include "web/HttpAsioClientMulti.h"

#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/StatusWords.h>

#include "web/Providers.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <map>

namespace tamber {

namespace {

constexpr int64_t kHistoryCacheSeconds = 15;

int64_t SystemSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const WebServiceSettingsMap& BuiltIn(Providers* core, int side)
{
    static const WebServiceSettingsMap empty;
    if (core)
        return core->BuiltInTable(side);
    return empty;
}

// The field a setting id names, or null for an unknown id.
const std::string* SettingField(const webServiceSettingS& setting, uint32_t id)
{
    switch (id & 0x7F) {
    case 0:
        return &setting.url;
    case 1:
        return &setting.apiKey;
    case 2:
        return &setting.site;
    case 3:
        return &setting.extra;
    default:
        return nullptr;
    }
}

bool UsesCursorKey(walletTypeE type)
{
    uint32_t base = baseType(type);
    return base == BT_ethereum || base == BT_ethereumCustom;
}

// Parameter n (0-based) of call data after the selector as a 256-bit number; 0 when the data
// is too short.
uint256_t Parameter(const std::vector<uint8_t>& data, size_t n)
{
    size_t at = 4 + 32 * n;
    if (at >= data.size())
        return uint256_t(0);
    return BytesToUint256(data.data() + at, 32, data.data() + data.size());
}

// Characters [from, from + 40) of the hex text, or empty when the text is shorter.
std::string AddressAt(const std::string& hex, size_t from)
{
    if (hex.size() < from + 40)
        return {};
    return hex.substr(from, 40);
}

} // namespace

bool CopyBroadcastReply(uint8_t* buffer, uint64_t length, std::string_view text)
{
    if (!buffer || length == 0)
        return false;
    const uint64_t room = length - 1; // the NUL's byte
    if (text.size() <= room) {
        if (!text.empty())
            std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = 0;
        return true;
    }
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    const bool marked = room >= kEllipsis.size();
    size_t kept = size_t(marked ? room - kEllipsis.size() : room);
    // Back to the start of the character the cut falls in: a UTF-8 sequence has at most three
    // continuation bytes (10xxxxxx) after its first.
    for (int step = 0; step < 3 && kept > 0 && (uint8_t(text[kept]) & 0xC0) == 0x80; ++step)
        --kept;
    if (kept)
        std::memcpy(buffer, text.data(), kept);
    if (marked) {
        std::memcpy(buffer + kept, kEllipsis.data(), kEllipsis.size());
        kept += kEllipsis.size();
    }
    buffer[kept] = 0;
    return false;
}

WebService::WebService(uint32_t providerId, std::string name, LogFunction log,
    RegisterRequestFunction registerRequest, UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : clock(SystemSeconds)
    , name_(std::move(name))
    , log_(std::move(log))
    , registerRequest_(std::move(registerRequest))
    , unregisterRequest_(std::move(unregisterRequest))
    , core_(core)
    , providerId_(providerId)
{
    MergeSettings(explorerSettings, kExplorerSide);
    MergeSettings(nodeSettings, kNodeSide);
}

WebService::~WebService() = default;

void WebService::Log(uint32_t level, const std::string& text) const
{
    if (log_)
        log_(level, text);
}

uint16_t WebService::SpenderBalance(walletTypeE, const std::vector<std::string>&, balanceReply*, uint32_t,
    const std::string&, const std::string&)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::RawTransactions(walletTypeE, const std::vector<std::string>&, uint8_t*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::OutboundTransactionsCount(walletTypeE, const std::string&, uint64_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::TransactionStatus(
    walletTypeE, const std::vector<std::string>&, uint8_t* statuses, uint32_t count)
{
    if (statuses)
        std::memset(statuses, TXS_inBlockchain, count);
    return EC_NO_ERROR;
}

uint16_t WebService::AddressExists(walletTypeE, const std::string&, bool*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::VerifyAddress(
    walletTypeE, std::vector<std::string> addresses, uint32_t* results, uint32_t count)
{
    if (results && count) {
        size_t n = std::min<size_t>(count, addresses.size());
        for (size_t i = 0; i < n; ++i)
            results[i] = AV_errAddressVerified;
    }
    return EC_NO_ERROR;
}

uint16_t WebService::TokenSearch(
    const std::string&, const tokenSearchFilterS&, std::vector<tokenSearchResultS>*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::MinMaxFees(const std::vector<walletTypeE>&, FeesReplyFunction)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebService::FeeForMessage(walletTypeE, const std::vector<uint8_t>&, uint64_t*)
{
    return EC_BAD_CURRENCY;
}

std::string WebService::Setting(uint32_t id, walletTypeE type, bool preferParent) const
{
    std::lock_guard lock(settingsLock_);
    const WebServiceSettingsMap& map = (id & 0x80) ? explorerSettings_ : nodeSettings_;
    walletTypeE parent = parentType(type);
    const webServiceSettingS* entry = nullptr;
    auto parentEntry = map.find(parent);
    if (preferParent && parentEntry != map.end()) {
        entry = &parentEntry->second;
    } else if (auto exact = map.find(type); exact != map.end()) {
        entry = &exact->second;
    } else if (parentEntry != map.end()) {
        entry = &parentEntry->second;
    }
    if (!entry)
        return {};
    const std::string* field = SettingField(*entry, id);
    return field ? *field : std::string();
}

bool WebService::HasTypeSettings(walletTypeE type) const
{
    std::lock_guard lock(settingsLock_);
    return nodeSettings_.count(type) || explorerSettings_.count(type);
}

void WebService::MergeSettings(const WebServiceSettingsMap& settings, int side)
{
    std::lock_guard lock(settingsLock_);
    const WebServiceSettingsMap& table = BuiltIn(core_, side);
    WebServiceSettingsMap& map = side == kExplorerSide ? explorerSettings_ : nodeSettings_;
    std::set<walletTypeE>& overridden = side == kExplorerSide ? explorerOverridden_ : nodeOverridden_;
    for (const auto& [type, given] : settings) {
        auto builtIn = table.find(type);
        webServiceSettingS defaults = builtIn != table.end() ? builtIn->second : webServiceSettingS{};
        webServiceSettingS entry = given;
        if (entry.url.empty()) {
            if (builtIn == table.end()) {
                map.erase(type);
                continue;
            }
            entry.url = defaults.url;
        }
        if (entry.apiKey.empty() && builtIn != table.end())
            entry.apiKey = defaults.apiKey;
        map[type] = entry;
        supportedTypes_.insert(type);
        if (entry == defaults)
            overridden.erase(type);
        else
            overridden.insert(type);
    }
}

std::set<walletTypeE> WebService::SupportedTypes() const
{
    std::lock_guard lock(settingsLock_);
    return supportedTypes_;
}

void WebService::ReplaceSupportedTypes(std::set<walletTypeE> types)
{
    std::lock_guard lock(settingsLock_);
    supportedTypes_ = std::move(types);
}

void WebService::WriteSourceInfo(walletTypeE type, char* sourceInfo) const
{
    if (!sourceInfo)
        return;
    std::string site = Setting(SI_explorerSite, type);
    size_t n = std::min<size_t>(site.size(), 127);
    std::memcpy(sourceInfo, site.data(), n);
    sourceInfo[n] = 0;
}

uint16_t WebService::UnspentFromHistory(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, HistoryOutputs which)
{
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<transactionDataS> records;
    uint16_t status = Transactions(type, addresses, &records, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    for (const auto& record : records) {
        unspentOutputS output;
        output.txHash = record.hash;
        output.amount = record.inputs.empty() ? uint256_t(0) : record.inputs[0].amount;
        if (which == HistoryOutputs::AllRecords) {
            outputs->push_back(output);
            continue;
        }
        for (const auto& out : record.outputs) {
            if (std::find(addresses.begin(), addresses.end(), out.address) != addresses.end())
                outputs->push_back(output);
        }
    }
    return EC_NO_ERROR;
}

bool WebService::IsOverridden(walletTypeE type, int side) const
{
    std::lock_guard lock(settingsLock_);
    const std::set<walletTypeE>& overridden = side == kExplorerSide ? explorerOverridden_ : nodeOverridden_;
    return overridden.count(type) != 0;
}

uint16_t WebService::CachedTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    std::string joined;
    for (const auto& address : addresses) {
        if (address.empty())
            continue;
        if (!joined.empty())
            joined += ',';
        joined += address;
    }
    std::string cursorKey = (cursor && UsesCursorKey(type)) ? std::string(cursor) : std::string();

    bool hit = false;
    {
        std::lock_guard lock(historyCacheLock_);
        int64_t now = clock();
        for (auto it = historyCache_.begin(); it != historyCache_.end();) {
            if (now - it->created > kHistoryCacheSeconds) {
                it = historyCache_.erase(it);
                continue;
            }
            if (it->type == type && it->addresses == joined && it->cursor == cursorKey) {
                if (records)
                    *records = it->records;
                if (nextCursor)
                    *nextCursor = it->nextCursor;
                hit = true;
            }
            ++it;
        }
    }
    if (hit)
        return EC_NO_ERROR;

    uint16_t status;
    {
        // Histories are the long replies of the chain services.
        HttpAsioClientMulti::BodyLimitScope limit(HttpAsioClientMulti::kMaxLargeBodyBytes);
        status = Transactions(type, addresses, records, cursor, nextCursor);
    }
    if (status == EC_NO_ERROR) {
        transactionsCacheEntryS entry;
        entry.type = type;
        entry.cursor = cursorKey;
        entry.addresses = joined;
        entry.created = clock();
        if (records)
            entry.records = *records;
        if (nextCursor)
            entry.nextCursor = *nextCursor;
        std::lock_guard lock(historyCacheLock_);
        historyCache_.push_back(std::move(entry));
    }
    return status;
}

uint16_t WebService::NftBalance(
    walletTypeE type, const std::vector<std::string>& addresses, std::vector<nftHoldingS>* holdings)
{
    uint32_t family = type & 0x1FE0000u;
    bool evmFamily = family == 0xC0000u || family == 0x1000000u || family == 0x1020000u;
    if (!evmFamily || (type & WTM_kind) != 0xA000000u)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<transactionDataS> records;
    uint16_t status = CachedTransactions(type, addresses, &records, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    std::stable_sort(
        records.begin(), records.end(), [](const transactionDataS& a, const transactionDataS& b) {
            return a.confirmations > b.confirmations;
        });

    // Explorers write addresses in lower case and the caller asks in its own: an address is a
    // requested one whatever the case of its letters, and is reported as it was asked for.
    auto requested = [&](const std::string& address) -> const std::string* {
        const auto same = [&address](const std::string& asked) {
            return asked.size() == address.size()
                && std::equal(asked.begin(), asked.end(), address.begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a))
                           == std::tolower(static_cast<unsigned char>(b));
                   });
        };
        const auto found = std::find_if(addresses.begin(), addresses.end(), same);
        return found == addresses.end() ? nullptr : &*found;
    };
    using Holding = std::pair<std::vector<uint8_t>, uint256_t>;
    // Holders in the order they first received something.
    std::vector<std::pair<std::string, std::vector<Holding>>> holders;
    auto holder = [&](const std::string& address)
        -> std::vector<std::pair<std::string, std::vector<Holding>>>::iterator {
        return std::find_if(
            holders.begin(), holders.end(), [&](const auto& h) { return h.first == address; });
    };

    for (const auto& record : records) {
        if (record.status != TXS_inBlockchain)
            continue;
        size_t n = std::min(record.inputs.size(), record.outputs.size());
        for (size_t i = 0; i < n; ++i) {
            const transactionIoS& in = record.inputs[i];
            const transactionIoS& out = record.outputs[i];
            std::vector<uint8_t> contract = HexDecode(in.detail);
            if (contract.size() != 20)
                continue;
            Holding item{ contract, in.amount };
            if (const std::string* from = requested(in.address)) {
                auto h = holder(*from);
                if (h != holders.end()) {
                    auto found = std::find(h->second.begin(), h->second.end(), item);
                    if (found != h->second.end())
                        h->second.erase(found);
                    if (h->second.empty())
                        holders.erase(h);
                }
            }
            if (const std::string* to = requested(out.address)) {
                auto h = holder(*to);
                if (h == holders.end()) {
                    holders.emplace_back(*to, std::vector<Holding>{});
                    h = holders.end() - 1;
                }
                h->second.push_back(item);
            }
        }
    }

    if (holdings) {
        for (const auto& [address, items] : holders) {
            for (const auto& [contract, tokenId] : items) {
                nftHoldingS holding;
                std::strncpy(holding.owner, address.c_str(), sizeof(holding.owner) - 1);
                std::memcpy(holding.contract, contract.data(), 20);
                std::vector<uint8_t> id = HexDecode(tokenId.str(16, 64));
                if (id.size() == 32)
                    std::memcpy(holding.tokenId, id.data(), 32);
                holdings->push_back(holding);
            }
        }
    }
    return EC_NO_ERROR;
}

void WebService::DecodeEvmInput(walletTypeE type, transactionDataS& record, const std::string& callData) const
{
    if (record.inputs.empty() || record.outputs.empty())
        return;
    std::string hex = callData;
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X'))
        hex.erase(0, 2);
    if (hex.size() % 2)
        hex.clear();
    std::vector<uint8_t> data = HexDecode(hex);
    if (data.size() < 4)
        return;
    uint32_t selector = uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
    transactionIoS& in = record.inputs[0];
    transactionIoS& out = record.outputs[0];

    switch (selector) {
    case 0xa9059cbb: // transfer(address,uint256)
    case 0x095ea7b3: // approve(address,uint256)
        out.detail = selector == 0xa9059cbb ? "TRANSFER" : "APPROVE";
        in.amount = out.amount;
        out.address = AddressAt(hex, 32);
        out.amount = Parameter(data, 1);
        break;
    case 0x23b872dd: // transferFrom(address,address,uint256)
    case 0x42842e0e: // safeTransferFrom(address,address,uint256)
        out.detail = selector == 0x23b872dd ? "TRANSFERFROM" : "SAFETRANSFERFROM";
        in.amount = out.amount;
        in.address = AddressAt(hex, 32);
        out.address = AddressAt(hex, 96);
        out.amount = Parameter(data, 2);
        break;
    case 0xaa7415f5: { // cross-chain transferOut(contract, recipient, amount, ...)
        out.detail = "TRANSFEROUT";
        in.amount = out.amount;
        in.note = AddressAt(hex, 32);
        out.address = AddressAt(hex, 96);
        out.amount = Parameter(data, 2);
        if (baseType(type) != BT_tron && core_) {
            if (auto* rules = dynamic_cast<const CurrencyEthereum*>(core_->FindCurrency(type)))
                out.address = rules->CrossChainAddressFromHex(out.address);
        }
        break;
    }
    default:
        out.detail = "UNKNOWN";
        in.note = hex;
        break;
    }
}

} // namespace tamber
