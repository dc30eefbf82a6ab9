// The version-2 engine against the local relay (tests/fixtures/WalletConnectRelay.js, which checks
// the login with @walletconnect/relay-auth), on a clock that runs a hundred times faster than the
// wall clock: the login and its claims, links that open nothing, the order of a second pairing's
// farewell, the token renewed near its end, deliveries acknowledged with their exact ids, a refused
// subscription asked for again, foreign deliveries ignored, the re-subscription of every topic
// after a drop, the schedule of attempts on a refusing relay and the session's end, and the
// certificate check.
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcEnvelope.h"

#include "WcSessionTesting.h"
#include "WcTransportTesting.h"

#include <algorithm>
#include <memory>

namespace {

// Waits of the schedule shrink by this factor, so a step of 1000 ms takes about 10 ms of real
// time. Timeouts given to Qt Test are real milliseconds and do not shrink.
constexpr double kSpeed = 100.0;

// The least real time before a wait of the schedule ends: its step less the jitter, less the 5 %
// by which a coarse timer may fire early.
qint64 leastWaitMs(int failures, double speed = kSpeed)
{
    // For the first wait at speed 100 this is 0.8 * 0.95 * 1000 / 100 = 7.6, cut to 7, less 1 = 6
    // ms. The last millisecond allows for log times in whole milliseconds. For the second wait it
    // is 14 ms.
    return qint64((1 - WalletConnect2::kJitter) * 0.95 * WalletConnect2::scheduledWaitMs(failures) / speed) - 1;
}

// The ten attempts of a session that ends take about five scaled minutes: at half the speed a
// loaded machine's delays weigh less against the ten minutes allowed.
constexpr double kGivingUpSpeed = kSpeed / 2;

// Used to work out the subscription id that the relay is expected to give.
QString hexSha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The parameters of a link that openSession accepts, with the given key written as hex digits.
QHash<QString, QString> linkOf(const QByteArray &key)
{
    return { { QStringLiteral("relay-protocol"), QStringLiteral("irn") },
        { QStringLiteral("symKey"), QString::fromLatin1(key.toHex()) },
        { QStringLiteral("expiryTimestamp"), QStringLiteral("1999999999") } };
}

// The states in the order they were signalled, so a test can compare the whole course and not just
// the last state.
QList<int> statesOf(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &call : spy)
        states.append(call.at(0).toInt());
    return states;
}

// A frame without a method, such as an answer, gives an empty string and so matches no method
// name.
QString methodOf(const QJsonObject &frame)
{
    return frame.value(QLatin1String("method")).toString();
}

// Missing params give an empty object, so a lookup in them fails a comparison instead of stopping
// the test.
QJsonObject paramsOf(const QJsonObject &frame)
{
    return frame.value(QLatin1String("params")).toObject();
}

// The digits of a frame's numeric id, as it was written.
QString idDigits(const QJsonObject &frame)
{
    return wcrelay::valueText(frame.value(QLatin1String("id")));
}

// The relay's acknowledgements.
QList<ktest::RelayLogEntry> acksOf(const QList<ktest::RelayLogEntry> &log)
{
    // The order of the log is kept, so last() is the newest acknowledgement.
    QList<ktest::RelayLogEntry> list;
    for (const ktest::RelayLogEntry &e : log)
        if (e.event == QLatin1String("ack"))
            list.append(e);
    return list;
}

int lastConnection(ktest::WalletConnectRelay &relay)
{
    // An upgrade is counted whether the relay took it (101) or refused it (503). Without one the
    // result is 0, so a test waiting for a newer connection can simply compare numbers.
    const QList<ktest::RelayLogEntry> ups = ktest::upgrades(ktest::relayLog(relay));
    return ups.isEmpty() ? 0 : ups.last().conn;
}

} // namespace

// The tests share one relay and one settings object, while each builds its own engine. The relay's
// log therefore goes on from test to test: a test either clears it or looks only at its own
// connection's entries.
class WalletConnectRelaySessionE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loginAtTheRelay();
    void unusableLinks_data();
    void unusableLinks();
    void secondPairingSaysGoodbyeFirst();
    void closingWithoutSubscriptionsOnlyCloses();
    void tokenRenewedNearItsEnd_data();
    void tokenRenewedNearItsEnd();
    void deliveriesAcknowledgedWithTheirIds();
    void refusedSubscriptionAskedAgain();
    void foreignDeliveriesIgnored_data();
    void foreignDeliveriesIgnored();
    void dropResubscribesEveryTopic();
    void refusingRelayEndsTheSession();
    void vanishedRelayEndsTheSession();
    void closingBetweenAttempts();
    void certificateChecked();

private:
    // An engine on the shared relay with a pairing of its own, subscribed.
    bool openPaired(ktest::RelayEngine &engine, QString *topic, QByteArray *key);
    // The same with a session's topic beside it, subscribed too; settled: with a permitted wallet.
    struct Topics {
        // Each topic has a key of its own; an envelope sealed with the other topic's key does not
        // open.
        QString pairing, session;
        QByteArray pairingKey, sessionKey;
    };
    bool openWithSession(ktest::RelayEngine &engine, Topics *topics, bool settled = false);
    QString relayUrl() const { return QString::fromStdString(relay_->Url()); }

    // Members are destroyed from the last to the first, so the settings are gone before the folder
    // set up for them.
    std::unique_ptr<settingstest::ConfigFolder> config_;
    std::unique_ptr<KtSettings> settings_;
    std::unique_ptr<ktest::WalletConnectRelay> relay_;
    // Replaced before each test. A test that wants another speed has to replace it before its
    // engine takes the clock.
    std::unique_ptr<ktest::ScaledClock> clock_;
};

