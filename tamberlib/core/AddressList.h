#pragma once
// The comma-separated address and id lists of the exported functions.

#include <string>
#include <vector>

namespace tamber {

// The pieces between the commas, each without its leading blanks; none for a null or empty text.
std::vector<std::string> SplitAddressList(const char* text);

} // namespace tamber
