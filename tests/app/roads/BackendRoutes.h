#pragma once
// The maker's backend as a road sets it up on the HTTPS fixture server: replies routed by path in
// the backend's envelope, and the transactions the program broadcast, as the fixture recorded them.

#include "fixtures/HttpsFixture.h"
#include "support/RecordedRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace ktest {

// The fixture answers method and path with route's reply (a route's members without its braces).
inline void routeReply(HttpsFixture& server, const QJsonObject& route)
{
    const QByteArray members = QJsonDocument(route).toJson(QJsonDocument::Compact);
    server.Route(members.mid(1, members.size() - 2).toStdString());
}

// The fixture answers a POST to path (whose body holds bodyContains, when given) with the
// backend's envelope around body, after delayMs.
inline void routeEnvelope(HttpsFixture& server, const QString& path, const QJsonValue& body, int delayMs = 0,
    const QString& bodyContains = {})
{
    const QJsonObject envelope{ { "errorCode", QJsonValue() }, { "responseBody", body } };
    QJsonObject reply{ { "status", 200 },
        { "body", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact)) } };
    if (delayMs > 0) {
        reply.insert("fault", "delay");
        reply.insert("delayMs", delayMs);
    }
    QJsonObject route{ { "method", "POST" }, { "path", path }, { "reply", reply } };
    if (!bodyContains.isEmpty())
        route.insert("bodyContains", bodyContains);
    routeReply(server, route);
}

// The entries (the envelope's "responseBody") of the recorded reply to path in a routes file of
// tests/fixtures/routes/, for a road that adds its own to them; none when the file has no such reply.
inline QJsonArray fixtureEntries(const QString& routesFile, const QString& path)
{
    const std::optional<QJsonObject> route = recordedRoute(routesFile, path);
    if (!route)
        return {};
    return QJsonDocument::fromJson((*route)[QLatin1String("reply")][QLatin1String("body")].toString().toUtf8())
        [QLatin1String("responseBody")]
            .toArray();
}

// The list the recorded routes of tests/fixtures/routes/<routes> answer at path (a POST route in
// the backend's envelope) with entry added, answered from now on; false without such a route.
inline bool extendRecordedList(
    HttpsFixture& server, const QString& routes, const QString& path, const QJsonObject& entry)
{
    if (!recordedRoute(routes, path))
        return false;
    QJsonArray list = fixtureEntries(routes, path);
    list.append(entry);
    routeEnvelope(server, path, list);
    return true;
}

// The bodies of the requests the fixture received at path, oldest first.
inline QStringList requestBodies(HttpsFixture& server, const QString& path)
{
    QStringList found;
    const rapidjson::Document log = server.Log();
    for (const auto& entry : log.GetArray())
        if (entry.HasMember("url") && entry.HasMember("body") && entry["body"].IsString()
            && QString::fromUtf8(entry["url"].GetString()) == path)
            found.append(QString::fromUtf8(entry["body"].GetString()));
    return found;
}

// The signed transactions the program broadcast for the ticker ("hexStr" of each request to its
// "sendTransaction"), oldest first.
inline QStringList broadcastsOf(HttpsFixture& server, const QString& ticker)
{
    QStringList signedHex;
    for (const QString& body :
        requestBodies(server, QStringLiteral("/api-live/blockChain/%1/sendTransaction").arg(ticker)))
        signedHex.append(
            QJsonDocument::fromJson(body.toUtf8()).object().value(QStringLiteral("hexStr")).toString());
    return signedHex;
}

} // namespace ktest
