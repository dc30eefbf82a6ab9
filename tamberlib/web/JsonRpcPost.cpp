/*
 * Sends JSON-RPC bodies as JSON POSTs, waiting or not, and fans a balance query out into one
 * request per address, whose answers meet in a shared collector that replies once.
 */
#include "web/JsonRpcPost.h"

#include "web/HttpAsioClientMulti.h"

namespace tamber {

namespace {

const char kJsonContentType[] = "application/json";

} // namespace

HttpAsioClient::SioReplyS PostJsonRpc(const std::string& url, const std::string& body)
{
    return HttpAsioClient::OpenUrlSync(url, body, kJsonContentType, kJsonRpcTimeoutSecs);
}

bool PostJsonRpcAsync(const std::string& url, const std::string& body, HttpAsioClientBase::Handler handler)
{
    return HttpAsioClientMulti::Instance()->Request(url, body, std::move(handler), kJsonContentType,
               kJsonRpcTimeoutSecs, kJsonRpcRetries, {}, false)
        != nullptr;
}

uint16_t PostBalanceRequests(const std::string& url, const std::vector<std::string>& addresses,
    std::function<void(uint16_t, const BalanceMap&)> reply,
    const std::function<std::string(const std::string&)>& body,
    std::function<std::optional<balanceReply>(const AsioReplyS&)> read)
{
    if (url.empty())
        return EC_BAD_CURRENCY;
    // An empty list must be answered here: Done would never run on a collector started at zero, so
    // the caller would get no reply.
    if (addresses.empty()) {
        if (reply)
            reply(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    auto collector
        = std::make_shared<PendingReplies<std::string, balanceReply>>(addresses.size(), std::move(reply));
    for (const std::string& address : addresses) {
        // The handler holds its own copy of address, since it can run after this loop has ended.
        PostCollected(
            collector, url, body(address), [address, read](const AsioReplyS& answer, BalanceMap& map) {
                // Without a balance the address gets no map entry, yet the request still counts as
                // done.
                if (const std::optional<balanceReply> balance = read(answer))
                    map[address] = *balance;
            });
    }
    return EC_NO_ERROR;
}

} // namespace tamber
