#include "web/RippleRpc.h"

#include "codec/TextCodecs.h"
#include "web/ExplorerReplyText.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

namespace tamber::ripple {

namespace {

constexpr uint64_t kConfirmations = 20;

// An amount in drops written as text; an issued-currency amount (an object) is none.
std::optional<uint256_t> DropsText(const rapidjson::Value& value)
{
    if (!value.IsString())
        return std::nullopt;
    return uint256_t(Unsigned128(std::string_view(value.GetString(), value.GetStringLength())));
}

// What a successful payment delivered: the metadata's delivered amount where the server reports
// one; the Amount itself for a payment that cannot deliver less; nothing otherwise.
std::optional<uint256_t> DeliveredAmount(const rapidjson::Value& tx, const rapidjson::Value& meta)
{
    for (const char* name : { "delivered_amount", "DeliveredAmount" }) {
        const rapidjson::Value* delivered = JsonMember(meta, name);
        if (!delivered)
            continue;
        if (delivered->IsObject())
            return std::nullopt; // a token amount: nothing of it is XRP
        // Servers write "unavailable" for payments of ledgers that did not record it.
        if (delivered->IsString()
            && DecimalUint64(std::string_view(delivered->GetString(), delivered->GetStringLength())))
            return DropsText(*delivered);
    }
    const std::optional<uint64_t> flags = Uint64Member(tx, "Flags");
    if (flags && (*flags & kPartialPaymentFlag))
        return std::nullopt;
    return DropsText(tx["Amount"]);
}

} // namespace

std::string AccountInfoBody(std::string_view account, bool strict)
{
    return std::string(R"({"method":"account_info","params":[{"account":")") + JsonStringContent(account)
        + (strict ? R"(","strict": true,"ledger_index":"current","queue":false}]})"
                  : R"(","ledger_index":"current","queue":false}]})");
}

std::string AccountTxBody(std::string_view account)
{
    return std::string(R"({"method":"account_tx","params":[{"account":")") + JsonStringContent(account)
        + R"(","binary":false,"forward":false,"limit":1000,"ledger_index_min":-1,"ledger_index_max":-1}]})";
}

std::string TxBody(std::string_view hash)
{
    return std::string(R"({"method":"tx","params":[{"transaction":")") + JsonStringContent(hash)
        + R"(","binary":false}]})";
}

std::string SubmitBody(const uint8_t* blob, size_t length)
{
    std::vector<uint8_t> bytes;
    if (blob && length)
        bytes.assign(blob, blob + length);
    return std::string(R"({"method":"submit","params":[{"tx_blob":")") + HexEncode(std::move(bytes), false)
        + R"("}]})";
}

std::string LedgerCurrentBody()
{
    return R"({"method":"ledger_current","params":[{}]})";
}

std::optional<uint64_t> ReadBalanceReply(int32_t verifyError, int32_t httpStatus, std::string_view body)
{
    rapidjson::Document document;
    const rapidjson::Value* result = AcceptedResult(verifyError, httpStatus, body, document);
    const rapidjson::Value* account = result ? ObjectMember(*result, "account_data") : nullptr;
    const rapidjson::Value* balance = account ? StringValueMember(*account, "Balance") : nullptr;
    if (!balance)
        return std::nullopt;
    return LeadingDecimal(std::string_view(balance->GetString(), balance->GetStringLength()));
}

