#include "device/CommandSender.h"

#include "codec/Wipe.h"
#include "device/ChannelCrypto.h"
#include "device/SecureRandom.h"

#include <tamberlib/StatusWords.h>

#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace tamber {

namespace {

constexpr uint32_t kBlockSize = DevChannel::kChunkSize;

const secp256k1_context* Secp256k1()
{
    static secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

std::string StringMember(std::string_view name, const std::string& value)
{
    std::string member;
    member.reserve(name.size() + value.size() + 5);
    member += '"';
    member += name;
    member += "\":\"";
    member += value;
    member += '"';
    return member;
}

} // namespace

CommandSender::CommandSender(const DeviceIdentity& identity)
    : identity_(identity)
{
}

bool CommandSender::Connect(
    DevChannel& channel, const std::string& path, uint8_t option, const HandlePair* shared)
{
    if (!channel.Open(path, shared)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!channel.Open(path, shared))
            return false;
    }
    channel.SetWaitForUser(option != 0);
    return OpenSecureChannel(channel);
}

bool CommandSender::OpenSecureChannel(DevChannel& channel)
{
    if (!channel.IsOpen())
        return false;
    std::lock_guard lock(channel.ExchangeLock());
    return Handshake(channel);
}

bool CommandSender::EndAbandonedRequests(DevChannel& channel)
{
    if (!channel.HasAbandonedRequest())
        return true;
    // Requests still asked for keep the session: the channel carries nothing else meanwhile.
    if (channel.HasPendingRequest() || !channel.IsOpen() || !Handshake(channel))
        return false;
    channel.ClearAbandoned();
    return true;
}

bool CommandSender::Handshake(DevChannel& channel)
{
    const secp256k1_context* ctx = Secp256k1();
    uint8_t secret[32];
    uint8_t shared[32];
    Sha256Digest key{};
    secp256k1_pubkey ephemeral;
    secp256k1_pubkey device;
    std::vector<uint8_t> handshake(1 + 33);
    handshake[0] = 0x01;
    size_t publicLength = 33;
    bool ok = SecureRandomBytes(secret, sizeof secret) && secp256k1_ec_seckey_verify(ctx, secret)
        && secp256k1_ec_pubkey_create(ctx, &ephemeral, secret)
        && secp256k1_ec_pubkey_serialize(
            ctx, handshake.data() + 1, &publicLength, &ephemeral, SECP256K1_EC_COMPRESSED)
        && secp256k1_ec_pubkey_parse(ctx, &device, identity_.publicKey.data(), identity_.publicKey.size())
        && secp256k1_ecdh(ctx, shared, &device, secret, nullptr, nullptr);
    WipeBytes(secret, sizeof secret);
    if (!ok) {
        WipeBytes(shared, sizeof shared);
        return false;
    }
    key = Sha256Of(shared, sizeof shared);
    WipeBytes(shared, sizeof shared);
    for (int round = 0; round < 2; ++round)
        key = Sha256Of(key.data(), key.size());
    channel.SetChannelKey(key.data());
    WipeBytes(key.data(), key.size());

    std::vector<uint8_t> check(identity_.checkText.begin(), identity_.checkText.end());
    channel.Encrypt(check);
    handshake.insert(handshake.end(), check.begin(), check.end());

    // Counted from the send to the end of the reply, so that a Close waits for the whole exchange.
    DevChannel::ActiveOp op(channel);
    channel.ClearCancel();
    if (!channel.Send(DevChannel::kOpenSecureChannel, handshake, true, -1))
        return false;
    CommandResult reply = channel.Receive(false, DevChannel::kReplyTimeoutMs);
    const bool confirmed = reply.status == EC_NO_ERROR
        && reply.data.size() == identity_.confirmationText.size()
        && std::equal(reply.data.begin(), reply.data.end(), identity_.confirmationText.begin());
    Wipe(reply.data);
    return confirmed;
}

