// Files written whole, where a save is killed in the middle: a child process saving the target is
// stopped inside its save and killed with SIGKILL. Its temporary file stays beside the target
// while it runs (another save of the target goes through meanwhile, a sweep leaves it) and after
// it was killed, until the next save of that target removes it, or a sweep of the folder; files
// of names like it but not of the writers' own form, links and folders stay.

#include "platform/WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kWrittenBeforeTheStop = 64 * 1024;

// The child: KETTARA_WHOLEFILE_CHILD=<path> saves 1 MiB there with the file-size limit at 64 KiB;
// at the limit (SIGXFSZ) it stops itself, in the middle of its save, its temporary file holding
// what it wrote so far.
const bool savingChild = [] {
    const QByteArray target = qgetenv("KETTARA_WHOLEFILE_CHILD");
    if (target.isEmpty())
        return false;
    std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
    const rlimit limit{ kWrittenBeforeTheStop, kWrittenBeforeTheStop };
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    wholefile::write(QFile::decodeName(target), QByteArray(1 << 20, 'k'));
    _exit(4);
}();

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names in the folder, hidden ones too.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A child process stopped in the middle of its save.
class StoppedSave {
public:
    ~StoppedSave() { kill(); }

    // Starts the child's save of path; true once it has stopped inside it.
    bool start(const QString& path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KETTARA_WHOLEFILE_CHILD"), path);
        child_.setProcessEnvironment(environment);
        child_.start(QCoreApplication::applicationFilePath(), {});
        if (!child_.waitForStarted(30000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && child_.state() == QProcess::Running) {
            if (stopped())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // SIGKILL, as `kill -9` sends it.
    void kill()
    {
        if (child_.state() == QProcess::NotRunning)
            return;
        child_.kill();
        child_.waitForFinished(30000);
    }

    bool killed() const
    {
        return child_.state() == QProcess::NotRunning && child_.exitStatus() == QProcess::CrashExit;
    }

private:
    bool stopped() const
    {
        const QByteArray stat = contents(QStringLiteral("/proc/%1/stat").arg(child_.processId()));
        const qsizetype end = stat.lastIndexOf(')');
        return end > 0 && stat.mid(end + 2, 1) == "T";
    }

    QProcess child_;
};

} // namespace

class WholeFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    void temporaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("own");
        QTest::newRow("one written")
            << wholefile::temporaryBeside(QStringLiteral("/x/list.csv")).section('/', -1)
            << QStringLiteral("list.csv") << true;
        QTest::newRow("the largest number")
            << QStringLiteral(".list.csv.1z141z3.part") << QStringLiteral("list.csv") << true;
        QTest::newRow("of any target") << QStringLiteral(".list.csv.0.part") << QString() << true;
        QTest::newRow("of another target")
            << QStringLiteral(".list.csv.abc.part") << QStringLiteral("list") << false;
        QTest::newRow("a target with the form's dots")
            << QStringLiteral(".list.abc.def.part") << QStringLiteral("list.abc") << true;
        QTest::newRow("capitals") << QStringLiteral(".list.csv.ABC.part") << QString() << false;
        QTest::newRow("not hidden") << QStringLiteral("list.csv.abc.part") << QString() << false;
        QTest::newRow("a leading zero") << QStringLiteral(".list.csv.0a.part") << QString() << false;
        QTest::newRow("eight characters") << QStringLiteral(".list.csv.12345678.part") << QString() << false;
        QTest::newRow("no number") << QStringLiteral(".list.csv..part") << QString() << false;
        QTest::newRow("no target") << QStringLiteral("..abc.part") << QString() << false;
        QTest::newRow("another ending") << QStringLiteral(".list.csv.abc.partial") << QString() << false;
        QTest::newRow("more after it") << QStringLiteral(".list.csv.abc.part.1") << QString() << false;
        QTest::newRow("a line end after it") << QStringLiteral(".list.csv.abc.part\n") << QString() << false;
    }

