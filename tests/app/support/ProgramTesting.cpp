/*
 * Most of this code runs outside programs through QProcess and turns their text output into Qt
 * values: xdotool for windows, node or python3 for reference scripts. Each wait on them has a time
 * limit, so a stuck program ends in a result the test can look at. Failures come back as an empty
 * string, a shorter list or std::nullopt, and the caller decides what they mean. The random
 * generator is the one piece of state kept between calls.
 */
#include "ProgramTesting.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <QtGlobal>

#include <cstdio>

namespace ktest {

QString saveScreenshot(const QImage &image, const QString &name)
{
    QString dir = qEnvironmentVariable("KETTARA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/kettara-screenshots");
    // mkpath also succeeds when the folder is already there. A second picture of the same name
    // replaces the first.
    if (!QDir().mkpath(dir))
        return {};
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path, "PNG"))
        return {};
    return path;
}

QList<VisibleWindow> visibleWindows(qint64 pid)
{
    // xdotool ends at the first X error: a window of the display that goes while it walks the
    // tree (a splash closing, Qt's short-lived windows) ends the search with what it had found so
    // far. Such a search is made again.
    QByteArray ids;
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid) });
        search.waitForFinished(10000);
        ids = search.readAllStandardOutput();
        // Any other outcome ends the attempts, an empty list included. After five X errors the
        // last attempt's partial list is used.
        if (!search.readAllStandardError().contains("X Error"))
            break;
        QThread::msleep(50);
    }
    QList<VisibleWindow> windows;
    for (const QByteArray &id : ids.split('\n')) {
        if (id.trimmed().isEmpty())
            continue;
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"),
            { QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id.trimmed()) });
        geometry.waitForFinished(10000);
        QString width, height;
        for (const QByteArray &line : geometry.readAllStandardOutput().split('\n')) {
            if (line.startsWith("WIDTH="))
                width = QString::fromLatin1(line.mid(6));
            else if (line.startsWith("HEIGHT="))
                height = QString::fromLatin1(line.mid(7));
        }
        // A window gone since the search has no geometry.
        if (width.isEmpty() || height.isEmpty())
            continue;
        windows.append({ id.trimmed().toUInt(), width + QLatin1Char('x') + height });
    }
    return windows;
}

QStringList visibleWindowSizes(qint64 pid)
{
    QStringList sizes;
    for (const VisibleWindow &window : visibleWindows(pid))
        sizes << window.size;
    return sizes;
}

std::optional<QStringList> runOracle(const QString &script, const QStringList &input)
{
    const QString dir = QStringLiteral(KETTARA_ORACLE_DIR);
    QString program;
    if (script.endsWith(QStringLiteral(".js")))
        program = QStringLiteral("node");
    else if (script.endsWith(QStringLiteral(".py")))
        program = QStringLiteral("python3");
    else {
        qWarning("unknown reference script kind: %s", qPrintable(script));
        return std::nullopt;
    }
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that runs with the device stand-ins preloaded (EmulatorProcess.h) does not hand them
    // to the reference script, which has no sanitizer runtime for them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(program, {dir + QLatin1Char('/') + script});
    if (!process.waitForStarted(30000)) {
        qWarning("cannot start %s %s", qPrintable(program), qPrintable(script));
        return std::nullopt;
    }
    QByteArray all;
    for (const QString &line : input)
        all += line.toUtf8() + '\n';
    process.write(all);
    // Closing the channel gives the script its end of input; one that reads to the end would
    // otherwise wait until the 300 second limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(script), process.readAllStandardError().constData());
        // A timeout leaves the script running, so it is killed and waited for before the QProcess
        // goes out of scope.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        return std::nullopt;
    }
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    // Splitting empty output would give one empty line, so this returns an empty list: success
    // without output, as opposed to std::nullopt. Output "a\nb\n" lost its last newline above and
    // gives a and b.
    if (out.isEmpty())
        return QStringList{};
    return out.split(QLatin1Char('\n'));
}

std::mt19937_64 &rng()
{
    // The initializer runs once, on the first call, and all callers then draw from one sequence.
    // Repeating a run therefore needs the same order of draws as well as the same seed.
    static std::mt19937_64 generator = [] {
        bool ok = false;
        quint64 seed = qEnvironmentVariable("KETTARA_TEST_SEED").toULongLong(&ok);
        // An unset or non-numeric variable fails the conversion, while 0 is a valid seed. The
        // second draw, shifted by 32 bits, fills the upper half of the seed.
        if (!ok)
            seed = std::random_device{}() ^ (quint64(std::random_device{}()) << 32);
        std::fprintf(stderr, "KETTARA_TEST_SEED=%llu\n", static_cast<unsigned long long>(seed));
        return std::mt19937_64(seed);
    }();
    return generator;
}

} // namespace ktest
