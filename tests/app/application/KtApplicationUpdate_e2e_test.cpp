// The application object's update check, alerts and installer download against the real library
// and the HTTPS fixture server as update host: component names each way, a newer release found,
// a package downloaded with its detached signature (made by openssl pkeyutl with the development
// installer key), written to the private update folder, checked against the announced release and
// started through xdg-open (a stand-in on PATH) once the program it waits for has ended, and every
// way a download is refused: nothing is left in the folder and nothing starts.

#include "application/KtApplication.h"
#include "application/UpdateInstaller.h"
#include "application/UpdateSigningTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "platform/SingleInstance.h"

#include <tamberlib/TamberLib.h>
#include <tamberlib/UpdateSigningSettings.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

// The library reads the update host when it loads: the server starts first, and the test runs
// again with the host set and the server handed over.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// Set after runAgain, since namespace-scope variables of one file are initialised in the order
// they are defined. It is the key file with which sign() makes the signatures that are meant to
// verify.
const QString developmentKey = ktest::updateDevelopmentKey();

// The key is passed as the path of a key file, so the "another key" row can hand in one it has
// just generated. A usable result has 64 bytes, the length of an Ed25519 signature; callers
// compare the size because a failed signing would otherwise show up much later as a refused
// download.
QByteArray sign(const QByteArray &data, const QString &key, const QString &folder)
{
    return ktest::signInstaller(data, key, folder);
}

