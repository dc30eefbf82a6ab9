/*
 * Acts as the device end of a report-based channel protocol, in memory. Write joins host reports
 * into messages, which pass through HandleMessage to HandleInit or HandleChannelMessage; the
 * latter joins chunks, decrypts them and gives the finished request to Dispatch. Answers go back
 * through SendReply, SendPayload and Queue into out_, where Read picks them up. A command that
 * needs the user or a hold time gets a busy reply and stays in pending_ until a poll collects its
 * result. Public methods take lock_ and the internal ones rely on it being held, so handlers and
 * callbacks run under it. Host mistakes are collected as violations and do not by themselves stop
 * the processing.
 */
#include "emulator/Emulator.h"

#include "emulator/DevelopmentKey.h"
#include "emulator/ItemBlock.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace emu {

namespace {

// What the handler running on this thread said its command does once the user confirmed.
thread_local std::optional<std::function<Reply()>> confirmAction;

// Channel on which a host asks for a channel of its own and gets the answer, so HandleInit never
// gives it out as an id.
constexpr uint32_t kBroadcast = 0xFFFFFFFF;
// The report commands have bit 0x80 set. Write uses that bit to tell the first report of a message
// from a continuation, which has its sequence number in the same byte.
constexpr uint8_t kInit = 0x86;
constexpr uint8_t kMsg = 0x83;
constexpr uint8_t kError = 0xBF;
// Size without the report id: Write expects one byte more, 65, while the reports built here for
// Read have 64.
constexpr size_t kReport = 64;
constexpr uint16_t kOk = 0x9000;
// Status of every part of a long encrypted reply except the last, which carries the real status.
constexpr uint16_t kMorePart = 0x6100;
// Follows 16 bytes of data, the first four of which are the request id the host has to poll with.
constexpr uint16_t kBusy = 0x91CA;
constexpr uint8_t kClassByte = 0x69;
constexpr uint8_t kPoll = 0x40;
constexpr uint8_t kHandshake = 0x60;
constexpr uint8_t kClose = 0x61;
// Data bytes a chunk must carry if another follows. It is a multiple of 16 (464 blocks), so each
// chunk can be decrypted by itself.
constexpr size_t kChunk = 7424;
constexpr uint8_t kExtraData = 0x41;

// Channel and request ids are little-endian, unlike the lengths and status words, which have the
// high byte first.
uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Works in place and starts from a zero IV on each call, so every chunk and reply part is a CBC
// chain of its own. The length must be a multiple of 16.
void Cbc(const std::array<uint8_t, 32>& key, uint8_t* data, size_t length, bool encrypt)
{
    if (length == 0)
        return;
    const uint8_t iv[16] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0);
    // With padding on, OpenSSL would hold back the last block on decryption until a final call,
    // and there is none here.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int out = 0;
    EVP_CipherUpdate(ctx, data, &out, data, int(length));
    EVP_CIPHER_CTX_free(ctx);
}

// Created at the first handshake and shared by all emulators for the rest of the process.
const secp256k1_context* Secp()
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

std::string Hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

} // namespace

// Has an effect only when called from a handler: Dispatch clears the slot before the handler runs
// and empties it afterwards. The action is kept only if the request has to wait; with an immediate
// reply it is dropped.
void OnConfirm(std::function<Reply()> action)
{
    confirmAction = std::move(action);
}

Emulator::Emulator()
    : checkText_(kDevelopmentCheckText)
    , confirmationText_(kDevelopmentConfirmationText)
{
    std::copy(std::begin(kDevelopmentPrivateKey), std::end(kDevelopmentPrivateKey), privateKey_.begin());
    // True demands the reply marker and false forbids it. Commands without an entry are not
    // checked in Dispatch.
    markerExpected_[kPoll] = true;
    markerExpected_[kHandshake] = true;
    markerExpected_[kClose] = false;
    markerExpected_[kExtraData] = false;
}

Emulator::~Emulator() = default;

// Only records. The caller decides whether to answer with an error or carry on, so turning strict_
// off changes no replies.
void Emulator::Violation(const std::string& text)
{
    if (strict_)
        violations_.push_back(text);
}

