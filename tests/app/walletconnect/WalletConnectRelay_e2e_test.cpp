// The relay login and the relay message forms against the local relay
// (tests/fixtures/WalletConnectRelay.js, which checks the token with @walletconnect/relay-auth):
// a WebSocket logs in with our token, subscribes, receives what another login publishes sealed on
// its topic, opens it and acknowledges the delivery with its exact id; refused tokens, TLS under
// the fixture CA and a certificate for another name, string delivery ids, foreign subscription ids,
// the batch forms and a dropped connection.
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QWebSocket>

#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

#include "WalletConnectTesting.h"
#include "fixtures/WalletConnectRelay.h"

#include <memory>

namespace {

const QString kProject = QStringLiteral("5c81d2e07ab94f6d3e2c0b97a8d14e63");

QString textOf(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

QString hexSha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// One login on the relay: a WebSocket, the frames it received, its ids.
struct Client {
    WcRelayLogin login;
    QWebSocket socket;
    QStringList frames;
    WcRequestIds ids;

    Client()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &t) { frames << t; });
    }

    bool open(const QString &relayUrl, const QString &token = QString())
    {
        QString relay = relayUrl;
        const QString auth = token.isNull() ? login.makeToken(relay, QDateTime::currentSecsSinceEpoch()) : token;
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(QUrl(relayConnectionAddress(relay, auth, kProject)));
        for (int i = 0; i < 200 && connected.isEmpty() && disconnected.isEmpty(); ++i)
            QTest::qWait(50);
        return !connected.isEmpty();
    }

    // Sends a request and waits for the answer carrying its id.
    wcrelay::Message call(const QString &method, const QVariant &params)
    {
        const QString id = QString::number(ids.next());
        socket.sendTextMessage(textOf(wcrelay::request(id.toULongLong(), method, params)));
        wcrelay::Message answer;
        for (int i = 0; i < 200; ++i) {
            for (const QString &frame : frames) {
                const wcrelay::Message m = wcrelay::readMessage(QJsonDocument::fromJson(frame.toUtf8()));
                if (m.valid && m.idText == id)
                    return m;
            }
            QTest::qWait(25);
        }
        return answer;
    }

    // The next delivery received (frames before it are dropped), or an invalid message.
    wcrelay::Message delivery(int waitMs = 5000)
    {
        for (int waited = 0;; waited += 25) {
            while (!frames.isEmpty()) {
                const wcrelay::Message m = wcrelay::readMessage(QJsonDocument::fromJson(frames.takeFirst().toUtf8()));
                if (m.isDelivery)
                    return m;
            }
            if (waited >= waitMs)
                return {};
            QTest::qWait(25);
        }
    }
};

// The acknowledgements the relay logged: (id as received, string or not, result).
struct Ack {
    QString id;
    bool stringId;
    bool result;
};
QList<Ack> acks(ktest::WalletConnectRelay &relay)
{
    QList<Ack> list;
    const rapidjson::Document log = relay.Log();
    for (const auto &e : log.GetArray())
        if (std::string(e["event"].GetString()) == "ack")
            list.append({ QString::fromUtf8(e["id"].GetString()), e["stringId"].GetBool(),
                e.HasMember("result") && e["result"].IsBool() && e["result"].GetBool() });
    return list;
}

QList<int> upgradeStatuses(ktest::WalletConnectRelay &relay)
{
    QList<int> list;
    const rapidjson::Document log = relay.Log();
    for (const auto &e : log.GetArray())
        if (std::string(e["event"].GetString()) == "upgrade" && e.HasMember("status"))
            list.append(e["status"].GetInt());
    return list;
}

} // namespace

class WalletConnectRelayE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void subscribePublishReceive();
    void stringDeliveryIds();
    void foreignSubscriptionId();
    void batchForms();
    void refusedTokens();
    void dropCloses();
    void tlsUnderTestCa();

private:
    std::unique_ptr<ktest::WalletConnectRelay> relay_;
};

