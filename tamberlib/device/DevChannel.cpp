#include "device/DevChannel.h"

#include "codec/Wipe.h"
#include "device/ChannelCrypto.h"
#include "device/SecureRandom.h"

#include <tamberlib/StatusWords.h>

#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

namespace tamber {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr uint8_t kReplyMarker[2] = { 0x1D, 0xB9 };
constexpr int kBusyRetries = 50;
constexpr int kStepMs = 100;

void SleepMs(int ms)
{
    std::this_thread::sleep_for(milliseconds(ms));
}

uint32_t LittleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

uint16_t DevChannel::StatusForTransportError(uint8_t code)
{
    switch (code) {
    case 0:
        return EC_NO_ERROR;
    case 1:
        return EC_COMMAND_NOT_ALLOWED;
    case 2:
        return EC_WRONG_PARAMETER_VALUE;
    case 3:
        return EC_WRONG_LENGTH;
    case 4:
        return EC_PREVIOUS_COMMAND_NOT_COMPLETED;
    case 5:
        return EC_COMMAND_TIMEOUT;
    case 6:
        return EC_COMMAND_NOT_ACCEPTED;
    case 10:
        return EC_CONDITIONS_NOT_SATISFIED;
    case 11:
        return kUnknownChannel;
    case 127:
        return EC_INTEGRITY_ERROR;
    default:
        return EC_UNKNOWN;
    }
}

DevChannel::DevChannel(LogFunction log, UsbNotifier* notifier)
    : log_(log)
    , transport_(std::make_unique<DevTransportHID>(std::move(log), notifier))
{
}

DevChannel::~DevChannel()
{
    Close();
    while (activeOps_ > 0)
        std::this_thread::sleep_for(milliseconds(10));
    WipeBytes(channelKey_.data(), channelKey_.size());
}

void DevChannel::Log(int32_t level, const std::string& text) const
{
    if (log_)
        log_(level, text);
}

void DevChannel::SetChannelKey(const uint8_t key[32])
{
    WipeBytes(channelKey_.data(), channelKey_.size());
    channelKey_.assign(key, key + 32);
}

bool DevChannel::Open(const std::string& path, const HandlePair* shared)
{
    if (path.empty() || !transport_ || opened_)
        return false;
    if (!transport_->Open(path, shared))
        return false;

    uint8_t nonce[8];
    bool ok = SecureRandomBytes(nonce, sizeof nonce)
        && transport_->Write(
               DevTransportHID::kBroadcastChannel, DevTransportHID::kInit, sizeof nonce, nonce, false)
            != -1;
    // Replies to other hosts' requests are skipped, within one overall timeout.
    const auto deadline = Clock::now() + milliseconds(kReplyTimeoutMs);
    std::vector<uint8_t> buffer(kReadCapacity);
    while (ok) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        int32_t n = transport_->Read(
            DevTransportHID::kBroadcastChannel, buffer.data(), kReadCapacity, int32_t(left > 0 ? left : 0));
        if (n < 0)
            break;
        if (n >= 12 && std::memcmp(buffer.data(), nonce, sizeof nonce) == 0) {
            channelId_ = LittleEndian32(buffer.data() + 8);
            opened_ = true;
            return true;
        }
        if (Clock::now() >= deadline)
            break;
    }
    transport_->Close();
    return false;
}

bool DevChannel::Encrypt(std::vector<uint8_t>& data) const
{
    if (channelKey_.size() != 32)
        return false;
    data.resize((data.size() + 15) / 16 * 16, 0x20);
    AesCbcZeroIvEncrypt(channelKey_.data(), data.data(), data.size());
    return true;
}

bool DevChannel::Send(uint8_t command, const std::vector<uint8_t>& data, bool replyMarker, int32_t chunkCount)
{
    // The caller counts itself in activeOps (ActiveOp) before this check: a Close that has begun is
    // seen here, or it waits for this send to end.
    if (closing_)
        return false;
    return Transmit(command, data, replyMarker, chunkCount);
}

