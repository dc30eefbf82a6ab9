// Envelopes and the per-topic keys: what is refused (short envelopes, another type, any flipped
// bit, a topic without a key), fresh nonces, the session key agreement's records and its refusals,
// and that wiping a record spares the copies others hold.
#include <QTest>

#include "walletconnect/WcEnvelope.h"

#include "WcTransportTesting.h"

namespace {

// Turns changed or shortened bytes back into the text form that openEnvelope takes.
QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Serves only as the name of a record. The tests store random keys under it, so it is not the hash
// of the key it stands for.
const QString kPairing = QStringLiteral("7f6e5d4c3b2a19087f6e5d4c3b2a19087f6e5d4c3b2a19087f6e5d4c3b2a1908");
// The public key of the private key 0x01 repeated (any valid X25519 key will do).
const QString kPeerKey = QStringLiteral("a4e09292b651c278b9772c569f5fa9bb13d906b46ab68c9df9dc2b4409f8a209");

} // namespace

// Covers sealing and opening with a bare key as well as through WcTopicKeys, which looks the key
// up by topic. Refusal to open shows as a null string, refusal to seal as an empty one. Each test
// makes its own keys and records, so the tests share no state and can run in any order.
class WalletConnectEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void roundTripForTopic();
    void shortEnvelopesRefused_data();
    void shortEnvelopesRefused();
    void otherTypeRefused();
    void everyFlippedBitRefused();
    void freshNonces();
    void noKeyNoEnvelope();
    void foreignCharactersSkipped();
    void sessionAgreement();
    void peerKeyMustBe64HexDigits_data();
    void peerKeyMustBe64HexDigits();
    void agreementWithoutPairingRecord();
    void wipingSparesOtherHolders();
};

void WalletConnectEnvelope::roundTripForTopic()
{
    WcTopicKeys keys;
    keys.setPairingKey(kPairing, ktest::randomKey());
    // The tail holds characters of 2, 3 and 4 UTF-8 bytes, the last of them a surrogate pair in
    // QString, so a mix-up between characters and bytes would spoil the round trip.
    const QString text = QStringLiteral("{\"id\":1,\"jsonrpc\":\"2.0\",\"method\":\"wc_sessionPing\",\"params\":{}} \u00e9\u4e2d\U0001F600");
    const QString envelope = keys.encryptEnvelope(kPairing, text);
    QCOMPARE(keys.decryptEnvelope(envelope, kPairing), text);
    // Another topic's key does not open it, and an unknown topic opens nothing.
    keys.setPairingKey(QStringLiteral("other"), ktest::randomKey());
    QVERIFY(keys.decryptEnvelope(envelope, QStringLiteral("other")).isNull());
    QVERIFY(keys.decryptEnvelope(envelope, QStringLiteral("unknown")).isNull());
}

void WalletConnectEnvelope::shortEnvelopesRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0;
    QTest::newRow("type only") << 1;
    QTest::newRow("28 bytes") << 28;
    // 29 bytes is the smallest complete envelope: type 1, nonce 12, tag 16, and no ciphertext. 28
    // is therefore one byte short of having a whole nonce and tag.
    QTest::newRow("29 bytes, empty plaintext") << 29;
}

void WalletConnectEnvelope::shortEnvelopesRefused()
{
    QFETCH(int, length);
    const QByteArray key = ktest::randomKey();
    if (length == 29) {
        // A genuine envelope of the empty text: its tag is right, the empty plaintext still refused.
        const QString sealed = sealEnvelope(key, QString());
        QCOMPARE(QByteArray::fromBase64(sealed.toLatin1()).size(), 29);
        QVERIFY(openEnvelope(key, sealed).isNull());
        return;
    }
    // A 16-byte text seals to 45 bytes, and the first 0, 1 or 28 of them are kept. The type byte,
    // where present, is genuine, so the length is what gets these refused.
    QByteArray bytes = QByteArray::fromBase64(sealEnvelope(key, QStringLiteral("0123456789abcdef")).toLatin1());
    QVERIFY(openEnvelope(key, base64(bytes.left(length))).isNull());
}

void WalletConnectEnvelope::otherTypeRefused()
{
    const QByteArray key = ktest::randomKey();
    QByteArray bytes = QByteArray::fromBase64(sealEnvelope(key, QStringLiteral("hello")).toLatin1());
    // The untouched bytes open after being encoded again, so the refusals below are due to the
    // type byte alone.
    QCOMPARE(openEnvelope(key, base64(bytes)), QStringLiteral("hello"));
    // 0x80 and 0xFF are negative where char is signed, so a comparison that mishandles the sign
    // would show here.
    for (int type : { 1, 2, 0x80, 0xFF }) {
        bytes[0] = char(type);
        QVERIFY2(openEnvelope(key, base64(bytes)).isNull(), qPrintable(QString::number(type)));
    }
}

