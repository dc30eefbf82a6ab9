/*
 * Reads balances, transfer history, transaction status and account existence from a TronGrid
 * server and broadcasts signed transactions through it. Apart from Balance, which hands its URLs
 * and a reply parser to a shared request helper, the methods that contact the server do so
 * synchronously through Fetch, with the API key header added when one is set. History elements
 * pass through ParseHistoryElement, which turns one into a record or drops it, depending on
 * whether the native coin or a certain token is wanted. Addresses in raw transactions are
 * hexadecimal and are converted to the Tron text form on the way into a record. The object keeps
 * no state between calls beyond its settings.
 */
#include "web/WebServiceTron.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "currency/TronAddresses.h"
#include "web/ExplorerBalanceRequests.h"
#include "web/HttpAsioClient.h"
#include "web/ReplyJson.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr int kTimeout = 15;
// Must equal the limit in the path that Transactions builds, because a page with fewer elements
// than this is taken as the last.
constexpr size_t kPageSize = 200;
const char* const kJson = "application/json";

// This helper and the next two merge "missing" and "wrong type" into one empty result, so callers
// need a single test before they use the value.
const rapidjson::Value* Object(const rapidjson::Value& parent, const char* name)
{
    const rapidjson::Value* value = JsonMember(parent, name);
    return value && value->IsObject() ? value : nullptr;
}

const rapidjson::Value* Array(const rapidjson::Value& parent, const char* name)
{
    const rapidjson::Value* value = JsonMember(parent, name);
    return value && value->IsArray() ? value : nullptr;
}

std::optional<uint64_t> Unsigned(const rapidjson::Value& parent, const char* name)
{
    const rapidjson::Value* value = JsonMember(parent, name);
    if (!value || !value->IsUint64())
        return std::nullopt;
    return value->GetUint64();
}

// A 40-digit address that a decoded EVM call wrote, in the Tron form.
void TronFormAddress(std::string& address)
{
    // The prefix makes a 42-digit Tron hex address out of the 40 EVM digits. Texts of other
    // lengths stay as they are, and a failed conversion keeps the original text.
    if (address.size() == 40) {
        std::string tron = TronHexToAddress("41" + address);
        if (!tron.empty())
            address = tron;
    }
}

} // namespace

// Adds up one asset over the accounts in the reply: the native coin for an empty token, otherwise
// the matching token entries. A reply without a "data" array gives nothing, but an empty array
// gives 0, so an account the server does not know counts as an empty balance and not as a failure.
// For example, two accounts with "balance" 5 and 7 give 12.
std::optional<uint256_t> TronAccountBalance(const rapidjson::Value& document, const std::string& token)
{
    const rapidjson::Value* data = Array(document, "data");
    if (!data)
        return std::nullopt;
    uint256_t total;
    for (const auto& account : data->GetArray()) {
        if (!account.IsObject())
            continue;
        if (token.empty()) {
            // An account object without "balance" adds 0 and is no error.
            if (auto balance = Unsigned(account, "balance"))
                total += uint256_t(*balance);
            continue;
        }
        // Both token lists are searched, since token may be the key of an "assetV2" entry or a
        // contract address in "trc20". The first list holds its amounts as JSON numbers, the
        // second as decimal strings.
        if (const rapidjson::Value* assets = Array(account, "assetV2")) {
            for (const auto& asset : assets->GetArray()) {
                auto key = JsonString(asset, "key");
                auto value = asset.IsObject() ? Unsigned(asset, "value") : std::nullopt;
                if (key && *key == token && value)
                    total += uint256_t(*value);
            }
        }
        if (const rapidjson::Value* tokens = Array(account, "trc20")) {
            for (const auto& entry : tokens->GetArray()) {
                if (!entry.IsObject() || entry.MemberCount() == 0)
                    continue;
                // An entry is an object whose member name is the contract address and whose value
                // is the amount, as in {"contract": "2500"}. There is no fixed name to look up, so
                // the first member is taken.
                const auto& first = *entry.MemberBegin();
                if (token == std::string_view(first.name.GetString(), first.name.GetStringLength())
                    && first.value.IsString())
                    total += uint256_t(
                        std::string_view(first.value.GetString(), first.value.GetStringLength()));
            }
        }
    }
    return total;
}

