#pragma once
// Tron from the TronGrid API: balances of TRX, TRC-10 assets and TRC-20 tokens, history, broadcast,
// the latest block's time, transaction statuses and account existence.

#include "web/HttpAsioClientBase.h"
#include "web/WebService.h"

#include <rapidjson/document.h>

#include <optional>

namespace tamber {

class WebServiceTron : public WebService {
public:
    WebServiceTron(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    // Balance and history name their token by the asset id of a TRC-10 asset or the address of a
    // TRC-20 contract; an empty text is TRX.
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* tokenContract, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    // Answers the latest block's time in milliseconds (what a Tron transaction is built on).
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;

    // The header list that carries the API key, empty without one.
    HttpAsioClientBase::HeaderList ApiKeyHeaders(walletTypeE type) const;

    // One history element as a record, or nothing when it is not a transfer of the token.
    std::optional<transactionDataS> ParseHistoryElement(
        walletTypeE type, const rapidjson::Value& element, const std::string& token) const;

private:
    // One blocking request: 0x6385 when the connection was not trusted, 0x6602 for a body that is
    // no JSON (unless tolerant), else 0x9000.
    uint16_t Fetch(walletTypeE type, const std::string& path, const std::string& body,
        rapidjson::Document& document, std::vector<char>* rawBody = nullptr) const;
};

// The balance of one account reply for the token (see Balance), or nothing when the reply holds
// no "data" array.
std::optional<uint256_t> TronAccountBalance(const rapidjson::Value& document, const std::string& token);

} // namespace tamber
