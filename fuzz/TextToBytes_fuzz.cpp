// The interface hands over hexadecimal and Base64 texts typed or pasted by the user. Whatever
// the text: decoding skips what is not of the alphabet, so the bytes' own text decodes back to
// the same bytes, and the hexadecimal bytes never outnumber half the text's characters.
#include "application/InterfaceUtilities.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto encoding : { KtInfo::TET_Hex, KtInfo::TET_Base64, KtInfo::TET_Utf8 }) {
        const QByteArray bytes = ui_utils::stringToArray(text, encoding);
        const QString back = ui_utils::arrayToString(bytes, encoding);
        if (ui_utils::stringToArray(back, encoding) != bytes)
            std::abort();
        if (encoding == KtInfo::TET_Hex && bytes.size() > (text.size() + 1) / 2)
            std::abort();
    }
    return 0;
}
