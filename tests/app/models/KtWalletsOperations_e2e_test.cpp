// The wallet operations against the real libtamberlib.so and a device emulator (kettara_emulatord,
// set up through its control socket) as the current device: wallets made on the device join the
// list, removal, the changes that wait for a card backup, passwords, key display, the input count,
// and that the device reads after an answer never hold the GUI thread. The real currency list
// gives the wallet types; the HTTPS fixture server is the maker's backend; a fatal tester watches
// the wallet list.

#include "models/KtWallets.h"

#include "models/KtCurrencies.h"

#include "TestDevices.h"
#include "WalletsProgramTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// One emulator and one bridge serve the whole run, and init resets the emulator to two wallets
// before each case. A case builds a Program on the shared bridge and selects the device, which
// loads the rows. It then either starts an operation and waits for the signal that ends it, or
// calls one of the list's answer slots directly to test the handling of that answer alone. Results
// are read from the signals, the row roles, the list of changes waiting for a backup and the
// emulator's log of commands.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Type = KtInfo::WalletTypeE;
// Two token types that differ only in their low digits. Both must exist in the currency list, or
// Program::select fails.
constexpr auto kTokenA = Type(0x23000000);
constexpr auto kTokenB = Type(0x23000001);
// Values of the kind field in KtWallets::backupChangeS. The user data case writes its own kind, 2,
// as a plain number.
constexpr quint8 kCreated = 0, kRemoved = 1, kPassword = 3;

// The callback given to tl_Init. It passes on arrivals of devices and ignores every other kind of
// message.
void hear(void *, uint32_t kind, void *data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

// What the input-count seam was asked.
std::atomic<uint32_t> askedInputsType{0};
// Notes the type it was asked with, then lets the real function answer, so a case can check both
// the question and the device's own count. The note is atomic, so it can be read from a thread
// other than the one that made the call.
uint16_t recordedMaxInputs(uint8_t device, uint32_t type, uint32_t outputs, uint32_t *inputs)
{
    askedInputsType = type;
    return tl_MaxInputsForOutputs(device, type, outputs, inputs);
}

} // namespace

