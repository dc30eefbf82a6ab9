// The HID transport's report reader fed arbitrary device reports.
#include "FuzzHidPeer.h"

#include "device/DevTransportHID.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kfuzz::FuzzHidPeer peer(data, size);
    kfuzz::FuzzHidPeer::Current = &peer;
    {
        tamber::DevTransportHID transport(nullptr, nullptr);
        if (transport.Open("fuzz", nullptr)) {
            // A small capacity first (the byte count may exceed it), then the full one.
            std::vector<uint8_t> buffer(8192);
            for (uint32_t capacity : { 100u, 8192u, 8192u, 8192u })
                transport.Read(kfuzz::FuzzHidPeer::kChannel, buffer.data(), capacity, 0);
        }
    }
    kfuzz::FuzzHidPeer::Current = nullptr;
    return 0;
}
