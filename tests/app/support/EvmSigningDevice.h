#pragma once
// A device emulator with one EVM wallet that signs as an EVM wallet does ("signer evm") and
// confirms by itself, plugged in as the only device of the real library, with the bridge over it:
// what the road tests of transactions and WalletConnect sign with, optionally with ganache as the
// node of Ethereum's provider. The test program declares ktest::startBackendAndRunAgain() and a
// ktest::PreloadedStandIns first (bridge/BridgeTesting.h, support/EmulatorProcess.h).

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/GanacheNode.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <memory>
#include <optional>

namespace ktest {

// Makes ganache the node of the library's Ethereum provider; what went wrong, empty when done.
inline QString useGanacheForEthereum(KtLib &lib, const ktest::GanacheNode &node)
{
    if (lib.SelectWebService(KtInfo::WT_ethereum, KtInfo::WS_EtherScan) != KtInfo::EC_NO_ERROR)
        return QStringLiteral("the provider was not selected");
    if (lib.SetWebServiceInfo(KtInfo::WT_ethereum, KtInfo::WS_EtherScan, {},
            { QString::fromStdString(node.Url()), QString(), QString() })
        != KtInfo::EC_NO_ERROR)
        return QStringLiteral("the node's address was not taken");
    return {};
}

struct EvmSigningDevice {
    QTemporaryDir folder;
    std::unique_ptr<ktest::EmulatorProcess> device;
    KtLib *lib = nullptr;
    uchar id = 0;
    QString address; // the wallet as the device shows it: 40 hex digits

    EvmSigningDevice() = default;
    EvmSigningDevice(const EvmSigningDevice &) = delete;
    EvmSigningDevice &operator=(const EvmSigningDevice &) = delete;
    ~EvmSigningDevice() { stop(); }

    // Starts the emulator of that name with the wallet (an 8-letter type id and 64 hex digits of
    // key), plugs it at the hidraw path and starts the library. What went wrong, empty when ready.
    QString start(const QString &name, const QString &walletType, const QString &key, const char *hidraw)
    {
        if (!folder.isValid())
            return QStringLiteral("no temporary folder");
        device = std::make_unique<ktest::EmulatorProcess>(folder.path(), name);
        if (!device->running())
            return QStringLiteral("the emulator did not start");
        address = device->run("wallet " + walletType + " " + key);
        if (!QRegularExpression("^[0-9a-fA-F]{40}$").match(address).hasMatch())
            return "no wallet: " + address;
        if (device->run("auto 1") != QLatin1String("ok") || device->run("signer evm") != QLatin1String("ok"))
            return QStringLiteral("the emulator took no signing set-up");
        ktest::plugEmulator(*device, hidraw, false);
        if (const int status = tl_Init(nullptr, nullptr, 1, 0, 0); status != 0)
            return QStringLiteral("the library did not start: %1").arg(status);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        if (devices.size() != 1)
            return QStringLiteral("%1 devices instead of one").arg(devices.size());
        id = uchar(devices[0]);
        return {};
    }

    // Starts with the Ethereum wallet of the node's first account, ganache then being the node of
    // Ethereum's provider. What went wrong, empty when ready.
    QString startOnNode(const QString &name, const ktest::GanacheNode &node, const char *hidraw)
    {
        const QString problem = start(name, QStringLiteral("Ethereum"), QString::fromStdString(node.Accounts()[0].key.substr(2)), hidraw);
        return problem.isEmpty() ? useNode(node) : problem;
    }

    // Makes ganache the node of Ethereum's provider; what went wrong, empty when done.
    QString useNode(const ktest::GanacheNode &node) { return useGanacheForEthereum(*lib, node); }

    // The device signs a signDataRequest's data (the signal's arguments: sessionId, topic, type,
    // wallet id, bytes, data type ...): the signature, empty when the device refused, nothing when
    // no answer came.
    std::optional<QByteArray> sign(const QList<QVariant> &request)
    {
        QueuedSignalSpy signedSpy(lib, &KtLib::dataSigned);
        lib->SignData(id, request.at(2).value<KtInfo::WalletTypeE>(), request.at(4).toByteArray(), request.at(3).toString(),
            QString(), request.at(5).value<KtInfo::SignDataTypeE>());
        if (!QTest::qWaitFor([&] { return !signedSpy.isEmpty(); }, 30000))
            return std::nullopt;
        if (signedSpy.first().at(0).value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR)
            return QByteArray();
        return signedSpy.first().at(3).toByteArray();
    }

    // Shuts the library down and stops the emulator; false when the shutdown failed.
    bool stop()
    {
        bool ok = true;
        if (lib) {
            ok = lib->shutdown() == 0;
            delete lib;
            lib = nullptr;
        }
        device.reset();
        return ok;
    }
};

} // namespace ktest