bool DevChannel::Transmit(
    uint8_t command, const std::vector<uint8_t>& data, bool replyMarker, int32_t chunkCount)
{
    if (!opened_ || !transport_)
        return false;
    // Nothing but the handshake goes out before the channel key is agreed.
    if (command != kOpenSecureChannel && channelKey_.empty())
        return false;

    const size_t total = data.size();
    size_t remaining = chunkCount >= 0
        ? size_t(chunkCount)
        : (total <= kChunkSize ? 0 : (total + kChunkSize - 1) / kChunkSize - 1);
    size_t offset = 0;
    std::vector<uint8_t> chunk;
    std::vector<uint8_t> message;
    for (;;) {
        const size_t length = std::min<size_t>(total - offset, kChunkSize);
        const bool last = total - offset <= kChunkSize;
        chunk.assign(data.begin() + long(offset), data.begin() + long(offset + length));
        offset += length;

        message.assign({ kClassByte, command, uint8_t(std::min<size_t>(remaining, 255)) });
        if (!chunk.empty()) {
            if (command != kOpenSecureChannel)
                Encrypt(chunk);
            message.push_back(0x00);
            message.push_back(uint8_t(chunk.size() >> 8));
            message.push_back(uint8_t(chunk.size()));
        }
        if (last && replyMarker) {
            if (chunk.empty())
                message.push_back(0x00);
            message.insert(message.end(), std::begin(kReplyMarker), std::end(kReplyMarker));
        }
        message.insert(message.end(), chunk.begin(), chunk.end());

        if (transport_->Write(
                channelId_, DevTransportHID::kMsg, uint32_t(message.size()), message.data(), true)
            == -1)
            return false;
        if (last)
            return true;
        if (Receive(false, kReplyTimeoutMs).status != EC_NO_ERROR)
            return false;
        if (remaining > 0)
            --remaining;
    }
}

CommandResult DevChannel::Receive(bool noWait, int32_t timeoutMs)
{
    // Counted first, checked after: a Close that has begun is seen here, or it waits for this
    // receive to end, so the transport never goes while it is read.
    ActiveOp op(*this);
    if (closing_)
        return { EC_CONDITIONS_NOT_SATISFIED, {} };
    return ReadReply(noWait, timeoutMs);
}

CommandResult DevChannel::ReadReply(bool noWait, int32_t timeoutMs)
{
    if (!opened_ || !transport_)
        return { EC_CONDITIONS_NOT_SATISFIED, {} };

    std::vector<uint8_t> buffer(kReadCapacity);
    std::vector<uint8_t> gathered;
    uint8_t requestId[4] = {};
    size_t requestIdBytes = 0;
    uint16_t status = 0;
    const auto partsDeadline = Clock::now() + milliseconds(limits_.replyPartsMs);
    for (;;) {
        int32_t n = transport_->Read(channelId_, buffer.data(), kReadCapacity, timeoutMs);
        for (int retry = 0; n < 0 && transport_->LastError() == 6 && retry < kBusyRetries; ++retry) {
            SleepMs(limits_.busyRetryMs);
            n = transport_->Read(channelId_, buffer.data(), kReadCapacity, timeoutMs);
        }
        if (n < 0) {
            WipeBytes(gathered.data(), gathered.size());
            return { StatusForTransportError(transport_->LastError()), {} };
        }
        if (n < 2) {
            WipeBytes(gathered.data(), gathered.size());
            return { EC_WRONG_LENGTH, {} };
        }
        const size_t dataLength = size_t(n) - 2;
        status = uint16_t(buffer[dataLength] << 8 | buffer[dataLength + 1]);
        if (dataLength % 16 != 0 || (dataLength > 0 && channelKey_.size() != 32)) {
            WipeBytes(gathered.data(), gathered.size());
            return { kCipherLengthError, {} };
        }
        requestIdBytes = std::min<size_t>(dataLength, 4);
        std::memcpy(requestId, buffer.data(), requestIdBytes);
        AesCbcZeroIvDecrypt(channelKey_.data(), buffer.data(), dataLength);
        gathered.insert(gathered.end(), buffer.begin(), buffer.begin() + long(dataLength));
        WipeBytes(buffer.data(), dataLength);

        if (status != EC_RESPONSE_STILL_AVAILABLE || cancelRequested_)
            break;
        if (Clock::now() >= partsDeadline) {
            WipeBytes(gathered.data(), gathered.size());
            return { EC_COMMAND_TIMEOUT, {} };
        }
    }

    if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED && !noWait) {
        // Without the request id the device gave, there is nothing to ask for.
        if (requestIdBytes < 4)
            return { EC_WRONG_LENGTH, {} };
        const uint32_t id = LittleEndian32(requestId);
        {
            std::lock_guard lock(pendingLock_);
            pendingRequests_.push_back(id);
        }
        if (waitForUser_) {
            const auto deadline = Clock::now() + milliseconds(limits_.userWaitMs);
            // Only the poll thread brings the answer: without it, or past the deadline, the caller
            // gets the busy status and the request stays pending.
            while (!stopPolling_ && pollRunning_ && Clock::now() < deadline) {
                SleepMs(kStepMs);
                std::lock_guard lock(resultsLock_);
                auto it = results_.find(id);
                if (it != results_.end()) {
                    WipeBytes(gathered.data(), gathered.size());
                    status = it->second.status;
                    gathered = std::move(it->second.data);
                    results_.erase(it);
                    break;
                }
            }
        }
    }
    return { status, std::move(gathered) };
}

