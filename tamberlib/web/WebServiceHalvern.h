#pragma once
// The client of the maker's backend (provider 1, "Halvern"). It answers the chain operations of
// the wallet types it supports (handing some to the explorer clients) and the backend's own
// operations: rates, fees, exchange, tokens, staking, names, signed lists and debug logs.
//
// The frame (this header's first block, WebServiceHalvern.cpp) holds what every operation shares:
// the URLs, the request body, the reply envelope and the mapping of backend failures. The
// operations live in files of their own, one block each below.

#include "web/ProviderTable.h"
#include "web/WebService.h"
#include "web/optWebServiceSettingS.h"

#include <tamberlib/bannersInfoS.h>
#include <tamberlib/cryptoFiatDetailS.h>
#include <tamberlib/evmChainInfoS.h>
#include <tamberlib/exchangeDetailsS.h>
#include <tamberlib/exchangeTransactionS.h>
#include <tamberlib/metaTransactionDetailS.h>
#include <tamberlib/nftTokenInfoReplyS.h>
#include <tamberlib/resolveAddressS.h>
#include <tamberlib/signedEventListT.h>
#include <tamberlib/stakingRecordsS.h>
#include <tamberlib/uint256_t.h>

#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tamber {

class Currency;
struct AsioReplyS;

// How a request body is spaced: Plain {"a":"1","b":"2"}, SpacedOpen { "a":"1", "b":"2"},
// Spaced {"a":"1", "b":"2"} (the backend reads them all alike; the chain operations send the two
// spaced forms).
enum class BackendBodyLayout { Plain, SpacedOpen, Spaced };

// The request body of a backend call: one JSON object whose values are strings (escaped), lists
// joined with "," with empty pieces left out.
class BackendRequestBody {
public:
    explicit BackendRequestBody(BackendBodyLayout layout = BackendBodyLayout::Plain)
        : layout_(layout)
    {
    }
    BackendRequestBody& Text(std::string_view name, std::string_view value);
    BackendRequestBody& List(std::string_view name, const std::vector<std::string>& values);
    // A member written as it stands (a number, an array or an object the caller made valid).
    BackendRequestBody& Raw(std::string_view name, std::string_view json);
    std::string Json() const { return text_ + "}"; }

private:
    void Name(std::string_view name);
    BackendBodyLayout layout_;
    std::string text_ = "{";
};

// What the reply envelope left for the operation: the status and, on 0x9000, "responseBody".
struct backendReplyS {
    uint16_t status = 0x6602;
    rapidjson::Document document;
    const rapidjson::Value* body = nullptr; // into document; null unless status is 0x9000
    int32_t httpStatus = 0;
};

// The JSON type an operation needs "responseBody" to have before "errorCode" is looked at.
enum class BackendBodyCheck { Any, Object, Array, NotNull };

// Whether an HTTP status is a server error (5xx): a body that reads as success under such a status
// is EC_SERVICE_NOT_AVAILABLE instead (a failure the body names stays as it is).
bool IsServerError(int32_t httpStatus);

// Applies the envelope rules to a reply: certificate check, no reply at all (status 408 without a
// body: EC_SERVICE_NOT_AVAILABLE), byte-order mark, JSON, the two members, the error code, a server
// error's status (reply.httpStatus), the provider name (copied into providerName, 128 bytes, when
// given).
void ReadBackendEnvelope(int32_t verifyError, const std::vector<char>& body, backendReplyS& reply,
    char* providerName = nullptr, BackendBodyCheck check = BackendBodyCheck::Any);

// Members of backend records: numbers arrive as JSON strings. Amounts are decimal or "0x" hex
// text of at most 256 bits, counts decimal text of 64 bits; another JSON type counts as missing.
bool BackendAmount(const rapidjson::Value& object, const char* name, uint256_t* out);
bool BackendCount(const rapidjson::Value& object, const char* name, uint64_t* out);
bool BackendText(const rapidjson::Value& object, const char* name, std::string* out);

