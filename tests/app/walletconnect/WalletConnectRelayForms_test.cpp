// The pairing link's parameters, the request ids, the relay message forms and their reading, and
// the relay address the login builds.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "walletconnect/WcPairingLink.h"
#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

using Params = QHash<QString, QString>;

namespace {

// Sixty-four lower-case hex digits, that is 32 bytes. The rows below depend on that length:
// left(62) gives 31 bytes and two more digits give 33.
const QString kKey = QStringLiteral("587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303");

// Parses one literal and hands it to readMessage. Text that does not parse arrives there as a null
// document, so a typing slip in a row shows up in the message's fields and not as a parse error.
wcrelay::Message read(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    return wcrelay::readMessage(document);
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot named X_data fills the table
// that X is then run with, once per row. The tests share no members, so they may run alone or in
// another order.
class WalletConnectRelayForms : public QObject
{
    Q_OBJECT

private slots:
    void linkParameters_data();
    void linkParameters();
    void pairingKeyDigits();
    void idsUniqueAndRising();
    void messageMaps();
    void answersRead_data();
    void answersRead();
    void deliveriesRead_data();
    void deliveriesRead();
    void relayAddress();
    void renewalWindow();
};

// The refused rows each start from the accepted set and change one thing, so a failing row names
// the rule that moved.
void WalletConnectRelayForms::linkParameters_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<Params>("params");
    QTest::addColumn<bool>("accepted");
    const QString topic = QStringLiteral("c9e6d30fb34afe70a15c14e9337ba8e4d5a35dd695c39b94884b0ee60c69d168");
    const Params good { { QStringLiteral("relay-protocol"), QStringLiteral("irn") }, { QStringLiteral("symKey"), kKey },
        { QStringLiteral("expiryTimestamp"), QStringLiteral("1705000000") } };
    QTest::newRow("complete") << topic << good << true;
    // The copy detaches on the first write, so good stays complete for the rows that follow.
    // Upper-case digits must be accepted just like lower-case ones.
    Params upper = good;
    upper[QStringLiteral("symKey")] = kKey.toUpper();
    QTest::newRow("upper-case key") << topic << upper << true;
    QTest::newRow("no topic") << QString() << good << false;
    Params noRelay = good;
    noRelay.remove(QStringLiteral("relay-protocol"));
    QTest::newRow("no relay protocol") << topic << noRelay << false;
    // The protocol name is compared with its case: "irn" passes and "IRN" does not.
    Params otherRelay = good;
    otherRelay[QStringLiteral("relay-protocol")] = QStringLiteral("IRN");
    QTest::newRow("relay protocol in other case") << topic << otherRelay << false;
    Params noKey = good;
    noKey.remove(QStringLiteral("symKey"));
    QTest::newRow("no key") << topic << noKey << false;
    // One byte too few and, in the row after it, one byte too many: the key must come to exactly
    // 32 bytes, and a longer one is refused instead of being cut.
    Params shortKey = good;
    shortKey[QStringLiteral("symKey")] = kKey.left(62);
    QTest::newRow("62 digits") << topic << shortKey << false;
    Params longKey = good;
    longKey[QStringLiteral("symKey")] = kKey + QStringLiteral("ab");
    QTest::newRow("66 digits") << topic << longKey << false;
    // None of these four characters is a hex digit, so nothing is left of the key once the other
    // characters are skipped.
    Params noDigits = good;
    noDigits[QStringLiteral("symKey")] = QStringLiteral("xyz-");
    QTest::newRow("no hex digit") << topic << noDigits << false;
}

void WalletConnectRelayForms::linkParameters()
{
    QFETCH(QString, topic);
    QFETCH(Params, params);
    QFETCH(bool, accepted);
    QCOMPARE(wcpairing::checkUriParameters(topic, params), accepted);
}

void WalletConnectRelayForms::pairingKeyDigits()
{
    // The expected bytes come from Qt's own hex decoding and not from the code under test.
    const QByteArray expected = QByteArray::fromHex(kKey.toLatin1());
    QCOMPARE(wcpairing::pairingKey({ { QStringLiteral("symKey"), kKey } }), expected);
    // Characters between the digits are skipped.
    QString spaced = kKey;
    spaced.insert(10, QStringLiteral(" -"));
    // The first insertion has already moved the rest by two, so position 40 is digit 38 of the
    // key. Both insertions fall between whole bytes, after 5 and after 19 of them.
    spaced.insert(40, QStringLiteral(":"));
    QCOMPARE(wcpairing::pairingKey({ { QStringLiteral("symKey"), spaced } }), expected);
    // Without a symKey the result is an empty array, which callers can tell from a key.
    QVERIFY(wcpairing::pairingKey({}).isEmpty());
}

void WalletConnectRelayForms::idsUniqueAndRising()
{
    std::int64_t now = 1700000000123;
    // The clock is captured by reference, so the test moves time by changing now between calls.
    WcRequestIds ids([&now] { return now; });
    // An id is the clock's milliseconds times 1000: 1700000000123 becomes 1700000000123000.
    QCOMPARE(ids.next(), quint64(1700000000123000));
    // The clock has not moved: the next ids still rise.
    QCOMPARE(ids.next(), quint64(1700000000124000));
    QCOMPARE(ids.next(), quint64(1700000000125000));
    now += 10;
    // The last id stood for millisecond ...125 and the clock now says ...133, so the generator
    // takes up the clock again instead of counting on from its own value.
    QCOMPARE(ids.next(), quint64(1700000000133000));
    now -= 5000; // the clock went back
    // The clock is now behind the last id, so the next one is the last plus one millisecond, 133
    // to 134. Taking the clock as it stands would give an id below those already used.
    QCOMPARE(ids.next(), quint64(1700000000134000));
    WcRequestIds real;
    quint64 last = 0;
    // With no clock passed in, calls that fall into the same millisecond must still give rising
    // ids, and the last three digits stay zero.
    for (int i = 0; i < 1000; ++i) {
        const quint64 id = real.next();
        QVERIFY(id > last);
        QCOMPARE(id % 1000, quint64(0));
        last = id;
    }
}

void WalletConnectRelayForms::messageMaps()
{
    const QVariantMap publish = wcrelay::request(QVariant::fromValue<qulonglong>(1700000000123000),
        QStringLiteral("irn_publish"), wcrelay::publishParams(QStringLiteral("AAEC"), 1109, QStringLiteral("t")));
    // A QVariantMap keeps its keys sorted, so this compares the exact set of members whatever
    // order they were put in. A member added to the message makes it fail.
    QCOMPARE(publish.keys(), (QStringList { "id", "jsonrpc", "method", "params" }));
    QCOMPARE(publish.value("id").toULongLong(), qulonglong(1700000000123000));
    QCOMPARE(publish.value("jsonrpc").toString(), QStringLiteral("2.0"));
    const QVariantMap params = publish.value("params").toMap();
    QCOMPARE(params.keys(), (QStringList { "message", "prompt", "tag", "topic", "ttl" }));
    QCOMPARE(params.value("prompt"), QVariant(false));
    // Neither the 300 nor the false prompt was passed in: publishParams takes the message, the tag
    // and the topic and fills in the other two itself.
    QCOMPARE(params.value("ttl"), QVariant(300));
    QCOMPARE(params.value("tag"), QVariant(1109));
    QCOMPARE(wcrelay::subscribeParams("t"), (QVariantMap { { "topic", "t" } }));
    QCOMPARE(wcrelay::unsubscribeParams("s", "t"), (QVariantMap { { "id", "s" }, { "topic", "t" } }));
    // The last argument puts the map under "error" in place of "result"; the two never stand
    // together in one reply.
    const QVariantMap error = wcrelay::reply(7, QVariantMap { { "code", 5000 } }, true);
    QCOMPARE(error.keys(), (QStringList { "error", "id", "jsonrpc" }));
    // A text id goes back as text, and a false acknowledgement is still a result and not an error.
    const QVariantMap ack = wcrelay::acknowledgement(QStringLiteral("abc"), false);
    QCOMPARE(ack, (QVariantMap { { "id", "abc" }, { "jsonrpc", "2.0" }, { "result", false } }));
}

void WalletConnectRelayForms::answersRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("idText");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<QString>("resultText");
    QTest::newRow("result text") << QByteArray(R"({"id":1700000000123000,"jsonrpc":"2.0","result":"abc"})") << true
                                 << "1700000000123000" << true << "abc";
    // A result that is not text or a number still counts as a result; only its text stays empty.
    QTest::newRow("result true") << QByteArray(R"({"id":1,"jsonrpc":"2.0","result":true})") << true << "1" << true << "";
    // Both numbers are odd and above 2^53, so a double cannot hold them: 9007199254740993 would
    // come out as ...992. The row fails if the reading ever passes through a double.
    QTest::newRow("above 2^53") << QByteArray(R"({"id":9007199254740993,"jsonrpc":"2.0","result":9007199254740995})")
                                << true << "9007199254740993" << true << "9007199254740995";
    // The id may be sent as a string, and its digits then read the same as those of a number.
    QTest::newRow("string id") << QByteArray(R"({"id":"1700000000123000","jsonrpc":"2.0","result":"x"})") << true
                               << "1700000000123000" << true << "x";
    // An error answer is a valid message without a result, so callers must look at hasResult as
    // well as valid.
    QTest::newRow("error answer") << QByteArray(R"({"id":5,"jsonrpc":"2.0","error":{"code":-32000}})") << true << "5"
                                  << false << "";
    // From here on the message is refused as a whole: the id text stays empty even where the id
    // itself could be read, like the 5 in this row.
    QTest::newRow("no jsonrpc") << QByteArray(R"({"id":5,"result":"x"})") << false << "" << false << "";
    QTest::newRow("no id") << QByteArray(R"({"jsonrpc":"2.0","result":"x"})") << false << "" << false << "";
    QTest::newRow("negative id") << QByteArray(R"({"id":-5,"jsonrpc":"2.0","result":"x"})") << false << "" << false << "";
    QTest::newRow("fractional id") << QByteArray(R"({"id":1.5,"jsonrpc":"2.0","result":"x"})") << false << "" << false << "";
    QTest::newRow("null id") << QByteArray(R"({"id":null,"jsonrpc":"2.0","result":"x"})") << false << "" << false << "";
    QTest::newRow("array") << QByteArray(R"([{"id":5,"jsonrpc":"2.0"}])") << false << "" << false << "";
}

