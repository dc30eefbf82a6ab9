// The program's own transactions after the broadcast: the answer of a send kept, shown and queued
// for a status check 20 s later; speed-ups linked in chains written to the settings; failed and
// test-only sends keeping nothing; status answers moving rows and records (a transaction the
// chain does not know pending for 30 minutes, then rejected; finished rows waiting for their
// confirmations on the chains that count them, no longer offering the speed-up); the ids still
// pending asked again on every round, a speed-up chain as a whole, settled on whichever member the
// network mined; a waiting send whose nonce another transaction took marked replaced; and the
// three settings. The clocks are the model's injectable ones; the library is scripted, the
// settings store real.

#include "SendTesting.h"

#include "types/FullTypeText.h"

#include <QSignalSpy>
#include <QtTest>

using namespace sendtest;

namespace {

using Status = KtInfo::TransactionStatusE;

StoredTransaction pendingRecord(const QString &fullType, const QDateTime &time)
{
    StoredTransaction r;
    r.fullType = fullType;
    r.time = time;
    r.from = QStringLiteral("1Own");
    r.to = QStringLiteral("1Other");
    r.amount = KtAmount(std::uint64_t(5000));
    r.fee = 300;
    r.feePrice = 1;
    r.status = KtInfo::TS_Pending;
    r.transactionType = KtInfo::TT_Transfer;
    return r;
}

void sent(Program &p, const QByteArray &bytes, KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR, bool testOnly = false, const QString &replacing = QString())
{
    emit p.lib.transactionSent(err, KtInfo::WT_bitCoin, bytes, 0, testOnly, replacing, QStringLiteral("KtTransactions"));
}

} // namespace

class KtTransactionsStatusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    QDateTime start = QDateTime(QDate(2026, 5, 4), QTime(10, 0, 0));

