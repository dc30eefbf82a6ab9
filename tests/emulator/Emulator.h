#pragma once
// The device side of the HID protocol, as a strict peer: report framing and channel allocation,
// channel messages with chunks and acknowledgements, the key handshake, encrypted replies in parts,
// requests answered later (busy, then polled), and the closing command. Commands are answered by
// handlers that a test installs; faults are switched on per test.

#include "fakehid/FakeHid.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace emu {

// One chunk of a channel message as it arrived.
struct Chunk {
    uint8_t chunksRemaining = 0;
    uint16_t length = 0; // the length field (after encryption padding)
    bool replyMarker = false;
    std::vector<uint8_t> message; // the channel message after the prefix byte
};

// A whole command: every chunk, and the data decrypted (padding kept).
struct Request {
    uint32_t channelId = 0;
    uint8_t command = 0;
    std::vector<Chunk> chunks;
    std::vector<uint8_t> data;
    bool ReplyMarker() const { return !chunks.empty() && chunks.back().replyMarker; }
};

// The binary items of a 0x41 exchange, by item id.
using Items = std::map<uint32_t, std::vector<uint8_t>>;

struct Reply;
// Answers the binary items that follow a command (see Reply::extraData).
using ExtraDataHandler = std::function<Reply(const Items&)>;

struct Reply {
    uint16_t status = 0x9000;
    std::vector<uint8_t> data; // plain; the emulator pads and encrypts it
    // Answer busy now and give this reply once the user confirmed (see Emulator::Confirm).
    bool waitForUser = false;
    // Binary items, bulk images and restarts:
    // The command waits for its binary items: the 0x41 exchange that follows on the same channel is
    // answered by this handler with the items it carried (instead of by a handler set for 0x41).
    ExtraDataHandler extraData = nullptr;
    // Once the host has read this reply the device restarts: it is away (unplugged) for this many
    // milliseconds, then back without channels.
    int restartMs = -1;
    // Told, once the reply went out, whether it was this reply: false when the user refused the
    // request in its place (see Emulator::Refuse). It runs under the emulator's lock.
    std::function<void(bool confirmed)> delivered = nullptr;
};

using Handler = std::function<Reply(const Request&)>;
// Looks at a command's chunk that further chunks follow (the request holds the chunks so far); a
// status other than 0x9000 refuses it, and the host must not send the rest.
using ChunkCheck = std::function<uint16_t(const Request&)>;

// Called by a handler whose reply waits for the user: what the command does once the user confirmed,
// and the reply it gives then. A refused request so changes nothing. Runs under the emulator's lock.
void OnConfirm(std::function<Reply()> action);

// Faults for the replies that follow; each counter is used up reply by reply.
struct Faults {
    int afterReplies = 0; // replies that still go out untouched before the faults below apply
    uint8_t errorCode = 0; // CTAPHID error reports with this code ...
    int errorReports = 0; // ... sent before the next reply (in place of it with errorInstead)
    bool errorInstead = false;
    int foreignReports = 0; // reports on another channel id before each report of the next reply
    bool skipSequence = false; // the next reply skips sequence number 1 (give it three reports)
    int silentReplies = 0; // replies that are never sent
    int shortFirstReport = 0; // the next reply's first report cut to this many bytes
    uint8_t commandByte = 0; // the next reply's report command byte instead of 0x83
    int delayMs = 0; // the next reply becomes readable only after this delay
    std::optional<std::vector<uint8_t>> rawPayload; // the next reply's payload as sent, unencrypted
    bool foreignNonce = false; // answer INIT first with a reply to someone else's nonce
    bool wrongConfirmation = false; // the handshake answers another text
    bool confirmationExtraByte = false; // ... or the text and one more byte (two blocks)
    uint16_t refuseChunk = 0; // the next chunk that has further chunks is answered with this status
    int failWrites = 0; // host writes that fail
    int failWritesAfter = 0; // ... after this many more succeeded
};

class Emulator : public fakehid::Peer {
public:
    static constexpr uint32_t kMaxReplyPart = 7600;

    Emulator();
    ~Emulator() override;

    bool Write(const uint8_t* report, size_t length) override;
    int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override;

    // Handlers run while the emulator holds its lock: they must not call the emulator.
    void SetHandler(uint8_t command, Handler handler);
    // Binary items, bulk images and restarts (see Reply::extraData and Reply::restartMs).
    void SetChunkCheck(uint8_t command, ChunkCheck check);
    // Told (under the emulator's lock: it must not call the emulator) when the device goes away and
    // when it is back.
    void SetPlugListener(std::function<void(bool plugged)> listener);
    bool Plugged() const;
    bool WaitForPlugged(bool plugged, int timeoutMs);
    // The cable pulled: the device goes away as after a restart (channels, waiting requests and
    // unread replies are lost) and stays away until Replug brings it back, the same device.
    void Unplug();
    void Replug();
    void SetFaults(const Faults& faults);
    // Every reply from now on becomes readable only this many milliseconds after it is made (a
    // slow device); 0 switches it off. Adds to a fault's delay.
    void SetReplyLatency(int ms);
    // Requests of the command from now on are answered ms milliseconds after they came (busy until
    // then, without waiting for the user: the device takes its time); 0 switches it off.
    void SetCommandHold(uint8_t command, int ms);
    // The requests of the command that a hold keeps busy now are answered at their next poll; the
    // number of them.
    size_t ReleaseHeld(uint8_t command);
    // The secrets of the device; the defaults are the development ones.
    void SetPrivateKey(const std::array<uint8_t, 32>& key);
    void SetTexts(const std::string& check, const std::string& confirmation);