void WalletConnectRelayForms::answersRead()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    QFETCH(QString, idText);
    QFETCH(bool, hasResult);
    QFETCH(QString, resultText);
    const wcrelay::Message m = read(json.constData());
    QCOMPARE(m.valid, valid);
    QCOMPARE(m.idText, idText);
    QCOMPARE(m.hasResult, hasResult);
    QCOMPARE(m.resultText, resultText);
    // None of the rows is a subscription message, so none may be taken for a delivery, valid or
    // not.
    QVERIFY(!m.isDelivery);
}

void WalletConnectRelayForms::deliveriesRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isDelivery");
    QTest::addColumn<int>("tag");
    // The object is left open after "params", so each row adds the params value and the closing
    // brace. The id lies above 2^53 to show that a delivery keeps it exactly.
    const QByteArray head = R"({"id":9007199254740993,"jsonrpc":"2.0","method":"irn_subscription","params":)";
    QTest::newRow("complete") << head + R"({"id":"sub1","data":{"topic":"t","message":"AAEC","tag":1108,"publishedAt":1}}})"
                              << true << 1108;
    QTest::newRow("no tag") << head + R"({"id":"sub1","data":{"topic":"t","message":"AAEC"}}})" << true << 0;
    // A tag that is missing, is text or has a fraction reads as 0, and the message is still a
    // delivery: "1108" is not converted and 11.5 is not cut to 11.
    QTest::newRow("text tag") << head + R"({"id":"sub1","data":{"topic":"t","message":"AAEC","tag":"1108"}}})" << true << 0;
    QTest::newRow("fractional tag") << head + R"({"id":"sub1","data":{"topic":"t","message":"AAEC","tag":11.5}}})" << true
                                    << 0;
    // The topic, the message and the subscription id are required. Without one of them the text
    // remains a valid message but is no delivery.
    QTest::newRow("no message") << head + R"({"id":"sub1","data":{"topic":"t"}}})" << false << 0;
    QTest::newRow("no topic") << head + R"({"id":"sub1","data":{"message":"AAEC"}}})" << false << 0;
    QTest::newRow("data not an object") << head + R"({"id":"sub1","data":"AAEC"}})" << false << 0;
    QTest::newRow("no subscription id") << head + R"({"data":{"topic":"t","message":"AAEC"}}})" << false << 0;
    QTest::newRow("params not an object") << head + R"("x"})" << false << 0;
    // The params are those of a good delivery; the method alone keeps it from being one.
    QTest::newRow("other method")
        << QByteArray(R"({"id":1,"jsonrpc":"2.0","method":"irn_publish","params":{"id":"sub1","data":{"topic":"t","message":"AAEC"}}})")
        << false << 0;
}

