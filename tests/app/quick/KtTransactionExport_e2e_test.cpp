// The export of an Ethereum history as the real libtamberlib.so reads it from the HTTPS fixture
// server standing in for the maker's backend: the recorded history names its transactions with
// "0x", the program's own record of the same send without it (as the library names a send). The
// list holds the send once, with the record's description, and neither the rows nor the file
// show an id in the "0X" form.

#include "models/HistoryTesting.h"

#include "bridge/BridgeTesting.h"
#include "fixtures/HttpsFixture.h"
#include "quick/KtTransactionExport.h"
#include "types/FullTypeText.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// The wallet of the recorded history, and its send of 0.25 ETH and a receipt.
const QString kOwn = QStringLiteral("209273621981ac2d9a27d9a2e1bc12128cfeabaf");
const QString kSentId = QStringLiteral("7a1f0c3e5b9d2846ae17c0b3f5d9e2a4c6b8d0f1e3a5c7b9d1f3e5a7c9b1d3f5");
const QString kReceivedId
    = QStringLiteral("3c5e7a9b1d2f4e6a8c0b2d4f6e8a0c2b4d6f8e0a2c4b6d8f0e2a4c6b8d0f2e4a");

} // namespace

class KtTransactionExportE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    KtLib* lib = nullptr;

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

    void evmIdsWithAndWithoutPrefixAreOneTransaction()
    {
        server->Clear();
        server->Route(R"("method":"POST","path":"/api-live/blockChain/ETH/getTransactions",)"
                      R"("reply":{"status":200,"file":"history-eth.json"})");

        histtest::StandInWallets wallets;
        wallets.add({ KtInfo::WT_ethereum, kOwn, {} });
        histtest::Refreshes refreshes;
        KtTransactions model(lib, nullptr, nullptr, &wallets, nullptr, nullptr, nullptr, nullptr);
        model.setRefreshHandler(refreshes.handler());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(txtest::makeCurrent(*lib, 1));

        // The program's record of the send, under the id it keeps for it.
        StoredTransaction sent;
        sent.fullType = fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum));
        sent.description = QStringLiteral("Rent for March");
        sent.time = QDateTime::fromSecsSinceEpoch(1765700000);
        sent.from = kOwn;
        sent.to = QStringLiteral("ffcf8fdee72ac11b5c542428b35eef5769c409f0");
        sent.amount = KtAmount(std::uint64_t(250000000000000000ull));
        sent.status = KtInfo::TS_Pending;
        sent.transactionType = KtInfo::TT_Transfer;
        model.setPendingTransactionForTest(kSentId.toUpper(), sent);

        txtest::Selection selection;
        selection.add({ KtInfo::WT_ethereum, kOwn, {} });
        model.selectWallets(&selection.proxy);
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshingTransactions(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, 10000);
        QTest::qWait(50); // a third row would be in by now
        QCOMPARE(model.rowCount(), 2);

        QStringList rows;
        for (const transactionRowS& r : model.rowList())
            rows.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(r.hash, r.description)
                            .arg(int(r.transactionDirection))
                            .arg(int(r.status)));
        QCOMPARE(rows,
            QStringList({ kSentId.toUpper() + " Rent for March 1 0", kReceivedId.toUpper() + "  2 0" }));

        KtTransactionExport exporter;
        exporter.setModel(&model);
        exporter.setProperty("statusTexts", QStringList({ "Finished", "Pending", "Rejected" }));
        const QString csv = exporter.text(
            { "Type", "From", "To", "Amount", "Fee", "Time", "Hash", "Memo", "Status", "From currency",
                "To currency", "From address", "To address", "Sent", "Received", "Exchange id", "Tag" });
        const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(1).contains(",\"" + kSentId.toUpper() + "\","), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains(",\"" + kReceivedId.toUpper() + "\","), qPrintable(lines.at(2)));
        QVERIFY2(!csv.contains(QStringLiteral("0X")), qPrintable(csv));
    }
};

QTEST_MAIN(KtTransactionExportE2eTest)
#include "KtTransactionExport_e2e_test.moc"
