// Banner and event pictures arrive as data URLs in the backend's lists. Any text gives a null
// picture or one of at most 4096 x 4096 pixels, and only a text with the image prefix gives one.
#include "bridge/LibraryConversions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = imageFromDataUrl(text);
    if (image.isNull())
        return 0;
    if (image.width() > 4096 || image.height() > 4096)
        std::abort();
    if (!text.startsWith(QLatin1String("data:image/")) || !text.contains(QLatin1String(";base64")))
        std::abort();
    return 0;
}
