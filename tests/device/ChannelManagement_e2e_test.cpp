#include "device/DeviceModuleHW.h"

#include "DeviceModuleFixture.h"

#include <tamberlib/StatusWords.h>

namespace {

using emu::DeviceCommands;
using tamber::DeviceModuleHW;
using ::testing::ElementsAre;

using ChannelManagementTest = ktest::DeviceModuleTest;

int32_t Generated(DeviceModuleHW& d)
{
    int32_t number = -1;
    EXPECT_EQ(d.GenerateChannel(&number), EC_NO_ERROR);
    return number;
}

TEST_F(ChannelManagementTest, NumbersAndSelection)
{
    DeviceModuleHW& d = Build();
    EXPECT_EQ(d.CurrentChannel(), 0);
    EXPECT_EQ(d.GenerateChannel(nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Generated(d), 1);
    EXPECT_EQ(Generated(d), 2);
    EXPECT_EQ(d.CurrentChannel(), 0) << "a new channel is not selected";
    EXPECT_EQ(d.SelectChannel(7), EC_UNKNOWN_CHANNEL);
    EXPECT_EQ(d.CurrentChannel(), 0);
    EXPECT_EQ(d.TerminateChannel(0), EC_UNKNOWN_CHANNEL);
    EXPECT_EQ(d.TerminateChannel(9), EC_UNKNOWN_CHANNEL);
    EXPECT_TRUE(d.Channel(0)->IsOpen());
    EXPECT_EQ(d.TerminateChannel(1), EC_NO_ERROR);
    EXPECT_EQ(d.TerminateChannel(1), EC_UNKNOWN_CHANNEL);
    EXPECT_EQ(Generated(d), 3) << "no number below the largest is reused";
    EXPECT_EQ(d.TerminateChannel(2), EC_NO_ERROR);
    EXPECT_EQ(d.TerminateChannel(3), EC_NO_ERROR);
    EXPECT_EQ(Generated(d), 1);
}

// Channels of one device share its HID handle, each with its own channel id and key; commands go
// out on the selected one.
TEST_F(ChannelManagementTest, CommandsOnTheSelectedChannel)
{
    DeviceModuleHW& d = Build();
    const int32_t one = Generated(d);
    const int32_t two = Generated(d);
    EXPECT_EQ(fakehid::OpenHandles(path), 1);
    EXPECT_EQ(emulator->OpenChannels(), 3u);
    const uint32_t ids[]
        = { d.Channel(0)->ChannelId(), d.Channel(one)->ChannelId(), d.Channel(two)->ChannelId() };
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);

    emulator->ClearRecords();
    ASSERT_EQ(d.SelectChannel(two), EC_NO_ERROR);
    EXPECT_EQ(d.CurrentChannel(), two);
    EXPECT_EQ(d.AvailableSpace().free, 1200000u);
    ASSERT_EQ(d.SelectChannel(one), EC_NO_ERROR);
    EXPECT_EQ(d.FirmwareVersion().major, 1);
    // Terminating the selected channel selects channel 0; the handle stays open for the others.
    EXPECT_EQ(d.TerminateChannel(one), EC_NO_ERROR);
    EXPECT_EQ(d.CurrentChannel(), 0);
    EXPECT_EQ(fakehid::OpenHandles(path), 1);
    EXPECT_EQ(d.AvailableSpace().complete, 4000000u);
    ASSERT_EQ(d.SelectChannel(two), EC_NO_ERROR);
    EXPECT_EQ(d.AvailableSpace().complete, 4000000u);

    std::vector<uint32_t> used;
    for (const auto& r : emulator->Requests())
        used.push_back(r.channelId);
    EXPECT_THAT(used, ElementsAre(ids[2], ids[1], ids[1], ids[0], ids[2]));
    EXPECT_EQ(emulator->OpenChannels(), 2u);
}

TEST_F(ChannelManagementTest, FailedHandshakeKeepsTheNumber)
{
    DeviceModuleHW& d = Build();
    emu::Faults faults;
    faults.wrongConfirmation = true;
    emulator->SetFaults(faults);
    int32_t number = -1;
    EXPECT_EQ(d.GenerateChannel(&number), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(number, -1);
    // The failed channel is registered: it can be selected, and commands on it are not accepted.
    ASSERT_EQ(d.SelectChannel(1), EC_NO_ERROR);
    uint16_t count = 4;
    uint8_t ids[4];
    EXPECT_EQ(d.PublicKeyProtocols(ids, &count), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(Generated(d), 2);
    EXPECT_EQ(d.TerminateChannel(1), EC_NO_ERROR);
    EXPECT_EQ(d.CurrentChannel(), 0);
    count = 4;
    EXPECT_EQ(d.PublicKeyProtocols(ids, &count), EC_NO_ERROR);
}

TEST_F(ChannelManagementTest, NewChannelsTakeChannelZerosWaitOption)
{
    DeviceModuleHW& d = Build(0);
    EXPECT_FALSE(d.Channel(Generated(d))->WaitForUser());
    d.SetWaitForUser(1);
    EXPECT_TRUE(d.Channel(Generated(d))->WaitForUser());
}

} // namespace
