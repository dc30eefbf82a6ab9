// Speed-up chains are read back from the settings store, whose file anyone can edit. Whatever the
// key and value, the reader must hold no empty id, and a chain written in the stored form (each id
// escaped, the later ones joined by ";;") must read back as the same chain.
#include "models/ReplacementChains.h"

#include "types/SettingsKeyParts.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = bytes.find('\n');
    const QString key = QString::fromUtf8(bytes.substr(0, cut));
    const QString value = cut == std::string::npos ? QString() : QString::fromUtf8(bytes.substr(cut + 1));
    const QStringList chain = replacementChainFromSetting(key, value);
    if (value.isEmpty() && !chain.isEmpty())
        std::abort();
    for (const QString& id : chain)
        if (id.isEmpty())
            std::abort();
    if (chain.size() < 2)
        return 0;
    QStringList later;
    for (qsizetype i = 1; i < chain.size(); ++i)
        later.append(escapeKeyPart(chain.at(i)));
    if (replacementChainFromSetting(escapeKeyPart(chain.first()), later.join(QStringLiteral(";;"))) != chain)
        std::abort();
    return 0;
}
