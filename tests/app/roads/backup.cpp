// The QR backup road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator (its data padded to 13 backup parts) and the fixture backend, driven with xdotool. The
// road: unlock; Settings -> "Back up & restore" -> "Back up device" -> the PaperQR tile -> "Image(s)"
// -> a name -> the folder dialog (the pictures folder, "Open") -> the confirmation on the device ->
// "Backup Successful"; the two saved pages, read back code by code, carry the device's backup image.

#include "QrBackupRoad.h"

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
        ktest::QrBackupRoad(*program_, QString()).toBackupAndRestoreEntry(ktest::QrBackupRoad::kBackupEntry);
        program_->shot(QStringLiteral("backup-page"));
    }

    void savedAsImages()
    {
        ktest::QrBackupRoad(*program_, QString())
            .saveAsImages(*emulator_, QStringLiteral("Road"), pictures_, 2);
    }

    void pagesCarryTheBackup()
    {
        ktest::QrBackupRoad(*program_, QString())
            .pagesCarry(*emulator_, pictures_, QStringLiteral("Road"), { 12, 1 });
    }
};

QTEST_MAIN(BackupRoadTest)
#include "backup.moc"
