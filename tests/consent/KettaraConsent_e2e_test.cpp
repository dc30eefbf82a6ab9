// The consent program itself on this test's display, answered as a user would with xdotool: its
// exit code for each answer, whatever the language or the arguments, a new question on every run,
// its end without a display, and the Qt libraries it links.

#include "QuestionTesting.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The macro comes from the build and has to be a string literal with the program's path.
const QString kConsent = QStringLiteral(KETTARA_CONSENT);
const QString kTitle = QStringLiteral("Kettara has stopped working");

enum class Answer { ClickYes, ClickNo, Return, Escape };

// xdotool with arguments; its standard output.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A missing tool or a timeout is not reported here; the caller just gets what was printed so
    // far, often an empty string, and treats that as nothing found.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Where the question's buttons are in its window: the same box asked in this process, on the same
// display with the same style and fonts, shows them where the program does.
struct Layout {
    // The size is compared with the program's window, and both points are centres of buttons
    // counted from the window's top left corner, which is how xdotool takes them with --window.
    QSize window;
    QPoint yes;
    QPoint no;
};

Layout layoutOfTheQuestion()
{
    Layout layout;
    ktest::askAndAnswer([&](QMessageBox* box) {
        layout.window = box->size();
        // Each button is paired with the address of the field that receives its position, so one
        // loop body fills both.
        for (auto [which, point] :
            { std::pair{ QMessageBox::Yes, &layout.yes }, std::pair{ QMessageBox::No, &layout.no } }) {
            QAbstractButton* button = box->button(which);
            *point = button->mapTo(box, button->rect().center());
        }
        // All positions are read by now; the box is closed only to let askAndAnswer return, and
        // its code is not used.
        box->close();
    });
    return layout;
}

// The window's size as xdotool reports it.
QSize sizeOf(const QString& window)
{
    // The --shell form prints one NAME=number pair a line, such as WIDTH=400, which the two
    // expressions pick out.
    const QString shell = xdotool({ "getwindowgeometry", "--shell", window });
    const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("WIDTH=(\\d+)")).match(shell);
    const QRegularExpressionMatch height = QRegularExpression(QStringLiteral("HEIGHT=(\\d+)")).match(shell);
    // The default QSize is invalid, with both sides -1, so it can never equal the measured layout.
    if (!width.hasMatch() || !height.hasMatch())
        return {};
    return { width.captured(1).toInt(), height.captured(1).toInt() };
}

