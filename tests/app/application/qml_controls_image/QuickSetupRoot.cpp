// Each test file runs over the composition root's real singletons in a profile of its own, en_US,
// with a node HTTPS fixture server of its own whose test CA the program trusts through
// SSL_CERT_FILE. The context property imageServer gives the test the server's addresses and what it
// was asked.

#include "application/CommonControlsTesting.h"
#include "fixtures/HttpsFixture.h"
#include "support/QuickRoot.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

#include <memory>

namespace {

QByteArray pngOf(const QColor &colour, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ImageServer : public QObject {
    Q_OBJECT

public:
    explicit ImageServer(QObject *parent)
        : QObject(parent)
        , fixture_(std::make_unique<ktest::HttpsFixture>())
    {
        fixture_->TrustTestCa();
        const std::string red = pngOf(QColor(255, 0, 0), 64, 64).toBase64().toStdString();
        const std::string wide = pngOf(QColor(0, 0, 255), 128, 32).toBase64().toStdString();
        fixture_->Route(R"("method":"GET","path":"/red.png","reply":{"status":200,"headers":{"content-type":"image/png"},"base64":")" + red + R"("})");
        fixture_->Route(R"("method":"GET","path":"/wide.png","reply":{"status":200,"headers":{"content-type":"image/png"},"base64":")" + wide + R"("})");
        fixture_->Route(R"("method":"GET","path":"/broken.png","reply":{"status":200,"headers":{"content-type":"image/png"},"body":"not a picture"})");
        fixture_->Route(R"("method":"GET","path":"/slow.png","reply":{"status":200,"fault":"delay","delayMs":1500,"headers":{"content-type":"image/png"},"base64":")" + red + R"("})");
    }

    // An address on the server of a kind: good, expired, wronghost, selfsigned, plain...
    Q_INVOKABLE QString url(const QString &kind, const QString &path) const
    {
        return QString::fromStdString(fixture_->Url(kind.toStdString(), path.toStdString()));
    }

    // How many requests for the path the servers received (of one kind, or of any when kind is
    // empty).
    Q_INVOKABLE int requests(const QString &path, const QString &kind = QString()) const
    {
        const rapidjson::Document log = fixture_->Log();
        int count = 0;
        if (!log.IsArray())
            return -1;
        for (const auto &entry : log.GetArray()) {
            if (!kind.isEmpty() && !(entry.HasMember("kind") && entry["kind"].IsString() && kind == QString::fromUtf8(entry["kind"].GetString())))
                continue;
            if (entry.HasMember("url") && entry["url"].IsString() && path == QString::fromUtf8(entry["url"].GetString()))
                ++count;
        }
        return count;
    }

private:
    std::unique_ptr<ktest::HttpsFixture> fixture_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    // The server and its CA first: the program reads the trusted authorities when it makes its
    // first TLS connection.
    auto *server = new ImageServer(engine);
    ktest::installCommonControls(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("imageServer"), server);
}

#include "QuickSetupRoot.moc"
