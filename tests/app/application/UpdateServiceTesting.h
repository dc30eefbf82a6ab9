#pragma once
// The HTTPS fixture server as the update service of a Quick Test runner: the runner declares
// ktest::startBackendAndRunAgain() at namespace scope (bridge/BridgeTesting.h), and every test file
// of the run shares the server handed over.

#include "bridge/BridgeTesting.h"

#include <QByteArray>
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