void WalletConnectRelayE2e::initTestCase()
{
    relay_ = std::make_unique<ktest::WalletConnectRelay>();
}

void WalletConnectRelayE2e::subscribePublishReceive()
{
    const QString url = QString::fromStdString(relay_->Url());
    Client wallet, peer;
    QVERIFY(wallet.open(url));
    QVERIFY(peer.open(url));
    const QString topic = ktest::randomTopic();
    // The relay's subscription id is the SHA-256 of the topic and our login's "iss".
    const wcrelay::Message subscribed = wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    QVERIFY(subscribed.valid);
    QVERIFY(subscribed.hasResult);
    QCOMPARE(subscribed.resultText, hexSha256(topic + wallet.login.issuer()));

    WcTopicKeys keys;
    keys.setPairingKey(topic, ktest::randomKey());
    const QString plaintext = QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}");
    const wcrelay::Message published = peer.call(QStringLiteral("irn_publish"),
        wcrelay::publishParams(keys.encryptEnvelope(topic, plaintext), 1108, topic));
    QVERIFY(published.valid);
    QCOMPARE(published.resultText, QString());
    QVERIFY(published.hasResult);

    const wcrelay::Message delivery = wallet.delivery();
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.subscriptionId, subscribed.resultText);
    QCOMPARE(delivery.topic, topic);
    QCOMPARE(delivery.tag, 1108);
    QVERIFY(delivery.id.toULongLong() > (1ULL << 53));
    QCOMPARE(delivery.idText, QString::number(delivery.id.toULongLong()));
    QCOMPARE(keys.decryptEnvelope(delivery.envelope, topic), plaintext);
    wallet.socket.sendTextMessage(textOf(wcrelay::acknowledgement(delivery.id, true)));
    // The publisher does not get its own message; the relay saw the exact id in the answer.
    QVERIFY(!peer.delivery(300).isDelivery);
    QTRY_VERIFY(!acks(*relay_).isEmpty());
    const Ack ack = acks(*relay_).last();
    QCOMPARE(ack.id, delivery.idText);
    QVERIFY(!ack.stringId);
    QVERIFY(ack.result);

    // A later subscriber gets the stored message; a login that had it does not get it again.
    Client late;
    QVERIFY(late.open(url));
    late.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    QCOMPARE(keys.decryptEnvelope(late.delivery().envelope, topic), plaintext);
    late.socket.close();
    wallet.call(QStringLiteral("irn_unsubscribe"), wcrelay::unsubscribeParams(subscribed.resultText, topic));
    wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    QVERIFY(!wallet.delivery(300).isDelivery);
}

void WalletConnectRelayE2e::stringDeliveryIds()
{
    const QString url = QString::fromStdString(relay_->Url());
    Client wallet;
    QVERIFY(wallet.open(url));
    const QString topic = ktest::randomTopic();
    wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    relay_->StringIds(true);
    relay_->Deliver(topic.toStdString(), "AAAA", 1108);
    const wcrelay::Message delivery = wallet.delivery();
    relay_->StringIds(false);
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.id.typeId(), QMetaType::QString);
    wallet.socket.sendTextMessage(textOf(wcrelay::acknowledgement(delivery.id, false)));
    QTRY_VERIFY(!acks(*relay_).isEmpty() && acks(*relay_).last().id == delivery.idText);
    QVERIFY(acks(*relay_).last().stringId);
    QVERIFY(!acks(*relay_).last().result);
}

void WalletConnectRelayE2e::foreignSubscriptionId()
{
    // What arrives under a subscription id or topic the session did not subscribe is read as a
    // delivery, with the ids it carries, for the session to compare with its own.
    const QString url = QString::fromStdString(relay_->Url());
    Client wallet;
    QVERIFY(wallet.open(url));
    const QString topic = ktest::randomTopic();
    const wcrelay::Message subscribed = wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    relay_->Deliver(topic.toStdString(), "AAAA", 0, "not-ours");
    const wcrelay::Message delivery = wallet.delivery();
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.subscriptionId, QStringLiteral("not-ours"));
    QVERIFY(delivery.subscriptionId != subscribed.resultText);
}