// Returns false only when unplugged or when a write fault is due; a malformed report still counts
// as delivered. A report that completes a message is handled within this call, so an immediate
// reply is already queued on return.
bool Emulator::Write(const uint8_t* report, size_t length)
{
    std::lock_guard lock(lock_);
    // Recorded before the checks below, so reports whose write then fails are kept as well.
    if (recording_)
        reports_.emplace_back(report, report + length);
    ComeBackIfDue();
    if (!plugged_)
        return false;
    // failWritesAfter lets that many writes through first. With failWritesAfter 2 and failWrites
    // 1, the first two writes pass, the third fails and the fourth passes.
    if (faults_.failWrites > 0) {
        if (faults_.failWritesAfter > 0) {
            --faults_.failWritesAfter;
        } else {
            --faults_.failWrites;
            return false;
        }
    }
    if (length != kReport + 1)
        Violation("a report of " + std::to_string(length) + " bytes was written");
    // One report id byte and seven header bytes must be present; with fewer, r[6] would lie
    // outside the report and n - 7 would wrap around.
    if (length < 8)
        return true;
    if (report[0] != 0)
        Violation("report id " + std::to_string(report[0]));
    const uint8_t* r = report + 1;
    // Bytes past the 64th are ignored.
    const size_t n = std::min(length - 1, kReport);
    const uint32_t cid = Le32(r);
    auto zeroAfter = [&](size_t from) {
        for (size_t i = from; i < n; ++i)
            if (r[i] != 0) {
                Violation("non-zero byte after the message in a report");
                return;
            }
    };

    // A first report has the channel id, command and a two-byte length, then up to 57 payload
    // bytes. Continuations have the channel id and a sequence number, then up to 59. A message of
    // 300 bytes takes 57 + 4 * 59 = 293 in five reports and the last 7 in a sixth.
    if (r[4] & 0x80) {
        if (assemblies_.count(cid))
            Violation("a new message on channel " + Hex(cid) + " before the last one was complete");
        Assembly a;
        a.command = r[4];
        a.expected = size_t(r[5]) << 8 | r[6];
        const size_t take = std::min(a.expected, n - 7);
        a.payload.assign(r + 7, r + 7 + take);
        zeroAfter(7 + take);
        if (a.payload.size() == a.expected) {
            // Removes an unfinished message that this one interrupted. A message that fits in one
            // report is never stored itself.
            assemblies_.erase(cid);
            HandleMessage(cid, a.command, a.payload);
        } else {
            assemblies_[cid] = std::move(a);
        }
        return true;
    }

    auto it = assemblies_.find(cid);
    if (it == assemblies_.end()) {
        Violation("a continuation report without a message on channel " + Hex(cid));
        return true;
    }
    Assembly& a = it->second;
    // A gap drops the whole message, so its remaining continuations are then reported as having no
    // message. The text is built before the erase because a refers into the map entry.
    if (r[4] != a.nextSequence) {
        Violation("sequence number " + std::to_string(r[4]) + " where " + std::to_string(a.nextSequence)
            + " was due");
        assemblies_.erase(it);
        SendError(cid, 4);
        return true;
    }
    const size_t take = std::min(a.expected - a.payload.size(), n - 5);
    a.payload.insert(a.payload.end(), r + 5, r + 5 + take);
    zeroAfter(5 + take);
    ++a.nextSequence;
    if (a.payload.size() == a.expected) {
        // Moved out first, since erase destroys the entry that a refers to.
        Assembly done = std::move(a);
        assemblies_.erase(it);
        HandleMessage(cid, done.command, done.payload);
    }
    return true;
}

// Returns the number of bytes copied, 0 on timeout and -1 while unplugged. A negative timeout
// waits without limit and 0 looks once. A report larger than capacity is cut and its rest is lost.
int Emulator::Read(uint8_t* buffer, size_t capacity, int timeoutMs)
{
    std::unique_lock lock(lock_);
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        ComeBackIfDue();
        if (!plugged_)
            return -1;
        const auto now = std::chrono::steady_clock::now();
        // Only the front is examined, so a delayed report holds back those behind it and the order
        // is kept.
        if (!out_.empty() && out_.front().ready <= now) {
            std::vector<uint8_t> report = std::move(out_.front().report);
            out_.pop_front();
            const size_t n = std::min(report.size(), capacity);
            std::memcpy(buffer, report.data(), n);
            // A restart asked for by a reply begins once the host has read the last queued report,
            // and its duration counts from that moment.
            if (out_.empty() && restartAfterDrainMs_ >= 0)
                GoAway(std::chrono::steady_clock::now() + std::chrono::milliseconds(restartAfterDrainMs_));
            return int(n);
        }
        if (timeoutMs >= 0 && now >= deadline)
            return 0;
        // The hour only bounds a single wait; without a timeout the loop simply waits again.
        auto until = timeoutMs >= 0 ? deadline : now + std::chrono::hours(1);
        if (!out_.empty())
            until = std::min(until, out_.front().ready);
        // Besides new output, a change of the plugged state also notifies, so an unplug ends a
        // blocked Read with -1.
        changed_.wait_until(lock, until);
    }
}

void Emulator::HandleMessage(uint32_t channelId, uint8_t command, const std::vector<uint8_t>& payload)
{
    if (command == kInit)
        HandleInit(channelId, payload);
    else if (command == kMsg)
        HandleChannelMessage(channelId, payload);
    else {
        Violation("report command " + Hex(command));
        SendError(channelId, 1);
    }
}

// Opens a new channel without a session and answers on the broadcast channel. The reply is 17
// bytes: the 8 nonce bytes echoed, by which a host knows its own answer, the 4-byte id and 5 bytes
// of device information.
void Emulator::HandleInit(uint32_t channelId, const std::vector<uint8_t>& payload)
{
    if (channelId != kBroadcast)
        Violation("INIT on channel " + Hex(channelId));
    if (payload.size() != 8) {
        Violation("INIT with " + std::to_string(payload.size()) + " nonce bytes");
        SendError(channelId, 3);
        return;
    }
    uint32_t id;
    do {
        // A fixed arithmetic sequence, so the ids are repeatable for a given seed. The loop passes
        // over 0, the broadcast id and ids still in use.
        nextChannelSeed_ = nextChannelSeed_ * 1103515245u + 12345u;
        id = nextChannelSeed_;
    } while (id == 0 || id == kBroadcast || channels_.count(id));
    channels_[id] = Channel{};

    std::vector<uint8_t> reply(payload);
    reply.resize(17);
    PutLe32(reply.data() + 8, id);
    reply[12] = 2; // protocol version, then device version major, minor, build, capabilities
    reply[13] = 1;
    // Sends an answer meant for another host ahead of the real one: nonce bytes altered and a
    // different channel id. The flag is cleared, so this happens for one INIT.
    if (faults_.foreignNonce) {
        faults_.foreignNonce = false;
        std::vector<uint8_t> other(reply);
        for (int i = 0; i < 8; ++i)
            other[i] ^= 0xA5;
        PutLe32(other.data() + 8, id ^ 0x0F0F0F0F);
        SendPayload(kBroadcast, kInit, other);
    }
    SendPayload(kBroadcast, kInit, reply);
}