class WebServiceHalvern : public WebService {
public:
    WebServiceHalvern(LogFunction log, RegisterRequestFunction registerRequest,
        UnregisterRequestFunction unregisterRequest, Providers* core, const WebServiceSettingsMap& explorerSettings,
        const WebServiceSettingsMap& nodeSettings);
    ~WebServiceHalvern() override;

    // ---- Frame -------------------------------------------------------------------------------

    // The backend host: KETTARA_BACKEND_HOST from the environment, else the build setting.
    static std::string Host();
    // "https://" + host + "/api-live/" + path.
    std::string BackendUrl(std::string_view path) const;
    // The chain URL of an exact wallet-type code + method; empty when the type has none.
    std::string ChainUrl(walletTypeE type, std::string_view method) const;
    bool Supports(walletTypeE type) const { return supportedTypes_.count(type) != 0; }
    // Product major * 10000 + minor.
    uint64_t ApiVersion() const { return apiVersion_; }

    // Which explorer client answers an operation instead of the backend (null: the backend).
    enum class DelegatedOperation {
        Balance, SendTransaction, AddressExists, Nonce, UnspentTransactions, FeeForMessage, Transactions,
        TransactionDetails, TransactionStatus
    };
    WebService* DelegateFor(DelegatedOperation operation, walletTypeE type) const;

    // Synchronous POST (or GET with an empty body and get set) on the caller's thread; never on
    // the HTTP event thread. The reply has passed the envelope.
    struct requestOptionsS {
        bool log = true;
        bool get = false;
        char* providerName = nullptr;
        BackendBodyCheck check = BackendBodyCheck::Any;
        int timeoutSecs = 15;
    };
    backendReplyS Post(const std::string& url, const std::string& body) const { return Post(url, body, {}); }
    backendReplyS Post(const std::string& url, const std::string& body, const requestOptionsS& options) const;
    // Asynchronous POST: 0x9000 once the engine took it (handler called once on the HTTP event
    // thread with the reply after the envelope), 0x6985 when refused (handler never called).
    using BackendReplyHandler = std::function<void(backendReplyS& reply)>;
    uint16_t PostAsync(const std::string& url, const std::string& body, BackendReplyHandler handler) const
    {
        return PostAsync(url, body, std::move(handler), {});
    }
    uint16_t PostAsync(const std::string& url, const std::string& body, BackendReplyHandler handler,
        const requestOptionsS& options) const;

    // ---- Chain operations: balances, raw transactions, broadcast, nonce, account checks,
    // history and status, unspent outputs (WebServiceHalvernChain*.cpp) ----------------------

