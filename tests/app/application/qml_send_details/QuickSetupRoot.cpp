// The transaction details popup's tests: the composition root's real singletons over the real
// library in a profile of its own, with one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded; an EVM signer, so that a data signature waits on the device), the
// backend on a closed loopback port, the desktop's link handler recording (linkCatcher), and an
// HTTPS fixture server of each test file's own (imageServer, support/ImageServer.h) that outside
// texts may point at. The context property `lrelease` is the path of Qt's lrelease, for the
// translation fixtures.

#include "application/InterfaceLibrary.h"
#include "support/EmulatorProcess.h"
#include "support/ImageServer.h"
#include "support/LinkCatcher.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// The backend first: the stand-ins start the test again with the environment it leaves.
const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    const auto process = ktest::runSharedEmulator(QStringLiteral("details"), QStringLiteral("signer evm"));
    // The server and its CA before the composition root, which reads the trusted authorities at
    // its first TLS connection. Node runs without the preloaded stand-ins and sanitizer runtime.
    const QByteArray preload = qgetenv("LD_PRELOAD");
    qunsetenv("LD_PRELOAD");
    auto* server = new ktest::ImageServer(engine);
    qputenv("LD_PRELOAD", preload);
    server->routePng("/hostile.png", ktest::pngOf(QColor(255, 0, 0), 16, 16));
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
    ktest::installLinkCatcher(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("imageServer"), server);
    engine->rootContext()->setContextProperty(QStringLiteral("lrelease"), QStringLiteral(KETTARA_LRELEASE));
}
