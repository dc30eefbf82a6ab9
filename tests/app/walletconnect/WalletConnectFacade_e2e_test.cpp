// The WalletConnect facade: pairing links and their version, the namespace maps QML sees, the
// session's version and state, and the transactions a dApp hands over signed, broadcast through
// the real libtamberlib.so to a ganache node: sign-client (tests/oracles/wc_dapp.js) on the local
// relay asks, the facade broadcasts and answers each request with its own transaction's id.
#include "WcDappTesting.h"
#include "WcSessionTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "fixtures/WalletConnectRelay.h"
#include "models/CurrencyInfo.h"
#include "models/TestCurrencies.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcEnvelope.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

const QString kKey64 = QString(64, 'b');
// Its bridge is a closed port of this machine.
const QString kV1Link = QStringLiteral("wc:8a5e5bdc-a0e4-4702-ba63-8f1a5655744f@1?bridge=http%3A%2F%2F127.0.0.1%3A9&key=")
    + QString(64, 'c');
const QString kV2Link = QStringLiteral("wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2?relay-protocol=irn&symKey=")
    + kKey64;

} // namespace

class WalletConnectFacadeE2e : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::GanacheNode> node;
    std::unique_ptr<ktest::WalletConnectRelay> relay;
    // The settings file lives in a configuration folder of the test's own.
    std::unique_ptr<settingstest::ConfigFolder> config;
    std::unique_ptr<KtSettings> settings;
    KtLib *lib = nullptr;
    TestCurrencies currencies;

    QString relayUrl() const { return QString::fromStdString(relay->Url()); }
    quint64 nonce()
    {
        const std::string count = node->Rpc("eth_getTransactionCount", "[\"" + node->Accounts()[0].address + "\",\"latest\"]");
        return QString::fromStdString(count).remove('"').toULongLong(nullptr, 16);
    }
    // A signed transfer from the node's first account and its hash (hex without "0x").
    QStringList transfer(quint64 atNonce, int wei)
    {
        const auto answer = ktest::runOracle(QStringLiteral("evm.js"),
            { QStringLiteral("transfer %1 %2 %3 5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed %4")
                    .arg(QString::fromStdString(node->Accounts()[0].key.substr(2)))
                    .arg(node->ChainId())
                    .arg(atNonce)
                    .arg(wei) });
        return answer && answer->size() == 1 ? answer->first().split(' ') : QStringList();
    }
    bool known(const QString &hash)
    {
        return node->Rpc("eth_getTransactionByHash", "[\"0x" + hash.toStdString() + "\"]") != "null";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        try {
            node = std::make_unique<ktest::GanacheNode>();
            relay = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QCOMPARE(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        const QString problem = ktest::useGanacheForEthereum(*lib, *node);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        currencies.append({ { int(KtInfo::WT_ethereum), true, {}, QString::number(node->ChainId()) } });
        currencyInfoS info;
        info.name = QStringLiteral("Ethereum");
        currencies.storeCurrencyRecord(KtInfo::WT_ethereum, info);
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        settings = std::make_unique<KtSettings>();
        QVERIFY(settings->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relayUrl()));
    }

    void cleanupTestCase()
    {
        relay.reset();
        if (lib) {
            QCOMPARE(lib->shutdown(), 0);
            delete lib;
        }
        node.reset();
        server.reset();
    }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("topic"); // as written, also when the version is -1
        QTest::addColumn<QString>("params"); // "key=value" sorted, joined by "&"

        const QString v2Params = "relay-protocol=irn&symKey=" + kKey64;
        QTest::newRow("version 2") << kV2Link << 2
                                   << "7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9" << v2Params;
        QTest::newRow("version 1") << kV1Link << 1 << "8a5e5bdc-a0e4-4702-ba63-8f1a5655744f"
                                   << "bridge=http%3A%2F%2F127.0.0.1%3A9&key=" + QString(64, 'c');
        QTest::newRow("upper-case scheme") << "WC" + kV2Link.mid(2) << -1 << QString() << QString();
        QTest::newRow("no @") << "wc:abc?relay-protocol=irn" << -1 << QString() << QString();
        QTest::newRow("no ?") << "wc:abc@1" << -1 << "abc" << QString();
        QTest::newRow("version 3") << "wc:abc@3?" + v2Params << -1 << "abc" << v2Params;
        QTest::newRow("version not a number") << "wc:abc@two?" + v2Params << -1 << "abc" << v2Params;
        QTest::newRow("empty topic") << "wc:@2?" + v2Params << -1 << QString() << v2Params;
        QTest::newRow("odd parts skipped, last value kept, empty value kept")
            << "wc:t@2?a=1=2&&b&symKey=" + QString(64, 'd') + "&relay-protocol=irn&symKey=" + kKey64 + "&e=" << 2 << "t"
            << "e=&relay-protocol=irn&symKey=" + kKey64;
        QTest::newRow("version 2 without a key") << "wc:t@2?relay-protocol=irn" << -1 << "t" << "relay-protocol=irn";
        QTest::newRow("version 2 of another relay protocol")
            << "wc:t@2?relay-protocol=waku&symKey=" + kKey64 << -1 << "t" << "relay-protocol=waku&symKey=" + kKey64;
        QTest::newRow("version 1 with a plain bridge elsewhere")
            << "wc:t@1?bridge=http%3A%2F%2Fbridge.example&key=" + QString(64, 'c') << -1 << "t"
            << "bridge=http%3A%2F%2Fbridge.example&key=" + QString(64, 'c');
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(int, version);
        QFETCH(QString, topic);
        QFETCH(QString, params);
        KtWalletConnect facade(nullptr, &currencies, nullptr, nullptr);
        QString gotTopic;
        QHash<QString, QString> gotParams;
        QCOMPARE(facade.parseUri(link, gotTopic, gotParams), version);
        QCOMPARE(gotTopic, topic);
        QStringList pairs;
        for (auto it = gotParams.cbegin(); it != gotParams.cend(); ++it)
            pairs << it.key() + "=" + it.value();
        pairs.sort();
        QCOMPARE(pairs.join('&'), params);
        QCOMPARE(facade.addressValid(link), version != -1);
    }

    void namespaceMaps()
    {
        WalletConnectBase::nameSpaceMap map;
        map["eip155"].wallets.insert(KtInfo::WT_ethereum, { "ab12" });
        map["eip155"].methods = QStringList { "personal_sign" };
        map["eip155"].events = QStringList { "chainChanged" };
        map["solana"].wallets.insert(KtInfo::WT_solana, {});
        // Towards QML the wallet lists are empty, whatever the engine filled in.
        QCOMPARE(WalletConnectBase::variantToJson(KtWalletConnect::nameSpacesToVariant(map)),
            QStringLiteral("{\"eip155\":{\"events\":[\"chainChanged\"],\"methods\":[\"personal_sign\"],\"wallets\":"
                           "[{\"currency\":%1,\"wallets\":[]}]},\"solana\":{\"events\":[],\"methods\":[],\"wallets\":"
                           "[{\"currency\":%2,\"wallets\":[]}]}}")
                .arg(uint(KtInfo::WT_ethereum))
                .arg(uint(KtInfo::WT_solana)));
        // From QML: missing members are empty, a currency given twice keeps its last list, one
        // that is no number counts as 0.
        const QVariantMap fromQml { { "eip155",
                                        QVariantMap { { "methods", QStringList { "eth_sign" } },
                                            { "wallets",
                                                QVariantList { QVariantMap { { "currency", uint(KtInfo::WT_ethereum) },
                                                                   { "wallets", QStringList { "a" } } },
                                                    QVariantMap { { "currency", double(KtInfo::WT_ethereum) },
                                                        { "wallets", QStringList { "b" } } },
                                                    QVariantMap { { "currency", "x" }, { "wallets", QStringList { "c" } } } } } } },
            { "tron", QVariantMap() } };
        const WalletConnectBase::nameSpaceMap back = KtWalletConnect::nameSpacesFromVariant(fromQml);
        QCOMPARE(back.keys(), QStringList({ "eip155", "tron" }));
        QCOMPARE(back["eip155"].methods, QStringList { "eth_sign" });
        QCOMPARE(back["eip155"].events, QStringList());
        QCOMPARE(back["eip155"].wallets.value(KtInfo::WT_ethereum), QStringList { "b" });
        QCOMPARE(back["eip155"].wallets.value(KtInfo::WalletTypeE(0)), QStringList { "c" });
        QCOMPARE(back["eip155"].wallets.size(), 2);
        QVERIFY(back["tron"] == WalletConnectBase::nameSpaceInfoS());
    }

    void versionAndState()
    {
        KtWalletConnect facade(lib, &currencies, nullptr, nullptr);
        facade.setSettings(settings.get());
        QSignalSpy states(&facade, &KtWalletConnect::connectionStateChanged);
        QCOMPARE(facade.protocolVersion(), -1);
        QCOMPARE(facade.connectionState(), KtInfo::WC_Disconnected);
        QVERIFY(!facade.connectTo("wc:abc@3?x=y"));
        QCOMPARE(facade.protocolVersion(), -1);
        // A version 1 link whose bridge cannot be reached still picks its engine.
        QVERIFY(facade.connectTo(kV1Link));
        QCOMPARE(facade.protocolVersion(), 1);
        facade.endSession();
        QVERIFY(facade.connectTo(kV2Link));
        QCOMPARE(facade.protocolVersion(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(facade.connectionState(), KtInfo::WC_ConnectionHadshake, 10000);
        // The state changes reach QML a turn of the event loop later.
        QVERIFY(!states.isEmpty());
        // With the version 1 engine active (its bridge refuses), the state read is its own while
        // the version 2 engine stays connected; that engine's end still reaches QML.
        QVERIFY(facade.connectTo(kV1Link));
        QTRY_COMPARE_WITH_TIMEOUT(facade.versionOneEngine().connectionState(), KtInfo::WC_Disconnected, 10000);
        QCOMPARE(facade.connectionState(), KtInfo::WC_Disconnected);
        QCOMPARE(facade.versionTwoEngine().connectionState(), KtInfo::WC_ConnectionHadshake);
        QTest::qWait(50);
        states.clear();
        facade.versionTwoEngine().closeSession();
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), 10000);
        QCOMPARE(states.last().at(0).value<KtInfo::WalletConnectStateE>(), KtInfo::WC_Disconnected);
        QCOMPARE(facade.protocolVersion(), 1);
        facade.endSession();
        QTRY_COMPARE_WITH_TIMEOUT(facade.connectionState(), KtInfo::WC_Disconnected, 10000);
        QVERIFY(facade.connectTo(kV2Link));
        facade.endSession();
        QTRY_COMPARE_WITH_TIMEOUT(facade.connectionState(), KtInfo::WC_Disconnected, 10000);
        QCOMPARE(facade.protocolVersion(), 2);
        QVERIFY(!facade.connectTo("not a link"));
        QCOMPARE(facade.protocolVersion(), -1);
        QCOMPARE(facade.connectionState(), KtInfo::WC_Disconnected);
    }

    void signedTransactions()
    {
        KtWalletConnect facade(lib, &currencies, nullptr, nullptr);
        facade.setSettings(settings.get());
        QSignalSpy proposals(&facade, &KtWalletConnect::sessionProposeRequest);
        QSignalSpy sent(&facade, &KtWalletConnect::transactionSent);
        QSignalSpy dialogRequests(&facade, &KtWalletConnect::generateTransactionRequest);
        ktest::SignClientDapp dapp(relayUrl());
        QVERIFY(dapp.started);
        const QString chain = QStringLiteral("eip155:%1").arg(node->ChainId());
        const QJsonObject connected = dapp.call({ { "cmd", "connect" },
            { "optionalNamespaces",
                QJsonObject { { "eip155",
                    QJsonObject { { "chains", QJsonArray { chain } }, { "methods", QJsonArray { "eth_sendRawTransaction" } },
                        { "events", QJsonArray() } } } } } });
        QVERIFY(facade.connectTo(connected.value("uri").toString()));
        QVERIFY(QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 30000));
        QVariantMap granted = proposals.first().at(6).toMap();
        QVariantMap eip155 = granted.value("eip155").toMap();
        eip155.insert("wallets",
            QVariantList { QVariantMap { { "currency", uint(KtInfo::WT_ethereum) },
                { "wallets", QStringList { QString::fromStdString(node->Accounts()[0].address.substr(2)) } } } });
        granted.insert("eip155", eip155);
        facade.sessionProposeReply(proposals.first().at(0), proposals.first().at(1).toString(), true, {}, granted);
        QVERIFY(!dapp.event("approved").isEmpty());

        // Two in a row: each request is answered with its own transaction's id, which the node
        // holds by the time the dApp has the answer; the dialog sees none of them.
        // QML hears of each broadcast before the dApp is answered.
        QList<int> answersWhenSent;
        const auto answersSent = [&] {
            int count = 0;
            for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay))
                count += e.event == "in" && e.frame.value("method").toString() == "irn_publish"
                    && e.frame.value("params").toObject().value("tag").toInt() == 1109;
            return count;
        };
        connect(&facade, &KtWalletConnect::transactionSent, this, [&] { answersWhenSent.append(answersSent()); });
        const quint64 first = nonce();
        for (quint64 n : { first, first + 1 }) {
            const QStringList tx = transfer(n, 1000 + int(n));
            QCOMPARE(tx.size(), 2);
            QVERIFY(!known(tx.at(1)));
            relay->Clear();
            const QJsonObject answer = dapp.call({ { "cmd", "request" }, { "chainId", chain },
                { "method", "eth_sendRawTransaction" }, { "params", QJsonArray { "0x" + tx.at(0) } } });
            QCOMPARE(answer.value("result").toString(), "0x" + tx.at(1));
            QVERIFY(known(tx.at(1)));
            QCOMPARE(sent.last().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
            QCOMPARE(sent.last().at(2).toByteArray(), QByteArray::fromHex(tx.at(0).toLatin1()));
        }
        QCOMPARE(sent.size(), 2);
        QCOMPARE(answersWhenSent, QList<int>({ 0, 0 }));
        QCOMPARE(nonce(), first + 2);
        QCOMPARE(facade.pendingBroadcasts(), 0);

        // Empty bytes are refused without a broadcast; bytes the node refuses give the error.
        const QJsonObject empty = dapp.call({ { "cmd", "request" }, { "chainId", chain },
            { "method", "eth_sendRawTransaction" }, { "params", QJsonArray { "0x" } } });
        QCOMPARE(empty.value("error").toObject().value("message").toString(),
            QStringLiteral("Error submitting transaction to the blockchain"));
        QCOMPARE(sent.size(), 2);
        const QJsonObject refused = dapp.call({ { "cmd", "request" }, { "chainId", chain },
            { "method", "eth_sendRawTransaction" }, { "params", QJsonArray { "0xf86b0102" } } });
        QCOMPARE(refused.value("error").toObject().value("code").toInt(), 5002);
        QCOMPARE(refused.value("error").toObject().value("message").toString(),
            QStringLiteral("Error submitting transaction to the blockchain"));
        QCOMPARE(sent.size(), 3);
        QVERIFY(sent.last().at(0).value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(dialogRequests.size(), 0);

        // The send dialog's broadcast is none of the facade's business.
        const QStringList own = transfer(nonce(), 7);
        QueuedSignalSpy libSent(lib, &KtLib::transactionSent);
        relay->Clear();
        lib->SendTransaction(KtInfo::WT_ethereum, QByteArray::fromHex(own.at(0).toLatin1()), 0, false, QString(), "KtSend");
        QVERIFY(QTest::qWaitFor([&] { return !libSent.isEmpty(); }, 30000));
        QTest::qWait(200);
        QCOMPARE(sent.size(), 3);
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay))
            QVERIFY(e.event != "in" || e.frame.value("method").toString() != "irn_publish");

        // A transaction the device signed for a send request: broadcast, then answered; a refusal
        // (no bytes, send after) is answered without a broadcast.
        const QJsonObject keys = dapp.call({ { "cmd", "key" } });
        const QString sessionTopic = keys.value("topic").toString();
        const QByteArray sessionKey = QByteArray::fromHex(keys.value("symKey").toString().toLatin1());
        QCOMPARE(sessionTopic, facade.versionTwoEngine().settledTopic());
        const QStringList signedTx = transfer(nonce(), 9);
        QVERIFY(!known(signedTx.at(1)));
        relay->Clear();
        facade.generateTransactionReply(QVariant::fromValue<qulonglong>(41), sessionTopic, KtInfo::WT_ethereum,
            QByteArray::fromHex(signedTx.at(0).toLatin1()), true);
        facade.generateTransactionReply(QVariant::fromValue<qulonglong>(42), sessionTopic, KtInfo::WT_ethereum, {}, true);
        const auto replies = [&] {
            QStringList list;
            for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay)) {
                const QJsonObject p = e.frame.value("params").toObject();
                if (e.event == "in" && e.frame.value("method").toString() == "irn_publish" && p.value("tag").toInt() == 1109)
                    list << openEnvelope(sessionKey, p.value("message").toString());
            }
            return list;
        };
        QVERIFY(QTest::qWaitFor([&] { return replies().size() == 2; }, 30000));
        QCOMPARE(replies(),
            QStringList({ "{\"error\":{\"code\":5002,\"message\":\"User rejected signing.\"},\"id\":42,\"jsonrpc\":\"2.0\"}",
                "{\"id\":41,\"jsonrpc\":\"2.0\",\"result\":\"0x" + signedTx.at(1) + "\"}" }));
        QVERIFY(known(signedTx.at(1)));
        facade.endSession();
    }
};

QTEST_GUILESS_MAIN(WalletConnectFacadeE2e)
#include "WalletConnectFacade_e2e_test.moc"
