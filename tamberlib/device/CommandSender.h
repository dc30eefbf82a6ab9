#pragma once
// Secures a device channel with the key handshake and sends a device's commands over it: one JSON
// text per command, binary items after it for newer devices, and bulk data in acknowledged blocks.

#include "device/BinaryBlobs.h"
#include "device/CommandResult.h"
#include "device/DevChannel.h"
#include "device/DeviceIdentity.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamber {

class CommandSender {
public:
    static constexpr uint8_t kExtraData = 0x41;
    // Protocol versions from this one on use hashed password fields and binary items.
    static constexpr uint32_t kBinaryProtocol = 101;

    explicit CommandSender(const DeviceIdentity& identity = BuiltInDeviceIdentity());

    // The device's protocol version, major x 100 + minor; 0 until it was read.
    void SetProtocolVersion(uint32_t version) { protocolVersion_ = version; }
    uint32_t ProtocolVersion() const { return protocolVersion_; }

    // Opens the channel (one retry after 100 ms), sets its wait-for-user option and runs the handshake.
    bool Connect(DevChannel& channel, const std::string& path, uint8_t option, const HandlePair* shared);
    bool OpenSecureChannel(DevChannel& channel);
    // The caller holds the channel's exchange lock. A request the host stopped waiting for stays on
    // the device, where the user's next answer would go to it; its result is sealed with the
    // session's key, and the device drops every request of a session that is established anew. So
    // a channel with such a request gets a new session (the handshake again: the same channel, its
    // number and id unchanged). True when the channel is usable: nothing was left, or the new session
    // stands.
    bool EndAbandonedRequests(DevChannel& channel);

    // Sends one command on channel (null when the selected channel does not exist). json is wiped
    // once it was sent, and so is the block built from extra.
    CommandResult SendCommand(DevChannel* channel, uint8_t command, std::string json,
        const BinaryItems& extra, bool replyMarker, bool direct);
    // The caller holds the channel's exchange lock.
    CommandResult SendBlocks(DevChannel& channel, uint8_t command, const uint8_t* data, size_t length,
        int32_t firstTimeoutMs, int32_t lastTimeoutMs);

    std::string PasswordField(std::string_view name, const uint8_t* password, uint16_t length) const;
    std::string DataField(const uint8_t* data, size_t length) const;

private:
    // The handshake on an open channel whose exchange lock the caller holds.
    bool Handshake(DevChannel& channel);
    // One command and its binary items, under the exchange lock the caller holds.
    CommandResult Exchange(DevChannel& channel, uint8_t command, const std::string& json,
        const BinaryItems& extra, bool replyMarker, bool direct);

    DeviceIdentity identity_;
    std::atomic<uint32_t> protocolVersion_{ 0 };
};

} // namespace tamber
