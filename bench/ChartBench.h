#pragma once
// What the chart benchmarks share: an X display to show a window on, and a second run of the same
// benchmarks at device pixel ratio 2 in a child process.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

namespace kbench {

// False (with a message) when there is no X display.
inline bool haveDisplay(const char* name)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    std::fprintf(stderr, "%s needs an X display: run it under xvfb-run -a\n", name);
    return false;
}

// True in the child that runs at pixel ratio 2.
inline bool isPixelRatioChild()
{
    return qEnvironmentVariableIsSet("KETTARA_BENCH_DPR_CHILD");
}

// The program's arguments, taken before the benchmark library removes the ones it reads.
inline QStringList arguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Runs this program again with QT_SCALE_FACTOR=2 and the given arguments; its exit code.
inline int runAtPixelRatio2(const QStringList& args)
{
    std::fflush(stdout);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("KETTARA_BENCH_DPR_CHILD"), QStringLiteral("1"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationFilePath(), args);
    second.waitForFinished(-1);
    return second.exitCode();
}

} // namespace kbench
