// A version 1 session from the web application's side: @walletconnect/client 1.8.0
// (tests/oracles/wc1_dapp.js) on the local bridge (tests/fixtures/WalletConnectBridge.js) makes the
// pairing link; the engine opens it, the proposal offers the enabled EVM networks, the user
// approves a Polygon wallet of a device emulator, and the client sees the accounts and chain 137.
// A personal message and typed data are signed by the emulator through the real libtamberlib.so
// (as an EVM wallet signs them) and ethers recovers the wallet's address from the replies; a
// refusal, raw transactions sent and failed, an update to a known chain and the dApp's end of the
// session (one closing update, then the close frame, then nothing) follow. A second session
// approves a type without a currency row (chain -1) and is ended by an update to an unknown chain.
#include "WalletConnectV1Testing.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "fixtures/WalletConnectBridge.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(KtInfo::WalletTypeE)

namespace {

// Both before main, in this order: the fixture server as the backend, then the hidapi and libudev
// stand-ins preloaded.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

const QString kWalletKey = QStringLiteral("4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

QJsonObject object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// A pairing link "wc:TOPIC@1?bridge=...&key=..." as the facade hands it over: the topic and the
// raw parameter values.
bool splitLink(const QString &uri, QString &topic, QHash<QString, QString> &params)
{
    static const QRegularExpression form(QStringLiteral("^wc:([^@]+)@1\\?(.*)$"));
    const QRegularExpressionMatch m = form.match(uri);
    if (!m.hasMatch())
        return false;
    topic = m.captured(1);
    for (const QString &pair : m.captured(2).split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0)
            params.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return true;
}

const QString kTypedData = QStringLiteral(
    "{\"types\":{\"EIP712Domain\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"version\",\"type\":\"string\"},"
    "{\"name\":\"chainId\",\"type\":\"uint256\"},{\"name\":\"verifyingContract\",\"type\":\"address\"}],"
    "\"Person\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"wallet\",\"type\":\"address\"}],"
    "\"Mail\":[{\"name\":\"from\",\"type\":\"Person\"},{\"name\":\"to\",\"type\":\"Person\"},{\"name\":\"contents\",\"type\":\"string\"}]},"
    "\"primaryType\":\"Mail\",\"domain\":{\"name\":\"Ether Mail\",\"version\":\"1\",\"chainId\":137,"
    "\"verifyingContract\":\"0xCcCCccccCCCCcCCCCCCcCcCccCcCCCcCcccccccC\"},\"message\":{\"from\":{\"name\":\"Cow\","
    "\"wallet\":\"0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826\"},\"to\":{\"name\":\"Bob\",\"wallet\":"
    "\"0xbBbBBBBbbBBBbbbBbbBbbbbBBbBbbbbBbBbbBBbB\"},\"contents\":\"Hello, Bob!\"}}");

} // namespace

class WalletConnectV1RoadE2e : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ktest::HttpsFixture> server;
    ktest::EvmSigningDevice signer; // a Polygon wallet
    std::unique_ptr<ktest::WalletConnectBridge> bridge;
    std::unique_ptr<ktest::WalletConnectV1Dapp> dapp;
    QString address; // the Polygon wallet as the device shows it (40 hex digits)
    TestCurrencies currencies;

