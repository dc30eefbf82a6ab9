#pragma once
// The client of an XRP Ledger server (rippled) through its JSON-RPC interface: balances, history,
// transaction details and status, broadcast, the account sequence, account checks, and unspent
// outputs made from the received payments. Endpoints are node settings of WT_ripple.

#include "web/WebService.h"

namespace tamber {

class WebServiceRipple : public WebService {
public:
    WebServiceRipple(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);
    ~WebServiceRipple() override;

    // One account-information request per address, in parallel. 0x9000 once they are handed over;
    // the reply function then runs once with the addresses whose balance could be read (at once,
    // with an empty map, for an empty list).
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    // The successful payments to the addresses, with the amounts they delivered.
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // The newest 1000 payments of each address; the cursor is not read, the site text goes to
    // nextCursor when given.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    // A test-only send is refused (0x9789) and never broadcast.
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    // The account's next sequence number.
    uint16_t OutboundTransactionsCount(
        walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;

    // Checks the endpoint of WT_ripple with a current-ledger request.
    uint16_t CheckEndpoint();

private:
    std::string EndpointUrl(walletTypeE type) const;
};

} // namespace tamber
