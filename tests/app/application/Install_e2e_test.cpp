// What "cmake --install" puts in place (the program and the consent program beside it, the library,
// the udev rule, a valid desktop entry for kettara:// links and the icon, the logo's mark at each
// size), a link opened with xdg-open through that entry reaching the running program, the Debian
// package's dependencies and files (made by scripts/package, the command the README names; the keys
// each configuration trusts, and which of them may be packaged, are tests/trust/configure_table.py's).
// The runtime package depends
// on the package of every QML module the interface imports and carries no header and no unversioned
// link (those are in libtamberlib-dev); unpacked into a scratch root, its program starts with no QML
// module but those of its dependencies.

#include "platform/SingleInstance.h"
#include "support/BrandMarkTesting.h"
#include "support/ProgramTesting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kBuild = QStringLiteral(KETTARA_BINARY_DIR);

struct Run {
    int code = -1;
    QByteArray output;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    int ms = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll() };
}

// A tool run in the test's own environment.
Run tool(const QString& program, const QStringList& arguments)
{
    return run(program, arguments, QProcessEnvironment::systemEnvironment());
}

// The package names of a Depends field, without their version constraints.
QStringList packageNames(const QByteArray& depends)
{
    QStringList names;
    for (const QString& entry : QString::fromUtf8(depends).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        for (const QString& alternative : entry.split(QLatin1Char('|')))
            names << alternative.section(QLatin1Char('('), 0, 0).trimmed();
    }
    return names;
}

