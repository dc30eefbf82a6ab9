#pragma once
// The Quick Test setup of the data view's suites: the root window's composition root over the
// scripted device (application/UnlockedTesting.h) and, for the suites that show pictures, a picture
// server of the test file's own (imageServer, support/ImageServer.h: "/good.png", "/slow.png" and the
// 12000 x 12000 "/huge.png"; the server's kinds give another host's certificate and plain http).
//
// A suite's QuickSetup*.cpp calls ktest::installDataView(engine, pictures) from kettaraQuickSetup and
// holds one ktest::LoopbackBackend at namespace scope.

#include "application/UnlockedTesting.h"
#include "support/ImageServer.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>

namespace ktest {

inline void installDataView(QQmlEngine *engine, bool pictures, const TlApi &api = unlockedApi())
{
    if (!pictures) {
        installUnlockedRoot(engine, api);
        return;
    }
    // The server and its CA first: the program reads the trusted authorities at its first TLS
    // connection.
    auto *server = new ImageServer(engine);
    server->routePng("/good.png", pngOf(QColor(0x2e, 0x8b, 0x57), 256, 256));
    server->routePng("/slow.png", pngOf(QColor(0x2e, 0x8b, 0x57), 256, 256), 4000);
    server->routePng("/huge.png", pngOf(QColor(255, 255, 255), 12000, 12000, true));
    installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("imageServer"), server);
}

} // namespace ktest
