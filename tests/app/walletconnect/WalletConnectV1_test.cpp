// The version 1 engine without a bridge: the pairing link's parameters and the address rule (no
// socket for a refused link), the envelope against OpenSSL's AES-256-CBC and HMAC-SHA-256 (padding,
// fresh IVs, any changed digit refused), the bridge message's escaping, the accounts' form, and
// the session layer's decisions (proposal, approval, updates, the one-request slot).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "WalletConnectV1Testing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>


// Drives a V1Engine directly through the members that its test subclass exposes, with no bridge
// answering. Cases set the session key and topic by hand or open a link, feed JSON-RPC text to
// handleRpcMessage, and read the outcome from its return value, the id it hands back, the signals
// and the session fields. The helpers build links, requests and approval maps, and two OpenSSL
// functions recompute the envelope independently of the engine. Cases that need an engine make a
// fresh one, so no session state passes between them, while the currency model is shared and must
// be filled first.
Q_DECLARE_METATYPE(KtInfo::WalletTypeE)

namespace {

// 64 hex digits, so 32 bytes, the key length of AES-256. Rows below cut, lengthen or recase this
// text, which works because it is lower case and contains letters.
const QString kKey = QStringLiteral("8e1d4cf8a1b7a52f3a5f2c43a6f8b3d1c8e9f0a1b2c3d4e5f60718293a4b5c6d");

// A null bridge or key leaves the parameter out of the link altogether; an empty but non-null
// string would still be inserted. The "no key" and "no bridge" rows pass QString() for that
// reason.
QHash<QString, QString> link(const QString &bridge, const QString &key = kKey)
{
    QHash<QString, QString> params;
    if (!bridge.isNull())
        params.insert(QStringLiteral("bridge"), bridge);
    if (!key.isNull())
        params.insert(QStringLiteral("key"), key);
    return params;
}

QByteArray keyBytes()
{
    return QByteArray::fromHex(kKey.toLatin1());
}

// AES-256-CBC without padding through OpenSSL.
QByteArray opensslDecrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &data)
{
    // Decrypts with the padding left in place, so that a caller can compare the padding bytes
    // themselves and not just the text.
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    // EVP_DecryptUpdate may write up to one block more than its input, hence the 16 spare bytes;
    // the resize at the end cuts them off.
    QByteArray out(data.size() + 16, '\0');
    int n = 0, m = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
        reinterpret_cast<const unsigned char *>(iv.constData()));
    // Without this, the final call would check and strip the padding, and paddingAndBlocks could
    // no longer see it.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
        reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    // With padding off and whole blocks as input, nothing is left to write here, so m stays 0 and
    // n is already the full size.
    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return out;
}

QByteArray opensslHmac(const QByteArray &key, const QByteArray &message)
{
    unsigned char mac[32];
    unsigned int length = 32;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(message.constData()),
        size_t(message.size()), mac, &length);
    return QByteArray(reinterpret_cast<const char *>(mac), int(length));
}