// Expects a 0x00 prefix, class byte, command, number of chunks still to come, and then optional
// length, marker and data. Each call handles one chunk; the request goes to Dispatch when the
// count reaches 0, and until then it is kept in channel.assembling.
void Emulator::HandleChannelMessage(uint32_t channelId, const std::vector<uint8_t>& payload)
{
    auto it = channels_.find(channelId);
    if (it == channels_.end()) {
        // A host that has not yet seen the device restart still writes to its old channels.
        if (!restarted_)
            Violation("a message on the unknown channel " + Hex(channelId));
        SendError(channelId, 11);
        return;
    }
    Channel& channel = it->second;
    if (payload.empty() || payload[0] != 0x00)
        Violation("a channel message without the 0x00 prefix byte");
    std::vector<uint8_t> msg(payload.begin() + (payload.empty() ? 0 : 1), payload.end());
    if (msg.size() < 3) {
        Violation("a channel message of " + std::to_string(msg.size()) + " bytes");
        SendReply(channelId, &channel, { 0x6700, {} });
        return;
    }
    if (msg[0] != kClassByte)
        Violation("class byte " + Hex(msg[0]));

    Chunk chunk;
    chunk.message = msg;
    const uint8_t command = msg[1];
    chunk.chunksRemaining = msg[2];
    std::vector<uint8_t> rest(msg.begin() + 3, msg.end());
    std::vector<uint8_t> data;
    // The lone marker must be tested before the length forms, or 00 1D B9 would be read as a
    // length of 7609 without data. Otherwise the total size tells the forms apart: for 16 data
    // bytes, 3 + 16 = 19 is plain data and 5 + 16 = 21 has the marker between length and data.
    if (rest.empty()) {
    } else if (rest == std::vector<uint8_t>{ 0x00, 0x1D, 0xB9 }) {
        chunk.replyMarker = true;
    } else {
        if (rest[0] != 0x00)
            Violation("byte 3 of a channel message is " + Hex(rest[0]));
        const size_t length = rest.size() >= 3 ? size_t(rest[1]) << 8 | rest[2] : 0;
        if (rest.size() >= 3 && rest.size() == 3 + length) {
            data.assign(rest.begin() + 3, rest.end());
        } else if (rest.size() >= 5 && rest.size() == 5 + length && rest[3] == 0x1D && rest[4] == 0xB9) {
            chunk.replyMarker = true;
            data.assign(rest.begin() + 5, rest.end());
        } else {
            Violation("the length field of command " + Hex(command) + " does not match its data");
            SendReply(channelId, &channel, { 0x6700, {} });
            return;
        }
        chunk.length = uint16_t(length);
        if (length == 0)
            Violation("a length field of 0 on command " + Hex(command));
    }

    Request request;
    // Taken out of the channel before the checks, so if this chunk is refused below, the command
    // is over and the next message starts a new one.
    if (channel.assembling) {
        request = std::move(*channel.assembling);
        channel.assembling.reset();
        const Chunk& previous = request.chunks.back();
        if (command != request.command)
            Violation("command " + Hex(command) + " while chunks of " + Hex(request.command) + " were due");
        // The count is one byte and stays at 255 while more chunks than that remain, so 255 may be
        // followed by 255 or 254. Below that it must fall by exactly one, such as 3, 2, 1, 0.
        const bool countOk = previous.chunksRemaining == 255
            ? chunk.chunksRemaining >= 254
            : chunk.chunksRemaining + 1 == previous.chunksRemaining;
        if (!countOk)
            Violation("chunks remaining " + std::to_string(chunk.chunksRemaining) + " after "
                + std::to_string(previous.chunksRemaining));
        // These two rules hold only for chunks that are not the last, which is known for certain
        // once a further one arrives.
        if (previous.length != kChunk)
            Violation("a chunk of " + std::to_string(previous.length) + " bytes before the last chunk");
        if (previous.replyMarker)
            Violation("the reply marker on a chunk that is not the last");
    } else {
        request.channelId = channelId;
        request.command = command;
    }

    // Handshake data is taken as sent, because the key is only derived from it in Handshake.
    if (command == kHandshake) {
        request.data.insert(request.data.end(), data.begin(), data.end());
    } else {
        // Closing is allowed on a channel whose handshake failed.
        if (!channel.secured && !(command == kClose && data.empty()))
            Violation("command " + Hex(command) + " before the handshake");
        if (data.size() % 16 != 0)
            Violation("command " + Hex(command) + " with " + std::to_string(data.size()) + " data bytes");
        // Decrypts whole blocks; bytes beyond the last full block stay as received and have
        // already been reported above.
        if (channel.secured)
            Cbc(channel.key, data.data(), data.size() / 16 * 16, false);
        request.data.insert(request.data.end(), data.begin(), data.end());
    }
    request.chunks.push_back(std::move(chunk));

    if (request.chunks.back().chunksRemaining > 0) {
        // The check sees the request with the current chunk included and can end a long command
        // early. It is not asked about the last chunk, which goes to the command's handler.
        if (auto check = chunkChecks_.find(command); check != chunkChecks_.end() && check->second) {
            if (const uint16_t status = check->second(request); status != kOk) {
                SendReply(channelId, &channel, { status, {}, false });
                return;
            }
        }
        if (faults_.refuseChunk) {
            // The device gives up on the command: the host must not send the rest.
            SendReply(channelId, &channel, { std::exchange(faults_.refuseChunk, 0), {}, false });
            return;
        }
        channel.assembling = std::move(request);
        SendReply(channelId, &channel, { kOk, {} });
        return;
    }
    Dispatch(channelId, channel, std::move(request));
}

