#pragma once
// The maker's token search as the HTTPS fixture server answers it: records of contracts signed with
// the development token key (by the reference script), routed by the contract a request names, and
// the bodies of the searches it received.

#include "fixtures/HttpsFixture.h"
#include "support/ProgramTesting.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace wctest {

// The library's default token-signing key is the development key of the build settings.
inline const char* const kDevelopmentTokenKey
    = "d54fc5d554c208dc767a109adffc67e8940fdba8a8dcac80cffe9031f9fa5741";

inline QString jsonQuote(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// A token record as the backend's search answers it, with its signed blob: a CBOR map of the
// payload (0) and the signature over it (1), signed by the reference script with the key.
inline QString signedTokenRecord(const QString& contract, const QString& ticker, int decimals, int type)
{
    const QByteArray payload = ("Ethereum~ERC20~" + contract + "~" + QString::number(decimals)).toLatin1();
    const auto signature = ktest::runOracle(QStringLiteral("token_sign.js"),
        { QString::fromLatin1(kDevelopmentTokenKey) + " " + QString::fromLatin1(payload.toHex()) });
    QByteArray blob;
    if (signature && signature->size() == 1) {
        const QByteArray sig = QByteArray::fromHex(signature->first().section(' ', 1).toLatin1());
        blob.append(char(0xA2))
            .append(char(0x00))
            .append(char(0x58))
            .append(char(payload.size()))
            .append(payload);
        blob.append(char(0x01)).append(char(0x58)).append(char(sig.size())).append(sig);
    }
    return QStringLiteral("{\"contractAddress\":%1,\"name\":%2,\"shortName\":%3,\"decimals\":%4,\"type\":%5,"
                          "\"signedBlob\":\"%6\"}")
        .arg(jsonQuote(contract), jsonQuote(ticker + " token"), jsonQuote(ticker))
        .arg(decimals)
        .arg(type)
        .arg(QString::fromLatin1(blob.toHex()));
}

// Token search answers for requests naming the contract: records, a failure status, or records
// after a delay.
inline void routeTokenSearch(
    ktest::HttpsFixture& server, const QString& contract, int status, const QString& records, int delayMs = 0)
{
    const QString body = status == 200
        ? QStringLiteral("{\"errorCode\":null,\"responseBody\":[%1]}").arg(records)
        : QStringLiteral("{\"errorCode\":1,\"message\":\"failed\"}");
    QString route = QStringLiteral("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\","
                                   "\"bodyContains\":%1,\"reply\":{\"status\":%2,\"body\":%3")
                        .arg(jsonQuote(contract))
                        .arg(status)
                        .arg(jsonQuote(body));
    if (delayMs > 0)
        route += QStringLiteral(",\"fault\":\"delay\",\"delayMs\":%1").arg(delayMs);
    server.Route((route + "}").toStdString());
}

// The bodies of the token searches the fixture received, in order.
inline QStringList tokenSearchBodies(ktest::HttpsFixture& server)
{
    QStringList bodies;
    const rapidjson::Document log = server.Log();
    for (const auto& entry : log.GetArray()) {
        if (entry.HasMember("url") && entry.HasMember("body") && entry["body"].IsString()
            && std::string(entry["url"].GetString()) == "/api-live/blockChain/token/search")
            bodies.append(QString::fromUtf8(entry["body"].GetString()));
    }
    return bodies;
}

} // namespace wctest
