#pragma once
// One logical, encrypted connection to a device: the message header, chunks with acknowledgements,
// the status word of each reply, replies in several parts, and requests the device answers later
// (busy 0x91CA with a request id, asked for by a poll thread).

#include "device/CommandResult.h"
#include "device/DevTransportHID.h"
#include "device/DeviceLog.h"

#include <tamberlib/StatusWords.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tamber {

class DevChannel : public std::enable_shared_from_this<DevChannel> {
public:
    static constexpr uint8_t kClassByte = 0x69;
    static constexpr uint8_t kPollRequest = 0x40;
    static constexpr uint8_t kOpenSecureChannel = 0x60;
    static constexpr uint8_t kCloseSecureChannel = 0x61;
    static constexpr uint32_t kChunkSize = 7424;
    static constexpr uint32_t kReadCapacity = 8192;
    static constexpr int32_t kReplyTimeoutMs = 2000;
    // Status words the channel makes that are not part of the library interface.
    static constexpr uint16_t kCipherLengthError = 0x6669;
    static constexpr uint16_t kUnknownChannel = EC_UNKNOWN_CHANNEL;

    // Overall deadlines of the waits that the device could otherwise keep going for ever.
    struct Limits {
        // A request waiting for the user's answer on the device; past it the request answers
        // EC_COMMAND_TIMEOUT, as the device's own timeout does.
        int32_t userWaitMs = 300000;
        int32_t replyPartsMs = 600000; // the parts of one reply (0x6100 ... final status)
        int32_t busyRetryMs = 100; // between reads while the device reports its channel busy
        int32_t closeWaitMs = 30000; // for the operations still running when the channel closes
    };
    // The environment variable that shortens the user wait of the channels made afterwards (whole
    // milliseconds, 1 up to the default; any other value leaves the default): the tests' way to
    // see a wait given up without waiting five minutes.
    static constexpr const char* kUserWaitVariable = "KETTARA_DEVICE_USER_WAIT_MS";
    // The limits a new channel starts with.
    static Limits DefaultLimits();

    DevChannel(LogFunction log, UsbNotifier* notifier);
    ~DevChannel();
    DevChannel(const DevChannel&) = delete;
    DevChannel& operator=(const DevChannel&) = delete;

    bool Open(const std::string& path, const HandlePair* shared);
    bool Send(uint8_t command, const std::vector<uint8_t>& data, bool replyMarker, int32_t chunkCount);
    CommandResult Receive(bool noWait, int32_t timeoutMs);
    CommandResult ReceiveWithPoll(int32_t timeoutMs);
    bool Encrypt(std::vector<uint8_t>& data) const;
    void Close();

    // The status word for a transport error code (code 6 only after the busy retries).
    static uint16_t StatusForTransportError(uint8_t code);

    bool IsOpen() const { return opened_; }
    uint32_t ChannelId() const { return channelId_; }
    const HandlePair* SharedHandle() const { return transport_ ? transport_->SharedHandle() : nullptr; }
    // Sets the 32-byte channel key; the caller wipes its copy.
    void SetChannelKey(const uint8_t key[32]);
    bool HasChannelKey() const { return !channelKey_.empty(); }

    void SetWaitForUser(bool wait) { waitForUser_ = wait; }
    bool WaitForUser() const { return waitForUser_; }
    void RequestCancel() { cancelRequested_ = true; }
    void ClearCancel() { cancelRequested_ = false; }
    bool PollRunning() const { return pollRunning_; }
    // A request the device answered busy and that is still asked for: the channel carries no
    // other command until it ended or was cancelled.
    bool HasPendingRequest() const { return pendingCount_ > 0; }
    // A request the host stopped waiting for before its final reply (a cancelled wait, or one past
    // its deadline): the device still holds it, and the user's next answer there would go to it.
    // Set until the sender has ended it on the device with a new session (ClearAbandoned).
    bool HasAbandonedRequest() const { return abandoned_; }
    void ClearAbandoned() { abandoned_ = false; }
    void SetLimits(const Limits& limits) { limits_ = limits; }

    // Held by a sender for a whole command exchange.
    std::mutex& ExchangeLock() { return exchangeLock_; }

    // Counts an operation in progress, so that Close and the destructor wait for it.
    class ActiveOp {
    public:
        explicit ActiveOp(DevChannel& channel)
            : count_(channel.activeOps_)
        {
            ++count_;
        }
        ~ActiveOp() { --count_; }
        ActiveOp(const ActiveOp&) = delete;
        ActiveOp& operator=(const ActiveOp&) = delete;

    private:
        std::atomic<int32_t>& count_;
    };

private:
    void PollLoop();
    void PollPass();
    // Send and Receive without the closing check, for Close's own close message.
    bool Transmit(uint8_t command, const std::vector<uint8_t>& data, bool replyMarker, int32_t chunkCount);
    CommandResult ReadReply(bool noWait, int32_t timeoutMs);
    void Log(int32_t level, const std::string& text) const;
    // Waits for a busy request's final reply, which then replaces status and gathered; false when
    // the wait ended without one (the request then no longer pending). A wait that reached the
    // user-wait deadline leaves EC_COMMAND_TIMEOUT and no data; one ended by Close or by the poll
    // thread's end leaves the busy status and its data.
    bool AwaitResult(uint32_t id, std::vector<uint8_t>& gathered, uint16_t& status);
    // True when the id was still pending.
    bool RemovePending(uint32_t id);
    // Waits until no operation is in progress, at most waitMs; false when some still runs.
    bool WaitIdle(int32_t waitMs) const;

    LogFunction log_;
    std::atomic<bool> opened_{ false };
    uint32_t channelId_ = DevTransportHID::kBroadcastChannel;
    std::vector<uint8_t> channelKey_;
    std::atomic<bool> pollRunning_{ false };
    std::atomic<bool> stopPolling_{ false };
    std::atomic<bool> closing_{ false }; // set when Close begins; no operation starts afterwards
    std::atomic<bool> waitForUser_{ true };
    std::atomic<bool> cancelRequested_{ false };
    std::atomic<bool> abandoned_{ false };
    std::atomic<int32_t> activeOps_{ 0 };
    std::mutex pendingLock_;
    std::mutex resultsLock_;
    std::mutex exchangeLock_;
    std::list<uint32_t> pendingRequests_;
    std::atomic<size_t> pendingCount_{ 0 }; // the size of pendingRequests_, set under pendingLock_
    std::unordered_map<uint32_t, CommandResult> results_;
    std::unordered_set<uint32_t> waiters_; // requests whose sender waits for the result (resultsLock_)
    // Every use of the transport (a write, or a read and its error code) holds transportLock_; the
    // transport object lives as long as the channel, closed by Close.
    std::mutex transportLock_;
    std::unique_ptr<DevTransportHID> transport_;
    Limits limits_;
};

} // namespace tamber
