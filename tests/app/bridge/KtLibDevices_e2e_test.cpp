// The bridge against the real libtamberlib.so, the hidapi and libudev stand-ins preloaded, and two
// device emulators (kettara_emulatord) in processes of their own, played through their control
// sockets.

#include "BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <vector>

namespace {

// The program reaches the stand-ins only when they are loaded before the library: the test starts
// itself again with them preloaded, before main.
const ktest::PreloadedStandIns preloaded;

using ktest::EmulatorProcess;

// The callback handed to tl_Init in initTestCase. It passes on only device arrivals; events of
// other kinds are ignored.
void hear(void*, uint32_t kind, void* data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

// Guards wipes, which observeWipe fills and wrongThenRightPin clears and reads.
std::mutex wipeLock;
std::vector<std::pair<size_t, bool>> wipes; // length, all zero

// Looks at the buffer during the call and keeps only its length and whether each byte was zero,
// never the bytes themselves. An empty buffer is recorded as length 0 and zero.
void observeWipe(const uint8_t* data, size_t size)
{
    bool zero = true;
    for (size_t i = 0; i < size; ++i)
        zero = zero && data[i] == 0;
    std::lock_guard l(wipeLock);
    wipes.emplace_back(size, zero);
}

using ErrorCode = KtInfo::ErrorCodeE;

} // namespace

// Qt Test runs the private slots in the order of their declaration, and these share one bridge and
// two emulators, so later tests build on earlier ones: the PIN set in wrongThenRightPin and the
// wallet left by walletLifecycle are used by the restore test. Moving or removing a slot can break
// those after it.
class KtLibE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Declared after folder and so destroyed before it: the directory the emulators were given
    // outlives them.
    std::unique_ptr<EmulatorProcess> a, b;
    // 0xFF until initTestCase has read the real ids from the bridge.
    uchar idA = 0xFF, idB = 0xFF;
    // Owned by the test: created once tl_Init has succeeded, deleted in cleanupTestCase after the
    // shutdown. Null means that the setup did not get that far.
    KtLib* lib = nullptr;

private slots:
    void initTestCase()
    {
        // Ends the run before any device is touched if this process lacks the mark of the
        // preloaded restart.
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        QVERIFY(folder.isValid());
        a = std::make_unique<EmulatorProcess>(folder.path(), "a");
        b = std::make_unique<EmulatorProcess>(folder.path(), "b");
        QVERIFY(a->running());
        QVERIFY(b->running());
        // Both plugged in before the start: tl_Init finds them and calls nothing back.
        ktest::plugEmulator(*a, "/dev/hidraw60", false);
        ktest::plugEmulator(*b, "/dev/hidraw61", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QList<int> atStart = lib->Devices();
        QCOMPARE(atStart.size(), 2);
        // The first id is taken to be that of emulator a, which was plugged in first. All later
        // tests rely on this pairing when they steer a device through a->run or b->run and call
        // the bridge with idA or idB.
        idA = uchar(atStart[0]);
        idB = uchar(atStart[1]);
        QVERIFY(idA != idB);
        QCOMPARE(lib->FirmwareVersion(idA)["major"].toInt(), 1);
    }

    void cleanupTestCase()
    {
        // Qt Test calls this slot even when initTestCase failed, and then there may be no bridge
        // to shut down.
        if (!lib)
            return;
        QElapsedTimer t;
        t.start();
        // In a full run the last test has already shut the bridge down, so this is a second call,
        // and it has to return 0 as well.
        QCOMPARE(lib->shutdown(), 0);
        QVERIFY(t.elapsed() < 4999);
        // The bridge goes first, while both emulators are still running.
        delete lib;
        a.reset();
        b.reset();
    }

    void deviceQueries()
    {
        const QVariantMap version = lib->FirmwareVersion(idA);
        QCOMPARE(version["major"].toInt(), 1);
        QCOMPARE(version["minor"].toInt(), 2);
        QCOMPARE(version["revision"].toInt(), 300);
        QCOMPARE(version["date"].toDate(), QDate(2024, 5, 7));
        QCOMPARE(version["viewOnly"].toBool(), false);
        // An unknown id still gets an answer: the map calls it view-only, and its date is not
        // valid.
        QCOMPARE(lib->FirmwareVersion(200)["viewOnly"].toBool(), true); // unknown device
        QVERIFY(!lib->FirmwareVersion(200)["date"].toDate().isValid());
        QCOMPARE(lib->AvailableSpace(idA)["available"].toLongLong(), 1200000);
        QCOMPARE(lib->ExchangeSignatureTypes(idA), QStringList({ "CHANGE01", "CHGNOW01" }));

        QueuedSignalSpy types(lib, &KtLib::walletTypesFilled);
        lib->WalletTypes(idA);
        // The answer comes as a signal, so the macro keeps the event loop running until it
        // arrives. Argument 0 is the error, 1 the device, 2 the list of types.
        QTRY_COMPARE(types.count(), 1);
        QCOMPARE(types[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(types[0][1].value<uchar>(), idA);
        QCOMPARE(types[0][2].value<QList<KtInfo::WalletTypeE>>(),
            QList<KtInfo::WalletTypeE>({ KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_ripple, KtInfo::WT_stellar }));
        // Not the list just received: the device supports four types, but only bitCoin is saved.
        // An unknown id gives an empty list.
        QCOMPARE(lib->SavedWalletTypes(idA), QList<KtInfo::WalletTypeE>({ KtInfo::WT_bitCoin }));
        QVERIFY(lib->SavedWalletTypes(199).isEmpty());
    }

    void addressTypesOfTwoDevicesInterleaved()
    {
        QueuedSignalSpy spy(lib, &KtLib::addressTypesFilled);
        // None of the four calls waits for the one before it. The checks below expect the answers
        // in the order of the calls (A, B, A, A), and the unsupported type must get its own signal
        // too.
        lib->WalletAddressTypesAsync(idA, KtInfo::WT_bitCoin);
        lib->WalletAddressTypesAsync(idB, KtInfo::WT_bitCoin);
        lib->WalletAddressTypesAsync(idA, KtInfo::WT_ethereum);
        lib->WalletAddressTypesAsync(idA, KtInfo::WT_cardano); // not a type of the device
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 20000);
        QCOMPARE(spy[0][1].value<uchar>(), idA);
        QCOMPARE(spy[1][1].value<uchar>(), idB);
        QCOMPARE(spy[2][1].value<uchar>(), idA);
        QCOMPARE(spy[3][1].value<uchar>(), idA);
        QCOMPARE(spy[0][3].value<QList<KtInfo::AddressTypeE>>().size(), 3);
        QCOMPARE(spy[1][3].value<QList<KtInfo::AddressTypeE>>().size(), 3);
        QCOMPARE(spy[2][3].value<QList<KtInfo::AddressTypeE>>().size(), 1);
        // The library's own status comes through unchanged.
        uint8_t none[2048];
        // Passes the room in the array to the library and then holds the number of entries it
        // reports.
        uint16_t count = 2048;
        const uint16_t direct = tl_WalletAddressTypes(idA, KtInfo::WT_cardano, none, &count);
        QCOMPARE(quint32(spy[3][0].value<ErrorCode>()), quint32(direct));
        // The test does not fix which status the library gives for an unsupported type. It asks
        // the library directly and expects the bridge to match: with no error the list has count
        // entries, otherwise it is empty.
        QCOMPARE(spy[3][3].value<QList<KtInfo::AddressTypeE>>().size(), direct == KtInfo::EC_NO_ERROR ? int(count) : 0);
        QCOMPARE(quint32(spy[2][2].value<KtInfo::WalletTypeE>()), quint32(KtInfo::WT_ethereum));
    }

    void wrongThenRightPin()
    {
        // Emulator a keeps this PIN, and the restore test later expects to find it on b.
        QCOMPARE(a->run("pin 1234"), QString("ok"));
        SecretBytes::wipeObserver = observeWipe;
        {
            // The lock is held for this block only. observeWipe takes the same mutex, so holding
            // it while the PINs are entered would block the observer.
            std::lock_guard l(wipeLock);
            wipes.clear();
        }
        QueuedSignalSpy spy(lib, &KtLib::globalPinEntered);
        lib->EnterGlobalPin(idA, QStringLiteral("0000"));
        // Waiting here before the second PIN is sent makes spy[0] the answer to the wrong PIN and
        // spy[1] the answer to the right one.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        lib->EnterGlobalPin(idA, QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 20000);
        // Unhooked before the checks, so that wipes elsewhere in the run are not recorded.
        SecretBytes::wipeObserver = nullptr;
        QVERIFY(spy[0][0].value<ErrorCode>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(spy[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(spy[1][1].value<uchar>(), idA);
        std::lock_guard l(wipeLock);
        // At least one wipe for each PIN entered; further copies may add more. Both PINs have four
        // characters, so each recorded length has to be 4, and a wiped buffer of another size
        // would fail the test.
        QVERIFY(wipes.size() >= 2);
        for (const auto& [length, zero] : wipes) {
            QCOMPARE(length, size_t(4));
            QVERIFY(zero);
        }
    }

    void walletLifecycle()
    {
        // The quotes, the backslash and the non-ASCII letters check that the fields come back
        // unchanged from the device, whatever form they are stored in.
        const QVariantMap fields = { { "label", "a \"quoted\" back\\slash" }, { "note", "Grüße" } };
        QueuedSignalSpy created(lib, &KtLib::walletCreated);
        lib->GenerateWallet(idA, KtInfo::WT_bitCoin, "pw", QByteArray(40, 'u'), fields, "ui-7");
        lib->GenerateWallet(idA, KtInfo::WT_bitCoin, "pw2", "imported", {}, QString(),
            "0x1111111111111111111111111111111111111111111111111111111111111111");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 2, 20000);
        // Argument 6 returns the id given by the caller. Only the first call passed one, so it
        // tells which answer is which, and the swap puts that answer at index 0.
        if (created[0][6].toString() != "ui-7")
            std::swap(created[0], created[1]); // the two ran in parallel
        QCOMPARE(created[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const QString address = created[0][3].toString();
        // A NUL left at the end of the address would be invisible in print but would make the
        // comparisons further down fail.
        QVERIFY(!address.isEmpty() && !address.endsWith(QChar(0)));
        QCOMPARE(created[0][4].toByteArray(), QByteArray(32, 'u'));
        QCOMPARE(created[0][5].toMap(), fields);
        QCOMPARE(created[0][6].toString(), QString("ui-7"));
        QCOMPARE(created[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QVERIFY(!created[1][3].toString().isEmpty());

        // Renamed: 40 bytes of user data are kept as 32.
        QueuedSignalSpy renamed(lib, &KtLib::walletUserDataset);
        lib->SetWalletUserData(idA, KtInfo::WT_bitCoin, address, QByteArray(40, 'r'), fields);
        QTRY_COMPARE_WITH_TIMEOUT(renamed.count(), 1, 20000);
        QCOMPARE(renamed[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(renamed[0][4].toByteArray(), QByteArray(32, 'r'));

        // Read back after the renaming, so the entry must hold the 'r' bytes and no longer the 'u'
        // bytes from its creation. The two wallets are the generated one and the imported one.
        const KtLib::libWalletDetailsWithErrS wallets = lib->WalletsOfTypes(idA, { KtInfo::WT_bitCoin });
        QCOMPARE(wallets.err, KtInfo::EC_NO_ERROR);
        QCOMPARE(wallets.wallets.size(), 2);
        const auto made = std::find_if(wallets.wallets.begin(), wallets.wallets.end(),
            [&](const KtLib::libWalletDetailsS& w) { return w.address == address; });
        QVERIFY(made != wallets.wallets.end());
        QCOMPARE(made->userData, QByteArray(32, 'r'));
        QCOMPARE(made->extraFields, fields);
        QCOMPARE(quint32(made->walletType), quint32(KtInfo::WT_bitCoin));
        QByteArray userData;
        QVariantMap readFields;
        QCOMPARE(lib->WalletUserData(idA, KtInfo::WT_bitCoin, address, &userData, &readFields), KtInfo::EC_NO_ERROR);
        QCOMPARE(userData, QByteArray(32, 'r'));
        QCOMPARE(readFields.value("label").toString(), fields.value("label").toString());

        QueuedSignalSpy copied(lib, &KtLib::walletCopied);
        // The password is still "pw" here, as it is changed only further down. The copy gets an
        // address of its own but takes over the renamed user data. Argument 4 is the source
        // address, 5 the new one.
        lib->CopyWalletToType(idA, KtInfo::WT_bitCoin, KtInfo::WT_ethereum, address, "pw");
        QTRY_COMPARE_WITH_TIMEOUT(copied.count(), 1, 20000);
        QCOMPARE(copied[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const QString ethAddress = copied[0][5].toString();
        QVERIFY(!ethAddress.isEmpty() && ethAddress != address);
        QCOMPARE(copied[0][4].toString(), address);
        QCOMPARE(copied[0][6].toByteArray(), QByteArray(32, 'r'));

        QueuedSignalSpy shown(lib, &KtLib::addressDisplayed);
        lib->DisplayAddress(idA, KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), address);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
        QCOMPARE(shown[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(shown[0][3].toString(), address);

        QueuedSignalSpy checked(lib, &KtLib::passwordChecked);
        QueuedSignalSpy changed(lib, &KtLib::passwordChanged);
        // "wrong" is refused both before and after the change, so these two calls need no wait
        // between them. The check of "pw-new" does have to wait for the change to be answered.
        lib->CheckWalletPassword(idA, KtInfo::WT_bitCoin, address, "wrong");
        lib->ChangeWalletPassword(idA, KtInfo::WT_bitCoin, address, "pw", "pw-new");
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 20000);
        QTRY_COMPARE(checked.count(), 1);
        QVERIFY(checked[0][0].value<ErrorCode>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(changed[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        lib->CheckWalletPassword(idA, KtInfo::WT_bitCoin, address, "pw-new");
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 2, 20000);
        QCOMPARE(checked[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);

        QueuedSignalSpy removed(lib, &KtLib::walletRemoved);
        lib->RemoveWallet(idA, KtInfo::WT_bitCoin, address, "pw-new");
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 20000);
        QCOMPARE(removed[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(removed[0][3].toString(), address);
        // The imported wallet stays on the device and is what the backup test carries over to b.
        QCOMPARE(lib->WalletsOfTypes(idA, { KtInfo::WT_bitCoin }).wallets.size(), 1);
    }

    void largeHostBackupRestoredIntoAFreshDevice()
    {
        // Pads the backup so that the image exceeds 524288 bytes, that is 512 KiB, which the size
        // check below confirms.
        QCOMPARE(a->run("pad 600000"), QString("ok"));
        QCOMPARE(a->run("auto 1"), QString("ok"));
        QCOMPARE(b->run("auto 1"), QString("ok"));
        QueuedSignalSpy backups(lib, &KtLib::backupData);
        lib->Backup(idA, KtInfo::BT_host, QString());
        QTRY_COMPARE_WITH_TIMEOUT(backups.count(), 1, 60000);
        QCOMPARE(backups[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const QByteArray image = backups[0][3].toByteArray();
        QVERIFY2(image.size() > 524288, qPrintable(QString::number(image.size())));

        const int walletsOfB = lib->WalletsOfTypes(idB, { KtInfo::WT_bitCoin }).wallets.size();
        QueuedSignalSpy restored(lib, &KtLib::restoreData);
        lib->Restore(idB, KtInfo::BT_host, image);
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, 60000);
        QCOMPARE(restored[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(restored[0][1].value<uchar>(), idB);
        // The restored device has the PIN of the backed-up one.
        QueuedSignalSpy pins(lib, &KtLib::globalPinEntered);
        // This test never sets a PIN on b, so its acceptance of 1234 shows that the PIN came with
        // the image.
        lib->EnterGlobalPin(idB, QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(pins.count(), 1, 20000);
        QCOMPARE(pins[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const auto afterB = lib->WalletsOfTypes(idB, { KtInfo::WT_bitCoin });
        const auto ofA = lib->WalletsOfTypes(idA, { KtInfo::WT_bitCoin });
        // After the restore b has to hold as many bitCoin wallets as a, with the same address
        // first.
        QCOMPARE(afterB.wallets.size(), ofA.wallets.size());
        QVERIFY(afterB.wallets.size() != walletsOfB || walletsOfB == ofA.wallets.size());
        QCOMPARE(afterB.wallets[0].address, ofA.wallets[0].address);
        QCOMPARE(a->run("auto -1"), QString("ok"));
        QCOMPARE(b->run("auto -1"), QString("ok"));
    }

    void cardBackupListAndErase()
    {
        QCOMPARE(a->run("auto 1"), QString("ok"));
        QCOMPARE(a->run("clock 20240315101530"), QString("ok"));
        QueuedSignalSpy backups(lib, &KtLib::backupData);
        QueuedSignalSpy lists(lib, &KtLib::availableBackups);
        lib->Backup(idA, KtInfo::BT_microSD, QStringLiteral("Sommer-Ürlaub"));
        QTRY_COMPARE_WITH_TIMEOUT(backups.count(), 1, 30000);
        QCOMPARE(backups[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        // A card backup stays on the device's card, so the signal reports success but brings no
        // image, unlike the host backup above.
        QVERIFY(backups[0][3].toByteArray().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(lists.count(), 1, 30000); // the refreshed list follows
        const auto listed = lists[0][2].value<QList<KtLib::bkpInfoS>>();
        QCOMPARE(listed.size(), 1);
        // The device files a card backup under its clock's time and the Base58 of the name's UTF-8.
        QCOMPARE(listed[0].fileName, QString("bkp_20240315_101530_Xg587kDGpCi1XtKCRkD.kbk"));
        QCOMPARE(listed[0].name, QString("Sommer-Ürlaub"));
        QCOMPARE(listed[0].timeStamp, QDateTime(QDate(2024, 3, 15), QTime(10, 15, 30)));

        QueuedSignalSpy erased(lib, &KtLib::backupsErased);
        // One file that exists and one that does not: the missing one must not fail the whole
        // call, and each name gets its own result.
        lib->EraseBackups(idA, { listed[0].fileName, "missing_20240101_000000.kbk" });
        QTRY_COMPARE_WITH_TIMEOUT(erased.count(), 1, 30000);
        const auto results = erased[0][2].value<QHash<QString, KtInfo::FileOperationResultE>>();
        // The fallback is an error value that neither check expects, so a name absent from the
        // results cannot pass for a success.
        QCOMPARE(results.value(listed[0].fileName, KtInfo::FOR_WriteError), KtInfo::FOR_Success);
        QCOMPARE(results.value("missing_20240101_000000.kbk", KtInfo::FOR_WriteError), KtInfo::FOR_NotFound);

        lib->AvailableBackups(idA);
        // The spy already holds the list that followed the backup, so the one asked for here is
        // the second.
        QTRY_COMPARE_WITH_TIMEOUT(lists.count(), 2, 30000);
        QCOMPARE(lists[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QVERIFY(lists[1][2].value<QList<KtLib::bkpInfoS>>().isEmpty());
        QCOMPARE(a->run("auto -1"), QString("ok"));
    }

    void refusalAndTermination()
    {
        QCOMPARE(a->run("ask 53 on"), QString("ok"));
        QueuedSignalSpy reset(lib, &KtLib::rNGSeedReset);
        lib->ResetRNGSeed(idA);
        // Returns once the device holds the command. Without it the refusal could reach the
        // emulator before there is anything to refuse.
        QCOMPARE(a->run("wait 1 20000"), QString("ok"));
        QCOMPARE(a->run("refuse 6982"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 20000);
        // The status 6982 given to the emulator has to come out as this error code.
        QCOMPARE(reset[0][0].value<ErrorCode>(), KtInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);

        lib->ResetRNGSeed(idA);
        QCOMPARE(a->run("wait 1 20000"), QString("ok"));
        lib->TerminateCurrentAction(idA);
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 2, 20000);
        QCOMPARE(reset[1][1].value<uchar>(), idA); // the wait ended on the host's side
        // The host gave up while the device was still waiting for its user, so the emulator is
        // reset before the next command.
        QCOMPARE(a->run("reset"), QString("ok"));

        lib->ResetRNGSeed(idA);
        QCOMPARE(a->run("wait 1 20000"), QString("ok"));
        QCOMPARE(a->run("confirm"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 3, 20000);
        QCOMPARE(reset[2][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(a->run("ask 53 off"), QString("ok"));
    }

    // Has to stay the last test, since the bridge answers no further commands after the shutdown.
    void shutdownWithAHeldCommandAnswersWithinTheWait()
    {
        QCOMPARE(b->run("ask 53 on"), QString("ok"));
        QueuedSignalSpy reset(lib, &KtLib::rNGSeedReset);
        lib->ResetRNGSeed(idB);
        // Makes sure the command is pending on the device when the shutdown starts; otherwise the
        // test might not meet the case it is about.
        QCOMPARE(b->run("wait 1 20000"), QString("ok"));
        QElapsedTimer t;
        t.start();
        QCOMPARE(lib->shutdown(), 0); // tl_Finish releases the device command
        QVERIFY(t.elapsed() < 4999);
        // A plain comparison without waiting: the answer must already be there when shutdown
        // returns.
        QCOMPARE(reset.count(), 1); // delivered during the wait
        QCOMPARE(reset[0][1].value<uchar>(), idB);
        lib->WalletTypes(idA); // finishing: no answer
        QTest::qWait(100);
        QCOMPARE(reset.count(), 1);
    }
};

QTEST_GUILESS_MAIN(KtLibE2eTest)
#include "KtLibDevices_e2e_test.moc"
