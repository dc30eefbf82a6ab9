#pragma once
// Posting JSON-RPC requests to a node endpoint through the process-wide HTTPS client, and the
// shared state of a call that fans out into parallel requests.

#include "web/HttpAsioClient.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/balanceReply.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tamber {

inline constexpr int kJsonRpcTimeoutSecs = 15;
inline constexpr int kJsonRpcRetries = 3;

// POST with content type "application/json", 15 s timeout, 3 retries, logging on; blocks until
// the reply came (a refused request gives status 408 and an empty body at once).
HttpAsioClient::SioReplyS PostJsonRpc(const std::string& url, const std::string& body);
// The same handed over without waiting; false when the client refused it (the handler never runs).
bool PostJsonRpcAsync(const std::string& url, const std::string& body, HttpAsioClientBase::Handler handler);

inline std::string_view BodyText(const std::vector<char>& body)
{
    return std::string_view(body.data(), body.size());
}

// Results of one call that sent several requests at once. Reply handlers run one at a time on the
// event-loop thread and fill the map; each request, answered or refused, counts as done once, and
// the one that brings the count to zero calls the reply function with 0x9000 and the map.
template <class Key, class Value> class PendingReplies {
public:
    using Map = std::unordered_map<Key, Value>;
    using ReplyFunction = std::function<void(uint16_t, const Map&)>;

    PendingReplies(uint64_t requests, ReplyFunction reply)
        : outstanding_(requests)
        , reply_(std::move(reply))
    {
    }

    Map& Results() { return results_; }

    void Done()
    {
        if (outstanding_.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        ReplyFunction reply = std::move(reply_);
        if (reply)
            reply(EC_NO_ERROR, results_);
    }

private:
    Map results_;
    std::atomic<uint64_t> outstanding_;
    ReplyFunction reply_;
};

// Posts one request of a collecting call. On the event-loop thread read fills the map from the
// reply; the request counts as done then, or at once when the HTTPS client refuses it.
template <class Key, class Value, class Read>
void PostCollected(const std::shared_ptr<PendingReplies<Key, Value>>& collector, const std::string& url,
    const std::string& body, Read read)
{
    HttpAsioClientBase::Handler handler = [collector, read = std::move(read)](const AsioReplyS* reply) {
        read(*reply, collector->Results());
        collector->Done();
        return true;
    };
    if (!PostJsonRpcAsync(url, body, std::move(handler)))
        collector->Done();
}

using BalanceMap = std::unordered_map<std::string, balanceReply>;

// The balance call of a node client: 0x9407 without an endpoint (the reply function is dropped
// uncalled); otherwise 0x9000, one request per address (body of the address), and the reply
// function called once with the balances read (read gives none for a reply without one) when
// every request is done, at once for an empty list.
uint16_t PostBalanceRequests(const std::string& url, const std::vector<std::string>& addresses,
    std::function<void(uint16_t, const BalanceMap&)> reply,
    const std::function<std::string(const std::string&)>& body,
    std::function<std::optional<balanceReply>(const AsioReplyS&)> read);

} // namespace tamber