    void temporaryNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, own);
        QCOMPARE(wholefile::isTemporaryName(name, target), own);
    }

    void aKilledSaveIsCleanedUpByTheNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("over an existing file") << QStringLiteral("existing");
        QTest::newRow("a new file") << QStringLiteral("new");
        QTest::newRow("through a symbolic link") << QStringLiteral("link");
    }

    void aKilledSaveIsCleanedUpByTheNextSave()
    {
        QFETCH(QString, kind);
        const QString folder = home_.filePath(kind);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/files")));
        // The file the saves write, and the name they are given.
        const QString file = folder + QStringLiteral("/files/export.kettaraSettings");
        const QString given = kind == "link" ? folder + QStringLiteral("/link.kettaraSettings") : file;
        if (kind != "new")
            QVERIFY(put(file, "old"));
        if (kind == "link")
            QVERIFY(QFile::link(file, given));
        const QString files = QFileInfo(file).absolutePath();
        const QString name = QFileInfo(file).fileName();

        StoppedSave save;
        QVERIFY(save.start(given));
        const QStringList left = namesIn(files).filter(QStringLiteral(".part"));
        QCOMPARE(left.size(), 1);
        QVERIFY2(wholefile::isTemporaryName(left.first(), name), qPrintable(left.first()));
        const QString leftover = files + QLatin1Char('/') + left.first();
        QCOMPARE(QFileInfo(leftover).size(), qint64(kWrittenBeforeTheStop));
        if (kind != "new")
            QCOMPARE(contents(file), QByteArray("old"));

        // While its writer runs the temporary file is its own: another save of the target goes
        // through beside it, a sweep of the folder leaves it.
        QVERIFY(wholefile::write(given, "beside").ok);
        QCOMPARE(contents(file), QByteArray("beside"));
        QCOMPARE(wholefile::removeLeftovers(files), 0);
        QVERIFY(QFileInfo::exists(leftover));

        save.kill();
        QVERIFY(save.killed());
        QVERIFY(QFileInfo::exists(leftover));
        QCOMPARE(contents(file), QByteArray("beside"));

        // Beside it: names like it that are not of the writers' form, another target's leftover,
        // and a link and a folder of the form.
        const QStringList alike{ QStringLiteral(".") + name + QStringLiteral(".ABC.part"),
            name + QStringLiteral(".abc.part"), QStringLiteral(".") + name + QStringLiteral(".abc.partial"),
            QStringLiteral(".") + name + QStringLiteral(".abc.part.1"),
            QStringLiteral(".") + name + QStringLiteral(".12345678.part") };
        for (const QString& other : alike)
            QVERIFY(put(files + QLatin1Char('/') + other, "theirs"));
        const QString otherTarget = QStringLiteral(".other.csv.k2.part");
        QVERIFY(put(files + QLatin1Char('/') + otherTarget, "left by a save of another file"));
        const QString linkOfTheForm = QStringLiteral(".") + name + QStringLiteral(".lnk.part");
        QVERIFY(QFile::link(file, files + QLatin1Char('/') + linkOfTheForm));
        const QString folderOfTheForm = QStringLiteral(".") + name + QStringLiteral(".dir.part");
        QVERIFY(QDir().mkdir(files + QLatin1Char('/') + folderOfTheForm));

        // The next save of the target removes its leftover, and only that.
        const QStringList before = namesIn(files);
        QVERIFY(wholefile::write(given, "next").ok);
        QCOMPARE(contents(file), QByteArray("next"));
        QStringList expected = before;
        expected.removeOne(left.first());
        QCOMPARE(namesIn(files), expected);

        // A sweep of the folder takes the other target's leftover, and nothing else.
        QCOMPARE(wholefile::removeLeftovers(files), 1);
        expected.removeOne(otherTarget);
        QCOMPARE(namesIn(files), expected);
        for (const QString& other : alike)
            QCOMPARE(contents(files + QLatin1Char('/') + other), QByteArray("theirs"));
        QCOMPARE(contents(file), QByteArray("next"));
    }

    // A sweep of a folder that holds nothing of the form, or does not exist, removes nothing.
    void sweepsOfOtherFolders()
    {
        QCOMPARE(wholefile::removeLeftovers(home_.filePath(QStringLiteral("missing"))), 0);
        const QString folder = home_.filePath(QStringLiteral("plain"));
        QVERIFY(QDir().mkpath(folder));
        const QStringList names{ QStringLiteral(".list.csv"), QStringLiteral(".list.part"),
            QStringLiteral("list.csv") };
        for (const QString& name : names)
            QVERIFY(put(folder + QLatin1Char('/') + name, "a"));
        QCOMPARE(wholefile::removeLeftovers(folder), 0);
        QCOMPARE(namesIn(folder), names);
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "WholeFile_test.moc"
