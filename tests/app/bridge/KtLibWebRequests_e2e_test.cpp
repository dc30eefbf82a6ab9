// The bridge's web requests against the real libtamberlib.so: the HTTPS fixture server (its test CA
// trusted) stands in for the maker's backend, its rate service, the update server and a node that
// refuses a broadcast, its signed lists signed with the development list key; ganache is the node of
// a user-added EVM network.

#include "BridgeTesting.h"
#include "SignedListTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/TamberLib.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

// Lays down canned HTTPS replies, calls one bridge method and then checks both sides: the
// arguments of the answering signals and the request bodies the server logged. One server, one
// node and one bridge are made in initTestCase and shared by the slots, so init clears the server
// before each slot and row. Spies are attached before the call, because an answer emitted earlier
// would be lost to them. The QTRY waits run this thread's event loop while the bridge works, and
// their limits only bound a failing run.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// The library reads the backend's host when it loads: the server starts first, and the test runs
// again with the host set and the server handed over.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

using NetworkSpy = void (KtLib::*)(KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString, KtInfo::WalletTypeE);

} // namespace

class KtLibWebRequestsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    // Held by pointer because the node is started in initTestCase, where an exception from its
    // constructor becomes a test failure with its text.
    std::unique_ptr<ktest::GanacheNode> node;
    // A plain pointer with a fixed order: made after tl_Init and deleted first in cleanupTestCase.
    // If initTestCase stops early it stays null, and deleting null does nothing.
    KtLib* lib = nullptr;

    // Writes the server's rule as JSON text. Method, path and body are quoted here, but extra is
    // pasted unquoted behind the body, inside the reply object, so it must start with a comma and
    // be valid JSON: ,"fault":"bom" gives {"status":200,"body":"...","fault":"bom"}. The status is
    // 200 for every rule made this way.
    void route(const std::string& method, const std::string& path, const std::string& body, const std::string& extra = "")
    {
        server->Route("\"method\":" + ktest::quote(QString::fromStdString(method))
            + ",\"path\":" + ktest::quote(QString::fromStdString(path))
            + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + extra + "}");
    }

    // The bodies of the requests to paths that start with the text.
    QList<QJsonObject> requestsTo(const std::string& path)
    {
        // The test with rfind at position 0 compares only the start of the url, so "/" selects
        // every logged request that has one. A request without a text body still adds an empty
        // object, so the size of the list is the number of requests.
        QList<QJsonObject> bodies;
        // The document is kept in a local because the loop walks entries that live inside it.
        const rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray())
            if (entry.HasMember("url") && std::string(entry["url"].GetString()).rfind(path, 0) == 0)
                bodies.append(QJsonDocument::fromJson(entry.HasMember("body") && entry["body"].IsString()
                        ? QByteArray(entry["body"].GetString())
                        : QByteArray())
                                  .object());
        return bodies;
    }

