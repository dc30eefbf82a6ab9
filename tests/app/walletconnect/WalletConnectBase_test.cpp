// The WalletConnect base: the request dispatch (method names, parameter shapes, permitted
// wallets, one request at a time), the JSON writer beside rapidjson, the socket's address rule,
// its frame limit, opening time limit and certificate check against local WebSocket servers, the
// settings group, and the close frame of a base destroyed while connected.

#include "WalletConnectTesting.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "support/ProgramTesting.h"
#include "types/ByteEncoders.h"
#include "walletconnect/WalletConnectConfig.h"

#include <tamberlib/WalletConnectSettings.h>

#include <rapidjson/document.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocketServer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace {

// Stored in mixed case and without "0x". The rows send it in other spellings and expect this one
// back.
const QString kEvm = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
const QString kSol = QStringLiteral("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM");
const QString kTron = QStringLiteral("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8");

// What one dispatch led to: the return value and the arguments of the first emission of each
// signal. A list stays empty when its signal did not fire.
struct Outcome {
    bool handled = false;
    QList<QVariant> sign;
    QList<QVariant> send;
};

// Sends one request with the fixed id 42 and gathers the result. The spies must exist before the
// dispatch, since they record only later emissions, and they are read straight after it without an
// event loop, so the engine has to emit within the call.
Outcome run(TestEngine &engine, KtInfo::WalletTypeE type, const QString &method, const QJsonValue &params)
{
    QSignalSpy sign(&engine, &WalletConnectBase::signDataRequest);
    QSignalSpy send(&engine, &WalletConnectBase::sendTransactionRequest);
    Outcome o;
    o.handled = engine.dispatchRequest(QVariant(qulonglong(42)), QStringLiteral("topic"), type, method, params);
    if (!sign.isEmpty())
        o.sign = sign.takeFirst();
    if (!send.isEmpty())
        o.send = send.takeFirst();
    // The engine is shared by all rows and refuses a new request while one is waiting, so a
    // handled one is answered here. The signing reply also frees the engine after a transaction
    // request, which rawTransactions needs for its second accepted row.
    if (o.handled)
        engine.signDataReply(42, QStringLiteral("topic"), type, QByteArray());
    return o;
}

// Gives the form in which the Ethereum rows send bytes: "hello" becomes "0x68656c6c6f".
QJsonValue hexText(const QByteArray &bytes)
{
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

// Built with encodeBase58, so a row using it passes when the engine's decoding undoes that
// encoding.
QString base58(const QByteArray &bytes)
{
    return QString::fromStdString(encodeBase58(std::vector<uint8_t>(bytes.begin(), bytes.end())));
}

} // namespace

// The dispatch tests share one engine, so each must leave no request waiting for the next. The
// tests that open a socket build engines of their own and keep connection state out of the shared
// one.
class WalletConnectBaseTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the engine, which receives its address: members are built in this order and
    // destroyed in reverse, so the pointer stays valid for the engine's whole life.
    ChainCurrencies currencies;
    TestEngine engine{&currencies};

