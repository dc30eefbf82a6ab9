// Envelopes, the session key agreement and the relay login token against the relay peers' own
// libraries (tests/oracles/walletconnect_utils.js: @walletconnect/utils and
// @walletconnect/relay-auth), on random keys and random UTF-8 texts.
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcRelayAuth.h"

#include "types/X25519Agreement.h"

#include "WcTransportTesting.h"

#include <algorithm>

// Checks this program's envelopes, session key agreement and relay login tokens against a
// JavaScript reference. Each comparing test builds a list of text commands, hands them to the
// oracle in one run, and matches the answers to its own expectations by position, so lists filled
// in the same loop must stay in step. The low-order test needs no reference: it checks that an
// agreement is refused and leaves no trace. The number of answers is compared before any is
// indexed, because a failed QCOMPARE leaves the test function at once.
class WalletConnectEnvelopeOracle : public QObject
{
    Q_OBJECT

private slots:
    void oursOpenedByReference();
    void referenceOpenedByOurs();
    void agreementMatchesReference();
    void lowOrderPeerKeysRefused();
    void tokenVerifiedByReference();
};

// Seals with our code and opens with the reference, so an error that our own sealing and opening
// share would still show. Texts travel as hex of their UTF-8 bytes, which keeps blanks and line
// breaks out of the command line.
void WalletConnectEnvelopeOracle::oursOpenedByReference()
{
    QStringList cases;
    QStringList expected;
    for (int i = 0; i < 500; ++i) {
        const QByteArray key = ktest::randomKey();
        const QString text = ktest::randomText(ktest::randomTextLength(i, 1));
        const QString envelope = sealEnvelope(key, text);
        QVERIFY(!envelope.isEmpty());
        // The overhead is 29 bytes: 1 for the type, 12 for the nonce and 16 for the tag. It is
        // added to the UTF-8 size, not to the QString length: a text of the single letter "é" has
        // 2 bytes and gives an envelope of 31.
        QCOMPARE(QByteArray::fromBase64(envelope.toLatin1()).size(), text.toUtf8().size() + 29);
        cases << QStringLiteral("open %1 %2").arg(ktest::hexOf(key), envelope);
        expected << ktest::hexOf(text.toUtf8());
    }
    const auto answers = ktest::runOracle(QStringLiteral("walletconnect_utils.js"), cases);
    QVERIFY(answers);
    QCOMPARE(answers->size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(answers->at(i) == expected.at(i), qPrintable(QStringLiteral("case %1").arg(i)));
}

// The opposite direction: the reference seals and our code opens. Keys and texts are kept in
// parallel lists because the envelopes arrive only after all 200 cases are built.
void WalletConnectEnvelopeOracle::referenceOpenedByOurs()
{
    QStringList cases;
    QList<QByteArray> keys;
    QStringList texts;
    for (int i = 0; i < 200; ++i) {
        const QByteArray key = ktest::randomKey();
        const QString text = ktest::randomText(ktest::randomTextLength(i, 1));
        keys << key;
        texts << text;
        cases << QStringLiteral("seal %1 %2").arg(ktest::hexOf(key), ktest::hexOf(text.toUtf8()));
    }
    // Type 1 envelopes (the sender's key in the clear before the nonce) are not ours to open.
    const QByteArray typeOneKey = ktest::randomKey();
    cases << QStringLiteral("sealone %1 %2 %3").arg(ktest::hexOf(typeOneKey), ktest::hexOf("hello"), ktest::hexOf(ktest::randomKey()));
    const auto answers = ktest::runOracle(QStringLiteral("walletconnect_utils.js"), cases);
    QVERIFY(answers);
    // There are 201 answers for 200 texts: the type 1 case comes last and has no entry in keys or
    // texts. That is why the loop below is bounded by texts and the extra answer is read with
    // last().
    QCOMPARE(answers->size(), cases.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QString opened = openEnvelope(keys.at(i), answers->at(i));
        QVERIFY2(opened == texts.at(i), qPrintable(QStringLiteral("case %1").arg(i)));
    }
    const QByteArray typeOne = QByteArray::fromBase64(answers->last().toLatin1());
    // Proves that the reference really made a type 1 envelope. Without this, the refusal on the
    // next line could come from some other malformed answer.
    QCOMPARE(int(typeOne.at(0)), 1);
    QVERIFY(openEnvelope(typeOneKey, answers->last()).isNull());
}

// Plays the peer with a key pair made here, lets WcTopicKeys agree on a session key, then has the
// reference derive the same key from both ends and hash it into the topic.
void WalletConnectEnvelopeOracle::agreementMatchesReference()
{
    // The X25519 base point is u = 9 in little-endian order, so the first byte is 9 and the other
    // 31 are zero. Multiplying it by a private key gives the matching public key.
    static const unsigned char basePoint[32] = { 9 };
    QStringList cases;
    struct Agreement {
        QString sessionTopic, ownPublic, ownPrivate, key;
    };
    QList<Agreement> agreements;
    for (int i = 0; i < 50; ++i) {
        QByteArray peerPrivate = ktest::randomKey();
        // Clears the three lowest bits of the scalar; the next line clears bit 255 and sets bit
        // 254. A first byte of 0xFF becomes 0xF8, and a last byte of 0x00 becomes 0x40.
        peerPrivate[0] = char(peerPrivate[0] & 0xF8); // clamped, as the reference clamps it
        peerPrivate[31] = char((peerPrivate[31] & 0x7F) | 0x40);
        QByteArray peerPublic(32, '\0');
        QCOMPARE(x25519ScalarMult(reinterpret_cast<unsigned char *>(peerPublic.data()), basePoint,
                     reinterpret_cast<const unsigned char *>(peerPrivate.constData())),
            0);
        WcTopicKeys keys;
        // The order matters: the peer's key can only be attached to a topic that already has a
        // record, and the agreement needs both.
        keys.setPairingKey(QStringLiteral("pairing"), ktest::randomKey());
        QVERIFY(keys.setPeerPublicKey(QStringLiteral("pairing"), ktest::hexOf(peerPublic)));
        Agreement a;
        QVERIFY(keys.agreeSessionKey(QStringLiteral("pairing"), &a.sessionTopic, &a.ownPublic));
        const topicKeysS &session = keys.record(a.sessionTopic);
        QCOMPARE(ktest::hexOf(session.ownPublicKey), a.ownPublic);
        QCOMPARE(session.peerPublicKey, peerPublic);
        a.ownPrivate = ktest::hexOf(session.ownPrivateKey);
        a.key = ktest::hexOf(session.symmetricKey);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(a.sessionTopic).hasMatch());
        agreements << a;
        // Both ends of the agreement: ours with the peer's public key, the peer's with ours.
        cases << QStringLiteral("derive %1 %2").arg(a.ownPrivate, ktest::hexOf(peerPublic));
        cases << QStringLiteral("derive %1 %2").arg(ktest::hexOf(peerPrivate), a.ownPublic);
        // The session topic must be the hash of the symmetric key, since both sides have to arrive
        // at the same topic without sending it.
        cases << QStringLiteral("hash %1").arg(a.key);
    }
    const auto answers = ktest::runOracle(QStringLiteral("walletconnect_utils.js"), cases);
    QVERIFY(answers);
    QCOMPARE(answers->size(), cases.size());
    for (int i = 0; i < agreements.size(); ++i) {
        // Each agreement added three commands, so its answers start at 3 * i: agreement 2 reads
        // answers 6, 7 and 8. The first two must be the same key, the third the topic.
        QCOMPARE(answers->at(3 * i), agreements.at(i).key);
        QCOMPARE(answers->at(3 * i + 1), agreements.at(i).key);
        QCOMPARE(answers->at(3 * i + 2), agreements.at(i).sessionTopic);
    }
}

