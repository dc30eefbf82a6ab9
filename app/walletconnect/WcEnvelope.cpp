/*
 * Keeps symmetric and X25519 keys per topic and turns text into encrypted Base64 envelopes and
 * back. A pairing key is stored under a topic first, then the peer's public key is added to that
 * record; the key agreement reads it, derives a session key and files a new record under that
 * key's hash. Sealing and opening look up the topic's symmetric key, and failures come back as an
 * empty string or false. Secret key buffers are zeroed when a record is replaced or destroyed.
 */
#include "walletconnect/WcEnvelope.h"

#include "types/ChaChaPoly.h"
#include "types/Digests.h"
#include "types/HmacHkdf.h"
#include "types/X25519Agreement.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string.h>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kHeaderSize = 1 + kNonceSize;
// An envelope is one zero byte, the nonce, the ciphertext and the tag, so an empty text takes 1 +
// 12 + 16 = 29 bytes and a 5-byte text takes 34 before Base64.
constexpr int kSmallestEnvelope = kHeaderSize + kTagSize;

const unsigned char *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

bool randomBytes(void *buffer, std::size_t count)
{
    auto *out = static_cast<unsigned char *>(buffer);
    std::size_t done = 0;
    while (done < count) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // continues from what is already filled. Any other error zeroes the whole buffer, leaving
        // no partial random data.
        const ssize_t got = getrandom(out + done, count - done, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            explicit_bzero(buffer, count);
            return false;
        }
        done += std::size_t(got);
    }
    return true;
}

void wipeBytes(QByteArray &bytes)
{
    // On a shared array, data() would detach and the zeroing would hit only the fresh copy, so
    // shared contents are merely released and stay readable to the other holders.
    if (!bytes.isEmpty() && bytes.isDetached())
        explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    bytes.clear();
}

topicKeysS::~topicKeysS()
{
    wipeBytes(symmetricKey);
    wipeBytes(ownPrivateKey);
}

topicKeysS::topicKeysS(topicKeysS &&other) noexcept
    : symmetricKey(std::move(other.symmetricKey))
    , peerPublicKey(std::move(other.peerPublicKey))
    , ownPrivateKey(std::move(other.ownPrivateKey))
    , ownPublicKey(std::move(other.ownPublicKey))
{
}

topicKeysS &topicKeysS::operator=(topicKeysS &&other) noexcept
{
    if (this != &other) {
        // The old secrets must be zeroed before the moves, which would otherwise free their
        // buffers with the contents intact.
        wipeBytes(symmetricKey);
        wipeBytes(ownPrivateKey);
        symmetricKey = std::move(other.symmetricKey);
        peerPublicKey = std::move(other.peerPublicKey);
        ownPrivateKey = std::move(other.ownPrivateKey);
        ownPublicKey = std::move(other.ownPublicKey);
    }
    return *this;
}

QString sealEnvelope(const QByteArray &key, const QString &plaintext)
{
    if (key.size() < kKeySize)
        return QString();
    const QByteArray text = plaintext.toUtf8();
    QByteArray envelope(kSmallestEnvelope + text.size(), '\0');
    auto *out = reinterpret_cast<unsigned char *>(envelope.data());
    // The nonce has to be in place before the two calls below, which both read it from out + 1.
    // Byte 0 keeps the zero it was filled with, and openEnvelope insists on that value.
    if (!randomBytes(out + 1, kNonceSize))
        return QString();
    chacha20Xor(out + kHeaderSize, bytesOf(text), std::size_t(text.size()), bytesOf(key), out + 1);
    // The tag is computed over the ciphertext, so this must follow the encryption.
    chachaPolyTag(out + kHeaderSize + text.size(), out + kHeaderSize, std::size_t(text.size()), bytesOf(key), out + 1);
    return QString::fromLatin1(envelope.toBase64());
}

QString openEnvelope(const QByteArray &key, const QString &envelope)
{
    const QByteArray bytes = QByteArray::fromBase64(envelope.toLatin1());
    if (bytes.size() < kSmallestEnvelope || bytes.at(0) != 0 || key.size() < kKeySize)
        return QString();
    const auto *in = bytesOf(bytes);
    QByteArray plain(bytes.size() - kSmallestEnvelope, '\0');
    const std::size_t length = chachaPolyOpen(reinterpret_cast<unsigned char *>(plain.data()), bytesOf(key), in + 1,
        in + kHeaderSize, std::size_t(bytes.size() - kHeaderSize));
    // An authentic envelope with an empty text gives the same empty result as a failed one, so
    // callers cannot tell them apart.
    if (length == kChachaPolyFailed || length == 0)
        return QString();
    QString result = QString::fromUtf8(plain);
    wipeBytes(plain);
    return result;
}

