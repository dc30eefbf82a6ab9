// Firmware images streamed into an emulated device: a good image makes the device restart into
// the new version (it goes away and comes back), a damaged one is refused, and so is the start.

#include "ImageFixture.h"

#include "emulator/WalletKeys.h"

#include <tamberlib/StatusWords.h>

#include <cstring>

namespace {

using emu::ImageCommands;
using tamber::DeviceModuleHW;

class FirmwareTest : public ktest::ImageDeviceTest {
protected:
    void SetUp() override
    {
        ImageDeviceTest::SetUp();
        emulator->AutoResolveAfterPolls(1);
        // The device leaves the bus while it restarts.
        emulator->SetPlugListener([weak = std::weak_ptr<emu::Emulator>(emulator), p = path](bool plugged) {
            if (!plugged)
                fakehid::RemoveDevice(p);
            else if (auto e = weak.lock())
                fakehid::AddDevice(p, std::shared_ptr<fakehid::Peer>(e));
        });
    }
    void TearDown() override
    {
        emulator->SetPlugListener(nullptr);
        ImageDeviceTest::TearDown();
    }
    uint16_t Update(DeviceModuleHW& d, const std::vector<uint8_t>& image)
    {
        return d.UpdateFirmware(image.data(), uint32_t(image.size()));
    }
    // The image requests after the start message, as the device assembled them.
    size_t ImageRequests() const { return emulator->Requests(ImageCommands::kUpdateFirmware).size(); }
};

TEST_F(FirmwareTest, GoodImageRestartsIntoTheNewVersion)
{
    images.State()->restartMs = 300;
    // A device with its global PIN entered.
    const std::vector<uint8_t> pin{ '1', '2', '3', '4' };
    commands.Store().SetGlobalPin(pin);
    ASSERT_TRUE(commands.Store().EnterPin(emu::PasswordDigest(pin)));
    ASSERT_FALSE(commands.Store().Locked());
    DeviceModuleHW& d = Build();
    ASSERT_EQ(d.FirmwareVersion().major, 1);
    // Three blocks: 7424 + 7424 + the rest.
    const std::vector<uint8_t> image = emu::FirmwareImage(2, 5, 777, 15000);
    ASSERT_EQ(Update(d, image), EC_NO_ERROR);

    const auto requests = emulator->Requests(ImageCommands::kUpdateFirmware);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].data, ktest::Padded({ 0x00 }));
    EXPECT_FALSE(requests[0].ReplyMarker());
    EXPECT_EQ(ktest::ShapeOf(requests[1]).remaining, (std::vector<uint8_t>{ 2, 1, 0 }));
    EXPECT_EQ(images.State()->installedImage, image);

    ASSERT_TRUE(emulator->WaitForPlugged(false, 2000));
    EXPECT_EQ(fakehid::OpenHandles(path), 0) << "the path went away with the device";
    uint16_t count = 4;
    uint32_t types[4];
    EXPECT_NE(d.WalletTypes(types, &count), EC_NO_ERROR) << "the old channel is gone";
    device.reset();

    ASSERT_TRUE(emulator->WaitForPlugged(true, 3000));
    DeviceModuleHW& again = Build();
    ASSERT_TRUE(again.Ready());
    const firmwareVersionS version = again.FirmwareVersion();
    EXPECT_EQ(version.major, 2);
    EXPECT_EQ(version.minor, 5);
    EXPECT_EQ(version.revision, 777);
    EXPECT_TRUE(commands.Store().Locked()) << "the restart forgot the entered PIN";
}

