// The version 1 engine on the local bridge (tests/fixtures/WalletConnectBridge.js), which hands it
// frames as they are; envelopes are made and opened by @walletconnect/iso-crypto, and a hand
// sender subscribed on the bridge receives what the engine publishes (tests/oracles/wc1_dapp.js):
// the two subscriptions, changed and malformed frames (answered with the error under id 0, or not
// at all), acknowledgements, escaped topics, a refused and an approved proposal, the replies'
// texts, the closing update and close frame, refused links that open no connection, and a bridge
// that drops the connection (no reconnection).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "WalletConnectV1Testing.h"
#include "WcTransportTesting.h"
#include "fixtures/WalletConnectBridge.h"

#include <tamberlib/WalletConnectSettings.h>

#include <functional>
#include <memory>

// Puts the enum in Qt's metatype system, so that a recorded signal argument can be read back with
// value<KtInfo::WalletTypeE>() in approvedSession; initTestCase also registers it at run time.
Q_DECLARE_METATYPE(KtInfo::WalletTypeE)

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string str(const QString &s)
{
    return s.toStdString();
}

QJsonObject object(const QString &json)
{
    // Text that is not a JSON object gives an empty object, so a wrong frame shows up as missing
    // members in the comparisons that follow.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString compact(const QJsonObject &o)
{
    // QJsonObject keeps its members sorted by key, so this text is alphabetical whatever the order
    // in the initializer. That is why frame() builds its text by hand: from here the payload would
    // come before the topic.
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A bridge message with its members in the bridge's order (topic, type, payload).
QString frame(const QString &topic, const QString &type, const QString &payload)
{
    // variantToJson supplies the quotes and escapes. The three values go in through one arg()
    // call, so a "%2" inside a topic would stay as it is instead of being replaced by the next
    // value.
    return QStringLiteral("{\"topic\":%1,\"type\":%2,\"payload\":%3}")
        .arg(WalletConnectBase::variantToJson(topic), WalletConnectBase::variantToJson(type),
            WalletConnectBase::variantToJson(payload));
}

const QJsonObject kMeta{{"description", "d"}, {"url", "https://dapp.example"}, {"icons", QJsonArray()}, {"name", "A dApp"}};

// Written without "0x" and in mixed case: the expected account lists add the prefix and keep the
// case.
const QString kAddressA = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
const QString kAddressB = QStringLiteral("fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359");

} // namespace

// All the tests share one bridge, one hand sender and one log that keeps growing. A test therefore
// finds its own frames by connection number and random topic, and compares counts with those taken
// beforehand. Qt Test runs the slots in the order they are declared, and the last one drops every
// connection, the hand sender's included, so a test placed after it must use the connection opened
// there.
class WalletConnectV1BridgeE2e : public QObject
{
    Q_OBJECT

private:
    // Declared before the sender, so it is destroyed after it.
    std::unique_ptr<ktest::WalletConnectBridge> bridge;
    std::unique_ptr<ktest::WalletConnectV1Dapp> sender;
    TestCurrencies currencies;
    // The number under which the bridge logs the hand sender, learned from a frame with a text of
    // its own; 0 until that frame is in the log.
    int senderConn = 0;

    // Read again on every call, so a wait that calls it sees the entries added in the meantime.
    QList<v1test::LogEntry> log() { return v1test::bridgeLog(*bridge); }
    // The frames a connection sent, in order.
    QStringList framesFrom(int conn)
    {
        QStringList frames;
        // An "in" entry is a frame the bridge received, so its text is what the connection sent.
        for (const v1test::LogEntry &e : log())
            if (e.event == "in" && e.conn == conn)
                frames << e.text;
        return frames;
    }
    // The connection that sent this exact frame first; 0 when none did.
    int connOf(const QString &sent)
    {
        // Only the first match counts, so a frame used to identify a connection must have a text
        // nobody sent before. The 0 for "not there yet" lets the waits use the result directly as
        // their condition.
        for (const v1test::LogEntry &e : log())
            if (e.event == "in" && e.text == sent)
                return e.conn;
        return 0;
    }
    // The frames the hand sender received so far.
    QStringList received()
    {
        QStringList list;
        for (const std::string &f : sender->Frames())
            list << QString::fromStdString(f);
        return list;
    }

    // A conn of 0 marks a failed open, which is why the tests check s.conn before anything else.
    struct Session {
        QString topic;
        QString key;
        int conn = 0;
    };
    // Opens the engine on the bridge and waits for its two subscriptions.
    Session open(V1Engine &engine, QString topic = {})
    {
        Session s;
        // Only a null topic, the default argument, is replaced by a random one; an empty but
        // non-null string would be used as given. 36 characters is also the length of the engine's
        // own id.
        s.topic = topic.isNull() ? ktest::randomTopic().left(36) : topic;
        // The key stays in hex here because the link carries it so and the hand sender's Seal and
        // Open get it in the same form.
        s.key = QString::fromLatin1(ktest::randomKey().toHex());
        QHash<QString, QString> params{{"bridge", text(bridge->HttpUrl())}, {"key", s.key}};
        if (!engine.openSession(s.topic, params))
            return {};
        // The engine's state alone does not show that the bridge has already logged the
        // subscriptions, hence the second wait below.
        if (!QTest::qWaitFor([&] { return engine.connectionState() == KtInfo::WC_ConnectionHadshake; }, 10000))
            return {};
        const QString sub = frame(s.topic, "sub", "");
        // The topic's "sub" identifies the engine's connection, then exactly two frames must be
        // logged for it. On a timeout conn may already be set with only one frame seen, so it is
        // put back to 0 to report the failure.
        if (!QTest::qWaitFor([&] { return (s.conn = connOf(sub)) != 0 && framesFrom(s.conn).size() == 2; }, 10000))
            s.conn = 0;
        return s;
    }
    // The hand sender subscribes to a topic (marked "silent", as clients do, so that its frame is
    // told from the engine's).
    void listen(const QString &topic)
    {
        QString sub = frame(topic, "sub", "");
        // Goes in just before the closing brace: ...,"payload":""} becomes
        // ...,"payload":"","silent":true}. Without it the text would equal the engine's own "sub"
        // on the session topic, and connOf would return the engine's connection.
        sub.insert(sub.size() - 1, QStringLiteral(",\"silent\":true"));
        sender->Frame(str(sub));
        QVERIFY(QTest::qWaitFor([&] { return connOf(sub) == senderConn; }, 5000));
    }
    // The bridge sends the engine one frame as it is, then an "ack" on the topic, and this waits
    // until the engine answered that ack: all it sent for the frame is in the log then.
    QStringList answersTo(const Session &s, const QString &topic, const QString &sent)
    {
        // Taken before sending, so that the subscriptions and earlier answers are left out.
        const int before = int(framesFrom(s.conn).size());
        bridge->Send(s.conn, str(sent));
        const QString marker = frame(topic, "ack", "");
        bridge->Send(s.conn, str(marker));
        // Written out in full rather than made with frame(), so the engine's answer is compared
        // with a fixed text.
        const QString expectedAck = QStringLiteral("{\"topic\":%1,\"type\":\"ack\",\"payload\":\"\"}")
                                        .arg(WalletConnectBase::variantToJson(topic));
        QStringList answers;
        const bool answered = QTest::qWaitFor([&] {
            answers = framesFrom(s.conn).mid(before);
            return !answers.isEmpty() && answers.last() == expectedAck;
        }, 10000);
        // The extra first entry equals no expected answer, so the caller's comparison fails and
        // its output still shows what did arrive.
        if (!answered)
            return QStringList{QStringLiteral("no marker answer")} + answers;
        // The marker's own ack is not part of the result: a frame the engine ignores gives an
        // empty list.
        answers.removeLast();
        return answers;
    }
    // The JSON-RPC text sealed in a "pub" frame, opened by iso-crypto ("" when it does not open).
    QString opened(const Session &s, const QString &pub)
    {
        // The payload of a "pub" is itself JSON text, the envelope, held as a string; hence the
        // parse of the frame first and the opening of the inner text after it.
        return text(sender->Open(str(s.key), str(object(pub).value("payload").toString())));
    }
    QString sealed(const Session &s, const QJsonObject &rpc)
    {
        return text(sender->Seal(str(s.key), str(compact(rpc))));
    }
    // The session request of a dApp whose peer id is dappPeer, answered by the user.
    QVariant propose(V1Engine &engine, const Session &s, const QString &dappPeer, double id)
    {
        // The spy must exist before the request goes out, or an early signal would be missed.
        QSignalSpy proposals(&engine, &WalletConnectBase::sessionProposeRequest);
        // The ids are doubles, as JSON numbers are in Qt. Values such as 1700000000000001 lie
        // below 2^53 (about 9.007e15), so they are held exactly and can be compared to the last
        // digit.
        const QJsonObject request{{"id", id}, {"jsonrpc", "2.0"}, {"method", "wc_sessionRequest"},
            {"params", QJsonArray{QJsonObject{{"peerId", dappPeer}, {"peerMeta", kMeta}, {"chainId", 1}}}}};
        const QStringList answers = answersTo(s, s.topic, frame(s.topic, "pub", sealed(s, request)));
        // Handled: only the acknowledgement of the pub.
        if (answers != QStringList{QStringLiteral("{\"topic\":\"%1\",\"type\":\"ack\",\"payload\":\"\"}").arg(s.topic)})
            return {};
        if (!QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 5000))
            return {};
        // The first argument of the signal is the request's id. Every failure above returns an
        // invalid QVariant instead, which the callers detect when they check the id.
        return proposals.first().first();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<KtInfo::WalletTypeE>();
        v1test::fill(currencies);
        // An exception from either constructor becomes a failed initTestCase, and Qt Test then
        // runs none of the test functions, which would otherwise use null pointers.
        try {
            bridge = std::make_unique<ktest::WalletConnectBridge>();
            sender = std::make_unique<ktest::WalletConnectV1Dapp>();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        sender->OpenSender(bridge->Url());
        // The bridge numbers the connections, so the sender makes itself known by a frame no other
        // connection sends and is then looked up in the log.
        const QString hello = frame("sender-hello", "ack", "");
        sender->Frame(str(hello));
        QVERIFY(QTest::qWaitFor([&] { return (senderConn = connOf(hello)) != 0; }, 5000));
    }

    void subscribesToTopicThenOwnId()
    {
        V1Engine engine(&currencies);
        const Session s = open(engine);
        QVERIFY(s.conn);
        const QStringList frames = framesFrom(s.conn);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0), QStringLiteral("{\"topic\":\"%1\",\"type\":\"sub\",\"payload\":\"\"}").arg(s.topic));
        QCOMPARE(frames.at(1), QStringLiteral("{\"topic\":\"%1\",\"type\":\"sub\",\"payload\":\"\"}").arg(engine.clientId));
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(engine.clientId).hasMatch());
        // A new connection, a new peer id.
        const QString first = engine.clientId;
        // The same engine is opened a second time, on another random topic and key, so a kept id
        // would be noticed.
        const Session again = open(engine);
        QVERIFY(again.conn);
        QVERIFY(engine.clientId != first);
    }

    void framesOnTheTopic_data()
    {
        QTest::addColumn<QString>("kind");
        // For an error the text after "error " is the id expected in the reply, cut out with
        // mid(6) below.
        QTest::addColumn<QString>("answer"); // "error 0", "error 77", "none", "ack"
        QTest::newRow("data changed") << "data" << "error 0";
        QTest::newRow("hmac changed") << "hmac" << "error 0";
        QTest::newRow("iv changed") << "iv" << "error 0";
        // With a member missing the payload is not taken as an envelope at all and stays
        // unanswered, unlike a complete envelope that fails to open.
        QTest::newRow("data and hmac only") << "two members" << "none";
        QTest::newRow("payload not JSON") << "not json" << "error 0";
        QTest::newRow("bare JSON-RPC payload") << "bare" << "none";
        QTest::newRow("sealed text not JSON-RPC") << "not rpc" << "error 0";
        // This envelope opens, so the request's own id is known and the error carries 77 rather
        // than 0.
        QTest::newRow("request before approval") << "early request" << "error 77";
        QTest::newRow("ack") << "ack" << "ack";
        QTest::newRow("unknown type") << "type" << "error 0";
        QTest::newRow("another topic") << "topic" << "none";
        QTest::newRow("frame not an object") << "array" << "none";
        QTest::newRow("frame without payload") << "no payload" << "none";
    }
    void framesOnTheTopic()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        V1Engine engine(&currencies);
        const Session s = open(engine);
        QVERIFY(s.conn);
        listen(s.topic);
        const QJsonObject rpc{{"id", 77}, {"jsonrpc", "2.0"}, {"method", "eth_accounts"}, {"params", QJsonArray()}};
        QJsonObject envelope = object(sealed(s, rpc));
        QString sent;
        if (kind == "data" || kind == "hmac" || kind == "iv") {
            QString value = envelope.value(kind).toString();
            // Swaps one hex digit for another that is sure to differ: an 'f' becomes 'e', anything
            // else becomes 'f'. The length and the hex form stay valid, so only the content is
            // wrong.
            value[3] = value[3] == QLatin1Char('f') ? QLatin1Char('e') : QLatin1Char('f');
            envelope.insert(kind, value);
            sent = frame(s.topic, "pub", compact(envelope));
        } else if (kind == "two members") {
            envelope.remove("iv");
            sent = frame(s.topic, "pub", compact(envelope));
        } else if (kind == "not json") {
            sent = frame(s.topic, "pub", "hello");
        } else if (kind == "bare") {
            // Valid JSON, but with none of the members data, hmac and iv.
            sent = frame(s.topic, "pub", compact(rpc));
        } else if (kind == "not rpc") {
            // The envelope itself is sound and opens; only the text inside it is not a JSON-RPC
            // message.
            sent = frame(s.topic, "pub", sealed(s, QJsonObject{{"x", 1}}));
        } else if (kind == "early request") {
            sent = frame(s.topic, "pub", compact(envelope));
        } else if (kind == "ack") {
            // Sent on the engine's own id while the marker goes to the session topic, so the two
            // acks differ and the first can be told from the marker's.
            sent = frame(engine.clientId, "ack", "");
        } else if (kind == "type") {
            sent = frame(s.topic, "hello", "");
        } else if (kind == "topic") {
            sent = frame("elsewhere", "pub", "hello");
        } else if (kind == "array") {
            sent = QStringLiteral("[\"%1\",\"pub\",\"hello\"]").arg(s.topic);
        } else {
            // The remaining row, "no payload": a "pub" frame with two members only.
            sent = compact(QJsonObject{{"topic", s.topic}, {"type", "pub"}});
        }
        const int receivedBefore = int(received().size());
        const QStringList answers = answersTo(s, s.topic, sent);
        if (answer == "none") {
            QCOMPARE(answers, QStringList());
        } else if (answer == "ack") {
            QCOMPARE(answers, QStringList{QStringLiteral("{\"topic\":\"%1\",\"type\":\"ack\",\"payload\":\"\"}").arg(engine.clientId)});
        } else {
            QCOMPARE(answers.size(), 1);
            QCOMPARE(object(answers.at(0)).value("topic").toString(), s.topic);
            QCOMPARE(object(answers.at(0)).value("type").toString(), QStringLiteral("pub"));
            // mid(6) drops "error ", so "error 77" gives 77 and "error 0" gives 0, placed in the
            // text as a bare number.
            QCOMPARE(opened(s, answers.at(0)),
                QStringLiteral("{\"error\":{\"code\":-32000,\"message\":\"Failed or rejected request\"},\"id\":%1,\"jsonrpc\":\"2.0\"}")
                    .arg(answer.mid(6)));
            // The bridge handed it on to the other subscriber of the topic.
            QTRY_VERIFY(received().size() > receivedBefore);
        }
    }

    void escapedTopicStaysOneObject()
    {
        V1Engine engine(&currencies);
        // The topic is a"b\c" with a quote at its end too. Put into a frame unescaped, the first
        // quote would end the string early and the frame would no longer parse to three members.
        // The open() below also depends on the escaping, as it looks for the exact escaped "sub"
        // text.
        const QString topic = QStringLiteral("a\"b\\c\"");
        const Session s = open(engine, topic);
        QVERIFY(s.conn);
        const QJsonObject sub = object(framesFrom(s.conn).at(0));
        QCOMPARE(sub.size(), 3);
        QCOMPARE(sub.value("topic").toString(), topic);
    }

    void refusedProposal()
    {
        V1Engine engine(&currencies);
        const Session s = open(engine);
        QVERIFY(s.conn);
        listen(s.topic);
        const QVariant id = propose(engine, s, "dapp-peer-1", 1700000000000001.0);
        // The id went out as a double and must come back as the whole number, with no digit lost.
        QCOMPARE(id, QVariant(qlonglong(1700000000000001)));
        QCOMPARE(engine.connectionState(), KtInfo::WC_ApproveConnecting);
        const int before = int(framesFrom(s.conn).size());
        engine.sessionProposeReply(id, "dapp-peer-1", false, {}, {});
        // The log is read anew at each try. The refusal travels on the same connection ahead of
        // the close, so once the close is logged the frames counted below are complete.
        QTRY_VERIFY(!log().isEmpty() && [&] {
            for (const v1test::LogEntry &e : log())
                if (e.event == "close" && e.conn == s.conn)
                    return true;
            return false;
        }());
        const QStringList after = framesFrom(s.conn).mid(before);
        QCOMPARE(after.size(), 1);
        // The refusal goes to the session topic, where the proposal came in, not to the dApp's
        // peer id.
        QCOMPARE(object(after.at(0)).value("topic").toString(), s.topic);
        QCOMPARE(opened(s, after.at(0)),
            QStringLiteral("{\"error\":{\"code\":-32000,\"message\":\"Connection not approved\"},\"id\":1700000000000001,\"jsonrpc\":\"2.0\"}"));
        int code = 0;
        for (const v1test::LogEntry &e : log())
            if (e.event == "close" && e.conn == s.conn)
                code = e.code;
        // 1000 is the WebSocket code for a normal closure.
        QCOMPARE(code, 1000);
        QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
    }

    // Addresses of two wallet types: one type is approved; then a request on our own id, the
    // replies' texts, and the closing update.
    void approvedSession()
    {
        V1Engine engine(&currencies);
        const Session s = open(engine);
        QVERIFY(s.conn);
        const QString dappPeer = QStringLiteral("dapp-peer-2");
        // The engine publishes to the dApp's peer id once approved, so the sender must be
        // subscribed there before the reply is given.
        listen(dappPeer);
        const QVariant id = propose(engine, s, dappPeer, 1700000000000002.0);
        QVERIFY(id.isValid());
        WalletConnectBase::nameSpaceInfoS info;
        // The polygon list holds one address twice. kAddressA belongs to both types, so the
        // signing request further down names an approved address whichever type is chosen.
        info.wallets = {{KtInfo::WT_ethereum, {kAddressA}}, {KtInfo::WT_polygon, {kAddressB, kAddressA, kAddressB}}};
        engine.sessionProposeReply(id, dappPeer, true, {}, {{QStringLiteral("WC1"), info}});
        QCOMPARE(engine.connectionState(), KtInfo::WC_Connected);
        QCOMPARE(engine.permittedWallets.size(), 1);
        // Either type is accepted here, and the expected accounts and chain id follow from the one
        // the engine kept. For polygon the list B, A, B must come out as B, A: the repeat is
        // dropped and the order stays. Its chain id is 137, ethereum's is 1.
        const bool polygon = engine.permittedWallets.contains(KtInfo::WT_polygon);
        const QString accounts = polygon ? QStringLiteral("[\"0x%1\",\"0x%2\"]").arg(kAddressB, kAddressA)
                                         : QStringLiteral("[\"0x%1\"]").arg(kAddressA);
        // The whole text is compared, so the order of the members counts as well: it is
        // alphabetical at every level.
        const QString result = QStringLiteral(
            "{\"id\":1700000000000002,\"jsonrpc\":\"2.0\",\"result\":{\"accounts\":%1,\"approved\":true,\"chainId\":%2,"
            "\"peerId\":\"%3\",\"peerMeta\":{\"description\":\"Kettara App\",\"icons\":[\"%4\"],\"name\":\"Kettara\","
            "\"url\":\"%5\"},\"rpcUrl\":\"\"}}")
                                   .arg(accounts, polygon ? "137" : "1", engine.clientId,
                                       QStringLiteral(KETTARA_WC_ICON_URL), QStringLiteral(KETTARA_WC_SITE_URL));
        QStringList pubs;
        // The sender also holds frames from earlier tests and topics, so only those for this peer
        // id are counted.
        QTRY_VERIFY((pubs = received().filter(QStringLiteral("\"topic\":\"%1\"").arg(dappPeer))).size() == 1);
        QCOMPARE(opened(s, pubs.at(0)), result);

        // A request on our own id: dispatched with the approved type, acknowledged there.
        QSignalSpy signs(&engine, &WalletConnectBase::signDataRequest);
        // The address is in lower case here though it was approved in mixed case; the request must
        // still be dispatched.
        const QJsonObject request{{"id", 1700000000000003.0}, {"jsonrpc", "2.0"}, {"method", "personal_sign"},
            {"params", QJsonArray{"0x6869", "0x" + kAddressA.toLower()}}};
        const QStringList answers = answersTo(s, engine.clientId, frame(engine.clientId, "pub", sealed(s, request)));
        QCOMPARE(answers, QStringList{QStringLiteral("{\"topic\":\"%1\",\"type\":\"ack\",\"payload\":\"\"}").arg(engine.clientId)});
        QTRY_COMPARE(signs.count(), 1);
        QCOMPARE(signs.at(0).at(1).toString(), engine.clientId);
        QCOMPARE(signs.at(0).at(2).value<KtInfo::WalletTypeE>(), engine.permittedWallets.cbegin().key());

        // The replies go to the dApp's peer id.
        struct Reply {
            std::function<void()> give;
            QString text;
        };
        // The ids belong to no request made here: each reply must carry the id it is given, a
        // string staying a string ("seven"). An empty signature or transaction gives the cancelled
        // error. A transaction hash goes out in lower case with "0x", AB12 becoming 0xab12, and is
        // left out when the error code is not EC_NO_ERROR.
        const QList<Reply> replies{
            {[&] { engine.signDataReply(qlonglong(5), {}, KtInfo::WT_ethereum, QByteArray::fromHex("0a0bff")); },
                "{\"id\":5,\"jsonrpc\":\"2.0\",\"result\":\"0x0a0bff\"}"},
            {[&] { engine.signDataReply(qlonglong(6), {}, KtInfo::WT_ethereum, {}); },
                "{\"error\":{\"code\":-32000,\"message\":\"Signing cancelled\"},\"id\":6,\"jsonrpc\":\"2.0\"}"},
            {[&] { engine.generateTransactionReply(QString("seven"), {}, KtInfo::WT_ethereum, {}); },
                "{\"error\":{\"code\":-32000,\"message\":\"Signing cancelled\"},\"id\":\"seven\",\"jsonrpc\":\"2.0\"}"},
            {[&] { engine.sendTransactionReply(qlonglong(8), {}, KtInfo::EC_NO_ERROR, "AB12"); },
                "{\"id\":8,\"jsonrpc\":\"2.0\",\"result\":\"0xab12\"}"},
            {[&] { engine.sendTransactionReply(qlonglong(9), {}, KtInfo::EC_WRONG_DATA, "AB12"); },
                "{\"error\":{\"code\":-32000,\"message\":\"Error submitting transaction to the blockchain\"},\"id\":9,\"jsonrpc\":\"2.0\"}"},
        };
        for (const Reply &r : replies) {
            // One reply at a time: the next is given only after this one has arrived, so last() is
            // the frame just caused.
            const int before = int(received().size());
            r.give();
            QTRY_COMPARE(received().size(), before + 1);
            QCOMPARE(object(received().last()).value("topic").toString(), dappPeer);
            QCOMPARE(opened(s, received().last()), r.text);
        }

        // The session ends from our side: one closing update to the dApp, then the close frame.
        const int before = int(framesFrom(s.conn).size());
        // Fixes the id expected in the closing update below, so that its whole text can be
        // compared.
        engine.lastRequestId = 1700000000000004.0;
        engine.closeSession();
        QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
        // The bridge logs what it received on its own time: wait for the update to reach its log.
        QTRY_VERIFY(framesFrom(s.conn).size() > before);
        const QStringList after = framesFrom(s.conn).mid(before);
        QCOMPARE(after.size(), 1);
        QCOMPARE(object(after.at(0)).value("topic").toString(), dappPeer);
        // The update repeats the approved accounts and chain id and turns only "approved" to
        // false.
        QCOMPARE(opened(s, after.at(0)),
            QStringLiteral("{\"id\":1700000000000004,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionUpdate\",\"params\":[{\"accounts\":%1,"
                           "\"approved\":false,\"chainId\":%2}]}")
                .arg(accounts, polygon ? "137" : "1"));
        bool closed = false;
        QTRY_VERIFY([&] {
            for (const v1test::LogEntry &e : log())
                if (e.event == "close" && e.conn == s.conn && e.code == 1000)
                    closed = true;
            return closed;
        }());
    }

    void closeWithoutSessionSendsNoUpdate()
    {
        // Two states without a session: first with the key removed, then with the key kept but no
        // proposal approved.
        for (bool withKey : {false, true}) {
            V1Engine engine(&currencies);
            const Session s = open(engine);
            QVERIFY(s.conn);
            // Cleared only after open(), so the connection is made in the normal way and just the
            // closing differs.
            if (!withKey)
                engine.sessionKey.clear();
            // With a key but no approved wallets there is no session to end either.
            engine.closeSession();
            QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
            // Still the two subscriptions and nothing more, so no update went out before the
            // close.
            QCOMPARE(framesFrom(s.conn).size(), 2);
            int code = 0;
            QTRY_VERIFY([&] {
                for (const v1test::LogEntry &e : log())
                    if (e.event == "close" && e.conn == s.conn)
                        code = e.code;
                return code != 0;
            }());
            QCOMPARE(code, 1000);
        }
    }

    void refusedLinksOpenNothing_data()
    {
        // PORT is replaced by the port the local bridge listens on.
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<int>("keyDigits");
        // In the first two rows the key has its proper 64 digits (32 bytes), so the host is the
        // only reason to refuse; in the last two the host is the local one and only the key's
        // length is wrong.
        QTest::newRow("ws to a host elsewhere") << "ws://192.0.2.1:PORT" << 64;
        QTest::newRow("http to a host elsewhere") << "http://192.0.2.1:PORT" << 64;
        QTest::newRow("62 digits") << "http://127.0.0.1:PORT" << 62;
        QTest::newRow("66 digits") << "http://127.0.0.1:PORT" << 66;
    }
    void refusedLinksOpenNothing()
    {
        QFETCH(QString, bridge);
        QFETCH(int, keyDigits);
        V1Engine engine(&currencies);
        // Earlier tests have left "open" entries in the shared log, so the count is compared
        // before and after.
        const int opensBefore = int([&] {
            int n = 0;
            for (const v1test::LogEntry &e : log())
                n += e.event == "open";
            return n;
        }());
        // The 64 random digits plus "ab" make 66, then the text is cut to 62, 64 or 66.
        QString key = QString::fromLatin1(ktest::randomKey().toHex()) + "ab";
        key.truncate(keyDigits);
        // The fetched bridge variable hides the member of that name, hence this->bridge for the
        // port.
        const QHash<QString, QString> params{{"bridge", bridge.replace("PORT", QString::number(this->bridge->Port()))}, {"key", key}};
        QVERIFY(!engine.checkUriParameters("t", params));
        QVERIFY(!engine.openSession("t", params));
        QCOMPARE(engine.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
        // A connection attempt would reach the bridge's log only after a while, so the count is
        // taken after a pause; read at once it would prove nothing.
        QTest::qWait(300);
        int opens = 0;
        for (const v1test::LogEntry &e : log())
            opens += e.event == "open";
        QCOMPARE(opens, opensBefore);
    }

    void droppedBridgeIsNotReopened()
    {
        V1Engine engine(&currencies);
        const Session s = open(engine);
        QVERIFY(s.conn);
        // Created after the open, so it counts only the changes the drop causes.
        QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
        bridge->Drop();
        QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
        // The hand sender went too; it comes back, the engine does not.
        sender->OpenSender(bridge->Url());
        const QString hello = frame("sender-hello-again", "ack", "");
        sender->Frame(str(hello));
        // The sender has a new connection number now, and the count of opens below has to leave it
        // out.
        QTRY_VERIFY((senderConn = connOf(hello)) != 0);
        // Gives a reconnection time to show itself before its absence is checked.
        QTest::qWait(1000);
        // One change only, the one to disconnected: a retry would add further states.
        QCOMPARE(states.count(), 1);
        int opens = 0;
        // Counts the connections numbered after the engine's, less the sender's new one; what
        // remains could only be the engine coming back.
        for (const v1test::LogEntry &e : log())
            opens += e.event == "open" && e.conn > s.conn && e.conn != senderConn;
        QCOMPARE(opens, 0);
    }
};

// Runs the tests on a QCoreApplication, which provides the event loop the waits need without a
// display.
QTEST_GUILESS_MAIN(WalletConnectV1BridgeE2e)
#include "WalletConnectV1Bridge_e2e_test.moc"
