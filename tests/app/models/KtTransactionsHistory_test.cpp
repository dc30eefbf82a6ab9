// History answers merged into the transaction list: EOS cut-off markers, finished speed-up chains
// (settings, stored records and shown rows), the program's stored transactions shown until the
// history holds them, transfers between own wallets, EOS resource rows, changes reported per role,
// the per-address cache that a new selection is served from, failed, refused and empty answers that
// keep the rows (the pages opened between them, the cache stale), last-use stamps, the fiat change,
// the speed-up's details path; and the merge's index against a plain scan of the rows
// on random answers, removals and chain rewrites. The bridge is the real one over recorded library
// calls, the settings store a real one; testers watch the list.

#include "HistoryTesting.h"

#include "models/HistoryMerge.h"
#include "models/KtTransactionParameters.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace txtest;
using namespace histtest;

namespace {

constexpr auto kEos = KtInfo::WT_eos;
constexpr auto kXrp = KtInfo::WT_ripple;

KtInfo::walletTypeWithAddressS typed(KtInfo::WalletTypeE type)
{
    return KtInfo::walletTypeWithAddressS(type);
}

// A pending send of 5 from A to X, as the program stores it.
StoredTransaction bitcoinSend()
{
    StoredTransaction sent;
    sent.fullType = fullTypeString(typed(KtInfo::WT_bitCoin));
    sent.from = "A";
    sent.to = "X";
    sent.amount = KtAmount(std::uint64_t(5));
    sent.transactionType = KtInfo::TT_Transfer;
    sent.status = KtInfo::TS_Pending;
    return sent;
}

QList<int> rolesOf(const QSignalSpy &spy, int at)
{
    return spy.at(at).at(2).value<QList<int>>();
}

} // namespace

class KtTransactionsHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    ScriptedDeviceSource source;
    std::unique_ptr<KtSettings> settings;

    std::unique_ptr<RecordingLib> lib;
    std::unique_ptr<StandInWallets> wallets;
    std::unique_ptr<KtTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<Selection> selection;
    Refreshes refreshes;

    // The list over the wallets, all of them selected and their first history answers in.
    void start(const QList<StandInWallets::Row> &rows)
    {
        tester.reset();
        model.reset();
        selection = std::make_unique<Selection>();
        wallets = std::make_unique<StandInWallets>();
        lib = std::make_unique<RecordingLib>();
        model = std::make_unique<KtTransactions>(lib.get(), settings.get(), nullptr, wallets.get(), nullptr, nullptr, nullptr, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        refreshes = {};
        model->setRefreshHandler(refreshes.handler());
        QVERIFY(txtest::makeCurrent(*lib, 1));
        for (const StandInWallets::Row &r : rows) {
            wallets->add(r);
            selection->add({r.type, r.address, r.forms});
        }
        model->selectWallets(&selection->proxy);
        QTRY_VERIFY(!model->refreshingTransactions());
        refreshes.calls.clear();
    }

    void answer(KtInfo::WalletTypeE type, const QStringList &addresses, const std::vector<transactionDataS> &entries,
                KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR)
    {
        emit lib->transactionsFilled(err, typed(type), addresses, QList<transactionDataS>(entries.begin(), entries.end()), "fixture");
    }

    QVariant value(int row, int role) const { return model->data(model->index(row, 0), role); }

    QStringList shown() const
    {
        QStringList list;
        for (const transactionRowS &r : model->rowList())
            list.append(QStringLiteral("%1 %2 %3 %4").arg(r.hash).arg(int(r.transactionDirection)).arg(int(r.transactionType)).arg(r.ownerAddress));
        return list;
    }

private slots:
    void initTestCase()
    {
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        source.setId(1, QByteArray::fromHex("01010101"));
        settings = std::make_unique<KtSettings>(&source);
        source.select(1);
    }

    void cleanup()
    {
        recorder().releaseHeld();
        tester.reset();
        model.reset();
        lib.reset();
        selection.reset();
        wallets.reset();
    }

    void eosCutOffMarker()
    {
        start({{kEos, "me", {}}});
        QSignalSpy cutoff(model.get(), &KtTransactions::transactionsCutoff);
        answer(kEos, {"me"},
               {record("e1", {io("you", 0, "transfer")}, {io("me", 40)}, 0, 1), record("e2", {io("me", 0, "transfer")}, {io("you", 3)}, 0, 1),
                record("cut", {}, {})});
        QCOMPARE(cutoff.size(), 1);
        QCOMPARE(cutoff.first().first().value<KtInfo::WalletTypeE>(), kEos);
        QCOMPARE(shown(), QStringList({"E1 2 0 me", "E2 1 0 me"}));
    }

    // A speed-up chain (AA replaced by BB) whose member the history lists in a block, whichever
    // it is: the chain is done, and its row is the mined transaction's.
    void finishedSpeedUpChain_data()
    {
        QTest::addColumn<QString>("shownHash");
        QTest::addColumn<QString>("mined");
        QTest::newRow("shown as the first, the replacement mined") << QStringLiteral("AA") << QStringLiteral("BB");
        // The send of the speed-up rewrote the row to the newest id.
        QTest::newRow("shown as the newest, the replacement mined") << QStringLiteral("BB") << QStringLiteral("BB");
        // The replacement never reached the miners; the original was mined.
        QTest::newRow("shown as the newest, the original mined") << QStringLiteral("BB") << QStringLiteral("AA");
        QTest::newRow("shown as the first, the original mined") << QStringLiteral("AA") << QStringLiteral("AA");
    }

    void finishedSpeedUpChain()
    {
        QFETCH(QString, shownHash);
        QFETCH(QString, mined);
        const QString other = mined == QLatin1String("AA") ? QStringLiteral("BB") : QStringLiteral("AA");
        QVERIFY(settings->writeSetting("curDevice.txReplacements.AA", "BB"));
        QVERIFY(settings->writeSetting("curDevice.transactions.AA", "stored"));
        QVERIFY(settings->writeSetting("curDevice.transactions.BB", "stored"));
        start({{KtInfo::WT_bitCoin, "A", {}}});
        QCOMPARE(model->storedReplacementChains(), QList<QStringList>({{"AA", "BB"}}));
        const QString full = fullTypeString(typed(KtInfo::WT_bitCoin));
        StoredTransaction stored;
        stored.fullType = full;
        stored.from = "A";
        stored.to = "X";
        stored.status = KtInfo::TS_Pending;
        stored.description = "rent";
        model->setPendingTransactionForTest("AA", stored);
        model->setPendingTransactionForTest("BB", stored);

        // The chain's row as the history had it before the speed-up, or as the speed-up's send left it.
        transactionRowS first = row(KtInfo::WT_bitCoin, shownHash, KtInfo::TD_Sent, "A", "X");
        first.allHashes = {"AA", "BB"};
        first.amount = KtAmount(std::uint64_t(1000));
        first.fee = 200;
        first.status = KtInfo::TS_Pending;
        first.ownerAddress = "A";
        model->appendRowsForTest({first});
        QVERIFY(value(0, KtTransactions::IsSpeedupRole).toBool());

        // One member is finished: the chain is done, and the row shows that transaction; the
        // other is listed as the service still knows it (waiting, or not at all).
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        transactionDataS inBlock = record(qPrintable(mined.toLower()), {io("A", 2000)}, {io("X", mined == QLatin1String("BB") ? 900 : 1000)}, 6, 1);
        inBlock.feeUnits = mined == QLatin1String("BB") ? 300 : 200;
        answer(KtInfo::WT_bitCoin, {"A"}, {inBlock, record(qPrintable(other.toLower()), {io("A", 2000)}, {io("X", 950)})});
        QVERIFY(!settings->readSetting("curDevice.txReplacements.AA").isValid());
        QVERIFY(!settings->readSetting("curDevice.transactions." + other).isValid());
        QVERIFY(settings->readSetting("curDevice.transactions." + mined).isValid());
        QVERIFY(model->storedReplacementChains().isEmpty());
        QCOMPARE(model->pendingTransactionCount(), 1); // the mined one's record stays
        bool found = false;
        model->pendingTransaction(mined, &found);
        QVERIFY(found);
        const QList<transactionRowS> rows = model->rowList();
        QCOMPARE(rows.size(), 1); // the other id's entry is not shown
        QCOMPARE(rows.at(0).hash, mined);
        QCOMPARE(rows.at(0).amount, KtAmount(std::uint64_t(mined == QLatin1String("BB") ? 900 : 1000)));
        QCOMPARE(rows.at(0).fee, quint64(mined == QLatin1String("BB") ? 300 : 200));
        QVERIFY(!rows.at(0).canSpeedup);
        QVERIFY(!value(0, KtTransactions::IsSpeedupRole).toBool());
        QCOMPARE(rows.at(0).status, KtInfo::TS_Finished);
        QCOMPARE(rows.at(0).description, QStringLiteral("rent"));
        QCOMPARE(rows.at(0).allHashes, QStringList({mined}));
        bool hashAnnounced = false, chainAnnounced = false;
        for (int i = 0; i < changed.size(); ++i) {
            hashAnnounced = hashAnnounced || rolesOf(changed, i).contains(KtTransactions::HashRole);
            chainAnnounced = chainAnnounced || rolesOf(changed, i).contains(KtTransactions::AllHashesRole);
        }
        QCOMPARE(hashAnnounced, shownHash != mined);
        QVERIFY(chainAnnounced);
    }

    void storedTransactionsUntilTheHistoryHasThem()
    {
        start({{KtInfo::WT_bitCoin, "A", {}}, {KtInfo::WT_bitCoin, "B", {}}});
        const StoredTransaction sent = bitcoinSend();
        StoredTransaction incoming = sent;
        incoming.from = "Y";
        incoming.to = "B";
        StoredTransaction foreign = sent;
        foreign.from = "Q";
        model->setPendingTransactionForTest("S1", sent);
        model->setPendingTransactionForTest("S2", incoming);
        model->setPendingTransactionForTest("S3", foreign); // of no selected wallet
        answer(KtInfo::WT_bitCoin, {"A", "B"}, {}, KtInfo::ErrorCodeE(0x6F00)); // even a failed answer shows them
        QCOMPARE(shown(), QStringList({"S1 1 0 A", "S2 2 0 B"}));
        QCOMPARE(value(0, KtTransactions::CanSpeedupRole).toBool(), true);
        const QList<statusCheckEntryS> checks = model->pendingStatusChecks();
        QVERIFY(!checks.isEmpty());
        QCOMPARE(checks.last().ids, QStringList({"S1", "S2"})); // every pending stored one, sent or received
        QCOMPARE(model->sourceInfo().value("0").toString(), QStringLiteral("fixture"));
        QCOMPARE(refreshes.balancesOf(0), QStringList({"A", "B"})); // the wallets of the new rows
        refreshes.calls.clear();

        // The history brings s1: one row, now from the history.
        answer(KtInfo::WT_bitCoin, {"A", "B"}, {record("s1", {io("A", 9)}, {io("X", 5)}, 6, 1)});
        QCOMPARE(shown(), QStringList({"S1 1 0 A", "S2 2 0 B"}));
        QCOMPARE(model->rowList().at(0).status, KtInfo::TS_Finished);
        QCOMPARE(refreshes.balancesOf(0), QStringList({"A"})); // its status changed
    }

    void transferBetweenOwnWallets()
    {
        start({{KtInfo::WT_bitCoin, "A", {}}, {KtInfo::WT_bitCoin, "B", {}}});
        answer(KtInfo::WT_bitCoin, {"A", "B"}, {record("t1", {io("A", 9)}, {io("B", 5)})});
        QCOMPARE(shown(), QStringList({"T1 1 0 A", "T1 2 0 B"}));
        const QList<transactionRowS> rows = model->rowList();
        QCOMPARE(rows.at(1).time, rows.at(0).time.addSecs(1));
        QVERIFY(rows.at(0).canSpeedup);
        QVERIFY(!rows.at(1).canSpeedup);
        // Both new rows' wallets are refreshed, each once.
        QCOMPARE(refreshes.balancesOf(0), QStringList({"A", "B"}));
        // The same answer again adds nothing.
        answer(KtInfo::WT_bitCoin, {"A", "B"}, {record("t1", {io("A", 9)}, {io("B", 5)})});
        QCOMPARE(model->rowCount(), 2);
    }

    // A user-added network's wallets have their balances asked of its node at every history answer
    // (the list update's timer brings one each period), whatever the explorer answered; Ethereum's
    // only when the history tells of a change. A wallet is asked once per answer.
    void userNetworkBalancesAtEveryHistoryAnswer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("seenBefore"); // the record was in the answer before
        QTest::addColumn<QStringList>("asked");
        const int network = 0x1021000;
        const int ether = int(KtInfo::WT_ethereum);
        const int failed = 0x6F00;
        const int ok = int(KtInfo::EC_NO_ERROR);
        const int limited = int(KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        QTest::newRow("network, no history") << network << ok << false << false << QStringList{"0xab"};
        QTest::newRow("network, the explorer failed") << network << failed << false << false << QStringList{"0xab"};
        QTest::newRow("network, the explorer's rate limit") << network << limited << false << false << QStringList{"0xab"};
        QTest::newRow("network, a known row") << network << ok << true << true << QStringList{"0xab"};
        QTest::newRow("network, a new row") << network << ok << true << false << QStringList{"0xab"};
        QTest::newRow("Ethereum, no history") << ether << ok << false << false << QStringList{};
        QTest::newRow("Ethereum, the explorer failed") << ether << failed << false << false << QStringList{};
        QTest::newRow("Ethereum, a known row") << ether << ok << true << true << QStringList{};
        QTest::newRow("Ethereum, a new row") << ether << ok << true << false << QStringList{"0xab"};
    }

    void userNetworkBalancesAtEveryHistoryAnswer()
    {
        QFETCH(int, type);
        QFETCH(int, err);
        QFETCH(bool, withRecord);
        QFETCH(bool, seenBefore);
        QFETCH(QStringList, asked);
        const auto walletType = KtInfo::WalletTypeE(type);
        start({{walletType, "0xAB", {}}});
        std::vector<transactionDataS> entries;
        if (withRecord)
            entries.push_back(record("0x11", {io("0xcd", 9)}, {io("0xab", 5)}, 6, 1));
        if (seenBefore) {
            answer(walletType, {"0xAB"}, entries);
            QCOMPARE(model->rowCount(), 1);
            refreshes.calls.clear();
        }
        answer(walletType, {"0xAB"}, entries, KtInfo::ErrorCodeE(err));
        QCOMPARE(refreshes.balancesOf(quint32(type)), asked);
    }

    void eosResourceRows_data()
    {
        QTest::addColumn<qint64>("ramBytes");
        QTest::addColumn<qint64>("cpu");
        QTest::addColumn<QStringList>("expected"); // "type amount" per row
        QTest::newRow("buy bytes, stake net, unstake cpu") << qint64(4096) << qint64(-5000) << QStringList({"2 4096", "4 10000", "7 5000"});
        QTest::newRow("the smallest stored value") << qint64(INT64_MIN) << qint64(0) << QStringList({"3 9223372036854775808", "4 10000"});
    }

    void eosResourceRows()
    {
        QFETCH(qint64, ramBytes);
        QFETCH(qint64, cpu);
        QFETCH(QStringList, expected);
        start({{kEos, "me", {}}});
        StoredTransaction stake;
        stake.fullType = fullTypeString(typed(kEos));
        stake.from = "me";
        stake.to = "me";
        stake.transactionType = KtInfo::TT_NetStake;
        stake.status = KtInfo::TS_Pending;
        stake.ramBytesValue = ramBytes;
        stake.netStake = 10000;
        stake.cpuStake = cpu;
        stake.amount = KtAmount(std::uint64_t(0));
        model->setPendingTransactionForTest("n1", stake);
        answer(kEos, {"me"}, {});
        QStringList got;
        for (const transactionRowS &r : model->rowList()) {
            QCOMPARE(r.transactionDirection, KtInfo::TD_Network);
            got.append(QStringLiteral("%1 %2").arg(int(r.transactionType)).arg(QString::fromStdString(r.amount.value.str())));
        }
        QCOMPARE(got, expected);
    }

    void eosCpuBesideNetFromTheHistory()
    {
        transactionRowS net = row(kEos, "N", KtInfo::TD_Sent, "me", "eosio");
        net.transactionType = KtInfo::TT_NetUnstake;
        net.amount = KtAmount(std::uint64_t(0));
        const QList<transactionRowS> rows = expandRow(net, nullptr, 70, {});
        QCOMPARE(rows.size(), 1); // the zero net row gives way
        QCOMPARE(rows.first().transactionType, KtInfo::TT_CpuUnstake);
        QCOMPARE(rows.first().amount, KtAmount(std::uint64_t(70)));
    }

    void xrpReceivedCopyBelongsToTheReceiver()
    {
        transactionRowS pay = row(kXrp, "P", KtInfo::TD_Sent, "rA", "rB");
        pay.ownAddresses = {"rB"};
        const QList<transactionRowS> rows = expandRow(pay, nullptr, 0, [](const QString &to) { return to + "-pkh"; });
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last().ownerAddress, QStringLiteral("rB-pkh"));
    }

    void changesReportedPerRole()
    {
        start({{KtInfo::WT_bitCoin, "A", {}}});
        answer(KtInfo::WT_bitCoin, {"A"}, {record("c1", {io("X", 9)}, {io("A", 5)}, 1, 1)});
        QCOMPARE(model->rowCount(), 1);
        refreshes.calls.clear();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        answer(KtInfo::WT_bitCoin, {"A"}, {record("c1", {io("X", 9)}, {io("A", 5)}, 2, 1)});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rolesOf(changed, 0), QList<int>({KtTransactions::ConfirmationsRole}));
        QVERIFY(refreshes.balancesOf(0).isEmpty());

        // The fourth confirmation finishes it: the status changes and the wallet's balance is asked.
        changed.clear();
        answer(KtInfo::WT_bitCoin, {"A"}, {record("c1", {io("X", 9)}, {io("A", 5)}, 4, 1)});
        QList<int> roles;
        for (int i = 0; i < changed.size(); ++i)
            roles.append(rolesOf(changed, i));
        std::sort(roles.begin(), roles.end());
        QCOMPARE(roles, QList<int>({KtTransactions::ConfirmationsRole, KtTransactions::StatusRole}));
        QCOMPARE(refreshes.balancesOf(0), QStringList({"A"}));
    }

    // A staking row that leaves pending frees the wallet's staking actions; a mark that already
    // has the value is not announced again.
    void delegationBusyClearedWhenTheRowIsDone()
    {
        start({{KtInfo::WT_cardano, "addr1own", {}, {{"delegationBusy", true}}}});
        const transactionDataS pending = record("d1", {io("addr1own", 5000000)}, {io("delegatedTo", 0, "", "pool1"), io("addr1own", 4800000)}, 0, 2);
        answer(KtInfo::WT_cardano, {"addr1own"}, {pending});
        QCOMPARE(model->rowList().first().status, KtInfo::TS_Pending);
        QSignalSpy marks(wallets.get(), &QAbstractItemModel::dataChanged);
        transactionDataS done = pending;
        done.status = 1;
        answer(KtInfo::WT_cardano, {"addr1own"}, {done});
        QCOMPARE(wallets->list.first().extra.value("delegationBusy"), QVariant(false));
        QCOMPARE(marks.size(), 1);
        model->setDelegationBusy(model->rowList().first(), false);
        QCOMPARE(marks.size(), 1);
        model->setDelegationBusy(model->rowList().first(), true);
        QCOMPARE(marks.size(), 2);
        // A withdrawal alone is no staking transaction.
        transactionRowS withdrawal = model->rowList().first();
        withdrawal.delegation = KtInfo::DT_Withdraw;
        model->setDelegationBusy(withdrawal, false);
        QCOMPARE(wallets->list.first().extra.value("delegationBusy"), QVariant(true));
    }

    void fiatChangeReportsTheFiatRoles()
    {
        start({{KtInfo::WT_bitCoin, "A", {}}});
        answer(KtInfo::WT_bitCoin, {"A"}, {record("f1", {io("X", 9)}, {io("A", 5)}), record("f2", {io("X", 9)}, {io("A", 6)})});
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(QMetaObject::invokeMethod(model.get(), "onFiatChanged", Q_ARG(KtInfo::FiatTypeE, KtInfo::FT_USDollar)));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(rolesOf(changed, 0), QList<int>({266, 264, 268}));
    }

    void cacheServesANewSelection()
    {
        QDateTime clock = QDateTime::currentDateTime();
        start({{KtInfo::WT_bitCoin, "A", {}}});
        model->setClock([&clock] { return clock; });
        answer(KtInfo::WT_bitCoin, {"A"}, {record("h1", {io("X", 9)}, {io("A", 5)})});
        QCOMPARE(model->historyCacheEntries().size(), 1);
        QCOMPARE(model->historyCacheEntries().first().address, QStringLiteral("A"));

        // The same wallets selected again: the rows come back before any answer.
        recorder().holdNextHistory = true;
        model->selectWallets(&selection->proxy, true);
        QCOMPARE(shown(), QStringList({"H1 2 0 A"}));
        recorder().held.acquire();
        recorder().release.release();
        QTRY_VERIFY(!model->refreshingTransactions());

        // An hour later the cache is stale: a new selection starts empty, the entry waiting for
        // the answer. One that does not bring the wallet's rows (here one without entries) shows
        // them again.
        clock = clock.addSecs(3601);
        recorder().holdNextHistory = true;
        model->selectWallets(&selection->proxy, true);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->historyCacheSize(), 1);
        recorder().held.acquire();
        recorder().release.release();
        QTRY_VERIFY(!model->refreshingTransactions());
        QCOMPARE(shown(), QStringList({"H1 2 0 A"}));
    }

    // A token's history that tells nothing (its explorer often knows no more), when the page opens
    // with the cache stale, shows the token's rows again, as a network's empty answer does.
    void emptyTokenAnswerKeepsItsRows()
    {
        const auto token = KtInfo::WalletTypeE(0x23000001);
        QDateTime clock = QDateTime::currentDateTime();
        start({{token, "0xab", {}}});
        model->setClock([&clock] { return clock; });
        answer(token, {"0xab"}, {record("0x11", {io("0xcd", 9)}, {io("0xab", 5)}, 6, 1)});
        const QStringList good = shown();
        QCOMPARE(good.size(), 1);

        for (int hour = 0; hour < 2; ++hour) {
            clock = clock.addSecs(3601);
            // The library's own answer to the request: one without entries.
            model->selectWallets(&selection->proxy, true);
            QTRY_VERIFY(!model->refreshingTransactions());
            QCOMPARE(shown(), good);
        }
    }

    // After a good answer, answers that fail (no reply, a body cut short or of no form: 0x6602),
    // that the backend refuses (an error code of its own: 0x6F00) or that come empty, once or many
    // in a row, with the transactions page and the side list opened between them (each selecting
    // the wallets anew: the rows rebuilt from the cache, the library asked again), held while a
    // page opens, an hour or hours later ("stale": the cache no longer serves a page at once):
    // the rows stay, the user's sends among them (one the history holds, one it does not yet);
    // only the next good answer changes them.
    void badAnswersKeepTheRows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("failed") << QStringList{ "failed" };
        QTest::newRow("refused") << QStringList{ "refused" };
        QTest::newRow("empty") << QStringList{ "empty" };
        QTest::newRow("many in a row")
            << QStringList{ "failed", "refused", "empty", "failed", "empty", "refused" };
        QTest::newRow("the pages opened between them")
            << QStringList{ "failed", "page", "empty", "side", "refused", "page", "failed", "side" };
        QTest::newRow("held while the page opened")
            << QStringList{ "held", "failed", "side", "held", "empty" };
        QTest::newRow("an hour later, the pages opened between them")
            << QStringList{ "stale", "page", "failed", "side", "empty", "page", "refused", "side" };
        QTest::newRow("hours of them")
            << QStringList{ "stale", "page", "failed", "stale", "side", "failed", "stale", "page", "empty" };
    }

    void badAnswersKeepTheRows()
    {
        QFETCH(QStringList, steps);
        QDateTime clock = QDateTime::currentDateTime();
        start({ { KtInfo::WT_bitCoin, "A", {} } });
        model->setClock([&clock] { return clock; });
        Selection side;
        side.add({ KtInfo::WT_bitCoin, "A", {} });
        model->setPendingTransactionForTest("S1", bitcoinSend());
        model->setPendingTransactionForTest("S2", bitcoinSend());
        const std::vector<transactionDataS> history{ record("r1", { io("Y", 9) }, { io("A", 5) }, 6, 1),
            record("s1", { io("A", 9) }, { io("X", 5) }) };
        answer(KtInfo::WT_bitCoin, { "A" }, history);
        const auto rows = [this] {
            QStringList list = shown();
            list.sort();
            return list;
        };
        const QStringList good{ "R1 2 0 A", "S1 1 0 A", "S2 1 0 A" };
        QCOMPARE(rows(), good);

        const auto settled
            = [this] { return QTest::qWaitFor([this] { return !model->refreshingTransactions(); }, 20000); };
        for (const QString& step : std::as_const(steps)) {
            if (step == QLatin1String("failed")) {
                answer(KtInfo::WT_bitCoin, { "A" }, {}, KtInfo::ErrorCodeE(0x6602));
            } else if (step == QLatin1String("refused")) {
                answer(KtInfo::WT_bitCoin, { "A" }, {}, KtInfo::ErrorCodeE(0x6F00));
            } else if (step == QLatin1String("empty")) {
                answer(KtInfo::WT_bitCoin, { "A" }, {});
            } else if (step == QLatin1String("page") || step == QLatin1String("side")) {
                // The library's own answer to the request: one without entries.
                model->selectWallets(step == QLatin1String("page") ? &selection->proxy : &side.proxy, true);
                QVERIFY(settled());
            } else if (step == QLatin1String("held")) {
                recorder().holdNextHistory = true;
                model->updateTransactionList();
                QVERIFY(recorder().held.tryAcquire(1, 20000));
                model->selectWallets(&side.proxy, true);
                QCOMPARE(rows(), good);
                recorder().release.release();
                QVERIFY(settled());
            } else if (step == QLatin1String("stale")) {
                clock = clock.addSecs(3601);
                continue;
            }
            QVERIFY2(
                rows() == good, qPrintable(step + QLatin1String(": ") + rows().join(QLatin1String(", "))));
        }

        // The next good answer changes them: s1 confirmed, a new payment received.
        answer(KtInfo::WT_bitCoin, { "A" },
            { history.at(0), record("s1", { io("A", 9) }, { io("X", 5) }, 6, 1),
                record("r2", { io("Y", 9) }, { io("A", 3) }, 6, 1) });
        QCOMPARE(rows(), QStringList({ "R1 2 0 A", "R2 2 0 A", "S1 1 0 A", "S2 1 0 A" }));
        for (const transactionRowS& r : model->rowList())
            QVERIFY2(r.status == (r.hash == QLatin1String("S2") ? KtInfo::TS_Pending : KtInfo::TS_Finished),
                qPrintable(r.hash));
    }

    void lastUseStamped()
    {
        start({{KtInfo::WT_bitCoin, "A", {}}, {KtInfo::WT_bitCoin, "B", {}}});
        transactionDataS older = record("l1", {io("X", 9)}, {io("A", 5)});
        transactionDataS newer = record("l2", {io("X", 9)}, {io("A", 5)});
        older.time = 1600000000;
        newer.time = 1650000000;
        answer(KtInfo::WT_bitCoin, {"A", "B"}, {older, newer});
        QCOMPARE(selection->wallets.item(0)->data(269).toDateTime(), QDateTime::fromSecsSinceEpoch(1650000000));
        QVERIFY(!selection->wallets.item(1)->data(269).isValid()); // nothing of B's
    }

    void speedUpDetailsOfAnotherChain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("expected");
        QTest::newRow("Bitcoin") << int(KtInfo::WT_bitCoin) << int(KtInfo::EC_NO_ERROR) << int(KtInfo::EC_COMMAND_NOT_ALLOWED);
        QTest::newRow("details failed") << int(KtInfo::WT_ethereum) << 0x6F00 << 0x6F00;
    }

    void speedUpDetailsOfAnotherChain()
    {
        QFETCH(int, type);
        QFETCH(int, err);
        QFETCH(int, expected);
        start({});
        QSignalSpy generated(model.get(), &KtTransactions::unsignedTransactionGenerated);
        emit lib->transactionDetailsFilled(KtInfo::ErrorCodeE(err), KtInfo::WalletTypeE(type), "T1", record("t1", {io("A", 1)}, {io("X", 1)}), "src",
                                           "txSpeedup;;A\\2eB;;3;;false");
        emit lib->transactionDetailsFilled(KtInfo::ErrorCodeE(err), KtInfo::WalletTypeE(type), "T1", record("t1", {io("A", 1)}, {io("X", 1)}), "src",
                                           "other;;A;;3;;false");
        QCOMPARE(generated.size(), 1);
        QCOMPARE(generated.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(expected));
        QCOMPARE(generated.first().at(1).value<uchar>(), uchar(3));
        QVERIFY(generated.first().at(3).toByteArray().isEmpty());
        QCOMPARE(generated.first().at(4).toString(), QStringLiteral("A.B"));
    }

    // The details of an EVM transaction to replace fill the Ethereum parameters, and the unsigned
    // replacement is asked for with them. A record that does not tell its chain id (a node's
    // answer read without one: the largest signed value; an id read from a signature without one,
    // sign-extended; none) keeps the chain id the parameters hold.
    void speedUpDetailsFillTheEthereumParameters_data()
    {
        QTest::addColumn<quint64>("recorded");
        QTest::addColumn<qlonglong>("kept");
        QTest::newRow("a chain id") << quint64(137) << qlonglong(137);
        QTest::newRow("unknown") << quint64(0x7FFFFFFFFFFFFFFFull) << qlonglong(1);
        QTest::newRow("from a signature without one") << quint64(0xFFFFFFFFFFFFFFEEull) << qlonglong(1);
        QTest::newRow("none") << quint64(0) << qlonglong(1);
    }

    void speedUpDetailsFillTheEthereumParameters()
    {
        QFETCH(quint64, recorded);
        QFETCH(qlonglong, kept);
        KtTransactionParameters parameters(nullptr);
        parameters.ethereum()->setChainId(1);
        RecordingLib bridge;
        KtTransactions list(&bridge, nullptr, nullptr, nullptr, nullptr, &parameters, nullptr, nullptr);
        QSignalSpy generated(&list, &KtTransactions::unsignedTransactionGenerated);
        transactionDataS details = record("0xabc", {io("0xSource", 0, "0xContract", "deadbeef")}, {io("0xTarget", 5, "UNKNOWN")});
        details.nonce = 41;
        details.chainId = recorded;
        emit bridge.transactionDetailsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_ethereum, "0xabc", details, "src", "txSpeedup;;0xSource;;2;;true");
        TPEthereum *eth = parameters.ethereum();
        QCOMPARE(eth->destination(), QStringLiteral("0xtarget"));
        QCOMPARE(eth->nonce(), KtAmount(std::uint64_t(41)));
        QCOMPARE(eth->chainId(), kept);
        QCOMPARE(eth->callFunction(), KtInfo::ETHC_Unknown);
        QCOMPARE(*eth->customData(), QByteArray::fromHex("deadbeef"));
        // The generation's answer (the library refuses here) reaches the dialog for the source,
        // as the dialog named it (it compares the address exactly).
        QVERIFY(generated.wait(10000));
        QCOMPARE(generated.first().at(1).value<uchar>(), uchar(2));
        QCOMPARE(generated.first().at(4).toString(), QStringLiteral("0xSource"));
        bridge.shutdown();
    }

    // The merge through the index gives what a scan of the rows for every new row gives: the same
    // rows in the same order, the same queued rows and the same roles reported changed, over
    // random answers into a list that loses rows and has hashes rewritten between the answers.
    void indexAgreesWithAScan()
    {
        QRandomGenerator random(5401);
        auto randomRow = [&random] {
            const QList<KtInfo::WalletTypeE> types{KtInfo::WT_bitCoin, KtInfo::WT_ethereum};
            transactionRowS r = row(types.at(random.bounded(2)), QString::number(random.bounded(40)), KtInfo::TransactionDirectionE(1 + random.bounded(2)),
                                    "a", "b");
            r.transactionType = random.bounded(4) == 0 ? KtInfo::TT_Exchange : KtInfo::TT_Transfer;
            r.confirmations = random.bounded(3);
            r.status = KtInfo::TransactionStatusE(random.bounded(2));
            r.fee = random.bounded(3);
            r.tag = random.bounded(5) == 0 ? "tag" : "";
            r.ownerAddress = "a";
            return r;
        };
        auto sameKey = [](const transactionRowS &x, const transactionRowS &y) {
            return x.walletType == y.walletType && x.transactionDirection == y.transactionDirection
                && (int(x.transactionType) & 0x7F) == (int(y.transactionType) & 0x7F) && x.hash == y.hash;
        };
        auto describe = [](const QList<transactionRowS> &rows) {
            QStringList out;
            for (const transactionRowS &r : rows)
                out.append(QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                               .arg(r.walletType)
                               .arg(r.transactionDirection)
                               .arg(r.transactionType)
                               .arg(r.hash)
                               .arg(r.confirmations)
                               .arg(r.status)
                               .arg(r.fee)
                               .arg(r.tag));
            return out;
        };
        QList<transactionRowS> indexed, scanned;
        for (int round = 0; round < 60; ++round) {
            QList<transactionRowS> answerRows;
            for (int i = random.bounded(30); i > 0; --i)
                answerRows.append(randomRow());

            mergeWorkS work;
            const RowMergeIndex index(indexed);
            for (const transactionRowS &r : answerRows)
                mergeRow(indexed, index, r, work, {});

            QList<transactionRowS> queued;
            QMap<int, QList<int>> roles;
            for (const transactionRowS &r : answerRows) {
                if (std::any_of(queued.begin(), queued.end(), [&](const transactionRowS &q) { return sameKey(q, r); }))
                    continue;
                bool matched = false;
                for (int i = 0; i < scanned.size(); ++i) {
                    transactionRowS &s = scanned[i];
                    if (!sameKey(s, r))
                        continue;
                    matched = true;
                    auto note = [&](int role) {
                        if (roles[role].isEmpty() || roles[role].last() != i)
                            roles[role].append(i);
                    };
                    if (s.confirmations != r.confirmations) {
                        s.confirmations = r.confirmations;
                        note(KtTransactions::ConfirmationsRole);
                    }
                    if (s.status != r.status) {
                        s.status = r.status;
                        note(KtTransactions::StatusRole);
                    }
                    if (s.transactionType != r.transactionType) {
                        s.transactionType = r.transactionType;
                        note(KtTransactions::TransactionTypeRole);
                    }
                    if (s.tag != r.tag) {
                        s.tag = r.tag;
                        note(KtTransactions::TagRole);
                    }
                    if (s.fee != r.fee) {
                        s.fee = r.fee;
                        note(KtTransactions::FeeRole);
                        note(KtTransactions::TotalFeeRole);
                        note(KtTransactions::TotalFeeFiatRole);
                    }
                }
                if (!matched)
                    queued.append(r);
            }
            QCOMPARE(describe(work.queued), describe(queued));
            QCOMPARE(describe(indexed), describe(scanned));
            QCOMPARE(work.changedRoles, roles);
            indexed.append(work.queued);
            scanned.append(queued);

            // Between answers: a wallet's rows leave, a chain is rewritten to its newest id.
            for (int i = indexed.size() - 1; i >= 0; --i) {
                if (random.bounded(8) == 0) {
                    indexed.removeAt(i);
                    scanned.removeAt(i);
                }
            }
            if (!indexed.isEmpty()) {
                transactionRowS newest = indexed.at(random.bounded(int(indexed.size())));
                const QString old = newest.hash;
                newest.hash = QString::number(random.bounded(40));
                newest.allHashes = {newest.hash};
                updateChainRows(indexed, {old}, newest, nullptr);
                updateChainRows(scanned, {old}, newest, nullptr);
            }
        }
    }
};

QTEST_GUILESS_MAIN(KtTransactionsHistoryTest)
#include "KtTransactionsHistory_test.moc"