TEST_F(FirmwareTest, DamagedImagesAreRefused)
{
    struct Case {
        const char* name;
        size_t code;
        std::function<void(std::vector<uint8_t>&)> damage;
        uint16_t status;
        size_t imageRequests; // 0 when the device refused the first block
    };
    const auto put32 = [](std::vector<uint8_t>& image, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            image[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    const Case cases[] = {
        { "checksum byte changed", 15000, [](auto& image) { image.back() ^= 0x40; },
            ImageCommands::kBadChecksum, 1 },
        { "code byte changed", 100, [](auto& image) { image[40] ^= 0x01; }, ImageCommands::kBadChecksum, 1 },
        { "length shorter than its blocks", 15000, [&](auto& image) { put32(image, 8, 7000); },
            ImageCommands::kDamaged, 0 },
        { "length a block too long", 15000,
            [&](auto& image) { put32(image, 8, uint32_t(image.size() + 7424)); }, ImageCommands::kDamaged,
            0 },
        { "length one less, one block", 100,
            [&](auto& image) { put32(image, 8, uint32_t(image.size() - 1)); }, ImageCommands::kDamaged, 1 },
        { "no checksum block", 100,
            [&](auto& image) {
                image.resize(image.size() - 12);
                put32(image, 8, uint32_t(image.size()));
            },
            ImageCommands::kDamaged, 1 },
        { "first block not the length", 100, [&](auto& image) { put32(image, 0, 5); },
            ImageCommands::kDamaged, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceModuleHW& d = Build();
        std::vector<uint8_t> image = emu::FirmwareImage(3, 0, 1, c.code);
        c.damage(image);
        emulator->ClearRecords();
        EXPECT_EQ(Update(d, image), c.status);
        EXPECT_EQ(ImageRequests(), 1 + c.imageRequests);
        if (c.imageRequests == 0) {
            // Refused at the first block: nothing more was sent.
            size_t reports = 0;
            for (const auto& report : emulator->Reports())
                reports += report.size() == 65 ? 1 : 0;
            EXPECT_LT(reports, 7424u / 59 + 10);
        }
        EXPECT_TRUE(images.State()->installedImage.empty());
        EXPECT_TRUE(emulator->Plugged());
        EXPECT_EQ(commands.State()->major, 1);
        // The channel is still in step with the device.
        uint16_t count = 4;
        uint32_t types[4];
        EXPECT_EQ(d.WalletTypes(types, &count), EC_NO_ERROR);
        device.reset();
    }
}

TEST_F(FirmwareTest, RefusedStartSendsNoBlock)
{
    DeviceModuleHW& d = Build();
    const std::vector<uint8_t> image = emu::FirmwareImage(2, 0, 0, 9000);
    emulator->AutoResolveAfterPolls(1, 0x6982);
    EXPECT_EQ(Update(d, image), 0x6982);
    EXPECT_EQ(ImageRequests(), 1u);
    EXPECT_TRUE(images.State()->installedImage.empty());

    // The device waits for no image afterwards: the next start is a start again.
    emulator->AutoResolveAfterPolls(1);
    EXPECT_EQ(Update(d, image), EC_NO_ERROR);
    EXPECT_EQ(images.State()->installedImage, image);
}

TEST_F(FirmwareTest, ArgumentsAndChannel)
{
    DeviceModuleHW& d = Build();
    emulator->ClearRecords();
    const uint8_t byte = 0;
    EXPECT_EQ(d.UpdateFirmware(nullptr, 10), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(d.UpdateFirmware(&byte, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(emulator->Requests().empty());

    emu::Faults faults;
    faults.failWrites = 1;
    emulator->SetFaults(faults);
    const std::vector<uint8_t> image = emu::FirmwareImage(2, 0, 0, 10);
    EXPECT_EQ(Update(d, image), EC_WRITE_ERROR);
    EXPECT_TRUE(emulator->Requests(ImageCommands::kUpdateFirmware).empty());
    device.reset();

    // A device whose channel could not be secured.
    emu::Faults handshake;
    handshake.wrongConfirmation = true;
    emulator->SetFaults(handshake);
    DeviceModuleHW& closed = Build();
    ASSERT_FALSE(closed.Ready());
    EXPECT_EQ(closed.UpdateFirmware(nullptr, 0), EC_COMMAND_NOT_ACCEPTED);
    EXPECT_EQ(closed.Restore(0, &byte, 1), EC_COMMAND_NOT_ACCEPTED);
}

} // namespace
