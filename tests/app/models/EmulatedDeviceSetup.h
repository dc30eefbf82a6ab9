#pragma once
// What the models' end-to-end tests stand on: the real libtamberlib.so with one device emulator
// (kettara_emulatord) as its only device, the HTTPS fixture server as the maker's backend, and the
// settings in a folder of the test's own. A test class derives from it (after QObject) and calls
// startEmulator, sets the emulator up over its control socket, then calls startLibrary, all in
// initTestCase, and stop in cleanupTestCase.
//
// The test program declares, at namespace scope and in this order, ktest::startBackendAndRunAgain()
// and a ktest::PreloadedStandIns: the library reads the backend's host when it loads, and the
// stand-ins of hidapi and libudev must be loaded before it.

#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ktest {

class EmulatedDeviceSetup {
public:
    EmulatedDeviceSetup() = default;
    EmulatedDeviceSetup(const EmulatedDeviceSetup &) = delete;
    EmulatedDeviceSetup &operator=(const EmulatedDeviceSetup &) = delete;
    ~EmulatedDeviceSetup() { stop(); }

    // Takes the fixture server over, makes the settings folder and starts the emulator of that
    // name. Answers what went wrong, empty when all is ready.
    QString startEmulator(const QString &name)
    {
        if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
            return QStringLiteral("the device stand-ins are not preloaded");
        server = HttpsFixture::Adopt();
        if (!server)
            return QStringLiteral("no fixture server was handed over");
        if (!folder.isValid())
            return QStringLiteral("no temporary folder");
        config = std::make_unique<settingstest::ConfigFolder>();
        emulator = std::make_unique<EmulatorProcess>(folder.path(), name);
        if (!emulator->running())
            return QStringLiteral("the emulator did not start");
        return {};
    }

    // Plugs the emulator in at that device path and starts the library and the bridge, which must
    // find it as their one device. Answers what went wrong, empty when all is ready.
    QString startLibrary(const char *path)
    {
        plugEmulator(*emulator, path, false);
        if (const int status = tl_Init(hear, nullptr, 1, 0, 0); status != 0)
            return QStringLiteral("the library did not start: %1").arg(status);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        if (devices.size() != 1)
            return QStringLiteral("the library found %1 devices").arg(devices.size());
        device = uchar(devices[0]);
        return {};
    }

    // Ends the bridge and the library, then the emulator and the server.
    void stop()
    {
        if (lib) {
            lib->shutdown();
            delete lib;
            lib = nullptr;
        }
        emulator.reset();
        server.reset();
    }

    QTemporaryDir folder;
    std::unique_ptr<HttpsFixture> server;
    std::unique_ptr<EmulatorProcess> emulator;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar device = 0xFF;

private:
    static void hear(void *, uint32_t kind, void *data)
    {
        if (kind == CBM_DeviceAdded)
            DeviceArrivals::noteArrival(data);
    }
};

} // namespace ktest
