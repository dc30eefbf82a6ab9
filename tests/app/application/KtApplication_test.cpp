// The application object on a real X display: links opened from outside, the clipboard against
// xclip (another X client owning and reading the selection), the inactivity lock on a scaled
// minute, the network window on a test clock, and the interface utilities (amount texts, the
// palette mapping, wiping a text, text and byte conversions, files named by URL, including a
// write cut short by the file-size limit in a child process).

#include "application/InterfaceUtilities.h"
#include "application/KtApplication.h"
#include "application/KtNativeEventFilter.h"
#include "application/NetworkStatusBook.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "support/SmallFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <random>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The child of writeStopsAtTheFileSizeLimit: KETTARA_FSIZE_CHILD=<file URL> writes 64 KiB with
// the file-size limit at 4 KiB and SIGXFSZ ignored; exit status 0 when the write answered false.
const bool fileSizeChild = [] {
    // The initializer runs before main, so a child process started with the variable set ends here
    // and never reaches QApplication or the test functions. An ordinary run has no such variable,
    // gets false, and goes on to the tests.
    const QByteArray target = qgetenv("KETTARA_FSIZE_CHILD");
    if (target.isEmpty())
        return false;
    // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets that
    // write fail with an error instead, which writeToFile can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 4096 bytes, while the write below is 65536 bytes, sixteen times
    // as much, so it cannot fit.
    const rlimit limit{ 4096, 4096 };
    // Status 3 tells a limit that could not be set from status 1, a write that claimed success.
    // The parent expects 0, so it fails on either.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    const bool written = ui_utils::writeToFile(QString::fromUtf8(target), QByteArray(64 * 1024, 'n'));
    // _exit leaves without running static destructors or exit handlers, which matters here because
    // static initialization is still under way.
    _exit(written ? 1 : 0);
}();

