#pragma once
// End-to-end tests of the wallet list against the real library.
// WalletsProgram: the wallet list as the program builds it: the settings in a store of their own,
// a one-device list (or the test's own device list), the real currency list (with the first
// ERC-20 token of Ethereum enabled) and the wallet list, loaded from the current device, with a
// fatal tester on the wallet list.
// WalletsPeers: what such a test runs against, started in its initTestCase: the fixture server as
// the maker's backend (handed over by startBackendAndRunAgain), a device emulator plugged as a
// hidraw device with the wallets its control commands add, and the bridge over the library.

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"

#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>
#include <optional>

namespace ktest {

struct WalletsProgram {
    explicit WalletsProgram(KtLib *bridge)
        : WalletsProgram(bridge, nullptr)
    {
    }
    // Over a device list of the test's own (the real one over the emulators): the currency list
    // reads the device's wallet and address types from it instead of the one-device list.
    WalletsProgram(KtLib *bridge, KtDevices *deviceList)
        : lib(bridge)
    {
        settingstest::setProgramNames();
        source.setId(7, QByteArray::fromHex("01020304"));
        settings = std::make_unique<KtSettings>(&source);
        currencies = std::make_unique<KtCurrencies>(lib, settings.get(), deviceList ? deviceList : &devices);
        wallets = std::make_unique<KtWallets>(lib, nullptr, currencies.get(), nullptr, settings.get());
        currencies->setWallets(wallets.get());
        tester = std::make_unique<QAbstractItemModelTester>(wallets.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The currency rows of the device's types, with the first ERC-20 token of Ethereum enabled.
    void prepareCurrencies(uchar id)
    {
        {
            std::lock_guard l(devices.lock);
            devices.id = id;
            devices.walletTypes.clear();
            for (KtInfo::WalletTypeE type : lib->SavedWalletTypes(id)) {
                devices.walletTypes.append(int(type));
                devices.cache.insert(type, lib->WalletAddressTypes(id, type));
            }
        }
        const CurrencyInfoTable table = currencies->currencyInfo();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (parentType(quint32(it.key())) == KtInfo::WT_ethereum && it.key() != KtInfo::WT_ethereum
                && token == KtInfo::WT_err_walletType)
                token = it.key();
        }
        currencyInfoS info;
        if (currencies->currencyRecord(token, &info)) {
            // Shown now and at the refresh, which applies the pending choice.
            info.isEnabled = true;
            info.newEnabled = true;
            currencies->storeCurrencyRecord(token, info);
        }
    }
    // The device becomes current and its wallets are loaded.
    bool select(uchar id)
    {
        source.setId(id, QByteArray::fromHex("01020304"));
        source.select(id);
        prepareCurrencies(id);
        return load(id);
    }
    // The device (its currencies prepared) becomes the library's current one, the currencies are
    // refreshed and the wallets loaded.
    bool load(uchar id)
    {
        if (lib->currentDevice() != id) {
            lib->setCurrentDevice(id);
            QTest::qWait(50);
        }
        currencies->onRefresh();
        QSignalSpy added(wallets.get(), &KtWallets::walletsAdded);
        wallets->refresh();
        // The list may still be fetching the last wallets' details when it reports the first ones.
        return added.wait(20000) && QTest::qWaitFor([this] { return !wallets->fetchingWallets(); }, 20000);
    }
    // Waits until every balance and staking request of the list was answered.
    bool settled(int ms = 60000)
    {
        return QTest::qWaitFor([this] { return !wallets->refreshingBalance(); }, ms);
    }
    int rowOf(KtInfo::WalletTypeE type, const QString &address) const { return wallets->findAddress(type, address); }
    QVariant value(int row, int role) const { return wallets->data(wallets->index(row, 0), role); }
    QVariantMap extra(int row) const { return value(row, KtWallets::ExtraBalancesRole).toMap(); }

    KtLib *lib;
    ScriptedDeviceSource source;
    TestDevices devices;
    KtInfo::WalletTypeE token = KtInfo::WT_err_walletType;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    std::unique_ptr<KtWallets> wallets;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The backend's reply envelope of a successful answer.
inline QString envelope(const QString &body)
{
    return "{\"errorCode\":null,\"responseBody\":" + body + "}";
}

struct WalletsPeers {
    // Starts the peers; the commands set up the emulator ("addwallet ..." answers the wallet's
    // address, which is returned in that order). Empty on failure.
    std::optional<QStringList> start(const QStringList &commands, const char *hidraw)
    {
        server = HttpsFixture::Adopt();
        if (!server || !folder.isValid())
            return std::nullopt;
        config = std::make_unique<settingstest::ConfigFolder>();
        emulator = std::make_unique<EmulatorProcess>(folder.path(), "a");
        if (!emulator->running())
            return std::nullopt;
        QStringList answers;
        for (const QString &command : commands) {
            const QString answer = emulator->run(command);
            if (answer.isEmpty() || answer.startsWith("error"))
                return std::nullopt;
            if (command.startsWith("addwallet "))
                answers.append(answer);
        }
        plugEmulator(*emulator, hidraw, false);
        if (tl_Init(hear, nullptr, 1, 0, 0) != 0)
            return std::nullopt;
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        if (devices.size() != 1)
            return std::nullopt;
        device = uchar(devices[0]);
        return answers;
    }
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
    // A route of the backend: POST /api-live/<path>, answered with the status and body (only for
    // requests whose body holds bodyPart, when it is given).
    void route(const QString &path, int status, const QString &body, const QString &bodyPart = QString())
    {
        server->Route("\"method\":\"POST\",\"path\":" + quote("/api-live/" + path)
            + (bodyPart.isEmpty() ? std::string() : ",\"bodyContains\":" + quote(bodyPart))
            + ",\"reply\":{\"status\":" + std::to_string(status) + ",\"body\":" + quote(body) + "}");
    }
    // The JSON bodies of the requests whose path ends with the text, in order.
    QList<QJsonObject> requestBodies(const QString &pathEnd)
    {
        QList<QJsonObject> bodies;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray()) {
            if (entry.HasMember("url") && QString::fromUtf8(entry["url"].GetString()).endsWith(pathEnd)
                && entry.HasMember("body") && entry["body"].IsString())
                bodies.append(QJsonDocument::fromJson(entry["body"].GetString()).object());
        }
        return bodies;
    }

    static void hear(void *, uint32_t kind, void *data)
    {
        if (kind == CBM_DeviceAdded)
            DeviceArrivals::noteArrival(data);
    }

    QTemporaryDir folder;
    std::unique_ptr<HttpsFixture> server;
    std::unique_ptr<EmulatorProcess> emulator;
    std::unique_ptr<settingstest::ConfigFolder> config;
    KtLib *lib = nullptr;
    uchar device = 0xFF;
};

} // namespace ktest