    uint16_t Balance(walletTypeE type, const std::vector<std::string>& addresses, const std::string& tokenContract,
        BalanceReplyFunction reply) override;
    // withUnconfirmed: the backend's "ignoreMempoolFilter".
    uint16_t UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo) override;
    // out receives one CompactSize list item per transaction, each the list {id bytes, raw bytes};
    // *length is its room on entry and the size written (or needed, with 0x6700) on return.
    uint16_t RawTransactions(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* out, uint32_t* length) override;
    // cursor: the token contract of a token type; nextCursor: receives the backend's provider text
    // and, when given, asks for a marker record (empty hash) after a batch the backend cut short.
    uint16_t Transactions(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override;
    uint16_t TransactionDetails(
        walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo) override;
    uint16_t SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly) override;
    uint16_t OutboundTransactionsCount(walletTypeE type, const std::string& address, uint64_t* count) override;
    uint16_t TransactionStatus(
        walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count) override;
    uint16_t AddressExists(walletTypeE type, const std::string& address, bool* exists) override;
    // EOS accounts as "name:ownerKey:activeKey"; results[i] gets the AddressVerifiedE of address i.
    uint16_t VerifyAddress(
        walletTypeE type, std::vector<std::string> addresses, uint32_t* results, uint32_t count) override;
    uint16_t FeeForMessage(walletTypeE type, const std::vector<uint8_t>& message, uint64_t* fee) override;

    // One element of a history reply as a record (false: not usable, record unchanged).
    bool ParseTransactionRecord(walletTypeE type, const rapidjson::Value& element, transactionDataS* record) const;

    // ERC-20 histories on Ethereum also ask the Etherscan client, on a thread of their own; the
    // call waits for it at most sideRequestLimit after its start, by this clock (tests replace both).
    std::function<std::chrono::steady_clock::time_point()> sideRequestClock = [] {
        return std::chrono::steady_clock::now();
    };
    std::chrono::milliseconds sideRequestLimit{ 30000 };
    // Calls off every side request still running (its web requests end at once) and waits for its
    // thread; later side requests are not started. Run before the explorer clients go.
    void FinishSideRequests();

    // ---- Staking, tokens and name resolution (WebServiceHalvernStaking.cpp,
    // WebServiceHalvernTokens.cpp) ---------------------------------------------------------------

    using StakePoolReplyFunction = std::function<void(uint16_t status, const std::vector<stakePoolInfoS>&)>;
    using DrepReplyFunction = std::function<void(uint16_t status, const std::vector<dRepInfoS>&)>;
    using WalletStakingReplyFunction
        = std::function<void(uint16_t status, const std::vector<walletStakingInfoS>&)>;
    using TokenDetailsReplyFunction
        = std::function<void(uint16_t status, const std::vector<nftTokenInfoReplyS>&)>;
    using ResolveNameReplyFunction
        = std::function<void(uint16_t status, const std::vector<std::pair<std::string, std::string>>&)>;
    using ResolveAddressReplyFunction
        = std::function<void(uint16_t status, const std::vector<resolveAddressS>&)>;
    // (contract address, token ids) pairs of a details request.
    using TokenContractList = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // The stake pools of the type's currency (all of them for an empty id), the delegated
    // representatives (all for an empty id) and the staking state of addresses. Asynchronous:
    // 0x9000 once the request is under way (done called once on the HTTP event thread), else
    // done is never called.
    uint16_t StakePoolInfo(walletTypeE type, const std::string& poolId, StakePoolReplyFunction done) const;
    uint16_t DrepInfo(walletTypeE type, const std::string& drepId, DrepReplyFunction done) const;
    uint16_t WalletStakingInfo(
        walletTypeE type, const std::vector<std::string>& addresses, WalletStakingReplyFunction done) const;

    // Tokens by contract, holder or part of the name (blocking; appends to tokens). Solana-family
    // searches go to the Solana client.
    uint16_t TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
        std::vector<tokenSearchResultS>* tokens) override;
    // Details of token or NFT collections and their items (asynchronous, as above).
    uint16_t TokenDetailsInfo(
        walletTypeE type, const TokenContractList& contracts, TokenDetailsReplyFunction done) const;
    // Names to addresses and addresses to names through the naming services (asynchronous).
    uint16_t ResolveName(
        const std::string& crypto, const std::vector<std::string>& names, ResolveNameReplyFunction done) const;
    uint16_t ResolveAddress(const std::string& crypto, const std::vector<std::string>& addresses,
        ResolveAddressReplyFunction done) const;

    // ---- Fees, network parameters, market rates and currency lists (WebServiceHalvernFees.cpp,
    // WebServiceHalvernRates.cpp) ------------------------------------------------------------

    // Fee levels of the chains of the types (one request, codes of the ticker table); reply called
    // once on the HTTP event thread. 0x6985 when the engine refused the request.
    uint16_t MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply) override;
    // The network records of the wallet types; reply called once on the HTTP event thread (twice
    // for a single Solana type when this client has settings for it: the Solana client answers too).
    uint16_t CurrencyInfo(const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply);

    // The codes the rate service knows: fiat (true) or crypto (false). Blocking; on 0x9000 the list
    // is replaced, otherwise it keeps what it held.
    uint16_t ExchangeSupportedCurrencies(bool fiat, std::vector<std::string>* currencies);
    // Market data of the codes in the fiat currencies: one record per code, in request order.
    uint16_t ExchangeFiatValue(const std::vector<std::string>& codes, const std::vector<FiatTypeE>& fiats,
        std::vector<cryptoFiatDetailS>* out);
    // The market capitalisation of every currency in one fiat currency (ISO letters), by the
    // upper-cased code. The map is cleared first.
    uint16_t ExchangeMarketCap(const std::string& fiat, std::unordered_map<std::string, uint64_t>* out);

    // The reply readers of these operations (outside input; kept apart so they can be fuzzed).
    // codeTypes: the requested code -> the wallet type its record is stored under.
    // The fee and network readers take the reply after the envelope (ReadBackendEnvelope with
    // BackendBodyCheck::Array).
    static uint16_t ReadFeeRecommendations(
        const backendReplyS& reply, std::unordered_map<walletTypeE, minMaxFeesS>* out);
    static uint16_t ReadCurrencyInfo(const backendReplyS& reply,
        const std::unordered_map<std::string, walletTypeE>& codeTypes, CurrencyInfoMap* out);
    static uint16_t ReadSupportedCurrencies(
        int32_t verifyError, const std::vector<char>& body, std::vector<std::string>* currencies);
    static uint16_t ReadFiatValues(int32_t verifyError, const std::vector<char>& body,
        const std::vector<std::string>& codes, std::vector<cryptoFiatDetailS>* out);
    static uint16_t ReadMarketCaps(
        int32_t verifyError, const std::vector<char>& body, std::unordered_map<std::string, uint64_t>* out);

    // ---- Exchange (WebServiceHalvernExchange.cpp) ---------------------------------------------

    // Partners and conversions between the currencies (exchangeId 0), or one partner's offer
    // (isOffer) or conversion details. Blocking. 0x9000, or 0x91CA for a partial answer whose
    // records are in the map all the same.
    uint16_t ExchangeDetails(const std::vector<std::string>& fromCurrencies,
        const std::vector<std::string>& toCurrencies, const uint256_t& fromAmount, int32_t offerType,
        uint64_t exchangeId, bool isOffer,
        std::unordered_map<std::string, std::unordered_map<std::string, std::vector<exchangeDetailsS>>>* result);
    // Registers an exchange with the partner and fills the record: the deposit address, the
    // amount expected back and the partner's signed payload. Blocking. toExtraId, refundExtraId
    // and offerId may be null or empty; refundAddress may be empty but not null. A deposit reply
    // whose partner payload does not verify is refused with 0x9D1A (a purchase with fiat money,
    // where the wallet sends nothing, excepted). The bundle of a deposit exchange is kept for
    // ExchangeTransactionSent; bundles older than 300 s go when the next exchange is registered.
    uint16_t CreateExchangeTransaction(uint64_t exchangeId, const std::string& fromCurrency,
        const std::string& toCurrency, const uint256_t& fromAmount, const std::string& fromAddress,
        const std::string& toAddress, const char* toExtraId, const char* refundAddress, const char* refundExtraId,
        const char* offerId, const uint256_t& sigDestMultiplier, exchangeTransactionS* record);
    // Tells the backend that the deposit of the exchange with this bundleHash was sent. Blocking.
    // 0x6AF0 without a request for an unknown key; the bundle goes once the backend said "OK".
    uint16_t ExchangeTransactionSent(uint64_t bundleHash);
    // The partner's own ids of the currencies, in order. Blocking.
    uint16_t ExchangeCurrencyID(
        uint64_t exchangeId, const std::vector<std::string>& currencies, std::vector<std::string>* ids);
    // The exchange records of the addresses; reply runs once on the HTTP event thread after 0x9000
    // (never after 0x6985, a request the HTTPS client refused). extraList is not read.
    uint16_t MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
        const std::vector<std::string>& extraList,
        std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply) const;
    // The clock of the exchange records and bundles (seconds since 1970); tests replace it.
    void SetExchangeClock(std::function<int64_t()> clock);

    // ---- Signed lists, EVM chain list, debug logs (WebServiceHalvernLists.cpp) ----------------

    // Each operation posts its request and returns 0x9000, then calls reply once on the HTTP
    // event thread with the status and the result (empty unless the status says otherwise); it
    // returns 0x6985 when the HTTPS client refuses the request, and reply is never called. The
    // signed lists keep only the items whose signatures verify against the backend's key; they
    // and the debug-log upload are sent with logging off.
    using EventListReplyFunction = std::function<void(uint16_t status, const signedEventListT& events)>;
    using BannerListReplyFunction = std::function<void(uint16_t status, const bannersInfoS& banners)>;
    using EvmChainListReplyFunction
        = std::function<void(uint16_t status, const std::vector<evmChainInfoS>& networks)>;
    using DebugLogReplyFunction = std::function<void(uint16_t status, const std::string& answer)>;

    // The signed event list for an application name (the program's client identifier).
    uint16_t FetchEvents(const std::string& application, EventListReplyFunction reply) const;
    // The signed banner list; 0x9301 when the list's own signature fails (the banners that
    // verified one by one still come).
    uint16_t FetchBanners(const std::string& application, BannerListReplyFunction reply) const;
    // The backend's signed endpoint list for an application name ("" for the library's own).
    uint16_t EndpointSInfo(const std::string& application, EndpointListReplyFunction reply) const;
    // The catalogue of EVM networks. filter: empty, or one JSON value sent as "testnets" (0x6AF0,
    // and nothing sent, when it is not one JSON value).
    uint16_t EvmChainList(const std::string& filter, EvmChainListReplyFunction reply) const;
    // Uploads a debug log for a support ticket; the answer of a 0x9000 reply is the ticket id.
    uint16_t SubmitDebugLog(const std::string& ticketId, const std::string& description,
        const std::string& debugLog, DebugLogReplyFunction reply) const;