// Runs once, before the first test. The names and the folder come before KtSettings, so that
// nothing is read or written before the test's own place for it is set.
void WalletConnectRelaySessionE2e::initTestCase()
{
    settingstest::setProgramNames();
    config_ = std::make_unique<settingstest::ConfigFolder>();
    settings_ = std::make_unique<KtSettings>();
    relay_ = std::make_unique<ktest::WalletConnectRelay>();
}

// Runs before each test and each row of a table. It undoes what an earlier one may have left
// behind: another relay address, another speed, a refusing relay or ids sent as strings.
void WalletConnectRelaySessionE2e::init()
{
    QVERIFY(settings_->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relayUrl()));
    clock_ = std::make_unique<ktest::ScaledClock>(kSpeed);
    relay_->Refuse(false);
    relay_->StringIds(false);
}

// Returns false when the link is refused or the subscription is not confirmed within ten real
// seconds. Both outputs are filled either way.
bool WalletConnectRelaySessionE2e::openPaired(ktest::RelayEngine &engine, QString *topic, QByteArray *key)
{
    // The settings and the clock go in first, since opening the session already reads the relay
    // address and dates the token.
    engine.setSettings(settings_.get());
    engine.setClock(clock_->clock());
    *topic = ktest::randomTopic();
    *key = ktest::randomKey();
    if (!engine.openSession(*topic, linkOf(*key)))
        return false;
    // qWaitFor runs the event loop, which the engine's socket and timers need in order to get
    // anywhere.
    return QTest::qWaitFor([&] { return engine.subscribed(*topic); }, 10000);
}

// Adds the session topic only once the pairing is subscribed, so on return both subscriptions are
// confirmed.
bool WalletConnectRelaySessionE2e::openWithSession(ktest::RelayEngine &engine, Topics *t, bool settled)
{
    if (!openPaired(engine, &t->pairing, &t->pairingKey))
        return false;
    // With a permitted wallet the engine reaches WC_Connected, which dropResubscribesEveryTopic
    // relies on. With the pairing alone it stays at WC_ConnectionHadshake.
    if (settled)
        engine.permittedWallets.insert(KtInfo::WT_ethereum, { QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed") });
    t->session = ktest::randomTopic();
    t->sessionKey = ktest::randomKey();
    engine.addSessionTopic(t->session, t->sessionKey);
    return QTest::qWaitFor([&] { return engine.subscribed(t->session); }, 10000);
}

void WalletConnectRelaySessionE2e::loginAtTheRelay()
{
    ktest::RelayEngine engine;
    // The spy is in place before the session is opened, so the first change of state is not
    // missed.
    QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
    QString topic;
    QByteArray key;
    // Taken before the login as the lower bound for "iat". The clock counts in milliseconds and
    // the claim in seconds.
    const qint64 openedAt = clock_->now() / 1000;
    QVERIFY(openPaired(engine, &topic, &key));
    QCOMPARE(statesOf(states), (QList<int> { KtInfo::WC_StartConnecting, KtInfo::WC_ConnectionHadshake }));

    // The relay's verifyJWT took the token; its claims.
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    // The log may still hold the logins of earlier tests; the last one is this engine's.
    const ktest::RelayLogEntry up = ktest::upgrades(log).last();
    QCOMPARE(up.status, 101);
    const QString iss = up.fields.value(QLatin1String("iss")).toString();
    // The issuer is a did:key name, and "z6Mk" is how such a name begins for an Ed25519 public
    // key.
    QVERIFY(iss.startsWith(QLatin1String("did:key:z6Mk")));
    QCOMPARE(iss, engine.login.issuer());
    QCOMPARE(up.fields.value(QLatin1String("aud")).toString(), relayUrl());
    // The token is valid for exactly 24 hours from the moment it was issued.
    QCOMPARE(up.fields.value(QLatin1String("exp")).toInteger() - up.fields.value(QLatin1String("iat")).toInteger(), 86400);
    // "iat" is the engine's clock in seconds.
    const qint64 iat = up.fields.value(QLatin1String("iat")).toInteger();
    QVERIFY(iat >= openedAt && iat <= clock_->now() / 1000);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(up.fields.value(QLatin1String("sub")).toString()).hasMatch());
    // These tests store only the relay address, so the project id is the built-in default.
    QCOMPARE(up.fields.value(QLatin1String("projectId")).toString(), wcconfig::defaultValue(wcconfig::Value::ProjectId));
    // A JWT is header, claims and signature joined by dots. Each part is base64url without
    // padding, so "=", "+" and "/" must not occur.
    QCOMPARE(engine.authToken.split(QLatin1Char('.')).size(), 3);
    QVERIFY(!engine.authToken.contains(QRegularExpression(QStringLiteral("[=+/]"))));

    // One subscription of the pairing topic, under a time-based id; the relay's id is recorded.
    const QList<QJsonObject> frames = ktest::framesFrom(log, up.conn);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(methodOf(frames.at(0)), QStringLiteral("irn_subscribe"));
    QCOMPARE(paramsOf(frames.at(0)), (QJsonObject { { QStringLiteral("topic"), topic } }));
    const quint64 id = idDigits(frames.at(0)).toULongLong();
    // Ids are clock milliseconds times 1000, so dividing by 1000 gives back the time of the
    // request.
    QCOMPARE(id % 1000, 0u);
    // The tolerance of 60 * 1000 * 100 ms is one real minute on the scaled clock.
    QVERIFY(qAbs(qint64(id / 1000) - clock_->now()) < 60 * 1000 * qint64(kSpeed));
    // The relay's id for a subscription is the SHA-256 of the topic followed by the issuer, in
    // hex, so the test can work it out by itself. The engine maps that id to the topic.
    QCOMPARE(engine.subscriptions, (QHash<QString, QString> { { hexSha256(topic + iss), topic } }));
    // An answered request is no longer kept as open.
    QVERIFY(engine.relayRequests.isEmpty());
}

// Two kinds of rows: links that fail their own check, and complete links whose configured relay
// address cannot be used. linkComplete tells them apart.
void WalletConnectRelaySessionE2e::unusableLinks_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("symKey");
    QTest::addColumn<QString>("relay");
    QTest::addColumn<bool>("linkComplete");
    const QString key = QString::fromLatin1(QByteArray(32, '\x5a').toHex());
    const QString topic = QString::fromLatin1(QByteArray(32, '\x11').toHex());
    // A null protocol leaves the parameter out of the link altogether, unlike a wrong value as in
    // the next row.
    QTest::newRow("no relay protocol") << topic << QString() << key << QString() << false;
    QTest::newRow("relay protocol in capitals") << topic << QStringLiteral("IRN") << key << QString() << false;
    QTest::newRow("no hex digit in the key") << topic << QStringLiteral("irn") << QStringLiteral("zz-zz") << QString() << false;
    // One digit short, and so not even a whole number of bytes.
    QTest::newRow("63 hex digits") << topic << QStringLiteral("irn") << key.left(63) << QString() << false;
    QTest::newRow("empty topic") << QString() << QStringLiteral("irn") << key << QString() << false;
    QTest::newRow("plain socket to another machine")
        << topic << QStringLiteral("irn") << key << QStringLiteral("ws://relay.example") << true;
    // The host is this machine, which is fine; it is the scheme that cannot be used.
    QTest::newRow("not a socket address") << topic << QStringLiteral("irn") << key << QStringLiteral("ftp://127.0.0.1") << true;
}

