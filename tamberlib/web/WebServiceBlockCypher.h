#pragma once
// The client of the BlockCypher REST API for Bitcoin, Litecoin and Dogecoin: balances, unspent
// outputs, history and broadcast. One object serves all three; only the base URL differs.

#include "web/WebService.h"

namespace tamber {

class WebServiceBlockCypher : public WebService {
public:
    WebServiceBlockCypher(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);

    // One asynchronous request per address; the contract text is not read.
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    // One request for all addresses; confirmed outputs only.
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // Pages through each address by itself (the cursor is not read); sourceInfo, when given,
    // receives the site text.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* sourceInfo) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    // The buffer receives the service's reply text; testOnly has it decoded instead of pushed.
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
};

} // namespace tamber
