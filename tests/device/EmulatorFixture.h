#pragma once
// A device emulator behind the hidapi stand-in, and channels connected to it through the library.
// Every test ends by checking that the library sent only the forms the protocol allows.

#include "device/CommandSender.h"
#include "device/DevChannel.h"
#include "emulator/Emulator.h"
#include "fakehid/FakeHid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ktest {

class EmulatorTest : public ::testing::Test {
protected:
    void SetUp() override { fakehid::AddDevice(path, emulator); }
    void TearDown() override
    {
        channels.clear();
        fakehid::RemoveDevice(path);
        EXPECT_THAT(emulator->Violations(), ::testing::IsEmpty());
    }

    // A channel opened and secured with the handshake; option 1 waits for the user on busy replies.
    tamber::DevChannel& Connected(uint8_t option = 1)
    {
        auto& channel = NewChannel();
        EXPECT_TRUE(sender.Connect(channel, path, option, nullptr));
        return channel;
    }
    tamber::DevChannel& NewChannel()
    {
        channels.push_back(std::make_unique<tamber::DevChannel>(nullptr, nullptr));
        return *channels.back();
    }
    // Answers command with its own data and status.
    void Echo(uint8_t command, uint16_t status = 0x9000)
    {
        emulator->SetHandler(command, [status](const emu::Request& r) {
            return emu::Reply{ status, r.data };
        });
    }

    std::string path
        = "emulator:" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<emu::Emulator> emulator = std::make_shared<emu::Emulator>();
    tamber::CommandSender sender;
    std::vector<std::unique_ptr<tamber::DevChannel>> channels;
};

inline std::vector<uint8_t> Bytes(const std::string& s)
{
    return { s.begin(), s.end() };
}

// How a command was cut: each chunk's chunks-remaining value and length field.
struct ChunkShape {
    std::vector<uint8_t> remaining;
    std::vector<uint16_t> lengths;
    bool operator==(const ChunkShape&) const = default;
};

inline ChunkShape ShapeOf(const emu::Request& request)
{
    ChunkShape shape;
    for (const auto& chunk : request.chunks) {
        shape.remaining.push_back(chunk.chunksRemaining);
        shape.lengths.push_back(chunk.length);
    }
    return shape;
}

inline void PrintTo(const ChunkShape& shape, std::ostream* os)
{
    *os << ::testing::PrintToString(shape.remaining) << " / " << ::testing::PrintToString(shape.lengths);
}

// The data as the device decrypted it: the text and the spaces that padded it to 16 bytes.
inline std::vector<uint8_t> Padded(std::vector<uint8_t> v)
{
    v.resize((v.size() + 15) / 16 * 16, 0x20);
    return v;
}

} // namespace ktest