void WalletConnectRelayForms::deliveriesRead()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isDelivery);
    QFETCH(int, tag);
    const wcrelay::Message m = read(json.constData());
    QVERIFY(m.valid);
    QCOMPARE(m.isDelivery, isDelivery);
    // The remaining fields, the tag column among them, are compared for deliveries only.
    if (!isDelivery)
        return;
    QCOMPARE(m.idText, QStringLiteral("9007199254740993"));
    // The id is kept as a value as well as text, since the acknowledgement has to return it
    // unchanged.
    QCOMPARE(m.id.toULongLong(), qulonglong(9007199254740993ULL));
    QCOMPARE(m.subscriptionId, QStringLiteral("sub1"));
    QCOMPARE(m.topic, QStringLiteral("t"));
    QCOMPARE(m.envelope, QStringLiteral("AAEC"));
    QCOMPARE(m.tag, tag);
}

void WalletConnectRelayForms::relayAddress()
{
    // The address is passed as a variable because the call rewrites it in place: https becomes wss
    // there too, without the slash and the query that the returned address has.
    QString relay = QStringLiteral("https://relay.kettara.test");
    QCOMPARE(relayConnectionAddress(relay, QStringLiteral("a.b.c"), QStringLiteral("5c81d2e07ab94f6d3e2c0b97a8d14e63")),
        QStringLiteral("wss://relay.kettara.test/?auth=a.b.c&projectId=5c81d2e07ab94f6d3e2c0b97a8d14e63"));
    QCOMPARE(relay, QStringLiteral("wss://relay.kettara.test"));
    // A plain http address becomes ws, and its port is kept.
    QString plain = QStringLiteral("http://127.0.0.1:4000");
    QCOMPARE(relayConnectionAddress(plain, QStringLiteral("t"), QStringLiteral("p")),
        QStringLiteral("ws://127.0.0.1:4000/?auth=t&projectId=p"));
    QString secure = QStringLiteral("wss://relay.kettara.test");
    QCOMPARE(relayConnectionAddress(secure, QStringLiteral("t"), QStringLiteral("p")),
        QStringLiteral("wss://relay.kettara.test/?auth=t&projectId=p"));
}

