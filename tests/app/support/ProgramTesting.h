#pragma once
// Helpers of the program's QtTest programs: screenshots, reference scripts, random seeds.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <random>

namespace ktest {

// Saves an image as <name>.png in the test's screenshot folder (KETTARA_SCREENSHOT_DIR, set by the
// Xvfb launcher) and returns the file's path; empty when it could not be written.
QString saveScreenshot(const QImage &image, const QString &name);

// Runs tests/oracles/<script> (.js under node, .py under python3) with one case per line on its
// standard input; returns its output lines, or nothing when it could not run or failed (the
// reason goes to the test log).
std::optional<QStringList> runOracle(const QString &script, const QStringList &input);

// A visible window of a process on the test's display: its X window id and its size ("1280x800").
struct VisibleWindow {
    quint32 id = 0;
    QString size;
};

// The visible windows of a process on the test's display, found with xdotool.
QList<VisibleWindow> visibleWindows(qint64 pid);
// Their sizes alone.
QStringList visibleWindowSizes(qint64 pid);

// The run's random generator. Its seed is new on every run and printed once; KETTARA_TEST_SEED=<n>
// repeats a run.
std::mt19937_64 &rng();

} // namespace ktest
