// Messages to sign: sign-in texts written by siwe for the dApp's own domain and for others (with
// a scheme, a port, without a statement, with expiration and resources), a verified origin, the
// sign-in phrase in another layout, bytes that are not text; and the host of a URL beside the
// WHATWG parser of Node.js.

#include "WalletConnectTesting.h"
#include "support/ProgramTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

const QString kAddress = QStringLiteral("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");

// The siwe text of each field set (JSON objects).
QStringList signInTexts(const QList<QJsonObject> &fields)
{
    QStringList lines;
    for (QJsonObject f : fields) {
        f.insert(QStringLiteral("address"), kAddress);
        if (!f.contains(QStringLiteral("uri")))
            f.insert(QStringLiteral("uri"), QStringLiteral("https://app.example/login"));
        f.insert(QStringLiteral("version"), QStringLiteral("1"));
        if (!f.contains(QStringLiteral("chainId")))
            f.insert(QStringLiteral("chainId"), 1);
        f.insert(QStringLiteral("nonce"), QStringLiteral("k8Zq3LmN0pXw"));
        f.insert(QStringLiteral("issuedAt"), QStringLiteral("2026-12-17T10:00:00.000Z"));
        lines.append(QString::fromUtf8(QJsonDocument(f).toJson(QJsonDocument::Compact)));
    }
    const std::optional<QStringList> out = ktest::runOracle(QStringLiteral("sign_in.js"), lines);
    if (!out || out->size() != lines.size())
        return {};
    QStringList texts;
    for (const QString &line : *out)
        texts.append(QJsonDocument::fromJson("[" + line.toUtf8() + "]").array().at(0).toString());
    return texts;
}

QJsonObject fields(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject o;
    for (const auto &m : members)
        o.insert(m.first, m.second);
    return o;
}

} // namespace

class WalletConnectMessagesTest : public QObject
{
    Q_OBJECT

private:
    ChainCurrencies currencies;
    TestEngine engine{&currencies};

private slots:
    void signInDomains()
    {
        struct Case {
            const char *name;
            QJsonObject fields;
            QString peerUrl;
            QString verifiedOrigin;
            KtInfo::WalletConnectMessageStatusE status;
        };
        const QJsonValue statement(QStringLiteral("Sign in to the app."));
        const QJsonArray resources{QStringLiteral("ipfs://bafybeiemxf5abjwjbikoz4mc3a3dla6ual3jsgpdr4cjr3oz3evfyavhwq/"),
            QStringLiteral("https://app.example/terms")};
        const QList<Case> cases = {
            {"own domain", fields({{"domain", "app.example"}, {"statement", statement}}), "https://app.example", {},
                KtInfo::WCMS_Normal},
            {"own domain, other case", fields({{"domain", "App.Example"}, {"statement", statement}}),
                "https://APP.example/path", {}, KtInfo::WCMS_Normal},
            {"foreign domain", fields({{"domain", "evil.example"}, {"statement", statement}}), "https://app.example", {},
                KtInfo::WCMS_MismatchedDomain},
            {"scheme", fields({{"domain", "app.example"}, {"scheme", "https"}, {"statement", statement}}),
                "app.example", {}, KtInfo::WCMS_Normal},
            {"foreign with scheme", fields({{"domain", "evil.example"}, {"scheme", "https"}, {"statement", statement}}),
                "https://app.example", {}, KtInfo::WCMS_MismatchedDomain},
            {"port on both", fields({{"domain", "app.example:3000"}, {"statement", statement}}),
                "https://app.example:3000/", {}, KtInfo::WCMS_Normal},
            {"port on one side", fields({{"domain", "app.example:3000"}, {"statement", statement}}),
                "https://app.example", {}, KtInfo::WCMS_Normal},
            {"no statement, own", fields({{"domain", "app.example"}}), "https://app.example", {}, KtInfo::WCMS_Normal},
            {"no statement, foreign", fields({{"domain", "evil.example"}}), "https://app.example", {},
                KtInfo::WCMS_MismatchedDomain},
            {"expiration and resources",
                fields({{"domain", "app.example"}, {"statement", statement},
                    {"expirationTime", "2026-12-18T10:00:00.000Z"}, {"notBefore", "2026-12-17T09:00:00.000Z"},
                    {"requestId", "r-1"}, {"resources", resources}}),
                "https://app.example", {}, KtInfo::WCMS_Normal},
            {"foreign with resources",
                fields({{"domain", "evil.example"}, {"expirationTime", "2026-12-18T10:00:00.000Z"}, {"resources", resources}}),
                "https://app.example", {}, KtInfo::WCMS_MismatchedDomain},
            {"verified origin agrees", fields({{"domain", "app.example"}, {"statement", statement}}), "https://app.example",
                "https://app.example", KtInfo::WCMS_Normal},
            {"verified origin differs", fields({{"domain", "app.example"}, {"statement", statement}}),
                "https://app.example", "https://other.example", KtInfo::WCMS_MismatchedDomain},
            {"without a dApp address", fields({{"domain", "app.example"}}), "", {}, KtInfo::WCMS_MismatchedDomain},
        };
        QList<QJsonObject> all;
        for (const Case &c : cases)
            all.append(c.fields);
        const QStringList texts = signInTexts(all);
        QCOMPARE(texts.size(), cases.size());
        for (qsizetype i = 0; i < cases.size(); ++i) {
            engine.peerUrl = cases.at(i).peerUrl;
            engine.verifiedOrigin = cases.at(i).verifiedOrigin;
            QVERIFY2(engine.messageStatus(texts.at(i).toUtf8()) == cases.at(i).status, cases.at(i).name);
        }
        // A statement-less text has three line feeds after the address.
        QVERIFY(texts.at(7).contains(QLatin1String("eD\n\n\nURI: ")) || texts.at(7).contains(QLatin1String("ed\n\n\nURI: ")));
        engine.closeSession();
        QVERIFY(engine.peerUrl.isEmpty() && engine.verifiedOrigin.isEmpty());
    }

