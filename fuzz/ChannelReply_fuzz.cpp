// The device channel's reply parser fed arbitrary device reports: replies in parts, busy replies,
// error reports, broken framing; and the binary item blocks that replies carry.
#include "FuzzHidPeer.h"

#include "device/BinaryBlobs.h"
#include "device/DevChannel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kfuzz::FuzzHidPeer peer(data, size);
    kfuzz::FuzzHidPeer::Current = &peer;
    {
        tamber::DevChannel channel(nullptr, nullptr);
        tamber::DevChannel::Limits limits;
        limits.busyRetryMs = 0;
        limits.userWaitMs = 0;
        channel.SetLimits(limits);
        if (channel.Open("fuzz", nullptr)) {
            const uint8_t key[32] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
            channel.SetChannelKey(key);
            for (int round = 0; round < 4; ++round) {
                channel.SetWaitForUser(round % 2 == 0);
                const tamber::CommandResult reply = channel.Receive(round % 3 == 0, 0);
                tamber::ParseBinaryBlobs(reply.data);
            }
        }
    }
    kfuzz::FuzzHidPeer::Current = nullptr;
    return 0;
}
