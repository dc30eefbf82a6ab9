// A device object against the emulator over its Unix socket, as the program reaches the emulator
// from another process: the command set and a second channel on the same connection.

#include "device/DeviceModuleHW.h"

#include "emulator/DeviceCommands.h"
#include "emulator/EmulatorServer.h"
#include "fakehid/FakeHid.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(DeviceModuleSocket, CommandSetOverTheSocket)
{
    emu::Emulator emulator;
    emu::DeviceCommands commands(emulator);
    emu::EmulatorServer server(emulator, "/tmp/kettara-device-" + std::to_string(::getpid()) + ".sock");
    ASSERT_TRUE(server.Listening());
    const std::string path = "socket-device-object";
    fakehid::AddSocketDevice(path, server.SocketPath());
    {
        tamber::DeviceModuleHW device(nullptr, nullptr, nullptr, path, 1);
        ASSERT_TRUE(device.Ready());
        EXPECT_EQ(device.FirmwareVersion().revision, 300);
        EXPECT_EQ(device.ProtocolVersion(), 101u);
        int32_t channel = -1;
        ASSERT_EQ(device.GenerateChannel(&channel), EC_NO_ERROR);
        ASSERT_EQ(device.SelectChannel(channel), EC_NO_ERROR);
        uint32_t types[8];
        uint16_t count = 8;
        ASSERT_EQ(device.WalletTypes(types, &count), EC_NO_ERROR);
        EXPECT_THAT(std::vector<uint32_t>(types, types + count),
            ::testing::ElementsAre(WT_bitCoin, WT_ethereum, WT_ripple, WT_stellar));
        EXPECT_EQ(emulator.OpenChannels(), 2u);
    }
    fakehid::RemoveDevice(path);
    EXPECT_TRUE(commands.State()->clockDate.has_value());
    EXPECT_THAT(emulator.Violations(), ::testing::IsEmpty());
    EXPECT_THAT(commands.Violations(), ::testing::IsEmpty());
}

} // namespace
