#include "bridge/Utf8Prefix.h"

QByteArray utf8Prefix(const QByteArray& text, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    if (text.size() <= maxBytes)
        return text;
    // The cut falls before the byte at maxBytes; step back while that byte continues a character.
    qsizetype end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}
