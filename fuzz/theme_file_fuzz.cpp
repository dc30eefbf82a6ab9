// Theme files as users drop them into their themes folder: the bytes are read as a theme and
// checked against the built-in classic theme as the reference, as the theme model does. Whatever
// they are, reading ends without a crash, and a theme whose error is below 100 (usable) really has
// usable content: only bools, numbers, colours, texts and non-empty maps, nested less than 64 deep,
// of the reference's types wherever the reference has the member.
#include "quick/ThemeFile.h"

#include <QColor>
#include <QFile>

#include <cstdlib>

namespace {

const QVariantMap &reference()
{
    static const QVariantMap content = [] {
        QFile file(QStringLiteral(":/Themes/Common/Themes/classic.json"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        themeInfoS classic;
        themefile::read(file.readAll(), classic);
        if (classic.error != KtInfo::THE_NoError || classic.content.isEmpty())
            std::abort();
        return classic.content;
    }();
    return content;
}

bool usable(const QVariantMap &map, int depth)
{
    for (const QVariant &value : map) {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::QString:
            break;
        case QMetaType::QColor:
            if (!value.value<QColor>().isValid())
                return false;
            break;
        case QMetaType::QVariantMap:
            if (value.toMap().isEmpty() || depth + 1 > themefile::MaxDepth || !usable(value.toMap(), depth + 1))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariantMap ref = reference();
    themeInfoS theme;
    themefile::read(bytes, theme);
    themefile::checkTypes(theme, ref);
    if (theme.error < KtInfo::THE_ParseError) {
        if (!usable(theme.content, 1) || !themefile::typeMismatch(theme.content, ref).isEmpty())
            std::abort();
    } else if (theme.error == KtInfo::THE_ParseError && !theme.content.isEmpty()) {
        std::abort();
    }
    // A base theme fills a usable theme without breaking it.
    if (theme.error < KtInfo::THE_ParseError) {
        themefile::merge(theme.content, ref);
        if (!usable(theme.content, 1))
            std::abort();
    }
    return 0;
}