class KtWalletsOperationsE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    std::unique_ptr<settingstest::ConfigFolder> config;
    // Owned here in spite of the plain pointer: cleanupTestCase shuts it down and deletes it. It
    // is null until initTestCase gets that far.
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    // Made anew by init for each case, so a value kept from an earlier case is of no use.
    QString eth, btc;

    // A wallet program with the card backup answers wired in and a fixed choice of shown
    // currencies. Each case makes its own, so rows and waiting changes do not carry over, while
    // the bridge and the emulator stay.
    struct Program : ktest::WalletsProgram {
        explicit Program(KtLib *bridge)
            : WalletsProgram(bridge)
        {
            // The device's card backups reach the list as the application object hands them on.
            QObject::connect(lib, &KtLib::backupData, wallets.get(),
                [w = wallets.get()](KtInfo::ErrorCodeE err, uchar id, KtInfo::BackupTypeE type, QByteArray) {
                    // The wallet list is the context object of the connection, so Qt drops the
                    // connection when the list is destroyed, although the shared bridge lives on.
                    w->onBackupDataFinished(err, id, type, 0);
                });
        }
        // Bitcoin, Ethereum and two of its tokens shown; the wallets loaded.
        bool select(uchar id)
        {
            // The source, the device record and the enabled tokens are all in place before load()
            // runs at the end, so the rows are made for all four types. With one wallet each of
            // Bitcoin and Ethereum that gives four rows.
            source.select(id);
            {
                // Held only for this block, so the device record is free again before the
                // currencies are changed and the wallets are loaded.
                std::lock_guard l(devices.lock);
                devices.id = id;
                devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum)};
                for (Type key : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum})
                    devices.cache.insert(key, lib->WalletAddressTypes(id, key));
            }
            for (Type token : {kTokenA, kTokenB}) {
                currencyInfoS info;
                // A token missing from the currency list makes select() return false, and the
                // caller's QVERIFY stops the case there.
                if (!currencies->currencyRecord(token, &info))
                    return false;
                info.isEnabled = true;
                info.newEnabled = true;
                currencies->storeCurrencyRecord(token, info);
            }
            return load(id);
        }
        // The kinds in the order in which the changes were recorded, which lets a case compare the
        // whole history in one line.
        QList<quint8> kinds() const
        {
            QList<quint8> list;
            for (const KtWallets::backupChangeS &c : wallets->backupChanges())
                list.append(c.kind);
            return list;
        }
    };

    // The command bytes the device received since the last "log clear".
    QStringList deviceCommands() { return emulator->run("log").split(',', Qt::SkipEmptyParts); }

    // A wallet made through the list: its address, once the list answered.
    QString create(Program &p, QSignalSpy &created, const QString &userData = "mine")
    {
        // Counting from the present size and not from zero lets one spy serve several creations in
        // a case.
        const qsizetype before = created.size();
        p.wallets->createWallet(QVariant::fromValue<uint>(quint32(KtInfo::WT_ethereum)), "secret pw", userData);
        // A timeout gives an empty address, which is why the callers check for one before they go
        // on.
        if (!QTest::qWaitFor([&] { return created.size() > before; }, 20000))
            return {};
        return created.last().at(3).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        // Takes over the fixture server that is already running and does not start one; a null
        // result means there was none.
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QVERIFY(folder.isValid());
        config = std::make_unique<settingstest::ConfigFolder>();
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "a");
        QVERIFY(emulator->running());
        QCOMPARE(emulator->run("savedtypes"), QString("ok"));
        // Plugged in before tl_Init, and the bridge is made after both, so Devices() below finds
        // the device at once.
        ktest::plugEmulator(*emulator, "/dev/hidraw63", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QList<int> devices = lib->Devices();
        // Exactly one device, so the index 0 on the next line is valid and no other device can
        // become the subject of the tests.
        QCOMPARE(devices.size(), 1);
        device = uchar(devices[0]);
    }

    void cleanupTestCase()
    {
        if (lib) {
            // The bridge is shut down before it is deleted, and both happen while the emulator is
            // still running, so the device does not vanish under a bridge in use.
            lib->shutdown();
            delete lib;
        }
        emulator.reset();
        server.reset();
    }

    void init()
    {
        server->Clear();
        // A case that stops at a failed check never reaches its own "latency 0", so the settings
        // are put back here before the reset.
        emulator->run("latency 0");
        emulator->run("auto -1");
        // Every case starts from two wallets, both backed up and secure.
        QCOMPARE(emulator->run("reset"), QString("ok"));
        // The status 6 gives a wallet that is backed up and secure. The last word is its user
        // data, which later cases expect back as "spending".
        btc = emulator->run("addwallet BitCoin1 6 savings");
        eth = emulator->run("addwallet Ethereum 6 spending");
        // The emulator answers with either an address or a text that starts with "error", so both
        // that and an empty answer are ruled out before the addresses are used.
        for (const QString &a : {btc, eth})
            QVERIFY2(!a.startsWith("error") && !a.isEmpty(), qPrintable(a));
    }

    void aNewWalletJoinsEveryShownTypeInOneInsertion()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QVERIFY(p.wallets->allBackedUp());
        const int before = p.wallets->rowCount();
        QSignalSpy inserted(p.wallets.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        QueuedSignalSpy balances(lib, &KtLib::walletBalanceFinished);
        QStringList order;
        // The two handlers write into one list to show the order: the rows must be there before
        // walletCreated is told, so that a listener can look up the new wallet.
        connect(p.wallets.get(), &QAbstractItemModel::rowsInserted, this, [&] { order << "rows"; });
        connect(p.wallets.get(), &KtWallets::walletCreated, this, [&] { order << "created"; });
        const QString address = create(p, created);
        QVERIFY(!address.isEmpty());
        QCOMPARE(created.last().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(created.last().at(5).toString(), QString("mine"));
        QCOMPARE(order, QStringList({"rows", "created"}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0].at(1).toInt(), before);
        // New rows go to the end. With four rows loaded, before is 4 and the three new ones are
        // rows 4 to 6, announced by a single signal.
        QCOMPARE(inserted[0].at(2).toInt(), before + 2);
        QSet<quint32> types;
        for (int row = before; row < before + 3; ++row) {
            QCOMPARE(p.value(row, KtWallets::PublicAddressRole).toString(), address);
            QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("mine"));
            // The device's status word of a new wallet: no bit set.
            QCOMPARE(p.value(row, KtWallets::SecureRole).toBool(), false);
            QCOMPARE(p.value(row, KtWallets::BackedUpRole).toBool(), false);
            QCOMPARE(p.value(row, KtWallets::HiddenRole).toBool(), false);
            types.insert(p.value(row, KtWallets::WalletTypeRole).toUInt());
        }
        QCOMPARE(types, QSet<quint32>({quint32(KtInfo::WT_ethereum), quint32(kTokenA), quint32(kTokenB)}));
        // Each row asked for its balance.
        QSet<quint32> asked;
        // The lambda runs anew at each poll, and asked lies outside it, so types already seen stay
        // in the set. The outer parentheses keep the commas inside the lambda from being read as
        // separators of macro arguments.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            for (const QVariantList &args : std::as_const(balances)) {
                if (args.at(2).toStringList().contains(address, Qt::CaseInsensitive))
                    asked.insert(quint32(args.at(1).value<KtInfo::walletTypeWithAddressS>().walletType));
            }
            return asked == types;
        }()), 60000);
        QVERIFY(!p.wallets->allBackedUp());
        // Three rows but one wallet on the device, so one change waits for the backup, recorded
        // under the network's type.
        QCOMPARE(p.kinds(), QList<quint8>({kCreated}));
        QCOMPARE(p.wallets->backupChanges().first().walletType, KtInfo::WT_ethereum);
        QVERIFY(p.wallets->needsBackup());
    }

    void aListedAddressAddsNoRowAndReadsNoStatus()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QVERIFY(p.wallets->allBackedUp());
        for (Type t : {KtInfo::WT_ethereum, kTokenA, kTokenB})
            QVERIFY(p.rowOf(t, eth) >= 0);
        // Loading sends commands as well, so the log is emptied first; what it holds later comes
        // from the call under test.
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QSignalSpy inserted(p.wallets.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        QSignalSpy backedUp(p.wallets.get(), &KtWallets::allBackedUpChanged);
        p.wallets->onWalletCreated(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, eth, "x", {}, "ui-1");
        // No waiting here: with a row present for each of the three types there is no status to
        // read, and the answer is passed on within the call.
        QCOMPARE(created.size(), 1);
        QCOMPARE(created[0].at(6).toString(), QString("ui-1"));
        QVERIFY(inserted.isEmpty());
        QVERIFY(!deviceCommands().contains("0e"));
        // Although no row was added, the device did report a new wallet, so the change still
        // counts and a backup is due.
        QVERIFY(!p.wallets->allBackedUp());
        QCOMPARE(backedUp.size(), 1);
        QCOMPARE(p.kinds(), QList<quint8>({kCreated}));
        // A failed creation is passed on with its status and changes nothing.
        p.wallets->onWalletCreated(KtInfo::EC_CONDITIONS_NOT_SATISFIED, device, KtInfo::WT_ethereum, QString(), {}, {}, QString());
        QCOMPARE(created.size(), 2);
        QCOMPARE(created[1].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_CONDITIONS_NOT_SATISFIED);
        QCOMPARE(created[1].at(4).toString(), QString());
        QCOMPARE(p.kinds(), QList<quint8>({kCreated}));
    }

    void onlyTheTypesWithoutTheAddressGetARow()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        // The second token's row of the wallet is gone; Ethereum and the first token still hold it.
        p.wallets->removeWalletsOfTypes({kTokenB});
        QCOMPARE(p.rowOf(kTokenB, eth), -1);
        const int rows = p.wallets->rowCount();
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QSignalSpy inserted(p.wallets.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        p.wallets->onWalletCreated(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, eth, "spending", {}, QString());
        // In contrast to an address that is listed everywhere, the missing row needs the wallet's
        // status from the device first, so the answer comes later.
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 20000);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(p.wallets->rowCount(), rows + 1);
        const int row = p.rowOf(kTokenB, eth);
        // The count before the insertion is the index of the row that was appended.
        QCOMPARE(row, rows);
        // Its status is the device's: backed up and secure.
        QVERIFY(deviceCommands().contains("0e"));
        QCOMPARE(p.value(row, KtWallets::BackedUpRole).toBool(), true);
        QCOMPARE(p.value(row, KtWallets::SecureRole).toBool(), true);
        QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("spending"));
    }

    void removalBeforeAndAfterACardBackup()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        QSignalSpy removed(p.wallets.get(), &KtWallets::walletRemoved);
        QSignalSpy rowsRemoved(p.wallets.get(), &QAbstractItemModel::rowsRemoved);

        // Made and removed with no backup between: nothing is left for a backup.
        const QString early = create(p, created);
        QVERIFY(!early.isEmpty());
        QVERIFY(!p.wallets->allBackedUp());
        p.wallets->removeWallet(KtInfo::WT_ethereum, early, "secret pw");
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 20000);
        QCOMPARE(removed[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        // Unlike the insertion, the removal is announced row by row: one signal for each of the
        // three types.
        QCOMPARE(rowsRemoved.size(), 3);
        for (Type t : {KtInfo::WT_ethereum, kTokenA, kTokenB})
            QCOMPARE(p.rowOf(t, early), -1);
        // The removal takes back the waiting creation instead of adding an entry of its own, since
        // no card ever held this wallet.
        QVERIFY(p.wallets->allBackedUp());

        // Made, backed up on the card, then removed: the removal waits for the next backup.
        const QString late = create(p, created);
        QVERIFY(!late.isEmpty());
        QVERIFY(p.wallets->needsBackup());
        // The spies start after the creation, so the changes it made itself are not counted with
        // those of the backup.
        QSignalSpy backedUpChanged(p.wallets.get(), &KtWallets::allBackedUpChanged);
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QueuedSignalSpy backup(lib, &KtLib::backupData);
        // The device asks the user first: a refusal covers nothing, a confirmed backup everything.
        lib->Backup(device, KtInfo::BT_microSD, "bk0");
        // The device must have its question up before it can be refused or confirmed; an answer
        // sent too early would meet no question.
        QCOMPARE(emulator->run("wait 1 10000"), QString("ok"));
        QCOMPARE(emulator->run("refuse"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(backup.size(), 1, 20000);
        QVERIFY(backup[0].at(0).value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        // The list hears the answer through a connection of its own, so it gets time to react
        // before it is found unchanged.
        QTest::qWait(100);
        QVERIFY(!p.wallets->allBackedUp());
        QVERIFY(backedUpChanged.isEmpty());
        lib->Backup(device, KtInfo::BT_microSD, "bk1");
        QCOMPARE(emulator->run("wait 1 10000"), QString("ok"));
        QCOMPARE(emulator->run("confirm"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(backup.size(), 2, 20000);
        QCOMPARE(backup[1].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QTRY_VERIFY_WITH_TIMEOUT(p.wallets->allBackedUp(), 20000);
        QCOMPARE(backedUpChanged.size(), 1);
        QVERIFY(!p.wallets->needsBackup());
        // The whole list is announced once, from the first row to the last, and not row by row;
        // only the backup role is named.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0].at(0).toModelIndex().row(), 0);
        QCOMPARE(changed[0].at(1).toModelIndex().row(), p.wallets->rowCount() - 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({KtWallets::BackedUpRole}));
        p.wallets->removeWallet(KtInfo::WT_ethereum, late, "secret pw");
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 2, 20000);
        // The backup had already cleared the creation's entry, so there is nothing to cancel and
        // the removal stands alone. The card still holds the wallet until the next backup.
        QCOMPARE(p.kinds(), QList<quint8>({kRemoved}));
        QVERIFY(!p.wallets->allBackedUp());

        // A host backup, or a failed card backup, covers nothing.
        p.wallets->onBackupDataFinished(KtInfo::EC_NO_ERROR, device, KtInfo::BT_host, 3);
        // Handed in directly, so the device is not involved. Only success together with the card
        // type may clear the entries, and these two calls each lack one of the two.
        p.wallets->onBackupDataFinished(KtInfo::EC_WRONG_DATA, device, KtInfo::BT_microSD, 0);
        QCOMPARE(p.kinds(), QList<quint8>({kRemoved}));
        QVERIFY(!p.wallets->allBackedUp());
    }

    void unknownWalletsAreRefusedWithoutADeviceCommand()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        QSignalSpy removed(p.wallets.get(), &KtWallets::walletRemoved);
        QSignalSpy copied(p.wallets.get(), &KtWallets::walletCopied);
        QSignalSpy changed(p.wallets.get(), &KtWallets::passwordChanged);
        QSignalSpy checked(p.wallets.get(), &KtWallets::passwordChecked);
        const QString nobody = "0x000000000000000000000000000000000000dEaD";
        p.wallets->removeWallet(KtInfo::WT_ethereum, nobody, "pw");
        p.wallets->copyWalletToType(KtInfo::WT_ethereum, nobody, "pw", KtInfo::WT_bsc);
        p.wallets->changeWalletPassword(KtInfo::WT_ethereum, nobody, "old", "new");
        p.wallets->checkWalletPassword(KtInfo::WT_ethereum, nobody, "pw");
        // All four refusals are compared without waiting, so the list must find the wallet missing
        // and answer within the call itself.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(copied.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(checked.size(), 1);
        for (const QSignalSpy *spy : {&removed, &copied, &changed, &checked})
            QCOMPARE(spy->first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_WRONG_PARAMETER_VALUE);
        // With no row there is no display name to give, so the address itself comes back in that
        // place; for a known wallet the last comparison expects the display name.
        QCOMPARE(copied[0].at(4).toString(), nobody);
        QCOMPARE(copied[0].at(5).toString(), QString());
        QCOMPARE(changed[0].at(4).toString(), nobody);
        QCOMPARE(checked[0].at(4).toString(), nobody);
        QTest::qWait(200);
        // Still nothing in the log after a pause that would have let a late command through.
        QCOMPARE(deviceCommands(), QStringList());
        // A known wallet's check goes to the device and comes back with its display name.
        p.wallets->checkWalletPassword(KtInfo::WT_ethereum, eth, "");
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 20000);
        QCOMPARE(checked[1].at(4).toString(), p.value(p.rowOf(KtInfo::WT_ethereum, eth), KtWallets::DisplayNameRole).toString());
    }

    void aPasswordChangeForEveryWallet()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        QVERIFY(!create(p, created).isEmpty());
        // The new wallet's rows are the only ones not backed up; the last of them ends the list.
        const int rows = p.wallets->rowCount();
        QList<int> backedUp;
        for (int row = 0; row < rows; ++row) {
            if (p.value(row, KtWallets::BackedUpRole).toBool())
                backedUp.append(row);
        }
        // Four rows were loaded and three were added, so rows is 7 and backedUp holds rows 0 to 3.
        QCOMPARE(backedUp.size(), rows - 3);
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy answered(p.wallets.get(), &KtWallets::passwordChanged);
        // An empty address stands for every wallet. The type given is Ethereum's, yet the Bitcoin
        // row has to lose its mark as well.
        p.wallets->onPasswordChanged(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, QString());
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 20000);
        QCOMPARE(answered[0].at(4).toString(), QString());
        for (int row = 0; row < rows; ++row)
            QCOMPARE(p.value(row, KtWallets::BackedUpRole).toBool(), false);
        // One password entry per row after the creation's entry.
        QList<quint8> expected{kCreated};
        // Entries are added per row here and not per wallet: with 7 rows the list is one creation
        // followed by seven password changes.
        for (int row = 0; row < rows; ++row)
            expected.append(kPassword);
        QCOMPARE(p.kinds(), expected);
        // The rows that were backed up are announced in runs of neighbours.
        QList<int> announced;
        // Each signal covers a range from its first to its last row. Spread out into single rows,
        // the ranges must give exactly those that changed, in order and without repeats.
        for (const QList<QVariant> &args : changed) {
            QCOMPARE(args.at(2).value<QList<int>>(), QList<int>({KtWallets::BackedUpRole}));
            for (int row = args.at(0).toModelIndex().row(); row <= args.at(1).toModelIndex().row(); ++row)
                announced.append(row);
        }
        QCOMPARE(announced, backedUp);
        // Rows 0 to 3 are neighbours and make one run. Rows 4 to 6 had no mark to lose, so
        // announcing them would be a change that did not happen.
        QCOMPARE(changed.size(), 1);
    }

    void userDataWrittenToTheDevice()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int row = p.rowOf(KtInfo::WT_ethereum, eth);
        const int token = p.rowOf(kTokenA, eth);
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy answered(p.wallets.get(), &KtWallets::walletUserDataSet);
        // setData only starts the write; the row's value is checked after walletUserDataSet has
        // reported the device's answer.
        QVERIFY(p.wallets->setData(p.wallets->index(row, 0), "renamed", KtWallets::UserDataRole));
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 20000);
        QCOMPARE(answered[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(answered[0].at(4).toByteArray(), QByteArray("renamed"));
        QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("renamed"));
        // The wallet's other rows take it over.
        QCOMPARE(p.value(token, KtWallets::UserDataRole).toString(), QString("renamed"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed[0].at(0).toModelIndex().row(), row);
        // The display name and the extra fields are announced along with the user data, so views
        // that show only those are refreshed too.
        QCOMPARE(changed[0].at(2).value<QList<int>>(),
            QList<int>({KtWallets::UserDataRole, KtWallets::ExtraFieldsRole, KtWallets::DisplayNameRole}));
        // One entry for one write, however many rows share the wallet.
        QCOMPARE(p.kinds(), QList<quint8>({2}));
        // An address in other letters names no row, but the device's data changed all the same.
        p.wallets->onWalletUserDataSet(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, eth.toUpper(), "x", {});
        // The row lookup here minds letter case, so "x" must not land in the row even though the
        // same letters are in the address.
        QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("renamed"));
        QCOMPARE(p.kinds(), QList<quint8>({2, 2}));
        QCOMPARE(answered.size(), 2);
        // A refusal changes nothing and is passed on.
        p.wallets->onWalletUserDataSet(KtInfo::EC_CONDITIONS_NOT_SATISFIED, device, KtInfo::WT_ethereum, eth, "y", {});
        QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("renamed"));
        QCOMPARE(p.kinds(), QList<quint8>({2, 2}));
        QCOMPARE(answered.size(), 3);
    }

    void aCopyJoinsTheListUnderItsNewType()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int rows = p.wallets->rowCount();
        QSignalSpy copied(p.wallets.get(), &KtWallets::walletCopied);
        QSignalSpy inserted(p.wallets.get(), &QAbstractItemModel::rowsInserted);
        p.wallets->copyWalletToType(KtInfo::WT_ethereum, eth, "", KtInfo::WT_bitCoin);
        QTRY_COMPARE_WITH_TIMEOUT(copied.size(), 1, 20000);
        QCOMPARE(copied[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(copied[0].at(2).value<Type>(), KtInfo::WT_ethereum);
        QCOMPARE(copied[0].at(3).value<Type>(), KtInfo::WT_bitCoin);
        const QString address = copied[0].at(4).toString();
        QVERIFY(!address.isEmpty() && address != eth);
        QCOMPARE(copied[0].at(5).toString(), QString("spending"));
        // Bitcoin is shown: one row, with the user data the device copied.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(p.wallets->rowCount(), rows + 1);
        const int row = p.rowOf(KtInfo::WT_bitCoin, address);
        // The copy is a wallet of its own with another address, so it gets a new row at the end
        // and the original's row stays.
        QCOMPARE(row, rows);
        QCOMPARE(p.value(row, KtWallets::UserDataRole).toString(), QString("spending"));
        QCOMPARE(p.kinds(), QList<quint8>({kCreated}));
        // The waiting change carries the type the wallet was copied to, not the one it was copied
        // from.
        QCOMPARE(p.wallets->backupChanges().first().walletType, KtInfo::WT_bitCoin);
    }

    void aShownKeyIsNoLongerSecure()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const QString address = eth;
        const int row = p.rowOf(KtInfo::WT_ethereum, address);
        QVERIFY(p.value(row, KtWallets::SecureRole).toBool());
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy shown(p.wallets.get(), &KtWallets::privateKeyDisplayed);
        p.wallets->displayPrivateKey(KtInfo::WT_ethereum, address, "");
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
        QCOMPARE(shown[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        // Read right after the signal arrived, so the row has to be updated by the time
        // privateKeyDisplayed is emitted.
        QCOMPARE(p.value(row, KtWallets::SecureRole).toBool(), false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0].at(0).toModelIndex().row(), row);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({KtWallets::SecureRole}));
        // The other rows of the wallet keep what they had until the device is asked about them.
        QVERIFY(p.value(p.rowOf(kTokenA, address), KtWallets::SecureRole).toBool());
    }

    void theInputCountAsksWithoutTheTokenIndex()
    {
        TlApi api;
        api.MaxInputsForOutputs = recordedMaxInputs;
        // The library is shared by the whole process. If this short-lived bridge finished it on
        // shutdown, the cases after this one would lose their device.
        api.Finish = [] {}; // the library goes on for the other cases when this bridge ends
        KtLib seam(api);
        seam.setCurrentDevice(device);
        QTest::qWait(100);
        // The count needs nothing but the bridge, so the other collaborators are null. The list is
        // declared after the bridge it points to and is therefore destroyed first.
        KtWallets wallets(&seam, nullptr, nullptr, nullptr, nullptr);
        quint32 direct = 0;
        const uint16_t status = tl_MaxInputsForOutputs(device, 0x23000000, 2, &direct);
        // The list is asked with 0x23000005, and the library must receive 0x23000000: the low
        // digits that tell one token from another are dropped.
        const uint answer = wallets.MaxInputsForOutputs(Type(0x23000005), 2);
        QCOMPARE(askedInputsType.load(), 0x23000000u);
        // A status other than 0x9000 gives a count of 0 and not whatever was left in the output
        // variable.
        QCOMPARE(answer, status == 0x9000 ? uint(direct) : 0u);
        // Bitcoin's count comes from the device.
        quint32 bitcoin = 0;
        QCOMPARE(tl_MaxInputsForOutputs(device, quint32(KtInfo::WT_bitCoin), 2, &bitcoin), uint16_t(0x9000));
        QCOMPARE(wallets.MaxInputsForOutputs(KtInfo::WT_bitCoin, 2), uint(bitcoin));
        QVERIFY(bitcoin > 0);
        seam.shutdown();
    }

    void theGuiThreadStaysFreeWhileTheStatusIsRead()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        // Added on the device behind the list's back, so the list does not know the address and
        // must read its status. With status 2 the new rows have to come out secure.
        const QString address = emulator->run("addwallet Ethereum 2");
        QVERIFY(!address.startsWith("error"));
        QTest::qWait(300);
        QVERIFY(!p.wallets->fetchingWallets());
        QCOMPARE(p.rowOf(KtInfo::WT_ethereum, address), -1);
        // Slowed down only now, after the loading, so the delay falls on the status read that is
        // under test.
        QCOMPARE(emulator->run("latency 1500"), QString("ok"));
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        int ticks = 0;
        QTimer ticker;
        // The timer runs on the same thread as the list, so it ticks only while that thread
        // returns to its event loop. A read of 1500 ms leaves room for about 30 ticks of 50 ms; 10
        // are asked for to allow for a busy machine.
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(50);
        const int before = p.wallets->rowCount();
        QCOMPARE(before, 4); // Bitcoin, and Ethereum with its two tokens
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(emulator->run("log clear"), QString("ok"));
        p.wallets->onWalletCreated(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, address, {}, {}, QString());
        // A call that waited for the device would take at least about 1500 ms, so anything under
        // 500 ms shows that the read went elsewhere.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(p.wallets->rowCount(), before);
        QVERIFY(created.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 20000);
        QVERIFY(deviceCommands().contains("0e"));
        // The lower bound proves that the signal really waited for the slow read; it is set a
        // little under 1500 ms to leave room for timer inaccuracy.
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(p.wallets->rowCount(), before + 3);
        QCOMPARE(p.value(before, KtWallets::SecureRole).toBool(), true);
        QCOMPARE(emulator->run("latency 0"), QString("ok"));
    }

    void aStatusReadForAClearedListAddsNothing()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const QString address = emulator->run("addwallet Ethereum 6");
        QCOMPARE(emulator->run("latency 800"), QString("ok"));
        QSignalSpy created(p.wallets.get(), &KtWallets::walletCreated);
        p.wallets->onWalletCreated(KtInfo::EC_NO_ERROR, device, KtInfo::WT_ethereum, address, {}, {}, QString());
        // Clears the list while the status is still on its way, so the answer arrives for rows
        // that no longer have a place.
        p.wallets->clear();
        // The creation is still reported, because the wallet does exist on the device and the
        // caller waits for an answer; only the rows are left out.
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 20000);
        QCOMPARE(p.wallets->rowCount(), 0);
        QCOMPARE(emulator->run("latency 0"), QString("ok"));
    }
};

// Runs on a QCoreApplication, so the tests need no display. The generated moc code is included
// below because the test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(KtWalletsOperationsE2eTest)
#include "KtWalletsOperations_e2e_test.moc"
