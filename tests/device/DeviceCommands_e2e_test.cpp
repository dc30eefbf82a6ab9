// The emulated command set is strict: requests in any other form than the device's are reported,
// and refused where the device would refuse them.

#include "DeviceModuleFixture.h"

#include <tamberlib/StatusWords.h>

namespace {

using emu::DeviceCommands;

using DeviceCommandsTest = ktest::DeviceModuleTest;

TEST_F(DeviceCommandsTest, RequestsInAnotherFormAreReported)
{
    tamber::DeviceModuleHW& d = Build();
    ASSERT_TRUE(d.Ready());
    struct Case {
        uint8_t command;
        const char* json;
        uint16_t status;
    };
    const Case cases[] = {
        { DeviceCommands::kAddressTypes, R"({"type":"BitCoin1"})", EC_WRONG_DATA },
        { DeviceCommands::kAddressTypes, R"({ "type": "BitCoin" })", EC_WRONG_DATA },
        { DeviceCommands::kAddressTypes, R"({ "type": BitCoin1 })", EC_WRONG_DATA },
        { DeviceCommands::kSetDateTime, R"({"date":"2024-05-07","time":"09:05:03"})", EC_WRONG_DATA },
        { DeviceCommands::kSetDateTime, R"({"date":"2024-5-07", "time":"09:05:03"})", EC_WRONG_DATA },
        { DeviceCommands::kWalletTypes, "{}", EC_NO_ERROR },
        { DeviceCommands::kFirmwareVersion, "x", EC_NO_ERROR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const bool marker = c.command != DeviceCommands::kSetDateTime;
        EXPECT_EQ(d.SendCommand(c.command, c.json, {}, marker, false).status, c.status);
        EXPECT_EQ(commands.Violations().size(), 1u);
        commands.ClearViolations();
    }
    // The forms the library uses pass.
    EXPECT_EQ(
        d.SendCommand(DeviceCommands::kAddressTypes, R"({ "type": "BitCoin1" })", {}, true, false).status,
        EC_NO_ERROR);
    EXPECT_EQ(d.SendCommand(DeviceCommands::kSetDateTime, R"({"date":"2031-12-01", "time":"23:00:59"})", {},
                   false, true)
                  .status,
        EC_NO_ERROR);
    EXPECT_EQ(commands.State()->clockTime, "23:00:59");
}

} // namespace