// The exit code of a program that ended by itself within ms, or -1.
int exitCodeOf(QProcess& process, int ms)
{
    // A timeout and an end by a crash both give -1, so neither can pass for the answer No, whose
    // code is 0.
    if (!process.waitForFinished(ms))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

// Lets Answer be the type of a test column. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Answer)

class KettaraConsentTest : public QObject {
    Q_OBJECT

private:
    // Measured once in initTestCase; the clicks of all later tests depend on it.
    Layout layout_;
    // Owned here and not by the test function, so that cleanup() can still reach the process after
    // a check has failed and returned.
    std::unique_ptr<QProcess> program_;

    // Starts the program and waits for its visible window; its id, or empty.
    QString start(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        program_ = std::make_unique<QProcess>();
        program_->setProcessEnvironment(environment);
        // What the program prints goes into the test's own output.
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        program_->start(kConsent, arguments);
        if (!program_->waitForStarted(10000))
            return {};
        // Searching by process id finds the window of this run and not one with the same title
        // from another process.
        const QString pid = QString::number(program_->processId());
        QElapsedTimer clock;
        clock.start();
        // Ends with the window's id, or with an empty string when the program has ended or 60
        // seconds have passed.
        while (clock.elapsed() < 60000 && program_->state() == QProcess::Running) {
            const QString found = xdotool({ "search", "--onlyvisible", "--pid", pid });
            // xdotool prints one id a line; the first is taken.
            if (!found.isEmpty())
                return found.split(QLatin1Char('\n')).first();
            // qWait runs the event loop between two searches, which also lets program_ notice that
            // the process has ended.
            QTest::qWait(50);
        }
        return {};
    }

    void answerIn(const QString& window, Answer how)
    {
        switch (how) {
        case Answer::ClickYes:
        case Answer::ClickNo: {
            // The point was measured on the box in this process and is used in the program's
            // window, so it fits only while both have the same layout.
            const QPoint at = how == Answer::ClickYes ? layout_.yes : layout_.no;
            // Moving and clicking are one xdotool call, so the click follows the move directly.
            xdotool({ "mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                "click", "1" });
            break;
        }
        case Answer::Return:
        case Answer::Escape:
            // The keyboard goes where the pointer is (no window manager): into the window.
            xdotool({ "mousemove", "--window", window, "4", "4", "key",
                how == Answer::Return ? "Return" : "Escape" });
            break;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(kConsent).isExecutable());
        layout_ = layoutOfTheQuestion();
        QVERIFY(!layout_.window.isEmpty());
        // Both points start as (0, 0). Were they equal, a click on Yes and a click on No would hit
        // the same place and prove nothing.
        QVERIFY(layout_.yes != layout_.no);
    }

    // Runs after every test and every data row. A check that fails returns early with the question
    // still open, and that window would cover the next one.
    void cleanup()
    {
        if (program_ && program_->state() != QProcess::NotRunning) {
            program_->kill();
            // Waits for the end, so that the QProcess is not destroyed while its program is still
            // running.
            program_->waitForFinished(10000);
        }
        program_.reset();
    }

    void eachAnswerGivesItsExitCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language"); // empty: the test's own
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("code");
        QTest::newRow("click on Yes") << QStringList() << QString() << Answer::ClickYes << 100;
        QTest::newRow("Return at once") << QStringList() << QString() << Answer::Return << 100;
        QTest::newRow("Escape") << QStringList() << QString() << Answer::Escape << 0;
        QTest::newRow("click on No") << QStringList() << QString() << Answer::ClickNo << 0;
        // A German system must change neither the title nor the size of the box nor the codes.
        QTest::newRow("German system, click on Yes")
            << QStringList() << QStringLiteral("de_DE.UTF-8") << Answer::ClickYes << 100;
        QTest::newRow("German system, Escape")
            << QStringList() << QStringLiteral("de_DE.UTF-8") << Answer::Escape << 0;
        QTest::newRow("--foo bar, click on Yes")
            << QStringList{ "--foo", "bar" } << QString() << Answer::ClickYes << 100;
        QTest::newRow("--foo bar, click on No")
            << QStringList{ "--foo", "bar" } << QString() << Answer::ClickNo << 0;
    }

    void eachAnswerGivesItsExitCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(Answer, answer);
        QFETCH(int, code);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed for the new value
        // to count. LANGUAGE gets the first two letters: "de" from "de_DE.UTF-8".
        if (!language.isEmpty()) {
            for (const char* name : { "LC_ALL", "LC_MESSAGES" })
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("LANG"), language);
            environment.insert(QStringLiteral("LANGUAGE"), language.left(2));
        }
        const QString window = start(arguments, environment);
        QVERIFY2(!window.isEmpty(), "the question was not shown");
        // English whatever the language; the same box whatever the arguments.
        QCOMPARE(xdotool({ "getwindowname", window }), kTitle);
        // An equal size is also what makes the measured button positions usable for the click
        // below.
        QCOMPARE(sizeOf(window), layout_.window);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
        QCOMPARE(shot.size(), layout_.window);
        // The row's name becomes a file name, each run of other characters turning into one dash:
        // "--foo bar, click on Yes" gives "program-foo-bar-click-on-Yes".
        QString name = QStringLiteral("program-") + QString::fromLatin1(QTest::currentDataTag());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        QVERIFY(!ktest::saveScreenshot(shot, name).isEmpty());

        answerIn(window, answer);
        QCOMPARE(exitCodeOf(*program_, 30000), code);
    }

    void twoRunsInARowEachAsk()
    {
        // Yes comes first, so a program that remembered its answer would show no window on the
        // second run and fail there.
        for (const auto& [how, code] :
            { std::pair{ Answer::Return, 100 }, std::pair{ Answer::ClickNo, 0 } }) {
            const QString window = start({}, QProcessEnvironment::systemEnvironment());
            QVERIFY2(!window.isEmpty(), "the question was not shown");
            QCOMPARE(xdotool({ "getwindowname", window }), kTitle);
            answerIn(window, how);
            QCOMPARE(exitCodeOf(*program_, 30000), code);
        }
    }

    void withoutADisplayItEndsAtOnceWithZero()
    {
        // All three variables have to go, as each of them alone is enough to make the question
        // possible.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
        // start() is not used because it waits for a window, and here none may come.
        program_ = std::make_unique<QProcess>();
        program_->setProcessEnvironment(environment);
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer clock;
        clock.start();
        program_->start(kConsent, {});
        QCOMPARE(exitCodeOf(*program_, 10000), 0);
        // The clock started before the process did, so the limit of one second covers starting and
        // ending together.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    void itLinksOnlyQtCoreGuiAndWidgets()
    {
        // The dynamic section names only what the program links directly; libraries that Qt itself
        // loads do not appear.
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), { "-d", kConsent });
        QVERIFY(readelf.waitForFinished(30000));
        QCOMPARE(readelf.exitCode(), 0);
        QStringList qt;
        // Captures only names that begin with libQt, for example libQt6Core.so.6, so the C and C++
        // runtime libraries are ignored.
        const QRegularExpression needed(
            QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[(libQt[^\\]]*)\\]"));
        for (const QRegularExpressionMatch& match :
            needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
            qt.append(match.captured(1));
        // Core and Widgets must be present. Gui is allowed by the next check but not required,
        // since it may be reached through Widgets alone.
        QVERIFY2(
            qt.contains("libQt6Core.so.6") && qt.contains("libQt6Widgets.so.6"), qPrintable(qt.join(' ')));
        for (const QString& library : qt)
            QVERIFY2(
                QStringList({ "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6" }).contains(library),
                qPrintable(library));
    }
};

QTEST_MAIN(KettaraConsentTest)
#include "KettaraConsent_e2e_test.moc"
