#pragma once
// A hardware device object built on an emulated device that answers the device command set from
// its own state. Every test ends by checking the forms the library sent.

#include "EmulatorFixture.h"
#include "device/DeviceModuleHW.h"
#include "emulator/DeviceCommands.h"

#include <memory>

namespace ktest {

// The ways a reply with a list member can fail, and the status each gives.
struct ListFailure {
    const char* name;
    emu::ReplyKnob knob;
    uint16_t status;
};

inline std::vector<ListFailure> ListFailures(const char* member, uint16_t deviceStatus)
{
    std::vector<ListFailure> failures(4);
    failures[0] = { "error status", {}, deviceStatus };
    failures[0].knob.status = deviceStatus;
    failures[1] = { "not JSON", {}, 0x6602 };
    failures[1].knob.notJson = true;
    failures[2] = { "a text instead of a list", {}, 0x6A80 };
    failures[2].knob.mistypeMember = member;
    failures[3] = { "no list", {}, 0x6A80 };
    failures[3].knob.dropMember = member;
    return failures;
}

class DeviceModuleTest : public EmulatorTest {
protected:
    void TearDown() override
    {
        device.reset();
        EXPECT_THAT(commands.Violations(), ::testing::IsEmpty());
        EmulatorTest::TearDown();
    }

    // 7 May 2024, 09:05:03.
    static std::tm FixedTime()
    {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 4;
        t.tm_mday = 7;
        t.tm_hour = 9;
        t.tm_min = 5;
        t.tm_sec = 3;
        return t;
    }

    tamber::DeviceModuleHW& Build(uint8_t option = 1)
    {
        device = std::make_unique<tamber::DeviceModuleHW>(
            nullptr, nullptr, nullptr, path, option, tamber::BuiltInDeviceIdentity(), &FixedTime);
        return *device;
    }

    // Requests of a command the emulator received so far.
    size_t Asked(uint8_t command) const { return emulator->Requests(command).size(); }

    emu::DeviceCommands commands{ *emulator };
    std::unique_ptr<tamber::DeviceModuleHW> device;
};

} // namespace ktest
