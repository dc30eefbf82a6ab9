#pragma once
// Stellar from a Horizon server: balances, payment history, transaction status, submission, the
// next sequence number and account existence.

#include "web/WebService.h"

#include <rapidjson/document.h>

#include <optional>

namespace tamber {

class WebServiceStellar : public WebService {
public:
    WebServiceStellar(LogFunction log, RegisterRequestFunction registerRequest,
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
        walletTypeE type, const std::string& address, uint64_t* sequence) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;
};

// The stroops of the native entry of an account document's "balances" (0 without one), or nothing
// when there is no "balances" array.
std::optional<uint64_t> HorizonNativeBalance(const rapidjson::Value& account);

// One record of a payments-page element (memo: that of its transaction), or nothing when the
// element is not a native payment or account creation in the expected form.
std::optional<transactionDataS> HorizonPaymentRecord(
    const rapidjson::Value& element, const std::string& memo);

// Lumens as Horizon writes them ("12.3456789") in stroops, read exactly; 0 for a text that is no
// plain decimal number.
uint64_t StellarStroops(const std::string& lumens);

// A time text "YYYY-MM-DDTHH:MM:SS..." (UTC or with a zone offset, as UtcCalendarSeconds reads it)
// in seconds since 1970, whatever the local time zone; 0 when the text does not start with that
// form or lies before 1970.
uint64_t UtcTimeSeconds(const std::string& text);

} // namespace tamber
