/*
 * Sends requests through the single HttpAsioClientMulti instance, either blocking or with a
 * handler. The blocking form is built on the asynchronous one: the handler copies the reply into a
 * shared waiter and releases a flag on which the calling thread waits.
 */
#include "web/HttpAsioClient.h"

#include "web/HttpAsioClientMulti.h"
#include "web/WaitFlag.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace tamber {

namespace {

constexpr int kRetries = 3;
constexpr int kAsyncTimeoutSecs = 15;
constexpr int32_t kRefusedStatus = 408;

} // namespace

HttpAsioClient::SioReplyS HttpAsioClient::OpenUrlSync(const std::string& url, const std::string& body,
    const std::string& contentType, int timeoutSecs, const HttpAsioClientBase::HeaderList& extraHeaders)
{
    return OpenUrlSync(url, body, contentType, timeoutSecs, kRetries, extraHeaders, false);
}

HttpAsioClient::SioReplyS HttpAsioClient::OpenUrlSync(const std::string& url, const std::string& body,
    const std::string& contentType, int timeoutSecs, int, const HttpAsioClientBase::HeaderList& extraHeaders,
    bool noLog)
{
    HttpAsioClientMulti* client = HttpAsioClientMulti::Instance();
    SioReplyS refused;
    refused.status = kRefusedStatus;
    // The handler runs on the loop thread, so waiting here would block the very thread that has to
    // deliver the reply.
    if (client->IsLoopThread())
        return refused;

    // Shared with the handler, which may still be waking this thread when it returns.
    struct Waiter {
        SioReplyS reply;
        std::atomic<uint8_t> flag{ 1 };
    };
    auto waiter = std::make_shared<Waiter>();
    // Takes the flag's initial 1 without blocking, so that the later wait ends only once the
    // handler has released it.
    WaitFlag(waiter->flag);
    // The fields are copied because the engine deletes its record once the request is finished.
    // The release comes last, since the waiting thread may read the reply from then on. Returning
    // true ends the request; false would send it again.
    HttpAsioClientBase::Handler handler = [waiter](const AsioReplyS* reply) {
        waiter->reply.body = reply->body;
        waiter->reply.status = reply->statusCode;
        waiter->reply.verifyError = reply->verifyError;
        waiter->reply.headers = reply->headers;
        ReleaseFlag(waiter->flag);
        return true;
    };
    // Fixed before the request is handed over, so time spent queued counts too. With 3 retries it
    // covers four attempt deadlines, pauses of 2 + 4 + 8 = 14 s and 10 s of margin.
    const auto deadline
        = std::chrono::steady_clock::now() + HttpAsioClientMulti::LongestRequest(timeoutSecs, kRetries);
    if (!client->Request(
            url, body, std::move(handler), contentType, timeoutSecs, kRetries, extraHeaders, noLog))
        return refused;
    // The engine ends every request in time; should it not, the caller is not held forever (a
    // late reply then goes to the shared waiter, which nobody reads).
    if (!WaitFlagUntil(waiter->flag, deadline))
        return refused;
    return std::move(waiter->reply);
}

void* HttpAsioClient::OpenUrlAsync(const std::string& url, const std::string& body,
    HttpAsioClientBase::Handler handler, const std::string& contentType,
    const HttpAsioClientBase::HeaderList& extraHeaders, bool quiet)
{
    return HttpAsioClientMulti::Instance()->Request(
        url, body, std::move(handler), contentType, kAsyncTimeoutSecs, kRetries, extraHeaders, quiet);
}

} // namespace tamber
