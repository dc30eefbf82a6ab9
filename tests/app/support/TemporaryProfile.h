#pragma once
// A user profile of the program's own in a folder: the XDG config, data, cache and runtime folders
// (the runtime folder user-only) below it, set in the environment, and the application's names,
// so the settings store, themes, languages and the single-instance channel use them.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace ktest {

inline void useProfileFolder(const QString &home)
{
    for (const char *folder : { "config", "data", "cache", "runtime" })
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("halvern.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
}

} // namespace ktest
