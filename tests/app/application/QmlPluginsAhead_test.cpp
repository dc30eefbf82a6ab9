// The plugins of the window's QML modules, loaded ahead: a module's qmldir names its plugin file
// (in its folder or a folder it names), the first import folder with the module wins, resource
// paths and modules without a plugin are passed over; loaded on another thread, a plugin is the
// one the engine's own loader then finds loaded, and the engine imports its module as before.

#include "application/QmlPluginsAhead.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

class QmlPluginsAheadTest : public QObject
{
    Q_OBJECT

private:
    // Makes the missing parent folders first. A failed QVERIFY leaves only this helper: the
    // failure is recorded, but the calling test runs on.
    static void write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Qt's own QtQuick.Layouts plugin, which every test machine has with Qt Quick.
    static QString layoutsPlugin()
    {
        // The class under test does the search itself; value(0) turns an empty result into an
        // empty string, which the caller reports as a missing installation.
        const QmlPluginsAhead ahead({ QStringLiteral("QtQuick.Layouts") },
            { QLibraryInfo::path(QLibraryInfo::QmlImportsPath) });
        return ahead.files().value(0);
    }

private slots:
    void pluginFileOfAQmldir_data()
    {
        // Paths in present and expected are relative to the module's folder; an empty expected
        // means that no plugin file is found.
        QTest::addColumn<QByteArray>("qmldir");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plugin") << QByteArray("module A.B\nplugin abplugin\n") << QStringList { "libabplugin.so" }
                                << QStringLiteral("libabplugin.so");
        QTest::newRow("optional plugin") << QByteArray("module A.B\nlinktarget x\noptional plugin abplugin\nclassname C\n")
                                         << QStringList { "libabplugin.so" } << QStringLiteral("libabplugin.so");
        // The third word names a folder below the module's, so the file is looked for in lib.
        QTest::newRow("in a folder of its own") << QByteArray("plugin abplugin lib\n") << QStringList { "lib/libabplugin.so" }
                                                << QStringLiteral("lib/libabplugin.so");
        QTest::newRow("spaces and a carriage return") << QByteArray("  plugin   abplugin \r\n") << QStringList { "libabplugin.so" }
                                                      << QStringLiteral("libabplugin.so");
        QTest::newRow("file missing") << QByteArray("plugin abplugin\n") << QStringList() << QString();
        // The file lies in the module's own folder, yet a qmldir that names another folder gets no
        // fallback to it.
        QTest::newRow("folder missing") << QByteArray("plugin abplugin nowhere\n") << QStringList { "libabplugin.so" }
                                        << QString();
        QTest::newRow("no plugin") << QByteArray("module A.B\ntypeinfo plugins.qmltypes\n") << QStringList() << QString();
        QTest::newRow("a comment") << QByteArray("# plugin abplugin\n") << QStringList { "libabplugin.so" } << QString();
        // The file really exists, one folder above the module as A/libabplugin.so, and the answer
        // must still be empty.
        QTest::newRow("a name with a path") << QByteArray("plugin ../abplugin\n") << QStringList { "../libabplugin.so" }
                                            << QString();
        QTest::newRow("empty") << QByteArray() << QStringList() << QString();
    }

    void pluginFileOfAQmldir()
    {
        QFETCH(QByteArray, qmldir);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Two levels deep, so that the row with "../" still writes inside the temporary folder.
        const QString module = dir.filePath(QStringLiteral("A/B"));
        QDir().mkpath(module);
        for (const QString &file : std::as_const(present))
            write(QDir(module).filePath(file), "not a library");
        const QString found = QmlPluginsAhead::pluginFile(QString::fromUtf8(qmldir), module);
        // The empty case is kept apart because an empty name would resolve to the module's folder
        // instead of an empty string.
        QCOMPARE(found, expected.isEmpty() ? QString() : QFileInfo(QDir(module).filePath(expected)).absoluteFilePath());
    }