// Changing any single bit after the type byte must make the envelope unreadable, and so must a
// single changed bit of the key.
void WalletConnectEnvelope::everyFlippedBitRefused()
{
    const QByteArray key = ktest::randomKey();
    const QByteArray bytes = QByteArray::fromBase64(sealEnvelope(key, QStringLiteral("flip me")).toLatin1());
    QCOMPARE(bytes.size(), 29 + 7);
    // Bit 8 is the lowest bit of byte 1, where the nonce starts; the type byte has its own test.
    // With 36 bytes the loop ends at bit 287, the top bit of byte 35, after 280 variants.
    for (int bit = 8; bit < bytes.size() * 8; ++bit) { // nonce, ciphertext and tag
        QByteArray spoiled = bytes;
        spoiled[bit / 8] = char(spoiled[bit / 8] ^ (1 << (bit % 8)));
        QVERIFY2(openEnvelope(key, base64(spoiled)).isNull(), qPrintable(QString::number(bit)));
    }
    QByteArray wrongKey = key;
    wrongKey[5] = char(wrongKey[5] ^ 0x10);
    QVERIFY(openEnvelope(wrongKey, base64(bytes)).isNull());
}

void WalletConnectEnvelope::freshNonces()
{
    WcTopicKeys keys;
    keys.setPairingKey(kPairing, ktest::randomKey());
    const QString first = keys.encryptEnvelope(kPairing, QStringLiteral("same text"));
    const QString second = keys.encryptEnvelope(kPairing, QStringLiteral("same text"));
    QVERIFY(first != second);
    // Bytes 1 to 12 are the nonce. Comparing them directly shows that the nonce itself changed
    // between two seals of one text under one key.
    QVERIFY(QByteArray::fromBase64(first.toLatin1()).mid(1, 12) != QByteArray::fromBase64(second.toLatin1()).mid(1, 12));
    QCOMPARE(keys.decryptEnvelope(first, kPairing), QStringLiteral("same text"));
    QCOMPARE(keys.decryptEnvelope(second, kPairing), QStringLiteral("same text"));
}

void WalletConnectEnvelope::noKeyNoEnvelope()
{
    WcTopicKeys keys;
    QVERIFY(keys.encryptEnvelope(kPairing, QStringLiteral("x")).isEmpty());
    // Asking for the record of an unknown topic yields an empty record, so callers can test
    // symmetricKey for emptiness.
    QVERIFY(keys.record(kPairing).symmetricKey.isEmpty());
    // A key one byte short of 32 gives no envelope and opens none, just like a missing key.
    keys.setPairingKey(kPairing, ktest::randomKey().left(31));
    QVERIFY(keys.encryptEnvelope(kPairing, QStringLiteral("x")).isEmpty());
    QVERIFY(keys.decryptEnvelope(sealEnvelope(ktest::randomKey(), QStringLiteral("x")), kPairing).isNull());
}

// Base64 decoding passes over characters outside its alphabet, so an envelope with a line break, a
// blank or a non-ASCII letter in it still opens.
void WalletConnectEnvelope::foreignCharactersSkipped()
{
    const QByteArray key = ktest::randomKey();
    QString envelope = sealEnvelope(key, QStringLiteral("text"));
    envelope.insert(4, QStringLiteral("\n \u00e9"));
    QCOMPARE(openEnvelope(key, envelope), QStringLiteral("text"));
}

