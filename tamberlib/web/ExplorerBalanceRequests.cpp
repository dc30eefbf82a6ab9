#include "web/ExplorerBalanceRequests.h"

#include "web/HttpAsioClient.h"

#include <tamberlib/StatusWords.h>

#include <atomic>
#include <memory>
#include <unordered_map>

namespace tamber {

uint16_t RequestBalances(const std::vector<std::string>& addresses,
    const std::function<std::string(const std::string& address)>& urlOf,
    std::function<std::optional<balanceReply>(const AsioReplyS& reply)> read,
    WebService::BalanceReplyFunction reply, RefusedBalanceRequest refused,
    const HttpAsioClientBase::HeaderList& headers)
{
    using Map = std::unordered_map<std::string, balanceReply>;
    // The map is written by the handlers only, one at a time on the event-loop thread. The counter
    // is also counted down by this thread for a refused request; whoever brings it to 0 answers.
    auto results = std::make_shared<Map>();
    auto remaining = std::make_shared<std::atomic<uint64_t>>(addresses.size());
    auto answer = std::make_shared<WebService::BalanceReplyFunction>(std::move(reply));
    auto reader = std::make_shared<decltype(read)>(std::move(read));
    auto countDown = [results, remaining, answer]() {
        if (remaining->fetch_sub(1) == 1 && *answer)
            (*answer)(EC_NO_ERROR, *results);
    };
    if (addresses.empty() && *answer)
        (*answer)(EC_NO_ERROR, *results);
    for (const std::string& address : addresses) {
        auto handler = [address, results, reader, countDown](const AsioReplyS* reply) {
            if (reply) {
                const std::optional<balanceReply> entry = (*reader)(*reply);
                if (entry)
                    (*results)[address] = *entry;
            }
            countDown();
            return true;
        };
        if (HttpAsioClient::OpenUrlAsync(
                urlOf(address), "", std::move(handler), "application/json", headers, false))
            continue;
        // Ending the call leaves the counter above 0 for good: the reply function is never called.
        if (refused == RefusedBalanceRequest::EndCall)
            return EC_CONDITIONS_NOT_SATISFIED;
        countDown();
    }
    return EC_NO_ERROR;
}

} // namespace tamber
