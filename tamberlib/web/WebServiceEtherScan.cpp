/*
 * Sends explorer and node requests for the EVM clients, either blocking or with a callback, and
 * repeats those the reply check marks as refused. Both ways judge a reply through CheckReply and
 * share one attempt limit and one pause. The blocking way loops and sleeps on the caller's thread;
 * the other keeps its request in a shared AsyncFetch that travels from the HTTP handler to the
 * retry timer and back. Beside this stand the JSON-RPC text builders and the merging of history
 * records by hash.
 */
#include "web/WebServiceEtherScan.h"

#include "codec/AmountText.h"
#include "codec/TextCodecs.h"
#include "web/EtherScanShared.h"
#include "web/EvmReplyCheck.h"
#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"
#include "web/RetryTimer.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <memory>
#include <thread>
#include <vector>

namespace tamber {

namespace etherscan {

// params and idJson are inserted as they are and must be valid JSON; method is quoted but not
// escaped. ("eth_chainId", "[]", "1") gives
// {"method":"eth_chainId","params":[],"id":1,"jsonrpc":"2.0"}.
std::string RpcRequest(const std::string& method, const std::string& params, const std::string& idJson)
{
    return "{\"method\":\"" + method + "\",\"params\":" + params + ",\"id\":" + idJson
        + ",\"jsonrpc\":\"2.0\"}";
}

std::string Batch(const std::vector<std::string>& requests)
{
    std::string batch = "[";
    batch += JoinStrings(requests, ",", false);
    batch += ']';
    return batch;
}

// Gives nothing rather than a cut number: 2^64 - 1 is returned, 2^64 is refused.
std::optional<uint64_t> ReadQuantity64(std::string_view text)
{
    auto value = ReadAmount(text);
    if (!value || *value > uint256_t(UINT64_MAX))
        return std::nullopt;
    return value->low64();
}

} // namespace etherscan

using namespace etherscan;

namespace {

// Counts every send including the first, so at most four pauses lie between five sends.
constexpr uint64_t kExplorerAttempts = 5;

// The state of one asynchronous request: what is needed to send it again, the reply function and
// the refusals it may still take.
struct AsyncFetch {
    std::string url;
    std::string body;
    std::string contentType;
    WebServiceEtherScan::FetchReplyFunction reply;
    uint64_t attemptsLeft = kExplorerAttempts;
};

// The engine's 408 without a body: no connection, no reply in time, a reply cut off. The
// service could not be reached, which a reply that does not read (0x6602) is not.
constexpr int32_t kNoReplyStatus = 408;

EvmReplyVerdict CheckReply(
    int32_t httpStatus, const std::vector<char>& body, int32_t verifyError, rapidjson::Document& doc)
{
    // Apart from this case the HTTP status is ignored and the body decides. doc is cleared because
    // fetchUrlSync reuses it between attempts and would otherwise hand out the previous reply.
    if (verifyError == 0 && httpStatus == kNoReplyStatus && body.empty()) {
        doc.SetNull();
        return { EC_SERVICE_NOT_AVAILABLE, false };
    }
    return CheckEvmReply(body.data(), body.size(), verifyError, doc);
}

bool SendAsync(const std::shared_ptr<AsyncFetch>& fetch)
{
    // The handler's copy of the shared pointer keeps the request alive until the reply comes. Only
    // one send of a request is under way at a time, so attemptsLeft needs no lock.
    HttpAsioClientBase::Handler handler = [fetch](const AsioReplyS* reply) {
        rapidjson::Document doc;
        EvmReplyVerdict verdict = CheckReply(reply->statusCode, reply->body, reply->verifyError, doc);
        if (verdict.repeat) {
            // attemptsLeft starts at 5, so refusals one to four lead to another send; the fifth
            // brings it to 0 and reports EC_PREVIOUS_COMMAND_NOT_COMPLETED.
            if (--fetch->attemptsLeft > 0) {
                RetryTimer::Instance().After(WebServiceEtherScan::kRetryPause, [fetch] {
                    // By now fetchUrlAsync has already returned true, so a resend that can't be
                    // started must be reported through reply, or the caller would wait forever.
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
        // The map holds a position, not a pointer, because records may move its elements as it
        // grows. The size taken before push_back is the new record's index.
        byHash.emplace(record.hash, records.size());
        records.push_back(std::move(record));
        return;
    }
    transactionDataS& stored = records[known->second];
    // A transfer list's record knows no nonce; the coin list's record of its transaction names the
    // sender whose nonce it is.
    if (stored.nonce == ~0ull)
        stored.nonce = record.nonce;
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
    // Masks the encoded form, since that is the text that appears in the URL.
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
        // Overwritten on each attempt and filled before the check, so the caller can read the body
        // of a failed request too.
        if (raw)
            *raw = reply.body;
        EvmReplyVerdict verdict = CheckReply(reply.status, reply.body, reply.verifyError, doc);
        if (!verdict.repeat)
            return verdict.status;
        // The fifth refusal finds the counter at 1 and returns without a further pause.
        if (attemptsLeft-- == 1)
            return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool WebServiceEtherScan::fetchUrlAsync(const std::string& url, const std::string& body,
    const std::string& contentType, FetchReplyFunction reply) const
{
    // Holds copies of the texts, because the caller's strings may be gone when a retry needs them.
    auto fetch = std::make_shared<AsyncFetch>();
    fetch->url = url;
    fetch->body = body;
    fetch->contentType = contentType;
    fetch->reply = std::move(reply);
    return SendAsync(fetch);
}

} // namespace tamber
