/*
 * Reads accounts, payments and transactions from a Stellar Horizon server over plain HTTP requests
 * and converts its JSON into the wallet's records and status words. Balance sends its requests
 * through RequestBalances and answers by callback; the other queries built here block on one
 * request after another. History first collects memos from the transactions page and then walks
 * the payment pages, with HorizonPaymentRecord deciding which entries become records. An error
 * reply can arrive as an HTTP status or as a JSON document with its own "status" member, so the
 * lookups for status and existence examine both.
 */
#include "web/WebServiceStellar.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/ExplorerBalanceRequests.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <unordered_map>

namespace tamber {

namespace {

constexpr int kBlockingTimeout = 60;
// Must equal the limit=200 written in the payments URL: the paging loop takes a page with fewer
// entries as the last one, so a larger value here would stop after the first page.
constexpr size_t kPageSize = 200;
constexpr uint64_t kFixedFee = 100; // stroops: Horizon's base fee, not read from the server

const char* const kTestRefused = "Horizon doesn't support testing.";

std::string Endpoint(const WebService& service, walletTypeE type)
{
    return service.Setting(SI_explorerUrl, type);
}

// One blocking GET; 0x9000 with the HTTP status, or 0x6385 when the connection was not trusted.
uint16_t Get(const std::string& url, HttpAsioClient::SioReplyS& reply)
{
    reply = HttpAsioClient::OpenUrlSync(url, "", "", kBlockingTimeout);
    return reply.verifyError ? EC_SECURED_TRANSMISSION_NOT_SUPPORTED : EC_NO_ERROR;
}

// The "records" array of a Horizon page: 0x6602 for a body that is no JSON or records that are
// no array, 0x6A83 when "_embedded" or "records" is missing.
uint16_t PageRecords(
    const HttpAsioClient::SioReplyS& reply, rapidjson::Document& document, const rapidjson::Value*& records)
{
    if (!ParseReplyJson(reply.body, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* embedded = JsonMember(document, "_embedded");
    if (!embedded || !embedded->IsObject())
        return EC_RECORD_NOT_FOUND;
    // The result points into document, so the caller has to keep the document alive and unparsed
    // for as long as it walks the records.
    records = JsonMember(*embedded, "records");
    if (!records)
        return EC_RECORD_NOT_FOUND;
    if (!records->IsArray())
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

// Guards the unchecked dereferences that follow: HorizonPaymentRecord reads hash, source, time and
// kind, and Transactions reads the paging token, without testing them again. Dropping a check here
// would let them dereference an empty optional or a null pointer.
bool UsablePayment(const rapidjson::Value& element)
{
    if (!element.IsObject())
        return false;
    const rapidjson::Value* kind = JsonMember(element, "type_i");
    return JsonString(element, "paging_token") && JsonString(element, "source_account") && kind
        && kind->IsInt() && JsonString(element, "created_at") && JsonString(element, "transaction_hash");
}

} // namespace

std::optional<transactionDataS> HorizonPaymentRecord(const rapidjson::Value& element, const std::string& memo)
{
    if (!UsablePayment(element))
        return std::nullopt;
    auto hash = JsonString(element, "transaction_hash");
    auto source = JsonString(element, "source_account");
    auto created = JsonString(element, "created_at");
    const rapidjson::Value* kind = JsonMember(element, "type_i");
    // A payment of a failed transaction moved nothing.
    const rapidjson::Value* successful = JsonMember(element, "transaction_successful");
    // Only an explicit false rejects the entry; a missing member counts as success.
    if (successful && successful->IsBool() && !successful->GetBool())
        return std::nullopt;

    uint64_t amount = 0;
    std::string recipient;
    // Operation type 0 creates an account: its starting balance is the amount received, and the
    // new account is the recipient. Type 1 is an ordinary payment, and other types give no record.
    if (kind->GetInt() == 0) {
        auto balance = JsonString(element, "starting_balance");
        if (!balance)
            return std::nullopt;
        amount = StellarStroops(*balance);
        recipient = JsonString(element, "account").value_or("");
    } else if (kind->GetInt() == 1) {
        // Payments in issued assets are left out, because their amounts are not lumens and would
        // be added up as if they were.
        auto asset = JsonString(element, "asset_type");
        auto text = JsonString(element, "amount");
        if (!asset || *asset != "native" || !text)
            return std::nullopt;
        amount = StellarStroops(*text);
        recipient = JsonString(element, "to").value_or("");
    } else {
        return std::nullopt;
    }

    transactionDataS record;
    record.hash = *hash;
    transactionIoS out;
    out.address = recipient;
    // Input and output carry the same amount, since the fee is kept apart in feeUnits. With a unit
    // price of 1 the fee comes to 100 stroops.
    out.amount = uint256_t(amount);
    out.note = memo;
    transactionIoS in;
    in.address = *source;
    in.amount = uint256_t(amount);
    record.outputs.push_back(out);
    record.inputs.push_back(in);
    record.feeUnits = kFixedFee;
    record.feeUnitPrice = 1;
    // A fixed figure, not a count from the server: Horizon lists a transaction once its ledger has
    // closed.
    record.confirmations = 20;
    record.time = UtcTimeSeconds(*created);
    record.nonce = ~0ull;
    record.status = TXS_inBlockchain;
    return record;
}

// Distinguishes two cases: a document without a "balances" array gives no value, while an account
// whose array has no native entry gives a true 0.
std::optional<uint64_t> HorizonNativeBalance(const rapidjson::Value& account)
{
    const rapidjson::Value* balances = JsonMember(account, "balances");
    if (!balances || !balances->IsArray())
        return std::nullopt;
    for (const auto& item : balances->GetArray()) {
        auto text = JsonString(item, "balance");
        auto asset = JsonString(item, "asset_type");
        if (text && asset && *asset == "native")
            return StellarStroops(*text);
    }
    return 0;
}

// Converts lumens to stroops with seven decimals, so "12.5" becomes 125000000. Text that cannot be
// read gives 0, and a value beyond 64 bits is held at the largest uint64_t instead of wrapping to
// a small amount.
uint64_t StellarStroops(const std::string& lumens)
{
    constexpr unsigned kStroopDecimals = 7;
    const uint256_t value
        = ReadDecimalAmount(lumens, kStroopDecimals, AmountPoint::allowed).value_or(uint256_t());
    return value > uint256_t(~0ull) ? ~0ull : value.low64();
}

// Text that cannot be parsed and times before 1970 both give 0, because a negative count would
// turn into a huge unsigned one.
uint64_t UtcTimeSeconds(const std::string& text)
{
    const std::optional<int64_t> seconds = UtcCalendarSeconds(text);
    return seconds && *seconds > 0 ? uint64_t(*seconds) : 0;
}

WebServiceStellar::WebServiceStellar(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_stellarHorizon, "Stellar", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

// The URL builder captures endpoint by reference, so it may only be called before this method
// returns. The reply reader captures nothing and can run later.
uint16_t WebServiceStellar::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string&, BalanceReplyFunction reply)
{
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;
    // With no addresses the caller still gets its one answer.
    return RequestBalances(
        addresses,
        [&](const std::string& address) { return endpoint + "/accounts/" + PercentEncode(address); },
        [](const AsioReplyS& reply) -> std::optional<balanceReply> {
            rapidjson::Document document;
            // The status test also covers 404, so an account that does not exist is left without a
            // value and is not reported as holding 0.
            if (reply.verifyError != 0 || reply.statusCode >= 300 || !ParseReplyJson(reply.body, document))
                return std::nullopt;
            auto stroops = HorizonNativeBalance(document);
            if (!stroops)
                return std::nullopt;
            balanceReply entry;
            entry.simple.balance = *stroops;
            return entry;
        },
        std::move(reply), RefusedBalanceRequest::CountAsAnswered);
}

uint16_t WebServiceStellar::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    return UnspentFromHistory(type, addresses, outputs, HistoryOutputs::ReceivedOnly);
}

uint16_t WebServiceStellar::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char*, std::string*)
{
    // Records are appended to what the caller already has. When a request fails midway, those of
    // earlier addresses and pages stay in the list.
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;

    for (const auto& address : addresses) {
        std::string account = endpoint + "/accounts/" + PercentEncode(address);
        // Payment entries are matched to their memos by transaction hash. Only one page of the
        // newest 200 transactions is read, so a payment belonging to an older one gets an empty
        // note.
        std::unordered_map<std::string, std::string> memos;

        HttpAsioClient::SioReplyS reply;
        if (uint16_t status = Get(account + "/transactions?limit=200&order=desc", reply);
            status != EC_NO_ERROR)
            return status;
        if (reply.status == 404)
            continue; // the account does not exist (yet): nothing to list, go on with the next
        rapidjson::Document document;
        const rapidjson::Value* list = nullptr;
        if (uint16_t status = PageRecords(reply, document, list); status != EC_NO_ERROR)
            return status;
        for (const auto& element : list->GetArray()) {
            auto memo = JsonString(element, "memo");
            auto hash = JsonString(element, "hash");
            if (memo && hash && JsonString(element, "paging_token"))
                memos[*hash] = *memo;
        }

        std::string token;
        // Follows the cursor from page to page. An account with 450 payments takes three requests,
        // of 200, 200 and 50 entries; with exactly 400 the third page is empty and ends the loop.
        do {
            std::string url = account + "/payments?type=Payment&result=tesSUCCESS&limit=200";
            if (!token.empty())
                url += "&cursor=" + PercentEncode(token);
            if (uint16_t status = Get(url, reply); status != EC_NO_ERROR)
                return status;
            if (reply.status == 404)
                break;
            rapidjson::Document page;
            const rapidjson::Value* payments = nullptr;
            if (uint16_t status = PageRecords(reply, page, payments); status != EC_NO_ERROR)
                return status;
            std::string previous = token;
            for (const auto& element : payments->GetArray()) {
                if (!UsablePayment(element))
                    continue;
                // The position moves on before the payment is judged, so a full page of payments
                // that yield no record, such as issued assets, still leads to the next page.
                token = *JsonString(element, "paging_token");
                auto memo = memos.find(*JsonString(element, "transaction_hash"));
                if (auto record
                    = HorizonPaymentRecord(element, memo == memos.end() ? std::string() : memo->second))
                    records->push_back(std::move(*record));
            }
            // A short page is the last one; a full page that brought no new position would only be
            // asked for again.
            if (payments->Size() < kPageSize || token == previous)
                token.clear();
        } while (!token.empty());
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceStellar::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (testOnly) {
        CopyBroadcastReply(buffer, length, kTestRefused);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // Base64 text can contain "+", "/" and "=", which have their own meaning in a form body;
    // without percent encoding a "+" would arrive as a space.
    std::string body = "tx=" + PercentEncode(Base64Encode(std::vector<uint8_t>(buffer, buffer + length)));
    auto reply = HttpAsioClient::OpenUrlSync(
        endpoint + "/transactions", body, "application/x-www-form-urlencoded", kBlockingTimeout);
    if (reply.verifyError)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    rapidjson::Document document;
    // Success is recognised by the "hash" member alone. Any other reply, JSON or not, is copied
    // back to the caller as it came, together with EC_WRONG_CHECKSUM.
    if (!reply.body.empty() && ParseReplyJson(reply.body, document)) {
        if (auto hash = JsonString(document, "hash")) {
            CopyBroadcastReply(buffer, length, *hash);
            return EC_NO_ERROR;
        }
    }
    CopyBroadcastReply(buffer, length, std::string_view(reply.body.data(), reply.body.size()));
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceStellar::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* sequence)
{
    if (!sequence)
        return EC_WRONG_PARAMETER_VALUE;
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;
    HttpAsioClient::SioReplyS reply;
    if (uint16_t status = Get(endpoint + "/accounts/" + PercentEncode(address), reply); status != EC_NO_ERROR)
        return status;
    rapidjson::Document document;
    if (!ParseReplyJson(reply.body, document))
        return EC_WRONG_CHECKSUM;
    // The HTTP status is not tested here: the error document for an unknown account has no
    // "sequence", so that case ends in EC_RECORD_NOT_FOUND.
    auto text = JsonString(document, "sequence");
    if (!text)
        return EC_RECORD_NOT_FOUND;
    // The next transaction carries the account's sequence plus one.
    auto value = DecimalUint64(*text);
    // Refuses the largest value, since adding one would wrap to 0. A sequence of "41" gives 42.
    if (!value || *value == ~0ull)
        return EC_WRONG_DATA;
    *sequence = *value + 1;
    return EC_NO_ERROR;
}

uint16_t WebServiceStellar::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;
    if (!statuses)
        return EC_WRONG_PARAMETER_VALUE;
    // Each id costs one blocking request, and the loop stops at the shorter of ids and count.
    // Slots beyond that, or after a failed request, are not written.
    for (size_t i = 0; i < ids.size() && i < count; ++i) {
        std::string hash = AsciiLowerCase(ids[i]);
        HttpAsioClient::SioReplyS reply;
        if (uint16_t status = Get(endpoint + "/transactions/" + PercentEncode(hash), reply);
            status != EC_NO_ERROR)
            return status;
        if (reply.status == 404) {
            statuses[i] = TXS_nonExistant;
            continue;
        }
        rapidjson::Document document;
        if (!ParseReplyJson(reply.body, document) || !document.IsObject())
            return EC_WRONG_CHECKSUM;
        // The order of the tests matters. A 404 in the body means unknown, an explicit false means
        // failed, and another status from 400 up, such as 429, ends the call. A transaction
        // document with neither sign counts as in the blockchain.
        const rapidjson::Value* problem = JsonMember(document, "status");
        const rapidjson::Value* successful = JsonMember(document, "successful");
        if (problem && problem->IsUint() && problem->GetUint() == 404)
            statuses[i] = TXS_nonExistant;
        else if (successful && successful->IsBool() && !successful->GetBool())
            statuses[i] = TXS_rejected; // in the ledger, but failed: nothing moved
        else if (problem && problem->IsUint() && problem->GetUint() >= 400)
            return EC_WRONG_CHECKSUM; // an error document says nothing about the transaction
        else
            statuses[i] = TXS_inBlockchain;
    }
    return EC_NO_ERROR;
}

// Writes *exists only when the reply settles the question; with an error code the caller's value
// is unchanged and must not be read as an answer.
uint16_t WebServiceStellar::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    std::string endpoint = Endpoint(*this, type);
    if (endpoint.empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    HttpAsioClient::SioReplyS reply;
    if (uint16_t status = Get(endpoint + "/accounts/" + PercentEncode(address), reply); status != EC_NO_ERROR)
        return status;
    if (reply.status == 404) {
        *exists = false;
        return EC_NO_ERROR;
    }
    rapidjson::Document document;
    if (!ParseReplyJson(reply.body, document))
        return EC_WRONG_CHECKSUM;
    // A numeric "status" marks an error document, so it is tested before the account members. Of
    // these, 404 alone is a definite no.
    const rapidjson::Value* problem = JsonMember(document, "status");
    if (problem && problem->IsNumber()) {
        if (problem->IsUint() && problem->GetUint() == 404) {
            *exists = false;
            return EC_NO_ERROR;
        }
        // Any other error document (rate limit, server error) says nothing about the account.
        return EC_WRONG_CHECKSUM;
    }
    if (!JsonMember(document, "account_id") && !JsonMember(document, "sequence"))
        return EC_WRONG_CHECKSUM; // not an account document
    *exists = true;
    return EC_NO_ERROR;
}

} // namespace tamber
