// Envelopes arrive from the relay as base64 text. Input: a 32-byte key, then the envelope text.
// Whatever the bytes: nothing that does not decode to a type 0 envelope of at least 30 bytes opens;
// what opens is sealed again under the same key and opens to the same text; and the raw bytes
// given as an envelope open only when their tag matches, which a fuzzer cannot forge.
#include "walletconnect/WcEnvelope.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 32)
        return 0;
    const QByteArray key(reinterpret_cast<const char *>(data), 32);
    const QByteArray rest(reinterpret_cast<const char *>(data) + 32, qsizetype(size - 32));
    const QString envelope = QString::fromLatin1(rest);
    const QString opened = openEnvelope(key, envelope);
    const QByteArray decoded = QByteArray::fromBase64(rest);
    if (!opened.isNull() && (decoded.size() < 30 || decoded.at(0) != 0))
        std::abort();
    if (!opened.isNull() && openEnvelope(key, sealEnvelope(key, opened)) != opened)
        std::abort();
    WcTopicKeys keys;
    keys.setPairingKey(QStringLiteral("topic"), key);
    if (keys.decryptEnvelope(envelope, QStringLiteral("topic")) != opened)
        std::abort();
    if (!keys.decryptEnvelope(envelope, QStringLiteral("other")).isNull())
        std::abort();
    return 0;
}
