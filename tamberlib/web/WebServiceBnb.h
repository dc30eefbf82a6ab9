#pragma once
// The client of the BNB Beacon Chain REST API (version 1): balances, history, broadcast, the
// account sequence, transaction status and the tokens that accounts hold, for BNB and its BEP-2
// tokens (whose contract text is the token symbol).

#include "web/WebService.h"

#include <atomic>
#include <cstdint>

namespace tamber {

class WebServiceBnb : public WebService {
public:
    WebServiceBnb(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    // One asynchronous request per address; the contract text is the symbol ("BNB" when empty).
    // The third word of each entry is the account number.
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    // The received transfers of the history, one record per transaction.
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // The last 90 days of the cursor's asset ("BNB" when null or empty), one request per address;
    // nextCursor receives the site text.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    // Always broadcasts (testOnly is not read); the buffer receives the transaction id, or the
    // service's reply text when it refused the transaction (0x6602).
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    // The sequence number that the account's next transaction must carry.
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;
    // The BEP-2 symbols held by the accounts in filter.address (joined with ",").
    uint16_t TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
        std::vector<tokenSearchResultS>* tokens) override;

    // Reads the server's clock; on failure it becomes unknown.
    void FetchServerTime();
    // The server's clock now, from the last reading and the local time since; -1 when unknown.
    int64_t ServerNowMs() const;

private:
    int64_t LocalNow() const;
    // GET of the account's "/sequence": 0x9000 with the reply's body and HTTP status, else the
    // failure (no endpoint, an untrusted connection).
    uint16_t SequenceReply(
        walletTypeE type, const std::string& address, std::vector<char>& body, int32_t& status);

    std::atomic<int64_t> serverTimeMs_{ -1 };
    std::atomic<int64_t> serverTimeTakenAt_{ 0 };
};

} // namespace tamber