// Counts and records the finished request and then answers it. Handshake, poll and close are built
// in; other commands go to their handler, whose reply is sent at once or stored in pending_ behind
// a busy reply.
void Emulator::Dispatch(uint32_t channelId, Channel& channel, Request request)
{
    ++requestCounts_[request.command];
    if (recording_)
        requests_.push_back(request);
    auto marker = markerExpected_.find(request.command);
    if (marker != markerExpected_.end() && marker->second != request.ReplyMarker())
        Violation(std::string("command ") + Hex(request.command) + (marker->second ? " without" : " with")
            + " the reply marker");

    if (request.command == kHandshake) {
        Reply reply = Handshake(channelId, channel, request);
        // A new session: what the old one left waiting can no longer be answered to anyone.
        if (reply.status == kOk)
            DropRequestsOf(channelId);
        // After a successful handshake the channel is already secured, so the confirmation goes
        // out encrypted with the new key.
        SendReply(channelId, &channel, reply);
        return;
    }
    if (request.command == kPoll) {
        Poll(channel, request);
        return;
    }
    if (request.command == kClose) {
        if (!request.data.empty())
            Violation("the closing command with data");
        SendReply(channelId, nullptr, { kOk, {} });
        // channel refers into this map entry, so it must not be used after the erase. The reply
        // therefore goes out first, with a null channel.
        channels_.erase(channelId);
        DropRequestsOf(channelId);
        return;
    }

    Reply reply;
    // Clears anything an OnConfirm call outside a handler left on this thread, which would
    // otherwise be attached to this request.
    confirmAction.reset();
    if (request.command == kExtraData && channel.awaitingItems) {
        reply = ExtraData(channel, request);
    } else {
        // A device forgets the binary items it waited for when another command comes.
        channel.awaitingItems = nullptr;
        auto handler = handlers_.find(request.command);
        reply = handler != handlers_.end() ? handler->second(request) : Reply{ 0x6D00, {}, false };
    }
    std::function<Reply()> onConfirm = std::move(confirmAction).value_or(nullptr);
    confirmAction.reset();
    // Arms the channel for a following binary-items command. A reply from ExtraData may do so
    // again, which allows several rounds.
    if (reply.extraData)
        channel.awaitingItems = std::exchange(reply.extraData, nullptr);
    // A hold delays the answer of a command that does not need the user. If the handler asks for
    // the user, that takes precedence and the hold is ignored.
    const auto hold = commandHoldMs_.find(request.command);
    const bool held = !reply.waitForUser && hold != commandHoldMs_.end();
    if (!reply.waitForUser && !held) {
        SendReply(channelId, &channel, reply);
        // Called after the reply has been queued, not when the host has read it.
        if (reply.delivered)
            reply.delivered(true);
        return;
    }
    PendingRequest pending;
    pending.channelId = channelId;
    pending.command = request.command;
    pending.final = reply;
    pending.final.waitForUser = false;
    // A held request is resolved by time alone; -1 keeps the poll counter from resolving it
    // earlier.
    pending.autoAfter = held ? -1 : autoResolveAfter_;
    pending.onConfirm = std::move(onConfirm);
    if (held)
        pending.answerAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(hold->second);
    // The request id is what the host reads in the first 4 bytes of the busy reply's data, as sent.
    std::vector<uint8_t> busyData(16);
    // Drawn again until the id differs from those still waiting, because Poll looks requests up by
    // id and would find only the first of two equal ones on a channel.
    do {
        RAND_bytes(busyData.data(), int(busyData.size()));
        Cbc(channel.key, busyData.data(), busyData.size(), true);
        pending.id = Le32(busyData.data());
    } while (
        std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p.id == pending.id; }));
    pending_.push_back(pending);
    // Wakes WaitForPending.
    changed_.notify_all();
    busyData.push_back(uint8_t(kBusy >> 8));
    busyData.push_back(uint8_t(kBusy));
    SendPayload(channelId, kMsg, busyData);
}

void Emulator::DropRequestsOf(uint32_t channelId)
{
    // Their replies would be sealed with the session's key: a closed or renewed session takes them
    // along, answered or not, and no confirm on the device reaches them any more.
    const auto gone = std::remove_if(
        pending_.begin(), pending_.end(), [&](const PendingRequest& p) { return p.channelId == channelId; });
    if (gone == pending_.end())
        return;
    // The delivered callbacks of dropped requests are not called.
    pending_.erase(gone, pending_.end());
    changed_.notify_all();
}