void WalletConnectRelaySessionE2e::unusableLinks()
{
    QFETCH(QString, topic);
    QFETCH(QString, protocol);
    QFETCH(QString, symKey);
    QFETCH(QString, relay);
    QFETCH(bool, linkComplete);
    // init has already stored the shared relay's address, so only rows with an address of their
    // own replace it.
    if (!relay.isEmpty())
        QVERIFY(settings_->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relay));
    QHash<QString, QString> params { { QStringLiteral("symKey"), symKey } };
    if (!protocol.isNull())
        params.insert(QStringLiteral("relay-protocol"), protocol);
    ktest::RelayEngine engine;
    engine.setSettings(settings_.get());
    QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
    // Emptied first, so that an upgrade found later can only come from this row.
    relay_->Clear();
    // The link check does not look at the relay address: it passes for the last two rows, and
    // openSession still has to refuse them.
    QCOMPARE(engine.checkUriParameters(topic, params), linkComplete);
    QVERIFY(!engine.openSession(topic, params));
    // Gives a connection that was started by mistake the time to appear in the relay's log.
    QTest::qWait(200);
    QVERIFY(ktest::upgrades(ktest::relayLog(*relay_)).isEmpty());
    QVERIFY(states.isEmpty());
    // A refused link must leave nothing behind, neither a token nor a key filed under its topic.
    QVERIFY(engine.authToken.isEmpty());
    QVERIFY(engine.topicKeys.isEmpty());
}

