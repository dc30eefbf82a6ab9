/*
 * Puts a gate in front of the EVM client for BNB Smart Chain and replaces its history call. The
 * gated operations ask Served whether the wallet type has a node URL or changed explorer settings,
 * and then hand the work to WebServiceEtherScan. Transactions instead posts one JSON-RPC batch,
 * with one request per address, to the history endpoint and turns the reply into records keyed by
 * hash. The endpoint text can change while calls run, so it is read and written under
 * endpointLock_.
 */
#include "web/WebServiceBscTrace.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"
#include "web/HttpAsioClientMulti.h"

#include <tamberlib/BscHistorySettings.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstring>
#include <map>

namespace tamber {

namespace {

constexpr uint32_t kKindErc20 = 0x02000000u;
constexpr uint32_t kKindErc721 = 0x0A000000u;
constexpr uint64_t kUnknownChainId = 0x7FFFFFFFFFFFFFFFull;
constexpr uint64_t kHistoryConfirmations = 20;
const std::string kZeroAddress(40, '0');

// The address goes in twice: in the parameters with a single "0x", and in "id" as the caller wrote
// it. categories is inserted raw, so it must already be a comma-separated list of quoted JSON
// strings. 0x3e8 is 1000, and no page position is sent, so one call asks for at most 1000
// transfers per address.
std::string HistoryRequest(const std::string& address, const std::string& categories)
{
    return "{\"method\":\"nr_getTransactionByAddress\", \"params\":[{\"category\": [" + categories
        + "],\"addressType\":null, \"address\":" + JsonQuoted("0x" + WithoutHexPrefix(address))
        + ",\"order\": \"desc\",\"excludeZeroValue\": false,\"maxCount\": \"0x3e8\"}],\"id\":"
        + JsonQuoted(address) + ",\"jsonrpc\":\"2.0\"}";
}

uint64_t ChainIdOf(const std::string& text)
{
    // Nineteen digits at most keep std::stoull from throwing: 9999999999999999999 still fits 64
    // bits, while a 20-digit text might not. "56" gives 56; "", "0x38" and "-1" give
    // kUnknownChainId.
    if (text.empty() || text.size() > 19)
        return kUnknownChainId;
    for (char c : text)
        if (c < '0' || c > '9')
            return kUnknownChainId;
    return std::stoull(text);
}

} // namespace

WebServiceBscTrace::WebServiceBscTrace(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebServiceEtherScan(kBscTraceProviderId, "BscTrace", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
    , historyEndpoint_(std::string(KETTARA_BSC_HISTORY_HOST) + "/v1/" + KETTARA_BSC_HISTORY_KEY)
{
    // The key is part of the endpoint's path, so each history request carries it in its URL;
    // masking has to be set up before the first one is sent.
    HttpAsioClientMulti::Instance()->MaskInLog(KETTARA_BSC_HISTORY_KEY);
}

std::string WebServiceBscTrace::HistoryEndpoint() const
{
    // Returns a copy made under the lock, so a request keeps its own text when SetHistoryEndpoint
    // runs meanwhile.
    std::lock_guard<std::mutex> lock(endpointLock_);
    return historyEndpoint_;
}

void WebServiceBscTrace::SetHistoryEndpoint(const std::string& url)
{
    std::lock_guard<std::mutex> lock(endpointLock_);
    historyEndpoint_ = url;
}

bool WebServiceBscTrace::Served(walletTypeE type) const
{
    return !Setting(SI_nodeUrl, type).empty() || IsOverridden(type, kExplorerSide);
}

uint16_t WebServiceBscTrace::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::Balance(type, addresses, tokenContract, std::move(reply));
}

uint16_t WebServiceBscTrace::SpenderBalance(walletTypeE type, const std::vector<std::string>& owners,
    balanceReply* replies, uint32_t count, const std::string& tokenContract, const std::string& spender)
{
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::SpenderBalance(type, owners, replies, count, tokenContract, spender);
}

uint16_t WebServiceBscTrace::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo)
{
    // Parameters are checked before Served, so a null record is reported as a wrong parameter even
    // for a type that is not served.
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::TransactionDetails(type, id, record, sourceInfo);
}

uint16_t WebServiceBscTrace::SendTransaction(
    walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::SendTransaction(type, buffer, length, testOnly);
}

uint16_t WebServiceBscTrace::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::OutboundTransactionsCount(type, address, count);
}

