#pragma once
// A node HTTPS fixture server of a Quick Test file's own for pictures, whose test CA the program
// trusts through SSL_CERT_FILE. A setup makes one before the composition root (the program reads the
// trusted authorities at its first TLS connection), adds its routes, and hands it to QML as a context
// property: url(kind, path) gives an address on the server of a kind (good, expired, wronghost,
// selfsigned, plain...), requests(path, kind) how many requests for the path it received.

#include "fixtures/HttpsFixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace ktest {

// A PNG of one colour; a picture of one bit per pixel when mono (small, also when it is huge).
inline QByteArray pngOf(const QColor &colour, int width, int height, bool mono = false)
{
    QImage image(width, height, mono ? QImage::Format_Mono : QImage::Format_ARGB32);
    if (mono)
        image.fill(colour.lightness() > 127 ? 1 : 0);
    else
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
        , fixture_(std::make_unique<HttpsFixture>())
    {
        fixture_->TrustTestCa();
    }

    // Serves the PNG at the path; delayMs above 0 holds the answer back that long.
    void routePng(const std::string &path, const QByteArray &png, int delayMs = 0)
    {
        const std::string fault = delayMs > 0 ? R"("fault":"delay","delayMs":)" + std::to_string(delayMs) + "," : std::string();
        fixture_->Route(R"("method":"GET","path":")" + path + R"(","reply":{"status":200,)" + fault
            + R"("headers":{"content-type":"image/png"},"base64":")" + png.toBase64().toStdString() + R"("})");
    }

    void route(const std::string &json) { fixture_->Route(json); }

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
    std::unique_ptr<HttpsFixture> fixture_;
};

} // namespace ktest
