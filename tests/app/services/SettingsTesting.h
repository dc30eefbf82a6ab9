#pragma once
// Helpers of the settings store's tests: a configuration folder of the test's own, and the file's
// JSON.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace settingstest {

// The program's names, which place the settings file.
inline void setProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
}

// XDG_CONFIG_HOME in a new temporary folder while the object lives.
class ConfigFolder {
public:
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    QString file() const { return dir.path() + QStringLiteral("/HALVERN/Kettara.json"); }
    QJsonObject fileObject() const
    {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QTemporaryDir dir;
};

} // namespace settingstest
