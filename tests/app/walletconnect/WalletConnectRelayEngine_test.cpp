// The version-2 engine's bookkeeping without a relay: request ids on a clock that stands still,
// the relay's answers matched to the waiting requests (numeric and string ids, results and
// errors), the connected state of a settled session, the publish texts and what they seal, and
// the reconnection schedule.
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "walletconnect/WcEnvelope.h"

#include "WcSessionTesting.h"
#include "WcTransportTesting.h"

namespace {

// Request ids are expected to start at this value times 1000, that is at 1765000000123000.
constexpr qint64 kNow = 1765000000123;

// With the time frozen, two ids taken straight from the clock would be equal, so the engine has to
// move them on itself. It also makes the ids predictable. Call it before the first request.
void standStill(WalletConnect2 &engine)
{
    engine.setClock({ [] { return kNow; }, 1.0 });
}

QJsonDocument parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

} // namespace

class WalletConnectRelayEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void idsRiseWhenTheClockStandsStill()
    {
        ktest::RelayEngine engine;
        standStill(engine);
        engine.subscribeTopic(QStringLiteral("a"));
        engine.subscribeTopic(QStringLiteral("b"));
        // A publish draws its id from the same sequence as the subscriptions.
        engine.publishReply(QVariant::fromValue<qulonglong>(1), QStringLiteral("a"), true, false, 1109);
        QStringList ids = engine.relayRequests.keys();
        // The keys come from the container in no order to rely on. Sorting them as text is enough
        // because the ids have the same number of digits.
        ids.sort();
        // The ids step by 1000: 1765000000123000, then 1765000000124000, then 1765000000125000.
        const quint64 first = quint64(kNow) * 1000;
        QCOMPARE(ids, (QStringList { QString::number(first), QString::number(first + 1000), QString::number(first + 2000) }));
        QCOMPARE(engine.relayRequests.value(QString::number(first)).topic, QStringLiteral("a"));
        QCOMPARE(engine.relayRequests.value(QString::number(first + 2000)).kind, qint32(relayRequestS::Publish));
    }

    // A request stops waiting once an answer with its id arrives, whether that is a result or an
    // error. Only an accepted subscription is recorded.
    void answersMatchTheirRequests_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer"); // ID: the request's id digits
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<bool>("stillWaiting");
        const int sub = relayRequestS::Subscribe, pub = relayRequestS::Publish;
        QTest::newRow("subscribed") << sub << QStringLiteral("{\"id\":ID,\"jsonrpc\":\"2.0\",\"result\":\"s1\"}") << true << false;
        QTest::newRow("id as a string of the same digits")
            << sub << QStringLiteral("{\"id\":\"ID\",\"jsonrpc\":\"2.0\",\"result\":\"s1\"}") << true << false;
        // Read as a number this would equal the request's id; that it must not match shows string
        // ids are compared digit for digit.
        QTest::newRow("string with a leading zero")
            << sub << QStringLiteral("{\"id\":\"0ID\",\"jsonrpc\":\"2.0\",\"result\":\"s1\"}") << false << true;
        QTest::newRow("string with a space") << sub << QStringLiteral("{\"id\":\"ID \",\"jsonrpc\":\"2.0\",\"result\":\"s1\"}")
                                             << false << true;
        // The extra digit makes it a different id, 17650000001230001 for 1765000000123000.
        QTest::newRow("another number") << sub << QStringLiteral("{\"id\":ID1,\"jsonrpc\":\"2.0\",\"result\":\"s1\"}") << false << true;
        QTest::newRow("no jsonrpc") << sub << QStringLiteral("{\"id\":ID,\"result\":\"s1\"}") << false << true;
        // The refused id stops waiting. Any repeated request would carry a new id, which is why
        // the test looks for the old id and not at the number of requests.
        QTest::newRow("refused: asked for again, not recorded")
            << sub << QStringLiteral("{\"id\":ID,\"jsonrpc\":\"2.0\",\"error\":{\"code\":-32600,\"message\":\"no\"}}") << false << false;
        QTest::newRow("publish taken") << pub << QStringLiteral("{\"id\":ID,\"jsonrpc\":\"2.0\",\"result\":true}") << false << false;
        QTest::newRow("publish refused")
            << pub << QStringLiteral("{\"id\":ID,\"jsonrpc\":\"2.0\",\"error\":{\"code\":-32600,\"message\":\"no\"}}") << false << false;
    }

    void answersMatchTheirRequests()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(bool, subscribed);
        QFETCH(bool, stillWaiting);
        ktest::RelayEngine engine;
        standStill(engine);
        const QString topic = QStringLiteral("t");
        if (kind == relayRequestS::Subscribe)
            engine.subscribeTopic(topic);
        else
            engine.publishRequest(QVariant::fromValue<qulonglong>(9), topic, QStringLiteral("m"), QVariantMap(), 1000);
        QCOMPARE(engine.relayRequests.size(), 1);
        const QString id = engine.relayRequests.keys().first();
        // The replacement works on a copy and is case-sensitive, so the JSON member "id" stays as
        // it is.
        engine.handleRelayMessage(parsed(QString(answer).replace(QLatin1String("ID"), id)));
        QCOMPARE(engine.subscribed(topic), subscribed);
        // Subscriptions are keyed by the id the relay handed out, "s1", and lead back to the
        // topic.
        if (subscribed)
            QCOMPARE(engine.subscriptions, (QHash<QString, QString> { { QStringLiteral("s1"), topic } }));
        QCOMPARE(engine.relayRequests.contains(id), stillWaiting);
        QVERIFY(engine.deliveries.isEmpty());
    }

    void settledSessionConnectsOnAnyRelayMessage()
    {
        ktest::RelayEngine engine;
        QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
        // Without permitted wallets there is no settled session, so the message changes no state.
        engine.handleRelayMessage(parsed(QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":true}")));
        QVERIFY(states.isEmpty());
        engine.permittedWallets.insert(KtInfo::WT_ethereum, { QStringLiteral("ab") });
        // Settled now, but a message without a jsonrpc member still does not count.
        engine.handleRelayMessage(parsed(QStringLiteral("{\"id\":1,\"result\":true}")));
        QVERIFY(states.isEmpty());
        // The member only has to be there: its value is null and the id matches no request, yet
        // the state becomes connected.
        engine.handleRelayMessage(parsed(QStringLiteral("{\"id\":\"x\",\"jsonrpc\":null}")));
        QCOMPARE(engine.connectionState(), KtInfo::WC_Connected);
        // A further message finds the state already set, so the total stays at one signal.
        engine.handleRelayMessage(parsed(QStringLiteral("{\"id\":2,\"jsonrpc\":\"2.0\",\"result\":true}")));
        QCOMPARE(states.size(), 1);
    }

    void publishTexts()
    {
        ktest::RelayEngine engine;
        standStill(engine);
        const QString topic = ktest::randomTopic();
        const QByteArray key = ktest::randomKey();
        // The key has to be stored before the texts are built, because sealing happens during the
        // publish calls.
        engine.topicKeys.setPairingKey(topic, key);
        struct Case {
            QString text;
            int tag;
            QString inner;
        };
        // A braced list is evaluated from left to right, so the relay ids rise in row order, as
        // the loop below expects. The flag after the payload picks the member: true writes
        // "error", false writes "result". Inner ids keep their kind, "7" as a string and 3 as a
        // number.
        const QList<Case> cases {
            { engine.publishRequest(QVariant::fromValue<qulonglong>(17650000001230000ULL), topic,
                  QStringLiteral("wc_sessionSettle"), QVariantMap { { QStringLiteral("b"), 2 }, { QStringLiteral("a"), QStringLiteral("x") } }, 1102),
                1102, QStringLiteral("{\"id\":17650000001230000,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionSettle\",\"params\":{\"a\":\"x\",\"b\":2}}") },
            { engine.publishReply(QStringLiteral("7"), topic, QVariantMap { { QStringLiteral("code"), 5002 }, { QStringLiteral("message"), QStringLiteral("User rejected signing.") } },
                  true, 1109),
                1109, QStringLiteral("{\"error\":{\"code\":5002,\"message\":\"User rejected signing.\"},\"id\":\"7\",\"jsonrpc\":\"2.0\"}") },
            { engine.publishReply(QVariant::fromValue<qulonglong>(3), topic, true, false, 1115), 1115,
                QStringLiteral("{\"id\":3,\"jsonrpc\":\"2.0\",\"result\":true}") },
        };
        quint64 id = quint64(kNow) * 1000;
        for (const Case &c : cases) {
            const QJsonObject publish = parsed(c.text).object();
            // The topic and key are random, so the sealed text is not known beforehand. It is
            // taken from the publish, put into the expected text, and checked separately by
            // opening it.
            const QString message = publish.value(QLatin1String("params")).toObject().value(QLatin1String("message")).toString();
            QCOMPARE(c.text,
                QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"method\":\"irn_publish\",\"params\":{\"message\":\"%2\",\"prompt\":false,"
                               "\"tag\":%3,\"topic\":\"%4\",\"ttl\":300}}")
                    .arg(id)
                    .arg(message)
                    .arg(c.tag)
                    .arg(topic));
            QCOMPARE(openEnvelope(key, message), c.inner);
            id += 1000;
        }
        // A topic without a key: the publish goes out with an empty envelope, and is waited for.
        const QString keyless = engine.publishReply(QVariant::fromValue<qulonglong>(4), QStringLiteral("none"), true, false, 1111);
        // The default "?" tells a missing message from an empty one; only a message that is
        // present and empty passes.
        QCOMPARE(parsed(keyless).object().value(QLatin1String("params")).toObject().value(QLatin1String("message")).toString(QStringLiteral("?")),
            QString());
        // After three cases the id stands at 1765000000126000, so the keyless publish used up an
        // id like the others.
        QCOMPARE(engine.relayRequests.value(QString::number(id)).topic, QStringLiteral("none"));
    }

    void reconnectionSchedule()
    {
        // The wait is 1000 ms doubled for each failure and capped at 60000: five failures give
        // 32000, and six would give 64000, so the cap applies.
        const QList<int> waits { 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000, 60000 };
        for (int failures = 0; failures < waits.size(); ++failures)
            QCOMPARE(WalletConnect2::scheduledWaitMs(failures), waits.at(failures));
        // Doubling a thousand times would overflow any integer, so the cap has to hold for large
        // counts too.
        QCOMPARE(WalletConnect2::scheduledWaitMs(1000), 60000);
    }
};

QTEST_GUILESS_MAIN(WalletConnectRelayEngineTest)
#include "WalletConnectRelayEngine_test.moc"
