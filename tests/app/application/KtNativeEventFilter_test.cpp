// The program's platform observations on a real X display and a private system bus: Caps Lock
// pressed with xdotool is reported on its release with the X server's state; logind's
// PrepareForSleep(false) from python-dbusmock's logind template reports the Caps Lock state and
// then the resume; key and button events are activity, a move is not; the output folder is the
// stored one or the one picked, and a cancelled pick changes nothing.

#include "application/KtNativeEventFilter.h"
#include "platform/CapsLockState.h"
#include "services/KtSettings.h"

#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// The script's next answer; an empty string plays the cancelled dialog. It lives at namespace
// level because the picker is handed over as a plain function pointer, which cannot capture
// anything.
QString pickedFolder;
// Counts the calls, so a test can prove that no dialog was asked for as well as that one was.
int picks = 0;

QString scriptedPicker(const QString &title, const QString &)
{
    ++picks;
    Q_ASSERT(title == QStringLiteral("Select folder to save the files in"));
    return pickedFolder;
}

// True only when the tool ended within ten seconds with exit code 0. A tool that cannot be started
// also gives false, since there is then nothing to wait for.
bool runXdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

} // namespace

// Qt Test runs the private slots in their declared order between initTestCase and cleanupTestCase.
// They share one X display, whose Caps Lock state outlives each test, and one private bus.
class KtNativeEventFilterTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the processes and so destroyed after them: the folder holding the bus socket
    // outlasts both.
    QTemporaryDir home_;
    QProcess bus_;
    QProcess logind_;

    // Puts the test's window under the keyboard.
    bool focus(QWidget &window)
    {
        window.show();
        // The window has to be on the screen first, as X gives the keyboard focus only to a
        // viewable window.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        // Activation is merely a request to the window manager, so the focus is also set directly;
        // --sync waits until it has really moved.
        return runXdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId()) });
    }

    void setCapsLock(QWidget &window, bool on)
    {
        // The key toggles, so it is pressed only when the state differs: with the lock already on
        // and on wanted, a press would turn it off.
        if (capslock::isOn() != on) {
            QVERIFY(runXdotool({ QStringLiteral("key"), QStringLiteral("Caps_Lock") }));
            QTRY_COMPARE(capslock::isOn(), on);
        }
        // Delivers key events still queued from the toggle now, so that a filter installed
        // afterwards does not count them.
        QCoreApplication::processEvents();
        Q_UNUSED(window);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
        // A system bus of the test's own, with logind played by python-dbusmock.
        const QString address = QStringLiteral("unix:path=") + home_.path() + QStringLiteral("/system_bus");
        // --session selects the session bus configuration, although the test uses this bus as its
        // system bus. --nofork keeps the daemon the direct child of bus_, so that terminate()
        // reaches it.
        bus_.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + address });
        QVERIFY(bus_.waitForStarted());
        // A started process is not yet listening; the socket file shows that clients can connect.
        QTRY_VERIFY(QFile::exists(home_.path() + QStringLiteral("/system_bus")));
        // Must come before the first QDBusConnection::systemBus() in this process: Qt keeps that
        // connection, so a later change of address would have no effect.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toLocal8Bit());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        logind_.setProcessEnvironment(environment);
        logind_.setProcessChannelMode(QProcess::ForwardedChannels);
        // Debian's python3, which has python3-dbusmock (another python3 may come first on the PATH).
        logind_.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"), QStringLiteral("logind") });
        QVERIFY(logind_.waitForStarted());
        // Python needs time to load the template. Until the name is registered, calls to logind
        // would find no owner.
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::systemBus().interface()->isServiceRegistered(
                                     QStringLiteral("org.freedesktop.login1")),
            20000);
    }

    void cleanupTestCase()
    {
        // The mock goes first, while the bus it is connected to still runs.
        logind_.terminate();
        logind_.waitForFinished(5000);
        bus_.terminate();
        bus_.waitForFinished(5000);
    }

    void capsLockIsReportedOnRelease()
    {
        QWidget window;
        window.resize(200, 100);
        QVERIFY(focus(window));
        // A known start: from off, the first press and release leave the lock on (true), the
        // second pair leaves it off (false).
        setCapsLock(window, false);
        KtNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy caps(&filter, &KtNativeEventFilter::capsPressed);

        QVERIFY(runXdotool({ QStringLiteral("keydown"), QStringLiteral("Caps_Lock") }));
        // A signal that must not come cannot be polled for, so a fixed time passes with the event
        // loop running.
        QTest::qWait(300);
        QCOMPARE(caps.size(), 0); // pressing says nothing
        QVERIFY(runXdotool({ QStringLiteral("keyup"), QStringLiteral("Caps_Lock") }));
        QTRY_COMPARE(caps.size(), 1);
        QCOMPARE(caps.at(0).at(0).toBool(), true);

        QVERIFY(runXdotool({ QStringLiteral("key"), QStringLiteral("Caps_Lock") }));
        QTRY_COMPARE(caps.size(), 2);
        QCOMPARE(caps.at(1).at(0).toBool(), false);

        // Another key's release says nothing of Caps Lock.
        QVERIFY(runXdotool({ QStringLiteral("key"), QStringLiteral("a") }));
        QTest::qWait(300);
        QCOMPARE(caps.size(), 2);
        qApp->removeEventFilter(&filter);
    }

    void aResumeReportsCapsLockThenTheResume()
    {
        QWidget window;
        QVERIFY(focus(window));
        // With the lock on, the expected report is "caps 1", which a default of false could not
        // produce.
        setCapsLock(window, true);
        KtNativeEventFilter filter;
        // Both handlers write to one list, which keeps the order between the two signals; separate
        // spies would only count each of them.
        QList<QString> order;
        connect(&filter, &KtNativeEventFilter::capsPressed, this,
            [&order](bool state) { order << QStringLiteral("caps %1").arg(state); });
        connect(&filter, &KtNativeEventFilter::powerResumed, this, [&order] { order << QStringLiteral("resumed"); });

        // Asks the mock to send the signal: interface, name, D-Bus signature "b" and a list of
        // variants with the one boolean. True means that the mock replied without an error, not
        // that the signal has been handled here.
        const auto emitPrepareForSleep = [](bool start) {
            QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.DBus.Mock"),
                QStringLiteral("EmitSignal"));
            call << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
                 << QStringLiteral("b") << QVariantList { QVariant::fromValue(QDBusVariant(start)) };
            const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 10000);
            return reply.type() == QDBusMessage::ReplyMessage;
        };
        // Going to sleep is not a resume.
        QVERIFY(emitPrepareForSleep(true));
        QTest::qWait(500);
        QVERIFY(order.isEmpty());
        QVERIFY(emitPrepareForSleep(false));
        // The signal comes back over the bus and is seen only once the event loop runs, hence the
        // polling.
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QList<QString> { QStringLiteral("caps 1"), QStringLiteral("resumed") }));
        // Leaves the lock off, as it belongs to the X server and would carry over into later
        // tests.
        setCapsLock(window, false);
    }

    void keysAndButtonsAreActivityMovesAreNot()
    {
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KtNativeEventFilter filter;
        qApp->installEventFilter(&filter);
        QSignalSpy active(&filter, &KtNativeEventFilter::appStillActive);

        QTest::mouseMove(&window, QPoint(20, 20));
        QTest::mouseMove(&window, QPoint(60, 40));
        QCOMPARE(active.size(), 0);
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(active.size() >= 1);
        // Each step is measured against the count before it. Only growth is required, because a
        // filter on the application can see one input event on its way to several objects.
        const qsizetype afterPress = active.size();
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(active.size() > afterPress);
        const qsizetype afterButton = active.size();
        QTest::keyPress(&window, Qt::Key_A);
        QVERIFY(active.size() > afterButton);
        const qsizetype afterKey = active.size();
        QTest::keyRelease(&window, Qt::Key_A);
        QVERIFY(active.size() > afterKey);
        qApp->removeEventFilter(&filter);
    }

    void theOutputFolder()
    {
        // The picker is set on the class, not on one filter, so it stays in force until it is
        // replaced at the end of this test.
        KtNativeEventFilter::setFolderPicker(&scriptedPicker);
        KtSettings settings;
        // Starts with no stored folder, so the first call has to ask.
        settings.removeSetting(QStringLiteral("programSettings.writableLocation"));
        KtNativeEventFilter filter;
        QSignalSpy announced(&filter, &KtNativeEventFilter::writableLocation);

        // None stored, the pick cancelled: nothing stored, nothing announced.
        picks = 0;
        pickedFolder.clear();
        filter.selectWritableLocation(&settings, false);
        QCOMPARE(picks, 1);
        QCOMPARE(announced.size(), 0);
        QVERIFY(!settings.readSetting(QStringLiteral("programSettings.writableLocation")).isValid());

        // Picked: stored and announced as a file URL.
        pickedFolder = home_.path() + QStringLiteral("/out put");
        filter.selectWritableLocation(&settings, false);
        QCOMPARE(picks, 2);
        QCOMPARE(announced.size(), 1);
        // The signal carries a URL while the settings keep the plain path; the space in the
        // folder's name puts the conversion to use.
        QCOMPARE(announced.at(0).at(0).toString(), QUrl::fromLocalFile(pickedFolder).toString());
        QVERIFY(announced.at(0).at(0).toString().startsWith(QStringLiteral("file:///")));
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.writableLocation")).toString(), pickedFolder);

        // Stored: announced without asking.
        filter.selectWritableLocation(&settings, false);
        // The count stays at 2 while the announcements rise from 1 to 2: the stored folder was
        // used without a dialog.
        QCOMPARE(picks, 2);
        QCOMPARE(announced.size(), 2);

        // A new one asked for: always a pick, and a cancel keeps the stored one.
        pickedFolder.clear();
        filter.selectWritableLocation(&settings, true);
        QCOMPARE(picks, 3);
        QCOMPARE(announced.size(), 2);
        // Spelled out again because pickedFolder has just been emptied to play the cancel.
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.writableLocation")).toString(),
            home_.path() + QStringLiteral("/out put"));
        KtNativeEventFilter::setFolderPicker(nullptr);
    }

    void theLedRule()
    {
        // Imitates the layout of the kernel's LED folder, one directory per light with a
        // brightness file, so the rule is tested without a keyboard light.
        QTemporaryDir leds;
        QVERIFY(QDir().mkpath(leds.path() + QStringLiteral("/input3::capslock")));
        QVERIFY(QDir().mkpath(leds.path() + QStringLiteral("/input3::numlock")));
        // Opening for writing truncates, so "1" replaces "0" instead of following it. The file is
        // closed when the lambda returns, before the rule reads it.
        const auto write = [&](const QString &led, const QByteArray &value) {
            QFile file(leds.path() + QLatin1Char('/') + led + QStringLiteral("/brightness"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(value);
        };
        // Num Lock is lit while Caps Lock is dark, so a rule that took just any lit LED would fail
        // the first check.
        write(QStringLiteral("input3::numlock"), "1\n");
        write(QStringLiteral("input3::capslock"), "0\n");
        QVERIFY(!capslock::ledIsOn(leds.path()));
        write(QStringLiteral("input3::capslock"), "1\n");
        QVERIFY(capslock::ledIsOn(leds.path()));
        // A folder that does not exist counts as off.
        QVERIFY(!capslock::ledIsOn(leds.path() + QStringLiteral("/none")));
    }
};

QTEST_MAIN(KtNativeEventFilterTest)
#include "KtNativeEventFilter_test.moc"