void WalletConnectRelaySessionE2e::secondPairingSaysGoodbyeFirst()
{
    ktest::RelayEngine engine;
    Topics t;
    QVERIFY(openWithSession(engine, &t));
    const QString &pairing = t.pairing, &session = t.session;
    const QByteArray &pairingKey = t.pairingKey, &sessionKey = t.sessionKey;
    // A copy, because opening the next pairing clears the engine's own map, and the ids in it are
    // needed below to check the unsubscriptions.
    const QHash<QString, QString> firstSubscriptions = engine.subscriptions;
    const int first = lastConnection(*relay_);
    const QList<ktest::RelayLogEntry> before = ktest::relayLog(*relay_);
    // The number of frames sent so far on the first connection. Skipping that many later leaves
    // just the farewell.
    const qsizetype subscribeFrames = ktest::framesFrom(before, first).size();
    const ktest::RelayLogEntry firstUp = ktest::upgrades(before).last();

    const QString next = ktest::randomTopic();
    // Opening a second pairing while the first is live is what sets off the farewell; the test
    // does not call closeSession.
    QVERIFY(engine.openSession(next, linkOf(ktest::randomKey())));
    QTRY_VERIFY_WITH_TIMEOUT(engine.subscribed(next), 10000);
    QVERIFY(!engine.subscribed(pairing) && !engine.subscribed(session));

    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    const QList<QJsonObject> farewell = ktest::framesFrom(log, first).mid(subscribeFrames);
    // Per subscription: the pairing delete (tag 1000), the session delete (tag 1112), then the
    // unsubscription; every id new and rising.
    QCOMPARE(farewell.size(), 6);
    // The farewell may begin with either topic, so the key for opening a message is looked up by
    // the topic the frame names.
    const QHash<QString, QByteArray> keys { { pairing, pairingKey }, { session, sessionKey } };
    QSet<QString> topicsSeen;
    quint64 lastId = 0;
    // Three frames belong to each topic: i is its pairing delete, i + 1 its session delete and i +
    // 2 its unsubscription.
    for (int i = 0; i < 6; i += 3) {
        const QString topic = paramsOf(farewell.at(i)).value(QLatin1String("topic")).toString();
        topicsSeen.insert(topic);
        const QStringList methods { QStringLiteral("wc_pairingDelete"), QStringLiteral("wc_sessionDelete") };
        const QList<int> tags { 1000, 1112 };
        for (int j = 0; j < 2; ++j) {
            const QJsonObject publish = farewell.at(i + j);
            QCOMPARE(methodOf(publish), QStringLiteral("irn_publish"));
            const QJsonObject params = paramsOf(publish);
            QCOMPARE(params.value(QLatin1String("topic")).toString(), topic);
            QCOMPARE(params.value(QLatin1String("tag")).toInt(), tags.at(j));
            QCOMPARE(params.value(QLatin1String("ttl")).toInt(), 300);
            // The default is true, so a frame with no prompt at all fails too.
            QCOMPARE(params.value(QLatin1String("prompt")).toBool(true), false);
            // Both deletes are sealed with the key of the topic they go out on, whichever kind of
            // topic that is.
            const QString inner = openEnvelope(keys.value(topic), params.value(QLatin1String("message")).toString());
            const QJsonObject request = QJsonDocument::fromJson(inner.toUtf8()).object();
            QCOMPARE(methodOf(request), methods.at(j));
            QCOMPARE(paramsOf(request),
                (QJsonObject { { QStringLiteral("code"), 6000 }, { QStringLiteral("message"), QStringLiteral("User disconnected") } }));
            // The inner request gets its id before the publish that carries it, so the inner one
            // has to be the smaller of the two.
            for (const QString &digits : { idDigits(request), idDigits(publish) }) {
                QVERIFY(digits.toULongLong() > lastId);
                lastId = digits.toULongLong();
            }
        }
        const QJsonObject unsubscribe = farewell.at(i + 2);
        QCOMPARE(methodOf(unsubscribe), QStringLiteral("irn_unsubscribe"));
        // The map goes from the relay's id to the topic, so the id is found by a search for the
        // topic.
        QCOMPARE(paramsOf(unsubscribe),
            (QJsonObject { { QStringLiteral("id"), firstSubscriptions.key(topic) }, { QStringLiteral("topic"), topic } }));
        QVERIFY(idDigits(unsubscribe).toULongLong() > lastId);
        lastId = idDigits(unsubscribe).toULongLong();
    }
    // A set, since the order of the two topics is open. It also fails if the same topic was taken
    // leave of twice.
    QCOMPARE(topicsSeen, (QSet<QString> { pairing, session }));

    // The first connection closed before the next logged in: same key pair, new "sub".
    qsizetype closed = -1, upgraded = -1;
    // Compares places in the log and not times, which could be equal: the close of the first
    // connection has to stand before the first upgrade that follows it.
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log.at(i).event == QLatin1String("close") && log.at(i).conn == first)
            closed = i;
        if (log.at(i).event == QLatin1String("upgrade") && log.at(i).conn > first && upgraded < 0)
            upgraded = i;
    }
    QVERIFY(closed >= 0 && upgraded > closed);
    const ktest::RelayLogEntry nextUp = log.at(upgraded);
    QCOMPARE(nextUp.fields.value(QLatin1String("iss")), firstUp.fields.value(QLatin1String("iss")));
    QVERIFY(nextUp.fields.value(QLatin1String("sub")) != firstUp.fields.value(QLatin1String("sub")));
    // Only the new pairing is subscribed; the earlier session's topic is not carried over.
    QCOMPARE(ktest::framesFrom(log, nextUp.conn).size(), 1);
}

void WalletConnectRelaySessionE2e::closingWithoutSubscriptionsOnlyCloses()
{
    // The relay takes the connection but answers nothing, so no subscription is confirmed.
    relay_->Stall(true);
    ktest::RelayEngine engine;
    engine.setSettings(settings_.get());
    engine.setClock(clock_->clock());
    // openPaired cannot be used here, as it waits for a confirmation that a stalled relay does not
    // send.
    QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
    QVERIFY(engine.openSession(ktest::randomTopic(), linkOf(ktest::randomKey())));
    QTRY_VERIFY_WITH_TIMEOUT(engine.connectionState() == KtInfo::WC_ConnectionHadshake, 10000);
    const int conn = lastConnection(*relay_);
    // The request to subscribe has reached the relay, which makes one frame the count to compare
    // with after closing.
    QTRY_COMPARE(ktest::framesFrom(ktest::relayLog(*relay_), conn).size(), 1);
    QVERIFY(engine.closeSession());
    QTRY_COMPARE_WITH_TIMEOUT(engine.connectionState(), KtInfo::WC_Disconnected, 10000);
    relay_->Stall(false);
    // The relay logs the close on its own time.
    QTRY_VERIFY([&] {
        const QList<ktest::RelayLogEntry> entries = ktest::relayLog(*relay_);
        return std::any_of(entries.cbegin(), entries.cend(),
            [conn](const ktest::RelayLogEntry &e) { return e.event == QLatin1String("close") && e.conn == conn; });
    }());
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    // Still the one frame: with no confirmed subscription there is nothing to delete or to
    // unsubscribe from, so closing sends nothing more.
    QCOMPARE(ktest::framesFrom(log, conn).size(), 1);
    // Closed on purpose: no new attempt follows.
    QTest::qWait(int(2 * WalletConnect2::kFirstWaitMs / kSpeed) + 200);
    // The wait was 2 * 1000 / 100 + 200 = 220 real ms, while a first new attempt would have come
    // after 12 ms at the latest.
    QCOMPARE(lastConnection(*relay_), conn);
    QCOMPARE(statesOf(states),
        (QList<int> { KtInfo::WC_StartConnecting, KtInfo::WC_ConnectionHadshake, KtInfo::WC_Disconnected }));
    QVERIFY(engine.topicKeys.isEmpty());
}

