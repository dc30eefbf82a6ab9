// Protected settings texts: the first 32 bytes are the key, the rest the stored text. Opening
// never fails loudly, and what opens protects again to a text that opens to the same bytes.
#include "services/KtSettings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 32)
        return 0;
    const QByteArray key(reinterpret_cast<const char*>(data), 32);
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data) + 32, qsizetype(size - 32));
    const QByteArray opened = KtSettings::decodeString(text, key);
    if (!opened.isEmpty() && KtSettings::decodeString(KtSettings::encodeData(opened, key), key) != opened)
        std::abort();
    const std::vector<uint8_t> blob(data + 32, data + size);
    const QByteArray raw = KtSettings::decrypt(blob, key);
    if (!raw.isEmpty() && KtSettings::decrypt(KtSettings::encrypt(raw, key), key) != raw)
        std::abort();
    return 0;
}
