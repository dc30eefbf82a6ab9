// The relay login and the relay message forms against the local relay
// (tests/fixtures/WalletConnectRelay.js, which checks the token with @walletconnect/relay-auth):
// a WebSocket logs in with our token, subscribes, receives what another login publishes sealed on
// its topic, opens it and acknowledges the delivery with its exact id; refused tokens, TLS under
// the fixture CA and a certificate for another name, string delivery ids, foreign subscription ids,
// the batch forms, a stalled relay and a dropped connection.
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

#include "WcSessionTesting.h"
#include "WcTransportTesting.h"
#include "fixtures/WalletConnectRelay.h"

#include <memory>

namespace {

// Gives lowercase hex of the UTF-8 bytes. Ids are compared as text, so the letter case has to
// match what the relay sends.
QString hexSha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The acknowledgements the relay logged: (id as received, string or not, result).
struct Ack {
    // Kept as text for numeric ids too, so large ids compare digit for digit; stringId records
    // which JSON type the client answered with.
    QString id;
    bool stringId;
    // Also false when the entry has no "result" or one that is not a boolean.
    bool result;
};
// Reads the whole log anew on each call, which lets QTRY_VERIFY poll it. Log order is kept, so
// last() is the newest acknowledgement.
QList<Ack> acks(ktest::WalletConnectRelay &relay)
{
    QList<Ack> list;
    // The document needs a name: the loop only refers into it, and a temporary inside the for
    // header could be destroyed before the first pass.
    const rapidjson::Document log = relay.Log();
    for (const auto &e : log.GetArray())
        if (std::string(e["event"].GetString()) == "ack")
            list.append({ QString::fromUtf8(e["id"].GetString()), e["stringId"].GetBool(),
                e.HasMember("result") && e["result"].IsBool() && e["result"].GetBool() });
    return list;
}

// Upgrade entries without a "status" are skipped, so an empty list means that no upgrade was
// logged with one.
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

// Qt Test runs the private slots in declaration order against one shared relay. The log and the
// relay's modes carry over from test to test, so tests take fresh random topics and switch a mode
// off again after using it.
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
    void stallAnswersNothing();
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
    ktest::RelayClient wallet, peer;
    QVERIFY(wallet.open(url));
    QVERIFY(peer.open(url));
    const QString topic = ktest::randomTopic();
    // The relay's subscription id is the SHA-256 of the topic and our login's "iss".
    const wcrelay::Message subscribed = wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    QVERIFY(subscribed.valid);
    QVERIFY(subscribed.hasResult);
    QCOMPARE(subscribed.resultText, hexSha256(topic + wallet.login.issuer()));

    WcTopicKeys keys;
    // One key object seals for the publisher and opens for the wallet, so the round trip tests
    // what the relay carries and not how two sides agree on a key.
    keys.setPairingKey(topic, ktest::randomKey());
    const QString plaintext = QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}");
    const wcrelay::Message published = peer.call(QStringLiteral("irn_publish"),
        wcrelay::publishParams(keys.encryptEnvelope(topic, plaintext), 1108, topic));
    QVERIFY(published.valid);
    // The answer to a publish has a result but no result text, so hasResult is what tells it from
    // an answer without a result.
    QCOMPARE(published.resultText, QString());
    QVERIFY(published.hasResult);

    const wcrelay::Message delivery = wallet.delivery();
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.subscriptionId, subscribed.resultText);
    QCOMPARE(delivery.topic, topic);
    QCOMPARE(delivery.tag, 1108);
    // Above 2^53 a double no longer holds every integer: 9007199254740993 would become
    // 9007199254740992. An id in this range shows up any parsing that goes through a double, and
    // the acknowledgement would then carry the wrong id.
    QVERIFY(delivery.id.toULongLong() > (1ULL << 53));
    QCOMPARE(delivery.idText, QString::number(delivery.id.toULongLong()));
    QCOMPARE(keys.decryptEnvelope(delivery.envelope, topic), plaintext);
    wallet.socket.sendTextMessage(ktest::textOf(wcrelay::acknowledgement(delivery.id, true)));
    // The publisher does not get its own message; the relay saw the exact id in the answer.
    QVERIFY(!peer.delivery(300).isDelivery);
    // The acknowledgement travels asynchronously, so the log is polled. A non-empty list is enough
    // here because this is the first test on a fresh relay; later tests have to match the id.
    QTRY_VERIFY(!acks(*relay_).isEmpty());
    const Ack ack = acks(*relay_).last();
    QCOMPARE(ack.id, delivery.idText);
    QVERIFY(!ack.stringId);
    QVERIFY(ack.result);

    // A later subscriber gets the stored message; a login that had it does not get it again.
    ktest::RelayClient late;
    QVERIFY(late.open(url));
    late.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    QCOMPARE(keys.decryptEnvelope(late.delivery().envelope, topic), plaintext);
    late.socket.close();
    wallet.call(QStringLiteral("irn_unsubscribe"), wcrelay::unsubscribeParams(subscribed.resultText, topic));
    wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    // Subscribing again under the same login must stay silent, so this check passes only after
    // waiting out the 300 ms.
    QVERIFY(!wallet.delivery(300).isDelivery);
}