// Renewal begins 3600 s before the end of a token's 86400 s, so at 82800 s. The rows at 82740 s
// and 84600 s lie on either side of that, and after two days the token has run out.
void WalletConnectRelaySessionE2e::tokenRenewedNearItsEnd_data()
{
    QTest::addColumn<qint64>("laterMs");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("an hour later") << qint64(3600) * 1000 << false;
    QTest::newRow("22 h 59 min later") << (qint64(22) * 3600 + 59 * 60) * 1000 << false;
    QTest::newRow("23 h 30 min later") << (qint64(23) * 3600 + 30 * 60) * 1000 << true;
    QTest::newRow("two days later") << qint64(48) * 3600 * 1000 << true;
}

void WalletConnectRelaySessionE2e::tokenRenewedNearItsEnd()
{
    QFETCH(qint64, laterMs);
    QFETCH(bool, renewed);
    ktest::RelayEngine engine;
    QString topic;
    QByteArray key;
    QVERIFY(openPaired(engine, &topic, &key));
    const ktest::RelayLogEntry first = ktest::upgrades(ktest::relayLog(*relay_)).last();
    const QString firstToken = engine.authToken;
    // Moves the clock ahead without waiting. It has to happen before the drop, because the age of
    // the token is judged when the engine logs in again.
    clock_->offsetMs += laterMs;
    relay_->Drop();
    // Both conditions are needed: right after the drop the engine may still list the topic from
    // the old connection.
    QTRY_VERIFY_WITH_TIMEOUT(lastConnection(*relay_) > first.conn && engine.subscribed(topic), 10000);
    const ktest::RelayLogEntry again = ktest::upgrades(ktest::relayLog(*relay_)).last();
    QCOMPARE(again.status, 101);
    QCOMPARE(again.fields.value(QLatin1String("iss")), first.fields.value(QLatin1String("iss")));
    // A new token has a new "sub" and a kept one does not, so the relay's side shows the renewal
    // independently of engine.authToken.
    QCOMPARE(again.fields.value(QLatin1String("sub")) != first.fields.value(QLatin1String("sub")), renewed);
    QCOMPARE(engine.authToken != firstToken, renewed);
    const qint64 iat = again.fields.value(QLatin1String("iat")).toInteger();
    if (renewed) {
        QVERIFY(iat >= first.fields.value(QLatin1String("iat")).toInteger() + laterMs / 1000);
        QCOMPARE(again.fields.value(QLatin1String("exp")).toInteger() - iat, 86400);
    } else {
        // The same token is shown again, with the time it was first issued.
        QCOMPARE(iat, first.fields.value(QLatin1String("iat")).toInteger());
    }
}

void WalletConnectRelaySessionE2e::deliveriesAcknowledgedWithTheirIds()
{
    ktest::RelayEngine engine;
    Topics t;
    QVERIFY(openWithSession(engine, &t));
    const QString &pairing = t.pairing, &session = t.session;
    const QByteArray &pairingKey = t.pairingKey, &sessionKey = t.sessionKey;

    ktest::RelayClient dapp;
    QVERIFY(dapp.open(relayUrl()));
    // One message for the engine: the topic and the key to seal it with, how the relay writes the
    // delivery id, the tag, and the text expected back.
    struct Case {
        QString topic;
        QByteArray key;
        bool stringIds;
        int tag;
        QString text;
    };
    // Numeric and string ids are tried on both topics. The second text has characters outside
    // ASCII, so it comes back equal only if it survives sealing and opening as UTF-8.
    const QList<Case> cases {
        { pairing, pairingKey, false, 1100, QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPropose\",\"params\":{}}") },
        { session, sessionKey, false, 1108, QStringLiteral("{\"id\":2,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionRequest\",\"params\":{\"x\":\"\u00e9\u20ac\"}}") },
        { session, sessionKey, true, 1114, QStringLiteral("{\"id\":3,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}") },
        { pairing, pairingKey, true, 0, QStringLiteral("{\"id\":4,\"jsonrpc\":\"2.0\",\"result\":true}") },
    };
    // Counting starts at 2^53 + 1, the first whole number that a double cannot hold.
    relay_->DeliveryIds("9007199254740993");
    QString expectedId = QStringLiteral("9007199254740993");
    for (const Case &c : cases) {
        relay_->StringIds(c.stringIds);
        const qsizetype had = engine.deliveries.size();
        QVERIFY(dapp.call(QStringLiteral("irn_publish"), wcrelay::publishParams(sealEnvelope(c.key, c.text), c.tag, c.topic)).hasResult);
        QTRY_COMPARE(engine.deliveries.size(), had + 1);
        const ktest::OpenedDelivery d = engine.deliveries.last();
        QCOMPARE(d.topic, c.topic);
        QCOMPARE(d.text, c.text);
        QCOMPARE(d.tag, c.tag);
        // The id keeps the form in which it came: a string stays a string, and a number is an
        // unsigned 64-bit integer and not a double.
        if (c.stringIds) {
            QCOMPARE(d.relayId.typeId(), QMetaType::QString);
            QCOMPARE(d.relayId.toString(), expectedId);
        } else {
            QCOMPARE(d.relayId.typeId(), QMetaType::ULongLong);
            QCOMPARE(d.relayId.toULongLong(), expectedId.toULongLong());
        }
        // The relay saw the same digits come back, as a number or as a string like it sent them.
        QTRY_VERIFY(!acksOf(ktest::relayLog(*relay_)).isEmpty()
            && acksOf(ktest::relayLog(*relay_)).last().fields.value(QLatin1String("id")).toString() == expectedId);
        // The relay notes whether the id came back as a string, which the digits alone would not
        // show.
        const ktest::RelayLogEntry ack = acksOf(ktest::relayLog(*relay_)).last();
        QCOMPARE(ack.fields.value(QLatin1String("stringId")).toBool(), c.stringIds);
        QCOMPARE(ack.fields.value(QLatin1String("result")).toBool(), true);
        // The relay counts up by one with each delivery, so the four cases see ...993 to ...996.
        expectedId = QString::number(expectedId.toULongLong() + 1);
    }
    relay_->StringIds(false);
}

