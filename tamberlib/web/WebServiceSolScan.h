#pragma once
// The client of a Solana JSON-RPC node: balances, the recent history of SOL and SPL token
// transfers, transaction status, broadcast, account checks, the SPL tokens of owners, message
// fees and the latest blockhash. Endpoints are node settings; token types read their chain's.

#include "web/WebService.h"

#include <tamberlib/currencyExtraInfoS.h>

#include <list>
#include <map>
#include <mutex>
#include <utility>

namespace tamber {

class WebServiceSolScan : public WebService {
public:
    using CurrencyInfoReplyFunction
        = std::function<void(uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>&)>;

    // At most this many history records are kept between calls; the least recently used go first.
    static constexpr std::size_t kSignatureCacheLimit = 4096;

    WebServiceSolScan(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core,
        const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings);
    ~WebServiceSolScan() override;

    // One request per address, in parallel: token-account balances when tokenContract is set (the
    // addresses are then token accounts), else lamports. 0x9000 once handed over; the reply
    // function then runs once with the balances that could be read (at once for an empty list).
    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& tokenContract, BalanceReplyFunction reply) override;
    // The successful SOL payments to the addresses.
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // The transfers among the 20 newest transactions of each address: of the token whose mint is
    // the cursor text, or SOL when it is null or empty. The site text goes to nextCursor.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    // A test-only send is refused (0x9789) and never broadcast.
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;
    // The SPL tokens held by the owners named in filter.address (joined with ",").
    uint16_t TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
        std::vector<tokenSearchResultS>* tokens) override;
    uint16_t FeeForMessage(walletTypeE type, const std::vector<uint8_t>& message, uint64_t* fee) override;

    // The latest blockhash for each type, under its network type; like Balance, the reply
    // function runs once when every request is done. 0x6A80 (reply not called) without types.
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply);
    // Checks the endpoint of WT_solana with a version request.
    uint16_t CheckEndpoint();

private:
    using CacheKey = std::pair<std::string, std::string>; // signature, token mint
    struct CacheEntry {
        CacheKey key;
        transactionDataS record;
    };

    std::string EndpointUrl(walletTypeE type) const;
    bool CachedRecord(const CacheKey& key, transactionDataS& record);
    void CacheRecord(const std::string& contract, const transactionDataS& record);

    std::mutex cacheLock_;
    std::list<CacheEntry> cacheOrder_; // most recently used first
    std::map<CacheKey, std::list<CacheEntry>::iterator> signatureCache_;
};

} // namespace tamber