// The points of small order of RFC 7748 (and their non-canonical forms): no session key comes
// of them, and nothing is stored.
void WalletConnectEnvelopeOracle::lowOrderPeerKeysRefused()
{
    const QStringList points = {
        QStringLiteral("0000000000000000000000000000000000000000000000000000000000000000"),
        QStringLiteral("0100000000000000000000000000000000000000000000000000000000000000"),
        QStringLiteral("e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800"),
        QStringLiteral("5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f1157"),
        QStringLiteral("ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"),
        QStringLiteral("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"),
        QStringLiteral("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"),
    };
    for (const QString &point : points) {
        WcTopicKeys keys;
        keys.setPairingKey(QStringLiteral("pairing"), ktest::randomKey());
        // Storing such a point succeeds because only its form is checked here: 64 hex digits. The
        // refusal comes later, when the agreement is computed.
        QVERIFY(keys.setPeerPublicKey(QStringLiteral("pairing"), point));
        // Marker values show that a refused agreement does not write to its output arguments.
        QString topic = QStringLiteral("untouched");
        QString publicKey = QStringLiteral("untouched");
        QVERIFY2(!keys.agreeSessionKey(QStringLiteral("pairing"), &topic, &publicKey), qPrintable(point));
        QCOMPARE(keys.topics(), QStringList { QStringLiteral("pairing") });
        QCOMPARE(topic, QStringLiteral("untouched"));
        QCOMPARE(publicKey, QStringLiteral("untouched"));
    }
}

