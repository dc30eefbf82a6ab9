#pragma once
// The C++ plugins of the QML modules the window's first documents import, loaded ahead of the QML
// engine's own request for them.
//
// The engine's type loader loads a module's plugin as it reads the first document that imports
// the module; the graphics set-up loads the graphics driver and its libraries meanwhile, and the
// dynamic loader lets one library load at a time: the type loader's first plugin waited the whole
// driver's load. Loaded here first (on the set-up's thread, before the driver), each plugin is
// already in Qt's table of loaded libraries when the engine asks for it by its file, and the
// engine's request returns without loading anything.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPluginLoader;

class QmlPluginsAhead
{
public:
    // The modules by their names ("QtQuick.Layouts"), looked for in the import folders in order
    // (resource paths are passed over): each module's qmldir in the first folder that has one names
    // its plugin ("plugin" or "optional plugin", the name and, optionally, the plugin's folder).
    // A module without a qmldir or without a plugin is passed over.
    QmlPluginsAhead(const QStringList &modules, const QStringList &importPaths);
    ~QmlPluginsAhead();

    QmlPluginsAhead(const QmlPluginsAhead &) = delete;
    QmlPluginsAhead &operator=(const QmlPluginsAhead &) = delete;

    // The plugin files found, in the order of the modules.
    QStringList files() const { return files_; }

    // Loads the plugins, on any thread (one at a time). A plugin that does not load is left for the
    // engine, which reports it as it would have. The libraries stay loaded when this object goes;
    // keep it until the engine has loaded what it imports (its own requests then share them).
    void load();

    // The plugin file a module's qmldir text names in the module's folder; empty when it names none.
    static QString pluginFile(const QString &qmldirText, const QString &moduleFolder);

private:
    QStringList files_;
    std::vector<std::unique_ptr<QPluginLoader>> loaders_;
};
