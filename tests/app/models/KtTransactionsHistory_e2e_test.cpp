// History answers of the real libtamberlib.so, read from the HTTPS fixture server as the maker's
// backend, merged into the transaction list: a Bitcoin history of two wallets with a payment
// received, one sent with change and a transfer between the two wallets, and the same answer
// again as a refresh that adds nothing. After a good answer, the backend's bad answers (a 500 page,
// a body cut short, none at all, a held one while a page opens, an empty list), with the
// transactions page and the side list opened between them, keep the rows the user has (the
// user's own sends among them, one still waiting); only the next good answer changes them.

#include "HistoryRequests.h"
#include "HistoryTesting.h"

#include "bridge/BridgeTesting.h"
#include "types/FullTypeText.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QDeadlineTimer>
#include <QElapsedTimer>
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

// The two wallets' history: a payment to A, a send of A's with change, a transfer from A to B.
QJsonArray twoWalletsHistory()
{
    return {
        tx("aa00000000000000000000000000000000000000000000000000000000000001", 6,
            { io(kOut, "150000", "p1") }, { io(kA, "100000"), io(kOut, "40000") }),
        tx("aa00000000000000000000000000000000000000000000000000000000000002", 0,
            { io(kA, "100000", "aa01") }, { io(kOut, "60000"), io(kA, "30000") }),
        tx("aa00000000000000000000000000000000000000000000000000000000000003", 2, { io(kA, "30000", "aa02") },
            { io(kB, "20000") }),
    };
}

// The backend's history route answering body (a JSON text), with a fault when one is given.
void routeHistory(
    ktest::HttpsFixture& server, int status, const QByteArray& body, const char* fault = nullptr)
{
    std::string reply = "{\"status\":" + std::to_string(status) + ",\"body\":" + quoted(body);
    if (fault)
        reply += std::string(",\"fault\":\"") + fault + "\"";
    server.Route(
        "\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getTransactions\",\"reply\":" + reply + "}");
}

QByteArray envelope(const QJsonArray& records)
{
    return QJsonDocument(QJsonObject{ { "errorCode", QJsonValue() }, { "responseBody", records } })
        .toJson(QJsonDocument::Compact);
}

// The rows as the user reads them, in the list's order: id, direction, owner, amount, status,
// whether it offers a speed-up.
QStringList rowsOf(const KtTransactions& model)
{
    QStringList rows;
    for (const transactionRowS& r : model.rowList())
        rows.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(r.hash.right(2))
                        .arg(int(r.transactionDirection))
                        .arg(r.ownerAddress == kA ? "A" : "B")
                        .arg(QString::fromStdString(r.amount.value.str()))
                        .arg(int(r.status))
                        .arg(r.canSpeedup));
    return rows;
}

