// Unspent outputs asked for a send: answered at once for chains without them, asked by every
// address form of a known wallet (by the address itself for one without forms, or of no wallet),
// emptied from the request until the answer; wallet changes that reload the history; and a
// removed token's rows leaving the list in any arrangement. The bridge is the real one over
// recorded library calls.

#include "HistoryTesting.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace txtest;
using namespace histtest;

namespace {

struct UnspentCalls {
    QMutex lock;
    QStringList asked; // "type:addresses:flag"
};
UnspentCalls unspent;

TlApi unspentApi()
{
    TlApi api = recordingApi();
    api.UnspentTransactions = [](uint32_t type, const char *addresses, std::vector<unspentOutputS> *out, uint8_t flag, char *) -> uint16_t {
        {
            QMutexLocker l(&unspent.lock);
            unspent.asked.append(QStringLiteral("%1:%2:%3").arg(type, 0, 16).arg(QString::fromLatin1(addresses)).arg(flag));
        }
        unspentOutputS o;
        o.txHash = std::string(64, 'a');
        o.amount = uint256_t(1234);
        out->push_back(o);
        out->push_back(o);
        return 0x9000;
    };
    return api;
}

class UnspentLib : public KtLib {
public:
    UnspentLib()
        : KtLib(unspentApi())
    {
    }
};

constexpr auto kToken = KtInfo::WalletTypeE(0x23000009);

} // namespace

class KtTransactionsUnspentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<UnspentLib> lib;
    std::unique_ptr<StandInWallets> wallets;
    std::unique_ptr<KtTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    QStringList asked()
    {
        QMutexLocker l(&unspent.lock);
        return unspent.asked;
    }

