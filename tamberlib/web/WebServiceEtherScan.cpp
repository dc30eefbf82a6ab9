#include "web/WebServiceEtherScan.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"
#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"
#include "web/RetryTimer.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace tamber {

namespace {

constexpr uint32_t kKindErc20 = 0x02000000u;
constexpr uint32_t kKindErc721 = 0x0A000000u;
constexpr walletTypeE kHuobiChain = walletTypeE(0x1004000u);
constexpr uint64_t kUnknownChainId = 0x7FFFFFFFFFFFFFFFull;
constexpr const char* kJsonContent = "application/json";
constexpr std::size_t kAddressesPerBalanceRequest = 20;
constexpr uint64_t kExplorerAttempts = 5;

uint32_t TokenKind(walletTypeE type)
{
    return uint32_t(type) & WTM_kind;
}

bool IsCustomToken(walletTypeE type)
{
    return (uint32_t(type) & WTM_customFlag) != 0;
}

// One JSON-RPC request text: members in the order method, params, id, jsonrpc.
std::string RpcRequest(const std::string& method, const std::string& params, const std::string& idJson)
{
    return "{\"method\":\"" + method + "\",\"params\":" + params + ",\"id\":" + idJson
        + ",\"jsonrpc\":\"2.0\"}";
}

std::string Batch(const std::vector<std::string>& requests)
{
    return "[" + JoinStrings(requests, ",", false) + "]";
}

// The amount in both 256-bit fields of the EVM layout, least significant word first.
balanceReply BigBalance(const uint256_t& amount)
{
    balanceReply reply{};
    uint64_t words[4]
        = { amount.lower().lower(), amount.lower().upper(), amount.upper().lower(), amount.upper().upper() };
    std::memcpy(reply.big.balance, words, sizeof words);
    std::memcpy(reply.big.available, words, sizeof words);
    return reply;
}

void SetBigAmounts(balanceReply& reply, const uint256_t& amount)
{
    balanceReply value = BigBalance(amount);
    std::memcpy(reply.big.balance, value.big.balance, sizeof reply.big.balance);
    std::memcpy(reply.big.available, value.big.available, sizeof reply.big.available);
}

std::string AccountKey(std::string_view account)
{
    if (account.size() > 1 && account[0] == '0' && account[1] == 'x')
        account.remove_prefix(2);
    return std::string(account);
}

// A quantity text ("0x" hexadecimal or decimal) as a 64-bit number; nothing when the text is no
// number or the number does not fit (it is never cut to its low bits).
std::optional<uint64_t> ReadQuantity64(std::string_view text)
{
    auto value = ReadAmount(text);
    if (!value || *value > uint256_t(UINT64_MAX))
        return std::nullopt;
    return value->low64();
}

// A JSON-RPC "0x" quantity or decimal text of a member as a 64-bit number; nothing when absent,
// no number or too large.
std::optional<uint64_t> NumberMember(const rapidjson::Value& object, const char* name)
{
    auto text = StringMember(object, name);
    if (!text)
        return std::nullopt;
    return ReadQuantity64(*text);
}

std::string DropFirstTwo(std::string_view text)
{
    return text.size() >= 2 ? std::string(text.substr(2)) : std::string();
}

// The state of one asynchronous request: what is needed to send it again, the reply function and
// the refusals it may still take.
struct AsyncFetch {
    std::string url;
    std::string body;
    std::string contentType;
    WebServiceEtherScan::FetchReplyFunction reply;
    uint64_t attemptsLeft = kExplorerAttempts;
};

bool SendAsync(const std::shared_ptr<AsyncFetch>& fetch)
{
    HttpAsioClientBase::Handler handler = [fetch](const AsioReplyS* reply) {
        rapidjson::Document doc;
        EvmReplyVerdict verdict
            = CheckEvmReply(reply->body.data(), reply->body.size(), reply->verifyError, doc);
        if (verdict.repeat) {
            if (--fetch->attemptsLeft > 0) {
                RetryTimer::Instance().After(WebServiceEtherScan::kRetryPause, [fetch] {
                    if (!SendAsync(fetch)) {
                        rapidjson::Document none;
                        fetch->reply(EC_CONDITIONS_NOT_SATISFIED, none);
                    }
                });
                return true;
            }
            verdict.status = EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        }
        fetch->reply(verdict.status, doc);
        return true;
    };
    return HttpAsioClient::OpenUrlAsync(
               fetch->url, fetch->body, std::move(handler), fetch->contentType, {}, false)
        != nullptr;
}

} // namespace

