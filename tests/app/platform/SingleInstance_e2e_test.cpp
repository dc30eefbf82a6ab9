// The single-instance rule with real processes: the program started beside a holder of the lock
// (this test or another program) hands its link over and ends; without a link it says so and ends
// with 1; a holder killed by SIGKILL frees the lock; of simultaneous starts one stays; a client
// that says nothing holds up nobody; a client of another user is dropped.

#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Puts a lock holder and a second starter in one private runtime folder and checks what each of
// them does. In most tests this process holds the lock and runs the link server, watched by a
// signal spy, while a started program or a bare socket plays the newcomer; in the others the
// started programs compete among themselves. The folder is set before each test, and started
// programs get it through their environment, so both sides meet at the same lock and socket. A
// lock is taken before its server listens, and the spy is connected before anything is sent, or a
// signal could be missed.
const QString kProgram = QStringLiteral(KETTARA_BINARY_DIR "/app/kettara");

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves all the tests and goes when the test object does, so whatever a test
    // leaves in it is still there for the next one.
    QTemporaryDir home_;
    QString runtime_;

    // HOME and the XDG folders point into the temporary folder, which keeps the started program
    // away from the settings and data of whoever runs the tests.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
        // The exit code is the subject here; leaks are the other tests' business.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        // Appended last, so that it wins over an earlier setting of the same option:
        // "abort_on_error=1" becomes "abort_on_error=1:detect_leaks=0", and an empty value gets no
        // leading colon.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        return environment;
    }

    // Returns without waiting for the process to run, so several starts can overlap. The caller
    // owns the process, and QProcess kills one still running when it is destroyed, so a check that
    // fails halfway leaves none behind.
    std::unique_ptr<QProcess> start(const QStringList &arguments) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(programEnvironment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(kProgram, arguments);
        return process;
    }

    // Waits until the running program listens (its socket accepts a connection).
    bool waitUntilListening(int ms) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QLocalSocket probe;
            probe.connectToServer(runtime_ + QStringLiteral("/kettaraevent"));
            if (probe.waitForConnected(100)) {
                // The probe sends no bytes; it only shows that somebody accepts. A socket file
                // left by a dead process refuses the connection, so the file alone does not count
                // as listening.
                probe.abort();
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    // Whether the process has ended (by now, or within ms).
    static bool ended(QProcess &process, int ms)
    {
        // The state is asked first because waitForFinished() returns false for a process that has
        // already ended.
        return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
    }

    static void stop(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            // Asks with SIGTERM first; only a process still there after 15 seconds is killed.
            process.terminate();
            if (!process.waitForFinished(15000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }

private slots:
    void init()
    {
        QVERIFY(home_.isValid());
        runtime_ = home_.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime_);
        // Back to owner-only (0700) before each test.
        QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Set for this process before the two paths below are asked for; started programs get the
        // same value from programEnvironment().
        qputenv("XDG_RUNTIME_DIR", runtime_.toLocal8Bit());
        QFile::remove(singleinstance::lockFilePath());
        QFile::remove(singleinstance::socketPath());
    }

    void aLaterStartHandsItsLinkOverWhole()
    {
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        // Declared after the lock, so it is destroyed before it when the test ends.
        LinkServer server;
        QVERIFY2(server.listen(), qPrintable(server.errorString()));
        QSignalSpy links(&server, &LinkServer::linkReceived);

        // 4096 bytes (the longest link taken), with "=" signs of its own query.
        QByteArray link = "kettara://wc?uri=wc:00e46b69@2?relay-protocol=irn&symKey=";
        // The prefix is 57 bytes, so the first letter added is 'a' + 57 % 26, an "f". The running
        // alphabet makes a lost or swapped piece show in the comparison.
        while (link.size() < 4096)
            link += char('a' + link.size() % 26);
        auto later = start({ QStringLiteral("-protocolUrl=") + QString::fromLatin1(link) });
        // This wait blocks the thread without running its event loop; the QTRY wait below runs it.
        QVERIFY(ended(*later, 30000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 5000);
        QCOMPARE(links.at(0).at(0).toByteArray(), link);
    }

    void aLinkSentInPiecesArrivesWhole()
    {
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);
        QByteArray link(4096, 'x');
        // Ten bytes replace ten, so the link stays 4096 bytes long.
        link.replace(0, 10, "kettara://");

        QLocalSocket client;
        client.connectToServer(singleinstance::socketPath());
        QVERIFY(client.waitForConnected(2000));
        for (int part = 0; part < 3; ++part) {
            // The parts start at 0, 1400 and 2800; the last takes the rest, 1296 bytes, which
            // makes 4096 in all.
            const int from = part * 1400;
            client.write(link.mid(from, part == 2 ? -1 : 1400));
            client.flush();
            QTest::qWait(150); // three separate packets
        }
        QCOMPARE(links.size(), 0); // nothing before the sender's close
        client.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 3000);
        QCOMPARE(links.at(0).at(0).toByteArray(), link);
    }

    void aTooLongLinkIsReadToOneByteMore()
    {
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);
        QVERIFY(singleinstance::sendLink(QByteArray(10000, 'y'), 3000));
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 3000);
        // The excess is cut off, not refused: 10000 bytes sent still give one signal.
        QCOMPARE(links.at(0).at(0).toByteArray().size(), singleinstance::kMaxLinkBytes);
    }

    void aSilentClientHoldsUpNobody()
    {
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        // Short enough for the test to wait until the deadline passes.
        server.setTimeoutMs(1500);
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);

        QLocalSocket silent;
        silent.connectToServer(singleinstance::socketPath());
        QVERIFY(silent.waitForConnected(2000));
        QLocalSocket slow;
        slow.connectToServer(singleinstance::socketPath());
        QVERIFY(slow.waitForConnected(2000));
        slow.write("kettara://cut-by-the-deadline");
        slow.flush();

        QElapsedTimer clock;
        clock.start();
        auto later = start({ QStringLiteral("-protocolUrl=kettara://after-the-silent-one") });
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 20000);
        QCOMPARE(links.at(0).at(0).toByteArray(), QByteArray("kettara://after-the-silent-one"));
        QVERIFY(ended(*later, 20000));
        QCOMPARE(later->exitCode(), 0);

        // The deadline drops both the silent and the unfinished connection, delivering nothing.
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(slow.state(), QLocalSocket::UnconnectedState, 5000);
        // Leaves time for a late signal to show before the links are counted again.
        QTest::qWait(200);
        QCOMPARE(links.size(), 1);
    }

    void aLaterStartWithoutLinkSaysSoAndEndsWithOne()
    {
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        auto later = start({});
        // The loop below runs only in the Running state, so a process still starting would end it
        // at once.
        QVERIFY(later->waitForStarted(5000));
        // The message box is closed as a user would, with its Close key, once it is shown.
        QElapsedTimer clock;
        clock.start();
        while (later->state() == QProcess::Running && clock.elapsed() < 30000) {
            QProcess xdotool;
            xdotool.start(QStringLiteral("xdotool"),
                { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Error!$"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                    QStringLiteral("key"), QStringLiteral("Escape") });
            // Also fails when xdotool cannot be started.
            QVERIFY(xdotool.waitForFinished(10000));
            // After a key was sent the program gets 2 seconds to end; when no window was found
            // yet, the next search follows after 200 ms.
            if (later->waitForFinished(xdotool.exitCode() == 0 ? 2000 : 200))
                break;
        }
        QVERIFY(ended(*later, 1000));
        QCOMPARE(later->exitCode(), 1);
    }

    void aKilledHolderFreesTheLock()
    {
        auto first = start({});
        QVERIFY(waitUntilListening(60000));
        ::kill(pid_t(first->processId()), SIGKILL);
        // The first process must be gone before the next starts, or the two would overlap.
        QVERIFY(first->waitForFinished(10000));

        // The next start runs as the program: it listens and takes links.
        auto next = start({});
        QVERIFY(waitUntilListening(60000));
        QCOMPARE(next->state(), QProcess::Running);
        SingleInstanceLock lock;
        QVERIFY(!lock.tryLock());
        stop(*next);
        // The same lock object that was refused while the program ran now succeeds.
        QVERIFY(lock.tryLock());
    }

    void ofSimultaneousStartsOneStays()
    {
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 4; ++i)
            starts.push_back(start({ QStringLiteral("-protocolUrl=kettara://start-%1").arg(i) }));
        // Every later start ends with 0 once it has handed its link over; one keeps running.
        QElapsedTimer clock;
        clock.start();
        int ended = 0;
        while (clock.elapsed() < 60000) {
            ended = 0;
            for (auto &process : starts)
                ended += process->state() == QProcess::NotRunning ? 1 : 0;
            if (ended == 3)
                break;
            // Runs the event loop, through which the QProcess objects learn that their processes
            // have ended.
            QTest::qWait(100);
        }
        QCOMPARE(ended, 3);
        QVERIFY(waitUntilListening(60000));
        for (auto &process : starts) {
            if (process->state() == QProcess::NotRunning)
                QCOMPARE(process->exitCode(), 0);
        }
        // A last process that was only slower to end would be gone after this second, and the
        // count below would be 0.
        QTest::qWait(1000);
        int running = 0;
        for (auto &process : starts)
            running += process->state() == QProcess::Running ? 1 : 0;
        QCOMPARE(running, 1);
        for (auto &process : starts)
            stop(*process);
    }

    void aClientOfAnotherUserIsDropped()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to connect as another user");
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);
        // Even with the folders and the socket opened to everybody, the peer's uid decides.
        QFile::setPermissions(home_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ExeOther);
        // The runtime folder becomes 0705 and the socket 0606, so file permissions do not stop the
        // child and its connection reaches the server.
        QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ExeOther | QFileDevice::ReadOther);
        QFile::setPermissions(singleinstance::socketPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadOther | QFileDevice::WriteOther);
        const QByteArray path = singleinstance::socketPath().toLocal8Bit();
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first: once the uid is given up, the process may no longer change its
            // gid. The child leaves through _exit(), which skips the exit handlers it shares with
            // the test process.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(4);
            const char link[] = "kettara://from-another-user";
            // The closing zero is not sent: 27 of the array's 28 bytes go out.
            const bool written = ::write(fd, link, sizeof link - 1) == ssize_t(sizeof link - 1);
            ::close(fd);
            ::_exit(written ? 0 : 5);
        }
        int status = 0;
        QElapsedTimer clock;
        clock.start();
        // Polls instead of blocking, so the event loop here keeps running while the child
        // connects.
        while (::waitpid(child, &status, WNOHANG) == 0 && clock.elapsed() < 10000)
            QTest::qWait(20);
        QVERIFY(WIFEXITED(status));
        // Codes 3, 4 and 5 stand for a failed change of user, connect and write. Only 0 shows that
        // the link was really sent, which gives the empty spy below its meaning.
        QCOMPARE(WEXITSTATUS(status), 0);
        QTest::qWait(500);
        QCOMPARE(links.size(), 0);
        // This user's links still arrive.
        QVERIFY(singleinstance::sendLink("kettara://mine", 3000));
        QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 3000);
    }
};

// Gives the tests an event loop without a GUI application; the programs they start are separate
// processes.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstance_e2e_test.moc"
