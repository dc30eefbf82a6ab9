/*
 * Parses the command line into options and keeps the QML disk cache in step with the program's
 * version. Parsing changes nothing outside its result. The cache check compares a marker file with
 * the version text and acts on the disk or, failing that, on the process environment. It has to
 * run before the QML engine is made, so that the engine finds the variable set.
 */
#include "application/StartupOptions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef KETTARA_VERSION_TEXT
#define KETTARA_VERSION_TEXT "3.303.2026.0714"
#endif

StartupOptions parseStartupOptions(const QStringList &arguments, quint32 storedLevel)
{
    StartupOptions options;
    options.debugLevel = storedLevel;
    for (const QString &argument : arguments) {
        // A launcher that does not fill a field code inside an argument (xdg-open) passes the
        // desktop entry's "-protocolUrl=%u" as it is and the link as an argument of its own.
        if (argument.startsWith(QLatin1String("kettara:"), Qt::CaseInsensitive)) {
            options.protocolUrl = argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        QString name = equals < 0 ? argument : argument.left(equals);
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        if (name.startsWith(QLatin1Char('/')))
            name[0] = QLatin1Char('-');
        if (name.compare(QLatin1String("-debugLevel"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const uint level = value.toUInt(&ok, 10);
            // Text that is no decimal number, as in "-debugLevel=0x2" or a bare "-debugLevel",
            // gives 0 and still replaces the stored level.
            options.debugLevel = ok ? level : 0;
        } else if (name.compare(QLatin1String("-protocolUrl"), Qt::CaseInsensitive) == 0) {
            // The unfilled code leaves a link taken from another argument in place, whichever came
            // first.
            if (value != QLatin1String("%u"))
                options.protocolUrl = value;
        } else {
            options.unknownNames << name;
        }
    }
    return options;
}

QString programVersionText()
{
    return QStringLiteral(KETTARA_VERSION_TEXT);
}

namespace {

bool writeMarker(const QString &path, const QString &version)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = version.toUtf8();
    return file.write(bytes) == bytes.size();
}

} // namespace

DiskCacheRefresh refreshQmlDiskCache(const QString &cacheFolder, const QString &version)
{
    const QString markerPath = cacheFolder + QStringLiteral("/version.txt");
    QFile marker(markerPath);
    // A marker that exists but cannot be opened is treated as absent too.
    if (!marker.open(QIODevice::ReadOnly)) {
        QDir().mkpath(cacheFolder);
        writeMarker(markerPath, version);
        return DiskCacheRefresh::Created;
    }
    const QString stored = QString::fromUtf8(marker.readAll());
    marker.close();
    if (stored == version)
        return DiskCacheRefresh::Kept;
    // Any difference leads here, a step back to an older version too. A marker that cannot be
    // removed keeps its old text, so this version finds the mismatch again at its next start.
    if (QFile::remove(markerPath))
        writeMarker(markerPath, version);
    QDir cache(cacheFolder + QStringLiteral("/qmlcache"));
    // A missing qmlcache folder counts as emptied.
    if (!cache.exists() || cache.removeRecursively())
        return DiskCacheRefresh::Emptied;
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInfo().noquote() << QFileInfo(cache.path()).absoluteFilePath() + QStringLiteral(" could not be removed - disabling QML disk cache");
    return DiskCacheRefresh::Disabled;
}
