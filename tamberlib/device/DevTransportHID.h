#pragma once
// The HID transport: CTAPHID report framing over hidapi, 64-byte reports written with report id 0.

#include "device/DevTransport.h"
#include "device/DeviceLog.h"

#include <cstdint>
#include <string>

namespace tamber {

class DevTransportHID : public DevTransport {
public:
    // Command bytes of the report framing.
    static constexpr uint8_t kInit = 0x86;
    static constexpr uint8_t kMsg = 0x83;
    static constexpr uint8_t kError = 0xBF;
    static constexpr uint32_t kBroadcastChannel = 0xFFFFFFFF;
    // Message bytes of the initialisation report, of each continuation report, and the most that
    // one message can carry (the sequence number stays below 128).
    static constexpr uint32_t kInitPayload = 57;
    static constexpr uint32_t kContPayload = 59;
    static constexpr uint32_t kMaxMessage = kInitPayload + 128 * kContPayload;

    // lastError codes the transport sets itself (the device may send any code).
    static constexpr uint8_t kErrInvalidLength = 3;
    static constexpr uint8_t kErrInvalidSequence = 4;
    static constexpr uint8_t kErrMessageTimeout = 5;
    static constexpr uint8_t kErrOther = 127;

    DevTransportHID(LogFunction log, UsbNotifier* notifier);
    ~DevTransportHID() override;
    DevTransportHID(const DevTransportHID&) = delete;
    DevTransportHID& operator=(const DevTransportHID&) = delete;

    bool Open(const std::string& path, const HandlePair* shared) override;
    void Close() override;
    int32_t Write(
        uint32_t channelId, uint8_t command, uint32_t length, const uint8_t* data, bool prefix) override;
    int32_t Read(uint32_t channelId, uint8_t* buffer, uint32_t capacity, int32_t timeoutMs) override;
    const HandlePair* SharedHandle() const override { return &pair_; }

    uint8_t LastError() const { return lastError_; }
    bool IsOpen() const { return pair_.isOpen; }
    bool OwnsHandle() const { return ownsHandle_; }

private:
    [[maybe_unused]] LogFunction log_;
    [[maybe_unused]] UsbNotifier* notifier_;
    uint8_t lastError_ = 0;
    HandlePair pair_;
    bool ownsHandle_ = true;
};

} // namespace tamber
