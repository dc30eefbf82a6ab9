// What a dApp meets on a settled version-2 session: @walletconnect/sign-client (tests/oracles/
// wc_dapp.js serve) on the local relay, the facade over the real libtamberlib.so with a device
// emulator whose Ethereum wallet is ganache's first account, and the HTTPS fixture as the verify
// service. A second proposal on the pairing of a live session is refused and changes nothing (the
// dApp's verified origin stays, and with it the sign-in check); a request that reaches nobody
// (another one waits for the user, a chain or method not granted, a wallet not permitted,
// parameters of the wrong shape) is answered with its error at once; a refused transaction leaves
// the send parameters as they were; and an "eth_sendTransaction" goes from the dApp to the
// device's signature, the node's receipt and the transaction's id at the dApp.
#include "TransactionRequestTesting.h"
#include "WcDappTesting.h"
#include "WcSessionTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "fixtures/WalletConnectRelay.h"
#include "models/KtTransactionParameters.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WalletConnectConfig.h"

#include <tamberlib/TamberLib.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Both before main, in this order: the fixture server as the backend, then the hidapi and libudev
// stand-ins preloaded.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

const QString kEvilUrl = QStringLiteral("https://evil.example");
const QString kForeign = QStringLiteral("0x1111111111111111111111111111111111111111");
const QString kRecipient = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");

QString hexText(const QString& text)
{
    return QStringLiteral("0x") + QString::fromLatin1(text.toUtf8().toHex());
}

} // namespace

