// A proposal round trip with a real web application (tests/oracles/wc_dapp.js:
// @walletconnect/sign-client) through the local relay: the wallet side takes the pairing link,
// logs in, opens the sealed proposal with the link's key, agrees the session key with the
// proposer's key, answers on the pairing topic and settles on the session topic; the application
// accepts the session (so it derived the same key and topic) and answers the settlement.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcPairingLink.h"
#include "walletconnect/WcRelayMessages.h"

#include "WcTransportTesting.h"
#include "fixtures/WalletConnectRelay.h"

namespace {

// The next JSON line of the process's output, or an empty object after timeoutMs.
QJsonObject nextLine(QProcess &process, int timeoutMs)
{
    // Each round counts as 50 ms even when waitForReadyRead returns sooner, for instance on half a
    // line, so timeoutMs is the most this waits and not the least.
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        // Looked at before waiting, because a line that is already buffered need not announce
        // itself again.
        if (process.canReadLine())
            return QJsonDocument::fromJson(process.readLine()).object();
        // This serves the process without running the event loop, so the wallet's socket makes no
        // progress while a line is awaited.
        process.waitForReadyRead(50);
    }
    return {};
}

// Namespace, chain and address in one string. It is sent in the settlement and compared with what
// the application reports, mixed case included.
const QString kAccount = QStringLiteral("eip155:1:0xab16a96D359eC26a11e2C2b3d8f8B8942d5Bfcdb");

} // namespace

class WalletConnectRelayProposal : public QObject
{
    Q_OBJECT

private slots:
    void approvedBySignClient();
};

