// The core object against emulated devices: the device table at start, arrivals and removals with
// their callbacks, the maker filter, log lines, and what tl_Finish silences.

#include "CoreFixture.h"

#include "core/DeviceTable.h"

namespace {

using ktest::Event;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WalletTest : public ktest::CoreTest { };

TEST_F(WalletTest, DevicesAtStartGetIdsInOrderWithoutCallbacks)
{
    Plug("hid:a");
    Plug("hid:b");
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(DeviceIds(), ElementsAre(1, 2));
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_EQ(tamber::LibraryCore()->Device(1)->Path(), "hid:a");
    EXPECT_EQ(tamber::LibraryCore()->Device(2)->Path(), "hid:b");
}

TEST_F(WalletTest, OnlyTheMakersDevicesAreOpened)
{
    Plug("hid:keyboard", 3, L"Keys Inc");
    Plug("hid:wallet");
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(DeviceIds(), ElementsAre(1));
    Plug("hid:security-key", 3, L"Halvern Ltd");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:security-key"));
    EXPECT_THAT(DeviceIds(), ElementsAre(1));
    EXPECT_TRUE(devices["hid:keyboard"]->emulator->Reports().empty());
    EXPECT_TRUE(devices["hid:security-key"]->emulator->Reports().empty());
    EXPECT_THAT(DeviceEvents(), IsEmpty());
}

TEST_F(WalletTest, UnplugThenPlugReusesTheFreedId)
{
    Plug("hid:first");
    ASSERT_EQ(Init(), 0);
    ASSERT_THAT(DeviceIds(), ElementsAre(1));
    tamber::DeviceTable::DevicePtr held = tamber::LibraryCore()->Device(1);

    Unplug("hid:first");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Removed, "HID:FIRST"));
    Plug("hid:second");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:second"));
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ 1, 1, {} }, Event{ 0, 1, {} }));
    EXPECT_EQ(tamber::LibraryCore()->Device(1)->Path(), "hid:second");
    // The removed device lives on for the holder of a reference.
    EXPECT_EQ(held->Path(), "hid:first");
}

TEST_F(WalletTest, ArrivalsAndRemovalsThatChangeNothingCallNothingBack)
{
    Plug("hid:one");
    ASSERT_EQ(Init(), 0);
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "HID:One"));
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Removed, "hid:elsewhere"));
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:not-plugged"));
    EXPECT_THAT(DeviceIds(), ElementsAre(1));
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Changed, "hid:one"));
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ 2, -1, "hid:one" }));
}

TEST_F(WalletTest, ADeviceOfOldFirmwareSharesTheBusWithNoOther)
{
    Plug("hid:old", 2);
    ASSERT_EQ(Init(), 0);
    ASSERT_THAT(DeviceIds(), ElementsAre(1));
    Plug("hid:new");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:new"));
    EXPECT_THAT(DeviceIds(), ElementsAre(1));
    EXPECT_THAT(DeviceEvents(), IsEmpty());
}

TEST_F(WalletTest, ADeviceThatDoesNotTellItsVersionIsDropped)
{
    auto& silent = Plug("hid:silent");
    emu::ReplyKnob refuse;
    refuse.status = 0x6D00;
    refuse.times = -1;
    silent.commands.SetKnob(emu::DeviceCommands::kFirmwareVersion, refuse);
    ASSERT_EQ(Init(), 0);
    EXPECT_THAT(DeviceIds(), IsEmpty());
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:silent"));
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_EQ(fakehid::OpenHandles("hid:silent"), 0);
}

TEST_F(WalletTest, LogLinesUpToTheLevelReachTheProgram)
{
    ASSERT_EQ(Init(1, 3), 0);
    ClearEvents();
    tamber::LibraryCore()->Log(4, "verbose");
    tamber::LibraryCore()->Log(3, "kept");
    EXPECT_THAT(LogLines(), ElementsAre(Event{ 3, 3, "kept" }));
}

TEST_F(WalletTest, NothingIsCalledBackAfterFinish)
{
    Plug("hid:one");
    ASSERT_EQ(Init(1, 5), 0);
    tl_Finish();
    ClearEvents();
    // The notifier has stopped: the removal is never taken, and no line is logged.
    EXPECT_FALSE(notifier->Deliver(tamber::DCC_Removed, "hid:one", 300));
    tamber::LibraryCore()->Log(1, "after finish");
    EXPECT_THAT(DeviceEvents(), IsEmpty());
    EXPECT_THAT(LogLines(), IsEmpty());
    EXPECT_EQ(devices["hid:one"]->emulator->OpenChannels(), 0u);
    tl_Finish(); // a second call closes nothing new
}

TEST_F(WalletTest, FinishCancelsEveryRequestInFlightOnceInKeyOrder)
{
    ASSERT_EQ(Init(), 0);
    std::vector<uint64_t> cancelled;
    auto cancel = [&](uint64_t key) { cancelled.push_back(key); };
    tamber::LibraryCore()->RegisterRequest(cancel, 9);
    tamber::LibraryCore()->RegisterRequest(cancel, 4);
    tamber::LibraryCore()->RegisterRequest(cancel, 7);
    tamber::LibraryCore()->UnregisterRequest(7);
    tl_Finish();
    tl_Finish();
    EXPECT_THAT(cancelled, ElementsAre(4, 9));
}

TEST_F(WalletTest, CallsOnARemovedDeviceFinishOnIt)
{
    auto& device = Plug("hid:busy");
    ASSERT_EQ(Init(), 0);
    device.emulator->SetHandler(emu::DeviceCommands::kAvailableSpace, [](const emu::Request&) {
        return emu::Reply{ 0x9000, { '{', '}' }, true };
    });
    std::thread call([] {
        const availableSpaceS space = tl_AvailableSpace(1);
        EXPECT_EQ(space.free, 0u); // cancelled by the removal
    });
    ASSERT_TRUE(device.emulator->WaitForPending(1, 10000));
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Removed, "hid:busy"));
    call.join();
    EXPECT_THAT(DeviceEvents(), ElementsAre(Event{ 1, 1, {} }));
}

TEST(DeviceTableTest, IdsAreLowestFreeAndAFullTableRefuses)
{
    tamber::BasicDeviceTable<int> table;
    for (int i = 1; i <= 254; ++i)
        ASSERT_EQ(table.Insert(std::make_shared<int>(i)), i);
    EXPECT_EQ(table.LowestFreeId(), 0);
    EXPECT_EQ(table.Insert(std::make_shared<int>(255)), 0);
    EXPECT_EQ(table.Size(), 254u);
    auto removed = table.Remove(17);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, 17);
    EXPECT_EQ(table.Find(17), nullptr);
    EXPECT_EQ(table.Insert(std::make_shared<int>(300)), 17);
    EXPECT_EQ(table.Remove(0), nullptr);
    EXPECT_EQ(table.Clear().size(), 254u);
    EXPECT_EQ(table.LowestFreeId(), 1);
}

} // namespace
