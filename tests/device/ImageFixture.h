#pragma once
// A hardware device object on an emulated device that also signs, takes firmware images, and
// keeps backups on the host and on its card. Every test ends by checking the forms the library sent.

#include "DeviceModuleFixture.h"
#include "emulator/ImageCommands.h"
#include "emulator/SigningCommands.h"

#include <string>

namespace ktest {

class ImageDeviceTest : public DeviceModuleTest {
protected:
    void TearDown() override
    {
        device.reset();
        EXPECT_THAT(signing.Violations(), ::testing::IsEmpty());
        EXPECT_THAT(images.Violations(), ::testing::IsEmpty());
        DeviceModuleTest::TearDown();
    }

    // A device object whose protocol version was read (1.0 gives 100, 1.1 gives 101).
    tamber::DeviceModuleHW& BuildWithProtocol(const char* protoVer, uint8_t option = 1)
    {
        commands.State()->protoVer = protoVer;
        tamber::DeviceModuleHW& d = Build(option);
        EXPECT_TRUE(d.Ready());
        d.FirmwareVersion();
        return d;
    }

    emu::SigningCommands signing{ *emulator, commands.SharedStore() };
    emu::ImageCommands images{ *emulator, commands };
};

// The protocol generations a device speaks.
struct Protocol {
    const char* protoVer;
    uint32_t version;
};
inline const Protocol kProtocols[] = { { "1.0", 100 }, { "1.1", 101 } };

} // namespace ktest
