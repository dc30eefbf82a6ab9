#pragma once
// The record of one request of the HTTPS engine. The engine creates it, hands it to the reply
// handler as const AsioReplyS* and releases it when the request is finished; handlers read
// only the first four fields.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct event;
struct evhttp_connection;
struct evhttp_request;
struct ssl_st;

namespace tamber {

class HttpAsioClientMulti;

struct AsioReplyS {
    std::vector<char> body; // reply body; empty when no reply came
    int32_t statusCode = 0; // HTTP status; 408 when no reply came
    int32_t verifyError = 0; // last certificate-check error (X509_V_ERR_*)
    std::unordered_map<std::string, std::string>
        headers; // reply header fields; a repeated name keeps its last value
    std::function<bool(const AsioReplyS*)> handler; // false asks for the request to be sent again
    std::string logTag; // ties the log lines of one request together
    HttpAsioClientMulti* client = nullptr;
    ssl_st* ssl = nullptr; // TLS session of the current attempt
    evhttp_connection* connection = nullptr; // connection of the current attempt
    evhttp_request* request = nullptr; // HTTP request of the current attempt
    int32_t retries = 0; // connection attempts repeated at most this often
    int32_t timeoutSecs = 30;
    int32_t port = 443;
    bool noLog = false;
    std::string host; // as the URL writes it (an IPv6 literal keeps its brackets)
    std::string path; // path, plus "?" and the query when the URL has one
    std::string postData; // non-empty: POST

    // What a new attempt or a re-send needs besides the fields above.
    bool secure = true;
    std::string connectHost; // host without IPv6 brackets
    bool hostIsAddress = false;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> extraHeaders;
    int32_t failedConnects = 0; // connection attempts of the current send that failed
    bool handshakeDone = false; // the TLS handshake of the current attempt completed
    std::size_t maxBodyBytes = 0; // longest reply body taken
    struct event* retryTimer = nullptr;
    struct event* deadlineTimer = nullptr; // ends an attempt that takes too long in all
    uint64_t lookup = 0; // the host-name lookup the current attempt waits for (0: none)
};

} // namespace tamber