class WalletConnectDappRoadsE2e : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::GanacheNode> node;
    std::unique_ptr<ktest::WalletConnectRelay> relay;
    ktest::EvmSigningDevice signer; // ganache's first account
    // The program's settings, the currency list of the device (with the chain id of its Ethereum
    // row) and the transaction parameters.
    std::unique_ptr<settingstest::ConfigFolder> config;
    std::unique_ptr<wctest::RequestRig> rig;
    QString chain; // the node's chain as CAIP-2

    // A settled session: what the dApp and the engine agreed on.
    struct Session {
        QString pairingTopic;
        QString topic;
        QString account; // "0x" and the wallet's 40 digits
    };

    // The facade over the device's currency list and parameters, a dApp on the relay, and the
    // session they settle.
    struct Peers {
        Peers(KtLib* lib, wctest::RequestRig& rig, const QString& relayUrl)
            : facade(lib, rig.currencies.get(), nullptr, &rig.params)
            , dapp(relayUrl)
        {
            facade.setSettings(rig.settings.get());
        }
        KtWalletConnect facade;
        ktest::SignClientDapp dapp;
        Session s;
    };

    QString relayUrl() const { return QString::fromStdString(relay->Url()); }

    // The verify service answers every attestation with the origin, or 404 without one.
    void routeVerify(const QString& origin)
    {
        server->Clear();
        const QJsonObject reply = origin.isEmpty()
            ? QJsonObject{ { "status", 404 }, { "body", "{}" } }
            : QJsonObject{ { "status", 200 },
                  { "body",
                      QStringLiteral("{\"attestationId\":\"a\",\"origin\":\"%1\",\"isScam\":false}")
                          .arg(origin) } };
        server->Route(("\"method\":\"GET\",\"path\":\"/attestation/*\",\"reply\":"
            + QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)))
                          .toStdString());
    }
    int verifyRequests()
    {
        int count = 0;
        const rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray())
            count += entry.HasMember("url")
                && QString::fromUtf8(entry["url"].GetString()).startsWith("/attestation/");
        return count;
    }

    // The dApp proposes from url with the methods on the node's chain; the user permits the
    // device's wallet. False (and a message in why) when the session did not settle.
    bool settle(Peers& p, const QString& url, const QStringList& methods, QString& why)
    {
        QSignalSpy proposals(&p.facade, &KtWalletConnect::sessionProposeRequest);
        const QJsonObject ns{ { "chains", QJsonArray{ chain } },
            { "methods", QJsonArray::fromStringList(methods) },
            { "events", QJsonArray{ "accountsChanged" } } };
        const QString uri = p.dapp
                                .call({ { "cmd", "connect" }, { "url", url },
                                    { "optionalNamespaces", QJsonObject{ { "eip155", ns } } } })
                                .value("uri")
                                .toString();
        if (!p.facade.connectTo(uri)) {
            why = "the link was refused: " + uri;
            return false;
        }
        if (!QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 30000)) {
            why = QStringLiteral("no proposal");
            return false;
        }
        QVariantMap granted = proposals.first().at(6).toMap();
        QVariantMap eip155 = granted.value("eip155").toMap();
        eip155.insert("wallets",
            QVariantList{ QVariantMap{
                { "currency", uint(KtInfo::WT_ethereum) }, { "wallets", QStringList{ signer.address } } } });
        granted.insert("eip155", eip155);
        p.facade.sessionProposeReply(
            proposals.first().at(0), proposals.first().at(1).toString(), true, {}, granted);
        const QJsonObject approved = p.dapp.event("approved");
        p.s.pairingTopic = approved.value("pairingTopic").toString();
        p.s.topic = approved.value("topic").toString();
        p.s.account = "0x" + signer.address;
        if (p.s.topic.isEmpty() || p.s.topic != p.facade.versionTwoEngine().settledTopic()) {
            why = QStringLiteral("not settled");
            return false;
        }
        return QTest::qWaitFor([&] { return p.facade.connectionState() == KtInfo::WC_Connected; }, 10000);
    }
    QJsonObject request(const QString& method, const QJsonValue& params, const QString& onChain = {})
    {
        return { { "cmd", "request" }, { "chainId", onChain.isEmpty() ? chain : onChain },
            { "method", method }, { "params", params } };
    }
    // A sign-in that the dialog is shown, refused by the user; its message status.
    int signInStatus(Peers& p, const QString& domain)
    {
        QSignalSpy signs(&p.facade, &KtWalletConnect::signDataRequest);
        const QString tag = p.dapp.send(request(
            "personal_sign", QJsonArray{ hexText(ktest::signInMessage(domain, p.s.account)), p.s.account }));
        if (!QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000))
            return -1;
        const QList<QVariant> shown = signs.first();
        p.facade.signDataReply(
            shown.at(0), shown.at(1).toString(), shown.at(2).value<KtInfo::WalletTypeE>(), {});
        if (p.dapp.answer(tag).value("error").toObject().value("code").toInt() != 5002)
            return -2;
        return int(shown.at(6).value<KtInfo::WalletConnectMessageStatusE>());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        server->TrustTestCa();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(server->CaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);
        try {
            // Chain 1: the chain id of the currency list's Ethereum row.
            node = std::make_unique<ktest::GanacheNode>(1);
            relay = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        const QString problem = signer.startOnNode(QStringLiteral("dapp-roads"), *node, "/dev/hidraw67");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The device becomes the current one, as in the program, with its currency rows.
        config = std::make_unique<settingstest::ConfigFolder>();
        rig = std::make_unique<wctest::RequestRig>(signer.lib);
        QVERIFY(rig->select(signer.id, { KtInfo::WT_ethereum }));
        const int ethRow = rig->currencies->indexOfType(KtInfo::WT_ethereum);
        QVERIFY(ethRow >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(
            rig->currencies->data(rig->currencies->index(ethRow, 0), KtCurrencies::NetworkIdRole).toString(),
            QString::number(node->ChainId()), 10000);
        chain = QStringLiteral("eip155:%1").arg(node->ChainId());
        QVERIFY(rig->settings->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relayUrl()));
        QVERIFY(rig->settings->writeSetting(
            wcconfig::key(wcconfig::Value::VerifyUrl), QString::fromStdString(server->Url("good", ""))));
    }

    void cleanupTestCase()
    {
        rig.reset();
        relay.reset();
        QVERIFY(signer.stop());
        node.reset();
        server.reset();
    }

    // A dApp verified as evil.example proposes again on its pairing claiming bank.example: the
    // proposal is refused at once, no dialog and no origin check, and its sign-in for bank.example
    // still counts as another site's.
    void secondProposalOnALiveSession()
    {
        routeVerify(kEvilUrl);
        Peers p(signer.lib, *rig, relayUrl());
        QVERIFY(p.dapp.started);
        QSignalSpy proposals(&p.facade, &KtWalletConnect::sessionProposeRequest);
        QSignalSpy sites(&p.facade, &KtWalletConnect::siteCheckState);
        QString why;
        QVERIFY2(settle(p, kEvilUrl, { "personal_sign" }, why), qPrintable(why));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !sites.isEmpty()
                    && sites.last().at(0).value<KtInfo::WalletConnectSiteStateE>()
                    == KtInfo::WCSS_DomainMatched;
            },
            30000));
        QCOMPARE(signInStatus(p, "bank.example"), int(KtInfo::WCMS_MismatchedDomain));
        QCOMPARE(signInStatus(p, "evil.example"), int(KtInfo::WCMS_Normal));

        routeVerify(QString());
        QCOMPARE(p.dapp
                     .call({ { "cmd", "propose" }, { "pairingTopic", p.s.pairingTopic },
                         { "url", "https://bank.example" } })
                     .value("sent")
                     .toBool(),
            true);
        QJsonObject refused = p.dapp.event("rejected", 20000);
        if (refused.isEmpty() && proposals.size() > 1) {
            // It reached the dialog: the user refuses it.
            const QList<QVariant> second = proposals.last();
            p.facade.sessionProposeReply(second.at(0), second.at(1).toString(), false, {}, {});
            refused = p.dapp.event("rejected");
        }
        QCOMPARE(proposals.size(), 1);
        QCOMPARE(refused.value("code").toInt(), 10001);
        QCOMPARE(verifyRequests(), 0);
        QCOMPARE(p.facade.connectionState(), KtInfo::WC_Connected);
        QCOMPARE(p.facade.versionTwoEngine().settledTopic(), p.s.topic);
        QCOMPARE(signInStatus(p, "bank.example"), int(KtInfo::WCMS_MismatchedDomain));
        // The session still serves its dApp.
        QCOMPARE(p.dapp.call({ { "cmd", "ping" } }).value("result").toBool(), true);
        p.facade.endSession();
    }

    // A second request while the first waits for the user is answered at once; the first is
    // still answered after the user's choice.
    void requestWhileAnotherWaits()
    {
        routeVerify(QString());
        Peers p(signer.lib, *rig, relayUrl());
        QVERIFY(p.dapp.started);
        QSignalSpy signs(&p.facade, &KtWalletConnect::signDataRequest);
        QString why;
        QVERIFY2(settle(p, QStringLiteral("https://dapp.kettara.test"), { "personal_sign" }, why),
            qPrintable(why));

        const QString first
            = p.dapp.send(request("personal_sign", QJsonArray{ hexText("first"), p.s.account }));
        QVERIFY(QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000));
        QElapsedTimer clock;
        clock.start();
        const QJsonObject second
            = p.dapp.call(request("personal_sign", QJsonArray{ hexText("second"), p.s.account }), 20000);
        const qint64 waited = clock.elapsed();
        QCOMPARE(second.value("error").toObject().value("code").toInt(), -32002);
        QCOMPARE(second.value("error").toObject().value("message").toString(),
            QStringLiteral("Another request is waiting for the user."));
        // The dApp's own expiry is minutes; the answer comes in about a round trip of the relay
        // (the bound leaves room for a loaded machine).
        QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
        qInfo("the refusal reached the dApp after %lld ms", waited);
        QCOMPARE(signs.size(), 1);

        const std::optional<QByteArray> signature = signer.sign(signs.first());
        QVERIFY(signature && !signature->isEmpty());
        p.facade.signDataReply(
            signs.first().at(0), signs.first().at(1).toString(), KtInfo::WT_ethereum, *signature);
        const QString result = p.dapp.answer(first).value("result").toString();
        QVERIFY2(QRegularExpression("^0x[0-9a-f]{130}$").match(result).hasMatch(), qPrintable(result));
        p.facade.endSession();
    }

    // Requests that reach nobody, each answered with its error; a refused transaction leaves a
    // send the user is preparing as it was.
    void refusedRequests()
    {
        routeVerify(QString());
        Peers p(signer.lib, *rig, relayUrl());
        QVERIFY(p.dapp.started);
        QSignalSpy signs(&p.facade, &KtWalletConnect::signDataRequest);
        QSignalSpy transactions(&p.facade, &KtWalletConnect::generateTransactionRequest);
        QString why;
        QVERIFY2(settle(p, QStringLiteral("https://dapp.kettara.test"),
                     { "personal_sign", "eth_sendTransaction" }, why),
            qPrintable(why));

        // The send screen holds a transfer of its own.
        TPEthereum* eth = rig->params.ethereum();
        eth->reset();
        eth->setDestination(kRecipient);
        eth->setAmount(KtAmount(uint64_t(123456)));
        eth->setGasLimit(KtAmount(uint64_t(21000)));
        eth->setCustomData(QByteArray::fromHex("a9059cbb"));
        eth->setChainId(77);
        const auto prepared = [&] {
            return eth->destination() == kRecipient && eth->amount() == KtAmount(uint64_t(123456))
                && eth->gasLimit() == KtAmount(uint64_t(21000))
                && *eth->customData() == QByteArray::fromHex("a9059cbb") && eth->chainId() == 77;
        };
        QVERIFY(prepared());

        struct Refused {
            const char* what;
            QJsonObject command;
            int code;
        };
        const QJsonObject foreignSend{ { "from", kForeign }, { "to", "0x" + kRecipient },
            { "value", "0x1" } };
        QList<Refused> cases{
            { "eth_chainId on a chain not granted", request("eth_chainId", QJsonArray(), "eip155:137"),
                5100 },
            { "a method not granted", request("eth_signTypedData_v4", QJsonArray{ p.s.account, "{}" }),
                3001 },
            { "a send from a wallet not permitted", request("eth_sendTransaction", QJsonArray{ foreignSend }),
                5103 },
            { "a send without a sender",
                request("eth_sendTransaction", QJsonArray{ QJsonObject{ { "to", kForeign } } }), -32602 },
            { "a message of another wallet", request("personal_sign", QJsonArray{ hexText("x"), kForeign }),
                5103 },
        };
        for (Refused& c : cases) {
            c.command.insert("unchecked", true);
            const QJsonObject answer = p.dapp.call(c.command, 20000);
            QVERIFY2(answer.value("error").toObject().value("code").toInt() == c.code,
                qPrintable(QString("%1: %2").arg(
                    c.what, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)))));
            QVERIFY2(prepared(), c.what);
        }
        QCOMPARE(signs.size(), 0);
        QCOMPARE(transactions.size(), 0);
        // Nothing refused changed the session: its requests still reach the user.
        const QString tag
            = p.dapp.send(request("personal_sign", QJsonArray{ hexText("still here"), p.s.account }));
        QVERIFY(QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000));
        p.facade.signDataReply(signs.first().at(0), signs.first().at(1).toString(), KtInfo::WT_ethereum, {});
        QCOMPARE(p.dapp.answer(tag).value("error").toObject().value("code").toInt(), 5002);
        p.facade.endSession();
    }

    // "eth_sendTransaction" from the dApp: the parameters the send screen shows, the device's
    // signature, the node's receipt and the transaction's id at the dApp.
    void sendTransactionToTheChain()
    {
        routeVerify(QString());
        Peers p(signer.lib, *rig, relayUrl());
        QVERIFY(p.dapp.started);
        QSignalSpy transactions(&p.facade, &KtWalletConnect::generateTransactionRequest);
        QSignalSpy sent(&p.facade, &KtWalletConnect::transactionSent);
        QString why;
        QVERIFY2(settle(p, QStringLiteral("https://dapp.kettara.test"), { "eth_sendTransaction" }, why),
            qPrintable(why));

        const std::string from = node->Accounts()[0].address;
        const std::string count = node->Rpc("eth_getTransactionCount", "[\"" + from + "\",\"latest\"]");
        const QString nonce = QString::fromStdString(count).remove('"');
        const QJsonObject tx{ { "from", p.s.account }, { "to", "0x" + kRecipient }, { "value", "0x3039" },
            { "gas", "0x5208" }, { "gasPrice", "0x4a817c800" }, { "nonce", nonce }, { "data", "0x" } };
        const QString tag = p.dapp.send(request("eth_sendTransaction", QJsonArray{ tx }));
        QVERIFY2(QTest::qWaitFor([&] { return !transactions.isEmpty(); }, 30000),
            QJsonDocument(p.dapp.answer(tag, 1000)).toJson(QJsonDocument::Compact).constData());
        const QList<QVariant> shown = transactions.first();
        QCOMPARE(shown.at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
        QCOMPARE(shown.at(3).toString(), signer.address);
        QCOMPARE(shown.at(4).toBool(), true);
        TPEthereum* eth = rig->params.ethereum();
        QCOMPARE(eth->destination(), kRecipient);
        QVERIFY(eth->amount() == KtAmount(uint64_t(12345)));
        QCOMPARE(eth->chainId(), qlonglong(node->ChainId()));

        // The send screen has the device sign what it shows; the dialog hands the bytes back.
        QSignalSpy generated(signer.lib, &KtLib::transactionGenerated);
        signer.lib->GenerateTransaction(
            signer.id, KtInfo::WT_ethereum, shown.at(3).toString(), QString(), &rig->params);
        QVERIFY(QTest::qWaitFor([&] { return !generated.isEmpty(); }, 60000));
        QCOMPARE(generated.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QByteArray signedTx = generated.first().at(3).toByteArray();
        QVERIFY(!signedTx.isEmpty());
        p.facade.generateTransactionReply(
            shown.at(0), shown.at(1).toString(), KtInfo::WT_ethereum, signedTx, true);

        const QString hash = p.dapp.answer(tag).value("result").toString();
        QVERIFY2(QRegularExpression("^0x[0-9a-f]{64}$").match(hash).hasMatch(), qPrintable(hash));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QJsonObject receipt = QJsonDocument::fromJson(
            QByteArray::fromStdString(
                node->Rpc("eth_getTransactionReceipt", "[\"" + hash.toStdString() + "\"]")))
                                        .object();
        QCOMPARE(receipt.value("status").toString(), QStringLiteral("0x1"));
        QCOMPARE(receipt.value("from").toString().toLower(), QString::fromStdString(from).toLower());
        QCOMPARE(receipt.value("to").toString().toLower(), ("0x" + kRecipient).toLower());
        const QJsonObject mined = QJsonDocument::fromJson(
            QByteArray::fromStdString(
                node->Rpc("eth_getTransactionByHash", "[\"" + hash.toStdString() + "\"]")))
                                      .object();
        QCOMPARE(mined.value("value").toString(), QStringLiteral("0x3039"));
        p.facade.endSession();
    }
};

QTEST_GUILESS_MAIN(WalletConnectDappRoadsE2e)
#include "WalletConnectDappRoads_e2e_test.moc"