void WalletConnectRelaySessionE2e::refusedSubscriptionAskedAgain()
{
    // Set before the session is opened, so that it is this engine's first two requests that are
    // refused.
    relay_->FailSubscribe(2);
    ktest::RelayEngine engine;
    engine.setSettings(settings_.get());
    engine.setClock(clock_->clock());
    const QString topic = ktest::randomTopic();
    const QByteArray key = ktest::randomKey();
    QVERIFY(engine.openSession(topic, linkOf(key)));
    // Refused twice: asked again after about 1 s, then 2 s (scaled), and then taken.
    QTRY_VERIFY_WITH_TIMEOUT(engine.subscribed(topic), 10000);
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    const int conn = lastConnection(*relay_);
    // Requests and answers of this connection in the order of the log, so that asks.at(i) belongs
    // with answers.at(i).
    QList<ktest::RelayLogEntry> asks, answers;
    for (const ktest::RelayLogEntry &e : log) {
        if (e.conn != conn)
            continue;
        if (e.event == QLatin1String("in") && methodOf(e.frame) == QLatin1String("irn_subscribe"))
            asks.append(e);
        if (e.event == QLatin1String("out"))
            answers.append(e);
    }
    QCOMPARE(asks.size(), 3);
    QCOMPARE(answers.size(), 3);
    QSet<QString> ids;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(paramsOf(asks.at(i).frame).value(QLatin1String("topic")).toString(), topic);
        ids.insert(idDigits(asks.at(i).frame));
        // Only the third answer carries a result; the first two are the refusals.
        QCOMPARE(answers.at(i).frame.contains(QLatin1String("result")), i == 2);
    }
    // Asking again is a new request with an id of its own, not the old frame repeated.
    QCOMPARE(ids.size(), 3);
    for (int i = 1; i < 3; ++i) {
        // Each wait is measured from the refusal to the next request: at least 6 real ms after the
        // first one and 14 ms after the second.
        QVERIFY2(asks.at(i).at - answers.at(i - 1).at >= leastWaitMs(i - 1),
            qPrintable(QStringLiteral("asked again after %1 ms").arg(asks.at(i).at - answers.at(i - 1).at)));
    }
    // A delivery on it arrives.
    relay_->Deliver(topic.toStdString(), sealEnvelope(key, QStringLiteral("{}")).toStdString(), 0);
    QTRY_COMPARE(engine.deliveries.size(), 1);
}

// Each row spoils one thing about a delivery: the subscription id, the topic inside the data, the
// key it is sealed with, or the envelope itself.
void WalletConnectRelaySessionE2e::foreignDeliveriesIgnored_data()
{
    QTest::addColumn<QString>("subscription"); // empty: the real one
    QTest::addColumn<bool>("otherDataTopic");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<QString>("envelope"); // empty: sealed for the topic
    QTest::newRow("foreign subscription id") << QStringLiteral("f00d") << false << false << QString();
    QTest::newRow("data topic of another") << QString() << true << false << QString();
    QTest::newRow("sealed under another key") << QString() << false << true << QString();
    QTest::newRow("no envelope") << QString() << false << false << QStringLiteral("bm90IGFuIGVudmVsb3Bl");
}

void WalletConnectRelaySessionE2e::foreignDeliveriesIgnored()
{
    QFETCH(QString, subscription);
    QFETCH(bool, otherDataTopic);
    QFETCH(bool, otherKey);
    QFETCH(QString, envelope);
    ktest::RelayEngine engine;
    QString topic;
    QByteArray key;
    QVERIFY(openPaired(engine, &topic, &key));
    // Leaves only the frames of this row in the log, so that acknowledgements and deliveries can
    // be counted.
    relay_->Clear();
    const QString text = QStringLiteral("{\"id\":5,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}}");
    // An envelope named by the row is delivered as it stands. Otherwise the text is a good one,
    // and at most the key is wrong.
    if (envelope.isEmpty())
        envelope = sealEnvelope(otherKey ? ktest::randomKey() : key, text);
    relay_->Deliver(topic.toStdString(), envelope.toStdString(), 1114, subscription.toStdString(),
        otherDataTopic ? ktest::randomTopic().toStdString() : std::string());
    // The same relay then delivers a good one, which is the first the engine hands on and answers.
    relay_->Deliver(topic.toStdString(), sealEnvelope(key, text).toStdString(), 1114);
    QTRY_COMPARE(engine.deliveries.size(), 1);
    QTRY_COMPARE(acksOf(ktest::relayLog(*relay_)).size(), 1);
    // Time for a late acknowledgement of the spoilt delivery to reach the log before the final
    // count.
    QTest::qWait(100);
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    QCOMPARE(acksOf(log).size(), 1);
    QList<QString> deliveryIds;
    for (const ktest::RelayLogEntry &e : log)
        if (e.event == QLatin1String("out") && methodOf(e.frame) == QLatin1String("irn_subscription"))
            deliveryIds.append(idDigits(e.frame));
    // The relay did send both, so the single acknowledgement means that one was passed over and
    // not that it never went out.
    QCOMPARE(deliveryIds.size(), 2);
    QCOMPARE(acksOf(log).first().fields.value(QLatin1String("id")).toString(), deliveryIds.at(1));
    // A delivery that does not belong to the engine costs it neither the connection nor the state
    // it was in.
    QCOMPARE(engine.connectionState(), KtInfo::WC_ConnectionHadshake);
}