void WebServiceEtherScan::HistoryMap::Insert(transactionDataS&& record)
{
    auto known = byHash.find(record.hash);
    if (known == byHash.end()) {
        byHash.emplace(record.hash, records.size());
        records.push_back(std::move(record));
        return;
    }
    transactionDataS& stored = records[known->second];
    for (auto& input : record.inputs)
        stored.inputs.push_back(std::move(input));
    for (auto& output : record.outputs)
        stored.outputs.push_back(std::move(output));
}

WebServiceEtherScan::WebServiceEtherScan(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebServiceEtherScan(WS_EtherScan, "Etherscan", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

WebServiceEtherScan::WebServiceEtherScan(uint32_t providerId, std::string name, LogFunction log,
    RegisterRequestFunction registerRequest, UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(providerId, std::move(name), std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

std::string WebServiceEtherScan::ChainQuery(walletTypeE type) const
{
    std::string key = Setting(SI_explorerApiKey, type);
    std::string encodedKey = PercentEncode(key);
    HttpAsioClientMulti::Instance()->MaskInLog(encodedKey);
    return "?chainid=" + PercentEncode(Setting(SI_explorerExtra, type)) + "&apikey=" + encodedKey;
}

uint16_t WebServiceEtherScan::fetchUrlSync(const std::string& url, const std::string& body,
    const std::string& contentType, rapidjson::Document& doc, std::vector<char>* raw) const
{
    uint64_t attemptsLeft = kExplorerAttempts;
    for (;;) {
        HttpAsioClient::SioReplyS reply
            = HttpAsioClient::OpenUrlSync(url, body, contentType, kRequestTimeoutSecs);
        if (raw)
            *raw = reply.body;
        EvmReplyVerdict verdict = CheckEvmReply(reply.body.data(), reply.body.size(), reply.verifyError, doc);
        if (!verdict.repeat)
            return verdict.status;
        if (attemptsLeft-- == 1)
            return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool WebServiceEtherScan::fetchUrlAsync(const std::string& url, const std::string& body,
    const std::string& contentType, FetchReplyFunction reply) const
{
    auto fetch = std::make_shared<AsyncFetch>();
    fetch->url = url;
    fetch->body = body;
    fetch->contentType = contentType;
    fetch->reply = std::move(reply);
    return SendAsync(fetch);
}

// ---- balances and allowances ----

namespace {

// What the requests of one Balance call share. The handlers run on the HTTP thread; a re-send
// that the HTTP client refuses answers from the timer thread, hence the lock.
struct BalanceState {
    std::mutex lock;
    std::unordered_map<std::string, balanceReply> balances;
    std::size_t pending = 0;
    bool anyAnswer = false;
    uint16_t firstFailure = 0;
    WebService::BalanceReplyFunction reply;

    void Fail(uint16_t status)
    {
        if (firstFailure == 0)
            firstFailure = status == EC_NO_ERROR ? uint16_t(EC_WRONG_CHECKSUM) : status;
    }
};

} // namespace

bool WebServiceEtherScan::StoreBalanceList(
    const rapidjson::Value& list, std::unordered_map<std::string, balanceReply>& balances)
{
    bool stored = false;
    if (!list.IsArray())
        return false;
    for (const auto& item : list.GetArray()) {
        auto balance = StringMember(item, "balance");
        auto account = StringMember(item, "account");
        if (!balance || !account)
            continue;
        auto amount = ReadAmount(*balance);
        if (!amount)
            continue;
        balances[AccountKey(*account)] = BigBalance(*amount);
        stored = true;
    }
    return stored;
}

uint16_t WebServiceEtherScan::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        bool wanted = !addresses.empty();
        bool started = balanceRpc(nodeUrl, addresses, tokenContract,
            [reply, wanted](uint16_t status, const rapidjson::Document& doc) {
                std::unordered_map<std::string, balanceReply> balances;
                if (status == EC_NO_ERROR) {
                    const rapidjson::Value* result = JsonMember(doc, "result");
                    bool stored = result && StoreBalanceList(*result, balances);
                    // No address answered: that is a failure, never a list of zero balances.
                    if (!stored && wanted)
                        status = EC_WRONG_CHECKSUM;
                }
                reply(status, balances);
            });
        return started ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
    }

    struct ExplorerRequest {
        std::string urlAddresses; // URL-encoded, joined with ",0x"
        std::string key; // the caller's text of a one-address request
    };
    std::vector<ExplorerRequest> requests;
    std::string action;
    if (TokenKind(type) != 0) {
        if (!IsCustomToken(type))
            return EC_BAD_CURRENCY;
        if (tokenContract.empty())
            return EC_WRONG_PARAMETER_VALUE;
        action = "action=tokenbalance&contractaddress=0x" + PercentEncode(tokenContract);
        for (const auto& address : addresses)
            requests.push_back({ PercentEncode(address), address });
    } else {
        action = "action=balancemulti";
        std::vector<std::string> group;
        auto flush = [&] {
            if (!group.empty())
                requests.push_back({ JoinStrings(group, ",0x", true), std::string() });
            group.clear();
        };
        for (const auto& address : addresses) {
            if (address.empty())
                continue;
            group.push_back(PercentEncode(address));
            if (group.size() == kAddressesPerBalanceRequest)
                flush();
        }
        flush();
    }

    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    if (requests.empty()) {
        reply(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    auto state = std::make_shared<BalanceState>();
    state->pending = requests.size();
    state->reply = reply;
    std::string head = explorerUrl + ChainQuery(type) + "&module=account&" + action + "&address=0x";
    for (const auto& request : requests) {
        bool isToken = TokenKind(type) != 0;
        std::string key = request.key;
        bool started = fetchUrlAsync(head + request.urlAddresses + "&tag=latest", "", "",
            [state, key, isToken](uint16_t status, const rapidjson::Document& doc) {
                std::unique_lock<std::mutex> lock(state->lock);
                bool answered = false;
                if (status == EC_NO_ERROR && doc.IsObject()) {
                    auto replyStatus = StringMember(doc, "status");
                    const rapidjson::Value* result = JsonMember(doc, "result");
                    // An explorer that answers "status" "0" reports an error, whatever its text.
                    if (!(replyStatus && *replyStatus == "0") && result) {
                        if (result->IsString() && isToken) {
                            auto amount = ReadAmount(
                                std::string_view(result->GetString(), result->GetStringLength()));
                            if (amount) {
                                state->balances[key] = BigBalance(*amount);
                                answered = true;
                            }
                        } else if (result->IsArray()) {
                            answered = StoreBalanceList(*result, state->balances);
                        }
                    }
                }
                if (answered)
                    state->anyAnswer = true;
                else
                    state->Fail(status);
                if (--state->pending != 0)
                    return;
                uint16_t final = state->anyAnswer ? uint16_t(EC_NO_ERROR) : state->firstFailure;
                auto balances = std::move(state->balances);
                auto replyFunction = std::move(state->reply);
                lock.unlock();
                replyFunction(final, balances);
            });
        if (!started)
            return EC_CONDITIONS_NOT_SATISFIED;
    }
    return EC_NO_ERROR;
}

bool WebServiceEtherScan::balanceRpc(const std::string& nodeUrl, const std::vector<std::string>& addresses,
    const std::string& contract, FetchReplyFunction reply) const
{
    std::vector<std::string> requests;
    for (const auto& address : addresses) {
        std::string bare = WithoutHexPrefix(address);
        if (contract.empty()) {
            requests.push_back(RpcRequest(
                "eth_getBalance", "[" + JsonQuoted("0x" + bare) + ",\"latest\"]", JsonQuoted(address)));
        } else {
            std::string call = "{\"to\":" + JsonQuoted(WithHexPrefix(contract))
                + ",\"data\":" + JsonQuoted("0x70a08231000000000000000000000000" + bare) + "}";
            requests.push_back(RpcRequest("eth_call", "[" + call + ",\"latest\"]", JsonQuoted(address)));
        }
    }
    return fetchUrlAsync(
        nodeUrl, Batch(requests), kJsonContent, [reply](uint16_t status, const rapidjson::Document& doc) {
            // The batch's answers as the explorer writes a balance list: {"result":[{account, balance}]}.
            rapidjson::Document items;
            items.SetObject();
            rapidjson::Value list(rapidjson::kArrayType);
            if (status == EC_NO_ERROR && doc.IsArray()) {
                auto& alloc = items.GetAllocator();
                for (const auto& element : doc.GetArray()) {
                    auto result = StringMember(element, "result");
                    auto id = StringMember(element, "id");
                    if (!result || !id)
                        continue;
                    rapidjson::Value item(rapidjson::kObjectType);
                    item.AddMember("account",
                        rapidjson::Value(id->data(), rapidjson::SizeType(id->size()), alloc), alloc);
                    item.AddMember("balance",
                        rapidjson::Value(result->data(), rapidjson::SizeType(result->size()), alloc), alloc);
                    list.PushBack(item, alloc);
                }
            }
            items.AddMember("result", list, items.GetAllocator());
            reply(status, items);
        });
}

uint16_t WebServiceEtherScan::SpenderBalance(walletTypeE type, const std::vector<std::string>& owners,
    balanceReply* replies, uint32_t count, const std::string& tokenContract, const std::string& spender)
{
    if (TokenKind(type) == 0 || tokenContract.empty() || spender.empty())
        return EC_WRONG_PARAMETER_VALUE;
    std::string contract = WithoutHexPrefix(tokenContract);
    std::string paddedSpender = "000000000000000000000000" + WithoutHexPrefix(spender);
    if (replies)
        for (uint32_t i = 0; i < count; ++i)
            SetBigAmounts(replies[i], uint256_t());
    auto store = [&](std::string_view owner, std::string_view value) {
        int32_t at = FindString(owners, owner, true);
        auto amount = ReadAmount(value);
        if (replies && at >= 0 && uint32_t(at) < count && amount)
            SetBigAmounts(replies[at], *amount);
    };
    auto callData = [&](const std::string& owner) {
        return "0xdd62ed3e000000000000000000000000" + WithoutHexPrefix(owner) + paddedSpender;
    };

    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        std::vector<std::string> requests;
        for (const auto& owner : owners) {
            std::string call
                = "{\"to\":" + JsonQuoted("0x" + contract) + ",\"data\":" + JsonQuoted(callData(owner)) + "}";
            requests.push_back(RpcRequest("eth_call", "[" + call + ",\"latest\"]", JsonQuoted(owner)));
        }
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(nodeUrl, Batch(requests), kJsonContent, doc, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        if (!doc.IsArray())
            return EC_WRONG_DATA;
        for (const auto& element : doc.GetArray()) {
            auto result = StringMember(element, "result");
            auto id = StringMember(element, "id");
            if (result && id)
                store(*id, *result);
        }
        return EC_NO_ERROR;
    }

    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    for (const auto& owner : owners) {
        std::string url = explorerUrl + ChainQuery(type) + "&module=proxy&action=eth_call&to=0x"
            + PercentEncode(contract) + "&data=" + PercentEncode(callData(owner)) + "&tag=latest";
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(url, "", "", doc, nullptr);
        if (status == EC_WRONG_CHECKSUM)
            continue;
        if (status != EC_NO_ERROR)
            return status;
        if (auto result = StringMember(doc, "result"))
            store(owner, *result);
    }
    return EC_NO_ERROR;
}

// ---- history, details and unspent outputs ----

uint16_t WebServiceEtherScan::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    if (nextCursor)
        *nextCursor = Setting(SI_explorerSite, type);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    uint32_t kind = TokenKind(type);
    std::string contract;
    if (kind != 0) {
        if (!IsCustomToken(type))
            return EC_BAD_CURRENCY;
        if (cursor && *cursor)
            contract = cursor;
        if (kind == kKindErc20 && contract.empty())
            return EC_WRONG_PARAMETER_VALUE;
    }

    HistoryMap history;
    bool refused = false;
    auto run = [&](uint16_t status) {
        if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
            refused = true;
            return true;
        }
        return status == EC_NO_ERROR;
    };
    for (const auto& address : addresses) {
        uint16_t status = EC_NO_ERROR;
        if (!contract.empty()
            && !run(status = FetchHistoryList(type, explorerUrl, address, contract, true, history)))
            return status;
        if (kind == 0) {
            auto nftType = walletTypeE(uint32_t(type) | CCT_Erc721);
            std::string nftUrl = Setting(SI_explorerUrl, nftType, false);
            if (!run(status = FetchHistoryList(nftType, nftUrl, address, "", false, history)))
                return status;
        }
        if (kind != kKindErc20
            && !run(status = FetchHistoryList(type, explorerUrl, address, contract, false, history)))
            return status;
    }
    if (!(nextCursor && *nextCursor == "~"))
        for (auto& record : history.records)
            records->push_back(std::move(record));
    return refused ? EC_PREVIOUS_COMMAND_NOT_COMPLETED : EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::FetchHistoryList(walletTypeE type, const std::string& explorerUrl,
    const std::string& address, const std::string& contract, bool contractMode, HistoryMap& history) const
{
    bool nftList = TokenKind(type) == kKindErc721;
    std::string url = explorerUrl + ChainQuery(type);
    if (nftList) {
        url += "&module=account&action=tokennfttx&address=0x" + PercentEncode(address) + "&sort=asc";
        if (!contract.empty())
            url += "&contractaddress=0x" + PercentEncode(contract);
    } else if (contractMode) {
        url += "&sort=desc&module=account&action=tokentx&contractaddress=0x" + PercentEncode(contract)
            + "&address=0x" + PercentEncode(address);
    } else {
        url += "&sort=desc&module=account&action=txlist&address=0x" + PercentEncode(address);
    }
    if (walletTypeE(uint32_t(parentType(type)) & ~WTM_variantFlag) == kHuobiChain)
        url += "&startblock=0&endblock=9999999999";
    else
        url += "&offset=200&page=1";

    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(url, "", "", doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* list = JsonMember(doc, "result");
    if (!list || !list->IsArray())
        return EC_WRONG_CHECKSUM;
    ReadHistoryList(type, *list, contract, contractMode, history);
    return EC_NO_ERROR;
}

void WebServiceEtherScan::ReadHistoryList(walletTypeE type, const rapidjson::Value& list,
    const std::string& contract, bool contractMode, HistoryMap& history) const
{
    if (!list.IsArray())
        return;
    bool nftList = TokenKind(type) == kKindErc721;
    for (const auto& entry : list.GetArray()) {
        transactionDataS record;
        if (!ParseHistoryRecord(type, entry, record, contractMode))
            continue;
        bool keep;
        if (contract.empty()) {
            const std::string& label = record.outputs.front().detail;
            keep = label.empty() || label == "APPROVE" || label == "SAFETRANSFERFROM" || nftList;
        } else {
            keep = contractMode || record.inputs.front().detail == contract;
        }
        if (keep)
            history.Insert(std::move(record));
    }
}

bool WebServiceEtherScan::ParseHistoryRecord(
    walletTypeE type, const rapidjson::Value& entry, transactionDataS& record, bool contractMode) const
{
    if (!entry.IsObject())
        return false;
    bool nft = TokenKind(type) == kKindErc721;
    const char* amountName = nft ? "tokenID" : "value";
    std::string contractText;
    if (nft) {
        auto contract = StringMember(entry, "contractAddress");
        if (!contract)
            return false;
        contractText = std::string(*contract);
    }
    auto hash = StringMember(entry, "hash");
    auto from = StringMember(entry, "from");
    auto to = StringMember(entry, "to");
    auto amountText = StringMember(entry, amountName);
    auto gasPrice = StringMember(entry, "gasPrice");
    if (!hash || !from || !to || !amountText || !gasPrice)
        return false;
    // An amount or a price that is no number is skipped with its record, never shown as 0.
    const std::optional<uint256_t> amount = ReadAmount(*amountText);
    const std::optional<uint64_t> unitPrice = ReadQuantity64(*gasPrice);
    if (!amount || !unitPrice)
        return false;

    record.nonce = NumberMember(entry, "nonce").value_or(~0ull);
    record.time = ~0ull;
    if (auto time = StringMember(entry, "timestamp"))
        record.time = ReadLeadingDecimal(*time).value_or(~0ull);
    else if (auto stamp = StringMember(entry, "timeStamp"))
        record.time = ReadLeadingDecimal(*stamp).value_or(~0ull);
    if (auto used = NumberMember(entry, "gasUsed"))
        record.feeUnits = *used;
    else
        record.feeUnits = NumberMember(entry, "gas").value_or(0);
    record.confirmations = 0;
    if (auto confirmations = StringMember(entry, "confirmations"))
        record.confirmations = ReadLeadingDecimal(*confirmations).value_or(0);
    record.chainId = NumberMember(entry, "chainId").value_or(kUnknownChainId);

    record.hash = DropFirstTwo(*hash);
    record.size = 0;
    record.feeUnitPrice = *unitPrice;
    transactionIoS input;
    input.address = AccountKey(*from);
    input.amount = *amount;
    input.detail = contractText;
    transactionIoS output;
    output.address = AccountKey(*to);
    output.amount = *amount;
    record.inputs.push_back(std::move(input));
    record.outputs.push_back(std::move(output));

    record.status = record.confirmations == 0 ? TXS_inMempool : TXS_inBlockchain;
    if (auto error = StringMember(entry, "isError"))
        if (ReadLeadingDecimal(*error).value_or(0) != 0)
            record.status = TXS_rejected;

    if (!contractMode) {
        if (nft) {
            record.outputs.front().detail = "SAFETRANSFERFROM";
        } else if (contractText.empty()) {
            auto input = StringMember(entry, "input");
            if (input && input->size() >= 3)
                DecodeEvmInput(type, record, std::string(*input));
        }
    }
    return true;
}

uint16_t WebServiceEtherScan::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char*)
{
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    std::string hash = WithoutHexPrefix(id);
    rapidjson::Document doc;
    uint16_t status;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        std::string body = RpcRequest("eth_getTransactionByHash", "[" + JsonQuoted("0x" + hash) + "]", "1");
        status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, nullptr);
    } else {
        std::string explorerUrl = Setting(SI_explorerUrl, type);
        if (explorerUrl.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(explorerUrl + ChainQuery(type)
                + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + PercentEncode(hash),
            "", "", doc, nullptr);
    }
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = JsonMember(doc, "result");
    if (!result || !result->IsObject())
        return EC_WRONG_CHECKSUM;
    return ParseHistoryRecord(type, *result, *record, false) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

uint16_t WebServiceEtherScan::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char*)
{
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<transactionDataS> history;
    uint16_t status = Transactions(type, addresses, &history, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    for (const auto& record : history) {
        if (record.inputs.empty())
            continue;
        unspentOutputS output;
        output.txHash = record.hash;
        output.index = 0;
        output.amount = record.inputs.front().amount;
        outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

// ---- broadcast, nonce, status, fees and provider check ----

namespace {

// The status word of a node's error message that names a known rejection, or 0.
uint16_t KnownBroadcastError(const rapidjson::Document& doc)
{
    const rapidjson::Value* error = JsonMember(doc, "error");
    if (!error || !error->IsObject())
        return 0;
    auto message = StringMember(*error, "message");
    if (!message)
        return 0;
    for (const char* known : { "txn-mempool-conflict", "nonce too low", "already known" })
        if (*message == known)
            return EC_FILE_ALREADY_EXISTS;
    for (const char* known : { "replacement transaction underpriced", "transaction underpriced",
             "intrinsic gas too low", "INTERNAL_ERROR: IntrinsicGas" })
        if (*message == known)
            return EC_CANDIDATE_S2_INVALID;
    return 0;
}

// Reads a count from the string "result" of a reply; 0x6602 when it holds no number.
uint16_t ReadCountResultImpl(const rapidjson::Document& doc, uint64_t* count)
{
    auto result = StringMember(doc, "result");
    if (!result)
        return EC_WRONG_CHECKSUM;
    auto value = ReadQuantity64(*result);
    if (!value)
        return EC_WRONG_CHECKSUM;
    *count = *value;
    return EC_NO_ERROR;
}

constexpr const char* kGasPriceRequest
    = R"({"method":"eth_gasPrice", "params":[] , "id":1, "jsonrpc":"2.0"})";
constexpr const char* kChainIdRequest = R"({"method":"eth_chainId", "params":[] , "id":1, "jsonrpc":"2.0"})";

} // namespace

uint16_t WebServiceEtherScan::SendTransaction(
    walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (testOnly) {
        // Neither the nodes nor the explorers check a transaction without sending it on.
        CopyReplyText(buffer, length, "EVM node doesn't support testing.");
        return EC_SERVICE_NOT_AVAILABLE;
    }
    std::string hex = HexEncode(std::vector<uint8_t>(buffer, buffer + length), false);
    rapidjson::Document doc;
    std::vector<char> raw;
    uint16_t status;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        std::string body = RpcRequest("eth_sendRawTransaction", "[\"0x" + hex + "\"]", "1");
        status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, &raw);
    } else {
        std::string explorerUrl = Setting(SI_explorerUrl, type);
        if (explorerUrl.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(
            explorerUrl + ChainQuery(type) + "&module=proxy&action=eth_sendRawTransaction&hex=0x" + hex, "",
            "", doc, &raw);
    }
    return ReadBroadcastReply(status, doc, raw, buffer, length);
}

uint16_t WebServiceEtherScan::ReadBroadcastReply(uint16_t status, const rapidjson::Document& doc,
    const std::vector<char>& raw, uint8_t* buffer, uint32_t length)
{
    // The body of a server that failed its certificate check is not read, not even as a message.
    if (status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
        return status;
    if (status == EC_NO_ERROR && doc.IsObject()) {
        auto result = StringMember(doc, "result");
        return result && result->size() >= 40 ? uint16_t(EC_NO_ERROR)
                                              : uint16_t(EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    }
    // Anything else, a batch-shaped reply included, is no confirmation that the node took it.
    if (status != EC_NO_ERROR && doc.IsObject())
        if (uint16_t known = KnownBroadcastError(doc))
            return known;
    if (!raw.empty()) {
        std::size_t copied = std::min<std::size_t>(raw.size(), length - 1);
        std::memcpy(buffer, raw.data(), copied);
        buffer[copied] = 0;
    }
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceEtherScan::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty())
        return nonceRpc(nodeUrl, address, count);
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(explorerUrl + ChainQuery(type)
            + "&module=proxy&action=eth_getTransactionCount&address=0x" + PercentEncode(address)
            + "&tag=latest",
        "", "", doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadCountResultImpl(doc, count);
}

uint16_t WebServiceEtherScan::nonceRpc(
    const std::string& nodeUrl, const std::string& address, uint64_t* count) const
{
    std::string body = RpcRequest("eth_getTransactionCount",
        "[" + JsonQuoted("0x" + WithoutHexPrefix(address)) + ",\"latest\"]", JsonQuoted(address));
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadCountResultImpl(doc, count);
}

uint16_t WebServiceEtherScan::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    std::memset(statuses, TXS_nonExistant, count);
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty())
        return statusRpc(nodeUrl, ids, statuses, count);
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    for (const auto& hash : ids) {
        std::string head = explorerUrl + ChainQuery(type);
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(
            head + "&module=transaction&action=gettxreceiptstatus&txhash=0x" + PercentEncode(hash), "", "",
            doc, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* result = JsonMember(doc, "result");
        auto receipt = result ? StringMember(*result, "status") : std::nullopt;
        if (!receipt)
            return EC_RECORD_NOT_FOUND;
        uint8_t code;
        if (!receipt->empty()) {
            code = *receipt == "0" ? TXS_rejected : TXS_inBlockchain;
        } else {
            rapidjson::Document transaction;
            status = fetchUrlSync(
                head + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + PercentEncode(hash), "",
                "", transaction, nullptr);
            if (status != EC_NO_ERROR)
                return status;
            const rapidjson::Value* found = JsonMember(transaction, "result");
            if (found && found->IsObject()) {
                const rapidjson::Value* block = JsonMember(*found, "blockNumber");
                if (!block)
                    return EC_RECORD_NOT_FOUND;
                code = block->IsNull() ? TXS_inMempool : TXS_inBlockchain;
            } else {
                code = TXS_nonExistant;
            }
        }
        int32_t at = FindString(ids, hash, true);
        if (at >= 0 && uint32_t(at) < count)
            statuses[at] = code;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::statusRpc(const std::string& nodeUrl, const std::vector<std::string>& hashes,
    uint8_t* statuses, uint32_t count) const
{
    std::vector<std::string> requests;
    for (const auto& hash : hashes) {
        std::string bare = WithoutHexPrefix(hash);
        std::string params = "[" + JsonQuoted("0x" + bare) + "]";
        requests.push_back(RpcRequest("eth_getTransactionReceipt", params, JsonQuoted("1_" + bare)));
        requests.push_back(RpcRequest("eth_getTransactionByHash", params, JsonQuoted("2_" + bare)));
    }
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(nodeUrl, Batch(requests), kJsonContent, doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadStatusBatch(doc, hashes, statuses, count);
}

uint16_t WebServiceEtherScan::ReadStatusBatch(
    const rapidjson::Document& doc, const std::vector<std::string>& hashes, uint8_t* statuses, uint32_t count)
{
    // A reply that is no batch says nothing about the hashes: no status is made up from it.
    if (!doc.IsArray())
        return EC_WRONG_CHECKSUM;
    std::vector<std::pair<std::string, uint8_t>> codes;
    for (const auto& element : doc.GetArray()) {
        auto id = StringMember(element, "id");
        const rapidjson::Value* result = JsonMember(element, "result");
        if (!id || !result)
            continue;
        std::vector<std::string> pieces = SplitString(*id, '_', false);
        if (pieces.size() < 2)
            continue;
        auto which = ReadLeadingDecimal(pieces[0]);
        std::optional<uint8_t> code;
        if (which == 1u) {
            if (auto receipt = StringMember(*result, "status"))
                code = *receipt == "0x0" ? TXS_rejected : TXS_inBlockchain;
        } else if (which == 2u) {
            if (result->IsNull())
                code = TXS_nonExistant;
            else if (const rapidjson::Value* block = JsonMember(*result, "blockHash");
                     block && block->IsNull())
                code = TXS_inMempool;
        }
        if (!code)
            continue;
        bool replaced = false;
        for (auto& known : codes)
            if (known.first == pieces[1]) {
                known.second = *code;
                replaced = true;
            }
        if (!replaced)
            codes.emplace_back(pieces[1], *code);
    }
    for (const auto& [hash, code] : codes) {
        int32_t at = FindString(hashes, hash, true);
        if (at < 0) {
            // The caller may have given the hash with "0x".
            at = FindString(hashes, "0x" + hash, true);
        }
        if (at >= 0 && uint32_t(at) < count)
            statuses[at] = code;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply)
{
    if (types.empty())
        return EC_WRONG_DATA;
    struct Target {
        walletTypeE type;
        std::string nodeUrl;
    };
    std::vector<Target> targets;
    for (walletTypeE type : types) {
        walletTypeE chain = parentType(type);
        std::string nodeUrl = Setting(SI_nodeUrl, chain);
        // A type without a node has no fee levels here; it is left out of the reply.
        if (!nodeUrl.empty())
            targets.push_back({ chain, nodeUrl });
    }
    if (targets.empty()) {
        reply(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    struct FeesState {
        std::unordered_map<walletTypeE, minMaxFeesS> fees;
        std::size_t pending = 0;
        FeesReplyFunction reply;
    };
    auto state = std::make_shared<FeesState>();
    state->pending = targets.size();
    state->reply = std::move(reply);
    for (const auto& target : targets) {
        walletTypeE chain = target.type;
        HttpAsioClientBase::Handler handler = [state, chain](const AsioReplyS* answer) {
            rapidjson::Document doc;
            if (answer->verifyError == 0 && ParseReplyBody(answer->body.data(), answer->body.size(), doc)) {
                // A price whose fourfold would not fit gives no fee levels, not wrapped ones.
                if (auto result = StringMember(doc, "result"))
                    if (auto price = ReadQuantity64(*result); price && *price <= UINT64_MAX / 4)
                        state->fees[chain] = minMaxFeesS{ *price, *price * 2, *price * 4 };
            }
            if (--state->pending == 0) {
                auto replyFunction = std::move(state->reply);
                auto fees = std::move(state->fees);
                replyFunction(EC_NO_ERROR, fees);
            }
            return true;
        };
        if (!HttpAsioClientMulti::Instance()->Request(target.nodeUrl, kGasPriceRequest, std::move(handler),
                kJsonContent, kRequestTimeoutSecs, 3, {}, false))
            return EC_CONDITIONS_NOT_SATISFIED;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceEtherScan::CheckProvider(uint64_t* chainId)
{
    if (!chainId)
        return EC_WRONG_PARAMETER_VALUE;
    std::string explorerUrl = Setting(SI_explorerUrl, WT_ethereum);
    std::string nodeUrl = Setting(SI_nodeUrl, WT_ethereum);
    if (nodeUrl.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document doc;
    if (fetchUrlSync(nodeUrl, kChainIdRequest, kJsonContent, doc, nullptr) != EC_NO_ERROR || !doc.IsObject())
        return EC_WRONG_CHECKSUM;
    auto result = StringMember(doc, "result");
    auto node = result ? ReadQuantity64(*result) : std::nullopt;
    if (!node)
        return EC_WRONG_CHECKSUM;
    if (*node != *chainId) {
        *chainId = *node;
        return EC_CANDIDATE_S2_INVALID;
    }
    if (explorerUrl.empty())
        return EC_SERVICE_NOT_AVAILABLE;
    std::string key = PercentEncode(Setting(SI_explorerApiKey, WT_ethereum));
    HttpAsioClientMulti::Instance()->MaskInLog(key);
    std::string probe = explorerUrl
        + "?module=account&action=balancemulti&address=0x0000000000000000000000000000000000000000&tag=latest&"
          "chainid="
        + std::to_string(*chainId) + "&apikey=" + key;
    rapidjson::Document reply;
    uint16_t status = fetchUrlSync(probe, "", "", reply, nullptr);
    if (status == EC_NO_ERROR || status == EC_COMMAND_NOT_ALLOWED)
        return status;
    return EC_SERVICE_NOT_AVAILABLE;
}

} // namespace tamber
