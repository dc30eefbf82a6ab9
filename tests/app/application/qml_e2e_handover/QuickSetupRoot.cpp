// The test file runs over the composition root's real singletons and the real library in a profile
// of its own, with a device emulator plugged in (the hidapi and libudev stand-ins preloaded) at
// firmware 3.3.0, and the HTTPS fixture server as the update service. QML reaches the emulator as
// the context property `emulator` (support/QuickEmulator.h), and the update service as
// `updateService`:
//
//   offer(major, minor, revision)   the firmware release the service answers every release check
//                                   with from now on (its notes "Firmware A.B.C", no download), and
//                                   no alerts
//   firmwareRequests()              how many release checks and alert requests for the device's
//                                   firmware reached the service so far
//   programRequests()               how many for the program

#include "application/UpdateServiceTesting.h"
#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

class FirmwareReleases : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void offer(int major, int minor, int revision) const
    {
        ktest::routeFirmwareReleases({ QJsonObject { { "major", major }, { "minor", minor }, { "revision", revision },
            { "releaseNotesHtml", QStringLiteral("Firmware %1.%2.%3").arg(major).arg(minor).arg(revision) } } });
        ktest::routeUpdateService({ { "method", "POST" }, { "path", "/alerts" },
            { "reply", QJsonObject { { "status", 200 }, { "body", QStringLiteral("[]") } } } });
    }
    Q_INVOKABLE int firmwareRequests() const { return ktest::updateServiceRequestsFor(QStringLiteral("tamber_fmwr_TamberUSB")); }
    Q_INVOKABLE int programRequests() const { return ktest::updateServiceRequestsFor(QStringLiteral("tamber_appl_TamberUSB")); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    ktest::installQuickRootOverEmulator(engine, QStringLiteral("handover"), QStringLiteral("version 3.3.0"));
    engine->rootContext()->setContextProperty(QStringLiteral("updateService"), new FirmwareReleases(engine));
}

#include "QuickSetupRoot.moc"
