/*
 * Resolves module names to plugin files at construction and opens the libraries in a separate
 * step. Construction reads the qmldir texts and prepares a loader for each file found; load() then
 * walks those loaders in module order. The two steps can run on different threads, provided
 * construction has ended before load() begins, since nothing here locks.
 */
#include "application/QmlPluginsAhead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

QmlPluginsAhead::QmlPluginsAhead(const QStringList &modules, const QStringList &importPaths)
{
    for (const QString &module : modules) {
        const QString relative = QString(module).replace(QLatin1Char('.'), QLatin1Char('/'));
        for (const QString &path : importPaths) {
            if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:")))
                continue;
            const QString folder = QDir(path).filePath(relative);
            QFile qmldir(QDir(folder).filePath(QStringLiteral("qmldir")));
            if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString file = pluginFile(QString::fromUtf8(qmldir.readAll()), folder);
            if (!file.isEmpty()) {
                files_ << file;
                loaders_.push_back(std::make_unique<QPluginLoader>(file));
            }
            // The first folder with a readable qmldir settles the module, even when it yields no
            // plugin file.
            break;
        }
    }
}

// Defined here, where QPluginLoader is a complete type, as unique_ptr needs to delete it.
QmlPluginsAhead::~QmlPluginsAhead() = default;

QString QmlPluginsAhead::pluginFile(const QString &qmldirText, const QString &moduleFolder)
{
    const QStringList lines = qmldirText.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // "optional plugin abc sub" becomes "plugin abc sub", which gives sub/libabc.so under the
        // module's folder.
        if (!words.isEmpty() && words.first() == QLatin1String("optional"))
            words.removeFirst();
        if (words.size() < 2 || words.first() != QLatin1String("plugin"))
            continue;
        const QString &name = words.at(1);
        if (name.contains(QLatin1Char('/')))
            return {};
        // The plugin's own folder, when the qmldir names one, is relative to the module's.
        QDir dir(moduleFolder);
        if (words.size() > 2 && !dir.cd(words.at(2)))
            return {};
        const QFileInfo file(dir.filePath(QStringLiteral("lib%1.so").arg(name)));
        // A named file that does not exist counts as no plugin, so the constructor makes no loader
        // for it.
        return file.isFile() ? file.absoluteFilePath() : QString();
    }
    return {};
}

void QmlPluginsAhead::load()
{
    // A loader loads once: asked again, it answers what it did.
    for (const std::unique_ptr<QPluginLoader> &loader : loaders_)
        loader->load();
}
