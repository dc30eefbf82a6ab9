// View-only copies made by the device list, against the real libtamberlib.so and a device
// emulator with Bitcoin, Ethereum, an ERC-20 token and Cardano wallets; the copies are files in
// this run's own XDG_DATA_HOME. A copy holds the network wallets with their addresses, user data,
// extra fields and status bits and the source's name, is linked to the source's row, keeps its
// number when made again, and is removed again when an import fails.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "models/DeviceListTesting.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "support/EmulatorProcess.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// Takes one emulated device through copying, copying again, a failed copy, an import and removal.
// The tests share the bridge, the list and the device numbers, and rely on running in declared
// order. The first copy's number is kept in copyId for later tests, and the second Ethereum wallet
// made by the next test raises the wallet counts expected after it. Requests go out through the
// list or the bridge, and most answers come back as signals that the tests wait for with spies.
// The final test expects exactly the two copies left by the earlier ones.
const ktest::PreloadedStandIns preloaded;

using ktest::EmulatorProcess;
using ErrorCode = KtInfo::ErrorCodeE;

// The library's import, but the third call of a run fails.
std::atomic<int> importCalls{ 0 };
// Has the signature of tl_ImportWallet so that it can take its place in a TlApi. The first two
// calls reach the library, so the copy already holds two wallets when the third fails. The counter
// runs on across calls and has to be set to 0 before a run.
uint16_t thirdImportFails(uint8_t device, uint32_t walletType, const uint8_t *password, uint16_t passwordLength,
    const uint8_t *userData, uint16_t userDataLength, const char *privateKey, uint16_t privateKeyLength, char *address,
    uint16_t *addressLength, const char *extraFields)
{
    // The third call alone fails; a fourth would go through to the library again. A final count of
    // 3 therefore shows that nothing was imported after the failure.
    if (++importCalls == 3)
        return KtInfo::EC_UNKNOWN;
    return tl_ImportWallet(device, walletType, password, passwordLength, userData, userDataLength, privateKey,
        privateKeyLength, address, addressLength, extraFields);
}

// The wallets of a device by type, without the order.
QHash<quint32, KtLib::libWalletDetailsS> walletsByType(KtLib *lib, uchar device)
{
    // The key is the wallet type, so two wallets of one type leave a single entry, the later one.
    // Tests that count wallets after the second Ethereum wallet exists use WalletsOfTypes
    // directly.
    QHash<quint32, KtLib::libWalletDetailsS> byType;
    for (const KtLib::libWalletDetailsS &wallet : lib->WalletsOfTypes(device, {KtInfo::WT_any_walletType}).wallets)
        byType.insert(quint32(wallet.walletType), wallet);
    return byType;
}

// Searches all subfolders and compares the start of the file name, so an added ending doesn't
// matter. The copy names used in these tests must not be prefixes of one another.
bool viewOnlyFileNamed(const QString &name)
{
    QDirIterator files(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (QFileInfo(files.next()).fileName().startsWith(name))
            return true;
    return false;
}

} // namespace

