#include "walletconnect/WcRelayAuth.h"

#include "walletconnect/WcEnvelope.h"

#include "types/ByteEncoders.h"
#include "types/Ed25519Signing.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <string.h>
#include <vector>

namespace {

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A text as a JSON string, quotes included.
QByteArray jwtJsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

WcRelayLogin::~WcRelayLogin()
{
    wipeBytes(authSecretKey_);
}

void WcRelayLogin::setSeed(const unsigned char seed[32])
{
    wipeBytes(authSecretKey_);
    authPublicKey_ = QByteArray(32, '\0');
    authSecretKey_ = QByteArray(64, '\0');
    ed25519CreateKeyPair(reinterpret_cast<std::uint8_t *>(authPublicKey_.data()),
        reinterpret_cast<std::uint8_t *>(authSecretKey_.data()), seed);
}

bool WcRelayLogin::ensureKeyPair()
{
    if (hasKeyPair())
        return true;
    unsigned char seed[32];
    if (!randomBytes(seed, sizeof seed))
        return false;
    setSeed(seed);
    explicit_bzero(seed, sizeof seed);
    return true;
}

QString WcRelayLogin::issuer() const
{
    std::vector<uint8_t> key;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
    // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
    key.reserve(2 + authPublicKey_.size());
    key.push_back(0xED);
    key.push_back(0x01);
    key.insert(key.end(), authPublicKey_.begin(), authPublicKey_.end());
    return QStringLiteral("did:key:z") + QString::fromStdString(encodeBase58(key));
}

QString WcRelayLogin::makeToken(const QString &audience, std::int64_t issuedAt)
{
    if (!ensureKeyPair())
        return QString();
    unsigned char sub[32];
    if (!randomBytes(sub, sizeof sub))
        return QString();
    const QByteArray subject = QByteArray(reinterpret_cast<const char *>(sub), sizeof sub).toHex();
    const QByteArray claims = "{\"iss\":" + jwtJsonString(issuer()) + ",\"sub\":\"" + subject
        + "\",\"aud\":" + jwtJsonString(audience) + ",\"iat\":" + QByteArray::number(qint64(issuedAt))
        + ",\"exp\":" + QByteArray::number(qint64(issuedAt + kTokenLifetime)) + "}";
    const QByteArray input = base64Url(QByteArrayLiteral("{\"alg\":\"EdDSA\",\"typ\":\"JWT\"}")) + "."
        + base64Url(claims);
    QByteArray signature(64, '\0');
    ed25519Sign(reinterpret_cast<std::uint8_t *>(signature.data()),
        reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()),
        reinterpret_cast<const std::uint8_t *>(authPublicKey_.constData()),
        reinterpret_cast<const std::uint8_t *>(authSecretKey_.constData()));
    return QString::fromLatin1(input + "." + base64Url(signature));
}

QString relayConnectionAddress(QString &relayUrl, const QString &token, const QString &projectId)
{
    relayUrl.replace(QLatin1String("https://"), QLatin1String("wss://"));
    relayUrl.replace(QLatin1String("http://"), QLatin1String("ws://"));
    return relayUrl + QLatin1String("/?auth=") + token + QLatin1String("&projectId=") + projectId;
}
