#pragma once
// The two ways the web clients send a request through the process-wide HTTPS client.

#include "web/HttpAsioClientBase.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamber {

class HttpAsioClient {
public:
    struct SioReplyS {
        std::vector<char> body;
        int32_t status = 0; // HTTP status; 408 when no reply came or the request was refused
        int32_t verifyError = 0;
        std::unordered_map<std::string, std::string> headers;
    };

    // Sends the request (an empty body: GET, else POST) with 3 connection retries and logging on,
    // and blocks until its reply is stored, at most HttpAsioClientMulti::LongestRequest. A refused
    // request returns at once with status 408 and an empty body; so does a call on the event-loop
    // thread, where the reply could never arrive.
    static SioReplyS OpenUrlSync(const std::string& url, const std::string& body,
        const std::string& contentType, int timeoutSecs,
        const HttpAsioClientBase::HeaderList& extraHeaders = {});
    // The same, in the form some clients call it: the retry count is not read (synchronous requests
    // always use 3 retries); noLog keeps the request and its reply out of the log.
    static SioReplyS OpenUrlSync(const std::string& url, const std::string& body,
        const std::string& contentType, int timeoutSecs, int retries,
        const HttpAsioClientBase::HeaderList& extraHeaders, bool noLog);

    // Hands the request over with a 15 s timeout and 3 retries and returns the request handle, or
    // null when it was refused (the handler then never runs). The handler runs on the event-loop
    // thread; returning false sends the same request again.
    static void* OpenUrlAsync(const std::string& url, const std::string& body,
        HttpAsioClientBase::Handler handler, const std::string& contentType,
        const HttpAsioClientBase::HeaderList& extraHeaders, bool quiet);
};

} // namespace tamber
