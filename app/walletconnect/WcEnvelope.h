#pragma once
// The sealed envelopes of the relay sessions and the keys kept per topic.
//
//   envelope = type (one byte, 0) || nonce (12 random bytes) || ciphertext || tag (16 bytes)
//
// ChaCha20-Poly1305 under the topic's 32-byte symmetric key without associated data, carried as
// standard base64 with "=" fill. Only type 0 is written or read. A session topic's key comes from
// an X25519 agreement with the peer's key (HKDF-SHA-256 without salt or info over the shared
// secret), and the topic is the lower-case hex SHA-256 of that key.
//
// Private and symmetric keys are wiped when their record goes (replaced, removed, cleared or
// destroyed with the table). The table hands its records out by reference only: a caller that
// copies a key out of a record owns that copy's wiping.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>

// count bytes from the kernel's random generator (getrandom); false, with the buffer wiped,
// when it fails.
bool randomBytes(void *buffer, std::size_t count);

// Zeroes the bytes of an array that only this holder uses, then empties it.
void wipeBytes(QByteArray &bytes);

// The keys of one topic; every array may be empty.
struct topicKeysS {
    QByteArray symmetricKey; // 32 bytes: the key of the topic's envelopes
    QByteArray peerPublicKey; // 32 bytes: the peer's X25519 public key
    QByteArray ownPrivateKey; // 32 bytes: our clamped X25519 private key
    QByteArray ownPublicKey; // 32 bytes: our X25519 public key

    topicKeysS() = default;
    ~topicKeysS();
    topicKeysS(const topicKeysS &) = delete;
    topicKeysS &operator=(const topicKeysS &) = delete;
    topicKeysS(topicKeysS &&other) noexcept;
    topicKeysS &operator=(topicKeysS &&other) noexcept;
};

// The envelope text of plaintext (as UTF-8) under a 32-byte key with a fresh nonce; empty when the
// key is shorter than 32 bytes (its first 32 bytes are used) or no random nonce could be had.
QString sealEnvelope(const QByteArray &key, const QString &plaintext);
// The plaintext of an envelope text under a key, or a null text: for a text that decodes to fewer
// than 29 bytes, a type other than 0, a key shorter than 32 bytes, a tag that does not match, or
// an empty plaintext. Characters outside the base64 alphabet are skipped.
QString openEnvelope(const QByteArray &key, const QString &envelope);

// The session key of an X25519 agreement: HKDF-SHA-256 (no salt, no info) of X25519(private key,
// peer key). False, with key wiped, for a peer key of small order (an all-zero secret).
bool deriveSessionKey(const unsigned char privateKey[32], const unsigned char peerKey[32], unsigned char key[32]);
// The topic of a symmetric key: SHA-256 of the key as 64 lower-case hex digits.
QString topicOfKey(const QByteArray &key);

// `topicKeys`: topic -> its keys.
class WcTopicKeys
{
public:
    // The record of a topic; a record of four empty arrays when there is none.
    const topicKeysS &record(const QString &topic) const;
    bool contains(const QString &topic) const;
    QStringList topics() const;
    bool isEmpty() const { return records_.empty(); }

    // The pairing topic's record: its symmetric key, the other fields empty (replacing any
    // earlier record of the topic).
    void setPairingKey(const QString &topic, const QByteArray &symmetricKey);
    // Sets the peer's public key of an existing record from exactly 64 hex digits; any other
    // text stores an empty key, with which the agreement fails. False when the topic has no
    // record or the text is not such a key.
    bool setPeerPublicKey(const QString &topic, const QString &hexKey);
    void remove(const QString &topic);
    void clear();

    // `encryptEnvelope`: the envelope of plaintext for the topic; empty without a 32-byte key.
    QString encryptEnvelope(const QString &topic, const QString &plaintext) const;
    // `decryptEnvelope`: the plaintext of an envelope of the topic, or a null text (also for a
    // topic without a record).
    QString decryptEnvelope(const QString &envelope, const QString &topic) const;

    // The session key agreement for a proposal that arrived on pairingTopic: a fresh key pair,
    // the session key from the pairing record's peer key, and the session topic's record (all
    // four keys). sessionTopic and ownPublicKeyHex (64 lower-case hex digits, the answer's
    // responder key) are set on success. False, with nothing stored, when the pairing record has
    // no 32-byte peer key, the peer key is of small order, or no random key could be had.
    bool agreeSessionKey(const QString &pairingTopic, QString *sessionTopic, QString *ownPublicKeyHex);

private:
    std::map<QString, topicKeysS> records_;
};
