// The transaction list's history requests through the real libtamberlib.so to the HTTPS fixture
// server as the maker's backend: two wallets of one type are asked for in one request, EVM
// addresses in lower case, a flagged address not at all, and the refresh flag falls once every
// answer is in.

#include "HistoryRequests.h"
#include "TransactionsTesting.h"

#include "bridge/BridgeTesting.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Runs during static initialisation, before main; nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

} // namespace

using namespace txtest;

class KtTransactionsModelE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    // Made in initTestCase and deleted in cleanupTestCase. It stays null if the set-up stops
    // earlier, and deleting null does nothing.
    KtLib *lib = nullptr;

    QStringList addressesAskedAt(const QString &path) { return txtest::addressesAskedAt(*server, path); }

    // The reply's body is JSON held as a string inside JSON, so its quotes are escaped once more
    // than the others. The path goes in as it stands and must hold no quote or backslash. The
    // answer is a success with an empty list.
    void route(const char *path)
    {
        server->Route(std::string("\"method\":\"POST\",\"path\":\"") + path
                      + "\",\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":[]}\"}");
    }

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
        // The bridge goes before the server that it sends its requests to.
        delete lib;
        server.reset();
    }

    void historyRequestsAsTheBackendSeesThem()
    {
        server->Clear();
        route("/api-live/blockChain/BTC/getTransactions");
        route("/api-live/blockChain/ETH/getTransactions");
        KtTransactions model(lib, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setFlaggedAddresses({"1FlaggedFlaggedFlaggedFlaggedFla"});
        QVERIFY(txtest::makeCurrent(*lib, 1));
        Selection selection;
        selection.add({kBitcoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", {}});
        selection.add({kBitcoin, "1FlaggedFlaggedFlaggedFlaggedFla", {}});
        selection.add({kBitcoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", {}});
        selection.add({kEthereum, "0x8ba1f109551bD432803012645Ac136ddd64DBA72", {}});
        model.selectWallets(&selection.proxy);
        QVERIFY(model.refreshingTransactions());
        // The flag is up as soon as selectWallets returns. The wait runs the event loop, so the
        // answers can come in, for 30 seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshingTransactions(), 30000);
        // A list of one element means one request: the two unflagged Bitcoin addresses joined by a
        // comma, in the order they were added.
        QCOMPARE(addressesAskedAt("/api-live/blockChain/BTC/getTransactions"),
                 QStringList({"1BoatSLRHtKNngkdXEeobR76b53LETtpyT,bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"}));
        QCOMPARE(addressesAskedAt("/api-live/blockChain/ETH/getTransactions"), QStringList({"0x8ba1f109551bd432803012645ac136ddd64dba72"}));
        QCOMPARE(model.rowCount(), 0);
        // The keys are wallet types in decimal text: 0 for Bitcoin, 0x1000000 = 16777216 for
        // Ethereum. Both are there although neither answer held a transaction.
        QVERIFY(model.sourceInfo().contains("0"));
        QVERIFY(model.sourceInfo().contains("16777216"));
    }
};

QTEST_GUILESS_MAIN(KtTransactionsModelE2eTest)
#include "KtTransactionsModel_e2e_test.moc"