CommandResult DevChannel::ReceiveWithPoll(int32_t timeoutMs)
{
    if (opened_ && !stopPolling_ && !pollRunning_.exchange(true)) {
        // The thread counts in activeOps from before it starts, so that Close never misses it.
        ++activeOps_;
        try {
            std::thread(&DevChannel::PollLoop, this).detach();
        } catch (const std::system_error& e) {
            --activeOps_;
            pollRunning_ = false;
            Log(1, std::string("Cannot start the poll thread: ") + e.what());
        }
    }
    return Receive(false, timeoutMs);
}

void DevChannel::PollLoop()
{
    try {
        while (!stopPolling_) {
            PollPass();
            SleepMs(kStepMs);
        }
    } catch (const std::exception& e) {
        // Nothing leaves the thread: the waiters then end at their deadline or on close.
        Log(1, std::string("The poll thread stopped: ") + e.what());
    }
    pollRunning_ = false;
    --activeOps_;
}

void DevChannel::PollPass()
{
    std::lock_guard pending(pendingLock_);
    for (auto it = pendingRequests_.begin(); it != pendingRequests_.end();) {
        const uint32_t id = *it;
        const std::vector<uint8_t> idBytes
            = { uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24) };
        {
            ActiveOp op(*this);
            Send(kPollRequest, idBytes, true, 0);
        }
        CommandResult reply = Receive(true, kReplyTimeoutMs);
        // A closing channel answers nothing more: Close files what is still pending.
        if (closing_)
            return;
        if (reply.status == EC_PREVIOUS_COMMAND_NOT_COMPLETED && !cancelRequested_) {
            ++it;
            continue;
        }
        cancelRequested_ = false;
        it = pendingRequests_.erase(it);
        std::lock_guard results(resultsLock_);
        auto& slot = results_[id];
        WipeBytes(slot.data.data(), slot.data.size());
        slot = std::move(reply);
    }
}

void DevChannel::Close()
{
    if (opened_ && transport_) {
        // No new operation starts from here on; those under way end before the channel goes.
        closing_ = true;
        stopPolling_ = true;
        while (activeOps_ > 0)
            std::this_thread::sleep_for(milliseconds(10));
        {
            std::lock_guard pending(pendingLock_);
            std::lock_guard results(resultsLock_);
            for (uint32_t id : pendingRequests_)
                results_[id] = { EC_COMMAND_NOT_ALLOWED, {} };
            pendingRequests_.clear();
        }
        cancelRequested_ = false;
        Transmit(kCloseSecureChannel, {}, false, -1);
        ReadReply(true, 1);
        transport_->Close();
    }
    transport_.reset();
    opened_ = false;
    for (auto& [id, result] : results_)
        WipeBytes(result.data.data(), result.data.size());
}

} // namespace tamber