private slots:
    // Each step needs the one before it to have worked: a failed QVERIFY2, QFAIL or QCOMPARE
    // returns from the slot, and Qt Test then skips the test slots but still calls
    // cleanupTestCase.
    void initTestCase()
    {
        // Takes over the server started before the second run of the program; a second server
        // would not be the one whose host the library read when it loaded.
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        try {
            node = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        // The library is initialised before the bridge that calls it exists.
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
    }

    // The bridge goes first, while the endpoints its requests may still be using are there; the
    // node and the server follow.
    void cleanupTestCase()
    {
        delete lib;
        node.reset();
        server.reset();
    }

    // Runs before each data row as well. The exact request counts in the slots, such as one
    // request under "/", depend on starting from an emptied server.
    void init() { server->Clear(); }

    // Fiat values are asked for by asset identifier (the library upper-cases them) and come back
    // keyed by the caller's wallet types, a token's included.
    void fiatValuesByAssetId()
    {
        // The two lists of supported currencies name ETH but not the token, which is still
        // expected to be priced.
        route("GET", "/api-live/rates/SupportedCrypto", "{\"currencies\":[\"BTC\",\"ETH\"]}");
        route("GET", "/api-live/rates/SupportedFiat", "{\"currencies\":[\"USD\"]}");
        // The second entry is named as the library spells the token in its request, with the whole
        // address in capitals including the X of the prefix.
        route("POST", "/api-live/rates/CryptoFiatValueBatch",
            "[{\"from\":\"BTC\",\"to\":[{\"toFiat\":\"USD\",\"fiatMilUnits\":65000123}],\"changes\":{}},"
            "{\"from\":\"ETH~ERC20~0XDAC1\",\"to\":[{\"toFiat\":\"USD\",\"fiatMilUnits\":1001}],\"changes\":{}}]");
        // The address is given in mixed case, so the request checked below shows the change to
        // upper case: 0xdAC1 is sent as 0XDAC1.
        const KtInfo::walletTypeWithAddressS token(KtInfo::WalletTypeE(0x23000000), "0xdAC1");
        using Values = QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>>;
        QueuedSignalSpy values(lib, &KtLib::exchangeFiatValueFilled);
        lib->ExchangeFiatValue({ KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), token }, { KtInfo::FT_USDollar });
        QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, 30000);
        QCOMPARE(values[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QList<QJsonObject> sent = requestsTo("/api-live/rates/CryptoFiatValueBatch");
        // Both assets travel in one request, joined by a comma, rather than in one request each.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["fromCrypto"].toString(), QStringLiteral("BTC,ETH~ERC20~0XDAC1"));
        QCOMPARE(sent[0]["toFiat"].toString(), QStringLiteral("USD"));
        const Values got = values[0][1].value<Values>();
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].first.first, KtInfo::WT_bitCoin);
        QCOMPARE(got[0].second.currentValue, uint256_t(uint64_t(65000123)));
        // The answer for ETH~ERC20~0XDAC1 must come back under 0x23000000, the type the caller
        // passed, and not under the type of ETH. Both amounts arrive as the very integers of the
        // reply.
        QCOMPARE(got[1].first.first, token.walletType);
        QCOMPARE(got[1].second.currentValue, uint256_t(uint64_t(1001)));
    }

    // Names, addresses and exchange history are asked for by asset identifier.
    void namesAndExchangeHistoryByAssetId()
    {
        // The forty digits are stored without the prefix; the reply and the call each put 0x in
        // front.
        const std::string hex40 = "52908400098527886e0f7030069857d2e4169ee7";
        route("POST", "/api-live/blockChain/CRYPTO/resolveName",
            "{\"errorCode\":null,\"responseBody\":[{\"crypto\":\"ETH\",\"name\":\"a.eth\",\"address\":\"0x" + hex40 + "\"}]}");
        // An empty list is a valid answer: the signal still has to report EC_NO_ERROR.
        route("POST", "/api-live/blockChain/CRYPTO/resolveAddress", "{\"errorCode\":null,\"responseBody\":[]}");
        route("POST", "/api-live/blockChain/exchange/getMetaTransactions", "{\"errorCode\":null,\"responseBody\":[]}");
        const KtInfo::walletTypeWithAddressS eth(KtInfo::WT_ethereum);
        QueuedSignalSpy names(lib, &KtLib::resolveNameFilled);
        QueuedSignalSpy addresses(lib, &KtLib::resolveAddressFilled);
        QueuedSignalSpy history(lib, &KtLib::metaTransactionsFilled);
        lib->ResolveName(eth, { "a.eth" });
        lib->ResolveAddress(eth, { QString::fromStdString("0x" + hex40) }, false);
        lib->MetaTransactions(KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin), { "bc1qa", "bc1qb" });
        // The three requests run independently and may be answered in any order, so the wait is on
        // the sum of the counts.
        QTRY_COMPARE_WITH_TIMEOUT(names.count() + addresses.count() + history.count(), 3, 30000);
        QCOMPARE(names[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        using Names = QHash<QString, QString>;
        // The result is keyed by the name that was asked for.
        QVERIFY(names[0][3].value<Names>().contains("a.eth"));
        QCOMPARE(addresses[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(history[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QList<QJsonObject> named = requestsTo("/api-live/blockChain/CRYPTO/resolveName");
        const QList<QJsonObject> reversed = requestsTo("/api-live/blockChain/CRYPTO/resolveAddress");
        const QList<QJsonObject> records = requestsTo("/api-live/blockChain/exchange/getMetaTransactions");
        QCOMPARE(named.size(), 1);
        QCOMPARE(named[0]["crypto"].toString(), QStringLiteral("ETH"));
        QCOMPARE(named[0]["names"].toString(), QStringLiteral("a.eth"));
        QCOMPARE(reversed.size(), 1);
        QCOMPARE(reversed[0]["crypto"].toString(), QStringLiteral("ETH"));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0]["currency"].toString(), QStringLiteral("BTC"));
        // Several addresses go out as one text joined by commas, in the caller's order.
        QCOMPARE(records[0]["address"].toString(), QStringLiteral("bc1qa,bc1qb"));
    }

    // Three banners are sent and two are expected, in their original order: the one with the odd
    // picture URL is dropped on its own, and the rest of the list survives.
    void signedBannersAndEvents()
    {
        if (std::string(KETTARA_BACKEND_SIGNING_KEY) != "")
            QFAIL("the build's list key is not the test key: these tests need the test configuration");
        const QList<ktest::SignedBanner> banners = { { "Stake", "Earn", "https://halvern.test/s", ktest::pngUrl(QColor("#1f6feb"), 60, 20) },
            { "Broken", "", "https://halvern.test/b", "data:image/png;charset=x;base64,AAAA" },
            { "Swap", "Fast", "https://halvern.test/w", ktest::pngUrl(QColor("#2da44e"), 30, 30) } };
        route("POST", "/api-live/blockChain/application/bannersInfo", ktest::bannerListBody(banners));
        const QString picture = ktest::pngUrl(QColor("#bf3989"), 8, 8);
        // The signed text is the plain run of the element's values without separators: the margins
        // 4, -12, 0 and 3 give 4-1203, then come the rotation -90 and the picture URL. The theme,
        // and the event's name and description, are not part of it. The order must match the one
        // the check uses, or the signature fails.
        const std::string element = "walletButton" + std::string("4-1203") + "-90" + picture.toStdString();
        route("POST", "/api-live/blockChain/application/eventsInfo",
            "{\"errorCode\":null,\"responseBody\":[{\"name\":\"Winter\",\"description\":\"Snow\",\"elements\":[{\"qmlId\":"
            "\"walletButton\",\"baseTheme\":\"dark\",\"marginLeft\":4,\"marginRight\":-12,\"marginTop\":0,"
            "\"marginBottom\":3,\"rotation\":-90,\"image\":"
                + ktest::quote(picture) + ",\"signature\":" + ktest::quote(ktest::signText(element)) + "}]}]}");
        QueuedSignalSpy bannerSpy(lib, &KtLib::bannersFetched);
        QueuedSignalSpy eventSpy(lib, &KtLib::eventsFetched);
        lib->FetchBanners();
        lib->FetchEvents();
        // Both fetches are in flight together, so either signal may come first.
        QTRY_COMPARE_WITH_TIMEOUT(bannerSpy.count() + eventSpy.count(), 2, 20000);
        QCOMPARE(int(bannerSpy[0][0].value<KtInfo::ErrorCodeE>()), 0x9000);
        const auto fetched = bannerSpy[0][1].value<QList<KtInfo::bannerInfoS>>();
        QCOMPARE(fetched.size(), 2);
        QCOMPARE(fetched[0].name, QString("Stake"));
        QCOMPARE(fetched[0].image.size(), QSize(60, 20));
        QCOMPARE(fetched[1].link, QString("https://halvern.test/w"));
        QVERIFY(!bannerSpy[0][2].toString().isEmpty());
        const auto events = eventSpy[0][1].value<QList<KtInfo::eventInfoS>>();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].name, QString("Winter"));
        QCOMPARE(events[0].items.size(), 1);
        // A negative margin has to keep its sign through the JSON, the signed text and the signal.
        QCOMPARE(events[0].items[0].marginRight, -12);
        QCOMPARE(events[0].items[0].rotation, -90);
        // The size can only be right if the picture in the data URL was really decoded, since the
        // reply does not state it.
        QCOMPARE(events[0].items[0].image.size(), QSize(8, 8));
        const auto sent = requestsTo("/api-live/blockChain/application/bannersInfo")
            + requestsTo("/api-live/blockChain/application/eventsInfo");
        // One request per list, and both carry the same application text.
        QCOMPARE(sent.size(), 2);
        for (const QJsonObject& body : sent)
            QCOMPARE(body.value("application").toString(), QString("KETTARA_DESKTOP_V2"));
    }

    // The upload carries the Base64 text of the log's gzip stream; the reply's ticket is only logged
    // on failure.
    void debugLogUpload()
    {
        route("POST", "/api-live/blockChain/application/submitDebugLog", "{\"errorCode\":null,\"responseBody\":\"T-77\"}");
        QueuedSignalSpy uploads(lib, &KtLib::debugLogSubmitted);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        QByteArray log;
        for (int i = 0; i < 400; ++i)
            log += "12:00:0" + QByteArray::number(i % 10) + " wallet model refreshed " + QByteArray::number(i) + "\n";
        // The caller's ticket T-5 differs from T-77 in the reply, so the checks below tell which
        // of the two the signal carries: it is the caller's.
        lib->SubmitDebugLog("T-5", "send fails", log, false);
        QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
        QCOMPARE(int(uploads[0][0].value<KtInfo::ErrorCodeE>()), 0x9000);
        QCOMPARE(uploads[0][1].toString(), QString("T-5"));
        QCOMPARE(uploads[0][2].toBool(), false);
        // Waited for separately, because the test does not assume that networkStatus comes before
        // debugLogSubmitted.
        QTRY_COMPARE(network.count(), 1);
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_OK);
        const auto sent = requestsTo("/api-live/blockChain/application/submitDebugLog");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("ticketId").toString(), QString("T-5"));
        // Undoes the packing in reverse order, Base64 first and then gzip, and expects the log
        // back byte for byte. Base64 text is pure ASCII, so toLatin1 loses nothing.
        QCOMPARE(ktest::gunzip(QByteArray::fromBase64(sent[0].value("debugLog").toString().toLatin1())), log);
    }

    // The library refuses a request without its addresses; the refusal is the answer.
    void aRefusalOfTheLibraryIsAnswered()
    {
        QueuedSignalSpy staking(lib, &KtLib::walletStakingInfoFilled);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(lib, &KtLib::logIt);
        // The address list is empty and no reply is laid down, because the request is not expected
        // to leave the library.
        lib->WalletStakingInfo(KtInfo::WT_cardano, {});
        // Only the log line is waited for. The staking answer and the network status are read
        // right after it, so both must have arrived by then.
        QTRY_COMPARE(log.count(), 1);
        QCOMPARE(staking.count(), 1);
        QCOMPARE(int(staking[0][0].value<KtInfo::ErrorCodeE>()), 0x6AF0);
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_Failed);
        // The same status reaches the caller twice, in the method's own signal and in
        // networkStatus.
        QCOMPARE(int(network[0][1].value<KtInfo::ErrorCodeE>()), 0x6AF0);
        // The wallet type appears in hexadecimal without a prefix, and nothing follows the colon.
        QCOMPARE(log[0][1].toString(), QString("WalletStakingInfo failed for e0000 : "));
    }

    // The reply offers 3.4.1 while the request reports 3.3.3. The answer carries the newer
    // version, its path and the release notes of both entries.
    void updateCheckOfThisBuild()
    {
        // This reply is a bare array, without the errorCode and responseBody wrapper of the
        // backend's replies above.
        route("POST", "/",
            R"([{"major":3,"minor":4,"revision":1,"date":1783000000,"path":"https://halvern.test/k-3.4.1.bin","releaseNotesHtml":"Faster sync"},)"
            R"({"major":3,"minor":3,"revision":3,"releaseNotesHtml":"Fixes"}])");
        QueuedSignalSpy checked(lib, &KtLib::updateChecked);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        lib->UpdateCheck("tamber_appl_TamberUSB");
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 20000);
        const QVariantList& a = checked[0];
        // A found update is reported as 0x6996 and not as 0x9000, although the request itself went
        // well and networkStatus says NS_OK.
        QCOMPARE(int(a[0].value<KtInfo::ErrorCodeE>()), 0x6996);
        QCOMPARE(a[1].toString(), QString("https://halvern.test/k-3.4.1.bin"));
        QCOMPARE(a[2].toString(), QString("tamber_appl_TamberUSB"));
        const QVariantMap version = a[3].toMap();
        QCOMPARE(version.value("major").toInt(), 3);
        QCOMPARE(version.value("minor").toInt(), 4);
        QCOMPARE(version.value("revision").toInt(), 1);
        // The reply gives seconds since the epoch. The moment lies in the middle of its year, so
        // the local time zone cannot move it into another one.
        QCOMPARE(version.value("date").toDate().year(), 2026);
        // The notes come in the order of the reply, with one empty text behind them.
        QCOMPARE(a[4].toStringList(), QStringList({ "Faster sync", "Fixes", "" }));
        QTRY_COMPARE(network.count(), 1);
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_OK);
        const auto sent = requestsTo("/");
        // Since "/" matches any path, this also shows that the check made no second request
        // anywhere on the server.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("component").toString(), QString("tamber_appl_TamberUSB"));
        // The call names no version, and the request still states one.
        QCOMPARE(sent[0].value("version").toString(), QString("3.3.3"));
    }

    // The three entries separate a missing date from a zero one: the entry without a date is left
    // out, the one with date 0 is delivered, so two alerts are expected.
    void alertsBehindAByteOrderMark()
    {
        route("POST", "/alerts",
            R"([{"severity":2,"message":"Maintenance","date":1783000000},{"severity":1,"message":"no date"},)"
            R"({"severity":3,"message":"Update now","date":0}])",
            R"(,"fault":"bom")");
        QueuedSignalSpy alerts(lib, &KtLib::alert);
        QueuedSignalSpy checked(lib, &KtLib::updateChecked);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        // The last argument turns the call into a request for alerts, which is why the reply is
        // laid down under /alerts.
        lib->UpdateCheck("tamber_fmwr_TamberUSB", { { "major", 1 } }, QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(network.count(), 1, 20000);
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_OK);
        QTRY_COMPARE(alerts.count(), 2);
        QCOMPARE(alerts[0][1].toUInt(), 2u);
        QCOMPARE(alerts[0][2].toString(), QString("Maintenance"));
        QCOMPARE(alerts[0][3].toDateTime().toSecsSinceEpoch(), 1783000000);
        QCOMPARE(alerts[1][2].toString(), QString("Update now"));
        // Leaves time for a stray updateChecked to arrive; without the pause a count of 0 would
        // prove little.
        QTest::qWait(50);
        QCOMPARE(checked.count(), 0);
    }

    // Qt Test calls this after initTestCase, so the server's addresses can be used in the rows.
    void updateServiceFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        // Nothing is expected to listen on port 1 of this machine, so the connection itself fails.
        // That has its own status, 0x9789, while the two rows below share 0x6385.
        QTest::newRow("unreachable") << "https://127.0.0.1:1/" << 0x9789;
        QTest::newRow("certificate of another CA")
            << QString::fromStdString(server->Url("unknownca", "/", "127.0.0.1")) << 0x6385;
        QTest::newRow("not https") << QString::fromStdString(server->Url("plain", "/", "127.0.0.1")) << 0x6385;
    }

    void updateServiceFailures()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        // Answers any method and path with a valid empty list. If a request did get through, it
        // would succeed, and the row could not pass because of a missing reply.
        route("*", "/*", "[]");
        QueuedSignalSpy checked(lib, &KtLib::updateChecked);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(lib, &KtLib::logIt);
        const QVariantMap version = { { "major", 2 }, { "minor", 1 } };
        lib->UpdateCheck("tamber_fmwr_TamberUSB", version, url);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 30000);
        QCOMPARE(int(checked[0][0].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(checked[0][1].toString(), QString());
        // On failure the caller's own version map comes back unchanged, while the path and the
        // notes are empty.
        QCOMPARE(checked[0][3].toMap(), version);
        QCOMPARE(checked[0][4].toStringList(), QStringList());
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_Failed);
        QCOMPARE(int(network[0][1].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(log[0][1].toString(), QString("Update check failed for tamber_fmwr_TamberUSB"));
    }

    // The last column is the chain id that the signal must carry. It is the node's own id whenever
    // the node answered, so asking for 5 returns the real id; with no node to ask, the requested
    // 77 comes back.
    void providerCheckOnANode_data()
    {
        QTest::addColumn<QString>("rpc");
        QTest::addColumn<qlonglong>("chainId");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<qlonglong>("answered");
        const qlonglong id = qlonglong(node->ChainId());
        const QString url = QString::fromStdString(node->Url());
        QTest::newRow("its chain") << url << id << true << id;
        QTest::newRow("another chain") << url << qlonglong(5) << false << id;
        QTest::newRow("unreachable node") << "http://127.0.0.1:1" << qlonglong(77) << false << qlonglong(77);
    }

    void providerCheckOnANode()
    {
        QFETCH(QString, rpc);
        QFETCH(qlonglong, chainId);
        QFETCH(bool, succeeds);
        QFETCH(qlonglong, answered);
        // The star lets the rule match whatever the library appends to the explorer's address.
        route("GET", "/explorer/api*", R"({"status":"1","message":"OK","result":[]})");
        const QString explorer = QString::fromStdString(server->Url("good", "/explorer/api/"));
        QueuedSignalSpy checked(lib, &KtLib::providerInfoChecked);
        QueuedSignalSpy network(lib, NetworkSpy(&KtLib::networkStatus));
        lib->CheckProviderInfo(KtInfo::BT_ethereumCustom, rpc, explorer, "key-1", chainId);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 30000);
        const QVariantList& a = checked[0];
        // The rows fix only whether the check succeeds, so any status other than 0x9000 passes for
        // the failing ones.
        QCOMPARE(int(a[0].value<KtInfo::ErrorCodeE>()) == 0x9000, succeeds);
        QCOMPARE(a[1].toString(), rpc);
        QCOMPARE(a[2].toString(), explorer);
        QCOMPARE(a[3].toString(), QString("key-1"));
        QCOMPARE(a[4].toLongLong(), answered);
        // This check answers through its own signal alone, even when the node cannot be reached.
        QCOMPARE(network.count(), 0);
    }

    // A node's refusal of a transaction of 16 bytes, which the library writes over it with its NUL:
    // whole up to 15 bytes, a longer one cut between two characters and ended with "…" by the
    // library, so that the program adds no mark of its own to a text that fitted.
    void broadcastRefusalTexts_data()
    {
        // Lengths count UTF-8 bytes, and the NUL takes one of the 16, which leaves 15 for the
        // text.
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("shorter") << QStringLiteral("nonce too low") << QStringLiteral("nonce too low");
        QTest::newRow("exact fit") << QStringLiteral("replacement-fee") << QStringLiteral("replacement-fee");
        // Fourteen characters but fifteen bytes, because ü takes two: the text just fits and must
        // stay whole.
        QTest::newRow("exact fit ending in a character of two bytes")
            << QStringLiteral("Gebühr zu hoch") << QStringLiteral("Gebühr zu hoch");
        // Sixteen bytes do not fit. The mark takes three bytes and the NUL one, so twelve bytes of
        // text remain, which is exactly "replacement-".
        QTest::newRow("one byte over")
            << QStringLiteral("replacement-fees") << QStringLiteral("replacement-…");
        // The twelve bytes before the mark end inside "ü".
        QTest::newRow("cut inside a character")
            << QStringLiteral("Netzwerkgebühr zu niedrig") << QStringLiteral("Netzwerkgeb…");
        // Fourteen bytes as sent, so the library does not cut it. The ends are trimmed and each
        // run of white space becomes one space.
        QTest::newRow("white space simplified")
            << QStringLiteral(" gas\n too  low") << QStringLiteral("gas too low");
        // An empty reply leaves the transaction as it was: no reason to show.
        QTest::newRow("empty reply") << QString() << QString();
    }

    void broadcastRefusalTexts()
    {
        QFETCH(QString, reply);
        QFETCH(QString, reason);
        // The service is selected and pointed at the fixture server again for every row. The
        // bridge is shared and nothing here restores the setting, so it also holds for slots added
        // after this one.
        QCOMPARE(lib->SelectWebService(KtInfo::WT_ethereum, KtInfo::WS_EtherScan), KtInfo::EC_NO_ERROR);
        QCOMPARE(lib->SetWebServiceInfo(KtInfo::WT_ethereum, KtInfo::WS_EtherScan, {},
                     { QString::fromStdString(server->Url("good", "/node")), QString(), QString() }),
            KtInfo::EC_NO_ERROR);
        route("POST", "/node", reply.toStdString());
        QueuedSignalSpy refused(lib, &KtLib::broadcastRefused);
        QueuedSignalSpy sent(lib, &KtLib::transactionSent);
        // The length of the transaction sets the room for the reason, so changing 16 would shift
        // every expected text in the rows.
        const QByteArray transaction(16, '\x5A');
        lib->SendTransaction(KtInfo::WT_ethereum, transaction, 0, false, QString(), "ctx");
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
        QCOMPARE(int(sent[0][0].value<KtInfo::ErrorCodeE>()), 0x6602);
        // Although the library writes the reason over the bytes it was given, the signal must
        // return the transaction as the caller passed it.
        QCOMPARE(sent[0][2].toByteArray(), transaction);
        // A refused broadcast is not sent a second time.
        QCOMPARE(requestsTo("/node").size(), 1);
        // Read without a wait: the refusal has to be announced before transactionSent, which has
        // already arrived.
        QCOMPARE(refused.count(), reason.isEmpty() ? 0 : 1);
        if (!reason.isEmpty()) {
            QCOMPARE(refused[0][1].toString(), reason);
            QCOMPARE(refused[0][2].toString(), QStringLiteral("ctx"));
        }
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(KtLibWebRequestsTest)
#include "KtLibWebRequests_e2e_test.moc"