uint16_t ReadResult(int32_t verifyError, std::string_view body, rapidjson::Document& document)
{
    if (verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (!ParseReplyJson(body, document))
        return EC_WRONG_CHECKSUM;
    return ObjectMember(document, "result") ? EC_NO_ERROR : EC_RECORD_NOT_FOUND;
}

transactionDataS NewRecord()
{
    transactionDataS record;
    record.nonce = ~uint64_t(0);
    record.status = TXS_inBlockchain;
    return record;
}

bool ParseTransaction(const rapidjson::Value& tx, const rapidjson::Value& meta, transactionDataS& record)
{
    for (const char* name : { "Amount", "Fee", "Account", "Destination", "TransactionType", "hash" }) {
        if (!StringValueMember(tx, name))
            return false;
    }
    const std::optional<uint64_t> date = Uint64Member(tx, "date");
    if (!date || *date > ~uint64_t(0) - kEpochOffset)
        return false;
    if (JsonText(tx["TransactionType"]) != "Payment")
        return false;
    const std::optional<uint64_t> fee = DecimalUint64(JsonText(tx["Fee"]));
    if (!fee)
        return false;
    const rapidjson::Value* result = StringValueMember(meta, "TransactionResult");
    if (!result)
        return false;
    const bool success = JsonText(*result) == "tesSUCCESS";
    // A failed payment delivered nothing; its record shows what it asked for, marked rejected.
    const std::optional<uint256_t> amount = success ? DeliveredAmount(tx, meta) : DropsText(tx["Amount"]);
    if (!amount)
        return false;

    std::string tag;
    if (const std::optional<uint64_t> destinationTag = Uint64Member(tx, "DestinationTag"))
        tag = std::to_string(*destinationTag);

    record.hash = JsonText(tx["hash"]);
    record.feeUnits = *fee;
    record.feeUnitPrice = 1;
    record.time = *date + kEpochOffset;
    record.size = 0;
    transactionIoS input;
    input.address = JsonText(tx["Account"]);
    input.amount = *amount;
    record.inputs.push_back(input);
    transactionIoS output;
    output.address = JsonText(tx["Destination"]);
    output.amount = *amount;
    output.note = tag;
    record.outputs.push_back(output);
    record.status = success ? TXS_inBlockchain : TXS_rejected;
    record.confirmations = kConfirmations;
    return true;
}

uint16_t ReadAccountTxReply(
    int32_t verifyError, std::string_view body, std::vector<transactionDataS>& records)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& result = document["result"];
    const rapidjson::Value* transactions = ArrayMember(result, "transactions");
    if (!StringValueMember(result, "account") || !transactions)
        return EC_RECORD_NOT_FOUND;
    for (const rapidjson::Value& element : transactions->GetArray()) {
        const rapidjson::Value* tx = JsonMember(element, "tx");
        const rapidjson::Value* meta = JsonMember(element, "meta");
        if (!tx || !meta)
            continue;
        transactionDataS record = NewRecord();
        if (ParseTransaction(*tx, *meta, record))
            records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

uint16_t ReadTxReply(int32_t verifyError, std::string_view body, transactionDataS& record)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& result = document["result"];
    const rapidjson::Value* meta = JsonMember(result, "meta");
    if (!meta)
        return EC_RECORD_NOT_FOUND;
    return ParseTransaction(result, *meta, record) ? EC_NO_ERROR : EC_WRONG_DATA;
}

uint16_t ReadTxStatusReply(int32_t verifyError, std::string_view body, uint8_t& status)
{
    rapidjson::Document document;
    if (uint16_t word = ReadResult(verifyError, body, document); word != EC_NO_ERROR)
        return word;
    status = TXS_nonExistant;
    const rapidjson::Value* meta = ObjectMember(document["result"], "meta");
    const rapidjson::Value* result = meta ? StringValueMember(*meta, "TransactionResult") : nullptr;
    if (result)
        status = JsonText(*result) == "tesSUCCESS" ? TXS_inBlockchain : TXS_rejected;
    return EC_NO_ERROR;
}

uint16_t ReadSubmitReply(int32_t verifyError, std::string_view body, std::string& text)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value& result = document["result"];
    const rapidjson::Value* status = StringValueMember(result, "status");
    const rapidjson::Value* engine = StringValueMember(result, "engine_result");
    const rapidjson::Value* message = StringValueMember(result, "engine_result_message");
    if (!status || !engine || !message)
        return EC_RECORD_NOT_FOUND;
    if (JsonText(*status) != "error") {
        const std::string code = JsonText(*engine);
        const rapidjson::Value* txJson = ObjectMember(result, "tx_json");
        const rapidjson::Value* hash = txJson ? StringValueMember(*txJson, "hash") : nullptr;
        if ((code == "tesSUCCESS" || code == "terLAST" || code == "terQUEUED") && hash) {
            text = JsonText(*hash);
            return EC_NO_ERROR;
        }
    }
    text = JsonText(*message);
    return EC_WRONG_DATA;
}

uint16_t ReadSequenceReply(int32_t verifyError, std::string_view body, uint64_t& sequence)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* account = ObjectMember(document["result"], "account_data");
    const std::optional<uint64_t> value = account ? Uint64Member(*account, "Sequence") : std::nullopt;
    if (!value)
        return EC_RECORD_NOT_FOUND;
    sequence = *value;
    return EC_NO_ERROR;
}

uint16_t ReadAccountExistsReply(int32_t verifyError, std::string_view body, bool& exists)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* error = StringValueMember(document["result"], "error");
    exists = !(error && JsonText(*error) == "actNotFound");
    return EC_NO_ERROR;
}

uint16_t ReadLedgerCurrentReply(int32_t verifyError, std::string_view body)
{
    rapidjson::Document document;
    if (uint16_t status = ReadResult(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    return Uint64Member(document["result"], "ledger_current_index") ? EC_NO_ERROR : EC_RECORD_NOT_FOUND;
}

} // namespace tamber::ripple