    void firstImportFolderWithTheModuleWins()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        // This folder exists but lacks the module, so the search has to go on to the next one.
        QDir().mkpath(first);
        write(second + QStringLiteral("/A/B/qmldir"), "plugin inner\n");
        write(second + QStringLiteral("/A/B/libinner.so"), "x");
        // C has a qmldir without a plugin line and Absent has no folder at all; neither may add an
        // entry, which leaves one file for three modules.
        write(second + QStringLiteral("/C/qmldir"), "module C\n");
        // Found in the first folder too, once that has it, and without a plugin file there.
        write(dir.filePath(QStringLiteral("third/A/B/qmldir")), "plugin inner\n");

        const QmlPluginsAhead ahead({ QStringLiteral("A.B"), QStringLiteral("C"), QStringLiteral("Absent") },
            { QStringLiteral(":/"), QStringLiteral("qrc:/x"), first, second, dir.filePath(QStringLiteral("third")) });
        QCOMPARE(ahead.files(), QStringList { QFileInfo(second + QStringLiteral("/A/B/libinner.so")).absoluteFilePath() });

        // With the order turned round, third's qmldir is met first. Its libinner.so is missing,
        // and the search must not go on to second, where the file exists: the list stays empty.
        const QmlPluginsAhead shadowed({ QStringLiteral("A.B") }, { dir.filePath(QStringLiteral("third")), second });
        QCOMPARE(shadowed.files(), QStringList());
    }

    void loadedAheadOnAThreadIsWhatTheEngineFinds()
    {
        const QString plugin = layoutsPlugin();
        if (plugin.isEmpty())
            QFAIL("Qt's QtQuick.Layouts plugin is not installed (scripts/setup installs it)");
        {
            // The library must not be loaded yet, or the check after the thread would pass without
            // load having done anything. The block ends this loader before the real loading
            // starts.
            QPluginLoader before(plugin);
            QVERIFY(!before.isLoaded());
        }
        // Held by pointer so that the test can destroy it while the engine and its objects still
        // live.
        auto ahead = std::make_unique<QmlPluginsAhead>(QStringList { QStringLiteral("QtQuick.Layouts") },
            QStringList { QLibraryInfo::path(QLibraryInfo::QmlImportsPath) });
        // Joined at once: the lambda holds ahead by reference, and the checks below need the
        // loading finished.
        std::thread([&ahead] { ahead->load(); }).join();
        // A loader made later for the file shares the loaded library: the engine's makes no load.
        QPluginLoader engineLike(plugin);
        // Nothing called load on this loader, so a true answer comes from the library already
        // loaded in the process.
        QVERIFY(engineLike.isLoaded());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The attached Layout.fillWidth resolves only when the module's types are registered, so
        // creating the component proves the whole import and not just the open library.
        component.setData("import QtQuick\nimport QtQuick.Layouts\nRowLayout { Item { Layout.fillWidth: true } }\n",
            QUrl(QStringLiteral("qrc:/ahead.qml")));
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        // Destroying the object must not unload the library, since the RowLayout made above still
        // runs its code.
        ahead.reset();
        QVERIFY(engineLike.isLoaded());
    }

    void aFileThatIsNoPluginIsLeftForTheEngine()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        write(dir.filePath(QStringLiteral("Broken/qmldir")), "module Broken\nplugin brokenplugin\n");
        // A file of this name is enough to be listed, as the search looks for existence and not
        // for content; only load finds out that it is no library.
        write(dir.filePath(QStringLiteral("Broken/libbrokenplugin.so")), "not a library");
        QmlPluginsAhead ahead({ QStringLiteral("Broken") }, { dir.path() });
        QCOMPARE(ahead.files().size(), 1);
        ahead.load();
        // A fresh loader for the same file shows that the failed attempt left nothing loaded.
        QVERIFY(!QPluginLoader(ahead.files().first()).isLoaded());
    }
};

// The engine test creates Qt Quick items, which need the GUI application object this main sets up
// before the tests run.
QTEST_MAIN(QmlPluginsAheadTest)
#include "QmlPluginsAhead_test.moc"
