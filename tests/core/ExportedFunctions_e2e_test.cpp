// The frame of the exported functions: not initialised, unknown devices, counts that grow and
// retry, and the device functions reaching an emulated device.

#include "CoreFixture.h"

namespace {

using ::testing::ElementsAre;

class ExportedFunctionsTest : public ktest::CoreTest { };

// The version record a device function answers when it reaches no device.
void ExpectPresetVersion(const firmwareVersionS& version, bool viewOnly)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&version);
    const std::vector<uint8_t> expected{ 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, uint8_t(viewOnly), 0 };
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof version), expected);
}

TEST_F(ExportedFunctionsTest, BeforeInitEveryFunctionAnswersNotReadyOrItsDefault)
{
    Plug("hid:one");
    uint8_t ids[4];
    uint8_t count = 4;
    EXPECT_EQ(tl_Devices(ids, &count), EC_CONDITIONS_NOT_SATISFIED);
    uint32_t types[8];
    uint16_t typeCount = 8;
    EXPECT_EQ(tl_WalletTypes(1, types, &typeCount), EC_CONDITIONS_NOT_SATISFIED);
    int32_t channel = 0;
    EXPECT_EQ(tl_GenerateChannel(1, &channel), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_CurrentChannel(1), -1);
    ExpectPresetVersion(tl_FirmwareVersion(1), false);
    EXPECT_EQ(tl_AvailableSpace(1).complete, 0u);
    tl_TerminateCurrentAction(1);
    tl_Finish();
}

TEST_F(ExportedFunctionsTest, DevicesCountsGrowAndRetry)
{
    ASSERT_EQ(Init(), 0);
    uint8_t count = 0;
    EXPECT_EQ(tl_Devices(nullptr, &count), EC_NO_ERROR); // no devices: any ids pointer
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tl_Devices(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);

    Plug("hid:a");
    Plug("hid:b");
    ASSERT_EQ(Init(), 0); // a second start rebuilds the table
    count = 0;
    EXPECT_EQ(tl_Devices(nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(tl_Devices(nullptr, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(count, 2);
    uint8_t ids[2] = {};
    EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    EXPECT_THAT(ids, ElementsAre(1, 2));
}

TEST_F(ExportedFunctionsTest, UnknownDevices)
{
    ASSERT_EQ(Init(), 0);
    ExpectPresetVersion(tl_FirmwareVersion(7), true);
    EXPECT_EQ(tl_AvailableSpace(7).free, 0u);
    uint16_t count = 4;
    uint32_t types[4];
    EXPECT_EQ(tl_WalletTypes(7, types, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SelectChannel(7, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_CurrentChannel(7), -1);
    tl_TerminateCurrentAction(7);
}

TEST_F(ExportedFunctionsTest, DeviceFunctionsReachTheDevice)
{
    auto& device = Plug("hid:one");
    ASSERT_EQ(Init(), 0);

    const firmwareVersionS version = tl_FirmwareVersion(1);
    EXPECT_EQ(version.major, 3);
    EXPECT_EQ(version.minor, 2);
    EXPECT_EQ(version.year, 2024);
    EXPECT_FALSE(version.viewOnly);
    const availableSpaceS space = tl_AvailableSpace(1);
    EXPECT_EQ(space.free, 1200000u);
    EXPECT_EQ(space.complete, 4000000u);

    // Wallet types: ask with no room, grow, ask again.
    uint16_t count = 0;
    EXPECT_EQ(tl_WalletTypes(1, nullptr, &count), EC_WRONG_LENGTH);
    ASSERT_EQ(count, 4);
    std::vector<uint32_t> types(count);
    EXPECT_EQ(tl_WalletTypes(1, types.data(), &count), EC_NO_ERROR);
    EXPECT_EQ(types[0], 0u); // "BitCoin1"

    uint8_t addressTypes[8];
    count = 8;
    EXPECT_EQ(tl_WalletAddressTypes(1, 0, addressTypes, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 3);
    count = 8;
    EXPECT_EQ(tl_SavedWalletTypes(1, types.data(), &count), EC_NO_ERROR);
    EXPECT_EQ(count, 1);

    // Exchange signature types: three on the device, room for one.
    device.commands.State()->exchangeSignatures = { "CHANGE01", "CHGNOW01", "CHANGE01" };
    int32_t signatures[3] = { -7, -7, -7 };
    count = 1;
    EXPECT_EQ(tl_ExchangeSignatureTypes(1, signatures, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(signatures[0], -7);
    EXPECT_EQ(tl_ExchangeSignatureTypes(1, nullptr, &count), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeSignatureTypes(1, signatures, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeSignatureTypes(1, signatures, &count), EC_NO_ERROR);
    EXPECT_NE(signatures[2], -7);

    // A second channel, selected and ended.
    int32_t channel = -1;
    EXPECT_EQ(tl_GenerateChannel(1, nullptr), EC_WRONG_PARAMETER_VALUE);
    ASSERT_EQ(tl_GenerateChannel(1, &channel), EC_NO_ERROR);
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(device.emulator->OpenChannels(), 2u);
    EXPECT_EQ(tl_SelectChannel(1, channel), EC_NO_ERROR);
    EXPECT_EQ(tl_CurrentChannel(1), channel);
    EXPECT_EQ(tl_SelectChannel(1, 9), 0x6881);
    EXPECT_EQ(tl_TerminateChannel(1, channel), EC_NO_ERROR);
    EXPECT_EQ(tl_CurrentChannel(1), 0);
    EXPECT_EQ(device.emulator->OpenChannels(), 1u);

    tl_Finish();
    EXPECT_EQ(device.emulator->OpenChannels(), 0u);
    // Initialised still: the functions reach the device, whose channels are closed.
    EXPECT_EQ(tl_CurrentChannel(1), 0);
}

TEST_F(ExportedFunctionsTest, InitWithoutACallbackStillInitialises)
{
    EXPECT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    uint8_t count = 0;
    EXPECT_EQ(tl_Devices(nullptr, &count), EC_NO_ERROR);
}

TEST_F(ExportedFunctionsTest, ACallbackRegisteredTwiceHearsEveryEventTwice)
{
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(Init(), 0);
    Plug("hid:late");
    ASSERT_TRUE(notifier->Deliver(tamber::DCC_Added, "hid:late"));
    EXPECT_THAT(DeviceEvents(), ElementsAre(ktest::Event{ 0, 1, {} }, ktest::Event{ 0, 1, {} }));
}

} // namespace