    void otherMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("status");
        const QByteArray signIn = "app.example wants you to sign in with your Ethereum account:\n"
                                  "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed\n\nHi\n\nURI: https://app.example\nVersion: 1\n"
                                  "Chain ID: 1\nNonce: abc123\nIssued At: 2026-12-17T10:00:00Z";
        QTest::newRow("plain text") << QByteArray("Hello, world") << int(KtInfo::WCMS_Normal);
        QTest::newRow("empty") << QByteArray() << int(KtInfo::WCMS_Normal);
        QTest::newRow("zero byte") << QByteArray("ab\0cd", 5) << int(KtInfo::WCMS_NonText);
        QTest::newRow("bad UTF-8") << QByteArray("caf\xe9") << int(KtInfo::WCMS_NonText);
        QTest::newRow("cut sequence") << QByteArray("\xe2\x82") << int(KtInfo::WCMS_NonText);
        QTest::newRow("replacement character") << QByteArray("a\xef\xbf\xbd") << int(KtInfo::WCMS_NonText);
        QTest::newRow("sign-in") << signIn << int(KtInfo::WCMS_Normal);
        QTest::newRow("phrase, broken layout")
            << QByteArray(signIn).replace("\nVersion: 1", "") << int(KtInfo::WCMS_WarnSignIn);
        QTest::newRow("phrase only")
            << QByteArray("evil wants you to sign in with your Ethereum account, trust me") << int(KtInfo::WCMS_WarnSignIn);
        QTest::newRow("phrase in other case")
            << QByteArray(signIn).replace("wants you", "Wants you") << int(KtInfo::WCMS_Normal);
        QTest::newRow("short address") << QByteArray(signIn).replace("Aed\n", "\n") << int(KtInfo::WCMS_WarnSignIn);
        QTest::newRow("sign-in after other lines")
            << QByteArray("Preamble\n") + QByteArray(signIn).replace("app.example wants", "evil.example wants")
            << int(KtInfo::WCMS_MismatchedDomain);
    }

    void otherMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, status);
        engine.peerUrl = QStringLiteral("https://app.example");
        engine.verifiedOrigin.clear();
        QCOMPARE(int(engine.messageStatus(message)), status);
    }

    void hostsMatchUrlParser()
    {
        const QStringList urls = {
            QStringLiteral("https://evil.example/?r=https://bank.example"),
            QStringLiteral("https://user:secret@bank.example/login"),
            QStringLiteral("https://bank.example:8443/a/b?c#d"),
            QStringLiteral("http://[2001:DB8::1]:8080/"),
            QStringLiteral("[::1]:3000"),
            QStringLiteral("https://b\u00fccher.example/"),
            QStringLiteral("B\u00dcCHER.Example"),
            QStringLiteral("HTTPS://BANK.Example"),
            QStringLiteral("bank.example:8080"),
            QStringLiteral("bank.example"),
            QStringLiteral("bank.example/login"),
            QStringLiteral("wss://relay.example"),
            QStringLiteral("http://127.0.0.1:3000"),
            QStringLiteral("https://xn--bcher-kva.example"),
            QStringLiteral("https://"),
            QStringLiteral(""),
        };
        QStringList lines;
        for (const QString &url : urls)
            lines.append(QString::fromUtf8(QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
        const std::optional<QStringList> reference = ktest::runOracle(QStringLiteral("url_host.js"), lines);
        QVERIFY(reference && reference->size() == urls.size());
        for (qsizetype i = 0; i < urls.size(); ++i) {
            const QString expected = QJsonDocument::fromJson("[" + reference->at(i).toUtf8() + "]").array().at(0).toString();
            QCOMPARE(WalletConnectBase::hostFromUrl(urls.at(i)), expected);
        }
        // The host is the first one, never one named later in the text.
        QCOMPARE(WalletConnectBase::hostFromUrl(urls.at(0)), QStringLiteral("evil.example"));
    }

    void statusReachesTheDialog()
    {
        engine.permittedWallets.insert(KtInfo::WT_ethereum, {QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed")});
        engine.peerUrl = QStringLiteral("https://app.example");
        const QStringList texts = signInTexts({fields({{"domain", "evil.example"}})});
        QCOMPARE(texts.size(), 1);
        QSignalSpy spy(&engine, &WalletConnectBase::signDataRequest);
        QVERIFY(engine.dispatchRequest(1, QStringLiteral("t"), KtInfo::WT_ethereum, QStringLiteral("personal_sign"),
            QJsonArray{QStringLiteral("0x") + QString::fromLatin1(texts.at(0).toUtf8().toHex()), kAddress}));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(4).toByteArray(), texts.at(0).toUtf8());
        QCOMPARE(spy.at(0).at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Default);
        QCOMPARE(spy.at(0).at(6).value<KtInfo::WalletConnectMessageStatusE>(), KtInfo::WCMS_MismatchedDomain);
        QCOMPARE(spy.at(0).at(7).toString(), texts.at(0));
        engine.signDataReply(1, QStringLiteral("t"), KtInfo::WT_ethereum, QByteArray());
    }
};

QTEST_GUILESS_MAIN(WalletConnectMessagesTest)
#include "WalletConnectMessages_oracle_test.moc"
