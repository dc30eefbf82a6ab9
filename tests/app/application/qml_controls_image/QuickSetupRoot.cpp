// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with a node HTTPS fixture server of its own whose test CA the program trusts through
// SSL_CERT_FILE. The context property imageServer gives the test the server's addresses and what it
// was asked.

#include "application/CommonControlsTesting.h"
#include "support/ImageServer.h"
#include "support/QuickRoot.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

void kettaraQuickSetup(QQmlEngine *engine)
{
    // The server and its CA first: the program reads the trusted authorities when it makes its
    // first TLS connection.
    auto *server = new ktest::ImageServer(engine);
    const QByteArray red = ktest::pngOf(QColor(255, 0, 0), 64, 64);
    server->routePng("/red.png", red);
    server->routePng("/wide.png", ktest::pngOf(QColor(0, 0, 255), 128, 32));
    server->route(R"("method":"GET","path":"/broken.png","reply":{"status":200,"headers":{"content-type":"image/png"},"body":"not a picture"})");
    server->routePng("/slow.png", red, 1500);
    ktest::installCommonControls(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("imageServer"), server);
}