// The files of a package, one path a line as "dpkg-deb -c" prints them ("./usr/bin/kettara",
// "./usr/lib/libtamberlib.so -> libtamberlib.so.0").
QStringList packageFiles(const QString& deb)
{
    const Run contents = tool("dpkg-deb", { "-c", deb });
    QStringList files;
    for (const QByteArray& line : contents.output.split('\n')) {
        const int at = line.indexOf(" ./");
        if (at >= 0)
            files << QString::fromUtf8(line.mid(at + 1));
    }
    return files;
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    QString root_; // the DESTDIR
    QString runtimeDeb_; // the packages cpack made
    QString developmentDeb_;

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        root_ = work_.path() + QStringLiteral("/root");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), root_);
        const Run install
            = run(QStringLiteral("cmake"), { "--install", kBuild, "--prefix", "/usr" }, environment);
        QVERIFY2(install.code == 0, install.output.constData());
    }

    void theTreeHoldsWhatTheProgramNeeds()
    {
        QVERIFY(QFileInfo(root_ + "/usr/bin/kettara").isExecutable());
        QVERIFY(QFileInfo(root_ + "/usr/bin/kettara-consent").isExecutable());
        QVERIFY(!QDir(root_ + "/usr/lib").entryList({ "libtamberlib.so*" }).isEmpty());
        QVERIFY(QFile::exists(root_ + "/usr/lib/udev/rules.d/70-kettara.rules"));
        QVERIFY(QFile::exists(root_ + "/usr/share/icons/hicolor/scalable/apps/kettara.svg"));
        const QString entry = root_ + "/usr/share/applications/kettara.desktop";
        QFile desktop(entry);
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray text = desktop.readAll();
        QVERIFY(text.contains("\nMimeType=x-scheme-handler/kettara;\n"));
        QVERIFY(text.contains("\nExec=kettara -protocolUrl=%u\n"));
        QVERIFY(text.contains("\nIcon=kettara\n"));
        const Run validate = run(
            QStringLiteral("desktop-file-validate"), { entry }, QProcessEnvironment::systemEnvironment());
        QVERIFY2(validate.code == 0 && validate.output.trimmed().isEmpty(), validate.output.constData());
    }

    // The installed icon, as the SVG and at each pixel size, is the logo's mark.
    void theInstalledIconIsTheMark()
    {
        const QString icons = root_ + QStringLiteral("/usr/share/icons/hicolor/");
        QImageReader svg(icons + QStringLiteral("scalable/apps/kettara.svg"));
        svg.setScaledSize(QSize(256, 256));
        const QImage drawn = svg.read();
        QVERIFY2(!drawn.isNull(), qPrintable(svg.errorString()));
        QStringList mismatches = ktest::iconMarkMismatches(drawn);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        for (int size : { 16, 24, 32, 48, 64, 128, 256, 512 }) {
            const QString name = QStringLiteral("%1x%1/apps/kettara.png").arg(size);
            const QImage icon(icons + name);
            QCOMPARE(icon.size(), QSize(size, size));
            // Below 48 pixels the hexagon's stroke is thinner than a pixel or two: only the colours
            // of the larger sizes are looked at.
            if (size < 48)
                continue;
            mismatches = ktest::iconMarkMismatches(icon);
            QVERIFY2(mismatches.isEmpty(),
                qPrintable(name + QStringLiteral(": ") + mismatches.join(QStringLiteral("; "))));
        }
    }

    void xdgOpenHandsTheLinkToTheRunningProgram()
    {
        const QString share = root_ + QStringLiteral("/usr/share");
        QCOMPARE(run(QStringLiteral("update-desktop-database"), { share + "/applications" },
                     QProcessEnvironment::systemEnvironment())
                     .code,
            0);
        const QString runtime = work_.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* desktop :
            { "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID" })
            environment.remove(QString::fromLatin1(desktop));
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("XDG_DATA_DIRS", share);
        environment.insert("XDG_DATA_HOME", work_.path() + "/data");
        environment.insert("XDG_CONFIG_HOME", work_.path() + "/config");
        environment.insert("HOME", work_.path());
        environment.insert("PATH", root_ + "/usr/bin:" + environment.value("PATH"));
        environment.insert("LD_LIBRARY_PATH", root_ + "/usr/lib");
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        const QByteArray link = "kettara://wc?uri=wc:8a5e5bdc@2?relay-protocol=irn&symKey=587d5484";
        const Run open = run(QStringLiteral("xdg-open"), { QString::fromLatin1(link) }, environment, 60000);
        QVERIFY2(open.code == 0, open.output.constData());
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 30000);
        QCOMPARE(links.at(0).at(0).toByteArray(), link);
    }

    void theDebianPackageDependsOnWhatItLoads()
    {
        const QString out = work_.path() + QStringLiteral("/package");
        // The programs of a sanitizer build make a package of about half a gigabyte: it is left
        // uncompressed (a quarter of the packaging's processor time), which changes nothing that is
        // read from it here.
        // The command the README names, over this tree (KETTARA_PACKAGE_BUILD: built already).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KETTARA_PACKAGE_BUILD"), kBuild);
        const Run pack = run(QStringLiteral(KETTARA_SOURCE_DIR "/scripts/package"),
            { "-B", out, "-D", "CPACK_DEBIAN_COMPRESSION_TYPE=none" }, environment, 500000);
        QVERIFY2(pack.code == 0, pack.output.constData());
        const QStringList packages = QDir(out).entryList({ "kettara_*.deb" });
        QCOMPARE(packages.size(), 1);
        const QString deb = out + QLatin1Char('/') + packages.first();
        runtimeDeb_ = deb;
        const QStringList development = QDir(out).entryList({ "libtamberlib-dev_*.deb" });
        if (development.size() == 1)
            developmentDeb_ = out + QLatin1Char('/') + development.first();
        const Run depends = run(
            QStringLiteral("dpkg-deb"), { "-f", deb, "Depends" }, QProcessEnvironment::systemEnvironment());
        QCOMPARE(depends.code, 0);
        const QString list = QString::fromUtf8(depends.output);
        // From dpkg-shlibdeps: the program's and the library's shared libraries.
        for (const char* package : { "libqt6core6", "libqt6quick6", "libqt6widgets6", "libhidapi-hidraw0",
                 "libssl3", "libsecp256k1-1", "libevent-2.1-7" })
            QVERIFY2(list.contains(QString::fromLatin1(package)), qPrintable(list));
        // Loaded by the QML engine or at a first use, linked by nothing.
        for (const char* package : { "qml6-module-qtquick,", "qml6-module-qtquick-window",
                 "qml6-module-qtquick-controls", "qml6-module-qt5compat-graphicaleffects", "qt6-qpa-plugins",
                 "qml6-module-qt-labs-folderlistmodel", "libsecret-1-0", "fonts-wqy-microhei",
                 "qt6-translations-l10n" })
            QVERIFY2(list.contains(QString::fromLatin1(package)), qPrintable(list));
        const Run contents
            = run(QStringLiteral("dpkg-deb"), { "-c", deb }, QProcessEnvironment::systemEnvironment());
        for (const char* file : { "./usr/bin/kettara\n", "./usr/bin/kettara-consent\n",
                 "./usr/share/applications/kettara.desktop", "./usr/lib/udev/rules.d/70-kettara.rules",
                 "libtamberlib.so" })
            QVERIFY2(contents.output.contains(file), file);
    }

    // Every module the interface's QML files import (and those they pull in) that lies in the
    // system's QML folder belongs to a package the runtime package depends on.
    void theRuntimePackageDependsOnEveryImportedModule()
    {
        QVERIFY(!runtimeDeb_.isEmpty());
        const QString system = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
        const QString scanner
            = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/qmlimportscanner";
        const Run scan = tool(scanner,
            { "-rootPath", KETTARA_SOURCE_DIR "/com", "-rootPath", KETTARA_SOURCE_DIR "/charts",
                "-importPath", system });
        QCOMPARE(scan.code, 0);
        // The scanner's complaints about qmldir-less folders come before the JSON array.
        const QJsonArray imports = QJsonDocument::fromJson(scan.output.mid(scan.output.indexOf('['))).array();
        QVERIFY(!imports.isEmpty());
        const Run depends = tool("dpkg-deb", { "-f", runtimeDeb_, "Depends" });
        const QStringList names = packageNames(depends.output);
        QStringList seen;
        for (const QJsonValue& value : imports) {
            const QJsonObject import = value.toObject();
            const QString qmldir = import.value("path").toString() + "/qmldir";
            const bool systemModule
                = import.value("type").toString() == "module" && qmldir.startsWith(system + '/');
            if (!systemModule || !QFile::exists(qmldir))
                continue;
            const Run owner = tool("dpkg-query", { "-S", qmldir });
            QCOMPARE(owner.code, 0);
            const QString package = QString::fromUtf8(owner.output).section(QLatin1Char(':'), 0, 0).trimmed();
            const QString module = import.value("name").toString();
            QVERIFY2(names.contains(package),
                qPrintable(module + " is in " + package + ", not in " + names.join(", ")));
            seen << package;
        }
        // The platform module of the tray notifications, which the build machines alone had.
        QVERIFY2(seen.contains("qml6-module-qt-labs-platform"), qPrintable(seen.join(", ")));
    }

    // The runtime package holds what runs; the headers and the unversioned link are in the
    // development package, which needs the runtime package of its version.
    void theHeadersAndTheLinkAreInTheDevelopmentPackage()
    {
        QVERIFY(!runtimeDeb_.isEmpty());
        QVERIFY2(!developmentDeb_.isEmpty(), "no libtamberlib-dev package");
        const QStringList runtime = packageFiles(runtimeDeb_);
        QVERIFY(runtime.contains("./usr/bin/kettara"));
        const QRegularExpression versioned(
            QStringLiteral("^\\./usr/lib/libtamberlib\\.so\\.0\\.\\d+\\.\\d+$"));
        QVERIFY2(!runtime.filter(versioned).isEmpty(), qPrintable(runtime.join('\n')));
        const QRegularExpression soname(QStringLiteral("^\\./usr/lib/libtamberlib\\.so\\.0 -> "));
        QVERIFY(!runtime.filter(soname).isEmpty());
        for (const QString& file : runtime) {
            QVERIFY2(!file.startsWith("./usr/include/"), qPrintable(file));
            const bool link
                = file == "./usr/lib/libtamberlib.so" || file.startsWith("./usr/lib/libtamberlib.so ");
            QVERIFY2(!link, qPrintable(file));
        }
        const QStringList development = packageFiles(developmentDeb_);
        QVERIFY(development.contains("./usr/include/tamberlib/TamberLib.h"));
        QVERIFY(development.contains("./usr/lib/libtamberlib.so -> libtamberlib.so.0"));
        for (const QString& file : development)
            QVERIFY2(!file.startsWith("./usr/bin/") && !file.startsWith("./usr/lib/libtamberlib.so."),
                qPrintable(file));
        const Run depends = tool("dpkg-deb", { "-f", developmentDeb_, "Depends" });
        QCOMPARE(depends.output.trimmed(), QByteArray("kettara (= 3.303.2026.0714)"));
    }

    // Unpacked into a scratch root, the program finds the QML modules of its dependencies alone
    // (qt.conf beside it points the engine at a folder holding just their files) and shows its
    // window (the licence comes first) with no module missing.
    void theUnpackedProgramStartsWithItsDependencies()
    {
        QVERIFY(!runtimeDeb_.isEmpty());
        const QString scratch = work_.path() + QStringLiteral("/scratch");
        QCOMPARE(tool("dpkg-deb", { "-x", runtimeDeb_, scratch }).code, 0);
        const QString system = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
        const QString modules = work_.path() + QStringLiteral("/qml");
        const Run depends = tool("dpkg-deb", { "-f", runtimeDeb_, "Depends" });
        int linked = 0;
        for (const QString& package : packageNames(depends.output)) {
            const Run files = tool("dpkg-query", { "-L", package });
            for (const QByteArray& line : files.output.split('\n')) {
                const QString file = QString::fromUtf8(line);
                if (!file.startsWith(system + '/') || QFileInfo(file).isDir())
                    continue;
                const QString target = modules + file.mid(system.size());
                QVERIFY(QDir().mkpath(QFileInfo(target).path()));
                QVERIFY(QFile::link(file, target));
                ++linked;
            }
        }
        QVERIFY(linked > 0);
        QFile conf(scratch + QStringLiteral("/usr/bin/qt.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        QByteArray paths = "[Paths]\n";
        const std::pair<const char*, QLibraryInfo::LibraryPath> kept[]
            = { { "Prefix", QLibraryInfo::PrefixPath }, { "ArchData", QLibraryInfo::ArchDataPath },
                  { "Data", QLibraryInfo::DataPath }, { "Libraries", QLibraryInfo::LibrariesPath },
                  { "Plugins", QLibraryInfo::PluginsPath } };
        for (const auto& [key, path] : kept)
            paths += QByteArray(key) + '=' + QLibraryInfo::path(path).toUtf8() + '\n';
        conf.write(paths + "QmlImports=" + modules.toUtf8() + '\n');
        conf.close();

        const QString home = work_.path() + QStringLiteral("/scratch-home");
        QVERIFY(QDir().mkpath(home + "/runtime"));
        QFile::setPermissions(
            home + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
        for (const char* folder : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
            environment.insert(QString::fromLatin1(folder), home + '/' + QString::fromLatin1(folder));
        environment.insert("QML_IMPORT_PATH", modules);
        environment.remove("QML2_IMPORT_PATH");
        environment.insert("LD_LIBRARY_PATH", scratch + "/usr/lib");
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        QProcess program;
        QByteArray output;
        connect(&program, &QProcess::readyRead, this, [&] { output += program.readAll(); });
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(scratch + QStringLiteral("/usr/bin/kettara"), { QStringLiteral("-debugLevel=0") });
        QVERIFY(program.waitForStarted(10000));
        // On a first run the window opens maximized, which without a window manager leaves its
        // design size.
        QTRY_VERIFY2_WITH_TIMEOUT(ktest::visibleWindowSizes(program.processId()).contains("1920x900")
                || program.state() == QProcess::NotRunning,
            output.constData(), 120000);
        QVERIFY2(program.state() == QProcess::Running, output.constData());
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
        output += program.readAll();
        QVERIFY2(!output.contains("is not installed") && !output.contains("module \""), output.constData());
    }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "Install_e2e_test.moc"
