// What "cmake --install" puts in place (the program and the consent program beside it, the library,
// the udev rule, a valid desktop entry for kettara:// links and the icon, the logo's mark at each
// size), a link opened with xdg-open through that entry reaching the running program, the Debian
// package's dependencies and files (made by scripts/package, the command the README names; the keys
// each configuration trusts, and which of them may be packaged, are tests/trust/configure_table.py's).
// The runtime package depends
// on the package of every QML module the interface imports and carries no header and no unversioned
// link (those are in libtamberlib-dev); unpacked into a scratch root, its program starts with no QML
// module but those of its dependencies. Both packages hold the machine-readable copyright file, which
// gives every font, icon and logo the program ships its licence, and the changelog compressed with
// gzip -9n; lintian finds no error in either, and warns only of what docs/building-and-testing.md
// lists.

#include "platform/SingleInstance.h"
#include "support/BrandMarkTesting.h"
#include "support/ProgramTesting.h"

#include <QDir>
#include <QDirIterator>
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

// A file of a package, read from its data archive; empty when it is not there.
QByteArray packagedFile(const QString& deb, const QString& path)
{
    QProcess archive;
    QProcess extract;
    archive.setStandardOutputProcess(&extract);
    archive.start(QStringLiteral("dpkg-deb"), { QStringLiteral("--fsys-tarfile"), deb });
    extract.start(
        QStringLiteral("tar"), { QStringLiteral("-xOf"), QStringLiteral("-"), QLatin1Char('.') + path });
    archive.waitForFinished(120000);
    extract.waitForFinished(120000);
    return extract.exitCode() == 0 ? extract.readAllStandardOutput() : QByteArray();
}

// A paragraph of a machine-readable copyright file: its fields (a continued value keeps its lines,
// joined by "\n", without the leading space) by name.
using Dep5Paragraph = QHash<QString, QString>;

QList<Dep5Paragraph> dep5Paragraphs(const QByteArray& text)
{
    QList<Dep5Paragraph> paragraphs;
    Dep5Paragraph current;
    QString field;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                paragraphs << current;
            current.clear();
            field.clear();
        } else if (line.startsWith(QLatin1Char(' ')) && !field.isEmpty()) {
            current[field]
                += QLatin1Char('\n') + (line.trimmed() == QLatin1String(".") ? QString() : line.mid(1));
        } else {
            field = line.section(QLatin1Char(':'), 0, 0);
            current[field] = line.section(QLatin1Char(':'), 1).trimmed();
        }
    }
    if (!current.isEmpty())
        paragraphs << current;
    return paragraphs;
}

// Whether a path of the sources matches one of a Files field's patterns ("*" any run of characters,
// "/" included; "?" one character).
bool dep5Matches(const QString& patterns, const QString& path)
{
    for (const QString& pattern : patterns.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString expression = QRegularExpression::escape(pattern);
        expression.replace(QLatin1String("\\*"), QLatin1String(".*"))
            .replace(QLatin1String("\\?"), QLatin1String("."));
        if (QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(path).hasMatch())
            return true;
    }
    return false;
}

// The Files paragraph that states a path's licence: the last that matches it, or null.
const Dep5Paragraph* dep5FilesOf(const QList<Dep5Paragraph>& paragraphs, const QString& path)
{
    const Dep5Paragraph* found = nullptr;
    for (const Dep5Paragraph& paragraph : paragraphs)
        if (paragraph.contains(QStringLiteral("Files"))
            && dep5Matches(paragraph.value(QStringLiteral("Files")), path))
            found = &paragraph;
    return found;
}

