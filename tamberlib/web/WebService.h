#pragma once
// The base of every client of a block explorer, a chain node or the maker's backend. One object
// per provider; the registry owns them. The base keeps the endpoint settings of both sides
// (explorer and node), the short-lived history cache and what all clients share.

#include "web/webServiceSettingS.h"

#include <tamberlib/WalletTypes.h>
#include <tamberlib/balanceReply.h>
#include <tamberlib/minMaxFeesS.h>
#include <tamberlib/nftHoldingS.h>
#include <tamberlib/tokenSearchS.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/unspentOutputS.h>

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tamber {

class Providers;

// Copies a broadcast's reply text (the transaction's id, or the service's reason for refusing it)
// over the transaction in the caller's buffer of length bytes, then a NUL; nothing for a null
// buffer or a length of 0. A text longer than length - 1 bytes is cut before the first character
// that does not fit (never inside a UTF-8 sequence) and ends with "…" (U+2026), so that the caller
// tells a cut text from one that fitted exactly; a buffer of 3 bytes or fewer has no room for the
// mark, and there the cut is unmarked. True when the whole text was written.
bool CopyBroadcastReply(uint8_t* buffer, uint64_t length, std::string_view text);

// Setting ids: the low byte selects the field, bit 0x80 the explorer side.
enum SettingIdE : uint32_t {
    SI_nodeUrl = 0,
    SI_nodeApiKey = 1,
    SI_nodeSite = 2,
    SI_nodeExtra = 3,
    SI_explorerUrl = 128,
    SI_explorerApiKey = 129,
    SI_explorerSite = 130,
    SI_explorerExtra = 131,
};

// Sides of the settings: 0 the explorer (REST) side, 1 the node (JSON-RPC) side.
constexpr int kExplorerSide = 0;
constexpr int kNodeSide = 1;

class WebService {
public:
    using LogFunction = std::function<void(uint32_t level, const std::string& text)>;
    // Registers a pending request (handle, id) with the core, and removes it by id.
    using RegisterRequestFunction = std::function<void(void* request, uint64_t id)>;
    using UnregisterRequestFunction = std::function<void(uint64_t id)>;
    using BalanceReplyFunction
        = std::function<void(uint16_t status, const std::unordered_map<std::string, balanceReply>&)>;
    using FeesReplyFunction
        = std::function<void(uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>&)>;

    struct transactionsCacheEntryS {
        uint32_t type = 0;
        std::string cursor;
        std::string addresses;
        int64_t created = 0; // seconds since 1970
        std::vector<transactionDataS> records;
        std::string nextCursor;
    };

    WebService(uint32_t providerId, std::string name, LogFunction log,
        RegisterRequestFunction registerRequest, UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);
    virtual ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // The operations a client overrides. Each answers a status word; 0x6D00 means the client does
    // not offer the operation (no reply function is called, no output changed).
    virtual uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply)
        = 0;
    virtual uint16_t SpenderBalance(walletTypeE type, const std::vector<std::string>& owners,
        balanceReply* replies, uint32_t count, const std::string& tokenContract, const std::string& spender);
    // sourceInfo: optional 128-byte buffer receiving the provider's site text.
    virtual uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo)
        = 0;
    virtual uint16_t RawTransactions(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* out, uint32_t* length);
    virtual uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
        = 0;
    virtual uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo)
        = 0;
    // buffer holds the signed transaction and receives the transaction id text; length is also
    // the room of the buffer. testOnly: have the service decode it, never broadcast.
    virtual uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) = 0;
    virtual uint16_t OutboundTransactionsCount(walletTypeE type, const std::string& address, uint64_t* count);
    virtual uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count);
    virtual uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists);
    virtual uint16_t VerifyAddress(
        walletTypeE type, std::vector<std::string> addresses, uint32_t* results, uint32_t count);
    virtual uint16_t TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
        std::vector<tokenSearchResultS>* tokens);
    virtual uint16_t NftBalance(
        walletTypeE type, const std::vector<std::string>& addresses, std::vector<nftHoldingS>* holdings);
    virtual uint16_t MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply);
    virtual uint16_t FeeForMessage(walletTypeE type, const std::vector<uint8_t>& message, uint64_t* fee);

    // Reads one endpoint setting (SettingIdE). With preferParent the chain's entry wins over a
    // token type's own.
    std::string Setting(uint32_t id, walletTypeE type, bool preferParent = true) const;
    bool HasTypeSettings(walletTypeE type) const;
    void MergeSettings(const WebServiceSettingsMap& settings, int side);
    std::set<walletTypeE> SupportedTypes() const;
    bool IsOverridden(walletTypeE type, int side) const;
    // The history behind the program's history view: answers from a 15-second cache.
    uint16_t CachedTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor);
    // Labels an EVM history record by its call data.
    void DecodeEvmInput(walletTypeE type, transactionDataS& record, const std::string& callData) const;

    const std::string& Name() const { return name_; }
    uint32_t ProviderId() const { return providerId_; }

    // The clock of the history cache (seconds since 1970); tests replace it.
    std::function<int64_t()> clock;

protected:
    void Log(uint32_t level, const std::string& text) const;
    Providers* Core() const { return core_; }
    void ReplaceSupportedTypes(std::set<walletTypeE> types);
    // Copies the explorer site text into a 128-byte source-information buffer (when given).
    void WriteSourceInfo(walletTypeE type, char* sourceInfo) const;
    // Unspent outputs of account chains, made from the history: one per output entry paid to one
    // of the addresses (ReceivedOnly) or one per history record (AllRecords), each with the
    // record's hash, index 0 and the amount of the record's first input.
    enum class HistoryOutputs { ReceivedOnly, AllRecords };
    uint16_t UnspentFromHistory(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, HistoryOutputs which);

    std::string name_;
    std::set<walletTypeE> supportedTypes_;
    LogFunction log_;
    RegisterRequestFunction registerRequest_;
    UnregisterRequestFunction unregisterRequest_;
    Providers* core_;
    uint32_t providerId_;
    std::mutex historyCacheLock_;
    std::list<transactionsCacheEntryS> historyCache_;
    mutable std::recursive_mutex settingsLock_;
    WebServiceSettingsMap explorerSettings_;
    WebServiceSettingsMap nodeSettings_;
    std::set<walletTypeE> explorerOverridden_;
    std::set<walletTypeE> nodeOverridden_;
};

} // namespace tamber
