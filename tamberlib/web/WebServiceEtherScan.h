#pragma once
// The client of Ethereum and the other EVM chains: an Etherscan-compatible explorer API (query
// URLs, JSON replies with "status", "message" and "result") and an EVM JSON-RPC node. Every
// operation but the history asks the node when the wallet type has a node URL and the explorer
// otherwise; a failing node is never replaced by the explorer.

#include "web/WebService.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamber {

class WebServiceEtherScan : public WebService {
public:
    // Called once per request with the status word and the parsed reply (valid during the call;
    // empty or partial when the status is not 0x9000).
    using FetchReplyFunction = std::function<void(uint16_t status, const rapidjson::Document& doc)>;

    // The records of one history call, by hash, in the order they were first seen.
    struct HistoryMap {
        std::vector<transactionDataS> records;
        std::unordered_map<std::string, std::size_t> byHash;
        // A record whose hash is known adds its parties to the stored record, and its nonce where
        // the stored one has none; its other fields are dropped.
        void Insert(transactionDataS&& record);
    };

    WebServiceEtherScan(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    uint16_t SpenderBalance(walletTypeE type, const std::vector<std::string>& owners, balanceReply* replies,
        uint32_t count, const std::string& tokenContract, const std::string& spender) override;
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply) override;

    // "?chainid=" + the chain id setting + "&apikey=" + the explorer key, both URL-encoded; the key
    // is masked in the request log.
    std::string ChainQuery(walletTypeE type) const;

    // Sends the request (an empty body: GET) and blocks until the reply has been checked; a
    // refusing explorer is asked up to five times, 500 ms apart; no reply at all is 0x9789. raw,
    // when given, receives the last reply body. Not on the HTTP event-loop thread.
    uint16_t fetchUrlSync(const std::string& url, const std::string& body, const std::string& contentType,
        rapidjson::Document& doc, std::vector<char>* raw) const;
    // Hands the request over and returns at once: false when the HTTP client refused it (reply then
    // never runs), else reply runs exactly once. Refused explorer calls are sent again after
    // 500 ms from a timer, never by sleeping on the event-loop thread.
    bool fetchUrlAsync(const std::string& url, const std::string& body, const std::string& contentType,
        FetchReplyFunction reply) const;

    bool balanceRpc(const std::string& nodeUrl, const std::vector<std::string>& addresses,
        const std::string& contract, FetchReplyFunction reply) const;
    uint16_t nonceRpc(const std::string& nodeUrl, const std::string& address, uint64_t* count) const;
    uint16_t statusRpc(const std::string& nodeUrl, const std::vector<std::string>& hashes, uint8_t* statuses,
        uint32_t count) const;

    uint16_t FetchHistoryList(walletTypeE type, const std::string& explorerUrl, const std::string& address,
        const std::string& contract, bool contractMode, HistoryMap& history) const;
    bool ParseHistoryRecord(
        walletTypeE type, const rapidjson::Value& entry, transactionDataS& record, bool contractMode) const;

    // Readers of the replies, apart from the requests.
    // Stores the "balance" of every {"account", "balance"} object of the list under its account
    // without "0x"; elements whose balance is no number are left out. True when one was stored.
    static bool StoreBalanceList(
        const rapidjson::Value& list, std::unordered_map<std::string, balanceReply>& balances);
    // The explorer's transaction list: parses, filters and merges the entries into history.
    void ReadHistoryList(walletTypeE type, const rapidjson::Value& list, const std::string& contract,
        bool contractMode, HistoryMap& history) const;
    // The node's answers to the receipt and transaction requests of the hashes.
    static uint16_t ReadStatusBatch(const rapidjson::Document& doc, const std::vector<std::string>& hashes,
        uint8_t* statuses, uint32_t count);
    // The answer to a broadcast (status of the fetch, parsed and raw reply); may write the raw reply
    // into the buffer.
    static uint16_t ReadBroadcastReply(uint16_t status, const rapidjson::Document& doc,
        const std::vector<char>& raw, uint8_t* buffer, uint32_t length);

    // Checks a user-supplied node (and explorer) filed under the Ethereum type: chainId holds the
    // expected id and receives the node's when they differ.
    uint16_t CheckProvider(uint64_t* chainId);

    // The pause between refused explorer attempts.
    static constexpr std::chrono::milliseconds kRetryPause{ 500 };
    static constexpr int kRequestTimeoutSecs = 15;

protected:
    // For clients that serve a chain with this client's protocols under their own id and name.
    WebServiceEtherScan(uint32_t providerId, std::string name, LogFunction log,
        RegisterRequestFunction registerRequest, UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);
};

} // namespace tamber
