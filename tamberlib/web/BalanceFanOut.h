#pragma once
// The completion of one asynchronous balance call that sends one request per address: the result
// map and the count of requests still outstanding, shared by every reply handler. Whichever party
// finishes the last request (a reply handler on the event-loop thread, or the calling thread when a
// request was refused) calls the caller's reply function, exactly once.

#include "web/WebService.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>

namespace tamber {

class BalanceFanOut {
public:
    BalanceFanOut(size_t outstanding, WebService::BalanceReplyFunction reply)
        : outstanding_(outstanding)
        , reply_(std::move(reply))
    {
    }

    // Marks one request as finished.
    void Done()
    {
        if (outstanding_.fetch_sub(1, std::memory_order_acq_rel) == 1 && reply_)
            reply_(0x9000, results);
    }

    // Written by the reply handlers only, one at a time on the event-loop thread.
    std::unordered_map<std::string, balanceReply> results;

private:
    std::atomic<size_t> outstanding_;
    WebService::BalanceReplyFunction reply_;
};

} // namespace tamber
