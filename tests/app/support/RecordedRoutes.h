#pragma once
// The recorded routes of the fixture server (tests/fixtures/routes/<file>), read as the server
// reads them.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace ktest {

// The route of the routes file at path (its method, reply and rules); none without one.
inline std::optional<QJsonObject> recordedRoute(const QString& routes, const QString& path)
{
    QFile file(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/routes/") + routes);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QJsonValue& route : QJsonDocument::fromJson(file.readAll()).array())
        if (route[QLatin1String("path")].toString() == path)
            return route.toObject();
    return std::nullopt;
}

} // namespace ktest
