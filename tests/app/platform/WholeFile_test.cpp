// Files written whole, where a save is killed in the middle: a child process saving the target is
// stopped inside its save and killed with SIGKILL. Its marked temporary file stays beside the
// target while it runs (saves of the target and of another go through meanwhile, a sweep leaves
// it) and after it was killed, until the next save of that target removes it, or a sweep of the
// folder; files of names like it without the mark (a user's own), links and folders stay. New
// files are the user's alone.

#include "platform/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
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
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("unmarked");
        const QString mark = QStringLiteral(".kettara-0123456789abcdef0123456789abcdef.part");
        QTest::newRow("one written")
            << wholefile::temporaryBeside(QStringLiteral("/x/list.csv")).section('/', -1)
            << QStringLiteral("list.csv") << true << false;
        QTest::newRow("marked") << QStringLiteral(".list.csv") + mark << QStringLiteral("list.csv") << true
                                << false;
        QTest::newRow("marked, of any target")
            << QStringLiteral(".list.csv") + mark << QString() << true << false;
        QTest::newRow("marked, of another target")
            << QStringLiteral(".list.csv") + mark << QStringLiteral("list") << false << false;
        QTest::newRow("a target named like a mark")
            << QStringLiteral(".a.kettara-0123456789abcdef0123456789abcdef.part") + mark
            << QStringLiteral("a.kettara-0123456789abcdef0123456789abcdef.part") << true << false;
        QTest::newRow("a capital in the mark")
            << QStringLiteral(".list.csv.kettara-0123456789ABCDEF0123456789abcdef.part") << QString() << false
            << false;
        QTest::newRow("a short mark")
            << QStringLiteral(".list.csv.kettara-0123456789abcdef.part") << QString() << false << false;
        QTest::newRow("another word")
            << QStringLiteral(".list.csv.program-0123456789abcdef0123456789abcdef.part") << QString() << false
            << false;
        QTest::newRow("marked, not hidden")
            << QStringLiteral("list.csv") + mark << QString() << false << false;
        QTest::newRow("marked, more after it")
            << QStringLiteral(".list.csv") + mark + QStringLiteral(".1") << QString() << false << false;
        QTest::newRow("marked, a line end after it")
            << QStringLiteral(".list.csv") + mark + QStringLiteral("\n") << QString() << false << false;
        QTest::newRow("marked, no target") << mark << QString() << false << false;
        // The earlier unmarked form, which users' own files have too.
        QTest::newRow("unmarked, the largest number")
            << QStringLiteral(".list.csv.1z141z3.part") << QStringLiteral("list.csv") << false << true;
        QTest::newRow("a user's film") << QStringLiteral(".movie.mkv.part") << QString() << false << true;
        QTest::newRow("a user's notes") << QStringLiteral(".notes.old.part") << QString() << false << true;
        QTest::newRow("unmarked, a zero") << QStringLiteral(".list.csv.0.part") << QString() << false << true;
        QTest::newRow("unmarked, capitals")
            << QStringLiteral(".list.csv.ABC.part") << QString() << false << false;
        QTest::newRow("unmarked, a leading zero")
            << QStringLiteral(".list.csv.0a.part") << QString() << false << false;
        QTest::newRow("unmarked, eight characters")
            << QStringLiteral(".list.csv.12345678.part") << QString() << false << false;
        QTest::newRow("unmarked, not hidden")
            << QStringLiteral("list.csv.abc.part") << QString() << false << false;
        QTest::newRow("unmarked, no number")
            << QStringLiteral(".list.csv..part") << QString() << false << false;
        QTest::newRow("unmarked, another ending")
            << QStringLiteral(".list.csv.abc.partial") << QString() << false << false;
    }

    void temporaryNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, marked);
        QFETCH(bool, unmarked);
        QCOMPARE(wholefile::isTemporaryName(name, target), marked);
        QCOMPARE(wholefile::isUnmarkedTemporaryName(name), unmarked);
    }

    // Two temporary names of one target differ; a target whose name leaves no room for the mark is
    // shortened in its temporary names (still known as its own) and saved.
    void temporaryNamesFitAndDiffer()
    {
        const QString a = wholefile::temporaryBeside(QStringLiteral("/x/list.csv"));
        QVERIFY(a != wholefile::temporaryBeside(QStringLiteral("/x/list.csv")));
        const QString folder = home_.filePath(QStringLiteral("long"));
        QVERIFY(QDir().mkpath(folder));
        // 250 bytes: 124 two-byte letters and "ab".
        const QString name = QString(124, QChar(0x00e9)) + QStringLiteral("ab");
        QCOMPARE(QFile::encodeName(name).size(), 250);
        const QString temporary
            = wholefile::temporaryBeside(folder + QLatin1Char('/') + name).section('/', -1);
        QVERIFY2(QFile::encodeName(temporary).size() <= 255, qPrintable(temporary));
        QVERIFY(wholefile::isTemporaryName(temporary, name));
        QVERIFY(!wholefile::isTemporaryName(temporary, QStringLiteral("ab")));
        QVERIFY(wholefile::write(folder + QLatin1Char('/') + name, "long").ok);
        QCOMPARE(contents(folder + QLatin1Char('/') + name), QByteArray("long"));
        QCOMPARE(namesIn(folder), QStringList{ name });
    }

    void aKilledSaveIsCleanedUpByTheNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("over an existing file") << QStringLiteral("existing");
        QTest::newRow("a new file") << QStringLiteral("new");
        QTest::newRow("through a symbolic link") << QStringLiteral("link");
        QTest::newRow("through two links") << QStringLiteral("links2");
        QTest::newRow("through three links") << QStringLiteral("links3");
    }

    void aKilledSaveIsCleanedUpByTheNextSave()
    {
        QFETCH(QString, kind);
        const QString folder = home_.filePath(kind);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/files")));
        // The file the saves write, and the name they are given.
        const QString file = folder + QStringLiteral("/files/export.kettaraSettings");
        // Through links: the name given links to the next link, each in a folder of its own, the
        // last to the file.
        const int links = kind == "link" ? 1 : kind.startsWith("links") ? kind.back().digitValue() : 0;
        const QString given = links ? folder + QStringLiteral("/link.kettaraSettings") : file;
        if (kind != "new")
            QVERIFY(put(file, "old"));
        QString next = file;
        for (int i = links; i > 0; --i) {
            const QString link = i == 1 ? given : folder + QStringLiteral("/hop%1/link").arg(i);
            QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
            QVERIFY(QFile::link(next, link));
            next = link;
        }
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
        QVERIFY(wholefile::write(files + QStringLiteral("/another.csv"), "another").ok);
        QCOMPARE(wholefile::removeLeftovers(files), 0);
        QCOMPARE(wholefile::removeLeftovers(files, wholefile::Leftovers::MarkedAndUnmarked), 0);
        QVERIFY(QFileInfo::exists(leftover));
        QVERIFY(QFile::remove(files + QStringLiteral("/another.csv")));

        save.kill();
        QVERIFY(save.killed());
        QVERIFY(QFileInfo::exists(leftover));
        QCOMPARE(contents(file), QByteArray("beside"));

        // Beside it: names like it without the mark (the earlier unmarked form among them, which a
        // user's own file has too), another target's leftover, and a link and a folder with the mark.
        const QString mark = QStringLiteral(".kettara-%1.part");
        const QStringList alike{ QStringLiteral(".") + name + QStringLiteral(".abc.part"),
            QStringLiteral(".") + name + QStringLiteral(".ABC.part"), name + QStringLiteral(".abc.part"),
            QStringLiteral(".") + name + QStringLiteral(".abc.partial"),
            QStringLiteral(".") + name + mark.arg(QString(31, QLatin1Char('a'))),
            name + mark.arg(QString(32, QLatin1Char('a'))),
            QStringLiteral(".") + name + mark.arg(QString(32, QLatin1Char('a'))) + QStringLiteral(".1") };
        for (const QString& other : alike)
            QVERIFY(put(files + QLatin1Char('/') + other, "theirs"));
        const QString otherTarget = QStringLiteral(".other.csv") + mark.arg(QString(32, QLatin1Char('2')));
        QVERIFY(put(files + QLatin1Char('/') + otherTarget, "left by a save of another file"));
        const QString linkOfTheForm = QStringLiteral(".") + name + mark.arg(QString(32, QLatin1Char('b')));
        QVERIFY(QFile::link(file, files + QLatin1Char('/') + linkOfTheForm));
        const QString folderOfTheForm = QStringLiteral(".") + name + mark.arg(QString(32, QLatin1Char('d')));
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

    // A user's own hidden files of the form ".X.Y.part" in a folder the program saves in (the output
    // folder, beside a target) stay through saves of targets beside them and sweeps of the folder;
    // only a sweep of one of the program's own folders takes that earlier unmarked form.
    void usersOwnFilesStay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("notes") << QStringLiteral("notes");
        QTest::newRow("movie.mkv") << QStringLiteral("movie.mkv");
    }

    void usersOwnFilesStay()
    {
        QFETCH(QString, target);
        const QString folder = home_.filePath(QStringLiteral("output-") + target);
        QVERIFY(QDir().mkpath(folder));
        const QStringList users{ QStringLiteral(".movie.mkv.part"), QStringLiteral(".notes.old.part"),
            QStringLiteral(".thesis.v2.part"), QStringLiteral(".backup.tar.part") };
        for (const QString& name : users)
            QVERIFY(put(folder + QLatin1Char('/') + name, name.toUtf8()));
        QVERIFY(wholefile::write(folder + QLatin1Char('/') + target, "first").ok);
        QCOMPARE(wholefile::removeLeftovers(folder), 0);
        QVERIFY(wholefile::write(folder + QLatin1Char('/') + target, "second").ok);
        QCOMPARE(contents(folder + QLatin1Char('/') + target), QByteArray("second"));
        for (const QString& name : users)
            QCOMPARE(contents(folder + QLatin1Char('/') + name), name.toUtf8());
        QCOMPARE(namesIn(folder).size(), users.size() + 1);
        // The same names in a folder of the program's own are its earlier leftovers.
        QCOMPARE(wholefile::removeLeftovers(folder, wholefile::Leftovers::MarkedAndUnmarked), users.size());
        QCOMPARE(namesIn(folder), QStringList{ target });
    }

    // Another program's partial file of the earlier form, being written while the folder is swept
    // and a target beside it saved, is left to it: it goes on writing into the same file.
    void anotherProgramsFileBeingWrittenStays()
    {
        const QString folder = home_.filePath(QStringLiteral("downloads"));
        QVERIFY(QDir().mkpath(folder));
        QFile theirs(folder + QStringLiteral("/.x.y.part"));
        QVERIFY(theirs.open(QIODevice::WriteOnly));
        QCOMPARE(theirs.write("begun "), qint64(6));
        QVERIFY(theirs.flush());
        QCOMPARE(wholefile::removeLeftovers(folder), 0);
        QVERIFY(wholefile::write(folder + QStringLiteral("/x"), "ours").ok);
        QCOMPARE(theirs.write("and ended"), qint64(9));
        theirs.close();
        QCOMPARE(contents(folder + QStringLiteral("/.x.y.part")), QByteArray("begun and ended"));
        QCOMPARE(contents(folder + QStringLiteral("/x")), QByteArray("ours"));
    }

    // A replacement takes only a marked temporary file of its own target, beside it: any other file
    // handed to it as the temporary (a user's, another target's temporary, one in another folder)
    // is neither moved over the target nor removed, and the target keeps its bytes.
    void replaceTakesOnlyItsOwnTemporary_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        const QString mark
            = QStringLiteral(".kettara-") + QString(32, QLatin1Char('a')) + QStringLiteral(".part");
        QTest::newRow("a user's file") << QString() << QStringLiteral("thesis.odt");
        QTest::newRow("a user's .part file") << QString() << QStringLiteral(".notes.old.part");
        QTest::newRow("the earlier unmarked form") << QString() << QStringLiteral(".notes.1abc.part");
        QTest::newRow("another target's temporary") << QString() << QStringLiteral(".other") + mark;
        QTest::newRow("the target's temporary, elsewhere")
            << QStringLiteral("elsewhere") << QStringLiteral(".notes") + mark;
    }

    void replaceTakesOnlyItsOwnTemporary()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString target = home_.filePath(QStringLiteral("replace/notes"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY(put(target, "the user's notes"));
        const QString where = folder.isEmpty() ? QFileInfo(target).absolutePath() : home_.filePath(folder);
        QVERIFY(QDir().mkpath(where));
        const QString handed = where + QLatin1Char('/') + name;
        QVERIFY(put(handed, "not the program's"));
        const wholefile::Outcome out = wholefile::replaceWith(handed, target);
        QVERIFY(!out.ok);
        QCOMPARE(out.error, EINVAL);
        QCOMPARE(contents(handed), QByteArray("not the program's"));
        QCOMPARE(contents(target), QByteArray("the user's notes"));
        QVERIFY(QFile::remove(handed));
        // Its own temporary is taken.
        const QString own = wholefile::temporaryBeside(target);
        QVERIFY(put(own, "saved"));
        QVERIFY(wholefile::replaceWith(own, target).ok);
        QCOMPARE(contents(target), QByteArray("saved"));
        QVERIFY(!QFile::exists(own));
    }

    // A new file is the user's alone, whatever the umask lets through; a replaced one keeps its mode.
    void modes_data()
    {
        QTest::addColumn<int>("before"); // -1: no file yet
        QTest::addColumn<int>("after");
        QTest::newRow("a new export") << -1 << 0600;
        QTest::newRow("a replaced file readable by all") << 0644 << 0644;
        QTest::newRow("a replaced file of the group") << 0640 << 0640;
        QTest::newRow("a replaced owner-only file") << 0600 << 0600;
    }

    void modes()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const QString path = home_.filePath(QStringLiteral("export-%1.kettaraSettings").arg(before));
        if (before >= 0) {
            QVERIFY(put(path, "old"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
        }
        const mode_t mask = ::umask(022);
        const bool written = wholefile::write(path, "new").ok;
        ::umask(mask);
        QVERIFY(written);
        struct stat info { };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), after);
        QCOMPARE(contents(path), QByteArray("new"));
    }

    // A save over a file that exists, in a folder writable by all: with the sticky bit (a shared
    // folder, as /tmp) another user's file is not replaced, and the words say whose it is, whoever
    // runs the save (root too, whom the system would let; only root can set such a folder up, so
    // the test skips itself for a normal user); the user's own file, or
    // any file in the user's own shared folder or in a folder without the bit, is replaced.
    void anotherUsersFileInASharedFolder_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("folderOthers"); // the folder belongs to another user
        QTest::addColumn<bool>("fileOthers"); // the file belongs to another user
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QString>("reason"); // empty: replaced
        const QString others = QStringLiteral("The file belongs to another user");
        QTest::newRow("another user's file in another user's shared folder")
            << 01777 << true << true << 0666 << others;
        QTest::newRow("another user's read-only file there") << 01777 << true << true << 0444 << others;
        QTest::newRow("the user's own file there") << 01777 << true << false << 0666 << QString();
        QTest::newRow("another user's file in the user's own shared folder")
            << 01777 << false << true << 0666 << QString();
        QTest::newRow("another user's file, no sticky bit") << 0777 << true << true << 0666 << QString();
    }

    void anotherUsersFileInASharedFolder()
    {
        if (::geteuid() != 0)
            QSKIP("giving the file and the folder to other users takes root; the tests run as a normal user");
        QFETCH(int, folderMode);
        QFETCH(bool, folderOthers);
        QFETCH(bool, fileOthers);
        QFETCH(int, fileMode);
        QFETCH(QString, reason);
        const QString folder
            = home_.filePath(QStringLiteral("shared-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        const QString path = folder + QStringLiteral("/list.csv");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(put(path, "theirs"));
        const QByteArray folderName = QFile::encodeName(folder);
        const QByteArray fileName = QFile::encodeName(path);
        // Other users: nobody (65534) owns the file, another uid the folder.
        QVERIFY(::chown(fileName.constData(), fileOthers ? 65534 : ::geteuid(), 65534) == 0);
        QVERIFY(::chmod(fileName.constData(), mode_t(fileMode)) == 0);
        QVERIFY(::chown(folderName.constData(), folderOthers ? 65533 : ::geteuid(), 65533) == 0);
        QVERIFY(::chmod(folderName.constData(), mode_t(folderMode)) == 0);

        const wholefile::Outcome outcome = wholefile::write(path, "ours");
        if (reason.isEmpty()) {
            QVERIFY2(outcome.ok, qPrintable(outcome.reason));
            QCOMPARE(contents(path), QByteArray("ours"));
        } else {
            QVERIFY(!outcome.ok);
            QCOMPARE(outcome.reason, reason);
            QCOMPARE(outcome.error, EPERM);
            QCOMPARE(contents(path), QByteArray("theirs"));
            struct stat info { };
            QVERIFY(::stat(fileName.constData(), &info) == 0);
            QCOMPARE(int(info.st_uid), 65534);
        }
        // Nothing left beside it either way.
        QCOMPARE(namesIn(folder), QStringList{ QStringLiteral("list.csv") });
    }

    // A save through a chain of links writes the file at its end, the links staying links, and
    // names that file's folder as the folder of the save; nothing is left anywhere along the
    // chain. A chain that cannot be followed to a file (round in a circle, into a folder that does
    // not exist, to a folder) says why in words and leaves everything as it was. Each row's links
    // are made in its folder in order, "NAME>TARGET"; the save is given "a/link".
    void savesThroughChainsOfLinks_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("end"); // the file written, in the row's folder; empty: none
        QTest::addColumn<QString>("reason");
        const QStringList folders{ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
            QStringLiteral("files") };
        const QString file = QStringLiteral("files/list.csv");
        QTest::newRow("one link") << folders << QStringList{ QStringLiteral("a/link>@/files/list.csv") }
                                  << file << QString();
        QTest::newRow("two links") << folders
                                   << QStringList{ QStringLiteral("b/link>@/files/list.csv"),
                                          QStringLiteral("a/link>@/b/link") }
                                   << file << QString();
        QTest::newRow("three links") << folders
                                     << QStringList{ QStringLiteral("c/link>@/files/list.csv"),
                                            QStringLiteral("b/link>@/c/link"),
                                            QStringLiteral("a/link>@/b/link") }
                                     << file << QString();
        QTest::newRow("three relative links")
            << folders
            << QStringList{ QStringLiteral("c/link>../files/list.csv"), QStringLiteral("b/link>../c/link"),
                   QStringLiteral("a/link>../b/link") }
            << file << QString();
        QTest::newRow("two links to a new file")
            << folders
            << QStringList{ QStringLiteral("b/link>@/files/new.csv"), QStringLiteral("a/link>../b/link") }
            << QStringLiteral("files/new.csv") << QString();
        // The middle link is reached through a linked folder: its "../.." counts from where it
        // really is, as the system counts it, not from the name it was reached by.
        QTest::newRow("two links, one in a linked folder")
            << QStringList{ QStringLiteral("a"), QStringLiteral("deep/inner"), QStringLiteral("files") }
            << QStringList{ QStringLiteral("deep/inner/link>../../files/list.csv"),
                   QStringLiteral("b>deep/inner"), QStringLiteral("a/link>../b/link") }
            << file << QString();
        QTest::newRow("links in a circle")
            << folders << QStringList{ QStringLiteral("b/link>@/a/link"), QStringLiteral("a/link>@/b/link") }
            << QString() << QStringLiteral("The links to the file lead round in a circle or are too many");
        QTest::newRow("two links into a missing folder")
            << folders
            << QStringList{ QStringLiteral("b/link>@/gone/list.csv"), QStringLiteral("a/link>@/b/link") }
            << QString() << QStringLiteral("The folder does not exist");
        QTest::newRow("two links to a folder")
            << folders << QStringList{ QStringLiteral("b/link>@/files"), QStringLiteral("a/link>@/b/link") }
            << QString() << wholefile::reason(EISDIR);
    }

    void savesThroughChainsOfLinks()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, links);
        QFETCH(QString, end);
        QFETCH(QString, reason);
        const QString root
            = home_.filePath(QStringLiteral("chain-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + folder));
        QVERIFY(put(root + QStringLiteral("/files/list.csv"), "old"));
        for (const QString& link : links) {
            const QString target = link.section('>', 1).replace(QLatin1Char('@'), root);
            QVERIFY(QFile::link(target, root + QLatin1Char('/') + link.section('>', 0, 0)));
        }
        // Every name under the row's folder (links not followed), with a link's target or a file's
        // bytes.
        const auto tree = [&root] {
            QStringList names;
            QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                names << info.filePath().mid(root.size() + 1) + QLatin1Char(' ')
                        + (info.isSymLink()     ? QString::fromLocal8Bit(info.symLinkTarget().toLocal8Bit())
                                : info.isFile() ? QString::fromLatin1(contents(info.filePath()))
                                                : QStringLiteral("folder"));
            }
            names.sort();
            return names;
        };
        const QStringList before = tree();
        const QString given = root + QStringLiteral("/a/link");

        const wholefile::Outcome outcome = wholefile::write(given, "new");
        QStringList expected = before;
        if (end.isEmpty()) {
            QVERIFY(!outcome.ok);
            QCOMPARE(outcome.reason, reason);
        } else {
            QVERIFY2(outcome.ok, qPrintable(outcome.reason));
            QCOMPARE(contents(root + QLatin1Char('/') + end), QByteArray("new"));
            QCOMPARE(wholefile::folderOfWrite(given),
                QDir(QFileInfo(root + QLatin1Char('/') + end).absolutePath()).canonicalPath());
            expected.removeOne(end + QStringLiteral(" old"));
            expected.append(end + QStringLiteral(" new"));
            expected.sort();
            // Saved again through the same chain: the same file.
            QVERIFY(wholefile::write(given, "again").ok);
            QCOMPARE(contents(root + QLatin1Char('/') + end), QByteArray("again"));
            expected.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(end)
                                          + QStringLiteral(" new$")),
                end + QStringLiteral(" again"));
        }
        QCOMPARE(tree(), expected);
    }

    // The folders a start sweeps: the program's own with both forms, the user's folders (the
    // output folder, Documents, the last save's folder) with the marked files only, each once;
    // the user's own hidden files there, of the unmarked form too, stay, and so does a folder
    // below Documents.
    void sweepsOfTheProgramsAndTheUsersFolders()
    {
        const QString root = home_.filePath(QStringLiteral("sweeps"));
        const QString config = root + QStringLiteral("/config");
        const QString documents = root + QStringLiteral("/Documents");
        const QString lastSave = root + QStringLiteral("/exports");
        const QString below = documents + QStringLiteral("/reports");
        const QList<wholefile::Sweep> sweeps
            = wholefile::sweepsOf({ config, QString(), config + QStringLiteral("/") },
                { documents, QStringLiteral("relative/folder"), QStringLiteral(":/resources"),
                    lastSave + QStringLiteral("/./"), QString(), config, documents });
        QCOMPARE(sweeps.size(), 3);
        QCOMPARE(sweeps.at(0).folder, config);
        QVERIFY(sweeps.at(0).kinds == wholefile::Leftovers::MarkedAndUnmarked);
        QCOMPARE(sweeps.at(1).folder, documents);
        QVERIFY(sweeps.at(1).kinds == wholefile::Leftovers::Marked);
        QCOMPARE(sweeps.at(2).folder, lastSave);
        QVERIFY(sweeps.at(2).kinds == wholefile::Leftovers::Marked);

        const QString marked = QStringLiteral(".list.csv.kettara-%1.part").arg(QString(32, QLatin1Char('5')));
        const QStringList users{ QStringLiteral(".list.csv.k3x9.part"), QStringLiteral(".notes.old.part"),
            QStringLiteral(".movie.mkv.part") };
        for (const QString& folder : { config, documents, lastSave, below }) {
            QVERIFY(QDir().mkpath(folder));
            for (const QString& name : QStringList{ marked } + users)
                QVERIFY(put(folder + QLatin1Char('/') + name, "cut"));
        }
        for (const wholefile::Sweep& sweep : sweeps)
            QCOMPARE(wholefile::removeLeftovers(sweep.folder, sweep.kinds),
                sweep.kinds == wholefile::Leftovers::Marked ? 1 : 1 + int(users.size()));
        const auto names = [](const QStringList& list) { return QSet<QString>(list.begin(), list.end()); };
        QCOMPARE(namesIn(config), QStringList());
        QCOMPARE(names(namesIn(documents)), names(users + QStringList{ QStringLiteral("reports") }));
        QCOMPARE(names(namesIn(lastSave)), names(users));
        QCOMPARE(names(namesIn(below)), names(QStringList{ marked } + users));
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