WebServiceTron::WebServiceTron(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_tronGrid, "Trongrid", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

HttpAsioClientBase::HeaderList WebServiceTron::ApiKeyHeaders(walletTypeE type) const
{
    std::string key = Setting(SI_explorerApiKey, type);
    // Without a key the header is left out altogether instead of being sent empty.
    if (key.empty())
        return {};
    return { { "TRON-PRO-API-KEY", key } };
}

// Success means only that the body parsed as JSON. The HTTP status is not examined here and the
// server's own error members are left to the callers.
uint16_t WebServiceTron::Fetch(walletTypeE type, const std::string& path, const std::string& body,
    rapidjson::Document& document, std::vector<char>* rawBody) const
{
    auto reply = HttpAsioClient::OpenUrlSync(
        Setting(SI_explorerUrl, type) + path, body, kJson, kTimeout, ApiKeyHeaders(type));
    if (reply.verifyError)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    // Copied before parsing, so that SendTransaction can still show the caller a body that is not
    // JSON. After a failed certificate check rawBody stays untouched.
    if (rawBody)
        *rawBody = reply.body;
    if (!ParseReplyJson(reply.body, document))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    // With no addresses the caller still gets its one answer.
    return RequestBalances(
        addresses,
        [&](const std::string& address) { return base + "/v1/accounts/" + PercentEncode(address); },
        [tokenContract](const AsioReplyS& reply) -> std::optional<balanceReply> {
            rapidjson::Document document;
            if (reply.verifyError != 0 || reply.statusCode >= 300 || !ParseReplyJson(reply.body, document))
                return std::nullopt;
            auto total = TronAccountBalance(document, tokenContract);
            if (!total)
                return std::nullopt;
            balanceReply entry;
            // The 256-bit sum is stored in the word array that the reply structure uses.
            AmountToWords(*total, entry.big.balance);
            return entry;
        },
        std::move(reply), RefusedBalanceRequest::CountAsAnswered, ApiKeyHeaders(type));
}

uint16_t WebServiceTron::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    return UnspentFromHistory(type, addresses, outputs, HistoryOutputs::ReceivedOnly);
}

// Accepts an element only when its contract type fits the wanted asset: TransferContract without a
// token, TransferAssetContract or TriggerSmartContract with one. Anything else gives nothing,
// which the caller treats as a row to skip. A token query therefore never yields native transfers,
// and a native query never yields contract calls.
std::optional<transactionDataS> WebServiceTron::ParseHistoryElement(
    walletTypeE type, const rapidjson::Value& element, const std::string& token) const
{
    const rapidjson::Value* raw = Object(element, "raw_data");
    auto txId = JsonString(element, "txID");
    const rapidjson::Value* ret = Array(element, "ret");
    if (!raw || !txId || !ret || ret->Empty())
        return std::nullopt;
    auto timestamp = Unsigned(*raw, "timestamp");
    const rapidjson::Value* contracts = Array(*raw, "contract");
    if (!timestamp || !contracts || contracts->Empty())
        return std::nullopt;
    // Only the first contract of the transaction is read, together with the first entry of "ret"
    // as its result.
    const rapidjson::Value& contract = (*contracts)[0];
    const rapidjson::Value* parameter = Object(contract, "parameter");
    auto kind = JsonString(contract, "type");
    if (!parameter || !kind || !JsonMember(*parameter, "type_url"))
        return std::nullopt;
    const rapidjson::Value* value = Object(*parameter, "value");
    if (!value)
        return std::nullopt;

    auto owner = JsonString(*value, "owner_address");
    std::string sender, recipient, inputDetail, callData;
    // Stays without a transferred value in the smart contract branch; there the amount is not a
    // member of its own but part of the call data handled at the end.
    uint256_t amount;
    if (token.empty() && *kind == "TransferContract") {
        auto to = JsonString(*value, "to_address");
        auto sun = Unsigned(*value, "amount");
        if (!owner || !to || !sun)
            return std::nullopt;
        sender = TronHexToAddress(*owner);
        recipient = TronHexToAddress(*to);
        amount = uint256_t(*sun);
    } else if (!token.empty() && *kind == "TransferAssetContract") {
        auto to = JsonString(*value, "to_address");
        auto units = Unsigned(*value, "amount");
        auto asset = JsonString(*value, "asset_name");
        // The asset name is compared as it stands in the reply, so token must have the same form.
        if (!owner || !to || !units || !asset || *asset != token)
            return std::nullopt;
        sender = TronHexToAddress(*owner);
        recipient = TronHexToAddress(*to);
        amount = uint256_t(*units);
    } else if (!token.empty() && *kind == "TriggerSmartContract") {
        auto data = JsonString(*value, "data");
        auto target = JsonString(*value, "contract_address");
        // The contract address arrives in hexadecimal and is converted before the comparison,
        // because token is in the Tron text form.
        if (!owner || !data || !target || TronHexToAddress(*target) != token)
            return std::nullopt;
        sender = TronHexToAddress(*owner);
        // Provisional: the called contract stands in as recipient until the call data has been
        // decoded.
        recipient = token;
        inputDetail = token;
        callData = *data;
    } else {
        return std::nullopt;
    }

    // Checked before the record is built, since both the fee and the outcome come from this
    // object.
    const rapidjson::Value& result = (*ret)[0];
    if (!result.IsObject())
        return std::nullopt;
    transactionDataS record;
    record.nonce = 0;
    transactionIoS in;
    in.address = sender;
    in.amount = amount;
    in.detail = inputDetail;
    in.addressType = AT_errType;
    transactionIoS out;
    out.address = recipient;
    out.amount = amount;
    out.addressType = AT_errType;
    record.inputs.push_back(in);
    record.outputs.push_back(out);
    record.hash = *txId;
    // The server gives milliseconds and records hold seconds: 1700000000123 becomes 1700000000.
    record.time = *timestamp / 1000;
    record.feeUnitPrice = 0;
    record.confirmations = 20;
    // A transaction without a "fee" member gets a fee of 0 and is still recorded.
    record.feeUnits = Unsigned(result, "fee").value_or(0);
    record.status = TXS_inBlockchain;
    // Only an outcome that is present and differs from "SUCCESS" marks the record as rejected; a
    // missing one leaves it as in blockchain.
    if (auto outcome = JsonString(result, "contractRet"); outcome && *outcome != "SUCCESS")
        record.status = TXS_rejected;
    if (!callData.empty()) {
        // Must run after the input and output are in place, because it works on the finished
        // record and the next two lines index their first elements. Addresses that come back as 40
        // hex digits are then brought to the Tron form, so they compare equal to those of the
        // other branches.
        DecodeEvmInput(type, record, callData);
        TronFormAddress(record.inputs[0].address);
        TronFormAddress(record.outputs[0].address);
    }
    return record;
}