void WalletConnectRelayProposal::approvedBySignClient()
{
    // Declared first and so destroyed last: the process and the wallet's client are gone before
    // the relay they talk to, also when a check returns early.
    ktest::WalletConnectRelay relay;
    const QString url = QString::fromStdString(relay.Url());
    QProcess dapp;
    dapp.setWorkingDirectory(QStringLiteral(KETTARA_ORACLE_DIR));
    // The script's error output goes to the test's own, so the channel nextLine reads carries only
    // what the script prints on its standard output.
    dapp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dapp.start(QStringLiteral("node"), { QStringLiteral("wc_dapp.js"), QStringLiteral("connect"), url });
    QVERIFY(dapp.waitForStarted(30000));
    const QString uri = nextLine(dapp, 60000).value(QLatin1String("uri")).toString();
    QVERIFY2(uri.startsWith(QLatin1String("wc:")), qPrintable(uri));

    // wc:TOPIC@2?relay-protocol=irn&symKey=...
    const int at = uri.indexOf(QLatin1Char('@'));
    const int question = uri.indexOf(QLatin1Char('?'));
    // Three characters are skipped for "wc:", and the topic runs up to the "@".
    const QString pairingTopic = uri.mid(3, at - 3);
    QCOMPARE(uri.mid(at + 1, question - at - 1), QStringLiteral("2"));
    // The parameters are percent-decoded into the same kind of map that the link check and
    // pairingKey take.
    QHash<QString, QString> params;
    for (const auto &item : QUrlQuery(uri.mid(question + 1)).queryItems(QUrl::FullyDecoded))
        params.insert(item.first, item.second);
    QVERIFY(wcpairing::checkUriParameters(pairingTopic, params));
    WcTopicKeys keys;
    // The link's key is filed under the pairing topic. From here on envelopes are sealed and
    // opened by topic, so this has to come before the first delivery is opened.
    keys.setPairingKey(pairingTopic, wcpairing::pairingKey(params));

    ktest::RelayClient wallet;
    QVERIFY(wallet.open(url));
    QVERIFY(wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(pairingTopic)).hasResult);
    const wcrelay::Message delivery = wallet.delivery(20000);
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.tag, 1100);
    const QString proposalText = keys.decryptEnvelope(delivery.envelope, pairingTopic);
    // A null text means that the envelope did not open.
    QVERIFY(!proposalText.isNull());
    // Sent straight through the socket, since an acknowledgement is itself an answer and call
    // would wait for one to it. The id goes back just as it was delivered.
    wallet.socket.sendTextMessage(ktest::textOf(wcrelay::acknowledgement(delivery.id, true)));
    const QJsonObject proposal = QJsonDocument::fromJson(proposalText.toUtf8()).object();
    QCOMPARE(proposal.value(QLatin1String("method")).toString(), QStringLiteral("wc_sessionPropose"));
    // toInteger keeps all the digits of the id, where a double could round them. A missing id or
    // one that is no whole number gives -1 and fails the next check.
    const qint64 proposalId = proposal.value(QLatin1String("id")).toInteger(-1);
    QVERIFY(proposalId > 0);
    const QString proposerKey = proposal.value(QLatin1String("params"))
                                    .toObject()
                                    .value(QLatin1String("proposer"))
                                    .toObject()
                                    .value(QLatin1String("publicKey"))
                                    .toString();
    // The proposer's key has to be known for the pairing topic before agreeSessionKey can derive
    // anything from it.
    QVERIFY(keys.setPeerPublicKey(pairingTopic, proposerKey));
    QString sessionTopic, ownPublic;
    // Gives the topic both sides derive from the agreed key and the public key the proposer needs
    // to derive it too. The session key is kept under the new topic, which encryptEnvelope uses
    // below.
    QVERIFY(keys.agreeSessionKey(pairingTopic, &sessionTopic, &ownPublic));

    const QVariantMap relayProtocol { { QStringLiteral("protocol"), QStringLiteral("irn") } };
    // The reply carries the proposal's own id, so the application can match it to its request.
    const QVariantMap answer = wcrelay::reply(proposalId,
        QVariantMap { { QStringLiteral("relay"), relayProtocol }, { QStringLiteral("responderPublicKey"), ownPublic } },
        false);
    // This still goes out on the pairing topic under the link's key: the application cannot work
    // out the session key until it has read responderPublicKey.
    QVERIFY(wallet.call(QStringLiteral("irn_publish"),
                      wcrelay::publishParams(keys.encryptEnvelope(pairingTopic, ktest::textOf(answer)),
                          wctag::kSessionProposeResponse, pairingTopic))
                .hasResult);
    // The wallet listens on the session topic before it settles, so that the answer to the
    // settlement has a subscription to arrive on.
    QVERIFY(wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(sessionTopic)).hasResult);
    // Kept aside because the application's answer is recognised by this id at the end.
    const quint64 settleId = wallet.ids.next();
    const QVariantMap namespaces { { QStringLiteral("eip155"),
        QVariantMap { { QStringLiteral("accounts"), QStringList { kAccount } },
            { QStringLiteral("chains"), QStringList { QStringLiteral("eip155:1") } },
            { QStringLiteral("events"), QStringList { QStringLiteral("accountsChanged") } },
            { QStringLiteral("methods"), QStringList { QStringLiteral("personal_sign") } } } } };
    const QVariantMap metadata { { QStringLiteral("description"), QStringLiteral("Kettara") },
        { QStringLiteral("icons"), QStringList() }, { QStringLiteral("name"), QStringLiteral("Kettara") },
        { QStringLiteral("url"), QStringLiteral("https://kettara.test") } };
    // The controller's key is the one sent in the answer to the proposal. The expiry is in
    // seconds, 7 * 86400 = 604800 from now.
    const QVariantMap settle = wcrelay::request(settleId, QStringLiteral("wc_sessionSettle"),
        QVariantMap { { QStringLiteral("controller"),
                          QVariantMap { { QStringLiteral("metadata"), metadata }, { QStringLiteral("publicKey"), ownPublic } } },
            { QStringLiteral("expiry"), QDateTime::currentSecsSinceEpoch() + 7 * 86400 },
            { QStringLiteral("namespaces"), namespaces }, { QStringLiteral("relay"), relayProtocol } });
    // From here on the session key seals the messages; the application can open this one only if
    // it derived the same key.
    QVERIFY(wallet.call(QStringLiteral("irn_publish"),
                      wcrelay::publishParams(
                          keys.encryptEnvelope(sessionTopic, ktest::textOf(settle)), wctag::kSessionSettle, sessionTopic))
                .hasResult);

    // The application took the session: the same topic, our key as its controller, our account.
    const QJsonObject approved = nextLine(dapp, 60000);
    // When the session was not approved, the whole line is printed with the failure. An empty
    // object there means that no line came in time.
    QVERIFY2(approved.value(QLatin1String("approved")).toBool(), qPrintable(QJsonDocument(approved).toJson()));
    QCOMPARE(approved.value(QLatin1String("topic")).toString(), sessionTopic);
    QCOMPARE(approved.value(QLatin1String("pairingTopic")).toString(), pairingTopic);
    QCOMPARE(approved.value(QLatin1String("controller")).toString(), ownPublic);
    QCOMPARE(approved.value(QLatin1String("namespaces"))
                 .toObject()
                 .value(QLatin1String("eip155"))
                 .toObject()
                 .value(QLatin1String("accounts"))
                 .toArray()
                 .first()
                 .toString(),
        kAccount);
    // Its answer to the settlement, sealed with the agreed key.
    const wcrelay::Message settled = wallet.delivery(20000);
    QVERIFY(settled.isDelivery);
    QCOMPARE(settled.topic, sessionTopic);
    QCOMPARE(settled.tag, wctag::kSessionSettleResponse);
    // An envelope that does not open ends as an empty object here, so its id reads as 0 and the
    // next check fails.
    const QJsonObject response = QJsonDocument::fromJson(keys.decryptEnvelope(settled.envelope, sessionTopic).toUtf8()).object();
    QCOMPARE(quint64(response.value(QLatin1String("id")).toInteger()), settleId);
    QCOMPARE(response.value(QLatin1String("result")).toBool(), true);
    // The application ends by itself once it has its answer; it may have done so already.
    QVERIFY(dapp.state() == QProcess::NotRunning || dapp.waitForFinished(30000));
    // The script has to end by itself and with code 0; a crash or an error after the session was
    // approved fails the test as well.
    QCOMPARE(dapp.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dapp.exitCode(), 0);
}

QTEST_GUILESS_MAIN(WalletConnectRelayProposal)
#include "WalletConnectRelayProposal_e2e_test.moc"
