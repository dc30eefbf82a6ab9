// Settings key components: any text, escaped, holds no character that splits a key and reads
// back to itself, as bytes and as UTF-16 text.
#include "types/SettingsKeyParts.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string escaped = escapeKeyPart(text);
    if (escaped.find_first_of("./\"") != std::string::npos || unescapeKeyPart(escaped) != text)
        std::abort();
    const QString qtext = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QString qescaped = escapeKeyPart(qtext);
    if (qescaped.contains(u'.') || qescaped.contains(u'/') || qescaped.contains(u'"')
        || unescapeKeyPart(qescaped) != qtext)
        std::abort();
    // Text read from the store may hold anything: reading it never fails, and escaping what was
    // read gives text that reads the same.
    const std::string read = unescapeKeyPart(text);
    if (unescapeKeyPart(escapeKeyPart(read)) != read)
        std::abort();
    return 0;
}