uint16_t WebServiceBscTrace::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    // Filled before the Served check, so the caller finds defined statuses even when the call ends
    // with EC_INS_NOT_SUPPORTED. statuses must have room for count bytes.
    std::memset(statuses, TXS_nonExistant, count);
    if (!Served(type))
        return EC_INS_NOT_SUPPORTED;
    return WebServiceEtherScan::TransactionStatus(type, ids, statuses, count);
}

uint16_t WebServiceBscTrace::fetchRpcSync(const std::string& url, const std::string& body,
    const std::string& contentType, rapidjson::Document& doc) const
{
    return fetchUrlSync(url, body, contentType, doc, nullptr);
}

uint16_t WebServiceBscTrace::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    // With changed explorer settings the user's explorer supplies the history, and cursor and
    // nextCursor then have the meaning the base class gives them.
    if (IsOverridden(type, kExplorerSide))
        return WebServiceEtherScan::Transactions(type, addresses, records, cursor, nextCursor);
    // On this path nextCursor receives a fixed site text, not a page position. It is written
    // before the checks below, so it is set on failing calls too.
    if (nextCursor)
        *nextCursor = KETTARA_BSC_HISTORY_SITE;
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;

    uint32_t kind = uint32_t(type) & WTM_kind;
    std::string wanted;
    if (kind != 0) {
        if (!(uint32_t(type) & WTM_customFlag))
            return EC_BAD_CURRENCY;
        // cursor carries the token contract here, not a place in the list. It becomes the filter
        // for ReadHistoryTransfers; the ERC-20 kind can't do without it, while other custom kinds
        // may leave it empty.
        if (cursor && *cursor)
            wanted = WithoutHexPrefix(cursor);
        else if (kind == kKindErc20)
            return EC_WRONG_PARAMETER_VALUE;
    }
    bool nftKind = kind == kKindErc721;
    // A given contract selects "20". Without one, the ERC-721 kind asks for "721" alone, and
    // everything else, the plain coin included, for "external" and "721" together.
    std::string categories = !wanted.empty() ? "\"20\"" : nftKind ? "\"721\"" : "\"external\",\"721\"";
    std::vector<std::string> requests;
    for (const auto& address : addresses)
        requests.push_back(HistoryRequest(address, categories));

    rapidjson::Document doc;
    uint16_t status = fetchRpcSync(
        HistoryEndpoint(), ConcatStrings({ "[", JoinStrings(requests, ",", false), "]" }), "application/json", doc);
    if (status != EC_NO_ERROR)
        return status;
    // A batch is answered with an array, so a lone object, such as one JSON-RPC error for the
    // whole batch, ends here as EC_WRONG_DATA.
    if (!doc.IsArray())
        return EC_WRONG_DATA;

    ReadHistoryTransfers(type, doc, wanted, *records);
    return EC_NO_ERROR;
}

