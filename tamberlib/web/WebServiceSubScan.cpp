/*
 * Turns the JSON replies of a block explorer into transaction records, status bytes and an account
 * nonce. Requests go through Post, which returns a status word when there is no usable reply and
 * sets a separate flag when the explorer answered but refused; the callers decide what a refusal
 * means for them. The history and detail lookups share ParseTransfer, so both accept the same
 * transfer form and scale amounts alike. That scaling uses a table of decimals per currency,
 * filled in the constructor and only read afterwards. Balance queries and broadcasts are answered
 * as not supported.
 */
#include "web/WebServiceSubScan.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr int kTimeout = 15;
constexpr uint32_t kDefaultDecimals = 10;
// The explorer's answer for an account it has never seen.
constexpr int kRecordNotFound = 10004;

// Derives the number of decimals from the currency's multiplier in the wallet table. A type
// without a row gets the default of 10.
uint32_t TypeDecimals(walletTypeE type)
{
    for (const auto& row : walletTypeTable)
        if (row.code == type)
            return DecimalsOf(row.multiplier);
    return kDefaultDecimals;
}

// Takes the pointer of a member lookup directly, so a missing member (null) and a negative,
// fractional or text value fail the same test.
bool IsUint64(const rapidjson::Value* value)
{
    return value && value->IsUint64();
}

} // namespace

std::optional<uint256_t> AmountTextToUnits(const std::string& text, uint32_t decimals)
{
    // With 10 decimals "1.5" becomes 15000000000. A text without a point is read as whole coins,
    // so "2" becomes 20000000000.
    return ReadDecimalAmount(text, decimals, AmountPoint::allowed);
}

WebServiceSubScan::WebServiceSubScan(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_subscan, "Subscan", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
    // Fills the table once for the supported types, so that ParseTransfer needs no walk through
    // the wallet table for each transfer.
    for (walletTypeE type : SupportedTypes())
        decimals_[type] = TypeDecimals(type);
}