bool deriveSessionKey(const unsigned char privateKey[32], const unsigned char peerKey[32], unsigned char key[32])
{
    unsigned char shared[kKeySize];
    unsigned char prk[kKeySize];
    // The chain stops at the first failing step. The intermediate secrets are wiped either way,
    // and the output key is zeroed on failure.
    const bool ok = x25519ScalarMult(shared, peerKey, privateKey) == 0 && hkdfExtract(shared, prk) == 0
        && hkdfExpand(prk, key) == 0;
    explicit_bzero(shared, sizeof shared);
    explicit_bzero(prk, sizeof prk);
    if (!ok)
        explicit_bzero(key, kKeySize);
    return ok;
}

QString topicOfKey(const QByteArray &key)
{
    Sha256Ctx ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, bytesOf(key), std::size_t(key.size()));
    unsigned char digest[32];
    sha256Final(&ctx, digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex());
}

const topicKeysS &WcTopicKeys::record(const QString &topic) const
{
    // An unknown topic yields this shared empty record, whose zero-length keys fail the size
    // checks in sealEnvelope and agreeSessionKey.
    static const topicKeysS empty;
    const auto it = records_.find(topic);
    return it == records_.end() ? empty : it->second;
}

bool WcTopicKeys::contains(const QString &topic) const
{
    return records_.count(topic) != 0;
}

QStringList WcTopicKeys::topics() const
{
    QStringList list;
    for (const auto &entry : records_)
        list.append(entry.first);
    return list;
}

void WcTopicKeys::setPairingKey(const QString &topic, const QByteArray &symmetricKey)
{
    topicKeysS record;
    record.symmetricKey = QByteArray(symmetricKey.constData(), symmetricKey.size()); // a copy of our own
    // Replaces the whole record, so a peer key set earlier for this topic is lost.
    records_[topic] = std::move(record);
}

bool WcTopicKeys::setPeerPublicKey(const QString &topic, const QString &hexKey)
{
    const auto it = records_.find(topic);
    if (it == records_.end())
        return false;
    bool hex = hexKey.size() == 2 * kKeySize;
    for (QChar c : hexKey)
        hex = hex && isHexDigit(c);
    // Invalid input also erases a peer key stored before, so agreeSessionKey fails until a valid
    // one arrives. Exactly 64 hexadecimal digits are accepted, without a "0x" prefix.
    it->second.peerPublicKey = hex ? QByteArray::fromHex(hexKey.toLatin1()) : QByteArray();
    return hex;
}

void WcTopicKeys::remove(const QString &topic)
{
    records_.erase(topic);
}

void WcTopicKeys::clear()
{
    records_.clear();
}

QString WcTopicKeys::encryptEnvelope(const QString &topic, const QString &plaintext) const
{
    return sealEnvelope(record(topic).symmetricKey, plaintext);
}

// The envelope comes first here, while encryptEnvelope takes the topic first; both are strings, so
// the compiler will not catch a swap.
QString WcTopicKeys::decryptEnvelope(const QString &envelope, const QString &topic) const
{
    const auto it = records_.find(topic);
    if (it == records_.end())
        return QString();
    return openEnvelope(it->second.symmetricKey, envelope);
}

bool WcTopicKeys::agreeSessionKey(const QString &pairingTopic, QString *sessionTopic, QString *ownPublicKeyHex)
{
    const QByteArray peer = record(pairingTopic).peerPublicKey;
    if (peer.size() < kKeySize)
        return false;
    topicKeysS session;
    session.ownPrivateKey = QByteArray(kKeySize, '\0');
    auto *priv = reinterpret_cast<unsigned char *>(session.ownPrivateKey.data());
    if (!randomBytes(priv, kKeySize))
        return false;
    // X25519 clamping: the low three bits and the top bit are cleared and bit 254 is set, so a
    // last byte of 0xFF becomes 0x7F and 0x00 becomes 0x40.
    priv[0] &= 0xF8;
    priv[31] = (priv[31] & 0x3F) | 0x40;
    static const unsigned char basePoint[kKeySize] = { 9 };
    session.ownPublicKey = QByteArray(kKeySize, '\0');
    if (x25519ScalarMult(reinterpret_cast<unsigned char *>(session.ownPublicKey.data()), basePoint, priv) != 0)
        return false;
    session.symmetricKey = QByteArray(kKeySize, '\0');
    unsigned char working[kKeySize];
    std::memcpy(working, priv, kKeySize);
    const bool agreed = deriveSessionKey(working, bytesOf(peer),
        reinterpret_cast<unsigned char *>(session.symmetricKey.data()));
    explicit_bzero(working, sizeof working);
    if (!agreed)
        return false;
    session.peerPublicKey = peer.left(kKeySize);
    // The topic and the public key text must be taken before the record is moved into the table,
    // since the move empties session.
    const QString topic = topicOfKey(session.symmetricKey);
    const QString publicHex = QString::fromLatin1(session.ownPublicKey.toHex());
    records_[topic] = std::move(session);
    if (sessionTopic)
        *sessionTopic = topic;
    if (ownPublicKeyHex)
        *ownPublicKeyHex = publicHex;
    return true;
}
