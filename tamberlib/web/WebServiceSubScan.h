#pragma once
// Polkadot and Kusama history, transaction details, statuses and the account nonce from the
// Subscan explorer API. Balances and broadcasts come from other providers.

#include "web/WebService.h"

#include <rapidjson/document.h>

#include <optional>
#include <unordered_map>

namespace tamber {

class WebServiceSubScan : public WebService {
public:
    WebServiceSubScan(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* nonce) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;

    // Fills the record from one transfer object of a reply; false (nothing written) when the object
    // is not a balances transfer in the expected form.
    bool ParseTransfer(walletTypeE type, const rapidjson::Value& transfer, transactionDataS* record) const;

private:
    // The request's reply document: 0x6385, 0x6602 or 0x6A83 (no "code" or "data") on failure;
    // good is set when the explorer's "code" is 0 (otherwise the body has been logged).
    uint16_t Post(walletTypeE type, const std::string& path, const std::string& body,
        rapidjson::Document& document, bool& good) const;

    std::unordered_map<walletTypeE, uint32_t> decimals_;
};

// A decimal text in whole coins in the smallest unit, exactly; fraction digits beyond decimals are
// cut. Nothing for a text that is no plain decimal number or does not fit in 256 bits
// (ReadDecimalAmount).
std::optional<uint256_t> AmountTextToUnits(const std::string& text, uint32_t decimals);

} // namespace tamber
