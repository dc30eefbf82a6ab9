#pragma once
// The HTTPS fixture server as the update service of a Quick Test runner: the runner declares
// ktest::startBackendAndRunAgain() at namespace scope (bridge/BridgeTesting.h), and every test file
// of the run shares the server handed over.

#include "bridge/BridgeTesting.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace ktest {

inline HttpsFixture &updateService()
{
    static std::unique_ptr<HttpsFixture> adopted = HttpsFixture::Adopt();
    if (!adopted)
        qFatal("no fixture server was handed over");
    return *adopted;
}

// Adds a route of the fixture given by its members ("method", "path", "reply").
inline void routeUpdateService(const QJsonObject &members)
{
    const QByteArray json = QJsonDocument(members).toJson(QJsonDocument::Compact);
    updateService().Route(json.mid(1, json.size() - 2).toStdString());
}

// The firmware releases the update service answers every release check with from now on (each a
// record of the service's list: major, minor, revision, and its notes and path where given).
inline void routeFirmwareReleases(const QJsonArray &releases)
{
    routeUpdateService({ { "method", "POST" }, { "path", "/" },
        { "reply", QJsonObject { { "status", 200 },
                       { "body", QString::fromUtf8(QJsonDocument(releases).toJson(QJsonDocument::Compact)) } } } });
}

// How many release checks and alert requests whose body names the component reached the service;
// -1 when the log cannot be read.
inline int updateServiceRequestsFor(const QString &component)
{
    const rapidjson::Document log = updateService().Log();
    if (!log.IsArray())
        return -1;
    int count = 0;
    for (const auto &entry : log.GetArray()) {
        if (!entry.IsObject() || !entry.HasMember("url") || !entry["url"].IsString() || !entry.HasMember("body")
            || !entry["body"].IsString())
            continue;
        const QString url = QString::fromUtf8(entry["url"].GetString());
        if ((url == QLatin1String("/") || url == QLatin1String("/alerts"))
            && QString::fromUtf8(entry["body"].GetString()).contains(component))
            ++count;
    }
    return count;
}

// How many requests of the fixture's log asked for the path; -1 when the log cannot be read.
inline int updateServiceRequests(const QString &path)
{
    const rapidjson::Document log = updateService().Log();
    if (!log.IsArray())
        return -1;
    int count = 0;
    for (const auto &entry : log.GetArray())
        if (entry.IsObject() && entry.HasMember("url") && entry["url"].IsString()
            && path == QString::fromUtf8(entry["url"].GetString()))
            ++count;
    return count;
}

} // namespace ktest
