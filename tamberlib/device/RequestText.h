#pragma once
// Pieces of device request texts: JSON object texts checked before they are inserted, and texts
// joined without stray copies of the secrets among them.

#include "codec/JsonText.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamber {

// Whether the text is exactly one JSON object (whitespace around it allowed), so that inserting it
// as a member's value cannot add members of its own to a request.
bool IsJsonObjectText(std::string_view text);

// The pieces as one text, allocated once, so that a secret among them leaves no stray copies.
std::string JoinPieces(std::initializer_list<std::string_view> pieces);

} // namespace tamber
