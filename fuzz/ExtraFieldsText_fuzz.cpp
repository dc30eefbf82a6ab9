// Extra-field texts come from the device. Any text gives a map of texts (or none), and that map
// written as text and read again is the same map.
#include "bridge/ExtraFieldsText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVariantMap fields = extraFieldsFromText(text);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        if (it.value().typeId() != QMetaType::QString)
            std::abort();
    if (extraFieldsFromText(extraFieldsToText(fields)) != fields)
        std::abort();
    return 0;
}
