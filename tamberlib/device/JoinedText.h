#pragma once
// Request texts put together from their pieces in one buffer of the exact size, so that a piece
// holding a secret (a password member) leaves no copy behind in a freed intermediate buffer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamber {

inline std::string JoinedText(std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    for (std::string_view piece : pieces)
        length += piece.size();
    std::string text;
    text.reserve(length);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace tamber