private slots:
    void init()
    {
        {
            QMutexLocker l(&unspent.lock);
            unspent.asked.clear();
        }
        recorder().clear();
        lib = std::make_unique<UnspentLib>();
        wallets = std::make_unique<StandInWallets>();
        wallets->add({KtInfo::WT_bitCoin, "1Legacy", {"1Legacy", "bc1qsegwit", "3Nested"}});
        wallets->add({KtInfo::WT_cardano, "addr1bare", {}});
        wallets->list.last().forms.clear(); // a wallet whose forms are not known
        model = std::make_unique<KtTransactions>(lib.get(), nullptr, nullptr, wallets.get(), nullptr, nullptr, nullptr, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(txtest::makeCurrent(*lib, 1));
    }

    void cleanup()
    {
        tester.reset();
        model.reset();
        lib->shutdown();
        lib.reset();
        wallets.reset();
    }

    void noUnspentOutputsOnAccountChains_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Ethereum") << int(KtInfo::WT_ethereum);
        QTest::newRow("XRP") << int(KtInfo::WT_ripple);
        QTest::newRow("Stellar") << int(KtInfo::WT_stellar);
    }

    void noUnspentOutputsOnAccountChains()
    {
        QFETCH(int, type);
        QSignalSpy filled(model.get(), &KtTransactions::unspentTransactionsFilled);
        model->fillUnspentTransactions(KtInfo::WalletTypeE(type), "someone", false);
        QCOMPARE(filled.size(), 1); // before the call returned
        QCOMPARE(filled.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(filled.first().at(3).toInt(), 0);
        QTest::qWait(20);
        QVERIFY(asked().isEmpty());
    }

    void askedByTheWalletsForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("unconfirmed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no wallet: the address alone") << int(KtInfo::WT_bitCoin) << "1Stranger" << false << "0:1Stranger:0";
        QTest::newRow("every form of the wallet")
            << int(KtInfo::WT_bitCoin) << "bc1qsegwit" << false << "0:1Legacy,bc1qsegwit,3Nested:0";
        // With the waiting transactions' outputs (a speed-up's): those in blocks first, then the
        // whole list, which alone is told.
        QTest::newRow("every form, the outputs in blocks first")
            << int(KtInfo::WT_bitCoin) << "bc1qsegwit" << true
            << "0:1Legacy,bc1qsegwit,3Nested:0 0:1Legacy,bc1qsegwit,3Nested:1";
        QTest::newRow("a wallet without forms: its address") << int(KtInfo::WT_cardano) << "addr1bare" << false << "e0000:addr1bare:0";
        QTest::newRow("Cardano with the waiting outputs: asked once")
            << int(KtInfo::WT_cardano) << "addr1bare" << true << "e0000:addr1bare:1";
    }

    void askedByTheWalletsForms()
    {
        QFETCH(int, type);
        QFETCH(QString, address);
        QFETCH(bool, unconfirmed);
        QFETCH(QString, expected);
        QSignalSpy filled(model.get(), &KtTransactions::unspentTransactionsFilled);
        model->fillUnspentTransactions(KtInfo::WalletTypeE(type), address, unconfirmed);
        QVERIFY(filled.wait(10000));
        QCOMPARE(asked(), expected.split(u' '));
        QCOMPARE(filled.size(), 1);
        QCOMPARE(filled.first().at(3).toInt(), 2);
    }

    // The speed-up form asks twice as it sets up: the second request while the first is in flight
    // is answered by it, the outputs in blocks still first.
    void aSecondRequestWithTheWaitingOutputsWaitsForTheFirst()
    {
        QSignalSpy filled(model.get(), &KtTransactions::unspentTransactionsFilled);
        model->fillUnspentTransactions(KtInfo::WT_bitCoin, "1Legacy", true);
        model->fillUnspentTransactions(KtInfo::WT_bitCoin, "1Legacy", true);
        QVERIFY(filled.wait(10000));
        QTest::qWait(50);
        QCOMPARE(
            asked(), QStringList({ "0:1Legacy,bc1qsegwit,3Nested:0", "0:1Legacy,bc1qsegwit,3Nested:1" }));
        QCOMPARE(filled.size(), 1);
    }

    void emptyFromTheRequestUntilTheAnswer()
    {
        emit lib->unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, "1Stranger", {KtLib::unspentTxS{}}, "src");
        QCOMPARE(model->unspentOutputsOf("1Stranger").size(), 1);
        QSignalSpy filled(model.get(), &KtTransactions::unspentTransactionsFilled);
        model->fillUnspentTransactions(KtInfo::WT_bitCoin, "1Stranger", false);
        QVERIFY(model->unspentOutputsOf("1Stranger").isEmpty());
        QVERIFY(filled.wait(10000));
        QCOMPARE(model->unspentOutputsOf("1Stranger").size(), 2);
    }

    // The outputs that a send of the program's spends are left out of the answer while that send
    // may be out there unknown to the service (its broadcast unanswered, or its answer awaited);
    // a sent one's and a finished one's are the service's to leave out or offer.
    void outputsOfABroadcastThatMayBeOutThereLeftOut_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("offered");
        QTest::newRow("no answer") << int(SendCourse::Unanswered) << int(KtInfo::TS_Pending) << "P2:0";
        QTest::newRow("answer awaited") << int(SendCourse::Broadcasting) << int(KtInfo::TS_Pending) << "P2:0";
        QTest::newRow("sent") << int(SendCourse::Sent) << int(KtInfo::TS_Pending) << "P1:1 P2:0";
        QTest::newRow("no answer, then known mined") << int(SendCourse::Unanswered) << int(KtInfo::TS_Finished) << "P1:1 P2:0";
        QTest::newRow("not sent") << int(SendCourse::NotSent) << int(KtInfo::TS_Rejected) << "P1:1 P2:0";
    }

    void outputsOfABroadcastThatMayBeOutThereLeftOut()
    {
        QFETCH(int, course);
        QFETCH(int, status);
        QFETCH(QString, offered);
        StoredTransaction r;
        r.fullType = QStringLiteral("BitCoin1");
        r.from = QStringLiteral("1Legacy");
        r.status = KtInfo::TransactionStatusE(status);
        r.course = SendCourse(course);
        r.inputs = {txInputS{QStringLiteral("p1"), 1, uint256_t(5000), QStringLiteral("1Legacy"), 2}};
        model->setPendingTransactionForTest(QStringLiteral("AB01"), r);
        KtLib::unspentTxS spent, other;
        spent.txId = QStringLiteral("P1");
        spent.outputIndex = 1;
        other.txId = QStringLiteral("P2");
        other.outputIndex = 0;
        emit lib->unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, "1Legacy", {spent, other}, "src");
        QStringList listed;
        for (const KtLib::unspentTxS &u : model->unspentOutputsOf("1Legacy"))
            listed.append(QStringLiteral("%1:%2").arg(u.txId).arg(u.outputIndex));
        QCOMPARE(listed.join(u' '), offered);
    }

    void walletChangesReloadTheirHistory()
    {
        Selection selection;
        for (const char *a : {"A0", "A1", "A2", "A3", "A4", "A5"})
            selection.add({KtInfo::WT_bitCoin, a, {}});
        model->selectWallets(&selection.proxy);
        QTRY_VERIFY(!model->refreshingTransactions());
        model->appendRowsForTest({row(KtInfo::WT_bitCoin, "KEEP", KtInfo::TD_Received, "x", "A0")});
        recorder().clear();

        // Balances only: nothing asked.
        emit selection.proxy.dataChanged(selection.proxy.index(2, 0), selection.proxy.index(4, 0), {265, 266});
        emit selection.proxy.dataChanged(selection.proxy.index(2, 0), selection.proxy.index(4, 0), {});
        QVERIFY(recorder().historyCalls().isEmpty());
        // Existence of rows 2 to 4: their history, the rows kept.
        emit selection.proxy.dataChanged(selection.proxy.index(2, 0), selection.proxy.index(4, 0), {265, 277});
        QTRY_COMPARE(recorder().historyCalls(), QStringList({"0:A2,A3,A4"}));
        QCOMPARE(model->rowCount(), 1);
        QTRY_VERIFY(!model->refreshingTransactions());
    }

    // Every arrangement of a token's rows among other rows: the token's go, the others keep
    // their order, and every run of them is announced as one removal from the last run up.
    void removedTokenRowsLeave()
    {
        QRandomGenerator random(150);
        tester.reset();
        for (int round = 0; round < 40; ++round) {
            model = std::make_unique<KtTransactions>(lib.get(), nullptr, nullptr, wallets.get(), nullptr, nullptr, nullptr, nullptr);
            QAbstractItemModelTester watch(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
            QList<transactionRowS> rows;
            QStringList kept;
            for (int i = random.bounded(12); i >= 0; --i) {
                const bool token = random.bounded(2) == 0;
                const QString hash = QString::number(rows.size());
                rows.append(row(token ? kToken : KtInfo::WT_ethereum, hash, KtInfo::TD_Sent, "0xa", "0xb"));
                if (!token)
                    kept.append(hash);
            }
            model->appendRowsForTest(rows);
            QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
            QMetaObject::invokeMethod(model.get(), "onCustomCurrencyRemoved", Q_ARG(KtInfo::WalletTypeE, kToken));
            QStringList left;
            for (const transactionRowS &r : model->rowList())
                left.append(r.hash);
            QCOMPARE(left, kept);
            for (int i = 1; i < removed.size(); ++i)
                QVERIFY(removed.at(i).at(2).toInt() < removed.at(i - 1).at(1).toInt()); // from the last run up
        }
    }

    void removedTokenLeavesTheCache()
    {
        model->addHistoryCacheForTest({kToken, "0xa", QDateTime::currentDateTime(), {}});
        model->addHistoryCacheForTest({KtInfo::WT_ethereum, "0xa", QDateTime::currentDateTime(), {}});
        QMetaObject::invokeMethod(model.get(), "onCustomCurrencyRemoved", Q_ARG(KtInfo::WalletTypeE, kToken));
        QCOMPARE(model->historyCacheSize(), 1);
        QCOMPARE(model->historyCacheEntries().first().walletType, KtInfo::WT_ethereum);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsUnspentTest)
#include "KtTransactionsUnspent_test.moc"