void WalletConnectRelaySessionE2e::dropResubscribesEveryTopic()
{
    ktest::RelayEngine engine;
    // A settled session: its topic subscribed, wallets permitted.
    Topics t;
    QVERIFY(openWithSession(engine, &t, true));
    const QString &pairing = t.pairing, &session = t.session;
    const QByteArray &pairingKey = t.pairingKey, &sessionKey = t.sessionKey;
    QCOMPARE(engine.connectionState(), KtInfo::WC_Connected);
    const int first = lastConnection(*relay_);

    // Started after the session is set up, so it holds only the changes that the drop brings
    // about.
    QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
    relay_->Drop();
    // The newer connection is required as well, since the subscriptions of the old one could still
    // be listed for a moment.
    QTRY_VERIFY_WITH_TIMEOUT(lastConnection(*relay_) > first && engine.subscribed(pairing) && engine.subscribed(session), 10000);
    QCOMPARE(statesOf(states),
        (QList<int> { KtInfo::WC_Disconnected, KtInfo::WC_StartConnecting, KtInfo::WC_ConnectionHadshake, KtInfo::WC_Connected }));

    // The relay's log: the next login subscribes both topics, each under an id of its own.
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    const int second = lastConnection(*relay_);
    QVERIFY(second > first);
    QSet<QString> topics, ids;
    // The new connection carries nothing but subscriptions, one for each topic the engine still
    // holds a key for.
    for (const QJsonObject &frame : ktest::framesFrom(log, second)) {
        QCOMPARE(methodOf(frame), QStringLiteral("irn_subscribe"));
        topics.insert(paramsOf(frame).value(QLatin1String("topic")).toString());
        ids.insert(idDigits(frame));
    }
    QCOMPARE(topics, (QSet<QString> { pairing, session }));
    QCOMPARE(ids.size(), 2);
    // The drop waited about a second (scaled) before the new attempt.
    qint64 closedAt = 0;
    for (const ktest::RelayLogEntry &e : log)
        if (e.event == QLatin1String("close") && e.conn == first)
            closedAt = e.at;
    const ktest::RelayLogEntry up = ktest::upgrades(log).last();
    // Both times come from the relay's log in real milliseconds; the gap has to be at least 6.
    QVERIFY(up.at - closedAt >= leastWaitMs(0));

    // Deliveries on both topics are handled afterwards.
    relay_->Deliver(pairing.toStdString(), sealEnvelope(pairingKey, QStringLiteral("[1]")).toStdString(), 0);
    relay_->Deliver(session.toStdString(), sealEnvelope(sessionKey, QStringLiteral("[2]")).toStdString(), 0);
    QTRY_COMPARE(engine.deliveries.size(), 2);
    // Compared as a set, because the order between two topics is not part of the check.
    QCOMPARE((QSet<QString> { engine.deliveries.at(0).topic, engine.deliveries.at(1).topic }), (QSet<QString> { pairing, session }));
}

void WalletConnectRelaySessionE2e::refusingRelayEndsTheSession()
{
    // Replaced before the engine is built, so that its schedule and the times measured here follow
    // the same clock.
    clock_ = std::make_unique<ktest::ScaledClock>(kGivingUpSpeed);
    ktest::RelayEngine engine;
    QString topic;
    QByteArray key;
    QVERIFY(openPaired(engine, &topic, &key));
    const int conn = lastConnection(*relay_);
    QSignalSpy errors(&engine, &WalletConnectBase::sessionError);
    // The order matters: the log is emptied before the drop so that it keeps the close the waits
    // are counted from, and the relay refuses before the drop so that no attempt gets through.
    relay_->Clear();
    relay_->Refuse(true);
    const qint64 droppedAt = clock_->now();
    relay_->Drop();
    // Real time: the schedule adds up to 303 s, about 6 s at speed 50 and a little over 7 s with
    // the longest jitter.
    QVERIFY(errors.wait(30000));
    const qint64 endedAt = clock_->now();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Connection to the WalletConnect relay lost"));
    QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
    // Giving up ends the session for good: the keys are gone and the engine no longer asks to
    // reconnect after a drop.
    QVERIFY(engine.topicKeys.isEmpty());
    QVERIFY(!engine.reconnectOnDrop);
    // Within ten (scaled) minutes.
    QVERIFY2(endedAt - droppedAt <= 10 * 60 * 1000, qPrintable(QString::number(endedAt - droppedAt)));

    // Ten refused attempts, each after its wait: 1, 2, 4 ... 60 s, give or take a fifth.
    QTest::qWait(int(2 * WalletConnect2::kLongestWaitMs / kGivingUpSpeed));
    // The wait before this was 2 * 60000 / 50 = 2400 real ms. One more attempt would have come
    // within 1440 ms and would now be in the log.
    const QList<ktest::RelayLogEntry> log = ktest::relayLog(*relay_);
    // The first wait is counted from the close of the dropped connection, and each later one from
    // the attempt before it.
    qint64 previous = -1;
    for (const ktest::RelayLogEntry &e : log)
        if (e.event == QLatin1String("close") && e.conn == conn)
            previous = e.at;
    QVERIFY(previous >= 0);
    const QList<ktest::RelayLogEntry> attempts = ktest::upgrades(log);
    QCOMPARE(attempts.size(), WalletConnect2::kMaxFailures);
    qint64 total = 0;
    for (int i = 0; i < attempts.size(); ++i) {
        QCOMPARE(attempts.at(i).status, 503);
        const qint64 gap = attempts.at(i).at - previous;
        // At speed 50 the first gap must be at least 14 real ms, and those of the 60 s steps about
        // 911 ms.
        QVERIFY2(gap >= leastWaitMs(i, kGivingUpSpeed), qPrintable(QStringLiteral("attempt %1 after %2 ms").arg(i + 1).arg(gap)));
        total += WalletConnect2::scheduledWaitMs(i);
        previous = attempts.at(i).at;
    }
    // The steps without jitter: 1 + 2 + 4 + 8 + 16 + 32 = 63 s, then four times 60 s, 303 s in
    // all.
    QCOMPARE(total, 303000);
    relay_->Refuse(false);
}

