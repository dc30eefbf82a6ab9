// The EVM chain list and the probes of its RPC endpoints: the list through the bridge (the
// library's answer scripted at the seam), and eth_blockNumber probes against the HTTPS fixture
// (answers with delays, an endpoint that never speaks, a forged id), and against local nodes that
// speak plain http on this machine (ganache).

#include "models/KtChainList.h"

#include "bridge/KtLib.h"
#include "bridge/TlApi.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "services/Downloader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Scripts the chain list that a KtLib hands to KtChainList, then checks the rows and what the
// probes make of each endpoint. The two globals are the scripted answer, so a test sets them
// before it calls refreshChainList. Probe tests then route replies on the HTTPS fixture or start
// local nodes, call autoRefreshRpcInfo, wait on pendingProbeCount, and read the endpoint maps back
// through role 264. The fixture server is shared between tests and cleared before each one.
std::vector<evmChainInfoS> gChains;
uint16_t gStatus = 0x9000;

// Replies before it returns. The return value stays 0x9000 even when gStatus is a failure, so a
// failing list reaches the bridge through the callback and not as a refused call.
uint16_t scriptedChainList(const std::string &, std::function<void(uint16_t, const std::vector<evmChainInfoS> &)> reply)
{
    reply(gStatus, gChains);
    return 0x9000;
}

TlApi scriptedApi()
{
    TlApi api;
    api.EvmChainList = &scriptedChainList;
    return api;
}

QVariantList rpcOf(const KtChainList &list, int row)
{
    return list.data(list.index(row), 264).toList();
}

// Looks an endpoint up by URL because probes reorder the list. An unknown URL gives an empty map,
// whose latency reads as 0 and not -1, so a wait for "latency >= 0" can also be met by a missing
// endpoint.
QVariantMap endpoint(const KtChainList &list, int row, const QString &url)
{
    for (const QVariant &v : rpcOf(list, row))
        if (v.toMap().value(QStringLiteral("url")).toString() == url)
            return v.toMap();
    return {};
}

} // namespace