void WalletConnectRelayE2e::batchForms()
{
    const QString url = QString::fromStdString(relay_->Url());
    Client wallet;
    QVERIFY(wallet.open(url));
    const QStringList topics = { ktest::randomTopic(), ktest::randomTopic() };
    const wcrelay::Message batch = wallet.call(QStringLiteral("irn_batchSubscribe"),
        QVariantMap { { QStringLiteral("topics"), topics } });
    QVERIFY(batch.hasResult);
    const QString frame = wallet.frames.last();
    const QJsonArray ids = QJsonDocument::fromJson(frame.toUtf8()).object().value(QLatin1String("result")).toArray();
    QCOMPARE(ids.size(), 2);
    QCOMPARE(ids.at(1).toString(), hexSha256(topics.at(1) + wallet.login.issuer()));
    const wcrelay::Message fetched = wallet.call(QStringLiteral("irn_batchFetchMessages"),
        QVariantMap { { QStringLiteral("topics"), topics } });
    QVERIFY(fetched.hasResult);
    const QJsonObject result
        = QJsonDocument::fromJson(wallet.frames.last().toUtf8()).object().value(QLatin1String("result")).toObject();
    QCOMPARE(result.value(QLatin1String("messages")).toArray().size(), 0);
    QCOMPARE(result.value(QLatin1String("hasMore")).toBool(true), false);
}

void WalletConnectRelayE2e::refusedTokens()
{
    const QString url = QString::fromStdString(relay_->Url());
    relay_->Clear();
    Client forged;
    const QString token = forged.login.makeToken(url, QDateTime::currentSecsSinceEpoch());
    QStringList parts = token.split(QLatin1Char('.'));
    Client other;
    parts[1] = other.login.makeToken(url, QDateTime::currentSecsSinceEpoch()).split(QLatin1Char('.')).at(1);
    QVERIFY(!forged.open(url, parts.join(QLatin1Char('.'))));
    Client none;
    QVERIFY(!none.open(url, QStringLiteral("")));
    QCOMPARE(upgradeStatuses(*relay_), (QList<int> { 401, 401 }));
    relay_->Refuse(true);
    Client refused;
    QVERIFY(!refused.open(url));
    relay_->Refuse(false);
    QCOMPARE(upgradeStatuses(*relay_).last(), 503);
}

void WalletConnectRelayE2e::dropCloses()
{
    Client wallet;
    QVERIFY(wallet.open(QString::fromStdString(relay_->Url())));
    QSignalSpy disconnected(&wallet.socket, &QWebSocket::disconnected);
    relay_->Drop();
    QVERIFY(disconnected.wait(5000));
}

void WalletConnectRelayE2e::tlsUnderTestCa()
{
    ktest::WalletConnectRelay good(true);
    ktest::WalletConnectRelay wrongHost(true, "wronghost");
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const auto ca = QSslCertificate::fromPath(QString::fromStdString(good.CaFile()));
    QCOMPARE(ca.size(), 1);
    configuration.addCaCertificates(ca);
    QSslConfiguration::setDefaultConfiguration(configuration);
    QVERIFY(QString::fromStdString(good.Url()).startsWith(QLatin1String("wss://")));
    Client wallet;
    QVERIFY(wallet.open(QString::fromStdString(good.Url())));
    const QString topic = ktest::randomTopic();
    QVERIFY(wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic)).hasResult);
    Client misnamed;
    QVERIFY(!misnamed.open(QString::fromStdString(wrongHost.Url())));
    QVERIFY(upgradeStatuses(wrongHost).isEmpty());
}

QTEST_GUILESS_MAIN(WalletConnectRelayE2e)
#include "WalletConnectRelay_e2e_test.moc"
