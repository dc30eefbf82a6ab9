#pragma once
// Random keys, topics and texts for the WalletConnect tests (from the run's seeded generator), and a
// login on a relay: a WebSocket that logs in with our token and sends requests.

#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

#include "support/ProgramTesting.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWebSocket>

namespace ktest {

inline QByteArray randomKey()
{
    QByteArray key(32, '\0');
    for (char &c : key)
        c = char(rng()());
    return key;
}

// 64 lower-case hex digits.
inline QString randomTopic()
{
    return QString::fromLatin1(randomKey().toHex());
}

// A random text of about `bytes` bytes of UTF-8: ASCII, two-, three- and four-byte characters
// (no surrogate halves, so that the text survives the round through UTF-8).
inline QString randomText(int bytes)
{
    auto &rng = ktest::rng();
    QString text;
    int size = 0;
    while (size < bytes) {
        char32_t c;
        switch (rng() % 4) {
        case 0:
            c = char32_t(rng() % 0x80);
            break;
        case 1:
            c = char32_t(0x80 + rng() % (0x800 - 0x80));
            break;
        case 2:
            do
                c = char32_t(0x800 + rng() % (0x10000 - 0x800));
            while (c >= 0xD800 && c <= 0xDFFF);
            break;
        default:
            c = char32_t(0x10000 + rng() % (0x110000 - 0x10000));
            break;
        }
        const QString piece = QString::fromUcs4(&c, 1);
        const int length = int(piece.toUtf8().size());
        if (size + length > bytes && size > 0)
            break;
        text += piece;
        size += length;
    }
    return text;
}

// Lengths from `shortest` bytes to 64 KiB for the index-th random text: the bounds first, then
// the short ones favoured.
inline int randomTextLength(int index, int shortest)
{
    auto &generator = rng();
    if (index == 0)
        return shortest;
    if (index == 1)
        return 65536;
    const int span = 65537 - shortest;
    switch (generator() % 4) {
    case 0:
        return shortest + int(generator() % 16);
    case 1:
        return shortest + int(generator() % quint64(span));
    default:
        return shortest + int(generator() % 1024);
    }
}

inline QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// A message map as compact JSON text (the test's own writer).
inline QString textOf(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// One login on the relay: a WebSocket, the frames it received, its ids.
struct RelayClient {
    WcRelayLogin login;
    QWebSocket socket;
    QStringList frames;
    WcRequestIds ids;

    RelayClient()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &t) { frames << t; });
    }

    bool open(const QString &relayUrl, const QString &token = QString())
    {
        QString relay = relayUrl;
        const QString auth = token.isNull() ? login.makeToken(relay, QDateTime::currentSecsSinceEpoch()) : token;
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(QUrl(relayConnectionAddress(relay, auth, QStringLiteral("5c81d2e07ab94f6d3e2c0b97a8d14e63"))));
        for (int i = 0; i < 200 && connected.isEmpty() && disconnected.isEmpty(); ++i)
            QTest::qWait(50);
        return !connected.isEmpty();
    }

    // Sends a request and waits for the answer carrying its id.
    wcrelay::Message call(const QString &method, const QVariant &params)
    {
        const QString id = QString::number(ids.next());
        socket.sendTextMessage(textOf(wcrelay::request(id.toULongLong(), method, params)));
        wcrelay::Message answer;
        for (int i = 0; i < 200; ++i) {
            for (const QString &frame : frames) {
                const wcrelay::Message m = wcrelay::readMessage(QJsonDocument::fromJson(frame.toUtf8()));
                if (m.valid && m.idText == id)
                    return m;
            }
            QTest::qWait(25);
        }
        return answer;
    }

    // The next delivery received (frames before it are dropped), or an invalid message.
    wcrelay::Message delivery(int waitMs = 5000)
    {
        for (int waited = 0;; waited += 25) {
            while (!frames.isEmpty()) {
                const wcrelay::Message m = wcrelay::readMessage(QJsonDocument::fromJson(frames.takeFirst().toUtf8()));
                if (m.isDelivery)
                    return m;
            }
            if (waited >= waitMs)
                return {};
            QTest::qWait(25);
        }
    }
};

} // namespace ktest