// The tests that need a model build their own KtLib and KtChainList; only the fixture server lives
// across them.
class KtChainListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server_;

    QString url(const char *kind, const char *path) const { return QString::fromStdString(server_->Url(kind, path)); }

    // A POST route whose reply carries the request's id (or the given one) and the result.
    void route(const char *path, const QString &result, int delayMs, const QString &id = QStringLiteral("$id"))
    {
        // The id goes into the body without added quotes, so a caller passes a complete JSON
        // value: 7 is a number, "5_1" with its quotes is a string.
        QJsonObject reply{{"status", 200}, {"echoId", true},
            {"body", QStringLiteral("{\"jsonrpc\":\"2.0\",\"id\":%1,\"result\":\"%2\"}").arg(id, result)}};
        if (delayMs > 0) {
            reply.insert("fault", "delay");
            reply.insert("delayMs", delayMs);
        }
        const QByteArray text = QJsonDocument(QJsonObject{{"method", "POST"}, {"path", path}, {"reply", reply}})
                                    .toJson(QJsonDocument::Compact);
        // Route gets the members without the enclosing braces, so the first and last characters of
        // the compact JSON are cut off.
        server_->Route(text.mid(1, text.size() - 2).toStdString());
    }

    // Leaves row 0 as chain 1337 with the given endpoints and row 1 as chain 5, which no test
    // selects. A failed QVERIFY in here returns from this helper only; the calling test runs on.
    void loadChains(KtLib &lib, KtChainList &list, const std::vector<std::string> &rpcs)
    {
        // listArrives ends with a failing status in this global, so it is set back here.
        gStatus = 0x9000;
        gChains = {{"Test chain", "TST", 1337, 18, true, 2, rpcs, {{"scan", "https://scan.example/api"}}},
            {"Other", "OTH", 5, 9, false, 0, {url("good", "/other").toStdString()}, {}}};
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        list.refreshChainList();
        // wait() counts only signals that come after it is called, so this also needs the rows to
        // arrive from the event loop and not inside refreshChainList.
        QVERIFY(inserted.wait(10000));
        Q_UNUSED(lib);
    }

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<ktest::HttpsFixture>();
        server_->TrustTestCa();
    }
    // Runs before each test and each data row. probeRequestAndUnknownChain depends on it, as it
    // expects exactly one request in the log.
    void init() { server_->Clear(); }

    void listArrives()
    {
        KtLib lib(scriptedApi());
        // The list keeps a pointer to lib, so lib is declared first and is destroyed last.
        KtChainList list(&lib);
        QSignalSpy refreshing(&list, &KtChainList::refreshingChanged);
        gChains = {{"Test chain", "TST", 1337, 18, true, 2, {"https://a.example/", "https://b.example/"},
            {{"scan", "https://scan.example/api"}}}};
        // Two requests before any answer: one signal when the first starts, one after the second answer.
        list.refreshChainList();
        list.refreshChainList();
        QTRY_COMPARE(refreshing.size(), 2);
        QVERIFY(!list.refreshing());
        // Two answers with the same chain still make one row: the second answer does not append to
        // the first.
        QCOMPARE(list.rowCount(), 1);
        const QModelIndex row = list.index(0);
        QCOMPARE(list.data(row, 257).toString(), QStringLiteral("Test chain"));
        QCOMPARE(list.data(row, 258).toString(), QStringLiteral("TST"));
        QCOMPARE(list.data(row, 259).toLongLong(), 1337);
        QCOMPARE(list.data(row, 260).toString(), QStringLiteral("1337"));
        QCOMPARE(list.data(row, 261).toInt(), 18);
        QCOMPARE(list.data(row, 262).toBool(), true);
        QCOMPARE(list.data(row, 263).toUInt(), 2u);
        // The roles read here run from 257 to 265; the next number gives an invalid value.
        QVERIFY(!list.data(row, 266).isValid());
        const QVariantList rpc = rpcOf(list, 0);
        QCOMPARE(rpc.size(), 2);
        for (const QVariant &v : rpc) {
            // Before a probe is answered an endpoint has latency -1, height 0 and the status
            // Unresponsive. The later tests read -1 as "no accepted answer".
            QCOMPARE(v.toMap().value("latency").toLongLong(), -1);
            QCOMPARE(v.toMap().value("blockHeight").toULongLong(), 0u);
            QCOMPARE(v.toMap().value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Unresponsive);
        }
        QCOMPARE(list.data(row, 265).toList().value(0).toMap().value("name").toString(), QStringLiteral("scan"));
        // Only the chain id (259) and the decimals (261) count as numeric. Role 260 is the id as
        // text, and 263 is left out although it holds a number.
        QCOMPARE(list.numericRoles(), QList<int>({259, 261}));
        QCOMPARE(list.boolRoles(), QList<int>({262}));

        // A failed request keeps the rows.
        gStatus = 0x9789;
        list.refreshChainList();
        // The count goes from 2 to 4: a failed request also signals its start and its end.
        QTRY_COMPARE(refreshing.size(), 4);
        QCOMPARE(list.rowCount(), 1);
    }

    void probesRankEndpoints()
    {
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = url("good", "/a"), b = url("good", "/b"), c = url("good", "/c");
        loadChains(lib, list, {a.toStdString(), b.toStdString(), c.toStdString()});
        // A reports block 16 and B block 17. One block apart is still level, so both are OK and
        // latency alone decides their order. C has no route.
        route("/a", QStringLiteral("0x10"), 120);
        route("/b", QStringLiteral("0x11"), 700);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.autoRefreshRpcInfo(1337, true);
        // Probes are counted as soon as the call returns: three for chain 1337, none for the
        // endpoint of chain 5.
        QCOMPARE(list.pendingProbeCount(), 3);
        // B has the longest delay, so it is the one waited for. The isEmpty check keeps a missing
        // entry, with its latency of 0, from ending the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!endpoint(list, 0, b).isEmpty() && endpoint(list, 0, b).value("latency").toLongLong() >= 0, 10000);
        QTRY_COMPARE(list.pendingProbeCount(), 0);
        // Stops the sweeps so that a later probe does not change the values while they are
        // compared.
        list.autoRefreshRpcInfo(-1, false);

        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({264}));
        QCOMPARE(endpoint(list, 0, a).value("blockHeight").toULongLong(), 16u);
        QCOMPARE(endpoint(list, 0, b).value("blockHeight").toULongLong(), 17u);
        QCOMPARE(endpoint(list, 0, a).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_OK);
        QCOMPARE(endpoint(list, 0, b).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_OK);
        // The lower bounds lie 20 ms under the scripted delays to allow for timer granularity.
        // There is no upper bound, as a busy machine can add any amount.
        QVERIFY(endpoint(list, 0, a).value("latency").toLongLong() >= 100);
        QVERIFY(endpoint(list, 0, b).value("latency").toLongLong() >= 680);
        // C answered 404: unchanged, unresponsive and last; the faster of A and B comes first.
        const QVariantList rpc = rpcOf(list, 0);
        const bool aFaster = endpoint(list, 0, a).value("latency").toLongLong() < endpoint(list, 0, b).value("latency").toLongLong();
        QCOMPARE(rpc.at(0).toMap().value("url").toString(), aFaster ? a : b);
        QCOMPARE(rpc.at(1).toMap().value("url").toString(), aFaster ? b : a);
        QCOMPARE(rpc.at(2).toMap().value("url").toString(), c);
        QCOMPARE(endpoint(list, 0, c).value("latency").toLongLong(), -1);
        QCOMPARE(endpoint(list, 0, c).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Unresponsive);
        // The other chain was not probed.
        QCOMPARE(endpoint(list, 1, url("good", "/other")).value("latency").toLongLong(), -1);
    }

    // A stands at 0xa, block 10. With B at 5 the gap is 5 and B is Behind; at 6 the gap is 4 and B
    // is still OK.
    void behindBoundary_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<int>("status");
        QTest::newRow("5 behind") << "0x5" << int(KtInfo::ERS_Behind);
        QTest::newRow("4 behind") << "0x6" << int(KtInfo::ERS_OK);
    }
    void behindBoundary()
    {
        QFETCH(QString, low);
        QFETCH(int, status);
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = url("good", "/a"), b = url("good", "/b");
        loadChains(lib, list, {a.toStdString(), b.toStdString()});
        route("/a", QStringLiteral("0xa"), 0);
        route("/b", low, 0);
        list.autoRefreshRpcInfo(1337, true);
        QTRY_COMPARE_WITH_TIMEOUT(list.pendingProbeCount(), 0, 10000);
        // The Latin-1 copy is a temporary that lives until the end of this full expression, which
        // is long enough for the string_view into it.
        QCOMPARE(endpoint(list, 0, b).value("blockHeight").toULongLong(), uint256_t(std::string_view(low.toLatin1().constData())).low64());
        QCOMPARE(int(endpoint(list, 0, b).value("status").value<KtInfo::EvmRpcStatusE>()), status);
        QCOMPARE(endpoint(list, 0, a).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_OK);
    }

    // A genuine id is a string of the chain id, an underscore and digits. The rows break this in
    // turn: not a string, one part too many, chain 5 in place of 1337, and the right shape with
    // digits the probe did not send.
    void forgedIdsIgnored_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("number") << "7";
        QTest::newRow("three parts") << "\"1337_1_2\"";
        QTest::newRow("another chain") << "\"5_1\"";
        QTest::newRow("claims to be early") << "\"1337_99999999999999\"";
    }
    void forgedIdsIgnored()
    {
        QFETCH(QString, id);
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = url("good", "/a");
        loadChains(lib, list, {a.toStdString()});
        route("/a", QStringLiteral("0x10"), 0, id);
        list.autoRefreshRpcInfo(1337, true);
        // Waiting for zero matters: the values checked below are also those of an endpoint not yet
        // answered. It shows too that a rejected reply still ends its probe.
        QTRY_COMPARE_WITH_TIMEOUT(list.pendingProbeCount(), 0, 10000);
        QCOMPARE(endpoint(list, 0, a).value("latency").toLongLong(), -1);
        QCOMPARE(endpoint(list, 0, a).value("blockHeight").toULongLong(), 0u);
    }

    void silentEndpointDoesNotPileUp()
    {
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = url("good", "/a"), silent = url("silent", "/s");
        loadChains(lib, list, {a.toStdString(), silent.toStdString()});
        route("/a", QStringLiteral("0x10"), 0);
        // At 50 ms about twenty sweeps fit into the one-second wait, so a new probe per sweep for
        // the silent endpoint would push the count far above the limit of 2. That limit leaves
        // room for one probe of A in flight.
        list.setProbeInterval(50);
        list.autoRefreshRpcInfo(1337, true);
        QTest::qWait(1000);
        // Sweeps keep running; the silent endpoint has its one probe and no more.
        QVERIFY(list.pendingProbeCount() <= 2);
        QCOMPARE(endpoint(list, 0, silent).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Unresponsive);
        QCOMPARE(endpoint(list, 0, a).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_OK);
        QCOMPARE(rpcOf(list, 0).at(1).toMap().value("url").toString(), silent);
        list.autoRefreshRpcInfo(-1, false);
    }

    // Nodes the user runs on this machine answer over http: two nodes of one chain ten blocks
    // apart and a closed port rank as level, behind and unresponsive.
    void localNodesOverHttp()
    {
        ktest::GanacheNode level, behind;
        level.Rpc("evm_mine", R"([{"blocks":10}])");
        QTcpServer closed;
        // Listening lets the system choose a free port; once closed, the port has no listener and
        // a probe to it is refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString closedUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = QString::fromStdString(level.Url()), b = QString::fromStdString(behind.Url());
        // The endpoints go in as closed, behind, level, the reverse of the expected ranking, so
        // the final order can only come from the probes.
        loadChains(lib, list, {closedUrl.toStdString(), b.toStdString(), a.toStdString()});
        list.autoRefreshRpcInfo(1337, true);
        // The closed port never gets a latency, so its end shows only in the pending count.
        QTRY_VERIFY_WITH_TIMEOUT(endpoint(list, 0, a).value("latency").toLongLong() >= 0
                && endpoint(list, 0, b).value("latency").toLongLong() >= 0 && list.pendingProbeCount() == 0,
            30000);
        list.autoRefreshRpcInfo(-1, false);
        QVERIFY(endpoint(list, 0, a).value("blockHeight").toULongLong()
            >= endpoint(list, 0, b).value("blockHeight").toULongLong() + 10);
        QCOMPARE(endpoint(list, 0, a).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_OK);
        QCOMPARE(endpoint(list, 0, b).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Behind);
        QCOMPARE(endpoint(list, 0, closedUrl).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Unresponsive);
        QCOMPARE(endpoint(list, 0, closedUrl).value("latency").toLongLong(), -1);
        const QVariantList rpc = rpcOf(list, 0);
        QCOMPARE(rpc.at(0).toMap().value("url").toString(), a);
        QCOMPARE(rpc.at(1).toMap().value("url").toString(), b);
        QCOMPARE(rpc.at(2).toMap().value("url").toString(), closedUrl);
    }

    void probeRequestAndUnknownChain()
    {
        KtLib lib(scriptedApi());
        KtChainList list(&lib);
        const QString a = url("good", "/a");
        // An endpoint with credentials in it is never asked.
        QString credentials = url("good", "/a");
        // The URL with credentials leads to the same routed path as A. If it were probed it would
        // get a good answer and a second log entry, so the status and the log size below both
        // prove that it was skipped.
        credentials.replace(QStringLiteral("https://"), QStringLiteral("https://me:secret@"));
        loadChains(lib, list, {a.toStdString(), credentials.toStdString()});
        route("/a", QStringLiteral("0x10"), 0);
        // No chain selected yet, then one that is not listed: nothing is sent.
        list.autoRefreshRpcInfo(-1, true);
        list.autoRefreshRpcInfo(42, true);
        QCOMPARE(list.pendingProbeCount(), 0);
        list.autoRefreshRpcInfo(1337, true);
        QTRY_COMPARE_WITH_TIMEOUT(list.pendingProbeCount(), 0, 10000);
        // Stopped before the log is read, so that another sweep cannot add a second request.
        list.autoRefreshRpcInfo(-1, false);
        QCOMPARE(endpoint(list, 0, credentials).value("status").value<KtInfo::EvmRpcStatusE>(), KtInfo::ERS_Unresponsive);
        const rapidjson::Document log = server_->Log();
        QCOMPARE(log.GetArray().Size(), 1u);
        const auto &entry = log.GetArray()[0];
        QCOMPARE(QString::fromUtf8(entry["method"].GetString()), QStringLiteral("POST"));
        const QString body = QString::fromUtf8(entry["body"].GetString());
        // The body is matched as text, with its uneven spacing, so a body that is equal as JSON
        // but written differently fails here.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\{\"method\":\"eth_blockNumber\", \"params\":\\[\\] , "
                                                   "\"id\":\"1337_[0-9]+\", \"jsonrpc\":\"2.0\"\\}$"))
                     .match(body)
                     .hasMatch(),
            qPrintable(body));
    }

    // The object column is the return value: whether the reply parses as a JSON object. An
    // unusable result inside an object still returns true, with height 0. In "low 64 bits" the
    // value is 2^64 + 5, and 5 remains.
    void replyHeights_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("object");
        QTest::addColumn<quint64>("height");
        QTest::newRow("hex") << QByteArray(R"({"result":"0x1f"})") << true << quint64(31);
        QTest::newRow("decimal") << QByteArray(R"({"result":"31"})") << true << quint64(31);
        QTest::newRow("bad digit") << QByteArray(R"({"result":"0x1g"})") << true << quint64(0);
        QTest::newRow("number result") << QByteArray(R"({"result":31})") << true << quint64(0);
        QTest::newRow("low 64 bits") << QByteArray(R"({"result":"0x10000000000000005"})") << true << quint64(5);
        QTest::newRow("array") << QByteArray("[1]") << false << quint64(0);
        QTest::newRow("cut") << QByteArray(R"({"result":)") << false << quint64(0);
    }
    void replyHeights()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, object);
        QFETCH(quint64, height);
        // Starts at a value no row expects, so a height of 0 must have been written by replyHeight
        // and not left over.
        quint64 h = 99;
        QCOMPARE(KtChainList::replyHeight(reply, &h), object);
        if (object)
            QCOMPARE(h, height);
    }
};

// Runs without a GUI application, so no display is needed, but still with the event loop that the
// signals and sockets depend on.
QTEST_GUILESS_MAIN(KtChainListTest)
#include "KtChainList_e2e_test.moc"