// Makes 30 tokens under three seeds, has the reference verify each signature, then checks the
// claims it returns and the exact text of our header and claims.
void WalletConnectEnvelopeOracle::tokenVerifiedByReference()
{
    // The third audience holds quotation marks and a backslash, so the claims only parse back to
    // the same string if both are escaped in the JSON.
    const QStringList audiences = {
        QStringLiteral("wss://relay.kettara.test"),
        QStringLiteral("ws://127.0.0.1:4321"),
        QStringLiteral("wss://relay.kettara.test/path?x=\"quoted\"\\"),
    };
    QStringList cases;
    QStringList tokens;
    QList<qint64> issued;
    QStringList issuers;
    WcRelayLogin login;
    for (int i = 0; i < 30; ++i) {
        // A new seed comes at tokens 0, 10 and 20, so tokens 0 to 9 share one key pair. The issuer
        // checks at the end rely on this grouping.
        if (i % 10 == 0) {
            unsigned char seed[32];
            for (auto &b : seed)
                b = static_cast<unsigned char>(ktest::rng()());
            login.setSeed(seed);
        }
        // Issue times lie between 1700000000 and 1799999999 and do not depend on the clock of the
        // machine running the test.
        const qint64 iat = 1700000000 + qint64(ktest::rng()() % 100000000);
        const QString token = login.makeToken(audiences.at(i % audiences.size()), iat);
        QVERIFY(!token.isEmpty());
        tokens << token;
        issued << iat;
        issuers << login.issuer();
        cases << QStringLiteral("verify ") + token;
    }
    // A signature of another token's claims is refused.
    const QStringList first = tokens.at(0).split(QLatin1Char('.'));
    const QStringList second = tokens.at(1).split(QLatin1Char('.'));
    // Header and signature come from token 0, the claims from token 1. Both were signed under the
    // same seed, so the issuer's key fits and only the signature over the changed claims can fail.
    cases << QStringLiteral("verify %1.%2.%3").arg(first.at(0), second.at(1), first.at(2));
    const auto answers = ktest::runOracle(QStringLiteral("walletconnect_utils.js"), cases);
    QVERIFY(answers);
    QCOMPARE(answers->size(), cases.size());
    QStringList subjects;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens.at(i);
        QCOMPARE(token.split(QLatin1Char('.')).size(), 3);
        // Tokens use the URL form of base64 without padding, in which "+", "/" and "=" do not
        // occur.
        QVERIFY(!token.contains(QLatin1Char('=')) && !token.contains(QLatin1Char('+'))
            && !token.contains(QLatin1Char('/')));
        // A good answer is "ok " followed by the claims as JSON, hence the mid(3) below.
        QVERIFY2(answers->at(i).startsWith(QLatin1String("ok ")), qPrintable(answers->at(i)));
        const QJsonObject claims = QJsonDocument::fromJson(answers->at(i).mid(3).toUtf8()).object();
        QCOMPARE(claims.value(QLatin1String("iss")).toString(), issuers.at(i));
        // An Ed25519 public key written as a did:key identifier begins with "z6Mk", because the
        // key type's prefix bytes are encoded in front of it.
        QVERIFY(issuers.at(i).startsWith(QLatin1String("did:key:z6Mk")));
        QCOMPARE(claims.value(QLatin1String("aud")).toString(), audiences.at(i % audiences.size()));
        QCOMPARE(claims.value(QLatin1String("iat")).toInteger(), issued.at(i));
        // A token is valid for one day: 24 * 3600 = 86400 seconds.
        QCOMPARE(claims.value(QLatin1String("exp")).toInteger() - claims.value(QLatin1String("iat")).toInteger(), 86400);
        const QString sub = claims.value(QLatin1String("sub")).toString();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(sub).hasMatch());
        // The subject must be new for each token, even among tokens made by one login with an
        // unchanged seed.
        QVERIFY(!subjects.contains(sub));
        subjects << sub;
        // Members in this order, without spaces.
        const QByteArray claimsText = QByteArray::fromBase64(token.split(QLatin1Char('.')).at(1).toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        // The raw text is matched because a parsed QJsonObject no longer shows the order of
        // members. The audience is matched loosely, as it may contain escaped quotation marks.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{\"iss\":\"[^\"]+\",\"sub\":\"[0-9a-f]{64}\",\"aud\":.*,\"iat\":[0-9]+,\"exp\":[0-9]+\\}$"))
                    .match(QString::fromUtf8(claimsText))
                    .hasMatch());
        QCOMPARE(QByteArray::fromBase64(token.split(QLatin1Char('.')).at(0).toLatin1(), QByteArray::Base64UrlEncoding),
            QByteArray("{\"alg\":\"EdDSA\",\"typ\":\"JWT\"}"));
    }
    // One key pair per login: the same "iss" until the seed changes.
    QCOMPARE(issuers.at(0), issuers.at(9));
    // Token 10 is the first one made after the second seed was set.
    QVERIFY(issuers.at(9) != issuers.at(10));
    QVERIFY2(answers->last().startsWith(QLatin1String("bad ")), qPrintable(answers->last()));
}

QTEST_GUILESS_MAIN(WalletConnectEnvelopeOracle)
#include "WalletConnectEnvelope_oracle_test.moc"
