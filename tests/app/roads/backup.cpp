// The QR backup road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator (its data padded to 13 backup parts) and the fixture backend, driven with xdotool. The
// road: unlock; Settings -> "Back up & restore" -> "Back up device" -> the PaperQR tile -> "Image(s)"
// -> a name -> the folder dialog (the pictures folder, "Open") -> the confirmation on the device ->
// "Backup Successful"; the two saved pages, read back code by code, carry the device's backup image.

#include "RoadProgram.h"
#include "support/QRPageCodes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

class BackupRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString pictures_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        // The program's pictures folder, where the folder dialog starts.
        pictures_ = ktest::RoadProgram::usePicturesFolder(home_.path());
        QVERIFY(!pictures_.isEmpty());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        // 13 parts of 256 bytes.
        QVERIFY(ktest::RoadProgram::padBackupImage(*emulator_, 3200));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin")));
        program_->shot(QStringLiteral("unlocked"));
    }

    void toTheBackupPage()
    {
        program_->clickAt(x(107), y(911));
        QTest::qWait(1500);
        program_->clickAt(x(435), y(705));
        QTest::qWait(1000);
        program_->clickAt(x(468), y(465));
        QTest::qWait(1500);
        program_->shot(QStringLiteral("backup-page"));
    }

    void savedAsImages()
    {
        program_->clickAt(x(1538), y(645));
        QTest::qWait(1500);
        program_->shot(QStringLiteral("save-popup"));
        program_->clickAt(x(895), y(641));
        QTest::qWait(1500);
        program_->type(QStringLiteral("Road"));
        QTest::qWait(300);
        program_->shot(QStringLiteral("name"));
        program_->key(QStringLiteral("Return"));
        QTest::qWait(2000);
        program_->shot(QStringLiteral("folder-dialog"));
        // The dialog shows the pictures folder; with its one folder picked, "Open" takes the folder
        // shown.
        program_->clickAt(x(959), y(468));
        QTest::qWait(800);
        program_->shot(QStringLiteral("folder-picked"));
        program_->clickAt(x(1084), y(707));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        program_->shot(QStringLiteral("device-action"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        const QStringList expected{ QStringLiteral("Road_0-2.png"), QStringLiteral("Road_1-2.png") };
        QTRY_COMPARE_WITH_TIMEOUT(QDir(pictures_).entryList(QDir::Files, QDir::Name), expected, 60000);
        QVERIFY(QDir(pictures_ + QStringLiteral("/Older backups")).entryList(QDir::Files).isEmpty());
        QTest::qWait(2000);
        program_->shot(QStringLiteral("success"));
    }

    void pagesCarryTheBackup()
    {
        QStringList parts;
        for (int page = 0; page < 2; ++page) {
            QString error;
            const QImage picture(pictures_ + QStringLiteral("/Road_%1-2.png").arg(page));
            QVERIFY(!picture.isNull());
            ktest::saveScreenshot(picture, QStringLiteral("page-%1").arg(page));
            const auto read = ktest::readPageCodes(
                picture, page == 0 ? 12 : 1, 114, QStringLiteral("road-%1").arg(page), &error);
            QVERIFY2(read, qPrintable(error));
            parts += *read;
        }
        const auto oracle
            = ktest::runOracle(QStringLiteral("data_parts.py"), { parts.join(QLatin1Char(',')) });
        QVERIFY(oracle && oracle->size() == 2);
        QVERIFY2(oracle->at(0).startsWith(QStringLiteral("kind=1 count=13 ")), qPrintable(oracle->at(0)));
        QVERIFY2(
            oracle->at(0).endsWith(QStringLiteral("magic=ok checks=ok set=ok")), qPrintable(oracle->at(0)));
        const QByteArray payload = QByteArray::fromHex(oracle->at(1).toLatin1());
        const QString image = control(QStringLiteral("backupimage"));
        QCOMPARE(QString::number(payload.size()), image.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex()),
            image.section(QLatin1Char(' '), 1, 1));
    }
};

QTEST_MAIN(BackupRoadTest)
#include "backup.moc"