void WalletConnectRelayForms::renewalWindow()
{
    const std::int64_t iat = 1700000000;
    QVERIFY(!WcRelayLogin::renewalDue(iat, iat));
    // A token lives 86400 s and is due for renewal in its last 3600 s. At 82799 s there are 3601 s
    // left and it is kept; at 82800 s it is due.
    QVERIFY(!WcRelayLogin::renewalDue(iat, iat + 86400 - 3601));
    QVERIFY(WcRelayLogin::renewalDue(iat, iat + 86400 - 3600));
    // Past its end, 90000 s after it was issued, a token still counts as due.
    QVERIFY(WcRelayLogin::renewalDue(iat, iat + 90000));
    WcRelayLogin login;
    QVERIFY(!login.hasKeyPair());
    // Both tokens get the same audience and time, so a difference between them cannot come from
    // the arguments.
    const QString first = login.makeToken(QStringLiteral("wss://r"), iat);
    const QString issuer = login.issuer();
    const QString second = login.makeToken(QStringLiteral("wss://r"), iat);
    QVERIFY(first != second); // a new "sub"
    // The key pair outlives a token: a new token must not change who the login says it is.
    QCOMPARE(login.issuer(), issuer);
    QCOMPARE(login.authPublicKey().size(), 32);
}

QTEST_GUILESS_MAIN(WalletConnectRelayForms)
#include "WalletConnectRelayForms_test.moc"
