#pragma once
// A device for the fuzz targets: it answers the channel set-up properly, then hands out the fuzz
// input as its reports. The input is cut into reports by a length byte before each one (0xFF marks
// a failed read); once it is used up, every read times out at once.
//
// The fuzz programs are built without the test tree, so this file is their hidapi: it defines the
// functions the transport calls, for the one device "fuzz" that FuzzHidPeer::Current serves.

#include <hidapi/hidapi.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace kfuzz {

class FuzzHidPeer {
public:
    static inline FuzzHidPeer* Current = nullptr;

    static constexpr uint32_t kChannel = 0x04030201;

    FuzzHidPeer(const uint8_t* data, size_t size)
    {
        size_t at = 0;
        while (at < size) {
            const uint8_t length = data[at++];
            if (length == 0xFF) {
                reports_.push_back({});
                failed_.push_back(true);
                continue;
            }
            const size_t n = std::min<size_t>(length, size - at);
            reports_.emplace_back(data + at, data + at + n);
            failed_.push_back(false);
            at += n;
        }
    }

    bool Write(const uint8_t* report, size_t length)
    {
        // The channel set-up: an INIT request on the broadcast channel gets its nonce echoed.
        if (length == 65 && report[5] == 0x86 && report[1] == 0xFF && report[2] == 0xFF) {
            std::vector<uint8_t> reply(64, 0);
            std::memset(reply.data(), 0xFF, 4);
            reply[4] = 0x86;
            reply[6] = 17;
            std::memcpy(reply.data() + 7, report + 8, 8);
            for (int i = 0; i < 4; ++i)
                reply[15 + i] = uint8_t(kChannel >> (8 * i));
            init_.push_back(reply);
        }
        return true;
    }

    int Read(uint8_t* buffer, size_t capacity)
    {
        if (!init_.empty()) {
            const size_t n = std::min(capacity, init_.front().size());
            std::memcpy(buffer, init_.front().data(), n);
            init_.pop_front();
            return int(n);
        }
        if (reports_.empty())
            return 0;
        std::vector<uint8_t> report = std::move(reports_.front());
        const bool failed = failed_.front();
        reports_.pop_front();
        failed_.pop_front();
        if (failed)
            return -1;
        const size_t n = std::min(capacity, report.size());
        if (n)
            std::memcpy(buffer, report.data(), n);
        return int(n);
    }

private:
    std::deque<std::vector<uint8_t>> init_;
    std::deque<std::vector<uint8_t>> reports_;
    std::deque<bool> failed_;
};

} // namespace kfuzz

struct hid_device_ {
    int unused = 0;
};

extern "C" {

hid_device* hid_open_path(const char* path)
{
    static hid_device_ device;
    return kfuzz::FuzzHidPeer::Current && std::string(path) == "fuzz" ? &device : nullptr;
}

void hid_close(hid_device*) { }

int hid_write(hid_device*, const unsigned char* data, size_t length)
{
    return kfuzz::FuzzHidPeer::Current->Write(data, length) ? int(length) : -1;
}

int hid_read_timeout(hid_device*, unsigned char* data, size_t length, int)
{
    return kfuzz::FuzzHidPeer::Current->Read(data, length);
}

} // extern "C"