// A text with every run of white space one space.
QString oneLine(const QString& text)
{
    return text.simplified();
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

    // Each package has the copyright file and the changelog in its documentation folder, the same
    // files in both.
    void bothPackagesHoldTheCopyrightAndTheChangelog()
    {
        QVERIFY(!runtimeDeb_.isEmpty() && !developmentDeb_.isEmpty());
        for (const auto& [deb, package] : { std::pair{ runtimeDeb_, QStringLiteral("kettara") },
                 std::pair{ developmentDeb_, QStringLiteral("libtamberlib-dev") } }) {
            const QStringList files = packageFiles(deb);
            for (const char* name : { "copyright", "changelog.gz" }) {
                const QString file = "./usr/share/doc/" + package + '/' + QLatin1String(name);
                QVERIFY2(files.contains(file), qPrintable(file));
            }
        }
        const QByteArray copyright = packagedFile(runtimeDeb_, "/usr/share/doc/kettara/copyright");
        QVERIFY(!copyright.isEmpty());
        QCOMPARE(packagedFile(developmentDeb_, "/usr/share/doc/libtamberlib-dev/copyright"), copyright);
        QCOMPARE(packagedFile(developmentDeb_, "/usr/share/doc/libtamberlib-dev/changelog.gz"),
            packagedFile(runtimeDeb_, "/usr/share/doc/kettara/changelog.gz"));
    }

    // The copyright file is in the machine-readable format: its header, a Files paragraph for
    // everything first, every licence it names given its text (or the system's copy), the licence
    // texts those of resources/Licenses/ and the program's licence the words of the agreement the
    // program shows. Each font, icon and logo the program ships has its set's licence; our own
    // drawings and the program's code are under the agreement.
    void theCopyrightFileStatesEveryLicence()
    {
        QVERIFY(!runtimeDeb_.isEmpty());
        const QList<Dep5Paragraph> paragraphs
            = dep5Paragraphs(packagedFile(runtimeDeb_, "/usr/share/doc/kettara/copyright"));
        QVERIFY(paragraphs.size() > 3);
        QCOMPARE(paragraphs[0].value("Format"),
            QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QCOMPARE(paragraphs[0].value("Upstream-Name"), QStringLiteral("Kettara"));
        QCOMPARE(paragraphs[1].value("Files"), QStringLiteral("*"));
        // The licences' texts, by short name.
        QHash<QString, QString> texts;
        for (const Dep5Paragraph& paragraph : paragraphs)
            if (!paragraph.contains("Files") && paragraph.contains("License"))
                texts[paragraph.value("License").section('\n', 0, 0)]
                    = paragraph.value("License").section('\n', 1);
        for (const Dep5Paragraph& paragraph : paragraphs) {
            if (!paragraph.contains("Files"))
                continue;
            const QString files = paragraph.value("Files");
            QVERIFY2(!paragraph.value("Copyright").isEmpty(), qPrintable(files));
            const QString licence = paragraph.value("License");
            QVERIFY2(!licence.isEmpty(), qPrintable(files));
            for (const QString& name : licence.split(QRegularExpression(" and | or ")))
                QVERIFY2(!oneLine(texts.value(name)).isEmpty(), qPrintable(name + " of " + files));
        }
        const auto sourceText = [](const char* path) {
            QFile file(QStringLiteral(KETTARA_SOURCE_DIR "/") + QLatin1String(path));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QCOMPARE(oneLine(texts.value("OFL-1.1")), oneLine(sourceText("resources/Licenses/OFL-1.1.txt")));
        QCOMPARE(oneLine(texts.value("MIT")), oneLine(sourceText("resources/Licenses/MIT.txt")));
        QVERIFY(texts.value("CC0-1.0").contains("/usr/share/common-licenses/CC0-1.0"));
        QVERIFY(QFile::exists("/usr/share/common-licenses/CC0-1.0"));
        // After its opening paragraph, the program's licence quotes the agreement word for word.
        const QStringList agreement = texts.value("Kettara-EULA").split(QStringLiteral("\n\n"));
        QVERIFY(agreement.size() > 1);
        const QString eula = sourceText("com/halvern/kettara/gui/Common/Globals.qml");
        for (const QString& quoted : agreement.mid(1))
            QVERIFY2(eula.contains("qsTr(\"" + oneLine(quoted) + "\")"), qPrintable(oneLine(quoted)));

        const std::pair<const char*, const char*> licences[] = {
            { "app/main.cpp", "Kettara-EULA" },
            { "tamberlib/include/tamberlib/TamberLib.h", "Kettara-EULA" },
            { "resources/Fonts/Common/Fonts/Montserrat-Regular.ttf", "OFL-1.1" },
            { "resources/Fonts/Common/Fonts/fa-solid.ttf", "OFL-1.1" },
            { "resources/Fonts/Common/Fonts/fa-regular.ttf", "OFL-1.1" },
            { "resources/Icons/Common/Images/Icons/copy.svg", "MIT" },
            { "resources/Icons/Common/Images/Icons/wifi3.svg", "MIT" },
            { "resources/Icons/Common/Images/Icons/cudekok.svg", "Kettara-EULA" },
            { "resources/cryptoIcons/Images/crypto/btc.svg", "CC0-1.0" },
            { "resources/cryptoIcons/Images/crypto/vlx.svg", "Kettara-EULA" },
            { "resources/cryptoIcons/Images/crypto/token_only.svg", "Kettara-EULA" },
            { "resources/Images/Common/Images/astro.png", "Kettara-EULA" },
            { "resources/Images/Common/Images/WalletConnect.png", "Kettara-EULA and MIT" },
        };
        for (const auto& [path, licence] : licences) {
            QVERIFY2(QFile::exists(QStringLiteral(KETTARA_SOURCE_DIR "/") + QLatin1String(path)), path);
            const Dep5Paragraph* files = dep5FilesOf(paragraphs, QLatin1String(path));
            QVERIFY2(files, path);
            QCOMPARE(files->value("License"), QLatin1String(licence));
        }
        // The sets taken from others: no file of theirs is left to the paragraph for everything.
        for (const char* folder : { "resources/Fonts", "resources/Icons", "resources/cryptoIcons" }) {
            QDirIterator it(QStringLiteral(KETTARA_SOURCE_DIR "/") + QLatin1String(folder), QDir::Files,
                QDirIterator::Subdirectories);
            int seen = 0;
            while (it.hasNext()) {
                const QString path = it.next().mid(QStringLiteral(KETTARA_SOURCE_DIR "/").size());
                const Dep5Paragraph* files = dep5FilesOf(paragraphs, path);
                QVERIFY2(files && files->value("Files") != QLatin1String("*"), qPrintable(path));
                ++seen;
            }
            QVERIFY2(seen > 5, folder);
        }
    }

    // The changelog is Debian's, its newest entry the package's version, compressed as gzip -9n
    // does: no file name and no time in its header, the best compression.
    void theChangelogIsCompressedWithoutNameOrTime()
    {
        QVERIFY(!runtimeDeb_.isEmpty());
        const QByteArray compressed = packagedFile(runtimeDeb_, "/usr/share/doc/kettara/changelog.gz");
        QVERIFY(compressed.size() > 18);
        QCOMPARE(compressed.left(3), QByteArray("\x1f\x8b\x08", 3));
        QCOMPARE(int(compressed[3]) & 0x08, 0); // no name
        QCOMPARE(compressed.mid(4, 4), QByteArray(4, '\0')); // no time
        QCOMPARE(int(compressed[8]), 2); // the slowest, best compression
        QProcess gunzip;
        gunzip.start(QStringLiteral("gzip"), { QStringLiteral("-dc") });
        QVERIFY(gunzip.waitForStarted());
        gunzip.write(compressed);
        gunzip.closeWriteChannel();
        QVERIFY(gunzip.waitForFinished());
        const QByteArray text = gunzip.readAllStandardOutput();
        QVERIFY2(text.startsWith("kettara (3.303.2026.0714) "), text.constData());
        QVERIFY(text.contains("\n -- Halvern <support@halvern.com>  "));
    }

    // lintian finds no error in either package. This build's packages differ from a release's in
    // two ways, whose tags are left out: the data is not compressed (above) and the sanitizer
    // build's binaries keep their symbols. Each warning is one docs/building-and-testing.md lists
    // with its reason.
    void lintianFindsNoError()
    {
        QVERIFY(!runtimeDeb_.isEmpty() && !developmentDeb_.isEmpty());
        const Run lint = run(QStringLiteral("lintian"),
            { "--tag-display-limit", "0", "--suppress-tags",
                "uses-no-compression-for-data-tarball,unstripped-binary-or-object", runtimeDeb_,
                developmentDeb_ },
            QProcessEnvironment::systemEnvironment(), 600000);
        QVERIFY2(lint.code >= 0, lint.output.constData());
        QFile docs(QStringLiteral(KETTARA_SOURCE_DIR "/docs/building-and-testing.md"));
        QVERIFY(docs.open(QIODevice::ReadOnly));
        const QString listed = QString::fromUtf8(docs.readAll());
        QStringList errors;
        QStringList unlisted;
        static const QRegularExpression tagLine(QStringLiteral("^([EW]): [a-z0-9.+-]+: ([a-z0-9-]+)"));
        for (const QByteArray& line : lint.output.split('\n')) {
            const QRegularExpressionMatch tag = tagLine.match(QString::fromUtf8(line));
            if (!tag.hasMatch())
                continue;
            if (tag.captured(1) == QLatin1String("E"))
                errors << QString::fromUtf8(line);
            else if (!listed.contains('`' + tag.captured(2) + '`'))
                unlisted << QString::fromUtf8(line);
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY2(
            unlisted.isEmpty(), qPrintable("not in docs/building-and-testing.md: " + unlisted.join('\n')));
        QCOMPARE(lint.code, 0);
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
