// The backend's signed lists, the EVM chain list and debug-log submission.
#include "web/WebServiceHalvern.h"

#include "codec/JsonText.h"
#include "web/AsioReplyS.h"
#include "web/EndpointList.h"
#include "web/EvmChainList.h"
#include "web/HttpAsioClientMulti.h"
#include "web/SignedLists.h"

#include <tamberlib/StatusWords.h>

#include <memory>
#include <string_view>
#include <utility>

namespace tamber {

namespace {

constexpr int kTimeoutSecs = 15;
constexpr int kRetries = 3;

// Posts the body; the reply (an empty body when none came) is read into a result of its own on
// the HTTP event thread and handed to the completion, once; a server error is never a success. 0x6985 when the HTTPS client refuses,
// and the completion is never called.
template <typename Result, typename Reader, typename Reply>
uint16_t PostForResult(const std::string& url, const std::string& body, bool log, Reader reader, Reply reply)
{
    auto handler = [reader = std::move(reader), reply = std::move(reply)](const AsioReplyS* answer) {
        static const std::vector<char> kNoReply;
        Result result;
        uint16_t status = reader(answer ? answer->verifyError : 0, answer ? answer->body : kNoReply, result);
        if (status == EC_NO_ERROR && answer && IsServerError(answer->statusCode)) {
            status = EC_SERVICE_NOT_AVAILABLE;
            result = Result();
        }
        if (reply)
            reply(status, result);
        return true; // never sent again
    };
    void* request = HttpAsioClientMulti::Instance()->Request(
        url, body, std::move(handler), "application/json", kTimeoutSecs, kRetries, {}, !log);
    return request ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
}

// The signed lists: {"application": text} posted with logging off, the reply read with the key.
template <typename Result, typename Reader, typename Reply>
uint16_t PostForSignedList(const std::string& url, const std::string& application, Reader reader, Reply reply)
{
    return PostForResult<Result>(
        url, "{ \"application\":\"" + JsonStringContents(application) + "\"}", false,
        [reader](int32_t verifyError, const std::vector<char>& body, Result& out) {
            return reader(verifyError, body, BackendSigningKey(), out);
        },
        std::move(reply));
}

uint16_t ReadEndpoints(
    int32_t verifyError, const std::vector<char>& body, const SigningKey& key, EndpointListMap& out)
{
    return ReadEndpointList(verifyError, std::string_view(body.data(), body.size()), key, out);
}

} // namespace

uint16_t WebServiceHalvern::FetchEvents(const std::string& application, EventListReplyFunction reply) const
{
    return PostForSignedList<signedEventListT>(
        BackendUrl("blockChain/application/eventsInfo"), application, &ReadEventList, std::move(reply));
}

uint16_t WebServiceHalvern::FetchBanners(const std::string& application, BannerListReplyFunction reply) const
{
    return PostForSignedList<bannersInfoS>(
        BackendUrl("blockChain/application/bannersInfo"), application, &ReadBannerList, std::move(reply));
}

uint16_t WebServiceHalvern::EndpointSInfo(
    const std::string& application, EndpointListReplyFunction reply) const
{
    return PostForSignedList<EndpointListMap>(
        BackendUrl("blockChain/application/endpointsInfo"), application, &ReadEndpoints, std::move(reply));
}

uint16_t WebServiceHalvern::EvmChainList(const std::string& filter, EvmChainListReplyFunction reply) const
{
    std::string body;
    if (!EvmChainListBody(filter, body))
        return EC_WRONG_PARAMETER_VALUE;
    return PostForResult<std::vector<evmChainInfoS>>(
        BackendUrl("blockChain/crypto/evmChainList"), body, true, &ReadEvmChainList, std::move(reply));
}

uint16_t WebServiceHalvern::SubmitDebugLog(const std::string& ticketId, const std::string& description,
    const std::string& debugLog, DebugLogReplyFunction reply) const
{
    // The log can be tens of megabytes: the body is put together once, in place.
    const std::string log = JsonStringContents(debugLog);
    std::string body;
    body.reserve(log.size() + ticketId.size() + description.size() + 64);
    body += "{ \"ticketId\":\"";
    body += JsonStringContents(ticketId);
    body += "\", \"description\":\"";
    body += JsonStringContents(description);
    body += "\", \"debugLog\":\"";
    body += log;
    body += "\"}";
    return PostForResult<std::string>(BackendUrl("blockChain/application/submitDebugLog"), body, false,
        &ReadDebugLogReply, std::move(reply));
}

} // namespace tamber