// The 50 bytes are 0x01, a 33-byte compressed public key and 16 encrypted bytes that must decrypt
// to checkText_. The session key comes from that public key and privateKey_, so the text matches
// only if the host used the public key belonging to this private key.
Reply Emulator::Handshake(uint32_t, Channel& channel, const Request& request)
{
    const std::vector<uint8_t>& d = request.data;
    if (request.chunks.size() != 1)
        Violation("the handshake in several chunks");
    if (d.size() != 50 || d[0] != 0x01) {
        Violation("handshake data of " + std::to_string(d.size()) + " bytes");
        return { 0x6A80, {}, false };
    }
    secp256k1_pubkey host;
    uint8_t shared[32];
    // With no hash function given, libsecp256k1 returns the SHA-256 of the compressed shared
    // point, not its raw coordinate.
    if (!secp256k1_ec_pubkey_parse(Secp(), &host, d.data() + 1, 33)
        || !secp256k1_ecdh(Secp(), shared, &host, privateKey_.data(), nullptr, nullptr)) {
        Violation("a handshake key that does not parse");
        return { 0x6A80, {}, false };
    }
    std::array<uint8_t, 32> key;
    // Three further rounds of SHA-256 give the AES key; the host has to do the same number.
    SHA256(shared, 32, key.data());
    SHA256(key.data(), 32, key.data());
    SHA256(key.data(), 32, key.data());
    std::vector<uint8_t> check(d.begin() + 34, d.end());
    Cbc(key, check.data(), check.size(), false);
    if (std::string(check.begin(), check.end()) != checkText_)
        return { 0x6982, {}, false };
    // Changed only after the check text has matched, so a failed repeat handshake leaves an
    // existing session working.
    channel.key = key;
    channel.secured = true;
    std::vector<uint8_t> confirmation(confirmationText_.begin(), confirmationText_.end());
    if (faults_.wrongConfirmation) {
        faults_.wrongConfirmation = false;
        confirmation[0] ^= 0x01;
    }
    if (faults_.confirmationExtraByte) {
        faults_.confirmationExtraByte = false;
        confirmation.push_back('!');
    }
    return { kOk, confirmation, false };
}

// Sends its own answer in each case and returns an empty Reply that Dispatch ignores. Results are
// only handed over here: confirming, refusing or the end of a hold merely decides what a later
// poll gets.
Reply Emulator::Poll(Channel& channel, const Request& request)
{
    ++pollsSeen_;
    if (request.data.size() != 16 || request.chunks.front().chunksRemaining != 0)
        Violation("a poll with " + std::to_string(request.data.size()) + " data bytes");
    const uint32_t channelId = request.channelId;
    if (request.data.size() < 4) {
        SendReply(channelId, &channel, { 0x6A80, {}, false });
        return {};
    }
    // The poll's data has been decrypted by now, whereas the id in the busy reply is taken from
    // its bytes as sent.
    const uint32_t id = Le32(request.data.data());
    // The channel must match too, so one channel cannot collect the result of another.
    auto it = std::find_if(pending_.begin(), pending_.end(),
        [&](const PendingRequest& p) { return p.id == id && p.channelId == channelId; });
    if (it == pending_.end()) {
        Violation("a poll for the unknown request " + Hex(id));
        SendReply(channelId, &channel, { 0x6A83, {}, false });
        return {};
    }
    ++it->polls;
    if (!it->resolved && it->answerAt && std::chrono::steady_clock::now() >= *it->answerAt) {
        it->resolved = it->Confirmed();
        it->confirmed = true;
    }
    // The current poll is already counted: a limit of 3 resolves on the third poll, and 0 and 1
    // both resolve on the first. A negative limit turns this off.
    if (!it->resolved && it->autoAfter >= 0 && it->polls >= it->autoAfter) {
        // A refusal status of 0 means that the request is confirmed instead.
        it->resolved = autoRefuseStatus_ ? Reply{ autoRefuseStatus_, {}, false } : it->Confirmed();
        it->confirmed = autoRefuseStatus_ == 0;
    }
    if (it->resolved) {
        // Copied out because erase invalidates it. The callback comes from final, not from the
        // resolved reply, so it also runs after a refusal, and by then the request has left
        // pending_.
        Reply reply = *it->resolved;
        const bool confirmed = it->confirmed;
        const auto delivered = it->final.delivered;
        pending_.erase(it);
        changed_.notify_all();
        SendReply(channelId, &channel, reply);
        if (delivered)
            delivered(confirmed);
        return {};
    }
    std::vector<uint8_t> busyData(16);
    PutLe32(busyData.data(), id);
    // The same bytes as the first busy reply: re-encrypting is not needed, the host only reads the id.
    for (size_t i = 4; i < 16; ++i)
        busyData[i] = uint8_t(i);
    busyData.push_back(uint8_t(kBusy >> 8));
    busyData.push_back(uint8_t(kBusy));
    SendPayload(channelId, kMsg, busyData);
    return {};
}