void WalletConnectRelayE2e::stringDeliveryIds()
{
    const QString url = QString::fromStdString(relay_->Url());
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(url));
    const QString topic = ktest::randomTopic();
    wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    relay_->StringIds(true);
    // The payload is never opened in this test, so it need not be a sealed envelope; only the form
    // of the id matters.
    relay_->Deliver(topic.toStdString(), "AAAA", 1108);
    const wcrelay::Message delivery = wallet.delivery();
    // Switched off before the first check on the delivery, because a failed QVERIFY returns at
    // once and would leave the shared relay sending string ids to later tests.
    relay_->StringIds(false);
    QVERIFY(delivery.isDelivery);
    // The variant has to keep the string type, since the acknowledgement is built from it and must
    // return the id in the JSON type it came in.
    QCOMPARE(delivery.id.typeId(), QMetaType::QString);
    wallet.socket.sendTextMessage(ktest::textOf(wcrelay::acknowledgement(delivery.id, false)));
    // The shared log may already hold acknowledgements from earlier tests, so the newest is
    // matched by id. The isEmpty() test comes first because last() must not be called on an empty
    // list.
    QTRY_VERIFY(!acks(*relay_).isEmpty() && acks(*relay_).last().id == delivery.idText);
    QVERIFY(acks(*relay_).last().stringId);
    QVERIFY(!acks(*relay_).last().result);
}

void WalletConnectRelayE2e::foreignSubscriptionId()
{
    // What arrives under a subscription id or topic the session did not subscribe is read as a
    // delivery, with the ids it carries, for the session to compare with its own.
    const QString url = QString::fromStdString(relay_->Url());
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(url));
    const QString topic = ktest::randomTopic();
    const wcrelay::Message subscribed = wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic));
    // The topic is really subscribed; only the subscription id is replaced, so the mismatch lies
    // in that one field.
    relay_->Deliver(topic.toStdString(), "AAAA", 0, "not-ours");
    const wcrelay::Message delivery = wallet.delivery();
    QVERIFY(delivery.isDelivery);
    QCOMPARE(delivery.subscriptionId, QStringLiteral("not-ours"));
    QVERIFY(delivery.subscriptionId != subscribed.resultText);
}

void WalletConnectRelayE2e::batchForms()
{
    const QString url = QString::fromStdString(relay_->Url());
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(url));
    const QStringList topics = { ktest::randomTopic(), ktest::randomTopic() };
    const wcrelay::Message batch = wallet.call(QStringLiteral("irn_batchSubscribe"),
        QVariantMap { { QStringLiteral("topics"), topics } });
    QVERIFY(batch.hasResult);
    // The result is an array, so it is read from the raw frame. Nothing is published on these
    // fresh topics, so the last frame is the answer to the call.
    const QString frame = wallet.frames.last();
    const QJsonArray ids = QJsonDocument::fromJson(frame.toUtf8()).object().value(QLatin1String("result")).toArray();
    QCOMPARE(ids.size(), 2);
    // Ids come back in the order of the topics: the second id must be the hash of the second topic
    // and the issuer.
    QCOMPARE(ids.at(1).toString(), hexSha256(topics.at(1) + wallet.login.issuer()));
    const wcrelay::Message fetched = wallet.call(QStringLiteral("irn_batchFetchMessages"),
        QVariantMap { { QStringLiteral("topics"), topics } });
    QVERIFY(fetched.hasResult);
    const QJsonObject result
        = QJsonDocument::fromJson(wallet.frames.last().toUtf8()).object().value(QLatin1String("result")).toObject();
    QCOMPARE(result.value(QLatin1String("messages")).toArray().size(), 0);
    // The default of true makes a missing or non-boolean "hasMore" fail the comparison instead of
    // passing as false.
    QCOMPARE(result.value(QLatin1String("hasMore")).toBool(true), false);
}

