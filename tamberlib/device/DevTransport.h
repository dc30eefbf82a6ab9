#pragma once
// One message at a time between the library and a device: the abstract transport of a channel.

#include <cstdint>
#include <string>

struct hid_device_;

namespace tamber {

// An open HID handle and whether it is open: what a further channel of the same device adopts.
struct HandlePair {
    hid_device_* handle = nullptr;
    bool isOpen = false;
};

class DevTransport {
public:
    virtual ~DevTransport() = default;
    virtual bool Open(const std::string& path, const HandlePair* shared) = 0;
    virtual void Close() = 0;
    // Returns the number of message bytes written (the prefix byte not counted), or -1.
    virtual int32_t Write(
        uint32_t channelId, uint8_t command, uint32_t length, const uint8_t* data, bool prefix)
        = 0;
    // Returns the number of bytes placed in buffer, or -1 with the error code left for the caller.
    virtual int32_t Read(uint32_t channelId, uint8_t* buffer, uint32_t capacity, int32_t timeoutMs) = 0;
    virtual const HandlePair* SharedHandle() const { return nullptr; }
};

} // namespace tamber