// Encrypts one slice of a reply, filled up with spaces to whole blocks: 20 bytes become 32, while
// 16 stay 16. The slice must lie within plain.
std::vector<uint8_t> Emulator::EncryptReplyData(
    const Channel& channel, const std::vector<uint8_t>& plain, size_t from, size_t length) const
{
    std::vector<uint8_t> part(plain.begin() + long(from), plain.begin() + long(from + length));
    part.resize((part.size() + 15) / 16 * 16, 0x20);
    Cbc(channel.key, part.data(), part.size(), true);
    return part;
}

void Emulator::SendReply(uint32_t channelId, const Channel* channel, const Reply& reply)
{
    // Only notes the restart; Read carries it out after the output has been read. A negative value
    // means no restart.
    if (reply.restartMs >= 0)
        restartAfterDrainMs_ = reply.restartMs;
    const std::vector<uint8_t>& plain = reply.data;
    // Without data or a session nothing is encrypted, but data is still padded with spaces. The
    // status word is never encrypted in either path.
    if (plain.empty() || !channel || !channel->secured) {
        std::vector<uint8_t> payload = plain;
        payload.resize((payload.size() + 15) / 16 * 16, 0x20);
        payload.push_back(uint8_t(reply.status >> 8));
        payload.push_back(uint8_t(reply.status));
        SendPayload(channelId, kMsg, payload);
        return;
    }
    // Each part is a complete message with its own encryption and status. Data filling two and a
    // half parts goes out as three messages with 0x6100, 0x6100 and the reply's own status.
    for (size_t from = 0; from < plain.size(); from += kMaxReplyPart) {
        const size_t length = std::min<size_t>(kMaxReplyPart, plain.size() - from);
        const bool last = from + length == plain.size();
        std::vector<uint8_t> payload = EncryptReplyData(*channel, plain, from, length);
        const uint16_t status = last ? reply.status : kMorePart;
        payload.push_back(uint8_t(status >> 8));
        payload.push_back(uint8_t(status));
        SendPayload(channelId, kMsg, payload);
    }
}

// Cuts one message into reports and applies the faults due for it. A payload of 130 bytes goes out
// as 57 in the first report, 59 in sequence 0 and 14 in sequence 1.
void Emulator::SendPayload(uint32_t channelId, uint8_t command, const std::vector<uint8_t>& original)
{
    // The faults of one reply are taken out of faults_ as it goes out.
    Faults now;
    // Counts messages, not commands: INIT answers, busy replies and each part of a long reply
    // count. With afterReplies 2, the third message gets the faults.
    if (faults_.afterReplies > 0)
        --faults_.afterReplies;
    else
        now = TakeReplyFaults();
    now.delayMs += replyLatencyMs_;
    // The length in the header follows the replacement, so the message stays consistent in itself.
    const std::vector<uint8_t>& payload = now.rawPayload ? *now.rawPayload : original;
    if (now.silentReplies > 0)
        return;
    for (int i = 0; i < now.errorReports; ++i) {
        std::vector<uint8_t> report(kReport);
        PutLe32(report.data(), channelId);
        report[4] = kError;
        report[6] = 1;
        report[7] = now.errorCode;
        Queue(std::move(report), now.delayMs);
    }
    // Without errorInstead, the error reports merely precede the normal reply.
    if (now.errorReports > 0 && now.errorInstead)
        return;

    auto queue = [&](std::vector<uint8_t> report) {
        // Each real report is preceded by copies on another channel id, which a host has to skip
        // without losing its place.
        for (int i = 0; i < now.foreignReports; ++i) {
            std::vector<uint8_t> other(report);
            PutLe32(other.data(), channelId ^ 0x5A5A5A5A);
            Queue(std::move(other), now.delayMs);
        }
        Queue(std::move(report), now.delayMs);
    };
    std::vector<uint8_t> report(kReport);
    PutLe32(report.data(), channelId);
    report[4] = now.commandByte ? now.commandByte : command;
    report[5] = uint8_t(payload.size() >> 8);
    report[6] = uint8_t(payload.size());
    size_t sent = std::min<size_t>(payload.size(), 57);
    std::copy(payload.begin(), payload.begin() + long(sent), report.begin() + 7);
    // sent still counts the bytes cut off here, so the following reports do not make up for them.
    if (now.shortFirstReport > 0)
        report.resize(size_t(now.shortFirstReport));
    queue(report);
    for (uint8_t sequence = 0; sent < payload.size(); ++sequence) {
        // The numbers run 0, 2, 3 while the payload itself stays complete. It shows only if there
        // is a second continuation, which takes more than 116 payload bytes.
        if (now.skipSequence && sequence == 1)
            ++sequence;
        std::vector<uint8_t> next(kReport);
        PutLe32(next.data(), channelId);
        next[4] = sequence;
        const size_t part = std::min<size_t>(payload.size() - sent, 59);
        std::copy(payload.begin() + long(sent), payload.begin() + long(sent + part), next.begin() + 5);
        sent += part;
        queue(next);
    }
}

