// Splitting text: the first byte is the delimiter, the second chooses trimming. Joining the
// untrimmed pieces gives the text back (less a delimiter at its very end); trimmed pieces carry
// no blanks at either end.
#include "codec/TextCodecs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const char delimiter = static_cast<char>(data[0]);
    const bool trim = data[1] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<std::string> pieces = tamber::SplitString(text, delimiter, trim);
    if (trim) {
        for (const auto& piece : pieces) {
            std::string again = piece;
            tamber::TrimString(again);
            if (again != piece)
                std::abort();
        }
    } else {
        std::string joined = tamber::JoinStrings(pieces, std::string(1, delimiter), false);
        if (!text.empty() && text.back() == delimiter)
            joined += delimiter;
        if (joined != text)
            std::abort();
    }
    return 0;
}
