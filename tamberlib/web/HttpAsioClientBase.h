#pragma once
// The interface of the process-wide HTTP(S) client.

#include "web/AsioReplyS.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamber {

class HttpAsioClientBase {
public:
    using Handler = std::function<bool(const AsioReplyS*)>;
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    virtual ~HttpAsioClientBase() = default;

    // Starts the engine; true when it can take requests.
    virtual bool Init() = 0;
    // Stops the engine. Requests still pending end with status 408.
    virtual void Shutdown() = 0;
    // Hands a request over and returns at once. The handler is taken over (the caller's object is
    // empty afterwards). Non-null result: the handler will be called on the event-loop thread with
    // every reply until it returns true (status 408 when the request could not be sent). Null:
    // the request was refused and the handler destroyed without being called.
    virtual void* Request(const std::string& url, const std::string& postData, Handler&& handler,
        const std::string& contentType, int timeoutSecs, int retries, const HeaderList& extraHeaders,
        bool noLog)
        = 0;
};

} // namespace tamber