// Swapping with a fresh Faults both takes a fault and resets it, so each acts on one message.
// errorCode is copied and stays set. A silent reply uses up only its own count and leaves the
// other faults for a later message.
Faults Emulator::TakeReplyFaults()
{
    Faults now;
    if (faults_.silentReplies > 0) {
        --faults_.silentReplies;
        now.silentReplies = 1;
        return now;
    }
    std::swap(now.rawPayload, faults_.rawPayload);
    std::swap(now.errorReports, faults_.errorReports);
    std::swap(now.errorInstead, faults_.errorInstead);
    now.errorCode = faults_.errorCode;
    std::swap(now.delayMs, faults_.delayMs);
    std::swap(now.commandByte, faults_.commandByte);
    std::swap(now.shortFirstReport, faults_.shortFirstReport);
    std::swap(now.foreignReports, faults_.foreignReports);
    std::swap(now.skipSequence, faults_.skipSequence);
    return now;
}

// Goes straight to Queue, so faults and reply latency do not apply and afterReplies is not counted
// down.
void Emulator::SendError(uint32_t channelId, uint8_t code)
{
    std::vector<uint8_t> report(kReport);
    PutLe32(report.data(), channelId);
    report[4] = kError;
    report[6] = 1;
    report[7] = code;
    Queue(std::move(report), 0);
}

// The delay counts from now, not from the report ahead of it. Expects lock_ to be held and wakes a
// waiting Read.
void Emulator::Queue(std::vector<uint8_t> report, int delayMs)
{
    out_.push_back(
        { std::move(report), std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs) });
    changed_.notify_all();
}

void Emulator::SetReplyLatency(int ms)
{
    std::lock_guard lock(lock_);
    replyLatencyMs_ = std::max(ms, 0);
}

// Zero or less removes the hold. Requests already waiting keep the time they were given.
void Emulator::SetCommandHold(uint8_t command, int ms)
{
    std::lock_guard lock(lock_);
    if (ms > 0)
        commandHoldMs_[command] = ms;
    else
        commandHoldMs_.erase(command);
}

// Ends the hold of matching requests whose time has not yet come and returns how many there were.
// Nothing is sent; the host gets the answer with its next poll.
size_t Emulator::ReleaseHeld(uint8_t command)
{
    std::lock_guard lock(lock_);
    size_t released = 0;
    const auto now = std::chrono::steady_clock::now();
    for (auto& p : pending_) {
        if (p.command != command || p.resolved || !p.answerAt || *p.answerAt <= now)
            continue;
        p.answerAt = now;
        ++released;
    }
    changed_.notify_all();
    return released;
}

void Emulator::SetHandler(uint8_t command, Handler handler)
{
    std::lock_guard lock(lock_);
    handlers_[command] = std::move(handler);
}

// Binary items, bulk images and restarts.

Reply Emulator::ExtraData(Channel& channel, const Request& request)
{
    // Taken out before parsing, so a malformed block also ends the wait and the host cannot just
    // send the items again.
    ExtraDataHandler handler = std::exchange(channel.awaitingItems, nullptr);
    Items items;
    std::string problem;
    if (!ParseItemBlock(request.data, items, problem)) {
        Violation("binary items: " + problem);
        return { 0x6A80, {}, false };
    }
    return handler(items);
}

// Drops sessions, partial messages, waiting requests and unread output, as a power loss would;
// recorded requests, counts and violations stay. Expects lock_ to be held, and the listener is
// called under it.
void Emulator::GoAway(std::chrono::steady_clock::time_point backAt)
{
    backAt_ = backAt;
    restartAfterDrainMs_ = -1;
    plugged_ = false;
    // Lets HandleChannelMessage answer writes to channels from before the restart without
    // recording a violation.
    restarted_ = true;
    channels_.clear();
    assemblies_.clear();
    pending_.clear();
    out_.clear();
    if (plugListener_)
        plugListener_(false);
    changed_.notify_all();
}

// No timer brings the device back: Write, Read and WaitForPlugged call this to notice that the
// time has come.
void Emulator::ComeBackIfDue()
{
    if (plugged_ || std::chrono::steady_clock::now() < backAt_)
        return;
    plugged_ = true;
    if (plugListener_)
        plugListener_(true);
    changed_.notify_all();
}

void Emulator::Unplug()
{
    std::lock_guard lock(lock_);
    // A time that is never reached keeps the device away until Replug.
    if (plugged_)
        GoAway(std::chrono::steady_clock::time_point::max());
}

void Emulator::Replug()
{
    std::lock_guard lock(lock_);
    if (plugged_)
        return;
    // Makes the return due at once, which also cuts short a timed restart.
    backAt_ = std::chrono::steady_clock::now();
    ComeBackIfDue();
}

// An empty check turns checking off for the command.
void Emulator::SetChunkCheck(uint8_t command, ChunkCheck check)
{
    std::lock_guard lock(lock_);
    chunkChecks_[command] = std::move(check);
}

void Emulator::SetPlugListener(std::function<void(bool plugged)> listener)
{
    std::lock_guard lock(lock_);
    plugListener_ = std::move(listener);
}

// Reports the state last noticed and does not itself bring back a device whose restart time has
// passed.
bool Emulator::Plugged() const
{
    std::lock_guard lock(lock_);
    return plugged_;
}

bool Emulator::WaitForPlugged(bool plugged, int timeoutMs)
{
    std::unique_lock lock(lock_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ComeBackIfDue();
        if (plugged_ == plugged)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        // While the device is away, this must wake at backAt_, because nothing notifies when that
        // moment comes. At the top of the loop ComeBackIfDue then plugs it in.
        changed_.wait_until(lock, plugged_ ? deadline : std::min(deadline, backAt_));
    }
}

