// The program's start as a real process: beside a running one (this test holding the lock) the
// stored one-shot debug level is read and removed even by a start that then only hands its link
// over, and unknown options do not stop it; a start of its own shows the main window, and once
// that has drawn the splash is gone and the window carries the program's icon; the window renders
// on a thread of its own unless the user rules that out, its fonts registered before it without a
// complaint, and the interface prints no QML warning on its way up; none of it falls to the QML
// engine collecting its garbage at every allocation. A start removes what saves killed in the
// middle left in the program's own folders, and only the program's marked ones in the output folder.

#include "platform/SingleInstance.h"
#include "services/KtSettings.h"
#include "support/BrandMarkTesting.h"
#include "support/ProgramTesting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The icon the visible window of that size carries (its _NET_WM_ICON's first picture, read whole:
// xprop stops at 250,000 bytes unless told), null when none.
QImage windowIcon(qint64 pid, const QString &size)
{
    for (const ktest::VisibleWindow &window : ktest::visibleWindows(pid)) {
        if (window.size != size)
            continue;
        QProcess property;
        property.start(QStringLiteral("xprop"),
            { QStringLiteral("-id"), QString::number(window.id), QStringLiteral("-len"), QStringLiteral("4000000"),
                QStringLiteral("-notype"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON") });
        property.waitForFinished(10000);
        const QByteArray text = property.readAllStandardOutput();
        const int equals = text.indexOf('=');
        if (equals < 0)
            return {};
        const QList<QByteArray> values = text.mid(equals + 1).split(',');
        if (values.size() < 2)
            return {};
        const int width = values.at(0).trimmed().toInt();
        const int height = values.at(1).trimmed().toInt();
        if (width <= 0 || height <= 0 || values.size() < 2 + qsizetype(width) * height)
            return {};
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, QRgb(values.at(2 + y * width + x).trimmed().toUInt()));
        return icon;
    }
    return {};
}

// The environment of a user's first start in the folder (its own XDG folders and runtime folder),
// leaks not reported by the started program; empty when the runtime folder cannot be made.
QProcessEnvironment firstStartEnvironment(const QString &home)
{
    const QString runtime = home + QStringLiteral("/runtime");
    if (!QDir().mkpath(runtime))
        return {};
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    for (const char *folder : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" })
        environment.insert(QString::fromLatin1(folder), home + QLatin1Char('/') + QString::fromLatin1(folder));
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
    return environment;
}

// The lines of the program's output that the QML engine wrote as warnings: those naming a QML
// document, and the engine's own complaints about the module's singletons and about popups.
QStringList qmlWarnings(const QByteArray &output)
{
    QStringList warnings;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("qrc:/") || line.startsWith("file:/") || line.contains("Cyclic dependency")
            || line.contains("cannot find any window"))
            warnings.append(QString::fromUtf8(line));
    }
    return warnings;
}

} // namespace

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void theSplashGoesOnceTheWindowHasDrawn()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment environment = firstStartEnvironment(home.path());
        QVERIFY(!environment.isEmpty());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"), { QStringLiteral("-debugLevel=0") });
        QVERIFY(program.waitForStarted(10000));
        QByteArray output;
        QObject::connect(&program, &QProcess::readyRead, [&] { output += program.readAll(); });
        QElapsedTimer clock;
        clock.start();
        // The splash (460 x 150) first, then the main window alone (both carry the program's name,
        // told apart by their sizes): on a first run it is shown maximized, which without a window
        // manager (Xvfb) leaves its design size, 1920 x 900.
        const QString mainWindow = QStringLiteral("1920x900");
        QStringList shown;
        bool splashSeen = false;
        while (clock.elapsed() < 60000 && !shown.contains(mainWindow)) {
            QTest::qWait(50);
            shown = ktest::visibleWindowSizes(program.processId());
            splashSeen = splashSeen || shown.contains(QStringLiteral("460x150"));
        }
        QVERIFY2(shown.contains(mainWindow), qPrintable(shown.join(", ")));
        if (!splashSeen)
            qWarning("the splash came and went between two looks");
        QTRY_COMPARE_WITH_TIMEOUT(ktest::visibleWindowSizes(program.processId()), QStringList { mainWindow }, 10000);
        // The window carries the program's icon: the logo's mark.
        const QImage icon = windowIcon(program.processId(), mainWindow);
        QCOMPARE(icon.size(), QSize(256, 256));
        const QStringList mismatches = ktest::iconMarkMismatches(icon);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        // The program made the disk-cache marker of its version.
        QFile marker(home.path() + QStringLiteral("/XDG_CACHE_HOME/HALVERN/Kettara/version.txt"));
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(marker.readAll(), QByteArray("3.303.2026.0714"));
        // Through the locked screen's first seconds the engine printed no warning: the module's
        // singletons loaded in one order, every popup found its window.
        QTest::qWait(5000);
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        output += program.readAll();
        const QStringList warnings = qmlWarnings(output);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The window renders on a thread of its own where the driver allows it (Xvfb's Mesa does), and
    // on the program's thread where the user rules that out.
    void theWindowRendersWhereTheDriverAndTheUserAllow_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QByteArray>("renderLoop");
        QTest::newRow("as the driver allows") << QString() << QByteArray("threaded render loop");
        QTest::newRow("the user rules the thread out") << QStringLiteral("QT_XCB_NO_THREADED_OPENGL")
                                                       << QByteArray("basic render loop");
    }

    void theWindowRendersWhereTheDriverAndTheUserAllow()
    {
        QFETCH(QString, variable);
        QFETCH(QByteArray, renderLoop);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment environment = firstStartEnvironment(home.path());
        QVERIFY(!environment.isEmpty());
        environment.remove(QStringLiteral("QSG_RENDER_LOOP"));
        environment.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
        if (!variable.isEmpty())
            environment.insert(variable, QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"), { QStringLiteral("-debugLevel=0") });
        QVERIFY(program.waitForStarted(10000));
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && !output.contains(" render loop") && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            output += program.readAll();
        }
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        output += program.readAll();
        QVERIFY2(output.contains(renderLoop), output.right(2000).constData());
        // The interface's fonts were registered before the window was made, without a complaint.
        QVERIFY2(!output.contains("Fonts.qml"), output.right(2000).constData());
    }

    // The QML engine may collect its garbage at any allocation: collecting at every one, it still
    // brings the window up, and keeps it through the locked screen's first slides.
    void theWindowLivesThroughACollectionAtEveryAllocation()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment environment = firstStartEnvironment(home.path());
        QVERIFY(!environment.isEmpty());
        environment.insert(QStringLiteral("QV4_MM_AGGRESSIVE_GC"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"), { QStringLiteral("-debugLevel=0") });
        QVERIFY(program.waitForStarted(10000));
        const QString mainWindow = QStringLiteral("1920x900");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 120000 && program.state() == QProcess::Running
            && !ktest::visibleWindowSizes(program.processId()).contains(mainWindow))
            QTest::qWait(100);
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(ktest::visibleWindowSizes(program.processId()).contains(mainWindow));
        QTest::qWait(8000);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
    }

    // What a start removes of the temporary files that saves killed in the middle left, folder by
    // folder: in the program's own folders (configuration, data, cache and state) the marked and the
    // earlier unmarked ones; in the user's folders the program saves into (the output folder the
    // user picked, Documents, where the save dialogs start, and the folder of the last save) only
    // the marked ones, so the user's own hidden ".X.Y.part" files there stay; in folders below
    // those and in other folders nothing. Names like theirs stay everywhere.
    void leftoversOfCutSavesGoAtStart()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = firstStartEnvironment(home.path());
        QVERIFY(!environment.isEmpty());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/XDG_STATE_HOME"));
        const QString output = home.path() + QStringLiteral("/output");
        const QString lastSave = home.path() + QStringLiteral("/exports");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/XDG_CONFIG_HOME")));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), output));
            settings.setLastSaveFolder(lastSave);
            QVERIFY(settings.flush());
        }
        // The user's Documents, as the desktop names it.
        QFile dirs(home.path() + QStringLiteral("/XDG_CONFIG_HOME/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(home.path()) + "/Documents\"\n");
        dirs.close();
        const QString marked
            = QStringLiteral(".Kettara.kettaraSettings.kettara-%1.part").arg(QString(32, QLatin1Char('7')));
        const QString unmarked = QStringLiteral(".Kettara.kettaraSettings.k3x9.part");
        const QStringList users{ QStringLiteral(".movie.mkv.part"), QStringLiteral(".notes.old.part"),
            QStringLiteral(".thesis.v2.part"), QStringLiteral(".backup.tar.part"), unmarked };
        const QStringList alike{ QStringLiteral(".Kettara.kettaraSettings.K3X9.part"),
            QStringLiteral("Kettara.kettaraSettings.k3x9.part"),
            QStringLiteral(".Kettara.kettaraSettings.k3x9.partial"),
            QStringLiteral(".Kettara.kettaraSettings.kettara-%1.part").arg(QString(32, QLatin1Char('X'))) };
        struct Folder {
            QString path;
            QStringList gone; // of marked and users: what the start removes
        };
        const QList<Folder> folders{
            { home.path() + QStringLiteral("/XDG_CONFIG_HOME/HALVERN"), QStringList{ marked } + users },
            { home.path() + QStringLiteral("/XDG_DATA_HOME/HALVERN/Kettara"), QStringList{ marked } + users },
            { home.path() + QStringLiteral("/XDG_CACHE_HOME/HALVERN/Kettara"),
                QStringList{ marked } + users },
            { home.path() + QStringLiteral("/XDG_STATE_HOME/HALVERN/Kettara"),
                QStringList{ marked } + users },
            { output, { marked } },
            { home.path() + QStringLiteral("/Documents"), { marked } },
            { lastSave, { marked } },
            { home.path() + QStringLiteral("/XDG_DATA_HOME/HALVERN/Kettara/Themes"), {} },
            { home.path() + QStringLiteral("/Documents/reports"), {} },
            { home.path() + QStringLiteral("/elsewhere"), {} },
        };
        const auto put = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("cut") == 3;
        };
        for (const Folder& folder : folders) {
            QVERIFY(QDir().mkpath(folder.path));
            for (const QString& name : QStringList{ marked } + users + alike)
                QVERIFY(put(folder.path + QLatin1Char('/') + name));
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"), { QStringLiteral("-debugLevel=0") });
        QVERIFY(program.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && program.state() == QProcess::Running
            && !ktest::visibleWindowSizes(program.processId()).contains(QStringLiteral("1920x900")))
            QTest::qWait(100);
        QVERIFY(ktest::visibleWindowSizes(program.processId()).contains(QStringLiteral("1920x900")));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));

        for (const Folder& folder : folders)
            for (const QString& name : QStringList{ marked } + users + alike)
                QVERIFY2(
                    QFileInfo::exists(folder.path + QLatin1Char('/') + name) != folder.gone.contains(name),
                    qPrintable(folder.path + QLatin1Char('/') + name));
    }

    void aLaterStartTakesTheOneShotLevel()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.debugLevel"), 5));
        }
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);

        QProcess later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        later.setProcessEnvironment(environment);
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"),
            { QStringLiteral("-theme=dark=1"), QStringLiteral("/protocolUrl=kettara://one-shot") });
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(later.readAll().contains("Unknown parameters -theme"));
        QTRY_COMPARE(links.size(), 1);
        QCOMPARE(links.at(0).at(0).toByteArray(), QByteArray("kettara://one-shot"));

        KtSettings settings;
        QVERIFY(!settings.readSetting(QStringLiteral("programSettings.debugLevel")).isValid());
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStart_e2e_test.moc"
