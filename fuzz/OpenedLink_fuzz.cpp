// Links reach the program from any other program (a browser, a second start). Whatever the
// bytes: a link is taken only when it is at most 4096 bytes with every byte from 0x09 to 0x7F;
// the text taken never exceeds the link, and encoding it again and decoding gives it back.
#include "application/InterfaceUtilities.h"

#include <QUrl>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray url(reinterpret_cast<const char *>(data), qsizetype(size));
    bool allowed = url.size() <= 4096;
    for (const char c : url)
        allowed = allowed && static_cast<unsigned char>(c) >= 0x09 && static_cast<unsigned char>(c) < 0x80;
    const std::optional<QString> text = ui_utils::openedLinkText(url);
    if (text.has_value() != allowed)
        std::abort();
    if (text && text->toUtf8().size() > url.size())
        std::abort();
    if (text && QUrl::fromPercentEncoding(text->toUtf8().toPercentEncoding()) != *text)
        std::abort();
    return 0;
}