QJsonObject object(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The id is a QJsonValue because one malformed row sends a text id. A null peerId removes the
// member instead of sending it empty.
QString sessionRequestText(const QJsonValue &id, const QJsonObject &peerMeta, const QString &peerId = "peer-1")
{
    QJsonObject first{{"peerId", peerId}, {"peerMeta", peerMeta}, {"chainId", 137}};
    if (peerId.isNull())
        first.remove("peerId");
    const QJsonObject request{{"id", id}, {"jsonrpc", "2.0"}, {"method", "wc_sessionRequest"},
        {"params", QJsonArray{first}}};
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// params is any JSON value, so that rows can send an object where the engine expects an array.
QString rpcText(double id, const QString &method, const QJsonValue &params)
{
    const QJsonObject request{{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
    return QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

const QJsonObject kMeta{{"url", "https://dapp.example"}, {"name", "A dApp"}, {"description", ""}, {"icons", QJsonArray()}};

// Wraps the wallets under "WC1", the same single key under which the engine's proposal offers its
// networks.
WalletConnectBase::nameSpaceMap reply(const QHash<KtInfo::WalletTypeE, QStringList> &wallets)
{
    WalletConnectBase::nameSpaceInfoS info;
    info.wallets = wallets;
    WalletConnectBase::nameSpaceMap map;
    map.insert(QStringLiteral("WC1"), info);
    return map;
}

} // namespace

// Qt Test runs every private slot as a test in the order of declaration, except initTestCase,
// which goes first, and the _data slots, which supply the rows of the slot they are named after. A
// helper added among the slots would therefore be run as a test.
class WalletConnectV1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Lets QSignalSpy record the wallet type arguments of the engine's signals, which the
        // cases later read back with value().
        qRegisterMetaType<KtInfo::WalletTypeE>();
        v1test::fill(currencies);
    }

    void linkParameters_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https bridge") << "t" << "https://127.0.0.1:1" << kKey << true;
        // The link's values arrive raw, as splitLink in the road test also leaves them, so the
        // percent-decoding is up to the engine.
        QTest::newRow("percent-encoded bridge") << "t" << "https%3A%2F%2F127.0.0.1%3A1" << kKey << true;
        QTest::newRow("http to loopback") << "t" << "http://127.0.0.1:1" << kKey << true;
        QTest::newRow("http to localhost") << "t" << "http://localhost:1" << kKey << true;
        // The accepted branch compares the decoded key with keyBytes(), so upper-case digits must
        // give the same 32 bytes.
        QTest::newRow("upper-case key") << "t" << "https://127.0.0.1:1" << kKey.toUpper() << true;
        QTest::newRow("http to another host") << "t" << "http://bridge.example" << kKey << false;
        QTest::newRow("ws to another host") << "t" << "ws://10.1.2.3:80" << kKey << false;
        QTest::newRow("other scheme") << "t" << "ftp://127.0.0.1" << kKey << false;
        // 62 digits are 31 bytes and 66 are 33; both are whole bytes, so only the length is wrong.
        QTest::newRow("62 digits") << "t" << "https://127.0.0.1:1" << kKey.left(62) << false;
        QTest::newRow("66 digits") << "t" << "https://127.0.0.1:1" << kKey + "ab" << false;
        QTest::newRow("64 characters, not all hex") << "t" << "https://127.0.0.1:1" << "zz" + kKey.mid(2) << false;
        // QByteArray::fromHex skips characters that are not hex digits, so these 65 characters
        // would still decode to 32 bytes. A check of the decoded length alone would accept them.
        QTest::newRow("hex with a separator") << "t" << "https://127.0.0.1:1" << kKey.left(63) + ":" + kKey.mid(63) << false;
        QTest::newRow("no key") << "t" << "https://127.0.0.1:1" << QString() << false;
        QTest::newRow("no bridge") << "t" << QString() << kKey << false;
        QTest::newRow("empty topic") << "" << "https://127.0.0.1:1" << kKey << false;
    }
    void linkParameters()
    {
        QFETCH(QString, topic);
        QFETCH(QString, bridge);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        V1Engine engine(&currencies);
        QCOMPARE(engine.checkUriParameters(topic, link(bridge, key)), accepted);
        // Attached after checkUriParameters, so the counts below cover openSession and what
        // follows it.
        QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
        QCOMPARE(engine.openSession(topic, link(bridge, key)), accepted);
        if (!accepted) {
            // A refused link must leave no trace: no socket activity, no address, no state change
            // and no key.
            QCOMPARE(engine.socket.state(), QAbstractSocket::UnconnectedState);
            QVERIFY(engine.socket.requestUrl().isEmpty());
            QCOMPARE(states.count(), 0);
            QVERIFY(engine.sessionKey.isEmpty());
            return;
        }
        QCOMPARE(engine.sessionKey, keyBytes());
        QCOMPARE(engine.sessionTopic, topic);
        QCOMPARE(engine.connectionState(), KtInfo::WC_StartConnecting);
        // The bridge address is given as http or https but is opened as a WebSocket, https as wss
        // and http as ws. Looking for "https" also works on the percent-encoded row, where only
        // the punctuation is encoded.
        QCOMPARE(engine.socket.requestUrl().scheme(), bridge.contains("https") ? "wss" : "ws");
        // Port 1 refuses: one disconnection, no second attempt.
        QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
        // Gives a second attempt time to show up in the state count.
        QTest::qWait(200);
        // One change to WC_StartConnecting and one to WC_Disconnected; a retry would add more.
        QCOMPARE(states.count(), 2);
        QCOMPARE(engine.socket.state(), QAbstractSocket::UnconnectedState);
    }

    // A bridge that takes the connection but never upgrades it: the opening's deadline ends the
    // attempt (shortened here from its 30 s), and nothing tries again.
    void openingDeadline()
    {
        // The operating system completes the TCP connection for a listening socket, but nothing
        // here reads the upgrade request or answers it, so the WebSocket handshake stays open.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        V1Engine engine(&currencies);
        QSignalSpy states(&engine, &WalletConnectBase::connectionStateChanged);
        QVERIFY(engine.openSession("t", link(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()))));
        // Has to be checked before the timer is restarted, because start(300) also replaces the
        // interval.
        QCOMPARE(engine.openTimer.interval(), WalletConnectBase::kOpenTimeoutMs);
        QVERIFY(engine.openTimer.isActive());
        engine.openTimer.start(300);
        QTRY_VERIFY(silent.hasPendingConnections());
        // 100 ms is well inside the shortened 300 ms, so the engine must still be connecting; a
        // disconnection at this point would have a cause other than the deadline.
        QTest::qWait(100);
        QCOMPARE(engine.connectionState(), KtInfo::WC_StartConnecting);
        QTRY_COMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
        // Longer than the shortened deadline, so a second attempt would have changed the state by
        // now and raised the count above 2.
        QTest::qWait(500);
        QCOMPARE(states.count(), 2);
        QCOMPARE(engine.socket.state(), QAbstractSocket::UnconnectedState);
    }

    // The padded size is (length / 16 + 1) * 16: 15 gives 16, and 32 gives 48, since a text that
    // already fills its blocks gets a whole block of padding.
    void paddingAndBlocks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("padded");
        QTest::newRow("empty") << 0 << 16;
        QTest::newRow("one short of a block") << 15 << 16;
        QTest::newRow("two blocks") << 32 << 48;
        QTest::newRow("two blocks and one") << 33 << 48;
    }
    void paddingAndBlocks()
    {
        QFETCH(int, length);
        QFETCH(int, padded);
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        const QString text(length, QLatin1Char('k'));
        const QString envelopeText = engine.encryptPayload(text);
        const QJsonObject envelope = object(envelopeText);
        // QJsonObject returns its keys sorted, so this proves which members exist but not the
        // order they were written in; that needs the raw text.
        QCOMPARE(envelope.keys(), QStringList({"data", "hmac", "iv"}));
        // Written in this order, without white space, lower-case hex.
        QVERIFY(envelopeText.startsWith("{\"data\":\""));
        QVERIFY(!envelopeText.contains(' '));
        for (const char *member : {"data", "hmac", "iv"})
            QCOMPARE(envelope.value(member).toString(), envelope.value(member).toString().toLower());
        const QByteArray data = QByteArray::fromHex(envelope.value("data").toString().toLatin1());
        const QByteArray iv = QByteArray::fromHex(envelope.value("iv").toString().toLatin1());
        QCOMPARE(data.size(), padded);
        QCOMPARE(iv.size(), 16);
        // The HMAC covers the raw bytes of the data followed by those of the IV, not their hex
        // text. Swapping the two would give another digest and the other side would refuse the
        // envelope.
        QCOMPARE(QByteArray::fromHex(envelope.value("hmac").toString().toLatin1()), opensslHmac(keyBytes(), data + iv));
        const QByteArray plain = opensslDecrypt(keyBytes(), iv, data);
        // Each padding byte holds the number of padding bytes: length 15 ends in a single byte of
        // value 1, length 32 in sixteen bytes of value 16.
        const int pad = padded - length;
        QCOMPARE(plain, text.toUtf8() + QByteArray(pad, char(pad)));
        // The engine must also open its own envelope and strip the padding again, down to the
        // empty text of the first row.
        QCOMPARE(engine.decryptPayload(envelope.value("data").toString(), envelope.value("hmac").toString(),
                     envelope.value("iv").toString()),
            text);
    }

    // In CBC mode the same key, IV and text always give the same data, so a repeated IV would show
    // an observer that two messages are equal.
    void freshIvs()
    {
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        const QJsonObject a = object(engine.encryptPayload("same text"));
        const QJsonObject b = object(engine.encryptPayload("same text"));
        QVERIFY(a.value("iv") != b.value("iv"));
        QVERIFY(a.value("data") != b.value("data"));
    }

    void changedEnvelopeRefused_data()
    {
        QTest::addColumn<QString>("member");
        // The other two values pick the digit to alter: 0 the first, 1 the last.
        QTest::addColumn<int>("change"); // -1 drops the last two digits, -2 adds two
        for (const char *member : {"data", "hmac", "iv"}) {
            QTest::addRow("%s first digit", member) << member << 0;
            QTest::addRow("%s last digit", member) << member << 1;
            QTest::addRow("%s a byte short", member) << member << -1;
            QTest::addRow("%s a byte long", member) << member << -2;
        }
    }
    void changedEnvelopeRefused()
    {
        QFETCH(QString, member);
        QFETCH(int, change);
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        QJsonObject envelope = object(engine.encryptPayload(QStringLiteral("{\"id\":1}")));
        QString value = envelope.value(member).toString();
        // Two digits are one byte, so the value remains valid hex of even length and only its size
        // is wrong.
        if (change == -1) {
            value.chop(2);
        } else if (change == -2) {
            value += "00";
        } else {
            const int at = change == 0 ? 0 : int(value.size()) - 1;
            // The new digit always differs from the old one and is still lower-case hex: "7"
            // becomes "0", and "0" becomes "1". The refusal therefore can't come from malformed
            // hex.
            value[at] = value[at] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        }
        envelope.insert(member, value);
        QCOMPARE(engine.decryptPayload(envelope.value("data").toString(), envelope.value("hmac").toString(),
                     envelope.value("iv").toString()),
            QString());
    }

    // Covers both ends of a session: before a key exists nothing is encrypted, and after
    // closeSession an envelope made under the old key no longer opens.
    void noKeyNoEnvelope()
    {
        V1Engine engine(&currencies);
        QCOMPARE(engine.encryptPayload("x"), QString());
        engine.sessionKey = keyBytes();
        // Must be made before closeSession, which clears the key; otherwise there would be no
        // envelope to refuse.
        const QJsonObject envelope = object(engine.encryptPayload("x"));
        QVERIFY(engine.closeSession());
        QVERIFY(engine.sessionKey.isEmpty());
        QCOMPARE(engine.decryptPayload(envelope.value("data").toString(), envelope.value("hmac").toString(),
                     envelope.value("iv").toString()),
            QString());
    }

    void bridgeMessageEscaping_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("payload");
        QTest::newRow("plain") << "abc" << "";
        // The topic comes from the other side and may hold any character, so it must be escaped
        // like the payload. Pasted in as it is, this one would end the JSON string after its first
        // letter.
        QTest::newRow("quote and backslash in the topic") << "a\"b\\c\"" << "";
        QTest::newRow("an envelope") << "t" << "{\"data\":\"00\",\"hmac\":\"11\",\"iv\":\"22\"}";
        QTest::newRow("control characters") << "t\n\t" << "\x01";
    }
    void bridgeMessageEscaping()
    {
        QFETCH(QString, topic);
        QFETCH(QString, payload);
        V1Engine engine(&currencies);
        const QString text = engine.makeSocketMessage(topic, "pub", payload);
        // Parsing the message again shows that the escaping is valid and that topic and payload
        // come back unchanged.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject message = document.object();
        QCOMPARE(message.size(), 3);
        QCOMPARE(message.value("topic").toString(), topic);
        QCOMPARE(message.value("type").toString(), QStringLiteral("pub"));
        QCOMPARE(message.value("payload").toString(), payload);
        // The parsed object loses the order of members, so topic, type and payload are checked for
        // order in the text itself.
        QVERIFY(text.startsWith("{\"topic\":"));
        QVERIFY(text.indexOf("\"type\":") < text.indexOf("\"payload\":"));
        // Only the envelope row gets here. Its payload is JSON carried as a string inside JSON, so
        // each inner quote must be escaped exactly once.
        if (payload.startsWith('{'))
            QVERIFY(text.contains("\"payload\":\"{\\\"data\\\":\\\"00\\\",\\\"hmac\\\":\\\"11\\\",\\\"iv\\\":\\\"22\\\"}\""));
    }

    void accountsForm()
    {
        // "ab12" gains the prefix and "0xab12" is then a duplicate and is dropped. The prefix test
        // is case-sensitive, so "0Xab12" counts as having none and becomes "0x0Xab12".
        QCOMPARE(WalletConnect1::normalizedAccounts({"ab12", "0xab12", "0Xab12"}), QStringList({"0xab12", "0x0Xab12"}));
        // Duplicates are compared with their letter case after the prefix is added: "0xAB12" and
        // "0xab12" both stay, while the last "AB12" turns into the first entry again and is
        // dropped. The order of first appearance is kept.
        QCOMPARE(WalletConnect1::normalizedAccounts({"0xAB12", "ab12", "AB12"}), QStringList({"0xAB12", "0xab12"}));
        QCOMPARE(WalletConnect1::normalizedAccounts({}), QStringList());
    }

    void proposalOffersEnabledEvmNetworksOnce()
    {
        V1Engine engine(&currencies);
        QSignalSpy proposals(&engine, &WalletConnectBase::sessionProposeRequest);
        // handleRpcMessage writes the request's id here; the starting 0 is what remains when the
        // text is not accepted as a request at all.
        QVariant id = 0;
        // This id exceeds 32 bits but lies below 2^53, so a double holds it exactly. It must come
        // back as a 64-bit integer, without rounding.
        QVERIFY(engine.handleRpcMessage(sessionRequestText(1700000000000123.0, kMeta), "pairing", id));
        QCOMPARE(id, QVariant(qlonglong(1700000000000123)));
        QCOMPARE(engine.lastRequestId, 1700000000000123.0);
        QCOMPARE(engine.connectionState(), KtInfo::WC_ApproveConnecting);
        QCOMPARE(engine.peerUrl, QStringLiteral("https://dapp.example"));
        QCOMPARE(proposals.count(), 1);
        const QList<QVariant> args = proposals.takeFirst();
        QCOMPARE(args.at(0), id);
        QCOMPARE(args.at(1).toString(), QStringLiteral("peer-1"));
        QCOMPARE(args.at(2).toString(), QStringLiteral("A dApp"));
        QCOMPARE(args.at(3).toString(), QStringLiteral("https://dapp.example"));
        // No network is required of the user: the required map is empty and the engine's networks
        // come in the optional map that follows.
        QCOMPARE(args.at(4).toStringList(), QStringList());
        QVERIFY(args.at(5).value<WalletConnectBase::nameSpaceMap>().isEmpty());
        const auto optional = args.at(6).value<WalletConnectBase::nameSpaceMap>();
        QCOMPARE(optional.keys(), QStringList({"WC1"}));
        const auto wallets = optional.value("WC1").wallets;
        QList<int> offered;
        // The offer names network types with empty address lists; the addresses come later, with
        // the user's reply.
        for (auto it = wallets.cbegin(); it != wallets.cend(); ++it) {
            offered.append(int(it.key()));
            QVERIFY(it.value().isEmpty());
        }
        // The hash gives its keys in no fixed order, so they are sorted by their numeric value,
        // and the expected list is written in that order too.
        std::sort(offered.begin(), offered.end());
        // Left out are the token, Bitcoin, the hidden network and the type that is enabled but has
        // no row of its own.
        QCOMPARE(offered, QList<int>({int(KtInfo::WT_velas), int(KtInfo::WT_ethereum), int(KtInfo::WT_polygon),
                              v1test::kUserNetwork}));
        QVERIFY(optional.value("WC1").methods.isEmpty());

        // Without any EVM row the proposal still comes, with nothing offered.
        TestCurrencies empty;
        V1Engine bare(&empty);
        QSignalSpy bareProposals(&bare, &WalletConnectBase::sessionProposeRequest);
        QVERIFY(bare.handleRpcMessage(sessionRequestText(5, kMeta), "pairing", id));
        QCOMPARE(bareProposals.count(), 1);
        QVERIFY(bareProposals.at(0).at(6).value<WalletConnectBase::nameSpaceMap>().value("WC1").wallets.isEmpty());
    }

    void malformedRequests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("id");
        QJsonObject noName = kMeta;
        noName.remove("name");
        QJsonObject noUrl = kMeta;
        noUrl.remove("url");
        QTest::newRow("peerMeta without name") << sessionRequestText(7, noName) << QVariant(qlonglong(7));
        QTest::newRow("peerMeta without url") << sessionRequestText(7, noUrl) << QVariant(qlonglong(7));
        // A text id must come back as text and not be turned into a number.
        QTest::newRow("without peerId") << sessionRequestText("seven", kMeta, QString()) << QVariant(QString("seven"));
        QTest::newRow("params an object") << rpcText(8, "wc_sessionRequest", QJsonObject{{"peerId", "p"}})
                                          << QVariant(qlonglong(8));
        QTest::newRow("params empty") << rpcText(8, "wc_sessionRequest", QJsonArray()) << QVariant(qlonglong(8));
        // The text does contain an id, yet 0 is expected: without "jsonrpc" the message is
        // rejected before its id is taken over.
        QTest::newRow("no jsonrpc") << "{\"id\":9,\"method\":\"wc_sessionRequest\",\"params\":[]}" << QVariant(0);
        QTest::newRow("not JSON") << "{\"id\":9," << QVariant(0);
        QTest::newRow("an array") << "[1,2]" << QVariant(0);
        // Well formed, but no wallet has been approved yet to serve it. Its id is still reported,
        // as in the other rows that are valid JSON-RPC.
        QTest::newRow("request before approval") << rpcText(10, "personal_sign", QJsonArray{"0x00", "0xab"})
                                                 << QVariant(qlonglong(10));
    }
    void malformedRequests()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, id);
        V1Engine engine(&currencies);
        // Set by hand so that the last check can show that a refused message leaves the state
        // alone.
        engine.setConnectionState(KtInfo::WC_ConnectionHadshake);
        QSignalSpy proposals(&engine, &WalletConnectBase::sessionProposeRequest);
        QVariant requestId = 0;
        QVERIFY(!engine.handleRpcMessage(text, "pairing", requestId));
        QCOMPARE(requestId, id);
        QCOMPARE(proposals.count(), 0);
        QCOMPARE(engine.connectionState(), KtInfo::WC_ConnectionHadshake);
    }

    void approvalKeepsOneTypeAndItsChain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("chain");
        QTest::newRow("Polygon") << int(KtInfo::WT_polygon) << qint64(137);
        QTest::newRow("user-added network") << v1test::kUserNetwork << qint64(8453);
        // Approval succeeds even though no chain number can be found for the type; the session
        // then runs with chain -1.
        QTest::newRow("no row of that type") << v1test::kNoRowNetwork << qint64(-1);
    }
    void approvalKeepsOneTypeAndItsChain()
    {
        QFETCH(int, type);
        QFETCH(qint64, chain);
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        engine.sessionTopic = "pairing";
        // Ethereum comes with an empty address list, so it must not be chosen over the type that
        // has an address.
        engine.sessionProposeReply(1, "peer-9", true, {},
            reply({{KtInfo::WalletTypeE(type), {"aa"}}, {KtInfo::WT_ethereum, {}}}));
        QCOMPARE(engine.permittedWallets.size(), 1);
        QCOMPARE(int(engine.permittedWallets.cbegin().key()), type);
        QCOMPARE(engine.chainId, chain);
        // After approval the session's topic is the peer's id instead of the pairing topic.
        QCOMPARE(engine.sessionTopic, QStringLiteral("peer-9"));
        QCOMPARE(engine.connectionState(), KtInfo::WC_Connected);

        // Two types with addresses: one remains, whichever it is.
        V1Engine two(&currencies);
        two.sessionKey = keyBytes();
        // The reply is a hash, so which of the two types comes first is not fixed. The test
        // therefore only demands one survivor and the chain that belongs to it, 1 or 137.
        two.sessionProposeReply(1, "peer-9", true, {},
            reply({{KtInfo::WT_ethereum, {"aa"}}, {KtInfo::WT_polygon, {"bb", "cc"}}}));
        QCOMPARE(two.permittedWallets.size(), 1);
        QCOMPARE(two.chainId, two.permittedWallets.cbegin().key() == KtInfo::WT_ethereum ? 1 : 137);
    }

    void refusalEndsTheSession()
    {
        // Both rounds pass a wallet without an address: the first is refused by its flag, the
        // second by the empty list alone.
        for (bool confirmed : {false, true}) {
            V1Engine engine(&currencies);
            engine.sessionKey = keyBytes();
            engine.sessionTopic = "pairing";
            engine.peerUrl = "https://dapp.example";
            // Confirmed without an address counts as a refusal.
            engine.sessionProposeReply(1, "peer-9", confirmed, {}, reply({{KtInfo::WT_ethereum, {}}}));
            QVERIFY(engine.sessionKey.isEmpty());
            QVERIFY(engine.sessionTopic.isEmpty());
            QVERIFY(engine.peerUrl.isEmpty());
            QVERIFY(engine.permittedWallets.isEmpty());
            QVERIFY(engine.connectionState() != KtInfo::WC_Connected);
        }
    }

    void sessionUpdates_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("changeTo"); // -1: no networkChangeRequest
        QTest::newRow("same chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", 137}, {"accounts", QJsonArray()}}})
                                    << true << -1;
        QTest::newRow("no chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"accounts", QJsonArray()}}})
                                  << true << -1;
        // A chain id given as text is treated as absent, not read as chain 1, so the update is
        // accepted and no change is asked for.
        QTest::newRow("chain as text") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", "1"}, {"accounts", 0}}})
                                       << true << -1;
        // The fraction is dropped, so 1.9 counts as chain 1 and leads to Ethereum.
        QTest::newRow("known chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", 1.9}, {"accounts", QJsonArray()}}})
                                     << true << int(KtInfo::WT_ethereum);
        // "accounts" only has to be present: null here and 0 in the text row are accepted, while
        // the row without the member is refused.
        QTest::newRow("user-added chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", 8453}, {"accounts", QJsonValue()}}})
                                          << true << v1test::kUserNetwork;
        QTest::newRow("unknown chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", 99999}, {"accounts", QJsonArray()}}})
                                       << false << -1;
        QTest::newRow("negative chain") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", -5}, {"accounts", QJsonArray()}}})
                                        << false << -1;
        QTest::newRow("approved as text") << QJsonValue(QJsonArray{QJsonObject{{"approved", "true"}, {"accounts", QJsonArray()}}})
                                          << false << -1;
        QTest::newRow("no accounts") << QJsonValue(QJsonArray{QJsonObject{{"approved", true}, {"chainId", 1}}}) << false << -1;
        QTest::newRow("not an array") << QJsonValue(QJsonObject{{"approved", true}, {"accounts", 0}}) << false << -1;
    }
    void sessionUpdates()
    {
        QFETCH(QJsonValue, params);
        QFETCH(bool, handled);
        QFETCH(int, changeTo);
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        // Approves Polygon first, so every row starts from chain 137 and the first row's update
        // changes nothing.
        engine.sessionProposeReply(1, "peer-9", true, {}, reply({{KtInfo::WT_polygon, {"aa"}}}));
        QSignalSpy changes(&engine, &WalletConnect1::networkChangeRequest);
        QVariant id = 0;
        QCOMPARE(engine.handleRpcMessage(rpcText(42, "wc_sessionUpdate", params), "own-id", id), handled);
        // The id is handed back and remembered for refused updates as well.
        QCOMPARE(id, QVariant(qlonglong(42)));
        QCOMPARE(engine.lastRequestId, 42.0);
        QCOMPARE(changes.count(), changeTo < 0 ? 0 : 1);
        if (changeTo >= 0) {
            QCOMPARE(changes.at(0).at(0), QVariant(qlonglong(42)));
            QCOMPARE(changes.at(0).at(1).toString(), QStringLiteral("peer-9"));
            QCOMPARE(int(changes.at(0).at(2).value<KtInfo::WalletTypeE>()), changeTo);
        }
        // An update to a known chain only asks for a change through the signal; the session's own
        // chain and wallet stay as approved.
        QCOMPARE(engine.chainId, qint64(137));
        QCOMPARE(engine.permittedWallets.size(), 1);
    }

    // With "approved" false the other side has ended the session, so the key and the wallets are
    // cleared and the message counts as not handled.
    void updateNotApprovedCloses()
    {
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        engine.sessionProposeReply(1, "peer-9", true, {}, reply({{KtInfo::WT_polygon, {"aa"}}}));
        QVariant id = 0;
        QVERIFY(!engine.handleRpcMessage(
            rpcText(43, "wc_sessionUpdate", QJsonArray{QJsonObject{{"approved", false}, {"accounts", QJsonValue()}}}), "own-id",
            id));
        QVERIFY(engine.sessionKey.isEmpty());
        QVERIFY(engine.permittedWallets.isEmpty());
        // The id outlives the closing. The road test expects the engine's closing update to carry
        // the id of the request that ended the session.
        QCOMPARE(engine.lastRequestId, 43.0);
    }

    // The approved type serves requests; one waits for the user until its reply slot runs.
    void oneRequestAtATime()
    {
        V1Engine engine(&currencies);
        engine.sessionKey = keyBytes();
        engine.sessionProposeReply(1, "peer-9", true, {}, reply({{KtInfo::WT_polygon, {"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"}}}));
        QSignalSpy signs(&engine, &WalletConnectBase::signDataRequest);
        // The address is in lower case with "0x", while the approved one has mixed case and no
        // prefix. They must still match, and the signal carries the approved spelling.
        const QString request = rpcText(50, "personal_sign", QJsonArray{"0x68656c6c6f", "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"});
        QVariant id = 0;
        QVERIFY(engine.handleRpcMessage(request, "own-id", id));
        QCOMPARE(signs.count(), 1);
        QCOMPARE(signs.at(0).at(1).toString(), QStringLiteral("own-id"));
        QCOMPARE(int(signs.at(0).at(2).value<KtInfo::WalletTypeE>()), int(KtInfo::WT_polygon));
        QCOMPARE(signs.at(0).at(3).toString(), QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
        QCOMPARE(signs.at(0).at(4).toByteArray(), QByteArray("hello"));
        // The first request still waits for the user, so even an identical one is refused and
        // sends no signal.
        QVERIFY(!engine.handleRpcMessage(request, "own-id", id));
        // An empty signature is the user's refusal, and it frees the slot just as a signed answer
        // would.
        engine.signDataReply(id, "own-id", KtInfo::WT_polygon, {});
        QVERIFY(engine.handleRpcMessage(request, "own-id", id));
        // The waiting request asked for a signature, yet this reply frees the slot too: the slot
        // does not depend on the kind of reply.
        engine.sendTransactionReply(id, "own-id", KtInfo::EC_NO_ERROR, "AB");
        QVERIFY(engine.handleRpcMessage(request, "own-id", id));
        engine.closeSession();
        // Closing cleared the key and the wallets, so both are put back by hand. The next request
        // then succeeds only if closing also freed the slot.
        engine.sessionKey = keyBytes();
        engine.permittedWallets.insert(KtInfo::WT_polygon, {"5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"});
        QVERIFY(engine.handleRpcMessage(request, "own-id", id));
        // Four requests were accepted: the first, one after each of the two replies and one after
        // the closing. The refused repeat adds nothing.
        QCOMPARE(signs.count(), 4);
        // Another method, or one in other letter case, is not served.
        engine.generateTransactionReply(id, "own-id", KtInfo::WT_polygon, "x");
        // A busy slot would refuse this as well, so without the reply just before it the result
        // would say nothing about the method's name.
        QVERIFY(!engine.handleRpcMessage(rpcText(51, "Personal_sign", QJsonArray{"0x00", "0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"}), "own-id", id));
        QVERIFY(!engine.handleRpcMessage(rpcText(52, "eth_accounts", QJsonArray()), "own-id", id));
        // The id is that of the latest request even though it was refused, so an error can be sent
        // back for the right call.
        QCOMPARE(id, QVariant(qlonglong(52)));
    }

private:
    // The engines keep using this model through a pointer. As a member it outlives the engines,
    // which are local to their slots.
    TestCurrencies currencies;
};

// Starts a QCoreApplication without a GUI; the socket, the timers and the waiting macros need its
// event loop. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(WalletConnectV1Test)
#include "WalletConnectV1_test.moc"