void WalletConnectRelaySessionE2e::vanishedRelayEndsTheSession()
{
    // A relay of its own that goes away: every attempt then finds its port closed.
    clock_ = std::make_unique<ktest::ScaledClock>(kGivingUpSpeed);
    // Not the shared relay, which later tests still need. init puts the shared address back into
    // the settings.
    auto gone = std::make_unique<ktest::WalletConnectRelay>();
    QVERIFY(settings_->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), QString::fromStdString(gone->Url())));
    ktest::RelayEngine engine;
    QString topic;
    QByteArray key;
    QVERIFY(openPaired(engine, &topic, &key));
    // Both spies start once the topic is subscribed, so the login does not count among the states.
    QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
    QSignalSpy errors(&engine, &WalletConnectBase::sessionError);
    const qint64 droppedAt = clock_->now();
    // Destroying the fixture takes the relay away, which cuts the engine's connection and leaves
    // nobody listening for the attempts that follow.
    gone.reset();
    QVERIFY(errors.wait(30000));
    QVERIFY(clock_->now() - droppedAt <= 10 * 60 * 1000);
    // The loss, then ten failed attempts, each seen as a disconnection.
    QCOMPARE(statesOf(states).count(KtInfo::WC_Disconnected), 1 + WalletConnect2::kMaxFailures);
    QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
    // A relay that is gone ends the session just as a refusing one does, with the keys removed.
    QVERIFY(engine.topicKeys.isEmpty());
}

void WalletConnectRelaySessionE2e::closingBetweenAttempts()
{
    // On the wall clock's pace: the second attempt would follow the first after 1.6 to 2.4 s.
    clock_ = std::make_unique<ktest::ScaledClock>(1.0);
    ktest::RelayEngine engine;
    QString topic;
    QByteArray key;
    QVERIFY(openPaired(engine, &topic, &key));
    // Put in only to see that closing the session takes the permission away again.
    engine.permittedWallets.insert(KtInfo::WT_ethereum, { QStringLiteral("ab") });
    relay_->Refuse(true);
    relay_->Clear();
    relay_->Drop();
    QTRY_VERIFY_WITH_TIMEOUT(!ktest::upgrades(ktest::relayLog(*relay_)).isEmpty(), 10000);
    QTRY_COMPARE(engine.connectionState(), KtInfo::WC_StartConnecting);
    // Exactly one attempt so far, so the close below falls before the second one.
    QCOMPARE(ktest::upgrades(ktest::relayLog(*relay_)).size(), 1);
    QVERIFY(engine.closeSession());
    // Checked without waiting: with no open connection to take down, closeSession has to reach
    // this state before it returns.
    QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
    QVERIFY(engine.permittedWallets.isEmpty());
    // 2000 * 1.2 + 300 = 2700 ms, beyond the 2400 ms at which the second attempt would have come
    // at the latest. A timer left running would show up in the log.
    QTest::qWait(int(WalletConnect2::scheduledWaitMs(1) * (1 + WalletConnect2::kJitter)) + 300);
    QCOMPARE(ktest::upgrades(ktest::relayLog(*relay_)).size(), 1);
    QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
}

void WalletConnectRelaySessionE2e::certificateChecked()
{
    // Both relays use TLS, but the certificate of the second is made out to another host.
    ktest::WalletConnectRelay good(true);
    ktest::WalletConnectRelay wrongHost(true, "wronghost");
    // The authority has to be trusted before an engine connects, or the good relay would be
    // refused too and the two cases would look alike.
    QVERIFY(ktest::trustRelayCa(good));

    struct Case {
        ktest::WalletConnectRelay *relay;
        bool connects;
    };
    for (const Case &c : { Case { &good, true }, Case { &wrongHost, false } }) {
        // Each round points the settings at its own relay and builds a new engine, so nothing
        // learned about one relay reaches the other.
        QVERIFY(settings_->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), QString::fromStdString(c.relay->Url())));
        ktest::RelayEngine engine;
        engine.setSettings(settings_.get());
        engine.setClock(clock_->clock());
        QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
        const QString topic = ktest::randomTopic();
        QVERIFY(engine.openSession(topic, linkOf(ktest::randomKey())));
        if (c.connects) {
            QTRY_VERIFY_WITH_TIMEOUT(engine.subscribed(topic), 10000);
            QCOMPARE(ktest::upgrades(ktest::relayLog(*c.relay)).last().status, 101);
            continue;
        }
        // The handshake fails; a first connection that never came is not tried again.
        QTRY_VERIFY_WITH_TIMEOUT(statesOf(states).contains(KtInfo::WC_Disconnected), 10000);
        QTest::qWait(int(4 * WalletConnect2::kFirstWaitMs / kSpeed) + 200);
        // The real wait was 4 * 1000 / 100 + 200 = 240 ms. A connection that got through would
        // show WC_ConnectionHadshake here, and a second attempt another WC_StartConnecting.
        QCOMPARE(statesOf(states), (QList<int> { KtInfo::WC_StartConnecting, KtInfo::WC_Disconnected }));
        // TLS fails before any HTTP request is sent, so the relay sees no upgrade, and the login
        // token does not leave the engine.
        QVERIFY(ktest::upgrades(ktest::relayLog(*c.relay)).isEmpty());
        QVERIFY(engine.topicKeys.isEmpty());
    }
}

QTEST_GUILESS_MAIN(WalletConnectRelaySessionE2e)
#include "WalletConnectRelaySession_e2e_test.moc"