private:
    std::unordered_map<walletTypeE, std::string> chainUrls_;
    std::unordered_map<walletTypeE, std::unique_ptr<Currency>> currencies_;
    WebService* ripple_ = nullptr;
    WebService* subScan_ = nullptr;
    WebService* solScan_ = nullptr;
    WebService* etherScan_ = nullptr;
    uint64_t apiVersion_ = 0;
    std::string host_;

    // ---- members: chain operations ----
    struct sideRequestS;
    struct sideWorkerS {
        std::thread thread;
        std::shared_ptr<sideRequestS> state;
    };
    uint16_t SideRequestStart(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& contract, sideWorkerS* worker);
    void SideRequestMerge(sideWorkerS& worker, std::vector<transactionDataS>* records, std::string* sourceInfo);
    void SideRequestAbandon(sideWorkerS& worker);
    uint16_t BackendHistory(walletTypeE type, const std::vector<std::string>& addresses,
        std::vector<transactionDataS>* records, const std::string& contract, std::string* sourceInfo);
    std::mutex sideLock_;
    std::list<sideWorkerS> abandonedWorkers_; // called off, not yet joined
    std::set<uint64_t> runningGroups_; // request groups of the side requests being waited for
    bool sideFinished_ = false;

    // ---- members: exchange ----
    struct pendingBundleS {
        std::string bundle; // the "txInfoBundle" text
        int64_t stored = 0; // when it was kept
    };
    int64_t ExchangeNow() const;
    // Two worker threads may register an exchange and send a notice at once.
    mutable std::mutex exchangeLock_;
    std::unordered_map<uint64_t, pendingBundleS> exchangeBundles_;
    std::function<int64_t()> exchangeClock_;
};

} // namespace tamber
