/*
 * Runs the debug log against real files in temporary folders, checking which lines a level lets
 * through, how a message becomes one line, when the file appears and what reading it back gives.
 * Each case hands the log a level and a callable that answers the folder, then feeds it by direct
 * calls to onLogData. Results come from currentLog or straight from disk, and the time stamps are
 * stripped before texts are compared. No event loop runs in between, so a line must be readable as
 * soon as its call returns.
 */
#include "services/KtDebugLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray fileText(const QString &folder)
{
    // A missing file and an empty one look the same here, so cases that care check existence
    // separately.
    QFile file(folder + QStringLiteral("/Kt_DebugLog.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The messages of the lines, time stamps checked and taken off.
QStringList messages(const QByteArray &text)
{
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} (.*)$"));
    QStringList out;
    for (const QByteArray &line : text.split('\n')) {
        // The newline ending the last line leaves an empty piece after the split. Blank lines
        // elsewhere are skipped too, so they need a check of their own.
        if (line.isEmpty())
            continue;
        const auto match = stamp.match(QString::fromUtf8(line));
        // An unstamped line is kept under a marker, so the comparison fails and shows its text.
        out << (match.hasMatch() ? match.captured(1) : QStringLiteral("<no time stamp: %1>").arg(QString::fromUtf8(line)));
    }
    return out;
}

} // namespace

class KtDebugLogTest : public QObject {
    Q_OBJECT

private slots:
    void levels_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 0; level <= 5; ++level)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    }

    // Lines up to the run's level are written, in order; the file exists only once one was.
    void levels()
    {
        QFETCH(int, level);
        QTemporaryDir dir;
        {
            KtDebugLog log(KtInfo::DebugLevelE(level), [&] { return dir.path(); });
            QCOMPARE(int(log.logLevel()), level);
            for (int line = 5; line >= 1; --line)
                log.onLogData(KtInfo::DebugLevelE(line), QStringLiteral("line %1").arg(line));
            // Read as a signed number this level is -1 and would pass everywhere; the expected
            // list leaves it out.
            log.onLogData(KtInfo::DebugLevelE(0xFFFFFFFFu), QStringLiteral("above every level"));
            QCOMPARE(QFile::exists(dir.path() + QStringLiteral("/Kt_DebugLog.txt")), level > 0);
            // This line passes even at level 0 and creates the file there, so the permission check
            // below has a file in every row.
            log.onLogData(KtInfo::DL_None, QStringLiteral("line 0"));
        }
        QStringList expected;
        for (int line = 5; line >= 0; --line)
            if (line <= level)
                expected << QStringLiteral("line %1").arg(line);
        QCOMPARE(messages(fileText(dir.path())), expected);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir.path() + QStringLiteral("/Kt_DebugLog.txt")).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void oneLinePerCall()
    {
        QTemporaryDir dir;
        // The folder comes as a file URL here, not as a plain path.
        KtDebugLog log(KtInfo::DL_Extended, [&] { return QUrl::fromLocalFile(dir.path()).toString(); });
        // The pair \r\n counts as one break, so three breaks become three visible \n marks and two
        // calls give two real newlines.
        log.onLogData(KtInfo::DL_Error, QStringLiteral("first\r\nsecond\nthird\rfourth"));
        log.onLogData(KtInfo::DL_Error, QStringLiteral("ünïcode"));
        const QByteArray text = log.currentLog();
        QVERIFY(!text.contains('\r'));
        QCOMPARE(text.count('\n'), 2);
        QCOMPARE(messages(text), (QStringList{QStringLiteral("first\\nsecond\\nthird\\nfourth"), QStringLiteral("ünïcode")}));
    }

    void emptyMessageOpensTheFile()
    {
        QTemporaryDir dir;
        KtDebugLog log(KtInfo::DL_Error, [&] { return dir.path(); });
        log.onLogData(KtInfo::DL_Error, QString());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Kt_DebugLog.txt")));
        // Neither a time stamp nor a newline is written for an empty message.
        QCOMPARE(log.currentLog(), QByteArray());
    }

    // Lines are dropped until a folder is known; the folder is asked again for each line.
    void noFolderYet()
    {
        QTemporaryDir dir;
        QString folder;
        int asked = 0;
        KtDebugLog log(KtInfo::DL_Info, [&] {
            ++asked;
            return folder;
        });
        log.onLogData(KtInfo::DL_Info, QStringLiteral("dropped"));
        QCOMPARE(log.currentLog(), QByteArray());
        folder = dir.path() + QStringLiteral("/missing");
        log.onLogData(KtInfo::DL_Info, QStringLiteral("cannot open"));
        folder = dir.path();
        log.onLogData(KtInfo::DL_Info, QStringLiteral("kept"));
        log.onLogData(KtInfo::DL_Info, QStringLiteral("kept too"));
        // The dropped line, the failed open and the first kept line each asked once; the fourth
        // line finds the file open, and currentLog does not ask.
        QCOMPARE(asked, 3);
        QCOMPARE(messages(log.currentLog()), (QStringList{QStringLiteral("kept"), QStringLiteral("kept too")}));
    }

    void twoRuns()
    {
        QTemporaryDir dir;
        {
            KtDebugLog first(KtInfo::DL_Error, [&] { return dir.path(); });
            // Longer than the second run's line, so overwriting without truncating would leave its
            // tail behind.
            first.onLogData(KtInfo::DL_Error, QStringLiteral("first run, a long line that the second run must not leave behind"));
        }
        KtDebugLog second(KtInfo::DL_Error, [&] { return dir.path(); });
        second.onLogData(KtInfo::DL_Error, QStringLiteral("second run"));
        QCOMPARE(messages(fileText(dir.path())), QStringList{QStringLiteral("second run")});
    }

    // The read-back holds exactly the lines so far; later lines follow at the end.
    void readBackThenAppend()
    {
        QTemporaryDir dir;
        KtDebugLog log(KtInfo::DL_Error, [&] { return dir.path(); });
        log.onLogData(KtInfo::DL_Error, QStringLiteral("one"));
        log.onLogData(KtInfo::DL_Error, QStringLiteral("two"));
        const QByteArray sent = log.currentLog();
        QCOMPARE(messages(sent), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        log.onLogData(KtInfo::DL_Error, QStringLiteral("three"));
        // Compared with stamps included: reading back must neither alter earlier bytes nor move
        // the place where the next line goes.
        QCOMPARE(log.currentLog().left(sent.size()), sent);
        QCOMPARE(messages(log.currentLog()), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
        QCOMPARE(messages(fileText(dir.path())).size(), 3);
    }
};

QTEST_GUILESS_MAIN(KtDebugLogTest)
#include "KtDebugLog_test.moc"
