#pragma once
// The client of the GroestlCoin Blockbook API: balances, unspent outputs, history, the details and
// status of transactions, and broadcast. Every address it reports carries its address type, from
// the chain's rules object that the client keeps.

#include "web/WebService.h"
#include "web/WebServiceGroestlReplies.h"

#include <map>
#include <memory>
#include <mutex>

namespace tamber {

class Currency;

class WebServiceGroestl : public WebService {
public:
    WebServiceGroestl(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);
    ~WebServiceGroestl() override;

    // One asynchronous request per address; the contract text is not read.
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    // One request per address (a text may hold several joined with ",").
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // Every page of each address (a text may hold several joined with ","); the cursor is not
    // read; sourceInfo, when given, receives the site text.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* sourceInfo) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    // 1 with confirmations, 2 without, 0 when the service does not know the id.
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    // The buffer receives the transaction id. The service cannot only decode: testOnly answers
    // 0x9789 with a message in the buffer.
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;

private:
    // The base URL and the address types of the wallet type's rules; false when either is missing
    // (the registry routes no type without rules here).
    bool Endpoint(walletTypeE type, std::string& base, AddressTypeFunction& addressType);

    std::mutex rulesLock_; // a rules object reads one address at a time
    std::map<walletTypeE, std::unique_ptr<Currency>> rules_;
};

} // namespace tamber
