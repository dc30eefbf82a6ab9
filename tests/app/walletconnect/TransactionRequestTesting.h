#pragma once
// Transaction requests against the real library: the test engine over a bridge, the real currency
// list of a device with Bitcoin, Ethereum, Tron and Solana wallets, and the transaction-parameter
// objects; the device emulator is the current device and the HTTPS fixture server the maker's
// backend, whose token search answers records signed with the development token key.

#include "WalletConnectTesting.h"

#include "models/TestDevices.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "support/TokenSearchRoutes.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace wctest {

// The program's pieces over a bridge, with the device's currency rows made.
struct RequestRig {
    explicit RequestRig(KtLib *bridge)
        : lib(bridge)
    {
        settingstest::setProgramNames();
        source.setId(7, QByteArray::fromHex("01020304"));
        settings = std::make_unique<KtSettings>(&source);
        currencies = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
        engine = std::make_unique<TestEngine>(lib, currencies.get(), &params);
    }
    // The device becomes current with these wallet types and its rows are made.
    bool select(uchar id, const QList<int> &walletTypes)
    {
        {
            std::lock_guard l(devices.lock);
            devices.id = id;
            devices.walletTypes = walletTypes;
        }
        source.setId(id, QByteArray::fromHex("01020304"));
        source.select(id);
        QSignalSpy inserted(currencies.get(), &QAbstractItemModel::rowsInserted);
        if (lib->currentDevice() == id)
            currencies->onRefresh();
        else
            lib->setCurrentDevice(id);
        const bool made = !inserted.isEmpty() || inserted.wait(10000);
        return made && currencies->isFilled();
    }

    KtLib *lib;
    ScriptedDeviceSource source;
    TestDevices devices;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    KtTransactionParameters params{nullptr};
    std::unique_ptr<TestEngine> engine;
};

// The fixture server handed over, the emulator plugged in as the library's one device, the bridge
// and the rig over them with the device's rows made.
struct DeviceRig {
    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    std::unique_ptr<RequestRig> rig;

    static void hear(void *, uint32_t kind, void *data)
    {
        if (kind == CBM_DeviceAdded)
            ktest::DeviceArrivals::noteArrival(data);
    }
    // Empty when everything started, else what did not.
    QString start()
    {
        qRegisterMetaType<KtInfo::WalletTypeE>();
        if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
            return QStringLiteral("not started with the stand-ins");
        qunsetenv("LD_PRELOAD"); // the reference scripts run without them
        server = ktest::HttpsFixture::Adopt();
        if (!server || !folder.isValid())
            return QStringLiteral("no fixture server was handed over");
        config = std::make_unique<settingstest::ConfigFolder>();
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "a");
        if (!emulator->running())
            return QStringLiteral("the emulator did not start");
        ktest::plugEmulator(*emulator, "/dev/hidraw62", false);
        if (tl_Init(hear, nullptr, 1, 0, 0) != 0)
            return QStringLiteral("tl_Init failed");
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        if (devices.size() != 1)
            return QStringLiteral("%1 devices").arg(devices.size());
        device = uchar(devices[0]);
        rig = std::make_unique<RequestRig>(lib);
        if (!rig->select(device, {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_tron, KtInfo::WT_solana}))
            return QStringLiteral("no currency rows");
        return {};
    }
    ~DeviceRig()
    {
        rig.reset();
        if (lib) {
            lib->shutdown();
            delete lib;
        }
        emulator.reset();
        server.reset();
    }
};

} // namespace wctest
