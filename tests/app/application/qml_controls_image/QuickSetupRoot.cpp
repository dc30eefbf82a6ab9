// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with a node HTTPS fixture server of its own whose test CA the program trusts through
// SSL_CERT_FILE. The context property imageServer gives the test the server's addresses and what it
// was asked.

#include "application/CommonControlsTesting.h"
#include "support/ImageServer.h"
#include "support/QuickRoot.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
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
    // Four upright bands of 30 pixels (red, green, blue, yellow) on a picture of 120 x 40, to see
    // where a fill mode places the picture.
    QImage bands(120, 40, QImage::Format_ARGB32);
    const QColor bandColours[] = { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0) };
    for (int band = 0; band < 4; ++band)
        for (int x = band * 30; x < band * 30 + 30; ++x)
            for (int y = 0; y < 40; ++y)
                bands.setPixelColor(x, y, bandColours[band]);
    QByteArray bandsPng;
    QBuffer buffer(&bandsPng);
    buffer.open(QIODevice::WriteOnly);
    bands.save(&buffer, "PNG");
    server->routePng("/bands.png", bandsPng);
    server->route(R"("method":"GET","path":"/broken.png","reply":{"status":200,"headers":{"content-type":"image/png"},"body":"not a picture"})");
    server->routePng("/slow.png", red, 1500);
    ktest::installCommonControls(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("imageServer"), server);
}