// Sends one request and sorts the outcome into two levels. The return value covers the transport
// and the shape of the reply, while good carries the explorer's own verdict. A caller must test
// both, because EC_NO_ERROR with good false is a well-formed refusal. After EC_NO_ERROR the
// members "code" and "data" exist, and callers rely on this when they index the document directly.
uint16_t WebServiceSubScan::Post(walletTypeE type, const std::string& path, const std::string& body,
    rapidjson::Document& document, bool& good) const
{
    auto reply = HttpAsioClient::OpenUrlSync(
        Setting(SI_explorerUrl, type) + path, body, "application/json", kTimeout);
    if (reply.verifyError)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (!ParseReplyJson(reply.body, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* code = JsonMember(document, "code");
    if (!code || !JsonMember(document, "data"))
        return EC_RECORD_NOT_FOUND;
    // Stays false for a "code" that is not an integer, so an answer in an unexpected form counts
    // as a refusal.
    good = code->IsNumber() && code->IsInt() && code->GetInt() == 0;
    if (!good)
        Log(2, std::string(reply.body.begin(), reply.body.end()));
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::Balance(
    walletTypeE, const std::vector<std::string>&, const std::string&, BalanceReplyFunction reply)
{
    // The refusal goes through the callback as well as the return value, so a caller that waits
    // only for the callback also gets an answer.
    if (reply)
        reply(EC_INS_NOT_SUPPORTED, {});
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceSubScan::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    // Written before the history is read, so the source is filled in even when that read fails.
    WriteSourceInfo(type, sourceInfo);
    return UnspentFromHistory(type, addresses, outputs, HistoryOutputs::ReceivedOnly);
}

bool WebServiceSubScan::ParseTransfer(
    walletTypeE type, const rapidjson::Value& transfer, transactionDataS* record) const
{
    // All checks, including the two number conversions further down, come before the first write
    // to the record. Keep that order, since callers count on an untouched record after false.
    if (!record || !transfer.IsObject())
        return false;
    auto from = JsonString(transfer, "from");
    auto to = JsonString(transfer, "to");
    auto hash = JsonString(transfer, "hash");
    auto module = JsonString(transfer, "module");
    auto amountText = JsonString(transfer, "amount");
    auto feeText = JsonString(transfer, "fee");
    const rapidjson::Value* success = JsonMember(transfer, "success");
    const rapidjson::Value* timestamp = JsonMember(transfer, "block_timestamp");
    const rapidjson::Value* block = JsonMember(transfer, "block_num");
    const rapidjson::Value* nonce = JsonMember(transfer, "nonce");
    // Only rows of the "balances" module pass; a transfer from another module is refused even if
    // its other members are complete.
    if (!from || !to || !hash || !module || !amountText || !feeText || !success || !success->IsBool()
        || !IsUint64(timestamp) || !IsUint64(block) || !IsUint64(nonce) || *module != "balances")
        return false;
    // Falls back to the wallet table for a type the constructor did not register. The amount is in
    // whole coins and gets scaled, whereas the fee is read as an integer without scaling: with 10
    // decimals, amount "1.25" gives 12500000000 and fee "160000000" stays 160000000.
    auto found = decimals_.find(type);
    auto amount
        = AmountTextToUnits(*amountText, found == decimals_.end() ? TypeDecimals(type) : found->second);
    auto fee = DecimalUint64(*feeText);
    if (!amount || !fee)
        return false;

    record->status = success->GetBool() ? TXS_inBlockchain : TXS_rejected;
    // Records keep hashes without the prefix: "0xab12" is stored as "ab12". TransactionStatus puts
    // the prefix back when it asks for an id.
    record->hash = hash->rfind("0x", 0) == 0 ? hash->substr(2) : *hash;
    record->time = timestamp->GetUint64();
    record->size = 0;
    record->feeUnits = *fee;
    // With a unit price of 1, feeUnits holds the whole fee.
    record->feeUnitPrice = 1;
    record->extraText = std::to_string(block->GetUint64());
    record->nonce = nonce->GetUint64();
    transactionIoS in;
    in.address = *from;
    in.amount = *amount;
    // Copying the input gives both sides the same amount. The fee is not added to the input; it
    // stands only in feeUnits.
    transactionIoS out = in;
    out.address = *to;
    record->inputs.push_back(in);
    record->outputs.push_back(out);
    // A fixed value, not derived from the block number, and set for rejected transfers too.
    record->confirmations = 20;
    return true;
}

// Asks for the first page of up to 100 rows per address and appends to records without clearing
// them. An error at a later address returns at once and leaves the rows already added in place.
uint16_t WebServiceSubScan::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char*, std::string*)
{
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    for (const auto& address : addresses) {
        rapidjson::Document document;
        bool good = false;
        std::string body = R"({"row":100,"page":0,"address":)" + JsonQuoted(address) + "}";
        if (uint16_t status = Post(type, "/api/v2/scan/transfers", body, document, good);
            status != EC_NO_ERROR)
            return status;
        // Indexing is allowed here because Post has already checked that "data" exists;
        // RapidJSON's operator[] asserts on a missing member.
        const rapidjson::Value& data = document["data"];
        if (!data.IsObject())
            return EC_RECORD_NOT_FOUND;
        // A refusal affects this address only, and the loop goes on to the next one.
        if (!good)
            continue;
        const rapidjson::Value* count = JsonMember(data, "count");
        const rapidjson::Value* transfers = JsonMember(data, "transfers");
        // An address without transfers is a normal case and adds nothing, whatever "transfers"
        // holds then.
        if (!count || !transfers || !count->IsUint() || count->GetUint() == 0 || !transfers->IsArray())
            continue;
        for (const auto& transfer : transfers->GetArray()) {
            transactionDataS record;
            // Rows that do not parse are dropped one by one, so a single unusual row does not cost
            // the rest of the list.
            if (ParseTransfer(type, transfer, &record))
                records->push_back(std::move(record));
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document document;
    bool good = false;
    std::string body = R"({"hash":)" + JsonQuoted(id) + "}";
    if (uint16_t status = Post(type, "/api/scan/extrinsic", body, document, good); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& data = document["data"];
    // Tested before good, so a refusal without a data object is reported as not found, and one
    // with a data object as wrong data.
    if (!data.IsObject())
        return EC_RECORD_NOT_FOUND;
    if (!good)
        return EC_WRONG_DATA;
    const rapidjson::Value* transfer = JsonMember(data, "transfer");
    if (!transfer || !transfer->IsObject() || !ParseTransfer(type, *transfer, record))
        return EC_WRONG_DATA;
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::SendTransaction(walletTypeE, uint8_t*, uint32_t, bool)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceSubScan::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (!statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    // Every slot starts as nonexistent, so ids that the explorer refuses or does not know need no
    // further write.
    std::memset(statuses, TXS_nonExistant, count);
    for (const auto& id : ids) {
        std::string lower = AsciiLowerCase(id);
        rapidjson::Document document;
        bool good = false;
        std::string body = R"({"hash":)" + JsonQuoted("0x" + lower) + "}";
        if (uint16_t status = Post(type, "/api/scan/extrinsic", body, document, good); status != EC_NO_ERROR)
            return status;
        const rapidjson::Value& data = document["data"];
        if (!data.IsObject() || !good)
            continue;
        const rapidjson::Value* success = JsonMember(data, "success");
        if (!success || !success->IsBool())
            return EC_WRONG_DATA;
        // Failure is tested first: success false gives rejected even when a block number is
        // present. Success true gives in blockchain with a block number and in mempool without
        // one.
        uint8_t status = !success->GetBool()          ? TXS_rejected
            : IsUint64(JsonMember(data, "block_num")) ? TXS_inBlockchain
                                                      : TXS_inMempool;
        size_t position = std::find(ids.begin(), ids.end(), id) - ids.begin();
        // Guards the caller's array when there are more ids than slots.
        if (position < count)
            statuses[position] = status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSubScan::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* nonce)
{
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    if (!nonce)
        return EC_WRONG_PARAMETER_VALUE;
    // The account record of the explorer's search carries the nonce the next extrinsic must use.
    rapidjson::Document document;
    bool good = false;
    std::string body = R"({"key":)" + JsonQuoted(address) + "}";
    if (uint16_t status = Post(type, "/api/v2/scan/search", body, document, good); status != EC_NO_ERROR)
        return status;
    if (!good) {
        const rapidjson::Value* code = JsonMember(document, "code");
        // code needs no null test, because Post returned EC_NO_ERROR only after finding it. Any
        // refusal other than the unknown account is an error, so the nonce is not reported as 0 by
        // mistake.
        if (code->IsInt() && code->GetInt() == kRecordNotFound) {
            *nonce = 0; // an account that never sent anything
            return EC_NO_ERROR;
        }
        return EC_WRONG_DATA;
    }
    const rapidjson::Value* account = JsonMember(document["data"], "account");
    const rapidjson::Value* value = account ? JsonMember(*account, "nonce") : nullptr;
    if (!account || !account->IsObject())
        return EC_RECORD_NOT_FOUND;
    if (!IsUint64(value))
        return EC_WRONG_DATA;
    *nonce = value->GetUint64();
    return EC_NO_ERROR;
}

} // namespace tamber
