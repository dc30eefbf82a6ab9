#pragma once
// The client of BNB Smart Chain: the EVM client's node and explorer operations, with the history
// taken from a BSC history provider (JSON-RPC "nr_getTransactionByAddress") unless the user has
// changed the chain's explorer settings. Without a node URL or changed explorer settings the other
// chain operations are not offered.

#include "web/WebServiceEtherScan.h"

#include <mutex>
#include <string>

namespace tamber {

class WebServiceBscTrace : public WebServiceEtherScan {
public:
    WebServiceBscTrace(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    uint16_t SpenderBalance(walletTypeE type, const std::vector<std::string>& owners, balanceReply* replies,
        uint32_t count, const std::string& tokenContract, const std::string& spender) override;
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;

    // A POST to the history provider with the explorer client's reply check and refusal retries.
    uint16_t fetchRpcSync(const std::string& url, const std::string& body, const std::string& contentType,
        rapidjson::Document& doc) const;

    // Appends the records of the provider's batch reply, one per hash (a later transfer of the
    // same hash replaces the earlier one); wanted: the token contract to keep, or empty.
    void ReadHistoryTransfers(walletTypeE type, const rapidjson::Document& doc, const std::string& wanted,
        std::vector<transactionDataS>& records) const;

    // The history provider's JSON-RPC endpoint (built in: the provider host, "/v1/" and its key).
    std::string HistoryEndpoint() const;
    void SetHistoryEndpoint(const std::string& url);

private:
    // True when the chain operations are offered for the type: a node URL, or explorer settings
    // that differ from the built-in ones.
    bool Served(walletTypeE type) const;

    mutable std::mutex endpointLock_;
    std::string historyEndpoint_;
};

} // namespace tamber
