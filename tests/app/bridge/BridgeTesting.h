#pragma once
// Helpers of the bridge's tests.

#include "fixtures/HttpsFixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <zlib.h>

#include <cstdlib>
#include <string>

// A signal spy for signals emitted on worker threads: each emission is recorded on the spy's own
// thread as a queued call, as the program's receivers get them (QSignalSpy records on the
// emitting thread, which many workers at once would race on).
class QueuedSignalSpy : public QObject, public QList<QVariantList> {
public:
    // The sender may be of a class derived from the signal's.
    template <typename Sender, typename Owner, typename... Args>
    QueuedSignalSpy(Sender* sender, void (Owner::*signal)(Args...))
    {
        connect(
            sender, signal, this, [this](Args... args) { append(QVariantList{ QVariant::fromValue(args)... }); },
            Qt::QueuedConnection);
    }
    int count() const { return int(size()); }
};

namespace ktest {

// Before main: the fixture server as the library's backend and update server (the library reads
// their hosts when it loads), its test CA trusted; the test runs again and adopts the server.
inline bool startBackendAndRunAgain()
{
    HttpsFixture::StartAndRunAgain([](HttpsFixture& server) {
        server.TrustTestCa();
        const std::string host = "127.0.0.1:" + std::to_string(server.Port("good"));
        setenv("KETTARA_BACKEND_HOST", host.c_str(), 1);
        setenv("KETTARA_UPDATE_HOST", host.c_str(), 1);
    });
    return true;
}

// The currencies each request to the backend's path named (the "crypto" member of its body), in
// the order the server received them.
inline QStringList currenciesAskedAt(HttpsFixture& server, const QString& path)
{
    QStringList asked;
    const rapidjson::Document log = server.Log();
    for (const auto& entry : log.GetArray()) {
        if (!entry.HasMember("url") || path != QString::fromUtf8(entry["url"].GetString()) || !entry.HasMember("body")
            || !entry["body"].IsString())
            continue;
        asked.append(QJsonDocument::fromJson(entry["body"].GetString()).object().value("crypto").toString());
    }
    return asked;
}

// The bytes of a gzip stream; empty when it is not a whole one.
inline QByteArray gunzip(const QByteArray& data)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray out;
    char chunk[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// A data URL of a PNG picture of one colour, as the backend's lists carry images.
inline QString pngUrl(const QColor& color, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + QString::fromLatin1(bytes.toBase64());
}

} // namespace ktest
