#include "web/WebServiceBnbReplies.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "web/ExplorerReplyText.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr unsigned kBnbDecimals = 8;

void SetWord(balanceReply& reply, unsigned word, uint64_t value)
{
    std::memcpy(reply.raw + 8 * word, &value, sizeof value);
}

} // namespace

std::optional<uint64_t> BnbAmount(std::string_view text)
{
    const std::optional<uint256_t> amount = ReadDecimalAmount(text, kBnbDecimals, AmountPoint::allowed);
    if (!amount || *amount > uint256_t(UINT64_MAX))
        return std::nullopt;
    return amount->low64();
}

std::optional<balanceReply> ReadBnbAccountBalance(std::string_view body, const std::string& symbol)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return std::nullopt;
    const rapidjson::Value* balances = JsonMember(doc, "balances");
    const rapidjson::Value* account = JsonMember(doc, "account_number");
    if (!balances || !balances->IsArray() || !account || !(account->IsUint64() || account->IsInt64()))
        return std::nullopt;
    uint64_t total = 0, available = 0;
    for (const rapidjson::Value& entry : balances->GetArray()) {
        std::string free, frozen, locked, entrySymbol;
        if (!StringMember(entry, "free", free) || !StringMember(entry, "frozen", frozen)
            || !StringMember(entry, "locked", locked) || !StringMember(entry, "symbol", entrySymbol)
            || entrySymbol != symbol)
            continue;
        const std::optional<uint64_t> f = BnbAmount(free), z = BnbAmount(frozen), l = BnbAmount(locked);
        // An entry whose amounts are not amounts is passed over like an incomplete one.
        if (!f || !z || !l)
            continue;
        const uint256_t held = uint256_t(*z) + uint256_t(*l);
        total = *f;
        // The signed difference, written as its two's complement.
        available = held > uint256_t(*f) ? 0 - (held - uint256_t(*f)).low64() : *f - held.low64();
        break;
    }
    balanceReply reply;
    SetWord(reply, 0, total);
    SetWord(reply, 1, available);
    SetWord(reply, 2, account->IsUint64() ? account->GetUint64() : uint64_t(account->GetInt64()));
    return reply;
}

std::optional<int64_t> ReadBnbServerTimeMs(std::string_view body)
{
    rapidjson::Document doc;
    std::string text;
    if (!ParseReplyJson(body, doc) || !StringMember(doc, "ap_time", text))
        return std::nullopt;
    // The server's clock is UTC (the text ends with the zone letter Z).
    const std::optional<int64_t> seconds = UtcCalendarSeconds(text);
    if (!seconds || *seconds < 0)
        return std::nullopt;
    return *seconds * 1000;
}

std::string BnbHistoryUrl(
    const std::string& base, const std::string& address, const std::string& asset, uint64_t nowMs)
{
    const uint64_t start = nowMs > kBnbHistoryWindowMs ? nowMs - kBnbHistoryWindowMs : 0;
    return base + "/transactions?address=" + UrlPart(address) + "&txAsset=" + UrlPart(asset)
        + "&endTime=" + std::to_string(nowMs) + "&startTime=" + std::to_string(start);
}

