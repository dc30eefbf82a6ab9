#pragma once
// The real program on a road: `kettara` started as a user starts it, on the test's X display, with a
// device emulator reached through the preloaded hidapi stand-in, the HTTPS fixture server as the
// maker's backend and XDG folders of its own; driven with xdotool, and seen through screenshots of
// its window.

#include "ProgramWindow.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace ktest {

class RoadProgram {
public:
    RoadProgram(const QString& home, const EmulatorProcess& emulator, const HttpsFixture& server)
        : home_(home)
        , emulator_(&emulator)
        , server_(&server)
    {
    }
    // The window of a program started otherwise (by a script, say), driven and seen as the roads'
    // own: it is neither started nor stopped here, and knows no peers.
    explicit RoadProgram(const ProgramWindow& started)
        : window_(started.id())
        , size_(started.size())
    {
    }
    ~RoadProgram() { stop(); }

    // The settings store of this process (which writes the program's settings before it starts)
    // goes to the program's configuration folder under home.
    static void useHome(const QString& home)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/XDG_CONFIG_HOME")));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
    }

    // The theme ("dark", "light") the program starts in, written to its settings store.
    static bool useTheme(const QString& key)
    {
        KtSettings settings;
        return settings.writeSetting(QStringLiteral("AppSettings.theme"), key) && settings.flush();
    }

    // Writes the settings a returning user has: the licence accepted, no update check at start,
    // the window's last geometry.
    // The program's pictures folder under home (where its file and folder dialogs start), holding a
    // folder "Older backups"; its path, or an empty text when it cannot be made.
    static QString usePicturesFolder(const QString& home)
    {
        const QString pictures = home + QStringLiteral("/Pictures");
        if (!QDir().mkpath(pictures + QStringLiteral("/Older backups"))
            || !QDir().mkpath(home + QStringLiteral("/XDG_CONFIG_HOME")))
            return QString();
        QFile dirs(home + QStringLiteral("/XDG_CONFIG_HOME/user-dirs.dirs"));
        if (!dirs.open(QIODevice::WriteOnly))
            return QString();
        dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
        return pictures;
    }

    // The program's Documents folder under home (where its file dialogs start): made, and named
    // in the user-dirs file beside the pictures folder a test may have named there; false when
    // either cannot be written.
    static bool useDocumentsFolder(const QString& home)
    {
        const QString documents = home + QStringLiteral("/Documents");
        if (!QDir().mkpath(documents) || !QDir().mkpath(home + QStringLiteral("/XDG_CONFIG_HOME")))
            return false;
        QFile dirs(home + QStringLiteral("/XDG_CONFIG_HOME/user-dirs.dirs"));
        if (dirs.open(QIODevice::ReadOnly) && dirs.readAll().contains("XDG_DOCUMENTS_DIR="))
            return true;
        dirs.close();
        if (!dirs.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        return dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n") > 0;
    }

    // The emulator's data padded so that its host backup image is about bytes long; false when its
    // image is not smaller already.
    static bool padBackupImage(const EmulatorProcess& emulator, int bytes)
    {
        const int length
            = emulator.run(QStringLiteral("backupimage")).section(QLatin1Char(' '), 0, 0).toInt();
        return length > 0 && length < bytes - 200
            && emulator.run(QStringLiteral("pad %1").arg(bytes - length - 40)) == QLatin1String("ok");
    }

    // xdg-open as the program finds it on the PATH (set here, before start()): a stand-in that
    // writes a marker file at the returned path holding the line "xdg-open" and then its first
    // argument; an empty text when it cannot be made.
    static QString useOpenerStandIn(const QString& home)
    {
        const QString marker = home + QStringLiteral("/marker");
        if (!QDir().mkpath(home + QStringLiteral("/bin")))
            return QString();
        QFile opener(home + QStringLiteral("/bin/xdg-open"));
        if (!opener.open(QIODevice::WriteOnly))
            return QString();
        const QByteArray path = QFile::encodeName(marker);
        opener.write("#!/bin/sh\n{ echo xdg-open; echo \"$1\"; } > '" + path + ".tmp'\nmv '" + path
            + ".tmp' '" + path + "'\n");
        opener.close();
        if (!opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return QString();
        qputenv("PATH", QFile::encodeName(home + QStringLiteral("/bin:")) + qgetenv("PATH"));
        return marker;
    }

    // The lines of the marker file the opener stand-in wrote; none before it ran.
    static QStringList markerLines(const QString& marker)
    {
        QFile file(marker);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static bool storeSettings(const QSize& size)
    {
        KtSettings settings;
        const QJsonObject geometry{ { "x", 0 }, { "y", 0 }, { "width", size.width() },
            { "height", size.height() }, { "maximized", false } };
        return settings.writeSetting(QStringLiteral("AppSettings.IsEULAAccepted"), true)
            && settings.writeSetting(QStringLiteral("AppSettings.UpdateCheckOnStart"), false)
            && settings.writeSetting(QStringLiteral("AppSettings.ScreenDimensions"),
                QString::fromUtf8(QJsonDocument(geometry).toJson(QJsonDocument::Compact)));
    }

    // The program started: a kettara of its own (unpacked from the package, say) with its library
    // folders, instead of the build's; set before start().
    void setProgram(const QString& program, const QStringList& libraryFolders)
    {
        programPath_ = program;
        libraryFolders_ = libraryFolders;
    }
    // A first start: the licence is not marked accepted (the window's geometry and no update check
    // at start are still written); set before start().
    void setFirstStart(bool first) { firstStart_ = first; }

    // The log level the program is started with ("-debugLevel"); 0 unless set before start().
    void setDebugLevel(int level) { debugLevel_ = level; }
    // The folder the program is started in; the test's own unless set before start().
    void setWorkingFolder(const QString& folder) { workingFolder_ = folder; }

    // Another emulated device behind the hidapi stand-in beside the first (listed while its socket
    // is there: an emulator unplugged is not); added before start().
    void addDevice(const EmulatorProcess& device) { otherDevices_.append(device.device); }

    // Starts the program; true once its main window of that size is shown.
    bool start(const QSize& size)
    {
        if (!emulator_ || !server_ || !storeSettings(size) || !useDocumentsFolder(home_))
            return false;
        if (firstStart_) {
            KtSettings settings;
            if (!settings.writeSetting(QStringLiteral("AppSettings.IsEULAAccepted"), false)
                || !settings.flush())
                return false;
        }
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" })
            environment.insert(
                QString::fromLatin1(folder), home_ + QLatin1Char('/') + QString::fromLatin1(folder));
        environment.insert(QStringLiteral("KETTARA_FAKEHID_SOCKET"), emulator_->device);
        if (!otherDevices_.isEmpty())
            environment.insert(QStringLiteral("KETTARA_FAKEHID_SOCKET"),
                (QStringList{ emulator_->device } + otherDevices_).join(QLatin1Char(':')));
        environment.insert(QStringLiteral("KETTARA_BACKEND_HOST"),
            QStringLiteral("127.0.0.1:%1").arg(server_->Port("good")));
        environment.insert(
            QStringLiteral("KETTARA_UPDATE_HOST"), QStringLiteral("127.0.0.1:%1").arg(server_->Port("good")));
        environment.insert(QStringLiteral("SSL_CERT_FILE"), QString::fromStdString(server_->CaFile()));
        environment.insert(QStringLiteral("LD_PRELOAD"),
            QStringLiteral(KETTARA_BINARY_DIR "/tests/fakehid/libkettara_fakehid_preload.so"));
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0:verify_asan_link_order=0");
        if (!libraryFolders_.isEmpty())
            environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryFolders_.join(QLatin1Char(':')));
        program_->setProcessEnvironment(environment);
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        // The signals that end a desktop session's programs at their default handling, as a
        // session starts them, whatever this test was started with (a background job ignores
        // SIGINT, nohup SIGHUP).
        program_->setChildProcessModifier([] {
            for (const int number : { SIGTERM, SIGINT, SIGHUP })
                ::signal(number, SIG_DFL);
        });
        if (!workingFolder_.isEmpty())
            program_->setWorkingDirectory(workingFolder_);
        program_->start(
            programPath_.isEmpty() ? QStringLiteral(KETTARA_BINARY_DIR "/app/kettara") : programPath_,
            { QStringLiteral("-debugLevel=%1").arg(debugLevel_) });
        if (!program_->waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        window_.clear();
        while (window_.isEmpty() && clock.elapsed() < 90000) {
            QTest::qWait(100);
            const QString found
                = xdotool({ "search", "--onlyvisible", "--pid", QString::number(program_->processId()) });
            for (const QString& id : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QString shell = xdotool({ "getwindowgeometry", "--shell", id });
                if (shell.contains("WIDTH=" + QString::number(size.width())
                        + "\nHEIGHT=" + QString::number(size.height())))
                    window_ = id;
            }
        }
        if (window_.isEmpty())
            return false;
        size_ = size;
        // The keyboard goes where the pointer is (no window manager): into the window.
        xdotool({ "mousemove", "--window", window_, "40", "40" });
        return true;
    }

    // The next start after stop(): the device unplugged and plugged in again (and so locked), the
    // program started as before; true once the device waits for its global PIN.
    bool startAgain()
    {
        stop();
        if (!emulator_ || emulator_->run(QStringLiteral("unplug")) != QLatin1String("ok")
            || emulator_->run(QStringLiteral("replug")) != QLatin1String("ok") || !start(size_))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (emulator_->run(QStringLiteral("locked")) != QLatin1String("yes") && clock.elapsed() < 10000)
            QTest::qWait(100);
        return emulator_->run(QStringLiteral("locked")) == QLatin1String("yes");
    }

    void stop()
    {
        if (!program_)
            return;
        program_->terminate();
        if (!program_->waitForFinished(20000)) {
            program_->kill();
            program_->waitForFinished(5000);
        }
        program_.reset();
    }

    QImage grab() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(window_.toULongLong()).toImage();
    }

    // The window as it is on the screen now, saved under name.
    QImage shot(const QString& name) const
    {
        const QImage image = grab();
        saveScreenshot(image, name);
        return image;
    }

    // Waits until the screen shows what check wants, lets it settle for settleMs and saves it; false
    // when it does not show within ms.
    bool waitForScreen(const QString& name, const std::function<bool(const QImage&)>& check, int ms = 10000,
        int settleMs = 900) const
    {
        QElapsedTimer clock;
        clock.start();
        QImage image;
        do {
            QTest::qWait(200);
            image = grab();
        } while (!check(image) && clock.elapsed() < ms);
        QTest::qWait(settleMs);
        image = grab();
        saveScreenshot(image, name);
        return check(image);
    }

    // Clicks the coin of a currency in the header (ktest::headerCoin) once the header shows it, the
    // header saved under name; false when it does not come within 40 s.
    bool selectCurrency(const QString& name, bool (*colour)(QRgb)) const
    {
        int at = -1;
        if (!waitForScreen(
                name, [&](const QImage& i) { return (at = headerCoin(i, colour)) >= 0; }, 40000, 300))
            return false;
        clickAt(at, 30 * size_.height() / 1080);
        return true;
    }

    void clickAt(int x, int y) const
    {
        xdotool({ "mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1" });
    }
    // How far the pixels of an area (given at 1920 x 1080) differ between two pictures of the
    // window: the count of pixels more than 40 apart.
    int changed(const QImage& a, const QImage& b, int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int row = y(top); row < y(bottom); ++row)
            for (int column = x(left); column < x(right); ++column)
                count += colourDistance(a.pixel(column, row), b.pixel(column, row)) > 40;
        return count;
    }

    // A click of the right button (a row's context action).
    void rightClickAt(int x, int y) const
    {
        xdotool({ "mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "3" });
    }
    // The window takes the keyboard (there is no window manager to give it).
    void focus() const { xdotool({ "windowfocus", "--sync", window_ }); }
    // The text field at (x, y) clicked and text typed into it once it has taken the keyboard: its
    // caret blinks on the field's line between left and right (at 1920 x 1080; waited for 3 s at
    // most), and the text typed shows there within 3 s. A field that had not taken the keyboard
    // (a loaded machine) is clicked again, emptied and typed into again, five times at most. False
    // when the text never shows.
    bool typeIntoField(int atX, int atY, int left, int right, const QString& text) const
    {
        const auto line
            = [&](const QImage& a, const QImage& b) { return changed(a, b, left, atY - 9, right, atY + 9); };
        for (int attempt = 0; attempt < 5; ++attempt) {
            focus();
            clickAt(x(atX), y(atY));
            QTest::qWait(300);
            QElapsedTimer clock;
            clock.start();
            QImage last = grab();
            while (clock.elapsed() < 3000) {
                QTest::qWait(150);
                const QImage now = grab();
                if (line(last, now) > 0)
                    break;
                last = now;
            }
            key(QStringLiteral("ctrl+a"));
            key(QStringLiteral("BackSpace"));
            QTest::qWait(100);
            const QImage before = grab();
            type(text);
            clock.restart();
            do {
                QTest::qWait(100);
                // More than a caret's pixels: the typed characters.
                if (line(before, grab()) > 60)
                    return true;
            } while (clock.elapsed() < 3000);
        }
        return false;
    }
    void type(const QString& text) const { xdotool({ "type", "--delay", "30", text }); }
    void key(const QString& name) const { xdotool({ "key", name }); }

    // Saves through Qt Quick's file dialog in the middle of the window, once it shows: name typed
    // into its name field and taken with Return, which saves, as the accept button does. The
    // dialog's states are saved as <shot>-dialog and <shot>-name; false when the dialog does not
    // show, or when it is still there, its name field as it was, after Return.
    bool saveThroughDialog(const QString& name, const QString& shot, const QImage& before) const
    {
        if (!waitForScreen(shot + QStringLiteral("-dialog"), [&](const QImage& i) {
                return colourDistance(i.pixel(x(882), y(667)), before.pixel(x(882), y(667))) > 40;
            }))
            return false;
        focus();
        clickAt(x(882), y(667));
        QTest::qWait(300);
        type(name);
        const QImage named = grab();
        key(QStringLiteral("Return"));
        // The dialog goes: its name field, and the text typed into it, no longer where they were.
        return waitForScreen(
            shot + QStringLiteral("-name"),
            [&](const QImage& i) {
                int changed = 0;
                for (int column = x(800); column < x(1000); ++column)
                    for (int row = y(657); row < y(677); ++row)
                        changed += colourDistance(i.pixel(column, row), named.pixel(column, row)) > 40;
                return changed > 200;
            },
            10000, 300);
    }

    // python3 -c code arguments...: its standard output, or nothing when it fails.
    static std::optional<QString> python(const QString& code, const QStringList& arguments = {})
    {
        QProcess process;
        process.start(QStringLiteral("python3"), QStringList{ QStringLiteral("-c"), code } + arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning().noquote() << "python3 failed:" << process.readAllStandardError();
            return std::nullopt;
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A JSON-RPC quantity ("0x" and hex digits, up to 256 bits) in decimal; empty when it is none.
    static QString decimal(const QString& quantity)
    {
        const std::optional<QString> out
            = python(QStringLiteral("import sys\nprint(int(sys.argv[1], 16))"), { quantity });
        return out ? out->trimmed() : QString();
    }

    const QString& window() const { return window_; }
    QSize size() const { return size_; }
    // A point given at 1920 x 1080, scaled to the window.
    int x(int at1920) const { return at1920 * size_.width() / 1920; }
    int y(int at1080) const { return at1080 * size_.height() / 1080; }
    // The program's process, while it runs.
    qint64 processId() const { return program_ ? program_->processId() : 0; }
    // True once the program has ended by itself within ms.
    bool waitForExit(int ms) const { return program_ && program_->waitForFinished(ms); }
    // Sends the running program a signal (SIGTERM, ...); false when it does not run.
    bool signal(int number) const
    {
        return program_ && processId() > 0 && ::kill(pid_t(processId()), number) == 0;
    }
    // The exit code of the program that has ended by itself (returned from main, not ended by a
    // signal); none while it runs, or when a signal ended it.
    std::optional<int> exitCode() const
    {
        if (!program_ || program_->state() != QProcess::NotRunning
            || program_->exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return program_->exitCode();
    }

    // The locked screen's password field takes the keyboard, is emptied and text typed into it.
    void typePassword(const QString& text) const
    {
        focus();
        clickAt(435 * size_.width() / 1920, 510 * size_.height() / 1080);
        QTest::qWait(300);
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        type(text);
    }

    // The global PIN typed on the locked screen, until the device says it is unlocked; the halves
    // of the locked screen part for 750 ms before the unlocked screen is saved under name.
    bool unlock(const QString& pin, const QString& name = QStringLiteral("unlocked")) const
    {
        return emulator_ && unlockDevice(*emulator_, pin, name);
    }
    // The same for the device emulated by device (the one the locked screen lists).
    bool unlockDevice(const EmulatorProcess& device, const QString& pin, const QString& name) const
    {
        QTest::qWait(3000);
        focus();
        clickAt(435 * size_.width() / 1920, 510 * size_.height() / 1080);
        QTest::qWait(300);
        type(pin);
        key(QStringLiteral("Return"));
        QElapsedTimer clock;
        clock.start();
        while (device.run(QStringLiteral("locked")) != QLatin1String("no") && clock.elapsed() < 30000)
            QTest::qWait(200);
        if (device.run(QStringLiteral("locked")) != QLatin1String("no"))
            return false;
        // The program has the device's yes: its locked screen slides away once the unlocked screen
        // is there (made while the PIN was typed, or then).
        if (!waitForScreen(name, lockedScreenParted, 30000, 3000))
            return false;
        return true;
    }

    // Whether the locked screen's halves have parted: near the top its dark and blue halves are far
    // apart in colour while it is closed, alike once it has slid away.
    static bool lockedScreenParted(const QImage& image)
    {
        return colourDistance(image.pixel(image.width() / 4, image.height() / 20),
                   image.pixel(image.width() * 3 / 4, image.height() / 20))
            < 8;
    }

    // Waits until the screen shows what check wants on two grabs 300 ms apart (a frame caught in
    // a change does not count), saved as name; false when it does not within ms.
    bool showsSteady(
        const QString& name, const std::function<bool(const QImage&)>& check, int ms = 30000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (check(grab())) {
                QTest::qWait(300);
                const QImage image = grab();
                if (check(image)) {
                    saveScreenshot(image, name);
                    return true;
                }
            }
            QTest::qWait(200);
        }
        shot(name);
        return false;
    }

    // Waits for the next popup: blue bands (its title, its buttons) placed otherwise than those of
    // the popup that was up when the action began (before), saved as name.
    bool nextPopup(const QString& name, const QList<BlueBand>& before, int ms = 30000) const
    {
        const auto placed = [](const QList<BlueBand>& bands) {
            return bands.isEmpty() ? QPoint() : QPoint(bands.first().top, bands.last().top);
        };
        return showsSteady(
            name,
            [&](const QImage& i) {
                const QList<BlueBand> bands = blueBands(i);
                return bands.size() >= 2 && placed(bands) != placed(before);
            },
            ms);
    }

private:
    QString home_;
    const EmulatorProcess* emulator_ = nullptr;
    const HttpsFixture* server_ = nullptr;
    std::unique_ptr<QProcess> program_;
    QString window_;
    QSize size_;
    int debugLevel_ = 0;
    QString workingFolder_;
    QString programPath_;
    QStringList libraryFolders_;
    bool firstStart_ = false;
    QStringList otherDevices_;
};

} // namespace ktest
