/*
 * Escapes and unescapes one key component through a single table, kEscapes, which both directions
 * read. Each direction is one template, used with std::string and QString, and ascii() supplies a
 * literal in the text's character type. Escaping maps one character at a time; unescaping consumes
 * a whole escape at a time, which keeps the two inverse.
 */
#include "types/SettingsKeyParts.h"

namespace {

// The escapes, in the order in which the escaping applies them; the first entry also turns
// "\\" back into "\".
struct Escape {
    char plain;
    const char* escaped; // after the backslash
};

// No escaped text here is a prefix of another, so at most one row can match after a backslash.
constexpr Escape kEscapes[] = {
    { '\\', "\\" },
    { '.', "2e" },
    { '/', "2f" },
    { '"', "22" },
    { ';', ";" },
};

template <typename Char> Char ascii(char c);
template <> char ascii<char>(char c)
{
    return c;
}
template <> QChar ascii<QChar>(char c)
{
    return QLatin1Char(c);
}

template <typename Text, typename Char> Text escapeText(const Text& text)
{
    Text out;
    out.reserve(text.size() + text.size() / 4);
    for (const Char c : text) {
        const Escape* found = nullptr;
        for (const Escape& e : kEscapes)
            if (c == ascii<Char>(e.plain))
                found = &e;
        if (found == nullptr) {
            out.push_back(c);
            continue;
        }
        out.push_back(ascii<Char>('\\'));
        for (const char* p = found->escaped; *p != '\0'; ++p)
            out.push_back(ascii<Char>(*p));
    }
    return out;
}

template <typename Text, typename Char> Text unescapeText(const Text& text)
{
    Text out;
    out.reserve(text.size());
    const auto n = text.size();
    for (decltype(text.size()) i = 0; i < n;) {
        const Char c = text[i];
        if (c != ascii<Char>('\\')) {
            out.push_back(c);
            ++i;
            continue;
        }
        const Escape* found = nullptr;
        decltype(text.size()) length = 0;
        for (const Escape& e : kEscapes) {
            decltype(text.size()) k = 0;
            // The bounds test comes before the character access: a text ending in "\2" completes
            // no row and keeps its backslash.
            while (e.escaped[k] != '\0' && i + 1 + k < n && text[i + 1 + k] == ascii<Char>(e.escaped[k]))
                ++k;
            if (e.escaped[k] == '\0') {
                found = &e;
                length = k;
                break;
            }
        }
        if (found == nullptr) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(ascii<Char>(found->plain));
        // Skips the whole escape so that the backslash just written is not read again: "\\2e"
        // becomes "\2e", not ".".
        i += 1 + length;
    }
    return out;
}

} // namespace

std::string escapeKeyPart(const std::string& text)
{
    return escapeText<std::string, char>(text);
}

QString escapeKeyPart(const QString& text)
{
    return escapeText<QString, QChar>(text);
}

std::string unescapeKeyPart(const std::string& text)
{
    return unescapeText<std::string, char>(text);
}

QString unescapeKeyPart(const QString& text)
{
    return unescapeText<QString, QChar>(text);
}