// Hidden entries are listed too, so a leftover temporary file with a leading dot also breaks the
// checks for an empty folder. Without "." and ".." an empty list really means an empty folder.
QStringList folderEntries()
{
    return QDir(update_installer::folderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

using Error = QNetworkReply::NetworkError;

} // namespace

// QtTest runs the private slots in the order they are declared, on one object, so the tests share
// the library, the application object, the server and the update folder. A test that changes the
// environment, the process waited for or the folder has to put it back before it ends.
class KtApplicationUpdateTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server_;
    QTemporaryDir folder_;
    // Owned here and deleted by hand in cleanupTestCase(). It stays null when initTestCase() stops
    // early.
    KtLib *lib_ = nullptr;
    // Built on lib_, so it has to be deleted before it.
    KtApplication *app_ = nullptr;
    QString marker_;
    // A small shell script in place of a real AppImage. If it were started by mistake it would
    // write the marker, which is what the refusal tests look for.
    QByteArray appImage_;
    QByteArray appImageSignature_;
    QByteArray package_; // version 9.100.2027.0101-1, the release 9.1.0
    QByteArray packageSignature_;

    // The "good" address is the HTTPS one; refusedDownloads() asks for "plain" instead when it
    // needs http.
    std::string url(const std::string &target) const { return server_->Url("good", target, "127.0.0.1"); }

    // The body travels as base64 because packages and signatures are raw bytes that a JSON string
    // cannot hold. The text in extra is spliced into the reply object as it stands, so it has to
    // begin with a comma, as in ,"fault":"trickle","intervalMs":500.
    void serve(const std::string &path, const QByteArray &body, const std::string &extra = {})
    {
        server_->Route("\"method\":\"GET\",\"path\":" + ktest::quote(QString::fromStdString(path))
            + ",\"reply\":{\"status\":200,\"base64\":\"" + body.toBase64().toStdString() + "\"" + extra + "}");
    }

    // The bodies of the release checks the server saw.
    QStringList checkBodies()
    {
        // Only requests to "/" that carry a body are counted, which leaves out downloads and alert
        // requests. Tests that expect exactly one body rely on init() having cleared the server
        // before each data row.
        const rapidjson::Document log = server_->Log();
        QStringList bodies;
        for (const auto &entry : log.GetArray())
            if (entry.HasMember("url") && entry["url"] == "/" && entry.HasMember("body"))
                bodies.append(QString::fromUtf8(entry["body"].GetString()));
        return bodies;
    }

    // The outcome of one download: downloadFinished's error and updateError's code.
    std::pair<Error, KtInfo::ErrorCodeE> download(const QString &address, const std::function<void()> &meanwhile = {})
    {
        // Both spies exist before the download starts, so an answer given during the call itself
        // is recorded too.
        QSignalSpy finished(app_, &KtApplication::downloadFinished);
        QSignalSpy answered(app_, &KtApplication::updateError);
        app_->downloadUpdate(address);
        if (meanwhile)
            meanwhile();
        // QSignalSpy::wait() waits for a further signal, not for one already recorded. Without
        // this check an answer that came during meanwhile() would cost the full 60 s.
        if (answered.isEmpty())
            answered.wait(60000);
        // No NetworkError has a negative value, so -1 fails the caller's comparison and tells that
        // no answer came at all. Reading first() of an empty spy would crash instead.
        if (answered.isEmpty())
            return { Error(-1), KtInfo::ErrorCodeE(0) };
        // The value -2 marks the other odd case: the update was answered, but the end of the
        // download was never signalled.
        if (finished.isEmpty())
            return { Error(-2), answered.first().at(0).value<KtInfo::ErrorCodeE>() };
        // Just the first signal of each kind is reported. A test that cares about a second answer
        // keeps its own spy, as cancelOrRestartAsTheDownloadEnds() does.
        return { finished.first().at(0).value<Error>(), answered.first().at(0).value<KtInfo::ErrorCodeE>() };
    }

    // Has the update check announce the program release major.minor.revision at address (asked as
    // if 0.0.1 were installed, so that any release is news).
    void announce(const std::string &address, int major, int minor, int revision)
    {
        // The address is filled in last, so a percent sign in it cannot be taken for one of the
        // placeholders. The release list is JSON inside the JSON of the route, which is why it
        // goes through quote().
        server_->Route("\"method\":\"POST\",\"path\":\"/\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(QStringLiteral("[{\"major\":%1,\"minor\":%2,\"revision\":%3,\"path\":\"%4\"}]")
                    .arg(major)
                    .arg(minor)
                    .arg(revision)
                    .arg(QString::fromStdString(address)))
            + "}");
        // The check has to be answered before a download begins: the downloaded package is
        // compared with the release and address announced here. Returning earlier would let the
        // download run against whatever an earlier test announced.
        QSignalSpy checked(app_, &KtApplication::updateChecked);
        app_->updateCheck(KtInfo::UC_app, { { "major", 0 }, { "minor", 0 }, { "revision", 1 } });
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_DATA_MUST_BE_UPDATED);
        QCOMPARE(checked.first().at(1).toString(), QString::fromStdString(address));
    }

    // Waits for the marker the started installer writes; its lines.
    QStringList markerLines(int ms = 20000)
    {
        // Looks every 50 ms, at most 400 times with the default of 20000 ms, and keeps the event
        // loop running meanwhile. On a time-out the open below fails and the empty list makes the
        // caller's comparison fail.
        for (int waited = 0; waited < ms && !QFileInfo::exists(marker_); waited += 50)
            QTest::qWait(50);
        QFile file(marker_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The scripts end their last line with a line break; skipping empty parts keeps that from
        // adding an empty string to the list.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        // Null when no server was passed on from the first run. A failure here keeps QtTest from
        // running any of the test functions.
        server_ = ktest::HttpsFixture::Adopt();
        QVERIFY2(server_, "no fixture server was handed over");
        QVERIFY(folder_.isValid());
        // The update folder is expected below this one, as theFolderIsPrivateAndEmptiedAtStart()
        // checks.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path() + "/cache"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path() + "/config"));
        // A stand-in for xdg-open: it writes what it was given and where it ran.
        marker_ = folder_.path() + "/marker";
        QVERIFY(QDir().mkpath(folder_.path() + "/bin"));
        QFile opener(folder_.path() + "/bin/xdg-open");
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // It also says whether the process the installer waited for is still there, and whether the
        // single-instance lock file is free.
        opener.write("#!/bin/sh\n{ echo xdg-open; echo \"$1\"; pwd; if kill -0 \"$KETTARA_TEST_WAITED\" 2>/dev/null; "
                     "then echo running; else echo ended; fi; if flock -n \"$KETTARA_TEST_LOCK\" true; then echo lock-free; "
                     "else echo lock-held; fi; } > '"
            + marker_.toUtf8() + ".tmp'\nmv '" + marker_.toUtf8() + ".tmp' '" + marker_.toUtf8() + "'\n");
        // Flushes the buffered script to disk before anything can run it.
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", QFile::encodeName(folder_.path() + "/bin:") + qgetenv("PATH"));
        QVERIFY(QDir().mkpath(folder_.path() + "/runtime"));
        // The XDG rules ask for a runtime folder that only its owner can enter, mode 0700.
        QVERIFY(QFile::setPermissions(
            folder_.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path() + "/runtime"));
        // Asked for after XDG_RUNTIME_DIR is set, so that a lock path built from it lies in the
        // test's folder and not where a running copy of the program holds its own lock.
        qputenv("KETTARA_TEST_LOCK", QFile::encodeName(singleinstance::lockFilePath()));

        // The AppImage stand-in: it writes its folder and its own mode.
        appImage_ = "#!/bin/sh\n{ echo appimage; pwd; stat -c %a \"$0\"; } > '" + marker_.toUtf8() + ".tmp'\nmv '"
            + marker_.toUtf8() + ".tmp' '" + marker_.toUtf8() + "'\n";
        appImageSignature_ = sign(appImage_, developmentKey, folder_.path());
        // refusedDownloads_data() changes byte 40 of this signature and cuts it to 63 bytes, so
        // both of those rows depend on the full 64.
        QCOMPARE(appImageSignature_.size(), 64);
        // Built once and reused, since the test that installs it also compares the kept file with
        // it byte for byte. An empty result means that the package could not be built.
        package_ = ktest::debianPackage("9.100.2027.0101-1", folder_.path());
        QVERIFY(!package_.isEmpty());
        packageSignature_ = sign(package_, developmentKey, folder_.path());
        QCOMPARE(packageSignature_.size(), 64);

        // No callback is given: these tests need no device events. The library has to be
        // initialised before KtLib is made on top of it.
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib_ = new KtLib;
        app_ = new KtApplication(lib_, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Short, so the "no answer" row ends after about 1.5 s. It still has to stay above the 300
        // ms and 500 ms gaps of the trickled replies, or those downloads would time out before
        // they can be cancelled.
        app_->setUpdateIdleTimeout(1500);
        // Installers wait for a process that has already ended, unless a test says otherwise.
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        // Read before waitForFinished(), because processId() returns 0 once the process has ended.
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        // The application and the opener script get the same process id, so the "ended" in the
        // marker speaks of the very process the installer waited for.
        app_->setInstallerWaitPid(endedPid);
        qputenv("KETTARA_TEST_WAITED", QByteArray::number(endedPid));
    }

    void cleanupTestCase()
    {
        // The application object goes before the library it uses. Deleting it is harmless when it
        // was never made, whereas lib_ needs the check because shutdown() is called on it.
        delete app_;
        if (lib_) {
            QCOMPARE(lib_->shutdown(), 0);
            delete lib_;
        }
        // Stopped last, so the server is still there while the library shuts down.
        server_.reset();
    }

    // Runs before each test and each data row. The update folder is not touched here, so a kept
    // installer stays until the program itself removes it: the packages accepted by two tests are
    // still part of what versionsRefused() expects to be gone.
    void init()
    {
        server_->Clear();
        QFile::remove(marker_);
    }

    void theFolderIsPrivateAndEmptiedAtStart()
    {
        const QString folder = update_installer::folderPath();
        QCOMPARE(folder, folder_.path() + "/cache/HALVERN/Kettara/Update");
        // Opening succeeds only if the folder is there already, which shows that creating app_
        // made it.
        QFile stale(folder + "/old.deb");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        // Loosens the folder to mode 0705, so the 0700 found below can only come from the second
        // application object and is not left from the first.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        // Creating the object is the step under test. With null for each argument it also shows
        // that preparing the folder needs neither the library nor any other helper.
        KtApplication another(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(folderEntries().isEmpty());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // The mask drops the file type but keeps the setuid, setgid and sticky bits along with the
        // permissions, so an extra bit there would fail the check too.
        QCOMPARE(info.st_mode & 07777, 0700u);
    }

    void componentNames_data()
    {
        // The column "component" is the name updateChecked reports and "sent" the name in the
        // request. They differ in the last row alone, where the reported name is empty.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("sent");
        QTest::newRow("firmware") << 0 << "tamber_fmwr_TamberUSB" << "tamber_fmwr_TamberUSB";
        QTest::newRow("library") << 1 << "tamber_capi_TamberUSB" << "tamber_capi_TamberUSB";
        QTest::newRow("program") << 2 << "tamber_appl_TamberUSB" << "tamber_appl_TamberUSB";
        QTest::newRow("daemon") << 3 << "tamber_daem_TamberUSB" << "tamber_daem_TamberUSB";
        // No name: the library asks about the firmware.
        QTest::newRow("code 7") << 7 << "" << "tamber_fmwr_TamberUSB";
    }

    void componentNames()
    {
        QFETCH(int, code);
        QFETCH(QString, component);
        QFETCH(QString, sent);
        // An empty list means that nothing newer exists, hence EC_NO_ERROR below and not
        // EC_DATA_MUST_BE_UPDATED.
        server_->Route(R"("method":"POST","path":"/","reply":{"status":200,"body":"[]"})");
        QSignalSpy checked(app_, &KtApplication::updateChecked);
        app_->updateCheck(KtInfo::UpdateCodeE(code), { { "major", 1 }, { "minor", 0 }, { "revision", 0 } });
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(checked.first().at(2).toString(), component);
        const QStringList bodies = checkBodies();
        QCOMPARE(bodies.size(), 1);
        // The closing quote is part of the text searched for, so a longer name that merely begins
        // with the expected one does not match.
        QVERIFY2(bodies[0].contains("\"component\":\"" + sent + "\""), qPrintable(bodies[0]));
    }

    // Without arguments: the firmware, at the version the bridge fills in (no device: 0.0.0).
    void withoutArgumentsTheFirmwareIsChecked()
    {
        server_->Route(R"("method":"POST","path":"/","reply":{"status":200,"body":"[]"})");
        QSignalSpy checked(app_, &KtApplication::updateChecked);
        app_->updateCheck();
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().at(2).toString(), QString("tamber_fmwr_TamberUSB"));
        const QStringList bodies = checkBodies();
        QCOMPARE(bodies.size(), 1);
        // The body is compared as text, including the space after the comma, so a change in how
        // the library spaces its JSON fails here as well.
        QVERIFY2(bodies[0].contains("\"component\":\"tamber_fmwr_TamberUSB\", \"version\":\"0.0.0\""),
            qPrintable(bodies[0]));
    }

    void aNewerProgramIsDownloadedCheckedAndStarted()
    {
        const std::string installer = url("/dl/kettara_9.100.2027.0101-1_amd64.deb");
        // Written out here because announce() sends no release notes and passes a version of its
        // own. The notes are escaped twice: the "\r\n" is an escape within the release list, and
        // quote() then escapes the whole list for the route.
        server_->Route("\"method\":\"POST\",\"path\":\"/\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(QString::fromStdString("[{\"major\":9,\"minor\":1,\"revision\":0,\"releaseNotesHtml\":"
                                                  "\"Faster\\r\\nSafer\",\"path\":\"" + installer + "\"}]"))
            + "}");
        serve("/dl/kettara_9.100.2027.0101-1_amd64.deb", package_);
        serve("/dl/kettara_9.100.2027.0101-1_amd64.deb.sig", packageSignature_);

        QSignalSpy checked(app_, &KtApplication::updateChecked);
        app_->updateCheck(KtInfo::UC_app);
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_DATA_MUST_BE_UPDATED);
        const QString path = checked.first().at(1).toString();
        QCOMPARE(path, QString::fromStdString(installer));
        QCOMPARE(checked.first().at(3).toMap().value("minor").toInt(), 1);
        // Each line of the notes ends with a line break.
        QCOMPARE(checked.first().at(4).toStringList(), QStringList({ "Faster", "Safer", "" }));

        // The installer waits for "the program" to end: here a process of this test that holds the
        // single-instance lock file as the program does (an flock on it) until it is stopped.
        QProcess program;
        // The argument after the script becomes its $0, here the lock file. Opening it with >>
        // does not truncate it, and the final exec lets sleep keep both the process id and
        // descriptor 9, so killing that one process also releases the lock.
        program.start("/bin/sh", { "-c", "exec 9>>\"$0\" && flock 9 && exec sleep 600", singleinstance::lockFilePath() });
        QVERIFY(program.waitForStarted());
        // waitForStarted() only says that the shell runs, not that it has the lock. flock -n exits
        // with 1 while another process holds the lock, so this polls until that is so.
        QTRY_COMPARE_WITH_TIMEOUT(QProcess::execute("flock", { "-n", singleinstance::lockFilePath(), "true" }), 1, 20000);
        app_->setInstallerWaitPid(program.processId());
        const QByteArray waitedBefore = qgetenv("KETTARA_TEST_WAITED");
        // The opener script inherits this variable, so it is changed together with the process id
        // the application waits for.
        qputenv("KETTARA_TEST_WAITED", QByteArray::number(program.processId()));

        QSignalSpy parts(app_, &KtApplication::downloadPart);
        QSignalSpy refused(app_, &KtApplication::updateRefused);
        const auto [finished, answer] = download(path);
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_NO_ERROR);
        QVERIFY(refused.isEmpty());
        QVERIFY(!parts.isEmpty());
        // The first argument counts the bytes received so far, so the last signal has to carry the
        // size of the whole package.
        QCOMPARE(parts.last().at(0).toLongLong(), qlonglong(package_.size()));
        const QString folder = update_installer::folderPath();
        // The package is alone in the folder: neither its signature nor a temporary file is kept
        // beside it.
        QCOMPARE(folderEntries(), QStringList({ "kettara_9.100.2027.0101-1_amd64.deb" }));
        // Nothing runs while the program is there.
        QTest::qWait(1000);
        // The download was already answered with success, so the second just waited is time in
        // which an installer that did not wait would have left its marker.
        QVERIFY(!QFileInfo::exists(marker_));
        QCOMPARE(QProcess::execute("flock", { "-n", singleinstance::lockFilePath(), "true" }), 1);
        program.kill();
        // Also reaps the child. Until then the killed process keeps its id, and kill -0 would
        // still report it as running.
        QVERIFY(program.waitForFinished());
        QCOMPARE(markerLines(),
            QStringList({ "xdg-open", folder + "/kettara_9.100.2027.0101-1_amd64.deb", folder, "ended", "lock-free" }));
        QFile kept(folder + "/kettara_9.100.2027.0101-1_amd64.deb");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), package_);
        // Later tests expect "ended" in the marker, so both the process id and the variable go
        // back to the process that ended in initTestCase().
        app_->setInstallerWaitPid(waitedBefore.toLongLong());
        qputenv("KETTARA_TEST_WAITED", waitedBefore);
    }

    // The update check that asks as if the release below the installed one were installed is
    // offered the installed release: its package is taken.
    void theInstalledReleaseOfferedAgainIsTaken()
    {
        // The second number of a package version holds minor * 100 + revision: 303 is minor 3 and
        // revision 3, so this package is release 3.3.3. The last two numbers play no part in the
        // release.
        const QByteArray installed = ktest::debianPackage("3.303.2026.0714", folder_.path());
        QVERIFY(!installed.isEmpty());
        const std::string address = url("/dl/kettara_3.303.2026.0714_amd64.deb");
        serve("/dl/kettara_3.303.2026.0714_amd64.deb", installed);
        serve("/dl/kettara_3.303.2026.0714_amd64.deb.sig", sign(installed, developmentKey, folder_.path()));
        server_->Route("\"method\":\"POST\",\"path\":\"/\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(QString::fromStdString(
                "[{\"major\":3,\"minor\":3,\"revision\":3,\"path\":\"" + address + "\"}]"))
            + "}");
        QSignalSpy checked(app_, &KtApplication::updateChecked);
        // Asks as 3.3.2, so 3.3.3 counts as news although it is the version of this program. The
        // download is accepted because the package is equal to the program, not older.
        app_->updateCheck(KtInfo::UC_app, { { "major", 3 }, { "minor", 3 }, { "revision", 2 } });
        QVERIFY(checked.wait(20000));
        QCOMPARE(checked.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_DATA_MUST_BE_UPDATED);
        const auto [finished, answer] = download(QString::fromStdString(address));
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_NO_ERROR);
        const QString folder = update_installer::folderPath();
        QCOMPARE(markerLines(), QStringList({ "xdg-open", folder + "/kettara_3.303.2026.0714_amd64.deb", folder, "ended", "lock-free" }));
    }

    // Signed installers that are not the announced release, or are older than this program (3.3.3),
    // are refused and deleted, with the reason.
    void versionsRefused_data()
    {
        QTest::addColumn<QString>("version"); // the package's; empty for an AppImage
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("announced"); // empty: another address is announced
        QTest::addColumn<QString>("reason");
        // 3.302 is release 3.3.2, while the file name claims 9.100. The refusal shows that the
        // version is read from the package and not from its name.
        QTest::newRow("an older release as the announced newer")
            << "3.302.2026.0301" << "kettara_9.100.2027.0101-1_amd64.deb" << QList<int>({ 9, 1, 0 }) << "not the announced 9.1.0";
        // 9.200 is release 9.2.0, newer than the announced 9.1.0 and still refused: the release
        // has to match exactly.
        QTest::newRow("another release than announced")
            << "9.200.2027.0301" << "kettara_9.100.2027.0101-1_amd64.deb" << QList<int>({ 9, 1, 0 }) << "not the announced 9.1.0";
        // Package, name and announcement agree on 3.3.2, which leaves its age against 3.3.3 as the
        // reason.
        QTest::newRow("an older release announced")
            << "3.302.2026.0301" << "kettara_3.302.2026.0301_amd64.deb" << QList<int>({ 3, 3, 2 }) << "older than this program";
        QTest::newRow("not the announced address")
            << "9.100.2027.0101-1" << "kettara_9.100.2027.0101-1_amd64.deb" << QList<int>() << "No update was announced";
        // The signature is good, but the announced release cannot be confirmed from an AppImage,
        // and what cannot be confirmed is refused.
        QTest::newRow("an AppImage has no version to read")
            << "" << "Kettara-9.1.0-x86_64.AppImage" << QList<int>({ 9, 1, 0 }) << "version cannot be read";
    }

    void versionsRefused()
    {
        QFETCH(QString, version);
        QFETCH(QString, file);
        QFETCH(QList<int>, announced);
        QFETCH(QString, reason);
        const QByteArray body = version.isEmpty() ? appImage_ : ktest::debianPackage(version, folder_.path());
        QVERIFY(!body.isEmpty());
        const std::string target = "/dl/" + file.toStdString();
        serve(target, body);
        serve(target + ".sig", sign(body, developmentKey, folder_.path()));
        // The same release is announced at another address, so the address is what differs from an
        // accepted update.
        if (announced.isEmpty())
            announce(url("/dl/elsewhere/" + file.toStdString()), 9, 1, 0);
        else
            announce(url(target), announced[0], announced[1], announced[2]);

        QSignalSpy refused(app_, &KtApplication::updateRefused);
        const auto [finished, answer] = download(QString::fromStdString(url(target)));
        // The transfer itself succeeds; the refusal comes from the checks after it and shows only
        // in the answer and in updateRefused.
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_FILE_INVALID);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().at(0).toString().contains(reason), qPrintable(refused.first().at(0).toString()));
        QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(',')));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(marker_));
    }

    // A dpkg-deb that takes its time (a stand-in that first sleeps 3 s) holds up neither the GUI
    // thread nor the outcome; a cancel while it runs ends the update and starts nothing.
    void aSlowVersionReadLeavesTheGuiThreadFree()
    {
        const QByteArray body = ktest::debianPackage("3.302.2026.0301", folder_.path());
        QVERIFY(!body.isEmpty());
        const std::string target = "/dl/kettara_9.100.2027.0101-1_amd64.deb";
        serve(target, body);
        serve(target + ".sig", sign(body, developmentKey, folder_.path()));
        announce(url(target), 9, 1, 0);
        const QString started = folder_.path() + "/dpkg-started";
        const QString standIn = folder_.path() + "/bin/dpkg-deb";
        const auto removeStandIn = qScopeGuard([standIn, started] {
            QFile::remove(standIn);
            QFile::remove(started);
        });
        QFile slow(standIn);
        QVERIFY(slow.open(QIODevice::WriteOnly));
        // The touch comes first, so the file tells that the version read is under way. The real
        // program is called by its full path, because its bare name would find this script again
        // through PATH.
        slow.write("#!/bin/sh\ntouch '" + started.toUtf8() + "'\nsleep 3\nexec /usr/bin/dpkg-deb \"$@\"\n");
        slow.close();
        QVERIFY(slow.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer beat;
        beat.setInterval(1);
        // The timer is due every millisecond, so the longest gap between two ticks is the longest
        // time the GUI thread was held. Waiting for the script on that thread would give a gap of
        // at least 3000 ms, well over the limit of 1500.
        connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        beat.start();
        QSignalSpy refused(app_, &KtApplication::updateRefused);
        const auto [finished, answer] = download(QString::fromStdString(url(target)));
        beat.stop();
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_FILE_INVALID);
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().at(0).toString().contains("not the announced 9.1.0"));
        // Shows that the slow script really ran; otherwise a short gap would prove nothing.
        QVERIFY(QFileInfo::exists(started));
        QVERIFY2(longest < 1500, qPrintable(QString::number(longest)));
        QVERIFY(folderEntries().isEmpty());

        // Removed so that its return marks the second version read and not the first.
        QFile::remove(started);
        const auto [cancelledFinished, cancelled] = download(QString::fromStdString(url(target)), [&] {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 60000);
            app_->cancelUpdate();
        });
        // The cancel came after the download had ended, during the version read, so the transfer
        // reports no error and the cancel shows in the answer alone.
        QCOMPARE(cancelledFinished, QNetworkReply::NoError);
        QCOMPARE(cancelled, KtInfo::EC_USER_CANCELLED_AUTH);
        QVERIFY(folderEntries().isEmpty());
        // The check's late outcome changes nothing.
        QSignalSpy later(app_, &KtApplication::updateError);
        // Longer than the 3 s sleep of the script, so the cancelled version read has ended by the
        // time the spy is looked at.
        QTest::qWait(3500);
        QCOMPARE(later.size(), 0);
        QVERIFY(!QFileInfo::exists(marker_));
    }

    void refusedDownloads_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("answer");

        QByteArray flipped = appImage_;
        // Changes one bit and leaves the size as it was, so a check of the length alone would not
        // notice.
        flipped[20] = char(flipped[20] ^ 1);
        QByteArray badSignature = appImageSignature_;
        badSignature[40] = char(badSignature[40] ^ 0x80);
        QTemporaryDir keys;
        // A valid signature of the right length, made with a fresh key. The key folder goes when
        // this function returns; the row needs just the signature bytes.
        QProcess::execute("openssl", { "genpkey", "-algorithm", "ed25519", "-out", keys.path() + "/other.key" });
        const QByteArray otherKey = sign(appImage_, keys.path() + "/other.key", keys.path());
        QVERIFY(otherKey.size() == 64);

        const int ok = QNetworkReply::NoError;
        const int invalid = KtInfo::EC_FILE_INVALID;
        // A null array, not merely an empty one: refusedDownloads() tests isNull() to leave out
        // the signature's route.
        const QByteArray none;
        QTest::newRow("one flipped byte") << "/dl/K.AppImage" << "https" << flipped << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("flipped signature") << "/dl/K.AppImage" << "https" << appImage_ << badSignature << "" << ok << invalid;
        QTest::newRow("no signature") << "/dl/K.AppImage" << "https" << appImage_ << none << "" << ok << invalid;
        QTest::newRow("a short signature") << "/dl/K.AppImage" << "https" << appImage_ << appImageSignature_.left(63) << "" << ok << invalid;
        QTest::newRow("another key") << "/dl/K.AppImage" << "https" << appImage_ << otherKey << "" << ok << invalid;
        QTest::newRow("http") << "/dl/K.AppImage" << "http" << appImage_ << appImageSignature_ << "" << int(QNetworkReply::ProtocolUnknownError) << invalid;
        // For the address rows from here to the one with a query the transfer is expected to end
        // without error, so the refusal shows in the answer alone.
        QTest::newRow("name ending in a slash") << "/dl/" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("backslash") << "/dl/a\\b.AppImage" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow(".exe") << "/dl/setup.exe" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("leading dot") << "/dl/.K.AppImage" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("leading dash") << "/dl/-K.deb" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("only the ending") << "/dl/.deb" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("a query") << "/dl/K.AppImage?x=1" << "https" << appImage_ << appImageSignature_ << "" << ok << invalid;
        QTest::newRow("cancel") << "/dl/K.AppImage" << "https" << appImage_ << appImageSignature_ << "trickle"
                                << int(QNetworkReply::OperationCanceledError) << int(KtInfo::EC_USER_CANCELLED_AUTH);
        // The server stays silent, so the idle time-out of 1500 ms set in initTestCase() ends the
        // download.
        QTest::newRow("no answer") << "/dl/K.AppImage" << "https" << appImage_ << appImageSignature_ << "noanswer"
                                   << int(QNetworkReply::TimeoutError) << int(KtInfo::EC_COMMAND_TIMEOUT);
        QTest::newRow("500") << "/dl/K.AppImage" << "https" << appImage_ << appImageSignature_ << "500"
                             << int(QNetworkReply::InternalServerError) << invalid;
    }

    void refusedDownloads()
    {
        QFETCH(QString, target);
        QFETCH(QString, scheme);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, signature);
        QFETCH(QString, fault);
        QFETCH(int, finished);
        QFETCH(int, answer);

        // Every installer path answers with the body, its signature path with the signature.
        // A trickle faster than the idle time-out: the download goes on until it is cancelled.
        const std::string extra = fault == "500" ? ",\"status\":500"
            : fault.isEmpty()                    ? ""
                                                 : ",\"fault\":\"" + fault.toStdString() + "\",\"intervalMs\":300";
        // The star covers the various installer names of the rows, so they need no routes of their
        // own.
        serve(std::string("/dl/") + '*', body, extra);
        if (!signature.isNull())
            serve("/dl/K.AppImage.sig", signature);
        const QString address = scheme == "http"
            ? QString::fromStdString(server_->Url("plain", target.toStdString(), "127.0.0.1"))
            : QString::fromStdString(url(target.toStdString()));

        // The function is passed for each row but acts on the trickled one alone. Waiting for the
        // first part makes the cancel meet a transfer that is under way.
        const auto outcome = download(address, [&] {
            if (fault == "trickle") {
                QSignalSpy parts(app_, &KtApplication::downloadPart);
                QVERIFY(parts.wait(20000));
                app_->cancelUpdate();
            }
        });
        QCOMPARE(int(outcome.first), finished);
        QCOMPARE(int(outcome.second), answer);
        // Leaves time for an installer started by mistake to write its marker before its absence
        // is checked.
        QTest::qWait(300);
        QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(',')));
        QVERIFY(!QFileInfo::exists(marker_));
    }

    void cancelWhileTheSignatureArrives()
    {
        serve("/dl/K.AppImage", appImage_);
        // The installer arrives at once and its signature slowly, which holds the update open
        // between the two steps.
        serve("/dl/K.AppImage.sig", appImageSignature_, ",\"fault\":\"trickle\",\"intervalMs\":500");
        const auto [finished, answer] = download(QString::fromStdString(url("/dl/K.AppImage")), [this] {
            // A file in the folder means that the installer is downloaded and written while the
            // signature is still on its way, the moment this test wants to cancel.
            QTRY_COMPARE_WITH_TIMEOUT(folderEntries().size(), 1, 20000);
            app_->cancelUpdate();
        });
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_USER_CANCELLED_AUTH);
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(!QFileInfo::exists(marker_));
    }

    // The installer is written off the GUI thread: a cancel as the download ends (while the file is
    // written, or once its signature is asked for) ends the update, and the file goes; a download
    // asked for again at that moment is the one that goes on.
    void cancelOrRestartAsTheDownloadEnds()
    {
        QByteArray big = appImage_;
        // Adds 48 * 1048576 = 50331648 bytes after the script, so writing the file takes long
        // enough for a cancel to arrive meanwhile.
        big.append(QByteArray(48 << 20, '\x5a'));
        serve("/dl/Big.AppImage", big);
        serve("/dl/Big.AppImage.sig", sign(big, developmentKey, folder_.path()), ",\"fault\":\"trickle\",\"intervalMs\":500");
        const QString address = QString::fromStdString(url("/dl/Big.AppImage"));
        {
            QSignalSpy finished(app_, &KtApplication::downloadFinished);
            QSignalSpy answered(app_, &KtApplication::updateError);
            // Queued, so the cancel runs from the event loop after the signal's sender has
            // returned and not in the middle of it. Single-shot, so it does not reach into the
            // second half of the test.
            connect(app_, &KtApplication::downloadFinished, this, [this] { app_->cancelUpdate(); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            app_->downloadUpdate(address);
            QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 60000);
            QCOMPARE(finished.first().at(0).value<Error>(), QNetworkReply::NoError);
            QCOMPARE(answered.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_USER_CANCELLED_AUTH);
            QTest::qWait(1500);
            // The update is answered once: neither the finished write nor the late signature adds
            // a second answer after the cancel.
            QCOMPARE(answered.size(), 1);
            QVERIFY2(folderEntries().isEmpty(), qPrintable(folderEntries().join(',')));
        }
        {
            QSignalSpy finished(app_, &KtApplication::downloadFinished);
            QSignalSpy answered(app_, &KtApplication::updateError);
            // Single-shot matters here: the restarted download signals its own end too, and
            // without it each end would start another download.
            connect(app_, &KtApplication::downloadFinished, this, [this, address] { app_->downloadUpdate(address); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            app_->downloadUpdate(address);
            // One end from the first download and one from its replacement.
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 60000);
            // The second download's file is written and its signature asked for; then cancelled.
            QTRY_COMPARE_WITH_TIMEOUT(folderEntries().size(), 1, 20000);
            // The replaced download gives no answer of its own; the one that follows belongs to
            // the second.
            QVERIFY(answered.isEmpty());
            app_->cancelUpdate();
            QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 20000);
            QCOMPARE(answered.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_USER_CANCELLED_AUTH);
            // Polled, so the file may also be removed a little after the answer.
            QTRY_VERIFY_WITH_TIMEOUT(folderEntries().isEmpty(), 10000);
        }
        QVERIFY(!QFileInfo::exists(marker_));
    }

    // A folder that is a link elsewhere is no folder of the program's: nothing is written there.
    void aLinkedFolderIsRefused()
    {
        serve("/dl/K.AppImage", appImage_);
        serve("/dl/K.AppImage.sig", appImageSignature_);
        const QString folder = update_installer::folderPath();
        const QString elsewhere = folder_.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        // The real folder has to go first, as QFile::link() does not replace an existing name.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere, folder));
        const auto [finished, answer] = download(QString::fromStdString(url("/dl/K.AppImage")));
        QCOMPARE(finished, QNetworkReply::NoError);
        QCOMPARE(answer, KtInfo::EC_FILE_INVALID);
        QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!QFileInfo::exists(marker_));
        // Removes the link itself and not the folder it points to. prepareFolder() then makes a
        // real folder again for whatever runs next.
        QVERIFY(QFile::remove(folder));
        QVERIFY(update_installer::prepareFolder());
    }

    void alertsByComponent_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("arrives");
        QTest::newRow("firmware") << 0 << 0;
        QTest::newRow("library") << 1 << 1;
        QTest::newRow("program") << 2 << 2;
        QTest::newRow("daemon") << 3 << 3;
        // An unknown code comes back as the program, 2, unlike in the update check, where code 7
        // asks about the firmware.
        QTest::newRow("unknown") << 7 << 2;
    }

    void alertsByComponent()
    {
        QFETCH(int, code);
        QFETCH(int, arrives);
        // One reply carries two alerts, and each is expected as a signal of its own, in the order
        // of the list.
        server_->Route(R"("method":"POST","path":"/alerts","reply":{"status":200,"body":)"
            + ktest::quote(QStringLiteral("[{\"severity\":2,\"message\":\"Read this\",\"date\":1700000000},"
                                          "{\"severity\":1,\"message\":\"And this\",\"date\":1700000100}]"))
            + "}");
        QSignalSpy alerts(app_, &KtApplication::alert);
        QSignalSpy checked(app_, &KtApplication::updateChecked);
        app_->alertsCheck(KtInfo::UpdateCodeE(code));
        QTRY_COMPARE_WITH_TIMEOUT(alerts.count(), 2, 20000);
        QCOMPARE(alerts[0].at(0).value<KtInfo::UpdateCodeE>(), KtInfo::UpdateCodeE(arrives));
        QCOMPARE(alerts[0].at(1).toUInt(), 2u);
        QCOMPARE(alerts[0].at(2).toString(), QString("Read this"));
        // The date is sent as seconds since 1970 and is compared in UTC, so the time zone of the
        // machine does not matter.
        QCOMPARE(alerts[0].at(3).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        QCOMPARE(alerts[1].at(2).toString(), QString("And this"));
        QTest::qWait(200);
        // An alerts check shares the component codes with the update check but must not set off
        // its signal; the wait gives a stray one time to arrive.
        QVERIFY(checked.isEmpty());
    }
};

// Creates the QApplication behind the qApp used in initTestCase(). The .moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(KtApplicationUpdateTest)
#include "KtApplicationUpdate_e2e_test.moc"
