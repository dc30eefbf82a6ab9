#include "device/DevChannel.h"

#include "codec/DigestBits.h"
#include "codec/Wipe.h"
#include "device/ChannelCrypto.h"
#include "device/SecureRandom.h"

#include <tamberlib/StatusWords.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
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

// The most detailed log level: one line per command and per reply, never their data.
constexpr int32_t kTraceLevel = 5;

std::string Hex(uint32_t value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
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

DevChannel::Limits DevChannel::DefaultLimits()
{
    Limits limits;
    if (const char* text = std::getenv(kUserWaitVariable); text && *text >= '0' && *text <= '9') {
        char* end = nullptr;
        errno = 0;
        const long long ms = std::strtoll(text, &end, 10);
        if (errno == 0 && *end == '\0' && ms >= 1 && ms <= limits.userWaitMs)
            limits.userWaitMs = int32_t(ms);
    }
    return limits;
}

DevChannel::DevChannel(LogFunction log, UsbNotifier* notifier)
    : log_(log)
    , transport_(std::make_unique<DevTransportHID>(std::move(log), notifier))
    , limits_(DefaultLimits())
{
}

DevChannel::~DevChannel()
{
    Close();
    // A channel held by shared pointers dies after its last user and after its poll thread, which
    // holds one too; what may still count here is a poll thread of a channel owned otherwise, and it
    // leaves within one pass once stopPolling is set. Freeing the channel under it is never an option.
    while (!WaitIdle(limits_.closeWaitMs))
        Log(1, "a device channel waits for its poll thread to end");
    WipeBytes(channelKey_.data(), channelKey_.size());
}

bool DevChannel::WaitIdle(int32_t waitMs) const
{
    const auto deadline = Clock::now() + milliseconds(waitMs);
    while (activeOps_ > 0) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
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
    if (path.empty() || !transport_ || opened_ || closing_)
        return false;
    std::lock_guard transport(transportLock_);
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
            channelId_ = digestbits::LoadLe32(buffer.data() + 8);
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
    const size_t padded = (data.size() + 15) / 16 * 16;
    ReserveWiping(data, padded);
    data.resize(padded, 0x20);
    AesCbcZeroIvEncrypt(channelKey_.data(), data.data(), data.size());
    return true;
}

bool DevChannel::Send(uint8_t command, const std::vector<uint8_t>& data, bool replyMarker, int32_t chunkCount)
{
    // The caller counts itself in activeOps (ActiveOp) before this check: a Close that has begun is
    // seen here, or it waits for this send to end.
    if (closing_)
        return false;
    // While a request is pending, only its polls go out: the reply to any other command could be
    // taken for the poll's, or the other way round.
    if (command != kPollRequest && pendingCount_ > 0)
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
    // Room for a whole padded chunk from the start: the buffers never grow, so no copy of the
    // plain data is left behind in freed memory; both are wiped on the way out.
    std::vector<uint8_t> chunk;
    chunk.reserve(kChunkSize);
    std::vector<uint8_t> message;
    message.reserve(kChunkSize + 8);
    struct WipeBoth {
        std::vector<uint8_t>& a;
        std::vector<uint8_t>& b;
        ~WipeBoth()
        {
            Wipe(a);
            Wipe(b);
        }
    } wipe{ chunk, message };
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

        int32_t written;
        {
            std::lock_guard transport(transportLock_);
            written = transport_->Write(
                channelId_, DevTransportHID::kMsg, uint32_t(message.size()), message.data(), true);
        }
        if (written == -1)
            return false;
        if (last) {
            if (command != kPollRequest)
                Log(kTraceLevel,
                    "device channel " + Hex(channelId_, 8) + ": command " + Hex(command, 2) + " sent, "
                        + std::to_string(total) + " bytes");
            return true;
        }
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
    uint8_t lastError = 0;
    auto read = [&] {
        std::lock_guard transport(transportLock_);
        const int32_t n = transport_->Read(channelId_, buffer.data(), kReadCapacity, timeoutMs);
        lastError = transport_->LastError();
        return n;
    };
    for (;;) {
        int32_t n = read();
        // A closing channel does not wait out a busy device.
        for (int retry = 0; n < 0 && lastError == 6 && retry < kBusyRetries && !stopPolling_; ++retry) {
            SleepMs(limits_.busyRetryMs);
            n = read();
        }
        if (n < 0) {
            WipeBytes(gathered.data(), gathered.size());
            if (!noWait)
                Log(3,
                    "device channel " + Hex(channelId_, 8) + ": no reply, transport error "
                        + std::to_string(lastError));
            return { StatusForTransportError(lastError), {} };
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
        AppendWiping(gathered, buffer.data(), dataLength);
        WipeBytes(buffer.data(), dataLength);

        if (status != EC_RESPONSE_STILL_AVAILABLE || cancelRequested_)
            break;
        if (Clock::now() >= partsDeadline || stopPolling_) {
            WipeBytes(gathered.data(), gathered.size());
            return { EC_COMMAND_TIMEOUT, {} };
        }
    }

    if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED && !noWait) {
        // Without the request id the device gave, there is nothing to ask for.
        if (requestIdBytes < 4)
            return { EC_WRONG_LENGTH, {} };
        const uint32_t id = digestbits::LoadLe32(requestId);
        const bool wait = waitForUser_;
        if (wait) {
            std::lock_guard lock(resultsLock_);
            waiters_.insert(id);
        }
        bool pending = false;
        {
            // Only the poll thread brings the answer: without it there is nothing to wait for,
            // and the request is not kept (it would hold the channel for ever). The poll thread
            // clears pollRunning under this lock when it leaves.
            std::lock_guard lock(pendingLock_);
            if (pollRunning_ && !stopPolling_) {
                pendingRequests_.push_back(id);
                pendingCount_ = pendingRequests_.size();
                pending = true;
            }
        }
        // Without waiting for the user, the busy status returns at once and the request stays
        // pending until the poll thread has its final reply (or it is cancelled).
        if (wait && pending) {
            AwaitResult(id, gathered, status);
        } else if (wait) {
            std::lock_guard lock(resultsLock_);
            waiters_.erase(id);
        }
    }
    if (!noWait)
        Log(kTraceLevel,
            "device channel " + Hex(channelId_, 8) + ": reply " + Hex(status, 4) + ", "
                + std::to_string(gathered.size()) + " bytes");
    return { status, std::move(gathered) };
}

bool DevChannel::AwaitResult(uint32_t id, std::vector<uint8_t>& gathered, uint16_t& status)
{
    auto take = [&] {
        std::lock_guard lock(resultsLock_);
        auto it = results_.find(id);
        if (it == results_.end())
            return false;
        WipeBytes(gathered.data(), gathered.size());
        status = it->second.status;
        gathered = std::move(it->second.data);
        results_.erase(it);
        waiters_.erase(id);
        return true;
    };
    const auto deadline = Clock::now() + milliseconds(limits_.userWaitMs);
    while (!stopPolling_ && pollRunning_ && Clock::now() < deadline) {
        SleepMs(kStepMs);
        if (take())
            return true;
    }
    // The wait is over (deadline, close, or no poll thread): the request ends here, so that no
    // poll for it crosses the channel's next command.
    const bool left = RemovePending(id);
    if (take())
        return true; // filed while the wait ended (a cancel's last poll reply among them)
    if (left)
        abandoned_ = true;
    {
        std::lock_guard lock(resultsLock_);
        waiters_.erase(id);
    }
    // The user did not answer in time: told as the device tells its own timeout. A close or the
    // poll thread's end leaves the busy status.
    if (!stopPolling_ && pollRunning_ && !cancelRequested_) {
        Log(3,
            "device channel " + Hex(channelId_, 8) + ": no answer from the user within "
                + std::to_string(limits_.userWaitMs) + " ms");
        WipeBytes(gathered.data(), gathered.size());
        gathered.clear();
        status = EC_COMMAND_TIMEOUT;
    }
    return false;
}

bool DevChannel::RemovePending(uint32_t id)
{
    // pendingLock_ is held by the poll thread for a whole pass: once it is taken here, no poll
    // exchange is under way.
    std::lock_guard lock(pendingLock_);
    const size_t before = pendingRequests_.size();
    pendingRequests_.remove(id);
    pendingCount_ = pendingRequests_.size();
    return pendingRequests_.size() != before;
}

CommandResult DevChannel::ReceiveWithPoll(int32_t timeoutMs)
{
    if (opened_ && !stopPolling_ && !pollRunning_.exchange(true)) {
        // The thread counts in activeOps from before it starts, so that Close never misses it.
        ++activeOps_;
        try {
            // A channel held by shared pointers is kept alive by its poll thread too.
            std::thread([this, self = weak_from_this().lock()] { PollLoop(); }).detach();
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
    {
        // Nothing asks for these requests any more; their waiters end on pollRunning.
        std::lock_guard pending(pendingLock_);
        pendingRequests_.clear();
        pendingCount_ = 0;
        pollRunning_ = false;
    }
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
        // Still busy, so cancelled: the device goes on waiting for the user's answer to it.
        if (reply.status == EC_PREVIOUS_COMMAND_NOT_COMPLETED)
            abandoned_ = true;
        cancelRequested_ = false;
        it = pendingRequests_.erase(it);
        pendingCount_ = pendingRequests_.size();
        std::lock_guard results(resultsLock_);
        // A final reply that nobody waits for any more (the busy status went back at once) is
        // dropped: nothing in the library would read it.
        if (!waiters_.count(id)) {
            Wipe(reply.data);
            continue;
        }
        auto& slot = results_[id];
        WipeBytes(slot.data.data(), slot.data.size());
        slot = std::move(reply);
    }
}

void DevChannel::Close()
{
    if (opened_ && transport_) {
        // No new operation starts from here on; those under way end before the channel goes.
        if (closing_.exchange(true))
            return; // another thread closes the channel
        stopPolling_ = true;
        // Every operation ends by itself: waits for polled replies and the busy retries stop on
        // stopPolling, the poll thread leaves after its current exchange, reads end with their
        // timeout. One that still runs at the deadline finds the transport closed.
        if (!WaitIdle(limits_.closeWaitMs))
            Log(1, "a device channel closes while an operation is still running");
        {
            std::lock_guard pending(pendingLock_);
            std::lock_guard results(resultsLock_);
            for (uint32_t id : pendingRequests_)
                if (waiters_.count(id))
                    results_[id] = { EC_COMMAND_NOT_ALLOWED, {} };
            pendingRequests_.clear();
            pendingCount_ = 0;
        }
        cancelRequested_ = false;
        Transmit(kCloseSecureChannel, {}, false, -1);
        ReadReply(true, 1);
        std::lock_guard transport(transportLock_);
        transport_->Close();
    }
    closing_ = true;
    opened_ = false;
    std::lock_guard results(resultsLock_);
    for (auto& [id, result] : results_)
        WipeBytes(result.data.data(), result.data.size());
}

} // namespace tamber
