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

// The library's default token-signing key is the development key of the build settings.
inline const char *const kDevelopmentTokenKey = "d54fc5d554c208dc767a109adffc67e8940fdba8a8dcac80cffe9031f9fa5741";

inline QString jsonQuote(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// A token record as the backend's search answers it, with its signed blob: a CBOR map of the
// payload (0) and the signature over it (1), signed by the reference script with the key.
inline QString signedTokenRecord(const QString &contract, const QString &ticker, int decimals, int type)
{
    const QByteArray payload = ("Ethereum~ERC20~" + contract + "~" + QString::number(decimals)).toLatin1();
    const auto signature = ktest::runOracle(QStringLiteral("token_sign.js"),
        {QString::fromLatin1(kDevelopmentTokenKey) + " " + QString::fromLatin1(payload.toHex())});
    QByteArray blob;
    if (signature && signature->size() == 1) {
        const QByteArray sig = QByteArray::fromHex(signature->first().section(' ', 1).toLatin1());
        blob.append(char(0xA2)).append(char(0x00)).append(char(0x58)).append(char(payload.size())).append(payload);
        blob.append(char(0x01)).append(char(0x58)).append(char(sig.size())).append(sig);
    }
    return QStringLiteral("{\"contractAddress\":%1,\"name\":%2,\"shortName\":%3,\"decimals\":%4,\"type\":%5,"
                          "\"signedBlob\":\"%6\"}")
        .arg(jsonQuote(contract), jsonQuote(ticker + " token"), jsonQuote(ticker))
        .arg(decimals)
        .arg(type)
        .arg(QString::fromLatin1(blob.toHex()));
}

// Token search answers for requests naming the contract: records, a failure status, or records
// after a delay.
inline void routeTokenSearch(ktest::HttpsFixture &server, const QString &contract, int status, const QString &records,
    int delayMs = 0)
{
    const QString body = status == 200 ? QStringLiteral("{\"errorCode\":null,\"responseBody\":[%1]}").arg(records)
                                       : QStringLiteral("{\"errorCode\":1,\"message\":\"failed\"}");
    QString route = QStringLiteral("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\","
                                   "\"bodyContains\":%1,\"reply\":{\"status\":%2,\"body\":%3")
                        .arg(jsonQuote(contract))
                        .arg(status)
                        .arg(jsonQuote(body));
    if (delayMs > 0)
        route += QStringLiteral(",\"fault\":\"delay\",\"delayMs\":%1").arg(delayMs);
    server.Route((route + "}").toStdString());
}

// The bodies of the token searches the fixture received, in order.
inline QStringList tokenSearchBodies(ktest::HttpsFixture &server)
{
    QStringList bodies;
    const rapidjson::Document log = server.Log();
    for (const auto &entry : log.GetArray()) {
        if (entry.HasMember("url") && entry.HasMember("body") && entry["body"].IsString()
            && std::string(entry["url"].GetString()) == "/api-live/blockChain/token/search")
            bodies.append(QString::fromUtf8(entry["body"].GetString()));
    }
    return bodies;
}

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
