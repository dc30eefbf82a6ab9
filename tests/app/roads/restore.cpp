// The restore road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator (its data padded to 13 backup parts) and the fixture backend, driven with xdotool. The
// road: unlock; a QR backup saved as two PNG pages in the pictures folder (the backup page, "Image(s)",
// a name, the folder dialog, the confirmation on the device); a wallet added on the device; the
// restore page's PaperQR tile -> "Import Image" for each page -> "Restore" -> "Confirm" -> the
// confirmation on the device: the device holds its wallets as at the backup, and after "SUCCESSFUL
// RESTORE" the program waits on its locked screen. Then the same from a card: unlocked again, a
// backup to the card (the backup page's SD Card tile, a name, the device's confirmation), listed on
// the erase page; another wallet added; the restore page's SD Card tile -> the backup -> "Restore" ->
// the device's confirmation: the wallets as at the card backup, "SUCCESSFUL RESTORE", locked.

#include "QrBackupRoad.h"

#include <QTemporaryDir>

#include <memory>

class RestoreRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString pictures_;
    QString before_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }
    void click(int at1920, int at1080, int settleMs = 1500) const
    {
        program_->clickAt(x(at1920), y(at1080));
        QTest::qWait(settleMs);
    }

    // The locked screen: its dark left half and blue right half far apart in colour near the top.
    bool lockedScreen(const QImage& image) const
    {
        return ktest::colourDistance(image.pixel(x(480), y(54)), image.pixel(x(1440), y(54))) > 40;
    }

    ktest::QrBackupRoad qr(const QString& prefix = QString()) const
    {
        return ktest::QrBackupRoad(*program_, prefix);
    }
    void toBackupAndRestoreEntry(int entryY) const { qr().toBackupAndRestoreEntry(entryY); }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        pictures_ = ktest::RoadProgram::usePicturesFolder(home_.path());
        QVERIFY(!pictures_.isEmpty());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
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

    void unlock() { QVERIFY(program_->unlock(QStringLiteral("road pin"))); }

    void qrBackupSaved()
    {
        before_ = control(QStringLiteral("addresses BitCoin1"));
        toBackupAndRestoreEntry(ktest::QrBackupRoad::kBackupEntry);
        qr(QStringLiteral("backup")).saveAsImages(*emulator_, QStringLiteral("Road"), pictures_, 2);
        if (QTest::currentTestFailed())
            return;
        program_->key(QStringLiteral("Return"));
        QTest::qWait(1000);
        const QString added = control(QStringLiteral("addwallet BitCoin1 0 Later"));
        QVERIFY2(!added.startsWith(QStringLiteral("error")), qPrintable(added));
        QVERIFY(control(QStringLiteral("addresses BitCoin1")) != before_);
    }

    void restorePage() { qr().openRestorePopup(); }

    // One page at a time: the dialog opens in the pictures folder, where the pages are listed
    // after the folder of older backups.
    void pagesImported() { qr().importPages(2); }

    void restoredFromThePages()
    {
        qr().restore(*emulator_);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("addresses BitCoin1")), before_, 30000);
        QTest::qWait(3000);
        program_->shot(QStringLiteral("qr-restored"));
    }

    // "OK" closes the result; the device was locked by its restore, and so is the program.
    void qrRestoreEndsLocked()
    {
        QVERIFY(ktest::hasCard(program_->grab()));
        click(960, 671, 500);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("qr-restored-locked"), [this](const QImage& i) { return lockedScreen(i); },
            20000));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
    }

    // Unlocked with the PIN of the backup: the backup page's SD Card tile -> a name -> the device's
    // confirmation -> "Backup Successful"; the erase page then lists that backup, and a tick there
    // offers to erase it (cleared again).
    void cardBackupSaved()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("unlocked-after-qr-restore")));
        before_ = control(QStringLiteral("addresses BitCoin1"));
        toBackupAndRestoreEntry(ktest::QrBackupRoad::kBackupEntry);
        click(1048, 645, 2500);
        QVERIFY(ktest::hasCard(program_->shot(QStringLiteral("card-backup-name"))));
        program_->type(QStringLiteral("Card"));
        QTest::qWait(300);
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTest::qWait(2500);
        QVERIFY(ktest::hasCard(program_->shot(QStringLiteral("card-backup-success"))));
        click(960, 671, 1500);
        click(468, 553, 2500);
        program_->shot(QStringLiteral("erase-listed"));
        click(843, 367, 1000);
        program_->shot(QStringLiteral("erase-ticked"));
        click(1160, 935, 1000);
        const QString added = control(QStringLiteral("addwallet BitCoin1 0 Later"));
        QVERIFY2(!added.startsWith(QStringLiteral("error")), qPrintable(added));
        QVERIFY(control(QStringLiteral("addresses BitCoin1")) != before_);
    }

    // The restore page's SD Card tile -> the card's backups -> "Card" -> "Restore" -> the warning
    // confirmed -> the device's confirmation: the wallets are as at the backup, and "SUCCESSFUL
    // RESTORE" leads to the locked screen.
    void restoredFromTheCard()
    {
        click(468, 510, 2000);
        click(1048, 646, 2500);
        click(960, 541, 1500);
        program_->shot(QStringLiteral("sd-list-open"));
        click(960, 573, 1500);
        program_->shot(QStringLiteral("sd-chosen"));
        click(895, 643, 2000);
        program_->shot(QStringLiteral("sd-warning"));
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("addresses BitCoin1")), before_, 30000);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("sd-restored"), [](const QImage& i) { return ktest::hasCard(i); }, 20000, 2000));
        click(960, 671, 500);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("sd-restored-locked"), [this](const QImage& i) { return lockedScreen(i); },
            20000));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
    }
};

QTEST_MAIN(RestoreRoadTest)
#include "restore.moc"
