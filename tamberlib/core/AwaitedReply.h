#pragma once
// A web answer that a call on the program's thread waits for. The completion runs on the HTTP
// client's thread and may come late (or, for a client that breaks its promise, never): it and the
// waiting call therefore share the reply record, so a late completion writes into the record and
// not into the stack of a call that has returned. The completion writes status and value and then
// sets done; the waiting call reads them only after it saw done.

#include <tamberlib/StatusWords.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace tamber {

// Longer than the HTTP client's own limit (15 s per attempt, three attempts), so a request that
// runs into it still reports its own status.
inline constexpr std::chrono::milliseconds kAwaitedReplyDeadline{ 120000 };
inline constexpr std::chrono::milliseconds kAwaitedReplyPoll{ 10 };

template <typename Value> struct awaitedReplyS {
    std::atomic<bool> done{ false };
    uint16_t status = EC_UNKNOWN;
    Value value{};

    // Called once by the completion, after status and value are written.
    void Finish() { done.exchange(true, std::memory_order_acq_rel); }
};

template <typename Value> std::shared_ptr<awaitedReplyS<Value>> MakeAwaitedReply()
{
    return std::make_shared<awaitedReplyS<Value>>();
}

// Waits in 10 ms sleeps until the completion finished: its status, or 0x6401 when the deadline
// passed first (the record is then left to the completion, if it ever comes).
template <typename Value>
uint16_t AwaitReply(awaitedReplyS<Value>& reply, std::chrono::milliseconds deadline = kAwaitedReplyDeadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!reply.done.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= end)
            return EC_COMMAND_TIMEOUT;
        std::this_thread::sleep_for(kAwaitedReplyPoll);
    }
    return reply.status;
}

// As AwaitReply, for a value with a found flag: a successful answer that did not name what was
// asked is 0x6A88 (building on the caller's field as it was would make something the chain refuses).
template <typename Value> uint16_t AwaitFoundReply(awaitedReplyS<Value>& reply)
{
    const uint16_t status = AwaitReply(reply);
    if (status != EC_NO_ERROR)
        return status;
    return reply.value.found ? uint16_t(EC_NO_ERROR) : uint16_t(EC_REFERENCED_DATA_NOT_FOUND);
}

} // namespace tamber