// The same in a fixed order.
QStringList rowsShown(const KtTransactions& model)
{
    QStringList rows = rowsOf(model);
    rows.sort();
    return rows;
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
        server->Clear();
        routeHistory(*server, 200, envelope(twoWalletsHistory()));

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

        QCOMPARE(rowsOf(model), QStringList({"01 2 A 100000 0 0", "02 1 A 60000 1 1", "03 1 A 20000 1 0", "03 2 B 20000 1 0"}));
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

    // After a good answer, each of the backend's bad answers in turn, each asked of the backend
    // itself (the library's own history cache, which serves a repeated request for 15 s, waited
    // out): a 500 page, a body cut short, no answer (the library gives up), the transactions page
    // opened, held while the side list opens and then a 500, an empty envelope, the page opened
    // again. The rows stay through all of them; the next good answer, with a new payment, changes
    // them.
    void badAnswersOfTheBackendKeepTheRows()
    {
        server->Clear();
        routeHistory(*server, 200, envelope(twoWalletsHistory()));
        histtest::StandInWallets wallets;
        wallets.add({ KtInfo::WT_bitCoin, kA, {} });
        wallets.add({ KtInfo::WT_bitCoin, kB, {} });
        KtTransactions model(lib, nullptr, nullptr, &wallets, nullptr, nullptr, nullptr, nullptr);
        histtest::Refreshes refreshes;
        model.setRefreshHandler(refreshes.handler());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(txtest::makeCurrent(*lib, 1));
        // The transactions page and the side list: each selects the two wallets.
        Selection page, side;
        for (Selection* selection : { &page, &side }) {
            selection->add({ KtInfo::WT_bitCoin, kA, {} });
            selection->add({ KtInfo::WT_bitCoin, kB, {} });
        }
        const auto answered = [&model] {
            return QTest::qWaitFor([&model] { return !model.refreshingTransactions(); }, 180000);
        };
        const QString path = QStringLiteral("/api-live/blockChain/BTC/getTransactions");
        const auto asked = [&] { return txtest::addressesAskedAt(*server, path).size(); };
        // Refreshes (the list's update, or a page opened) until one is asked of the backend.
        const auto refreshAtTheBackend = [&](const std::function<void()>& refresh) {
            const qsizetype before = asked();
            for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
                refresh();
                if (!answered())
                    return false;
                if (asked() > before)
                    return true;
                QTest::qWait(1000);
            }
            return false;
        };
        const auto update = [&model] { model.updateTransactionList(); };
        model.selectWallets(&side.proxy);
        QVERIFY(answered());
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 4, 10000);

        // The user's own sends, as the program stores them: A's send of the history (in the
        // chain, not confirmed yet), and a second one of A's that the history does not hold yet.
        const QString full = fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin));
        QString minedId;
        for (const transactionRowS& r : model.rowList())
            if (r.hash.endsWith(QLatin1String("02")))
                minedId = r.hash;
        QVERIFY(!minedId.isEmpty());
        StoredTransaction mined;
        mined.fullType = full;
        mined.from = kA;
        mined.to = kOut;
        mined.amount = KtAmount(std::uint64_t(60000));
        mined.transactionType = KtInfo::TT_Transfer;
        mined.status = KtInfo::TS_Pending; // as stored when it was sent
        model.setPendingTransactionForTest(minedId, mined);
        StoredTransaction waiting = mined;
        waiting.amount = KtAmount(std::uint64_t(7000));
        model.setPendingTransactionForTest(minedId.left(minedId.size() - 2) + QStringLiteral("04"), waiting);
        QVERIFY(refreshAtTheBackend(update));
        const QStringList good = rowsShown(model);
        QCOMPARE(good,
            QStringList({ "01 2 A 100000 0 0", "02 1 A 60000 1 1", "03 1 A 20000 1 0", "03 2 B 20000 1 0",
                "04 1 A 7000 1 1" }));

        routeHistory(*server, 500, "<html><body><h1>500 Internal Server Error</h1></body></html>");
        QVERIFY(refreshAtTheBackend(update));
        QCOMPARE(rowsShown(model), good);
        routeHistory(*server, 200, envelope(twoWalletsHistory()), "cut");
        QVERIFY(refreshAtTheBackend(update));
        QCOMPARE(rowsShown(model), good);
        routeHistory(*server, 200, envelope(twoWalletsHistory()), "noanswer");
        QElapsedTimer unanswered;
        unanswered.start();
        QVERIFY(refreshAtTheBackend(update));
        qInfo("a history request without an answer ended after %lld ms", qint64(unanswered.elapsed()));
        QCOMPARE(rowsShown(model), good);
        routeHistory(*server, 500, "<html><body><h1>500 Internal Server Error</h1></body></html>");
        QVERIFY(refreshAtTheBackend([&] { model.selectWallets(&page.proxy, true); }));
        QCOMPARE(rowsShown(model), good);
        // Held while the side list opens: its rows come at once, and stay when the answer fails.
        routeHistory(*server, 500, "busy", "hold");
        const qsizetype before = asked();
        model.updateTransactionList();
        QTRY_VERIFY_WITH_TIMEOUT(asked() > before, 30000);
        model.selectWallets(&side.proxy);
        QCOMPARE(rowsShown(model), good);
        server->Release();
        QVERIFY(answered());
        QCOMPARE(rowsShown(model), good);
        routeHistory(*server, 200, envelope({}));
        QVERIFY(refreshAtTheBackend(update));
        QCOMPARE(rowsShown(model), good);
        QVERIFY(refreshAtTheBackend([&] { model.selectWallets(&page.proxy, true); }));
        QCOMPARE(rowsShown(model), good);

        // The next good answer changes them: a payment received on B comes in.
        QJsonArray more = twoWalletsHistory();
        more.append(tx("aa00000000000000000000000000000000000000000000000000000000000005", 1,
            { io(kOut, "9000", "p5") }, { io(kB, "5000") }));
        routeHistory(*server, 200, envelope(more));
        QVERIFY(refreshAtTheBackend(update));
        QStringList after = good;
        after.append(QStringLiteral("05 2 B 5000 1 0"));
        after.sort();
        QCOMPARE(rowsShown(model), after);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsHistoryE2eTest)
#include "KtTransactionsHistory_e2e_test.moc"
