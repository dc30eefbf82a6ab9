// Envelopes of the version 1 engine. Input: three lines, the "data", "hmac" and "iv" texts. They
// are tried as they are (a fuzzer cannot forge the MAC, so nothing opens unless the MAC is that of
// the bytes) and again with the MAC made right for the given ciphertext and IV, so that the
// decryption and the removal of padding see arbitrary blocks. What opens is sealed again and
// opens to the same text.
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnect1.h"

#include "codec/HmacSha256.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine1 &engine = fuzzEngine1();
    engine.reset(false);
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    if (parts.size() < 3)
        return 0;
    const QString text[3] = {QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]), QString::fromLatin1(parts[2])};
    const QString asGiven = engine.decryptPayload(text[0], text[1], text[2]);

    const QByteArray ciphertext = QByteArray::fromHex(parts[0]);
    const QByteArray iv = QByteArray::fromHex(parts[2]);
    tamber::HmacSha256Context ctx;
    WalletConnect1::hmacSha256Init(&ctx, reinterpret_cast<const std::uint8_t *>(engine.key().constData()), 32);
    tamber::HmacSha256Update(&ctx, reinterpret_cast<const std::uint8_t *>(ciphertext.constData()), std::size_t(ciphertext.size()));
    tamber::HmacSha256Update(&ctx, reinterpret_cast<const std::uint8_t *>(iv.constData()), std::size_t(iv.size()));
    QByteArray mac(32, '\0');
    WalletConnect1::hmacSha256Final(&ctx, reinterpret_cast<std::uint8_t *>(mac.data()));
    const QString opened = engine.decryptPayload(text[0], QString::fromLatin1(mac.toHex()), text[2]);
    if (!opened.isEmpty() && (iv.size() != 16 || ciphertext.isEmpty() || ciphertext.size() % 16 != 0))
        std::abort();
    if (!asGiven.isEmpty() && asGiven != opened)
        std::abort();
    if (!opened.isEmpty()) {
        const QJsonObject envelope = QJsonDocument::fromJson(engine.encryptPayload(opened).toUtf8()).object();
        if (engine.decryptPayload(envelope.value(QLatin1String("data")).toString(),
                envelope.value(QLatin1String("hmac")).toString(), envelope.value(QLatin1String("iv")).toString())
            != opened)
            std::abort();
    }
    return 0;
}
