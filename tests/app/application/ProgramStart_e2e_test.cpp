// The program's start as a real process beside a running one (this test holding the lock): the
// stored one-shot debug level is read and removed even by a start that then only hands its link
// over, and unknown options do not stop it.

#include "platform/SingleInstance.h"
#include "services/KtSettings.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void aLaterStartTakesTheOneShotLevel()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.debugLevel"), 5));
        }
        SingleInstanceLock lock;
        QVERIFY(lock.tryLock());
        LinkServer server;
        QVERIFY(server.listen());
        QSignalSpy links(&server, &LinkServer::linkReceived);

        QProcess later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        later.setProcessEnvironment(environment);
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(QStringLiteral(KETTARA_BINARY_DIR "/app/kettara"),
            { QStringLiteral("-theme=dark=1"), QStringLiteral("/protocolUrl=kettara://one-shot") });
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(later.readAll().contains("Unknown parameters -theme"));
        QTRY_COMPARE(links.size(), 1);
        QCOMPARE(links.at(0).at(0).toByteArray(), QByteArray("kettara://one-shot"));

        KtSettings settings;
        QVERIFY(!settings.readSetting(QStringLiteral("programSettings.debugLevel")).isValid());
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStart_e2e_test.moc"