uint16_t ReadBnbHistory(std::string_view body, std::vector<transactionDataS>& records)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* txs = JsonMember(doc, "tx");
    if (!JsonMember(doc, "total") || !txs)
        return EC_RECORD_NOT_FOUND;
    if (!txs->IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& tx : txs->GetArray()) {
        std::string timeStamp, hash, from, to, value, asset, fee, memo, type;
        int64_t age = 0;
        if (!StringMember(tx, "timeStamp", timeStamp) || !StringMember(tx, "txHash", hash)
            || !StringMember(tx, "fromAddr", from) || !StringMember(tx, "toAddr", to)
            || !StringMember(tx, "value", value) || !StringMember(tx, "txAsset", asset)
            || !StringMember(tx, "txFee", fee) || !StringMember(tx, "memo", memo)
            || !Int64Member(tx, "txAge", age) || !StringMember(tx, "txType", type))
            continue;
        const std::optional<uint64_t> amount = BnbAmount(value), feeUnits = BnbAmount(fee);
        if (!amount || !feeUnits)
            continue;
        std::string recipient;
        const bool crossChain = type == "CROSS_TRANSFER_OUT";
        if (type == "TRANSFER") {
            recipient = to;
        } else if (crossChain) {
            std::string data;
            rapidjson::Document inner;
            if (!StringMember(tx, "data", data) || !ParseReplyJson(data, inner)
                || !StringMember(inner, "toAddress", recipient))
                continue;
        } else {
            continue;
        }
        transactionDataS record;
        record.hash = hash;
        const std::optional<int64_t> seconds = UtcCalendarSeconds(timeStamp);
        record.time = seconds && *seconds > 0 ? uint64_t(*seconds) : 0;
        record.size = 0;
        record.feeUnits = *feeUnits;
        record.feeUnitPrice = 1;
        record.confirmations = uint64_t(age);
        record.nonce = UINT64_MAX;
        record.chainId = 0;
        record.status = TXS_inBlockchain;
        transactionIoS input;
        input.address = from;
        input.amount = *amount;
        record.inputs.push_back(input);
        if (crossChain) {
            transactionIoS label;
            label.detail = "TRANSFEROUT";
            label.addressType = 24;
            record.inputs.push_back(label);
        }
        transactionIoS output;
        output.address = recipient;
        output.amount = *amount;
        output.detail = asset;
        output.note = memo;
        record.outputs.push_back(output);
        records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

namespace {

// An entry that reports a failure: an "error" member, or a "code" other than the number 0.
bool ReportsError(const rapidjson::Value& entry)
{
    if (JsonMember(entry, "error"))
        return true;
    const rapidjson::Value* code = JsonMember(entry, "code");
    return code && !(code->IsNumber() && code->GetDouble() == 0);
}

} // namespace

bool ReadBnbBroadcast(int32_t httpStatus, std::string_view body, std::string& hash)
{
    hash.clear();
    rapidjson::Document doc;
    if (httpStatus >= 300 || !ParseReplyJson(body, doc))
        return false;
    // Only an accepted entry names the transaction; anything else (an empty list, an object, an
    // entry without an id) is no sign that the transaction was taken.
    if (!doc.IsArray() || doc.Empty() || !doc[0].IsObject() || ReportsError(doc[0]))
        return false;
    return StringMember(doc[0], "hash", hash) && !hash.empty();
}

uint16_t ReadBnbSequence(std::string_view body, uint64_t& sequence)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    uint64_t value = 0;
    if (!Uint64Member(doc, "sequence", value))
        return EC_RECORD_NOT_FOUND;
    sequence = value;
    return EC_NO_ERROR;
}

uint8_t ReadBnbTransactionStatus(std::string_view body)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return TXS_nonExistant;
    const rapidjson::Value* height = JsonMember(doc, "height");
    if (!height)
        return TXS_nonExistant;
    if (height->IsInt64())
        return height->GetInt64() >= 1 ? TXS_inBlockchain : TXS_inMempool;
    if (height->IsUint64())
        return TXS_inBlockchain;
    if (!height->IsString())
        return TXS_inMempool;
    // The leading digits of the text, after blanks and a sign, as a C library reader takes them.
    std::string_view text(height->GetString(), height->GetStringLength());
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    bool positive = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        positive = positive || c != '0';
    }
    return positive && !negative ? TXS_inBlockchain : TXS_inMempool;
}

uint16_t ReadBnbAccountSymbols(std::string_view body, std::vector<std::string>& symbols)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* balances = JsonMember(doc, "balances");
    if (!balances || !JsonMember(doc, "account_number"))
        return EC_RECORD_NOT_FOUND;
    if (!balances->IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& entry : balances->GetArray()) {
        std::string symbol;
        if (!StringMember(entry, "symbol", symbol) || symbol == "BNB")
            continue;
        if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end())
            symbols.push_back(symbol);
    }
    return EC_NO_ERROR;
}

} // namespace tamber
