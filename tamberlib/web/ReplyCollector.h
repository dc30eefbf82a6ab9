#pragma once
// Collects the partial answers of one request that several clients serve and hands the caller
// one answer: the caller's reply function is called exactly once, with the merged map, when every
// part has answered. A part answers through its reply function or, when the client refuses the
// request (any status but 0x9000), through that status; whichever comes first counts, a second
// answer of the same part is ignored. The last answer may come on the HTTP event-loop thread or
// on the caller's thread (before the request returns).
//
// Status of the answer: 0x9000 when every part answered 0x9000 (or there was no part); otherwise
// the status of the last failing part in the order the parts were made.

#include <tamberlib/StatusWords.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tamber {

template <class Map> class ReplyCollector : public std::enable_shared_from_this<ReplyCollector<Map>> {
public:
    using ReplyFunction = std::function<void(uint16_t status, const Map& values)>;

    static std::shared_ptr<ReplyCollector> Create(ReplyFunction reply, Map values = {})
    {
        return std::shared_ptr<ReplyCollector>(new ReplyCollector(std::move(reply), std::move(values)));
    }

    // Makes one part and hands its reply function to start, which asks the client and answers the
    // client's status. Answers that status.
    uint16_t Dispatch(const std::function<uint16_t(ReplyFunction)>& start)
    {
        std::size_t index;
        {
            std::lock_guard<std::mutex> lock(lock_);
            index = statuses_.size();
            statuses_.push_back(EC_NO_ERROR);
            done_.push_back(false);
            ++outstanding_;
        }
        auto self = this->shared_from_this();
        uint16_t status = EC_UNKNOWN;
        try {
            status = start([self, index](uint16_t partStatus, const Map& values) {
                self->Complete(index, partStatus, &values);
            });
        } catch (...) {
            // A client that throws has answered its part with a failure.
        }
        if (status != EC_NO_ERROR)
            Complete(index, status, nullptr);
        return status;
    }

    // A part that failed before any client was asked.
    void Fail(uint16_t status)
    {
        Dispatch([status](ReplyFunction) { return status; });
    }

    // Ends the making of parts; the answer goes out now when every part has answered already.
    void Finish() { Release(); }

private:
    ReplyCollector(ReplyFunction reply, Map values)
        : reply_(std::move(reply))
        , values_(std::move(values))
    {
    }

    void Complete(std::size_t index, uint16_t status, const Map* values)
    {
        {
            std::lock_guard<std::mutex> lock(lock_);
            if (done_[index])
                return;
            done_[index] = true;
            statuses_[index] = status;
            if (values)
                for (const auto& [key, value] : *values)
                    values_.insert_or_assign(key, value);
        }
        Release();
    }

    void Release()
    {
        ReplyFunction reply;
        Map values;
        uint16_t status = EC_NO_ERROR;
        {
            std::lock_guard<std::mutex> lock(lock_);
            if (--outstanding_ != 0)
                return;
            for (uint16_t partStatus : statuses_)
                if (partStatus != EC_NO_ERROR)
                    status = partStatus;
            reply = std::move(reply_);
            values = std::move(values_);
        }
        if (reply)
            reply(status, values);
    }

    std::mutex lock_;
    ReplyFunction reply_;
    Map values_;
    std::vector<uint16_t> statuses_;
    std::vector<bool> done_;
    std::size_t outstanding_ = 1; // the making of parts counts as one part until Finish
};

} // namespace tamber