// The text argument serves as the token filter here, not as a page cursor; null or empty selects
// native transfers. Paging happens inside, so one call walks through the pages of each address.
// Records are appended, and those added before an error remain.
uint16_t WebServiceTron::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* tokenContract, std::string*)
{
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    std::string token = tokenContract ? tokenContract : "";
    for (const auto& address : addresses) {
        std::string fingerprint;
        do {
            std::string path = "/v1/accounts/" + PercentEncode(address)
                + "/transactions?type=Payment&result=tesSUCCESS&limit=200";
            if (!fingerprint.empty())
                path += "&fingerprint=" + PercentEncode(fingerprint);
            rapidjson::Document document;
            if (uint16_t status = Fetch(type, path, "", document); status != EC_NO_ERROR)
                return status;
            const rapidjson::Value* meta = Object(document, "meta");
            const rapidjson::Value* data = Array(document, "data");
            const rapidjson::Value* success = JsonMember(document, "success");
            if (!meta || !data || !success || !success->IsBool())
                return EC_RECORD_NOT_FOUND;
            // Leaves the page loop only, so a refused address is skipped and the next one is still
            // read.
            if (!success->GetBool())
                break;
            std::string previous = fingerprint;
            // Example: a page of 200 elements with a new fingerprint leads to another request,
            // while a following page of 37 clears it and ends the loop. The elements of that last
            // page are still stored below, before the loop condition is tested.
            fingerprint = JsonString(*meta, "fingerprint").value_or("");
            // A short page is the last; a fingerprint that does not move would fetch the same page.
            if (data->Size() < kPageSize || fingerprint == previous)
                fingerprint.clear();
            for (const auto& element : data->GetArray())
                if (auto record = ParseHistoryElement(type, element, token))
                    records->push_back(std::move(*record));
        } while (!fingerprint.empty());
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

// The buffer works in both directions: it brings the signed transaction in and takes a text out,
// either the transaction id or the server's answer. Its original bytes may therefore be gone after
// the call, and a caller that wants to send again needs its own copy.
uint16_t WebServiceTron::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (testOnly) {
        static const char kRefused[] = "TronGrid doesn't support testing.";
        CopyBroadcastReply(buffer, length, kRefused);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    // The bytes are encoded into the body before anything is written back to the buffer. The bytes
    // 0x12 0x34 become the text "1234".
    std::string body
        = R"({"transaction":")" + HexEncode(std::vector<uint8_t>(buffer, buffer + length), false) + "\"}";
    rapidjson::Document document;
    std::vector<char> raw;
    uint16_t status = Fetch(type, "/wallet/broadcasthex", body, document, &raw);
    // Returns before the buffer is touched, as there is no reply text to pass on in this case.
    // Other failures go on to the shared handling below.
    if (status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
        return status;
    const rapidjson::Value* result = status == EC_NO_ERROR ? JsonMember(document, "result") : nullptr;
    // A reply that is not JSON, one without "result" and one with result false end alike: the
    // caller gets the raw body, which can hold the server's reason.
    if (!result || (result->IsBool() && !result->GetBool())) {
        CopyBroadcastReply(buffer, length, std::string_view(raw.data(), raw.size()));
        return EC_WRONG_CHECKSUM;
    }
    if (auto txid = JsonString(document, "txid"))
        CopyBroadcastReply(buffer, length, *txid);
    return EC_NO_ERROR;
}

// Delivers the timestamp of the newest block in place of a count, which is why the address is not
// used. The value is passed on as the server gives it, without the division by 1000 that history
// records get.
uint16_t WebServiceTron::OutboundTransactionsCount(walletTypeE type, const std::string&, uint64_t* count)
{
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    if (uint16_t status = Fetch(type, "/wallet/getnowblock", "", document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* header = Object(document, "block_header");
    const rapidjson::Value* raw = header ? Object(*header, "raw_data") : nullptr;
    auto timestamp = raw ? Unsigned(*raw, "timestamp") : std::nullopt;
    if (!timestamp)
        return EC_RECORD_NOT_FOUND;
    *count = *timestamp;
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    // This check is what allows the write at the end of the loop to go without a bounds test: a
    // found position is below ids.size() and so below count.
    if (count < ids.size())
        return EC_WRONG_LENGTH;
    std::memset(statuses, TXS_nonExistant, count);
    for (const auto& id : ids) {
        if (id.empty())
            continue;
        rapidjson::Document document;
        uint16_t fetched
            = Fetch(type, "/wallet/gettransactioninfobyid?value=" + PercentEncode(id), "", document);
        // Only a failed certificate check ends the whole query. Any other failed fetch leaves this
        // id as nonexistent and the loop continues.
        if (fetched == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
            return fetched;
        uint8_t status = TXS_nonExistant;
        // The block number decides whether the transaction is known, so an empty object in reply
        // leaves the id as nonexistent.
        if (fetched == EC_NO_ERROR && document.IsObject() && JsonMember(document, "blockNumber")) {
            status = TXS_inBlockchain;
            // A contract call that failed or ran out of energy is in a block but did nothing.
            auto outcome = JsonString(document, "result");
            const rapidjson::Value* receipt = Object(document, "receipt");
            auto receiptResult = receipt ? JsonString(*receipt, "result") : std::nullopt;
            // Either sign of failure is enough. A receipt with result "OUT_OF_ENERGY" gives
            // rejected, while a plain transfer whose receipt has no result stays in blockchain.
            if ((outcome && *outcome == "FAILED") || (receiptResult && *receiptResult != "SUCCESS"))
                status = TXS_rejected;
        }
        size_t position = std::find(ids.begin(), ids.end(), id) - ids.begin();
        statuses[position] = status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceTron::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    if (Setting(SI_explorerUrl, type).empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    std::string hex = TronAddressToHex(address);
    // An empty conversion means the address is malformed, so it is refused without a request. A
    // caller can thus tell it from a valid address that does not exist.
    if (hex.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    if (uint16_t status = Fetch(type, "/wallet/getaccountnet?address=" + hex, "", document);
        status != EC_NO_ERROR)
        return status;
    // The lookups below need an object; a reply such as a bare array is reported as a failure and
    // not as a missing account.
    if (!document.IsObject())
        return EC_WRONG_CHECKSUM;
    // An error document ("Error": ...) says nothing about the account.
    if (JsonMember(document, "Error") || JsonMember(document, "error"))
        return EC_WRONG_CHECKSUM;
    *exists = JsonMember(document, "TotalNetLimit") != nullptr;
    return EC_NO_ERROR;
}

} // namespace tamber
