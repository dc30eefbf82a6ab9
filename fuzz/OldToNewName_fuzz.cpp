// Names of the earlier settings layout: the new name is empty or Base32 of the same bytes as the
// Base58 text, and a new name never converts again.
#include "services/KtSettings.h"
#include "types/ByteEncoders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string latin(reinterpret_cast<const char*>(data), size);
    const QString converted = KtSettings::oldToNewName(QString::fromLatin1(latin.data(), qsizetype(latin.size())));
    if (converted.isEmpty())
        return 0;
    std::vector<uint8_t> bytes;
    if (!decodeBase58(latin, bytes) || decodeBase32(converted.toStdString()) != bytes
        || !KtSettings::oldToNewName(converted).isEmpty())
        std::abort();
    return 0;
}
