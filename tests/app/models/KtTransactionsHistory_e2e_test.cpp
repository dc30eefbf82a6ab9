// History answers of the real libtamberlib.so, read from the HTTPS fixture server as the maker's
// backend, merged into the transaction list: a Bitcoin history of two wallets with a payment
// received, one sent with change and a transfer between the two wallets, and the same answer
// again as a refresh that adds nothing.

#include "HistoryRequests.h"
#include "HistoryTesting.h"

#include "bridge/BridgeTesting.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

const QString kA = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
const QString kB = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");
const QString kOut = QStringLiteral("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa");

QJsonObject io(const QString &address, const char *amount, const char *spent = nullptr)
{
    QJsonObject o{{"address", address}, {"amount", amount}, {"type", 16}};
    if (spent) {
        o.insert("spent", spent);
        o.insert("vOut", 1);
    }
    return o;
}

QJsonObject tx(const char *id, int confirmations, QJsonArray inputs, QJsonArray outputs)
{
    return {{"id", id}, {"time", "1700000000"}, {"size", 225}, {"confirmations", confirmations}, {"inputs", inputs}, {"outputs", outputs}};
}

std::string quoted(const QByteArray &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromUtf8(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

} // namespace

using namespace txtest;

class KtTransactionsHistoryE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    KtLib *lib = nullptr;

private slots:
    void initTestCase()
    {
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
    }

    void cleanupTestCase()
    {
        lib->shutdown();
        delete lib;
        server.reset();
    }

    void bitcoinHistoryMerged()
    {
        const QJsonArray history{
            tx("aa00000000000000000000000000000000000000000000000000000000000001", 6, {io(kOut, "150000", "p1")}, {io(kA, "100000"), io(kOut, "40000")}),
            tx("aa00000000000000000000000000000000000000000000000000000000000002", 0, {io(kA, "100000", "aa01")}, {io(kOut, "60000"), io(kA, "30000")}),
            tx("aa00000000000000000000000000000000000000000000000000000000000003", 2, {io(kA, "30000", "aa02")}, {io(kB, "20000")}),
        };
        const QByteArray body = QJsonDocument(QJsonObject{{"errorCode", QJsonValue()}, {"responseBody", history}}).toJson(QJsonDocument::Compact);
        server->Clear();
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getTransactions\",\"reply\":{\"status\":200,\"body\":" + quoted(body) + "}");

        histtest::StandInWallets wallets;
        wallets.add({KtInfo::WT_bitCoin, kA, {}});
        wallets.add({KtInfo::WT_bitCoin, kB, {}});
        histtest::Refreshes refreshes;
        KtTransactions model(lib, nullptr, nullptr, &wallets, nullptr, nullptr, nullptr, nullptr);
        model.setRefreshHandler(refreshes.handler());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(txtest::makeCurrent(*lib, 1));
        Selection selection;
        selection.add({KtInfo::WT_bitCoin, kA, {}});
        selection.add({KtInfo::WT_bitCoin, kB, {}});
        model.selectWallets(&selection.proxy);
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshingTransactions(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 4, 10000);

        QStringList rows;
        for (const transactionRowS &r : model.rowList())
            rows.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(r.hash.right(2))
                            .arg(int(r.transactionDirection))
                            .arg(r.ownerAddress == kA ? "A" : "B")
                            .arg(QString::fromStdString(r.amount.value.str()))
                            .arg(int(r.status))
                            .arg(r.canSpeedup));
        QCOMPARE(rows, QStringList({"01 2 A 100000 0 0", "02 1 A 60000 1 1", "03 1 A 20000 1 0", "03 2 B 20000 1 0"}));
        QCOMPARE(model.rowList().at(1).to, kOut);
        QCOMPARE(model.rowList().at(1).inputs.first().txid, QStringLiteral("aa01"));
        QCOMPARE(model.historyCacheEntries().size(), 1); // every row is cached under the sender of its record
        QCOMPARE(model.historyCacheEntries().first().rows.size(), 4);
        QCOMPARE(refreshes.balancesOf(0), QStringList({kA, kB}));

        // The same history again: nothing added, nothing changed.
        model.updateTransactionList();
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshingTransactions(), 30000);
        QCOMPARE(model.rowCount(), 4);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsHistoryE2eTest)
#include "KtTransactionsHistory_e2e_test.moc"
