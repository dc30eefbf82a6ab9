#pragma once
// Texts written into JSON documents that are built by concatenation.

#include <string>
#include <string_view>

namespace tamber {

// The text as JSON string content (without the quotes): the quotation mark, the backslash and the
// control characters below 0x20 escaped (\b \f \n \r \t, the others as \u00XX), every other byte
// unchanged.
std::string JsonStringContent(std::string_view text);

} // namespace tamber
