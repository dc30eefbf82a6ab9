#pragma once
// Random small damage to a text, for differential tests of decoders: the reference and our
// decoder must agree on the damaged text too.

#include "support/Oracle.h"
#include "support/Random.h"

#include <string>
#include <string_view>

namespace ktest {

// Leaves the text as it is, upper-cases it, or changes, deletes, inserts or swaps characters,
// taking new characters from alphabet.
inline std::string MutateText(std::string text, std::string_view alphabet)
{
    auto pick = [&] { return alphabet[Rng()() % alphabet.size()]; };
    auto pos = [&] { return text.empty() ? std::size_t{ 0 } : Rng()() % text.size(); };
    switch (Rng()() % 8) {
    case 0:
        break;
    case 1:
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        break;
    case 2:
    case 3:
        if (!text.empty())
            text[pos()] = pick();
        break;
    case 4:
        if (!text.empty())
            text.erase(pos(), 1);
        break;
    case 5:
        text.insert(
            text.begin() + static_cast<std::ptrdiff_t>(text.empty() ? 0 : Rng()() % (text.size() + 1)),
            pick());
        break;
    case 6:
        if (text.size() > 1) {
            const std::size_t i = Rng()() % (text.size() - 1);
            std::swap(text[i], text[i + 1]);
        }
        break;
    default: {
        const std::size_t i = pos();
        if (!text.empty() && text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
        break;
    }
    }
    return text;
}

inline std::string TextToHex(std::string_view s)
{
    return ToHex(std::vector<unsigned char>(s.begin(), s.end()));
}

} // namespace ktest