CommandResult CommandSender::SendCommand(DevChannel* channel, uint8_t command, std::string json,
    const BinaryItems& extra, bool replyMarker, bool direct)
{
    WipeOnExit<std::string> wipeJson(json);
    if (!channel || !channel->IsOpen())
        return { EC_COMMAND_NOT_ACCEPTED, {} };
    std::lock_guard lock(channel->ExchangeLock());
    // One command at a time per channel: not while a request the device answered busy is pending.
    if (channel->HasPendingRequest())
        return { EC_PREVIOUS_COMMAND_NOT_COMPLETED, {} };
    // A request left on the device ends before the next command goes out.
    if (!EndAbandonedRequests(*channel))
        return { EC_COMMAND_NOT_ACCEPTED, {} };
    CommandResult result = Exchange(*channel, command, json, extra, replyMarker, direct);
    // ... and this command's own, once its wait was given up, before another sender has the channel.
    EndAbandonedRequests(*channel);
    return result;
}

CommandResult CommandSender::Exchange(DevChannel& channel, uint8_t command, const std::string& json,
    const BinaryItems& extra, bool replyMarker, bool direct)
{
    // Counted from the send to the end of the reply, so that a Close waits for the whole exchange.
    DevChannel::ActiveOp op(channel);
    std::vector<uint8_t> bytes(json.begin(), json.end());
    channel.ClearCancel();
    const bool sent = channel.Send(command, bytes, replyMarker, -1);
    Wipe(bytes);
    if (!sent)
        return { EC_WRITE_ERROR, {} };
    CommandResult result = direct ? channel.Receive(false, DevChannel::kReplyTimeoutMs)
                                  : channel.ReceiveWithPoll(DevChannel::kReplyTimeoutMs);

    if (protocolVersion_ >= kBinaryProtocol && !extra.empty() && result.status == EC_NO_ERROR) {
        std::vector<uint8_t> block = BuildBinaryBlobs(extra);
        Wipe(result.data);
        result = SendBlocks(channel, kExtraData, block.data(), block.size(), DevChannel::kReplyTimeoutMs,
            DevChannel::kReplyTimeoutMs);
        Wipe(block);
    }
    return result;
}

CommandResult CommandSender::SendBlocks(DevChannel& channel, uint8_t command, const uint8_t* data,
    size_t length, int32_t firstTimeoutMs, int32_t lastTimeoutMs)
{
    if (length == 0)
        return { EC_UNKNOWN, {} };
    CommandResult reply;
    std::vector<uint8_t> block;
    for (size_t offset = 0; offset < length;) {
        const size_t remaining = length - offset;
        const size_t size = std::min<size_t>(remaining, kBlockSize);
        const auto chunksRemaining = int32_t(std::min<size_t>((remaining - 1) / kBlockSize, 256));
        block.assign(data + offset, data + offset + size);
        DevChannel::ActiveOp op(channel);
        channel.ClearCancel();
        const bool sent = channel.Send(command, block, false, chunksRemaining);
        Wipe(block);
        if (!sent)
            return { EC_WRITE_ERROR, {} };
        const size_t after = remaining - size;
        const int32_t timeout = offset == 0 ? firstTimeoutMs
            : after <= kBlockSize           ? lastTimeoutMs
                                            : DevChannel::kReplyTimeoutMs;
        offset += size;
        Wipe(reply.data);
        reply = channel.ReceiveWithPoll(timeout);
        if (reply.status != EC_NO_ERROR)
            return reply;
    }
    return reply;
}

std::string CommandSender::PasswordField(
    std::string_view name, const uint8_t* password, uint16_t length) const
{
    std::string text = Base58Text(password, length);
    WipeOnExit<std::string> wipeText(text);
    if (protocolVersion_ >= kBinaryProtocol) {
        Sha256Digest digest = Sha256Of(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        std::string hashed = Base58Text(digest.data(), digest.size());
        WipeBytes(digest.data(), digest.size());
        std::string member = StringMember(std::string(name) + "Hash", hashed);
        Wipe(hashed);
        return member;
    }
    return StringMember(name, text);
}

std::string CommandSender::DataField(const uint8_t* data, size_t length) const
{
    if (protocolVersion_ >= kBinaryProtocol)
        return "\"dataBinaryID\":0";
    return StringMember("data", Base58Text(data, length));
}

} // namespace tamber