    using LogEntry = v1test::LogEntry;
    QList<LogEntry> log() { return v1test::bridgeLog(*bridge); }
    // Waits for the client's call and gives its result, or "error: MESSAGE".
    QString result(const std::string &tag)
    {
        QString answer = QStringLiteral("no answer");
        (void)QTest::qWaitFor([&] {
            const rapidjson::Document r = dapp->Result(tag);
            if (!r["done"].GetBool())
                return false;
            if (r.HasMember("error"))
                answer = "error: " + text(r["error"].GetString());
            else if (r["result"].IsString())
                answer = text(r["result"].GetString());
            else
                answer = text(ktest::FixtureProcess::Text(r["result"]));
            return true;
        }, 30000);
        return answer;
    }
    // The client's events of one kind, their first parameter as JSON text.
    QStringList events(const char *kind)
    {
        QStringList list;
        const rapidjson::Document e = dapp->Events();
        for (const auto &event : e.GetArray())
            if (std::string(event["event"].GetString()) == kind)
                list << text(ktest::FixtureProcess::Text(event["params"][0]));
        return list;
    }
    // The device signs what the engine asked for, and the engine answers with it.
    bool signOnDevice(V1Engine &engine, const QList<QVariant> &request)
    {
        const std::optional<QByteArray> signature = signer.sign(request);
        if (!signature || signature->isEmpty())
            return false;
        engine.signDataReply(request.at(0), request.at(1).toString(), request.at(2).value<KtInfo::WalletTypeE>(), *signature);
        return true;
    }
    // The client makes a session request; the engine opens its link and the user approves type.
    bool connect(V1Engine &engine, KtInfo::WalletTypeE type, ktest::WalletConnectV1Dapp::Session &session,
        QList<QVariant> &proposal)
    {
        session = dapp->Create(bridge->HttpUrl(), 137);
        QString topic;
        QHash<QString, QString> params;
        if (!splitLink(text(session.uri), topic, params))
            return false;
        QSignalSpy proposals(&engine, &WalletConnectBase::sessionProposeRequest);
        if (!engine.checkUriParameters(topic, params) || !engine.openSession(topic, params))
            return false;
        if (!QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 20000))
            return false;
        proposal = proposals.first();
        WalletConnectBase::nameSpaceInfoS info;
        info.wallets.insert(type, {address});
        engine.sessionProposeReply(proposal.at(0), proposal.at(1).toString(), true, {}, {{QStringLiteral("WC1"), info}});
        return true;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<KtInfo::WalletTypeE>();
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        v1test::fill(currencies);
        const QString problem = signer.start("wc1", "Polygon1", kWalletKey, "/dev/hidraw62");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        address = signer.address;
        try {
            bridge = std::make_unique<ktest::WalletConnectBridge>();
            dapp = std::make_unique<ktest::WalletConnectV1Dapp>();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }

    void cleanupTestCase()
    {
        dapp.reset();
        bridge.reset();
        QVERIFY(signer.stop());
        server.reset();
    }

