/*
 * Cuts a text at its commas and trims the front of each piece.
 */
#include "core/AddressList.h"

#include "codec/TextCodecs.h"

namespace tamber {

std::vector<std::string> SplitAddressList(const char* text)
{
    if (!text)
        return {};
    std::vector<std::string> pieces = SplitString(text, ',', false);
    // For a piece of blanks alone the search gives npos, so erase empties it; trailing blanks
    // stay.
    for (std::string& piece : pieces)
        piece.erase(0, piece.find_first_not_of(" \t\n\v\f\r"));
    return pieces;
}

} // namespace tamber