void WebServiceBscTrace::ReadHistoryTransfers(walletTypeE type, const rapidjson::Document& doc,
    const std::string& wanted, std::vector<transactionDataS>& records) const
{
    if (!doc.IsArray())
        return;
    bool nftKind = (uint32_t(type) & WTM_kind) == kKindErc721;
    uint64_t chainId = ChainIdOf(Setting(SI_explorerExtra, type));
    // Being a std::map, this also sets the output order: records are appended sorted by hash text,
    // not by time or in the order of the reply.
    std::map<std::string, transactionDataS> byHash;
    for (const auto& element : doc.GetArray()) {
        // An answer without a string "id", a "result" object or a "transfers" array is passed
        // over, and the answers for the other addresses are still read.
        if (!element.IsObject() || !StringMember(element, "id"))
            continue;
        auto result = element.FindMember("result");
        if (result == element.MemberEnd() || !result->value.IsObject())
            continue;
        auto transfers = result->value.FindMember("transfers");
        if (transfers == result->value.MemberEnd() || !transfers->value.IsArray())
            continue;
        for (const auto& transfer : transfers->value.GetArray()) {
            if (!transfer.IsObject())
                continue;
            auto hash = StringMember(transfer, "hash");
            auto from = StringMember(transfer, "from");
            auto to = StringMember(transfer, "to");
            auto value = StringMember(transfer, "value");
            uint64_t gas = 0, gasPrice = 0, time = 0, gasUsed = 0;
            auto receipt = transfer.FindMember("receiptsStatus");
            // A value that is no number is skipped with its transfer, never shown as 0.
            const std::optional<uint256_t> amount = value ? ReadAmount(*value) : std::nullopt;
            // All of these fields must be present and readable, or this one transfer is dropped.
            // "gas" is required but not stored. "contractAddress" is read afterwards and may be
            // missing.
            if (!hash || !from || !to || !amount || !Uint64Member(transfer, "gas", gas)
                || !Uint64Member(transfer, "gasPrice", gasPrice)
                || !Uint64Member(transfer, "blockTimeStamp", time)
                || !Uint64Member(transfer, "gasUsed", gasUsed) || receipt == transfer.MemberEnd()
                || !receipt->value.IsInt())
                continue;
            std::string contract;
            if (auto text = StringMember(transfer, "contractAddress"))
                contract = WithoutHexPrefix(*text);
            // Forty zeros mean that no token is involved. Clearing them makes such a transfer look
            // like one without "contractAddress": its detail stays empty and it counts as a coin
            // transfer below.
            if (contract == kZeroAddress)
                contract.clear();
            // Both sides are without "0x" and letter case is ignored. A coin transfer has an empty
            // contract, so it never passes when a token is wanted.
            if (!wanted.empty() && !EqualsNoCase(contract, wanted))
                continue;

            transactionDataS record;
            record.hash = WithoutHexPrefix(*hash);
            transactionIoS input;
            // Cuts the first two characters without comparing them with "0x"; a text shorter than
            // two gives an empty address, because substr would throw past the end.
            input.address = from->size() >= 2 ? std::string(from->substr(2)) : std::string();
            input.amount = *amount;
            input.detail = contract;
            transactionIoS output;
            output.address = to->size() >= 2 ? std::string(to->substr(2)) : std::string();
            output.amount = input.amount;
            record.inputs.push_back(std::move(input));
            record.outputs.push_back(std::move(output));
            record.feeUnits = gasUsed;
            record.feeUnitPrice = gasPrice;
            // No confirmation count is read from the transfer, so every record gets the same 20,
            // rejected ones included.
            record.confirmations = kHistoryConfirmations;
            record.time = time;
            record.size = 0;
            record.nonce = ~0ull; // the service names none
            record.chainId = chainId;
            record.status = receipt->value.GetInt() != 0 ? TXS_inBlockchain : TXS_rejected;
            // With a wanted contract the record is complete. Otherwise the ERC-721 kind labels its
            // output, and a coin transfer may have call data to decode.
            if (wanted.empty()) {
                if (nftKind) {
                    record.outputs.front().detail = "SAFETRANSFERFROM";
                } else if (contract.empty()) {
                    // This input hides the transactionIoS above, which has already been moved into
                    // the record. A bare "0x" has size 2 and holds no call data, hence the test
                    // for more than 2.
                    auto input = StringMember(transfer, "input");
                    if (input && input->size() > 2)
                        DecodeEvmInput(type, record, std::string(*input));
                }
            }
            // The last transfer of a hash wins. A transfer between two of the queried addresses
            // can be in both answers and still gives one record. record is moved from here, so any
            // change to it must come earlier.
            byHash[record.hash] = std::move(record);
        }
    }
    for (auto& entry : byHash)
        records.push_back(std::move(entry.second));
}

} // namespace tamber
