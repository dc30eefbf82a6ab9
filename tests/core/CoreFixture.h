#pragma once
// The library core in the test's own process: loaded as the shared library's load entry does, with
// a notifier the test drives, an instance table of the test's own, and emulated devices behind the
// hidapi stand-in. The program's callback records every event.

#include "TestNotifier.h"
#include "core/LibraryInstance.h"
#include "emulator/DeviceCommands.h"
#include "emulator/Emulator.h"
#include "fakehid/FakeHid.h"

#include <tamberlib/TamberLib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ktest {

struct Event {
    uint32_t kind;
    int id; // the device id of kinds 0 and 1, else -1
    std::string text; // the path of kind 2, the line of kind 3
    bool operator==(const Event&) const = default;
};

inline void PrintTo(const Event& e, std::ostream* os)
{
    *os << "{" << e.kind << ", " << e.id << ", \"" << e.text << "\"}";
}

// One emulated device: the emulator, its command set, and how it shows in the enumeration.
struct EmulatedDevice {
    std::shared_ptr<emu::Emulator> emulator = std::make_shared<emu::Emulator>();
    emu::DeviceCommands commands{ *emulator };
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::shm_unlink(tableName.c_str());
        auto owned = std::make_unique<TestNotifier>();
        notifier = owned.get();
        tamber::AttachOptions options;
        options.tableName = tableName;
        options.notifier = std::move(owned);
        tamber::LibraryAttach(std::move(options));
        ASSERT_NE(tamber::LibraryCore(), nullptr);
    }
    void TearDown() override
    {
        tamber::LibraryDetach();
        for (const auto& entry : devices)
            fakehid::RemoveDevice(entry.first);
        ::shm_unlink(tableName.c_str());
    }

    // A device at path; major sets the firmware version it reports.
    EmulatedDevice& Plug(const std::string& path, int64_t major = 3, const std::wstring& maker = L"Halvern")
    {
        auto& device = devices[path];
        device = std::make_unique<EmulatedDevice>();
        device->emulator->SetStrict(false);
        device->commands.State()->major = major;
        fakehid::DeviceInfo info;
        info.manufacturer = maker;
        fakehid::AddDevice(path, device->emulator, info);
        return *device;
    }
    void Unplug(const std::string& path) { fakehid::RemoveDevice(path); }

    int Init(uint8_t option = 1, int32_t logLevel = 0)
    {
        return tl_Init(&CoreTest::Record, this, option, logLevel, 0);
    }

    std::vector<uint8_t> DeviceIds()
    {
        uint8_t ids[254] = {};
        uint8_t count = 254;
        EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
        return { ids, ids + count };
    }

    // The device events (kinds 0 to 2) so far; log lines are kept apart.
    std::vector<Event> DeviceEvents()
    {
        std::lock_guard lock(eventsLock);
        return events;
    }
    std::vector<Event> LogLines()
    {
        std::lock_guard lock(eventsLock);
        return logLines;
    }
    void ClearEvents()
    {
        std::lock_guard lock(eventsLock);
        events.clear();
        logLines.clear();
    }

    static void Record(void* context, uint32_t kind, void* data)
    {
        auto* self = static_cast<CoreTest*>(context);
        std::lock_guard lock(self->eventsLock);
        if (kind == CBM_DeviceAdded || kind == CBM_DeviceRemoved)
            self->events.push_back({ kind, *static_cast<uint8_t*>(data), {} });
        else if (kind == CBM_DeviceListChanged)
            self->events.push_back({ kind, -1, static_cast<const char*>(data) });
        else if (kind == CBM_LogLine) {
            const auto* line = static_cast<const logLineS*>(data);
            self->logLines.push_back({ kind, line->level, line->text });
        }
    }

    std::string tableName = "/kettara-core-test-" + std::to_string(::getpid());
    TestNotifier* notifier = nullptr;
    std::map<std::string, std::unique_ptr<EmulatedDevice>> devices;
    std::mutex eventsLock;
    std::vector<Event> events;
    std::vector<Event> logLines;
};

} // namespace ktest