class KtDevicesViewOnlyE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the emulator is gone when its
    // directory is deleted.
    std::unique_ptr<EmulatorProcess> source;
    KtLib *lib = nullptr;
    KtWallets *wallets = nullptr;
    KtDevices *devices = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // 0xFF stands for no device. Both numbers are filled in as the tests go, sourceId at the start
    // and copyId by the first copy.
    uchar sourceId = 0xFF;
    uchar copyId = 0xFF;

    // Gives -1 for a device that has no row. The row is looked up on each call because rows move
    // when devices come and go.
    int rowOf(uchar device) const { return devices->rowOfDevice(device); }
    QVariant value(uchar device, const QString &role) const { return devices->dataFromRow(rowOf(device), role); }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        // Registers the type under its name, so that it can be passed in queued calls.
        qRegisterMetaType<callbackMsgE>("callbackMsgE");
        QVERIFY(folder.isValid());
        source = std::make_unique<EmulatorProcess>(
            folder.path(), "source", QStringList({"--wallets", "BitCoin1,Ethereum,E2Custom,Cardano1", "--seed", "copy"}));
        QVERIFY(source->running());
        // Version and identifier are set before the device is plugged in, so the library meets
        // them at its first look.
        QCOMPARE(source->run("version 3.1.7"), QString("ok"));
        QCOMPARE(source->run("deviceid 5eed5eed00112233"), QString("ok"));
        // Plugged in before tl_Init, the device is found at start and not announced as an arrival,
        // so there is no arrival to wait for.
        ktest::plugEmulator(*source, "/dev/hidraw80", false);
        QCOMPARE(tl_Init(ktest::relayDeviceCallback, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        devices = new KtDevices(lib);
        tester = std::make_unique<QAbstractItemModelTester>(devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // From here on the library's device callbacks are relayed to this list.
        ktest::callbackTarget().store(devices);
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 1, 20000);
        sourceId = uchar(devices->dataFromRow(0, "id").toInt());

        // The source: a name, wallets with user data, extra fields and status bits of their own.
        QSignalSpy named(devices, &KtDevices::deviceUserDataSet);
        QVERIFY(devices->setData(devices->index(0, 0), "Quelle Süd", KtDevices::UserDataRole));
        QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, 20000);
        QCOMPARE(named[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const auto listed = walletsByType(lib, sourceId);
        QCOMPARE(listed.size(), 4);
        QVERIFY(listed.contains(quint32(KtInfo::WT_ethErc20Custom)));
        QueuedSignalSpy set(lib, &KtLib::walletUserDataset);
        // Quotes and non-ASCII letters show whether escaping and UTF-8 survive the way to the
        // device and into the copy.
        const QVariantMap fields = {{"label", "a \"quoted\" label"}, {"note", "Grüße"}};
        lib->SetWalletUserData(sourceId, KtInfo::WT_bitCoin, listed[KtInfo::WT_bitCoin].address, "spending", fields);
        lib->SetWalletUserData(sourceId, KtInfo::WT_cardano, listed[KtInfo::WT_cardano].address, "staking", {});
        // Both requests answer through the same signal. Both must have succeeded, so the order of
        // the answers doesn't matter.
        QTRY_COMPARE_WITH_TIMEOUT(set.count(), 2, 20000);
        QCOMPARE(set[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(set[1][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        // Unlike the user data, the status is set by a call that returns its result directly.
        QCOMPARE(lib->SetWalletStatus(sourceId, KtInfo::WT_ethereum, listed[KtInfo::WT_ethereum].address, 0x5, 0xFFFF),
            KtInfo::EC_NO_ERROR);

        wallets = new KtWallets(lib, nullptr, nullptr, nullptr, nullptr);
        // createViewOnly is used after this point, with the wallets model already attached to the
        // list.
        devices->setWallets(wallets);
        QueuedSignalSpy current(lib, &KtLib::currentDeviceChanged);
        devices->selectDevice(sourceId);
        // Copying without details works on the current device, so the selection has to be through
        // before the first test starts.
        QTRY_COMPARE(current.count(), 1);
    }

    void cleanupTestCase()
    {
        // Callbacks are cut off first, so that none reaches the list while it is taken down. The
        // tester goes before the model it watches, and the bridge is shut down and then deleted
        // last, after the two models built on it.
        ktest::callbackTarget().store(nullptr);
        tester.reset();
        if (lib)
            QCOMPARE(lib->shutdown(), 0);
        delete devices;
        delete wallets;
        delete lib;
    }

    void aCopyOfTheCurrentDevice()
    {
        QSignalSpy created(devices, &KtDevices::viewOnlyDeviceCreated);
        ktest::DeviceListEvents events(devices);
        devices->createViewOnly("deviceSnapShot", "copy password");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        QCOMPARE(created[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(created[0][1].toString(), QString("deviceSnapShot"));
        // A failed copy reports -1, which becomes 0xFF as a uchar and is caught by the next check.
        copyId = uchar(created[0][2].toInt());
        QVERIFY(copyId != 0xFF && copyId != sourceId);
        QVERIFY(viewOnlyFileNamed("deviceSnapShot"));

        // Listed with its flag, its own number as link, and the source's name.
        QVERIFY(rowOf(copyId) >= 0);
        QCOMPARE(value(copyId, "viewOnly").toBool(), true);
        QCOMPARE(value(copyId, "viewOnlyId").toInt(), int(copyId));
        QCOMPARE(value(copyId, "userData").toString(), QString("Quelle Süd"));
        QCOMPARE(devices->data(devices->index(rowOf(copyId), 0), KtDevices::IdentifierRole).toString(),
            QString("5eed5eed00112233"));
        QVERIFY(!value(copyId, "version").toMap().contains("viewOnly"));
        // The source's row links to it, and said so.
        QCOMPARE(value(sourceId, "viewOnlyId").toInt(), int(copyId));
        // With the source in row 0, the expected text is "data 0-0 [265]": a change of that one
        // role in that one row.
        QVERIFY(events.contains(QStringLiteral("data %1-%1 [265]").arg(rowOf(sourceId))));
        // A single arrival, that of the copy; the new link in the source's row must not count as a
        // connection change.
        QCOMPARE(events.only("change"), QStringList({QStringLiteral("change 0 %1").arg(copyId)}));

        // The network wallets, as the source has them; the token is not copied.
        const auto original = walletsByType(lib, sourceId);
        const auto copied = walletsByType(lib, copyId);
        QCOMPARE(copied.size(), 3);
        QVERIFY(!copied.contains(quint32(KtInfo::WT_ethErc20Custom)));
        for (KtInfo::WalletTypeE type : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_cardano}) {
            // Needed before the lookups below: on a const hash, [] gives a default entry for a
            // missing key, and two default entries would compare equal.
            QVERIFY2(copied.contains(quint32(type)), qPrintable(QString::number(quint32(type), 16)));
            const KtLib::libWalletDetailsS &a = original[quint32(type)];
            const KtLib::libWalletDetailsS &b = copied[quint32(type)];
            QCOMPARE(b.address, a.address);
            QCOMPARE(b.userData, a.userData);
            QCOMPARE(b.extraFields, a.extraFields);
            QCOMPARE(b.status, a.status);
        }
        // Comparing with the source alone would also pass if both sides were empty, so the values
        // set at the start are checked literally.
        QCOMPARE(copied[quint32(KtInfo::WT_bitCoin)].userData, QByteArray("spending"));
        QCOMPARE(copied[quint32(KtInfo::WT_bitCoin)].extraFields.value("note").toString(), QString("Grüße"));
        QCOMPARE(copied[quint32(KtInfo::WT_ethereum)].status, quint16(0x5));
    }

    void madeAgainTheCopyKeepsItsNumber()
    {
        QueuedSignalSpy made(lib, &KtLib::walletCreated);
        // Gives the source something the first copy lacks, so that the second copy differs from it
        // in content as well as in password.
        lib->GenerateWallet(sourceId, KtInfo::WT_ethereum, "pw", "second", {});
        QTRY_COMPARE_WITH_TIMEOUT(made.count(), 1, 20000);
        QCOMPARE(made[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        const int rows = devices->rowCount();
        QSignalSpy created(devices, &KtDevices::viewOnlyDeviceCreated);
        devices->createViewOnly("deviceSnapShot", "another password");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        QCOMPARE(created[0][0].value<ErrorCode>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(created[0][2].toInt(), int(copyId));
        QCOMPARE(devices->rowCount(), rows);
        // Bitcoin, Cardano and two Ethereum wallets make four. The old copy had three, so this
        // shows that its content was replaced.
        QCOMPARE(lib->WalletsOfTypes(copyId, {KtInfo::WT_any_walletType}).wallets.size(), 4);
    }

    void noCurrentDeviceNoCopy()
    {
        QueuedSignalSpy current(lib, &KtLib::currentDeviceChanged);
        // 0xFF clears the selection.
        devices->selectDevice(0xFF);
        const int rows = devices->rowCount();
        QSignalSpy created(devices, &KtDevices::viewOnlyDeviceCreated);
        devices->createViewOnly("deviceSnapShot", "pw");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        QCOMPARE(created[0][0].value<ErrorCode>(), KtInfo::EC_WRONG_DATA);
        QCOMPARE(created[0][1].toString(), QString("deviceSnapShot"));
        // The request is still answered, with the requested name and -1 in place of a device
        // number.
        QCOMPARE(created[0][2].toInt(), -1);
        QCOMPARE(devices->rowCount(), rows);
        // Later tests need the source as current device again. The spy then has two changes, the
        // clearing and this one.
        devices->selectDevice(sourceId);
        QTRY_COMPARE(current.count(), 2);
    }

    void aFailedImportRemovesTheCopy()
    {
        TlApi api;
        api.ImportWallet = thirdImportFails;
        api.Finish = [] {}; // the library goes on for the other tests when this bridge ends
        importCalls = 0;
        KtLib scripted(api);
        // Declared after its bridge and so destroyed before it. It reads the devices for itself,
        // hence the wait for its rows.
        KtDevices list(&scripted);
        QTRY_COMPARE_WITH_TIMEOUT(list.rowCount(), devices->rowCount(), 20000);
        list.setWallets(wallets);
        // This second bridge has a current device of its own, which must be set before the copy is
        // requested.
        scripted.setCurrentDevice(sourceId);
        const QList<int> before = lib->Devices();

        QSignalSpy created(&list, &KtDevices::viewOnlyDeviceCreated);
        // Watches the shared list, not the local one: the library's callbacks are relayed to the
        // shared list.
        ktest::DeviceListEvents events(devices);
        list.createViewOnly("failedCopy", "pw");
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        QCOMPARE(created[0][0].value<ErrorCode>(), KtInfo::EC_UNKNOWN);
        QCOMPARE(created[0][2].toInt(), -1);
        // The source has four network wallets by now, so the fourth was not tried once the third
        // had failed.
        QCOMPARE(importCalls.load(), 3);
        QCOMPARE(lib->Devices(), before);
        QVERIFY(!viewOnlyFileNamed("failedCopy"));
        // The copy came and went; the list that heard of it shows no row of it. It announces both
        // the arrival and the departure, or, when the copy was gone before its row was read (a
        // loaded machine), neither.
        (void)QTest::qWaitFor([&] { return events.only("change").size() >= 2; }, 10000);
        const QStringList changes = events.only("change");
        // One change alone would mean an arrival without its departure, or the reverse.
        QVERIFY2(changes.isEmpty() || changes.size() == 2, qPrintable(changes.join(", ")));
        QTRY_COMPARE(devices->rowCount(), before.size());
        QCOMPARE(scripted.shutdown(), 0);
    }

    void detailsOfAnImportedDevice()
    {
        KtDevices::devFullDetailsS details = devices->viewOnlyData();
        QCOMPARE(details.uniqueId, QByteArray::fromHex("5eed5eed00112233"));
        QCOMPARE(details.userData, QByteArray("Quelle Süd"));
        QCOMPARE(details.wallets.size(), 4); // two Ethereum wallets, no token
        // A wallet type that is its own parent type belongs to a network, so this shows that no
        // token is among the details.
        for (const KtDevices::viewOnlyWalletS &wallet : details.wallets)
            QCOMPARE(quint32(parentType(quint32(wallet.walletType))), quint32(wallet.walletType));
        // Name and wallet count now differ from the device, which shows that the copy is made from
        // the details passed in.
        details.userData = "Importiert";
        details.wallets.removeLast();

        QSignalSpy created(devices, &KtDevices::viewOnlyDeviceCreated);
        QSignalSpy added(devices, &KtDevices::deviceConnectionChange);
        // This overload answers through the returned future. The check at the end confirms that it
        // emits no viewOnlyDeviceCreated.
        QFuture<ErrorCode> future = devices->createViewOnly("importedDevice", "pw", details);
        // As the device-data import does: waits on the GUI thread.
        future.waitForFinished();
        // A cancelled future finishes without a result, so the count is checked before the result
        // is read.
        QCOMPARE(future.resultCount(), 1);
        QCOMPARE(future.result(), KtInfo::EC_NO_ERROR);
        // The GUI thread was blocked until now, so the list hears of the new device once events
        // run again.
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 20000);
        const uchar imported = added[0][1].value<uchar>();
        QTRY_COMPARE(value(imported, "userData").toString(), QString("Importiert"));
        // Four wallets in the details less the one taken off leave three.
        QCOMPARE(lib->WalletsOfTypes(imported, {KtInfo::WT_any_walletType}).wallets.size(), 3);
        QTest::qWait(200);
        QCOMPARE(created.count(), 0);
    }

    void removingCopies()
    {
        // The imported device came last and so has the last row. With two copies present, the
        // source still links to the older one.
        const uchar other = uchar(devices->dataFromRow(devices->rowCount() - 1, "id").toInt());
        QVERIFY(other != copyId && value(other, "viewOnly").toBool());
        QCOMPARE(value(sourceId, "viewOnlyId").toInt(), int(copyId));

        // Gone before the call returns; the source links to the remaining copy.
        ktest::DeviceListEvents events(devices);
        QCOMPARE(devices->removeViewOnly(copyId), KtInfo::EC_NO_ERROR);
        // Checked without waiting: the row, the source's link and the file must all be up to date
        // when removeViewOnly returns.
        QCOMPARE(rowOf(copyId), -1);
        QCOMPARE(value(sourceId, "viewOnlyId").toInt(), int(other));
        QVERIFY(!viewOnlyFileNamed("deviceSnapShot"));
        QCOMPARE(events.only("change"), QStringList({QStringLiteral("change 1 %1").arg(copyId)}));
        QCOMPARE(devices->removeViewOnly(other), KtInfo::EC_NO_ERROR);
        // With the last copy gone, the source has nothing to link to and shows -1.
        QCOMPARE(value(sourceId, "viewOnlyId").toInt(), -1);

        // A listed device that is no copy and a number without a device are refused with different
        // codes, and the source keeps its row.
        QCOMPARE(devices->removeViewOnly(sourceId), KtInfo::EC_WRONG_DATA); // hardware
        QCOMPARE(devices->removeViewOnly(200), KtInfo::EC_WRONG_PARAMETER_VALUE); // unknown
        QCOMPARE(devices->rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(KtDevicesViewOnlyE2eTest)
#include "KtDevicesViewOnly_e2e_test.moc"