// Replaces the whole set, including counts not yet used up.
void Emulator::SetFaults(const Faults& faults)
{
    std::lock_guard lock(lock_);
    faults_ = faults;
}

// Takes effect with the next handshake; running sessions keep their key.
void Emulator::SetPrivateKey(const std::array<uint8_t, 32>& key)
{
    std::lock_guard lock(lock_);
    privateKey_ = key;
}

// Handshake compares the check text with exactly 16 decrypted bytes, so a text of another length
// never matches.
void Emulator::SetTexts(const std::string& check, const std::string& confirmation)
{
    std::lock_guard lock(lock_);
    checkText_ = check;
    confirmationText_ = confirmation;
}

void Emulator::SetStrict(bool strict)
{
    std::lock_guard lock(lock_);
    strict_ = strict;
}

std::vector<std::string> Emulator::Violations() const
{
    std::lock_guard lock(lock_);
    return violations_;
}

void Emulator::ExpectReplyMarker(uint8_t command, bool marker)
{
    std::lock_guard lock(lock_);
    markerExpected_[command] = marker;
}

// Counts only requests waiting for the user; Unanswered also includes held ones and those resolved
// but not yet collected by a poll.
size_t Emulator::Pending() const
{
    std::lock_guard lock(lock_);
    return size_t(
        std::count_if(pending_.begin(), pending_.end(), [](const auto& p) { return p.WaitsForUser(); }));
}

size_t Emulator::Unanswered() const
{
    std::lock_guard lock(lock_);
    return pending_.size();
}

// True as soon as at least count requests wait for the user, false if the time runs out first.
bool Emulator::WaitForPending(size_t count, int timeoutMs) const
{
    std::unique_lock lock(lock_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return size_t(std::count_if(pending_.begin(), pending_.end(), [](const auto& p) {
            return p.WaitsForUser();
        })) >= count;
    });
}

// Resolves the oldest request waiting for the user and does nothing if there is none. The host
// learns of it with its next poll.
void Emulator::Confirm()
{
    std::lock_guard lock(lock_);
    for (auto& p : pending_)
        if (p.WaitsForUser()) {
            p.resolved = p.Confirmed();
            p.confirmed = true;
            return;
        }
}

// Like Confirm, but answers with the status alone and does not run the handler's confirm action.
void Emulator::Refuse(uint16_t status)
{
    std::lock_guard lock(lock_);
    for (auto& p : pending_)
        if (p.WaitsForUser()) {
            p.resolved = Reply{ status, {}, false };
            return;
        }
}

// Also applies to requests already waiting, except held ones, whose time alone decides.
void Emulator::AutoResolveAfterPolls(int polls, uint16_t refuseStatus)
{
    std::lock_guard lock(lock_);
    autoResolveAfter_ = polls;
    autoRefuseStatus_ = refuseStatus;
    for (auto& p : pending_)
        if (!p.answerAt)
            p.autoAfter = polls;
}

int Emulator::PollsSeen() const
{
    std::lock_guard lock(lock_);
    return pollsSeen_;
}

std::vector<Request> Emulator::Requests() const
{
    std::lock_guard lock(lock_);
    return requests_;
}

// Needs recording to be on while the requests arrive; RequestCount works without it.
std::vector<Request> Emulator::Requests(uint8_t command) const
{
    std::lock_guard lock(lock_);
    std::vector<Request> out;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(out),
        [&](const Request& r) { return r.command == command; });
    return out;
}

size_t Emulator::RequestCount(uint8_t command) const
{
    std::lock_guard lock(lock_);
    return requestCounts_[command];
}

void Emulator::ClearRequestCounts()
{
    std::lock_guard lock(lock_);
    requestCounts_.fill(0);
}

// Takes the lock through Requests and so does not lock itself. Trailing spaces are removed as
// block padding, so a text that really ends in spaces loses them too.
std::string Emulator::LastRequestText(uint8_t command) const
{
    const std::vector<Request> requests = Requests(command);
    if (requests.empty())
        return {};
    std::string text(requests.back().data.begin(), requests.back().data.end());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::vector<std::vector<uint8_t>> Emulator::Reports() const
{
    std::lock_guard lock(lock_);
    return reports_;
}

// Request counts and violations are kept.
void Emulator::ClearRecords()
{
    std::lock_guard lock(lock_);
    requests_.clear();
    reports_.clear();
}

size_t Emulator::OpenChannels() const
{
    std::lock_guard lock(lock_);
    return channels_.size();
}

void Emulator::SetRecording(bool on)
{
    std::lock_guard lock(lock_);
    recording_ = on;
}

// A restart waiting for the output to drain is not started by this, since only Read checks for it.
void Emulator::DiscardOutput()
{
    std::lock_guard lock(lock_);
    out_.clear();
}

// Queued exactly as given, whatever its length, with no delay or faults.
void Emulator::Inject(std::vector<uint8_t> report)
{
    std::lock_guard lock(lock_);
    Queue(std::move(report), 0);
}

// Sends a reply outside any request and leaves pending_ alone. On an unknown channel it goes out
// unencrypted.
void Emulator::SendReplyNow(uint32_t channelId, const Reply& reply)
{
    std::lock_guard lock(lock_);
    auto it = channels_.find(channelId);
    SendReply(channelId, it == channels_.end() ? nullptr : &it->second, reply);
}

} // namespace emu
