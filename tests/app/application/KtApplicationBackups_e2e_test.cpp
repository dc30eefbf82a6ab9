// The application object's device backups against the real library and two device emulators: a
// host backup becomes QR images of kind 1 parts (read back by zbarimg and ZXingReader, headers
// checked by Python's struct and hashlib), scanned back together and restored into the other
// device, which then holds the same wallets; card backups are listed, compared, erased and
// forgotten when the device goes.

#include "DataPartsTesting.h"
#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "quick/KtQRBackupProcessor.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Constructed during static initialisation, so it exists before QTEST_MAIN's main begins;
// initTestCase then insists that KETTARA_BRIDGE_PRELOADED is set before it touches the library.
const ktest::PreloadedStandIns preloaded;

// The callback given to tl_Init. It looks at data only for device arrivals and ignores events of
// other kinds.
void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

// Gives sorted "type:address" strings, so two devices compare equal whatever order they list their
// wallets in. Only Bitcoin and Ethereum wallets are asked for; a difference in another type would
// not show here.
QStringList addressesOf(KtLib *lib, uchar device)
{
    QStringList addresses;
    for (const KtLib::libWalletDetailsS &w : lib->WalletsOfTypes(device, { KtInfo::WT_bitCoin, KtInfo::WT_ethereum }).wallets)
        addresses.append(QString::number(quint32(w.walletType)) + ":" + w.address);
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Takes the cache's lock itself, so callers call it outside their own locked sections. The ids
// sort as text, which matches number order only while they have one digit; the tests that use it
// stay at four images or fewer.
QStringList cacheIds(ImageCache &cache)
{
    QMutexLocker locker(&cache.lock);
    QStringList ids = cache.images.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// All tests share one library, one application object and two emulated devices, and Qt Test runs
// the slots in the order they are declared. The image cache and the list of card backups therefore
// carry over from test to test. A test that depends on the cached images first makes a backup of
// its own, and one that changes an emulator's settings puts them back at its end.
class KtApplicationBackupsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ktest::EmulatorProcess> a_, b_;
    // 0xFF stands for no device, as in the setCurrentDevice call of the card test, until
    // initTestCase fills in the real ids.
    uchar idA_ = 0xFF, idB_ = 0xFF;
    KtLib *lib_ = nullptr;
    KtApplication *app_ = nullptr;

    QByteArray randomBytes(int size) { return qrtest::randomBytes(size, ktest::rng()); }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        QVERIFY(folder_.isValid());
        // Set before the emulators, the library and the application object are created, so that a
        // cache location derived from it lies in the temporary folder and goes away with it.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path() + "/cache"));
        a_ = std::make_unique<ktest::EmulatorProcess>(folder_.path(), "a");
        b_ = std::make_unique<ktest::EmulatorProcess>(folder_.path(), "b");
        QVERIFY(a_->running() && b_->running());
        // Both devices are plugged in before tl_Init, because the device list is read right after
        // it, without waiting, and must already hold two.
        ktest::plugEmulator(*a_, "/dev/hidraw64", false);
        ktest::plugEmulator(*b_, "/dev/hidraw65", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib_ = new KtLib;
        const QList<int> devices = lib_->Devices();
        QCOMPARE(devices.size(), 2);
        // The tests rely on this pairing: commands sent to a_ have to reach the device that the
        // library calls idA_, and likewise for b_.
        idA_ = uchar(devices[0]);
        idB_ = uchar(devices[1]);
        app_ = new KtApplication(lib_, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of creation: the application object uses the library,
        // and the library talks to the emulators. This also runs when initTestCase fails early,
        // hence the check of lib_; deleting a null app_ does nothing.
        delete app_;
        if (lib_) {
            QCOMPARE(lib_->shutdown(), 0);
            delete lib_;
        }
        a_.reset();
        b_.reset();
    }

    // Hands the bytes straight to the application object, so no device takes part and the id 7
    // only has to come back in the signal. A part carries up to 256 bytes: 1000 = 3 * 256 + 232,
    // which makes four images. The signal is counted without waiting, so it has to be emitted
    // before onBackupData returns.
    void aThousandBytesMakeFourImages()
    {
        const QByteArray data = randomBytes(1000);
        QSignalSpy finished(app_, &KtApplication::backupDataFinished);
        app_->onBackupData(KtInfo::EC_NO_ERROR, 7, KtInfo::BT_host, data);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(finished[0][1].value<uchar>(), uchar(7));
        QCOMPARE(finished[0][2].value<KtInfo::BackupTypeE>(), KtInfo::BT_host);
        QCOMPARE(finished[0][3].toInt(), 4);
        // Cache ids count from 0, while the numbers inside the parts count from 1.
        QCOMPARE(cacheIds(app_->backupImages()), QStringList({ "0", "1", "2", "3" }));

        const auto parts = ktest::readShownParts(app_->backupImages(), 4, "thousand");
        QVERIFY(parts);
        // The oracle answers with two lines: a summary of the part headers, and the joined payload
        // in hex.
        const QStringList oracle = ktest::oracleOnParts(*parts);
        QCOMPARE(oracle.size(), 2);
        QCOMPARE(oracle[0], QString("kind=1 count=4 numbers=1,2,3,4 sizes=256,256,256,232 magic=ok checks=ok set=ok"));
        QCOMPARE(QByteArray::fromHex(oracle[1].toLatin1()), data);
        // Byte 12 of a part carries its number, so image "0" must hold part 1 and image "3" part
        // 4.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(quint32(parts->at(i)[12]), quint32(i + 1)); // shown in part order
    }

    // The first backup has to need more images than the second, or leftovers would go unnoticed:
    // 1000 bytes fill ids 0 to 3, then 300 = 256 + 44 bytes need only 0 and 1, and ids 2 and 3
    // must be gone.
    void aSecondBackupReplacesTheFirst()
    {
        app_->onBackupData(KtInfo::EC_NO_ERROR, 7, KtInfo::BT_host, randomBytes(1000));
        const QByteArray data = randomBytes(300);
        app_->onBackupData(KtInfo::EC_NO_ERROR, 7, KtInfo::BT_host, data);
        QCOMPARE(cacheIds(app_->backupImages()), QStringList({ "0", "1" }));
        const auto parts = ktest::readShownParts(app_->backupImages(), 2, "replaced");
        QVERIFY(parts);
        // Reading with value() turns a missing oracle line into an empty string, so a short answer
        // fails the comparison instead of stopping the program on a bad index.
        const QStringList oracle = ktest::oracleOnParts(*parts);
        QCOMPARE(oracle.value(0), QString("kind=1 count=2 numbers=1,2 sizes=256,44 magic=ok checks=ok set=ok"));
        QCOMPARE(QByteArray::fromHex(oracle.value(1).toLatin1()), data);
    }

    void answersWithoutImages_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        // The first row succeeds and even carries a byte, yet a card backup makes no images.
        QTest::newRow("card backup") << int(KtInfo::EC_NO_ERROR) << int(KtInfo::BT_microSD) << QByteArray("x");
        QTest::newRow("refused") << 0x6982 << int(KtInfo::BT_host) << QByteArray();
        // These 500 bytes would make two images if the error were ignored, and the id list would
        // then shrink from three entries to two.
        QTest::newRow("failed with bytes") << int(KtInfo::EC_WRONG_DATA) << int(KtInfo::BT_host) << QByteArray(500, 'b');
        // Success without data is passed on as success, with an image count of zero.
        QTest::newRow("no bytes") << int(KtInfo::EC_NO_ERROR) << int(KtInfo::BT_host) << QByteArray();
    }

    // The images of the last host backup stay as they were; the code passes through.
    void answersWithoutImages()
    {
        QFETCH(int, err);
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        // 600 = 256 + 256 + 88 bytes, so the cache starts with ids 0, 1 and 2.
        app_->onBackupData(KtInfo::EC_NO_ERROR, 7, KtInfo::BT_host, randomBytes(600));
        QImage before;
        {
            // The inner block releases the lock before onBackupData runs on this same thread and
            // may need the cache itself.
            QMutexLocker locker(&app_->backupImages().lock);
            before = app_->backupImages().images.value("2");
        }
        QSignalSpy finished(app_, &KtApplication::backupDataFinished);
        app_->onBackupData(KtInfo::ErrorCodeE(err), 7, KtInfo::BackupTypeE(type), data);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(int(finished[0][0].value<KtInfo::ErrorCodeE>()), err);
        QCOMPARE(finished[0][3].toInt(), 0);
        QCOMPARE(cacheIds(app_->backupImages()), QStringList({ "0", "1", "2" }));
        QMutexLocker locker(&app_->backupImages().lock);
        // Equal ids alone would not reveal a redrawn image, so the pixels of the last one are
        // compared too.
        QCOMPARE(app_->backupImages().images.value("2"), before);
    }

    void aHostBackupScannedBackRestoresTheSameWallets()
    {
        // With this setting the device requests below go through without the wait and confirm
        // commands that backupFailures sends; "auto -1" at the end takes it back, which
        // backupFailures depends on.
        QCOMPARE(a_->run("auto 1"), QString("ok"));
        QCOMPARE(b_->run("auto 1"), QString("ok"));
        QueuedSignalSpy created(lib_, &KtLib::walletCreated);
        lib_->GenerateWallet(idA_, KtInfo::WT_bitCoin, "pw", "spending", {}, "one");
        lib_->GenerateWallet(idA_, KtInfo::WT_ethereum, "pw", "savings", {}, "two");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 2, 30000);
        QCOMPARE(created[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(created[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QStringList wallets = addressesOf(lib_, idA_);
        QCOMPARE(wallets.size(), 2);
        // The two devices must differ beforehand, or the comparison after the restore would prove
        // nothing.
        QVERIFY(addressesOf(lib_, idB_) != wallets);

        QSignalSpy finished(app_, &KtApplication::backupDataFinished);
        app_->backup(idA_, KtInfo::BT_host);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(finished[0][1].value<uchar>(), idA_);
        // The size of a real backup is not known here, so the number of images comes from the
        // signal and only has to be positive.
        const int images = finished[0][3].toInt();
        QVERIFY(images > 0);

        const auto parts = ktest::readShownParts(app_->backupImages(), images, "host");
        QVERIFY(parts);
        const QStringList oracle = ktest::oracleOnParts(*parts);
        // The space after the count matters: without it, "count=1" would also match "count=10".
        // The part numbers and sizes in the middle of the line depend on the backup's size and are
        // not compared.
        QVERIFY2(oracle.value(0).startsWith(QString("kind=1 count=%1 ").arg(images)), qPrintable(oracle.value(0)));
        QVERIFY2(oracle.value(0).endsWith("magic=ok checks=ok set=ok"), qPrintable(oracle.value(0)));

        // Scanned in another order, as a camera may see them.
        KtQRBackupProcessor scanner;
        for (qsizetype i = parts->size() - 1; i >= 0; --i)
            scanner.onCodeDetected(parts->at(i));
        QVERIFY(scanner.complete());
        // Although the parts went in last to first, the joined data must equal what the oracle put
        // together in part order.
        QCOMPARE(scanner.backupData(), QByteArray::fromHex(oracle.value(1).toLatin1()));

        QSignalSpy restored(app_, &KtApplication::restoreDataFinished);
        // Restores the scanned bytes, not a copy kept from the backup, so the whole way through
        // the images is covered.
        app_->restore(idB_, KtInfo::BT_host, scanner.backupData());
        QVERIFY(restored.wait(60000));
        QCOMPARE(restored[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(restored[0][1].value<uchar>(), idB_);
        QCOMPARE(restored[0][2].value<KtInfo::BackupTypeE>(), KtInfo::BT_host);
        QCOMPARE(addressesOf(lib_, idB_), wallets);
        QCOMPARE(a_->run("auto -1"), QString("ok"));
        QCOMPARE(b_->run("auto -1"), QString("ok"));
    }

    void cardBackupsAreListedComparedAndErased()
    {
        QCOMPARE(a_->run("auto 1"), QString("ok"));
        // A fixed device clock makes the file name predictable: 20240315101530 becomes the
        // "20240315_101530" expected below.
        QCOMPARE(a_->run("clock 20240315101530"), QString("ok"));
        QSignalSpy finished(app_, &KtApplication::backupDataFinished);
        // done counts finished listings and changed only those that alter the list. The pairs of
        // done and changed run 1/1 after the backup, 2/1 after the rescan, 3/1 when the device
        // becomes current, 4/2 when it returns after the list was forgotten, and 5/3 after the
        // erase.
        QSignalSpy changed(app_, &KtApplication::availableBackupsChanged);
        QSignalSpy done(app_, &KtApplication::availableBackupsDone);
        app_->backup(idA_, KtInfo::BT_microSD, QStringLiteral("Sommer"));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(finished[0][2].value<KtInfo::BackupTypeE>(), KtInfo::BT_microSD);
        QCOMPARE(finished[0][3].toInt(), 0);
        // The bridge lists the card after a card backup.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
        QCOMPARE(changed.count(), 1);
        QVariantList listed = app_->availableBackups().toList();
        QCOMPARE(listed.size(), 1);
        const QString file = listed[0].toMap().value("fileName").toString();
        QCOMPARE(file, QString("bkp_20240315_101530_iYoZfMay.kbk"));
        QCOMPARE(listed[0].toMap(), app_->backupNameToInfo(file));
        QCOMPARE(listed[0].toMap().value("name").toString(), QString("Sommer"));
        const QDateTime stamp(QDate(2024, 3, 15), QTime(10, 15, 30));
        QCOMPARE(listed[0].toMap().value("time").toDateTime(), stamp);

        // The same names in the same order: no change.
        app_->rescanBackups(idA_);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 30000);
        QCOMPARE(done[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(done[1][1].value<uchar>(), idA_);
        QCOMPARE(changed.count(), 1);

        // A device becoming current has its card listed; with none the list is forgotten without
        // a change signal, and the device brings it back.
        lib_->setCurrentDevice(idA_);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 30000);
        QCOMPARE(done[2][1].value<uchar>(), idA_);
        QCOMPARE(changed.count(), 1);
        lib_->setCurrentDevice(0xFF);
        // Polls the list itself, since forgetting it sends no change signal to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(app_->availableBackups().toList().isEmpty(), 20000);
        QCOMPARE(changed.count(), 1);
        lib_->setCurrentDevice(idA_);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 4, 30000);
        // The card holds the same file as before, but compared with the emptied list it is a
        // change, so the signal comes this time.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(app_->availableBackups().toList().size(), 1);

        // Two names erased in one call; the list is asked for again.
        QSignalSpy erased(app_, &KtApplication::backupsErased);
        app_->eraseBackups(idA_, { file, QStringLiteral("missing_20240101_000000.kbk") });
        QVERIFY(erased.wait(30000));
        // One of the two is not on the card: the device's status says so, the map says which.
        QCOMPARE(erased[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_WRONG_DATA);
        QCOMPARE(erased[0][1].value<uchar>(), idA_);
        const QVariantMap results = erased[0][2].toMap();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.value(file).value<KtInfo::FileOperationResultE>(), KtInfo::FOR_Success);
        QCOMPARE(results.value("missing_20240101_000000.kbk").value<KtInfo::FileOperationResultE>(), KtInfo::FOR_NotFound);
        // This fifth listing comes without a call to rescanBackups; the erase itself brings it
        // about.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 5, 30000);
        QCOMPARE(changed.count(), 3);
        QVERIFY(app_->availableBackups().toList().isEmpty());
        QCOMPARE(a_->run("auto -1"), QString("ok"));
    }

    // What the device answers a backup when its card is missing or unreadable, the user refuses
    // or lets it time out, or a host backup comes with another status: the status word, and no
    // images for a host backup.
    void backupFailures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        // In the rows with an empty answer the device fails by itself, so there is no request for
        // the user to answer.
        QTest::newRow("no card") << int(KtInfo::BT_microSD) << "card off" << QString() << 0x6985;
        QTest::newRow("unreadable card")
            << int(KtInfo::BT_microSD) << "card unreadable" << QString() << 0x6983;
        QTest::newRow("card refused") << int(KtInfo::BT_microSD) << "card on"
                                      << "refuse 9E01" << 0x9E01;
        QTest::newRow("card timed out") << int(KtInfo::BT_microSD) << "card on"
                                        << "refuse 6401" << 0x6401;
        // The card is off here as well, yet the expected status is that of the refusal, not the
        // 0x6985 of the "no card" row: a host backup does not depend on the card.
        QTest::newRow("host refused") << int(KtInfo::BT_host) << "card off"
                                      << "refuse 9E01" << 0x9E01;
        // The user confirms, and the backup still ends with the status set beforehand.
        QTest::newRow("host status") << int(KtInfo::BT_host) << "backupstatus 6985"
                                     << "confirm" << 0x6985;
    }

    void backupFailures()
    {
        QFETCH(int, type);
        QFETCH(QString, setUp);
        QFETCH(QString, answer);
        QFETCH(int, status);
        QCOMPARE(a_->run(setUp), QString("ok"));
        QSignalSpy finished(app_, &KtApplication::backupDataFinished);
        app_->backup(
            idA_, KtInfo::BackupTypeE(type), type == KtInfo::BT_microSD ? QStringLiteral("Main") : QString());
        // The wait comes first so that the answer meets a request already made by the device;
        // backup() has only started the work at this point.
        if (!answer.isEmpty()) {
            QCOMPARE(a_->run("wait 1 20000"), QString("ok"));
            QCOMPARE(a_->run(answer), QString("ok"));
        }
        QVERIFY(finished.wait(30000));
        QCOMPARE(int(finished[0][0].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(finished[0][3].toInt(), 0);
        // Both settings are put back after every row, whichever one it changed, because the next
        // row may not set them itself.
        QCOMPARE(a_->run("card on"), QString("ok"));
        QCOMPARE(a_->run("backupstatus 9000"), QString("ok"));
    }

    void backupNamesAsMaps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("time");
        // "Sommer" in Base58 of its UTF-8 bytes.
        QTest::newRow("named") << "bkp_20240315_101530_iYoZfMay.kbk" << "Sommer"
                               << QDateTime(QDate(2024, 3, 15), QTime(10, 15, 30));
        QTest::newRow("unnamed") << "bkp_20231231_235959.kbk" << "" << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59));
        // A name without the expected prefix and time gives neither a time nor a backup name:
        // "Sommer" is not taken from the file name, and only fileName is filled.
        QTest::newRow("no time") << "Sommer.kbk" << "" << QDateTime();
    }

    void backupNamesAsMaps()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QDateTime, time);
        const QVariantMap info = app_->backupNameToInfo(file);
        QCOMPARE(info.value("fileName").toString(), file);
        QCOMPARE(info.value("time").toDateTime(), time);
        QCOMPARE(info.value("name").toString(), name);
        // A missing key would read as an empty string or an invalid time and so pass the
        // comparisons of the "unnamed" and "no time" rows; the size shows that all three keys are
        // present even then.
        QCOMPARE(info.size(), 3);
    }
};

// Creates the application object before the tests run; initTestCase passes it to KtApplication as
// qApp.
QTEST_MAIN(KtApplicationBackupsTest)
#include "KtApplicationBackups_e2e_test.moc"
