#pragma once
// A device that answers with reports written out beforehand, for tests of the report framing itself.
// Reads return the next scripted report at once; an empty script reads as a timeout.

#include "fakehid/FakeHid.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace ktest {

class ScriptedPeer : public fakehid::Peer {
public:
    static constexpr int kFailRead = -1;

    bool Write(const uint8_t* report, size_t length) override
    {
        std::lock_guard lock(lock_);
        if (failWritesAfter_ == 0)
            return false;
        if (failWritesAfter_ > 0)
            --failWritesAfter_;
        written_.emplace_back(report, report + length);
        return true;
    }
    int Read(uint8_t* buffer, size_t capacity, int) override
    {
        std::lock_guard lock(lock_);
        ++reads_;
        if (script_.empty())
            return 0;
        std::vector<uint8_t> report = std::move(script_.front());
        script_.pop_front();
        if (report.size() == 1 && report[0] == 0xEE) // marks a failed read
            return kFailRead;
        const size_t n = std::min(report.size(), capacity);
        std::memcpy(buffer, report.data(), n);
        return int(n);
    }

    void Add(std::vector<uint8_t> report)
    {
        std::lock_guard lock(lock_);
        script_.push_back(std::move(report));
    }
    void AddFailedRead() { Add({ 0xEE }); }
    // Writes after the next n fail.
    void FailWritesAfter(int n)
    {
        std::lock_guard lock(lock_);
        failWritesAfter_ = n;
    }
    std::vector<std::vector<uint8_t>> Written()
    {
        std::lock_guard lock(lock_);
        return written_;
    }
    size_t Left()
    {
        std::lock_guard lock(lock_);
        return script_.size();
    }

private:
    std::mutex lock_;
    std::deque<std::vector<uint8_t>> script_;
    std::vector<std::vector<uint8_t>> written_;
    int failWritesAfter_ = -1;
    int reads_ = 0;
};

// An incoming report: channel id (little-endian as a number), then the given bytes, padded to 64
// unless size says otherwise.
inline std::vector<uint8_t> Report(uint32_t channelId, std::vector<uint8_t> rest, size_t size = 64)
{
    std::vector<uint8_t> r
        = { uint8_t(channelId), uint8_t(channelId >> 8), uint8_t(channelId >> 16), uint8_t(channelId >> 24) };
    r.insert(r.end(), rest.begin(), rest.end());
    r.resize(size, 0);
    return r;
}

} // namespace ktest
