// The test file runs over the composition root's real singletons and the real library in a profile
// of its own, with a device emulator plugged in (the hidapi and libudev stand-ins preloaded, the
// emulator's socket in KETTARA_FAKEHID_SOCKET, so its "unplug" and "replug" reach the library) and
// the HTTPS fixture server as the update service, which offers firmware 3.9.1 to the device's 3.3.0
// and serves its image.
// QML reaches the emulator as the context property `emulator` (support/QuickEmulator.h).

#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

void offerFirmware()
{
    QFile image(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/replies/firmware-3.9.1.bin"));
    if (!image.open(QIODevice::ReadOnly))
        qFatal("no firmware image");
    const QString imageUrl = QString::fromStdString(ktest::updateService().Url("good", "/fw/firmware-3.9.1.bin", "127.0.0.1"));
    ktest::routeFirmwareReleases({ QJsonObject { { "major", 3 }, { "minor", 9 }, { "revision", 1 },
        { "releaseNotesHtml", "Steadier USB" }, { "path", imageUrl } } });
    ktest::routeUpdateService({ { "method", "GET" }, { "path", "/fw/firmware-3.9.1.bin" },
        { "reply", QJsonObject { { "status", 200 }, { "base64", QString::fromLatin1(image.readAll().toBase64()) } } } });
}

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    static QTemporaryDir folder;
    auto process = std::make_unique<ktest::EmulatorProcess>(folder.path(), QStringLiteral("fw"));
    if (!process->running())
        qFatal("the emulator did not start");
    // The firmware of the release before; the library reads it when it opens the device.
    if (process->run(QStringLiteral("version 3.3.0")) != QLatin1String("ok"))
        qFatal("the emulator took no version");
    // Listed while its socket exists; the library finds it when it starts.
    qputenv("KETTARA_FAKEHID_SOCKET", process->device.toUtf8());
    offerFirmware();
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, std::move(process));
}
