// The real program started again and again as a user starts it, in a home of the test's own: with
// the debug log on (the stored one-shot level) and no documents folder, a start opens no folder
// dialog and writes its log in the state folder ($XDG_STATE_HOME/HALVERN/Kettara, the user's
// alone); a window that is maximized when a window manager's close request (WM_DELETE_WINDOW)
// ends the run stores "maximized" true and opens maximized on the next start.

#include "services/KtSettings.h"
#include "support/ProgramTesting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A connection to the test's display.
struct TestDisplay {
    TestDisplay() : connection(xcb_connect(nullptr, nullptr)) {}
    ~TestDisplay() { xcb_disconnect(connection); }
    TestDisplay(const TestDisplay &) = delete;
    TestDisplay &operator=(const TestDisplay &) = delete;

    bool ok() const { return xcb_connection_has_error(connection) == 0; }
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // What a window manager sends when the user closes the window.
    void requestClose(xcb_window_t window) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(connection);
    }

    // Whether the window asks to be maximized both ways (its _NET_WM_STATE).
    bool maximized(xcb_window_t window) const
    {
        const xcb_atom_t vertical = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t horizontal = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
        if (!reply)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        bool hasVertical = false, hasHorizontal = false;
        for (int i = 0; i < count; ++i) {
            hasVertical = hasVertical || atoms[i] == vertical;
            hasHorizontal = hasHorizontal || atoms[i] == horizontal;
        }
        std::free(reply);
        return hasVertical && hasHorizontal;
    }

    xcb_connection_t *connection;
};

// Waits until the program shows its main window alone, the splash gone, and gives the window's id;
// 0 when that does not come within the deadline. Without a window manager a maximized window
// keeps its design size, 1920 x 900.
quint32 waitForMainWindow(const QProcess &program)
{
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        const QList<ktest::VisibleWindow> windows = ktest::visibleWindows(program.processId());
        if (windows.size() == 1 && windows.first().size == QStringLiteral("1920x900"))
            return windows.first().id;
        QTest::qWait(100);
    }
    return 0;
}

} // namespace

class MainWindowStartTest : public QObject
{
    Q_OBJECT

    QTemporaryDir work_;
    QString home_;

    // The stored geometry, as the program wrote it.
    QJsonObject storedGeometry() const
    {
        KtSettings settings;
        return QJsonDocument::fromJson(settings.readSetting(QStringLiteral("AppSettings.ScreenDimensions")).toString().toUtf8())
            .object();
    }

    std::unique_ptr<QProcess> start()
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_);
        environment.insert("XDG_CONFIG_HOME", home_ + "/.config");
        environment.insert("XDG_DATA_HOME", home_ + "/.local/share");
        environment.insert("XDG_STATE_HOME", home_ + "/.local/state");
        environment.insert("XDG_CACHE_HOME", home_ + "/.cache");
        environment.insert("XDG_RUNTIME_DIR", home_ + "/runtime");
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"));
        return program;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        home_ = work_.path() + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(home_ + "/runtime"));
        QFile::setPermissions(home_ + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_ + "/.config"));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
    }

    void theDebugLogGoesToTheStateFolderWithoutADialog()
    {
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.debugLevel"), 5));
        }
        const std::unique_ptr<QProcess> program = start();
        QVERIFY(program->waitForStarted(10000));
        const QString folder = home_ + QStringLiteral("/.local/state/HALVERN/Kettara");
        const QString log = folder + QStringLiteral("/Kt_DebugLog.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0 || program->state() == QProcess::NotRunning, 120000);
        QVERIFY(program->state() == QProcess::Running);
        // Once the splash has gone, the main window is the only one: no folder dialog came.
        QVERIFY(waitForMainWindow(*program) != 0);
        const QFileDevice::Permissions access = QFileInfo(folder).permissions();
        QVERIFY(access.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(!(access
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther)));
        // The home has no documents folder, and the start made none.
        QVERIFY(!QFileInfo::exists(home_ + "/Documents"));
        program->terminate();
        QVERIFY(program->waitForFinished(60000));
    }

    void aMaximizedWindowOpensMaximizedOnTheNextStart()
    {
        TestDisplay display;
        QVERIFY(display.ok());
        KtSettings().removeSetting(QStringLiteral("AppSettings.ScreenDimensions"));

        // The first start has no stored geometry: maximized.
        std::unique_ptr<QProcess> program = start();
        QVERIFY(program->waitForStarted(10000));
        const quint32 first = waitForMainWindow(*program);
        QVERIFY(first != 0);
        QTRY_VERIFY_WITH_TIMEOUT(display.maximized(first), 60000);
        display.requestClose(first);
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitCode(), 0);
        const QJsonObject stored = storedGeometry();
        QVERIFY2(stored.value("maximized").toBool(), QJsonDocument(stored).toJson().constData());

        program = start();
        QVERIFY(program->waitForStarted(10000));
        const quint32 next = waitForMainWindow(*program);
        QVERIFY(next != 0);
        QTRY_VERIFY_WITH_TIMEOUT(display.maximized(next), 60000);
        program->terminate();
        QVERIFY(program->waitForFinished(60000));
    }
};

QTEST_GUILESS_MAIN(MainWindowStartTest)
#include "MainWindowStart_e2e_test.moc"