private slots:
    // Every case starts with a settings file of its own.
    void init() { config = std::make_unique<settingstest::ConfigFolder>(); }

    void sentTransactionKeptShownAndChecked()
    {
        Program p({0});
        QVERIFY(p.filled);
        QDateTime now = start;
        qint64 ms = 1000000;
        p.model->setClock([&now] { return now; });
        p.model->setMonotonicClock([&ms] { return ms; });
        StoredTransaction r = pendingRecord(QStringLiteral("BitCoin1"), start);
        r.description = QStringLiteral("keep");
        p.model->setPendingTransactionForTest(QStringLiteral("AB01"), r);
        QSignalSpy answered(p.model.get(), &KtTransactions::transactionSent);
        // Another caller's send is not this model's.
        emit p.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QByteArray("ab01"), 0, false, QString(), QStringLiteral("walletconnect"));
        QCOMPARE(answered.count(), 0);
        sent(p, "ab01");
        QCOMPARE(answered.count(), 1);
        QVERIFY(p.stored(QStringLiteral("AB01")).toString().startsWith(QStringLiteral("BitCoin1;;keep~~;;2026-05-04 10:00:00;;1Own;;1Other;;5000;;300;;1;;;;0_1")));
        QCOMPARE(p.model->rowCount(), 1);
        const QModelIndex row = p.model->index(0, 0);
        QCOMPARE(row.data(KtTransactions::HashRole).toString(), QStringLiteral("AB01"));
        QCOMPARE(row.data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Pending));
        QCOMPARE(row.data(KtTransactions::TransactionDirectionRole).toUInt(), uint(KtInfo::TD_Sent));
        QCOMPARE(p.model->pendingStatusChecks().size(), 1);
        QCOMPARE(p.model->pendingStatusChecks().at(0).dueMs, ms + 20000);

        // Due after 20 s: one request with the id.
        ms += 19999;
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QVERIFY(txtest::recorder().statusCalls().isEmpty());
        ms += 1;
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_COMPARE(txtest::recorder().statusCalls(), QStringList{QStringLiteral("0:AB01")});
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin), QStringList{QStringLiteral("AB01")});
    }

    // A status answer for a row: the row's new status and whether the id is still tracked.
    void statusAnswers_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<quint64>("confirmations");
        QTest::addColumn<QString>("answerKey");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<int>("recordStatus"); // -1: the record is not written
        const auto bitcoin = quint32(KtInfo::WT_bitCoin);
        QTest::newRow("unknown 10 minutes after: pending") << bitcoin << 10 << quint64(0) << "AB01" << int(KtInfo::TS_NonExistant) << int(KtInfo::TS_Pending)
                                                            << true << -1;
        QTest::newRow("unknown 31 minutes after: rejected") << bitcoin << 31 << quint64(0) << "AB01" << int(KtInfo::TS_NonExistant)
                                                             << int(KtInfo::TS_Rejected) << false << int(KtInfo::TS_Rejected);
        QTest::newRow("finished with enough confirmations") << bitcoin << 1 << quint64(6) << "AB01" << int(KtInfo::TS_Finished) << int(KtInfo::TS_Finished)
                                                             << false << int(KtInfo::TS_Finished);
        QTest::newRow("finished, still counting confirmations") << bitcoin << 1 << quint64(2) << "AB01" << int(KtInfo::TS_Finished)
                                                                 << int(KtInfo::TS_Pending) << false << int(KtInfo::TS_Finished);
        QTest::newRow("finished XRP at once") << quint32(KtInfo::WT_ripple) << 1 << quint64(0) << "AB01" << int(KtInfo::TS_Finished)
                                               << int(KtInfo::TS_Finished) << false << int(KtInfo::TS_Finished);
        QTest::newRow("a lower-case key is the same transaction") << bitcoin << 1 << quint64(0) << "ab01" << int(KtInfo::TS_Pending)
                                                                   << int(KtInfo::TS_Pending) << true << -1;
        QTest::newRow("still pending") << bitcoin << 40 << quint64(0) << "AB01" << int(KtInfo::TS_Pending) << int(KtInfo::TS_Pending) << true << -1;
    }

    void statusAnswers()
    {
        QFETCH(quint32, type);
        QFETCH(int, minutesLater);
        QFETCH(quint64, confirmations);
        QFETCH(QString, answerKey);
        QFETCH(int, answer);
        QFETCH(int, status);
        QFETCH(bool, tracked);
        QFETCH(int, recordStatus);
        Program p({0, int(KtInfo::WT_ripple)});
        QVERIFY(p.filled);
        QDateTime now = start;
        qint64 ms = 0;
        p.model->setClock([&now] { return now; });
        p.model->setMonotonicClock([&ms] { return ms; });
        const auto walletType = KtInfo::WalletTypeE(type);
        const QString fullType = fullTypeString(KtInfo::walletTypeWithAddressS(walletType));
        // The row as the history shows it, confirmed as often as the case says.
        transactionRowS row = txtest::row(walletType, QStringLiteral("AB01"), KtInfo::TD_Sent, QStringLiteral("1Own"), QStringLiteral("1Other"));
        row.time = start;
        row.status = KtInfo::TS_Pending;
        row.confirmations = confirmations;
        row.canSpeedup = true;
        p.model->setPendingTransactionForTest(QStringLiteral("AB01"), pendingRecord(fullType, start));
        p.model->appendRowsForTest({row});
        p.model->queueStatusCheck(walletType, {QStringLiteral("AB01")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        now = start.addSecs(60 * minutesLater);
        QSignalSpy changed(p.model.get(), &QAbstractItemModel::dataChanged);
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, walletType, QHash<QString, Status>{{answerKey, Status(answer)}});
        const QModelIndex index = p.model->index(0, 0);
        QCOMPARE(index.data(KtTransactions::StatusRole).toInt(), status);
        QCOMPARE(p.model->trackedStatusIds().value(walletType).contains(QStringLiteral("AB01")), tracked);
        // A row in a block or rejected can no longer be sped up, even while it counts confirmations.
        const bool replaceable = answer != int(KtInfo::TS_Finished) && status != int(KtInfo::TS_Rejected);
        QCOMPARE(changed.isEmpty(), status == int(KtInfo::TS_Pending) && replaceable);
        QCOMPARE(index.data(KtTransactions::CanSpeedupRole).toBool(), replaceable);
        const QVariant stored = p.stored(QStringLiteral("AB01"));
        if (recordStatus < 0) {
            QVERIFY(stored.isNull());
        } else {
            QVERIFY(!stored.isNull());
            // The type, the status, and for a send the network never had the replaced flag and
            // its course ("n": not sent).
            const QStringList parts = stored.toString().section(QStringLiteral(";;"), 9, 9).split(u'_');
            QVERIFY2(parts.value(1) == QString::number(recordStatus), qPrintable(stored.toString()));
            QCOMPARE(parts.value(3), QString(answer == int(KtInfo::TS_NonExistant) ? QStringLiteral("n") : QString()));
        }
    }

    // The ids still pending are asked again on every round of the checks, without an entry of
    // their own, once the last question of their type has its answer; finished, they are not.
    void pendingIdsAskedOnEveryRound()
    {
        Program p({0});
        QDateTime now = start;
        qint64 ms = 0;
        p.model->setClock([&now] { return now; });
        p.model->setMonotonicClock([&ms] { return ms; });
        transactionRowS row = txtest::row(KtInfo::WT_bitCoin, QStringLiteral("AB01"), KtInfo::TD_Sent, QStringLiteral("1Own"), QStringLiteral("1Other"));
        row.time = start;
        row.status = KtInfo::TS_Pending;
        p.model->appendRowsForTest({row});
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("AB01")}, 0);
        const auto round = [&p] { QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout")); };
        // The entry's question, then a round before its answer came: no second question.
        round();
        round();
        QTRY_VERIFY(!p.model->refreshingTransactions());
        QCOMPARE(txtest::recorder().statusCalls(), QStringList{QStringLiteral("0:AB01")});
        // Answered (the chain does not know it yet: pending), the next round asks again.
        QVERIFY(p.model->pendingStatusChecks().isEmpty());
        round();
        QTRY_COMPARE(txtest::recorder().statusCalls().size(), 2);
        QCOMPARE(txtest::recorder().statusCalls().last(), QStringLiteral("0:AB01"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        // In a block: tracked no more, not asked again.
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QHash<QString, Status>{{QStringLiteral("AB01"), KtInfo::TS_Finished}});
        QVERIFY(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin).isEmpty());
        round();
        QTest::qWait(100);
        QCOMPARE(txtest::recorder().statusCalls().size(), 2);
    }

    // An id no row shows: tracked while its record is pending, no longer once the record is
    // finished or rejected.
    void idWithoutARowEndsWithItsRecord_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("pending") << int(KtInfo::TS_Pending) << 1 << true;
        QTest::newRow("unknown for 10 minutes") << int(KtInfo::TS_NonExistant) << 10 << true;
        QTest::newRow("unknown for 31 minutes") << int(KtInfo::TS_NonExistant) << 31 << false;
        QTest::newRow("finished") << int(KtInfo::TS_Finished) << 1 << false;
    }

    void idWithoutARowEndsWithItsRecord()
    {
        QFETCH(int, answer);
        QFETCH(int, minutesLater);
        QFETCH(bool, tracked);
        Program p({0});
        QDateTime now = start;
        p.model->setClock([&now] { return now; });
        p.model->setPendingTransactionForTest(QStringLiteral("CC03"), pendingRecord(QStringLiteral("BitCoin1"), start));
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("CC03")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        now = start.addSecs(60 * minutesLater);
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, QHash<QString, Status>{{QStringLiteral("CC03"), Status(answer)}});
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin).contains(QStringLiteral("CC03")), tracked);
    }

    void failedAnswerKeepsTheIdsTracked()
    {
        Program p({0});
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("AB01")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        emit p.lib.transactionStatusFilled(KtInfo::EC_WRONG_DATA, KtInfo::WT_bitCoin, QHash<QString, Status>{{QStringLiteral("AB01"), KtInfo::TS_Finished}});
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin), QStringList{QStringLiteral("AB01")});
    }

    // A question the network fails to answer (the server unreachable) ends like an answered one:
    // the ids stay tracked and the next round asks for them again.
    void failedQuestionIsAskedAgainNextRound()
    {
        Program p({0});
        txtest::recorder().statusReply = 0x6385;
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("AB01")}, 0);
        const auto round = [&p] { QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout")); };
        round();
        QTRY_VERIFY(!p.model->refreshingTransactions());
        QCOMPARE(txtest::recorder().statusCalls(), QStringList{QStringLiteral("0:AB01")});
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin), QStringList{QStringLiteral("AB01")});
        round();
        QTRY_COMPARE(txtest::recorder().statusCalls().size(), 2);
        QCOMPARE(txtest::recorder().statusCalls().last(), QStringLiteral("0:AB01"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
    }

    void failedAndTestOnlySendsKeepNothing_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("testOnly");
        QTest::addColumn<int>("idStatus");
        QTest::newRow("the node refused it") << int(KtInfo::EC_WRONG_DATA) << false << 0x9000;
        QTest::newRow("test only") << int(KtInfo::EC_NO_ERROR) << true << 0x9000;
        QTest::newRow("no id from the bytes") << int(KtInfo::EC_NO_ERROR) << false << 0x6A80;
    }

    void failedAndTestOnlySendsKeepNothing()
    {
        QFETCH(int, err);
        QFETCH(bool, testOnly);
        QFETCH(int, idStatus);
        Program p({0});
        p.model->setPendingTransactionForTest(QStringLiteral("AB01"), pendingRecord(QStringLiteral("BitCoin1"), start));
        script().idStatus = uint16_t(idStatus);
        QSignalSpy answered(p.model.get(), &KtTransactions::transactionSent);
        sent(p, "ab01", KtInfo::ErrorCodeE(err), testOnly);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(err));
        QCOMPARE(answered.at(0).at(3).toBool(), testOnly);
        QVERIFY(p.stored(QStringLiteral("AB01")).isNull());
        QCOMPARE(p.model->rowCount(), 0);
        QVERIFY(p.model->pendingStatusChecks().isEmpty());
        // A failed or test-only send forgets the record; a send whose id is unknown cannot name it.
        QCOMPARE(p.model->pendingTransactionCount(), idStatus == 0x9000 ? 0 : 1);
    }

    // A speed-up of a speed-up extends the first chain, written under the first id.
    void chainOfChains()
    {
        Program p({0});
        p.model->setClock([this] { return start; });
        StoredTransaction first = pendingRecord(QStringLiteral("BitCoin1"), start);
        first.description = QStringLiteral("rent");
        first.tag = QStringLiteral("home");
        p.model->setPendingTransactionForTest(QStringLiteral("AA01"), first);
        sent(p, "aa01");
        p.model->setPendingTransactionForTest(QStringLiteral("BB02"), pendingRecord(QStringLiteral("BitCoin1"), start));
        sent(p, "bb02", KtInfo::EC_NO_ERROR, false, QStringLiteral("AA01"));
        QCOMPARE(p.settings->readSetting(QStringLiteral("curDevice.txReplacements.AA01")).toString(), QStringLiteral("BB02"));
        // The replacement took the description and tag; the row is the first one, rewritten.
        QVERIFY(p.stored(QStringLiteral("BB02")).toString().startsWith(QStringLiteral("BitCoin1;;rent~~home;;")));
        QCOMPARE(p.model->rowCount(), 1);
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::HashRole).toString(), QStringLiteral("BB02"));
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::AllHashesRole).toStringList(), QStringList({"AA01", "BB02"}));

        p.model->setPendingTransactionForTest(QStringLiteral("CC03"), pendingRecord(QStringLiteral("BitCoin1"), start));
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("AA01"), QStringLiteral("BB02")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        // Asked for both; from the answer on the chain is tracked through its newest id.
        QCOMPARE(txtest::recorder().statusCalls(), QStringList{QStringLiteral("0:AA01,BB02")});
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin), QStringList{QStringLiteral("BB02")});
        sent(p, "cc03", KtInfo::EC_NO_ERROR, false, QStringLiteral("bb02"));
        // The chain is tracked through its newest id once that one's entry is due, and asked for as
        // a whole (statusSettlesTheChainOnItsMinedMember).
        QVERIFY(p.model->trackedStatusIds().value(KtInfo::WT_bitCoin).isEmpty());
        QCOMPARE(p.settings->readSetting(QStringLiteral("curDevice.txReplacements.AA01")).toString(), QStringLiteral("BB02;;CC03"));
        QCOMPARE(p.model->storedReplacementChains(), QList<QStringList>{QStringList({"AA01", "BB02", "CC03"})});
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::AllHashesRole).toStringList(), QStringList({"AA01", "BB02", "CC03"}));
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::IsSpeedupRole).toBool(), true);
        // Read back on the next device switch.
        QVERIFY(txtest::makeCurrent(p.lib, kDevice));
        QCOMPARE(p.model->storedReplacementChains(), QList<QStringList>{QStringList({"AA01", "BB02", "CC03"})});
    }

    // A chain of three: AA01, its speed-up BB02 and that one's speed-up CC03, each with its own
    // fee; the row shows the newest. The model's clock stands at `now`.
    void threeMemberChain(Program &p)
    {
        for (const auto &[id, fee] : {std::pair{"AA01", 300}, std::pair{"BB02", 400}, std::pair{"CC03", 500}}) {
            StoredTransaction r = pendingRecord(QStringLiteral("BitCoin1"), start);
            r.fee = quint64(fee);
            p.model->setPendingTransactionForTest(QString::fromLatin1(id), r);
        }
        sent(p, "aa01");
        sent(p, "bb02", KtInfo::EC_NO_ERROR, false, QStringLiteral("AA01"));
        sent(p, "cc03", KtInfo::EC_NO_ERROR, false, QStringLiteral("BB02"));
        QCOMPARE(p.model->rowCount(), 1);
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::HashRole).toString(), QStringLiteral("CC03"));
    }

    // Whichever member a status answer names in a block (the others unknown to the network, even
    // long after their time) is the chain's transaction: the row becomes it (its id and fee), it
    // offers no speed-up and never reads rejected; the chain and the others' records go, and the
    // next rounds ask for it alone. Every round asks for the whole chain while it is open.
    void statusSettlesTheChainOnItsMinedMember_data()
    {
        QTest::addColumn<QString>("mined");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<quint64>("fee");
        QTest::newRow("the original") << "AA01" << 1 << quint64(300);
        QTest::newRow("the original, the others unknown for 40 minutes") << "AA01" << 40 << quint64(300);
        QTest::newRow("the first speed-up") << "BB02" << 40 << quint64(400);
        QTest::newRow("the newest") << "CC03" << 1 << quint64(500);
    }

    void statusSettlesTheChainOnItsMinedMember()
    {
        QFETCH(QString, mined);
        QFETCH(int, minutesLater);
        QFETCH(quint64, fee);
        Program p({0});
        QDateTime now = start;
        qint64 ms = 0;
        p.model->setClock([&now] { return now; });
        p.model->setMonotonicClock([&ms] { return ms; });
        threeMemberChain(p);
        p.model->queueStatusCheck(KtInfo::WT_bitCoin, {QStringLiteral("CC03")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());
        QCOMPARE(txtest::recorder().statusCalls().last(), QStringLiteral("0:CC03,AA01,BB02"));

        now = start.addSecs(60 * minutesLater);
        QHash<QString, Status> answer;
        for (const char *id : {"AA01", "BB02", "CC03"})
            answer.insert(QString::fromLatin1(id), QString::fromLatin1(id) == mined ? KtInfo::TS_Finished : KtInfo::TS_NonExistant);
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, answer);
        QCOMPARE(p.model->rowCount(), 1);
        const QModelIndex row = p.model->index(0, 0);
        QCOMPARE(row.data(KtTransactions::HashRole).toString(), mined);
        QCOMPARE(row.data(KtTransactions::FeeRole).value<KtAmount>(), KtAmount(std::uint64_t(fee)));
        QCOMPARE(row.data(KtTransactions::AllHashesRole).toStringList(), QStringList{mined});
        QCOMPARE(row.data(KtTransactions::CanSpeedupRole).toBool(), false);
        // In a block: pending only while it counts its confirmations.
        QCOMPARE(row.data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Pending));
        QVERIFY(p.model->storedReplacementChains().isEmpty());
        QVERIFY(!p.settings->readSetting(QStringLiteral("curDevice.txReplacements.AA01")).isValid());
        for (const char *id : {"AA01", "BB02", "CC03"}) {
            const QString other = QString::fromLatin1(id);
            bool found = false;
            p.model->pendingTransaction(other, &found);
            QCOMPARE(found, other == mined);
            QCOMPARE(p.stored(other).isNull(), other != mined);
        }
        QVERIFY(p.stored(mined).toString().section(QStringLiteral(";;"), 9, 9).endsWith(QStringLiteral("_0")));
        // Tracked no more (it is in a block); a history answer that lists another member does not
        // bring its row back.
        for (const QString &id : p.model->trackedStatusIds().value(KtInfo::WT_bitCoin))
            QCOMPARE(id, mined);
        const QString other = mined == QLatin1String("AA01") ? QStringLiteral("cc03") : QStringLiteral("aa01");
        transactionDataS listed;
        listed.hash = other.toStdString();
        listed.inputs.push_back(transactionIoS{"1Own", uint256_t(9000), "", "", 0, 0, 0});
        listed.outputs.push_back(transactionIoS{"1Other", uint256_t(5000), "", "", 0, 0, 0});
        listed.status = 2;
        p.model->selectWallets(nullptr);
        emit p.lib.transactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), {QStringLiteral("1Own")}, {listed},
                                      QStringLiteral("src"));
        QCOMPARE(p.model->rowsWithHash(other.toUpper()).size(), 0);
    }

    // What the user wrote on a speed-up chain's row (written on the original before its speed-up,
    // on the newest after it, or changed there) stays with the row and its record whichever
    // member the network mined, told by a status answer or by the history.
    void notesStayWithTheChainsRow_data()
    {
        QTest::addColumn<QString>("written"); // "<description on the original>/<on the newest>"
        QTest::addColumn<QString>("mined");
        QTest::addColumn<bool>("history"); // the history lists the mined member, else a status answer
        for (const bool history : { false, true }) {
            const char* road = history ? "history" : "status";
            for (const char* mined : { "AA01", "BB02" }) {
                const QString at
                    = QStringLiteral(" (%1, %2 mined)").arg(QLatin1String(road), QLatin1String(mined));
                QTest::newRow(qPrintable("on the newest" + at)) << "/rent" << mined << history;
                QTest::newRow(qPrintable("on the original" + at)) << "rent/" << mined << history;
                QTest::newRow(qPrintable("on the original, changed on the newest" + at))
                    << "old/rent" << mined << history;
            }
        }
    }

    void notesStayWithTheChainsRow()
    {
        QFETCH(QString, written);
        QFETCH(QString, mined);
        QFETCH(bool, history);
        Program p({ 0 });
        QDateTime now = start;
        p.model->setClock([&now] { return now; });
        auto write = [&p](const QString& text) {
            if (text.isEmpty())
                return;
            const QModelIndex row = p.model->index(0, 0);
            QVERIFY(p.model->setData(row, text, KtTransactions::DescriptionRole));
            QVERIFY(p.model->setData(row, text + QStringLiteral("-tag"), KtTransactions::TagRole));
        };
        p.model->setPendingTransactionForTest(
            QStringLiteral("AA01"), pendingRecord(QStringLiteral("BitCoin1"), start));
        sent(p, "aa01");
        write(written.section(u'/', 0, 0));
        StoredTransaction replacement = pendingRecord(QStringLiteral("BitCoin1"), start);
        replacement.fee = 400;
        p.model->setPendingTransactionForTest(QStringLiteral("BB02"), replacement);
        sent(p, "bb02", KtInfo::EC_NO_ERROR, false, QStringLiteral("AA01"));
        QCOMPARE(p.model->rowCount(), 1);
        QCOMPARE(p.model->index(0, 0).data(KtTransactions::HashRole).toString(), QStringLiteral("BB02"));
        write(written.section(u'/', 1, 1));

        now = start.addSecs(5 * 60);
        if (history) {
            transactionDataS listed;
            listed.hash = mined.toLower().toStdString();
            listed.inputs.push_back(transactionIoS{ "1Own", uint256_t(9000), "", "", 0, 0, 0 });
            listed.outputs.push_back(transactionIoS{ "1Other", uint256_t(5000), "", "", 0, 0, 0 });
            listed.confirmations = 1;
            listed.status = 1;
            p.model->selectWallets(nullptr);
            emit p.lib.transactionsFilled(KtInfo::EC_NO_ERROR,
                KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), { QStringLiteral("1Own") }, { listed },
                QStringLiteral("src"));
        } else {
            QHash<QString, Status> answer;
            for (const char* id : { "AA01", "BB02" })
                answer.insert(QString::fromLatin1(id),
                    QString::fromLatin1(id) == mined ? KtInfo::TS_Finished : KtInfo::TS_NonExistant);
            emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, answer);
        }
        QVERIFY(p.model->storedReplacementChains().isEmpty());
        const QList<int> rows = p.model->rowsWithHash(mined);
        QCOMPARE(rows.size(), 1);
        const QModelIndex row = p.model->index(rows.first(), 0);
        QCOMPARE(row.data(KtTransactions::DescriptionRole).toString(), QStringLiteral("rent"));
        QCOMPARE(row.data(KtTransactions::TagRole).toString(), QStringLiteral("rent-tag"));
        QVERIFY2(p.stored(mined).toString().startsWith(QStringLiteral("BitCoin1;;rent~~rent-tag;;")),
            qPrintable(p.stored(mined).toString()));
        const QString lost = mined == QLatin1String("AA01") ? QStringLiteral("BB02") : QStringLiteral("AA01");
        QVERIFY(p.stored(lost).isNull());
    }

    // While no member is in a block, the chain's row waits as long as any member may still be
    // mined: an answer that failed changes nothing, a member waiting keeps it pending even when
    // the newest is unknown past the half hour, and only a chain the network knows nothing of
    // turns rejected then.
    void openChainInTheFourStatesOfAnAnswer_data()
    {
        QTest::addColumn<QString>("answer"); // "failed", or the statuses of AA01, BB02, CC03
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offered");
        QTest::newRow("failed") << "failed" << int(KtInfo::TS_Pending) << true;
        QTest::newRow("all waiting") << "1 1 1" << int(KtInfo::TS_Pending) << true;
        QTest::newRow("the newest unknown, the original waiting") << "1 3 3" << int(KtInfo::TS_Pending) << true;
        QTest::newRow("a speed-up waiting") << "3 1 3" << int(KtInfo::TS_Pending) << true;
        QTest::newRow("none known") << "3 3 3" << int(KtInfo::TS_Rejected) << false;
    }

    void openChainInTheFourStatesOfAnAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(bool, offered);
        Program p({0});
        QDateTime now = start;
        p.model->setClock([&now] { return now; });
        threeMemberChain(p);
        QModelIndex row = p.model->index(0, 0);
        QVERIFY(p.model->setData(row, true, KtTransactions::CanSpeedupRole) || row.data(KtTransactions::CanSpeedupRole).toBool());
        const bool before = row.data(KtTransactions::CanSpeedupRole).toBool();
        now = start.addSecs(40 * 60);
        if (answer == QLatin1String("failed")) {
            emit p.lib.transactionStatusFilled(KtInfo::ErrorCodeE(0x6602), KtInfo::WT_bitCoin, {});
        } else {
            const QStringList parts = answer.split(u' ');
            emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin,
                                               {{QStringLiteral("AA01"), Status(parts[0].toInt())},
                                                {QStringLiteral("BB02"), Status(parts[1].toInt())},
                                                {QStringLiteral("CC03"), Status(parts[2].toInt())}});
        }
        row = p.model->index(0, 0);
        QCOMPARE(row.data(KtTransactions::HashRole).toString(), QStringLiteral("CC03"));
        QCOMPARE(row.data(KtTransactions::StatusRole).toInt(), status);
        QCOMPARE(row.data(KtTransactions::CanSpeedupRole).toBool(), before && offered);
        QCOMPARE(p.model->storedReplacementChains(), QList<QStringList>{QStringList({"AA01", "BB02", "CC03"})});
    }

    // A waiting EVM send whose nonce a transaction of the account in a block took, outside its
    // chain, was replaced: a status answer that does not know it asks the account's history, and
    // the history's mined transaction at that nonce makes the row rejected, marked replaced (also
    // in its record), without the speed-up offer, tracked no more. A transaction at its nonce still
    // waiting, one at another nonce or of another sender changes nothing; nor does a token's or a
    // collection's transfer row naming the account as the token's sender, whose nonce is that of
    // the transaction's sender (a marketplace, an approved contract).
    void sendReplacedByAnotherOfItsNonce_data()
    {
        QTest::addColumn<QString>("listed"); // the history's entry: "<from> <nonce> <confirmations>"
        QTest::addColumn<quint32>("list"); // the type whose history holds it
        QTest::addColumn<bool>("replaced");
        const auto coin = quint32(KtInfo::WT_ethereum);
        QTest::newRow("mined at its nonce") << "own 5 3" << coin << true;
        QTest::newRow("mined at its nonce, failed") << "own 5 0 failed" << coin << true;
        QTest::newRow("waiting at its nonce") << "own 5 0" << coin << false;
        QTest::newRow("mined at another nonce") << "own 4 3" << coin << false;
        QTest::newRow("another sender's at that nonce") << "other 5 3" << coin << false;
        QTest::newRow("a token transfer at its nonce")
            << "own 5 3" << quint32(KtInfo::WT_ethErc20Custom) << false;
        QTest::newRow("a collection's transfer at its nonce")
            << "own 5 3" << quint32(KtInfo::WT_ethErc721Custom) << false;
    }

    void sendReplacedByAnotherOfItsNonce()
    {
        QFETCH(QString, listed);
        QFETCH(quint32, list);
        QFETCH(bool, replaced);
        Program p({int(KtInfo::WT_ethereum)});
        QVERIFY(p.filled);
        QDateTime now = start;
        qint64 ms = 0;
        p.model->setClock([&now] { return now; });
        p.model->setMonotonicClock([&ms] { return ms; });
        const QString own = QStringLiteral("abc0000000000000000000000000000000000001");
        const QString other = QStringLiteral("def0000000000000000000000000000000000002");
        p.wallets.rows = {{KtInfo::WT_ethereum, "0x" + own, QStringLiteral("eth")}};
        StoredTransaction r = pendingRecord(fullTypeString(p.currencies->typeWithAddress(KtInfo::WT_ethereum)), start);
        r.from = own;
        r.to = other;
        r.nonce = 5;
        p.model->setPendingTransactionForTest(QStringLiteral("0XAB01"), r);
        emit p.lib.transactionSent(KtInfo::EC_NO_ERROR, KtInfo::WT_ethereum, QByteArray("0xab01"), 0, false, QString(), QStringLiteral("KtTransactions"));
        QCOMPARE(p.model->rowCount(), 1);
        QVERIFY(p.model->index(0, 0).data(KtTransactions::CanSpeedupRole).toBool());
        p.model->queueStatusCheck(KtInfo::WT_ethereum, {QStringLiteral("0XAB01")}, 0);
        QVERIFY(QMetaObject::invokeMethod(p.model.get(), "onTxStatusAutoUpdatesTimeout"));
        QTRY_VERIFY(!p.model->refreshingTransactions());

        // Unknown to the network: the account's history is asked at once, once a minute at most
        // (the round's own answer, unknown as well, asked it a minute ago).
        ms += 60000;
        const int asked = int(txtest::recorder().historyCalls().size());
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_ethereum, {{QStringLiteral("0XAB01"), KtInfo::TS_NonExistant}});
        QTRY_COMPARE(txtest::recorder().historyCalls().size(), asked + 1);
        QVERIFY(txtest::recorder().historyCalls().last().contains(own, Qt::CaseInsensitive));
        emit p.lib.transactionStatusFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_ethereum, {{QStringLiteral("0XAB01"), KtInfo::TS_NonExistant}});
        QTest::qWait(50);
        QCOMPARE(txtest::recorder().historyCalls().size(), asked + 1);

        const QStringList f = listed.split(u' ');
        transactionDataS entry;
        entry.hash = "0xcd02";
        entry.inputs.push_back(transactionIoS{(f[0] == QLatin1String("own") ? own : other).toStdString(), uint256_t(1), "", "", 0, 0, 0});
        entry.outputs.push_back(transactionIoS{"9990000000000000000000000000000000000999", uint256_t(1), "", "", 0, 0, 0});
        entry.nonce = f[1].toULongLong();
        entry.confirmations = f[2].toULongLong();
        entry.status = f.value(3) == QLatin1String("failed") ? 3 : entry.confirmations > 0 ? 1 : 2;
        const KtInfo::walletTypeWithAddressS listType = list == quint32(KtInfo::WT_ethereum)
            ? p.currencies->typeWithAddress(KtInfo::WT_ethereum)
            : KtInfo::walletTypeWithAddressS(
                KtInfo::WalletTypeE(list), QStringLiteral("7770000000000000000000000000000000000777"));
        if (list != quint32(KtInfo::WT_ethereum))
            entry.inputs.front().detail = "7770000000000000000000000000000000000777";
        emit p.lib.transactionsFilled(
            KtInfo::EC_NO_ERROR, listType, { own, "0x" + own }, { entry }, QStringLiteral("src"));
        const QModelIndex row = p.model->index(p.model->rowsWithHash(QStringLiteral("0XAB01")).value(0, -1), 0);
        QVERIFY(row.isValid());
        QCOMPARE(row.data(KtTransactions::StatusRole).toUInt(), uint(replaced ? KtInfo::TS_Rejected : KtInfo::TS_Pending));
        QCOMPARE(row.data(KtTransactions::ExtraInfoRole).toMap().value(QStringLiteral("replaced")).toBool(), replaced);
        QCOMPARE(row.data(KtTransactions::CanSpeedupRole).toBool(), !replaced);
        QCOMPARE(p.model->trackedStatusIds().value(KtInfo::WT_ethereum).contains(QStringLiteral("0XAB01")), !replaced);
        const QString stored = p.stored(QStringLiteral("0XAB01")).toString();
        QVERIFY2(stored.section(QStringLiteral(";;"), 9, 9).endsWith(replaced ? QStringLiteral("_2_1") : QStringLiteral("_1")), qPrintable(stored));
        // The next send of the account takes nonce 5 again once the replaced one waits no more.
        p.model->generateUnsignedTransaction(kDevice, KtInfo::WT_ethereum, "0x" + own, true);
        QCOMPARE(p.parameters.ethereum()->nonceFloor(), replaced ? qint64(-1) : qint64(6));
    }

    // The device's EVM sends still waiting from an earlier run are asked about soon after its
    // records are read, whether or not the list shows their currency (they decide the next send's
    // nonce; a removed token's is asked with its chain's coin), and so is a broadcast of any family
    // that got no answer (it may be out there); the other families' sent ones and those no longer
    // waiting are not.
    void waitingSendsAskedAboutAtTheDeviceChange()
    {
        Program p({0, int(KtInfo::WT_ethereum)});
        qint64 ms = 0;
        p.model->setMonotonicClock([&ms] { return ms; });
        const QString eth = fullTypeString(p.currencies->typeWithAddress(KtInfo::WT_ethereum));
        StoredTransaction waiting = pendingRecord(eth, start);
        waiting.from = QStringLiteral("abc0000000000000000000000000000000000001");
        waiting.nonce = 3;
        StoredTransaction finished = waiting;
        finished.status = KtInfo::TS_Finished;
        QVERIFY(p.model->saveCachedTransaction(QStringLiteral("0XAB01"), waiting));
        QVERIFY(p.model->saveCachedTransaction(QStringLiteral("0XAB02"), finished));
        QVERIFY(p.model->saveCachedTransaction(QStringLiteral("AB03"), pendingRecord(QStringLiteral("BitCoin1"), start)));
        StoredTransaction unanswered = pendingRecord(QStringLiteral("BitCoin1"), start);
        unanswered.course = SendCourse::Unanswered;
        QVERIFY(p.model->saveCachedTransaction(QStringLiteral("AB04"), unanswered));
        // A token the list no longer shows (its contract is no currency of the list).
        StoredTransaction token = waiting;
        KtInfo::walletTypeWithAddressS removed(KtInfo::WalletTypeE(0x23000005));
        removed.address = QStringLiteral("0x00000000000000000000000000000000000000ee");
        token.fullType = fullTypeString(removed);
        token.nonce = 4;
        QVERIFY(p.model->saveCachedTransaction(QStringLiteral("0XAB05"), token));
        QVERIFY(txtest::makeCurrent(p.lib, kDevice));
        QList<statusCheckEntryS> due = p.model->pendingStatusChecks();
        std::sort(due.begin(), due.end(), [](const statusCheckEntryS &a, const statusCheckEntryS &b) { return a.walletType < b.walletType; });
        QCOMPARE(due.size(), 2);
        QCOMPARE(due.at(0).walletType, KtInfo::WT_bitCoin);
        QCOMPARE(due.at(0).ids, QStringList{QStringLiteral("AB04")});
        QCOMPARE(due.at(1).walletType, KtInfo::WT_ethereum);
        QCOMPARE(due.at(1).ids, QStringList({QStringLiteral("0XAB01"), QStringLiteral("0XAB05")}));
        QCOMPARE(due.at(1).dueMs, ms + 10000);
    }

    void confirmationSettingMovesOnlyCountingChains()
    {
        Program p({0, int(KtInfo::WT_ripple), int(KtInfo::WT_ethereum)});
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.confirmationsForConfirmed"), 4));
        transactionRowS evm = txtest::row(KtInfo::WT_ethereum, QStringLiteral("0XE1"), KtInfo::TD_Sent, QStringLiteral("a"), QStringLiteral("b"));
        evm.confirmations = 2;
        evm.status = KtInfo::TS_Pending;
        transactionRowS xrp = txtest::row(KtInfo::WT_ripple, QStringLiteral("X1"), KtInfo::TD_Sent, QStringLiteral("a"), QStringLiteral("b"));
        xrp.confirmations = 0;
        transactionRowS btc = txtest::row(KtInfo::WT_bitCoin, QStringLiteral("B1"), KtInfo::TD_Sent, QStringLiteral("a"), QStringLiteral("b"));
        btc.confirmations = 3;
        p.model->appendRowsForTest({evm, xrp, btc});
        auto statuses = [&p] {
            QList<int> list;
            for (int i = 0; i < p.model->rowCount(); ++i)
                list.append(p.model->index(i, 0).data(KtTransactions::StatusRole).toInt());
            return list;
        };
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.confirmationsForConfirmed"), 2));
        QCOMPARE(statuses(), QList<int>({KtInfo::TS_Finished, KtInfo::TS_Finished, KtInfo::TS_Finished}));
        QVERIFY(p.settings->writeSetting(QStringLiteral("ProgramSettings.ConfirmationsForConfirmed"), 5));
        QCOMPARE(statuses(), QList<int>({KtInfo::TS_Pending, KtInfo::TS_Finished, KtInfo::TS_Pending}));
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.confirmationsForConfirmed"), 4));
    }

    void rejectedTimeRefreshesAtOnceAndChangesNoThreshold()
    {
        Program p({0});
        QDateTime now = start.addSecs(20 * 60);
        p.model->setClock([&now] { return now; });
        txtest::Selection selection;
        selection.add({KtInfo::WT_bitCoin, QStringLiteral("1Own"), {}});
        p.model->selectWallets(&selection.proxy);
        QTRY_COMPARE(txtest::recorder().historyCalls().size(), 1);
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 60));
        QTRY_COMPARE(txtest::recorder().historyCalls().size(), 2);
        QCOMPARE(p.model->effectiveStatus(KtInfo::TS_NonExistant, start), KtInfo::TS_Pending);
        now = start.addSecs(1800);
        QCOMPARE(p.model->effectiveStatus(KtInfo::TS_NonExistant, start), KtInfo::TS_Rejected);
        QCOMPARE(p.model->effectiveStatus(KtInfo::TS_Finished, start), KtInfo::TS_Finished);
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 86400));
    }

    void updateIntervalBelowAMinute()
    {
        Program p({0});
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 0));
        QCOMPARE(p.model->updateTimerInterval(), 60 * 1000);
        QVERIFY(p.settings->writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 180));
    }
};

QTEST_GUILESS_MAIN(KtTransactionsStatusTest)
#include "KtTransactionsStatus_test.moc"