void WalletConnectEnvelope::sessionAgreement()
{
    WcTopicKeys keys;
    const QByteArray pairingKey = ktest::randomKey();
    keys.setPairingKey(kPairing, pairingKey);
    // Upper-case digits are accepted. The comparison with kPeerKey further down shows that the
    // same bytes were stored.
    QVERIFY(keys.setPeerPublicKey(kPairing, kPeerKey.toUpper()));
    QString sessionTopic, ownPublic;
    QVERIFY(keys.agreeSessionKey(kPairing, &sessionTopic, &ownPublic));
    QCOMPARE(sessionTopic.size(), 64);
    QCOMPARE(sessionTopic, sessionTopic.toLower());
    // The record is read through a reference, so all checks on it come before the second agreement
    // adds another record to keys.
    const topicKeysS &session = keys.record(sessionTopic);
    QCOMPARE(sessionTopic, topicOfKey(session.symmetricKey));
    QCOMPARE(session.symmetricKey.size(), 32);
    QCOMPARE(QString::fromLatin1(session.peerPublicKey.toHex()), kPeerKey);
    QCOMPARE(QString::fromLatin1(session.ownPublicKey.toHex()), ownPublic);
    QCOMPARE(session.ownPrivateKey.size(), 32);
    // The stored private key is already clamped: the low three bits of its first byte are 0, and
    // the top two bits of its last byte are 01.
    QCOMPARE(quint8(session.ownPrivateKey.at(0)) & 7, 0);
    QCOMPARE(quint8(session.ownPrivateKey.at(31)) & 0xC0, 0x40);
    // The pairing record stays as it was.
    QCOMPARE(keys.record(kPairing).symmetricKey, pairingKey);
    // The private key made for the session goes into the session's record only.
    QVERIFY(keys.record(kPairing).ownPrivateKey.isEmpty());
    // A second approval makes a new key pair, key and topic for the same peer key.
    QString secondTopic, secondPublic;
    QVERIFY(keys.agreeSessionKey(kPairing, &secondTopic, &secondPublic));
    QVERIFY(secondTopic != sessionTopic);
    QVERIFY(secondPublic != ownPublic);
    // One pairing record and two session records: the second agreement did not replace the first.
    QCOMPARE(keys.topics().size(), 3);
}

void WalletConnectEnvelope::peerKeyMustBe64HexDigits_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("62 digits") << kPeerKey.left(62);
    QTest::newRow("66 digits") << kPeerKey + QStringLiteral("00");
    QTest::newRow("empty") << QString();
    // The prefix and 62 digits make 64 characters, so a check of the length alone would let this
    // through. The next two rows also have 64 characters and fail only by their last one.
    QTest::newRow("0x prefix") << QStringLiteral("0x") + kPeerKey.left(62);
    QTest::newRow("a foreign character") << kPeerKey.left(63) + QStringLiteral("g");
    QTest::newRow("blank") << kPeerKey.left(63) + QStringLiteral(" ");
}

void WalletConnectEnvelope::peerKeyMustBe64HexDigits()
{
    QFETCH(QString, key);
    WcTopicKeys keys;
    keys.setPairingKey(kPairing, ktest::randomKey());
    QVERIFY(!keys.setPeerPublicKey(kPairing, key));
    // A refused key is not stored, which is why the agreement below has no peer key to work with
    // and adds no topic.
    QVERIFY(keys.record(kPairing).peerPublicKey.isEmpty());
    QVERIFY(!keys.agreeSessionKey(kPairing, nullptr, nullptr));
    QCOMPARE(keys.topics(), QStringList { kPairing });
}

void WalletConnectEnvelope::agreementWithoutPairingRecord()
{
    WcTopicKeys keys;
    // Attaching a peer key does not create a record for a topic that has none.
    QVERIFY(!keys.setPeerPublicKey(kPairing, kPeerKey));
    QVERIFY(!keys.contains(kPairing));
    QVERIFY(!keys.agreeSessionKey(kPairing, nullptr, nullptr));
    QVERIFY(keys.isEmpty());
}

void WalletConnectEnvelope::wipingSparesOtherHolders()
{
    // Wiping zeroes only bytes that no one else holds: a copy taken from a record stays intact
    // when the record goes, and the record's arrays are emptied.
    QByteArray copy;
    {
        topicKeysS record;
        record.symmetricKey = ktest::randomKey();
        record.ownPrivateKey = ktest::randomKey();
        // QByteArray shares its bytes on copying, so copy and the record point to the same buffer
        // here. Wiping in place without regard to other holders would zero both.
        copy = record.symmetricKey;
        // Built from pointer and size to get bytes of its own. A plain copy would share the buffer
        // and change along with it, and the comparison would prove nothing.
        const QByteArray before = QByteArray(copy.constData(), copy.size());
        topicKeysS other;
        other = std::move(record);
        QCOMPARE(other.symmetricKey, before);
        // Overwriting the record with an empty one is one of the moments at which its old keys are
        // dropped; the end of the scope is another.
        other = topicKeysS();
        QVERIFY(other.symmetricKey.isEmpty());
        QCOMPARE(copy, before);
    }
    QCOMPARE(copy.size(), 32);
    QByteArray only = ktest::randomKey();
    // Here the array is the sole holder of its bytes. The test can see that it ends up empty,
    // though not that the released memory was zeroed.
    wipeBytes(only);
    QVERIFY(only.isEmpty());
}

QTEST_GUILESS_MAIN(WalletConnectEnvelope)
#include "WalletConnectEnvelope_test.moc"