void WalletConnectRelayE2e::refusedTokens()
{
    const QString url = QString::fromStdString(relay_->Url());
    // Empties the log so that the exact list compared below holds only this test's upgrades.
    relay_->Clear();
    ktest::RelayClient forged;
    const QString token = forged.login.makeToken(url, QDateTime::currentSecsSinceEpoch());
    QStringList parts = token.split(QLatin1Char('.'));
    ktest::RelayClient other;
    // Puts another login's payload between the first login's header and signature: h1.p1.s1
    // becomes h1.p2.s1. Each part is well formed, but the signature was made over p1 and does not
    // fit p2.
    parts[1] = other.login.makeToken(url, QDateTime::currentSecsSinceEpoch()).split(QLatin1Char('.')).at(1);
    QVERIFY(!forged.open(url, parts.join(QLatin1Char('.'))));
    ktest::RelayClient none;
    QVERIFY(!none.open(url, QStringLiteral("")));
    // One 401 for each attempt shows that both reached the relay and were turned away there; an
    // open that failed earlier would leave a shorter list.
    QCOMPARE(upgradeStatuses(*relay_), (QList<int> { 401, 401 }));
    // In this mode the relay turns away an ordinary login as well, with 503 in place of 401, so
    // the statuses read 401, 401, 503.
    relay_->Refuse(true);
    ktest::RelayClient refused;
    QVERIFY(!refused.open(url));
    relay_->Refuse(false);
    QCOMPARE(upgradeStatuses(*relay_).last(), 503);
}

void WalletConnectRelayE2e::dropCloses()
{
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(QString::fromStdString(relay_->Url())));
    // The spy is attached before the drop so that the signal cannot be missed.
    QSignalSpy disconnected(&wallet.socket, &QWebSocket::disconnected);
    relay_->Drop();
    QVERIFY(disconnected.wait(5000));
}

void WalletConnectRelayE2e::stallAnswersNothing()
{
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(QString::fromStdString(relay_->Url())));
    // Stalled only once the login is through, so the test sees an open connection that has gone
    // silent and not a failed open.
    relay_->Stall(true);
    const QString topic = ktest::randomTopic();
    QSignalSpy received(&wallet.socket, &QWebSocket::textMessageReceived);
    // Sent by hand and not through call(), so that the spy alone decides whether anything came
    // back.
    wallet.socket.sendTextMessage(ktest::textOf(wcrelay::request(
        QVariant::fromValue<qulonglong>(wallet.ids.next()), QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic))));
    QVERIFY(!received.wait(500));
    relay_->Stall(false);
    // The same socket is used again, which shows that the connection outlived the stall.
    QVERIFY(wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic)).hasResult);
}

void WalletConnectRelayE2e::tlsUnderTestCa()
{
    ktest::WalletConnectRelay good(true);
    ktest::WalletConnectRelay wrongHost(true, "wronghost");
    // The CA has to be trusted before the first wss open, or the handshake with the good relay
    // would fail too.
    QVERIFY(ktest::trustRelayCa(good));
    QVERIFY(QString::fromStdString(good.Url()).startsWith(QLatin1String("wss://")));
    ktest::RelayClient wallet;
    QVERIFY(wallet.open(QString::fromStdString(good.Url())));
    const QString topic = ktest::randomTopic();
    QVERIFY(wallet.call(QStringLiteral("irn_subscribe"), wcrelay::subscribeParams(topic)).hasResult);
    ktest::RelayClient misnamed;
    QVERIFY(!misnamed.open(QString::fromStdString(wrongHost.Url())));
    // The client gives up during the TLS handshake, before the HTTP upgrade that would carry the
    // token, so the relay has no upgrade status to log.
    QVERIFY(upgradeStatuses(wrongHost).isEmpty());
}

// The sockets and spies need an event loop but no display, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(WalletConnectRelayE2e)
#include "WalletConnectRelay_e2e_test.moc"