    void road()
    {
        V1Engine engine(&currencies);
        ktest::WalletConnectV1Dapp::Session session;
        QList<QVariant> proposal;
        QVERIFY(connect(engine, KtInfo::WT_polygon, session, proposal));
        QVERIFY2(QRegularExpression("^wc:[0-9a-f-]{36}@1\\?bridge=http%3A%2F%2F127\\.0\\.0\\.1%3A[0-9]+&key=[0-9a-f]{64}$")
                     .match(text(session.uri))
                     .hasMatch(),
            session.uri.c_str());
        QCOMPARE(proposal.at(1).toString(), text(session.peerId));
        QCOMPARE(proposal.at(2).toString(), QStringLiteral("Test dApp"));
        QCOMPARE(proposal.at(3).toString(), QStringLiteral("https://dapp.example"));
        QList<int> offered;
        for (auto it = proposal.at(6).value<WalletConnectBase::nameSpaceMap>().value("WC1").wallets.cbegin();
             it != proposal.at(6).value<WalletConnectBase::nameSpaceMap>().value("WC1").wallets.cend(); ++it)
            offered.append(int(it.key()));
        std::sort(offered.begin(), offered.end());
        QCOMPARE(offered, QList<int>({int(KtInfo::WT_velas), int(KtInfo::WT_ethereum), int(KtInfo::WT_polygon),
                              v1test::kUserNetwork}));

        // The client took the session: our accounts with "0x", chain 137.
        QTRY_COMPARE_WITH_TIMEOUT(events("connect").size(), 1, 20000);
        const QJsonObject connected = object(events("connect").at(0));
        QCOMPARE(connected.value("accounts").toArray(), QJsonArray({"0x" + address}));
        QCOMPARE(connected.value("chainId").toInt(), 137);
        QCOMPARE(connected.value("peerId").toString(), engine.clientId);
        QCOMPARE(engine.connectionState(), KtInfo::WC_Connected);

        QSignalSpy signs(&engine, &WalletConnectBase::signDataRequest);
        const QString account = "0x" + address.toLower();

        // A personal message, signed by the device; ethers recovers the wallet.
        const QByteArray message("Sign in to the test dApp, nonce 1234");
        dapp->Call("p1", "signPersonalMessage", "[[\"0x" + message.toHex().toStdString() + "\",\"" + account.toStdString() + "\"]]");
        QTRY_COMPARE_WITH_TIMEOUT(signs.count(), 1, 20000);
        QCOMPARE(signs.at(0).at(4).toByteArray(), message);
        QCOMPARE(signs.at(0).at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Default);
        QVERIFY(signOnDevice(engine, signs.at(0)));
        const QString personal = result("p1");
        QVERIFY2(QRegularExpression("^0x[0-9a-f]{130}$").match(personal).hasMatch(), qPrintable(personal));

        // Typed data of chain 137.
        dapp->Call("t1", "signTypedData", "[[\"" + account.toStdString() + "\"," + ktest::JsonQuoted(kTypedData.toStdString()) + "]]");
        QTRY_COMPARE_WITH_TIMEOUT(signs.count(), 2, 20000);
        QCOMPARE(signs.at(1).at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Eip712);
        QCOMPARE(signs.at(1).at(4).toByteArray().size(), 64);
        QVERIFY(signOnDevice(engine, signs.at(1)));
        const QString typed = result("t1");
        QVERIFY2(QRegularExpression("^0x[0-9a-f]{130}$").match(typed).hasMatch(), qPrintable(typed));

        const auto recovered = ktest::runOracle(QStringLiteral("wc1_dapp.js"),
            {QStringLiteral("message %1 %2").arg(QString::fromLatin1(message.toHex()), personal),
                QStringLiteral("typed %1 %2").arg(QString::fromLatin1(kTypedData.toUtf8().toHex()), typed)});
        QVERIFY(recovered);
        QCOMPARE(recovered->size(), 2);
        QCOMPARE(recovered->at(0).toLower(), account);
        QCOMPARE(recovered->at(1).toLower(), account);

        // The user refuses the next one.
        dapp->Call("p2", "signPersonalMessage", "[[\"0x6869\",\"" + account.toStdString() + "\"]]");
        QTRY_COMPARE_WITH_TIMEOUT(signs.count(), 3, 20000);
        engine.signDataReply(signs.at(2).at(0), signs.at(2).at(1).toString(), KtInfo::WT_polygon, {});
        QCOMPARE(result("p2"), QStringLiteral("error: Signing cancelled"));

        // Raw transactions: the broadcast's id in lower case, or the failure.
        QSignalSpy sends(&engine, &WalletConnectBase::sendTransactionRequest);
        dapp->Call("s1", "sendCustomRequest", "[{\"method\":\"eth_sendRawTransaction\",\"params\":[\"0xf86b01\"]}]");
        QTRY_COMPARE_WITH_TIMEOUT(sends.count(), 1, 20000);
        QCOMPARE(sends.at(0).at(3).toByteArray(), QByteArray::fromHex("f86b01"));
        engine.sendTransactionReply(sends.at(0).at(0), sends.at(0).at(1).toString(), KtInfo::EC_NO_ERROR, "AB12CD");
        QCOMPARE(result("s1"), QStringLiteral("0xab12cd"));
        dapp->Call("s2", "sendCustomRequest", "[{\"method\":\"eth_sendRawTransaction\",\"params\":[\"0xf86b02\"]}]");
        QTRY_COMPARE_WITH_TIMEOUT(sends.count(), 2, 20000);
        engine.sendTransactionReply(sends.at(1).at(0), sends.at(1).at(1).toString(), KtInfo::EC_WRONG_DATA, {});
        QCOMPARE(result("s2"), QStringLiteral("error: Error submitting transaction to the blockchain"));

        // The dApp moves to chain 1: the engine asks for the network change and acknowledges.
        int ours = 0;
        const QString sub = QStringLiteral("{\"topic\":\"%1\",\"type\":\"sub\",\"payload\":\"\"}").arg(engine.clientId);
        for (const LogEntry &e : log())
            if (e.event == "in" && e.text == sub)
                ours = e.conn;
        QVERIFY(ours);
        const QString ack = QStringLiteral("{\"topic\":\"%1\",\"type\":\"ack\",\"payload\":\"\"}").arg(engine.clientId);
        const auto framesOfOurs = [&] {
            QStringList frames;
            for (const LogEntry &e : log())
                if (e.event == "in" && e.conn == ours)
                    frames << e.text;
            return frames;
        };
        const QStringList beforeUpdate = framesOfOurs();
        QSignalSpy changes(&engine, &WalletConnect1::networkChangeRequest);
        dapp->Call("u1", "updateSession", "[{\"chainId\":1,\"accounts\":[\"" + account.toStdString() + "\"]}]");
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 1, 20000);
        QCOMPARE(changes.at(0).at(1).toString(), text(session.peerId));
        QCOMPARE(changes.at(0).at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
        QCOMPARE(engine.chainId, qint64(137));
        QTRY_COMPARE(framesOfOurs().mid(beforeUpdate.size()), QStringList{ack});

        // The dApp ends the session: exactly one closing update from us, then the close frame.
        dapp->Call("k1", "killSession");
        result("k1");
        QTRY_COMPARE_WITH_TIMEOUT(engine.connectionState(), KtInfo::WC_Disconnected, 20000);
        QTest::qWait(500);
        const QList<LogEntry> all = log();
        // The dApp's kill request, read back with the link's key.
        double killId = 0;
        int killAt = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].event != "in" || all[i].conn == ours || !all[i].text.contains("\"pub\""))
                continue;
            const QString rpc = text(dapp->Open(session.key, object(all[i].text).value("payload").toString().toStdString()));
            if (object(rpc).value("method").toString() == "wc_sessionUpdate"
                && object(rpc).value("params").toArray().at(0).toObject().value("approved") == QJsonValue(false)) {
                killId = object(rpc).value("id").toDouble();
                killAt = i;
            }
        }
        QVERIFY(killAt >= 0);
        QStringList after;
        int closeCode = 0;
        bool afterClose = false;
        for (int i = killAt + 1; i < all.size(); ++i) {
            if (all[i].conn != ours)
                continue;
            if (all[i].event == "close") {
                closeCode = all[i].code;
                afterClose = true;
            } else if (all[i].event == "in") {
                QVERIFY2(!afterClose, "a frame after the close");
                after << all[i].text;
            }
        }
        QCOMPARE(after.size(), 1);
        QCOMPARE(closeCode, 1000);
        QCOMPARE(object(after.at(0)).value("topic").toString(), text(session.peerId));
        const QString update = text(dapp->Open(session.key, object(after.at(0)).value("payload").toString().toStdString()));
        QCOMPARE(update,
            QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionUpdate\",\"params\":[{\"accounts\":[\"0x%2\"],"
                           "\"approved\":false,\"chainId\":137}]}")
                .arg(QString::number(qint64(killId)), address));
    }

    void unknownChainEndsTheClientsSession()
    {
        V1Engine engine(&currencies);
        ktest::WalletConnectV1Dapp::Session session;
        QList<QVariant> proposal;
        QVERIFY(connect(engine, KtInfo::WalletTypeE(v1test::kNoRowNetwork), session, proposal));
        QTRY_COMPARE_WITH_TIMEOUT(events("connect").size(), 2, 20000);
        // No currency row of the approved type: chain -1.
        QCOMPARE(object(events("connect").at(1)).value("chainId").toInt(), -1);
        QSignalSpy changes(&engine, &WalletConnect1::networkChangeRequest);
        const int disconnectsBefore = int(events("disconnect").size());
        dapp->Call("u2", "updateSession", "[{\"chainId\":99999,\"accounts\":[\"0x" + address.toStdString() + "\"]}]");
        QTRY_COMPARE_WITH_TIMEOUT(events("disconnect").size(), disconnectsBefore + 1, 20000);
        QCOMPARE(object(events("disconnect").last()).value("message").toString(), QStringLiteral("Failed or rejected request"));
        QCOMPARE(changes.count(), 0);
        engine.closeSession();
    }
};

QTEST_GUILESS_MAIN(WalletConnectV1RoadE2e)
#include "WalletConnectV1Road_e2e_test.moc"
