#pragma once
// The addresses of the history requests the fixture backend received: the "address" member of the
// JSON body of each request to a path, in the order they came.

#include "fixtures/HttpsFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace txtest {

inline QStringList addressesAskedAt(ktest::HttpsFixture &server, const QString &path)
{
    QStringList asked;
    const rapidjson::Document log = server.Log();
    for (const auto &entry : log.GetArray()) {
        if (!entry.HasMember("url") || path != QString::fromUtf8(entry["url"].GetString()) || !entry.HasMember("body") || !entry["body"].IsString())
            continue;
        asked.append(QJsonDocument::fromJson(entry["body"].GetString()).object().value("address").toString());
    }
    return asked;
}

} // namespace txtest