    // Strict mode (on by default) records every deviation from the protocol's forms.
    void SetStrict(bool strict);
    std::vector<std::string> Violations() const;
    // Whether a command must carry the reply marker; unset commands are not checked.
    void ExpectReplyMarker(uint8_t command, bool marker);

    // Requests waiting for the user's answer. A request lives as long as the session of its
    // channel: closing the channel or a new handshake on it drops the channel's requests.
    size_t Pending() const;
    // Requests whose final reply the host has not fetched yet (answered by the user or not).
    size_t Unanswered() const;
    bool WaitForPending(size_t count, int timeoutMs) const;
    void Confirm(); // the oldest pending request gets its reply
    void Refuse(uint16_t status = 0x6982); // ... or this status
    // The next requests that wait for the user answer by themselves after this many polls
    // (refused with refuseStatus when it is not 0).
    void AutoResolveAfterPolls(int polls, uint16_t refuseStatus = 0);
    int PollsSeen() const;

    // What the host sent.
    std::vector<Request> Requests() const;
    std::vector<Request> Requests(uint8_t command) const;
    // How many whole requests of a command came in since the start or the last ClearRequestCounts,
    // counted whether records are kept or not.
    size_t RequestCount(uint8_t command) const;
    void ClearRequestCounts();
    // The text of the last request of a command without its padding; empty when there was none.
    std::string LastRequestText(uint8_t command) const;
    std::vector<std::vector<uint8_t>> Reports() const; // every written report, as written
    void ClearRecords();
    // Records are kept by default; a long-running emulator turns them off.
    void SetRecording(bool on);
    // Drops every report not yet read by the host.
    void DiscardOutput();
    size_t OpenChannels() const; // channels allocated and not closed
    // Puts a report (without report id) into the host's input queue as it is.
    void Inject(std::vector<uint8_t> report);
    // Sends a reply of a command on a channel, as if it were answered now (for tests of stray replies).
    void SendReplyNow(uint32_t channelId, const Reply& reply);

private:
    struct Channel {
        bool secured = false;
        std::array<uint8_t, 32> key{};
        std::optional<Request> assembling; // a command whose further chunks are expected
        ExtraDataHandler awaitingItems; // the command whose binary items are expected next
    };
    struct Assembly {
        uint8_t command = 0;
        size_t expected = 0;
        uint8_t nextSequence = 0;
        std::vector<uint8_t> payload;
    };
    struct PendingRequest {
        uint32_t id = 0;
        uint8_t command = 0;
        uint32_t channelId = 0;
        Reply final;
        int polls = 0;
        int autoAfter = -1;
        std::optional<Reply> resolved;
        std::function<Reply()> onConfirm;
        Reply Confirmed() const { return onConfirm ? onConfirm() : final; }
        bool confirmed = false; // resolved holds the final reply, not a refusal
        // A held command's answer (SetCommandHold): due then by itself, never the user's to give.
        std::optional<std::chrono::steady_clock::time_point> answerAt;
        bool WaitsForUser() const { return !resolved && !answerAt; }
    };
    struct Outgoing {
        std::vector<uint8_t> report;
        std::chrono::steady_clock::time_point ready;
    };

    void Violation(const std::string& text);
    Reply ExtraData(Channel& channel, const Request& request);
    void GoAway(std::chrono::steady_clock::time_point backAt);
    void ComeBackIfDue();
    void HandleMessage(uint32_t channelId, uint8_t command, const std::vector<uint8_t>& payload);
    void HandleInit(uint32_t channelId, const std::vector<uint8_t>& payload);
    void HandleChannelMessage(uint32_t channelId, const std::vector<uint8_t>& payload);
    void Dispatch(uint32_t channelId, Channel& channel, Request request);
    Reply Handshake(uint32_t channelId, Channel& channel, const Request& request);
    // Drops the requests of a channel whose session ended (closed, or a new handshake).
    void DropRequestsOf(uint32_t channelId);
    Reply Poll(Channel& channel, const Request& request);
    void SendReply(uint32_t channelId, const Channel* channel, const Reply& reply);
    void SendPayload(uint32_t channelId, uint8_t command, const std::vector<uint8_t>& payload);
    Faults TakeReplyFaults();
    void SendError(uint32_t channelId, uint8_t code);
    void Queue(std::vector<uint8_t> report, int delayMs);
    std::vector<uint8_t> EncryptReplyData(
        const Channel& channel, const std::vector<uint8_t>& plain, size_t from, size_t length) const;

    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::deque<Outgoing> out_;
    std::map<uint32_t, Assembly> assemblies_;
    std::map<uint32_t, Channel> channels_;
    std::map<uint8_t, Handler> handlers_;
    std::map<uint8_t, bool> markerExpected_;
    std::deque<PendingRequest> pending_;
    std::vector<Request> requests_;
    std::array<size_t, 256> requestCounts_{};
    std::vector<std::vector<uint8_t>> reports_;
    std::vector<std::string> violations_;
    Faults faults_;
    int replyLatencyMs_ = 0;
    std::map<uint8_t, int> commandHoldMs_;
    std::array<uint8_t, 32> privateKey_{};
    std::string checkText_, confirmationText_;
    bool strict_ = true;
    bool recording_ = true;
    int autoResolveAfter_ = -1;
    uint16_t autoRefuseStatus_ = 0;
    int pollsSeen_ = 0;
    uint32_t nextChannelSeed_ = 0x1A2B3C01;
    // Binary items, bulk images and restarts.
    std::map<uint8_t, ChunkCheck> chunkChecks_;
    std::function<void(bool)> plugListener_;
    bool plugged_ = true;
    bool restarted_ = false; // channels of the time before a restart may still be written to
    int restartAfterDrainMs_ = -1;
    std::chrono::steady_clock::time_point backAt_;
};

} // namespace emu
