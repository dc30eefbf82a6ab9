#pragma once
// What the program's start reads before anything is built: the command line ("-debugLevel=N",
// "-protocolUrl=LINK"; names in any letter case, "/" for "-", the value everything after the first
// "=") and the QML disk-cache marker "version.txt". The desktop entry's "-protocolUrl=%u" reaches
// the program unfilled from launchers that fill only whole-argument field codes, which append the
// link as an argument of its own: an argument that is a "kettara:" link is the link, and an
// unfilled "%u" is none.

#include <QString>
#include <QStringList>

#include <cstdint>

struct StartupOptions {
    quint32 debugLevel = 0;
    QString protocolUrl;
    // Names of the options not known, without their values, in the order given.
    QStringList unknownNames;
};

// arguments: the command line after the program's path. storedLevel: the one-shot level read from
// the settings (0 when none); the command line overrides it.
StartupOptions parseStartupOptions(const QStringList &arguments, quint32 storedLevel = 0);

// The build's version text, written into "version.txt".
QString programVersionText();

// The outcome of refreshing the QML disk cache in cacheFolder.
enum class DiskCacheRefresh {
    Kept, // the marker holds this version
    Created, // there was no marker: it was written, the cache left alone
    Emptied, // another version: the marker rewritten and "qmlcache" removed
    Disabled, // another version, but "qmlcache" could not be removed: QML_DISABLE_DISK_CACHE=1
};

// Compares "version.txt" in cacheFolder with version and acts as DiskCacheRefresh says.
DiskCacheRefresh refreshQmlDiskCache(const QString &cacheFolder, const QString &version);
