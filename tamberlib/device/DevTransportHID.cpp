#include "device/DevTransportHID.h"

#include "codec/DigestBits.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace tamber {

namespace {

constexpr size_t kReportSize = 64;
constexpr size_t kWorkBufferSize = 8192;

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline, never negative.
int RemainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

} // namespace

DevTransportHID::DevTransportHID(LogFunction log, UsbNotifier* notifier)
    : log_(std::move(log))
    , notifier_(notifier)
{
}

DevTransportHID::~DevTransportHID()
{
    Close();
}

bool DevTransportHID::Open(const std::string& path, const HandlePair* shared)
{
    if (path.empty())
        return false;
    if (shared) {
        pair_ = *shared;
        ownsHandle_ = false;
        return pair_.isOpen;
    }
    pair_.handle = hid_open_path(path.c_str());
    pair_.isOpen = pair_.handle != nullptr;
    return pair_.isOpen;
}

void DevTransportHID::Close()
{
    if (pair_.handle) {
        if (ownsHandle_)
            hid_close(pair_.handle);
        pair_.handle = nullptr;
    }
    pair_.isOpen = false;
}

int32_t DevTransportHID::Write(
    uint32_t channelId, uint8_t command, uint32_t length, const uint8_t* data, bool prefix)
{
    const uint32_t count = length + (prefix ? 1 : 0);
    // A longer message would need sequence numbers of 128 and more, which read as commands.
    if (!pair_.handle || length > kMaxMessage || count > kMaxMessage || (length > 0 && !data))
        return -1;

    uint8_t report[kReportSize + 1] = {};
    digestbits::StoreLe32(report + 1, channelId);
    report[5] = command;
    report[6] = uint8_t(count >> 8);
    report[7] = uint8_t(count);
    const uint32_t room = prefix ? kInitPayload - 1 : kInitPayload;
    uint32_t sent = std::min(length, room);
    if (sent)
        std::memcpy(report + (prefix ? 9 : 8), data, sent);
    if (hid_write(pair_.handle, report, sizeof report) < 0)
        return -1;

    for (uint8_t sequence = 0; sent < length; ++sequence) {
        std::memset(report, 0, sizeof report);
        digestbits::StoreLe32(report + 1, channelId);
        report[5] = sequence;
        const uint32_t part = std::min(length - sent, kContPayload);
        std::memcpy(report + 6, data + sent, part);
        if (hid_write(pair_.handle, report, sizeof report) < 0)
            return int32_t(sent);
        sent += part;
    }
    return int32_t(length);
}

int32_t DevTransportHID::Read(uint32_t channelId, uint8_t* buffer, uint32_t capacity, int32_t timeoutMs)
{
    lastError_ = 0;
    if (!pair_.handle) {
        lastError_ = kErrMessageTimeout;
        return -1;
    }
    const int timeout = std::max(timeoutMs, 0);
    std::vector<uint8_t> work(kWorkBufferSize);

    // Reports for other channels are dropped, but they do not extend the wait: the first report of
    // the message must arrive within timeout.
    const auto firstDeadline = Clock::now() + std::chrono::milliseconds(timeout);
    int n = 0;
    for (int wait = timeout;; wait = RemainingMs(firstDeadline)) {
        n = hid_read_timeout(pair_.handle, work.data(), work.size(), wait);
        if (n < 0) {
            lastError_ = kErrMessageTimeout;
            return -1;
        }
        if (n < 7) {
            lastError_ = kErrInvalidLength;
            return -1;
        }
        if (digestbits::LoadLe32(work.data()) == channelId)
            break;
        if (Clock::now() >= firstDeadline) {
            lastError_ = kErrInvalidLength;
            return -1;
        }
    }

    const uint8_t command = work[4];
    if (command == kError) {
        lastError_ = n > 7 ? work[7] : kErrOther;
        return -1;
    }
    if (command != kMsg && command != kInit) {
        lastError_ = kErrOther;
        return -1;
    }

    const uint32_t total = std::min<uint32_t>(uint32_t(work[5]) << 8 | work[6], capacity);
    uint32_t copied = std::min<uint32_t>(total, uint32_t(n - 7));
    if (copied)
        std::memcpy(buffer, work.data() + 7, copied);

    uint8_t expected = 0;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout);
    while (copied < total) {
        n = hid_read_timeout(pair_.handle, work.data(), work.size(), RemainingMs(deadline));
        if (n < 5)
            break;
        if (digestbits::LoadLe32(work.data()) != channelId) {
            if (Clock::now() >= deadline)
                break;
            continue;
        }
        if (work[4] != expected) {
            // Drain what is still coming of the broken message, for at most one more timeout.
            const auto drainDeadline = Clock::now() + std::chrono::milliseconds(timeout);
            while (Clock::now() < drainDeadline
                && hid_read_timeout(pair_.handle, work.data(), work.size(), RemainingMs(drainDeadline)) > 0) {
            }
            lastError_ = kErrInvalidSequence;
            return -1;
        }
        const uint32_t part = std::min<uint32_t>(total - copied, uint32_t(n - 5));
        std::memcpy(buffer + copied, work.data() + 5, part);
        copied += part;
        ++expected;
        deadline = Clock::now() + std::chrono::milliseconds(timeout);
    }
    return int32_t(copied);
}

} // namespace tamber