private slots:
    // Qt Test calls this before every test function and every data row. The Ethereum list starts
    // with a decoy, so a lookup that simply took the first entry would fail, and the wanted wallet
    // is last, which messageShapes relies on. Bitcoin is left out on purpose for walletIds.
    void init()
    {
        engine.permittedWallets.clear();
        engine.permittedWallets.insert(KtInfo::WT_ethereum, {QStringLiteral("1111111111111111111111111111111111111111"), kEvm});
        engine.permittedWallets.insert(KtInfo::WT_solana, {kSol});
        engine.permittedWallets.insert(KtInfo::WT_tron, {kTron});
        engine.permittedWallets.insert(KtInfo::WT_polkadot, {QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5")});
    }

    // Expects a fresh engine to be WC_Disconnected. Of the four calls, the first and third repeat
    // the current state and stay silent, which leaves two signals.
    void connectionStateSignalsChanges()
    {
        QSignalSpy spy(&engine, &WalletConnectBase::connectionStateChanged);
        engine.setConnectionState(KtInfo::WC_Disconnected);
        QCOMPARE(spy.size(), 0);
        engine.setConnectionState(KtInfo::WC_StartConnecting);
        engine.setConnectionState(KtInfo::WC_StartConnecting);
        engine.setConnectionState(KtInfo::WC_Disconnected);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).value<KtInfo::WalletConnectStateE>(), KtInfo::WC_StartConnecting);
        QCOMPARE(engine.connectionState(), KtInfo::WC_Disconnected);
    }

    // The second column is the stored spelling, or empty when nothing matches. Case is ignored in
    // the address but not in the prefix: "0X" is not removed, so 42 characters are compared with a
    // stored 40 and do not match.
    void walletIds_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("found");
        QTest::newRow("as stored") << kEvm << kEvm;
        QTest::newRow("0x, lower case") << QStringLiteral("0x") + kEvm.toLower() << kEvm;
        QTest::newRow("upper case") << kEvm.toUpper() << kEvm;
        QTest::newRow("0X is no prefix") << QStringLiteral("0X") + kEvm << QString();
        QTest::newRow("other address") << QStringLiteral("0x2222222222222222222222222222222222222222") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void walletIds()
    {
        QFETCH(QString, address);
        QFETCH(QString, found);
        QCOMPARE(engine.walletIdForAddress(KtInfo::WT_ethereum, address), found);
        // No Bitcoin wallet is permitted, so even the address that matches for Ethereum must find
        // nothing here.
        QCOMPARE(engine.walletIdForAddress(KtInfo::WT_bitCoin, address), QString());
    }

    // Pairs each accepted request with near misses that differ in one respect, such as the
    // container, the member name, the address or the case of the method name, so a failing row
    // points at the rule that broke.
    void messageShapes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<QByteArray>("expected"); // empty: not handled
        const QByteArray hello("hello");
        const QJsonValue evm = QStringLiteral("0x") + kEvm.toLower();
        const int eth = KtInfo::WT_ethereum;
        QTest::newRow("personal_sign") << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), evm}) << hello;
        QTest::newRow("personal_sign, address upper case")
            << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), kEvm.toUpper()}) << hello;
        // Elements after the address are tolerated, while a missing address, as in the next row,
        // is not.
        QTest::newRow("personal_sign, three elements")
            << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), evm, QStringLiteral("pw")}) << hello;
        QTest::newRow("personal_sign, one element") << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello)}) << QByteArray();
        QTest::newRow("personal_sign, object")
            << eth << "personal_sign" << QJsonValue(QJsonObject{{"message", hexText(hello)}, {"address", evm}}) << QByteArray();
        QTest::newRow("personal_sign, foreign address")
            << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), QStringLiteral("0x2222222222222222222222222222222222222222")})
            << QByteArray();
        QTest::newRow("personal_sign, other wallet type")
            << int(KtInfo::WT_tron) << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), evm}) << QByteArray();
        // Characters that are not hex digits are skipped: after the prefix, "68 65-6c6c 6f" still
        // yields the five bytes 68 65 6c 6c 6f.
        QTest::newRow("personal_sign, hex with strays")
            << eth << "personal_sign" << QJsonValue(QJsonArray{QStringLiteral("0x68 65-6c6c 6f"), evm}) << hello;
        QTest::newRow("personal_sign, number address")
            << eth << "personal_sign" << QJsonValue(QJsonArray{hexText(hello), 5}) << QByteArray();
        QTest::newRow("eth_sign") << eth << "eth_sign" << QJsonValue(QJsonArray{evm, hexText(hello)}) << hello;
        // The two Ethereum methods order their parameters differently: personal_sign has the
        // message first, eth_sign the address. Swapped, the message hex stands where the address
        // is read and matches no permitted wallet.
        QTest::newRow("eth_sign, message first") << eth << "eth_sign" << QJsonValue(QJsonArray{hexText(hello), evm}) << QByteArray();
        QTest::newRow("Personal_sign") << eth << "Personal_sign" << QJsonValue(QJsonArray{hexText(hello), evm}) << QByteArray();
        QTest::newRow("ETH_SIGN") << eth << "ETH_SIGN" << QJsonValue(QJsonArray{evm, hexText(hello)}) << QByteArray();
        QTest::newRow("solana_signMessage") << int(KtInfo::WT_solana) << "solana_signMessage"
                                            << QJsonValue(QJsonObject{{"message", base58(hello)}, {"pubkey", kSol}}) << hello;
        // Solana requests name the wallet in "pubkey" and Polkadot requests in "address", so the
        // right value under the other name is refused.
        QTest::newRow("solana_signMessage, address member")
            << int(KtInfo::WT_solana) << "solana_signMessage"
            << QJsonValue(QJsonObject{{"message", base58(hello)}, {"address", kSol}}) << QByteArray();
        QTest::newRow("solana_signMessage, bad base58")
            << int(KtInfo::WT_solana) << "solana_signMessage"
            << QJsonValue(QJsonObject{{"message", QStringLiteral("0OIl")}, {"pubkey", kSol}}) << QByteArray();
        QTest::newRow("polkadot_signMessage")
            << int(KtInfo::WT_polkadot) << "polkadot_signMessage"
            << QJsonValue(QJsonObject{{"message", base58(hello)}, {"address", QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5")}})
            << hello;
        // Hex is no alternative to Base58 here: the 0 of the prefix is outside the alphabet, so
        // the request is refused instead of signing other bytes.
        QTest::newRow("polkadot_signMessage, hex")
            << int(KtInfo::WT_polkadot) << "polkadot_signMessage"
            << QJsonValue(QJsonObject{{"message", hexText(hello)}, {"address", QStringLiteral("15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5")}})
            << QByteArray();
        // Tron messages are signed as their UTF-8 text and not decoded, even when they look like
        // hex: "0x68" stays four characters and the accented letter becomes the bytes c3 a9.
        QTest::newRow("tron_signMessage") << int(KtInfo::WT_tron) << "tron_signMessage"
                                          << QJsonValue(QJsonObject{{"message", "0x68 \u00e9"}, {"address", kTron}})
                                          << QByteArray("0x68 \xc3\xa9");
        // A number is refused, not turned into the text "5".
        QTest::newRow("tron_signMessage, number")
            << int(KtInfo::WT_tron) << "tron_signMessage" << QJsonValue(QJsonObject{{"message", 5}, {"address", kTron}}) << QByteArray();
        QTest::newRow("tron_signMessage, array")
            << int(KtInfo::WT_tron) << "tron_signMessage" << QJsonValue(QJsonArray{QStringLiteral("m"), kTron}) << QByteArray();
        // The parameters are laid out as for eth_sign, so the name alone causes the refusal.
        QTest::newRow("unknown method") << eth << "eth_signMessage" << QJsonValue(QJsonArray{evm, hexText(hello)}) << QByteArray();
    }

    void messageShapes()
    {
        QFETCH(int, type);
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(QByteArray, expected);
        const Outcome o = run(engine, KtInfo::WalletTypeE(type), method, params);
        // The return value and the signal must agree: a refused request may not reach the user as
        // a signing prompt. Since empty bytes stand for a refusal, an accepted empty message
        // cannot be written as a row of this table.
        QCOMPARE(o.handled, !expected.isEmpty());
        QCOMPARE(o.sign.isEmpty(), expected.isEmpty());
        if (expected.isEmpty())
            return;
        QCOMPARE(o.sign.at(0).toULongLong(), 42u);
        QCOMPARE(o.sign.at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(int(o.sign.at(2).value<KtInfo::WalletTypeE>()), type);
        // The signal carries the wallet id as stored, not the address as the request spelled it.
        // The last entry is the matching one for each type used, given the order set in init().
        QCOMPARE(o.sign.at(3).toString(), engine.permittedWallets.value(KtInfo::WalletTypeE(type)).last());
        QCOMPARE(o.sign.at(4).toByteArray(), expected);
        QCOMPARE(o.sign.at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Default);
        // The readable text equals the message here because each accepted row holds valid UTF-8.
        QCOMPARE(o.sign.at(7).toString(), QString::fromUtf8(expected));
    }

    // Only an array with exactly one text is accepted, with or without "0x". The bytes are passed
    // on as they stand: f86b01ff announces a list of 107 bytes but holds two, and is still
    // handled.
    void rawTransactions_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<QByteArray>("bytes"); // empty: not handled
        QTest::newRow("one text") << QJsonValue(QJsonArray{QStringLiteral("0xf86b01ff")}) << QByteArray::fromHex("f86b01ff");
        QTest::newRow("without 0x") << QJsonValue(QJsonArray{QStringLiteral("f86b01ff")}) << QByteArray::fromHex("f86b01ff");
        QTest::newRow("two elements") << QJsonValue(QJsonArray{QStringLiteral("0x01"), QStringLiteral("0x02")}) << QByteArray();
        QTest::newRow("number") << QJsonValue(QJsonArray{1}) << QByteArray();
        QTest::newRow("object") << QJsonValue(QJsonObject{{"tx", "0x01"}}) << QByteArray();
        QTest::newRow("text") << QJsonValue(QStringLiteral("0x01")) << QByteArray();
    }

    void rawTransactions()
    {
        QFETCH(QJsonValue, params);
        QFETCH(QByteArray, bytes);
        const Outcome o = run(engine, KtInfo::WT_ethereum, QStringLiteral("eth_sendRawTransaction"), params);
        QCOMPARE(o.handled, !bytes.isEmpty());
        if (bytes.isEmpty()) {
            // A refusal must also emit nothing, or a transaction could be offered although the
            // caller was told it was not handled.
            QVERIFY(o.send.isEmpty());
            return;
        }
        QCOMPARE(o.send.at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
        QCOMPARE(o.send.at(3).toByteArray(), bytes);
    }

    // Checks that signing and transaction requests share a single waiting slot, and walks through
    // the events that free it. Each successful dispatch after the first proves that the event just
    // before it released the slot.
    void oneRequestAtATime()
    {
        const QJsonArray params{hexText("one"), kEvm};
        const auto dispatch = [this, &params] {
            return engine.dispatchRequest(1, QStringLiteral("t"), KtInfo::WT_ethereum, QStringLiteral("personal_sign"), params);
        };
        QSignalSpy spy(&engine, &WalletConnectBase::signDataRequest);
        QVERIFY(dispatch());
        QVERIFY(engine.isRequestWaiting());
        QVERIFY(!dispatch());
        QVERIFY(!engine.dispatchRequest(2, QStringLiteral("t"), KtInfo::WT_ethereum, QStringLiteral("eth_sendRawTransaction"),
            QJsonArray{QStringLiteral("0x01")}));
        // The two refused requests added no signal.
        QCOMPARE(spy.size(), 1);
        // The reply lets the next one through; so does the end of the session or of the connection.
        engine.signDataReply(1, QStringLiteral("t"), KtInfo::WT_ethereum, QByteArray("sig"));
        QVERIFY(dispatch());
        engine.closeSession();
        QVERIFY(dispatch());
        // Setting the state the engine already has is no change, so it goes to WC_Connected first
        // to make the next line a real disconnection.
        engine.setConnectionState(KtInfo::WC_Connected);
        engine.setConnectionState(KtInfo::WC_Disconnected);
        QVERIFY(dispatch());
        // A transaction reply answers a waiting signing request as well. The last check of this
        // test would find the slot still taken if it did not.
        engine.sendTransactionReply(1, QStringLiteral("t"), KtInfo::EC_NO_ERROR, QString());
        // Four dispatches were accepted: the first, and one each after the reply, the closed
        // session and the disconnection.
        QCOMPARE(spy.size(), 4);
        // A request that is not handled leaves the way open.
        QVERIFY(!engine.dispatchRequest(1, QStringLiteral("t"), KtInfo::WT_ethereum, QStringLiteral("personal_sign"), QJsonArray{}));
        QVERIFY(!engine.isRequestWaiting());
    }

    // The texts are compared exactly, so spacing, key order and number format are all part of what
    // is fixed here.
    void jsonText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("invalid") << QVariant() << "null";
        QTest::newRow("true") << QVariant(true) << "true";
        QTest::newRow("int") << QVariant(-5) << "-5";
        QTest::newRow("uint") << QVariant(7u) << "7";
        // Integers must not pass through a double, which cannot hold 2^53+1 and would give
        // 9007199254740992.
        QTest::newRow("2^53+1") << QVariant(qulonglong(9007199254740993ull)) << "9007199254740993";
        QTest::newRow("2^64-1") << QVariant(std::numeric_limits<qulonglong>::max()) << "18446744073709551615";
        QTest::newRow("min qlonglong") << QVariant(std::numeric_limits<qlonglong>::min()) << "-9223372036854775808";
        // Whole doubles of this size are written as plain digits, without an exponent. Very large
        // ones such as 1e300 keep the exponent form.
        QTest::newRow("integral double") << QVariant(1700000000000000.0) << "1700000000000000";
        QTest::newRow("double 2^53") << QVariant(9007199254740992.0) << "9007199254740992";
        QTest::newRow("large double") << QVariant(1e300) << "1e+300";
        QTest::newRow("small double") << QVariant(-2.5e-7) << "-2.5e-07";
        QTest::newRow("fraction") << QVariant(0.1) << "0.1";
        // JSON has no notation for NaN or infinity, so both become null.
        QTest::newRow("NaN") << QVariant(std::nan("")) << "null";
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << "null";
        QTest::newRow("string") << QVariant(QStringLiteral("a\"b\\c\n\x01/\u00e9")) << "\"a\\\"b\\\\c\\n\\u0001/\u00e9\"";
        // Half of a surrogate pair has no valid UTF-8 form, so it is escaped. Written raw, it
        // would be replaced when the text is converted.
        QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xD800))) << "\"\\ud800\"";
        QTest::newRow("empty list of strings") << QVariant(QStringList()) << "[]";
        QTest::newRow("strings") << QVariant(QStringList{"a", "b"}) << "[\"a\",\"b\"]";
        // QVariantMap sorts its keys, so "a" comes out first although "b" is listed first.
        QTest::newRow("map in key order") << QVariant(QVariantMap{{"b", 1}, {"a", QVariantList{true, QVariant()}}})
                                          << "{\"a\":[true,null],\"b\":1}";
        // A type the writer does not handle gives null, not a string conversion. Within a map the
        // key is kept, as the next row shows.
        QTest::newRow("unlisted type") << QVariant(QByteArray("x")) << "null";
        QTest::newRow("unlisted in a map") << QVariant(QVariantMap{{"k", QVariant(QDate(2020, 1, 1))}}) << "{\"k\":null}";
        QTest::newRow("json value") << QVariant(QJsonValue(QJsonObject{{"r", QJsonArray{1, "x", QJsonValue::Null}}}))
                                    << "{\"r\":[1,\"x\",null]}";
        // A QJsonValue made from a qint64 keeps the integer exactly, and the writer must not lose
        // that precision.
        QTest::newRow("json integer") << QVariant(QJsonValue(qint64(9007199254740993ll))) << "9007199254740993";
        QTest::newRow("json object") << QVariant(QJsonObject{{"z", false}, {"a", 2.5}}) << "{\"a\":2.5,\"z\":false}";
    }

    void jsonText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(WalletConnectBase::variantToJson(value), text);
    }

    // Writes random strings both as list elements and as map keys, then reads them back with
    // rapidjson, so the writer is judged by a parser independent of it.
    void randomStringsReadBack()
    {
        std::mt19937_64 &rng = ktest::rng();
        for (int round = 0; round < 200; ++round) {
            QVariantMap map;
            QStringList strings;
            for (int s = 0; s < 5; ++s) {
                QString text;
                const int length = int(rng() % 20);
                for (int i = 0; i < length; ++i) {
                    // A quarter of the draws are below 0x80, where quotes, backslashes and control
                    // characters lie. Over the full range of code points these would hardly ever
                    // come up.
                    char32_t c = char32_t(rng() % 4 == 0 ? rng() % 0x80 : rng() % 0x110000);
                    // Surrogates are not characters by themselves and would not survive the
                    // conversion to UTF-8, so a space takes their place.
                    if (c >= 0xD800 && c <= 0xDFFF)
                        c = 0x20;
                    text.append(QString::fromUcs4(&c, 1));
                }
                strings.append(text);
                map.insert(text, s);
            }
            const QByteArray json = WalletConnectBase::variantToJson(QVariantList{strings, map}).toUtf8();
            rapidjson::Document doc;
            doc.Parse(json.constData(), size_t(json.size()));
            QVERIFY2(!doc.HasParseError() && doc.IsArray(), json.constData());
            const auto &list = doc[0];
            QCOMPARE(qsizetype(list.Size()), strings.size());
            // The stored length is used because a string may contain U+0000, which would cut off a
            // C string.
            for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
                QCOMPARE(QString::fromUtf8(list[i].GetString(), qsizetype(list[i].GetStringLength())), strings.at(i));
            // Compared with the map's size and not with five, because equal strings, for example
            // two empty ones, share one key.
            QCOMPARE(qsizetype(doc[1].MemberCount()), map.size());
            for (auto it = doc[1].MemberBegin(); it != doc[1].MemberEnd(); ++it)
                QVERIFY(map.contains(QString::fromUtf8(it->name.GetString(), qsizetype(it->name.GetStringLength()))));
        }
    }

    // Encrypted addresses may name any host, while plain ws is limited to this machine, so even a
    // private network address is refused.
    void socketAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("wss") << "wss://relay.example/?auth=x" << true;
        QTest::newRow("wss with port") << "wss://relay.example:8443" << true;
        QTest::newRow("ws loopback") << "ws://127.0.0.1:9000" << true;
        QTest::newRow("ws localhost") << "ws://localhost:9000" << true;
        QTest::newRow("ws IPv6 loopback") << "ws://[::1]:9000" << true;
        QTest::newRow("ws remote") << "ws://relay.example" << false;
        QTest::newRow("ws private address") << "ws://192.168.1.2" << false;
        QTest::newRow("https") << "https://relay.example" << false;
        // QUrl stores the scheme in lower case, so the spelling makes no difference.
        QTest::newRow("WSS upper case") << "WSS://relay.example" << true;
        QTest::newRow("no host") << "wss://" << false;
        QTest::newRow("empty") << "" << false;
    }

    void socketAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(WalletConnectBase::isAllowedSocketUrl(QUrl(url)), allowed);
        if (!allowed) {
            // open() has to apply the rule itself and leave the socket idle, not rely on its
            // caller to have checked.
            TestEngine other(&currencies);
            QVERIFY(!other.open(QUrl(url)));
            QCOMPARE(other.socket.state(), QAbstractSocket::UnconnectedState);
        }
    }

    void oversizedFrameCloses()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        // Port 0 lets the system pick a free one, so parallel test runs do not collide.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        TestEngine peer(&currencies);
        QVERIFY(peer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()))));
        QVERIFY(QTest::qWaitFor([&server] { return server.hasPendingConnections(); }, 10000));
        // The server is the parent of this socket. Being declared later, the pointer is destroyed
        // first, which removes the socket from the server before the server deletes its children.
        std::unique_ptr<QWebSocket> remote(server.nextPendingConnection());
        QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("connected")); }, 10000));
        remote->sendTextMessage(QString(1000, QLatin1Char('a')));
        QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("message 1000")); }, 10000));
        // One character past the limit. ASCII takes one byte each in UTF-8, so the size in
        // characters is also the size in bytes.
        remote->sendTextMessage(QString(WalletConnectBase::kMaxIncomingMessage + 1, QLatin1Char('b')));
        QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("disconnected")); }, 10000));
        // Still only the entry for the 1000 characters: the oversized message ended the connection
        // and was never delivered.
        QCOMPARE(peer.calls.filter(QStringLiteral("message")).size(), 1);
    }

    void silentOpeningIsAborted()
    {
        // A server that accepts the connection and never answers the handshake.
        QTcpServer server;
        // The system completes the TCP connection for a listening socket, but nobody reads the
        // WebSocket handshake, so only the engine's own timer can end the attempt.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        TestEngine peer(&currencies);
        // The real limit is checked as a value and then shortened to 300 ms before opening, so the
        // test does not have to wait for it.
        QCOMPARE(peer.openTimer.interval(), WalletConnectBase::kOpenTimeoutMs);
        peer.openTimer.setInterval(300);
        QVERIFY(peer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()))));
        QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("disconnected")); }, 10000));
        QVERIFY(!peer.calls.contains(QStringLiteral("connected")));
        QCOMPARE(peer.socket.state(), QAbstractSocket::UnconnectedState);
    }

    void secureSocketVerifiesThePeer()
    {
        // A WebSocket server on this machine with a certificate for "localhost" that nothing trusts.
        QTemporaryDir dir;
        QProcess openssl;
        openssl.setWorkingDirectory(dir.path());
        // Runs the openssl program, which must be installed. The key is left unencrypted because
        // it is loaded without a passphrase, and the certificate names "localhost", the host in
        // the URL, so that trust is the only thing that differs between the two cases below.
        openssl.start(QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "key.pem",
                "-out", "cert.pem", "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost"});
        QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        QFile keyFile(dir.filePath("key.pem"));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        const QSslKey key(&keyFile, QSsl::Ec);
        const QList<QSslCertificate> certificate = QSslCertificate::fromPath(dir.filePath("cert.pem"));
        QVERIFY(!key.isNull() && certificate.size() == 1);
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::SecureMode);
        QSslConfiguration serverTls = QSslConfiguration::defaultConfiguration();
        serverTls.setLocalCertificate(certificate.first());
        serverTls.setPrivateKey(key);
        // The server asks for no client certificate, so the outcome depends only on how the engine
        // judges the server.
        serverTls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(serverTls);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QUrl url(QStringLiteral("wss://localhost:%1").arg(server.serverPort()));

        // Untrusted: the opening fails as a disconnection.
        {
            TestEngine peer(&currencies);
            QVERIFY(peer.open(url));
            QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("disconnected")); }, 20000));
            QVERIFY(!peer.calls.contains(QStringLiteral("connected")));
        }
        // Trusted through the program's default configuration: it connects.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = saved;
        trusting.addCaCertificate(certificate.first());
        // This default applies to the whole process, so the previous one is put back afterwards.
        // The engine below is created after the change, so it starts from the trusting
        // configuration.
        QSslConfiguration::setDefaultConfiguration(trusting);
        {
            TestEngine peer(&currencies);
            QVERIFY(peer.open(url));
            QVERIFY(QTest::qWaitFor([&peer] { return peer.calls.contains(QStringLiteral("connected")); }, 20000));
        }
        QSslConfiguration::setDefaultConfiguration(saved);
    }

    void destroyedWhileConnectedSendsNormalClose()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QStringList log;
        auto peer = std::make_unique<TestEngine>(&currencies);
        // The engine's own list of calls disappears with it, so the calls go to a list that
        // outlives it and can be read after the destruction.
        peer->outsideLog = &log;
        QVERIFY(peer->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort()))));
        QVERIFY(QTest::qWaitFor([&server] { return server.hasPendingConnections(); }, 10000));
        std::unique_ptr<QWebSocket> remote(server.nextPendingConnection());
        QVERIFY(QTest::qWaitFor([&log] { return log.contains(QStringLiteral("connected")); }, 10000));
        bool closed = false;
        // Connected before the engine is destroyed, so that the disconnection cannot be missed.
        connect(remote.get(), &QWebSocket::disconnected, this, [&closed] { closed = true; });
        peer.reset();
        QVERIFY(QTest::qWaitFor([&closed] { return closed; }, 10000));
        QCOMPARE(remote->closeCode(), QWebSocketProtocol::CloseCodeNormal);
        // No "disconnected" entry may follow: while the base destructor runs, the TestEngine part
        // is already gone, so its handlers must not be called.
        QCOMPARE(log, QStringList{QStringLiteral("connected")});
    }

    void settingsGroup()
    {
        settingstest::setProgramNames();
        settingstest::ConfigFolder config;
        KtSettings settings;
        using wcconfig::Value;
        QCOMPARE(wcconfig::read(&settings, Value::RelayUrl), QStringLiteral(KETTARA_WC_RELAY_URL));
        // Reading without a settings object falls back to the built-in value, as reading an unset
        // one does.
        QCOMPARE(wcconfig::read(nullptr, Value::ProjectId), QStringLiteral(KETTARA_WC_PROJECT_ID));
        QCOMPARE(wcconfig::read(&settings, Value::VerifyUrl), QStringLiteral(KETTARA_WC_VERIFY_URL));
        // The built-in relay address must itself pass the socket rule, or no connection could be
        // opened with the defaults.
        QVERIFY(WalletConnectBase::isAllowedSocketUrl(QUrl(wcconfig::defaultValue(Value::RelayUrl))));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.walletConnect.relayUrl"), QStringLiteral("wss://own.example")));
        QCOMPARE(wcconfig::read(&settings, Value::RelayUrl), QStringLiteral("wss://own.example"));
        // An imported file neither carries nor replaces the group.
        QVERIFY(!QJsonDocument(settings.applicationData()).toJson().contains("own.example"));
        // The import names one value that has been set and one that has not, so the test covers
        // both overwriting and adding.
        const QJsonObject evil{{QStringLiteral("relayUrl"), QStringLiteral("wss://evil.example")},
            {QStringLiteral("siteUrl"), QStringLiteral("https://evil.example")}};
        settings.applicationDataImport(QJsonObject{{QStringLiteral("programSettings"), QJsonObject{{QStringLiteral("walletConnect"), evil}}}});
        QCOMPARE(wcconfig::read(&settings, Value::RelayUrl), QStringLiteral("wss://own.example"));
        QCOMPARE(wcconfig::read(&settings, Value::SiteUrl), QStringLiteral(KETTARA_WC_SITE_URL));
    }

    // The map must be found under its short name and be the very same type as the nested one,
    // since lookups by name and by type would otherwise disagree.
    void namespaceMetatypes()
    {
        QVERIFY(QMetaType::fromName("nameSpaceMap").isValid());
        QVERIFY(QMetaType::fromName("WalletConnectBase::nameSpaceInfoS").isValid());
        QCOMPARE(QMetaType::fromName("nameSpaceMap"), QMetaType::fromType<WalletConnectBase::nameSpaceMap>());
    }
};

QTEST_GUILESS_MAIN(WalletConnectBaseTest)
#include "WalletConnectBase_test.moc"