// Builds an amount from the value and then overrides its state, so a test can pair any number with
// a state such as Partial. Without the second argument the amount is Valid.
KtAmount amount(const uint256_t &value, std::uint8_t state = KtAmount::Valid)
{
    KtAmount a{ uint256_t(value) };
    a.state = state;
    return a;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and they all share one
// application object. Settings, network events, palette entries and the minute length therefore
// carry over from one function to the next; check the later ones before moving or inserting a
// test.
class KtApplicationTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings, the cache and the files the tests write; the folder is removed together
    // with the test object.
    QTemporaryDir home_;
    KtSettings *settings_ = nullptr;
    KtCurrencies *currencies_ = nullptr;
    KtApplication *app_ = nullptr;

    // Turns a name inside the temporary folder into a file URL, encoding what a URL needs encoded:
    // "100%.png" ends in "100%25.png". The file need not exist.
    QString fileUrl(const QString &name) const { return QUrl::fromLocalFile(home_.filePath(name)).toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Both variables are set before KtSettings is constructed, so whatever looks up the XDG
        // folders from here on lands in the temporary folder and not in the configuration of the
        // user running the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.path() + "/cache"));
        settings_ = new KtSettings;
        // The application gets the same settings and currency objects the tests hold, so a test
        // can change a setting or read networkOutcomes() and see exactly what the application
        // sees. The other collaborators are null.
        currencies_ = new KtCurrencies(nullptr, settings_, nullptr);
        app_ = new KtApplication(nullptr, qApp, nullptr, settings_, nullptr, currencies_, nullptr, nullptr);
    }

    void cleanupTestCase()
    {
        // Deleted in the reverse order of construction: the application was given both other
        // objects, and the currencies were given the settings.
        delete app_;
        delete currencies_;
        delete settings_;
    }

    void platformFacts()
    {
        QCOMPARE(app_->property("isRelease").toBool(), true);
        QCOMPARE(app_->property("currentOS").toInt(), int(KtInfo::OST_Linux));
        QCOMPARE(app_->property("versionNumber").toString(), QStringLiteral("3.303.2026.0714"));
        QVERIFY(!app_->isMobile());
        QSignalSpy permitted(app_, &KtApplication::cameraPermitted);
        // The answer arrives during the call itself: the spy is read straight afterwards, with no
        // event loop in between. The same holds for selectAndWriteToFiles below, which reports an
        // empty list of files and false.
        app_->requestCameraPermision();
        QCOMPARE(permitted.count(), 1);
        QCOMPARE(permitted.at(0).at(0).toBool(), true);
        // The parentheses around the expected map are needed, since the preprocessor would
        // otherwise split the macro's arguments at the commas inside the braces.
        QCOMPARE(app_->safeAreaMargins(),
            (QVariantMap{ { "top", 25 }, { "right", 0 }, { "bottom", 20 }, { "left", 0 } }));
        QSignalSpy written(app_, &KtApplication::selectAndWriteToFilesResult);
        app_->selectAndWriteToFiles({ { "a.txt", QByteArray("x") } });
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).toStringList(), QStringList());
        QCOMPARE(written.at(0).at(1).toBool(), false);
    }

    // Each row gives the raw bytes received, whether they are accepted, and the link that results.
    // A refused row leaves its link empty, because links() then expects the previous value.
    void links_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("link");
        QTest::newRow("scheme removed") << QByteArray("kettara://wc?uri=wc:abc") << true << "wc?uri=wc:abc";
        // The scheme is matched with regard to case: in capitals it is not removed, yet the link
        // is still accepted.
        QTest::newRow("scheme in capitals kept") << QByteArray("KETTARA://wc") << true << "KETTARA://wc";
        // The length limit counts the raw bytes and includes 4096. These two rows carry no scheme,
        // so the accepted one comes back unchanged.
        QTest::newRow("4096 bytes") << QByteArray(4096, 'a') << true << QString(4096, 'a');
        QTest::newRow("4097 bytes") << QByteArray(4097, 'a') << false << QString();
        QTest::newRow("tab kept") << QByteArray("kettara://a\tb") << true << "a\tb";
        // One control byte refuses the whole link rather than being cut out of it; the tab, 0x09,
        // in the row above is let through.
        QTest::newRow("0x08 dropped") << QByteArray("kettara://a\bb") << false << QString();
        // A raw byte outside ASCII is refused, while the same letter percent-encoded passes and is
        // decoded as UTF-8. The check therefore has to look at the bytes before they are decoded.
        QTest::newRow("0xC3 dropped") << QByteArray("kettara://caf\xc3\xa9") << false << QString();
        QTest::newRow("%C3%A9 decoded") << QByteArray("kettara://caf%C3%A9") << true << QString::fromUtf8("caf\u00e9");
    }

    void links()
    {
        QFETCH(QByteArray, url);
        QFETCH(bool, taken);
        QFETCH(QString, link);
        // A known value is put in place first, so a refused link shows as "before" still standing.
        // The spy is created after this call and does not count the signal it may emit.
        app_->setOpenedLinkUrl(QStringLiteral("before"));
        QSignalSpy changed(app_, &KtApplication::openedLinkUrlChanged);
        app_->onUrlOpened(url);
        QCOMPARE(changed.count(), taken ? 1 : 0);
        QCOMPARE(app_->openedLinkUrl(), taken ? link : QStringLiteral("before"));
    }

    // The setter must not skip a value equal to the current one: a user who opens the same link
    // again expects it to be handled again. Writing the property, even with an empty text, emits
    // as well, which makes the third signal.
    void sameLinkTwiceEmitsTwice()
    {
        QSignalSpy changed(app_, &KtApplication::openedLinkUrlChanged);
        app_->onUrlOpened("kettara://x");
        app_->onUrlOpened("kettara://x");
        QCOMPARE(changed.count(), 2);
        QVERIFY(app_->setProperty("openedLinkUrl", QString()));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(app_->openedLinkUrl(), QString());
    }

    void clipboardAgainstXclip()
    {
        // Our write, read by another client while our event loop answers it.
        app_->setProperty("clipboard", QStringLiteral("address from us"));
        QProcess reader;
        // xclip asks the selection's owner for the text, and the owner is this process. The wait
        // for its end must therefore run our event loop, as QTRY_COMPARE does; a blocking
        // waitForFinished would leave the request unanswered.
        reader.start("xclip", { "-o", "-selection", "clipboard" });
        QVERIFY(reader.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 10000);
        QCOMPARE(reader.readAllStandardOutput(), QByteArray("address from us"));

        // A write by another client: one change signal, and the property reads it.
        QSignalSpy changed(app_, &KtApplication::clipboardChanged);
        QProcess owner;
        // With -quiet xclip stays in the foreground, so the QProcess is the selection's owner
        // itself and its state tells whether the ownership still stands.
        owner.start("xclip", { "-quiet", "-selection", "clipboard", "-i" });
        QVERIFY(owner.waitForStarted());
        owner.write("pasted by xclip");
        // xclip reads its input to the end before it offers the selection, so without closing the
        // channel no change signal would come.
        owner.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
        QCOMPARE(app_->property("clipboard").toString(), QStringLiteral("pasted by xclip"));

        // Writing the same text leaves the selection with its owner and emits nothing.
        app_->setProperty("clipboard", QStringLiteral("pasted by xclip"));
        // Gives a wrongly taken selection time to show: losing it would end xclip, and a stray
        // signal would raise the count.
        QTest::qWait(300);
        QCOMPARE(owner.state(), QProcess::Running);
        QCOMPARE(changed.count(), 1);

        // A new text takes the selection over: xclip, no longer the owner, ends.
        app_->setProperty("clipboard", QStringLiteral("ours again"));
        QVERIFY(owner.waitForFinished(10000));
        // The second change is our own write, so the signal reports it just as it reports another
        // client's. It is awaited because it may come through the event loop.
        QTRY_COMPARE(changed.count(), 2);
        if (owner.state() != QProcess::NotRunning)
            owner.kill();
    }

    // A timeout of 0 minutes means no lock. Neither an accepted PIN nor the end of a suspension
    // may start the timer, since a timer with a zero interval would lock at once.
    void inactivityWithTimeoutOff()
    {
        KtApplication::setMinuteLength(20);
        QVERIFY(settings_->writeSetting("programSettings.inactivityTimeoutMinutes", 0));
        app_->onGlobalPinEntered(KtInfo::EC_NO_ERROR, 0);
        QVERIFY(!app_->inactivityTimerActive());
        app_->suspendInactiveTimeout(false);
        QVERIFY(!app_->inactivityTimerActive());
    }

    void keyPressDelaysTheTimeout()
    {
        // Five minutes of 200 ms; a key press at "four minutes" moves the timeout to "nine".
        const int minute = 200;
        KtApplication::setMinuteLength(minute);
        QVERIFY(settings_->writeSetting("programSettings.inactivityTimeoutMinutes", 5));
        // Comes after the settings write because a changed timeout can start the timer by itself,
        // as settingChangeWhileLockedStartsTheTimer shows. The checks below need to begin with it
        // stopped.
        app_->suspendInactiveTimeout(true);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy expired(app_, &KtApplication::appInactiveTimeout);
        QElapsedTimer clock;
        // A PIN answered with an error must leave the timer stopped. The accepted one below starts
        // it, although the last call to suspendInactiveTimeout asked for a suspension.
        app_->onGlobalPinEntered(KtInfo::EC_WRONG_DATA, 0);
        QVERIFY(!app_->inactivityTimerActive());
        clock.start();
        app_->onGlobalPinEntered(KtInfo::EC_NO_ERROR, 0);
        QCOMPARE(app_->inactivityInterval(), 5 * minute);
        // 4 × 200 = 800 ms of the 1000 ms interval pass here. The key press then moves the expiry
        // from about 1000 ms to about 1800 ms after the start.
        QTest::qWait(4 * minute);
        QTest::mouseMove(&window, QPoint(10, 10)); // a move without a button is no activity
        // A timeout already seen here means the wait overran by some 200 ms, so the message blames
        // the machine and not the timer.
        QVERIFY2(expired.isEmpty(), "the machine is too slow for this timing");
        // The timer starts again while the key goes down and up: after this moment.
        const qint64 pressed = clock.elapsed();
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(expired.wait(10 * minute));
        // A coarse timer may fire up to 5 % of its interval early, and it and both readings of the
        // clock round to whole milliseconds (seen a few milliseconds past the 5 %).
        QVERIFY2(clock.elapsed() >= pressed + 5 * minute * 95 / 100 - 5,
            qPrintable(
                QStringLiteral("pressed at %1 ms, expired at %2 ms").arg(pressed).arg(clock.elapsed())));
        QCOMPARE(expired.count(), 1);
    }

    void settingChangeWhileLockedStartsTheTimer()
    {
        const int minute = 100;
        KtApplication::setMinuteLength(minute);
        // Brings the application to the locked state, in which no timer runs, whatever the test
        // before it left behind.
        app_->suspendInactiveTimeout(true);
        QVERIFY(!app_->inactivityTimerActive());
        QSignalSpy expired(app_, &KtApplication::appInactiveTimeout);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(settings_->writeSetting("programSettings.InactivityTimeoutMinutes", 2));
        QTRY_VERIFY(app_->inactivityTimerActive());
        QCOMPARE(app_->inactivityInterval(), 2 * minute);
        QVERIFY(expired.wait(10 * minute));
        // Allows 20 ms below the 200 ms interval: 5 % of it, 10 ms, for a coarse timer and the
        // rest for rounding.
        QVERIFY(clock.elapsed() >= 2 * minute - 20);
        // Calls the handler directly, so the stored setting stays at 2. Half a minute has to stop
        // the running timer, as a timeout of 0 would.
        app_->onSettingChanged("programSettings.inactivityTimeoutMinutes", 0.5);
        QVERIFY(!app_->inactivityTimerActive());
    }

    void networkWindow()
    {
        qint64 now = NetworkStatusBook::monotonicMs();
        // The clock reads the local variable by reference, so time moves only where the test adds
        // to it. The application must not keep this clock once the function has returned.
        app_->setNetworkClock([&now] { return now; });
        // The window's timer reads the clock after this test too.
        const auto restoreClock = qScopeGuard([this] { app_->setNetworkClock(&NetworkStatusBook::monotonicMs); });
        const auto eth = KtInfo::WalletTypeE(0x1000000);
        const auto btc = KtInfo::WalletTypeE(0);
        const auto none = KtInfo::WT_err_walletType;
        QSignalSpy status(app_, &KtApplication::networkStatusChanged);
        QSignalSpy failed(app_, &KtApplication::failedCurrenciesChanged);
        // Builds the full list expected for one failing type. Comparing whole lists also proves
        // that no other type is reported as failing.
        const auto failedList = [&](KtInfo::WalletTypeE type, KtInfo::ErrorCodeE code) {
            return QVariantList{ QVariantMap{ { "walletType", int(type) }, { "errorCode", int(code) } } };
        };

        // One failure and nothing else in the window: all failing (more failed than OK).
        app_->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, "down", eth);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_Failed);
        QCOMPARE(app_->failedCurrencies(), failedList(eth, KtInfo::EC_SERVICE_NOT_AVAILABLE));
        QCOMPARE(status.count(), 1);
        QCOMPARE(failed.count(), 1);

        now += 1000;
        app_->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED, "down", eth);
        app_->onNetworkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, "", btc);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_Failed); // two failed, one OK
        QCOMPARE(app_->failedCurrencies(),
            failedList(eth, KtInfo::EC_SERVICE_NOT_AVAILABLE)); // the first code kept
        QCOMPARE(failed.count(), 1);
        // An OK of no particular type counts towards the overall status but ends no failure of
        // another type. At two against two the failures no longer outnumber the successes, so the
        // status drops from Failed to Limited.
        app_->onNetworkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, "", none);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_Limited); // two failed, two OK
        // Two changes in all: to Failed at the first event and to Limited here. The events between
        // them left the status as it was and emitted nothing.
        QCOMPARE(status.count(), 2);
        using Pairs = QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>;
        // The currency model gets every event of the type in order of arrival, while
        // failedCurrencies() shows one code per type, that of the oldest failure still counted.
        QCOMPARE(currencies_->networkOutcomes().value(eth),
            (Pairs{ { KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE },
                { KtInfo::NS_Failed, KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED } }));
        QVERIFY(!currencies_->networkOutcomes().contains(none));

        // A failure of no particular type counts but enters neither map.
        app_->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, "", none);
        // Three failed against two OK, so the status is Failed again.
        QCOMPARE(app_->networkStatus(), KtInfo::NS_Failed);
        QCOMPARE(app_->failedCurrencies(), failedList(eth, KtInfo::EC_SERVICE_NOT_AVAILABLE));
        QVERIFY(!currencies_->networkOutcomes().contains(none));

        // 60 s later the first event leaves: the failed map shows the second code.
        now += 59500;
        app_->onNetworkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, "", btc);
        QCOMPARE(app_->failedCurrencies(), failedList(eth, KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED));
        QCOMPARE(failed.count(), 2);

        // An unchanged status and map emit nothing, yet the currency model hears of it.
        const int statusBefore = status.count();
        // Emptying the model first makes the last check below meaningful: outcomes found there can
        // only come from the event that follows. That event makes it three failed against three
        // OK, still Limited, with the same code shown.
        currencies_->updateNetworkStatus({});
        app_->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED, "", eth);
        QCOMPARE(failed.count(), 2);
        QCOMPARE(status.count(), statusBefore);
        QVERIFY(!currencies_->networkOutcomes().isEmpty());

        // 61 s after the last event everything older leaves; their types arrive with empty lists.
        now += 61000;
        app_->onNetworkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, "", none);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_OK);
        QCOMPARE(app_->failedCurrencies(), QVariantList());
        // The emptied types are still named, so the model can clear what it shows for them; had
        // they been left out, it could not tell "no events any more" from "no news". The event's
        // own type, being none in particular, is not a key.
        QCOMPARE(currencies_->networkOutcomes().keys(), (QList<KtInfo::WalletTypeE>{ btc, eth }));
        QCOMPARE(currencies_->networkOutcomes().value(eth), Pairs());
        QCOMPARE(currencies_->networkOutcomes().value(btc), Pairs());
    }

    // A failure and then no event: on a clock forty times as fast, the failure leaves the window
    // by itself a minute later, and the application tells it as it tells an event's change.
    void networkWindowEmptiesByItself()
    {
        QElapsedTimer real;
        real.start();
        // Starts one day ahead, 86400000 ms, so events left by networkWindow, stamped about two
        // minutes ahead of the real clock, lie outside the window.
        const qint64 start = NetworkStatusBook::monotonicMs() + 86400000;
        constexpr double speed = 40;
        // Both values are captured by copy, so the clock stays usable by the application
        // independently of this function's locals.
        const auto clock = [start, real] { return start + qint64(double(real.elapsed()) * speed); };
        // The speed goes along with the clock so that the waiting time can be scaled: the 60000 ms
        // of the window pass in 60000 / 40 = 1500 ms of real time.
        app_->setNetworkClock(clock, speed);
        const auto restoreClock = qScopeGuard([this] { app_->setNetworkClock(&NetworkStatusBook::monotonicMs); });
        const auto eth = KtInfo::WalletTypeE(0x1000000);
        QSignalSpy status(app_, &KtApplication::networkStatusChanged);
        QSignalSpy failed(app_, &KtApplication::failedCurrenciesChanged);
        // Read before the event is added, so the event's stamp is no earlier, and the comparison
        // with before + 60000 below is a true lower bound for its departure.
        const qint64 before = clock();
        app_->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, "down", eth);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_Failed);
        QCOMPARE(app_->failedCurrencies().size(), 1);
        QVERIFY(!currencies_->networkOutcomes().value(eth).isEmpty());
        // Drops the signals of the failure itself; what the spies count from here on belongs to
        // its expiry.
        status.clear();
        failed.clear();

        // The limit is in real milliseconds, far above the 1.5 s expected, and leaves room for a
        // slow machine.
        QVERIFY(status.wait(60000));
        QVERIFY(clock() > before + 60000);
        QCOMPARE(app_->networkStatus(), KtInfo::NS_OK);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(app_->failedCurrencies(), QVariantList());
        QVERIFY(currencies_->networkOutcomes().contains(eth));
        QCOMPARE(currencies_->networkOutcomes().value(eth),
            (QList<QPair<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE>>()));
    }

    // Many types and clock steps at random: each event's answer is what the events of the last
    // minute say when read from scratch, and the types it names as changed are the new event's and
    // those whose events left. Now and then the scope changes (a random set of types, or every
    // type): the overall status and the failed types count only the scope's types and the events
    // of no particular type, the per-type events all of them, at once and for the events after.
    // A failure with an answer (an error page, a refusal) is not taken; a good answer ends the
    // failures of its type before it, which then count nowhere.
    void networkWindowAgainstTheWholeWindow()
    {
        // One accepted event of the reference model. Entries are never removed from the list:
        // expect() passes over those that are too old or marked as ended, so it needs no
        // bookkeeping that could share a mistake with the book.
        struct Seen
        {
            KtInfo::NetworkStatusE status;
            KtInfo::ErrorCodeE code;
            KtInfo::WalletTypeE type;
            qint64 stamp;
            bool ended = false;
        };
        qint64 now = NetworkStatusBook::monotonicMs();
        NetworkStatusBook book([&now] { return now; });
        // The fixed seed repeats the same random sequence in each run, so a failure can be
        // reproduced.
        std::mt19937 random(20261219);
        const QList<KtInfo::WalletTypeE> types{ KtInfo::WT_err_walletType, KtInfo::WalletTypeE(0),
            KtInfo::WalletTypeE(2), KtInfo::WalletTypeE(0x1000000), KtInfo::WalletTypeE(0x1000001),
            KtInfo::WalletTypeE(0x3000000) };
        const QList<KtInfo::ErrorCodeE> codes{ KtInfo::EC_SERVICE_NOT_AVAILABLE,
            KtInfo::EC_SECURED_TRANSMISSION_NOT_SUPPORTED, KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED,
            KtInfo::EC_WRONG_DATA };
        QList<Seen> seen;
        KtCurrencies::NetworkOutcomes before;
        // No value means every type is in scope. That differs from an empty set, with which only
        // the events of no particular type are counted.
        std::optional<QSet<KtInfo::WalletTypeE>> scope;
        const auto counted = [&scope](KtInfo::WalletTypeE type) {
            return type == KtInfo::WT_err_walletType || !scope || scope->contains(type);
        };
        // The status and the failed types of the window read from scratch; outcomes gets its
        // per-type events.
        const auto expect = [&](qint64 limit, KtCurrencies::NetworkOutcomes& outcomes) {
            QMap<KtInfo::WalletTypeE, KtInfo::ErrorCodeE> failed;
            int good = 0, bad = 0;
            for (const Seen& event : std::as_const(seen)) {
                // The comparison is strict, so an event exactly as old as the window is long still
                // counts.
                if (event.stamp < limit || event.ended)
                    continue;
                if (counted(event.type))
                    ++(event.status == KtInfo::NS_OK ? good : bad);
                if (event.type == KtInfo::WT_err_walletType)
                    continue;
                // The first failure in order of arrival sets the code and later ones do not
                // replace it. Once that one leaves the window, the next failure's code takes its
                // place.
                if (event.status != KtInfo::NS_OK && counted(event.type) && !failed.contains(event.type))
                    failed.insert(event.type, event.code);
                // Added without asking counted(): the scope narrows the status and the failed
                // list, not the events per type.
                outcomes[event.type].append({ event.status, event.code });
            }
            QVariantList failedList;
            // QMap iterates by key, so the list is in order of type, and the book's list has to
            // come in the same order to compare equal.
            for (auto it = failed.cbegin(); it != failed.cend(); ++it)
                failedList.append(
                    QVariantMap{ { "walletType", int(it.key()) }, { "errorCode", int(it.value()) } });
            // More failures than successes is Failed, some failures but no majority is Limited,
            // none is OK. So 3 against 2 is Failed and 2 against 2 Limited, and an empty window
            // counts as OK.
            return std::pair(bad > good ? KtInfo::NS_Failed
                    : bad > 0           ? KtInfo::NS_Limited
                                        : KtInfo::NS_OK,
                failedList);
        };
        qint64 lastLimit = now;
        for (int step = 0; step < 1500; ++step) {
            // About one step in forty, some 37 of the 1500, changes the scope before its event,
            // and a quarter of those lift it altogether.
            if (random() % 40 == 0) {
                const KtInfo::NetworkStatusE statusBefore = book.status();
                const QVariantList failedBefore = book.failedCurrencies();
                if (random() % 4 == 0) {
                    scope.reset();
                } else {
                    QSet<KtInfo::WalletTypeE> in;
                    for (KtInfo::WalletTypeE type : types)
                        if (random() % 2 == 0)
                            in.insert(type);
                    scope = in;
                }
                // The function takes its own copy of the set, because the book goes on asking it
                // for later events. An empty function stands for every type.
                const NetworkStatusBook::Result result = scope
                    ? book.setScope([in = *scope](KtInfo::WalletTypeE type) { return in.contains(type); })
                    : book.setScope({});
                // The window as the last event left it, read with the new scope.
                KtCurrencies::NetworkOutcomes outcomes;
                const auto [status, failedList] = expect(lastLimit, outcomes);
                QCOMPARE(book.status(), status);
                QCOMPARE(book.failedCurrencies(), failedList);
                QCOMPARE(result.statusChanged, status != statusBefore);
                QCOMPARE(result.failedChanged, failedList != failedBefore);
                // A change of scope touches no per-type events, so no type may be named as changed
                // even when the status or the failed list is.
                QVERIFY(result.changed.isEmpty());
            }
            // Most steps are 0 to 900 ms, so events pile up and some share a stamp. One in twenty
            // may reach 70000 ms, longer than the window, and can empty it in one go.
            now += std::uniform_int_distribution<int>(0, random() % 20 == 0 ? 70000 : 900)(random);
            const KtInfo::WalletTypeE type = types.at(int(random() % types.size()));
            const bool ok = random() % 3 == 0;
            const KtInfo::ErrorCodeE code = ok ? KtInfo::EC_NO_ERROR : codes.at(int(random() % codes.size()));
            const KtInfo::NetworkStatusE statusBefore = book.status();
            const QVariantList failedBefore = book.failedCurrencies();
            const NetworkStatusBook::Result result
                = book.add(ok ? KtInfo::NS_OK : KtInfo::NS_Failed, code, QString(), type);
            // This code stands for a service that did answer. Such an event must leave the book as
            // it was and not even let old events expire, although the clock has moved on. Skipping
            // the rest keeps seen, before and lastLimit at the last accepted event.
            if (!ok && code == KtInfo::EC_WRONG_DATA) {
                QVERIFY(result.changed.isEmpty());
                QVERIFY(!result.statusChanged && !result.failedChanged);
                QCOMPARE(book.status(), statusBefore);
                QCOMPARE(book.failedCurrencies(), failedBefore);
                continue;
            }
            // Ends the earlier failures of this type before the new event is appended. Events of
            // no particular type are treated the same way among themselves.
            if (ok)
                for (Seen& event : seen)
                    if (event.type == type && event.status != KtInfo::NS_OK)
                        event.ended = true;
            seen.append({ ok ? KtInfo::NS_OK : KtInfo::NS_Failed, code, type, now });

            const qint64 limit = now - NetworkStatusBook::windowSeconds * 1000;
            // Kept for a later change of scope, which is checked against the window as the last
            // accepted event left it, not against the current time.
            lastLimit = limit;
            KtCurrencies::NetworkOutcomes outcomes;
            const auto [status, failedList] = expect(limit, outcomes);
            QList<KtInfo::WalletTypeE> changed;
            // Compares with the previous accepted event. If a type's last event has just expired,
            // the type is named as changed and gets an empty list. At the next step that list is
            // empty in before, so the type is passed over and drops out of the expected outcomes.
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.value().isEmpty())
                    continue;
                if (outcomes.value(it.key()) != it.value() && it.key() != type)
                    changed.append(it.key());
                if (!outcomes.contains(it.key()))
                    outcomes.insert(it.key(), {});
            }
            if (type != KtInfo::WT_err_walletType)
                changed.append(type);
            // The new event's type was appended last, but the book's list is compared in order of
            // type.
            std::sort(changed.begin(), changed.end());

            QCOMPARE(result.outcomes, outcomes);
            QCOMPARE(result.changed, changed);
            QCOMPARE(book.status(), status);
            QCOMPARE(book.failedCurrencies(), failedList);
            before = outcomes;
        }
    }

    void amountTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        QTest::newRow("255 in 16") << "255" << 16 << "ff";
        // Base 16 is written in whole bytes: 256 would be "100" and gets a leading zero, while
        // "ff" is already even. The other bases are not padded, as "101" and the single "0" show.
        QTest::newRow("256 in 16") << "256" << 16 << "0100";
        QTest::newRow("0 in 10") << "0" << 10 << "0";
        QTest::newRow("5 in 2") << "5" << 2 << "101";
        // All 256 bits set come out as 2^256 − 1: the text takes the number as unsigned, although
        // the signed functions in amountEdges read it as −1.
        QTest::newRow("-1 in 10")
            << "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff" << 10
            << "115792089237316195423570985008687907853269984665640564039457584007913129639935";
        // Bases 1 and 17 lie outside the supported range and give an empty text instead of an
        // error.
        QTest::newRow("base 1") << "5" << 1 << "";
        QTest::newRow("base 17") << "5" << 17 << "";
    }

    void amountTexts()
    {
        QFETCH(QString, value);
        QFETCH(int, base);
        QFETCH(QString, text);
        QCOMPARE(app_->amountToString(amount(uint256_t(value.toStdString())), base), text);
    }

    void amountEdges()
    {
        // The subtraction wraps to 2^256 − 1, the two's complement of −1. compare256 takes it as
        // unsigned and finds it larger than zero, while isNegative256 and abs256 take it as
        // signed.
        const KtAmount minusOne = amount(uint256_t(0) - uint256_t(1));
        const KtAmount zero = amount(0);
        QCOMPARE(app_->compare256(minusOne, zero), 1);
        QVERIFY(app_->isNegative256(minusOne));
        QCOMPARE(app_->abs256(minusOne), amount(1));
        // Division by zero answers a default amount and must not throw. The cast in the next line
        // picks the overload with an integer divisor, which has to keep the same rule.
        QCOMPARE(app_->div256(amount(7), zero), KtAmount());
        QCOMPARE(app_->div256(amount(7), qulonglong(0)), KtAmount());
        QCOMPARE(app_->div256(amount(7), amount(2)), amount(3));
        QVERIFY(!app_->isValidAmount(amount(1, KtAmount::Partial)));
        // min256 still picks a Partial amount when its value is the smaller one, and hands it back
        // with its state, although isValidAmount refuses it.
        QCOMPARE(app_->min256(amount(1, KtAmount::Partial), amount(2)), amount(1, KtAmount::Partial));
    }

    void palette()
    {
        const QStringList colours{ "#111111", "#222222" };
        // A key gets the next colour in turn and keeps it, even when a later call brings another
        // list. The indices begin at 0 because no earlier test uses this mapping. C is the third
        // key, index 2, and wraps to 2 % 2 = 0.
        QCOMPARE(app_->cachedMapping("A", colours), colours[0]);
        QCOMPARE(app_->cachedMapping("B", colours), colours[1]);
        QCOMPARE(app_->cachedMapping("A", { "#333333" }), colours[0]);
        QCOMPARE(app_->cachedMapping("C", colours), colours[0]);
        // With no colours to choose from the answer is empty and must not be remembered. D then
        // still gets index 3 % 2 = 1 in the next line.
        QCOMPARE(app_->cachedMapping("D", {}), QString());
        QCOMPARE(app_->cachedMapping("D", colours), colours[1]);
    }

    void wipe()
    {
        // The variant's own text is zeroed, keeping its length.
        QVariant sole(QString("pass") + QString("word"));
        ui_utils::wipe(sole);
        QCOMPARE(sole.toString(), QString(8, QChar(0)));

        // A text shared with another holder, and a literal, stay as they are.
        const QString kept = QString("pass") + QString("word");
        // Qt shares the characters between both holders until one of them changes. Zeroing them in
        // place would destroy the text in kept as well.
        QVariant shared(kept);
        ui_utils::wipe(shared);
        QCOMPARE(kept, QStringLiteral("password"));
        QCOMPARE(shared.toString(), QStringLiteral("password"));
        QVariant literal(QStringLiteral("literal"));
        ui_utils::wipe(literal);
        QCOMPARE(literal.toString(), QStringLiteral("literal"));

        // A variant that holds no text passes through unchanged.
        QVariant number(42);
        app_->wipe(number);
        QCOMPARE(number.toInt(), 42);
    }

    void textsAndBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("back");
        QTest::newRow("hex") << "4a4B" << int(KtInfo::TET_Hex) << QByteArray("\x4a\x4b") << "4a4b";
        // Characters that are not hexadecimal digits are skipped, and the way back gives lower
        // case without separators, so a text need not return as it came.
        QTest::newRow("hex with separators") << "4a:4b zz" << int(KtInfo::TET_Hex) << QByteArray("\x4a\x4b") << "4a4b";
        QTest::newRow("base64 padded") << "aGk=" << int(KtInfo::TET_Base64) << QByteArray("hi") << "aGk=";
        // Missing padding is accepted on the way in and added on the way out; the next row does
        // the same with foreign characters between the letters.
        QTest::newRow("base64 unpadded") << "aGk" << int(KtInfo::TET_Base64) << QByteArray("hi") << "aGk=";
        QTest::newRow("base64 foreign characters") << "a G\n k*" << int(KtInfo::TET_Base64) << QByteArray("hi") << "aGk=";
        QTest::newRow("utf8") << QString::fromUtf8("\u00e9") << int(KtInfo::TET_Utf8) << QByteArray("\xc3\xa9")
                              << QString::fromUtf8("\u00e9");
        // An encoding value that is none of the three others falls back to UTF-8 in both
        // directions.
        QTest::newRow("other encoding") << QString::fromUtf8("\u00e9") << 7 << QByteArray("\xc3\xa9")
                                        << QString::fromUtf8("\u00e9");
    }

    void textsAndBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, back);
        QCOMPARE(app_->stringToArray(text, KtInfo::TextEncodingTypeE(encoding)), bytes);
        QCOMPARE(app_->arrayToString(bytes, KtInfo::TextEncodingTypeE(encoding)), back);
    }

    void files()
    {
        const QString url = fileUrl("out.bin");
        QVERIFY(app_->writeToFile(url, "first"));
        // The second text is shorter on purpose: had the file been overwritten without being cut,
        // it would read "newst".
        QVERIFY(app_->writeToFile(url, "new"));
        QCOMPARE(app_->readFromFile(url), QByteArray("new"));
        QVERIFY(!app_->writeToFile(fileUrl("missing/out.bin"), "x"));
        QVERIFY(!app_->writeToFile("qrc:/written.txt", "x"));
        QVERIFY(!app_->writeToFile("https://example.org/a", "x"));
        // A file that cannot be read gives empty bytes, which a caller cannot tell from an empty
        // file.
        QCOMPARE(app_->readFromFile(fileUrl("absent")), QByteArray());
        // A path without the scheme, as Qt Quick's file dialog names a typed file: its URL's path
        // decoded; a relative one is no file.
        const QString typed = home_.filePath(QStringLiteral("my page é.png"));
        QVERIFY(app_->writeToFile(QUrl(typed).toString(), "typed"));
        QCOMPARE(app_->readFromFile(fileUrl(QStringLiteral("my page é.png"))), QByteArray("typed"));
        // The typed path is decoded like a URL's, so "100%25.png" names the file "100%.png".
        // Reading it back through fileUrl, which encodes the percent sign itself, proves which
        // file was written.
        QVERIFY(app_->writeToFile(home_.filePath(QStringLiteral("100%25.png")), "percent"));
        QCOMPARE(app_->readFromFile(fileUrl(QStringLiteral("100%.png"))), QByteArray("percent"));
        QVERIFY(!app_->writeToFile(QStringLiteral("relative.png"), "x"));
        // Two leading slashes name a host in a URL, so this is no local path and is refused.
        QVERIFY(!app_->writeToFile(QStringLiteral("//host/share/x.png"), "x"));
        QCOMPARE(app_->readFromFile("https://example.org/a"), QByteArray());

        // At most 64 MiB is read.
        QFile big(home_.filePath("big"));
        // resize sets the length without writing 64 MiB of data, which keeps the test quick.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(ui_utils::maxReadSize));
        big.close();
        QCOMPARE(app_->readFromFile(fileUrl("big")).size(), ui_utils::maxReadSize);
        QVERIFY(big.resize(ui_utils::maxReadSize + 1));
        // One byte over the limit gives nothing at all rather than the first 64 MiB, so a caller
        // never takes a truncated file for a whole one.
        QCOMPARE(app_->readFromFile(fileUrl("big")), QByteArray());
        QVERIFY(big.remove());
    }

    // The words that name a file give it as the user typed or chose it, never as a URL.
    void shownPaths_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file URL") << "file:///home/u/full.csv"
                                  << "/home/u/full.csv";
        // The escapes cover a space, a letter of two bytes and the characters # and %, which have
        // a meaning of their own in a URL.
        QTest::newRow("file URL, encoded") << "file:///home/u/my%20history%20%C3%A9%23%25.csv"
                                           << QString::fromUtf8("/home/u/my history \u00e9#%.csv");
        QTest::newRow("typed path") << QString::fromUtf8("/home/u/Überweisungen ☕.csv")
                                    << QString::fromUtf8("/home/u/Überweisungen ☕.csv");
        // A path without a scheme is decoded too, as writeToFile does it, so the path shown is
        // that of the file written. The rows below name no local file and come back unchanged.
        QTest::newRow("typed path, URL-encoded") << "/home/u/100%25.csv"
                                                 << "/home/u/100%.csv";
        QTest::newRow("web") << "https://example.com/history.csv"
                             << "https://example.com/history.csv";
        QTest::newRow("resource") << "qrc:/history.csv"
                                  << "qrc:/history.csv";
        QTest::newRow("relative") << "history.csv"
                                  << "history.csv";
        QTest::newRow("empty") << ""
                               << "";
    }

    void shownPaths()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(app_->shownPath(file), shown);
    }

    // A write that cannot finish, where the user meets it: the old file stays whole, nothing else
    // is left in the folder, and the failure comes with its reason.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full" << "No space left on the device";
        QTest::newRow("read-only folder") << "read-only" << "The folder is read-only";
        QTest::newRow("missing folder") << "missing" << "The folder does not exist";
        QTest::newRow("a folder in its place") << "folder" << "Is a directory";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        // The folder holds 262144 bytes. The old content of 100000 and the new of 150000 fit side
        // by side, so a write that keeps the old file until the new one is complete can succeed at
        // the end.
        ktest::SmallFolder small(home_.filePath(QStringLiteral("small")), 256 * 1024);
        QVERIFY2(small.mounted(), "a tmpfs for the test (the tests run as root)");
        const QString path = small.path() + QStringLiteral("/kept.kettaraSettings");
        const QByteArray old(100 * 1000, 'o');
        // Has to come before the obstacle is set up, since a full or read-only folder would refuse
        // this write too.
        QVERIFY(app_->writeToFile(QUrl::fromLocalFile(path).toString(), old));
        QString target = path;
        if (where == "full") {
            QVERIFY(small.fill());
        } else if (where == "read-only") {
            QVERIFY(small.readOnly(true));
        } else if (where == "missing") {
            target = small.path() + QStringLiteral("/gone/kept.kettaraSettings");
        } else {
            target = small.path() + QStringLiteral("/in-the-way");
            QVERIFY(QDir().mkdir(target));
        }
        // Taken after the obstacle is in place, so the test's own additions are part of it. Hidden
        // entries are listed because a temporary file left behind could have a dot name.
        const QStringList before = QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY(!app_->writeToFile(QUrl::fromLocalFile(target).toString(), QByteArray(150 * 1000, 'n')));
        QCOMPARE(app_->writeFailure(), reason);
        QCOMPARE(ui_utils::readFromFile(path), old);
        QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        // The folder must be writable again for the closing write, and this has to happen before
        // the filler is removed.
        if (where == "read-only")
            QVERIFY(small.readOnly(false));
        // Once there is room again the same write succeeds and says nothing.
        QFile::remove(small.path() + QStringLiteral("/.filler"));
        // Writes to the original path in every row, also where the failed write had another
        // target. The success has to clear writeFailure(), or a caller would show the old reason
        // for a write that worked.
        QVERIFY(app_->writeToFile(QUrl::fromLocalFile(path).toString(), QByteArray(150 * 1000, 'n')));
        QCOMPARE(app_->writeFailure(), QString());
        QCOMPARE(ui_utils::readFromFile(path).size(), 150 * 1000);
    }

    void writeKeepsModeAndFollowsLinks()
    {
        const QString path = home_.filePath(QStringLiteral("private.bin"));
        QVERIFY(app_->writeToFile(QUrl::fromLocalFile(path).toString(), "one"));
        // Narrows the file to its owner. A write that puts a new file in the old one's place would
        // give it the default mode, and a private file would become readable to others.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(app_->writeToFile(QUrl::fromLocalFile(path).toString(), "two"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        const QString link = home_.filePath(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(path, link));
        // Written through the link, the content must end up in the file it points to. Replacing
        // the entry by name would turn the link into a plain file and leave the target with "two".
        QVERIFY(app_->writeToFile(QUrl::fromLocalFile(link).toString(), "three"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ui_utils::readFromFile(path), QByteArray("three"));
    }

    void writeStopsAtTheFileSizeLimit()
    {
        const QString url = fileUrl("limited.bin");
        QVERIFY(app_->writeToFile(url, "old content"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KETTARA_FSIZE_CHILD", url);
        child.setProcessEnvironment(env);
        // Starts this same program again; the variable sends it into the initializer of
        // fileSizeChild. A separate process is needed because the limit would otherwise hold for
        // all later writes of the tests.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        // A child killed by the signal would count as crashed, so a normal exit shows that the
        // limit came back as a failed write.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(app_->readFromFile(url), QByteArray("old content"));
    }

    void imageBytes()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30));
        const QByteArray png = app_->imageToFileData(image, "png");
        // The cast only satisfies QBuffer's constructor, which wants a pointer to non-const; the
        // reader opens the buffer for reading and leaves the bytes alone.
        QBuffer buffer(const_cast<QByteArray *>(&png));
        QImageReader reader(&buffer, "png");
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(3, 2));
        // PNG loses nothing, so the colour can be compared exactly, here at the last pixel of the
        // 3 by 2 image.
        QCOMPARE(read.pixelColor(2, 1), QColor(10, 20, 30));
        // An unknown format and a variant without an image both give empty bytes instead of an
        // error.
        QCOMPARE(app_->imageToFileData(image, "no-such-format"), QByteArray());
        QCOMPARE(app_->imageToFileData(QVariant(5), "png"), QByteArray());
    }
};

// Supplies main with a QApplication, which initTestCase passes on as qApp and which the clipboard
// and the window need. The moc file is included below because the class with Q_OBJECT is declared
// in a source file.
QTEST_MAIN(KtApplicationTest)
#include "KtApplication_test.moc"
